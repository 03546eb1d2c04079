/*
 * Draws the girder section sketch shared by the section dialogs, and runs the section library
 * dialog: a folder browser listing section files, read-only boxes showing the loaded section's
 * properties, and a sketch. Choosing a file loads it into the record that m_pSection points to
 * through OnOpenDocument. A file the record refuses is remembered in m_strRefusedFile, so OK and
 * Edit load it again and report it again instead of using what the record held before. In
 * maintenance mode New and Edit pass a copy of a record to the section properties dialog and take
 * it back on OK. Import reads a legacy archive and writes each record as a section file in the
 * current folder.
 */
#include "dialogs/libraries/section_lib_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dialogs/libraries/section_prop_dlg.h"
#include "document/plane_geometry.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "libraries/library_folders.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "platform/text_format.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The only entry in the drive list; choosing it sends the browser to this root.
constexpr const char* kRootDrive = "/";
/// The characters the current-directory line shows of a folder.
constexpr std::size_t kSectionFolderChars = 54;
constexpr const char* kOlderArchive =
    "Version 1.xx of SectionLib.dat detected.\n Use Kordel Version 2.xx to convert this file to "
    "version 2 format first.";
constexpr const char* kConvertArchive =
    "Earlier version of SectionLib.dat detected. \nConvert to Version 3? \n\nNote: If you have "
    "not made a backup of this file, \nclick 'No' and do so now. Otherwise, click 'Yes' \nto "
    "convert file to Version 3 format.";

/// The green of the axes and of the centroid cross.
constexpr Colour kSketchGreen = Rgb(0, 102, 51);
/// Part of the frame the section fills.
constexpr double kSketchFill = 0.9;

// A count outside 0 to `limit` becomes 0, not `limit`. A count of -1, or one past
// kMaxOutlinePoints, draws nothing of that part.
int Clamped(int count, int limit) {
    return count < 0 || count > limit ? 0 : count;
}

}  // namespace

