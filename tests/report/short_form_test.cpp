// The short-form report: the four example designs and the variants that reach the branches the
// examples miss, against golden files; the marks, the entry lines and the guards on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/checks/check_marks.h"
#include "platform/text_format.h"
#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

using ShortFormTest = ReportTest;

/// The first line of `lines` that starts with `prefix`, or "" when none does.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.compare(0, prefix.size(), prefix) == 0) return line;
    }
    return "";
}

/// The lines after the first equal to `heading`, `count` of them (fewer at the end).
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines,
                                    const std::string& heading, std::size_t count) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != heading) continue;
        const std::size_t end = std::min(lines.size(), i + 1 + count);
        return {lines.begin() + static_cast<std::ptrdiff_t>(i + 1),
                lines.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    return {};
}

// ---- Golden files ---------------------------------------------------------------------------

/// The whole short form (both halves) of each example design, US and metric. The goldens were
/// reviewed line by line against the report's formats; the examples reach the simple span, the
/// continuous chain, the spliced girder with its segment line, the debonded and the non-composite
/// girder.
TEST_F(ShortFormTest, ExampleDesignsMatchGoldenFiles) {
    for (int example = 1; example <= 4; ++example) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE("example " + std::to_string(example) + " units " + std::to_string(units));
            auto doc = AnalysedExample(example, units, kReportShortForm);
            EXPECT_FALSE(HoldsNonFinite(doc->Report()));
            ExpectMatchesGolden(doc->Report(), "short_example" + std::to_string(example) +
                                                   (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

/// A design variant: an example design with a few members changed before the analysis.
struct ShortFormVariant {
    const char* name;
    int example;
    std::function<void(CKordelDoc&)> change;
};

/// The Standard Specifications with the Vci/Vcw shear method.
void UseStandardSpecsAndItsMethods(CKordelDoc& d) {
    d.m_nSpecification = kSpecStandard;
    d.m_strSpecCode = "STND";
    d.m_nSpecEdition = 0;  // "Standard Specs"
    d.m_nShearMethod = kShearStandardVciVcw;
    d.m_nLossMethod = kLossStandardSpecs;
    d.m_bAutoFactors = 1;
    d.SetDefaultFactors();
}

/// Strain compatibility with Strength II (vehicle 2 a second, included vehicle) and the LRFD
/// simplified shear method.
void UseStrainCompatibilityWithStrengthII(CKordelDoc& d) {
    d.m_bStrainCompatibility = 1;
    d.m_bIncludeStrengthII = 1;
    d.m_recVehicle2 = d.m_recVehicle1;
    d.m_recVehicle2.m_strName = "PERMIT";
    d.m_recVehicle2.m_dMultiplier = 1.2;
    d.m_recVehicle2.m_bIncluded = 1;
    d.m_nShearMethod = kShearLrfdSimplified;
}

/// Input branches of the first half the examples do not reach: a five-axle vehicle 2, a diaphragm
/// at a user location, the lowboy option, stirrups entered as steel areas, and debonding about
/// mid-length.
void UseInputBranches(CKordelDoc& d) {
    LiveLoadVehicle& v = d.m_recVehicle2;
    v = d.m_recVehicle1;
    v.m_strName = "FIVE-AXLE";
    v.m_nAxleCount = 5;
    for (int j = 0; j < 5; ++j) v.m_aAxles[j] = {20.0 + j, j < 4 ? 12.0 : 0.0, j < 4 ? 15.0 : 0.0};
    v.m_nCombination = kCombineTruckOrTandemOrLane;
    v.m_bIncluded = 1;
    d.m_nVehicleCombineMode = kCombineOverload;
    d.m_bCheckLowboy = 1;
    d.m_bDiaphragmAtUserLocation = 1;
    d.m_dDiaphragmUserLocation = 30.0;
    d.m_dDiaphragmWeight = 2.5;
    // Zone by zone, each as long as the stirrups' zone it replaces, gaps included.
    d.m_bStirrupLayout = 0;
    d.m_bStirrupsSymmetric = 0;
    for (int z = 0; z < d.m_nStirrupZoneCount; ++z) {
        d.m_adStirrupZones[z][kZoneLength] =
            d.m_adStirrupZones[z][kZoneEnd] - (z == 0 ? 0.0 : d.m_adStirrupZones[z - 1][kZoneEnd]);
    }
    d.m_aStrandGroup[0][kGroupDebondMid] = 10.0;
}

/// The variants each reach branches of both halves that no example reaches; their goldens were
/// reviewed line by line like the examples'.
TEST_F(ShortFormTest, DesignVariantsMatchGoldenFiles) {
    const ShortFormVariant variants[] = {
        {"standard", 1, UseStandardSpecsAndItsMethods},
        {"strain_strength2", 3, UseStrainCompatibilityWithStrengthII},
        {"input_branches", 2, UseInputBranches},
    };
    for (const ShortFormVariant& v : variants) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(std::string(v.name) + " units " + std::to_string(units));
            auto doc = NewDoc();
            doc->BuildExampleDesign(v.example);
            v.change(*doc);
            doc->m_nUnits = units;
            doc->m_nReportForm = kReportShortForm;
            doc->RunAnalysis();
            EXPECT_FALSE(HoldsNonFinite(doc->Report()));
            ExpectMatchesGolden(doc->Report(), std::string("short_") + v.name +
                                                   (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// ---- Marks --------------------------------------------------------------------------------

/// A stress at or beyond an allowable is marked, one inside both is not, and nothing is marked
/// with asterisks off. The test takes the stored ksi values, so the metric form marks the same
/// cells. Example 1 allows -0.200 ksi tension and 3.000 ksi compression at release; the mark of
/// a wide column (station 102) stands at index 8 + 7, of a narrow one (station 20) at
/// 8 + 8 + 8 + 6.
TEST_F(ShortFormTest, ReleaseStressIsMarkedAtOrBeyondItsAllowable) {
    struct Case {
        const char* what;
        int station;
        std::size_t markAt;
        double stress;  // ksi
        int asterisks;
        char mark;
    };
    const Case cases[] = {
        {"tension equal to its allowable", 102, 15, -0.200, 1, '*'},
        {"tension just inside", 102, 15, -0.199, 1, ' '},
        {"compression equal to its allowable", 102, 15, 3.000, 1, '*'},
        {"compression just inside", 102, 15, 2.999, 1, ' '},
        {"beyond, asterisks off", 102, 15, -0.500, 0, ' '},
        {"narrow column beyond", 20, 30, 3.5, 1, '*'},
        {"narrow column inside", 20, 30, 1.0, 1, ' '},
    };
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = AnalysedExample(1, units, kReportShortForm);
        ASSERT_DOUBLE_EQ(doc->m_dAllowReleaseTension, -0.200);
        ASSERT_DOUBLE_EQ(doc->m_dAllowReleaseCompression, 3.000);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (units == kUnitsUS ? " (US)" : " (metric)"));
            auto probe = AnalysedExample(1, units, kReportShortForm);
            probe->m_aServiceStress[c.station][kServiceRelease][kServiceTop] = c.stress;
            probe->m_bShowAsterisks = c.asterisks;
            probe->BuildTextReport();
            const std::string line = LineStartingWith(probe->Report(), "PS+Bm t:");
            ASSERT_GT(line.size(), c.markAt) << line;
            EXPECT_EQ(line[c.markAt], c.mark) << line;
        }
    }
}

/// The flexure mark behind Mr, in either unit system: '*' when Mr/Mu is below 1 and asterisks
/// are on. The mark stands at index 73 of the row without Strength II (6+7+6+7+6+6+6+8+7+7+7
/// characters before it).
TEST_F(ShortFormTest, FlexureRowMarksResistanceShortOfTheFactoredMoment) {
    struct Case {
        int units;
        int asterisks;
        double mu, mr;  // kip-ft
        char mark;
    };
    const Case cases[] = {
        {kUnitsUS, 1, 9000, 8000, '*'},
        {kUnitsUS, 0, 9000, 8000, ' '},
        {kUnitsUS, 1, 7000, 8000, ' '},
        {kUnitsMetric, 1, 9000, 8000, '*'},
        {kUnitsMetric, 0, 9000, 8000, ' '},
        {kUnitsMetric, 1, 7000, 8000, ' '},
        {kUnitsMetric, 1, 8000, 8000, ' '},
        // A negative Mu is no demand on the positive-moment resistance, nor is no moment.
        {kUnitsUS, 1, -500, 0, ' '},
        {kUnitsMetric, 1, -500, 100, ' '},
        {kUnitsUS, 1, 0, 0, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << " asterisks " << c.asterisks
                                        << " Mu " << c.mu << " Mr " << c.mr);
        auto doc = AnalysedExample(1, c.units, kReportShortForm);
        doc->m_bShowAsterisks = c.asterisks;
        doc->m_aMuFlexure[50][kStrengthIPositive] = c.mu;
        doc->m_aFlexureMr[50][kFlexurePositive] = c.mr;
        doc->m_aFlexureMrMuRatio[50][kFlexurePositive] = c.mu == 0 ? 0 : std::fabs(c.mr / c.mu);
        doc->BuildTextReport();
        const std::vector<std::string> rows =
            LinesAfter(doc->Report(), "STRENGTH LIMIT STATE: FLEXURE (+M ENVELOPE)", 3);
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_GT(rows[2].size(), 73u) << rows[2];
        EXPECT_EQ(rows[2][73], c.mark) << rows[2];
    }
}

/// Final stresses, in either unit system: the tension limit holds at the girder bottom, so a top
/// row is marked for compression only, the negative envelope's top over the pier among them, and
/// the headings say so. Example 3 allows -0.465 ksi of tension and 3.600 ksi of compression; the
/// mark of the first column stands at index 15.
TEST_F(ShortFormTest, FinalTopRowsAreCheckedForCompressionOnly) {
    struct Case {
        const char* what;
        double stress;  // ksi
        char top, bottom;
    };
    const Case cases[] = {
        {"tension beyond the limit", -0.600, ' ', '*'},
        {"tension inside the limit", -0.400, ' ', ' '},
        {"compression at the limit", 3.600, '*', '*'},
        {"compression inside the limit", 3.590, ' ', ' '},
    };
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = AnalysedExample(3, units, kReportShortForm);
        ASSERT_NEAR(doc->m_dAllowFinalTensionAllLoads, -0.465, 0.0005);
        ASSERT_NEAR(doc->m_dAllowFinalCompressionAllLoads, 3.600, 0.0005);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (units == kUnitsUS ? " (US)" : " (metric)"));
            for (int g : {kServiceAllLoadsNegative, kServiceAllLoadsPositive}) {
                for (int e : {kServiceBottom, kServiceTop})
                    doc->m_aServiceStress[kStressStations[0]][g][e] = c.stress;
            }
            doc->BuildTextReport();
            const std::vector<std::string>& lines = doc->Report();
            const std::string heading = LineStartingWith(lines, "FINAL STRESSES (");
            EXPECT_EQ(heading.substr(heading.size() - 23), " (tension: bottom only)") << heading;
            for (const char* envelope : {"Negative Moment Envelope: (top: tension not checked)",
                                         "Positive Moment Envelope:"}) {
                SCOPED_TRACE(envelope);
                const std::vector<std::string> rows = LinesAfter(lines, envelope, 3);
                ASSERT_EQ(rows.size(), 3u);  // deck, top, bottom
                ASSERT_EQ(rows[1].rfind(" +L   t:", 0), 0u) << rows[1];
                EXPECT_EQ(rows[1].at(15), c.top) << rows[1];
                EXPECT_EQ(rows[2].at(15), c.bottom) << rows[2];
            }
        }
    }
}

