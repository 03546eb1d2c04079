// The shape rule of a section's outline and void: an outline goes round once, closed from its
// last point to its first. Listed from any corner, with or without its first point repeated, it
// passes; listed twice over, or winding twice by other points, it is refused with what is wrong,
// before anything is said of its void.
#include "document/outline_rules.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "document/model_section.h"
#include "test_support.h"
#include "tests/libraries/i_shape_listings.h"

namespace kordel::test {
namespace {

using PointRows = std::vector<std::array<double, 2>>;

/// A section of the outline `outline` and the void `hole`, in.
std::unique_ptr<SectionModel> Section(const PointRows& outline, const PointRows& hole = {}) {
    auto s = std::make_unique<SectionModel>();
    s->m_nOutlinePointCount = static_cast<int>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        s->m_adOutline[i][kPointX] = outline[i][0];
        s->m_adOutline[i][kPointY] = outline[i][1];
    }
    s->m_nVoidPointCount = static_cast<int>(hole.size());
    for (std::size_t i = 0; i < hole.size(); ++i) {
        s->m_adVoidOutline[i][kPointX] = hole[i][0];
        s->m_adVoidOutline[i][kPointY] = hole[i][1];
    }
    return s;
}

/// `points` listed `times` over.
PointRows Over(const PointRows& points, int times) {
    PointRows all;
    for (int t = 0; t < times; ++t) all.insert(all.end(), points.begin(), points.end());
    return all;
}

/// The example designs' PCI BT-72 and the box beam with its void, closed.
const PointRows kBt72 = {{-13, 0},    {-13, 6},  {-3, 10.5}, {-3, 64.5}, {-5, 66.5},
                         {-21, 68.5}, {-21, 72}, {21, 72},   {21, 68.5}, {5, 66.5},
                         {3, 64.5},   {3, 10.5}, {13, 6},    {13, 0},    {-13, 0}};
const PointRows kBox = {{-24, 0},     {-24, 27},   {-23.25, 27.75}, {-23.25, 32.35}, {-23.63, 33},
                        {-23.63, 39}, {23.63, 39}, {23.63, 33},     {23.25, 32.35},  {23.25, 27.75},
                        {24, 27},     {24, 0},     {-24, 0}};
const PointRows kBoxVoid = {{-16, 5.5}, {-19, 8.5}, {-19, 30.5}, {-16, 33.5}, {16, 33.5},
                            {19, 30.5}, {19, 8.5},  {16, 5.5},   {-16, 5.5}};

TEST(OutlineRules, AnOutlineListedFromAnyCornerWithOrWithoutItsFirstPointRepeatedPasses) {
    for (const IShapeListing& listing : IShapeListings()) {
        const std::optional<RuleFault> fault = OutlineFault(*Section(listing.points), false);
        EXPECT_FALSE(fault) << listing.name << ": " << fault->reason;
    }
    // A point typed twice in a row is one corner; a corner on another edge touches it.
    const PointRows accepted[] = {
        {{-6, 0}, {-6, 12}, {-6, 12}, {6, 12}, {6, 0}},
        {{0, 0},
         {0, 10},
         {4, 10},
         {4, 4},
         {8, 4},
         {8, 10},
         {12, 10},
         {12, 0},
         {8, 0},
         {6, 4},
         {4, 0}},
        kBt72,
    };
    for (const PointRows& points : accepted) {
        const std::optional<RuleFault> fault = OutlineFault(*Section(points), false);
        EXPECT_FALSE(fault) << fault->reason;
    }
    EXPECT_FALSE(OutlineFault(*Section(kBox, kBoxVoid), false));
}

TEST(OutlineRules, AnOutlineThatGoesRoundMoreThanOnceIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* what;
        PointRows outline;
        PointRows hole;
        bool metric;
        const char* reason;
    };
    const std::string comesBack =
        ": an outline goes round once, and only its last point may "
        "repeat its first.";
    // Round the 10 x 10 square, then round the 6 x 8 square inside it, its last side running
    // back along the first square's bottom through the inner square's first corner: no corner
    // met twice, no edge crossing another, but twice round (148 in2 for 100).
    const PointRows spiral = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {2, 0},
                              {2, 8}, {8, 8},  {8, 0},   {1, 0}};
    const Case cases[] = {
        // The 15 points of BT-72 twice over: point 16 repeats point 15 and is the same corner;
        // point 15, its first point again, is not its last.
        {"BT-72 twice",
         Over(kBt72, 2),
         {},
         false,
         "The outline comes back to its point 1 at (-13 in, 0 in) at point 15"},
        {"BT-72 three times",
         Over(kBt72, 3),
         {},
         false,
         "The outline comes back to its point 1 at (-13 in, 0 in) at point 15"},
        {"BT-72 twice, metric",
         Over(kBt72, 2),
         {},
         true,
         "The outline comes back to its point 1 at (-0.3302 m, 0 m) at point 15"},
        // Twice round without its first point repeated: 24 points of 12 corners.
        {"the I twice, first point not repeated",
         Over(PointRows(kIShapeCorners.begin(), kIShapeCorners.end()), 2),
         {},
         false,
         "The outline comes back to its point 1 at (-10 in, 0 in) at point 13"},
        // The box beam twice round about its void: the outline's fault, not the void's (the
        // void lies inside an outline that goes round twice an even number of times).
        {"the box twice, with its void", Over(kBox, 2), kBoxVoid, false,
         "The outline comes back to its point 1 at (-24 in, 0 in) at point 13"},
        {"a void twice", kBox, Over(kBoxVoid, 2), false,
         "The void comes back to its point 1 at (-16 in, 5.5 in) at point 9"},
        {"a spike out of the bottom",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 0}, {5, -4}, {5, -2}},
         {},
         false,
         "The outline turns back along its own edge at point 6 at (5 in, -4 in): an outline goes "
         "round once."},
        {"twice round by other corners",
         spiral,
         {},
         false,
         "The outline turns through 720 degrees in all: it goes round 2 times, and an outline "
         "goes round once."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RuleFault> fault = OutlineFault(*Section(c.outline, c.hole), c.metric);
        ASSERT_TRUE(fault);
        std::string expected = c.reason;
        if (expected.find("comes back") != std::string::npos) expected += comesBack;
        EXPECT_EQ(fault->reason, expected);
        EXPECT_EQ(fault->field, kSectionRuleCoordinates);
    }
}

}  // namespace
}  // namespace kordel::test
