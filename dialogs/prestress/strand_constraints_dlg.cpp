/*
 * Asks, before a strand design runs, whether the top template row takes strands and how many, and
 * for a draped pattern how the draped group is spaced at the drape point. The layout is built once
 * into a static template. The constructor wires the check box to enable the count and its label,
 * and each radio button to set m_nDrapedSpacing directly. The check and the count travel through
 * data exchange, while the spacing is set only by the radio handlers and OnInitDialog, so a caller
 * reads all three members after DoModal returns OK.
 */
#include "dialogs/prestress/strand_constraints_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CStrandPatParamDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRAND_PATTERN_DESIGN_CONSTRAINTS;
        d.caption = "Strand Pattern Design Constraints";
        d.size = {171, 95};
        d.controls = {
            MakeControl(ControlKind::CheckBox, IDC_CONSTRAINT_INCLUDE_TOP,
                        "Include top strands:", 7, 8, 82, 10),
            MakeControl(ControlKind::Label, IDC_CONSTRAINT_TOP_COUNT_LABEL, "No:", 112, 9, 16, 9,
                        kStyleDisabled),
            MakeControl(ControlKind::Edit, IDC_CONSTRAINT_TOP_COUNT, "", 130, 7, 34, 12,
                        kStyleDisabled),
            MakeControl(ControlKind::Label, IDC_CONSTRAINT_SPACING_LABEL,
                        "Vert. spacing of draped grp. @ Drape Point:", 7, 26, 157, 9),
            MakeControl(ControlKind::RadioButton, IDC_CONSTRAINT_SPACING_TEMPLATE,
                        "Per end template", 15, 38, 120, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_CONSTRAINT_SPACING_TOUCHING,
                        "Touching (i.e., strand dia.)", 15, 50, 120, 10),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 58, 74, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 114, 74, 50, 14),
        };
        return d;
    }();
    return t;
}

CStrandPatParamDlg::CStrandPatParamDlg() : Dialog(Template()) {
    m_commands.On(IDC_CONSTRAINT_INCLUDE_TOP, [this] {
        // Copies the controls into the members first, so m_bIncludeTopStrands and the count follow
        // the screen before the enabling is decided.
        UpdateData(true);
        const bool on = IsDlgButtonChecked(IDC_CONSTRAINT_INCLUDE_TOP);
        EnableItem(IDC_CONSTRAINT_TOP_COUNT, on);
        EnableItem(IDC_CONSTRAINT_TOP_COUNT_LABEL, on);
    });
    m_commands.On(IDC_CONSTRAINT_SPACING_TEMPLATE,
                  [this] { m_nDrapedSpacing = kDrapedPerTemplate; });
    m_commands.On(IDC_CONSTRAINT_SPACING_TOUCHING, [this] { m_nDrapedSpacing = kDrapedTouching; });
}

std::span<const StrandConstraintsField> CStrandPatParamDlg::Fields() {
    using D = CStrandPatParamDlg;
    static const StrandConstraintsField fields[] = {
        {IDC_CONSTRAINT_TOP_COUNT, &decl::kDesignTopStrands, &D::m_dTopStrandCount},
    };
    return fields;
}

void CStrandPatParamDlg::DoDataExchange(DataExchange& dx) {
    dx.Check(IDC_CONSTRAINT_INCLUDE_TOP, m_bIncludeTopStrands);
    // The count takes no unit, so the fields are exchanged as non-metric whatever m_nUnits holds.
    ExchangeFields(dx, *this, Fields(), false);
}

bool CStrandPatParamDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (m_nPatternType == kPatternStraight) {
        for (int id : {IDC_CONSTRAINT_SPACING_LABEL, IDC_CONSTRAINT_SPACING_TEMPLATE,
                       IDC_CONSTRAINT_SPACING_TOUCHING})
            EnableItem(id, false);
    }
    // Every opening starts from per template, whatever the caller set. The radio is checked to
    // match because the handlers run only on a click.
    m_nDrapedSpacing = kDrapedPerTemplate;
    CheckRadioButton(IDC_CONSTRAINT_SPACING_TEMPLATE);
    return true;
}

}  // namespace kordel
