/*
 * Implements the analysis-options dialog: radio groups for strand transformation, effective deck
 * width and shear method, checkboxes for load rating and other options, and two numeric edits
 * exchanged through a field table. The constructor wires each radio to store its index in a member
 * and redraw its group by hand. It also wires the rating checkbox to enable its dependent controls
 * and the vehicles button to open the add-vehicles sub-dialog. OnInitDialog shows the members'
 * state and sets which controls can be changed. OnOK reads the controls back and, for a composite
 * deck with a user width, checks that width against the deck before closing. The radio arrays are
 * indexed from 0, while the shear method's values count from 1.
 */
#include "dialogs/input/analysis_options_dlg.h"

#include <algorithm>

#include "dialogs/input/add_vehicles_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Index k in this array is transform mode k, as the constructor stores it.
constexpr int kTransformRadios[] = {IDC_TRANSFORM_NONE, IDC_TRANSFORM_LIVE_LOAD, IDC_TRANSFORM_ALL,
                                    IDC_TRANSFORM_ALL_BUT_LIVE_LOAD};
// Index k is the value OnEffWidth stores in m_nEffWidthMethod.
constexpr int kEffWidthRadios[] = {IDC_EFF_WIDTH_AASHTO, IDC_EFF_WIDTH_CALTRANS,
                                   IDC_EFF_WIDTH_USER};
/// The shear-method radios of methods 1, 2 and 3.
constexpr int kShearRadios[] = {IDC_SHEAR_SECTIONAL, IDC_SHEAR_SIMPLIFIED, IDC_SHEAR_STANDARD};
/// The controls that load rating switches on and off.
constexpr int kRatingControls[] = {IDC_RATING_INVENTORY, IDC_RATING_OPERATING,
                                   IDC_RATING_IGNORE_FWS, IDC_ADDITIONAL_VEHICLES};

/// Checks radio `index` of `radios`, or none when it is out of range.
template <std::size_t N>
void ShowRadio(Dialog& dlg, const int (&radios)[N], int index) {
    // Every radio in the group is set, checked only at index, so an index outside 0..N-1, such as
    // -1, leaves the group with nothing checked instead of an old check.
    for (std::size_t k = 0; k < N; ++k) dlg.CheckDlgButton(radios[k], static_cast<int>(k) == index);
}

}  // namespace

