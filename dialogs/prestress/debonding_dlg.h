// "Debonding Pattern and Detensioning": the debonded lengths of the pretensioned strands, group by
// group (End: from each girder end; Mid: either side of midspan; together less than half the
// girder, so that the strands keep a bonded length), with the debonded totals
// against the design's limits, the preliminary debonding design, and the detensioning check with
// its cutting order. "Debonding Design Constraints" asks for the length step of the design.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

class CKordelDoc;

inline constexpr int IDD_DEBONDING_DETENSIONING = 157;
inline constexpr int IDD_DEBONDING_DESIGN_CONSTRAINTS = 184;
inline constexpr int IDC_DEBOND_CLEAR = 1006;
inline constexpr int IDC_DEBOND_END = 1008;
inline constexpr int IDC_DEBOND_MID = 1009;
inline constexpr int IDC_DEBOND_GROUPS = 1212;
inline constexpr int IDC_DEBOND_GROUP = 1220;
inline constexpr int IDC_DEBOND_STRANDS = 1221;
inline constexpr int IDC_DEBOND_ELEVATION_END = 1222;
inline constexpr int IDC_DEBOND_ELEVATION_DRAPE = 1223;
inline constexpr int IDC_DEBOND_LENGTH_LABEL = 1227;
inline constexpr int IDC_DEBOND_TOTAL_PERCENT = 1228;
inline constexpr int IDC_DEBOND_LENGTH = 1229;
inline constexpr int IDC_DEBOND_ELEVATION_LABEL = 1288;
inline constexpr int IDC_DEBOND_DEBONDING_LABEL = 1289;
inline constexpr int IDC_DEBOND_DESIGN = 1351;
inline constexpr int IDC_DEBOND_LOCATION_LABEL = 1661;
inline constexpr int IDC_DEBOND_TOTAL_COUNT = 1665;
inline constexpr int IDC_DEBOND_ROW_PERCENT = 1688;
inline constexpr int IDC_DEBOND_ROW_COUNT = 1689;
inline constexpr int IDC_DEBOND_SEQUENCE = 1712;
inline constexpr int IDC_DEBOND_CHECK_DETENSIONING = 1750;
inline constexpr int IDC_DEBOND_INCREMENT = 1008;
inline constexpr int IDC_DEBOND_INCREMENT_LABEL = 1453;

/// "Debonding Design Constraints": the length step of the preliminary debonding design.
class CDebondingConstraintsDlg;
/// The command copies the step from and to the design.
using DebondingConstraintsField = platform::ui::NumberField<CDebondingConstraintsDlg, CKordelDoc>;

class CDebondingConstraintsDlg : public platform::ui::Dialog {
  public:
    CDebondingConstraintsDlg();
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

    static const platform::ui::DialogTemplate& Template();
    /// The step field: control, name, member, unit and range.
    static std::span<const DebondingConstraintsField> Fields();

    int m_nUnits = kUnitsUS;
    double m_dIncrement = 0;  ///< ft | m
};

class CDebondingDlg;
/// The group shown; the command copies every group's values.
using DebondingField = platform::ui::NumberField<CDebondingDlg, CKordelDoc>;

class CDebondingDlg : public platform::ui::Dialog {
  public:
    CDebondingDlg();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

    static const platform::ui::DialogTemplate& Template();
    /// The number fields of the group shown: control, name, member, unit and range.
    static std::span<const DebondingField> Fields();
    static constexpr const char* kAllDebondedMessage = "Cannot debond 100% of strands.";
    static constexpr const char* kClearQuestion = "Are you sure you want to clear all debonding?";

    /// The list line of group `g` (from 0) as the members hold it.
    std::string GroupLine(int g) const;

    CKordelDoc* m_pDoc = nullptr;  ///< the design, for the Design button only
    /// Redraws every view of the design after the Design button changed it (set by the opener).
    std::function<void()> m_updateViews;
    /// The Design button wrote a proposal into the design (the opener puts it back on Cancel).
    bool m_bDesigned = false;
    int m_nGroupCount = 0;
    /// The groups: elevations and location in | m, End and Mid ft | m.
    StrandGroup m_aGroups[kMaxStrandGroups] = {};
    int m_nRowCount = 0;
    /// The pattern at the girder end, in inches: the worst row is found on it.
    StrandPatternRow m_aEndRows[kMaxPatternRows] = {};
    int m_nCurGroup = 0;              ///< the group of the top line and the two edits
    double m_dDebondedLength = 0;     ///< total debonded strand length, ft | m
    double m_dDebondedCount = 0;      ///< strands debonded at the ends
    double m_dDebondedPercent = 0;    ///< of all strands
    double m_dStrandCount = 0;        ///< all strands of the groups
    double m_dDebondLengthStep = 0;   ///< ft | m
    float m_fRowDebondedPercent = 0;  ///< of the worst row's strands
    float m_fRowDebondedCount = 0;    ///< end-debonded strands of the worst row
    double m_dTotalLimit = 0;         ///< percent, shown only
    double m_dRowLimit = 0;           ///< percent, shown only
    int m_nUnits = kUnitsUS;
    double m_dGirderLength = 0;  ///< read only: the girder's length, ft | m (0: not known)
    int m_bCheckDetensioning = 0;
    int m_anDetensionOrder[kMaxStrandGroups] = {};
    double m_dEndDebond = 0;  ///< End of the selected group, ft | m
    double m_dMidDebond = 0;  ///< Mid of the selected group, ft | m
    std::string m_strGroup, m_strStrands, m_strElevationEnd, m_strElevationDrape;
    std::string m_strLength, m_strTotalCount, m_strTotalPercent, m_strRowCount, m_strRowPercent;

    bool Metric() const { return m_nUnits != kUnitsUS; }
    /// What a debonded length of the girder takes, ft: less than half the girder, so that a
    /// strand debonded from each end keeps a bonded length (any along a girder not known).
    platform::NumberRange DebondRange() const;

  private:
    /// Refuses (its message, the focus on the length to mend) debonded lengths of the group
    /// shown that leave its strands no bonded length.
    bool GroupStaysBonded();
    int UsedGroups() const;
    /// The top line and the two edits from group `g`.
    void ShowGroup(int g);
    void FillGroupList();
    /// The debonded length, count and strand count from the groups.
    void ComputeTotals();
    void UpdateTotals();
    void StoreEdits();
    void OnSelChangeGroups();
    void OnClear();
    void OnDesign();
    void OnDetensioningSequence();
};

}  // namespace kordel
