// "Vehicle Properties": what it shows of a vehicle in US and metric units, the editing of the
// axle rows, and what it hands back and saves.
#include "dialogs/libraries/truck_prop_dlg.h"

#include <gtest/gtest.h>

#include "dialogs/libraries/truck_lib_dlg.h"
#include "document/unit_conversions.h"
#include "platform/ui/recording_dc.h"
#include "tests/dialogs/libraries/truck_dialog_fixture.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::kIdCancel;
using platform::ui::kIdOk;
using platform::ui::kKeyReturn;
using Lines = std::vector<std::string>;

// Fixture for the vehicle properties dialog. gtest builds a new fixture for each test, so every
// test starts with a fresh `dlg`. The dialog always runs modally, driven by scripts queued on the
// toolkit before `DoModal` opens it.
class TruckPropDlgTest : public TruckDialogTest {
  protected:
    // The script is queued first because the toolkit plays it when `DoModal` opens the dialog. The
    // result is what `DoModal` returns: `kIdOk` or `kIdCancel` in these tests, depending on how
    // the script ends.
    int Run(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return dlg.DoModal();
    }
    /// Runs the dialog with `script`, whose Library... picks `file`.
    void RunWithPick(std::function<void(DialogDriver&)> script, const std::string& file) {
        // Queueing order follows the order the dialogs open. The first script runs in the
        // properties dialog and clicks Library... there, which opens the library dialog that the
        // second script then serves.
        toolkit.QueueDialog(std::move(script));
        // `file` is copied into the lambda, so the picking script keeps its own name whenever the
        // library dialog opens.
        toolkit.QueueDialog([file](DialogDriver& d) {
            d.Choose(IDC_TRUCK_FILES, file);
            d.Ok();
        });
        // The return value is dropped because callers judge the outcome by the vehicle the dialog
        // holds afterwards.
        dlg.DoModal();
    }
    // The dialog under test. Tests set its public members, such as `m_nMaxAxles` and
    // `m_bHideLibraryButtons`, between `SetVehicle` and `DoModal`.
    CTruckPropDlg dlg;
};

TEST_F(TruckPropDlgTest, HL93InUsUnitsListsItsAxlesInTheListFormats) {
    // In US units the record's values are shown as stored, with no conversion.
    dlg.SetVehicle(StandardVehicle(), kUnitsUS);
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Vehicle Properties");
        EXPECT_EQ(d.Text(IDC_VEHICLE_NAME), "HL-93");
        EXPECT_EQ(d.Text(IDC_AXLE_COUNT), "3");
        // "%2.0d\t%5.2f" and "%2.0d-%2.0d\t%5.2f\t%5.2f"; the third row's spacings are not shown.
        // The design truck: 14 ft, then 14 to 30 ft to the rear axle (AASHTO LRFD 3.6.1.2.2).
        EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST), (Lines{" 1\t 8.00", " 2\t32.00", " 3\t32.00"}));
        // Three axles give two spacing rows, because row i joins axle i to axle i+1 and shows its
        // minimum, then its maximum.
        EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST),
                  (Lines{" 1- 2\t14.00\t14.00", " 2- 3\t14.00\t30.00"}));
        // Both lists hold tab-separated rows, so these stops decide how their columns line up.
        EXPECT_EQ(d.TabStops(IDC_AXLE_WEIGHT_LIST), (std::vector<int>{24, 50}));
        EXPECT_EQ(d.TabStops(IDC_AXLE_SPACING_LIST), (std::vector<int>{25, 50}));
        // The first weight row is current on opening, so the edits and labels show axle 1 and
        // spacing 1-2.
        EXPECT_EQ(d.Selection(IDC_AXLE_WEIGHT_LIST), 0);
        EXPECT_EQ(d.Text(IDC_AXLE_LABEL), " 1");
        EXPECT_EQ(d.Text(IDC_SPACING_LABEL), " 1- 2");
        EXPECT_EQ(d.Text(IDC_AXLE_WEIGHT), "8");
        EXPECT_EQ(d.Text(IDC_MIN_SPACING), "14");
        EXPECT_EQ(d.Text(IDC_MAX_SPACING), "14");
        EXPECT_EQ(d.Text(IDC_LANE_LOAD), "0.64");
        EXPECT_EQ(d.Text(IDC_AXLE_WEIGHT_GROUP), "Axle Weight,kip");
        EXPECT_EQ(d.Text(IDC_LANE_LOAD_LABEL), "&Uniform,klf:");
        EXPECT_TRUE(d.IsChecked(IDC_TRUCK_OR_TANDEM_PLUS_LANE));
        EXPECT_TRUE(d.IsChecked(IDC_INCLUDE_TANDEM));
        // The spin's upper bound is the number of axles the edited record holds, as the refusal
        // test below shows.
        EXPECT_EQ(d.SpinRange(IDC_AXLE_COUNT_SPIN), (std::pair{0, 100})) << "a library vehicle's";
        EXPECT_EQ(d.SpinPos(IDC_AXLE_COUNT_SPIN), 3);
        // Save and Library... are shown by default and hidden only when `m_bHideLibraryButtons` is
        // set before the dialog opens.
        EXPECT_TRUE(d.IsVisible(IDC_TRUCK_SAVE));
        EXPECT_TRUE(d.IsVisible(IDC_TRUCK_LIBRARY));
        d.Cancel();
    });
    // Axle counts map to three pictures: 0 to none, 3 to three, and any count above three to the
    // shared "more" picture.
    EXPECT_EQ(AxlePictureId(0), IDB_AXLES_NONE);
    EXPECT_EQ(AxlePictureId(3), IDB_AXLES_THREE);
    EXPECT_EQ(AxlePictureId(4), IDB_AXLES_MORE);
}

