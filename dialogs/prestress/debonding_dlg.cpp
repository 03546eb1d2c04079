/*
 * Implements two dialogs: the debonding editor and the small dialog that asks for the design's
 * length step. The editor keeps every strand group in m_aGroups, in the dialog's units, and shows
 * one group (m_nCurGroup) in the top line and the End and Mid edits. Each time the user leaves
 * that group (selection change or OK), the edits are read, checked by GroupStaysBonded, written
 * into the group by StoreEdits, and only then are the list lines and totals rebuilt. The Design
 * button works directly on the document: it writes the step in US units, runs the design, then
 * converts every group back into the dialog's units.
 */
#include "dialogs/prestress/debonding_dlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/prestress/design_tools_at_work.h"
#include "dialogs/prestress/detension_sequence_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"
#include "document/unit_exchange.h"
#include "engine/checks/debond_design.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

std::string Format(const char* format, double value) {
    return FormatValue(format, value);
}

std::string FormatGroupNumber(int number) {
    return FormatCount("%2.0d", number);
}

/// "=%5.1f%%  (Limit=%3.0f%%)"
std::string PercentText(double percent, double limit) {
    // std::snprintf cuts an over-long result to the 96-byte buffer. For example, percent 20 and
    // limit 25 give "= 20.0%  (Limit= 25%)".
    char text[96];
    std::snprintf(text, sizeof text, "=%5.1f%%  (Limit=%3.0f%%)", percent, limit);
    return text;
}

}  // namespace

// ---- Debonding Design Constraints --------------------------------------------------------------

const DialogTemplate& CDebondingConstraintsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_DEBONDING_DESIGN_CONSTRAINTS;
        d.caption = "Debonding Design Constraints";
        // The OK and Cancel buttons sit below the single label and edit pair.
        d.size = {186, 56};
        d.controls = {
            MakeControl(ControlKind::Label, IDC_DEBOND_INCREMENT_LABEL,
                        "Debonding increment,ft:", 7, 11, 96, 9),
            MakeControl(ControlKind::Edit, IDC_DEBOND_INCREMENT, "", 106, 9, 50, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 38, 35, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 98, 35, 50, 14),
        };
        return d;
    }();
    return t;
}

CDebondingConstraintsDlg::CDebondingConstraintsDlg() : Dialog(Template()) {}

std::span<const DebondingConstraintsField> CDebondingConstraintsDlg::Fields() {
    using D = CDebondingConstraintsDlg;
    // The design steps along the girder by this length: with none it would never get on.
    static const DebondingConstraintsField fields[] = {
        {IDC_DEBOND_INCREMENT, &decl::kDebondIncrement, &D::m_dIncrement},
    };
    return fields;
}

void CDebondingConstraintsDlg::DoDataExchange(DataExchange& dx) {
    // The single field, the increment, is exchanged through the same field table as the editor's
    // fields, with the metric flag taken from m_nUnits.
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
}

bool CDebondingConstraintsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The template's label says feet, so only the metric case needs new text. The value itself is
    // already in the dialog's units when the caller sets it.
    if (m_nUnits != kUnitsUS) SetDlgItemText(IDC_DEBOND_INCREMENT_LABEL, "Debonding increment,m:");
    return true;
}

// ---- Debonding Pattern and Detensioning --------------------------------------------------------

