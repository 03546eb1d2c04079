/*
 * Holds the Materials input dialog of a prestressed girder: concrete strengths, densities and
 * moduli, restraint-moment inputs, rebar yield, strand types and prestress-loss settings. Values
 * move between the controls and the dialog's members through one static field table that
 * DoDataExchange walks. Handlers registered in the constructor keep the members in step as the
 * user leaves fields, picks strands and clicks radios. OnInitDialog fills the strand lists and
 * sets every check and enable state from the members. The Parameters, Mcr and Fr buttons copy a
 * share of the members to a sub-dialog and back through ExchangeWith, and OnOK runs the model's
 * rule checks in a fixed order before the dialog may close.
 */
#include "dialogs/input/materials_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/model_limits.h"
#include "document/model_materials.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "engine/core/aashto_creep_shrinkage.h"

namespace kordel {

using namespace platform::ui;
using platform::MsgIcon;

namespace {

// Seven-wire prestressing strand, ASTM A416 (areas, diameters, fpu) with the stress-relieved
// and special ("SP") strands of older practice.
//   list texts (pretensioning, post-tensioning), name, area in2, diameter in, fpu ksi, kind
constexpr std::array<StrandTableRow, kStrandTypeCount> kStrandTable = {{
    {"1: 1/2 in 270 ksi Low-Relax", "1: 1/2 IN 270 KSI Low-Relax", "1/2in 270 LR", 0.153, 0.5, 270,
     kStrandLowRelaxation, "Low-Relaxation"},
    {"2: 1/2 in 270 ksi Stress-Relieved", "2: 1/2 IN 270 KSI Stress-Relieved", "1/2in 270 SR",
     0.153, 0.5, 270, kStrandStressRelieved, "Stress_Relieved"},
    {"3: 1/2 in SP 270 ksi Low-Relax", "3: 1/2 IN SP 270 KSI Low-Relax", "1/2in SP", 0.167, 0.5,
     270, kStrandLowRelaxation, "Low-Relaxation"},
    {"4: 9/16 in 270 ksi Low-Relax", "4: 9/16 IN 270 KSI Low-Relax", "9/16in 270 LR", 0.192, 0.5625,
     270, kStrandLowRelaxation, "Low-Relaxation"},
    {"5: 0.6 in 270 ksi Low-Relax", "5: 0.6 IN 270 KSI Low-Relax", "0.6in 270 LR", 0.217, 0.6, 270,
     kStrandLowRelaxation, "Low-Relaxation"},
    {"6: 3/8 in 250 ksi Stress-Relieved", "6: 3/8 IN 250 KSI Stress-Relieved", "3/8in 250 SR", 0.08,
     0.375, 250, kStrandStressRelieved, "Stress-Relieved"},
    {"7: 7/16 in 270 ksi Low-Relax", "7: 7/16 in 270 ksi Low-Relax", "7/16in 270 LR", 0.115, 0.4375,
     270, kStrandLowRelaxation, "Low-Relaxation"},
    {"8: 7/16 in 270 ksi Stress-Relieved", "8: 7/16 in 270 ksi Stress-Relieved", "7/16in 270 SR",
     0.115, 0.4375, 270, kStrandStressRelieved, "Stress-Relieved"},
    {"9: 1/2 in 250 ksi Low-Relax", "9: 1/2 in 250 ksi Low-Relax", "1/2in 250 LR", 0.144, 0.5, 250,
     kStrandLowRelaxation, "Low-Relaxation"},
    {"10: 1/2 in 250 ksi Stress-Relieved", "10: 1/2 in 250 ksi Stress-Relieved", "1/2in 250 SR",
     0.144, 0.5, 250, kStrandStressRelieved, "Stress-Relieved"},
    {"11: 7/16 in 250 ksi Stress-Relieved", "11: 7/16 in 250 ksi Stress-Relieved", "7/16in 250 SR",
     0.108, 0.4375, 250, kStrandStressRelieved, "Stress-Relieved"},
    {"12: 0.6 in 250 ksi Stress-Relieved", "12: 0.6 in 250 ksi Stress-Relieved", "0.6in 250 SR",
     0.216, 0.6, 250, kStrandStressRelieved, "Stress-Relieved"},
    {"13: 7/16 in 250 ksi Low-Relax", "13: 7/16 in 250 ksi Low-Relax", "7/16 250 LR", 0.108, 0.4375,
     250, kStrandLowRelaxation, "Low-Relaxation"},
    {"14: 3/8 in 270 ksi Stress-Relieved", "14: 3/8 in 270 ksi Stress-Relieved", "3/8in 270 SR",
     0.085, 0.375, 270, kStrandStressRelieved, "Stress-Relieved"},
    {"15: 3/8 in 270 ksi Low-Relax", "15: 3/8 in 270 ksi Low-Relax", "3/8in 270 LR", 0.085, 0.375,
     270, kStrandLowRelaxation, "Low-Relaxation"},
    {"16: 0.6 in 250 ksi Low-Relax", "16: 0.6 in 250 ksi Low-Relax", "0.6in 250 LR", 0.216, 0.6,
     250, kStrandLowRelaxation, "Low-Relaxation"},
}};

/// The strand a type no row holds stands for.
constexpr StrandTableRow kFallbackStrand = {"",  "",  "1/2in 270 LR",       0.1531,
                                            0.5, 270, kStrandLowRelaxation, "Low-Relaxation"};
/// Area of the 7/16 in strand of the post-tensioning list: the tendon suppliers' strand.
constexpr double kPtSmallStrandArea = 0.1089;  // in2

/// Bar yield strength of "Gr 60": 60 ksi, and the metric grade's 420 MPa.
constexpr double kGrade60Ksi = 60.0;
constexpr double kGrade420Mpa = 420.0;

/// Highest unit weight of lightweight concrete in the 7th edition, kcf.
// AASHTO LRFD 7th ed. Art. 5.2 (lightweight concrete: unit weight not exceeding 0.135 kcf)
constexpr double kLightweightLimit = 0.135;

/// A modulus entered by hand, to one decimal: the whole part of (E + 0.05) x 10, over 10.
double ToOneDecimal(double E) {
    // Example: 3834.56 becomes trunc(3834.61 x 10) = trunc(38346.1) = 38346, so 3834.6; for
    // positive moduli this rounds half up to one decimal.
    return std::trunc((E + 0.05) * 10.0) / 10.0;
}

}  // namespace

StrandTableRow StrandOfType(int type, bool postTensioning) {
    // Any type outside 0..kStrandTypeCount-1, including the -1 of an empty selection, gets
    // kFallbackStrand, whose two list texts are empty.
    if (type < 0 || type >= kStrandTypeCount) return kFallbackStrand;
    // The row is copied, so the post-tensioning area change below never alters the shared table.
    StrandTableRow row = kStrandTable[static_cast<std::size_t>(type)];
    // Only the post-tensioning list swaps this one type's area for 0.1089 in2; the pretensioning
    // list keeps the table's area.
    if (postTensioning && type == kStrandTypeSevenSixteenths270Lr) row.area = kPtSmallStrandArea;
    return row;
}

// AASHTO LRFD 6th ed. Table 5.4.4.1-1 (fpy = 0.90 fpu low-relaxation, 0.85 fpu stress-relieved)
double StrandFpy(int kind, double fpu) {
    // Example: a low-relaxation 270 ksi strand gives 270 x 0.9 = 243 ksi, a stress-relieved one
    // 270 x 0.85 = 229.5 ksi; any kind other than low-relaxation takes the 0.85 factor.
    return fpu * (kind == kStrandLowRelaxation ? 0.9 : 0.85);
}

int SeventhEditionDensityClass(double density) {
    // Takes kcf and the limit is inclusive: 0.135 is lightweight, 0.140 normal weight. Only these
    // two codes come out, never the sand-lightweight code.
    return density <= kLightweightLimit ? kConcreteLightweight : kConcreteNormalWeight;
}

// Builds the layout on the first call only and returns the same static object after that; every
// CMaterialsDlg is constructed from it.
const DialogTemplate& CMaterialsDlg::Template() {
    static const DialogTemplate t = [] {
        using K = ControlKind;
        DialogTemplate d;
        d.id = IDD_MATERIALS;
        d.caption = "Materials";
        d.size = {460, 298};
        // Left column: concrete, moduli, restraint moments, bars.
        const int L = 7;
        const int R = 246;
        // IDC_MAT_BEAM_CLASS and IDC_MAT_DECK_CLASS start hidden and lie across the rows of the
        // three class radios; RefreshClassDisplay shows either the radios with their headings or
        // these labels, by edition. The fy edits and the tendon loss edits start disabled until
        // OnInitDialog sets them from the members.
        d.controls = {
            MakeControl(K::GroupBox, kIdStatic, "Concrete", L, 4, 232, 64),
            MakeControl(K::Label, kIdStatic, "f'c", 40, 13, 34, 9, kStyleCenter),
            MakeControl(K::Label, kIdStatic, "f'ci", 78, 13, 34, 9, kStyleCenter),
            MakeControl(K::Label, kIdStatic, "Density", 116, 13, 44, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_HEAD_NORMAL, "Normal", 164, 13, 26, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_HEAD_LIGHTWEIGHT, "Lightweight", 190, 13, 44, 9,
                        kStyleCenter),
            MakeControl(K::Label, IDC_MAT_FC_UNIT, "ksi", 40, 22, 34, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_FCI_UNIT, "ksi", 78, 22, 34, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_DENSITY_UNIT, "kcf", 116, 22, 44, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_HEAD_WEIGHT, "Weight", 164, 22, 26, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_HEAD_SAND, "Sand", 190, 22, 22, 9, kStyleCenter),
            MakeControl(K::Label, IDC_MAT_HEAD_ALL, "All", 212, 22, 22, 9, kStyleCenter),
            MakeControl(K::Label, kIdStatic, "&Beam:", 13, 35, 26, 9),
            MakeControl(K::Edit, IDC_MAT_BEAM_FC, "", 40, 33, 34, 12),
            MakeControl(K::Edit, IDC_MAT_BEAM_FCI, "", 78, 33, 34, 12),
            MakeControl(K::Edit, IDC_MAT_BEAM_DENSITY, "", 116, 33, 44, 12),
            MakeControl(K::RadioButton, IDC_MAT_BEAM_NORMAL, "", 171, 34, 14, 10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_BEAM_SAND_LIGHT, "", 195, 34, 14, 10),
            MakeControl(K::RadioButton, IDC_MAT_BEAM_ALL_LIGHT, "", 217, 34, 14, 10),
            MakeControl(K::Label, IDC_MAT_BEAM_CLASS, "", 166, 35, 68, 9, kStyleHidden),
            MakeControl(K::Label, IDC_MAT_DECK_LABEL, "&Deck:", 13, 51, 26, 9, kStyleGroup),
            MakeControl(K::Edit, IDC_MAT_DECK_FC, "", 40, 49, 34, 12),
            MakeControl(K::Edit, IDC_MAT_DECK_DENSITY, "", 116, 49, 44, 12),
            MakeControl(K::RadioButton, IDC_MAT_DECK_NORMAL, "", 171, 50, 14, 10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_DECK_SAND_LIGHT, "", 195, 50, 14, 10),
            MakeControl(K::RadioButton, IDC_MAT_DECK_ALL_LIGHT, "", 217, 50, 14, 10),
            MakeControl(K::Label, IDC_MAT_DECK_CLASS, "", 166, 51, 68, 9, kStyleHidden),

            MakeControl(K::GroupBox, kIdStatic, "Modulus of Elasticity", L, 72, 232, 108,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_EC_SPEC_EQ, "Compute per &Spec Eq.", 13, 84, 92, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_EC_HS, "Compute using &HS formula", 108, 84, 106,
                        10),
            MakeControl(K::Label, IDC_MAT_EQ_BEAM_LABEL, "Beam:", 13, 100, 24, 9),
            MakeControl(K::Label, IDC_MAT_EC_FACTOR_LABEL, "Ec Factor:", 38, 100, 40, 9),
            MakeControl(K::Edit, IDC_MAT_EC_FACTOR, "", 78, 98, 34, 12),
            MakeControl(K::Label, IDC_MAT_WC_LABEL, "wc,kcf:", 118, 100, 44, 9),
            MakeControl(K::Edit, IDC_MAT_EC_UNIT_WEIGHT, "", 164, 98, 66, 12),
            MakeControl(K::Label, IDC_MAT_EQ_DECK_LABEL, "Deck:", 13, 116, 24, 9),
            MakeControl(K::Label, IDC_MAT_ECT_FACTOR_LABEL, "Ect Factor:", 38, 116, 40, 9),
            MakeControl(K::Edit, IDC_MAT_ECT_FACTOR, "", 78, 114, 34, 12),
            MakeControl(K::Label, IDC_MAT_WCT_LABEL, "wct,kcf:", 118, 116, 44, 9),
            MakeControl(K::Edit, IDC_MAT_WCT, "", 164, 114, 66, 12),
            MakeControl(K::RadioButton, IDC_MAT_EC_SPECIFY, "S&pecify,ksi:", 13, 132, 92, 10),
            MakeControl(K::Label, IDC_MAT_SPEC_BEAM_LABEL, "Beam:", 13, 148, 24, 9),
            MakeControl(K::Label, IDC_MAT_ECI_LABEL, "Eci:", 38, 148, 18, 9),
            MakeControl(K::Edit, IDC_MAT_BEAM_ECI, "", 58, 146, 70, 12),
            MakeControl(K::Label, IDC_MAT_EC_LABEL, "Ec:", 134, 148, 14, 9),
            MakeControl(K::Edit, IDC_MAT_BEAM_EC, "", 150, 146, 80, 12),
            MakeControl(K::Label, IDC_MAT_SPEC_DECK_LABEL, "Deck:", 13, 164, 24, 9),
            MakeControl(K::Label, IDC_MAT_ECT_LABEL, "Ect:", 38, 164, 18, 9),
            MakeControl(K::Edit, IDC_MAT_DECK_EC, "", 58, 162, 70, 12),

            MakeControl(K::GroupBox, IDC_MAT_RESTRAINT_GROUP, "Restraining Moment", L, 184, 232, 60,
                        kStyleGroup),
            MakeControl(K::Label, IDC_MAT_CONTINUITY_LABEL, "Continuity,days:", 13, 197, 58, 9),
            MakeControl(K::Edit, IDC_MAT_AGE_CONTINUITY, "", 72, 195, 34, 12),
            MakeControl(K::Label, IDC_MAT_CASTING_LABEL, "Cast deck,days:", 114, 197, 56, 9),
            MakeControl(K::Edit, IDC_MAT_AGE_DECK_CASTING, "", 172, 195, 38, 12),
            MakeControl(K::Label, IDC_MAT_RM_BEAM_LABEL, "Beam :", 13, 213, 24, 9),
            MakeControl(K::Label, IDC_MAT_BEAM_ESU_LABEL, "e-su", 40, 213, 18, 9),
            MakeControl(K::Edit, IDC_MAT_BEAM_SHRINKAGE, "", 60, 211, 40, 12),
            MakeControl(K::Label, IDC_MAT_CREEP_LABEL, "v-ult", 114, 213, 22, 9),
            MakeControl(K::Edit, IDC_MAT_CREEP, "", 138, 211, 40, 12),
            MakeControl(K::Label, IDC_MAT_RM_DECK_LABEL, "Deck:", 13, 229, 24, 9),
            MakeControl(K::Label, IDC_MAT_DECK_ESU_LABEL, "e-su", 40, 229, 18, 9),
            MakeControl(K::Edit, IDC_MAT_DECK_SHRINKAGE, "", 60, 227, 40, 12),

            MakeControl(K::GroupBox, IDC_MAT_REBAR_GROUP, "Rebar fy,ksi", L, 248, 232, 44,
                        kStyleGroup),
            MakeControl(K::Label, kIdStatic, "Stirrups:", 13, 261, 46, 9),
            MakeControl(K::RadioButton, IDC_MAT_STIRRUP_GR60, "Gr &60", 62, 260, 34, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_STIRRUP_SPECIFY, "specify:", 100, 260, 40, 10),
            MakeControl(K::Edit, IDC_MAT_STIRRUP_FY, "", 144, 258, 44, 12,
                        kStyleGroup | kStyleDisabled),
            MakeControl(K::Label, kIdStatic, "Longitudinal:", 13, 277, 48, 9),
            MakeControl(K::RadioButton, IDC_MAT_LONG_GR60, "Gr 60", 62, 276, 34, 10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_LONG_SPECIFY, "specify:", 100, 276, 40, 10),
            MakeControl(K::Edit, IDC_MAT_LONG_FY, "", 144, 274, 44, 12,
                        kStyleGroup | kStyleDisabled),

            // Right column: strands, losses, the sub-dialogs.
            MakeControl(K::GroupBox, kIdStatic, "Pretensioning", R, 4, 207, 80),
            MakeControl(K::Label, kIdStatic, "S&trand type:", R + 6, 18, 48, 9),
            MakeControl(K::ComboBox, IDC_MAT_STRAND_TYPE, "", R + 56, 16, 144, 140),
            MakeControl(K::Label, kIdStatic, "Losses:", R + 6, 34, 30, 9),
            MakeControl(K::RadioButton, IDC_MAT_LOSSES_COMPUTE, "Compute", R + 40, 33, 42, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_LOSSES_SPECIFY, "Specify,%:", R + 86, 33, 60, 10),
            MakeControl(K::Label, IDC_MAT_REL_LABEL, "Rel:", R + 40, 50, 18, 9, kStyleGroup),
            MakeControl(K::Edit, IDC_MAT_RELEASE_LOSS, "", R + 58, 48, 36, 12),
            MakeControl(K::Label, IDC_MAT_FIN_LABEL, "Fin:", R + 104, 50, 18, 9),
            MakeControl(K::Edit, IDC_MAT_FINAL_LOSS, "", R + 122, 48, 36, 12),
            MakeControl(K::Label, kIdStatic, "Ld Fact (K):", R + 6, 67, 48, 9),
            MakeControl(K::Edit, IDC_MAT_LD_FACTOR, "", R + 58, 65, 36, 12),
            MakeControl(K::Label, kIdStatic, "Lt Fact:", R + 104, 67, 30, 9),
            MakeControl(K::Edit, IDC_MAT_LT_FACTOR, "", R + 136, 65, 36, 12),

            MakeControl(K::GroupBox, IDC_MAT_PT_GROUP, "Post-Tensioning", R, 88, 207, 64),
            MakeControl(K::Label, IDC_MAT_PT_STRAND_LABEL, "Strand T&ype:", R + 6, 102, 48, 9),
            MakeControl(K::ComboBox, IDC_MAT_PT_STRAND_TYPE, "", R + 56, 100, 144, 140),
            MakeControl(K::Label, IDC_MAT_PT_LOSSES_LABEL, "Losses:", R + 6, 118, 30, 9),
            MakeControl(K::RadioButton, IDC_MAT_PT_LOSSES_COMPUTE, "Compute", R + 40, 117, 42, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_PT_LOSSES_SPECIFY, "Specify,%:", R + 86, 117, 60,
                        10),
            MakeControl(K::Label, IDC_MAT_PT_REL_LABEL, "Rel:", R + 40, 134, 18, 9,
                        kStyleGroup | kStyleDisabled),
            MakeControl(K::Edit, IDC_MAT_PT_RELEASE_LOSS, "", R + 58, 132, 36, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_MAT_PT_FIN_LABEL, "Fin:", R + 104, 134, 18, 9,
                        kStyleDisabled),
            MakeControl(K::Edit, IDC_MAT_PT_FINAL_LOSS, "", R + 122, 132, 36, 12, kStyleDisabled),

            MakeControl(K::GroupBox, kIdStatic, "P/S Loss Computation Method", R, 156, 207, 76),
            MakeControl(K::RadioButton, IDC_MAT_LOSS_STANDARD, "Standard Specs", R + 6, 168, 120,
                        10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_MAT_LOSS_LRFD3, "LRFD 3rd edition", R + 6, 181, 120,
                        10),
            MakeControl(K::RadioButton, IDC_MAT_LOSS_LRFD6_DETAILED, "LRFD 6th edition detailed",
                        R + 6, 194, 120, 10),
            MakeControl(K::RadioButton, IDC_MAT_LOSS_LRFD6_APPROX, "LRFD 6th edition approximate",
                        R + 6, 207, 120, 10),
            MakeControl(K::PushButton, IDC_MAT_PARAMETERS, "P&arameters...", R + 140, 212, 60, 14,
                        kStyleGroup),

            MakeControl(K::PushButton, IDC_MAT_MCR_FACTORS, "&Mcr Factors...", R, 240, 64, 14),
            MakeControl(K::PushButton, IDC_MAT_FR_FACTORS, "&Fr Factors...", R + 71, 240, 64, 14),
            MakeControl(K::PushButton, IDC_MAT_STRESS_LIMITS, "Stress &Limits...", R + 142, 240, 65,
                        14),
            MakeControl(K::DefPushButton, kIdOk, "OK", 347, 277, 50, 14, kStyleGroup),
            MakeControl(K::PushButton, kIdCancel, "Cancel", 403, 277, 50, 14),
        };
        return d;
    }();
    return t;
}

// Only registers handlers; no control is read here. Focus-loss handlers keep the moduli and the
// 7th-edition density class current as fields are left, and command handlers store each clicked
// radio's code in its member, so DoDataExchange and OnOK see the chosen codes.
CMaterialsDlg::CMaterialsDlg() : Dialog(Template()) {
    // Leaving an input of the moduli recomputes those it decides.
    OnNotify(Notification::KillFocus, IDC_MAT_BEAM_FC,
             [this] { RecomputeModuli(true, false, false); });
    // f'ci drives only the beam's Eci, as f'c drives only its Ec.
    OnNotify(Notification::KillFocus, IDC_MAT_BEAM_FCI,
             [this] { RecomputeModuli(false, true, false); });
    // The Ec factor and wc are shared by both beam moduli, so a change to either recomputes Ec and
    // Eci.
    for (int id : {IDC_MAT_EC_FACTOR, IDC_MAT_EC_UNIT_WEIGHT})
        OnNotify(Notification::KillFocus, id, [this] { RecomputeModuli(true, true, false); });
    // The deck's modulus depends only on its own f'c, Ect factor and wct.
    for (int id : {IDC_MAT_DECK_FC, IDC_MAT_ECT_FACTOR, IDC_MAT_WCT})
        OnNotify(Notification::KillFocus, id, [this] { RecomputeModuli(false, false, true); });
    // ReadTyped must succeed before the density is used; the class code goes by reference so
    // OnDensityLeft can overwrite it.
    OnNotify(Notification::KillFocus, IDC_MAT_BEAM_DENSITY, [this] {
        if (ReadTyped()) OnDensityLeft(m_nBeamConcreteType, m_dBeamDensity);
    });
    OnNotify(Notification::KillFocus, IDC_MAT_DECK_DENSITY, [this] {
        if (ReadTyped()) OnDensityLeft(m_nDeckConcreteType, m_dDeckDensity);
    });

    // GetCurSel gives a negative row when nothing is selected, which leaves the stored type
    // unchanged. The row index is the strand type because OnInitDialog adds the rows in table
    // order.
    OnNotify(Notification::SelChange, IDC_MAT_STRAND_TYPE, [this] {
        if (const int row = GetCurSel(IDC_MAT_STRAND_TYPE); row >= 0) m_nStrandType = row;
    });
    OnNotify(Notification::SelChange, IDC_MAT_PT_STRAND_TYPE, [this] {
        if (const int row = GetCurSel(IDC_MAT_PT_STRAND_TYPE); row >= 0) m_nPTStrandType = row;
    });

    m_commands.On(IDC_MAT_EC_SPEC_EQ, [this] { OnEcMethod(kEcBySpecEquation); });
    m_commands.On(IDC_MAT_EC_HS, [this] { OnEcMethod(kEcByHsFormula); });
    m_commands.On(IDC_MAT_EC_SPECIFY, [this] { OnEcMethod(kEcSpecified); });
    // The assignment inside the argument stores the new mode in the member and passes the same
    // value on, so the radio and the Rel/Fin enable state follow it.
    m_commands.On(IDC_MAT_LOSSES_COMPUTE,
                  [this] { ShowLossMode(m_nLossMode = kLossesComputed, false); });
    m_commands.On(IDC_MAT_LOSSES_SPECIFY,
                  [this] { ShowLossMode(m_nLossMode = kLossesSpecified, false); });
    m_commands.On(IDC_MAT_PT_LOSSES_COMPUTE,
                  [this] { ShowLossMode(m_nPostTensionLossMode = kLossesComputed, true); });
    m_commands.On(IDC_MAT_PT_LOSSES_SPECIFY,
                  [this] { ShowLossMode(m_nPostTensionLossMode = kLossesSpecified, true); });
    // Each loss-method radio with the code it stores, so one loop registers all four.
    const std::pair<int, int> lossMethods[] = {
        {IDC_MAT_LOSS_STANDARD, kLossStandardSpecs},
        {IDC_MAT_LOSS_LRFD3, kLossLrfd3rd},
        {IDC_MAT_LOSS_LRFD6_DETAILED, kLossLrfd6thDetailed},
        {IDC_MAT_LOSS_LRFD6_APPROX, kLossLrfd6thApproximate},
    };
    for (const auto& entry : lossMethods) {
        const int id = entry.first;
        const int method = entry.second;
        // id and method are captured by value, so each handler keeps its own pair after the loop
        // ends.
        m_commands.On(id, [this, id, method] {
            m_nLossMethod = method;
            CheckRadioButton(id);
        });
    }
    // Each class radio with the member it writes, beam or deck, and the code it stores; the
    // pointers point into this dialog's own members.
    const std::tuple<int, int*, int> classes[] = {
        {IDC_MAT_BEAM_NORMAL, &m_nBeamConcreteType, kConcreteNormalWeight},
        {IDC_MAT_BEAM_SAND_LIGHT, &m_nBeamConcreteType, kConcreteSandLightweight},
        {IDC_MAT_BEAM_ALL_LIGHT, &m_nBeamConcreteType, kConcreteAllLightweight},
        {IDC_MAT_DECK_NORMAL, &m_nDeckConcreteType, kConcreteNormalWeight},
        {IDC_MAT_DECK_SAND_LIGHT, &m_nDeckConcreteType, kConcreteSandLightweight},
        {IDC_MAT_DECK_ALL_LIGHT, &m_nDeckConcreteType, kConcreteAllLightweight},
    };
    for (const auto& entry : classes) {
        const int id = std::get<0>(entry);
        int* const member = std::get<1>(entry);
        const int code = std::get<2>(entry);
        // Storing the code and checking the radio together keeps the member and the display the
        // same.
        m_commands.On(id, [this, id, member, code] {
            *member = code;
            CheckRadioButton(id);
        });
    }
    // Gr 60 sets fy to the fixed value and locks the edit; specify only unlocks it and keeps
    // whatever fy is there.
    m_commands.On(IDC_MAT_STIRRUP_GR60, [this] { OnGrade60(true); });
    m_commands.On(IDC_MAT_LONG_GR60, [this] { OnGrade60(false); });
    m_commands.On(IDC_MAT_STIRRUP_SPECIFY, [this] { OnSpecifyGrade(true); });
    m_commands.On(IDC_MAT_LONG_SPECIFY, [this] { OnSpecifyGrade(false); });
    m_commands.On(IDC_MAT_PARAMETERS, [this] { OnParameters(); });
    m_commands.On(IDC_MAT_MCR_FACTORS, [this] { OnMcrFactors(); });
    m_commands.On(IDC_MAT_FR_FACTORS, [this] { OnFrFactors(); });
    // "Stress Limits..." has no handler here: its id is the main window's command, which the
    // click reaches as a menu would send it.
}

// Ties each edit to its field declaration, the dialog member and the matching CKordelDoc member
// through member pointers. The table is static, so the returned span stays valid for the whole
// run; a new field needs one row here with all four parts.
std::span<const MaterialsField> CMaterialsDlg::Fields() {
    using D = CMaterialsDlg;
    using Doc = CKordelDoc;
    // A modulus the dialog works out shows to one decimal, as "Specify" keeps it.
    constexpr const char* kModulusFormat = "%.1f";
    // Rows without a format take ExchangeFields' default; only the three moduli carry
    // kModulusFormat.
    static const MaterialsField fields[] = {
        {IDC_MAT_BEAM_FC, &decl::kBeamFc, &D::m_dBeamFc, &Doc::m_dBeamFc},
        {IDC_MAT_BEAM_FCI, &decl::kBeamFci, &D::m_dBeamFci, &Doc::m_dBeamFci},
        {IDC_MAT_BEAM_DENSITY, &decl::kBeamDensity, &D::m_dBeamDensity, &Doc::m_dBeamDensity},
        {IDC_MAT_DECK_FC, &decl::kDeckFc, &D::m_dDeckFc, &Doc::m_dDeckFc},
        {IDC_MAT_DECK_DENSITY, &decl::kDeckDensity, &D::m_dDeckDensity, &Doc::m_dDeckDensity},
        {IDC_MAT_EC_FACTOR, &decl::kEcFactor, &D::m_dEcFactor, &Doc::m_dEcFactor},
        {IDC_MAT_EC_UNIT_WEIGHT, &decl::kEcUnitWeight, &D::m_dEcUnitWeight, &Doc::m_dEcUnitWeight},
        {IDC_MAT_ECT_FACTOR, &decl::kEctFactor, &D::m_dEctFactor, &Doc::m_dEctFactor},
        {IDC_MAT_WCT, &decl::kWct, &D::m_dWct, &Doc::m_dWct},
        {IDC_MAT_BEAM_ECI, &decl::kBeamEci, &D::m_dBeamEci, &Doc::m_dBeamEci, kModulusFormat},
        {IDC_MAT_BEAM_EC, &decl::kBeamEc, &D::m_dBeamEc, &Doc::m_dBeamEc, kModulusFormat},
        {IDC_MAT_DECK_EC, &decl::kDeckEc, &D::m_dDeckEc, &Doc::m_dDeckEc, kModulusFormat},
        {IDC_MAT_AGE_CONTINUITY, &decl::kAgeAtContinuity, &D::m_dAgeAtContinuity,
         &Doc::m_dAgeAtContinuity},
        {IDC_MAT_AGE_DECK_CASTING, &decl::kAgeAtDeckCasting, &D::m_dAgeAtDeckCasting,
         &Doc::m_dAgeAtDeckCasting},
        {IDC_MAT_BEAM_SHRINKAGE, &decl::kBeamUltimateShrinkage, &D::m_dBeamUltimateShrinkage,
         &Doc::m_dBeamUltimateShrinkage},
        {IDC_MAT_CREEP, &decl::kUltimateCreep, &D::m_dUltimateCreep, &Doc::m_dUltimateCreep},
        {IDC_MAT_DECK_SHRINKAGE, &decl::kDeckUltimateShrinkage, &D::m_dDeckUltimateShrinkage,
         &Doc::m_dDeckUltimateShrinkage},
        {IDC_MAT_RELEASE_LOSS, &decl::kSpecifiedReleaseLoss, &D::m_dSpecifiedReleaseLoss,
         &Doc::m_dSpecifiedReleaseLoss},
        {IDC_MAT_FINAL_LOSS, &decl::kSpecifiedFinalLoss, &D::m_dSpecifiedFinalLoss,
         &Doc::m_dSpecifiedFinalLoss},
        {IDC_MAT_LD_FACTOR, &decl::kDevLengthFactor, &D::m_dDevLengthFactor,
         &Doc::m_dDevLengthFactor},
        {IDC_MAT_LT_FACTOR, &decl::kTransferLengthFactor, &D::m_dTransferLengthFactor,
         &Doc::m_dTransferLengthFactor},
        {IDC_MAT_PT_RELEASE_LOSS, &decl::kPTSpecifiedReleaseLoss, &D::m_dPTSpecifiedReleaseLoss,
         &Doc::m_dPTSpecifiedReleaseLoss},
        {IDC_MAT_PT_FINAL_LOSS, &decl::kPTSpecifiedFinalLoss, &D::m_dPTSpecifiedFinalLoss,
         &Doc::m_dPTSpecifiedFinalLoss},
        {IDC_MAT_STIRRUP_FY, &decl::kStirrupFy, &D::m_dStirrupFy, &Doc::m_dStirrupFy},
        {IDC_MAT_LONG_FY, &decl::kLongitudinalFy, &D::m_dLongitudinalFy, &Doc::m_dLongitudinalFy},
    };
    return fields;
}

void CMaterialsDlg::DoDataExchange(DataExchange& dx) {
    // Exchanges every row of Fields in metric or customary units, then the two class labels, whose
    // texts RefreshClassDisplay fills only for the 7th edition.
    ExchangeFields(dx, *this, Fields(), Metric());
    dx.Text(IDC_MAT_BEAM_CLASS, m_strBeamDensityClass);
    dx.Text(IDC_MAT_DECK_CLASS, m_strDeckDensityClass);
}

bool CMaterialsDlg::SeventhEdition() const {
    // Under the 7th edition alone the concrete class is derived from density rather than picked by
    // radio.
    return CodeEdition::OfEdition(m_nSpecEdition).Is(Edition::Lrfd7th);
}

bool CMaterialsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Only the captions change with units here; the values themselves are exchanged with Metric()
    // through the field table at the final UpdateData.
    if (Metric()) {
        SetDlgItemText(IDC_MAT_FC_UNIT, "MPa");
        SetDlgItemText(IDC_MAT_FCI_UNIT, "MPa");
        SetDlgItemText(IDC_MAT_DENSITY_UNIT, "kg/m3");
        SetDlgItemText(IDC_MAT_WC_LABEL, "wc,kg/m3:");
        SetDlgItemText(IDC_MAT_WCT_LABEL, "wct,kg/m3:");
        SetDlgItemText(IDC_MAT_EC_SPECIFY, "S&pecify,MPa:");
        SetDlgItemText(IDC_MAT_REBAR_GROUP, "Rebar fy,MPa");
    }
    // Without a composite deck, and apart from a decked bulb tee, only the deck's label, f'c and
    // density are greyed; the deck class radios and deck modulus stay as they are.
    if (!m_bCompositeDeck && m_nSectionType != kSectionDeckedBulbTee) {
        for (int id : {IDC_MAT_DECK_LABEL, IDC_MAT_DECK_FC, IDC_MAT_DECK_DENSITY})
            EnableItem(id, false);
    }
    // Restraint moments apply only to continuous spans, so a simple span greys the whole group;
    // the values stay stored and are still exchanged.
    if (!m_bContinuous) {
        for (int id : {IDC_MAT_RESTRAINT_GROUP, IDC_MAT_CONTINUITY_LABEL, IDC_MAT_CASTING_LABEL,
                       IDC_MAT_RM_BEAM_LABEL, IDC_MAT_RM_DECK_LABEL, IDC_MAT_BEAM_ESU_LABEL,
                       IDC_MAT_CREEP_LABEL, IDC_MAT_DECK_ESU_LABEL, IDC_MAT_AGE_CONTINUITY,
                       IDC_MAT_AGE_DECK_CASTING, IDC_MAT_BEAM_SHRINKAGE, IDC_MAT_CREEP,
                       IDC_MAT_DECK_SHRINKAGE})
            EnableItem(id, false);
    }
    // Both combos list the same kStrandTable rows, the post-tensioning one with its own texts, so
    // a row index equals the strand type in either list.
    for (auto [id, type, postTensioning] :
         {std::tuple{IDC_MAT_STRAND_TYPE, m_nStrandType, false},
          std::tuple{IDC_MAT_PT_STRAND_TYPE, m_nPTStrandType, true}}) {
        ResetContent(id);
        for (const StrandTableRow& row : kStrandTable)
            AddString(id, postTensioning ? row.ptListText : row.listText);
        // A stored type out of range selects nothing (-1), and the member keeps that value until a
        // row is picked.
        SetCurSel(id, type >= 0 && type < kStrandTypeCount ? type : -1);
    }
    // Any grade code other than kBarGrade60 shows as specify, with its fy edit enabled.
    CheckRadioButton(m_nStirrupGrade == kBarGrade60 ? IDC_MAT_STIRRUP_GR60
                                                    : IDC_MAT_STIRRUP_SPECIFY);
    EnableItem(IDC_MAT_STIRRUP_FY, m_nStirrupGrade != kBarGrade60);
    CheckRadioButton(m_nLongitudinalGrade == kBarGrade60 ? IDC_MAT_LONG_GR60
                                                         : IDC_MAT_LONG_SPECIFY);
    EnableItem(IDC_MAT_LONG_FY, m_nLongitudinalGrade != kBarGrade60);
    // Mode values other than kLossesSpecified show as Compute, with Rel and Fin greyed.
    ShowLossMode(m_nLossMode, false);
    ShowLossMode(m_nPostTensionLossMode, true);
    ShowEcMethod();
    // methodRadios[m_nLossMethod - 1] picks the right radio only if kLossStandardSpecs is 1 and
    // the four codes run consecutively in radio order; a code outside the range leaves all four
    // unchecked.
    const int methodRadios[] = {IDC_MAT_LOSS_STANDARD, IDC_MAT_LOSS_LRFD3,
                                IDC_MAT_LOSS_LRFD6_DETAILED, IDC_MAT_LOSS_LRFD6_APPROX};
    if (m_nLossMethod >= kLossStandardSpecs && m_nLossMethod <= kLossLrfd6thApproximate)
        CheckRadioButton(methodRadios[m_nLossMethod - 1]);
    // The radio was checked before this, so a stored 6th-edition method stays checked but greyed
    // for a post-tensioned girder.
    if (m_nPrestressType == kPostTensioned) {
        EnableItem(IDC_MAT_LOSS_LRFD6_APPROX, false);
        EnableItem(IDC_MAT_LOSS_LRFD6_DETAILED, false);
    } else {
        // No tendons: the tendon strand and the tendon losses stay as they are, greyed.
        for (int id : {IDC_MAT_PT_GROUP, IDC_MAT_PT_STRAND_LABEL, IDC_MAT_PT_STRAND_TYPE,
                       IDC_MAT_PT_LOSSES_LABEL, IDC_MAT_PT_LOSSES_COMPUTE,
                       IDC_MAT_PT_LOSSES_SPECIFY, IDC_MAT_PT_REL_LABEL, IDC_MAT_PT_RELEASE_LOSS,
                       IDC_MAT_PT_FIN_LABEL, IDC_MAT_PT_FINAL_LOSS})
            EnableItem(id, false);
    }
    // A code other than the three checks no radio in its row.
    const auto checkClass = [this](int code, int normal, int sand, int all) {
        if (code == kConcreteNormalWeight) CheckRadioButton(normal);
        if (code == kConcreteSandLightweight) CheckRadioButton(sand);
        if (code == kConcreteAllLightweight) CheckRadioButton(all);
    };
    checkClass(m_nBeamConcreteType, IDC_MAT_BEAM_NORMAL, IDC_MAT_BEAM_SAND_LIGHT,
               IDC_MAT_BEAM_ALL_LIGHT);
    checkClass(m_nDeckConcreteType, IDC_MAT_DECK_NORMAL, IDC_MAT_DECK_SAND_LIGHT,
               IDC_MAT_DECK_ALL_LIGHT);
    // The cracking-moment factors came with the 6th edition.
    if (CodeEdition::OfEdition(m_nSpecEdition).Before(Edition::Lrfd6th))
        EnableItem(IDC_MAT_MCR_FACTORS, false);
    // Must follow the radio setup, since in the 7th edition it hides those radios and shows the
    // class labels; the UpdateData after it loads every field into its control.
    RefreshClassDisplay();
    UpdateData(false);
    return true;
}

