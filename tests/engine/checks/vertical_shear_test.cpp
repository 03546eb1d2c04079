// Vertical shear: the flexural quantities behind dv, and the whole stage on the example designs
// against hand calculations at the critical section and at the quarter point.
#include "engine/checks/vertical_shear.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "document/fields_in_use.h"
#include "engine/checks/aashto_shear.h"
#include "test_support.h"

namespace kordel::test {
namespace {

TEST(ShearDepthFlexureTest, RectangularFlangedNegativeBoundedAndWithoutSteel) {
    // Common: fpu 270, fy 60, k 0.28, alpha1 0.85, f'c 4, beta1 0.85 (block 0.85 x 4 x 0.85 =
    // 2.89 kip/in2), bw 8 in, h 80 in, phi 1.0; strands Aps 2.0 in2 at dp 50 in
    // (k Aps fpu / dp = 3.024). The flange overhangs carry alpha1 f'c (b - bw) hf, no beta1.
    ShearDepthSection base;
    FlexureSection& f = base.flexure;
    f.Aps = 2.0;
    f.dp = 50.0;
    f.fpu = 270.0;
    f.fy = 60.0;
    f.k = 0.28;
    f.alpha1 = 0.85;
    f.fc = 4.0;
    f.beta1 = 0.85;
    f.bw = 8.0;
    f.h = 80.0;
    base.phiF = 1.0;

    struct Case {
        const char* what;
        ShearDepthSection s;
        double c, a, fps, Mr, de, arm;
    };
    ShearDepthSection rect = base;  // b 96 in, hf 8 in
    rect.flexure.b = 96.0;
    rect.flexure.hf = 8.0;
    ShearDepthSection flanged = rect;  // the same with a 1 in flange
    flanged.flexure.hf = 1.0;
    ShearDepthSection cBeyond = rect;  // c beyond a 1.8 in flange, a within it
    cBeyond.flexure.hf = 1.8;
    ShearDepthSection deep = base;  // an 8 in wide web alone, 10 in deep
    deep.flexure.b = 8.0;
    deep.flexure.h = 10.0;
    ShearDepthSection negative = base;  // deck bars 3.0 in2 at 60 in against a 26 x 6 in flange
    negative.positive = false;
    negative.flexure.Aps = 0.0;
    negative.flexure.As = 3.0;
    negative.flexure.ds = 60.0;
    negative.flexure.b = 26.0;
    negative.flexure.hf = 6.0;
    ShearDepthSection negativeFlanged = negative;  // the same flange 2 in thick
    negativeFlanged.flexure.hf = 2.0;
    ShearDepthSection negativeBand = negative;  // the same flange 2.2 in thick
    negativeBand.flexure.hf = 2.2;
    ShearDepthSection rectPhi = rect;  // rectangular with phi_f 0.9
    rectPhi.phiF = 0.9;
    ShearDepthSection bare = rect;  // no steel at all
    bare.flexure.Aps = 0.0;

    const Case cases[] = {
        // c = 540 / (2.89 x 96 + 3.024) = 1.92538 in; a = 1.63657 <= hf;
        // fps = 270 (1 - 0.28 x 1.92538 / 50) = 267.0888 ksi;
        // Mr = 2 x 267.0888 x (50 - 0.81829) / 12 = 2189.31 k-ft; arm = dp - a/2 = 49.1817 in.
        {"rectangular", rect, 1.925381, 1.636574, 267.0888, 2189.314, 50.0, 49.18171},
        // a = 1.63657 > hf: flange force 0.85 x 4 x 88 x 1 = 299.2 kip;
        // c = (540 - 299.2) / (2.89 x 8 + 3.024) = 9.21053 in, a = 7.82895;
        // fps = 270 (1 - 0.28 x 9.21053 / 50) = 256.0737 ksi;
        // Mr = [2 x 256.0737 x (50 - 3.91447) + 299.2 x (3.91447 - 0.5)] / 12 = 2052.016 k-ft;
        // arm = 12 x 2052.016 / (2 x 256.0737) = 48.0803 in.
        {"flanged", flanged, 9.210526, 7.828947, 256.0737, 2052.016, 50.0, 48.08029},
        // c = 1.92538 > hf = 1.8 but a = 1.63657 is within the flange: rectangular, as above.
        {"c beyond the flange, a within", cBeyond, 1.925381, 1.636574, 267.0888, 2189.314, 50.0,
         49.18171},
        // c = 540 / (2.89 x 8 + 3.024) = 20.65 in, bounded by h = 10; a = 8.5;
        // fps = 270 (1 - 0.28 x 10 / 50) = 254.88 ksi; Mr = 2 x 254.88 x (50 - 4.25) / 12 =
        // 1943.46 k-ft; arm = 45.75 in.
        {"neutral axis bounded by h", deep, 10.0, 8.5, 254.88, 1943.46, 50.0, 45.75},
        // c = 180 / (2.89 x 26) = 2.39553 in <= 6; a = 2.03620; Mr = 180 (60 - 1.01810) / 12 =
        // 884.729 k-ft; de = ds; arm = ds - a/2 = 58.9819 in; fps not formed.
        {"negative moment", negative, 2.395528, 2.036199, 0.0, 884.7285, 60.0, 58.98190},
        // a = 2.03620 > hf = 2: flange force 0.85 x 4 x 18 x 2 = 122.4 kip;
        // c = (180 - 122.4) / (2.89 x 8) = 2.49135 in, a = 2.11765;
        // Mr = [180 (60 - 1.05882) + 122.4 (1.05882 - 1)] / 12 = 884.718 k-ft; the arm of the
        // resultants 12 Mn / As fy = 58.9812 in (not ds - a/2 = 58.9412, which leaves out that
        // the overhangs' force acts at hf/2).
        {"negative moment, flanged", negativeFlanged, 2.491349, 2.117647, 0.0, 884.7176, 60.0,
         58.98118},
        // Flange 2.2 in: c = 2.39553 > hf but a = 2.03620 < hf: rectangular, as "negative
        // moment". (Tested on c: c = (180 - 134.64) / 23.12 = 1.96194, a = 1.66765.)
        {"negative moment, c beyond the flange, a within", negativeBand, 2.395528, 2.036199, 0.0,
         884.7285, 60.0, 58.98190},
        // phi_f 0.9: Mr = 0.9 Mn = 1970.383 k-ft, the arm that of Mn, as with phi_f 1.0.
        {"phi_f below 1", rectPhi, 1.925381, 1.636574, 267.0888, 1970.383, 50.0, 49.18171},
        // No tension force: the lever arm and de are undefined and reported as 0, so that dv
        // comes from 0.72 h.
        {"no steel", bare, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const ShearDepthFlexure r = ComputeShearDepthFlexure(c.s);
        EXPECT_NEAR(r.c, c.c, 1e-5) << c.what;
        EXPECT_NEAR(r.a, c.a, 1e-5) << c.what;
        EXPECT_NEAR(r.fps, c.fps, 1e-4) << c.what;
        EXPECT_NEAR(r.Mr, c.Mr, 1e-3) << c.what;
        EXPECT_NEAR(r.de, c.de, 1e-9) << c.what;
        EXPECT_NEAR(r.arm, c.arm, 1e-5) << c.what;
    }
}

// Example design 1 (simple-span composite I-girder, LRFD, f'c 6 ksi, deck f'c 4 ksi, hc 80 in,
// bw = bv = 6 in, phi_v 0.9, fy of the stirrups 60 ksi) analysed with one shear method.
class VerticalShearExample1 : public EngineTest {
  protected:
    static constexpr int kCritical = kStationLeftCritical;  // 5.3 ft from the bearing
    static constexpr int kQuarter = 25;                     // 26.25 ft

    void Analyse(int method, int appendixB5 = 0) {
        doc = NewDoc();
        ASSERT_TRUE(doc->BuildExampleDesign(1));
        doc->m_nShearMethod = method;
        doc->m_bShearAppendixB5 = appendixB5;
        doc->RunAnalysis();
    }

    // The results of the earlier stages that the hand calculations below start from; a change
    // there means the hand calculation must be redone, not that shear is wrong.
    void ExpectInputs() {
        const CKordelDoc& d = *doc;
        const char* why = "an input of the shear hand calculation changed upstream";
        EXPECT_NEAR(d.m_adVu[kCritical], 298.233, 0.01) << why;
        EXPECT_NEAR(d.m_adMu[kCritical], 1480.60, 0.05) << why;
        EXPECT_NEAR(d.m_adVu[kQuarter], 196.063, 0.01) << why;
        EXPECT_NEAR(d.m_adMu[kQuarter], 5731.26, 0.05) << why;
        EXPECT_NEAR(d.m_adEffectivePrestress[kQuarter], 861.091, 0.01) << why;
    }

    std::unique_ptr<CKordelDoc> doc;
};

TEST_F(VerticalShearExample1, CommonPreparation) {
    Analyse(kShearLrfdSectional);
    const CKordelDoc& d = *doc;
    // Strand slope atan(((cg_end - cg_mid) / 12) / (drape x L + e)) = 0.7555 degrees; outside
    // the hold-down points Vp = P sin(slope) = 861.091 x 0.013185 = 11.353 kip at the quarter
    // point; between them, both hold-down stations included, Vp = 0 exactly.
    EXPECT_NEAR(d.m_dStrandSlopeAngle, 0.7555, 1e-3);
    EXPECT_NEAR(d.m_adShearVp[kQuarter], 11.353, 0.005);
    EXPECT_EQ(d.m_adShearVp[kStationLeftDrape], 0.0);
    EXPECT_EQ(d.m_adShearVp[kStationRightDrape], 0.0);
    EXPECT_EQ(d.m_adShearVp[kStationMidspan], 0.0);
    // Stations 45 and 55 stand on the hold-down points too, station 55 at 0.55 x 105 =
    // 57.750000000000007 ft against 105 - 47.25 = 57.75 ft.
    EXPECT_EQ(d.m_adShearVp[45], 0.0);
    EXPECT_EQ(d.m_adShearVp[55], 0.0);
    // Pretensioning only: bv = bw.
    EXPECT_EQ(d.m_adShearBv[kQuarter], d.m_adWebWidthAtStation[kQuarter]);
    // dv never below 0.72 hc = 57.6 in.
    for (int s = 0; s < kStationCount; ++s) EXPECT_GE(d.m_adShearDv[s], 57.6) << s;
}

TEST_F(VerticalShearExample1, SectionalModelByFormula) {
    Analyse(kShearLrfdSectional);
    ExpectInputs();
    const CKordelDoc& d = *doc;

    // Critical section (station 103): Aps = 4.1515 in2 developed at cg 10.86 in, dp = 69.14 in;
    // deck f'c 4, b = 108 in, hf = 8 in, beta1 = alpha1 = 0.85:
    // c = 4.1515 x 270 / (2.89 x 108 + 0.28 x 4.1515 x 270 / 69.14) = 3.5398 in; a = 3.0088;
    // fps = 266.13 ksi; Mr = 4.1515 x 266.13 x (69.14 - 1.5044) / 12 = 6227.2 k-ft;
    // dv = 12 Mr / (Aps fps) = 67.636 in (0.9 de = 62.2, 0.72 hc = 57.6).
    // v = (298.233 - 0.9 x 11.353) / (0.9 x 6 x 67.636) = 0.7886 ksi.
    // es: M = max(12 x 1480.6, (298.233 - 11.353) x 67.636) = 19403 k-in, so
    // M / dv + |Vu - Vp| - Aps fpo = 286.9 + 286.9 - 5.508 x 202.5 < 0: es = 0, theta 29, beta 4.8.
    // Vc = 0.0316 x 4.8 x sqrt(6) x 6 x 67.636 = 150.78 kip.
    // Vs = 298.233 / 0.9 - 150.78 - 11.353 = 169.24 kip.
    // Av,req = 12 x 169.24 x tan 29 / (60 x 67.636) = 0.2774 in2/ft.
    // Vs,prov = 0.40 x 60 x 67.636 / (12 tan 29) = 244.04 kip (below Vu / phi = 331.37).
    // Vr = 150.78 + 244.04 + 11.353 = 406.16 kip; Vr,max = 0.25 x 6 x 6 x 67.636 + 11.353 = 620.07.
    // Spacing: v >= 0.125 f'c = 0.75 ksi, so 0.4 dv = 27.1 -> 12 in.
    const int c = kCritical;
    EXPECT_NEAR(d.m_adShearDv[c], 67.636, 0.01);
    EXPECT_NEAR(d.m_adShearStress[c], 0.7886, 0.0005);
    EXPECT_DOUBLE_EQ(d.m_adShearTheta[c], 29.0);
    EXPECT_DOUBLE_EQ(d.m_adShearBeta[c], 4.8);
    EXPECT_NEAR(d.m_adShearVc[c], 150.78, 0.05);
    EXPECT_NEAR(d.m_adShearVs[c], 169.24, 0.05);
    EXPECT_NEAR(d.m_adShearAvRequired[c], 0.2774, 0.0005);
    EXPECT_NEAR(d.m_adShearVsProvided[c], 244.04, 0.05);
    EXPECT_NEAR(d.m_adShearVr[c], 406.16, 0.1);
    EXPECT_NEAR(d.m_adShearVrMax[c], 620.07, 0.1);
    EXPECT_EQ(d.m_adShearMaxSpacing[c], 12.0);

    // Quarter point (station 25): Aps = 5.508 in2, dp = 72.455 in, dv = 70.467 in.
    // es = (12 x 5731.26 / 70.467 + 184.71 - 5.508 x 202.5) / (28500 x 5.508)
    //    = (976.0 + 184.7 - 1115.4) / 156978 = 2.888e-4;
    // beta = 4.8 / (1 + 750 x 2.888e-4) = 3.9454; theta = 29 + 3500 x 2.888e-4 = 30.011.
    // Vc = 0.0316 x 3.9454 x 2.44949 x 6 x 70.467 = 129.12 kip.
    // Vs = 196.063 / 0.9 - 129.12 - 11.353 = 77.38 kip; Av,req = 12 x 77.38 tan 30.011 /
    // (60 x 70.467) = 0.1269 in2/ft; the stirrups there, two legs of #4 at 18 in, 2 x 0.20 x 12
    // / 18 = 0.2667 in2/ft: Vs,prov = 0.2667 x 60 x 70.467 / (12 tan 30.011) = 162.66;
    // Vr = 129.12 + 162.66 + 11.353 = 303.14 kip. v = 0.488 < 0.75: spacing 0.8 dv -> 24 in.
    const int q = kQuarter;
    EXPECT_NEAR(d.m_adShearDv[q], 70.467, 0.01);
    EXPECT_NEAR(d.m_adShearEs[q], 2.888e-4, 0.002e-4);
    EXPECT_NEAR(d.m_adShearBeta[q], 3.9454, 0.0005);
    EXPECT_NEAR(d.m_adShearTheta[q], 30.011, 0.001);
    EXPECT_NEAR(d.m_adShearVc[q], 129.12, 0.05);
    EXPECT_NEAR(d.m_adShearVs[q], 77.38, 0.05);
    EXPECT_NEAR(d.m_adShearAvRequired[q], 0.1269, 0.0005);
    EXPECT_NEAR(d.m_adShearVsProvided[q], 162.66, 0.05);
    EXPECT_NEAR(d.m_adShearVr[q], 303.14, 0.1);
    EXPECT_EQ(d.m_adShearMaxSpacing[q], 24.0);
    // Av,min = 12 x 0.0316 x sqrt(6) x 6 / 60 = 0.09288 in2/ft; the design area is the larger.
    EXPECT_NEAR(d.m_adShearAvMin[q], 0.09288, 0.00001);
    EXPECT_DOUBLE_EQ(d.m_adShearAvDesign[q], d.m_adShearAvRequired[q]);

    // Mid-span, where the stirrups provided exceed the demand: Vu / phi = 73.887 / 0.9 = 82.10
    // kip. Vs,prov, the longitudinal reinforcement's, is held to it; the resistance counts every
    // stirrup: Vs = 0.2667 x 60 x 73.788 / (12 tan 33.137) = 150.7 kip, Vr = 87.20 + 150.7 + 0 =
    // 237.9 kip (below 0.25 x 6 x 6 x 73.788 = 664.1).
    const int m = kStationMidspan;
    EXPECT_NEAR(d.m_adShearTheta[m], 33.137, 0.001);
    EXPECT_NEAR(d.m_adShearVc[m], 87.20, 0.005);
    EXPECT_NEAR(d.m_adShearVsProvided[m], 82.10, 0.005);
    EXPECT_NEAR(d.m_adShearVr[m], 237.9, 0.05);
}

TEST_F(VerticalShearExample1, SectionalModelByAppendixB5) {
    Analyse(kShearLrfdSectional, 1);
    ExpectInputs();
    const CKordelDoc& d = *doc;
    // Quarter point: v/f'c = 0.0814, dv = 70.467 in. At theta = 25.36 (cot 2.1117):
    // ex = (976.0 + 0.5 x 184.71 x 2.1117 - 1115.4) / (2 x 156978) = 1.77e-4.
    // Table: 1000 ex = 0.175 lies between columns 0.125 and 0.25 (fraction 0.40), v/f'c between
    // rows 0.075 and 0.100 (fraction 0.256): row 0.075 24.3 + 0.40 x 2.3 = 25.21, row 0.100
    // 24.9 + 0.40 x 2.2 = 25.77, theta = 25.21 + 0.256 x 0.56 = 25.36 degrees; beta likewise
    // 3.24 - 0.40 x 0.30 = 3.12 and 2.91 - 0.40 x 0.16 = 2.846, beta = 3.12 - 0.256 x 0.274 = 3.05.
    // Vc = 0.0316 x 3.05 x 2.44949 x 6 x 70.467 = 99.8 kip.
    const int q = kQuarter;
    EXPECT_NEAR(d.m_adShearEx[q], 1.77e-4, 0.05e-4);
    EXPECT_NEAR(d.m_adShearTheta[q], 25.36, 0.05);
    EXPECT_NEAR(d.m_adShearBeta[q], 3.05, 0.01);
    EXPECT_NEAR(d.m_adShearVc[q], 99.8, 0.3);
    // The iteration stopped on a repeat: theta is the table value at the stored ex.
    const double tableTheta = shear::LookupB5(
        shear::kThetaTable, d.m_adShearEx[q], d.m_adShearStressRatio[q], shear::kStrainAxis,
        shear::kStressAxis, shear::FindLastBelow(shear::kStrainAxis, 1000 * d.m_adShearEx[q], 10),
        shear::FindFirstNotBelow(shear::kStrainAxis, 1000 * d.m_adShearEx[q], 10),
        shear::FindLastBelow(shear::kStressAxis, d.m_adShearStressRatio[q], 7),
        shear::FindFirstNotBelow(shear::kStressAxis, d.m_adShearStressRatio[q], 7));
    EXPECT_NEAR(d.m_adShearTheta[q], tableTheta, 1e-9);
    // Vs = 217.85 - 99.8 - 11.35 = 106.7 kip; Vr = Vc + Vs,prov + Vp with
    // Vs,prov = 0.2667 x 60 x 70.467 / (12 tan 25.36) = 198.2 kip.
    EXPECT_NEAR(d.m_adShearVs[q], 106.7, 0.3);
    EXPECT_NEAR(d.m_adShearVsProvided[q], 198.2, 0.3);
    EXPECT_NEAR(d.m_adShearVr[q], 99.8 + 198.2 + 11.35, 0.5);
}

TEST_F(VerticalShearExample1, SimplifiedProcedureCountsVpOnce) {
    Analyse(kShearLrfdSimplified);
    ExpectInputs();
    const CKordelDoc& d = *doc;

    // Critical section: Vd = 97.277 kip, Vi = 298.233 - 97.277 = 200.956 kip, Md = 544.515,
    // Mmax = 1480.60 - 544.515 = 936.09 k-ft.
    // Mcre = (0.20 sqrt 6 + fcpe 2.60871 - 0.36114) x Sbc 20190.55 / 12 = 4605.9 k-ft.
    // Vci = 0.02 x 2.44949 x 6 x 67.636 + 97.277 + 200.956 x 4605.9 / 936.09 = 1105.9 kip.
    // fpc at the composite centroid: S = I / (ybc - yb) = 545894 / (55.477 - 36.6) = 28919 in3,
    // fpc = 861.091 / 767 - 861.091 x 25.74 / 28919 + 12 x 448.873 / 28919 = 0.5425 ksi.
    // Vcw = (0.06 x 2.44949 + 0.3 x 0.5425) x 6 x 67.636 + 11.353 = 137.04 kip = Vc.
    // Vs = 331.37 - 137.04 = 194.33 kip (Vp is in Vcw).
    // Vcw < Vci: cot theta = 1 + 3 x 0.5425 / 2.44949 = 1.6644, theta = 31.00 degrees;
    // Vs,prov = 1.6644 x 0.40 x 60 x 67.636 / 12 = 225.15 kip.
    // Vr = Vc + Vs,prov = 362.19 kip, no second Vp; Vr,max = 0.25 x 6 x 6 x 67.636 = 608.72 kip.
    // Av,req = 12 x 194.33 x tan 31.00 / (60 x 67.636) = 0.3453 in2/ft.
    const int c = kCritical;
    EXPECT_NEAR(d.m_adShearVd[c], 97.277, 0.01);
    EXPECT_NEAR(d.m_adShearMcr[c], 4605.9, 0.5);
    EXPECT_NEAR(d.m_adShearVci[c], 1105.9, 0.3);
    EXPECT_NEAR(d.m_adShearFpc[c], 0.5425, 0.0002);
    EXPECT_NEAR(d.m_adShearFpcModulus[c], 28919.0, 1.0);
    EXPECT_NEAR(d.m_adShearVcw[c], 137.04, 0.05);
    EXPECT_DOUBLE_EQ(d.m_adShearVc[c], d.m_adShearVcw[c]);
    EXPECT_NEAR(d.m_adShearVs[c], 194.33, 0.05);
    EXPECT_NEAR(d.m_adShearTheta[c], 31.00, 0.01);
    EXPECT_NEAR(d.m_adShearVsProvided[c], 225.15, 0.05);
    EXPECT_NEAR(d.m_adShearVr[c], 362.19, 0.1);
    EXPECT_NEAR(d.m_adShearVrMax[c], 608.72, 0.05);
    EXPECT_NEAR(d.m_adShearAvRequired[c], 0.3453, 0.0005);

    // Quarter point: Vd = 54.100, Vi = 141.963, Mmax = 5731.26 - 2130.19 = 3601.07 k-ft;
    // Mcre = (0.489898 + 2.80009 - 1.41282) x 20190.55 / 12 = 3158.4 k-ft;
    // Vci = 0.02 x 2.44949 x 6 x 70.467 + 54.100 + 141.963 x 3158.4 / 3601.07 = 199.33 kip;
    // fpc = 1.12268 - 861.091 x 29.0549 / 28919 + 12 x 1756.03 / 28919 = 0.9862 ksi;
    // Vcw = (0.146969 + 0.29586) x 6 x 70.467 + 11.353 = 198.58 kip = Vc (just below Vci).
    // Vs = 217.85 - 198.58 = 19.27 kip. cot theta = 1 + 3 x 0.9862 / 2.44949 = 2.208 -> 1.8,
    // theta = atan(1 / 1.8) = 29.05 degrees; Vs,prov = 1.8 x 0.2667 x 60 x 70.467 / 12 = 169.12.
    // Vr = 198.58 + 169.12 = 367.70 kip.
    const int q = kQuarter;
    EXPECT_NEAR(d.m_adShearMcr[q], 3158.4, 0.5);
    EXPECT_NEAR(d.m_adShearVci[q], 199.33, 0.05);
    EXPECT_NEAR(d.m_adShearVcw[q], 198.58, 0.05);
    EXPECT_NEAR(d.m_adShearVc[q], 198.58, 0.05);
    EXPECT_NEAR(d.m_adShearVs[q], 19.27, 0.05);
    EXPECT_NEAR(d.m_adShearTheta[q], 29.0546, 0.001);
    EXPECT_NEAR(d.m_adShearVsProvided[q], 169.12, 0.05);
    EXPECT_NEAR(d.m_adShearVr[q], 367.70, 0.1);

    // Mid-span: Vci (65.07) below Vcw, so theta 45 and Vs,prov = Av fy dv / 12.
    const int m = kStationMidspan;
    EXPECT_LT(d.m_adShearVci[m], d.m_adShearVcw[m]);
    EXPECT_DOUBLE_EQ(d.m_adShearTheta[m], 45.0);
    EXPECT_NEAR(d.m_adShearVsProvided[m],
                std::min(d.m_adAvProvided[m] * 60.0 * d.m_adShearDv[m] / 12.0, d.m_adVu[m] / 0.9),
                1e-9);
}

TEST_F(VerticalShearExample1, StandardSpecificationsVciVcw) {
    Analyse(kShearStandardVciVcw);
    ExpectInputs();
    const CKordelDoc& d = *doc;
    // Critical section: d = max(dp 69.14, 0.8 x 80 = 64) = 69.14 in; sqrt(6000) / 1000 = 0.077460.
    // Mcr = (6 x 0.077460 + 2.60871 - 0.41799) x 20190.55 / 12 = 4467.98 k-ft.
    // Vci = 0.6 x 0.077460 x 6 x 69.14 + 97.277 + 200.956 x 4467.98 / 936.09 = 1075.7 kip.
    // Vcw = (3.5 x 0.077460 + 0.3 x 0.5425) x 6 x 69.14 + 11.353 = 191.34 kip = Vc.
    // Vs = 331.37 - 191.34 = 140.03 kip; Av,req = 12 x 140.03 / (60 x 69.14) = 0.4051 in2/ft;
    // Av,min = 50 x 6 x 12 / (60 x 1000) = 0.060 in2/ft.
    // Vs,prov = 0.40 x 60 x 69.14 / 12 = 138.28 kip; Vr = 191.34 + 138.28 = 329.62 kip.
    // Vs,max = 8 x 0.077460 x 6 x 69.14 = 257.06 kip, Vr,max = 191.34 + 257.06 = 448.40 kip;
    // 4 sqrt(f'c) b' d = 128.53 < Vs: spacing min(0.75 x 80, 24) / 2 = 12 in.
    const int c = kCritical;
    EXPECT_NEAR(d.m_adShearD[c], 69.14, 0.005);
    EXPECT_NEAR(d.m_adShearMcr[c], 4467.98, 0.5);
    EXPECT_NEAR(d.m_adShearVci[c], 1075.7, 0.3);
    EXPECT_NEAR(d.m_adShearVcw[c], 191.34, 0.05);
    EXPECT_NEAR(d.m_adShearVc[c], 191.34, 0.05);
    EXPECT_NEAR(d.m_adShearVs[c], 140.03, 0.05);
    EXPECT_NEAR(d.m_adShearAvRequired[c], 0.4051, 0.0005);
    EXPECT_NEAR(d.m_adShearAvMin[c], 0.060, 1e-9);
    EXPECT_NEAR(d.m_adShearVsProvided[c], 138.28, 0.05);
    EXPECT_NEAR(d.m_adShearVr[c], 329.62, 0.1);
    EXPECT_NEAR(d.m_adShearVrMax[c], 448.40, 0.1);
    EXPECT_EQ(d.m_adShearMaxSpacing[c], 12.0);

    // Quarter point: d = 72.455 in; Mcr = (0.464758 + 2.80009 - 1.63520) x 1682.546 = 2741.97;
    // Vci = 0.6 x 0.077460 x 6 x 72.455 + 54.100 + 141.963 x 2741.97 / 3601.07 = 182.40 kip = Vc
    // (Vcw = (0.271109 + 0.29586) x 434.73 + 11.353 = 257.83). Vs = 217.85 - 182.40 = 35.45;
    // Av,req = 12 x 35.45 / (60 x 72.455) = 0.0979; Vs,prov = 0.2667 x 60 x 72.455 / 12 = 96.61;
    // Vr = 279.01 kip. Vs below 4 sqrt(f'c) b' d = 134.7: spacing 24 in.
    const int q = kQuarter;
    EXPECT_NEAR(d.m_adShearVci[q], 182.40, 0.05);
    EXPECT_NEAR(d.m_adShearVcw[q], 257.83, 0.05);
    EXPECT_NEAR(d.m_adShearVs[q], 35.45, 0.05);
    EXPECT_NEAR(d.m_adShearAvRequired[q], 0.0979, 0.0005);
    EXPECT_NEAR(d.m_adShearVsProvided[q], 96.61, 0.05);
    EXPECT_NEAR(d.m_adShearVr[q], 279.01, 0.1);
    EXPECT_EQ(d.m_adShearMaxSpacing[q], 24.0);

    // Left bearing, 1.86 in2/ft: Vs,prov = 1.86 x 60 x 68.301 / 12 = 635.2 kip, more than the
    // stirrups may be credited with, Vs,max = 8 x 0.077460 x 6 x 68.301 = 253.9 kip: Vr = Vc +
    // Vs,max = 122.75 + 253.95 = 376.70 kip, its upper limit.
    const int b = kStationLeftBearing;
    EXPECT_NEAR(d.m_adShearD[b], 68.301, 0.001);
    EXPECT_NEAR(d.m_adShearVc[b], 122.75, 0.005);
    EXPECT_NEAR(d.m_adShearVsProvided[b], 635.20, 0.01);
    EXPECT_NEAR(d.m_adShearVsMax[b], 253.95, 0.01);
    EXPECT_NEAR(d.m_adShearVr[b], 376.70, 0.01);
    EXPECT_DOUBLE_EQ(d.m_adShearVr[b], d.m_adShearVrMax[b]);
}

TEST_F(VerticalShearExample1, LongitudinalDemandAtTheBearingFaces) {
    Analyse(kShearLrfdSectional);
    const CKordelDoc& d = *doc;
    // A simple span has no moment at the bearing: the face takes the critical section's
    // (Vu / phi - 0.5 Vs - Vp) cot theta = (331.37 - 84.62 - 11.35) x cot 29 = 424.7 kip with the
    // required Vs and (331.37 - 122.02 - 11.35) x 1.8040 = 357.2 kip with the provided.
    EXPECT_NEAR(d.m_adLongReqVsMin[kStationLeftBearingFace], 424.7, 0.3);
    EXPECT_NEAR(d.m_adLongReqVsProvided[kStationLeftBearingFace], 357.2, 0.3);
    // Elsewhere the moment term counts: 12 Mu / (phi dv) alone at the quarter point is
    // 12 x 5731.26 / 70.467 = 976.0 kip, and the capacity is Aps fps + As fy.
    EXPECT_GT(d.m_adLongReqVsMin[kQuarter], 976.0);
    EXPECT_NEAR(d.m_adLongReinfProvided[kQuarter],
                d.m_adShearApsAnchored[kQuarter] * d.m_adShearFps[kQuarter], 1e-9);
    // The crack from the left bearing face runs at theta of the face past the strand centroid;
    // it lies beyond the face and the force there is a part of the developed force.
    const float* end = d.m_anLongReinfEnd;
    EXPECT_GT(end[kLongEndLeftX], d.m_adStationX[kStationLeftBearingFace]);
    EXPECT_GT(end[kLongEndLeftForce], 0.0f);
    EXPECT_LT(end[kLongEndRightX], d.m_adStationX[kStationRightBearingFace]);
}

TEST_F(VerticalShearExample1, StrainCompatibilityLeverArmGivesDv) {
    doc = NewDoc();
    ASSERT_TRUE(doc->BuildExampleDesign(1));
    doc->m_bStrainCompatibility = 1;
    doc->m_nShearMethod = kShearLrfdSectional;
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    // Where the force balance converged, dv is its lever arm between the resultants, unless
    // 0.9 de or 0.72 hc is larger.
    int solved = 0;
    for (int s : {kCritical, kQuarter, int(kStationMidspan)}) {
        const StrainCompatResult& r = d.m_aStrainCompat[s];
        if (r.m_anConverged[kFlexurePositive] != 1) continue;
        ++solved;
        const double expected = std::max({r.m_adLeverArm[kFlexurePositive], 0.9 * d.m_adShearDe[s],
                                          0.72 * d.m_dCompositeHeight});
        EXPECT_DOUBLE_EQ(d.m_adShearDv[s], expected) << s;
    }
    EXPECT_GT(solved, 0);
}

// Example design 4 (three-segment spliced BT girder with an 8 in composite deck, LRFD) at
// mid-span: the stress block reaches through the deck into the web, so the flange overhangs
// count with alpha1 f'c (b - bw) hf, without beta1, as in the flexural strength.
class VerticalShearFlangedExample4 : public EngineTest {};

TEST_F(VerticalShearFlangedExample4, MidSpanStressBlockThroughTheDeck) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->BuildExampleDesign(4));
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    const int s = kStationMidspan;
    ASSERT_EQ(d.m_nShearMethod, kShearLrfdSectional);