const DialogTemplate& CDebondingDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_DEBONDING_DETENSIONING;
        d.caption = "Debonding Pattern and Detensioning";
        d.size = {269, 330};
        // The column headings sit on row 19, and the shown group's frames and edits sit on row 30
        // below them.
        const int head = 19;  // headings of the top line
        const int line = 30;  // the top line
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Grp", 7, head, 20, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "No.", 29, head, 20, 9, kStyleCenter),
            MakeControl(ControlKind::GroupBox, IDC_DEBOND_ELEVATION_LABEL, "Elevation,in", 52, 7,
                        106, 41),
            MakeControl(ControlKind::Label, kIdStatic, "@ Beam End", 57, head, 48, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "@ Drape Point", 107, head, 48, 9,
                        kStyleCenter),
            MakeControl(ControlKind::GroupBox, IDC_DEBOND_DEBONDING_LABEL, "Debonding,ft", 163, 7,
                        86, 41),
            MakeControl(ControlKind::Label, kIdStatic, "End", 168, head, 36, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Mid", 208, head, 36, 9, kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_GROUP, "", 7, line, 20, 12,
                        kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_STRANDS, "", 29, line, 20, 12,
                        kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_ELEVATION_END, "", 57, line, 48, 12,
                        kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_ELEVATION_DRAPE, "", 107, line, 48, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Edit, IDC_DEBOND_END, "", 168, line, 36, 12),
            MakeControl(ControlKind::Edit, IDC_DEBOND_MID, "", 208, line, 36, 12),

            MakeControl(ControlKind::Label, kIdStatic, "Pull", 180, 54, 32, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Fraction", 180, 63, 32, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Horiz", 214, 54, 40, 9, kStyleCenter),
            MakeControl(ControlKind::Label, IDC_DEBOND_LOCATION_LABEL, "Loc,in", 214, 63, 40, 9,
                        kStyleCenter),
            MakeControl(ControlKind::ListBox, IDC_DEBOND_GROUPS, "", 7, 74, 255, 150),

            MakeControl(ControlKind::Label, kIdStatic, "Total No. Debonded:", 7, 234, 72, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_TOTAL_COUNT, "", 82, 232, 24, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Label, IDC_DEBOND_TOTAL_PERCENT, "", 110, 234, 92, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Max. Debond in Row:", 7, 250, 72, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_ROW_COUNT, "", 82, 248, 24, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Label, IDC_DEBOND_ROW_PERCENT, "", 110, 250, 92, 9),
            MakeControl(ControlKind::Label, IDC_DEBOND_LENGTH_LABEL, "Debonded Length,ft:", 7, 266,
                        72, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_DEBOND_LENGTH, "", 82, 264, 40, 12,
                        kStyleRight),
            MakeControl(ControlKind::PushButton, IDC_DEBOND_CLEAR, "Clear", 212, 231, 50, 14),
            MakeControl(ControlKind::PushButton, IDC_DEBOND_DESIGN, "Design...", 212, 249, 50, 14),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Detensioning", 7, 282, 255, 26),
            MakeControl(ControlKind::CheckBox, IDC_DEBOND_CHECK_DETENSIONING, "Check Detensioning",
                        15, 293, 90, 10),
            MakeControl(ControlKind::PushButton, IDC_DEBOND_SEQUENCE, "Detensioning Sequence...",
                        142, 290, 112, 14),

            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 156, 312, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 212, 312, 50, 14),
        };
        return d;
    }();
    return t;
}

CDebondingDlg::CDebondingDlg() : Dialog(Template()) {
    // The check-box handler copies the box into m_bCheckDetensioning at once, as 0 or 1. So the
    // member is current even before the next UpdateData(true).
    OnNotify(Notification::SelChange, IDC_DEBOND_GROUPS, [this] { OnSelChangeGroups(); });
    m_commands.On(IDC_DEBOND_CLEAR, [this] { OnClear(); });
    m_commands.On(IDC_DEBOND_DESIGN, [this] { OnDesign(); });
    m_commands.On(IDC_DEBOND_CHECK_DETENSIONING, [this] {
        m_bCheckDetensioning = IsDlgButtonChecked(IDC_DEBOND_CHECK_DETENSIONING) ? 1 : 0;
    });
    m_commands.On(IDC_DEBOND_SEQUENCE, [this] { OnDetensioningSequence(); });
}

NumberRange CDebondingDlg::DebondRange() const {
    // The girder length is held in ft or m, so it is taken as stored in feet to match
    // kLongestSpanFt.
    const double girder = kFeet.Stored(m_dGirderLength, Metric());
    // A girder that is zero, negative, NaN or longer than the longest span falls back to
    // kAlongSpanFt. So an unknown girder still gives the edits a range.
    if (!(girder > 0) || girder > kLongestSpanFt) return kAlongSpanFt;
    // The upper limit is half the girder. For example, an 80 ft girder lets End and Mid each take
    // 0 to 40.
    return {0, girder / 2, false, true};
}

std::span<const DebondingField> CDebondingDlg::Fields() {
    using D = CDebondingDlg;
    // A debonded length runs from the girder's end (or from midspan) along it, short of
    // mid-length.
    static const DebondingField fields[] = {
        {IDC_DEBOND_END,
         &decl::kDebondEnd,
         &D::m_dEndDebond,
         {},
         nullptr,
         [](const D& d) { return d.DebondRange(); }},
        {IDC_DEBOND_MID,
         &decl::kDebondMid,
         &D::m_dMidDebond,
         {},
         nullptr,
         [](const D& d) { return d.DebondRange(); }},
    };
    return fields;
}