std::optional<double> CMaterialsDlg::ModulusBySpecEquation(double f, double w, double K) const {
    // The equation works in ksi and kcf: the entries go to it and its modulus comes back
    // through the units of their fields.
    const std::optional<double> E =
        ConcreteModulus(kKsi.Stored(f, Metric()), kKcf.Stored(w, Metric()), K,
                        CodeEdition::OfEdition(m_nSpecEdition));
    // An empty result is passed on, so callers keep the previous modulus.
    if (!E) return std::nullopt;
    return kKsi.Shown(*E, Metric());
}

void CMaterialsDlg::RecomputeModuli(bool beamEc, bool beamEci, bool deckEc) {
    // A code other than the three is shown, and analysed, as the equation.
    if (m_nEcMethod == kEcByHsFormula || m_nEcMethod == kEcSpecified) return;
    // An entry out of its range leaves the moduli as they were; OK refuses it.
    if (!ReadTyped()) return;
    // A failed computation leaves the member as it was.
    const auto update = [](double& E, std::optional<double> value) {
        if (value) E = *value;
    };
    // The beam's Ec uses f'c and its Eci uses f'ci, both with wc and the Ec factor; the deck uses
    // its own f'c, wct and Ect factor.
    if (beamEc) update(m_dBeamEc, ModulusBySpecEquation(m_dBeamFc, m_dEcUnitWeight, m_dEcFactor));
    if (beamEci)
        update(m_dBeamEci, ModulusBySpecEquation(m_dBeamFci, m_dEcUnitWeight, m_dEcFactor));
    if (deckEc) update(m_dDeckEc, ModulusBySpecEquation(m_dDeckFc, m_dWct, m_dEctFactor));
    // Writes all members back, so each new modulus shows to one decimal through kModulusFormat.
    UpdateData(false);
}

