/*
 * Edits a strand pattern as three list boxes of levels (straight and draped at the girder end,
 * draped at the drape point), each with an edit row for its selected level, plus the profile,
 * drape fraction and pull fractions. CopyIn loads the document's pattern converted into the user's
 * units and remembers the document. CopyBack writes the pattern back in US units and recomputes
 * the stored totals from it. Editing follows one cycle: StoreLevel takes the edit row into the
 * selected level's row, then FillLists, ComputeTotals and UpdateData(false) redisplay. Design
 * Pattern writes the pattern into the document, runs the strand design on it and reloads the
 * result, while OnOK checks the pattern and closes without touching the document.
 */
#include "dialogs/prestress/strand_levels_dlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/prestress/design_tools_at_work.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Control ids used only by this template: the two draped frames and the draped groups' column
// headings.
constexpr int IDC_LEVELS_DRAPE_FRAME = 1190;
constexpr int IDC_LEVELS_END_DRAPED_FRAME = 1198;
constexpr int kDrapeHeadings[] = {1186, 1187, 1188};
// The straight group's headings share kIdStatic and are never switched, unlike the draped headings
// listed in kDrapedControls.
constexpr int kStraightHeadings[] = {kIdStatic, kIdStatic, kIdStatic};
constexpr int kEndDrapedHeadings[] = {1197, 1200, 1201};

/// Controls of the two draped groups, switched off for a straight pattern.
constexpr int kDrapedControls[] = {
    IDC_LEVELS_DRAPE_FRACTION,
    IDC_LEVELS_XL,
    IDC_LEVELS_END_DRAPED_FRAME,
    kEndDrapedHeadings[0],
    kEndDrapedHeadings[1],
    kEndDrapedHeadings[2],
    IDC_LEVELS_END_DRAPED_HEAD_ELEV,
    IDC_LEVELS_END_DRAPED_LIST,
    IDC_LEVELS_END_DRAPED_LEV,
    IDC_LEVELS_END_DRAPED_CAP,
    IDC_LEVELS_END_DRAPED_QTY,
    IDC_LEVELS_END_DRAPED_ELEV,
    IDC_LEVELS_DRAPE_FRAME,
    kDrapeHeadings[0],
    kDrapeHeadings[1],
    kDrapeHeadings[2],
    IDC_LEVELS_DRAPE_HEAD_ELEV,
    IDC_LEVELS_DRAPE_LIST,
    IDC_LEVELS_DRAPE_LEV,
    IDC_LEVELS_DRAPE_CAP,
    IDC_LEVELS_DRAPE_QTY,
    IDC_LEVELS_DRAPE_ELEV,
};

/// One group's frame at `x`: the headings, the list and the row of the selected level.
void AddGroup(std::vector<ControlTemplate>& c, int x, int frame, const char* title,
              const int (&headings)[3], int elevHeading, int list, int lev, int cap, int qty,
              int elev, bool elevEditable) {
    // Every group has the same height and size; only x and the ids differ, so the three groups
    // line up.
    c.push_back(MakeControl(ControlKind::GroupBox, frame, title, x, 66, 108, 156));
    const char* names[] = {"Lev", "Cap", "Qty"};
    const int at[] = {x + 6, x + 24, x + 42};
    for (int i = 0; i < 3; ++i)
        c.push_back(MakeControl(ControlKind::Label, headings[i], names[i], at[i], 78, 18, 9));
    // The elevation heading always starts in inches, and OnInitDialog relabels it for metric
    // units.
    c.push_back(MakeControl(ControlKind::Label, elevHeading, "Elev,in", x + 66, 78, 36, 9));
    c.push_back(MakeControl(ControlKind::ListBox, list, "", x + 4, 88, 100, 94));
    c.push_back(MakeControl(ControlKind::SunkenFrame, lev, "", x + 4, 190, 18, 12, kStyleRight));
    c.push_back(MakeControl(ControlKind::SunkenFrame, cap, "", x + 24, 190, 18, 12, kStyleRight));
    c.push_back(MakeControl(ControlKind::Edit, qty, "", x + 44, 190, 22, 12));
    // Only the drape-point group's elevation is an edit. At the beam end it is shown in a frame,
    // filled from the straight elevation.
    c.push_back(elevEditable ? MakeControl(ControlKind::Edit, elev, "", x + 68, 190, 36, 12)
                             : MakeControl(ControlKind::SunkenFrame, elev, "", x + 68, 190, 36, 12,
                                           kStyleRight));
}

}  // namespace

