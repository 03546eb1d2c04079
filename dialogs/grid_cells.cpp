#include "dialogs/grid_cells.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/grid_types.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

double CellNumber(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

double TypedCellNumber(const std::string& text) {
    return platform::ui::ParseNumber(text).value_or(std::nan(""));
}

bool ReadChangedCell(const CGridCtrl& grid, int row, int col, const char* format, double& value) {
    const std::string text = grid.GetCellText(row, col);
    if (text == FormatValue(format, value)) return false;
    value = CellNumber(text);
    return true;
}

std::optional<GridCellRefusal> FirstCellOutOfRange(
    int rows, std::span<const GridCellRange> cells, const std::string& rowName,
    const std::function<double(int row, int column)>& value,
    const std::function<bool(int row, int column)>& applies,
    const std::function<int(int row)>& rowNumber) {
    for (int row = 1; row <= rows; ++row) {
        for (const GridCellRange& c : cells) {
            if (applies && !applies(row, c.column)) continue;
            const double v = value(row, c.column);
            const bool whole = !c.whole || v == std::floor(v);
            if (c.range.Holds(v) && whole) continue;
            const int shown = rowNumber ? rowNumber(row) : row;
            const std::string name = rowName + " " + std::to_string(shown) + ", " + c.name;
            // A text that is no number is refused for its form, as a field's is.
            const bool form = std::isnan(v) && !c.whole;
            return GridCellRefusal{
                row, c.column,
                form ? platform::ui::PlainNumberRefusal(name, c.range, c.unit)
                     : platform::ui::RangeRefusal(name, c.range, c.unit, c.whole)};
        }
    }
    return std::nullopt;
}

bool ShowCellRefusal(platform::ui::Dialog& dlg, int gridId, CGridCtrl& grid,
                     const std::optional<GridCellRefusal>& refusal) {
    if (!refusal) return false;
    dlg.MessageBox(refusal->message, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    dlg.GotoDlgCtrl(gridId);
    grid.SetFocusCell(refusal->row, refusal->column);
    return true;
}

void SetComputedCell(CGridCtrl& grid, int row, int col) {
    grid.SetCellState(row, col, grid.GetCellState(row, col) | kGridCellStateReadOnly);
    grid.SetCellBackColor(row, col, drawing::kComputedCellGrey);
}

}  // namespace kordel