const DialogTemplate& CAnalysisOptionsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_ANALYSIS_OPTIONS;
        d.caption = "Analysis Options";
        d.size = {446, 287};
        constexpr unsigned off = kStyleDisabled;
        constexpr int L = 15;   // left column
        constexpr int R = 234;  // right column
        // The user-width edit and the rating sub-controls start disabled, and OnInitDialog enables
        // them from the members. The hidden Transform PS strand box is still exchanged with its
        // member.
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Section Properties", 7, 5, 213, 117),
            MakeControl(ControlKind::Label, kIdStatic, "Transform pretensioned strands for:", L, 17,
                        195, 9),
            MakeControl(ControlKind::RadioButton, IDC_TRANSFORM_NONE, "Don't transform strands",
                        L + 8, 28, 180, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_TRANSFORM_LIVE_LOAD,
                        "Live load stresses only", L + 8, 39, 180, 10),
            MakeControl(ControlKind::RadioButton, IDC_TRANSFORM_ALL, "All stresses", L + 8, 50, 180,
                        10),
            MakeControl(ControlKind::RadioButton, IDC_TRANSFORM_ALL_BUT_LIVE_LOAD,
                        "All stresses except live load", L + 8, 61, 180, 10),
            MakeControl(ControlKind::Label, kIdStatic,
                        "Compute effective composite deck width per:", L, 75, 195, 9),
            MakeControl(ControlKind::RadioButton, IDC_EFF_WIDTH_AASHTO, "AASHTO (LRFD/STD)", L + 8,
                        86, 180, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_EFF_WIDTH_CALTRANS, "Caltrans Art. 4.6.2.6",
                        L + 8, 97, 180, 10),
            MakeControl(ControlKind::RadioButton, IDC_EFF_WIDTH_USER, "User specified:", L + 8, 108,
                        66, 10),
            MakeControl(ControlKind::Edit, IDC_USER_EFF_WIDTH, "", L + 76, 107, 44, 12, off),
            MakeControl(ControlKind::Label, IDC_USER_EFF_WIDTH_UNIT, "in", L + 123, 109, 16, 9),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Load Rating", 7, 126, 213, 68,
                        kStyleGroup),
            MakeControl(ControlKind::CheckBox, IDC_INCLUDE_LOAD_RATING, "&Include Load Rating", L,
                        138, 150, 10),
            MakeControl(ControlKind::CheckBox, IDC_RATING_INVENTORY, "Inventory", L + 8, 150, 70,
                        10, off),
            MakeControl(ControlKind::CheckBox, IDC_RATING_OPERATING, "Operating", L + 82, 150, 70,
                        10, off),
            MakeControl(ControlKind::CheckBox, IDC_RATING_IGNORE_FWS, "Ignore FWS load for ratings",
                        L + 8, 162, 150, 10, off),
            MakeControl(ControlKind::PushButton, IDC_ADDITIONAL_VEHICLES, "&Additional Vehicles...",
                        L + 8, 175, 90, 14, off),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Load Combinations", 7, 198, 213, 62),
            MakeControl(ControlKind::CheckBox, IDC_INCLUDE_STRENGTH_II,
                        "Include Strength II (using Vehicle 2)", L, 210, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_SERVICE_COMBO_I, "Use Service Combo I", L, 222,
                        195, 10),
            MakeControl(ControlKind::Label, kIdStatic, "Restraining moment load factor:", L, 240,
                        120, 9),
            MakeControl(ControlKind::Edit, IDC_RESTRAINING_MOMENT_FACTOR, "", L + 124, 238, 44, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Shear Design", 226, 5, 213, 105),
            MakeControl(ControlKind::CheckBox, IDC_VC_QUARTER_PTS_REINFORCED,
                        "Evaluate Vc between quarter-pts as reinforced", R, 17, 200, 10),
            MakeControl(ControlKind::CheckBox, IDC_DV_ALL_STEEL, "Use all steel to calculate dv", R,
                        29, 200, 10),
            MakeControl(ControlKind::Label, kIdStatic,
                        "Compute vertical shear requirements using:", R, 43, 200, 9),
            MakeControl(ControlKind::RadioButton, IDC_SHEAR_SECTIONAL,
                        "LRFD Specs (6th ed.) - Sectional model (5.8.3)", R + 8, 54, 195, 10,
                        kStyleGroup),
            MakeControl(ControlKind::CheckBox, IDC_SHEAR_APPENDIX_B5,
                        "Use Appendix B5 for Theta and Beta", R + 20, 65, 180, 10),
            MakeControl(ControlKind::RadioButton, IDC_SHEAR_SIMPLIFIED,
                        "LRFD Specs (6th ed.) - Simplified (5.8.3.4.3)", R + 8, 77, 195, 10),
            MakeControl(ControlKind::RadioButton, IDC_SHEAR_STANDARD,
                        "Standard Specs (17th ed., 2004) - (9.20)", R + 8, 89, 195, 10),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Strength Design", 226, 114, 213, 40,
                        kStyleGroup),
            MakeControl(ControlKind::CheckBox, IDC_STRAIN_COMPATIBILITY, "Use strain compatibility",
                        R, 126, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_INTERIOR_PIERS_REINFORCED,
                        "Treat interior piers as reinforced", R, 138, 195, 10),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Live Load", 226, 158, 213, 78),
            MakeControl(ControlKind::CheckBox, IDC_CHECK_SINGLE_LANE, "Check single lane loading",
                        R, 170, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_CHECK_LOWBOY,
                        "Check lowboy (Caltrans CA 3.6.1.3.1)", R, 182, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_SKEW_ADJUST_MOMENT_DF,
                        "Adjust moment DF with skew", R, 194, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_INCREASED_DOUBLE_TRUCK,
                        "Increased double truck loads", R, 206, 195, 10),
            MakeControl(ControlKind::CheckBox, IDC_FATIGUE_ONE_TRUCK, "Use Fatigue 1 Truck", R, 218,
                        195, 10),

            MakeControl(ControlKind::CheckBox, IDC_TRANSFORM_PS_STRAND, "Transform PS strand", 226,
                        268, 90, 10, kStyleHidden),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 333, 266, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 389, 266, 50, 14),
        };
        return d;
    }();
    return t;
}

