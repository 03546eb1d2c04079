// Long form: service stresses at release and final.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

class LongStressesTest : public ReportTest {
  protected:
    /// The lines the stress block writes for `doc` as it stands.
    static std::vector<std::string> Lines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        // The marks the report shows (Show Asterisks), as the report's own context takes them.
        ctx.strAsteriskMark = doc.m_bShowAsterisks ? "*" : " ";
        WriteStressBlock(ctx);
        return lines;
    }

    static int FindPrefix(const std::vector<std::string>& lines, const std::string& prefix,
                          int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return -1;
    }

    /// The eight-character labels of the lines from `first` up to the combination heading.
    static std::vector<std::string> Labels(const std::vector<std::string>& lines, int first,
                                           const std::string& stop) {
        std::vector<std::string> out;
        for (int i = first; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].rfind(stop, 0) == 0) break;
            out.push_back(lines[i].substr(0, 8));
        }
        return out;
    }

    /// Where cell `c` of a row begins: after the eight-character label, cells of eight
    /// characters, a blank, the value in six and the mark.
    static std::size_t CellAt(int c) { return 8 + static_cast<std::size_t>(c) * 8; }
    /// The value of column `c` of a row, as printed in its six characters.
    static std::string ValueOf(const std::string& line, int c) {
        return line.substr(CellAt(c) + 1, 6);
    }
    /// The mark after column `c` of a marked row.
    static char MarkOf(const std::string& line, int c) { return line.at(CellAt(c) + 7); }
};

