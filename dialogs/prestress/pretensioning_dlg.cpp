/*
 * Edits a pretensioned girder's prestress, either as a strand pattern or as a jacking force with
 * its two centroids, and draws its profile and its sections at the beam end and the drape point.
 * The pattern is held as per-row counts at the end and the drape point, a template of locations,
 * and strand groups. Shown values are in the dialog's units; PatternInUs converts them back onto
 * the design's US values, which the group builder and the design tool work in. Handlers change
 * members, then run ComputeTotals, UpdateData(false) and a repaint. A pattern cleared by Straight
 * is kept in m_cleared, given back on Draped, or its loss is confirmed on OK.
 */
#include "dialogs/prestress/pretensioning_dlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/prestress/design_tools_at_work.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/held_refusals.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "document/screen_ways.h"
#include "document/strand_groups.h"
#include "document/strand_pattern_reset.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

// The drawn strand's size in inches, the units the section drawing works in, so every strand
// circle is 0.9 in across.
constexpr double kStrandDrawDiameter = 0.9;  // in

}  // namespace

const DialogTemplate& CStrandPatDlgV3::Template() {
    // Built once on first use and shared by every instance; positions are in dialog units. The two
    // pull edits start disabled, and SetEntryControls keeps them so.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_PRETENSIONING;
        d.caption = "Prestressing (Pretensioning)";
        d.size = {505, 329};
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Entry Method", 7, 4, 68, 58),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_ENTRY_PATTERN, "Strand Pattern",
                        13, 18, 60, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_ENTRY_FORCE, "P-Force", 13, 32, 60,
                        10),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Pattern Profile", 80, 4, 116, 58),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_STRAIGHT, "Straight", 86, 16, 44,
                        10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_DRAPED, "Draped @:", 134, 16, 56,
                        10),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_VAR, "Var:", 96, 31, 30, 10,
                        kStyleGroup),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_DRAPE_FRACTION, "", 128, 29, 40, 12),
            MakeControl(ControlKind::Label, IDC_PRETENSION_XL, "xL", 172, 31, 20, 9),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSION_FIX, "Fix:", 96, 46, 30, 10),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_DRAPE_DISTANCE, "", 128, 44, 40, 12),
            MakeControl(ControlKind::Label, IDC_PRETENSION_FT, "ft", 172, 46, 20, 9),

            MakeControl(ControlKind::GroupBox, IDC_PRETENSION_PULL_FRAME, "Strand Pull Fraction",
                        201, 4, 84, 58),
            MakeControl(ControlKind::Label, IDC_PRETENSION_TOP_LABEL, "Top", 207, 20, 28, 9),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_TOP_PULL, "", 236, 18, 28, 12,
                        kStyleDisabled),
            MakeControl(ControlKind::Label, IDC_PRETENSION_TOP_FPU, "x fpu", 266, 20, 18, 9),
            MakeControl(ControlKind::Label, IDC_PRETENSION_BALANCE_LABEL, "Balance", 207, 38, 28,
                        9),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_BALANCE_PULL, "", 236, 36, 28, 12,
                        kStyleDisabled),
            MakeControl(ControlKind::Label, IDC_PRETENSION_BALANCE_FPU, "x fpu", 266, 38, 18, 9),

            // The force entry's places by the names the pattern's drawings and quantities give
            // them: the beam end and the drape point.
            MakeControl(ControlKind::GroupBox, IDC_PRETENSION_JACKING_FRAME, "Jacking Force, ecc",
                        290, 4, 112, 58),
            MakeControl(ControlKind::Label, IDC_PRETENSION_PJACK_LABEL, "Pjack,kip", 295, 17, 72,
                        9),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_PJACK, "", 368, 15, 30, 12),
            MakeControl(ControlKind::Label, IDC_PRETENSION_CG_END_LABEL, "CG @ Beam End,in", 295,
                        31, 72, 9),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_CG_END, "", 368, 29, 30, 12),
            MakeControl(ControlKind::Label, IDC_PRETENSION_CG_MID_LABEL, "CG @ Drape Point,in", 295,
                        45, 72, 9),
            MakeControl(ControlKind::Edit, IDC_PRETENSION_CG_MID, "", 368, 43, 30, 12),

            // On the right, a column of the buttons, the drawing switches and the quantities.
            MakeControl(ControlKind::PushButton, IDC_PRETENSION_DESIGN, "&Design...", 408, 8, 90,
                        14),
            MakeControl(ControlKind::PushButton, IDC_PRETENSION_LAYOUT, "&Layout and Pull...", 408,
                        26, 90, 14),
            MakeControl(ControlKind::PushButton, IDC_PRETENSION_STRAND_LIST, "&Strand List...", 408,
                        44, 90, 14),
            MakeControl(ControlKind::CheckBox, IDC_PRETENSION_SHOW_STRAIGHT, "Show straight grp",
                        408, 66, 90, 10),
            MakeControl(ControlKind::CheckBox, IDC_PRETENSION_SHOW_DRAPED, "Show draped grp", 408,
                        78, 90, 10),
            MakeControl(ControlKind::CheckBox, IDC_PRETENSION_SHOW_CG, "Show pattern CG", 408, 90,
                        90, 10),
            MakeControl(ControlKind::CheckBox, IDC_PRETENSION_EXPAND_VERTICAL,
                        "Expand vertical scale", 408, 102, 90, 10),

            MakeControl(ControlKind::Label, kIdStatic, "Quantities:", 408, 122, 42, 9),
            MakeControl(ControlKind::Label, kIdStatic, "No. Strands:", 408, 137, 46, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_STRAND_COUNT, "", 456, 135, 26, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, kIdStatic, "Total Length:", 408, 153, 50, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_TOTAL_LENGTH, "99999.9", 414, 164,
                        40, 12, kStyleRight),
            MakeControl(ControlKind::Label, IDC_PRETENSION_LENGTH_UNIT, "ft", 457, 166, 14, 9),
            MakeControl(ControlKind::Label, kIdStatic, "CG @ Beam End", 408, 182, 90, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_CG_END_TEXT, "", 414, 193, 40, 12,
                        kStyleRight),
            MakeControl(ControlKind::Label, IDC_PRETENSION_CG_END_UNIT, "in", 457, 195, 12, 9),
            MakeControl(ControlKind::Label, kIdStatic, "CG @ Drape Point", 408, 211, 90, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_CG_DRAPE_TEXT, "", 414, 222, 40,
                        12, kStyleRight),
            MakeControl(ControlKind::Label, IDC_PRETENSION_CG_DRAPE_UNIT, "in", 457, 224, 12, 9),

            // On the left, under the entries, the drawings.
            MakeControl(ControlKind::Label, kIdStatic, "Strand Pattern Profile", 7, 68, 120, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_PROFILE, "", 7, 78, 395, 70,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::Label, kIdStatic, "Pattern at Beam End", 7, 154, 120, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_END_SECTION, "", 7, 164, 195, 158,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::Label, kIdStatic, "Pattern at Drape Point", 207, 154, 120, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_PRETENSION_DRAPE_SECTION, "", 207, 164, 195,
                        158, kStyleOwnerDraw),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 408, 308, 44, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 454, 308, 44, 14),
        };
        return d;
    }();
    return t;
}

