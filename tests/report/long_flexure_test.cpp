// Long form: flexure tables and load rating section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/checks/check_marks.h"
#include "engine/checks/flexural_strength.h"
#include "platform/text_format.h"
#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

class LongRatingTest : public ReportTest {
  protected:
    /// Example `n` with the load rating switched on at the levels given, analysed.
    std::unique_ptr<CKordelDoc> RatedExample(int n, int units = kUnitsUS, int inventory = 1,
                                             int operating = 1, int designCode = -1) {
        return Example(n, units, [&](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            if (designCode >= 0) d.m_nSpecification = designCode;
            d.m_bIncludeLoadRating = 1;
            d.m_bRatingInventory = inventory;
            d.m_bRatingOperating = operating;
        });
    }

    /// The lines the load-rating writer produces for `doc` as it stands.
    static std::vector<std::string> Lines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        WriteLoadRatingBlock(ctx);
        return lines;
    }

    static int Find(const std::vector<std::string>& lines, const std::string& text) {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i] == text) return i;
        }
        return -1;
    }
};

const char* const kNote =
    "Note: Rating Factor calculations are performed at 100th points along the girder.";

// The four examples (example 3 continuous: negative-flexure groups in the US form), US and
// metric, inventory and operating. Each golden was read once line by line against the report's
// formats; the factors are the rating stage's own.
TEST_F(LongRatingTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = RatedExample(n, units);
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines, "long_rating_ex" + std::to_string(n) +
                                           (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// Under the Standard Specifications the inventory part adds the alternative compression and
// strand-stress groups and a third minimum line; the operating part opens with strand stress.
TEST_F(LongRatingTest, StandardSpecificationsVariantMatchesItsGolden) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = RatedExample(1, units, 1, 1, kSpecStandard);
        const std::vector<std::string> lines = Lines(*doc);
        EXPECT_FALSE(HoldsNonFinite(lines));
        ExpectMatchesGolden(lines, std::string("long_rating_standard_code") +
                                       (units == kUnitsUS ? "_us" : "_metric"));
    }
}

// Which parts are written follows the two level switches: inventory alone ends after its
// minimums (no closing note), operating alone starts straight after the section heading.
TEST_F(LongRatingTest, LevelsChooseTheParts) {
    struct Case {
        int inventory, operating;
        bool hasInventory, hasOperating;
    };
    const Case cases[] = {{1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inventory << "/" << c.operating);
        auto doc = RatedExample(1, kUnitsUS, c.inventory, c.operating);
        const std::vector<std::string> lines = Lines(*doc);
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "---page break---");
        EXPECT_EQ(lines[2], "Load Rating");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(Find(lines, "Inventory Rating") >= 0, c.hasInventory);
        EXPECT_EQ(Find(lines, "Operating Rating") >= 0, c.hasOperating);
        EXPECT_EQ(lines.back() == kNote, c.hasOperating);
        if (!c.hasOperating) {
            EXPECT_EQ(lines.back(), "");
        }
    }
}

// The section is printed in the long form only when rating is on and a level equals 1.
TEST_F(LongRatingTest, FullReportGatesTheSection) {
    struct Case {
        int include, inventory, operating;
        bool printed;
    };
    const Case cases[] = {{0, 1, 1, false}, {1, 0, 0, false}, {1, 1, 0, true}, {1, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.include << c.inventory << c.operating);
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->m_nReportForm = kReportLongForm;
        doc->m_bIncludeLoadRating = c.include;
        doc->m_bRatingInventory = c.inventory;
        doc->m_bRatingOperating = c.operating;
        doc->RunAnalysis();
        bool found = false;
        for (const std::string& line : doc->Report()) found = found || line == "Load Rating";
        EXPECT_EQ(found, c.printed);
    }
}

// A factor left infinite or undefined (a live-load effect of zero met by a division) prints as
// the no-live-load sentinel 999.00, never as "inf" or "nan"; a non-finite minimum location
// prints as 0.00.
TEST_F(LongRatingTest, NonFiniteFactorsPrintTheSentinel) {
    auto doc = RatedExample(1);
    doc->m_aRatingFactor[kRatingInvTension][102] = std::numeric_limits<double>::infinity();
    doc->m_aRatingFactor[kRatingInvTension][10] = std::numeric_limits<double>::quiet_NaN();
    doc->m_adRatingMinimum[kRatingMinTension] = std::numeric_limits<double>::infinity();
    doc->m_adRatingMinimum[kRatingMinTension + 1] = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::string> lines = Lines(*doc);
    EXPECT_FALSE(HoldsNonFinite(lines));
    const int heading = Find(lines,
                             "Stress-Tens      Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L"
                             "    0.7L    0.8L    0.9L      Lt");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(lines[heading + 2].substr(0, 29), "  RF         999.00  999.00  ");
    bool minimum = false;
    for (const std::string& line : lines) {
        minimum = minimum || line.rfind("  Minimums: Stress-Tens RF=999.00 @   0.00 ft,", 0) == 0;
    }
    EXPECT_TRUE(minimum);
}

// A girder the distribution factors give none of the lanes (example 1 under a wide sidewalk, one
// lane, de -8.5 ft: the lever rule's 0) has no live load to rate: every factor prints as the
// 999.00 of no live load, and a note under the section says why, in either units. Braced by a
// diaphragm it takes 0.18 lanes by the rigid section and rates as any girder, without the note.
TEST_F(LongRatingTest, AGirderTheLanesGiveNothingRatesNothingAndSaysSo) {
    const std::vector<std::string> note = {
        "Note: The distribution factors give this girder no share of the lane loads, so it",
        "      has no live load to rate: its rating factors print as 999.00."};
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (int braced : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "units " << units << ", braced " << braced);
            auto doc = Example(1, units, [braced](CKordelDoc& d) {
                GirderUnderASidewalk(d, 1);
                d.m_bDiaphragmAtHalf = braced;
                d.m_bIncludeLoadRating = d.m_bRatingInventory = d.m_bRatingOperating = 1;
            });
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ASSERT_GE(lines.size(), note.size());
            const std::vector<std::string> last(lines.end() - 2, lines.end());
            bool everyFactorNone = true;
            for (const std::string& line : lines) {
                if (line.rfind("  RF ", 0) != 0) continue;
                std::istringstream cells(line.substr(5));
                for (double rf; cells >> rf;) everyFactorNone = everyFactorNone && rf == 999.0;
            }
            if (braced == 0) {
                EXPECT_EQ(last, note);
                EXPECT_TRUE(everyFactorNone);
            } else {
                EXPECT_NE(last, note);
                EXPECT_FALSE(everyFactorNone);
            }
        }
    }
}

