/*
 * Edits a girder section's outer outline, its polygonal void and its circular voids, each in a
 * grid whose row count follows an edit box and spin button, beside an owner-drawn sketch. The
 * caller fills the public members, and OnInitDialog clamps the counts, records them as opened,
 * attaches the three grids and fills them from the arrays. A finished cell edit goes through
 * ReadGrid into the arrays, and a count changed by spin or by typing refills its grid; either
 * marks the properties stale. Calc Props and OK both take the counts, check every grid and then
 * the shape, in that order. Calc Props runs the calculation dialog and copies its seven properties
 * back, clearing the stale flag; OK is refused while the flag is set.
 */
#include "dialogs/libraries/section_coords_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "controls/data_validation.h"
#include "dialogs/libraries/calc_section_props_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/model_section.h"
#include "document/outline_rules.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Indexes m_anOpenedCounts and the snapshot in TakeCounts, and picks the count in OnCountSpin and
// CountRange, so the order must match those arrays.
enum CountKind { kOutline = 0, kVoid = 1, kCircles = 2 };

/// The columns of a grid no narrower than `widths` and each as wide as its widest text, so
/// that a coordinate reads whole ("-13.500", not "-13..."); the room left is spread over them.
void FitColumns(CGridCtrl& grid, std::initializer_list<int> widths) {
    // Column c takes the c-th minimum in `widths`.
    int c = 0;
    for (int width : widths) {
        grid.AutoSizeColumn(c, 0, false);
        grid.SetColumnWidth(c, std::max(width, grid.GetColumnWidth(c)));
        ++c;
    }
    // Run only after every column is sized, so only the room left over is spread.
    grid.ExpandColumnsToFit();
}

/// How the grids show a coordinate or a radius.
constexpr const char* kCoordinateFormat = "%7.3f";

/// Fills a point grid: "No.", x', y'.
void FillPointGrid(CGridCtrl& grid, int count, const double (*points)[kPointValueCount]) {
    // Row 0 holds the headings and point i sits on row i + 1; ReadGrid reads the rows back by the
    // same mapping.
    grid.SetRowCount(count + 1);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetCellText(0, 0, "No.");
    grid.SetCellText(0, 1, "x'");
    grid.SetCellText(0, 2, "y'");
    for (int i = 0; i < count; ++i) {
        char number[16];
        // Right-aligns the numbers below ten, so " 7" lines up with "12".
        std::snprintf(number, sizeof number, "%2d", i + 1);
        grid.SetCellText(i + 1, 0, number);
        // ReadGrid writes column c back to index c - 1, so the x' and y' columns must keep this
        // order.
        grid.SetCellText(i + 1, 1, FormatValue(kCoordinateFormat, points[i][kPointX]));
        grid.SetCellText(i + 1, 2, FormatValue(kCoordinateFormat, points[i][kPointY]));
    }
    FitColumns(grid, {30, 45, 45});
}

}  // namespace

const DialogTemplate& CSectionCoordsDlg::Template() {
    // A function-local static: built on the first call and shared by every instance of the dialog.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_SECTION_COORDS;
        d.caption = "Girder Section Coordinates";
        // Wide enough for a grid of two coordinates of a few hundred inches ("-100.125") beside
        // its row numbers and a scroll bar, and for one of three beside the sketch.
        d.size = {508, 214};
        d.controls = {
            MakeControl(ControlKind::GroupBox, IDC_COORDS_OUTLINE_GROUP, "Section Coordinates,in",
                        7, 5, 160, 202),
            MakeControl(ControlKind::Label, kIdStatic, "No. Coords:", 13, 19, 44, 9),
            MakeControl(ControlKind::Edit, IDC_COORDS_OUTLINE_COUNT, "", 59, 17, 26, 12,
                        kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_COORDS_OUTLINE_SPIN, "", 85, 17, 10, 12),
            MakeControl(ControlKind::Custom, IDC_COORDS_OUTLINE_GRID, "MFCGridCtrl", 13, 34, 148,
                        167),
            MakeControl(ControlKind::SunkenFrame, IDC_COORDS_SKETCH, "", 173, 9, 126, 180,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Void(s)", 305, 5, 196, 184),
            MakeControl(ControlKind::GroupBox, IDC_COORDS_VOID_GROUP, "Polygonal,in", 310, 15, 186,
                        98),
            MakeControl(ControlKind::Label, kIdStatic, "No. Coords:", 316, 28, 44, 9),
            MakeControl(ControlKind::Edit, IDC_COORDS_VOID_COUNT, "", 362, 26, 26, 12,
                        kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_COORDS_VOID_SPIN, "", 388, 26, 10, 12),
            MakeControl(ControlKind::Custom, IDC_COORDS_VOID_GRID, "MFCGridCtrl", 316, 42, 176, 66),
            MakeControl(ControlKind::GroupBox, IDC_COORDS_CIRCLE_GROUP, "Circular,in", 310, 116,
                        186, 68),
            MakeControl(ControlKind::Label, kIdStatic, "No. Voids:", 316, 129, 44, 9),
            MakeControl(ControlKind::Edit, IDC_COORDS_CIRCLE_COUNT, "", 362, 127, 26, 12,
                        kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_COORDS_CIRCLE_SPIN, "", 388, 127, 10, 12),
            MakeControl(ControlKind::Custom, IDC_COORDS_CIRCLE_GRID, "MFCGridCtrl", 316, 143, 176,
                        36),
            MakeControl(ControlKind::PushButton, IDC_COORDS_CALC, "Calc &Props", 173, 193, 60, 14),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 383, 193, 56, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 445, 193, 56, 14),
        };
        return d;
    }();
    return t;
}

