// Long form: stripping, handling, shipping and detensioning tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "document/fields_in_use.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/girder_stability.h"
#include "engine/checks/handling_strength.h"
#include "fuzz/mutated_design.h"
#include "platform/text_format.h"
#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

class LongHandlingTest : public ReportTest {
  protected:
    /// Example `n` with the stripping, handling and detensioning checks on, analysed.
    std::unique_ptr<CKordelDoc> CheckedExample(int n, int units = kUnitsUS) {
        return Example(n, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_bCheckStripping = 1;
            d.m_bCheckHandling = 1;
            d.m_bDetensioningAnalysis = 1;
        });
    }

    /// The lines the handling block writes for `doc` as it stands.
    static std::vector<std::string> Lines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        WriteHandlingBlock(ctx);
        return lines;
    }

    /// Index of the first line equal to `text` at or after `from`, or -1.
    static int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i] == text) return i;
        }
        return -1;
    }

    /// Index of the first line starting with `prefix` at or after `from`, or -1.
    static int FindPrefix(const std::vector<std::string>& lines, const std::string& prefix,
                          int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return -1;
    }
};

// The four examples, US and metric, with every check of the block switched on. Each golden was
// read once line by line against the report's formats; the numbers are the checks' own.
TEST_F(LongHandlingTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = CheckedExample(n, units);
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines, "long_handling_ex" + std::to_string(n) +
                                           (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// Under the Standard Specifications the strength table shows c/d in place of phi.
TEST_F(LongHandlingTest, StandardSpecificationsVariantMatchesItsGolden) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->m_nUnits = units;
        doc->m_nSpecification = kSpecStandard;
        doc->m_bCheckStripping = 1;
        doc->m_bCheckHandling = 1;
        doc->RunAnalysis();
        const std::vector<std::string> lines = Lines(*doc);
        EXPECT_FALSE(HoldsNonFinite(lines));
        ExpectMatchesGolden(lines, std::string("long_handling_standard_code_") +
                                       (units == kUnitsUS ? "us" : "metric"));
    }
}

// Which sections are written, and the page breaks between them.
TEST_F(LongHandlingTest, SectionsFollowTheirSwitches) {
    auto doc = CheckedExample(1);

    // Everything on: stripping, handling, its page break, shipping, then detensioning directly
    // after the shipping section's blank line (no page break of its own before it).
    std::vector<std::string> all = Lines(*doc);
    ASSERT_EQ(all.front(), "STRIPPING ANALYSIS");
    const int handling = Find(all, "HANDLING ANALYSIS");
    const int shipping = Find(all, "SHIPPING ANALYSIS");
    const int detension = FindPrefix(all, "DETENSIONING (ksi");
    ASSERT_GT(handling, 0);
    ASSERT_GT(shipping, handling);
    ASSERT_GT(detension, shipping);
    EXPECT_EQ(all[shipping - 3], " ");
    EXPECT_EQ(all[shipping - 2], kPageBreakLine);
    EXPECT_EQ(all[shipping - 1], " ");
    EXPECT_EQ(all[detension - 1], " ");
    EXPECT_NE(all[detension - 2], kPageBreakLine);
    EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
              (std::vector<std::string>{" ", kPageBreakLine, " "}));

    // Detensioning off: the shipping section closes with two blanks, the break and a blank.
    doc->m_bDetensioningAnalysis = 0;
    std::vector<std::string> noDetension = Lines(*doc);
    EXPECT_EQ(FindPrefix(noDetension, "DETENSIONING"), -1);
    EXPECT_EQ(std::vector<std::string>(noDetension.end() - 4, noDetension.end()),
              (std::vector<std::string>{" ", " ", kPageBreakLine, " "}));

    // Strands given as a force: neither the detensioning section nor the break before it.
    doc->m_bDetensioningAnalysis = 1;
    doc->m_nPretensionEntryMode = kEntryPrestressForce;
    std::vector<std::string> forceEntry = Lines(*doc);
    EXPECT_EQ(FindPrefix(forceEntry, "DETENSIONING"), -1);
    EXPECT_EQ(forceEntry.back(), " ");
    EXPECT_NE(forceEntry[forceEntry.size() - 2], kPageBreakLine);
    doc->m_nPretensionEntryMode = kEntryStrandPattern;

    // Handling off: the stripping legend runs straight into the detensioning title.
    doc->m_bCheckHandling = 0;
    std::vector<std::string> stripOnly = Lines(*doc);
    EXPECT_EQ(Find(stripOnly, "HANDLING ANALYSIS"), -1);
    EXPECT_EQ(Find(stripOnly, "SHIPPING ANALYSIS"), -1);
    const int title = FindPrefix(stripOnly, "DETENSIONING (ksi");
    ASSERT_GT(title, 0);
    EXPECT_EQ(stripOnly[title - 1].find(")DL beam"), 6u) << stripOnly[title - 1];

    // A post-tensioned girder has no stripping section, but handling and shipping still print.
    doc->m_bCheckHandling = 1;
    doc->m_nPrestressType = kPostTensioned;
    std::vector<std::string> post = Lines(*doc);
    EXPECT_EQ(Find(post, "STRIPPING ANALYSIS"), -1);
    EXPECT_EQ(post[1], "HANDLING ANALYSIS");
    EXPECT_GT(Find(post, "SHIPPING ANALYSIS"), 0);
    EXPECT_EQ(FindPrefix(post, "DETENSIONING"), -1);
    EXPECT_NE(FindPrefix(post, "P/T   t:"), -1);  // the tendons' rows in the handling tables
}

// Only active cases print, A to E with no blank between them; a case whose strength search did
// not settle prints its warning instead of its rows; the legend lists C to E only when active.
TEST_F(LongHandlingTest, StrippingCasesAndLegend) {
    auto doc = CheckedExample(1);
    doc->m_bCheckHandling = 0;
    doc->m_bDetensioningAnalysis = 0;
    for (int k = 0; k < kStripCaseCount; ++k) {
        doc->m_abStripCaseActive[k] = 1;
        doc->m_abStripCaseConverged[k] = 1;
        doc->m_abStripCaseTensionSteel[k] = 0;
    }
    doc->m_abStripCaseActive[kStripCaseB] = 0;
    doc->m_abStripCaseConverged[kStripCaseD] = 0;
    doc->m_adStripCaseFci[kStripCaseD] = 7.25;
    doc->m_nStripGoverningCase = kStripCaseE;
    doc->m_dLiftSupportLeft = 3.5;
    doc->m_dLiftSupportRight = 4.25;

    const std::vector<std::string> lines = Lines(*doc);
    EXPECT_NE(lines[1].find("(Case E controls,"), std::string::npos) << lines[1];
    std::vector<std::string> caseLines;
    for (const std::string& l : lines) {
        if (l.rfind("Case", 0) == 0 && l.find(')') == std::string::npos) caseLines.push_back(l);
    }
    EXPECT_EQ(caseLines, (std::vector<std::string>{
                             "Case A", "Case C",
                             "CaseD >>>WARNING: Iteration to find required initial release "
                             "strength does not converge, last f'ci value= 7.250",
                             "Case E"}));
    // Case A's four rows run straight into "Case C".
    const int a = Find(lines, "Case A");
    EXPECT_EQ(lines[a + 5], "Case C");

    const int legend = FindPrefix(lines, "Case A)");
    ASSERT_GT(legend, 0);
    EXPECT_EQ(lines[legend - 1], " ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + legend, lines.end()),
              (std::vector<std::string>{
                  "Case A)DL beam only,               Beam is supported at  0.00 ft from left end "
                  "and  0.00 ft from right end",
                  "Case B)DL beam only,               Beam is supported at  3.50 ft from left end "
                  "and  4.25 ft from right end",
                  "Case C)DL beam + suction,          Beam is supported at  3.50 ft from left end "
                  "and  4.25 ft from right end",
                  "Case D)DL beam + suction (if any), Beam is supported at  0.00 ft from left end "
                  "and  4.25 ft from right end",
                  "Case E)DL beam + suction (if any), Beam is supported at  3.50 ft from left end "
                  "and  0.00 ft from right end"}));

    // Metric: distances x 0.3048 with " m "; 3.5 ft = 1.0668 m -> " 1.07", 4.25 ft = 1.2954 m ->
    // " 1.30"; f'ci 7.25 ksi x 6.8948 = 49.987 MPa.
    doc->m_nUnits = kUnitsMetric;
    const std::vector<std::string> metric = Lines(*doc);
    EXPECT_NE(Find(metric,
                   "Case B)DL beam only,               Beam is supported at  1.07 m from "
                   "left end and  1.30 m from right end"),
              -1);
    EXPECT_NE(FindPrefix(metric, "CaseD >>>WARNING"), -1);
    EXPECT_NE(metric[FindPrefix(metric, "CaseD >>>WARNING")].find("value=49.987"),
              std::string::npos);
}

// The tension-tie row: a value where steel is needed, a dash of the column's width elsewhere.
TEST_F(LongHandlingTest, TensionTieRowPrintsDashesWhereNoSteelIsNeeded) {
    auto doc = CheckedExample(1);
    doc->m_bCheckHandling = 0;
    doc->m_bDetensioningAnalysis = 0;
    const int k = kStripCaseA;
    doc->m_abStripCaseActive[k] = 1;
    doc->m_abStripCaseConverged[k] = 1;
    doc->m_abStripCaseTensionSteel[k] = 1;
    for (int s = 0; s < kStationCount; ++s) doc->m_adStripTensionSteelArea[s][k] = 0;
    doc->m_adStripTensionSteelArea[kStationLeftTransfer][k] = 0.5;  // wide column 0
    doc->m_adStripTensionSteelArea[20][k] = 1.5;                    // narrow column 2

    const std::vector<std::string> lines = Lines(*doc);
    const int row = FindPrefix(lines, "Astt,in2");
    ASSERT_GT(row, 0);
    // Columns: Lt Lift 0.2L 0.3L 0.4L DepPt 0.5L DepPt 0.6L 0.7L 0.8L Lift Lt; the narrow ones
    // (0.2L, 0.3L, 0.7L, 0.8L) take "%6.2f " or "    -- ", the others "%7.3f " or "     -- ".
    EXPECT_EQ(lines[row],
              "Astt,in2  0.500      --   1.50     --      --      --      --      --      --     "
              "--     --      --      -- ");

    // Metric: 0.5 in2 x 645.16 = 322.58 -> "  322.6"; 1.5 x 645.16 = 967.74 -> " 967.7".
    doc->m_nUnits = kUnitsMetric;
    const std::vector<std::string> metric = Lines(*doc);
    EXPECT_EQ(metric[FindPrefix(metric, "Astt,mm2")],
              "Astt,mm2  322.6      --  967.7     --      --      --      --      --      --     "
              "--     --      --      -- ");
}

// The stripping cases' "Beam" rows print the magnitudes of the girder's moment alone, 12 M / S,
// which carry no fibre's sign (a bottom fibre in tension prints positive) and are no stress the
// girder has at stripping: laid out as the marked rows, they judge nothing, however far beyond
// the limits they lie. The totals are judged as the release check judges them: a top tension its
// case's Astt carries marked apart from those failing, and counted so.
TEST_F(LongHandlingTest, StrippingGirderMomentRowsJudgeNothing) {
    auto doc = CheckedExample(1);
    doc->m_bCheckHandling = 0;
    doc->m_bDetensioningAnalysis = 0;
    doc->m_bShowAsterisks = 1;
    // Limits: tension -0.2, with bonded reinforcement -0.5, compression 3.0 ksi.
    doc->m_dReleaseTensionAllowable = -0.2;
    doc->m_dReleaseRuptureStress = -0.5;
    doc->m_dReleaseCompressionAllowable = 3.0;
    const int k = kStripCaseA;
    for (int c = 0; c < kStripCaseCount; ++c) doc->m_abStripCaseActive[c] = c == k;
    doc->m_abStripCaseConverged[k] = 1;
    doc->m_abStripCaseTensionSteel[k] = 1;
    for (int s = 0; s < kStationCount; ++s) {
        doc->m_adStripGirderTop[s][k] = doc->m_adStripGirderBottom[s][k] = 0.5;
        doc->m_adStripTotalTop[s][k] = 0.5;
        doc->m_adStripTotalBottom[s][k] = 1.0;
        doc->m_adStripTensionSteelArea[s][k] = 0;
    }
    // Column 0 (Lt): the moment's magnitudes beyond every limit; a top tension within the limit
    // with bonded reinforcement, with 0.5 in2 of it; column 6 (0.5L): a bottom compression
    // beyond its limit.
    doc->m_adStripGirderTop[kStationLeftTransfer][k] = -0.9;
    doc->m_adStripGirderBottom[kStationLeftTransfer][k] = 3.5;
    doc->m_adStripTotalTop[kStationLeftTransfer][k] = -0.3;
    doc->m_adStripTensionSteelArea[kStationLeftTransfer][k] = 0.5;
    doc->m_adStripTotalBottom[kStationMidspan][k] = 3.2;

    const std::vector<std::string> lines = Lines(*doc);
    const int a = Find(lines, "Case A");
    ASSERT_GT(a, 0);
    // A row of a mark or a blank after every cell: the wide columns' cells are 8 characters,
    // the narrow ones' (0.2L, 0.3L, 0.7L, 0.8L) 7.
    EXPECT_EQ(lines[a + 1],
              "Beam  t: -0.900   0.500   0.50   0.50   0.500   0.500   0.500   0.500   0.500   0.50"
              "   0.50   0.500   0.500 ");
    EXPECT_EQ(lines[a + 2],
              "      b:  3.500   0.500   0.50   0.50   0.500   0.500   0.500   0.500   0.500   0.50"
              "   0.50   0.500   0.500 ");
    EXPECT_EQ(lines[a + 3].substr(0, 16), "PS+Bm t: -0.300*");
    EXPECT_EQ(lines[a + 4].substr(54, 8), "  3.200*");

    const HandlingMarks marks = HandlingStageMarks(*doc, HandlingStage::kStripping);
    EXPECT_EQ(marks.stressCells, 26);  // the totals of one case: 13 columns, two fibres
    EXPECT_EQ(marks.stressesMarked, 1);
    EXPECT_EQ(marks.worstStress, 3.2);
    EXPECT_EQ(marks.bondedSteel, 1);
    EXPECT_EQ(marks.steelArea, 0.5);
    EXPECT_STREQ(marks.steelColumn, "Lt");
    EXPECT_EQ(marks.steelCase, k);
}

