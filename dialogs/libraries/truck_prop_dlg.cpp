/*
 * Edits one vehicle in the Vehicle Properties dialog and provides helpers the library dialogs
 * share: the axle picture, the axle-count check, and writing a vehicle as a file into a library
 * folder. The dialog is itself a TruckLibRecord. SetVehicle fills it with values converted into
 * display units and keeps the US record in m_usVehicle; GetVehicle converts back. The rows of
 * m_aAxles are edited one weight row and one spacing row at a time, through m_dAxleWeight,
 * m_dMinSpacing and m_dMaxSpacing. StoreCurrentRows copies those edit values back into the array,
 * so a change of row, Save and OK all call it after UpdateData(true). Spacing row i lies between
 * axles i+1 and i+2, so n axles show n-1 spacing rows.
 */
#include "dialogs/libraries/truck_prop_dlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "dialogs/libraries/truck_lib_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "libraries/library_folders.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/ui/dc.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using namespace platform::ui;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

/// Size of the axle pictures, pixels.
constexpr Size kAxlePictureSize{66, 26};
/// Tab stops of the two lists, dialog units.
const std::vector<int> kWeightTabStops{24, 50};
const std::vector<int> kSpacingTabStops{25, 50};
/// The longest vehicle name the .ktl file holds.
constexpr int kMaxVehicleName = 254;

/// "%2.0d" of axle `row` + 1.
std::string AxleLabel(int row) {
    // Width 2 pads one-digit numbers so the labels line up: row 0 gives " 1" and row 11 gives
    // "12".
    char text[32];
    std::snprintf(text, sizeof text, "%2.0d", row + 1);
    return text;
}

/// "%2.0d-%2.0d" of the axles of spacing `row`.
std::string SpacingLabel(int row) {
    char text[32];
    // Row 0 gives " 1- 2", the spacing between the first and second axles.
    std::snprintf(text, sizeof text, "%2.0d-%2.0d", row + 1, row + 2);
    return text;
}

/// `question` with the vehicle name in the place of its "%s".
std::string AskAbout(std::string question, const std::string& name) {
    // Only the first "%s" is replaced, as plain text, so a "%" inside the name stays literal. A
    // question without "%s" comes back unchanged.
    if (const auto at = question.find("%s"); at != std::string::npos) question.replace(at, 2, name);
    return question;
}

}  // namespace

// Counts 0 to 3 each have their own picture. Any other count, negative ones included, gets
// IDB_AXLES_MORE.
int AxlePictureId(int count) {
    switch (count) {
        case 0:
            return IDB_AXLES_NONE;
        case 1:
            return IDB_AXLES_ONE;
        case 2:
            return IDB_AXLES_TWO;
        case 3:
            return IDB_AXLES_THREE;
        default:
            return IDB_AXLES_MORE;
    }
}

// IDB_AXLES_NONE draws nothing, not even the beam. For the other pictures, ONE draws one arrow,
// TWO draws two, and THREE and MORE draw three.
void DrawAxlePicture(int pictureId, DC& dc) {
    if (pictureId == IDB_AXLES_NONE) return;
    const int arrows = pictureId == IDB_AXLES_ONE ? 1 : pictureId == IDB_AXLES_TWO ? 2 : 3;
    const Colour ink = Rgb(0, 0, 128);
    dc.SelectPen(Pen{PenStyle::Solid, 0, ink});
    dc.SelectBrush(Brush{BrushStyle::Solid, ink});
    // The beam, then a load arrow above it for each axle.
    dc.FillSolidRect({4, 19, 62, 22}, kBlack);
    // Arrows are spread evenly over 58 pixels. With one arrow the step is 29 and x is 33; with
    // three the step is 14 and x is 18, 32 and 46. MORE packs its three arrows at step 12 (x 16,
    // 28, 40) to leave room for the dots.
    const int step = pictureId == IDB_AXLES_MORE ? 12 : 58 / (arrows + 1);
    for (int i = 0; i < arrows; ++i) {
        const int x = 4 + step * (i + 1);
        dc.MoveTo({x, 3});
        dc.LineTo({x, 14});
        dc.Polygon({{x - 3, 13}, {x + 3, 13}, {x, 18}});
    }
    if (pictureId == IDB_AXLES_MORE) {
        // Three 2-pixel dots at x 46, 51 and 56 follow the packed arrows. They mark that the axles
        // go on.
        for (int i = 0; i < 3; ++i) dc.FillSolidRect({46 + 5 * i, 12, 48 + 5 * i, 14}, ink);
    }
}

