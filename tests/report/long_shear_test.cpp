// Long form: vertical shear tables and the pretensioned anchorage zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "document/unit_conversions.h"
#include "engine/checks/check_marks.h"
#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

class LongShearTest : public ReportTest {
  protected:
    static std::vector<std::string> Lines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{
            doc, lines, doc.m_nUnits == kUnitsMetric, {}, doc.m_bShowAsterisks ? "*" : " ", {},
            {},  {}};
        WriteVerticalShearBlock(ctx);
        return lines;
    }

    static int FindPrefix(const std::vector<std::string>& lines, const std::string& prefix,
                          int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return -1;
    }
};

std::string Suffix(int units) {
    return units == kUnitsUS ? "_us" : "_metric";
}

// The four examples in their own shear method, US and metric. Each golden was read once line by
// line against the report's formats.
TEST_F(LongShearTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = AnalysedExample(n, units);
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines, "long_shear_ex" + std::to_string(n) + Suffix(units));
        }
    }
}

// Each method's layout: the simplified procedure (LRFD, example 1), the empirical Vci/Vcw method
// (Standard Specifications, example 1) and the empirical method on the continuous example with
// Vc between the quarter points evaluated as reinforced (the "Vc method" row).
TEST_F(LongShearTest, MethodVariantsMatchTheirGoldens) {
    struct Case {
        const char* name;
        int example, designCode, method, quarterPoints;
    };
    const Case cases[] = {
        {"long_shear_simplified", 1, kSpecLrfd, 2, 0},
        {"long_shear_empirical_standard_code", 1, kSpecStandard, 3, 0},
        {"long_shear_empirical_continuous", 3, kSpecStandard, 3, 1},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.name << " units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(c.example);
            doc->m_nUnits = units;
            doc->m_nSpecification = c.designCode;
            doc->m_nShearMethod = c.method;
            doc->m_bVcQuarterPtsReinforced = c.quarterPoints;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            EXPECT_EQ(FindPrefix(lines, "Vc method") >= 0, c.quarterPoints == 1);
            ExpectMatchesGolden(lines, std::string(c.name) + Suffix(units));
        }
    }
}

// A method code outside 1 to 3 leaves the heading followed directly by the anchorage zone.
// A row of the shear table prints one label in both halves, in every method and both unit
// systems (the stirrups provided, the longitudinal force provided and the simplified procedure's
// Vs were labelled two ways), so that a check is named once. The Standard Specifications' table
// names every force in one word, "kip", its maximum resistance among them.
TEST_F(LongShearTest, EachRowHasOneLabelInBothHalves) {
    struct Case {
        const char* name;
        int designCode, method;
    };
    const Case cases[] = {
        {"sectional", kSpecLrfd, 1},
        {"simplified", kSpecLrfd, 2},
        {"Standard Specifications", kSpecStandard, 3},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.name << " units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(1);
            doc->m_nUnits = units;
            doc->m_nSpecification = c.designCode;
            doc->m_nShearMethod = c.method;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            // The labels of each half: its rows from its "Location:" line to the blank line.
            std::vector<std::vector<std::string>> halves;
            for (int i = FindPrefix(lines, "Location:"); i >= 0;
                 i = FindPrefix(lines, "Location:", i + 1)) {
                halves.emplace_back();
                for (std::size_t k = static_cast<std::size_t>(i) + 1;
                     k < lines.size() && lines[k].find_first_not_of(' ') != std::string::npos; ++k)
                    // The label fills the first kShearLabelWidth characters.
                    halves.back().push_back(lines[k].substr(
                        0, lines[k].find_last_not_of(' ', kShearLabelWidth - 1) + 1));
            }
            ASSERT_EQ(halves.size(), 2u);
            EXPECT_EQ(halves[0], halves[1]);
            const std::string stirrups = units == kUnitsUS ? "Av_prv,in2/ft" : "Av_prv,mm2/mm";
            EXPECT_NE(std::find(halves[0].begin(), halves[0].end(), stirrups), halves[0].end());
            if (c.method == 3 && units == kUnitsUS) {
                for (const std::string& label : halves[0]) {
                    const bool kip =
                        label.size() > 2 && label.compare(label.size() - 2, 2, ",k") == 0;
                    EXPECT_FALSE(kip) << label;
                }
                EXPECT_NE(std::find(halves[0].begin(), halves[0].end(), "phiVn_max,kip"),
                          halves[0].end());
            }
        }
    }
}

