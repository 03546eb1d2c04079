// "Prestressing (Pretensioning)": the pretensioned strands of the design, entered either as a
// strand pattern on the rows of the section's strand template (straight, or draped at a point
// given as a fraction of the span or as a distance) or as one jacking force with its centroid
// at the girder end and at midspan. Shows the running totals and three drawings (the profile
// with the strand centroid line, the section at the girder end and at the drape point with the
// strand groups). "Design..." runs the preliminary strand design on the design itself,
// "Layout and Pull..." and "Strand List..." edit the pattern and its groups.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "document/model_limits.h"
#include "document/model_materials.h"
#include "document/model_prestress.h"
#include "document/model_records.h"
#include "document/model_section.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

class CKordelDoc;
struct GroupLayout;

inline constexpr int IDD_PRETENSIONING = 196;
inline constexpr int IDC_PRETENSION_CG_END = 1010;
inline constexpr int IDC_PRETENSION_ENTRY_PATTERN = 1014;
inline constexpr int IDC_PRETENSION_ENTRY_FORCE = 1015;
inline constexpr int IDC_PRETENSION_VAR = 1023;
inline constexpr int IDC_PRETENSION_FIX = 1024;
inline constexpr int IDC_PRETENSION_DRAPE_FRACTION = 1110;
inline constexpr int IDC_PRETENSION_STRAIGHT = 1111;
inline constexpr int IDC_PRETENSION_DRAPED = 1112;
inline constexpr int IDC_PRETENSION_XL = 1175;
inline constexpr int IDC_PRETENSION_STRAND_COUNT = 1180;
inline constexpr int IDC_PRETENSION_CG_END_TEXT = 1182;
inline constexpr int IDC_PRETENSION_CG_DRAPE_TEXT = 1183;
inline constexpr int IDC_PRETENSION_TOTAL_LENGTH = 1227;
inline constexpr int IDC_PRETENSION_DESIGN = 1337;
inline constexpr int IDC_PRETENSION_SHOW_STRAIGHT = 1339;
inline constexpr int IDC_PRETENSION_CG_MID = 1340;
inline constexpr int IDC_PRETENSION_PULL_FRAME = 1509;
inline constexpr int IDC_PRETENSION_TOP_PULL = 1510;
inline constexpr int IDC_PRETENSION_BALANCE_PULL = 1511;
inline constexpr int IDC_PRETENSION_JACKING_FRAME = 1512;
inline constexpr int IDC_PRETENSION_PJACK = 1513;
inline constexpr int IDC_PRETENSION_TOP_LABEL = 1514;
inline constexpr int IDC_PRETENSION_BALANCE_LABEL = 1515;
inline constexpr int IDC_PRETENSION_TOP_FPU = 1516;
inline constexpr int IDC_PRETENSION_BALANCE_FPU = 1517;
inline constexpr int IDC_PRETENSION_PJACK_LABEL = 1518;
inline constexpr int IDC_PRETENSION_CG_END_LABEL = 1519;
inline constexpr int IDC_PRETENSION_CG_MID_LABEL = 1520;
inline constexpr int IDC_PRETENSION_PROFILE = 1521;
inline constexpr int IDC_PRETENSION_END_SECTION = 1522;
inline constexpr int IDC_PRETENSION_DRAPE_SECTION = 1523;
inline constexpr int IDC_PRETENSION_LAYOUT = 1524;
inline constexpr int IDC_PRETENSION_STRAND_LIST = 1525;
inline constexpr int IDC_PRETENSION_SHOW_CG = 1529;
inline constexpr int IDC_PRETENSION_SHOW_DRAPED = 1532;
inline constexpr int IDC_PRETENSION_EXPAND_VERTICAL = 1549;
inline constexpr int IDC_PRETENSION_DRAPE_DISTANCE = 1626;
inline constexpr int IDC_PRETENSION_FT = 1627;
inline constexpr int IDC_PRETENSION_CG_END_UNIT = 1646;
inline constexpr int IDC_PRETENSION_CG_DRAPE_UNIT = 1647;
inline constexpr int IDC_PRETENSION_LENGTH_UNIT = 1648;