// Marks of a total stress: inside the open range blank, at either limit '*', below the rupture
// stress '#'; the metric report marks the same cells since it compares the stored ksi values.
TEST_F(LongHandlingTest, TotalStressMarks) {
    struct Case {
        const char* what;
        double v;  // ksi
        char mark;
    };
    // Limits: tension -0.2, rupture -0.5, compression 3.0 ksi.
    const Case cases[] = {
        {"inside the range", 1.0, ' '},
        {"at the compression limit", 3.0, '*'},
        {"above the compression limit", 3.1, '*'},
        {"at the tension limit", -0.2, '*'},
        {"at the rupture stress", -0.5, '*'},
        {"below the rupture stress", -0.6, '#'},
    };
    auto doc = CheckedExample(1);
    doc->m_bCheckStripping = 0;
    doc->m_bDetensioningAnalysis = 0;
    doc->m_dReleaseTensionAllowable = -0.2;
    doc->m_dReleaseRuptureStress = -0.5;
    doc->m_dReleaseCompressionAllowable = 3.0;
    const int slot = HandlingStressSlot(kImpactDown, kHandlingStressTotal);
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        for (int showMarks : {1, 0}) {
            doc->m_bShowAsterisks = showMarks;
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", units " << units << ", marks " << showMarks);
                doc->m_LiftingArrays.m_adStressTop[kStationLeftTransfer][slot] = c.v;
                const std::vector<std::string> lines = Lines(*doc);
                const int row = Find(lines, "HANDLING ANALYSIS");
                const int total = FindPrefix(lines, "PS+Bm t:", row);
                ASSERT_GT(total, row);
                // Column 0 is "%7.3f" then its mark: characters 8 to 14, the mark at 15.
                const std::string& line = lines[total];
                const double printed = std::stod(line.substr(8, 7));
                const double factor = units == kUnitsMetric ? 6.8948 : 1.0;
                EXPECT_NEAR(printed, c.v * factor, 0.0005);
                EXPECT_EQ(line[15], showMarks ? c.mark : ' ') << line;
            }
        }
    }
}

// The strength rows: their stations, the mark when Mu exceeds Mr in its own direction (a hogging
// Mu against the resistance of the top steel), and the sentinels of ratios that have no meaning.
TEST_F(LongHandlingTest, StrengthRows) {
    auto doc = CheckedExample(1);
    doc->m_bCheckStripping = 0;
    doc->m_bDetensioningAnalysis = 0;
    HandlingStrengthArrays& H = doc->m_ShippingArrays;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Left support, impact down: Mu 120 > Mr 100 -> '*'. Right support, down: a hogging Mu of
    // -150 against the Mr 100 of its top steel -> '*' as well; against 200 -> ' '. Ratios that
    // are not finite print the sentinels 9.99 (Mr/Mcr) and 99.99.
    H.m_adMu[kStationLeftShip][kImpactDown] = 120;
    H.m_adMr[kStationLeftShip][kImpactDown] = 100;
    H.m_adMrMcrRatio[kStationLeftShip][kImpactDown] = inf;
    H.m_adMrMuRatio[kStationLeftShip][kImpactDown] = nan;
    H.m_adMu[kStationRightShip][kImpactDown] = -150;
    H.m_adMr[kStationRightShip][kImpactDown] = 100;
    H.m_adAs[kStationRightShip][kImpactDown] = 1.24;

    const std::vector<std::string> lines = Lines(*doc);
    const int ship = Find(lines, "SHIPPING ANALYSIS");
    const int plus = FindPrefix(lines, "(+", Find(lines, "Strength Limit State: Flexure", ship));
    const int minus = FindPrefix(lines, "(-", plus);
    ASSERT_GT(plus, ship);
    ASSERT_EQ(minus, plus + 3);  // two rows per direction
    EXPECT_EQ(lines[plus], "(+40.00% Impact)");
    const std::string& left = lines[plus + 1];
    const std::string& right = lines[plus + 2];
    // Fields: Loc 6, Aps 5, dp 6, As 5, ds 6, c 5, a 5, fps 7, Mu 6, Mr,cmp 6, Mr 6, mark, Mcr 6,
    // Mr/Mcr 6, phi 6, Mr/Mu 6, one blank between all but the mark.
    ASSERT_EQ(left.size(), 101u) << left;
    EXPECT_EQ(left.substr(53, 6), "   120");  // Mu
    EXPECT_EQ(left.substr(67, 6), "   100");  // Mr
    EXPECT_EQ(left[73], '*');
    EXPECT_EQ(left.substr(81, 6), "  9.99");
    EXPECT_EQ(left.substr(95, 6), " 99.99");
    EXPECT_EQ(right.substr(53, 6), "  -150");
    EXPECT_EQ(right[73], '*');
    H.m_adMr[kStationRightShip][kImpactDown] = 200;
    EXPECT_EQ(Lines(*doc)[static_cast<std::size_t>(plus + 2)][73], ' ');
    // Location: station 111 plus the record's end offset.
    EXPECT_NEAR(std::stod(left.substr(0, 6)), doc->m_adStationX[kStationLeftShip] + H.m_dEndOffset,
                0.005);
    EXPECT_FALSE(HoldsNonFinite(lines));
}

// The columns stand in the order of their places along the girder, each name over its cells:
// example 1's lifting devices 1 ft from the left end, nearer it than the transfer point (2.5 ft),
// and 26 ft from the right end (80 ft), between 0.7L (74 ft) and 0.8L (84.5 ft). The line keeps
// its width and every cell its column.
TEST_F(LongHandlingTest, ColumnsStandInTheOrderOfTheirPlaces) {
    const std::string heading =
        "           Lift      Lt   0.2L   0.3L    0.4L   DepPt    0.5L   DepPt    0.6L   0.7L   "
        "Lift    0.8L      Lt";
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->m_nUnits = units;
        doc->m_nReportForm = kReportLongForm;
        doc->m_bCheckStripping = doc->m_bCheckHandling = 1;
        doc->m_dLiftSupportLeft = 1;
        doc->m_dLiftSupportRight = 26;
        doc->RunAnalysis();
        const std::vector<std::string> lines = Lines(*doc);
        // The stripping and handling tables; the shipping table keeps its own order.
        int tables = 0;
        for (int i = 0; i + 1 < static_cast<int>(lines.size()); ++i) {
            if (lines[i].find("Lift") == std::string::npos || lines[i].rfind("        ", 0) != 0)
                continue;
            ++tables;
            EXPECT_EQ(lines[i], heading);
            const std::string& places = lines[i + 1];
            ASSERT_EQ(places.size(), heading.size()) << places;
            std::vector<double> x;
            for (std::size_t at = 7; at + 7 <= places.size(); at += 7) {
                const bool narrow =
                    x.size() == 2 || x.size() == 3 || x.size() == 9 || x.size() == 10;
                x.push_back(std::stod(places.substr(at, narrow ? 7 : 8)));
                if (narrow) at -= 1;
                at += 1;
            }
            ASSERT_EQ(x.size(), 13u) << places;
            EXPECT_TRUE(std::is_sorted(x.begin(), x.end())) << places;
            const double ft = units == kUnitsMetric ? 0.3048 : 1.0;
            EXPECT_NEAR(x[0], 1.0 * ft, 0.005) << places;
            EXPECT_NEAR(x[10], 80.0 * ft, 0.005) << places;
        }
        EXPECT_EQ(tables, 2) << "stripping and handling";
        EXPECT_FALSE(HoldsNonFinite(lines));
    }
}

// Lengths stored in inches print in metres by 0.0254 (not the foot factor 0.3048), and safety
// factors or tilts that are not finite never print as "inf" or "nan".
TEST_F(LongHandlingTest, StabilityLines) {
    auto doc = CheckedExample(1, kUnitsMetric);
    doc->m_bCheckStripping = 0;
    doc->m_bDetensioningAnalysis = 0;
    doc->m_dLiftInitialEccentricity = 10.0;  // in -> 0.2540 m
    doc->m_dLiftCamber = 2.5;                // in -> 0.0635 m
    doc->m_dLiftSafetyFactor = std::numeric_limits<double>::infinity();
    doc->m_dShipCrackingSafetyFactor = std::numeric_limits<double>::quiet_NaN();
    doc->m_dShipFailureTilt = std::numeric_limits<double>::quiet_NaN();
    doc->m_dTransportStiffness = 40500;  // k-in/rad x 0.0254 x 4.4482 = 4576.0 m-kN/rad
    doc->m_dBeamCgAboveRoad = 72;        // in -> 1.829 m
    doc->m_dDualTireDistance = 36;       // in -> 0.914 m
    doc->m_dShipLateralDeflection = 5;   // in -> 0.1270 m

    const std::vector<std::string> lines = Lines(*doc);
    EXPECT_NE(Find(lines,
                   "Initial Lateral Eccentricity  : 0.2540 m    Initial Vertical Camber: "
                   "0.0635 m"),
              -1);
    // An infinite factor (no tilt cracks the flange) prints its cap and passes; one that is not
    // a number has no margin known: 0, marked.
    EXPECT_NE(Find(lines, "Factor of Safety for Stability:  9.990  (min 1.0)"), -1);
    EXPECT_NE(Find(lines,
                   "Transport Stiff :  4576 kN-m/rad   Beam C. G. Above Road : 1.829 m    "
                   "Transverse Dist : 0.914 m"),
              -1);
    const int cracking = FindPrefix(lines, "Lateral Deflection at Cracking   : 0.1270 m");
    EXPECT_NE(cracking, -1);
    const int tilt = FindPrefix(lines, "Tilt Angle at Cracking           :");
    ASSERT_NE(tilt, -1);
    EXPECT_NE(lines[tilt].find("Tilt Angle at Failure            :     -- rad"), std::string::npos)
        << lines[tilt];
    EXPECT_NE(Find(lines, "Factor of Safety Against Cracking:  0.000* (min 1.0)"), -1);
    EXPECT_FALSE(HoldsNonFinite(lines));
}

// A transport stiffness that is not 0 never prints as 0, its cell in its column in both unit
// systems: 1 k-in/rad, entered as 0.113 kN-m/rad (1 x 0.0254 x 4.4482 = 0.11298), which the
// stability check divides by.
TEST_F(LongHandlingTest, AnEnteredTransportStiffnessNeverPrintsAsZero) {
    struct Case {
        double stiffness;  // k-in/rad
        const char* us;
        const char* metric;  // x 0.0254 x 4.4482 kN-m/rad
    } const cases[] = {
        {40500, " 40500", "  4576"},
        {1, "     1", " 0.113"},
        {0.4, " 0.400", " 0.045"},
    };
    auto doc = CheckedExample(1);
    doc->m_bDetensioningAnalysis = 0;
    for (const Case& c : cases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.stiffness << " k-in/rad, units " << units);
            doc->m_nUnits = units;
            doc->m_dTransportStiffness = c.stiffness;
            const std::vector<std::string> lines = Lines(*doc);
            const int line = FindPrefix(lines, "Transport Stiff :");
            ASSERT_NE(line, -1);
            EXPECT_EQ(lines[line].substr(17, 6), units == kUnitsUS ? c.us : c.metric)
                << lines[line];
            EXPECT_EQ(lines[line].substr(23, 9), units == kUnitsUS ? " k-in/rad" : " kN-m/rad");
        }
    }
    // The design engineers reported, metric, as the batch front opens it.
    auto reported = NewDoc();
    ASSERT_TRUE(reported->OnOpenDocument(CasePath("metric_small_stiffness.kdx")));
    reported->m_nReportForm = kReportLongForm;
    reported->RunAnalysis();
    EXPECT_NE(FindPrefix(reported->Report(), "Transport Stiff : 0.113 kN-m/rad "), -1);
}

// The tilt at cracking names the section whose flange cracks first, in both unit systems: example
// 1 as it stands (9 ft from each end) at mid-length; example 4 lifted 42 ft from each end of its
// 193 ft girder at the lifting points (0.179 rad there against 0.186 rad at mid-length). On the
// truck the same: example 4 on its own bunks, 10 ft from each end, cracks at mid-length (0.121
// rad); on bunks 42 ft from each end at the bunks (0.095 rad there against 0.165 rad at
// mid-length, the shipping test's hand values). There the place follows the line's last cell, the
// tilt at failure, so it says it is the place of cracking; both cells keep their columns.
TEST_F(LongHandlingTest, TheTiltAtCrackingNamesWhereTheFlangeCracks) {
    struct Case {
        int example;
        double lift;   // ft from each end; 0: the example's own
        double bunks;  // ft from each end; 0: the example's own
        int units;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, 0, kUnitsUS,
         "Lateral Deflection of the Beam:  3.191 in   Tilt Angle at Cracking :  0.062 rad (at "
         "mid-length)"},
        {1, 0, 0, kUnitsMetric,
         "Lateral Deflection of the Beam: 0.0811 m    Tilt Angle at Cracking :  0.062 rad (at "
         "mid-length)"},
        {4, 42, 0, kUnitsUS,
         "Lateral Deflection of the Beam:  0.900 in   Tilt Angle at Cracking :  0.179 rad (at the "
         "lifting points)"},
        {4, 42, 0, kUnitsMetric,
         "Lateral Deflection of the Beam: 0.0229 m    Tilt Angle at Cracking :  0.179 rad (at the "
         "lifting points)"},
        {4, 0, 0, kUnitsUS,
         "Tilt Angle at Cracking           :  0.121 rad   Tilt Angle at Failure            :  "
         "0.357 rad (cracking at mid-length)"},
        {4, 0, 0, kUnitsMetric,
         "Tilt Angle at Cracking           :  0.121 rad   Tilt Angle at Failure            :  "
         "0.357 rad (cracking at mid-length)"},
        {4, 0, 42, kUnitsUS,
         "Tilt Angle at Cracking           :  0.095 rad   Tilt Angle at Failure            :  "
         "0.357 rad (cracking at the bunks)"},
        {4, 0, 42, kUnitsMetric,
         "Tilt Angle at Cracking           :  0.095 rad   Tilt Angle at Failure            :  "
         "0.357 rad (cracking at the bunks)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.example) + ", units " + std::to_string(c.units) + ": " +
                     c.line);
        auto doc = CheckedExample(c.example, c.units);
        if (c.lift > 0) doc->m_dLiftSupportLeft = doc->m_dLiftSupportRight = c.lift;
        if (c.bunks > 0) doc->m_dShipSupportLeft = doc->m_dShipSupportRight = c.bunks;
        if (c.lift > 0 || c.bunks > 0) doc->RunAnalysis();
        const std::vector<std::string> lines = Lines(*doc);
        EXPECT_NE(Find(lines, c.line), -1);
    }
    // A lifting point or a bunk on its own governs under its own name: 45 ft from the left end it
    // carries -w 45^2 / 2 = -1304 k-ft, 35 ft from the right end -789 k-ft.
    auto doc = CheckedExample(4);
    doc->m_dLiftSupportLeft = doc->m_dShipSupportLeft = 45;
    doc->m_dLiftSupportRight = doc->m_dShipSupportRight = 35;
    doc->RunAnalysis();
    EXPECT_EQ(doc->m_nLiftCrackingSection, kCracksAtLeftSupport);
    EXPECT_EQ(doc->m_nShipCrackingSection, kCracksAtLeftSupport);
    const std::vector<std::string> lines = Lines(*doc);
    const int tilt = FindPrefix(lines, "Lateral Deflection of the Beam:");
    ASSERT_NE(tilt, -1);
    EXPECT_NE(lines[tilt].find("rad (at the left lifting point)"), std::string::npos)
        << lines[tilt];
    const int shipTilt = FindPrefix(lines, "Tilt Angle at Cracking           :");
    ASSERT_NE(shipTilt, -1);
    EXPECT_NE(lines[shipTilt].find(" rad (cracking at the left bunk)"), std::string::npos)
        << lines[shipTilt];
}