    const char* why = "an input of the hand calculation changed upstream";
    EXPECT_NEAR(d.m_adShearApsAnchored[s], 16.848, 1e-5) << why;
    EXPECT_NEAR(d.m_adShearDp[s], 87.3216, 1e-4) << why;
    EXPECT_EQ(d.m_adShearAs[s], 0.0) << why;
    EXPECT_EQ(d.m_adShearFcAvg[s], 5.0) << why;
    EXPECT_EQ(d.m_adShearAlpha1[s], 0.85) << why;
    EXPECT_NEAR(d.m_adShearBeta1[s], 0.8, 1e-9) << why;
    EXPECT_EQ(d.m_adShearB[s], 96.0) << why;
    EXPECT_EQ(d.m_adShearHf[s], 8.0) << why;
    EXPECT_EQ(d.m_adWebWidthAtStation[s], 8.0) << why;
    EXPECT_EQ(d.m_dCompositeHeight, 103.0) << why;
    EXPECT_EQ(d.m_dPhiFlexure, 1.0) << why;

    // Aps fpu = 16.848 x 270 = 4548.96 kip; k Aps fpu / dp = 0.28 x 4548.96 / 87.3216 =
    // 14.5864 kip/in. Rectangular: c = 4548.96 / (0.85 x 5 x 0.8 x 96 + 14.5864) = 13.3406 in,
    // a = 10.6725 > hf = 8: flanged. Overhangs 0.85 x 5 x 88 x 8 = 2992 kip;
    // c = (4548.96 - 2992) / (0.85 x 5 x 0.8 x 8 + 14.5864) = 37.2600 in, a = 29.8080 in;
    // fps = 270 (1 - 0.28 x 37.2600 / 87.3216) = 237.742 ksi;
    // Mr = [2992 (14.9040 - 4) + 16.848 x 237.742 (87.3216 - 14.9040)] / 12 = 26890.9 k-ft;
    // dv = 12 Mr / (Aps fps) = 80.563 in, above 0.9 de = 78.589 and 0.72 hc = 74.16.
    // With beta1 on the overhangs (2393.6 kip) c was 51.580, a 41.264, fps 225.343, Mr 24416.9
    // and dv the 0.9 de limit, the lever arm 77.175 in falling below it.
    EXPECT_NEAR(d.m_adShearC[s], 37.2600, 1e-3);
    EXPECT_NEAR(d.m_adShearA[s], 29.8080, 1e-3);
    EXPECT_NEAR(d.m_adShearFps[s], 237.742, 1e-2);
    EXPECT_NEAR(d.m_adShearMr[s], 26890.9, 0.5);
    EXPECT_NEAR(d.m_adShearDv[s], 80.563, 0.005);

