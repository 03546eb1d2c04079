// "Bridge Section Geometry", opened from the Input menu on the example designs: the values that
// follow an entry (lanes, spacing and overhang, the deck width of the girder's location), the
// composite switch, the four spins, the checks of OK in their order, and the pictures. Example 1
// has five beams 9 ft apart on a 42 ft bridge with 3 ft overhangs, girder 2 (interior) designed, a
// composite 8 in deck and the type "LRFD(k) I-Beam comp".
#include "dialogs/input/geometry_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/input/girder_segment_dlg.h"
#include "document/unit_conversions.h"
#include "platform/ui/picture.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::RecordingDC;

class GeometryDlgTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void Geometry(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
    }
    void Metric() {
        Doc()->m_nUnits = kUnitsMetric;
        Main().m_nUnits = kUnitsMetric;
    }
    /// Types `text` into edit `id` and leaves it for `next`, as Tab would.
    static void Enter(DialogDriver& d, int id, const std::string& text, int next) {
        d.Type(id, text);
        d.Focus(next);
    }
};

TEST_F(GeometryDlgTest, TheBridgeWidthGivesTheCurbToCurbWidthAndTheLanes) {
    struct Case {
        const char* width;
        const char* curbToCurb;
        const char* lanes;
    };
    const Case us[] = {{"43", "40", "3"}, {"27", "24", "2"}, {"22.9", "19.9", "1"}};
    NewDesign();
    Geometry([&us](DialogDriver& d) {
        for (const Case& c : us) {
            Enter(d, IDC_GEOM_BRIDGE_WIDTH, c.width, IDC_GEOM_OVERHANG);
            EXPECT_EQ(d.Text(IDC_GEOM_CURB_TO_CURB), c.curbToCurb) << c.width;
            EXPECT_EQ(d.Text(IDC_GEOM_LANES), c.lanes) << c.width;
        }
        // The curb-to-curb width typed gives the lanes on its own.
        Enter(d, IDC_GEOM_CURB_TO_CURB, "36", IDC_GEOM_OVERHANG);
        EXPECT_EQ(d.Text(IDC_GEOM_LANES), "3");
        d.Cancel();
    });
    Metric();
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_BRIDGE_WIDTH_LABEL), "Bridge Width,m:");
        Enter(d, IDC_GEOM_BRIDGE_WIDTH, "13.1064", IDC_GEOM_OVERHANG);  // 43 ft
        EXPECT_EQ(d.Text(IDC_GEOM_CURB_TO_CURB), "12.192");
        EXPECT_EQ(d.Text(IDC_GEOM_LANES), "3");
        d.Cancel();
    });
}

TEST_F(GeometryDlgTest, SpacingAndOverhangFollowEachOtherAndASpacingTooLargeIsPutBack) {
    NewDesign();
    Geometry([this](DialogDriver& d) {
        // Five beams on 40 ft with 3 ft overhangs: (40 - 2 x 3) / 4 = 8.5 ft apart.
        Enter(d, IDC_GEOM_BRIDGE_WIDTH, "40", IDC_GEOM_OVERHANG);
        Enter(d, IDC_GEOM_OVERHANG, "3", IDC_GEOM_BEAM_SPACING);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "8.5");
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), "102") << "interior girder: the spacing, in";
        // de: overhang less half the barriers, less the web location (in to ft).
        const double web = Doc()->m_dWebLocation / 12.0;
        EXPECT_EQ(d.Text(IDC_GEOM_DE), platform::ui::FormatDouble(3.0 - 1.5 - web));
        // 11 ft apart leaves (40 - 4 x 11) / 2 = -2 ft of overhang.
        Enter(d, IDC_GEOM_BEAM_SPACING, "11", IDC_GEOM_LANES);
        EXPECT_EQ(Messages().back(), CGeometryDlg::kSpacingTooLarge);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "8.5");
        EXPECT_EQ(d.Text(IDC_GEOM_OVERHANG), "3");
        // 10 ft apart: no overhang left.
        Enter(d, IDC_GEOM_BEAM_SPACING, "10", IDC_GEOM_LANES);
        EXPECT_EQ(d.Text(IDC_GEOM_OVERHANG), "0");
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), "120");
        d.Cancel();
    });
}

