/*
 * Runs the Project Settings dialog. Radio commands write the units, span type and prestress type
 * into their members as they are clicked, the agency list reports its pick through OnAgencyPicked,
 * and the edition list is read only when OK is pressed. OnInitDialog sets the radios and fills
 * both lists from the caller's members before the user acts. OnOK works out the span and loss
 * method that the choices imply and lets the caller's m_checkSettings veto the result. It then
 * either closes with OK or puts back what it changed and stays open.
 */
#include "dialogs/input/design_options_dlg.h"

#include "document/model_limits.h"
#include "document/model_materials.h"
#include "document/model_prestress.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CDesignOptionsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_PROJECT_SETTINGS;
        d.caption = "Project Settings";
        d.size = {264, 203};
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Specifications", 7, 6, 250, 33),
            MakeControl(ControlKind::Label, kIdStatic, "&Edition:", 15, 21, 40, 9),
            MakeControl(ControlKind::ComboBox, IDC_SPEC_EDITION, "", 58, 18, 140, 80),
            MakeControl(ControlKind::RadioButton, IDC_SPEC_LRFD, "AASHTO LRFD Specs", 15, 19, 100,
                        10, kStyleGroup | kStyleHidden),
            MakeControl(ControlKind::RadioButton, IDC_SPEC_STANDARD, "AASHTO Standard Specs", 120,
                        19, 100, 10, kStyleHidden),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Units", 7, 44, 122, 45, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_UNITS_US, "&U.S. Customary (ft, lb)", 15, 57,
                        110, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_UNITS_METRIC, "&Metric (m, N)", 15, 72, 110,
                        10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Structure Type", 135, 44, 122, 45,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_SIMPLE_SPAN, "&Simple span", 143, 57, 110, 10,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_CONTINUOUS, "&Continuous", 143, 72, 110, 10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Prestressing", 7, 94, 250, 45,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_PRETENSIONING_ONLY, "Pre&tensioning only", 15,
                        107, 230, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_POST_TENSIONING,
                        "&Post-tensioning + pretensioning", 15, 122, 230, 10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "State/Agency/Locality", 7, 144, 250, 31,
                        kStyleGroup),
            MakeControl(ControlKind::Label, kIdStatic, "&Agency:", 15, 159, 40, 9),
            MakeControl(ControlKind::ComboBox, IDC_AGENCY, "", 58, 156, 100, 90),

            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 151, 182, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 207, 182, 50, 14),
        };
        return d;
    }();
    return t;
}

CDesignOptionsDlg::CDesignOptionsDlg() : Dialog(Template()) {
    // Each radio writes its member at click time, so the members already hold the final choice
    // when OnOK runs; OnOK does not read the radios back.
    m_commands.On(IDC_UNITS_US, [this] { m_nUnits = kUnitsUS; });
    m_commands.On(IDC_UNITS_METRIC, [this] { m_nUnits = kUnitsMetric; });
    m_commands.On(IDC_SIMPLE_SPAN, [this] { m_bContinuous = 0; });
    m_commands.On(IDC_CONTINUOUS, [this] { m_bContinuous = 1; });
    m_commands.On(IDC_PRETENSIONING_ONLY, [this] {
        m_nPrestressType = kPretensionOnly;
        CheckRadioButton(IDC_PRETENSIONING_ONLY);
    });
    m_commands.On(IDC_POST_TENSIONING, [this] {
        m_nPrestressType = kPostTensioned;
        CheckRadioButton(IDC_POST_TENSIONING);
    });
    // Within this dialog, a selection change in the agency list is the only thing that sets
    // m_bAgencyChanged.
    OnNotify(Notification::SelChange, IDC_AGENCY, [this] { OnAgencyPicked(); });
}

bool CDesignOptionsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Cleared at each opening so that the flag reports only an edition chosen during this showing
    // of the dialog.
    m_bSpecEditionChanged = 0;
    CheckRadioButton(m_nUnits == kUnitsUS ? IDC_UNITS_US : IDC_UNITS_METRIC);
    CheckRadioButton(m_bContinuous == 0 ? IDC_SIMPLE_SPAN : IDC_CONTINUOUS);
    CheckRadioButton(m_nPrestressType == kPretensionOnly ? IDC_PRETENSIONING_ONLY
                                                         : IDC_POST_TENSIONING);
    ResetContent(IDC_AGENCY);
    for (const std::string& agency : m_saAgencies) AddString(IDC_AGENCY, agency);
    // m_nAgency and m_nSpecEdition are indices into the lists just filled, so they must stay in
    // step with m_saAgencies and m_saSpecEditions.
    SetCurSel(IDC_AGENCY, m_nAgency);
    ResetContent(IDC_SPEC_EDITION);
    for (const std::string& edition : m_saSpecEditions) AddString(IDC_SPEC_EDITION, edition);
    SetCurSel(IDC_SPEC_EDITION, m_nSpecEdition);
    return true;
}

void CDesignOptionsDlg::OnAgencyPicked() {
    const int picked = GetCurSel(IDC_AGENCY);
    // A negative index means no item is selected; the stored agency then stays as it was.
    if (picked < 0) return;
    m_nAgency = picked;
    m_bAgencyChanged = 1;
}

void CDesignOptionsDlg::OnOK() {
    // What OK leaves, weighed before the dialog closes; a refusal puts back what OK changed.
    const int currentSpan = m_nCurrentSpan;
    const int lossMethod = m_nLossMethod;
    const int specEdition = m_nSpecEdition;
    const int specEditionChanged = m_bSpecEditionChanged;
    // A simple-span design has one span, so the girder designed becomes span 1; for example, a
    // design on span 3 switched to simple span leaves 1 here.
    if (m_bContinuous == 0) m_nCurrentSpan = 1;
    if (m_nPrestressType == kPostTensioned)
        m_nLossMethod = m_designCode.IsLrfd() ? kLossLrfd3rd : kLossStandardSpecs;
    const int edition = GetCurSel(IDC_SPEC_EDITION);
    // Picking the edition already in use changes nothing and leaves the flag as it was.
    if (edition >= 0 && edition != m_nSpecEdition) {
        m_nSpecEdition = edition;
        m_bSpecEditionChanged = 1;
    }
    if (m_checkSettings) {
        if (const std::optional<std::string> why = m_checkSettings(*this)) {
            // Only the four values that OK itself set are put back; the units, span type,
            // prestress type and agency members keep the user's clicks, and the dialog stays open.
            m_nCurrentSpan = currentSpan;
            m_nLossMethod = lossMethod;
            m_nSpecEdition = specEdition;
            m_bSpecEditionChanged = specEditionChanged;
            MessageBox(*why, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
            return;
        }
    }
    // Reached only when no check is set or the check names no rule.
    EndDialog(kIdOk);
}

}  // namespace kordel
