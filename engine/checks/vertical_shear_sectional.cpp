// Vertical shear, method 1: theta, beta and Vc of the LRFD sectional design model.
#include <algorithm>
#include <cmath>

#include "document/kordel_doc.h"
#include "engine/checks/aashto_shear.h"
#include "engine/checks/vertical_shear_stage.h"

namespace kordel::shear_stage {

// ---- Method 1: theta, beta and Vc of the sectional design model ---------------------------------

void ComputeSectionalModelVc(CKordelDoc& d, double lambda) {
    // Material moduli and the strength-model stress fpo are the same at every station, so they are
    // read once before the station loop.
    const double Es = d.m_dRebarEs;
    const double Ep = d.m_dStrandEp;
    const double Ec = d.m_dBeamEc;
    const double fpo = d.m_adShearPtParams[kShearFpo];
    const bool appendixB5 = d.m_bShearAppendixB5 == 1;
    const int strainLast = kShearStrainAxisCount - 1;
    const int stressLast = kShearStressAxisCount - 1;
    // The last index of each table axis goes to the document beside the bracket indices and is the
    // bound passed to every axis search below.
    d.m_anShearTableIndex[kShearStrainLast] = strainLast;
    d.m_anShearTableIndex[kShearStressLast] = stressLast;
    // Every station starts its iteration from m_dShearThetaStart; the 999 seeded into the previous
    // angle is overwritten at the start of the first pass.
    if (appendixB5) {
        d.m_dShearThetaStart = 25.0;
        d.m_dShearThetaPrev = 999.0;
    }

    for (int s = 0; s < kStationCount; ++s) {
        const double Mu = d.m_adMu[s];
        const int side = ShearSectionSide(d, s);
        const double Vu = d.m_adVu[s];
        const double Vp = d.m_adShearVp[s];
        const double dv = d.m_adShearDv[s];
        const double As = d.m_adShearAs[s];
        const double ApsT = d.m_adShearApsTension[s];
        // Only a positive anchored tension area lets the strain formulas count the strands.
        const bool strands = d.m_adShearApsAnchored[s] > 0.0;
        double theta = 0.0;
        double beta = 0.0;

        // The general procedure takes the strain from a closed formula, and theta and beta follow
        // from it directly with no iteration; only its strain es is stored.
        if (!appendixB5) {
            const double es =
                shear::GeneralProcedureStrain(Mu, side, Vu, Vp, dv, As, ApsT, fpo, Es, Ep, strands);
            const shear::ThetaBeta tb = shear::ThetaBetaByFormula(es);
            d.m_adShearEs[s] = tb.es;
            theta = tb.theta;
            beta = tb.beta;
        } else {
            // AASHTO LRFD 6th ed. Appendix B5, Eq. B5.2-1 and Table B5.2-1: theta is iterated
            // from 25 degrees until it repeats within 0.1 degree.
            const double vfc = d.m_adShearStressRatio[s];
            int* index = d.m_anShearTableIndex;
            theta = d.m_dShearThetaStart;
            double ex = 0.0;
            bool settled = false;
            // Each pass computes the strain ex at the cotangent of the current theta, brackets it
            // and the stress ratio on the table axes, then interpolates a new theta for the next
            // pass.
            for (int pass = 0; pass < kMaxShearThetaIterations; ++pass) {
                d.m_dShearThetaPrev = theta;
                const double cot = Cot(theta);
                ex = shear::AppendixB5Strain(Mu, side, Vu, Vp, dv, cot, As, ApsT, fpo, Es, Ep, Ec,
                                             d.m_adShearAc[s], strands);

                // The strain axis runs in thousandths, so ex = 0.0005 is searched as 0.5.
                index[kShearStrainLower] =
                    shear::FindLastBelow(shear::kStrainAxis, 1000.0 * ex, strainLast);
                index[kShearStrainUpper] =
                    shear::FindFirstNotBelow(shear::kStrainAxis, 1000.0 * ex, strainLast);
                index[kShearStressLower] =
                    shear::FindLastBelow(shear::kStressAxis, vfc, stressLast);
                index[kShearStressUpper] =
                    shear::FindFirstNotBelow(shear::kStressAxis, vfc, stressLast);
                theta = shear::LookupB5(shear::kThetaTable, ex, vfc, shear::kStrainAxis,
                                        shear::kStressAxis, index[0], index[1], index[2], index[3]);
                // The loop stops when theta moves less than 0.1 degree between passes, for example
                // 27.00 then 26.95, or when ex is exactly 0.001.
                if (std::fabs(d.m_dShearThetaPrev - theta) < 0.1 || ex == 0.001) {
                    settled = true;
                    break;
                }
            }
            // Without convergence after kMaxShearThetaIterations passes, theta is the mean of the
            // last two angles: 30.2 and 29.8 give 30.0.
            if (!settled) theta = (d.m_dShearThetaPrev + theta) / 2.0;
            // Beta reuses ex and the bracket indices of the last pass, even when theta was
            // averaged.
            beta = shear::LookupB5(shear::kBetaTable, ex, vfc, shear::kStrainAxis,
                                   shear::kStressAxis, index[0], index[1], index[2], index[3]);
            d.m_adShearEx[s] = ex;
        }

        d.m_adShearTheta[s] = theta;
        d.m_adShearBeta[s] = beta;
        // Vc follows from beta, lambda, f'c, bv and dv for every station, whichever branch chose
        // theta.
        d.m_adShearVc[s] = shear::SectionalVc(beta, lambda, d.m_dBeamFc, d.m_adShearBv[s], dv);
    }
}

}  // namespace kordel::shear_stage