CSectionCoordsDlg::CSectionCoordsDlg() : Dialog(Template()) {
    // Each spin passes its CountKind, so one handler serves all three counts.
    OnSpin(IDC_COORDS_OUTLINE_SPIN, [this](int p, int d) { return OnCountSpin(kOutline, p, d); });
    OnSpin(IDC_COORDS_VOID_SPIN, [this](int p, int d) { return OnCountSpin(kVoid, p, d); });
    OnSpin(IDC_COORDS_CIRCLE_SPIN, [this](int p, int d) { return OnCountSpin(kCircles, p, d); });
    NameCountBox(IDC_COORDS_OUTLINE_SPIN, decl::kOutlinePoints);
    NameCountBox(IDC_COORDS_VOID_SPIN, decl::kVoidPoints);
    NameCountBox(IDC_COORDS_CIRCLE_SPIN, decl::kCircularVoids);
    // The Calc Props button is wired here; OK and Cancel reach the Dialog overrides.
    m_commands.On(IDC_COORDS_CALC, [this] { OnCalcProps(); });
}

// The table is static and shared, so each range is a lambda that takes the dialog and reads that
// instance's opened counts through CountRange.
std::span<const SectionCountField> CSectionCoordsDlg::Fields() {
    using D = CSectionCoordsDlg;
    // The counts stay within the dialog's arrays: a count beyond them is refused before any
    // grid is read.
    static const SectionCountField fields[] = {
        {IDC_COORDS_OUTLINE_COUNT,
         &decl::kOutlinePoints,
         &D::m_nOutlinePointCount,
         {},
         nullptr,
         [](const D& d) { return d.CountRange(kOutline); }},
        {IDC_COORDS_VOID_COUNT,
         &decl::kVoidPoints,
         &D::m_nVoidPointCount,
         {},
         nullptr,
         [](const D& d) { return d.CountRange(kVoid); }},
        {IDC_COORDS_CIRCLE_COUNT,
         &decl::kCircularVoids,
         &D::m_nCircularVoidCount,
         {},
         nullptr,
         [](const D& d) { return d.CountRange(kCircles); }},
    };
    // ExchangeFields in DoDataExchange walks these rows to move the three counts between their
    // edit boxes and members.
    return fields;
}

// Circles are measured against kDialogCircularVoids and both point counts against
// kDialogCoordinates. The count recorded when the dialog opened goes along with them.
NumberRange CSectionCoordsDlg::CountRange(int which) const {
    return CountsTaken(which == kCircles ? kDialogCircularVoids : kDialogCoordinates,
                       m_anOpenedCounts[which]);
}

void CSectionCoordsDlg::DoDataExchange(DataExchange& dx) {
    // Covers only the three count boxes; the grid cells are read separately by ReadGrid.
    ExchangeFields(dx, *this, Fields(), false);
}

