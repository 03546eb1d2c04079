/*
 * Runs the "Stress Limits" dialog: a shared control template is built once, the constructor sends
 * every rule radio to OnRule with its limit and code, and data exchange moves the seven
 * coefficient edits through Fields(). Each field row, each kLimits row and the
 * Code()/Coefficient() arrays are indexed by the same StressLimit order, so the three must stay
 * aligned. OnInitDialog relabels for metric units and the design code, then checks each limit's
 * stored rule. OnRule takes the typed coefficients, stores the new code, fills in a fixed rule's
 * coefficient and refreshes that group.
 */
#include "dialogs/input/stress_lim_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/model_limits.h"
#include "document/model_loads.h"
#include "document/model_project.h"
#include "document/unit_conversions.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

// One instantiation per limit turns a limit index into a plain function that the field table can
// hold as a row's accessor; each one forwards to Coefficient(Limit).
template <int Limit>
double& CoefficientOf(CStressLimDlg& dlg) {
    return dlg.Coefficient(Limit);
}

/// The label of a release compression rule of coefficient `coef`: ".6f'ci", ".65f'ci".
std::string ReleaseCompressionRuleLabel(double coef) {
    // The rfind at position 0 is a starts-with test: 0.6 formats as "0.6" and loses its leading
    // zero to give ".6f'ci", and 0.65 gives ".65f'ci"; 1.2 or a negative value keeps its text as
    // formatted.
    std::string text = Format("%g", coef);
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return text + "f'ci";
}

}  // namespace

// Rows follow the StressLimit order. Entry 0 of every radios array is 0, and trailing zeros mark
// codes the limit lacks; the constructor and ShowRule skip both. The middle value is the code that
// means "Specify:": release tension and final tension specify after two and three fixed rules,
// compression after one.
const CStressLimDlg::LimitControls CStressLimDlg::kLimits[kStressLimitCount] = {
    {{0, IDC_RELEASE_TENSION_1, IDC_RELEASE_TENSION_2, IDC_RELEASE_TENSION_SPECIFY, 0},
     kReleaseTensionSpecified,
     IDC_RELEASE_TENSION_COEF,
     IDC_RELEASE_TENSION_SQRT},
    {{0, IDC_RELEASE_COMPRESSION_1, IDC_RELEASE_COMPRESSION_SPECIFY, 0, 0},
     kCompressionSpecified,
     IDC_RELEASE_COMPRESSION_COEF,
     kIdStatic},
    {{0, IDC_PERMANENT_TENSION_NONE, IDC_PERMANENT_TENSION_2, IDC_PERMANENT_TENSION_3,
      IDC_PERMANENT_TENSION_SPECIFY},
     kFinalTensionSpecified,
     IDC_PERMANENT_TENSION_COEF,
     IDC_PERMANENT_TENSION_SQRT},
    {{0, IDC_ALL_TENSION_NONE, IDC_ALL_TENSION_2, IDC_ALL_TENSION_3, IDC_ALL_TENSION_SPECIFY},
     kFinalTensionSpecified,
     IDC_ALL_TENSION_COEF,
     IDC_ALL_TENSION_SQRT},
    {{0, IDC_PERMANENT_COMPRESSION_1, IDC_PERMANENT_COMPRESSION_SPECIFY, 0, 0},
     kCompressionSpecified,
     IDC_PERMANENT_COMPRESSION_COEF,
     kIdStatic},
    {{0, IDC_ALL_COMPRESSION_1, IDC_ALL_COMPRESSION_SPECIFY, 0, 0},
     kCompressionSpecified,
     IDC_ALL_COMPRESSION_COEF,
     kIdStatic},
    {{0, IDC_HALF_COMPRESSION_1, IDC_HALF_COMPRESSION_SPECIFY, 0, 0},
     kCompressionSpecified,
     IDC_HALF_COMPRESSION_COEF,
     kIdStatic},
};

