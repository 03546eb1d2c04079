// The preliminary strand-pattern design: the starting pattern and the growth over the template
// rows (counts never past a row's positions), the kern stop, the outcome message, the shortened
// analyses between the full ones, whole designs of example 1 that pass and that cannot, the
// continuous and spliced designs that the full analysis makes grow on, a sweep over the examples
// and spans that compares every proposal with a fresh full analysis of it, generated sections
// whose whole growth is judged in full against the design's outcome, designs with strain
// compatibility whose proposal is the first pattern of the growth the full analysis passes, the
// patterns the shortened analyses pass over, the raising of the draped strands by bisection
// against the row walk, and what "found" promises: every final limit at mid-span and every mark
// of the +M flexure table as the report marks them, and a straight pattern that can be released.
#include "engine/checks/strand_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/design_inputs.h"
#include "document/unit_conversions.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/design_loop_snapshot.h"
#include "engine/checks/final_tension_fci_design.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/no_girder_designs.h"
#include "engine/checks/release_marks.h"
#include "fuzz/mutated_design.h"
#include "platform/text_format.h"
#include "test_support.h"
#include "tests/document/unsound_girders.h"
#include "tests/libraries/generated_section.h"

namespace kordel::test {
namespace {

using S = AnalysisStage;

/// One template row for a test: positions and draped positions; rows lie 2 in apart from 2 in.
struct TemplateRow {
    int positions;
    int draped;
};

class StrandDesignTest : public EngineTest {
  protected:
    /// Example 1 (draped PCI BT-72, 105 ft span, 36 strands), not analysed.
    std::unique_ptr<CKordelDoc> Example1() {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedSimpleSpan);
        return doc;
    }

    /// Example 1 on a simple span of `span` ft (girder 1 ft longer, released on its ends), with
    /// what lies along the girder fitted to it as the program fits it; a girder too short for
    /// the stirrup zones kept from its ends has none, and one too short for the handling
    /// supports has them a tenth of its length from its ends.
    std::unique_ptr<CKordelDoc> Example1WithSpan(double span) {
        return ExampleWithSpan(SeedSimpleSpan, span);
    }

    /// The design of tests/report/cases/`file`.kdx in `units`, analysed.
    std::unique_ptr<CKordelDoc> SharedCase(const std::string& file, int units) {
        auto doc = NewDoc();
        EXPECT_TRUE(doc->OnOpenDocument(std::string(KORDEL_SOURCE_DIR) + "/tests/report/cases/" +
                                        file + ".kdx"));
        doc->m_nUnits = units;
        doc->RunAnalysis();
        return doc;
    }

    /// Example `example` on a simple span of `span` ft, fitted as Example1WithSpan fits example 1.
    std::unique_ptr<CKordelDoc> ExampleWithSpan(int example, double span) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(example);
        for (const LayoutFitNote& note : SetLoadTableSpan(*doc, span)) {
            if (note.input == LayoutInput::HandlingSupports) {
                doc->m_dLiftSupportLeft = doc->m_dLiftSupportRight = doc->m_dGirderLength / 10;
                doc->m_dShipSupportLeft = doc->m_dShipSupportRight = doc->m_dGirderLength / 10;
                continue;
            }
            EXPECT_EQ(note.input, LayoutInput::StirrupZones) << note.text;
            doc->m_nStirrupZoneCount = 0;
        }
        return doc;
    }

    /// A variant of the examples that the sweeps of strand designs run: its f'c (f'ci at most
    /// 0.8 f'c), 0.6 in strands, a straight pattern.
    struct Variation {
        const char* name;
        double fc;  // ksi, 0 keeps the example's
        bool strand06, straight;
    };
    static constexpr Variation kVariations[] = {
        {"as given", 0, false, false},        {"f'c 5 ksi", 5, false, false},
        {"f'c 8 ksi", 8, false, false},       {"0.6 in strands", 0, true, false},
        {"straight pattern", 0, false, true},
    };

    /// Example `example` on a span of `span` ft (ExampleWithSpan) varied by `v`, not analysed.
    std::unique_ptr<CKordelDoc> VariantOf(int example, const Variation& v, double span) {
        auto doc = ExampleWithSpan(example, span);
        if (v.fc > 0) {
            doc->m_dBeamFc = v.fc;
            doc->m_dBeamFci = std::min(doc->m_dBeamFci, 0.8 * v.fc);
        }
        if (v.strand06) {
            doc->m_strStrandName = "0.6in 270 LR";
            doc->m_dStrandUnitArea = 0.217;  // in2
            doc->m_dStrandDiameter = 0.6;    // in
        }
        if (v.straight) doc->m_nPatternType = kPatternStraight;
        doc->m_bLoadEffectsDirty = 1;
        return doc;
    }

    /// Example 1 made a girder of `section` on a simple span of `span` ft as Example1WithSpan
    /// fits it: f'c 10 ksi, f'ci 7.5 ksi, 0.6 in strands, a draped pattern; analysed.
    std::unique_ptr<CKordelDoc> GirderOf(const SectionModel& section, double span) {
        auto doc = Example1WithSpan(span);
        TakeSection(*doc, section);
        doc->m_dBeamFc = 10.0;  // ksi
        doc->m_dBeamFci = 7.5;  // ksi
        doc->m_strStrandName = "0.6in 270 LR";
        doc->m_dStrandUnitArea = 0.217;  // in2
        doc->m_dStrandDiameter = 0.6;    // in
        doc->m_nPatternType = kPatternDraped;
        doc->RunAnalysis();
        return doc;
    }

    /// GirderOf the BT-95 of example 4, the section the generator made from the dimensions its
    /// record keeps (95 in deep, a 40.5 in bottom flange), with the strand template laid in it:
    /// two bottom rows of 16 positions (2 drapable), rows of 8 and 4, rows of 2 up to 68 in and a
    /// row in the top flange at 92 in.
    std::unique_ptr<CKordelDoc> Bt95Girder(double span) {
        auto example4 = NewDoc();
        example4->BuildExampleDesign(SeedSpliced);
        return GirderOf(*example4, span);
    }

    /// Replaces the template by `rows` and gives the pattern rows the template elevations. Each
    /// row's pairs stand 2 in apart from 2 in off the centreline (an odd row's last strand on
    /// it), so that every strand has a place of its own.
    static void SetTemplate(CKordelDoc& d, const std::vector<TemplateRow>& rows) {
        for (auto& row : d.m_adStrandTemplate) std::fill(std::begin(row), std::end(row), 0.0);
        d.m_nTemplateRowCount = static_cast<int>(rows.size());
        d.m_nTemplateColumnCount = 1;
        for (int r = 0; r < d.m_nTemplateRowCount; ++r) {
            const double y = 2.0 + 2.0 * r;  // in
            d.m_adStrandTemplate[r][kTemplateElevation] = y;
            d.m_adStrandTemplate[r][kTemplatePositions] = rows[r].positions;
            d.m_adStrandTemplate[r][kTemplateDrapedPositions] = rows[r].draped;
            const int pairs = rows[r].positions / 2;
            for (int k = 0; k < pairs; ++k)
                d.m_adStrandTemplate[r][kTemplateFirstLocation + k] = 2.0 * (k + 1);  // in
            d.m_nTemplateColumnCount = std::max(d.m_nTemplateColumnCount, pairs);
            d.m_aEndRows[r][kRowStraightElevation] = d.m_aEndRows[r][kRowDrapedElevation] = y;
            d.m_aDrapeRows[r][kRowStraightElevation] = d.m_aDrapeRows[r][kRowDrapedElevation] = y;
        }
    }

    /// (straight, draped) of end row r, checked equal to the drape-point row.
    static std::pair<int, int> Row(const CKordelDoc& d, int r) {
        EXPECT_EQ(d.m_aEndRows[r][kRowStraightCount], d.m_aDrapeRows[r][kRowStraightCount])
            << "row " << r;
        EXPECT_EQ(d.m_aEndRows[r][kRowDrapedCount], d.m_aDrapeRows[r][kRowDrapedCount])
            << "row " << r;
        return {static_cast<int>(d.m_aEndRows[r][kRowStraightCount]),
                static_cast<int>(d.m_aEndRows[r][kRowDrapedCount])};
    }

    /// Every end row within its template positions, and as many draped strands at the end as at
    /// the drape point.
    static void ExpectPatternFitsTemplate(const CKordelDoc& d) {
        int endDraped = 0, drapeDraped = 0;
        for (int r = 0; r < kMaxPatternRows; ++r) {
            const double used =
                d.m_aEndRows[r][kRowStraightCount] + d.m_aEndRows[r][kRowDrapedCount];
            const double room =
                r < d.m_nTemplateRowCount ? d.m_adStrandTemplate[r][kTemplatePositions] : 0;
            EXPECT_LE(used, room) << "end row " << r;
            EXPECT_EQ(d.m_aEndRows[r][kRowStraightCount], d.m_aDrapeRows[r][kRowStraightCount]);
            endDraped += static_cast<int>(d.m_aEndRows[r][kRowDrapedCount]);
            drapeDraped += static_cast<int>(d.m_aDrapeRows[r][kRowDrapedCount]);
        }
        EXPECT_EQ(endDraped, drapeDraped);
    }

    /// Release stresses at the left transfer and hold-down points, final stresses at mid-span
    /// and the smallest Mr / Mu all within their limits.
    static void ExpectEveryCheckPasses(const CKordelDoc& d) {
        const double* fin = d.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
        EXPECT_LE(d.m_dAllowFinalTensionAllLoads, fin[kServiceBottom]);
        EXPECT_LE(fin[kServiceTop], d.m_dAllowFinalCompressionAllLoads);
        for (int i : {kStationLeftTransfer, kStationLeftDrape}) {
            const double* rel = d.m_aServiceStress[i][kServiceRelease];
            EXPECT_LE(rel[kServiceBottom], d.m_dAllowReleaseCompression) << "station " << i;
            EXPECT_GE(rel[kServiceTop], d.m_dAllowReleaseTension) << "station " << i;
        }
        EXPECT_GE(d.m_adMinFlexureRatio[kMinRatioValue], 1.0);
    }
};

