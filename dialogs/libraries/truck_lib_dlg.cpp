/*
 * Lays out the vehicle browser dialog and runs its browsing. On opening, the library folder is
 * found and created, the hidden file-type list and the one-entry drive list are filled, and the
 * folder browser lists that folder. A click on a file row reads it into m_docVehicle, even when
 * that file was loaded before. A double click on a file loads it only if it is not the one already
 * held, then hands over to the derived class; a double click on a folder row enters that folder.
 * m_strLoadedPath changes only on a successful load or through TakeVehicle, and it alone tells
 * whether a vehicle is held.
 */
#include "dialogs/libraries/truck_lib_dlg.h"

#include "libraries/library_folders.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"

namespace kordel {

using namespace platform::ui;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

/// The browser's one "drive": this system has a single root.
constexpr const char* kRootDrive = "/";
constexpr const char* kPickFirst = "Click a vehicle file first.";

}  // namespace

// The template's extra buttons stack below Cancel (which ends at y 38). With three buttons they
// sit at y 48, 65 and 82, each 14 high with 3 units between them.
DialogTemplate MakeTruckBrowserTemplate(int id, const std::string& caption,
                                        const std::vector<std::pair<int, std::string>>& buttons) {
    DialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.size = {318, 196};
    d.controls = {
        MakeControl(ControlKind::Label, kIdStatic, "Current &drive:", 7, 7, 80, 9),
        MakeControl(ControlKind::ComboBox, IDC_TRUCK_DRIVES, "", 7, 17, 238, 60),
        MakeControl(ControlKind::Label, kIdStatic, "Current directory:", 7, 35, 80, 9),
        MakeControl(ControlKind::SunkenFrame, IDC_TRUCK_FOLDER, "", 7, 45, 238, 12),
        MakeControl(ControlKind::ListBox, IDC_TRUCK_FILES, "", 7, 62, 238, 127),
        MakeControl(ControlKind::ComboBox, IDC_TRUCK_FILE_TYPE, "", 7, 62, 238, 60, kStyleHidden),
        MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 254, 7, 57, 14, kStyleGroup),
        MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 254, 24, 57, 14),
    };
    int y = 48;
    for (const auto& [buttonId, text] : buttons) {
        d.controls.push_back(MakeControl(ControlKind::PushButton, buttonId, text, 254, y, 57, 14));
        y += 17;
    }
    return d;
}

CTruckBrowserDlg::CTruckBrowserDlg(const DialogTemplate& tmpl) : Dialog(tmpl) {
    OnNotify(Notification::SelChange, IDC_TRUCK_DRIVES, [this] { OnSelchangeDrive(); });
    OnNotify(Notification::SelChange, IDC_TRUCK_FILES, [this] { OnClickFileList(); });
    OnNotify(Notification::DblClick, IDC_TRUCK_FILES, [this] { OnDblclkFileList(); });
}

bool CTruckBrowserDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_strLibraryFolder =
        ResolveLibraryFolder(platform::kIniKeyTruckLibraryFolder, kVehicleLibraryDefaultSuffix);
    // The library's own folder is made on first use, so that the browser opens in it.
    platform::CreateFolders(m_strLibraryFolder);
    // Cleared so that HasVehicle is false until a file is loaded during this opening of the
    // dialog.
    m_strLoadedPath.clear();

    // Entry 0 of the hidden type list is kTruckFileType, which agrees with the type the browser is
    // given below.
    ResetContent(IDC_TRUCK_FILE_TYPE);
    AddString(IDC_TRUCK_FILE_TYPE, kTruckFileType);
    AddString(IDC_TRUCK_FILE_TYPE, kBrowserAllFiles);
    SetCurSel(IDC_TRUCK_FILE_TYPE, 0);
    m_browser.SetFoldersOnly(false);
    m_browser.SetFileType(kTruckFileType);

    ResetContent(IDC_TRUCK_DRIVES);
    // The only drive entry, so any drive selection leads back to the root.
    AddString(IDC_TRUCK_DRIVES, kRootDrive);
    SetCurSel(IDC_TRUCK_DRIVES, 0);

    m_browser.SetFolder(m_strLibraryFolder);
    ListBrowsePath();
    return true;
}