void DrawSectionSketch(DC& dc, Size client, const SectionSketchData& data) {
    // The old pen and brush are restored on both the early return and the normal end.
    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    // The white-filled frame stays blank when nothing can be drawn.
    dc.Rectangle({0, 0, client.cx, client.cy});

    // A part whose array is null counts as having no entries.
    const int outlines = data.outline ? Clamped(data.outlineCount, kMaxOutlinePoints) : 0;
    const int voids = data.voidOutline ? Clamped(data.voidCount, kMaxOutlinePoints) : 0;
    const int circles = data.circles ? Clamped(data.circleCount, kMaxCircularVoids) : 0;
    // The extent always holds the origin.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool finite = true;
    for (int i = 0; i < outlines; ++i) {
        const double x = data.outline[i][kPointX], y = data.outline[i][kPointY];
        finite = finite && std::isfinite(x) && std::isfinite(y);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // Void points and circles are only checked to be finite; they do not widen the extent.
    for (int i = 0; i < voids; ++i)
        finite = finite && std::isfinite(data.voidOutline[i][kPointX]) &&
                 std::isfinite(data.voidOutline[i][kPointY]);
    for (int i = 0; i < circles; ++i)
        for (int k = 0; k < kCircularVoidValueCount; ++k)
            finite = finite && std::isfinite(data.circles[i][k]);
    const double width = xmax - xmin, height = ymax - ymin;
    // Returns with just the blank frame when any value is not finite, or the outline has no extent
    // one way (for example, every point on y' = 0 gives a height of 0), or the frame is empty.
    if (!finite || !(width > 0) || !(height > 0) || client.cx <= 0 || client.cy <= 0) {
        dc.SelectPen(oldPen);
        dc.SelectBrush(oldBrush);
        return;
    }
    // The smaller ratio fits both directions within 90% of the frame. In a 120 by 180 frame, a
    // section 60 wide and 40 high gives 1.8 and 4.05, so s is 1.8.
    const double s = std::min(std::fabs(kSketchFill * client.cx / width),
                              std::fabs(kSketchFill * client.cy / height));
    // The origin is centred across, whatever xmin and xmax are.
    const int x0 = client.cx / 2;
    // The origin sits half the scaled height below the centre, so a section rising from y' = 0 to
    // its height is centred vertically.
    const int y0 = client.cy / 2 + PicturePixels(s * height / 2);
    // Screen y grows downward, so y is subtracted.
    auto at = [&](double x, double y) {
        return Point{x0 + PicturePixels(s * x), y0 - PicturePixels(s * y)};
    };
    // Each outline is closed: a last point that does not repeat the first is joined to it.
    auto chain = [&](int count, const double(*points)[kPointValueCount]) {
        // Joins consecutive points; a count of 0 or 1 draws no segment here.
        for (int i = 0; i + 1 < count; ++i) {
            dc.MoveTo(at(points[i][kPointX], points[i][kPointY]));
            dc.LineTo(at(points[i + 1][kPointX], points[i + 1][kPointY]));
        }
        if (OutlineEndsAwayFromItsStart(points, count)) {
            dc.MoveTo(at(points[count - 1][kPointX], points[count - 1][kPointY]));
            dc.LineTo(at(points[0][kPointX], points[0][kPointY]));
        }
    };
    chain(outlines, data.outline);
    chain(voids, data.voidOutline);
    // Each circle's box runs from the top-left (x - r, y + r) to the bottom-right (x + r, y - r).
    for (int i = 0; i < circles; ++i) {
        const double x = data.circles[i][kVoidCentreX], y = data.circles[i][kVoidCentreY];
        const double r = data.circles[i][kVoidRadius];
        const Point a = at(x - r, y + r), b = at(x + r, y - r);
        dc.Ellipse({a.x, a.y, b.x, b.y});
    }
    if (data.originDotRadius > 0) {
        const int r = PicturePixels(s * data.originDotRadius);
        // The dot is filled black; the brush selected before drawing is restored at the end.
        dc.SelectBrush(Brush{BrushStyle::Solid, kBlack});
        dc.Ellipse({x0 - r, y0 - r, x0 + r, y0 + r});
    }
    if (data.axesAndCentroid) {
        dc.SelectPen(Pen{PenStyle::Solid, 0, kSketchGreen});
        dc.SelectFont(Font{"Arial", -11});
        dc.SetBkMode(BkMode::Transparent);
        // Left and baseline alignment places each label just past its line end; the previous
        // alignment is restored after the labels.
        const unsigned oldAlign = dc.SetTextAlign(kAlignLeft | kAlignBaseline);
        // Short x' and y' marks at the origin, then a cross at the centroid height above it.
        dc.MoveTo({x0, y0});
        dc.LineTo({x0 + 10, y0});
        dc.TextOut({x0 + 12, y0}, "x'");
        dc.MoveTo({x0, y0});
        dc.LineTo({x0, y0 - 10});
        dc.TextOut({x0, y0 - 12}, "y'");
        // The centroid is measured up from y' = 0, scaled like the outline.
        const int yc = y0 - PicturePixels(s * data.centroid);
        dc.MoveTo({x0 - 15, yc});
        dc.LineTo({x0 + 15, yc});
        dc.TextOut({x0 - 22, yc}, "x");
        dc.TextOut({x0 + 17, yc}, "x");
        dc.MoveTo({x0, yc + 15});
        dc.LineTo({x0, yc - 15});
        dc.TextOut({x0, yc - 17}, "y");
        dc.TextOut({x0, yc + 23}, "y");
        dc.SetTextAlign(oldAlign);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

const DialogTemplate& CSectionLibDlg::Template() {
    // A function-local static, built once and shared by every instance.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_SECTION_LIBRARY;
        d.caption = "Section Library";
        d.size = {428, 222};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Current &drive:", 7, 7, 80, 9),
            MakeControl(ControlKind::ComboBox, IDC_SECLIB_DRIVES, "", 7, 17, 190, 60),
            MakeControl(ControlKind::Label, kIdStatic, "Current directory:", 7, 35, 80, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SECLIB_FOLDER, "", 7, 45, 190, 12),
            MakeControl(ControlKind::ListBox, IDC_SECLIB_FILES, "", 7, 62, 190, 153),
            MakeControl(ControlKind::ComboBox, IDC_SECLIB_FILE_TYPE, "", 7, 62, 190, 60,
                        kStyleHidden),
            MakeControl(ControlKind::Label, kIdStatic, "Section:", 205, 9, 32, 9),
            MakeControl(ControlKind::Edit, IDC_SECLIB_NAME, "", 239, 7, 101, 12, kStyleReadOnly),
            MakeControl(ControlKind::SunkenFrame, IDC_SECLIB_SKETCH, "", 205, 24, 135, 95,
                        kStyleOwnerDraw),
        };
        // Each tuple is a label id, its US text and the read-only box beside it; OnInitDialog
        // swaps in metric texts by the same label ids.
        const std::tuple<int, const char*, int> rows[] = {
            {IDC_SECLIB_HEIGHT_LABEL, "Height,in:", IDC_SECLIB_HEIGHT},
            {IDC_SECLIB_CG_LABEL, "cg,in:", IDC_SECLIB_CG},
            {IDC_SECLIB_AREA_LABEL, "Area,in2:", IDC_SECLIB_AREA},
            {IDC_SECLIB_INERTIA_LABEL, "MI,in4:", IDC_SECLIB_INERTIA},
            {IDC_SECLIB_TOP_FLANGE_LABEL, "T flange width,in", IDC_SECLIB_TOP_FLANGE_WIDTH},
            {IDC_SECLIB_BOTTOM_FLANGE_LABEL, "B flange width,in", IDC_SECLIB_BOTTOM_FLANGE_WIDTH},
            {IDC_SECLIB_WEB_WIDTH_LABEL, "Web width,in", IDC_SECLIB_WEB_WIDTH},
        };
        // Rows sit 13 units apart from y = 124, so the seventh box starts at 202 and ends at 214,
        // inside the height of 222.
        int y = 124;
        for (const auto& [labelId, label, editId] : rows) {
            d.controls.push_back(
                MakeControl(ControlKind::Label, labelId, label, 205, y + 2, 78, 9));
            d.controls.push_back(
                MakeControl(ControlKind::Edit, editId, "", 285, y, 55, 12, kStyleReadOnly));
            y += 13;
        }
        // The Library Functions group and its buttons start hidden; OnInitDialog shows them only
        // in maintenance mode.
        const std::vector<ControlTemplate> buttons = {
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 358, 7, 62, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 358, 24, 62, 14),
            MakeControl(ControlKind::GroupBox, IDC_SECLIB_FUNCTIONS, "Library Functions", 348, 46,
                        76, 70, kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_SECLIB_NEW, "&New...", 358, 59, 62, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_SECLIB_EDIT, "&Edit...", 358, 77, 62, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_SECLIB_IMPORT, "&Import...", 358, 95, 62, 14,
                        kStyleHidden),
        };
        d.controls.insert(d.controls.end(), buttons.begin(), buttons.end());
        return d;
    }();
    return t;
}