TEST_F(StrandDesignTest, StartingPatternByPatternTypeAndTopStrands) {
    struct Case {
        const char* name;
        int patternType;
        std::vector<TemplateRow> rows;
        int topStrands;                   // -1: none requested
        std::pair<int, int> bottom, top;  // (straight, draped) of row 0 and of the last row
    };
    const Case cases[] = {
        {"straight: two in the bottom row",
         kPatternStraight,
         {{12, 2}, {2, 2}},
         -1,
         {2, 0},
         {0, 0}},
        {"straight: a one-position bottom row",
         kPatternStraight,
         {{1, 0}, {2, 0}},
         -1,
         {1, 0},
         {0, 0}},
        {"draped, bottom row partly drapable: straight",
         kPatternDraped,
         {{12, 2}, {2, 2}},
         -1,
         {2, 0},
         {0, 0}},
        {"draped, bottom row all drapable: draped",
         kPatternDraped,
         {{2, 2}, {2, 2}},
         -1,
         {0, 2},
         {0, 0}},
        {"top strands within the top row",
         kPatternStraight,
         {{12, 2}, {8, 2}, {4, 2}},
         3,
         {2, 0},
         {3, 0}},
        {"top strands beyond the top row get its positions",
         kPatternDraped,
         {{12, 2}, {2, 2}},
         5,
         {2, 0},
         {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        // Leftover counts anywhere, also past the template, are cleared; elevations stay.
        for (int r = 0; r < kMaxPatternRows; ++r)
            for (StrandPatternRow* row : {&doc->m_aEndRows[r], &doc->m_aDrapeRows[r]})
                (*row)[kRowStraightCount] = (*row)[kRowDrapedCount] = 4;
        SetTemplate(*doc, c.rows);
        doc->m_nPatternType = c.patternType;
        doc->m_bDesignIncludeTopStrands = c.topStrands >= 0;
        doc->m_dDesignTopStrandCount = c.topStrands;
        StrandPatternGrowth growth(*doc);
        growth.Start();
        EXPECT_EQ(Row(*doc, 0), c.bottom);
        const int last = static_cast<int>(c.rows.size()) - 1;
        EXPECT_EQ(Row(*doc, last), c.top);
        for (int r = 1; r < kMaxPatternRows; ++r) {
            if (r != last) {
                EXPECT_EQ(Row(*doc, r), std::make_pair(0, 0)) << "row " << r;
            }
        }
        EXPECT_EQ(doc->m_aEndRows[1][kRowStraightElevation], 4.0);
    }
}

TEST_F(StrandDesignTest, GrowthFillsRowsFromTheBottomWithinTheirPositions) {
    struct Case {
        const char* name;
        int patternType;
        std::vector<TemplateRow> rows;
        int topStrands;
        // After each step that adds: the row that grew and its (straight, draped).
        std::vector<std::pair<int, std::pair<int, int>>> steps;
    };
    const Case cases[] = {
        // Three positions: 2 from the start, then 1; then the next row.
        {"straight, odd row", kPatternStraight, {{3, 0}, {2, 0}}, -1, {{0, {3, 0}}, {1, {2, 0}}}},
        // Draped positions first, then the straight ones two at a time.
        {"draped, drapable positions first",
         kPatternDraped,
         {{6, 2}, {2, 2}},
         -1,
         {{0, {2, 2}}, {0, {4, 2}}, {1, {0, 2}}}},
        {"draped, one drapable position left",
         kPatternDraped,
         {{5, 3}, {2, 2}},
         -1,
         {{0, {2, 2}}, {0, {2, 3}}, {1, {0, 2}}}},
        // A top row that the top strands fill in part takes only what is left of it: one
        // draped strand, on the centreline, beside the top pair.
        {"draped, top row partly held by top strands",
         kPatternDraped,
         {{2, 2}, {3, 3}},
         2,
         {{1, {2, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        SetTemplate(*doc, c.rows);
        doc->m_nPatternType = c.patternType;
        doc->m_bDesignIncludeTopStrands = c.topStrands >= 0;
        doc->m_dDesignTopStrandCount = c.topStrands;
        StrandPatternGrowth growth(*doc);
        growth.Start();
        for (const auto& [row, counts] : c.steps) {
            ASSERT_EQ(growth.AddStrands(false), GrowthStep::Added);
            EXPECT_EQ(growth.Row(), row);
            EXPECT_EQ(Row(*doc, row), counts);
        }
        EXPECT_EQ(growth.AddStrands(false), GrowthStep::RowsExhausted);
        ExpectPatternFitsTemplate(*doc);
    }
}

TEST_F(StrandDesignTest, KernStopOnlyWhileFinalTensionFailsAboveTheKern) {
    struct Case {
        const char* name;
        bool stopAboveKern;
        double bottomStress;  // final bottom stress at mid-span, ksi (limit -0.5)
        GrowthStep expected;
    };
    const Case cases[] = {
        {"tension fails: stop", true, -1.0, GrowthStep::KernStop},
        {"tension at the limit passes: grow", true, -0.5, GrowthStep::Added},
        {"without the kern rule: grow", false, -1.0, GrowthStep::Added},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        SetTemplate(*doc, {{2, 0}, {2, 0}});
        doc->m_aEndRows[1][kRowStraightElevation] = 60.0;  // in, above the kern
        doc->m_dKernUpper = 56.0;                          // in
        doc->m_nPatternType = kPatternStraight;
        doc->m_bDesignIncludeTopStrands = 0;
        doc->m_dAllowFinalTensionAllLoads = -0.5;
        doc->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive][kServiceBottom] =
            c.bottomStress;
        StrandPatternGrowth growth(*doc);
        growth.Start();  // row 0 full with its two strands
        EXPECT_EQ(growth.AddStrands(c.stopAboveKern), c.expected);
        EXPECT_EQ(Row(*doc, 1), std::make_pair(c.expected == GrowthStep::Added ? 2 : 0, 0));
    }
}

TEST_F(StrandDesignTest, OutcomeMessageListsTheChecksOfThePatternType) {
    struct Final {                        // the final stresses at mid-span, ksi
        double bottom = -0.1, top = 2.0;  // all loads
        double permanentBottom = 1.0, permanentTop = 1.5, halfTop = 1.0;
    };
    struct Case {
        const char* name;
        int patternType;
        Final final;
        double bottom102, top102, bottom104, top104;  // at release, ksi
        double minRatio;
        const char* expected;
        double steel102 = 0;  // in2, bonded reinforcement the analysis sized at the transfer point
        PatternRelease release{};  // as JudgePatternRelease judged it
    };
    // Limits: final tension -0.465 with all loads, 0 with the permanent ones; final compression
    // 3.6 with all loads, 2.7 with the permanent ones, 2.4 with half of them and the live load;
    // release compression 3.0, release tension -0.2 ksi, -0.537 ksi with bonded reinforcement.
    // Values at a limit pass; a tension the bonded reinforcement sized at its station carries
    // passes too, as the report lists it among the reminders of that steel, not among the
    // failures. The release lines of a straight pattern are what its release strength and
    // debonding can mend, judged apart.
    PatternRelease unreleasable;
    unreleasable.compression = false;
    const Case cases[] = {
        {"draped, all at their limits",
         kPatternDraped,
         {-0.465, 3.6, 0.0, 2.7, 2.4},
         3.0,
         -0.2,
         3.0,
         -0.2,
         1.0,
         "Preliminary solution found.\nPlease review it."},
        {"straight, strength short",
         kPatternStraight,
         {},
         2.0,
         0.1,
         2.0,
         0.1,
         0.99,
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : NG"},
        {"straight, release beyond its limits where its strength or debonding mends it",
         kPatternStraight,
         {},
         3.5,
         -0.5,
         3.5,
         -0.5,
         1.2,
         "Preliminary solution found.\nPlease review it."},
        {"straight, a release compression nothing mends",
         kPatternStraight,
         {},
         2.0,
         0.1,
         2.0,
         0.1,
         1.2,
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : NG\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : OK",
         0,
         unreleasable},
        {"draped, top tension at the hold-down point only",
         kPatternDraped,
         {},
         2.0,
         0.1,
         2.0,
         -0.21,
         1.2,
         "No solution found. Status: \n"
         "  Release Tension (Lt, DepPt)    : NG\n"
         "  Release Compression (Lt, DepPt): OK\n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : OK"},
        {"draped, compression at transfer and both final checks",
         kPatternDraped,
         {-0.47, 3.61},
         3.01,
         0.1,
         2.0,
         0.1,
         1.5,
         "No solution found. Status: \n"
         "  Release Tension (Lt, DepPt)    : OK\n"
         "  Release Compression (Lt, DepPt): NG\n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : NG\n"
         "  Final Compression (mid-span)   : NG\n"
         "  Flexural Strength (+M)         : OK"},
        {"draped, top tension at transfer carried by the bonded reinforcement",
         kPatternDraped,
         {},
         2.0,
         -0.3,
         2.0,
         0.1,
         1.2,
         "Preliminary solution found.\nPlease review it.",
         0.4},
        {"draped, top tension at transfer beyond the limit with bonded reinforcement",
         kPatternDraped,
         {},
         2.0,
         -0.538,
         2.0,
         0.1,
         1.2,
         "No solution found. Status: \n"
         "  Release Tension (Lt, DepPt)    : NG\n"
         "  Release Compression (Lt, DepPt): OK\n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : OK",
         0.4},
        {"draped, the same tension with no bonded reinforcement sized there",
         kPatternDraped,
         {},
         2.0,
         -0.3,
         2.0,
         0.1,
         1.2,
         "No solution found. Status: \n"
         "  Release Tension (Lt, DepPt)    : NG\n"
         "  Release Compression (Lt, DepPt): OK\n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : OK"},
    };
    // Every final limit at mid-span, each beyond it alone, fails its line: the compression of the
    // top under the permanent loads and under half of them with the live load, that of the
    // bottom under the permanent loads, and the tension of the bottom under them.
    const char* const compressionNg =
        "No solution found. Status: \n"
        "  Release Tension (any f'ci)     : OK\n"
        "  Release Compression (any f'ci) : OK\n"
        "  Final Tension (mid-span)       : OK\n"
        "  Final Compression (mid-span)   : NG\n"
        "  Flexural Strength (+M)         : OK";
    const Case finals[] = {
        {"the top under the permanent loads",
         kPatternStraight,
         {.permanentTop = 2.71},
         2.0,
         0.1,
         2.0,
         0.1,
         1.2,
         compressionNg},
        {"the top under half of them and the live load",
         kPatternStraight,
         {.halfTop = 2.41},
         2.0,
         0.1,
         2.0,
         0.1,
         1.2,
         compressionNg},
        {"the bottom under the permanent loads",
         kPatternStraight,
         {.permanentBottom = 2.71},
         2.0,
         0.1,
         2.0,
         0.1,
         1.2,
         compressionNg},
        {"the bottom's tension under the permanent loads",
         kPatternStraight,
         {.permanentBottom = -0.01},
         2.0,
         0.1,
         2.0,
         0.1,
         1.2,
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : NG\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : OK"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(finals), std::end(finals));
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        doc->m_nPatternType = c.patternType;
        doc->m_dAllowFinalTensionAllLoads = -0.465;
        doc->m_dAllowFinalTensionPermanent = 0.0;
        doc->m_dAllowFinalCompressionAllLoads = 3.6;
        doc->m_dAllowFinalCompressionPermanent = 2.7;
        doc->m_dAllowFinalCompressionHalfPermanentLL = 2.4;
        doc->m_dAllowReleaseCompression = 3.0;
        doc->m_dAllowReleaseTension = -0.2;
        doc->m_adAllowableStress[kAllowReleaseTensionWithSteel] = -0.537;
        doc->m_adReleaseTensionSteel[kStationLeftTransfer] = c.steel102;
        auto& mid = doc->m_aServiceStress[kStationMidspan];
        mid[kServiceAllLoadsPositive][kServiceBottom] = c.final.bottom;
        mid[kServiceAllLoadsPositive][kServiceTop] = c.final.top;
        mid[kServicePermanent][kServiceBottom] = c.final.permanentBottom;
        mid[kServicePermanent][kServiceTop] = c.final.permanentTop;
        mid[kServiceFatiguePositive][kServiceTop] = c.final.halfTop;
        double* r102 = doc->m_aServiceStress[kStationLeftTransfer][kServiceRelease];
        r102[kServiceBottom] = c.bottom102;
        r102[kServiceTop] = c.top102;
        double* r104 = doc->m_aServiceStress[kStationLeftDrape][kServiceRelease];
        r104[kServiceBottom] = c.bottom104;
        r104[kServiceTop] = c.top104;
        doc->m_adMinFlexureRatio[kMinRatioValue] = c.minRatio;
        bool found = false;
        EXPECT_EQ(StrandDesignOutcome(*doc, c.release, found), c.expected);
        EXPECT_EQ(found, std::string(c.expected).rfind("Preliminary", 0) == 0);
    }
}

class StageRecorder : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage stage) override { stages.push_back(stage); }
    std::vector<AnalysisStage> stages;
};

TEST_F(StrandDesignTest, ExampleOneClearedToOneStrandGetsAPassingPattern) {
    auto doc = Example1();
    for (int r = 0; r < kMaxPatternRows; ++r)
        doc->m_aEndRows[r][kRowStraightCount] = doc->m_aEndRows[r][kRowDrapedCount] =
            doc->m_aDrapeRows[r][kRowStraightCount] = doc->m_aDrapeRows[r][kRowDrapedCount] = 0;
    doc->m_aEndRows[0][kRowStraightCount] = doc->m_aDrapeRows[0][kRowStraightCount] = 1;
    doc->RebuildStrandGroups();
    doc->RunAnalysis();
    ASSERT_EQ(doc->m_nStrandCount, 1);
    host.ClearMessages();

    doc->DesignStrandPattern();

    ASSERT_EQ(host.Messages().size(), 1u);
    // Found, and the checks the strands do not govern (the longitudinal reinforcement at the
    // bearings) still marked: named, with a warning.
    const std::string& text = host.Messages()[0].text;
    EXPECT_EQ(text.rfind("Preliminary solution found.\nPlease review it.\n\n"
                         "Checks that the full analysis still marks as failing:\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Warning);
    ExpectMarkListNamesEachMarkOnce(*doc, text);
    ExpectEveryCheckPasses(*doc);
    ExpectPatternFitsTemplate(*doc);
    // The strand count is the pattern's, and the groups hold every strand of it.
    int pattern = 0;
    double centroid = 0;
    doc->GetStrandCountAndCentroid(doc->m_aEndRows, pattern, centroid);
    EXPECT_EQ(doc->m_nStrandCount, pattern);
    EXPECT_GT(pattern, 2);
    // The status bar followed the growth: strand counts never fall from the starting two to
    // the final pattern.
    std::vector<int> counts;
    for (const std::string& status : host.StatusHistory(kPaneStrands)) {
        int n = 0;
        if (std::sscanf(status.c_str(), "s:%d", &n) == 1) counts.push_back(n);
    }
    const auto start = std::find(counts.begin(), counts.end(), 2);
    ASSERT_NE(start, counts.end());
    EXPECT_TRUE(std::is_sorted(start, counts.end()));
    EXPECT_EQ(counts.back(), pattern);
}

TEST_F(StrandDesignTest, OnlyShortenedAnalysesRunBetweenTheFirstAndTheLastFullOne) {
    // Growth: the pattern's prestress, the load stresses and the strength; drape raising: the
    // prestress alone. Neither rebuilds the reports, the loads or the shear.
    const std::vector<S> growth = {
        S::SummarizeStrandPattern,
        S::ComputeSectionProperties,
        S::ComputeLoadCaseStresses,
        S::ComputeStrandForceReduction,
        S::ComputeLosses,
        S::ComputeEffectivePrestress,
        S::ComputePrestressStresses,
        S::CombineServiceStresses,
        S::ComputeFlexuralStrength,
        S::ShowDesignStatus,
    };
    const std::vector<S> raising = {
        S::SummarizeStrandPattern, S::ComputeSectionProperties,  S::ComputeStrandForceReduction,
        S::ComputeLosses,          S::ComputeEffectivePrestress, S::ComputePrestressStresses,
        S::CombineServiceStresses, S::ShowDesignStatus,
    };
    auto doc = Example1();
    StageRecorder recorder;
    doc->m_pAnalysisObserver = &recorder;
    doc->DesignStrandPattern();
    doc->m_pAnalysisObserver = nullptr;

    const std::vector<S>& st = recorder.stages;
    ASSERT_EQ(std::count(st.begin(), st.end(), S::ComputeStations), 2);
    // The loop reads no report; the message reads the marks of the last full analysis once.
    EXPECT_EQ(std::count(st.begin(), st.end(), S::BuildTextReport), 1);
    EXPECT_EQ(std::count(st.begin(), st.end(), S::BuildGirderSummary), 1);
    EXPECT_GT(std::find(st.begin(), st.end(), S::BuildTextReport) - st.begin(),
              std::find(st.rbegin(), st.rend(), S::ComputeStations).base() - st.begin());
    auto from = std::find(st.begin(), st.end(), S::BuildPageHeader) + 1;
    const auto to = std::find(from, st.end(), S::ComputeStations);
    int growthRuns = 0, raisingRuns = 0;
    while (from != to) {
        const auto left = static_cast<size_t>(to - from);
        if (left >= growth.size() && std::equal(growth.begin(), growth.end(), from)) {
            from += static_cast<std::ptrdiff_t>(growth.size());
            ++growthRuns;
        } else if (left >= raising.size() && std::equal(raising.begin(), raising.end(), from)) {
            from += static_cast<std::ptrdiff_t>(raising.size());
            ++raisingRuns;
        } else {
            FAIL() << "unexpected stage " << AnalysisStageName(*from) << " after " << growthRuns
                   << " growth and " << raisingRuns << " raising analyses";
        }
    }
    // Example 1 needs more than its starting two strands and raises its draped strands.
    EXPECT_GT(growthRuns, 0);
    EXPECT_GT(raisingRuns, 0);
}

TEST_F(StrandDesignTest, ReleaseWithinLimitsAfterGrowthKeepsTheDrapedStrandsWhereTheyGrew) {
    auto doc = Example1();
    // Release limits so wide that no end stress reaches them: 0.9 f'ci specified and
    // -1.0 sqrt(f'ci) ksi with no rule chosen, without the 0.2 ksi cap.
    doc->m_nReleaseCompressionLimit = kCompressionSpecified;
    doc->m_dReleaseCompressionCoef = 0.9;
    doc->m_dReleaseTensionCoef = -1.0;
    doc->m_nReleaseTensionLimit = 0;
    doc->DesignStrandPattern();
    EXPECT_EQ(
        host.Messages().back().text.rfind("Preliminary solution found.\nPlease review it.", 0), 0u);
    for (int r = 0; r < kMaxPatternRows; ++r)
        EXPECT_EQ(doc->m_aEndRows[r][kRowDrapedCount], doc->m_aDrapeRows[r][kRowDrapedCount])
            << "row " << r;
}

TEST_F(StrandDesignTest, StraightDesignStopsAtTheFirstPatternThatPasses) {
    // A 15 ft span, about the shortest the girder's depth allows, carries its loads with one
    // pair added to the starting two strands.
    auto doc = Example1WithSpan(15.0);
    doc->m_nPatternType = kPatternStraight;
    StageRecorder recorder;
    doc->m_pAnalysisObserver = &recorder;
    doc->DesignStrandPattern();
    doc->m_pAnalysisObserver = nullptr;
    EXPECT_EQ(
        host.Messages().back().text.rfind("Preliminary solution found.\nPlease review it.", 0), 0u);
    EXPECT_EQ(doc->m_nStrandCount, 4);
    EXPECT_EQ(Row(*doc, 0), std::make_pair(4, 0));
    // The growth ran on the shortened analyses: three full ones in all.
    EXPECT_EQ(std::count(recorder.stages.begin(), recorder.stages.end(), S::ShowDesignStatus), 3);
}

TEST_F(StrandDesignTest, DesignThatCannotPassSaysSoWithItsStatusLines) {
    struct Case {
        const char* name;
        int patternType;
        const char* expected;
    };
    // With only the bottom template row (12 positions) example 1 cannot carry its loads: the
    // final bottom tension and the strength at mid-span fail with 12 strands. The draped pattern
    // also leaves the top at the end in tension beyond the release limit (-0.261 ksi), which the
    // bonded reinforcement the report sizes there carries: the report lists it as a reminder of
    // that steel, and the release tension is no failure here either.
    const Case cases[] = {
        {"straight", kPatternStraight,
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : NG\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : NG"},
        {"draped", kPatternDraped,
         "No solution found. Status: \n"
         "  Release Tension (Lt, DepPt)    : OK\n"
         "  Release Compression (Lt, DepPt): OK\n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : NG\n"
         "  Final Compression (mid-span)   : OK\n"
         "  Flexural Strength (+M)         : NG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearMessages();
        auto doc = Example1();
        doc->m_nPatternType = c.patternType;
        doc->m_nTemplateRowCount = 1;
        doc->DesignStrandPattern();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text.rfind(std::string(c.expected) + "\n\n", 0), 0u)
            << host.Messages()[0].text;
        EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Warning);
        ExpectMarkListNamesEachMarkOnce(*doc, host.Messages()[0].text);
        // The last pattern tried stays, analysed: the whole bottom row.
        EXPECT_EQ(doc->m_nStrandCount, 12);
        EXPECT_EQ(host.StatusText(kPaneStrands), "s: 12, d:    0");
        EXPECT_FALSE(doc->Report().empty());
    }
}

TEST_F(StrandDesignTest, GrowthEndsBeforeStrandsWithNoPlaceOfTheirOwn) {
    // Three levels of 2 drapable positions and a straight one; the drape-point elevations of
    // levels 2 and 3 never set (0): their draped strands would lie on the bottom face. The growth
    // fills level 1 and stops, the pattern as it was, and names the levels without an elevation.
    auto doc = Example1();
    SetTemplate(*doc, {{2, 2}, {2, 2}, {2, 2}, {2, 0}});
    for (const int r : {1, 2, 3}) doc->m_aDrapeRows[r][kRowDrapedElevation] = 0;
    doc->m_nPatternType = kPatternDraped;
    doc->m_bDesignIncludeTopStrands = 0;
    StrandPatternGrowth growth(*doc);
    growth.Start();
    EXPECT_EQ(Row(*doc, 0), std::make_pair(0, 2));
    EXPECT_FALSE(growth.PastTemplate());
    EXPECT_EQ(growth.AddStrands(false), GrowthStep::PastTemplate);
    EXPECT_EQ(Row(*doc, 1), std::make_pair(0, 0)) << "the strands with no place are not added";
    ASSERT_TRUE(growth.PastTemplate());
    EXPECT_EQ(*growth.PastTemplate(),
              "The strands of level 2 of \"Pattern at Drape Point\", \"Draped Group\", 0 in up "
              "and 2 in from the centreline, stand partly outside the girder: a strand of 0.5 in "
              "needs its centre at least its radius from the bottom and the top of the girder, "
              "0.25 in up to 71.75 in. Set the level's elevation at the drape point where its "
              "strands lie in the concrete.");
    EXPECT_EQ(growth.UnsetDrapeLevels(), "levels 2 and 3") << "level 4 has no draped places";
    // Given an elevation, they are added; the next start forgets why the growth ended before.
    doc->m_aDrapeRows[1][kRowDrapedElevation] = 6;  // in
    EXPECT_EQ(growth.AddStrands(false), GrowthStep::Added);
    EXPECT_EQ(Row(*doc, 1), std::make_pair(0, 2));
    growth.Start();
    EXPECT_FALSE(growth.PastTemplate());
    EXPECT_EQ(growth.UnsetDrapeLevels(), "");
    // Level 2's draped strands stacked on level 1's at the drape point (2 in): another rule ends
    // the growth, and no level is said to lack its elevation.
    doc->m_aDrapeRows[1][kRowDrapedElevation] = 2;  // in
    EXPECT_EQ(growth.AddStrands(false), GrowthStep::PastTemplate);
    ASSERT_TRUE(growth.PastTemplate());
    EXPECT_EQ(growth.PastTemplate()->rfind("Two strands at the drape point stand 0 in apart", 0),
              0u)
        << *growth.PastTemplate();
    EXPECT_EQ(growth.UnsetDrapeLevels(), "");
}

TEST_F(StrandDesignTest, LongSpansOfExampleOneEndOnTheLastPatternThatStandsOnTheTemplate) {
    // Example 1 leaves levels 16 to 35 without a drape-point elevation (0). On 160 and 200 ft no
    // pattern passes: the growth stops where level 16's draped strands would go, at 58 strands
    // (levels 1 to 15 full: 12 + 12 + 8 + 4 + 11 x 2, two draped in each), every strand in its
    // place, and the message says so and names the rule the next strands would break.
    for (const double span : {160.0, 200.0}) {
        SCOPED_TRACE(span);
        auto doc = Example1WithSpan(span);
        doc->RunAnalysis();
        host.ClearMessages();
        EXPECT_FALSE(doc->DesignStrandPattern());
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string& text = host.Messages()[0].text;
        EXPECT_EQ(text.rfind("No solution found. Status: \n", 0), 0u) << text;
        EXPECT_NE(text.find("\n\nThe pattern left, 58 strands, is the last of the growth whose "
                            "strands each have a place of their own within the girder. The next "
                            "strands would break a rule: The strands of level 16 of \"Pattern "
                            "at Drape Point\", \"Draped Group\", 0 in up and 1 in from the "
                            "centreline, stand partly outside the girder"),
                  std::string::npos)
            << text;
        EXPECT_EQ(doc->m_nStrandCount, 58);
        ExpectPatternFitsTemplate(*doc);
        // Every strand on a place of the template within the concrete: the rules of a design
        // file and the girder's invariants pass it.
        EXPECT_EQ(DesignToolProposalFault(*doc), std::nullopt);
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g) {
            EXPECT_GE(doc->m_aStrandGroup[g][kGroupElevationDrape], 2.0) << "group " << g;
            EXPECT_GE(doc->m_aStrandGroup[g][kGroupElevationEnd], 2.0) << "group " << g;
        }
    }
}

TEST_F(StrandDesignTest, AProposalThatFailsAHandlingCheckSaysTheToolsDoNotDesignForIt) {
    // Example 1 on 80 ft with the handling checks on: the strands found pass every check of
    // the design, and the top tension of the girder on its lifting points and on the truck fails
    // (-0.339 ksi at the lifting points, beyond -0.200 ksi): the message lists them and says
    // plainly, right after them, that the supports, not the strands, usually mend them. Without
    // the handling checks the message says nothing of handling.
    for (const int handling : {1, 0}) {
        SCOPED_TRACE(handling);
        auto doc = Example1WithSpan(80);
        doc->m_bCheckHandling = handling;
        doc->RunAnalysis();
        host.ClearMessages();
        EXPECT_TRUE(doc->DesignStrandPattern());
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string& text = host.Messages()[0].text;
        EXPECT_EQ(text.rfind("Preliminary solution found.\nPlease review it.", 0), 0u) << text;
        const std::size_t lifting = text.find("\n  ANALYSIS RESULTS, HANDLING ANALYSIS, ");
        const std::size_t note = text.find(std::string("\n\n") + kHandlingNotDesigned);
        if (handling) {
            EXPECT_NE(lifting, std::string::npos) << text;
            EXPECT_NE(note, std::string::npos) << text;
            EXPECT_LT(lifting, note) << text;
            EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Warning);
        } else {
            EXPECT_EQ(lifting, std::string::npos) << text;
            EXPECT_EQ(note, std::string::npos) << text;
        }
    }
}

TEST_F(StrandDesignTest, ADesignItCannotGrowAPatternForIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* what;
        void (*change)(CKordelDoc&);
        const char* refusal;
    };
    const Case cases[] = {
        {"a prestress entered as a jacking force",
         [](CKordelDoc& d) { EnterAsJackingForce(d, 800); },
         "The strand design lays out a strand pattern, and the analysis takes no strand pattern "
         "for a prestress entered as a jacking force (P-Force). Choose \"Strand Pattern\" as the "
         "Entry Method in Prestressing (Pretensioning) to design the strands."},
        // Example 1's level 1 made two drapable positions (its locations from the outside in,
        // 11 in first); its drape-point elevation cleared, the two draped strands the design
        // starts from would lie on the bottom face there.
        {"a starting pattern on the bottom face",
         [](CKordelDoc& d) {
             d.m_adStrandTemplate[0][kTemplatePositions] = 2;
             d.m_adStrandTemplate[0][kTemplateDrapedPositions] = 2;
             d.m_aDrapeRows[0][kRowDrapedElevation] = 0;
         },
         "The strand design starts from two strands in the lowest level of the strand template, "
         "and they have no place of their own within the girder: The strands of level 1 of "
         "\"Pattern at Drape Point\", \"Draped Group\", 0 in up and 11 in from the centreline, "
         "stand partly outside the girder: a strand of 0.5 in needs its centre at least its radius "
         "from the bottom and the top of the girder, 0.25 in up to 71.75 in. Set the level's "
         "elevation at the drape point where its strands lie in the concrete."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example1();
        c.change(*doc);
        doc->RunAnalysis();
        const auto before = std::make_unique<DesignInputs>(*doc);
        const std::vector<std::string> report = doc->Report();
        EXPECT_EQ(StrandDesignRefusal(*doc, "The strand design"), c.refusal);
        host.ClearMessages();
        struct StageCount : AnalysisObserver {
            void OnStage(AnalysisStage) override { ++stages; }
            int stages = 0;
        } watch;
        doc->m_pAnalysisObserver = &watch;
        EXPECT_FALSE(doc->DesignStrandPattern());
        doc->m_pAnalysisObserver = nullptr;
        EXPECT_EQ(watch.stages, 0) << "nothing is analysed";
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, c.refusal);
        EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Error);
        EXPECT_TRUE(*std::make_unique<DesignInputs>(*doc) == *before);
        EXPECT_EQ(doc->Report(), report);
    }
    // The load tables grow their rows' strands alike, and refuse such a design too.
    auto force = Example1();
    cases[0].change(*force);
    EXPECT_EQ(LoadTableRequestError(*force, LoadTableRequestOf(*force)),
              "The load tables' strand design lays out a strand pattern, and the analysis takes "
              "no strand pattern for a prestress entered as a jacking force (P-Force). Choose "
              "\"Strand Pattern\" as the Entry Method in Prestressing (Pretensioning) to design "
              "the strands.");
}

TEST_F(StrandDesignTest, ContinuousAndSplicedDesignsGrowUntilTheFullAnalysisPasses) {
    // The design grows on from what the shortened analyses passed until the full analysis
    // passes too; a second run, from the starting pattern again, proposes the same.
    for (const ConfirmedProposal& c : kConfirmedProposals) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->BuildExampleDesign(c.example);
        for (int run = 0; run < 2; ++run) {
            host.ClearMessages();
            EXPECT_TRUE(doc->DesignStrandPattern());
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(
                host.Messages()[0].text.rfind("Preliminary solution found.\nPlease review it.", 0),
                0u);
            EXPECT_EQ(doc->m_nStrandCount, c.strands);
            EXPECT_TRUE(FinalTensionOk(*doc));
            ExpectMarkListNamesEachMarkOnce(*doc, host.Messages()[0].text);
        }
    }
}

/// A design the sweep runs, and the message that a full analysis of what it proposed gives.
struct DesignStep {
    const char* name;
    bool (*design)(CKordelDoc&);  ///< true when it says it found a pattern
    std::string (*outcome)(CKordelDoc&, bool& found);
};

const DesignStep kStrandDesign = {
    "strand design", [](CKordelDoc& d) { return d.DesignStrandPattern(); },
    [](CKordelDoc& d, bool& found) {
        bool failing = false;
        return StrandDesignMessage(d, found, failing, NextStrandsBreak(d));
    }};

/// Runs `step` on `doc` and checks its message, check by check, against a fresh full analysis
/// of a copy of the design it leaves. Returns what the design said.
bool DesignAndConfirm(platform::HeadlessHost& host, CKordelDoc& doc, const DesignStep& step) {
    SCOPED_TRACE(step.name);
    host.ClearMessages();
    const bool found = step.design(doc);
    EXPECT_FALSE(host.Messages().empty());
    if (host.Messages().empty()) return found;
    const std::string shown = host.Messages().back().text;
    bool fresh = false;
    EXPECT_EQ(shown, step.outcome(*FreshlyAnalysedCopy(doc), fresh))
        << "shown by the design (left), given by a full analysis of its proposal (right)";
    EXPECT_EQ(found, fresh);
    ExpectMarkListNamesEachMarkOnce(doc, shown);
    return found;
}

/// The strand count of the next pattern the growth allows after the proposal of a strand design
/// (the draped strands raised as the design raises them) when that pattern passes every check
/// of the design's outcome; 0 when it fails one, or the template is full.
int NextPatternThatPasses(CKordelDoc& proposal) {
    auto next = FreshlyAnalysedCopy(proposal);
    StrandPatternGrowth growth(*next);
    growth.LowerDrapedStrands();
    if (growth.AddStrands(false) != GrowthStep::Added) return 0;  // the template is full
    next->RunDesignAnalysis(DesignAnalysis::PatternGrowth);
    growth.RaiseDrapedStrands(DrapeSearch::RowWalk);
    next->RunAnalysis();
    return StrandDesignPasses(*next) ? next->m_nStrandCount : 0;
}

/// Where the strand design found no pattern, the next pattern its growth allows fails too.
void ExpectNextPatternFails(CKordelDoc& proposal) {
    EXPECT_EQ(NextPatternThatPasses(proposal), 0) << "strands of the next pattern, which passes";
}

// ---- What a head line names, applied ---------------------------------------------------------

/// What the head line of a strand design's message says its solution needs.
struct HeadLineNeeds {
    bool found = false;      ///< "Preliminary solution found"
    double fci = 0;          ///< ksi, the f'ci it names; 0 for none
    bool debonding = false;  ///< "and debonding near the girder ends"
    bool noFci = false;      ///< "no f'ci up to f'c ... brings the release stresses ..."
};

HeadLineNeeds ReadHeadLine(const std::string& text) {
    HeadLineNeeds needs;
    const std::string head = text.substr(0, text.find('\n'));
    const std::string found = "Preliminary solution found";
    if (head.rfind(found, 0) != 0) return needs;
    needs.found = true;
    needs.noFci = head.find("no f'ci up to f'c") != std::string::npos;
    needs.debonding = head.ends_with("debonding near the girder ends.");
    // "its release stresses need f'ci = ", "Final Tension (mid-span) needs f'ci = "
    const std::string need = " f'ci = ";
    const std::size_t at = head.find(need);
    if (at == std::string::npos) return needs;
    std::size_t used = 0;
    const double value = std::stod(head.substr(at + need.size()), &used);
    const std::string unit = head.substr(at + need.size() + used, 4);
    EXPECT_TRUE(unit == " MPa" || unit == " ksi") << head;
    needs.fci = unit == " MPa" ? value / kKsiToMpa : value;
    return needs;
}

/// Applies to `applied`, the proposal of a strand design, what the head line of its message
/// `text` names as needed (the f'ci named, at most f'c, then the debonding design where debonding
/// is named) and holds that the result passes what the head line promised: the debonding design
/// finds its pattern, every release stress the report prints is within its limits, and every line
/// of the strand design passes with nothing more needed. "Found" never stands beside "no f'ci".
/// Returns the head line read.
HeadLineNeeds ExpectNeedsDelivered(platform::HeadlessHost& host, CKordelDoc& applied,
                                   const std::string& text) {
    const HeadLineNeeds needs = ReadHeadLine(text);
    if (!needs.found) return needs;
    EXPECT_FALSE(needs.noFci) << text.substr(0, text.find('\n'));
    if (needs.fci > 0) {
        EXPECT_LE(needs.fci, applied.m_dBeamFc);
        applied.m_dBeamFci = needs.fci;
        applied.RunAnalysis();
    }
    if (needs.debonding) {
        host.ClearMessages();
        EXPECT_TRUE(applied.DesignDebonding())
            << (host.Messages().empty() ? "" : host.Messages().back().text);
    }
    EXPECT_TRUE(ReleasePassesEverywhere(applied)) << text.substr(0, text.find('\n'));
    EXPECT_TRUE(JudgeStrandDesign(applied, {}).Pass()) << text.substr(0, text.find('\n'));
    return needs;
}

TEST_F(StrandDesignTest, SweepProposesOnlyWhatTheFullAnalysisPasses) {
    // Every example, and example 1 on spans of 40 to 140 ft: the design's message is what a
    // fresh full analysis of its proposal gives, and a design that finds nothing could not have
    // found the next pattern either.
    struct Case {
        std::string name;
        int example;
        double span;  // ft; 0 keeps the example's
        void (*change)(CKordelDoc&);
        bool found;
    };
    std::vector<Case> cases = {
        {"example 1", SeedSimpleSpan, 0, nullptr, true},
        {"example 2", SeedAdjacentBox, 0, nullptr, true},
        // Continuous: the restraint moments of the full analysis of 28 strands leave the
        // bottom at mid-span at -0.569 ksi against -0.465 allowed; 30 strands pass.
        {"example 3", SeedContinuous, 0, nullptr, true},
        // Spliced and post-tensioned: 4 strands fail the final tension (-0.580 against -0.570
        // ksi) in the full analysis; 6 pass.
        {"example 4", SeedSpliced, 0, nullptr, true},
        // Example 3 with a template of 28 strands (rows of 12, 12 and 4): the full analysis of
        // the full template fails, and the growth has nowhere to go.
        {"example 3, template full at 28 strands", SeedContinuous, 0,
         [](CKordelDoc& d) {
             d.m_nTemplateRowCount = 3;
             d.m_adStrandTemplate[2][kTemplatePositions] = 4;
         },
         false},
    };
    for (int span = 40; span <= 140; span += 10) {
        // At 120 ft the strands that the final tension asks for overstress the bottom at the
        // hold-down point at release (above 0.6 f'ci = 3.0 ksi): the 48 strands are found with
        // f'ci raised to 5.40 ksi (they were once no solution, the hold-down point judged at the
        // design's f'ci alone). From 130 ft the template's strands fail the final tension.
        cases.push_back({"example 1, " + std::to_string(span) + " ft", SeedSimpleSpan, double(span),
                         nullptr, span <= 120});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = c.span > 0 ? Example1WithSpan(c.span) : NewDoc();
        if (c.span == 0) doc->BuildExampleDesign(c.example);
        if (c.change) c.change(*doc);
        const bool found = DesignAndConfirm(host, *doc, kStrandDesign);
        EXPECT_EQ(found, c.found);
        if (!found) ExpectNextPatternFails(*doc);
    }
}

TEST_F(StrandDesignTest, SweepOfVariantsTellsTheTruthOfEachProposal) {
    // Examples 1 and 2 on spans of 40 to 150 ft, f'c 5 and 8 ksi, 0.6 in strands and straight
    // patterns: the message is what a full analysis of the proposal gives (its status lines, the
    // f'ci that passes the release where it fails, every check still marked), and where no
    // solution is found the next pattern fails too. The counts say what the sweep met.
    struct Counts {
        int proposals = 0, clean = 0, listed = 0, strandChecks = 0, noSolution = 0, releaseNote = 0;
    } n;
    for (const int example : {SeedSimpleSpan, SeedAdjacentBox}) {
        for (const Variation& v : kVariations) {
            for (double span = 40; span <= 150; span += 10) {
                SCOPED_TRACE("example " + std::to_string(example) + ", " + v.name + ", " +
                             std::to_string(int(span)) + " ft");
                auto doc = VariantOf(example, v, span);
                doc->RunAnalysis();
                const bool found = DesignAndConfirm(host, *doc, kStrandDesign);
                const std::string& text = host.Messages().back().text;
                ++n.proposals;
                const bool listed =
                    text.find("Checks that the full analysis still marks as failing:") !=
                    std::string::npos;
                if (found && !listed) ++n.clean;
                if (listed) ++n.listed;
                // Marks of the stresses or the flexure, which the strands govern (the rest are
                // the stirrups and the longitudinal steel of the shear check).
                bool strandCheck = false;
                for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
                    if (m.answeredByBondedSteel) continue;
                    strandCheck = strandCheck || m.name.rfind("Service Limit State", 0) == 0 ||
                                  m.name.rfind("Strength Limit State: Flexure", 0) == 0;
                }
                if (strandCheck) ++n.strandChecks;
                if (text.find("With f'ci raised to") != std::string::npos) ++n.releaseNote;
                if (!found) {
                    ++n.noSolution;
                    ExpectNextPatternFails(*doc);
                }
            }
        }
    }
    RecordProperty("proposals", n.proposals);
    RecordProperty("clean", n.clean);
    RecordProperty("listed", n.listed);
    RecordProperty("stress_or_flexure_marked", n.strandChecks);
    RecordProperty("no_solution", n.noSolution);
    RecordProperty("release_note", n.releaseNote);
    std::printf(
        "strand design sweep: %d proposals, %d clean, %d listing remaining checks (%d of "
        "them stresses or flexure), %d no solution, %d naming the f'ci that passes the "
        "release\n",
        n.proposals, n.clean, n.listed, n.strandChecks, n.noSolution, n.releaseNote);
}

// Example 1 with the stripping check and f'ci 4.5 ksi: the strand design's pattern fails its
// release stresses in the stripping cases (the bottom over the lifting devices, 2.889 ksi beyond
// 0.6 x 4.5 = 2.700 ksi), which the report prints in place of the release table. The note's f'ci
// is the least at which every release stress the report prints passes, the stripping cases' among
// them (4.84 ksi, 33.4 MPa; the release table's alone once gave a strength at which they still
// failed): analysed at it, neither form of the report marks a release stress as failing, and one
// step below, one does.
TEST_F(StrandDesignTest, TheReleaseStrengthNoteHoldsForEveryReleaseStressTheReportPrints) {
    struct Case {
        int units;
        double fci;   // ksi, the note's
        double step;  // ksi, of the strengths the design's units show
    };
    const Case cases[] = {{kUnitsUS, 4.84, 0.01},
                          {kUnitsMetric, 33.4 / kKsiToMpa, 0.1 / kKsiToMpa}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units == kUnitsUS ? "US" : "metric");
        auto doc = Example1();
        doc->m_nUnits = c.units;
        doc->m_bCheckStripping = 1;
        doc->m_dBeamFci = 4.5;
        doc->RunAnalysis();
        host.ClearMessages();
        doc->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string& text = host.Messages().back().text;
        EXPECT_NE(text.find(c.units == kUnitsUS ? "With f'ci raised to 4.84 ksi (f'c = 6.00 ksi)"
                                                : "With f'ci raised to 33.4 MPa (f'c = 41.4 MPa)"),
                  std::string::npos)
            << text;
        const auto failing = [](const std::multiset<std::string>& marks) {
            return std::count_if(marks.begin(), marks.end(),
                                 [](const std::string& m) { return m.rfind("R ", 0) != 0; });
        };
        for (const double fci : {c.fci, c.fci - c.step}) {
            doc->m_dBeamFci = fci;
            doc->RunAnalysis();
            const std::multiset<std::string> stripping =
                ReportedReleaseMarks(MarkedChecks(doc->MarkedReportLines()), ReportForm::Long);
            EXPECT_EQ(ReleasePassesEverywhere(*doc), fci == c.fci) << fci;
            EXPECT_EQ(failing(stripping) == 0, fci == c.fci) << fci;
            EXPECT_EQ(stripping, JudgedReleaseMarks(*doc, ReportForm::Long));
        }
    }
}

