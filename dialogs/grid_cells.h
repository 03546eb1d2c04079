// What the input and library dialogs' grids share: numbers written into cells in a printf
// format, read back only from the cells the user changed (CellValue: a cell still showing its
// value keeps the value to its last bit, rather than the rounded text), the rules each column
// takes, and the grey of a computed column.
//
// A grid's rules serve twice: every text typed, pasted or dropped into a cell goes through them
// as the edit ends (CheckCells: Enter, Tab, an arrow, a click elsewhere and the dialog's OK all
// end it there), and the dialog's OK checks its values by the same table (FirstCellOutOfRange),
// so that a refusal reads the same whichever way the user finished.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/grid_ctrl.h"
#include "platform/declared_field.h"
#include "platform/number_range.h"
#include "platform/text_format.h"
#include "platform/ui/dialog.h"

namespace kordel {

/// The number a typed cell holds (ParseNumber's plain decimals), NaN when its text is no
/// number: a range check then refuses the cell rather than take it as 0.
double TypedCellNumber(const std::string& text);

/// What a column of a grid takes, in the unit shown: a number within a range, a whole number,
/// or a choice from a table (a bar size).
struct GridCellRange {
    int column;
    const char* name;  ///< as the message names it: "spacing"
    platform::NumberRange range;
    const char* unit;  ///< the unit shown, "" for none
    bool whole = false;
    /// The places a refusal prints the range's ends at (FieldUnit::Decimals).
    int decimals = platform::FieldUnit::kSignificant;
    /// The only values a choice from a table takes, in increasing order (whole numbers);
    /// empty: any value of the range.
    std::span<const int> choices = {};
    /// What the choices are, as the message names them: "a size of the bar table".
    const char* choiceOf = "";
    /// An empty cell stands for 0 (a level with no strands shows nothing).
    bool blankIsZero = false;
    /// The only texts a column of words takes (a stressing end: "L", "R", "B"); empty: the
    /// column holds numbers.
    std::span<const char* const> words = {};

    /// The column of `field` as a design in `metric` units shows it: the field's name (or
    /// `name`, where the grid heads the column otherwise), its range in the unit shown (or
    /// `range`, US units, where it follows other values) and whether it is a count.
    static GridCellRange Of(int column, const platform::DeclaredField& field, bool metric,
                            const char* name = nullptr);
    static GridCellRange Of(int column, const platform::DeclaredField& field, bool metric,
                            const platform::NumberRange& range, const char* name = nullptr);

    /// The value `text` gives in this column: ParseNumber's plain decimals (an empty text 0
    /// where the column takes it), NaN for a text that is no number.
    double TypedValue(const std::string& text) const;
    /// Whether the column takes `value`.
    bool Takes(double value) const;
    /// Whether a column of words takes `text`.
    bool TakesWord(const std::string& text) const;
    /// The refusal of a value of cell `cellName` ("Zone 2, spacing"): "Zone 2, spacing: enter
    /// a number greater than 0 and at most 1000 in.", for a choice "Row 1, bar size: enter a
    /// size of the bar table: 3 to 11 or 14.", for words "Tendon 1, stressing end: enter L, R
    /// or B."
    /// `noNumber`: the text is no number at all, refused for its form ("enter a plain number")
    /// where the cell takes a number of a range.
    std::string Refusal(const std::string& cellName, bool noNumber = false) const;
};

/// The number cell (`row`, `col`) of `grid` stands for, where the dialog wrote `kept` into it
/// as `shown` (or in `format`). A cell whose text is still that has not been edited: it keeps
/// `kept` to its last bit, whatever digits the grid shows of it, as a number field whose text is
/// still its member's does. Any other text is what was typed there, read as `column` reads it
/// (an empty text 0 where the column takes it), else by ParseNumber's plain decimals: NaN for a
/// text that is no number. The one read of a grid's numbers, for the dialog's checks and for
/// what it takes alike.
double CellValue(const CGridCtrl& grid, int row, int col, const std::string& shown, double kept,
                 const GridCellRange* column = nullptr);
double CellValue(const CGridCtrl& grid, int row, int col, const char* format, double kept,
                 const GridCellRange* column = nullptr);
/// Takes CellValue into `value`; answers whether the cell was edited (its text no longer the
/// value in `format`).
bool ReadChangedCell(const CGridCtrl& grid, int row, int col, const char* format, double& value);

/// The rules of a grid's cells: each column's entry and how a message names a cell.
struct GridCellRules {
    std::vector<GridCellRange> cells;
    /// The rows' name: "Zone".
    std::string rowName;
    /// Whether cell (row, column) is checked now (a spacing with no spaces is not); none: all.
    /// A text that is no number is refused in any case.
    std::function<bool(int row, int column)> applies = {};
    /// The number grid row `row` shows when it is not the row itself; none: the row.
    std::function<int(int row)> rowNumber = {};
    /// The cell's whole name where "Zone 2, spacing" does not read ("Segment 2 length"); none:
    /// the row's name and number, then the column's.
    std::function<std::string(int row, const GridCellRange& cell)> cellName = {};

    /// The entry of `column`; nullptr when the column has none (nothing typed there is checked).
    const GridCellRange* Column(int column) const;
    std::string NameOf(int row, const GridCellRange& cell) const;
    /// The refusal of `text` typed into cell (`row`, `column`); none when the cell takes it.
    std::optional<std::string> Refusal(int row, int column, const std::string& text) const;
};

/// Has `grid` check every text typed, pasted or dropped into a cell by the rules `rules()`
/// gives then (made at each check, so that ranges follow what the dialog holds): a refused
/// text is told in place, naming the cell, and the cell's editor stays open as typed.
void CheckCells(CGridCtrl& grid, std::function<GridCellRules()> rules);

/// A cell refused on OK: where it is and what the message says.
struct GridCellRefusal {
    int row;
    int column;
    std::string message;
};

/// The first cell of grid rows 1 to `rows`, in the columns of numbers of `rules`, whose value
/// lies outside its column's; the message names the cell as the rules do. `value` gives a
/// cell's number (NaN for a text that is no number).
std::optional<GridCellRefusal> FirstCellOutOfRange(
    int rows, const GridCellRules& rules, const std::function<double(int row, int column)>& value);
/// The same with rows named "`rowName` N, column" ("Zone 2, spacing: enter a number greater
/// than 0 and at most 1000 in."); `applies` whether a row's cell is in use, `rowNumber` the
/// number a grid row shows when that is not the grid row itself.
std::optional<GridCellRefusal> FirstCellOutOfRange(
    int rows, std::span<const GridCellRange> cells, const std::string& rowName,
    const std::function<double(int row, int column)>& value,
    const std::function<bool(int row, int column)>& applies = {},
    const std::function<int(int row)>& rowNumber = {});

/// Shows `refusal`, when there is one, as a warning of `dlg` and puts the focus on its cell of
/// `grid` (control `gridId`); answers whether there was one.
bool ShowCellRefusal(platform::ui::Dialog& dlg, int gridId, CGridCtrl& grid,
                     const std::optional<GridCellRefusal>& refusal);

/// Marks a cell read-only and grey.
void SetComputedCell(CGridCtrl& grid, int row, int col);

}  // namespace kordel