// Counts 0 to maxAxles inclusive pass. Any other count shows a message naming the vehicle and
// returns false.
bool AxleCountFits(Dialog& dialog, const TruckLibRecord& vehicle, int maxAxles) {
    if (vehicle.m_nAxleCount >= 0 && vehicle.m_nAxleCount <= maxAxles) return true;
    dialog.MessageBox("Vehicle " + vehicle.m_strName + " has " +
                      std::to_string(vehicle.m_nAxleCount) + " axles; a vehicle may have at most " +
                      std::to_string(maxAxles) + ".");
    return false;
}

bool WriteLibraryVehicle(Dialog& dialog, const TruckLibRecord& vehicle, const std::string& folder,
                         const char* question) {
    const std::string file = MakeLibraryFileName(vehicle.m_strName, kVehicleFileExtension);
    // A name of forbidden characters only would make the hidden file ".ktl", which no list shows.
    if (file.size() <= 1 + std::string_view(kVehicleFileExtension).size()) {
        dialog.MessageBox("Enter a vehicle name that can name a file.");
        return false;
    }
    const std::string target = platform::JoinPath(folder, file);
    // The file name drops characters and the file system may ignore case, so different names
    // can make one file: what decides is whether the file is there.
    std::error_code ec;
    // A null question overwrites an existing file without asking. symlink_status makes a dangling
    // link count as a file already there. If the status cannot be read, it counts as no file.
    if (question && std::filesystem::exists(std::filesystem::symlink_status(target, ec)) &&
        !dialog.AskYesNo(AskAbout(question, vehicle.m_strName), MsgIcon::Question))
        return false;
    // The folder is made on the way, so a library folder that was never created does not make the
    // save fail.
    platform::CreateFolders(folder);
    CTruckLibDoc doc;
    // Only the record part is copied into a fresh document. The result of the save is what the
    // caller gets.
    static_cast<TruckLibRecord&>(doc) = vehicle;
    return doc.OnSaveDocument(target);
}

