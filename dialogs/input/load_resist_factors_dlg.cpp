/*
 * Lets the user keep the design code's automatic load and resistance factors or type their own,
 * along with three load modifiers that are typed in either mode. The template is put together from
 * a fixed list, two strength groups made by AddStrengthGroup, and a trailing list. The radio
 * buttons call ShowFactors, which swaps the ten factor edits between the typed text (kept in
 * m_astrManualText) and AutomaticFactors' values, and greys or enables the 25 factor controls. All
 * 13 numbers pass through one field table without unit conversion, and OK refuses load modifiers
 * that break the product rule.
 */
#include "dialogs/input/load_resist_factors_dlg.h"

#include <span>

#include "document/agreement_rules.h"
#include "document/default_factors.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Label ids used only in this file; kFactorControls lists them so the labels grey with their
// edits.
constexpr int IDC_LABEL_SERVICE_I_LL = 1416;
constexpr int IDC_LABEL_SERVICE_III_LL = 1417;
constexpr int IDC_LABEL_STRENGTH_I_DC = 1418;
constexpr int IDC_LABEL_STRENGTH_I_DW = 1419;
constexpr int IDC_LABEL_STRENGTH_I_LL = 1420;
constexpr int IDC_LABEL_STRENGTH_II_DC = 1675;
constexpr int IDC_LABEL_STRENGTH_II_DW = 1676;
constexpr int IDC_LABEL_STRENGTH_II_LL = 1677;
constexpr int IDC_LABEL_PHI_SHEAR = 1226;
constexpr int IDC_LABEL_PHI_MOMENT = 1225;

constexpr const char* kProductTooSmall =
    "The product of the load modifiers must be greater than or equal to 0.95.";

/// A row of three labelled factor edits in a strength group box at `top`.
void AddStrengthGroup(std::vector<ControlTemplate>& c, int groupId, const char* title, int top,
                      const int (&labels)[3], const int (&edits)[3]) {
    // The group is 155 wide from x = 21, and the pairs sit 49 apart from x = 29. So k = 2 puts the
    // label at 127 and its 28-wide edit at 142..170, inside the box's right edge at 176.
    c.push_back(MakeControl(ControlKind::GroupBox, groupId, title, 21, top, 155, 30));
    const char* names[] = {"DC", "DW", "LL"};
    for (int k = 0; k < 3; ++k) {
        const int x = 29 + 49 * k;
        // Labels sit 2 below the edits' tops (top + 14 against top + 12).
        c.push_back(MakeControl(ControlKind::Label, labels[k], names[k], x, top + 14, 14, 9));
        c.push_back(MakeControl(ControlKind::Edit, edits[k], "", x + 15, top + 12, 28, 12));
    }
}

}  // namespace

// Five group boxes, ten edits and ten labels. The load modifier edits are not listed, so they stay
// enabled in automatic mode.
const int CLoadResistFactorsDlg::kFactorControls[25] = {
    IDC_FACTORS_LOAD_GROUP,        IDC_FACTORS_SERVICE_GROUP, IDC_FACTORS_STRENGTH_I_GROUP,
    IDC_FACTORS_STRENGTH_II_GROUP, IDC_FACTORS_PHI_GROUP,     IDC_FACTOR_SERVICE_I_LL,
    IDC_FACTOR_SERVICE_III_LL,     IDC_FACTOR_STRENGTH_I_DC,  IDC_FACTOR_STRENGTH_I_DW,
    IDC_FACTOR_STRENGTH_I_LL,      IDC_FACTOR_STRENGTH_II_DC, IDC_FACTOR_STRENGTH_II_DW,
    IDC_FACTOR_STRENGTH_II_LL,     IDC_FACTOR_PHI_SHEAR,      IDC_FACTOR_PHI_MOMENT,
    IDC_LABEL_SERVICE_I_LL,        IDC_LABEL_SERVICE_III_LL,  IDC_LABEL_STRENGTH_I_DC,
    IDC_LABEL_STRENGTH_I_DW,       IDC_LABEL_STRENGTH_I_LL,   IDC_LABEL_STRENGTH_II_DC,
    IDC_LABEL_STRENGTH_II_DW,      IDC_LABEL_STRENGTH_II_LL,  IDC_LABEL_PHI_SHEAR,
    IDC_LABEL_PHI_MOMENT,
};

