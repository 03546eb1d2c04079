// Vertical shear by Vci and Vcw: the cracking moments and dead-load effects that method 2 (the
// LRFD simplified procedure) and method 3 (the Standard Specifications) share, and the two methods.
#include <algorithm>
#include <cmath>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/aashto_shear.h"
#include "engine/checks/vertical_shear_stage.h"

namespace kordel::shear_stage {

namespace {

// A cracking moment (k-ft, magnitude) from a rupture stress plus the compression already at the
// fibre (ksi) and the section modulus (in3); an already cracked fibre gives 0.
double CrackingMoment(double fr, double existing, double S) {
    return std::max(fr + existing, 0.0) * S / 12.0;
}

// Cracking moment of the Vci formulas where the moment is negative, stored negative: the smallest
// of the moments that crack the deck top (composite loads), the girder top on the composite
// section (all permanent loads) and the girder top under the girder's own loads, each with the
// psi rupture stress 6 sqrt(f'c) of its concrete. A fibre without a section modulus is skipped.
double NegativeCrackingMoment(const CKordelDoc& d, int s) {
    const LoadCaseStress& f = d.m_aLoadCaseStress[s];
    const double* S = d.m_adSectionModulusAtStation[s];
    const double frDeck = 6.0 * shear::SqrtPsiInKsi(DeckOf(d).fc);
    const double frGirder = 6.0 * shear::SqrtPsiInKsi(d.m_dBeamFc);
    const double fpeTop = d.m_aPrestressStress[s][kPrestressFinalTop];

    double governing = -1.0;
    auto consider = [&](double fr, double existing, double modulus) {
        if (!(modulus > 0.0)) return;
        const double m = CrackingMoment(fr, existing, modulus);
        if (governing < 0.0 || m < governing) governing = m;
    };
    if (d.m_bCompositeDeck) {
        consider(frDeck, f.Sum(kStressBarriers, kStressOtherComposite, kFibreDeckTop),
                 S[SectionModulusSlot(kSectionCaseOverlay, kFibreDeckTop)]);
        consider(frGirder, fpeTop + f.Sum(kStressGirder, kStressOtherComposite, kFibreGirderTop),
                 S[SectionModulusSlot(kSectionCaseOverlay, kFibreGirderTop)]);
    }
    consider(frGirder, fpeTop + f.Sum(kStressGirder, kStressOtherNonComposite, kFibreGirderTop),
             S[SectionModulusSlot(kSectionCaseGirder, kFibreGirderTop)]);
    return governing < 0.0 ? 0.0 : -governing;
}

// ---- Vci / Vcw: the dead-load effects shared by methods 2 and 3 ---------------------------------

void SetDeadLoadEffects(CKordelDoc& d, int s) {
    d.m_adShearVd[s] = std::fabs(d.m_aShear[s].Sum(1, 8));
    d.m_adShearVi[s] = std::fabs(d.m_adVu[s] - d.m_adShearVd[s]);
    d.m_adShearMd[s] = d.m_aMoment[s].Sum(1, 8);
    d.m_adShearMmax[s] = d.m_adMu[s] - d.m_adShearMd[s];
}

// Positive-moment cracking moment of the Vci formulas (k-ft): rupture stress plus the
// precompression of the prestress plus the stresses of the load cases 1 to `lastCase` at the
// girder bottom, on the composite bottom modulus.
double PositiveCrackingMoment(const CKordelDoc& d, int s, double fr, int lastCase) {
    const double existing = d.m_aPrestressStress[s][kPrestressFinalBottom] +
                            d.m_aLoadCaseStress[s].Sum(kStressGirder, lastCase, kFibreGirderBottom);
    const double S = d.m_adSectionModulusAtStation[s][SectionModulusSlot(kSectionCaseOverlay,
                                                                         kFibreGirderBottom)];
    return (fr + existing) * S / 12.0;
}

}  // namespace

// ---- Method 2: Vci / Vcw of the LRFD simplified procedure ---------------------------------------

void ComputeSimplifiedVc(CKordelDoc& d, double lambda) {
    const double fc = d.m_dBeamFc;
    // AASHTO LRFD 6th ed. Art. 5.8.3.4.3, Eq. 5.8.3.4.3-2: fr of the simplified procedure.
    const double fr = double(d.m_fFrShear) * shear::SqrtKsi(fc);
    for (int s = 0; s < kStationCount; ++s) {
        SetDeadLoadEffects(d, s);
        d.m_adShearMcr[s] = ShearSectionSide(d, s) == kFlexurePositive
                                ? PositiveCrackingMoment(d, s, fr, kStressOtherNonComposite)
                                : NegativeCrackingMoment(d, s);
        d.m_adShearD[s] = d.m_adShearDv[s];
        const double ratio = shear::VciMomentRatio(d.m_adShearMcr[s], d.m_adShearMmax[s]);
        d.m_adShearVci[s] = shear::LrfdVci(lambda, fc, d.m_adShearBv[s], d.m_adShearD[s],
                                           d.m_adShearVd[s], d.m_adShearVi[s], ratio);
    }
    d.ComputeShearFpc();
    for (int s = 0; s < kStationCount; ++s) {
        d.m_adShearVcw[s] = shear::LrfdVcw(lambda, fc, d.m_adShearFpc[s], d.m_adShearBv[s],
                                           d.m_adShearD[s], d.m_adShearVp[s]);
        d.m_adShearVc[s] = std::min(d.m_adShearVci[s], d.m_adShearVcw[s]);
    }
}

// ---- Method 3: the Standard Specifications ------------------------------------------------------

void ComputeStandardShear(CKordelDoc& d, double lambda) {
    const double fc = d.m_dBeamFc;
    const double hc = d.m_dCompositeHeight;
    const double fyv = d.m_dStirrupFy;
    const double phiV = FactorsInUse(d).phiShear;
    const double deckDepth = DeckOf(d).Structural();  // in

    double deckBarArea[kStationCount] = {};
    double deckBarCg[kStationCount] = {};
    // The deck bars the flexure check counts at the same section (DeckBarReach).
    d.GetDeckBarsAtStations(DeckBarRowsInUse(d), d.m_adDeckRebarRows, deckBarArea, deckBarCg);

    for (int s = 0; s < kStationCount; ++s) {
        SetDeadLoadEffects(d, s);
        // Mcr = (I / Yt)(6 sqrt(f'c) + fpe - fd).
        d.m_adShearMcr[s] = ShearSectionSide(d, s) == kFlexurePositive
                                ? PositiveCrackingMoment(d, s, shear::StandardCrackingStress(fc),
                                                         kStressOtherComposite)
                                : NegativeCrackingMoment(d, s);

        // Depth d: to the strands; to the deck bars where the moment is negative, and where
        // none is developed there, its least, 0.8 h.
        const int side =
            SectionSide(d.m_aMuFlexure[s][kStrengthINegative], d.StationOverEndBearing(s));
        const bool noTensionSteel = side != kFlexurePositive && !(deckBarArea[s] > 0.0);
        d.m_anShearNoTensionSteel[s] = noTensionSteel ? 1 : 0;
        const double depth =
            shear::StandardShearDepth(side == kFlexurePositive ? d.m_aFlexureDp[s][kFlexurePositive]
                                      : noTensionSteel         ? 0.0
                                                               : hc - (deckDepth - deckBarCg[s]),
                                      hc);
        d.m_adShearD[s] = depth;
        const double arm = noTensionSteel ? 0.0 : StrainCompatArm(d, s, side);
        d.m_adShearDv[s] = std::max({arm > 0.0 ? arm : depth, 0.9 * depth, 0.72 * hc});

        const double ratio = shear::VciMomentRatio(d.m_adShearMcr[s], d.m_adShearMmax[s]);
        d.m_adShearVci[s] = shear::StandardVci(lambda, fc, d.m_adShearBv[s], depth,
                                               d.m_adShearVd[s], d.m_adShearVi[s], ratio);
    }
    d.ComputeShearFpc();

    // Continuous girders may take the reinforced-member Vc near interior supports.
    const bool quarterPoints = d.m_bContinuous && d.m_bVcQuarterPtsReinforced;
    double q1 = 0.0;
    double q3 = 0.0;
    const int span = d.CurrentSpanSlot();
    if (quarterPoints) {
        const double Ls = d.m_adSpanLength[span];
        q1 = 0.25 * Ls - d.m_adGirderOffsetLeft[span] - d.m_dEndDistance;
        q3 = 0.5 * Ls + q1;
        d.m_saShearGoverningCase.clear();
    }

    for (int s = 0; s < kStationCount; ++s) {
        const double bv = d.m_adShearBv[s];
        const double depth = d.m_adShearD[s];
        d.m_adShearVcw[s] =
            shear::StandardVcw(lambda, fc, d.m_adShearFpc[s], bv, depth, d.m_adShearVp[s]);
        d.m_adShearVc[s] = std::min(d.m_adShearVci[s], d.m_adShearVcw[s]);

        if (quarterPoints) {
            const double x = d.m_adStationX[s];
            bool nearSupport = false;
            const bool fromQ3 = !PositionBefore(x, q3), toQ1 = !PositionBeyond(x, q1);
            if (d.m_nCurrentSpan == 1)
                nearSupport = fromQ3;
            else if (d.m_nCurrentSpan == d.m_nSpans)
                nearSupport = toQ1;
            else
                nearSupport = toQ1 || fromQ3;
            if (nearSupport) {
                d.m_saShearGoverningCase.emplace_back(kShearCaseTwoSqrt);
                d.m_adShearVc[s] = shear::StandardReinforcedVc(lambda, fc, bv, depth);
            } else {
                d.m_saShearGoverningCase.emplace_back(kShearCaseVciVcw);
            }
        }

        const double Vs = shear::StandardRequiredStirrupShear(d.m_adVu[s], phiV, d.m_adShearVc[s]);
        d.m_adShearVs[s] = Vs;
        d.m_adShearVsMax[s] = shear::StandardMaxStirrupShear(fc, bv, depth);
        d.m_adShearAvRequired[s] = shear::StandardRequiredStirrupArea(Vs, fyv, depth);
        d.m_adShearAvMin[s] = shear::StandardMinimumStirrupArea(bv, fyv);
        d.m_adShearAvDesign[s] = std::max(d.m_adShearAvRequired[s], d.m_adShearAvMin[s]);

        d.m_adShearVsAtMaxSpacing[s] = shear::StandardSpacingShearLimit(fc, bv, depth);
        d.m_adShearMaxSpacing[s] =
            shear::StandardMaxStirrupSpacing(hc, Vs, d.m_adShearVsAtMaxSpacing[s]);

        const double VsProv = shear::StandardStirrupShear(d.m_adAvProvided[s], fyv, depth);
        d.m_adShearVsProvided[s] = VsProv;
        const shear::ShearResistance r =
            shear::StandardNominalShearResistance(d.m_adShearVc[s], VsProv, d.m_adShearVsMax[s]);
        d.m_adShearVr[s] = r.Vn;
        d.m_adShearVrMax[s] = r.VnMax;
    }
}

}  // namespace kordel::shear_stage
