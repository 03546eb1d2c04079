// The checks of the parametric sections: dimensions that describe no section, or one no design
// could take, are refused, each naming its dimension; over a grid of random dimensions every
// input is either refused so or gives a section the section rule and a design take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/main_frame_state.h"
#include "libraries/section_generator.h"
#include "test_support.h"
#include "tests/libraries/generated_section.h"

namespace kordel::test {
namespace {

/// Sets the slots of `in` from `widths` (B1 up) and `depths` (D1 up), in inches, times `unit`.
void SetSlots(GeneratorInput& in, std::initializer_list<double> widths,
              std::initializer_list<double> depths, double unit = 1.0) {
    int k = 1;
    for (const double b : widths) in.widths[k++] = b * unit;
    k = 1;
    for (const double d : depths) in.depths[k++] = d * unit;
}

// Dimensions that describe no section, or a section no design could take, are refused, each
// naming the grid row of its dimension (or the circular void) at fault, where the dialog puts
// the focus. The others of each case are the type's defaults.
TEST(SectionGenerator, DimensionsThatDescribeNoSectionAreRefusedByName) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Change = std::function<void(GeneratorInput&)>;
    const auto slot = [](char kind, int k, double v) -> Change {
        return [=](GeneratorInput& in) { (kind == 'B' ? in.widths : in.depths)[k] = v; };
    };
    struct Case {
        const char* what;
        int type;
        Change change;
        const char* dimension;  ///< the grid row named; "" for a circular void or the count
        const char* reason;     ///< how the reason begins
    };
    const Case cases[] = {
        // Each dimension a number the grid takes.
        {"I-girder with an infinite flange", kGenIGirder, slot('B', 1, inf), "B1",
         "B1 (top flange width) is infinite."},
        {"U-beam A with web slope not a number", kGenUBeamA, slot('D', 7, nan), "D7",
         "D7 (web slope, rise per unit of run) is not a number."},
        {"I-girder just beyond the grid's range", kGenIGirder, slot('B', 1, 1000.001), "B1",
         "B1 (top flange width) is 1000.001 in: enter a number between 0 and 1000 in."},
        {"double tee with a negative leg", kGenDoubleTee, slot('B', 3, -6), "B3",
         "B3 (leg width at the bottom) is -6 in: enter a number between 0 and 1000 in."},
        // Widths that leave a web and a void, depths that leave a flange.
        {"I-girder without web", kGenIGirder, slot('B', 3, 0), "B3",
         "B3 (web width) is 0 in: a web has a width"},
        {"I-girder of no depth", kGenIGirder, slot('D', 1, 0), "D1", "D1 (overall depth) is 0 in"},
        // 3.5 + 2 + 2 + 0 + 4.5 + 6 = 18 in of flanges and chamfers.
        {"I-girder whose flanges meet", kGenIGirder, slot('D', 1, 18), "D1",
         "D1 (overall depth) of 18 in leaves the web no height: the flanges and their chamfers "
         "take D2 + D3 + D4 + D5 + D6 + D7 = 18 in."},
        {"decked bulb-tee without deck", kGenDeckedBulbTee, slot('D', 8, 0), "D8",
         "D8 (deck thickness) is 0 in"},
        {"decked bulb-tee with a deck narrower than its flange", kGenDeckedBulbTee,
         slot('B', 1, 40), "B1",
         "B1 (deck width) of 40 in is narrower than the girder's top flange, B6 of 42 in."},
        {"box beam of the report, whose right web leaves no void", kGenBoxBeam,
         [](GeneratorInput& in) {
             SetSlots(in, {5.90073, 0.932462, 18.9383, 1.38907},
                      {129.931, 8.0652, 2.7625, 7.18241});
         },
         "B3",
         "B3 (width of the right web) of 18.9383 in leaves no void: the webs and the chamfers "
         "take B2 + B3 + 2 x B4 = 22.6489 in of the overall width B1 of 5.90073 in."},
        {"box beam whose webs fill it", kGenBoxBeam, slot('B', 2, 16), "B1",
         "B1 (overall width) of 36 in leaves no void"},
        {"box beam lower than its keys", kGenBoxBeam, slot('D', 1, 11), "D1",
         "D1 (overall depth) of 11 in is less than the depth of the shear keys, 12 in."},
        {"box beam whose web is narrower than the key's recess", kGenBoxBeam, slot('B', 2, 0.5),
         "B2", "B2 (web width) of 0.5 in leaves no web beside the shear key"},
        {"U-beam A without web slope", kGenUBeamA, slot('D', 7, 0), "D7",
         "D7 (web slope, rise per unit of run) is 0: the webs lean at a slope; enter a number "
         "greater than 0."},
        // 59.06 + 2 x 72.83 / 0.1 = 1515.66 in across the top.
        {"U-beam A leaning out beyond any girder", kGenUBeamA, slot('D', 7, 0.1), "D7",
         "D7 (web slope, rise per unit of run) of 0.1 leans the webs out to a top width (bwo) of "
         "1515.66 in: bwo is between 0 and 1000 in."},
        // Leaning out 2.95 / 1.15 = 2.57 in over the haunch's depth, past its foot.
        {"U-beam A whose haunch pokes through the web", kGenUBeamA,
         [](GeneratorInput& in) {
             in.depths[7] = 1.15;
             in.depths[5] = 21.58;
             in.widths[5] = 7.45;
         },
         "B5", "B5 (haunch width) of 7.45 in puts the foot of the haunch outside"},
        {"U-beam B with flat webs", kGenUBeamB, slot('D', 1, 8), "D1",
         "D1 (overall depth) of 8 in leaves the webs no height under the overhang"},
        {"U-beam B with upright webs", kGenUBeamB, slot('B', 1, 74), "B1",
         "B1 (overall top width) of 74 in leaves the webs no lean"},
        {"U-beam B whose inner face meets the outer one", kGenUBeamB, slot('B', 4, 9), "B4",
         "B4 (width of each top flange) of 9 in leaves the web no thickness"},
        {"U-beam B whose haunch pokes through the web", kGenUBeamB,
         [](GeneratorInput& in) {
             in.depths[5] = 40;  // a slope of 4: 10 in across, and the web is 3.75 in
         },
         "B6", "B6 (haunch width) of 3 in puts the foot of the haunch outside"},
        {"slab of no depth", kGenSlab, slot('D', 1, 0), "D1", "D1 (slab depth) is 0 in"},
        // 48 in wide, 21 in deep: Iyy of about 21 x 1000^3 / 12 = 1.75e9 in4.
        {"slab beyond any girder's Iyy", kGenSlab, slot('B', 1, 1000), "B1",
         "B1 (slab width) of 1000 in gives a section whose Iyy is"},
        {"slab of a void of no radius", kGenSlab,
         [](GeneratorInput& in) { in.circularVoids[1][kVoidRadius] = 0; }, "",
         "Circular void 2 has a radius of 0 in"},
        {"slab of a void as deep as the slab", kGenSlab,
         [](GeneratorInput& in) { in.circularVoids[1][kVoidRadius] = 10.5; }, "",
         "Circular void 2 at (0 in, 10.5 in), radius 10.5 in, reaches outside the slab"},
        {"slab of a void into its neighbour", kGenSlab,
         [](GeneratorInput& in) { in.circularVoids[1][kVoidCentreX] = -10; }, "",
         "Circular void 2 at (-10 in, 10.5 in), radius 5 in, overlaps circular void 1"},
        {"slab of more voids than it holds", kGenSlab,
         [](GeneratorInput& in) { in.circularVoidCount = 10; }, "",
         "No. Voids is 10: a slab holds 0 to 9 circular voids."},
        {"double tee of four legs", kGenDoubleTee, slot('B', 6, 4), "B6",
         "B6 (number of legs) is 4: a double tee or channel has 2 or 3 legs."},
        {"double tee whose legs overhang", kGenDoubleTee, slot('B', 1, 60), "B1",
         "B1 (flange width) of 60 in does not hold the legs"},
        // The flange 1 in thick, the legs 0.9 in: no room for a strand 2 in up.
        {"double tee lower than the template's first row", kGenDoubleTee,
         [](GeneratorInput& in) {
             in.depths[1] = 1.9;
             in.depths[2] = 1;
         },
         "D1",
         "D1 (overall depth) of 1.9 in is lower than the first row of the strand template, 2 in "
         "above the bottom."},
        // ((5 - 2 x 2) / 2 + 1) / 2 = 0.75 locations a side.
        {"I-girder whose bottom flange holds no pair of strands", kGenIGirder,
         [](GeneratorInput& in) {
             in.widths[2] = 5;
             in.widths[3] = 4;
         },
         "B2",
         "B2 (bottom flange width) of 5 in leaves no place for a pair of strands in the bottom row "
         "of the strand template: a strand stands 2 in from an edge or a web, and 2 in from the "
         "next."},
        // Fillets that fit their corners. A radius of 40 in at the bottom flange's edge runs
        // 40 / tan((1.57 + atan(4.5 / 10)) / 2) = 25.85 in along the 6-in edge D7.
        {"I-girder with a flange fillet larger than its edge", kGenIGirder,
         [](GeneratorInput& in) {
             in.curvedFlangeFillets = 1;
             in.widths[7] = 40;
         },
         "R2",
         "R2 (radius of the bottom flange corner) of 40 in is too large for the bottom flange's "
         "edge: its fillet runs 25.8"},
        {"decked bulb-tee with web fillets that overlap on the web", kGenDeckedBulbTee,
         [](GeneratorInput& in) {
             in.curvedWebFillets = 1;
             in.depths[1] = 24;  // the web 24 - 4 - 3.5 - 2 - 4.5 - 6 = 4 in high
             in.depths[9] = in.depths[10] = 3;
         },
         "R1",
         "R1 (radius of the web fillet under the top flange) of 3 in is too large for the web"},
        {"I-girder with a fillet on a corner with no angle", kGenIGirder,
         [](GeneratorInput& in) {
             in.curvedFlangeFillets = 1;
             in.widths[2] = 6;  // the bottom flange as wide as the web: its top is upright
             in.widths[7] = 1;
         },
         "R2", "R2 (radius of the bottom flange corner) of 1 in has no corner to round"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratorInput in = DefaultGeneratorInput(c.type, kUnitsUS);
        c.change(in);
        const Generation g = GenerateSection(in);
        ASSERT_FALSE(g.Ok());
        EXPECT_EQ(g.error.rfind(c.reason, 0), 0u) << g.error;
        EXPECT_EQ(g.dimension, c.dimension);
    }

    // Where a void is at fault, the void; the count, the count.
    GeneratorInput slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    slab.circularVoids[2][kVoidRadius] = -1;
    EXPECT_EQ(GenerateSection(slab).circularVoid, 2);
    slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    slab.circularVoidCount = 10;
    EXPECT_TRUE(GenerateSection(slab).voidCount);

    // A metric section is worded in metres.
    GeneratorInput box = DefaultGeneratorInput(kGenBoxBeam, kUnitsMetric);
    box.depths[1] = 11 * kInToM;
    EXPECT_EQ(GenerateSection(box).error,
              "D1 (overall depth) of 0.2794 m is less than the depth of the shear keys, 0.3048 m.");

    EXPECT_FALSE(GenerateSection(DefaultGeneratorInput(7, kUnitsUS)).Ok());
    EXPECT_EQ(BuildSectionShape(DefaultGeneratorInput(-1, kUnitsUS)).outlineCount, 0);
}

// A US section's area and inertias are given in whole in2 and in4: a double tee 2 in deep, its
// flange 1.9 in thick and 89 in wide, has Ixx 51.5 in4 and an area of 170.5 in2, which round
// to 52 and 171, and 171^3 / (12 x 88.98^2) = 52.63 in4 is more than 52 in4 by more than the
// 1 % the section rule allows. Refused, naming its depth; in metres, unrounded, it is a section.
TEST(SectionGenerator, ASectionTooSmallForWholeInchesIsRefusedByItsDepth) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        GeneratorInput in = DefaultGeneratorInput(kGenDoubleTee, units);
        SetSlots(in, {88.9753839, 5.39979978, 8.50396349, 19.2225896, 36.6488966}, {2, 1.90193721},
                 units == kUnitsUS ? 1.0 : kInToM);
        const Generation g = GenerateSection(in);
        if (units == kUnitsUS) {
            ASSERT_FALSE(g.Ok());
            EXPECT_EQ(g.dimension, "D1");
            EXPECT_EQ(g.error.rfind("D1 (overall depth) of 2 in makes a section too small for its "
                                    "properties in whole square inches and inches to the fourth: "
                                    "Ixx of 52 in4 is less than",
                                    0),
                      0u)
                << g.error;
        } else {
            EXPECT_TRUE(g.Ok()) << g.error;
        }
    }
}

