// "Vehicle Library" (maintenance): New..., Edit... and Import... write .ktl files into the library
// folder and ask before replacing one.
#include "dialogs/libraries/truck_lib_maint_dlg.h"

#include <gtest/gtest.h>

#include <map>

#include "dialogs/libraries/truck_prop_dlg.h"
#include "platform/file_io.h"
#include "tests/dialogs/libraries/truck_dialog_fixture.h"
#include "tests/libraries/library_fixtures.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;
using Lines = std::vector<std::string>;

constexpr const char* kAskNew = "Vehicle name HL-93 already exists.\nOverwrite existing section?";

class TruckLibMaintDlgTest : public TruckDialogTest {
  protected:
    /// Runs the maintenance dialog with `script`, then the properties dialogs it opens with
    /// `properties` in order.
    void Run(std::function<void(DialogDriver&)> script,
             std::vector<std::function<void(DialogDriver&)>> properties = {}) {
        toolkit.QueueDialog(std::move(script));
        for (auto& p : properties) toolkit.QueueDialog(std::move(p));
        dlg.DoModal();
    }
    CTruckLibMaintDlg dlg;
};

TEST_F(TruckLibMaintDlgTest, NewStartsFromTheHl93DesignTruckAndWritesItBackInUsUnitsExactly) {
    // HL-93 is the design truck of 8, 32 and 32 kip, 14 ft and then 14 to 30 ft apart (AASHTO
    // LRFD Art. 3.6.1.2.2), with the 0.64-klf lane and the tandem of 4 ft. In metres: 14 and 30 ft
    // x 0.3048 = 4.2672 and 9.144 m; 8 kip x 4.4482 = 35.59 kN; 0.64 x 14.5939 = 9.340096 kN/m.
    struct Case {
        int units;
        Lines weights, spacings;
        const char* lane;
        const char* tandemSpacing;
    };
    const Case cases[] = {
        {kUnitsUS,
         {" 1\t 8.00", " 2\t32.00", " 3\t32.00"},
         {" 1- 2\t14.00\t14.00", " 2- 3\t14.00\t30.00"},
         "0.64",
         "4"},
        {kUnitsMetric,
         {" 1\t35.59", " 2\t142.34", " 3\t142.34"},
         {" 1- 2\t 4.27\t 4.27", " 2- 3\t 4.27\t 9.14"},
         "9.3401",  // 0.64 x 14.5939 = 9.340096, to six digits
         "1.2192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units == kUnitsUS ? "US" : "metric");
        std::filesystem::remove(platform::JoinPath(library, "HL-93.ktl"));
        dlg.m_nUnits = c.units;
        Run(
            [](DialogDriver& d) {
                EXPECT_EQ(d.Caption(), "Vehicle Library");
                d.Click(IDC_TRUCK_NEW);
                EXPECT_EQ(d.Items(IDC_TRUCK_FILES), (Lines{"[Up one directory]", "HL-93.ktl"}))
                    << "listed again";
                d.Ok();
            },
            {[&c](DialogDriver& d) {
                EXPECT_EQ(d.Caption(), "Vehicle Properties");
                EXPECT_FALSE(d.IsVisible(IDC_TRUCK_SAVE));
                EXPECT_FALSE(d.IsVisible(IDC_TRUCK_LIBRARY));
                EXPECT_EQ(d.Text(IDC_VEHICLE_NAME), "HL-93");
                EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST), c.weights);
                EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST), c.spacings);
                EXPECT_EQ(d.Text(IDC_LANE_LOAD), c.lane);
                EXPECT_EQ(d.Text(IDC_TANDEM_SPACING), c.tandemSpacing);
                d.Ok();
            }});
        EXPECT_TRUE(Messages().empty());
        const TruckLibRecord written = Read("HL-93.ktl");
        ASSERT_EQ(written.m_nAxleCount, 3);
        EXPECT_EQ(written.m_aAxles[0], (VehicleAxle{8, 14, 14})) << "kip; ft to the next axle";
        EXPECT_EQ(written.m_aAxles[1], (VehicleAxle{32, 14, 30}));
        EXPECT_EQ(written.m_aAxles[2], (VehicleAxle{32, 0, 0}));
        EXPECT_EQ(written, StandardVehicle()) << "0.64 klf and 4 ft exactly, whatever the units";
    }
}

