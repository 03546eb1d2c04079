/*
 * Runs the "Span Layout" dialog, which edits a chain of spans one at a time: each span's
 * centre-to-centre length, girder length, left girder offset, pad offsets, and a girder ID picked
 * from section-library files. Span data sit in arrays indexed from 1, and IDs sit in a vector
 * indexed from 0. The edit row shows span m_nRow + 1; StoreEditRow writes it back and ShowSpan
 * loads another span into it. The list is rebuilt from the arrays after each change, new spans
 * copy the last one, and OK holds every girder to its span before an optional caller check.
 */
#include "dialogs/input/span_layout_dlg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dialogs/input/job_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "libraries/library_folders.h"
#include "libraries/section_lib_doc.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/ini.h"
#include "platform/text_format.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Pier size and the gap above it in the elevation drawing, in inches, the unit that every length
// in the drawing is turned into.
constexpr double kPierWidth = 96.0;   // in
constexpr double kPierHeight = 48.0;  // in
constexpr double kPierGap = 4.0;      // in, pier top to girder bottom
/// A girder ID as the list and the command keep it.
constexpr std::size_t kGirderIdWidth = 15;
/// The span counts the arrows step through.
constexpr NumberRange kSpanArrows = platform::Between(2, 8);

// Pads a span or pier number to two characters, so 3 becomes " 3" and 12 stays "12". This keeps
// the list columns and the pier labels aligned.
std::string FormatSpan(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%2.0d", value);
    return text;
}

}  // namespace