// A double tee's flange (D2) and legs (D1 - D2) take its whole height, D1. In metres, 0.1036 m
// and 1.1993 m of 1.3029 m, converted to inches each on its own, add up to 7e-15 in more than
// the height: the section rule takes them to round-off.
TEST(SectionGenerator, ADoubleTeesFlangeAndLegsTakeItsWholeHeightInMetres) {
    GeneratorInput in = DefaultGeneratorInput(kGenDoubleTee, kUnitsMetric);
    in.depths[1] = 1.3029;
    in.depths[2] = 0.1036;
    const Generation g = GenerateSection(in);
    ASSERT_TRUE(g.Ok()) << g.error;
    const SectionModel s = InDesign(g.section, kUnitsMetric);
    EXPECT_GT(s.m_dTopFlangeThickness + s.m_dBottomFlangeThickness, s.m_dSectionHeight)
        << "by round-off";
    EXPECT_FALSE(SectionFault(s, true));
}

// ---- The generator over a grid of random dimensions ---------------------------------------------

/// Uniform numbers of a fixed seed: the 32-bit Mersenne twister, whose sequence the standard
/// fixes, scaled here (the library's distributions differ between implementations).
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : m_g(seed) {}
    double Unit() { return (static_cast<double>(m_g()) + 0.5) / 4294967296.0; }  // (0, 1)
    double Between(double a, double b) { return a + (b - a) * Unit(); }
    int Below(int n) { return static_cast<int>(m_g() % static_cast<std::uint32_t>(n)); }

  private:
    std::mt19937 m_g;
};