/// Whether the report of the analysed design marks a release stress of the top fibre as failing
/// (not as a reminder of the bonded reinforcement it sizes).
bool ReportFailsReleaseTop(CKordelDoc& d) {
    for (const MarkedCheck& m : MarkedChecks(d.MarkedReportLines())) {
        if (!m.answeredByBondedSteel &&
            m.check.find("CONCRETE STRESSES AT RELEASE") != std::string::npos &&
            m.check.find("PS+Bm t") != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(StrandDesignTest, Bt95FindsItsPatternWhereTheReportTakesTheReleaseTensionAsCarried) {
    // The BT-95 on 160 and 130 ft: the growth ends at 44 and 28 strands and the raising lifts the
    // draped pairs to the top rows (31 to 34, and 33 and 34), where the top at the transfer point
    // is still at -0.208 and -0.211 ksi: beyond the limit of -0.200 ksi without bonded
    // reinforcement, within the -0.657 ksi (0.24 sqrt(7.5)) with the reinforcement the report
    // sizes there (0.844 and 1.005 in2). The report lists that stress as a reminder of the steel,
    // not as a failure, and the design judges it so: the pattern passes, and the message says so
    // and names the reminder (it once said "Release Tension : NG" above the same reminder).
    struct Case {
        double span;  // ft
        int strands;
        const char* reminder;
    };
    const Case cases[] = {
        {160, 44, "PS+Bm t -0.208* at Lt (2.50 ft), -0.208* at Lt (157.50 ft)"},
        {130, 28, "PS+Bm t -0.211* at Lt (2.50 ft), -0.211* at Lt (127.50 ft)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.span)) + " ft");
        auto doc = Bt95Girder(c.span);
        EXPECT_TRUE(DesignAndConfirm(host, *doc, kStrandDesign));
        EXPECT_EQ(doc->m_nStrandCount, c.strands);
        const double* rel = doc->m_aServiceStress[kStationLeftTransfer][kServiceRelease];
        EXPECT_LT(rel[kServiceTop], doc->m_dAllowReleaseTension);
        EXPECT_GT(doc->m_adReleaseTensionSteel[kStationLeftTransfer], 0.0);
        const std::string& text = host.Messages().back().text;
        EXPECT_EQ(text.rfind("Preliminary solution found.\nPlease review it.\n\n", 0), 0u) << text;
        EXPECT_NE(text.find("Release tension that needs the bonded reinforcement (Astt) the report "
                            "gives:\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.reminder), std::string::npos) << text;
        EXPECT_FALSE(ReportFailsReleaseTop(*doc));
        EXPECT_TRUE(StrandDesignPasses(*doc));
    }
}

TEST_F(StrandDesignTest, WhereRaisingCannotMendTheReleaseItsMeansAreNamedAndDeliver) {
    // The BT-95 on 120 ft with a release tension limit of 0.03 sqrt(f'ci) = 0.082 ksi. The
    // growth ends at 24 strands, and with the draped pairs raised to the top rows the top at the
    // transfer point is still at -0.126 ksi: beyond that limit, and short of -0.200 ksi, from
    // which on the analysis sizes bonded reinforcement, so the report marks it failing. The
    // design once grew on past it to 28 strands (the top at -0.219 ksi, which the bonded
    // reinforcement the report sizes there carries), the transfer line judged at the design's
    // f'ci alone. That top is a release stress like any other, within the reach of debonding
    // from the ends: the 24 strands are found with debonding named, and debonding them mends it.
    auto doc = Bt95Girder(120);
    SpecifyStressLimit(*doc, kLimitReleaseTension, -0.03);  // x sqrt(f'ci), ksi
    doc->RunAnalysis();

    // Where the growth's own checks stop.
    auto stop = FreshlyAnalysedCopy(*doc);
    StrandPatternGrowth growth(*stop);
    growth.Design(
        DesignAnalysis::PatternGrowth, false, DrapeSearch::Bisection,
        [&] { return FinalTensionOk(*stop) && StrengthOk(*stop); }, [] {}, [] { return true; });
    EXPECT_EQ(stop->m_nStrandCount, 24);
    EXPECT_FALSE(JudgeStrandDesign(*stop, {}).transferTension);
    EXPECT_TRUE(ReportFailsReleaseTop(*stop));

    EXPECT_TRUE(DesignAndConfirm(host, *doc, kStrandDesign));
    EXPECT_EQ(doc->m_nStrandCount, 24);
    const std::string text = host.Messages().back().text;
    EXPECT_EQ(text.rfind("Preliminary solution found: its release stresses need debonding near the "
                         "girder ends.\n",
                         0),
              0u)
        << text;
    ExpectPatternFitsTemplate(*doc);
    EXPECT_TRUE(ExpectNeedsDelivered(host, *doc, text).debonding);
    EXPECT_FALSE(ReportFailsReleaseTop(*doc));
}

TEST_F(StrandDesignTest, LoopGrowsOnUntilAPatternIsAcceptedOrTheTemplateIsFull) {
    // The loop on example 1, accepting a pattern only from a strand count on: it grows on from
    // where its own checks stop, two strands a step, each pattern raised and fully analysed; and
    // where no pattern is accepted it ends with the template full, the last pattern raised and
    // analysed as a fresh analysis of it gives.
    const auto design = [&](CKordelDoc& d, int accepted) {
        StrandPatternGrowth growth(d);
        growth.Design(
            DesignAnalysis::PatternGrowth, false, DrapeSearch::Bisection,
            [&] { return FinalTensionOk(d) && StrengthOk(d); }, [] {},
            [&] { return d.m_nStrandCount >= accepted; });
    };
    auto doc = Example1();
    StackDrapedStrandsTouching(*doc);
    design(*doc, 0);
    const int own = doc->m_nStrandCount;  // where the growth's checks pass

    for (const int more : {4, 1000}) {
        SCOPED_TRACE(more);
        auto grown = Example1();
        StackDrapedStrandsTouching(*grown);
        design(*grown, own + more);
        ExpectPatternFitsTemplate(*grown);
        int positions = 0;
        for (int r = 0; r < grown->m_nTemplateRowCount; ++r)
            positions += static_cast<int>(grown->m_adStrandTemplate[r][kTemplatePositions]);
        EXPECT_EQ(grown->m_nStrandCount, more == 4 ? own + 4 : positions);
        // The pattern as the loop left it is what a full analysis of it gives.
        auto fresh = FreshlyAnalysedCopy(*grown);
        DesignLoopSnapshot(*fresh, 0, {}).ExpectSameAs(DesignLoopSnapshot(*grown, 0, {}));
    }
}

TEST_F(StrandDesignTest, SweepOfGeneratedSectionsEndsOnlyWhereNoNextPatternPasses) {
    // Every type of the section generator with its defaults, the generator's I-girder of the
    // BT-95's dimensions, and the BT-95 of example 4, on spans of 70 to 160 ft (f'c 10 ksi, f'ci
    // 7.5 ksi, 0.6 in strands, draped): the message is what a full analysis of the proposal
    // gives; a design that finds no pattern has none left to grow to that passes; and the release
    // tension is NG only where the report marks it failing.
    std::vector<std::pair<std::string, SectionModel>> sections;
    const char* const names[kGeneratorTypeCount] = {
        "I-girder", "box beam", "U-beam A", "U-beam B", "slab", "double tee", "decked bulb-tee"};
    for (int type = 0; type < kGeneratorTypeCount; ++type) {
        const Generation g = GenerateSection(DefaultGeneratorInput(type, kUnitsUS));
        ASSERT_TRUE(g.Ok()) << g.error;
        sections.emplace_back(names[type], InDesign(g.section, kUnitsUS));
    }
    GeneratorInput bt95 = DefaultGeneratorInput(kGenIGirder, kUnitsUS);
    const double widths[] = {50.875, 40.5, 6, 2, 10};    // B1 to B5, in
    const double depths[] = {95, 3.5, 2, 2, 3, 4.5, 6};  // D1 to D7, in
    std::copy(std::begin(widths), std::end(widths), bt95.widths + 1);
    std::copy(std::begin(depths), std::end(depths), bt95.depths + 1);
    const Generation g = GenerateSection(bt95);
    ASSERT_TRUE(g.Ok()) << g.error;
    sections.emplace_back("generated BT-95", InDesign(g.section, kUnitsUS));
    auto example4 = NewDoc();
    example4->BuildExampleDesign(SeedSpliced);
    sections.emplace_back("BT-95 of example 4", *example4);

    int designs = 0, found = 0, noSolution = 0, nextPasses = 0;
    for (const auto& [name, section] : sections) {
        for (double span = 70; span <= 160; span += 30) {
            SCOPED_TRACE(name + ", " + std::to_string(int(span)) + " ft");
            auto doc = GirderOf(section, span);
            ++designs;
            if (DesignAndConfirm(host, *doc, kStrandDesign)) {
                ++found;
            } else {
                ++noSolution;
                const int next = NextPatternThatPasses(*doc);
                EXPECT_EQ(next, 0) << "strands of the next pattern, which passes";
                if (next > 0) ++nextPasses;
            }
            if (!JudgeStrandDesign(*doc, {}).transferTension) {
                EXPECT_TRUE(ReportFailsReleaseTop(*doc));
            }
        }
    }
    EXPECT_EQ(nextPasses, 0);
    RecordProperty("designs", designs);
    RecordProperty("found", found);
    RecordProperty("no_solution", noSolution);
    std::printf(
        "generated sections: %d designs, %d found, %d no solution, %d of them with a next "
        "pattern that passes\n",
        designs, found, noSolution, nextPasses);
}

/// The strand counts of the patterns of the strand design's growth on `design` that pass the
/// design's judgement, each judged as the design judges its proposal: the pattern as the growth
/// makes it from the starting one, a shortened analysis of it, its draped strands raised by the
/// design's raising, a full analysis, the five checks of the outcome. Every pattern up to the
/// last the template holds is judged; with `firstOnly`, the walk ends at the first that passes.
std::vector<int> PassingPatternsOfTheGrowth(CKordelDoc& design, bool firstOnly = false) {
    auto walk = FreshlyAnalysedCopy(design);
    StrandPatternGrowth growth(*walk);
    growth.Start();
    std::vector<int> passing;
    for (;;) {
        walk->RunDesignAnalysis(DesignAnalysis::PatternGrowth);
        growth.RaiseDrapedStrands(DrapeSearch::RowWalk);
        walk->RunAnalysis();
        if (StrandDesignPasses(*walk)) {
            passing.push_back(walk->m_nStrandCount);
            if (firstOnly) break;
        }
        growth.LowerDrapedStrands();
        if (growth.AddStrands(false) != GrowthStep::Added) break;
    }
    return passing;
}

/// The strand count of the first pattern of the strand design's growth on `design` that the full
/// analysis passes, as PassingPatternsOfTheGrowth judges it; 0 where none passes.
int FirstPatternThatPasses(CKordelDoc& design) {
    const std::vector<int> passing = PassingPatternsOfTheGrowth(design, true);
    return passing.empty() ? 0 : passing.front();
}

// A box girder of 96 ft whose straight pattern found no f'ci up to f'c = 5.00 ksi releases: every
// release stress beyond its limit at f'ci 5.00 ksi lies within the reach of debonding, so the
// head line says the solution is found and what its release needs, f'ci 5.00 ksi and debonding
// (it once said "Preliminary solution found." and then that no f'ci releases the pattern). It is
// so: at f'ci 5.00 ksi the debonding design finds a pattern whose release passes.
TEST_F(StrandDesignTest, AFoundPatternReleasedByFciAndDebondingSaysSoInItsHeadLine) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(std::string(KORDEL_SOURCE_DIR) +
                                    "/tests/report/cases/box96_straight_unreleasable.kdx"));
    EXPECT_TRUE(DesignAndConfirm(host, *doc, kStrandDesign));
    const std::string shown = host.Messages().back().text;
    EXPECT_EQ(shown.rfind("Preliminary solution found: its release stresses need f'ci = 5.00 ksi "
                          "and debonding near the girder ends.\nPlease review it.\n\nAt f'ci = "
                          "5.00 ksi, the release stresses beyond their limits lie within ",
                          0),
              0u)
        << shown;
    EXPECT_EQ(shown.find("No f'ci up to"), std::string::npos) << shown;
    EXPECT_FALSE(ReleasePassesEverywhere(*doc));

    doc->m_dBeamFci = 5.0;  // ksi
    doc->RunAnalysis();
    EXPECT_FALSE(ReleasePassesEverywhere(*doc));
    host.ClearMessages();
    doc->DesignDebonding();
    EXPECT_TRUE(ReleasePassesEverywhere(*doc)) << host.Messages().back().text;
}

TEST_F(StrandDesignTest, FoundPassesWhatItsLinesNameAndAPatternItCannotReleaseIsNone) {
    // Designs once proposed as "found" while the report marked what the lines promise: a final
    // compression limit at mid-span other than that of all loads, the minimum reinforcement of
    // the +M flexure table, a straight pattern that no f'ci releases. The proposal is the first
    // pattern of the growth that passes every line (none: "No solution found"), and the report
    // of a pattern found marks no final stress at 0.5L and no +M flexure row.
    // Example 4, spliced of three segments, under the LRFD 7th edition with f'c `fc` and f'ci
    // `fci`.
    const auto spliced = [this](double fc, double fci) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedSpliced);
        doc->m_nSpecEdition = kEditionLrfd7th;
        doc->m_dBeamFc = fc;    // ksi
        doc->m_dBeamFci = fci;  // ksi
        return doc;
    };
    // Example 2 (straight, 96 ft, non-composite) with f'c `fc` and f'ci 3.5 ksi.
    const auto example2 = [this](double fc) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedAdjacentBox);
        doc->m_dBeamFc = fc;    // ksi
        doc->m_dBeamFci = 3.5;  // ksi
        return doc;
    };
    // Example 2's whole template, which no f'ci releases and whose final checks fail.
    const char* const example2Template =
        "No solution found. Status: \n"
        "  Release Tension (any f'ci)     : OK\n"
        "  Release Compression (any f'ci) : NG\n"
        "  Final Tension (mid-span)       : OK\n"
        "  Final Compression (mid-span)   : NG\n"
        "  Flexural Strength (+M)         : NG";
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CKordelDoc>()> design;
        const char* outcome;  // the message's first paragraph
        int strands;          // of the proposal, or of the pattern left where none is found
        const char* note;     // a paragraph the message holds; "" for none
    };
    const Case cases[] = {
        // Three segments of 193 ft, LRFD 7th edition, f'c 7 ksi: 36 strands were found with the
        // top at mid-span under the permanent loads at 3.418 ksi against 0.45 f'c = 3.150 ksi.
        // No pattern of the growth passes it: the whole template, 106 strands, is left, its Mr/Mu
        // at mid-span 0.99 (21,654 / 21,834 k-ft, compression controlled).
        {"spliced, LRFD 7th edition", [&] { return spliced(7.0, 6.0); },
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : OK\n"
         "  Final Tension (mid-span)       : OK\n"
         "  Final Compression (mid-span)   : NG\n"
         "  Flexural Strength (+M)         : NG",
         106, ""},
        // With f'c 5 ksi (f'ci 4.5) no f'ci releases a pattern of the growth, and a girder of
        // several segments takes no debonding.
        {"spliced, LRFD 7th edition, f'c 5 ksi", [&] { return spliced(5.0, 4.5); },
         "No solution found. Status: \n"
         "  Release Tension (any f'ci)     : OK\n"
         "  Release Compression (any f'ci) : NG\n"
         "  Final Tension (mid-span)       : NG\n"
         "  Final Compression (mid-span)   : NG\n"
         "  Flexural Strength (+M)         : NG",
         106,
         "At f'ci = 5.00 ksi, a release stress fails that debonding cannot mend: The stress at "
         "post-tensioning PS+Bm b at Lt (2.00 ft), 3.613 ksi, is beyond its limit of 3.250 ksi. "
         "The debonding design debonds strands at the ends of a girder of one piece"},
        // Example 1 on a 30 ft span: 6 strands were found with Mr 1,600 k-ft at 15.00 ft, Mr/Mu
        // 1.31, below min(1.2 Mcr, 1.33 Mu) = min(3,164, 1,621) k-ft.
        {"example 1 on 30 ft", [this] { return Example1WithSpan(30.0); },
         "Preliminary solution found.\nPlease review it.", 8, ""},
        // Example 2 with f'c 4.1 ksi (f'ci 3.5): 27 strands were found with the top at mid-span
        // under half the permanent loads and the live load beyond 0.40 f'c = 1.640 ksi. The 31
        // strands that pass it are released at no f'ci up to f'c, and every release stress
        // beyond its limit at f'ci = f'c lies within 37.16 ft of the ends, which debonding
        // reaches: the head line once said that f'ci 4.10 ksi and debonding release them. The
        // debonding design relieves them only with patterns that break the stirrups' and the
        // longitudinal reinforcement's checks near the ends, at 3.5 ksi and at 4.1 ksi alike: it
        // finds no pattern, so neither does the strand design, and the growth goes on to the
        // whole template, 78 strands, whose bottom at the hold-down points no f'ci releases.
        {"example 2, f'c 4.1 ksi", [&] { return example2(4.1); }, example2Template, 78,
         "At f'ci = 4.10 ksi, a release stress fails that debonding cannot mend: The release "
         "stress PS+Bm b at DepPt (47.50 ft), "},
        // With f'c 4.0 ksi every pattern that passes the final checks leaves the bottom at the
        // hold-down points beyond 0.6 f'ci at f'ci = f'c, farther from the ends than debonding
        // reaches: no pattern passes, and the whole template, 78 strands, is left (the release
        // of which is quoted).
        {"example 2, f'c 4.0 ksi", [&] { return example2(4.0); }, example2Template, 78,
         "At f'ci = 4.00 ksi, a release stress fails that debonding cannot mend: The release "
         "stress PS+Bm b at DepPt (47.50 ft), "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = c.design();
        doc->RunAnalysis();
        const int first = FirstPatternThatPasses(*doc);
        const bool found = DesignAndConfirm(host, *doc, kStrandDesign);
        const std::string shown = host.Messages().back().text;
        EXPECT_EQ(shown.rfind(std::string(c.outcome) + "\n\n", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.note), std::string::npos) << shown;
        EXPECT_EQ(found ? doc->m_nStrandCount : 0, first);
        EXPECT_EQ(doc->m_nStrandCount, c.strands);
        if (!found) continue;
        for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
            if (m.answeredByBondedSteel) continue;
            EXPECT_FALSE(m.check.find("STRESS COMBOS @ FINAL") != std::string::npos &&
                         m.where.find(" at 0.5L ") != std::string::npos)
                << m.name;
            EXPECT_EQ(m.check.find("Flexure (+M Envelope)"), std::string::npos) << m.name;
        }
    }
}

