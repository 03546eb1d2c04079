/*
 * Edits a girder's shear reinforcement as rows of zones held in m_aZones, shown in a grid either
 * as stirrups (gap, bar size, spaces and spacing typed; end and area per length computed) or as
 * steel areas (area and length typed; start and end computed). The caller fills the public fields
 * before the dialog opens and reads them back after OK. Grid edits flow through ReadGrid, then
 * Recompute, then FillGrid, and the spin, check box and radio handlers change the count or the
 * layout and refill the grid. m_bChanged is shared by every handler and decides whether ends are
 * recomputed and whether OK mirrors a symmetric pattern or hands back the count it opened with. OK
 * checks the zones on a copy before accepting, and OnDrawItem draws the zone boundaries over a
 * girder profile.
 */
#include "dialogs/input/transverse_rebar_dlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/grid_cells.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Each layout's columns are the zone number plus its values: six for stirrups, four for steel
// areas.
constexpr int kStirrupColumns = 7;
constexpr int kAreaColumns = 5;
// Values ResetZone gives a zone it brings into use: bar size 4 with a one-foot spacing for
// stirrups, or one length unit with no area for steel areas.
constexpr int kNewZoneBarSize = 4;
constexpr double kNewZoneSpacing = 12.0;         // in
constexpr double kNewZoneSpacingMetric = 304.8;  // mm: the same foot
constexpr double kNewZoneLength = 1.0;           // ft or m
// Each format is passed both to FormatValue when the grid is filled and to ReadChangedCell when it
// is read, so a cell is written and read with the same format.
constexpr const char* kLengthFormat = "%6.3f";
constexpr const char* kCountFormat = "%5.0f";
constexpr const char* kAreaFormat = "%5.2f";

}  // namespace

// Built once on the first call by the static lambda and shared by every instance of the dialog.
const DialogTemplate& CTransverseRebarPatDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_TRANSVERSE_REBAR;
        d.caption = "Transverse Rebar";
        d.size = {400, 262};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Zones:", 7, 9, 26, 9),
            MakeControl(ControlKind::Edit, IDC_TRANSVERSE_ZONES, "", 34, 7, 22, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_TRANSVERSE_ZONES_SPIN, "", 56, 7, 10, 12),
            MakeControl(ControlKind::Label, IDC_TRANSVERSE_LEGS_LABEL, "Legs/loc:", 74, 9, 34, 9),
            MakeControl(ControlKind::Edit, IDC_TRANSVERSE_LEGS, "", 109, 7, 20, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_TRANSVERSE_LEGS_SPIN, "", 129, 7, 10, 12),
            MakeControl(ControlKind::CheckBox, IDC_TRANSVERSE_SYMMETRIC, "Symmetric", 148, 8, 52,
                        10),
            MakeControl(ControlKind::SunkenFrame, IDC_TRANSVERSE_LENGTH, "", 205, 7, 188, 12),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Transverse Steel Type", 7, 24, 386, 26),
            MakeControl(ControlKind::RadioButton, IDC_TRANSVERSE_USE_STIRRUPS, "Use Stirrups", 14,
                        35, 80, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_TRANSVERSE_USE_AREA, "Use Shear Steel Area",
                        110, 35, 100, 10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Edit Transverse Rebar", 7, 54, 386, 122),
            MakeControl(ControlKind::Custom, IDC_TRANSVERSE_GRID, "MFCGridCtrl", 14, 66, 372, 103),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Girder Profile", 7, 180, 386, 56),
            MakeControl(ControlKind::SunkenFrame, IDC_TRANSVERSE_PROFILE, "", 14, 192, 372, 38,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 287, 241, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 343, 241, 50, 14),
        };
        return d;
    }();
    return t;
}

