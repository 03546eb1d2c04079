// "Add Additional Vehicles": rating vehicles taken out of the vehicle library with the arrow
// button, removed, the list's 30 places, files that cannot be read or do not fit a record, and
// another folder listed through "Browse...".
#include "dialogs/input/add_vehicles_dlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "controls/file_pick_ctrl.h"
#include "controls/folder_browser.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "platform/file_io.h"
#include "platform/ui/headless_controls.h"
#include "tests/dialogs/libraries/truck_dialog_fixture.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::kIdOk;
using platform::ui::MouseAction;

/// Presses and releases the arrow button, as a click of the mouse does.
void ClickAdd(DialogDriver& d) {
    // ClickAdd reaches the arrow through its window and sends it mouse events rather than calling
    // Click. The assert returns from ClickAdd only, so a test that calls it goes on after a
    // failure.
    platform::ui::HeadlessControl* arrow = d.ControlWindow(IDC_ADD_VEHICLE);
    ASSERT_NE(arrow, nullptr) << "the arrow button's window";
    arrow->Mouse(MouseAction::LeftDown, {10, 10});
    arrow->Mouse(MouseAction::LeftUp, {10, 10});
}

// Each test fills the fixture's library folder with .ktl files, then opens a fresh CAddVehiclesDlg
// whose members stand for the vehicles already chosen.
class AddVehiclesDlgTest : public TruckDialogTest {
  protected:
    // The script is queued before DoModal, so it runs inside the modal loop, and the dialog's
    // return code comes back to the test.
    int Run(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return dlg.DoModal();
    }
    // Only the first m_nVehicleCount records count as chosen; any slots past the count are left
    // out.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int v = 0; v < dlg.m_nVehicleCount; ++v) names.push_back(dlg.m_aVehicles[v].m_strName);
        return names;
    }
    CAddVehiclesDlg dlg;
};

// Heavy is added once, the repeat click is refused, Alpha follows, then "Kept" at index 0 is
// removed; the records handed back must keep that order and hold Heavy's values converted from
// double to float.
TEST_F(AddVehiclesDlgTest, AddTakesTheWholeVehicleInSinglePrecisionAndRemoveKeepsTheOrder) {
    TruckLibRecord heavy = Vehicle("Heavy", 4);
    heavy.m_dLaneLoad = 0.64;  // klf: held as the nearest float
    Write(heavy, "Heavy.ktl");
    Write(Vehicle("Alpha", 2), "Alpha.ktl");
    // A file without the .ktl extension in the same folder must not appear in the library list.
    platform::WriteFileAtomically(platform::JoinPath(library, "notes.txt"), std::string("x"));
    // One vehicle is already chosen before the dialog opens, so the selected list starts with it
    // and new vehicles go after it.
    dlg.m_nVehicleCount = 1;
    dlg.m_aVehicles[0].m_strName = "Kept";
    EXPECT_EQ(
        Run([&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Add Additional Vehicles");
            EXPECT_EQ(d.Items(IDC_LIBRARY_VEHICLES), (std::vector<std::string>{"Alpha", "Heavy"}))
                << "the file titles of the .ktl files, sorted";
            EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES), (std::vector<std::string>{"Kept"}));
            EXPECT_EQ(d.Text(IDC_SELECTED_FOLDER), FolderLabel(library, kSelectedFolderChars));
            EXPECT_FALSE(d.IsVisible(IDC_EDIT_VEHICLE));
            ClickAdd(d);  // nothing chosen in the library: nothing added
            d.Choose(IDC_LIBRARY_VEHICLES, "Heavy");
            ClickAdd(d);
            ClickAdd(d);  // the same vehicle again: a vehicle is rated once
            d.Choose(IDC_LIBRARY_VEHICLES, "Alpha");
            ClickAdd(d);
            EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES),
                      (std::vector<std::string>{"Kept", "Heavy", "Alpha"}));
            d.Choose(IDC_SELECTED_VEHICLES, 0);
            d.Click(IDC_REMOVE_VEHICLE);
            EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES), (std::vector<std::string>{"Heavy", "Alpha"}));
            d.Ok();
        }),
        kIdOk);
    // After "Kept" is removed, Heavy moves to slot 0, which is why r reads m_aVehicles[0] below.
    ASSERT_EQ(Names(), (std::vector<std::string>{"Heavy", "Alpha"}));
    const VehicleRecord& r = dlg.m_aVehicles[0];
    EXPECT_EQ(r.m_nAxleCount, 4);
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(r.m_afAxles[a][kAxleWeight], static_cast<float>(heavy.m_aAxles[a].m_dWeight));
        EXPECT_EQ(r.m_afAxles[a][kAxleMinSpacing],
                  static_cast<float>(heavy.m_aAxles[a].m_dMinSpacing));
        EXPECT_EQ(r.m_afAxles[a][kAxleMaxSpacing],
                  static_cast<float>(heavy.m_aAxles[a].m_dMaxSpacing));
    }
    // Slot 4 lies past Heavy's axle count of 4 and stays zero.
    EXPECT_EQ(r.m_afAxles[4][kAxleWeight], 0.0f);
    // The double 0.64 cast to float gives the same value as the literal 0.64f, so exact equality
    // holds.
    EXPECT_EQ(r.m_fLaneLoad, 0.64f);
    EXPECT_EQ(r.m_fLaneMomentLoad, 18.0f);
    EXPECT_EQ(r.m_fLaneShearLoad, 26.0f);
    EXPECT_EQ(r.m_bIncludeTandem, 1);
    EXPECT_EQ(r.m_fTandemAxle1, 24.0f);
    EXPECT_EQ(r.m_fTandemAxle2, 23.0f);
    EXPECT_EQ(r.m_fTandemSpacing, 5.0f);
    EXPECT_EQ(r.m_nCombination, kCombineTruckOrTandemOrLane);
    // The only message comes from the second Heavy click; the click with nothing chosen adds
    // nothing and shows nothing.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Heavy is in the list already: a vehicle is rated once."});
}

