/*
 * Edits a strand pattern level by level in three grids: straight and draped counts at the girder
 * end, and draped counts with their elevation at the drape point, next to the two pull fractions.
 * The caller fills the public members. OnInitDialog clamps the row count, creates and attaches the
 * grid windows, gives each its cell rules and fills them through RefreshGrids, which is rerun
 * after a template edit or a clear. Grid row k always shows pattern row n - k, so the top level
 * comes first. OnOK reads every cell into copies and runs the count and placement checks; only
 * then are the copies and pull fractions committed to the members the caller reads back.
 */
#include "dialogs/prestress/strand_layout_dlg.h"

#include <algorithm>

#include "dialogs/prestress/strand_pattern_edit.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/strand_groups.h"
#include "drawing/drawing_style.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The three grids.
enum LayoutGrid { kStraightAtEnd, kDrapedAtEnd, kDrapedAtDrapePoint };

// A level with no strands shows an empty cell rather than 0, and 4 shows as "  4". OnOK compares a
// cell's text with this same text to tell an untouched cell.
std::string QuantityText(double count) {
    return count == 0.0 ? std::string() : FormatValue("%3.0f", count);
}

}  // namespace

const DialogTemplate& CStrandPatternLayoutDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_STRAND_LAYOUT_PULL_FRACTION;
        d.caption = "Strand Pattern Layout and Pull Fraction";
        // The three grids side by side as tall as the dialog; the pull fractions, the buttons
        // and OK and Cancel in a column on their right.
        d.size = {482, 329};
        d.controls = {
            MakeControl(ControlKind::GroupBox, IDC_LAYOUT_PULL_FRAME, "Strand Pull Fraction", 377,
                        48, 98, 46),
            MakeControl(ControlKind::Label, kIdStatic, "Top:", 383, 62, 32, 9),
            MakeControl(ControlKind::Edit, IDC_LAYOUT_TOP_PULL, "", 417, 60, 34, 12),
            MakeControl(ControlKind::Label, kIdStatic, "x fpu", 453, 62, 20, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Balance:", 383, 78, 32, 9),
            MakeControl(ControlKind::Edit, IDC_LAYOUT_BALANCE_PULL, "", 417, 76, 34, 12),
            MakeControl(ControlKind::Label, kIdStatic, "x fpu", 453, 78, 20, 9),
            MakeControl(ControlKind::PushButton, IDC_LAYOUT_EDIT_TEMPLATE, "&Edit Template...", 377,
                        8, 98, 14),
            MakeControl(ControlKind::PushButton, IDC_LAYOUT_CLEAR_PATTERN, "&Clear Pattern", 377,
                        26, 98, 14),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Pattern at Beam End", 7, 4, 240, 318),
            MakeControl(ControlKind::Label, kIdStatic, "Straight Group:", 14, 16, 110, 9),
            MakeControl(ControlKind::Custom, IDC_LAYOUT_STRAIGHT_GRID, "MFCGridCtrl", 14, 27, 112,
                        288),
            MakeControl(ControlKind::Label, kIdStatic, "Draped Group:", 130, 16, 110, 9),
            MakeControl(ControlKind::Custom, IDC_LAYOUT_END_DRAPED_GRID, "MFCGridCtrl", 130, 27,
                        112, 288),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Pattern at Drape Point", 251, 4, 119,
                        318),
            MakeControl(ControlKind::Label, kIdStatic, "Draped Group:", 256, 16, 110, 9),
            MakeControl(ControlKind::Custom, IDC_LAYOUT_DRAPE_GRID, "MFCGridCtrl", 256, 27, 109,
                        288),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 377, 308, 46, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 429, 308, 46, 14),
        };
        return d;
    }();
    return t;
}

CStrandPatternLayoutDlg::CStrandPatternLayoutDlg() : Dialog(Template()) {
    m_commands.On(IDC_LAYOUT_EDIT_TEMPLATE, [this] { OnEditTemplate(); });
    m_commands.On(IDC_LAYOUT_CLEAR_PATTERN, [this] { OnClearPattern(); });
}

std::span<const StrandLayoutField> CStrandPatternLayoutDlg::Fields() {
    using D = CStrandPatternLayoutDlg;
    static const StrandLayoutField fields[] = {
        // The highest pull is the strand's own.
        PullFractionField<D>(IDC_LAYOUT_TOP_PULL, true),
        PullFractionField<D>(IDC_LAYOUT_BALANCE_PULL, false),
    };
    return fields;
}

void CStrandPatternLayoutDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), false);
}

