/*
 * Runs the "Stripping and Handling" dialog: its control layout, a table of twelve number fields
 * that ExchangeFields moves between the edits and the members in the format of the design's units,
 * and four check boxes that stay outside that exchange. Each check box's member is flipped by a
 * command, and the box is set from the member when the dialog opens and on every click. OK first
 * reads and checks all the number fields. It then holds the lifting supports, and after them the
 * shipping supports, to the rule on the girder's length, and closes only when both pass.
 */
#include "dialogs/input/shipping_handling_dlg.h"

#include <cstdio>

#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/model_limits.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

using Dlg = CShippingAndHandlingDlg;

// One row per number field, built on the first call and handed out after that as a span of the
// same static array. Each row ties together the control, the field's declaration, the dialog
// member and the design member. The four support rows also give a metric format, "%.3f", so metres
// keep a thousandth where US feet keep a hundredth; the other rows give a single format.
std::span<const HandlingField> Dlg::Fields() {
    using Doc = CKordelDoc;
    // The US and metric formats of each kind of field.
    constexpr const char* kFeetFormat = "%.2f";
    constexpr const char* kMetreFormat = "%.3f";
    constexpr const char* kPercentFormat = "%.2f";
    constexpr const char* kStiffnessFormat = "%.3f";
    constexpr const char* kHeightFormat = "%.2f";
    static const HandlingField fields[] = {
        {IDC_LIFT_SUPPORT_LEFT, &decl::kLiftSupportLeft, &Dlg::m_dLiftSupportLeft,
         &Doc::m_dLiftSupportLeft, kFeetFormat, nullptr, kMetreFormat},
        {IDC_LIFT_SUPPORT_RIGHT, &decl::kLiftSupportRight, &Dlg::m_dLiftSupportRight,
         &Doc::m_dLiftSupportRight, kFeetFormat, nullptr, kMetreFormat},
        {IDC_SHIP_SUPPORT_LEFT, &decl::kShipSupportLeft, &Dlg::m_dShipSupportLeft,
         &Doc::m_dShipSupportLeft, kFeetFormat, nullptr, kMetreFormat},
        {IDC_SHIP_SUPPORT_RIGHT, &decl::kShipSupportRight, &Dlg::m_dShipSupportRight,
         &Doc::m_dShipSupportRight, kFeetFormat, nullptr, kMetreFormat},
        {IDC_IMPACT_FORM_SUCTION, &decl::kImpactFormSuction, &Dlg::m_dImpactFormSuction,
         &Doc::m_dImpactFormSuction, kPercentFormat},
        {IDC_IMPACT_HANDLING, &decl::kImpactHandling, &Dlg::m_dImpactHandling,
         &Doc::m_dImpactHandling, kPercentFormat},
        {IDC_IMPACT_SHIPPING, &decl::kImpactShipping, &Dlg::m_dImpactShipping,
         &Doc::m_dImpactShipping, kPercentFormat},
        // The stability check divides by the stiffness: it must exist.
        {IDC_TRANSPORT_STIFFNESS, &decl::kTransportStiffness, &Dlg::m_dTransportStiffness,
         &Doc::m_dTransportStiffness, kStiffnessFormat},
        {IDC_SUPER_ELEVATION, &decl::kSuperElevation, &Dlg::m_dSuperElevation,
         &Doc::m_dSuperElevation, kStiffnessFormat},
        {IDC_BEAM_CG_ABOVE_ROAD, &decl::kBeamCgAboveRoad, &Dlg::m_dBeamCgAboveRoad,
         &Doc::m_dBeamCgAboveRoad, kHeightFormat},
        {IDC_ROLL_CENTER_ABOVE_ROAD, &decl::kRollCenterAboveRoad, &Dlg::m_dRollCenterAboveRoad,
         &Doc::m_dRollCenterAboveRoad, kHeightFormat},
        {IDC_DUAL_TIRE_DISTANCE, &decl::kDualTireDistance, &Dlg::m_dDualTireDistance,
         &Doc::m_dDualTireDistance, kHeightFormat},
    };
    return fields;
}