TEST_F(TruckLibMaintDlgTest, TheLargestAxleCountTypedIntoNewWithReturnIsShownBeforeItIsSaved) {
    // Return in No. Axles takes the count and stays in the dialog: the rows of a vehicle of 100
    // axles are shown (refilled and drawn once) before anything is saved; the next Return is OK.
    const std::string file = platform::JoinPath(library, "HL-93.ktl");
    std::filesystem::remove(file);
    const auto properties = [&](DialogDriver& d) {
        d.Type(IDC_AXLE_COUNT, "100");
        const int pictures = toolkit.BitmapsRendered();
        d.TakeCalls();
        EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
        std::map<int, int> calls = d.TakeCalls();
        EXPECT_FALSE(d.Ended()) << "the dialog stays open";
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing saved yet";
        EXPECT_EQ(d.FocusId(), IDC_AXLE_COUNT);
        EXPECT_EQ(d.Text(IDC_AXLE_COUNT), "100");
        const Lines weights = d.Items(IDC_AXLE_WEIGHT_LIST);
        const Lines spacings = d.Items(IDC_AXLE_SPACING_LIST);
        ASSERT_EQ(weights.size(), 100u);
        ASSERT_EQ(spacings.size(), 99u);
        EXPECT_EQ(weights[2], " 3\t32.00") << "HL-93's axles kept";
        EXPECT_EQ(weights[99], "100\t 0.00");
        EXPECT_EQ(spacings[98], "99-100\t 0.00\t 0.00");
        EXPECT_EQ(toolkit.BitmapsRendered(), pictures + 1) << "the axle picture drawn once";
        // Each list emptied, filled a line at a time and selected once, no more.
        EXPECT_LE(calls[IDC_AXLE_WEIGHT_LIST], 100 + 5);
        EXPECT_LE(calls[IDC_AXLE_SPACING_LIST], 99 + 5);
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_TRUE(d.Ended()) << "the next Return is OK's";
    };
    Run([](DialogDriver& d) { d.Click(IDC_TRUCK_NEW); }, {properties});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Read("HL-93.ktl").m_nAxleCount, 100);
}

TEST_F(TruckLibMaintDlgTest, NewAsksBeforeReplacingAVehicleOfTheSameName) {
    const TruckLibRecord mine = Vehicle("HL-93", 2);
    Write(mine, "HL-93.ktl");
    host.QueueAnswer(MsgResult::No);
    Run(
        [](DialogDriver& d) {
            d.Click(IDC_TRUCK_NEW);
            d.Click(IDC_TRUCK_NEW);
            d.Cancel();
        },
        {[](DialogDriver& d) { d.Ok(); }, [](DialogDriver& d) { d.Cancel(); }});
    EXPECT_EQ(Messages(), (Lines{kAskNew}));
    EXPECT_EQ(Read("HL-93.ktl"), mine) << "No keeps the file";
}

TEST_F(TruckLibMaintDlgTest, EditRewritesItsOwnFileAndARenamedVehicleGoesToANewOne) {
    Write(Vehicle("Mine", 2), "Mine.ktl");
    Write(Vehicle("Other", 2), "Other.ktl");
    host.QueueAnswer(MsgResult::Ok);  // "Click a vehicle file first."
    host.QueueAnswer(MsgResult::No);  // replace Other.ktl?
    Run(
        [](DialogDriver& d) {
            d.Click(IDC_TRUCK_EDIT);            // nothing clicked yet
            d.DoubleClick(IDC_TRUCK_FILES, 1);  // "Mine.ktl"
            d.Click(IDC_TRUCK_EDIT);            // the vehicle as written, with no click in between
            d.Click(IDC_TRUCK_EDIT);
            d.Ok();
        },
        {[](DialogDriver& d) {
             EXPECT_EQ(d.Text(IDC_VEHICLE_NAME), "Mine");
             EXPECT_FALSE(d.IsVisible(IDC_TRUCK_SAVE));
             d.Type(IDC_TANDEM_SPACING, "6");
             d.Ok();  // over its own file: no question
         },
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(IDC_TANDEM_SPACING), "6");
             d.Type(IDC_VEHICLE_NAME, "Renamed");
             d.Ok();
         },
         [](DialogDriver& d) {
             d.Type(IDC_VEHICLE_NAME, "Other");
             d.Ok();  // someone else's file: asked, and No keeps it
         }});
    EXPECT_EQ(Messages(),
              (Lines{"Click a vehicle file first.",
                     "Vehicle name Other already exists.\nOverwrite existing section?"}));
    EXPECT_EQ(LibraryFiles(), (Lines{"Mine.ktl", "Other.ktl", "Renamed.ktl"}));
    EXPECT_EQ(Read("Mine.ktl").m_dTandemSpacing, 6.0);
    EXPECT_EQ(Read("Renamed.ktl").m_dTandemSpacing, 6.0);
    EXPECT_EQ(Read("Other.ktl"), Vehicle("Other", 2)) << "No kept it";
}

