// The shipping check and the roll stability of the girder on the truck, worked by hand for the
// 130 ft girder of the handling fixture.
#include <cmath>
#include <limits>
#include <vector>

#include "document/girder_length_fit.h"
#include "engine/checks/girder_stability.h"
#include "handling_fixture.h"

namespace kordel::test {
namespace {

using ShippingTest = LongGirderHandlingTest;

// The 100 ft girder on the truck of the hand cases, its supports `l` apart: w = 1 klf, K_theta =
// 40000 k-in/rad (r = 400 in), alpha = 0.02 rad, camber 2 in, centre of gravity 70 in and roll
// centre 24 in above the road (y = 48 in), dual tires 36 in out, z0 = 5 in.
TruckGirder HandCaseTruck(double l) {
    TruckGirder g;
    g.L = 100;
    g.l = l;
    g.w = 1;
    g.Ktheta = 40000;
    g.alpha = 0.02;
    g.camber = 2;
    g.cgAboveRoad = 70;
    g.hr = 24;
    g.zmax = 36;
    g.z0 = 5;
    return g;
}

// Its top flange, fr = 0.5 ksi, Iyy = 40000 in4, btf = 40 in, at the sections given.
TruckTopFlange HandCaseFlange(const FlangeUnderWeight& mid, const FlangeUnderWeight& bunks) {
    TruckTopFlange top;
    top.fr = 0.5;
    top.Iyy = 40000;
    top.btf = 40;
    top.at[kFlangeAtMidLength] = mid;
    top.at[kFlangeAtLeftSupport] = top.at[kFlangeAtRightSupport] = bunks;
    return top;
}

// Truck supports 12 ft from each end, 20 % shipping impact, f'ci = 5.5 ksi for shipping
// ("Use f'c in Shipping Analysis" off), K_theta = 40500 in-k/rad, alpha = 0.06 rad, centre of
// gravity 72 in and roll centre 24 in above the road, dual tires 36 in from the centreline
// (Mast's method for a girder on flexible supports, every term under the same vertical load k W,
// k = 1.2 with the impact downward and 0.8 upward):
//   l = 130 - 24 = 106 ft
//   z0 of the girder on its bunks, a = 12 ft, at the modulus of f'ci:
//      E = 33000 x 0.150^1.5 x sqrt(5.5) = 4496.061 ksi
//      0.1 l^5 - a^2 l^3 + 3 a^4 l + 1.2 a^5 = 1338225577.6 - 171506304 + 6594048 + 298598.4
//         = 1173611920
//      z0 = 12^3 x 0.799 / (12 x 4496.061 x 37634 x 130) x 1173611920 = 6.138721 in
//   M0 = w l^2 / 8 - w a^2 / 2 = 0.799 (1404.5 - 72) = 1064.6675 k-ft (weight alone)
//   fr = 0.24 sqrt(5.5) = 0.562850 ksi; top prestress stress -0.635235 ksi
//   q = (106 / 130)^2 - 0.333 = 0.331852; ei = 13 x 0.125 q + 1.0 = 1.539260 in
//   y = 1.8 + 72 - 24 = 49.8 in
//   Downward, k = 1.2: M = 1277.6010 k-ft; ft50 = -0.635235 + 12 M / 15420.7345 = 0.358960 ksi
//      theta_max = (0.562850 + 0.358960) 37634 / 21 / (12 M) = 0.107752 rad
//      r = 40500 / (1.2 x 130 x 0.799) = 324.925388 in; z0 = 1.2 x 6.138721 = 7.366465 in
//      FS cracking = (0.107752 - 0.06) r / (7.366465 x 0.107752 + 1.539260 + 49.8 x 0.107752)
//         = 2.015292
//      theta'_max = (36 - 24 x 0.06) / r + 0.06 = 0.166363 rad
//      z'0 = (1 + 2.5 x 0.166363) 7.366465 = 10.430231 in
//      FS rollover = (0.166363 - 0.06) r / (10.430231 x 0.166363 + 1.539260 + 49.8 x 0.166363)
//         = 2.989792
//   Upward, k = 0.8: M = 851.7340 k-ft; ft50 = 0.027561 ksi; theta_max = 0.103521 rad;
//      r = 487.388081 in; z0 = 4.910977 in; FS cracking = 2.944854; FS rollover = 3.878006
//   Both factors govern downward.
// At the bunks, the strands 20 in below the centroid there, the top prestress 0.006755 ksi and
// the overhang's -w a^2 / 2 = -57.528 k-ft: downward -69.0336 k-ft, ft = 0.006755 - 12 x 69.0336
// / 15420.7345 = -0.046965 ksi, theta = (0.562850 - 0.046965) 37634 / 21 / (12 x 69.0336) =
// 1.116 rad, far above mid-span's: mid-span governs.
TEST_F(ShippingTest, RollStabilityMatchesHandCalculation) {
    RaiseStrandsAtTheSupports();
    RunHandlingChecks();
    const CKordelDoc& d = *doc;
    EXPECT_NEAR(d.m_dShipLateralDeflection, 7.366465, 1e-6);
    EXPECT_NEAR(d.m_dShipCrackingTilt, 0.107752, 1e-6);
    EXPECT_NEAR(d.m_dShipCrackingSafetyFactor, 2.015292, 1e-6);
    EXPECT_NEAR(d.m_dShipFailureTilt, 0.166363, 1e-6);
    EXPECT_NEAR(d.m_dShipFailureDeflection, 10.430231, 1e-6);
    EXPECT_NEAR(d.m_dShipFailureSafetyFactor, 2.989792, 1e-6);
    EXPECT_EQ(d.m_nShipCrackingSection, kCracksAtMidLength);
    EXPECT_EQ(d.m_nShipCrackedAtRest, 0);
    // Limits at f'ci: -0.0948 sqrt(5.5) held at -0.2; 0.6 x 5.5; -0.24 sqrt(5.5).
    EXPECT_EQ(d.m_dShipTensionAllowable, -0.2);
    EXPECT_NEAR(d.m_dShipCompressionAllowable, 3.3, 1e-12);
    EXPECT_NEAR(d.m_dShipRuptureStress, -0.562850, 1e-6);
    EXPECT_TRUE(host.Messages().empty());
}

// The girder on the truck rests on its bunks: where it hung from its lifting devices before has
// no part in its stability (z0 took the hanging girder's, so that moving the devices moved every
// shipping factor). Devices 10 ft in, then 20 ft in: the shipping results stand to the last bit,
// while the hanging girder's z0 goes from 7.745662 in (lifting test) to 12^3 x 0.799 / (12 x
// 4496.061 x 37634 x 130) (0.1 x 90^5 - 400 x 90^3 + 3 x 20^4 x 90 + 1.2 x 20^5) = 1.809429 in.
TEST_F(ShippingTest, TheLiftingDevicesHaveNoPartInTheStabilityOnTheTruck) {
    RaiseStrandsAtTheSupports();
    RunHandlingChecks();
    const CKordelDoc& d = *doc;
    const auto onTheTruck = [&d] {
        return std::vector<double>{d.m_dShipLateralDeflection,    d.m_dShipFailureDeflection,
                                   d.m_dShipCrackingTilt,         d.m_dShipFailureTilt,
                                   d.m_dShipCrackingSafetyFactor, d.m_dShipFailureSafetyFactor};
    };
    const std::vector<double> before = onTheTruck();
    doc->m_dLiftSupportLeft = doc->m_dLiftSupportRight = 20;
    RunHandlingChecks();
    EXPECT_NEAR(d.m_dLiftLateralDeflection, 1.809429, 1e-6);
    EXPECT_EQ(onTheTruck(), before);
    // The bunks move it: 20 ft in too, the girder on them deflects as it hung from the devices,
    // 1.809429 in, and 1.2 x that = 2.171315 in with the impact downward, which governs rollover.
    doc->m_dShipSupportLeft = doc->m_dShipSupportRight = 20;
    RunHandlingChecks();
    EXPECT_NEAR(d.m_dShipFailureDeflection / (1 + 2.5 * d.m_dShipFailureTilt), 2.171315, 1e-6);
}

TEST_F(ShippingTest, TwentyEightDayStrengthAndItsTransformedSection) {
    // With "Use f'c" the limits take f'c = 8 ksi, and with the strands transformed for all
    // stresses the section at 28 days (case 4) gives the stresses.
    doc->m_bShipUseFc = 1;
    doc->m_nTransformStrandsMode = kTransformAll;
    for (int i = 0; i < kStationCount; ++i) {
        doc->m_adAreaAtStation[i][kSectionCaseFinal] = 800;
        doc->m_adInertiaAtStation[i][kSectionCaseFinal] = 570000;
        doc->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseFinal, 0)] = 16000;
        doc->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseFinal, 1)] = 16500;
        doc->m_adAreaAtStation[i][kSectionCaseRelease] = 790;
        doc->m_adInertiaAtStation[i][kSectionCaseRelease] = 560000;
        doc->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseRelease, 0)] = 15500;
        doc->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseRelease, 1)] = 16000;
    }
    RunHandlingChecks();
    EXPECT_NEAR(doc->m_dShipCompressionAllowable, 0.6 * 8, 1e-12);
    EXPECT_NEAR(doc->m_dShipRuptureStress, -0.24 * std::sqrt(8.0), 1e-12);
    // Top prestress stress 990 (1/800 - 30/16500) = -0.562500 ksi.
    EXPECT_NEAR(doc->m_ShippingArrays.m_adStressTop[50][0], 990 * (1.0 / 800 - 30.0 / 16500),
                1e-12);
    // Lifting stays on the release section: 990 (1/790 - 30/16000).
    EXPECT_NEAR(doc->m_LiftingArrays.m_adStressTop[50][0], 990 * (1.0 / 790 - 30.0 / 16000), 1e-12);
}