// Builds the layout once, on the first request, and returns that same object every time after. The
// hidden "Check Production" box still has a command and is set in OnInitDialog, so its member's
// value is carried through while the box stays out of sight. The support group box and the four
// stability labels whose units change have IDs of their own, so that OnInitDialog can retitle
// them.
const DialogTemplate& Dlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRIPPING_HANDLING;
        d.caption = "Stripping and Handling";
        d.size = {261, 216};
        d.controls = {
            MakeControl(ControlKind::CheckBox, IDC_CHECK_STRIPPING, "Check Stripping", 10, 7, 110,
                        10),
            MakeControl(ControlKind::CheckBox, IDC_CHECK_HANDLING, "Check Handling/Stability", 10,
                        20, 110, 10),
            MakeControl(ControlKind::CheckBox, IDC_SHIP_USE_FC, "Use f'c in Shipping Analysis", 135,
                        7, 120, 10),
            MakeControl(ControlKind::CheckBox, IDC_CHECK_PRODUCTION, "Check Production", 135, 20,
                        110, 10, kStyleHidden),

            MakeControl(ControlKind::GroupBox, IDC_SUPPORT_GROUP, "Support Locations,ft", 7, 35,
                        130, 59, kStyleGroup),
            MakeControl(ControlKind::Label, kIdStatic, "Left", 70, 47, 30, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Right", 103, 47, 30, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Lifting/Handling:", 13, 60, 56, 9),
            MakeControl(ControlKind::Edit, IDC_LIFT_SUPPORT_LEFT, "", 70, 58, 30, 12),
            MakeControl(ControlKind::Edit, IDC_LIFT_SUPPORT_RIGHT, "", 103, 58, 30, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Shipping:", 13, 76, 56, 9),
            MakeControl(ControlKind::Edit, IDC_SHIP_SUPPORT_LEFT, "", 70, 74, 30, 12),
            MakeControl(ControlKind::Edit, IDC_SHIP_SUPPORT_RIGHT, "", 103, 74, 30, 12),

            MakeControl(ControlKind::GroupBox, IDC_IMPACT_GROUP, "Impact (% of beam wt.)", 143, 35,
                        111, 59),
            MakeControl(ControlKind::Label, kIdStatic, "Form suction:", 150, 49, 54, 9),
            MakeControl(ControlKind::Edit, IDC_IMPACT_FORM_SUCTION, "", 208, 47, 38, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Handling:", 150, 63, 54, 9),
            MakeControl(ControlKind::Edit, IDC_IMPACT_HANDLING, "", 208, 61, 38, 12),
            MakeControl(ControlKind::Label, 1711, "Shipping:", 150, 77, 54, 9),
            MakeControl(ControlKind::Edit, IDC_IMPACT_SHIPPING, "", 208, 75, 38, 12),

            MakeControl(ControlKind::GroupBox, IDC_STABILITY_GROUP, "Stability Parameters", 7, 99,
                        247, 94),
            MakeControl(ControlKind::Label, IDC_TRANSPORT_STIFFNESS_LABEL,
                        "Total transport stiffness,k-in/radian:", 13, 113, 178, 9),
            MakeControl(ControlKind::Edit, IDC_TRANSPORT_STIFFNESS, "", 194, 111, 54, 12),
            MakeControl(ControlKind::Label, 1718, "Super elevation of the roadway,radian:", 13, 127,
                        178, 9),
            MakeControl(ControlKind::Edit, IDC_SUPER_ELEVATION, "", 194, 125, 54, 12),
            MakeControl(ControlKind::Label, IDC_BEAM_CG_LABEL,
                        "Height of the cg of the beam above the road,in:", 13, 141, 178, 9),
            MakeControl(ControlKind::Edit, IDC_BEAM_CG_ABOVE_ROAD, "", 194, 139, 54, 12),
            MakeControl(ControlKind::Label, IDC_ROLL_CENTER_LABEL,
                        "Height of the roll center above the road,in:", 13, 155, 178, 9),
            MakeControl(ControlKind::Edit, IDC_ROLL_CENTER_ABOVE_ROAD, "", 194, 153, 54, 12),
            MakeControl(ControlKind::Label, IDC_DUAL_TIRE_LABEL,
                        "Transverse distance between centerline of beam and the center of the "
                        "dual tires,in:",
                        13, 168, 178, 18),
            MakeControl(ControlKind::Edit, IDC_DUAL_TIRE_DISTANCE, "", 194, 170, 54, 12),

            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 148, 198, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 204, 198, 50, 14),
        };
        return d;
    }();
    return t;
}

