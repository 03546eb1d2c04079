// What is laid out along a simple-span girder, fitted to a new girder length: stirrup zones,
// longitudinal bars, debonding and the drape point, each by its own rule, with a note for every
// input that cannot follow.
#pragma once

#include <string>
#include <vector>

#include "document/model_prestress.h"

namespace kordel {

/// A simple-span girder made longer or shorter (US units).
struct GirderLengthChange {
    double fromLength = 0;  ///< girder length the layout was laid out on, ft
    double toLength = 0;    ///< the new girder length, ft
    double fromSpan = 0;    ///< design span before, bearing to bearing, ft
    double toSpan = 0;      ///< design span after, ft
};

/// The inputs laid out along the girder, as a note names them.
enum class LayoutInput { StirrupZones, GirderBars, DeckBars, Debonding, DrapePoint };

/// An input that could not follow the new length: which, and a sentence for the user saying
/// why and what became of it.
struct LayoutFitNote {
    LayoutInput input;
    std::string text;
};

/// Fits what `m` lays out along the girder from `change.fromLength` to `change.toLength`:
/// - stirrup zones: the zones measured from each end keep their lengths and the middle zone
///   takes up the difference (a symmetric pattern: the two middle zones, half each, so that it
///   stays symmetric). The middle zone is the one whose steel holds mid-length; when mid-length
///   falls in a gap, the two zones either side of it. Stirrups keep their spacing: whole spaces
///   come and go, and the leftover, at most one spacing, goes into the gap beside them; a middle
///   zone whose only gap is the one at mid-length keeps its stirrups and that gap takes its part.
///   Steel areas: the middle zones' lengths take it up.
/// - longitudinal bars (layout rows and individual bars, girder and deck): each end of a bar
///   keeps its distance from the nearer girder end, so bars run from an end or the full length as
///   before.
/// - debonding and the handling supports are measured from the girder ends already, and a drape
///   point by fraction from the span; they follow by themselves. A drape point by distance keeps
///   its distance from the bearing up to mid-span.
/// An input that cannot follow (the girder shorter than the zones kept from its two ends, a bar
/// whose ends would cross or leave the girder, debonding that would cover a whole strand) is left
/// as it was, and a drape point beyond the new mid-span goes to mid-span; each gets a note.
std::vector<LayoutFitNote> FitLayoutToGirderLength(PrestressModel& m,
                                                   const GirderLengthChange& change);

}  // namespace kordel
