// Flexural strength by strain compatibility: the material laws, the section width, the force
// balance of the example designs against the code formulas, and what a station that cannot be
// solved keeps.
#include "engine/checks/strain_compatibility.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "document/plane_geometry.h"
#include "engine/checks/flexural_strength.h"
#include "test_support.h"

namespace kordel {
namespace {

using test::EngineTest;

// ---- Material laws and section width ------------------------------------------------------------

// Deck concrete of example 1: f'c 4 ksi, Ec 3834 ksi.
//   n = 0.4 x 4 + 0.8 = 2.4; e0 = (2.4 / 1.4) x 4 / 3834 = 0.00178851; k = 4000/9000 + 0.67
//   = 1.11444 e = e0:      r = 1, f = f'c n / n = 4.0 e = e0 / 2:  r = 0.5, f = 4 x 2.4 x 0.5 /
//   (1.4 + 0.5^2.4) = 4.8 / 1.589463 = 3.019885 e = 0.003:   r = 1.677376, r^(n k) = r^2.674667
//   = 3.988399,
//                f = 4 x 2.4 x 1.677376 / (1.4 + 3.988399) = 2.988358
TEST(StrainCompatLaws, ConcreteCurve) {
    const ConcreteCurve curve = ConcreteCurve::Of(4.0, 3834.0);
    EXPECT_NEAR(curve.n, 2.4, 1e-12);
    EXPECT_NEAR(curve.e0, 0.00178851, 1e-8);
    EXPECT_NEAR(curve.k, 1.114444, 1e-6);
    EXPECT_NEAR(curve.Stress(curve.e0), 4.0, 1e-12);
    EXPECT_NEAR(curve.Stress(curve.e0 / 2.0), 3.019885, 1e-6);
    EXPECT_NEAR(curve.Stress(0.003), 2.988358, 1e-6);
    EXPECT_EQ(curve.Stress(0.0), 0.0);     // no strain
    EXPECT_EQ(curve.Stress(-0.001), 0.0);  // tension: concrete carries none
    // k is at least 1: f'c 2 ksi gives 2000/9000 + 0.67 = 0.892, raised to 1.
    EXPECT_EQ(ConcreteCurve::Of(2.0, 2700.0).k, 1.0);
    // A concrete without modulus, or too weak for a peak (n <= 1 below 0.5 ksi), gives no stress
    // rather than a division by zero.
    EXPECT_EQ(ConcreteCurve::Of(4.0, 0.0).Stress(0.002), 0.0);
    EXPECT_EQ(ConcreteCurve::Of(0.4, 1000.0).Stress(0.002), 0.0);
}

// Power formula, fpu 270 ksi:
//   e = 0.005: (112.4 x 0.005)^7.36 = 0.562^7.36 = 0.0143911; (1.0143911)^(1/7.36) = 1.0019432;
//              f = 0.005 (887 + 27613 / 1.0019432) = 142.232 ksi
//   e = 0.010: 1.124^7.36 = 2.36..., f = 243.040 ksi
//   e = 0.05:  beyond fpu, held at 270; the same in compression
TEST(StrainCompatLaws, StrandPowerFormula) {
    struct Case {
        double e, f;
    } cases[] = {
        {0.005, 142.232},   {0.010, 243.040}, {0.05, 270.0},
        {-0.005, -142.232}, {-0.05, -270.0},  {0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(StrandPowerStress(c.e, 270.0), c.f, 1e-3) << c.e;
}

TEST(StrainCompatLaws, PolygonWidth) {
    // I-shape, closed: bottom flange 26 wide from 0 to 6, web 6 wide to 66, top flange 42 wide
    // to 72.
    const double I[][2] = {{-13, 0},  {13, 0},   {13, 6},  {3, 6},  {3, 66},  {21, 66}, {21, 72},
                           {-21, 72}, {-21, 66}, {-3, 66}, {-3, 6}, {-13, 6}, {-13, 0}};
    // Inverted channel, not closed: two stems 6 wide from 0 to 20 under a slab 48 wide to 28.
    const double U[][2] = {{-24, 0}, {-18, 0}, {-18, 20}, {18, 20},
                           {18, 0},  {24, 0},  {24, 28},  {-24, 28}};
    struct Case {
        const char* what;
        int count;
        const double (*points)[2];
        double y, width;
    } cases[] = {
        {"bottom flange", 13, I, 3.0, 26.0},
        {"web", 13, I, 30.0, 6.0},
        {"top flange", 13, I, 70.0, 42.0},
        // A line through the flange-to-web corners takes the part above it, once.
        {"at the web's foot", 13, I, 6.0, 6.0},
        {"below the section", 13, I, -1.0, 0.0},
        {"both stems", 8, U, 10.0, 12.0},
        {"slab over the stems", 8, U, 25.0, 48.0},
        {"two points are no polygon", 2, U, 10.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PolygonWidthAt(c.count, c.points, c.y), c.width, 1e-12) << c.what;

    // A sweep gives every width the edges give, over heights taken in order (the slices of a
    // region, through the corners and the flanges' tapers) and then out of order; a height that
    // is no number, or infinite, has no width. T: the I with the top flange's underside sloping
    // from 66 at the web to 68 at the edge.
    const double T[][2] = {{-13, 0}, {13, 0},   {13, 6},   {3, 6},   {3, 66}, {21, 68},
                           {21, 72}, {-21, 72}, {-21, 68}, {-3, 66}, {-3, 6}, {-13, 6}};
    for (const auto& [count, points] : {std::pair{13, I}, std::pair{8, U}, std::pair{12, T}}) {
        const PolygonEdges edges(count, points);
        PolygonEdges::Sweep sweep(edges);
        for (double y = -1.0; y < 74.0; y += 0.05)
            EXPECT_NEAR(sweep.WidthAt(y), edges.WidthAt(y), 1e-12) << "y = " << y;
        for (double y : {70.0, 3.0, 67.0, 6.0, 66.0, -1.0, 72.0, 30.0})
            EXPECT_NEAR(sweep.WidthAt(y), edges.WidthAt(y), 1e-12) << "y = " << y;
        for (double y : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(sweep.WidthAt(y), 0.0) << y;
        EXPECT_NEAR(sweep.WidthAt(30.0), edges.WidthAt(30.0), 1e-12) << "after a NaN";
    }
}

// The stresses of n slices of a zone from the neutral axis to the face, at the strains
// ecu (j + 1/2) / n: the girder concrete of example 1 at release (f'ci 5 ksi, Eci 4286.83 ksi),
// 3 slices at 0.0005, 0.0015 and 0.0025. Each list is worked out once and kept, one list per
// concrete.
TEST(StrainCompatLaws, ConcreteSliceStresses) {
    const ConcreteCurve curve = ConcreteCurve::Of(5.0, 4286.83);
    ConcreteSliceStresses slices(curve);
    const std::span<const double> three = slices.Of(3);
    ASSERT_EQ(three.size(), 3u);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(three[j], curve.Stress(0.003 * ((j + 0.5) / 3))) << "slice " << j;
    EXPECT_EQ(slices.Of(3).data(), three.data()) << "kept, not worked out again";
    EXPECT_EQ(slices.Of(0).size(), 1u) << "at least one slice";

    StrainCompatibility& solver = TheStrainCompatibility();
    ConcreteSliceStresses& release = solver.SliceStressesOf(5.0, 4286.83);
    EXPECT_EQ(release.Curve().fc, 5.0);
    EXPECT_EQ(&solver.SliceStressesOf(5.0, 4286.83), &release) << "one list per concrete";
    EXPECT_EQ(solver.SliceStressesOf(6.0, 4696.0).Curve().fc, 6.0);
}

// ---- Whole designs
// -------------------------------------------------------------------------------

class StrainCompat : public EngineTest {
  protected:
    /// Example `n` analysed with strain compatibility on.
    std::unique_ptr<CKordelDoc> Analysed(int n, bool strainCompatibility = true) {
        auto doc = NewDoc();
        EXPECT_TRUE(doc->BuildExampleDesign(n));
        doc->m_bStrainCompatibility = strainCompatibility ? 1 : 0;
        doc->RunAnalysis();
        return doc;
    }
};

// Example 1 at mid-span is tension-controlled: 36 strands in a 108-in wide, 8-in deck.
// Code formulas (LRFD 6th ed. Art. 5.7.3.1.1 and 5.7.3.2.2), rectangular section:
//   Aps = 36 x 0.153 = 5.508 in2; strand centroid (12 x 2 + 12 x 4 + 8 x 6 + 4 x 8) / 36
//   = 4.222 in; dp = 80 - 4.222 = 75.778 in; deck f'c 4 ksi: alpha1 = beta1 = 0.85; k = 0.28
//   c  = 5.508 x 270 / (0.85 x 4 x 0.85 x 108 + 0.28 x 5.508 x 270 / 75.778)
//      = 1487.16 / (312.12 + 5.495) = 4.682 in  (< hf = 8: rectangular)
//   fps = 270 (1 - 0.28 x 4.682 / 75.778) = 265.33 ksi; a = 0.85 x 4.682 = 3.980 in
//   Mn = 5.508 x 265.33 x (75.778 - 3.980 / 2) / 12 = 8986 k-ft; phi = 1.0
// Strain compatibility lands within 3 %: with c/dp = 0.06 the strands run far past yield, where
// the power formula and the code's fps = fpu (1 - k c/dp) differ by 1 to 2 %, and the curved
// concrete block moves the lever arm by a fraction of c, well under 1 % of dp.
// The girder alone holding the whole compression zone (a handling row) takes its slices'
// stresses from the list kept for its concrete: the force and its centroid are those of the
// stresses worked out slice by slice, to rounding, with the top face and with the bottom face
// in compression (example 1 at mid-span, 72 in deep, f'ci 5 ksi).
TEST_F(StrainCompat, KeptSliceStressesGiveTheConcreteForceOfTheSlices) {
    auto doc = Analysed(1);
    StrainSection girder;
    girder.doc = doc.get();
    girder.station = kStationMidspan;
    girder.D = doc->m_dSectionHeight;
    girder.girder = ConcreteCurve::Of(5.0, 4286.83);
    ConcreteSliceStresses kept(girder.girder);
    for (const auto& [top, y0] : {std::pair{true, 40.0}, std::pair{false, 9.0}}) {
        girder.top = top;
        double force = 0, yc = 0, keptForce = 0, keptYc = 0;
        girder.girderSlices = nullptr;
        ASSERT_EQ(SectionConcreteForce(girder, y0, 0.1, force, yc), 1);
        girder.girderSlices = &kept;
        ASSERT_EQ(SectionConcreteForce(girder, y0, 0.1, keptForce, keptYc), 1);
        EXPECT_GT(force, 100.0) << top;
        EXPECT_NEAR(keptForce, force, 1e-12 * force) << top;
        EXPECT_NEAR(keptYc, yc, 1e-12 * yc) << top;
    }
}

TEST_F(StrainCompat, AgreesWithTheCodeFormulasOnATensionControlledSection) {
    auto doc = Analysed(1);
    const StrainCompatResult& r = doc->m_aStrainCompat[kStationMidspan];
    ASSERT_EQ(r.m_anConverged[kFlexurePositive], 1);
    const double phiMn = doc->m_aFlexureMn[kStationMidspan][kFlexurePositive];
    EXPECT_NEAR(phiMn, 8986.0, 0.03 * 8986.0);
    EXPECT_EQ(doc->m_aFlexurePhi[kStationMidspan][kFlexurePositive], 1.0);
    EXPECT_NEAR(doc->m_aFlexureMr[kStationMidspan][kFlexurePositive], phiMn, 1e-9);
    EXPECT_NEAR(doc->m_aFlexureC[kStationMidspan][kFlexurePositive], 4.682, 0.05 * 4.682);
    // The tension resultant is the strand centroid; the forces balance and, with no steel in
    // compression, Mn is the steel force on the lever arm (within the balance tolerance).
    EXPECT_NEAR(r.m_adTensionDepth[kFlexurePositive], 75.778, 1e-3);
    EXPECT_NEAR(r.m_adConcreteForce[kFlexurePositive], r.m_adSteelForce[kFlexurePositive],
                1e-3 * r.m_adConcreteForce[kFlexurePositive]);
    EXPECT_NEAR(phiMn, r.m_adSteelForce[kFlexurePositive] * r.m_adLeverArm[kFlexurePositive] / 12.0,
                2e-3 * phiMn);
    EXPECT_EQ(r.m_adCompressionArea[kFlexurePositive], 0.0);
    EXPECT_NEAR(r.m_adTensionArea[kFlexurePositive], 5.508, 1e-9);
    // The strands are past the power formula's reach: fps = fpu at nominal strength.
    EXPECT_NEAR(doc->m_aFlexureFps[kStationMidspan][kFlexurePositive], 270.0, 1e-9);
}

// Example 3, span 3 (left end over pier C), the -M row at its left bearing, 1 ft from the pier
// (station 0), where the deck row of 20 #7 bars (12 in2) starts at the girder end and runs on
// over the pier into span 2. Code formulas (LRFD 6th ed. Art. 5.7.3.1.1 and 5.7.3.2.2), the
// bottom flange in compression, f'c 6 ksi, beta1 0.75, b = 26 in, ds = 80 - (8 - 4) = 76 in:
//   c = 12 x 60 / (0.85 x 6 x 0.75 x 26) = 7.240 in < hf 10.5 in; a = 5.430 in
//   Mn = 12 x 60 x (76 - 5.430 / 2) / 12 = 4397.1 k-ft; reinforced concrete, et = 0.0285:
//   phi 0.9, Mr = 3957.4 k-ft; Mu = -4348.1 k-ft; Mr/Mu = 0.910
// Strain compatibility takes the same 12 in2 (yielded, 720 kip at 76 in) and the few draped
// strands high at the end, partly transferred (five of them beyond the neutral axis): Mn at
// least 720 x (76 - dc) / 12 with dc the depth of the concrete force (about 3 in: 4378 k-ft),
// and within 3 % of the code form. The section stays reinforced concrete, phi 0.9, strands
// beyond its neutral axis or not: with the prestressed factor (1.0) it printed Mr 4444 k-ft,
// Mr/Mu 1.02. Taken as undeveloped at the girder end, the bars gave Mr 958 k-ft, Mr/Mu 0.22.
// The same in metric units.
TEST_F(StrainCompat, DeckBarsOverAPierAgreeWithTheCodeFormulas) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        const int N = kFlexureNegative;
        const int i = 0;
        auto code = test::Example(3, units, [](CKordelDoc& d) { d.m_nCurrentSpan = 3; });
        auto strain = test::Example(3, units, [](CKordelDoc& d) {
            d.m_nCurrentSpan = 3;
            d.m_bStrainCompatibility = 1;
        });
        ASSERT_NEAR(code->m_aFactoredMomentEnvelope[i][kStrengthINegative], -4348.1, 1.0);
        EXPECT_NEAR(code->m_aFlexureC[i][N], 7.240, 0.001);
        EXPECT_NEAR(code->m_aFlexurePhi[i][N], 0.9, 1e-12);
        EXPECT_NEAR(code->m_aFlexureMr[i][N], 3957.4, 0.1);
        EXPECT_NEAR(code->m_aFlexureMrMuRatio[i][N], 0.910, 0.001);

        const StrainCompatResult& r = strain->m_aStrainCompat[i];
        ASSERT_EQ(r.m_anConverged[N], 1);
        EXPECT_GE(r.m_adTensionArea[N], 12.0);  // the deck bars in full, and strands
        const double dc = r.m_adConcreteDepth[N];
        EXPECT_GT(dc, 0.0);
        EXPECT_LT(dc, 7.24);
        double prestressing = 0.0;  // in2 of strand beyond the neutral axis
        for (int k = 0; k < strain->m_nSteelLayers; ++k) {
            const SteelLayer& l = strain->m_aSteelLayer[k];
            if (l.m_nKind != kLayerBar && l.m_adElevation[i] > strain->m_aFlexureC[i][N])
                prestressing += l.m_adTensionArea[i];
        }
        EXPECT_GT(prestressing, 0.0) << "strands beyond the neutral axis";
        EXPECT_EQ(strain->m_aFlexurePhi[i][N], 0.9);
        const double Mr = strain->m_aFlexureMr[i][N];
        EXPECT_GE(Mr, 0.9 * 720.0 * (76.0 - dc) / 12.0);
        EXPECT_NEAR(Mr, 3957.4, 0.03 * 3957.4) << "the two forms of one section agree";
        EXPECT_NEAR(strain->m_aFlexureMrMuRatio[i][N], 0.910, 0.03);
    }
}

bool Finite(double v) {
    return std::isfinite(v);
}

// Every station of every example balances: the simple spans in positive moment, the continuous
// example 3 in both; all results are numbers, c lies within the section, and the smallest Mr/Mu
// is the smallest over stations 0 to 100 with a positive Mu.
TEST_F(StrainCompat, EveryStationOfTheExamplesBalances) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto doc = Analysed(n);
        EXPECT_EQ(doc->m_nStrainCompatFailures, 0);
        const double D = doc->m_dSectionHeight + doc->m_dHaunchThickness +
                         (doc->m_bCompositeDeck ? doc->m_dDeckThickness : 0.0) -
                         doc->m_dWearingSurfaceThickness;
        const int signs = doc->m_bContinuous == 1 ? 2 : 1;
        for (int i = 0; i < kStationCount; ++i) {
            SCOPED_TRACE(i);
            const StrainCompatResult& r = doc->m_aStrainCompat[i];
            for (int s = 0; s < signs; ++s) {
                EXPECT_EQ(r.m_anConverged[s], 1) << "sign " << s;
                EXPECT_EQ(r.m_anConcreteDone[s], 1) << "sign " << s;
                const double c = doc->m_aFlexureC[i][s];
                EXPECT_GT(c, 0.0);
                EXPECT_LT(c, D);
                EXPECT_GT(doc->m_aFlexureMr[i][s], 0.0);
                EXPECT_GE(doc->m_aFlexurePhi[i][s], 0.75);
                EXPECT_LE(doc->m_aFlexurePhi[i][s], 1.0);
            }
            for (int s = 0; s < kFlexureSignCount; ++s) {
                for (double v :
                     {doc->m_aFlexureC[i][s], doc->m_aFlexurePhi[i][s], doc->m_aFlexureMn[i][s],
                      doc->m_aFlexureMr[i][s], doc->m_aFlexureDepthRatio[i][s],
                      doc->m_aFlexureMrMuRatio[i][s], doc->m_aFlexureMrMcrRatio[i][s],
                      doc->m_aFlexureFps[i][s], r.m_adConcreteForce[s], r.m_adConcreteDepth[s],
                      r.m_adCompressionDepth[s], r.m_adLeverArm[s], r.m_adTensionDepth[s],
                      r.m_adPrestressStress[s]}) {
                    EXPECT_TRUE(Finite(v)) << "sign " << s;
                }
            }
        }
        const int at = MinFlexureRatioStation(doc->m_adMinFlexureRatio);
        ASSERT_GE(at, 0);
        ASSERT_LE(at, kStationRightBearing);
        const double smallest = doc->m_adMinFlexureRatio[kMinRatioValue];
        EXPECT_EQ(smallest, doc->m_aFlexureMrMuRatio[at][kFlexurePositive]);
        for (int i = 0; i <= kStationRightBearing; ++i) {
            if (IsFlexureDemand(doc->m_aMuFlexure[i][kStrengthIPositive], kFlexurePositive)) {
                EXPECT_GE(doc->m_aFlexureMrMuRatio[i][kFlexurePositive], smallest) << i;
            }
        }
    }
}

// On a simple span the negative-moment entries hold no strength; a zero factored moment is no
// demand, and its Mr/Mu reads 0 as the code formulas' does (station 0 of example 1 sits on the
// bearing).
TEST_F(StrainCompat, SimpleSpanNegativeEntriesAndZeroMoment) {
    auto doc = Analysed(1);
    for (int i = 0; i < kStationCount; ++i) {
        EXPECT_EQ(doc->m_aFlexureMr[i][kFlexureNegative], 0.0) << i;
        EXPECT_EQ(doc->m_aFlexureMn[i][kFlexureNegative], 0.0) << i;
        EXPECT_EQ(doc->m_aFlexureMrMuRatio[i][kFlexureNegative], 0.0) << i;
        EXPECT_EQ(doc->m_aFlexurePhi[i][kFlexureNegative], doc->m_dPhiFlexure) << i;
        EXPECT_EQ(doc->m_aStrainCompat[i].m_anConverged[kFlexureNegative], 0) << i;
    }
    ASSERT_EQ(doc->m_aMuFlexure[kStationLeftBearing][kStrengthIPositive], 0.0);
    EXPECT_EQ(doc->m_aFlexureMrMuRatio[kStationLeftBearing][kFlexurePositive], 0.0);
}

// Under the Standard Specifications phi stays the design's phi for flexure (0.95 here, which
// no strain rule gives a tension-controlled section), with no cap on Mr.
TEST_F(StrainCompat, StandardSpecificationsKeepTheDesignPhi) {
    auto lrfd = Analysed(1);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->BuildExampleDesign(1));
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSpecEdition = 0;
    doc->SetDefaultFactors();
    doc->m_bAutoFactors = 0;  // a phi entered
    doc->m_dPhiFlexure = 0.95;
    doc->m_bStrainCompatibility = 1;
    doc->RunAnalysis();
    ASSERT_EQ(doc->m_nStrainCompatFailures, 0);
    for (int i = 0; i <= kStationRightBearing; ++i) {
        EXPECT_EQ(doc->m_aFlexurePhi[i][kFlexurePositive], 0.95) << i;
        // Well within c/d 0.42, no maximum-reinforcement cap: Mr is phi Mn itself.
        EXPECT_EQ(doc->m_aFlexureMr[i][kFlexurePositive], doc->m_aFlexureMn[i][kFlexurePositive]);
    }
    // The same section and steel: Mr is 0.95 of the LRFD value (phi 1.0 there), to the few
    // tenths of a percent by which the losses of the two specifications move fpe.
    EXPECT_NEAR(doc->m_aFlexureMr[kStationMidspan][kFlexurePositive],
                0.95 * lrfd->m_aFlexureMr[kStationMidspan][kFlexurePositive],
                0.005 * lrfd->m_aFlexureMr[kStationMidspan][kFlexurePositive]);
}

// A prestressed section beyond its reinforcement index (c/d above 0.42) has no more strength than
// the maximum-reinforcement moment of the code formulas, whatever strain compatibility gives
// (Standard Specifications 9.18.1). Example 1 without its composite deck, the girder's 42 x 2.5
// in top flange and 6 in web in compression, 36 strands (5.508 in2) at dp 67.78 in:
//   f'c 6 ksi: c/dt = 27.60 / 67.78 = 0.407, within: Mr = phi Mn = 6691 k-ft;
//   f'c 5 ksi (beta1 0.80): c/dt = 31.38 / 67.78 = 0.463, beyond: Mr = Mr,cmp (Eq. 9-22) =
//   [(0.36 x 0.80 - 0.08 x 0.64) 5 x 6 x 67.78^2 + 0.85 x 5 (42 - 6) 2.5 (67.78 - 1.25)] / 12
//   = (32637 + 25448) / 12 = 4840 k-ft, where phi Mn is 6310.
TEST_F(StrainCompat, AnOverReinforcedPrestressedSectionTakesTheMaximumReinforcementMoment) {
    const struct {
        double fc;  // ksi
        bool beyond;
        double Mr;  // k-ft
    } cases[] = {{6.0, false, 6691.0}, {5.0, true, 4840.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fc);
        auto doc = test::Example(1, kUnitsUS, [&c](CKordelDoc& d) {
            test::UseStandardSpecifications(d);
            d.m_bStrainCompatibility = 1;
            d.m_bCompositeDeck = 0;
            d.m_dBeamFc = d.m_dBeamFci = c.fc;
        });
        const int i = kStationMidspan, P = kFlexurePositive;
        ASSERT_EQ(doc->m_aStrainCompat[i].m_anConverged[P], 1);
        EXPECT_EQ(doc->m_aFlexureDepthRatio[i][P] > 0.42, c.beyond)
            << doc->m_aFlexureDepthRatio[i][P];
        EXPECT_EQ(FlexureSteelBeyondLimit(*doc, i, P), c.beyond);
        EXPECT_NEAR(doc->m_aFlexureMr[i][P], c.Mr, 1.0);
        if (c.beyond) {
            EXPECT_GT(doc->m_aFlexureMn[i][P], c.Mr + 1000.0) << "phi Mn of the strains";
            EXPECT_EQ(doc->m_aFlexureMr[i][P], doc->m_aFlexureMrCmp[i][P]);
        } else {
            EXPECT_EQ(doc->m_aFlexureMr[i][P], doc->m_aFlexureMn[i][P]);
        }
        EXPECT_NEAR(doc->m_aFlexureMrMuRatio[i][P], c.Mr / doc->m_aMuFlexure[i][kStrengthIPositive],
                    1e-3);
    }
}

// The positive-moment phi by the steel below the neutral axis, as the code formulas take it.
// Layers: a strand group of 1.0 in2 at 60 in, bars of 0.62 in2 at 3 in and 0.31 in2 at 10 in;
// LRFD 6th ed. (ecl 0.002, etl 0.005).
//   Top face of a 72 in section, c = 30 in: the strands (12 in deep) lie in the compression zone;
//   the bars alone pull, at depths 69 and 62 in: As 0.93 in2, ds = (42.78 + 19.22) / 0.93
//   = 66.6667 in; et = 0.003 (66.6667 / 30 - 1) = 0.0036667: reinforced 0.75 + 0.15 x 0.55556
//   = 0.833333 (prestressed 0.888889).
//   The same at c = 10 in: the strands (12 in) pull too: prestressed, dt = ds = 66.6667 (deeper
//   than dp = 12), et = 0.017: 1.0.
//   Bottom face, c = 5 in: the strands at 60 in and the upper bars at 10 in pull, the bars at
//   3 in are in compression: Aps 1.0 at 60, As 0.31 at 10; dt = 60, et = 0.033: 1.0.
TEST(StrainCompatLaws, PhiFollowsTheSteelBelowTheNeutralAxis) {
    const StrainLayer layers[] = {{kLayerStrand, 60, 1.0, 1.0, 150},
                                  {kLayerBar, 3, 0.62, 0.62, 0},
                                  {kLayerBar, 10, 0.31, 0.31, 0}};
    StrainSection s;
    s.D = 72;
    s.layers = layers;
    FlexurePhiRule rule;
    rule.designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    const struct {
        bool top;
        double c, Aps, dp, As, ds, phi;
    } cases[] = {
        {true, 30, 0, 0, 0.93, 62 / 0.93, 0.833333},
        {true, 10, 1.0, 12, 0.93, 62 / 0.93, 1.0},
        {false, 5, 1.0, 60, 0.31, 10, 1.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c);
        s.top = k.top;
        const FlexureSection t = SteelDeeperThan(s, k.c);
        EXPECT_NEAR(t.Aps, k.Aps, 1e-12);
        EXPECT_NEAR(t.dp, k.dp, 1e-12);
        EXPECT_NEAR(t.As, k.As, 1e-12);
        EXPECT_NEAR(t.ds, k.ds, 1e-12);
        EXPECT_NEAR(TensionSteelResistanceFactor(rule, t, k.c), k.phi, 1e-6);
    }
}

// The concrete force of a composite deck stops at the compression face, below the integral
// wearing surface: with a 0.5-in wearing surface the face lies at 72 + 8 - 0.5 = 79.5 in; with
// the neutral axis at 75 in, c = 4.5 in of the 108-in deck is in compression (deck f'c 4, Ec
// 3834, ecu 0.003). Integrating the curve above over 0 to ecu (numerically, 200 000 steps):
// mean stress 3.02019 ksi, so Cc = 108 x 4.5 x 3.02019 = 1467.81 kip, its resultant 1.9277 in
// below the face, at 77.572 in.
TEST_F(StrainCompat, DeckConcreteStopsBelowTheWearingSurface) {
    auto doc = Analysed(1);
    doc->m_dDeckFc = 4.0;
    doc->m_dDeckEc = 3834.0;
    doc->m_dWearingSurfaceThickness = 0.5;
    StrainCompatibility& solver = TheStrainCompatibility();
    solver.ComputeFlexuralStrength(doc.get());  // sets the curves
    double Cc = 0.0, yc = 0.0;
    ASSERT_EQ(solver.SumConcreteForce(*doc, 75.0, true, kStationMidspan, 0.1, Cc, yc), 1);
    EXPECT_NEAR(Cc, 1467.81, 1e-3 * 1467.81);
    EXPECT_NEAR(yc, 77.572, 2e-3);
}

// Bars of a deck that does not act with the girder take no part: example 2's box beams carry no
// composite deck, and deck bars 44 in up (39-in box + 5 in) leave the strength as it was.
TEST_F(StrainCompat, BarsOfANonCompositeDeckTakeNoPart) {
    auto doc = Analysed(2);
    ASSERT_EQ(doc->m_bCompositeDeck, 0);
    const double before = doc->m_aFlexureMr[kStationMidspan][kFlexurePositive];
    double* row = doc->m_adDeckRebarRows[0];
    row[kRebarRowBars] = 10;
    row[kRebarRowBarSize] = 5;
    row[kRebarRowElevation] = 5.0;
    row[kRebarRowStart] = 0.0;
    row[kRebarRowEnd] = doc->m_dGirderLength;
    doc->m_nDeckRebarRowCount = 1;
    doc->RunAnalysis();
    ASSERT_GT(doc->m_aSteelLayer[doc->m_nSteelLayers - 1].m_adTensionArea[kStationMidspan], 0.0);
    EXPECT_EQ(doc->m_aFlexureMr[kStationMidspan][kFlexurePositive], before);
}

// A station that cannot be solved is flagged and keeps the code-formula strength, never a
// partial search's value: (a) no girder outline to integrate, (b) a concrete without a
// stress-strain curve, whose force can never balance the steel.
TEST_F(StrainCompat, AStationThatCannotBeSolvedKeepsTheCodeFormulas) {
    struct Case {
        const char* what;
        void (*breakDesign)(CKordelDoc&);
        int concreteDone;
    } cases[] = {
        {"no outline", [](CKordelDoc& d) { d.m_nOutlinePointCount = 0; }, 0},
        {"no concrete curve",
         [](CKordelDoc& d) {
             d.m_dBeamEc = 0.0;
             d.m_dDeckEc = 0.0;
         },
         1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto doc = Analysed(3, false);  // code formulas only
        auto codeMr = std::make_unique<double[]>(kStationCount * 2);
        auto codeC = std::make_unique<double[]>(kStationCount * 2);
        for (int i = 0; i < kStationCount; ++i) {
            for (int s = 0; s < 2; ++s) {
                codeMr[i * 2 + s] = doc->m_aFlexureMr[i][s];
                codeC[i * 2 + s] = doc->m_aFlexureC[i][s];
            }
        }
        doc->BuildSteelLayers();
        k.breakDesign(*doc);
        TheStrainCompatibility().ComputeFlexuralStrength(doc.get());
        // Example 3 is continuous and has steel in tension at every station for both signs.
        EXPECT_EQ(doc->m_nStrainCompatFailures, 2 * kStationCount);
        for (int i = 0; i < kStationCount; ++i) {
            for (int s = 0; s < 2; ++s) {
                const StrainCompatResult& r = doc->m_aStrainCompat[i];
                EXPECT_EQ(r.m_anConverged[s], 0);
                EXPECT_EQ(r.m_anConcreteDone[s], k.concreteDone);
                EXPECT_EQ(doc->m_aFlexureMr[i][s], codeMr[i * 2 + s]) << i << " " << s;
                EXPECT_EQ(doc->m_aFlexureC[i][s], codeC[i * 2 + s]) << i << " " << s;
                EXPECT_TRUE(Finite(r.m_adConcreteForce[s]) && Finite(r.m_adLeverArm[s]));
            }
        }
    }
}

// A station with no steel in tension is not solved: its strength is 0 and phi the design's.
TEST_F(StrainCompat, AStationWithoutSteelIsSkipped) {
    auto doc = Analysed(1);
    for (int k = 0; k < doc->m_nSteelLayers; ++k)
        doc->m_aSteelLayer[k].m_adTensionArea[kStationMidspan] = 0.0;
    TheStrainCompatibility().ComputeFlexuralStrength(doc.get());
    EXPECT_EQ(doc->m_nStrainCompatFailures, 0);
    EXPECT_EQ(doc->m_aStrainCompat[kStationMidspan].m_anConverged[kFlexurePositive], 0);
    EXPECT_EQ(doc->m_aFlexureMr[kStationMidspan][kFlexurePositive], 0.0);
    EXPECT_EQ(doc->m_aFlexureC[kStationMidspan][kFlexurePositive], 0.0);
    EXPECT_EQ(doc->m_aFlexurePhi[kStationMidspan][kFlexurePositive], doc->m_dPhiFlexure);
}

// Steel inside the compression zone stands where the concrete force counts concrete: its force
// is relieved by the concrete stress at its level, whether the steel is in compression (a bar)
// or still in tension from its prestrain (a strand). Deck concrete f'c 4, Ec 3834 (the curve
// above); neutral axis c = 10 in below the top; ecu 0.003.
//   strand 2 in deep, 1 in2, fpe 150 ksi: e = 150/28500 + (2 - 10) 0.003/10 = 0.0028632,
//     power formula 81.597 ksi; concrete at 0.003 x 8/10 = 0.0024: 3.582 ksi; force 85.180 kip
//   bar 3 in deep, 1 in2: (3 - 10) 0.003/10 x 29000 = -60.9, held at -60 ksi; concrete at
//     0.0021: 3.839 ksi; force -56.161 kip
//   sum 29.019 kip; the strand counts as tension steel, the bar as compression steel.
TEST_F(StrainCompat, SteelInTheCompressionZoneIsRelievedByTheConcrete) {
    auto doc = Analysed(1);
    doc->m_dDeckFc = 4.0;
    doc->m_dDeckEc = 3834.0;
    TheStrainCompatibility().ComputeFlexuralStrength(doc.get());  // sets the curves

    doc->m_nSteelLayers = 2;
    SteelLayer& strand = doc->m_aSteelLayer[0];
    strand = SteelLayer{};
    strand.m_nKind = kLayerStrand;
    strand.m_adElevation[kStationMidspan] = 78.0;
    strand.m_adTensionArea[kStationMidspan] = 1.0;
    strand.m_adCompressionArea[kStationMidspan] = 1.0;
    strand.m_adPrestress[kStationMidspan] = 150.0;
    strand.m_dDepth = 2.0;
    SteelLayer& bar = doc->m_aSteelLayer[1];
    bar = SteelLayer{};
    bar.m_nKind = kLayerBar;
    bar.m_adElevation[kStationMidspan] = 77.0;
    bar.m_adTensionArea[kStationMidspan] = 1.0;
    bar.m_adCompressionArea[kStationMidspan] = 1.0;
    bar.m_dDepth = 3.0;

    const StrainForceBalance b = TheStrainCompatibility().SumSteelForces(
        *doc, kFlexurePositive, 10.0, kStationMidspan, true, 80.0);
    EXPECT_NEAR(b.Fs, 29.019, 2e-3);
    const StrainCompatResult& r = doc->m_aStrainCompat[kStationMidspan];
    EXPECT_EQ(r.m_adTensionArea[kFlexurePositive], 1.0);
    EXPECT_EQ(r.m_adCompressionArea[kFlexurePositive], 1.0);
    EXPECT_EQ(r.m_adTensionDepth[kFlexurePositive], 2.0);
    EXPECT_EQ(r.m_adCompressionSteelDepth[kFlexurePositive], 3.0);
}

// ---- Kept balances --------------------------------------------------------------------------

/// Expects `kept` to be the solution `fresh` to the bit: the balance, the neutral axis, the last
/// trial's forces and the record.
void ExpectSameBalance(const SectionBalance& kept, const SectionBalance& fresh) {
    EXPECT_EQ(kept.converged, fresh.converged);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.c), std::bit_cast<std::uint64_t>(fresh.c))
        << "c " << kept.c << " against " << fresh.c;
    EXPECT_EQ(kept.b.concreteDone, fresh.b.concreteDone);
    for (const auto& [k, f] :
         {std::pair{kept.b.Fs, fresh.b.Fs}, std::pair{kept.b.Cc, fresh.b.Cc},
          std::pair{kept.b.M, fresh.b.M}, std::pair{kept.b.dt, fresh.b.dt},
          std::pair{kept.b.dc, fresh.b.dc}, std::pair{kept.b.dcomp, fresh.b.dcomp}})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(k), std::bit_cast<std::uint64_t>(f))
            << k << " " << f;
    EXPECT_EQ(std::memcmp(&kept.rec, &fresh.rec, sizeof fresh.rec), 0) << "the record";
}