bool CDebondingDlg::GroupStaysBonded() {
    // With no valid group shown, or no girder length to judge against, there is nothing to refuse.
    if (m_nCurGroup < 0 || m_nCurGroup >= UsedGroups() || !(m_dGirderLength > 0)) return true;
    const std::optional<RuleFault> fault =
        DebondedLengthFault("Group " + std::to_string(m_nCurGroup + 1), m_dEndDebond, m_dMidDebond,
                            m_dGirderLength, Metric() ? "m" : "ft");
    if (!fault) return true;
    MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    // Focus moves to the Mid edit only when the fault names field 1. Any other fault puts the
    // focus on End.
    GotoDlgCtrl(fault->field == 1 ? IDC_DEBOND_MID : IDC_DEBOND_END);
    return false;
}

void CDebondingDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_DEBOND_GROUP, m_strGroup);
    dx.Text(IDC_DEBOND_STRANDS, m_strStrands);
    dx.Text(IDC_DEBOND_ELEVATION_END, m_strElevationEnd);
    dx.Text(IDC_DEBOND_ELEVATION_DRAPE, m_strElevationDrape);
    // The four text frames go one way only, from members to controls. Only the End and Mid edits
    // are numbers that UpdateData(true) reads back.
    ExchangeFields(dx, *this, Fields(), Metric());
    dx.Text(IDC_DEBOND_LENGTH, m_strLength);
    dx.Text(IDC_DEBOND_TOTAL_COUNT, m_strTotalCount);
    dx.Text(IDC_DEBOND_TOTAL_PERCENT, m_strTotalPercent);
    dx.Text(IDC_DEBOND_ROW_COUNT, m_strRowCount);
    dx.Text(IDC_DEBOND_ROW_PERCENT, m_strRowPercent);
    dx.Check(IDC_DEBOND_CHECK_DETENSIONING, m_bCheckDetensioning);
}

int CDebondingDlg::UsedGroups() const {
    // A negative or oversized group count is clamped, so every loop and index bounded by
    // UsedGroups() stays inside m_aGroups.
    return std::clamp(m_nGroupCount, 0, kMaxStrandGroups);
}

bool CDebondingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (Metric()) {
        SetDlgItemText(IDC_DEBOND_ELEVATION_LABEL, "Elevation,m");
        SetDlgItemText(IDC_DEBOND_DEBONDING_LABEL, "Debonding,m");
        SetDlgItemText(IDC_DEBOND_LENGTH_LABEL, "Debonded Length,m:");
        SetDlgItemText(IDC_DEBOND_LOCATION_LABEL, "Loc,m");
    }
    // A prestress entered as a jacking force takes no strand pattern, and a girder of several
    // segments no debonding: none to design, as the strand pattern editor's "Design Pattern" is
    // greyed for a force.
    EnableItem(IDC_DEBOND_DESIGN, !m_pDoc || !DebondDesignRefusal(*m_pDoc));
    m_nCurGroup = 0;
    FillGroupList();
    UpdateTotals();
    // The flag is normalized to 0 or 1 before it is pushed to the check box.
    m_bCheckDetensioning = m_bCheckDetensioning ? 1 : 0;
    UpdateData(false);
    return true;
}

std::string CDebondingDlg::GroupLine(int g) const {
    const StrandGroup& G = m_aGroups[g];
    // There are eight tab-separated columns, matching the seven tab stops set in FillGroupList:
    // number, strands, the two elevations, End, Mid, pull fraction and horizontal location.
    return FormatGroupNumber(g + 1) + "\t" + Format("%2.0f", G[kGroupStrands]) + "\t" +
           Format("%6.3f", G[kGroupElevationEnd]) + "\t" +
           Format("%6.3f", G[kGroupElevationDrape]) + "\t" + Format("%6.3f", G[kGroupDebondEnd]) +
           "\t" + Format("%6.3f", G[kGroupDebondMid]) + "\t" +
           Format("%6.4f", G[kGroupPullFraction]) + "\t" + Format("%6.3f", G[kGroupLocation]);
}