bool CStrandPatternLayoutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Clamped before anything indexes the template or pattern rows by it; the extra grid row is
    // the fixed header.
    m_nRowCount = std::clamp(m_nRowCount, 0, kMaxPatternRows);
    m_nGridRows = m_nRowCount + 1;
    m_gridStraight.Attach(CreateControlWindow(IDC_LAYOUT_STRAIGHT_GRID, m_gridStraight),
                          IDC_LAYOUT_STRAIGHT_GRID);
    m_gridEndDraped.Attach(CreateControlWindow(IDC_LAYOUT_END_DRAPED_GRID, m_gridEndDraped),
                           IDC_LAYOUT_END_DRAPED_GRID);
    m_gridDrape.Attach(CreateControlWindow(IDC_LAYOUT_DRAPE_GRID, m_gridDrape),
                       IDC_LAYOUT_DRAPE_GRID);
    // The rules are handed over as lambdas, so they are built from m_nRowCount, m_nUnits and
    // m_dSectionHeight as those stand when called, not as they stand now.
    CheckCells(m_gridStraight, [this] { return CellRules(kStraightAtEnd); });
    CheckCells(m_gridEndDraped, [this] { return CellRules(kDrapedAtEnd); });
    CheckCells(m_gridDrape, [this] { return CellRules(kDrapedAtDrapePoint); });
    SetUpGrid(m_gridStraight, IDC_LAYOUT_STRAIGHT_GRID);
    // The draped grids are created for every pattern, but they are headed and filled only for a
    // draped one.
    if (m_nPatternType == kPatternDraped) {
        SetUpGrid(m_gridEndDraped, IDC_LAYOUT_END_DRAPED_GRID);
        SetUpGrid(m_gridDrape, IDC_LAYOUT_DRAPE_GRID);
    }
    RefreshGrids();
    return true;
}

GridCellRules CStrandPatternLayoutDlg::CellRules(int which) const {
    // A whole count of strands (a level with none shows nothing), its capacity checked with the
    // whole pattern on OK; the drape point's elevation within the girder.
    const platform::DeclaredField& count = which == kStraightAtEnd ? decl::kStraightStrands
                                           : which == kDrapedAtEnd
                                               ? decl::kDrapedStrandsAtEnd
                                               : decl::kDrapedStrandsAtDrapePoint;
    const bool metric = m_nUnits != kUnitsUS;
    GridCellRules rules;
    rules.rowName = "Level";
    // blankIsZero lets an emptied quantity cell read as no strands, matching the empty text
    // QuantityText gives for 0.
    GridCellRange quantity = GridCellRange::Of(kLayoutColumnQuantity, count, metric);
    quantity.blankIsZero = true;
    rules.cells.push_back(quantity);
    if (which == kDrapedAtDrapePoint)
        rules.cells.push_back(GridCellRange::Of(
            kLayoutColumnElevation, decl::kDrapePointElevation, metric,
            DrapePointElevationRange(kInchesAsMetres.Stored(m_dSectionHeight, metric))));
    // The grids list the levels top down: grid row k is level n - k + 1.
    rules.rowNumber = [n = m_nRowCount](int row) { return n - row + 1; };
    return rules;
}

void CStrandPatternLayoutDlg::SetUpGrid(CGridCtrl& grid, int) {
    grid.SetOwner(this);
    grid.SetRowCount(m_nGridRows);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    // Column 0 is the fixed level column. Only the elevation column starts at double width before
    // all four are fitted to the control's width.
    for (int c = 0; c < 4; ++c) grid.SetColumnWidth(c, c == kLayoutColumnElevation ? 60 : 30);
    grid.FitColumnsToWidth(true);
    grid.SetCellText(0, kLayoutColumnLevel, "Lev");
    grid.SetCellText(0, kLayoutColumnCapacity, "Cap");
    grid.SetCellText(0, kLayoutColumnQuantity, "Qty");
    grid.SetCellText(0, kLayoutColumnElevation, m_nUnits == kUnitsUS ? "Elev,in" : "Elev,m");
}

