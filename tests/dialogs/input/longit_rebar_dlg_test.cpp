// "Longitudinal Rebar", opened from the Input menu: a confirmed layout expands its group's bars
// again, the bar list moves single bars, Cancel anywhere changes nothing, and the three
// drawings (elevation scales, the expand and magnify boxes, the bars a section cuts, nothing
// drawn for a girder of no length).
#include "dialogs/input/longit_rebar_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "document/unit_conversions.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/dialogs/input/rebar_dialog_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::RecordingDC;
using Kind = RecordingDC::OpKind;

/// Ops of `kind` drawn in the bars' blue.
std::vector<RecordingDC::Op> BlueOps(const RecordingDC& dc, Kind kind) {
    // Keeps the ops of one kind that carry a pen in kRebarBlue; ops drawn without a pen are
    // skipped.
    std::vector<RecordingDC::Op> ops;
    for (const auto& op : dc.OpsOf(kind)) {
        if (op.hasPen && op.penColour == kRebarBlue) ops.push_back(op);
    }
    return ops;
}

// Every test starts from example 3. The ASSERT on its 20 deck bars guards the counts the drawing
// tests expect (20 lines, 60 ops).
class LongitRebarDlgTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign(IDC_SEED_CONTINUOUS);  // example 3: a deck row of 20 #7 bars
        ASSERT_EQ(Doc()->m_nDeckBarCount, 20);
    }
    CLongitRebarPat& Dialog(DialogDriver& d) { return static_cast<CLongitRebarPat&>(d.Target()); }
};

// The main script clicks girder layout, deck layout and girder bar list before OK, and each nested
// dialog takes the next queued script in that order. Girder Rebar gets two rows: row 1 has 3 bars
// at elevation 2, row 2 has 2 bars at 6, with lengths 100 and 40. Deck Rebar cuts the deck row to
// 3 bars. Edit Rebar List then moves bar 4's start to 7.5.
TEST_F(LongitRebarDlgTest, AConfirmedLayoutExpandsItsGroupAndTheBarListMovesOneBar) {
    CKordelDoc& doc = *Doc();
    const double deckTop = doc.m_dSectionHeight + doc.m_dHaunchThickness;  // in
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_LONGIT_GIRDER_LAYOUT);
        d.Click(IDC_LONGIT_DECK_LAYOUT);
        d.Click(IDC_LONGIT_GIRDER_BAR_LIST);
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {  // Girder Rebar: two rows
        auto& dlg = static_cast<CGirderRebarDlg&>(d.Target());
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        for (auto [row, text] : {std::pair{1, "3"}, {2, "2"}})
            TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, row, 1, text);
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 1, 3, "2");
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 2, 3, "6");
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 1, 5, "100");
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 2, 5, "40");  // a bar has a length
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {  // Deck Rebar: 3 bars instead of 20
        auto& dlg = static_cast<CDeckRebarDlg&>(d.Target());
        TypeIntoCell(d, IDC_DECK_REBAR_GRID, dlg.m_grid, 1, 1, "3");
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {  // Edit Rebar List: the girder's 5 bars
        auto& dlg = static_cast<CEditRebarListDlg&>(d.Target());
        // Six grid rows: one more than the girder's 5 bars.
        EXPECT_EQ(dlg.m_grid.GetRowCount(), 6);
        TypeIntoCell(d, IDC_REBAR_LIST_GRID, dlg.m_grid, 4, 5, "7.5");
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));

    ASSERT_EQ(doc.m_nGirderRebarRowCount, 2);
    EXPECT_DOUBLE_EQ(doc.m_adGirderRebarRows[0][kRebarRowArea], 0.6) << "3 #4 bars";
    ASSERT_EQ(doc.m_nGirderBarCount, 5);
    // Row 1's three bars sit at 0, 2 and -2, and row 2's two at 1 and -1, with bar 4 then moved
    // from 1 to 7.5. Only its start moves, so its end keeps z = 1.
    const double z[] = {0, 2, -2, 7.5, -1};  // row 1 odd; row 2 from 1 in out; bar 4 moved
    const double y[] = {2, 2, 2, 6, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.m_aGirderBars[i].m_adStart[kBarZ], z[i]) << "bar " << i + 1;
        EXPECT_EQ(doc.m_aGirderBars[i].m_adStart[kBarY], y[i]) << "bar " << i + 1;
    }
    EXPECT_EQ(doc.m_aGirderBars[3].m_adEnd[kBarZ], 1) << "the end location is not shown";
    EXPECT_EQ(doc.m_aGirderBars[0].m_adEnd[kBarX], 100);
    ASSERT_EQ(doc.m_nDeckBarCount, 3);
    EXPECT_EQ(doc.m_aDeckBars[1].m_adStart[kBarY],
              doc.m_adDeckRebarRows[0][kRebarRowElevation] + deckTop)
        << "deck bars count from the top of the haunch";
    EXPECT_EQ(doc.m_aDeckBars[2].m_adStart[kBarZ], -2);
    EXPECT_TRUE(doc.IsModified());
}