// The four examples, US and metric. Each golden was read once line by line against the report's
// formats; the numbers are the analysis's own.
TEST_F(LongStressesTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = AnalysedExample(n, units);
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines, "long_stress_ex" + std::to_string(n) +
                                           (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// Branches the examples miss: the detailed losses with the deck-placement rows, every optional
// load, Service I, and (non-composite) the loss rows the metric form prints on the detailed
// method alone.
TEST_F(LongStressesTest, VariantsMatchTheirGoldens) {
    struct Variant {
        const char* name;
        int example;
        int lossMode;
    };
    const Variant variants[] = {{"long_stress_ex1_all_loads", 1, kLossesComputed},
                                {"long_stress_ex2_entered_losses", 2, kLossesSpecified}};
    for (const Variant& v : variants) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << v.name << " units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(v.example);
            doc->m_nUnits = units;
            doc->m_nLossMethod = kLossLrfd6thDetailed;
            doc->m_nLossMode = v.lossMode;
            doc->m_nDetailedLossBasis = kDeckShrinkagePciGuidelines;
            doc->m_dDiaphragmWeight = 2.0;
            doc->m_dOtherNonCompositeLoad = 0.05;
            doc->m_dOverlayThickness = 1.5;
            doc->m_dBarrierLoad = 0.3;
            doc->m_dWearingSurfaceLoad = 0.2;
            doc->m_dOtherCompositeLoad = 0.1;
            doc->m_dPedestrianLoad = 0.15;
            doc->m_bServiceComboI = 1;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines,
                                std::string(v.name) + (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// The block opens with a page break and the handling tables, then its heading; with stripping
// checked the release table is left out and the heading runs straight into the final table.
TEST_F(LongStressesTest, OpensWithAPageBreakAndTheHandlingTables) {
    auto doc = AnalysedExample(1);
    std::vector<std::string> lines = Lines(*doc);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 5),
        (std::vector<std::string>{" ", kPageBreakLine, " ", "Service Limit State: Stresses (ksi)",
                                  std::string(35, '-')}));
    EXPECT_EQ(lines[5].rfind("CONCRETE STRESSES AT RELEASE  (Allowable: tens=", 0), 0u) << lines[5];

    doc->m_bCheckStripping = 1;
    doc->RunAnalysis();
    lines = Lines(*doc);
    EXPECT_EQ(lines[3], "STRIPPING ANALYSIS");
    const int heading = static_cast<int>(
        std::find(lines.begin(), lines.end(), "Service Limit State: Stresses (ksi)") -
        lines.begin());
    ASSERT_GT(heading, 3);
    ASSERT_LT(heading, static_cast<int>(lines.size()) - 2);
    EXPECT_EQ(lines[heading + 2], "CONCRETE STRESSES @ FINAL:");
    EXPECT_EQ(FindPrefix(lines, "CONCRETE STRESSES AT"), -1);
    EXPECT_EQ(FindPrefix(lines, std::string(98, '-')), -1);
}

// A girder set for post-tensioning without tendons keeps the release title but prints the P/T
// rows; with tendons the title names the post-tensioning.
TEST_F(LongStressesTest, PostTensioningRowsAndTitle) {
    auto doc = AnalysedExample(4);
    ASSERT_EQ(doc->m_nPrestressType, kPostTensioned);
    ASSERT_GT(doc->m_nTendonCount, 0);
    std::vector<std::string> lines = Lines(*doc);
    EXPECT_NE(FindPrefix(lines, "CONCRETE STRESSES AT POST-TENSIONING (Allowable: tens="), -1);
    // The stripping check leaves a post-tensioned girder without its stripping table: the
    // stresses at post-tensioning stay in their own table, or the report would print them nowhere.
    doc->m_bCheckStripping = 1;
    doc->RunAnalysis();
    lines = Lines(*doc);
    EXPECT_EQ(FindPrefix(lines, "STRIPPING ANALYSIS"), -1);
    EXPECT_NE(FindPrefix(lines, "CONCRETE STRESSES AT POST-TENSIONING (Allowable: tens="), -1);
    doc->m_bCheckStripping = 0;

    doc->m_nTendonCount = 0;
    lines = Lines(*doc);
    EXPECT_NE(FindPrefix(lines, "CONCRETE STRESSES AT RELEASE  (Allowable: tens="), -1);
    const int release = FindPrefix(lines, "CONCRETE STRESSES AT RELEASE");
    const int final = FindPrefix(lines, "CONCRETE STRESSES @ FINAL:");
    EXPECT_GT(FindPrefix(lines, "P/T   t:", release), release);
    EXPECT_GT(FindPrefix(lines, "P/T   t:", final), final);
}

// A non-composite simple span with no optional loads and losses other than the detailed method
// prints only the prestress, girder and vehicle rows, then the combinations in their
// non-composite labels.
TEST_F(LongStressesTest, BareNonCompositeSimpleSpan) {
    auto doc = AnalysedExample(2);
    ASSERT_EQ(doc->m_bCompositeDeck, 0);
    ASSERT_EQ(doc->m_bContinuous, 0);
    doc->m_nPrestressType = kPretensionOnly;
    doc->m_dDiaphragmWeight = 0;
    doc->m_dOtherNonCompositeLoad = 0;
    doc->m_dOverlayThickness = 0;
    doc->m_dBarrierLoad = 0;
    doc->m_dWearingSurfaceLoad = 0;
    doc->m_dOtherCompositeLoad = 0;
    doc->m_dPedestrianLoad = 0;
    doc->m_bComputeRestraintMoments = 0;
    doc->m_nLossMethod = kLossLrfd3rd;
    for (int combo : {0, 1}) {
        doc->m_bServiceComboI = combo;
        const std::vector<std::string> lines = Lines(*doc);
        const int final = FindPrefix(lines, "CONCRETE STRESSES @ FINAL:");
        ASSERT_GT(final, 0);
        EXPECT_EQ(Labels(lines, final + 3, "STRESS COMBOS"),
                  (std::vector<std::string>{"P/S   t:", "      b:", " ", "Beam  t:", "      b:",
                                            " ", "Veh   t:", "      b:", " "}));
        const int combos = FindPrefix(lines, "STRESS COMBOS @ FINAL:");
        EXPECT_EQ(Labels(lines, combos + 2, "\x01"),
                  (std::vector<std::string>{"P+Pm  t:", "      b:", " ", ".5PPmLt:", " ",
                                            "P+Pm+Lt:", combo ? "(S I) b:" : "(SIII)b:"}));
    }
}

// Release rows, top and bottom alike and in either unit system: inside the open range no mark;
// at either limit '*'; below the limit with bonded steel '#'. Marks compare the stored ksi values.
TEST_F(LongStressesTest, ReleaseMarks) {
    struct Case {
        const char* what;
        double v;  // ksi
        char mark;
    };
    // Limits: tension -0.2, with bonded steel -0.5, compression 3.0 ksi.
    const Case cases[] = {
        {"inside the range", 1.0, ' '},
        {"at the compression limit", 3.0, '*'},
        {"at the tension limit", -0.2, '*'},
        {"at the limit with steel", -0.5, '*'},
        {"below the limit with steel", -0.6, '#'},
    };
    auto doc = AnalysedExample(1);
    doc->m_dAllowReleaseTension = -0.2;
    doc->m_adAllowableStress[kAllowReleaseTensionWithSteel] = -0.5;
    doc->m_dAllowReleaseCompression = 3.0;
    const int s = kStressStations[6];  // column 6, midspan
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        for (int showMarks : {1, 0}) {
            doc->m_bShowAsterisks = showMarks;
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", units " << units << ", marks " << showMarks);
                doc->m_aServiceStress[s][kServiceRelease][kServiceTop] = c.v;
                doc->m_aServiceStress[s][kServiceRelease][kServiceBottom] = c.v;
                const std::vector<std::string> lines = Lines(*doc);
                const int top = FindPrefix(lines, "PS+Bm t:");
                ASSERT_GT(top, 0);
                const char mark = showMarks ? c.mark : ' ';
                EXPECT_EQ(MarkOf(lines[top], 6), mark) << lines[top];
                EXPECT_EQ(MarkOf(lines[top + 1], 6), mark) << lines[top + 1];
                // The value itself: 3.0 ksi x 6.8948 = 20.684 MPa, and so on.
                const double factor = units == kUnitsMetric ? 6.8948 : 1.0;
                EXPECT_NEAR(std::stod(ValueOf(lines[top], 6)), c.v * factor, 0.0005);
            }
        }
    }
}

