// "Loads", opened from the Input menu on example 1: diaphragms, barriers and wearing surface,
// the vehicles' inclusion and how their results combine, the distribution factors of a girder
// alone, the deflection limit, the refusals of OK, and each vehicle's round trip through
// "Vehicle Properties" in US and metric units.
#include "dialogs/input/loads_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "dialogs/libraries/truck_prop_dlg.h"
#include "document/model_loads.h"
#include "document/model_project.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using Script = std::function<void(DialogDriver&)>;

class LoadsDlgTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
    }
    /// Input/Loads with `script` played in the dialog, and `subs` in the dialogs it opens.
    void Loads(Script script, std::vector<Script> subs = {}) {
        toolkit.QueueDialog(std::move(script));
        for (Script& sub : subs) toolkit.QueueDialog(std::move(sub));
        ASSERT_TRUE(Choose(ID_INPUT_LOADS));
    }
};

// Quarter starts ticked, so the weight opens enabled while the location edit stays closed until
// Other: is ticked. Unticking Quarter leaves Other: ticked and the weight stays open. Unticking
// Other: leaves no location, so the label, the weight and the location all close. Ticking Half
// then reopens the weight for the 3.5 typed.
TEST_F(LoadsDlgTest, TheDiaphragmWeightIsOpenWhileAnyLocationIsTicked) {
    Doc()->m_bDiaphragmAtQuarter = 1;
    Loads([](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_WEIGHT));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_LOCATION));
        d.Click(IDC_LOADS_DIAPHRAGM_OTHER);
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_LOCATION));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_LOCATION_UNIT));
        d.Click(IDC_LOADS_DIAPHRAGM_QUARTER);
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_WEIGHT_LABEL)) << "Other: is still ticked";
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_WEIGHT));
        d.Click(IDC_LOADS_DIAPHRAGM_OTHER);
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_WEIGHT_LABEL)) << "no location left";
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_WEIGHT));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_DIAPHRAGM_LOCATION));
        d.Click(IDC_LOADS_DIAPHRAGM_HALF);
        d.Type(IDC_LOADS_DIAPHRAGM_WEIGHT, "3.5");
        d.Ok();
    });
    // Each location label is four characters with its trailing blank, and a location left unticked
    // gets an empty label, so Quarter's becomes "" here.
    CKordelDoc& doc = *Doc();
    EXPECT_EQ(doc.m_bDiaphragmAtHalf, 1);
    EXPECT_EQ(doc.m_bDiaphragmAtQuarter, 0);
    EXPECT_EQ(doc.m_dDiaphragmWeight, 3.5);
    EXPECT_EQ(doc.m_strDiaphragmAtQuarter, "");
    EXPECT_EQ(doc.m_strDiaphragmAtHalf, "L/2 ");
}

// Each case starts from no location ticked. "NONE" goes in the quarter label whenever none of
// Quarter, Third or Half is ticked, even with Other: ticked, and each ticked location fills its
// own label.
TEST_F(LoadsDlgTest, TheDiaphragmLabelsFollowTheLocations) {
    struct Case {
        std::vector<int> ticks;  // clicked on example 1, which has none
        const char* quarter;
        const char* third;
        const char* half;
    };
    const Case cases[] = {
        {{}, "NONE", "", ""},
        {{IDC_LOADS_DIAPHRAGM_OTHER}, "NONE", "", ""},
        {{IDC_LOADS_DIAPHRAGM_QUARTER, IDC_LOADS_DIAPHRAGM_THIRD}, "L/4 ", "L/3 ", ""},
        {{IDC_LOADS_DIAPHRAGM_THIRD}, "", "L/3 ", ""},
    };
    for (const Case& c : cases) {
        // All four flags are cleared before each case, the user location included, because OK
        // writes the ticks into the document and the Other: case would otherwise carry into the
        // next one.
        for (int* flag : {&Doc()->m_bDiaphragmAtQuarter, &Doc()->m_bDiaphragmAtThird,
                          &Doc()->m_bDiaphragmAtHalf, &Doc()->m_bDiaphragmAtUserLocation})
            *flag = 0;
        Loads([&c](DialogDriver& d) {
            for (int id : c.ticks) d.Click(id);
            d.Ok();
        });
        EXPECT_EQ(Doc()->m_strDiaphragmAtQuarter, c.quarter);
        EXPECT_EQ(Doc()->m_strDiaphragmAtThird, c.third);
        EXPECT_EQ(Doc()->m_strDiaphragmAtHalf, c.half);
    }
}