CAnalysisOptionsDlg::CAnalysisOptionsDlg() : Dialog(Template()) {
    for (int k = 0; k < 4; ++k) {
        // The click stores the index as the mode and redraws the group; DoDataExchange never reads
        // the radios, so the member alone holds the choice.
        m_commands.On(kTransformRadios[k], [this, k] {
            m_nTransformStrandsMode = k;
            ShowRadio(*this, kTransformRadios, k);
        });
    }
    for (int k = 0; k < 3; ++k) m_commands.On(kEffWidthRadios[k], [this, k] { OnEffWidth(k); });
    // Shear radio k maps to method k+1, because the shear values count from 1.
    for (int k = 0; k < 3; ++k) m_commands.On(kShearRadios[k], [this, k] { OnShearMethod(k + 1); });
    m_commands.On(IDC_INCLUDE_LOAD_RATING, [this] {
        // The member follows the box at once, not at OK, so EnableRatingControls sees the new
        // state.
        m_bIncludeLoadRating = IsDlgButtonChecked(IDC_INCLUDE_LOAD_RATING) ? 1 : 0;
        EnableRatingControls();
    });
    m_commands.On(IDC_ADDITIONAL_VEHICLES, [this] { OnAdditionalVehicles(); });
}

bool CAnalysisOptionsDlg::Metric() const {
    // Any units value other than US counts as metric.
    return m_nUnits != kUnitsUS;
}

std::span<const AnalysisOptionsField> CAnalysisOptionsDlg::Fields() {
    using D = CAnalysisOptionsDlg;
    using Doc = CKordelDoc;
    // Each row pairs an edit id and its declared field with the dialog and document members;
    // ExchangeFields receives the table together with Metric().
    static const AnalysisOptionsField fields[] = {
        // A deck width the user gives must exist; it applies only while "User specified:" is
        // chosen (the edit is disabled otherwise and passes what it holds).
        {IDC_USER_EFF_WIDTH, &decl::kUserEffWidth, &D::m_dUserEffWidth, &Doc::m_dUserEffWidth},
        {IDC_RESTRAINING_MOMENT_FACTOR, &decl::kRestrainingMomentFactor,
         &D::m_dRestrainingMomentFactor, &Doc::m_dRestrainingMomentFactor},
    };
    return fields;
}

void CAnalysisOptionsDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), Metric());
    // These are pairs of checkbox id and int member, exchanged after the two numeric fields. The
    // radio choices are absent because the handlers keep them in members.
    const std::pair<int, int*> checks[] = {
        {IDC_INCLUDE_LOAD_RATING, &m_bIncludeLoadRating},
        {IDC_RATING_INVENTORY, &m_bRatingInventory},
        {IDC_RATING_OPERATING, &m_bRatingOperating},
        {IDC_RATING_IGNORE_FWS, &m_bRatingIgnoreFws},
        {IDC_INCLUDE_STRENGTH_II, &m_bIncludeStrengthII},
        {IDC_SERVICE_COMBO_I, &m_bServiceComboI},
        {IDC_VC_QUARTER_PTS_REINFORCED, &m_bVcQuarterPtsReinforced},
        {IDC_DV_ALL_STEEL, &m_bDvAllSteel},
        {IDC_SHEAR_APPENDIX_B5, &m_bShearAppendixB5},
        {IDC_STRAIN_COMPATIBILITY, &m_bStrainCompatibility},
        {IDC_CHECK_SINGLE_LANE, &m_bCheckSingleLane},
        {IDC_CHECK_LOWBOY, &m_bCheckLowboy},
        {IDC_SKEW_ADJUST_MOMENT_DF, &m_bSkewAdjustMomentDf},
        {IDC_INCREASED_DOUBLE_TRUCK, &m_bIncreasedDoubleTruck},
        {IDC_FATIGUE_ONE_TRUCK, &m_bFatigueOneTruck},
        {IDC_TRANSFORM_PS_STRAND, &m_bTransformPsStrand},
    };
    for (const auto& [id, member] : checks) dx.Check(id, *member);
}

