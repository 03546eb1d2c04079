/*
 * Runs the load-table dialog for a document, copying its spacings, slabs and mode flags into edit
 * members and exchanging them with the boxes. Fields binds each numeric box to its declared range
 * and a member. KeepFields then copies the A to D members into the 1-based m_adSpacing and
 * m_adSlab arrays that Request reads, so every Request must follow a KeepFields. Generate rebuilds
 * m_tables from the settings while showing the spacing and span in progress. Print and Results act
 * only when a table has rows, and Results can apply a row to the document. The chart is
 * owner-drawn from m_tables whenever it is invalidated.
 */
#include "dialogs/tools/load_tables_dlg.h"

#include <algorithm>

#include "dialogs/tools/load_table_chart.h"
#include "dialogs/tools/load_table_results_dlg.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "engine/checks/load_tables.h"
#include "platform/host.h"
#include "platform/text_format.h"
#include "platform/ui/busy_work.h"
#include "platform/ui/dc.h"
#include "platform/ui/toolkit.h"
#include "report/load_table_text.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The print job's name.
constexpr const char* kPrintJobName = "KordelLoadTable";

}  // namespace

// Built once on the first call and shared by every instance. Positions are in dialog units.
const DialogTemplate& CLoadTablesDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_LOAD_TABLES;
        d.caption = "Generate Load Tables";
        d.size = {500, 291};
        // Each label sits 2 units below the given y, so 8-unit text centres against the 12-unit
        // box that starts at that y.
        auto label = [](const char* text, int x, int y, int w) {
            return MakeControl(ControlKind::Label, kIdStatic, text, x, y + 2, w, 8);
        };
        // The L/ label and the deflection-ratio box are hidden. Print... and Results... start
        // disabled until EnableTableButtons finds rows.
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Section", 7, 4, 153, 58),
            label("ID:", 13, 14, 16),
            // The design's section, shown: the tables are generated for it, and it is
            // changed in Bridge Section Geometry.
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SECTION_NAME, "", 32, 14, 122, 12),
            label("Height,in:", 13, 29, 36),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SECTION_HEIGHT, "", 50, 29, 32, 12),
            label("cg,in:", 88, 29, 28),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SECTION_YB, "", 118, 29, 36, 12),
            label("Area,in2:", 13, 44, 36),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SECTION_AREA, "", 50, 44, 32, 12),
            label("MI,in4:", 88, 44, 28),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SECTION_IXX, "", 118, 44, 36, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Girder Spacing", 7, 66, 153, 76),
            MakeControl(ControlKind::Label, kIdStatic, "Spacing,ft", 36, 76, 54, 8, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Tslab,in", 96, 76, 54, 8, kStyleCenter),
            label("A.", 15, 86, 14),
            MakeControl(ControlKind::Edit, IDC_LT_SPACING_A, "", 36, 86, 54, 12),
            MakeControl(ControlKind::Edit, IDC_LT_SLAB_A, "", 96, 86, 54, 12),
            label("B.", 15, 100, 14),
            MakeControl(ControlKind::Edit, IDC_LT_SPACING_B, "", 36, 100, 54, 12),
            MakeControl(ControlKind::Edit, IDC_LT_SLAB_B, "", 96, 100, 54, 12),
            label("C.", 15, 114, 14),
            MakeControl(ControlKind::Edit, IDC_LT_SPACING_C, "", 36, 114, 54, 12),
            MakeControl(ControlKind::Edit, IDC_LT_SLAB_C, "", 96, 114, 54, 12),
            label("D.", 15, 128, 14),
            MakeControl(ControlKind::Edit, IDC_LT_SPACING_D, "", 36, 128, 54, 12),
            MakeControl(ControlKind::Edit, IDC_LT_SLAB_D, "", 96, 128, 54, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "f'ci,ksi", 7, 146, 75, 44),
            label("Min:", 13, 156, 20),
            MakeControl(ControlKind::Edit, IDC_LT_FCI_MIN, "", 36, 156, 40, 12),
            label("Max:", 13, 172, 20),
            MakeControl(ControlKind::Edit, IDC_LT_FCI_MAX, "", 36, 172, 40, 12),
            MakeControl(ControlKind::GroupBox, kIdStatic, "No. Strands", 85, 146, 75, 44),
            label("Min.", 91, 156, 20),
            MakeControl(ControlKind::Edit, IDC_LT_STRANDS_MIN, "", 114, 156, 40, 12),
            label("Max.", 91, 172, 20),
            MakeControl(ControlKind::Edit, IDC_LT_STRANDS_MAX, "", 114, 172, 40, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Modes to Chk", 7, 194, 75, 40),
            MakeControl(ControlKind::CheckBox, IDC_LT_STRESS, "Stress", 13, 205, 60, 10,
                        kStyleGroup),
            MakeControl(ControlKind::CheckBox, IDC_LT_STRENGTH, "Strength", 13, 219, 60, 10),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Span Range,ft", 85, 194, 75, 60),
            label("Min:", 91, 204, 20),
            MakeControl(ControlKind::Edit, IDC_LT_SPAN_MIN, "", 114, 204, 40, 12),
            label("Max:", 91, 220, 20),
            MakeControl(ControlKind::Edit, IDC_LT_SPAN_MAX, "", 114, 220, 40, 12),
            label("Inc:", 91, 236, 20),
            MakeControl(ControlKind::Edit, IDC_LT_SPAN_INC, "", 114, 236, 40, 12),

            MakeControl(ControlKind::Label, kIdStatic, "Spacing", 7, 238, 36, 8, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Span", 46, 238, 36, 8, kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SPACING_NOW, "", 7, 248, 36, 12,
                        kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_LT_SPAN_NOW, "", 46, 248, 36, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "L/", 166, 272, 10, 8, kStyleHidden),
            MakeControl(ControlKind::Edit, IDC_LT_DEFL_RATIO, "", 178, 270, 40, 12, kStyleHidden),

            MakeControl(ControlKind::SunkenFrame, IDC_LT_CHART, "", 166, 7, 327, 257,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::PushButton, IDC_LT_GENERATE, "Generate", 7, 270, 50, 14,
                        kStyleGroup),
            MakeControl(ControlKind::PushButton, IDC_LT_PRINT, "Print...", 61, 270, 50, 14,
                        kStyleDisabled),
            MakeControl(ControlKind::PushButton, IDC_LT_RESULTS, "Results...", 115, 270, 50, 14,
                        kStyleDisabled),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 387, 270, 50, 14),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 443, 270, 50, 14),
        };
        return d;
    }();
    return t;
}