    // The arm is a distance: with phi for flexure 0.95 the shear's Mr is 0.95 x 26890.9 =
    // 25546.4 k-ft, but dv stays 12 Mn / (Aps fps) = 80.563 in, and Vc with it. (Taken from
    // phi Mn, the arm 76.53 in fell below 0.9 de and dv was 78.589.)
    auto reduced = NewDoc();
    ASSERT_TRUE(reduced->BuildExampleDesign(4));
    reduced->m_bAutoFactors = 0;
    reduced->m_dPhiFlexure = 0.95;
    reduced->RunAnalysis();
    EXPECT_NEAR(reduced->m_adShearMr[s], 0.95 * 26890.9, 0.5);
    EXPECT_NEAR(reduced->m_adShearDv[s], 80.563, 0.005);
    EXPECT_DOUBLE_EQ(reduced->m_adShearDv[s], d.m_adShearDv[s]);
    EXPECT_DOUBLE_EQ(reduced->m_adShearVc[s], d.m_adShearVc[s]);
}

// Every shear result of every method is a finite number, also for inputs that leave a
// division open: no stirrup strength, no resistance factor, no stirrup zones.
class VerticalShearFinite : public EngineTest {};

TEST_F(VerticalShearFinite, NoNaNOrInfinityInAnyResult) {
    struct Variant {
        const char* what;
        void (*apply)(CKordelDoc&);
    };
    const Variant variants[] = {
        {"as built", [](CKordelDoc&) {}},
        {"stirrup fy 0", [](CKordelDoc& d) { d.m_dStirrupFy = 0; }},
        {"phi for shear 0",
         [](CKordelDoc& d) {
             d.m_bAutoFactors = 0;
             d.m_dPhiShear = 0;
         }},
        {"no stirrup zones", [](CKordelDoc& d) { d.m_nStirrupZoneCount = 0; }},
        {"dv by all steel", [](CKordelDoc& d) { d.m_bDvAllSteel = 1; }},
    };
    for (int example = 1; example <= 4; ++example) {
        for (int method = 1; method <= 3; ++method) {
            for (int b5 = 0; b5 <= 1; ++b5) {
                for (const Variant& v : variants) {
                    auto doc = NewDoc();
                    ASSERT_TRUE(doc->BuildExampleDesign(example));
                    doc->m_nShearMethod = method;
                    doc->m_bShearAppendixB5 = b5;
                    v.apply(*doc);
                    doc->RunAnalysis();
                    const CKordelDoc& d = *doc;
                    const double* arrays[] = {
                        d.m_adShearBv,           d.m_adShearVp,         d.m_adAvProvided,
                        d.m_adShearDv,           d.m_adShearDe,         d.m_adShearStress,
                        d.m_adShearTheta,        d.m_adShearBeta,       d.m_adShearEs,
                        d.m_adShearEx,           d.m_adShearVc,         d.m_adShearVci,
                        d.m_adShearVcw,          d.m_adShearFpc,        d.m_adShearVs,
                        d.m_adShearVsProvided,   d.m_adShearAvRequired, d.m_adShearAvMin,
                        d.m_adShearAvDesign,     d.m_adShearVr,         d.m_adShearVrMax,
                        d.m_adShearMaxSpacing,   d.m_adLongReqVsMin,    d.m_adLongReqVsProvided,
                        d.m_adLongReinfProvided, d.m_adShearMcr,        d.m_adShearD,
                        d.m_adShearMr,           d.m_adShearFps};
                    int bad = 0;
                    for (const double* a : arrays) {
                        for (int s = 0; s < kStationCount; ++s) bad += std::isfinite(a[s]) ? 0 : 1;
                    }
                    for (float f : d.m_anLongReinfEnd) bad += std::isfinite(f) ? 0 : 1;
                    EXPECT_EQ(bad, 0) << "example " << example << ", method " << method
                                      << ", Appendix B5 " << b5 << ", " << v.what;
                }
            }
        }
    }
}

// Example 3: three continuous spans; the Standard Specifications with "Evaluate Vc between
// quarter-pts as reinforced" take 2 sqrt(f'c) b' d near the interior supports.
class VerticalShearContinuous : public EngineTest {};

TEST_F(VerticalShearContinuous, QuarterPointsOfTheMiddleSpan) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->BuildExampleDesign(3));
    ASSERT_EQ(doc->m_nSpans, 3);
    doc->m_nCurrentSpan = 2;
    doc->m_nShearMethod = kShearStandardVciVcw;
    doc->m_bVcQuarterPtsReinforced = 1;
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    ASSERT_EQ(static_cast<int>(d.m_saShearGoverningCase.size()), kStationCount);

    // q1 = 0.25 Ls - girder offset - e, q3 = 0.5 Ls + q1 (x from the left bearing).
    const double Ls = d.m_adSpanLength[2];
    const double q1 = 0.25 * Ls - d.m_adGirderOffsetLeft[2] - d.m_dEndDistance;
    const double q3 = 0.5 * Ls + q1;
    const double root = std::sqrt(1000.0 * d.m_dBeamFc) / 1000.0;
    int near = 0;
    for (int s = 0; s < kHundredthStations; ++s) {
        const double x = d.m_adStationX[s];
        const bool nearSupport = x <= q1 || x >= q3;
        near += nearSupport ? 1 : 0;
        EXPECT_EQ(d.m_saShearGoverningCase[s], nearSupport ? "  2sqrt" : "Vci/Vcw") << s;
        if (nearSupport) {
            EXPECT_NEAR(d.m_adShearVc[s], 2.0 * root * d.m_adShearBv[s] * d.m_adShearD[s], 1e-9)
                << s;
        } else {
            EXPECT_DOUBLE_EQ(d.m_adShearVc[s], std::min(d.m_adShearVci[s], d.m_adShearVcw[s])) << s;
        }
    }
    // About half of the span lies outside its quarter points.
    EXPECT_GT(near, 40);
    EXPECT_LT(near, 60);
}

