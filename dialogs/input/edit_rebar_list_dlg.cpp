/*
 * Runs the Edit Rebar List dialog around a grid that shows one bar per row beneath a heading row.
 * OnInitDialog clamps the bar count, attaches the grid and hooks CellRules as the check for typed
 * cells; FillGrid then writes the bars. Only the last column can be edited. OnOK reads that column
 * for every bar, checks all values against the same CellRules, and writes the transverse locations
 * back only when none is refused.
 */
#include "dialogs/input/edit_rebar_list_dlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/grid_cells.h"
#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

namespace {

constexpr int kColumns = 6;
// Every column before this one is made fixed, so only this column takes typed input.
constexpr int kTransverseColumn = 5;  ///< the one column the user edits
constexpr const char* kLocationFormat = "%7.3f";

std::string FormatInt(int value) {
    char text[16];
    // Pads to two characters, so 5 becomes " 5"; 16 bytes hold any int.
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

}  // namespace

const DialogTemplate& CEditRebarListDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_EDIT_REBAR_LIST;
        d.caption = "Edit Rebar List";
        d.size = {380, 200};
        d.controls = {
            MakeControl(ControlKind::Custom, IDC_REBAR_LIST_GRID, "MFCGridCtrl", 7, 7, 366, 165),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 267, 179, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 323, 179, 50, 14),
        };
        return d;
    }();
    return t;
}

CEditRebarListDlg::CEditRebarListDlg() : Dialog(Template()) {}

bool CEditRebarListDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Keeps the grid's row count, and the indexing of m_aBars and of the locations array in OnOK,
    // within kMaxRebarBars.
    m_nBarCount = std::clamp(m_nBarCount, 0, kMaxRebarBars);
    m_grid.Attach(CreateControlWindow(IDC_REBAR_LIST_GRID, m_grid), IDC_REBAR_LIST_GRID);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    // One heading row plus one row per bar, so bar i sits on grid row i + 1.
    m_grid.SetRowCount(m_nBarCount + 1);
    m_grid.SetColumnCount(kColumns);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(kTransverseColumn);  // all but the transverse location
    m_grid.m_bAllowDragDrop = true;
    for (int c = 0; c < kColumns; ++c)
        m_grid.SetColumnWidth(c, c <= 1 ? 35 : c == kTransverseColumn ? 95 : 70);
    m_grid.FitColumnsToWidth(true);
    const bool us = m_nUnits == kUnitsUS;
    const char* headings[kColumns] = {"ID",
                                      "Size",
                                      us ? "Height,in" : "Height,m",
                                      us ? "Start Loc,ft" : "Start Loc,m",
                                      us ? "End Loc,ft" : "End Loc,m",
                                      us ? "Transverse Loc,in" : "Transverse Loc,m"};
    for (int c = 0; c < kColumns; ++c) m_grid.SetCellText(0, c, headings[c]);
    FillGrid();
    return true;
}

void CEditRebarListDlg::FillGrid() {
    for (int i = 0; i < m_nBarCount; ++i) {
        const RebarBar& bar = m_aBars[i];
        m_grid.SetCellText(i + 1, 0, FormatInt(i + 1));
        m_grid.SetCellText(i + 1, 1, FormatInt(bar.m_nBarSize));
        // The grid shows only the start point's y and z and the x of both ends; a bar's end y and
        // end z are not shown.
        m_grid.SetCellText(i + 1, 2, FormatValue(kLocationFormat, bar.m_adStart[kBarY]));
        m_grid.SetCellText(i + 1, 3, FormatValue(kLocationFormat, bar.m_adStart[kBarX]));
        m_grid.SetCellText(i + 1, 4, FormatValue(kLocationFormat, bar.m_adEnd[kBarX]));
        m_grid.SetCellText(i + 1, 5, FormatValue(kLocationFormat, bar.m_adStart[kBarZ]));
    }
}

GridCellRules CEditRebarListDlg::CellRules() const {
    // A location is a distance either side of the girder's centreline.
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    rules.rowName = "Bar";
    rules.cells = {GridCellRange::Of(kTransverseColumn, decl::kBarTransverseLocation, metric)};
    return rules;
}

void CEditRebarListDlg::OnOK() {
    // Only the transverse locations can be edited; every other value stays as it came, and so
    // does a location whose cell still shows it. Nothing is taken until every row holds one.
    double locations[kMaxRebarBars];
    for (int i = 0; i < m_nBarCount; ++i)
        locations[i] = CellValue(m_grid, i + 1, kTransverseColumn, kLocationFormat,
                                 m_aBars[i].m_adStart[kBarZ]);
    // Maps a grid row back to its bar, so row 1 reads locations[0]; the column is ignored because
    // the rules cover only the transverse column.
    const auto value = [&](int row, int) { return locations[row - 1]; };
    // On a refusal OnOK returns before any bar is changed, and the dialog stays open.
    if (ShowCellRefusal(*this, IDC_REBAR_LIST_GRID, m_grid,
                        FirstCellOutOfRange(m_nBarCount, CellRules(), value)))
        return;
    // Only the start point's z is written; the end point's z stays as it came.
    for (int i = 0; i < m_nBarCount; ++i) m_aBars[i].m_adStart[kBarZ] = locations[i];
    Dialog::OnOK();
}

}  // namespace kordel