// Built once by the lambda and then reused for every properties dialog.
const DialogTemplate& CTruckPropDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_VEHICLE_PROPERTIES;
        d.caption = "Vehicle Properties";
        d.size = {332, 266};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Vehicle &Name:", 7, 9, 64, 9),
            MakeControl(ControlKind::Edit, IDC_VEHICLE_NAME, "", 73, 7, 100, 12),
            // The count box holds the 100 axles of a library vehicle.
            MakeControl(ControlKind::Label, kIdStatic, "No. A&xles:", 179, 9, 43, 9),
            MakeControl(ControlKind::Edit, IDC_AXLE_COUNT, "", 223, 7, 22, 12),
            MakeControl(ControlKind::Spin, IDC_AXLE_COUNT_SPIN, "", 245, 7, 10, 12, kStyleBuddyInt),

            MakeControl(ControlKind::GroupBox, IDC_AXLE_WEIGHT_GROUP, "Axle Weight,kip", 7, 25, 100,
                        118),
            MakeControl(ControlKind::ListBox, IDC_AXLE_WEIGHT_LIST, "", 13, 37, 88, 74),
            MakeControl(ControlKind::Label, kIdStatic, "Axle", 13, 114, 28, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Weight", 45, 114, 50, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_AXLE_LABEL, "", 13, 124, 28, 12),
            MakeControl(ControlKind::Edit, IDC_AXLE_WEIGHT, "", 45, 124, 56, 12),

            MakeControl(ControlKind::GroupBox, IDC_AXLE_SPACING_GROUP, "Axle Spacing,ft", 113, 25,
                        142, 118),
            MakeControl(ControlKind::ListBox, IDC_AXLE_SPACING_LIST, "", 119, 37, 130, 74),
            MakeControl(ControlKind::Label, kIdStatic, "Axles", 119, 114, 34, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Min.", 157, 114, 44, 9),
            MakeControl(ControlKind::Label, kIdStatic, "Max.", 205, 114, 44, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SPACING_LABEL, "", 119, 124, 34, 12),
            MakeControl(ControlKind::Edit, IDC_MIN_SPACING, "", 157, 124, 44, 12),
            MakeControl(ControlKind::Edit, IDC_MAX_SPACING, "", 205, 124, 44, 12),

            MakeControl(ControlKind::CheckBox, IDC_INCLUDE_TANDEM, "Include &Tandem", 7, 149, 100,
                        10, kStyleGroup),
            MakeControl(ControlKind::GroupBox, IDC_TANDEM_WEIGHT_GROUP, "Axle Weights,kip", 7, 162,
                        100, 48),
            MakeControl(ControlKind::Label, kIdStatic, "Axle &1:", 13, 176, 34, 9),
            MakeControl(ControlKind::Edit, IDC_TANDEM_AXLE1, "", 51, 174, 50, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Axle &2:", 13, 192, 34, 9),
            MakeControl(ControlKind::Edit, IDC_TANDEM_AXLE2, "", 51, 190, 50, 12),
            MakeControl(ControlKind::Label, IDC_TANDEM_SPACING_LABEL, "Axle Spacing,ft:", 7, 217,
                        66, 9),
            MakeControl(ControlKind::Edit, IDC_TANDEM_SPACING, "", 74, 215, 33, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Lane Load", 113, 147, 142, 63),
            MakeControl(ControlKind::Label, IDC_LANE_LOAD_LABEL, "&Uniform,klf:", 119, 161, 70, 9),
            MakeControl(ControlKind::Edit, IDC_LANE_LOAD, "", 193, 159, 56, 12),
            MakeControl(ControlKind::Label, IDC_LANE_MOMENT_LABEL, "P-&moment,kip:", 119, 176, 70,
                        9),
            MakeControl(ControlKind::Edit, IDC_LANE_MOMENT_LOAD, "", 193, 174, 56, 12),
            MakeControl(ControlKind::Label, IDC_LANE_SHEAR_LABEL, "P-&shear,kip:", 119, 192, 70, 9),
            MakeControl(ControlKind::Edit, IDC_LANE_SHEAR_LOAD, "", 193, 190, 56, 12),

            MakeControl(ControlKind::GroupBox, kIdStatic, "Combine (LRFD or Std Specs)", 7, 233,
                        318, 27),
            MakeControl(ControlKind::RadioButton, IDC_TRUCK_OR_TANDEM_PLUS_LANE,
                        "(Truck+Lane) OR (Tandem + Lane)", 13, 245, 150, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_TRUCK_OR_TANDEM_OR_LANE,
                        "Truck OR Tandem OR Lane", 170, 245, 130, 10),

            MakeControl(ControlKind::Picture, IDC_AXLE_PICTURE, "", 266, 120, 44, 16),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 266, 7, 59, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 266, 24, 59, 14),
            MakeControl(ControlKind::PushButton, IDC_TRUCK_SAVE, "Sa&ve", 266, 48, 59, 14),
            MakeControl(ControlKind::PushButton, IDC_TRUCK_LIBRARY, "&Library...", 266, 65, 59, 14),
        };
        return d;
    }();
    return t;
}

// Plus-lane is the default combination until a vehicle is set.
CTruckPropDlg::CTruckPropDlg() : Dialog(Template()) {
    m_nCombination = kCombineTruckOrTandemPlusLane;
    OnNotify(Notification::SelChange, IDC_AXLE_WEIGHT_LIST, [this] { OnSelchangeWeights(); });
    OnNotify(Notification::SelChange, IDC_AXLE_SPACING_LIST, [this] { OnSelchangeSpacings(); });
    OnNotify(Notification::KillFocus, IDC_AXLE_WEIGHT, [this] { OnKillfocusAxleWeight(); });
    OnNotify(Notification::KillFocus, IDC_MIN_SPACING, [this] { OnKillfocusSpacing(true); });
    OnNotify(Notification::KillFocus, IDC_MAX_SPACING, [this] { OnKillfocusSpacing(false); });
    // The handler's result decides whether the spin accepts the new position.
    OnSpin(IDC_AXLE_COUNT_SPIN,
           [this](int pos, int delta) { return OnDeltaposAxleCount(pos, delta); });
    NameCountBox(IDC_AXLE_COUNT_SPIN, decl::kAxleCount);
    m_commands.On(IDC_TRUCK_OR_TANDEM_PLUS_LANE,
                  [this] { OnCombination(kCombineTruckOrTandemPlusLane); });
    m_commands.On(IDC_TRUCK_OR_TANDEM_OR_LANE,
                  [this] { OnCombination(kCombineTruckOrTandemOrLane); });
    m_commands.On(IDC_TRUCK_SAVE, [this] { OnSave(); });
    m_commands.On(IDC_TRUCK_LIBRARY, [this] { OnLibrary(); });
}