/// The provided longitudinal force is marked in the short form as in the long form, the mark in
/// place of the first of the two blanks after a cell: example 1 falls short at the bearing
/// centrelines and the faces of the bearings ("165.2*" and "329.6*" in the US form). Both rows
/// (left and right half) print the cells of the long form's rows, and nothing is marked with
/// asterisks off.
TEST_F(ShortFormTest, LongitudinalForceIsMarkedAsInTheLongForm) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (int asterisks : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "units " << units << " asterisks " << asterisks);
            auto doc = AnalysedExample(1, units, kReportShortForm);
            doc->m_bShowAsterisks = asterisks;
            doc->BuildTextReport();
            std::vector<std::string> shortRows;
            const std::string label = units == kUnitsUS ? "Fl_prov,kip " : "Fl_prov,kN ";
            for (const std::string& line : doc->m_saReport) {
                if (line.rfind(label, 0) == 0) shortRows.push_back(line.substr(kShearLabelWidth));
            }
            doc->m_nReportForm = kReportLongForm;
            doc->BuildTextReport();
            std::vector<std::string> longRows;
            for (const std::string& line : doc->m_saReport) {
                if (line.rfind(label, 0) == 0) longRows.push_back(line.substr(kShearLabelWidth));
            }
            ASSERT_EQ(shortRows.size(), 2u);
            EXPECT_EQ(shortRows, longRows);
            const bool marked = shortRows[0].find('*') != std::string::npos &&
                                shortRows[1].find('*') != std::string::npos;
            EXPECT_EQ(marked, asterisks == 1) << shortRows[0] << "\n" << shortRows[1];
            if (units == kUnitsUS && asterisks == 1) {
                EXPECT_EQ(shortRows[0].substr(0, 18), "  165.2*   329.6* ") << shortRows[0];
                EXPECT_EQ(shortRows[1].substr(72), "  329.6*   165.2* ") << shortRows[1];
            }
        }
    }
}

