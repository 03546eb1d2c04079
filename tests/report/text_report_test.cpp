// The report frame: dispatch by units and form, the long-form gates, the pagination pass, the
// minimum-reinforcement mark and the live-load deflection lines.
#include "report/text_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "report/report_test_support.h"

namespace kordel::test {
namespace {

using TextReportTest = ReportTest;

TEST_F(TextReportTest, UnitsOutsideUsAndMetricWriteNothing) {
    auto doc = AnalysedExample(1);
    doc->m_nUnits = 3;
    doc->BuildTextReport();
    EXPECT_TRUE(doc->Report().empty());
}

// A skew beyond 60 degrees passes the range of applicability of the LRFD distribution
// factors' skew corrections, which then take 60 degrees: the report says so under the factors,
// in either form and units; within the range, with factors entered or under the Standard
// Specifications it says nothing.
TEST_F(TextReportTest, ASkewBeyondTheFactorsRangeIsSaidUnderTheFactors) {
    const std::string note =
        "   Skew 75.00 deg exceeds the 60 deg range of applicability; skew corrections use 60 deg";
    struct Case {
        const char* what;
        double skew;
        int units, form;
        void (*change)(CKordelDoc&);
        bool said;
    };
    const Case cases[] = {
        {"long form", 75, 1, kReportLongForm, nullptr, true},
        {"short form, metric", 75, 2, kReportShortForm, nullptr, true},
        {"a skew of 60 degrees", 60, 1, kReportLongForm, nullptr, false},
        {"factors entered", 75, 1, kReportLongForm, [](CKordelDoc& d) { d.m_nDistFactorMode = 2; },
         false},
        {"the Standard Specifications", 75, 1, kReportLongForm,
         [](CKordelDoc& d) { d.m_nSpecification = kSpecStandard; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = AnalysedExample(1, c.units, c.form);
        doc->m_dSkewAngle = c.skew;
        if (c.change) c.change(*doc);
        doc->m_bLoadEffectsDirty = 1;
        doc->RunAnalysis();
        const std::vector<std::string>& lines = doc->Report();
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Skew") != std::string::npos &&
                   l.find("applicability") != std::string::npos;
        });
        EXPECT_EQ(at != lines.end(), c.said);
        if (at == lines.end() || !c.said) continue;
        EXPECT_EQ(*at, note);
        // It follows the factors themselves.
        const std::string& factor = *std::prev(at);
        EXPECT_TRUE(factor.find("V=") != std::string::npos ||
                    factor.find("F=") != std::string::npos)
            << factor;
    }
}

/// Expects the report of `doc` to hold `expected` from its line of the distribution factors
/// ("   Dist Facs: M=...") on.
void ExpectLinesFromTheFactors(const CKordelDoc& doc, const std::vector<std::string>& expected) {
    const std::vector<std::string>& lines = doc.Report();
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Dist Facs: M=") != std::string::npos;
    });
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + expected.size()), expected);
}

