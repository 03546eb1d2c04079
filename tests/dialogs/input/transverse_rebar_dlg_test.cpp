// "Transverse Rebar", opened from the Input menu: a symmetric pattern edited as its left half
// and mirrored on OK, the zones and legs spins and the counts typed into their boxes, both modes
// of the grid, the two extent messages, areas per length in US and metric units, and the girder
// profile.
#include "dialogs/input/transverse_rebar_dlg.h"

#include <gtest/gtest.h>

#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/dialogs/input/rebar_dialog_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using Kind = platform::ui::RecordingDC::OpKind;

// Each test starts the desktop app on example 1 and opens the dialog through the Input menu
// command. The script runs against the live dialog, and the document is read back afterwards.
class TransverseRebarDlgTest : public DesktopTest {
  protected:
    // Every test relies on example 1's six zones, so a design that loads with another count stops
    // the test here, before any script runs.
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();  // example 1: six symmetric zones on a 106-ft girder, 2 legs
        ASSERT_EQ(Doc()->m_nStirrupZoneCount, 6);
    }
    // The script must be queued before the menu command is chosen, because the dialog opens within
    // Choose and runs the queued script then. The driver's target is cast to the transverse dialog
    // so the script can reach its grid and fields.
    void Transverse(std::function<void(DialogDriver&, CTransverseRebarPatDlg&)> script) {
        toolkit.QueueDialog([script](DialogDriver& d) {
            script(d, static_cast<CTransverseRebarPatDlg&>(d.Target()));
        });
        ASSERT_TRUE(Choose(ID_INPUT_REBAR_TRANSVERSE));
    }
    /// Zones cleared, and the girder `length` ft long.
    void BareGirder(double length, int symmetric) {
        CKordelDoc& doc = *Doc();
        doc.m_dGirderLength = length;
        doc.m_dDesignSpan = length - 1;  // the example's bearings, 0.5 ft in from each end
        doc.m_bStirrupsSymmetric = symmetric;
        doc.m_nStirrupZoneCount = 0;
        // Setting the count to 0 alone would leave example 1's values in the rows, so every row is
        // zeroed too and no old value lies past the count.
        for (auto& zone : doc.m_adStirrupZones) std::fill_n(zone, kStirrupZoneValueCount, 0.0);
    }
    // Row 0 is the heading, so zone k is row k. In bar mode the columns follow the heading: 1 gap,
    // 3 spaces, 4 spacing, 5 end, 6 area.
    void Type(DialogDriver& d, CTransverseRebarPatDlg& dlg, int row, int col,
              const std::string& text) {
        TypeIntoCell(d, IDC_TRANSVERSE_GRID, dlg.m_grid, row, col, text);
    }
};

// Example 1's 106-ft girder shows a half length of 53.00 ft, and while symmetric the zones spin
// reaches only 10. OK on an untouched pattern leaves every zone as loaded, odd count included.
TEST_F(TransverseRebarDlgTest, ASymmetricPatternOpensAsItsHalfAndAnUnchangedOneComesBackWhole) {
    CKordelDoc& doc = *Doc();
    // Every value of every zone row is copied, so the comparison after OK also covers rows past
    // the count.
    double before[kMaxStirrupZones][kStirrupZoneValueCount];
    std::copy(&doc.m_adStirrupZones[0][0], &doc.m_adStirrupZones[0][0] + std::size(before) * 7,
              &before[0][0]);
    doc.m_nStirrupZoneCount = 5;  // an odd count opens halved downward
    Transverse([](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_ZONES), "2");
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_LENGTH), "Girder Half Length is:  53.00 ft");
        EXPECT_EQ(d.SpinRange(IDC_TRANSVERSE_ZONES_SPIN), (std::pair{0, 10}));
        EXPECT_TRUE(d.IsChecked(IDC_TRANSVERSE_USE_STIRRUPS));
        EXPECT_EQ(RowTexts(dlg.m_grid, 0),
                  (std::vector<std::string>{"Zone", "Gap,ft", "Size", "Spaces", "Spacing,in",
                                            "End,ft", "Area,in2/ft"}));
        // Zone 2 is #4 bars at 12 in over 20 spaces. 2 legs x 0.20 in2 x 12 / 12 in gives the 0.40
        // in2/ft shown.
        EXPECT_EQ(RowTexts(dlg.m_grid, 2),
                  (std::vector<std::string>{" 2", " 0.500", "    4", "   20", "12.00", "21.650",
                                            " 0.40"}));
        d.Ok();
    });
    EXPECT_EQ(doc.m_nStirrupZoneCount, 5) << "nothing changed, nothing mirrored";
    for (int k = 0; k < kMaxStirrupZones; ++k) {
        for (int c = 0; c < kStirrupZoneValueCount; ++c)
            EXPECT_EQ(doc.m_adStirrupZones[k][c], before[k][c]) << k << "," << c;
    }
}