// Lays out the dialog once. The edit row's group boxes sit at y 78 and their edits at 102. Each
// offset group is two 40-unit edits plus 12 units of frame, 92 wide, so the pad group starts at
// 281 + 92 + 4 = 377 and ends at 469, the right edge of the list and of the elevation (7 + 462).
// The right girder offset is a frame rather than an edit, because it is worked out from the other
// lengths.
const DialogTemplate& CSpanLayoutDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_SPAN_LAYOUT;
        d.caption = "Span Layout";
        d.size = {476, 236};
        const int top = 78;  // group boxes of the edit row
        const int row = top + 24;
        // The offsets show up to seven characters ("-0.1524" m), with room for the frame.
        const int offset = 40;
        const int offsets = 2 * offset + 12;  // a group of two offsets
        const int girderOffsets = 281;
        const int padOffsets = girderOffsets + offsets + 4;
        d.controls = {
            MakeControl(ControlKind::SunkenFrame, IDC_SPAN_ELEVATION, "", 7, 7, 462, 50,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::CheckBox, IDC_SPAN_EXPAND_VERTICAL, "Expand vertical scale",
                        300, 61, 110, 10, kStyleHidden),
            MakeControl(ControlKind::Label, IDC_SPAN_COUNT_LABEL, "No. Spans:", 7, 63, 40, 9),
            MakeControl(ControlKind::Edit, IDC_SPAN_COUNT, "", 50, 61, 24, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_SPAN_COUNT_SPIN, "", 74, 61, 10, 12),
            MakeControl(ControlKind::Picture, IDC_SPAN_PICTURE, "", 100, 59, 100, 16, kStyleHidden),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Piers", 7, top, 44, 42),
            MakeControl(ControlKind::Label, kIdStatic, "L", 13, top + 12, 16, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "R", 31, top + 12, 16, 9, kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_SPAN_PIER_LEFT, "", 13, row, 16, 12,
                        kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_SPAN_PIER_RIGHT, "", 31, row, 16, 12,
                        kStyleCenter),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Span (CL-to-CL)", 55, top, 84, 42),
            MakeControl(ControlKind::Label, kIdStatic, "No.", 61, top + 12, 18, 9, kStyleCenter),
            MakeControl(ControlKind::Label, IDC_SPAN_SPAN_LENGTH_LABEL, "Length,ft", 83, top + 12,
                        50, 9, kStyleCenter),
            MakeControl(ControlKind::SunkenFrame, IDC_SPAN_NUMBER, "", 61, row, 18, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Edit, IDC_SPAN_LENGTH, "", 83, row, 50, 12),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Girder", 143, top, 134, 42),
            MakeControl(ControlKind::Label, kIdStatic, "Girder ID", 149, top + 12, 70, 9,
                        kStyleCenter),
            MakeControl(ControlKind::Label, IDC_SPAN_GIRDER_LENGTH_LABEL, "Length,ft", 223,
                        top + 12, 48, 9, kStyleCenter),
            // A drop-down with its field: the field shows the span's girder ID, the list the
            // library's sections.
            MakeControl(ControlKind::ComboBox, IDC_SPAN_GIRDER_PICKER, "", 149, row, 70, 100,
                        kStyleComboEdit),
            MakeControl(ControlKind::Edit, IDC_SPAN_GIRDER_LENGTH, "", 223, row, 48, 12),
            MakeControl(ControlKind::GroupBox, IDC_SPAN_GIRDER_OFFSETS_LABEL, "Girder Offsets,ft",
                        girderOffsets, top, offsets, 42),
            MakeControl(ControlKind::Label, kIdStatic, "Left", girderOffsets + 4, top + 12, offset,
                        9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Right", girderOffsets + 8 + offset,
                        top + 12, offset, 9, kStyleCenter),
            MakeControl(ControlKind::Edit, IDC_SPAN_GIRDER_OFFSET_LEFT, "", girderOffsets + 4, row,
                        offset, 12),
            MakeControl(ControlKind::SunkenFrame, IDC_SPAN_GIRDER_OFFSET_RIGHT, "",
                        girderOffsets + 8 + offset, row, offset, 12),
            MakeControl(ControlKind::GroupBox, IDC_SPAN_PAD_OFFSETS_LABEL, "Pad Offsets,ft",
                        padOffsets, top, offsets, 42),
            MakeControl(ControlKind::Label, kIdStatic, "Left", padOffsets + 4, top + 12, offset, 9,
                        kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Right", padOffsets + 8 + offset, top + 12,
                        offset, 9, kStyleCenter),
            MakeControl(ControlKind::Edit, IDC_SPAN_PAD_LEFT, "", padOffsets + 4, row, offset, 12),
            MakeControl(ControlKind::Edit, IDC_SPAN_PAD_RIGHT, "", padOffsets + 8 + offset, row,
                        offset, 12),

            MakeControl(ControlKind::ListBox, IDC_SPAN_LIST, "", 7, top + 48, 462, 82),
            MakeControl(ControlKind::PushButton, IDC_WIZARD_BACK, "< Back", 301, 215, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_WIZARD_NEXT, "Next >", 351, 215, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 363, 215, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 419, 215, 50, 14),
        };
        return d;
    }();
    return t;
}

// Wires the list and picker selections, the span length's loss of focus, the count arrows and the
// hidden vertical-scale box to their handlers. The box only flips its flag and asks for a repaint.
CSpanLayoutDlg::CSpanLayoutDlg() : Dialog(Template()) {
    OnNotify(Notification::SelChange, IDC_SPAN_LIST, [this] { OnListSelection(); });
    OnNotify(Notification::SelChange, IDC_SPAN_GIRDER_PICKER, [this] { OnGirderPicked(); });
    OnNotify(Notification::KillFocus, IDC_SPAN_LENGTH, [this] { ReadTyped(); });
    OnSpin(IDC_SPAN_COUNT_SPIN, [this](int pos, int delta) { return OnSpanCountSpin(pos, delta); });
    m_commands.On(IDC_SPAN_EXPAND_VERTICAL, [this] {
        m_bExpandVerticalScale = !m_bExpandVerticalScale;
        InvalidateItem(kIdStatic);
    });
}