void CStrandPatternLayoutDlg::FillGrid(CGridCtrl& grid, int which) {
    grid.SetRowCount(m_nGridRows);
    const int n = m_nRowCount;
    for (int k = 1; k <= n; ++k) {
        const int r = n - k;
        // Straight strands take the template's positions column, and both draped grids take its
        // draped positions column.
        const double capacity = m_adTemplate[r][which == kStraightAtEnd ? kTemplatePositions
                                                                        : kTemplateDrapedPositions];
        const double quantity = which == kStraightAtEnd ? m_aEndRows[r][kRowStraightCount]
                                : which == kDrapedAtEnd ? m_aEndRows[r][kRowDrapedCount]
                                                        : m_aDrapeRows[r][kRowDrapedCount];
        // Both end grids show the level's straight-group elevation. Only the drape-point grid
        // shows a separate elevation and leaves it editable.
        const double elevation = which == kDrapedAtDrapePoint
                                     ? DrapePointElevation(r)
                                     : m_aEndRows[r][kRowStraightElevation];
        grid.SetCellText(k, kLayoutColumnLevel, FormatCount("%3d", r + 1));
        grid.SetCellText(k, kLayoutColumnCapacity, FormatValue("%3.0f", capacity));
        grid.SetCellText(k, kLayoutColumnQuantity, QuantityText(quantity));
        grid.SetCellText(k, kLayoutColumnElevation,
                         LevelElevationText(elevation, m_nUnits != kUnitsUS));
        MarkReadOnly(grid, k, kLayoutColumnLevel, drawing::kReadOnlyCellGrey);
        MarkReadOnly(grid, k, kLayoutColumnCapacity, drawing::kReadOnlyCellGrey);
        if (which != kDrapedAtDrapePoint)
            MarkReadOnly(grid, k, kLayoutColumnElevation, drawing::kReadOnlyCellGrey);
    }
    // Scrolls to grid row n, the bottom level, in the straight and drape-point grids. The n > 0
    // test keeps an empty pattern from scrolling to the header row.
    if (which != kDrapedAtEnd && n > 0) grid.ScrollCellIntoView(n, kLayoutColumnQuantity);
    grid.RefreshGrid();
}

double CStrandPatternLayoutDlg::DrapePointElevation(int r) const {
    // A level that holds no draped strand at the drape point and was never given an elevation
    // there stands where the template has it, not at the girder's bottom.
    const StrandPatternRow& row = m_aDrapeRows[r];
    // Example: a level with count 0 and elevation 0 at the drape point shows the template row's
    // elevation, while a level with 2 strands at elevation 0 shows 0.
    if (row[kRowDrapedCount] == 0 && row[kRowDrapedElevation] == 0)
        return m_adTemplate[r][kTemplateElevation];
    return row[kRowDrapedElevation];
}

void CStrandPatternLayoutDlg::RefreshGrids() {
    m_nGridRows = m_nRowCount + 1;
    FillGrid(m_gridStraight, kStraightAtEnd);
    if (m_nPatternType == kPatternDraped) {
        FillGrid(m_gridEndDraped, kDrapedAtEnd);
        FillGrid(m_gridDrape, kDrapedAtDrapePoint);
    }
}