// Metric locations are feet x 0.3048: station 50 of example 1 in the positive-flexure row.
TEST_F(LongRatingTest, MetricLocationsConvertFeet) {
    auto us = RatedExample(1, kUnitsUS, 1, 0);
    auto si = RatedExample(1, kUnitsMetric, 1, 0);
    const std::vector<std::string> usLines = Lines(*us);
    const std::vector<std::string> siLines = Lines(*si);
    const int usAt = Find(usLines,
                          "Flexure:               0.1L    0.2L    0.3L    0.4L    0.5L    0.6L"
                          "    0.7L    0.8L    0.9L        ");
    const int siAt = Find(siLines,
                          "Flexure:               0.1L    0.2L    0.3L    0.4L    0.5L    0.6L"
                          "    0.7L    0.8L    0.9L        ");
    ASSERT_GE(usAt, 0);
    ASSERT_GE(siAt, 0);
    // Column 5 (0.5L) starts at 21 + 4 * 8.
    const double xFt = std::stod(usLines[usAt + 1].substr(21 + 32, 6));
    const double xM = std::stod(siLines[siAt + 1].substr(21 + 32, 6));
    EXPECT_EQ(siLines[siAt + 1].substr(0, 21), "  Loc (m)            ");
    EXPECT_NEAR(xM, xFt * 0.3048, 0.01);  // both printed to 0.01
    EXPECT_EQ(Find(siLines,
                   "Flexure (-):     Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L"
                   "    0.7L    0.8L    0.9L      Lt"),
              -1);
}

// ---- Flexure tables ----------------------------------------------------------------------------

class LongFlexureTest : public ReportTest {
  protected:
    static std::vector<std::string> Lines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        WriteFlexureBlock(ctx);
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

// The four examples (example 3 continuous: both envelopes), US and metric. Each golden was read
// once line by line against the report's formats.
TEST_F(LongFlexureTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(n);
            doc->m_nUnits = units;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            EXPECT_EQ(FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)") >= 0,
                      doc->m_bContinuous != 0);
            ExpectMatchesGolden(lines, "long_flexure_ex" + std::to_string(n) +
                                           (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// Table choice: strain compatibility, Strength II and the code pick one of the layouts; a
// simple-span and a continuous example of each family.
TEST_F(LongFlexureTest, TableVariantsMatchTheirGoldens) {
    struct Case {
        const char* name;
        int example, designCode, edition, strain, strengthII;
    };
    const Case cases[] = {
        {"long_flexure_strain_ex1", 1, kSpecLrfd, 2, 1, 0},
        {"long_flexure_strain_ex3", 3, kSpecLrfd, 2, 1, 1},
        {"long_flexure_strain_standard_code_ex3", 3, kSpecStandard, 2, 1, 1},
        {"long_flexure_standard_code_ex1", 1, kSpecStandard, 2, 0, 0},
        {"long_flexure_standard_code_ex3", 3, kSpecStandard, 2, 0, 1},
        {"long_flexure_fifth_edition_ex3", 3, kSpecLrfd, 1, 0, 1},
    };
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.name << " units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(c.example);
            doc->m_nUnits = units;
            doc->m_nSpecification = c.designCode;
            doc->m_nSpecEdition = c.edition;
            doc->m_bStrainCompatibility = c.strain;
            doc->m_bIncludeStrengthII = c.strengthII;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            EXPECT_FALSE(HoldsNonFinite(lines));
            ExpectMatchesGolden(lines,
                                std::string(c.name) + (units == kUnitsUS ? "_us" : "_metric"));
        }
    }
}

// LRFD 5th edition and Standard Specifications: "*" after Mr where Mr/Mu < 1, and where Mr
// falls short of the minimum reinforcement the "Mr/Mcr (>1.2)" of the heading names (asterisks
// shown). Station 50, positive moment, Mu = 1000 k-ft; the Mr cell is "%6.0f":
//   LRFD 5th, Mr at least the lesser of 1.2 Mcr and 1.33 Mu = 1330 (Art. 5.7.3.3.2):
//     Mr 990 (Mr/Mu 0.99), Mcr 500: marked by the strength;
//     Mcr 1000: 1.2 Mcr = 1200 governs; Mr 1199 marked, 1200 not;
//     Mcr 2000: 1.33 Mu = 1330 governs; Mr 1329 marked, 1330 not;
//   Standard Specifications, phi Mn at least 1.2 Mcr (Art. 9.18.2.1), waived with a third more
//     steel than Mu requires (Art. 9.18.2.2, taken as Mr at least 1.33 Mu = 1330):
//     Mcr 1000: Mr 1199 marked, 1200 not; Mcr 2000: Mr 1329 marked, 1330 not.
// Without asterisks no row is marked.
TEST_F(LongFlexureTest, FifthEditionAndStandardMarkShortRowsAndTheMinimumReinforcement) {
    struct Case {
        bool standard;
        double Mr, Mcr;  // k-ft
        bool marked;
    };
    const Case cases[] = {
        {false, 990, 500, true},   {false, 1199, 1000, true},  {false, 1200, 1000, false},
        {false, 1329, 2000, true}, {false, 1330, 2000, false}, {true, 1199, 1000, true},
        {true, 1200, 1000, false}, {true, 1329, 2000, true},   {true, 1330, 2000, false},
    };
    for (const Case& c : cases) {
        for (int show : {1, 0}) {
            SCOPED_TRACE(testing::Message() << (c.standard ? "Standard" : "LRFD 5th") << " Mr "
                                            << c.Mr << " Mcr " << c.Mcr << " show " << show);
            auto doc = NewDoc();
            doc->m_nUnits = kUnitsUS;
            doc->m_nSpecification = c.standard ? kSpecStandard : kSpecLrfd;
            doc->m_nSpecEdition = c.standard ? kEditionStandardSpecs : kEditionLrfd5th;
            doc->m_bShowAsterisks = show;
            doc->m_aFlexureMr[50][kFlexurePositive] = c.Mr;
            doc->m_aFlexureMn[50][kFlexurePositive] = c.Mr;
            doc->m_aFlexureMcr[50][kFlexurePositive] = c.Mcr;
            doc->m_aMuFlexure[50][kStrengthIPositive] = 1000.0;
            doc->m_aFlexureMrMuRatio[50][kFlexurePositive] = c.Mr / 1000.0;
            const std::vector<std::string> lines = Lines(*doc);
            const std::string cell = Format("%6.0f*", c.Mr);
            bool marked = false;
            for (const std::string& line : lines)
                marked = marked || line.find(cell) != std::string::npos;
            EXPECT_EQ(marked, c.marked && show == 1);
        }
    }
}

// Metric b, bw and hf are inches x 0.0254, to 0.0001 m as the US line gives 0.001 in: 96 in =
// 2.4384 m, 6 in = 0.1524 m, 8 in = 0.2032 m (x 0.3048 would print 29.2608 m).
TEST_F(LongFlexureTest, MetricWidthsConvertInches) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsMetric;
    doc->m_nSpecification = kSpecLrfd;
    doc->m_aFlexureFc[50][kFlexurePositive] = 4.0;  // 27.579 MPa
    doc->m_aFlexureBeta1[50][kFlexurePositive] = 0.85;
    doc->m_aFlexureB[50][kFlexurePositive] = 96.0;
    doc->m_adWebWidthAtStation[50] = 6.0;
    doc->m_aFlexureHf[50][kFlexurePositive] = 8.0;
    doc->m_dFpsFactorK = 0.28;
    const std::vector<std::string> lines = Lines(*doc);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2],
              "f'c-ult=27.579 MPa, beta_1=0.850, b= 2.4384 m, bw= 0.1524 m, hf= 0.2032 m, k=0.28");
    EXPECT_EQ(lines.back(), " ");  // the metric section closes with a blank line
}