TEST_F(GeometryDlgTest, DeFollowsTheCurbTheWidthsPlaceAndOkHoldsItThere) {
    // Example 1's exterior girder: the curbs 1.5 ft in from the edges of the 42 ft bridge, the
    // girder's centre line 3 ft in, its web on that line: de = 3 - 1.5 = 1.5 ft. A curb-to-curb
    // width of 36 ft puts the curb 3 ft in, de 0; an overhang of 2.5 ft then -0.5 ft. A de that
    // puts the curb past the 6 ft the two curbs share is refused on OK, in the units shown; one
    // within it is taken.
    struct Case {
        bool metric;
        const char* de;          // shown at first
        const char* curbToCurb;  // 36 ft
        const char* deAt36;
        const char* overhang;  // 2.5 ft
        const char* deAt25;
        const char* typed;  // -10 ft
        const char* refusal;
    };
    const Case cases[] = {
        {false, "1.5", "36", "0", "2.5", "-0.5", "-10",
         "de is -10 ft: enter a number between -3.5 and 2.5 ft, which puts the curb on the "
         "girder's side between the deck's edge and 6 ft (bridge width less curb to curb) in from "
         "it."},
        {true, "0.4572", "10.9728", "0", "0.762", "-0.1524", "-3.048",
         "de is -3.048 m: enter a number between -1.067 and 0.762 m, which puts the curb on the "
         "girder's side between the deck's edge and 1.829 m (bridge width less curb to curb) in "
         "from it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "US");
        NewDesign();
        if (c.metric) Metric();
        Geometry([&c, this](DialogDriver& d) {
            d.Spin(IDC_GEOM_GIRDER_SPIN, false);  // girder 1, exterior
            EXPECT_EQ(d.Text(IDC_GEOM_DE), c.de);
            Enter(d, IDC_GEOM_CURB_TO_CURB, c.curbToCurb, IDC_GEOM_OVERHANG);
            EXPECT_EQ(d.Text(IDC_GEOM_DE), c.deAt36);
            Enter(d, IDC_GEOM_OVERHANG, c.overhang, IDC_GEOM_BEAM_SPACING);
            EXPECT_EQ(d.Text(IDC_GEOM_DE), c.deAt25);
            Enter(d, IDC_GEOM_DE, c.typed, IDC_GEOM_OVERHANG);
            host.ClearMessages();
            d.Ok();
            ASSERT_FALSE(d.Ended());
            EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(d.FocusId(), IDC_GEOM_DE);
            d.Type(IDC_GEOM_DE, c.deAt25);
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_NEAR(Doc()->m_dDe, -0.5, 1e-12);
        EXPECT_EQ(Doc()->m_nGirderLocation, kGirderExterior);
        Doc()->SetModifiedFlag(false);
    }
}

TEST_F(GeometryDlgTest, ACurbNearerItsEdgeThanTheOtherIsTakenAndKeptWhereItStands) {
    // The exterior girder of a bridge 42 ft wide and 36.5 ft curb to curb, a 1.5 ft barrier on
    // its side and a 4 ft sidewalk on the other: the widths start de at the curbs equally far
    // in, 3 - (42 - 36.5) / 2 = 0.25 ft; the barrier's de, 3 - 1.5 = 1.5 ft, is taken. Opened
    // again the dialog shows it as entered, and a width typed that leaves the curb within its
    // room keeps it: a curb-to-curb width of 37 ft (room 5 ft, de -2 to 3 ft).
    NewDesign();
    Geometry([](DialogDriver& d) {
        d.Spin(IDC_GEOM_GIRDER_SPIN, false);  // girder 1, exterior
        Enter(d, IDC_GEOM_CURB_TO_CURB, "36.5", IDC_GEOM_OVERHANG);
        EXPECT_EQ(d.Text(IDC_GEOM_DE), "0.25");
        Enter(d, IDC_GEOM_DE, "1.5", IDC_GEOM_OVERHANG);
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Doc()->m_dDe, 1.5);
    EXPECT_EQ(Doc()->m_dCurbToCurb, 36.5);
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_DE), "1.5");
        Enter(d, IDC_GEOM_CURB_TO_CURB, "37", IDC_GEOM_OVERHANG);
        EXPECT_EQ(d.Text(IDC_GEOM_DE), "1.5");
        // A curb-to-curb width of 41 ft leaves the curbs 1 ft of room: de 1.5 ft puts the curb
        // past it (the other curb off the deck), and de starts again from the curbs equally far
        // in, 3 - 0.5 = 2.5 ft.
        Enter(d, IDC_GEOM_CURB_TO_CURB, "41", IDC_GEOM_OVERHANG);
        EXPECT_EQ(d.Text(IDC_GEOM_DE), "2.5");
        d.Cancel();
    });
    EXPECT_EQ(Doc()->m_dDe, 1.5);
}

