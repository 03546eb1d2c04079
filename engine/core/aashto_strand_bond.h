// Code provisions of the bond of pretensioned strand: its transfer length and its development
// length, bonded and debonded, and the force or stress a strand group has built up at a position
// along the girder from where its bond begins. Pure functions in US units (ksi, in; lengths in
// ft).
#pragma once

#include <optional>
#include <span>

#include "document/model_limits.h"

namespace kordel {

/// Factor K of the development length of a strand whose bond starts at the end of a debonded
/// length (in place of the bonded strand's 1.0 or 1.6).
// AASHTO LRFD 6th ed. Art. 5.11.4.3
inline constexpr double kDebondedStrandDevelopmentFactor = 2.0;

/// Transfer length, ft: `factor` strand diameters `db` (in), 60 db under the LRFD specifications
/// and 50 db under the Standard Specifications by default.
// AASHTO LRFD 6th ed. Art. 5.11.4.1; AASHTO Standard Specifications 17th ed. Art. 9.20.2.4
double StrandTransferLength(double factor, double db);

/// Development length of a strand, ft: K (fps - 2/3 fpe) db / 12 with the factor `K`, the strand
/// stress `fps` and the effective stress `fpe` (ksi) and the diameter `db` (in).
/// kDebondedStrandDevelopmentFactor gives the length of a debonded strand.
// AASHTO LRFD 6th ed. Art. 5.11.4.2, Eq. 5.11.4.2-1, and Art. 5.11.4.3; AASHTO Standard
// Specifications 17th ed. Art. 9.28
double StrandDevelopmentLength(double K, double fps, double fpe, double db);

/// Debonding of a strand group: end debonding at both girder ends, mid debonding about
/// mid-length, both, or none.
enum class DebondCase { None, End, Mid, Both };

/// The case of a group with end debond length `dE` and mid debond length `dM` (ft; a length of 0
/// or less is no debonding).
DebondCase DebondCaseOf(double dE, double dM);

/// Lengths and stresses of one development calculation.
struct StrandBond {
    double lt;          ///< transfer length, ft
    double ld;          ///< development length of a fully bonded strand, ft
    double ldDebonded;  ///< development length of a strand whose bond starts at a debonded zone, ft
    double fe;          ///< effective stress, reached at the end of the transfer length, ksi
    double fps;         ///< full stress, reached at the end of the development length, ksi
};

/// Stress (ksi) at `x` ft from the left end of a girder `G` ft long, of a strand debonded `dE` ft
/// at each end and `dM` ft either side of mid-length. The strand is bonded over one zone (end
/// debonding or none: from dE to G - dE) or two (mid debonding: up to G/2 - dM and from G/2 + dM),
/// and nothing where it is debonded. In a zone the stress rises from each of its ends: linearly
/// from 0 to fe over the transfer length, then linearly to fps at the development length (ld from
/// a girder end, ldDebonded from the end of a debonded length), fps beyond; the stress at x is the
/// smaller of the rise from the zone's start and the rise from its end, so that in a zone too
/// short for the full stress neither end is credited with more than it develops. A position past
/// a girder end within kPositionTolerance is at that end (PositionOnGirder). False, with `stress`
/// untouched, when `x` lies off the girder (below 0 or beyond G).
// AASHTO LRFD 6th ed. Art. 5.11.4.1, 5.11.4.2 (Fig. C5.11.4.2-1) and 5.11.4.3; AASHTO Standard
// Specifications 17th ed. Art. 9.27 and 9.28
bool DevelopedStrandStress(double x, double G, double dE, double dM, const StrandBond& b,
                           double& stress);

/// Share of the strand force at positions inside a closure pour of a girder of several segments:
/// practically nothing, but not 0, so that the force keeps its centroid there.
inline constexpr double kClosurePourFraction = 1e-6;

/// Bonded fraction (0 to 1) at `x` ft from the left end of a one-piece girder `Lg` ft long, of a
/// strand group debonded `dE` ft at each end and `dM` ft either side of mid-length (a length of
/// 0 or less is no debonding). The group is bonded over one zone (from dE to Lg - dE) or, with
/// mid debonding, two (up to Lg/2 - dM and from Lg/2 + dM); in a zone its force builds up linearly
/// over the transfer length `Lt` ft from each end of the zone, and the fraction is the smaller of
/// the build-up from the zone's start and from its end (so a zone shorter than 2 Lt never counts
/// more than either end has anchored); 0 outside the zones. A zone of no length, a debonding
/// that leaves nothing bonded, and the girder ends themselves give 0; a position past a girder
/// end within kPositionTolerance is at that end (PositionOnGirder). nullopt when `x` lies off the
/// girder (below 0 or beyond Lg).
// AASHTO LRFD 6th ed. Art. 5.11.4.1 (transfer length 60 db, the stress varying linearly over it)
// and Art. 5.11.4.3 (debonded strands); AASHTO Standard Specifications 17th ed. Art. 9.20.2.4
// (prestress force varying linearly over the transfer length of 50 db)
std::optional<double> BondedStrandFraction(double x, double Lg, double Lt, double dE, double dM);

/// Bonded fraction at `x` ft from the left end of a girder `G` ft long of several segments, the
/// same for every strand group: walking the segments from the left end, in the segment that holds
/// x (start s, end a) the strands build up over `length` ft from both segment ends (the smaller of
/// (x - s) / length, (a - x) / length and 1): the transfer length for the force they anchor, the
/// development length for the stress they develop. Inside the closure pour after a segment it is
/// kClosurePourFraction. `segments` are the rows (length ft, closure ft) of the segments in order.
/// The segments' outer ends are the girder's ends: the last segment ends at G, whatever the
/// lengths before it leave it (they sum to G within the rule's tolerance, a last bit short of or
/// past it), its closure row unused, and no segment or closure runs past G; so every position on
/// the girder lies in a segment or a closure, and the girder's ends develop nothing. A position
/// past a girder end, or a segment's or closure's end, by no more than kPositionTolerance is at
/// that end (PositionOnGirder). nullopt when x lies off the girder, or there are no segments.
// AASHTO LRFD 6th ed. Art. 5.11.4.1; AASHTO Standard Specifications 17th ed. Art. 9.20.2.4
std::optional<double> SegmentedStrandFraction(double x, std::span<const double[2]> segments,
                                              double G, double length);

}  // namespace kordel