// Example 1 with a 120-ft girder on its 105-ft span and 106-ft release span: the transfer points
// lie 2.5 ft from the girder's ends, past the bearings and the casting-bed supports, where the
// girder's weight gives the cantilever moment -0.798958 (2.5^2) / 2 = -2.497 kip-ft. The span
// formula gave 0.798958 (-4.5) (110.5) / 2 = -198.64 kip-ft at release there, a top stress of
// -0.488 ksi and 1.736 in2 of tension steel. The release stresses there are now those of the
// prestress with the cantilever's moment. The supports at release, 7 ft in from either end, are
// columns of their own ("Supp", 0.5 ft short of the bearing and as far past the right one),
// where the cantilever hogs -0.798958 (7^2) / 2 = -19.574 kip-ft over the prestress: the top in
// tension and the bottom in compression beyond their limits, which the report marks there.
TEST_F(LongStressesTest, OverhangingGirderMarksItsReleaseStressesWhereTheyAre) {
    auto doc = AnalysedExample(1, kUnitsUS, kReportLongForm);
    doc->m_dGirderLength = 120.0;
    doc->RunAnalysis();
    const double w = 0.15 * 767.0 / 144.0;  // klf
    const double Mnow = -w * 2.5 * 2.5 / 2.0;
    const double Mspan = w * -4.5 * 110.5 / 2.0;
    for (int s : {kStationLeftTransfer, kStationRightTransfer}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(doc->m_aMoment[s][kCaseGirderRelease], Mnow, 1e-9);
        const double* P = doc->m_aPrestressStress[s];
        const double* g = doc->m_aLoadCaseStress[s][kStressGirderRelease];
        const double* f = doc->m_aServiceStress[s][kServiceRelease];
        // The girder's stress per kip-ft at the section, top and bottom.
        const double kt = g[kFibreGirderTop] / Mnow;
        const double kb = g[kFibreGirderBottom] / Mnow;
        EXPECT_NEAR(P[kPrestressReleaseTop] + kt * Mspan, -0.488, 0.0005) << "the span formula";
        EXPECT_NEAR(f[kServiceTop], P[kPrestressReleaseTop] + kt * Mnow, 1e-12);
        EXPECT_NEAR(f[kServiceBottom], P[kPrestressReleaseBottom] + kb * Mnow, 1e-12);
        EXPECT_NEAR(f[kServiceTop], -0.335, 0.0005);
        EXPECT_NEAR(f[kServiceBottom], 3.036, 0.0005);
        // The steel for the prestress's own tension (-0.335 ksi), less than the 1.736 in2 of the
        // span formula.
        EXPECT_GT(doc->m_adReleaseTensionSteel[s], 0.0);
        EXPECT_LT(doc->m_adReleaseTensionSteel[s], 1.736);
    }
    for (int s : {kStationLeftRelease, kStationRightRelease})
        EXPECT_NEAR(doc->m_aMoment[s][kCaseGirderRelease], -w * 7.0 * 7.0 / 2.0, 1e-9) << s;
    // Inside the span the release stresses are those of the span with the overhangs' support
    // moments, unmarked as in example 1.
    const std::vector<std::string> lines = Lines(*doc);
    const int top = FindPrefix(lines, "PS+Bm t:");
    ASSERT_GT(top, 0);
    EXPECT_EQ(lines[top - 8],
              "             Lt    Supp    0.1L    0.2L    0.3L    0.4L   DepPt    0.5L   DepPt    "
              "0.6L    0.7L    0.8L    0.9L    Supp      Lt");
    EXPECT_EQ(lines[top - 7].rfind("Loc(ft)   -5.00   -0.50   10.50 ", 0), 0u) << lines[top - 7];
    EXPECT_EQ(lines[top],
              "PS+Bm t: -0.335* -0.389* -0.164  -0.019   0.057   0.064   0.042   0.051   0.042 "
              "  0.064   0.057  -0.019  -0.164  -0.389* -0.335*");
    EXPECT_EQ(lines[top + 1],
              "      b:  3.036*  3.092*  2.860   2.710   2.632   2.624   2.646   2.638   2.646 "
              "  2.624   2.632   2.710   2.860   3.092*  3.036*");
    EXPECT_EQ(lines[top + 4].rfind("-", 0), 0u) << "the rule under 15 columns: " << lines[top + 4];
    EXPECT_EQ(lines[top + 4], std::string(8 + 15 * 8, '-'));
}