void CMaterialsDlg::OnDensityLeft(int& concreteClass, double density) {
    // Before the 7th edition the class comes from the radios alone and density changes nothing.
    // The density is converted to kcf first, so a metric entry meets the same 0.135 kcf limit;
    // 0.140 kcf, for one, becomes normal weight.
    if (SeventhEdition())
        concreteClass = SeventhEditionDensityClass(kKcf.Stored(density, Metric()));
    RefreshClassDisplay();
}

void CMaterialsDlg::RefreshClassDisplay() {
    const bool seventh = SeventhEdition();
    // In the 7th edition the class follows density, so the radios and their headings are hidden
    // and the class labels shown instead.
    for (int id :
         {IDC_MAT_BEAM_NORMAL, IDC_MAT_BEAM_SAND_LIGHT, IDC_MAT_BEAM_ALL_LIGHT, IDC_MAT_DECK_NORMAL,
          IDC_MAT_DECK_SAND_LIGHT, IDC_MAT_DECK_ALL_LIGHT, IDC_MAT_HEAD_NORMAL, IDC_MAT_HEAD_WEIGHT,
          IDC_MAT_HEAD_LIGHTWEIGHT, IDC_MAT_HEAD_SAND, IDC_MAT_HEAD_ALL})
        ShowItem(id, !seventh);
    ShowItem(IDC_MAT_BEAM_CLASS, seventh);
    ShowItem(IDC_MAT_DECK_CLASS, seventh);
    // Earlier editions stop here and leave the label strings untouched.
    if (!seventh) return;
    // Any code but normal weight, sand-lightweight and all-lightweight alike, reads as light
    // weight.
    const auto name = [](int code) {
        return code == kConcreteNormalWeight ? "Normal weight" : "Light weight";
    };
    m_strBeamDensityClass = name(m_nBeamConcreteType);
    m_strDeckDensityClass = name(m_nDeckConcreteType);
    UpdateData(false);
}