// The short form prints no Vnhr nor Vnh_max: where the resistance a station requires exceeds the
// largest the interface develops, the steel shear friction asks there (Avfc) is marked, as no
// steel makes it up. Example 1 with a 4.0 in top flange: Vnhr = 58.79 klf at both critical
// sections against Vnh_max = 0.3 x 4 x 48 = 57.6 klf; Avfc = (58.79 - 0.28 x 48) / 60 = 0.756
// in2/ft (x 2.11667 = 1.600 mm2/mm); at 0.1L Vnhr = 53.4 klf is within it. With a 4.1 in
// flange (Vnh_max 59.04 klf) nothing is marked, and the cells stand where the marked ones do.
TEST_F(ShortFormTest, InterfaceSteelIsMarkedWhereNoSteelReachesTheResistance) {
    struct Case {
        int units;
        const char* label;
        const char* marked;  // bf 4.0 in
        const char* within;  // bf 4.1 in
    } const cases[] = {
        {kUnitsUS, "Avfc,in2/ft",
         "Avfc,in2/ft  0.756*  0.667   0.482   0.309   0.148   0.000   0.148   0.309   0.482   "
         "0.667   0.756*",
         "Avfc,in2/ft  0.750   0.661   0.477   0.304   0.142   0.000   0.142   0.304   0.477   "
         "0.661   0.750"},
        {kUnitsMetric, "Avfc,mm2/mm",
         "Avfc,mm2/mm  1.600*  1.411   1.021   0.655   0.312   0.000   0.312   0.655   1.021   "
         "1.411   1.600*",
         "Avfc,mm2/mm  1.588   1.400   1.009   0.643   0.300   0.000   0.300   0.643   1.009   "
         "1.400   1.588"},
    };
    for (const Case& c : cases) {
        for (const int asterisks : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "units " << c.units << " asterisks " << asterisks);
            for (const double bf : {4.0, 4.1}) {
                auto doc = Example(1, c.units, [&](CKordelDoc& d) {
                    d.m_nReportForm = kReportShortForm;
                    d.m_bShowAsterisks = asterisks;
                    d.m_dTopFlangeWidth = bf;
                });
                std::string expected = bf == 4.0 ? c.marked : c.within;
                if (asterisks == 0 && expected.back() == '*') {
                    expected.pop_back();
                    std::replace(expected.begin(), expected.end(), '*', ' ');
                }
                EXPECT_EQ(LineStartingWith(doc->Report(), c.label), expected) << "bf " << bf;
            }
        }
    }
}

// ---- Entry lines ---------------------------------------------------------------------------

/// Eight straight-strand rows fill one line, which is followed by a line of two blanks; three
/// debonded groups fill one line with nothing after it.
TEST_F(ShortFormTest, EntryLinesWrapAfterEightRowsAndThreeDebondedGroups) {
    auto doc = AnalysedExample(2, kUnitsUS, kReportShortForm);
    auto setRows = [&](int rows) {
        for (int r = 0; r < kMaxPatternRows; ++r) doc->m_aEndRows[r] = {};
        for (int r = 0; r < rows; ++r) {
            doc->m_aEndRows[r][kRowStraightElevation] = 2.0 * (r + 1);
            doc->m_aEndRows[r][kRowStraightCount] = 2;
        }
        doc->m_nTemplateRowCount = rows;
    };
    auto setDebonded = [&](int groups) {
        doc->m_nStrandGroupCount = groups;
        for (int g = 0; g < groups; ++g) {
            doc->m_aStrandGroup[g] = {};
            doc->m_aStrandGroup[g][kGroupStrands] = 2;
            doc->m_aStrandGroup[g][kGroupElevationEnd] = 2;
            doc->m_aStrandGroup[g][kGroupElevationDrape] = 2;
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 4.5;
        }
        doc->m_anDebondFlags[kDebondFlagEnd] = 1;
        doc->m_anDebondFlags[kDebondFlagMid] = 0;
    };
    const std::string eight =
        "   2@2.00  2@4.00  2@6.00  2@8.00  2@10.00  2@12.00  2@14.00  2@16.00";
    const std::string debonded = " 2@ 2.00/ 2.00 for 4.5,";

    setRows(8);
    setDebonded(3);
    doc->BuildTextReport();
    EXPECT_EQ(LinesAfter(doc->Report(), "Straight Strands:", 3),
              (std::vector<std::string>{" " + eight, "  ",
                                        "Debonding: (Format: no. @ height end/"
                                        "height mid (in) for distance (ft))"}));
    // The end debonding summary follows the entries.
    const std::string summary = "  End Debonding Summary: Total No.";
    std::vector<std::string> after = LinesAfter(doc->Report(), "  end:", 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], "  " + debonded + debonded + debonded);
    EXPECT_EQ(after[1].rfind(summary, 0), 0u) << after[1];

    setRows(9);
    setDebonded(4);
    doc->BuildTextReport();
    EXPECT_EQ(LinesAfter(doc->Report(), "Straight Strands:", 2),
              (std::vector<std::string>{" " + eight, "    2@18.00"}));
    after = LinesAfter(doc->Report(), "  end:", 3);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], "  " + debonded + debonded + debonded);
    EXPECT_EQ(after[1], "  " + debonded);
    EXPECT_EQ(after[2].rfind(summary, 0), 0u) << after[2];
}