double& SlotOf(GeneratorInput& in, const DimensionRow& row) {
    return (row.width ? in.widths : in.depths)[row.slot];
}

/// Random dimensions of `type` in `units`, about its defaults: most a default times a factor
/// between 1/spread and spread, some 0, some equal to another dimension of the grid, some
/// anywhere in the grid's range, a few beyond it (negative, too large, not a number); random
/// fillet options; for a slab, voids in a row across it or anywhere, sometimes more than it
/// holds.
GeneratorInput RandomInput(Draw& d, int type, int units) {
    GeneratorInput in = DefaultGeneratorInput(type, units);
    if (type == kGenIGirder || type == kGenDeckedBulbTee) {
        in.curvedWebFillets = d.Below(2);
        in.curvedFlangeFillets = d.Below(2);
    }
    const double unit = units == kUnitsUS ? 1.0 : kInToM;  // an inch in the section's unit
    const double spreads[] = {1.5, 4, 20};
    const double spread = spreads[d.Below(3)];
    const std::vector<DimensionRow> rows =
        DimensionRows(type, in.curvedWebFillets != 0, in.curvedFlangeFillets != 0);
    for (const DimensionRow& row : rows) {
        double& v = SlotOf(in, row);
        if (type == kGenDoubleTee && row.width && row.slot == 6) {  // the legs, counted
            v = d.Below(4) != 0 ? 2 + d.Below(2) : d.Below(6) + d.Unit();
            continue;
        }
        const bool slope = type == kGenUBeamA && !row.width && row.slot == 7;
        const double scale = v > 0 ? v : 2 * unit;  // a chamfer or radius of 2 in
        const double u = d.Unit();
        if (u < 0.06) {
            v = 0;
        } else if (u < 0.10) {
            v = SlotOf(in, rows[static_cast<std::size_t>(d.Below(static_cast<int>(rows.size())))]);
        } else if (u < 0.13) {
            v = d.Between(0, slope ? 1000 : 1000 * unit);
        } else if (u < 0.145) {
            const double beyond[] = {-scale, 1000.5 * unit, std::nan(""), HUGE_VAL};
            v = beyond[d.Below(4)];
        } else {
            v = scale * std::exp(std::log(spread) * (2 * d.Unit() - 1));
        }
    }
    // Now and then a depth exactly that of the parts stacked in it: the web, or the void, of no
    // height.
    if (d.Below(25) == 0) {
        double stacked = 0;
        for (const DimensionRow& row : rows)
            if (!row.width && row.slot != 1 && row.label[0] != 'R' &&
                !(type == kGenUBeamA && row.slot == 7))
                stacked += in.depths[row.slot];
        in.depths[1] = stacked;
    }
    if (type == kGenSlab) {
        const double b1 = in.widths[1], d1 = in.depths[1];
        int n = d.Below(10);
        if (d.Below(40) == 0) n = kMaxSlabVoids + 1 + d.Below(2);
        in.circularVoidCount = n;
        const bool row = d.Below(3) != 0;
        for (int k = 0; k < std::min(n, kMaxCircularVoids); ++k) {
            double* c = in.circularVoids[k];
            if (row) {
                const double spacing = b1 / n;
                c[kVoidCentreX] = -b1 / 2 + spacing * (k + 0.5);
                c[kVoidCentreY] = d1 / 2 * d.Between(0.8, 1.2);
                c[kVoidRadius] = std::min(spacing, d1) / 2 * d.Between(0.2, 1.1);
            } else {
                c[kVoidCentreX] = d.Between(-b1 / 2, b1 / 2);
                c[kVoidCentreY] = d.Between(0, d1);
                c[kVoidRadius] = d.Between(0, 0.5) * d1;
            }
            if (d.Below(50) == 0) c[d.Below(3)] = d.Below(2) != 0 ? -1.0 : std::nan("");
        }
    }
    return in;
}