void CMaterialsDlg::ShowEcMethod() {
    // Codes other than HS and Specified fall back to the spec equation, as in RecomputeModuli.
    const int method = m_nEcMethod == kEcByHsFormula || m_nEcMethod == kEcSpecified
                           ? m_nEcMethod
                           : kEcBySpecEquation;
    CheckRadioButton(method == kEcSpecified     ? IDC_MAT_EC_SPECIFY
                     : method == kEcByHsFormula ? IDC_MAT_EC_HS
                                                : IDC_MAT_EC_SPEC_EQ);
    // The spec equation and the HS formula both keep the factor and unit-weight inputs live; only
    // Specify swaps them for the three modulus edits.
    const bool specified = method == kEcSpecified;
    for (int id : {IDC_MAT_EQ_BEAM_LABEL, IDC_MAT_EC_FACTOR_LABEL, IDC_MAT_WC_LABEL,
                   IDC_MAT_EQ_DECK_LABEL, IDC_MAT_ECT_FACTOR_LABEL, IDC_MAT_WCT_LABEL,
                   IDC_MAT_EC_FACTOR, IDC_MAT_EC_UNIT_WEIGHT, IDC_MAT_ECT_FACTOR, IDC_MAT_WCT})
        EnableItem(id, !specified);
    for (int id :
         {IDC_MAT_SPEC_BEAM_LABEL, IDC_MAT_SPEC_DECK_LABEL, IDC_MAT_ECI_LABEL, IDC_MAT_EC_LABEL,
          IDC_MAT_ECT_LABEL, IDC_MAT_BEAM_ECI, IDC_MAT_BEAM_EC, IDC_MAT_DECK_EC})
        EnableItem(id, specified);
}