// The design is saved first and its bytes are kept. In the first run, the layout is cancelled
// while the main dialog takes OK, so 20 deck bars remain. In the second run, the layout and the
// bar list are confirmed, but the main dialog is cancelled. Saving again to the same path must
// then give identical bytes.
TEST_F(LongitRebarDlgTest, CancelInTheLayoutOrOnTheDialogChangesNothing) {
    const std::string path = temp / "cancel.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_LONGIT_DECK_LAYOUT);
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        auto& dlg = static_cast<CDeckRebarDlg&>(d.Target());
        TypeIntoCell(d, IDC_DECK_REBAR_GRID, dlg.m_grid, 1, 1, "3");
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
    EXPECT_EQ(Doc()->m_nDeckBarCount, 20) << "the layout cancelled";
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_LONGIT_DECK_LAYOUT);
        d.Click(IDC_LONGIT_DECK_BAR_LIST);
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        auto& dlg = static_cast<CDeckRebarDlg&>(d.Target());
        TypeIntoCell(d, IDC_DECK_REBAR_GRID, dlg.m_grid, 1, 1, "3");
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        auto& dlg = static_cast<CEditRebarListDlg&>(d.Target());
        EXPECT_EQ(dlg.m_nBarCount, 3) << "the bars of the layout just confirmed";
        TypeIntoCell(d, IDC_REBAR_LIST_GRID, dlg.m_grid, 1, 5, "9");
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
}

