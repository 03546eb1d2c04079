// End-zone splitting steel at transfer, and the totals of the strand pattern that the reports and
// drawings print: strand count and length, girder volume and weight, debonding counts and
// shares, the hold-down force of draped strands and the elastic shortening at release.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/core/aashto_stress_limits.h"
#include "engine/core/strand_force.h"
#include "platform/host.h"

namespace kordel {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kCubicFeetPerCubicYard = 27.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;

/// Inclination of a draped group, radian: rise `yE - yD` (in) over the run `run` (ft) from the
/// girder end to the drape point; 0 for a straight group or no run.
double DrapeSlope(const StrandGroup& g, double run) {
    const double rise = g[kGroupElevationEnd] - g[kGroupElevationDrape];  // in
    if (rise == 0.0 || run == 0.0) return 0.0;
    return std::atan(rise / (12.0 * run));
}

}  // namespace

void CKordelDoc::ComputeSplittingSteel() {
    const double P = m_adJackingForceAtStation[kStationLeftTransfer];  // kip
    const double Panchor = SplittingForce(P);                          // kip
    m_adAnchorZone[kAnchorSplittingForce] = Panchor;
    if (m_dSplittingSteelStress > 0.0) {
        m_adAnchorZone[kAnchorSteelArea] = Panchor / m_dSplittingSteelStress;
    } else {
        m_adAnchorZone[kAnchorSteelArea] = 0.0;
        if (Panchor != 0.0)
            platform::ShowMessage(
                "The stress of the splitting steel must be greater than 0.\n"
                "The end-zone splitting steel is not computed.");
    }
    bool known = true;
    m_adAnchorZone[kAnchorZoneLength] = SplittingZoneLength(
        DesignCode(), m_nSectionType, m_dSectionHeight, m_dOutlineWidth, m_dStrandCgEnd, known);
    if (!known)
        platform::ShowMessage(
            "The end-zone length of the splitting steel is not defined for this section type.\n"
            "One quarter of the section height is used.");
}

