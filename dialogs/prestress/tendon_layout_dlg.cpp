/*
 * Builds and runs the post-tensioning tendon table: the dialog template, a jacking-fraction field
 * whose range follows the chosen stress basis, and a grid with one heading row and one row per
 * tendon. The tendon array is the source of truth. FillGrid writes it to the cells; ReadGrid reads
 * the cells back through CellNumber; ComputeForces then derives each tendon's steel area and
 * jacking force from its strand count, the unit area, the fraction and the basis stress. A cell
 * edit is read only when no cell is out of its column's range. OK refuses the first such cell,
 * then checks each tendon's centroids against the section height before closing.
 */
#include "dialogs/prestress/tendon_layout_dlg.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "controls/in_place_edit.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/strand_groups.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

std::string Format(const char* format, double value) {
    return FormatValue(format, value);
}

std::string FormatInt(int value) {
    return FormatCount("%2d", value);
}

}  // namespace

// The vertex X sits at mid-length and the end X at the girder length, both in the girder's ft; a
// 100 ft girder gives vertex 50 and end 100. "%2d" pads the number to two characters, so tendon 3
// is named "Tendon 3" with a space before the digit.
PostTensioningTendon NewTendon(int number, double girderLength) {
    PostTensioningTendon t;
    char name[32];
    std::snprintf(name, sizeof name, "Tendon%2d", number);
    t.m_strName = name;
    t.m_adProfile[kProfileVertex][kProfileX] = girderLength / 2.0;
    t.m_adProfile[kProfileEnd][kProfileX] = girderLength;
    t.m_fZ = 0.75f;  // in
    // "L" is one of the three letters the row-1 combo offers, so a new tendon shows a valid
    // choice.
    t.m_strStressingEnd.assign(1, 'L');
    return t;
}

const DialogTemplate& CGirderTendonLayoutDlg::Template() {
    // The template is built once, on the first call, and every later call returns the same object.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_POST_TENSIONING_TENDONS;
        d.caption = "Post-Tensioning Tendons";
        d.size = {470, 151};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "No. Tendons:", 7, 9, 46, 9),
            MakeControl(ControlKind::Edit, IDC_TENDON_COUNT, "", 55, 7, 26, 12,
                        kStyleReadOnly | kStyleRight),
            MakeControl(ControlKind::Spin, IDC_TENDON_COUNT_SPIN, "", 81, 7, 10, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Jacking stress basis:", 110, 9, 74, 9),
            MakeControl(ControlKind::RadioButton, IDC_TENDON_BASIS_FPY, "fpy", 186, 8, 30, 10,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_TENDON_BASIS_FPU, "fpu", 218, 8, 30, 10),
            MakeControl(ControlKind::Label, kIdStatic, "Jacking fraction:", 270, 9, 60, 9),
            MakeControl(ControlKind::Edit, IDC_TENDON_JACKING_FRACTION, "", 332, 7, 40, 12,
                        kStyleGroup),
            MakeControl(ControlKind::Custom, IDC_TENDON_GRID, "MFCGridCtrl", 7, 26, 456, 98),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 357, 130, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 413, 130, 50, 14),
        };
        return d;
    }();
    return t;
}

// The radio buttons only store the basis. Forces follow it the next time the grid is read or the
// count changes. The fraction's range lambda reads it each time the field is checked.
CGirderTendonLayoutDlg::CGirderTendonLayoutDlg() : Dialog(Template()) {
    OnSpin(IDC_TENDON_COUNT_SPIN,
           [this](int pos, int delta) { return OnTendonsDeltaPos(pos, delta); });
    m_commands.On(IDC_TENDON_BASIS_FPY, [this] { m_nPTJackingBasis = kJackingOfFpy; });
    m_commands.On(IDC_TENDON_BASIS_FPU, [this] { m_nPTJackingBasis = kJackingOfFpu; });
}