// Routes the two spins and the three buttons to the handlers below; the zone and leg spins are
// tied to the declared fields kStirrupZones and kStirrupLegs.
CTransverseRebarPatDlg::CTransverseRebarPatDlg() : Dialog(Template()) {
    OnSpin(IDC_TRANSVERSE_ZONES_SPIN,
           [this](int pos, int delta) { return OnZonesSpin(pos, delta); });
    OnSpin(IDC_TRANSVERSE_LEGS_SPIN, [this](int pos, int delta) { return OnLegsSpin(pos, delta); });
    NameCountBox(IDC_TRANSVERSE_ZONES_SPIN, decl::kStirrupZones);
    NameCountBox(IDC_TRANSVERSE_LEGS_SPIN, decl::kStirrupLegs);
    m_commands.On(IDC_TRANSVERSE_SYMMETRIC, [this] { OnSymmetric(); });
    m_commands.On(IDC_TRANSVERSE_USE_STIRRUPS, [this] { OnUseStirrups(); });
    m_commands.On(IDC_TRANSVERSE_USE_AREA, [this] { OnUseShearSteelArea(); });
}

void CTransverseRebarPatDlg::DoDataExchange(DataExchange& dx) {
    // The counts are the spins': a count typed is taken through their steps (the zones they
    // bring into use).
    dx.Readout(IDC_TRANSVERSE_ZONES, m_nZoneCount);
    dx.Readout(IDC_TRANSVERSE_LEGS, m_nLegs);
    dx.Check(IDC_TRANSVERSE_SYMMETRIC, m_bSymmetric);
    // ShowLengthText also writes this line to the control directly, so an exchange in either
    // direction keeps the same text.
    dx.Text(IDC_TRANSVERSE_LENGTH, m_strLength);
}

bool CTransverseRebarPatDlg::OnInitDialog() {
    // Bounds a caller's count to the array before any zone is indexed.
    m_nZoneCount = std::clamp(m_nZoneCount, 0, kMaxStirrupZones);
    // Taken before the halving, so OK can return an untouched pattern with its full count; for
    // example, 5 symmetric zones open as 2 rows and go back as 5.
    m_nOpenedZoneCount = m_nZoneCount;
    m_bChanged = false;
    // A symmetric pattern is edited as its left half.
    if (m_bSymmetric) m_nZoneCount /= 2;
    Dialog::OnInitDialog();
    CheckRadioButton(m_bStirrupLayout ? IDC_TRANSVERSE_USE_STIRRUPS : IDC_TRANSVERSE_USE_AREA);
    // The zone range depends on m_bSymmetric through MostZones, so it is set before the spin
    // position.
    SetZonesRange();
    SetSpinPos(IDC_TRANSVERSE_ZONES_SPIN, m_nZoneCount);
    ShowLengthText();
    SetSpinRange(IDC_TRANSVERSE_LEGS_SPIN, static_cast<int>(decl::kStirrupLegs.range.min),
                 static_cast<int>(decl::kStirrupLegs.range.max));
    SetSpinPos(IDC_TRANSVERSE_LEGS_SPIN, m_nLegs);
    SetStirrupControls(m_bStirrupLayout != 0);
    // The grid is created in place of the custom control, and owning it lets its end-of-edit calls
    // reach OnGridEndEdit.
    m_grid.Attach(CreateControlWindow(IDC_TRANSVERSE_GRID, m_grid), IDC_TRANSVERSE_GRID);
    m_grid.SetOwner(this);
    // A callback, not a fixed set of rules, so each check uses the layout and zone count current
    // at that moment.
    CheckCells(m_grid, [this] { return CellRules(); });
    FillGrid();
    return true;
}

void CTransverseRebarPatDlg::ShowLengthText() {
    char text[96];
    // For example, a 100 ft symmetric girder shows "Girder Half Length is:  50.00 ft".
    const double length = m_bSymmetric ? m_dGirderLength / 2.0 : m_dGirderLength;
    std::snprintf(text, sizeof text, Metric() ? "%7.3f m" : "%7.2f ft", length);
    m_strLength = std::string(m_bSymmetric ? "Girder Half Length is:" : "Girder Length is:") + text;
    SetDlgItemText(IDC_TRANSVERSE_LENGTH, m_strLength);
}

// The legs only enter the stirrup area per length, so the legs controls are disabled in the steel
// area layout.
void CTransverseRebarPatDlg::SetStirrupControls(bool enabled) {
    for (int id : {IDC_TRANSVERSE_LEGS_LABEL, IDC_TRANSVERSE_LEGS, IDC_TRANSVERSE_LEGS_SPIN})
        EnableItem(id, enabled);
}

