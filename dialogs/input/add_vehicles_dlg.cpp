/*
 * Builds a fixed-size list of rating vehicles (kMaxAdditionalVehicles records), each copied from a
 * vehicle library file into a VehicleRecord, and draws the arrow on the add button. At init the
 * library folder from the settings is resolved and listed. OnAdd opens the selected file through
 * CTruckLibDoc and checks its axle count, a duplicate name and the vehicle rule before appending
 * the converted record. OnRemove shifts the later records down, while OnBrowse changes only the
 * folder listed. Each change to m_aVehicles is followed by FillSelectedList, so the left list box
 * mirrors records 0 to m_nVehicleCount-1.
 */
#include "dialogs/input/add_vehicles_dlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "controls/file_pick_ctrl.h"
#include "controls/folder_browser.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "document/agreement_rules.h"
#include "libraries/library_folders.h"
#include "libraries/truck_lib_doc.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "platform/ui/dc.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Shown when OnAdd runs with the list already at kMaxAdditionalVehicles.
constexpr const char* kListFull = "Cannot add more than 30 vehicles.";

/// The file titles (names without ".ktl") of the vehicle files in `folder`, in no order.
std::vector<std::string> VehicleFileTitles(const std::string& folder) {
    std::vector<std::string> titles;
    // Errors land in ec instead of throwing, so a missing or unreadable folder gives an empty or
    // partial list.
    std::error_code ec;
    // kVehicleFileExtension has no dot (OnAdd adds one too), while path::extension includes it, so
    // the dot is prefixed here.
    const std::string extension = std::string(".") + kVehicleFileExtension;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        // Anything that is not a regular file is skipped, such as a folder whose name ends in the
        // extension.
        if (path.extension() != extension || !it->is_regular_file(ec)) continue;
        // stem drops the extension, and OnAdd adds it back to rebuild the path.
        titles.push_back(path.stem().string());
    }
    return titles;
}

}  // namespace

void DrawAddArrow(DC& dc) {
    const Colour blue = Rgb(0, 0, 192);
    dc.SelectPen({PenStyle::Solid, 0, blue});
    // Pen and brush share one colour, so the polygon is a solid blue shape.
    dc.SelectBrush({BrushStyle::Solid, blue});
    const int w = kAddArrowSize.cx, h = kAddArrowSize.cy;
    const int head = 22;  // pixels from the tip to the shaft
    // The points trace the tip at the left middle, the head's top corner, the shaft's top edge out
    // to the right, then back along the bottom. With 62x25 the shaft spans rows 6 to 18 and the
    // head columns 1 to 22.
    dc.Polygon({{1, h / 2},
                {head, 0},
                {head, 6},
                {w - 2, 6},
                {w - 2, h - 7},
                {head, h - 7},
                {head, h - 1}});
}

VehicleRecord VehicleRecordOf(const TruckLibRecord& vehicle) {
    VehicleRecord r;
    r.m_strName = vehicle.m_strName;
    // The clamp keeps the axle loop inside m_afAxles; OnAdd checks AxleCountFits before this, so
    // no axles are cut there.
    r.m_nAxleCount = std::clamp(vehicle.m_nAxleCount, 0, kMaxVehicleRecordAxles);
    for (int a = 0; a < r.m_nAxleCount; ++a) {
        const VehicleAxle& axle = vehicle.m_aAxles[a];
        // The values narrow from double to float, so the record keeps only single precision.
        r.m_afAxles[a][kAxleWeight] = static_cast<float>(axle.m_dWeight);
        r.m_afAxles[a][kAxleMinSpacing] = static_cast<float>(axle.m_dMinSpacing);
        r.m_afAxles[a][kAxleMaxSpacing] = static_cast<float>(axle.m_dMaxSpacing);
    }
    r.m_fLaneLoad = static_cast<float>(vehicle.m_dLaneLoad);
    r.m_fLaneMomentLoad = static_cast<float>(vehicle.m_dLaneMomentLoad);
    r.m_fLaneShearLoad = static_cast<float>(vehicle.m_dLaneShearLoad);
    r.m_bIncludeTandem = vehicle.m_bIncludeTandem;
    r.m_fTandemAxle1 = static_cast<float>(vehicle.m_dTandemAxle1);
    r.m_fTandemAxle2 = static_cast<float>(vehicle.m_dTandemAxle2);
    r.m_fTandemSpacing = static_cast<float>(vehicle.m_dTandemSpacing);
    r.m_nCombination = vehicle.m_nCombination;
    return r;
}