class CStrandPatDlgV3;
/// The command copies the values in the units shown.
using PretensionField = platform::ui::NumberField<CStrandPatDlgV3, CKordelDoc>;

class CStrandPatDlgV3 : public platform::ui::Dialog {
  public:
    CStrandPatDlgV3();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnDrawItem(int id, platform::ui::DC& dc, platform::ui::Size clientSize) override;

    static const platform::ui::DialogTemplate& Template();
    /// The number fields: control, name, member, unit and range.
    static std::span<const PretensionField> Fields();

    CKordelDoc* m_pDoc = nullptr;
    /// Runs after "Design..." changed the design (the opener updates the views).
    std::function<void()> m_onDesigned;
    int m_bDesignRan = 0;  ///< "Design..." wrote a design into the document

    int m_nEntryMode = kEntryStrandPattern;  ///< 1 "Strand Pattern", 999 "P-Force"
    int m_nPatternType = kPatternStraight;
    int m_nDrapePointMode = kDrapeByFraction;
    int m_nPrestressType = kPretensionOnly;
    // Lengths are held as the dialog shows them: US units, or metric ones for a metric design.
    double m_dGirderLength = 0;  ///< ft | m
    double m_dDesignSpan = 0;    ///< ft | m
    int m_nRowCount = 0;
    int m_nTemplateLayout = kTemplateFromCentreline;
    int m_nColumnCount = 1;
    double m_adTemplate[kMaxPatternRows][kMaxPatternColumns] = {};  ///< in | m
    StrandPatternRow m_aEndRows[kMaxPatternRows] = {};              ///< in | m
    StrandPatternRow m_aDrapeRows[kMaxPatternRows] = {};            ///< in | m
    int m_bHasDraped = 0;
    int m_nTopPullStrandCount = 0;
    int m_nGroupCount = 0;
    /// The groups as the group builder makes them, in inches; drawn on the design's section.
    StrandGroup m_aGroups[kMaxStrandGroups] = {};
    int m_nStrandCount = 0;
    /// The entry the design held as the dialog opened: OK drops the strand pattern only of a
    /// design entered as a pattern that the dialog turns into a force entry.
    int m_nOpenedEntryMode = kEntryStrandPattern;
    /// Set by OK: the design's pattern becomes the force entry's one strand (ForceEntryPattern).
    int m_bDropsPattern = 0;
    /// The pattern as it stood before "Straight" cleared its draped strands, with the profile
    /// chosen then: kept until OK, so that choosing "Draped @:" again gives it back and OK can
    /// say what the choice drops.
    struct ClearedPattern {
        int patternType = kPatternDraped;
        StrandPatternRow end[kMaxPatternRows] = {};
        StrandPatternRow drape[kMaxPatternRows] = {};
        StrandGroup groups[kMaxStrandGroups] = {};
        int groupCount = 0;
        int hasDraped = 0;
        int topPullStrandCount = 0;
    };
    std::optional<ClearedPattern> m_cleared;
    double m_dEndCount = 0;
    double m_dDrapeCount = 0;
    double m_dCgEnd = 0;        ///< in | m
    double m_dCgDrape = 0;      ///< in | m
    double m_dTotalLength = 0;  ///< ft | m
    int m_nUnits = kUnitsUS;
    double m_dWebLocation = 0;    ///< in | m
    double m_dSectionHeight = 0;  ///< in | m
    int m_bIncludeEndBlocks = 0;
    double m_adEndOutline[kMaxOutlinePoints][kPointValueCount] = {};  ///< in, as drawn
    int m_nEndOutlineCount = 0;
    double m_dTopPull = 0;
    double m_dBalancePull = 0;
    int m_nStrandKind = kStrandLowRelaxation;  ///< m_nStrandKind of the strands pulled
    double m_dDrapeFraction = 0;
    double m_dDrapeDistance = 0;  ///< ft in both unit systems
    double m_dPjack = 0;          ///< kip | kN
    double m_dPForceCgEnd = 0;    ///< in | m
    double m_dPForceCgMid = 0;    ///< in | m
    std::string m_strStrandCount, m_strTotalLength, m_strCgEnd, m_strCgDrape;
    int m_bShowCg = 0, m_bShowDraped = 0, m_bShowStraight = 0, m_bExpandVertical = 0;

