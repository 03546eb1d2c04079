// The graph view and its graph painters on the recording device context (100 px/in: one 0.01
// inch unit is one pixel, y flipped; recorded fonts have ascent 0.8 em).
//
// The golden files (tests/views/golden/graphs_*) hold every primitive of the three pages of each
// example on the screen and printed, in drawing order; a drawing matches when it makes the same
// picture (the same primitives under the same clips, those that overlap in other colours in the
// same order). Rewrite them with KORDEL_UPDATE_GOLDEN=1 and read the difference before
// committing it.
#include "views/graph_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "drawing/title_block.h"
#include "platform/text_format.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/recording_print.h"
#include "resources/resource_ids.h"
#include "tests/report/report_test_support.h"
#include "tests/test_support.h"
#include "tests/views/sheet_test_support.h"
#include "views/graph_painters.h"

namespace kordel {
namespace {

using platform::ui::MapMode;
using platform::ui::PageGeometry;
using platform::ui::PrintInfo;
using platform::ui::RecordingDC;
using platform::ui::RecordingPrintSurface;
using OpKind = RecordingDC::OpKind;

/// A recorded text's baseline below its top: 0.8 em.
double Baseline(const RecordingDC::Op& op) {
    return 0.8 * op.fontSize;
}

/// The hundredth points of a graph.
std::vector<GraphPoint> Hundredths() {
    return GraphPoints(GraphSeries{}, {});
}

GraphSeries* Filled(GraphSeries& s, double value) {
    for (double& v : s) v = value;
    return &s;
}

// ---- Scale rules --------------------------------------------------------------------------------

TEST(GraphScaleTest, StressScalesRoundTheirTopUpAndTheirBottomDown) {
    struct Case {
        const char* what;
        double smallest, largest, tension, compression;
        double top, bottom;
    };
    const Case cases[] = {
        {"values inside the allowables", -0.35, 2.10, -0.20, 3.60, 4.0, -0.4},
        {"a whole largest value rises by a half", -0.35, 4.0, -0.20, 3.60, 4.5, -0.4},
        {"a value of f + 0.5 rises by a whole unit", 0.0, 2.5, 0.0, 1.0, 3.0, 0.0},
        {"all zero", 0.0, 0.0, 0.0, 0.0, 0.5, 0.0},
        {"the tension allowable sets the bottom", 0.2, 1.2, -0.465, 2.7, 3.0, -0.5},
    };
    for (const Case& c : cases) {
        GraphSeries a, b;
        Filled(a, c.smallest);
        Filled(b, c.smallest);
        b[37] = c.largest;  // a single point carries the largest value
        const double* series[] = {a, b};
        const StressGraphScale s =
            ComputeStressScale(series, 2, Hundredths(), c.tension, c.compression, 0);
        EXPECT_DOUBLE_EQ(s.top, c.top) << c.what;
        EXPECT_NEAR(s.bottom, c.bottom, 1e-12) << c.what;
        EXPECT_DOUBLE_EQ(s.scale, 210.0 / (c.top - c.bottom)) << c.what;
        EXPECT_DOUBLE_EQ(s.smallest, c.smallest) << c.what;
        EXPECT_DOUBLE_EQ(s.largest, c.largest) << c.what;
    }
    // All zero: the zero line lies at the bottom of the plot area, 240 below the block's top.
    GraphSeries zero;
    Filled(zero, 0.0);
    const double* series[] = {zero};
    EXPECT_EQ(ComputeStressScale(series, 1, Hundredths(), 0.0, 0.0, 0).zeroY, -240);
    // A station past 100 takes part only when the graph plots it.
    zero[101] = 50.0;
    EXPECT_DOUBLE_EQ(ComputeStressScale(series, 1, Hundredths(), 0.0, 0.0, 0).top, 0.5);
    GraphSeries x;
    for (int i = 0; i < kStationCount; ++i) x[i] = i;
    const int checked[] = {101};
    EXPECT_DOUBLE_EQ(ComputeStressScale(series, 1, GraphPoints(x, checked), 0.0, 0.0, 0).top, 50.5);
}

TEST(GraphScaleTest, SpecialStationsArePlottedAtTheirPlacesAlongTheSpan) {
    // A 100 ft span: station i at i ft; 5.5 units a foot.
    GraphSeries x = {};
    for (int i = 0; i <= 100; ++i) x[i] = i;
    x[102] = 2.0;    // transfer point
    x[104] = 47.25;  // hold-down point
    x[109] = -0.3;   // a lifting point beyond the left bearing
    x[110] = 130.0;  // beyond the right bearing
    const int checked[] = {102, 10, 104, 109, 110, 102};
    const std::vector<GraphPoint> points = GraphPoints(x, checked);
    ASSERT_EQ(points.size(), 105u) << "101 hundredth points and four special stations once each";
    auto at = [&](int station) {
        for (size_t k = 0; k < points.size(); ++k)
            if (points[k].station == station) return k;
        ADD_FAILURE() << "station " << station << " not plotted";
        return size_t{0};
    };
    EXPECT_EQ(points[at(102)].offset, 11);   // 2.0 ft x 5.5
    EXPECT_EQ(points[at(104)].offset, 260);  // 47.25 ft x 5.5 = 259.9
    EXPECT_EQ(at(102), at(2) + 1) << "after 2 ft, the same place, before 3 ft";
    EXPECT_EQ(at(104), at(47) + 1);
    EXPECT_EQ(points[at(109)].offset, 0) << "drawn at the nearer end of the span";
    EXPECT_EQ(at(109), 1u) << "after station 0, at the same place";
    EXPECT_EQ(points[at(110)].offset, 550);
    EXPECT_EQ(at(110), points.size() - 1);
    for (size_t k = 1; k < points.size(); ++k) EXPECT_GE(points[k].offset, points[k - 1].offset);
    // Without station positions (a span of 0) only the hundredth points are drawn.
    EXPECT_EQ(GraphPoints(GraphSeries{}, checked).size(), 101u);
}

TEST(GraphScaleTest, StressAxisLabelsStepByRoundNumbersAndStayApart) {
    struct Case {
        const char* what;
        double bottom, top;
        std::vector<double> labels;
    };
    // Labels 11 units high: 22 units between steps, 13 between an end and its neighbour.
    const Case cases[] = {
        {"release: the tension end has room of its own",
         -0.3,
         4.0,
         {-0.3, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}},
        {"all zero: tenths of a ksi", 0.0, 0.5, {0.0, 0.1, 0.2, 0.3, 0.4, 0.5}},
        {"MPa", -3.0, 25.0, {-3.0, 0.0, 5.0, 10.0, 15.0, 20.0, 25.0}},
        {"release of example 1", -0.3, 3.5, {-0.3, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}},
        {"an end too close to its neighbour goes unlabelled",
         -0.55,
         2.0,
         {-0.5, 0.0, 0.5, 1.0, 1.5, 2.0}},
    };
    for (const Case& c : cases) {
        StressGraphScale s;
        s.bottom = c.bottom;
        s.top = c.top;
        s.scale = 210.0 / (c.top - c.bottom);
        const std::vector<double> labels = StressAxisLabels(s, 11.0);
        ASSERT_EQ(labels.size(), c.labels.size()) << c.what;
        for (size_t k = 0; k < labels.size(); ++k) {
            EXPECT_NEAR(labels[k], c.labels[k], 1e-9) << c.what;
            if (k > 0) {
                EXPECT_GE((labels[k] - labels[k - 1]) * s.scale, 13.0 - 1e-9) << c.what;
            }
        }
    }
}

TEST(GraphScaleTest, MomentsScaleInMultiplesOf500AndShearsOf100) {
    const std::pair<double, double> moments[] = {
        {0.0, 500.0}, {1500.0, 2000.0}, {2499.0, 2500.0}, {2500.0, 3000.0}, {7545.3, 8000.0}};
    for (const auto& [largest, half] : moments) EXPECT_EQ(MomentGraphHalfHeight(largest), half);
    const std::pair<double, double> shears[] = {
        {0.0, 100.0}, {99.9, 100.0}, {100.0, 200.0}, {296.9, 300.0}, {664.1, 700.0}};
    for (const auto& [largest, top] : shears) EXPECT_EQ(ShearGraphTop(largest), top);
}

TEST(GraphScaleTest, TheSmallestStrengthRatioSkipsStationsWithoutMoment) {
    GraphSeries mu, mr, x;
    Filled(mu, 0.0);
    Filled(mr, 100.0);
    for (int i = 0; i < kStationCount; ++i) x[i] = i;
    // No moment anywhere: no ratio, at position 0.
    StrengthRatio r = SmallestStrengthRatio(mu, mr, x);
    EXPECT_DOUBLE_EQ(r.ratio, 999999.9);
    EXPECT_DOUBLE_EQ(r.position, 0.0);
    // Equal ratios keep the first station; a station past 100 does not count.
    mu[20] = 50.0;
    mu[80] = 50.0;
    mu[105] = 1000.0;
    r = SmallestStrengthRatio(mu, mr, x);
    EXPECT_DOUBLE_EQ(r.ratio, 2.0);
    EXPECT_DOUBLE_EQ(r.position, 20.0);
}

// ---- The view -----------------------------------------------------------------------------------

class GraphViewTest : public test::EngineTest {
  protected:
    GraphViewTest() : m_toolkitGuard(toolkit) {}

