// Strand force along a pretensioned girder before any loss: the elevation of a draped group, the
// message for a position off the girder and the eccentricities of the steel. The share of its
// force that a group has anchored at a position is BondedStrandFraction or
// SegmentedStrandFraction (aashto_strand_bond.h); the document's ComputeStrandForceReduction sums
// them over the strand groups at every station.
#pragma once

#include "document/model_limits.h"
#include "document/results_prestress.h"
#include "engine/core/strand_development.h"

namespace kordel {

class CKordelDoc;

/// The pretensioning force at jacking stress, before any loss, that acts at `station` of the
/// analysed `d`, kip: the force its strand pattern has anchored there
/// (m_adJackingForceAtStation), or the whole jacking force of a force entry at every station, the
/// bearing and the rest of the transfer length included. A force entry names no strands whose
/// transfer it could follow: the release and final stresses take its force whole wherever it acts,
/// and every result drawn from it is held to it so.
double JackingForceActing(const CKordelDoc& d, int station);

/// How far draped strands run from each girder end to the hold-down point on its side, ft. Each
/// hold-down point lies at the drape fraction of the design span from its own bearing (stations
/// 104 and 105, the report's "drape point"): the left run is the left end distance plus x104, the
/// right run the right end distance plus x104. A girder with unequal ends drapes its strands more
/// steeply at the shorter end; equal ends give equal runs.
struct DrapeRuns {
    double left = 0;   ///< left girder end to the left hold-down point, ft
    double right = 0;  ///< right hold-down point to the right girder end, ft
};

/// The drape runs of the analysed `d` (its stations placed).
DrapeRuns DrapeRunsOf(const CKordelDoc& d);

/// Elevation (in) at `x` ft from the left end of a girder `Lg` ft long of a strand group running
/// straight from `yE` at the girder ends to `yD` at the hold-down points `runs` in from the ends:
/// yE when the two are equal; yE - (yE - yD) x / left for x < left, yD up to Lg - right, and
/// yD + (yE - yD)(x - (Lg - right)) / right beyond. A hold-down point at its girder end (a run of
/// 0 or less) holds the group at yD. (Inline: the strand stages ask it for every group at every
/// station.)
inline double DrapedStrandElevation(double x, double Lg, const DrapeRuns& runs, double yE,
                                    double yD) {
    if (yD == yE) return yE;
    if (!(runs.left > 0.0)) return yD;
    if (x < runs.left) return yE - (yE - yD) * x / runs.left;
    const double rightPoint = Lg - runs.right;  // ft from the left end
    if (x < rightPoint || !(runs.right > 0.0)) return yD;
    return yD + (yE - yD) * (x - rightPoint) / runs.right;
}

/// The message of the strand force routines for a strand group of debonding case `c` at a
/// position off the girder.
const char* OffGirderMessage(DebondCase c);

/// Eccentricities (in below the centroid, negative above it) at release and in service,
/// `e[kEccentricityRelease]` and `e[kEccentricityService]`, of prestressing steel whose force acts
/// `cg` in above the girder bottom, at a station whose section cases have their centroids `yb`
/// (in above the bottom, by SectionCase). Both are taken on the girder alone unless the dead-load
/// stresses take the steel transformed (`transformed`): then the release one on the section
/// transformed at release, and the service one on the section transformed at final, or at release
/// under the detailed loss method (`detailed`). The strands and the tendons take them alike.
void SetSteelEccentricities(const double (&yb)[kSectionCaseCount], double cg, bool transformed,
                            bool detailed, double (&e)[kEccentricityStateCount]);

}  // namespace kordel
