#include "dialogs/prestress/strand_template_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/grid_cells.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/strand_groups.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"

namespace kordel {

using namespace platform::ui;

namespace {

constexpr double kLocationGap = 0.00001;  // a location at or below this shows empty

/// The value of a template row that grid column `column` shows.
int TemplateValueOf(int column) {
    return column == 1   ? kTemplatePositions
           : column == 2 ? kTemplateDrapedPositions
           : column == 3 ? kTemplateElevation
                         : kTemplateFirstLocation - kTemplateGridLocationColumn + column;
}

/// The text grid column `column` shows for `value`: counts whole, lengths to four decimals, a
/// location of no strand nothing.
std::string TemplateCellText(int column, double value) {
    if (column <= 2) return FormatValue("%3.0f", value);
    if (column == 3 || value > kLocationGap) return FormatValue("%7.4f", value);
    return std::string();
}

}  // namespace

const DialogTemplate& CStrandTemplateDlgV3::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRAND_TEMPLATE;
        d.caption = "Strand Template";
        d.size = {506, 322};
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Template Grid", 7, 4, 160, 38),
            MakeControl(ControlKind::Label, kIdStatic, "No. Rows:", 14, 22, 34, 9),
            MakeControl(ControlKind::Edit, IDC_TEMPLATE_ROWS, "", 50, 20, 26, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_TEMPLATE_ROWS_SPIN, "", 76, 20, 10, 12,
                        kStyleBuddyInt),
            MakeControl(ControlKind::Label, kIdStatic, "No. Cols:", 92, 22, 32, 9),
            MakeControl(ControlKind::Edit, IDC_TEMPLATE_COLUMNS, "", 126, 20, 26, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_TEMPLATE_COLUMNS_SPIN, "", 152, 20, 10, 12,
                        kStyleBuddyInt),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Draped Strands", 174, 4, 150, 38),
            MakeControl(ControlKind::Label, kIdStatic, "Location:", 181, 22, 34, 9),
            MakeControl(ControlKind::RadioButton, IDC_TEMPLATE_INTERIOR, "Interior", 218, 21, 46,
                        10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_TEMPLATE_EXTERIOR, "Exterior", 268, 21, 50,
                        10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Horiz Locations", 331, 4, 80, 38),
            MakeControl(ControlKind::PushButton, IDC_TEMPLATE_GENERATE, "&Generate", 345, 19, 52,
                        14, kStyleGroup),
            MakeControl(ControlKind::Custom, IDC_TEMPLATE_GRID, "MFCGridCtrl", 7, 48, 492, 248),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 393, 302, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 449, 302, 50, 14),
        };
        return d;
    }();
    return t;
}

CStrandTemplateDlgV3::CStrandTemplateDlgV3() : Dialog(Template()) {
    m_commands.On(IDC_TEMPLATE_GENERATE, [this] { OnGenerate(); });
    m_commands.On(IDC_TEMPLATE_INTERIOR, [this] { m_nLocation = kTemplateFromCentreline; });
    m_commands.On(IDC_TEMPLATE_EXTERIOR, [this] { m_nLocation = kTemplateFromOutermost; });
    OnSpin(IDC_TEMPLATE_ROWS_SPIN, [this](int pos, int delta) { return OnRowsSpin(pos, delta); });
    OnSpin(IDC_TEMPLATE_COLUMNS_SPIN,
           [this](int pos, int delta) { return OnColumnsSpin(pos, delta); });
}

std::span<const StrandTemplateField> CStrandTemplateDlgV3::Fields() {
    using D = CStrandTemplateDlgV3;
    static const StrandTemplateField fields[] = {
        // The rows and locations a template record holds.
        {IDC_TEMPLATE_ROWS, &decl::kTemplateRows, &D::m_nRowsEdit},
        {IDC_TEMPLATE_COLUMNS, &decl::kTemplateColumns, &D::m_nColumnCount},
    };
    return fields;
}

void CStrandTemplateDlgV3::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), false);
}

