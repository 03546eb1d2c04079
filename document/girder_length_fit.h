// What follows the length of the designed girder when a command changes it: the stirrup zones
// (the mirrored half of a symmetric pattern among them), longitudinal bars, debonding, the drape
// point, the tendons, the handling supports, the segments of a spliced girder and the row of the
// span layout that holds the girder, each by its own rule, with a note for every input that
// cannot follow. Every command that changes the girder length (Geometry, Span Layout, Set as
// Current Design of the load tables) goes through FollowGirderLength, and the dialogs refuse
// through GirderLengthChangeFault what it cannot fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/model_loads.h"
#include "document/model_options.h"
#include "document/model_prestress.h"
#include "document/model_project.h"

namespace kordel {

class CKordelDoc;

/// A girder made longer or shorter (US units).
struct GirderLengthChange {
    double fromLength = 0;  ///< girder length the layout was laid out on, ft
    double toLength = 0;    ///< the new girder length, ft
    double fromSpan = 0;    ///< design span before, bearing to bearing, ft
    double toSpan = 0;      ///< design span after, ft
    bool metric = false;    ///< the notes word lengths in m (a metric design), else in ft
};

/// The inputs that follow the girder length, as a note names them.
enum class LayoutInput {
    StirrupZones,
    GirderBars,
    DeckBars,
    Debonding,
    DrapePoint,
    Tendons,
    HandlingSupports,
    Segments,
    Diaphragms,
};

/// An input that could not follow the new length: which, why (`reason`, a sentence naming the
/// input and its values), and `text`, the reason with what became of the input when the change
/// went ahead all the same (it was left as it was, or a drape point put at mid-span).
struct LayoutFitNote {
    LayoutInput input;
    std::string text;
    std::string reason;
};

/// Fits what `m` lays out along the girder from `change.fromLength` to `change.toLength`:
/// - stirrup zones: the zones measured from each end keep their lengths and the middle zone
///   takes up the difference (a symmetric pattern: the two middle zones, half each, so that it
///   stays symmetric). The middle zone is the one whose steel holds mid-length; when mid-length
///   falls in a gap, the two zones either side of it. Stirrups keep their spacing: whole spaces
///   come and go, and the leftover, at most one spacing, goes into the gap beside them; a middle
///   zone whose only gap is the one at mid-length keeps its stirrups and that gap takes its part.
///   Steel areas: the middle zones' lengths take it up.
/// - longitudinal bars (layout rows and individual bars, girder and deck) and the points of a
///   tendon's profile: each end keeps its distance from the nearer girder end, so bars run from
///   an end or the full length as before and a tendon from end to end; a tendon's vertex at
///   mid-length stays there.
/// - debonding is measured from the girder ends and from mid-length already, and a drape point
///   by fraction from the span; they follow by themselves. A drape point by distance keeps its
///   distance from the bearing up to mid-span.
/// An input that cannot follow (the girder shorter than the zones kept from its two ends, a bar
/// or tendon whose ends would cross or leave the girder, debonding that would cover a whole
/// strand) is left as it was, and a drape point beyond the new mid-span goes to mid-span; each
/// gets a note.
std::vector<LayoutFitNote> FitLayoutToGirderLength(PrestressModel& m,
                                                   const GirderLengthChange& change);

/// The parts of a design that follow the girder length (a CKordelDoc, or a copy of its inputs).
struct LengthDependents {
    ProjectModel& project;
    LoadsModel& loads;
    PrestressModel& prestress;
    OptionsModel& options;

    template <class Design>
    explicit LengthDependents(Design& d) : project(d), loads(d), prestress(d), options(d) {}
};

/// A command has set new lengths into `design` (the girder length and design span, or the span
/// layout of a continuous chain); `before` is the design's project as it stood. First the
/// designed girder and its span agree again: on a continuous chain, a girder length or design
/// span typed for the girder gives the row of its span (m_nCurrentSpan) that girder length,
/// with bearings half the difference from its ends unless the row's bearings already give that
/// design span; a row of that span changed in the span layout (or another span made current)
/// gives the girder its length and design span, and the release span keeps its supports'
/// distance from the girder ends. Then, when the girder length or the design span changed,
/// what lies along the girder follows (FitLayoutToGirderLength), and what cannot stand on the
/// new girder is noted: handling supports that leave no girder between them, segments that no
/// longer make the girder, diaphragms placed on the old span beyond the new one. Returns the
/// notes; the inputs noted are left as they were (the drape point at mid-span).
std::vector<LayoutFitNote> FollowGirderLength(const ProjectModel& before, LengthDependents design);

/// The refusal of new girder lengths (`after`, the design's project with them) for what could
/// not follow them (`notes`): a heading naming the lengths, then each note's reason.
std::string GirderLengthRefusal(const ProjectModel& after, const std::vector<LayoutFitNote>& notes);

/// Why `design` cannot take the girder lengths and span layout of `proposed` (the design's
/// project with a dialog's values in it): the notes of what could not follow the new length
/// under one heading, or else the first rule between fields (agreement_rules.h) the design would
/// break, in the design's units. nullopt when it can, or when the girder's lengths and span
/// layout do not change.
std::optional<std::string> GirderLengthChangeFault(const CKordelDoc& design,
                                                   const ProjectModel& proposed);

}  // namespace kordel