TEST_F(StrandDesignTest, WithStrainCompatibilityTheProposalIsTheFirstPatternTheFullAnalysisPasses) {
    // The growth judges each pattern by the strength the report gives: with strain compatibility
    // on, Mr by strain compatibility, which the design's shortened analyses once left out,
    // judging the growth by the code formulas' Mr / Mu (0.94 to 0.96 where strain compatibility
    // gives 1.25) and walking past the patterns that pass. The design proposes the first pattern
    // of its growth that the full analysis passes, its message what a full analysis of it says.
    struct Case {
        const char* name;
        fuzz::MutatedDesign design;
        int strands;  // the proposal (once 27, 106, 106 and 35)
    };
    const Case cases[] = {
        {"example 2", {2, fuzz::kOptionStrain, {}}, 25},
        // Under the Standard Specifications, with rating and detensioning: the whole template
        // was proposed, its release stresses failing at every f'ci. 30 strands while the tendons
        // lost 5/12 Ep/Ec fcgp to elastic shortening, the LRFD form; 32 with the Standard
        // Specifications' 0.5 Es/Eci fcir, 20 % more, and less tendon force at final.
        {"example 4, Standard Specifications, pedestrian load",
         {4,
          29u,
          {{"pedestrian load, klf", 0.46790397155564278},
           {"lifting devices a quarter of the girder from each end", -9.1513385670259596e-07},
           {"girder ultimate shrinkage, x 10^6", 640.05814576521516},
           {"f'ci equal to f'c", -1.5999095817096531e-07}}},
         32},
        {"example 4, Standard Specifications, exterior girder",
         {4,
          61u,
          {{"specification edition index", 0.60425673704594374},
           {"deck concrete class", 2.3983254274353385},
           {"girder location (1 interior, 2 exterior)", 1.9944306809920818},
           {"pedestrian load, klf", 0.12318738293834031}}},
         4},
        {"example 2, wearing surface",
         {2, 52u, {{"wearing surface load, klf", 0.078315819846466}}},
         33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, c.design));
        ASSERT_EQ(doc->m_bStrainCompatibility, 1);
        doc->RunAnalysis();
        const int first = FirstPatternThatPasses(*doc);
        EXPECT_TRUE(DesignAndConfirm(host, *doc, kStrandDesign));
        EXPECT_EQ(doc->m_nStrandCount, c.strands);
        EXPECT_EQ(doc->m_nStrandCount, first);
    }
}