// A strain-compatibility station without a compression block prints its location and the
// message in place of its values, in either unit system: its cleared values (Mr/Mu 0) would read
// as a failing check.
TEST_F(LongFlexureTest, UnsolvedStrainStationPrintsTheMessage) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(1);
    doc->m_bStrainCompatibility = 1;
    doc->RunAnalysis();
    doc->m_aStrainCompat[50].m_anConverged[kFlexurePositive] = 0;
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        const std::vector<std::string> lines = Lines(*doc);
        const double x = doc->m_adStationX[50] * (units == kUnitsMetric ? 0.3048 : 1.0);
        const std::string expected =
            Format("%6.2f Unable to build compression block at this location", x);
        EXPECT_GE(FindPrefix(lines, expected), 0) << "units " << units;
    }
}

// Negative-envelope rows stand only where there is negative moment, in either unit system and
// by either flexure method: a row elsewhere would compare Mr with no demand (Mr/Mu 0, marked).
TEST_F(LongFlexureTest, NegativeEnvelopeRowsOnlyWhereThereIsNegativeMoment) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(3);
    doc->RunAnalysis();
    for (int s = 0; s <= 100; ++s) doc->m_aFactoredMomentEnvelope[s][kStrengthINegative] = 0.0;
    doc->m_aFactoredMomentEnvelope[0][kStrengthINegative] = -100.0;
    doc->m_aFactoredMomentEnvelope[100][kStrengthINegative] = -0.0000005;  // round-off, none
    auto isRow = [](const std::string& line) {
        return line.size() > 7 && line[6] == ' ' &&
               std::isdigit(static_cast<unsigned char>(line[5])) &&
               line.find("Pier") == std::string::npos;
    };
    for (int strain : {0, 1}) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "strain " << strain << " units " << units);
            doc->m_bStrainCompatibility = strain;
            doc->m_nUnits = units;
            const std::vector<std::string> lines = Lines(*doc);
            const int heading = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
            ASSERT_GE(heading, 0);
            const auto rows = std::count_if(lines.begin() + heading, lines.end(), isRow);
            EXPECT_EQ(rows, 1);
        }
    }
}

// A flexure row whose demand has the other sign asks nothing of the table's resistance and is not
// marked: at the ends of example 3's spans under the 6th edition, and with a heavy composite load
// on its middle span, the positive envelope is a negative moment there (the row's Mr comes from
// the bars above, 0 or the compression face turned over). Rows with a demand of their sign keep
// their marks, and so does the list of marks a design tool reads.
TEST_F(LongFlexureTest, ARowWhoseDemandHasTheOtherSignIsNotMarked) {
    struct Case {
        const char* what;
        int span, edition, strain;
        double compositeLoad;  // klf
    } const cases[] = {
        {"6th edition, span 1", 1, kEditionLrfd6th, 0, 0.0},
        {"6th edition, span 2", 2, kEditionLrfd6th, 0, 0.0},
        {"span 2 under 1 klf", 2, kEditionLrfd6th, 0, 1.0},
        {"span 2 under 1 klf, strain compatibility", 2, kEditionLrfd6th, 1, 1.0},
        {"span 2 under 1 klf, 5th edition", 2, kEditionLrfd5th, 0, 1.0},
        {"span 2 under 1 klf, Standard Specifications", 2, kEditionStandardSpecs, 0, 1.0},
    };
    int otherSign = 0;  // rows of the other sign met
    int marked = 0;     // rows with a demand of their sign marked
    for (const Case& c : cases) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << c.what << ", units " << units);
            auto doc = NewDoc();
            doc->BuildExampleDesign(3);
            doc->m_nCurrentSpan = c.span;
            doc->m_nSpecEdition = c.edition;
            doc->m_nSpecification = CodeEdition::OfEdition(c.edition).Specification();
            doc->m_bStrainCompatibility = c.strain;
            doc->m_dOtherCompositeLoad = c.compositeLoad;
            doc->m_nUnits = units;
            doc->RunAnalysis();
            const std::vector<std::string> lines = Lines(*doc);
            const int negative = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
            ASSERT_GT(negative, 0);
            const double fLen = units == kUnitsMetric ? 0.3048 : 1.0;
            for (int s = 0; s <= 100; s += 10) {
                const std::string location = Format("%.2f ", doc->m_adStationX[s] * fLen);
                const auto row = std::find_if(
                    lines.begin(), lines.begin() + negative, [&](const std::string& l) {
                        const auto first = l.find_first_not_of(' ');
                        return first != std::string::npos &&
                               l.compare(first, location.size(), location) == 0;
                    });
                ASSERT_NE(row, lines.begin() + negative) << location;
                const double Mu = doc->m_aMuFlexure[s][kStrengthIPositive];
                if (Mu < 0) {
                    ++otherSign;
                    EXPECT_EQ(row->find('*'), std::string::npos) << *row;
                }
            }
            for (auto l = lines.begin() + negative; l != lines.end(); ++l)
                marked += l->find('*') != std::string::npos ? 1 : 0;
            // The design tools' list: no positive-moment mark at a row of the other sign.
            for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
                if (m.check.find("(+M Envelope)") == std::string::npos) continue;
                for (int s = 0; s <= 100; s += 10) {
                    if (!(doc->m_aMuFlexure[s][kStrengthIPositive] < 0)) continue;
                    const std::string at = Format(" at %.2f ", doc->m_adStationX[s] * fLen);
                    EXPECT_EQ(m.where.find(at), std::string::npos) << m.name;
                }
            }
        }
    }
    EXPECT_GT(otherSign, 0) << "the cases hold rows of the other sign";
    EXPECT_GT(marked, 0) << "a negative-moment row short of its demand is still marked";
}