const DialogTemplate& CStrandPatDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRAND_PATTERN;
        d.caption = "Strand Pattern";
        d.size = {363, 279};
        // Built as a vector because AddGroup appends each group's controls between the head and
        // the tail of the list.
        std::vector<ControlTemplate> c = {
            MakeControl(ControlKind::Label, kIdStatic, "Section:", 7, 7, 30, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_SECTION, "", 40, 5, 110, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Strand Type:", 160, 7, 46, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_STRAND, "", 208, 5, 110, 12),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Pattern Profile", 7, 22, 160, 32),
            MakeControl(ControlKind::RadioButton, IDC_LEVELS_STRAIGHT, "Straight", 13, 36, 44, 10,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_LEVELS_DRAPED, "Drape @:", 60, 36, 44, 10),
            MakeControl(ControlKind::Edit, IDC_LEVELS_DRAPE_FRACTION, "", 106, 34, 32, 12),
            MakeControl(ControlKind::Label, IDC_LEVELS_XL, "x L", 141, 36, 20, 9, kStyleDisabled),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Strand Pull Fraction", 172, 22, 184, 32),
            MakeControl(ControlKind::Label, kIdStatic, "Top:", 178, 36, 18, 9),
            MakeControl(ControlKind::Edit, IDC_LEVELS_TOP_PULL, "", 198, 34, 32, 12),
            MakeControl(ControlKind::Label, kIdStatic, "x fpu", 233, 36, 20, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Balance:", 258, 36, 32, 9),
            MakeControl(ControlKind::Edit, IDC_LEVELS_BALANCE_PULL, "", 292, 34, 32, 12),
            MakeControl(ControlKind::Label, kIdStatic, "x fpu", 327, 36, 20, 9),
            MakeControl(ControlKind::GroupBox, kIdStatic, "@ Beam End:", 7, 56, 230, 172),
            MakeControl(ControlKind::GroupBox, kIdStatic, "@ Drape Point:", 241, 56, 115, 172),
        };
        AddGroup(c, 12, kIdStatic, "Straight Group", kStraightHeadings,
                 IDC_LEVELS_STRAIGHT_HEAD_ELEV, IDC_LEVELS_STRAIGHT_LIST, IDC_LEVELS_STRAIGHT_LEV,
                 IDC_LEVELS_STRAIGHT_CAP, IDC_LEVELS_STRAIGHT_QTY, IDC_LEVELS_STRAIGHT_ELEV, false);
        AddGroup(c, 124, IDC_LEVELS_END_DRAPED_FRAME, "Draped Group", kEndDrapedHeadings,
                 IDC_LEVELS_END_DRAPED_HEAD_ELEV, IDC_LEVELS_END_DRAPED_LIST,
                 IDC_LEVELS_END_DRAPED_LEV, IDC_LEVELS_END_DRAPED_CAP, IDC_LEVELS_END_DRAPED_QTY,
                 IDC_LEVELS_END_DRAPED_ELEV, false);
        AddGroup(c, 245, IDC_LEVELS_DRAPE_FRAME, "Draped Group", kDrapeHeadings,
                 IDC_LEVELS_DRAPE_HEAD_ELEV, IDC_LEVELS_DRAPE_LIST, IDC_LEVELS_DRAPE_LEV,
                 IDC_LEVELS_DRAPE_CAP, IDC_LEVELS_DRAPE_QTY, IDC_LEVELS_DRAPE_ELEV, true);
        // Back and Next start hidden, and nothing in this file shows them.
        const std::vector<ControlTemplate> tail = {
            MakeControl(ControlKind::Label, kIdStatic, "Quantities:", 7, 236, 40, 9),
            MakeControl(ControlKind::Label, kIdStatic, "No:", 50, 236, 14, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_COUNT, "", 66, 234, 22, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, IDC_LEVELS_LENGTH_LABEL, "LF:", 94, 236, 16, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_LENGTH, "99999.9", 112, 234, 38, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, IDC_LEVELS_CG_LABEL, "c.g.,in:", 156, 236, 30, 9),
            MakeControl(ControlKind::Label, kIdStatic, "@ Beam End:", 188, 236, 44, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_CG_END, "", 234, 234, 30, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, kIdStatic, "@ Drape Point:", 268, 236, 54, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_LEVELS_CG_DRAPE, "", 324, 234, 32, 12,
                        kStyleRight),
            MakeControl(ControlKind::PushButton, IDC_LEVELS_CLEAR, "Clear Pattern", 7, 258, 58, 14),
            MakeControl(ControlKind::PushButton, IDC_LEVELS_DESIGN, "Design Pattern", 69, 258, 62,
                        14),
            MakeControl(ControlKind::PushButton, IDC_LEVELS_BACK, "< Back", 140, 258, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_LEVELS_NEXT, "Next >", 190, 258, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 250, 258, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 306, 258, 50, 14),
        };
        c.insert(c.end(), tail.begin(), tail.end());
        d.controls = c;
        return d;
    }();
    return t;
}

