// The main view's input summary sheet on the recording device context. On a recording of 100
// px/in in MapMode::LoEnglish one 0.01-inch unit is one pixel with y flipped; recorded fonts
// have ascent 0.8 em and descent 0.2 em and advance 0.6 em a character, so the large font (13
// units) makes 13-unit lines and a text's baseline lies 10.4 units below its top.
//
// The golden files (tests/views/golden/) hold every primitive of page 1 of each example, on the
// screen (96 px/in) and printed (Letter at 100 px/in), and of the printed pages 2 and 3 of each
// example and page 4 of the post-tensioned example 4, in US and metric units, in drawing order. A
// drawing matches when it makes the same picture: the same primitives under the same clips, and
// those that overlap in other colours in the same order. Rewrite them with KORDEL_UPDATE_GOLDEN=1
// and read the difference before committing it.
#include "views/kordel_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "document/girder_length_fit.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "drawing/drawing_style.h"
#include "drawing/title_block.h"
#include "platform/text_format.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/recording_print.h"
#include "tests/drawing/drawing_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/test_support.h"
#include "tests/views/sheet_designs.h"
#include "tests/views/sheet_test_support.h"
#include "views/sheet_page1.h"
#include "views/sheet_page2.h"
#include "views/sheet_page3.h"
#include "views/sheet_page4.h"

namespace kordel {
namespace {

using platform::ui::DC;
using platform::ui::MapMode;
using platform::ui::PageGeometry;
using platform::ui::PageSetup;
using platform::ui::PrintInfo;
using platform::ui::RecordingDC;
using platform::ui::RecordingPrintSurface;
using OpKind = RecordingDC::OpKind;

/// Line height of the large font on a recording: its em, 13 units.
constexpr int kH = 13;
/// A recorded text's baseline below its top: 0.8 of the 13-unit em.
constexpr double kBaseline = 10.4;

/// A text drawn, with its top-left corner in logical units (a recording at 100 px/in).
struct PlacedText {
    std::string text;
    double x;
    double top;
};

class SheetTest : public test::DrawingTest {
  protected:
    SheetTest() : m_toolkitGuard(toolkit) {}

    /// Example design `n`, analysed, in `units`, shown in the view.
    CKordelDoc& Example(int n, int units = kUnitsUS) {
        CKordelDoc& doc = DrawingTest::Example(n, units);
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        return doc;
    }

    /// The texts of the input column, with their logical positions, as they read: line by line
    /// down the page, each line from the left.
    std::vector<PlacedText> Column(int K = 0) {
        auto dc = LoEnglish();
        const SheetDrawing sheet = Prepared(*dc);
        DrawInputColumn(*dc, sheet, K);
        std::vector<PlacedText> texts;
        for (const auto& op : dc->OpsOf(OpKind::Text))
            texts.push_back({op.text, op.points[0].x, -(op.points[0].y - kBaseline)});
        std::stable_sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.top != b.top ? a.top > b.top : a.x < b.x;
        });
        return texts;
    }

    /// The text drawn on the same line as `label` at the value's x, or "(none)".
    std::string ValueOf(const std::vector<PlacedText>& texts, const std::string& label) {
        for (const PlacedText& t : texts) {
            if (t.text != label) continue;
            for (const PlacedText& v : texts) {
                if (v.top == t.top && v.x == kColumnValueX) return v.text;
            }
            return "(no value)";
        }
        return "(none)";
    }

    /// The view painted on a screen recording at 96 px/in.
    std::unique_ptr<RecordingDC> Screen() {
        auto dc = std::make_unique<RecordingDC>(96.0, false, platform::ui::Size{1000, 800});
        view.Paint(*dc);
        return dc;
    }

    /// Pages `from` to `to` of the sheet printed on recordings of `page`.
    std::unique_ptr<RecordingPrintSurface> Print(const PageGeometry& page, int from = 1,
                                                 int to = PrintInfo::kNoLimit) {
        auto surface = std::make_unique<RecordingPrintSurface>("", page);
        PrintInfo info;
        EXPECT_TRUE(view.OnPreparePrinting(info));
        info.fromPage = from;
        info.toPage = to;
        EXPECT_GE(platform::ui::RunPrintLoop(view, *surface, info), 0);
        return surface;
    }

    platform::ui::HeadlessToolkit toolkit{host};
    CKordelView view;

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

using test::Has;

// ---- Golden drawings --------------------------------------------------------------------------

TEST_F(SheetTest, PageOneOfEveryExampleMatchesItsGoldenDrawing) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            Example(n, units);
            const std::string name =
                "sheet_page1_ex" + std::to_string(n) + (units == kUnitsUS ? "_us" : "_metric");
            SCOPED_TRACE(name);
            test::ExpectSamePictureAsGolden(*Screen(), name + "_screen", "views");
            auto printed = Print(PageGeometry::Letter(100.0), 1, 1);
            ASSERT_EQ(printed->PageCount(), 1);
            test::ExpectSamePictureAsGolden(printed->Page(0), name + "_print", "views");
        }
    }
}

// ---- The unit table ---------------------------------------------------------------------------

TEST_F(SheetTest, TheUnitTableFollowsTheDesignsUnitsAtEveryDrawing) {
    Example(1);
    Screen();
    EXPECT_EQ(view.m_astrUnitLabel[kUnitFeet], "ft");
    EXPECT_EQ(view.m_adUnitFactor[kUnitLineLoad], 1.0);
    m_doc->m_nUnits = kUnitsMetric;
    Screen();
    const std::pair<int, const char*> metric[] = {
        {kUnitFeet, "m"},           {kUnitInchesAsMetres, "m"}, {kUnitInches, "mm"},
        {kUnitSquareInches, "mm2"}, {kUnitAreaAsMetres, "m2"},  {kUnitModulus, "m3"},
        {kUnitInertia, "m4"},       {kUnitKips, "kN"},          {kUnitKsi, "MPa"},
        {kUnitDensity, "kg/m3"},    {kUnitLineLoad, "kN/m"},    {kUnitAreaPerLength, "mm2/mm"},
    };
    for (const auto& [slot, label] : metric) EXPECT_EQ(view.m_astrUnitLabel[slot], label) << slot;
    // 453.6 kg / 0.3048^3 m3, and 0.0254^4 m4.
    EXPECT_NEAR(view.m_adUnitFactor[kUnitDensity], 453.6 / (0.3048 * 0.3048 * 0.3048), 1e-9);
    EXPECT_NEAR(view.m_adUnitFactor[kUnitInertia], 0.0254 * 0.0254 * 0.0254 * 0.0254, 1e-18);
}

// ---- The input data column --------------------------------------------------------------------

TEST_F(SheetTest, TheColumnStepsALineAndHalfALineAfterEachGroup) {
    Example(1);
    const std::vector<PlacedText> texts = Column();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Specification: LRFD 6th");
    EXPECT_EQ(texts[0].x, kColumnHeadingX);
    EXPECT_EQ(texts[0].top, 0.0);
    // The group of one line ends half a line lower: the next heading at -(13 + 6).
    EXPECT_EQ(texts[1].text, "Bridge Geometry:");
    EXPECT_EQ(texts[1].top, -(kH + kH / 2));
    EXPECT_EQ(texts[2].x, kColumnItemX);
    EXPECT_EQ(texts[2].top, -(2 * kH + kH / 2));
    // Printed, the column starts at the page offset.
    EXPECT_EQ(Column(-110)[0].top, -110.0);
}