TEST_F(GeometryDlgTest, NoBeamsTypedIsTakenAtOnceOrRefusedWithItsRange) {
    NewDesign();
    Geometry([this](DialogDriver& d) {
        EXPECT_TRUE(d.Type(IDC_GEOM_BEAMS, "120"));
        d.PressKey(platform::ui::kKeyTab);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"No. Beams: enter a whole number between 1 and 99."}));
        EXPECT_EQ(d.FocusId(), IDC_GEOM_BEAMS);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAMS), "120") << "kept as typed";
        EXPECT_EQ(d.SpinPos(IDC_GEOM_BEAMS_SPIN), 5);
        // 99 beams on 42 ft with 3 ft overhangs: (42 - 2 x 3) / 98 = 0.3673 ft apart.
        d.Type(IDC_GEOM_BEAMS, "99");
        d.PressKey(platform::ui::kKeyTab);
        EXPECT_EQ(d.SpinPos(IDC_GEOM_BEAMS_SPIN), 99);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "0.367346939");
        EXPECT_EQ(d.SpinRange(IDC_GEOM_GIRDER_SPIN), (std::pair{1, 99}));
        // Girders 4.4 in apart would stand inside one another: OK refuses the count taken.
        d.Ok();
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages().back(),
                  "The beam spacing of 0.37 ft sets the 99 girders, each 42 in wide, into one "
                  "another: girders stand side by side, a spacing at least their width apart.");
        // 9 beams on the same bridge: (42 - 2 x 3) / 8 = 4.5 ft apart.
        d.Type(IDC_GEOM_BEAMS, "9");
        d.PressKey(platform::ui::kKeyTab);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "4.5");
        d.Ok();
    });
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Doc()->m_nBeams, 9);
    EXPECT_DOUBLE_EQ(Doc()->m_dBeamSpacing, 4.5);
}

TEST_F(GeometryDlgTest, TheGirderSpinDecidesTheLocationAndTheDeckWidth) {
    struct Case {
        bool metric;
        const char* interiorWidth;  // the spacing
        const char* exteriorWidth;  // half the spacing and the overhang
    };
    // US: 9 ft x 12 = 108 in; (4.5 + 3) x 12 = 90 in. Metric: 2.7432 m x 1000 = 2743.2 mm;
    // (1.3716 + 0.9144) x 1000 = 2286 mm.
    const Case cases[] = {{false, "108", "90"}, {true, "2743.2", "2286"}};
    for (const Case& c : cases) {
        NewDesign();
        if (c.metric) Metric();
        Geometry([&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Interior");
            EXPECT_EQ(d.SpinRange(IDC_GEOM_GIRDER_SPIN), (std::pair{1, 5}));
            d.Spin(IDC_GEOM_GIRDER_SPIN, false);
            EXPECT_EQ(d.Text(IDC_GEOM_CURRENT_GIRDER), "1");
            EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Exterior");
            EXPECT_TRUE(d.IsChecked(IDC_GEOM_EXTERIOR));
            EXPECT_TRUE(d.IsEnabled(IDC_GEOM_OVERHANG));
            EXPECT_TRUE(d.IsEnabled(IDC_GEOM_DE));
            EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), c.exteriorWidth);
            d.Spin(IDC_GEOM_GIRDER_SPIN, true);
            d.Spin(IDC_GEOM_GIRDER_SPIN, true);
            EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Interior");
            EXPECT_FALSE(d.IsEnabled(IDC_GEOM_DE));
            EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), c.interiorWidth);
            d.Spin(IDC_GEOM_GIRDER_SPIN, true);
            d.Spin(IDC_GEOM_GIRDER_SPIN, true);
            EXPECT_EQ(d.Text(IDC_GEOM_CURRENT_GIRDER), "5");
            EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Exterior") << "the last girder";
            d.Spin(IDC_GEOM_GIRDER_SPIN, true);
            EXPECT_EQ(d.Text(IDC_GEOM_CURRENT_GIRDER), "5") << "no girder 6";
            d.Ok();
        });
        EXPECT_EQ(Doc()->m_nCurrentGirder, 5);
        EXPECT_EQ(Doc()->m_nGirderLocation, kGirderExterior);
        EXPECT_EQ(Doc()->m_strGirderLocation, "Ext");
        EXPECT_DOUBLE_EQ(Doc()->m_dDeckWidth, 90.0);
        Doc()->SetModifiedFlag(false);
    }
}

