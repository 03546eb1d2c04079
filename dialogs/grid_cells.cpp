/*
 * Reads numbers back out of grid cells and checks typed text against per-column rules, where
 * GridCellRules ties a grid's GridCellRange entries to how a message names a cell. CellValue
 * compares a cell's text with the text the dialog wrote and returns the stored double on a match,
 * so an untouched cell keeps every bit of its value. The same Refusal path serves the per-edit
 * check that CheckCells installs and the OK-time scan in FirstCellOutOfRange. ShowCellRefusal then
 * reports the first refusal found and moves focus to its cell.
 */
#include "dialogs/grid_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "controls/grid_types.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

double TypedCellNumber(const std::string& text) {
    // An unparsable text gives NaN rather than 0, so callers can tell a text's form apart from its
    // range by testing isnan.
    return platform::ui::ParseNumber(text).value_or(std::nan(""));
}

double CellValue(const CGridCtrl& grid, int row, int col, const std::string& shown, double kept,
                 const GridCellRange* column) {
    const std::string text = grid.GetCellText(row, col);
    // An exact text match means the cell was not edited. For example, kept 2.34567 written with
    // "%.2f" shows "2.35", and while the cell still reads "2.35" the result is 2.34567.
    if (text == shown) return kept;
    // An edited cell is parsed by the column's rule when one is given, so a blank counts as 0
    // where blankIsZero is set; otherwise it is parsed as a plain number.
    return column ? column->TypedValue(text) : TypedCellNumber(text);
}

double CellValue(const CGridCtrl& grid, int row, int col, const char* format, double kept,
                 const GridCellRange* column) {
    // The format must be the one used to fill the cell, or the text comparison fails and every
    // cell reads as edited.
    return CellValue(grid, row, col, FormatValue(format, kept), kept, column);
}

bool ReadChangedCell(const CGridCtrl& grid, int row, int col, const char* format, double& value) {
    const std::string shown = FormatValue(format, value);
    // Unchanged text leaves value untouched; the formatted text is built once and reused for the
    // read below.
    if (grid.GetCellText(row, col) == shown) return false;
    // An edited cell that is no number leaves NaN in value for the caller.
    value = CellValue(grid, row, col, shown, value);
    return true;
}

// ---- A column's rule ----------------------------------------------------------------------------

GridCellRange GridCellRange::Of(int column, const platform::DeclaredField& field, bool metric,
                                const char* name) {
    return Of(column, field, metric, field.range, name);
}

GridCellRange GridCellRange::Of(int column, const platform::DeclaredField& field, bool metric,
                                const platform::NumberRange& range, const char* name) {
    // The aggregate's order fixes each value's meaning; a null name falls back to the field's own
    // name, and the range is converted into the shown unit.
    GridCellRange cell{column,
                       name ? name : field.name,
                       field.unit.Shown(range, metric),
                       field.unit.Name(metric),
                       field.whole,
                       field.unit.Decimals(metric)};
    // words and blankIsZero stay at their defaults, for the caller to set.
    cell.choices = field.choices;
    cell.choiceOf = field.choiceOf;
    return cell;
}

double GridCellRange::TypedValue(const std::string& text) const {
    // Only spaces and tabs count as blank; with blankIsZero off, an empty text goes on to the
    // parser.
    if (blankIsZero && text.find_first_not_of(" \t") == std::string::npos) return 0.0;
    return TypedCellNumber(text);
}

bool GridCellRange::Takes(double value) const {
    // A choice column ignores range and whole: choices {3,4,5} take 4.0 but refuse 4.5 and 6.
    if (!choices.empty()) {
        return std::any_of(choices.begin(), choices.end(),
                           [value](int choice) { return value == choice; });
    }
    // Comparing with floor refuses fractions in a whole column, so 2.0 passes while 2.5 fails even
    // inside the range.
    return range.Holds(value) && (!whole || value == std::floor(value));
}

bool GridCellRange::TakesWord(const std::string& text) const {
    return std::any_of(words.begin(), words.end(), [&text](const char* w) { return text == w; });
}

std::string GridCellRange::Refusal(const std::string& cellName, bool noNumber) const {
    if (!words.empty()) {
        std::string list;
        for (std::size_t k = 0; k < words.size(); ++k) {
            // The separator goes before each word after the first, with " or " before the last, so
            // {"L","R","B"} gives "L, R or B".
            if (k > 0) list += k + 1 == words.size() ? " or " : ", ";
            list += words[k];
        }
        return cellName + ": enter " + list + ".";
    }
    if (!choices.empty()) return platform::ChoiceRefusal(cellName, choiceOf, choices);
    // A text that is no number is refused for its form, as a field's is.
    if (noNumber && !whole)
        return platform::ui::PlainNumberRefusal(cellName, range, unit, decimals);
    return platform::ui::RangeRefusal(cellName, range, unit, whole, decimals);
}