// A top flange cracked at rest, by the prestress and the girder's weight before any tilt, prints
// its tilt at cracking and its factor of safety against cracking as 0 (what they are) and says
// why in a note: a reader would take the 0 for a girder that rolls over. On the truck the line of
// the lateral deflection at cracking prints "--" in its column (it printed z0 scaled by the impact
// beside a tilt of 0: 6.056 in for example 3, or 2.596 by a tie-break alone), and the note names
// the direction of the impact whose load cracks the flange where only one does. A flange that
// the tilt of the road alone cracks on the truck (its tilt at cracking at or below the
// superelevation) has a factor of 0 as well, and a note says so. From the shipping tables (ksi,
// tension negative; "-" the impact upward):
//   example 3 as it stands, lifted 6 ft in, on bunks 10 ft in: at the lifting points -0.535
//     against the rupture stress -0.509 (stability test); at the bunks P/S -0.551 with the
//     girder's -0.044 (+) or -0.019 (-): -0.594 and -0.570, both past -0.509;
//   example 2 on bunks 9 ft in: -0.446 - 0.067 = -0.514 (+) past -0.480, -0.446 - 0.029 = -0.475
//     (-) short of it: the impact downward;
//   example 1 on bunks 13 ft in: at mid-length -0.808 + 0.267 = -0.541 (-) past -0.537, -0.808 +
//     0.623 = -0.185 (+) short of it, and the bunks' -0.519 and -0.477 short of it too: the impact
//     upward;
//   example 1 as it stands: the flange takes a tilt of 0.025 rad before it cracks, below the
//     superelevation of 0.06 rad (a factor (0.025 - 0.06) r / ... below 0, taken as 0): the
//     superelevation's note, and its deflection prints;
//   example 4 as it stands: a tilt of 0.121 rad, past the 0.06 rad, and a factor of 0.417: no
//     note.
TEST_F(LongHandlingTest, AFlangeCrackedAtRestOrByTheSuperelevationIsSaidSo) {
    struct Case {
        int example;
        double bunks;                // ft from each end; 0: the example's own
        const char* liftingNote;     // "": none
        const char* shippingNote;    // "": none
        const char* shippingFactor;  // the start of the line of the factors on the truck
        const char* deflectionUS;    // the line of the lateral deflections
        const char* deflectionMetric;
    };
    const char* const zero = "Factor of Safety Against Cracking:  0.000* (min 1.0)";
    const Case cases[] = {
        {3, 0,
         "Note: The top flange at the lifting points is cracked at rest: prestress and girder "
         "weight crack it before any tilt.",
         "Note: The top flange at the bunks is cracked at rest: prestress and girder weight crack "
         "it before any tilt.",
         zero,
         "Lateral Deflection at Cracking   :     -- in    Lateral Deflection at Failure    :  "
         "5.704 in",
         "Lateral Deflection at Cracking   :     -- m     Lateral Deflection at Failure    : "
         "0.1449 m"},
        {2, 9, "",
         "Note: The top flange at the bunks is cracked at rest: prestress and girder weight "
         "(impact downward) crack it before any tilt.",
         zero, "Lateral Deflection at Cracking   :     -- in",
         "Lateral Deflection at Cracking   :     -- m"},
        {1, 13, "",
         "Note: The top flange at mid-length is cracked at rest: prestress and girder weight "
         "(impact upward) crack it before any tilt.",
         zero, "Lateral Deflection at Cracking   :     -- in",
         "Lateral Deflection at Cracking   :     -- m"},
        {1, 0, "",
         "Note: The top flange at mid-length cracks at the superelevation alone: the road tilts "
         "the girder past its tilt at cracking.",
         zero, "Lateral Deflection at Cracking   :  1.915 in",
         "Lateral Deflection at Cracking   : 0.0486 m"},
        {4, 0, "", "", "Factor of Safety Against Cracking:  0.417* (min 1.0)",
         "Lateral Deflection at Cracking   :", "Lateral Deflection at Cracking   :"},
    };
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "example " << c.example << ", bunks " << c.bunks
                                            << " ft, units " << units);
            auto doc = CheckedExample(c.example, units);
            if (c.bunks > 0) {
                doc->m_dShipSupportLeft = doc->m_dShipSupportRight = c.bunks;
                doc->RunAnalysis();
            }
            const std::vector<std::string> lines = Lines(*doc);
            const int liftingFactor = FindPrefix(lines, "Factor of Safety for Stability:");
            const int shippingFactor = FindPrefix(lines, "Factor of Safety Against Cracking:");
            ASSERT_NE(liftingFactor, -1);
            ASSERT_NE(shippingFactor, -1);
            // Each note follows its factors of safety.
            const bool liftingNote = *c.liftingNote != 0, shippingNote = *c.shippingNote != 0;
            EXPECT_EQ(lines[liftingFactor + 1], liftingNote ? c.liftingNote : " ");
            EXPECT_EQ(lines[shippingFactor + 1].rfind("Factor of Safety Against Rollover:", 0), 0u);
            EXPECT_EQ(lines[shippingFactor + 2], shippingNote ? c.shippingNote : " ");
            if (liftingNote) {
                EXPECT_EQ(lines[liftingFactor],
                          "Factor of Safety for Stability:  0.000* (min 1.0)");
            }
            EXPECT_EQ(lines[shippingFactor].rfind(c.shippingFactor, 0), 0u)
                << lines[shippingFactor];
            if (std::strstr(c.shippingNote, "cracked at rest") != nullptr) {
                const int tilt = FindPrefix(lines, "Tilt Angle at Cracking           :  0.000 rad");
                EXPECT_NE(tilt, -1);
            }
            const int deflection = FindPrefix(lines, "Lateral Deflection at Cracking   :");
            ASSERT_NE(deflection, -1);
            EXPECT_EQ(
                lines[deflection].rfind(units == kUnitsUS ? c.deflectionUS : c.deflectionMetric, 0),
                0u)
                << lines[deflection];
            // Both cells keep their columns: the deflection at failure starts where it does.
            EXPECT_EQ(lines[deflection].find("Lateral Deflection at Failure    :"), 48u);
            EXPECT_FALSE(HoldsNonFinite(lines));
        }
    }
}

// Each factor of safety prints its least value beside it and is marked where it falls short of
// it: 1.0 against cracking, hanging or on the truck, 1.5 against rollover. A factor at its least
// value passes; 0 (a flange cracked at rest or at the superelevation alone) is marked; a wide one
// keeps a blank after its label and the line's columns. The lines are the same in both unit
// systems, the mark's place blank with Show Asterisks off, and the marks are those the girder
// summary counts.
TEST_F(LongHandlingTest, EachFactorOfSafetyIsMarkedShortOfItsLeastValue) {
    struct Case {
        double lifting, cracking, rollover;
        const char* lines[3];  // the hanging girder's factor, then the two on the truck
        int liftingMarked, shippingMarked;
    };
    const Case cases[] = {
        {0.999,
         1.0,
         1.499,
         {"Factor of Safety for Stability:  0.999* (min 1.0)",
          "Factor of Safety Against Cracking:  1.000  (min 1.0)",
          "Factor of Safety Against Rollover:  1.499* (min 1.5)"},
         1,
         1},
        {1.0,
         0.0,
         1.5,
         {"Factor of Safety for Stability:  1.000  (min 1.0)",
          "Factor of Safety Against Cracking:  0.000* (min 1.0)",
          "Factor of Safety Against Rollover:  1.500  (min 1.5)"},
         0,
         1},
        {0.0,
         0.671,
         0.758,
         {"Factor of Safety for Stability:  0.000* (min 1.0)",
          "Factor of Safety Against Cracking:  0.671* (min 1.0)",
          "Factor of Safety Against Rollover:  0.758* (min 1.5)"},
         1,
         2},
        {312.5,
         1.2,
         12.5,
         {"Factor of Safety for Stability: 312.50  (min 1.0)",
          "Factor of Safety Against Cracking:  1.200  (min 1.0)",
          "Factor of Safety Against Rollover: 12.500  (min 1.5)"},
         0,
         0},
        {123456.7,
         1e9,
         0.5,
         {"Factor of Safety for Stability: 123457  (min 1.0)",
          "Factor of Safety Against Cracking: 1.00e9  (min 1.0)",
          "Factor of Safety Against Rollover:  0.500* (min 1.5)"},
         0,
         1},
    };
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = CheckedExample(1, units);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.lines[0] << ", units " << units);
            doc->m_dLiftSafetyFactor = c.lifting;
            doc->m_dShipCrackingSafetyFactor = c.cracking;
            doc->m_dShipFailureSafetyFactor = c.rollover;
            for (const int shown : {1, 0}) {
                doc->m_bShowAsterisks = shown;
                const std::vector<std::string> lines = Lines(*doc);
                for (const char* expected : c.lines) {
                    std::string line = expected;
                    if (!shown) std::replace(line.begin(), line.end(), '*', ' ');
                    // The line of the same label, where the expected one is not there.
                    const int printed = FindPrefix(lines, line.substr(0, line.find(':')));
                    EXPECT_NE(Find(lines, line), -1)
                        << "expected " << line << "\nprinted  "
                        << (printed >= 0 ? lines[printed] : std::string("no such line"));
                }
            }
            // Counted whatever the marks shown, as the summary's verdicts are judged.
            const HandlingMarks lifting = HandlingStageMarks(*doc, HandlingStage::kLifting);
            const HandlingMarks shipping = HandlingStageMarks(*doc, HandlingStage::kShipping);
            EXPECT_EQ(lifting.factors, 1);
            EXPECT_EQ(shipping.factors, 2);
            EXPECT_EQ(lifting.factorsMarked, c.liftingMarked);
            EXPECT_EQ(shipping.factorsMarked, c.shippingMarked);
        }
    }
}

// The two spliced girders of the complaint, lifted and shipped whole after post-tensioning, their
// stresses and strength rows within their limits in both stages: on the truck one gives 0.585
// against cracking and 0.758 against rollover, the other hanging 0.671 against cracking (and on
// the truck 0.551 and 0.752). Each factor short of its least value is marked, named in a tool's
// list by its stage, and its stage's line of the girder summary says NG on it alone.
TEST_F(LongHandlingTest, SplicedGirdersWhoseFactorsFallShortSayNg) {
    const std::string handling = "ANALYSIS RESULTS, STABILITY ANALYSIS (during handling): ";
    const std::string shipping = "ANALYSIS RESULTS, STABILITY ANALYSIS (during shipping): ";
    struct Case {
        const char* file;
        std::vector<std::string> lines;
        std::string lifting;             // the summary's lifting line from its strength count on
        std::string shipping;            // and its shipping line
        std::vector<std::string> named;  // the factors a tool's list names
    };
    const Case cases[] = {
        {"shipping_rollover_below_one.kdx",
         {"Factor of Safety for Stability:  1.199  (min 1.0)",
          "Factor of Safety Against Cracking:  0.585* (min 1.0)",
          "Factor of Safety Against Rollover:  0.758* (min 1.5)"},
         "Strength 0 of 4 marked   FS 0 of 1 marked",
         "Strength 0 of 4 marked   FS 2 of 2 marked",
         {shipping + "Factor of Safety Against Cracking 0.585*",
          shipping + "Factor of Safety Against Rollover 0.758*"}},
        {"lifting_below_one.kdx",
         {"Factor of Safety for Stability:  0.671* (min 1.0)",
          "Factor of Safety Against Cracking:  0.551* (min 1.0)",
          "Factor of Safety Against Rollover:  0.752* (min 1.5)"},
         "Strength 0 of 4 marked   FS 1 of 1 marked",
         "Strength 0 of 4 marked   FS 2 of 2 marked",
         {handling + "Factor of Safety for Stability 0.671*",
          shipping + "Factor of Safety Against Cracking 0.551*",
          shipping + "Factor of Safety Against Rollover 0.752*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto doc = CKordelDoc::CreateObject();
        ASSERT_TRUE(doc->OnOpenDocument(CasePath(c.file)));
        doc->m_nUnits = kUnitsUS;
        doc->m_bShowAsterisks = 1;
        ASSERT_EQ(doc->RunAnalysisAsGirder(), std::nullopt);
        EXPECT_EQ(doc->m_nPrestressType, kPostTensioned);
        const std::vector<std::string> lines = Lines(*doc);
        for (const std::string& line : c.lines) EXPECT_NE(Find(lines, line), -1) << line;

        // No stress marked in either stage: the factors alone say NG.
        const std::vector<std::string>& summary = doc->GirderSummary();
        const int lifting = FindPrefix(summary, " Lifting   : Stresses   0 of ");
        const int shipped = FindPrefix(summary, " Shipping  : Stresses   0 of ");
        ASSERT_NE(lifting, -1);
        ASSERT_NE(shipped, -1);
        EXPECT_NE(summary[lifting].find(c.lifting), std::string::npos) << summary[lifting];
        EXPECT_NE(summary[shipped].find(c.shipping), std::string::npos) << summary[shipped];
        const bool liftingShort = c.named.front().rfind(handling, 0) == 0;
        EXPECT_EQ(summary[lifting].substr(summary[lifting].size() - 2), liftingShort ? "NG" : "OK");
        EXPECT_EQ(summary[shipped].substr(summary[shipped].size() - 2), "NG");

        // A tool's list names each factor short of its least value by its stage, once.
        std::vector<std::string> named;
        for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines()))
            if (m.table.rfind("STABILITY ANALYSIS", 0) == 0 || m.block == "Handling Checks")
                named.push_back(m.name);
        EXPECT_EQ(named, c.named);
    }
}