// Negative envelope: a row's location is measured from the left pier centreline (station x +
// girder offset + pad offset of the current span); the pier lines frame the rows.
TEST_F(LongFlexureTest, NegativeEnvelopeLocationsFromThePier) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(3);
    doc->RunAnalysis();
    const int span = doc->m_nCurrentSpan;
    const double offset = doc->m_adGirderOffsetLeft[span] + doc->m_adPadOffsetLeft[span];
    doc->m_aFactoredMomentEnvelope[0][kStrengthINegative] = -100.0;
    const std::vector<std::string> lines = Lines(*doc);
    const int heading = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
    ASSERT_GE(heading, 0);
    bool found = false;
    const std::string location = Format("%6.2f ", doc->m_adStationX[0] + offset);
    for (int i = heading; i < static_cast<int>(lines.size()); ++i) {
        found = found ||
                (lines[i].rfind(location, 0) == 0 && lines[i].find("Pier") == std::string::npos);
    }
    EXPECT_TRUE(found);
}

// With 40 #9 deck bars along example 3 the negative block reaches c/ds = 0.62 at every row: the
// pier's row shows c 46.98 in (1.193 m), c/ds 0.62 and Mr 8670 k-ft of the bars at fs = 53.7 ksi
// (87 (76 / 46.98 - 1)), and one line after the table names the rows and the stress, in either unit
// system (370.5 of 413.7 MPa). With the example's own bars, which yield, no such line stands.
/// Where the negative-moment rows of example 3's first span run, in the report's units: from
/// station 10 to the pier's bearing (station 100), measured from the span's left support line.
std::pair<double, double> NegativeRowsRunning(const CKordelDoc& doc, bool metric) {
    const int span = doc.m_nCurrentSpan;
    const double offset = doc.m_adGirderOffsetLeft[span] + doc.m_adPadOffsetLeft[span];  // ft
    const double unit = metric ? 0.3048 : 1.0;
    return {(doc.m_adStationX[10] + offset) * unit, (doc.m_adStationX[100] + offset) * unit};
}

TEST_F(LongFlexureTest, BarsBelowYieldAreNamedAfterTheTable) {
    for (int bars : {0, 40}) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << bars << " bars, units " << units);
            auto doc = Example3WithDeckBars(bars, 9, units);
            const std::vector<std::string> lines = Lines(*doc);
            const int note = FindPrefix(lines, "Note: From ");
            if (bars == 0) {
                EXPECT_EQ(note, -1);
                continue;
            }
            ASSERT_GE(note, 0);
            EXPECT_EQ(FindPrefix(lines, "Note: From ", note + 1), -1);
            const bool metric = units == kUnitsMetric;
            const auto [from, x] = NegativeRowsRunning(*doc, metric);
            EXPECT_EQ(lines[note],
                      metric ? Format("Note: From %.2f to %.2f m c/ds exceeds 0.6: fs=370.5 MPa "
                                      "from the strains, below fy=413.7 MPa.",
                                      from, x)
                             : Format("Note: From %.2f to %.2f ft c/ds exceeds 0.6: fs=53.7 ksi "
                                      "from the strains, below fy=60.0 ksi.",
                                      from, x));
            // The pier's row: c, c/ds and Mr of the strains.
            const int negative = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
            ASSERT_GE(negative, 0);
            const int row = FindPrefix(lines, Format("%6.2f ", x), negative);
            ASSERT_GE(row, 0);
            EXPECT_NE(lines[row].find(metric ? " 1.193 " : " 46.98 "), std::string::npos)
                << lines[row];
            EXPECT_NE(lines[row].find(metric ? " 11755" : "  8670"), std::string::npos)
                << lines[row];
            EXPECT_NE(lines[row].find(" 0.62 "), std::string::npos) << lines[row];
        }
    }
}

// 36 #9 bars over the pier (36 in2): at fy they pull 2160 kip, more than the block holds short
// of 0.6 ds = 45.6 in (flanges 0.85 x 6 x 20 x 10.5 = 1071 kip and the web 0.85 x 6 x 0.75 x
// 6 x 45.6 = 1046.5 kip: 2117.5 kip); at the strain of c = 0.6 ds, 29000 x 0.003 x 30.4 /
// 45.6 = 58.0 ksi, less. c stays at 0.6 ds and the bars take 2117.5 / 36 = 58.82 ksi (405.6 MPa),
// from equilibrium: the note says so, not "from the strains".
TEST_F(LongFlexureTest, TheNoteSaysHowTheStressWasTakenWhereCIsHeld) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(testing::Message() << "units " << units);
        const bool metric = units == kUnitsMetric;
        auto doc = Example3WithDeckBars(36, 9, units);
        ASSERT_NEAR(doc->m_aFlexureC[100][kFlexureNegative], 0.6 * 76.0, 1e-9);
        ASSERT_NEAR(doc->m_aFlexureFs[100][kFlexureNegative], 2117.5 / 36.0, 0.05);
        const std::vector<std::string> lines = Lines(*doc);
        const int note = FindPrefix(lines, "Note: From ");
        ASSERT_GE(note, 0);
        EXPECT_EQ(lines[note].find("c/ds exceeds"), std::string::npos) << lines[note];
        EXPECT_EQ(FindPrefix(lines, "Note: From ", note + 1), -1);
        const auto [from, x] = NegativeRowsRunning(*doc, metric);
        EXPECT_EQ(lines[note],
                  metric ? Format("Note: From %.2f to %.2f m c/ds is held at 0.6: fs=405.6 MPa "
                                  "from equilibrium, below fy=413.7 MPa.",
                                  from, x)
                         : Format("Note: From %.2f to %.2f ft c/ds is held at 0.6: fs=58.8 ksi "
                                  "from equilibrium, below fy=60.0 ksi.",
                                  from, x));
    }
}

/// The line of `lines` that starts with `prefix` from line `from` on, or an empty text.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix,
                         std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0) return lines[i];
    }
    return {};
}

/// The blank-separated cells of `line`.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; in >> cell;) cells.push_back(cell);
    return cells;
}

