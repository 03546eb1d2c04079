// The load rating's strand provisions without a document: the strand stress limits and the
// strand stress that a girder-bottom stress brings about.
#include "engine/checks/aashto_rating.h"

#include <gtest/gtest.h>

namespace kordel::test {
namespace {

TEST(StrandStressLimitTest, InventoryAndOperatingShareOfYield) {
    // Grade 270 low-relaxation strand, fpy = 0.9 x 270 = 243 ksi:
    // inventory 0.8 x 243 = 194.4 ksi, operating 0.9 x 243 = 218.7 ksi.
    EXPECT_NEAR(InventoryStrandStressLimit(243), 194.4, 1e-12);
    EXPECT_NEAR(OperatingStrandStressLimit(243), 218.7, 1e-12);
}

TEST(StrandStressPerBottomStressTest, ModularRatioTimesTheStressAtTheStrands) {
    struct Case {
        const char* what;
        double Ep, Ec;  // ksi
        double e, yb;   // in
        double factor;
    };
    const Case cases[] = {
        // n = 28500 / 4750 = 6; the strands 30 in below a centroid 36 in up: 6 x 30 / 36 = 5
        {"strands below the centroid", 28500, 4750, 30, 36, 5.0},
        // strands above the centroid (e = -6): 6 x (-6) / 36 = -1, the sign of the stress flips
        {"strands above the centroid", 28500, 4750, -6, 36, -1.0},
        // no concrete modulus: no modular ratio, no strand stress change
        {"no concrete modulus", 28500, 0, 30, 36, 0.0},
        {"negative concrete modulus", 28500, -4750, 30, 36, 0.0},
        // a section with its centroid at the bottom (no properties): nothing to scale by
        {"no centroid height", 28500, 4750, 30, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StrandStressPerBottomStress(c.Ep, c.Ec, c.e, c.yb), c.factor, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace kordel::test