/// The input as a failure shows it.
std::string Describe(const GeneratorInput& in) {
    std::ostringstream text;
    text.precision(9);
    text << "type " << in.type << (in.units == kUnitsUS ? " US" : " metric") << " fillets "
         << in.curvedWebFillets << in.curvedFlangeFillets << ":";
    for (const DimensionRow& row :
         DimensionRows(in.type, in.curvedWebFillets != 0, in.curvedFlangeFillets != 0))
        text << " " << row.label << "=" << (row.width ? in.widths : in.depths)[row.slot];
    if (in.type == kGenSlab) {
        text << " voids " << in.circularVoidCount;
        for (int k = 0; k < std::min(in.circularVoidCount, kMaxCircularVoids); ++k)
            text << " (" << in.circularVoids[k][0] << ", " << in.circularVoids[k][1] << ", "
                 << in.circularVoids[k][2] << ")";
    }
    return text.str();
}

/// Whether refusal `g` of `in` names the entry at fault where the dialog shows it: a row of the
/// type's grid, a circular void, or the number of voids, with which its reason begins.
bool NamesItsEntry(const GeneratorInput& in, const Generation& g) {
    const auto begins = [&g](const std::string& with) { return g.error.rfind(with, 0) == 0; };
    if (!g.dimension.empty()) {
        for (const DimensionRow& row :
             DimensionRows(in.type, in.curvedWebFillets != 0, in.curvedFlangeFillets != 0)) {
            if (row.label == g.dimension) return begins(row.label + " (" + row.meaning + ")");
        }
        return false;
    }
    if (g.circularVoid >= 0) return begins("Circular void " + std::to_string(g.circularVoid + 1));
    return g.voidCount && begins("No. Voids");
}

