// The shipping check: stress limits, stresses and strength of the girder on the truck with the
// shipping impact down and up, and its stability against roll on the truck's supports.
#include <cmath>
#include <string>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/stress_limit_rules.h"
#include "engine/checks/aashto_handling.h"
#include "engine/checks/girder_stability.h"
#include "engine/checks/handling_strength.h"
#include "engine/core/aashto_coefficients.h"
#include "engine/core/message_units.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

// Reasons, joined with "; ", why the roll stability on the truck cannot be computed. A section
// with no Iyy known (WeakAxisKnown) is none: the report says what it cannot tell there.
std::string RollStabilityProblems(const CKordelDoc& d) {
    const bool weakAxis = WeakAxisKnown(d);
    std::string problems;
    const auto add = [&](const std::string& text) {
        problems += (problems.empty() ? "" : "; ") + text;
    };
    if (!(d.m_dBeamWeight > 0)) add("the girder weight per foot is not positive");
    if (!(d.m_dBeamDensity > 0)) add("the unit weight of the girder concrete is not positive");
    if (!(d.m_dTransportStiffness > 0)) add("the transport stiffness is not positive");
    if (weakAxis && !(d.m_dSectionIyy > 0))
        add("the weak-axis moment of inertia Iyy is not positive");
    if (!(d.m_dTopFlangeWidth > 0)) add("the top flange width is not positive");
    if (!std::isfinite(d.m_dImpactShipping)) add("the shipping impact is not a number");
    const double values[] = {d.m_dSuperElevation, d.m_dBeamCgAboveRoad, d.m_dRollCenterAboveRoad,
                             d.m_dDualTireDistance};
    for (double v : values) {
        if (!std::isfinite(v)) {
            add("the truck geometry holds a value that is not a number");
            break;
        }
    }
    return problems;
}

void ClearRollStability(CKordelDoc& d) {
    d.m_dShipCrackingTilt = 0;
    d.m_dShipFailureTilt = 0;
    d.m_dShipLateralDeflection = 0;
    d.m_dShipFailureDeflection = 0;
    d.m_dShipCrackingSafetyFactor = 0;
    d.m_dShipFailureSafetyFactor = 0;
    d.m_nShipCrackingSection = kCracksAtMidLength;
    d.m_nShipCrackedAtRest = 0;
    d.m_bShipCrackedBySuperelevation = 0;
}

}  // namespace