TEST_F(TruckPropDlgTest, HL93InMetricShowsKilonewtonsAndMetresAndComesBackToTheLastBit) {
    dlg.SetVehicle(StandardVehicle(), kUnitsMetric);
    // The script ends with OK, so `Run` must return `kIdOk`.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  // 8 kip x 4.4482 = 35.5856 kN; 14 and 30 ft x 0.3048 = 4.2672 and 9.144 m.
                  EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST),
                            (Lines{" 1\t35.59", " 2\t142.34", " 3\t142.34"}));
                  EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST),
                            (Lines{" 1- 2\t 4.27\t 4.27", " 2- 3\t 4.27\t 9.14"}));
                  EXPECT_EQ(d.Text(IDC_LANE_LOAD), "9.3401")
                      << "0.64 x 14.5939 = 9.340096 kN/m, to six digits";
                  EXPECT_EQ(d.Text(IDC_TANDEM_SPACING), "1.2192") << "4 x 0.3048 m";
                  EXPECT_EQ(d.Text(IDC_AXLE_WEIGHT_GROUP), "Axle Weight,kN");
                  EXPECT_EQ(d.Text(IDC_AXLE_SPACING_GROUP), "Axle Spacing,m");
                  EXPECT_EQ(d.Text(IDC_TANDEM_WEIGHT_GROUP), "Axle Weights,kN");
                  EXPECT_EQ(d.Text(IDC_TANDEM_SPACING_LABEL), "Axle Spacing,m:");
                  EXPECT_EQ(d.Text(IDC_LANE_LOAD_LABEL), "&Uniform,kN/m:");
                  EXPECT_EQ(d.Text(IDC_LANE_MOMENT_LABEL), "P-&moment,kN:");
                  EXPECT_EQ(d.Text(IDC_LANE_SHEAR_LABEL), "P-&shear,kN:");
                  // Visiting every row and edit changes nothing.
                  d.Choose(IDC_AXLE_WEIGHT_LIST, 1);
                  d.Focus(IDC_MIN_SPACING);
                  d.Focus(IDC_MAX_SPACING);
                  d.Choose(IDC_AXLE_SPACING_LIST, 1);
                  d.Ok();
              }),
              kIdOk);
    // 14 x 0.3048 / 0.3048 is not 14 in doubles: the values left alone keep their US bits.
    ASSERT_NE(ConvertFeetMeters(0, ConvertFeetMeters(1, 14.0)), 14.0);
    // The whole record is compared: every axle, the lane load and the tandem must come back
    // bit-identical.
    EXPECT_EQ(dlg.GetVehicle(), StandardVehicle());
}