const DialogTemplate& CAddVehiclesDlg::Template() {
    // The template is built once, on first use, and shared by every instance of the dialog.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_ADD_VEHICLES;
        d.caption = "Add Additional Vehicles";
        d.size = {450, 278};
        // The positions are in dialog units. The library list is sorted, so its indexes do not
        // follow VehicleFileTitles' order. Edit... is created hidden and has no handler here.
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Selected Vehicles:", 7, 7, 120, 9),
            MakeControl(ControlKind::ListBox, IDC_SELECTED_VEHICLES, "", 7, 17, 170, 196),
            MakeControl(ControlKind::Custom, IDC_ADD_VEHICLE, "ImageButton", 188, 96, 64, 30),
            MakeControl(ControlKind::PushButton, IDC_REMOVE_VEHICLE, "&Remove", 7, 218, 60, 14),
            MakeControl(ControlKind::PushButton, IDC_EDIT_VEHICLE, "Edit...", 72, 218, 60, 14,
                        kStyleHidden),
            MakeControl(ControlKind::Label, kIdStatic, "Vehicle Library:", 263, 7, 120, 9),
            MakeControl(ControlKind::ListBox, IDC_LIBRARY_VEHICLES, "", 263, 17, 180, 196,
                        kStyleSorted),
            MakeControl(ControlKind::PushButton, IDC_BROWSE_VEHICLE_FOLDER, "&Browse...", 263, 218,
                        60, 14),
            MakeControl(ControlKind::Label, kIdStatic, "Selected Folder:", 7, 241, 60, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SELECTED_FOLDER, "", 70, 239, 373, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 337, 258, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 393, 258, 50, 14),
        };
        return d;
    }();
    return t;
}

CAddVehiclesDlg::CAddVehiclesDlg() : Dialog(Template()) {
    m_commands.On(IDC_REMOVE_VEHICLE, [this] { OnRemove(); });
    m_commands.On(IDC_BROWSE_VEHICLE_FOLDER, [this] { OnBrowse(); });
    // The add button is a custom image button, so its click is wired directly instead of through
    // m_commands.
    m_addButton.OnClick = [this] { OnAdd(); };
}

bool CAddVehiclesDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_addButton.Attach(CreateControlWindow(IDC_ADD_VEHICLE, m_addButton));
    m_addButton.SetAlignment(kImageButtonVCenter | kImageButtonHCenter);
    // The bitmap is rendered at kAddArrowSize by DrawAddArrow.
    m_addButton.SetBitmap(GetToolkit().RenderBitmap(kAddArrowSize, DrawAddArrow), kWhite);

    m_strLibraryFolder =
        ResolveLibraryFolder(platform::kIniKeyTruckLibraryFolder, kVehicleLibraryDefaultSuffix);
    // Browse changes only m_strCurrentFolder; m_strLibraryFolder keeps the folder of the settings.
    m_strCurrentFolder = m_strLibraryFolder;
    // The label shows at most kSelectedFolderChars characters of the folder.
    SetDlgItemText(IDC_SELECTED_FOLDER,
                   FolderLabel(platform::PathText(m_strCurrentFolder), kSelectedFolderChars));
    FillLibraryList();
    FillSelectedList();
    return true;
}