TEST(RollStabilityTest, ZeroSuperelevationAndNoMargin) {
    TruckGirder g;
    g.L = 100;
    g.l = 80;
    g.w = 1.0;
    g.Ktheta = 40000;  // r = 400 in
    g.zmax = 36;
    g.hr = 24;
    g.cgAboveRoad = 70;
    g.z0 = 5;
    g.thetaMax = 0.1;
    // alpha = 0: theta'_max = zmax / r = 0.09.
    RollStability s = ComputeRollStability(g);
    EXPECT_NEAR(s.r, 400, 1e-12);
    EXPECT_NEAR(s.thetaFailure, 0.09, 1e-12);
    // A flange cracked before any tilt has no factor of safety against cracking.
    g.thetaMax = -0.01;
    s = ComputeRollStability(g);
    EXPECT_EQ(s.fsCracking, 0.0);
    EXPECT_GT(s.fsRollover, 0.0);
    // A flange that cracks at a tilt below the superelevation cracks on the road before the
    // girder tilts any further: a failing factor of 0, never a negative one.
    g.alpha = 0.05;
    g.thetaMax = 0.03;
    EXPECT_EQ(ComputeRollStability(g).fsCracking, 0.0);
    g.alpha = 0;
    // No tilt cracks the flange (no moment at mid-span): the factor's limit as theta_max grows,
    // r / (z0 + y) = 400 / (5 + 46) with the camber 0, which a large theta_max approaches.
    g.thetaMax = std::numeric_limits<double>::infinity();
    EXPECT_NEAR(ComputeRollStability(g).fsCracking, 400.0 / 51, 1e-12);
    g.thetaMax = 1e9;
    EXPECT_NEAR(ComputeRollStability(g).fsCracking, 400.0 / 51, 1e-6);
    g.thetaMax = 0.1;
    // No truck stiffness: nothing to compute, nothing that is not a number.
    g.Ktheta = 0;
    s = ComputeRollStability(g);
    EXPECT_EQ(s.fsCracking, 0.0);
    EXPECT_EQ(s.fsRollover, 0.0);
    EXPECT_EQ(s.thetaFailure, 0.0);
}

