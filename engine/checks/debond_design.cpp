// The preliminary end-debonding design. From the transfer length toward mid-length, at sections a
// debonding step apart, the release stresses are estimated by hand-calculation; where they are
// beyond their limits, the fewest groups of the debonding order (lowest strands first, within the
// limits on debonded strands in all and per row) that bring them within get one more step of
// debonding. The full analysis of the proposal is then compared with that of the design before
// it, and any check the proposal breaks is named in the outcome.
#include "engine/checks/debond_design.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/checks/check_marks.h"
#include "engine/core/aashto_losses.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Sections of the search at most; a step so small that the search would need more is refused.
constexpr double kMaxDebondSections = 100000;

/// Development-length factor of debonded strands.
constexpr double kDebondedStrandK = 2.0;

}  // namespace

DebondLossConstants DebondLossConstantsFor(int strandKind, bool lrfd) {
    // Release share r of the estimate and the relaxation divisor K2 (40 low-relaxation, 10
    // stress-relieved): AASHTO LRFD 3rd ed. Art. 5.9.5.4.4b, Eq. 5.9.5.4.4b-1 and -2;
    // AASHTO Standard Specifications Art. 9.16.2.
    if (strandKind == kStrandLowRelaxation)
        return lrfd ? DebondLossConstants{0.06666666666666676, 40.0}
                    : DebondLossConstants{0.08000000000000007, 40.0};
    return lrfd ? DebondLossConstants{0.07142857142857129, 10.0}
                : DebondLossConstants{0.09999999999999998, 10.0};
}

// AASHTO LRFD 6th ed. Art. 5.11.4.2, Eq. 5.11.4.2-1 (K = 2.0 for debonded strands: Art. 5.11.4.3);
// AASHTO Standard Specifications Art. 9.28.1. fpe estimated as 0.6 fpu.
double DebondDevelopmentLength(double K, double fpu, double db) {
    const double fpe = 0.6 * fpu;                    // ksi
    return K * (fpu - 2.0 / 3.0 * fpe) * db / 12.0;  // ft
}

double GroupElevationAt(const StrandGroup& g, double L, double xd, double Lg) {
    const double ye = g[kGroupElevationEnd];    // in
    const double ym = g[kGroupElevationDrape];  // in
    if (ye == ym || !(xd > 0.0)) return ye == ym ? ye : ym;
    if (L < xd) return ye - (ye - ym) * L / xd;
    if (L < Lg - xd) return ym;
    return ym + (ye - ym) * (L - Lg + xd) / xd;
}

ReleaseEstimate EstimateReleaseStresses(const StrandGroup* groups, int count, const bool* debonded,
                                        double L, double xd, double Lg, double Mg,
                                        const DebondEstimateInput& in) {
    double Aps = 0.0;  // in2
    double ycg = 0.0;  // in, strand centroid above the bottom
    for (int g = 0; g < count; ++g) {
        if (debonded && debonded[g]) continue;
        const double Ag = groups[g][kGroupStrands] * in.aps;  // in2
        if (Ag == 0.0) continue;
        const double y = GroupElevationAt(groups[g], L, xd, Lg);
        const double sum = Aps + Ag;  // in2
        ycg = sum != 0.0 ? (ycg * Aps + y * Ag) / sum : 0.0;
        Aps = sum;
    }
    ReleaseEstimate out;
    const double Sb = in.I / in.yb;            // in3, bottom fibre
    const double St = in.I / (in.h - in.yb);   // in3, top fibre
    const double e = in.yb - ycg;              // in, below the centroid positive
    const double Pj = in.pull * Aps * in.fpu;  // kip

    double loss = 0.0;  // ksi
    if (in.computedLoss) {
        // Elastic shortening, AASHTO LRFD 6th ed. Art. 5.9.5.2.3a, Eq. 5.9.5.2.3a-1, with fcgp at
        // the strand centroid (I / e written as e / I so that e = 0 needs no guard); relaxation
        // before transfer, LRFD 3rd ed. Eq. 5.9.5.4.4b-1.
        const double Pi = (1.0 - in.loss.r) * Pj;                                      // kip
        const double fcgp = Pi / in.A + Pi * e * e / in.I - 12.0 * in.M50 * e / in.I;  // ksi
        const double ES = std::max(in.Ep / in.Eci * fcgp, 0.0);                        // ksi
        const double RE =
            RelaxationBeforeTransfer(in.transferAge, in.fpj, in.fpy, in.loss.K2).value_or(0.0);
        loss = ES + RE;
        out.Sps = e != 0.0 ? in.I / e : 0.0;
        out.SpsWritten = true;
    } else {
        loss = in.specifiedLossPercent / 100.0 * in.fpj;
    }
    const double P = in.fpj != 0.0 ? (1.0 - loss / in.fpj) * Pj : 0.0;  // kip
    out.fb = P * (1.0 / in.A + e / Sb) - 12.0 * Mg / Sb;                // ksi
    out.ft = P * (1.0 / in.A - e / St) + 12.0 * Mg / St;                // ksi
    return out;
}

