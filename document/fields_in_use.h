// When a stored number is in use. A design's choices put some of its numbers out of use: the deck
// of a girder that has none, the drape point of straight strands, the stirrup areas of a stirrup
// layout, the diaphragm weight where there are no diaphragms, the de of an interior girder, the
// tendons of a girder pretensioned only and their count, the ages of its life its losses and
// restraint moments do not read, the combination of one vehicle, the current span of a simple
// span. Each
// such choice is stated once here, and the walk of ranges (input_ranges.cpp) ranges a number
// only where it is in use while the analysis and the reports read it only there: elsewhere
// nothing reads it, whatever it holds. (The load and resistance factors and the stress-limit
// coefficients that the design code gives are decided beside their rules, default_factors.h and
// stress_limit_rules.h.)
//
// Each question takes any design that holds the members it names: the document, or the copy a
// load reads into.
#pragma once

#include <algorithm>

#include "document/model_limits.h"
#include "document/model_loads.h"
#include "document/model_materials.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "document/results_stations.h"

namespace kordel {

/// Whether the girder is an exterior one, whose de and overhang the distribution factors take:
/// any location but interior, as the Geometry dialog shows it.
template <class Design>
constexpr bool IsExteriorGirder(const Design& d) {
    return d.m_nGirderLocation != kGirderInterior;
}

/// Whether the girder carries a cast-in-place deck acting with it: only then does the analysis
/// take a deck's thicknesses, widths, concrete and composite loads. While an analysis runs, a
/// decked bulb-tee's top flange stands in as such a deck (CKordelDoc::AdjustDeckedBulbTee).
template <class Design>
constexpr bool HasCompositeDeck(const Design& d) {
    return d.m_bCompositeDeck != 0;
}

/// Whether the analysis may find a composite deck on the girder: one entered, or the flange of a
/// decked bulb-tee, which takes the haunch width, overlay, wearing surface, other composite load
/// and deck concrete entered with the flange's own thickness and width.
template <class Design>
constexpr bool MayHaveCompositeDeck(const Design& d) {
    return HasCompositeDeck(d) || d.m_nSectionType == kSectionDeckedBulbTee;
}

/// Whether the analysis takes a composite deck on the girder: the deck entered, but for a decked
/// bulb-tee, which takes a slice of its top flange as its deck where its decking is above 0 and
/// below its height (CKordelDoc::AdjustDeckedBulbTee) and is analysed without a deck otherwise,
/// whatever deck is entered.
template <class Design>
constexpr bool AnalysedWithCompositeDeck(const Design& d) {
    if (d.m_nSectionType != kSectionDeckedBulbTee) return HasCompositeDeck(d);
    const double t = static_cast<double>(d.m_fDbtTopFlangeThickness);  // in
    return t > 0.0 && t < d.m_dSectionHeight;
}

/// The deck as the analysis takes it: the thicknesses, widths, other composite load and concrete
/// entered for a composite deck; for a girder without one, none: every value 0, whatever the
/// design holds there.
struct DeckInUse {
    double haunch = 0;          ///< haunch thickness, in
    double deck = 0;            ///< deck thickness, wearing surface included, in
    double overlay = 0;         ///< overlay thickness, in
    double wearingSurface = 0;  ///< integral wearing surface, in
    double deckWidth = 0;       ///< in
    double haunchWidth = 0;     ///< in
    double otherComposite = 0;  ///< other uniform load on the composite section, klf
    double fc = 0;              ///< deck concrete f'c, ksi
    double density = 0;         ///< deck concrete unit weight, kcf
    int concreteType = 0;       ///< deck concrete density class, codes as m_nDeckConcreteType