// A girder whose prestress alone would crack the top flange (fr + fps = 0.5 - 0.95 < 0) needs
// its weight to close it, so the upward impact governs cracking; rollover still governs with the
// impact downward. L = 100 ft, l = 80 ft, w = 1 klf, K_theta = 40000 in-k/rad, alpha = 0.02 rad,
// camber 2 in, centre of gravity 70 in and roll centre 24 in above the road, zmax = 36 in,
// z0 = 5 in under the weight alone; M = 1000 k-ft, St = 15000 in3, Iyy = 40000 in4, btf = 40 in:
//   ei = 10 x 0.125 (0.8^2 - 0.333) + 1 = 1.38375 in; y = 2 + 70 - 24 = 48 in
//   Upward, k = 0.7: ft = -0.95 + 12 x 700 / 15000 = -0.39 ksi;
//      theta_max = (0.5 - 0.39) 40000 / (20 x 12 x 700) = 0.0261905 rad; r = 40000 / 70
//      = 571.428571 in; z0 = 3.5 in
//      FS cracking = (0.0261905 - 0.02) r / (3.5 x 0.0261905 + 1.38375 + 48 x 0.0261905)
//         = 3.537415 / 2.732560 = 1.294543
//   Downward, k = 1.3: r = 307.692308 in; z0 = 6.5 in; FS cracking 3.109288 (theta_max 0.075641)
//      theta'_max = (36 - 24 x 0.02) / r + 0.02 = 0.135440 rad; z'0 = (1 + 2.5 x 0.135440) 6.5
//      = 8.700900 in; FS rollover = 35.52 / (8.7009 x 0.13544 + 1.38375 + 48 x 0.13544)
//      = 3.919094 (upward: 6.260073)
TEST(ShippingStabilityTest, EachFactorTakesTheDirectionThatGovernsIt) {
    const TruckGirder g = HandCaseTruck(80);
    // The bunks on the girder's ends: no overhang, no moment, a flange closed under the prestress.
    TruckTopFlange top = HandCaseFlange({-0.95, 15000, 1000}, {0.1, 15000, 0});
    ShippingStability s = ComputeShippingStability(g, top, 0.3);
    EXPECT_NEAR(s.thetaMax, 0.11 * 40000 / 168000, 1e-12);
    EXPECT_NEAR(s.z0, 3.5, 1e-12);
    EXPECT_NEAR(s.fsCracking, 1.294543, 1e-6);
    EXPECT_NEAR(s.thetaFailure, 0.135440, 1e-6);
    EXPECT_NEAR(s.z0Failure, 8.700900, 1e-6);
    EXPECT_NEAR(s.fsRollover, 3.919094, 1e-6);
    EXPECT_EQ(s.crackedAtRest, 0);

    // 100 % impact leaves the girder weightless going up: it cannot roll over then, but a flange
    // that the prestress alone cracks has no margin, cracked at rest with no deflection. Going
    // down, k = 2, it is closed: -0.95 + 12 x 2000 / 15000 = 0.65 ksi.
    s = ComputeShippingStability(g, top, 1.0);
    EXPECT_EQ(s.fsCracking, 0.0);
    EXPECT_EQ(s.thetaMax, 0.0);
    EXPECT_EQ(s.z0, 0.0);
    EXPECT_EQ(s.crackedAtRest, 1 << kImpactUp);
    EXPECT_GT(s.fsRollover, 0.0);
    // With the flange closed under the prestress alone (fps = -0.3) only the downward direction,
    // k = 2, counts: theta_max = (0.5 - 0.3 + 1.6) 40000 / (240 x 2000) = 0.15 rad, r = 200 in,
    // z0 = 10 in; FS = 0.13 x 200 / (10 x 0.15 + 1.38375 + 48 x 0.15) = 2.578406.
    top.at[kFlangeAtMidLength].fps = -0.3;
    s = ComputeShippingStability(g, top, 1.0);
    EXPECT_NEAR(s.thetaMax, 0.15, 1e-12);
    EXPECT_NEAR(s.fsCracking, 26 / 10.08375, 1e-12);
}

// Two directions with no factor against cracking: going down, k = 1.3, the flange at mid-length
// takes a tilt before it cracks, but less than the superelevation (a factor of 0); going up, k =
// 0.7, it is cracked at rest. The girder of the hand cases above, fps = -1.45 ksi at mid-length:
//   k = 1.3: ft = -1.45 + 12 x 1300 / 15000 = -0.41 ksi, margin 0.5 - 0.41 = 0.09 ksi, theta_max
//      = 0.09 x 40000 / (20 x 12 x 1300) = 0.011538 rad < alpha = 0.02 rad: FS 0
//   k = 0.7: ft = -1.45 + 0.56 = -0.89 ksi, past the rupture stress of -0.5: cracked at rest
// The cracking results are the flange's cracked at rest, the graver of two factors of 0 (a tilt
// of 0, no deflection at cracking), not the first direction's tilt of 0.011538 and z0 6.5 in.
TEST(ShippingStabilityTest, AFlangeCrackedAtRestGivesTheCrackingResultsOnATie) {
    const TruckGirder g = HandCaseTruck(80);
    const TruckTopFlange top = HandCaseFlange({-1.45, 15000, 1000}, {0.1, 15000, 0});
    const ShippingStability s = ComputeShippingStability(g, top, 0.3);
    EXPECT_EQ(s.fsCracking, 0.0);
    EXPECT_EQ(s.thetaMax, 0.0);
    EXPECT_EQ(s.z0, 0.0);
    EXPECT_EQ(s.governs, kFlangeAtMidLength);
    EXPECT_EQ(s.crackedAtRest, 1 << kImpactUp);
    EXPECT_FALSE(s.crackedBySuperelevation);
    // With no impact both directions carry the weight alone, -1.45 + 0.8 = -0.65 ksi: cracked at
    // rest either way.
    EXPECT_EQ(ComputeShippingStability(g, top, 0.0).crackedAtRest,
              (1 << kImpactDown) | (1 << kImpactUp));
}