void CMaterialsDlg::OnEcMethod(int method) {
    m_nEcMethod = method;
    ShowEcMethod();
    // Only a switch to Specify rounds; leaving Specify keeps the entered moduli until a later
    // focus loss recomputes them. If reading the controls fails, nothing is rounded.
    if (method != kEcSpecified || !UpdateData(true)) return;
    // The computed moduli become the starting values for hand entry, each to one decimal, for
    // example 4286.73 to 4286.7.
    for (double* E : {&m_dBeamEc, &m_dBeamEci, &m_dDeckEc}) *E = ToOneDecimal(*E);
    UpdateData(false);
}

// The flag picks the tendon or the pretensioning controls; the caller has already stored the mode.
void CMaterialsDlg::ShowLossMode(int mode, bool postTensioning) {
    const bool specified = mode == kLossesSpecified;
    if (postTensioning) {
        CheckRadioButton(specified ? IDC_MAT_PT_LOSSES_SPECIFY : IDC_MAT_PT_LOSSES_COMPUTE);
        for (int id : {IDC_MAT_PT_REL_LABEL, IDC_MAT_PT_RELEASE_LOSS, IDC_MAT_PT_FIN_LABEL,
                       IDC_MAT_PT_FINAL_LOSS})
            EnableItem(id, specified);
    } else {
        CheckRadioButton(specified ? IDC_MAT_LOSSES_SPECIFY : IDC_MAT_LOSSES_COMPUTE);
        for (int id :
             {IDC_MAT_REL_LABEL, IDC_MAT_RELEASE_LOSS, IDC_MAT_FIN_LABEL, IDC_MAT_FINAL_LOSS})
            EnableItem(id, specified);
    }
}

