// The worst debonded row of a pattern: the row with the largest share of its strands, straight
// and draped, debonded at the ends, with group elevations matched within a small tolerance so that
// a metric design's elevations (back from metres) still find their row; and the judgement of a
// pattern's end debonding by every rule of debonding the strand summary and the debonding design
// read.
#include <gtest/gtest.h>

#include "document/strand_groups.h"
#include "test_support.h"

namespace kordel::test {
namespace {

StrandGroup Group(double strands, double elevation, double end, double mid = 0.0) {
    StrandGroup g;
    g[kGroupStrands] = strands;
    g[kGroupElevationEnd] = elevation;
    g[kGroupElevationDrape] = elevation;
    g[kGroupDebondEnd] = end;
    g[kGroupDebondMid] = mid;
    return g;
}

TEST(WorstDebondedRowTest, SharesOfRows) {
    constexpr double kMetre = 0.0254;  // m per in
    struct Case {
        const char* what;
        std::vector<StrandGroup> groups;
        std::vector<StrandPatternRow> rows;
        double strands, percent;
    };
    const Case cases[] = {
        {"4 of a row of 10 straight strands: 40 %",
         {Group(2, 2, 5), Group(2, 2, 5), Group(2, 2, 0)},
         {PatternRow(2, 10), PatternRow(4, 8)},
         4,
         40},
        {"a row of 6 straight and 4 draped strands: 6 debonded are 60 % (not 100 % of 6)",
         {Group(2, 4, 3), Group(2, 4, 3), Group(2, 4, 3), Group(2, 2, 0)},
         {PatternRow(2, 10), PatternRow(4, 6, 4)},
         6,
         60},
        {"a row of draped strands only: 2 of 4 are 50 % (no division by 0)",
         {Group(2, 6, 3), Group(2, 6, 0)},
         {PatternRow(2, 10), PatternRow(6, 0, 4)},
         2,
         50},
        // The row of the most debonded strands once counted, its 40 % within the limit of 40 %
        // while the other row's 50 % went unjudged.
        {"the largest share counts, not the most strands",
         {Group(2, 2, 5), Group(2, 2, 5), Group(2, 4, 5)},
         {PatternRow(2, 10), PatternRow(4, 4)},
         2,
         50},
        {"equal shares: the row of more debonded strands, then the first",
         {Group(2, 2, 5), Group(2, 4, 5), Group(2, 4, 5), Group(2, 6, 5)},
         {PatternRow(2, 4), PatternRow(4, 8), PatternRow(6, 4)},
         4,
         50},
        {"Mid debonding alone does not count", {Group(2, 2, 0, 10)}, {PatternRow(2, 10)}, 0, 0},
        {"a row of no strands at all gives 0 %", {Group(2, 2, 5)}, {PatternRow(2, 0)}, 2, 0},
        {"metric elevations back from metres find their row",
         {Group(2, 1.9 * kMetre / kMetre * (1.0 + 1e-15), 5), Group(2, 3.7 * kMetre / kMetre, 5)},
         {PatternRow(1.9, 4), PatternRow(3.7, 10)},
         2,
         50},
    };
    for (const Case& c : cases) {
        const DebondedRow worst =
            WorstDebondedRow(c.groups.data(), static_cast<int>(c.groups.size()), c.rows.data(),
                             static_cast<int>(c.rows.size()));
        EXPECT_DOUBLE_EQ(worst.strands, c.strands) << c.what;
        EXPECT_DOUBLE_EQ(worst.percent, c.percent) << c.what;
    }
}

StrandGroup Placed(double strands, double elevation, double location, double end) {
    StrandGroup g = Group(strands, elevation, end);
    g[kGroupLocation] = location;
    return g;
}

// Every rule of debonding, each case one pattern at the girder end under limits of 25 % of all
// strands and 40 % of a row: the rules it breaks and the counts the summary prints.
TEST(JudgeEndDebondingTest, EveryRuleOfAPattern) {
    // A row of 10 at 2 in, pairs at 1, 3, 5, 7 and 9 in, and a row of 6 at 4 in, pairs at 3 and
    // 5 in and two single strands at +-1 in; 16 strands in all.
    const auto pattern = [](std::vector<double> ends) {
        std::vector<StrandGroup> g = {Placed(2, 2, 9, 0), Placed(2, 2, 1, 0), Placed(2, 2, 3, 0),
                                      Placed(2, 2, 5, 0), Placed(2, 2, 7, 0), Placed(2, 4, 5, 0),
                                      Placed(2, 4, 3, 0), Placed(1, 4, 1, 0), Placed(1, 4, -1, 0)};
        for (std::size_t i = 0; i < ends.size(); ++i) g[i][kGroupDebondEnd] = ends[i];
        return g;
    };
    const std::vector<StrandPatternRow> rows = {PatternRow(2, 10), PatternRow(4, 6)};
    struct Case {
        const char* what;
        std::vector<StrandGroup> groups;
        std::vector<StrandPatternRow> rows;
        int broken;  // DebondRule bits
        double percent, rowPercent, exterior, unsymmetric;
    };
    const Case cases[] = {
        {"nothing debonded", pattern({}), rows, 0, 0, 0, 0, 0},
        // 4 of 16 = 25 % and 4 of 10 = 40 %: both at their limits, which pass.
        {"at both limits", pattern({0, 5, 5}), rows, 0, 25, 40, 0, 0},
        // 6 of 16 = 37.5 % and 6 of 10 = 60 %.
        {"past both limits", pattern({0, 5, 5, 5}), rows, kDebondRuleTotal | kDebondRuleRow, 37.5,
         60, 0, 0},
        // The pair at +-9 in stands outermost in the 2 in row; the pair at +-5 in in the 4 in row.
        {"the 2 in row's outermost pair", pattern({5}), rows, kDebondRuleExterior, 12.5, 20, 2, 0},
        {"the 4 in row's outermost pair", pattern({0, 0, 0, 0, 0, 10}), rows, kDebondRuleExterior,
         12.5, 100.0 / 3, 2, 0},
        // The two single strands at +-1 in, debonded alike, stand opposite each other.
        {"single strands debonded alike", pattern({0, 0, 0, 0, 0, 0, 0, 5, 5}), rows, 0, 12.5,
         100.0 / 3, 0, 0},
        {"single strands debonded unlike", pattern({0, 0, 0, 0, 0, 0, 0, 5, 10}), rows,
         kDebondRuleSymmetric, 12.5, 100.0 / 3, 0, 2},
        {"one single strand debonded", pattern({0, 0, 0, 0, 0, 0, 0, 5}), rows,
         kDebondRuleSymmetric, 6.25, 100.0 / 6, 0, 1},
        // A strand alone in its row is its exterior strand, on the centreline too.
        {"a strand alone in its row",
         {Placed(2, 2, 3, 0), Placed(1, 6, 0, 5)},
         {PatternRow(2, 2), PatternRow(6, 1)},
         kDebondRuleExterior | kDebondRuleTotal | kDebondRuleRow,
         100.0 / 3,
         100,
         1,
         0},
        // A centreline strand between pairs is interior.
        {"a centreline strand between pairs",
         {Placed(2, 2, 3, 0), Placed(1, 2, 0, 5)},
         {PatternRow(2, 3)},
         kDebondRuleTotal,
         100.0 / 3,
         100.0 / 3,
         0,
         0},
        // Pairs with no place across the girder: the row's exterior strands cannot be told.
        {"a row of pairs with no places",
         {Group(2, 2, 5), Group(2, 2, 0), Group(2, 2, 0)},
         {PatternRow(2, 6)},
         kDebondRuleTotal,
         100.0 / 3,
         100.0 / 3,
         0,
         0},
    };
    for (const Case& c : cases) {
        const EndDebonding e =
            JudgeEndDebonding(c.groups.data(), static_cast<int>(c.groups.size()), c.rows.data(),
                              static_cast<int>(c.rows.size()), 25, 40);
        EXPECT_EQ(e.broken, c.broken) << c.what;
        EXPECT_DOUBLE_EQ(e.percent, c.percent) << c.what;
        EXPECT_DOUBLE_EQ(e.worstRow.percent, c.rowPercent) << c.what;
        EXPECT_EQ(e.exterior, c.exterior) << c.what;
        EXPECT_EQ(e.unsymmetric, c.unsymmetric) << c.what;
    }
}

class StrandSummaryRowTest : public EngineTest {};

TEST_F(StrandSummaryRowTest, SummaryOfADrapedPatternCountsTheRowsDrapedStrands) {
    frame.m_nSeedChoice = SeedSimpleSpan;
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    // Row 1 of 6 straight and 4 draped strands, all 10 debonded 3 ft at the ends: 100 %, not
    // 10 / 6 = 167 %.
    doc->m_nTemplateRowCount = 2;
    doc->m_aEndRows[0] = PatternRow(2, 10);
    doc->m_aEndRows[1] = PatternRow(4, 6, 4);
    doc->m_nStrandGroupCount = 6;
    doc->m_aStrandGroup[0] = Group(2, 2, 0);
    for (int g = 1; g < 6; ++g) doc->m_aStrandGroup[g] = Group(2, 4, 3);
    doc->m_anDebondFlags[kDebondFlagEnd] = 1;
    doc->SummarizeStrandPattern();
    EXPECT_FLOAT_EQ(doc->m_afDebondSummary[kRowDebondedStrands], 10.0f);
    EXPECT_FLOAT_EQ(doc->m_afDebondSummary[kRowDebondedPercent], 100.0f);

    // A row of draped strands only, its elevation a last digit off after a metric round trip.
    doc->m_aEndRows[1] = PatternRow(4, 0, 4);
    doc->m_nStrandGroupCount = 3;
    doc->m_aStrandGroup[1] = Group(2, 4.0 * (1.0 + 2e-16) + 1e-15, 3);
    doc->m_aStrandGroup[2] = Group(2, 4, 0);
    doc->SummarizeStrandPattern();
    EXPECT_FLOAT_EQ(doc->m_afDebondSummary[kRowDebondedStrands], 2.0f);
    EXPECT_FLOAT_EQ(doc->m_afDebondSummary[kRowDebondedPercent], 50.0f);
}

}  // namespace
}  // namespace kordel::test