// ---- A grid's rules -----------------------------------------------------------------------------

const GridCellRange* GridCellRules::Column(int column) const {
    for (const GridCellRange& c : cells) {
        // When two entries share a column, the first one wins.
        if (c.column == column) return &c;
    }
    return nullptr;
}

std::string GridCellRules::NameOf(int row, const GridCellRange& cell) const {
    // A custom namer replaces the whole name and ignores rowName and rowNumber.
    if (cellName) return cellName(row, cell);
    const int shown = rowNumber ? rowNumber(row) : row;
    // For example, rowName "Zone" at row 2 with no rowNumber gives the place "Zone 2", joined with
    // the column's name.
    return platform::NameAtPlace(rowName + " " + std::to_string(shown), cell.name);
}

std::optional<std::string> GridCellRules::Refusal(int row, int column,
                                                  const std::string& text) const {
    const GridCellRange* cell = Column(column);
    if (!cell) return std::nullopt;
    // Word columns never reach the number parser, and the match is exact and case-sensitive.
    if (!cell->words.empty()) {
        if (cell->TakesWord(text)) return std::nullopt;
        return cell->Refusal(NameOf(row, *cell));
    }
    const double value = cell->TypedValue(text);
    // A text that is no number is no value of any cell, in use or not.
    const bool number = !std::isnan(value);
    // applies exempts only a parsed number, so a non-number is refused even in a cell not in use.
    if (number && (applies && !applies(row, column))) return std::nullopt;
    if (number && cell->Takes(value)) return std::nullopt;
    return cell->Refusal(NameOf(row, *cell), !number);
}

void CheckCells(CGridCtrl& grid, std::function<GridCellRules()> rules) {
    grid.SetCellCheck([rules = std::move(rules)](int row, int column, const std::string& text) {
        // The rules are rebuilt at every check, so the limits follow what the dialog holds at that
        // moment.
        return rules().Refusal(row, column, text);
    });
}

std::optional<GridCellRefusal> FirstCellOutOfRange(
    int rows, const GridCellRules& rules, const std::function<double(int row, int column)>& value) {
    // The scan starts at row 1 and goes row by row in the order of rules.cells, so the refusal
    // returned is the top-most one, then the first by entry order.
    for (int row = 1; row <= rows; ++row) {
        for (const GridCellRange& c : rules.cells) {
            if (!c.words.empty()) continue;  // checked as typed
            if (rules.applies && !rules.applies(row, c.column)) continue;
            const double v = value(row, c.column);
            if (c.Takes(v)) continue;
            // A NaN value selects the form message, matching what the typed check says for the
            // same text.
            return GridCellRefusal{row, c.column, c.Refusal(rules.NameOf(row, c), std::isnan(v))};
        }
    }
    return std::nullopt;
}

std::optional<GridCellRefusal> FirstCellOutOfRange(
    int rows, std::span<const GridCellRange> cells, const std::string& rowName,
    const std::function<double(int row, int column)>& value,
    const std::function<bool(int row, int column)>& applies,
    const std::function<int(int row)>& rowNumber) {
    // The temporary rules have no cellName, so names come from rowName and rowNumber.
    GridCellRules rules;
    rules.cells.assign(cells.begin(), cells.end());
    rules.rowName = rowName;
    rules.applies = applies;
    rules.rowNumber = rowNumber;
    return FirstCellOutOfRange(rows, rules, value);
}

bool ShowCellRefusal(platform::ui::Dialog& dlg, int gridId, CGridCtrl& grid,
                     const std::optional<GridCellRefusal>& refusal) {
    if (!refusal) return false;
    dlg.MessageBox(refusal->message, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    // Focus goes to the grid control first, then to the cell, so the user lands on the refused
    // cell after the message is dismissed.
    dlg.GotoDlgCtrl(gridId);
    grid.SetFocusCell(refusal->row, refusal->column);
    return true;
}

void SetComputedCell(CGridCtrl& grid, int row, int col) {
    // The read-only flag is ORed in, so the cell's other state bits are kept.
    grid.SetCellState(row, col, grid.GetCellState(row, col) | kGridCellStateReadOnly);
    grid.SetCellBackColor(row, col, drawing::kComputedCellGrey);
}

}  // namespace kordel
