// "Stress Limits": the seven allowable-stress rules of the girder concrete (tension and
// compression at release; at final two tension and three compression rules). Each is a radio
// group of fixed rules and "Specify:" with an edit for the user's own coefficient; the rule's
// code and its coefficient are both kept. A tension coefficient multiplies sqrt(f'ci) or sqrt(f'c)
// (negative), a compression coefficient f'ci or f'c. The dialog works in the units it shows:
// for a metric design the tension coefficients are those of the strength in MPa, and the
// opening command converts them (StressLimitTensionFactor).
#pragma once

#include <span>

#include "document/code_edition.h"
#include "document/model_loads.h"
#include "document/stress_limit_rules.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

class CKordelDoc;
class CStressLimDlg;
/// The command converts and stores the coefficients itself (a fixed rule stores its own US
/// value), so the rows name no design member.
using StressLimField = platform::ui::NumberField<CStressLimDlg, CKordelDoc>;

inline constexpr int IDD_STRESS_LIMITS = 137;
inline constexpr int IDC_LIMIT_RELEASE_GROUP = 1264;
inline constexpr int IDC_LIMIT_FINAL_GROUP = 1265;
// Release tension: codes 1, 2, 3 (specified).
inline constexpr int IDC_RELEASE_TENSION_1 = 1014;
inline constexpr int IDC_RELEASE_TENSION_2 = 1015;
inline constexpr int IDC_RELEASE_TENSION_SPECIFY = 1023;
inline constexpr int IDC_RELEASE_TENSION_COEF = 1121;
inline constexpr int IDC_RELEASE_TENSION_SQRT = 1262;
// Release compression: codes 1, 2 (specified).
inline constexpr int IDC_RELEASE_COMPRESSION_1 = 1024;
inline constexpr int IDC_RELEASE_COMPRESSION_SPECIFY = 1025;
inline constexpr int IDC_RELEASE_COMPRESSION_COEF = 1122;
// Final tension, prestress and permanent loads: codes 1 (none), 2, 3, 4 (specified).
inline constexpr int IDC_PERMANENT_TENSION_NONE = 1361;
inline constexpr int IDC_PERMANENT_TENSION_2 = 1679;
inline constexpr int IDC_PERMANENT_TENSION_3 = 1680;
inline constexpr int IDC_PERMANENT_TENSION_SPECIFY = 1681;
inline constexpr int IDC_PERMANENT_TENSION_COEF = 1682;
inline constexpr int IDC_PERMANENT_TENSION_SQRT = 1683;
// Final tension, prestress and all loads: codes 1 (none), 2, 3, 4 (specified).
inline constexpr int IDC_ALL_TENSION_NONE = 1168;
inline constexpr int IDC_ALL_TENSION_2 = 1026;
inline constexpr int IDC_ALL_TENSION_3 = 1036;
inline constexpr int IDC_ALL_TENSION_SPECIFY = 1037;
inline constexpr int IDC_ALL_TENSION_COEF = 1124;
inline constexpr int IDC_ALL_TENSION_SQRT = 1263;
// Final compression: codes 1 (by the design code), 2 (specified).
inline constexpr int IDC_PERMANENT_COMPRESSION_1 = 1038;
inline constexpr int IDC_PERMANENT_COMPRESSION_SPECIFY = 1039;
inline constexpr int IDC_PERMANENT_COMPRESSION_COEF = 1123;
inline constexpr int IDC_ALL_COMPRESSION_1 = 1040;
inline constexpr int IDC_ALL_COMPRESSION_SPECIFY = 1041;
inline constexpr int IDC_ALL_COMPRESSION_COEF = 1125;
inline constexpr int IDC_HALF_COMPRESSION_1 = 1042;
inline constexpr int IDC_HALF_COMPRESSION_SPECIFY = 1043;
inline constexpr int IDC_HALF_COMPRESSION_COEF = 1126;

class CStressLimDlg : public platform::ui::Dialog {
  public:
    CStressLimDlg();
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    static const platform::ui::DialogTemplate& Template();
    /// The seven coefficient fields [StressLimit]: control, name, member, unit and range.
    static std::span<const StressLimField> Fields();

    /// One limit's controls: its radios by code (0: no such code), the "Specify:" code, its
    /// edit and its square-root label (kIdStatic for compression).
    struct LimitControls {
        int radios[kLimitLastCode + 1];
        int specifyCode;
        int edit;
        int sqrtLabel;
    };
    static const LimitControls kLimits[kStressLimitCount];

    /// The rule code and coefficient of each limit [StressLimit], as the document names them.
    int& Code(int limit);
    double& Coefficient(int limit);

    int m_nReleaseTensionLimit = kChoiceNotSet;
    double m_dReleaseTensionCoef = 0;
    int m_nReleaseCompressionLimit = kChoiceNotSet;
    double m_dReleaseCompressionCoef = 0;
    int m_nFinalTensionLimitPermanent = kChoiceNotSet;
    double m_dFinalTensionCoefPermanent = 0;
    int m_nFinalTensionLimitAllLoads = kChoiceNotSet;
    double m_dFinalTensionCoefAllLoads = 0;
    int m_nFinalCompressionLimitPermanent = kChoiceNotSet;
    double m_dFinalCompressionCoefPermanent = 0;
    int m_nFinalCompressionLimitAllLoads = kChoiceNotSet;
    double m_dFinalCompressionCoefAllLoads = 0;
    int m_nFinalCompressionLimitHalfPermanentLL = kChoiceNotSet;
    double m_dFinalCompressionCoefHalfPermanentLL = 0;
    int m_nUnits = kUnitsUS;  ///< read only: 1 US customary, 2 metric
    /// read only: the design code; LRFD 7th changes the release compression
    CodeEdition m_designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    /// read only: how the girder is stressed at release; the Standard Specifications allow a
    /// post-tensioned member less compression then
    Stressing m_stressing = Stressing::Pretensioned;

  private:
    bool Metric() const;
    void OnRule(int limit, int code);
    /// Shows code `code` of `limit` chosen, with its edit and label enabled for "Specify:".
    void ShowRule(int limit, int code);
};

}  // namespace kordel