// The number fields of the edit row, exchanged in the units shown. The count's range is not fixed:
// it is worked out per dialog from m_nOpenedSpans, the count the dialog opened with. The right
// girder offset has no entry, because it is shown as text only.
std::span<const SpanLayoutField> CSpanLayoutDlg::Fields() {
    using D = CSpanLayoutDlg;
    static const SpanLayoutField fields[] = {
        // A typed count adds spans as the arrows would (the command copies the count).
        {IDC_SPAN_COUNT,
         &decl::kSpans,
         &D::m_nSpans,
         {},
         nullptr,
         [](const D& d) { return CountsTaken(kSpanLayoutSpans, d.m_nOpenedSpans); }},
        {IDC_SPAN_LENGTH, &decl::kSpanLength, &D::m_dSpanLength},
        {IDC_SPAN_GIRDER_LENGTH, &decl::kSpanGirderLength, &D::m_dGirderLength},
        {IDC_SPAN_GIRDER_OFFSET_LEFT, &decl::kGirderOffsetLeft, &D::m_dGirderOffsetLeft},
        // A bearing lies on its girder, from its end inward.
        {IDC_SPAN_PAD_LEFT, &decl::kPadOffsetLeft, &D::m_dPadOffsetLeft},
        {IDC_SPAN_PAD_RIGHT, &decl::kPadOffsetRight, &D::m_dPadOffsetRight},
    };
    return fields;
}

// The pier and span number frames and the right offset are plain text set by ShowSpan; the number
// fields go through the shared table.
void CSpanLayoutDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_SPAN_PIER_LEFT, m_strPierLeft);
    dx.Text(IDC_SPAN_PIER_RIGHT, m_strPierRight);
    dx.Text(IDC_SPAN_NUMBER, m_strSpanNumber);
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
    dx.Text(IDC_SPAN_GIRDER_OFFSET_RIGHT, m_strGirderOffsetRight);
    dx.Check(IDC_SPAN_EXPAND_VERTICAL, m_bExpandVerticalScale);
    // A count typed above the spans that have data gives the new spans the last one's data,
    // as the spin does: every span handed back has its lengths and its girder ID.
    if (dx.Saving() && !dx.Failed()) AddSpans(GetCount(IDC_SPAN_LIST), m_nSpans);
}

// Prepares the state before the first exchange. When m_bContinuous is off, the count label, edit,
// arrows and picture are disabled, so only the spans the dialog opened with are edited.
bool CSpanLayoutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    for (int i = 0; i < kMaxLibrarySections; ++i) m_adLibArea[i] = m_adLibInertia[i] = 0;
    if (m_nUnits != kUnitsUS) {
        SetDlgItemText(IDC_SPAN_SPAN_LENGTH_LABEL, "Length,m");
        SetDlgItemText(IDC_SPAN_GIRDER_LENGTH_LABEL, "Length,m");
        SetDlgItemText(IDC_SPAN_GIRDER_OFFSETS_LABEL, "Girder Offsets,m");
        SetDlgItemText(IDC_SPAN_PAD_OFFSETS_LABEL, "Pad Offsets,m");
    }
    if (!m_bContinuous) {
        for (int id : {IDC_SPAN_COUNT_LABEL, IDC_SPAN_COUNT, IDC_SPAN_COUNT_SPIN, IDC_SPAN_PICTURE})
            EnableItem(id, false);
    }
    m_nRow = 0;
    // A chain of more spans than the dialog offers (a file holds up to 20) shows them all, and
    // keeps them through OK.
    m_nSpans = std::clamp(m_nSpans, 1, kSpanLayoutSlots - 1);
    m_nOpenedSpans = m_nSpans;
    // Spans without a girder ID of their own (a short name list) get an empty one.
    if (static_cast<int>(m_saGirderIds.size()) < m_nSpans)
        m_saGirderIds.resize(static_cast<std::size_t>(m_nSpans));
    // The arrows run from 2 up to MostSpansStepped and start at the current count.
    SetSpinRange(IDC_SPAN_COUNT_SPIN, static_cast<int>(kSpanArrows.min), MostSpansStepped());
    SetSpinPos(IDC_SPAN_COUNT_SPIN, m_nSpans);
    // An empty folder setting falls back to the folder resolved from the ini key with the section
    // library's default suffix.
    if (m_strLibraryFolder.empty())
        m_strLibraryFolder =
            ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix);
    FillGirderPicker();
    // IDs longer than 15 characters are cut to the width the list and the command keep;
    // OnGirderPicked cuts a picked ID the same way.
    for (std::string& id : m_saGirderIds) {
        if (id.size() > kGirderIdWidth) id.resize(kGirderIdWidth);
    }
    FillList();
    ShowSpan(m_nRow + 1);
    // The vertical-scale flag always starts off here, whatever the caller set.
    m_bExpandVerticalScale = 0;
    UpdateData(false);
    // The picker's field is not part of DoDataExchange, so its text is set directly, after the
    // exchange.
    ShowGirderId();
    return true;
}