// Example 3 near the pier (the sectional model by Appendix B5, LRFD Strength I): the girder and
// deck sag on their simple span while the composite loads, the restraint and the live load hog,
// so the girder's and deck's moments lessen the negative moment and take the least factor, 0.90;
// the barriers (1.25) and the wearing surface (1.50) add to it. With the load effects of the
// analysis (girder, deck, barriers, wearing surface, restraint x 0.5, negative live load, k-ft):
//   99.70 ft: 0.90 (211.1 + 237.8) - 1.25 x 147.9 - 1.5 x 172.8 - 0.5 x 1170.6 - 1.75 x 1434.2
//             = 403.99 - 184.93 - 259.13 - 585.31 - 2509.83 = -3135.21
//   94.50 ft: 0.90 (396.4 + 446.5) - 1.25 x 99.2 - 1.5 x 115.8 - 0.5 x 1109.6 - 1.75 x 1118.4
//             = 758.61 - 124.00 - 173.75 - 554.78 - 1957.27 = -2051.19
//   84.00 ft: 0.90 (704.7 + 793.8) - 1.25 x 14.5 - 1.5 x 17.0 - 0.5 x 986.3 - 1.75 x 820.5
//             = 1348.63 - 18.16 - 25.45 - 493.14 - 1435.81 = -623.93
// (at 1.25 on the girder and deck: -2978.1, -1756.2, -99.5). The barriers and the wearing
// surface are those of the continuous span at the station itself, e.g. at 99.70 ft of span 1
// (106 ft, R_A = 0.167 x 53 - 213.06 / 106 = 6.8409 kip): 6.8409 x 99.7 - 0.167 x 99.7^2 / 2 =
// -147.95 k-ft. Where the strain is not held at its limit it follows: at 84.00 ft, on the 12.0
// in2 of deck bars with dv 73.29 in, Vu 251.2, Vp 7.3 kip and theta 30.124 degrees (cot
// 1.7218), ex = (12 x 623.93 / 73.29 + 0.5 x 243.9 x 1.7218) / (2 x 29000 x 12.0) = 312.13 /
// 696000 = 0.448e-3, beta 2.54 and Vc = 0.0316 x 2.54 x sqrt(6) x 6 x 73.29
// = 86.4 kip. The longitudinal demand at CritV takes the governing moment -3135.21 with
// its shear 278.3 kip on the deck bars (phi 0.9), theta 37.103 (cot 1.3222) and Vs provided
// 193.8: 12 x 3135.21 / (0.9 x 73.29) + (278.3 / 0.9 - 7.3 - 96.9) x 1.3222 = 570.4 + 271.0 =
// 841.4 kip.
TEST_F(VerticalShearContinuous, SaggingDeadLoadsTakeTheLeastFactorNearThePier) {
    const auto doc = Example(3);
    const CKordelDoc& d = *doc;
    ASSERT_EQ(d.m_nShearMethod, kShearLrfdSectional);
    ASSERT_EQ(d.m_bShearAppendixB5, 1);
    ASSERT_NEAR(d.m_adStationX[kStationRightCritical], 99.70, 1e-9);
    ASSERT_NEAR(d.m_adStationX[90], 94.50, 1e-9);
    ASSERT_NEAR(d.m_adStationX[80], 84.00, 1e-9);
    const std::pair<int, double> hand[] = {
        {kStationRightCritical, -3135.21}, {90, -2051.19}, {80, -623.93}};
    for (const auto& [s, Mu] : hand) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(d.m_adMu[s], Mu, 0.2);          // the hand sums of loads to 0.1 k-ft
        EXPECT_NEAR(d.m_adShearAs[s], 12.0, 1e-9);  // read on the deck bars
    }
    EXPECT_NEAR(d.m_adShearEx[80] * 1000.0, 0.448, 0.001);
    EXPECT_NEAR(d.m_adShearBeta[80], 2.54, 0.005);
    EXPECT_NEAR(d.m_adShearVc[80], 86.4, 0.1);
    const int c = kStationRightCritical;
    EXPECT_NEAR(d.m_adLongMu[c], -3135.21, 0.2);
    EXPECT_NEAR(d.m_adLongVu[c], 278.3, 0.05);
    EXPECT_NEAR(d.m_adLongReqVsProvided[c], 841.4, 0.2);
    EXPECT_NEAR(d.m_adLongReinfProvided[c], 720.0, 1e-9);  // 12.0 in2 x 60 ksi, short of it
}