/// The ten values of the row labelled `label` in the half table whose "Location:" line is at
/// `location`, as printed (marks dropped).
std::vector<double> PrintedRow(const std::vector<std::string>& lines, int location,
                               const std::string& label) {
    for (std::size_t k = static_cast<std::size_t>(location) + 1;
         k < lines.size() && lines[k].find_first_not_of(' ') != std::string::npos; ++k) {
        const std::string& line = lines[k];
        if (line.compare(0, kShearLabelWidth, PaddedLabel(label, kShearLabelWidth)) != 0) continue;
        std::vector<double> values;
        for (std::size_t at = kShearLabelWidth; at < line.size() && values.size() < 10; at += 9) {
            values.push_back(std::strtod(line.substr(at, 7).c_str(), nullptr));
        }
        return values;
    }
    ADD_FAILURE() << "no row " << label;
    return std::vector<double>(10, 0.0);
}

// The columns of the shear tables stand in the order of their stations, each cell under the
// heading of its own station: example 1's critical sections lie 5.30 ft from each bearing, past
// 0.05L (5.25 ft) from it, and print after 0.05L on the left and before 0.95L on the right;
// example 2's lie short of it (2.84 ft) and print before 0.05L and after 0.95L. Both forms and
// both unit systems: each heading, the location under it and the shear Vu under that are its
// station's.
TEST_F(LongShearTest, TheColumnsStandInTheOrderOfTheirStations) {
    struct Case {
        int example;
        const char* left;   // the headings about the left critical section
        const char* right;  // and about the right one
    } const cases[] = {
        {1, "0.05L    CritV    0.10L", "0.90L    CritV    0.95L"},
        {2, "Fc-brng    CritV    0.05L", "0.95L    CritV  Fc-brng"},
    };
    for (const Case& c : cases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            for (const int form : {kReportLongForm, kReportShortForm}) {
                SCOPED_TRACE(testing::Message() << "example " << c.example << ", units " << units
                                                << ", form " << form);
                const auto doc = AnalysedExample(c.example, units, form);
                const std::vector<std::string>& lines = doc->Report();
                const double ft = units == kUnitsUS ? 1.0 : kFtToM;
                const double kip = units == kUnitsUS ? 1.0 : kKipToKn;
                int half = 0;
                for (int at = FindPrefix(lines, "Location:"); at > 0;
                     at = FindPrefix(lines, "Location:", at + 1), ++half) {
                    const bool right = half == 1;
                    const std::string& heading = lines[static_cast<std::size_t>(at - 1)];
                    EXPECT_NE(heading.find(right ? c.right : c.left), std::string::npos) << heading;
                    const int vu = FindPrefix(lines, units == kUnitsUS ? "Vu,kip " : "Vu,kN ", at);
                    ASSERT_GT(vu, at);
                    const std::string& shear = lines[static_cast<std::size_t>(vu)];
                    std::istringstream names(heading);
                    const StressColumns columns = ShearColumns(*doc, right);
                    for (int i = 0; i < 10; ++i) {
                        const int s = columns.column[i].station;
                        std::string name;
                        names >> name;
                        EXPECT_EQ(name, columns.column[i].name) << i;
                        const std::size_t cell = kShearLabelWidth + 9 * static_cast<std::size_t>(i);
                        const std::string& location = lines[static_cast<std::size_t>(at)];
                        EXPECT_NEAR(std::strtod(location.substr(cell - 1, 8).c_str(), nullptr),
                                    doc->m_adStationX[s] * ft, 0.005)
                            << name;
                        EXPECT_NEAR(std::strtod(shear.substr(cell, 7).c_str(), nullptr),
                                    doc->m_adVu[s] * kip, 0.05)
                            << name;
                    }
                }
                EXPECT_EQ(half, 2);
            }
        }
    }
}

