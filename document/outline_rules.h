// The shape rules of a girder section's outline and voids: what the section properties are
// computed from must be a shape. The outline is one simple polygon (at least three points, an
// area, no edge crossing another); the polygonal void one too, inside the outline; each circular
// void has a radius and lies inside the outline, clear of the polygonal void and of the other
// circles. An outline that crosses itself gives an area and centroid of no section (852 in2 and
// a centroid 17 in low); a void outside the outline is subtracted from nothing and gives a
// negative inertia, which no later save could write. A section without an outline (its
// properties typed) has no shape to hold, and no void either.
#pragma once

#include <optional>

#include "document/agreement_rules.h"

namespace kordel {

struct SectionModel;

/// The first shape rule the outline, the void and the circular voids of `section` (inches)
/// break, worded in the units of a metric design when `metric` (m); the field is
/// kSectionRuleCoordinates. Points and voids touching the outline, or one another, are within
/// it. Repeated points (the closing point a generated outline repeats) count once.
std::optional<RuleFault> OutlineFault(const SectionModel& section, bool metric);

}  // namespace kordel