// Call this before the dialog opens. GetVehicle later passes both the shown values and this kept
// US record to VehicleFromUnits.
void CTruckPropDlg::SetVehicle(const TruckLibRecord& us, int units) {
    m_nUnits = units;
    m_usVehicle = us;
    static_cast<TruckLibRecord&>(*this) = VehicleInUnits(us, units);
}

TruckLibRecord CTruckPropDlg::GetVehicle() const {
    return VehicleFromUnits(*this, m_usVehicle, m_nUnits);
}

// The weight and spacing entries bind the edit members of the current row, not m_aAxles. The axle
// count alone carries a range, which is computed from the dialog at exchange time: 0 to
// MaxAxles().
std::span<const TruckPropField> CTruckPropDlg::Fields() {
    using D = CTruckPropDlg;
    // A load bears down (not negative); a spacing runs along the span.
    static const TruckPropField fields[] = {
        // The axles the record edited holds.
        {IDC_AXLE_COUNT,
         &decl::kAxleCount,
         &D::m_nAxleCount,
         {},
         nullptr,
         [](const D& d) { return platform::Between(0, d.MaxAxles()); }},
        {IDC_AXLE_WEIGHT, &decl::kAxleWeight, &D::m_dAxleWeight},
        {IDC_MIN_SPACING, &decl::kAxleMinSpacing, &D::m_dMinSpacing},
        {IDC_MAX_SPACING, &decl::kAxleMaxSpacing, &D::m_dMaxSpacing},
        {IDC_TANDEM_AXLE1, &decl::kTandemAxle1, &D::m_dTandemAxle1},
        {IDC_TANDEM_AXLE2, &decl::kTandemAxle2, &D::m_dTandemAxle2},
        {IDC_TANDEM_SPACING, &decl::kTandemSpacing, &D::m_dTandemSpacing},
        {IDC_LANE_LOAD, &decl::kLaneLoad, &D::m_dLaneLoad},
        {IDC_LANE_MOMENT_LOAD, &decl::kLaneMomentLoad, &D::m_dLaneMomentLoad},
        {IDC_LANE_SHEAR_LOAD, &decl::kLaneShearLoad, &D::m_dLaneShearLoad},
    };
    // The table is static, so the span stays valid for the life of the program.
    return fields;
}

void CTruckPropDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_VEHICLE_NAME, m_strName, kMaxVehicleName);
    ExchangeFields(dx, *this, Fields(), Metric());
    dx.Check(IDC_INCLUDE_TANDEM, m_bIncludeTandem);
    // The row labels sit in frames the user cannot type into, so they are only ever written out to
    // the dialog, never read back.
    if (!dx.Saving()) {
        SetDlgItemText(IDC_AXLE_LABEL, m_strAxleLabel);
        SetDlgItemText(IDC_SPACING_LABEL, m_strSpacingLabel);
    }
}