// The text goes straight to the edit instead of through UpdateData(false), which would rewrite
// every field from the members and drop entries not yet read.
void CMaterialsDlg::OnGrade60(bool stirrups) {
    int& grade = stirrups ? m_nStirrupGrade : m_nLongitudinalGrade;
    double& fy = stirrups ? m_dStirrupFy : m_dLongitudinalFy;
    const int edit = stirrups ? IDC_MAT_STIRRUP_FY : IDC_MAT_LONG_FY;
    grade = kBarGrade60;
    // 60 ksi in customary units, 420 MPa in metric.
    fy = Metric() ? kGrade420Mpa : kGrade60Ksi;
    SetDlgItemText(edit, FormatDouble(fy));
    EnableItem(edit, false);
}

// The fy member and edit keep their current value; only the grade code and the enable state
// change.
void CMaterialsDlg::OnSpecifyGrade(bool stirrups) {
    (stirrups ? m_nStirrupGrade : m_nLongitudinalGrade) = kBarGradeSpecified;
    EnableItem(stirrups ? IDC_MAT_STIRRUP_FY : IDC_MAT_LONG_FY, true);
}

template <class Sub, class FieldList>
void CMaterialsDlg::ExchangeWith(FieldList fields, void (*afterOk)(CMaterialsDlg&)) {
    // Reads this dialog first so the sub-dialog starts from the current entries, including ones
    // typed but not yet stored; a failed read opens nothing.
    if (!UpdateData(true)) return;
    Sub sub;
    // One field list serves both directions: the first callback copies each member into the
    // sub-dialog, the second copies each back and then runs afterOk, so the two lists can never
    // differ.
    RunSubDialog(
        sub, [&](Sub& s) { fields(*this, s, [](auto& mine, auto& theirs) { theirs = mine; }); },
        [&](Sub& s) {
            fields(*this, s, [](auto& mine, auto& theirs) { mine = theirs; });
            if (afterOk) afterOk(*this);
        });
    // Refreshes the controls afterwards, since a field shared with the sub-dialog may have changed
    // there.
    UpdateData(false);
}