TEST_F(SheetTest, OnlyAContinuousDesignShowsItsCurrentSpansPierDistanceAndOffset) {
    Example(1);
    EXPECT_EQ(ValueOf(Column(), "CL Pier to Pier"), "(none)");
    EXPECT_EQ(ValueOf(Column(), "Girder Offset"), "(none)");
    Example(3);
    m_doc->m_nCurrentSpan = 2;
    m_doc->m_adSpanLength[2] = 123.456;
    m_doc->m_adGirderOffsetLeft[2] = 0.75;
    const std::vector<PlacedText> texts = Column();
    EXPECT_EQ(ValueOf(texts, "CL Pier to Pier"), "123.456 ft");
    EXPECT_EQ(ValueOf(texts, "Girder Offset"), "  0.750 ft");
    EXPECT_EQ(ValueOf(texts, "Span/Girder"), " 2 /  " + std::to_string(m_doc->m_nCurrentGirder));
}

TEST_F(SheetTest, TheColumnsValuesFollowTheirConditions) {
    Example(1);
    // The Standard Specifications take no skew angle; LRFD prints it in degrees in any units.
    m_doc->m_dSkewAngle = 15.0;
    EXPECT_EQ(ValueOf(Column(), "Skew Angle"), "15.000 deg");
    m_doc->m_nSpecification = kSpecStandard;
    m_doc->m_nUnits = kUnitsMetric;
    EXPECT_EQ(ValueOf(Column(), "Skew Angle"), "  n/a");
    m_doc->m_nSpecification = kSpecLrfd;
    EXPECT_EQ(ValueOf(Column(), "Skew Angle"), "15.000 deg");
    m_doc->m_nUnits = kUnitsUS;

    // The top strands' pull shows only when it differs, and the group ends after either line.
    m_doc->m_dTopPullFraction = m_doc->m_dPullFraction;
    std::vector<PlacedText> texts = Column();
    EXPECT_EQ(ValueOf(texts, "Top strand pull"), "(none)");
    auto topOf = [&](const std::string& label) {
        for (const PlacedText& t : texts)
            if (t.text == label) return t.top;
        return 1.0;
    };
    EXPECT_EQ(topOf("Strand pull fraction") - topOf("Loads:"), kH + kH / 2);
    m_doc->m_dTopPullFraction = 0.7;
    texts = Column();
    EXPECT_EQ(ValueOf(texts, "Top strand pull"), "0.700");
    EXPECT_EQ(topOf("Top strand pull") - topOf("Loads:"), kH + kH / 2);

    // No diaphragm anywhere: a weight of 0 whatever is stored; at the user's location only:
    // the stored weight and that location. The places follow the flags, whatever texts the
    // design holds beside them (a file's, written otherwise).
    m_doc->m_dDiaphragmWeight = 3.5;
    m_doc->m_bDiaphragmAtQuarter = m_doc->m_bDiaphragmAtThird = m_doc->m_bDiaphragmAtHalf = 0;
    m_doc->m_strDiaphragmAtQuarter = "L/4 ";
    m_doc->m_strDiaphragmAtThird = "L/3 ";
    m_doc->m_strDiaphragmAtHalf = "";
    m_doc->m_bDiaphragmAtUserLocation = 0;
    texts = Column();
    EXPECT_EQ(ValueOf(texts, "Diaphragm wt."), " 0.000 kip");
    EXPECT_EQ(ValueOf(texts, "Std. diaph. locations"), " NONE");
    EXPECT_EQ(ValueOf(texts, "User diaph. location"), "(none)");
    m_doc->m_bDiaphragmAtUserLocation = 1;
    m_doc->m_dDiaphragmUserLocation = 40.0;
    texts = Column();
    EXPECT_EQ(ValueOf(texts, "Diaphragm wt."), " 3.500 kip");
    EXPECT_EQ(ValueOf(texts, "User diaph. location"), "40.000 ft");
    m_doc->m_bDiaphragmAtThird = m_doc->m_bDiaphragmAtHalf = 1;
    m_doc->m_strDiaphragmAtQuarter = "NONE";
    m_doc->m_strDiaphragmAtThird = "";
    EXPECT_EQ(ValueOf(Column(), "Std. diaph. locations"), " L/3 L/2 ");
}

TEST_F(SheetTest, TheVehicleLineNamesTheVehiclesIncluded) {
    Example(1);
    m_doc->m_recVehicle1.m_strName = "HL-93";
    m_doc->m_recVehicle2.m_strName = "Permit 7";
    struct Case {
        int first;
        int second;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {1, 1, "Veh1: HL-93, Veh2: Permit 7", "(no value)"},
        {1, 0, "Vehicle", "HL-93"},
        {0, 1, "Vehicle", "Permit 7"},
        {0, 0, "Vehicle", "(none)"},
    };
    for (const Case& c : cases) {
        m_doc->m_recVehicle1.m_bIncluded = c.first;
        m_doc->m_recVehicle2.m_bIncluded = c.second;
        const std::vector<PlacedText> texts = Column();
        EXPECT_EQ(ValueOf(texts, c.label), c.value) << c.first << c.second;
        // The pedestrian load closes the column whatever the vehicles.
        EXPECT_EQ(texts.back().text, " 0.000 klf");
    }
}

TEST_F(SheetTest, AMetricDesignPrintsEveryValueWithItsMetricLabel) {
    Example(1, kUnitsMetric);
    const std::vector<PlacedText> texts = Column();
    // 12 in = 304.80 mm; 6 ksi = 41.369 MPa; 0.150 kcf = 2402.810 kg/m3; 0.167 klf in kN/m.
    EXPECT_EQ(ValueOf(texts, "Brng Pad Length"),
              Format("%6.2f mm", m_doc->m_dBearingPadLength * 25.4));
    EXPECT_EQ(ValueOf(texts, "Slab Thickness"), Format("%6.2f mm", m_doc->m_dDeckThickness * 25.4));
    EXPECT_EQ(ValueOf(texts, "f'ci"), Format("%6.3f MPa", m_doc->m_dBeamFci * 6.8948));
    EXPECT_EQ(ValueOf(texts, "Barriers"), Format("%6.3f kN/m", m_doc->m_dBarrierLoad * 14.5939));
    EXPECT_EQ(ValueOf(texts, "Girder Length"), Format("%7.3f m", m_doc->m_dGirderLength * 0.3048));
    EXPECT_NE(ValueOf(texts, "density").find("kg/m3"), std::string::npos);
}

// ---- Framing plan, cross sections and properties -------------------------------------------

/// The rectangles of `dc` filled with `colour`.
std::vector<RecordingDC::Op> Filled(const RecordingDC& dc, OpKind kind,
                                    platform::ui::Colour colour) {
    std::vector<RecordingDC::Op> ops;
    for (const auto& op : dc.OpsOf(kind))
        if (op.hasFill && op.fill == colour) ops.push_back(op);
    return ops;
}

const platform::ui::Colour kGrey{195, 195, 195};

TEST_F(SheetTest, OnlyTheCurrentGirderIsShadedInThePlanAndTheBridgeSection) {
    Example(1);  // a single span of five girders
    auto plan = [&] {
        auto dc = LoEnglish();
        DrawFramingPlan(*dc, Prepared(*dc), 0);
        return dc;
    };
    auto section = [&] {
        auto dc = LoEnglish();
        DrawBridgeSection(*dc, Prepared(*dc), 0);
        return dc;
    };
    m_doc->m_nCurrentGirder = 2;
    const auto second = Filled(*plan(), OpKind::Rectangle, kGrey);
    ASSERT_EQ(second.size(), 1u);
    m_doc->m_nCurrentGirder = 4;
    const auto fourth = Filled(*plan(), OpKind::Rectangle, kGrey);
    ASSERT_EQ(fourth.size(), 1u);
    // Two girders further down the plan: two beam spacings at the plan's scale.
    EXPECT_GT(fourth[0].points[0].y, second[0].points[0].y);
    // One shaded outline in the bridge section (the haunches are grey rectangles, not
    // polygons), and it moves with the current girder.
    const auto shaded4 = Filled(*section(), OpKind::Polygon, kGrey);
    ASSERT_EQ(shaded4.size(), 1u);
    m_doc->m_nCurrentGirder = 1;
    const auto shaded1 = Filled(*section(), OpKind::Polygon, kGrey);
    ASSERT_EQ(shaded1.size(), 1u);
    EXPECT_LT(shaded1[0].points[0].x, shaded4[0].points[0].x);
}