// ---- The grid -----------------------------------------------------------------------------------

void CTransverseRebarPatDlg::FillGrid() {
    // Rebuilds the whole grid from m_aZones on each call: one header row, one row per zone, and
    // the zone number as the fixed column.
    const bool stirrups = m_bStirrupLayout != 0;
    const bool us = !Metric();
    const int columns = stirrups ? kStirrupColumns : kAreaColumns;
    m_grid.SetRowCount(m_nZoneCount + 1);
    m_grid.SetColumnCount(columns);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.m_bAllowDragDrop = true;
    for (int c = 0; c < columns; ++c) {
        // Stirrups: zone and size 40, area 80, the rest 65; steel areas: zone 40, area 100, the
        // rest 55. The columns are then fitted to the grid's width.
        const int width = stirrups ? (c == 0 || c == 2 ? 40
                                      : c == 6         ? 80
                                                       : 65)
                                   : (c == 0   ? 40
                                      : c == 1 ? 100
                                               : 55);
        m_grid.SetColumnWidth(c, width);
    }
    m_grid.FitColumnsToWidth(true);
    if (stirrups) {
        const char* headings[kStirrupColumns] = {"Zone",
                                                 us ? "Gap,ft" : "Gap,m",
                                                 "Size",
                                                 "Spaces",
                                                 us ? "Spacing,in" : "Spacing,mm",
                                                 us ? "End,ft" : "End,m",
                                                 us ? "Area,in2/ft" : "Area,mm2/mm"};
        for (int c = 0; c < kStirrupColumns; ++c) m_grid.SetCellText(0, c, headings[c]);
    } else {
        const char* headings[kAreaColumns] = {
            "Zone", us ? "Steel Area,in2/ft" : "Steel Area,mm2/mm", us ? "Length,ft" : "Length,m",
            us ? "Start,ft" : "Start,m", us ? "End,ft" : "End,m"};
        for (int c = 0; c < kAreaColumns; ++c) m_grid.SetCellText(0, c, headings[c]);
    }
    // Spacing is shown to two decimals in inches and as whole millimetres; ReadGrid picks the same
    // format.
    const char* spacingFormat = us ? "%5.2f" : "%5.0f";
    for (int k = 0; k < m_nZoneCount; ++k) {
        // Zone k lives in row k + 1, below the header row.
        const double* z = m_aZones[k];
        const int row = k + 1;
        char number[16];
        std::snprintf(number, sizeof number, "%2d", row);
        m_grid.SetCellText(row, 0, number);
        if (stirrups) {
            m_grid.SetCellText(row, 1, FormatValue(kLengthFormat, z[kZoneGap]));
            m_grid.SetCellText(row, 2, FormatValue(kCountFormat, z[kZoneBarSize]));
            m_grid.SetCellText(row, 3, FormatValue(kCountFormat, z[kZoneSpaces]));
            m_grid.SetCellText(row, 4, FormatValue(spacingFormat, z[kZoneSpacing]));
            m_grid.SetCellText(row, 5, FormatValue(kLengthFormat, z[kZoneEnd]));
            m_grid.SetCellText(row, 6, FormatValue(kAreaFormat, z[kZoneArea]));
            // Spaces and spacing are edited as gap and size are, whatever the area layout left.
            for (int c : {3, 4}) {
                // Spaces copies the state of gap, and spacing copies the state of size.
                m_grid.SetCellState(row, c, m_grid.GetCellState(row, c - 2));
                m_grid.SetCellBackColor(row, c, kWhite);
            }
            // End and area come from Recompute, so they are marked as computed.
            SetComputedCell(m_grid, row, 5);
            SetComputedCell(m_grid, row, 6);
        } else {
            m_grid.SetCellText(row, 1, FormatValue(kAreaFormat, z[kZoneArea]));
            m_grid.SetCellText(row, 2, FormatValue(kLengthFormat, z[kZoneLength]));
            // A zone's start is not stored; StirrupZoneStart derives it from the zones before it.
            m_grid.SetCellText(row, 3, FormatValue(kLengthFormat, StirrupZoneStart(m_aZones, k)));
            m_grid.SetCellText(row, 4, FormatValue(kLengthFormat, z[kZoneEnd]));
            SetComputedCell(m_grid, row, 3);
            SetComputedCell(m_grid, row, 4);
        }
    }
}

