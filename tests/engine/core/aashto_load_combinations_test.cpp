// The load combinations against hand calculations: the load modifier by design code, the factors
// of a permanent load, and the factored effect of a group, each permanent load at its greatest
// factor where it adds to the effect and its least where it lessens it.
#include "engine/core/aashto_load_combinations.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "tests/engine/core/provision_test_support.h"

namespace kordel {
namespace {

TEST(AashtoLoadCombinationsTest, LoadModifierByDesignCode) {
    // LRFD: 0.95 x 1.05 x 1.05 = 1.047375; the Standard Specifications have no modifier.
    EXPECT_NEAR(LoadModifier(test::kLrfd, 0.95, 1.05, 1.05), 1.047375, 1e-12);
    EXPECT_EQ(LoadModifier(test::kStandard, 0.95, 1.05, 1.05), 1.0);
}

TEST(AashtoLoadCombinationsTest, PermanentLoadFactors) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double greatest, codeLeast, least;
    } cases[] = {
        {"LRFD DC", 1.25, 0.90, 0.90},
        {"LRFD DW", 1.50, 0.65, 0.65},
        {"a greatest entered below the code's least", 0.80, 0.90, 0.80},
        {"no least set (Standard Specifications)", 1.30, kNone, 1.30},
    };
    for (const Case& c : cases) {
        const PermanentLoadFactor f = PermanentFactor(c.greatest, c.codeLeast);
        EXPECT_EQ(f.greatest, c.greatest) << c.what;
        EXPECT_EQ(f.least, c.least) << c.what;
        // the greatest where the load acts in the direction checked (or is none), the least
        // against it
        EXPECT_EQ(f.For(10.0, 1.0), c.greatest) << c.what;
        EXPECT_EQ(f.For(-10.0, -1.0), c.greatest) << c.what;
        EXPECT_EQ(f.For(0.0, -1.0), c.greatest) << c.what;
        EXPECT_EQ(f.For(-10.0, 1.0), c.least) << c.what;
        EXPECT_EQ(f.For(10.0, -1.0), c.least) << c.what;
    }
}

// eta 1.05, gamma_DC 1.25 / 0.90, gamma_DW 1.5 / 0.65, gamma_LL 1.75, gamma_RM 0.5.
constexpr StrengthLoadFactors kFactors{1.05, {1.25, 0.9}, {1.5, 0.65}, 1.75, 0.5};

/// Component loads of the effects `loads`, each a load of its own.
ComponentLoads Loads(std::initializer_list<double> loads) {
    ComponentLoads DC;
    for (const double load : loads) DC.Add(load);
    return DC;
}

TEST(AashtoLoadCombinationsTest, FactoredEffectOfAGroup) {
    struct Case {
        const char* what;
        std::initializer_list<double> DC;
        double RM, DW, LL, direction, effect;
    } cases[] = {
        // Every load adds: 1.05 x (1.25 x 1000 + 0.5 x (-200) + 1.5 x 100 + 1.75 x 800)
        //   = 1.05 x (1250 - 100 + 150 + 1400) = 2835 kip-ft.
        {"all adding", {1000}, -200, 100, 800, 1.0, 2835.0},
        // A live load that turns the positive group's moment negative: the effect is the
        // negative one, the dead loads that lessen it at their least:
        // 1.05 x (0.90 x 1000 - 100 + 0.65 x 100 - 1750) = 1.05 x (-885) = -929.25 kip-ft.
        {"negative whatever the factors", {1000}, -200, 100, -1000, 1.0, -929.25},
        // Two component loads of opposite signs in one combination, each at its own factor:
        // 1.05 x (1.25 x 300 + 0.90 x (-100) + 1.75 x 50) = 1.05 x 372.5 = 391.125 kip.
        {"one lessening, one adding", {300, -100}, 0, 0, 50, 1.0, 391.125},
        // The same loads checked in the negative direction with a live load of that sign:
        // 1.05 x (0.90 x 300 + 1.25 x (-100) + 1.75 x (-400)) = 1.05 x (-555) = -582.75 kip.
        {"the same, negative", {300, -100}, 0, 0, -400, -1.0, -582.75},
        // A group whose effect keeps the sign of its direction takes that direction's factors,
        // though the other direction's would give the other sign: 1.05 x (1.25 x 100 - 0.90 x 100
        // + 1.75 x 1) = 1.05 x 36.75 = 38.5875.
        {"sign of its own direction", {100, -100}, 0, 0, 1, 1.0, 38.5875},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FactoredEffect(kFactors, Loads(c.DC), c.RM, c.DW, c.LL, c.direction), c.effect,
                    1e-9)
            << c.what;
    }
}