// Index i here matches automatic[i] in ShowFactors and m_astrManualText[i]; reordering one list
// without the others puts a factor in the wrong edit.
const int CLoadResistFactorsDlg::kFactorEdits[10] = {
    IDC_FACTOR_SERVICE_I_LL,   IDC_FACTOR_SERVICE_III_LL, IDC_FACTOR_STRENGTH_I_DC,
    IDC_FACTOR_STRENGTH_I_DW,  IDC_FACTOR_STRENGTH_I_LL,  IDC_FACTOR_STRENGTH_II_DC,
    IDC_FACTOR_STRENGTH_II_DW, IDC_FACTOR_STRENGTH_II_LL, IDC_FACTOR_PHI_SHEAR,
    IDC_FACTOR_PHI_MOMENT,
};

const DialogTemplate& CLoadResistFactorsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_LOAD_RESIST_FACTORS;
        d.caption = "Load & Resistance Factors";
        d.size = {197, 313};
        auto& c = d.controls;
        c = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Load and Resistance Factors", 7, 5, 183,
                        230),
            MakeControl(ControlKind::RadioButton, IDC_FACTORS_AUTOMATIC,
                        "&Automatic (per active specification)", 15, 18, 165, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_FACTORS_MANUAL,
                        "&Manual (user-specified):", 15, 31, 165, 10),
            MakeControl(ControlKind::GroupBox, IDC_FACTORS_LOAD_GROUP, "Load Factors", 14, 45, 169,
                        118, kStyleGroup),
            MakeControl(ControlKind::GroupBox, IDC_FACTORS_SERVICE_GROUP, "Service", 21, 57, 155,
                        30),
            MakeControl(ControlKind::Label, IDC_LABEL_SERVICE_I_LL, "LL-I", 29, 71, 20, 9),
            MakeControl(ControlKind::Edit, IDC_FACTOR_SERVICE_I_LL, "", 52, 69, 34, 12),
            MakeControl(ControlKind::Label, IDC_LABEL_SERVICE_III_LL, "LL-III", 101, 71, 24, 9),
            MakeControl(ControlKind::Edit, IDC_FACTOR_SERVICE_III_LL, "", 128, 69, 34, 12),
        };
        AddStrengthGroup(
            c, IDC_FACTORS_STRENGTH_I_GROUP, "Strength I", 91,
            {IDC_LABEL_STRENGTH_I_DC, IDC_LABEL_STRENGTH_I_DW, IDC_LABEL_STRENGTH_I_LL},
            {IDC_FACTOR_STRENGTH_I_DC, IDC_FACTOR_STRENGTH_I_DW, IDC_FACTOR_STRENGTH_I_LL});
        AddStrengthGroup(
            c, IDC_FACTORS_STRENGTH_II_GROUP, "Strength II", 125,
            {IDC_LABEL_STRENGTH_II_DC, IDC_LABEL_STRENGTH_II_DW, IDC_LABEL_STRENGTH_II_LL},
            {IDC_FACTOR_STRENGTH_II_DC, IDC_FACTOR_STRENGTH_II_DW, IDC_FACTOR_STRENGTH_II_LL});
        const std::vector<ControlTemplate> rest = {
            MakeControl(ControlKind::GroupBox, IDC_FACTORS_PHI_GROUP, "Resistance Factors (phi)",
                        14, 168, 169, 36),
            MakeControl(ControlKind::Label, IDC_LABEL_PHI_SHEAR, "Shear", 22, 184, 26, 9),
            MakeControl(ControlKind::Edit, IDC_FACTOR_PHI_SHEAR, "", 52, 182, 34, 12),
            MakeControl(ControlKind::Label, IDC_LABEL_PHI_MOMENT, "Moment", 96, 184, 30, 9),
            MakeControl(ControlKind::Edit, IDC_FACTOR_PHI_MOMENT, "", 128, 182, 34, 12),

            // Which checks take the typed phi for moment: LRFD's flexure works its own out.
            MakeControl(ControlKind::Label, kIdStatic,
                        "Moment phi: flexure by the Standard Specs, and the shear and handling "
                        "checks. LRFD flexure takes phi from the net tensile strain.",
                        14, 207, 169, 26),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Load Modifiers", 7, 239, 183, 56,
                        kStyleGroup),
            MakeControl(ControlKind::Label, kIdStatic, "Ductility:", 15, 253, 50, 9),
            MakeControl(ControlKind::Edit, IDC_LOAD_MOD_DUCTILITY, "", 70, 251, 40, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Redundancy:", 15, 267, 50, 9),
            MakeControl(ControlKind::Edit, IDC_LOAD_MOD_REDUNDANCY, "", 70, 265, 40, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Importance:", 15, 281, 50, 9),
            MakeControl(ControlKind::Edit, IDC_LOAD_MOD_IMPORTANCE, "", 70, 279, 40, 12),

            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 84, 298, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 140, 298, 50, 14),
        };
        // The trailing controls go after the two strength groups, so the groups' controls come
        // between Service and phi in the list.
        c.insert(c.end(), rest.begin(), rest.end());
        return d;
    }();
    return t;
}