// Designs generated as the analysis driver's sweeps draw them (each example, pretensioned 1 to 3
// and spliced 4, with a few inputs anywhere in their ranges and up to two coded choices), with
// the handling checks on: every factor of safety the long form prints short of its least value is
// marked and its stage's line of the girder summary says NG, counting it; every factor at or
// above it, or not worked out ("--" where the section's Iyy is unknown), is not marked. The
// sweep meets factors short of their least values in pretensioned and in spliced girders alike.
TEST_F(LongHandlingTest, EveryFactorOfSafetyShortOfItsLeastValueIsMarkedAndItsStageSaysNg) {
    const int designs = kUnderSanitizers ? 32 : 100;
    std::mt19937 rng(20261215);
    int fellShort[2] =
        {};  // pretensioned and spliced designs with a factor short of its least value
    int judged = 0;
    for (int k = 0; k < designs; ++k) {
        fuzz::MutatedDesign m = fuzz::RandomDesign(rng);
        m.example = 1 + k % 4;
        m.options = (m.options | fuzz::kOptionHandling) & ~fuzz::kOptionStrain;
        SCOPED_TRACE(fuzz::Describe(m));
        auto doc = CKordelDoc::CreateObject();
        ASSERT_TRUE(fuzz::Build(*doc, m));
        if (!fuzz::Saves(*doc)) continue;
        doc->m_bShowAsterisks = 1;
        if (doc->RunAnalysisAsGirder()) continue;
        ++judged;
        const MarkedReportText text = doc->MarkedReportLines();
        const std::vector<MarkedCheck> marks = MarkedChecks(text.report);
        const bool told = WeakAxisKnown(*doc);
        struct Factor {
            const char* label;
            double fs;
            double least;
            bool shipping;
        } const factors[] = {
            {"Factor of Safety for Stability", doc->m_dLiftSafetyFactor,
             kLeastFactorAgainstCracking, false},
            {"Factor of Safety Against Cracking", doc->m_dShipCrackingSafetyFactor,
             kLeastFactorAgainstCracking, true},
            {"Factor of Safety Against Rollover", doc->m_dShipFailureSafetyFactor,
             kLeastFactorAgainstRollover, true},
        };
        int shortOf[2] = {};  // lifting, shipping
        for (const Factor& f : factors) {
            SCOPED_TRACE(testing::Message() << f.label << " " << f.fs);
            const bool falls = told && !(f.fs >= f.least);
            shortOf[f.shipping] += falls ? 1 : 0;
            const std::string table = f.shipping ? "STABILITY ANALYSIS (during shipping)"
                                                 : "STABILITY ANALYSIS (during handling)";
            const auto marked =
                std::count_if(marks.begin(), marks.end(), [&](const MarkedCheck& c) {
                    return c.table == table && c.check.find(f.label) != std::string::npos;
                });
            EXPECT_EQ(marked, falls ? 1 : 0);
        }
        for (const int stage : {0, 1}) {
            const char* lead = stage ? " Shipping  :" : " Lifting   :";
            const std::string* line = nullptr;
            for (const std::string& l : text.summary)
                if (l.rfind(lead, 0) == 0) line = &l;
            ASSERT_NE(line, nullptr) << lead;
            EXPECT_NE(line->find(
                          Format("FS %d of %d marked", shortOf[stage], told ? (stage ? 2 : 1) : 0)),
                      std::string::npos)
                << *line;
            if (shortOf[stage] > 0) {
                EXPECT_EQ(line->substr(line->size() - 2), "NG") << *line;
            }
        }
        if (shortOf[0] + shortOf[1] > 0) ++fellShort[m.example == 4];
    }
    RecordProperty("designs judged", judged);
    RecordProperty("pretensioned designs with a factor short", fellShort[0]);
    RecordProperty("spliced designs with a factor short", fellShort[1]);
    EXPECT_GT(judged, designs / 2);
    EXPECT_GT(fellShort[0], 0) << "no pretensioned design fell short";
    EXPECT_GT(fellShort[1], 0) << "no spliced design fell short";
}

// Example 1 lifted 27.5, 31.8, 35 and 40 ft from each end of its 106 ft girder (past a quarter):
// its file opens, the design analyses and the handling block prints. Hanging there, the girder's
// weight no longer sags it at mid-length: its top holds the prestress's -0.808 ksi and the
// hogging's tension (-w 31.8^2 / 2 + the reactions' share: -224 k-ft at 31.8 ft), beyond the
// rupture stress of -0.537 ksi before any tilt, and so do the lifting points (-0.642 ksi and
// -404 k-ft): the flange cracks at no tilt and the hanging girder has no margin, named at
// mid-length, the first of the sections that crack alike.
TEST_F(LongHandlingTest, Example1LiftedFarInOpensAnalysesAndPrints) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        for (const double a : {27.5, 31.8, 35.0, 40.0}) {
            SCOPED_TRACE(std::to_string(a) + " ft, units " + std::to_string(units));
            auto built = CheckedExample(1, units);
            built->m_dLiftSupportLeft = built->m_dLiftSupportRight = a;
            const std::vector<std::uint8_t> bytes = Save(*built);
            auto doc = CKordelDoc::CreateObject();
            platform::Archive ar(bytes);
            ASSERT_NO_THROW(doc->Serialize(ar));
            EXPECT_EQ(doc->m_dLiftSupportLeft, a);
            EXPECT_EQ(doc->m_bCheckHandling, 1);
            host.ClearMessages();
            doc->RunAnalysis();
            EXPECT_TRUE(host.Messages().empty());
            EXPECT_EQ(doc->m_dLiftCrackingTilt, 0.0);
            EXPECT_EQ(doc->m_dLiftSafetyFactor, 0.0);
            EXPECT_EQ(doc->m_nLiftCrackingSection, kCracksAtMidLength);
            const std::vector<std::string> lines = Lines(*doc);
            const int tilt = FindPrefix(lines, "Lateral Deflection of the Beam:");
            ASSERT_NE(tilt, -1);
            EXPECT_NE(lines[tilt].find("Tilt Angle at Cracking :  0.000 rad (at mid-length)"),
                      std::string::npos)
                << lines[tilt];
            const int factor = Find(lines, "Factor of Safety for Stability:  0.000* (min 1.0)");
            ASSERT_NE(factor, -1);
            EXPECT_EQ(lines[factor + 1],
                      "Note: The top flange at mid-length is cracked at rest: prestress and girder "
                      "weight crack it before any tilt.");
            EXPECT_FALSE(HoldsNonFinite(lines));
        }
    }
}

// Example 1 given by its section's properties alone, Iyy 0 (worked out from an outline, and there
// is none), with the handling checks on: its file opens, the design analyses as a girder without
// a word and its handling block prints, US and metric. The stresses and strength on the lifting
// devices and on the truck are those of the example with its outline, and so are the stability
// lines that take no Iyy (the eccentricity, the camber, the roll axis and the tilt); in place of
// the ones that take it each cell prints "--" in its column, and a note says why.
TEST_F(LongHandlingTest, ASectionWithNoIyyOpensAnalysesAndSaysWhatItCannotTell) {
    const std::string note =
        "Note: The stability cannot be worked out without the section's Iyy, and the section has "
        "no outline to give it: enter Iyy in Section Properties.";
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        const bool metric = units == kUnitsMetric;
        auto outlined = CheckedExample(1, units);
        auto built = CheckedExample(1, units);
        built->m_nOutlinePointCount = built->m_nVoidPointCount = built->m_nCircularVoidCount = 0;
        built->m_dSectionIyy = built->m_dSectionXbar = 0;
        const std::vector<std::uint8_t> bytes = Save(*built);
        auto doc = CKordelDoc::CreateObject();
        platform::Archive ar(bytes);
        ASSERT_NO_THROW(doc->Serialize(ar));
        EXPECT_EQ(doc->m_nOutlinePointCount, 0);
        EXPECT_EQ(doc->m_bCheckHandling, 1);
        host.ClearMessages();
        EXPECT_EQ(doc->RunAnalysisAsGirder(), std::nullopt);
        EXPECT_TRUE(host.Messages().empty());
        EXPECT_EQ(doc->m_dSectionIyy, 0.0);

        const std::vector<std::string> lines = Lines(*doc);
        const std::vector<std::string> before = Lines(*outlined);
        const int stability = Find(lines, "STABILITY ANALYSIS: (during handling)");
        ASSERT_NE(stability, -1);
        ASSERT_EQ(Find(before, "STABILITY ANALYSIS: (during handling)"), stability);
        for (int i = 0; i < stability + 3; ++i) EXPECT_EQ(lines[i], before[i]) << i;
        const int shipping = Find(lines, "STABILITY ANALYSIS: (during shipping)");
        ASSERT_NE(shipping, -1);
        const int shippingBefore = Find(before, "STABILITY ANALYSIS: (during shipping)");
        ASSERT_EQ(shippingBefore + 1, shipping) << "the note after the hanging girder's lines";
        for (int i = stability + 6; i < shipping + 3; ++i) EXPECT_EQ(lines[i], before[i - 1]) << i;
        // A factor that cannot be told is not judged: "--", unmarked, beside its least value.

        EXPECT_EQ(lines[stability + 3],
                  metric ? "Lateral Deflection of the Beam:     -- m    Tilt Angle at Cracking :  "
                           "   -- rad"
                         : "Lateral Deflection of the Beam:     -- in   Tilt Angle at Cracking :  "
                           "   -- rad");
        EXPECT_EQ(lines[stability + 4], "Factor of Safety for Stability:     --  (min 1.0)");
        EXPECT_EQ(lines[stability + 5], note);
        EXPECT_EQ(lines[shipping + 3],
                  "Tilt Angle at Cracking           :     -- rad   Tilt Angle at Failure         "
                  "   :     -- rad");
        EXPECT_EQ(lines[shipping + 4],
                  metric ? "Lateral Deflection at Cracking   :     -- m     Lateral Deflection at "
                           "Failure    :     -- m"
                         : "Lateral Deflection at Cracking   :     -- in    Lateral Deflection at "
                           "Failure    :     -- in");
        EXPECT_EQ(lines[shipping + 5], "Factor of Safety Against Cracking:     --  (min 1.0)");
        EXPECT_EQ(lines[shipping + 6], "Factor of Safety Against Rollover:     --  (min 1.5)");
        EXPECT_EQ(lines[shipping + 7], note);
        EXPECT_EQ(HandlingStageMarks(*doc, HandlingStage::kLifting).factors, 0);
        EXPECT_EQ(HandlingStageMarks(*doc, HandlingStage::kShipping).factors, 0);
        EXPECT_FALSE(HoldsNonFinite(lines));
    }
}

// Detensioning: past the first section of a stage whose bottom fibre is in tension, both lines
// of the stage print "--" in its cells.
TEST_F(LongHandlingTest, DetensioningLeavesOutSectionsPastTheFirstTensileOne) {
    auto doc = CheckedExample(1);
    doc->m_bCheckStripping = 0;
    doc->m_bCheckHandling = 0;
    ASSERT_GE(doc->m_nStrandGroupCount, 1);
    doc->m_nDetensionSections = 8;
    for (int i = 0; i < 8; ++i) {
        doc->m_adDetensionSection[i] = 1.0 + i;  // ft
        doc->m_aDetensionStress[kDetensionTop][0][i] = 0.1 * (i + 1);
        doc->m_aDetensionStress[kDetensionBottom][0][i] = 0.5;
    }
    // Tension at the bottom of the third, fifth and seventh sections.
    for (int i : {2, 4, 6}) doc->m_aDetensionStress[kDetensionBottom][0][i] = -0.25;
    doc->m_aDetensionStress[kDetensionBottom][0][3] = 0.0;  // 0 is not tension

    const std::vector<std::string> lines = Lines(*doc);
    const int heading = FindPrefix(lines, "           in   ft :");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading],
              "           in   ft :   1.00   2.00   3.00   4.00   5.00   6.00   7.00   8.00");
    const std::string top = lines[heading + 1];
    const std::string bottom = lines[heading + 2];
    const int g = doc->m_anDetensionCutOrder[0];
    const StrandGroup& G = doc->m_aStrandGroup[g - 1];
    EXPECT_EQ(top.substr(0, 20), Format("%3d  %1d E %6.3f   t:", g,
                                        static_cast<int>(G[kGroupStrands]), G[kGroupElevationEnd]));
    EXPECT_EQ(top.substr(20), "  0.100  0.200  0.300  0.400     --  0.600     --  0.800");
    EXPECT_EQ(bottom.substr(0, 20), Format("       M %6.3f   b:", G[kGroupElevationDrape]));
    EXPECT_EQ(bottom.substr(20), "  0.500  0.500 -0.250  0.000     --  0.500     --  0.500");
}

// A cutting order that names no group in use prints "--" for the group and reads no record
// beyond the groups in use (stages past the order's valid entries included): the report formats
// the order the check kept, whatever it holds.
TEST_F(LongHandlingTest, DetensioningOrderOutsideTheGroupsPrintsDashes) {
    auto doc = CheckedExample(1);
    doc->m_bCheckStripping = 0;
    doc->m_bCheckHandling = 0;
    const int groups = doc->m_nStrandGroupCount;
    ASSERT_GE(groups, 2);
    for (int bad : {0, -3, groups + 1, kMaxStrandGroups + 7}) {
        SCOPED_TRACE(testing::Message() << "order entry " << bad);
        doc->m_anDetensionCutOrder[1] = bad;
        const std::vector<std::string> lines = Lines(*doc);
        const int heading = FindPrefix(lines, "           in   ft :");
        ASSERT_GT(heading, 0);
        // Stage 1 (second pair of lines).
        EXPECT_EQ(lines[heading + 3].substr(0, 20), " --  - E     --   t:");
        EXPECT_EQ(lines[heading + 4].substr(0, 20), "       M     --   b:");
        // The other stages still print their groups.
        EXPECT_EQ(lines[heading + 1].substr(0, 3), Format("%3d", doc->m_anDetensionCutOrder[0]));
    }
}

// No strand groups: the title, the two heading lines and the page break only.
TEST_F(LongHandlingTest, DetensioningWithNoGroups) {
    auto doc = CheckedExample(1, kUnitsMetric);
    doc->m_bCheckStripping = 0;
    doc->m_bCheckHandling = 0;
    doc->m_nStrandGroupCount = 0;
    doc->m_nDetensionSections = 2;
    doc->m_adDetensionSection[0] = 10.0;    // ft x 0.3048 = 3.048 m -> "  3.05"
    doc->m_adDetensionSection[1] = 20.0;    // 6.096 m -> "  6.10"
    doc->m_dAllowReleaseTension = -0.2;     // ksi x 6.8948 = -1.379 MPa
    doc->m_dAllowReleaseCompression = 3.0;  // 20.684 MPa
    const std::vector<std::string> lines = Lines(*doc);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "DETENSIONING (MPa, Allowable: tens=-1.379, comp=20.684)",
                         "Grp Str   C.G.  Loc      Lt", "           mm    m :   3.05   6.10", " ",
                         kPageBreakLine, " "}));
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