// The constructor routes each button's command to its method. The dialog holds a reference to the
// document, so the document must outlive the dialog.
CLoadTablesDlg::CLoadTablesDlg(CKordelDoc& doc) : Dialog(Template()), m_doc(doc) {
    m_commands.On(IDC_LT_GENERATE, [this] { OnGenerate(); });
    m_commands.On(IDC_LT_PRINT, [this] { OnPrint(); });
    m_commands.On(IDC_LT_RESULTS, [this] { OnResults(); });
}

// The array is static, so the returned span stays valid for the program's life. Each entry pairs a
// control, its declared field and a pointer to the member it fills; the spacing and slab members
// are the A to D copies, not the arrays the document uses.
std::span<const LoadTablesField> CLoadTablesDlg::Fields() {
    using D = CLoadTablesDlg;
    static const LoadTablesField fields[] = {
        {IDC_LT_SPACING_A, &decl::kLoadTableSpacings[0], &D::m_dSpacingA},
        {IDC_LT_SLAB_A, &decl::kLoadTableSlabs[0], &D::m_dSlabA},
        {IDC_LT_SPACING_B, &decl::kLoadTableSpacings[1], &D::m_dSpacingB},
        {IDC_LT_SLAB_B, &decl::kLoadTableSlabs[1], &D::m_dSlabB},
        {IDC_LT_SPACING_C, &decl::kLoadTableSpacings[2], &D::m_dSpacingC},
        {IDC_LT_SLAB_C, &decl::kLoadTableSlabs[2], &D::m_dSlabC},
        {IDC_LT_SPACING_D, &decl::kLoadTableSpacings[3], &D::m_dSpacingD},
        {IDC_LT_SLAB_D, &decl::kLoadTableSlabs[3], &D::m_dSlabD},
        // 0 asks for no least release strength.
        {IDC_LT_FCI_MIN, &decl::kLoadTableFciMin, &D::m_dFciMin},
        {IDC_LT_FCI_MAX, &decl::kLoadTableFciMax, &D::m_dFciMax},
        {IDC_LT_STRANDS_MIN, &decl::kLoadTableStrandsMin, &D::m_nStrandsMin},
        {IDC_LT_STRANDS_MAX, &decl::kLoadTableStrandsMax, &D::m_nStrandsMax},
        {IDC_LT_SPAN_MIN, &decl::kLoadTableSpanMin, &D::m_dSpanMin},
        {IDC_LT_SPAN_MAX, &decl::kLoadTableSpanMax, &D::m_dSpanMax},
        {IDC_LT_SPAN_INC, &decl::kLoadTableSpanInc, &D::m_dSpanInc},
    };
    return fields;
}