/// A line holds four axles. US: a four-axle vehicle takes one line, a five-axle one two. The
/// metric form closes vehicle 1's line after every fourth axle even when it is the last, so a
/// four-axle vehicle 1 is followed by a line of twelve blanks; vehicle 2 keeps the US rule.
TEST_F(ShortFormTest, AxleLinesHoldFourAxles) {
    struct Case {
        int units;
        int vehicle;
        int axles;
        std::size_t lines;
        bool blankLast;
    };
    const Case cases[] = {
        {kUnitsUS, 1, 4, 1, false},     {kUnitsUS, 1, 5, 2, false},
        {kUnitsMetric, 1, 4, 2, true},  {kUnitsMetric, 2, 4, 1, false},
        {kUnitsMetric, 1, 5, 2, false}, {kUnitsUS, 2, 8, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "units " << c.units << " vehicle " << c.vehicle << " axles " << c.axles);
        auto doc = AnalysedExample(1, c.units, kReportShortForm);
        LiveLoadVehicle& v = c.vehicle == 1 ? doc->m_recVehicle1 : doc->m_recVehicle2;
        v = doc->m_recVehicle1;
        v.m_bIncluded = 1;
        v.m_nAxleCount = c.axles;
        for (int j = 0; j < c.axles; ++j) v.m_aAxles[j] = {10.0, 14.0, 14.0};
        doc->BuildTextReport();
        const std::vector<std::string>& lines = doc->Report();
        const std::string heading = "   Vehicle" + std::to_string(c.vehicle) + ":";
        auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.compare(0, heading.size(), heading) == 0;
        });
        ASSERT_NE(at, lines.end());
        std::vector<std::string> axleLines;
        for (auto it = at + 2; it != lines.end() && it->find("Lane Load:") == std::string::npos;
             ++it) {
            axleLines.push_back(*it);
        }
        ASSERT_EQ(axleLines.size(), c.lines);
        EXPECT_EQ(axleLines.back() == std::string(12, ' '), c.blankLast) << axleLines.back();
        EXPECT_NE(axleLines.front().find("1: "), std::string::npos) << axleLines.front();
    }
}

// ---- Distribution-factor notes -------------------------------------------------------------

/// The note behind the moment factor by design code, factor mode, cross-section type and the
/// lever-rule and connection flags; the metric notes carry no governing-lanes text. The factor
/// terms are set to plain numbers so each note reads back exactly.
TEST_F(ShortFormTest, MomentFactorNoteFollowsTheCrossSectionType) {
    struct Case {
        const char* what;
        int units;
        int designCode;
        int mode;
        int type;
        int lever;
        int connected;
        const char* line;
    };
    const Case cases[] = {
        {"entered by the user", kUnitsUS, kSpecLrfd, kValueSpecified, 1, 0, 1,
         "   Dist Facs: M=0.5000  (manually entered)"},
        {"lever rule", kUnitsUS, kSpecLrfd, kValueComputed, 1, 1, 1,
         "   Dist Facs: M=0.5000  (lever rule)"},
        {"LRFD type 2", kUnitsUS, kSpecLrfd, kValueComputed, 2, 0, 1,
         "   Dist Facs: M=0.5000 (Governing # lanes: 2 or more)"},
        {"adjacent boxes not connected", kUnitsUS, kSpecLrfd, kValueComputed, 3, 0, 0,
         "   Dist Facs: M=0.5000 (K=1.2500, C= 2.5000, D= 3.5000, Sufficiently Connected?: No, "
         "Governing # lanes: 2 or more)"},
        {"adjacent boxes connected", kUnitsUS, kSpecLrfd, kValueComputed, 8, 0, 1,
         "   Dist Facs: M=0.5000 (k=  1.75, Sufficiently Connected?: Yes, Governing # lanes: 2 or "
         "more)"},
        {"channels connected", kUnitsUS, kSpecLrfd, kValueComputed, 5, 0, 1,
         "   Dist Facs: M=0.5000 (eg= 20.00 in, n=1.2000, Kg=  100000 in4, Sufficiently "
         "Connected?: Yes, Governing # lanes: 2 or more)"},
        {"not connected, metric", kUnitsMetric, kSpecLrfd, kValueComputed, 9, 0, 0,
         "   Dist Facs: M=0.5000 (K=1.2500, C= 2.5000, D= 3.5000, Sufficiently Connected?: No)"},
        // S = 9 ft = 2.7432 m.
        {"Standard type 0, metric", kUnitsMetric, kSpecStandard, kValueComputed, 0, 0, 1,
         "   Dist Facs: M=0.5000 (S= 2.743 m)"},
        {"Standard multi-beam", kUnitsUS, kSpecStandard, kValueComputed, 2, 0, 1,
         "   Dist Facs: M=0.5000 (S=  4.00 ft, D= 5.500, C= 0.750, K=1.2500, Governing # lanes: 2 "
         "or more)"},
        {"Standard spread boxes", kUnitsUS, kSpecStandard, kValueComputed, 5, 0, 1,
         "   Dist Facs: M=0.5000 (NL= 3, Nb= 5, S= 4.00 ft, k=1.250, W=40.0 ft, Governing # lanes: "
         "2 or more)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = AnalysedExample(1, c.units, kReportShortForm);
        doc->m_nSpecification = c.designCode;
        doc->m_nDistFactorMode = c.mode;
        doc->m_nSuperstructureType = c.type;
        doc->m_anDfLeverRuleFlags[kDfFamilyMoment] = c.lever;
        doc->m_bSufficientlyConnected = c.connected;
        doc->m_anDfGoverningLaneCount[kDfGoverningMoment] = 3;
        doc->m_dDfMoment = 0.5;
        doc->m_dDfK = 1.25;
        doc->m_dDfAdjacentBoxK = 1.75;
        doc->m_adDfBoxKC[kDfBoxC] = 2.5;
        doc->m_adDfBoxKC[kDfBoxD] = 3.5;
        doc->m_adDfKgTerms[kDfEg] = 20.0;
        doc->m_adDfKgTerms[kDfN] = 1.2;
        doc->m_adDfKgTerms[kDfKg] = 100000.0;
        doc->m_adDfStandardTerms[kDfStdBeams] = 5;
        doc->m_adDfStandardTerms[kDfStdWidth] = 40.0;
        doc->m_adDfStandardTerms[kDfStdSpacing] = 4.0;
        doc->m_adDfChannelTerms[kDfChannelD] = 5.5;
        doc->m_adDfChannelTerms[kDfChannelC] = 0.75;
        doc->BuildTextReport();
        EXPECT_EQ(LineStartingWith(doc->Report(), "   Dist Facs: M="), c.line);
    }
}

// ---- Guards and mended faults --------------------------------------------------------------

/// Values that are not numbers never reach a line, and no line is lost for them, in either
/// unit system and with either flexure method (a factored shear that is not finite is beyond
/// the section's maximum resistance: the note that the long form marks it comes in).
TEST_F(ShortFormTest, NonFiniteValuesAreNeverPrinted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (int strain : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "units " << units << " strain " << strain);
            auto doc = AnalysedExample(3, units, kReportShortForm);
            doc->m_bStrainCompatibility = strain;
            doc->BuildTextReport();
            const std::size_t count = doc->Report().size();
            doc->m_adStationX[50] = nan;
            doc->m_dBeamFc = inf;
            doc->m_adAreaAtStation[50][kSectionCaseDeck] = nan;
            doc->m_adDevelopmentLengths[kDevelopmentBonded] = -inf;
            doc->m_aServiceStress[102][kServiceRelease][kServiceTop] = nan;
            doc->m_aServiceStress[50][kServiceAllLoadsNegative][kServiceDeckTop] = inf;
            doc->m_adReleaseTensionSteel[102] = nan;
            doc->m_adDeflectionSummary[kDeflSummaryQuarterFirst] = nan;
            doc->m_adVu[0] = inf;
            doc->m_adAvProvided[100] = nan;
            doc->m_adInterfaceAvf[50] = nan;
            doc->m_aFlexureMr[50][kFlexurePositive] = nan;
            doc->m_aFlexureMrMuRatio[50][kFlexurePositive] = inf;
            doc->m_aStrainCompat[100].m_adSteelForce[kFlexureNegative] = nan;
            doc->m_adStrandForceSummary[kSummaryJackingForce] = inf;
            doc->BuildTextReport();
            EXPECT_FALSE(HoldsNonFinite(doc->Report()));
            const std::string vrMax = LineStartingWith(
                doc->Report(), "Note: The long form marks 1 of 20 stations of Vr_max,");
            EXPECT_NE(vrMax.find(units == kUnitsUS ? "*/-- kip (Vr_max/Vu) at 0.00 ft."
                                                   : "*/-- kN (Vr_max/Vu) at 0.000 m."),
                      std::string::npos)
                << vrMax;
            EXPECT_EQ(doc->Report().size(), count + 1);
        }
    }
}