TEST_F(SheetTest, ChangingTheCurrentSpanMovesTheShadedGirderAlongThePlan) {
    Example(3);  // three continuous spans
    auto shaded = [&](int span) {
        m_doc->m_nCurrentSpan = span;
        auto dc = LoEnglish();
        DrawFramingPlan(*dc, Prepared(*dc), 0);
        const auto grey = Filled(*dc, OpKind::Rectangle, kGrey);
        EXPECT_EQ(grey.size(), 1u);
        return grey.empty() ? 0.0 : grey[0].points[0].x;
    };
    const double first = shaded(1);
    const double second = shaded(2);
    const double third = shaded(3);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST_F(SheetTest, APlanOfOneBeamOrOfNoWidthStillHasItsScale) {
    Example(2);
    // One beam: its row at a sixth of the plan's height above y0 = -125.
    m_doc->m_nBeams = 1;
    m_doc->m_nCurrentGirder = 1;
    auto dc = LoEnglish();
    SheetDrawing sheet = Prepared(*dc);
    EXPECT_DOUBLE_EQ(sheet.planWidth, 12.0 * m_doc->m_dBeamSpacing);
    DrawFramingPlan(*dc, sheet, 0);
    double T = 0.0;
    for (int i = 1; i <= m_doc->m_nSpans; ++i) T += m_doc->m_adSpanLength[i];
    const double s = std::min(465.0 / (12.0 * T + 48.0), 115.0 / sheet.planWidth);
    const auto girders = Filled(*dc, OpKind::Rectangle, kGrey);
    ASSERT_EQ(girders.size(), 1u);
    // Device y is -logical y; the girder's lower edge is its larger device y.
    EXPECT_EQ(std::max(girders[0].points[0].y, girders[0].points[1].y),
              -platform::ui::ToLogical(-125 + s * sheet.planWidth / 6.0));

    // No spacing: the plan is 1.5 outline widths wide.
    m_doc->m_dBeamSpacing = 0.0;
    EXPECT_DOUBLE_EQ(Prepared(*dc).planWidth, 1.5 * OutlineWidth(*m_doc));
    auto empty = LoEnglish();
    DrawFramingPlan(*empty, Prepared(*empty), 0);
    for (const auto& op : empty->Ops())
        for (const auto& p : op.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(SheetTest, AHaunchOfNoThicknessIsDrawnFlatAndANegativeOneNotAtAll) {
    Example(1);
    auto haunches = [&](double thickness) {
        m_doc->m_dHaunchThickness = thickness;
        auto dc = LoEnglish();
        DrawGirderSection(*dc, Prepared(*dc), 0);
        // The grey rectangles: the deck and the haunch when there is one.
        return Filled(*dc, OpKind::Rectangle, kGrey);
    };
    const auto flat = haunches(0.0);
    ASSERT_EQ(flat.size(), 2u);
    // The haunch is the narrower: it has no height, the deck its thickness.
    auto width = [](const RecordingDC::Op& op) {
        return std::abs(op.points[1].x - op.points[0].x);
    };
    const bool firstIsHaunch = width(flat[0]) < width(flat[1]);
    const RecordingDC::Op& haunch = flat[firstIsHaunch ? 0 : 1];
    const RecordingDC::Op& deck = flat[firstIsHaunch ? 1 : 0];
    EXPECT_EQ(haunch.points[0].y, haunch.points[1].y) << "a haunch of no height";
    EXPECT_NE(deck.points[0].y, deck.points[1].y) << "the deck";
    EXPECT_EQ(haunches(-1.0).size(), 1u);
    EXPECT_EQ(haunches(2.0).size(), 2u);
}

TEST_F(SheetTest, ThePropertyTableShowsMidSpanValuesInTheDesignsUnits) {
    Example(1);
    auto table = [&] {
        auto dc = LoEnglish();
        DrawSectionProperties(*dc, Prepared(*dc), 0);
        return dc->Texts();
    };
    std::vector<std::string> texts = table();
    const double area = m_doc->m_adAreaAtStation[50][kSectionCaseGirder];
    EXPECT_TRUE(Has(texts, Format("%9.1f", area))) << area;
    EXPECT_TRUE(
        Has(texts, Format("%8.2f", m_doc->m_adAreaAtStation[50][kSectionCaseTransformedOverlay])));
    EXPECT_TRUE(Has(texts, "Area,in2"));
    // Three deck-top moduli: the girder alone and at final have none.
    int deckRow = 0;
    for (int c : {kSectionCaseGirder, kSectionCaseDeck, kSectionCaseOverlay, kSectionCaseFinal,
                  kSectionCaseTransformedOverlay}) {
        const double sdck =
            m_doc->m_adSectionModulusAtStation[50][SectionModulusSlot(c, kFibreDeckTop)];
        if (Has(texts, Format("%9.1f", sdck))) ++deckRow;
    }
    EXPECT_EQ(deckRow, 3);

    m_doc->m_nUnits = kUnitsMetric;
    texts = table();
    EXPECT_TRUE(Has(texts, Format("%9.3f", area * 0.00064516)));
    EXPECT_TRUE(Has(
        texts, Format("%8.2f",
                      m_doc->m_adAreaAtStation[50][kSectionCaseTransformedOverlay] * 0.00064516)));
    EXPECT_TRUE(Has(texts, Format("%9.3f", m_doc->m_dDrawingSectionHeight * 0.0254)));
    EXPECT_TRUE(Has(texts, "MI,m4"));
}

// The strand centroid of the pattern profile bends at the hold-down points, each at the drape
// fraction of the span from its bearing: on span 1 of example 3 placed 10 ft past its left
// bearing and 0.5 ft past its right (girder 115.5 ft), at 10 + 47.25 = 57.25 ft and
// 115.5 - 0.5 - 47.25 = 67.75 ft from the left end: 0.4957 and 0.5866 of the girder's length
// drawn (within the rounding of one unit in about 705).
TEST_F(SheetTest, TheProfileBendsAtTheHoldDownPointsOfUnequalEnds) {
    m_doc = test::Example(3, kUnitsUS, test::PlaceSpanOneWithUnequalEnds);
    auto dc = LoEnglish();
    DrawPatternProfile(*dc, Prepared(*dc), 0);
    std::vector<double> xs;
    for (const auto& op : dc->Ops()) {
        if (!op.hasPen || op.penColour != drawing::kCentroidPen.colour) continue;
        for (const auto& p : op.points) xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ASSERT_EQ(xs.size(), 4u) << "the ends and two bends";
    const double length = xs[3] - xs[0];
    EXPECT_NEAR((xs[1] - xs[0]) / length, 57.25 / 115.5, 0.002);
    EXPECT_NEAR((xs[2] - xs[0]) / length, 67.75 / 115.5, 0.002);
}

// ---- The view on the screen ----------------------------------------------------------------

TEST_F(SheetTest, OnTheScreenThePagesAreSeparatedByDottedLines) {
    auto pageLines = [&] {
        std::vector<double> ys;
        for (const auto& op : Screen()->OpsOf(OpKind::Polyline)) {
            if (op.penStyle == platform::ui::PenStyle::Dot &&
                op.penColour == platform::ui::Colour{55, 155, 155})
                ys.push_back(op.points[0].y);
        }
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    Example(1);
    // At 96 px/in: -1000 and -2000 units are 960 and 1920 px down.
    EXPECT_EQ(pageLines(), (std::vector<double>{960.0, 1920.0}));
    EXPECT_EQ(view.TotalDeviceSize(), (platform::ui::Size{955, 2952}));  // 995 x 3075 units
    Example(4);
    EXPECT_EQ(pageLines(), (std::vector<double>{960.0, 1920.0, 2880.0}));
    EXPECT_EQ(view.TotalDeviceSize(), (platform::ui::Size{955, 3936}));  // 995 x 4100 units
    // The extent follows the prestressing at the next drawing.
    m_doc->m_nPrestressType = kPretensionOnly;
    Screen();
    EXPECT_EQ(view.TotalDeviceSize().cy, 2952);
}

TEST_F(SheetTest, TheOutlineIsCopiedInWholeInches) {
    Example(1);
    m_doc->m_adOutline[0][kPointX] = -12.7;
    m_doc->m_adOutline[0][kPointY] = 33.9;
    Screen();
    EXPECT_EQ(view.m_nOutlinePointCount, m_doc->m_nOutlinePointCount);
    EXPECT_EQ(view.m_aptOutline[0], (platform::ui::Point{-12, 33}));
}

// ---- Printing -------------------------------------------------------------------------------

TEST_F(SheetTest, APretensionedDesignPrintsThreeSheetsAndAPostTensionedOneFour) {
    Example(1);
    PrintInfo info;
    ASSERT_TRUE(view.OnPreparePrinting(info));
    EXPECT_EQ(info.maxPage, 3);
    EXPECT_EQ(info.previewPages, 1);
    EXPECT_EQ(Print(PageGeometry::Letter(100.0))->PageCount(), 3);
    Example(4);
    ASSERT_TRUE(view.OnPreparePrinting(info));
    EXPECT_EQ(info.maxPage, 4);
    EXPECT_EQ(Print(PageGeometry::Letter(100.0))->PageCount(), 4);
}

TEST_F(SheetTest, EachSheetShowsItsBandUnderItsTitleBlock) {
    Example(4);
    // Legal paper leaves room for the 0.60 and 0.30 inch offsets: logical (x, y) of sheet p,
    // whose band begins at top = -(p - 1) x 1060, is device (60 + x, 30 + top - y).
    PageSetup legal;
    legal.paper = platform::ui::PaperSize::Legal;
    auto printed = Print(PageGeometry::ForPaper(legal, 100.0));
    ASSERT_EQ(printed->PageCount(), 4);
    for (int p = 1; p <= 4; ++p) {
        const RecordingDC& page = printed->Page(p - 1);
        // The band, clipped: (0, top) to (755, top - 1060), inside the 800 px printable width.
        const auto clips = page.OpsOf(OpKind::Clip);
        ASSERT_FALSE(clips.empty());
        EXPECT_EQ(clips.front().points[0].x, 60.0);
        EXPECT_EQ(clips.front().points[0].y, 30.0);
        EXPECT_EQ(clips.front().points[1].x, 800.0);
        EXPECT_EQ(clips.front().points[1].y, 1090.0);
        // Its own title block's frame, from (1, top - 1) to (735, top - 1015), and its label.
        const auto frames = page.OpsOf(OpKind::Rectangle);
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const RecordingDC::Op& op) {
            return op.points[0] == platform::ui::PointD{61.0, 31.0} &&
                   op.points[1] == platform::ui::PointD{795.0, 1045.0};
        })) << p;
        EXPECT_TRUE(Has(page.Texts(), "Kordel p. " + std::to_string(p) + " of 4")) << p;
    }
    // Sheet 1's content starts 110 units below the sheet's top: the column's first line.
    const auto firstPage = printed->Page(0).OpsOf(OpKind::Text);
    auto at = [&](const std::string& text) {
        for (const auto& op : firstPage)
            if (op.text.rfind(text, 0) == 0) return op.points[0];
        return platform::ui::PointD{-1, -1};
    };
    EXPECT_EQ(at("Specification:").x, 60.0 + 5.0);
    EXPECT_DOUBLE_EQ(at("Specification:").y, 30.0 + 110.0 + kBaseline);
    EXPECT_DOUBLE_EQ(at("Framing Plan").y, 30.0 + 110.0 + 130.0 + kBaseline);
}

TEST_F(SheetTest, ASheetIsPlacedOnThePaperWithItsOffsetsOrShrunkToFit) {
    struct Case {
        const char* paper;
        platform::ui::Size printable;  // 0.01 inch
        double zoom;
        int left;
        int top;
    };
    const Case cases[] = {
        // Legal: room for both offsets.
        {"Legal", {800, 1350}, 1.0, 60, 30},
        // Letter with quarter-inch strips: 1050 high, so the program line under the frame
        // (1027 below the band's top) leaves 23 of the 30.
        {"Letter", {800, 1050}, 1.0, 60, 23},
        // A4: 7.77 inches across leave 41 of the 60.
        {"A4", {777, 1119}, 1.0, 41, 30},
        // Letter landscape: the sheet is shrunk to the 8 inches of the page's height.
        {"Letter landscape", {1050, 800}, 800.0 / 1027.0, 60, 0},
        {"no printable area", {0, 0}, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        const SheetPlacement place = PlaceSheet(CKordelView::kPrintedSheet, c.printable);
        EXPECT_DOUBLE_EQ(place.zoom, c.zoom) << c.paper;
        EXPECT_EQ(place.left, c.left) << c.paper;
        EXPECT_EQ(place.top, c.top) << c.paper;
    }
}

TEST_F(SheetTest, OnEveryPaperTheSheetStaysInsideThePrintableArea) {
    Example(1);
    for (auto paper : {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
                       platform::ui::PaperSize::Legal}) {
        for (auto orientation :
             {platform::ui::PageOrientation::Portrait, platform::ui::PageOrientation::Landscape}) {
            const PageGeometry page = PageGeometry::ForPaper({paper, orientation}, 100.0);
            auto printed = Print(page);
            ASSERT_EQ(printed->PageCount(), 3);
            test::ExpectTitleBlocksOnThePrintableArea(*printed, page);
        }
    }
}

// ---- Every drawing within its box ------------------------------------------------------------

/// Example 1 (not analysed) with its girder bars laid by one row of 61 #4 bars at the 2 in pitch,
/// 120 in across (wider than the deck), running 2 ft past both girder ends.
void BarsPastTheEndsAndTheDeck(CKordelDoc& d) {
    d.m_nGirderRebarRowCount = 1;
    double* row = d.m_adGirderRebarRows[0];
    row[kRebarRowBars] = 61;
    row[kRebarRowBarSize] = 4;
    row[kRebarRowElevation] = 2.0;
    row[kRebarRowStart] = 0.0;
    row[kRebarRowEnd] = d.m_dGirderLength;
    d.m_nGirderBarCount =
        ExpandRebarRows(d.m_adGirderRebarRows, 1, 1.0, d.m_dBarSpacing, 0.0, d.m_aGirderBars);
    for (int i = 0; i < d.m_nGirderBarCount; ++i) {
        d.m_aGirderBars[i].m_adStart[kBarX] = -2.0;
        d.m_aGirderBars[i].m_adEnd[kBarX] = d.m_dGirderLength + 2.0;
    }
}

/// A design (not analysed) shortened to a girder of `length` ft on a design span 1 ft shorter,
/// what lies along it following.
std::function<void(CKordelDoc&)> Shortened(double length) {
    return [length](CKordelDoc& d) {
        const ProjectModel before = d;
        d.m_dGirderLength = d.m_dReleaseSpan = length;
        d.m_dDesignSpan = length - 1.0;
        FollowGirderLength(before, LengthDependents(d));
    };
}

// Every drawing of every printed sheet stays within its box, and everything printed within the
// sheet's frame, on every paper both ways round: for the examples and for designs whose bars,
// strands, debonding, girder or closure pours run to and past the girder's ends, or whose
// drawings a short girder makes tall. Example 3's deck bars run from 0 to 109 ft over its 106 ft
// girder (over the pier), and ran past the elevation's box and the frame.
TEST_F(SheetTest, EveryDrawingStaysWithinItsBoxAndEverySheetWithinItsFrame) {
    struct Design {
        std::string name;
        std::function<std::unique_ptr<CKordelDoc>()> make;
    };
    const auto example = [](int n, std::function<void(CKordelDoc&)> change = {}) {
        return [n, change] { return test::Example(n, kUnitsUS, change); };
    };
    const auto file = [](const std::string& name) {
        return [name] {
            auto doc = CKordelDoc::CreateObject();
            EXPECT_TRUE(doc->OnOpenDocument(test::CasePath(name))) << name;
            return doc;
        };
    };
    const std::vector<Design> designs = {
        {"example 1", example(1)},
        {"example 2", example(2)},
        {"example 3", example(3)},
        {"example 4", example(4)},
        {"example 3, span 2 current", file("ex3_span2_current.kdx")},
        {"example 3, span 2, deck bars short of its ends", file("ex3_span2_deck_bars_short.kdx")},
        {"example 3, span 1's girder 10 ft past its left bearing",
         example(3, [](CKordelDoc& d) { test::PlaceSpanOneWithUnequalEnds(d); })},
        {"example 1, girder bars past both ends and wider than the deck",
         example(1, BarsPastTheEndsAndTheDeck)},
        {"example 1, strands debonded over half the girder",
         example(1,
                 [](CKordelDoc& d) {
                     for (int g = 0; g < d.m_nStrandGroupCount; g += 2)
                         d.m_aStrandGroup[g][kGroupDebondEnd] = d.m_dGirderLength / 2.0 - 1.0;
                 })},
        {"example 1 on 60 ft", example(1, Shortened(60.0))},
        {"example 2 on 30 ft", example(2, Shortened(30.0))},
        {"example 4 on 75 ft in segments of 23.5, 23.5 and 24 ft",
         example(4,
                 [](CKordelDoc& d) {
                     Shortened(75.0)(d);
                     for (int i = 0; i < 3; ++i)
                         d.m_adSegments[i][kSegmentLength] = i < 2 ? 23.5 : 24.0;
                 })},
        // Segments that do not make the girder, which the rule between fields holds wherever a
        // design comes in (the design file, the Geometry and segment dialogs, the save): their
        // pours lie past its end.
        {"example 4 on 75 ft, its segments of 63 ft left", example(4, Shortened(75.0))},
        // Every table as full as the design model allows.
        {"example 1 with every table full", example(1, test::FillEveryTable)},
        {"example 1 with every strand group debonded its own length",
         example(1, test::DebondEveryGroupItsOwnLength)},
        {"example 4 with every tendon and segment", example(4, test::EveryTendonAndSegment)},
        {"example 4 with every tendon and strand group debonded its own length",
         example(4, test::EveryTendonAndGroupDebonded)},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        m_doc = design.make();
        ASSERT_FALSE(m_doc->HeldBy()) << *m_doc->HeldBy();
        view.SetDocument(m_doc.get());
        view.OnInitialUpdate();
        for (auto paper : {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
                           platform::ui::PaperSize::Legal}) {
            for (auto turn : {platform::ui::PageOrientation::Portrait,
                              platform::ui::PageOrientation::Landscape}) {
                SCOPED_TRACE(std::string(PageSetup::PaperName(paper)) +
                             (turn == platform::ui::PageOrientation::Landscape ? " landscape"
                                                                               : " portrait"));
                auto printed = Print(PageGeometry::ForPaper({paper, turn}, 100.0));
                ASSERT_EQ(printed->PageCount(), view.SheetPages());
                test::ExpectDrawingsWithinTheirBoxes(*printed);
            }
        }
    }
}

// An engineer reads the sheet's elevations of the girder against one another: every one draws
// the girder from the same x to the same x, on one page and on the next, at one scale that holds
// all any of them draws. Example 3's deck bars run 3 ft past its girder's right end in the rebar
// elevation, and the elevations above it drew the girder 20 units longer; a short girder is
// scaled by the tallest of them.
TEST_F(SheetTest, EveryElevationDrawsTheGirderFromOneXToOneX) {
    struct Design {
        const char* name;
        std::function<std::unique_ptr<CKordelDoc>()> make;
        int elevations;
    };
    const Design designs[] = {
        {"example 3", [] { return test::Example(3); }, 3},
        {"example 4", [] { return test::Example(4); }, 4},
        {"example 2 on 30 ft", [] { return test::Example(2, kUnitsUS, Shortened(30.0)); }, 3},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        m_doc = design.make();
        auto dc = LoEnglish();
        const SheetDrawing sheet = Prepared(*dc);
        DrawPatternProfile(*dc, sheet, 0);
        DrawShearZones(*dc, sheet, 0);
        DrawRebarElevation(*dc, sheet, 0);
        if (design.elevations == 4) DrawTendonProfiles(*dc, sheet, 0);
        // The girder of each box: the rectangle in the black pen filled white (device pixels,
        // y down: the logical y negated).
        std::vector<std::pair<double, double>> girders;  // left and right x
        for (int which = 0; which < design.elevations; ++which) {
            const platform::ui::Rect box = ElevationBox(which, 0);
            std::vector<std::pair<double, double>> found;
            for (const auto& op : dc->OpsOf(OpKind::Rectangle)) {
                const bool inBox = op.points[0].y >= -box.top && op.points[1].y <= -box.bottom;
                if (inBox && op.penColour == drawing::kBlackPen.colour &&
                    op.fill == drawing::kWhiteBrush.colour)
                    found.push_back({op.points[0].x, op.points[1].x});
            }
            ASSERT_EQ(found.size(), 1u) << "elevation " << which;
            girders.push_back(found[0]);
            EXPECT_DOUBLE_EQ(sheet.elevations[which].s, sheet.elevations[0].s) << which;
        }
        for (size_t i = 1; i < girders.size(); ++i) {
            EXPECT_EQ(girders[i], girders[0]) << "elevation " << i << " against the first";
        }
    }
}

// ---- The title block ------------------------------------------------------------------------

TEST_F(SheetTest, SheetsPrintedFromARangeCountThePrintoutsSheets) {
    Example(4);
    auto printed = Print(PageGeometry::Letter(100.0), 2, 3);
    ASSERT_EQ(printed->PageCount(), 2);
    EXPECT_TRUE(Has(printed->Page(0).Texts(), "Kordel p. 2 of 4"));
    EXPECT_TRUE(Has(printed->Page(1).Texts(), "Kordel p. 3 of 4"));
}

// ---- Pages 2 to 4 -------------------------------------------------------------------------------

TEST_F(SheetTest, PagesTwoToFourOfEveryExampleMatchTheirGoldenDrawings) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            Example(n, units);
            const std::string suffix =
                "_ex" + std::to_string(n) + (units == kUnitsUS ? "_us" : "_metric") + "_print";
            const int pages = n == 4 ? 4 : 3;
            auto printed = Print(PageGeometry::Letter(100.0), 2, pages);
            ASSERT_EQ(printed->PageCount(), pages - 1);
            for (int p = 2; p <= pages; ++p) {
                const std::string name = "sheet_page" + std::to_string(p) + suffix;
                SCOPED_TRACE(name);
                test::ExpectSamePictureAsGolden(printed->Page(p - 2), name, "views");
            }
        }
    }
}