TEST_F(StrandDesignTest, RandomDesignsWithStrainCompatibilityProposeTheFirstPatternThatPasses) {
    // Mutated examples of a strand pattern with strain compatibility on (and any other option):
    // no smaller pattern of the growth passes the full analysis than the one proposed, and where
    // none is proposed, none passes.
    std::mt19937 rng(20240611);
    int found = 0;
    for (int i = 0; i < 10; ++i) {
        fuzz::MutatedDesign m = fuzz::RandomDesign(rng);
        m.options = (m.options | fuzz::kOptionStrain) & ~fuzz::kOptionForceEntry;
        SCOPED_TRACE(fuzz::Describe(m));
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, m));
        doc->RunAnalysis();
        const int first = FirstPatternThatPasses(*doc);
        host.ClearMessages();
        const bool proposed = doc->DesignStrandPattern();
        EXPECT_EQ(proposed ? doc->m_nStrandCount : 0, first);
        found += proposed ? 1 : 0;
    }
    EXPECT_GT(found, 5);
}

TEST_F(StrandDesignTest, FindsAPatternWhereverItsGrowthHoldsOneThatPasses) {
    // Sections of the section generator: bulb-tees on the continuous example 3 (f'c 6 ksi, f'ci
    // 4.5 ksi, 0.5 in strands, draped, the exterior girder) and on example 1's simple span, a box
    // beam and a voided slab with the straight pattern of example 2.
    // Each growth is walked in full here: the design finds a pattern exactly where one of them
    // passes, and proposes the first of those; in both unit systems, its message lists every check
    // the report marks once, under the report's headings.
    const auto bulbTee = [](double depth) {
        GeneratorInput in = DefaultGeneratorInput(kGenIGirder, kUnitsUS);
        in.depths[1] = depth;  // D1, in; the other dimensions the generator's
        return in;
    };
    GeneratorInput box = DefaultGeneratorInput(kGenBoxBeam, kUnitsUS);
    box.depths[1] = 27;  // in
    const GeneratorInput slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    struct Case {
        const char* name;
        int example;
        GeneratorInput section;
        double span;           // ft; 0 keeps the example's
        double spacing;        // ft; 0 keeps the example's
        int location;          // kGirderInterior or kGirderExterior; 0 keeps the example's
        int strands;           // of the proposal; 0 for "No solution found"
        bool deflectionFails;  // the live-load deflection ratio is NG
    };
    const Case cases[] = {
        // A 54 in girder cannot carry the continuous example: the bottom at mid-span stays
        // beyond the tension limit at every pattern (-1.228 ksi at best, with 48 strands, against
        // -0.465 ksi), and the template ends at 62 strands.
        {"54 in bulb-tee, continuous, exterior", SeedContinuous, bulbTee(54), 0, 0, kGirderExterior,
         0, false},
        // 46 strands are the first pattern the full analysis passes. The shortened analyses once
        // kept the restraint moments of the last full analysis: they found 40 strands enough,
        // and when the full analysis of 40 failed, grew on to 48 strands before judging again.
        {"64 in bulb-tee, continuous, exterior", SeedContinuous, bulbTee(64), 0, 0, kGirderExterior,
         46, false},
        // Here, once the first full analysis had failed, the shortened analyses never found a
        // pattern enough again: the growth ran to the template's 74 strands and found none,
        // while 48 strands pass.
        {"66 in bulb-tee, continuous, interior, 11 ft spacing", SeedContinuous, bulbTee(66), 0, 11,
         kGirderInterior, 48, false},
        {"54 in bulb-tee, simple span of 80 ft", SeedSimpleSpan, bulbTee(54), 80, 0, 0, 28, false},
        {"27 in box beam, 80 ft", SeedAdjacentBox, box, 80, 0, 0, 0, true},
        {"voided slab, 50 ft", SeedAdjacentBox, slab, 50, 0, 0, 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto design = [&] {
            auto doc = NewDoc();
            doc->BuildExampleDesign(c.example);
            // A girder too short for the stirrup zones kept from its ends has none.
            if (c.span > 0) {
                for (const LayoutFitNote& note : SetLoadTableSpan(*doc, c.span)) {
                    EXPECT_EQ(note.input, LayoutInput::StirrupZones) << note.text;
                    doc->m_nStirrupZoneCount = 0;
                }
            }
            const Generation g = GenerateSection(c.section);
            EXPECT_TRUE(g.Ok()) << g.error;
            TakeGeneratedSection(*doc, g.section);
            if (c.location != 0) doc->m_nGirderLocation = c.location;
            // Another spacing with the example's overhang: the bridge as wide as they make it.
            if (c.spacing > 0) {
                doc->m_dBeamSpacing = c.spacing;
                doc->m_dBridgeWidth = 2 * doc->m_dOverhang + (doc->m_nBeams - 1) * c.spacing;
            }
            doc->RunAnalysis();
            return doc;
        };
        auto us = design();
        const std::vector<int> passing = PassingPatternsOfTheGrowth(*us);
        const bool found = DesignAndConfirm(host, *us, kStrandDesign);
        const std::string shownUs = host.Messages().back().text;
        EXPECT_EQ(found, !passing.empty()) << "patterns that pass: " << passing.size();
        if (found) {
            EXPECT_EQ(us->m_nStrandCount, passing.front())
                << "the first pattern of the growth that passes";
            EXPECT_TRUE(StrandDesignPasses(*us));
        }
        if (c.strands >= 0) {
            EXPECT_EQ(found ? us->m_nStrandCount : 0, c.strands);
        }

        auto metric = design();
        metric->m_nUnits = kUnitsMetric;
        metric->RunAnalysis();
        EXPECT_EQ(DesignAndConfirm(host, *metric, kStrandDesign), found);
        const std::string shownMetric = host.Messages().back().text;
        EXPECT_EQ(metric->m_nStrandCount, us->m_nStrandCount);

        // The debonding design of the proposal, in both unit systems: its message too lists every
        // mark once. The box and the slab fail the live-load deflection, which the report and the
        // girder summary both mark: named once, where the report prints it.
        for (CKordelDoc* d : {us.get(), metric.get()}) {
            SCOPED_TRACE(d == us.get() ? "debonding design, US" : "debonding design, metric");
            host.ClearMessages();
            d->DesignDebonding();
            ASSERT_EQ(host.Messages().size(), 1u);
            ExpectMarkListNamesEachMarkOnce(*d, host.Messages()[0].text);
            const std::string& strandDesign = d == us.get() ? shownUs : shownMetric;
            for (const std::string& text : {host.Messages()[0].text, strandDesign}) {
                const std::size_t at = text.find("Live Load Deflection");
                EXPECT_EQ(at != std::string::npos, c.deflectionFails) << text;
                if (at == std::string::npos) continue;
                EXPECT_EQ(text.find("Live Load Deflection", at + 1), std::string::npos) << text;
                EXPECT_NE(text.find("  Service Limit State: Camber & Deflections, Live Load "
                                    "Deflection Ratio (LRFD 2.5.2.6.2): Vehicle1: HL-93, Truck NG"),
                          std::string::npos)
                    << text;
            }
        }
    }
}

/// Tells whether the last analysis was a full one (it builds the page header) or a shortened one.
class FullAnalysisWatch : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage stage) override {
        if (stage == S::BuildPageHeader) full = true;
        if (stage == S::SummarizeStrandPattern) full = false;
    }
    bool full = false;
};