std::span<const TendonLayoutField> CGirderTendonLayoutDlg::Fields() {
    using D = CGirderTendonLayoutDlg;
    // The table is static so the returned span stays valid. With basis fpu the range is built from
    // fpu and fpy; with any other basis it is built from fpy twice.
    static const TendonLayoutField fields[] = {
        {IDC_TENDON_JACKING_FRACTION,
         &decl::kJackingFraction,
         &D::m_dPtJackingFraction,
         {},
         nullptr,
         [](const D& d) {
             const double basis =
                 d.m_nPTJackingBasis == kJackingOfFpu ? d.m_dPTStrandFpu : d.m_dPTStrandFpy;
             return JackingFractionRange(basis, d.m_dPTStrandFpy);
         }},
    };
    return fields;
}

void CGirderTendonLayoutDlg::DoDataExchange(DataExchange& dx) {
    dx.Readout(IDC_TENDON_COUNT, m_nTendonCount);  // the arrows set it
    ExchangeFields(dx, *this, Fields(), false);
}

// The spin's upper end, taken from its own limit of 0 to kTendonSpinMax together with the count
// the dialog opened with, so a design holding more tendons is not cut short.
int CGirderTendonLayoutDlg::MostTendons() const {
    return static_cast<int>(
        CountsTaken(platform::Between(0, kTendonSpinMax), m_nOpenedTendons).max);
}

// Every loop over m_aTendons, m_afArea and m_afPjack goes through this bound. A negative count
// gives no tendons and an empty table; a count above kMaxTendons stops at kMaxTendons.
int CGirderTendonLayoutDlg::UsedTendons() const {
    return std::clamp(m_nTendonCount, 0, kMaxTendons);
}

bool CGirderTendonLayoutDlg::OnInitDialog() {
    // The count is clamped before the base initialisation, so every later step and the readout
    // work with a count in range.
    m_nTendonCount = UsedTendons();
    Dialog::OnInitDialog();
    if (m_nPTJackingBasis == kJackingOfFpy) CheckRadioButton(IDC_TENDON_BASIS_FPY);
    if (m_nPTJackingBasis == kJackingOfFpu) CheckRadioButton(IDC_TENDON_BASIS_FPU);

    m_grid.Attach(CreateControlWindow(IDC_TENDON_GRID, m_grid), IDC_TENDON_GRID);
    m_grid.SetOwner(this);
    CheckCells(m_grid, [this] { return CellRules(); });
    // One heading row plus one row per tendon: row r holds tendon r-1, the mapping that FillGrid,
    // CellNumber and ReadGrid all rely on.
    m_grid.SetRowCount(m_nTendonCount + 1);
    m_grid.SetColumnCount(kTendonColumnCount);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.m_bAllowDragDrop = true;
    const char* headings[kTendonColumnCount] = {
        "Tendon",  "Strands", "Duct Dia,in", "CG @ Beam End,in", "CG @ Mid-Length,in",
        "HLoc,in", "Z,in",    "Stress End",  "Area,in2",         "Pjack,kip"};
    // Every column as wide as its heading, no narrower than its start width; the room left
    // over spread across them.
    constexpr int kFixedRows = 1;  // AutoSizeColumn's style: the headings
    for (int c = 0; c < kTendonColumnCount; ++c) {
        m_grid.SetCellText(0, c, headings[c]);
        m_grid.AutoSizeColumn(c, kFixedRows, false);
        m_grid.SetColumnWidth(c, std::max(m_grid.GetColumnWidth(c), 45));
    }
    m_grid.ExpandColumnsToFit();
    // The forces must exist before FillGrid, which shows m_afArea and m_afPjack.
    ComputeForces();
    FillGrid();
    // A design with more tendons than the spin offers keeps them all; the spin then steps
    // from as many as it came with.
    m_nOpenedTendons = m_nTendonCount;
    SetSpinRange(IDC_TENDON_COUNT_SPIN, 0, MostTendons());
    SetSpinPos(IDC_TENDON_COUNT_SPIN, m_nTendonCount);
    return true;
}