// The longitudinal reinforcement rows give what their demands are found from: each demand,
// worked by hand from the printed values of its column, is the one printed.
//   F = 12 |Mu_l| / (phi_f dv_l) + (|Vu_l / phi_v - Vp| - Vs / 2) cot(theta),
// Vs the required ("FlReqVsMin") or the provided ("FlReqVsPrv"); between a bearing and CritV
// (the faces, and a hundredth point short of CritV) theta is CritV's, and at the face of a
// simple span's bearing (no moment) Vp and Vs are CritV's too. phi_f is the flexure's at the face
// Mu_l puts in tension (1.0 prestressed, 0.9 the deck bars). Example 1 (simple span, strands) and
// example 3 (continuous: the deck bars near the pier, the strands from the same columns where the
// governing pair sags), US units.
TEST_F(LongShearTest, LongitudinalRowsCanBeCheckedByHand) {
    for (int example : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "example " << example);
        const auto doc = AnalysedExample(example);
        const CKordelDoc& d = *doc;
        const double phiV = 0.9;
        const std::vector<std::string> lines = Lines(d);
        int halves = 0;
        for (int at = FindPrefix(lines, "Location:"); at >= 0;
             at = FindPrefix(lines, "Location:", at + 1), ++halves) {
            const bool right = halves == 1;
            const StressColumns columns = ShearColumns(d, right);
            const auto station = [&](int c) { return columns.column[c].station; };
            const auto row = [&](const char* label) { return PrintedRow(lines, at, label); };
            const std::vector<double> M = row("Mu_l,k-ft"), V = row("Vu_l,kip"),
                                      dv = row("dv_l,in"), Vp = row("Vp,kip"),
                                      theta = row("theta,deg"), VsReq = row("Vs_req,kip"),
                                      VsPrv = row("Vs_prv,kip"), Fmin = row("FlReqVsMin,kip"),
                                      Fprv = row("FlReqVsPrv,kip");
            // The CritV column, where it stands among the columns in station order.
            int crit = 0;
            while (crit < 9 &&
                   station(crit) != (right ? kStationRightCritical : kStationLeftCritical))
                ++crit;
            const int faces[2] = {right ? 9 : 0, right ? 8 : 1};  // CL-brng, Fc-brng
            for (int c = 0; c < 10; ++c) {
                SCOPED_TRACE(testing::Message() << "column " << c);
                const int s = station(c);
                // Between the bearing and CritV (the faces, and a tenth point short of CritV).
                const double xCrit = d.m_adStationX[station(crit)];  // ft
                const bool nearBearing = c == faces[0] || c == faces[1] ||
                                         (right ? d.m_adStationX[s] > xCrit
                                                : d.m_adStationX[s] < xCrit);
                const bool simpleFace = d.m_bContinuous == 0 && c == faces[1];
                const int own = simpleFace ? crit : c;
                const double cot = 1.0 / std::tan(Radians(theta[nearBearing ? crit : c]));
                const int side = M[c] < 0.0 ? kFlexureNegative : kFlexurePositive;
                const double flexure = 12.0 * std::fabs(M[c]) / (d.m_aFlexurePhi[s][side] * dv[c]);
                const double shear = std::fabs(V[c] / phiV - Vp[own]);
                EXPECT_NEAR(flexure + (shear - 0.5 * VsReq[own]) * cot, Fmin[c], 0.6);
                EXPECT_NEAR(flexure + (shear - 0.5 * VsPrv[own]) * cot, Fprv[c], 0.6);
            }
        }
        EXPECT_EQ(halves, 2);
    }
}

