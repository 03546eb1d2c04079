/*
 * Edits a spliced girder's segment count and, in a grid, each segment's length and the closure
 * pour after it, with their sum shown beside the overall girder length. The count lives in
 * m_nSegments and the lengths in m_adSegments, which the grid mirrors: FillGrid writes the array
 * into the cells, ReadGrid reads the cells back, and ComputeSum totals the array into the sum box.
 * A cell edit runs read, sum, fill; a spin changes the count, then runs sum and fill. OK reads
 * everything once more and refuses out-of-range cells or a sum that does not match the overall
 * length.
 */
#include "dialogs/input/girder_segment_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "drawing/drawing_style.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

// Built by the lambda on the first call and kept for every later call.
const DialogTemplate& CGirderSegementDetailsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_GIRDER_SEGMENTS;
        d.caption = "Girder Segment Details";
        d.size = {260, 160};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "No. of Segments:", 7, 9, 60, 9),
            MakeControl(ControlKind::Edit, IDC_SEGMENT_COUNT, "", 70, 7, 22, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_SEGMENT_COUNT_SPIN, "", 92, 7, 10, 12),
            MakeControl(ControlKind::Custom, IDC_SEGMENT_GRID, "MFCGridCtrl", 7, 25, 246, 70),
            MakeControl(ControlKind::Label, IDC_SEGMENT_OVERALL_LABEL,
                        "Overall Girder Length,ft:", 7, 103, 100, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SEGMENT_OVERALL, "", 110, 101, 50, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, IDC_SEGMENT_SUM_LABEL, "Sum of Segs + Closures,ft:", 7,
                        119, 100, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SEGMENT_SUM, "", 110, 117, 50, 12,
                        kStyleRight),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 147, 139, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 203, 139, 50, 14),
        };
        return d;
    }();
    return t;
}

// Spins of the count go to OnCountSpin, which refuses a position outside 1..kMaxSegments.
CGirderSegementDetailsDlg::CGirderSegementDetailsDlg() : Dialog(Template()) {
    OnSpin(IDC_SEGMENT_COUNT_SPIN, [this](int pos, int delta) { return OnCountSpin(pos, delta); });
    NameCountBox(IDC_SEGMENT_COUNT_SPIN, decl::kSegments);
}

std::span<const GirderSegmentField> CGirderSegementDetailsDlg::Fields() {
    using D = CGirderSegementDetailsDlg;
    // The count goes with the rows the grid's table has.
    static const GirderSegmentField fields[] = {
        {IDC_SEGMENT_COUNT, &decl::kSegments, &D::m_nSegments},
    };
    return fields;
}

// Only the count is a number field; the flag asks for metric handling when the design is not in US
// units. The two sunken frames only show strings formatted elsewhere.
void CGirderSegementDetailsDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
    dx.Text(IDC_SEGMENT_OVERALL, m_strOverallLength);
    dx.Text(IDC_SEGMENT_SUM, m_strSegmentSum);
}

bool CGirderSegementDetailsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Clamped first, because the count sets the grid's rows and indexes m_adSegments, which has
    // kMaxSegments rows.
    m_nSegments = std::clamp(m_nSegments, 1, kMaxSegments);
    if (m_nUnits == kUnitsUS) {
        m_strOverallLength = FormatValue("%5.2f", m_dOverallLength);
    } else {
        SetDlgItemText(IDC_SEGMENT_SUM_LABEL, "Sum of Segs + Closures,m:");
        SetDlgItemText(IDC_SEGMENT_OVERALL_LABEL, "Overall Girder Length,m:");
        m_strOverallLength = FormatValue("%6.3f", m_dOverallLength);
    }
    UpdateData(false);
    // ComputeSum works from the array alone, so it can run before the grid exists.
    ComputeSum();
    SetSpinRange(IDC_SEGMENT_COUNT_SPIN, 1, kMaxSegments);
    SetSpinPos(IDC_SEGMENT_COUNT_SPIN, m_nSegments);

    m_grid.Attach(CreateControlWindow(IDC_SEGMENT_GRID, m_grid), IDC_SEGMENT_GRID);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    // One header row sits above the segments, so 3 segments give 4 rows; column 0 is the fixed
    // column for the segment number.
    m_grid.SetRowCount(m_nSegments + 1);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.m_bAllowDragDrop = true;
    // Every column starts at 120, then the number column narrows to 80 before the columns are
    // fitted to the grid's width.
    for (int c = 0; c < 3; ++c) m_grid.SetColumnWidth(c, 120);
    m_grid.SetColumnWidth(0, 80);
    m_grid.FitColumnsToWidth(true);
    const bool us = m_nUnits == kUnitsUS;
    m_grid.SetCellText(0, 0, "Segment No.");
    m_grid.SetCellText(0, 1, us ? "Segment Length,ft" : "Segment Length,m");
    m_grid.SetCellText(0, 2, us ? "Closure Pour Length,ft" : "Closure Pour Length,m");
    FillGrid();
    return true;
}