void CMaterialsDlg::OnParameters() {
    ExchangeWith<CLossParamsPreDlg>(
        [](CMaterialsDlg& m, CLossParamsPreDlg& p, auto copy) {
            copy(m.m_nUnits, p.m_nUnits);
            copy(m.m_dVolumeToSurface, p.m_dVolumeToSurface);
            copy(m.m_dDeckVolumeToSurface, p.m_dDeckVolumeToSurface);
            copy(m.m_bComputeDeckVolumeToSurface, p.m_bComputeDeckVolumeToSurface);
            copy(m.m_dRelativeHumidity, p.m_dRelativeHumidity);
            copy(m.m_dTransferAge, p.m_dTransferAge);
            // The deck-casting age is also an edit of this dialog; the read before and the refresh
            // after keep the two copies in step.
            copy(m.m_dAgeAtDeckCasting, p.m_dAgeAtDeckCasting);
            copy(m.m_dFinalAge, p.m_dFinalAge);
            copy(m.m_dPtAnchorSet, p.m_dPtAnchorSet);
            copy(m.m_dPtWobbleK, p.m_dPtWobbleK);
            copy(m.m_dPtFrictionMu, p.m_dPtFrictionMu);
            copy(m.m_nDetailedLossBasis, p.m_nDetailedLossBasis);
            copy(m.m_fDeckForcePercent, p.m_fDeckForcePercent);
        },
        // A share of the deck's force, in percent.
        [](CMaterialsDlg& m) {
            // Runs after the values come back: 120 becomes 100 and -5 becomes 0.
            m.m_fDeckForcePercent = std::clamp(m.m_fDeckForcePercent, 0.0f, 100.0f);
        });
}