/// The rows of every capacity-ratio table of `lines` (a units line ending "(>1)"), as their
/// cells, with the places of Mu and Mr in them from the heading above the units line. A table's
/// rows run to the first blank line; lines between them that are no row of the table (a rule, an
/// impact heading, a pier line) are passed over.
struct RatioRow {
    std::vector<std::string> cells;
    std::size_t mu, mr;  // places of Mu and Mr; Mr/Mu is the last cell
};
std::vector<RatioRow> CapacityRatioRows(const std::vector<std::string>& lines) {
    std::vector<RatioRow> rows;
    for (std::size_t u = 1; u < lines.size(); ++u) {
        const std::vector<std::string> units = Cells(lines[u]);
        if (units.empty() || units.back() != "(>1)") continue;
        const std::vector<std::string> heading = Cells(lines[u - 1]);
        const auto mu = std::find(heading.begin(), heading.end(), "Mu");
        const auto mr = std::find(heading.begin(), heading.end(), "Mr");
        if (mu == heading.end() || mr == heading.end()) continue;
        for (std::size_t i = u + 1; i < lines.size(); ++i) {
            std::vector<std::string> cells = Cells(lines[i]);
            if (cells.empty()) break;
            if (cells.size() != heading.size()) continue;
            rows.push_back({std::move(cells), static_cast<std::size_t>(mu - heading.begin()),
                            static_cast<std::size_t>(mr - heading.begin())});
        }
    }
    return rows;
}

// Every capacity ratio the four examples print, long and short forms, US and metric, the
// handling tables among them, has a demand: where Mu prints 0 Mr/Mu prints "--", and a printed
// 0.00 is a resistance of 0 against a demand. Example 1's bearings (0.00 and 105.00 ft) and
// example 3's abutment bearing carry no moment. The girder summary prints no Mr/Mu of 0 either.
TEST_F(LongFlexureTest, EveryCapacityRatioOfTheExamplesHasADemand) {
    int rows = 0, none = 0;
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            for (int form : {kReportLongForm, kReportShortForm}) {
                SCOPED_TRACE(testing::Message()
                             << "example " << n << ", units " << units << ", form " << form);
                const auto doc = AnalysedExample(n, units, form);
                for (const RatioRow& r : CapacityRatioRows(doc->Report())) {
                    ++rows;
                    const std::string& mu = r.cells[r.mu];
                    std::string mr = r.cells[r.mr];
                    if (!mr.empty() && mr.back() == '*') mr.pop_back();
                    const std::string& ratio = r.cells.back();
                    if (mu == "0") {
                        EXPECT_EQ(ratio, "--") << r.cells[0];
                    }
                    if (ratio == "0.00") {
                        EXPECT_EQ(mr, "0") << r.cells[0];
                    }
                    none += ratio == "--" ? 1 : 0;
                }
                if (units != kUnitsUS || form != kReportLongForm) continue;
                const std::vector<std::string>& summary = doc->GirderSummary();
                const int from = FindPrefix(summary, " Flexure (+M Envelope)");
                ASSERT_GE(from, 0);
                for (auto l = summary.begin() + from + 1; l != summary.end(); ++l) {
                    if (l->rfind(" Flexure", 0) == 0) continue;
                    const std::vector<std::string> cells = Cells(*l);
                    ASSERT_GE(cells.size(), 3u) << *l;
                    EXPECT_NE(cells[cells.size() - 2], "0.00") << *l;
                }
            }
        }
    }
    EXPECT_GT(rows, 100) << "the tables were found";
    // example 1's two bearings and example 3's abutment bearing, in both units (long form)
    EXPECT_GE(none, 6);
}

// ---- Hogging at a girder's overhanging ends --------------------------------------------------

/// Example 1 on its 105-ft span with 125-ft girders, 10 ft past each bearing, in `units` and
/// report form `form`; with `deckBars`, 20 #7 bars (12 in2) at mid-depth of its 8-in deck along
/// the whole girder. Each bearing hogs by statics 1.25 (-0.799 - 0.9 - 0.167) 10^2 / 2 + 1.5
/// (-0.195) 10^2 / 2 = -131.2 k-ft (-177.9 kN-m): the girder, its deck and the composite loads
/// over a 10-ft cantilever, no live load.
std::unique_ptr<CKordelDoc> Example1WithTenFootEnds(int units, bool deckBars, int strain = 0,
                                                    int form = kReportLongForm) {
    return Example(1, units, [=](CKordelDoc& d) {
        d.m_dGirderLength = 125.0;
        d.m_nReportForm = form;
        d.m_bStrainCompatibility = strain;
        if (!deckBars) return;
        d.m_nDeckRebarRowCount = 1;
        double* row = d.m_adDeckRebarRows[0];
        row[kRebarRowBars] = 20;
        row[kRebarRowBarSize] = 7;
        row[kRebarRowElevation] = d.m_dDeckThickness / 2.0;
        row[kRebarRowStart] = 0.0;
        row[kRebarRowEnd] = 125.0;
        row[kRebarRowArea] = 12.0;
    });
}

// A simple girder hogs over its 10-ft ends, -131 k-ft at each bearing. Its positive-moment rows
// there divide nothing into the positive Mr (Mr/Mu "--"). Example 1 holds no deck bars, so the
// negative-moment check has no resistance to take: the report names the hogging as not checked
// after the table (long and short forms, US and metric) and the girder summary says so; it prints
// no negative-moment table. With deck bars the negative-moment table checks it at both bearings,
// by the code formulas and by strain compatibility: 12 in2 at ds = 72 + 4 = 76 in, a = 12 (60) /
// (0.85 (6) 26) = 5.43 in in the bottom flange, give Mn = (12) 60 (76 - 5.43 / 2) / 12 =
// 4397 k-ft, Mr = 0.9 x 4397 = 3957 k-ft (the bars alone: reinforced concrete), Mr/Mu 30.2.
TEST_F(LongFlexureTest, SimpleSpanHoggingOverItsEndsIsCheckedOrNamed) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        const bool metric = units == kUnitsMetric;
        SCOPED_TRACE(testing::Message() << "units " << units);
        const auto bare = Example1WithTenFootEnds(units, false);
        ASSERT_NEAR(bare->m_aFactoredMomentEnvelope[0][kStrengthINegative], -131.2, 0.05);
        std::vector<std::string> lines = Lines(*bare);
        for (const char* at : {"  0.00 ", "105.00 "}) {
            const std::string x = metric ? (at[0] == ' ' ? "  0.00 " : " 32.00 ") : at;
            const std::vector<std::string> row = Cells(LineStarting(lines, x));
            ASSERT_FALSE(row.empty()) << x;
            EXPECT_EQ(row[8], metric ? "-178" : "-131") << "Mu";
            EXPECT_EQ(row.back(), "--") << "Mr/Mu";
        }
        EXPECT_EQ(LineStarting(lines, "Note: Hogging"),
                  metric ? "Note: Hogging Mu=-178 kN-m at 0.00 m is not checked: the deck holds "
                           "no bars to resist it."
                         : "Note: Hogging Mu=-131 k-ft at 0.00 ft is not checked: the deck holds "
                           "no bars to resist it.");
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Note: Hogging", 0) == 0; }),
            2);
        EXPECT_EQ(FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)"), -1);

        const auto shortForm = Example1WithTenFootEnds(units, false, 0, kReportShortForm);
        const std::vector<std::string>& report = shortForm->Report();
        EXPECT_EQ(
            std::count_if(report.begin(), report.end(),
                          [](const std::string& l) { return l.rfind("Note: Hogging", 0) == 0; }),
            2);
        EXPECT_EQ(FindPrefix(report, "STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)"), -1);
        if (!metric) {
            const std::vector<std::string>& summary = bare->GirderSummary();
            EXPECT_EQ(LineStarting(summary, "  Left End"),
                      "  Left End                       --      --     hogging not checked");
        }

        for (int strain : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "strain compatibility " << strain);
            const auto barred = Example1WithTenFootEnds(units, true, strain);
            lines = Lines(*barred);
            EXPECT_EQ(FindPrefix(lines, "Note: Hogging"), -1);
            const int negative = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
            ASSERT_GE(negative, 0);
            EXPECT_TRUE(std::none_of(lines.begin() + negative, lines.end(), [](const auto& l) {
                return l.find("Pier") != std::string::npos;
            }));
            for (int s : {0, 100}) {
                const double Mr = barred->m_aFlexureMr[s][kFlexureNegative];  // k-ft
                EXPECT_GT(Mr, 3500.0);
                if (strain == 0) {
                    EXPECT_NEAR(Mr, 0.9 * 4397.1, 0.05);
                }
                const double ratio = barred->m_aFlexureMrMuRatio[s][kFlexureNegative];
                EXPECT_NEAR(ratio, Mr / 131.2, 0.1);
                const std::string x =
                    Format("%6.2f ", barred->m_adStationX[s] * (metric ? 0.3048 : 1.0));
                const std::vector<std::string> row =
                    Cells(LineStarting(lines, x, static_cast<std::size_t>(negative)));
                ASSERT_FALSE(row.empty()) << x;
                EXPECT_EQ(row.back(), Format("%.2f", ratio)) << "Mr/Mu of the negative resistance";
            }
            if (!metric && strain == 0) {
                const std::vector<std::string>& summary = barred->GirderSummary();
                const std::vector<std::string> left = Cells(LineStarting(summary, "  Left End"));
                ASSERT_EQ(left.size(), 5u);
                EXPECT_EQ(left[2],
                          Format("%.2f", barred->m_aFlexureMrMuRatio[0][kFlexureNegative]));
                EXPECT_EQ(left[4], "OK");
            }
        }
    }
}