CSectionLibDlg::CSectionLibDlg() : Dialog(Template()) {
    OnNotify(Notification::SelChange, IDC_SECLIB_DRIVES, [this] { OnSelchangeDrive(); });
    OnNotify(Notification::SelChange, IDC_SECLIB_FILES, [this] { OnClickFileList(); });
    OnNotify(Notification::DblClick, IDC_SECLIB_FILES, [this] { OnDblclkFileList(); });
    m_commands.On(IDC_SECLIB_NEW, [this] { OnNew(); });
    m_commands.On(IDC_SECLIB_EDIT, [this] { OnEdit(); });
    m_commands.On(IDC_SECLIB_IMPORT, [this] { OnImport(); });
}

bool CSectionLibDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The library folder comes from the ini key, falling back to a default with
    // kSectionLibraryDefaultSuffix.
    m_strLibraryFolder =
        ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix);
    // The library's own folder is made on first use, so that the browser opens in it.
    platform::CreateFolders(m_strLibraryFolder);
    m_strCurrentFolder = m_strLibraryFolder;

    // The file-type list is hidden in the template; its selection is set here, and the browser is
    // given the section file type directly.
    ResetContent(IDC_SECLIB_FILE_TYPE);
    AddString(IDC_SECLIB_FILE_TYPE, kSectionFileType);
    AddString(IDC_SECLIB_FILE_TYPE, kBrowserAllFiles);
    SetCurSel(IDC_SECLIB_FILE_TYPE, 0);
    m_browser.SetFoldersOnly(false);
    m_browser.SetFileType(kSectionFileType);
    ResetContent(IDC_SECLIB_DRIVES);
    AddString(IDC_SECLIB_DRIVES, kRootDrive);
    SetCurSel(IDC_SECLIB_DRIVES, 0);
    m_browser.SetFolder(m_strLibraryFolder);
    // Lists the library folder before any section is shown.
    ListCurrentFolder();

    if (m_nUnits != kUnitsUS) {
        const std::pair<int, const char*> labels[] = {
            {IDC_SECLIB_HEIGHT_LABEL, "Height,m:"},
            {IDC_SECLIB_CG_LABEL, "cg,m:"},
            {IDC_SECLIB_AREA_LABEL, "Area,m2:"},
            {IDC_SECLIB_INERTIA_LABEL, "MI,m4:"},
            {IDC_SECLIB_TOP_FLANGE_LABEL, "T flange width,m"},
            {IDC_SECLIB_BOTTOM_FLANGE_LABEL, "B flange width,m"},
            {IDC_SECLIB_WEB_WIDTH_LABEL, "Web width,m"},
        };
        for (const auto& [id, text] : labels) SetDlgItemText(id, text);
    }
    // In maintenance mode the dialog edits the library rather than picking a section, so OK is
    // hidden and Cancel becomes Close.
    if (m_nMode == kSectionLibMaintenance) {
        for (int id : {IDC_SECLIB_FUNCTIONS, IDC_SECLIB_NEW, IDC_SECLIB_EDIT, IDC_SECLIB_IMPORT})
            ShowItem(id, true);
        ShowItem(kIdOk, false);
        SetDlgItemText(kIdCancel, "Close");
    }
    // Shows the record the caller passed in, if any, before a file is chosen.
    ShowDetails();
    return true;
}

