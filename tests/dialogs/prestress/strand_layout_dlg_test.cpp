// "Strand Pattern Layout and Pull Fraction" run on its own: the three grids with the top level
// first, what OK reads back from them and the counts it refuses, "Clear Pattern" with its
// question, and "Edit Template..." starting the pattern afresh on the new template.
#include "dialogs/prestress/strand_layout_dlg.h"

#include <gtest/gtest.h>

#include "dialogs/prestress/strand_pattern_edit.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;

// Tests drive CStrandPatternLayoutDlg through queued DialogDriver callbacks: each test fills the
// dialog's members, queues a lambda that the toolkit runs once the modal dialog is up, then checks
// what DoModal returns and what OK wrote back into the members. ThreeLevels sets up the shared
// starting pattern, and Dlg casts the driver's target back to the layout dialog. Host messages are
// collected and compared, and queued host answers reply to the Clear Pattern question. A dialog
// opened from inside another one gets its callback queued before the click that opens it.
class StrandLayoutTest : public DesktopTest {
  protected:
    /// Three levels of 9, 8 and 6 positions (4 of each for draped strands) at 2, 4 and 6 in,
    /// their locations on a 2 in grid from the centreline (level 1: 0, 2, 4, 6, 8); 6 straight
    /// strands in level 1, 2 draped in level 3 held at 3 in at the drape point.
    static void ThreeLevels(CStrandPatternLayoutDlg& dlg, int patternType = 2) {
        // Type 1 gives a pattern with no draped grids, as the Clear Pattern test shows; the
        // default 2 shows all three grids.
        dlg.m_nPatternType = patternType;
        dlg.m_nRowCount = 3;
        dlg.m_nColumnCount = 5;
        dlg.m_dTopPull = 0.7;
        dlg.m_dBalancePull = 0.75;
        for (int r = 0; r < 3; ++r) {
            // Level elevations are 2, 4 and 6 in for r = 0, 1, 2.
            const double y = 2.0 + 2 * r;
            dlg.m_adTemplate[r][kTemplateElevation] = y;
            // This gives 10, 8 and 6 positions; level 1's 10 is replaced by 9 below.
            dlg.m_adTemplate[r][kTemplatePositions] = 10 - 2 * r;
            dlg.m_adTemplate[r][kTemplateDrapedPositions] = 4;
            // End and drape rows start the same, so they differ only in the counts and the drape
            // elevation set below.
            dlg.m_aEndRows[r] = StrandPatternRow{{y, 0, y, 0}};
            dlg.m_aDrapeRows[r] = StrandPatternRow{{y, 0, y, 0}};
        }
        dlg.m_adTemplate[0][kTemplatePositions] = 9;
        // Level 1 gets locations 0, 2, 4, 6 and 8, level 2 gets 1, 3, 5 and 7, and level 3 gets 1,
        // 3 and 5.
        for (int c = 0; c < 5; ++c) {
            dlg.m_adTemplate[0][kTemplateFirstLocation + c] = 2.0 * c;
            if (c < 4) dlg.m_adTemplate[1][kTemplateFirstLocation + c] = 1.0 + 2.0 * c;
            if (c < 3) dlg.m_adTemplate[2][kTemplateFirstLocation + c] = 1.0 + 2.0 * c;
        }
        // The six straight strands are stored at both the end and the drape point.
        dlg.m_aEndRows[0][kRowStraightCount] = dlg.m_aDrapeRows[0][kRowStraightCount] = 6;
        dlg.m_aEndRows[2][kRowDrapedCount] = dlg.m_aDrapeRows[2][kRowDrapedCount] = 2;
        // Level 3's draped pair sits at 3 in at the drape point instead of its level's 6 in, so
        // the drape grid shows an elevation different from the end grid.
        dlg.m_aDrapeRows[2][kRowDrapedElevation] = 3;
    }
    // The cast is valid only while the driver is running the layout dialog, not a dialog opened
    // from it.
    static CStrandPatternLayoutDlg& Dlg(DialogDriver& d) {
        return static_cast<CStrandPatternLayoutDlg&>(d.Target());
    }
};