TEST_F(GeometryDlgTest, AnyChangeOfTheBeamCountGivesTheGirderItsLocationAgain) {
    NewDesign();
    Doc()->m_nCurrentGirder = 3;
    Geometry([this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Interior");
        d.Spin(IDC_GEOM_BEAMS_SPIN, false);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAMS), "4");
        EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Interior") << "girder 3 of 4";
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "12") << "(42 - 2 x 3) / 3";
        d.Spin(IDC_GEOM_BEAMS_SPIN, false);
        // Girder 3 of 3 is the last: exterior, with the exterior deck width and the girder
        // spin ranging over the three beams.
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "18");
        EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Exterior");
        EXPECT_TRUE(d.IsChecked(IDC_GEOM_EXTERIOR));
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_DE));
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), "144") << "(9 + 3) x 12";
        EXPECT_EQ(d.SpinRange(IDC_GEOM_GIRDER_SPIN), (std::pair{1, 3}));
        // One beam: interior, half the bridge width on each side, one lane.
        d.Spin(IDC_GEOM_BEAMS_SPIN, false);
        d.Spin(IDC_GEOM_BEAMS_SPIN, false);
        EXPECT_EQ(d.Text(IDC_GEOM_BEAMS), "1");
        EXPECT_EQ(d.Text(IDC_GEOM_CURRENT_GIRDER), "1");
        EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Interior");
        EXPECT_EQ(d.Text(IDC_GEOM_OVERHANG), "21");
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "0");
        EXPECT_EQ(d.Text(IDC_GEOM_LANES), "1");
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_BEAM_SPACING));
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_OVERHANG));
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), "504") << "the bridge width, in";
        // Two beams again: girder 1 of 2 is exterior.
        d.Spin(IDC_GEOM_BEAMS_SPIN, true);
        EXPECT_EQ(d.Text(IDC_GEOM_LOCATION), "Exterior");
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_BEAM_SPACING));
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "0") << "42 - 2 x 21";
        // Two girders in one place: OK sends the spacing back.
        d.Ok();
        ASSERT_FALSE(d.Ended());
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "The beam spacing of 0 ft sets the 2 girders, each 42 in wide, "
                                  "into one another: girders stand side by side, a spacing at "
                                  "least their width apart."});
        EXPECT_EQ(d.FocusId(), IDC_GEOM_BEAM_SPACING);
        d.Type(IDC_GEOM_BEAM_SPACING, "36");
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dBeamSpacing, 36);
    EXPECT_EQ(Doc()->m_dOverhang, 3);
    EXPECT_EQ(Doc()->m_nBeams, 2);
    EXPECT_EQ(Doc()->m_nCurrentGirder, 1);
    EXPECT_EQ(Doc()->m_nGirderLocation, kGirderExterior);
}