// A section whose tension side has no steel developed there says what it took in place of what
// that steel would give, under its half table: example 3 with span 2 as the girder (119 ft on its
// 118-ft design span), its deck bars laid from 0 to 109 ft, short of the right pier. From 0.95L to
// the pier the sections hog over no developed bar: ex 0.001 (its upper limit under Appendix B5, the
// strain of a tension side that nothing holds) and dv 0.72 h = 0.72 x 80 = 57.60 in, not 0.9 ds;
// the Standard Specifications' d 0.8 h = 64.0 in, not the depth to the deck's bottom; each method
// says its own, in both forms and both unit systems.
TEST_F(LongShearTest, ASectionWithoutTensionSteelSaysWhatItTook) {
    struct Case {
        const char* what;
        int method, b5;
        const char* taken;
        double depth;  // in: dv, or the Standard Specifications' d = 0.8 x 80
    } cases[] = {
        {"Appendix B5", kShearLrfdSectional, 1, "ex = 0.001 (its upper limit), dv = 0.72h.", 57.6},
        {"general procedure", kShearLrfdSectional, 0, "es = 0.006 (its upper limit), dv = 0.72h.",
         57.6},
        {"simplified procedure", kShearLrfdSimplified, 0, "dv = 0.72h.", 57.6},
        {"Standard Specifications", kShearStandardVciVcw, 0, "d = 0.8h.", 64.0},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.what << " units " << units);
            const auto doc = Example(3, units, [&c](CKordelDoc& d) {
                d.m_nCurrentSpan = 2;
                d.m_dGirderLength = d.m_dReleaseSpan = 119.0;
                d.m_dDesignSpan = 118.0;
                d.m_adDeckRebarRows[0][kRebarRowEnd] = 109.0;
                if (c.method == kShearStandardVciVcw) UseStandardSpecifications(d);
                d.m_nShearMethod = c.method;
                d.m_bShearAppendixB5 = c.b5;
            });
            const CKordelDoc& d = *doc;
            for (int i = 0; i < 10; ++i) {
                const int s = kShearStationsRight[i];
                EXPECT_EQ(d.m_anShearNoTensionSteel[s], i >= 6 ? 1 : 0) << i;
                EXPECT_EQ(d.m_anShearNoTensionSteel[kShearStationsLeft[i]], 0) << i;
                if (i >= 6) {
                    EXPECT_NEAR(d.m_adShearD[s], c.depth, 1e-9) << i;
                }
            }
            if (c.method == kShearLrfdSectional) {
                const double* strain = c.b5 == 1 ? d.m_adShearEx : d.m_adShearEs;
                EXPECT_EQ(strain[kStationRightCritical], c.b5 == 1 ? 0.001 : 0.006);
            }
            const std::string note =
                std::string("Note: No tension steel developed at 0.95L to CL-brng; taken there: ") +
                c.taken;
            const std::vector<std::string> lines = Lines(d);
            EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 1);
            doc->m_nReportForm = kReportShortForm;
            doc->BuildTextReport();
            EXPECT_EQ(std::count(doc->m_saReport.begin(), doc->m_saReport.end(), note), 1);
        }
    }
}

TEST_F(LongShearTest, UnknownMethodPrintsOnlyTheAnchorageZone) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsUS;
    doc->m_nShearMethod = 0;
    doc->m_nSpecification = kSpecStandard;
    doc->m_adAnchorZone[kAnchorSplittingForce] = 40.0;
    doc->m_adAnchorZone[kAnchorSteelArea] = 2.0;
    doc->m_adAnchorZone[kAnchorZoneLength] = 18.0;  // 18 in = 1.50 ft
    const std::vector<std::string> expected = {
        " ",
        "---page break---",
        " ",
        "Strength Limit State: Vertical Shear",
        std::string(36, '-'),
        " ",
        "Service Limit State: Pretensioned Anchorage Zone",
        std::string(48, '-'),
        "Vertical stirrups resisting 4% of total P/S force must be placed within d/4 of girder "
        "ends (STD 9.22.1)",
        "P,anchor= 40.0 kip, As,anchor=2.00 in2, Anchor Zone End= 18.00 in (= 1.50 ft)"};
    EXPECT_EQ(Lines(*doc), expected);
    // Metric: 40 kip x 4.4482 = 177.9 kN, 2 in2 x 645.16 = 1290 mm2, 18 in x 25.4 = 457 mm.
    doc->m_nUnits = kUnitsMetric;
    EXPECT_EQ(Lines(*doc).back(),
              "P,anchor= 177.9 kN, As,anchor= 1290 mm2, Anchor Zone End=  457 mm");
}

