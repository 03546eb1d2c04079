// Load-table generation on examples 1 and 2: the default tables against golden files and against
// a separate design of two of their cells, every row against the full analysis of its design at
// its f'ci (and one step less) with the variants of strands and spacings, the spans left out and
// the check that stopped them, the tables on one check only, the row filters and the spacing
// slots, the requests refused before anything is designed, the design put back to the last byte,
// and every row made the design.
#include "engine/checks/load_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "document/agreement_rules.h"
#include "document/design_file.h"
#include "document/design_inputs.h"
#include "document/fields_in_use.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/design_loop_snapshot.h"
#include "engine/checks/final_tension_fci_design.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/no_girder_designs.h"
#include "engine/checks/strand_design.h"
#include "platform/text_format.h"
#include "report/load_table_text.h"
#include "report/text_report.h"
#include "test_support.h"
#include "tests/report/report_test_support.h"

namespace kordel::test {
namespace {

/// A design load tables are generated on: an example, its strands, and the spacings and spans.
struct Variant {
    const char* name;
    int example;
    bool strands06 = false;          ///< 0.6 in strands in place of the example's 0.5 in
    std::vector<double> spacings{};  ///< ft, each with an 8 in slab; empty: the design's own
    double spanInc = 0;              ///< ft; 0: the design's own
    double fc = 0;                   ///< the girder's f'c, ksi; 0: the example's own
};

class LoadTablesTest : public EngineTest {
  protected:
    std::unique_ptr<CKordelDoc> Example1() { return Example(SeedSimpleSpan); }
    /// The example of `v` with its strands, analysed.
    static std::unique_ptr<CKordelDoc> ExampleOf(const Variant& v) {
        return Example(v.example, kUnitsUS, [&v](CKordelDoc& d) {
            if (v.strands06) {
                d.m_dStrandDiameter = 0.6;
                d.m_dStrandUnitArea = 0.217;  // in2
            }
            if (v.fc > 0) d.m_dBeamFc = v.fc;
        });
    }
    /// The request of the design's load-table settings with the spacings and spans of `v`.
    static LoadTableRequest RequestOf(const CKordelDoc& doc, const Variant& v) {
        LoadTableRequest request = LoadTableRequestOf(doc);
        if (!v.spacings.empty()) {
            for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
                const size_t i = static_cast<size_t>(p - 1);
                request.spacing[p] = i < v.spacings.size() ? v.spacings[i] : 0.0;
                request.slab[p] = 8.0;
            }
        }
        if (v.spanInc > 0) request.spanInc = v.spanInc;
        return request;
    }
    /// The request of the default load-table settings.
    static LoadTableRequest DefaultRequest() { return LoadTableRequestOf(OptionsModel{}); }
    /// The default request on the design's own spacing and slab alone, spans `from` to `to` by
    /// `step` (ft).
    static LoadTableRequest OwnSpacingRequest(const CKordelDoc& doc, double from, double to,
                                              double step) {
        LoadTableRequest request = DefaultRequest();
        for (int p = 2; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = doc.m_dBeamSpacing;
        request.slab[1] = doc.m_dDeckThickness;
        request.spanMin = from;
        request.spanMax = to;
        request.spanInc = step;
        return request;
    }
    static std::vector<std::uint8_t> Bytes(const CKordelDoc& doc) {
        return design_file::WriteDesign(doc, kDesignFileVersion);
    }
    /// The tables of `request` generated on `doc`, which they leave as it was; one table.
    static LoadTableSet OneTable(CKordelDoc& doc, const LoadTableRequest& request) {
        const std::vector<std::uint8_t> before = Bytes(doc);
        const LoadTableSet set = GenerateLoadTables(doc, request);
        EXPECT_EQ(Bytes(doc), before);
        EXPECT_EQ(set.m_nTables, 1);
        return set;
    }
};

/// What the full report of the analysed design `d` marks, as a load-table row on `checks` reads
/// it: the marks that take the row out (every failing mark but the stirrups and the longitudinal
/// reinforcement of vertical shear, the interface shear and the live-load deflection, which the
/// strands do not govern; final stresses only on the stress checks, flexural strength only on the
/// strength check), whether a release tension needs the bonded reinforcement, and whether a
/// check the strands do not govern is marked.
struct RowReading {
    std::vector<std::string> failing;
    bool bondedSteel = false;
    bool otherMarked = false;
};

RowReading ReadRow(CKordelDoc& d, LoadTableChecks checks) {
    RowReading reading;
    for (const MarkedCheck& m : MarkedChecks(d.MarkedReportLines())) {
        if (m.answeredByBondedSteel) {
            reading.bondedSteel = true;
            continue;
        }
        const auto has = [&](const char* text) { return m.name.find(text) != std::string::npos; };
        if (has("Vertical Shear") || has("Interface Shear") || has("Live Load Deflection")) {
            reading.otherMarked = true;
            continue;
        }
        const bool finalStress = has("Service Limit State: Stresses") && !has("AT RELEASE");
        const bool strength = has("Strength Limit State: Flexure");
        if ((finalStress && !checks.stress) || (strength && !checks.strength)) continue;
        reading.failing.push_back(m.name);
    }
    return reading;
}

/// The lines of `names`, for a failure message.
std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "\n  " + n;
    return text;
}

TEST_F(LoadTablesTest, DefaultTablesOfExamples1And2MatchTheGoldenFilesAndASeparateDesign) {
    struct Case {
        int example;
        const char* golden;
        int leastRows;  // of each table
    };
    // Example 2, a straight-strand box beam, needs the bonded reinforcement at release at the
    // ends of its rows, as its own design does.
    for (const Case c : {Case{1, "default_load_table", 15}, Case{2, "default_load_table_ex2", 4}}) {
        SCOPED_TRACE(c.golden);
        auto doc = Example(c.example);
        const LoadTableSet set = GenerateLoadTables(*doc, LoadTableRequestOf(*doc));
        ASSERT_EQ(set.m_nTables, 2);
        std::vector<std::string> lines;
        for (int t = 1; t <= set.m_nTables; ++t) {
            const LoadTable& table = set.m_aTables[t];
            EXPECT_GE(table.m_nRows, c.leastRows);
            lines.push_back(
                Format("spacing %.2f ft, %d girders, slab %.2f in, UDLs %.4f, UDLf %.4f, "
                       "UDLb %.4f klf, %d rows",
                       table.m_dSpacing, table.m_nGirders, table.m_dSlab, table.m_dSlabLoad,
                       table.m_dWearingLoad, table.m_dBarrierLoad, table.m_nRows));
            for (int r = 1; r <= table.m_nRows; ++r) {
                lines.push_back(Format(
                    "  L %6.2f  n %3d  f'ci %.4f  camber %.3f  fb %.4f  ft %.4f  "
                    "Mu %.1f  Mr %.1f  mode %d  a %d  Astt %d  other %d",
                    table.m_adSpan[r], table.m_anStrands[r], table.m_adFci[r], table.m_adCamber[r],
                    table.m_adFbMid[r], table.m_adFtMid[r], table.m_adMuMid[r], table.m_adMrMid[r],
                    table.m_anMode[r], table.m_anOverReinforced[r], table.m_anBondedSteel[r],
                    table.m_anOtherMarks[r]));
            }
            for (int i = 1; i <= table.m_nLeftOut; ++i)
                lines.push_back(Format("  L %6.2f  left out: why %d %s", table.m_adLeftOutSpan[i],
                                       table.m_anLeftOutWhy[i], table.m_asLeftOutCheck[i].c_str()));
        }
        ExpectMatchesGolden(lines, c.golden, "engine");

        // Two cells designed on their own, each on a fresh example: the same strands and Mu.
        struct Cell {
            int table;
            int row;
        };
        for (const Cell cell : {Cell{1, 1}, Cell{2, set.m_aTables[2].m_nRows}}) {
            const LoadTable& table = set.m_aTables[cell.table];
            ASSERT_GE(cell.row, 1);
            SCOPED_TRACE(
                Format("spacing %.2f span %.0f", table.m_dSpacing, table.m_adSpan[cell.row]));
            auto one = Example(c.example);
            SetLoadTableSpacing(*one, table.m_dSpacing, table.m_dSlab);
            SetLoadTableSpan(*one, table.m_adSpan[cell.row]);
            ASSERT_EQ(one->DesignLoadTableStrands(kLoadTableBothChecks), 1);
            EXPECT_EQ(one->m_nStrandCount, table.m_anStrands[cell.row]);
            EXPECT_DOUBLE_EQ(one->m_aMuFlexure[kStationMidspan][kStrengthIPositive],
                             table.m_adMuMid[cell.row]);
        }
    }
}

/// Whether the full report read by ReadRow marks a release stress.
bool ReleaseMarked(const RowReading& reading) {
    return std::any_of(reading.failing.begin(), reading.failing.end(), [](const std::string& name) {
        return name.find("AT RELEASE") != name.npos;
    });
}

TEST_F(LoadTablesTest, EveryRowPassesTheFullAnalysisAtItsFciAndNotAtOneStepLess) {
    // The engineer takes a row: the design at its span and spacing, its strands grown at the f'ci
    // the row's pattern was grown at, and the f'ci the table shows (three decimals) as the
    // girder's f'ci. The full report of that design marks nothing a row may not carry, at any
    // station, and the row gives every number of that analysis; 0.001 ksi less and the report
    // marks a check. A row's pattern is grown at the design's own f'ci, or at the table's highest
    // where no f'ci up to it releases the pattern grown at its own. A span left out for a check is
    // marked at the strongest f'ci the table allows, a release stress where it says so; and one
    // left out for its release has no pattern grown at the table's highest f'ci that a release
    // strength up to it releases either.
    const Variant variants[] = {
        {"example 1", 1},
        {"example 2", 2},
        {"example 1, 0.6 in strands", 1, true},
        {"example 2, 0.6 in strands", 2, true},
        {"example 1 at 4 to 10 ft", 1, false, {4, 6, 8.5, 10}, 8},
        {"example 2 at 4 to 10 ft", 2, false, {4, 6, 8.5, 10}, 8},
        // f'c above the table's highest f'ci, 6 ksi, which releases patterns grown at it that
        // the patterns grown at f'ci 4 ksi outgrow.
        {"example 2, f'c 7 ksi", 2, false, {}, 0, 7.0},
    };
    int grownAtHighest = 0;
    int leftOutForRelease = 0;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        auto doc = ExampleOf(v);
        const LoadTableRequest request = RequestOf(*doc, v);
        const LoadTableSet set = GenerateLoadTables(*doc, request);
        const double own = doc->m_dBeamFci;                                 // ksi
        const double strongest = std::min(request.fciMax, doc->m_dBeamFc);  // ksi
        // The strongest in the tables' steps of 0.001 ksi.
        const double highest = std::floor(strongest * 1000.0) / 1000.0;  // ksi
        int rows = 0;
        for (int t = 1; t <= set.m_nTables; ++t) {
            const LoadTable& table = set.m_aTables[t];
            // The design of a case as the engineer makes it, on a fresh example, its strands
            // grown at f'ci `fci` (ksi).
            const auto design = [&](double L, double fci) {
                auto one = ExampleOf(v);
                one->m_dBeamFci = fci;
                SetLoadTableSpacing(*one, table.m_dSpacing, table.m_dSlab);
                SetLoadTableSpan(*one, L);
                one->DesignLoadTableStrands(set.m_checks);
                return one;
            };
            for (int r = 1; r <= table.m_nRows; ++r, ++rows) {
                const std::string shownFci = Format("%5.3f", table.m_adFci[r]);
                SCOPED_TRACE(Format("spacing %.1f ft, span %.0f ft, f'ci %s ksi, grown at %.3f ksi",
                                    table.m_dSpacing, table.m_adSpan[r], shownFci.c_str(),
                                    table.m_adGrowthFci[r]));
                if (table.m_adGrowthFci[r] != own) {
                    ++grownAtHighest;
                    EXPECT_EQ(table.m_adGrowthFci[r], highest);
                    // The pattern grown at the design's own f'ci is not released there.
                    auto first = design(table.m_adSpan[r], own);
                    EXPECT_TRUE(LoadTableChecksPass(*first, set.m_checks));
                    first->m_dBeamFci = highest;
                    first->RunAnalysis();
                    EXPECT_TRUE(ReleaseMarked(ReadRow(*first, set.m_checks)));
                }
                auto one = design(table.m_adSpan[r], table.m_adGrowthFci[r]);
                EXPECT_TRUE(LoadTableChecksPass(*one, set.m_checks));
                EXPECT_EQ(one->m_nStrandCount, table.m_anStrands[r]);
                EXPECT_EQ(one->m_anLoadTableStatus[kLoadTableGoverningCheck], table.m_anMode[r]);

                one->m_dBeamFci = std::stod(shownFci);
                one->RunAnalysis();
                const RowReading reading = ReadRow(*one, set.m_checks);
                EXPECT_TRUE(reading.failing.empty()) << Lines(reading.failing);
                EXPECT_EQ(reading.bondedSteel, table.m_anBondedSteel[r] == 1);
                EXPECT_EQ(reading.otherMarked, table.m_anOtherMarks[r] != 0);
                EXPECT_GE(one->m_dBeamFci, request.fciMin);
                EXPECT_LE(one->m_dBeamFci, strongest);
                const double* final =
                    one->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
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
                EXPECT_FALSE(ReadRow(*one, set.m_checks).failing.empty());
            }
            for (int i = 1; i <= table.m_nLeftOut; ++i) {
                const int why = table.m_anLeftOutWhy[i];
                const bool release =
                    why == kLoadTableLeftFciAboveMax || why == kLoadTableLeftFciAboveFc;
                if (!release && why != kLoadTableLeftMarked) continue;
                const double L = table.m_adLeftOutSpan[i];  // ft
                const std::string& check = table.m_asLeftOutCheck[i];
                SCOPED_TRACE(Format("spacing %.1f ft, span %.0f ft left out: %s", table.m_dSpacing,
                                    L, check.c_str()));
                if (release) {
                    EXPECT_EQ(why == kLoadTableLeftFciAboveFc, doc->m_dBeamFc < request.fciMax);
                }
                EXPECT_EQ(check.starts_with("CONCRETE STRESSES AT RELEASE: "), release);
                auto one = design(L, own);
                EXPECT_TRUE(LoadTableChecksPass(*one, set.m_checks));
                one->m_dBeamFci = strongest;
                one->RunAnalysis();
                EXPECT_FALSE(ReadRow(*one, set.m_checks).failing.empty());
                if (!release) continue;
                // Grown at the table's highest f'ci, the span has no pattern, or one that the
                // highest f'ci does not release either.
                ++leftOutForRelease;
                auto again = design(L, highest);
                if (LoadTableChecksPass(*again, set.m_checks)) {
                    EXPECT_TRUE(ReleaseMarked(ReadRow(*again, set.m_checks)))
                        << again->m_nStrandCount << " strands";
                }
            }
        }
        EXPECT_GE(rows, 8);
    }
    EXPECT_GE(grownAtHighest, 2);
    EXPECT_GE(leftOutForRelease, 2);
}