CStrandPatDlg::CStrandPatDlg() : Dialog(Template()) {
    m_commands.On(IDC_LEVELS_STRAIGHT, [this] { OnStraight(); });
    m_commands.On(IDC_LEVELS_DRAPED, [this] { OnDraped(); });
    m_commands.On(IDC_LEVELS_CLEAR, [this] { OnClear(); });
    m_commands.On(IDC_LEVELS_DESIGN, [this] { OnDesignPattern(); });
    OnNotify(Notification::SelChange, IDC_LEVELS_STRAIGHT_LIST, [this] { OnSelChange(kStraight); });
    OnNotify(Notification::SelChange, IDC_LEVELS_END_DRAPED_LIST,
             [this] { OnSelChange(kDrapedEnd); });
    OnNotify(Notification::SelChange, IDC_LEVELS_DRAPE_LIST, [this] { OnSelChange(kDrapePoint); });
    const std::pair<int, List> edits[] = {{IDC_LEVELS_STRAIGHT_QTY, kStraight},
                                          {IDC_LEVELS_END_DRAPED_QTY, kDrapedEnd},
                                          {IDC_LEVELS_DRAPE_QTY, kDrapePoint}};
    // Leaving a quantity edit stores it into the selected level and refreshes the lists and
    // totals. A value that fails validation stops before any refresh.
    for (auto [id, list] : edits) {
        // list is captured by copy under its own name because a structured binding cannot be
        // captured directly before C++20.
        OnNotify(Notification::KillFocus, id, [this, list = list] {
            if (!StoreLevel(list)) return;
            FillLists();
            ComputeTotals();
            UpdateData(false);
        });
    }
}

std::span<const StrandLevelsField> CStrandPatDlg::Fields() {
    using D = CStrandPatDlg;
    static const StrandLevelsField fields[] = {
        // The highest pull is the strand's own.
        PullFractionField<D>(IDC_LEVELS_TOP_PULL, true),
        PullFractionField<D>(IDC_LEVELS_BALANCE_PULL, false),
        {IDC_LEVELS_DRAPE_FRACTION, &decl::kDrapeFraction, &D::m_dDrapeFraction},
        // Strands in one level; what the level's template places take is checked on OK.
        {IDC_LEVELS_STRAIGHT_QTY, &decl::kStraightStrands, &D::m_dStraightQty},
        {IDC_LEVELS_END_DRAPED_QTY, &decl::kDrapedStrandsAtEnd, &D::m_dDrapedEndQty},
        {IDC_LEVELS_DRAPE_QTY, &decl::kDrapedStrandsAtDrapePoint, &D::m_dDrapePointQty},
        // Held up from the girder's bottom: within the section where the level's draped strands
        // stand at the drape point, or the strand design would drape them.
        {IDC_LEVELS_DRAPE_ELEV,
         &decl::kDrapePointElevation,
         &D::m_dDrapePointElev,
         {},
         nullptr,
         [](const D& d) {
             // A row out of range counts as no draped positions instead of indexing past the
             // template.
             const int row = d.RowOfLine(d.m_nDrapePointLevel);
             const double positions = row >= 0 && row < kMaxPatternRows
                                          ? d.m_adTemplate[row][kTemplateDrapedPositions]
                                          : 0;
             // When the elevation is not in use, the range is built from 0 in place of
             // m_dSectionHeightIn.
             return DrapePointElevationRange(
                 DrapePointElevationInUse(d.m_nPatternType == kPatternDraped, d.m_dDrapePointQty,
                                          positions)
                     ? d.m_dSectionHeightIn
                     : 0);
         }},
    };
    return fields;
}

void CStrandPatDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_LEVELS_SECTION, m_strSectionName);
    dx.Text(IDC_LEVELS_STRAND, m_strStrandName);
    // These fields follow the user's units. The level strings after them are display text, filled
    // by ShowLevel and ComputeTotals.
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
    dx.Text(IDC_LEVELS_STRAIGHT_LEV, m_strStraightLev);
    dx.Text(IDC_LEVELS_STRAIGHT_CAP, m_strStraightCap);
    dx.Text(IDC_LEVELS_STRAIGHT_ELEV, m_strStraightElev);
    dx.Text(IDC_LEVELS_END_DRAPED_LEV, m_strEndDrapedLev);
    dx.Text(IDC_LEVELS_END_DRAPED_CAP, m_strEndDrapedCap);
    dx.Text(IDC_LEVELS_END_DRAPED_ELEV, m_strEndDrapedElev);
    dx.Text(IDC_LEVELS_DRAPE_LEV, m_strDrapeLev);
    dx.Text(IDC_LEVELS_DRAPE_CAP, m_strDrapeCap);
    dx.Text(IDC_LEVELS_COUNT, m_strCount);
    dx.Text(IDC_LEVELS_LENGTH, m_strLength);
    dx.Text(IDC_LEVELS_CG_END, m_strCgEnd);
    dx.Text(IDC_LEVELS_CG_DRAPE, m_strCgDrape);
}

void CStrandPatDlg::CopyIn(CKordelDoc& doc) {
    // UnitExchange converts the document's values into the dialog's units: lengths in feet or
    // metres, centroids in inches or metres.
    const UnitExchange units(doc.m_nUnits);
    m_pDoc = &doc;
    // m_pDoc must be set here before DoModal. Without it, OnDesignPattern does nothing and OnOK
    // checks placement with a strand diameter of 0.
    m_nDlgState = doc.m_nStrandPatternDlgState;
    m_nPatternType = doc.m_nPatternType;
    m_dGirderLength = units.In(doc.m_dGirderLength, ConvertFeetMeters);
    m_dDesignSpan = units.In(doc.m_dDesignSpan, ConvertFeetMeters);
    // The row count is clamped, but all kMaxPatternRows template and pattern rows are converted
    // in, used or not.
    m_nRowCount = std::clamp(doc.m_nTemplateRowCount, 0, kMaxPatternRows);
    m_nColumnCount = doc.m_nTemplateColumnCount;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        TemplateRowIn(units, doc.m_adStrandTemplate[r], m_adTemplate[r]);
        m_aEndRows[r] = PatternRowIn(units, doc.m_aEndRows[r]);
        m_aDrapeRows[r] = PatternRowIn(units, doc.m_aDrapeRows[r]);
    }
    m_nStrandCount = doc.m_nStrandCount;
    m_dCgEnd = units.In(doc.m_dStrandCgEnd, ConvertInchesMeters);
    m_dCgDrape = units.In(doc.m_dStrandCgMid, ConvertInchesMeters);
    m_dTotalLength = units.In(doc.m_adGirderTotals[kTotalStrandLength], ConvertFeetMeters);
    m_nUnits = doc.m_nUnits;
    m_dTopPull = doc.m_dTopPullFraction;
    m_dBalancePull = doc.m_dPullFraction;
    m_nStrandKind = doc.m_nStrandKind;
    m_dDrapeFraction = doc.m_dDrapeFraction;
    m_strSectionName = doc.m_strSectionName;
    m_strStrandName = doc.m_strStrandName;
    // Kept in inches without conversion; the drape elevation range and CheckPatternPlaces take it
    // as it is.
    m_dSectionHeightIn = doc.m_dSectionHeight;
}