// A flange that takes some tilt before it cracks, but no more than the road's, cracks at the
// superelevation alone: a factor of 0 that says so. The hand-case girder with no impact and fps =
// -1.2 ksi at mid-length: ft = -1.2 + 12 x 1000 / 15000 = -0.4 ksi, theta_max = (0.5 - 0.4)
// 40000 / (20 x 12 x 1000) = 0.016667 rad; against alpha = 0.01 rad FS = 0.006667 x 400 /
// (5 x 0.016667 + 1.38375 + 48 x 0.016667) = 1.176254 (the hand case's r = 400 in, z0 = 5 in).
TEST(ShippingStabilityTest, AFlangeTheSuperelevationAloneCracksIsSaidSo) {
    const TruckTopFlange top = HandCaseFlange({-1.2, 15000, 1000}, {0.1, 15000, 0});
    struct Case {
        double alpha;  // rad
        bool bySuperelevation;
    };
    for (const Case c : {Case{0.02, true}, Case{0.01, false}}) {
        SCOPED_TRACE(c.alpha);
        TruckGirder g = HandCaseTruck(80);
        g.alpha = c.alpha;
        const ShippingStability s = ComputeShippingStability(g, top, 0.0);
        EXPECT_NEAR(s.thetaMax, 0.1 * 40000 / 240000, 1e-12);
        EXPECT_EQ(s.crackedAtRest, 0);
        EXPECT_EQ(s.crackedBySuperelevation, c.bySuperelevation);
        if (c.bySuperelevation) {
            EXPECT_EQ(s.fsCracking, 0.0);
        } else {
            EXPECT_NEAR(s.fsCracking, (1.0 / 60 - 0.01) * 400 / (53.0 / 60 + 1.38375), 1e-9);
        }
    }
}

// A uniform girder 100 ft long on the truck, w = 1 klf, under its weight alone (no impact), its
// top flange under the prestress fps = 0.3 ksi at every section, St = 15000 in3, fr = 0.5 ksi,
// Iyy = 40000 in4, btf = 40 in; K_theta = 40000 k-in/rad (r = 400 in), alpha = 0.02 rad, camber
// 2 in, centre of gravity 70 in and roll centre 24 in above the road (y = 48 in), z0 = 5 in. With
// the bunks a from each end, mid-span takes M = 1250 - 50 a k-ft and each bunk -a^2 / 2; the tilt
// at cracking of a section (0.5 + 0.3 + 12 M / 15000) 40000 / 20 / (12 |M|) = (0.8 + 0.0008 M)
// 166.667 / |M| rad. The bunks take over at a = 19.18 ft (0.192 L):
//   a = 18: mid-span 350 k-ft, (0.8 + 0.28) 166.667 / 350 = 0.514286 rad; the bunks -162 k-ft,
//      (0.8 - 0.1296) 166.667 / 162 = 0.689712 rad: mid-span governs. l = 64 ft, q = 0.64^2 -
//      0.333 = 0.0766, ei = 10 x 0.125 q + 1 = 1.09575 in;
//      FS = (0.514286 - 0.02) 400 / (5 x 0.514286 + 1.09575 + 48 x 0.514286) = 6.973337
//   a = 20: mid-span 250 k-ft, 1.0 x 166.667 / 250 = 0.666667 rad; the bunks -200 k-ft,
//      (0.8 - 0.16) 166.667 / 200 = 0.533333 rad: the bunks govern. q = 0.36 - 0.333 = 0.027,
//      ei = 1.03375 in; FS = 0.513333 x 400 / (5 x 0.533333 + 1.03375 + 48 x 0.533333) = 7.007864
//      (mid-span's tilt gave 7.112659)
//   a = 25 (a quarter): no moment at mid-span; the bunks -312.5 k-ft, (0.8 - 0.25) 166.667 /
//      312.5 = 0.293333 rad. l / L = 0.5, below 0.577: q = 0.25 - 0.333 = -0.083, the sweep's
//      0.125 x 10 x 0.083 = 0.10375 in added as a distance, ei = 1.10375 in (0.89625 with the
//      sign kept); FS = 0.273333 x 400 / (5 x 0.293333 + 1.10375 + 48 x 0.293333) = 6.566402
TEST(ShippingStabilityTest, TheFlangeCracksFirstWhereTheMomentIsLarger) {
    struct Case {
        const char* what;
        double a;      // ft from each end
        double theta;  // rad
        int governs;
        double ei;  // in
        double fs;
    };
    const Case cases[] = {
        {"0.18 L: mid-span", 18.0, 0.514286, kFlangeAtMidLength, 1.09575, 6.973337},
        {"0.20 L: the bunks", 20.0, 0.533333, kFlangeAtLeftSupport, 1.03375, 7.007864},
        {"a quarter: the bunks", 25.0, 0.293333, kFlangeAtLeftSupport, 1.10375, 6.566402},
    };
    for (const Case& c : cases) {
        const TruckGirder g = HandCaseTruck(100 - 2 * c.a);
        const double Mmid = 1250 - 50 * c.a, Mbunk = -c.a * c.a / 2;  // k-ft
        const TruckTopFlange top =
            HandCaseFlange({0.3, 15000, c.a == 25.0 ? 0.0 : Mmid}, {0.3, 15000, Mbunk});
        const ShippingStability s = ComputeShippingStability(g, top, 0.0);
        EXPECT_NEAR(s.thetaMax, c.theta, 1e-6) << c.what;
        EXPECT_EQ(s.governs, c.governs) << c.what;
        EXPECT_NEAR(ComputeRollStability(g).ei, c.ei, 1e-9) << c.what;
        EXPECT_NEAR(s.fsCracking, c.fs, 1e-6) << c.what;
        EXPECT_EQ(s.z0, 5.0) << c.what;
    }
}