bool CStrandTemplateDlgV3::OnInitDialog() {
    m_handedIn.rowCount = m_nRowCount;
    m_handedIn.columnCount = m_nColumnCount;
    m_handedIn.location = m_nLocation;
    std::copy(&m_adTemplate[0][0], &m_adTemplate[0][0] + kMaxPatternRows * kMaxPatternColumns,
              &m_handedIn.values[0][0]);
    Dialog::OnInitDialog();
    // A section with no template yet (no rows) starts one: a row of one location. A template
    // shows its counts as handed in: a count outside its range (which no design or section
    // holds) is refused by OK with the range, never taken in silently as another. The grid
    // shows the rows and locations a template can have of them.
    if (m_nRowCount == 0) {
        m_nRowCount = 1;
        m_nColumnCount = std::max(m_nColumnCount, 1);
    }
    m_nRowsEdit = m_nRowCount;
    m_nRowCount = std::clamp(m_nRowCount, 1, kMaxTemplateRows);
    m_nColumnCount = std::clamp(m_nColumnCount, 0, kMaxTemplateLocations);
    SetSpinRange(IDC_TEMPLATE_ROWS_SPIN, 1, kMaxTemplateRows);
    SetSpinPos(IDC_TEMPLATE_ROWS_SPIN, m_nRowCount);
    SetSpinRange(IDC_TEMPLATE_COLUMNS_SPIN, 1, kMaxTemplateLocations);
    SetSpinPos(IDC_TEMPLATE_COLUMNS_SPIN, m_nColumnCount);
    if (m_nLocation != kTemplateFromCentreline) m_nLocation = kTemplateFromOutermost;
    CheckRadioButton(m_nLocation == kTemplateFromCentreline ? IDC_TEMPLATE_INTERIOR
                                                            : IDC_TEMPLATE_EXTERIOR);

    m_grid.Attach(CreateControlWindow(IDC_TEMPLATE_GRID, m_grid), IDC_TEMPLATE_GRID);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    m_grid.SetRowCount(m_nRowCount + 1);
    m_grid.SetColumnCount(m_nColumnCount + kTemplateGridLocationColumn);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    FillGrid();
    m_grid.ScrollCellIntoView(m_nRowCount, 1);
    UpdateData(false);
    return true;
}

void CStrandTemplateDlgV3::FillGrid() {
    const int columns = m_nColumnCount + kTemplateGridLocationColumn;
    for (int c = 0; c < columns; ++c) m_grid.SetColumnWidth(c, 55);
    m_grid.SetColumnWidth(0, 40);
    m_grid.SetColumnWidth(2, 60);
    m_grid.SetColumnWidth(3, 60);
    m_grid.SetCellText(0, 0, "Row");
    m_grid.SetCellText(0, 1, "Total");
    m_grid.SetCellText(0, 2, "Draped");
    m_grid.SetCellText(0, 3, m_nUnits == kUnitsUS ? "Elev,in" : "Elev,m");
    for (int j = 1; j <= m_nColumnCount; ++j)
        m_grid.SetCellText(0, kTemplateGridLocationColumn - 1 + j, FormatCount("HLoc%1d", j));
    const int n = m_nRowCount;
    for (int k = 1; k <= n; ++k) {
        const double* row = m_adTemplate[n - k];
        m_grid.SetCellText(k, 0, FormatCount("%3d", n - k + 1));
        MarkReadOnly(m_grid, k, 0, drawing::kReadOnlyCellGrey);
        for (int c = 1; c < kTemplateGridLocationColumn + m_nColumnCount; ++c)
            m_grid.SetCellText(k, c, TemplateCellText(c, row[TemplateValueOf(c)]));
    }
    // Columns as wide as their widest text, and no narrower than set above.
    for (int c = 0; c < columns; ++c) {
        const int set = m_grid.GetColumnWidth(c);
        m_grid.AutoSizeColumn(c, 0, false);
        m_grid.SetColumnWidth(c, std::max(set, m_grid.GetColumnWidth(c)));
    }
    m_grid.RefreshGrid();
}

GridCellRules CStrandTemplateDlgV3::CellRules() const {
    // Whole counts of positions a row has locations for (a pair each), an elevation within the
    // girder and locations measured out from the centreline (an empty location cell is none).
    const int n = std::clamp(m_nRowCount, 1, kMaxTemplateRows);
    const int grid =
        std::clamp(m_grid.GetColumnCount() - kTemplateGridLocationColumn, 0, kMaxTemplateLocations);
    const bool metric = m_nUnits != kUnitsUS;
    // A row lies within the section's height, the rule the design file reader applies (the
    // height as shown: the dialog holds the template in the units shown).
    const NumberRange elevation =
        m_dSectionHeight > 0
            ? TemplateElevationRange(m_dSectionHeight)
            : decl::kTemplateElevation.unit.Shown(decl::kTemplateElevation.range, metric);
    GridCellRules rules;
    rules.rowName = "Row";
    GridCellRange elevationCell = GridCellRange::Of(3, decl::kTemplateElevation, metric);
    elevationCell.range = elevation;
    rules.cells = {GridCellRange::Of(1, decl::kTemplatePositions, metric),
                   GridCellRange::Of(2, decl::kTemplateDrapedPositions, metric), elevationCell};
    static const auto kLocationNames = [] {
        std::array<std::string, kMaxTemplateLocations> names;
        for (int k = 0; k < kMaxTemplateLocations; ++k) names[k] = FormatCount("HLoc%1d", k + 1);
        return names;
    }();
    for (int j = 1; j <= grid; ++j) {
        GridCellRange location =
            GridCellRange::Of(kTemplateGridLocationColumn - 1 + j, decl::kTemplateLocation, metric,
                              kLocationNames[static_cast<std::size_t>(j - 1)].c_str());
        location.blankIsZero = true;
        rules.cells.push_back(location);
    }
    // The grid lists the template's rows top down: grid row k is template row n - k + 1.
    rules.rowNumber = [n](int row) { return n - row + 1; };
    return rules;
}