TEST_F(TruckPropDlgTest, OkTakesTheWeightAndSpacingBeingEditedWhereverTheFocusIs) {
    dlg.SetVehicle(StandardVehicle(), kUnitsUS);
    Run([](DialogDriver& d) {
        // Both values are typed on the current rows without leaving them, so no row change has
        // stored them yet.
        d.Type(IDC_MIN_SPACING, "12");
        d.Type(IDC_AXLE_WEIGHT, "9");
        // Return ends the dialog through its default button. OK itself must therefore collect the
        // row being edited.
        d.PressKey(kKeyReturn);  // Return leaves the focus in the weight edit
        EXPECT_TRUE(d.Ended());
    });
    // In US units the values come back exactly as typed: 9 kip on axle 1 and a minimum of 12 ft on
    // spacing 1-2.
    const TruckLibRecord v = dlg.GetVehicle();
    EXPECT_EQ(v.m_aAxles[0].m_dWeight, 9.0);
    EXPECT_EQ(v.m_aAxles[0].m_dMinSpacing, 12.0);
}

TEST_F(TruckPropDlgTest, RowsAreEditedThroughTheListsAndTheCountThroughTheSpin) {
    dlg.SetVehicle(StandardVehicle(), kUnitsUS);
    Run([](DialogDriver& d) {
        // Index 2 is the third axle, hence the label " 3".
        d.Choose(IDC_AXLE_WEIGHT_LIST, 2);
        EXPECT_EQ(d.Text(IDC_AXLE_LABEL), " 3");
        d.Type(IDC_AXLE_WEIGHT, "40");
        // Leaving row 2 stores 40 into the record and rewrites its line in the "%5.2f" weight
        // format, giving "40.00".
        d.Choose(IDC_AXLE_WEIGHT_LIST, 0);
        EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST)[2], " 3\t40.00") << "the row left is rewritten";
        EXPECT_EQ(d.Selection(IDC_AXLE_WEIGHT_LIST), 0);
        d.Choose(IDC_AXLE_SPACING_LIST, 1);
        d.Type(IDC_MAX_SPACING, "30");
        // Moving the focus to the name edit is enough to store the spacing row being edited.
        d.Focus(IDC_VEHICLE_NAME);
        EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST)[1], " 2- 3\t14.00\t30.00");
        // One step up adds an axle. The lists grow to four weight rows and three spacing rows,
        // always one spacing row fewer than axles.
        d.Spin(IDC_AXLE_COUNT_SPIN, true);
        EXPECT_EQ(d.Text(IDC_AXLE_COUNT), "4");
        EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST).size(), 4u);
        EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST).size(), 3u);
        // From 4, four steps reach 0 and the fifth is held at the spin's lower bound.
        for (int i = 0; i < 5; ++i) d.Spin(IDC_AXLE_COUNT_SPIN, false);
        EXPECT_EQ(d.Text(IDC_AXLE_COUNT), "0") << "the spin stops at 0";
        EXPECT_TRUE(d.Items(IDC_AXLE_WEIGHT_LIST).empty());
        EXPECT_TRUE(d.Items(IDC_AXLE_SPACING_LIST).empty());
        // The typed count of 100 is the upper bound, so a further step up leaves it at 100.
        d.Type(IDC_AXLE_COUNT, "100");
        d.Spin(IDC_AXLE_COUNT_SPIN, true);
        EXPECT_EQ(d.Text(IDC_AXLE_COUNT), "100") << "and at the 100 a library vehicle holds";
        // The count is lowered to 1 before OK, so the record is accepted with a single axle.
        d.Type(IDC_AXLE_COUNT, "1");
        d.Click(IDC_TRUCK_OR_TANDEM_OR_LANE);
        d.Ok();
    });
    // Although the count is 1, rows 2 and 1 keep the values edited into them. Lowering the count
    // does not clear rows beyond it.
    EXPECT_EQ(dlg.m_nAxleCount, 1);
    EXPECT_EQ(dlg.m_aAxles[2].m_dWeight, 40.0);
    EXPECT_EQ(dlg.m_aAxles[1].m_dMaxSpacing, 30.0);
    // Clicking a combination's radio button sets `m_nCombination` to that combination's code.
    EXPECT_EQ(dlg.m_nCombination, kCombineTruckOrTandemOrLane);
}