// Example 1 as a 125 ft girder on its 105 ft design span, released on a span equal to it: its
// supports at release stand 10 ft in from either end, under the bearings, where the cantilever
// of each end hogs -w a^2 / 2 = -0.798958 x 10^2 / 2 = -39.948 kip-ft, a top stress of
// 12 x -39.948 / (545894 / (72 - 36.6)) = 12 x -39.948 / 15420.73 = -0.031087 ksi of the girder
// over the prestress's own there. The release table prints the supports as columns, "Supp" at
// 0.00 and 105.00 ft from the left bearing, checks them and sizes the bonded reinforcement there;
// the short form's release table prints them too. In both unit systems.
TEST_F(LongStressesTest, SupportsAtReleaseOfAnOverhangingGirderAreColumnsOfTheReleaseTable) {
    const double w = 0.15 * 767.0 / 144.0;       // klf
    const double M = -w * 10.0 * 10.0 / 2.0;     // kip-ft
    const double St = 545894.0 / (72.0 - 36.6);  // in3
    ASSERT_NEAR(M, -39.948, 0.0005);
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        const bool metric = units == kUnitsMetric;
        auto doc = AnalysedExample(1, units, kReportLongForm);
        doc->m_dGirderLength = 125.0;
        doc->m_dReleaseSpan = 105.0;
        doc->RunAnalysis();
        for (const int s : {kStationLeftRelease, kStationRightRelease}) {
            SCOPED_TRACE(s);
            EXPECT_NEAR(doc->m_aMoment[s][kCaseGirderRelease], M, 1e-9);
            EXPECT_NEAR(doc->m_aLoadCaseStress[s][kStressGirderRelease][kFibreGirderTop],
                        12.0 * M / St, 1e-6);
            // The top fibre: the prestress's stress there, -0.396734 ksi, and the cantilever's.
            const double ps = doc->m_aPrestressStress[s][kPrestressReleaseTop];  // ksi
            EXPECT_NEAR(ps, -0.396734, 1e-6);
            EXPECT_NEAR(doc->m_aServiceStress[s][kServiceRelease][kServiceTop], ps + 12.0 * M / St,
                        1e-6);
            EXPECT_NEAR(ps + 12.0 * M / St, -0.427821, 1e-6);
        }
        const std::vector<std::string> lines = Lines(*doc);
        const int ps = FindPrefix(lines, "PS+Bm t:");
        ASSERT_GT(ps, 0);
        EXPECT_EQ(lines[ps - 8].substr(8, 16), "     Lt    Supp ") << lines[ps - 8];
        EXPECT_EQ(lines[ps - 8].substr(8 + 13 * 8), "   Supp      Lt") << lines[ps - 8];
        EXPECT_EQ(lines[ps - 7].substr(8, 15), metric ? " -2.286   0.000" : "  -7.50    0.00")
            << lines[ps - 7];
        EXPECT_EQ(lines[ps - 7].substr(8 + 13 * 8), metric ? " 32.004  34.290" : " 105.00  112.50")
            << lines[ps - 7];
        // -0.427821 ksi x 6.8948 = -2.950 MPa, the girder's largest tension, marked; the bonded
        // reinforcement sized for it, 1.469 in2 (947.5 mm2).
        const char* top = metric ? "-2.950*" : "-0.428*";
        EXPECT_EQ(lines[ps].substr(CellAt(1) + 1, 7), top) << lines[ps];
        EXPECT_EQ(lines[ps].substr(CellAt(13) + 1, 7), top) << lines[ps];
        const int astt = FindPrefix(lines, metric ? "Astt,mm2" : "Astt,in2", ps);
        ASSERT_GT(astt, ps);
        EXPECT_EQ(ValueOf(lines[astt], 1), metric ? " 947.5" : " 1.469") << lines[astt];

        // The short form's release table.
        doc->SetReportForm(kReportShortForm);
        const std::vector<std::string>& shortForm = doc->Report();
        const int release = FindPrefix(shortForm, "RELEASE STRESSES");
        ASSERT_GT(release, 0);
        EXPECT_EQ(shortForm[release + 1].rfind("             Lt    Supp    0.1L   0.2L", 0), 0u)
            << shortForm[release + 1];
        EXPECT_EQ(
            shortForm[release + 3].rfind(
                std::string("PS+Bm t:") + (metric ? " -2.300* -2.950* " : " -0.334* -0.428* "), 0),
            0u)
            << shortForm[release + 3];
    }
}

