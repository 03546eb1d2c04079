// What the input dialogs' grids share: numbers written into cells in a printf format, read back
// only from the cells the user changed (a cell still showing its value keeps the value to its
// last bit, rather than the rounded text), the range each column takes, checked on OK, and the
// grey of a computed column.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "controls/grid_ctrl.h"
#include "platform/number_range.h"
#include "platform/text_format.h"
#include "platform/ui/dialog.h"

namespace kordel {

/// The number a cell's text begins with; 0 when there is none or it is not finite.
double CellNumber(const std::string& text);
/// The number a typed cell holds (ParseNumber's plain decimals), NaN when its text is no
/// number: a range check then refuses the cell rather than take it as 0.
double TypedCellNumber(const std::string& text);
/// Takes the number of cell (`row`, `col`) into `value` when the cell's text is no longer what
/// `format` shows for `value`; answers whether it did.
bool ReadChangedCell(const CGridCtrl& grid, int row, int col, const char* format, double& value);
/// The numbers a column of a grid takes, in the unit shown.
struct GridCellRange {
    int column;
    const char* name;  ///< as the message names it: "spacing"
    platform::NumberRange range;
    const char* unit;  ///< the unit shown, "" for none
    bool whole = false;
};

/// A cell refused on OK: where it is and what the message says.
struct GridCellRefusal {
    int row;
    int column;
    std::string message;
};

/// The first cell of grid rows 1 to `rows`, in the columns of `cells`, whose value lies outside
/// its range; the message names the row ("Zone 2, spacing: enter a number greater than 0 and at
/// most 1000 in."). `value` gives a cell's number (NaN for a text that is no number),
/// `applies` whether a row's cell is in use, `rowNumber` the number a grid row shows when that
/// is not the grid row itself.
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