TEST_F(TruckLibMaintDlgTest, AVehicleFromAnotherFolderIsWrittenIntoTheLibrary) {
    const std::string elsewhere = temp / "elsewhere/";
    const std::string far = Write(Vehicle("Far", 2), "Far.ktl", elsewhere);
    const auto doubleClickRow = [](DialogDriver& d, const std::string& text) {
        const Lines rows = d.Items(IDC_TRUCK_FILES);
        const auto it = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(it, rows.end()) << text;
        d.DoubleClick(IDC_TRUCK_FILES, static_cast<int>(it - rows.begin()));
    };
    Run(
        [&](DialogDriver& d) {
            // Up from ".../Documents/Dravnick Technologies/Kordel V4/Vehicle Library/".
            for (int i = 0; i < 4; ++i) doubleClickRow(d, "[Up one directory]");
            doubleClickRow(d, "elsewhere");
            EXPECT_EQ(dlg.BrowsePath(), elsewhere);
            doubleClickRow(d, "Far.ktl");
            d.Ok();
        },
        {[](DialogDriver& d) {
            d.Type(IDC_LANE_LOAD, "0.7");
            d.Ok();
        }});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Read("Far.ktl").m_dLaneLoad, 0.7);
    CTruckLibDoc original;
    ASSERT_TRUE(original.OnOpenDocument(far));
    EXPECT_EQ(original.m_dLaneLoad, 0.5) << "the file it came from stays as it was";
}

TEST_F(TruckLibMaintDlgTest, ImportWritesEachArchiveVehicleAndAsksForThoseThatExist) {
    Write(Vehicle("HL-93", 2), "HL-93.ktl");
    ByteWriter w;
    w.Str("1.00").I32(5);
    WriteVehicleBody(w, "HL-93", 3);
    WriteVehicleBody(w, "A/B", 2);
    WriteVehicleBody(w, "AB", 4);
    WriteVehicleBody(w, "Last", 1);
    // The fifth record is cut short.
    w.Str("Cut").I32(3).F64(1);
    const std::string archive = temp / "trucks.dat";
    platform::WriteFileAtomically(archive, w.Data());
    host.QueueFileName(archive);
    host.QueueAnswer(MsgResult::No);   // HL-93: keep the old file
    host.QueueAnswer(MsgResult::Yes);  // AB: replace A/B's file
    Run([](DialogDriver& d) {
        d.Click(IDC_TRUCK_IMPORT);
        d.Cancel();
    });
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[0], "HL-93 already exists. Overwrite?");
    EXPECT_EQ(Messages()[1], "AB already exists. Overwrite?") << "A/B was written as AB.ktl";
    EXPECT_EQ(LibraryFiles(), (Lines{"AB.ktl", "HL-93.ktl", "Last.ktl"}));
    EXPECT_EQ(Read("HL-93.ktl").m_nAxleCount, 2) << "No kept it";
    EXPECT_EQ(Read("AB.ktl").m_strName, "AB");
    EXPECT_EQ(Read("Last.ktl").m_nAxleCount, 1) << "written before the damaged record";
}

}  // namespace
}  // namespace kordel::test
