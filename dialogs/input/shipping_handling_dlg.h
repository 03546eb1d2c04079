// "Stripping and Handling": which of the stripping, lifting and shipping checks run, the support
// locations for lifting and for shipping, the impact allowances, and the girder's roll stability
// on the truck. The number members hold the units shown (metric for a metric design; the command
// converts them). A field's text stays as typed; OK refuses a text that is no number, a field
// outside its range and supports that leave no length between them, naming the field.
#pragma once

#include <span>

#include "document/model_limits.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

inline constexpr int IDD_STRIPPING_HANDLING = 228;
inline constexpr int IDC_CHECK_STRIPPING = 1339;
inline constexpr int IDC_CHECK_HANDLING = 1318;
inline constexpr int IDC_SHIP_USE_FC = 1740;
inline constexpr int IDC_CHECK_PRODUCTION = 1702;
inline constexpr int IDC_LIFT_SUPPORT_LEFT = 1704;
inline constexpr int IDC_LIFT_SUPPORT_RIGHT = 1706;
inline constexpr int IDC_SHIP_SUPPORT_LEFT = 1010;
inline constexpr int IDC_SHIP_SUPPORT_RIGHT = 1340;
inline constexpr int IDC_IMPACT_FORM_SUCTION = 1707;
inline constexpr int IDC_IMPACT_HANDLING = 1708;
inline constexpr int IDC_IMPACT_SHIPPING = 1033;
inline constexpr int IDC_TRANSPORT_STIFFNESS = 1717;
inline constexpr int IDC_SUPER_ELEVATION = 1719;
inline constexpr int IDC_BEAM_CG_ABOVE_ROAD = 1721;
inline constexpr int IDC_ROLL_CENTER_ABOVE_ROAD = 1723;
inline constexpr int IDC_DUAL_TIRE_DISTANCE = 1011;
inline constexpr int IDC_SUPPORT_GROUP = 1752;
inline constexpr int IDC_IMPACT_GROUP = 1753;
inline constexpr int IDC_STABILITY_GROUP = 1754;
inline constexpr int IDC_TRANSPORT_STIFFNESS_LABEL = 1716;
inline constexpr int IDC_BEAM_CG_LABEL = 1720;
inline constexpr int IDC_ROLL_CENTER_LABEL = 1722;
inline constexpr int IDC_DUAL_TIRE_LABEL = 1724;

class CKordelDoc;
class CShippingAndHandlingDlg;
using HandlingField = platform::ui::NumberField<CShippingAndHandlingDlg, CKordelDoc>;

class CShippingAndHandlingDlg : public platform::ui::Dialog {
  public:
    CShippingAndHandlingDlg();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    static const platform::ui::DialogTemplate& Template();

    /// The twelve number fields: control, name, member, unit, range, the design's member and
    /// the formats in US and metric units.
    static std::span<const HandlingField> Fields();

    int m_bCheckStripping = 0;
    int m_bCheckHandling = 0;
    int m_bShipUseFc = 0;
    int m_bCheckProduction = 0;         ///< hidden "Check Production": carried through
    double m_dLiftSupportLeft = 0;      ///< ft | m
    double m_dLiftSupportRight = 0;     ///< ft | m
    double m_dShipSupportLeft = 0;      ///< ft | m
    double m_dShipSupportRight = 0;     ///< ft | m
    double m_dImpactFormSuction = 0;    ///< % of the girder weight
    double m_dImpactHandling = 0;       ///< % of the girder weight
    double m_dImpactShipping = 0;       ///< % of the girder weight
    double m_dTransportStiffness = 0;   ///< k-in per radian | kN-m per radian
    double m_dSuperElevation = 0;       ///< radian
    double m_dBeamCgAboveRoad = 0;      ///< in | m
    double m_dRollCenterAboveRoad = 0;  ///< in | m
    double m_dDualTireDistance = 0;     ///< in | m
    int m_nUnits = kUnitsUS;            ///< read only: 1 US customary, 2 metric
    double m_dGirderLength = 0;         ///< read only: the girder's length, ft

  private:
    bool Metric() const;
    /// Refuses supports at `left` and `right` (in the units shown) that leave no length of the
    /// girder between them, or stand past its middle from their own end (HandlingSupportsFault),
    /// with the focus on the edit of the support to mend; `what` names the row.
    bool SupportsLeaveALength(double left, double right, const char* what, int leftEdit,
                              int rightEdit);
};

}  // namespace kordel