bool CSectionCoordsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The properties given with the section count as current until something is edited.
    m_bPropsStale = 0;
    // A section may hold more points or circles than the counts offer (a file holds up to the
    // arrays): every one is shown, and kept through OK.
    m_nOutlinePointCount = std::clamp(m_nOutlinePointCount, 0, kMaxOutlinePoints);
    m_nVoidPointCount = std::clamp(m_nVoidPointCount, 0, kMaxOutlinePoints);
    m_nCircularVoidCount = std::clamp(m_nCircularVoidCount, 0, kMaxCircularVoids);
    // Recorded after the clamp and before any edit; CountRange passes these on with each later
    // range check.
    m_anOpenedCounts[kOutline] = m_nOutlinePointCount;
    m_anOpenedCounts[kVoid] = m_nVoidPointCount;
    m_anOpenedCounts[kCircles] = m_nCircularVoidCount;
    // Any unit other than kUnitsUS only relabels the groups in metres; the values themselves are
    // not converted here.
    if (m_nUnits != kUnitsUS) {
        SetDlgItemText(IDC_COORDS_OUTLINE_GROUP, "Section Coordinates,m");
        SetDlgItemText(IDC_COORDS_VOID_GROUP, "Polygonal,m");
        SetDlgItemText(IDC_COORDS_CIRCLE_GROUP, "Circular,m");
    }
    // OnCountSpin refuses a count beyond the same MostOf bound, so the spin and the handler agree.
    SetSpinRange(IDC_COORDS_OUTLINE_SPIN, 0, MostOf(kOutline));
    SetSpinRange(IDC_COORDS_VOID_SPIN, 0, MostOf(kVoid));
    SetSpinRange(IDC_COORDS_CIRCLE_SPIN, 0, MostOf(kCircles));
    // The spins start at the clamped counts, not at the counts the caller set.
    SetSpinPos(IDC_COORDS_OUTLINE_SPIN, m_nOutlinePointCount);
    SetSpinPos(IDC_COORDS_VOID_SPIN, m_nVoidPointCount);
    SetSpinPos(IDC_COORDS_CIRCLE_SPIN, m_nCircularVoidCount);
    for (auto [grid, id] : {std::pair{&m_gridOutline, IDC_COORDS_OUTLINE_GRID},
                            std::pair{&m_gridVoid, IDC_COORDS_VOID_GRID},
                            std::pair{&m_gridCircles, IDC_COORDS_CIRCLE_GRID}}) {
        // Each grid window is created at its template control's place and attached under that id,
        // which ReadGrid later focuses on a refusal.
        grid->Attach(CreateControlWindow(id, *grid), id);
        grid->SetOwner(this);
        // An init-capture: clang before version 16 cannot capture a structured binding.
        CheckCells(*grid, [this, g = grid] { return CellRules(*g); });
    }
    // Filled only after the grid windows exist, because filling sets their rows and cells.
    FillOutlineGrid();
    FillVoidGrid();
    FillCircleGrid();
    return true;
}

void CSectionCoordsDlg::FillOutlineGrid() {
    FillPointGrid(m_gridOutline, m_nOutlinePointCount, m_adOutline);
    // Pushes the counts into their boxes, so a box always shows the row count its grid was just
    // given.
    UpdateData(false);
}

void CSectionCoordsDlg::FillVoidGrid() {
    FillPointGrid(m_gridVoid, m_nVoidPointCount, m_adVoidOutline);
    UpdateData(false);
}

// Unlike the point grids, this grid has no fixed number column: column c is array index c, as
// ReadGrid reads it back.
void CSectionCoordsDlg::FillCircleGrid() {
    CGridCtrl& grid = m_gridCircles;
    grid.SetRowCount(m_nCircularVoidCount + 1);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(0);
    const char* headings[] = {"x'", "y'", "Radius"};
    for (int c = 0; c < 3; ++c) grid.SetCellText(0, c, headings[c]);
    for (int i = 0; i < m_nCircularVoidCount; ++i)
        for (int c = 0; c < 3; ++c)
            grid.SetCellText(i + 1, c, FormatValue(kCoordinateFormat, m_adCircularVoid[i][c]));
    // The three minimum widths match those OnGridEndEdit gives this grid.
    FitColumns(grid, {45, 45, 45});
    UpdateData(false);
}

GridCellRules CSectionCoordsDlg::CellRules(const CGridCtrl& grid) const {
    // Grids are told apart by address; any grid that is neither circles nor outline is taken as
    // the void grid.
    const bool circles = &grid == &m_gridCircles;
    const bool outline = &grid == &m_gridOutline;
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    rules.rowName = outline ? "Point" : circles ? "Circle" : "Void point";
    // Point grids begin at column 1, after the number column; for example the outline rules cover
    // columns 1 and 2, and the circle rules cover 0, 1 and a radius at 2.
    const int first = circles ? 0 : 1;
    rules.cells = {GridCellRange::Of(first, decl::kCoordinateX, metric),
                   GridCellRange::Of(first + 1, decl::kCoordinateY, metric)};
    if (circles) rules.cells.push_back(GridCellRange::Of(2, decl::kCircleRadius, metric));
    return rules;
}