bool CTruckPropDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_strLibraryFolder =
        ResolveLibraryFolder(platform::kIniKeyTruckLibraryFolder, kVehicleLibraryDefaultSuffix);
    // The template's captions are in US units; in metric they are replaced before the values are
    // shown.
    if (Metric()) {
        SetDlgItemText(IDC_AXLE_WEIGHT_GROUP, "Axle Weight,kN");
        SetDlgItemText(IDC_AXLE_SPACING_GROUP, "Axle Spacing,m");
        SetDlgItemText(IDC_TANDEM_WEIGHT_GROUP, "Axle Weights,kN");
        SetDlgItemText(IDC_TANDEM_SPACING_LABEL, "Axle Spacing,m:");
        SetDlgItemText(IDC_LANE_LOAD_LABEL, "&Uniform,kN/m:");
        SetDlgItemText(IDC_LANE_MOMENT_LABEL, "P-&moment,kN:");
        SetDlgItemText(IDC_LANE_SHEAR_LABEL, "P-&shear,kN:");
    }
    SetCombinationButtons(m_nCombination);
    // The current rows are set to 0 before the lists are filled, because filling selects
    // m_nCurrentAxle and m_nCurrentSpacing.
    SelectFirstRows();
    // A count no row holds is shown as it is; OK refuses it.
    const int count = m_nAxleCount;
    FillWeightList(count);
    FillSpacingList(count);
    ShowAxlePicture(count);
    SetSpinRange(IDC_AXLE_COUNT_SPIN, 0, MaxAxles());
    // Only the spin position is clamped. A count of -2, for example, leaves the spin at 0 while
    // UpdateData below puts -2 into the box.
    SetSpinPos(IDC_AXLE_COUNT_SPIN, std::clamp(count, 0, MaxAxles()));
    // The maintenance dialog sets this flag, because it writes the vehicle itself after OK.
    if (m_bHideLibraryButtons) {
        ShowItem(IDC_TRUCK_SAVE, false);
        ShowItem(IDC_TRUCK_LIBRARY, false);
    }
    UpdateData(false);
    return true;
}

// The row edit values are overwritten from row 0 of the array, so anything not yet stored with
// StoreCurrentRows is lost.
void CTruckPropDlg::SelectFirstRows() {
    m_nCurrentAxle = 0;
    m_strAxleLabel = AxleLabel(0);
    m_dAxleWeight = m_aAxles[0].m_dWeight;
    m_nCurrentSpacing = 0;
    m_strSpacingLabel = SpacingLabel(0);
    m_dMinSpacing = m_aAxles[0].m_dMinSpacing;
    m_dMaxSpacing = m_aAxles[0].m_dMaxSpacing;
}

std::string CTruckPropDlg::WeightLine(int row) const {
    char text[64];
    // A weight of 8 in row 0 gives " 1\t 8.00"; the tab stops align the columns.
    std::snprintf(text, sizeof text, "%2.0d\t%5.2f", row + 1, m_aAxles[row].m_dWeight);
    return text;
}

// Row 0 with spacings 14 and 30 gives " 1- 2\t14.00\t30.00".
std::string CTruckPropDlg::SpacingLine(int row) const {
    char text[96];
    std::snprintf(text, sizeof text, "%2.0d-%2.0d\t%5.2f\t%5.2f", row + 1, row + 2,
                  m_aAxles[row].m_dMinSpacing, m_aAxles[row].m_dMaxSpacing);
    return text;
}

void CTruckPropDlg::FillWeightList(int count) {
    // Clamping keeps both a negative count and a count above the array size from reading outside
    // m_aAxles.
    const int rows = std::clamp(count, 0, kMaxLibraryVehicleAxles);
    ResetContent(IDC_AXLE_WEIGHT_LIST);
    SetTabStops(IDC_AXLE_WEIGHT_LIST, kWeightTabStops);
    for (int i = 0; i < rows; ++i) AddString(IDC_AXLE_WEIGHT_LIST, WeightLine(i));
    SetCurSel(IDC_AXLE_WEIGHT_LIST, m_nCurrentAxle);
    // Writing the data out also refreshes the row edits and labels from the current members.
    UpdateData(false);
}

void CTruckPropDlg::FillSpacingList(int count) {
    const int rows = std::clamp(count, 0, kMaxLibraryVehicleAxles);
    ResetContent(IDC_AXLE_SPACING_LIST);
    SetTabStops(IDC_AXLE_SPACING_LIST, kSpacingTabStops);
    // n axles give n-1 rows: with 3 axles the rows are " 1- 2" and " 2- 3".
    for (int i = 0; i + 1 < rows; ++i) AddString(IDC_AXLE_SPACING_LIST, SpacingLine(i));
    SetCurSel(IDC_AXLE_SPACING_LIST, m_nCurrentSpacing);
    UpdateData(false);
}

