// The lifting check and the stability of the hanging girder, worked by hand for the 130 ft girder
// of the handling fixture.
#include <cmath>
#include <cstring>

#include "document/fields_in_use.h"
#include "engine/checks/girder_stability.h"
#include "handling_fixture.h"

namespace kordel::test {
namespace {

using LiftingTest = LongGirderHandlingTest;

// Lifting devices 10 ft from each end of the 130 ft girder, f'ci = 5.5 ksi, w = 0.799 klf,
// Iyy = 37634 in4, top flange 42 in, camber 3.0 - 1.2 = 1.8 in (Mast's method for a hanging
// girder):
//   l = 130 - 20 = 110 ft; r = (110 / 130)^2 - 0.333 = 0.715976 - 0.333 = 0.382976
//   ei = (130 / 10) 0.0625 r + 0.25 = 0.8125 x 0.382976 + 0.25 = 0.561168 in
//   yr = yt - camber r = 35.4 - 1.8 x 0.382976 = 34.710643 in
//   E = 33000 x 0.150^1.5 x sqrt(5.5) = 4496.061 ksi
//   z0 = 12^3 w / (12 E Iyy L) (0.1 l^5 - a^2 l^3 + 3 a^4 l + 1.2 a^5), a = 10:
//      (1610510000 - 133100000 + 3300000 + 120000) = 1.480830e9;
//      144 x 0.799 / (4496.061 x 37634 x 130) x 1.480830e9 = 7.745662 in
//   theta_i = ei / yr = 0.016167 rad
//   Mg = w l^2 / 8 - w a^2 / 2 = 0.799 (1512.5 - 50) = 1168.5375 k-ft
//   ft50 = -0.635235 + 12 x 1168.5375 / 15420.7345 = 0.274089 ksi
//   fr = 0.24 x sqrt(5.5) = 0.562850 ksi
//   theta_max = (0.562850 + 0.274089) 37634 / 21 / (12 x 1168.5375) = 0.106962 rad
//   FS = 1 / (7.745662 / 34.710643 + 0.016167 / 0.106962) = 1 / (0.223147 + 0.151150)
//      = 2.671679
// At the devices the strands stand 20 in below the centroid (draped up there): top
// P (1/A - e/St) = 990 (1/767 - 20/15420.7345) = 0.006755 ksi, with the overhang's
// -w a^2 / 2 = -39.95 k-ft: ft = 0.006755 - 12 x 39.95 / 15420.7345 = -0.024333 ksi; the tilt that
// cracks the flange there (0.562850 - 0.024333) 37634 / 21 / (12 x 39.95) = 2.0131 rad, far above
// mid-span's: mid-span governs.
TEST_F(LiftingTest, HangingGirderMatchesHandCalculation) {
    RaiseStrandsAtTheSupports();
    RunHandlingChecks();
    const CKordelDoc& d = *doc;
    EXPECT_NEAR(d.m_dLiftInitialEccentricity, 0.561168, 1e-6);
    EXPECT_NEAR(d.m_dLiftCamber, 1.8, 1e-12);
    EXPECT_NEAR(d.m_dLiftRollAxisHeight, 34.710643, 1e-6);
    EXPECT_NEAR(d.m_dLiftLateralDeflection, 7.745662, 1e-5);
    EXPECT_NEAR(d.m_dLiftInitialTilt, 0.016167, 1e-6);
    EXPECT_NEAR(d.m_dLiftCrackingTilt, 0.106962, 1e-6);
    EXPECT_NEAR(d.m_dLiftSafetyFactor, 2.671679, 1e-5);
    EXPECT_EQ(d.m_nLiftCrackingSection, kCracksAtMidLength);
    EXPECT_EQ(d.m_bLiftCrackedAtRest, 0);
    EXPECT_TRUE(host.Messages().empty());
}

// A section given by its properties alone, its Iyy not entered and no outline to work it out from
// (0 after the section stage): the same girder, analysed without a word. Its stresses and
// strength on the devices and on the truck take no Iyy and are the hand case's; of the hanging
// girder's stability what takes no Iyy stands (ei, the camber, yr and theta_i), its lateral
// bending and all that follows from it are 0, for the report to print what it cannot tell, and
// so is all of the roll stability on the truck. Entered again, Iyy gives the hand case back.
TEST_F(LiftingTest, ASectionWithNoIyyKnownLeavesItsStabilityUntold) {
    RaiseStrandsAtTheSupports();
    RunHandlingChecks();
    const HandlingStrengthArrays lifting = doc->m_LiftingArrays;
    const HandlingStrengthArrays shipping = doc->m_ShippingArrays;
    doc->m_nOutlinePointCount = 0;
    doc->m_dSectionIyy = 0;
    ASSERT_FALSE(WeakAxisKnown(*doc));
    RunHandlingChecks();
    const CKordelDoc& d = *doc;
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(std::memcmp(&d.m_LiftingArrays, &lifting, sizeof lifting), 0);
    EXPECT_EQ(std::memcmp(&d.m_ShippingArrays, &shipping, sizeof shipping), 0);
    EXPECT_NEAR(d.m_dLiftInitialEccentricity, 0.561168, 1e-6);
    EXPECT_NEAR(d.m_dLiftCamber, 1.8, 1e-12);
    EXPECT_NEAR(d.m_dLiftRollAxisHeight, 34.710643, 1e-6);
    EXPECT_NEAR(d.m_dLiftInitialTilt, 0.016167, 1e-6);
    for (const double untold :
         {d.m_dLiftLateralDeflection, d.m_dLiftCrackingTilt, d.m_dLiftSafetyFactor,
          d.m_dShipCrackingTilt, d.m_dShipFailureTilt, d.m_dShipLateralDeflection,
          d.m_dShipFailureDeflection, d.m_dShipCrackingSafetyFactor, d.m_dShipFailureSafetyFactor})
        EXPECT_EQ(untold, 0.0);
    doc->m_dSectionIyy = 37634.0;
    RunHandlingChecks();
    EXPECT_NEAR(d.m_dLiftSafetyFactor, 2.671679, 1e-5);
    EXPECT_GT(d.m_dShipFailureSafetyFactor, 0.0);
}

// With the strands 30 in below the centroid at the devices too, the top there holds -0.635235 -
// 12 x 39.95 / 15420.7345 = -0.666323 ksi under the girder's weight, beyond the rupture stress
// of 0.562850 ksi before any tilt: the flange at the lifting points cracks at a tilt of 0, and
// the hanging girder has no margin (its factor 0), though mid-span alone gives 2.67. The same on
// the truck, the strands as low at the bunks 12 ft in: -0.635235 ksi under the prestress alone,
// cracked in either direction of the impact; no margin against cracking (mid-span alone gives
// 2.02), the rollover as before (shipping test: 2.989792).
TEST_F(LiftingTest, AFlangeCrackedAtTheSupportsLeavesNoMargin) {
    RunHandlingChecks();
    const CKordelDoc& d = *doc;
    EXPECT_NEAR(d.m_LiftingArrays.m_adStressTop[kStationLeftLift][kHandlingStressPretension],
                -0.635235, 1e-6);
    EXPECT_NEAR(d.m_ShippingArrays.m_adStressTop[kStationLeftShip][kHandlingStressPretension],
                -0.635235, 1e-6);
    EXPECT_EQ(d.m_dLiftCrackingTilt, 0.0);
    EXPECT_EQ(d.m_dLiftSafetyFactor, 0.0);
    EXPECT_EQ(d.m_nLiftCrackingSection, kCracksAtSupports);
    EXPECT_EQ(d.m_bLiftCrackedAtRest, 1);
    EXPECT_NEAR(d.m_dLiftLateralDeflection, 7.745662, 1e-5) << "the rest as before";
    EXPECT_EQ(d.m_dShipCrackingTilt, 0.0);
    EXPECT_EQ(d.m_dShipCrackingSafetyFactor, 0.0);
    EXPECT_EQ(d.m_nShipCrackingSection, kCracksAtSupports);
    // Cracked at rest under the load of either direction: no lateral deflection at cracking.
    EXPECT_EQ(d.m_nShipCrackedAtRest, (1 << kImpactDown) | (1 << kImpactUp));
    EXPECT_EQ(d.m_dShipLateralDeflection, 0.0);
    EXPECT_NEAR(d.m_dShipFailureSafetyFactor, 2.989792, 1e-6);
}

// The lifting stresses and strength arrays at mid-span, 25 % handling impact:
// M = 1.25 x 1168.5375 = 1460.6719 k-ft down, 0.75 x 1168.5375 = 876.4031 k-ft up;
// Mu = 1.25 M (Strength I dead-load factor of the example).
TEST_F(LiftingTest, StressesAtMidspanWithImpactBothWays) {
    RunHandlingChecks();
    const HandlingStrengthArrays& R = doc->m_LiftingArrays;
    const int mid = kStationMidspan;
    const double St = kI / kYt, Sb = kI / kYb;
    const double M[] = {1.25 * 1168.5375, 0.75 * 1168.5375};
    for (int j = 0; j < kImpactDirectionCount; ++j) {
        EXPECT_NEAR(R.m_adMoment[mid][j], M[j], 1e-6) << j;
        EXPECT_NEAR(R.m_adMu[mid][j], doc->m_dStrengthIDeadLoadFactor * M[j], 1e-6) << j;
        const double* top = R.m_adStressTop[mid];
        const double* bottom = R.m_adStressBottom[mid];
        EXPECT_NEAR(top[HandlingStressSlot(j, kHandlingStressPretension)], -0.635235, 1e-6);
        EXPECT_EQ(top[HandlingStressSlot(j, kHandlingStressPostTension)], 0.0);
        EXPECT_NEAR(top[HandlingStressSlot(j, kHandlingStressTotal)], -0.635235 + 12 * M[j] / St,
                    1e-6);
        EXPECT_NEAR(bottom[HandlingStressSlot(j, kHandlingStressTotal)], 3.282009 - 12 * M[j] / Sb,
                    1e-6);
        EXPECT_GT(R.m_adMr[mid][j], 0.0);
    }
    // Over a device the moment hogs: -1.25 x 0.799 x 10^2 / 2 = -49.9375 k-ft, the bottom flange
    // in compression.
    EXPECT_NEAR(R.m_adMoment[kStationLeftLift][kImpactDown], -49.9375, 1e-9);
    EXPECT_EQ(doc->m_aHandlingB[kStationLeftLift][kHandlingNegative], doc->m_dBottomFlangeWidth);
    EXPECT_EQ(R.m_dEndOffset, 0.5);
}

// The same girder on a 110 ft design span (10 ft from each end to its bearing), lifted by
// devices 5 ft from its ends, outside the bearings: each device is a station of its own,
// x = 5 - 10 = -5 ft and 130 - 5 - 10 = 115 ft, and its stresses and strength rows are those of
// the section the girder hangs from: M = -w 5^2 / 2 = -9.9875 k-ft, x 1.25 down (-12.484375) and
// x 0.75 up (-7.490625); not the bearing's -w 10^2 / 2 (1 + impact).
TEST_F(LiftingTest, DevicesOutsideTheBearingsAreCheckedWhereTheyHold) {
    doc->m_dDesignSpan = 110.0;
    doc->m_dLiftSupportLeft = doc->m_dLiftSupportRight = 5.0;
    doc->ComputeStations();
    RunHandlingChecks();
    const HandlingStrengthArrays& R = doc->m_LiftingArrays;
    const double St = kI / kYt, Sb = kI / kYb;
    EXPECT_EQ(R.m_dEndOffset, 10.0);
    EXPECT_NEAR(doc->m_adStationX[kStationLeftLift] + R.m_dEndOffset, 5.0, 1e-12);
    EXPECT_NEAR(doc->m_adStationX[kStationRightLift] + R.m_dEndOffset, 125.0, 1e-12);
    const double M[] = {-1.25 * 0.799 * 12.5, -0.75 * 0.799 * 12.5};
    for (int s : {kStationLeftLift, kStationRightLift}) {
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            SCOPED_TRACE("station " + std::to_string(s) + ", impact " + std::to_string(j));
            EXPECT_NEAR(R.m_adMoment[s][j], M[j], 1e-9);
            EXPECT_NEAR(R.m_adMu[s][j], doc->m_dStrengthIDeadLoadFactor * M[j], 1e-9);
            EXPECT_NEAR(R.m_adStressTop[s][HandlingStressSlot(j, kHandlingStressTotal)],
                        -0.635235 + 12 * M[j] / St, 1e-6);
            EXPECT_NEAR(R.m_adStressBottom[s][HandlingStressSlot(j, kHandlingStressTotal)],
                        3.282009 - 12 * M[j] / Sb, 1e-6);
            // Hogging there: the strength row takes the bottom flange in compression.
            EXPECT_EQ(doc->m_aHandlingB[s][kHandlingNegative], doc->m_dBottomFlangeWidth);
        }
    }
}

TEST(HangingStabilityTest, EdgeCasesOfTheMethod) {
    HangingGirder g;
    g.L = 100;
    g.w = 0.8;
    g.E = 4000;
    g.Iyy = 40000;
    g.yt = 30;
    g.btf = 40;
    g.fr = 0.5;
    TopFlange& mid = g.flange[kFlangeAtMidLength];  // the devices' flanges hold no moment
    mid.ft = 0.3;
    mid.M = 1000;

    // Devices at the ends: r = 1 - 0.333, and z0 = 12^3 w 0.1 L^5 / (12 E Iyy L)
    // = 144 x 0.8 x 1e9 / (4000 x 40000 x 100) = 7.2 in.
    HangingStability s = ComputeHangingStability(g);
    EXPECT_NEAR(s.ei, 10 * 0.0625 * 0.667 + 0.25, 1e-12);
    EXPECT_NEAR(s.z0, 7.2, 1e-9);

    // The arc's centre of gravity from the devices' chord, on either side of l / L = 0.577
    // (r = 0): 10 ft in, r = 0.8^2 - 0.333 = 0.307, ei = 10 x 0.0625 x 0.307 + 0.25 = 0.441875
    // in; 0.2113 L in, r = 0.0001, ei about 0.25 in; 30 ft in, r = 0.4^2 - 0.333 = -0.173, the
    // centre of gravity past the chord: ei = 0.625 x 0.173 + 0.25 = 0.358125 in, the sweep and
    // the placement adding (not 0.141875 in, nor below 0 farther in).
    for (const auto& [a, ei] : {std::pair{10.0, 0.441875}, {21.13, 0.25}, {30.0, 0.358125}}) {
        g.a = g.b = a;
        EXPECT_NEAR(ComputeHangingStability(g).ei, ei, 1e-3) << a << " ft";
    }

    // A hogging mid-span moment cracks the other flange edge at the same tilt.
    g.a = g.b = 0;
    const double thetaMax = s.thetaMax;
    mid.M = -1000;
    EXPECT_NEAR(ComputeHangingStability(g).thetaMax, thetaMax, 1e-15);

    // The flange edge is cracked before any tilt (fr + ft <= 0): it cracks at a tilt of 0, not
    // at a negative one (the edges are alike, either way), whatever the moment, and there is no
    // factor of safety.
    mid.ft = -0.6;
    for (const double Mg : {1000.0, -1000.0, 0.0}) {
        mid.M = Mg;
        s = ComputeHangingStability(g);
        EXPECT_EQ(s.thetaMax, 0.0) << "Mg " << Mg << " k-ft";
        EXPECT_EQ(s.fs, 0.0) << "Mg " << Mg << " k-ft";
    }
    mid.M = 1000;

    // A roll axis below the centre of gravity tips the girder over on its devices: theta_i = 0
    // and the factor is 0, a failing factor and never a negative one (1 / (z0 / yr) would be
    // -30 / 7.2); at yr = 0 the factor is 0 too (the limit of 1 / (z0 / yr)).
    mid.ft = 0.3;
    g.camber = 60 / 0.667;  // yr = 30 - camber x 0.667 = -30
    s = ComputeHangingStability(g);
    EXPECT_NEAR(s.yr, -30, 1e-9);
    EXPECT_EQ(s.thetaI, 0.0);
    EXPECT_EQ(s.fs, 0.0);
    g.camber = 30 / 0.667;
    EXPECT_NEAR(ComputeHangingStability(g).fs, 0.0, 1e-9);

    // No moment at mid-span: no tilt cracks the flange there, and the factor is yr / z0 (30 /
    // 7.2), the limit of the formula as the moment vanishes; a flange cracked already has none.
    g.camber = 0;
    mid.M = 0;
    s = ComputeHangingStability(g);
    EXPECT_TRUE(std::isinf(s.thetaMax) && s.thetaMax > 0);
    EXPECT_NEAR(s.fs, 30 / 7.2, 1e-9);
    mid.M = 1e-6;
    EXPECT_NEAR(ComputeHangingStability(g).fs, 30 / 7.2, 1e-6);
    mid.M = 0;
    mid.ft = -0.6;
    EXPECT_EQ(ComputeHangingStability(g).fs, 0.0);
}

// Lifting devices and truck supports a quarter of the girder from each end leave no moment of
// the weight at mid-span (w l^2 / 8 = w a^2 / 2 with l = 2a) but round-off: no tilt cracks the
// flange there, and the lifting points, which carry all the moment, give the tilt at cracking
// (example 2's top flange there, under its prestress and w a^2 / 2 of hogging, is beyond the
// rupture stress already: 0, a finite answer); on the truck the bunks likewise give the tilt,
// and the rollover its factor. The 130 ft girder's prestress cracks its top flange at mid-span
// (-0.635 ksi against fr = 0.563 ksi) with no weight to close it: no margin there either.
TEST_F(LiftingTest, SupportsAtTheQuarterPointsCrackNoFlangeAtMidSpan) {
    auto example = Example(2, kUnitsUS, [](CKordelDoc& d) {
        d.m_bCheckStripping = d.m_bCheckHandling = 1;
        d.m_dLiftSupportLeft = d.m_dLiftSupportRight = d.m_dGirderLength / 4;
        d.m_dShipSupportLeft = d.m_dShipSupportRight = d.m_dGirderLength / 4;
    });
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(std::isfinite(example->m_dLiftCrackingTilt));
    EXPECT_EQ(example->m_nLiftCrackingSection, kCracksAtSupports);
    const HandlingStrengthArrays& R = example->m_LiftingArrays;
    const double* top = R.m_adStressTop[kStationLeftLift];
    const double M = R.m_adMoment[kStationLeftLift][kImpactDown] / 1.25;  // k-ft, no impact
    const double St =
        example
            ->m_adSectionModulusAtStation[kStationLeftLift][SectionModulusSlot(0, kFibreGirderTop)];
    EXPECT_LT(top[kHandlingStressPretension] + 12 * M / St, example->m_dReleaseRuptureStress);
    EXPECT_EQ(example->m_dLiftCrackingTilt, 0.0);
    EXPECT_TRUE(std::isfinite(example->m_dShipCrackingTilt));
    EXPECT_EQ(example->m_nShipCrackingSection, kCracksAtSupports);
    EXPECT_GT(example->m_dShipFailureSafetyFactor, 0.0);

    doc->m_dLiftSupportLeft = doc->m_dLiftSupportRight = doc->m_dGirderLength / 4;
    RunHandlingChecks();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(doc->m_dLiftCrackingTilt, 0.0);
    EXPECT_EQ(doc->m_dLiftSafetyFactor, 0.0);
}

// A uniform girder 100 ft long, w = 1 klf, its top flange under the same stress at every section
// (ft = 0.3 ksi, fr = 0.5 ksi: a margin of 0.8 ksi), Iyy = 40000 in4, btf = 40 in: the tilt at
// cracking 0.8 x 40000 / 20 / (12 |M|) = 133.333 / |M| rad goes with the larger moment. With the
// devices a from each end, mid-span takes w (L^2 / 8 - L a / 2) = 1250 - 50 a k-ft and each device
// -w a^2 / 2: equal at a = (sqrt 2 - 1) L / 2 = 20.71 ft (0.207 L).
TEST(HangingStabilityTest, TheFlangeCracksFirstWhereTheMomentIsLarger) {
    struct Case {
        const char* what;
        double a;      // ft from each end
        double theta;  // rad
        int governs;
    };
    const Case cases[] = {
        // 1250 - 1000 = 250 k-ft at mid-span, 200 k-ft at the devices: 133.333 / 250.
        {"0.200 L: mid-span", 20.0, 0.533333, kFlangeAtMidLength},
        // 1250 - 1075 = 175 k-ft at mid-span, 21.5^2 / 2 = 231.125 k-ft at the devices.
        {"0.215 L: the devices", 21.5, 0.576888, kFlangeAtLeftSupport},
        // None at mid-span, 25^2 / 2 = 312.5 k-ft at the devices: a finite tilt.
        {"a quarter: the devices", 25.0, 0.426667, kFlangeAtLeftSupport},
    };
    for (const Case& c : cases) {
        HangingGirder g;
        g.L = 100;
        g.a = g.b = c.a;
        g.w = 1;
        g.E = 4000;
        g.Iyy = 40000;
        g.yt = 30;
        g.btf = 40;
        g.fr = 0.5;
        const double Mmid = 1250 - 50 * c.a, Mdevice = -c.a * c.a / 2;  // k-ft
        g.flange[kFlangeAtMidLength] = {0.3, Mmid};
        g.flange[kFlangeAtLeftSupport] = g.flange[kFlangeAtRightSupport] = {0.3, Mdevice};
        const HangingStability s = ComputeHangingStability(g);
        EXPECT_NEAR(s.thetaMax, c.theta, 1e-6) << c.what;
        EXPECT_EQ(s.governs, c.governs) << c.what;
        EXPECT_NEAR(s.fs, 1 / (s.z0 / s.yr + s.thetaI / s.thetaMax), 1e-9) << c.what;
    }
}

// Example 4 (a 193 ft girder, w = 1.288333 klf, Iyy = 87170 in4, btf = 50.875 in, St = 30365.88
// in3, f'ci = 7.5 ksi: fr = 0.24 sqrt 7.5 = 0.657267 ksi), lifted 42 ft from each end (0.218 L):
//   at the devices M = -w 42^2 / 2 = -1136.31 k-ft; the prestress tops there (P/S -0.01180, P/T
//   +0.51485 ksi, the lifting table's) and the weight: ft = 0.50305 - 12 x 1136.31 / 30365.88 =
//   0.054005 ksi; theta = (0.657267 + 0.054005) 87170 / 25.4375 / (12 x 1136.31) = 0.178752 rad;
//   at mid-span M = w (109^2 / 8 - 42^2 / 2) = 777.03 k-ft; ft = -0.45819 + 12 x 777.03 /
//   30365.88 = -0.151123 ksi; theta = 0.506144 x 87170 / 25.4375 / (12 x 777.03) = 0.186017 rad;
//   the devices govern. r = (109 / 193)^2 - 0.333 = -0.014038, ei = 1.20625 x 0.014038 + 0.25 =
//   0.266933 in, theta_i = ei / yr = 0.266933 / 49.08685 = 0.005438; FS = 1 / (z0 / yr +
//   theta_i / theta) = 1 / (0.90008 / 49.08685 + 0.005438 / 0.178752) = 20.509 (mid-span's tilt
//   and an ei less the sweep gave 22.8).
// Lifted a quarter in (48.25 ft): no moment at mid-span; at the devices M = -w 48.25^2 / 2 =
//   -1499.66 k-ft, ft = (-0.01180 + 0.30936) - 12 x 1499.66 / 30365.88 = -0.295081 ksi;
//   theta = 0.362186 x 87170 / 25.4375 / (12 x 1499.66) = 0.068970 rad, finite; r = 0.25 -
//   0.333, ei = 1.20625 x 0.083 + 0.25 = 0.350119 in, theta_i = 0.350119 / 48.77665 = 0.007178;
//   FS = 1 / (1.31820 / 48.77665 + 0.007178 / 0.068970) = 7.628.
TEST_F(LiftingTest, Example4LiftedPastAFifthOfItsLengthCracksAtTheDevices) {
    struct Lift {
        double a;      // ft from each end
        double theta;  // rad
        double fs;
    };
    const Lift lifts[] = {{42.0, 0.178752, 20.509}, {193.0 / 4, 0.068970, 7.628}};
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const Lift& lift : lifts) {
            SCOPED_TRACE(std::to_string(lift.a) + " ft, units " + std::to_string(units));
            const auto lifted = Example(4, units, [&lift](CKordelDoc& design) {
                design.m_bCheckStripping = design.m_bCheckHandling = 1;
                design.m_dLiftSupportLeft = design.m_dLiftSupportRight = lift.a;
            });
            EXPECT_TRUE(host.Messages().empty());
            EXPECT_NEAR(lifted->m_LiftingArrays.m_adMoment[kStationLeftLift][kImpactDown] / 1.25,
                        -1.288333 * lift.a * lift.a / 2, 0.01);
            EXPECT_NEAR(lifted->m_dLiftCrackingTilt, lift.theta, 2e-6);
            EXPECT_NEAR(lifted->m_dLiftSafetyFactor, lift.fs, 1e-3);
            EXPECT_EQ(lifted->m_nLiftCrackingSection, kCracksAtSupports);
        }
    }
}

}  // namespace
}  // namespace kordel::test
