// "Load & Resistance Factors": automatic factors from the design code, or the load
// factors of Service, Strength I and Strength II and the resistance factors typed by the user,
// and the three load modifiers in either case. Factors have no unit; nothing is converted.
#pragma once

#include <span>
#include <string>

#include "document/code_edition.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

inline constexpr int IDD_LOAD_RESIST_FACTORS = 176;
inline constexpr int IDC_FACTORS_AUTOMATIC = 1014;
inline constexpr int IDC_FACTORS_MANUAL = 1024;
inline constexpr int IDC_FACTOR_SERVICE_I_LL = 1394;
inline constexpr int IDC_FACTOR_SERVICE_III_LL = 1033;
inline constexpr int IDC_FACTOR_STRENGTH_I_DC = 1395;
inline constexpr int IDC_FACTOR_STRENGTH_I_DW = 1009;
inline constexpr int IDC_FACTOR_STRENGTH_I_LL = 1396;
inline constexpr int IDC_FACTOR_STRENGTH_II_DC = 1673;
inline constexpr int IDC_FACTOR_STRENGTH_II_DW = 1010;
inline constexpr int IDC_FACTOR_STRENGTH_II_LL = 1340;
inline constexpr int IDC_FACTOR_PHI_SHEAR = 1022;
inline constexpr int IDC_FACTOR_PHI_MOMENT = 1007;
inline constexpr int IDC_LOAD_MOD_DUCTILITY = 1008;
inline constexpr int IDC_LOAD_MOD_REDUNDANCY = 1342;
inline constexpr int IDC_LOAD_MOD_IMPORTANCE = 1343;
/// The group boxes of the factors.
inline constexpr int IDC_FACTORS_LOAD_GROUP = 1412;
inline constexpr int IDC_FACTORS_SERVICE_GROUP = 1413;
inline constexpr int IDC_FACTORS_STRENGTH_I_GROUP = 1414;
inline constexpr int IDC_FACTORS_STRENGTH_II_GROUP = 1674;
inline constexpr int IDC_FACTORS_PHI_GROUP = 1415;

class CKordelDoc;
class CLoadResistFactorsDlg;
using LoadResistField = platform::ui::NumberField<CLoadResistFactorsDlg, CKordelDoc>;

class CLoadResistFactorsDlg : public platform::ui::Dialog {
  public:
    CLoadResistFactorsDlg();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    static const platform::ui::DialogTemplate& Template();
    /// The factor and modifier fields: control, name, member, range and the design's member.
    static std::span<const LoadResistField> Fields();

    /// The 25 controls of the factors (group boxes, edits and their labels), greyed while the
    /// factors are automatic.
    static const int kFactorControls[25];
    /// The ten factor edits, in the order of CodeFactors.
    static const int kFactorEdits[10];

    int m_bAutoFactors = 0;  ///< nonzero: the factors follow the design code
    /// the design code, whose factors automatic shows
    CodeEdition m_designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    /// the design's loss method, which the automatic Service III factor of the LRFD 7th edition
    /// follows
    int m_nLossMethod = kChoiceNotSet;
    /// the girder concrete's density class, which the automatic shear factor follows
    int m_nBeamConcreteType = kChoiceNotSet;
    double m_dServiceILiveLoadFactor = 0;
    double m_dServiceIIILiveLoadFactor = 0;
    double m_dStrengthIDeadLoadFactor = 0;
    double m_dStrengthIWearingSurfaceFactor = 0;
    double m_dStrengthILiveLoadFactor = 0;
    double m_dStrengthIIDeadLoadFactor = 0;
    double m_dStrengthIIWearingSurfaceFactor = 0;
    double m_dStrengthIILiveLoadFactor = 0;
    double m_dPhiShear = 0;
    double m_dPhiFlexure = 0;
    double m_dLoadModDuctility = 0;
    double m_dLoadModRedundancy = 0;
    double m_dLoadModImportance = 0;

  private:
    /// Manual factors: the edits hold what the user typed and take typing. Automatic: they
    /// show the factors the analysis takes under the design code, greyed; what was typed comes
    /// back with manual.
    void ShowFactors(bool manual);

    bool m_bShowingAutomatic = false;  ///< the edits hold the design code's factors
    std::string m_astrManualText[10];  ///< what the factor edits held before, in manual
};

}  // namespace kordel
