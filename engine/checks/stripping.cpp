// The stripping check: the girder lifted out of the form right after release, on five support
// arrangements, with the release strength each one needs and the tension-tie steel.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "document/kordel_doc.h"
#include "document/stress_limit_rules.h"
#include "engine/checks/aashto_handling.h"
#include "engine/checks/handling_strength.h"
#include "engine/core/aashto_stress_limits.h"
#include "engine/core/message_units.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

struct StripCaseSupports {
    double a;        // left support from the left end, ft
    double b;        // right support from the right end, ft
    bool suction;    // the form suction acts
    bool evaluated;  // the case is checked
};

constexpr const char* kStripCaseNames[kStripCaseCount] = {"A", "B", "C", "D", "E"};

/// A girder is stripped, lifted and handled before any tendon of it is stressed: a pretensioned
/// member.
constexpr Stressing kHandled = Stressing::Pretensioned;

/// The coefficient of f'ci of the compression limit in handling.
double HandlingCompressionCoefficient(const CKordelDoc& d) {
    return StressLimitCoefficient(d, kLimitReleaseCompression, d.DesignCode(), kHandled);
}

// Stresses of every case at every station, ksi: fb bottom, ft top; Mg the girder moment, k-ft.
struct StripStresses {
    double fb[kStripCaseCount][kStationCount] = {};
    double ft[kStripCaseCount][kStationCount] = {};
    double Mg[kStripCaseCount][kStationCount] = {};
};

// What keeps the check from being made, or an empty text.
std::string StrippingProblem(const CKordelDoc& d, const HandlingSections& sec) {
    const double fci = d.m_dBeamFci;
    const double L = d.m_dGirderLength;
    const int badStation = FirstUnusableSection(sec);
    const MessageUnits units{d.m_nUnits == kUnitsMetric};
    if (!(fci > 0)) return "the release strength f'ci (" + units.Stress(fci) + ") is not positive";
    if (!(L > 0)) return "the girder length (" + units.Length(L) + ") is not positive";
    if (badStation >= 0) return UnusableSectionText(d, badStation);
    if (!(HandlingCompressionCoefficient(d) > 0)) {
        return "the release compression coefficient is not positive";
    }
    if (!(d.m_dTensionTieSteelStress > 0)) {
        return "the stress of the tension-tie steel is not positive";
    }
    return {};
}

// The supports of the five cases: on the girder ends, on the lifting points, on the lifting
// points with the form suction, and with the suction on one lifting point and one end each way.
void StripCasesOf(const CKordelDoc& d, StripCaseSupports (&cases)[kStripCaseCount]) {
    const double aL = d.m_dLiftSupportLeft;
    const double bR = d.m_dLiftSupportRight;
    const StripCaseSupports all[kStripCaseCount] = {
        {0.0, 0.0, false, true},
        {aL, bR, false, true},
        {aL, bR, true, d.m_dImpactFormSuction != 0},
        {0.0, bR, true, bR != 0},
        {aL, 0.0, true, aL != 0},
    };
    std::copy(std::begin(all), std::end(all), cases);
}

// Stresses of the release prestress at station `i`, bottom and top fibre, ksi.
double PrestressBottom(const CKordelDoc& d, const HandlingSections& sec, int i) {
    return d.m_adPrestressForceRelease[i] *
           (1 / sec.A[i] + d.m_adStrandEccentricity[i][kEccentricityRelease] / sec.Sb[i]);
}

double PrestressTop(const CKordelDoc& d, const HandlingSections& sec, int i) {
    return d.m_adPrestressForceRelease[i] *
           (1 / sec.A[i] - d.m_adStrandEccentricity[i][kEccentricityRelease] / sec.St[i]);
}

// Whether the supports of case `k` leave a span between them; says so where they do not.
bool CaseHasSpan(const CKordelDoc& d, const StripCaseSupports& c, int k) {
    if (d.m_dGirderLength - c.a - c.b > 0) return true;
    platform::ShowMessage("Stripping check: " +
                          NoSpanText(d, std::string("the supports of case ") + kStripCaseNames[k],
                                     "supports", c.a, c.b) +
                          ". The case is not checked.");
    return false;
}

// Girder moment and stresses of case `k` at every station, the girder on supports `c`.
void CaseStresses(CKordelDoc& d, const HandlingSections& sec, const StripCaseSupports& c, int k,
                  StripStresses& r) {
    const double l = d.m_dGirderLength - c.a - c.b;  // span between the supports, ft
    for (int i = 0; i < kStationCount; ++i) {
        const double x = d.m_adStationX[i] + d.m_dStripEndOffset;
        double M = 0, M4 = 0, V = 0, V2 = 0, R4 = 0, R5 = 0;
        d.ComputeHandlingEffects(x, kHandlingGroupSelfWeight, kHandlingGroupSelfWeight, c.a, l, M,
                                 V, V2, R4, R5);
        if (c.suction) {
            d.ComputeHandlingEffects(x, kHandlingGroupFormSuction, kHandlingGroupFormSuction, c.a,
                                     l, M4, V, V2, R4, R5);
        }
        r.Mg[k][i] = M + M4;
        r.fb[k][i] = PrestressBottom(d, sec, i) - 12 * r.Mg[k][i] / sec.Sb[i];
        r.ft[k][i] = PrestressTop(d, sec, i) + 12 * r.Mg[k][i] / sec.St[i];
    }
}