// PCAP is stored, yet the dialog opens on the constant line load, so the distribution combo keeps
// its selection (index 1, "PCAP") while it is disabled. Clicking the variable radio swaps which
// side is enabled. OK then stores FDOT, 3 barriers and the curb-to-curb wearing surface at 0.035.
TEST_F(LoadsDlgTest, BarriersAndWearingSurfaceAreALineLoadOrWorkedOutFromTheirParts) {
    Doc()->m_nBarrierDistribution = kBarriersPcap;
    Loads([](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_LOADS_BARRIER_CONSTANT));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_BARRIER_LOAD));
        for (int id : {IDC_LOADS_BARRIER_DISTRIBUTION, IDC_LOADS_BARRIER_COUNT,
                       IDC_LOADS_BARRIER_WEIGHT, IDC_LOADS_BARRIER_DIST_LABEL})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_EQ(d.Items(IDC_LOADS_BARRIER_DISTRIBUTION),
                  (std::vector<std::string>{"Equal", "PCAP", "FDOT"}));
        EXPECT_EQ(d.Selection(IDC_LOADS_BARRIER_DISTRIBUTION), 1);
        d.Click(IDC_LOADS_BARRIER_VARIABLE);
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_BARRIER_LOAD));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_BARRIER_LOAD_UNIT));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_BARRIER_WEIGHT_UNIT));
        d.Choose(IDC_LOADS_BARRIER_DISTRIBUTION, "FDOT");
        d.Type(IDC_LOADS_BARRIER_COUNT, "3");

        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_FWS_LOAD));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_FWS_WIDTH_BASIS));
        d.Click(IDC_LOADS_FWS_VARIABLE);
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_FWS_LOAD));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_FWS_PRESSURE));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_FWS_DIST_LABEL));
        d.Choose(IDC_LOADS_FWS_WIDTH_BASIS, "Curb to Curb");
        d.Type(IDC_LOADS_FWS_PRESSURE, "0.035");
        d.Ok();
    });
    // The two variable radios come back as kLoadVariable, and the combo's "FDOT" and "Curb to
    // Curb" come back as their document constants.
    CKordelDoc& doc = *Doc();
    EXPECT_EQ(doc.m_nBarrierLoadMode, kLoadVariable);
    EXPECT_EQ(doc.m_nBarrierDistribution, kBarriersFdot);
    EXPECT_EQ(doc.m_nBarrierCount, 3);
    EXPECT_EQ(doc.m_nFwsLoadMode, kLoadVariable);
    EXPECT_EQ(doc.m_nFwsWidthBasis, kFwsWidthCurbToCurb);
    EXPECT_EQ(doc.m_dFwsPressure, 0.035);
}