bool CStrandTemplateDlgV3::ReadGrid() {
    if (!UpdateData(true)) return false;
    const int n = std::clamp(m_nRowCount, 1, kMaxTemplateRows);
    // Every cell within its range before any is taken; a cell not edited keeps its value with
    // all its digits.
    const GridCellRules rules = CellRules();
    const auto value = [&](int row, int column) {
        const double kept = m_adTemplate[n - row][TemplateValueOf(column)];
        return CellValue(m_grid, row, column, TemplateCellText(column, kept), kept,
                         rules.Column(column));
    };
    if (ShowCellRefusal(*this, IDC_TEMPLATE_GRID, m_grid, FirstCellOutOfRange(n, rules, value)))
        return false;
    for (int k = 1; k <= n; ++k) {
        for (const GridCellRange& cell : rules.cells)
            m_adTemplate[n - k][TemplateValueOf(cell.column)] = value(k, cell.column);
    }
    return true;
}

bool CStrandTemplateDlgV3::CountsWithinLimits() {
    if (m_nColumnCount >= 1 && m_nColumnCount <= kMaxTemplateLocations && m_nRowsEdit >= 1 &&
        m_nRowsEdit <= kMaxTemplateRows)
        return true;
    MessageBox(kLimitMessage, platform::MsgButtons::Ok, platform::MsgIcon::Error);
    return false;
}

void CStrandTemplateDlgV3::SetRows(int rows) {
    for (int r = m_nRowCount; r < rows; ++r) {
        for (int c = 0; c < kMaxPatternColumns; ++c) m_adTemplate[r][c] = 0;
    }
    m_nRowCount = rows;
    m_nRowsEdit = rows;
    SetSpinPos(IDC_TEMPLATE_ROWS_SPIN, rows);
    m_grid.SetRowCount(rows + 1);
}

void CStrandTemplateDlgV3::SetColumns(int columns) {
    const int shown = m_grid.GetColumnCount() - kTemplateGridLocationColumn;
    for (int j = std::max(shown, 0); j < columns; ++j) {
        for (int r = 0; r < m_nRowCount; ++r) m_adTemplate[r][kTemplateFirstLocation + j] = 0;
    }
    m_nColumnCount = columns;
    SetSpinPos(IDC_TEMPLATE_COLUMNS_SPIN, columns);
    m_grid.SetColumnCount(columns + kTemplateGridLocationColumn);
}

bool CStrandTemplateDlgV3::OnRowsSpin(int pos, int delta) {
    // The typed counts are checked before the grid is read: a column count beyond the template
    // would read locations past the end of a row.
    if (!UpdateData(true) || !CountsWithinLimits() || !ReadGrid()) return false;
    const int rows = pos + delta;
    if (rows < 1 || rows > kMaxTemplateRows) return false;
    SetColumns(m_nColumnCount);
    SetRows(rows);
    UpdateData(false);
    FillGrid();
    return true;
}

bool CStrandTemplateDlgV3::OnColumnsSpin(int pos, int delta) {
    if (!UpdateData(true) || !CountsWithinLimits() || !ReadGrid()) return false;
    const int columns = pos + delta;
    if (columns < 1 || columns > kMaxTemplateLocations) return false;
    SetRows(m_nRowsEdit);
    SetColumns(columns);
    UpdateData(false);
    FillGrid();
    return true;
}