CLoadResistFactorsDlg::CLoadResistFactorsDlg() : Dialog(Template()) {
    // Each radio button records the mode, checks itself and shows the factors again for that mode.
    m_commands.On(IDC_FACTORS_AUTOMATIC, [this] {
        m_bAutoFactors = 1;
        CheckRadioButton(IDC_FACTORS_AUTOMATIC);
        ShowFactors(false);
    });
    m_commands.On(IDC_FACTORS_MANUAL, [this] {
        m_bAutoFactors = 0;
        CheckRadioButton(IDC_FACTORS_MANUAL);
        ShowFactors(true);
    });
}

std::span<const LoadResistField> CLoadResistFactorsDlg::Fields() {
    using D = CLoadResistFactorsDlg;
    using Doc = CKordelDoc;
    // Each entry ties an edit to its declaration, the dialog's member and the design's member.
    static const LoadResistField fields[] = {
        {IDC_FACTOR_SERVICE_I_LL, &decl::kServiceILiveLoadFactor, &D::m_dServiceILiveLoadFactor,
         &Doc::m_dServiceILiveLoadFactor},
        {IDC_FACTOR_SERVICE_III_LL, &decl::kServiceIIILiveLoadFactor,
         &D::m_dServiceIIILiveLoadFactor, &Doc::m_dServiceIIILiveLoadFactor},
        {IDC_FACTOR_STRENGTH_I_DC, &decl::kStrengthIDeadLoadFactor, &D::m_dStrengthIDeadLoadFactor,
         &Doc::m_dStrengthIDeadLoadFactor},
        {IDC_FACTOR_STRENGTH_I_DW, &decl::kStrengthIWearingSurfaceFactor,
         &D::m_dStrengthIWearingSurfaceFactor, &Doc::m_dStrengthIWearingSurfaceFactor},
        {IDC_FACTOR_STRENGTH_I_LL, &decl::kStrengthILiveLoadFactor, &D::m_dStrengthILiveLoadFactor,
         &Doc::m_dStrengthILiveLoadFactor},
        {IDC_FACTOR_STRENGTH_II_DC, &decl::kStrengthIIDeadLoadFactor,
         &D::m_dStrengthIIDeadLoadFactor, &Doc::m_dStrengthIIDeadLoadFactor},
        {IDC_FACTOR_STRENGTH_II_DW, &decl::kStrengthIIWearingSurfaceFactor,
         &D::m_dStrengthIIWearingSurfaceFactor, &Doc::m_dStrengthIIWearingSurfaceFactor},
        {IDC_FACTOR_STRENGTH_II_LL, &decl::kStrengthIILiveLoadFactor,
         &D::m_dStrengthIILiveLoadFactor, &Doc::m_dStrengthIILiveLoadFactor},
        {IDC_FACTOR_PHI_SHEAR, &decl::kPhiShear, &D::m_dPhiShear, &Doc::m_dPhiShear},
        {IDC_FACTOR_PHI_MOMENT, &decl::kPhiFlexure, &D::m_dPhiFlexure, &Doc::m_dPhiFlexure},
        {IDC_LOAD_MOD_DUCTILITY, &decl::kLoadModDuctility, &D::m_dLoadModDuctility,
         &Doc::m_dLoadModDuctility},
        {IDC_LOAD_MOD_REDUNDANCY, &decl::kLoadModRedundancy, &D::m_dLoadModRedundancy,
         &Doc::m_dLoadModRedundancy},
        {IDC_LOAD_MOD_IMPORTANCE, &decl::kLoadModImportance, &D::m_dLoadModImportance,
         &Doc::m_dLoadModImportance},
    };
    return fields;
}