// Vehicle 2 is included with overload combining stored. Unticking it checks Governing and disables
// every combination and vehicle 2 control. With no agency, reticking leaves Governing checked.
// Under Caltrans, Governing and Overload stay disabled throughout, so reticking checks Not
// combined, and that is what OK stores.
TEST_F(LoadsDlgTest, TheCombinationNeedsBothVehiclesAndCaltransKeepsThemApart) {
    struct Case {
        const char* what;
        int agency;
        int combinationAfterRetick;
        bool governingEnabled;
    };
    const Case cases[] = {
        {"no agency", kAgencyNone, kCombineGoverning, true},
        {"Caltrans", kAgencyCaltrans, kCombineNotCombined, false},
    };
    // Both cases share one document, so each case sets every field it depends on again before
    // opening the dialog.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKordelDoc& doc = *Doc();
        doc.m_nAgency = c.agency;
        doc.m_recVehicle2.m_bIncluded = 1;
        doc.m_nVehicleCombineMode = kCombineOverload;
        doc.m_nVehicle2ImpactMode = kValueSpecified;
        Loads([&c](DialogDriver& d) {
            EXPECT_TRUE(d.IsChecked(IDC_LOADS_COMBINE_OVERLOAD));
            EXPECT_TRUE(d.IsEnabled(IDC_LOADS_COMBINE_LABEL));
            // Under Caltrans the stored Overload radio opens checked but disabled.
            EXPECT_EQ(d.IsEnabled(IDC_LOADS_COMBINE_OVERLOAD), c.governingEnabled);
            EXPECT_TRUE(d.IsEnabled(IDC_LOADS_V2_DLA));
            d.Click(IDC_LOADS_V2_INCLUDE);
            EXPECT_TRUE(d.IsChecked(IDC_LOADS_COMBINE_GOVERNING));
            EXPECT_FALSE(d.IsChecked(IDC_LOADS_COMBINE_OVERLOAD));
            for (int id :
                 {IDC_LOADS_COMBINE_LABEL, IDC_LOADS_COMBINE_GOVERNING, IDC_LOADS_COMBINE_OVERLOAD,
                  IDC_LOADS_COMBINE_NONE, IDC_LOADS_V2_DLA, IDC_LOADS_V2_PROPERTIES,
                  IDC_LOADS_V2_MULTIPLIER, IDC_LOADS_V2_DLA_COMPUTE})
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            d.Click(IDC_LOADS_V2_INCLUDE);
            EXPECT_TRUE(d.IsEnabled(IDC_LOADS_COMBINE_NONE));
            EXPECT_EQ(d.IsEnabled(IDC_LOADS_COMBINE_GOVERNING), c.governingEnabled);
            EXPECT_EQ(d.IsChecked(IDC_LOADS_COMBINE_NONE),
                      c.combinationAfterRetick == kCombineNotCombined);
            EXPECT_TRUE(d.IsEnabled(IDC_LOADS_V2_DLA)) << "its Specify: is still chosen";
            d.Ok();
        });
        EXPECT_EQ(doc.m_nVehicleCombineMode, c.combinationAfterRetick);
        EXPECT_EQ(doc.m_recVehicle2.m_bIncluded, 1);
    }
}

// Vehicle 2 is excluded, so its Specify radio shows the stored mode but is disabled together with
// its allowance field and the Not combined radio. Vehicle 1 of example 1 computes its allowance,
// so its field opens only after Specify is clicked. The stored combination survives OK even though
// its radio could not be used.
TEST_F(LoadsDlgTest, AnExcludedVehicleOpensWithItsAllowanceClosedWhateverItsMode) {
    Doc()->m_recVehicle2.m_bIncluded = 0;
    Doc()->m_nVehicle2ImpactMode = kValueSpecified;
    Doc()->m_nVehicleCombineMode = kCombineNotCombined;
    Loads([](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_LOADS_V2_DLA_SPECIFY));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_V2_DLA));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_V2_DLA_SPECIFY));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_COMBINE_NONE));
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_V1_DLA_COMPUTE));
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_V1_DLA)) << "vehicle 1 computes its allowance";
        d.Click(IDC_LOADS_V1_DLA_SPECIFY);
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_V1_DLA));
        d.Type(IDC_LOADS_V1_DLA, "0.25");
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_nVehicle1ImpactMode, kValueSpecified);
    EXPECT_EQ(Doc()->m_dVehicle1ImpactSpecified, 0.25);
    EXPECT_EQ(Doc()->m_nVehicleCombineMode, kCombineNotCombined) << "kept as stored";
}

// enabledStates records, for a given beam count and factor mode, the enabled state of every
// non-static control in the dialog's template, then cancels so the document stays as set. With one
// beam, each control in kLiveLoadDfGroup must be disabled and every other control must match the
// five-beam state.
TEST_F(LoadsDlgTest, AGirderAloneHasItsDistributionFactorGroupAndNothingElseDisabled) {
    const auto enabledStates = [this](int beams, int mode) {
        Doc()->m_nBeams = beams;
        Doc()->m_nDistFactorMode = mode;
        std::map<int, bool> enabled;
        Loads([&enabled](DialogDriver& d) {
            for (const auto& c : CLoadsDlg::Template().controls) {
                if (c.id != platform::ui::kIdStatic) enabled[c.id] = d.IsEnabled(c.id);
            }
            d.Cancel();
        });
        return enabled;
    };
    for (int mode : {kValueComputed, kValueSpecified}) {
        SCOPED_TRACE(mode);
        const std::map<int, bool> several = enabledStates(5, mode);
        const std::map<int, bool> alone = enabledStates(1, mode);
        const std::set<int> group(kLiveLoadDfGroup.begin(), kLiveLoadDfGroup.end());
        // Both maps come from the same template, so they share every key, and several.at() finds
        // each id taken from alone.
        for (const auto& [id, on] : alone) {
            if (group.count(id)) {
                EXPECT_FALSE(on) << id << " belongs to the group";
            } else {
                EXPECT_EQ(on, several.at(id)) << id << " is outside the group";
            }
        }
        // These two checks keep the comparison from passing on a group that is always off: with
        // five beams, DF-M opens only when specified, and the frame is enabled in both modes.
        EXPECT_EQ(several.at(IDC_LOADS_DF_MOMENT), mode == kValueSpecified);
        EXPECT_TRUE(several.at(IDC_LOADS_DF_FRAME));
    }
}