// Example 3 at its critical section for shear near the pier (99.70 ft): the girder 211.1 and
// deck 237.8 sag on their simple span, the barriers -150.2, wearing surface -175.4, restraint
// -1170.6 and live load -1434.2 hog on the continuous girder. The girder and deck lessen the
// negative moment and take 0.90: 0.90 x 448.9 - 1.25 x 150.2 - 0.5 x 1170.6 - 1.5 x 175.4
// - 1.75 x 1434.2 = 404.01 - 187.75 - 585.3 - 263.1 - 2509.85 = -3141.99 kip-ft (at 1.25 for
// every component load, -2984.9).
TEST(AashtoLoadCombinationsTest, SaggingDeadLoadsLessenAPierMoment) {
    const StrengthLoadFactors f{1.0, {1.25, 0.9}, {1.5, 0.65}, 1.75, 0.5};
    const ComponentLoads DC = Loads({211.1, 237.8, -150.2});
    EXPECT_NEAR(FactoredEffect(f, DC, -1170.6, -175.4, -1434.2, -1.0), -3141.99, 1e-9);
    // Its positive moment, with the positive restraint 720.5 and live load 313.2, sags, and the
    // hogging loads lessen it: 1.25 x 448.9 - 0.90 x 150.2 + 0.5 x 720.5 - 0.65 x 175.4
    // + 1.75 x 313.2 = 561.125 - 135.18 + 360.25 - 114.01 + 548.1 = 1220.285 kip-ft.
    EXPECT_NEAR(FactoredEffect(f, DC, 720.5, -175.4, 313.2, 1.0), 1220.285, 1e-9);
}

TEST(AashtoLoadCombinationsTest, NegativeMomentComponentLoads) {
    // The composite loads each as they are, the loads on the girder alone only where their sum
    // hogs: barriers 30, other composite -5, and girder 40 + deck -100 = -60; at a section where
    // the girder alone sags (deck 0) its 40 is not counted.
    LoadEffectRecord M{};
    M[kCaseGirder] = 40.0;
    M[kCaseDeck] = -100.0;
    M[kCaseBarriers] = 30.0;
    M[kCaseOtherComposite] = -5.0;
    const ComponentLoads hogging = NegativeMomentComponentLoads(M);
    EXPECT_EQ(hogging.positive, 30.0);
    EXPECT_EQ(hogging.negative, -65.0);
    M[kCaseDeck] = 0.0;
    const ComponentLoads sagging = NegativeMomentComponentLoads(M);
    EXPECT_EQ(sagging.positive, 30.0);
    EXPECT_EQ(sagging.negative, -5.0);
    // As a negative moment: 1.05 x (0.90 x 30 + 1.25 x (-5) + 1.25 x (-60) + 1.75 x (-900))
    //   = 1.05 x (27 - 6.25 - 75 - 1575) = 1.05 x (-1629.25) = -1710.7125 kip-ft.
    M[kCaseDeck] = -100.0;
    EXPECT_NEAR(FactoredEffect(kFactors, NegativeMomentComponentLoads(M), 0, 0, -900, -1.0),
                -1710.7125, 1e-9);
}

}  // namespace
}  // namespace kordel
