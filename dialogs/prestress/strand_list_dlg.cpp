#include "dialogs/prestress/strand_list_dlg.h"

#include <algorithm>

#include "dialogs/grid_cells.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CEditStrandCoordsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRAND_LIST;
        d.caption = "Strand List";
        d.size = {320, 329};
        d.controls = {
            MakeControl(ControlKind::Custom, IDC_STRAND_LIST_GRID, "MFCGridCtrl", 7, 7, 306, 292),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 207, 308, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 263, 308, 50, 14),
        };
        return d;
    }();
    return t;
}

CEditStrandCoordsDlg::CEditStrandCoordsDlg() : Dialog(Template()) {}

bool CEditStrandCoordsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_nGroupCount = std::clamp(m_nGroupCount, 0, kMaxStrandGroups);
    m_nGridRows = m_nGroupCount + 1;
    const bool metric = m_nUnits != kUnitsUS;
    m_grid.Attach(CreateControlWindow(IDC_STRAND_LIST_GRID, m_grid), IDC_STRAND_LIST_GRID);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    m_grid.SetRowCount(m_nGridRows);
    m_grid.SetColumnCount(6);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.m_bAllowDragDrop = true;
    const char* headings[] = {"Grp",
                              "No",
                              metric ? "Elev @ Beam End,m" : "Elev @ Beam End,in",
                              metric ? "Elev @ Drape Point,m" : "Elev @ Drape Point,in",
                              "Pull Fraction",
                              metric ? "Horiz Loc,m" : "Horiz Loc,in"};
    for (int c = 0; c < 6; ++c) m_grid.SetCellText(0, c, headings[c]);
    const char* length = metric ? "%6.3f" : "%5.2f";
    for (int g = 0; g < m_nGroupCount; ++g) {
        const int row = g + 1;
        m_grid.SetCellText(row, 0, FormatCount("%2d", g + 1));
        m_grid.SetCellText(row, 1, FormatValue("%5.0f", m_aGroups[g][kGroupStrands]));
        m_grid.SetCellText(row, 2, FormatValue(length, m_aGroups[g][kGroupElevationEnd]));
        m_grid.SetCellText(row, 3, FormatValue(length, m_aGroups[g][kGroupElevationDrape]));
        m_grid.SetCellText(row, kListColumnPull,
                           FormatValue("%5.3f", m_aGroups[g][kGroupPullFraction]));
        m_grid.SetCellText(row, kListColumnLocation,
                           FormatValue(length, m_aGroups[g][kGroupLocation]));
        for (int c = 1; c <= 3; ++c) SetComputedCell(m_grid, row, c);
    }
    // Every column as wide as its heading and its values, no narrower than its start width; the
    // room left over is spread across them. A grid too narrow for all scrolls sideways rather
    // than cut a heading short.
    for (int c = 0; c < 6; ++c) {
        m_grid.AutoSizeColumn(c, 3, false);
        m_grid.SetColumnWidth(c, std::max(m_grid.GetColumnWidth(c), c < 2 ? 35 : 70));
    }
    if (m_grid.GetTotalWidth() < GetItemClientSize(IDC_STRAND_LIST_GRID).cx)
        m_grid.FitColumnsToWidth(true);
    return true;
}

GridCellRules CEditStrandCoordsDlg::CellRules() const {
    // A pull is a fraction of fpu up to the highest pull of the strand before transfer, a
    // location the distance of the pair from the centreline.
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    rules.rowName = "Group";
    rules.cells = {
        GridCellRange::Of(kListColumnPull, decl::kGroupPullFraction, metric,
                          TopPullFractionRange(m_nStrandKind)),
        GridCellRange::Of(kListColumnLocation, decl::kGroupLocation, metric),
    };
    return rules;
}

void CEditStrandCoordsDlg::OnOK() {
    const bool metric = m_nUnits != kUnitsUS;
    const char* length = metric ? "%6.3f" : "%5.2f";
    // A cell left as it was shown keeps the group's own value: the grid shows it rounded. A
    // typed pull is a fraction of fpu up to the highest pull before transfer, and a location the
    // distance of the pair from the centreline; nothing is taken until every group holds both.
    double pulls[kMaxStrandGroups];
    double locations[kMaxStrandGroups];  // as shown
    for (int g = 0; g < m_nGroupCount; ++g) {
        pulls[g] =
            CellValue(m_grid, g + 1, kListColumnPull, "%5.3f", m_aGroups[g][kGroupPullFraction]);
        locations[g] =
            CellValue(m_grid, g + 1, kListColumnLocation, length, m_aGroups[g][kGroupLocation]);
    }
    const auto value = [&](int row, int column) {
        return column == kListColumnPull ? pulls[row - 1] : locations[row - 1];
    };
    if (ShowCellRefusal(*this, IDC_STRAND_LIST_GRID, m_grid,
                        FirstCellOutOfRange(m_nGroupCount, CellRules(), value)))
        return;
    for (int g = 0; g < m_nGroupCount; ++g) {
        m_aGroups[g][kGroupPullFraction] = pulls[g];
        m_aGroups[g][kGroupLocation] = locations[g];
    }
    EndDialog(kIdOk);
}

}  // namespace kordel