// An exterior girder whose de lies beyond the limits of its correction factors e takes its
// factors from the lever rule, or the rigid section where diaphragms brace I-beams and it gives
// more: the factors say which, and a line under them why, in the design's units. Example 1 under
// a wide sidewalk (GirderUnderASidewalk): one lane, de -8.5 ft = -2.591 m, the lever rule gives
// none of the lane; braced at mid-span, the rigid section 1.2 x 0.15 = 0.18 (fatigue 0.15,
// without the multiple presence); two lanes, de -4.5 ft = -1.372 m, the lever rule none again.
// The limits -1.00 to 5.50 ft are -0.305 to 1.676 m.
TEST_F(TextReportTest, AnExteriorGirderBeyondTheLimitsOfESaysWhichRuleGaveItsFactors) {
    struct Case {
        const char* what;
        int lanes, diaphragms, units, form;
        std::vector<std::string> lines;  // from "Dist Facs:" on
    };
    const Case cases[] = {
        {"one lane, US, long form",
         1,
         0,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.0000  (lever rule)", "              V=0.0000  (lever rule)",
          "              F=0.0000  (lever rule)",
          "   de  -8.50 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule",
          " "}},
        {"one lane, braced, metric, short form",
         1,
         1,
         kUnitsMetric,
         kReportShortForm,
         {"   Dist Facs: M=0.1800  (rigid section)", "              V=0.1800  (rigid section)",
          "   de -2.591 m is outside the -0.305 to 1.676 m range of e; M and V by the rigid "
          "section",
          " "}},
        {"one lane, braced, US, long form",
         1,
         1,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.1800  (rigid section)", "              V=0.1800  (rigid section)",
          "              F=0.1500  (rigid section)",
          "   de  -8.50 ft is outside the -1.00 to 5.50 ft range of e; M and V by the rigid "
          "section",
          " "}},
        {"two lanes, metric, long form",
         2,
         0,
         kUnitsMetric,
         kReportLongForm,
         {"   Dist Facs: M=0.0000  (lever rule)", "              V=0.0000  (lever rule)",
          "              F=0.0000  (lever rule)",
          "   de -1.372 m is outside the -0.305 to 1.676 m range of e; M and V by the lever rule",
          " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example(1, c.units, [&c](CKordelDoc& d) {
            d.m_nReportForm = c.form;
            GirderUnderASidewalk(d, c.lanes);
            d.m_bDiaphragmAtHalf = c.diaphragms;
        });
        ExpectLinesFromTheFactors(*doc, c.lines);
    }

    // The note keeps its figures whole at the ends of de's range (1000 ft either way), and for
    // adjacent boxes names their one limit, 2.0 ft = 0.610 m.
    auto doc = AnalysedExample(1);
    doc->m_nDfDeBeyondE = kDfELimitsIBeam;
    doc->m_dDe = -1000.0;
    EXPECT_EQ(
        DeBeyondENote(*doc, false),
        "   de  -1000 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule");
    EXPECT_EQ(
        DeBeyondENote(*doc, true),
        "   de -304.8 m is outside the -0.305 to 1.676 m range of e; M and V by the lever rule");
    doc->m_nDfDeBeyondE = kDfELimitsAdjacentBox;
    doc->m_dDe = 1000.0;
    EXPECT_EQ(DeBeyondENote(*doc, false),
              "   de 1000.0 ft is beyond the 2.00 ft limit of e; M and V by the lever rule");
    EXPECT_EQ(DeBeyondENote(*doc, true),
              "   de 304.80 m is beyond the 0.610 m limit of e; M and V by the lever rule");
    // None for de within the limits, factors entered, or the Standard Specifications.
    doc->m_nDfDeBeyondE = kDfELimitsNone;
    EXPECT_EQ(DeBeyondENote(*doc, false), "");
    doc->m_nDfDeBeyondE = kDfELimitsIBeam;
    doc->m_nDistFactorMode = kValueSpecified;
    EXPECT_EQ(DeBeyondENote(*doc, false), "");
    doc->m_nDistFactorMode = kValueComputed;
    doc->m_nSpecification = kSpecStandard;
    EXPECT_EQ(DeBeyondENote(*doc, false), "");
}