    /// Example design `n`, analysed, in `units`, shown in the view.
    CKordelDoc& Example(int n, int units = kUnitsUS) {
        m_doc = test::Example(n, units);
        view.SetDocument(m_doc.get());
        view.OnInitialUpdate();
        return *m_doc;
    }

    std::unique_ptr<RecordingDC> Screen() {
        auto dc = std::make_unique<RecordingDC>(100.0, false, platform::ui::Size{1000, 3200});
        dc->SetMapMode(MapMode::LoEnglish);
        view.OnDraw(*dc);
        return dc;
    }

    std::unique_ptr<RecordingPrintSurface> Print(
        const PageGeometry& page = PageGeometry::Letter(100.0)) {
        auto surface = std::make_unique<RecordingPrintSurface>("", page);
        PrintInfo info;
        EXPECT_TRUE(view.OnPreparePrinting(info));
        EXPECT_GE(platform::ui::RunPrintLoop(view, *surface, info), 0);
        return surface;
    }

    /// The top y (logical) of the block drawn under `title`.
    static double BlockTop(const RecordingDC& dc, const std::string& title) {
        for (const auto& op : dc.OpsOf(OpKind::Text)) {
            if (op.text == title) return std::round(-(op.points[0].y - Baseline(op)));
        }
        ADD_FAILURE() << "no graph titled " << title;
        return 0.0;
    }