/// The analysis visits vehicle 2 last even when it is left out; the span data of a continuous
/// chain name the vehicle that was analysed, not the empty slot.
TEST_F(ShortFormTest, ContinuousChainNamesTheAnalysedVehicle) {
    auto doc = AnalysedExample(3, kUnitsUS, kReportShortForm);
    ASSERT_EQ(doc->m_recVehicle2.m_bIncluded, 0);
    EXPECT_EQ(LineStartingWith(doc->Report(), "   Vehicle  ="),
              "   Vehicle  = HL-93 (Mult= 1.000)");
}

/// Draped strands at the girder end stand at the draped elevation of their row (the one the
/// strand groups take), not at the straight strands' elevation of that row.
TEST_F(ShortFormTest, DrapedStrandsAtTheEndShowTheirOwnElevation) {
    auto doc = AnalysedExample(1, kUnitsUS, kReportShortForm);
    int row = -1;
    for (int r = 0; r < kMaxPatternRows && row < 0; ++r) {
        if (doc->m_aEndRows[r][kRowDrapedCount] != 0) row = r;
    }
    ASSERT_GE(row, 0);
    doc->m_aEndRows[row][kRowStraightElevation] = 12.0;
    doc->m_aEndRows[row][kRowDrapedElevation] = 61.5;
    doc->BuildTextReport();
    const std::vector<std::string> end = LinesAfter(doc->Report(), "  @ beam end:", 1);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NE(end[0].find("@61.50"), std::string::npos) << end[0];
    EXPECT_EQ(end[0].find("@12.00"), std::string::npos) << end[0];
}

/// The metric diaphragm weight is printed in kN and labelled so: example 2 has 0.730 kip
/// diaphragms, 0.730 x 4.4482 = 3.247 kN.
TEST_F(ShortFormTest, MetricDiaphragmWeightIsLabelledInKilonewtons) {
    auto doc = AnalysedExample(2, kUnitsMetric, kReportShortForm);
    EXPECT_EQ(LineStartingWith(doc->Report(), "                  Diaphragms:"),
              "                  Diaphragms: Weight= 3.247 kN  Locations: Std: L/4 L/2 ");
}

/// A continuous girder with no negative moment at either end prints the "-M" headings and no
/// rows, in either unit system: a row there would compare Mr with no demand (Mr/Mu 0, marked).
TEST_F(ShortFormTest, NegativeMomentRowsOnlyWhereThereIsNegativeMoment) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        auto doc = AnalysedExample(3, units, kReportShortForm);
        doc->m_aFactoredMomentEnvelope[0][kStrengthINegative] = 0.0;
        doc->m_aFactoredMomentEnvelope[100][kStrengthINegative] = -0.0000005;
        doc->BuildTextReport();
        const std::vector<std::string> tail =
            LinesAfter(doc->Report(), "STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)", 10);
        EXPECT_EQ(tail.size(), 2u);
    }
}

// With 40 #9 deck bars the pier's row of example 3 takes its bars at 53.7 ksi (c/ds 0.62): the
// short form, too, names the row and the stress after its table.
TEST_F(ShortFormTest, BarsBelowYieldAreNamedAfterTheFlexureTable) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        auto doc = Example3WithDeckBars(40, 9, units, kReportShortForm);
        const std::vector<std::string> tail =
            LinesAfter(doc->Report(), "STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)", 10);
        ASSERT_EQ(tail.size(), 4u);  // headings, the pier's row and the note
        const double x = doc->m_adStationX[kStationRightBearing];
        EXPECT_EQ(tail[3], units == kUnitsUS
                               ? Format("Note: At %.2f ft c/ds exceeds 0.6: fs=53.7 ksi from the "
                                        "strains, below fy=60.0 ksi.",
                                        x)
                               : Format("Note: At %.2f m c/ds exceeds 0.6: fs=370.5 MPa from the "
                                        "strains, below fy=413.7 MPa.",
                                        x * 0.3048));
    }
}

/// Prestress given as one jacking force: both forms print the force lines in place of the
/// pattern, whose rows and groups the force entry puts out of use.
TEST_F(ShortFormTest, JackingForceEntryReplacesThePatternInBothUnits) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units == kUnitsUS ? "US" : "metric");
        auto doc = AnalysedExample(1, units, kReportShortForm);
        doc->m_nPretensionEntryMode = kEntryPrestressForce;
        doc->BuildTextReport();
        const std::string heading =
            units == kUnitsUS ? "STRAND PATTERN:" : "STRAND PATTERN: (No. @ Elev.(m))";
        const std::vector<std::string> next = LinesAfter(doc->Report(), heading, 1);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0],
                  "Method: Prestressing specified as total jacking force and CG @ Beam End, CG @ "
                  "Drape Point");
    }
}