// Only cells the user changed are read, and only the layout's typed columns are read.
void CTransverseRebarPatDlg::ReadGrid() {
    const bool stirrups = m_bStirrupLayout != 0;
    const char* spacingFormat = Metric() ? "%5.0f" : "%5.2f";
    for (int k = 0; k < m_nZoneCount; ++k) {
        double* z = m_aZones[k];
        const int row = k + 1;
        bool read = false;
        if (stirrups) {
            // The bitwise |= evaluates every read, so a later changed cell is still taken after an
            // earlier one.
            read |= ReadChangedCell(m_grid, row, 1, kLengthFormat, z[kZoneGap]);
            read |= ReadChangedCell(m_grid, row, 2, kCountFormat, z[kZoneBarSize]);
            read |= ReadChangedCell(m_grid, row, 3, kCountFormat, z[kZoneSpaces]);
            read |= ReadChangedCell(m_grid, row, 4, spacingFormat, z[kZoneSpacing]);
        } else {
            read |= ReadChangedCell(m_grid, row, 1, kAreaFormat, z[kZoneArea]);
            read |= ReadChangedCell(m_grid, row, 2, kLengthFormat, z[kZoneLength]);
        }
        m_bChanged = m_bChanged || read;
    }
    // m_bChanged stays set once anything changed since opening, so from then on every read
    // recomputes; an untouched pattern keeps the ends it came with.
    if (m_bChanged) Recompute();
}

// Zones are worked in increasing order, so each zone's end is computed after all the zones before
// it have theirs.
void CTransverseRebarPatDlg::Recompute() {
    const bool stirrups = m_bStirrupLayout != 0;
    for (int k = 0; k < m_nZoneCount; ++k) {
        double* z = m_aZones[k];
        z[kZoneEnd] = StirrupZoneEnd(m_aZones, k, stirrups, Metric());
        if (stirrups) {
            // Only stirrups derive the area; in the steel area layout the area is typed.
            z[kZoneArea] = StirrupAreaPerLength(static_cast<int>(z[kZoneBarSize]), z[kZoneSpacing],
                                                m_nLegs, Metric());
        }
    }
}

// Read, recompute and refill, so the computed end and area cells show the new values before the
// controls are read back.
bool CTransverseRebarPatDlg::OnGridEndEdit(CGridCtrl&, CCellID) {
    ReadGrid();
    FillGrid();
    UpdateData(true);
    InvalidateItem(kIdStatic);
    return true;
}

// ---- The controls -------------------------------------------------------------------------------

void CTransverseRebarPatDlg::ResetZone(int k) {
    // The whole array is passed to StirrupZoneEnd, so the new zone's end follows the zones before
    // it.
    double* z = m_aZones[k];
    // Only the slots of the current layout are reset; the other layout's slots keep their values.
    if (m_bStirrupLayout) {
        z[kZoneGap] = 0;
        z[kZoneBarSize] = kNewZoneBarSize;
        z[kZoneSpaces] = 0;
        // A foot between stirrups, in the spacing's own unit.
        z[kZoneSpacing] = Metric() ? kNewZoneSpacingMetric : kNewZoneSpacing;
        z[kZoneEnd] = StirrupZoneEnd(m_aZones, k, true, Metric());
        // Uses the leg count current at the moment the zone is brought into use.
        z[kZoneArea] = StirrupAreaPerLength(kNewZoneBarSize, z[kZoneSpacing], m_nLegs, Metric());
    } else {
        z[kZoneArea] = 0;
        z[kZoneLength] = kNewZoneLength;
        z[kZoneEnd] = StirrupZoneEnd(m_aZones, k, false, Metric());
    }
}

// For example, if the declared maximum were 20, a symmetric pattern would edit at most 10 zones.
int CTransverseRebarPatDlg::MostZones() const {
    const int most = static_cast<int>(decl::kStirrupZones.range.max);
    return m_bSymmetric ? most / 2 : most;
}