    /// The logical y of the point at `station` of the series drawn from the zero line `zeroY`
    /// of the block at top `top`, in `colour`.
    static double PlottedY(const RecordingDC& dc, double top, int zeroY,
                           platform::ui::Colour colour, int station) {
        const double x = 45 + static_cast<int>(5.5 * station + 0.5);
        for (const auto& op : dc.OpsOf(OpKind::Polyline)) {
            if (op.points.size() < kGraphPoints + 1 || !(op.penColour == colour)) continue;
            if (op.points[0].x != 45.0 || -op.points[0].y != zeroY) continue;
            if (-op.points[0].y > top || -op.points[0].y < top - 260) continue;
            for (size_t k = 1; k < op.points.size(); ++k) {
                if (op.points[k].x == x) return -op.points[k].y;
            }
        }
        ADD_FAILURE() << "no series from the zero line " << zeroY;
        return 0.0;
    }

    platform::ui::HeadlessToolkit toolkit{host};
    CGraphView view;
    std::unique_ptr<CKordelDoc> m_doc;

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

/// The number in column `column` (from 0) of the report line that starts with `label`, after the
/// label; the first such line after `after`.
double ReportNumber(const std::vector<std::string>& lines, const std::string& after,
                    const std::string& label, int column) {
    size_t i = 0;
    while (i < lines.size() && lines[i].find(after) == std::string::npos) ++i;
    for (; i < lines.size(); ++i) {
        if (lines[i].rfind(label, 0) != 0) continue;
        std::string rest = lines[i].substr(label.size());
        for (char& ch : rest) {
            if (ch == '*') ch = ' ';
        }
        std::istringstream in(rest);
        double value = 0.0;
        for (int c = 0; c <= column; ++c) in >> value;
        EXPECT_FALSE(in.fail()) << label;
        return value;
    }
    ADD_FAILURE() << "no report line " << label << " after " << after;
    return 0.0;
}

TEST_F(GraphViewTest, TheGraphsOfExample1PlotTheReportsNumbersAtMidspan) {
    CKordelDoc& doc = Example(1);
    ASSERT_EQ(doc.m_nReportForm, kReportLongForm);
    const std::vector<std::string> report = doc.Report();
    const int mid = 50;
    ASSERT_DOUBLE_EQ(doc.m_adStationX[mid], 52.5);  // the report's 0.5L column
    auto dc = Screen();

    // Final stresses with live load (+M envelope), 0.5L is the seventh column.
    const std::string live = "Combo: Prestress + Permanent Loads + Live Load (+M envelope) (ksi)";
    const double top = ReportNumber(report, "STRESS COMBOS @ FINAL", " +L   t:", 6);
    const double bottom = ReportNumber(report, "STRESS COMBOS @ FINAL", "(SIII)b:", 6);
    EXPECT_NEAR(top, doc.m_aServiceStress[mid][kServiceAllLoadsPositive][kServiceTop], 0.0005);
    EXPECT_NEAR(bottom, doc.m_aServiceStress[mid][kServiceAllLoadsPositive][kServiceBottom],
                0.0005);
    {
        const double y = BlockTop(*dc, live);
        GraphSeries b, t;
        for (int i = 0; i < kStationCount; ++i) {
            b[i] = doc.m_aServiceStress[i][kServiceAllLoadsPositive][kServiceBottom];
            t[i] = doc.m_aServiceStress[i][kServiceAllLoadsPositive][kServiceTop];
        }
        const double* series[] = {b, t};
        const StressGraphScale s =
            ComputeStressScale(series, 2, GraphPoints(doc.m_adStationX, kStressStations),
                               doc.m_dAllowFinalTensionAllLoads,
                               doc.m_dAllowFinalCompressionAllLoads, static_cast<int>(y));
        EXPECT_NEAR(PlottedY(*dc, y, s.zeroY, {255, 0, 255}, mid), top * s.scale + s.zeroY, 1.0);
        EXPECT_NEAR(PlottedY(*dc, y, s.zeroY, {0, 0, 192}, mid), bottom * s.scale + s.zeroY, 1.0);
    }
    // Permanent loads: the first "t:" line of the combinations.
    const double pTop = ReportNumber(report, "STRESS COMBOS @ FINAL", "      t:", 6);
    EXPECT_NEAR(pTop, doc.m_aServiceStress[mid][kServicePermanent][kServiceTop], 0.0005);

    // Flexure: Mu and Mr of the 52.50 ft row, and the range in the text block.
    double mu = 0.0, mr = 0.0;
    for (const std::string& line : report) {
        if (line.rfind(" 52.50 ", 0) != 0) continue;
        std::istringstream in(line);
        double v[10];
        for (double& x : v) in >> x;
        mu = v[8];
        mr = v[9];
        break;
    }
    ASSERT_GT(mu, 0.0);
    {
        const std::string title = "Combo: Flexural strength (+M envelope) (k-ft)";
        const double y = BlockTop(*dc, title);
        double largest = 0.0;
        for (int i = 0; i <= 100; ++i) {
            largest = std::max({largest, std::fabs(doc.m_aMuStrengthI[i][kStrengthMomentPositive]),
                                std::fabs(doc.m_aFlexureMr[i][kFlexurePositive])});
        }
        const double scale = 105.0 / MomentGraphHalfHeight(largest);
        const int zeroY = static_cast<int>(y) - 135;
        EXPECT_NEAR(PlottedY(*dc, y, zeroY, {0, 0, 192}, mid), mu * scale + zeroY, 1.0);
        EXPECT_NEAR(PlottedY(*dc, y, zeroY, {255, 0, 255}, mid), mr * scale + zeroY, 1.0);
        EXPECT_NEAR(doc.m_aMuStrengthI[mid][0], mu, 0.5);
    }

    // Shear: Vu at 0.5L and the factored resistances.
    const double vu = ReportNumber(report, "Strength Limit State: Vertical Shear", "Vu,kip", 9);
    const double vrMax =
        ReportNumber(report, "Strength Limit State: Vertical Shear", "Vr_max,kip", 9);
    const double vc = ReportNumber(report, "Strength Limit State: Vertical Shear", "Vc,kip", 9);
    const double vp = ReportNumber(report, "Strength Limit State: Vertical Shear", "Vp,kip", 9);
    // The provided resistance counts every stirrup provided (two legs of #4 at 18 in, 2 x 0.20 x
    // 12 / 18 = 0.2667 in2/ft, printed 0.267): Vs = Av fy dv / (12 tan theta) = 0.267 x 60 x 73.79
    // / (12 tan 31.15) = 163.0 kip, not Vs_prv (82.1 kip), which the report holds to Vu / phi for
    // the longitudinal reinforcement.
    const double av =
        ReportNumber(report, "Strength Limit State: Vertical Shear", "Av_prv,in2/ft", 9);
    const double dv = ReportNumber(report, "Strength Limit State: Vertical Shear", "dv,in", 9);
    const double theta =
        ReportNumber(report, "Strength Limit State: Vertical Shear", "theta,deg", 9);
    const double vs = av * doc.m_dStirrupFy * dv / (12.0 * std::tan(Radians(theta)));
    EXPECT_NEAR(vs, 163.0, 0.3);
    {
        const double y = BlockTop(*dc, "Vr=phi*Vn vs. Vu (kip)");
        double largest = 0.0;
        for (int i = 0; i <= 100; ++i) {
            largest =
                std::max({largest, doc.m_adVuStrengthI[i], doc.m_dPhiShear * doc.m_adShearVr[i],
                          doc.m_dPhiShear * doc.m_adShearVrMax[i]});
        }
        const double scale = 210.0 / ShearGraphTop(largest);
        const int zeroY = static_cast<int>(y) - 240;
        EXPECT_NEAR(PlottedY(*dc, y, zeroY, {0, 0, 192}, mid), vu * scale + zeroY, 1.0);
        EXPECT_NEAR(PlottedY(*dc, y, zeroY, {255, 0, 0}, mid), vrMax * scale + zeroY, 1.0);
        EXPECT_NEAR(PlottedY(*dc, y, zeroY, {255, 0, 255}, mid),
                    doc.m_dPhiShear * (vc + vs + vp) * scale + zeroY, 1.0);
        EXPECT_NEAR(doc.m_dPhiShear * doc.m_adShearVrMax[mid], vrMax, 0.05);
        EXPECT_NEAR(doc.m_adVuStrengthI[mid], vu, 0.05);
    }
}

// ---- The stations a stress graph plots ----------------------------------------------------------

/// The numbers after `label` in every text of `dc` that starts with it, down the view (by
/// baseline, then from the left), whatever order they were drawn in.
std::vector<double> NumbersAfter(const RecordingDC& dc, const std::string& label) {
    std::vector<RecordingDC::Op> texts;
    for (const auto& op : dc.OpsOf(OpKind::Text))
        if (op.text.rfind(label, 0) == 0) texts.push_back(op);
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return a.points[0].y != b.points[0].y ? a.points[0].y < b.points[0].y
                                              : a.points[0].x < b.points[0].x;
    });
    std::vector<double> numbers;
    for (const auto& op : texts) numbers.push_back(std::stod(op.text.substr(label.size())));
    return numbers;
}

/// The fibre series of one stress graph, and the stations its table in the long report prints.
struct StressGraphSeries {
    std::string what;
    std::vector<std::function<double(int)>> series;  // ksi at a station
    const int* reportStations;                       // 13 columns
};

/// The stress graphs of the open design in drawing order: release, lifting and shipping (with the
/// handling checks), the final combinations (the negative envelope first on a continuous girder).
std::vector<StressGraphSeries> StressGraphsOf(const CKordelDoc& d) {
    auto service = [&d](int combination, int fibre) {
        return
            [&d, combination, fibre](int s) { return d.m_aServiceStress[s][combination][fibre]; };
    };
    auto handling = [](const HandlingStrengthArrays& a, bool top, int direction) {
        const int slot = HandlingStressSlot(direction, kHandlingStressTotal);
        return [&a, top, slot](int s) {
            return top ? a.m_adStressTop[s][slot] : a.m_adStressBottom[s][slot];
        };
    };
    auto impacts = [&](const HandlingStrengthArrays& a) {
        return std::vector<std::function<double(int)>>{
            handling(a, true, kImpactDown), handling(a, false, kImpactDown),
            handling(a, true, kImpactUp), handling(a, false, kImpactUp)};
    };
    std::vector<StressGraphSeries> graphs;
    graphs.push_back(
        {"release",
         {service(kServiceRelease, kServiceBottom), service(kServiceRelease, kServiceTop)},
         kStressStations});
    if (d.m_bCheckStripping || d.m_bCheckHandling) {
        graphs.push_back({"lifting", impacts(d.m_LiftingArrays), kHandlingStations});
        graphs.push_back({"shipping", impacts(d.m_ShippingArrays), kShippingStations});
    }
    if (d.m_bContinuous) {
        graphs.push_back({"final, live load (-M)",
                          {service(kServiceAllLoadsNegative, kServiceBottom),
                           service(kServiceAllLoadsNegative, kServiceTop)},
                          kStressStations});
    }
    graphs.push_back({"final, live load (+M)",
                      {service(kServiceAllLoadsPositive, kServiceBottom),
                       service(kServiceAllLoadsPositive, kServiceTop)},
                      kStressStations});
    graphs.push_back(
        {"final, permanent loads",
         {service(kServicePermanent, kServiceBottom), service(kServicePermanent, kServiceTop)},
         kStressStations});
    return graphs;
}

TEST_F(GraphViewTest, TheReleaseGraphOfExample1ShowsTheReportsPeaksAtTheTransferPoint) {
    CKordelDoc& doc = Example(1);
    ASSERT_DOUBLE_EQ(doc.m_adStationX[kStationLeftTransfer], 2.0);
    const std::vector<std::string> report = doc.Report();
    // The report's release table: column 0 is the 2.00 ft transfer point.
    const double top = ReportNumber(report, "CONCRETE STRESSES AT RELEASE", "PS+Bm t:", 0);
    const double bottom = ReportNumber(report, "PS+Bm t:", "      b:", 0);
    EXPECT_EQ(Format("%6.3f", top), "-0.256");
    EXPECT_EQ(Format("%6.3f", bottom), " 2.956");
    auto dc = Screen();
    ASSERT_FALSE(NumbersAfter(*dc, "min = ").empty());
    EXPECT_EQ(Format("%6.3f", NumbersAfter(*dc, "min = ")[0]), "-0.256");
    EXPECT_EQ(Format("%6.3f", NumbersAfter(*dc, "max = ")[0]), " 2.956");
}

TEST_F(GraphViewTest, EveryStressGraphReachesEveryPeakTheReportPrints) {
    struct Case {
        int example;
        int units;
        bool handling;
    };
    const Case cases[] = {{1, kUnitsUS, false}, {2, kUnitsUS, false},     {3, kUnitsUS, false},
                          {4, kUnitsUS, false}, {1, kUnitsMetric, false}, {4, kUnitsUS, true}};
    for (const Case& c : cases) {
        CKordelDoc& doc = Example(c.example, c.units);
        if (c.handling) {
            doc.m_bCheckHandling = 1;
            doc.RunAnalysis();
        }
        const double k = c.units == kUnitsUS ? 1.0 : 6.8948;
        auto dc = Screen();
        const std::vector<double> mins = NumbersAfter(*dc, "min = ");
        const std::vector<double> maxes = NumbersAfter(*dc, "max = ");
        const std::vector<StressGraphSeries> graphs = StressGraphsOf(doc);
        ASSERT_EQ(mins.size(), graphs.size()) << "example " << c.example;
        ASSERT_EQ(maxes.size(), graphs.size()) << "example " << c.example;
        for (size_t g = 0; g < graphs.size(); ++g) {
            SCOPED_TRACE("example " + std::to_string(c.example) +
                         (c.units == kUnitsUS ? " US, " : " metric, ") + graphs[g].what);
            // What the report's table prints, and what the hundredth points add to it.
            double reportMin = 1e9, reportMax = -1e9, allMin = 1e9, allMax = -1e9;
            for (const auto& series : graphs[g].series) {
                for (int c2 = 0; c2 < 13; ++c2) {
                    const double v = k * series(graphs[g].reportStations[c2]);
                    reportMin = std::min(reportMin, v);
                    reportMax = std::max(reportMax, v);
                }
                for (int s = 0; s <= 100; ++s) {
                    allMin = std::min(allMin, k * series(s));
                    allMax = std::max(allMax, k * series(s));
                }
            }
            // The graph never shows a narrower range than the report's table, and shows no value
            // the analysis did not give at a plotted station.
            EXPECT_EQ(Format("%6.3f", mins[g]), Format("%6.3f", std::min(reportMin, allMin)));
            EXPECT_EQ(Format("%6.3f", maxes[g]), Format("%6.3f", std::max(reportMax, allMax)));
            EXPECT_LE(mins[g], reportMin + 0.0005);
            EXPECT_GE(maxes[g], reportMax - 0.0005);
        }
    }
}

TEST_F(GraphViewTest, TheShearGraphPassesThroughTheStationsTheShearTablePrints) {
    CKordelDoc& doc = Example(1);
    auto dc = Screen();
    const double top = BlockTop(*dc, "Vr=phi*Vn vs. Vu (kip)");
    double largest = 0.0;
    for (int i = 0; i < kStationCount; ++i) {
        largest = std::max({largest, std::fabs(doc.m_adVuStrengthI[i]),
                            doc.m_dPhiShear * doc.m_adShearVr[i],
                            doc.m_dPhiShear * doc.m_adShearVrMax[i]});
    }
    const double scale = 210.0 / ShearGraphTop(largest);
    const int zeroY = static_cast<int>(top) - 240;
    // The Strength I shears: from the zero line, the 101 hundredth points, and the bearing faces
    // and critical sections of the shear table at their places.
    const std::vector<RecordingDC::Op> polylines = dc->OpsOf(OpKind::Polyline);
    const RecordingDC::Op* vu = nullptr;
    for (const auto& op : polylines) {
        if (op.penColour == platform::ui::Colour{0, 0, 192} && -op.points[0].y == zeroY) vu = &op;
    }
    ASSERT_NE(vu, nullptr);
    EXPECT_EQ(vu->points.size(), 1u + 101u + 4u);
    for (const int station : {kStationLeftBearingFace, kStationLeftCritical, kStationRightCritical,
                              kStationRightBearingFace}) {
        const double x =
            45 + static_cast<int>(550.0 * doc.m_adStationX[station] / doc.m_dDesignSpan + 0.5);
        const double y = static_cast<int>(doc.m_adVuStrengthI[station] * scale + 0.5) + zeroY;
        bool found = false;
        for (const auto& p : vu->points) found = found || (p.x == x && -p.y == y);
        EXPECT_TRUE(found) << "station " << station << " at " << x << ", " << y;
    }
}

// ---- Axis labels ------------------------------------------------------------------------------

/// The labels of the left axis of every graph block of `dc` (the numbers left of the axis at
/// x = 45), grouped by the grey panel they lie on.
std::vector<std::vector<RecordingDC::Op>> AxisLabels(const RecordingDC& dc) {
    std::vector<std::vector<RecordingDC::Op>> blocks;
    for (const auto& panel : dc.OpsOf(OpKind::Rectangle)) {
        if (!panel.hasFill || !(panel.fill == platform::ui::Colour{232, 232, 232})) continue;
        const double top = std::min(panel.points[0].y, panel.points[1].y);
        const double bottom = std::max(panel.points[0].y, panel.points[1].y);
        std::vector<RecordingDC::Op> labels;
        for (const auto& op : dc.OpsOf(OpKind::Text)) {
            if (op.points[0].x >= 45.0) continue;
            if (op.points[0].y < top || op.points[0].y > bottom + 20) continue;
            if (op.text.find_first_not_of(" -.0123456789") != std::string::npos) continue;
            labels.push_back(op);
        }
        blocks.push_back(labels);
    }
    return blocks;
}

TEST_F(GraphViewTest, AxisLabelsNeverTouch) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            Example(n, units);
            auto dc = Screen();
            const auto blocks = AxisLabels(*dc);
            ASSERT_GE(blocks.size(), 5u) << "example " << n;
            for (const auto& labels : blocks) {
                std::vector<double> tops;
                double height = 0;
                for (const auto& op : labels) {
                    tops.push_back(op.points[0].y - Baseline(op));
                    height = op.fontSize;  // ascent and descent: one em
                }
                std::sort(tops.begin(), tops.end());
                for (size_t i = 1; i < tops.size(); ++i) {
                    EXPECT_GT(tops[i] - tops[i - 1], height)
                        << "example " << n << (units == kUnitsUS ? " US" : " metric") << ": \""
                        << labels[0].text << "\" block, labels at " << tops[i - 1] << " and "
                        << tops[i];
                }
                EXPECT_GE(labels.size(), 3u) << "a scale needs labels";
            }
        }
    }
}