    /// The structural deck: its thickness less the integral wearing surface, in.
    double Structural() const { return deck - wearingSurface; }
};
template <class Design>
DeckInUse DeckOf(const Design& d) {
    if (!HasCompositeDeck(d)) return {};
    return {.haunch = d.m_dHaunchThickness,
            .deck = d.m_dDeckThickness,
            .overlay = d.m_dOverlayThickness,
            .wearingSurface = d.m_dWearingSurfaceThickness,
            .deckWidth = d.m_dDeckWidth,
            .haunchWidth = d.m_dHaunchWidth,
            .otherComposite = d.m_dOtherCompositeLoad,
            .fc = d.m_dDeckFc,
            .density = d.m_dDeckDensity,
            .concreteType = d.m_nDeckConcreteType};
}

/// Whether a diaphragm stands anywhere along the girder, whose weight the loads then take.
template <class Design>
constexpr bool HasDiaphragms(const Design& d) {
    return d.m_bDiaphragmAtUserLocation != 0 || d.m_bDiaphragmAtQuarter != 0 ||
           d.m_bDiaphragmAtThird != 0 || d.m_bDiaphragmAtHalf != 0;
}

/// Whether the strands are draped, with a drape point the design places by its fraction of the
/// span or its distance from the bearing.
template <class Design>
constexpr bool IsDraped(const Design& d) {
    return d.m_nPatternType == kPatternDraped;
}

/// The drape point as a fraction of the design span from the left bearing: the design's for
/// draped strands; straight strands have none, and the two drape-point stations stand at
/// mid-span (0.5).
template <class Design>
constexpr double DrapeFractionInUse(const Design& d) {
    return IsDraped(d) ? d.m_dDrapeFraction : 0.5;
}

/// The zones of a symmetric stirrup pattern whose right half mirrors its left half: an even
/// number of zones, the first half entered, the second worked out from it on the girder's
/// length (MirrorRightHalf). Any other pattern is entered zone by zone.
template <class Design>
constexpr bool MirroredStirrupZones(const Design& d) {
    return d.m_bStirrupsSymmetric != 0 && d.m_nStirrupZoneCount >= 2 &&
           d.m_nStirrupZoneCount % 2 == 0 && d.m_nStirrupZoneCount <= kMaxStirrupZones;
}

/// Whether the stirrup zones are a layout of stirrups (bar size, spaces and spacing, the area
/// following from them) rather than steel areas over lengths.
template <class Design>
constexpr bool StirrupsLaidOut(const Design& d) {
    return d.m_bStirrupLayout != 0;
}

/// Whether the handling checks run (the stripping, lifting and shipping stresses, the stability
/// of the hanging girder and of the girder on its truck): either of their switches.
template <class Design>
constexpr bool ChecksHandling(const Design& d) {
    return d.m_bCheckStripping == 1 || d.m_bCheckHandling == 1;
}

/// Whether the analysed design knows the girder's weak-axis moment of inertia Iyy, which the
/// stability of the hanging girder and of the girder on its truck take: entered, or worked out
/// from an outline. A section given by its properties alone, with no outline and no Iyy entered,
/// leaves the section stage with Iyy 0: a girder all the same, analysed, whose stability the
/// report says it cannot tell without Iyy. Read after the section stage.
template <class Design>
constexpr bool WeakAxisKnown(const Design& d) {
    return d.m_nOutlinePointCount >= 3 || d.m_dSectionIyy != 0.0;
}

/// Whether the detensioning check runs and the report prints its tables: switched on, on a
/// girder pretensioned only whose strands are a pattern of groups to cut (neither a
/// post-tensioned girder nor a force entered in place of the pattern).
template <class Design>
constexpr bool ChecksDetensioning(const Design& d) {
    return d.m_bDetensioningAnalysis == 1 && d.m_nPrestressType == kPretensionOnly &&
           d.m_nPretensionEntryMode != kEntryPrestressForce;
}

/// Whether the report prints the stresses at release in the stripping table, each station
/// measured from the girder's end, in place of its release table: the stripping check is on and
/// the girder is one the stripping check analyses, pretensioned only (a post-tensioned girder
/// keeps its table of the stresses at release or at post-tensioning).
template <class Design>
constexpr bool StrippingTableHoldsRelease(const Design& d) {
    return d.m_bCheckStripping == 1 && d.m_nPrestressType != kPostTensioned;
}

/// The distance from each girder end to its support at release, ft: the release span is centred
/// on the girder.
template <class Design>
constexpr double ReleaseSupportFromEnd(const Design& d) {
    return (d.m_dGirderLength - d.m_dReleaseSpan) / 2.0;
}

/// Whether the girder overhangs its supports at release (a release span shorter than the girder):
/// its ends then hang from them as cantilevers, whose hogging with the prestress at the supports
/// the release check takes there, at stations of their own (kStationLeftRelease and
/// kStationRightRelease), which the release table prints. A girder released on its ends has no
/// such stations.
template <class Design>
constexpr bool OverhangsReleaseSupports(const Design& d) {
    return ReleaseSupportFromEnd(d) > kPositionTolerance;
}

/// The columns of the release table of the analysed design `d` (ReleaseColumnsAt): its supports'
/// among them where it overhangs them.
template <class Design>
StressColumns ReleaseTableColumns(const Design& d) {
    return ReleaseColumnsAt(d.m_adStationX, OverhangsReleaseSupports(d));
}

/// The strand groups the analysis develops and takes, the records of the strand development
/// that the stages after it read (the transformed sections, the layers of the strain
/// compatibility): one for a prestress entered as one jacking force, its resultant at the entered
/// centroids, whose strand pattern and groups take no part; else the groups of the pattern.
template <class Design>
constexpr int StrandGroupsDeveloped(const Design& d) {
    return d.m_nPretensionEntryMode != kEntryStrandPattern
               ? 1
               : std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);
}