// The end bearing of a continuous girder run 10 ft past it (example 3's span 1) hogs by the
// cantilever of every dead load, -131 k-ft by statics (the girder -39.95, deck -45.00, barriers
// -8.35 at 1.25, the wearing surface -9.75 at 1.5); the negative-moment table, the positive-moment
// table and the shear table print that one Mu there, and no pier line stands at the abutment.
TEST_F(LongFlexureTest, ContinuousGirderEndBearingPrintsOneMomentInEveryTable) {
    const auto doc = Example(3, kUnitsUS, [](CKordelDoc& d) {
        d.m_dGirderLength = d.m_adSpanGirderLength[1] = 115.5;
        d.m_adGirderOffsetLeft[1] = -10.0;
        d.m_adPadOffsetLeft[1] = 10.0;
    });
    const std::vector<std::string>& report = doc->Report();
    const int positive = FindPrefix(report, "Strength Limit State: Flexure (+M Envelope)");
    const int negative = FindPrefix(report, "Strength Limit State: Flexure (-M Envelope)");
    ASSERT_GE(positive, 0);
    ASSERT_GT(negative, positive);
    const std::vector<std::string> plus =
        Cells(LineStarting(report, "  0.00 ", static_cast<std::size_t>(positive)));
    const std::vector<std::string> minus =
        Cells(LineStarting(report, "  0.00 ", static_cast<std::size_t>(negative)));
    const std::vector<std::string> shear = Cells(LineStarting(report, "Mu,k-ft"));
    ASSERT_GE(plus.size(), 9u);
    ASSERT_GE(minus.size(), 9u);
    ASSERT_GE(shear.size(), 2u);
    EXPECT_EQ(plus[8], "-131");
    EXPECT_EQ(plus.back(), "--");
    EXPECT_EQ(minus[8], "-131");
    EXPECT_EQ(shear[1], "-131");
    EXPECT_EQ(FindPrefix(report, "  0.00 (CL of Left Pier)"), -1);
}