// The cracking-moment factors of the examples, stored in single precision, and the rupture
// stress at f'ci = 5 ksi, ksi.
const double kGamma1 = static_cast<double>(1.6f);
const double kGamma2 = static_cast<double>(1.1f);
const double fr5 = 0.24 * std::sqrt(5.0);

/// The strength row at `loc` (its location cell) of section `section` ("HANDLING ANALYSIS" or
/// "SHIPPING ANALYSIS") in `lines`, under its impact line `impact`, and the line after it.
std::pair<std::string, std::string> RowAt(const std::vector<std::string>& lines,
                                          const std::string& section, const std::string& impact,
                                          const std::string& loc) {
    std::size_t i = 0;
    for (const std::string& w : {section, std::string("Strength Limit State: Flexure"), impact}) {
        while (i < lines.size() && lines[i] != w) ++i;
    }
    for (; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind(loc, 0) == 0) return {lines[i], lines[i + 1]};
    }
    return {};
}

/// The strength row at example 1's left lifting point, 9 ft from its end, and the line after it.
std::pair<std::string, std::string> LeftLiftRow(const std::vector<std::string>& lines, bool us) {
    return RowAt(lines, "HANDLING ANALYSIS", "(+25.00% Impact)", us ? "  9.00" : "  2.74");
}

// A lifting point hogs: the bottom flange in compression and the steel of the girder's top half
// in tension, the top fibre cracking. Example 1 lifted 9 ft from its ends has none there: its
// draped strands at 9 ft lie at 29.59 to 35.59 in, under mid-height (36 in), its other strands
// at 2 to 8 in, and it has no girder bars. The row names the moment as not checked, its tension
// resting on the stress table's top-fibre limit, and keeps the top fibre's cracking moment:
//   fpt = -0.404158 ksi (the prestress at the top, station 109), fr = 0.24 sqrt(5) = 0.536656
//   Mcr = (1.1 fpt + 1.6 fr) St / 12 = (-0.444574 + 0.858650) 15421 / 12 = 532.1 k-ft
//   Mu = 1.25 x 1.25 x (-0.798958 x 9^2 / 2) = -50.5591 k-ft (w = 767 x 0.150 / 144 klf).
TEST_F(LongHandlingTest, HoggingRowWithoutTopSteelIsNamedNotChecked) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = CheckedExample(1, units);
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        const int s = kStationLeftLift;
        EXPECT_NEAR(H.m_adMu[s][kImpactDown], -50.5591, 1e-4);
        EXPECT_EQ(H.m_adAps[s][kImpactDown], 0.0);
        EXPECT_EQ(H.m_adAs[s][kImpactDown], 0.0);
        EXPECT_EQ(H.m_adMr[s][kImpactDown], 0.0);
        const double fpt = H.m_adStressTop[s][HandlingStressSlot(kImpactDown, 0)];
        EXPECT_NEAR(fpt, -0.404158, 1e-6);
        const double St = doc->m_adSectionModulusAtStation[s][SectionModulusSlot(kSectionCaseGirder,
                                                                                 kFibreGirderTop)];
        EXPECT_NEAR(St, 15421, 0.5);
        EXPECT_NEAR(H.m_adMcr[s][kImpactDown], (kGamma2 * fpt + kGamma1 * fr5) * St / 12, 1e-3);

        const std::vector<std::string> lines = Lines(*doc);
        const bool us = units == kUnitsUS;
        const auto [row, note] = LeftLiftRow(lines, us);
        EXPECT_EQ(row, us ? "  9.00  0.00     --  0.00     --    --    --      --    -51     --  "
                            "   --    532     --     --     --"
                          : "  2.74     0     --     0     --    --    --      --    -69     --  "
                            "   --    721     --     --     --");
        EXPECT_EQ(note, std::string("Note: Hogging Mu=") +
                            (us ? "-51 k-ft at 9.00 ft" : "-69 kN-m at 2.74 m") +
                            " is not checked: no strands or bars in the top half; the top "
                            "fibre's tension limit governs.");
    }
}

// Example 1 with four #5 bars (1.24 in2) at 69 in along its whole length: at the lifting points
// and at the shipping bunks, 9 ft from each end, they are the tension steel of the hogging
// moment, against the bottom flange (26 x 10.5 in) at f'ci = 5 ksi (alpha1 0.85, beta1 0.80):
//   c = 1.24 x 60 / (0.85 x 5 x 0.8 x 26) = 74.4 / 88.4 = 0.841629 in < 0.6 ds: the bars yield
//   a = 0.673303 in < hf: rectangular; et = 0.003 (69 / c - 1) far beyond 0.005: bars alone are
//   tension-controlled reinforced concrete, phi = 0.90 (a prestressed section's 1.0 would
//   overstate them by 11 %)
//   Mr = phi Mn = 0.9 x 74.4 (69 - 0.336652) / 12 = 0.9 x 425.7128 = 383.1415 k-ft (bars alone:
//   no strand cap); Mr / Mcr = 383.14 / 532.1 = 0.72
// Lifting +25 %: Mu = -50.5591, Mr/Mu = 7.58. Shipping +40 %: Mu = 1.25 x 1.40 x (-32.3578) =
// -56.6262, 6.77; -40 %: Mu = 1.25 x 0.60 x (-32.3578) = -24.2684, 15.79.
TEST_F(LongHandlingTest, HoggingRowsTakeTheTopBars) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = Example(1, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_bCheckHandling = 1;
            d.m_nGirderRebarRowCount = 1;
            const double row[kRebarRowValueCount] = {4, 5, 69, 0, 106, 1.24};
            std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
        });
        struct Case {
            const HandlingStrengthArrays& H;
            int station, dir;
            double Mu;
        };
        const Case cases[] = {
            {doc->m_LiftingArrays, kStationLeftLift, kImpactDown, -50.5591},
            {doc->m_ShippingArrays, kStationLeftShip, kImpactDown, -56.6262},
            {doc->m_ShippingArrays, kStationRightShip, kImpactUp, -24.2684},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "station " << c.station << " units " << units);
            EXPECT_NEAR(c.H.m_adMu[c.station][c.dir], c.Mu, 1e-3);
            EXPECT_NEAR(c.H.m_adAs[c.station][c.dir], 1.24, 1e-12);
            EXPECT_NEAR(c.H.m_adDs[c.station][c.dir], 69.0, 1e-12);
            EXPECT_EQ(c.H.m_adAps[c.station][c.dir], 0.0);
            EXPECT_NEAR(c.H.m_adC[c.station][c.dir], 0.841629, 1e-6);
            EXPECT_LT(c.H.m_adC[c.station][c.dir], 0.6 * 69.0);
            EXPECT_EQ(c.H.m_adPhi[c.station][c.dir], 0.9);
            EXPECT_NEAR(c.H.m_adMr[c.station][c.dir], 383.1415, 1e-4);
            EXPECT_NEAR(c.H.m_adMrMuRatio[c.station][c.dir], 383.1415 / -c.Mu, 1e-3);
        }
        const std::vector<std::string> lines = Lines(*doc);
        const bool us = units == kUnitsUS;
        const auto [lift, after] = LeftLiftRow(lines, us);
        // Metric: Mr 383.14 x 1.35582 = 519.5 kN-m, Mcr 532.1 x 1.35582 = 721.4 kN-m.
        // No strands in the top half: dp and fps print "--".
        EXPECT_EQ(lift, us ? "  9.00  0.00     --  1.24  69.00  0.84  0.67      --    -51    383  "
                             "  383    532   0.72  0.900   7.58"
                           : "  2.74     0     --   800   1.75  0.02  0.02      --    -69    519  "
                             "  519    721   0.72  0.900   7.58");
        EXPECT_EQ(after.substr(0, 6), us ? " 97.00" : " 29.57") << "the right point follows";
        const auto [bunk, next] =
            RowAt(lines, "SHIPPING ANALYSIS", "(-40.00% Impact)", us ? " 97.00" : " 29.57");
        EXPECT_NE(bunk.find(us ? "    -24    383    383 " : "    -33    519    519 "),
                  std::string::npos)
            << bunk;
        EXPECT_TRUE(next.rfind("Note:", 0) != 0) << next;
    }
}

// A top bar counts what of it is developed at the lifting point. The same four #5 bars starting
// 8 ft from the left end, 1 ft short of the point: as top bars in f'ci = 5 ksi their tension
// development length is 1.4 max(1.25 x 0.31 x 60 / sqrt(5), 0.4 x 0.625 x 60) = 1.4 x 15 = 21 in
// = 1.75 ft, so 1 / 1.75 of them counts:
//   As = 1.24 / 1.75 = 0.708571 in2, c = 42.5143 / 88.4 = 0.480931 in
//   Mr = 0.9 x 42.5143 (69 - 0.192372) / 12 = 0.9 x 243.7756 = 219.3980 k-ft (bars alone:
//   phi 0.90), Mr/Mu = 4.34
TEST_F(LongHandlingTest, TopBarsCountWhatIsDevelopedAtTheLiftingPoint) {
    auto doc = Example(1, kUnitsUS, [](CKordelDoc& d) {
        d.m_nReportForm = kReportLongForm;
        d.m_bCheckHandling = 1;
        d.m_nGirderRebarRowCount = 1;
        const double row[kRebarRowValueCount] = {4, 5, 69, 8, 106, 1.24};
        std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
    });
    const HandlingStrengthArrays& H = doc->m_LiftingArrays;
    const int s = kStationLeftLift;
    EXPECT_NEAR(H.m_adAs[s][kImpactDown], 0.708571, 1e-6);
    EXPECT_NEAR(H.m_adC[s][kImpactDown], 0.480931, 1e-6);
    EXPECT_NEAR(H.m_adMr[s][kImpactDown], 219.3980, 1e-4);
    // At the right lifting point, 9 ft from the row's far end, the bars are developed in full.
    EXPECT_NEAR(H.m_adAs[kStationRightLift][kImpactUp], 1.24, 1e-12);
}

// Example 4 lifted at a quarter of its 193 ft length (48.25 ft): the tendons there lie below
// mid-height (47.5 in; the highest at 28.5 + 0.25 x 53.5 + 0.75 = 42.63 in), so the two top
// strands at 92 in (0.306 in2, developed) are the hogging tension steel, against the bottom
// flange (40.5 x 9.625 in) at f'ci = 7.5 ksi (alpha1 0.85, beta1 0.675):
//   c = 82.62 / (0.28 x 82.62 / 92 + 0.85 x 7.5 x 0.675 x 40.5) = 82.62 / 174.5280 = 0.473391
//   a = 0.319539 in; fps = 270 (1 - 0.28 c / 92) = 269.6110 ksi; phi = 1.0
//   Mr = 0.306 x 269.6110 (92 - 0.159770) / 12 = 631.409 k-ft < |Mu| = 2343.2: marked
// Mcr of the top fibre: (1.1 x 0.297565 + 1.6 x 0.24 sqrt(7.5)) St / 12, the prestress at the
// top -0.011797 + 0.309362 ksi (strands and tendons).
TEST_F(LongHandlingTest, QuarterPointLiftingOfExampleFourTakesItsTopStrands) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = Example(4, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_bCheckHandling = 1;
            d.m_dLiftSupportLeft = d.m_dLiftSupportRight = d.m_dGirderLength / 4;
        });
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        const int s = kStationLeftLift;
        const int j = kImpactDown;
        EXPECT_NEAR(H.m_adAps[s][j], 0.306, 1e-12);
        EXPECT_NEAR(H.m_adDp[s][j], 92.0, 1e-12);
        EXPECT_NEAR(H.m_adC[s][j], 0.473391, 1e-6);
        EXPECT_LT(H.m_adC[s][j], H.m_adDp[s][j]);
        EXPECT_NEAR(H.m_adA[s][j], 0.319539, 1e-6);
        EXPECT_NEAR(H.m_adFps[s][j], 269.6110, 1e-4);
        EXPECT_NEAR(H.m_adMr[s][j], 631.409, 1e-3);
        const double fpt = H.m_adStressTop[s][HandlingStressSlot(j, kHandlingStressPretension)] +
                           H.m_adStressTop[s][HandlingStressSlot(j, kHandlingStressPostTension)];
        EXPECT_NEAR(fpt, 0.297565, 1e-6);
        const double St = doc->m_adSectionModulusAtStation[s][SectionModulusSlot(kSectionCaseGirder,
                                                                                 kFibreGirderTop)];
        EXPECT_NEAR(H.m_adMcr[s][j], (kGamma2 * fpt + kGamma1 * 0.24 * std::sqrt(7.5)) * St / 12,
                    1e-3);
        EXPECT_NEAR(H.m_adMcr[s][j], 3489.4, 0.1);

        const std::vector<std::string> lines = Lines(*doc);
        const bool us = units == kUnitsUS;
        const auto [row, after] =
            RowAt(lines, "HANDLING ANALYSIS", "(+25.00% Impact)", us ? " 48.25" : " 14.71");
        // No bars in the top half: ds prints "--".
        EXPECT_EQ(row, us ? " 48.25  0.31  92.00  0.00     --  0.47  0.32   269.6  -2343    631  "
                            "  631*  3489   0.18  1.000   0.27"
                          : " 14.71   197   2.34     0     --  0.01  0.01  1858.9  -3177    856  "
                            "  856*  4731   0.18  1.000   0.27");
        EXPECT_EQ(after.substr(0, 6), us ? "144.75" : " 44.12") << "the right point follows";
    }
}

// A sagging row keeps its strands, its top flange and the cracking moment of the bottom fibre,
// the handling moment counted once and gamma2 on the prestress alone: on the girder of one
// section M + (-12 M / Sb + gamma2 fpe + gamma1 fr) Sb / 12 = (gamma2 fpe + gamma1 fr) Sb / 12
// (gamma2 on the whole bottom stress took (gamma2 - 1) M = 0.1 M, about 93 k-ft, off it).
// Example 1 at mid-span, lifted 9 ft from its ends, 5.508 in2 of strands at dp = 67.778 in:
//   rectangular c = 1487.16 / (0.28 x 1487.16 / 67.7778 + 0.85 x 5 x 0.8 x 42) = 9.985 in,
//   a = 7.988 in > 2.5 in: flanged, c = (1487.16 - 0.85 x 5 x 36 x 2.5) / (6.14369 + 20.4)
//   = 41.6167 in (c < dp).
TEST_F(LongHandlingTest, SaggingRowsKeepTheirSteel) {
    auto doc = CheckedExample(1);
    const HandlingStrengthArrays& H = doc->m_LiftingArrays;
    const int s = kStationMidspan;
    const int j = kImpactDown;
    EXPECT_NEAR(H.m_adAps[s][j], 5.508, 1e-9);
    EXPECT_NEAR(H.m_adDp[s][j], 67.7778, 1e-4);
    EXPECT_NEAR(H.m_adC[s][j], 41.6167, 1e-4);
    const double* fb = H.m_adStressBottom[s];
    const double fpe = fb[HandlingStressSlot(j, kHandlingStressPretension)] +
                       fb[HandlingStressSlot(j, kHandlingStressPostTension)];  // ksi
    const double Sb50 = doc->m_adSectionModulusAtStation[s][SectionModulusSlot(kSectionCaseGirder,
                                                                               kFibreGirderBottom)];
    EXPECT_NEAR(H.m_adMcr[s][j], (kGamma2 * fpe + kGamma1 * fr5) * Sb50 / 12, 1e-3);
    EXPECT_GT(H.m_adMoment[s][j], 900.0) << "the moment whose 0.1 M the check would lose";
}