TEST_F(SheetTest, ThePatternTablesListOnlyRowsWithStrandsNumberedWithoutGaps) {
    Example(1);
    for (auto& row : m_doc->m_aEndRows) row = {};
    for (auto& row : m_doc->m_aDrapeRows) row = {};
    m_doc->m_nTemplateRowCount = 4;
    // Row 0 straight only, row 1 empty, row 2 both, row 3 straight; row 5 lies past the
    // template's rows: no table lists it.
    m_doc->m_aEndRows[0] = {{2.0, 6, 0, 0}};
    m_doc->m_aEndRows[2] = {{6.0, 4, 8.0, 2}};
    m_doc->m_aEndRows[3] = {{10.0, 2, 0, 0}};
    m_doc->m_aEndRows[5] = {{30.0, 2, 40.0, 2}};
    m_doc->m_aDrapeRows[1] = {{0, 0, 4.0, 4}};
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawPatternTables(*dc, sheet, 0);
    // The texts right-aligned at `right`, down the table.
    auto column = [&](double right) {
        std::vector<std::pair<double, std::string>> placed;  // device y, text
        for (const auto& op : dc->OpsOf(OpKind::Text)) {
            const double width = 0.6 * 13.0 * static_cast<double>(op.text.size());
            if (std::abs(op.points[0].x + width - right) < 0.01 && op.points[0].y > 1192.0)
                placed.emplace_back(op.points[0].y, op.text);
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> texts;
        for (const auto& [y, text] : placed) texts.push_back(text);
        return texts;
    };
    EXPECT_EQ(column(420), (std::vector<std::string>{" 1", " 2", " 3"}));
    EXPECT_EQ(column(445), (std::vector<std::string>{" 6", " 4", " 2"}));
    EXPECT_EQ(column(495), (std::vector<std::string>{" 2.00", " 6.00", "10.00"}));
    EXPECT_EQ(column(545), (std::vector<std::string>{" 1"}));
    EXPECT_EQ(column(620), (std::vector<std::string>{" 8.00"}));
    EXPECT_EQ(column(645), (std::vector<std::string>{" 1"}));
    EXPECT_EQ(column(720), (std::vector<std::string>{" 4.00"}));
}

/// The texts drawn on `dc` as they read: down the page, each line from the left.
std::vector<RecordingDC::Op> TextsAsTheyRead(const RecordingDC& dc) {
    std::vector<RecordingDC::Op> texts = dc.OpsOf(OpKind::Text);
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return a.points[0].y != b.points[0].y ? a.points[0].y < b.points[0].y
                                              : a.points[0].x < b.points[0].x;
    });
    return texts;
}