// The count comes from the member matching the grid, not from the grid's own rows.
bool CSectionCoordsDlg::ReadGrid(CGridCtrl& grid, bool take) {
    const bool circles = &grid == &m_gridCircles;
    const bool outline = &grid == &m_gridOutline;
    const int count = outline   ? m_nOutlinePointCount
                      : circles ? m_nCircularVoidCount
                                : m_nVoidPointCount;
    const int gridId = outline   ? IDC_COORDS_OUTLINE_GRID
                       : circles ? IDC_COORDS_CIRCLE_GRID
                                 : IDC_COORDS_VOID_GRID;
    const GridCellRules rules = CellRules(grid);
    // Also stops at the grid's last row, so a count ahead of the grid reads only the rows that
    // exist: with a count of 5 and four grid rows, rows 1 to 3 are read.
    for (int i = 0; i < count && i + 1 < grid.GetRowCount(); ++i) {
        for (const GridCellRange& cell : rules.cells) {
            const int c = cell.column;
            // Shows the message, moves focus to this grid and then to the offending cell;
            // returning false lets each check end the whole read at once.
            const auto refuse = [&](const std::string& message) {
                MessageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::None);
                GotoDlgCtrl(gridId);
                grid.SetFocusCell(i + 1, c);
                return false;
            };
            // Point grids write column c into index c - 1, because column 0 holds the row number.
            double& member = circles   ? m_adCircularVoid[i][c]
                             : outline ? m_adOutline[i][c - 1]
                                       : m_adVoidOutline[i][c - 1];
            // A coordinate not edited keeps all its digits: the grid shows three decimals.
            const double value = CellValue(grid, i + 1, c, kCoordinateFormat, member);
            // The first refused cell ends the read, so with `take` true the cells before it have
            // already been stored.
            if (std::isnan(value)) return refuse(kNotNumeric);
            if (!cell.Takes(value)) return refuse(cell.Refusal(rules.NameOf(i + 1, cell)));
            if (take) member = value;
        }
    }
    return true;
}

bool CSectionCoordsDlg::OnGridEndEdit(CGridCtrl& grid, CCellID) {
    // On a refusal ReadGrid has already shown its message, and the flag and sketch are left as
    // they were.
    if (ReadGrid(grid)) {
        m_bPropsStale = 1;
        InvalidateItem(IDC_COORDS_SKETCH);
    }
    // A longer number typed widens its column.
    if (&grid == &m_gridCircles) {
        // The minimum widths here match those the fill functions use for each grid.
        FitColumns(grid, {45, 45, 45});
    } else {
        FitColumns(grid, {30, 45, 45});
    }
    // The cell keeps what was typed, number or not.
    return true;
}

bool CSectionCoordsDlg::TakeCounts() {
    // The counts as they stand before the boxes are read, used to find which counts changed.
    const int before[3] = {m_nOutlinePointCount, m_nVoidPointCount, m_nCircularVoidCount};
    // UpdateData(true) runs the count fields' range checks and is false when one refuses.
    if (!UpdateData(true)) return false;
    // Only a grid whose count changed is refilled, because refilling rewrites every cell from the
    // arrays and drops text typed into a cell but not taken.
    if (m_nOutlinePointCount != before[kOutline]) FillOutlineGrid();
    if (m_nVoidPointCount != before[kVoid]) FillVoidGrid();
    if (m_nCircularVoidCount != before[kCircles]) FillCircleGrid();
    if (m_nOutlinePointCount != before[kOutline] || m_nVoidPointCount != before[kVoid] ||
        m_nCircularVoidCount != before[kCircles]) {
        m_bPropsStale = 1;
        // A typed count bypasses the spins, so their positions are set to match.
        SetSpinPos(IDC_COORDS_OUTLINE_SPIN, m_nOutlinePointCount);
        SetSpinPos(IDC_COORDS_VOID_SPIN, m_nVoidPointCount);
        SetSpinPos(IDC_COORDS_CIRCLE_SPIN, m_nCircularVoidCount);
        InvalidateItem(IDC_COORDS_SKETCH);
    }
    return true;
}