// With neither box ticked, one scale serves both directions and fits the length: the client width
// less 8, over the girder length in inches. Expand vertical refits only the vertical to the total
// depth (section, haunch and deck). Magnify doubles the bars' pen width from 1 to 2.
TEST_F(LongitRebarDlgTest, TheElevationFitsTheGirderAndTheBoxesExpandAndMagnify) {
    toolkit.QueueDialog([this](DialogDriver& d) {
        CLongitRebarPat& dlg = Dialog(d);
        EXPECT_FALSE(d.IsChecked(IDC_LONGIT_EXPAND_VERTICAL));
        auto elevation = d.Paint(IDC_LONGIT_ELEVATION);
        // A long girder: one true scale for both directions, the horizontal fit.
        const double sx = dlg.m_dElevScaleX;
        EXPECT_EQ(dlg.m_dElevScaleY, sx);
        const platform::ui::Size size = d.Target().GetItemClientSize(IDC_LONGIT_ELEVATION);
        EXPECT_DOUBLE_EQ(sx, (size.cx - 8) / (Doc()->m_dGirderLength * 12));
        const auto lines = BlueOps(*elevation, Kind::Polyline);
        ASSERT_EQ(lines.size(), 20u) << "one line per deck bar";
        for (const auto& line : lines) EXPECT_EQ(line.penWidth, 1);
        EXPECT_EQ(elevation->OpsOf(Kind::Rectangle).size(), 3u) << "frame, girder, deck band";

        d.Click(IDC_LONGIT_EXPAND_VERTICAL);
        d.Paint(IDC_LONGIT_ELEVATION);
        const CKordelDoc& doc = *Doc();
        const double Htot = doc.m_dSectionHeight + doc.m_dHaunchThickness + doc.m_dDeckThickness;
        EXPECT_DOUBLE_EQ(dlg.m_dElevScaleY, (size.cy - 8) / Htot) << "the vertical fills the frame";
        EXPECT_EQ(dlg.m_dElevScaleX, sx);
        d.Click(IDC_LONGIT_MAGNIFY_BARS);
        const auto magnified = BlueOps(*d.Paint(IDC_LONGIT_ELEVATION), Kind::Polyline);
        ASSERT_EQ(magnified.size(), 20u);
        for (const auto& line : magnified) EXPECT_EQ(line.penWidth, 2);
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
    // A second opening finds Magnify unticked again, so the boxes are not carried from the dialog
    // just cancelled.
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_FALSE(d.IsChecked(IDC_LONGIT_MAGNIFY_BARS)) << "both boxes start cleared";
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
}

// Bar x counts from the girder's end, so midspan is its station plus the end distance. Every deck
// bar is made to end exactly there, and one #8 girder bar runs from 0 to 200 at 4 in up. Both
// sections then cut 21 bars: the 20 deck bars and the girder bar.
TEST_F(LongitRebarDlgTest, TheSectionsShowTheBarsTheyCutAtTheirSize) {
    CKordelDoc& doc = *Doc();
    // The deck bars stop exactly at midspan; one girder bar runs the whole girder.
    const double mid = doc.m_adStationX[kStationMidspan] + doc.m_dEndDistance;  // ft
    for (int i = 0; i < doc.m_nDeckBarCount; ++i) doc.m_aDeckBars[i].m_adEnd[kBarX] = mid;
    doc.m_nGirderBarCount = 1;
    doc.m_aGirderBars[0] = {.m_nBarSize = 8,
                            .m_adStart = {0, 4, 0},
                            .m_strTag1 = "S",
                            .m_adEnd = {200, 4, 0},
                            .m_strTag2 = "S",
                            .m_strTag3 = "B",
                            .m_strTag4 = "X"};
    toolkit.QueueDialog([this](DialogDriver& d) {
        CLongitRebarPat& dlg = Dialog(d);
        // The girder bar's dot is the lowest: 4 in above the bottom, the deck bars in the deck.
        const auto lowest = [](const std::vector<RecordingDC::Op>& ops) {
            // The largest y is the lowest dot in the drawing, which is the girder bar, below the
            // deck bars.
            return *std::max_element(ops.begin(), ops.end(), [](const auto& a, const auto& b) {
                return a.points[0].y < b.points[0].y;
            });
        };
        const auto dots = BlueOps(*d.Paint(IDC_LONGIT_SECTION_MIDSPAN), Kind::Ellipse);
        ASSERT_EQ(dots.size(), 21u) << "a bar ending at the section is cut by it";
        const double s = dlg.m_dSectionScale;
        const auto girderBar = lowest(dots);
        // A #8 bar is 1 in across, so its dot spans the section scale times 1, within about a
        // pixel; Magnify doubles the span.
        EXPECT_NEAR(girderBar.points[1].x - girderBar.points[0].x, s * 1.0, 1.01) << "#8: 1 in";
        d.Click(IDC_LONGIT_MAGNIFY_BARS);
        const auto big = BlueOps(*d.Paint(IDC_LONGIT_SECTION_BEARING), Kind::Ellipse);
        ASSERT_EQ(big.size(), 21u);
        const auto bigGirderBar = lowest(big);
        EXPECT_NEAR(bigGirderBar.points[1].x - bigGirderBar.points[0].x, 2 * s * 1.0, 1.01);
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
}

TEST_F(LongitRebarDlgTest, AMetricDesignDrawsItsBarsWhereItsUsDesignDoes) {
    CKordelDoc& doc = *Doc();
    // The deck bars stop exactly at midspan, which a section there still cuts: 30.4 ft from
    // the girder's end, whose metres divided back fall short of 30.4 ft in the last bit.
    doc.m_dEndDistance = 0.4;
    doc.m_adStationX[kStationMidspan] = 30;
    const double mid = doc.m_adStationX[kStationMidspan] + doc.m_dEndDistance;  // ft
    ASSERT_LT(mid * kFtToM / kFtToM, mid);
    for (int i = 0; i < doc.m_nDeckBarCount; ++i) doc.m_aDeckBars[i].m_adEnd[kBarX] = mid;
    using Drawn = std::vector<std::vector<platform::ui::PointD>>;
    // Opens the dialog, collects the points of every blue polyline and ellipse from the elevation
    // and the two sections, then cancels.
    const auto bars = [this] {
        Drawn drawn;
        toolkit.QueueDialog([&drawn](DialogDriver& d) {
            for (int id :
                 {IDC_LONGIT_ELEVATION, IDC_LONGIT_SECTION_BEARING, IDC_LONGIT_SECTION_MIDSPAN}) {
                const auto dc = d.Paint(id);
                for (Kind kind : {Kind::Polyline, Kind::Ellipse}) {
                    for (const auto& op : BlueOps(*dc, kind)) drawn.push_back(op.points);
                }
            }
            d.Cancel();
        });
        EXPECT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
        return drawn;
    };
    const Drawn us = bars();
    ASSERT_EQ(us.size(), 60u) << "the 20 deck bars in each drawing";
    doc.m_nUnits = kUnitsMetric;
    Main().m_nUnits = kUnitsMetric;
    const Drawn metric = bars();
    EXPECT_EQ(metric.size(), us.size()) << "every bar drawn";
    EXPECT_TRUE(metric == us) << "each where the US design draws it";
}

// With zero length and zero depth there is no extent to scale to, so each of the three drawings
// shows only its frame rectangle, with no bar lines or dots.
TEST_F(LongitRebarDlgTest, AGirderOfNoLengthOrHeightDrawsTheBareFrames) {
    CKordelDoc& doc = *Doc();
    doc.m_dGirderLength = 0;
    doc.m_dSectionHeight = doc.m_dHaunchThickness = doc.m_dDeckThickness = 0;
    toolkit.QueueDialog([](DialogDriver& d) {
        for (int id :
             {IDC_LONGIT_ELEVATION, IDC_LONGIT_SECTION_BEARING, IDC_LONGIT_SECTION_MIDSPAN}) {
            auto dc = d.Paint(id);
            EXPECT_EQ(dc->OpsOf(Kind::Rectangle).size(), 1u) << "the frame alone, " << id;
            EXPECT_TRUE(dc->OpsOf(Kind::Polyline).empty()) << id;
            EXPECT_TRUE(dc->OpsOf(Kind::Ellipse).empty()) << id;
        }
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_REBAR_LONGITUDINAL));
}

}  // namespace
}  // namespace kordel::test