// Var and Fix only set the drape point mode and re-enable the profile controls, leaving the typed
// values untouched.
CStrandPatDlgV3::CStrandPatDlgV3() : Dialog(Template()) {
    m_commands.On(IDC_PRETENSION_ENTRY_PATTERN, [this] { OnStrandPattern(); });
    m_commands.On(IDC_PRETENSION_ENTRY_FORCE, [this] { OnPForce(); });
    m_commands.On(IDC_PRETENSION_STRAIGHT, [this] { OnStraight(); });
    m_commands.On(IDC_PRETENSION_DRAPED, [this] { OnDraped(); });
    m_commands.On(IDC_PRETENSION_VAR, [this] {
        m_nDrapePointMode = kDrapeByFraction;
        SetProfileControls();
    });
    m_commands.On(IDC_PRETENSION_FIX, [this] {
        m_nDrapePointMode = kDrapeByDistance;
        SetProfileControls();
    });
    m_commands.On(IDC_PRETENSION_DESIGN, [this] { OnDesign(); });
    m_commands.On(IDC_PRETENSION_LAYOUT, [this] { OnLayoutAndPull(); });
    m_commands.On(IDC_PRETENSION_STRAND_LIST, [this] { OnStrandList(); });
    // The drawing switches take effect at once; the edits are not read for a repaint.
    const std::pair<int, int*> switches[] = {
        {IDC_PRETENSION_SHOW_STRAIGHT, &m_bShowStraight},
        {IDC_PRETENSION_SHOW_DRAPED, &m_bShowDraped},
        {IDC_PRETENSION_SHOW_CG, &m_bShowCg},
        {IDC_PRETENSION_EXPAND_VERTICAL, &m_bExpandVertical},
    };
    // The id and flag pointer are copied into the lambda by init-capture. Each switch writes its
    // check state into the member it names and asks for a repaint, without reading any edit.
    for (auto [id, flag] : switches) {
        m_commands.On(id, [this, id = id, flag = flag] {
            *flag = IsDlgButtonChecked(id) ? 1 : 0;
            InvalidateItem(kIdStatic);
        });
    }
}

std::span<const PretensionField> CStrandPatDlgV3::Fields() {
    using D = CStrandPatDlgV3;
    // A static table shared by every instance; each entry ties a control, its declaration and a
    // member. Entries given a last function take their range from the dialog's current state, such
    // as span, height or template, rather than a fixed one.
    static const PretensionField fields[] = {
        {IDC_PRETENSION_DRAPE_FRACTION, &decl::kDrapeFraction, &D::m_dDrapeFraction},
        // The two drape points meet at mid-span.
        {IDC_PRETENSION_DRAPE_DISTANCE,
         &decl::kDrapeDistance,
         &D::m_dDrapeDistance,
         {},
         nullptr,
         &D::DrapeDistanceRangeOf},
        // The highest pull is the strand's own.
        PullFractionField<D>(IDC_PRETENSION_TOP_PULL, true),
        PullFractionField<D>(IDC_PRETENSION_BALANCE_PULL, false),
        // A force entry is the whole prestress: its force must exist, and be that of strands
        // the girder holds.
        {IDC_PRETENSION_PJACK,
         &decl::kJackingForce,
         &D::m_dPjack,
         {},
         nullptr,
         &D::JackingForceLimit},
        // Centroids measured up from the girder's bottom, within its section.
        {IDC_PRETENSION_CG_END,
         &decl::kForceCgEnd,
         &D::m_dPForceCgEnd,
         {},
         nullptr,
         &D::ForceCentroidRange},
        {IDC_PRETENSION_CG_MID,
         &decl::kForceCgMid,
         &D::m_dPForceCgMid,
         {},
         nullptr,
         &D::ForceCentroidRange},
    };
    return fields;
}

// With a design, RangeInDialog gets the design member the field stands for and the pretensioning
// screen's way. Without a design, the computed range stands as it is.
platform::NumberRange CStrandPatDlgV3::InDesign(const CStrandPatDlgV3& d, const void* member,
                                                platform::NumberRange range) {
    return d.m_pDoc ? RangeInDialog(*d.m_pDoc, member, range, ways::kPretensioning) : range;
}

// The centroid range comes from the section height in stored units: Stored converts the shown
// height to inches when the dialog is metric. Both centroid fields use this range and the design's
// end-centroid member.
platform::NumberRange CStrandPatDlgV3::ForceCentroidRange(const CStrandPatDlgV3& d) {
    return InDesign(
        d, d.m_pDoc ? &d.m_pDoc->m_dPForceCgEnd : nullptr,
        kordel::ForceCentroidRange(kInchesAsMetres.Stored(d.m_dSectionHeight, d.Metric())));
}

// The drape distance's range follows the design span in feet, converted from metres when metric.
platform::NumberRange CStrandPatDlgV3::DrapeDistanceRangeOf(const CStrandPatDlgV3& d) {
    return InDesign(d, d.m_pDoc ? &d.m_pDoc->m_dDrapePointDistance : nullptr,
                    DrapeDistanceRange(kFeet.Stored(d.m_dDesignSpan, d.Metric())));
}

// Without a design there is no strand strength or area to size from, so the declaration's own
// range applies. With one, the limit is built from the section height, the places the shown
// template offers, the balance pull, and the design's fpu and unit area. It therefore moves as
// Layout and Pull changes the template or pull.
platform::NumberRange CStrandPatDlgV3::JackingForceLimit(const CStrandPatDlgV3& d) {
    if (!d.m_pDoc) return decl::kJackingForce.range;
    return InDesign(
        d, &d.m_pDoc->m_dPForceJacking,
        JackingForceRange({kInchesAsMetres.Stored(d.m_dSectionHeight, d.Metric()),
                           TemplatePlaces(d.m_adTemplate, d.m_nRowCount), d.m_dBalancePull,
                           d.m_pDoc->m_dStrandFpu, d.m_pDoc->m_dStrandUnitArea},
                          d.Metric()));
}