TEST_F(ShippingTest, InputsThatCannotBeCheckedGiveAMessageAndNoMargin) {
    doc->m_dTransportStiffness = 0;
    RaiseStrandsAtTheSupports();
    RunHandlingChecks();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].text.find("transport stiffness is not positive"),
              std::string::npos);
    EXPECT_EQ(doc->m_dShipCrackingSafetyFactor, 0.0);
    EXPECT_EQ(doc->m_dShipFailureSafetyFactor, 0.0);
    EXPECT_GT(doc->m_dLiftSafetyFactor, 0.0) << "lifting is not affected";

    host.ClearMessages();
    doc->m_dTransportStiffness = 40500;
    doc->m_dShipSupportLeft = doc->m_dShipSupportRight = 65;  // no span between the supports
    RunHandlingChecks();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].text.find("truck supports leave no span"), std::string::npos);
    EXPECT_EQ(doc->m_ShippingArrays.m_adMrMcrRatio[50][0], kHandlingRatioNoMcr);
    EXPECT_EQ(doc->m_ShippingArrays.m_adMrMuRatio[50][0], 0.0);
    EXPECT_EQ(doc->m_dShipCrackingSafetyFactor, 0.0);
}

TEST_F(ShippingTest, StandardSpecificationsRuptureForEveryDensityClass) {
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSpecEdition = 0;
    doc->m_dShipRuptureStress = 123.0;  // a value from another design must not survive
    doc->m_dReleaseRuptureStress = 123.0;
    doc->m_nBeamConcreteType = kConcreteLightweight;
    RunHandlingChecks();
    const double expected = -5.5 / std::sqrt(1000.0) * std::sqrt(5.5);
    EXPECT_NEAR(doc->m_dShipRuptureStress, expected, 1e-12);
    EXPECT_NEAR(doc->m_dReleaseRuptureStress, expected, 1e-12);
}

class HandlingExamplesTest : public EngineTest {};

// More load never makes a girder safer: example 1 with "Check Stripping" and "Check
// Handling/Stability" on, its own strands and 0.6 in strands, under 0, 20, 40 and 80 % shipping
// impact. Neither factor of safety on the truck rises with the impact, and none is negative
// (with the impact in the top-flange stress alone the factor against cracking rose from 0.11 to
// 2.98, and the 0.6 in strands gave -0.83 at 40 %).
TEST_F(HandlingExamplesTest, ShippingFactorsNeverRiseWithTheImpact) {
    for (const double strand : {0.5, 0.6}) {
        double lastCracking = HUGE_VAL;
        double lastRollover = HUGE_VAL;
        for (const double impact : {0.0, 20.0, 40.0, 80.0}) {
            SCOPED_TRACE(testing::Message() << strand << " in strands, " << impact << " % impact");
            auto doc = NewDoc();
            doc->BuildExampleDesign(1);
            doc->m_bCheckStripping = doc->m_bCheckHandling = 1;
            if (strand == 0.6) {
                doc->m_dStrandDiameter = 0.6;
                doc->m_dStrandUnitArea = 0.217;  // in2
            }
            doc->m_dImpactShipping = impact;
            doc->RunAnalysis();
            const double cracking = doc->m_dShipCrackingSafetyFactor;
            const double rollover = doc->m_dShipFailureSafetyFactor;
            EXPECT_GE(cracking, 0.0);
            EXPECT_LE(cracking, lastCracking);
            EXPECT_GT(rollover, 0.0);
            EXPECT_LE(rollover, lastRollover);
            lastCracking = cracking;
            lastRollover = rollover;
        }
    }
}

// Example 3 shipped on its bunks 10 ft from each end, lifted 3 ft in, then 12 ft in (which gave
// z0 8.521 and 2.551 in, FS against rollover 2.010 and 2.181, by the lifting points). On the
// truck it rests on the bunks alone: L = 106 ft, l = 86 ft, w = 767 in2 x 0.150 kcf / 144 =
// 0.7989583 klf, Iyy = 37634 in4, shipped at f'ci = 4.5 ksi, E = 33000 x 0.150^1.5 x sqrt 4.5 =
// 4066.840 ksi:
//   z0 = 12^3 x 0.7989583 / (12 x 4066.840 x 37634 x 106) (0.1 x 86^5 - 10^2 x 86^3 + 3 x 10^4 x
//      86 + 1.2 x 10^5) = 1380.6 / 1.946815e11 x (470427017.6 - 63605600 + 2580000 + 120000)
//      = 2.904156 in
//   40 % impact downward, k = 1.4: r = 40500 / (1.4 x 106 x 0.7989583) = 341.583584 in;
//      theta'_max = (36 - 24 x 0.06) / r + 0.06 = 0.161176 rad;
//      z'0 = (1 + 2.5 x 0.161176) 1.4 x 2.904156 = 5.704097 in
//      q = (86 / 106)^2 - 0.333 = 0.325241, ei = 10.6 x 0.125 q + 1 = 1.430945 in
//      y = 1.834806 (camber) + 108 - 24 = 85.834806 in
//      FS rollover = 0.101176 r / (5.704097 x 0.161176 + 1.430945 + 85.834806 x 0.161176)
//         = 2.135336 (upward, k = 0.6: 3.282186)
TEST_F(HandlingExamplesTest, Example3OnItsBunksWhereverItWasLifted) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const double lift : {3.0, 12.0}) {
            SCOPED_TRACE(testing::Message() << "lifted " << lift << " ft in, units " << units);
            auto d = Example(3, units, [lift](CKordelDoc& e) {
                e.m_bCheckStripping = e.m_bCheckHandling = 1;
                e.m_dShipSupportLeft = e.m_dShipSupportRight = 10;
                e.m_dLiftSupportLeft = e.m_dLiftSupportRight = lift;
            });
            EXPECT_NEAR(d->m_dShipFailureTilt, 0.161176, 1e-6);
            EXPECT_NEAR(d->m_dShipFailureDeflection, 5.704097, 1e-6);
            EXPECT_NEAR(d->m_dShipFailureSafetyFactor, 2.135336, 1e-6);
        }
    }
}