/// The right end of a recorded text, device x.
double RightEdge(const RecordingDC::Op& op) {
    return op.points[0].x +
           RecordingDC::kAdvancePerEm * op.fontSize * static_cast<double>(op.text.size());
}

TEST_F(GraphViewTest, AxisLabelsEndLeftOfTheTicksAndTheAxis) {
    // The ticks of the left axis start at x = 42 and the axis line (two units wide) is at 45; the
    // grey panel's edge is at 5.
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            Example(n, units);
            for (const auto& labels : AxisLabels(*Screen())) {
                for (const auto& op : labels) {
                    EXPECT_LE(RightEdge(op), 42.0) << "example " << n << " \"" << op.text << "\"";
                    EXPECT_GE(op.points[0].x, 6.0) << "example " << n << " \"" << op.text << "\"";
                }
            }
        }
    }
    // Moments and shears of five digits give labels of five and six characters ("-24500",
    // "25000"), each whole, clear of the axis and within the panel, in a smaller font.
    GraphSeries mu, mr, none{}, x{}, shear, vmax;
    Filled(mu, 24000.0);
    Filled(mr, -20000.0);
    Filled(shear, 24950.0);
    Filled(vmax, 100.0);
    RecordingDC dc(100.0, false, platform::ui::Size{1000, 1000});
    dc.SetMapMode(MapMode::LoEnglish);
    DrawMomentGraph(dc, 5, 0, "moments", mu, mr, none, x, kUnitsUS, 100.0, false);
    DrawShearGraph(dc, 5, -300, "shears", shear, none, vmax, none, x, {}, kUnitsUS, 100.0, false);
    const auto blocks = AxisLabels(dc);
    ASSERT_EQ(blocks.size(), 2u);
    std::vector<std::string> texts;
    for (const auto& labels : blocks) {
        for (const auto& op : labels) {
            texts.push_back(op.text);
            EXPECT_LE(RightEdge(op), 42.0) << op.text;
            EXPECT_GE(op.points[0].x, 6.0) << op.text << ": within the panel";
        }
    }
    for (const char* label : {"24500", "-24500", "0", "25000", "2500"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    }
}