/// Example 1 with its strand groups replaced: one pair per entry of `endLengths` (ft), at 2 in
/// steps across and up.
void SetDebondedGroups(CKordelDoc& doc, const std::vector<double>& endLengths) {
    doc.m_nStrandGroupCount = static_cast<int>(endLengths.size());
    for (size_t g = 0; g < endLengths.size(); ++g) {
        StrandGroup& group = doc.m_aStrandGroup[g];
        group = {};
        group[kGroupStrands] = 2;
        group[kGroupLocation] = 2.0 + static_cast<double>(g % 5) * 2.0;
        group[kGroupElevationEnd] = group[kGroupElevationDrape] =
            2.0 + static_cast<double>(g / 5) * 2.0;
        group[kGroupDebondEnd] = endLengths[g];
    }
}

TEST_F(SheetTest, DebondedStrandsShareASymbolUntilAnotherLengthComesBetween) {
    Example(1);
    SetDebondedGroups(*m_doc, {10.0, 10.0, 0.0, 6.0, 10.0});
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    EXPECT_EQ(DebondTableLengths(*m_doc, kGroupDebondEnd), (std::vector<double>{10.0, 6.0, 10.0}));
    EXPECT_TRUE(DebondTableLengths(*m_doc, kGroupDebondMid).empty());
    DrawDebonding(*dc, sheet, 0);
    // The end view, one row of pairs at 2, 4, 6, 8 and 10 in either side of the centre: two
    // symbols per pair (A A for the first two pairs, B, C), the bonded pair at 6 in as two dots,
    // so from left to right C B (dot) A A | A A (dot) B C; the end table lists A 10, B 6, C 10;
    // the mid table one dot and 0.
    std::vector<std::string> small, tableText;
    for (const auto& op : TextsAsTheyRead(*dc)) {
        if (op.fontSize < 10.0)
            small.push_back(op.text);
        else if (op.points[0].x == 290.0 || op.points[0].x == 340.0)
            tableText.push_back(op.text);
    }
    EXPECT_EQ(small, (std::vector<std::string>{"C", "B", "A", "A", "A", "A", "B", "C"}));
    EXPECT_EQ(tableText,
              (std::vector<std::string>{"A", "10.00", "B", " 6.00", "C", "10.00", " 0.00"}));
}