bool CSectionCoordsDlg::OnCountSpin(int which, int pos, int delta) {
    // The count the spin is moving to: position 3 with delta -1 asks for 2.
    const int count = pos + delta;
    // Out of range: nothing is changed and false is returned.
    if (count < 0 || count > MostOf(which)) return false;
    int& n = which == kOutline ? m_nOutlinePointCount
             : which == kVoid  ? m_nVoidPointCount
                               : m_nCircularVoidCount;
    // The rows coming into use start at zero; lowering to none zeroes the first entry.
    const auto zero = [&](int row) {
        if (which == kOutline) std::fill_n(m_adOutline[row], kPointValueCount, 0.0);
        if (which == kVoid) std::fill_n(m_adVoidOutline[row], kPointValueCount, 0.0);
        if (which == kCircles) std::fill_n(m_adCircularVoid[row], kCircularVoidValueCount, 0.0);
    };
    if (delta > 0) {
        // Only rows newly brought into use are zeroed: going from 3 to 4 zeroes row 3 and leaves
        // rows 0 to 2 alone. The max guards a negative count.
        for (int row = std::max(n, 0); row < count; ++row) zero(row);
    } else if (count == 0) {
        zero(0);
    }
    n = count;
    // A section of other points has other properties.
    m_bPropsStale = 1;
    // Refilling also pushes the new count into its box through UpdateData.
    if (which == kOutline) FillOutlineGrid();
    if (which == kVoid) FillVoidGrid();
    if (which == kCircles) FillCircleGrid();
    InvalidateItem(IDC_COORDS_SKETCH);
    return true;
}

bool CSectionCoordsDlg::ShapeAccepted() {
    // The rule the design file reader holds the shape to, on the coordinates in inches, worded
    // in the units shown.
    const bool metric = m_nUnits != kUnitsUS;
    // The check runs on a temporary model built here, so the dialog's own arrays are untouched.
    auto section = std::make_unique<SectionModel>();
    // Converts metres to inches for the model; in US units the factor is 1.
    SetCoordinates(*section, *this, metric ? 1.0 / kInToM : 1.0);
    const std::optional<RuleFault> fault = OutlineFault(*section, metric);
    // With no fault the shape passes silently.
    if (!fault) return true;
    MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    GotoDlgCtrl(IDC_COORDS_OUTLINE_GRID);
    return false;
}

void CSectionCoordsDlg::OnCalcProps() {
    // Counts come first, so each grid has the rows that the reads below expect.
    if (!TakeCounts()) return;
    // Cells were taken as they were edited, so these reads only check them (`take` false).
    for (CGridCtrl* grid : {&m_gridOutline, &m_gridVoid, &m_gridCircles})
        if (!ReadGrid(*grid, false)) return;
    if (!ShapeAccepted()) return;
    CCalcSectionPropsDlg calc;
    calc.m_nUnits = m_nUnits;
    calc.m_nSectionType = m_nSectionType;
    // The calculation dialog gets the coordinates unscaled, in the units this dialog shows.
    SetCoordinates(calc, *this, 1.0);
    // Cancelling the calculation leaves the properties stale and the old values in place.
    if (calc.DoModal() != kIdOk) return;
    m_bPropsStale = 0;
    // Only an accepted calculation clears the flag and replaces the seven gross properties.
    CopyGrossProperties(*this, calc);
    InvalidateItem(IDC_COORDS_SKETCH);
}

void CSectionCoordsDlg::OnOK() {
    if (!TakeCounts()) return;
    // A cell refused when it was typed still shows what was typed: OK refuses it again rather
    // than close on values the grid does not show.
    for (CGridCtrl* grid : {&m_gridOutline, &m_gridVoid, &m_gridCircles})
        if (!ReadGrid(*grid, false)) return;
    if (!ShapeAccepted()) return;
    // Reached only after the counts, cells and shape all pass; the stale check comes last.
    if (m_bPropsStale) {
        MessageBox(kRecalcProps, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    EndDialog(kIdOk);
}

void CSectionCoordsDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    if (id != IDC_COORDS_SKETCH) return;
    // A dot radius of 0 draws no origin dot.
    SectionSketchData data = SketchOf(*this, 0.0);
    data.axesAndCentroid = true;
    // The centroid drawn is the last one stored, which may be stale.
    data.centroid = m_dCentroid;
    DrawSectionSketch(dc, clientSize, data);
}

}  // namespace kordel
