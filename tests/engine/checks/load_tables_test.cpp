// Load-table generation on example 1: the default tables against a golden file and against a
// separate design of two of their cells, the tables on one check only, the row filters and the
// spacing slots, the requests refused before anything is designed, and the design put back to the
// last byte.
#include "engine/checks/load_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/design_file.h"
#include "platform/text_format.h"
#include "report/text_report.h"
#include "test_support.h"
#include "tests/report/report_test_support.h"

namespace kordel::test {
namespace {

class LoadTablesTest : public EngineTest {
  protected:
    /// Example 1 as File/New Design makes it, analysed.
    std::unique_ptr<CKordelDoc> Example1() {
        auto doc = NewDoc();
        frame.m_nSeedChoice = SeedSimpleSpan;
        EXPECT_TRUE(doc->OnNewDocument());
        return doc;
    }
    /// The request of the default load-table settings.
    static LoadTableRequest DefaultRequest() { return LoadTableRequestOf(OptionsModel{}); }
    static std::vector<std::uint8_t> Bytes(const CKordelDoc& doc) {
        return design_file::WriteDesign(doc, kDesignFileVersion);
    }
};

/// The checks a load-table row stands for, on the analysed design `d`: the release stresses at
/// every station of the stress tables, both fibres, within the release limits, and the final
/// tension and compression and Mr / Mu >= 1 at mid-span that `checks` ask for.
bool PassesTheRowChecks(const CKordelDoc& d, LoadTableChecks checks) {
    for (const int station : kStressStations) {
        for (const int fibre : {kServiceBottom, kServiceTop}) {
            const double f = d.m_aServiceStress[station][kServiceRelease][fibre];  // ksi
            if (f < d.m_dAllowReleaseTension || f > d.m_dAllowReleaseCompression) return false;
        }
    }
    const double* final = d.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
    const bool stress = final[kServiceBottom] >= d.m_dAllowFinalTensionAllLoads &&
                        final[kServiceTop] <= d.m_dAllowFinalCompressionAllLoads;
    const bool strength = d.m_aFlexureMr[kStationMidspan][kFlexurePositive] >=
                          d.m_aMuFlexure[kStationMidspan][kStrengthIPositive];
    return (!checks.stress || stress) && (!checks.strength || strength);
}

TEST_F(LoadTablesTest, DefaultTablesOfExample1MatchTheGoldenFileAndASeparateDesign) {
    auto doc = Example1();
    const LoadTableSet set = GenerateLoadTables(*doc, DefaultRequest());
    ASSERT_EQ(set.m_nTables, 2);
    std::vector<std::string> lines;
    for (int t = 1; t <= set.m_nTables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        lines.push_back(
            Format("spacing %.2f ft, %d girders, slab %.2f in, UDLs %.4f, UDLf %.4f, "
                   "UDLb %.4f klf, %d rows",
                   table.m_dSpacing, table.m_nGirders, table.m_dSlab, table.m_dSlabLoad,
                   table.m_dWearingLoad, table.m_dBarrierLoad, table.m_nRows));
        for (int r = 1; r <= table.m_nRows; ++r) {
            lines.push_back(Format(
                "  L %6.2f  n %3d  f'ci %.4f  camber %.3f  fb %.4f  ft %.4f  "
                "Mu %.1f  Mr %.1f  mode %d  a %d",
                table.m_adSpan[r], table.m_anStrands[r], table.m_adFci[r], table.m_adCamber[r],
                table.m_adFbMid[r], table.m_adFtMid[r], table.m_adMuMid[r], table.m_adMrMid[r],
                table.m_anMode[r], table.m_anOverReinforced[r]));
        }
        for (int i = 1; i <= table.m_nLeftOut; ++i)
            lines.push_back(Format("  L %6.2f  left out: why %d", table.m_adLeftOutSpan[i],
                                   table.m_anLeftOutWhy[i]));
    }
    ExpectMatchesGolden(lines, "default_load_table", "engine");

    // Two cells designed on their own, each on a fresh example 1: the same strands and Mu.
    struct Cell {
        int table;
        int row;
    };
    for (const Cell c : {Cell{1, 1}, Cell{2, set.m_aTables[2].m_nRows}}) {
        const LoadTable& table = set.m_aTables[c.table];
        ASSERT_GE(c.row, 1);
        SCOPED_TRACE(Format("spacing %.2f span %.0f", table.m_dSpacing, table.m_adSpan[c.row]));
        auto one = Example1();
        SetLoadTableSpacing(*one, table.m_dSpacing, table.m_dSlab);
        SetLoadTableSpan(*one, table.m_adSpan[c.row]);
        ASSERT_EQ(one->DesignLoadTableStrands(kLoadTableBothChecks), 1);
        EXPECT_EQ(one->m_nStrandCount, table.m_anStrands[c.row]);
        EXPECT_DOUBLE_EQ(one->m_aMuFlexure[kStationMidspan][kStrengthIPositive],
                         table.m_adMuMid[c.row]);
    }
}

TEST_F(LoadTablesTest, EveryRowPassesItsChecksAtTheFciItShowsAndNotAtOneStepLess) {
    // Example 1's own tables (spans 80 to 132 ft by 2). The engineer takes a row: the design at
    // its span and spacing, its strands, and the f'ci the table shows (three decimals) as the
    // girder's f'ci. The full analysis of that design passes the release checks at every
    // station and the checks the tables were made on, and gives every number the row shows;
    // 0.001 ksi less fails a check.
    auto doc = Example1();
    const LoadTableRequest request = LoadTableRequestOf(*doc);
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    int rows = 0;
    for (int t = 1; t <= set.m_nTables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        for (int r = 1; r <= table.m_nRows; ++r, ++rows) {
            const std::string shownFci = Format("%5.3f", table.m_adFci[r]);
            SCOPED_TRACE(Format("spacing %.1f ft, span %.0f ft, f'ci %s ksi", table.m_dSpacing,
                                table.m_adSpan[r], shownFci.c_str()));
            auto one = Example1();
            SetLoadTableSpacing(*one, table.m_dSpacing, table.m_dSlab);
            SetLoadTableSpan(*one, table.m_adSpan[r]);
            ASSERT_EQ(one->DesignLoadTableStrands(set.m_checks), 1);
            EXPECT_EQ(one->m_nStrandCount, table.m_anStrands[r]);
            EXPECT_EQ(one->m_anLoadTableStatus[kLoadTableGoverningCheck], table.m_anMode[r]);

            one->m_dBeamFci = std::stod(shownFci);
            one->RunAnalysis();
            EXPECT_TRUE(PassesTheRowChecks(*one, set.m_checks));
            EXPECT_GE(one->m_dBeamFci, request.fciMin);
            EXPECT_LE(one->m_dBeamFci, request.fciMax);
            const double* final = one->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
            EXPECT_DOUBLE_EQ(one->m_adDeflectionSummary[kDeflSummaryFinalTotal],
                             table.m_adCamber[r]);
            EXPECT_DOUBLE_EQ(final[kServiceBottom], table.m_adFbMid[r]);
            EXPECT_DOUBLE_EQ(final[kServiceTop], table.m_adFtMid[r]);
            EXPECT_DOUBLE_EQ(one->m_aMuFlexure[kStationMidspan][kStrengthIPositive],
                             table.m_adMuMid[r]);
            EXPECT_DOUBLE_EQ(one->m_aFlexureMr[kStationMidspan][kFlexurePositive],
                             table.m_adMrMid[r]);

            const double less = one->m_dBeamFci - 0.001;  // ksi
            if (less < request.fciMin) continue;
            one->m_dBeamFci = less;
            one->RunAnalysis();
            EXPECT_FALSE(PassesTheRowChecks(*one, set.m_checks));
        }
    }
    EXPECT_GE(rows, 40);
}

TEST_F(LoadTablesTest, ModesToCheckChooseTheChecksOfEveryRow) {
    // Spans 90, 106 and 122 ft at 7.5 and 10 ft: on both checks the strength sets the strands
    // at 90 ft and the bottom tension at 106 and 122 ft.
    auto doc = Example1();
    LoadTableRequest request = DefaultRequest();
    ASSERT_EQ(request.checks, kLoadTableBothChecks);  // the defaults: the golden table above
    request.spanMin = 90;
    request.spanMax = 122;
    request.spanInc = 16;
    request.fciMax = 99;  // every case kept as a row, to compare them span by span
    request.strandsMax = 999;
    const LoadTableSet both = GenerateLoadTables(*doc, request);
    ASSERT_EQ(both.m_nTables, 2);
    EXPECT_EQ(both.m_checks, kLoadTableBothChecks);
    const double allowFb = doc->m_dAllowFinalTensionAllLoads;      // ksi, negative: tension
    const double allowFt = doc->m_dAllowFinalCompressionAllLoads;  // ksi

    struct Case {
        const char* name;
        LoadTableChecks checks;
        int mode;  // kLoadTableMode...Governed of every row
    };
    for (const Case c : {Case{"stress only", {true, false}, kLoadTableModeStressGoverned},
                         Case{"strength only", {false, true}, kLoadTableModeStrengthGoverned}}) {
        SCOPED_TRACE(c.name);
        request.checks = c.checks;
        const LoadTableSet set = GenerateLoadTables(*doc, request);
        ASSERT_EQ(set.m_nTables, 2);
        EXPECT_EQ(set.m_checks, c.checks);
        int fewer = 0;       // rows with fewer strands than on both checks
        int otherFails = 0;  // rows that fail the check left out
        for (int t = 1; t <= 2; ++t) {
            const LoadTable& one = set.m_aTables[t];
            const LoadTable& full = both.m_aTables[t];
            ASSERT_EQ(one.m_nRows, full.m_nRows) << "spacing " << one.m_dSpacing;
            for (int r = 1; r <= one.m_nRows; ++r) {
                SCOPED_TRACE(
                    Format("spacing %.1f ft, span %.0f ft", one.m_dSpacing, one.m_adSpan[r]));
                ASSERT_EQ(one.m_adSpan[r], full.m_adSpan[r]);
                EXPECT_LE(one.m_anStrands[r], full.m_anStrands[r]);
                EXPECT_EQ(one.m_anMode[r], c.mode);
                const bool stress = one.m_adFbMid[r] >= allowFb && one.m_adFtMid[r] <= allowFt;
                const bool strength = one.m_adMrMid[r] >= one.m_adMuMid[r];
                EXPECT_TRUE(c.checks.stress ? stress : strength);
                fewer += one.m_anStrands[r] < full.m_anStrands[r];
                otherFails += !(c.checks.stress ? strength : stress);
            }
        }
        // The check left out did set strands somewhere, and those rows fail it.
        EXPECT_GT(fewer, 0);
        EXPECT_EQ(otherFails, fewer);
    }
}

TEST_F(LoadTablesTest, GenerationPutsTheWholeDesignBackAndAnalysesIt) {
    auto doc = Example1();
    const std::vector<std::uint8_t> before = Bytes(*doc);
    const int strands = doc->m_nStrandCount;
    const double fb =
        doc->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive][kServiceBottom];
    LoadTableRequest request = DefaultRequest();
    request.spanMin = 100;  // three spans a spacing
    request.spanMax = 108;
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    ASSERT_EQ(set.m_nTables, 2);
    ASSERT_GT(set.m_aTables[1].m_nRows, 0);
    // The user's strand pattern and debonding, the span and the spacing are all back, and the
    // results are those of that design again.
    EXPECT_EQ(Bytes(*doc), before);
    EXPECT_EQ(doc->m_nStrandCount, strands);
    EXPECT_DOUBLE_EQ(
        doc->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive][kServiceBottom], fb);
}