bool CAnalysisOptionsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The refined losses of the 6th edition work with the transformed section: the choice is
    // shown but cannot be changed.
    for (int id : kTransformRadios) EnableItem(id, m_nLossMethod != kLossLrfd6thDetailed);
    // The radios show the stored choice even while the transform group is disabled.
    ShowRadio(*this, kTransformRadios, m_nTransformStrandsMode);
    ShowRadio(*this, kEffWidthRadios, m_nEffWidthMethod);
    // The width edit can be changed only for the user method, and its unit label follows the
    // design's units.
    EnableItem(IDC_USER_EFF_WIDTH, m_nEffWidthMethod == kEffWidthUser);
    SetDlgItemText(IDC_USER_EFF_WIDTH_UNIT, Metric() ? "m" : "in");
    // Because the method is 1-based, method 1 checks index 0, and a method past the array clears
    // the group.
    ShowRadio(*this, kShearRadios, m_nShearMethod - 1);
    // For a method outside the known range, the B5 box keeps its template state, which is enabled.
    if (m_nShearMethod >= kShearLrfdSectional && m_nShearMethod <= kShearStandardVciVcw)
        EnableItem(IDC_SHEAR_APPENDIX_B5, m_nShearMethod == kShearLrfdSectional);
    // Applies the starting load-rating state to the dependent controls.
    EnableRatingControls();
    // Every negative-moment section is reinforced concrete, whatever the design's old choice
    // (kept as it is): the box says so and cannot be changed.
    CheckDlgButton(IDC_INTERIOR_PIERS_REINFORCED, true);
    EnableItem(IDC_INTERIOR_PIERS_REINFORCED, false);
    return true;
}

void CAnalysisOptionsDlg::OnOK() {
    // When reading the controls fails, the dialog stays open and nothing further is checked.
    if (!UpdateData(true)) return;
    // The rule the design file reader holds the user's effective width to: part of the deck that
    // belongs to the girder, where a composite deck takes it.
    if (m_pDoc && m_pDoc->m_bCompositeDeck != 0 && m_nEffWidthMethod == kEffWidthUser) {
        // The width is converted from the shown unit back to the stored one, in inches, before it
        // is compared with the deck width.
        if (const std::optional<RuleFault> fault =
                UserEffectiveWidthFault(kInchesAsMetres.Stored(m_dUserEffWidth, Metric()),
                                        m_pDoc->m_dDeckWidth, Metric())) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Error);
            // After the error the dialog stays open, with focus on the width edit.
            GotoDlgCtrl(IDC_USER_EFF_WIDTH);
            return;
        }
    }
    // The dialog closes once the check passes, or when it does not apply: no document, a deck that
    // is not composite, or another width method.
    EndDialog(kIdOk);
}

void CAnalysisOptionsDlg::EnableRatingControls() {
    // The controls are enabled only when the member is exactly 1; any other value disables them.
    for (int id : kRatingControls) EnableItem(id, m_bIncludeLoadRating == 1);
}

void CAnalysisOptionsDlg::OnEffWidth(int method) {
    m_nEffWidthMethod = method;
    ShowRadio(*this, kEffWidthRadios, method);
    EnableItem(IDC_USER_EFF_WIDTH, method == kEffWidthUser);
    // Only a switch to the user method fills the edit, and only with a document, overwriting any
    // text already typed there.
    if (method == kEffWidthUser && m_pDoc) {
        // Starts from the width the last analysis worked out, in the unit the field shows.
        const double width = m_pDoc->m_dEffFlangeWidth;  // in
        // The width is converted into the shown unit (inches or metres) before it is formatted.
        SetDlgItemText(IDC_USER_EFF_WIDTH, FormatDouble(kInchesAsMetres.Shown(width, Metric())));
    }
}

void CAnalysisOptionsDlg::OnShearMethod(int method) {
    m_nShearMethod = method;
    ShowRadio(*this, kShearRadios, method - 1);
    // The B5 box can be changed only with the sectional method.
    EnableItem(IDC_SHEAR_APPENDIX_B5, method == kShearLrfdSectional);
}

void CAnalysisOptionsDlg::OnAdditionalVehicles() {
    CAddVehiclesDlg sub;
    // The count is clamped so the copy into the sub-dialog stays inside both arrays.
    const int count = std::clamp(m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
    // The first lambda seeds the sub-dialog with the current list, and the second takes its count
    // and records back.
    RunSubDialog(
        sub,
        [&](CAddVehiclesDlg& s) {
            s.m_nVehicleCount = count;
            std::copy_n(m_aRatingVehicles, count, s.m_aVehicles);
        },
        [&](CAddVehiclesDlg& s) {
            // The count is clamped again before the copy; records past the new count keep what
            // they held before.
            m_nRatingVehicleCount = std::clamp(s.m_nVehicleCount, 0, kMaxAdditionalVehicles);
            std::copy_n(s.m_aVehicles, m_nRatingVehicleCount, m_aRatingVehicles);
        });
}

}  // namespace kordel
