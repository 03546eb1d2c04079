// The time functions, size factors and time grids of the restraint-moment analysis against hand
// values (ACI 209R-92 functions as NCHRP Report 322 takes them).
#include "engine/liveload/creep_restraint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kordel {
namespace {

TEST(CreepRestraintTest, TimeFunctions) {
    // 100 days: 100^0.6 = 15.8489, / 25.8489 = 0.613136; 100 / 155 = 0.645161; 100 / 135.
    EXPECT_NEAR(RestraintCreepTime(100), 0.613136, 1e-6);
    EXPECT_NEAR(GirderShrinkageTime(100), 100.0 / 155.0, 1e-12);
    EXPECT_NEAR(DeckShrinkageTime(100), 100.0 / 135.0, 1e-12);
    // Before the start nothing has happened (and nothing is NaN).
    EXPECT_EQ(RestraintCreepTime(-5), 0.0);
    EXPECT_EQ(GirderShrinkageTime(-5), 0.0);
    EXPECT_EQ(DeckShrinkageTime(-5), 0.0);
}

TEST(CreepRestraintTest, ModulusRelaxationAndSizeFactors) {
    // 33 x 150^1.5 x sqrt(6000) = 33 x 1837.117 x 77.4597 = 4,695,982 psi.
    EXPECT_NEAR(ConcreteModulusPsi(6000, 150), 4695982, 1);
    EXPECT_EQ(ConcreteModulusPsi(0, 150), 0.0);
    // 202500 / 243000 - 0.55 = 0.283333; low stresses keep 0.05.
    EXPECT_NEAR(RelaxationRatio(202500, 243000), 0.283333, 1e-6);
    EXPECT_EQ(RelaxationRatio(100000, 243000), 0.05);
    // VS = 3 in: creep 1.145 - 0.279 = 0.866, shrinkage 1.13 - 0.2658 = 0.8642; VS = 6: creep 0.68.
    EXPECT_NEAR(CreepSizeFactor(3), 0.866, 1e-12);
    EXPECT_NEAR(ShrinkageSizeFactor(3), 0.8642, 1e-12);
    EXPECT_EQ(CreepSizeFactor(6), 0.68);
}

TEST(CreepRestraintTest, AgesToContinuity) {
    // Continuity at 20 days: the standard ages 1, 3, 6, 11, 18 and then 20 itself.
    EXPECT_EQ(AgesToContinuity(20), (std::vector<double>{1, 3, 6, 11, 18, 20}));
    // Continuity on a standard age repeats it (a step of no length).
    EXPECT_EQ(AgesToContinuity(6), (std::vector<double>{1, 3, 6, 6}));
}

TEST(CreepRestraintTest, TimePointsAfterContinuityAt90Days) {
    // Each standard age is shifted by 90 days while its gap to the one before is 90 days or
    // less (up to 300 + 90 = 390); from 400 on the gaps are wider and the ages stand as they
    // are; the list ends at 10000.
    const std::vector<double> expected = {
        90,   91,   93,   96,   101,  108,  118,  132,  150,  170,  190,
        215,  240,  290,  340,  390,  400,  500,  600,  800,  1000, 1250,
        1500, 1800, 2100, 2500, 3000, 3500, 4000, 5000, 6000, 8000, 10000,
    };
    EXPECT_EQ(TimePointsAfterContinuity(90), expected);
}

TEST(CreepRestraintTest, InteriorFactorAndStepCreep) {
    // c = 0: (6 - 3) / (1 - 4) = -1.
    EXPECT_NEAR(InteriorRestraintFactor(0), -1.0, 1e-12);
    // Step from 20 to 30 days, phi = 0.5: beta = 1.13 x 25^-0.094 = 0.83497, x = 0.41749,
    // b = 1 - exp(-0.41749) = 0.34130, a = b / x = 0.81751.
    const StepCreepFactors f = StepCreep(0.5, 20, 30);
    EXPECT_NEAR(f.b, 0.34130, 1e-4);
    EXPECT_NEAR(f.a, 0.81751, 1e-4);
    // No creep in the step: b = 0 and a takes its limit 1, not 0/0.
    const StepCreepFactors none = StepCreep(0, 20, 30);
    EXPECT_EQ(none.b, 0.0);
    EXPECT_EQ(none.a, 1.0);
}

TEST(CreepRestraintTest, Relaxation) {
    const RelaxationConstants low = StrandRelaxationConstants(true);
    const RelaxationConstants relieved = StrandRelaxationConstants(false);
    EXPECT_EQ(low.K, 45.0);
    EXPECT_EQ(low.fpy, 243000.0);
    EXPECT_EQ(relieved.K, 10.0);
    EXPECT_EQ(relieved.fpy, 230000.0);

    // Released at 1 day, from 10 to 99 days: log10(100 / 11); from the release (age -1 + 1 = 0)
    // there is no log-time yet.
    EXPECT_NEAR(RelaxationLogTimeStep(10, 99, 1), std::log10(100.0 / 11.0), 1e-12);
    EXPECT_NEAR(RelaxationLogTimeStep(0, 10, 1), 1.041393, 1e-6);
    EXPECT_EQ(RelaxationLogTimeStep(-1, 10, 1), 0.0);

    struct Case {
        double f, dLogTime;
        bool lowRelaxation;
        double loss;
        const char* derivation;
    };
    const Case cases[] = {
        {202500, 1.0, true, 1275.0,
         "low relaxation: 202500 / 243000 - 0.55 = 0.283333; 202500 x 0.283333 / 45 = 1275"},
        {100000, 2.0, false, 1000.0,
         "stress-relieved at a low stress: the ratio keeps 0.05; 100000 x 2 x 0.05 / 10 = 1000"},
        {202500, 0.0, true, 0.0, "no log-time, no relaxation"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RelaxationLoss(c.f, c.dLogTime, StrandRelaxationConstants(c.lowRelaxation)),
                    c.loss, 1e-6)
            << c.derivation;
    }
    // Before a release at 1 day: log10(24) = 1.380211 times 1275 = 1759.769 psi.
    EXPECT_NEAR(RelaxationBeforeRelease(202500, 1.0, low), 1759.769, 1e-3);
    // The rate per psi at the mean stress: 0.283333 / 45 = 0.0062963 over one log cycle.
    EXPECT_NEAR(RelaxationLossRate(1.0, 202500, low), 0.0062963, 1e-7);
}

TEST(CreepRestraintTest, StrandStressesAndLosses) {
    // BT-72 girder: A = 767 in2, I = 545894 in4, strands 30 in below the centroid, Aps = 5.508
    // in2 at 190000 psi (P = 1,046,520 lb), girder moment 1101 kip-ft = 13,212,000 lb-in:
    // P / A = 1364.43, P e^2 / I = 1725.36, M e / I = 726.07; fcgp = 2363.73 psi.
    EXPECT_NEAR(RestraintStressAtStrands(767, 545894, 30, 5.508, 190000, 1101 * 12000.0), 2363.73,
                0.01);

    // Release: fpi = 202500, RE0 = 1759.77, ni = 29e6 / 4e6 = 7.25, Mg = 800 kip-ft; fcgp at
    // 200740.23 psi = 2736.88 psi; 1 + 7.25 x 5.508 x (1/767 + 900/545894) = 1.117898; elastic
    // shortening 7.25 x 2736.88 / 1.117898 = 17749.7; fp = 202500 - 17749.7 - 1759.77 = 182990.5.
    EXPECT_NEAR(
        StrandStressAfterRelease(202500, 1759.77, 7.25, 767, 545894, 30, 5.508, 800 * 12000.0),
        182990.5, 0.1);

    // Creep 1000 x 2.0 x 7 x 0.8 x 0.1; shrinkage 600 x 29 x 0.85 x 0.2; gain 12e6 x 6 x 40
    // / 1.2e6.
    EXPECT_NEAR(RestraintCreepLoss(1000, 2.0, 7.0, 0.8, 0.1), 1120.0, 1e-9);
    EXPECT_NEAR(RestraintShrinkageLoss(600, 0.85, 0.2), 2958.0, 1e-9);
    EXPECT_NEAR(RestraintElasticGain(12.0e6, 6.0, 40.0, 1.2e6), 2400.0, 1e-9);
}

TEST(CreepRestraintTest, SectionsAndDeckShrinkage) {
    // VS = 3 in: exposed perimeter 767 / 3 = 255.667 in, 42 in of it under the deck:
    // 767 / 213.667 = 3.5897 in. A flange wider than the perimeter gives no positive ratio.
    EXPECT_NEAR(VolumeToSurfaceUnderDeck(767, 3.0, 42), 3.5897, 1e-4);
    EXPECT_LE(VolumeToSurfaceUnderDeck(767, 3.0, 300), 0.0);

    // 4000 psi deck: 7 days 28000 / 9.95 = 2814.07 psi; 28 days 112000 / 27.8 = 4028.78 psi.
    EXPECT_NEAR(MoistCuredStrengthAtAge(4000, 7), 2814.07, 0.01);
    EXPECT_NEAR(MoistCuredStrengthAtAge(4000, 28), 4028.78, 0.01);

    // esd 600, phiu 2.0, nDeck 7, nt 8: X = 0.42, 1 + 0.24 = 1.24, exp(-0.338710) = 0.712705,
    // 600 x 0.287295 / 0.42 = 410.44; with no creep (X = 0) 600 / 1.24 = 483.87.
    EXPECT_NEAR(CreepRelievedDeckShrinkage(600, 2.0, 7.0, 8.0), 410.44, 0.01);
    EXPECT_NEAR(CreepRelievedDeckShrinkage(600, 0.0, 7.0, 8.0), 483.87, 0.01);

    // Deck 3600 ksi x 8 in x 9 ft: 3600 x 8 x 9 x 12 = 3,110,400 against the girder's 4.7e6 psi x
    // 767 / 1000 = 3,604,900: 300 / 1.862826 = 161.05.
    EXPECT_NEAR(GirderRestrainedStrain(300, 3600, 8, 9, 4.7e6, 767), 161.05, 0.01);

    // 246 x 10^-6 on the deck: 246e-6 x 3600 x 8 x 108 = 765.2 kip at 8/2 + 72 - 50 = 26 in:
    // 19894 kip-in = 1657.84 kip-ft.
    EXPECT_NEAR(DifferentialShrinkageMoment(246, 3600, 8, 9, 72, 50), 1657.84, 0.01);
}

TEST(CreepRestraintTest, RestraintMoments) {
    // A connection 3 ft wide on 100-ft spans: 1.5 x 3 / 100 for two spans, 3 / 100 for more.
    EXPECT_NEAR(RelativeConnectionWidth(2, 3, 100), 0.045, 1e-12);
    EXPECT_NEAR(RelativeConnectionWidth(3, 3, 100), 0.03, 1e-12);

    // Strands from 180000 to 178000 psi, 0.153 in2 each: Pavg = 27387 lb; 26 straight at 30 in
    // (712.062 kip), 10 draped (273.87 kip) 10 in below at the ends, 20 in of drape to 40 ft of a
    // 100-ft span: (40 + 20) x 20 / 100 + 10 = 22 in; (21361.86 + 6025.14) / 12 = 2282.25 kip-ft.
    EXPECT_NEAR(EquivalentPrestressMoment(180000, 178000, 0.153, 26, 10, 30, 10, 20, 40, 100),
                2282.25, 1e-6);

    struct Case {
        double value, expected;
        const char* derivation;
    };
    const Case cases[] = {
        {EndSpanCreepRestraint(1100, 2300, 0.28), -658.0, "(1100 - 1.5 x 2300) x 0.28"},
        {EndSpanShrinkageRestraint(1300, 0.85), 1657.5, "1.5 x 0.85 x 1300"},
        {InteriorSpanCreepRestraint(1200, 2300, 0.3), -450.0, "(2/3 x 1200 - 2300) x 0.3"},
        {InteriorSpanShrinkageRestraint(1300, 0.85), 1105.0, "0.85 x 1300"},
        {EndSupportRestraint(100, 0.05), -95.238095, "-100 / 1.05"},
        {FirstInteriorSupportRestraint(3, 0.05, 100, 50), -150.0, "three spans: -(100 + 50)"},
        {FirstInteriorSupportRestraint(4, 0.0, 100, 50), -71.428571,
         "four spans, c = 0: (3 x 100 + 4 x 50) / (1 - 8)"},
        {SecondInteriorSupportRestraint(3, 100, 50, -150), -150.0, "three spans: -(100 + 50)"},
        {SecondInteriorSupportRestraint(4, 100, 50, -500.0 / 7.0), -114.285714,
         "four spans: -100 - 300 + 4 x 71.428571"},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.derivation;
}

}  // namespace
}  // namespace kordel