void CStrandPatDlgV3::DoDataExchange(DataExchange& dx) {
    // Typed fields go through their declarations, with unit conversion chosen by Metric(). The
    // four quantity texts are the strings ComputeTotals formats: shown, but never read back as
    // values.
    ExchangeFields(dx, *this, Fields(), Metric());
    dx.Check(IDC_PRETENSION_SHOW_STRAIGHT, m_bShowStraight);
    dx.Check(IDC_PRETENSION_SHOW_DRAPED, m_bShowDraped);
    dx.Check(IDC_PRETENSION_SHOW_CG, m_bShowCg);
    dx.Check(IDC_PRETENSION_EXPAND_VERTICAL, m_bExpandVertical);
    dx.Text(IDC_PRETENSION_STRAND_COUNT, m_strStrandCount);
    dx.Text(IDC_PRETENSION_CG_END_TEXT, m_strCgEnd);
    dx.Text(IDC_PRETENSION_CG_DRAPE_TEXT, m_strCgDrape);
    dx.Text(IDC_PRETENSION_TOTAL_LENGTH, m_strTotalLength);
}

bool CStrandPatDlgV3::OnInitDialog() {
    Dialog::OnInitDialog();
    // Counts are clamped first, so every loop over the fixed arrays stays within them whatever the
    // caller set.
    m_nRowCount = std::clamp(m_nRowCount, 0, kMaxPatternRows);
    // The template's counts as the design holds them: the template dialog refuses a count
    // outside its range on OK, and nothing here takes another in its place.
    m_nColumnCount = std::clamp(m_nColumnCount, 0, kMaxTemplateLocations);
    m_nGroupCount = std::clamp(m_nGroupCount, 0, kMaxStrandGroups);
    m_nEndOutlineCount = std::clamp(m_nEndOutlineCount, 0, kMaxOutlinePoints);
    // The entry mode as the dialog opened. OnStrandPattern and TakeForceEntry compare against it
    // to tell a design entered as a force from one entered as a pattern.
    m_nOpenedEntryMode = m_nEntryMode;
    // The pattern path goes through OnStrandPattern, so its controls and totals match a click. The
    // force path only checks the radio and enables the force edits.
    if (m_nEntryMode == kEntryStrandPattern) {
        OnStrandPattern();
    } else {
        CheckRadioButton(IDC_PRETENSION_ENTRY_FORCE);
        SetEntryControls(false);
    }
    if (Metric()) {
        SetDlgItemText(IDC_PRETENSION_CG_END_UNIT, "m");
        SetDlgItemText(IDC_PRETENSION_CG_DRAPE_UNIT, "m");
        SetDlgItemText(IDC_PRETENSION_LENGTH_UNIT, "m");
        SetDlgItemText(IDC_PRETENSION_PJACK_LABEL, "Pjack,kN");
        SetDlgItemText(IDC_PRETENSION_CG_END_LABEL, "CG @ Beam End,m");
        SetDlgItemText(IDC_PRETENSION_CG_MID_LABEL, "CG @ Drape Point,m");
    }
    CheckRadioButton(m_nPatternType == kPatternStraight ? IDC_PRETENSION_STRAIGHT
                                                        : IDC_PRETENSION_DRAPED);
    // A straight, post-tensioned pattern cannot be switched to draped here.
    if (m_nPatternType == kPatternStraight && m_nPrestressType == kPostTensioned)
        EnableItem(IDC_PRETENSION_DRAPED, false);
    CheckRadioButton(m_nDrapePointMode == kDrapeByDistance ? IDC_PRETENSION_FIX
                                                           : IDC_PRETENSION_VAR);
    SetProfileControls();
    // The drawing switches open all on and the vertical scale unexpanded, whatever they were
    // before.
    m_bShowCg = m_bShowDraped = m_bShowStraight = 1;
    m_bExpandVertical = 0;
    // Totals are computed before UpdateData(false), so the quantity texts shown are those of the
    // pattern as it opens.
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
    return true;
}

void CStrandPatDlgV3::PatternInUs(UsPattern& us) const {
    // Each value starts as the design holds it, so that one still as shown keeps its digits.
    if (m_pDoc) {
        const CKordelDoc& doc = *m_pDoc;
        std::copy(std::begin(doc.m_aEndRows), std::end(doc.m_aEndRows), us.end);
        std::copy(std::begin(doc.m_aDrapeRows), std::end(doc.m_aDrapeRows), us.drape);
        std::copy(&doc.m_adStrandTemplate[0][0],
                  &doc.m_adStrandTemplate[0][0] + kMaxPatternRows * kMaxPatternColumns,
                  &us.strandTemplate[0][0]);
        us.cgEnd = doc.m_dStrandCgEnd;
        us.cgDrape = doc.m_dStrandCgMid;
        us.totalLength = doc.m_adGirderTotals[kTotalStrandLength];
        us.pForceCgEnd = doc.m_dPForceCgEnd;
        us.pForceCgMid = doc.m_dPForceCgMid;
    }
    // Each shown value is converted back to US units onto the value the design held, for the rows
    // within the clamped count only.
    const UnitExchange units(m_nUnits);
    const int rows = std::clamp(m_nRowCount, 0, kMaxPatternRows);
    for (int r = 0; r < rows; ++r) {
        PatternRowBack(units, us.end[r], m_aEndRows[r]);
        PatternRowBack(units, us.drape[r], m_aDrapeRows[r]);
        TemplateRowBack(units, us.strandTemplate[r], m_adTemplate[r]);
    }
    units.Back(us.cgEnd, m_dCgEnd, ConvertInchesMeters);
    units.Back(us.cgDrape, m_dCgDrape, ConvertInchesMeters);
    units.Back(us.totalLength, m_dTotalLength, ConvertFeetMeters);
    units.Back(us.pForceCgEnd, m_dPForceCgEnd, ConvertInchesMeters);
    units.Back(us.pForceCgMid, m_dPForceCgMid, ConvertInchesMeters);
}