void CTransverseRebarPatDlg::SetZonesRange() {
    SetSpinRange(IDC_TRANSVERSE_ZONES_SPIN, static_cast<int>(decl::kStirrupZones.range.min),
                 MostZones());
}

bool CTransverseRebarPatDlg::OnZonesSpin(int pos, int delta) {
    // Reads the controls first, so a count typed in the edit box is the count the step starts
    // from.
    UpdateData(true);
    const int p = pos + delta;
    // A step outside the range is still reported as handled, and leaves the count and the zones as
    // they are.
    if (p < 0 || p > MostZones()) return true;
    m_bChanged = true;
    if (delta > 0) {
        // Only the zones coming into use start afresh, each after the one before it.
        for (int k = std::max(m_nZoneCount, 0); k < p; ++k) ResetZone(k);
        m_nZoneCount = p;
    } else {
        // Zones dropped by a step down keep their values in the array, but a later step up resets
        // them through ResetZone.
        m_nZoneCount = p;
        if (m_nZoneCount == 0) ResetZone(0);
    }
    // Writes the new count to the edit box before the grid is refilled with that many rows.
    UpdateData(false);
    FillGrid();
    InvalidateItem(kIdStatic);
    return true;
}

bool CTransverseRebarPatDlg::OnLegsSpin(int pos, int delta) {
    const int p = pos + delta;
    // A leg count outside the declared range is not taken; the edit box is then rewritten with the
    // old count.
    if (decl::kStirrupLegs.Takes(p)) {
        m_nLegs = p;
        // Areas are not recomputed here; because m_bChanged is now set, the next grid read or OK
        // recomputes them with the new leg count.
        m_bChanged = true;
    }
    UpdateData(false);
    return true;
}

void CTransverseRebarPatDlg::OnSymmetric() {
    UpdateData(true);
    m_bChanged = true;
    // The range is reset first, so MostZones below already reflects the new symmetric state.
    SetZonesRange();
    if (m_bSymmetric) {
        // Turning symmetry on trims the rows to the half maximum; for example, 15 zones with a
        // half maximum of 10 keep the first 10.
        if (m_nZoneCount > MostZones()) {
            m_nZoneCount = MostZones();
            SetSpinPos(IDC_TRANSVERSE_ZONES_SPIN, m_nZoneCount);
            FillGrid();
            UpdateData(false);
        }
    } else {
        // The mirrored half held beyond the zones shown goes.
        for (int k = 0; k <= kMaxStirrupZones / 2; ++k) {
            // A zone that ends past midspan is cleared completely, in every value slot.
            if (m_aZones[k][kZoneEnd] > m_dGirderLength / 2.0)
                std::fill_n(m_aZones[k], kStirrupZoneValueCount, 0.0);
        }
    }
    // The label switches between the half length and the full length.
    ShowLengthText();
    InvalidateItem(kIdStatic);
}

void CTransverseRebarPatDlg::OnUseStirrups() {
    m_bStirrupLayout = 1;
    m_bChanged = true;
    CheckRadioButton(IDC_TRANSVERSE_USE_STIRRUPS);
    SetStirrupControls(true);
    // Stirrup values stay in their own slots while the steel area layout is shown, so Recompute
    // rebuilds the ends and areas from them and replaces any typed area.
    Recompute();
    FillGrid();
    InvalidateItem(kIdStatic);
    UpdateData(false);
}

void CTransverseRebarPatDlg::OnUseShearSteelArea() {
    m_bStirrupLayout = 0;
    m_bChanged = true;
    CheckRadioButton(IDC_TRANSVERSE_USE_AREA);
    SetStirrupControls(false);
    // Converts spacing units to length units: inches per foot or millimetres per metre. For
    // example, a 2 ft gap followed by 10 spaces at 12 in gives 2 + 120 / 12 = 12 ft.
    const double perLength = Metric() ? 1000.0 : 12.0;  // spacing units in a length unit
    for (int k = 0; k < m_nZoneCount; ++k) {
        double* z = m_aZones[k];
        // A zone without a length takes the extent of its stirrups.
        if (z[kZoneLength] == 0)
            z[kZoneLength] = z[kZoneGap] + z[kZoneSpaces] * z[kZoneSpacing] / perLength;
    }
    FillGrid();
    InvalidateItem(kIdStatic);
    UpdateData(false);
}