// The 800 and 1000 radios are chosen when the stored ratio is close enough: 800.005 picks 800,
// while 800.02 falls to the user radio, and 999.995 picks 1000. The ratio field always shows the
// stored value unrounded, but it is enabled only under the user radio. Each case cancels, so the
// document keeps the ratio the test wrote.
TEST_F(LoadsDlgTest, TheDeflectionRadiosChooseTheRatio) {
    struct Case {
        double stored;
        int radio;
        const char* shown;
    };
    const Case cases[] = {
        {800.005, IDC_LOADS_DEFL_800, "800.005"},
        {800.02, IDC_LOADS_DEFL_USER, "800.02"},
        {999.995, IDC_LOADS_DEFL_1000, "999.995"},
        {1200, IDC_LOADS_DEFL_USER, "1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Doc()->m_dDeflLimitRatio = c.stored;
        Loads([&c](DialogDriver& d) {
            EXPECT_TRUE(d.IsChecked(c.radio));
            EXPECT_EQ(d.IsEnabled(IDC_LOADS_DEFL_RATIO), c.radio == IDC_LOADS_DEFL_USER);
            EXPECT_EQ(d.Text(IDC_LOADS_DEFL_RATIO), c.shown);
            d.Cancel();
        });
    }
    // Clicking a fixed radio writes its value ("1000") into the field. A user value typed after
    // switching back is stored as typed (1500), and a fixed radio alone stores exactly 800.
    Loads([](DialogDriver& d) {
        d.Click(IDC_LOADS_DEFL_1000);
        EXPECT_EQ(d.Text(IDC_LOADS_DEFL_RATIO), "1000");
        EXPECT_FALSE(d.IsEnabled(IDC_LOADS_DEFL_RATIO_LABEL));
        d.Click(IDC_LOADS_DEFL_USER);
        EXPECT_TRUE(d.IsEnabled(IDC_LOADS_DEFL_RATIO));
        d.Type(IDC_LOADS_DEFL_RATIO, "1500");
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dDeflLimitRatio, 1500.0);
    Loads([](DialogDriver& d) {
        d.Click(IDC_LOADS_DEFL_800);
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dDeflLimitRatio, 800.0);
}

// Each case types one field and presses OK. When a message is expected, the dialog stays open,
// exactly one new message appears, focus returns to the field, and the script then cancels.
// Self-weight bounds are inclusive: 0.5 and 2 pass while 0 is refused. "1e-7" is refused as not a
// plain number even though its value is in range. The metric maximum is the US 20 klf converted,
// 20 x 14.5939 = 291.878 kN/m.
TEST_F(LoadsDlgTest, OkRefusesWhatIsNoNumberAndASelfWeightMultiplierOutOfRange) {
    struct Case {
        int field;
        const char* typed;
        const char* message;  // nullptr: accepted
        int units = kUnitsUS;
    };
    const Case cases[] = {
        {IDC_LOADS_SELF_WEIGHT, "0", "Self-weight multiplier: enter a number between 0.5 and 2."},
        {IDC_LOADS_SELF_WEIGHT, "0.5", nullptr},
        {IDC_LOADS_SELF_WEIGHT, "2", nullptr},
        {IDC_LOADS_BARRIER_LOAD, "heavy",
         "Barrier load: enter a plain number (digits with at most one point) between 0 and "
         "20 klf."},
        {IDC_LOADS_BARRIER_LOAD, "1e-7",
         "Barrier load: enter a plain number (digits with at most one point) between 0 and "
         "291.878 kN/m.",
         kUnitsMetric},
        // An uplift down to the girder's own weight (0.799 klf) is taken: its minus is named.
        {IDC_LOADS_OTHER_NONCOMPOSITE, "-0.5", nullptr},
        {IDC_LOADS_OTHER_NONCOMPOSITE, "1e-7",
         "Other uniform dead load: enter a plain number (digits with at most one point, and a "
         "leading minus for a value below 0) between -0.798 and 20 klf."},
        {IDC_LOADS_OTHER_NONCOMPOSITE, "1e-7",
         "Other uniform dead load: enter a plain number (digits with at most one point, and a "
         "leading minus for a value below 0) between -11.659 and 291.878 kN/m.",
         kUnitsMetric},
    };
    Doc()->m_nBarrierLoadMode = kLoadVariable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The constant barrier mode is set in every case so that the barrier load field is enabled
        // to take the text typed.
        Doc()->m_nBarrierLoadMode = kLoadConstant;
        Doc()->m_nUnits = c.units;
        // Host messages build up across cases, so each case counts from the size it finds before
        // opening the dialog.
        const std::size_t shown = host.Messages().size();
        Loads([&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.Ok();
            EXPECT_EQ(d.Ended(), c.message == nullptr);
            if (!c.message) return;
            EXPECT_EQ(host.Messages().back().text, c.message);
            EXPECT_EQ(host.Messages().size(), shown + 1);
            EXPECT_EQ(d.FocusId(), c.field);
            d.Cancel();
        });
    }
    // The variable barrier mode enables the count field, where 2.5 is refused as not a whole
    // number.
    Doc()->m_nUnits = kUnitsUS;
    Doc()->m_nBarrierLoadMode = kLoadVariable;
    Loads([this](DialogDriver& d) {
        d.Type(IDC_LOADS_BARRIER_COUNT, "2.5");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(host.Messages().back().text,
                  "No. Barriers: enter a whole number between 0 and 10.");
        d.Cancel();
    });
}

// The document holds US values, and the metric dialog shows them converted: 10 kip x 4.4482 =
// 44.482 kN. Only the barrier load is retyped.
TEST_F(LoadsDlgTest, AMetricDesignShowsItsDeadLoadsInMetricUnits) {
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    doc.m_dBarrierLoad = 0.5;     // klf
    doc.m_dFwsPressure = 0.035;   // ksf
    doc.m_dDiaphragmWeight = 10;  // kip
    Loads([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LOADS_BARRIER_LOAD), "7.29695");  // 0.5 x 14.5939
        // 0.035 x 47.881 = 1.675835, to the six digits a converted value shows.
        EXPECT_EQ(d.Text(IDC_LOADS_FWS_PRESSURE), "1.67584");
        EXPECT_EQ(d.Text(IDC_LOADS_DIAPHRAGM_WEIGHT), "44.482");
        EXPECT_EQ(d.Text(IDC_LOADS_BARRIER_LOAD_UNIT), "kN/m/beam");
        EXPECT_EQ(d.Text(IDC_LOADS_FWS_PRESSURE_UNIT), "kN/m2/beam");
        // One label in both units, its unit once, after the field.
        EXPECT_EQ(d.Text(IDC_LOADS_WEIGHT_LABEL), "Weight:");
        EXPECT_EQ(d.Text(IDC_LOADS_DIAPHRAGM_WEIGHT_UNIT), "kN");
        EXPECT_EQ(d.Text(IDC_LOADS_LOCATION_UNIT), "m");
        d.Type(IDC_LOADS_BARRIER_LOAD, "14.5939");
        d.Ok();
    });
    // 14.5939 typed in kN/m divides back to exactly 1.0 klf. The pressure, left alone, is kept as
    // stored rather than read back from its rounded "1.67584".
    EXPECT_EQ(doc.m_dBarrierLoad, 1.0);
    EXPECT_EQ(doc.m_dFwsPressure, 0.035) << "left as shown, to the last bit";
}

