// The checks of the parametric sections: dimensions that describe no section are refused, each
// naming its dimension.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "libraries/section_generator.h"

namespace kordel::test {
namespace {

TEST(SectionGenerator, DimensionsThatDescribeNoSectionAreRefusedByName) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int type;
        char kind;  // 'B' or 'D'
        int slot;
        double value;
        const char* named;  // part of the message
    };
    // D1 = D2 + D3 = 8 for the U-beam B gives its webs no slope.
    const Case cases[] = {
        {"U-beam A without web slope", kGenUBeamA, 'D', 7, 0, "D7"},
        {"U-beam A with web slope not a number", kGenUBeamA, 'D', 7, nan, "D7"},
        {"U-beam B with flat webs", kGenUBeamB, 'D', 1, 8, "D1"},
        {"U-beam B with upright webs", kGenUBeamB, 'B', 1, 74, "B1"},
        {"I-girder without web", kGenIGirder, 'B', 3, 0, "B3"},
        {"I-girder of no depth", kGenIGirder, 'D', 1, 0, "D1"},
        {"I-girder deeper than its flanges allow", kGenIGirder, 'D', 1, 15, "D1"},
        {"I-girder with an infinite flange", kGenIGirder, 'B', 1, inf, "B1"},
        {"decked bulb-tee without deck", kGenDeckedBulbTee, 'D', 8, 0, "D8"},
        {"decked bulb-tee with a deck narrower than its flange", kGenDeckedBulbTee, 'B', 1, 40,
         "B1"},
        {"box beam of no width", kGenBoxBeam, 'B', 1, 0, "B1"},
        {"box beam whose webs fill it", kGenBoxBeam, 'B', 2, 16, "B1"},
        {"box beam lower than its keys", kGenBoxBeam, 'D', 1, 11, "D1"},
        {"slab of no depth", kGenSlab, 'D', 1, 0, "D1"},
        {"double tee of four legs", kGenDoubleTee, 'B', 6, 4, "B6"},
        {"double tee whose legs overhang", kGenDoubleTee, 'B', 1, 60, "B1"},
        {"double tee with a negative leg", kGenDoubleTee, 'B', 3, -6, "B3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratorInput in = DefaultGeneratorInput(c.type, kUnitsUS);
        (c.kind == 'B' ? in.widths : in.depths)[c.slot] = c.value;
        const Generation g = GenerateSection(in);
        ASSERT_FALSE(g.Ok());
        EXPECT_NE(g.error.find(c.named), std::string::npos) << g.error;
    }

    // Voids that leave no concrete.
    GeneratorInput slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    slab.circularVoids[1][kVoidRadius] = 10.5;  // as deep as the slab
    EXPECT_FALSE(GenerateSection(slab).Ok());
    slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    slab.circularVoids[1][kVoidCentreX] = -10;  // into its neighbour
    const Generation overlap = GenerateSection(slab);
    ASSERT_FALSE(overlap.Ok());
    EXPECT_NE(overlap.error.find("overlap"), std::string::npos) << overlap.error;
    slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    slab.circularVoidCount = 10;
    EXPECT_FALSE(GenerateSection(slab).Ok());

    EXPECT_FALSE(GenerateSection(DefaultGeneratorInput(7, kUnitsUS)).Ok());
    EXPECT_EQ(BuildSectionShape(DefaultGeneratorInput(-1, kUnitsUS)).outlineCount, 0);
}

}  // namespace
}  // namespace kordel::test