// Under the Standard Specifications a hogging row cracks at the rupture stress its stress table
// prints, 7.5 sqrt(f'ci psi) = 7.5 sqrt(5000) / 1000 = 0.530330 ksi, not at 0.24 sqrt(5) =
// 0.536656 ksi (the coefficient rounded): example 1 lifted 9 ft from its ends, the top fibre
// under the prestress fpt = -0.404550 ksi (the Standard Specifications' losses), St = 15421 in3:
//   Mcr = (fpt + fr) St / 12 = (-0.404550 + 0.530330) 15421 / 12 = 161.63 k-ft (not 169.77);
//   metric 161.63 x 1.35582 = 219.1 kN-m
TEST_F(LongHandlingTest, StandardSpecificationsHoggingRowCracksAtTheTablesRuptureStress) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = Example(1, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_nSpecification = kSpecStandard;
            d.m_nSpecEdition = kEditionStandardSpecs;
            d.m_bCheckHandling = 1;
        });
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        const int s = kStationLeftLift;
        const double fr = 7.5 * std::sqrt(5000.0) / 1000;  // ksi
        EXPECT_NEAR(doc->m_dReleaseRuptureStress, -fr, 1e-12);
        const double fpt = H.m_adStressTop[s][HandlingStressSlot(kImpactDown, 0)];
        EXPECT_NEAR(fpt, -0.404550, 1e-6);
        const double St = doc->m_adSectionModulusAtStation[s][SectionModulusSlot(kSectionCaseGirder,
                                                                                 kFibreGirderTop)];
        EXPECT_NEAR(H.m_adMcr[s][kImpactDown], (fpt + fr) * St / 12, 1e-9);
        EXPECT_NEAR(H.m_adMcr[s][kImpactDown], 161.63, 0.01);
        // The shipping check at the same release strength cracks at the same stress.
        EXPECT_NEAR(doc->m_dShipRuptureStress, -fr, 1e-12);
        const auto [row, note] = LeftLiftRow(Lines(*doc), units == kUnitsUS);
        EXPECT_EQ(row.substr(74, 6), units == kUnitsUS ? "   162" : "   219") << row;
    }
}

// Supports unlike in their overhangs hog unlike, and either impact may govern at either: each
// lifting point and each bunk prints its rows under both impacts, every failing row marked.
// Example 1 (w = 767 x 0.150 / 144 = 0.798958 klf) with two #5 bars (0.62 in2) at 69 in, lifted
// 5 ft from its left end and 20 ft from its right (86 ft from the left), and shipped so on bunks
// with a 25 % impact. At the right support, M0 = -w 20^2 / 2 = -159.7917 k-ft:
//   +25 %: Mu = 1.25 x 1.25 x M0 = -249.674 k-ft; -25 %: 1.25 x 0.75 x M0 = -149.805 k-ft
// Its tension steel is the bars alone (no strand lies in the top half there), against the bottom
// flange: c = 37.2 / (0.85 x 5 x 0.8 x 26) = 0.420814 in, a = 0.336652 in,
//   Mr = 0.9 x 37.2 (69 - 0.168326) / 12 = 192.040 k-ft (reinforced: phi 0.90)
// so the downward impact's row fails (|Mu| 250 > 192, marked); the upward one's, printed before
// alone, meets its moment but not the minimum reinforcement (LRFD 6th: Mr at least the lesser of
// Mcr = 370 k-ft and 1.33 x 149.805 = 199.24 k-ft), and is marked too. Metric: -249.674 x 1.35582
// = -338.5 kN-m, 192.04 x 1.35582 = 260.4 kN-m. At the left support, 5 ft: Mu = 1.25 x 1.25 x
// (-w 5^2 / 2) = -15.6 k-ft, which the bars meet with the minimum (1.33 x 15.6 = 20.8 k-ft).
TEST_F(LongHandlingTest, UnlikeSupportsPrintBothImpactsAtEachAndMarkTheFailingRow) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = Example(1, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_bCheckHandling = 1;
            d.m_dLiftSupportLeft = d.m_dShipSupportLeft = 5;
            d.m_dLiftSupportRight = d.m_dShipSupportRight = 20;
            d.m_dImpactShipping = 25;
            d.m_nGirderRebarRowCount = 1;
            const double row[kRebarRowValueCount] = {2, 5, 69, 0, 106, 0.62};
            std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
        });
        const bool us = units == kUnitsUS;
        for (const HandlingStrengthArrays* H : {&doc->m_LiftingArrays, &doc->m_ShippingArrays}) {
            const int right = H == &doc->m_LiftingArrays ? kStationRightLift : kStationRightShip;
            EXPECT_NEAR(H->m_adMu[right][kImpactDown], -249.674, 1e-3);
            EXPECT_NEAR(H->m_adMu[right][kImpactUp], -149.805, 1e-3);
            for (int dir : {kImpactDown, kImpactUp}) {
                EXPECT_EQ(H->m_adAps[right][dir], 0.0);
                EXPECT_NEAR(H->m_adAs[right][dir], 0.62, 1e-12);
                EXPECT_NEAR(H->m_adC[right][dir], 0.420814, 1e-6);
                EXPECT_EQ(H->m_adPhi[right][dir], 0.9);
                EXPECT_NEAR(H->m_adMr[right][dir], 192.040, 1e-3);
            }
        }

        const std::vector<std::string> lines = Lines(*doc);
        for (const char* section : {"HANDLING ANALYSIS", "SHIPPING ANALYSIS"}) {
            SCOPED_TRACE(section);
            const int flexure = Find(lines, "Strength Limit State: Flexure", Find(lines, section));
            const int plus = Find(lines, "(+25.00% Impact)", flexure);
            const int minus = Find(lines, "(-25.00% Impact)", plus);
            ASSERT_GT(plus, flexure);
            ASSERT_EQ(minus, plus + 3) << "both supports under the downward impact";
            // Each row: location, then Mu at 53, Mr at 67 and its mark at 73.
            struct Row {
                int line;
                const char *loc, *Mu, *Mr;
                char mark;
            };
            const Row rows[] = {
                {plus + 1, us ? "  5.00" : "  1.52", us ? "   -16" : "   -21", nullptr, ' '},
                {plus + 2, us ? " 86.00" : " 26.21", us ? "  -250" : "  -339",
                 us ? "   192" : "   260", '*'},
                {minus + 1, us ? "  5.00" : "  1.52", us ? "    -9" : "   -13", nullptr, ' '},
                {minus + 2, us ? " 86.00" : " 26.21", us ? "  -150" : "  -203",
                 us ? "   192" : "   260", '*'},
            };
            for (const Row& r : rows) {
                const std::string& line = lines[static_cast<std::size_t>(r.line)];
                ASSERT_EQ(line.size(), 101u) << line;
                EXPECT_EQ(line.substr(0, 6), r.loc) << line;
                EXPECT_EQ(line.substr(53, 6), r.Mu) << line;
                if (r.Mr != nullptr) {
                    EXPECT_EQ(line.substr(67, 6), r.Mr) << line;
                }
                EXPECT_EQ(line[73], r.mark) << line;
            }
        }
    }
}

/// Example 1 with four #5 bars (1.24 in2) at 69 in along its whole length and the flexure by
/// strain compatibility asked for (`strain`).
std::unique_ptr<CKordelDoc> TopBarsExample(int units, int strain) {
    return Example(1, units, [strain](CKordelDoc& d) {
        d.m_nReportForm = kReportLongForm;
        d.m_bCheckHandling = 1;
        d.m_bStrainCompatibility = strain;
        d.m_nGirderRebarRowCount = 1;
        const double row[kRebarRowValueCount] = {4, 5, 69, 0, 106, 1.24};
        std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
    });
}

// Steel a row does not hold has no depth and no stress: the check stores 0 for them (and no
// maximum-reinforcement moment without strands, Mr = phi Mn) and the row prints "--" in their
// cells, each cell in its column. Example 1 with its four #5 top bars on the truck, the left bunk
// 9 ft from the end, the right one at the girder's very end (106 ft):
//   left bunk, hogging: the bars at 69 in, no strand in the top half: dp and fps "--";
//   right bunk, at the end: no moment (sagging side), the strands not yet bonded and the bars
//   stopping there: dp, ds and fps "--", c = a = 0, Mr = 0.
TEST_F(LongHandlingTest, SteelARowDoesNotHoldPrintsNoDepthOrStress) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = TopBarsExample(units, 0);
        doc->m_dShipSupportRight = 0;
        doc->RunAnalysis();
        const HandlingStrengthArrays& H = doc->m_ShippingArrays;
        for (int j = kImpactDown; j <= kImpactUp; ++j) {
            const int left = kStationLeftShip, right = kStationRightShip;
            EXPECT_EQ(H.m_adAps[left][j], 0.0);
            EXPECT_NEAR(H.m_adDs[left][j], 69.0, 1e-12);
            EXPECT_EQ(H.m_adDp[left][j], 0.0);
            EXPECT_EQ(H.m_adFps[left][j], 0.0);
            EXPECT_EQ(H.m_adMrCmp[left][j], 0.0);
            EXPECT_NEAR(H.m_adMr[left][j], 383.1415, 1e-4);  // the bars alone, as at the lifting
            EXPECT_EQ(H.m_adAps[right][j], 0.0);
            EXPECT_EQ(H.m_adAs[right][j], 0.0);
            EXPECT_EQ(H.m_adDp[right][j], 0.0);
            EXPECT_EQ(H.m_adDs[right][j], 0.0);
            EXPECT_EQ(H.m_adFps[right][j], 0.0);
            EXPECT_EQ(H.m_adMrCmp[right][j], 0.0);
            EXPECT_EQ(H.m_adMr[right][j], H.m_adPhiMn[right][j]);
        }

        const std::vector<std::string> lines = Lines(*doc);
        const bool us = units == kUnitsUS;
        const auto [bunk, end] =
            RowAt(lines, "SHIPPING ANALYSIS", "(+40.00% Impact)", us ? "  9.00" : "  2.74");
        ASSERT_EQ(bunk.size(), 101u) << bunk;
        ASSERT_EQ(end.size(), 101u) << end;
        // Loc 0-5, Aps 7-11, dp 13-18, As 20-24, ds 26-31, c 33-37, a 39-43, fps 45-51.
        EXPECT_EQ(bunk.substr(0, 52), us ? "  9.00  0.00     --  1.24  69.00  0.84  0.67      --"
                                         : "  2.74     0     --   800   1.75  0.02  0.02      --");
        EXPECT_EQ(end.substr(0, 52), us ? "106.00  0.00     --  0.00     --  0.00  0.00      --"
                                        : " 32.31     0     --     0     --  0.00  0.00      --");
        EXPECT_FALSE(HoldsNonFinite(lines));
    }
}

// With strain compatibility asked for, the hogging row at the lifting point is solved by it on
// the girder alone, the bars yielding against the bottom flange (26 in wide below 6 in), in the
// release concrete: f'ci = 5, Eci = 4286.83 ksi, n = 2.8, e0 = 0.00181434, k = 1.22556. Over the
// strains 0 to 0.003 the curve's mean stress is 3.58358 ksi and its resultant lies 0.568608 c
// above the neutral axis (integrated in 200 000 steps), so
//   c = 74.4 / (26 x 3.58358) = 0.798513 in, dc = 0.431392 c = 0.344472 in
//   Mn = 74.4 (69 - 0.344472) / 12 = 425.664 k-ft; bars alone, c / dt = 0.0116: phi 0.90,
//   Mr = phi Mn = 383.098 k-ft
// within 0.02 % of the code formulas' 0.9 x 425.7128 = 383.1415 k-ft (rectangular block, the bars
// yielding): two forms of one section. The stress block has no depth a here: "--".
TEST_F(LongHandlingTest, StrainCompatibilityHoggingRowAgreesWithTheCodeFormulas) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = TopBarsExample(units, 1);
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        const int s = kStationLeftLift;
        const int j = kImpactDown;
        EXPECT_EQ(H.m_anStrainCompat[s][j], kHandlingByStrainCompatibility);
        EXPECT_NEAR(H.m_adC[s][j], 0.798513, 0.01 * 0.798513);
        EXPECT_EQ(H.m_adA[s][j], 0.0);
        EXPECT_EQ(H.m_adPhi[s][j], 0.9);
        EXPECT_NEAR(H.m_adMr[s][j], 383.098, 0.01);
        EXPECT_NEAR(H.m_adMr[s][j], 383.1415, 2e-4 * 383.1415);
        EXPECT_NEAR(H.m_adDepthRatio[s][j], H.m_adC[s][j] / 69.0, 1e-9);

        const std::vector<std::string> lines = Lines(*doc);
        const bool us = units == kUnitsUS;
        const int title = Find(lines, "HANDLING ANALYSIS");
        const int flexure = Find(lines, "Strength Limit State: Flexure", title);
        ASSERT_GT(flexure, 0);
        EXPECT_EQ(lines[flexure + 1], "Using strain compatibility");
        const auto [lift, after] = LeftLiftRow(lines, us);
        EXPECT_EQ(lift, us ? "  9.00  0.00     --  1.24  69.00  0.79    --      --    -51    383  "
                             "  383    532   0.72  0.900   7.58"
                           : "  2.74     0     --   800   1.75  0.02    --      --    -69    519  "
                             "  519    721   0.72  0.900   7.58");
        EXPECT_EQ(after.substr(0, 6), us ? " 97.00" : " 29.57") << "the right point follows";
    }
}