    double m_dProfileScaleX = 0;
    double m_dProfileScaleY = 0;
    double m_dSectionScale = 0;

  private:
    /// The pattern, its template and the centroids in the design's US units, for the group
    /// builder and the strand design.
    struct UsPattern {
        StrandPatternRow end[kMaxPatternRows] = {};
        StrandPatternRow drape[kMaxPatternRows] = {};
        double strandTemplate[kMaxPatternRows][kMaxPatternColumns] = {};
        double cgEnd = 0, cgDrape = 0, totalLength = 0;
        double pForceCgEnd = 0, pForceCgMid = 0;  ///< of the force entry
    };
    /// The shown values in US units: a value still as it was shown keeps the design's digits.
    void PatternInUs(UsPattern& us) const;
    /// The pattern the strand design wrote into the design, on the template it was laid on,
    /// in the units shown.
    void ShowDesignedPattern();
    void SetEntryControls(bool pattern);
    void SetProfileControls();
    void ComputeTotals();
    /// What the group builder builds from beside the patterns, as the dialog shows it.
    GroupLayout ShownGroupLayout() const;
    void RebuildGroups();
    /// The first level's draped strands at the girder end where the grids show them, at the
    /// level's elevation, with the groups of them (LayForceStrandAtItsLevel): a design entered
    /// as a force kept its centroid there.
    void LayForceStrandAtItsLevel();
    /// Keeps the pattern shown before "Straight" clears strands from it (ClearedPattern),
    /// unless one is kept already.
    void KeepPatternBeforeClearing();
    /// Gives the pattern kept back where the profile is again the one it was kept with.
    void GiveBackClearedPattern();
    /// The strands of the pattern as the design held it before the choices made since (the
    /// pattern kept, else the one shown).
    int StrandsBeforeClearing() const;
    /// The draped strands "Straight" drops from the pattern: 0 with none kept.
    int DroppedStrands() const;
    /// The question OK asks before a choice drops `dropped` of the pattern's `before` strands:
    /// a force entry (`force`) or a straight profile.
    static std::string DroppedStrandsQuestion(bool force, int dropped, int before);
    /// OK of a force entry: a design entered as a pattern drops it (m_bDropsPattern), asking
    /// first. False when the question is answered No.
    bool TakeForceEntry();
    void OnStrandPattern();
    void OnPForce();
    void OnStraight();
    void OnDraped();
    void OnDesign();
    void OnLayoutAndPull();
    void OnStrandList();

    void ComputeProfileScales(platform::ui::Size client);
    void DrawProfile(platform::ui::DC& dc, platform::ui::Size client);
    double ComputeSectionScale(platform::ui::Size client) const;
    void DrawSection(platform::ui::DC& dc, platform::ui::Size client, bool atEnd);

    bool Metric() const { return m_nUnits != kUnitsUS; }
    /// `range` of the design's `member` as this dialog takes it (RangeInDialog): waiting on a
    /// value of another dialog it is built on that is out of its own range.
    static platform::NumberRange InDesign(const CStrandPatDlgV3& d, const void* member,
                                          platform::NumberRange range);
    /// The heights a force entry's centroid takes (in): within the section.
    static platform::NumberRange ForceCentroidRange(const CStrandPatDlgV3& d);
    /// The "Fix:" distance within half the design span (DrapeDistanceRange), ft.
    static platform::NumberRange DrapeDistanceRangeOf(const CStrandPatDlgV3& d);
    /// The jacking forces a force entry takes (kip): those of the strands the template shown
    /// holds, at the balance pull, of the design's strand.
    static platform::NumberRange JackingForceLimit(const CStrandPatDlgV3& d);
};

}  // namespace kordel