void CDebondingDlg::ShowGroup(int g) {
    if (g < 0 || g >= UsedGroups()) {
        // No group to show (a pattern without strands): an empty top line.
        m_strGroup = m_strStrands = m_strElevationEnd = m_strElevationDrape = "";
        // With no group shown, the edits show 0 and are not stored, because StoreEdits checks the
        // same bounds.
        m_dEndDebond = m_dMidDebond = 0.0;
        return;
    }
    const StrandGroup& G = m_aGroups[g];
    m_strGroup = FormatGroupNumber(g + 1);
    m_strStrands = Format("%2.0f", G[kGroupStrands]);
    m_strElevationEnd = Format("%6.3f", G[kGroupElevationEnd]);
    m_strElevationDrape = Format("%6.3f", G[kGroupElevationDrape]);
    m_dEndDebond = G[kGroupDebondEnd];
    m_dMidDebond = G[kGroupDebondMid];
}

void CDebondingDlg::FillGroupList() {
    // The top line is refreshed from the stored group before the list is rebuilt. The list then
    // always selects row 0, so callers that want another row must select it afterwards.
    ShowGroup(m_nCurGroup);
    ResetContent(IDC_DEBOND_GROUPS);
    SetTabStops(IDC_DEBOND_GROUPS, {20, 42, 72, 110, 140, 175, 205});
    for (int g = 0; g < UsedGroups(); ++g) AddString(IDC_DEBOND_GROUPS, GroupLine(g));
    SetCurSel(IDC_DEBOND_GROUPS, 0);
}

void CDebondingDlg::ComputeTotals() {
    m_dDebondedLength = 0.0;
    m_dDebondedCount = 0.0;
    m_dStrandCount = 0.0;
    for (int g = 0; g < UsedGroups(); ++g) {
        const StrandGroup& G = m_aGroups[g];
        const double n = G[kGroupStrands];
        // Both ends over End, and a zone of 2 Mid about midspan.
        m_dDebondedLength += n * 2.0 * (G[kGroupDebondEnd] + G[kGroupDebondMid]);
        // Only End counts a strand as debonded. A group with Mid but no End adds to the length but
        // not to the count.
        if (G[kGroupDebondEnd] > 0.0) m_dDebondedCount += n;
        m_dStrandCount += n;
    }
}

void CDebondingDlg::UpdateTotals() {
    ComputeTotals();
    // An empty pattern shows 0% instead of dividing by zero. For example, 4 debonded of 20 strands
    // gives 20%.
    m_dDebondedPercent = m_dStrandCount > 0.0 ? m_dDebondedCount / m_dStrandCount * 100.0 : 0.0;
    // The worst row is found on elevations in inches, as the pattern rows hold them.
    StrandGroup inches[kMaxStrandGroups];
    for (int g = 0; g < UsedGroups(); ++g) {
        inches[g] = m_aGroups[g];
        // Only the end elevation is converted to inches, because it is the column matched against
        // m_aEndRows, which holds its rows in inches. When US units are shown the value passes
        // through unchanged.
        inches[g][kGroupElevationEnd] =
            kInchesAsMetres.Stored(m_aGroups[g][kGroupElevationEnd], Metric());
    }
    const DebondedRow worst = WorstDebondedRow(inches, UsedGroups(), m_aEndRows, m_nRowCount);
    m_fRowDebondedCount = static_cast<float>(worst.strands);
    m_fRowDebondedPercent = static_cast<float>(worst.percent);

    m_strLength = Format("%6.1f", m_dDebondedLength);
    m_strTotalCount = Format("%3.0f", m_dDebondedCount);
    m_strTotalPercent = PercentText(m_dDebondedPercent, m_dTotalLimit);
    m_strRowCount = Format("%3.0f", static_cast<double>(m_fRowDebondedCount));
    m_strRowPercent = PercentText(static_cast<double>(m_fRowDebondedPercent), m_dRowLimit);
}

void CDebondingDlg::StoreEdits() {
    // Nothing is stored when no group is shown. This keeps the edits' zeros from reaching a group.
    if (m_nCurGroup < 0 || m_nCurGroup >= UsedGroups()) return;
    m_aGroups[m_nCurGroup][kGroupDebondEnd] = m_dEndDebond;
    m_aGroups[m_nCurGroup][kGroupDebondMid] = m_dMidDebond;
}

