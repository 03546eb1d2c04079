/*
 * Shows every row of a set of load tables in a read-only grid and returns the row the user picked.
 * OnInitDialog flattens the 1-based tables into m_rowOf, a list of (table, row) pairs in table
 * order. It then sizes the grid to the heading rows plus one row per pair and fills each data row
 * from LoadTableRowCells. OnOK maps the focused grid row back through m_rowOf and copies that
 * row's table, row, spacing, span and slab into the m_nSel and m_dSel members. Callers fill
 * m_tables and m_strSectionName before DoModal and read the selection after it returns kIdOk.
 */
#include "dialogs/tools/load_table_results_dlg.h"

#include <algorithm>
#include <cstdio>

#include "platform/text_format.h"
namespace kordel {

using namespace platform::ui;

namespace {

// Titles in the first row and units in the second. Each row has exactly kLoadTableGridColumns
// entries, in the order LoadTableRowCells builds its cells, so a column must change in both
// places.
constexpr const char* kHeadings[kLoadTableGridHeadingRows][kLoadTableGridColumns] = {
    {"Spacing", "Span", "t,slab", "Req'd f'ci", "Strands", "Camber", "fb @ mid", "ft @ mid",
     "Mu @ mid", "Mr @ mid", "Governing"},
    {"(ft)", "(ft)", "(in)", "(ksi)", "(no.)", "(in)", "(ksi)", "(ksi)", "(k-ft)", "(k-ft)",
     "Mode"},
};

// Any mode other than strength- or sag-governed, including a value outside the known ones, shows
// as "Stress".
const char* ModeName(int mode) {
    switch (mode) {
        case kLoadTableModeStrengthGoverned:
            return "Strength";
        case kLoadTableModeSagGoverned:
            return "LT Sag";
        default:
            return "Stress";
    }
}

}  // namespace

// The cells of a table's row, every one as the screen shows a number: a value that rounds to
// zero as the zero it is ("0.00", never "-0.00"). A grid's cell is no fixed-pitch column, so
// each keeps all its decimals.
std::vector<std::string> LoadTableRowCells(const LoadTable& t, int r) {
    // The cells follow the kHeadings column order. The Mr cell gets an "a" prefix only when the
    // row's over-reinforced flag equals exactly 1, and %1.0f widens to fit: 1234.6 shows as "1235"
    // or "a1235".
    std::vector<std::string> cells = {
        Format("%5.2f", t.m_dSpacing),
        Format("%4.0f", t.m_adSpan[r]),
        Format("%5.2f", t.m_dSlab),
        Format("%5.3f", t.m_adFci[r]),
        Format("%3d", t.m_anStrands[r]),
        Format("%5.2f", t.m_adCamber[r]),
        Format("%5.3f", t.m_adFbMid[r]),
        Format("%5.3f", t.m_adFtMid[r]),
        Format("%6.0f", t.m_adMuMid[r]),
        Format("%s%1.0f", t.m_anOverReinforced[r] == 1 ? "a" : "", t.m_adMrMid[r]),
        ModeName(t.m_anMode[r]),
    };
    // This works on the rounded text, so -0.0004 formatted as "-0.000" becomes "0.000".
    for (std::string& cell : cells) cell = WithoutNegativeZeros(std::move(cell));
    return cells;
}

// The lambda runs once on the first call, and every instance then shares the result. The grid is a
// custom control of class "MFCGridCtrl" that OnInitDialog attaches.
const DialogTemplate& CLoadTableTabularResultsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_LOAD_TABLE_RESULTS;
        d.caption = "Load Table Results";
        d.size = {470, 250};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Section ID:", 7, 9, 40, 8),
            MakeControl(ControlKind::Edit, IDC_LTR_SECTION_NAME, "", 50, 7, 120, 12,
                        kStyleReadOnly),
            MakeControl(ControlKind::Custom, IDC_LTR_GRID, "MFCGridCtrl", 7, 25, 456, 198,
                        kStyleGroup),
            MakeControl(ControlKind::DefPushButton, kIdOk, "Set as Current Design", 7, 229, 90, 14,
                        kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Close", 413, 229, 50, 14),
        };
        return d;
    }();
    return t;
}