/// BalanceSection of `s` from `start` on a cleared record.
SectionBalance FreshBalance(const StrainSection& s, int sign, double start = 0.0) {
    SectionBalance fresh;
    fresh.converged = BalanceSection(s, fresh.rec, sign, fresh.c, fresh.b, start);
    return fresh;
}

/// Example 1 analysed with strain compatibility, and a handling row's section of it: the
/// girder alone at mid-span, the top face in compression, in the release concrete (its slice
/// stresses kept), with the design's strand layers at the station.
class KeptBalancesTest : public StrainCompat {
  public:  // the cases' changes reach the section through the fixture
    void SetUp() override {
        doc = Analysed(1);
        layers.clear();
        for (int k = 0; k < doc->m_nSteelLayers; ++k) {
            const SteelLayer& l = doc->m_aSteelLayer[k];
            const int i = kStationMidspan;
            layers.push_back({l.m_nKind, l.m_adElevation[i], l.m_adTensionArea[i],
                              l.m_adCompressionArea[i], l.m_adPrestress[i]});
        }
        section = StrainSection{};
        section.doc = doc.get();
        section.station = kStationMidspan;
        section.D = doc->m_dSectionHeight;
        section.girder = release.Curve();
        section.girderSlices = &release;
        section.layers = layers;
    }