void CLoadTablesDlg::DoDataExchange(DataExchange& dx) {
    // The section is shown only.
    if (!dx.Saving()) {
        // These controls are sunken frames, not edit boxes, so their text is set when the dialog
        // loads and never read back.
        SetDlgItemText(IDC_LT_SECTION_NAME, m_strSectionName);
        SetDlgItemText(IDC_LT_SECTION_HEIGHT, FormatDouble(m_dSectionHeight));
        SetDlgItemText(IDC_LT_SECTION_YB, FormatDouble(m_dSectionYb));
        SetDlgItemText(IDC_LT_SECTION_AREA, FormatDouble(m_dSectionArea));
        SetDlgItemText(IDC_LT_SECTION_IXX, FormatDouble(m_dSectionIxx));
    }
    ExchangeFields(dx, *this, Fields(), false);
    dx.Check(IDC_LT_STRESS, m_bStress);
    dx.Check(IDC_LT_STRENGTH, m_bStrength);
    // The progress readouts are exchanged as text, and OnGenerate also sets them directly while it
    // runs.
    dx.Text(IDC_LT_SPACING_NOW, m_strSpacingNow);
    dx.Text(IDC_LT_SPAN_NOW, m_strSpanNow);
    dx.Readout(IDC_LT_DEFL_RATIO, m_dDeflRatio);  // hidden: the design's ratio
}

LoadTableRequest CLoadTablesDlg::Request() const {
    LoadTableRequest request;
    // Only slots 1 to kMaxLoadTableSpacings are copied, and index 0 of the arrays is never read.
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        request.spacing[p] = m_adSpacing[p];
        request.slab[p] = m_adSlab[p];
    }
    request.spanMin = m_dSpanMin;
    request.spanMax = m_dSpanMax;
    request.spanInc = m_dSpanInc;
    request.fciMin = m_dFciMin;
    request.fciMax = m_dFciMax;
    request.strandsMin = m_nStrandsMin;
    request.strandsMax = m_nStrandsMax;
    // The int flags become bools, so any non-zero value counts as ticked.
    request.checks = {m_bStress != 0, m_bStrength != 0};
    return request;
}