void CSectionLibDlg::ListCurrentFolder() {
    // The browser may settle on a folder other than the one asked for, so the current folder is
    // read back from it after filling.
    m_browser.Fill();
    m_strCurrentFolder = m_browser.Folder();
    ResetContent(IDC_SECLIB_FILES);
    // List index equals the index into Rows(), which SelectedFile and OnDblclkFileList rely on.
    for (const BrowserRow& row : m_browser.Rows()) AddString(IDC_SECLIB_FILES, row.Text());
    SetDlgItemText(IDC_SECLIB_FOLDER,
                   FolderLabel(platform::PathText(m_browser.Folder()), kSectionFolderChars));
}

void CSectionLibDlg::ShowDetails() {
    // With no record there is nothing to show, and the boxes keep their text.
    if (!m_pSection) return;
    const SectionLibRecord& s = *m_pSection;
    const bool us = m_nUnits == kUnitsUS;
    // The record holds inches. US values show with two decimals unconverted; metric values show
    // with three, converted by the length, area and inertia factors.
    const char* format = us ? "%7.2f" : "%7.3f";
    const double length = us ? 1.0 : kInToM;
    const double area = us ? 1.0 : kSqInToSqM;
    const double inertia = us ? 1.0 : kIn4ToM4;
    SetDlgItemText(IDC_SECLIB_NAME, s.m_strName);
    SetDlgItemText(IDC_SECLIB_HEIGHT, FormatValue(format, s.m_dHeight * length));
    SetDlgItemText(IDC_SECLIB_CG, FormatValue(format, s.m_dCentroid * length));
    SetDlgItemText(IDC_SECLIB_AREA, FormatValue(format, s.m_dArea * area));
    SetDlgItemText(IDC_SECLIB_INERTIA, FormatValue(format, s.m_dInertia * inertia));
    SetDlgItemText(IDC_SECLIB_TOP_FLANGE_WIDTH, FormatValue(format, s.m_dTopFlangeWidth * length));
    SetDlgItemText(IDC_SECLIB_BOTTOM_FLANGE_WIDTH,
                   FormatValue(format, s.m_dBottomFlangeWidth * length));
    SetDlgItemText(IDC_SECLIB_WEB_WIDTH, FormatValue(format, s.m_dWebWidth * length));
    // Redraws the sketch from the newly shown record.
    InvalidateItem(IDC_SECLIB_SKETCH);
}

