// A longitudinal reinforcing bar of the design's bar table in its girder, as the development
// lengths of aashto_bar_development.h take it.
#pragma once

#include "document/model_limits.h"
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

/// Where a deck bar row is anchored along the girder, ft from its left end: its own start and
/// end, but an end that reaches a girder end over a continuous pier (DeckRunsOnAtEnds) runs on
/// without limit, for the deck and its bars run on into the next span, where the bars are
/// developed. A row that stops short of the girder end is anchored at its own end.
struct DeckBarRowReach {
    double start = 0;  ///< ft from the left girder end, or -infinity where the deck runs on
    double end = 0;    ///< ft from the left girder end, or +infinity where the deck runs on
};

/// Which girder ends of `doc` stand over a continuous pier, where the deck runs on into the next
/// span: on a continuous chain, the left end of every span but the first and the right end of
/// every span but the last. The ends of a simple span and the chain's outer ends are not.
struct GirderEndsOverPiers {
    bool left = false;
    bool right = false;
};
GirderEndsOverPiers DeckRunsOnAtEnds(const CKordelDoc& doc);

/// The reach of deck bar row `row` ([RebarRowValue]) of `doc`: the one answer the code-formula
/// strength and the strain-compatibility layers both take of where the deck bars count and from
/// where they are developed.
DeckBarRowReach DeckBarReach(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount]);

/// Part of a bar row from `start` to `end` (ft) developed at `x` (ft) over the length `ld` (ft):
/// DevelopedFraction from its nearer end.
double DevelopedFractionBetween(double start, double end, double x, double ld);

}  // namespace kordel