void CGirderTendonLayoutDlg::ComputeForces() {
    // Area is strands times unit area, and Pjack is area times fraction times basis stress. For
    // example, 12 strands of 0.153 in2 give 1.836 in2; with fraction 0.75 and fpu 270 ksi that is
    // about 371.8 kip. With no basis set the stress is 0, so the force is 0. The area is rounded
    // to float before it is multiplied.
    for (int t = 0; t < UsedTendons(); ++t) {
        const float area = static_cast<float>(m_aTendons[t].m_nStrands * m_dPTStrandUnitArea);
        const double fps = m_nPTJackingBasis == kJackingOfFpy   ? m_dPTStrandFpy
                           : m_nPTJackingBasis == kJackingOfFpu ? m_dPTStrandFpu
                                                                : 0.0;  // ksi
        m_afArea[t] = area;
        m_afPjack[t] = static_cast<float>(static_cast<double>(area) * m_dPtJackingFraction * fps);
    }
}

// Writes only the rows of tendons in use; callers set the grid's row count first. The first column
// shows the row number, not a stored value.
void CGirderTendonLayoutDlg::FillGrid() {
    const int n = UsedTendons();
    for (int t = 0; t < n; ++t) {
        const PostTensioningTendon& T = m_aTendons[t];
        const int row = t + 1;
        m_grid.SetCellText(row, kTendonColNumber, FormatInt(row));
        m_grid.SetCellText(row, kTendonColStrands, FormatInt(T.m_nStrands));
        m_grid.SetCellText(row, kTendonColDuct,
                           Format("%5.2f", static_cast<double>(T.m_fDuctDiameter)));
        m_grid.SetCellText(row, kTendonColCgEnd,
                           Format("%5.2f", T.m_adProfile[kProfileStart][kProfileCg]));
        m_grid.SetCellText(row, kTendonColCgMid,
                           Format("%5.2f", T.m_adProfile[kProfileVertex][kProfileCg]));
        m_grid.SetCellText(row, kTendonColLocation,
                           Format("%5.2f", T.m_adProfile[kProfileStart][kProfileLocation]));
        m_grid.SetCellText(row, kTendonColZ, Format("%5.2f", static_cast<double>(T.m_fZ)));
        m_grid.SetCellText(row, kTendonColArea, Format("%5.2f", static_cast<double>(m_afArea[t])));
        m_grid.SetCellText(row, kTendonColPjack,
                           Format("%5.1f", static_cast<double>(m_afPjack[t])));
        SetComputedCell(m_grid, row, kTendonColArea);
        SetComputedCell(m_grid, row, kTendonColPjack);
    }
    // With no tendons there is no row 1 to hold the combo.
    if (n == 0) return;
    // The stressing end is chosen once, in row 1, for every tendon.
    if (!dynamic_cast<CGridCellCombo*>(m_grid.GetCell(1, kTendonColStressEnd)))
        m_grid.SetCellClass(1, kTendonColStressEnd,
                            [] { return std::make_unique<CGridCellCombo>(); });
    if (auto* combo = dynamic_cast<CGridCellCombo*>(m_grid.GetCell(1, kTendonColStressEnd))) {
        combo->SetChoices({"L", "R", "B"});
        combo->m_bChooseOnly = true;
    }
    m_grid.SetCellText(1, kTendonColStressEnd, m_aTendons[0].m_strStressingEnd);
    // Rows below the first show their own stored end, marked like the computed columns. ReadGrid
    // overwrites them with row 1's end.
    for (int t = 1; t < n; ++t) {
        m_grid.SetCellText(t + 1, kTendonColStressEnd, m_aTendons[t].m_strStressingEnd);
        SetComputedCell(m_grid, t + 1, kTendonColStressEnd);
    }
}

