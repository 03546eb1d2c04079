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

/// The legend printed after the last table.
inline constexpr const char kLoadTableLegend[] =
    "Legend: UDLs=slab wt,f=FWS,b=barriers,LT Cmb=long-term camber,fb=net bot stress final,"
    "*=governing mode,a=section over-reinforced.";

/// The cells of a table's own line: spacing, girders, slab thickness and the three loads.
std::array<std::string, kLoadTableTableCells> LoadTablePrintCells(const LoadTable& table);
/// The cells of row `r` of `table`: span, strands, required f'ci, long-term camber, fb, ft, Mu
/// and Mr, the governing check marked "*" and an over-reinforced section "a".
std::array<std::string, kLoadTableRowCells> LoadTablePrintRowCells(const LoadTable& table, int r);

/// "Stress not checked" and the like: said in place of a check the tables were not designed on.
std::string LoadTableCheckNotMade(const char* check);

/// The spans of one table left out for one reason: "134, 138 ft left out (no f'ci up to the
/// table's maximum of 6.000 ksi passes)". Three or more spans walked one after the other, with no
/// row between them, read "80 to 96 ft".
struct LoadTableLeftOutNote {
    int table = 0;  ///< table number
    std::string text;
};
/// The notes of every table, table by table, each table's reasons in the order first met.
std::vector<LoadTableLeftOutNote> LoadTableLeftOutNotes(const LoadTableSet& set);
/// A note as the printout and the text write it, naming its table by its spacing:
/// "Spacing  7.50 ft: 134, 138 ft left out (...)".
std::string LoadTableLeftOutLine(const LoadTableSet& set, const LoadTableLeftOutNote& note);

/// The tables of `set` as text with CR LF line ends, in the printout's columns at 5 units (0.05
/// in) to a character: the heading (names, units, a rule of '-'), each table's line with its
/// first row beside it and its further rows below, an empty line after a table with rows, the
/// legend, a line for each group of spans left out, and a line for each check the tables were
/// not designed on.
std::string FormatLoadTablesText(const LoadTableSet& set);

}  // namespace kordel