TEST_F(LoadTablesTest, RowsWithinTheLimitsOnlyAndOneTablePerSpacingInUse) {
    auto doc = Example1();
    LoadTableRequest request = DefaultRequest();
    request.spacing[1] = 0;   // slot A unused
    request.spacing[2] = 10;  // slot B becomes table 1
    request.spanMin = 100;
    request.spanMax = 108;
    const LoadTableSet all = GenerateLoadTables(*doc, request);
    ASSERT_EQ(all.m_nTables, 1);
    const LoadTable& t = all.m_aTables[1];
    EXPECT_EQ(t.m_dSpacing, 10.0);
    EXPECT_EQ(t.m_nGirders, LoadTableGirderCount(doc->m_dBridgeWidth, 10.0));
    ASSERT_EQ(t.m_nRows, 3);
    EXPECT_EQ(t.m_adSpan[3], 108.0);

    // Limits on a row's own values keep it (bounds inclusive); just past them drops it, and the
    // table says why.
    struct Case {
        const char* name;
        double fciMin, fciMax;
        int strandsMin, strandsMax;
        int middleLeftOut;  // why 104 ft is left out; 0: kept
    };
    const double fci = t.m_adFci[2];
    const int n = t.m_anStrands[2];
    const Case cases[] = {
        {"f'ci limits on the middle row", fci, fci, 0, 999, 0},
        {"strand limits on the middle row", 0, 99, n, n, 0},
        {"f'ci maximum just below it", 0, fci - 1e-9, 0, 999, kLoadTableLeftFciAboveMax},
        {"f'ci minimum just above it", fci + 0.001, 99, 0, 999, kLoadTableLeftFciBelowMin},
        {"strand minimum just above it", 0, 99, n + 1, 999, kLoadTableLeftStrandsBelowMin},
        {"strand maximum just below it", 0, 99, 0, n - 1, kLoadTableLeftStrandsAboveMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTableRequest narrowed = request;
        narrowed.fciMin = c.fciMin;
        narrowed.fciMax = c.fciMax;
        narrowed.strandsMin = c.strandsMin;
        narrowed.strandsMax = c.strandsMax;
        int expected = 0;
        for (int r = 1; r <= 3; ++r) {
            expected += c.fciMin <= t.m_adFci[r] && t.m_adFci[r] <= c.fciMax &&
                        c.strandsMin <= t.m_anStrands[r] && t.m_anStrands[r] <= c.strandsMax;
        }
        const LoadTable& kept = GenerateLoadTables(*doc, narrowed).m_aTables[1];
        EXPECT_EQ(kept.m_nRows, expected);
        bool middle = false;
        for (int r = 1; r <= kept.m_nRows; ++r) middle = middle || kept.m_adSpan[r] == 104.0;
        EXPECT_EQ(middle, c.middleLeftOut == 0);
        // Every span walked is a row or left out, never both, never neither.
        EXPECT_EQ(kept.m_nRows + kept.m_nLeftOut, 3);
        int why = 0;
        for (int i = 1; i <= kept.m_nLeftOut; ++i)
            if (kept.m_adLeftOutSpan[i] == 104.0) why = kept.m_anLeftOutWhy[i];
        EXPECT_EQ(why, c.middleLeftOut);
    }

    // Past the longest span the section can carry, no strand pattern passes; the longer spans
    // of the table are not designed at all, and say so.
    LoadTableRequest longSpans = request;
    longSpans.spanMin = 170;
    longSpans.spanMax = 250;
    longSpans.spanInc = 40;
    const LoadTable& tooLong = GenerateLoadTables(*doc, longSpans).m_aTables[1];
    EXPECT_EQ(tooLong.m_nRows, 0);
    std::vector<std::pair<double, int>> leftOut;
    for (int i = 1; i <= tooLong.m_nLeftOut; ++i)
        leftOut.push_back({tooLong.m_adLeftOutSpan[i], tooLong.m_anLeftOutWhy[i]});
    EXPECT_EQ(leftOut, (std::vector<std::pair<double, int>>{{170, kLoadTableLeftNoPattern},
                                                            {210, kLoadTableLeftNotDesigned},
                                                            {250, kLoadTableLeftNotDesigned}}));

    // A maximum below the minimum: a table per spacing, without rows.
    request.spacing[1] = 7.5;
    request.spanMax = 80;
    const LoadTableSet none = GenerateLoadTables(*doc, request);
    EXPECT_EQ(none.m_nTables, 2);
    EXPECT_EQ(none.m_aTables[1].m_nRows + none.m_aTables[2].m_nRows, 0);
}

/// Makes every row of `set` the design of `doc` in turn, as Set as Current Design does, and
/// checks that the design is the row: its strands, and at the row's f'ci the numbers the row
/// shows, and stirrups over the whole girder kept 0.15 ft from each end.
void ExpectEachRowIsTheDesignItGives(CKordelDoc& doc, const LoadTableSet& set,
                                     platform::HeadlessHost& host) {
    const double ownFci = doc.m_dBeamFci;  // ksi, what Set as Current Design keeps
    int applied = 0;
    for (int t = 1; t <= set.m_nTables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        for (int r = 1; r <= table.m_nRows; ++r) {
            const double L = table.m_adSpan[r];  // ft
            SCOPED_TRACE(Format("spacing %.1f ft, span %.0f ft", table.m_dSpacing, L));
            host.ClearMessages();
            ApplyLoadTableCase(doc, table.m_dSpacing, L, table.m_dSlab, set.m_checks);
            ++applied;
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].text.find("could not follow"), std::string::npos)
                << host.Messages()[0].text;
            EXPECT_EQ(doc.m_nStrandCount, table.m_anStrands[r]);
            EXPECT_EQ(doc.m_anLoadTableStatus[kLoadTableGoverningCheck], table.m_anMode[r]);
            // At the f'ci the row shows, the numbers it shows.
            doc.m_dBeamFci = table.m_adFci[r];
            doc.RunAnalysis();
            EXPECT_DOUBLE_EQ(doc.m_adDeflectionSummary[kDeflSummaryFinalTotal],
                             table.m_adCamber[r]);
            const double* final = doc.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
            EXPECT_DOUBLE_EQ(final[kServiceBottom], table.m_adFbMid[r]);
            EXPECT_DOUBLE_EQ(final[kServiceTop], table.m_adFtMid[r]);
            EXPECT_DOUBLE_EQ(doc.m_aMuFlexure[kStationMidspan][kStrengthIPositive],
                             table.m_adMuMid[r]);
            EXPECT_DOUBLE_EQ(doc.m_aFlexureMr[kStationMidspan][kFlexurePositive],
                             table.m_adMrMid[r]);
            doc.m_dBeamFci = ownFci;

            const int zones = doc.m_nStirrupZoneCount;
            ASSERT_GT(zones, 0);
            EXPECT_NEAR(doc.m_adStirrupZones[zones - 1][kZoneEnd], L + 1.0 - 0.15, 1e-9);
            for (int s = 0; s < kStationCount; ++s)
                EXPECT_GT(doc.m_adAvProvided[s], 0.0)
                    << "no stirrups at station " << s << ", " << doc.m_adStationX[s] << " ft";
        }
    }
    EXPECT_GE(applied, 2);
}