// `row` must lie between 1 and the tendon count, because it indexes m_aTendons[row - 1]. Columns
// not listed, such as area and Pjack, are parsed from the cell's text.
double CGirderTendonLayoutDlg::CellNumber(int row, int col) const {
    // A cell not edited keeps the tendon's value with all its digits (the grid shows two
    // decimals); one typed is taken as typed.
    const PostTensioningTendon& T = m_aTendons[row - 1];
    switch (col) {
        case kTendonColStrands:
            return CellValue(m_grid, row, col, FormatInt(T.m_nStrands), T.m_nStrands);
        case kTendonColDuct:
            return CellValue(m_grid, row, col, "%5.2f", static_cast<double>(T.m_fDuctDiameter));
        case kTendonColCgEnd:
            return CellValue(m_grid, row, col, "%5.2f", T.m_adProfile[kProfileStart][kProfileCg]);
        case kTendonColCgMid:
            return CellValue(m_grid, row, col, "%5.2f", T.m_adProfile[kProfileVertex][kProfileCg]);
        case kTendonColLocation:
            return CellValue(m_grid, row, col, "%5.2f",
                             T.m_adProfile[kProfileStart][kProfileLocation]);
        case kTendonColZ:
            return CellValue(m_grid, row, col, "%5.2f", static_cast<double>(T.m_fZ));
        default:
            return TypedCellNumber(m_grid.GetCellText(row, col));
    }
}

// Each cell is read through CellNumber, so a cell left unedited keeps the tendon's full precision.
// The strand count is made a whole number by WholeCount.
void CGirderTendonLayoutDlg::ReadGrid() {
    const int n = UsedTendons();
    for (int t = 0; t < n; ++t) {
        const int row = t + 1;
        const double strands = CellNumber(row, kTendonColStrands);
        const double duct = CellNumber(row, kTendonColDuct);
        const double cgEnd = CellNumber(row, kTendonColCgEnd);
        const double cgMid = CellNumber(row, kTendonColCgMid);
        const double location = CellNumber(row, kTendonColLocation);
        const double z = CellNumber(row, kTendonColZ);
        PostTensioningTendon& T = m_aTendons[t];
        T.m_nStrands = WholeCount(strands);
        T.m_fDuctDiameter = static_cast<float>(duct);
        T.m_adProfile[kProfileStart][kProfileCg] = cgEnd;
        T.m_adProfile[kProfileVertex][kProfileCg] = cgMid;
        T.m_adProfile[kProfileStart][kProfileLocation] = location;
        // The grid has one horizontal-location column, so the start and the vertex take the same
        // location.
        T.m_adProfile[kProfileVertex][kProfileLocation] = location;
        T.m_fZ = static_cast<float>(z);
        T.m_strStressingEnd = m_grid.GetCellText(row, kTendonColStressEnd);
    }
    // Forces are recomputed from the counts just read. After that, every tendon is given tendon
    // 1's stressing end, the only one the grid lets the user choose.
    ComputeForces();
    for (int t = 1; t < n; ++t) m_aTendons[t].m_strStressingEnd = m_aTendons[0].m_strStressingEnd;
}

GridCellRules CGirderTendonLayoutDlg::CellRules() const {
    // What each column typed into takes, in the inches the grid shows: a whole count of strands
    // a file can hold, a duct narrower than the web it runs in, centroids within the section's
    // height, half the narrowest duct from each face, and offsets either way. OK holds each
    // tendon to the section with its own duct and its offset (TendonCentroidFault).
    double narrowest = 0;  // in
    for (int t = 0; t < UsedTendons(); ++t) {
        const double duct = static_cast<double>(m_aTendons[t].m_fDuctDiameter);
        narrowest = t == 0 ? duct : std::min(narrowest, duct);
    }
    const platform::NumberRange within = TendonCentroidRange(m_dSectionHeight, narrowest);
    GridCellRules rules;
    rules.rowName = "Tendon";
    rules.cells = {
        GridCellRange::Of(kTendonColStrands, decl::kTendonStrands, false),
        GridCellRange::Of(kTendonColDuct, decl::kDuctDiameter, false,
                          DuctDiameterRange(m_dWebWidth)),
        GridCellRange::Of(kTendonColCgEnd, decl::kTendonCgEnd, false, within),
        GridCellRange::Of(kTendonColCgMid, decl::kTendonCgMid, false, within),
        GridCellRange::Of(kTendonColLocation, decl::kTendonLocation, false),
        GridCellRange::Of(kTendonColZ, decl::kTendonZ, false),
    };
    // The stressing end is chosen from its list; a text pasted there is one of them too.
    static const char* const kEnds[] = {"L", "R", "B"};
    // The stressing end is a text column whose only accepted words are L, R and B. The array is
    // static, so the pointer stored in `end` stays valid after return.
    GridCellRange end{kTendonColStressEnd, "stressing end", {}, ""};
    end.words = kEnds;
    rules.cells.push_back(end);
    return rules;
}

