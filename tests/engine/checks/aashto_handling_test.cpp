// The tension-tie steel of the handling checks without a document.
#include "engine/checks/aashto_handling.h"

#include <gtest/gtest.h>

namespace kordel::test {
namespace {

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