const DialogTemplate& CStressLimDlg::Template() {
    // The function-local static is built on the first call only, and every dialog instance shares
    // the same template.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRESS_LIMITS;
        d.caption = "Stress Limits";
        d.size = {238, 239};
        // The coefficient edits and square-root labels start disabled; ShowRule enables them only
        // while their group's "Specify:" is checked.
        constexpr unsigned off = kStyleDisabled;
        constexpr int L = 15;   // tension column
        constexpr int R = 133;  // compression column
        // "Specify:" with its edit and, for tension, its square-root label.
        const auto specify = [](std::vector<ControlTemplate>& c, int x, int y, int radio, int edit,
                                int sqrtLabel, const char* sqrtText) {
            c.push_back(MakeControl(ControlKind::RadioButton, radio, "Specify:", x, y, 40, 10));
            c.push_back(MakeControl(ControlKind::Edit, edit, "", x + 42, y - 1, 36, 12, off));
            // Compression rows pass kIdStatic, so only tension rows get the "x sqrt(...)" label
            // placed after the edit.
            if (sqrtLabel != kIdStatic) {
                c.push_back(MakeControl(ControlKind::Label, sqrtLabel, sqrtText, x + 81, y + 1, 36,
                                        9, off));
            }
        };
        auto& c = d.controls;
        // The first radio of each group carries kStyleGroup. Each "Specify:" radio has no group
        // style, so it joins the fixed radios before it as one exclusive choice.
        c = {
            MakeControl(ControlKind::GroupBox, IDC_LIMIT_RELEASE_GROUP, "Release,ksi", 7, 4, 224,
                        66),
            MakeControl(ControlKind::Label, kIdStatic, "(-) Tension:", L, 15, 80, 9),
            MakeControl(ControlKind::RadioButton, IDC_RELEASE_TENSION_1, "-0.0948sqrt(f'ci)", L, 26,
                        110, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_RELEASE_TENSION_2, "-0.24sqrt(f'ci)", L, 38,
                        110, 10),
        };
        specify(c, L, 50, IDC_RELEASE_TENSION_SPECIFY, IDC_RELEASE_TENSION_COEF,
                IDC_RELEASE_TENSION_SQRT, "x sqrt(f'ci)");
        c.push_back(MakeControl(ControlKind::Label, kIdStatic, "(+) Compression:", R, 15, 90, 9));
        c.push_back(MakeControl(ControlKind::RadioButton, IDC_RELEASE_COMPRESSION_1, ".6f'ci", R,
                                26, 90, 10, kStyleGroup));
        specify(c, R, 38, IDC_RELEASE_COMPRESSION_SPECIFY, IDC_RELEASE_COMPRESSION_COEF, kIdStatic,
                "");

        c.push_back(MakeControl(ControlKind::GroupBox, IDC_LIMIT_FINAL_GROUP, "Final,ksi", 7, 74,
                                224, 141, kStyleGroup));
        c.push_back(MakeControl(ControlKind::Label, kIdStatic, "(-) Tension:", L, 85, 80, 9));
        // The two final tension limits, one under the other.
        const struct {
            const char* title;
            int top;
            int ids[4];
            int edit;
            int sqrtLabel;
        } tension[] = {
            {"PS + permanent loads:",
             97,
             {IDC_PERMANENT_TENSION_NONE, IDC_PERMANENT_TENSION_2, IDC_PERMANENT_TENSION_3,
              IDC_PERMANENT_TENSION_SPECIFY},
             IDC_PERMANENT_TENSION_COEF,
             IDC_PERMANENT_TENSION_SQRT},
            {"PS + all loads:",
             156,
             {IDC_ALL_TENSION_NONE, IDC_ALL_TENSION_2, IDC_ALL_TENSION_3, IDC_ALL_TENSION_SPECIFY},
             IDC_ALL_TENSION_COEF,
             IDC_ALL_TENSION_SQRT},
        };
        for (const auto& g : tension) {
            c.push_back(MakeControl(ControlKind::Label, kIdStatic, g.title, L, g.top, 110, 9));
            c.push_back(MakeControl(ControlKind::RadioButton, g.ids[0], "No tension", L, g.top + 11,
                                    110, 10, kStyleGroup));
            c.push_back(MakeControl(ControlKind::RadioButton, g.ids[1], "-0.0948sqrt(f'c)", L,
                                    g.top + 22, 110, 10));
            c.push_back(MakeControl(ControlKind::RadioButton, g.ids[2], "-0.19sqrt(f'c)", L,
                                    g.top + 33, 110, 10));
            specify(c, L, g.top + 44, g.ids[3], g.edit, g.sqrtLabel, "x sqrt(f'c)");
        }
        c.push_back(MakeControl(ControlKind::Label, kIdStatic, "(+) Compression:", R, 85, 90, 9));
        // The rule texts are the US defaults. OnInitDialog rewrites the permanent-load text, and
        // the release compression text, from the design code.
        const struct {
            const char* title;
            const char* rule;
            int top;
            int fixed;
            int radio;
            int edit;
        } compression[] = {
            {"PS + permanent loads:", "0.45f'c", 97, IDC_PERMANENT_COMPRESSION_1,
             IDC_PERMANENT_COMPRESSION_SPECIFY, IDC_PERMANENT_COMPRESSION_COEF},
            {"PS + all loads:", "0.60f'c", 134, IDC_ALL_COMPRESSION_1, IDC_ALL_COMPRESSION_SPECIFY,
             IDC_ALL_COMPRESSION_COEF},
            {"LL + (PS+permanent)/2:", "0.40f'c", 171, IDC_HALF_COMPRESSION_1,
             IDC_HALF_COMPRESSION_SPECIFY, IDC_HALF_COMPRESSION_COEF},
        };
        for (const auto& g : compression) {
            c.push_back(MakeControl(ControlKind::Label, kIdStatic, g.title, R, g.top, 95, 9));
            c.push_back(MakeControl(ControlKind::RadioButton, g.fixed, g.rule, R, g.top + 11, 90,
                                    10, kStyleGroup));
            specify(c, R, g.top + 22, g.radio, g.edit, kIdStatic, "");
        }
        c.push_back(
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 125, 220, 50, 14, kStyleGroup));
        c.push_back(MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 181, 220, 50, 14));
        return d;
    }();
    return t;
}