void CMaterialsDlg::OnMcrFactors() {
    // Only the three gamma factors travel; OnInitDialog greys this button before the 6th edition.
    ExchangeWith<CMCRFactorsDlg>([](CMaterialsDlg& m, CMCRFactorsDlg& f, auto copy) {
        copy(m.m_fMcrGamma1, f.m_fMcrGamma1);
        copy(m.m_fMcrGamma2, f.m_fMcrGamma2);
        copy(m.m_fMcrGamma3, f.m_fMcrGamma3);
    });
}

void CMaterialsDlg::OnFrFactors() {
    // The five factors of the Fr Factors dialog go to it and come back under the same names.
    ExchangeWith<CFRFactorsDlg>([](CMaterialsDlg& m, CFRFactorsDlg& f, auto copy) {
        copy(m.m_fFrGeneric, f.m_fFrGeneric);
        copy(m.m_fFrMinReinf, f.m_fFrMinReinf);
        copy(m.m_fFrShear, f.m_fFrShear);
        copy(m.m_fFrSandLightweight, f.m_fFrSandLightweight);
        copy(m.m_fFrAllLightweight, f.m_fFrAllLightweight);
    });
}

// Reads every field first, then runs the checks in turn; the first fault shows its message, moves
// focus to the control to change and keeps the dialog open.
void CMaterialsDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The test returns true when the strengths break the rule; by the message, f'c 5 ksi with f'ci
    // 6 ksi would fail.
    const OkCheck checks[] = {
        // The rule the design file reader holds the strengths to, as shown.
        {[this] {
             return ReleaseStrengthFault(m_dBeamFc, m_dBeamFci, Metric() ? "MPa" : "ksi")
                 .has_value();
         },
         "Release strength (f'ci) cannot \nexceed 28-day strength (f'c).", platform::MsgButtons::Ok,
         MsgIcon::Error},
    };
    if (!PassChecks(checks)) return;
    // The moduli as entered, held as the design file reader holds them.
    if (m_nEcMethod == kEcSpecified) {
        if (const std::optional<RuleFault> fault =
                ReleaseModulusFault(m_dBeamEc, m_dBeamEci, Metric() ? "MPa" : "ksi")) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
            // Focus goes to Eci, the modulus of the pair to change first.
            GotoDlgCtrl(IDC_MAT_BEAM_ECI);
            return;
        }
    }
    // The loss methods the design file reader takes for the girder's prestressing.
    if (const std::optional<RuleFault> fault = LossMethodFault(m_nPrestressType, m_nLossMethod)) {
        MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
        // Focus goes to the LRFD 3rd edition radio, which stays enabled for post-tensioned
        // girders.
        GotoDlgCtrl(IDC_MAT_LOSS_LRFD3);
        return;
    }
    // A V/S (Parameters...) the section cannot have.
    if (m_checkVolumeToSurface) {
        if (const std::optional<RuleFault> fault =
                m_checkVolumeToSurface(kInches.Stored(m_dVolumeToSurface, Metric()))) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
            GotoDlgCtrl(IDC_MAT_PARAMETERS);
            return;
        }
    }
    // A transfer length the girder cannot hold.
    if (m_checkTransfer) {
        // The transfer-length factor is judged together with the strand type chosen here.
        if (const std::optional<RuleFault> fault =
                m_checkTransfer(m_dTransferLengthFactor, m_nStrandType)) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
            GotoDlgCtrl(IDC_MAT_LT_FACTOR);
            return;
        }
    }
    // The ages of the girder's life, here and in Parameters..., in their order.
    {
        // Only the ages, the loss modes and the loss method are filled in; the rest of this
        // MaterialsModel stays default.
        MaterialsModel times;
        times.m_dTransferAge = m_dTransferAge;
        times.m_dAgeAtDeckCasting = m_dAgeAtDeckCasting;
        times.m_dAgeAtContinuity = m_dAgeAtContinuity;
        times.m_dFinalAge = m_dFinalAge;
        times.m_nLossMode = m_nLossMode;
        times.m_nTendonLossMode = m_nPostTensionLossMode;
        times.m_nLossMethod = m_nLossMethod;
        // Tendon ages count only for a post-tensioned girder that has tendons.
        const bool postTensioned = m_nPrestressType == kPostTensioned && m_bTendons != 0;
        if (const std::optional<RuleFault> fault =
                GirderAgesFault(AgesOf(times, m_bContinuous != 0, postTensioned))) {
            // The deck-casting edit here is enabled only for continuous spans, so a deck-age fault
            // on a simple span, like any other age fault, sends focus to Parameters..., where
            // those ages are edited.
            MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
            // The restraint moments' ages stand here for continuous spans, every age in
            // Parameters...
            GotoDlgCtrl(fault->field == kAgeRuleContinuity ? IDC_MAT_AGE_CONTINUITY
                        : fault->field == kAgeRuleDeck && m_bContinuous != 0
                            ? IDC_MAT_AGE_DECK_CASTING
                            : IDC_MAT_PARAMETERS);
            return;
        }
    }
    // A strand too thick for the places of the strand template, or one of which the template
    // holds too few for a force entry's force.
    if (m_checkStrand) {
        // The strand is judged against the strand template and any force entry.
        if (const std::optional<RuleFault> fault = m_checkStrand(m_nStrandType)) {
            MessageBox(fault->reason, platform::MsgButtons::Ok, MsgIcon::Error);
            GotoDlgCtrl(IDC_MAT_STRAND_TYPE);
            return;
        }
    }
    // A strand pulled less than the pattern's pulls: they are lowered first, where they are set.
    if (m_checkPulls) {
        if (const std::optional<RuleFault> fault = m_checkPulls(m_nStrandType)) {
            // The message gets kLowerThePullsFirst appended: the pulls are lowered where they are
            // set before this strand type can be kept.
            MessageBox(fault->reason + kLowerThePullsFirst, platform::MsgButtons::Ok,
                       MsgIcon::Error);
            GotoDlgCtrl(IDC_MAT_STRAND_TYPE);
            return;
        }
    }
    // Reached only after every check has passed.
    Dialog::OnOK();
}

}  // namespace kordel