// Example 1 leaves levels 16 to 35 without a drape-point elevation (0): at 134 ft and a 7.50 ft
// spacing the growth stops at 58 strands (levels 1 to 15 full: 12 + 12 + 8 + 4 + 11 x 2), where
// level 16's draped strands would lie on the bottom face, with the final tension at mid-span
// still failing. The span is left out saying so, in a note short enough for the printout's and
// the chart's line; the longer spans are not designed. The tables once said "no strand pattern
// passes the checks: final tension at mid-span", as if the template were full. With the levels
// stacked on level 15's drape-point elevation, another rule stops the growth, and the note says
// that more strands would have no place.
TEST_F(LoadTablesTest, ASpanWhoseGrowthStopsBeforeStrandsWithNoPlaceSaysWhy) {
    struct Case {
        const char* name;
        double drapeElevation;  // in, of levels 16 to 35 at the drape point
        std::string stop;       // why the growth stopped, as the note says it
    };
    const Case cases[] = {
        {"no drape-point elevation", 0.0, "more need drape-point elevations at levels 16 to 35"},
        // Level 15's draped strands are at 30 in there: those of level 16 would stand on them.
        {"stacked on level 15", 30.0, "more would have no place of their own within the girder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        for (int r = 15; r < doc->m_nTemplateRowCount; ++r)
            doc->m_aDrapeRows[r][kRowDrapedElevation] = c.drapeElevation;
        LoadTableRequest request = DefaultRequest();
        for (int p = 2; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        std::tie(request.spanMin, request.spanMax, request.spanInc) = std::tuple(132.0, 136.0, 2.0);
        const LoadTableSet set = OneTable(*doc, request);
        const LoadTable& table = set.m_aTables[1];
        ASSERT_EQ(table.m_nRows, 1);
        EXPECT_EQ(table.m_adSpan[1], 132.0);
        EXPECT_EQ(table.m_anStrands[1], 58);
        ASSERT_EQ(table.m_nLeftOut, 2);
        const std::string check = "final tension at mid-span with 58 strands; " + c.stop;
        EXPECT_EQ(table.m_adLeftOutSpan[1], 134.0);
        EXPECT_EQ(table.m_anLeftOutWhy[1], kLoadTableLeftNoPlaces);
        EXPECT_EQ(table.m_asLeftOutCheck[1], check);
        EXPECT_EQ(table.m_anLeftOutWhy[2], kLoadTableLeftNotDesigned);
        const std::vector<LoadTableNote> notes = LoadTableNotes(set);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(LoadTableNoteLine(set, notes[0]),
                  "Spacing  7.50 ft: 134 ft left out (" + check + ")");
    }
}

TEST_F(LoadTablesTest, ASpanThatFailsAwayFromMidSpanIsLeftOutWithTheCheck) {
    // 0.6 in strands at 7.5 ft, 130 ft: 36 strands pass every check at mid-span, but the
    // permanent compression at the bottom of the transfer point stays over its limit at every
    // f'ci (P+Pm b 2.728* against 2.700 at 5.895 ksi).
    const Variant v{"example 1, 0.6 in strands", 1, true};
    auto doc = ExampleOf(v);
    LoadTableRequest request = RequestOf(*doc, v);
    request.spacing[2] = 0;
    request.spanMin = request.spanMax = 130;
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    ASSERT_EQ(set.m_nTables, 1);
    const LoadTable& table = set.m_aTables[1];
    EXPECT_EQ(table.m_nRows, 0);
    ASSERT_EQ(table.m_nLeftOut, 1);
    EXPECT_EQ(table.m_anLeftOutWhy[1], kLoadTableLeftMarked);
    EXPECT_EQ(table.m_asLeftOutCheck[1], "STRESS COMBOS @ FINAL: P+Pm b at Lt");
}

/// The strand count of the first pattern of the load-table growth on `d` (its span and spacing
/// set) that the full analysis passes on both checks, each pattern judged as the row's design
/// judges it: the pattern as grown, a shortened analysis, its draped strands raised, a full
/// analysis, the final tension and (with `compression`) compression at mid-span and Mr / Mu over
/// the girder; 0 where none passes.
int FirstLoadTablePatternThatPasses(CKordelDoc& d, bool compression = true) {
    StrandPatternGrowth growth(d);
    growth.Start();
    d.RebuildStrandGroups();
    d.RunAnalysis();
    for (;;) {
        growth.RaiseDrapedStrands(DrapeSearch::RowWalk);
        d.RunAnalysis();
        if (FinalTensionOk(d) && (!compression || FinalCompressionOk(d)) && StrengthOk(d))
            return d.m_nStrandCount;
        growth.LowerDrapedStrands();
        if (growth.AddStrands(true) != GrowthStep::Added) return 0;
        d.RunDesignAnalysis(DesignAnalysis::LoadTableGrowth);
    }
}

TEST_F(LoadTablesTest, WithStrainCompatibilityARowHasTheFirstPatternTheFullAnalysisPasses) {
    // With strain compatibility on, the rows' growth judges the strength as the report gives it
    // (it once judged it by the code formulas and gave these rows 22 strands). Each row has the
    // first pattern of its growth that the full analysis passes, and at the row's f'ci (found
    // from the least the table allows, here none) its report marks nothing a row may not carry.
    struct Case {
        const char* name;
        int example;
        double spacing;  // ft
        double span;     // ft
        int strands;
    };
    const Case cases[] = {
        {"example 1", SeedSimpleSpan, 7.5, 88, 20},
        {"example 2", SeedAdjacentBox, 4, 84, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto example = [&] {
            return Example(c.example, kUnitsUS,
                           [](CKordelDoc& d) { d.m_bStrainCompatibility = 1; });
        };
        auto doc = example();
        LoadTableRequest request = LoadTableRequestOf(*doc);
        for (int p = 1; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = c.spacing;
        request.spanMin = request.spanMax = c.span;
        request.fciMin = 0;
        const LoadTableSet set = GenerateLoadTables(*doc, request);
        ASSERT_EQ(set.m_nTables, 1);
        const LoadTable& table = set.m_aTables[1];
        ASSERT_EQ(table.m_nRows, 1);
        EXPECT_EQ(table.m_anStrands[1], c.strands);

        auto walk = example();
        SetLoadTableSpacing(*walk, c.spacing, table.m_dSlab);
        SetLoadTableSpan(*walk, c.span);
        EXPECT_EQ(FirstLoadTablePatternThatPasses(*walk), c.strands);

        auto row = example();
        SetLoadTableSpacing(*row, c.spacing, table.m_dSlab);
        SetLoadTableSpan(*row, c.span);
        EXPECT_EQ(row->DesignLoadTableStrands(set.m_checks), 1);
        EXPECT_EQ(row->m_nStrandCount, c.strands);
        row->m_dBeamFci = table.m_adFci[1];
        row->RunAnalysis();
        const RowReading reading = ReadRow(*row, set.m_checks);
        EXPECT_TRUE(reading.failing.empty()) << Lines(reading.failing);
    }
}

TEST_F(LoadTablesTest, ARowIsLeftOutForWhatStopsItAndTheFinalCompressionEndsTheTable) {
    // Example 1 with f'c 4.5 ksi (f'ci 4.0 ksi), up to 99 strands, at 10 ft, its draped strands
    // stacked at the drape point: the first pattern that passes the final tension and the
    // strength at 130 ft (70 strands), at 132 ft (74) and at 134 ft (80) leaves the top at
    // mid-span over the compression limit of the permanent loads, 0.45 f'c = 2.025 ksi, and so
    // do all 98 strands the template holds (2.271 ksi at 130 ft: more strands stacked higher
    // relieve the top at mid-span less). No pattern of the growth passes at 130 ft; a longer
    // span, with more load on no more strands, fails it too and is not designed.
    auto doc = Example(1, kUnitsUS, [](CKordelDoc& d) {
        d.m_dBeamFc = 4.5;   // ksi
        d.m_dBeamFci = 4.0;  // ksi
        StackDrapedStrandsTouching(d);
    });
    LoadTableRequest request = RequestOf(*doc, {"example 1 at 10 ft", 1, false, {10}, 2});
    std::tie(request.spanMin, request.spanMax, request.strandsMax) = std::tuple(130.0, 140.0, 99);
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    ASSERT_EQ(set.m_nTables, 1);
    const LoadTable& table = set.m_aTables[1];
    EXPECT_EQ(table.m_nRows, 0);
    struct LeftOut {
        double span;  // ft
        int why;
        std::string check;
        bool operator==(const LeftOut&) const = default;
    };
    std::vector<LeftOut> leftOut;
    for (int i = 1; i <= table.m_nLeftOut; ++i)
        leftOut.push_back(
            {table.m_adLeftOutSpan[i], table.m_anLeftOutWhy[i], table.m_asLeftOutCheck[i]});
    const std::vector<LeftOut> expected = {
        {130, kLoadTableLeftNoPattern, "final compression at mid-span"},
        {132, kLoadTableLeftNotDesigned, ""},
        {134, kLoadTableLeftNotDesigned, ""},
        {136, kLoadTableLeftNotDesigned, ""},
        {138, kLoadTableLeftNotDesigned, ""},
        {140, kLoadTableLeftNotDesigned, ""},
    };
    ASSERT_EQ(leftOut.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(Format("%.0f ft", expected[i].span));
        EXPECT_EQ(leftOut[i].span, expected[i].span);
        EXPECT_EQ(leftOut[i].why, expected[i].why);
        EXPECT_EQ(leftOut[i].check, expected[i].check);
    }

    // Each span's pattern, as the row designs it: the first of the growth that passes every final
    // check; where none does, the template full, past the first that passes the tension and the
    // strength.
    struct Case {
        double span;  // ft
        int result, strands, tensionAndStrengthOnly;
    };
    for (const Case& c : {Case{130, 0, 98, 70}, Case{132, 0, 98, 74}, Case{134, 0, 98, 80}}) {
        SCOPED_TRACE(Format("%.0f ft", c.span));
        auto one = Example(1, kUnitsUS, [](CKordelDoc& d) {
            d.m_dBeamFc = 4.5;
            d.m_dBeamFci = 4.0;
            StackDrapedStrandsTouching(d);
        });
        SetLoadTableSpacing(*one, 10, table.m_dSlab);
        SetLoadTableSpan(*one, c.span);
        EXPECT_EQ(one->DesignLoadTableStrands(kLoadTableBothChecks), c.result);
        EXPECT_EQ(one->m_nStrandCount, c.strands);
        EXPECT_EQ(FinalCompressionOk(*one), c.result == 1);
        EXPECT_TRUE(FinalTensionOk(*one) && StrengthOk(*one));
        EXPECT_EQ(one->m_anLoadTableStatus[kLoadTableGoverningCheck], kLoadTableStressGoverned);
        EXPECT_EQ(FirstLoadTablePatternThatPasses(*one, false), c.tensionAndStrengthOnly);
        EXPECT_EQ(FirstLoadTablePatternThatPasses(*one), c.result == 1 ? c.strands : 0);
    }
}

// Example 1 with 0.6 in strands, f'ci 4.0 ksi and f'c 7.0 ksi, at 8 ft and 135 ft, the tables'
// highest f'ci its f'c: the growth at f'ci 4.0 ksi adds strands until the final tension at
// mid-span passes (44), and no f'ci up to 7.0 ksi releases them (PS+Bm b at DepPt); at 7.0 ksi
// the girder keeps more of its prestress, and 42 strands pass the final tension and are
// released from 7.000 ksi, as the strand design on that girder finds them ("Final Tension
// (mid-span) and its release stresses need f'ci = 7.00 ksi."). Example 2 with f'c 7.0 ksi, at
// 4 ft and 112 ft, the table's highest its most, 6.0 ksi: 37 strands grown at 4.0 ksi are not
// released up to 6.0 ksi (PS+Bm t at Lt), 35 grown at 6.0 ksi are from 5.651 ksi. The tables
// once left both spans out, "no f'ci up to the table's maximum of 7.000 ksi passes: CONCRETE
// STRESSES AT RELEASE: PS+Bm b at DepPt" and "... of 6.000 ksi passes: CONCRETE STRESSES AT
// RELEASE: PS+Bm t at Lt". Each is now a row grown at the highest f'ci, and Set as Current
// Design makes its design, which a fresh analysis passes at the row's f'ci and not 0.001 ksi
// below.
TEST_F(LoadTablesTest, ASpanNoFciReleasesIsGrownAgainAtTheTablesHighestFci) {
    struct Case {
        Variant variant;
        double fci;      // ksi, the design's own
        double fciMax;   // ksi, the table's highest
        double spacing;  // ft
        double span;     // ft
        int ownStrands;  // grown at the design's own f'ci
        int strands;     // the row's, grown at the highest f'ci
        double rowFci;   // ksi
    };
    const Case cases[] = {
        {{"example 1, 0.6 in strands", 1, true, {}, 0, 7.0}, 4.0, 7.0, 8, 135, 44, 42, 7.0},
        {{"example 2", 2, false, {}, 0, 7.0}, 4.0, 6.0, 4, 112, 37, 35, 5.651},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant.name);
        const auto example = [&c] {
            auto d = ExampleOf(c.variant);
            d->m_dBeamFci = c.fci;
            d->RunAnalysis();
            return d;
        };
        auto doc = example();
        LoadTableRequest request = DefaultRequest();
        for (int p = 2; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = c.spacing;
        request.fciMax = c.fciMax;
        request.spanMin = request.spanMax = c.span;
        const LoadTableSet set = OneTable(*doc, request);
        const LoadTable& table = set.m_aTables[1];
        EXPECT_EQ(table.m_nLeftOut, 0);
        ASSERT_EQ(table.m_nRows, 1);
        EXPECT_EQ(table.m_anStrands[1], c.strands);
        EXPECT_EQ(table.m_adFci[1], c.rowFci);
        EXPECT_EQ(table.m_adGrowthFci[1], c.fciMax);

        // Grown at the design's own f'ci, more strands, which the highest does not release.
        auto own = example();
        SetLoadTableSpacing(*own, c.spacing, table.m_dSlab);
        SetLoadTableSpan(*own, c.span);
        EXPECT_EQ(own->DesignLoadTableStrands(set.m_checks), 1);
        EXPECT_EQ(own->m_nStrandCount, c.ownStrands);
        own->m_dBeamFci = c.fciMax;
        own->RunAnalysis();
        EXPECT_TRUE(ReleaseMarked(ReadRow(*own, set.m_checks)));

        // The row made the design: its strands and f'ci, found by the strand design.
        host.ClearMessages();
        ASSERT_TRUE(ApplyLoadTableCase(*doc, set, 1, 1));
        EXPECT_EQ(doc->m_nStrandCount, c.strands);
        EXPECT_EQ(doc->m_dBeamFci, c.rowFci);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_TRUE(host.Messages()[0].text.starts_with("Preliminary solution found.\n"))
            << host.Messages()[0].text;
        // Analysed afresh, it is the row, and 0.001 ksi less marks a check.
        auto fresh = FreshlyAnalysedCopy(*doc);
        const RowReading reading = ReadRow(*fresh, set.m_checks);
        EXPECT_TRUE(reading.failing.empty()) << Lines(reading.failing);
        const double* final = fresh->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
        EXPECT_DOUBLE_EQ(final[kServiceBottom], table.m_adFbMid[1]);
        EXPECT_DOUBLE_EQ(final[kServiceTop], table.m_adFtMid[1]);
        EXPECT_DOUBLE_EQ(fresh->m_adDeflectionSummary[kDeflSummaryFinalTotal], table.m_adCamber[1]);
        EXPECT_DOUBLE_EQ(fresh->m_aFlexureMr[kStationMidspan][kFlexurePositive],
                         table.m_adMrMid[1]);
        fresh->m_dBeamFci = c.rowFci - 0.001;
        fresh->RunAnalysis();
        EXPECT_FALSE(ReadRow(*fresh, set.m_checks).failing.empty());
    }
}

// A span whose pattern grown at the table's highest f'ci is released, but marked by another check
// of the row at every f'ci up to it, is left out for that check: the release no longer stops it.
// Example 1's own tables at 10 ft and 120 ft (f'ci 5.0 ksi, the highest 6.0 ksi), and
// kFinalTensionNeedsFciDesign at its own spacing and 135 ft, the highest its f'c (5.578 ksi):
// both spans were once left out for "CONCRETE STRESSES AT RELEASE: PS+Bm b at DepPt", which no
// f'ci up to the highest releases in the pattern grown at the design's own. Grown at the highest,
// the pattern is released and the full analysis marks the bottom of the transfer point under the
// permanent loads (P+Pm b), as it marks the second design's strand design proposal at the
// 5.56 ksi its message names.
TEST_F(LoadTablesTest, ASpanWhosePatternGrownAtTheHighestFciIsMarkedIsLeftOutForThatMark) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CKordelDoc>()> design;  // analysed
        double spacing;                                       // ft; 0: the design's own
        double slab;                                          // in
        double span;                                          // ft
        double fciMax;  // ksi, the table's highest; 0: the design's f'c
    };
    const Case cases[] = {
        {"example 1", [] { return Example(1); }, 10, 8, 120, 6.0},
        {"a mutated example 1",
         [this] {
             auto d = NewDoc();
             EXPECT_TRUE(fuzz::Build(*d, kFinalTensionNeedsFciDesign));
             d->RunAnalysis();
             return d;
         },
         0, 8, 135, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = c.design();
        const double spacing = c.spacing > 0 ? c.spacing : doc->m_dBeamSpacing;  // ft
        LoadTableRequest request = DefaultRequest();
        for (int p = 2; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = spacing;
        request.slab[1] = c.slab;
        request.fciMax = c.fciMax > 0 ? c.fciMax : doc->m_dBeamFc;
        request.spanMin = request.spanMax = c.span;
        const LoadTableSet set = OneTable(*doc, request);
        const LoadTable& table = set.m_aTables[1];
        EXPECT_EQ(table.m_nRows, 0);
        ASSERT_EQ(table.m_nLeftOut, 1);
        EXPECT_EQ(table.m_anLeftOutWhy[1], kLoadTableLeftMarked);
        EXPECT_EQ(table.m_asLeftOutCheck[1], "STRESS COMBOS @ FINAL: P+Pm b at Lt");

        const double highest = std::floor(request.fciMax * 1000) / 1000;  // ksi
        const auto grownAt = [&](double fci) {
            auto one = c.design();
            one->m_dBeamFci = fci;
            SetLoadTableSpacing(*one, spacing, c.slab);
            SetLoadTableSpan(*one, c.span);
            EXPECT_EQ(one->DesignLoadTableStrands(set.m_checks), 1);
            one->m_dBeamFci = highest;
            one->RunAnalysis();
            return one;
        };
        // Grown at the design's own f'ci, the pattern is not released at the highest.
        EXPECT_FALSE(ReleasePassesEverywhere(*grownAt(doc->m_dBeamFci)));
        // Grown at the highest, it is, and the permanent loads' bottom stress at Lt is marked.
        auto highestGrowth = grownAt(highest);
        EXPECT_TRUE(ReleasePassesEverywhere(*highestGrowth));
        const std::vector<std::string> failing = ReadRow(*highestGrowth, set.m_checks).failing;
        ASSERT_FALSE(failing.empty());
        EXPECT_NE(failing[0].find("STRESS COMBOS @ FINAL: P+Pm b"), std::string::npos)
            << Lines(failing);
    }
}

TEST(LoadTableMarksTest, EachMarkOfTheFullReportIsSortedForTheRow) {
    // A mark as MarkedChecks gives it: the parts of the report over it (its block heading, the
    // table's title, the quantity under it, the sub-heading and the case) lead its key and its
    // check, and stand apart in their members.
    struct Over {
        std::string block{}, table{}, quantity{}, subheading{}, caseName{};
    };
    const auto mark = [](const Over& over, const std::string& row, const std::string& where,
                         bool astt = false) {
        std::string scope;
        for (const std::string* part :
             {&over.block, &over.table, &over.quantity, &over.subheading, &over.caseName}) {
            if (!part->empty()) scope += (scope.empty() ? "" : ", ") + *part;
        }
        const std::string check = row.empty() ? scope : scope + ": " + row;
        MarkedCheck m;
        m.key = scope + "\x1f" + row + "\x1f" + "0\x1f" + "1\x1f*";
        m.name = check + " " + where;
        m.check = check;
        m.where = where;
        m.answeredByBondedSteel = astt;
        m.block = over.block;
        m.table = over.table;
        m.subheading = over.subheading;
        m.caseName = over.caseName;
        return m;
    };
    const std::string stresses = "Service Limit State: Stresses (ksi)";
    const Over release{stresses, "CONCRETE STRESSES AT RELEASE"};
    const MarkedCheck releaseTension = mark(release, "PS+Bm t", "-0.464* at Lt (2.00 ft)", true);
    const MarkedCheck releaseCompression = mark(release, "PS+Bm b", "3.114* at 0.4L (38.00 ft)");
    const MarkedCheck finalStress =
        mark({stresses, "STRESS COMBOS @ FINAL"}, "P+Pm b", "2.728* at Lt (2.00 ft)");
    const MarkedCheck strength =
        mark({"Strength Limit State: Flexure (+M Envelope)"}, "Mr,k-ft", "2523* at 56.00 ft");
    const MarkedCheck stirrups = mark({"Strength Limit State: Vertical Shear"}, "Av_prv,in2/ft",
                                      "0.200* at CritV (2.84 ft)");
    const MarkedCheck longitudinal =
        mark({"Strength Limit State: Vertical Shear", "", "", "Longit Reinf (5.8.3.5)"},
             "Fl_prov,kip", "110.7* at CL-brng (0.00 ft)");
    const MarkedCheck interface =
        mark({"Strength Limit State: Interface Shear"}, "Avf", "0.12* at 0.1L (9.50 ft)");
    const MarkedCheck deflection = mark({"Service Limit State: Camber & Deflections", "", "",
                                         "Live Load Deflection Ratio (LRFD 2.5.2.6.2)"},
                                        "Vehicle1: HL-93, Truck", "NG");
    const MarkedCheck unknown =
        mark({"Girder Summary"}, "Debonding Limit Check (LRFD 5.11.4.3)", "NG");
    const MarkedCheck stripping =
        mark({"ANALYSIS RESULTS", "STRIPPING ANALYSIS", stresses, "", "Case B"}, "PS+Bm b",
             "3.041* at Lt (2.50 ft)");

    struct Case {
        const char* name;
        std::vector<MarkedCheck> marks;
        LoadTableChecks checks;
        const char* failing;  // "": the row stands
        bool release;
        bool bondedSteel;
        int other;
    };
    const Case cases[] = {
        {"the bonded steel answers a release tension; shear steel and deflection are other checks",
         {releaseTension, stirrups, longitudinal, interface, deflection},
         kLoadTableBothChecks,
         "",
         false,
         true,
         kLoadTableOtherStirrups | kLoadTableOtherLongitudinal | kLoadTableOtherInterface |
             kLoadTableOtherDeflection},
        {"the first mark that fails names the row's check, without its value or distance",
         {stirrups, finalStress, releaseCompression},
         kLoadTableBothChecks,
         "STRESS COMBOS @ FINAL: P+Pm b at Lt",
         false,
         false,
         kLoadTableOtherStirrups},
        {"the release stresses hold on the strength check alone",
         {finalStress, releaseCompression},
         {false, true},
         "CONCRETE STRESSES AT RELEASE: PS+Bm b at 0.4L",
         true,
         false,
         0},
        {"final stresses on the stress checks only",
         {finalStress},
         {false, true},
         "",
         false,
         false,
         0},
        {"flexural strength on the strength check only",
         {strength},
         {true, false},
         "",
         false,
         false,
         0},
        {"flexural strength named by its location",
         {strength},
         kLoadTableBothChecks,
         "Strength Limit State: Flexure (+M Envelope): Mr,k-ft at 56.00 ft",
         false,
         false,
         0},
        {"a check of a case is named with its table and case; a stripping case's total is a "
         "release stress, as the release table's is",
         {stripping},
         kLoadTableBothChecks,
         "STRIPPING ANALYSIS, Case B: PS+Bm b at Lt",
         true,
         false,
         0},
        {"a check the tables know nothing of fails the row",
         {unknown},
         kLoadTableBothChecks,
         "Girder Summary: Debonding Limit Check (LRFD 5.11.4.3) NG",
         false,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadTableRowMarks sorted = SortLoadTableMarks(c.marks, c.checks);
        EXPECT_EQ(sorted.Passes(), *c.failing == '\0');
        EXPECT_EQ(sorted.failing, c.failing);
        EXPECT_EQ(sorted.release, c.release);
        EXPECT_EQ(sorted.bondedSteel, c.bondedSteel);
        EXPECT_EQ(sorted.other, c.other);
    }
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
    request.fciMin = 0;  // every case kept as a row, to compare them span by span
    request.fciMax = 99;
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
            // A span both tables keep is compared; the check left out can keep a span that the
            // full design needs an f'ci above f'c for.
            EXPECT_GE(one.m_nRows, full.m_nRows) << "spacing " << one.m_dSpacing;
            for (int r = 1; r <= one.m_nRows; ++r) {
                SCOPED_TRACE(
                    Format("spacing %.1f ft, span %.0f ft", one.m_dSpacing, one.m_adSpan[r]));
                EXPECT_EQ(one.m_anMode[r], c.mode);
                const bool stress = one.m_adFbMid[r] >= allowFb && one.m_adFtMid[r] <= allowFt;
                const bool strength = one.m_adMrMid[r] >= one.m_adMuMid[r];
                EXPECT_TRUE(c.checks.stress ? stress : strength);
                int f = 1;
                while (f <= full.m_nRows && full.m_adSpan[f] != one.m_adSpan[r]) ++f;
                if (f > full.m_nRows) continue;
                EXPECT_LE(one.m_anStrands[r], full.m_anStrands[f]);
                fewer += one.m_anStrands[r] < full.m_anStrands[f];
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
    // table says why. A span whose pattern no f'ci up to the most releases is grown again at the
    // most: just below the middle row's f'ci (4.811 ksi, 36 strands grown at the design's own
    // 5.0 ksi), its pattern grown at 4.810 ksi needs no more; at 4.0 ksi neither pattern is
    // released, while the first row's, grown at 4.0 ksi, is.
    struct Case {
        const char* name;
        double fciMin, fciMax;
        int strandsMin, strandsMax;
        int rows;
        int middleLeftOut;   // why 104 ft is left out; 0: kept
        bool middleRegrown;  // kept, its pattern grown at the table's most f'ci
    };
    const double fci = t.m_adFci[2];
    const int n = t.m_anStrands[2];
    ASSERT_EQ(t.m_adGrowthFci[2], doc->m_dBeamFci);
    const Case cases[] = {
        {"f'ci limits on the middle row", fci, fci, 0, 999, 1, 0, false},
        {"strand limits on the middle row", 0, 99, n, n, 1, 0, false},
        {"f'ci maximum just below it", 0, fci - 1e-9, 0, 999, 3, 0, true},
        {"f'ci maximum 4.0 ksi", 0, 4.0, 0, 999, 1, kLoadTableLeftFciAboveMax, false},
        {"f'ci minimum just above it", fci + 0.001, 99, 0, 999, 1, kLoadTableLeftFciBelowMin,
         false},
        {"strand minimum just above it", 0, 99, n + 1, 999, 1, kLoadTableLeftStrandsBelowMin,
         false},
        {"strand maximum just below it", 0, 99, 0, n - 1, 1, kLoadTableLeftStrandsAboveMax, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTableRequest narrowed = request;
        narrowed.fciMin = c.fciMin;
        narrowed.fciMax = c.fciMax;
        narrowed.strandsMin = c.strandsMin;
        narrowed.strandsMax = c.strandsMax;
        const LoadTable& kept = GenerateLoadTables(*doc, narrowed).m_aTables[1];
        EXPECT_EQ(kept.m_nRows, c.rows);
        bool middle = false;
        for (int r = 1; r <= kept.m_nRows; ++r) {
            SCOPED_TRACE(kept.m_adSpan[r]);
            // Every row within the limits, grown at the design's own f'ci or the table's most.
            EXPECT_TRUE(c.fciMin <= kept.m_adFci[r] && kept.m_adFci[r] <= c.fciMax);
            EXPECT_TRUE(c.strandsMin <= kept.m_anStrands[r] && kept.m_anStrands[r] <= c.strandsMax);
            const bool regrown = kept.m_adGrowthFci[r] != doc->m_dBeamFci;
            if (regrown) {
                EXPECT_EQ(kept.m_adGrowthFci[r], std::floor(c.fciMax * 1000) / 1000);
            }
            if (kept.m_adSpan[r] != 104.0) continue;
            middle = true;
            EXPECT_EQ(regrown, c.middleRegrown);
        }
        EXPECT_EQ(middle, c.middleLeftOut == 0);
        // Every span walked is a row or left out, never both, never neither.
        EXPECT_EQ(kept.m_nRows + kept.m_nLeftOut, 3);
        int why = 0;
        for (int i = 1; i <= kept.m_nLeftOut; ++i)
            if (kept.m_adLeftOutSpan[i] == 104.0) why = kept.m_anLeftOutWhy[i];
        EXPECT_EQ(why, c.middleLeftOut);
    }

    // Past the longest span the section can carry, no strand pattern passes (the growth stops
    // where example 1's levels 16 up have no drape-point elevation); the longer spans of the
    // table are not designed at all, and say so.
    LoadTableRequest longSpans = request;
    longSpans.spanMin = 170;
    longSpans.spanMax = 250;
    longSpans.spanInc = 40;
    const LoadTable& tooLong = GenerateLoadTables(*doc, longSpans).m_aTables[1];
    EXPECT_EQ(tooLong.m_nRows, 0);
    std::vector<std::pair<double, int>> leftOut;
    for (int i = 1; i <= tooLong.m_nLeftOut; ++i)
        leftOut.push_back({tooLong.m_adLeftOutSpan[i], tooLong.m_anLeftOutWhy[i]});
    EXPECT_EQ(leftOut, (std::vector<std::pair<double, int>>{{170, kLoadTableLeftNoPlaces},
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
/// checks that the design is the row: its strands and f'ci, the numbers the row shows, stirrups
/// over the whole girder kept as far from each end as the design's own, and a message that lists
/// every check the full analysis of that design still marks.
void ExpectEachRowIsTheDesignItGives(CKordelDoc& doc, const LoadTableSet& set,
                                     platform::HeadlessHost& host) {
    ASSERT_GT(doc.m_nStirrupZoneCount, 0);
    const double endGap =
        doc.m_dGirderLength - doc.m_adStirrupZones[doc.m_nStirrupZoneCount - 1][kZoneEnd];  // ft
    int applied = 0;
    for (int t = 1; t <= set.m_nTables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        for (int r = 1; r <= table.m_nRows; ++r) {
            const double L = table.m_adSpan[r];  // ft
            SCOPED_TRACE(Format("spacing %.1f ft, span %.0f ft", table.m_dSpacing, L));
            host.ClearMessages();
            ApplyLoadTableCase(doc, set, t, r);
            ++applied;
            ASSERT_EQ(host.Messages().size(), 1u);
            const std::string said = host.Messages()[0].text;
            ExpectMarkListNamesEachMarkOnce(doc, said);
            EXPECT_EQ(said.find("could not follow"), std::string::npos) << said;
            const std::string marks = MarkedChecksText(MarkedChecks(doc.MarkedReportLines()));
            EXPECT_FALSE(marks.empty()) << "every row carries the marks of the shear steel";
            EXPECT_NE(said.find(marks), std::string::npos) << said;
            EXPECT_EQ(doc.m_nStrandCount, table.m_anStrands[r]);
            // The table's slab and deck load are the row's design's: example 2, a box beam
            // without a deck, holds none whatever slab the request gives its spacing.
            EXPECT_EQ(table.m_dSlab, DeckOf(doc).deck);
            EXPECT_DOUBLE_EQ(table.m_dSlabLoad, doc.m_dDeckWeight);
            EXPECT_EQ(doc.m_anLoadTableStatus[kLoadTableGoverningCheck], table.m_anMode[r]);
            // At the f'ci the row shows, the numbers it shows.
            EXPECT_EQ(doc.m_dBeamFci, table.m_adFci[r]);
            EXPECT_DOUBLE_EQ(doc.m_adDeflectionSummary[kDeflSummaryFinalTotal],
                             table.m_adCamber[r]);
            const double* final = doc.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
            EXPECT_DOUBLE_EQ(final[kServiceBottom], table.m_adFbMid[r]);
            EXPECT_DOUBLE_EQ(final[kServiceTop], table.m_adFtMid[r]);
            EXPECT_DOUBLE_EQ(doc.m_aMuFlexure[kStationMidspan][kStrengthIPositive],
                             table.m_adMuMid[r]);
            EXPECT_DOUBLE_EQ(doc.m_aFlexureMr[kStationMidspan][kFlexurePositive],
                             table.m_adMrMid[r]);

            const int zones = doc.m_nStirrupZoneCount;
            ASSERT_GT(zones, 0);
            EXPECT_NEAR(doc.m_adStirrupZones[zones - 1][kZoneEnd], L + 1.0 - endGap, 1e-9);
            for (int s = 0; s < kStationCount; ++s)
                EXPECT_GT(doc.m_adAvProvided[s], 0.0)
                    << "no stirrups at station " << s << ", " << doc.m_adStationX[s] << " ft";
        }
    }
    EXPECT_GE(applied, 2);
}

TEST_F(LoadTablesTest, EveryRowOfExamples1And2MadeTheDesignIsTheRowWithStirrupsAllAlong) {
    // Each example's own tables (example 1: 80 to 140 ft by 2 at 7.5 and 10 ft), each row made
    // the design in turn: its stirrup zones, laid for the example's span, follow every length.
    for (const int example : {1, 2}) {
        SCOPED_TRACE(example);
        auto doc = Example(example);
        const LoadTableSet set = GenerateLoadTables(*doc, LoadTableRequestOf(*doc));
        ASSERT_EQ(set.m_nTables, 2);
        ExpectEachRowIsTheDesignItGives(*doc, set, host);
    }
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
        rows.m_adGrowthFci[kept] = from.m_adGrowthFci[r];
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

TEST_F(LoadTablesTest, ARowWhoseSpanTheLayoutCannotFollowIsNotMadeTheDesign) {
    // Example 1's stirrup zones kept from its ends need more than a 31-ft girder, and its
    // lifting and shipping supports leave none of a 13-ft one: such a row is refused, naming
    // each, and the design stays as it was (Geometry refuses those lengths alike).
    struct Case {
        double span;  // ft
        const char* heading;
        bool supports;
    };
    const Case cases[] = {
        {30, "The girder cannot be made 31.00 ft long on a design span of 30.00 ft:", false},
        {12, "The girder cannot be made 13.00 ft long on a design span of 12.00 ft:", true},
    };
    auto doc = Example1();
    const std::vector<std::uint8_t> before = Bytes(*doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        LoadTableSet set;
        set.m_nTables = 1;
        set.m_aTables[1].m_dSpacing = doc->m_dBeamSpacing;
        set.m_aTables[1].m_dSlab = doc->m_dDeckThickness;
        set.m_aTables[1].m_nRows = 1;
        set.m_aTables[1].m_adSpan[1] = c.span;
        host.ClearMessages();
        EXPECT_FALSE(ApplyLoadTableCase(*doc, set, 1, 1));
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string said = host.Messages()[0].text;
        EXPECT_EQ(said.rfind(Format("The row of a %.2f ft span at a %.2f ft spacing cannot be "
                                    "made the design: %s",
                                    c.span, doc->m_dBeamSpacing, c.heading),
                             0),
                  0u)
            << said;
        EXPECT_NE(said.find("stirrup zones"), std::string::npos) << said;
        EXPECT_EQ(said.find("lifting/handling supports") != std::string::npos, c.supports) << said;
        EXPECT_EQ(Bytes(*doc), before);
    }
}

TEST_F(LoadTablesTest, ASpacingOrSlabWhoseDesignBreaksARuleIsRefusedAtEveryDoor) {
    // Example 1 (a 42 ft bridge, 9 ft spacing, 3 ft overhang, an 8 in deck 108 in wide) with
    // each case's own change, which the design takes; a table of the spacing and slab
    // would make a design the save refuses. The request is refused naming the rule, nothing is
    // designed, and a row of that spacing and slab is not made the design.
    struct Case {
        const char* name;
        void (*change)(CKordelDoc&);
        double spacing;  // ft
        double slab;     // in
        const char* words;
    };
    const Case cases[] = {
        {"a slab as thin as the wearing surface",
         [](CKordelDoc& d) { d.m_dWearingSurfaceThickness = 0.5; }, 9, 0.5,
         "wearing surface of 0.5 in takes the whole 0.5 in deck"},
        {"a 1.5 in slab over a -2 in haunch", [](CKordelDoc& d) { d.m_dHaunchThickness = -2; }, 9,
         1.5, "Haunch thickness of -2 in is below -1.5 in"},
        {"a user effective width beyond the deck's",
         [](CKordelDoc& d) {
             d.m_nEffWidthMethod = kEffWidthUser;
             d.m_dUserEffWidth = 100;  // in
         },
         7.5, 8, "effective width of 100 in is wider than the deck width of 90 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        c.change(*doc);
        const auto own = std::make_unique<DesignInputs>(*doc);
        ASSERT_EQ(DesignAgreementFault(*own, *own, *own, *own, *own, *own), std::nullopt);
        const std::vector<std::uint8_t> before = Bytes(*doc);

        LoadTableRequest request = DefaultRequest();
        for (int p = 1; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = c.spacing;
        request.slab[1] = c.slab;
        const std::string why = LoadTableRequestError(*doc, request);
        EXPECT_NE(why.find(c.words), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        EXPECT_TRUE(why.ends_with(" Enter another spacing or slab.")) << why;
        EXPECT_EQ(GenerateLoadTables(*doc, request).m_nTables, 0);
        EXPECT_EQ(Bytes(*doc), before);

        LoadTableSet set;
        set.m_nTables = 1;
        set.m_aTables[1].m_dSpacing = c.spacing;
        set.m_aTables[1].m_dSlab = c.slab;
        set.m_aTables[1].m_nRows = 1;
        set.m_aTables[1].m_adSpan[1] = doc->m_dDesignSpan;
        host.ClearMessages();
        EXPECT_FALSE(ApplyLoadTableCase(*doc, set, 1, 1));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_NE(host.Messages()[0].text.find(c.words), std::string::npos)
            << host.Messages()[0].text;
        EXPECT_EQ(Bytes(*doc), before);
    }
}

TEST_F(LoadTablesTest, AnExteriorGirdersDeFollowsItsOverhang) {
    // Example 1's exterior girder (3 ft overhang, de 1.5 ft, the curbs 1.5 ft in from the edges
    // of the 42 ft bridge): 5.6 ft sets 8 girders across the bridge, leaving a 1.4 ft overhang,
    // so the curb lies 0.1 ft inside the girder's web, de = 1.4 - 1.5 = -0.1 ft; 9.5 ft sets 4,
    // leaving 6.75 ft, de = 5.25 ft. The spacing is designed, and a row made the design keeps that
    // de.
    const auto exterior = [this] {
        auto doc = Example1();
        doc->m_nGirderLocation = kGirderExterior;
        doc->m_strGirderLocation = "Ext";
        return doc;
    };
    for (const auto& [spacing, de] : {std::pair{5.6, -0.1}, std::pair{9.5, 5.25}}) {
        SCOPED_TRACE(spacing);
        auto doc = exterior();
        auto row = exterior();
        SetLoadTableSpacing(*row, spacing, 8);
        EXPECT_NEAR(row->m_dDe, de, 1e-12);
        LoadTableRequest request = DefaultRequest();
        for (int p = 1; p <= kMaxLoadTableSpacings; ++p) request.spacing[p] = 0;
        request.spacing[1] = spacing;
        request.slab[1] = 8;
        EXPECT_EQ(LoadTableRequestError(*doc, request), "");
    }
    // A curb nearer its edge than the other (a 1.5 ft barrier beside the girder, a 4 ft
    // sidewalk across, 36.5 ft curb to curb) stays 1.5 ft in from the edge: 9.5 ft leaves a
    // 6.75 ft overhang, de = 6.75 - 1.5 = 5.25 ft, not the 4 ft of curbs equally far in.
    auto row = exterior();
    row->m_dCurbToCurb = 36.5;
    SetLoadTableSpacing(*row, 9.5, 8);
    EXPECT_NEAR(row->m_dDe, 5.25, 1e-12);
}

TEST_F(LoadTablesTest, ASpanTheLayoutCannotFollowIsLeftOutWithWhyAndTheRestDesigned) {
    // Example 1's stirrup zones, kept from the ends of its 106 ft girder, need more than a 29 ft
    // girder: the 28 ft span is left out in the rule's words, on one line, before anything is
    // designed on it; the spans past it are designed as ever.
    auto doc = Example1();
    const LoadTableRequest request = OwnSpacingRequest(*doc, 28, 100, 72);
    ASSERT_EQ(LoadTableRequestError(*doc, request), "");
    const LoadTableSet set = OneTable(*doc, request);
    const LoadTable& table = set.m_aTables[1];
    ASSERT_EQ(table.m_nLeftOut, 1);
    EXPECT_EQ(table.m_adLeftOutSpan[1], 28);
    EXPECT_EQ(table.m_anLeftOutWhy[1], kLoadTableLeftBreaksRule);
    const std::string& why = table.m_asLeftOutCheck[1];
    EXPECT_EQ(
        why.rfind("The girder cannot be made 29.00 ft long on a design span of 28.00 ft: ", 0), 0u)
        << why;
    EXPECT_NE(why.find("stirrup zones"), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    ASSERT_EQ(table.m_nRows, 1);
    EXPECT_EQ(table.m_adSpan[1], 100);
}

TEST_F(LoadTablesTest, ASpanWhoseAnalysisIsNoGirderIsLeftOutAndItsRowNotMadeTheDesign) {
    // Past the rules, the analyses of a 90 ft span of example 1 find the girder's reactions
    // short of its weight: the span is left out in the refusal's words and the 100 ft span is a
    // row; made the design, a row of 90 ft is refused so and the design stays as it was.
    auto doc = Example1();
    PastTheRules spoil(
        {}, [](CKordelDoc& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseGirder] *= 0.5; },
        [](const CKordelDoc& d) { return d.m_dDesignSpan == 90; });
    spoil.Watch(*doc);
    const std::vector<std::uint8_t> before = Bytes(*doc);
    const LoadTableSet set = OneTable(*doc, OwnSpacingRequest(*doc, 90, 100, 10));
    const LoadTable& table = set.m_aTables[1];
    ASSERT_EQ(table.m_nLeftOut, 1);
    EXPECT_EQ(table.m_adLeftOutSpan[1], 90);
    EXPECT_EQ(table.m_anLeftOutWhy[1], kLoadTableLeftBreaksRule);
    const std::string line =
        "No girder: the bearings carry the girder's weight, but the analysis "
        "gives ";
    EXPECT_EQ(table.m_asLeftOutCheck[1].rfind(line, 0), 0u) << table.m_asLeftOutCheck[1];
    ASSERT_EQ(table.m_nRows, 1);
    EXPECT_EQ(table.m_adSpan[1], 100);

    LoadTableSet row = set;
    row.m_aTables[1].m_adSpan[1] = 90;
    host.ClearMessages();
    EXPECT_FALSE(ApplyLoadTableCase(*doc, row, 1, 1));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text.rfind(
                  Format("The row of a 90.00 ft span at a %.2f ft spacing cannot be made the "
                         "design: ",
                         doc->m_dBeamSpacing) +
                      line,
                  0),
              0u)
        << host.Messages()[0].text;
    EXPECT_EQ(Bytes(*doc), before);
}

TEST_F(LoadTablesTest, GirderCountAndOverhangAcrossTheBridgeWidth) {
    EXPECT_EQ(LoadTableGirderCount(40, 7.5), 5);
    EXPECT_DOUBLE_EQ(LoadTableOverhang(40, 7.5), 5.0);
    EXPECT_EQ(LoadTableGirderCount(40, 10), 4);
    EXPECT_DOUBLE_EQ(LoadTableOverhang(40, 10), 5.0);
    // (40 - 0.404) / 0.404 + 0.5 rounds down to 98: 99 girders, the most a cross-section holds;
    // a spacing next to 0 counts as one more than that rather than beyond an int.
    EXPECT_EQ(LoadTableGirderCount(40, 0.404), 99);
    EXPECT_EQ(LoadTableGirderCount(40, 0.4), 100);
    EXPECT_EQ(LoadTableGirderCount(40, 1e-300), 100);
}

TEST_F(LoadTablesTest, ASpacingOfMoreGirdersThanACrossSectionHoldsIsRefused) {
    // Example 1's bridge is 42 ft wide: 0.4 ft gives 105 girders, which a row made the design
    // could not keep.
    auto doc = Example1();
    LoadTableRequest request = DefaultRequest();
    request.spacing[2] = 0.4;
    EXPECT_EQ(LoadTableRequestError(*doc, request),
              Format("A spacing of 0.400 ft gives more girders across the bridge width of %.2f ft "
                     "than the 99 a cross-section holds. Enter a wider spacing.",
                     doc->m_dBridgeWidth));
    const std::vector<std::uint8_t> before = Bytes(*doc);
    EXPECT_EQ(GenerateLoadTables(*doc, request).m_nTables, 0);
    EXPECT_EQ(Bytes(*doc), before);
}

TEST_F(LoadTablesTest, ASpacingThatSetsTheGirdersIntoOneAnotherIsRefused) {
    // Example 1's girders are 42 in wide: at 3 ft they would overlap, in the tables and in a row
    // made the design.
    auto doc = Example1();
    LoadTableRequest request = DefaultRequest();
    request.spacing[2] = 3.0;
    EXPECT_EQ(LoadTableRequestError(*doc, request),
              "The beam spacing of 3 ft sets the 14 girders, each 42 in wide, into one another: "
              "girders stand side by side, a spacing at least their width apart. Enter a wider "
              "spacing.");
    EXPECT_EQ(GenerateLoadTables(*doc, request).m_nTables, 0);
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
        {"100 spans", 20, 119, 1, 0.6, nullptr},
        // A 10 ft span of the 72 in girder with its 8 in slab: the shear near each bearing
        // would be checked past mid-span.
        {"a shortest span too short for the girder", 10, 100, 2, 0.6,
         "Design span of 10 ft is less than 14.33 ft: the shear near each bearing is checked the "
         "girder's depth with its deck (80 in) past the pad's face, before mid-span. Enter a "
         "longer shortest span."},
        // Specified as 0: the rule of the code would give 0.6 f'ci.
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
    // A 15 in pad under a girder 107 ft long on its 105 ft span, each end 12 in past its bearing,
    // which the design takes: the tables' girders reach 6 in past theirs, whatever the spacing,
    // slab or span, so the refusal names the pad and the dialog that mends it.
    {
        SCOPED_TRACE("a pad longer than the tables' girder ends hold");
        auto padded = Example1();
        padded->m_dGirderLength = padded->m_dReleaseSpan = 107;
        padded->m_dBearingPadLength = 15;
        ASSERT_EQ(padded->RuleBreakOf(), std::nullopt);
        EXPECT_EQ(LoadTableRequestError(*padded, DefaultRequest()),
                  "Bearing pad length of 15 in is more than 12 in: a pad centred on its bearing "
                  "lies under the girder, which reaches 6 in past its right bearing. Enter a "
                  "shorter bearing pad length in Bridge Section Geometry... > \"Pad Length,in\".");
        padded->m_dBearingPadLength = 12;
        EXPECT_EQ(LoadTableRequestError(*padded, DefaultRequest()), "");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_nReleaseCompressionLimit = kCompressionSpecified;
        doc->m_dReleaseCompressionCoef = c.releaseCoef;
        LoadTableRequest request = DefaultRequest();
        request.spanMin = c.spanMin;
        request.spanMax = c.spanMax;
        request.spanInc = c.spanInc;
        request.checks = c.checks;
        EXPECT_EQ(LoadTableRequestError(*doc, request), c.message ? c.message : "");
        if (!c.message) continue;
        // (A coefficient of 0 is one no file holds: the design is compared, not its file.)
        const auto before = std::make_unique<DesignInputs>(*doc);
        EXPECT_EQ(GenerateLoadTables(*doc, request).m_nTables, 0);
        EXPECT_TRUE(*std::make_unique<DesignInputs>(*doc) == *before);
    }
}

}  // namespace
}  // namespace kordel::test