TEST_F(GraphViewTest, HeadingsAndTheLinesBelowThemDoNotOverlap) {
    // The texts of the view's left column (headings in the larger bold font, loss lines, the
    // lines above the graphs): each line's cell ends above the next one's on the screen as on
    // paper, so the next line's ground never covers a heading's descenders.
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            Example(n, units);
            auto screen = Screen();
            auto printed = Print();
            std::vector<const RecordingDC*> drawings{screen.get()};
            for (int p = 0; p < printed->PageCount(); ++p) drawings.push_back(&printed->Page(p));
            bool headingSeen = false;
            for (const RecordingDC* dc : drawings) {
                std::vector<RecordingDC::Op> column;
                double left = std::numeric_limits<double>::max();
                for (const auto& op : dc->OpsOf(OpKind::Text)) {
                    if (op.bold && op.fontSize == 17.0) left = std::min(left, op.points[0].x);
                }
                for (const auto& op : dc->OpsOf(OpKind::Text)) {
                    if (op.points[0].x == left) column.push_back(op);
                }
                std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) {
                    return a.points[0].y < b.points[0].y;
                });
                for (size_t i = 1; i < column.size(); ++i) {
                    const auto& above = column[i - 1];
                    const auto& below = column[i];
                    headingSeen = headingSeen || above.bold;
                    const double aboveBottom = above.points[0].y + 0.2 * above.fontSize;
                    const double belowTop = below.points[0].y - Baseline(below);
                    EXPECT_LE(aboveBottom, belowTop + 1e-9)
                        << "example " << n << (units == kUnitsUS ? " US" : " metric") << ": \""
                        << above.text << "\" over \"" << below.text << "\"";
                }
            }
            EXPECT_TRUE(headingSeen) << "example " << n;
        }
    }
    // Example 4 is post-tensioned: its first heading has descenders.
    Example(4);
    const auto texts = Screen()->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Stresses at Tendon Stressing"), texts.end());
}

