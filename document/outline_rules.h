// The shape rules of a girder section's outline and voids: what the section properties are
// computed from must be a shape. The outline is one simple polygon, closed from its last point
// back to its first whether or not the first is repeated: at least three corners, an area, each
// corner met once, no edge turning back over the one before or crossing another, and once round
// (its turning angles adding up to one turn). The polygonal void is one too, inside the outline;
// each circular void has a radius and lies inside the outline, clear of the polygonal void and of
// the other circles. An outline that crosses itself gives an area and centroid of no section (852
// in2 and a centroid 17 in low); one whose points are listed twice over crosses nothing but goes
// round twice, and gives twice its area; a void outside the outline is subtracted from nothing
// and gives a negative inertia, which no later save could write. A section without an outline
// (its properties typed) has no shape to hold, and no void either.
#pragma once

#include <optional>

#include "document/agreement_rules.h"

namespace kordel {

struct SectionModel;

/// The first shape rule the outline, the void and the circular voids of `section` (inches)
/// break, worded in the units of a metric design when `metric` (m); the field is
/// kSectionRuleCoordinates. Points and voids touching the outline, or one another, are within
/// it. A point equal to the one before it, and a last point that repeats the first, are the same
/// corner; points are counted as typed in the reasons.
std::optional<RuleFault> OutlineFault(const SectionModel& section, bool metric);

}  // namespace kordel
