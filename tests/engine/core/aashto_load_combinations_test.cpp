// The load combinations against hand calculations: the load modifier by design code, the factored
// dead loads, the factored moment and shear of a group and the negative composite moment of a
// girder made continuous.
#include "engine/core/aashto_load_combinations.h"

#include <gtest/gtest.h>

#include "tests/engine/core/provision_test_support.h"

namespace kordel {
namespace {

TEST(AashtoLoadCombinationsTest, LoadModifierByDesignCode) {
    // LRFD: 0.95 x 1.05 x 1.05 = 1.047375; the Standard Specifications have no modifier.
    EXPECT_NEAR(LoadModifier(test::kLrfd, 0.95, 1.05, 1.05), 1.047375, 1e-12);
    EXPECT_EQ(LoadModifier(test::kStandard, 0.95, 1.05, 1.05), 1.0);
}

// eta 1.05, gamma_DC 1.25, gamma_DW 1.5, gamma_LL 1.75, gamma_RM 0.5.
constexpr StrengthLoadFactors kFactors{1.05, 1.25, 1.5, 1.75, 0.5};

TEST(AashtoLoadCombinationsTest, FactoredMomentOfAGroup) {
    // DC 1000, restraint -200, DW 100 kip-ft: 1.25 x 1000 + 0.5 x (-200) + 1.5 x 100 = 1300;
    // with LL 800: 1.05 x (1300 + 1.75 x 800) = 1.05 x 2700 = 2835 kip-ft.
    const double dead = FactoredDeadMoment(kFactors, 1000, -200, 100);
    EXPECT_NEAR(dead, 1300.0, 1e-9);
    EXPECT_NEAR(FactoredEffect(kFactors, dead, 800), 2835.0, 1e-9);
    // A negative live-load moment: 1.05 x (1300 - 1.75 x 1000) = -472.5 kip-ft, sign kept.
    EXPECT_NEAR(FactoredEffect(kFactors, dead, -1000), -472.5, 1e-9);
}

TEST(AashtoLoadCombinationsTest, FactoredShearMagnitude) {
    // DC 93, DW 9 kip: 1.25 x 93 + 1.5 x 9 = 116.25 + 13.5 = 129.75 kip.
    const double dead = FactoredDeadShear(kFactors, 93, 9);
    EXPECT_NEAR(dead, 129.75, 1e-9);
    struct Case {
        const char* name;
        double dead, LL, Vu;
    } cases[] = {
        // 1.05 x |129.75 + 1.75 x 62| = 1.05 x 238.25 = 250.1625
        {"both positive", 129.75, 62, 250.1625},
        // near the right support both are negative: the same magnitude
        {"both negative", -129.75, -62, 250.1625},
        // 1.05 x |-129.75 + 108.5| = 1.05 x 21.25 = 22.3125
        {"opposite signs", -129.75, 62, 22.3125},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FactoredShearMagnitude(kFactors, c.dead, c.LL), c.Vu, 1e-9) << c.name;
}

TEST(AashtoLoadCombinationsTest, NegativeCompositeMoment) {
    // Composite DC 100, DW 20, restraint -300, LL -900 kip-ft:
    // 1.05 x (1.25 x 100 + 1.5 x 20 + 0.5 x (-300) + 1.75 x (-900))
    //   = 1.05 x (125 + 30 - 150 - 1575) = 1.05 x (-1570) = -1648.5 kip-ft.
    EXPECT_NEAR(FactoredNegativeCompositeMoment(kFactors, 100, 20, -300, -900), -1648.5, 1e-9);
}

}  // namespace
}  // namespace kordel