void CStrandPatDlg::CopyBack(CKordelDoc& doc, bool topPull) const {
    const UnitExchange units(m_nUnits);
    doc.m_nStrandPatternDlgState = m_nDlgState;
    doc.m_dPullFraction = m_dBalancePull;
    // The top pull fraction is written only when asked, and the design path passes true.
    if (topPull) doc.m_dTopPullFraction = m_dTopPull;
    doc.m_nPatternType = m_nPatternType;
    doc.m_dDrapeFraction = m_dDrapeFraction;
    doc.m_nTemplateRowCount = m_nRowCount;
    // Only the rows in use are written back; the template is not written here.
    for (int r = 0; r < m_nRowCount; ++r) {
        PatternRowBack(units, doc.m_aEndRows[r], m_aEndRows[r]);
        PatternRowBack(units, doc.m_aDrapeRows[r], m_aDrapeRows[r]);
    }
    doc.m_nStrandCount = m_nStrandCount;
    // The totals worked out on the pattern in US units, as the design does.
    const PatternTotals end = PatternCountAndCentroid(doc.m_aEndRows, m_nRowCount);
    const PatternTotals drape = PatternCountAndCentroid(doc.m_aDrapeRows, m_nRowCount);
    doc.m_dStrandCgEnd = end.centroid;
    doc.m_dStrandCgMid = drape.centroid;
    doc.m_adGirderTotals[kTotalStrandLength] =
        TotalStrandLength(end.count, doc.m_dGirderLength, doc.m_dDesignSpan, m_dDrapeFraction,
                          end.centroid, drape.centroid, false);
}

std::string CStrandPatDlg::Line(List list, int r) const {
    const double capacity =
        m_adTemplate[r][list == kStraight ? kTemplatePositions : kTemplateDrapedPositions];
    const double quantity = list == kStraight    ? m_aEndRows[r][kRowStraightCount]
                            : list == kDrapedEnd ? m_aEndRows[r][kRowDrapedCount]
                                                 : m_aDrapeRows[r][kRowDrapedCount];
    // The drape-point list shows the row's own elevation, with no fallback to the template.
    const double elevation = list == kDrapePoint ? m_aDrapeRows[r][kRowDrapedElevation]
                                                 : m_aEndRows[r][kRowStraightElevation];
    // Fields are tab separated to match the stops 18, 36 and 60 that FillLists sets: level,
    // capacity, quantity, elevation.
    return FormatCount("%2.0d", r + 1) + "\t" + FormatValue("%3.0f", capacity) + "\t" +
           FormatValue("%3.0f", quantity) + "\t" +
           LevelElevationText(elevation, m_nUnits != kUnitsUS);
}

void CStrandPatDlg::FillLists() {
    const std::pair<int, List> lists[] = {{IDC_LEVELS_STRAIGHT_LIST, kStraight},
                                          {IDC_LEVELS_END_DRAPED_LIST, kDrapedEnd},
                                          {IDC_LEVELS_DRAPE_LIST, kDrapePoint}};
    const bool draped = m_nPatternType == kPatternDraped;
    for (auto [id, list] : lists) {
        ResetContent(id);
        SetTabStops(id, {18, 36, 60});
        // Each list is rebuilt with one line per row in use, with RowOfLine mapping the line to
        // its pattern row.
        for (int line = 0; line < m_nRowCount; ++line) AddString(id, Line(list, RowOfLine(line)));
    }
    SetCurSel(IDC_LEVELS_STRAIGHT_LIST, m_nStraightLevel);
    // In a straight pattern the draped lists are left with no selection.
    SetCurSel(IDC_LEVELS_END_DRAPED_LIST, draped ? m_nDrapedEndLevel : -1);
    SetCurSel(IDC_LEVELS_DRAPE_LIST, draped ? m_nDrapePointLevel : -1);
}