TEST_F(StrandDesignTest, PatternsTheShortenedAnalysesPassedOverAreJudgedWhereNoLaterOnePasses) {
    // A loop whose checks the shortened analyses pass from 20 strands on and the full analysis
    // only at 8 strands (example 1, whose growth goes two strands a step from 2): 20 and every
    // later pattern fail in full, so the loop judges the patterns the shortened analyses passed
    // over, from the smallest, and stops at 8, raised and fully analysed. Where the full analysis
    // passes none, the last pattern of the template stays, raised, with its full analysis.
    for (const int passesInFull : {8, 0}) {
        SCOPED_TRACE(passesInFull);
        auto doc = Example1();
        StackDrapedStrandsTouching(*doc);
        FullAnalysisWatch watch;
        doc->m_pAnalysisObserver = &watch;
        std::vector<int> judged;  // strand counts the full analysis judged
        StrandPatternGrowth growth(*doc);
        growth.Design(
            DesignAnalysis::PatternGrowth, false, DrapeSearch::Bisection,
            [&] {
                if (!watch.full) return doc->m_nStrandCount >= 20;
                judged.push_back(doc->m_nStrandCount);
                return doc->m_nStrandCount == passesInFull;
            },
            [] {}, [] { return true; });
        doc->m_pAnalysisObserver = nullptr;
        EXPECT_TRUE(watch.full);
        int positions = 0;
        for (int r = 0; r < doc->m_nTemplateRowCount; ++r)
            positions += static_cast<int>(doc->m_adStrandTemplate[r][kTemplatePositions]);
        // The starting pattern, 20 strands, every later one to the template's, then the
        // patterns from 2 strands up.
        std::vector<int> expected = {2};
        for (int n = 20; n <= positions; n += 2) expected.push_back(n);
        for (int n = 2; n < 20 && (passesInFull == 0 || n <= passesInFull); n += 2)
            expected.push_back(n);
        EXPECT_EQ(judged, expected);
        EXPECT_EQ(doc->m_nStrandCount, passesInFull > 0 ? passesInFull : positions);
        ExpectPatternFitsTemplate(*doc);
        auto fresh = FreshlyAnalysedCopy(*doc);
        DesignLoopSnapshot(*fresh, 0, {}).ExpectSameAs(DesignLoopSnapshot(*doc, 0, {}));
    }
}

TEST_F(StrandDesignTest, RowOfUnboundedPositionsEndsWhereItsLocationsRunOut) {
    // A template row claiming a billion positions and a strength that no pattern reaches
    // (live-load factor 100): the growth ends when the row's six locations are full (12
    // strands): the next pair would find no place, and is not added (nothing tells of strands
    // left out of the analysis).
    auto doc = Example1();
    doc->m_nPatternType = kPatternStraight;
    doc->m_nTemplateRowCount = 1;
    doc->m_adStrandTemplate[0][kTemplatePositions] = 1e9;
    doc->m_bAutoFactors = 0;
    doc->m_dStrengthILiveLoadFactor = 100.0;
    // The pattern it ends on stands on a template no design file holds: it is not kept.
    doc->RunAnalysis();
    const auto before = std::make_unique<DesignInputs>(*doc);
    doc->DesignStrandPattern();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "The strand design proposes a design that cannot be kept: Strand template row 1, "
              "total positions is 1000000000: enter a whole number between 0 and 54.\nThe "
              "design is left as it was.");
    EXPECT_TRUE(*std::make_unique<DesignInputs>(*doc) == *before);
}

TEST_F(StrandDesignTest, AProposalWhoseAnalysisIsNoGirderIsNotKept) {
    // Past the rules, every full analysis of example 1 finds the girder's reactions short of its
    // weight: neither tool keeps its proposal, each saying why in the words of a proposal that
    // cannot be kept, and the design is left as it was.
    struct Case {
        const char* tool;
        bool (*run)(CKordelDoc&);
    };
    const Case cases[] = {
        {"strand design", [](CKordelDoc& d) { return d.DesignStrandPattern(); }},
        {"debonding design", [](CKordelDoc& d) { return d.DesignDebonding(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        auto doc = Example1();
        PastTheRules spoil(
            {}, [](CKordelDoc& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseGirder] = 0; });
        spoil.Watch(*doc);
        doc->RunAnalysis();
        const auto before = std::make_unique<DesignInputs>(*doc);
        host.ClearMessages();
        EXPECT_FALSE(c.run(*doc));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  std::string("The ") + c.tool +
                      " proposes a design that cannot be kept: No girder: the bearings carry "
                      "the girder's weight, but the analysis gives " +
                      Format("%.6g", doc->m_aSupportEffect[kSupportRightReaction][kCaseGirder]) +
                      " kip; it follows from the loads (Loads...), the girder section and its "
                      "unit weight (Bridge Section Geometry... > Properties..., Materials...) and "
                      "the spans and supports (Bridge Section Geometry..., Span Layout...).\nThe "
                      "design is left as it was.");
        EXPECT_TRUE(*std::make_unique<DesignInputs>(*doc) == *before);
    }
}

TEST_F(StrandDesignTest, ShortenedAnalysisAgreesWithTheFullOneOnTheStressesItRecomputes) {
    // After a change of the pattern the growth analysis must give the stresses and the strength
    // that a full analysis gives, or the loop steers by wrong numbers: on example 1, and with it
    // a decked bulb-tee, analysed with the top slice of its flange taken as a deck (the shortened
    // analysis must take it so too, and leave the section as entered); with strain
    // compatibility, whose strength replaces the code formulas'; on the continuous example 3,
    // whose restraint moments follow the strands; and on the post-tensioned example 4.
    struct Case {
        const char* name;
        int example;
        int sectionType;  // 0 keeps the example's
        bool strain;
    };
    const Case cases[] = {
        {"example 1", SeedSimpleSpan, 0, false},
        {"example 1, decked bulb-tee", SeedSimpleSpan, kSectionDeckedBulbTee, false},
        {"example 1, strain compatibility", SeedSimpleSpan, 0, true},
        {"example 2, strain compatibility", SeedAdjacentBox, 0, true},
        {"example 3", SeedContinuous, 0, false},
        {"example 4, strain compatibility", SeedSpliced, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->BuildExampleDesign(c.example);
        if (c.sectionType != 0) doc->m_nSectionType = c.sectionType;
        doc->m_bStrainCompatibility = c.strain ? 1 : 0;
        doc->RunAnalysis();
        const double height = doc->m_dSectionHeight;  // in
        // Two strands more in the lowest row with room for them, the draped strands over their
        // drape-point rows as the growth grows them (example 1 raises its draped strands at the
        // girder end, and the places of its lowest rows at the drape point hold them).
        StrandPatternGrowth growth(*doc);
        growth.LowerDrapedStrands();
        ASSERT_EQ(growth.AddStrands(false), GrowthStep::Added)
            << growth.PastTemplate().value_or("");
        doc->RunDesignAnalysis(DesignAnalysis::PatternGrowth);
        EXPECT_EQ(doc->m_dSectionHeight, height);
        const double* fin = doc->m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
        const double* rel = doc->m_aServiceStress[kStationLeftTransfer][kServiceRelease];
        const auto values = [&] {
            return std::vector<double>{fin[kServiceBottom],
                                       fin[kServiceTop],
                                       rel[kServiceBottom],
                                       rel[kServiceTop],
                                       doc->m_aFlexureMr[kStationMidspan][kFlexurePositive],
                                       doc->m_adMinFlexureRatio[kMinRatioValue]};
        };
        const std::vector<double> shortened = values();
        doc->RunAnalysis();
        EXPECT_EQ(shortened, values());
    }
}

/// Counts the drape-raising analyses: the shortened analyses without the load-case stresses.
class RaisingCounter : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage stage) override {
        if (stage == S::ComputeStrandForceReduction) ++raising;
        if (stage == S::ComputeLoadCaseStresses) --raising;
    }
    int raising = 0;
};

TEST_F(StrandDesignTest, BisectionRaisesExampleOneWithAFewAnalyses) {
    // Example 1 grows draped pairs in rows 0 to 3 (2 in apart from 2 in) and raises them: the
    // pairs of rows 3 and 2 go up to rows 34 and 33 without passing the release check, the pair
    // of row 1 passes at row 11. The walk analyses every move: 31 + 31 + 10 = 72. The bisection
    // analyses the highest row of each pass (rows 34 and 33 fail there, row 32 passes), then
    // halves rows 2 to 32: 17 passes, 9 fails, 13 and 11 pass, 10 fails; and analyses row 11
    // again: 1 + 1 + (1 + 5 + 1) = 9.
    struct Case {
        DrapeSearch search;
        int analyses;
    };
    for (const Case c : {Case{DrapeSearch::RowWalk, 72}, Case{DrapeSearch::Bisection, 9}}) {
        auto doc = Example1();
        RaisingCounter counter;
        doc->m_pAnalysisObserver = &counter;
        doc->DesignStrandPattern(c.search);
        doc->m_pAnalysisObserver = nullptr;
        EXPECT_EQ(counter.raising, c.analyses) << static_cast<int>(c.search);
        // Draped pairs at the end: row 0 and the three raised ones; the drape-point rows keep
        // theirs in rows 0 to 3.
        for (int r = 0; r < kMaxPatternRows; ++r) {
            const bool end = r == 0 || r == 11 || r == 33 || r == 34;
            EXPECT_EQ(doc->m_aEndRows[r][kRowDrapedCount], end ? 2 : 0) << "end row " << r;
            EXPECT_EQ(doc->m_aDrapeRows[r][kRowDrapedCount], r <= 3 ? 2 : 0) << "drape row " << r;
        }
    }
}

