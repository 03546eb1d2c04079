// Moment-area integration against closed forms, and the camber stage on the example designs.
#include "engine/checks/camber.h"

#include <cmath>
#include <string>

#include "test_support.h"

namespace kordel::test {
namespace {

constexpr int N = kHundredthStations;

/// A prismatic span: E = 4000 ksi, I = 200000 in4, L = 100 ft.
struct Prismatic {
    double E = 4000;   // ksi
    double L = 100;    // ft
    double I[N];       // in4
    double M[N] = {};  // kip-ft
    double defl[N];    // in
    double rot[2];     // radian
    Prismatic() {
        for (double& v : I) v = 200000;
    }
    double x(int i) const { return L * i / (N - 1); }
    bool Run() { return IntegrateMomentArea(E, I, M, L, defl, rot); }
};

TEST(IntegrateMomentAreaTest, UniformLoadGives5wL4Over384EI) {
    Prismatic p;
    const double w = 2.0;  // klf
    for (int i = 0; i < N; ++i) p.M[i] = w * p.x(i) * (p.L - p.x(i)) / 2;
    ASSERT_TRUE(p.Run());
    // EI = 4000 ksi x 200000 in4 = 8.0e8 kip-in2 = 5.5556e6 kip-ft2.
    const double EI = 4000.0 * 200000.0 / 144.0;  // kip-ft2
    // 5 w L^4 / 384 EI = 5 x 2 x 1e8 / (384 x 5.5556e6) = 0.46875 ft = 5.625 in, downward.
    const double midspan = -5.0 * w * std::pow(p.L, 4) / (384 * EI) * 12;  // in
    EXPECT_NEAR(midspan, -5.625, 1e-9);
    // The first segment (M[0] = 0) is left out of the deflection sum: its area,
    // phi_1 = (0 + 98.99)/2 x 1 ft / EI, at an arm of 49.5 ft adds about 0.0052 in upward
    // (0.1 %); the midpoint rule adds another few thousandths.
    EXPECT_NEAR(p.defl[50], midspan, 0.01 * std::abs(midspan)) << p.defl[50];
    // Quarter point: 57 w L^4 / (6144 EI) (Roark, simple beam, uniform load) = 4.0078 in.
    EXPECT_NEAR(p.defl[25], -57.0 * w * std::pow(p.L, 4) / (6144 * EI) * 12, 0.01 * 4.0078);
    // End rotations w L^3 / 24 EI = 2 x 1e6 / (24 x 5.5556e6) = 0.015 rad, equal at both ends.
    EXPECT_NEAR(p.rot[0], 0.015, 0.015 * 1e-3);
    EXPECT_NEAR(p.rot[1], 0.015, 0.015 * 1e-3);
    EXPECT_EQ(p.defl[0], 0.0);
    // At the right bearing the left-out end segments remain: M1 = 99 k-ft, phi_1 = 49.5 x 1 /
    // 8e8 = 6.1875e-8 ft2/in2 at 99.5 ft, phi_100 the same at 0.5 ft:
    // -(6.1875e-8 x 100) x 1728 = -0.010692 in.
    EXPECT_NEAR(p.defl[100], -0.010692, 1e-6);
}

TEST(IntegrateMomentAreaTest, PrestressPatternsMatchClosedForms) {
    // Force P = 1000 kip; eccentricity e_e at the ends and e_c between the drape points at
    // a = 0.4 L from each end (linear between): camber = P e_e L^2 / 8EI
    // + P (e_c - e_e) (L^2/8 - a^2/6) / EI (moment-area, two-point drape).
    struct Case {
        const char* name;
        double ee, ec;  // in
    };
    const Case cases[] = {{"straight, e = 20 in", 20, 20},
                          {"two-point drape, 10 in at the ends, 22 in between", 10, 22}};
    const double P = 1000;                        // kip
    const double EI = 4000.0 * 200000.0 / 144.0;  // kip-ft2
    for (const Case& c : cases) {
        Prismatic p;
        const double a = 0.4 * p.L;  // ft
        for (int i = 0; i < N; ++i) {
            const double x = std::min(p.x(i), p.L - p.x(i));
            const double e = x >= a ? c.ec : c.ee + (c.ec - c.ee) * x / a;  // in
            p.M[i] = -P * e / 12;
        }
        ASSERT_TRUE(p.Run()) << c.name;
        // Straight: 1000 x 20/12 x 1e4 / (8 x 5.5556e6) = 0.375 ft = 4.5 in.
        const double L = p.L;
        const double camber =
            (P * c.ee / 12 * L * L / 8 + P * (c.ec - c.ee) / 12 * (L * L / 8 - a * a / 6)) / EI *
            12;  // in
        EXPECT_NEAR(p.defl[50], camber, 1e-3 * camber) << c.name;
        // No zero moment anywhere: nothing is left out, the rotations are equal and opposite
        // to a sagging load (negative).
        EXPECT_NEAR(p.rot[0], p.rot[1], 1e-12) << c.name;
        EXPECT_LT(p.rot[0], 0.0) << c.name;
    }
}

TEST(IntegrateMomentAreaTest, UnusableInputsGiveZeroNotNaN) {
    struct Case {
        const char* name;
        double E, L, I50;
    };
    const Case cases[] = {{"E = 0", 0, 100, 200000},
                          {"L = 0", 4000, 0, 200000},
                          {"I = 0 at one station", 4000, 100, 0}};
    for (const Case& c : cases) {
        Prismatic p;
        p.E = c.E;
        p.L = c.L;
        p.I[50] = c.I50;
        for (int i = 0; i < N; ++i) p.M[i] = 100;
        EXPECT_FALSE(p.Run()) << c.name;
        for (double v : p.defl) EXPECT_EQ(v, 0.0) << c.name;
        EXPECT_EQ(p.rot[0], 0.0) << c.name;
    }
}

class CamberTest : public EngineTest {};

TEST_F(CamberTest, Example1ReleaseCamberMatchesHandCalculation) {
    auto d = Example(SeedSimpleSpan);
    const CKordelDoc& D = *d;
    const int m = kStationMidspan;
    const double I = D.m_adInertiaAtStation[m][kSectionCaseGirder];  // in4
    // Girder weight on the release span: 5 w L^4 / 384 EI with w = 8 M_mid / Lr^2.
    const double Lr = D.m_dReleaseSpan;                                                    // ft
    const double w = 8 * D.m_aMoment[m][kCaseGirderRelease] / (Lr * Lr);                   // klf
    const double girder = -5 * w * std::pow(Lr, 4) / (384 * D.m_dBeamEci * I / 144) * 12;  // in
    EXPECT_NEAR(D.m_adCamberSummary[kCamberGirder], girder, 0.01 * std::abs(girder))
        << "girder weight: " << D.m_adCamberSummary[kCamberGirder] << " against " << girder;
    // Prestress: P e G^2 / 8 Eci I at mid-span, P = (1 - loss/fpj) x developed force; the
    // strand pattern's drape and the transfer length at the ends make the integral smaller
    // than this bound, by the drape term for a harped pattern.
    const double G = D.m_dGirderLength;  // ft
    const double P = (1 - D.m_adTotalLoss[kTotalLossRelease] / D.m_dStrandStressJacking) *
                     D.m_adJackingForceAtStation[m];                                  // kip
    const double ec = D.m_adStrandEccentricity[m][kEccentricityRelease];              // in
    const double ee = D.m_adStrandEccentricity[0][kEccentricityRelease];              // in
    const double straight = P * ec / 12 * G * G / 8 / (D.m_dBeamEci * I / 144) * 12;  // in
    // Two-point drape, the drape point a = X104 + e = 47.25 + 0.5 = 47.75 ft from the girder's
    // end. With P = 1014.9 kip, e_e = 24.90 in, e_c = 32.38 in, Eci I = 4287 x 545894 / 144 =
    // 1.6252e7 kip-ft2: P [e_e G^2/8 + (e_c - e_e)(G^2/8 - a^2/6)] / 12 / EI = 0.2219 ft =
    // 2.663 in; the transfer length at the ends takes off a little.
    const double a = D.m_adStationX[kStationLeftDrape] + D.m_dEndDistance;  // ft
    const double harped = P * (ee * G * G / 8 + (ec - ee) * (G * G / 8 - a * a / 6)) / 12 /
                          (D.m_dBeamEci * I / 144) * 12;  // in
    EXPECT_NEAR(D.m_adCamberSummary[kCamberPretension], harped, 0.01 * harped)
        << "release camber " << D.m_adCamberSummary[kCamberPretension] << " against " << harped;
    EXPECT_LT(D.m_adCamberSummary[kCamberPretension], straight) << "the drape lowers the camber";
    // Erection and final: x 1.80 and x 2.20 (composite column), girder x 1.85 and x 2.40.
    EXPECT_NEAR(D.m_adCamberSummary[kCamberPretensionErection],
                1.80 * D.m_adCamberSummary[kCamberPretension], 1e-12);
    EXPECT_NEAR(D.m_adCamberSummary[kCamberPretensionFinal],
                2.20 * D.m_adCamberSummary[kCamberPretension], 1e-12);
    EXPECT_NEAR(D.m_adCamberSummary[kCamberGirderFinal], 2.40 * D.m_adCamberSummary[kCamberGirder],
                1e-12);
    EXPECT_GT(D.m_adCamberSummary[kCamberPretension], 0.0);
}

// Example 1 on girders of 105 ft + 2 e, e = 0.5 to 10 ft past each bearing, prestressed by one
// straight force (1100 kip at 9 in above the bottom, which takes the transfer length lt from each
// end), resting at release on supports ar = (G - Lr) / 2 from its ends: the release span equal to
// the girder, shorter than it, and shorter than the design span. By hand, for the curvature
// k = P e / Eci I of the released force, rising linearly over lt from each end, and mid-span
// (station 50, at G / 2) measured from the supports:
//   camber   = k [integral from ar to G/2 of f(u) (u - ar) du], f = min(u / lt, 1):
//              k Lr^2 / 8 where ar >= lt, else
//              k [(lt^3 - ar^3) / (3 lt) - ar (lt^2 - ar^2) / (2 lt) + ((G/2 - ar)^2 - (lt - ar)^2)
//              / 2];
//   rotation = k [integral from ar to G/2 of f(u) du] over each support;
//   girder   = -(5 w Lr^4 / 384 - w ar^2 Lr^2 / 16) / Eci I, the overhangs' moments -w ar^2 / 2
//              lifting the span.
// Example 1's own girder (e = 0.5, Lr = G = 106 ft) is the first row.
TEST_F(CamberTest, ReleaseCamberOnTheSupportsTheGirderRestsOn) {
    struct Case {
        double e;   // ft, girder end to bearing
        double ar;  // ft, girder end to release support
    };
    const Case cases[] = {{0.5, 0.0}, {2.0, 0.0},  {2.0, 1.0},  {2.0, 4.5},  {5.0, 0.0},
                          {5.0, 2.5}, {10.0, 0.0}, {10.0, 5.0}, {10.0, 12.0}};
    for (const Case& c : cases) {
        const double G = 105.0 + 2.0 * c.e;  // ft
        const double Lr = G - 2.0 * c.ar;    // ft
        SCOPED_TRACE("e = " + std::to_string(c.e) + " ft, release span " + std::to_string(Lr));
        const auto d = Example(1, kUnitsUS, [&](CKordelDoc& doc) {
            doc.m_dGirderLength = G;
            doc.m_dReleaseSpan = Lr;
            doc.m_nPretensionEntryMode = kEntryPrestressForce;
            doc.m_dPForceJacking = 1100.0;
            doc.m_dPForceCgEnd = doc.m_dPForceCgMid = 9.0;
            doc.m_nTransformStrandsMode = kTransformNone;
        });
        const CKordelDoc& D = *d;
        ASSERT_NEAR(D.m_adStationX[kStationMidspan] + D.m_dEndDistance, G / 2.0, 1e-12);
        const double EI = D.m_dBeamEci * D.m_adInertiaAtStation[50][kSectionCaseGirder];  // k-in2
        const double lt = D.m_dTransferLength;                                            // ft
        const double P = (1.0 - D.m_adTotalLoss[kTotalLossRelease] / D.m_dStrandStressJacking) *
                         D.m_adJackingForceAtStation[50];  // kip
        const double k = P * D.m_adStrandEccentricity[50][kEccentricityRelease] / 12.0 / EI;
        const double ar = c.ar, m = G / 2.0;                                                  // ft
        const double area = ar >= lt ? m - ar : (lt * lt - ar * ar) / (2.0 * lt) + (m - lt);  // ft
        const double moment = ar >= lt
                                  ? (m - ar) * (m - ar) / 2.0
                                  : (lt * lt * lt - ar * ar * ar) / (3.0 * lt) -
                                        ar * (lt * lt - ar * ar) / (2.0 * lt) +
                                        ((m - ar) * (m - ar) - (lt - ar) * (lt - ar)) / 2.0;  // ft2
        const double camber = k * moment * 1728.0;                                            // in
        EXPECT_NEAR(D.m_adCamberSummary[kCamberPretension], camber, 0.0005) << "camber";
        EXPECT_NEAR(D.m_adSupportPrestress[kSupportPretensionLeft], k * area * 144.0,
                    1e-4 * k * area * 144.0);
        EXPECT_NEAR(D.m_adSupportPrestress[kSupportPretensionRight], -k * area * 144.0,
                    1e-4 * k * area * 144.0);
        const double w = D.m_dBeamWeight;  // klf
        const double girder = -(5.0 * w * std::pow(Lr, 4) / 384.0 - w * ar * ar * Lr * Lr / 16.0) /
                              EI * 1728.0;  // in
        EXPECT_NEAR(D.m_adCamberSummary[kCamberGirder], girder, 0.0005) << "girder weight";
    }
}

TEST_F(CamberTest, AllExamplesGiveFiniteResults) {
    for (int n : {SeedSimpleSpan, SeedAdjacentBox, SeedContinuous, SeedSpliced}) {
        auto d = Example(n);
        for (const auto& table : d->m_adDeflectionResults) {
            for (double v : table) ASSERT_TRUE(std::isfinite(v)) << "example " << n;
        }
        for (double v : d->m_adCamberSummary) ASSERT_TRUE(std::isfinite(v)) << "example " << n;
        for (double v : d->m_adDeflectionSummary) ASSERT_TRUE(std::isfinite(v)) << "example " << n;
        for (double v : d->m_adSupportPrestress) ASSERT_TRUE(std::isfinite(v)) << "example " << n;
        EXPECT_NE(d->m_adCamberSummary[kCamberPretension], 0.0) << "example " << n;
        EXPECT_LT(d->m_adCamberSummary[kCamberGirder], 0.0) << "example " << n;
        for (int i = kHundredthStations; i < kStationCount; ++i) {
            EXPECT_EQ(d->m_adDeflectionResults[kDeflPretension][i], 0.0) << "example " << n;
        }
    }
}

// Which entered multiplier each working multiplier takes, with every entry told apart (entry i
// entered as 1 + i / 10): a composite girder as ever; a girder without a composite deck keeps a
// final multiplier for every load it carries, its diaphragms the non-composite dead-load entry 8
// (they stay on the girder and creep with it), and none for the deck and overlay it has not.
TEST_F(CamberTest, EveryLoadOnTheGirderTakesTheFinalMultiplierOfItsDeck) {
    const struct {
        int w;
        int nonComposite, composite;  // entry, or -1 for a multiplier of 0
    } table[] = {
        {kWPrestressErection, 2, 3},   {kWPrestressFinal, 6, 7},
        {kWGirderErection, 0, 1},      {kWGirderFinal, 4, 5},
        {kWDeckFinal, -1, 10},         {kWOverlayFinal, -1, 10},
        {kWDiaphragmsFinal, 8, 10},    {kWOtherNonCompositeFinal, 8, 9},
        {kWBarriersFinal, 8, 9},       {kWWearingSurfaceFinal, 8, 9},
        {kWOtherCompositeFinal, 8, 9},
    };
    for (int example : {SeedAdjacentBox, SeedSimpleSpan}) {
        auto d = Example(example);
        const bool composite = d->m_bCompositeDeck != 0;
        for (int i = 0; i < kCamberMultiplierCount; ++i)
            d->m_adCamberMultiplierInput[i] = 1 + i / 10.0;
        d->ComputeCamber();
        for (const auto& row : table) {
            const int entry = composite ? row.composite : row.nonComposite;
            EXPECT_EQ(d->m_adCamberMultiplier[row.w], entry < 0 ? 0.0 : 1 + entry / 10.0)
                << "working multiplier " << row.w << ", composite " << composite;
        }
    }
}

// Example 2 (adjacent boxes, no composite deck): its diaphragms, P = 0.73 kip at the quarter
// points and at mid-span of the 95 ft span, deflect the girder at mid-span by
// 11 P L^3 / 384 EI + P L^3 / 48 EI = 19 P L^3 / 384 EI (Ec, the girder's I), -0.0742 in; their
// final deflection is 3.00 times that (the non-composite dead-load multiplier; 0 once),
// -0.2226 in, -0.07 and -0.22 as the report rounds them, and the final total takes it.
TEST_F(CamberTest, TheDiaphragmsOfAGirderWithoutACompositeDeckCreepToTheFinalTotal) {
    auto d = Example(SeedAdjacentBox);
    ASSERT_EQ(d->m_bCompositeDeck, 0);
    const double L = d->m_dDesignSpan * 12.0;  // in
    const double EI = d->m_dBeamEc * d->m_adInertiaAtStation[kStationMidspan][kSectionCaseGirder];
    const double diaphragms = -19.0 * 0.73 * L * L * L / (384.0 * EI);  // in
    const double* C = d->m_adCamberSummary;
    EXPECT_NEAR(C[kCamberDiaphragms], diaphragms, 0.01 * std::abs(diaphragms))
        << "diaphragms at mid-span: " << C[kCamberDiaphragms] << " against " << diaphragms;
    EXPECT_EQ(d->m_adCamberMultiplier[kWDiaphragmsFinal], 3.00);
    EXPECT_NEAR(C[kCamberDiaphragms + 1], 3.00 * C[kCamberDiaphragms], 1e-12);
    EXPECT_NEAR(d->m_adDeflectionSummary[int{kDeflSummaryQuarterFirst} + kCamberDiaphragms + 1],
                3.00 * d->m_adDeflectionSummary[int{kDeflSummaryQuarterFirst} + kCamberDiaphragms],
                1e-12);
    // The final total holds every final value: the diaphragms' now among them.
    const double others = C[kCamberPretensionFinal] + C[kCamberGirderFinal] +
                          C[kCamberOtherNonComposite + 1] + C[kCamberBarriers + 1] +
                          C[kCamberWearingSurface + 1];
    EXPECT_NEAR(d->m_adDeflectionSummary[kDeflSummaryFinalTotal],
                others + 3.00 * C[kCamberDiaphragms], 1e-12);
}

TEST_F(CamberTest, MultipliersTotalsAndContinuousTablesPerExample) {
    struct Case {
        int example;
        bool composite, continuous, postTensioned;
    };
    const Case cases[] = {{SeedSimpleSpan, true, false, false},
                          {SeedAdjacentBox, false, false, false},
                          {SeedContinuous, true, true, false},
                          {SeedSpliced, true, false, true}};
    for (const Case& c : cases) {
        auto d = Example(c.example);
        const std::string name = "example " + std::to_string(c.example);
        ASSERT_EQ(d->m_bCompositeDeck != 0, c.composite) << name;
        ASSERT_EQ(d->m_bContinuous != 0, c.continuous) << name;
        const double* C = d->m_adCamberSummary;
        const double* W = d->m_adCamberMultiplier;
        // Composite: the deck, overlay and diaphragms take the deck-weight entry, 2.30.
        // Non-composite: no deck or overlay (W4, W5 0); the diaphragms and the later loads take
        // the non-composite superimposed entry, 3.00 in every example.
        EXPECT_EQ(W[kWDeckFinal], c.composite ? 2.30 : 0.0) << name;
        EXPECT_EQ(W[kWDiaphragmsFinal], c.composite ? 2.30 : 3.00) << name;
        EXPECT_EQ(W[kWPrestressFinal], c.composite ? 2.20 : 2.45) << name;
        EXPECT_EQ(W[kWGirderFinal], c.composite ? 2.40 : 2.70) << name;
        EXPECT_EQ(W[kWBarriersFinal], 3.00) << name;
        // Final total: every final value of the mid-span summary.
        const double total =
            C[2] + C[5] + C[8] + C[10] + C[12] + C[14] + C[16] + C[18] + C[20] + C[22];
        EXPECT_NEAR(d->m_adDeflectionSummary[kDeflSummaryFinalTotal], total, 1e-12) << name;
        // Quarter-point block repeats the layout at station 25.
        EXPECT_EQ(d->m_adDeflectionSummary[int{kDeflSummaryQuarterFirst} + kCamberGirder],
                  d->m_adDeflectionResults[kDeflGirder][25])
            << name;
        if (c.continuous) {
            for (int i : {25, 50, 75}) {
                EXPECT_EQ(d->m_adDeflectionResults[kDeflBarriers][i],
                          d->m_adBarrierDeflection[i][kDeflectionContinuousBeam])
                    << name << " station " << i;
                EXPECT_EQ(d->m_adDeflectionResults[kDeflWearingSurface][i],
                          d->m_adFwsDeflection[i][kDeflectionContinuousBeam])
                    << name << " station " << i;
            }
        }
        if (!HasPostTensioning(d->m_nPrestressType, d->m_nTendonCount)) {
            EXPECT_EQ(C[kCamberPostTension], 0.0) << name;
            EXPECT_EQ(d->m_adSupportPrestress[kSupportPostTensionLeft], 0.0) << name;
        } else {
            EXPECT_NE(C[kCamberPostTension], 0.0) << name;
        }
        // The pretensioning end rotations: both ends turn upward by the same amount on a
        // symmetric pattern, stored as -left and right.
        EXPECT_NEAR(d->m_adSupportPrestress[kSupportPretensionLeft],
                    -d->m_adSupportPrestress[kSupportPretensionRight],
                    1e-3 * std::abs(d->m_adSupportPrestress[kSupportPretensionRight]))
            << name;
    }
    for (const auto& m : host.Messages()) {
        EXPECT_EQ(m.text.find("deflection under"), std::string::npos) << m.text;
    }
}

}  // namespace
}  // namespace kordel::test