void CLoadResistFactorsDlg::DoDataExchange(DataExchange& dx) {
    // false: no metric conversion, since factors and modifiers have no unit.
    ExchangeFields(dx, *this, Fields(), false);
}

bool CLoadResistFactorsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    CheckRadioButton(m_bAutoFactors != 0 ? IDC_FACTORS_AUTOMATIC : IDC_FACTORS_MANUAL);
    // In automatic mode, this call runs while m_bShowingAutomatic is still false. Whatever the
    // edits hold at this point is saved as the manual text and comes back if the user picks
    // Manual.
    ShowFactors(m_bAutoFactors == 0);
    return true;
}

void CLoadResistFactorsDlg::ShowFactors(bool manual) {
    // The factors as the analysis takes them: the Service III factor of the 7th edition follows
    // the loss method, the shear factor the girder concrete.
    const CodeFactors f = AutomaticFactors(m_designCode, m_nBeamConcreteType, m_nLossMethod);
    const double automatic[10] = {f.serviceILiveLoad,  f.serviceIIILiveLoad, f.strengthIDead,
                                  f.strengthIWearing,  f.strengthILiveLoad,  f.strengthIIDead,
                                  f.strengthIIWearing, f.strengthIILiveLoad, f.phiShear,
                                  f.phiFlexure};
    for (int i = 0; i < 10; ++i) {
        const int id = kFactorEdits[i];
        // Restores typed text only when leaving automatic. A dialog that opens in manual mode
        // (flag false) keeps its edits as they are, rather than getting the empty saved strings.
        if (manual && m_bShowingAutomatic) SetDlgItemText(id, m_astrManualText[i]);
        if (!manual) {
            // Saves the typed text only when coming from manual, so a second click on Automatic
            // does not overwrite it with the automatic values.
            if (!m_bShowingAutomatic) m_astrManualText[i] = GetDlgItemText(id);
            SetDlgItemText(id, FormatDouble(automatic[i]));
        }
    }
    m_bShowingAutomatic = !manual;
    // All 25 controls follow the mode; the load modifiers are not in the list.
    for (int id : kFactorControls) EnableItem(id, manual);
}

void CLoadResistFactorsDlg::OnOK() {
    // If the exchange fails, the dialog stays open before any check runs.
    if (!UpdateData(true)) return;
    // The modifiers are not negative (their range), so no two negative ones pass as one product.
    // The rule the design file reader holds them to.
    const OkCheck checks[] = {
        {[this] {
             return LoadModifierFault(m_dLoadModDuctility, m_dLoadModRedundancy,
                                      m_dLoadModImportance)
                 .has_value();
         },
         kProductTooSmall, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
         IDC_LOAD_MOD_DUCTILITY},
    };
    // A false result means a check failed, and the dialog stays open. For example, 1.00, 0.95 and
    // 0.99 multiply to 0.9405, below the 0.95 the message states.
    if (!PassChecks(checks)) return;
    EndDialog(kIdOk);
}

}  // namespace kordel