void CSectionLibDlg::OnSelchangeDrive() {
    // No selection changes nothing; the one entry always leads to the root.
    if (GetCurSel(IDC_SECLIB_DRIVES) < 0) return;
    m_browser.SetFolder(kRootDrive);
    ListCurrentFolder();
}

std::string CSectionLibDlg::SelectedFile() const {
    const int row = GetCurSel(IDC_SECLIB_FILES);
    const std::vector<BrowserRow>& rows = m_browser.Rows();
    // Returns an empty path for no selection, an index out of step with the rows, or a row that is
    // not a file.
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    if (rows[row].kind != BrowserRow::Kind::File) return {};
    return platform::JoinPath(m_browser.Folder(), rows[row].name);
}

bool CSectionLibDlg::LoadSelectedFile() {
    const std::string file = SelectedFile();
    // Nothing to load counts as success, so callers go on.
    if (!m_pSection || file.empty()) return true;
    // A file the record refuses (one it cannot read, or a section a design could not take) is
    // reported by the document; the record keeps what it held.
    const bool loaded = m_pSection->OnOpenDocument(file);
    // Remembers the refused path and clears it on a successful load.
    m_strRefusedFile = loaded ? std::string() : file;
    ShowDetails();
    return loaded;
}

void CSectionLibDlg::OnClickFileList() {
    LoadSelectedFile();
}

bool CSectionLibDlg::SelectionUsable() {
    // A file selected that the record refused: loaded again, it says why once more.
    return m_strRefusedFile.empty() || SelectedFile() != m_strRefusedFile || LoadSelectedFile();
}

void CSectionLibDlg::OnDblclkFileList() {
    const int row = GetCurSel(IDC_SECLIB_FILES);
    const std::vector<BrowserRow>& rows = m_browser.Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // A file row acts as Edit in maintenance mode and as OK otherwise.
    if (rows[row].kind == BrowserRow::Kind::File) {
        if (m_nMode == kSectionLibMaintenance) {
            OnEdit();
        } else {
            OnOK();
        }
        return;
    }
    // Any other row is opened in the browser and the list rebuilt; a message shows only when
    // opening failed and the browser gave one.
    const bool entered = m_browser.Open(row);
    ListCurrentFolder();
    if (!entered && !m_browser.Message().empty()) MessageBox(m_browser.Message());
}

void CSectionLibDlg::OnOK() {
    // In maintenance mode nothing is picked, so this never closes the dialog.
    if (m_nMode == kSectionLibMaintenance) return;
    if (!UpdateData(true)) return;
    // A file selected that the record refused is not picked: the dialog stays open.
    if (!SelectionUsable()) return;
    // Tells the caller the selected section replaces its own.
    m_bSectionReplaced = 1;
    EndDialog(kIdOk);
}

void CSectionLibDlg::EditInPropertiesDialog(const SectionLibRecord& section) {
    CSectionPropDlg dlg;
    // Only the SectionLibRecord part of the properties dialog is assigned from `section`.
    static_cast<SectionLibRecord&>(dlg) = section;
    dlg.m_nMode = kSectionPropLibrary;
    dlg.m_nUnits = m_nUnits;
    if (dlg.DoModal() == kIdOk) {
        // On OK the record part is copied back, and the replaced flag comes from the properties
        // dialog.
        if (m_pSection) static_cast<SectionLibRecord&>(*m_pSection) = dlg;
        m_bSectionReplaced = dlg.m_bSectionReplaced;
        ShowDetails();
    }
    // The list is rebuilt whether or not the properties dialog ended with OK.
    ListCurrentFolder();
}