// Spans count from 1 but IDs from 0, so span m_nRow + 1 reads entry m_nRow. When there is no such
// entry, the field is cleared.
void CSpanLayoutDlg::ShowGirderId() {
    const std::size_t i = static_cast<std::size_t>(m_nRow);
    SetDlgItemText(IDC_SPAN_GIRDER_PICKER, i < m_saGirderIds.size() ? m_saGirderIds[i] : "");
}

// Builds one list line: a leading tab, then the left and right pier, span number, span length, ID,
// girder length, both girder offsets and both pad offsets, matching FillList's ten tab stops. The
// right offset is what the span leaves beyond the girder and its left offset: a 100 ft span with a
// 98.5 ft girder and a 0.75 ft left offset gives 0.75.
std::string CSpanLayoutDlg::SpanLine(int s) const {
    const double right = m_adSpanLength[s] - m_adGirderLength[s] - m_adGirderOffsetLeft[s];
    const std::string& id =
        s - 1 < static_cast<int>(m_saGirderIds.size()) ? m_saGirderIds[s - 1] : std::string();
    std::string line(1, '\t');
    line += FormatSpan(s) + "\t" + FormatSpan(s + 1) + "\t" + FormatSpan(s) + "\t" +
            FormatValue("%6.3f", m_adSpanLength[s]) + "\t" + id + "\t" +
            FormatValue("%6.3f", m_adGirderLength[s]) + "\t" +
            FormatValue("%6.3f", m_adGirderOffsetLeft[s]) + "\t" + FormatValue("%6.3f", right) +
            "\t" + FormatValue("%6.3f", m_adPadOffsetLeft[s]) + "\t" +
            FormatValue("%6.3f", m_adPadOffsetRight[s]);
    return line;
}