    std::unique_ptr<CKordelDoc> doc;
    ConcreteSliceStresses release{ConcreteCurve::Of(5.0, 4286.83)};
    std::vector<StrainLayer> layers;
    StrainSection section;
};

// A section asked again has the solution it had, and so has one that starts at that solution's
// neutral axis, where its search ends at once; a search started elsewhere is a search of its own,
// which lands within the tolerance but not on the same bits.
TEST_F(KeptBalancesTest, TheSameSectionHasTheSolutionItHad) {
    const SectionBalance fresh = FreshBalance(section, kFlexurePositive);
    ASSERT_TRUE(fresh.converged);
    KeptBalances kept;
    ExpectSameBalance(kept.Balance(section, kFlexurePositive), fresh);
    ExpectSameBalance(kept.Balance(section, kFlexurePositive), fresh);
    ExpectSameBalance(kept.Balance(section, kFlexurePositive, fresh.c), fresh);

    const SectionBalance deeper = FreshBalance(section, kFlexurePositive, 1.3 * fresh.c);
    ASSERT_NE(deeper.c, fresh.c);
    ExpectSameBalance(kept.Balance(section, kFlexurePositive, 1.3 * fresh.c), deeper);
    kept.Clear();
    ExpectSameBalance(kept.Balance(section, kFlexurePositive, 1.3 * fresh.c), deeper);
}