// Grid row 0 is the header, and rows 1 to 3 hold levels 3, 2 and 1 in that order, so grid row r
// shows level 4 - r.
TEST_F(StrandLayoutTest, TheGridsShowTheTopLevelFirstAndOkReadsThemBack) {
    CStrandPatternLayoutDlg dlg;
    ThreeLevels(dlg);
    toolkit.QueueDialog([this](DialogDriver& d) {
        CStrandPatternLayoutDlg& l = Dlg(d);
        // All three grids share this layout: capacity comes from the template and cannot be
        // edited, while quantity can.
        for (CGridCtrl* grid : {&l.m_gridStraight, &l.m_gridEndDraped, &l.m_gridDrape}) {
            ASSERT_EQ(grid->GetRowCount(), 4);
            EXPECT_EQ(grid->GetCellText(0, kLayoutColumnLevel), "Lev");
            EXPECT_EQ(grid->GetCellText(0, kLayoutColumnElevation), "Elev,in");
            EXPECT_EQ(grid->GetCellText(1, kLayoutColumnLevel), "  3");
            EXPECT_EQ(grid->GetCellText(3, kLayoutColumnLevel), "  1");
            EXPECT_FALSE(grid->IsCellEditable(1, kLayoutColumnCapacity));
            EXPECT_TRUE(grid->IsCellEditable(1, kLayoutColumnQuantity));
        }
        EXPECT_EQ(l.m_gridStraight.GetCellText(3, kLayoutColumnCapacity), "  9");
        EXPECT_EQ(l.m_gridStraight.GetCellText(3, kLayoutColumnQuantity), "  6");
        EXPECT_EQ(l.m_gridStraight.GetCellText(1, kLayoutColumnQuantity), "") << "0 shows empty";
        // The draped grid's capacity is the template's draped positions (4), not the level's total
        // positions.
        EXPECT_EQ(l.m_gridEndDraped.GetCellText(1, kLayoutColumnCapacity), "  4");
        // At the girder end the elevation is the level's template elevation (6 in for level 3) and
        // is locked; only the drape-point grid lets it be edited.
        EXPECT_EQ(l.m_gridEndDraped.GetCellText(1, kLayoutColumnElevation), " 6.000");
        EXPECT_FALSE(l.m_gridEndDraped.IsCellEditable(1, kLayoutColumnElevation));
        EXPECT_EQ(l.m_gridDrape.GetCellText(1, kLayoutColumnElevation), " 3.000");
        EXPECT_TRUE(l.m_gridDrape.IsCellEditable(1, kLayoutColumnElevation));

        // Grid row 2 is level 2; the trailing "x" must make the whole entry be refused.
        l.m_gridStraight.SetCellText(2, kLayoutColumnQuantity, "3x");  // level 2
        // Both "0" and an empty cell read back as 0 draped strands, as checked after OK.
        l.m_gridEndDraped.SetCellText(1, kLayoutColumnQuantity, "0");
        l.m_gridDrape.SetCellText(1, kLayoutColumnQuantity, "");
        l.m_gridDrape.SetCellText(2, kLayoutColumnElevation, "7.5");
        // The top pull is typed now, but it is only read on the second, accepted OK.
        d.Type(IDC_LAYOUT_TOP_PULL, "0.72");
        d.Ok();
        EXPECT_FALSE(d.Ended()) << "a count that is no number is refused, never read as 3";
        // The message names the level by its number as the grid shows it, not by its array index.
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "Level 2: the number of straight strands at the girder end must "
                                  "be a whole number of 0 or more."});
        // After the bad cell is corrected, the same OK goes through with all the other edits kept.
        l.m_gridStraight.SetCellText(2, kLayoutColumnQuantity, "3");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_aEndRows[1][kRowStraightCount], 3);
    // One straight count fills both the end row and the drape row.
    EXPECT_EQ(dlg.m_aDrapeRows[1][kRowStraightCount], 3) << "straight at both points";
    EXPECT_EQ(dlg.m_aEndRows[2][kRowDrapedCount], 0);
    EXPECT_EQ(dlg.m_aDrapeRows[2][kRowDrapedCount], 0);
    EXPECT_EQ(dlg.m_aDrapeRows[1][kRowDrapedElevation], 7.5);
    // Level 3 keeps its 3 in drape elevation even though its draped count is now 0.
    EXPECT_EQ(dlg.m_aDrapeRows[2][kRowDrapedElevation], 3.0);
    EXPECT_EQ(dlg.m_aEndRows[0][kRowStraightCount], 6);
    EXPECT_EQ(dlg.m_dTopPull, 0.72);
}