void CDebondingDlg::OnSelChangeGroups() {
    // The new selection is read before any refusal. If the check fails, the stored group and the
    // edits stay on the group left.
    const int selected = GetCurSel(IDC_DEBOND_GROUPS);
    if (!UpdateData(true) || !GroupStaysBonded()) return;
    // The edits are stored before FillGroupList, so the line of the group left shows its new
    // lengths.
    StoreEdits();
    // The line of the group left, rewritten from what is stored now.
    const int shown = m_nCurGroup;
    FillGroupList();
    // FillGroupList always selects row 0, so the row the user clicked is selected again here.
    SetCurSel(IDC_DEBOND_GROUPS, selected);
    if (selected < 0) {
        // With no row selected, the group left stays current.
        m_nCurGroup = shown;
        return;
    }
    m_nCurGroup = selected;
    ShowGroup(m_nCurGroup);
    UpdateTotals();
    UpdateData(false);
    GotoDlgCtrl(IDC_DEBOND_END);
}

void CDebondingDlg::OnClear() {
    if (!AskYesNo(kClearQuestion)) return;
    // Only the used groups are cleared. The totals and the shown edits are then rebuilt from them,
    // through FillGroupList's ShowGroup.
    for (int g = 0; g < UsedGroups(); ++g) {
        m_aGroups[g][kGroupDebondEnd] = 0.0;
        m_aGroups[g][kGroupDebondMid] = 0.0;
    }
    FillGroupList();
    UpdateTotals();
    UpdateData(false);
}

void CDebondingDlg::OnDesign() {
    // A design held by a rule or an invariant is not designed from, as the menu's tool refuses.
    if (!m_pDoc || m_pDoc->RefusedWhileHeld(held::kDebondingDesigned)) return;
    if (const auto why = DebondDesignRefusal(*m_pDoc)) {
        MessageBox(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    CDebondingConstraintsDlg constraints;
    const bool ok = RunSubDialog(
        constraints,
        [this](CDebondingConstraintsDlg& c) {
            c.m_nUnits = m_nUnits;
            // The sub-dialog starts from the step last used in this dialog, in its units. On OK,
            // the step it ends with is taken back.
            c.m_dIncrement = m_dDebondLengthStep;
        },
        [this](CDebondingConstraintsDlg& c) { m_dDebondLengthStep = c.m_dIncrement; });
    if (!ok) return;
    // The design works on the design itself, in US units; its groups come back as shown.
    CKordelDoc& doc = *m_pDoc;
    const UnitExchange units(m_nUnits);
    // The step is written into the document in US units before the design runs, because the design
    // reads it from there.
    units.Back(doc.m_dDebondLengthStep, m_dDebondLengthStep, ConvertFeetMeters);
    DebondingDesignAtWork(doc);
    // The document is now changed. The flag lets the opener put the design back if the user
    // cancels.
    m_bDesigned = true;

    m_nGroupCount = std::clamp(doc.m_nStrandGroupCount, 0, kMaxStrandGroups);
    // All kMaxStrandGroups groups are converted back into the dialog's units, not only the used
    // ones. This lets a later count change find their values.
    for (int g = 0; g < kMaxStrandGroups; ++g) m_aGroups[g] = GroupIn(units, doc.m_aStrandGroup[g]);
    FillGroupList();
    UpdateTotals();
    UpdateData(false);
    if (m_updateViews) m_updateViews();
}

void CDebondingDlg::OnDetensioningSequence() {
    CDetensionSequenceDlg sequence;
    RunSubDialog(
        sequence,
        [this](CDetensionSequenceDlg& s) {
            s.m_nGroupCount = m_nGroupCount;
            // The whole order array goes into the sub-dialog, together with the group count. Its
            // second lambda takes the order back, as OnDesign takes the step.
            std::copy(std::begin(m_anDetensionOrder), std::end(m_anDetensionOrder), s.m_anOrder);
        },
        [this](CDetensionSequenceDlg& s) {
            std::copy(std::begin(s.m_anOrder), std::end(s.m_anOrder), m_anDetensionOrder);
        });
}

void CDebondingDlg::OnOK() {
    if (!UpdateData(true) || !GroupStaysBonded()) return;
    // The edits are stored before ComputeTotals, so the counts include the lengths just typed for
    // the shown group.
    StoreEdits();
    ComputeTotals();
    // A pattern of no strands is refused too: no strand of it stays bonded.
    if (!(m_dStrandCount > 0) || EveryStrandDebondedFault(m_dStrandCount, m_dDebondedCount)) {
        MessageBox(kAllDebondedMessage, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    EndDialog(kIdOk);
}

}  // namespace kordel