/// Whether the girder is post-tensioned: only then does the analysis take its tendons, their
/// count among them. "Pretensioning only" leaves the tendons a design keeps out of use, with the
/// post-tensioning losses and their inputs.
template <class Design>
constexpr bool IsPostTensioned(const Design& d) {
    return d.m_nPrestressType == kPostTensioned;
}

/// The tendons the analysis takes: those of a post-tensioned girder.
template <class Design>
constexpr int TendonsInUse(const Design& d) {
    return IsPostTensioned(d) ? std::clamp(d.m_nTendonCount, 0, kMaxTendons) : 0;
}

/// Which ages of a girder's life the analysis reads besides the release (the pretension's
/// transfer, always read).
struct AgesRead {
    /// The tendons' stressing, kTendonStressingBeforeDeck days before the deck is cast: by the
    /// losses with post-tensioning, where either the strands' or the tendons' are computed.
    bool stressing = false;
    bool continuity = false;  ///< continuity made: by the restraint moments of continuous spans
    /// The deck's casting: by the restraint moments, the losses with post-tensioning and the
    /// LRFD 6th edition's detailed losses; the other loss methods of a simple span read none.
    bool deck = false;
    bool final = false;  ///< the end of service: by the detailed losses
};
/// The ages read under the loss method `lossMethod` with the strands' and the tendons' losses
/// computed or specified (`lossMode`, `tendonLossMode`), for `continuous` spans and a girder
/// `postTensioned` with tendons (FirstStressedAtPostTensioning).
constexpr AgesRead AgesReadBy(int lossMethod, int lossMode, int tendonLossMode, bool continuous,
                              bool postTensioned) {
    AgesRead read;
    read.stressing =
        postTensioned && (lossMode == kLossesComputed || tendonLossMode == kLossesComputed);
    read.continuity = continuous;
    const bool detailed = lossMethod == kLossLrfd6thDetailed;
    read.deck = continuous || read.stressing || detailed;
    read.final = detailed;
    return read;
}
/// The ages a design's analysis reads.
template <class Design>
constexpr AgesRead AgesInUse(const Design& d) {
    return AgesReadBy(d.m_nLossMethod, d.m_nLossMode, d.m_nTendonLossMode, d.m_bContinuous != 0,
                      IsPostTensioned(d) && d.m_nTendonCount > 0);
}

/// The deck's layout rows of bars the analysis takes: those of a composite deck.
template <class Design>
constexpr int DeckBarRowsInUse(const Design& d) {
    return HasCompositeDeck(d) ? std::clamp(d.m_nDeckRebarRowCount, 0, kMaxLongitRebarRows) : 0;
}

/// Whether both live-load vehicles take part in the analysis, which then combines them by the
/// design's combination.
template <class Design>
constexpr bool BothVehiclesIncluded(const Design& d) {
    return d.m_recVehicle1.m_bIncluded != 0 && d.m_recVehicle2.m_bIncluded != 0;
}

/// How the two vehicles' results are combined: the design's combination while both take part;
/// with one vehicle, the governing results, which are that vehicle's, as Loads sets it then.
template <class Design>
constexpr int VehicleCombinationInUse(const Design& d) {
    return BothVehiclesIncluded(d) ? d.m_nVehicleCombineMode : kCombineGoverning;
}

/// The span of the girder designed: the design's among the spans of a continuous chain; a simple
/// span is span 1, whatever a file holds there.
template <class Design>
constexpr int CurrentSpanInUse(const Design& d) {
    return d.m_bContinuous != 0 ? d.m_nCurrentSpan : 1;
}

/// Whether the time-dependent restraint moments are computed: only a continuous girder has
/// them.
template <class Design>
constexpr bool ComputesRestraintMoments(const Design& d) {
    return d.m_bContinuous != 0 && d.m_bComputeRestraintMoments != 0;
}

}  // namespace kordel