// The lever rule of two lanes counts the second lane's wheels that stand in the first bay.
// Example 1 as the exterior girder of four at 12 ft with 10 ft overhangs, two lanes on a 54 ft
// roadway: de 9.00 ft (2.743 m) puts lane 1's wheels 7 and 1 ft outside the girder and lane 2's
// 5 and 11 ft inside: 0.5 (19 + 13 + 7 + 1) / 12 = 1.6667 with m 1.0, above one lane's
// 1.2 x 0.5 (19 + 13) / 12 = 1.6000, with the single-lane check or without; fatigue the one
// truck, 1.3333. de 6.00 ft (1.829 m): two lanes 0.5 (16 + 10 + 4) / 12 = 1.2500; checking one
// lane as well, one lane loaded alone governs, 1.2 x 0.5 (16 + 10) / 12 = 1.3000; fatigue 1.0833.
TEST_F(TextReportTest, TheLeverRuleOfTwoLanesCountsTheSecondLanesWheelsInTheFirstBay) {
    struct Case {
        double de;
        int units, checkSingleLane;
        std::vector<std::string> lines;  // from "Dist Facs:" on
    };
    const Case cases[] = {
        {9.0,
         kUnitsUS,
         0,
         {"   Dist Facs: M=1.6667  (lever rule)", "              V=1.6667  (lever rule)",
          "              F=1.3333  (lever rule)",
          "   de   9.00 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule"}},
        {9.0,
         kUnitsUS,
         1,
         {"   Dist Facs: M=1.6667  (lever rule)", "              V=1.6667  (lever rule)",
          "              F=1.3333  (lever rule)",
          "   de   9.00 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule"}},
        {9.0,
         kUnitsMetric,
         1,
         {"   Dist Facs: M=1.6667  (lever rule)", "              V=1.6667  (lever rule)",
          "              F=1.3333  (lever rule)",
          "   de  2.743 m is outside the -0.305 to 1.676 m range of e; M and V by the lever rule"}},
        {6.0,
         kUnitsUS,
         0,
         {"   Dist Facs: M=1.2500  (lever rule)", "              V=1.2500  (lever rule)",
          "              F=1.0833  (lever rule)",
          "   de   6.00 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule"}},
        {6.0,
         kUnitsMetric,
         0,
         {"   Dist Facs: M=1.2500  (lever rule)", "              V=1.2500  (lever rule)",
          "              F=1.0833  (lever rule)",
          "   de  1.829 m is outside the -0.305 to 1.676 m range of e; M and V by the lever rule"}},
        {6.0,
         kUnitsUS,
         1,
         {"   Dist Facs: M=1.3000  (lever rule)", "              V=1.3000  (lever rule)",
          "              F=1.0833  (lever rule)",
          "   de   6.00 ft is outside the -1.00 to 5.50 ft range of e; M and V by the lever rule"}},
        {6.0,
         kUnitsMetric,
         1,
         {"   Dist Facs: M=1.3000  (lever rule)", "              V=1.3000  (lever rule)",
          "              F=1.0833  (lever rule)",
          "   de  1.829 m is outside the -0.305 to 1.676 m range of e; M and V by the lever rule"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "de " << c.de << ", units " << c.units
                                        << ", single-lane check " << c.checkSingleLane);
        auto doc = Example(1, c.units, [&c](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            FrameAsExteriorGirder(d, 4, 12.0, 10.0, 2, 54.0, c.de);
            d.m_bCheckSingleLane = c.checkSingleLane;
        });
        ExpectLinesFromTheFactors(*doc, c.lines);
    }
}

// Example 1 as its own exterior girder (ExteriorGirderOfExampleOne: five girders at 9 ft, two
// lanes on 27 ft), braced by diaphragms at the third points: the rigid section (Xext = 18 ft,
// sum(x^2) = 810 ft^2, the trucks 5 and 17 ft in from the curb) gives moment and shear two lanes'
// share and fatigue one lane's without its multiple presence, whatever de. de 0: 2/5 + 18 (13 + 1)
// / 810 = 0.7111 (above e x g, 0.5716, and the one lane's 1.2 x 0.4889 = 0.5867), and
// 1/5 + 18 x 13 / 810 = 0.4889; within e's limits, no line under the factors. de -1.01 ft
// (-0.308 m), beyond them: 2/5 + 18 x 11.98 / 810 = 0.6662 and 1/5 + 18 x 11.99 / 810 = 0.4664,
// and the line says so. One lane alone at de 0: 1.2 x 0.4889 = 0.5867 (above the lever rule's
// 1.2 x 0.4444), fatigue 0.4889. Not braced, de 0: e x g for moment (eg = 72 - 36.6 + 8 / 2
// = 39.40 in), and the lever rule of one lane for shear, 1.2 x (9 - 5) / 9 = 0.5333, marked so,
// though the two lanes that govern moment took no lever rule.
TEST_F(TextReportTest, AnExteriorGirderBracedByDiaphragmsMarksTheFactorsTheRigidSectionGave) {
    struct Case {
        const char* what;
        double de;
        int lanes, braced, units, form;
        std::vector<std::string> lines;  // from "Dist Facs:" on
    };
    const Case cases[] = {
        {"de 0, US, long form",
         0.0,
         2,
         1,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.7111  (rigid section)", "              V=0.7111  (rigid section)",
          "              F=0.4889  (rigid section)", " "}},
        {"de 0, metric, short form",
         0.0,
         2,
         1,
         kUnitsMetric,
         kReportShortForm,
         {"   Dist Facs: M=0.7111  (rigid section)", "              V=0.7111  (rigid section)",
          " "}},
        {"de -1.01 ft, US, long form",
         -1.01,
         2,
         1,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.6662  (rigid section)", "              V=0.6662  (rigid section)",
          "              F=0.4664  (rigid section)",
          "   de  -1.01 ft is outside the -1.00 to 5.50 ft range of e; M and V by the rigid "
          "section",
          " "}},
        {"de -1.01 ft, metric, long form",
         -1.01,
         2,
         1,
         kUnitsMetric,
         kReportLongForm,
         {"   Dist Facs: M=0.6662  (rigid section)", "              V=0.6662  (rigid section)",
          "              F=0.4664  (rigid section)",
          "   de -0.308 m is outside the -0.305 to 1.676 m range of e; M and V by the rigid "
          "section",
          " "}},
        {"de 0, not braced, US, long form",
         0.0,
         2,
         0,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.5716 (eg= 39.40 in, n=1.2247, Kg= 2126836 in4, Governing # lanes: 2 "
          "or more)",
          "              V=0.5333  (lever rule)", "              F=0.4444  (lever rule)", " "}},
        {"one lane, de 0, US, long form",
         0.0,
         1,
         1,
         kUnitsUS,
         kReportLongForm,
         {"   Dist Facs: M=0.5867  (rigid section)", "              V=0.5867  (rigid section)",
          "              F=0.4889  (rigid section)", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example(1, c.units, [&c](CKordelDoc& d) {
            d.m_nReportForm = c.form;
            ExteriorGirderOfExampleOne(d, c.de);
            d.m_nLanes = c.lanes;
            d.m_bDiaphragmAtThird = c.braced;
            d.m_dDiaphragmWeight = 1.0;  // kip
        });
        ExpectLinesFromTheFactors(*doc, c.lines);
    }
}

/// Lines "L1" to "Ln", with "---page break---" in place of the lines whose numbers are listed.
std::vector<std::string> NumberedLines(int n, std::initializer_list<int> breaks = {}) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
        bool isBreak = false;
        for (int b : breaks) isBreak = isBreak || b == i;
        lines.push_back(isBreak ? std::string(kPageBreakLine) : "L" + std::to_string(i));
    }
    return lines;
}