TEST_F(TruckPropDlgTest, AxleCountsBeyondWhatTheRecordEditedHoldsAreRefused) {
    // The dialog takes as many axles as the record it edits holds: a library vehicle (the
    // default) or a design's vehicle 100, a record of 30 (as an additional rating vehicle) 30.
    struct Case {
        const char* what;
        int maxAxles;  // 0: the dialog's default
        int holds;
    };
    // The default case takes 100 axles and the other is limited to 30, so the same 40-axle file
    // fits one case and not the other.
    const Case cases[] = {
        {"a library vehicle", 0, 100},
        {"a record of 30 axles", 30, 30},
    };
    // A 40-axle library vehicle, used by the "read" half of each case.
    Write(Vehicle("Long", 40), "Long.ktl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `most` is the largest count accepted. It goes into the expected refusal text and is also
        // typed as the count that must pass.
        const std::string most = std::to_string(c.holds);
        const std::string refusal = "No. axles: enter a whole number between 0 and " + most + ".";
        // Typed: the data exchange refuses the count and keeps the dialog open.
        host.ClearMessages();
        // A new dialog per case, so a `m_nMaxAxles` set for one case cannot carry over to the
        // next.
        CTruckPropDlg typed;
        // A 0 in the table leaves the dialog's own default limit in place.
        if (c.maxAxles) typed.m_nMaxAxles = c.maxAxles;
        typed.SetVehicle(StandardVehicle(), kUnitsUS);
        // The script captures by reference; `c`, `most` and `refusal` live until `DoModal` returns
        // within this iteration.
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_EQ(d.SpinRange(IDC_AXLE_COUNT_SPIN), (std::pair{0, c.holds}));
            // One past the limit, 101 or 31, is refused, and the focus goes back to the count
            // edit.
            d.Type(IDC_AXLE_COUNT, std::to_string(c.holds + 1));
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), IDC_AXLE_COUNT);
            // A negative count is refused with the same text, which is why the message list holds
            // that text twice.
            d.Type(IDC_AXLE_COUNT, "-1");
            d.Ok();
            EXPECT_FALSE(d.Ended());
            // The limit itself is accepted, so the range is inclusive at both ends.
            d.Type(IDC_AXLE_COUNT, most);
            d.Ok();
            EXPECT_TRUE(d.Ended()) << most << " axles are taken";
        });
        EXPECT_EQ(typed.DoModal(), kIdOk);
        EXPECT_EQ(typed.GetVehicle().m_nAxleCount, c.holds);
        EXPECT_EQ(Messages(), (Lines{refusal, refusal}));

        // Read: a library vehicle of 40 axles is taken only where the record holds 40.
        host.ClearMessages();
        CTruckPropDlg picking;
        if (c.maxAxles) picking.m_nMaxAxles = c.maxAxles;
        picking.SetVehicle(StandardVehicle(), kUnitsUS);
        // 100 holds 40 and 30 does not, so only the library case can take the picked vehicle.
        const bool fits = c.holds >= 40;
        toolkit.QueueDialog([&](DialogDriver& d) {
            // The click opens the library dialog served by the next queued script. When the
            // vehicle does not fit, the properties dialog keeps HL-93 and reports the count.
            d.Click(IDC_TRUCK_LIBRARY);
            EXPECT_EQ(d.Text(IDC_VEHICLE_NAME), fits ? "Long" : "HL-93");
            EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST).size(), fits ? 40u : 3u);
            d.Ok();
        });
        toolkit.QueueDialog([](DialogDriver& d) {
            d.Choose(IDC_TRUCK_FILES, "Long.ktl");
            d.Ok();
        });
        picking.DoModal();
        // After OK the record is either the picked vehicle or the unchanged HL-93.
        EXPECT_EQ(picking.GetVehicle(), fits ? Vehicle("Long", 40) : StandardVehicle());
        EXPECT_EQ(
            Messages(),
            fits ? Lines{} : Lines{"Vehicle Long has 40 axles; a vehicle may have at most 30."});
    }
    // Handed in: a count no row holds is shown without a line past the rows, and OK refuses it.
    host.ClearMessages();
    // The count is written straight into the member after `SetVehicle`, so no range check has run
    // on it.
    dlg.SetVehicle(StandardVehicle(), kUnitsUS);
    dlg.m_nAxleCount = 1000;
    Run([](DialogDriver& d) {
        // The list stops at the 100 rows the record holds rather than listing 1000.
        EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST).size(), 100u);
        d.Ok();
        // OK checks the count and refuses 1000, so the dialog stays open; the fixture's
        // destruction ends it.
        EXPECT_FALSE(d.Ended());
    });
}

