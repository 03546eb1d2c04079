// The flexural strength provisions without a document: the modulus of rupture and the
// development-length factor of a debonded strand.
#include "engine/checks/aashto_flexure.h"

#include <gtest/gtest.h>

#include "engine/core/strand_development.h"

namespace kordel::test {
namespace {

TEST(ModulusOfRuptureTest, CoefficientTimesDensityFactorTimesRootOfStrength) {
    struct Case {
        const char* what;
        double coef;    // on sqrt(f'c), ksi
        double lambda;  // density factor
        double fc;      // ksi
        double fr;      // ksi, worked by hand
    };
    const Case cases[] = {
        // 0.37 x 1.0 x sqrt(4) = 0.74
        {"normal weight, 4 ksi", 0.37, 1.0, 4.0, 0.74},
        // 0.24 x 0.85 x sqrt(6.25) = 0.24 x 0.85 x 2.5 = 0.51
        {"sand lightweight, 6.25 ksi", 0.24, 0.85, 6.25, 0.51},
        // 0.20 x 1.0 x sqrt(9) = 0.60
        {"Standard Specifications sand lightweight, 9 ksi", 0.20, 1.0, 9.0, 0.60},
        // sqrt(0) = 0, and a strength below 0 counts as 0 rather than giving NaN
        {"no strength", 0.37, 1.0, 0.0, 0.0},
        {"negative strength", 0.37, 1.0, -4.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ModulusOfRupture(c.coef, c.lambda, c.fc), c.fr, 1e-12) << c.what;
    }
}

TEST(DebondedStrandDevelopmentTest, TwiceTheBondedLengthOfFactorOne) {
    // ld = K (fps - 2/3 fpe) db / 12: fps 255, fpe 150, 0.5 in strand:
    // (255 - 100) x 0.5 / 12 = 6.4583 ft for K = 1; 12.9167 ft for the debonded strand's 2.0.
    EXPECT_NEAR(StrandDevelopmentLength(kDebondedStrandDevelopmentFactor, 255, 150, 0.5), 12.916667,
                1e-6);
}

}  // namespace
}  // namespace kordel::test