TEST_F(GraphViewTest, LossPercentagesWithAZeroDivisorPrintZero) {
    EXPECT_EQ(LossPercent(10.0, 0.0), 0.0);
    EXPECT_EQ(LossPercent(10.0, 200.0), 5.0);
    EXPECT_EQ(LossPercent(std::nan(""), 200.0), 0.0);
    CKordelDoc& doc = Example(1);
    // A post-tensioned design whose tendons carry no jacking stress, and pretension percentages
    // that are not numbers: every percentage prints 0.0.
    doc.m_nPrestressType = kPostTensioned;
    doc.m_adPtTotalLoss[kPtJackingStress] = 0.0;
    doc.m_adPtTotalLoss[kPtLossStage] = 12.5;
    doc.m_adPtTotalLoss[kPtLossFinal] = 20.0;
    doc.m_adTotalLoss[kTotalLossReleasePercent] = std::nan("");
    doc.m_adTotalLoss[kTotalLossFinalPercent] = std::numeric_limits<double>::infinity();
    for (int page : {1, 2}) {
        const std::string line = GraphLossLine(doc, page);
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_NE(line.find("( 0.0%), Total Post-Tension="), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 7), "( 0.0%)") << line;
    }
}

TEST_F(GraphViewTest, TheLossLinesFollowTheDesignsPrestressingMethodAndUnits) {
    CKordelDoc& doc = Example(1);
    doc.m_nLossMethod = kLossLrfd3rd;
    EXPECT_EQ(GraphLossLine(doc, 1).rfind("Prestress Losses: ES=", 0), 0u);
    EXPECT_EQ(GraphLossLine(doc, 2).rfind("Final losses: ES=", 0), 0u);
    doc.m_nUnits = kUnitsMetric;
    EXPECT_EQ(GraphLossLine(doc, 1).rfind("Release Losses: ES=", 0), 0u);
    EXPECT_NE(GraphLossLine(doc, 2).find(" MPa"), std::string::npos);
    doc.m_nUnits = kUnitsUS;
    doc.m_nLossMethod = kLossLrfd6thDetailed;
    EXPECT_EQ(GraphLossLine(doc, 1), "");
    doc.m_bCompositeDeck = 1;
    EXPECT_EQ(GraphLossLine(doc, 2).rfind("Total Losses: Transfer->Deck=", 0), 0u);
    doc.m_bCompositeDeck = 0;
    EXPECT_EQ(GraphLossLine(doc, 2).rfind("Total Losses: Transfer->SDL=", 0), 0u);
}

