// The lifting check: stresses and strength of the girder hanging from its two lifting devices,
// with the handling impact down and up, and the stability of the hanging girder against roll.
#include <string>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/aashto_handling.h"
#include "engine/checks/girder_stability.h"
#include "engine/checks/handling_strength.h"
#include "engine/core/aashto_coefficients.h"
#include "engine/core/message_units.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

// Reasons, joined with "; ", why the hanging girder's stability cannot be computed. A section
// with no Iyy known (WeakAxisKnown) is none: the report says what it cannot tell there.
std::string HangingStabilityProblems(const CKordelDoc& d) {
    std::string problems;
    const auto add = [&](const std::string& text) {
        problems += (problems.empty() ? "" : "; ") + text;
    };
    if (!(d.m_dBeamWeight > 0)) add("the girder weight per foot is not positive");
    if (!(d.m_dBeamDensity > 0)) add("the unit weight of the girder concrete is not positive");
    if (WeakAxisKnown(d) && !(d.m_dSectionIyy > 0))
        add("the weak-axis moment of inertia Iyy is not positive");
    if (!(d.m_dTopFlangeWidth > 0)) add("the top flange width is not positive");
    return problems;
}

void ClearHangingStability(CKordelDoc& d) {
    d.m_dLiftInitialEccentricity = 0;
    d.m_dLiftCamber = 0;
    d.m_dLiftRollAxisHeight = 0;
    d.m_dLiftLateralDeflection = 0;
    d.m_dLiftInitialTilt = 0;
    d.m_dLiftCrackingTilt = 0;
    d.m_dLiftSafetyFactor = 0;
    d.m_nLiftCrackingSection = kCracksAtMidLength;
    d.m_bLiftCrackedAtRest = 0;
}

}  // namespace

void CKordelDoc::CheckLifting() {
    const double L = m_dGirderLength;
    const double a = m_dLiftSupportLeft;
    const double b = m_dLiftSupportRight;
    const double l = L - a - b;
    const double fci = m_dStripFci;
    const double endOffset = m_dEndDistance;  // ft, left girder end to station 0

    const int sectionCase = HandlingSectionCase(m_nTransformStrandsMode, false);
    const HandlingSections sec = HandlingSectionsOf(*this, sectionCase);
    std::string problem;
    const int badStation = FirstUnusableSection(sec);
    const MessageUnits units{m_nUnits == kUnitsMetric};
    if (!(fci > 0)) {
        problem = "the release strength f'ci (" + units.Stress(fci) + ") is not positive";
    } else if (!(l > 0)) {
        problem = NoSpanText(*this, "the lifting devices", "devices", a, b);
    } else if (badStation >= 0) {
        problem = UnusableSectionText(*this, badStation);
    }
    if (!problem.empty()) {
        platform::ShowMessage("Lifting check: " + problem +
                              ". The girder is not checked for lifting; its factor of safety is "
                              "shown as 0.");
        ClearHandlingStrength(m_LiftingArrays, FactorsInUse(*this).phiFlexure, endOffset);
        ClearHangingStability(*this);
        return;
    }

    const double fr = HandlingCrackingRupture(DesignCode(), m_nBeamConcreteType, m_dLambdaGirder,
                                              UserRuptureFactors(*this), fci);
    const HandlingImpact impacts[] = {{kHandlingGroupLiftImpactDown, m_dImpactHandling / 100},
                                      {kHandlingGroupLiftImpactUp, -m_dImpactHandling / 100}};
    BuildHandlingLoads(impacts, 2);
    ComputeHandlingStrength(m_LiftingArrays, a, l, kHandlingGroupLiftImpactDown,
                            kHandlingGroupLiftImpactUp, fci, fr, m_dBeamEci, sec.A, sec.Sb, sec.St);

    // The hanging girder: the weight alone, no impact, in every term (the top-flange stress, the
    // lateral moment that tilts the flange and the lateral deflection), its top flange at
    // mid-span and at each device.
    const int mid = kStationMidspan;
    FlangeUnderWeight flange[kFlangeSectionCount];
    FlangesUnderWeight(*this, m_LiftingArrays, sec, kStationLeftLift, kStationRightLift, a, l,
                       flange);
    const double yt = sec.I[mid] / sec.St[mid];  // centroid to the top fibre, in
    const std::string problems = HangingStabilityProblems(*this);
    if (!problems.empty()) {
        platform::ShowMessage("Lifting check: " + problems +
                              ". The stability of the hanging girder is not computed; its factor "
                              "of safety is shown as 0.");
        ClearHangingStability(*this);
        return;
    }

    HangingGirder g;
    g.L = L;
    g.a = a;
    g.b = b;
    g.w = m_dBeamWeight;
    g.E = StabilityModulus(m_dBeamDensity, fci);
    g.Iyy = m_dSectionIyy;
    g.yt = yt;
    g.camber =
        m_adCamberSummary[kCamberSummaryPretension] + m_adCamberSummary[kCamberSummaryGirderWeight];
    g.btf = m_dTopFlangeWidth;
    g.fr = fr;
    for (int i = 0; i < kFlangeSectionCount; ++i) g.flange[i] = UnderVerticalLoad(flange[i], 1);
    const HangingStability s = ComputeHangingStability(g);
    m_dLiftInitialEccentricity = s.ei;
    m_dLiftCamber = g.camber;
    m_dLiftRollAxisHeight = s.yr;
    m_dLiftInitialTilt = s.thetaI;
    if (!WeakAxisKnown(*this)) {
        // The girder's lateral bending, and all that follows from it, cannot be told without
        // Iyy: those results stay 0, which the report prints as what it cannot tell.
        m_dLiftLateralDeflection = m_dLiftCrackingTilt = m_dLiftSafetyFactor = 0;
        m_nLiftCrackingSection = kCracksAtMidLength;
        m_bLiftCrackedAtRest = 0;
        return;
    }
    m_dLiftLateralDeflection = s.z0;
    m_dLiftCrackingTilt = s.thetaMax;
    m_dLiftSafetyFactor = s.fs;
    m_nLiftCrackingSection = FlangeCrackingSectionOf(s.governs, a, b);
    m_bLiftCrackedAtRest = s.crackedAtRest ? 1 : 0;
}

}  // namespace kordel