// On a 100-ft girder, one zone is added with a gap of 0.25 ft and 10 spaces at 6 in. OK mirrors it
// into two zones. The second zone's gap fills the middle, so it ends 0.25 ft short of the right
// end.
TEST_F(TransverseRebarDlgTest, TheLeftHalfIsMirroredWithTheMiddleGapTakingUpTheRest) {
    BareGirder(100, 1);
    Transverse([this](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        EXPECT_EQ(RowTexts(dlg.m_grid, 1),
                  (std::vector<std::string>{" 1", " 0.000", "    4", "    0", "12.00", " 0.000",
                                            " 0.40"}))
            << "a new zone: #4 at 12 in, 2 legs";
        Type(d, dlg, 1, 1, "0.25");
        Type(d, dlg, 1, 3, "10");
        Type(d, dlg, 1, 4, "6");
        // The end is recomputed as cells are typed: 0.25 ft gap + 10 x 6 in = 0.25 + 5.0 = 5.250
        // ft.
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 5), " 5.250");
        d.Ok();
    });
    CKordelDoc& doc = *Doc();
    ASSERT_EQ(doc.m_nStirrupZoneCount, 2);
    EXPECT_DOUBLE_EQ(doc.m_adStirrupZones[1][kZoneGap], 89.5);  // 100 - 5.25 - 0.25 - 5.0
    EXPECT_EQ(doc.m_adStirrupZones[1][kZoneSpaces], 10);
    EXPECT_EQ(doc.m_adStirrupZones[1][kZoneSpacing], 6);
    // 100 - 0.25: the mirrored zone stops where the first zone's gap begins, counted from the
    // right end.
    EXPECT_DOUBLE_EQ(doc.m_adStirrupZones[1][kZoneEnd], 99.75);
    EXPECT_DOUBLE_EQ(doc.m_adStirrupZones[0][kZoneArea], 0.8);  // 2 x 0.20 x 12 / 6
    EXPECT_DOUBLE_EQ(doc.m_adStirrupZones[1][kZoneArea], 0.8);
    EXPECT_EQ(doc.m_bStirrupsSymmetric, 1);
}

// While symmetric, a zone may not pass midspan (50 ft here), so a 50.01 ft gap keeps the dialog
// open with a message. With symmetry off, the same zone fits the girder. The second opening, now
// asymmetric, refuses 100.01 ft but takes an end at exactly 100.
TEST_F(TransverseRebarDlgTest, ZonesBeyondMidspanOrTheRightEndAreSentBack) {
    BareGirder(100, 1);
    Transverse([this](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        Type(d, dlg, 1, 1, "50.01");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(Messages().back(), CTransverseRebarPatDlg::kBeyondMidspan);
        d.Click(IDC_TRANSVERSE_SYMMETRIC);
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_LENGTH), "Girder Length is: 100.00 ft");
        // With symmetry off, the spin offers up to 20 zones, twice the half's 10.
        EXPECT_EQ(d.SpinRange(IDC_TRANSVERSE_ZONES_SPIN), (std::pair{0, 20}));
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "asymmetric, it fits the girder";
    });
    // One zone, not two: an asymmetric pattern is stored as typed, with no mirror.
    EXPECT_EQ(Doc()->m_nStirrupZoneCount, 1);
    EXPECT_EQ(Doc()->m_bStirrupsSymmetric, 0);

    Transverse([this](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        Type(d, dlg, 1, 1, "100.01");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(Messages().back(), CTransverseRebarPatDlg::kBeyondRightEnd);
        Type(d, dlg, 1, 1, "100");
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "ending at the right end exactly";
    });
    // The zone has no spaces, so its end equals its gap of 100.
    EXPECT_EQ(Doc()->m_adStirrupZones[0][kZoneEnd], 100);
    // Only the two refusals were shown; the OKs that were taken added no message.
    EXPECT_EQ(Messages().size(), 2u);
}