// The column numbers match the grid columns FillGrid writes for each layout.
GridCellRules CTransverseRebarPatDlg::CellRules() const {
    const bool metric = Metric();
    GridCellRules rules;
    rules.rowName = "Zone";
    if (m_bStirrupLayout != 0) {
        rules.cells = {
            GridCellRange::Of(1, decl::kZoneGap, metric),
            GridCellRange::Of(2, decl::kZoneBarSize, metric),
            GridCellRange::Of(3, decl::kZoneSpaces, metric),
            GridCellRange::Of(4, decl::kZoneSpacing, metric),
        };
        // A zone of no spaces has no spacing to check.
        rules.applies = [this](int row, int column) {
            // Only spacing cells can be skipped: a zone with no spaces, such as zone 3 with 0
            // spaces, has its row 3 spacing left unchecked; every other cell is checked.
            return column != 4 || row < 1 || row > m_nZoneCount ||
                   m_aZones[row - 1][kZoneSpaces] > 0;
        };
    } else {
        rules.cells = {
            GridCellRange::Of(1, decl::kZoneArea, metric),
            GridCellRange::Of(2, decl::kZoneLength, metric),
        };
    }
    return rules;
}

// Checks the stored zone values rather than the cell text, and maps each column to the same slot
// that CellRules ranges it by.
bool CTransverseRebarPatDlg::ZonesInRange() {
    const bool stirrups = m_bStirrupLayout != 0;
    const auto value = [&](int row, int column) {
        const double* z = m_aZones[row - 1];
        if (!stirrups) return column == 1 ? z[kZoneArea] : z[kZoneLength];
        return column == 1   ? z[kZoneGap]
               : column == 2 ? z[kZoneBarSize]
               : column == 3 ? z[kZoneSpaces]
                             : z[kZoneSpacing];
    };
    // ShowCellRefusal is negated, so it returns true exactly when a refusal was shown.
    return !ShowCellRefusal(*this, IDC_TRANSVERSE_GRID, m_grid,
                            FirstCellOutOfRange(m_nZoneCount, CellRules(), value));
}