bool CLoadTablesDlg::OnInitDialog() {
    // A box is ticked only when its mode flag is exactly 1; any other value leaves it clear.
    m_bStress = m_anModes[kLoadTableModeStress] == 1;
    m_bStrength = m_anModes[kLoadTableModeStrength] == 1;
    m_dSectionHeight = m_doc.m_dSectionHeight;
    m_dSectionYb = m_doc.m_dSectionYb;
    m_dSectionArea = m_doc.m_dSectionArea;
    m_dSectionIxx = m_doc.m_dSectionIxx;
    m_dSpacingA = m_adSpacing[1];
    m_dSpacingB = m_adSpacing[2];
    m_dSpacingC = m_adSpacing[3];
    m_dSpacingD = m_adSpacing[4];
    m_dSlabA = m_adSlab[1];
    m_dSlabB = m_adSlab[2];
    m_dSlabC = m_adSlab[3];
    m_dSlabD = m_adSlab[4];
    // Clamping the kept table count keeps the chart and the button check from reading past the
    // table array.
    m_tables.m_nTables = std::clamp(m_tables.m_nTables, 0, kMaxLoadTables);
    // This exchanges the members into the controls, so every member above must be set first. The
    // buttons and the chart then reflect tables kept from an earlier opening.
    Dialog::OnInitDialog();
    EnableTableButtons();
    InvalidateItem(IDC_LT_CHART);
    return true;
}

void CLoadTablesDlg::KeepFields() {
    // Boxes A to D go to slots 1 to 4, hence the p - 1.
    const double spacings[] = {m_dSpacingA, m_dSpacingB, m_dSpacingC, m_dSpacingD};
    const double slabs[] = {m_dSlabA, m_dSlabB, m_dSlabC, m_dSlabD};
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        m_adSpacing[p] = spacings[p - 1];
        m_adSlab[p] = slabs[p - 1];
    }
    // Only the stress and strength entries are written; the other entries of m_anModes keep their
    // values.
    m_anModes[kLoadTableModeStress] = m_bStress ? 1 : 0;
    m_anModes[kLoadTableModeStrength] = m_bStrength ? 1 : 0;
}

void CLoadTablesDlg::EnableTableButtons() {
    // Tables without a single row have nothing to print or to choose; the chart says so.
    const bool any = LoadTablesHaveRows(m_tables);
    EnableItem(IDC_LT_PRINT, any);
    EnableItem(IDC_LT_RESULTS, any);
}