// Page 2's end table lists the first eleven lengths and says where the rest go on: the first
// column of page 4, under its own headings.
TEST_F(SheetTest, ThirtyDistinctDebondLengthsEachGetASymbolOfTheirOwn) {
    Example(1);
    std::vector<double> lengths;
    for (int k = 0; k < 30; ++k) lengths.push_back(1.0 + k);
    SetDebondedGroups(*m_doc, lengths);
    EXPECT_EQ(DebondContinuedPage(*m_doc), 4);
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawDebonding(*dc, sheet, 0);
    DrawDebondingContinued(*dc, sheet, 0);
    // The end table's symbols down page 2's table (at x 290), then down page 4's first column.
    std::vector<std::string> symbols;
    const auto texts = TextsAsTheyRead(*dc);
    for (double x : {290.0, 30.0}) {
        for (const auto& op : texts)
            if (op.points[0].x == x && op.fontSize > 10.0) symbols.push_back(op.text);
    }
    ASSERT_EQ(symbols.size(), 30u);
    // Places 0 to 25 are the letters (K twice); from 26 on a pair of them follows, never empty.
    EXPECT_EQ(symbols[0], "A");
    EXPECT_EQ(symbols[10], "K") << "the last row of page 2";
    EXPECT_EQ(symbols[11], "L") << "the first of page 4";
    EXPECT_EQ(symbols[25], "Z");
    EXPECT_EQ(symbols[26], "AA");
    EXPECT_EQ(symbols[29], "AD");
    for (const std::string& s : symbols) EXPECT_FALSE(s.empty());
    EXPECT_EQ(DebondSymbol(sheet.symbols, 27), "AB");
    EXPECT_EQ(DebondSymbol(sheet.symbols, 9), "K");
    EXPECT_EQ(DebondSymbol(sheet.symbols, 10), "K");
    EXPECT_TRUE(Has(dc->Texts(), "continued on p. 4"));
    EXPECT_TRUE(Has(dc->Texts(), "Debonding Pattern, continued from p. 2"));
    // Every symbol drawn on the view has a width: none is empty.
    for (const auto& op : dc->OpsOf(OpKind::Text)) EXPECT_FALSE(op.text.empty());
}

