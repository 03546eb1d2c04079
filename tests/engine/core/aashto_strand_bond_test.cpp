// Transfer and development lengths of pretensioned strand against hand calculations.
#include "engine/core/aashto_strand_bond.h"

#include <gtest/gtest.h>

namespace kordel::test {
namespace {

TEST(StrandTransferLengthTest, StrandDiametersInFeet) {
    // 60 x 0.5 in / 12 = 2.5 ft (LRFD); 50 x 0.6 in / 12 = 2.5 ft (Standard Specifications).
    EXPECT_NEAR(StrandTransferLength(60, 0.5), 2.5, 1e-12);
    EXPECT_NEAR(StrandTransferLength(50, 0.6), 2.5, 1e-12);
}

TEST(StrandDevelopmentLengthTest, BondedAndDebondedLengths) {
    // K = 1.6, fps = 270, fpe = 150, db = 0.5: 1.6 (270 - 100) 0.5 / 12 = 11.3333 ft; a debonded
    // strand (K = 2.0) 14.1667 ft.
    EXPECT_NEAR(StrandDevelopmentLength(1.6, 270, 150, 0.5), 11.333333, 1e-6);
    // The debonded strand's factor 2.0: (270 - 100) x 0.5 / 12 x 2 = 14.1667 ft.
    EXPECT_NEAR(StrandDevelopmentLength(kDebondedStrandDevelopmentFactor, 270, 150, 0.5), 14.166667,
                1e-6);
}

}  // namespace
}  // namespace kordel::test