TEST_F(StrandDesignTest, BisectionFindsTheRowsOfTheRowWalk) {
    // Every example design, and example 1 with the options that decide whether the release check
    // is shown monotonic in the height of the raised strands: both searches must leave the same
    // design, bit for bit.
    struct Case {
        const char* name;
        int example;
        void (*change)(CKordelDoc&);
    };
    const Case cases[] = {
        {"example 1", SeedSimpleSpan, [](CKordelDoc&) {}},
        {"example 2 (straight)", SeedAdjacentBox, [](CKordelDoc&) {}},
        {"example 3", SeedContinuous, [](CKordelDoc&) {}},
        {"example 4 (straight)", SeedSpliced, [](CKordelDoc&) {}},
        // 26 pairs raised, the lower ones by a few rows.
        {"example 1 on a 140 ft span", SeedSimpleSpan,
         [](CKordelDoc& d) {
             d.m_dDesignSpan = d.m_adSpanLength[1] = 140.0;
             d.m_dGirderLength = d.m_dReleaseSpan = d.m_adSpanGirderLength[1] = 141.0;
         }},
        {"strands transformed into the section (the walk)", SeedSimpleSpan,
         [](CKordelDoc& d) { d.m_nTransformStrandsMode = kTransformAll; }},
        {"detailed losses", SeedSimpleSpan,
         [](CKordelDoc& d) { d.m_nLossMethod = kLossLrfd6thDetailed; }},
        {"hold-down point at mid-span", SeedSimpleSpan,
         [](CKordelDoc& d) { d.m_dDrapeFraction = 0.5; }},
        {"hold-down point at mid-span, detailed losses (the walk)", SeedSimpleSpan,
         [](CKordelDoc& d) {
             d.m_dDrapeFraction = 0.5;
             d.m_nLossMethod = kLossLrfd6thDetailed;
         }},
        // Top strands of a negative pull fraction: the bisection needs every group's force at
        // least 0. The analysis of the first move of each pass shows it is not, and the walk
        // takes over from the pass's starting row.
        {"top strands of a negative pull (the walk after one move)", SeedSimpleSpan,
         [](CKordelDoc& d) {
             d.m_bDesignIncludeTopStrands = 1;
             d.m_dDesignTopStrandCount = 2;
             d.m_dTopPullFraction = -0.05;
         }},
        // End row 5 at 60 in, above rows 6 to 13: the pair of row 1 passes the release check
        // there, fails at rows 6 to 10 and passes again from row 11. The walk stops at row 5;
        // a bisection would not find it (it halves toward row 11), so the walk must serve.
        {"a row above the rows over it (the walk)", SeedSimpleSpan,
         [](CKordelDoc& d) { d.m_aEndRows[5][kRowDrapedElevation] = 60.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DesignLoopSnapshot> runs;
        for (const DrapeSearch search : {DrapeSearch::RowWalk, DrapeSearch::Bisection}) {
            host.ClearMessages();
            auto doc = NewDoc();
            doc->BuildExampleDesign(c.example);
            c.change(*doc);
            doc->DesignStrandPattern(search);
            runs.emplace_back(*doc, 0, host.Messages());
        }
        runs[1].ExpectSameAs(runs[0]);
    }
}

TEST_F(StrandDesignTest, RowAboveTheRowsOverItStopsTheStrandsWhereTheWalkDoes) {
    // The design of the last case above: the pair of row 1 ends in row 5, where the release
    // passes, not in row 11, the lowest row of the rising rows above it that passes.
    auto doc = Example1();
    doc->m_aEndRows[5][kRowDrapedElevation] = 60.0;  // in
    doc->DesignStrandPattern(DrapeSearch::Bisection);
    EXPECT_EQ(doc->m_aEndRows[5][kRowDrapedCount], 2);
    EXPECT_EQ(doc->m_aEndRows[11][kRowDrapedCount], 0);
    const double* rel = doc->m_aServiceStress[kStationLeftTransfer][kServiceRelease];
    EXPECT_GE(rel[kServiceTop], doc->m_dAllowReleaseTension);
}

// A chain whose pattern finds no solution (example 3 on one template row), US and metric: the
// status lines name what they judge, their verdicts in one column, and the strength line judges
// the positive moment, which the strands govern; the pier's negative moment, which the report
// marks, is listed with the marks below the lines.
TEST_F(StrandDesignTest, TheStatusLinesOfAChainSayWhatTheyJudgeInOneColumn) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE("units " + std::to_string(units));
        auto doc = NewDoc();
        doc->BuildExampleDesign(3);
        doc->m_nUnits = units;
        doc->m_nTemplateRowCount = 1;
        host.ClearMessages();
        EXPECT_FALSE(doc->DesignStrandPattern());
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string text = host.Messages()[0].text;
        EXPECT_EQ(text.rfind("No solution found. Status: \n"
                             "  Release Tension (Lt, DepPt)    : OK\n"
                             "  Release Compression (Lt, DepPt): OK\n"
                             "  Release Tension (any f'ci)     : OK\n"
                             "  Release Compression (any f'ci) : OK\n"
                             "  Final Tension (mid-span)       : NG\n"
                             "  Final Compression (mid-span)   : OK\n"
                             "  Flexural Strength (+M)         : NG\n\n",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("Strength Limit State: Flexure (-M Envelope): Mr,"), std::string::npos)
            << text;
        ExpectMarkListNamesEachMarkOnce(*doc, text);
    }
}

/// Whether the marks of the full report of `d` (as it stands, not analysed again) hold one in
/// the table `table` whose check names `row` (empty: any) at `where` (" at 0.5L ", " at 15.00 ft").
bool ReportMarks(CKordelDoc& d, const std::string& table, const std::string& row,
                 const std::string& where) {
    const std::vector<MarkedCheck> marks = MarkedChecks(d.MarkedReportLines());
    return std::any_of(marks.begin(), marks.end(), [&](const MarkedCheck& m) {
        return !m.answeredByBondedSteel && m.check.find(table) != std::string::npos &&
               m.check.find(row) != std::string::npos &&
               (m.where + " ").find(where) != std::string::npos;
    });
}

TEST_F(StrandDesignTest, TheLinesJudgeTheMidSpanStressesAndFlexureRowsTheReportMarks) {
    // Example 3 (continuous, its proposal passing at mid-span): each final stress at mid-span the
    // long report marks, put past its limit alone, is marked at 0.5L and fails its status line;
    // each +M flexure row, its Mr put just below Mu or the minimum reinforcement, is marked and
    // fails the strength. A design tool judges what the report marks, and only that.
    auto doc = NewDoc();
    doc->BuildExampleDesign(SeedContinuous);
    doc->RunAnalysis();
    const std::string finals = "STRESS COMBOS @ FINAL";
    ASSERT_FALSE(ReportMarks(*doc, finals, "", " at 0.5L "));
    const MidspanFinalStresses passing = JudgeMidspanFinalStresses(*doc);
    ASSERT_TRUE(passing.tension && passing.topCompression && passing.bottomCompression);

    struct Row {
        const char* name;
        int combination, fibre;
        bool tension;  // past the tension limit, else past the compression limit
        double CKordelDoc::*limit;
    };
    const Row rows[] = {
        {"P+Pm t", kServicePermanent, kServiceTop, false,
         &CKordelDoc::m_dAllowFinalCompressionPermanent},
        {"P+Pm b, compression", kServicePermanent, kServiceBottom, false,
         &CKordelDoc::m_dAllowFinalCompressionPermanent},
        {"P+Pm b, tension", kServicePermanent, kServiceBottom, true,
         &CKordelDoc::m_dAllowFinalTensionPermanent},
        {".5PPmLb, negative envelope", kServiceFatigueNegative, kServiceBottom, false,
         &CKordelDoc::m_dAllowFinalCompressionHalfPermanentLL},
        {".5PPmLb, negative envelope, tension", kServiceFatigueNegative, kServiceBottom, true,
         &CKordelDoc::m_dAllowFinalTensionAllLoads},
        {"+L t, negative envelope", kServiceAllLoadsNegative, kServiceTop, false,
         &CKordelDoc::m_dAllowFinalCompressionAllLoads},
        {"+L b, negative envelope", kServiceAllLoadsNegative, kServiceBottom, true,
         &CKordelDoc::m_dAllowFinalTensionAllLoads},
        {".5(P+Pm)+L t", kServiceFatiguePositive, kServiceTop, false,
         &CKordelDoc::m_dAllowFinalCompressionHalfPermanentLL},
        {"+L t", kServiceAllLoadsPositive, kServiceTop, false,
         &CKordelDoc::m_dAllowFinalCompressionAllLoads},
        {"+L b, compression", kServiceAllLoadsPositive, kServiceBottom, false,
         &CKordelDoc::m_dAllowFinalCompressionAllLoads},
        {"+L b, tension", kServiceAllLoadsPositive, kServiceBottom, true,
         &CKordelDoc::m_dAllowFinalTensionAllLoads},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        double& f = doc->m_aServiceStress[kStationMidspan][r.combination][r.fibre];  // ksi
        const double kept = f;
        f = (*doc).*r.limit + (r.tension ? -0.001 : 0.001);
        EXPECT_TRUE(ReportMarks(*doc, finals, "", " at 0.5L "));
        const MidspanFinalStresses j = JudgeMidspanFinalStresses(*doc);
        EXPECT_EQ(j.tension, !r.tension);
        EXPECT_EQ(j.topCompression, r.tension || r.fibre != kServiceTop);
        EXPECT_EQ(j.bottomCompression, r.tension || r.fibre != kServiceBottom);
        f = kept;
    }

    const std::string flexure = "Flexure (+M Envelope)";
    ASSERT_FALSE(ReportMarks(*doc, flexure, "", ""));
    ASSERT_TRUE(StrengthOk(*doc));
    int belowMinimum = 0;  // rows where Mr can lie between Mu and the minimum reinforcement
    for (const int s : kFlexureTableStations) {
        const double mu = doc->m_aMuFlexure[s][kStrengthIPositive];  // k-ft
        if (!IsFlexureDemand(mu, kFlexurePositive)) continue;
        SCOPED_TRACE("station " + std::to_string(s));
        double& mr = doc->m_aFlexureMr[s][kFlexurePositive];
        double& ratio = doc->m_aFlexureMrMuRatio[s][kFlexurePositive];
        const double keptMr = mr, keptRatio = ratio;
        // LRFD 6th edition: Mr at least the lesser of Mcr and 1.33 Mu.
        const double least = std::min(doc->m_aFlexureMcr[s][kFlexurePositive], 1.33 * mu);
        std::vector<double> shortMr = {0.99 * mu};  // Mr/Mu below 1
        if (least > 1.01 * mu) {
            shortMr.push_back((mu + least) / 2);  // the minimum reinforcement alone
            ++belowMinimum;
        }
        for (const double m : shortMr) {
            mr = m;
            ratio = m / mu;
            EXPECT_TRUE(FlexureRowMarked(*doc, s, kFlexurePositive)) << ratio;
            EXPECT_TRUE(
                ReportMarks(*doc, flexure, "Mr,", Format(" at %.2f ft", doc->m_adStationX[s])))
                << ratio;
            EXPECT_FALSE(StrengthOk(*doc)) << ratio;
        }
        mr = keptMr;
        ratio = keptRatio;
    }
    EXPECT_GT(belowMinimum, 0);
    EXPECT_TRUE(StrengthOk(*doc));
}

// The sweep of variants of examples 1 and 2 (f'c 5 and 8 ksi, 0.6 in strands, example 1's
// pattern straight), with the stripping check off and on, on the spans where the release begins
// to need more than the design's f'ci, 70 to 140 ft: every need a head line names is delivered
// when applied, and no "found" stands beside "no f'ci". The counts say what the sweep met; both
// needs are among them.
TEST_F(StrandDesignTest, EveryNeedAHeadLineNamesIsDeliveredWhenApplied) {
    int designs = 0, found = 0, fciNamed = 0, debondingNamed = 0;
    for (const int example : {SeedSimpleSpan, SeedAdjacentBox}) {
        for (const Variation& v : kVariations) {
            // Example 2's own pattern is straight.
            if (v.straight && example == SeedAdjacentBox) continue;
            for (const bool stripping : {false, true}) {
                for (double span = 70; span <= 140; span += 10) {
                    SCOPED_TRACE("example " + std::to_string(example) + ", " + v.name + ", " +
                                 std::to_string(int(span)) + " ft" +
                                 (stripping ? ", stripping" : ""));
                    auto doc = VariantOf(example, v, span);
                    doc->m_bCheckStripping = stripping ? 1 : 0;
                    doc->RunAnalysis();
                    host.ClearMessages();
                    doc->DesignStrandPattern();
                    ASSERT_FALSE(host.Messages().empty());
                    const HeadLineNeeds needs =
                        ExpectNeedsDelivered(host, *doc, host.Messages().back().text);
                    ++designs;
                    found += needs.found;
                    fciNamed += needs.fci > 0;
                    debondingNamed += needs.debonding;
                }
            }
        }
    }
    std::printf("head lines: %d designs, %d found, %d naming f'ci, %d naming debonding\n", designs,
                found, fciNamed, debondingNamed);
    EXPECT_GT(fciNamed, 0);
    EXPECT_GT(debondingNamed, 0);
}

// A head line names debonding only where the debonding design, run at the f'ci named, finds its
// pattern: a pattern whose release stresses pass and that breaks no check that passed before.
// Example 2 with f'c 4.1 ksi grown to 31 strands: every release stress failing at f'ci = f'c
// (the top's tension and the bottom's compression near the ends) lies within the reach of
// debonding, but the debonding design relieves them only by debonding
// 7 strands for 5 ft, which breaks the stirrups' and the longitudinal reinforcement's checks near
// the ends; the message says so, in the debonding design's words, and the debonding design run
// next at 4.10 ksi finds no pattern for that reason. The designs of the two shared cases, in US
// and metric units: the straight pattern once said to need f'ci = f'c and debonding is none (no
// debonding within the limits of debonded strands relieves the top over the lifting devices of
// stripping case B), and the draped pattern once "found" beside "no f'ci ... brings the release
// stresses within their limits" (stripping cases B to E at their lifting devices) is found with
// debonding at its own f'ci, which the debonding design then delivers.
TEST_F(StrandDesignTest, AHeadLineNamesDebondingOnlyWhereTheDebondingDesignFindsItsPattern) {
    {
        SCOPED_TRACE("example 2, f'c 4.1 ksi, 31 strands");
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedAdjacentBox);
        doc->m_dBeamFc = 4.1;   // ksi
        doc->m_dBeamFci = 3.5;  // ksi
        StrandPatternGrowth growth(*doc);
        growth.Start();
        while (true) {
            doc->RebuildStrandGroups();
            doc->RunAnalysis();
            if (doc->m_nStrandCount >= 31) break;
            ASSERT_EQ(growth.AddStrands(false), GrowthStep::Added);
        }
        ASSERT_EQ(doc->m_nStrandCount, 31);
        bool found = true, failing = false;
        const std::string text = StrandDesignMessage(*doc, found, failing);
        EXPECT_FALSE(found);
        const std::string broken =
            "Strength Limit State: Vertical Shear: Av_prv,in2/ft; Strength Limit State: Vertical "
            "Shear, Longit Reinf (5.8.3.5): Fl_prov,kip.";
        EXPECT_EQ(text.substr(0, text.find("\n\nChecks that the full analysis")),
                  "No solution found. Status: \n"
                  "  Release Tension (any f'ci)     : NG\n"
                  "  Release Compression (any f'ci) : NG\n"
                  "  Final Tension (mid-span)       : OK\n"
                  "  Final Compression (mid-span)   : OK\n"
                  "  Flexural Strength (+M)         : OK\n\n"
                  "No f'ci up to f'c = 4.10 ksi brings the release stresses of this pattern "
                  "within their limits at every station.\n\n"
                  "At f'ci = 4.10 ksi, the release stresses beyond their limits lie within "
                  "37.16 ft of the girder ends, which debonding reaches (half the girder length, "
                  "48.00 ft, less the development length of debonded strands (the report's "
                  "Ld-debond), 10.84 ft), but the debonding design (Design... of Debonding "
                  "Pattern and Detensioning...) finds no pattern there that passes: Debonding 7 "
                  "strands, 5.00 ft at each end relieves the release stresses, but checks that "
                  "pass without it fail with it: " +
                      broken);
        // The next step finds what the message says.
        doc->m_dBeamFci = 4.1;  // ksi
        doc->RunAnalysis();
        host.ClearMessages();
        EXPECT_FALSE(doc->DesignDebonding());
        ASSERT_FALSE(host.Messages().empty());
        const std::string debonding = host.Messages().back().text;
        EXPECT_NE(debonding.find("Checks that passed before the debonding design and fail now:\n"
                                 "  Strength Limit State: Vertical Shear: Av_prv,in2/ft "),
                  std::string::npos)
            << debonding;
    }
    struct Case {
        const char* file;
        int units;
        const char* head;  // the message's first paragraph
    };
    const Case cases[] = {
        {"strands_debond_claim", kUnitsUS, "No solution found. Status: "},
        {"strands_debond_claim", kUnitsMetric, "No solution found. Status: "},
        {"strands_found_unreleasable", kUnitsUS,
         "Preliminary solution found: its release stresses need debonding near the girder "
         "ends.\nPlease review it."},
        {"strands_found_unreleasable", kUnitsMetric,
         "Preliminary solution found: its release stresses need debonding near the girder "
         "ends.\nPlease review it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.units == kUnitsUS ? ", US" : ", metric"));
        auto doc = SharedCase(c.file, c.units);
        host.ClearMessages();
        const bool found = doc->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string text = host.Messages().back().text;
        EXPECT_EQ(text.rfind(std::string(c.head) + "\n", 0), 0u) << text;
        EXPECT_EQ(found, ReadHeadLine(text).found);
        EXPECT_EQ(text.find("Preliminary solution found: no f'ci"), std::string::npos);
        ExpectNeedsDelivered(host, *doc, text);
    }
}

// Two shared designs of a draped pattern whose bottom at the hold-down points is beyond the
// release limit at the design's own f'ci (0.6 f'ci), a continuous one and a simple span. The
// strand design once judged the release at the transfer and hold-down points ("Lt, DepPt") at
// that f'ci alone: it said "No solution found" with "Release Compression (Lt, DepPt): NG" beside
// "Release Compression (any f'ci): OK" and, for the continuous design, the f'ci that releases the
// pattern in its own message, and grew the simple span on to 58 strands, where no f'ci up to f'c
// releases anything. Those points are release stresses like any other: the first pattern of the
// growth that a stronger f'ci releases is found, its head line naming that f'ci, in both unit
// systems. Analysed at the f'ci named every status line passes with nothing more needed; one step
// below it the release does not.
TEST_F(StrandDesignTest, ADrapedPatternThatAStrongerFciReleasesIsFoundWithThatFciNamed) {
    struct Case {
        const char* file;
        int units;
        int strands;
        const char* head;  // the message's first line
        double below;      // ksi, one step of the design's units below the f'ci named
    };
    const Case cases[] = {
        {"draped_release_fci", kUnitsUS, 38,
         "Preliminary solution found: its release stresses need f'ci = 4.63 ksi.", 4.62},
        {"draped_release_fci", kUnitsMetric, 38,
         "Preliminary solution found: its release stresses need f'ci = 32.0 MPa.",
         31.9 / kKsiToMpa},
        {"draped_release_fci_grown", kUnitsUS, 44,
         "Preliminary solution found: its release stresses need f'ci = 5.89 ksi.", 5.88},
        {"draped_release_fci_grown", kUnitsMetric, 44,
         "Preliminary solution found: its release stresses need f'ci = 40.6 MPa.",
         40.5 / kKsiToMpa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.units == kUnitsUS ? ", US" : ", metric"));
        auto doc = SharedCase(c.file, c.units);
        const int first = FirstPatternThatPasses(*doc);
        EXPECT_TRUE(DesignAndConfirm(host, *doc, kStrandDesign));
        EXPECT_EQ(doc->m_nStrandCount, c.strands);
        EXPECT_EQ(doc->m_nStrandCount, first) << "the first pattern of the growth that passes";
        const std::string text = host.Messages().back().text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.head) << text;
        // At the design's own f'ci the bottom at the hold-down points fails.
        EXPECT_FALSE(JudgeStrandDesign(*doc, {}).transferCompression);

        auto below = FreshlyAnalysedCopy(*doc);
        EXPECT_LE(ExpectNeedsDelivered(host, *doc, text).fci, doc->m_dBeamFc);
        below->m_dBeamFci = c.below;
        below->RunAnalysis();
        EXPECT_FALSE(ReleasePassesEverywhere(*below));
    }
}