// The concrete forces kept for a concrete are those SectionConcreteForce integrates, at each
// neutral axis asked, the first time and again.
TEST_F(KeptBalancesTest, KeptConcreteForcesAreThoseIntegrated) {
    KeptConcreteForces kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (const double y0 : {64.8, 57.6, 43.2, 40.0}) {
            double force = 0, yc = 0, keptForce = 0, keptYc = 0;
            const int done = SectionConcreteForce(section, y0, 0.1, force, yc);
            EXPECT_EQ(kept.ForceAt(section, y0, keptForce, keptYc), done);
            EXPECT_EQ(keptForce, force) << "y0 " << y0 << ", pass " << pass;
            EXPECT_EQ(keptYc, yc) << "y0 " << y0 << ", pass " << pass;
        }
    }
}

// Every input the force balance reads, changed after the section was solved, has the changed
// section solved afresh: its steel, its face, depth and record entries, its concrete (with kept
// slice stresses, or worked out slice by slice), the strands' law in the document, and the
// outline at its station (an end block at a station whose steel is that of mid-span). Each
// change moves the solution, so a kept one given in its place would show.
TEST_F(KeptBalancesTest, ASectionThatReadsAnyInputDifferentlyIsSolvedAfresh) {
    ConcreteSliceStresses stronger(ConcreteCurve::Of(6.5, 4888.0));
    struct Case {
        const char* what;
        std::function<void(KeptBalancesTest&)> change;
        int sign = kFlexurePositive;
        std::function<void(KeptBalancesTest&)> first = [](KeptBalancesTest&) {};
    } cases[] = {
        {"a layer's prestress", [](KeptBalancesTest& t) { t.layers[0].fpe *= 0.9; }},
        {"a layer's height", [](KeptBalancesTest& t) { t.layers[0].y += 1.0; }},
        {"the depth", [](KeptBalancesTest& t) { t.section.D -= 2.0; }},
        {"the face", [](KeptBalancesTest& t) { t.section.top = false; }},
        {"the record entries", [](KeptBalancesTest&) {}, kFlexureNegative},
        {"the concrete",
         [&stronger](KeptBalancesTest& t) {
             t.section.girder = stronger.Curve();
             t.section.girderSlices = &stronger;
         }},
        {"the concrete, its stresses worked out slice by slice",
         [](KeptBalancesTest& t) { t.section.girder = ConcreteCurve::Of(6.5, 4888.0); },
         kFlexurePositive, [](KeptBalancesTest& t) { t.section.girderSlices = nullptr; }},
        {"the strands' modulus", [](KeptBalancesTest& t) { t.doc->m_dStrandEp = 27000.0; }},
        {"the strands' strength", [](KeptBalancesTest& t) { t.doc->m_dStrandFpu = 180.0; }},
        {"the outline at an end block",
         [](KeptBalancesTest& t) {
             CKordelDoc& d = *t.doc;
             d.m_bIncludeEndBlocks = 1;
             d.m_dEndBlockLength = 4.0;
             d.m_dEndBlockTransition = 2.0;
             d.m_dEndBlockWidth = 24.0;
             t.section.station = kStationLeftBearing;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        k.first(*this);
        const SectionBalance before = FreshBalance(section, kFlexurePositive);
        KeptBalances kept;
        kept.Balance(section, kFlexurePositive);
        k.change(*this);
        const SectionBalance fresh = FreshBalance(section, k.sign);
        ASSERT_TRUE(fresh.converged != before.converged || fresh.c != before.c ||
                    std::memcmp(&fresh.rec, &before.rec, sizeof before.rec) != 0);
        ExpectSameBalance(kept.Balance(section, k.sign), fresh);
    }
}

}  // namespace
}  // namespace kordel