// In area mode, the grid lists area per length, length, start and end, and the legs controls are
// greyed out. Lengths of 10 and 5 ft give ends of 10 and 15. Mirrored on the 100-ft girder, the
// copies end at 90 and 100, so the pattern finishes at the girder's end.
TEST_F(TransverseRebarDlgTest, SteelAreasAreMirroredToEndAtTheGirdersEnd) {
    BareGirder(100, 1);
    Transverse([this](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        d.Click(IDC_TRANSVERSE_USE_AREA);
        EXPECT_FALSE(d.IsEnabled(IDC_TRANSVERSE_LEGS_SPIN));
        EXPECT_FALSE(d.IsEnabled(IDC_TRANSVERSE_LEGS_LABEL));
        d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        EXPECT_EQ(RowTexts(dlg.m_grid, 0),
                  (std::vector<std::string>{"Zone", "Steel Area,in2/ft", "Length,ft", "Start,ft",
                                            "End,ft"}));
        EXPECT_EQ(RowTexts(dlg.m_grid, 2),
                  (std::vector<std::string>{" 2", " 0.00", " 1.000", " 1.000", " 2.000"}))
            << "a new zone one length unit past the last";
        // Column 2 is the length, so zone 1 becomes 10 ft long and ends at 10.
        Type(d, dlg, 1, 2, "10");
        Type(d, dlg, 2, 2, "5");
        Type(d, dlg, 2, 1, "0.5");
        d.Ok();
    });
    CKordelDoc& doc = *Doc();
    ASSERT_EQ(doc.m_nStirrupZoneCount, 4);
    // Area mode is stored as layout 0.
    EXPECT_EQ(doc.m_bStirrupLayout, 0);
    const double ends[] = {10, 15, 90, 100};
    // The copy of zone 2 ends at 100 - 10 = 90 and the copy of zone 1 at 100. Index 2 carries zone
    // 2's area of 0.5, so the copies come in reverse order.
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(doc.m_adStirrupZones[k][kZoneEnd], ends[k]);
    EXPECT_EQ(doc.m_adStirrupZones[2][kZoneArea], 0.5);
}

// From example 1's 2 legs, six steps up stop at 4 and nine steps down stop at 1. Fourteen zones
// fit an asymmetric pattern; turning symmetry on cuts them to the half's limit of 10, and the grid
// shrinks with them.
TEST_F(TransverseRebarDlgTest, TheLegsStayWithinOneToFourAndSymmetricClipsTheZonesToTen) {
    BareGirder(100, 0);
    Transverse([](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        for (int i = 0; i < 6; ++i) d.Spin(IDC_TRANSVERSE_LEGS_SPIN, true);
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_LEGS), "4");
        for (int i = 0; i < 9; ++i) d.Spin(IDC_TRANSVERSE_LEGS_SPIN, false);
        EXPECT_EQ(dlg.m_nLegs, 1);
        for (int i = 0; i < 14; ++i) d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        EXPECT_EQ(dlg.m_grid.GetRowCount(), 15);
        d.Click(IDC_TRANSVERSE_SYMMETRIC);
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_ZONES), "10");
        EXPECT_EQ(dlg.m_grid.GetRowCount(), 11);
        d.Cancel();
    });
}