void CStrandPatternLayoutDlg::OnOK() {
    // The grids into a copy first: a refused pattern leaves the dialog as the user typed it.
    StrandPatternRow end[kMaxPatternRows];
    StrandPatternRow drape[kMaxPatternRows];
    std::copy(std::begin(m_aEndRows), std::end(m_aEndRows), end);
    std::copy(std::begin(m_aDrapeRows), std::end(m_aDrapeRows), drape);
    const bool draped = m_nPatternType == kPatternDraped;
    const int n = m_nRowCount;
    // A cell not edited keeps the design's value with all its digits, one typed is taken as typed
    // (a quantity cell left empty: none).
    const GridCellRules rules[] = {CellRules(kStraightAtEnd), CellRules(kDrapedAtEnd),
                                   CellRules(kDrapedAtDrapePoint)};
    // rules is indexed by grid kind, so each quantity cell is read under its own grid's declared
    // field.
    const auto quantity = [&](const CGridCtrl& grid, int which, int k, double kept) {
        return CellValue(grid, k, kLayoutColumnQuantity, QuantityText(kept), kept,
                         rules[which].Column(kLayoutColumnQuantity));
    };
    for (int k = 1; k <= n; ++k) {
        const int r = n - k;
        end[r][kRowStraightCount] =
            quantity(m_gridStraight, kStraightAtEnd, k, m_aEndRows[r][kRowStraightCount]);
        end[r][kRowDrapedCount] =
            draped ? quantity(m_gridEndDraped, kDrapedAtEnd, k, m_aEndRows[r][kRowDrapedCount])
                   : 0.0;
        // The drape-point row's straight count is always a copy of the end's; no grid edits it
        // there.
        drape[r][kRowStraightCount] = end[r][kRowStraightCount];
        // In a straight pattern both draped counts are forced to 0, whatever the unshown grids
        // hold.
        drape[r][kRowDrapedCount] =
            draped ? quantity(m_gridDrape, kDrapedAtDrapePoint, k, m_aDrapeRows[r][kRowDrapedCount])
                   : 0.0;
        // An elevation left as shown keeps what the design holds, unless the level now takes
        // draped strands: then they stand at the elevation the grid showed them at.
        const double shownElevation = DrapePointElevation(r);
        // Example: a level shows the template elevation 2.0 because it held 0 strands at elevation
        // 0. Given 3 strands with its elevation cell untouched, it stores 2.0; left at 0 strands,
        // it keeps its stored 0.
        const double keptElevation =
            drape[r][kRowDrapedCount] > 0 ? shownElevation : m_aDrapeRows[r][kRowDrapedElevation];
        drape[r][kRowDrapedElevation] =
            draped
                ? CellValue(m_gridDrape, k, kLayoutColumnElevation,
                            LevelElevationText(shownElevation, m_nUnits != kUnitsUS), keptElevation)
                : m_aDrapeRows[r][kRowDrapedElevation];  // no grid shows it: kept
    }
    GroupLayout layout;
    layout.rowCount = n;
    layout.columnCount = m_nColumnCount;
    layout.templateLayout = m_nTemplateLayout;
    layout.patternType = m_nPatternType;
    // Empty text means the counts pass. Any other text is shown as it stands, and the dialog stays
    // open with nothing committed.
    const std::string refusal =
        CheckPatternCounts(layout, end, drape, m_adTemplate, m_nUnits != kUnitsUS);
    if (!refusal.empty()) {
        MessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // Each strand in a place of its own within the girder, as the design file holds it.
    const std::string misplaced = CheckPatternPlaces(
        layout, end, drape, m_adTemplate, m_nUnits != kUnitsUS,
        kInchesAsMetres.Stored(m_dSectionHeight, m_nUnits != kUnitsUS), m_dStrandDiameter);
    if (!misplaced.empty()) {
        MessageBox(misplaced, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // The pull fractions are validated last, after the grid checks. A failure here also leaves the
    // pattern members as they were.
    if (!UpdateData(true)) return;
    // Only now do the checked copies replace the members the caller reads.
    std::copy(std::begin(end), std::end(end), m_aEndRows);
    std::copy(std::begin(drape), std::end(drape), m_aDrapeRows);
    EndDialog(kIdOk);
}

void CStrandPatternLayoutDlg::OnEditTemplate() {
    CStrandTemplateDlgV3 dlg;
    const bool accepted = RunSubDialog(
        dlg,
        [&](CStrandTemplateDlgV3& t) {
            t.m_nUnits = m_nUnits;
            t.m_nRowCount = m_nRowCount;
            t.m_dWebLocation = m_dWebLocation;
            t.m_dSectionHeight = m_dSectionHeight;
            t.m_dStrandDiameter = m_dStrandDiameter;
            t.m_nColumnCount = m_nColumnCount;
            t.m_nLocation = m_nTemplateLayout;
            // Each row copies its first m_nColumnCount + 3 columns, clamped to the array, so 4
            // locations copy 7 columns. All kMaxPatternRows rows are copied, used or not.
            const int columns = std::clamp(m_nColumnCount + 3, 0, kMaxPatternColumns);
            for (int r = 0; r < kMaxPatternRows; ++r) {
                for (int c = 0; c < columns; ++c) t.m_adTemplate[r][c] = m_adTemplate[r][c];
            }
            // Cleared before the template dialog runs, so a set flag afterwards comes from that
            // dialog.
            t.m_bNewTemplate = 0;
        },
        [&](CStrandTemplateDlgV3& t) {
            // Takes the template dialog's answers back. The row and column counts may change here,
            // and RefreshGrids below picks that up.
            m_nColumnCount = t.m_nColumnCount;
            m_nRowCount = t.m_nRowCount;
            m_bNewTemplate = t.m_bNewTemplate;
            // The layout the locations were generated by goes with them.
            m_nTemplateLayout = t.m_nLocation;
            const int columns = std::clamp(m_nColumnCount + 3, 0, kMaxPatternColumns);
            for (int r = 0; r < kMaxPatternRows; ++r) {
                for (int c = 0; c < columns; ++c) m_adTemplate[r][c] = t.m_adTemplate[r][c];
            }
            m_dWebLocation = t.m_dWebLocation;
        });
    // Only an accepted new template rebuilds the end and drape rows from it through
    // PatternOfOneStrand; otherwise the counts stay as they were.
    if (accepted && m_bNewTemplate)
        PatternOfOneStrand(m_adTemplate, m_nRowCount, m_aEndRows, m_aDrapeRows);
    InvalidateItem(kIdStatic);
    // Runs whether or not the template dialog was accepted, and recomputes m_nGridRows from the
    // possibly changed row count.
    RefreshGrids();
}

void CStrandPatternLayoutDlg::OnClearPattern() {
    if (!AskYesNo(kClearPatternQuestion)) return;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        // Only the counts are zeroed, over every row, not only those in use. Elevations stay, so a
        // level refilled later keeps its place.
        m_aEndRows[r][kRowStraightCount] = m_aEndRows[r][kRowDrapedCount] = 0;
        m_aDrapeRows[r][kRowStraightCount] = m_aDrapeRows[r][kRowDrapedCount] = 0;
    }
    RefreshGrids();
    // Writes the members back to the pull-fraction edits, so anything typed there and not yet
    // taken in is replaced.
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

}  // namespace kordel