void CStrandPatDlg::ShowLevel(List list) {
    const int line = list == kStraight    ? m_nStraightLevel
                     : list == kDrapedEnd ? m_nDrapedEndLevel
                                          : m_nDrapePointLevel;
    const int r = RowOfLine(line);
    // With no rows in use this guard always returns, so the edit row keeps what it held.
    if (r < 0 || r >= m_nRowCount) return;
    const std::string lev = FormatCount("%2.0d", r + 1);
    switch (list) {
        case kStraight:
            m_strStraightLev = lev;
            m_strStraightCap = FormatValue("%2.0f", m_adTemplate[r][kTemplatePositions]);
            m_strStraightElev =
                LevelElevationText(m_aEndRows[r][kRowStraightElevation], m_nUnits != kUnitsUS);
            // Quantities show as whole numbers, so a stored 3.7 shows as 3. StoreLevel relies on
            // the same truncation to tell an unchanged edit.
            m_dStraightQty = std::trunc(m_aEndRows[r][kRowStraightCount]);
            break;
        case kDrapedEnd:
            m_strEndDrapedLev = lev;
            m_strEndDrapedCap = FormatValue("%2.0f", m_adTemplate[r][kTemplateDrapedPositions]);
            m_strEndDrapedElev =
                LevelElevationText(m_aEndRows[r][kRowStraightElevation], m_nUnits != kUnitsUS);
            m_dDrapedEndQty = std::trunc(m_aEndRows[r][kRowDrapedCount]);
            break;
        case kDrapePoint:
            m_strDrapeLev = lev;
            m_strDrapeCap = FormatValue("%2.0f", m_adTemplate[r][kTemplateDrapedPositions]);
            m_dDrapePointQty = std::trunc(m_aDrapeRows[r][kRowDrapedCount]);
            m_dDrapePointElev = m_aDrapeRows[r][kRowDrapedElevation];
            break;
    }
}

bool CStrandPatDlg::StoreLevel(List list) {
    if (!UpdateData(true)) return false;
    const int line = list == kStraight    ? m_nStraightLevel
                     : list == kDrapedEnd ? m_nDrapedEndLevel
                                          : m_nDrapePointLevel;
    const int r = RowOfLine(line);
    // A selection outside the rows in use has nothing to store but is not a failure.
    if (r < 0 || r >= m_nRowCount) return true;
    switch (list) {
        case kStraight:
            // An edit that still shows the truncated count keeps the stored one.
            if (m_dStraightQty != std::trunc(m_aEndRows[r][kRowStraightCount]))
                m_aEndRows[r][kRowStraightCount] = m_aDrapeRows[r][kRowStraightCount] =
                    m_dStraightQty;
            break;
        case kDrapedEnd:
            if (m_dDrapedEndQty != std::trunc(m_aEndRows[r][kRowDrapedCount]))
                m_aEndRows[r][kRowDrapedCount] = m_dDrapedEndQty;
            break;
        case kDrapePoint:
            if (m_dDrapePointQty != std::trunc(m_aDrapeRows[r][kRowDrapedCount]))
                m_aDrapeRows[r][kRowDrapedCount] = m_dDrapePointQty;
            // The drape-point elevation has no such check and is always taken from the edit.
            m_aDrapeRows[r][kRowDrapedElevation] = m_dDrapePointElev;
            break;
    }
    return true;
}

void CStrandPatDlg::ComputeTotals() {
    // Worked in the dialog's units. OnOK calls this before reading m_dEndCount and m_dDrapeCount,
    // so those reflect the stored rows.
    const PatternTotals end = PatternCountAndCentroid(m_aEndRows, m_nRowCount);
    const PatternTotals drape = PatternCountAndCentroid(m_aDrapeRows, m_nRowCount);
    m_dEndCount = end.count;
    m_dDrapeCount = drape.count;
    m_dCgEnd = end.centroid;
    m_dCgDrape = drape.centroid;
    m_dTotalLength =
        TotalStrandLength(m_dEndCount, m_dGirderLength, m_dDesignSpan, m_dDrapeFraction, m_dCgEnd,
                          m_dCgDrape, m_nUnits != kUnitsUS);
    m_strCount = FormatValue("%2.0f", m_dEndCount);
    m_strCgEnd = FormatValue("%6.3f", m_dCgEnd);
    m_strCgDrape = FormatValue("%6.3f", m_dCgDrape);
    m_strLength = FormatValue("%7.1f", m_dTotalLength);
}

void CStrandPatDlg::SetDrapedControls(bool on) {
    for (int id : kDrapedControls) EnableItem(id, on);
}