// Example 4 (a 193 ft girder, w = 1.2883333 klf, Iyy = 87170 in4, btf = 50.875 in, St = 30365.88
// in3) shipped at f'ci = 7.5 ksi (fr = 0.24 sqrt 7.5 = 0.657267 ksi, E = 33000 x 0.150^1.5 x
// sqrt 7.5 = 5250.268 ksi) with 40 % impact, K_theta = 40500 in-k/rad, alpha = 0.06 rad, camber
// -4.498171 in, centre of gravity 108 in and roll centre 24 in above the road (y = 79.501829 in),
// dual tires 36 in out; z0 = 12^3 w / (12 E Iyy L) (0.1 l^5 - a^2 l^3 + 3 a^4 l + 1.2 a^5) of
// the girder on its bunks a from each end.
// On bunks 42 ft from each end (0.218 L), l = 109 ft:
//   z0 = 1728 x 1.2883333 / (12 x 5250.268 x 87170 x 193) (1538623954.9 - 2284431156 +
//   1017524592 + 156829478.4) = 0.900084 in, 1.4 x that = 1.260118 in downward.
//   At the bunks M = -w 42^2 / 2 = -1136.31 k-ft; the top prestress at the left bunk (P/S
//   -0.011797, P/T +0.514847 ksi, the shipping table's) 0.503050 ksi; downward, k = 1.4:
//   ft = 0.503050 - 12 x 1.4 x 1136.31 / 30365.88 = -0.125616 ksi; theta = (0.657267 -
//   0.125616) 87170 / 25.4375 / (12 x 1.4 x 1136.31) = 0.095436 rad; at mid-span M = 1.4 x
//   777.026 k-ft, ft = -0.458187 + 12 x 1087.836 / 30365.88 = -0.028295 ksi, theta = 0.165112
//   rad: the bunks govern. r = 40500 / (1.4 x 193 x 1.2883333) = 116.343345 in; l / L = 109 /
//   193, q = -0.014038, ei = 19.3 x 0.125 x 0.014038 + 1 = 1.033868 in; FS = (0.095436 - 0.06) r
//   / (1.260118 x 0.095436 + 1.033868 + 79.501829 x 0.095436) = 0.471631 (upward, k = 0.6: the
//   bunks 0.373153 rad, mid-span 0.234793 rad, FS 2.393218).
// On its own bunks, 10 ft from each end, l = 173 ft: z0 = 1728 x 1.2883333 / (12 x 5250.268 x
//   87170 x 193) (15496389209.3 - 517771700 + 5190000 + 120000) = 31.471003 in, 1.4 x that =
//   44.059404 in. At the bunks -64.417 k-ft against the prestress's 1.930541 ksi (the
//   post-tensioning anchored there), theta 8.08 rad downward; mid-span, 4755.399 k-ft, ft =
//   -0.458187 + 12 x 1.4 x 4755.399 / 30365.88 = 2.172750 ksi, theta = 2.830017 x 87170 /
//   25.4375 / (12 x 1.4 x 4755.399) = 0.121391 rad governs; q = 0.470485, ei = 2.135044 in; FS =
//   0.061391 r / (44.059404 x 0.121391 + 2.135044 + 79.501829 x 0.121391) = 0.416850.
TEST_F(HandlingExamplesTest, Example4ShippedOnBunksFarInCracksAtTheBunks) {
    struct Case {
        double a;      // ft from each end
        double theta;  // rad
        double z0;     // in, downward
        double fs;
        int section;
    };
    const Case cases[] = {{42.0, 0.095436, 1.260118, 0.471631, kCracksAtSupports},
                          {10.0, 0.121391, 44.059404, 0.416850, kCracksAtMidLength}};
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.a << " ft, units " << units);
            auto d = Example(4, units, [&c](CKordelDoc& e) {
                e.m_bCheckStripping = e.m_bCheckHandling = 1;
                e.m_dShipSupportLeft = e.m_dShipSupportRight = c.a;
            });
            EXPECT_NEAR(d->m_ShippingArrays.m_adMoment[kStationLeftShip][kImpactDown] / 1.4,
                        -1.288333 * c.a * c.a / 2, 0.01);
            EXPECT_NEAR(d->m_dShipCrackingTilt, c.theta, 2e-6);
            EXPECT_NEAR(d->m_dShipLateralDeflection, c.z0, 1e-6);
            EXPECT_NEAR(d->m_dShipCrackingSafetyFactor, c.fs, 2e-6);
            EXPECT_EQ(d->m_nShipCrackingSection, c.section);
        }
    }
}

/// The strength rows of a handling check [station][ImpactDirection].
using HandlingRowField = double (HandlingStrengthArrays::*)[kStationCount][kImpactDirectionCount];
constexpr HandlingRowField kHandlingRowFields[] = {
    &HandlingStrengthArrays::m_adAps,       &HandlingStrengthArrays::m_adDp,
    &HandlingStrengthArrays::m_adC,         &HandlingStrengthArrays::m_adFps,
    &HandlingStrengthArrays::m_adMoment,    &HandlingStrengthArrays::m_adMu,
    &HandlingStrengthArrays::m_adPhiMn,     &HandlingStrengthArrays::m_adMr,
    &HandlingStrengthArrays::m_adMcr,       &HandlingStrengthArrays::m_adPhi,
    &HandlingStrengthArrays::m_adMrMcrRatio};

