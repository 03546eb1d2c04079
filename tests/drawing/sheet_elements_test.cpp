// The input summary sheet's shared elements (strand dots, the beam elevation, closure pours, the
// section outline) and what each drawing prepares, on the recording device context.
#include "drawing/sheet_elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/libraries/section_lib_dlg.h"
#include "document/kordel_doc.h"
#include "platform/ui/recording_dc.h"
#include "tests/drawing/drawing_test_support.h"
#include "tests/libraries/i_shape_listings.h"

namespace kordel {
namespace {

using platform::ui::RecordingDC;
using platform::ui::Rect;
using OpKind = RecordingDC::OpKind;

using SheetElementsTest = test::DrawingTest;

TEST_F(SheetElementsTest, StrandDotsBeamElevationAndClosurePoursScaleFromInches) {
    Example(4);
    auto dc = LoEnglish();
    // A pair of strands at x = +-2 in, y = 3 in, s = 10 units/in, origin (100, -200): the dot
    // spans x 1.55 to 2.45 in and y 2.55 to 3.45 in, truncated after scaling.
    DrawStrandDot(*dc, 2.0, 3.0, 100, -200, 10.0, true);
    auto dots = dc->OpsOf(OpKind::Ellipse);
    ASSERT_EQ(dots.size(), 2u);
    // The pair's two dots, whichever comes first: the left one, then the right.
    std::sort(dots.begin(), dots.end(),
              [](const auto& a, const auto& b) { return a.points[0].x < b.points[0].x; });
    EXPECT_EQ(dots[0].points[0], (platform::ui::PointD{76.0, 166.0}));
    EXPECT_EQ(dots[0].points[1], (platform::ui::PointD{85.0, 175.0}));
    EXPECT_EQ(dots[1].points[0], (platform::ui::PointD{115.0, 166.0}));
    EXPECT_EQ(dots[1].points[1], (platform::ui::PointD{124.0, 175.0}));
    for (const auto& dot : dots) EXPECT_EQ(dot.fill, (platform::ui::Colour{0, 0, 255}));

    // The elevation: 100 ft by 72 in at half a unit per inch from (15, -300).
    m_doc->m_dGirderLength = 100.0;
    m_doc->m_dSectionHeight = 72.0;
    dc->Clear();
    DrawBeamElevation(*dc, *m_doc, {15, -300, 0.5});
    ASSERT_EQ(dc->Ops().size(), 1u);
    EXPECT_EQ(dc->Ops()[0].points[0], (platform::ui::PointD{15.0, 264.0}));
    EXPECT_EQ(dc->Ops()[0].points[1], (platform::ui::PointD{615.0, 300.0}));

    // Closure pours after each segment but the last: 50 ft then a 2 ft pour, 40 ft then 1 ft.
    m_doc->m_nSegments = 3;
    m_doc->m_adSegments[0][kSegmentLength] = 50.0;
    m_doc->m_adSegments[0][kSegmentClosure] = 2.0;
    m_doc->m_adSegments[1][kSegmentLength] = 40.0;
    m_doc->m_adSegments[1][kSegmentClosure] = 1.0;
    m_doc->m_adSegments[2][kSegmentLength] = 30.0;
    dc->Clear();
    DrawClosurePours(*dc, *m_doc, {15, -300, 0.5});
    auto pours = dc->OpsOf(OpKind::Rectangle);
    ASSERT_EQ(pours.size(), 2u);
    std::sort(pours.begin(), pours.end(),
              [](const auto& a, const auto& b) { return a.points[0].x < b.points[0].x; });
    EXPECT_EQ(pours[0].points[0].x, 15.0 + 300.0);  // 600 in from the end
    EXPECT_EQ(pours[0].points[1].x, 15.0 + 312.0);  // 24 in of pour
    EXPECT_EQ(pours[1].points[0].x, 15.0 + 552.0);  // 600 + 24 + 480 in
    EXPECT_EQ(pours[1].points[1].x, 15.0 + 558.0);
    for (const auto& pour : pours) EXPECT_EQ(pour.fill, (platform::ui::Colour{195, 195, 195}));
}

// An elevation in the box from (10, -100) to (725, -200) has the room 705 units across from
// x = 15 and 65 up from its base line at y = -170 (30 over the box's foot, 5 inside its top),
// and takes the scale that holds all it draws in it, its lowest ends at the room's left edge
// and on the base line.
TEST_F(SheetElementsTest, AnElevationTakesTheScaleThatHoldsAllItDrawsInItsBox) {
    struct Case {
        const char* what;
        double from, to;   // in along the girder from its left end
        double low, high;  // in above its bottom
        double s;
        int X, Y;
    };
    const Case cases[] = {
        {"a girder of 100 ft, 60 in deep: its length", 0, 1200, 0, 60, 705.0 / 1200.0, 15, -170},
        // 36 in x 705 / 1272 = 19.95 units left of the girder's end.
        {"bars 3 ft past both ends of it: 106 ft", -36, 1236, 0, 60, 705.0 / 1272.0, 34, -170},
        {"a girder of 20 ft, 82 in deep with its deck: its height", 0, 240, 0, 82, 65.0 / 82.0, 15,
         -170},
        // 2 in x 0.5875 = 1.175 units under the girder's bottom.
        {"a line 2 in under its bottom", 0, 1200, -2, 60, 705.0 / 1200.0, 15, -169},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingExtent extent;
        extent.Take(c.from, c.low);
        extent.Take(c.to, c.high);
        const std::vector<ElevationPlace> places =
            PlaceElevations({{{10, -100, 725, -200}, extent}});
        ASSERT_EQ(places.size(), 1u);
        const ElevationPlace& at = places[0];
        EXPECT_DOUBLE_EQ(at.s, c.s);
        EXPECT_EQ(at.X, c.X);
        EXPECT_EQ(at.Y, c.Y);
        EXPECT_GE(at.AtFeet(c.from / 12.0), 15);
        EXPECT_LE(at.AtFeet(c.to / 12.0), 720);
        EXPECT_GE(at.AtHeight(c.low), -170);
        EXPECT_LE(at.AtHeight(c.high), -105);
    }
}

// Elevations of one girder placed together share their scale and the x of the girder's left end:
// what one draws past the girder's end, and what another draws tall, set the scale of all.
TEST_F(SheetElementsTest, ElevationsPlacedTogetherShareOneScaleAndTheGirdersEnds) {
    // A 100 ft girder 60 in deep, drawn in a box 110 deep (room 75 up) and in one 100 deep below
    // it (room 65) with bars from 2 ft before its left end to 6 ft past its right: 108 ft along.
    DrawingExtent girder;
    girder.Take(1200.0, 60.0);
    DrawingExtent bars = girder;
    bars.across.Take(-24.0);
    bars.across.Take(1272.0);
    const Rect upper{10, -1005, 725, -1115};
    const Rect lower{10, -2330, 725, -2430};
    std::vector<ElevationPlace> at = PlaceElevations({{upper, girder}, {lower, bars}});
    ASSERT_EQ(at.size(), 2u);
    // 705 units over 1296 in; 24 in x 0.544 = 13.06 units before the girder's left end.
    const double s = 705.0 / 1296.0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(at[i].s, s) << i;
        EXPECT_EQ(at[i].X, 28) << i;
        EXPECT_EQ(at[i].AtFeet(100.0), 28 + static_cast<int>(1200.0 * s)) << i;
    }
    EXPECT_EQ(at[0].Y, -1085) << "on the base line 30 over its box's foot";
    EXPECT_EQ(at[1].Y, -2400);