void CStrandPatDlg::ResetSelection() {
    // The bottom straight level, the top draped level at the end, the bottom drape-point level.
    m_nStraightLevel = std::max(m_nRowCount - 1, 0);
    m_nDrapedEndLevel = 0;
    m_nDrapePointLevel = std::max(m_nRowCount - 1, 0);
    ShowLevel(kStraight);
    ShowLevel(kDrapedEnd);
    ShowLevel(kDrapePoint);
}

bool CStrandPatDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Clamped again for a caller that sets the members directly rather than through CopyIn.
    m_nRowCount = std::clamp(m_nRowCount, 0, kMaxPatternRows);
    if (m_nUnits != kUnitsUS) {
        for (int id : {IDC_LEVELS_STRAIGHT_HEAD_ELEV, IDC_LEVELS_END_DRAPED_HEAD_ELEV,
                       IDC_LEVELS_DRAPE_HEAD_ELEV})
            SetDlgItemText(id, "Elev,m");
        SetDlgItemText(IDC_LEVELS_LENGTH_LABEL, "Lm");
        SetDlgItemText(IDC_LEVELS_CG_LABEL, "c.g.,m");
    }
    const bool draped = m_nPatternType == kPatternDraped;
    CheckRadioButton(draped ? IDC_LEVELS_DRAPED : IDC_LEVELS_STRAIGHT);
    SetDrapedControls(draped);
    // A prestress entered as a jacking force takes no strand pattern: nothing to design, as the
    // Pretensioning dialog's "Design..." is greyed for it.
    EnableItem(IDC_LEVELS_DESIGN, !m_pDoc || m_pDoc->m_nPretensionEntryMode == kEntryStrandPattern);
    // Selection comes first because FillLists selects list lines by these indices and
    // UpdateData(false) shows the edit rows that ShowLevel fills.
    ResetSelection();
    FillLists();
    ComputeTotals();
    UpdateData(false);
    return true;
}

void CStrandPatDlg::OnSelChange(List list) {
    // The edit row still belongs to the previous selection here, so storing first writes it to the
    // level it was typed for. The other order would move the typed value to the newly chosen
    // level.
    if (!StoreLevel(list)) return;
    const int id = list == kStraight    ? IDC_LEVELS_STRAIGHT_LIST
                   : list == kDrapedEnd ? IDC_LEVELS_END_DRAPED_LIST
                                        : IDC_LEVELS_DRAPE_LIST;
    const int selected = GetCurSel(id);
    // A selection outside the rows in use leaves the index and edit row as they were.
    if (selected >= 0 && selected < m_nRowCount) {
        (list == kStraight    ? m_nStraightLevel
         : list == kDrapedEnd ? m_nDrapedEndLevel
                              : m_nDrapePointLevel) = selected;
        ShowLevel(list);
    }
    // The lists are rebuilt to show the stored value, then focus moves to the chosen level's
    // quantity edit.
    FillLists();
    ComputeTotals();
    UpdateData(false);
    GotoDlgCtrl(list == kStraight    ? IDC_LEVELS_STRAIGHT_QTY
                : list == kDrapedEnd ? IDC_LEVELS_END_DRAPED_QTY
                                     : IDC_LEVELS_DRAPE_QTY);
}

void CStrandPatDlg::OnStraight() {
    // Takes what is on screen before the switch, so UpdateData(false) at the end does not
    // overwrite typed values with older members.
    UpdateData(true);
    m_nPatternType = kPatternStraight;
    m_dDrapeFraction = 0;
    SetDrapedControls(false);
    // Only the draped counts of rows in use are cleared; elevations and rows past m_nRowCount are
    // kept.
    for (int r = 0; r < m_nRowCount; ++r) {
        m_aEndRows[r][kRowDrapedCount] = 0;
        m_aDrapeRows[r][kRowDrapedCount] = 0;
    }
    m_nDrapedEndLevel = 0;
    m_nDrapePointLevel = std::max(m_nRowCount - 1, 0);
    ShowLevel(kDrapedEnd);
    ShowLevel(kDrapePoint);
    FillLists();
    ComputeTotals();
    UpdateData(false);
}

void CStrandPatDlg::OnDraped() {
    UpdateData(true);
    m_nPatternType = kPatternDraped;
    // Each switch to draped sets the drape fraction to 0.45, replacing any value typed before.
    // Draped counts cleared by OnStraight are not restored.
    m_dDrapeFraction = 0.45;
    SetDrapedControls(true);
    FillLists();
    ComputeTotals();
    UpdateData(false);
}

