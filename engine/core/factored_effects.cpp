// Factored strength effects: Strength I (design live load and pedestrian load) and Strength II
// (vehicle 2 alone), each with the positive and the negative live load, at every station; the
// moment and shear that act together for the shear design; the shears near the supports held at
// the critical sections; the negative moments of the negative-moment check (on continuous
// girders, and where a simple span hogs over its overhangs); and, on continuous girders, the
// factored moments at the piers of the current span. A permanent load takes its greatest factor
// where it adds to the effect combined and its least where it lessens it.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1, Tables 3.4.1-1 and 3.4.1-2; Standard
// Specifications Art. 3.22, Table 3.22.1A
#include <algorithm>
#include <array>
#include <cmath>

#include "document/default_factors.h"
#include "document/kordel_doc.h"
#include "engine/core/aashto_load_combinations.h"
#include "engine/core/moment_sign.h"

namespace kordel {
namespace {

/// Load factors of one strength group.
struct GroupFactors {
    StrengthLoadFactors f;
    int restraintCase;  ///< LoadCase of the restraint moment
};

/// The live-load terms of one group at one station, kip-ft and kip.
struct LiveTerms {
    double Mdesign;      ///< with the design live-load moment
    double Vdesign;      ///< with the design live-load shear
    double Mgoverning;   ///< governing live-load moment (18)
    double Vconcurrent;  ///< shear concurrent with the governing moment (19)
    double Vgoverning;   ///< governing live-load shear (18)
    double Mconcurrent;  ///< moment concurrent with the governing shear (19)
};

/// Larger of `a` and `b`, `b` on ties.
double LargerPreferSecond(double a, double b) {
    return a > b ? a : b;
}

/// The factors of the four strength groups, by StrengthGroup.
std::array<GroupFactors, kStrengthGroupCount> GroupFactorsOf(const CKordelDoc& d, double eta) {
    const double gRM = d.m_dRestrainingMomentFactor;
    const CodeFactors f = FactorsInUse(d);
    const StrengthLoadFactors strengthI = StrengthIFactors(f, eta, gRM);
    const StrengthLoadFactors strengthII = StrengthIIFactors(f, eta, gRM);
    return {{
        {strengthI, kCaseRestraintPositive},
        {strengthII, kCaseRestraintPositive},
        {strengthI, kCaseRestraintNegative},
        {strengthII, kCaseRestraintNegative},
    }};
}

/// The direction of the effect group j checks: the positive groups' positive, the negative
/// groups' negative (FactoredEffect).
double GroupDirection(int j) {
    return j == kStrengthINegative || j == kStrengthIINegative ? -1.0 : 1.0;
}

void ClearFactoredEffects(CKordelDoc& d) {
    for (int i = 0; i < kStationCount; ++i) {
        for (int j = 0; j < kStrengthGroupCount; ++j) {
            d.m_aMuFlexure[i][j] = 0.0;
            d.m_aFactoredMomentEnvelope[i][j] = 0.0;
        }
        d.m_adVuStrengthI[i] = d.m_adMuStrengthI[i] = 0.0;
        d.m_adVuStrengthII[i] = d.m_adMuStrengthII[i] = 0.0;
    }
}

/// The live-load terms of group j at station i; the pedestrian load is Strength I's only.
LiveTerms LiveTermsOf(const CKordelDoc& d, int j, int i) {
    const LoadEffectRecord& M = d.m_aMoment[i];
    const LoadEffectRecord& V = d.m_aShear[i];
    if (j == kStrengthIPositive || j == kStrengthINegative) {
        const int design = j == kStrengthIPositive ? kCaseLiveLoad : kCaseLiveLoadNegative;
        const double Mp = M[kCasePedestrian];
        const double Vp = V[kCasePedestrian];
        return LiveTerms{M[design] + Mp,
                         V[design] + Vp,
                         M[kCaseLiveLoadGoverning] + Mp,
                         V[kCaseLiveLoadConcurrent] + Vp,
                         V[kCaseLiveLoadGoverning] + Vp,
                         M[kCaseLiveLoadConcurrent] + Mp};
    }
    const int design = j == kStrengthIIPositive ? kVehiclePositive : kVehicleNegative;
    const double* E2M = d.m_aVehicle2Moment[i];
    const double* E2V = d.m_aVehicle2Shear[i];
    return LiveTerms{E2M[design],
                     E2V[design],
                     E2M[kVehicleGoverning],
                     E2V[kVehicleConcurrent],
                     E2V[kVehicleGoverning],
                     E2M[kVehicleConcurrent]};
}

/// The component dead loads of every station, moments and shears.
struct StationLoads {
    std::array<ComponentLoads, kStationCount> moment;
    std::array<ComponentLoads, kStationCount> shear;
};

/// The factored moments and shears of group j at every station: with the design live load, the
/// governing live load and the live load concurrent with it. Each moment and each shear is
/// combined on its own, its permanent loads at the factors its own sign asks (FactoredEffect);
/// the shear design takes the magnitudes of the shears.
void ComputeGroupEffects(CKordelDoc& d, int j, const GroupFactors& g, const StationLoads& DC) {
    const StrengthLoadFactors& f = g.f;
    const double direction = GroupDirection(j);
    for (int i = 0; i < kStationCount; ++i) {
        const LoadEffectRecord& M = d.m_aMoment[i];
        const LoadEffectRecord& V = d.m_aShear[i];
        const ComponentLoads& DCm = DC.moment[static_cast<std::size_t>(i)];  // kip-ft
        const ComponentLoads& DCv = DC.shear[static_cast<std::size_t>(i)];   // kip
        const double RM = M[g.restraintCase];
        const double DWm = M[kCaseWearingSurface];
        const double DWv = V[kCaseWearingSurface];
        auto moment = [&](double LL) { return FactoredEffect(f, DCm, RM, DWm, LL, direction); };
        auto shear = [&](double LL) {
            return std::abs(FactoredEffect(f, DCv, 0.0, DWv, LL, direction));
        };
        const LiveTerms L = LiveTermsOf(d, j, i);
        d.m_aMuFlexure[i][j] = moment(L.Mdesign);
        d.m_aFactoredShearMagnitude[i][j] = shear(L.Vdesign);
        d.m_aFactoredMomentByGroup[i][j] = moment(L.Mgoverning);
        d.m_aFactoredWork1[i][j] = shear(L.Vconcurrent);
        d.m_aFactoredWork2[i][j] = shear(L.Vgoverning);
        d.m_aFactoredWork3[i][j] = moment(L.Mconcurrent);
    }
}

/// Between each support and its critical section the shear of group j is held at the critical
/// section's value.
// AASHTO LRFD 6th ed. Art. 5.8.3.2
void HoldShearsAtCriticalSections(CKordelDoc& d, int j) {
    const double xLeft = d.m_adStationX[kStationLeftCritical];
    const double xRight = d.m_adStationX[kStationRightCritical];
    for (int i = 0; i < kStationCount; ++i) {
        int held = -1;
        if (d.m_adStationX[i] < xLeft) held = kStationLeftCritical;
        if (d.m_adStationX[i] > xRight) held = kStationRightCritical;
        if (held < 0) continue;
        d.m_aFactoredShearMagnitude[i][j] = d.m_aFactoredShearMagnitude[held][j];
        d.m_aFactoredWork1[i][j] = d.m_aFactoredWork1[held][j];
        d.m_aFactoredWork2[i][j] = d.m_aFactoredWork2[held][j];
    }
}

/// The factored negative moments at every station for the negative group j (Strength I with the
/// design live load, Strength II with vehicle 2): on a continuous girder the loads on the
/// composite section with the hogging of the girder alone (NegativeMomentComponentLoads, each at
/// the factor its sign asks of a negative moment); on a
/// simple span, which hogs only over its overhangs and at the bearings they hang on, the same sum
/// where it hogs and 0 elsewhere.
void ComputeNegativeMoments(CKordelDoc& d, int j, const StrengthLoadFactors& f, bool continuous) {
    for (int i = 0; i < kStationCount; ++i) {
        const LoadEffectRecord& M = d.m_aMoment[i];
        const double LL = j == kStrengthINegative ? M[kCaseLiveLoadNegative]
                                                  : d.m_aVehicle2Moment[i][kVehicleNegative];
        const double Mneg =
            FactoredEffect(f, NegativeMomentComponentLoads(M), M[kCaseRestraintNegative],
                           M[kCaseWearingSurface], LL + M[kCasePedestrian], -1.0);
        d.m_aFactoredMomentEnvelope[i][j] = continuous || IsHogging(Mneg) ? Mneg : 0.0;
    }
}

/// The governing factored moment and shear of each strength limit state at station i, and of
/// the two together when Strength II is asked for.
void SelectGoverningEffects(CKordelDoc& d, int i, bool continuous, bool withStrengthII) {
    const double* Mu = d.m_aMuFlexure[i];
    const double* Vu = d.m_aFactoredShearMagnitude[i];
    d.m_adVuStrengthI[i] =
        LargerPreferSecond(std::abs(Vu[kStrengthIPositive]), std::abs(Vu[kStrengthINegative]));
    d.m_adMuStrengthI[i] = continuous && IsHogging(Mu[kStrengthINegative]) ? Mu[kStrengthINegative]
                                                                           : Mu[kStrengthIPositive];
    d.m_adVuStrengthII[i] =
        LargerPreferSecond(std::abs(Vu[kStrengthIIPositive]), std::abs(Vu[kStrengthIINegative]));
    d.m_adMuStrengthII[i] = continuous && IsHogging(Mu[kStrengthIINegative])
                                ? Mu[kStrengthIINegative]
                                : Mu[kStrengthIIPositive];

    d.m_aMuStrengthI[i][kStrengthMomentPositive] = Mu[kStrengthIPositive];
    d.m_aMuStrengthII[i][kStrengthMomentPositive] = Mu[kStrengthIIPositive];
    d.m_aMuStrengthIEnd[i][kStrengthMomentNegativeComposite] =
        d.m_aFactoredMomentEnvelope[i][kStrengthINegative];
    d.m_aMuStrengthIIEnd[i][kStrengthMomentNegativeComposite] =
        d.m_aFactoredMomentEnvelope[i][kStrengthIINegative];

    if (withStrengthII) {
        d.m_aMuFlexure[i][kStrengthIPositive] = LargerPreferSecond(
            d.m_aMuFlexure[i][kStrengthIPositive], d.m_aMuFlexure[i][kStrengthIIPositive]);
        d.m_aFactoredShearMagnitude[i][kStrengthIPositive] =
            LargerPreferSecond(d.m_aFactoredShearMagnitude[i][kStrengthIPositive],
                               d.m_aFactoredShearMagnitude[i][kStrengthIIPositive]);
        double& negative = d.m_aFactoredMomentEnvelope[i][kStrengthINegative];
        negative = std::min(negative, d.m_aFactoredMomentEnvelope[i][kStrengthIINegative]);
        const bool second = d.m_adVuStrengthII[i] >= d.m_adVuStrengthI[i];
        d.m_adVu[i] = second ? d.m_adVuStrengthII[i] : d.m_adVuStrengthI[i];
        d.m_adMu[i] = second ? d.m_adMuStrengthII[i] : d.m_adMuStrengthI[i];
    } else {
        d.m_adVu[i] = d.m_adVuStrengthI[i];
        d.m_adMu[i] = d.m_adMuStrengthI[i];
    }
}

/// The shear design's pairs at station i: the governing moment with the shear acting with it,
/// and the governing shear with the moment acting with it, each from the group that governs.
void SelectShearDesignPairs(CKordelDoc& d, int i, bool withStrengthII) {
    auto momentPair = [&](int j) {
        d.m_aFactoredForShear1[i][kShearDesignGoverning] = d.m_aFactoredMomentByGroup[i][j];
        d.m_aFactoredForShear2[i][kShearDesignConcurrent] = std::abs(d.m_aFactoredWork1[i][j]);
    };
    auto shearPair = [&](int j) {
        d.m_aFactoredForShear2[i][kShearDesignGoverning] = std::abs(d.m_aFactoredWork2[i][j]);
        d.m_aFactoredForShear1[i][kShearDesignConcurrent] = d.m_aFactoredWork3[i][j];
    };
    momentPair(kStrengthIPositive);
    if (std::abs(d.m_aFactoredMomentByGroup[i][kStrengthINegative]) >=
        std::abs(d.m_aFactoredMomentByGroup[i][kStrengthIPositive]))
        momentPair(kStrengthINegative);
    shearPair(kStrengthIPositive);
    if (std::abs(d.m_aFactoredWork2[i][kStrengthINegative]) >=
        std::abs(d.m_aFactoredWork2[i][kStrengthIPositive]))
        shearPair(kStrengthINegative);
    if (!withStrengthII) return;
    for (const int j : {kStrengthIIPositive, kStrengthIINegative}) {
        if (std::abs(d.m_aFactoredMomentByGroup[i][j]) >
            std::abs(d.m_aFactoredForShear1[i][kShearDesignGoverning]))
            momentPair(j);
        if (std::abs(d.m_aFactoredWork2[i][j]) > d.m_aFactoredForShear2[i][kShearDesignGoverning])
            shearPair(j);
    }
}

}  // namespace

double CKordelDoc::StrengthLoadModifier() const {
    return LoadModifier(DesignCode(), m_dLoadModDuctility, m_dLoadModRedundancy,
                        m_dLoadModImportance);
}

void CKordelDoc::ComputeFactoredEffects() {
    const bool continuous = m_bContinuous != 0;
    const bool withStrengthII = m_bIncludeStrengthII != 0;
    ClearFactoredEffects(*this);
    const std::array<GroupFactors, kStrengthGroupCount> factors =
        GroupFactorsOf(*this, StrengthLoadModifier());

    StationLoads DC;
    for (int i = 0; i < kStationCount; ++i) {
        DC.moment[static_cast<std::size_t>(i)] = ComponentLoadsOf(m_aMoment[i]);
        DC.shear[static_cast<std::size_t>(i)] = ComponentLoadsOf(m_aShear[i]);
    }
    for (int j = 0; j < kStrengthGroupCount; ++j) {
        ComputeGroupEffects(*this, j, factors[j], DC);
        HoldShearsAtCriticalSections(*this, j);
        if (j == kStrengthINegative || j == kStrengthIINegative)
            ComputeNegativeMoments(*this, j, factors[j].f, continuous);
        if (continuous && j == kStrengthINegative) ComputePierMoments();
    }

    for (int i = 0; i < kStationCount; ++i) {
        SelectGoverningEffects(*this, i, continuous, withStrengthII);
        SelectShearDesignPairs(*this, i, withStrengthII);
    }
}

void CKordelDoc::ComputePierMoments() {
    const int s = CurrentSpanSlot();
    if (s == 0) return;
    const CodeFactors f = FactorsInUse(*this);
    const PermanentLoadFactor dead = PermanentFactor(f.strengthIDead, f.leastDead);
    const PermanentLoadFactor wearing = PermanentFactor(f.strengthIWearing, f.leastWearing);
    auto pierMoment = [&](int point) {
        const double* S = m_aSpanEnvelope1[s][point];
        double LL = S[kSpanDesignMin];  // kip-ft
        if (m_bIncludeStrengthII != 0) {
            const double v1 = m_aSpanEnvelope5[s][point][kSpanDesignMin];
            const double v2 = m_aSpanEnvelope9[s][point][kSpanDesignMin];
            LL = std::abs(v1) > std::abs(v2) ? v1 : v2;
        }
        // The composite loads hog over a pier; one that sags there lessens the moment.
        const double barriers = S[kSpanBarrier];
        const double other = S[kSpanOtherComposite];
        const double DW = S[kSpanWearingSurface];
        return dead.For(barriers, -1.0) * barriers + dead.For(other, -1.0) * other +
               wearing.For(DW, -1.0) * DW + m_dRestrainingMomentFactor * S[kSpanValue17] +
               f.strengthILiveLoad * (LL + S[kSpanPedestrian]) +
               f.strengthIRestraint * S[kSpanValue14];
    };
    // The supports at the ends of the chain are no piers: there the moment is the end bearing's,
    // which the girder's own stations carry, the hogging of its overhang with the rest.
    m_dLeftPierMoment = s == 1 ? 0.0 : pierMoment(0);
    m_dRightPierMoment = s == m_nSpans ? 0.0 : pierMoment(kSpanTenthPoints - 1);
}

}  // namespace kordel