// Where a debonding table lists more lengths than page 2 holds, the sheet has a page more for
// them, after the tendons' page of a post-tensioned girder: on the screen and printed, every
// length of both tables once, each in its table's columns.
TEST_F(SheetTest, DebondLengthsPastPageTwosTablesGoOnToAPageOfTheirOwn) {
    struct Case {
        int example;
        void (*change)(CKordelDoc&);
        int pages;
    };
    for (const Case& c : {Case{1, test::DebondEveryGroupItsOwnLength, 4},
                          Case{4, test::EveryTendonAndGroupDebonded, 5}}) {
        SCOPED_TRACE("example " + std::to_string(c.example));
        Example(c.example);
        EXPECT_EQ(view.SheetPages(), c.pages - 1) << "page 2's tables hold the example's lengths";
        m_doc = test::Example(c.example, kUnitsUS, c.change);
        ASSERT_FALSE(m_doc->HeldBy()) << *m_doc->HeldBy();
        view.SetDocument(m_doc.get());
        ASSERT_EQ(DebondTableLengths(*m_doc, kGroupDebondEnd).size(), 199u);
        ASSERT_EQ(DebondTableLengths(*m_doc, kGroupDebondMid).size(), 199u);
        EXPECT_EQ(DebondContinuedPage(*m_doc), c.pages);
        EXPECT_EQ(view.SheetPages(), c.pages);
        EXPECT_EQ(view.SheetExtent(), (platform::ui::Size{995, 1025 * c.pages}));

        auto printed = Print(PageGeometry::Letter(100.0), 2, c.pages);
        ASSERT_EQ(printed->PageCount(), c.pages - 1);
        // The texts of a printed sheet's own band (at device x `x` only, when given).
        const auto texts = [&](int page, double x = -1.0) {
            const RecordingDC& sheet = printed->Page(page - 2);
            const auto clip = sheet.OpsOf(OpKind::Clip).front();
            std::map<std::string, int> count;
            for (const auto& op : sheet.OpsOf(OpKind::Text)) {
                if (op.points[0].y >= clip.points[0].y && op.points[0].y <= clip.points[1].y &&
                    (x < 0.0 || op.points[0].x == x))
                    ++count[op.text];
            }
            return count;
        };
        // Page 2: eleven lengths in each table's column (x 340, 60 in from the paper's left
        // edge), and where the rest go on.
        std::map<std::string, int> second = texts(2, 400.0);
        EXPECT_EQ(second[" 1.00"] + second[" 2.00"], 2 * kDebondTableRows);
        second = texts(2);
        EXPECT_EQ(second[Format("continued on p. %d", c.pages)], 2);
        // The last page: the other 188 of each, in three columns of each table.
        std::map<std::string, int> last = texts(c.pages);
        EXPECT_EQ(last[Format("Kordel p. %d of %d", c.pages, c.pages)], 1);
        EXPECT_EQ(last["Debonding Pattern, continued from p. 2"], 1);
        EXPECT_EQ(last["End Debonding"], 3);
        EXPECT_EQ(last["Mid Debonding"], 3);
        EXPECT_EQ(last[" 1.00"] + last[" 2.00"], 2 * (199 - kDebondTableRows));
    }
}

TEST_F(SheetTest, CastingDataPrintsHoldDownForcesOnlyForADrapedPattern) {
    Example(1);
    auto texts = [&] {
        auto dc = LoEnglish();
        const SheetDrawing sheet = Prepared(*dc);
        DrawCastingData(*dc, sheet, 0);
        return dc->Texts();
    };
    m_doc->m_nPatternType = kPatternDraped;
    m_doc->m_dDrapeFraction = 0.4;
    m_doc->m_adHoldDownSummary[kHoldDownFirstPoint] = 40.0;
    m_doc->m_adHoldDownSummary[kHoldDownSecondPoint] = 60.0;
    m_doc->m_dTopPullFraction = m_doc->m_dPullFraction;
    std::vector<std::string> draped = texts();
    EXPECT_TRUE(Has(draped, "Hold-Down Forces:"));
    EXPECT_TRUE(Has(draped, "  Loc1= 40.000 ft, Loc2= 60.000 ft"));
    EXPECT_FALSE(std::any_of(draped.begin(), draped.end(),
                             [](const std::string& t) { return t.rfind("Top Strands", 0) == 0; }));
    m_doc->m_dDrapeFraction = 0.5;
    EXPECT_TRUE(Has(texts(), "  Loc1= 40.000 ft"));
    m_doc->m_nPatternType = 1;
    EXPECT_FALSE(Has(texts(), "Hold-Down Forces:"));
}

TEST_F(SheetTest, ZonesElevenToTwentyFillTheRightTableAndAreaZonesStartAtEndLessLength) {
    Example(1);
    m_doc->m_bStirrupLayout = 0;
    m_doc->m_bStirrupsSymmetric = 0;
    m_doc->m_nStirrupZoneCount = 12;
    for (int i = 0; i < 12; ++i) {
        m_doc->m_adStirrupZones[i][kZoneEnd] = 5.0 * (i + 1);  // not read: the lengths place them
        m_doc->m_adStirrupZones[i][kZoneLength] = 4.0;
        m_doc->m_adStirrupZones[i][kZoneArea] = 0.2;
    }
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawShearZones(*dc, sheet, 0);
    EXPECT_TRUE(Has(dc->Texts(), "Beam Elevation - Shear Steel Layout"));
    // Zone numbers: 1 to 10 right-aligned at 40, 11 and 12 at 405, both from the first row.
    struct Placed {
        double right, y;
    };
    std::map<std::string, Placed> numbers;  // by the number, blanks left out
    for (const auto& op : dc->OpsOf(OpKind::Text)) {
        const double right = op.points[0].x + 0.6 * 13.0 * static_cast<double>(op.text.size());
        if (std::abs(right - 40.0) < 0.01 || std::abs(right - 405.0) < 0.01)
            numbers[op.text.substr(op.text.find_first_not_of(' '))] = {right, op.points[0].y};
    }
    ASSERT_EQ(numbers.size(), 12u);
    for (int zone = 1; zone <= 12; ++zone) {
        const auto it = numbers.find(std::to_string(zone));
        ASSERT_NE(it, numbers.end()) << zone;
        EXPECT_NEAR(it->second.right, zone <= 10 ? 40.0 : 405.0, 0.01) << zone;
    }
    EXPECT_EQ(numbers["11"].y, numbers["1"].y);
    EXPECT_LT(numbers["1"].y, numbers["2"].y) << "zone 2 below zone 1";
    EXPECT_LT(numbers["11"].y, numbers["12"].y) << "zone 12 below zone 11";
    // Zone 2 starts at 4 ft, where zone 1 of 4 ft ends: the start column, and a boundary at 4 ft.
    EXPECT_TRUE(Has(dc->Texts(), "  4.00"));
    const double s = std::min(
        705.0 / (12.0 * m_doc->m_dGirderLength),
        65.0 / (m_doc->m_dSectionHeight + m_doc->m_dDeckThickness + m_doc->m_dHaunchThickness));
    const auto lines = dc->OpsOf(OpKind::Polyline);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordingDC::Op& op) {
        return op.points[0].x == std::trunc(s * 4.0 * 12.0 + 15.0) &&
               op.points[0].x == op.points[1].x;
    }));
}

