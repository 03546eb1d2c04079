/*
 * Edits the prestress loss parameters: a table of number fields, the deck volume-to-surface mode
 * and the detailed loss basis. Fields() binds each edit control to a declaration and a member, and
 * DoDataExchange moves them all in one pass through ExchangeFields, converting by the metric flag
 * taken from m_nUnits. The two radio pairs are not in that table: their command handlers write the
 * mode members directly and call the Show helpers, which check the radio and enable or disable the
 * edit that depends on it. OnInitDialog retitles the unit-bearing captions for metric and applies
 * both modes once.
 */
#include "dialogs/input/loss_params_pre_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CLossParamsPreDlg::Template() {
    // Built on the first call and shared by every instance of the dialog.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_LOSS_PARAMETERS;
        d.caption = "Prestress Loss Parameters";
        d.size = {300, 196};
        // Unlike the other labels, the V/S group, the wobble label and the anchor set label have
        // their own IDs, so OnInitDialog can retitle them for metric.
        d.controls = {
            MakeControl(ControlKind::GroupBox, IDC_LOSS_VS_GROUP, "Volume/Surface Ratio,in", 7, 4,
                        286, 44),
            MakeControl(ControlKind::Label, kIdStatic, "&Girder V/S:", 13, 17, 50, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_GIRDER_VS, "", 66, 15, 40, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Deck V/S:", 13, 32, 50, 9),
            MakeControl(ControlKind::RadioButton, IDC_LOSS_DECK_VS_COMPUTE, "&Compute:", 66, 32, 48,
                        10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_LOSS_DECK_VS_SPECIFY, "&Specify:", 118, 32,
                        48, 10),
            MakeControl(ControlKind::Edit, IDC_LOSS_DECK_VS, "", 168, 30, 40, 12, kStyleGroup),

            MakeControl(ControlKind::Label, kIdStatic, "Relative &Humidity (H),%:", 13, 56, 96, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_HUMIDITY, "", 112, 54, 40, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Construction Timing,days", 7, 72, 128,
                        62),
            MakeControl(ControlKind::Label, kIdStatic, "Pretension &Transfer:", 13, 86, 86, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_TRANSFER_AGE, "", 100, 84, 30, 12),
            MakeControl(ControlKind::Label, kIdStatic, "&Deck Casting:", 13, 101, 86, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_DECK_CASTING, "", 100, 99, 30, 12),
            MakeControl(ControlKind::Label, kIdStatic, "&Final Time:", 13, 116, 86, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_FINAL_AGE, "", 100, 114, 30, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Post-Tensioning", 141, 72, 152, 62),
            MakeControl(ControlKind::Label, IDC_LOSS_ANCHOR_SET_LABEL, "&Anchor set,in:", 147, 86,
                        84, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_ANCHOR_SET, "", 234, 84, 54, 12),
            MakeControl(ControlKind::Label, IDC_LOSS_WOBBLE_LABEL, "&Wobble Coeff (K),per ft:", 147,
                        101, 84, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_WOBBLE, "", 234, 99, 54, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Curvature Coeff (&mu):", 147, 116, 84, 9),
            MakeControl(ControlKind::Edit, IDC_LOSS_FRICTION, "", 234, 114, 54, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Detailed Losses Method", 7, 138, 286,
                        30),
            MakeControl(ControlKind::RadioButton, IDC_LOSS_SPEC_EQUATIONS, "Use Spec. &Equations",
                        13, 152, 80, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_LOSS_PCI_GUIDELINES, "Use &PCI Guidelines",
                        96, 152, 76, 10),
            MakeControl(ControlKind::Label, kIdStatic, "Deck F&orce,%:", 180, 152, 56, 9,
                        kStyleGroup),
            MakeControl(ControlKind::Edit, IDC_LOSS_DECK_FORCE, "", 240, 150, 46, 12),

            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 187, 176, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 243, 176, 50, 14),
        };
        return d;
    }();
    return t;
}