void CStrandPatDlgV3::ShowDesignedPattern() {
    // Needs a design. OnDesign has checked m_pDoc and clamped m_nRowCount before it calls this.
    const CKordelDoc& doc = *m_pDoc;
    const UnitExchange units(m_nUnits);
    for (int r = 0; r < m_nRowCount; ++r) {
        m_aEndRows[r] = PatternRowIn(units, doc.m_aEndRows[r]);
        m_aDrapeRows[r] = PatternRowIn(units, doc.m_aDrapeRows[r]);
        TemplateRowIn(units, doc.m_adStrandTemplate[r], m_adTemplate[r]);
    }
}

void CStrandPatDlgV3::SetEntryControls(bool pattern) {
    // Pattern controls and force controls are enabled as opposites, so only one entry is editable
    // at a time.
    for (int id :
         {IDC_PRETENSION_LAYOUT, IDC_PRETENSION_STRAND_LIST, IDC_PRETENSION_DESIGN,
          IDC_PRETENSION_PULL_FRAME, IDC_PRETENSION_TOP_LABEL, IDC_PRETENSION_BALANCE_LABEL,
          IDC_PRETENSION_TOP_FPU, IDC_PRETENSION_BALANCE_FPU})
        EnableItem(id, pattern);
    // The pull fractions are edited in "Layout and Pull...", never here.
    EnableItem(IDC_PRETENSION_TOP_PULL, false);
    EnableItem(IDC_PRETENSION_BALANCE_PULL, false);
    for (int id : {IDC_PRETENSION_JACKING_FRAME, IDC_PRETENSION_PJACK_LABEL,
                   IDC_PRETENSION_CG_END_LABEL, IDC_PRETENSION_CG_MID_LABEL, IDC_PRETENSION_PJACK,
                   IDC_PRETENSION_CG_END, IDC_PRETENSION_CG_MID})
        EnableItem(id, !pattern);
}

void CStrandPatDlgV3::SetProfileControls() {
    const bool draped = m_nPatternType == kPatternDraped;
    // Any mode but kDrapeByDistance counts as by fraction, so an unset mode shows the xL edit. A
    // straight pattern enables neither drape edit.
    const bool byFraction = m_nDrapePointMode != kDrapeByDistance;
    EnableItem(IDC_PRETENSION_VAR, draped);
    EnableItem(IDC_PRETENSION_FIX, draped);
    EnableItem(IDC_PRETENSION_DRAPE_FRACTION, draped && byFraction);
    EnableItem(IDC_PRETENSION_XL, draped && byFraction);
    EnableItem(IDC_PRETENSION_DRAPE_DISTANCE, draped && !byFraction);
    EnableItem(IDC_PRETENSION_FT, draped && !byFraction);
}

void CStrandPatDlgV3::ComputeTotals() {
    const PatternTotals end = PatternCountAndCentroid(m_aEndRows, m_nRowCount);
    const PatternTotals drape = PatternCountAndCentroid(m_aDrapeRows, m_nRowCount);
    // The end count is kept in both modes; OnDesign reads m_dEndCount for the design's strand
    // count.
    m_dEndCount = end.count;
    if (m_nEntryMode == kEntryPrestressForce) {
        // A force entry has no strands to count, lay end to end or average: the totals show
        // none (its centroids are its own edits), and the pattern it keeps is not shown. The
        // profile draws the force's centroids.
        m_dCgEnd = m_dPForceCgEnd;
        m_dCgDrape = m_dPForceCgMid;
        for (std::string* text : {&m_strStrandCount, &m_strTotalLength, &m_strCgEnd, &m_strCgDrape})
            text->clear();
        return;
    }
    m_dCgEnd = end.centroid;
    m_dCgDrape = drape.centroid;
    // The total length comes from the end count, girder length, span, drape fraction and both
    // centroids, in the dialog's units.
    m_dTotalLength = TotalStrandLength(m_dEndCount, m_dGirderLength, m_dDesignSpan,
                                       m_dDrapeFraction, m_dCgEnd, m_dCgDrape, Metric());
    // With these formats, 24 strands show as "24", a centroid of 12.5 as "12.500", and a length of
    // 1234.56 as " 1234.6".
    m_strStrandCount = FormatValue("%2.0f", m_dEndCount);
    m_strCgEnd = FormatValue("%6.3f", m_dCgEnd);
    m_strCgDrape = FormatValue("%6.3f", m_dCgDrape);
    m_strTotalLength = FormatValue("%7.1f", m_dTotalLength);
}

GroupLayout CStrandPatDlgV3::ShownGroupLayout() const {
    // The layout as shown, used by both the group rebuild and the force strand's placement, so
    // both see the same pulls, template and profile.
    GroupLayout layout;
    layout.pullFraction = m_dBalancePull;
    layout.topPullFraction = m_dTopPull;
    layout.rowCount = m_nRowCount;
    layout.columnCount = m_nColumnCount;
    layout.templateLayout = m_nTemplateLayout;
    layout.patternType = m_nPatternType;
    return layout;
}

void CStrandPatDlgV3::RebuildGroups() {
    // The builder works on US values, so the shown rows are converted back first. The counts it
    // may change, such as groups, top-pull strands and whether any are draped, go into its state
    // and are read back after. m_aGroups is built again from the pattern.
    UsPattern us;
    PatternInUs(us);
    GroupRebuild state;
    static_cast<GroupLayout&>(state) = ShownGroupLayout();
    state.topPullStrandCount = m_nTopPullStrandCount;
    state.groupCount = m_nGroupCount;
    state.hasDraped = m_bHasDraped;
    kordel::RebuildGroups(state, m_aGroups, us.end, us.drape, us.strandTemplate);
    m_bHasDraped = state.hasDraped;
    m_nTopPullStrandCount = state.topPullStrandCount;
    m_nGroupCount = state.groupCount;
}

void CStrandPatDlgV3::LayForceStrandAtItsLevel() {
    UsPattern us;
    PatternInUs(us);
    const GroupLayout layout = ShownGroupLayout();
    // The groups are the builder's, in inches; the levels shown take their elevations in the
    // units shown.
    if (kordel::LayForceStrandAtItsLevel(layout, us.end, us.drape, us.strandTemplate, m_aGroups,
                                         m_nGroupCount))
        m_aEndRows[0][kRowDrapedElevation] = m_aEndRows[0][kRowStraightElevation];
}