void CGirderSegementDetailsDlg::FillGrid() {
    // Two decimals in feet and five in metres; ReadGrid uses the same formats to recognise a cell
    // that has not changed.
    const char* format = m_nUnits == kUnitsUS ? "%5.2f" : "%8.5f";
    // Every shown cell is cleared first, so the closure cell of a row that has just become the
    // last shows nothing.
    for (int i = 1; i <= m_nSegments; ++i) {
        for (int c = 0; c < 3; ++c) m_grid.SetCellText(i, c, "");
    }
    for (int i = 1; i <= m_nSegments; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d", i);
        m_grid.SetCellText(i, 0, number);
        m_grid.SetCellText(i, 1, FormatValue(format, m_adSegments[i - 1][0]));
        if (i < m_nSegments) {
            m_grid.SetCellText(i, 2, FormatValue(format, m_adSegments[i - 1][1]));
            // State 0 and white remove the read-only flag and the grey this row carried if it was
            // the last before the count grew.
            m_grid.SetCellState(i, 2, 0);
            m_grid.SetCellBackColor(i, 2, kWhite);
        }
    }
    // The last row's closure cell is made read-only and grey. With 3 segments, rows 1 and 2 take a
    // closure and row 3 does not.
    m_grid.SetCellState(m_nSegments, 2,
                        m_grid.GetCellState(m_nSegments, 2) | kGridCellStateReadOnly);
    m_grid.SetCellBackColor(m_nSegments, 2, drawing::kReadOnlyCellGrey);
}

void CGirderSegementDetailsDlg::ReadGrid() {
    // A cell that still shows its value as the grid wrote it keeps the value to its last digit:
    // the grid shows two decimals (five in metres), a length may have more.
    const char* format = m_nUnits == kUnitsUS ? "%5.2f" : "%8.5f";
    // Grid row i is m_adSegments[i - 1]; array column c is grid column c + 1, after the number
    // column.
    for (int i = 1; i <= m_nSegments; ++i) {
        for (int c = 0; c < 2; ++c) {
            double& value = m_adSegments[i - 1][c];
            // The last segment has no closure after it: its cell shows nothing, and holds none.
            const bool shown = c == 0 || i < m_nSegments;
            value = shown ? CellValue(m_grid, i, c + 1, format, value) : 0.0;
        }
    }
}

void CGirderSegementDetailsDlg::ComputeSum() {
    // Sums in float. Segments of 40 and 50 ft with a 1.5 ft closure between them give 91.50; any
    // closure stored for the last segment is skipped.
    float sum = 0.0f;
    for (int i = 0; i < m_nSegments; ++i) {
        sum += static_cast<float>(m_adSegments[i][0]);
        if (i + 1 < m_nSegments) sum += static_cast<float>(m_adSegments[i][1]);
    }
    m_fSegmentSum = sum;
    m_strSegmentSum =
        FormatValue(m_nUnits == kUnitsUS ? "%5.2f" : "%6.3f", static_cast<double>(sum));
    // Shows the new sum, and also writes the current count back to its edit.
    UpdateData(false);
}

