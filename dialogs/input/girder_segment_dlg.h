// "Girder Segment Details": the segments of a spliced girder (up to four) with the closure pour
// after each but the last, in a grid; OK refuses a table whose segments and closures do not add
// up to the girder length. Opened by the geometry dialog's "Segments..." button.
#pragma once

#include <span>
#include <string>

#include "controls/grid_ctrl.h"
#include "controls/grid_types.h"
#include "dialogs/grid_cells.h"
#include "document/model_limits.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

class CKordelDoc;

inline constexpr int IDD_GIRDER_SEGMENTS = 215;
inline constexpr int IDC_SEGMENT_COUNT = 1622;
inline constexpr int IDC_SEGMENT_COUNT_SPIN = 1623;
inline constexpr int IDC_SEGMENT_GRID = 1624;
inline constexpr int IDC_SEGMENT_SUM = 1644;
inline constexpr int IDC_SEGMENT_OVERALL = 1645;
inline constexpr int IDC_SEGMENT_SUM_LABEL = 1659;
inline constexpr int IDC_SEGMENT_OVERALL_LABEL = 1660;

class CGirderSegementDetailsDlg;
/// Its values pass through "Bridge Section Geometry", which copies them from and to the design.
using GirderSegmentField = platform::ui::NumberField<CGirderSegementDetailsDlg, CKordelDoc>;

class CGirderSegementDetailsDlg : public platform::ui::Dialog, public GridOwner {
  public:
    CGirderSegementDetailsDlg();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnGridEndEdit(CGridCtrl& grid, CCellID cell) override;

    static const platform::ui::DialogTemplate& Template();
    /// The number fields: the segment count (the grid's lengths are checked on OK by row).
    static std::span<const GirderSegmentField> Fields();
    static constexpr const char* kSumMessage =
        "Sum of segment lengths and closure pours \nmust equal overall girder length.";

    CKordelDoc* m_pDoc = nullptr;  ///< handed on by the geometry dialog, not used
    double m_dOverallLength = 0;   ///< ft | m
    int m_nUnits = kUnitsUS;
    int m_nSegments = 1;
    /// Per segment its length and the closure pour after it, ft | m.
    double m_adSegments[kMaxSegments][2] = {};
    float m_fSegmentSum = 0;
    std::string m_strOverallLength;
    std::string m_strSegmentSum;
    CGridCtrl m_grid;

  private:
    void FillGrid();
    void ReadGrid();
    void ComputeSum();
    /// What the cells take: a segment has a length, a closure pour may be none.
    GridCellRules CellRules() const;
    /// Refuses a segment length that is not above 0 or a closure pour below 0 (with the message
    /// naming the cell and the focus on it); false when one was refused.
    bool LengthsInRange();
    bool OnCountSpin(int pos, int delta);
};

}  // namespace kordel