/// Lengths of the pages of `lines`, each counting its lines up to (not including) its break.
std::vector<int> PageLengths(const std::vector<std::string>& lines, std::size_t end) {
    std::vector<int> pages{0};
    for (std::size_t i = 0; i < end && i < lines.size(); ++i) {
        if (lines[i] == kPageBreakLine)
            pages.push_back(0);
        else
            ++pages.back();
    }
    return pages;
}

// Labels a field decides follow the field, whatever text the file stores beside it: an exterior
// girder whose file says "Int" prints "Beam Loc : Ext", and diaphragms at the third points whose
// file says "NONE" print "Std: L/3 ", in both forms and both units. The design read holds the
// texts of its fields, so it saves them so too.
TEST_F(TextReportTest, LabelsFollowTheirFieldsWhateverTheFileStores) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const int form : {kReportShortForm, kReportLongForm}) {
            SCOPED_TRACE(testing::Message() << "units " << units << ", form " << form);
            auto built = Example(1, units, [form](CKordelDoc& d) {
                d.m_nReportForm = form;
                GirderUnderASidewalk(d, 2);
                d.m_bDiaphragmAtQuarter = d.m_bDiaphragmAtHalf = 0;
                d.m_bDiaphragmAtThird = 1;
            });
            // The texts as another program may have written them.
            built->m_strGirderLocation = "Int";
            built->m_strDiaphragmAtQuarter = "NONE";
            built->m_strDiaphragmAtThird = "";
            auto doc = CKordelDoc::CreateObject();
            platform::Archive ar(Save(*built));
            ASSERT_NO_THROW(doc->Serialize(ar));
            EXPECT_EQ(doc->m_strGirderLocation, "Ext");
            EXPECT_EQ(doc->m_strDiaphragmAtQuarter, "");
            EXPECT_EQ(doc->m_strDiaphragmAtThird, "L/3 ");
            doc->RunAnalysis();
            const std::vector<std::string>& lines = doc->Report();
            const auto holding = [&lines](const std::string& text) {
                return std::count_if(lines.begin(), lines.end(), [&text](const std::string& l) {
                    return l.find(text) != std::string::npos;
                });
            };
            EXPECT_EQ(holding("Beam Loc : Ext"), 1);
            EXPECT_EQ(holding("Beam Loc : Int"), 0);
            const auto diaphragms =
                std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                    return l.find("Diaphragms: Weight=") != std::string::npos;
                });
            ASSERT_NE(diaphragms, lines.end());
            EXPECT_TRUE(diaphragms->ends_with("Locations: Std: L/3 ")) << *diaphragms;
        }
    }
}