TEST_F(VerticalShearContinuous, NegativeMomentCrackingMomentOfTheSimplifiedProcedure) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->BuildExampleDesign(3));
    doc->m_nCurrentSpan = 2;
    doc->m_nShearMethod = kShearLrfdSimplified;
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    // Where the design moment is negative, Mcr is the smallest cracking moment of the deck top
    // and the girder top, stored negative; Vci then uses |Mcr / Mmax| and keeps its lower bound
    // 0.06 sqrt(f'c) bv dv.
    int negative = 0;
    for (int s = 0; s < kHundredthStations; ++s) {
        if (d.m_adMu[s] > -0.1) continue;
        ++negative;
        EXPECT_LE(d.m_adShearMcr[s], 0.0) << s;
        const double floor = 0.06 * std::sqrt(d.m_dBeamFc) * d.m_adShearBv[s] * d.m_adShearDv[s];
        EXPECT_GE(d.m_adShearVci[s], floor - 1e-9) << s;
    }
    EXPECT_GT(negative, 0);
}

// Example 3 over the pier (span 1, its right end) with the deck steel of each case: the -M
// flexure table at the right bearing and the shear table where Mu is negative take the same
// stress block of the bars, bottom flange 26 x 10.5 in of f'c 6 ksi (alpha1 0.85, beta1 0.75),
// web 6 in, ds = 80 - (8 - 4) = 76 in, fy 60 ksi, Es 29000 ksi. The section is flanged where a
// of the rectangular block exceeds hf; the bars take fy while c/ds <= 0.6 (c <= 45.6 in), beyond
// it fs = Es 0.003 (ds - c) / c, and c comes from 22.95 c^2 + (1071 + 87 As) c - 87 As x 76 = 0
// (flanged); dv is the block's arm Mn / (As fs), at least 0.9 de = 0.9 ds = 68.4 in and 0.72 hc
// = 57.6 in, and never more than ds. The flexure's phi is that of reinforced concrete (the bars
// alone in tension): 0.9 for et >= 0.005, 0.75 + 0.15 (et - 0.002) / 0.003 down to 0.75.
TEST_F(VerticalShearContinuous, NegativeMomentBlockInTheFlexureAndShearTables) {
    struct Case {
        const char* what;
        int bars, size;        // deck row: bars of size #size
        double As;             // in2
        double c, a, Mn, phi;  // in, in, k-ft, -
        double dv;             // in
        double fs = 60;        // ksi
    };
    const Case cases[] = {
        // c = 720 / 99.45 = 7.239819, a = 5.429864 < hf; Mn = 720 (76 - 2.714932) / 12;
        // dv = 76 - 2.714932.
        {"20 #7, rectangular", 20, 7, 12.0, 7.239819, 5.429864, 4397.104, 0.9, 73.28507},
        // c = 1056 / 99.45 = 10.618401 > hf, a = 7.963801 < hf: rectangular;
        // Mn = 1056 (76 - 3.981900) / 12 = 6337.593; dv = 72.01810. (Tested on c, as before:
        // c -0.65, a -0.49, Mr 6219, dv 76.25.)
        {"40 #6, c between hf and hf / beta1", 40, 6, 17.6, 10.618401, 7.963801, 6337.593, 0.9,
         72.01810},
        // a = 1422 / 132.6 = 10.72 > hf: flanged, overhangs 1071 kip; c = 351 / 22.95 =
        // 15.294118, a = 11.470588; Mn = [1071 (5.735294 - 5.25) + 1422 (76 - 5.735294)] / 12
        // = 8369.680; dv = 12 x 8369.680 / 1422 = 70.63021.
        {"30 #8, flanged", 30, 8, 23.7, 15.294118, 11.470588, 8369.680, 0.9, 70.63021},
        // c = 120 / 99.45 = 1.206637, a = 0.904977; Mn = 120 (76 - 0.452489) / 12 = 755.475;
        // dv = 75.54751.
        {"10 #4, little deck steel", 10, 4, 2.0, 1.206637, 0.904977, 755.475, 0.9, 75.54751},
        // Just short of c/ds = 0.6: c = (2100 - 1071) / 22.95 = 44.836601 (0.590), fs = fy,
        // a = 33.627451; Mn = [1071 (16.813725 - 5.25) + 2100 (76 - 16.813725)] / 12 =
        // 11389.661; et = 0.0020851: phi 0.75 + 0.15 x 0.0000851 / 0.003 = 0.7542566; the arm
        // 65.08 is below 68.4, which governs.
        {"35 #9, c/ds just below 0.6", 35, 9, 35.0, 44.836601, 33.627451, 11389.661, 0.7542566,
         68.4},
        // At fy c would be 47.45, at the strains 45.23: the block stands at c = 45.6, a = 34.2,
        // and the bars balance it at fs = (1071 + 22.95 x 45.6) / 36 = 58.82 ksi;
        // Mn = [1071 (17.1 - 5.25) + 2117.52 (76 - 17.1)] / 12 = 11451.107; phi 0.75.
        {"36 #9, c/ds at 0.6", 36, 9, 36.0, 45.6, 34.2, 11451.107, 0.75, 68.4, 58.82},
        // Just beyond: c = 45.803311 (0.603), a = 34.352483, fs = 87 (76 / c - 1) = 57.356378;
        // Mn = [1071 (17.176241 - 5.25) + 2122.186 (76 - 17.176241)] / 12 = 11467.330.
        {"37 #9, c/ds just beyond 0.6", 37, 9, 37.0, 45.803311, 34.352483, 11467.330, 0.75, 68.4,
         57.356378},
        // At fy c would be 57.91 (c/ds 0.76, Mr 9245). From the strains: c = 46.983072,
        // a = 35.237304, fs = 53.731538; Mn = [1071 (17.618652 - 5.25) + 2149.262 (76 -
        // 17.618652)] / 12 = 11560.301; et = 0.00185: phi 0.75, Mr 8670.2; the arm 64.55 is
        // below 0.9 de = 68.4, which governs.
        {"40 #9, much deck steel", 40, 9, 40.0, 46.983072, 35.237304, 11560.301, 0.75, 68.4,
         53.731538},
        // At fy c would be 198 in, past ds and the 80 in height (held there: Mr 17,803). From
        // the strains: c = 58.610223 < ds, a = 43.957667, fs = 25.813084; Mn = [1071 (21.978834
        // - 5.25) + 2416.105 (76 - 21.978834)] / 12 = 12369.781; phi 0.75, Mr 9277.3.
        {"60 #11, c beyond ds with the bars at fy", 60, 11, 93.6, 58.610223, 43.957667, 12369.781,
         0.75, 68.4, 25.813084},
    };
    const int pier = kStationRightBearing;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto doc = Example(3, kUnitsUS, [&k](CKordelDoc& d) {
            d.m_adDeckRebarRows[0][kRebarRowBars] = k.bars;
            d.m_adDeckRebarRows[0][kRebarRowBarSize] = k.size;
        });
        const CKordelDoc& d = *doc;
        const char* why = "an input of the hand calculation changed upstream";
        ASSERT_LT(d.m_aFactoredMomentEnvelope[pier][kStrengthINegative], 0.0) << why;
        ASSERT_NEAR(d.m_adDeckBarArea[pier], k.As, 1e-9) << why;
        ASSERT_NEAR(d.m_adDeckBarDepth[pier], 76.0, 1e-9) << why;
        ASSERT_EQ(d.m_aFlexureHf[pier][kFlexureNegative], 10.5) << why;
        ASSERT_EQ(d.m_aFlexureB[pier][kFlexureNegative], 26.0) << why;
        ASSERT_EQ(d.m_adWebWidthAtStation[pier], 6.0) << why;

        const int N = kFlexureNegative;
        EXPECT_NEAR(d.m_aFlexureC[pier][N], k.c, 1e-5) << "flexure c";
        EXPECT_NEAR(d.m_aFlexureA[pier][N], k.a, 1e-5) << "flexure a";
        EXPECT_NEAR(d.m_aFlexurePhi[pier][N], k.phi, 1e-6) << "flexure phi";
        EXPECT_NEAR(d.m_aFlexureMn[pier][N], k.phi * k.Mn, 2e-3) << "flexure phi Mn";
        EXPECT_NEAR(d.m_aFlexureMr[pier][N], k.phi * k.Mn, 2e-3) << "flexure Mr";
        EXPECT_NEAR(d.m_aFlexureFs[pier][N], k.fs, 1e-5) << "flexure fs";

        // The shear table from the right quarter of the span on, wherever Mu is negative.
        int negative = 0;
        for (int s = 75; s <= kStationRightBearing; ++s) {
            if (!(d.m_adMu[s] < -0.0001)) continue;
            ++negative;
            SCOPED_TRACE(s);
            ASSERT_NEAR(d.m_adShearAs[s], k.As, 1e-9) << why;
            ASSERT_NEAR(d.m_adShearDs[s], 76.0, 1e-9) << why;
            EXPECT_NEAR(d.m_adShearC[s], k.c, 1e-5) << "shear c";
            EXPECT_NEAR(d.m_adShearA[s], k.a, 1e-5) << "shear a";
            EXPECT_NEAR(d.m_adShearFs[s], k.fs, 1e-5) << "shear fs";
            EXPECT_NEAR(d.m_adShearMr[s], d.m_dPhiFlexure * k.Mn, 2e-3) << "shear Mr";
            EXPECT_NEAR(d.m_adShearDe[s], 76.0, 1e-9) << "shear de";
            EXPECT_NEAR(d.m_adShearDv[s], k.dv, 1e-4) << "shear dv";
        }
        EXPECT_GT(negative, 5);
    }
}