CLoadTableTabularResultsDlg::CLoadTableTabularResultsDlg() : Dialog(Template()) {}

void CLoadTableTabularResultsDlg::DoDataExchange(DataExchange& dx) {
    // The section name is the only value exchanged, and its box is read-only.
    dx.Text(IDC_LTR_SECTION_NAME, m_strSectionName);
}

bool CLoadTableTabularResultsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The grid window must be attached before any of the grid calls below.
    m_grid.Attach(CreateControlWindow(IDC_LTR_GRID, m_grid), IDC_LTR_GRID);

    m_rowOf.clear();
    // Tables run from index 1 to the count, clamped to kMaxLoadTables, so a count that is too
    // large cannot index past the array and a negative count yields no rows.
    const int tables = std::clamp(m_tables.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const int rows = std::clamp(m_tables.m_aTables[t].m_nRows, 0, kMaxLoadTableRows);
        for (int r = 1; r <= rows; ++r) m_rowOf.emplace_back(t, r);
    }
    // Example: two tables of 3 and 5 rows give 8 pairs, and with two heading rows that makes 10
    // grid rows.
    const int gridRows = kLoadTableGridHeadingRows + static_cast<int>(m_rowOf.size());
    m_grid.SetRowCount(gridRows);
    m_grid.SetColumnCount(kLoadTableGridColumns);
    m_grid.SetFixedRowCount(kLoadTableGridHeadingRows);
    m_grid.m_bAllowDragDrop = true;
    for (int c = 0; c < kLoadTableGridColumns; ++c) m_grid.SetColumnWidth(c, 60);
    m_grid.FitColumnsToWidth();

    for (int h = 0; h < kLoadTableGridHeadingRows; ++h) {
        for (int c = 0; c < kLoadTableGridColumns; ++c) m_grid.SetCellText(h, c, kHeadings[h][c]);
    }
    for (int g = kLoadTableGridHeadingRows; g < gridRows; ++g) {
        // Grid row g maps to pair g minus the heading rows. With two heading rows, grid row 2 is
        // the first pair.
        const auto [t, r] = m_rowOf[static_cast<size_t>(g - kLoadTableGridHeadingRows)];
        const std::vector<std::string> cells = LoadTableRowCells(m_tables.m_aTables[t], r);
        for (int c = 0; c < kLoadTableGridColumns; ++c) {
            m_grid.SetCellText(g, c, cells[static_cast<size_t>(c)]);
            // ReadOnly is ORed into the existing state so the cell's other state bits are kept.
            m_grid.SetCellState(g, c, m_grid.GetCellState(g, c) | kGridCellStateReadOnly);
        }
    }
    // Only a row of a table can become the design.
    if (!m_rowOf.empty()) {
        // Focusing the first data row means OnOK has a selection even if the user clicks nothing.
        m_grid.SetFocusCell(kLoadTableGridHeadingRows, 0);
    } else {
        EnableItem(kIdOk, false);
    }
    return true;
}

void CLoadTableTabularResultsDlg::OnOK() {
    // A focus cell in a heading row gives a negative index, and OnOK then returns without closing.
    const int g = m_grid.GetFocusCell().row - kLoadTableGridHeadingRows;
    if (g < 0 || g >= static_cast<int>(m_rowOf.size())) return;
    const auto [t, r] = m_rowOf[static_cast<size_t>(g)];
    // The values as the table holds them, not as the cells show them rounded.
    m_nSelTable = t;
    m_nSelRow = r;
    // Spacing and slab hold one value per table; span holds one value per row.
    m_dSelSpacing = m_tables.m_aTables[t].m_dSpacing;
    m_dSelSpan = m_tables.m_aTables[t].m_adSpan[r];
    m_dSelSlab = m_tables.m_aTables[t].m_dSlab;
    EndDialog(kIdOk);
}

}  // namespace kordel