void CKordelDoc::SummarizeStrandPattern() {
    for (int k = 0; k < kGirderTotalCount; ++k)
        if (k != kTotalKeptEntry) m_adGirderTotals[k] = 0.0;
    m_dDebondedStrandLength = 0.0;

    const int groups = std::clamp(m_nStrandGroupCount, 0, kMaxStrandGroups);
    m_nStrandCount = StrandsInGroups(m_aStrandGroup, groups);

    const double Lg = m_dGirderLength;          // ft
    const DrapeRuns runs = DrapeRunsOf(*this);  // girder ends to the hold-down points, ft
    double strandLength = 0.0;                  // ft
    for (int g = 0; g < groups; ++g) {
        const StrandGroup& G = m_aStrandGroup[g];
        const double n = G[kGroupStrands];
        const double alphaLeft = DrapeSlope(G, runs.left);    // radian
        const double alphaRight = DrapeSlope(G, runs.right);  // radian
        // Two sloped runs and the level length between the hold-down points.
        strandLength +=
            alphaLeft == 0.0 && alphaRight == 0.0
                ? n * Lg
                : n * (runs.left / std::cos(alphaLeft) + runs.right / std::cos(alphaRight) + Lg -
                       (runs.left + runs.right));
    }
    m_adGirderTotals[kTotalStrandLength] = strandLength;

    // The debonding summary is that of the debonding analysed: none when the analysis takes
    // none, whatever an earlier pattern or a dialog left in it.
    m_adDebondSummary[kDebondedStrands] = 0.0;
    m_adDebondSummary[kDebondedPercent] = 0.0;
    m_afDebondSummary[kRowDebondedStrands] = 0.0f;
    m_afDebondSummary[kRowDebondedPercent] = 0.0f;
    m_adDebondPlacement[kDebondedExterior] = 0.0;
    m_adDebondPlacement[kDebondedUnsymmetric] = 0.0;
    m_nDebondRulesBroken = 0;
    if (m_anDebondFlags[kDebondFlagEnd] != 0 || m_anDebondFlags[kDebondFlagMid] != 0) {
        // Judged where the debonding design judges the patterns it proposes.
        const EndDebonding judged = JudgeEndDebonding(
            m_aStrandGroup, groups, m_aEndRows, m_nTemplateRowCount,
            m_adDebondSummary[kDebondLimitPattern], m_adDebondSummary[kDebondLimitRow]);
        m_adDebondSummary[kDebondedStrands] = judged.strands;
        m_adDebondSummary[kDebondedPercent] = judged.percent;
        m_afDebondSummary[kRowDebondedStrands] = static_cast<float>(judged.worstRow.strands);
        m_afDebondSummary[kRowDebondedPercent] = static_cast<float>(judged.worstRow.percent);
        m_adDebondPlacement[kDebondedExterior] = judged.exterior;
        m_adDebondPlacement[kDebondedUnsymmetric] = judged.unsymmetric;
        m_nDebondRulesBroken = judged.broken;

        for (int g = 0; g < groups; ++g) {
            const StrandGroup& G = m_aStrandGroup[g];
            // The end debonding measured along the sloped strand at each end.
            double perStrand = 0.0;  // ft
            for (const double run : {runs.left, runs.right})
                perStrand += G[kGroupDebondEnd] / std::cos(DrapeSlope(G, run)) + G[kGroupDebondMid];
            m_dDebondedStrandLength += G[kGroupStrands] * perStrand;
        }
    }

    const double Pmid = m_adJackingForceAtStation[kStationMidspan];  // kip
    if (IsDraped(*this)) {
        // The drape angle at each end, degrees: rise over the run from the girder end to the
        // hold-down point at the drape fraction of the span from its bearing.
        const double drop = (m_dStrandCgEnd - m_dStrandCgMid) / 12.0;  // ft
        auto angle = [drop](double run) {
            return run != 0.0 ? std::atan(drop / run) * kDegreesPerRadian : 0.0;
        };
        const double drapeSpan = m_dDrapeFraction * m_dDesignSpan;  // ft
        const double angleLeft = angle(drapeSpan + m_dEndDistance);
        const double angleRight = angle(drapeSpan + m_dEndDistanceRight);
        // The steeper end governs the force on its hold-down point; one hold-down point at
        // mid-span takes both slopes.
        m_dStrandDrapeAngle = std::fabs(angleRight) > std::fabs(angleLeft) ? angleRight : angleLeft;
        m_adHoldDownSummary[kHoldDownForce] =
            m_dDrapeFraction == 0.5 ? 0.5 * (HoldDownForce(Pmid, angleLeft, m_dDrapeFraction) +
                                             HoldDownForce(Pmid, angleRight, m_dDrapeFraction))
                                    : HoldDownForce(Pmid, m_dStrandDrapeAngle, m_dDrapeFraction);
        // From the left girder end; the second as far from the right end as its run.
        m_adHoldDownSummary[kHoldDownFirstPoint] = runs.left;
        if (m_dDrapeFraction != 0.5) m_adHoldDownSummary[kHoldDownSecondPoint] = Lg - runs.right;
    }

    // Elastic shortening at release, P L / (A Eci), on the gross girder at midspan.
    const double A50 = m_adAreaAtStation[kStationMidspan][kSectionCaseGirder];  // in2
    const double AEci = A50 * m_dBeamEci;                                       // kip
    m_adHoldDownSummary[kElasticShortening] = AEci > 0.0 ? Pmid * Lg * 12.0 / AEci : 0.0;
    if (AEci <= 0.0 && Pmid != 0.0)
        platform::ShowMessage(
            "The girder area or its modulus at release is not greater than 0.\n"
            "The elastic shortening of the girder at release is not computed.");

    if (m_dSelfWeightMultiplier > 0.0) {
        m_adGirderTotals[kTotalGirderWeight] = m_dBeamWeight * Lg / m_dSelfWeightMultiplier;
    } else if (m_dBeamWeight != 0.0) {
        platform::ShowMessage(
            "The multiplier on the girder self-weight must be greater than 0.\n"
            "The girder weight of the summary is not computed.");
    }
    m_adGirderTotals[kTotalConcreteVolume] =
        Lg * A50 / kSquareInchesPerSquareFoot / kCubicFeetPerCubicYard;
}

}  // namespace kordel