// Combination rows, in either unit system: the final tension limits hold in the precompressed
// tensile zone, so the bottom rows check both limits and the top rows compression only, the
// negative envelope's top over the pier among them; the headings say so. The negative-envelope
// half row is 7 wide in metric.
TEST_F(LongStressesTest, CombinationMarks) {
    auto doc = AnalysedExample(3);  // continuous and composite: every combination row
    ASSERT_NE(doc->m_bContinuous, 0);
    ASSERT_NE(doc->m_bCompositeDeck, 0);
    doc->m_bShowAsterisks = 1;
    doc->m_dAllowFinalTensionPermanent = 0.0;
    doc->m_dAllowFinalTensionAllLoads = -0.5;
    doc->m_dAllowFinalCompressionPermanent = 2.0;
    doc->m_dAllowFinalCompressionHalfPermanentLL = 1.8;
    doc->m_dAllowFinalCompressionAllLoads = 2.5;
    // Column 0: -1.0 ksi in every combination, tensile beyond every tension limit. Column 1:
    // 2.6 ksi, beyond every compression limit.
    for (int g = kServicePermanent; g < kServiceCombinationCount; ++g) {
        for (int e = kServiceBottom; e <= kServiceDeckTop; ++e) {
            doc->m_aServiceStress[kStressStations[0]][g][e] = -1.0;
            doc->m_aServiceStress[kStressStations[1]][g][e] = 2.6;
        }
    }
    struct Row {
        const char* label;
        int occurrence;  // of the label after "STRESS COMBOS"
        char tension;    // the mark of column 0
    };
    const Row rows[] = {
        {"      t:", 0, ' '},  // P+Pm top
        {"      b:", 0, '*'},  // P+Pm bottom
        {".5PPmLb:", 0, '*'},  // negative envelope, half permanent + live
        {" +L   t:", 0, ' '},  // negative envelope P+Pm+L top, over the pier
        {"      b:", 1, '*'},  // negative envelope P+Pm+L bottom
        {"Pm)+L t:", 0, ' '},  // positive envelope, half permanent + live, top
        {" +L   t:", 1, ' '},  // positive envelope P+Pm+L top
        {"(SIII)b:", 0, '*'},  // positive envelope P+Pm+L bottom
    };
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        const std::vector<std::string> lines = Lines(*doc);
        const int combos = FindPrefix(lines, "STRESS COMBOS @ FINAL:");
        ASSERT_GT(combos, 0);
        EXPECT_EQ(lines[combos].substr(lines[combos].size() - 23), " (tension: bottom only)")
            << lines[combos];
        EXPECT_NE(FindPrefix(lines, "Negative Moment Envelope: (top: tension not checked)"), -1);
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message()
                         << "'" << r.label << "' #" << r.occurrence << " units " << units);
            int at = combos;
            for (int k = 0; k <= r.occurrence; ++k) at = FindPrefix(lines, r.label, at + 1);
            ASSERT_GT(at, combos);
            EXPECT_EQ(MarkOf(lines[at], 0), r.tension) << lines[at];
            EXPECT_EQ(MarkOf(lines[at], 1), '*') << lines[at];
        }
    }
}