// A truck support and a lifting point 0 ft from one end of a girder whose length is not exact in
// binary, the others 10 ft and 6 ft from the other end: example 2 on a girder of 97.80 ft over its
// span of 95 ft (end distance 1.4 ft), and example 4, spliced, of segments 63.1 + 2 + 63.1 + 2 +
// 63.1 ft on a girder of 193.3 ft over 192.3 ft. No strand is developed or anchored at the very
// end, whichever end it is: the prestress rows there are 0 and, with no tendon, the strength rows
// count Aps = 0 and give Mr = 0; the support at the right end gives the rows of its mirror at the
// left, with no message (the right end gave one per strand group, "The section 97.80 ft from the
// left girder end lies off the girder, which is 97.80 ft long ...", and "Error in strand force
// reduction routine. Code:none.", or "... lies outside the girder segments" on the spliced
// girder, and counted Aps 3.81 in2 and Mr 2,509 k-ft at 97.80 ft of example 2). The tendons of
// example 4, jacked from one end, lose force to friction along it and mirror nothing.
TEST_F(HandlingExamplesTest, ASupportAtEitherGirderEndGivesTheRowsOfItsMirror) {
    struct Girder {
        int example;
        double G, L;     // girder length and design span, ft
        double segment;  // length of each of three segments, ft; 0: one piece
    };
    const Girder girders[] = {{2, 97.8, 95.0, 0.0}, {4, 193.3, 192.3, 63.1}};
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const Girder& g : girders) {
            SCOPED_TRACE(testing::Message() << "example " << g.example << ", units " << units);
            const bool mirrored = g.segment == 0;  // no tendon
            // The supports at the left end (atLeft) or at the right end.
            const auto handled = [&](bool atLeft) {
                host.ClearMessages();
                auto d = Example(g.example, units, [&](CKordelDoc& e) {
                    const ProjectModel before = e;
                    e.m_dGirderLength = e.m_dReleaseSpan = g.G;
                    e.m_dDesignSpan = g.L;
                    FollowGirderLength(before, LengthDependents(e));
                    for (int s = 0; s < 3 && g.segment > 0; ++s)
                        e.m_adSegments[s][kSegmentLength] = g.segment;
                    e.m_bCheckStripping = e.m_bCheckHandling = 1;
                    e.m_dShipSupportLeft = atLeft ? 0.0 : 10.0;
                    e.m_dShipSupportRight = atLeft ? 10.0 : 0.0;
                    e.m_dLiftSupportLeft = atLeft ? 0.0 : 6.0;
                    e.m_dLiftSupportRight = atLeft ? 6.0 : 0.0;
                });
                for (const auto& m : host.Messages()) ADD_FAILURE() << m.text;
                return d;
            };
            const auto left = handled(true);
            const auto right = handled(false);
            const double endOffset = left->m_ShippingArrays.m_dEndOffset;  // ft
            EXPECT_EQ(left->m_adStationX[kStationLeftShip] + endOffset, 0.0);
            EXPECT_NEAR(right->m_adStationX[kStationRightShip] + endOffset, g.G, 1e-12);
            const struct {
                const char* name;
                HandlingStrengthArrays CKordelDoc::*record;
                int leftEnd, rightEnd;  // stations at the left and at the right girder end
            } stages[] = {
                {"shipping", &CKordelDoc::m_ShippingArrays, kStationLeftShip, kStationRightShip},
                {"lifting", &CKordelDoc::m_LiftingArrays, kStationLeftLift, kStationRightLift}};
            for (const auto& stage : stages) {
                const HandlingStrengthArrays& L = (*left).*stage.record;
                const HandlingStrengthArrays& R = (*right).*stage.record;
                const int l = stage.leftEnd, r = stage.rightEnd;
                for (int dir : {kImpactDown, kImpactUp}) {
                    SCOPED_TRACE(testing::Message() << stage.name << ", impact direction " << dir);
                    const int ps = HandlingStressSlot(dir, kHandlingStressPretension);
                    EXPECT_EQ(L.m_adStressTop[l][ps], 0.0);
                    EXPECT_EQ(L.m_adStressBottom[l][ps], 0.0);
                    EXPECT_EQ(R.m_adStressTop[r][ps], 0.0);
                    EXPECT_EQ(R.m_adStressBottom[r][ps], 0.0);
                    if (!mirrored) continue;
                    // At the very end: no strand, no moment, no strength.
                    EXPECT_EQ(L.m_adAps[l][dir], 0.0);
                    EXPECT_EQ(L.m_adMr[l][dir], 0.0);
                    EXPECT_EQ(R.m_adAps[r][dir], 0.0);
                    EXPECT_EQ(R.m_adMr[r][dir], 0.0);
                    for (const HandlingRowField f : kHandlingRowFields) {
                        EXPECT_NEAR((R.*f)[r][dir], (L.*f)[l][dir],
                                    1e-9 * std::max(1.0, std::fabs((L.*f)[l][dir])));
                    }
                    for (int entry = 0; entry < kHandlingStressEntryCount; ++entry) {
                        const int slot = HandlingStressSlot(dir, entry);
                        EXPECT_NEAR(R.m_adStressTop[r][slot], L.m_adStressTop[l][slot], 1e-9);
                        EXPECT_NEAR(R.m_adStressBottom[r][slot], L.m_adStressBottom[l][slot], 1e-9);
                    }
                }
            }
            if (!mirrored) continue;
            EXPECT_NEAR(right->m_dShipFailureSafetyFactor, left->m_dShipFailureSafetyFactor, 1e-9);
            EXPECT_NEAR(right->m_dShipCrackingSafetyFactor, left->m_dShipCrackingSafetyFactor,
                        1e-9);
            EXPECT_NEAR(right->m_dLiftSafetyFactor, left->m_dLiftSafetyFactor, 1e-9);
        }
    }
}