/// A note of the short form that names what the long form marks of a check it does not print:
/// "Note: The long form marks <marked> of <judged> <places> of <check>", then ", the worst
/// <worst>." or ": " and what the marks are (the stripping cases' failing stresses and Astt
/// tensions, each factor of safety marked).
struct MarkNote {
    std::string line;
    int marked = 0;
    int judged = 0;
    std::string places;  ///< the noun as the note gives it, in the singular for one
    std::string check;
    std::string detail;  ///< after the check: the worst, or what the marks are
};

std::vector<MarkNote> MarkNotes(const std::vector<std::string>& report) {
    static const std::regex note(
        "^Note: The long form marks ([0-9]+) of ([0-9]+) (stresse?s?|stations?|strength rows?|"
        "rows?|factors? of safety) of (.+?)(?:, the worst |: )(.+)$");
    std::vector<MarkNote> notes;
    std::smatch m;
    for (const std::string& line : report) {
        if (std::regex_match(line, m, note))
            notes.push_back({line, std::stoi(m[1]), std::stoi(m[2]), m[3], m[4], m[5]});
    }
    for (const MarkNote& n : notes) {
        // The noun agrees with the count it follows; the note ends with its full stop.
        const bool one = n.judged == 1;
        EXPECT_EQ(one, n.places == "stress" || n.places == "station" || n.places == "row" ||
                           n.places == "strength row" || n.places == "factor of safety")
            << n.line;
        EXPECT_EQ(n.detail.back(), '.') << n.line;
    }
    return notes;
}

/// The noun of a note's places in the plural.
std::string Plural(const std::string& places) {
    if (places == "stress") return "stresses";
    if (places.rfind("factor", 0) == 0) return "factors of safety";
    return places.back() == 's' ? places : places + 's';
}

/// The part of a mark's place after its value: "* at Lt (103.00 ft)" of "2.794* at Lt (103.00
/// ft)", the mark kept, the value's digits (which the short form's narrow columns print fewer of)
/// left out.
std::string MarkAndPlace(const MarkedCheck& m) {
    const std::size_t at = m.where.find(" at ");
    return at == std::string::npos || at == 0 ? m.where : m.where.substr(at - 1);
}

/// The row of a mark of a stress table as its label and the labels over it name it ("P+Pm b").
std::string RowOf(const MarkedCheck& m) {
    return m.check.substr(m.check.rfind(": ") + 2);
}

/// The places of the failing marks of `marks` whose check holds one of `words`: "<value> at
/// <station> (<location>)".
std::set<std::string> MarkedPlaces(const std::vector<MarkedCheck>& marks,
                                   std::initializer_list<const char*> words) {
    std::set<std::string> places;
    for (const MarkedCheck& m : marks) {
        const bool named = std::any_of(words.begin(), words.end(), [&m](const char* w) {
            return m.check.find(w) != std::string::npos;
        });
        if (named && !m.answeredByBondedSteel) places.insert(m.where);
    }
    return places;
}