    // A girder of 20 ft whose deck makes it 82 in tall in the lower box: its height sets the
    // scale of both, 65 / 82, and the upper one takes it though its own room holds more.
    DrawingExtent shortGirder;
    shortGirder.Take(240.0, 60.0);
    DrawingExtent withDeck;
    withDeck.Take(240.0, 82.0);
    at = PlaceElevations({{upper, shortGirder}, {lower, withDeck}});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_DOUBLE_EQ(at[0].s, 65.0 / 82.0);
    EXPECT_DOUBLE_EQ(at[1].s, 65.0 / 82.0);
    EXPECT_EQ(at[0].X, 15);
    EXPECT_EQ(at[1].X, 15);
}

TEST_F(SheetElementsTest, TheSectionOutlineDrawsItsVoidsUnlessLeftOut) {
    Example(2);  // the box beam has a polygonal void
    ASSERT_GT(m_doc->m_nVoidPointCount, 0);
    m_doc->m_nCircularVoidCount = 1;
    m_doc->m_adCircularVoid[0][kVoidCentreX] = 0.0;
    m_doc->m_adCircularVoid[0][kVoidCentreY] = 10.0;
    m_doc->m_adCircularVoid[0][kVoidRadius] = 4.0;
    auto lines = [](const RecordingDC& dc) { return dc.OpsOf(OpKind::Polyline).size(); };
    auto dc = LoEnglish();
    DrawSectionOutline(*dc, *m_doc, 0, 0, 1.0);
    // One segment per pair of points of the outline and of the void; the circle filled white.
    EXPECT_EQ(lines(*dc),
              static_cast<size_t>(m_doc->m_nOutlinePointCount - 1 + m_doc->m_nVoidPointCount - 1));
    const auto circles = dc->OpsOf(OpKind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points[0], (platform::ui::PointD{-4.0, -14.0}));
    EXPECT_EQ(circles[0].fill, platform::ui::kWhite);
    dc->Clear();
    DrawSectionOutline(*dc, *m_doc, m_doc->m_adOutline, m_doc->m_nOutlinePointCount, 0, 0, 1.0,
                       true);
    EXPECT_EQ(lines(*dc), static_cast<size_t>(m_doc->m_nOutlinePointCount - 1));
    EXPECT_TRUE(dc->OpsOf(OpKind::Ellipse).empty());
}

// An outline is closed whether or not its last point repeats its first: the I typed from three
// starting points, with and without the repeat, draws the same twelve sides, on the sheet and in
// the library's sketch (Section Coordinates, the generator, Section Properties).
TEST_F(SheetElementsTest, EveryListingOfAnOutlineDrawsItsClosingSide) {
    // The sides drawn, each as its two ends in order, whatever way and from whichever end.
    auto sides = [](const RecordingDC& dc) {
        std::vector<std::pair<platform::ui::PointD, platform::ui::PointD>> drawn;
        for (const auto& op : dc.OpsOf(OpKind::Polyline)) {
            for (size_t i = 0; i + 1 < op.points.size(); ++i) {
                auto a = op.points[i], b = op.points[i + 1];
                if (std::tie(b.x, b.y) < std::tie(a.x, a.y)) std::swap(a, b);
                drawn.emplace_back(a, b);
            }
        }
        std::sort(drawn.begin(), drawn.end(), [](const auto& p, const auto& q) {
            return std::tie(p.first.x, p.first.y, p.second.x, p.second.y) <
                   std::tie(q.first.x, q.first.y, q.second.x, q.second.y);
        });
        return drawn;
    };
    std::vector<std::pair<platform::ui::PointD, platform::ui::PointD>> sheetSides, sketchSides;
    for (const test::IShapeListing& listing : test::IShapeListings()) {
        SCOPED_TRACE(listing.name);
        double points[kMaxOutlinePoints][kPointValueCount] = {};
        const int count = static_cast<int>(listing.points.size());
        for (int i = 0; i < count; ++i) {
            points[i][kPointX] = listing.points[static_cast<size_t>(i)][0];
            points[i][kPointY] = listing.points[static_cast<size_t>(i)][1];
        }
        auto sheet = LoEnglish();
        DrawOutlinePolyline(*sheet, points, count, 100, -100, 2.0);
        const auto onSheet = sides(*sheet);
        EXPECT_EQ(onSheet.size(), 12u);
        if (sheetSides.empty()) sheetSides = onSheet;
        EXPECT_EQ(onSheet, sheetSides);

        RecordingDC sketch;
        SectionSketchData data;
        data.outlineCount = count;
        data.outline = points;
        DrawSectionSketch(sketch, {200, 200}, data);
        auto inSketch = sides(sketch);
        // The sketch's frame is a rectangle, not a side of the outline.
        EXPECT_EQ(inSketch.size(), 12u);
        if (sketchSides.empty()) sketchSides = inSketch;
        EXPECT_EQ(inSketch, sketchSides);
    }
}

TEST_F(SheetElementsTest, EachDrawingPreparesTheEndOutlineAndTheDebondingSymbols) {
    Example(1);
    auto dc = LoEnglish();
    SheetDrawing plain = Prepared(*dc);
    EXPECT_EQ(plain.endOutlineCount, m_doc->m_nOutlinePointCount);
    EXPECT_EQ(plain.endOutline[3][kPointX], m_doc->m_adOutline[3][kPointX]);
    // With end blocks the girder end is the widened end-block outline.
    m_doc->m_bIncludeEndBlocks = 1;
    m_doc->m_dEndBlockWidth = 20.0;
    m_doc->m_dEndBlockLength = 3.0;
    SheetDrawing blocked = Prepared(*dc);
    // Example 1's web (3 in, its fillets 5 in from the middle) is widened to the block's 10 in
    // half width; the flanges keep their edges.
    ASSERT_EQ(blocked.endOutlineCount, m_doc->m_nOutlinePointCount);
    for (int i = 0; i < blocked.endOutlineCount; ++i) {
        const double x = m_doc->m_adOutline[i][kPointX];
        EXPECT_EQ(blocked.endOutline[i][kPointX], std::abs(x) < 10.0 ? std::copysign(10.0, x) : x)
            << "point " << i;
        EXPECT_EQ(blocked.endOutline[i][kPointY], m_doc->m_adOutline[i][kPointY]) << "point " << i;
    }
    // The symbols: K twice, no J; two copies.
    EXPECT_EQ(plain.symbols.size(), 26u);
    EXPECT_EQ(plain.symbols.substr(9, 2), "KK");
    EXPECT_EQ(plain.symbols.find('J'), std::string::npos);
    EXPECT_EQ(plain.midTableSymbols, plain.symbols);
}

}  // namespace
}  // namespace kordel