TEST_F(TransverseRebarDlgTest, ACountTypedIntoZonesOrLegsIsTakenOrRefusedWithItsRange) {
    // Example 1: a symmetric pattern of six zones, edited as its three on the left; 2 legs.
    using platform::ui::kKeyReturn;
    using platform::ui::kKeyTab;
    // A count typed into the zones or legs box, ended by Tab or Return, and the refusal expected,
    // if any.
    struct Case {
        const char* what;
        int symmetric;
        int box;
        const char* typed;
        int key;              ///< the key pressed after it
        const char* refusal;  ///< nullptr: taken
    };
    const char* zones10 = "Zones: enter a whole number between 0 and 10.";
    const char* legs = "Legs/loc: enter a whole number between 1 and 4.";
    // While symmetric, the zones box takes 0 to 10 (the half); asymmetric, it takes 0 to 20. Legs
    // take 1 to 4 in either mode.
    const Case cases[] = {
        {"5 zones of the half", 1, IDC_TRANSVERSE_ZONES, "5", kKeyTab, nullptr},
        {"5 zones, and Return", 1, IDC_TRANSVERSE_ZONES, "5", kKeyReturn, nullptr},
        {"no zones", 1, IDC_TRANSVERSE_ZONES, "0", kKeyTab, nullptr},
        {"11 zones of the half", 1, IDC_TRANSVERSE_ZONES, "11", kKeyTab, zones10},
        {"99 zones of the whole girder", 0, IDC_TRANSVERSE_ZONES, "99", kKeyTab,
         "Zones: enter a whole number between 0 and 20."},
        {"3 legs", 1, IDC_TRANSVERSE_LEGS, "3", kKeyTab, nullptr},
        {"0 legs", 1, IDC_TRANSVERSE_LEGS, "0", kKeyTab, legs},
        {"99 legs, and Return", 1, IDC_TRANSVERSE_LEGS, "99", kKeyReturn, legs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc()->SetModifiedFlag(false);  // a fresh example 1, with no question
        NewDesign();
        CKordelDoc& doc = *Doc();
        ASSERT_EQ(doc.m_nStirrupZoneCount, 6);
        // Set before the snapshot, so the bytes compared after Cancel include the chosen mode.
        doc.m_bStirrupsSymmetric = c.symmetric;
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        Transverse([&](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
            d.Focus(c.box);
            d.Type(c.box, c.typed);
            d.PressKey(c.key);
            if (c.refusal) {
                EXPECT_EQ(Messages(), (std::vector<std::string>{c.refusal}));
                EXPECT_FALSE(d.Ended());
                EXPECT_EQ(d.FocusId(), c.box);
                EXPECT_EQ(d.Text(c.box), c.typed) << "kept as typed";
                // The rows shown stay as they were: example 1's three left zones plus the heading
                // when symmetric, or all six plus the heading when asymmetric.
                EXPECT_EQ(dlg.m_grid.GetRowCount(), c.symmetric ? 4 : 7) << "the zones shown";
                d.Cancel();
                return;
            }
            EXPECT_TRUE(Messages().empty());
            // Return takes the count without closing the dialog and leaves the focus in the box;
            // Tab takes it and moves the focus on.
            if (c.key == kKeyReturn) {
                EXPECT_FALSE(d.Ended()) << "Return took the count and stays";
                EXPECT_EQ(d.FocusId(), c.box);
            } else {
                EXPECT_NE(d.FocusId(), c.box) << "Tab went on";
            }
            if (c.box == IDC_TRANSVERSE_ZONES) {
                const int n = std::stoi(c.typed);
                // There is one row per zone plus the heading, so 5 zones give 6 rows and 0 zones
                // give only the heading.
                ASSERT_EQ(dlg.m_grid.GetRowCount(), n + 1);
                // The zones the count brings in start as the arrow starts them: #4 at 12 in.
                for (int row = 4; row <= n; ++row) {
                    // Only columns 1 to 4 are compared: gap, size, spaces and spacing.
                    const std::vector<std::string> texts = RowTexts(dlg.m_grid, row);
                    EXPECT_EQ((std::vector<std::string>(texts.begin() + 1, texts.begin() + 5)),
                              (std::vector<std::string>{" 0.000", "    4", "    0", "12.00"}))
                        << "zone " << row;
                }
            }
            if (c.key == kKeyReturn) {
                d.PressKey(kKeyReturn);
                EXPECT_TRUE(d.Ended()) << "the next Return is OK's";
                return;
            }
            d.Ok();
        });
        // A refused case ends in Cancel, so the whole design must match the snapshot byte for
        // byte.
        if (c.refusal) {
            EXPECT_TRUE(DesignBytes() == before) << "Cancel changed nothing";
            continue;
        }
        if (c.box == IDC_TRANSVERSE_LEGS) {
            EXPECT_EQ(doc.m_nStirrupLegs, 3);
        } else {
            // Every zones case is symmetric, so the typed half comes back doubled: 5 gives 10
            // zones, and 0 gives 0.
            EXPECT_EQ(doc.m_nStirrupZoneCount, 2 * std::stoi(c.typed)) << "the half mirrored";
        }
    }
}

// Metric units show spacing in mm, area in mm2/mm and the 100-ft girder as 30.480 m. A new zone
// gets 12 in, which is 304.8 mm, and values typed in mm are stored back in inches and in2/ft.
TEST_F(TransverseRebarDlgTest, MetricZonesShowMillimetresAndANewZoneAFootBetweenStirrups) {
    Doc()->m_nUnits = kUnitsMetric;
    BareGirder(100, 0);
    Transverse([this](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        EXPECT_EQ(dlg.m_grid.GetCellText(0, 4), "Spacing,mm");
        EXPECT_EQ(dlg.m_grid.GetCellText(0, 6), "Area,mm2/mm");
        EXPECT_EQ(d.Text(IDC_TRANSVERSE_LENGTH), "Girder Length is: 30.480 m");
        d.Spin(IDC_TRANSVERSE_ZONES_SPIN, true);
        // 304.8 mm: 645.16 x 0.20 x 2 / 304.8 = 0.8467 mm2/mm, as 12 in gives 0.40 in2/ft.
        EXPECT_EQ(dlg.m_aZones[0][kZoneSpacing], 304.8) << "not 12 mm";
        // 304.8 mm is shown rounded to a whole millimetre; 0.8467 is shown to two places.
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 4), "  305");
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 6), " 0.85");
        Type(d, dlg, 1, 4, "150");
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 6), " 1.72") << "645.16 x 0.20 x 2 / 150";
        Type(d, dlg, 1, 3, "6");
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 5), " 0.900") << "6 x 150 mm";
        d.Ok();
    });
    // The document keeps inches: 150 mm / 25.4 = 5.906 in, and the area is 2 x 0.20 x 12 / 5.906 =
    // 0.813 in2/ft.
    EXPECT_DOUBLE_EQ(Doc()->m_adStirrupZones[0][kZoneSpacing], 150 / 25.4);
    EXPECT_NEAR(Doc()->m_adStirrupZones[0][kZoneArea], 2 * 0.2 * 12 / (150 / 25.4), 1e-12);
}