// Gives each check box a command that flips its int member between 0 and 1 and then sets the box
// from the member. The member, not the box, therefore holds the choice. A member holding any value
// other than 1 becomes 1 on the first click.
Dlg::CShippingAndHandlingDlg() : Dialog(Template()) {
    // Pairs each box's control ID with a pointer to its member, so that one lambda shape serves
    // all four boxes.
    const std::pair<int, int Dlg::*> checks[] = {{IDC_CHECK_STRIPPING, &Dlg::m_bCheckStripping},
                                                 {IDC_CHECK_HANDLING, &Dlg::m_bCheckHandling},
                                                 {IDC_SHIP_USE_FC, &Dlg::m_bShipUseFc},
                                                 {IDC_CHECK_PRODUCTION, &Dlg::m_bCheckProduction}};
    for (const auto& [id, member] : checks) {
        m_commands.On(id, [this, id = id, member = member] {
            this->*member = this->*member == 1 ? 0 : 1;
            CheckDlgButton(id, this->*member == 1);
        });
    }
}

// Any units code other than the US one counts as metric.
bool Dlg::Metric() const {
    return m_nUnits != kUnitsUS;
}

// Only the twelve number fields pass through here, formatted for the units shown. The check boxes
// are kept by their commands and by OnInitDialog, not by this exchange.
void Dlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), Metric());
}

// Sets each check box from its member, showing a member of 1 as checked. In a metric design it
// retitles the support group and the four stability labels. The impact and super elevation
// captions stay as laid out, since percent and radian are the same in either system of units.
bool Dlg::OnInitDialog() {
    Dialog::OnInitDialog();
    CheckDlgButton(IDC_CHECK_PRODUCTION, m_bCheckProduction == 1);
    CheckDlgButton(IDC_CHECK_STRIPPING, m_bCheckStripping == 1);
    CheckDlgButton(IDC_CHECK_HANDLING, m_bCheckHandling == 1);
    CheckDlgButton(IDC_SHIP_USE_FC, m_bShipUseFc == 1);
    if (Metric()) {
        SetDlgItemText(IDC_SUPPORT_GROUP, "Support Locations,m");
        SetDlgItemText(IDC_TRANSPORT_STIFFNESS_LABEL, "Total transport stiffness,kN-m/radian:");
        SetDlgItemText(IDC_BEAM_CG_LABEL, "Height of the cg of the beam above the road,m:");
        SetDlgItemText(IDC_ROLL_CENTER_LABEL, "Height of the roll center above the road,m:");
        SetDlgItemText(IDC_DUAL_TIRE_LABEL,
                       "Transverse distance between centerline of beam and the center of the "
                       "dual tires,m:");
    }
    return true;
}

// Converts the girder's length from feet into the units shown before asking HandlingSupportsFault,
// so the length is compared with the supports as typed; in a metric design a 100 ft girder is
// checked as 30.48 m. The fault's field decides which edit takes the focus: the right edit only
// when the rule names the right support, otherwise the left.
bool Dlg::SupportsLeaveALength(double left, double right, const char* what, int leftEdit,
                               int rightEdit) {
    // The rule the design file reader holds the supports to, on the lengths as shown.
    const double shownLength = kFeet.Shown(m_dGirderLength, Metric());
    const std::optional<RuleFault> fault =
        HandlingSupportsFault(what, left, right, shownLength, kFeet.Name(Metric()));
    if (!fault) return true;
    MessageBox(fault->reason);
    GotoDlgCtrl(fault->field == kSupportRuleRight ? rightEdit : leftEdit);
    return false;
}

// UpdateData(true) reads and checks every number field first, and a refused field keeps the dialog
// open. The lifting supports are checked before the shipping supports, so each OK reports only the
// first failing pair. Everything has been read by then, so the dialog ends straight away with
// kIdOk.
void Dlg::OnOK() {
    if (!UpdateData(true)) return;
    if (!SupportsLeaveALength(m_dLiftSupportLeft, m_dLiftSupportRight, "Lifting/Handling supports",
                              IDC_LIFT_SUPPORT_LEFT, IDC_LIFT_SUPPORT_RIGHT))
        return;
    if (!SupportsLeaveALength(m_dShipSupportLeft, m_dShipSupportRight, "Shipping supports",
                              IDC_SHIP_SUPPORT_LEFT, IDC_SHIP_SUPPORT_RIGHT))
        return;
    EndDialog(kIdOk);
}

}  // namespace kordel