CLossParamsPreDlg::CLossParamsPreDlg() : Dialog(Template()) {
    m_commands.On(IDC_LOSS_DECK_VS_COMPUTE, [this] {
        // Radio clicks set the code directly, because no field-table entry carries the radios.
        m_bComputeDeckVolumeToSurface = 1;
        ShowDeckVolumeToSurfaceMode(true);
    });
    m_commands.On(IDC_LOSS_DECK_VS_SPECIFY, [this] {
        m_bComputeDeckVolumeToSurface = 0;
        ShowDeckVolumeToSurfaceMode(false);
    });
    m_commands.On(IDC_LOSS_SPEC_EQUATIONS, [this] {
        // Spec equations disable the deck force edit, while PCI guidelines enable it.
        m_nDetailedLossBasis = kDeckShrinkageSpecEquations;
        ShowDetailedLossBasis(false);
    });
    m_commands.On(IDC_LOSS_PCI_GUIDELINES, [this] {
        m_nDetailedLossBasis = kDeckShrinkagePciGuidelines;
        ShowDetailedLossBasis(true);
    });
}

std::span<const LossParamsField> CLossParamsPreDlg::Fields() {
    using D = CLossParamsPreDlg;
    // Built once; each entry names the control, the field declaration and the dialog member it
    // fills, and DoDataExchange exchanges exactly these entries.
    static const LossParamsField fields[] = {
        {IDC_LOSS_GIRDER_VS, &decl::kVolumeToSurface, &D::m_dVolumeToSurface},
        {IDC_LOSS_DECK_VS, &decl::kDeckVolumeToSurface, &D::m_dDeckVolumeToSurface},
        {IDC_LOSS_HUMIDITY, &decl::kRelativeHumidity, &D::m_dRelativeHumidity},
        // The creep and shrinkage of the code take a power of the age at transfer: above 0.
        {IDC_LOSS_TRANSFER_AGE, &decl::kTransferAge, &D::m_dTransferAge},
        {IDC_LOSS_DECK_CASTING, &decl::kAgeAtDeckCasting, &D::m_dAgeAtDeckCasting},
        {IDC_LOSS_FINAL_AGE, &decl::kFinalAge, &D::m_dFinalAge},
        {IDC_LOSS_ANCHOR_SET, &decl::kAnchorSet, &D::m_dPtAnchorSet},
        {IDC_LOSS_WOBBLE, &decl::kWobble, &D::m_dPtWobbleK},
        {IDC_LOSS_FRICTION, &decl::kFriction, &D::m_dPtFrictionMu},
        {IDC_LOSS_DECK_FORCE, &decl::kDeckForcePercent, &D::m_fDeckForcePercent},
    };
    return fields;
}

void CLossParamsPreDlg::DoDataExchange(DataExchange& dx) {
    // Any unit code other than US counts as metric, the same test OnInitDialog uses for the
    // captions.
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
}

bool CLossParamsPreDlg::OnInitDialog() {
    // The base initialisation runs before the captions and radios are set; its result is not used,
    // and true is returned.
    Dialog::OnInitDialog();
    if (m_nUnits != kUnitsUS) {
        SetDlgItemText(IDC_LOSS_VS_GROUP, "Volume/Surface Ratio,mm");
        SetDlgItemText(IDC_LOSS_WOBBLE_LABEL, "&Wobble Coeff (K),per m:");
        SetDlgItemText(IDC_LOSS_ANCHOR_SET_LABEL, "&Anchor set,mm:");
    }
    // The codes are shown, not rewritten: a code the radios do not name comes back as it was.
    ShowDeckVolumeToSurfaceMode(m_bComputeDeckVolumeToSurface == 1);
    // Any basis other than PCI shows the spec-equations radio and disables the deck force edit.
    ShowDetailedLossBasis(m_nDetailedLossBasis == kDeckShrinkagePciGuidelines);
    return true;
}

// The edits are only disabled: what they hold still comes back.
void CLossParamsPreDlg::ShowDeckVolumeToSurfaceMode(bool compute) {
    CheckRadioButton(compute ? IDC_LOSS_DECK_VS_COMPUTE : IDC_LOSS_DECK_VS_SPECIFY);
    // Deck V/S can be typed only while the specify option is chosen.
    EnableItem(IDC_LOSS_DECK_VS, !compute);
}

void CLossParamsPreDlg::ShowDetailedLossBasis(bool pci) {
    CheckRadioButton(pci ? IDC_LOSS_PCI_GUIDELINES : IDC_LOSS_SPEC_EQUATIONS);
    // Deck force can be typed only under the PCI guidelines.
    EnableItem(IDC_LOSS_DECK_FORCE, pci);
}

}  // namespace kordel