// Marks of the provided-stirrup and provided-longitudinal rows, at station 0 (first cell of the
// left half, sectional model): "* " where design Av > provided Av, the asterisk mark where the
// demand with provided stirrups is strictly greater than the provided force; nothing when
// asterisks are off.
TEST_F(LongShearTest, ShortfallsAreMarkedOnlyWhenStrictAndShown) {
    struct Case {
        int show;
        double avDesign, avProvided, demand, provided;
        const char* stirrupCell;
        const char* longCell;
    };
    const Case cases[] = {
        {1, 0.50, 0.40, 100.0, 90.0, "  0.400* ", "   90.0* "},
        {1, 0.40, 0.40, 90.0, 90.0, "  0.400  ", "   90.0  "},   // equal: no shortfall
        {0, 0.50, 0.40, 100.0, 90.0, "  0.400  ", "   90.0  "},  // asterisks off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.show << " " << c.avDesign << " " << c.demand);
        auto doc = NewDoc();
        doc->m_nUnits = kUnitsUS;
        doc->m_nShearMethod = 1;
        doc->m_bShowAsterisks = c.show;
        doc->m_adShearAvDesign[0] = c.avDesign;
        doc->m_adAvProvided[0] = c.avProvided;
        doc->m_adLongReqVsProvided[0] = c.demand;
        doc->m_adLongReinfProvided[0] = c.provided;
        const std::vector<std::string> lines = Lines(*doc);
        const int stirrups = FindPrefix(lines, "Av_prv,in2/ft");
        const int longit = FindPrefix(lines, "Fl_prov,kip ");
        ASSERT_GE(stirrups, 0);
        ASSERT_GE(longit, 0);
        EXPECT_EQ(lines[stirrups].substr(kShearLabelWidth, 9), c.stirrupCell);
        EXPECT_EQ(lines[longit].substr(kShearLabelWidth, 9), c.longCell);
    }
}

// A section that no stirrups can make carry its shear (Vu above phi Vn,max: the crushing of its
// web) is marked in the maximum-resistance row of each method, the last cell of a row too; a
// row with no such station reads as a plain row, and nothing is marked with asterisks off. The
// mark judges Vu against phi x Vr_max as stored (phi 0.9: 100 kip against 90 kip).
TEST_F(LongShearTest, AResistanceBelowTheShearItCannotReachIsMarked) {
    struct Case {
        int method;
        const char* label;
        int show;
        double vu;        // kip, at stations 0 (the first cell) and 50 (the last)
        const char* row;  // after the label
    };
    const char* marked =
        "   90.0*     0.0      0.0      0.0      0.0      0.0      0.0      0.0 "
        "     0.0     90.0*";
    const char* plain =
        "   90.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0 "
        "     0.0     90.0";
    const Case cases[] = {
        {kShearLrfdSectional, "Vr_max,kip", 1, 100.0, marked},
        {kShearLrfdSimplified, "Vr_max,kip", 1, 100.0, marked},
        {kShearStandardVciVcw, "phiVn_max,kip", 1, 100.0, marked},
        {kShearLrfdSectional, "Vr_max,kip", 1, 90.0, plain},   // equal: it carries it
        {kShearLrfdSectional, "Vr_max,kip", 0, 100.0, plain},  // asterisks off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.vu << " " << c.show);
        auto doc = NewDoc();
        doc->m_nUnits = kUnitsUS;
        doc->m_nShearMethod = c.method;
        doc->m_bShowAsterisks = c.show;
        doc->m_dPhiShear = 0.9;
        for (int s : {0, 50}) {
            doc->m_adShearVrMax[s] = 100.0;
            doc->m_adVu[s] = c.vu;
        }
        const std::vector<std::string> lines = Lines(*doc);
        const int row = FindPrefix(lines, c.label);
        ASSERT_GE(row, 0);
        EXPECT_EQ(lines[row].substr(kShearLabelWidth), c.row);
    }
}

