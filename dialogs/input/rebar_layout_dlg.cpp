/*
 * Runs the Girder Rebar and Deck Rebar dialogs, which share one template layout and one base class
 * that edits rows of longitudinal bars in a grid. PlaceIn must take the girder length and the top
 * height from the design before the dialog is shown, because OnOK checks each row's placement
 * against them. The spin sets how many rows are shown. Each finished cell edit reads only the
 * cells the user changed, recomputes each row's area and refills the grid. OnOK checks cell
 * ranges, bar lengths and placement, then the total bar count, and closes only when all of them
 * pass.
 */
#include "dialogs/input/rebar_layout_dlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/grid_cells.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Row number, quantity, bar size, height, start, end and area; only the area column (6) is
// computed.
constexpr int kColumns = 7;
constexpr int kDefaultBarSize = 4;  ///< the size a new row starts with

/// The layout template of both dialogs, `height` dialog units high.
DialogTemplate LayoutTemplate(int id, const char* caption, int height, int levelsId, int gridId) {
    // The grid takes the height less 53 units and the buttons sit 21 units above the bottom: 185
    // gives the girder grid 132 units, 146 gives the deck grid 93.
    DialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.size = {271, height};
    d.controls = {
        MakeControl(ControlKind::Label, kIdStatic, "No. Levels:", 7, 9, 40, 9),
        MakeControl(ControlKind::Edit, levelsId, "", 50, 7, 24, 12, kStyleNumber),
        MakeControl(ControlKind::Spin, IDC_REBAR_LEVELS_SPIN, "", 74, 7, 10, 12),
        MakeControl(ControlKind::Custom, gridId, "MFCGridCtrl", 7, 25, 257, height - 53),
        MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 158, height - 21, 50, 14, kStyleGroup),
        MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 214, height - 21, 50, 14),
    };
    return d;
}

}  // namespace

const DialogTemplate& CGirderRebarDlg::Template() {
    static const DialogTemplate t = LayoutTemplate(IDD_GIRDER_REBAR, "Girder Rebar", 185,
                                                   IDC_GIRDER_REBAR_LEVELS, IDC_GIRDER_REBAR_GRID);
    return t;
}

const DialogTemplate& CDeckRebarDlg::Template() {
    static const DialogTemplate t = LayoutTemplate(IDD_DECK_REBAR, "Deck Rebar", 146,
                                                   IDC_DECK_REBAR_LEVELS, IDC_DECK_REBAR_GRID);
    return t;
}

// The girder dialog reads the grid again at OK.
CGirderRebarDlg::CGirderRebarDlg()
    : CRebarLayoutDlg(Template(), IDC_GIRDER_REBAR_LEVELS, IDC_GIRDER_REBAR_GRID,
                      decl::kGirderBarRows, kGirderRebarMaxLevels, true, false) {}

// The deck dialog does not read the grid at OK, so its rows are what each finished edit already
// read.
CDeckRebarDlg::CDeckRebarDlg()
    : CRebarLayoutDlg(Template(), IDC_DECK_REBAR_LEVELS, IDC_DECK_REBAR_GRID, decl::kDeckBarRows,
                      kDeckRebarMaxLevels, false, true) {}

CRebarLayoutDlg::CRebarLayoutDlg(const DialogTemplate& tmpl, int levelsId, int gridId,
                                 const platform::DeclaredField& levels, int maxLevels,
                                 bool readGridOnOk, bool deck)
    : Dialog(tmpl),
      m_levelsId(levelsId),
      m_gridId(gridId),
      m_levels(levels),
      m_maxLevels(maxLevels),
      m_readGridOnOk(readGridOnOk),
      m_deck(deck) {
    OnSpin(IDC_REBAR_LEVELS_SPIN, [this](int pos, int delta) { return OnLevelsSpin(pos, delta); });
    NameCountBox(IDC_REBAR_LEVELS_SPIN, levels);
}

// The girder's top is the section height. The deck's top is the deck thickness on a composite
// deck, else -1. A girder length of 0 or less makes OnOK skip the placement check.
void CRebarLayoutDlg::PlaceIn(const CKordelDoc& design) {
    m_dGirderLengthFt = design.m_dGirderLength;
    if (!m_deck) {
        m_dTopIn = design.m_dSectionHeight;
    } else {
        m_dTopIn = design.m_bCompositeDeck != 0 ? design.m_dDeckThickness : -1.0;
    }
}

void CRebarLayoutDlg::DoDataExchange(DataExchange& dx) {
    // The count is the spin's: a count typed is taken through its steps (the rows they bring).
    dx.Readout(m_levelsId, m_nLevels);
}