// This runs once per unit system. The Loads script clicks Properties, which opens the dialog
// played by the single sub-script, and the new name appears in the vehicle's ID field as soon as
// that dialog returns. The multiplier and auxiliary flag are set to values the exchange must leave
// untouched.
TEST_F(LoadsDlgTest, AVehicleGoesThroughItsPropertiesAndComesBackInUSUnits) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        CKordelDoc& doc = *Doc();
        doc.m_nUnits = units;
        const LiveLoadVehicle before = doc.m_recVehicle1;
        ASSERT_EQ(before.m_aAxles[1].m_dWeight, 32.0);
        doc.m_recVehicle1.m_dMultiplier = 1.25;
        doc.m_recVehicle1.m_nAuxFlag = 7;
        Loads(
            [](DialogDriver& d) {
                d.Click(IDC_LOADS_V1_PROPERTIES);
                EXPECT_EQ(d.Text(IDC_LOADS_V1_ID), "Heavy");
                d.Ok();
            },
            {[units](DialogDriver& p) {
                EXPECT_EQ(p.Caption(), "Vehicle Properties");
                EXPECT_TRUE(p.IsVisible(IDC_TRUCK_SAVE));
                p.Choose(IDC_AXLE_WEIGHT_LIST, 1);
                // 32 x 4.4482 = 142.3424, to the six digits a converted value shows.
                EXPECT_EQ(p.Text(IDC_AXLE_WEIGHT), units == kUnitsUS ? "32" : "142.342");
                // 177.928 kN is 40 x 4.4482, so both branches enter the same 40 kip, and the check
                // below expects exactly 40.
                p.Type(IDC_AXLE_WEIGHT, units == kUnitsUS ? "40" : "177.928");  // 40 kip
                p.Type(IDC_VEHICLE_NAME, "Heavy");
                p.Ok();
            }});
        const LiveLoadVehicle& v = doc.m_recVehicle1;
        EXPECT_EQ(v.m_strName, "Heavy");
        EXPECT_EQ(v.m_aAxles[1].m_dWeight, 40.0);
        EXPECT_EQ(v.m_aAxles[2].m_dWeight, 32.0) << "an axle left alone keeps its last bit";
        EXPECT_EQ(v.m_aAxles[0].m_dMaxSpacing, before.m_aAxles[0].m_dMaxSpacing);
        EXPECT_EQ(v.m_dLaneLoad, before.m_dLaneLoad);
        EXPECT_EQ(v.m_dMultiplier, 1.25) << "never part of the exchange";
        EXPECT_EQ(v.m_nAuxFlag, 7);
        // The vehicle is restored so that the metric pass starts from the same record, which its
        // ASSERT on the 32 kip axle relies on.
        doc.m_recVehicle1 = before;
    }
}