// While symmetric, example 1's three left zones are drawn on both halves, two lines per zone;
// clicked off, 6 lines are drawn. A girder of length 0 draws only the frame, with no girder
// rectangle and no stirrups.
TEST_F(TransverseRebarDlgTest, TheProfileShowsEachZonesFirstAndLastStirrupOnBothHalves) {
    Transverse([](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
        auto dc = d.Paint(IDC_TRANSVERSE_PROFILE);
        EXPECT_EQ(dc->OpsOf(Kind::Polyline).size(), 12u) << "3 zones, 2 lines each, twice";
        EXPECT_EQ(dc->OpsOf(Kind::Rectangle).size(), 2u) << "the frame and the girder";
        EXPECT_GT(dlg.m_dScaleX, 0);
        d.Click(IDC_TRANSVERSE_SYMMETRIC);
        EXPECT_EQ(d.Paint(IDC_TRANSVERSE_PROFILE)->OpsOf(Kind::Polyline).size(), 6u);
        d.Cancel();
    });
    // Set between the two openings, so the second dialog reads the zero length when it opens.
    Doc()->m_dGirderLength = 0;
    Transverse([](DialogDriver& d, CTransverseRebarPatDlg&) {
        auto dc = d.Paint(IDC_TRANSVERSE_PROFILE);
        EXPECT_EQ(dc->OpsOf(Kind::Rectangle).size(), 1u) << "the bare frame";
        EXPECT_TRUE(dc->OpsOf(Kind::Polyline).empty());
        d.Cancel();
    });
}

// A spacing must be above 0 and at most 1000 in, spaces a whole number from 0 to 10000, and a gap
// from 0 to 1000 ft. So 0 spacing and 2.5 spaces are refused as well as negatives.
TEST_F(TransverseRebarDlgTest, OkRefusesAZoneNumberOutsideItsRangeAndChangesNothing) {
    // Typed into example 1's first zones: the message names the zone and the column, the focus
    // stays in the grid, and after Cancel the design is as it was.
    struct Case {
        int row;
        int column;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1, 4, "-6", "Zone 1, spacing: enter a number greater than 0 and at most 1000 in."},
        {2, 4, "0", "Zone 2, spacing: enter a number greater than 0 and at most 1000 in."},
        {2, 3, "2.5", "Zone 2, spaces: enter a whole number between 0 and 10000."},
        {1, 3, "-1", "Zone 1, spaces: enter a whole number between 0 and 10000."},
        {1, 1, "-0.5", "Zone 1, gap: enter a number between 0 and 1000 ft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case runs on the same document. Each Cancel leaves it unchanged, so each case
        // starts from example 1, and the snapshot is retaken to prove it.
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        Transverse([&](DialogDriver& d, CTransverseRebarPatDlg& dlg) {
            Type(d, dlg, c.row, c.column, c.typed);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages().back(), c.message);
            EXPECT_EQ(d.FocusId(), IDC_TRANSVERSE_GRID);
            d.Cancel();
        });
        EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
    }
}

}  // namespace
}  // namespace kordel::test