void CTruckPropDlg::ShowAxlePicture(int count) {
    const int id = AxlePictureId(count);
    SetItemBitmap(IDC_AXLE_PICTURE, GetToolkit().RenderBitmap(kAxlePictureSize, [id](DC& dc) {
        DrawAxlePicture(id, dc);
    }));
}

// Any code other than the "OR Lane" code checks the plus-lane button.
void CTruckPropDlg::SetCombinationButtons(int code) {
    CheckRadioButton(code == kCombineTruckOrTandemOrLane ? IDC_TRUCK_OR_TANDEM_OR_LANE
                                                         : IDC_TRUCK_OR_TANDEM_PLUS_LANE);
}

// Each row is bounds-checked against the array, not against the axle count, so a row beyond the
// count can still be written.
void CTruckPropDlg::StoreCurrentRows() {
    if (m_nCurrentAxle >= 0 && m_nCurrentAxle < kMaxLibraryVehicleAxles)
        m_aAxles[m_nCurrentAxle].m_dWeight = m_dAxleWeight;
    if (m_nCurrentSpacing >= 0 && m_nCurrentSpacing < kMaxLibraryVehicleAxles) {
        m_aAxles[m_nCurrentSpacing].m_dMinSpacing = m_dMinSpacing;
        m_aAxles[m_nCurrentSpacing].m_dMaxSpacing = m_dMaxSpacing;
    }
}

void CTruckPropDlg::OnSelchangeWeights() {
    // The new selection is read before UpdateData, so the edits still in the controls belong to
    // the old row. StoreCurrentRows files them there before the switch.
    const int picked = GetCurSel(IDC_AXLE_WEIGHT_LIST);
    if (!UpdateData(true)) return;
    StoreCurrentRows();
    if (picked >= 0 && picked < kMaxLibraryVehicleAxles) {
        m_nCurrentAxle = picked;
        m_strAxleLabel = AxleLabel(picked);
        m_dAxleWeight = m_aAxles[picked].m_dWeight;
    }
    // The list is refilled at its present length so that the stored value appears in its line.
    FillWeightList(GetCount(IDC_AXLE_WEIGHT_LIST));
}

void CTruckPropDlg::OnSelchangeSpacings() {
    const int picked = GetCurSel(IDC_AXLE_SPACING_LIST);
    if (!UpdateData(true)) return;
    StoreCurrentRows();
    if (picked >= 0 && picked < kMaxLibraryVehicleAxles) {
        m_nCurrentSpacing = picked;
        m_strSpacingLabel = SpacingLabel(picked);
        m_dMinSpacing = m_aAxles[picked].m_dMinSpacing;
        m_dMaxSpacing = m_aAxles[picked].m_dMaxSpacing;
    }
    // The + 1 turns spacing rows back into an axle count: 3 rows mean 4 axles.
    FillSpacingList(GetCount(IDC_AXLE_SPACING_LIST) + 1);
}

// Leaving an edit reads quietly: an entry refused stays as typed, for the change of row or OK
// to refuse with its message (a message here would come again as the focus moves on).
void CTruckPropDlg::OnKillfocusAxleWeight() {
    // The row in the array changes only when the typed text was read successfully.
    if (!ReadTyped()) return;
    if (m_nCurrentAxle < 0 || m_nCurrentAxle >= kMaxLibraryVehicleAxles) return;
    m_aAxles[m_nCurrentAxle].m_dWeight = m_dAxleWeight;
    FillWeightList(GetCount(IDC_AXLE_WEIGHT_LIST));
}

void CTruckPropDlg::OnKillfocusSpacing(bool minimum) {
    if (!ReadTyped()) return;
    if (m_nCurrentSpacing < 0 || m_nCurrentSpacing >= kMaxLibraryVehicleAxles) return;
    VehicleAxle& row = m_aAxles[m_nCurrentSpacing];
    (minimum ? row.m_dMinSpacing : row.m_dMaxSpacing) = minimum ? m_dMinSpacing : m_dMaxSpacing;
    FillSpacingList(GetCount(IDC_AXLE_SPACING_LIST) + 1);
}