// The two sub-scripts play in order: the first in vehicle 1's Properties dialog, which is
// cancelled, and the second in vehicle 2's, where 101 axles are refused and the dialog is then
// cancelled. Neither marks the load effects dirty or changes either vehicle, even though the Loads
// dialog ends with OK.
TEST_F(LoadsDlgTest, ACancelledPropertiesDialogOrOneWithTooManyAxlesLeavesTheVehicle) {
    CKordelDoc& doc = *Doc();
    doc.m_recVehicle2.m_bIncluded = 1;
    const LiveLoadVehicle v1 = doc.m_recVehicle1;
    const LiveLoadVehicle v2 = doc.m_recVehicle2;
    CLoadsDlg* dialog = nullptr;
    Loads(
        [&dialog](DialogDriver& d) {
            // The driver's target is the Loads dialog itself, so its dirty flag can be read
            // between the two clicks.
            dialog = static_cast<CLoadsDlg*>(&d.Target());
            d.Click(IDC_LOADS_V1_PROPERTIES);
            EXPECT_EQ(dialog->m_bLoadEffectsDirty, 0) << "a cancel marks nothing";
            d.Click(IDC_LOADS_V2_PROPERTIES);
            EXPECT_EQ(dialog->m_bLoadEffectsDirty, 0);
            d.Ok();
        },
        {[](DialogDriver& p) {
             p.Type(IDC_VEHICLE_NAME, "Changed");
             p.Cancel();
         },
         [this](DialogDriver& p) {
             p.Type(IDC_AXLE_COUNT, "101");
             p.Ok();
             EXPECT_FALSE(p.Ended()) << "more axles than the design's vehicle holds";
             EXPECT_EQ(host.Messages().back().text,
                       "No. axles: enter a whole number between 0 and 100.");
             p.Cancel();
         }});
    EXPECT_EQ(doc.m_recVehicle1, v1);
    EXPECT_EQ(doc.m_recVehicle2, v2);
}

