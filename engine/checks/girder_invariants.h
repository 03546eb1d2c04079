// What every analysed design is, whatever its inputs: a girder. Each invariant is a physical
// truth of a prestressed girder on its bearings, true of a girder that fails every check of the
// code as much as of one that passes them; a design whose results break one is no girder, and the
// inputs that made it should not have opened. The fuzz targets and the tests hold every design
// they analyse to these, and so does the program (below).
//
// The invariants, in the order they are asked:
// - every number the invariants read, and every table of results the report prints (the
//   detensioning stresses at each cut and critical section among them), is finite;
// - the stations lie on the girder (from its left end to its right end), the hundredth points
//   of the design span in order, each station of a pair (the bearing faces, transfer points,
//   critical sections, drape points, lifting and shipping supports in use) at or left of its
//   partner, the bearing faces within the span;
// - the girder's height, area and inertia (its weak-axis inertia Iyy too, where it is entered or
//   worked out from an outline: WeakAxisKnown), and those of every section case at every station
//   (the composite ones included), are above 0; the height with the deck is at least the
//   girder's; each centroid lies within the height of its section, and each section modulus has
//   the sign of the distance from the centroid to its fibre;
// - the pretensioned strands' centroid lies within the girder's height at every station their
//   force acts at, and so does each tendon's and the tendons' centroid; each strand of a pattern
//   lies whole within the girder's height and no two share a place, at the girder end and at the
//   drape point (StrandPlacesFault, agreement_rules.h, which the rules between fields ask too);
// - the jacking stress of the strands is above 0 and at most fpu; their loss at release and at
//   final is at least 0 and below the jacking stress (the totals: the code's estimates of a part,
//   such as the relaxation after transfer, may pass below 0), and the effective force at every
//   station above 0 and at most the jacking force acting there (JackingForceActing: what a
//   pattern has anchored there, a force entry's whole force at every station, its bearings
//   inside the transfer length included, as the stresses take it); the tendons likewise: their
//   losses between 0 and their jacking stress, their stress and forces positive and at most
//   the jacking ones;
// - the shear width bv, the webs less what the tendons' ducts take from them, is above 0 at
//   every station, and the shear depth dv and the concrete's shear resistance Vc at least 0;
// - the ages come in order: release, then the stressing of the tendons, the continuity and the
//   casting of the deck, then the end of service;
// - the reactions carry the loads: on the girder alone the two bearings together carry each
//   uniform load over the length of girder the span holds, and the continuous-beam model's
//   supports together every composite load on the chain; a design live load gives each end
//   bearing of the girder a reaction above 0 where the girder takes a share of the lane's shear,
//   and of at least 0 where its shear factor is 0;
// - the distribution factors of the live load (moment, shear, fatigue) are at least 0, and
//   above 0 where they are entered: the code's methods may give a girder none of the lane (the
//   lever rule of a girder under a wide sidewalk), never less;
// - the analysis showed no message (which the batch front prints on standard error).
//
// The program holds every analysis whose numbers a user reads to the invariants of its results
// (GirderRefusal): a design that opens, each input command's OK, the batch front, printing, each
// row of the load tables and each proposal of the design tools. A design that breaks one is
// refused in one line (BrokenInvariant::Text). A message the analysis shows is told as it always
// is, and refuses nothing there: the fuzz targets and the tests, which see no message box, hold a
// design to it (AnalyseHeldToInvariants).
#pragma once

#include <optional>
#include <string>

namespace kordel {

class CKordelDoc;

/// An invariant an analysed design breaks: which, where and the value that breaks it.
struct BrokenInvariant {
    std::string invariant;  ///< what should hold, "girder area above 0"
    int station = -1;       ///< the analysis station where it breaks; -1 for none
    double x = 0;           ///< that station's position, ft from the left bearing
    double value = 0;       ///< the value that breaks it, US units
    std::string message;    ///< for a message shown during the analysis, its text
    bool metric = false;    ///< the design shows metric units

    /// One line, in the design's units: the invariant, the value the analysis gives at its
    /// station and the inputs that feed it (InvariantInputs): "No girder: girder area above 0,
    /// but the analysis gives -1 in2; it follows from the girder section (Bridge Section
    /// Geometry... > Properties...)."
    std::string Text() const;
};

/// What a broken invariant's value is measured in and the inputs that feed it, with the way to
/// the dialogs that take them on the screen (screen_ways.h).
struct InvariantInputs {
    const char* usUnit = "";      ///< the value's unit ("kip"); "" for a ratio
    const char* metricUnit = "";  ///< in a metric design ("kN")
    double toMetric = 1;          ///< a US value times this is the metric value
    std::string inputs;           ///< "the girder section (Bridge Section Geometry... >
                                  ///< Properties...)."
};
/// Those of the invariant named `invariant` (BrokenInvariant::invariant).
InvariantInputs InputsOfInvariant(const std::string& invariant);

/// The refusal of the analysed `doc` (FirstBrokenInvariant's Text); nullopt for a girder.
std::optional<std::string> GirderRefusal(const CKordelDoc& doc);

/// The first invariant that the analysed `doc` breaks; nullopt when it is a girder.
std::optional<BrokenInvariant> FirstBrokenInvariant(const CKordelDoc& doc);

/// Analyses `doc` and holds it to FirstBrokenInvariant. A message shown during the analysis (a
/// warning of a value it could not take) breaks "no message during the analysis"; the message is
/// passed on to the host installed, as it would be.
std::optional<BrokenInvariant> AnalyseHeldToInvariants(CKordelDoc& doc);

}  // namespace kordel