// Fill runs before the list is rebuilt, so list row i is always Rows()[i]. LoadRow and
// OnDblclkFileList rely on this when they index Rows() by the list selection.
void CTruckBrowserDlg::ListBrowsePath() {
    m_browser.Fill();
    ResetContent(IDC_TRUCK_FILES);
    for (const BrowserRow& row : m_browser.Rows()) AddString(IDC_TRUCK_FILES, row.Text());
    SetDlgItemText(IDC_TRUCK_FOLDER,
                   FolderLabel(platform::PathText(m_browser.Folder()), kTruckFolderChars));
}

bool CTruckBrowserDlg::RequireVehicle() {
    if (HasVehicle()) return true;
    MessageBox(kPickFirst, MsgButtons::Ok, MsgIcon::Information);
    return false;
}

void CTruckBrowserDlg::TakeVehicle(const TruckLibRecord& vehicle, const std::string& path) {
    // Only the TruckLibRecord part of the document is assigned; the rest of the document object is
    // left as it is.
    static_cast<TruckLibRecord&>(m_docVehicle) = vehicle;
    m_strLoadedPath = path;
}

void CTruckBrowserDlg::OnSelchangeDrive() {
    if (GetCurSel(IDC_TRUCK_DRIVES) < 0) return;
    m_browser.SetFolder(kRootDrive);
    ListBrowsePath();
}

bool CTruckBrowserDlg::LoadRow(int row, bool again) {
    const std::vector<BrowserRow>& rows = m_browser.Rows();
    // No selection (-1) or a stale index loads nothing. Folder rows are refused on the next line.
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    if (rows[row].kind != BrowserRow::Kind::File) return false;
    const std::string path = platform::JoinPath(m_browser.Folder(), rows[row].name);
    // With `again` false, the file already held counts as loaded without being read again.
    if (path == m_strLoadedPath && !again) return true;
    // A file the record refuses is reported by the document; the record keeps what it held.
    if (!m_docVehicle.OnOpenDocument(path)) return false;
    m_strLoadedPath = path;
    return true;
}

void CTruckBrowserDlg::OnClickFileList() {
    // The click reads the file afresh, even the one loaded before: it may have changed since.
    if (LoadRow(GetCurSel(IDC_TRUCK_FILES), true)) InvalidateItem();
}

void CTruckBrowserDlg::OnDblclkFileList() {
    const int row = GetCurSel(IDC_TRUCK_FILES);
    const std::vector<BrowserRow>& rows = m_browser.Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    if (rows[row].kind == BrowserRow::Kind::File) {
        // The click that came before has usually loaded this file already, so it is not read a
        // second time. The derived class acts only on a held vehicle.
        if (LoadRow(row, false)) OnFileDoubleClicked();
        return;
    }
    // A folder row is opened, and the list is rebuilt whether or not the folder could be entered.
    // The browser's message is shown only when entering failed and it gave one.
    const bool entered = m_browser.Open(row);
    ListBrowsePath();
    if (!entered && !m_browser.Message().empty()) MessageBox(m_browser.Message());
}

CTruckLibDlg::CTruckLibDlg() : CTruckBrowserDlg(Template()) {}

// Built once and then shared by every pick dialog. It has no extra buttons.
const DialogTemplate& CTruckLibDlg::Template() {
    static const DialogTemplate t =
        MakeTruckBrowserTemplate(IDD_TRUCK_LIBRARY, "Vehicle Library", {});
    return t;
}

void CTruckLibDlg::OnOK() {
    // The controls are read first; a refused entry keeps the dialog open.
    if (!UpdateData(true)) return;
    if (!RequireVehicle()) return;
    // The record holds rows 0 to N - 1 of the file and zero beyond (a load starts afresh).
    static_cast<TruckLibRecord&>(*this) = static_cast<const TruckLibRecord&>(m_docVehicle);
    EndDialog(kIdOk);
}

}  // namespace kordel