TEST_F(LoadTablesTest, EveryRowOfExample1MadeTheDesignIsTheRowWithStirrupsAllAlongTheGirder) {
    // Example 1's own tables, 80 to 140 ft by 2 at 7.5 and 10 ft, each row made the design in
    // turn: its stirrup zones, laid for 106 ft, follow every length from 85 to 133 ft.
    auto doc = Example1();
    const LoadTableSet set = GenerateLoadTables(*doc, LoadTableRequestOf(*doc));
    ASSERT_EQ(set.m_nTables, 2);
    ExpectEachRowIsTheDesignItGives(*doc, set, host);
}

TEST_F(LoadTablesTest, ADrapePointByDistanceIsFittedFromTheDesignForEveryRow) {
    // 47.25 ft from the bearing (0.45 of 105 ft): beyond mid-span of the 80 and 88-ft spans, so
    // those rows have it at mid-span, and every longer row at 47.25 ft again, as Set as Current
    // Design gives from the design.
    auto doc = Example1();
    doc->m_nDrapePointMode = kDrapeByDistance;
    doc->m_dDrapePointDistance = 47.25;
    doc->RunAnalysis();
    LoadTableRequest request = DefaultRequest();
    request.spacing[2] = 0;
    request.spanMin = 80;
    request.spanMax = 112;
    request.spanInc = 8;
    request.fciMin = 0;  // every case a row
    request.fciMax = 99;
    request.strandsMax = 999;
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    ASSERT_EQ(set.m_nTables, 1);
    EXPECT_EQ(doc->m_dDrapePointDistance, 47.25) << "the design is put back";
    LoadTableSet longer = set;
    LoadTable& rows = longer.m_aTables[1];
    int kept = 0;
    for (int r = 1; r <= rows.m_nRows; ++r) {
        if (rows.m_adSpan[r] < 2 * 47.25) continue;
        ++kept;
        const LoadTable& from = set.m_aTables[1];
        rows.m_adSpan[kept] = from.m_adSpan[r];
        rows.m_anStrands[kept] = from.m_anStrands[r];
        rows.m_adFci[kept] = from.m_adFci[r];
        rows.m_adCamber[kept] = from.m_adCamber[r];
        rows.m_adFbMid[kept] = from.m_adFbMid[r];
        rows.m_adFtMid[kept] = from.m_adFtMid[r];
        rows.m_adMuMid[kept] = from.m_adMuMid[r];
        rows.m_adMrMid[kept] = from.m_adMrMid[r];
        rows.m_anMode[kept] = from.m_anMode[r];
    }
    rows.m_nRows = kept;
    ASSERT_EQ(kept, 3);  // 96, 104 and 112 ft
    ExpectEachRowIsTheDesignItGives(*doc, longer, host);
}