TEST_F(TruckPropDlgTest, ALoadThatLiftsOrASpacingBeyondAnySpanIsRefused) {
    struct Case {
        int units;
        int field;
        const char* typed;
        const char* message;
    };
    // Each case types one out-of-range value. The expected message names the field, its range and
    // the dialog's unit.
    const Case cases[] = {
        {kUnitsUS, IDC_AXLE_WEIGHT, "-32", "Axle weight: enter a number between 0 and 500 kip."},
        // No road vehicle has an axle of 131,072 kip (its truck moment was 3.4e6 kip-ft).
        {kUnitsUS, IDC_AXLE_WEIGHT, "131072", "Axle weight: enter a number between 0 and 500 kip."},
        {kUnitsUS, IDC_TANDEM_AXLE1, "600", "Tandem axle 1: enter a number between 0 and 500 kip."},
        {kUnitsUS, IDC_LANE_LOAD, "-0.64",
         "Uniform lane load: enter a number between 0 and 20 klf."},
        {kUnitsUS, IDC_MAX_SPACING, "1200",
         "Maximum axle spacing: enter a number between 0 and 1000 ft."},
        // 1000 ft = 304.8 m
        {kUnitsMetric, IDC_TANDEM_SPACING, "-1.2",
         "Tandem axle spacing: enter a number between 0 and 304.8 m."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        host.ClearMessages();
        // The vehicle is handed in again on each pass, so an earlier case's typing cannot carry
        // over.
        dlg.SetVehicle(StandardVehicle(), c.units);
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      d.Type(c.field, c.typed);
                      d.Ok();
                      EXPECT_FALSE(d.Ended());
                      // After the refusal the focus is on the field at fault, ready for
                      // correction.
                      EXPECT_EQ(d.FocusId(), c.field);
                      // Cancel after the refusal makes `Run` return `kIdCancel` and leaves the
                      // handed-in vehicle untouched.
                      d.Cancel();
                  }),
                  kIdCancel);
        // Each case produces exactly one message, which comes from OK's refusal.
        EXPECT_EQ(Messages(), Lines{c.message});
        EXPECT_EQ(dlg.GetVehicle(), StandardVehicle()) << "the vehicle as handed in";
    }
}