// In the release concrete the girder on the truck has the sections it hung in from the lifting
// devices: each shipping row solved by strain compatibility starts at the lifting row's neutral
// axis of its station and face, and balances there at once, so it is the lifting solution, and
// what a search from its usual start (D / 10) finds. A start from elsewhere (a lifting record
// not of this girder) is only a start: the row balances all the same, within the solver's
// tolerance of the same strength. In the 28-day concrete (Use f'c) the rows search afresh.
TEST_F(LongHandlingTest, ShippingRowsInTheReleaseConcreteAreTheLiftingSolutions) {
    auto doc = TopBarsExample(kUnitsUS, 1);
    const HandlingStrengthArrays& L = doc->m_LiftingArrays;
    const HandlingStrengthArrays& S = doc->m_ShippingArrays;
    int shared = 0;
    for (int i = 0; i < kStationCount; ++i) {
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            ASSERT_EQ(S.m_anStrainCompat[i][j], kHandlingByStrainCompatibility) << i;
            if (MomentSide(L.m_adMu[i][j]) != MomentSide(S.m_adMu[i][j])) continue;
            ++shared;
            EXPECT_EQ(S.m_adC[i][j], L.m_adC[i][j]) << "station " << i;
            EXPECT_EQ(S.m_adPhiMn[i][j], L.m_adPhiMn[i][j]) << "station " << i;
        }
    }
    EXPECT_GT(shared, 200);

    const HandlingStrengthArrays started = S;
    doc->m_LiftingArrays = HandlingStrengthArrays{};  // no start: every search from D / 10
    doc->CheckShipping();
    EXPECT_EQ(std::memcmp(&started, &doc->m_ShippingArrays, sizeof started), 0);

    // Starts 30 % deeper than this girder's: the same forms, the same strength within 0.3 %.
    doc->RunAnalysis();
    for (auto& row : doc->m_LiftingArrays.m_adC)
        for (double& c : row) c *= 1.3;
    doc->CheckShipping();
    for (int i = 0; i < kStationCount; ++i) {
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            EXPECT_EQ(S.m_anStrainCompat[i][j], started.m_anStrainCompat[i][j]) << i;
            EXPECT_NEAR(S.m_adMr[i][j], started.m_adMr[i][j], 3e-3 * started.m_adMr[i][j]) << i;
        }
    }

    // In the 28-day concrete the lifting rows are no start.
    doc->m_bShipUseFc = 1;
    doc->RunAnalysis();
    const HandlingStrengthArrays atFc = S;
    for (auto& row : doc->m_LiftingArrays.m_adC)
        for (double& c : row) c *= 1.3;
    doc->CheckShipping();
    EXPECT_EQ(std::memcmp(&atFc, &doc->m_ShippingArrays, sizeof atFc), 0);
}

// A design analysed after another in one document reports as the same design in a fresh one:
// the concrete's slice stresses that the handling rows keep between analyses depend on the
// concrete alone, and the shipping rows start from the lifting rows of the same analysis.
// Example 1 with top bars and strain compatibility, analysed; then f'ci 6.5 ksi, six #6 bars at
// 68 in and the lifting devices 12 ft from the ends, against a fresh document so made.
TEST_F(LongHandlingTest, ADesignAnalysedAfterAnotherReportsItsHandlingAsAFreshOne) {
    const auto second = [](CKordelDoc& d) {
        d.m_dBeamFci = 6.5;
        d.m_dBeamEci = 0;  // worked out from f'ci
        d.m_dLiftSupportLeft = d.m_dLiftSupportRight = 12;
        const double row[kRebarRowValueCount] = {6, 6, 68, 0, 106, 2.64};
        std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
    };
    auto reused = TopBarsExample(kUnitsUS, 1);
    second(*reused);
    reused->RunAnalysis();
    auto fresh = Example(1, kUnitsUS, [&second](CKordelDoc& d) {
        d.m_nReportForm = kReportLongForm;
        d.m_bCheckHandling = 1;
        d.m_bStrainCompatibility = 1;
        d.m_nGirderRebarRowCount = 1;
        second(d);
    });
    EXPECT_EQ(std::memcmp(&reused->m_LiftingArrays, &fresh->m_LiftingArrays,
                          sizeof(HandlingStrengthArrays)),
              0);
    EXPECT_EQ(std::memcmp(&reused->m_ShippingArrays, &fresh->m_ShippingArrays,
                          sizeof(HandlingStrengthArrays)),
              0);
    EXPECT_EQ(Lines(*reused), Lines(*fresh));
}

// Where the two forms part, and why: the sagging row at mid-span of the same design. The code
// formulas take the top flange as 42 x 2.5 in over the 6-in web and find c = 41.6167 in (c/dp
// 0.61, phi 0.75, Mr = 4303.5 k-ft). The girder's own outline is 42 in wide over 3.5 in and
// narrows through tapers to 10 in at 66.5 in and to the web at 64.5 in: above a neutral axis
// 31.51 in down it holds 42 x 3.5 + 26 x 2 + 8 x 2 + 6 x 24.01 = 359.1 in2 of concrete, the
// idealised T 105 + 6 x 29.01 = 279.1 in2, 29 % less. Strain compatibility, with the concrete
// that is there, balances the strands at a shallower c, under 0.6 dp, with phi 0.87 and about
// 28 % more strength. (The strands, fully developed at mid-span, stay at one layer depth each.)
// phi follows the strain at the strands' depth the row shows, as the code formulas take it:
//   et = 0.003 (67.7778 / 31.51 - 1) = 0.003453, phi = 0.75 + 0.25 (et - 0.002) / 0.003 = 0.871
TEST_F(LongHandlingTest, StrainCompatibilitySaggingRowTakesTheGirdersOwnFlange) {
    auto code = TopBarsExample(kUnitsUS, 0);
    auto strain = TopBarsExample(kUnitsUS, 1);
    const int s = kStationMidspan;
    const int j = kImpactDown;
    const HandlingStrengthArrays& C = code->m_LiftingArrays;
    const HandlingStrengthArrays& S = strain->m_LiftingArrays;
    EXPECT_EQ(C.m_anStrainCompat[s][j], kHandlingByCodeFormulas);
    EXPECT_NEAR(C.m_adC[s][j], 41.6167, 1e-4);
    EXPECT_EQ(C.m_adPhi[s][j], 0.75);
    EXPECT_NEAR(C.m_adMr[s][j], 4303.51, 0.01);
    EXPECT_EQ(S.m_anStrainCompat[s][j], kHandlingByStrainCompatibility);
    EXPECT_NEAR(S.m_adC[s][j], 31.51, 0.01);
    EXPECT_LT(S.m_adDepthRatio[s][j], 0.6);
    const double et = 0.003 * (S.m_adDp[s][j] / S.m_adC[s][j] - 1);
    EXPECT_NEAR(S.m_adPhi[s][j], 0.75 + 0.25 * (et - 0.002) / 0.003, 1e-12);
    EXPECT_NEAR(S.m_adPhi[s][j], 0.871, 1e-3);
    EXPECT_NEAR(S.m_adMr[s][j], 5506.7, 0.1);
    // The steel is the same in both: every developed strand, no bar in the bottom half.
    EXPECT_NEAR(S.m_adAps[s][j], C.m_adAps[s][j], 1e-12);
    EXPECT_NEAR(S.m_adDp[s][j], C.m_adDp[s][j], 1e-9);
    EXPECT_EQ(S.m_adAs[s][j], 0.0);
}

// The code formulas hold while their neutral axis stays above the tension steel; where it
// reaches it, the strands they count in tension would lie in the compression zone, and the row
// is solved by strain compatibility. Example 1 with a straight group of n strands (0.153 in2
// each) at mid-height, 36 in, the hogging tension steel at the lifting point (the draped
// strands lie below 36 in there), against the bottom flange as the code formulas take it
// (26 x 10.5 in, web 6 in; f'ci 5 ksi, alpha1 0.85, beta1 0.8, k 0.28), flanged:
//   c = (270 Aps - 0.85 x 5 x 20 x 10.5) / (0.28 x 270 Aps / 36 + 0.85 x 5 x 0.8 x 6)
// n = 54, Aps = 8.262 in2: c = 1338.24 / 37.7502 = 35.4499 in < 36: the code formulas stand,
//   fps = 270 (1 - 0.28 c / 36) = 195.555 ksi, a = 28.3599 in, phi 0.75 (c/dt 0.98),
//   Mr = 0.75 (892.5 (a/2 - 5.25) + 8.262 x 195.555 (36 - a/2)) / 12 = 2701.51 k-ft
// n = 56, Aps = 8.568 in2: c = 1420.86 / 38.393 = 37.008 in >= 36: the formulas are outside
//   their reach. By strain compatibility on the girder's outline (26 in wide to 6 in, tapering
//   to the 6-in web at 10.5 in), the strands at their prestrain fpe / Ep = 152.451 / 28500 plus
//   0.003 (36 - c) / c, by the power formula: integrated by hand in 20 000 slices, c = 33.724 in,
//   fps = 157.584 ksi, the concrete's resultant 9.8976 in up,
//   Mr = 0.75 x 8.568 x 157.584 (36 - 9.8976) / 12 = 2202.68 k-ft.
TEST_F(LongHandlingTest, TheCodeFormulasGiveWayWhereTheirNeutralAxisReachesTheTopStrands) {
    struct Case {
        int strands;
        int form;
        double c, fps, Mr;
    } cases[] = {
        {54, kHandlingByCodeFormulas, 35.4499, 195.555, 2701.51},
        {56, kHandlingByStrainCompatibility, 33.724, 157.584, 2202.68},
    };
    for (const Case& k : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << k.strands << " strands, units " << units);
            auto doc = Example(1, units, [&k](CKordelDoc& d) {
                d.m_nReportForm = kReportLongForm;
                d.m_bCheckHandling = 1;
                const int g = d.m_nStrandGroupCount++;
                d.m_aStrandGroup[g][kGroupStrands] = k.strands;
                d.m_aStrandGroup[g][kGroupElevationEnd] = 36;
                d.m_aStrandGroup[g][kGroupElevationDrape] = 36;
            });
            const HandlingStrengthArrays& H = doc->m_LiftingArrays;
            const int s = kStationLeftLift;
            const int j = kImpactDown;
            EXPECT_NEAR(H.m_adAps[s][j], k.strands * 0.153, 1e-9);
            EXPECT_NEAR(H.m_adDp[s][j], 36.0, 1e-12);
            EXPECT_EQ(H.m_anStrainCompat[s][j], k.form);
            EXPECT_LT(H.m_adC[s][j], 36.0);
            EXPECT_NEAR(H.m_adC[s][j], k.c, 5e-4 * k.c);
            EXPECT_NEAR(H.m_adFps[s][j], k.fps, 5e-4 * k.fps);
            EXPECT_EQ(H.m_adPhi[s][j], 0.75);
            EXPECT_NEAR(H.m_adMr[s][j], k.Mr, 5e-4 * k.Mr);

            const std::vector<std::string> lines = Lines(*doc);
            const bool us = units == kUnitsUS;
            const auto [row, after] = LeftLiftRow(lines, us);
            if (k.form == kHandlingByCodeFormulas) {
                EXPECT_EQ(after.substr(0, 6), us ? " 97.00" : " 29.57");
                continue;
            }
            EXPECT_NE(row.find(us ? " 33.73    --   157.6 " : "  0.86    --  1086.3 "),
                      std::string::npos)
                << row;
            EXPECT_EQ(after, us ? "Note: At 9.00 ft the code formulas' neutral axis reaches the "
                                  "tension steel: the strength is found by strain compatibility."
                                : "Note: At 2.74 m the code formulas' neutral axis reaches the "
                                  "tension steel: the strength is found by strain compatibility.");
        }
    }
}

// A section strain compatibility cannot balance keeps the code formulas and says so: the
// release concrete given no modulus has no stress-strain curve, so no neutral axis balances the
// top bars; the row stands as the code formulas give it (0.9 x 425.7128 = 383.1415 k-ft, a =
// 0.67 in).
TEST_F(LongHandlingTest, AHandlingRowThatDoesNotBalanceKeepsTheCodeFormulas) {
    auto doc = TopBarsExample(kUnitsUS, 1);
    doc->m_dBeamEci = 0;
    doc->CheckLifting();
    const HandlingStrengthArrays& H = doc->m_LiftingArrays;
    const int s = kStationLeftLift;
    EXPECT_EQ(H.m_anStrainCompat[s][kImpactDown], kHandlingStrainUnbalanced);
    EXPECT_NEAR(H.m_adMr[s][kImpactDown], 383.1415, 1e-4);
    const auto [row, after] = LeftLiftRow(Lines(*doc), true);
    EXPECT_NE(row.find(" 0.84  0.67 "), std::string::npos) << row;
    EXPECT_EQ(after,
              "Note: At 9.00 ft strain compatibility finds no balance of forces: the strength is "
              "that of the code formulas.");
}

/// Example 1 under the Standard Specifications with the handling checks on, and `change` made.
template <class Change>
std::unique_ptr<CKordelDoc> StandardExample(int units, Change change) {
    return Example(1, units, [&change](CKordelDoc& d) {
        d.m_nReportForm = kReportLongForm;
        d.m_nSpecification = kSpecStandard;
        d.m_nSpecEdition = kEditionStandardSpecs;
        d.m_bCheckHandling = 1;
        change(d);
    });
}