// A chain of two spans with span 2 current: the pier side of its girder (span 2's left bearing)
// hogs in the positive-moment group too, and the negative-moment table checks that hogging with
// the deck bars. The positive-moment table there has no sagging moment to divide its Mr by: it
// prints "--" for Mr/Mu (once 0.00 under "(>1)", unmarked, which read as a flexural failure), as
// at an end bearing that hogs over its overhang, whatever the girder's end past the right bearing
// (0.5 ft, over its pad, and 10 ft). No row of either table, in either report form or unit
// system, prints a ratio of 0.00.
TEST_F(LongFlexureTest, ThePierSideOfAChainsBearingPrintsNoRatioAgainstItsHogging) {
    for (const double e : {0.5, 10.0}) {
        for (const int form : {kReportLongForm, kReportShortForm}) {
            for (const int units : {kUnitsUS, kUnitsMetric}) {
                SCOPED_TRACE(testing::Message()
                             << "end " << e << " ft, form " << form << ", units " << units);
                const auto doc = Example(3, units, [=](CKordelDoc& d) {
                    d.m_nSpans = 2;
                    d.m_nCurrentSpan = 2;
                    d.m_dGirderLength = d.m_adSpanGirderLength[2] = 105.0 + 0.5 + e;
                    d.m_adPadOffsetRight[2] = e;
                    d.m_nReportForm = form;
                });
                const CKordelDoc& d = *doc;
                const int pier = kStationLeftBearing;
                ASSERT_TRUE(IsHogging(d.m_aMuFlexure[pier][kStrengthIPositive]))
                    << "the pier side no longer hogs in the positive group";
                EXPECT_FALSE(FlexureRowHasDemand(d, pier, kFlexurePositive));
                EXPECT_EQ(d.m_aFlexureMrMuRatio[pier][kFlexurePositive], 0.0);
                EXPECT_TRUE(FlexureRowHasDemand(d, pier, kFlexureNegative));
                const double negativeRatio = d.m_aFlexureMrMuRatio[pier][kFlexureNegative];
                EXPECT_NEAR(negativeRatio,
                            d.m_aFlexureMr[pier][kFlexureNegative] /
                                -d.m_aFactoredMomentEnvelope[pier][kStrengthINegative],
                            1e-12);

                const std::vector<std::string>& report = d.Report();
                const bool longForm = form == kReportLongForm;
                const int positive =
                    FindPrefix(report, longForm ? "Strength Limit State: Flexure (+M Envelope)"
                                                : "STRENGTH LIMIT STATE: FLEXURE (+M ENVELOPE)");
                const int negative =
                    FindPrefix(report, longForm ? "Strength Limit State: Flexure (-M Envelope)"
                                                : "STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)");
                ASSERT_GE(positive, 0);
                ASSERT_GT(negative, positive);
                // The rows of both tables: a location and its cells, the pier's line aside.
                std::vector<std::vector<std::string>> rows[2];
                for (int i = positive; i < static_cast<int>(report.size()); ++i) {
                    const std::string& line = report[static_cast<std::size_t>(i)];
                    if (i > negative && line.find("Limit State") != std::string::npos) break;
                    std::vector<std::string> cells = Cells(line);
                    if (cells.size() >= 9u && std::isdigit(cells[0][0]) &&
                        line.find("(CL of") == std::string::npos)
                        rows[i > negative ? 1 : 0].push_back(std::move(cells));
                }
                ASSERT_FALSE(rows[0].empty());
                ASSERT_FALSE(rows[1].empty());
                for (const auto& table : rows) {
                    for (const auto& row : table)
                        EXPECT_NE(row.back(), "0.00") << "the row at " << row[0];
                }
                // The long form's positive table prints the pier side's row; the negative table
                // opens with it in both forms, with its ratio.
                if (longForm) {
                    EXPECT_EQ(rows[0].front()[0], "0.00");
                    EXPECT_EQ(rows[0].front().back(), "--");
                }
                EXPECT_EQ(rows[1].front().back(), Format("%.2f", negativeRatio));
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

// Example 3's pier sections, 1 ft from the pier centreline: span 1 at its right bearing (105.00 ft,
// 32.00 m) and span 3 at its left (1.00 ft, 0.30 m), the 12 in2 of deck bars running on over the
// pier. The bars alone in tension: reinforced concrete, phi 0.9 (LRFD 5.5.4.2.1, et = 0.0285;
// Standard Specifications 8.16.1.2.2), by either form and under either code (hand values in
// StrainCompat.DeckBarsOverAPierAgreeWithTheCodeFormulas and
// FlexuralStrengthStageTest.ThePierSectionIsReinforcedConcreteInEveryCodeAndForm):
//   code formulas: Mr = 0.9 x 4397.1 = 3957.4 k-ft (x 1.35582 = 5365.5 kN-m);
//   strain compatibility: Mr = 0.9 x 4443.8 = 3999.4 k-ft (5422.5 kN-m) under LRFD; under the
//   Standard Specifications, whose deck bars develop by their own formula (12.34 in2 in
//   tension), 0.9 x 4455.6 = 4010.0 k-ft (5436.8 kN-m);
//   LRFD Mu = -4351 k-ft: Mr/Mu = 3957.4 / 4351 = 0.91, 3999.4 / 4351 = 0.92;
//   Standard Specifications Mu = -4313 k-ft: 3957.4 / 4313 = 0.92, 4010.0 / 4313 = 0.93.
// Every such row falls short of its Mu and is marked "*" behind Mr; the LRFD tables print phi
// 0.900. With phi 1.0 the rows read 4397 and
// 4444, 1.01 and 1.02, unmarked. The marks are the design tools' too (MarkedChecks).
TEST_F(LongFlexureTest, ThePierRowsAreReinforcedConcreteByEitherFormAndCode) {
    struct Case {
        int span, units, strain;
        bool standard;
        const char* row;    // the row's location cell
        const char* Mr;     // its Mr cell with the mark
        const char* phi;    // its phi cell, LRFD only
        const char* ratio;  // its Mr/Mu cell
    };
    const Case cases[] = {
        {1, kUnitsUS, 0, false, "105.00 ", "  3957*", " 0.900", "0.91"},
        {1, kUnitsUS, 1, false, "105.00 ", "  3999*", " 0.900", "0.92"},
        {1, kUnitsUS, 0, true, "105.00 ", "  3957*", nullptr, "0.92"},
        {1, kUnitsUS, 1, true, "105.00 ", "  4010*", nullptr, "0.93"},
        {1, kUnitsMetric, 0, false, " 32.00 ", "  5366*", " 0.900", "0.91"},
        {1, kUnitsMetric, 1, false, " 32.00 ", "  5423*", " 0.900", "0.92"},
        {1, kUnitsMetric, 0, true, " 32.00 ", "  5366*", nullptr, "0.92"},
        {1, kUnitsMetric, 1, true, " 32.00 ", "  5437*", nullptr, "0.93"},
        {3, kUnitsUS, 0, false, "  1.00 ", "  3957*", " 0.900", "0.91"},
        {3, kUnitsUS, 1, false, "  1.00 ", "  3999*", " 0.900", "0.92"},
        {3, kUnitsMetric, 0, false, "  0.30 ", "  5366*", " 0.900", "0.91"},
        {3, kUnitsMetric, 1, false, "  0.30 ", "  5423*", " 0.900", "0.92"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span " << c.span << " units " << c.units << " strain "
                                        << c.strain << " standard " << c.standard);
        auto doc = Example(3, c.units, [&c](CKordelDoc& d) {
            d.m_nCurrentSpan = c.span;
            d.m_bStrainCompatibility = c.strain;
            if (c.standard) UseStandardSpecifications(d);
        });
        const std::vector<std::string> lines = Lines(*doc);
        const int heading = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
        ASSERT_GE(heading, 0);
        const int row = FindPrefix(lines, c.row, heading);
        ASSERT_GE(row, 0);
        const std::string& line = lines[static_cast<std::size_t>(row)];
        EXPECT_NE(line.find(c.Mr), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 4), c.ratio) << line;
        if (c.phi) {
            EXPECT_NE(line.find(std::string(c.phi) + " "), std::string::npos) << line;
        }
        bool listed = false;
        for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
            listed = listed || (m.where.find(c.Mr + 2) != std::string::npos &&
                                m.block.find("(-M Envelope)") != std::string::npos);
        }
        EXPECT_TRUE(listed) << "the design tools' list of failing checks";
    }
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

// Under the Standard Specifications the section over the piers is reinforced concrete, which may
// hold at most 0.75 of the steel of balanced strain conditions (8.16.3.1.1; As,b by hand in
// AashtoFlexureTest.BalancedSteelOfAReinforcedSection): example 3 as a Standard Specifications
// girder of f'c 4 ksi (ds 76 in, bottom flange 26 x 10.5 in, web 6 in: As,b = 24.90 in2,
// 0.75 As,b = 18.67 in2) with its deck row made N #11 bars:
//   40 #11, 62.40 in2: As/Ab 2.506, marked, though Mr/Mu at the pier is about 1.8;
//   15 #11, 23.40 in2: 0.940, marked;  12 #11, 18.72 in2: 0.752, marked;
//   11 #11, 17.16 in2: 0.689, not marked;
// example 3's own 20 #7 (12 in2) at f'c 6 ksi (As,b 35.05 in2): 0.342, not marked.
// Every -M row of either form of the strength, both report forms and both unit systems carries
// the share and its mark under the heading "As/Ab (<0.75)"; the marks are the design tools' and
// the load tables' (MarkedChecks), and the girder summary's pier line says NG where its row is
// marked, never listed a second time.
TEST_F(LongFlexureTest, TheStandardPierSectionIsJudgedByItsShareOfTheBalancedSteel) {
    struct Case {
        int bars;  // #11 bars of the deck row; 0: example 3's own row at f'c 6 ksi
        const char* share;
        bool marked;
        const char* pierVerdict;  // the summary's Right End line
    } const cases[] = {
        {40, " 2.506", true, "NG"},  {15, " 0.940", true, "NG"}, {12, " 0.752", true, "NG"},
        {11, " 0.689", false, "OK"}, {0, " 0.342", false, "NG"},  // Mr/Mu 0.92 at the pier
    };
    const auto isRow = [](const std::string& line) {
        return line.size() > 7 && std::isdigit(static_cast<unsigned char>(line[5])) &&
               line[6] == ' ' && line.find("Pier") == std::string::npos;
    };
    for (const Case& c : cases) {
        for (int strain : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.bars << " #11, strain " << strain);
            auto doc = Example(3, kUnitsUS, [&c, strain](CKordelDoc& d) {
                UseStandardSpecifications(d);
                d.m_bStrainCompatibility = strain;
                if (c.bars > 0) {
                    d.m_dBeamFci = 3.5;
                    d.m_dBeamFc = 4.0;
                    d.m_adDeckRebarRows[0][kRebarRowBars] = c.bars;
                    d.m_adDeckRebarRows[0][kRebarRowBarSize] = 11;
                }
            });
            for (const int form : {kReportLongForm, kReportShortForm}) {
                for (const int units : {kUnitsUS, kUnitsMetric}) {
                    SCOPED_TRACE(testing::Message() << "form " << form << " units " << units);
                    doc->m_nUnits = units;
                    doc->SetReportForm(form);
                    const std::vector<std::string> lines = doc->Report();
                    int heading = FindPrefix(lines, "Strength Limit State: Flexure (-M Envelope)");
                    if (heading < 0)
                        heading = FindPrefix(lines, "STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)");
                    ASSERT_GE(heading, 0);
                    const int units0 = heading + (form == kReportLongForm ? 4 : 2);
                    const std::string& names = lines[static_cast<std::size_t>(units0 - 1)];
                    const std::string& limits = lines[static_cast<std::size_t>(units0)];
                    const std::size_t column = names.find("As/Ab");
                    ASSERT_NE(column, std::string::npos) << names;
                    EXPECT_EQ(names.find("c/d"), std::string::npos) << names;
                    EXPECT_EQ(limits.find("(<0.42)"), std::string::npos) << limits;
                    ASSERT_NE(limits.find("(<0.75)"), std::string::npos) << limits;
                    int rows = 0;
                    // The rows, and the pier lines among them (under a rule in the long form).
                    for (std::size_t i =
                             static_cast<std::size_t>(units0) + (form == kReportLongForm ? 2 : 1);
                         i < lines.size() &&
                         (isRow(lines[i]) || lines[i].find("Pier") != std::string::npos);
                         ++i) {
                        if (!isRow(lines[i])) continue;
                        ++rows;
                        // The share right under its heading, its mark after it.
                        const std::string cell = std::string(c.share) + (c.marked ? "*" : " ");
                        EXPECT_EQ(lines[i].substr(column - 1, cell.size()), cell) << lines[i];
                    }
                    EXPECT_GE(rows, 1);
                    EXPECT_NE(std::find(lines.begin(), lines.end(), kBalancedShareNote),
                              lines.end());
                }
            }
            doc->m_nUnits = kUnitsUS;
            const std::vector<MarkedCheck> marks = MarkedChecks(doc->MarkedReportLines());
            const auto limitMarks = std::count_if(marks.begin(), marks.end(), [](const auto& m) {
                return m.check.find("As/Ab") != std::string::npos;
            });
            EXPECT_EQ(limitMarks > 0, c.marked);
            EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                                    [](const auto& m) {
                                        return m.check.rfind("Strength Limit State Checks", 0) == 0;
                                    }),
                      0)
                << "the summary's verdicts restate the tables' marks";
            const std::vector<std::string>& summary = doc->GirderSummary();
            const auto right = std::find_if(summary.begin(), summary.end(), [](const auto& l) {
                return l.rfind("  Right End  ", 0) == 0;
            });
            ASSERT_NE(right, summary.end());
            // The verdict in its column, and where it fails the reason after it.
            EXPECT_EQ(right->substr(46, 2), c.pierVerdict) << *right;
            EXPECT_EQ(right->find("As/Ab") != std::string::npos, c.marked) << *right;
        }
    }
}

