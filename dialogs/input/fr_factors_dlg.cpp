/*
 * Builds the Modulus of Rupture Factors dialog, with five edits for the fr factors: three for
 * normal weight concrete and two for lightweight, each bound to a member of the dialog. Template()
 * lays out the controls once, on its first call. Fields() maps each edit to its declaration and
 * member, and DoDataExchange hands that table to ExchangeFields.
 */
#include "dialogs/input/fr_factors_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CFRFactorsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_FR_FACTORS;
        d.caption = "Modulus of Rupture Factors";
        d.size = {300, 170};
        // Each label spans x 13 to 235 and each edit starts at 240; the generic-factor label is 20
        // high, more than twice the others, to fit its longer text.
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Normal Weight Concrete", 7, 4, 286, 86),
            MakeControl(ControlKind::Label, kIdStatic,
                        "&Generic factor (6th and 7th ed) / Mcr per LRFD 5.7.3.4, 5.7.3.6.2, "
                        "6.10.4.2.1 (5th ed)",
                        13, 16, 222, 20),
            MakeControl(ControlKind::Edit, IDC_FR_GENERIC, "", 240, 18, 46, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Mcr per LRFD 5.7.3.3.2 (5th ed)", 13, 46,
                        222, 9),
            MakeControl(ControlKind::Edit, IDC_FR_MIN_REINF, "", 240, 44, 46, 12),
            MakeControl(ControlKind::Label, kIdStatic,
                        "Mcr per LRFD 5.8.3.4.3 (5th, 6th, and 7th ed)", 13, 68, 222, 9),
            MakeControl(ControlKind::Edit, IDC_FR_SHEAR, "", 240, 66, 46, 12),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Light Weight Concrete", 7, 96, 286, 46),
            MakeControl(ControlKind::Label, kIdStatic, "&Sand-lightweight fr Factor:", 13, 110, 222,
                        9),
            MakeControl(ControlKind::Edit, IDC_FR_SAND_LIGHTWEIGHT, "", 240, 108, 46, 12),
            MakeControl(ControlKind::Label, kIdStatic, "&All-lightweight fr Factor:", 13, 126, 222,
                        9),
            MakeControl(ControlKind::Edit, IDC_FR_ALL_LIGHTWEIGHT, "", 240, 124, 46, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 187, 150, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 243, 150, 50, 14),
        };
        return d;
    }();
    return t;
}

CFRFactorsDlg::CFRFactorsDlg() : Dialog(Template()) {}

std::span<const FrFactorsField> CFRFactorsDlg::Fields() {
    using D = CFRFactorsDlg;
    // Each factor is its own scalar member, so a plain pointer to member serves as the accessor,
    // unlike the array-backed camber multipliers.
    static const FrFactorsField fields[] = {
        {IDC_FR_GENERIC, &decl::kFrGeneric, &D::m_fFrGeneric},
        {IDC_FR_MIN_REINF, &decl::kFrMinReinf, &D::m_fFrMinReinf},
        {IDC_FR_SHEAR, &decl::kFrShear, &D::m_fFrShear},
        {IDC_FR_SAND_LIGHTWEIGHT, &decl::kFrSandLightweight, &D::m_fFrSandLightweight},
        {IDC_FR_ALL_LIGHTWEIGHT, &decl::kFrAllLightweight, &D::m_fFrAllLightweight},
    };
    return fields;
}

void CFRFactorsDlg::DoDataExchange(DataExchange& dx) {
    // One table serves the whole exchange, so a new factor needs only a control, a declaration and
    // a row in Fields().
    ExchangeFields(dx, *this, Fields(), false);
}

}  // namespace kordel
