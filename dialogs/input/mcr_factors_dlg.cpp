#include "dialogs/input/mcr_factors_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CMCRFactorsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_MCR_FACTORS;
        d.caption = "Mcr Factors";
        d.size = {150, 82};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Gamma Factor &1:", 10, 10, 66, 9),
            MakeControl(ControlKind::Edit, IDC_MCR_GAMMA1, "", 80, 8, 60, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Gamma Factor &2:", 10, 26, 66, 9),
            MakeControl(ControlKind::Edit, IDC_MCR_GAMMA2, "", 80, 24, 60, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Gamma Factor &3:", 10, 42, 66, 9),
            MakeControl(ControlKind::Edit, IDC_MCR_GAMMA3, "", 80, 40, 60, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 34, 62, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 90, 62, 50, 14),
        };
        return d;
    }();
    return t;
}

CMCRFactorsDlg::CMCRFactorsDlg() : Dialog(Template()) {}

std::span<const McrFactorsField> CMCRFactorsDlg::Fields() {
    using D = CMCRFactorsDlg;
    static const McrFactorsField fields[] = {
        // gamma1 (cracking variability) and gamma2 (prestress variability) scale the stresses
        // that resist cracking: a 0 would leave no cracking moment to check against.
        {IDC_MCR_GAMMA1, &decl::kMcrGamma1, &D::m_fMcrGamma1},
        {IDC_MCR_GAMMA2, &decl::kMcrGamma2, &D::m_fMcrGamma2},
        // gamma3 is the ratio of the yield to the tensile strength of the reinforcement.
        {IDC_MCR_GAMMA3, &decl::kMcrGamma3, &D::m_fMcrGamma3},
    };
    return fields;
}

void CMCRFactorsDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), false);
}

}  // namespace kordel