// The c/d of a positive-moment section of the prestressed girder against 0.42 (reinforcement
// index 0.36 beta1, Standard Specifications 9.18.1), marked after it in either form of the
// strength, with "*" shown: at mid-span c/d 0.419 is within it, 0.421 beyond.
TEST_F(LongFlexureTest, StandardPositiveRowsMarkTheirDepthRatioBeyondItsLimit) {
    for (int strain : {0, 1}) {
        auto doc = Example(1, kUnitsUS, [strain](CKordelDoc& d) {
            UseStandardSpecifications(d);
            d.m_bStrainCompatibility = strain;
            d.m_bIncludeStrengthII = 0;  // c/d to three decimals
        });
        for (const auto& [cd, marked] : {std::pair{0.419, false}, std::pair{0.421, true}}) {
            for (int show : {1, 0}) {
                SCOPED_TRACE(testing::Message()
                             << "strain " << strain << " c/d " << cd << " show " << show);
                doc->m_aFlexureDepthRatio[kStationMidspan][kFlexurePositive] = cd;
                doc->m_bShowAsterisks = show;
                const std::vector<std::string> lines = Lines(*doc);
                const int row = FindPrefix(lines, Format("%6.2f ", doc->m_adStationX[50]));
                ASSERT_GE(row, 0);
                const std::string cell = Format("%6.3f", cd) + (marked && show ? "*" : " ");
                EXPECT_NE(lines[static_cast<std::size_t>(row)].find(cell), std::string::npos)
                    << lines[static_cast<std::size_t>(row)];
                EXPECT_EQ(FlexureSteelBeyondLimit(*doc, kStationMidspan, kFlexurePositive), marked);
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
