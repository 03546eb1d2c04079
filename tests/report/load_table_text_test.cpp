// The load tables as text: the printout's headings, columns and number formats, a table's own
// values beside its first row, the marks of the governing check and of an over-reinforced
// section, the lines between tables and after the last, and the spans left out.
#include "report/load_table_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/report/load_table_test_support.h"

namespace kordel::test {
namespace {

/// Three tables: two rows (stress, then strength governing on an over-reinforced section), no
/// rows at all (every span outside the limits), and one row governed by the long-term camber.
LoadTableSet ThreeTables() {
    LoadTableSet set;
    set.m_nTables = 3;
    set.m_aTables[1] = TableOf(7.5, 6, 8.0, 0.75, 0.195, 0.1667);
    AddRow(set.m_aTables[1],
           {100, 26, 3.0836, 0.124, -0.3791, 1.4123, 6307.4, 6617.2, kLoadTableModeStressGoverned});
    AddRow(set.m_aTables[1],
           {104, 112, 5.2, -1.514, 0.02, 2.5, 12345.6, 12712.0, kLoadTableModeStrengthGoverned, 1});
    set.m_aTables[2] = TableOf(10.0, 4, 8.5, 1.0, 0.195, 0.1667);
    set.m_aTables[3] = TableOf(12.25, 3, 9.0, 1.225, 0.2, 0.15);
    AddRow(set.m_aTables[3],
           {90, 8, 4.0, 2.347, -0.1, 0.9, 999.5, 1500, kLoadTableModeSagGoverned});
    return set;
}

// Every value stands right-aligned under its heading, as far right as the printout's column
// (0.05 in to a character): "Spacing" ends in character 10 (offset 50), "Mr" in 136 (680).
TEST(LoadTableText, TablesInThePrintoutsColumns) {
    const std::string expected =
        "   Spacing Girders    t,slab      UDLs      UDLf      UDLb    Span   Strands Reqd f'ci"
        "    LT Cmb        fb        ft        Mu        Mr\r\n"
        "      (ft)   (no.)      (in)  (klf/bm)  (klf/bm)  (klf/bm)    (ft)     (no.)     (ksi)"
        "      (in)     (ksi)     (ksi)    (k-ft)    (k-ft)\r\n" +
        std::string(136, '-') + "\r\n" +
        // Table 1: its own values share the line of its first row; an empty line after it.
        "      7.50       6      8.00     0.750     0.195     0.167     100        26     3.084"
        "      0.12   *-0.379     1.412      6307      6617\r\n"
        "                                                               104       112     5.200"
        "     -1.51     0.020     2.500    *12346    a12712\r\n"
        "\r\n"
        // Table 2, without rows: its own line alone, and no empty line after it.
        "     10.00       4      8.50     1.000     0.195     0.167\r\n"
        "     12.25       3      9.00     1.225     0.200     0.150      90         8     4.000"
        "    * 2.35    -0.100     0.900      1000      1500\r\n"
        "Legend: UDLs=slab wt,f=FWS,b=barriers,LT Cmb=long-term camber,fb=net bot stress final,"
        "*=governing mode,a=section over-reinforced.\r\n";
    EXPECT_EQ(FormatLoadTablesText(ThreeTables()), expected);
}

TEST(LoadTableText, ChecksNotMadeAreSaidAfterTheLegend) {
    LoadTableSet set = ThreeTables();
    set.m_checks = {true, false};
    const std::string strengthOff = FormatLoadTablesText(set);
    EXPECT_TRUE(strengthOff.ends_with("over-reinforced.\r\nStrength not checked\r\n"))
        << strengthOff;
    set.m_checks = {false, true};
    EXPECT_TRUE(FormatLoadTablesText(set).ends_with("over-reinforced.\r\nStress not checked\r\n"));
}

/// Leaves span `L` (ft) out of `t` for `why`, stopped by `check`.
void LeaveOut(LoadTable& t, double L, int why, const char* check = "") {
    const int i = ++t.m_nLeftOut;
    t.m_adLeftOutSpan[i] = L;
    t.m_anLeftOutWhy[i] = why;
    t.m_asLeftOutCheck[i] = check;
}

// Spans that got no row are said after the legend, one line per table and reason with the limit
// missed: a run of three or more spans walked one after the other reads "a to b", a row or a span
// left out for another reason between them breaks the run.
TEST(LoadTableText, SpansLeftOutAreSaidWithWhy) {
    LoadTableSet set = ThreeTables();
    set.m_limits = {3.5, 6.0, 10, 60};
    LoadTable& a = set.m_aTables[1];  // rows at 100 and 104 ft
    for (const double L : {80.0, 84.0, 88.0, 92.0, 96.0}) LeaveOut(a, L, kLoadTableLeftFciBelowMin);
    LeaveOut(a, 108, kLoadTableLeftFciAboveMax);
    LeaveOut(a, 112, kLoadTableLeftNoPattern);
    LeaveOut(a, 116, kLoadTableLeftNotDesigned);
    LeaveOut(a, 120.5, kLoadTableLeftNotDesigned);
    LoadTable& b = set.m_aTables[2];  // no rows
    LeaveOut(b, 80, kLoadTableLeftStrandsBelowMin);
    LeaveOut(b, 84, kLoadTableLeftStrandsAboveMax);
    LeaveOut(b, 88, kLoadTableLeftStrandsBelowMin);
    LoadTable& c = set.m_aTables[3];  // a row at 90 ft between two spans left out alike
    LeaveOut(c, 86, kLoadTableLeftFciBelowMin);
    LeaveOut(c, 94, kLoadTableLeftFciBelowMin);

    const std::string text = FormatLoadTablesText(set);
    const std::string expected =
        "over-reinforced.\r\n"
        "Spacing  7.50 ft: 80 to 96 ft left out (required f'ci below the table's minimum of "
        "3.500 ksi)\r\n"
        "Spacing  7.50 ft: 108 ft left out (no f'ci up to the table's maximum of 6.000 ksi "
        "passes)\r\n"
        "Spacing  7.50 ft: 112 ft left out (no strand pattern passes the checks)\r\n"
        "Spacing  7.50 ft: 116, 120.5 ft left out (not designed: a shorter span had no strand "
        "pattern)\r\n"
        "Spacing 10.00 ft: 80, 88 ft left out (fewer strands than the table's minimum of 10)\r\n"
        "Spacing 10.00 ft: 84 ft left out (more strands than the table's maximum of 60)\r\n"
        "Spacing 12.25 ft: 86, 94 ft left out (required f'ci below the table's minimum of "
        "3.500 ksi)\r\n";
    EXPECT_TRUE(text.ends_with(expected)) << text;
    // The chart says the same per table, led by the table's letter instead of its spacing.
    const std::vector<LoadTableNote> notes = LoadTableNotes(set);
    ASSERT_EQ(notes.size(), 7u);
    EXPECT_EQ(notes[4].table, 2);
    EXPECT_EQ(notes[4].text, "80, 88 ft left out (fewer strands than the table's minimum of 10)");
}

// A span left out by a check names it: spans stopped by the same check at the same station go
// together, another check (or the f'c of the girder in place of the table's maximum) is another
// note. Rows whose full analysis marks a check the strands do not govern are named after them.
TEST(LoadTableText, TheCheckThatStoppedASpanAndOtherChecksMarkedOnRowsAreNamed) {
    LoadTableSet set = ThreeTables();
    set.m_limits = {3.0, 6.0, 0, 999, 5.0};
    LoadTable& a = set.m_aTables[1];  // rows at 100 and 104 ft
    const char* releaseB = "CONCRETE STRESSES AT RELEASE: PS+Bm b at DepPt";
    LeaveOut(a, 108, kLoadTableLeftFciAboveMax, releaseB);
    LeaveOut(a, 112, kLoadTableLeftFciAboveMax, releaseB);
    LeaveOut(a, 116, kLoadTableLeftFciAboveMax, "CONCRETE STRESSES AT RELEASE: PS+Bm t at Lt");
    LeaveOut(a, 120, kLoadTableLeftFciAboveFc, releaseB);
    LeaveOut(a, 124, kLoadTableLeftMarked, "STRESS COMBOS @ FINAL: P+Pm b at Lt");
    LeaveOut(a, 128, kLoadTableLeftNoPattern, "final tension at mid-span");
    a.m_anOtherMarks[1] = kLoadTableOtherLongitudinal;
    a.m_anOtherMarks[2] = kLoadTableOtherLongitudinal | kLoadTableOtherStirrups;
    set.m_aTables[3].m_anOtherMarks[1] = kLoadTableOtherDeflection;

    const std::string text = FormatLoadTablesText(set);
    const std::string expected =
        "over-reinforced.\r\n"
        "Spacing  7.50 ft: 108, 112 ft left out (no f'ci up to the table's maximum of 6.000 ksi "
        "passes: CONCRETE STRESSES AT RELEASE: PS+Bm b at DepPt)\r\n"
        "Spacing  7.50 ft: 116 ft left out (no f'ci up to the table's maximum of 6.000 ksi "
        "passes: CONCRETE STRESSES AT RELEASE: PS+Bm t at Lt)\r\n"
        "Spacing  7.50 ft: 120 ft left out (no f'ci up to the girder's f'c of 5.000 ksi passes: "
        "CONCRETE STRESSES AT RELEASE: PS+Bm b at DepPt)\r\n"
        "Spacing  7.50 ft: 124 ft left out (the full analysis marks STRESS COMBOS @ FINAL: P+Pm b "
        "at Lt)\r\n"
        "Spacing  7.50 ft: 128 ft left out (no strand pattern passes the checks: final tension at "
        "mid-span)\r\n"
        "Spacing  7.50 ft: 104 ft: the full analysis also marks the stirrups for vertical shear, "
        "which the strands do not govern\r\n"
        "Spacing  7.50 ft: 100, 104 ft: the full analysis also marks the longitudinal "
        "reinforcement for shear, which the strands do not govern\r\n"
        "Spacing 12.25 ft: 90 ft: the full analysis also marks the live-load deflection, which "
        "the strands do not govern\r\n";
    EXPECT_TRUE(text.ends_with(expected)) << text;
}

// A row whose release tension needs the bonded reinforcement says so before its f'ci, and the
// legend says what the mark means; tables without a single row say that before the legend.
TEST(LoadTableText, BondedReinforcementAndTablesWithoutRowsAreSaid) {
    LoadTableSet set = ThreeTables();
    EXPECT_EQ(LoadTableLegendLines(set), std::vector<std::string>{kLoadTableLegend});
    set.m_aTables[1].m_anBondedSteel[2] = 1;
    const std::string text = FormatLoadTablesText(set);
    EXPECT_NE(text.find("     104       112    s5.200     -1.51"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(std::string("over-reinforced.\r\n") +
                               "s=release tension carried by the bonded reinforcement (Astt) "
                               "that the full report sizes.\r\n"))
        << text;

    LoadTableSet none;
    none.m_nTables = 2;
    none.m_aTables[1] = TableOf(7.5, 6, 8.0, 0.75, 0.195, 0.1667);
    none.m_aTables[2] = TableOf(10.0, 4, 8.0, 1.0, 0.195, 0.1667);
    LeaveOut(none.m_aTables[1], 90, kLoadTableLeftNoPattern, "Mr/Mu at mid-span");
    EXPECT_FALSE(LoadTablesHaveRows(none));
    EXPECT_TRUE(LoadTablesHaveRows(set));
    const std::string empty = FormatLoadTablesText(none);
    EXPECT_NE(empty.find("     10.00       4      8.00     1.000     0.195     0.167\r\n"
                         "No span of the range gave a row: the notes below say what stopped "
                         "each.\r\n"
                         "Legend: "),
              std::string::npos)
        << empty;
}

// Every cell stays in its column with the values at the extremes a generation can give them
// (ExtremeLoadTables). No cell has more characters than its column holds in the printout, and in
// the text each ends at its column's edge with a blank before it: a value too wide takes fewer
// decimals or the exponent form rather than pushing the rest along.
TEST(LoadTableText, EveryCellStaysInItsColumnAtTheExtremesARowCanHold) {
    const LoadTableSet set = ExtremeLoadTables();
    const std::string text = FormatLoadTablesText(set);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    // A cell of column `c` ends at the column's edge (five hundredths of an inch to a character)
    // with a blank before it.
    const auto expectInColumn = [&](const std::string& line, int c, const std::string& cell) {
        SCOPED_TRACE(line);
        EXPECT_LE(static_cast<int>(cell.size()), LoadTableCellChars(c)) << "\"" << cell << "\"";
        const std::size_t edge = static_cast<std::size_t>(kLoadTableColumns[c].offset / 5);
        ASSERT_GT(edge, cell.size());
        EXPECT_EQ(line.substr(edge - cell.size() - 1, cell.size() + 1), " " + cell);
    };
    std::size_t n = 3;  // the heading's lines
    for (int t = 1; t <= 2; ++t) {
        const LoadTable& table = set.m_aTables[t];
        const auto own = LoadTablePrintCells(table);
        for (int c = 0; c < kLoadTableTableCells; ++c) expectInColumn(lines[n], c, own[c]);
        for (int r = 1; r <= table.m_nRows; ++r, ++n) {
            const auto cells = LoadTablePrintRowCells(table, r);
            for (int c = 0; c < kLoadTableRowCells; ++c)
                expectInColumn(lines[n], kLoadTableTableCells + c, cells[c]);
        }
        ++n;  // the empty line after a table
    }
    // The widest values as the columns show them.
    EXPECT_EQ(LoadTablePrintCells(set.m_aTables[1]),
              (std::array<std::string, kLoadTableTableCells>{"1000.00", "  1", "1000.00", "83333.3",
                                                             "1.000e9", "1000000"}));
    EXPECT_EQ(LoadTablePrintRowCells(set.m_aTables[1], 1),
              (std::array<std::string, kLoadTableRowCells>{
                  "1000", "999", "s100.00", "*-1.0e5", "-100000", "100000", "1.00e12", "a-1e12"}));
    EXPECT_EQ(LoadTablePrintCells(set.m_aTables[2])[1], "1.00e6");
}

// A count outside the arrays is held to them.
TEST(LoadTableText, DamagedCountsAreHeldToTheArrays) {
    LoadTableSet set = ThreeTables();
    set.m_nTables = 99;
    set.m_aTables[3].m_nRows = 1000;
    set.m_aTables[4].m_nRows = -5;
    const std::string clamped = FormatLoadTablesText(set);
    // Four tables; table 3 holds at most kMaxLoadTableRows rows.
    size_t lines = 0;
    for (size_t at = 0; (at = clamped.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    // 3 heading lines, table 1 (2 rows and the empty line), table 2 (1), table 3 (100 rows and
    // the empty line), table 4 (1), the legend.
    EXPECT_EQ(lines, 3u + 3u + 1u + 101u + 1u + 1u);
}

}  // namespace
}  // namespace kordel::test