bool CRebarLayoutDlg::OnInitDialog() {
    // A design may hold more rows than the arrows offer (a file allows 11 of each): they are
    // all shown, and kept unless the user takes them away; the arrows then step up to as many.
    m_nLevels = std::clamp(m_nLevels, 0, kMaxLongitRebarRows);
    Dialog::OnInitDialog();
    m_grid.Attach(CreateControlWindow(m_gridId, m_grid), m_gridId);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    // One heading row plus one row per level.
    m_grid.SetRowCount(m_nLevels + 1);
    m_grid.SetColumnCount(kColumns);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.m_bAllowDragDrop = true;
    // Row number and quantity get 35 units and the rest 60, before the columns are stretched to
    // fit the grid.
    for (int c = 0; c < kColumns; ++c) m_grid.SetColumnWidth(c, c <= 1 ? 35 : 60);
    m_grid.FitColumnsToWidth(true);
    const bool us = m_nUnits == kUnitsUS;
    const char* headings[kColumns] = {"Grp",
                                      "Qty",
                                      "Bar Size",
                                      us ? "Ht,in" : "Ht,m",
                                      us ? "Start,ft" : "Start,m",
                                      us ? "End,ft" : "End,m",
                                      us ? "Area,in2" : "Area,mm2"};
    for (int c = 0; c < kColumns; ++c) m_grid.SetCellText(0, c, headings[c]);
    FillGrid();
    // The arrows' upper limit comes from CountsTaken, given the declared range and the rows held.
    // OnLevelsSpin refuses any step beyond it.
    const int fewest = static_cast<int>(m_levels.range.min);
    m_mostLevels =
        static_cast<int>(CountsTaken(platform::Between(fewest, m_maxLevels), m_nLevels).max);
    SetSpinRange(IDC_REBAR_LEVELS_SPIN, fewest, m_mostLevels);
    SetSpinPos(IDC_REBAR_LEVELS_SPIN, m_nLevels);
    return true;
}

void CRebarLayoutDlg::FillGrid() {
    // US lengths show two decimals and metric three: 12.5 becomes "12.50" or "12.500".
    const char* length = m_nUnits == kUnitsUS ? "%5.2f" : "%6.3f";
    for (int r = 0; r < m_nLevels; ++r) {
        const double* row = m_aRows[r];
        char number[16];
        std::snprintf(number, sizeof number, "%2d", r + 1);
        m_grid.SetCellText(r + 1, 0, number);
        m_grid.SetCellText(r + 1, 1, FormatValue("%5.0f", row[kRebarRowBars]));
        m_grid.SetCellText(r + 1, 2, FormatValue("%5.0f", row[kRebarRowBarSize]));
        m_grid.SetCellText(r + 1, 3, FormatValue(length, row[kRebarRowElevation]));
        m_grid.SetCellText(r + 1, 4, FormatValue(length, row[kRebarRowStart]));
        m_grid.SetCellText(r + 1, 5, FormatValue(length, row[kRebarRowEnd]));
        m_grid.SetCellText(r + 1, 6, FormatValue("%5.2f", row[kRebarRowArea]));
        // The area is greyed and read-only; ReadGrid recomputes it.
        SetComputedCell(m_grid, r + 1, 6);
    }
}

// Cells still showing their value keep it unrounded. The area is always recomputed from the
// quantity and the size, so it never drifts from them.
void CRebarLayoutDlg::ReadGrid() {
    const char* length = m_nUnits == kUnitsUS ? "%5.2f" : "%6.3f";
    for (int r = 0; r < m_nLevels; ++r) {
        double* row = m_aRows[r];
        ReadChangedCell(m_grid, r + 1, 1, "%5.0f", row[kRebarRowBars]);
        ReadChangedCell(m_grid, r + 1, 2, "%5.0f", row[kRebarRowBarSize]);
        ReadChangedCell(m_grid, r + 1, 3, length, row[kRebarRowElevation]);
        ReadChangedCell(m_grid, r + 1, 4, length, row[kRebarRowStart]);
        ReadChangedCell(m_grid, r + 1, 5, length, row[kRebarRowEnd]);
        row[kRebarRowArea] =
            RebarRowArea(row[kRebarRowBars], row[kRebarRowBarSize], m_nUnits != kUnitsUS);
    }
}

void CRebarLayoutDlg::ResetRow(int r) {
    double* row = m_aRows[r];
    row[kRebarRowBars] = 0;
    row[kRebarRowBarSize] = kDefaultBarSize;
    row[kRebarRowElevation] = 0;
    row[kRebarRowStart] = 0;
    row[kRebarRowEnd] = 0;
}

