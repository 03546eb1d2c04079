// A longitudinal reinforcing bar of the design's bar table in its girder, as the development
// lengths of aashto_bar_development.h take it.
#pragma once

#include "engine/checks/aashto_bar_development.h"

namespace kordel {

class CKordelDoc;

/// Bar `barSize` of the design's bar table (a size outside the table has no diameter and no
/// area) at `height` in above the girder bottom, a top bar above half the girder height, with its
/// anchorage, fy and f'c (ksi), the concrete density class, lambda (LRFD only) and the design's
/// specification and edition.
BarDevelopmentInput DesignBar(const CKordelDoc& doc, double height, int barSize, int anchorage,
                              double fy, double fc, int concreteClass, double lambda);

/// Part of a bar developed at `distance` ft from its nearer end over the development length
/// `ld` ft: nothing at the end itself, in full beyond ld. A length of 0 or less (no development
/// needed) develops the bar in full anywhere past its end.
double DevelopedFraction(double distance, double ld);

/// Part of a bar row from `start` to `end` (ft) developed at `x` (ft) over the length `ld` (ft):
/// DevelopedFraction from its nearer end.
double DevelopedFractionBetween(double start, double end, double x, double ld);

}  // namespace kordel