// A minimum axle spacing above its maximum, and a tandem spacing of 0, were saved: OK refuses them
// with the rule the design file reader applies, the spacing row at fault in the edits.
TEST_F(TruckPropDlgTest, AMinimumSpacingAboveItsMaximumAndATandemWithNoSpacingAreRefused) {
    struct Case {
        const char* what;
        int units;
        std::function<void(DialogDriver&)> type;
        const char* message;
        int focus;
        const char* row;  // the spacing row shown after the refusal
    };
    // The cases differ in where the fault lies: in the row shown, in a row already left, in the
    // tandem, or in metric units.
    const Case cases[] = {
        {"min above max on the row shown", kUnitsUS,
         [](DialogDriver& d) {
             // HL-93's spacing 2-3 runs from 14 to 30 ft, so a minimum of 31 exceeds its maximum.
             d.Choose(IDC_AXLE_SPACING_LIST, 1);
             d.Type(IDC_MIN_SPACING, "31");
         },
         "The minimum spacing of axles 2-3, 31 ft, is above its maximum, 30 ft.", IDC_MIN_SPACING,
         " 2- 3"},
        {"min above max on a row left for another", kUnitsUS,
         [](DialogDriver& d) {
             d.Choose(IDC_AXLE_SPACING_LIST, 1);
             // A maximum of 10 below the stored minimum of 14 is stored when the row is left. OK
             // then finds the fault on a row not shown and brings row 2-3 back to show it.
             d.Type(IDC_MAX_SPACING, "10");
             d.Choose(IDC_AXLE_SPACING_LIST, 0);
         },
         "The minimum spacing of axles 2-3, 14 ft, is above its maximum, 10 ft.", IDC_MIN_SPACING,
         " 2- 3"},
        {"a tandem with no spacing", kUnitsUS,
         [](DialogDriver& d) { d.Type(IDC_TANDEM_SPACING, "0"); },
         "The tandem's axle spacing is 0; the two axles of a tandem stand apart (a spacing above "
         "0).",
         IDC_TANDEM_SPACING, " 1- 2"},
        {"metric, in metres", kUnitsMetric, [](DialogDriver& d) { d.Type(IDC_MIN_SPACING, "9"); },
         "The minimum spacing of axles 1-2, 9 m, is above its maximum, 4.267 m.", IDC_MIN_SPACING,
         " 1- 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        dlg.SetVehicle(StandardVehicle(), c.units);
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      // Runs the case's own typing before OK.
                      c.type(d);
                      d.Ok();
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(d.FocusId(), c.focus);
                      // The spacing label names the row at fault after the refusal. For the tandem
                      // case that is still row 1-2, the row shown on opening.
                      EXPECT_EQ(d.Text(IDC_SPACING_LABEL), c.row);
                      d.Cancel();
                  }),
                  kIdCancel);
        EXPECT_EQ(Messages(), Lines{c.message});
    }
    // Without a tandem its spacing is not read.
    dlg.SetVehicle(StandardVehicle(), kUnitsUS);
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Click(IDC_INCLUDE_TANDEM);
                  d.Type(IDC_TANDEM_SPACING, "0");
                  d.Ok();
              }),
              kIdOk);
    // With the tandem off, OK accepts the record and stores the tandem as excluded.
    EXPECT_EQ(dlg.GetVehicle().m_bIncludeTandem, 0);
}

TEST_F(TruckPropDlgTest, LibraryTakesThePickedVehicleInTheDialogsUnits) {
    Write(Vehicle("Picked", 2), "Picked.ktl");
    dlg.SetVehicle(StandardVehicle(), kUnitsMetric);
    RunWithPick(
        [](DialogDriver& d) {
            // Row 1 is made current first, so the check after the pick shows that picking resets
            // the selection to row 0.
            d.Choose(IDC_AXLE_WEIGHT_LIST, 1);
            d.Click(IDC_TRUCK_LIBRARY);
            EXPECT_EQ(d.Text(IDC_VEHICLE_NAME), "Picked");
            // 10 and 11 kip, 4 to 9 ft.
            EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST), (Lines{" 1\t44.48", " 2\t48.93"}));
            // 4 x 0.3048 = 1.2192 shows as " 1.22", and 9 x 0.3048 = 2.7432 shows as " 2.74".
            EXPECT_EQ(d.Items(IDC_AXLE_SPACING_LIST), (Lines{" 1- 2\t 1.22\t 2.74"}));
            EXPECT_EQ(d.Selection(IDC_AXLE_WEIGHT_LIST), 0) << "row 0 current again";
            // The picked record's combination is shown, replacing HL-93's.
            EXPECT_TRUE(d.IsChecked(IDC_TRUCK_OR_TANDEM_OR_LANE));
            EXPECT_EQ(d.SpinPos(IDC_AXLE_COUNT_SPIN), 2);
            d.Ok();
        },
        "Picked.ktl");
    // The picked values, shown in metric but never edited, come back as the file's US values, bit
    // for bit.
    EXPECT_EQ(dlg.GetVehicle(), Vehicle("Picked", 2));
}

