// "Post-Tensioning Tendons": the table of the post-tensioning tendons (strands, duct, centroid at
// the end and at midspan, horizontal location, Z and the stressing end, which every tendon takes
// from the first), with each tendon's steel area and jacking force. US units whatever the design's.
// Opened by "Edit Post-Tensioning Pattern..." of the post-tensioning dialog.
#pragma once

#include <optional>
#include <span>

#include "controls/grid_ctrl.h"
#include "controls/grid_types.h"
#include "dialogs/grid_cells.h"
#include "document/model_limits.h"
#include "document/model_prestress.h"
#include "document/model_records.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

inline constexpr int IDD_POST_TENSIONING_TENDONS = 208;
inline constexpr int IDC_TENDON_BASIS_FPY = 1023;
inline constexpr int IDC_TENDON_BASIS_FPU = 1024;
inline constexpr int IDC_TENDON_GRID = 1589;
inline constexpr int IDC_TENDON_COUNT = 1590;
inline constexpr int IDC_TENDON_COUNT_SPIN = 1591;
inline constexpr int IDC_TENDON_JACKING_FRACTION = 1607;

/// Tendons the count spin offers; a design may hold more (up to kMaxTendons), all shown, and
/// the spin then steps up to as many as it came with.
inline constexpr int kTendonSpinMax = 6;

/// Columns of the tendon grid.
enum TendonColumn : int {
    kTendonColNumber = 0,
    kTendonColStrands = 1,
    kTendonColDuct = 2,
    kTendonColCgEnd = 3,
    kTendonColCgMid = 4,
    kTendonColLocation = 5,
    kTendonColZ = 6,
    kTendonColStressEnd = 7,
    kTendonColArea = 8,
    kTendonColPjack = 9,
};
inline constexpr int kTendonColumnCount = 10;

class CKordelDoc;
class CGirderTendonLayoutDlg;
using TendonLayoutField = platform::ui::NumberField<CGirderTendonLayoutDlg, CKordelDoc>;

class CGirderTendonLayoutDlg : public platform::ui::Dialog, public GridOwner {
  public:
    CGirderTendonLayoutDlg();
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnGridEndEdit(CGridCtrl& grid, CCellID cell) override;

    static const platform::ui::DialogTemplate& Template();
    /// The number fields: control, name, member and range.
    static std::span<const TendonLayoutField> Fields();

    CGridCtrl m_grid;
    double m_dGirderLength = 0;             ///< ft
    double m_dSectionHeight = 0;            ///< in: the tendons' centroids lie within it
    double m_dWebWidth = 0;                 ///< in, of one web: the ducts are narrower
    double m_dPTStrandUnitArea = 0;         ///< in2
    double m_dPTStrandFpy = 0;              ///< ksi
    double m_dPTStrandFpu = 0;              ///< ksi
    int m_nPTJackingBasis = kChoiceNotSet;  ///< 1 fpy, 2 fpu, else no jacking force
    PostTensioningTendon m_aTendons[kMaxTendons] = {};
    float m_afArea[kMaxTendons] = {};   ///< in2
    float m_afPjack[kMaxTendons] = {};  ///< kip
    int m_nTendonCount = 0;
    double m_dPtJackingFraction = 0;

  private:
    int m_nOpenedTendons = 0;  ///< the tendons the dialog opened with
    /// The most tendons the spin steps to (kTendonSpinMax, or as many as the design came with).
    int MostTendons() const;
    int UsedTendons() const;
    void ComputeForces();
    void FillGrid();
    /// The number grid cell (`row`, `col`) stands for (CellValue).
    double CellNumber(int row, int col) const;
    void ReadGrid();
    /// The first cell typed outside its column's range, if any.
    std::optional<GridCellRefusal> FirstRefusedCell() const;
    /// What the cells take: the checks of a typed cell and of OK.
    GridCellRules CellRules() const;
    bool OnTendonsDeltaPos(int pos, int delta);
};

/// A new tendon of the table: "Tendon%2d" with `number`, a straight profile over the girder of
/// `girderLength` ft with its vertex at mid-length, Z 0.75 in, stressed from the left end.
PostTensioningTendon NewTendon(int number, double girderLength);

}  // namespace kordel