bool ReleaseWithinLimits(const ReleaseEstimate& s, const DebondEstimateInput& in) {
    return !(s.fb > in.allowCompression) && !(s.ft < in.allowTension);
}

DebondOrder DebondingOrder(const StrandGroup* groups, int count, const StrandPatternRow* endRows,
                           int rowCount, double totalLimit, double rowLimit) {
    count = std::clamp(count, 0, kMaxStrandGroups);
    rowCount = std::clamp(rowCount, 0, kMaxPatternRows);
    DebondOrder order;
    int byElevation[kMaxStrandGroups];
    double strands = 0.0;  // of all groups
    for (int g = 0; g < count; ++g) {
        byElevation[g] = count - 1 - g;
        strands += groups[g][kGroupStrands];
    }
    std::stable_sort(byElevation, byElevation + count, [groups](int a, int b) {
        const double ya = groups[a][kGroupElevationEnd], yb = groups[b][kGroupElevationEnd];
        if (ya != yb) return ya < yb;
        return groups[a][kGroupStrands] > groups[b][kGroupStrands];
    });

    // The limit check reads the total share against its limit in double precision and the
    // row's share as the single-precision value it keeps; the same comparisons here.
    double debonded = 0.0;                     // strands taken
    double rowDebonded[kMaxPatternRows] = {};  // strands taken of each row
    for (int i = 0; i < count; ++i) {
        const int g = byElevation[i];
        const double n = groups[g][kGroupStrands];
        if (!(n > 0.0)) continue;
        int row = -1;
        for (int r = 0; r < rowCount && row < 0; ++r)
            if (std::fabs(groups[g][kGroupElevationEnd] - endRows[r][kRowStraightElevation]) <=
                kRowElevationTolerance)
                row = r;
        if (row < 0) continue;
        const double total = (debonded + n) / strands * 100.0;  // percent
        if (totalLimit < total || !(debonded + n < strands)) {
            order.totalLimited = true;
            continue;
        }
        const double rowStrands = endRows[row][kRowStraightCount] + endRows[row][kRowDrapedCount];
        const double inRow =
            static_cast<double>(static_cast<float>((rowDebonded[row] + n) / rowStrands * 100.0));
        if (!(rowStrands > 0.0) || inRow > rowLimit) {
            order.rowLimited = true;
            continue;
        }
        debonded += n;
        rowDebonded[row] += n;
        order.groups[order.count++] = g;
    }
    return order;
}