// Example 1 with a web of half an inch: bv is 0.5 in, phi Vn,max falls below Vu near the
// bearings, and the report marks it there (a failure, never a clean report), as a check the
// design tools name, alike in both unit systems.
TEST_F(LongShearTest, AWebTooThinToCarryTheShearIsAMarkedCheck) {
    std::vector<std::string> where[2];
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = Example(1, units, [](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            d.m_dWebWidth = 0.5;
        });
        for (const MarkedCheck& m : MarkedChecks(doc->Report())) {
            // Where: the table's half and the column, after the row's label in its units.
            if (m.check.find("Vr_max") != std::string::npos)
                where[units - 1].push_back(
                    m.key.substr(m.key.find('\x1F', m.key.find('\x1F') + 1)));
        }
        EXPECT_FALSE(where[units - 1].empty()) << "units " << units;
    }
    EXPECT_EQ(where[0], where[1]);
}

// The metric right half of the simplified procedure marks a shortfall like every other half: a
// failing force never reads as passing (90 kip x 4.4482 = 400.3 kN at station 60, its first
// cell).
TEST_F(LongShearTest, MetricSimplifiedRightHalfMarksTheLongitudinalShortfall) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsMetric;
    doc->m_nShearMethod = 2;
    doc->m_bShowAsterisks = 1;
    doc->m_adLongReqVsProvided[60] = 100.0;
    doc->m_adLongReinfProvided[60] = 90.0;
    const std::vector<std::string> lines = Lines(*doc);
    const int left = FindPrefix(lines, "Fl_prov,kN ");
    ASSERT_GE(left, 0);
    const int right = FindPrefix(lines, "Fl_prov,kN ", left + 1);
    ASSERT_GE(right, 0);
    EXPECT_EQ(lines[right].substr(kShearLabelWidth, 9), "  400.3* ");
}

// With all steel used for dv, dp(all) is printed and the depth row is relabelled; the depth
// printed is the same member.
TEST_F(LongShearTest, AllSteelDepthRows) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsUS;
    doc->m_nShearMethod = 1;
    doc->m_adShearDv[0] = 61.25;
    for (int all : {0, 1}) {
        doc->m_bDvAllSteel = all;
        const std::vector<std::string> lines = Lines(*doc);
        EXPECT_EQ(FindPrefix(lines, "dp(all),in") >= 0, all == 1);
        const int dv = FindPrefix(lines, all ? "dv(all),in   " : "dv,in        ");
        ASSERT_GE(dv, 0);
        EXPECT_EQ(lines[dv].substr(kShearLabelWidth, 7), "  61.25");
    }
}

// The stress of the bars in dv shows where it falls short of fy: over example 3's pier with
// 40 #9 deck bars, 53.73 ksi (370.5 MPa) from the strains where c/ds exceeds 0.6, with dv held at
// 0.9 de = 68.40 in. The example's own bars yield and print no such row.
TEST_F(LongShearTest, BarStressRowWhereTheBarsDoNotYield) {
    for (int bars : {0, 40}) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << bars << " bars, units " << units);
            auto doc = Example3WithDeckBars(bars, 9, units);
            const std::vector<std::string> lines = Lines(*doc);
            const bool metric = units == kUnitsMetric;
            const int first = FindPrefix(lines, metric ? "fs,MPa       " : "fs,ksi       ");
            if (bars == 0) {
                EXPECT_EQ(first, -1);
                continue;
            }
            ASSERT_GE(first, 0);
            // The right half's last cells: the critical section, the bearing face and the
            // bearing centre line over the pier.
            const int row =
                FindPrefix(lines, metric ? "fs,MPa       " : "fs,ksi       ", first + 1);
            ASSERT_GE(row, 0);
            EXPECT_EQ(lines[row].substr(lines[row].size() - 7), metric ? "  370.5" : "  53.73");
            const int dv = FindPrefix(lines, metric ? "dv,m         " : "dv,in        ", row);
            ASSERT_GE(dv, 0);
            EXPECT_EQ(lines[dv].substr(lines[dv].size() - 7), metric ? "  1.737" : "  68.40");
        }
    }
}