// The steps run in a fixed order: read the grid, check ranges, check the rule on a copy, mirror,
// restore the count, then close.
void CTransverseRebarPatDlg::OnOK() {
    ReadGrid();
    if (!ZonesInRange()) return;
    // The rule the design file reader holds the zones to: a symmetric pattern's left half (the
    // zones shown) within half the girder, any other within the girder; each zone ending where
    // its values put it, as the analysis takes it, whatever end the design held.
    const bool symmetric = m_bSymmetric && m_nZoneCount > 0;
    // The copy recomputes ends only for the check, so an unchanged pattern keeps its stored ends
    // in m_aZones.
    double judged[kMaxStirrupZones][kStirrupZoneValueCount];
    std::copy(&m_aZones[0][0], &m_aZones[0][0] + kMaxStirrupZones * kStirrupZoneValueCount,
              &judged[0][0]);
    for (int k = 0; k < std::clamp(m_nZoneCount, 0, kMaxStirrupZones); ++k)
        judged[k][kZoneEnd] = StirrupZoneEnd(judged, k, m_bStirrupLayout != 0, Metric());
    if (const std::optional<RuleFault> fault =
            StirrupZonesFault(judged, symmetric ? 2 * m_nZoneCount : m_nZoneCount, symmetric,
                              m_dGirderLength, kFeet.Name(Metric()))) {
        const bool beyond = fault->field == kStirrupRuleBeyond;
        // A zone running beyond the limit gets this dialog's own message, chosen by symmetry; any
        // other fault shows the reason the rule gives.
        MessageBox(beyond ? (symmetric ? kBeyondMidspan : kBeyondRightEnd) : fault->reason,
                   platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // An unchanged symmetric pattern came in whole, so it is not mirrored again.
    if (symmetric && m_bChanged) {
        MirrorStirrupZones(m_aZones, m_nZoneCount, m_nLegs, m_bStirrupLayout != 0, Metric(),
                           m_dGirderLength);
    }
    // A pattern nobody changed goes back whole, as it came (a stored odd count included).
    if (!m_bChanged) m_nZoneCount = m_nOpenedZoneCount;
    // Puts the final count back into the controls before the base OK runs.
    UpdateData(false);
    Dialog::OnOK();
}

// ---- The profile --------------------------------------------------------------------------------

void CTransverseRebarPatDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    // Only the girder profile control is drawn here; the background is painted even when there is
    // no design.
    if (id != IDC_TRANSVERSE_PROFILE) return;
    PaintPictureGround(dc, clientSize);
    if (!m_pDoc) return;
    const CKordelDoc& doc = *m_pDoc;
    // The design's girder length is in feet, converted to inches to share one unit with the
    // section height.
    const double length = doc.m_dGirderLength * 12.0;  // in
    const double Hg = doc.m_dSectionHeight;            // in
    // Nothing to draw along no length or across no height.
    if (!(length > 0.0) || !(Hg > 0.0)) return;
    // FitPicture's x scale is used for both axes, so lengths and heights are drawn at the same
    // scale.
    const double s = FitPicture(clientSize, kPictureMargin, length, Hg).x;
    m_dScaleX = m_dScaleY = s;
    if (!(s > 0.0)) return;

    // A zone's lengths (ft | m) and spacing (in | mm) as the inches the picture is drawn in.
    const bool metric = Metric();
    // Shown values are converted to stored feet or inches first, so metric zones draw at the
    // design's scale.
    const auto lengthIn = [metric](double shown) { return kFeet.Stored(shown, metric) * 12.0; };
    const auto spacingIn = [metric](double shown) { return kInches.Stored(shown, metric); };
    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    dc.SetBkMode(BkMode::Transparent);
    // cy is the girder's bottom edge and x0 its left end, centring the rectangle; for example, a
    // 300 px wide picture of a 1200 in girder at s = 0.2 gives x0 = 150 - 120 = 30.
    const int cy = clientSize.cy / 2 + PicturePixels(s * Hg / 2.0);
    const int x0 = clientSize.cx / 2 - PicturePixels(length / 2.0 * s);
    dc.Rectangle({x0, cy - PicturePixels(s * Hg), x0 + PicturePixels(s * length), cy});

    // Stirrup lines rise from 5 % of the total height to the deck top.
    const double Htot = Hg + doc.m_dDeckThickness + doc.m_dHaunchThickness;
    const double yb = cy - s * 0.05 * Htot;
    const int bottom = PicturePixels(yb);
    const int top = PicturePixels(yb - PicturePixels(s * 0.95 * Htot));
    const auto line = [&](double x) {
        dc.MoveTo({PicturePixels(x), bottom});
        dc.LineTo({PicturePixels(x), top});
    };
    const bool stirrups = m_bStirrupLayout != 0;
    // Stirrup zones advance by their gap, then by spaces times spacing; steel area zones end at
    // their stored end.
    double x = x0;
    for (int k = 0; k < m_nZoneCount; ++k) {
        const double* z = m_aZones[k];
        if (stirrups) x += s * lengthIn(z[kZoneGap]);
        line(x);
        x = stirrups ? x + s * z[kZoneSpaces] * spacingIn(z[kZoneSpacing])
                     : x0 + s * lengthIn(z[kZoneEnd]);
        line(x);
    }
    // The mirrored half is drawn from the right end leftward, by gap and stirrups or by zone
    // length.
    if (m_bSymmetric && m_nZoneCount > 0) {
        x = x0 + s * lengthIn(m_dGirderLength);
        for (int k = 0; k < m_nZoneCount; ++k) {
            const double* z = m_aZones[k];
            if (stirrups) x -= s * lengthIn(z[kZoneGap]);
            line(x);
            x -= stirrups ? s * z[kZoneSpaces] * spacingIn(z[kZoneSpacing])
                          : s * lengthIn(z[kZoneLength]);
            line(x);
        }
    }
    // Restores the pen and brush that were selected before drawing.
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

}  // namespace kordel