CStressLimDlg::CStressLimDlg() : Dialog(Template()) {
    // Only nonzero radio entries are wired. Each lambda captures its own limit and code, so every
    // button reports exactly which rule it chooses.
    for (int limit = 0; limit < kStressLimitCount; ++limit) {
        for (int code = kLimitFirstCode; code <= kLimitLastCode; ++code) {
            if (const int radio = kLimits[limit].radios[code])
                m_commands.On(radio, [this, limit, code] { OnRule(limit, code); });
        }
    }
}

bool CStressLimDlg::Metric() const {
    // Any unit setting other than kUnitsUS counts as metric.
    return m_nUnits != kUnitsUS;
}

// Precondition: limit lies in [0, kStressLimitCount). The pointer table maps a StressLimit index
// to its member, so callers can read or assign the code by index.
int& CStressLimDlg::Code(int limit) {
    int* codes[kStressLimitCount] = {&m_nReleaseTensionLimit,
                                     &m_nReleaseCompressionLimit,
                                     &m_nFinalTensionLimitPermanent,
                                     &m_nFinalTensionLimitAllLoads,
                                     &m_nFinalCompressionLimitPermanent,
                                     &m_nFinalCompressionLimitAllLoads,
                                     &m_nFinalCompressionLimitHalfPermanentLL};
    return *codes[limit];
}

double& CStressLimDlg::Coefficient(int limit) {
    double* coefficients[kStressLimitCount] = {&m_dReleaseTensionCoef,
                                               &m_dReleaseCompressionCoef,
                                               &m_dFinalTensionCoefPermanent,
                                               &m_dFinalTensionCoefAllLoads,
                                               &m_dFinalCompressionCoefPermanent,
                                               &m_dFinalCompressionCoefAllLoads,
                                               &m_dFinalCompressionCoefHalfPermanentLL};
    return *coefficients[limit];
}

std::span<const StressLimField> CStressLimDlg::Fields() {
    // The control ids are the same edits that kLimits names, so the values exchanged here are the
    // ones that OnRule and ShowRule write and enable.
    static const StressLimField fields[] = {
        {IDC_RELEASE_TENSION_COEF, &decl::kReleaseTensionCoef,
         &CoefficientOf<kLimitReleaseTension>},
        {IDC_RELEASE_COMPRESSION_COEF, &decl::kReleaseCompressionCoef,
         &CoefficientOf<kLimitReleaseCompression>},
        {IDC_PERMANENT_TENSION_COEF, &decl::kFinalTensionCoefPermanent,
         &CoefficientOf<kLimitFinalTensionPermanent>},
        {IDC_ALL_TENSION_COEF, &decl::kFinalTensionCoefAllLoads,
         &CoefficientOf<kLimitFinalTensionAllLoads>},
        {IDC_PERMANENT_COMPRESSION_COEF, &decl::kFinalCompressionCoefPermanent,
         &CoefficientOf<kLimitFinalCompressionPermanent>},
        {IDC_ALL_COMPRESSION_COEF, &decl::kFinalCompressionCoefAllLoads,
         &CoefficientOf<kLimitFinalCompressionAllLoads>},
        {IDC_HALF_COMPRESSION_COEF, &decl::kFinalCompressionCoefHalfPermanentLL,
         &CoefficientOf<kLimitFinalCompressionHalfPermanentLL>},
    };
    return fields;
}