// ---- The bearings' columns ------------------------------------------------------------------

/// What the long report prints at the bearings: the CL-brng and Fc-brng cells of every row of
/// both shear half tables and every number of the flexure rows at a bearing, each with the label
/// of its row, so that a row that comes or goes shows too.
struct BearingPrint {
    std::vector<std::string> label;
    std::vector<double> value;
    std::vector<int> decimals;  ///< digits printed after the point
};

/// Adds the number `cell` prints (marks and blanks around it dropped), if it prints one.
void AddCell(BearingPrint& p, const std::string& label, std::string cell) {
    cell.erase(std::remove_if(cell.begin(), cell.end(),
                              [](char c) { return c == ' ' || c == '*' || c == '#'; }),
               cell.end());
    if (cell.empty()) return;
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    if (end == cell.c_str() || *end != '\0') return;
    const std::size_t point = cell.find('.');
    p.label.push_back(label);
    p.value.push_back(v);
    p.decimals.push_back(point == std::string::npos ? 0 : int(cell.size() - point - 1));
}

/// The print at the bearings of simple supports: both of a simple span's design span `L`, the
/// left one alone (`leftOnly`) of the first span of a chain; the rows of the negative-moment
/// table there with `negative`.
BearingPrint BearingColumns(const std::vector<std::string>& lines, double L, bool leftOnly,
                            bool negative) {
    BearingPrint p;
    // Shear half tables: kShearLabelWidth characters of label, then cells of 9 (7 and a mark or
    // blanks).
    int half = -1;  // 0 left, 1 right, while in a half table
    for (const std::string& line : lines) {
        if (line.rfind(std::string(kShearLabelWidth, ' ') + "CL-brng", 0) == 0) {
            half = 0;
            continue;
        }
        if (line.size() > 20 && line.compare(line.size() - 7, 7, "CL-brng") == 0 &&
            line.find("0.6L") != std::string::npos) {
            half = leftOnly ? -1 : 1;
            continue;
        }
        if (half < 0) continue;
        if (line == " " || line.empty()) {
            half = -1;
            continue;
        }
        if (line.rfind("Location:", 0) == 0) continue;
        const std::string label = line.substr(0, kShearLabelWidth);
        for (int c : half == 0 ? std::vector<int>{0, 1} : std::vector<int>{8, 9}) {
            const std::size_t at = kShearLabelWidth + 9 * static_cast<std::size_t>(c);
            if (line.size() > at) AddCell(p, label, line.substr(at, 9));
        }
    }
    // Flexure tables: the rows at a bearing, located 0.00 or L.
    bool flexure = false;
    for (const std::string& line : lines) {
        if (line.rfind("Strength Limit State: Flexure", 0) == 0) {
            flexure = negative || line.find("(+M") != std::string::npos;
            if (!flexure) continue;
            p.label.push_back(line);  // the table's heading, so that its rows read as its own
            p.value.push_back(0.0);
            p.decimals.push_back(0);
            continue;
        }
        if (!flexure) continue;
        if (line.rfind("Load Rating", 0) == 0 || line.rfind("---page", 0) == 0) flexure = false;
        char* end = nullptr;
        const double x = std::strtod(line.c_str(), &end);
        const bool bearing = std::fabs(x) < 0.005 || (!leftOnly && std::fabs(x - L) < 0.005);
        if (end == line.c_str() || !bearing) continue;
        std::size_t from = 0;
        while (from < line.size()) {
            const std::size_t start = line.find_first_not_of(' ', from);
            if (start == std::string::npos) break;
            const std::size_t stop = std::min(line.find(' ', start), line.size());
            AddCell(p, "flexure row at " + line.substr(0, 6), line.substr(start, stop - start));
            from = stop;
        }
    }
    return p;
}