// Designs the generator of mutated designs made from examples 1 and 3: draped and straight
// patterns, simple spans and continuous ones, LRFD and the Standard Specifications, US and metric
// units. Every need a head line names is delivered when applied, and every "No solution found"
// holds at every f'ci up to f'c: the strand design run on the design with its f'ci raised half
// way to f'c, and to f'c, finds nothing either. (The strand design run at an f'ci grows its
// patterns at it and judges each at every stronger f'ci up to f'c, with debonding near the ends.)
// The designs whose draped strands' release at the transfer and hold-down points a stronger f'ci
// mends were once no solution; one of them needs that f'ci for its final tension at mid-span too,
// the girder keeping more of its prestress.
TEST_F(StrandDesignTest, ANoSolutionHoldsAtEveryFciUpToFcAndEveryNeedNamedIsDelivered) {
    struct Case {
        fuzz::MutatedDesign design;
        int units;
        bool straight;     // the pattern made straight
        const char* head;  // the message's first line
    };
    const char* const none = "No solution found. Status: ";
    const Case cases[] = {
        // Draped.
        {{3,
          60u,
          {{"deck thickness, in", 5.8748966902494431},
           {"release supports in from the girder ends, ft", 12.335567092522979},
           {"age at deck casting, days", 171.8426113948226},
           {"form suction, %", 47.508805943652987},
           {"design span, ft", 99.0007718000561},
           {"girder f'c, ksi", 6.1780461864545941},
           {"girder f'ci, ksi", 4.5}},
          {{"Strand pattern type", 2}, {"Final compression limit, permanent loads", 0}}},
         kUnitsMetric,
         false,
         "Preliminary solution found: its release stresses need f'ci = 31.8 MPa."},
        {{3,
          40u,
          {{"girder ultimate shrinkage, x 10^6", 814.25258729141206},
           {"pedestrian load, klf", 0.39799557533115149},
           {"design span, ft", 115.97669859416783},
           {"girder f'c, ksi", 6.6871087625622749},
           {"girder f'ci, ksi", 4.5}}},
         kUnitsMetric,
         false,
         "Preliminary solution found: its release stresses need f'ci = 35.0 MPa."},
        {{1,
          42u,
          {{"girder ultimate shrinkage, x 10^6", 344.46534146554768},
           {"design span, ft", 100.16742929816246},
           {"girder f'c, ksi", 5.8105405485257506},
           {"girder f'ci, ksi", 3.6101331722106806}}},
         kUnitsUS,
         false,
         "Preliminary solution found: its release stresses need f'ci = 4.13 ksi."},
        {{1,
          16u,
          {{"deck overhang, ft", 5.3906850731000304},
           {"drape point, fraction of the span", 0.37612327809911222},
           {"age at transfer, days", 6.9779721252853051},
           {"lifting devices a quarter of the girder from each end", -7.5147430971264842e-07},
           {"design span, ft", 111.456602034159},
           {"girder f'c, ksi", 5.6075975736603141},
           {"girder f'ci, ksi", 4.6400889238997136}},
          {{"Load combination of vehicle 1", 1}}},
         kUnitsUS,
         false,
         "Preliminary solution found: its release stresses need f'ci = 4.78 ksi."},
        {kFinalTensionNeedsFciDesign, kUnitsUS, false,
         "Preliminary solution found: Final Tension (mid-span) and its release stresses need f'ci "
         "= 5.56 ksi."},
        {{1,
          21u,
          {{"roll centre above the road, in", 15.075181811116636},
           {"shipping impact, %", 97.474098764359951},
           {"design span, ft", 112.93730550911278},
           {"girder f'c, ksi", 7.7402729168534279},
           {"girder f'ci, ksi", 4.7394370425199632}}},
         kUnitsMetric,
         false,
         "Preliminary solution found: its release stresses need f'ci = 38.8 MPa."},
        {{3,
          48u,
          {{"lifting device from the left end, fraction of the girder", 0.35494208091404289},
           {"lifting device from the right end, fraction of the girder", 0.49977548397146165},
           {"design span, ft", 60.653368351049721},
           {"girder f'c, ksi", 7.4621158307418227},
           {"girder f'ci, ksi", 4.5}}},
         kUnitsUS,
         false,
         "Preliminary solution found."},
        {{3,
          57u,
          {{"strand diameter, in", 0.54646142530255015},
           {"deflection limit, span /", 1539.4455548375845},
           {"design span, ft", 118.38981752749532},
           {"girder f'c, ksi", 8.3454069001600146},
           {"girder f'ci, ksi", 4.5}}},
         kUnitsMetric,
         false,
         none},
        {{1,
          59u,
          {{"wearing surface load, klf", 0.36735815368592739},
           {"loss method", 1.3146609882824123},
           {"design span, ft", 153.26830022037029},
           {"girder f'c, ksi", 7.9077104981988668},
           {"girder f'ci, ksi", 5}},
          {{"Loss mode", 1}, {"Specification", 0}}},
         kUnitsUS,
         false,
         none},
        {{3,
          35u,
          {{"wearing surface load, klf", 0.27077968849334866},
           {"design span, ft", 159.39130188431591},
           {"girder f'c, ksi", 8.9713062699884176},
           {"girder f'ci, ksi", 4.5}},
          {{"Section type", 5}}},
         kUnitsUS,
         false,
         none},
        {{1,
          2u,
          {{"end blocks at each girder end, ft (0: none)", 1.1242714771069586},
           {"design span, ft", 150.38792627397925},
           {"girder f'c, ksi", 6.3806881997734308},
           {"girder f'ci, ksi", 4.737953359366351}}},
         kUnitsMetric,
         false,
         none},
        // Straight.
        {{1,
          35u,
          {{"transport stiffness, in-k/rad", 71163.709433749318},
           {"transform strands mode", 1.3487922241911292},
           {"design span, ft", 126.18457462172955},
           {"girder f'c, ksi", 6.7792494734749198},
           {"girder f'ci, ksi", 4.0888708352577083}}},
         kUnitsMetric,
         true,
         "Preliminary solution found: its release stresses need f'ci = 46.7 MPa and debonding near "
         "the girder ends."},
        {{3,
          60u,
          {{"superelevation, rad", 0.028337143640965224},
           {"ultimate creep coefficient", 1.2849790086038411},
           {"shipping impact, %", 91.008380311541259},
           {"design lanes", 1.2373172310180962},
           {"design span, ft", 66.029360694810748},
           {"girder f'c, ksi", 7.9272065619006753},
           {"girder f'ci, ksi", 4.5}},
          {{"Girder concrete type", 0}, {"Effective width method", 2}}},
         kUnitsMetric,
         true,
         "Preliminary solution found: its release stresses need f'ci = 33.9 MPa."},
        {{3,
          60u,
          {{"age at transfer, days", 2.5910295235225931},
           {"deck thickness, in", 4.9400626979768276},
           {"girder ultimate shrinkage, x 10^6", 451.77940907888114},
           {"design span, ft", 104.61701232939959},
           {"girder f'c, ksi", 6.7864313079044223},
           {"girder f'ci, ksi", 4.5}}},
         kUnitsUS,
         true,
         "Preliminary solution found: its release stresses need debonding near the girder ends."},
        {{3,
          56u,
          {{"beams", 8.342735948972404},
           {"beams", 3.3566571695264429},
           {"design span, ft", 136.10847461037338},
           {"girder f'c, ksi", 5.7395832622423768},
           {"girder f'ci, ksi", 3.7675139774200703}},
          {{"Cross-section type", 8}, {"Jacking basis", 2}}},
         kUnitsUS,
         true,
         none},
        {{1,
          50u,
          {{"truck support from the left end, fraction of the girder", 0.16512662800960243},
           {"truck support from the left end, fraction of the girder", 0.041369281709194183},
           {"ultimate creep coefficient", 2.0534351211972535},
           {"design span, ft", 149.29842952638865},
           {"girder f'c, ksi", 5.5122055029496551},
           {"girder f'ci, ksi", 4.9033673255176584}}},
         kUnitsMetric,
         true,
         none},
        {{1,
          9u,
          {{"final age, days", 10995.550862979144},
           {"design span, ft", 130.16348328907043},
           {"girder f'c, ksi", 6.9419410657137632},
           {"girder f'ci, ksi", 4.8980305758866711}}},
         kUnitsUS,
         true,
         none},
    };
    // The design of `c` with f'ci `fci` (ksi; 0 keeps its own), analysed.
    const auto design = [this](const Case& c, double fci) {
        auto doc = NewDoc();
        EXPECT_TRUE(fuzz::Build(*doc, c.design));
        if (fci > 0) doc->m_dBeamFci = fci;
        doc->m_nUnits = c.units;
        if (c.straight) doc->m_nPatternType = kPatternStraight;
        doc->RunAnalysis();
        return doc;
    };
    int found = 0, fciNamed = 0, debondingNamed = 0, linesMended = 0, noSolution = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(fuzz::Describe(c.design) + (c.units == kUnitsUS ? ", US" : ", metric") +
                     (c.straight ? ", straight" : ""));
        auto doc = design(c, 0);
        const double own = doc->m_dBeamFci, fc = doc->m_dBeamFc;  // ksi
        host.ClearMessages();
        const bool proposed = doc->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string text = host.Messages().back().text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.head) << text;
        const HeadLineNeeds needs = ExpectNeedsDelivered(host, *doc, text);
        EXPECT_EQ(proposed, needs.found);
        if (proposed) {
            ++found;
            fciNamed += needs.fci > 0;
            debondingNamed += needs.debonding;
            linesMended +=
                text.find("Final Tension (mid-span) and its release stresses need f'ci") <
                text.find('\n');
            continue;
        }
        ++noSolution;
        for (const double fci : {(own + fc) / 2, fc}) {
            SCOPED_TRACE("f'ci " + std::to_string(fci) + " ksi");
            auto stronger = design(c, fci);
            host.ClearMessages();
            EXPECT_FALSE(stronger->DesignStrandPattern()) << host.Messages().back().text;
        }
    }
    EXPECT_GT(fciNamed, 0);
    EXPECT_GT(debondingNamed, 0);
    EXPECT_GT(linesMended, 0);
    EXPECT_GT(noSolution, 0);
    std::printf(
        "generated designs: %d found, %d naming f'ci, %d naming debonding, %d no solution\n", found,
        fciNamed, debondingNamed, noSolution);
}

}  // namespace
}  // namespace kordel::test