TEST_F(AddVehiclesDlgTest, AVehicleWhoseSpacingsAreOutOfOrderIsNotAdded) {
    // The library does not save such a vehicle; a file written by another hand is refused
    // when it is read, and nothing is added.
    TruckLibRecord crossed = Vehicle("Crossed", 3);
    crossed.m_aAxles[0].m_dMinSpacing = 12;  // above its maximum of 9 ft
    {
        // Saving through the document with min 12 above max 9 must fail, so the bad file below has
        // to be made by patching bytes.
        CTruckLibDoc doc;
        static_cast<TruckLibRecord&>(doc) = crossed;
        EXPECT_FALSE(doc.OnSaveDocument(platform::JoinPath(library, "Refused.ktl")));
    }
    auto bytes = platform::ReadWholeFile(Write(Vehicle("Crossed", 3), "Crossed.ktl"));
    // version (8), name (1 + 7), axle count (4), axle 1 weight (8): its smallest spacing
    const double twelve = 12.0;
    // The first axle's smallest spacing starts at 8 + 1 + 7 + 4 + 8 = 28 bytes: 1 + 7 is the
    // length byte plus the seven letters of "Crossed".
    std::memcpy(bytes.data() + 8 + 1 + 7 + 4 + 8, &twelve, sizeof twelve);
    platform::WriteFileAtomically(platform::JoinPath(library, "Crossed.ktl"), bytes);
    // Messages from writing the files are cleared, so only the refusal on reading is checked.
    host.ClearMessages();
    Run([](DialogDriver& d) {
        d.Choose(IDC_LIBRARY_VEHICLES, "Crossed");
        ClickAdd(d);
        EXPECT_TRUE(d.Items(IDC_SELECTED_VEHICLES).empty());
        d.Ok();
    });
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Unexpected file format.\nVehicle Crossed: the minimum spacing of "
                              "axles 1-2, 12 ft, is above its maximum, 9 ft."});
}