/// Compares the bearings' print of neighbouring designs of a series: the same rows, and every
/// number within a few units of its last digit or 3 % of its size. The stirrups' largest spacing
/// is the code's step (24 in, or 12 in from v = 0.125 f'c on) and may take it.
void ExpectMovesContinuously(const BearingPrint& a, const BearingPrint& b,
                             const std::string& step) {
    ASSERT_EQ(a.label, b.label) << step << ": rows came or went at a bearing";
    for (std::size_t i = 0; i < a.value.size(); ++i) {
        if (a.label[i].rfind("Max_spc", 0) == 0) continue;
        const double unit = std::pow(10.0, -std::max(a.decimals[i], b.decimals[i]));
        const double allowed =
            2.5 * unit + 0.03 * std::max(std::fabs(a.value[i]), std::fabs(b.value[i]));
        EXPECT_LE(std::fabs(a.value[i] - b.value[i]), allowed)
            << step << ", " << a.label[i] << ": " << a.value[i] << " -> " << b.value[i];
    }
}

// The girder's end stepped across half of its 12-in pad, where its own cantilever starts to hang
// on the bearing (-w e^2 / 2, some tenths of a k-ft): the simple span of example 1 at both ends,
// example 3's girder at its abutment. Every number printed in the shear tables' bearing columns
// and the positive-moment row at the bearing moves with the input, by the size of that moment:
// no shear column turns to the deck steel and no Mr(+) drops to 0. (Past the pad's edge the
// chain's composite loads hang on the abutment too: a negative moment of a few k-ft there, which
// the negative-moment table then checks.) And example 3's other composite load stepped by
// 0.02 klf, over the abutment where the negative-moment envelope is a round-off zero
// (+-1e-12 k-ft): no negative-moment row comes and goes there, and nothing else flips.
TEST_F(LongShearTest, BearingColumnsMoveContinuouslyWithTheInput) {
    struct Series {
        const char* what;
        int example;
        std::vector<double> values;
        bool negative;  ///< the negative-moment table's rows too
        std::function<void(CKordelDoc&, double)> set;
    };
    const std::vector<double> ends = {0.497, 0.498, 0.499, 0.5, 0.501, 0.502, 0.503};
    std::vector<double> loads;
    for (int k = 0; k <= 10; ++k) loads.push_back(0.02 * k);
    const Series series[] = {
        {"example 1, both ends", 1, ends, true,
         [](CKordelDoc& d, double e) { d.m_dGirderLength = d.m_dReleaseSpan = 105.0 + 2.0 * e; }},
        {"example 3, the abutment end", 3, ends, false,
         [](CKordelDoc& d, double e) {
             d.m_dGirderLength = d.m_dReleaseSpan = d.m_adSpanGirderLength[1] = 105.5 + e;
             d.m_adGirderOffsetLeft[1] = -e;
             d.m_adPadOffsetLeft[1] = e;
         }},
        {"example 3, other composite load", 3, loads, true,
         [](CKordelDoc& d, double w) { d.m_dOtherCompositeLoad = w; }},
    };
    for (const Series& s : series) {
        SCOPED_TRACE(s.what);
        BearingPrint before;
        for (std::size_t k = 0; k < s.values.size(); ++k) {
            auto doc = Example(s.example, kUnitsUS, [&](CKordelDoc& d) {
                d.m_nReportForm = kReportLongForm;
                s.set(d, s.values[k]);
            });
            const BearingPrint now =
                BearingColumns(doc->Report(), doc->m_dDesignSpan, s.example == 3, s.negative);
            ASSERT_GT(now.value.size(), 40u);
            if (k > 0) ExpectMovesContinuously(before, now, "at " + std::to_string(s.values[k]));
            before = now;
        }
    }
}

}  // namespace
}  // namespace kordel::test