// Steps outside 0 to m_mostLevels are swallowed. From 3 rows stepping up to 5, rows 3 and 4 start
// with no bars, size 4 and area 0. Rows dropped by stepping down stay in m_aRows but are reset if
// they come back into use.
bool CRebarLayoutDlg::OnLevelsSpin(int pos, int delta) {
    const int p = pos + delta;
    if (p < 0 || p > m_mostLevels) return true;
    if (delta > 0) {
        // Only the rows coming into use start afresh.
        for (int r = std::max(m_nLevels, 0); r < p; ++r) {
            ResetRow(r);
            // ResetRow leaves the area alone, so it is cleared here.
            m_aRows[r][kRebarRowArea] = 0;
        }
        m_nLevels = p;
    } else {
        m_nLevels = p;
        // Keeps a cleared first row ready for the next step up.
        if (m_nLevels == 0) ResetRow(0);
    }
    m_grid.SetRowCount(m_nLevels + 1);
    FillGrid();
    // Writes the new count to the edit box.
    UpdateData(false);
    InvalidateItem(kIdStatic);
    return true;
}

// The grid is refilled after reading so the edited text is reformatted and the new area appears.
bool CRebarLayoutDlg::OnGridEndEdit(CGridCtrl&, CCellID) {
    ReadGrid();
    FillGrid();
    UpdateData(true);
    InvalidateItem(kIdStatic);
    return true;
}

GridCellRules CRebarLayoutDlg::CellRules() const {
    // A count of bars, a size from the bar table, a height and two positions along the girder
    // that exist.
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    rules.rowName = "Row";
    rules.cells = {
        GridCellRange::Of(1, decl::kBarsInRow, metric),
        GridCellRange::Of(2, decl::kBarRowSize, metric),
        GridCellRange::Of(3, decl::kBarRowHeight, metric),
        GridCellRange::Of(4, decl::kBarRowStart, metric),
        GridCellRange::Of(5, decl::kBarRowEnd, metric),
    };
    return rules;
}

void CRebarLayoutDlg::OnOK() {
    if (m_readGridOnOk) ReadGrid();
    // Grid rows are 1-based, so row 1 is m_aRows[0]. Columns 1 to 5 map to the five editable
    // values.
    const auto value = [this](int row, int column) {
        const double* r = m_aRows[row - 1];
        return column == 1   ? r[kRebarRowBars]
               : column == 2 ? r[kRebarRowBarSize]
               : column == 3 ? r[kRebarRowElevation]
               : column == 4 ? r[kRebarRowStart]
                             : r[kRebarRowEnd];
    };
    // On a refusal the offending cell is shown and the dialog stays open.
    if (ShowCellRefusal(*this, m_gridId, m_grid,
                        FirstCellOutOfRange(m_nLevels, CellRules(), value)))
        return;
    // Each row's bars start before they end, on the girder, at a height within their part of
    // it: the rules the design file reader applies (a row of no bars has none to lay).
    const bool metric = m_nUnits != kUnitsUS;
    // The bound keeps the loop inside m_aRows.
    for (int r = 0; r < std::min(m_nLevels, kMaxLongitRebarRows); ++r) {
        const double* row = m_aRows[r];
        // The negated test also skips a NaN quantity.
        if (!(row[kRebarRowBars] >= 1)) continue;
        const std::string name = "Row " + std::to_string(r + 1);
        if (const std::optional<RuleFault> fault =
                BarLengthFault(name, row[kRebarRowStart], row[kRebarRowEnd], kFeet.Name(metric))) {
            ShowCellRefusal(*this, m_gridId, m_grid, GridCellRefusal{r + 1, 4, fault->reason});
            return;
        }
        if (!(m_dGirderLengthFt > 0)) continue;  // no girder given to place the row in
        // Height and start are converted to stored units before they are compared with the top
        // height and the girder length.
        if (const std::optional<RuleFault> fault = BarRowPlaceFault(
                name, m_deck, kInchesAsMetres.Stored(row[kRebarRowElevation], metric), m_dTopIn,
                kFeet.Stored(row[kRebarRowStart], metric), m_dGirderLengthFt, metric)) {
            // A height fault points at the height column, any other fault at the start column.
            const int column = fault->field == kBarRowRuleHeight ? 3 : 4;
            ShowCellRefusal(*this, m_gridId, m_grid, GridCellRefusal{r + 1, column, fault->reason});
            return;
        }
    }
    // The bar list of a group holds 201 bars: rows that call for more are sent back.
    const double bars = RebarRowBarCount(m_aRows, m_nLevels);
    if (bars > kMaxRebarBars) {
        char text[160];
        // A count of 1e9 or more is shown as 999999999, so the int conversion cannot overflow.
        std::snprintf(text, sizeof text, kTooManyBarsMessage,
                      bars < 1e9 ? static_cast<int>(bars) : 999999999);
        MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    Dialog::OnOK();
}

}  // namespace kordel