TEST_F(GraphViewTest, PagesHoldTheirGraphsByTheDesignsOptions) {
    auto titles = [&](const RecordingDC& dc, const std::string& start) {
        int n = 0;
        for (const std::string& t : dc.Texts()) n += t.rfind(start, 0) == 0;
        return n;
    };
    CKordelDoc& doc = Example(1);
    doc.m_bCheckStripping = 0;
    doc.m_bCheckHandling = 0;
    auto dc = Screen();
    EXPECT_EQ(titles(*dc, "Handling Stresses"), 0);
    EXPECT_EQ(titles(*dc, "Combo: Prestress + Permanent Loads"), 2);
    EXPECT_EQ(titles(*dc, "Combo: Flexural strength"), 1);
    doc.m_bCheckHandling = 1;
    dc = Screen();
    EXPECT_EQ(titles(*dc, "Handling Stresses"), 1);
    EXPECT_EQ(titles(*dc, "Shipping Stresses"), 1);
    EXPECT_EQ(titles(*dc, "Combo: Prestress + Self-Weight +/- Impact"), 2);
    Example(3);  // continuous
    dc = Screen();
    EXPECT_EQ(titles(*dc, "Combo: Prestress + Permanent Loads"), 3);
    EXPECT_EQ(titles(*dc, "Combo: Flexural strength"), 2);
}