TEST_F(GeometryDlgTest, TheCompositeSwitchSetsTheDeckAsideAndTheTypeFollows) {
    NewDesign();
    Doc()->m_dHaunchThickness = 1.5;
    Doc()->m_dOverlayThickness = 0.5;
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_GEOM_SUPERSTRUCTURE).size(), 10u);
        EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), 7);
        d.Type(IDC_GEOM_DECK_THICKNESS, "9");
        d.Click(IDC_GEOM_COMPOSITE);
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "9") << "a click on the chosen button";
        d.Click(IDC_GEOM_NON_COMPOSITE);
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "0");
        EXPECT_EQ(d.Text(IDC_GEOM_HAUNCH_THICKNESS), "0");
        EXPECT_EQ(d.Text(IDC_GEOM_OVERLAY), "0");
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_WIDTH), "108") << "the width stays";
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_DECK_THICKNESS));
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_WEARING_LABEL));
        EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), 6) << "LRFD(j) T-Beam non-comp";
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED));
        d.Click(IDC_GEOM_NON_COMPOSITE);
        d.Click(IDC_GEOM_COMPOSITE);
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "9") << "the deck comes back as typed";
        EXPECT_EQ(d.Text(IDC_GEOM_HAUNCH_THICKNESS), "1.5");
        EXPECT_EQ(d.Text(IDC_GEOM_OVERLAY), "0.5");
        EXPECT_EQ(d.Text(IDC_GEOM_HAUNCH_WIDTH), "42") << "the top flange of PCI BT-72";
        EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), 7) << "LRFD(k) I-Beam comp";
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_DECK_THICKNESS));
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dDeckThickness, 9.0);
    EXPECT_EQ(Doc()->m_nSuperstructureType, 7);

    // A design without a deck gets the usual 8 in (203.2 mm) when made composite.
    for (const bool metric : {false, true}) {
        NewDesign();
        if (metric) Metric();
        Doc()->m_bCompositeDeck = 0;
        Doc()->m_dDeckThickness = 0;
        Doc()->m_nSuperstructureType = 6;
        Geometry([metric](DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(IDC_GEOM_DECK_WIDTH));
            d.Click(IDC_GEOM_COMPOSITE);
            EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), metric ? "203.2" : "8");
            EXPECT_EQ(d.Text(IDC_GEOM_HAUNCH_WIDTH), metric ? "1066.8" : "42");
            EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), 7);
            d.Ok();
        });
        EXPECT_DOUBLE_EQ(Doc()->m_dDeckThickness, 8.0);
        EXPECT_DOUBLE_EQ(Doc()->m_dHaunchWidth, 42.0);
        Doc()->SetModifiedFlag(false);
    }
}

TEST_F(GeometryDlgTest, TheSuperstructureTypeEnablesTheConnectionSwitchUnderEachSpecification) {
    NewDesign();
    Doc()->m_bSufficientlyConnected = 1;
    Geometry([](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED)) << "LRFD(k) I-Beam comp";
        d.Choose(IDC_GEOM_SUPERSTRUCTURE, "LRFD(g) Adj Box non-comp");
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED));
        d.Choose(IDC_GEOM_SUPERSTRUCTURE, "LRFD(f) Adj Box comp");
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED));
        EXPECT_FALSE(d.IsChecked(IDC_GEOM_SUFFICIENTLY_CONNECTED));
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_SKEW));
        d.Cancel();
    });
    Doc()->m_nSpecification = kSpecStandard;
    Doc()->m_nSuperstructureType = 3;
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_GEOM_SUPERSTRUCTURE).size(), 6u);
        EXPECT_EQ(d.Items(IDC_GEOM_SUPERSTRUCTURE)[3], "Std MultBm:box beam");
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED)) << "type 3 under both";
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_SKEW));
        d.Choose(IDC_GEOM_SUPERSTRUCTURE, "Std I-Beam");
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_SUFFICIENTLY_CONNECTED)) << "kept as it was";
        d.Cancel();
    });
}

