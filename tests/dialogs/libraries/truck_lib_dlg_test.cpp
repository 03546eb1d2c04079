// "Vehicle Library" (taking a vehicle): picking a vehicle out of the library folder with the
// browser.
#include "dialogs/libraries/truck_lib_dlg.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "tests/dialogs/libraries/truck_dialog_fixture.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::kIdOk;

class TruckLibDlgTest : public TruckDialogTest {
  protected:
    // Queues the script before DoModal so the toolkit can drive the dialog while it is modal, and
    // returns the DoModal result.
    int Run(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return dlg.DoModal();
    }
    CTruckLibDlg dlg;
};

TEST_F(TruckLibDlgTest, TheLastFileClickedIsTheVehicleOkReturnsWithNothingBeyondItsAxles) {
    Write(Vehicle("Five", 5), "Five.ktl");
    Write(Vehicle("Three", 3), "Three.ktl");
    // A non-.ktl file and a subfolder are added so the expected list can show that other files are
    // left out and folders are kept.
    platform::WriteFileAtomically(platform::JoinPath(library, "notes.txt"), std::string("x"));
    platform::CreateFolders(platform::JoinPath(library, "Older"));
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Vehicle Library");
                  EXPECT_EQ(dlg.BrowsePath(), library) << "it opens on the library";
                  EXPECT_EQ(d.Text(IDC_TRUCK_FOLDER), FolderLabel(library, kTruckFolderChars));
                  // Folders are listed before files, and "[Up one directory]" always comes first,
                  // which fixes the row indices used by the double-click test.
                  EXPECT_EQ(d.Items(IDC_TRUCK_FILES),
                            (std::vector<std::string>{"[Up one directory]", "Older", "Five.ktl",
                                                      "Three.ktl"}))
                      << "folders and .ktl files only";
                  EXPECT_FALSE(d.IsVisible(IDC_TRUCK_FILE_TYPE));
                  d.Choose(IDC_TRUCK_FILES, "Five.ktl");
                  d.Choose(IDC_TRUCK_FILES, "Three.ktl");
                  d.Ok();
              }),
              kIdOk);
    // The expected record is a fresh three-axle vehicle, so any axles left over from Five.ktl
    // (indices 3 and 4) would make the comparison fail.
    EXPECT_EQ(static_cast<const TruckLibRecord&>(dlg), Vehicle("Three", 3))
        << "the file clicked last, rows 3 and 4 of the five-axle vehicle gone";
}

TEST_F(TruckLibDlgTest, ADoubleClickWalksTheFoldersAndPicksAFileInOneStep) {
    // The trailing slash matters because BrowsePath is compared with this exact string.
    const std::string other = platform::JoinPath(library, "Older/");
    Write(Vehicle("Old", 2), "Old.ktl", other);
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  d.DoubleClick(IDC_TRUCK_FILES, 1);  // "Older"
                  EXPECT_EQ(dlg.BrowsePath(), other);
                  d.DoubleClick(IDC_TRUCK_FILES, 0);  // "[Up one directory]"
                  EXPECT_EQ(dlg.BrowsePath(), library);
                  // Row 1 is "Older" again after going up; inside it, row 1 is "Old.ktl", because
                  // row 0 is the up row.
                  d.DoubleClick(IDC_TRUCK_FILES, 1);
                  d.DoubleClick(IDC_TRUCK_FILES, 1);  // "Old.ktl"
                  EXPECT_TRUE(d.Ended());
              }),
              kIdOk);
    EXPECT_EQ(dlg.m_strName, "Old");
    // The next opening starts in the library folder again.
    Run([&](DialogDriver&) { EXPECT_EQ(dlg.BrowsePath(), library); });
}

TEST_F(TruckLibDlgTest, ADamagedFileOrNoFileAtAllIsNoVehicle) {
    Write(Vehicle("Good", 2), "Good.ktl");
    // A 3-byte file is too short for the first 8-byte value, which produces the format message
    // checked below.
    platform::WriteFileAtomically(platform::JoinPath(library, "Bad.ktl"), std::string("abc"));
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  // OK with no file chosen shows a message and leaves the dialog open.
                  d.Ok();
                  EXPECT_FALSE(d.Ended()) << "OK before any file was clicked";
                  d.Choose(IDC_TRUCK_FILES, "Good.ktl");
                  d.Choose(IDC_TRUCK_FILES, "Bad.ktl");
                  d.Ok();
              }),
              kIdOk);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Click a vehicle file first.",
                                        "Unexpected file format.\nThe file ends at byte 3, short "
                                        "of a value of 8 bytes at byte 0."}));
    // A file that fails to read leaves the vehicle from the previous click in place.
    EXPECT_EQ(dlg.m_strName, "Good") << "the vehicle read before the damaged file";
}

}  // namespace
}  // namespace kordel::test