TEST_F(SheetTest, ASectionShowsTheBarsThatReachItAndNoDeckWithoutComposite) {
    Example(1);
    const double xm = m_doc->m_adStationX[kStationMidspan] + m_doc->m_dEndDistance;
    m_doc->m_nGirderBarCount = 2;
    m_doc->m_aGirderBars[0] = {};
    m_doc->m_aGirderBars[0].m_nBarSize = 8;
    m_doc->m_aGirderBars[0].m_adStart[kBarX] = 0.0;
    m_doc->m_aGirderBars[0].m_adEnd[kBarX] = xm;  // ends exactly at mid-span
    m_doc->m_aGirderBars[0].m_adStart[kBarY] = 3.0;
    m_doc->m_aGirderBars[1] = m_doc->m_aGirderBars[0];
    m_doc->m_aGirderBars[1].m_adEnd[kBarX] = xm - 0.01;  // stops short of it
    m_doc->m_nDeckBarCount = 0;
    m_doc->m_bCompositeDeck = 0;
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawRebarSections(*dc, sheet, 0);
    // Both bars cross the bearing face; only the first reaches mid-span.
    const auto circles = dc->OpsOf(OpKind::Ellipse);
    int left = 0, mid = 0;
    for (const auto& op : circles) {
        if (op.fill != kGrey) continue;
        (op.points[0].x < 197.0 ? left : mid)++;
    }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(mid, 1);
    // No deck: no grey rectangle.
    for (const auto& op : dc->OpsOf(OpKind::Rectangle)) EXPECT_NE(op.fill, kGrey);
}

// Example 3's deck bars run from 0 to 109 ft, over the pier 3 ft past the end of its 106 ft
// girder: the elevation takes the 109 ft across its 705 units, the girder and its deck ending at
// 15 + 705 x 106 / 109 = 700.6 and the bars at 720, inside the box's right edge at 725.
TEST_F(SheetTest, DeckBarsRunningPastTheGirdersEndAreDrawnToScaleInsideTheBox) {
    Example(3);
    ASSERT_EQ(m_doc->m_nDeckBarCount, 20);
    ASSERT_EQ(m_doc->m_aDeckBars[0].m_adEnd[kBarX], 109.0);
    auto dc = LoEnglish();
    DrawRebarElevation(*dc, Prepared(*dc), 0);
    int bars = 0;
    for (const auto& op : dc->OpsOf(OpKind::Polyline)) {
        if (op.penColour != drawing::kRebarPen.colour) continue;
        ++bars;
        EXPECT_EQ(op.points[0].x, 15.0);
        EXPECT_EQ(op.points[1].x, 720.0);
    }
    EXPECT_EQ(bars, 20);
    // The box, then the girder and its deck.
    const auto rectangles = dc->OpsOf(OpKind::Rectangle);
    ASSERT_EQ(rectangles.size(), 3u);
    EXPECT_EQ(rectangles[0].points[1].x, 725.0) << "the box";
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(rectangles[i].points[0].x, 15.0);
        EXPECT_EQ(rectangles[i].points[1].x, 700.0);
    }
}

TEST_F(SheetTest, PageThreesTableCaptionsStandClearOfTheirTablesAndItsSectionFramesLineUp) {
    Example(1);
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawRebarSections(*dc, sheet, 0);
    DrawRebarTables(*dc, sheet, 0);
    // Device pixels at 100 px/in with the origin at K: y grows downward, one pixel a unit.
    std::vector<std::pair<double, double>> sectionFrames;  // top, bottom
    std::vector<std::pair<double, double>> tableFrames;
    for (const auto& op : dc->OpsOf(OpKind::Rectangle)) {
        if (op.penColour == drawing::kGreyPen.colour)
            sectionFrames.push_back({op.points[0].y, op.points[1].y});
        else if (op.points[0].x == 400.0 && op.points[1].x == 725.0)
            tableFrames.push_back({op.points[0].y, op.points[1].y});
    }
    ASSERT_EQ(sectionFrames.size(), 2u) << "\"Face L Bearing\" and \"Midspan\"";
    EXPECT_EQ(sectionFrames[1], sectionFrames[0]) << "the two section frames, top and bottom";
    ASSERT_EQ(tableFrames.size(), 2u);
    // Down the page: the beam's table, then the deck's.
    std::sort(tableFrames.begin(), tableFrames.end());

    // Each caption's line lies outside both tables, just above its own.
    const std::pair<const char*, size_t> captions[] = {{"Longitudinal Rebar (Beam)", 0},
                                                       {"Longitudinal Rebar (Deck)", 1}};
    for (const auto& [caption, table] : captions) {
        const auto texts = dc->OpsOf(OpKind::Text);
        const auto it = std::find_if(
            texts.begin(), texts.end(),
            [&caption = caption](const RecordingDC::Op& op) { return op.text == caption; });
        ASSERT_NE(it, texts.end()) << caption;
        const double top = it->points[0].y - kBaseline;
        const double bottom = top + kH;
        for (const auto& [frameTop, frameBottom] : tableFrames) {
            EXPECT_TRUE(bottom <= frameTop || top >= frameBottom)
                << caption << " from " << top << " to " << bottom << " crosses the table from "
                << frameTop << " to " << frameBottom;
        }
        const double gap = tableFrames[table].first - bottom;
        EXPECT_TRUE(gap >= 0 && gap <= 3) << caption << " stands " << gap << " above its table";
    }
}

TEST_F(SheetTest, TheTendonTablePrintsMetricDuctsInMillimetres) {
    Example(4, kUnitsMetric);
    ASSERT_GT(m_doc->m_nTendonCount, 0);
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawTendonTables(*dc, sheet, 0);
    const std::vector<std::string> texts = dc->Texts();
    EXPECT_TRUE(Has(texts, "Duct Dia(mm)"));
    const double d = static_cast<double>(m_doc->m_aTendons[0].m_fDuctDiameter);
    EXPECT_TRUE(Has(texts, Format("%6.0f", d * 25.4)));
    // Both centroids in metres with three decimals.
    EXPECT_TRUE(
        Has(texts,
            Format("%5.3f", m_doc->m_aTendons[0].m_adProfile[kProfileStart][kProfileCg] * 0.0254)));
    EXPECT_TRUE(Has(texts, "CG(m) @"));
    EXPECT_TRUE(Has(texts, "Mid-Length"));
    m_doc->m_nUnits = kUnitsUS;
    auto us = LoEnglish();
    const SheetDrawing usSheet = Prepared(*us);
    DrawTendonTables(*us, usSheet, 0);
    EXPECT_TRUE(Has(us->Texts(), "Duct Dia(in)"));
    EXPECT_TRUE(Has(us->Texts(), Format("%6.2f", d)));
}

TEST_F(SheetTest, ATendonOfEqualCentroidsRunsLevelAndOneSegmentHasNoClosure) {
    Example(4);
    m_doc->m_nTendonCount = 1;
    PostTensioningTendon& t = m_doc->m_aTendons[0];
    t.m_adProfile[kProfileStart][kProfileCg] = 10.0;
    t.m_adProfile[kProfileVertex][kProfileCg] = 10.0;
    m_doc->m_nSegments = 1;
    auto dc = LoEnglish();
    const SheetDrawing sheet = Prepared(*dc);
    DrawTendonProfiles(*dc, sheet, 0);
    int chords = 0;
    for (const auto& op : dc->OpsOf(OpKind::Polyline)) {
        if (op.penStyle != platform::ui::PenStyle::Dot) continue;
        ++chords;
        EXPECT_EQ(op.points[0].y, op.points[1].y);
    }
    EXPECT_EQ(chords, 100);
    for (const auto& op : dc->OpsOf(OpKind::Rectangle)) EXPECT_NE(op.fill, kGrey);
    dc->Clear();
    DrawTendonTables(*dc, sheet, 0);
    // One segment row and no closure pour value at x 720 below the segment heading.
    int closures = 0;
    for (const auto& op : dc->OpsOf(OpKind::Text)) {
        const double right = op.points[0].x + 0.6 * 13.0 * static_cast<double>(op.text.size());
        if (std::abs(right - 720.0) < 0.01 && op.points[0].y > 3320.0) ++closures;
    }
    EXPECT_EQ(closures, 0);
}

}  // namespace
}  // namespace kordel