// The pass counts the lines of a page; when the 88th would stand on it, " ", the break and " "
// go in front of it, so that line opens the next page after its blank.
TEST(AppendRowCell, AFormatOfWidthAndPrecisionIsTheCellOfThem) {
    // A cell given as "%<width>.<precision>f" is the cell of that width and precision, also where
    // a wide value after a label narrows it; any other format is applied as it stands.
    const struct {
        const char* line;
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"", "%7.1f", 12.34, "   12.3"},
        {"Vs,k", "%7.3f", 1234.5678, "Vs,k 1234.6"},  // a blank after the label, 6 places
        {"Vs,k ", "%12.3f", -0.5, "Vs,k       -0.500"},
        {"", "%7.1e", 12.34, "1.2e+01"},
        {"", "%7.1fk", 12.34, "   12.3k"},
        {"", "%7f", 12.34, "12.3400"},
        {"", "%.2f", 12.345, "12.35"},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        AppendRowCell(line, c.format, c.value);
        EXPECT_EQ(line, c.expected) << c.format;
    }
    for (const double v : {0.0, 3.25, -17.125, 123456.789, 1e9}) {
        std::string byFormat = "Fl-prov,k";
        std::string byNumbers = byFormat;
        AppendRowCell(byFormat, "%8.2f", v);
        AppendRowCell(byNumbers, 8, 2, v);
        EXPECT_EQ(byFormat, byNumbers) << v;
    }
}