TEST_F(TruckPropDlgTest, SaveWritesTheLibraryFileInUsUnitsAndAsksBeforeReplacingOne) {
    // A metric dialog on a vehicle whose name holds a slash. `Write` places a different vehicle in
    // the file that name saves to.
    dlg.SetVehicle(Vehicle("A/B", 2), kUnitsMetric);
    Write(Vehicle("AB", 3), "AB.ktl");
    // The queued No answers the first overwrite question.
    host.QueueAnswer(platform::MsgResult::No);
    Run([](DialogDriver& d) {
        // 100 kN is typed on axle 1 and is the only edited value.
        d.Type(IDC_AXLE_WEIGHT, "100");
        d.Click(IDC_TRUCK_SAVE);  // "A/B" is the file AB.ktl: No keeps the other vehicle
        d.Click(IDC_TRUCK_SAVE);  // Yes replaces it
        // Saving converts a copy for the file and leaves the dialog's own values, and its display,
        // in kN.
        EXPECT_EQ(d.Text(IDC_AXLE_WEIGHT), "100") << "the dialog stays in kN";
        EXPECT_EQ(d.Items(IDC_AXLE_WEIGHT_LIST)[0], " 1\t100.00");
        d.Type(IDC_VEHICLE_NAME, "a/b");
        // "a/b" saves to a different file, ab.ktl, which does not exist yet, so no third question
        // is asked.
        d.Click(IDC_TRUCK_SAVE);  // another file where case counts
        // The saves have already written their files, and Cancel does not undo them.
        d.Cancel();
    });
    EXPECT_EQ(Messages(), (Lines{"Truck name A/B already exists.\nOverwrite existing truck?",
                                 "Truck name A/B already exists.\nOverwrite existing truck?"}));
    const TruckLibRecord saved = Read("AB.ktl");
    EXPECT_EQ(saved.m_strName, "A/B");
    // The file holds the typed value converted to US: 100 / 4.4482 kip.
    EXPECT_EQ(saved.m_aAxles[0].m_dWeight, 100 / 4.4482);
    EXPECT_EQ(saved.m_aAxles[1], Vehicle("A/B", 2).m_aAxles[1]) << "left alone: its US value";
    // Both files exist side by side, because the names differ only in case.
    EXPECT_EQ(LibraryFiles(), (Lines{"AB.ktl", "ab.ktl"}));
}

TEST_F(TruckPropDlgTest, ForTheLibraryDialogsSaveAndLibraryAreHidden) {
    TruckLibRecord v = StandardVehicle();
    v.m_nCombination = 3;  // no code of its own: shown as the first, kept until clicked
    dlg.SetVehicle(v, kUnitsUS);
    // Set before `DoModal`, so the dialog hides both buttons when it opens.
    dlg.m_bHideLibraryButtons = 1;
    Run([](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_TRUCK_SAVE));
        EXPECT_FALSE(d.IsVisible(IDC_TRUCK_LIBRARY));
        EXPECT_TRUE(d.IsChecked(IDC_TRUCK_OR_TANDEM_PLUS_LANE));
        d.Ok();
    });
    // OK without a click on any combination keeps the unknown code 3 rather than the first
    // combination's code.
    EXPECT_EQ(dlg.m_nCombination, 3);
}

TEST(AxlePicture, EachCountDrawsItsArrows) {
    // Counts above three share the "more" picture, which draws three arrows like the three-axle
    // picture.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [count, arrows] : cases) {
        // A fresh recording device per count, so polygon counts are not carried over from one
        // count to the next.
        platform::ui::RecordingDC dc;
        DrawAxlePicture(AxlePictureId(count), dc);
        EXPECT_EQ(dc.OpsOf(platform::ui::RecordingDC::OpKind::Polygon).size(), arrows)
            << count << " axles";
    }
}

}  // namespace
}  // namespace kordel::test