namespace {

/// Checks named in one outcome message at most; the rest are counted.
constexpr std::size_t kMaxNamedChecks = 12;

/// Why no pattern within the debonding limits brings the release stresses at `L` ft within
/// theirs: the limits that left groups out of the debonding order.
std::string LimitReason(const DebondOrder& order, double L, double totalLimit, double rowLimit) {
    std::string text = Format(
        "The estimated release stresses at %.1f ft from the girder end stay beyond their limits ",
        L);
    if (order.totalLimited && order.rowLimited)
        return text + Format(
                          "with as many strands debonded as the limits of %.0f%% of all strands "
                          "and %.0f%% of the strands of a row allow.",
                          totalLimit, rowLimit);
    if (order.totalLimited)
        return text + Format(
                          "with as many strands debonded as the limit of %.0f%% of all "
                          "strands allows.",
                          totalLimit);
    if (order.rowLimited)
        return text + Format(
                          "with as many strands debonded as the limit of %.0f%% of the "
                          "strands of a row allows.",
                          rowLimit);
    return text + "with every strand debonded that may be.";
}

/// The checks of `after` that `before` passed, as lines for the outcome message; empty when none.
std::string NewlyFailingChecks(const std::vector<MarkedCheck>& before,
                               const std::vector<MarkedCheck>& after) {
    const std::vector<std::string> names = NewlyMarked(before, after);
    if (names.empty()) return {};
    std::string text = "\n\nChecks that passed before the debonding design and fail now:";
    for (std::size_t i = 0; i < names.size() && i < kMaxNamedChecks; ++i) text += "\n  " + names[i];
    if (names.size() > kMaxNamedChecks)
        text += Format("\n  and %zu more", names.size() - kMaxNamedChecks);
    return text;
}

}  // namespace