// Under the Standard Specifications each handling row holds its section's steel to the limit of
// its article, whatever the moment asks (the lifting points hog: the bottom flange, 26 x 10.5 in
// over a 6 in web, in compression at f'ci = 5 ksi, alpha1 0.85, beta1 0.80; Mu = 1.3 x 1.25 x
// (-0.798958 x 9^2 / 2) = -52.581 k-ft). Example 1 with a straight group of n strands at
// mid-height, 36 in, counts them (prestressed: c/d at most 0.42); with #10 bars at 69 in and no
// strand in the top half, the bars alone (reinforced concrete: As/As,b at most 0.75).
//   Strands, flanged: c = (270 Aps - 0.85 x 5 x 20 x 10.5) / (0.28 x 270 Aps / 36 + 20.4)
//     n = 32, Aps 4.896 in2: c = 429.42 / 30.6816 = 13.996 in, c/d = 0.389: Mr = phi Mn
//       = 3010.38 k-ft, under the maximum-reinforcement moment
//       Mr,cmp = [892.5 (36 - 5.25) + 0.2368 x 5 x 6 x 36^2] / 12 = 3054.26 k-ft
//     n = 34, Aps 5.202 in2: c = 512.04 / 31.3242 = 16.346 in, c/d = 0.454 beyond 0.42: Mr is
//       Mr,cmp = 3054.26 (phi Mn 3105.73), and Mr/Mu = 3054.26 / 52.581 = 58.09 (not phi Mn's
//       59.07)
//     n = 32 by strain compatibility on the girder's own outline, whose bottom flange tapers
//       under the 10.5 in the formulas take: the solver's c/dt 0.501, beyond; its phi Mn
//       2749.8 k-ft stays under Mr,cmp, so Mr = phi Mn
//   Bars: cb = 87 / 147 x 69 = 40.8367 in, a = 32.6694 in in the web,
//     As,b = 0.85 x 5 (32.6694 x 6 + 20 x 10.5) / 60 = 28.7595 in2
//     16 #10, 20.32 in2: 0.707; 18 #10, 22.86 in2: 0.795 beyond 0.75 (c = 23.49 in < 0.6 ds:
//     they yield, and Mr = 6409 k-ft meets every moment)
// The table of bars alone heads its ratio As/Ab "(<0.75)" and says what it is under it; every
// row keeps its width in both unit systems (the ratios are the same in both).
TEST_F(LongHandlingTest, StandardSpecificationsRowsHoldTheirSteelToTheLimitOfTheirSection) {
    struct Case {
        const char* name;
        int strands;  // at 36 in
        int bars;     // #10 at 69 in
        int strain;
        const char* ratio;  // the limit's ratio and its mark
        double Mr;
        const char* MrMu;
    };
    const Case cases[] = {
        {"32 strands", 32, 0, 0, " 0.389 ", 3010.38, "57.25"},
        {"34 strands", 34, 0, 0, " 0.454*", 3054.26, "58.09"},
        {"32 strands, strain compatibility", 32, 0, 1, " 0.501*", 2749.8, "52.30"},
        {"16 #10", 0, 16, 0, " 0.707 ", 5800.98, "99.99"},
        {"18 #10", 0, 18, 0, " 0.795*", 6409.05, "99.99"},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.name << ", units " << units);
            auto doc = StandardExample(units, [&c](CKordelDoc& d) {
                d.m_bStrainCompatibility = c.strain;
                if (c.strands > 0) {
                    const int g = d.m_nStrandGroupCount++;
                    d.m_aStrandGroup[g][kGroupStrands] = c.strands;
                    d.m_aStrandGroup[g][kGroupElevationEnd] = 36;
                    d.m_aStrandGroup[g][kGroupElevationDrape] = 36;
                }
                if (c.bars > 0) {
                    d.m_nGirderRebarRowCount = 1;
                    const double row[kRebarRowValueCount] = {double(c.bars), 10, 69, 0, 106,
                                                             c.bars * 1.27};
                    std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
                }
            });
            const HandlingStrengthArrays& H = doc->m_LiftingArrays;
            const int s = kStationLeftLift;
            EXPECT_NEAR(H.m_adMu[s][kImpactDown], -52.581, 1e-3);
            EXPECT_NEAR(H.m_adMr[s][kImpactDown], c.Mr, c.strain ? 0.1 : 0.01);
            if (c.strands > 0) {
                EXPECT_NEAR(H.m_adMrCmp[s][kImpactDown], 3054.26, 0.01);
            }

            const std::vector<std::string> lines = Lines(*doc);
            const bool us = units == kUnitsUS;
            const bool bars = c.bars > 0;
            for (const char* section : {"HANDLING ANALYSIS", "SHIPPING ANALYSIS"}) {
                SCOPED_TRACE(section);
                const int flexure =
                    Find(lines, "Strength Limit State: Flexure", Find(lines, section));
                ASSERT_GT(flexure, 0);
                const int heading = flexure + (c.strain ? 2 : 1);
                const auto ends = [](const std::string& line, const std::string& end) {
                    return line.size() >= end.size() &&
                           line.compare(line.size() - end.size(), end.size(), end) == 0;
                };
                EXPECT_TRUE(ends(lines[heading], bars ? " As/Ab  Mr/Mu" : "   c/d  Mr/Mu"))
                    << lines[heading];
                EXPECT_TRUE(ends(lines[heading + 1], bars ? " (<0.75)  (>1)" : " (<0.42)  (>1)"))
                    << lines[heading + 1];
                int rows = 0;
                for (int i = heading + 3; i < heading + 9; ++i) {
                    const std::string& line = lines[static_cast<std::size_t>(i)];
                    if (line.rfind("(", 0) == 0 || line.rfind("Note:", 0) == 0) continue;
                    ++rows;
                    ASSERT_EQ(line.size(), 101u) << line;
                    EXPECT_EQ(line.substr(88, 7), c.ratio) << line;
                    EXPECT_EQ(line[73], ' ') << "Mr meets every moment: " << line;
                }
                EXPECT_EQ(rows, 4);
                const int note = FindPrefix(lines, "Note: As/Ab", flexure);
                const int stability = FindPrefix(lines, "STABILITY ANALYSIS", flexure);
                EXPECT_EQ(note >= 0 && note < stability, bars);
            }
            const auto [row, after] = LeftLiftRow(lines, us);
            EXPECT_EQ(row.substr(96, 5), c.MrMu) << row;
        }
    }
}

// Each mark of a handling row is one failing check of the design, named once by its table, its
// impact, its column and its place: the full report of the 34 strands, the c/d of both lifting
// points and both bunks under each impact, none counted again by the girder summary.
TEST_F(LongHandlingTest, AHandlingRowBeyondItsSteelLimitIsOneMarkOfTheReport) {
    auto doc = StandardExample(kUnitsUS, [](CKordelDoc& d) {
        const int g = d.m_nStrandGroupCount++;
        d.m_aStrandGroup[g][kGroupStrands] = 34;
        d.m_aStrandGroup[g][kGroupElevationEnd] = 36;
        d.m_aStrandGroup[g][kGroupElevationDrape] = 36;
    });
    std::vector<std::string> names;
    for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
        if (m.name.find("Strength Limit State: Flexure") != std::string::npos &&
            m.name.find("ANALYSIS, ") != std::string::npos)
            names.push_back(m.name.substr(m.name.find("ANALYSIS, ") - 9));
    }
    std::vector<std::string> expected;
    for (const char* stage : {"HANDLING", "SHIPPING"}) {
        for (const char* impact : {stage[0] == 'H' ? "(+25.00% Impact)" : "(+40.00% Impact)",
                                   stage[0] == 'H' ? "(-25.00% Impact)" : "(-40.00% Impact)"}) {
            for (const char* at : {"9.00", "97.00"}) {
                expected.push_back(std::string(stage) +
                                   " ANALYSIS, Strength Limit State: Flexure, " + impact +
                                   ": c/d 0.454* at " + at + " ft");
            }
        }
    }
    EXPECT_EQ(names, expected);
}

// Mr falls short of the minimum reinforcement of the edition as the flexure tables of the
// girder in service take it: at least the lesser of 1.2 Mcr (Mcr from the LRFD 6th edition) and
// 1.33 |Mu|, whatever Mr/Mcr. Example 1 with one #4 bar (0.20 in2) at 69 in, its hogging steel at
// the lifting points: c = 12 / 88.4 = 0.135747 in, Mr = 0.9 x 12 (69 - 0.054299) / 12
// = 62.0511 k-ft; Mr/Mcr 62.05 / 532.1 = 0.12 (LRFD), 62.05 / 161.6 = 0.38 (Standard).
//   LRFD 6th, +25 %: Mu = -50.5591, Mr/Mu 1.23 but 1.33 x 50.5591 = 67.24 > 62.05: marked;
//     -25 %: Mu = -30.3354, 1.33 x 30.3354 = 40.35: met
//   Standard, +25 %: Mu = -52.581, 1.33 x 52.581 = 69.93 (1.2 x 162 = 194 above it): marked;
//     -25 %: Mu = -31.549, 41.96: met
// Two #4: c = 24 / 88.4 = 0.271493 in, Mr = 0.9 x 24 (69 - 0.108597) / 12 = 124.0045 k-ft
// (Mr/Mcr 0.23): they meet both.
TEST_F(LongHandlingTest, MrIsHeldToTheMinimumReinforcementNotToMrOverMcr) {
    struct Case {
        const char* name;
        int spec;
        int bars;
        double Mr;
        char down, up;      // the marks after Mr
        const char* mrMcr;  // unmarked for itself
    };
    const Case cases[] = {
        {"LRFD 6th, one #4", kSpecLrfd, 1, 62.0511, '*', ' ', "  0.12"},
        {"Standard Specifications, one #4", kSpecStandard, 1, 62.0511, '*', ' ', "  0.38"},
        {"LRFD 6th, two #4", kSpecLrfd, 2, 124.0045, ' ', ' ', "  0.23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example(1, kUnitsUS, [&c](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_bCheckHandling = 1;
            if (c.spec == kSpecStandard) {
                d.m_nSpecification = kSpecStandard;
                d.m_nSpecEdition = kEditionStandardSpecs;
            }
            d.m_nGirderRebarRowCount = 1;
            const double row[kRebarRowValueCount] = {double(c.bars), 4, 69, 0, 106, c.bars * 0.2};
            std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
        });
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        EXPECT_NEAR(H.m_adMr[kStationLeftLift][kImpactDown], c.Mr, 1e-4);
        const std::vector<std::string> lines = Lines(*doc);
        const auto down = RowAt(lines, "HANDLING ANALYSIS", "(+25.00% Impact)", "  9.00").first;
        const auto up = RowAt(lines, "HANDLING ANALYSIS", "(-25.00% Impact)", "  9.00").first;
        ASSERT_EQ(down.size(), 101u) << down;
        ASSERT_EQ(up.size(), 101u) << up;
        EXPECT_EQ(down[73], c.down) << down;
        EXPECT_EQ(up[73], c.up) << up;
        EXPECT_EQ(down.substr(81, 6), c.mrMcr) << down;
    }
}

// A table whose rows are of both kinds keeps its c/d heading; a row of bars alone prints its
// As/Ab there, marked beyond 0.75, and a note after it says what it is. (The record of the
// lifting check is set by hand: the left point's bars 0.80 of their balanced steel, the right
// point's strands at c/d 0.30.)
TEST_F(LongHandlingTest, ARowOfBarsAloneAmongRowsOfStrandsSaysWhatItsRatioIs) {
    auto doc = StandardExample(kUnitsUS, [](CKordelDoc&) {});
    HandlingStrengthArrays& H = doc->m_LiftingArrays;
    const int left = kStationLeftLift, right = kStationRightLift, j = kImpactDown;
    H.m_adAs[left][j] = 22.86;
    H.m_adDs[left][j] = 69;
    H.m_adMr[left][j] = 6409;
    H.m_adBalancedShare[left][j] = 0.80;
    H.m_adDepthRatio[left][j] = 0.34;
    H.m_adAps[right][j] = 0.306;
    H.m_adDp[right][j] = 92;
    H.m_adMr[right][j] = 631;
    H.m_adDepthRatio[right][j] = 0.30;
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        const bool us = units == kUnitsUS;
        const std::vector<std::string> lines = Lines(*doc);
        const int flexure =
            Find(lines, "Strength Limit State: Flexure", Find(lines, "HANDLING ANALYSIS"));
        EXPECT_EQ(lines[flexure + 1].substr(87), "    c/d  Mr/Mu");
        const auto [bars, note] = LeftLiftRow(lines, us);
        EXPECT_EQ(bars.substr(88, 7), " 0.800*") << bars;
        EXPECT_EQ(note, us ? "Note: At 9.00 ft the tension steel is girder bars alone: the c/d "
                             "column gives As/Ab, As over Ab, the steel of balanced strain "
                             "conditions; at most 0.75."
                           : "Note: At 2.74 m the tension steel is girder bars alone: the c/d "
                             "column gives As/Ab, As over Ab, the steel of balanced strain "
                             "conditions; at most 0.75.");
        const auto strands =
            RowAt(lines, "HANDLING ANALYSIS", "(+25.00% Impact)", us ? " 97.00" : " 29.57");
        EXPECT_EQ(strands.first.substr(88, 7), " 0.300 ") << strands.first;
        EXPECT_TRUE(strands.second.rfind("Note:", 0) != 0) << strands.second;
        EXPECT_EQ(FindPrefix(lines, "Note: As/Ab", flexure), -1);
    }
}

// Under the Standard Specifications a prestressed section beyond c/d 0.42 has no more strength
// than its maximum-reinforcement moment, by the code formulas and by strain compatibility alike,
// as the girder in service takes it. Example 1 with its four #5 top bars at mid-span (the sagging
// row, every strand in tension at dp = 67.7778 in, the top flange 42 x 2.5 in over the 6 in web):
//   Mr,cmp = [0.85 x 5 x 36 x 2.5 (67.7778 - 1.25) + 0.2368 x 5 x 6 x 67.7778^2] / 12
//          = (25446.9 + 32634.6) / 12 = 4840.1 k-ft
// the code formulas' c/de 41.6167 / 67.7778 = 0.614 with phi Mn = 4303.51 / 0.75 = 5738.0
// (phi 1.0 here), strain compatibility's c/dt beyond 0.42 too with its phi Mn above Mr,cmp: Mr
// is Mr,cmp in both. Under LRFD strain compatibility keeps its phi Mn (5506.7 k-ft, no cap).
TEST_F(LongHandlingTest, StandardSpecificationsCapBothFormsAtTheMaximumReinforcementMoment) {
    for (int strain : {0, 1}) {
        SCOPED_TRACE(strain);
        auto doc = StandardExample(kUnitsUS, [strain](CKordelDoc& d) {
            d.m_bStrainCompatibility = strain;
            d.m_nGirderRebarRowCount = 1;
            const double row[kRebarRowValueCount] = {4, 5, 69, 0, 106, 1.24};
            std::copy(row, row + kRebarRowValueCount, d.m_adGirderRebarRows[0]);
        });
        const HandlingStrengthArrays& H = doc->m_LiftingArrays;
        const int s = kStationMidspan, j = kImpactDown;
        EXPECT_EQ(H.m_anStrainCompat[s][j],
                  strain ? kHandlingByStrainCompatibility : kHandlingByCodeFormulas);
        EXPECT_GT(H.m_adDepthRatio[s][j], 0.42);
        EXPECT_TRUE(HandlingSteelBeyondLimit(H, s, j, doc->DesignCode()));
        EXPECT_NEAR(H.m_adMrCmp[s][j], 4840.1, 0.1);
        EXPECT_GT(H.m_adPhiMn[s][j], H.m_adMrCmp[s][j]);
        if (!strain) {
            EXPECT_NEAR(H.m_adPhiMn[s][j], 5738.0, 0.1);
        }
        EXPECT_EQ(H.m_adMr[s][j], H.m_adMrCmp[s][j]);
    }
    const auto lrfd = TopBarsExample(kUnitsUS, 1);
    const HandlingStrengthArrays& L = lrfd->m_LiftingArrays;
    EXPECT_NEAR(L.m_adMr[kStationMidspan][kImpactDown], 5506.7, 0.1);
    EXPECT_FALSE(HandlingSteelBeyondLimit(L, kStationMidspan, kImpactDown, lrfd->DesignCode()));
}

}  // namespace
}  // namespace kordel::test