using GeneratorGrid = EngineTest;

// Every input of a grid of random dimensions (a fixed seed; every type with its fillet options,
// in either units) is either refused by the generator, naming the dimension at fault as the
// grid names it, or gives a section that the section rule takes and a design takes: it opens it,
// analyses it, saves it and opens the file again. The box beam of B1-B4 = 5.90073, 0.932462,
// 18.9383, 1.38907 and D1-D4 = 129.931, 8.0652, 2.7625, 7.18241 in had a web width bwo of
// -4.03 in; others a bwo over 1000 in, an Iyy over 1e9 in4, or a template row above a double
// tee 1.9 in high: generated, and then refused by the rule.
TEST_F(GeneratorGrid, EachInputIsRefusedByNameOrTakenByADesign) {
    constexpr int kPerTypeAndUnits = 1500;
    constexpr int kDesignsPerTypeAndUnits = 2;
    Draw d(90);
    std::vector<std::string> unnamed, refusedByRule;
    for (int type = 0; type < kGeneratorTypeCount; ++type) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE("type " + std::to_string(type) +
                         (units == kUnitsUS ? ", US" : ", metric"));
            int made = 0, designs = 0;
            for (int i = 0; i < kPerTypeAndUnits; ++i) {
                const GeneratorInput in = RandomInput(d, type, units);
                const Generation g = GenerateSection(in);
                if (!g.Ok()) {
                    if (!NamesItsEntry(in, g)) unnamed.push_back(Describe(in) + "\n  " + g.error);
                    continue;
                }
                ++made;
                const SectionModel s = InDesign(g.section, units);
                if (const auto fault = SectionFault(s, units != kUnitsUS)) {
                    refusedByRule.push_back(Describe(in) + "\n  " + fault->reason);
                    continue;
                }
                // Every so many a design takes.
                if (designs >= kDesignsPerTypeAndUnits || made % 50 != 1) continue;
                ++designs;
                SCOPED_TRACE(Describe(in));
                auto doc = DesignTaking(g.section, units);
                const auto fault = DesignAgreementFault(*doc, *doc, *doc, *doc, *doc, *doc);
                EXPECT_FALSE(fault) << *fault;
                std::vector<std::uint8_t> bytes;
                ASSERT_NO_THROW(bytes = Save(*doc));
                auto opened = CKordelDoc::CreateObject();
                platform::Archive ar(bytes);
                ASSERT_NO_THROW(opened->Serialize(ar));
            }
            // The grid reaches sections, not refusals alone.
            EXPECT_GT(made, kPerTypeAndUnits / 20);
            EXPECT_EQ(designs, kDesignsPerTypeAndUnits);
        }
    }
    const auto first = [](const std::vector<std::string>& v) {
        std::string text;
        for (std::size_t i = 0; i < std::min<std::size_t>(v.size(), 12); ++i) text += v[i] + "\n";
        return text;
    };
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " refused without naming the dimension:\n"
                                 << first(unnamed);
    EXPECT_TRUE(refusedByRule.empty())
        << refusedByRule.size() << " generated and refused by the section rule:\n"
        << first(refusedByRule);
}

}  // namespace
}  // namespace kordel::test