// Lists the section files of m_strLibraryFolder in the picker and keeps each file's name, area,
// inertia, centroid and height at the same index, appended in step with the picker.
void CSpanLayoutDlg::FillGirderPicker() {
    ResetContent(IDC_SPAN_GIRDER_PICKER);
    m_saLibrarySections.clear();
    // The section files by name, so the drop-down reads in file-name order and, in a folder of
    // more than the list holds, the same files are listed every time.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop stops at
    // the first error and lists what it has found so far.
    for (std::filesystem::directory_iterator it(m_strLibraryFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        // Only files whose extension is exactly "." plus kSectionFileExtension are taken.
        if (it->path().extension() != std::string(".") + kSectionFileExtension) continue;
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    bool more = false;
    for (const std::filesystem::path& file : files) {
        // The index counts the sections kept, not the files read, so a skipped file leaves no gap
        // between a picker position and its array index.
        const int index = static_cast<int>(m_saLibrarySections.size());
        // Reaching the limit with a file still left sets the note that is shown after the loop.
        if (index == kMaxLibrarySections) {
            more = true;
            break;
        }
        // A file that is no section record is not listed.
        SectionLibRecord record;
        try {
            platform::Archive ar(platform::ReadWholeFile(file.string()));
            SerializeSectionLibRecord(ar, record);
        } catch (const std::exception&) {
            continue;
        }
        AddString(IDC_SPAN_GIRDER_PICKER, record.m_strName);
        m_saLibrarySections.push_back(record.m_strName);
        m_adLibArea[index] = record.m_dArea;
        m_adLibInertia[index] = record.m_dInertia;
        m_adLibCentroid[index] = record.m_dCentroid;
        m_adLibHeight[index] = record.m_dHeight;
    }
    if (more) {
        MessageBox(
            "The section library folder holds more than 301 sections; only the first 301 "
            "are listed.",
            platform::MsgButtons::Ok, platform::MsgIcon::Information);
    }
}

// Rebuilds every line from the stored arrays, reselects the edit row's span, and pushes the
// members back to the controls.
void CSpanLayoutDlg::FillList() {
    ResetContent(IDC_SPAN_LIST);
    SetTabStops(IDC_SPAN_LIST, {5, 25, 45, 65, 110, 200, 245, 270, 305, 335});
    for (int s = 1; s <= m_nSpans; ++s) AddString(IDC_SPAN_LIST, SpanLine(s));
    SetCurSel(IDC_SPAN_LIST, m_nRow);
    UpdateData(false);
}

// Loads span k into the edit members and works out the right offset text the same way SpanLine
// does. It does not touch the controls, so callers follow it with UpdateData(false).
void CSpanLayoutDlg::ShowSpan(int k) {
    m_strPierLeft = FormatSpan(k);
    m_strPierRight = FormatSpan(k + 1);
    m_strSpanNumber = FormatSpan(k);
    m_dSpanLength = m_adSpanLength[k];
    m_dGirderLength = m_adGirderLength[k];
    m_dGirderOffsetLeft = m_adGirderOffsetLeft[k];
    m_dPadOffsetLeft = m_adPadOffsetLeft[k];
    m_dPadOffsetRight = m_adPadOffsetRight[k];
    m_strGirderOffsetRight =
        FormatValue("%6.3f", m_dSpanLength - m_dGirderLength - m_dGirderOffsetLeft);
}

// Writes the edit members back to span m_nRow + 1. The girder ID and the section properties are
// not among them; OnGirderPicked stores those directly.
void CSpanLayoutDlg::StoreEditRow() {
    const int s = m_nRow + 1;
    m_adSpanLength[s] = m_dSpanLength;
    m_adGirderLength[s] = m_dGirderLength;
    m_adGirderOffsetLeft[s] = m_dGirderOffsetLeft;
    m_adPadOffsetLeft[s] = m_dPadOffsetLeft;
    m_adPadOffsetRight[s] = m_dPadOffsetRight;
}

// Caps count at the slots, clamps last into them, and does nothing unless count exceeds last.
// Otherwise spans last + 1 to count get span last's lengths, offsets and girder ID. The ID list is
// first cut to last entries, or padded with empty ones, so the ID of span last exists, and IDs
// beyond last are replaced too. For last 3 and count 5, spans 4 and 5 copy span 3, and the list
// ends with five IDs.
void CSpanLayoutDlg::AddSpans(int last, int count) {
    count = std::min(count, kSpanLayoutSlots - 1);
    last = std::clamp(last, 1, kSpanLayoutSlots - 1);
    if (count <= last) return;
    m_saGirderIds.resize(static_cast<std::size_t>(last));
    for (int s = last + 1; s <= count; ++s) {
        m_adSpanLength[s] = m_adSpanLength[last];
        m_adGirderLength[s] = m_adGirderLength[last];
        m_adGirderOffsetLeft[s] = m_adGirderOffsetLeft[last];
        m_adPadOffsetLeft[s] = m_adPadOffsetLeft[last];
        m_adPadOffsetRight[s] = m_adPadOffsetRight[last];
        const std::string id = m_saGirderIds[static_cast<std::size_t>(last - 1)];
        m_saGirderIds.push_back(id);
    }
}

// The highest count the arrows reach, taken from the arrow range and the count the dialog opened
// with.
int CSpanLayoutDlg::MostSpansStepped() const {
    return static_cast<int>(CountsTaken(kSpanArrows, m_nOpenedSpans).max);
}

// Reads and checks the edit row first; a refused field keeps the edit row on its span. The
// selection is taken before FillList, because FillList resets it to m_nRow.
void CSpanLayoutDlg::OnListSelection() {
    if (!UpdateData(true)) return;
    StoreEditRow();
    // The line of the span left, rewritten from what is stored now.
    const int selected = GetCurSel(IDC_SPAN_LIST);
    FillList();
    // A click below the last line leaves the edit row where it was.
    if (selected >= 0 && selected < m_nSpans) {
        m_nRow = selected;
        SetCurSel(IDC_SPAN_LIST, m_nRow);
        ShowSpan(selected + 1);
        UpdateData(false);
    }
    ShowGirderId();
    InvalidateItem(kIdStatic);
}

// Reads the edit row first, because FillList below pushes the members back to the controls and
// would otherwise wipe what was typed. A picked section gives span m_nRow + 1 its inertia, area
// and centroid, plus its ID cut to 15 characters, and sets the height at which the elevation draws
// girders. The selection is then cleared, so the field shows the text ShowGirderId sets.
void CSpanLayoutDlg::OnGirderPicked() {
    if (!UpdateData(true)) return;
    const int j = GetCurSel(IDC_SPAN_GIRDER_PICKER);
    if (j >= 0 && j < static_cast<int>(m_saLibrarySections.size())) {
        const int s = m_nRow + 1;
        m_adSpanSectionProps[s][kSpanPropInertia] = m_adLibInertia[j];
        m_adSpanSectionProps[s][kSpanPropArea] = m_adLibArea[j];
        m_adSpanSectionProps[s][kSpanPropYb] = m_adLibCentroid[j];
        if (static_cast<int>(m_saGirderIds.size()) < s)
            m_saGirderIds.resize(static_cast<std::size_t>(s));
        m_saGirderIds[s - 1] = m_saLibrarySections[j].substr(0, kGirderIdWidth);
        m_dDrawHeight = m_adLibHeight[j];
    }
    SetCurSel(IDC_SPAN_GIRDER_PICKER, -1);
    FillList();
    ShowGirderId();
    InvalidateItem(kIdStatic);
}

// pos + delta is the count asked for, and a step outside 2 to MostSpansStepped is refused.
// Stepping down only lowers m_nSpans and shows it, leaving the higher spans' data in the arrays.
// Stepping up copies the last span through AddSpans, so going from 4 to 3 and back to 4 gives span
// 4 a copy of span 3, not its old data.
bool CSpanLayoutDlg::OnSpanCountSpin(int pos, int delta) {
    const int k = pos + delta;
    if (k < kSpanArrows.min || k > MostSpansStepped()) return false;
    if (delta <= 0) {
        m_nSpans = k;
        UpdateData(false);
        FillList();
    } else {
        AddSpans(m_nSpans, k);
        m_nSpans = k;
        FillList();
    }
    InvalidateItem(kIdStatic);
    return true;
}

bool CSpanLayoutDlg::GirdersWithinTheirSpans() {
    // The span in the edit row first, then the others in order: the rule the design file
    // reader holds each girder of a continuous layout to, on the lengths as shown.
    const int shown = m_nRow + 1;
    std::vector<int> spans{shown};
    for (int s = 1; s <= m_nSpans; ++s) {
        if (s != shown) spans.push_back(s);
    }
    for (int s : spans) {
        // fault->field indexes the controls below: 0 girder length, 1 left girder offset, 2 left
        // pad, 3 right pad.
        const std::optional<RuleFault> fault = GirderInSpanFault(
            s, m_adSpanLength[s], m_adGirderLength[s], m_adGirderOffsetLeft[s],
            m_adPadOffsetLeft[s], m_adPadOffsetRight[s], m_nUnits != kUnitsUS ? "m" : "ft");
        if (!fault) continue;
        // Loads the faulty span into the edit row. OnOK stores the edit row just before this
        // check, so nothing typed is lost by the switch.
        if (s != shown) {
            // The span at fault comes into the edit row, to be mended there.
            m_nRow = s - 1;
            SetCurSel(IDC_SPAN_LIST, m_nRow);
            ShowSpan(s);
            UpdateData(false);
            ShowGirderId();
        }
        MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        const int controls[] = {IDC_SPAN_GIRDER_LENGTH, IDC_SPAN_GIRDER_OFFSET_LEFT,
                                IDC_SPAN_PAD_LEFT, IDC_SPAN_PAD_RIGHT};
        GotoDlgCtrl(controls[fault->field]);
        return false;
    }
    return true;
}

// Stores the edit row before the check, so that the values on screen take part in it. The current
// span is then brought back within the count, and the optional caller check runs; its reason is
// shown with the focus on the girder length.
void CSpanLayoutDlg::OnOK() {
    if (!UpdateData(true)) return;
    StoreEditRow();
    if (!GirdersWithinTheirSpans()) return;
    if (m_nCurrentSpan > m_nSpans) m_nCurrentSpan = m_nSpans;
    if (m_checkLengths) {
        if (const std::optional<std::string> why = m_checkLengths()) {
            MessageBox(*why, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
            GotoDlgCtrl(IDC_SPAN_GIRDER_LENGTH);
            return;
        }
    }
    EndDialog(kIdOk);
}

// Draws the elevation in inches: a pier at every span end and one girder per span. US lengths are
// feet; metric ones are divided by kFtToM to give feet and then multiplied by 12. Two 100 ft spans
// give a total of 2400 and a width of 2496, with piers at x 0, 1200 and 2400, each 96 wide; girder
// 1 starts at the first pier's centre, 48, plus its left offset.
void CSpanLayoutDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    if (id != IDC_SPAN_ELEVATION) return;
    PaintPictureGround(dc, clientSize);
    const double toFeet = m_nUnits == kUnitsUS ? 1.0 : 1.0 / kFtToM;
    const int spans = std::clamp(m_nSpans, 1, kSpanLayoutSlots - 1);
    double total = 0.0;
    for (int s = 1; s <= spans; ++s) total += m_adSpanLength[s] * toFeet * 12.0;
    const double width = total + kPierWidth;
    const double height = m_dDrawHeight + kPierHeight + kPierGap;
    // Nothing to draw across no length or no height (and no scale to draw it at).
    if (!(width > 0.0) || !(height > 0.0) || !(total >= 0.0)) return;
    const PictureScale scale =
        FitPicture(clientSize, kPictureMargin, width, height, m_bExpandVerticalScale != 0);
    // The negated comparisons refuse NaN as well as zero or negative scales.
    if (!(scale.x > 0.0) || !(scale.y > 0.0)) return;
    const int x0 = kPictureMargin;
    // y0 is the middle of the client area plus half the scaled height, which centres the picture
    // vertically.
    const int y0 = clientSize.cy / 2 + PicturePixels(scale.y * height / 2.0);
    const PictureMapping at({x0, y0}, scale);

    Pen oldPen = dc.SelectPen(drawing::kInkPen);
    Brush oldBrush = dc.SelectBrush(drawing::kGreyBrush);
    double pierLeft = 0.0;
    // Draws spans + 1 piers: each pier's left edge sits at the running span total, so the pier's
    // centre lies half a pier width past it.
    for (int s = 1; s <= spans + 1; ++s) {
        const Point a = at.At(pierLeft, kPierHeight);
        const Point b = at.At(pierLeft + kPierWidth, 0.0);
        dc.Rectangle({a.x, a.y, b.x, b.y});
        if (s <= spans) pierLeft += m_adSpanLength[s] * toFeet * 12.0;
    }
    double spanStart = kPierWidth / 2.0;
    for (int s = 1; s <= spans; ++s) {
        const double left = spanStart + m_adGirderOffsetLeft[s] * toFeet * 12.0;
        const double right = left + m_adGirderLength[s] * toFeet * 12.0;
        const Point a = at.At(left, kPierHeight + kPierGap + m_dDrawHeight);
        const Point b = at.At(right, kPierHeight + kPierGap);
        dc.Rectangle({a.x, a.y, b.x, b.y});
        spanStart += m_adSpanLength[s] * toFeet * 12.0;
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

}  // namespace kordel