TEST_F(LoadTablesTest, GirderCountAndOverhangAcrossTheBridgeWidth) {
    EXPECT_EQ(LoadTableGirderCount(40, 7.5), 5);
    EXPECT_DOUBLE_EQ(LoadTableOverhang(40, 7.5), 5.0);
    EXPECT_EQ(LoadTableGirderCount(40, 10), 4);
    EXPECT_DOUBLE_EQ(LoadTableOverhang(40, 10), 5.0);
}

TEST_F(LoadTablesTest, RequestsThatCannotBeGeneratedAreRefusedBeforeAnyDesign) {
    struct Case {
        const char* name;
        double spanMin, spanMax, spanInc;
        double releaseCoef;
        const char* message;  // nullptr: accepted
        LoadTableChecks checks = kLoadTableBothChecks;
    };
    const Case cases[] = {
        {"no increment", 90, 140, 0, 0.6, "The span increment must be greater than zero."},
        {"negative increment", 90, 140, -4, 0.6, "The span increment must be greater than zero."},
        {"no span", 0, 140, 4, 0.6, "The shortest span must be greater than zero."},
        {"101 spans", 1, 101, 1, 0.6,
         "The span range gives more than 100 spans; a load table holds at most 100 rows. Enter "
         "a larger increment or a shorter range."},
        {"100 spans", 1, 100, 1, 0.6, nullptr},
        {"no release coefficient", 90, 140, 4, 0,
         "The release compression coefficient of the stress limits must be greater than zero "
         "to find the required f'ci."},
        {"neither mode to check",
         90,
         140,
         4,
         0.6,
         "Tick Stress, Strength or both under Modes to Chk before generating.",
         {false, false}},
        {"strength only", 90, 140, 4, 0.6, nullptr, {false, true}},
    };
    auto doc = Example1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_dReleaseCompressionCoef = c.releaseCoef;
        LoadTableRequest request = DefaultRequest();
        request.spanMin = c.spanMin;
        request.spanMax = c.spanMax;
        request.spanInc = c.spanInc;
        request.checks = c.checks;
        EXPECT_EQ(LoadTableRequestError(*doc, request), c.message ? c.message : "");
        if (!c.message) continue;
        const std::vector<std::uint8_t> before = Bytes(*doc);
        EXPECT_EQ(GenerateLoadTables(*doc, request).m_nTables, 0);
        EXPECT_EQ(Bytes(*doc), before);
    }
}

}  // namespace
}  // namespace kordel::test