void CKordelDoc::CheckShipping() {
    const double L = m_dGirderLength;
    const double a = m_dShipSupportLeft;
    const double b = m_dShipSupportRight;
    const double l = L - a - b;
    const bool useFc = m_bShipUseFc == 1;
    const double fc = useFc ? m_dBeamFc : m_dStripFci;
    const double endOffset = m_dEndDistance;  // ft, left girder end to station 0

    // The girder is shipped before any tendon of it is stressed: a pretensioned member.
    constexpr Stressing kShipped = Stressing::Pretensioned;
    const HandlingStressLimits limits = HandlingStageLimits(
        DesignCode(), m_nBeamConcreteType, m_dLambdaGirder,
        StressLimitCoefficient(*this, kLimitReleaseTension, DesignCode(), kShipped),
        StressLimitTensionBound(*this, kLimitReleaseTension, DesignCode()),
        StressLimitCoefficient(*this, kLimitReleaseCompression, DesignCode(), kShipped), fc);
    m_dShipTensionAllowable = limits.tension;
    m_dShipCompressionAllowable = limits.compression;
    m_dShipRuptureStress = limits.rupture;

    const HandlingSections sec =
        HandlingSectionsOf(*this, HandlingSectionCase(m_nTransformStrandsMode, useFc));
    std::string problem;
    const int badStation = FirstUnusableSection(sec);
    const MessageUnits units{m_nUnits == kUnitsMetric};
    if (!(fc > 0)) {
        problem = "the concrete strength for shipping (" + units.Stress(fc) + ") is not positive";
    } else if (!(l > 0)) {
        problem = NoSpanText(*this, "the truck supports", "supports", a, b);
    } else if (badStation >= 0) {
        problem = UnusableSectionText(*this, badStation);
    }
    if (!problem.empty()) {
        platform::ShowMessage("Shipping check: " + problem +
                              ". The girder is not checked for shipping; its factors of safety are "
                              "shown as 0.");
        ClearHandlingStrength(m_ShippingArrays, FactorsInUse(*this).phiFlexure, endOffset);
        ClearRollStability(*this);
        return;
    }

    const double fr = HandlingCrackingRupture(DesignCode(), m_nBeamConcreteType, m_dLambdaGirder,
                                              UserRuptureFactors(*this), fc);
    const HandlingImpact impacts[] = {{kHandlingGroupShipImpactDown, m_dImpactShipping / 100},
                                      {kHandlingGroupShipImpactUp, -m_dImpactShipping / 100}};
    BuildHandlingLoads(impacts, 2);
    // In the release concrete the girder's sections on the truck are those it hung in from the
    // lifting devices: a strength row solved by strain compatibility is the lifting check's.
    ComputeHandlingStrength(m_ShippingArrays, a, l, kHandlingGroupShipImpactDown,
                            kHandlingGroupShipImpactUp, fc, fr, useFc ? m_dBeamEc : m_dBeamEci,
                            sec.A, sec.Sb, sec.St, useFc ? nullptr : &m_LiftingArrays);

    const std::string problems = RollStabilityProblems(*this);
    if (!problems.empty()) {
        platform::ShowMessage("Shipping check: " + problems +
                              ". The roll stability on the truck is not computed; its factors of "
                              "safety are shown as 0.");
        ClearRollStability(*this);
        return;
    }
    if (!WeakAxisKnown(*this)) {
        // Every term of the roll stability takes the girder's lateral bending, which cannot be
        // told without Iyy: the results stay 0, which the report prints as what it cannot tell.
        ClearRollStability(*this);
        return;
    }

    // The top flange at mid-span and at each bunk under the weight alone; the impact scales it
    // in every term of the roll stability.
    TruckTopFlange top;
    top.fr = fr;
    top.Iyy = m_dSectionIyy;
    top.btf = m_dTopFlangeWidth;
    FlangesUnderWeight(*this, m_ShippingArrays, sec, kStationLeftShip, kStationRightShip, a, l,
                       top.at);
    TruckGirder g;
    g.L = L;
    g.l = l;
    g.w = m_dBeamWeight;
    g.Ktheta = m_dTransportStiffness;
    g.alpha = m_dSuperElevation;
    g.camber =
        m_adCamberSummary[kCamberSummaryPretension] + m_adCamberSummary[kCamberSummaryGirderWeight];
    g.cgAboveRoad = m_dBeamCgAboveRoad;
    g.hr = m_dRollCenterAboveRoad;
    g.zmax = m_dDualTireDistance;
    // The girder on the bunks, at the modulus of the strength it is shipped at: where it was
    // lifted before has no part in it.
    g.z0 = LateralDeflectionOnSupports(L, a, b, m_dBeamWeight, StabilityModulus(m_dBeamDensity, fc),
                                       m_dSectionIyy);
    const ShippingStability s = ComputeShippingStability(g, top, m_dImpactShipping / 100);
    m_dShipCrackingTilt = s.thetaMax;
    m_dShipFailureTilt = s.thetaFailure;
    m_dShipLateralDeflection = s.z0;
    m_dShipFailureDeflection = s.z0Failure;
    m_dShipCrackingSafetyFactor = s.fsCracking;
    m_dShipFailureSafetyFactor = s.fsRollover;
    m_nShipCrackingSection = FlangeCrackingSectionOf(s.governs, a, b);
    m_nShipCrackedAtRest = s.crackedAtRest;
    m_bShipCrackedBySuperelevation = s.crackedBySuperelevation ? 1 : 0;
}

}  // namespace kordel
