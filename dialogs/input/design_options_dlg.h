// "Project Settings": the design code edition, the display units, simple span or continuous,
// pretensioning alone or with post-tensioning, and a state or agency whose presets the design
// takes. The dialog only reports the choices (with two flags: the edition changed, an agency
// was picked); what follows from them is the Project Settings command's work.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/code_edition.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "platform/ui/dialog.h"

namespace kordel {

inline constexpr int IDD_PROJECT_SETTINGS = 134;
inline constexpr int IDC_UNITS_US = 1014;
inline constexpr int IDC_UNITS_METRIC = 1015;
inline constexpr int IDC_SIMPLE_SPAN = 1023;
inline constexpr int IDC_CONTINUOUS = 1024;
inline constexpr int IDC_PRETENSIONING_ONLY = 1025;
inline constexpr int IDC_POST_TENSIONING = 1026;
/// The specification radios, made hidden: the edition decides the design code.
inline constexpr int IDC_SPEC_LRFD = 1071;
inline constexpr int IDC_SPEC_STANDARD = 1072;
inline constexpr int IDC_AGENCY = 1497;
inline constexpr int IDC_SPEC_EDITION = 1796;

class CDesignOptionsDlg : public platform::ui::Dialog {
  public:
    CDesignOptionsDlg();
    bool OnInitDialog() override;
    void OnOK() override;

    /// The dialog's template (134 "Project Settings").
    static const platform::ui::DialogTemplate& Template();

    /// in only: the design's code at opening
    CodeEdition m_designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    int m_bSpecEditionChanged = 0;               ///< out: another edition was chosen
    int m_nUnits = kUnitsUS;                     ///< 1 US customary, 2 metric
    int m_bContinuous = 0;                       ///< 0 simple span, 1 continuous
    int m_nPrestressType = kPretensionOnly;      ///< 1 pretensioning only, 2 with post-tensioning
    int m_nLossMethod = kChoiceNotSet;           ///< the design's loss method code
    int m_nCurrentSpan = 1;                      ///< span of the girder designed, from 1
    std::vector<std::string> m_saAgencies;       ///< the choices of the agency list
    int m_nAgency = kAgencyNone;                 ///< index into m_saAgencies
    int m_bAgencyChanged = 0;                    ///< out: an agency was picked (the same one too)
    std::vector<std::string> m_saSpecEditions;   ///< the choices of the edition list
    int m_nSpecEdition = kEditionStandardSpecs;  ///< index into m_saSpecEditions
    /// in: the rule the design would break with the choices as OK leaves them, or nothing; OK
    /// refuses choices it names (the dialog stays open, the choices as they were at opening).
    std::function<std::optional<std::string>(const CDesignOptionsDlg&)> m_checkSettings;

  private:
    void OnAgencyPicked();
};

}  // namespace kordel