TEST_F(TextReportTest, PaginationPassBreaksPagesBeforeTheir88thLine) {
    struct Case {
        const char* what;
        std::vector<std::string> in;
        std::vector<int> insertedBefore;  // 1-based numbers of the lines a break goes in front of
    };
    const Case cases[] = {
        // 100 lines: L88 is counted 88th, so the break goes before it.
        {"100 lines", NumberedLines(100), {88}},
        {"87 lines fit on one page", NumberedLines(87), {}},
        // L88 opens page 2 as its second line (after the blank), so page 2 reaches 88 at
        // L88 + 86 = L174.
        {"250 lines", NumberedLines(250), {88, 174}},
        // A break at line 60 resets the count: L61 is line 1 of page 2, L148 its 88th.
        {"a break restarts the count", NumberedLines(200, {60}), {148}},
        {"short pages stay", NumberedLines(180, {60, 120}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> expected;
        for (const std::string& line : c.in) {
            for (int n : c.insertedBefore) {
                if (line == "L" + std::to_string(n))
                    expected.insert(expected.end(), {" ", kPageBreakLine, " "});
            }
            expected.push_back(line);
        }
        std::vector<std::string> lines = c.in;
        PaginateReport(lines);
        EXPECT_EQ(lines, expected);
        for (int length : PageLengths(lines, lines.size())) EXPECT_LE(length, kReportPageLines);
    }
}

// The frame runs the pass after the stresses, over everything written so far, in the US long
// form only and only when the stresses are shown.
TEST_F(TextReportTest, PaginationRunsInTheUsLongFormWithTheStresses) {
    auto build = [&](int units) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->m_nUnits = units;
        doc->m_nReportForm = kReportLongForm;
        doc->m_bCheckStripping = 1;
        doc->m_bCheckHandling = 1;
        doc->m_bDetensioningAnalysis = 1;
        doc->RunAnalysis();
        // Forty cutting stages (the groups repeated) make the shipping and detensioning page
        // of the stress section run past 88 lines before its own break.
        const int groups = doc->m_nStrandGroupCount;
        for (int j = groups; j < 40; ++j) doc->m_aStrandGroup[j] = doc->m_aStrandGroup[j % groups];
        for (int j = 0; j < 40; ++j) doc->m_anDetensionOrder[j] = j + 1;
        doc->m_nStrandGroupCount = 40;
        doc->BuildTextReport();
        return doc;
    };
    auto blockOf = [](const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        // The marks the report shows (Show Asterisks), as the report's own context takes them.
        ctx.strAsteriskMark = doc.m_bShowAsterisks ? "*" : " ";
        WriteStressBlock(ctx);
        return lines;
    };
    auto holdsRun = [](const std::vector<std::string>& report,
                       const std::vector<std::string>& run) {
        return std::search(report.begin(), report.end(), run.begin(), run.end()) != report.end();
    };

    // US: the pages up to the end of the stress section hold at most 88 lines.
    auto us = build(kUnitsUS);
    const std::vector<std::string> usBlock = blockOf(*us);
    const std::vector<int> usBlockPages = PageLengths(usBlock, usBlock.size());
    ASSERT_GT(*std::max_element(usBlockPages.begin(), usBlockPages.end()), kReportPageLines);
    const auto usEnd = std::find(us->Report().begin(), us->Report().end(), usBlock.back());
    ASSERT_NE(usEnd, us->Report().end());
    for (int length :
         PageLengths(us->Report(), static_cast<std::size_t>(usEnd - us->Report().begin()))) {
        EXPECT_LE(length, kReportPageLines);
    }
    EXPECT_FALSE(holdsRun(us->Report(), usBlock));

    // Metric: the stress section stands in the report as written, with no break put in.
    auto metric = build(kUnitsMetric);
    EXPECT_TRUE(holdsRun(metric->Report(), blockOf(*metric)));

    // Stresses off: nothing of the section, handling tables included.
    SetOption(platform::kIniKeyShowStresses, "0");
    us->BuildTextReport();
    EXPECT_FALSE(holdsRun(us->Report(), {"STRIPPING ANALYSIS"}));
    EXPECT_FALSE(holdsRun(us->Report(), {"Service Limit State: Stresses (ksi)"}));
}

}  // namespace
}  // namespace kordel::test