// Example 4 (193 ft, three segments 63 + 2 + 63 + 2 + 63 ft), lifted and shipped from its very
// ends, with segments that sum within the rule's 0.001 ft of the girder: the last segment
// 62.9991 ft (192.9991 ft in all) or the first 63.0009 ft (193.0009 ft). The segments' outer ends
// are the girder's ends, so both designs take the right end as the exact sum does: nothing
// anchored or developed there, no message, and the same rows at both ends (the short sum said
// "The section 193.00 ft from the left girder end lies outside the girder segments, which with
// their closure pours run from 0 to 193.00 ft: ..." and "Error in strand force reduction routine.
// A station lies outside the girder segments; ...", and kept the fraction of the section before;
// the long one left the right end 0.0009 ft inside the last segment: 0.0009 / 2.5 ft = 0.00036
// of the strands' force anchored there, 0.1115 kip, where the left end anchors none).
TEST_F(HandlingExamplesTest, SplicedSegmentsWithinTheRulesToleranceEndAtTheGirderEnds) {
    const struct {
        const char* name;
        int segment;
        double change;  // ft
    } cases[] = {{"the last segment 0.0009 ft short", 2, -0.0009},
                 {"the first segment 0.0009 ft long", 0, 0.0009}};
    const int ends[] = {kStationLeftLift, kStationRightLift, kStationLeftShip, kStationRightShip};
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        const auto handled = [&](int segment, double change) {
            host.ClearMessages();
            auto d = BuiltExample(4);
            d->m_nUnits = units;
            d->m_adSegments[segment][kSegmentLength] += change;
            d->m_bCheckStripping = d->m_bCheckHandling = 1;
            d->m_dShipSupportLeft = d->m_dShipSupportRight = 0.0;
            d->m_dLiftSupportLeft = d->m_dLiftSupportRight = 0.0;
            EXPECT_EQ(d->AnalyseOrHold(CKordelDoc::RulesAsked::Always), std::nullopt);
            for (const auto& m : host.Messages()) ADD_FAILURE() << m.text;
            return d;
        };
        const auto exact = handled(0, 0.0);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", units " << units);
            const auto d = handled(c.segment, c.change);
            for (const int i : ends) {
                SCOPED_TRACE(testing::Message() << "station " << i);
                EXPECT_EQ(d->m_adJackingForceAtStation[i], 0.0);
                for (int g = 0; g < d->m_nStrandGroupCount; ++g)
                    EXPECT_EQ(d->m_aStrandRowDevelopment[g][kDevArea + i], 0.0) << "group " << g;
                for (const auto record :
                     {&CKordelDoc::m_LiftingArrays, &CKordelDoc::m_ShippingArrays}) {
                    const HandlingStrengthArrays& A = (*d).*record;
                    const HandlingStrengthArrays& E = (*exact).*record;
                    for (int dir : {kImpactDown, kImpactUp}) {
                        for (const HandlingRowField f : kHandlingRowFields) {
                            EXPECT_NEAR((A.*f)[i][dir], (E.*f)[i][dir],
                                        1e-9 * std::max(1.0, std::fabs((E.*f)[i][dir])));
                        }
                    }
                    for (int slot = 0; slot < kHandlingStressSlots; ++slot) {
                        EXPECT_NEAR(A.m_adStressTop[i][slot], E.m_adStressTop[i][slot], 1e-9);
                        EXPECT_NEAR(A.m_adStressBottom[i][slot], E.m_adStressBottom[i][slot], 1e-9);
                    }
                }
            }
        }
    }
}

// Every example design with "Check Stripping" and "Check Handling/Stability" on: the three checks
// run in the analysis and leave only finite numbers.
TEST_F(HandlingExamplesTest, EveryExampleRunsTheThreeChecksWithFiniteResults) {
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE(example);
        frame.m_nSeedChoice = example;
        auto doc = NewDoc();
        doc->OnNewDocument();
        doc->m_bCheckStripping = doc->m_bCheckHandling = 1;
        doc->RunAnalysis();
        const CKordelDoc& d = *doc;
        int notFinite = 0;
        const auto count = [&](const auto& values) {
            const double* p = reinterpret_cast<const double*>(&values);
            for (size_t k = 0; k < sizeof(values) / sizeof(double); ++k) {
                notFinite += !std::isfinite(p[k]);
            }
        };
        for (const HandlingStrengthArrays* R : {&d.m_LiftingArrays, &d.m_ShippingArrays}) {
            count(R->m_adStressBottom), count(R->m_adStressTop), count(R->m_adAps);
            count(R->m_adDp), count(R->m_adAs), count(R->m_adDs), count(R->m_adC);
            count(R->m_adA), count(R->m_adFps), count(R->m_adMoment), count(R->m_adMu);
            count(R->m_adPhiMn), count(R->m_adMr), count(R->m_adMcr), count(R->m_adMrMcrRatio);
            count(R->m_adMrMuRatio), count(R->m_adMrCmp), count(R->m_adPhi);
            count(R->m_adDepthRatio), count(R->m_adBalancedShare);
        }
        count(d.m_adStripCaseFci), count(d.m_adStripTensionSteelArea);
        count(d.m_adStripPrestressBottom), count(d.m_adStripPrestressTop);
        count(d.m_adStripGirderBottom), count(d.m_adStripGirderTop);
        count(d.m_adStripTotalBottom), count(d.m_adStripTotalTop);
        count(d.m_aHandlingBeta1), count(d.m_aHandlingHf), count(d.m_aHandlingFc);
        count(d.m_aHandlingAlpha1), count(d.m_aHandlingB), count(d.m_adHandlingStrandArea);
        count(d.m_adHandlingStrandCentroid), count(d.m_aHandlingBarArea);
        count(d.m_aHandlingBarCentroid);
        const double single[] = {d.m_dStripFci,
                                 d.m_dReleaseTensionAllowable,
                                 d.m_dReleaseRuptureStress,
                                 d.m_dReleaseCompressionAllowable,
                                 d.m_dShipTensionAllowable,
                                 d.m_dShipRuptureStress,
                                 d.m_dShipCompressionAllowable,
                                 d.m_dLiftInitialEccentricity,
                                 d.m_dLiftCamber,
                                 d.m_dLiftRollAxisHeight,
                                 d.m_dLiftLateralDeflection,
                                 d.m_dLiftInitialTilt,
                                 d.m_dLiftCrackingTilt,
                                 d.m_dLiftSafetyFactor,
                                 d.m_dShipCrackingTilt,
                                 d.m_dShipFailureTilt,
                                 d.m_dShipLateralDeflection,
                                 d.m_dShipFailureDeflection,
                                 d.m_dShipCrackingSafetyFactor,
                                 d.m_dShipFailureSafetyFactor};
        count(single);
        EXPECT_EQ(notFinite, 0);
        EXPECT_EQ(d.m_dStripFci, d.m_dBeamFci);
        // Example 3's top flange at its lifting points, 6 ft in, is beyond the rupture stress
        // under the prestress and the weight alone (-0.535 against -0.509 ksi): it cracks at no
        // tilt, and the hanging girder has no margin.
        if (example == 3) {
            EXPECT_EQ(d.m_dLiftSafetyFactor, 0.0);
            EXPECT_EQ(d.m_nLiftCrackingSection, kCracksAtSupports);
        } else {
            EXPECT_GT(d.m_dLiftSafetyFactor, 0.0);
        }
        EXPECT_GT(d.m_dShipFailureSafetyFactor, 0.0);
        if (d.m_nPrestressType == kPretensionOnly) {
            EXPECT_EQ(d.m_abStripCaseActive[kStripCaseA], 1);
        }
    }
}

}  // namespace
}  // namespace kordel::test