// Release strength (ksi) the compressions of case `k` need, `coef` f'ci being the compression
// limit: that of the largest compression at either fibre of any station (the strength grows
// with the stress), or of a stress that is not a number, which no strength admits.
double CaseStrengthNeeded(const StripStresses& r, int k, double coef) {
    double largest = r.fb[k][0];
    for (int i = 0; i < kStationCount && !std::isnan(largest); ++i) {
        for (const double f : {r.fb[k][i], r.ft[k][i]}) {
            if (std::isnan(f) || f > largest) largest = f;
        }
    }
    return ReleaseStrengthForCompression(largest, coef);
}

// Release strength case `k` needs, and the largest of the cases with the case that governs.
// The stresses do not depend on f'ci: a case that needs more than the input settles in its
// second pass. The pass limit guards the search all the same.
void SettleCaseStrength(CKordelDoc& d, const StripStresses& r, int k, double& largest) {
    const double fci = d.m_dBeamFci;
    const double need = CaseStrengthNeeded(r, k, HandlingCompressionCoefficient(d));
    double f = fci;
    for (int pass = 1; pass <= 20; ++pass) {
        f = std::max(f, need);
        if (d.m_dStripFci < f) d.m_dStripFci = f;
        if (largest < f) {
            d.m_nStripGoverningCase = k;
            largest = f;
        }
        if (fci < f) {
            const bool settled = std::fabs(f - d.m_adStripCaseFci[k]) <= 0.01;
            d.m_adStripCaseFci[k] = f;
            if (settled) {
                d.m_abStripCaseConverged[k] = 1;
                break;
            }
        } else {
            d.m_adStripCaseFci[k] = fci;
            d.m_abStripCaseConverged[k] = 1;
            break;
        }
    }
}

// Results of every evaluated case, with the tension-tie steel at the largest strength needed.
void StripCaseResults(CKordelDoc& d, const HandlingSections& sec, const StripStresses& r) {
    const double tieLimit = FixedReleaseTensionLimit(d.m_dStripFci);
    const double bw = d.m_nWebCount > 0 ? d.m_nWebCount * d.m_dWebWidth : d.m_dWebWidth;
    for (int k = 0; k < kStripCaseCount; ++k) {
        if (d.m_abStripCaseActive[k] == 0) continue;
        for (int i = 0; i < kStationCount; ++i) {
            if (k == d.m_nStripGoverningCase) {
                d.m_adStripPrestressBottom[i] = PrestressBottom(d, sec, i);
                d.m_adStripPrestressTop[i] = PrestressTop(d, sec, i);
            }
            d.m_adStripGirderBottom[i][k] = 12 * r.Mg[k][i] / sec.Sb[i];
            d.m_adStripGirderTop[i][k] = 12 * r.Mg[k][i] / sec.St[i];
            d.m_adStripTotalBottom[i][k] = r.fb[k][i];
            d.m_adStripTotalTop[i][k] = r.ft[k][i];
            double area = 0;
            if (r.ft[k][i] < tieLimit && r.fb[k][i] > 0) {
                area = TensionTieSteelArea(r.fb[k][i], r.ft[k][i], d.m_dSectionHeight,
                                           d.m_dTopFlangeThickness, d.m_dTopFlangeWidth, bw,
                                           d.m_dTensionTieSteelStress);
                d.m_abStripCaseTensionSteel[k] = 1;
            }
            d.m_adStripTensionSteelArea[i][k] = area;
        }
    }
}

}  // namespace

void CKordelDoc::SetReleaseAllowables() {
    const HandlingStressLimits limits = HandlingStageLimits(
        DesignCode(), m_nBeamConcreteType, m_dLambdaGirder,
        StressLimitCoefficient(*this, kLimitReleaseTension, DesignCode(), kHandled),
        StressLimitTensionBound(*this, kLimitReleaseTension, DesignCode()),
        HandlingCompressionCoefficient(*this), m_dStripFci);
    m_dReleaseTensionAllowable = limits.tension;
    m_dReleaseCompressionAllowable = limits.compression;
    m_dReleaseRuptureStress = limits.rupture;
}

void CKordelDoc::CheckStripping() {
    const double fci = m_dBeamFci;
    m_dStripFci = fci;
    if (m_nPrestressType == kPostTensioned) {
        SetReleaseAllowables();
        return;
    }

    for (int k = 0; k < kStripCaseCount; ++k) {
        m_adStripCaseFci[k] = fci;
        m_abStripCaseConverged[k] = 0;
        m_abStripCaseTensionSteel[k] = 0;
    }
    m_dStripEndOffset = m_dEndDistance;

    const HandlingSections sec =
        HandlingSectionsOf(*this, HandlingSectionCase(m_nTransformStrandsMode, false));
    const std::string problem = StrippingProblem(*this, sec);
    if (!problem.empty()) {
        platform::ShowMessage("Stripping check: " + problem +
                              ". The stripping cases are not checked.");
        for (int& active : m_abStripCaseActive) active = 0;
        m_nStripGoverningCase = kStripCaseA;
        SetReleaseAllowables();
        return;
    }

    const HandlingImpact suction{kHandlingGroupFormSuction, m_dImpactFormSuction / 100};
    BuildHandlingLoads(&suction, 1);

    // Required release strength, case by case.
    StripCaseSupports cases[kStripCaseCount];
    StripCasesOf(*this, cases);
    StripStresses stresses;
    double largest = -100000000.0;
    for (int k = 0; k < kStripCaseCount; ++k) {
        m_abStripCaseActive[k] = 0;
        if (!cases[k].evaluated || !CaseHasSpan(*this, cases[k], k)) continue;
        m_abStripCaseActive[k] = 1;
        CaseStresses(*this, sec, cases[k], k, stresses);
        SettleCaseStrength(*this, stresses, k, largest);
    }
    StripCaseResults(*this, sec, stresses);

    // The allowables are those of the input release strength.
    m_dStripFci = fci;
    SetReleaseAllowables();
}

}  // namespace kordel
