// The load tables as columns of numbers: the columns' names and units, the text of every cell
// and the legend, as the printout sets them under its chart, and the whole tables as plain text
// in the same columns for the batch front.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/load_tables.h"

namespace kordel {

/// One column of the printed tables: its right edge, 0.01 in right of where the heading's rule
/// starts, its name and its unit.
struct LoadTableColumn {
    int offset;
    const char* name;
    const char* unit;
};

/// The columns, left to right: a table's own values (spacing to barrier load), then a row's
/// (span to Mr).
inline constexpr int kLoadTableTableCells = 6;
inline constexpr int kLoadTableRowCells = 8;
inline constexpr int kLoadTableColumnCount = kLoadTableTableCells + kLoadTableRowCells;
inline constexpr LoadTableColumn kLoadTableColumns[kLoadTableColumnCount] = {
    {50, "Spacing", "(ft)"},   {90, "Girders", "(no.)"},  {140, "t,slab", "(in)"},
    {190, "UDLs", "(klf/bm)"}, {240, "UDLf", "(klf/bm)"}, {290, "UDLb", "(klf/bm)"},
    {330, "Span", "(ft)"},     {380, "Strands", "(no.)"}, {430, "Reqd f'ci", "(ksi)"},
    {480, "LT Cmb", "(in)"},   {530, "fb", "(ksi)"},      {580, "ft", "(ksi)"},
    {630, "Mu", "(k-ft)"},     {680, "Mr", "(k-ft)"},
};
/// The heading's rule runs from its start to this far right of it, 0.01 in.
inline constexpr int kLoadTableRuleLength = 680;

/// The em of the font the printout sets its headings and cells in, 0.01 in.
inline constexpr int kLoadTablePrintEm = 11;
/// The widest character of a cell in the printout's font, in ems: its figures take 0.556 em,
/// its signs, points and marks less.
inline constexpr double kLoadTableCellCharPerEm = 0.6;
/// The characters a cell of column `c` holds: as many of the widest as the room between the
/// previous column's edge (the line's start for the first column) and its own takes: 7 in a
/// column 0.50 in wide, 6 in one 0.40 in wide. A value whose text would be wider takes fewer
/// decimals or the short exponent form (FormatCells), so that it never reaches into the column
/// before it.
constexpr int LoadTableCellChars(int c) {
    const int left = c > 0 ? kLoadTableColumns[c - 1].offset : 0;
    return static_cast<int>((kLoadTableColumns[c].offset - left) /
                            (kLoadTableCellCharPerEm * kLoadTablePrintEm));
}

/// The legend printed after the last table.
inline constexpr const char kLoadTableLegend[] =
    "Legend: UDLs=slab wt,f=FWS,b=barriers,LT Cmb=long-term camber,fb=net bot stress final,"
    "*=governing mode,a=section over-reinforced.";
/// The legend's line for the mark before a required f'ci, printed when a row has it.
inline constexpr const char kLoadTableBondedSteelLegend[] =
    "s=release tension carried by the bonded reinforcement (Astt) that the full report sizes.";
/// Said in place of the tables' rows when no table has one.
inline constexpr const char kLoadTableNoRows[] =
    "No span of the range gave a row: the notes below say what stopped each.";

/// The lines printed after the last table: the statement that no table has a row (when none
/// has), the legend, and the bonded-steel mark's line (when a row has that mark).
std::vector<std::string> LoadTableLegendLines(const LoadTableSet& set);
/// True when some table of `set` has a row.
bool LoadTablesHaveRows(const LoadTableSet& set);

/// The cells of a table's own line: spacing, girders, slab thickness and the three loads, each
/// within the characters its column holds (LoadTableCellChars).
std::array<std::string, kLoadTableTableCells> LoadTablePrintCells(const LoadTable& table);
/// The cells of row `r` of `table`: span, strands, required f'ci, long-term camber, fb, ft, Mu
/// and Mr, the governing check marked "*", an over-reinforced section "a", and a release tension
/// that needs the bonded reinforcement "s" before the f'ci; each within the characters its column
/// holds, the mark included.
std::array<std::string, kLoadTableRowCells> LoadTablePrintRowCells(const LoadTable& table, int r);

/// "Stress not checked" and the like: said in place of a check the tables were not designed on.
std::string LoadTableCheckNotMade(const char* check);

/// A note of one table: the spans left out for one reason and by one check ("134, 138 ft left out
/// (no f'ci up to the table's maximum of 6.000 ksi passes: CONCRETE STRESSES AT RELEASE: PS+Bm b
/// at Lt)"), or the rows whose full analysis also marks a check the strands do not
/// govern ("88 to 108 ft: the full analysis also marks the longitudinal reinforcement for
/// shear, which the strands do not govern"). Three or more spans walked one after the other,
/// with nothing else between them, read "80 to 96 ft".
struct LoadTableNote {
    int table = 0;  ///< table number
    std::string text;
};
/// The notes of every table, table by table: the spans left out, each reason in the order first
/// met, then the other checks marked on its rows.
std::vector<LoadTableNote> LoadTableNotes(const LoadTableSet& set);
/// A note as the printout and the text write it, naming its table by its spacing:
/// "Spacing  7.50 ft: 134, 138 ft left out (...)".
std::string LoadTableNoteLine(const LoadTableSet& set, const LoadTableNote& note);

/// The tables of `set` as text with CR LF line ends, in the printout's columns at 5 units (0.05
/// in) to a character: the heading (names, units, a rule of '-'), each table's line with its
/// first row beside it and its further rows below, an empty line after a table with rows, the
/// legend lines, a line for each note, and a line for each check the tables were not designed
/// on.
std::string FormatLoadTablesText(const LoadTableSet& set);

}  // namespace kordel