TEST_F(GeometryDlgTest, TheSpanAndGirderLengthSpinsSetTheGirderLengths) {
    NewDesign(IDC_SEED_CONTINUOUS);
    Metric();
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.SpinRange(IDC_GEOM_SPAN_SPIN), (std::pair{1, 3}));
        d.Spin(IDC_GEOM_SPAN_SPIN, true);
        EXPECT_EQ(d.Text(IDC_GEOM_CURRENT_SPAN), "2");
        // Span 2: a 119 ft girder on 0.5 ft pads, 118 ft bearing to bearing.
        EXPECT_EQ(d.Text(IDC_GEOM_GIRDER_LENGTH), "36.2712");
        EXPECT_EQ(d.Text(IDC_GEOM_RELEASE_SPAN), "36.2712");
        EXPECT_EQ(d.Text(IDC_GEOM_DESIGN_SPAN), "35.9664");
        d.Spin(IDC_GEOM_GIRDER_LENGTH_SPIN, true);
        EXPECT_EQ(d.Text(IDC_GEOM_GIRDER_LENGTH), "37.2712");
        EXPECT_EQ(d.Text(IDC_GEOM_DESIGN_SPAN), "36.9664");
        d.Spin(IDC_GEOM_GIRDER_LENGTH_SPIN, false);
        d.Spin(IDC_GEOM_GIRDER_LENGTH_SPIN, false);
        EXPECT_EQ(d.Text(IDC_GEOM_RELEASE_SPAN), "35.2712");
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_nCurrentSpan, 2);
    EXPECT_DOUBLE_EQ(Doc()->m_dGirderLength, 35.2712 / 0.3048);
    EXPECT_DOUBLE_EQ(Doc()->m_dDesignSpan, 34.9664 / 0.3048);
}

TEST_F(GeometryDlgTest, OkChecksTheTypeTheSpanTheDeckAndTheSpacingInThatOrder) {
    NewDesign();
    Doc()->m_nSuperstructureType = kNoSuperstructureType;
    Geometry([this](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), -1);
        d.Type(IDC_GEOM_DESIGN_SPAN, "106");  // the girder length
        d.Type(IDC_GEOM_DECK_THICKNESS, "0");
        d.Type(IDC_GEOM_OVERHANG, "30");  // (42 - 60) / 4: a negative spacing
        d.Focus(IDC_GEOM_LANES);
        const std::size_t before = Messages().size();
        d.Ok();
        d.Choose(IDC_GEOM_SUPERSTRUCTURE, "LRFD(k) I-Beam comp");
        d.Ok();
        d.Type(IDC_GEOM_DESIGN_SPAN, "-5");
        d.Ok();
        EXPECT_EQ(d.FocusId(), IDC_GEOM_DESIGN_SPAN);
        d.Type(IDC_GEOM_DESIGN_SPAN, "105");
        d.Ok();
        d.Type(IDC_GEOM_DECK_THICKNESS, "8");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "-4.5") << "every entry as typed";
        const std::vector<std::string> all = Messages();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  (std::vector<std::string>{
                      CGeometryDlg::kChooseSuperstructure,
                      "The design span of 106 ft does not lie within the girder length of 106 "
                      "ft: design span must be less than overall length.",
                      "Design span: enter a number greater than 0 and at most 1000 ft.",
                      CGeometryDlg::kCompositeNeedsDeck, CGeometryDlg::kNegativeSpacing}));
        EXPECT_EQ(host.Messages().back().icon, platform::MsgIcon::Error);
        d.Type(IDC_GEOM_OVERHANG, "3");
        d.Focus(IDC_GEOM_LANES);
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
}