void CStrandPatDlgV3::KeepPatternBeforeClearing() {
    // While a kept pattern is held, later clearings leave it as it is. Whole arrays are copied,
    // not only the rows in use.
    if (m_cleared) return;
    ClearedPattern kept;
    kept.patternType = m_nPatternType;
    std::copy(std::begin(m_aEndRows), std::end(m_aEndRows), kept.end);
    std::copy(std::begin(m_aDrapeRows), std::end(m_aDrapeRows), kept.drape);
    std::copy(std::begin(m_aGroups), std::end(m_aGroups), kept.groups);
    kept.groupCount = m_nGroupCount;
    kept.hasDraped = m_bHasDraped;
    kept.topPullStrandCount = m_nTopPullStrandCount;
    m_cleared = kept;
}

void CStrandPatDlgV3::GiveBackClearedPattern() {
    // Given back only to the pattern type it was taken from, and then dropped, so a second Draped
    // gives nothing back.
    if (!m_cleared || m_cleared->patternType != m_nPatternType) return;
    const ClearedPattern& kept = *m_cleared;
    std::copy(std::begin(kept.end), std::end(kept.end), m_aEndRows);
    std::copy(std::begin(kept.drape), std::end(kept.drape), m_aDrapeRows);
    std::copy(std::begin(kept.groups), std::end(kept.groups), m_aGroups);
    m_nGroupCount = kept.groupCount;
    m_bHasDraped = kept.hasDraped;
    m_nTopPullStrandCount = kept.topPullStrandCount;
    m_cleared.reset();
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

int CStrandPatDlgV3::StrandsBeforeClearing() const {
    // The beam-end strands of the kept pattern, or of the current one when none is kept.
    return WholeCount(
        PatternCountAndCentroid(m_cleared ? m_cleared->end : m_aEndRows, m_nRowCount).count);
}

int CStrandPatDlgV3::DroppedStrands() const {
    // The strands the current pattern has lost against the kept one, never below zero: 30 before
    // and 22 now gives 8. With nothing kept, nothing is dropped.
    if (!m_cleared) return 0;
    const int now = WholeCount(PatternCountAndCentroid(m_aEndRows, m_nRowCount).count);
    return std::max(StrandsBeforeClearing() - now, 0);
}

std::string CStrandPatDlgV3::DroppedStrandsQuestion(bool force, int dropped, int before) {
    const std::string count = std::to_string(dropped);
    // One strand takes the singular. A straight profile dropping 8 of 30 asks "...drops the 8
    // draped strands of the pattern, leaving 22 of 30. Take the straight profile?".
    const char* strands = dropped == 1 ? " strand" : " strands";
    if (force)
        return "Entering the prestress as a force drops the " + count + strands +
               " of the pattern. Take the force entry?";
    return "A straight profile drops the " + count + " draped" + strands +
           " of the pattern, leaving " + std::to_string(before - dropped) + " of " +
           std::to_string(before) + ". Take the straight profile?";
}

// Switching the entry reads what is typed quietly: the entry left is not checked, and the one
// chosen is checked by OK. The pattern stays as it is while the force is entered: OK drops it,
// asking first, only from a design that was entered as a pattern.
void CStrandPatDlgV3::OnStrandPattern() {
    ReadTyped();
    CheckRadioButton(IDC_PRETENSION_ENTRY_PATTERN);
    m_nEntryMode = kEntryStrandPattern;
    // The pattern a force entry kept holds its centroid at the first level.
    if (m_nOpenedEntryMode == kEntryPrestressForce) LayForceStrandAtItsLevel();
    // Then the controls, totals and texts follow the new entry, and the drawings repaint.
    SetEntryControls(true);
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CStrandPatDlgV3::OnPForce() {
    ReadTyped();
    CheckRadioButton(IDC_PRETENSION_ENTRY_FORCE);
    m_nEntryMode = kEntryPrestressForce;
    SetEntryControls(false);
    ComputeTotals();
    UpdateData(false);
    // Focus goes to the jacking force, the force entry's first value.
    GotoDlgCtrl(IDC_PRETENSION_PJACK);
    InvalidateItem(kIdStatic);
}

void CStrandPatDlgV3::OnStraight() {
    // Only a pattern that holds draped strands is changed, and only then are its groups built
    // again: one without keeps its groups as they stand (their places as the strand list left
    // them), so that a profile chosen and given up again changes nothing.
    bool draped = false;
    // Draped strands are looked for at both the end and the drape point, in the rows in use.
    for (int r = 0; r < m_nRowCount; ++r)
        draped =
            draped || m_aEndRows[r][kRowDrapedCount] != 0 || m_aDrapeRows[r][kRowDrapedCount] != 0;
    // The pattern is kept only when it holds draped strands and was not already straight, so the
    // draped one can come back on Draped.
    if (draped && m_nPatternType != kPatternStraight) KeepPatternBeforeClearing();
    m_nPatternType = kPatternStraight;
    CheckRadioButton(IDC_PRETENSION_STRAIGHT);
    SetProfileControls();
    // Zeroing the draped counts in both row sets leaves only the straight strands, and the groups
    // are rebuilt to match.
    if (draped) {
        for (int r = 0; r < m_nRowCount; ++r) {
            m_aEndRows[r][kRowDrapedCount] = 0;
            m_aDrapeRows[r][kRowDrapedCount] = 0;
        }
        RebuildGroups();
    }
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CStrandPatDlgV3::OnDraped() {
    // Draped clears nothing. Its refresh of totals and drawings comes only from giving back a kept
    // pattern; without one, they stay until the next change.
    m_nPatternType = kPatternDraped;
    CheckRadioButton(IDC_PRETENSION_DRAPED);
    SetProfileControls();
    GiveBackClearedPattern();
}

void CStrandPatDlgV3::OnDesign() {
    // A design held by a rule or an invariant is not designed from, as the menu's tool refuses.
    if (!m_pDoc || m_pDoc->RefusedWhileHeld(held::kStrandsDesigned) || !UpdateData(true)) return;
    CStrandPatParamDlg constraints;
    constraints.m_nUnits = m_nUnits;
    constraints.m_nPatternType = m_nPatternType;
    if (constraints.DoModal() != kIdOk) return;

    UsPattern us;
    PatternInUs(us);
    CKordelDoc& doc = *m_pDoc;
    // Touching draped strands are stacked in the drape rows before the design runs. The top row is
    // left out when top strands are included, so 8 rows with top strands stack 7.
    if (m_nPatternType == kPatternDraped && constraints.m_nDrapedSpacing == kDrapedTouching) {
        const int rows = m_nRowCount - (constraints.m_bIncludeTopStrands ? 1 : 0);
        StackDrapedStrands(us.drape, rows, doc.m_dStrandDiameter, doc.m_dSectionHeight);
    }
    // The shown pulls, profile, template and rows are written into the design in US units before
    // it runs, so it starts from what is on screen.
    doc.m_dPullFraction = m_dBalancePull;
    doc.m_dTopPullFraction = m_dTopPull;
    doc.m_nPatternType = m_nPatternType;
    doc.m_dDrapeFraction = m_dDrapeFraction;
    doc.m_nTemplateRowCount = m_nRowCount;
    doc.m_bDesignIncludeTopStrands = constraints.m_bIncludeTopStrands;
    doc.m_dDesignTopStrandCount = constraints.m_dTopStrandCount;
    // The design lays its strands on the template this dialog shows, which "Layout and Pull..."
    // may have changed since the dialog opened.
    doc.m_nTemplateColumnCount = m_nColumnCount;
    doc.m_nTemplateLayout = m_nTemplateLayout;
    for (int r = 0; r < m_nRowCount; ++r) {
        std::copy(std::begin(us.strandTemplate[r]), std::end(us.strandTemplate[r]),
                  doc.m_adStrandTemplate[r]);
        doc.m_aEndRows[r] = us.end[r];
        doc.m_aDrapeRows[r] = us.drape[r];
    }
    // The strand count, length and centroids are the shown totals, converted back by PatternInUs.
    doc.m_nStrandCount = WholeCount(m_dEndCount);
    doc.m_adGirderTotals[kTotalStrandLength] = us.totalLength;
    doc.m_dStrandCgEnd = us.cgEnd;
    doc.m_dStrandCgMid = us.cgDrape;
    // After this call the dialog reads back whatever the design now holds.
    StrandDesignAtWork(doc);
    // The callback, if set, runs before the results are read back into the dialog.
    m_bDesignRan = 1;
    m_cleared.reset();  // the design's pattern is the one shown now
    if (m_onDesigned) m_onDesigned();

    // The results come back in the design's units. The row count is clamped before
    // ShowDesignedPattern indexes the rows, and the groups are rebuilt from the designed pattern.
    m_nUnits = doc.m_nUnits;
    m_dBalancePull = doc.m_dPullFraction;
    m_dTopPull = doc.m_dTopPullFraction;
    m_nPatternType = doc.m_nPatternType;
    m_dDrapeFraction = doc.m_dDrapeFraction;
    m_nRowCount = std::clamp(doc.m_nTemplateRowCount, 0, kMaxPatternRows);
    ShowDesignedPattern();
    m_nStrandCount = doc.m_nStrandCount;
    RebuildGroups();
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CStrandPatDlgV3::OnLayoutAndPull() {
    // Typed values are validated first; a refusal leaves the layout dialog unopened.
    if (!UpdateData(true)) return;
    CStrandPatternLayoutDlg layout;
    bool changed = false;
    // take copies a value back only if it differs and notes the change. A layout dialog accepted
    // with nothing changed therefore leaves the groups and the kept pattern alone.
    const auto take = [&changed](auto& mine, const auto& theirs) {
        if (mine == theirs) return;
        mine = theirs;
        changed = true;
    };
    const bool accepted = RunSubDialog(
        layout,
        [&](CStrandPatternLayoutDlg& l) {
            l.m_nPatternType = m_nPatternType;
            l.m_nRowCount = m_nRowCount;
            l.m_nTemplateLayout = m_nTemplateLayout;
            l.m_nColumnCount = m_nColumnCount;
            // Each template row carries m_nColumnCount + 3 values, capped at kMaxPatternColumns:
            // 10 columns send 13 values per row.
            const int columns = std::clamp(m_nColumnCount + 3, 0, kMaxPatternColumns);
            for (int r = 0; r < m_nRowCount; ++r) {
                std::copy(m_adTemplate[r], m_adTemplate[r] + columns, l.m_adTemplate[r]);
                l.m_aEndRows[r] = m_aEndRows[r];
                l.m_aDrapeRows[r] = m_aDrapeRows[r];
            }
            l.m_nUnits = m_nUnits;
            l.m_dWebLocation = m_dWebLocation;
            l.m_dSectionHeight = m_dSectionHeight;
            if (m_pDoc) l.m_dStrandDiameter = m_pDoc->m_dStrandDiameter;
            l.m_dTopPull = m_dTopPull;
            l.m_dBalancePull = m_dBalancePull;
            l.m_nStrandKind = m_nStrandKind;
        },
        [&](CStrandPatternLayoutDlg& l) {
            take(m_dTopPull, l.m_dTopPull);
            take(m_dBalancePull, l.m_dBalancePull);
            // The row and column counts are clamped as they come back, before the loops below use
            // them as indexes.
            take(m_nRowCount, std::clamp(l.m_nRowCount, 0, kMaxPatternRows));
            take(m_nColumnCount, std::clamp(l.m_nColumnCount, 0, kMaxTemplateLocations));
            // The layout the template's locations were generated by comes back with them.
            take(m_nTemplateLayout, l.m_nTemplateLayout);
            const int columns = std::clamp(m_nColumnCount + 3, 0, kMaxPatternColumns);
            for (int r = 0; r < m_nRowCount; ++r) {
                for (int c = 0; c < columns; ++c) take(m_adTemplate[r][c], l.m_adTemplate[r][c]);
                take(m_aEndRows[r], l.m_aEndRows[r]);
                take(m_aDrapeRows[r], l.m_aDrapeRows[r]);
            }
        });
    // The groups are built again (and lose their debonding) only for a layout changed there.
    if (accepted && changed) {
        RebuildGroups();
        m_cleared.reset();  // a pattern of another layout is not given back
    }
    // Totals and texts are refreshed whether or not the layout was accepted.
    ComputeTotals();
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CStrandPatDlgV3::OnStrandList() {
    if (!UpdateData(true)) return;
    CEditStrandCoordsDlg list;
    // The groups are the builder's, in inches: the list shows them in the units of the dialog.
    const UnitExchange units(m_nUnits);
    const bool accepted = RunSubDialog(
        list,
        [&](CEditStrandCoordsDlg& l) {
            l.m_nUnits = m_nUnits;
            l.m_nStrandKind = m_nStrandKind;
            // Every group slot is sent, converted, not only those in use; the list gets the count
            // separately.
            l.m_nGroupCount = m_nGroupCount;
            for (int g = 0; g < kMaxStrandGroups; ++g)
                l.m_aGroups[g] = GroupIn(units, m_aGroups[g]);
        },
        [&](CEditStrandCoordsDlg& l) {
            // Only the pull fraction and location of the groups in use come back, converted to
            // inches onto the builder's values. Elevations and other group values stay as built.
            for (int g = 0; g < m_nGroupCount; ++g) {
                for (int v : {kGroupPullFraction, kGroupLocation})
                    GroupValueBack(units, m_aGroups[g], l.m_aGroups[g], v);
            }
        });
    UpdateData(false);
    if (accepted) InvalidateItem(kIdStatic);
}

bool CStrandPatDlgV3::TakeForceEntry() {
    // A pattern is dropped only when the dialog opened on a pattern entry; a design already
    // entered as a force ends without asking.
    m_bDropsPattern = m_nOpenedEntryMode != kEntryPrestressForce;
    if (!m_bDropsPattern) return true;
    // An empty pattern ends without a question. Otherwise the whole count is both the strands
    // dropped and those before.
    const int before = StrandsBeforeClearing();
    return before == 0 ||
           MessageBox(DroppedStrandsQuestion(true, before, before), platform::MsgButtons::YesNo,
                      platform::MsgIcon::Question) == platform::MsgResult::Yes;
}

void CStrandPatDlgV3::OnOK() {
    // Cleared on every OK, so it is set only when a force entry is taken from a design entered as
    // a pattern.
    m_bDropsPattern = 0;
    if (!UpdateData(true)) return;
    // The "Fix:" distance is above 0 by its range.
    if (m_nPatternType == kPatternDraped && m_nDrapePointMode != kDrapeByDistance &&
        !AcceptDrapeFraction(*this, m_dDrapeFraction))
        return;
    // A force entry is judged as a design file's is, by its force and its centroids (their
    // fields' ranges and the rules OK's last check asks): the pattern it keeps takes no part in
    // the analysis and holds no rule.
    if (m_nEntryMode == kEntryPrestressForce) {
        // A force entry ends here without any pattern check, once it is taken or needs no
        // question.
        if (TakeForceEntry()) EndDialog(kIdOk);
        return;
    }
    // The totals are recomputed from the rows, so the checks use the pattern as it now stands.
    const PatternTotals end = PatternCountAndCentroid(m_aEndRows, m_nRowCount);
    const PatternTotals drape = PatternCountAndCentroid(m_aDrapeRows, m_nRowCount);
    m_dEndCount = end.count;
    m_dDrapeCount = drape.count;
    m_dCgEnd = end.centroid;
    m_dCgDrape = drape.centroid;
    // A count refusal comes before any question about dropped strands, and stops OK.
    if (const char* refusal = PatternCountRefusal(m_dEndCount, m_dDrapeCount)) {
        MessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // Dropped draped strands are confirmed only when Straight kept a pattern; No leaves the dialog
    // open.
    if (const int dropped = DroppedStrands(); dropped > 0) {
        if (MessageBox(DroppedStrandsQuestion(false, dropped, StrandsBeforeClearing()),
                       platform::MsgButtons::YesNo,
                       platform::MsgIcon::Question) != platform::MsgResult::Yes)
            return;
    }
    // The strand count is set only when OK succeeds, from the beam-end count.
    m_nStrandCount = WholeCount(m_dEndCount);
    EndDialog(kIdOk);
}

// ---- Drawings -----------------------------------------------------------------------------------

void CStrandPatDlgV3::OnDrawItem(int id, DC& dc, Size client) {
    switch (id) {
        case IDC_PRETENSION_PROFILE:
            // The profile's scales are recomputed from the frame's size on every paint.
            ComputeProfileScales(client);
            DrawProfile(dc, client);
            break;
        case IDC_PRETENSION_END_SECTION:
        case IDC_PRETENSION_DRAPE_SECTION:
            // Both sections at the scale that fits the girder-end frame.
            m_dSectionScale = ComputeSectionScale(GetItemClientSize(IDC_PRETENSION_END_SECTION));
            DrawSection(dc, client, id == IDC_PRETENSION_END_SECTION);
            break;
        default:
            break;
    }
}

void CStrandPatDlgV3::ComputeProfileScales(Size client) {
    // u puts the girder length in the section height's units: feet times 12 give inches in US
    // units, and metres stay metres when metric.
    const double u = Metric() ? 1.0 : 12.0;
    const double width = client.cx - 2.0 * kPictureMargin;
    const double height = client.cy - 2.0 * kPictureMargin;
    const double length = m_dGirderLength * u;
    // Pixels per unit along the girder and up it. An empty frame or a non-positive size gives 0,
    // and DrawProfile then draws only the ground.
    m_dProfileScaleX = length > 0.0 && width > 0.0 ? std::fabs(width / length) : 0.0;
    m_dProfileScaleY =
        m_dSectionHeight > 0.0 && height > 0.0 ? std::fabs(height / m_dSectionHeight) : 0.0;
    if (!std::isfinite(m_dProfileScaleX)) m_dProfileScaleX = 0.0;
    if (!std::isfinite(m_dProfileScaleY)) m_dProfileScaleY = 0.0;
    // The smaller scale is shared unless the vertical one is larger and Expand vertical is on. A
    // 1200 in girder in 600 px gives 0.5, and a 72 in height in 120 px gives 1.67. Unexpanded,
    // both become 0.5 and the girder is 36 px tall; expanded, it fills 120 px.
    if (m_dProfileScaleY > m_dProfileScaleX) {
        if (!m_bExpandVertical) m_dProfileScaleY = m_dProfileScaleX;
    } else {
        m_dProfileScaleX = m_dProfileScaleY;
    }
}

void CStrandPatDlgV3::DrawProfile(DC& dc, Size client) {
    PaintPictureGround(dc, client);
    const double sx = m_dProfileScaleX;
    const double sy = m_dProfileScaleY;
    if (!(sx > 0.0) || !(sy > 0.0)) return;
    const double u = Metric() ? 1.0 : 12.0;
    const double length = m_dGirderLength * u;
    const double h = m_dSectionHeight;
    // x0, y0 is the girder's bottom-left corner, placed so the girder is centred in the frame.
    const int x0 = client.cx / 2 - PicturePixels(length / 2.0 * sx);
    const int y0 = client.cy / 2 + PicturePixels(sy * h / 2.0);
    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    dc.Rectangle({x0, y0 - PicturePixels(sy * h), x0 + PicturePixels(sx * length), y0});
    if (m_bShowCg) {
        // The drape point is the overhang beyond the span plus the drape fraction of the span. A
        // 102 ft girder on a 100 ft span at 0.4 gives 1 + 40 = 41 ft, or 492 in, and a second
        // drape point at 1224 − 492 = 732 in.
        const double d1 =
            ((m_dGirderLength - m_dDesignSpan) / 2.0 + m_dDrapeFraction * m_dDesignSpan) * u;
        const double d2 = length - d1;
        const auto at = [&](double d, double c) {
            return Point{x0 + PicturePixels(sx * d), y0 - PicturePixels(sy * c)};
        };
        dc.SelectPen(Pen{PenStyle::Dot, 0, drawing::kCentroidRed});
        // A transparent background lets the girder show through the dotted line's gaps.
        const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
        // The line runs from the end centroid to the first drape point, level to the second, and
        // back to the end centroid at the far end.
        dc.Polyline(
            {at(0, m_dCgEnd), at(d1, m_dCgDrape), at(d2, m_dCgDrape), at(length, m_dCgEnd)});
        dc.SetBkMode(oldMode);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

double CStrandPatDlgV3::ComputeSectionScale(Size client) const {
    // Without a design there is no outline to fit, and 0 makes DrawSection draw only the ground.
    if (!m_pDoc) return 0.0;
    const CKordelDoc& doc = *m_pDoc;
    const int n = std::clamp(doc.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    double xmax = 0, ymax = 0, xmin = 9999, ymin = 9999;
    for (int i = 0; i < n; ++i) {
        xmax = std::max(xmax, doc.m_adOutline[i][0]);
        xmin = std::min(xmin, doc.m_adOutline[i][0]);
        ymax = std::max(ymax, doc.m_adOutline[i][1]);
        ymin = std::min(ymin, doc.m_adOutline[i][1]);
    }
    // The smaller axis scale is taken, so the outline keeps its proportions in the frame.
    const PictureScale scale = FitPicture(client, kPictureMargin, xmax - xmin, ymax - ymin);
    return std::min(scale.x, scale.y);
}

void CStrandPatDlgV3::DrawSection(DC& dc, Size client, bool atEnd) {
    PaintPictureGround(dc, client);
    const double s = m_dSectionScale;
    if (!(s > 0.0) || !m_pDoc) return;
    const CKordelDoc& doc = *m_pDoc;
    // The height is in inches, as the outlines and groups are held. The section's bottom lands
    // half its scaled height below the frame's centre.
    const double h = kInchesAsMetres.Stored(m_dSectionHeight, Metric());  // in
    const int x0 = client.cx / 2;
    const int y0 = client.cy / 2 + PicturePixels(h / 2.0 * s);
    const auto at = [&](double x, double y) {
        return Point{x0 + PicturePixels(s * x), y0 - PicturePixels(s * y)};
    };
    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);

    std::vector<Point> outline;
    // The end view uses the dialog's own end outline, whose count OnInitDialog clamped; the other
    // view uses the design's outline.
    if (atEnd) {
        for (int i = 0; i < m_nEndOutlineCount; ++i)
            outline.push_back(at(m_adEndOutline[i][0], m_adEndOutline[i][1]));
    } else {
        const int n = std::clamp(doc.m_nOutlinePointCount, 0, kMaxOutlinePoints);
        for (int i = 0; i < n; ++i)
            outline.push_back(at(doc.m_adOutline[i][0], doc.m_adOutline[i][1]));
    }
    // An outline of one point or none draws no polygon.
    if (outline.size() > 1) dc.Polygon(outline);

    // Voids are drawn except at the end of a girder with end blocks.
    if (!atEnd || !m_bIncludeEndBlocks) {
        const int voids = std::clamp(doc.m_nVoidPointCount, 0, kMaxOutlinePoints);
        std::vector<Point> hole;
        for (int i = 0; i < voids; ++i)
            hole.push_back(at(doc.m_adVoidOutline[i][0], doc.m_adVoidOutline[i][1]));
        if (hole.size() > 1) dc.Polygon(hole);
        const int circles = std::clamp(doc.m_nCircularVoidCount, 0, kMaxCircularVoids);
        for (int i = 0; i < circles; ++i) {
            const double* c = doc.m_adCircularVoid[i];
            const Point a = at(c[kVoidCentreX] - c[kVoidRadius], c[kVoidCentreY] + c[kVoidRadius]);
            const Point b = at(c[kVoidCentreX] + c[kVoidRadius], c[kVoidCentreY] - c[kVoidRadius]);
            dc.Ellipse({a.x, a.y, b.x, b.y});
        }
    }

    dc.SelectBrush(drawing::kStrandBrush);
    const double r = kStrandDrawDiameter / 2.0;
    // A force entry draws the one strand it stands for, at its centroids (in).
    const bool force = m_nEntryMode == kEntryPrestressForce;
    // Built on each paint from the force's centroids, converted to inches.
    const StrandGroup resultant{{1, kInchesAsMetres.Stored(m_dPForceCgEnd, Metric()),
                                 kInchesAsMetres.Stored(m_dPForceCgMid, Metric()), 0, 0, 0, 0}};
    // A force entry loops once over the resultant; a pattern draws each group in use.
    for (int g = 0; g < (force ? 1 : m_nGroupCount); ++g) {
        const StrandGroup& group = force ? resultant : m_aGroups[g];
        // A group whose end and drape-point elevations are equal counts as straight, and the show
        // switches filter on that.
        const bool straight = group[kGroupElevationEnd] == group[kGroupElevationDrape];
        if (straight ? !m_bShowStraight : !m_bShowDraped) continue;
        const double y = atEnd ? group[kGroupElevationEnd] : group[kGroupElevationDrape];
        const double x = group[kGroupLocation];
        const auto circle = [&](double cx) {
            const Point a = at(cx - r, y + r);
            const Point b = at(cx + r, y - r);
            dc.Ellipse({a.x, a.y, b.x, b.y});
        };
        circle(x);
        // A group of other than one strand also gets a circle mirrored about the centre line, at
        // −x.
        if (group[kGroupStrands] != 1.0) circle(-x);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

}  // namespace kordel