TEST_F(LoadsDlgTest, OkRefusesANegativeMultiplierAndANoDeflectionLimitAndChangesNothing) {
    // Each case gives a label, the field, the text typed and the message expected. Where the field
    // opens disabled, it also gives a step that enables the field first, such as choosing Specify
    // or the user deflection radio.
    const Refusal cases[] = {
        {"a negative live-load multiplier", IDC_LOADS_V1_MULTIPLIER, "-5",
         "Vehicle 1 LL multiplier: enter a number between 0 and 5."},
        {"a live-load multiplier of 50", IDC_LOADS_V1_MULTIPLIER, "50",
         "Vehicle 1 LL multiplier: enter a number between 0 and 5."},
        {"a user-defined deflection limit of span / 0", IDC_LOADS_DEFL_RATIO, "0",
         "Deflection limit (span / x): enter a number between 100 and 10000.",
         [](DialogDriver& d) { d.Click(IDC_LOADS_DEFL_USER); }},
        {"a distribution factor of 50 lanes", IDC_LOADS_DF_MOMENT, "50",
         "DF-M: enter a number greater than 0 and at most 10.",
         [](DialogDriver& d) { d.Click(IDC_LOADS_DF_SPECIFY); }},
        {"a girder given no share of the live load", IDC_LOADS_DF_FATIGUE, "0",
         "DF-F: enter a number greater than 0 and at most 10.",
         [](DialogDriver& d) { d.Click(IDC_LOADS_DF_SPECIFY); }},
        {"an impact of 33 (a percent for a fraction)", IDC_LOADS_V1_DLA, "33",
         "Vehicle 1 DLA/Impact: enter a number between 0 and 1.",
         [](DialogDriver& d) { d.Click(IDC_LOADS_V1_DLA_SPECIFY); }},
        {"a negative pedestrian load", IDC_LOADS_PEDESTRIAN, "-0.1",
         "Pedestrian load: enter a number between 0 and 20 klf."},
        // An uplift takes off no more than the girder's own weight, 0.798958 klf: the bound at the
        // field's 0.001 klf, within the range (-0.799 is refused).
        {"an uplift beyond the girder's weight", IDC_LOADS_OTHER_NONCOMPOSITE, "-20",
         "Other uniform dead load: enter a number between -0.798 and 20 klf."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_LOADS, c);
    // The design's vehicle through its Properties...: a minimum spacing above the maximum.
    ExpectRefused(ID_INPUT_LOADS,
                  {"a minimum axle spacing above its maximum", IDC_MIN_SPACING, "30",
                   "The minimum spacing of axles 1-2, 30 ft, is above its maximum, 14 ft."},
                  IDC_LOADS_V1_PROPERTIES);
}

TEST_F(LoadsDlgTest, ADesignVehicleTakesAsManyAxlesAsItsRecordHolds) {
    // Vehicle 2 of 40 axles (a record of the design holds 100): its properties confirmed with a
    // new name come back whole.
    CKordelDoc& doc = *Doc();
    // Axle a weighs 10 + a, so each of the 40 axles differs, and only the last gets 0 for its
    // third value. The expected record is this vehicle with only its name changed.
    LiveLoadVehicle& v = doc.m_recVehicle2;
    v.m_bIncluded = 1;
    v.m_nAxleCount = 40;
    for (int a = 0; a < 40; ++a) v.m_aAxles[a] = {10.0 + a, 4.0, a + 1 < 40 ? 6.0 : 0.0};
    LiveLoadVehicle expected = v;
    expected.m_strName = "Long";
    Loads(
        [](DialogDriver& d) {
            d.Click(IDC_LOADS_V2_PROPERTIES);
            EXPECT_EQ(d.Text(IDC_LOADS_V2_ID), "Long");
            d.Ok();
        },
        {[](DialogDriver& p) {
            // The axle count spin allows up to 100, the record's capacity, and the weight list
            // shows all 40 axles.
            EXPECT_EQ(p.SpinRange(IDC_AXLE_COUNT_SPIN), (std::pair{0, 100}));
            EXPECT_EQ(p.Items(IDC_AXLE_WEIGHT_LIST).size(), 40u);
            p.Type(IDC_VEHICLE_NAME, "Long");
            p.Ok();
            EXPECT_TRUE(p.Ended());
        }});
    EXPECT_EQ(v, expected);
}

}  // namespace
}  // namespace kordel::test
