// The preliminary end-debonding design: a hand-calculation estimate of the release stresses at
// sections near the girder end with the groups bonded there, and the order in which groups are
// debonded within the limits on debonded strands.
#pragma once

#include "document/model_limits.h"
#include "document/model_records.h"

namespace kordel {

/// Release-loss constants of the estimate: the share r of the jacking force lost before the
/// elastic shortening is estimated, and the divisor K2 of the relaxation before transfer.
struct DebondLossConstants {
    double r;   ///< Pi = (1 - r) Pj
    double K2;  ///< relaxation divisor, 40 low-relaxation, 10 stress-relieved
};

/// The constants for strand kind `strandKind` (1 low-relaxation) under LRFD or the Standard
/// Specifications.
DebondLossConstants DebondLossConstantsFor(int strandKind, bool lrfd);

/// Development length of a strand of diameter `db` (in) with factor `K`, estimated at fpe =
/// 0.6 fpu: K (fpu - 2/3 x 0.6 fpu) db / 12, ft. K = 2.0 gives the length of debonded strands.
double DebondDevelopmentLength(double K, double fpu, double db);

/// Elevation (in) of strand group `g` at `L` ft from the girder end of a girder of length `Lg`
/// (ft) whose hold-down points lie `xd` ft from the ends: straight between the end and the
/// hold-down point, level between the hold-down points.
double GroupElevationAt(const StrandGroup& g, double L, double xd, double Lg);

/// What the estimate needs of the girder, its strands and its limits (US units).
struct DebondEstimateInput {
    double A = 0;     ///< gross area, in2 (> 0)
    double yb = 0;    ///< gross centroid above the bottom, in (0 < yb < h)
    double I = 0;     ///< gross moment of inertia, in4 (> 0)
    double h = 0;     ///< girder height, in
    double aps = 0;   ///< area of one strand, in2
    double fpu = 0;   ///< ksi
    double fpy = 0;   ///< ksi
    double Ep = 0;    ///< ksi
    double Eci = 0;   ///< ksi (> 0 with computed losses)
    double pull = 0;  ///< jacking stress as a fraction of fpu
    double fpj = 0;   ///< jacking stress, ksi
    DebondLossConstants loss = {0, 1};
    double transferAge = 0;           ///< days
    bool computedLoss = true;         ///< losses computed (else the specified percentage)
    double specifiedLossPercent = 0;  ///< specified release loss, percent of fpj
    double M50 = 0;           ///< girder self-weight moment at mid-span on the release span, kip-ft
    double allowTension = 0;  ///< release tension limit, ksi (negative)
    double allowCompression = 0;  ///< release compression limit, ksi
};

/// The estimated release stresses at one section.
struct ReleaseEstimate {
    double fb = 0;            ///< bottom fibre, ksi (compression positive)
    double ft = 0;            ///< top fibre, ksi (tension negative)
    double Sps = 0;           ///< I / e of a computed-loss estimate, in3 (0 when e is 0)
    bool SpsWritten = false;  ///< the losses were computed (else the specified percentage)
};

/// The release stresses at `L` ft from the girder end under girder moment `Mg` (kip-ft) with the
/// groups bonded there: every group but those marked in `debonded` (nullptr: all bonded).
ReleaseEstimate EstimateReleaseStresses(const StrandGroup* groups, int count, const bool* debonded,
                                        double L, double xd, double Lg, double Mg,
                                        const DebondEstimateInput& in);

/// Bottom fibre within the compression limit and top fibre within the tension limit.
bool ReleaseWithinLimits(const ReleaseEstimate& s, const DebondEstimateInput& in);

/// The groups the design may debond, in the order it debonds them: the lowest at the girder end
/// first (the most eccentric, which relieve both fibres most), of equal elevation the pairs
/// before the single strand on the centreline (so that the pairs fill a limit the single strand
/// would leave one strand short of) and the later group first. A group is taken only while the
/// debonded strands stay within both limits of the debonding limit check, in all and in its row
/// (every row, not only the one with the most debonded strands), so that every run of the order
/// from its start is within them; at least one strand stays bonded.
struct DebondOrder {
    int groups[kMaxStrandGroups] = {};  ///< group indices in debonding order
    int count = 0;                      ///< used entries of groups
    bool totalLimited = false;          ///< a group was left out for the limit on all strands
    bool rowLimited = false;            ///< a group was left out for the limit on its row
};

/// The order for `count` groups whose rows at the girder end are the first `rowCount` of
/// `endRows`, under the limits `totalLimit` and `rowLimit` (percent of the debonded strands in
/// all strands and in a row's strands). A group whose end elevation matches no row is never
/// debonded: its row's share could not be checked.
// AASHTO LRFD 6th ed. Art. 5.11.4.3
DebondOrder DebondingOrder(const StrandGroup* groups, int count, const StrandPatternRow* endRows,
                           int rowCount, double totalLimit, double rowLimit);

}  // namespace kordel