void CLoadTablesDlg::OnOK() {
    // UpdateData(true) reads the boxes into the members. If a box fails to read, the dialog stays
    // open and nothing is kept.
    if (!UpdateData(true)) return;
    KeepFields();
    // The settings go into the design only as a range the generation can walk, each least value
    // not above its most.
    std::string why;
    int focus = 0;
    // The library check runs first and its fault wins; only a request that passes it is tested for
    // the three min/max orderings here. The fault's setting picks the control to focus: the Stress
    // box for the checks, the span minimum, and the span increment for any other setting. Example:
    // f'ci min 6.0 with max 5.5 on a passing request focuses the f'ci Max box.
    if (const std::optional<LoadTableSettingsFault> fault = LoadTableSettingsError(Request())) {
        why = fault->why;
        focus = fault->setting == LoadTableSetting::Checks    ? IDC_LT_STRESS
                : fault->setting == LoadTableSetting::SpanMin ? IDC_LT_SPAN_MIN
                                                              : IDC_LT_SPAN_INC;
    } else if (m_dSpanMax < m_dSpanMin) {
        why = "The longest span must be no shorter than the shortest.";
        focus = IDC_LT_SPAN_MAX;
    } else if (m_dFciMax < m_dFciMin) {
        why = "The highest f'ci must be no lower than the lowest.";
        focus = IDC_LT_FCI_MAX;
    } else if (m_nStrandsMax < m_nStrandsMin) {
        why = "The most strands must be no fewer than the fewest.";
        focus = IDC_LT_STRANDS_MAX;
    }
    // Only the first failing rule is reported, and any reason keeps the dialog open.
    if (!why.empty()) {
        MessageBox(why, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        GotoDlgCtrl(focus);
        return;
    }
    EndDialog(kIdOk);
}

void CLoadTablesDlg::OnGenerate() {
    // A field that does not read as a number has been reported; nothing is generated from the
    // values it would leave behind.
    if (!UpdateData(true)) return;
    // KeepFields must run before Request, which reads the arrays, not the A to D members.
    KeepFields();

    // The boxes go into the design's settings with OK; the tables keep the checks they were
    // designed with for the chart and for "Set as Current Design".
    const LoadTableRequest request = Request();
    // This check takes the document as well as the request. Any reason stops here and leaves
    // m_tables and the chart as they were.
    if (const std::string why = LoadTableRequestError(m_doc, request); !why.empty()) {
        platform::ShowMessage(why, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }

    // Starting from -1.0, the spacing readout is rewritten only when the callback's spacing
    // differs from the last one shown. The span readout is rewritten on every call.
    double shownSpacing = -1.0;
    const BusyWork work(kGenerateTask);
    m_tables = GenerateLoadTables(m_doc, request, [&](double spacing, double span) {
        if (spacing != shownSpacing) {
            shownSpacing = spacing;
            m_strSpacingNow = Format("%5.2f", spacing);
            SetDlgItemText(IDC_LT_SPACING_NOW, m_strSpacingNow);
        }
        m_strSpanNow = Format("%4.0f", span);
        SetDlgItemText(IDC_LT_SPAN_NOW, m_strSpanNow);
        UpdateNow();
    });
    // The new tables replace any kept ones, and m_nSpacingCount takes their table count.
    m_nSpacingCount = m_tables.m_nTables;
    EnableTableButtons();
    InvalidateItem(IDC_LT_CHART);
}

void CLoadTablesDlg::OnPrint() {
    // Returns before any print setup when no table has a row.
    if (!LoadTablesHaveRows(m_tables)) return;
    LoadTablePrintout printout(m_tables, m_doc);
    PrintInfo info;
    // A false return from OnPreparePrinting ends printing without a message; only a Failed outcome
    // is reported.
    if (!printout.OnPreparePrinting(info)) return;
    PrintJob job;
    job.title = kPrintJobName;
    // The file name comes from the document's path with " Load Tables" passed to PrintFileName.
    job.fileName = PrintFileName(m_doc.GetPathName(), " Load Tables");
    const PrintOutcome outcome = GetToolkit().Print(printout, info, job);
    if (outcome.status == PrintOutcome::Status::Failed)
        platform::ShowMessage(outcome.message, platform::MsgButtons::Ok, platform::MsgIcon::Error);
}

void CLoadTablesDlg::OnResults() {
    if (!LoadTablesHaveRows(m_tables)) return;
    CLoadTableTabularResultsDlg dlg;
    dlg.m_strSectionName = m_strSectionName;
    // The results dialog works on a copy of the tables and returns 1-based table and row indices
    // into m_tables.
    dlg.m_tables = m_tables;
    if (dlg.DoModal() != kIdOk) return;
    const BusyWork work(kApplyRowTask);
    // A failed apply leaves m_bDesignApplied unchanged and the chart unredrawn.
    if (!ApplyLoadTableCase(m_doc, m_tables, dlg.m_nSelTable, dlg.m_nSelRow)) return;
    m_bDesignApplied = true;
    InvalidateItem(IDC_LT_CHART);
}

void CLoadTablesDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    // A control other than the chart, or a client area with no width or height, draws nothing.
    if (id != IDC_LT_CHART || clientSize.cx <= 0 || clientSize.cy <= 0) return;
    // LoEnglish uses hundredths of an inch with y increasing upward, so the client rectangle is
    // converted to logical units before drawing.
    dc.SetMapMode(MapMode::LoEnglish);
    const Rect r = dc.DPtoLP(Rect{0, 0, clientSize.cx, clientSize.cy});
    const Pen previousPen = dc.SelectPen(drawing::kInkPen);
    const Brush previousBrush = dc.SelectBrush(drawing::kWhiteBrush);
    // The frame uses the ink pen and the white brush, and the previous pen and brush are restored
    // before the chart draws.
    dc.Rectangle(r);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
    // With no tables, only the blank frame shows.
    if (m_tables.m_nTables > 0) DrawLoadTableChart(dc, r, m_tables, m_doc);
}

}  // namespace kordel