/// The short form names every check the long form marks, on the designs the girder summary is
/// held to, and counts what the long form marks. Every check it prints says NG where the long
/// form marks it: the stirrups and the longitudinal reinforcement at each station, the flexure
/// rows it prints (mid-span, the ends over negative moment) and the tendons' stresses, each marked
/// at the same places with the same values, and the stress rows, at the same places with the same
/// mark ("#" where the long form has "#", a reminder of bonded reinforcement where the long form's
/// is). A check it does not print has its note, with the count of the long form's marks; no note
/// names a check the long form does not mark.
TEST_F(ShortFormTest, NamesEveryCheckTheLongFormMarks) {
    int notesMet = 0;
    for (const MarkedDesign& design : MarkedDesigns()) {
        SCOPED_TRACE(design.name);
        auto doc = design.make();
        if (!doc) continue;
        const std::vector<MarkedCheck> longMarks = MarkedChecks(doc->MarkedReportLines().report);
        doc->m_bShowAsterisks = 1;
        doc->SetReportForm(kReportShortForm);
        const std::vector<std::string>& report = doc->Report();
        std::vector<MarkedCheck> shortMarks;
        for (MarkedCheck& m : MarkedChecks(report))
            if (RowOf(m) != "Note") shortMarks.push_back(std::move(m));  // a note's worst

        EXPECT_EQ(MarkedPlaces(shortMarks, {"Av_prv"}), MarkedPlaces(longMarks, {"Av_prv"}));
        if (doc->m_nShearMethod == kShearLrfdSectional) {
            EXPECT_EQ(MarkedPlaces(shortMarks, {"Fl_prov"}), MarkedPlaces(longMarks, {"Fl_prov"}));
        }
        EXPECT_EQ(MarkedPlaces(shortMarks, {"PT Tendon Stress Check"}),
                  MarkedPlaces(longMarks, {"PT Tendon Stress Check"}));
        // The flexure rows it prints (mid-span, the ends over negative moment) are marked where
        // the long form marks the row at the same place (the long form's negative table places
        // its rows from the left bearing of the span, the short form from the girder's).
        const int span = doc->m_nCurrentSpan;
        const double offset = doc->m_adGirderOffsetLeft[span] + doc->m_adPadOffsetLeft[span];
        std::set<std::string> flexureRows;
        for (const MarkedCheck& m : longMarks) {
            if (m.block.rfind("Strength Limit State: Flexure (", 0) != 0) continue;
            const bool negative = m.block.find("(-M") != std::string::npos;
            const double x = std::atof(m.where.c_str() + m.where.find(" at ") + 4);  // ft
            flexureRows.insert(Format("%s%.2f", negative ? "-M" : "+M", negative ? x - offset : x));
        }
        for (const char* sign : {"+M", "-M"}) {
            const std::vector<std::string> rows = LinesAfter(
                doc->Report(), std::string("STRENGTH LIMIT STATE: FLEXURE (") + sign + " ENVELOPE)",
                12);
            for (const std::string& row : rows) {
                // The table ends at a note, a heading or a blank line.
                if (row.empty() || std::isalpha(static_cast<unsigned char>(row[0]))) break;
                char* end = nullptr;
                const double x = std::strtod(row.c_str(), &end);  // ft
                if (end == row.c_str()) continue;                 // its headings
                const bool marked = row.find('*') != std::string::npos;
                EXPECT_EQ(marked, flexureRows.count(Format("%s%.2f", sign, x)) > 0) << row;
            }
        }
        const std::vector<MarkNote> notes = MarkNotes(report);
        std::vector<bool> noteMet(notes.size(), false);
        // The note of `check` (its words after "of"), which must count `marked` `places`.
        const auto expectNote = [&](const std::string& check, const std::string& places,
                                    int marked) -> const MarkNote* {
            for (std::size_t i = 0; i < notes.size(); ++i) {
                if (notes[i].check != check || Plural(notes[i].places) != places) continue;
                noteMet[i] = true;
                ++notesMet;
                EXPECT_EQ(notes[i].marked, marked) << notes[i].line;
                return &notes[i];
            }
            ADD_FAILURE() << "no note of the " << marked << " " << places << " of " << check
                          << " the long form marks";
            return nullptr;
        };
        // The marks of the long form, by the check the short form names them under.
        std::map<std::string, std::multiset<std::string>> longRows, shortRows;
        std::map<std::pair<std::string, std::string>, std::set<std::string>> counted;
        int strippingFailing = 0, strippingSteel = 0;
        // The factors of safety marked, as a note names them: "Against Rollover 0.758*".
        std::map<std::string, std::vector<std::string>> factors;
        std::vector<std::string> unmatched;
        const bool releaseTable = !StrippingTableHoldsRelease(*doc);
        for (const MarkedCheck& m : longMarks) {
            const auto has = [&m](const char* words) {
                return m.check.find(words) != std::string::npos;
            };
            const std::string place = MarkAndPlace(m);
            if (m.block.rfind("Service Limit State: Stresses", 0) == 0 &&
                (m.table.rfind("CONCRETE STRESSES AT", 0) == 0 ||
                 m.table.rfind("STRESS COMBOS", 0) == 0)) {
                longRows[RowOf(m)].insert(place + (m.answeredByBondedSteel ? " Astt" : ""));
            } else if (m.table.rfind("STRIPPING ANALYSIS", 0) == 0) {
                // A failure, or a tension its case's Astt carries: both marks are counted.
                counted[{"the stripping cases", "stresses"}].insert(m.key);
                ++(m.answeredByBondedSteel ? strippingSteel : strippingFailing);
            } else if (m.answeredByBondedSteel) {
                unmatched.push_back(m.name);  // a reminder of no table the notes count
            } else if (m.table.rfind("HANDLING ANALYSIS", 0) == 0 ||
                       m.table.rfind("SHIPPING ANALYSIS", 0) == 0) {
                const std::string stage =
                    m.table.rfind("HANDLING", 0) == 0 ? "the lifting check" : "the shipping check";
                if (has("Stresses"))
                    counted[{stage, "stresses"}].insert(m.key);
                else
                    counted[{stage, "strength rows"}].insert(m.caseName +
                                                             m.where.substr(m.where.find(" at ")));
            } else if (m.table.rfind("STABILITY ANALYSIS", 0) == 0) {
                const bool shipping = m.table.find("shipping") != std::string::npos;
                const std::string stability =
                    shipping ? "the shipping stability" : "the lifting stability";
                counted[{stability, "factors of safety"}].insert(m.key);
                const std::string label = "Factor of Safety ";
                factors[stability].push_back(m.check.substr(m.check.find(label) + label.size()) +
                                             " " + m.where.substr(0, m.where.find(' ')));
            } else if (m.block == "Strength Limit State: Vertical Shear" &&
                       (has("Vr_max") || has("phiVn_max"))) {
                counted[{has("Vr_max") ? "Vr_max" : "phiVn_max", "stations"}].insert(place);
            } else if (m.block == "Strength Limit State: Vertical Shear" && has("Fl_prov") &&
                       doc->m_nShearMethod != kShearLrfdSectional) {
                counted[{"Fl_prov", "stations"}].insert(place);
            } else if (m.block.rfind("Strength Limit State: Flexure (", 0) == 0) {
                // The rows it prints are checked above; here the note where a marked row is not
                // printed.
                const bool negative = m.block.find("(-M") != std::string::npos;
                counted[{negative ? "its -M flexure table" : "its +M flexure table", "rows"}]
                    .insert(m.where.substr(m.where.find(" at ")));
            } else if (has("Live Load Deflection")) {
                const std::string vehicle = m.check.substr(m.check.find("Vehicle"), 8);
                const bool named = std::any_of(report.begin(), report.end(), [&](auto& line) {
                    return line.rfind(
                               "Note: The long form marks the live load deflection of " + vehicle,
                               0) == 0;
                });
                EXPECT_TRUE(named) << "no note of " << m.name;
            } else if (!(m.block == "Strength Limit State: Vertical Shear" ||
                         m.block == "Strength Limit State: Interface Shear" ||
                         has("PT Tendon Stress Check") || has("End Debonding Summary"))) {
                unmatched.push_back(m.name);  // none of the checks the short form prints
            }
        }
        for (const std::string& name : unmatched)
            ADD_FAILURE() << "a mark of the long form the short form does not name: " << name;
        // The stress rows: those it prints carry the same marks; a final row it does not print
        // has its note.
        for (const MarkedCheck& m : shortMarks) {
            if ((m.table.rfind("RELEASE STRESSES", 0) == 0 && !releaseTable) ||
                m.check.find("PT Tendon Stress Check") != std::string::npos)
                continue;
            if (m.table.rfind("RELEASE STRESSES", 0) == 0 ||
                m.table.rfind("POST-TENSIONING STRESSES", 0) == 0 ||
                m.table.rfind("FINAL STRESSES", 0) == 0)
                shortRows[RowOf(m)].insert(MarkAndPlace(m) +
                                           (m.answeredByBondedSteel ? " Astt" : ""));
        }
        // A row it prints carries the long form's marks; one it does not print has its note.
        for (const auto& [row, places] : longRows) {
            SCOPED_TRACE(row);
            if (shortRows.count(row))
                EXPECT_EQ(shortRows[row], places);
            else
                expectNote(row, "stations", static_cast<int>(places.size()));
        }
        for (const auto& [row, places] : shortRows)
            EXPECT_TRUE(longRows.count(row)) << "marks the long form does not print: " << row;
        for (const auto& [check, places] : counted) {
            // The flexure rows it prints are compared above: a note only where one is not.
            bool noted = check.first.find("flexure") == std::string::npos;
            for (const MarkNote& n : notes) noted = noted || n.check == check.first;
            if (!noted) continue;
            const MarkNote* n =
                expectNote(check.first, check.second, static_cast<int>(places.size()));
            if (n == nullptr) continue;
            // The stripping note says how many fail and how many need Astt, in the summary's
            // words; a stability note names each factor marked, with its value and mark.
            if (check.first == "the stripping cases") {
                EXPECT_EQ(
                    n->detail.find(Format("%d failing", strippingFailing)) != std::string::npos,
                    strippingFailing > 0)
                    << n->line;
                EXPECT_EQ(n->detail.find(Counted(strippingSteel, "tension needs Astt",
                                                 "tensions need Astt")) != std::string::npos,
                          strippingSteel > 0)
                    << n->line;
            }
            for (const std::string& factor : factors[check.first])
                EXPECT_NE(n->detail.find(factor), std::string::npos) << factor << ": " << n->line;
        }
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_TRUE(noteMet[i]) << "a note of no mark of the long form: " << notes[i].line;
    }
    EXPECT_GT(notesMet, 10);
}