// Example 3 with strain compatibility and a heavy deck row (80 #11 bars): the factored moment at
// the left bearing (station 0) is round-off of the dead and live moments, a few 1e-12 k-ft of
// either sign as the deck thickness moves by parts in 1e9 (the design vehicle at a hundredth of
// its weight, so that the dead loads' round-off, each at the factor of its sign, can turn the
// sum as the live load's does). Its sign decides nothing: the
// strain-compatibility solution compresses the top face there and the shear reads the arm of the
// strands, as at every station of no moment. (Once the solver took the bottom face where the
// round-off was negative, while the shear read that solution as the strand side: dv rose from
// 0.9 de = 63.85 in to the deck-bar arm 70.10 in and Vc from 62.5 to 69.4 kip.)
TEST_F(VerticalShearContinuous, TheSignOfARoundOffMomentDecidesNothing) {
    struct Station {
        double Mu, dv, Vc, arm;
    };
    std::vector<Station> results;
    for (int k = -10; k <= 10; ++k) {
        auto doc = Example(3, kUnitsUS, [k](CKordelDoc& d) {
            d.m_bStrainCompatibility = 1;
            d.m_dDeckThickness = 8.0 * (1.0 + k * 1e-9);  // in
            d.m_recVehicle1.m_dMultiplier = 0.01;
            for (int r = 0; r < d.m_nDeckRebarRowCount; ++r) {
                d.m_adDeckRebarRows[r][kRebarRowBars] = 80;
                d.m_adDeckRebarRows[r][kRebarRowBarSize] = 11;
            }
        });
        const CKordelDoc& d = *doc;
        results.push_back({d.m_adMu[0], d.m_adShearDv[0], d.m_adShearVc[0],
                           d.m_aStrainCompat[0].m_adLeverArm[kFlexurePositive]});
    }
    int negative = 0;
    int positive = 0;
    for (const Station& r : results) {
        ASSERT_LT(std::fabs(r.Mu), 1e-9) << "station 0 of example 3 is a bearing: no moment";
        negative += r.Mu < 0.0;
        positive += r.Mu > 0.0;
    }
    ASSERT_GT(negative, 0) << "no round-off of the scan is negative: move the scan";
    ASSERT_GT(positive, 0) << "no round-off of the scan is positive: move the scan";
    // 0.9 de = 0.9 x 70.94 = 63.85 in governs dv; the strands' arm is short at the bearing.
    for (const Station& r : results) {
        SCOPED_TRACE(r.Mu);
        EXPECT_NEAR(r.dv, results[0].dv, 1e-6);
        EXPECT_NEAR(r.dv, 63.85, 0.01);
        EXPECT_NEAR(r.Vc, results[0].Vc, 1e-6);
        EXPECT_NEAR(r.arm, results[0].arm, 1e-6);
        EXPECT_LT(r.arm, 63.85);
    }
}