TEST_F(GeometryDlgTest, AShorterGirderIsTypedWithItsSpansInAnyOrderAndCheckedOnlyOnOk) {
    // Example 1: a 106 ft girder on a 105 ft design span. The girder typed 90 ft long first
    // stands shorter than the span until the span is typed too: nothing is checked on leaving a
    // length, and OK refuses only lengths that still disagree.
    // OK names the lengths that disagree: the design span, the girder and the release span
    // longer than the girder too.
    NewDesign();
    Geometry([this](DialogDriver& d) {
        const std::size_t before = Messages().size();
        Enter(d, IDC_GEOM_GIRDER_LENGTH, "90", IDC_GEOM_RELEASE_SPAN);
        EXPECT_EQ(Messages().size(), before) << "no message on leaving a length";
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(Messages().back(),
                  "The design span of 105 ft does not lie within the girder length of 90 ft, and "
                  "the release span of 106 ft is longer than the girder: design span must be less "
                  "than overall length, and the release span at most the girder length.");
        EXPECT_EQ(d.FocusId(), IDC_GEOM_DESIGN_SPAN);
        Enter(d, IDC_GEOM_RELEASE_SPAN, "90", IDC_GEOM_DESIGN_SPAN);
        d.Ok();
        EXPECT_EQ(Messages().back(),
                  "The design span of 105 ft does not lie within the girder length of 90 ft: "
                  "design span must be less than overall length.");
        Enter(d, IDC_GEOM_DESIGN_SPAN, "89", IDC_GEOM_LANES);
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Doc()->m_dGirderLength, 90.0);
    EXPECT_EQ(Doc()->m_dDesignSpan, 89.0);
}

TEST_F(GeometryDlgTest, ThePicturesFollowTheEntriesAndNeverRaiseAMessage) {
    NewDesign();
    const auto greyFill = [](RecordingDC& dc) {
        for (const auto& op : dc.OpsOf(RecordingDC::OpKind::Polygon)) {
            if (op.fill == platform::ui::kPictureGrey) return op.points.front().x;
        }
        return -1.0;
    };
    double usFill = 0;
    std::size_t usOps = 0;
    Geometry([&](DialogDriver& d) {
        auto dc = d.Paint(IDC_GEOM_CROSS_SECTION_VIEW);
        usFill = greyFill(*dc);
        usOps = dc->Ops().size();
        ASSERT_GT(usFill, 0.0);
        d.Spin(IDC_GEOM_GIRDER_SPIN, true);
        EXPECT_GT(greyFill(*d.Paint(IDC_GEOM_CROSS_SECTION_VIEW)), usFill)
            << "the grey girder moves with the girder spin";
        // The haunch drawn as it is typed: five haunches appear.
        const auto rectangles = [&d] {
            return d.Paint(IDC_GEOM_CROSS_SECTION_VIEW)
                ->OpsOf(RecordingDC::OpKind::Rectangle)
                .size();
        };
        const std::size_t without = rectangles();
        d.Type(IDC_GEOM_HAUNCH_THICKNESS, "2");
        EXPECT_EQ(rectangles(), without + 5);
        // No width across the girder view: its frame only.
        d.Type(IDC_GEOM_DECK_WIDTH, "0");
        d.Type(IDC_GEOM_BEAM_SPACING, "0");
        EXPECT_EQ(d.Paint(IDC_GEOM_GIRDER_VIEW)->Ops().size(), 1u);
        // What is no number draws with the value held, and no width draws the frame; painting
        // shows no message.
        const std::size_t messages = host.Messages().size();
        d.Type(IDC_GEOM_HAUNCH_THICKNESS, "x");
        d.Type(IDC_GEOM_BRIDGE_WIDTH, "wide");
        EXPECT_GT(d.Paint(IDC_GEOM_CROSS_SECTION_VIEW)->Ops().size(), 1u);
        d.Type(IDC_GEOM_BRIDGE_WIDTH, "0");
        EXPECT_EQ(d.Paint(IDC_GEOM_CROSS_SECTION_VIEW)->Ops().size(), 1u);
        EXPECT_EQ(host.Messages().size(), messages);
        d.Cancel();
    });
    // A metric design draws the picture of the same bridge.
    Metric();
    Geometry([&](DialogDriver& d) {
        auto dc = d.Paint(IDC_GEOM_CROSS_SECTION_VIEW);
        EXPECT_NEAR(greyFill(*dc), usFill, 1.0);
        EXPECT_EQ(dc->Ops().size(), usOps);
        d.Cancel();
    });
}

TEST_F(GeometryDlgTest, SegmentsOpenOnlyForPostTensioningAndComeBackOnlyOnOk) {
    NewDesign();
    Geometry([](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_SEGMENTS)) << "pretensioning only";
        d.Cancel();
    });
    NewDesign(IDC_SEED_SPLICED);
    CKordelDoc& doc = *Doc();
    ASSERT_EQ(doc.m_nSegments, 3);
    // The geometry dialog's girder length, as typed, is the length the segments add up to.
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_GEOM_GIRDER_LENGTH, "163");
        d.Type(IDC_GEOM_RELEASE_SPAN, "163");
        d.Type(IDC_GEOM_DESIGN_SPAN, "162");
        EXPECT_TRUE(d.Click(IDC_GEOM_SEGMENTS));
        d.Ok();
    });
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.TemplateId(), IDD_GIRDER_SEGMENTS);
        EXPECT_EQ(d.Text(IDC_SEGMENT_OVERALL), "163.00");
        EXPECT_EQ(d.Text(IDC_SEGMENT_COUNT), "3");
        d.Spin(IDC_SEGMENT_COUNT_SPIN, false);
        d.Spin(IDC_SEGMENT_COUNT_SPIN, false);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nSegments, 1);
    EXPECT_EQ(doc.m_adSegments[0][kSegmentLength], 163.0);
    EXPECT_EQ(doc.m_dGirderLength, 163.0);

    // Segments changed and the geometry dialog cancelled: the design keeps its segments.
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_GEOM_SEGMENTS);
        d.Cancel();
    });
    Geometry([](DialogDriver& d) {
        d.Spin(IDC_SEGMENT_COUNT_SPIN, true);
        auto& segments = static_cast<CGirderSegementDetailsDlg&>(d.Target());
        segments.m_grid.SetCellText(1, 1, "80");
        segments.m_grid.SetCellText(1, 2, "2");
        segments.m_grid.SetCellText(2, 1, "81");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(doc.m_nSegments, 1);
}

TEST_F(GeometryDlgTest, OkRefusesASpanNoGirderHasAndChangesNothing) {
    NewDesign();
    constexpr const char* kSpan = "Design span: enter a number greater than 0 and at most 1000 ft.";
    const Refusal cases[] = {
        {"a span of 99,998 ft", IDC_GEOM_DESIGN_SPAN, "99998", kSpan},
        {"a span of 0", IDC_GEOM_DESIGN_SPAN, "0", kSpan},
        {"a girder of no length", IDC_GEOM_GIRDER_LENGTH, "-1",
         "Girder length: enter a number greater than 0 and at most 1000 ft."},
        {"a skew beyond a right angle", IDC_GEOM_SKEW, "120",
         "Skew angle: enter a number at least 0 and less than 90 degrees."},
        // A skew of 90 degrees lays the supports along the girder.
        {"a skew of a right angle", IDC_GEOM_SKEW, "90",
         "Skew angle: enter a number at least 0 and less than 90 degrees."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_GEOMETRY, c);
    Metric();
    ExpectRefused(ID_INPUT_GEOMETRY,
                  {"a metric span", IDC_GEOM_DESIGN_SPAN, "400",
                   "Design span: enter a number greater than 0 and at most 304.8 m."});
}

TEST_F(GeometryDlgTest, AMetricEntryComesBackConvertedOnceAndEveryOtherValueToTheBit) {
    NewDesign();
    Metric();
    struct Case {
        const char* what;
        int field;
        const char* typed;
        double CKordelDoc::*member;
        double stored;  // the typed value in the design's ft or in
    };
    const Case cases[] = {
        {"a length in m", IDC_GEOM_RELEASE_SPAN, "20", &CKordelDoc::m_dReleaseSpan, 20 / kFtToM},
        {"a deck width in mm", IDC_GEOM_HAUNCH_WIDTH, "1000", &CKordelDoc::m_dHaunchWidth,
         1000 / kInToMm},
        {"a pad length in mm", IDC_GEOM_PAD_LENGTH, "300", &CKordelDoc::m_dBearingPadLength,
         300 / kInToMm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKordelDoc& doc = *Doc();
        const double was = doc.*c.member;
        const std::vector<std::uint8_t> before = DesignBytes();
        Geometry([&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(doc.*c.member, c.stored) << "converted once";
        // The value put back and analysed again, the file is the one from before.
        doc.*c.member = was;
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        EXPECT_TRUE(DesignBytes() == before) << "every other value as it was, to the last bit";
    }
}

}  // namespace
}  // namespace kordel::test