/// The short form keeps the long form's own marks and labels, as designs engineers reported
/// show: a release tension beyond even the limit with bonded reinforcement is "#" (not the "*"
/// of the reminder of that steel), a non-composite girder's all-loads row keeps its whole label,
/// and a final combination it does not print is named with its mark and unit. A note says of
/// each kind of mark what it is: the stripping cases' failing stresses apart from the top
/// tensions that need the Astt the long form sizes (of the 130 totals of five cases, the girder's
/// moment alone judging nothing), with the largest Astt, also where every mark is such a tension;
/// and each factor of safety marked, one factor in the singular.
TEST_F(ShortFormTest, KeepsTheLongFormsMarksAndLabels) {
    struct Case {
        const char* file;
        int units;
        const char* lead;  // of the line
        const char* holds;
    } const cases[] = {
        {"short_form_marks.kdx", kUnitsUS, "PS+Bm t:", " -0.575# "},
        {"short_form_label.kdx", kUnitsUS, "P+Pm+Lt:", " 3.617* "},
        {"short_form_label.kdx", kUnitsUS, "(SIII)b:", " -1.165* "},
        {"pier_min_reinf_lrfd5.kdx", kUnitsUS,
         "Note: The long form marks 1 of 13 stations of P+Pm b,",
         "the worst 2.794* ksi at Lt (103.00 ft)."},
        // Cases A to E: 20 compressions beyond 2.250 ksi and 16 top tensions within -0.459 ksi
        // where Astt is sized; its largest, 1.4187 in2 x 645.16 = 915.3 mm2.
        {"stripping_failing_and_astt.kdx", kUnitsUS,
         "Note: The long form marks 36 of 130 stresses of the stripping cases: ",
         ": 20 failing, 16 tensions need Astt."},
        {"stripping_failing_and_astt.kdx", kUnitsUS, "Note: The worst stripping stress is ",
         " is 2.476* ksi at Lift (6.00 ft), Case C; the largest Astt 1.419 in2 at Lift (6.00 "
         "ft), Case C."},
        {"stripping_failing_and_astt.kdx", kUnitsMetric, "Note: The worst stripping stress is ",
         " is 17.073* MPa at Lift (1.829 m), Case C; the largest Astt 915.3 mm2 at Lift (1.829 "
         "m), Case C."},
        // Cases C, D and E: -0.205* at the lifting points, each with its 0.624 in2.
        {"strands_found_unreleasable.kdx", kUnitsUS,
         "Note: The long form marks 4 of 130 stresses of the stripping cases: ",
         ": 4 tensions need Astt, the largest 0.624 in2 at Lift (9.00 ft), Case C."},
        {"shipping_rollover_below_one.kdx", kUnitsUS,
         "Note: The long form marks 2 of 2 factors of safety of the shipping stability: ",
         ": Against Cracking 0.585* (min 1.0), Against Rollover 0.758* (min 1.5)."},
        {"lifting_below_one.kdx", kUnitsMetric,
         "Note: The long form marks 1 of 1 factor of safety of the lifting stability: ",
         ": for Stability 0.671* (min 1.0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ", units " << c.units);
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnOpenDocument(CasePath(c.file)));
        doc->m_nUnits = c.units;
        doc->m_bShowAsterisks = 1;
        doc->m_nReportForm = kReportShortForm;
        doc->RunAnalysis();
        const std::string line = LineStartingWith(doc->Report(), c.lead);
        EXPECT_NE(line.find(c.holds), std::string::npos) << c.lead << " line: " << line;
    }
}

/// Example 4, post-tensioned: its first stresses are named for post-tensioning, and the tendons'
/// stress check stands after them, marked as in the long form (190.4*/189.0 at the left
/// anchorage).
TEST_F(ShortFormTest, PostTensionedGirderNamesItsStageAndChecksItsTendons) {
    auto doc = AnalysedExample(4, kUnitsUS, kReportShortForm);
    doc->m_bShowAsterisks = 1;
    doc->SetReportForm(kReportShortForm);
    const std::vector<std::string>& report = doc->Report();
    EXPECT_EQ(LineStartingWith(report, "RELEASE STRESSES"), "");
    EXPECT_NE(LineStartingWith(report, "POST-TENSIONING STRESSES (Allowable: tens="), "");
    const std::string anchorage = LineStartingWith(report, "  After Seating : L End:");
    EXPECT_NE(anchorage.find("@anchorage: 190.4*/189.0"), std::string::npos) << anchorage;
}

/// The short form's camber at release and erection holds the tendons' camber, as the long
/// form's Beam+P/S does: one value for the girder with all its prestress.
TEST_F(ShortFormTest, CamberOfBeamAndPrestressHoldsTheTendons) {
    auto doc = AnalysedExample(4, kUnitsUS, kReportShortForm);
    const double* mid = doc->m_adCamberSummary;
    ASSERT_NE(mid[kCamberPostTension], 0.0);
    const std::string line = LineStartingWith(doc->Report(), "  Beam+Prestress  :");
    const std::string release =
        Format("MID PT: @release=%6.2f in  @erect=%6.2f in",
               mid[kCamberPretension] + mid[kCamberPostTension] + mid[kCamberGirder],
               mid[kCamberPretensionErection] + mid[kCamberPostTensionErection] +
                   mid[kCamberGirderErection]);
    EXPECT_NE(line.find(release), std::string::npos) << line << "\n" << release;
}

}  // namespace
}  // namespace kordel::test