// A stored drape elevation of 0 with no strands makes the grid fall back to the template
// elevation.
TEST_F(StrandLayoutTest, ALevelWithoutDrapedStrandsOrElevationAtTheDrapePointShowsTheTemplates) {
    CStrandPatternLayoutDlg dlg;
    ThreeLevels(dlg);
    // Level 2 has no draped strand at the drape point and no elevation there; level 3 holds
    // its two at 3 in.
    dlg.m_aDrapeRows[1][kRowDrapedElevation] = 0;
    toolkit.QueueDialog([](DialogDriver& d) {
        CStrandPatternLayoutDlg& l = Dlg(d);
        EXPECT_EQ(l.m_gridDrape.GetCellText(2, kLayoutColumnElevation), " 4.000")
            << "level 2 of the template, not 0.000";
        EXPECT_EQ(l.m_gridDrape.GetCellText(1, kLayoutColumnElevation), " 3.000");
        // The two draped strands moved down to level 2 at the drape point.
        l.m_gridDrape.SetCellText(1, kLayoutColumnQuantity, "");
        // With 2 strands typed and the elevation left as shown, OK stores the 4 in that was shown,
        // not the 0 that was stored.
        l.m_gridDrape.SetCellText(2, kLayoutColumnQuantity, "2");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_aDrapeRows[1][kRowDrapedCount], 2);
    EXPECT_EQ(dlg.m_aDrapeRows[1][kRowDrapedElevation], 4.0)
        << "strands put there stand where the grid showed them";
    EXPECT_EQ(dlg.m_aDrapeRows[2][kRowDrapedCount], 0);
}

TEST_F(StrandLayoutTest, OkRefusesCountsTheLevelsCannotHold) {
    struct Case {
        const char* what;
        int grid;  // 0 straight, 1 draped at the end, 2 draped at the drape point
        const char* typed;
        const char* message;
    };
    // Every case types into grid row 3, which is level 1 (9 positions, 4 draped, 6 straight
    // already).
    const Case cases[] = {
        {"more than the level's positions", 0, "11",
         "Level 1: 11 straight strands at the girder end are more than the 9 positions the "
         "level holds."},
        {"more draped strands than draped positions", 1, "5",
         "Level 1: 5 draped strands at the girder end are more than the 4 positions the level "
         "holds."},
        {"straight and draped together", 1, "4",
         "Level 1: 10 strands at the girder end are more than the 9 positions the level "
         "holds."},
        {"a fractional count", 2, "1.5",
         "Level 1: the number of draped strands at the drape point must be a whole number of 0 "
         "or more."},
        {"a negative count", 0, "-2",
         "Level 1: the number of straight strands at the girder end must be a whole number of 0 "
         "or more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStrandPatternLayoutDlg dlg;
        ThreeLevels(dlg);
        host.ClearMessages();
        toolkit.QueueDialog([&c](DialogDriver& d) {
            CStrandPatternLayoutDlg& l = Dlg(d);
            CGridCtrl* grids[] = {&l.m_gridStraight, &l.m_gridEndDraped, &l.m_gridDrape};
            // Case three types 4 draped strands, which fits the 4 draped positions, but with the 6
            // straight ones the total of 10 exceeds the level's 9.
            grids[c.grid]->SetCellText(3, kLayoutColumnQuantity, c.typed);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            // Cancel after the refusal confirms that a refused OK writes nothing back to the
            // members.
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(dlg.m_aEndRows[0][kRowStraightCount], 6) << "nothing taken from the grids";
    }
}

// The balance pull must lie between 0.5 and the strand's limit, and the top pull between 0 and
// that limit. The limit is 0.75 for low-relaxation strand and 0.7 for stress-relieved.
TEST_F(StrandLayoutTest, ThePullsAreHeldToTheHighestPullOfTheStrand) {
    // AASHTO LRFD Table 5.9.3-1: 0.75 fpu for low-relaxation strand, 0.70 fpu stress-relieved.
    struct Case {
        const char* what;
        int kind;
        int field;
        const char* typed;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {"low-relaxation balance at 0.75", kStrandLowRelaxation, IDC_LAYOUT_BALANCE_PULL, "0.75",
         ""},
        {"stress-relieved balance at 0.70", kStrandStressRelieved, IDC_LAYOUT_BALANCE_PULL, "0.7",
         ""},
        {"stress-relieved balance at 0.75", kStrandStressRelieved, IDC_LAYOUT_BALANCE_PULL, "0.75",
         "Balance pull fraction: enter a number between 0.5 and 0.7."},
        {"stress-relieved top at 0.72", kStrandStressRelieved, IDC_LAYOUT_TOP_PULL, "0.72",
         "Top pull fraction: enter a number between 0 and 0.7."},
        {"low-relaxation top at 0.76", kStrandLowRelaxation, IDC_LAYOUT_TOP_PULL, "0.76",
         "Top pull fraction: enter a number between 0 and 0.75."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStrandPatternLayoutDlg dlg;
        ThreeLevels(dlg);
        // 0.7 is within the limit for both kinds, so only the field a case types can cause a
        // refusal.
        dlg.m_dTopPull = dlg.m_dBalancePull = 0.7;
        dlg.m_nStrandKind = c.kind;
        host.ClearMessages();
        toolkit.QueueDialog([&c](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.Ok();
            // An accepted value ends the dialog, and there is no focus left to check.
            if (d.Ended()) return;
            // A refusal puts focus back on the field that failed.
            EXPECT_EQ(d.FocusId(), c.field);
            d.Cancel();
        });
        // An empty message string marks a case that should be accepted.
        const bool taken = *c.message == 0;
        EXPECT_EQ(dlg.DoModal(), taken ? platform::ui::kIdOk : platform::ui::kIdCancel);
        EXPECT_EQ(Messages(),
                  taken ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(StrandLayoutTest, ClearPatternAsksFirstAndAStraightPatternHasNoDrapedGrids) {
    CStrandPatternLayoutDlg dlg;
    ThreeLevels(dlg);
    // Answers are used in order: the first click gets No and keeps the pattern, the second gets
    // Yes and clears it.
    host.QueueAnswer(MsgResult::No);
    host.QueueAnswer(MsgResult::Yes);
    toolkit.QueueDialog([](DialogDriver& d) {
        CStrandPatternLayoutDlg& l = Dlg(d);
        d.Click(IDC_LAYOUT_CLEAR_PATTERN);
        EXPECT_EQ(l.m_gridStraight.GetCellText(3, kLayoutColumnQuantity), "  6") << "No";
        d.Click(IDC_LAYOUT_CLEAR_PATTERN);
        EXPECT_EQ(l.m_gridStraight.GetCellText(3, kLayoutColumnQuantity), "");
        EXPECT_EQ(l.m_gridEndDraped.GetCellText(1, kLayoutColumnQuantity), "");
        // Clearing sets only the counts to zero; level 3's 3 in drape elevation stays.
        EXPECT_EQ(l.m_gridDrape.GetCellText(1, kLayoutColumnElevation), " 3.000")
            << "elevations stay";
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    // The question is asked again on each click, including after a No.
    EXPECT_EQ(Messages(), (std::vector<std::string>{kClearPatternQuestion, kClearPatternQuestion}));
    EXPECT_EQ(PatternCountAndCentroid(dlg.m_aEndRows, 3).count, 0);

    CStrandPatternLayoutDlg straight;
    // With pattern type 1, the draped grids have no rows.
    ThreeLevels(straight, 1);
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(Dlg(d).m_gridEndDraped.GetRowCount(), 0);
        EXPECT_EQ(Dlg(d).m_gridDrape.GetRowCount(), 0);
        d.Ok();
    });
    ASSERT_EQ(straight.DoModal(), platform::ui::kIdOk);
    // ThreeLevels put 2 draped strands in level 3, but a straight pattern's OK stores none.
    EXPECT_EQ(straight.m_aEndRows[2][kRowDrapedCount], 0) << "no draped strands after OK";
    EXPECT_EQ(straight.m_aDrapeRows[2][kRowDrapedCount], 0);
}

TEST_F(StrandLayoutTest, EditTemplateStartsThePatternAfreshWithItsLayout) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "template OK" : "template cancelled");
        CStrandPatternLayoutDlg dlg;
        ThreeLevels(dlg);
        // Clicking the exterior button in the template dialog changes layout 1 to 2, but only when
        // that dialog is accepted.
        dlg.m_nTemplateLayout = 1;
        toolkit.QueueDialog([this, ok](DialogDriver& d) {
            // This is queued before the click at the Edit Template button, so it is ready when the
            // template dialog opens inside the layout dialog.
            toolkit.QueueDialog([ok](DialogDriver& t) {
                EXPECT_EQ(t.Caption(), "Strand Template");
                // The template dialog opens with the layout dialog's three levels.
                EXPECT_EQ(static_cast<CStrandTemplateDlgV3&>(t.Target()).m_nRowCount, 3);
                t.Click(IDC_TEMPLATE_EXTERIOR);
                if (ok)
                    t.Ok();
                else
                    t.Cancel();
            });
            d.Click(IDC_LAYOUT_EDIT_TEMPLATE);
            d.Ok();
        });
        ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
        EXPECT_EQ(dlg.m_nTemplateLayout, ok ? 2 : 1);
        const PatternTotals end = PatternCountAndCentroid(dlg.m_aEndRows, 3);
        const PatternTotals drape = PatternCountAndCentroid(dlg.m_aDrapeRows, 3);
        if (ok) {
            // Accepting the template throws the old pattern away and starts again with one strand
            // at the end and one at the drape point.
            EXPECT_EQ(end.count, 1) << "one straight strand in level 1";
            EXPECT_EQ(dlg.m_aEndRows[0][kRowStraightCount], 1);
            EXPECT_EQ(drape.count, 1);
            // The drape row's elevation is reset to level 3's template elevation of 6 in,
            // replacing the 3 in from ThreeLevels.
            EXPECT_EQ(dlg.m_aDrapeRows[2][kRowDrapedElevation], 6.0) << "at the template's rows";
        } else {
            // After a cancel, the pattern still holds its 6 straight and 2 draped strands, 8 in
            // all.
            EXPECT_EQ(end.count, 8) << "the pattern as it was";
            EXPECT_EQ(dlg.m_aDrapeRows[2][kRowDrapedElevation], 3.0);
        }
    }
}

// Example 1's draped strands of level 1 (a pair at 1 in either side of the centreline) typed
// onto the bottom face at the drape point, in Layout and Pull... of Prestressing
// (Pretensioning): the refusal names the range of their elevation at the places the "Elev"
// column shows (three, in inches and in metres), rounded into the range, and the end it names,
// typed, is taken. 0.5 in strands on a 72 in girder: from the radius, 0.25 in = 0.00635 m (0.007
// m up), to 72 - 0.25 = 71.75 in = 1.82245 m (1.822 m down).
TEST_F(StrandLayoutTest, AStrandOutsideTheGirderIsToldItsRangeAtTheColumnsPlaces) {
    struct Case {
        bool metric;
        const char* shown;  // level 1's elevation at the drape point, 2 in
        const char* typed;
        const char* refusal;
        const char* lowerEnd;
    };
    const Case cases[] = {
        {false, " 2.000", "0.2",
         "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0.2 in up and 1 "
         "in from the centreline, stand partly outside the girder: a strand of 0.5 in needs its "
         "centre at least its radius from the bottom and the top of the girder, 0.25 in up to "
         "71.75 in. Set the level's elevation at the drape point where its strands lie in the "
         "concrete.",
         "0.25"},
        {true, " 0.051", "0.006",
         "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0.006 m up and "
         "0.0254 m from the centreline, stand partly outside the girder: a strand of 12.7 mm needs "
         "its centre at least its radius from the bottom and the top of the girder, 0.007 m up to "
         "1.822 m. Set the level's elevation at the drape point where its strands lie in the "
         "concrete.",
         "0.007"},
    };
    // These cases need the full application, with a design open, instead of a dialog run on its
    // own.
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "US");
        NewExampleDesign(1, c.metric);
        host.ClearMessages();
        // The outer callback runs the pretensioning dialog; the layout dialog it opens gets the
        // inner callback.
        toolkit.QueueDialog([this, &c](DialogDriver& d) {
            toolkit.QueueDialog([this, &c](DialogDriver& layout) {
                CGridCtrl& grid = Dlg(layout).m_gridDrape;
                const int level1 = Dlg(layout).m_nRowCount;  // the grid's last row
                EXPECT_EQ(grid.GetCellText(0, kLayoutColumnElevation),
                          c.metric ? "Elev,m" : "Elev,in");
                // In metric, level 1's 2 in is shown as 0.0508 m rounded to three places, 0.051.
                EXPECT_EQ(grid.GetCellText(level1, kLayoutColumnElevation), c.shown);
                grid.SetCellText(level1, kLayoutColumnElevation, c.typed);
                layout.Ok();
                EXPECT_FALSE(layout.Ended());
                EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
                // The rounded lower end from the message is typed back exactly as written, and it
                // must be accepted even though 0.007 m is more than the exact 0.00635 m.
                grid.SetCellText(level1, kLayoutColumnElevation, c.lowerEnd);
                layout.Ok();
                EXPECT_TRUE(layout.Ended()) << "the end the refusal names is taken";
            });
            d.Click(IDC_PRETENSION_LAYOUT);
            // Cancelling the pretensioning dialog leaves the design unchanged.
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
        // The refusal is the only message in the whole run; the accepted second OK adds none.
        EXPECT_EQ(Messages().size(), 1u);
    }
}

}  // namespace
}  // namespace kordel::test