void CStressLimDlg::DoDataExchange(DataExchange& dx) {
    // Metric() tells the exchange which units the coefficients are shown in.
    ExchangeFields(dx, *this, Fields(), Metric());
}

bool CStressLimDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Only the tension rule texts change for metric, because they multiply a square root of a
    // strength in MPa. Compression rules are plain multiples of f'ci or f'c and keep their text.
    if (Metric()) {
        SetDlgItemText(IDC_LIMIT_RELEASE_GROUP, "Release,MPa");
        SetDlgItemText(IDC_LIMIT_FINAL_GROUP, "Final,MPa");
        SetDlgItemText(IDC_RELEASE_TENSION_1, "-0.25sqrt(f'ci)");
        SetDlgItemText(IDC_RELEASE_TENSION_2, "-0.63sqrt(f'ci)");
        for (int id : {IDC_ALL_TENSION_2, IDC_PERMANENT_TENSION_2})
            SetDlgItemText(id, "-0.25sqrt(f'c)");
        for (int id : {IDC_ALL_TENSION_3, IDC_PERMANENT_TENSION_3})
            SetDlgItemText(id, "-0.50sqrt(f'c)");
    }
    // The code's release compression for the design's edition and how the girder is stressed.
    const std::optional<double> releaseCompression = StressLimitRuleCoefficient(
        kLimitReleaseCompression, kCompressionBySpecification, false, m_designCode, m_stressing);
    SetDlgItemText(IDC_RELEASE_COMPRESSION_1, ReleaseCompressionRuleLabel(*releaseCompression));
    // Non-LRFD codes allow 0.40f'c under permanent loads, so the template's 0.45 text is replaced.
    SetDlgItemText(IDC_PERMANENT_COMPRESSION_1, m_designCode.IsLrfd() ? "0.45f'c" : "0.40f'c");

    for (int limit = 0; limit < kStressLimitCount; ++limit) {
        int code = Code(limit);
        // A code is known when it runs from the first code up to the limit's "Specify:" code. For
        // example, a release compression code of 3 lies past its "Specify:" code 2, so the group
        // shows its first rule.
        const bool known = code >= kLimitFirstCode && code <= kLimits[limit].specifyCode;
        // A code the limit does not have shows its first rule, except the final tension under
        // permanent loads, which then shows none; the member keeps the code either way.
        if (!known) code = limit == kLimitFinalTensionPermanent ? kChoiceNotSet : kLimitFirstCode;
        ShowRule(limit, code);
    }
    return true;
}

void CStressLimDlg::ShowRule(int limit, int code) {
    const LimitControls& l = kLimits[limit];
    // Exactly one radio of the group is checked, the one whose code matches, and all the others
    // are cleared.
    for (int k = kLimitFirstCode; k <= kLimitLastCode; ++k) {
        if (l.radios[k]) CheckDlgButton(l.radios[k], k == code);
    }
    const bool specified = code == l.specifyCode;
    // A fixed rule leaves its coefficient visible in the disabled edit, so the user still sees the
    // value the rule uses.
    EnableItem(l.edit, specified);
    if (l.sqrtLabel != kIdStatic) EnableItem(l.sqrtLabel, specified);
}

void CStressLimDlg::OnRule(int limit, int code) {
    // The coefficients typed so far are taken first, quietly: one that OK would refuse stays
    // as typed, for OK to name.
    ReadTyped();
    // The code is stored before the coefficient is worked out, so the member always matches the
    // radio just clicked.
    Code(limit) = code;
    // A fixed rule replaces the coefficient with its own value in the shown units. "Specify:"
    // keeps whatever coefficient was there, so it starts from the rule left last.
    if (const std::optional<double> fixed =
            StressLimitRuleCoefficient(limit, code, Metric(), m_designCode, m_stressing)) {
        Coefficient(limit) = *fixed;
    } else if (limit == kLimitFinalTensionPermanent) {
        Coefficient(limit) = 0;  // "Specify:" of this limit always starts from no tension
    }
    // The edit is rewritten even when it is disabled, so what it shows always matches the stored
    // coefficient.
    SetDlgItemText(kLimits[limit].edit, FormatDouble(Coefficient(limit)));
    ShowRule(limit, code);
}

}  // namespace kordel