bool CKordelDoc::DesignDebonding() {
    const double step = m_dDebondLengthStep;  // ft
    if (!(step > 0.0) || !std::isfinite(step)) {
        platform::ShowMessage(
            "The debonding length step must be greater than 0.\nThe debonding design is not run.");
        return false;
    }
    DebondEstimateInput in;
    in.A = m_dSectionArea;
    in.yb = m_dSectionYb;
    in.I = m_dSectionIxx;
    in.h = m_dSectionHeight;
    in.Eci = m_dBeamEci;
    const bool computedLoss = m_nLossMode == kLossesComputed;
    if (!(in.A > 0.0) || !(in.I > 0.0) || !(in.yb > 0.0) || !(in.h > in.yb) ||
        (computedLoss && !(in.Eci > 0.0))) {
        platform::ShowMessage(
            "The debonding design needs a girder section with a positive area and moment of "
            "inertia, its centroid inside its height, and Eci above 0.\n"
            "The debonding design is not run.");
        return false;
    }
    const double totalLimit = m_adDebondSummary[kDebondLimitPattern];  // percent
    const double rowLimit = m_adDebondSummary[kDebondLimitRow];        // percent
    if (!(totalLimit >= 0.0 && totalLimit <= 100.0) || !(rowLimit >= 0.0 && rowLimit <= 100.0)) {
        platform::ShowMessage(
            "The limits of debonded strands, in all strands and in a row, must be percentages "
            "from 0 to 100.\nThe debonding design is not run.");
        return false;
    }

    const DebondLossConstants loss =
        DebondLossConstantsFor(m_nStrandKind, IsLrfd(m_nSpecification));
    const double Ld = DebondDevelopmentLength(m_dDevLengthFactor, m_dStrandFpu, m_dStrandDiameter);
    const double LdDebonded =
        DebondDevelopmentLength(kDebondedStrandK, m_dStrandFpu, m_dStrandDiameter);  // ft
    const double Lmax = m_dGirderLength / 2.0 - LdDebonded;  // ft, last section of the search
    const double lt = m_dTransferLength;                     // ft, first section
    const double sections = Lmax >= lt ? std::floor((Lmax - lt) / step) + 1.0 : 0.0;
    if (!(sections <= kMaxDebondSections)) {
        platform::ShowMessage(
            "The debonding length step is too small for the length of the girder.\n"
            "The debonding design is not run.");
        return false;
    }

    // The checks the design fails as it stands, so that the outcome names any the proposal
    // breaks: the estimate looks at the release stresses only, the full analysis at everything
    // debonding changes (development, shear, the longitudinal reinforcement near the ends).
    const std::vector<MarkedCheck> before = MarkedChecks(MarkedReportLines());

    const int count = std::clamp(m_nStrandGroupCount, 0, kMaxStrandGroups);
    for (int g = 0; g < count; ++g) m_aStrandGroup[g][kGroupDebondEnd] = 0.0;
    m_anDebondFlags[kDebondFlagEnd] = 0;
    m_adDevelopmentLengths[kDevelopmentBonded] = Ld;
    m_adDevelopmentLengths[kDevelopmentDebonded] = LdDebonded;

    in.aps = m_dStrandUnitArea;
    in.fpu = m_dStrandFpu;
    in.fpy = m_dStrandFpy;
    in.Ep = m_dStrandEp;
    in.pull = m_dPullFraction;
    in.fpj = m_dStrandStressJacking;
    in.loss = loss;
    in.transferAge = m_dTransferAge;
    in.computedLoss = computedLoss;
    in.specifiedLossPercent = m_dSpecifiedReleaseLoss;
    in.M50 = m_aMoment[kStationMidspan][kCaseGirderRelease];
    in.allowTension = m_dAllowReleaseTension;
    in.allowCompression = m_dAllowReleaseCompression;

    const double Lg = m_dGirderLength;                                   // ft
    const double xd = m_adStationX[kStationLeftDrape] + m_dEndDistance;  // ft, hold-down point
    const double w = m_dBeamWeight;                                      // klf
    const double Lr = m_dReleaseSpan;                                    // ft
    const double c = m_adReleaseSpanShift[kReleaseStationShift];         // ft
    const DebondOrder order = DebondingOrder(m_aStrandGroup, count, m_aEndRows, m_nTemplateRowCount,
                                             totalLimit, rowLimit);

    // At each section the fewest groups from the start of the order that bring the estimate
    // within the release limits get one more step of debonding.
    std::string outcome;
    bool found = true;
    const long n = static_cast<long>(sections);
    for (long i = 0; i < n && found; ++i) {
        const double L = lt + static_cast<double>(i) * step;  // ft from the girder end
        const double x = L + c;                               // ft on the release span
        const double Mg = w * x * (Lr - x) / 2.0;             // kip-ft
        bool debonded[kMaxStrandGroups] = {};
        int taken = 0;
        ReleaseEstimate s =
            EstimateReleaseStresses(m_aStrandGroup, count, nullptr, L, xd, Lg, Mg, in);
        while (!ReleaseWithinLimits(s, in) && taken < order.count) {
            debonded[order.groups[taken++]] = true;
            s = EstimateReleaseStresses(m_aStrandGroup, count, debonded, L, xd, Lg, Mg, in);
        }
        if (s.SpsWritten) m_adLossWork[kLossWorkSps] = s.Sps;
        if (taken == 0) continue;

        if (!ReleaseWithinLimits(s, in)) {
            outcome = "Preliminary debonding pattern could not be found.\n" +
                      LimitReason(order, L, totalLimit, rowLimit);
            found = false;
        } else if (L + step > Lmax + lt) {
            outcome = "Preliminary debonding pattern could not be found.";
            found = false;
        } else {
            for (int k = 0; k < taken; ++k)
                m_aStrandGroup[order.groups[k]][kGroupDebondEnd] += step;
            m_anDebondFlags[kDebondFlagEnd] = 1;
        }
    }
    if (found)
        outcome = m_anDebondFlags[kDebondFlagEnd] != 0
                      ? "Preliminary debonding pattern found.\nPlease review it."
                      : "Debonding not necessary.";

    RunAnalysis();
    const std::string broken = NewlyFailingChecks(before, MarkedChecks(MarkedReportLines()));
    platform::MsgIcon icon = found ? platform::MsgIcon::Information : platform::MsgIcon::None;
    if (found && !broken.empty()) icon = platform::MsgIcon::Warning;
    platform::ShowMessage(outcome + broken, platform::MsgButtons::Ok, icon);
    return found;
}

}  // namespace kordel