bool CGirderSegementDetailsDlg::OnCountSpin(int pos, int delta) {
    // The position the spin would move to; outside 1..kMaxSegments it is refused with false.
    const int k = pos + delta;
    if (k < 1 || k > kMaxSegments) return false;
    if (delta <= 0) {
        m_nSegments = k;
        // When the count drops to one, that segment takes the whole overall length and no closure,
        // so the sum then matches the girder.
        if (k == 1) {
            m_adSegments[0][0] = m_dOverallLength;
            m_adSegments[0][1] = 0.0;
        }
        UpdateData(false);
    } else {
        // The segments coming into use start empty.
        for (int s = std::max(m_nSegments, 0); s < k; ++s) {
            m_adSegments[s][0] = 0.0;
            m_adSegments[s][1] = 0.0;
        }
        m_nSegments = k;
    }
    // The grid's rows follow the new count, and the sum and cells are redone from the array, which
    // OnGridEndEdit keeps current after each edit.
    m_grid.SetRowCount(m_nSegments + 1);
    ComputeSum();
    FillGrid();
    InvalidateItem(kIdStatic);
    return true;
}

bool CGirderSegementDetailsDlg::OnGridEndEdit(CGridCtrl&, CCellID) {
    // The edited cell is taken into the array, the total is refreshed, and every cell is rewritten
    // in the grid's format.
    ReadGrid();
    ComputeSum();
    FillGrid();
    InvalidateItem(kIdStatic);
    return true;
}

GridCellRules CGirderSegementDetailsDlg::CellRules() const {
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    // A segment is a piece of girder: it has a length. A closure pour may be left out (0).
    rules.cells = {
        GridCellRange::Of(kSegmentLength + 1, decl::kSegmentLength, metric),
        GridCellRange::Of(kSegmentClosure + 1, decl::kClosureLength, metric),
    };
    // No closure after the last segment.
    rules.applies = [this](int row, int column) {
        // Grid columns are the array indices plus one. With 3 segments, rows 1 and 2 take the
        // closure column and row 3 skips it.
        return column != kSegmentClosure + 1 || row < m_nSegments;
    };
    rules.cellName = [](int row, const GridCellRange& cell) {
        // Names a cell by its declared name and its row, followed by " length".
        return std::string(cell.name) + " " + std::to_string(row) + " length";
    };
    return rules;
}

bool CGirderSegementDetailsDlg::LengthsInRange() {
    // Maps the 1-based grid row and column of the rules onto the array, so the check runs on the
    // values as read, not on the cell text.
    const auto value = [this](int row, int column) { return m_adSegments[row - 1][column - 1]; };
    // ShowCellRefusal gives true when it refused a cell; negated, true means every cell passed.
    return !ShowCellRefusal(*this, IDC_SEGMENT_GRID, m_grid,
                            FirstCellOutOfRange(m_nSegments, CellRules(), value));
}

void CGirderSegementDetailsDlg::OnOK() {
    // Reads the count; if the exchange fails, the dialog stays open.
    if (!UpdateData(true)) return;
    // Taken before any resize, while the grid's rows are still the ones the user edited.
    ReadGrid();
    if (m_grid.GetRowCount() != m_nSegments + 1) {
        // A count typed rather than spun: the grid takes its rows, a new one with no length yet.
        m_grid.SetRowCount(m_nSegments + 1);
        FillGrid();
    }
    ComputeSum();
    // A bad cell stops OK here, before the sum rule is checked.
    if (!LengthsInRange()) return;
    // The rule the design file reader holds a spliced girder to, on the lengths as shown.
    if (SegmentSumFault(std::clamp(m_nSegments, 1, kMaxSegments), m_adSegments, m_dOverallLength,
                        m_nUnits != kUnitsUS ? "m" : "ft")) {
        MessageBox(kSumMessage, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    EndDialog(kIdOk);
}

}  // namespace kordel