// The count is pos + delta: pos 3 with delta +1 gives 4. A result outside 0 to MaxAxles, or a
// refused entry, returns false and changes nothing.
bool CTruckPropDlg::OnDeltaposAxleCount(int pos, int delta) {
    const int count = pos + delta;
    if (count < 0 || count > MaxAxles()) return false;
    if (!UpdateData(true)) return false;
    m_nAxleCount = count;
    FillWeightList(count);
    FillSpacingList(count);
    ShowAxlePicture(count);
    return true;
}

void CTruckPropDlg::OnCombination(int code) {
    // Typed entries are read first so that the write-back below does not lose them.
    if (!UpdateData(true)) return;
    SetCombinationButtons(code);
    m_nCombination = code;
    UpdateData(false);
}

// Save writes to the library while the dialog stays open. A refused entry or spacing writes
// nothing.
void CTruckPropDlg::OnSave() {
    if (!UpdateData(true)) return;
    StoreCurrentRows();
    // A library vehicle is one a design can take.
    if (!SpacingsAgree()) return;
    TruckLibRecord vehicle = GetVehicle();
    // The file holds the rows of the vehicle's axles only.
    for (int i = vehicle.m_nAxleCount; i < kMaxLibraryVehicleAxles; ++i) vehicle.m_aAxles[i] = {};
    // An existing file of that name triggers a question first. The result of the write is not used
    // here.
    WriteLibraryVehicle(*this, vehicle, m_strLibraryFolder,
                        "Truck name %s already exists.\nOverwrite existing truck?");
}

// The pick dialog is itself a TruckLibRecord, so it is passed straight on. The count is checked
// against this dialog's limit, and the vehicle is converted into the current units.
void CTruckPropDlg::OnLibrary() {
    CTruckLibDlg pick;
    if (pick.DoModal() != kIdOk) return;
    if (!AxleCountFits(*this, pick, MaxAxles())) return;
    SetVehicle(pick, m_nUnits);
    SetCombinationButtons(m_nCombination);
    // Everything is refreshed in the same order OnInitDialog uses: rows first, then the lists that
    // select them.
    SelectFirstRows();
    // AxleCountFits has already passed, so the count lies within the spin range and needs no
    // clamp.
    SetSpinPos(IDC_AXLE_COUNT_SPIN, m_nAxleCount);
    FillWeightList(m_nAxleCount);
    FillSpacingList(m_nAxleCount);
    ShowAxlePicture(m_nAxleCount);
    UpdateData(false);
    InvalidateItem();
}

bool CTruckPropDlg::SpacingsAgree() {
    // The rules the design file reader holds a vehicle to, on the values as shown.
    const int count = std::clamp(m_nAxleCount, 0, MaxAxles());
    std::optional<RuleFault> fault;
    int row = 0;
    // The loop stops at the first fault, after its ++row has run once more. A fault at row 2
    // therefore leaves row at 3, which the --row below turns back to 2.
    for (; row + 1 < count && !fault; ++row)
        fault = AxleSpacingFault(row, m_aAxles[row].m_dMinSpacing, m_aAxles[row].m_dMaxSpacing,
                                 Metric() ? "m" : "ft");
    int focus = IDC_MIN_SPACING;
    if (fault) {
        // The spacing row at fault comes into the edits, to be mended there.
        --row;
        if (row != m_nCurrentSpacing) {
            m_nCurrentSpacing = row;
            m_strSpacingLabel = SpacingLabel(row);
            m_dMinSpacing = m_aAxles[row].m_dMinSpacing;
            m_dMaxSpacing = m_aAxles[row].m_dMaxSpacing;
            // The list is refilled so that its selection moves to the row at fault.
            FillSpacingList(count);
        }
    } else {
        // The tandem spacing is checked only when all axle spacings pass, and the focus then goes
        // to the tandem edit.
        fault = TandemSpacingFault(m_bIncludeTandem != 0, m_dTandemSpacing);
        focus = IDC_TANDEM_SPACING;
    }
    if (!fault) return true;
    std::string text = fault->reason;
    // The reason is shown with its first letter made a capital.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    GotoDlgCtrl(focus);
    return false;
}

void CTruckPropDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The weight and spacing being edited belong to their rows, whichever control had the focus.
    StoreCurrentRows();
    if (!SpacingsAgree()) return;
    EndDialog(kIdOk);
}

}  // namespace kordel