void CStrandPatDlg::OnClear() {
    if (!AskYesNo(kClearPatternQuestion)) return;
    // Every row is cleared, not only those in use, and elevations stay.
    for (int r = 0; r < kMaxPatternRows; ++r) {
        m_aEndRows[r][kRowStraightCount] = m_aEndRows[r][kRowDrapedCount] = 0;
        m_aDrapeRows[r][kRowStraightCount] = m_aDrapeRows[r][kRowDrapedCount] = 0;
    }
    ResetSelection();
    FillLists();
    ComputeTotals();
    UpdateData(false);
}

void CStrandPatDlg::OnDesignPattern() {
    // A design held by a rule or an invariant is not designed from, as the menu's tool refuses.
    if (!m_pDoc || m_pDoc->RefusedWhileHeld(held::kStrandsDesigned) || !UpdateData(true)) return;
    CStrandPatParamDlg constraints;
    constraints.m_nUnits = m_nUnits;
    constraints.m_nPatternType = m_nPatternType;
    // Cancelling the constraints leaves the document unchanged, because CopyBack has not run yet.
    if (constraints.DoModal() != kIdOk) return;
    CKordelDoc& doc = *m_pDoc;
    // Writes the pattern, with the top pull, into the document where the design reads it.
    CopyBack(doc, true);
    if (m_nPatternType == kPatternDraped && constraints.m_nDrapedSpacing == kDrapedTouching) {
        // One fewer row is stacked when top strands are included, so 6 template rows stack 5.
        const int rows = doc.m_nTemplateRowCount - (constraints.m_bIncludeTopStrands ? 1 : 0);
        // Works on the document's rows in US units, with the document's strand diameter and
        // section height.
        StackDrapedStrands(doc.m_aDrapeRows, rows, doc.m_dStrandDiameter, doc.m_dSectionHeight);
    }
    doc.m_bDesignIncludeTopStrands = constraints.m_bIncludeTopStrands;
    doc.m_dDesignTopStrandCount = constraints.m_dTopStrandCount;
    StrandDesignAtWork(doc);
    m_bDesignRan = 1;
    // Reloads the designed pattern; ResetSelection below moves every selection back to its default
    // line.
    CopyIn(doc);
    ResetSelection();
    FillLists();
    ComputeTotals();
    UpdateData(false);
}

void CStrandPatDlg::OnOK() {
    // UpdateData validates first; each StoreLevel then runs it again and writes the three edit
    // rows into their selected levels.
    if (!UpdateData(true)) return;
    for (List list : {kStraight, kDrapedEnd, kDrapePoint}) {
        if (!StoreLevel(list)) return;
    }
    // A draped pattern needs its drape point, as in the pretensioning dialog.
    if (m_nPatternType == kPatternDraped && !AcceptDrapeFraction(*this, m_dDrapeFraction)) return;
    GroupLayout layout;
    layout.rowCount = m_nRowCount;
    layout.columnCount = m_nColumnCount;
    layout.patternType = m_nPatternType;
    const std::string refusal =
        CheckPatternCounts(layout, m_aEndRows, m_aDrapeRows, m_adTemplate, m_nUnits != kUnitsUS);
    if (!refusal.empty()) {
        MessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // Recomputed from the stored rows, so the count check reads the totals of the pattern just
    // accepted.
    ComputeTotals();
    if (const char* countRefusal = PatternCountRefusal(m_dEndCount, m_dDrapeCount)) {
        MessageBox(countRefusal, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // Each strand in a place of its own within the girder, as the design file holds it.
    const std::string misplaced =
        CheckPatternPlaces(layout, m_aEndRows, m_aDrapeRows, m_adTemplate, m_nUnits != kUnitsUS,
                           m_dSectionHeightIn, m_pDoc ? m_pDoc->m_dStrandDiameter : 0.0);
    if (!misplaced.empty()) {
        MessageBox(misplaced, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // The strand count is set from the end total only after every check passes.
    m_nStrandCount = WholeCount(m_dEndCount);
    // Pushes the final members, totals included, back to the controls before closing.
    UpdateData(false);
    EndDialog(kIdOk);
}

}  // namespace kordel