// A stress the analysis could not form prints as dashes in its cell; nothing prints "nan" or
// "inf", and the row keeps its width.
TEST_F(LongStressesTest, NonFiniteValuesPrintAsDashes) {
    auto doc = AnalysedExample(1);
    const int s = kStressStations[2];
    doc->m_aLoadCaseStress[s][kStressGirder][kFibreGirderTop] =
        std::numeric_limits<double>::quiet_NaN();
    doc->m_aServiceStress[s][kServicePermanent][kServiceBottom] =
        std::numeric_limits<double>::infinity();
    doc->m_dAllowDeckCompression = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::string> lines = Lines(*doc);
    EXPECT_FALSE(HoldsNonFinite(lines));
    const int final = FindPrefix(lines, "CONCRETE STRESSES @ FINAL:");
    const int beam = FindPrefix(lines, "Beam  t:", final);
    ASSERT_GT(beam, final);
    EXPECT_EQ(ValueOf(lines[beam], 2), "    --");
    EXPECT_EQ(lines[beam].size(), lines[beam + 1].size());
    const int combos = FindPrefix(lines, "STRESS COMBOS @ FINAL:");
    EXPECT_NE(lines[combos + 1].find("; Deck=    --"), std::string::npos) << lines[combos + 1];
    // The infinite bottom stress is outside its range, so it is marked.
    const int bottom = FindPrefix(lines, "      b:", combos);
    EXPECT_EQ(ValueOf(lines[bottom], 2), "    --");
    EXPECT_EQ(MarkOf(lines[bottom], 2), '*');
}

// The compression allowed at post-tensioning follows how the member is stressed: the Standard
// Specifications allow a post-tensioned member 0.55 f'ci and a pretensioned one 0.60 f'ci
// (Art. 9.15.2.1); the LRFD editions allow both alike (6th ed. Art. 5.9.4.1.1: 0.60 f'ci). With
// f'ci 5.7 ksi, example 4 (spliced, post-tensioned) under the Standard Specifications printed
// "comp= 3.420" and left its bottom stress at mid-span unmarked: 0.55 x 5.7 = 3.135 ksi (x 6.8948
// = 21.615 MPa), which 3.540 ksi (24.405 MPa), on the girder less its open ducts, passes.
TEST_F(LongStressesTest, CompressionAtPostTensioningByHowTheMemberIsStressed) {
    struct Case {
        const char* what;
        int example;
        bool standard;
        const char* us;      // the allowable compression printed, ksi
        const char* metric;  // MPa
    } const cases[] = {
        {"post-tensioned, Standard Specifications", 4, true, " 3.135", "21.615"},
        // 0.60 x 5.7 = 3.420 ksi, x 6.8948 = 23.580 MPa
        {"post-tensioned, LRFD 6th", 4, false, " 3.420", "23.580"},
        {"pretensioned, Standard Specifications", 1, true, " 3.420", "23.580"},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.what << ", units " << units);
            auto doc = Example(c.example, units, [&c](CKordelDoc& d) {
                if (c.standard) {
                    UseStandardSpecifications(d);
                    if (c.example == 4) d.m_nLossMethod = kLossStandardSpecs;
                }
                d.m_dBeamFci = 5.7;
            });
            const std::vector<std::string> lines = Lines(*doc);
            const int title = FindPrefix(lines, "CONCRETE STRESSES AT");
            ASSERT_GE(title, 0);
            const std::string comp = std::string("comp=") + (units == kUnitsUS ? c.us : c.metric);
            EXPECT_NE(lines[title].find(comp + ")"), std::string::npos) << lines[title];
            // The girder summary, in US units, names the same allowable.
            doc->BuildGirderSummary();
            const std::string summaryBottom = std::string("   Bot     ") + c.us;
            EXPECT_TRUE(
                std::any_of(doc->m_saGirderSummary.begin(), doc->m_saGirderSummary.end(),
                            [&](const std::string& l) { return l.rfind(summaryBottom, 0) == 0; }));
            if (c.example != 4 || !c.standard) continue;
            // The bottom at mid-span (column 6), past 3.135 ksi: marked. The tendons lose
            // 0.5 x 28000 / 5751.38 x 2.70339 = 6.5806 ksi to elastic shortening (the Standard
            // Specifications' form; 5/12 of it, 5.4838, by the LRFD form): 1.0968 x 15.624 =
            // 17.13 kip less at mid-span. On the girder less its open ducts (A 1190.04 in2, yb
            // 46.9934 in, I 1447893 in4, the tendons 30.243 in below its centroid) that is
            // 17.13 (1/1190.04 + 30.243 x 46.9934 / 1447893) = 0.031 ksi off the 3.571 ksi the LRFD
            // form left: 3.540 ksi, x 6.8948 = 24.408 (24.405 MPa unrounded).
            const int bottom = FindPrefix(lines, "      b:", FindPrefix(lines, "PS+Bm t:"));
            EXPECT_EQ(ValueOf(lines[bottom], 6), units == kUnitsUS ? " 3.540" : "24.405");
            EXPECT_EQ(MarkOf(lines[bottom], 6), '*') << lines[bottom];
            // The girder is handled before its tendons are stressed, a pretensioned member:
            // 0.60 x 5.7 = 3.420 ksi in handling.
            doc->CheckStripping();
            EXPECT_NEAR(doc->m_dReleaseCompressionAllowable, 3.42, 1e-12);
        }
    }
}

