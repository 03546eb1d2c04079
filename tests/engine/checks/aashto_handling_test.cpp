// The stress limits, the rupture stress and the tension-tie steel of the handling checks without
// a document.
#include "engine/checks/aashto_handling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/model_loads.h"
#include "document/model_materials.h"
#include "document/stress_limit_rules.h"
#include "tests/engine/core/provision_test_support.h"

namespace kordel::test {
namespace {

TEST(HandlingRuptureStressTest, ByCodeAndDensityClass) {
    struct Case {
        const char* name;
        CodeEdition code;
        int densityClass;
        double fr;  // ksi at f'c = 4 ksi
    };
    const Case cases[] = {
        {"LRFD", kLrfd, kConcreteSandLightweight, -0.24 * 2},
        {"Standard, normal weight: 7.5 sqrt(4000 psi)", kStandard, kConcreteNormalWeight,
         -7.5 * std::sqrt(4000.0) / 1000},
        {"Standard, sand-lightweight: 6.3", kStandard, kConcreteSandLightweight,
         -6.3 * std::sqrt(4000.0) / 1000},
        {"Standard, all-lightweight: 5.5", kStandard, kConcreteAllLightweight,
         -5.5 * std::sqrt(4000.0) / 1000},
        {"Standard, lightweight class 4 takes the all-lightweight value", kStandard,
         kConcreteLightweight, -5.5 * std::sqrt(4000.0) / 1000},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HandlingRuptureStress(c.code, c.densityClass, 4.0), c.fr, 1e-12) << c.name;
    }
    EXPECT_EQ(HandlingRuptureStress(kLrfd, kConcreteNormalWeight, -1.0), 0.0)
        << "no NaN from a negative strength";
}

// The rupture stress the cracking moments of the strength rows and the stability take, at f'c
// = 5 ksi. Under the Standard Specifications it is the stage's rupture stress of the stress
// tables, exactly: 7.5 sqrt(5000 psi) = 0.530330 ksi, not the 0.24 sqrt(5) = 0.536656 ksi of the
// coefficient rounded to 0.24 (which gave a hogging row's Mcr 218.7 k-ft where the table's
// rupture stress gives 210.5). Under LRFD the design's coefficient and lambda.
TEST(HandlingCrackingRuptureTest, OneRuptureStressForTheStage) {
    const RuptureFactors user{0.24, 0.37, 0.20, 0.17};  // generic, min. reinf., sand, all LW
    struct Case {
        const char* name;
        CodeEdition code;
        int densityClass;
        double lambda;
        double fr;  // ksi, positive
    };
    const Case cases[] = {
        {"Standard, normal weight: 7.5 sqrt(f'c psi)", kStandard, kConcreteNormalWeight, 1.0,
         7.5 * std::sqrt(5000.0) / 1000},
        {"Standard, sand-lightweight: 6.3 sqrt(f'c psi)", kStandard, kConcreteSandLightweight, 1.0,
         6.3 * std::sqrt(5000.0) / 1000},
        {"LRFD 6th, normal weight: 0.24 lambda sqrt(f'c)", kLrfd, kConcreteNormalWeight, 1.0,
         0.24 * std::sqrt(5.0)},
        {"LRFD 6th, sand-lightweight: 0.20 x 0.85 sqrt(f'c)", kLrfd, kConcreteSandLightweight, 0.85,
         0.20 * 0.85 * std::sqrt(5.0)},
        {"LRFD 5th, normal weight: the minimum-reinforcement 0.37",
         CodeEdition::OfEdition(Edition::Lrfd5th), kConcreteNormalWeight, 1.0,
         0.37 * std::sqrt(5.0)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HandlingCrackingRupture(c.code, c.densityClass, c.lambda, user, 5.0), c.fr,
                    1e-12)
            << c.name;
    }
    // Under the Standard Specifications the stress tables print the same value, negative.
    EXPECT_EQ(HandlingCrackingRupture(kStandard, kConcreteNormalWeight, 1.0, user, 5.0),
              -HandlingStageLimits(kStandard, kConcreteNormalWeight, 1.0, -0.0948, 0.2, 0.6, 5.0)
                   .rupture);
}

TEST(HandlingStageLimitsTest, TensionCompressionAndRupture) {
    struct Case {
        const char* what;
        CodeEdition code;
        int choice;  // the release tension limit chosen
        double fc;   // ksi
        double tension, compression, rupture;
    } const cases[] = {
        // -0.0948 sqrt(5.5) = -0.2223257 held to -0.2; 0.6 x 5.5 = 3.3; -0.24 sqrt(5.5)
        // = -0.5628499
        {"0.0948 rule held to 0.2 ksi", kLrfd, kReleaseTensionCapped, 5.5, -0.2, 3.3, -0.5628499},
        // a specified coefficient is not held: -0.2223257
        {"specified coefficient", kLrfd, kReleaseTensionSpecified, 5.5, -0.2223257, 3.3,
         -0.5628499},
        // -0.0948 x 2 = -0.1896; Standard, normal weight: -7.5 sqrt(4000 psi) = -0.4743416 ksi
        {"Standard Specifications", kStandard, kReleaseTensionCapped, 4.0, -0.1896, 2.4,
         -0.4743416},
        // no strength, no limits (and no -0 that would print with a sign)
        {"no strength", kLrfd, kReleaseTensionCapped, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const HandlingStressLimits l = HandlingStageLimits(
            c.code, kConcreteNormalWeight, 1.0, -0.0948,
            StressLimitTensionBound(kLimitReleaseTension, c.choice, c.code), 0.6, c.fc);
        EXPECT_NEAR(l.tension, c.tension, 1e-7) << c.what;
        EXPECT_NEAR(l.compression, c.compression, 1e-12) << c.what;
        EXPECT_NEAR(l.rupture, c.rupture, 1e-7) << c.what;
        EXPECT_FALSE(c.fc == 0 && std::signbit(l.tension)) << c.what;
    }
}

TEST(TensionTieSteelAreaTest, TensileForceOverTheSteelStress) {
    // A section 60 in deep, top flange 48 in wide and 6 in thick, web 8 in; tie steel at 30 ksi.
    struct Case {
        const char* what;
        double fb, ft;  // ksi, compression positive
        double area;    // in2
    };
    const Case cases[] = {
        // t = 0.2: x = 0.2 / (2.8 + 0.2) x 60 = 4 in, within the flange:
        // T = 0.2 x 4 x 48 / 2 = 19.2 kip; 19.2 / 30 = 0.64 in2
        {"tension zone within the flange", 2.8, -0.2, 0.64},
        // t = 0.6: x = 0.6 / 3.0 x 60 = 12 in, into the web; f2 = 0.6 x 6 / 12 = 0.3 ksi:
        // T = (0.6 + 0.3) x 6 x 48 / 2 + 0.3 x 6 x 8 / 2 = 129.6 + 7.2 = 136.8 kip; / 30 = 4.56
        {"tension zone into the web", 2.4, -0.6, 4.56},
        // the top in compression, or no compression at the bottom: no tensile force to carry
        {"top in compression", 2.4, 0.5, 0.0},
        {"bottom not in compression", -0.1, -0.6, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TensionTieSteelArea(c.fb, c.ft, 60, 6, 48, 8, 30), c.area, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace kordel::test