void CSectionLibDlg::OnNew() {
    // A fresh record given a name, one web and the I-girder type before editing.
    SectionLibRecord section;
    section.m_strName = "NewSection";
    section.m_nWebCount = 1;
    section.m_nSectionType = kSectionIGirder;
    EditInPropertiesDialog(section);
}

void CSectionLibDlg::OnEdit() {
    // A file selected that the record refused is not edited in place of the one loaded before.
    if (!SelectionUsable()) return;
    // The section loaded last, whole: the decking thickness goes in with every other member.
    EditInPropertiesDialog(m_pSection ? static_cast<const SectionLibRecord&>(*m_pSection)
                                      : SectionLibRecord{});
}

bool CSectionLibDlg::CheckLegacyHeader(const std::vector<std::uint8_t>& bytes) {
    LegacySectionHeader head;
    try {
        // The header is read from a copy, so `bytes` stays whole for the full read in OnImport.
        platform::Archive ar{std::vector<std::uint8_t>(bytes)};
        head = ReadLegacySectionHeader(ar);
    } catch (const platform::ArchiveError& e) {
        MessageBox(platform::UnexpectedFormatMessage(e), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // A library tag that does not match means the older format, which this dialog refuses.
    if (head.libraryTag != m_strLibraryTag) {
        MessageBox(kOlderArchive, MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    // Below format 3 the user chooses: Yes goes on with the import, No stops it.
    if (LeadingVersionNumber(head.formatVersion) < kLegacySectionFormat3)
        return AskYesNo(kConvertArchive);
    return true;
}

void CSectionLibDlg::OnImport() {
    platform::FileDialogRequest request;
    request.defaultExtension = "dat";
    request.initialName = "*.dat";
    // Picks an existing archive; nothing is overwritten by this dialog.
    request.promptOverwrite = false;
    const std::optional<std::string> path = platform::GetHost().GetOpenFileName(request);
    if (!path) return;
    // Stored on the dialog before the read, whether or not the read succeeds.
    m_strArchivePath = *path;
    // The archive is only read: older records are converted in memory as they are read, and the
    // file stays as it was.
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadWholeFile(m_strArchivePath);
    } catch (const platform::FileError& e) {
        MessageBox(e.what(), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    if (!CheckLegacyHeader(bytes)) {
        // A refused or unreadable header closes the whole library dialog, not only the import.
        EndDialog(kIdCancel);
        return;
    }
    platform::Archive archive(std::move(bytes));
    // Copied once, so every record of this import goes to the same folder.
    const std::string folder = m_strCurrentFolder;
    try {
        const LegacyArchiveRead read =
            ReadLegacySectionArchive(archive, [this, &folder](const SectionLibRecord& section) {
                // Each record's file name is built from the record's name and the section file
                // extension.
                const std::string target = platform::JoinPath(
                    folder, MakeLibraryFileName(section.m_strName, kSectionFileExtension));
                std::error_code ec;
                // symlink_status also sees a dangling link, and with an error_code a status that
                // cannot be read counts as absent instead of throwing. Answering No skips only
                // this record.
                if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)) &&
                    !AskYesNo(section.m_strName + " already exists. Overwrite?", MsgIcon::Question))
                    return;
                CSectionLibDoc doc;
                static_cast<SectionLibRecord&>(doc) = section;
                // A file that cannot be written is reported; the import goes on.
                doc.OnSaveDocument(target);
            });
        // Records saved before an incomplete read or an archive error stay saved and are reported.
        if (!read.Complete()) MessageBox(read.fault, MsgButtons::Ok, MsgIcon::Error);
    } catch (const platform::ArchiveError& e) {
        MessageBox(platform::UnexpectedFormatMessage(e), MsgButtons::Ok, MsgIcon::Error);
    }
    // Rebuilt after either outcome, so the files written so far are listed.
    ListCurrentFolder();
}

void CSectionLibDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    // Nothing is drawn without a record; this sketch has a one-inch origin dot and no axes or
    // centroid.
    if (id != IDC_SECLIB_SKETCH || !m_pSection) return;
    DrawSectionSketch(dc, clientSize, SketchOf(*m_pSection, 1.0));  // a dot of one inch
}

}  // namespace kordel