// Rows 1 to the count are checked against CellRules, with values taken through CellNumber so that
// untouched cells use the tendons' exact values.
std::optional<GridCellRefusal> CGirderTendonLayoutDlg::FirstRefusedCell() const {
    const auto value = [this](int row, int col) { return CellNumber(row, col); };
    return FirstCellOutOfRange(UsedTendons(), CellRules(), value);
}

bool CGirderTendonLayoutDlg::OnTendonsDeltaPos(int pos, int delta) {
    // Returning false refuses a step outside 0 to MostTendons.
    const int n = pos + delta;
    if (n < 0 || n > MostTendons()) return false;
    // The tendons coming into use start as new ones.
    for (int t = std::max(m_nTendonCount, 0); t < n; ++t)
        m_aTendons[t] = NewTendon(t + 1, m_dGirderLength);
    m_nTendonCount = n;
    // A fraction typed and not yet read is kept rather than overwritten by the member.
    if (const auto typed = ParseNumber(GetDlgItemText(IDC_TENDON_JACKING_FRACTION)))
        m_dPtJackingFraction = *typed;
    // Writes the new count and the kept fraction back to the edits. The fraction was read from its
    // edit first, so this does not undo typing.
    UpdateData(false);
    // The count, and possibly the fraction, have changed, so the forces are recomputed before the
    // table is redrawn.
    ComputeForces();
    m_grid.SetRowCount(n + 1);
    FillGrid();
    InvalidateItem(kIdStatic);
    return true;
}

bool CGirderTendonLayoutDlg::OnGridEndEdit(CGridCtrl&, CCellID) {
    // A cell outside its range stays as typed, for OK to refuse; nothing is read until then.
    if (FirstRefusedCell()) return true;
    ReadGrid();
    // Redrawing after the read shows the new area and Pjack, and shows the edited numbers in the
    // grid's own format.
    FillGrid();
    ReadTyped();
    InvalidateItem(kIdStatic);
    return true;
}

void CGirderTendonLayoutDlg::OnOK() {
    // A refused cell is shown and the dialog stays open.
    if (ShowCellRefusal(*this, IDC_TENDON_GRID, m_grid, FirstRefusedCell())) return;
    // ReadGrid runs before the centroid checks. A later refusal therefore still leaves the tendons
    // holding the typed values.
    ReadGrid();
    // Each tendon where the analysis lays it, its centroids raised by Z, within the section with
    // its duct.
    for (int t = 0; t < UsedTendons(); ++t) {
        const PostTensioningTendon& T = m_aTendons[t];
        const auto& p = T.m_adProfile;
        if (const std::optional<RuleFault> fault =
                TendonCentroidFault(t + 1, p[kProfileStart][kProfileCg],
                                    p[kProfileVertex][kProfileCg], static_cast<double>(T.m_fZ),
                                    static_cast<double>(T.m_fDuctDiameter), m_dSectionHeight)) {
            // A fault on anything other than the two centroids is pointed at the Z column.
            const int column = fault->field == kTendonRuleCgEnd   ? kTendonColCgEnd
                               : fault->field == kTendonRuleCgMid ? kTendonColCgMid
                                                                  : kTendonColZ;
            ShowCellRefusal(*this, IDC_TENDON_GRID, m_grid,
                            GridCellRefusal{t + 1, column, fault->reason});
            return;
        }
    }
    Dialog::OnOK();
}

}  // namespace kordel