void CStrandTemplateDlgV3::OnGenerate() {
    if (!UpdateData(true) || !CountsWithinLimits() || !ReadGrid()) return;
    const bool metric = m_nUnits != kUnitsUS;
    const double gap = kInchesAsMetres.Shown(2.0, metric);        // 2 in
    const double evenStart = kInchesAsMetres.Shown(1.0, metric);  // 1 in
    SetRows(m_nRowsEdit);
    const int n = m_nRowCount;
    int largest = 0;
    for (int r = 0; r < n; ++r)
        largest = std::max(largest, WholeCount(m_adTemplate[r][kTemplatePositions]));
    const int columns = static_cast<int>(largest / 2.0 + 0.5);
    // A row of more positions than a template row has locations for is refused before the
    // locations are touched.
    if (columns > kMaxTemplateLocations) {
        MessageBox(kLimitMessage, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    SetColumns(std::max(columns, 1));
    for (int r = 0; r < n; ++r) {
        double* row = m_adTemplate[r];
        for (int c = kTemplateFirstLocation; c < kMaxPatternColumns; ++c) row[c] = 0;
        const int t = WholeCount(row[kTemplatePositions]);
        if (t <= 0) continue;
        const bool odd = t % 2 == 1;
        if (m_nLocation == kTemplateFromCentreline) {
            const int p = static_cast<int>(t / 2.0 + 0.5);
            const double first = odd ? 0.0 : evenStart;
            for (int j = 0; j < p; ++j) row[kTemplateFirstLocation + j] = first + j * gap;
        } else {
            // From the web inward as far as the centreline; an odd strand stands on it, as the
            // cleared locations past the pairs give.
            LayLocationsInward(m_dWebLocation, gap, t / 2, row + kTemplateFirstLocation);
        }
    }
    UpdateData(false);
    FillGrid();
    InvalidateItem(kIdStatic);
}

void CStrandTemplateDlgV3::OnOK() {
    if (!UpdateData(true) || !CountsWithinLimits() || !ReadGrid()) return;
    SetRows(m_nRowsEdit);
    UpdateData(false);
    // The design's strands (Materials) fit between the places, weighed in inches, where the
    // template brings a break the one handed in did not stand in.
    if (m_dStrandDiameter > 0) {
        const UnitExchange units(m_nUnits);
        const auto pitch = [&](const double(&shown)[kMaxPatternRows][kMaxPatternColumns], int rows,
                               int columns) {
            double inches[kMaxPatternRows][kMaxPatternColumns] = {};
            for (int r = 0; r < kMaxPatternRows; ++r) TemplateRowInUs(units, shown[r], inches[r]);
            return StrandPitchFault(inches, rows, columns, m_dStrandDiameter,
                                    m_nUnits == kUnitsMetric);
        };
        if (const std::optional<RuleFault> fault = FaultBrought(
                pitch(m_adTemplate, m_nRowCount, m_nColumnCount),
                pitch(m_handedIn.values, m_handedIn.rowCount, m_handedIn.columnCount))) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Error);
            GotoDlgCtrl(IDC_TEMPLATE_GRID);
            return;
        }
    }
    m_bNewTemplate = TemplateChanged() ? 1 : 0;
    EndDialog(kIdOk);
}

bool CStrandTemplateDlgV3::TemplateChanged() const {
    return m_nRowCount != m_handedIn.rowCount || m_nColumnCount != m_handedIn.columnCount ||
           m_nLocation != m_handedIn.location ||
           !std::equal(&m_adTemplate[0][0],
                       &m_adTemplate[0][0] + kMaxPatternRows * kMaxPatternColumns,
                       &m_handedIn.values[0][0]);
}

bool EditShownStrandTemplate(StrandTemplateData& data, int units) {
    CStrandTemplateDlgV3 dlg;
    dlg.m_nUnits = units;
    dlg.m_nRowCount = data.rowCount;
    dlg.m_nColumnCount = data.columnCount;
    dlg.m_nLocation = data.layout;
    dlg.m_dWebLocation = data.webLocation;
    dlg.m_dSectionHeight = data.height;
    std::copy(&data.values[0][0], &data.values[0][0] + kMaxPatternRows * kMaxPatternColumns,
              &dlg.m_adTemplate[0][0]);
    dlg.m_bNewTemplate = 0;
    if (dlg.DoModal() != kIdOk) return false;
    data.rowCount = dlg.m_nRowCount;
    data.columnCount = dlg.m_nColumnCount;
    data.layout = dlg.m_nLocation;
    std::copy(&dlg.m_adTemplate[0][0],
              &dlg.m_adTemplate[0][0] + kMaxPatternRows * kMaxPatternColumns, &data.values[0][0]);
    data.newTemplate = dlg.m_bNewTemplate;
    return true;
}

bool EditStrandTemplate(StrandTemplateData& data, int units) {
    // The template in the units shown, and back: a value left as shown keeps its digits.
    const UnitExchange exchange(units);
    StrandTemplateData shown = data;
    shown.webLocation = exchange.In(data.webLocation, ConvertInchesMeters);
    shown.height = exchange.In(data.height, ConvertInchesMeters);
    for (int r = 0; r < kMaxPatternRows; ++r)
        TemplateRowIn(exchange, data.values[r], shown.values[r]);
    if (!EditShownStrandTemplate(shown, units)) return false;
    data.rowCount = shown.rowCount;
    data.columnCount = shown.columnCount;
    data.layout = shown.layout;
    data.newTemplate = shown.newTemplate;
    for (int r = 0; r < kMaxPatternRows; ++r)
        TemplateRowBack(exchange, data.values[r], shown.values[r]);
    return true;
}

}  // namespace kordel