// The final tension limits by the edition's own table, with its bounds: the LRFD 7th edition
// holds 0.0948 lambda sqrt(f'c) to 0.3 ksi (severe corrosive conditions) and 0.19 lambda
// sqrt(f'c) to 0.6 ksi (Table 5.9.4.2.2-1); the 6th edition and the Standard Specifications bound
// neither. Example 1 under the 7th edition with f'c 12 ksi and the severe rule printed
// "Allowable tension :P+prm=-0.328,P+prm+LL=-0.328", 9 % past the table's 0.300 ksi.
TEST_F(LongStressesTest, FinalTensionHeldToTheBoundOfItsEditionsRule) {
    constexpr int kSevere = kFinalTensionSevereCorrosion;
    constexpr int kModerate = kFinalTensionModerateCorrosion;
    struct Case {
        int edition;
        int rule;
        double fc;           // ksi
        const char* us;      // ksi
        const char* metric;  // MPa: x 6.8948
    } const cases[] = {
        // -0.0948 sqrt(12) = -0.328 held to -0.300 ksi = -2.068 MPa
        {kEditionLrfd7th, kSevere, 12.0, "-0.300", "-2.068"},
        // -0.0948 sqrt(9) = -0.2844 ksi = -1.961 MPa, within the bound
        {kEditionLrfd7th, kSevere, 9.0, "-0.284", "-1.961"},
        // -0.19 sqrt(12) = -0.658 held to -0.600 ksi = -4.137 MPa
        {kEditionLrfd7th, kModerate, 12.0, "-0.600", "-4.137"},
        // -0.19 sqrt(9.9) = -0.5978 ksi = -4.122 MPa, within the bound
        {kEditionLrfd7th, kModerate, 9.9, "-0.598", "-4.122"},
        // the 6th edition: -0.0948 sqrt(12) = -0.3284 ksi = -2.264 MPa
        {kEditionLrfd6th, kSevere, 12.0, "-0.328", "-2.264"},
        // the Standard Specifications (Art. 9.15.2.2): -0.19 sqrt(12) = -0.6582 ksi = -4.538 MPa
        {kEditionStandardSpecs, kModerate, 12.0, "-0.658", "-4.538"},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", rule " << c.rule
                                            << ", f'c " << c.fc << ", units " << units);
            auto doc = Example(1, units, [&c](CKordelDoc& d) {
                if (c.edition == kEditionStandardSpecs)
                    UseStandardSpecifications(d);
                else
                    d.m_nSpecEdition = c.edition;
                d.m_dBeamFc = c.fc;
                d.m_nFinalTensionLimitPermanent = c.rule;
                d.m_nFinalTensionLimitAllLoads = c.rule;
            });
            const std::vector<std::string> lines = Lines(*doc);
            const char* value = units == kUnitsUS ? c.us : c.metric;
            const std::string expected = std::string("STRESS COMBOS @ FINAL: Allowable tension :") +
                                         "P+prm=" + value + ",P+prm+LL=" + value;
            const int combos = FindPrefix(lines, "STRESS COMBOS @ FINAL:");
            ASSERT_GE(combos, 0);
            EXPECT_EQ(lines[combos].rfind(expected, 0), 0u) << lines[combos];
        }
    }
}

}  // namespace
}  // namespace kordel::test