// A girder symmetric about mid-span in its section, strands, stirrups, supports and loads has
// symmetric shear results: every per-station result at station i equals the one at station
// 100 - i, and each special station the one of its mirror image (bearing faces, transfer points,
// critical sections, drape points, lifting and shipping supports), for every shear method.
// Examples 1 (draped strands) and 2 (straight strands, diaphragms at the quarter points and at
// mid-span) are symmetric; example 3 is the end span of a chain and example 4 is stressed from
// one end. Stations at mid-span are their own mirror image: there the mid-span diaphragm makes
// the shear two-valued, and both drape stations of a straight pattern stand there.
class VerticalShearSymmetry : public EngineTest {};

TEST_F(VerticalShearSymmetry, SymmetricExamplesGiveSymmetricResults) {
    auto mirror = [](int s) {
        constexpr std::pair<int, int> pairs[] = {
            {kStationLeftBearingFace, kStationRightBearingFace},
            {kStationLeftTransfer, kStationRightTransfer},
            {kStationLeftCritical, kStationRightCritical},
            {kStationLeftDrape, kStationRightDrape},
            {kStationLeftLift, kStationRightLift},
            {kStationLeftShip, kStationRightShip}};
        if (s <= kStationRightBearing) return kStationRightBearing - s;
        for (auto [left, right] : pairs) {
            if (s == left) return right;
            if (s == right) return left;
        }
        return -1;  // the fixed stations near the left bearing
    };
    for (int example : {1, 2}) {
        for (int method = 1; method <= 3; ++method) {
            for (int b5 = 0; b5 <= 1; ++b5) {
                SCOPED_TRACE(testing::Message() << "example " << example << ", method " << method
                                                << ", Appendix B5 " << b5);
                auto doc = NewDoc();
                ASSERT_TRUE(doc->BuildExampleDesign(example));
                doc->m_nShearMethod = method;
                doc->m_bShearAppendixB5 = b5;
                doc->RunAnalysis();
                const CKordelDoc& d = *doc;
                const double L = d.m_dDesignSpan;  // ft
                struct Array {
                    const char* name;
                    const double* values;
                } const arrays[] = {
                    {"Vu", d.m_adVu},
                    {"Mu", d.m_adMu},
                    {"bv", d.m_adShearBv},
                    {"Vp", d.m_adShearVp},
                    {"Av provided", d.m_adAvProvided},
                    {"Ac", d.m_adShearAc},
                    {"Aps anchored", d.m_adShearApsAnchored},
                    {"strand cg", d.m_adShearStrandCg},
                    {"Aps tension", d.m_adShearApsTension},
                    {"Aps tension cg", d.m_adShearApsTensionCg},
                    {"Aps all", d.m_adShearApsAll},
                    {"strand cg all", d.m_adShearStrandCgAll},
                    {"dp", d.m_adShearDp},
                    {"dp all", d.m_adShearDpAll},
                    {"As", d.m_adShearAs},
                    {"ds", d.m_adShearDs},
                    {"c", d.m_adShearC},
                    {"a", d.m_adShearA},
                    {"fps", d.m_adShearFps},
                    {"Mr", d.m_adShearMr},
                    {"de", d.m_adShearDe},
                    {"dv", d.m_adShearDv},
                    {"v", d.m_adShearStress},
                    {"v/f'c", d.m_adShearStressRatio},
                    {"es", d.m_adShearEs},
                    {"ex", d.m_adShearEx},
                    {"theta", d.m_adShearTheta},
                    {"beta", d.m_adShearBeta},
                    {"Vc", d.m_adShearVc},
                    {"Vd", d.m_adShearVd},
                    {"Vi", d.m_adShearVi},
                    {"Md", d.m_adShearMd},
                    {"Mmax", d.m_adShearMmax},
                    {"Mcr", d.m_adShearMcr},
                    {"d", d.m_adShearD},
                    {"fpc", d.m_adShearFpc},
                    {"Vci", d.m_adShearVci},
                    {"Vcw", d.m_adShearVcw},
                    {"Vs", d.m_adShearVs},
                    {"Vs provided", d.m_adShearVsProvided},
                    {"Vs max", d.m_adShearVsMax},
                    {"Av required", d.m_adShearAvRequired},
                    {"Av min", d.m_adShearAvMin},
                    {"Av design", d.m_adShearAvDesign},
                    {"Vr", d.m_adShearVr},
                    {"Vr max", d.m_adShearVrMax},
                    {"max spacing", d.m_adShearMaxSpacing},
                    {"longitudinal demand, Vs required", d.m_adLongReqVsMin},
                    {"longitudinal demand, Vs provided", d.m_adLongReqVsProvided},
                    {"longitudinal reinforcement provided", d.m_adLongReinfProvided},
                };
                int compared = 0;
                for (int s = 0; s < kStationCount; ++s) {
                    const int m = mirror(s);
                    if (m < 0 || std::abs(d.m_adStationX[s] - L / 2.0) < 1e-9) continue;
                    ASSERT_NEAR(d.m_adStationX[s], L - d.m_adStationX[m], 1e-9)
                        << "stations " << s << " and " << m << " are not mirror images";
                    for (const Array& a : arrays) {
                        EXPECT_NEAR(a.values[s], a.values[m], 1e-6)
                            << a.name << " at stations " << s << " and " << m;
                    }
                    ++compared;
                }
                EXPECT_GE(compared, 110);
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

class VerticalShearUnequalEnds : public EngineTest {};

// Span 1 of example 3 with its girder 10 ft past its left bearing and 0.5 ft past its right
// (G 115.5 ft, L 105 ft, drape 0.45 L = 47.25 ft from each bearing): the strand centroid drops
// (9.1111 - 4.2222) / 12 = 0.40741 ft over 57.25 ft at the left end and over 47.75 ft at the
// right. Vp = P sin(slope) with P = 851.953 kip at stations 25 and 75:
//   left  atan(0.40741 / 57.25) = 0.40773 deg: 851.953 x 0.0071161 = 6.0626 kip
//   right atan(0.40741 / 47.75) = 0.48884 deg: 851.953 x 0.0085318 = 7.2687 kip
// The report's slope is the left one.
TEST_F(VerticalShearUnequalEnds, EachEndTakesTheSlopeOfItsOwnRun) {
    auto d = Example(3, kUnitsUS, PlaceSpanOneWithUnequalEnds);
    ASSERT_NEAR(d->m_dStrandCgEnd - d->m_dStrandCgMid, 4.88889, 1e-4);
    ASSERT_NEAR(d->m_adEffectivePrestress[25], 851.953, 1e-3);
    ASSERT_NEAR(d->m_adEffectivePrestress[75], 851.953, 1e-3);
    EXPECT_NEAR(d->m_dStrandSlopeAngle, 0.40773, 1e-5);
    EXPECT_NEAR(d->m_adShearVp[25], 6.0626, 1e-3);
    EXPECT_NEAR(d->m_adShearVp[75], 7.2687, 1e-3);
    EXPECT_EQ(d->m_adShearVp[kStationMidspan], 0.0);
}

// The deck bars the sectional model takes as its tension steel where the girder hogs are those the
// flexure check counts at the same section: rows are placed from the girder's left end, and a row
// reaching the girder end over a pier runs on into the next span's deck (DeckBarReach). Span 1 of
// example 3 with its girder 10 ft past its left bearing (end distance 10 ft, L 105 ft), the
// right end over the pier to span 2; the deck row is 20 #7 bars (0.60 in2 each, 12.0 in2):
//   row 0 to 109 ft: station 90 (x 94.5 ft, 104.5 ft from the end) has the 12.0 in2; stations 95
//     and 100 (109.75 and 115.0 ft from the end) lie past the row's end, 0 (measured from the
//     support line, 99.75 and 105 ft, they took the bars);
//   row 0 to 115.5 ft, the girder's whole length: every station to the pier has the 12.0 in2.
// The Standard Specifications' d at the same stations follows the same bars. A station with none
// developed has no effective depth: dv is its least, 0.72 hc, and d 0.8 hc, both said.
TEST_F(VerticalShearUnequalEnds, DeckBarsOverThePierAreThoseTheFlexureCheckCounts) {
    struct Case {
        double rowEnd;             // ft from the girder's left end
        double at90, at95, at100;  // in2
    };
    for (const Case& c : {Case{109.0, 12.0, 0.0, 0.0}, Case{115.5, 12.0, 12.0, 12.0}}) {
        for (bool standard : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "row end " << c.rowEnd << " standard " << standard);
            auto d = Example(3, kUnitsUS, [&](CKordelDoc& doc) {
                PlaceSpanOneWithUnequalEnds(doc);
                doc.m_adDeckRebarRows[0][kRebarRowEnd] = c.rowEnd;
                if (standard) UseStandardSpecifications(doc);
            });
            ASSERT_NEAR(d->m_dEndDistance, 10.0, 1e-12);
            ASSERT_NEAR(d->m_adDeckRebarRows[0][kRebarRowBars] *
                            d->m_adBarTable[static_cast<int>(
                                d->m_adDeckRebarRows[0][kRebarRowBarSize])][kBarArea],
                        12.0, 1e-9);
            const std::pair<int, double> expected[] = {{90, c.at90}, {95, c.at95}, {100, c.at100}};
            for (const auto& [s, As] : expected) {
                SCOPED_TRACE(s);
                ASSERT_LT(d->m_aFactoredMomentEnvelope[s][kStrengthINegative], 0.0);
                EXPECT_NEAR(d->m_aFlexureAs[s][kFlexureNegative], As, 1e-9);
                const double hc = d->m_dCompositeHeight;
                const DeckInUse deck = DeckOf(*d);
                EXPECT_EQ(d->m_anShearNoTensionSteel[s], As > 0 ? 0 : 1);
                if (!standard) {
                    EXPECT_NEAR(d->m_adShearAs[s], As, 1e-9);
                    if (As == 0) {
                        EXPECT_NEAR(d->m_adShearDv[s], 0.72 * hc, 1e-9);
                    }
                } else {
                    // d to the deck bars' height (4 in above the deck's bottom), at least
                    // 0.8 hc; 0.8 hc where there are none.
                    const double bars = d->m_adDeckRebarRows[0][kRebarRowElevation];
                    const double depth = As > 0 ? hc - (deck.Structural() - bars) : 0.0;
                    EXPECT_NEAR(d->m_adShearD[s], std::max(depth, 0.8 * hc), 1e-9);
                }
            }
        }
    }
}

// Span 3 of example 3 as it stands (girder 0.5 ft into the span, end distance 0.5 ft), hogging at
// its left pier: the row runs 0 to 109 ft over the 106 ft girder, so the sectional model's As at
// the left bearing and at 1 ft (station 1, x 1.05 ft) is the 12.0 in2 the flexure check counts.
TEST_F(VerticalShearUnequalEnds, DeckBarsAtTheLeftPierOfExampleThreesThirdSpan) {
    auto d = Example(3, kUnitsUS, [](CKordelDoc& doc) { doc.m_nCurrentSpan = 3; });
    ASSERT_NEAR(d->m_dEndDistance, 0.5, 1e-12);
    for (int s : {0, 1}) {  // the left bearing, 1 ft from it
        SCOPED_TRACE(s);
        ASSERT_LT(d->m_aFactoredMomentEnvelope[s][kStrengthINegative], 0.0);
        EXPECT_NEAR(d->m_aFlexureAs[s][kFlexureNegative], 12.0, 1e-9);
        EXPECT_NEAR(d->m_adShearAs[s], 12.0, 1e-9);
    }
}

}  // namespace
}  // namespace kordel::test