void CAddVehiclesDlg::FillLibraryList() {
    ResetContent(IDC_LIBRARY_VEHICLES);
    for (const std::string& title : VehicleFileTitles(m_strCurrentFolder))
        AddString(IDC_LIBRARY_VEHICLES, title);
}

void CAddVehiclesDlg::FillSelectedList() {
    ResetContent(IDC_SELECTED_VEHICLES);
    // The count is clamped and stored back before it bounds the loop, so a count set from outside
    // never reads past m_aVehicles.
    m_nVehicleCount = std::clamp(m_nVehicleCount, 0, kMaxAdditionalVehicles);
    for (int v = 0; v < m_nVehicleCount; ++v)
        AddString(IDC_SELECTED_VEHICLES, m_aVehicles[v].m_strName);
}

void CAddVehiclesDlg::OnAdd() {
    // This check comes before the selection, so a full list is reported even when nothing is
    // picked.
    if (m_nVehicleCount >= kMaxAdditionalVehicles) {
        MessageBox(kListFull);
        return;
    }
    const int picked = GetCurSel(IDC_LIBRARY_VEHICLES);
    if (picked < 0) return;
    // The title is read by index from the sorted list box, then joined with the current folder and
    // the extension.
    const std::string path =
        platform::JoinPath(m_strCurrentFolder, GetItemString(IDC_LIBRARY_VEHICLES, picked) + "." +
                                                   kVehicleFileExtension);
    // A file that cannot be read is reported by the document and adds nothing; nor does a
    // vehicle with more axles than the record holds.
    CTruckLibDoc vehicle;
    if (!vehicle.OnOpenDocument(path)) return;
    if (!AxleCountFits(*this, vehicle, kMaxVehicleRecordAxles)) return;
    const VehicleRecord record = VehicleRecordOf(vehicle);
    // The rating report names each vehicle: one is rated once.
    for (int v = 0; v < m_nVehicleCount; ++v) {
        // Names are compared exactly, so two names that differ only by case both get in.
        if (m_aVehicles[v].m_strName == record.m_strName) {
            MessageBox(record.m_strName + " is in the list already: a vehicle is rated once.");
            return;
        }
    }
    // The rule the design file reader holds a rating vehicle to.
    if (const std::optional<RuleFault> fault = VehicleFault(record.m_strName, record)) {
        MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    // Records are appended, so the list keeps the order in which they were added.
    m_aVehicles[m_nVehicleCount] = record;
    ++m_nVehicleCount;
    FillSelectedList();
}

void CAddVehiclesDlg::OnRemove() {
    const int picked = GetCurSel(IDC_SELECTED_VEHICLES);
    // Nothing happens when there is no selection or the index is past the records in use.
    if (picked < 0 || picked >= m_nVehicleCount) return;
    // For example, removing index 1 of 3 moves record 2 into slot 1.
    std::move(m_aVehicles + picked + 1, m_aVehicles + m_nVehicleCount, m_aVehicles + picked);
    --m_nVehicleCount;
    // The vacated slot is reset to a default record, so no old vehicle stays past the count.
    m_aVehicles[m_nVehicleCount] = VehicleRecord{};
    FillSelectedList();
}

void CAddVehiclesDlg::OnBrowse() {
    // The folder chosen holds for this dialog only; the settings keep the library folder.
    CFilePickCtrl picker;
    picker.SetFoldersOnly(true);
    picker.ShowPathControls(true);
    picker.SetStartFolder(m_strCurrentFolder);
    // Cancel or an empty choice keeps the old folder; the label and the list are refreshed either
    // way.
    if (picker.DoModalWithTitle(kBrowseTitle) == kIdOk && !picker.GetSelectedFolder().empty())
        m_strCurrentFolder = platform::AsFolder(picker.GetSelectedFolder());
    SetDlgItemText(IDC_SELECTED_FOLDER,
                   FolderLabel(platform::PathText(m_strCurrentFolder), kSelectedFolderChars));
    FillLibraryList();
}

}  // namespace kordel