TEST_F(AddVehiclesDlgTest, ThirtyVehiclesAtMostAndNoRecordFromAFileThatCannotBeTaken) {
    Write(Vehicle("Good", 2), "Good.ktl");
    // The file is written with 31 axles, one more than the 30 a record can hold, so reading works
    // but taking it into a record is refused.
    Write(Vehicle("Long", 31), "Long.ktl");  // the library file holds it; a record cannot
    platform::WriteFileAtomically(platform::JoinPath(library, "Bad.ktl"), std::string("abc"));
    // 29 vehicles are already chosen, so one good add fills the 30 places.
    dlg.m_nVehicleCount = 29;
    for (int v = 0; v < 29; ++v) dlg.m_aVehicles[v].m_strName = "V" + std::to_string(v);
    Run([&](DialogDriver& d) {
        d.Choose(IDC_LIBRARY_VEHICLES, "Bad");
        ClickAdd(d);
        d.Choose(IDC_LIBRARY_VEHICLES, "Long");
        ClickAdd(d);
        EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES).size(), 29u) << "neither file gave a record";
        d.Choose(IDC_LIBRARY_VEHICLES, "Good");
        ClickAdd(d);
        EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES).size(), 30u);
        // Good is already in the full list, yet the message is the 30-vehicle limit and not the
        // duplicate one, so the count is checked first.
        ClickAdd(d);
        EXPECT_EQ(d.Items(IDC_SELECTED_VEHICLES).size(), 30u);
        // Removing the last entry only shortens the list.
        d.Choose(IDC_SELECTED_VEHICLES, 29);
        d.Click(IDC_REMOVE_VEHICLE);
        d.Ok();
    });
    EXPECT_EQ(dlg.m_nVehicleCount, 29);
    EXPECT_EQ(dlg.m_aVehicles[28].m_strName, "V28");
    // The removed slot is reset to a default VehicleRecord, not left holding Good.
    EXPECT_EQ(dlg.m_aVehicles[29], VehicleRecord{}) << "no record left behind the list";
    // The 3-byte Bad.ktl fails on its first 8-byte value, the version at byte 0.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Unexpected file format.\nThe file ends at byte 3, short of "
                              "a value of 8 bytes at byte 0.",
                              "Vehicle Long has 31 axles; a vehicle may have at most 30.",
                              "Cannot add more than 30 vehicles."}));
}

TEST_F(AddVehiclesDlgTest, BrowseListsAnotherFolderForThisDialogOnly) {
    Write(Vehicle("Here", 2), "Here.ktl");
    // The second folder is a subfolder of the library. Write takes it as the folder to write
    // There.ktl into.
    const std::string other = platform::JoinPath(library, "More/");
    Write(Vehicle("There", 2), "There.ktl", other);
    Run([&](DialogDriver& d) {
        // Cancelled: the same folder and list again.
        toolkit.QueueDialog([](DialogDriver& pick) {
            EXPECT_EQ(pick.Caption(), CAddVehiclesDlg::kBrowseTitle);
            pick.Cancel();
        });
        d.Click(IDC_BROWSE_VEHICLE_FOLDER);
        EXPECT_EQ(d.Items(IDC_LIBRARY_VEHICLES), (std::vector<std::string>{"Here"}));
        EXPECT_EQ(d.Text(IDC_SELECTED_FOLDER), FolderLabel(library, kSelectedFolderChars));
        // Another folder chosen: its vehicles, which can be added.
        toolkit.QueueDialog([](DialogDriver& pick) {
            pick.DoubleClick(IDC_PICK_LIST, 1);  // into "More"
            pick.Ok();
        });
        d.Click(IDC_BROWSE_VEHICLE_FOLDER);
        EXPECT_EQ(d.Items(IDC_LIBRARY_VEHICLES), (std::vector<std::string>{"There"}));
        EXPECT_EQ(d.Text(IDC_SELECTED_FOLDER), FolderLabel(other, kSelectedFolderChars));
        d.Choose(IDC_LIBRARY_VEHICLES, "There");
        ClickAdd(d);
        d.Ok();
    });
    EXPECT_EQ(Names(), (std::vector<std::string>{"There"}));
    // Browsing changes only this dialog's list; the stored library folder setting keeps its value.
    EXPECT_EQ(Ini(platform::kIniSectionOptions, platform::kIniKeyTruckLibraryFolder), "null")
        << "the settings keep the default library folder, the key written as it opened";
}

}  // namespace
}  // namespace kordel::test