TEST_F(GraphViewTest, EachPrintedPageCarriesItsTitleBlockAndContentBelowIt) {
    Example(1);
    m_doc->m_strJobNumber = "JOB-2019-000123456789-ABCDEFGH";  // 30 characters, too long
    auto printed = Print();
    ASSERT_EQ(printed->PageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        const std::vector<std::string> texts = printed->Page(p - 1).Texts();
        const std::string label = "Kordel p. " + std::to_string(p) + " of 3";
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << p;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "4/1/19 @ 09:05:00"), texts.end()) << p;
        // The job number shortened to end before the client (on the recording's wide
        // characters down to its first character and the ellipsis).
        bool job = false;
        for (const std::string& t : texts)
            job = job || (t.starts_with(": J") && t.ends_with("..."));
        EXPECT_TRUE(job) << p;
    }
    // A job number that cannot be shortened enough still ends the shortening.
    m_doc->m_strJobNumber = "WWWWWWW";
    EXPECT_EQ(Print()->PageCount(), 3);
}

TEST_F(GraphViewTest, OnEveryPaperThePagesStayInsideThePrintableArea) {
    Example(1);
    for (const auto paper : {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
                             platform::ui::PaperSize::Legal}) {
        for (const auto turn :
             {platform::ui::PageOrientation::Portrait, platform::ui::PageOrientation::Landscape}) {
            SCOPED_TRACE(std::string(platform::ui::PageSetup::PaperName(paper)) +
                         (turn == platform::ui::PageOrientation::Landscape ? " landscape" : ""));
            const PageGeometry page = PageGeometry::ForPaper({paper, turn}, 100.0);
            auto printed = Print(page);
            ASSERT_EQ(printed->PageCount(), 3);
            test::ExpectTitleBlocksOnThePrintableArea(*printed, page);
        }
    }
}

TEST_F(GraphViewTest, TheViewTakesTheResultsCommandsAndClearsItsFlag) {
    Example(1);
    platform::ui::CmdUI ui;
    ui.id = ID_RESULTS_GRAPHS;
    EXPECT_TRUE(view.OnUpdateCmdUI(ui));
    EXPECT_TRUE(ui.checked);
    frame.m_bGraphViewOpen = 1;
    view.OnDestroy();
    EXPECT_EQ(frame.m_bGraphViewOpen, 0);
}

// ---- Golden drawings ----------------------------------------------------------------------------

TEST_F(GraphViewTest, EveryExampleMatchesItsGoldenDrawings) {
    for (int n = 1; n <= 4; ++n) {
        Example(n);
        const std::string name = "graphs_ex" + std::to_string(n);
        SCOPED_TRACE(name);
        test::ExpectSamePictureAsGolden(*Screen(), name + "_screen", "views");
        auto printed = Print();
        ASSERT_EQ(printed->PageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            test::ExpectSamePictureAsGolden(printed->Page(p),
                                            name + "_print_p" + std::to_string(p + 1), "views");
        }
    }
}

}  // namespace
}  // namespace kordel
