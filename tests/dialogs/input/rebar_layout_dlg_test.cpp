// "Girder Rebar" and "Deck Rebar": the rows in the grid, the levels spin and the rows it brings
// into use, a count of levels typed, bar areas from the bar table (shown at once after a paste),
// cell edits read back without rounding the other rows, OK reading the grid (girder) or not
// (deck), and rows calling for too many bars.
#include "dialogs/input/rebar_layout_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "document/rebar_layout.h"
#include "tests/app/desktop_test_support.h"
#include "tests/dialogs/input/rebar_dialog_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

// The tests construct the dialogs directly and run them through DoModal, which plays the script
// queued just before.
class RebarLayoutDlgTest : public DesktopTest {};

/// The dialog of the girder (`girder`) or of the deck.
std::unique_ptr<CRebarLayoutDlg> LayoutDialog(bool girder) {
    // Returning the base class lets one test body drive either dialog through m_nLevels, m_aRows
    // and m_grid.
    if (girder) return std::make_unique<CGirderRebarDlg>();
    return std::make_unique<CDeckRebarDlg>();
}

TEST_F(RebarLayoutDlgTest, TheGridShowsTheRowsWithTheirAreasInEitherUnits) {
    struct Case {
        int units;
        std::vector<std::string> headings;
        std::vector<std::string> row;
    };
    // In metric, 4 x 0.31 in2 x 645.16 = 799.9984 mm2, shown as 800.00.
    const Case cases[] = {
        {kUnitsUS,
         {"Grp", "Qty", "Bar Size", "Ht,in", "Start,ft", "End,ft", "Area,in2"},
         {" 1", "    4", "    5", " 2.50", " 0.50", "105.50", " 1.24"}},
        {kUnitsMetric,
         {"Grp", "Qty", "Bar Size", "Ht,m", "Start,m", "End,m", "Area,mm2"},
         {" 1", "    4", "    5", " 2.500", " 0.500", "105.500", "800.00"}},
    };
    for (const Case& c : cases) {
        CGirderRebarDlg dlg;
        dlg.m_nUnits = c.units;
        dlg.m_nLevels = 1;
        // The area is handed in as 0, so the area in the expected row can only come from the
        // bar-size edit below.
        const double row[] = {4, 5, 2.5, 0.5, 105.5, 0};
        std::copy(row, row + kRebarRowValueCount, dlg.m_aRows[0]);
        toolkit.QueueDialog([&](DialogDriver& d) {
            // Grid row 0 holds the headings, and rows 1 on hold the levels.
            EXPECT_EQ(RowTexts(dlg.m_grid, 0), c.headings);
            EXPECT_EQ(d.Text(IDC_GIRDER_REBAR_LEVELS), "1");
            // An edit of the size works the area out: 4 x 0.31 in2, or x 645.16 mm2.
            TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 1, 2, "5");
            EXPECT_EQ(RowTexts(dlg.m_grid, 1), c.row);
            EXPECT_FALSE(dlg.m_grid.IsCellEditable(1, 6)) << "the area is worked out";
            // No #12 in the bar table: refused in the cell, and the row stays a row of #5s.
            host.ClearMessages();
            TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 1, 2, "12");
            EXPECT_EQ(RowTexts(dlg.m_grid, 1), c.row);
            // Exactly one message comes from the refused bar size, and the row keeps its #5 text
            // and area.
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].text,
                      "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14.");
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    }
}

TEST_F(RebarLayoutDlgTest, TheSpinBringsRowsIntoUseAfreshAndKeepsHiddenRowsUntilThen) {
    CDeckRebarDlg dlg;
    dlg.m_nLevels = 2;
    const double second[] = {3, 6, 4, 1, 50, 1.32};
    std::copy(second, second + kRebarRowValueCount, dlg.m_aRows[1]);
    toolkit.QueueDialog([&](DialogDriver& d) {
        // The deck's spin runs from 0 to its maximum of 6 levels.
        EXPECT_EQ(d.SpinRange(IDC_REBAR_LEVELS_SPIN), (std::pair{0, kDeckRebarMaxLevels}));
        d.Spin(IDC_REBAR_LEVELS_SPIN, false);
        EXPECT_EQ(d.Text(IDC_DECK_REBAR_LEVELS), "1");
        // Stepping down to 1 level shrinks the grid to the heading plus one row. The second row's
        // values still stay in m_aRows.
        EXPECT_EQ(dlg.m_grid.GetRowCount(), 2);
        EXPECT_EQ(dlg.m_aRows[1][kRebarRowBars], 3) << "a hidden row keeps its values";
        // Stepping back up does not restore the hidden row; it returns as 0 bars of #4 with every
        // length 0.
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        EXPECT_EQ(
            RowTexts(dlg.m_grid, 2),
            (std::vector<std::string>{" 2", "    0", "    4", " 0.00", " 0.00", " 0.00", " 0.00"}))
            << "the row coming into use starts afresh";
        d.Spin(IDC_REBAR_LEVELS_SPIN, false);
        d.Spin(IDC_REBAR_LEVELS_SPIN, false);
        EXPECT_EQ(dlg.m_nLevels, 0);
        // Dropping to 0 levels reset row 1 as well, so stepping up brings it back as #4.
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 2), "    4") << "row 1 reset at 0 levels";
        // Ten steps up from 1 stop at 6.
        for (int i = 0; i < 10; ++i) d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        EXPECT_EQ(dlg.m_nLevels, kDeckRebarMaxLevels) << "the deck stops at 6 levels";
        d.Ok();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_nLevels, kDeckRebarMaxLevels);

    CGirderRebarDlg girder;
    toolkit.QueueDialog([&](DialogDriver& d) {
        for (int i = 0; i < 12; ++i) d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        EXPECT_EQ(d.Text(IDC_GIRDER_REBAR_LEVELS), "10") << "the girder stops at 10 levels";
        d.Ok();
    });
    girder.DoModal();
    EXPECT_EQ(girder.m_nLevels, kGirderRebarMaxLevels);

    // The 11 rows a design file may hold: the arrows step down from them and back up to 11.
    CGirderRebarDlg full;
    // A design file may hold 11 rows, more than the girder's 10. The spin range widens to 11 so
    // those rows stay reachable.
    full.m_nLevels = kMaxLongitRebarRows;
    toolkit.QueueDialog([&](DialogDriver& d) {
        EXPECT_EQ(d.SpinRange(IDC_REBAR_LEVELS_SPIN), (std::pair{0, kMaxLongitRebarRows}));
        // One step down gives 10 levels: the heading plus 10 rows.
        d.Spin(IDC_REBAR_LEVELS_SPIN, false);
        EXPECT_EQ(full.m_grid.GetRowCount(), 11);
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        d.Spin(IDC_REBAR_LEVELS_SPIN, true);
        EXPECT_EQ(d.Text(IDC_GIRDER_REBAR_LEVELS), "11");
        d.Ok();
    });
    full.DoModal();
    EXPECT_EQ(full.m_nLevels, kMaxLongitRebarRows);
}

TEST_F(RebarLayoutDlgTest, ALevelsCountTypedIsTakenOrRefusedWithTheLevelsTheDialogTakes) {
    struct Case {
        const char* what;
        bool girder;
        // With handedIn set to 3, for instance, rows 1 to 3 hold 1, 2 and 3 bars.
        int handedIn;         ///< levels handed in, row r holding r + 1 bars
        const char* typed;    ///< into "No. Levels:", then Tab
        const char* refusal;  ///< nullptr: taken
    };
    const Case cases[] = {
        {"2 girder levels where none were", true, 0, "2", nullptr},
        {"no levels", true, 3, "0", nullptr},
        {"11 girder levels", true, 0, "11", "No. levels: enter a whole number between 0 and 10."},
        {"7 deck levels", false, 0, "7", "No. levels: enter a whole number between 0 and 6."},
        {"5 of the 11 deck rows a file held", false, kMaxLongitRebarRows, "5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        std::unique_ptr<CRebarLayoutDlg> dlg = LayoutDialog(c.girder);
        const int box = c.girder ? IDC_GIRDER_REBAR_LEVELS : IDC_DECK_REBAR_LEVELS;
        dlg->m_nLevels = c.handedIn;
        for (int r = 0; r < kMaxLongitRebarRows; ++r) {
            // Every one of the 11 rows is filled, including those beyond the count handed in. A
            // fresh row can then be told apart from a kept one.
            const double row[] = {r + 1.0, 5, 2, 0, 50, RebarRowArea(r + 1, 5, false)};
            std::copy(row, row + kRebarRowValueCount, dlg->m_aRows[r]);
        }
        // A refused count leaves the levels handed in; a count that is taken becomes the new
        // number of levels.
        const int taken = c.refusal ? c.handedIn : std::stoi(c.typed);
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_EQ(d.FocusId(), box) << "the dialog opens on the count";
            d.Type(box, c.typed);
            d.PressKey(platform::ui::kKeyTab);
            // The grid has one row per level plus the heading row, whether the count was taken or
            // refused.
            EXPECT_EQ(dlg->m_grid.GetRowCount(), taken + 1);
            if (c.refusal) {
                EXPECT_EQ(Messages(), (std::vector<std::string>{c.refusal}));
                // After a refusal the focus and the typed text stay in the box so the user can
                // correct it.
                EXPECT_EQ(d.FocusId(), box);
                EXPECT_EQ(d.Text(box), c.typed);
                d.Ok();
                EXPECT_FALSE(d.Ended()) << "OK refuses it again";
                d.Cancel();
                return;
            }
            EXPECT_TRUE(Messages().empty());
            // A count that is taken sends the focus on to the grid.
            EXPECT_EQ(d.FocusId(), c.girder ? IDC_GIRDER_REBAR_GRID : IDC_DECK_REBAR_GRID);
            d.Ok();
        });
        EXPECT_EQ(dlg->DoModal(), c.refusal ? platform::ui::kIdCancel : platform::ui::kIdOk);
        if (c.refusal) continue;
        ASSERT_EQ(dlg->m_nLevels, taken);
        // The rows handed in keep their bars; a row the count brings in starts afresh, as
        // the arrow brings it: no bars of #4.
        for (int r = 0; r < taken; ++r) {
            const bool fresh = r >= c.handedIn;
            // In the 11-row deck case, 5 rows are taken and all five keep their own bars, since r
            // never reaches handedIn.
            EXPECT_EQ(dlg->m_aRows[r][kRebarRowBars], fresh ? 0 : r + 1) << "row " << r + 1;
            EXPECT_EQ(dlg->m_aRows[r][kRebarRowBarSize], fresh ? 4 : 5) << "row " << r + 1;
        }
    }
}

TEST_F(RebarLayoutDlgTest, PastedRowsShowTheirAreasAtOnce) {
    // Four #5 bars: 4 x 0.31 = 1.24 in2; two #4: 2 x 0.20 = 0.40 in2.
    CGirderRebarDlg dlg;
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Type(IDC_GIRDER_REBAR_LEVELS, "2");
        d.PressKey(platform::ui::kKeyTab);
        platform::ui::HeadlessControl& grid = *d.ControlWindow(IDC_GIRDER_REBAR_GRID);
        // The grid is painted and its invalid regions cleared, so only the regions the paste marks
        // remain to be checked.
        grid.Update();
        grid.ClearInvalid();
        // Tabs separate the quantity, size, height, start and end of a row, and a newline starts
        // the next row.
        toolkit.GetClipboard().SetText("4\t5\t2\t0\t10\n2\t4\t2\t0\t10");
        // The paste starts at the focus cell, the quantity of row 1.
        dlg.m_grid.SetFocusCell(1, 1);
        grid.KeyDown('V', platform::ui::kModCtrl);
        EXPECT_EQ(
            RowTexts(dlg.m_grid, 1),
            (std::vector<std::string>{" 1", "    4", "    5", " 2.00", " 0.00", "10.00", " 1.24"}));
        EXPECT_EQ(dlg.m_grid.GetCellText(2, 6), " 0.40");
        // What the window shows anew: the area cells with the rows pasted.
        for (int row : {1, 2}) {
            platform::ui::Rect cell;
            ASSERT_TRUE(dlg.m_grid.GetCellRect(row, 6, cell));
            const auto& marked = grid.InvalidRects();
            // The check passes when some invalidated rectangle fully covers the area cell of the
            // row.
            EXPECT_TRUE(std::any_of(marked.begin(), marked.end(),
                                    [&](const platform::ui::Rect& r) {
                                        return r.left <= cell.left && r.top <= cell.top &&
                                               r.right >= cell.right && r.bottom >= cell.bottom;
                                    }))
                << "the area of row " << row << " is painted again";
        }
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_DOUBLE_EQ(dlg.m_aRows[0][kRebarRowArea], 1.24);
    EXPECT_DOUBLE_EQ(dlg.m_aRows[1][kRebarRowArea], 0.40);
}

TEST_F(RebarLayoutDlgTest, RowsBeyondWhatTheSpinReachesAreShownAndKept) {
    CDeckRebarDlg dlg;
    // Eleven rows is beyond the deck spin's 6.
    dlg.m_nLevels = kMaxLongitRebarRows;  // a file holds up to 11 deck rows
    for (int r = 0; r < kMaxLongitRebarRows; ++r) {
        dlg.m_aRows[r][kRebarRowBars] = r + 1;
        dlg.m_aRows[r][kRebarRowBarSize] = 4;
        dlg.m_aRows[r][kRebarRowEnd] = 50.0;
    }
    toolkit.QueueDialog([&](DialogDriver& d) {
        // All 11 rows plus the heading show in the grid.
        EXPECT_EQ(dlg.m_grid.GetRowCount(), kMaxLongitRebarRows + 1);
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_nLevels, kMaxLongitRebarRows) << "no row dropped by OK";
    EXPECT_EQ(dlg.m_aRows[10][kRebarRowBars], 11);
}

TEST_F(RebarLayoutDlgTest, ACellEditTakesThatCellAndKeepsEveryOtherValueToTheLastBit) {
    CGirderRebarDlg dlg;
    dlg.m_nUnits = kUnitsMetric;
    dlg.m_nLevels = 2;
    // Values with more digits than the grid shows, as a US design's rows show in metres.
    const double first[] = {4, 5, 2.5 * 0.0254, 0.5 * 0.3048, 105.5 * 0.3048, 799.9984};
    const double second[] = {2, 4, 0.12345, 0.0508, 30.48, 258.064};
    std::copy(first, first + kRebarRowValueCount, dlg.m_aRows[0]);
    std::copy(second, second + kRebarRowValueCount, dlg.m_aRows[1]);
    toolkit.QueueDialog([&](DialogDriver& d) {
        // 0.12345 m shows to three decimals as 0.123.
        EXPECT_EQ(dlg.m_grid.GetCellText(2, 3), " 0.123");
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 2, 5, "31.5");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    // Row 1 is compared bit for bit, showing that the edit in row 2 made OK rewrite nothing else
    // from the grid's text.
    for (int c = 0; c < kRebarRowValueCount; ++c) EXPECT_EQ(dlg.m_aRows[0][c], first[c]) << c;
    EXPECT_EQ(dlg.m_aRows[1][kRebarRowElevation], 0.12345) << "not the 0.123 shown";
    EXPECT_EQ(dlg.m_aRows[1][kRebarRowStart], 0.0508);
    EXPECT_EQ(dlg.m_aRows[1][kRebarRowEnd], 31.5) << "the edited cell";
}

TEST_F(RebarLayoutDlgTest, GirderOkReadsTheGridOnceMoreDeckOkTakesTheLastEdit) {
    // A cell whose text changed without an edit's end (a drop of text on it) is read by the
    // girder dialog's OK only.
    const double row[] = {2, 4, 2, 0, 10, 0.4};
    for (bool girder : {true, false}) {
        std::unique_ptr<CRebarLayoutDlg> dlg;
        if (girder)
            dlg = std::make_unique<CGirderRebarDlg>();
        else
            dlg = std::make_unique<CDeckRebarDlg>();
        dlg->m_nLevels = 1;
        std::copy(row, row + kRebarRowValueCount, dlg->m_aRows[0]);
        toolkit.QueueDialog([&](DialogDriver& d) {
            // SetCellText changes the text without ending an edit, as a drop of text would.
            dlg->m_grid.SetCellText(1, 1, "3");
            d.Ok();
        });
        ASSERT_EQ(dlg->DoModal(), platform::ui::kIdOk);
        EXPECT_EQ(dlg->m_aRows[0][kRebarRowBars], girder ? 3 : 2) << (girder ? "girder" : "deck");
        // The girder's OK reads 3 bars and works the area out as 3 x 0.20 = 0.6 in2. The deck
        // keeps 2 bars and 0.4.
        EXPECT_DOUBLE_EQ(dlg->m_aRows[0][kRebarRowArea], girder ? 0.6 : 0.4);
    }
}

TEST_F(RebarLayoutDlgTest, RowsCallingForMoreBarsThanAGroupHoldsAreSentBack) {
    CGirderRebarDlg dlg;
    dlg.m_nLevels = 2;
    // Both rows start with 100 bars of #4.
    const double row[] = {100, 4, 2, 0, 10, 20};
    std::copy(row, row + kRebarRowValueCount, dlg.m_aRows[0]);
    std::copy(row, row + kRebarRowValueCount, dlg.m_aRows[1]);
    toolkit.QueueDialog([&](DialogDriver& d) {
        // 100 + 102 = 202 bars, one more than the 201 a group holds.
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 2, 1, "102");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        // 100 + 101 = 201 fits.
        TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 2, 1, "101");
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "201 bars fit";
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    // Only the first OK produced a message, so the accepted OK added none.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(
        host.Messages()[0].text,
        "These rows call for 202 bars; a group holds at most 201 bars.\nTake bars off a row.");
}

TEST_F(RebarLayoutDlgTest, OkRefusesARowNumberOutsideItsRangeAndNamesTheRow) {
    struct Case {
        int units;
        int column;
        const char* typed;
        const char* message;
    };
    // Column 1 must be a whole number, so 2.5 is refused as well as -3. In metric the 1000 ft
    // limit reads 1000 x 0.3048 = 304.8 m.
    const Case cases[] = {
        {kUnitsUS, 1, "-3", "Row 1, quantity: enter a whole number between 0 and 201."},
        {kUnitsUS, 1, "2.5", "Row 1, quantity: enter a whole number between 0 and 201."},
        {kUnitsUS, 3, "-2", "Row 1, height: enter a number between 0 and 1000 in."},
        {kUnitsUS, 4, "-1", "Row 1, start: enter a number between 0 and 1000 ft."},
        {kUnitsUS, 5, "99998", "Row 1, end: enter a number between 0 and 1000 ft."},
        {kUnitsMetric, 5, "-1", "Row 1, end: enter a number between 0 and 304.8 m."},
        // A bar from 600 ft to 105.5 ft gave no steel from the fourth station on.
        {kUnitsUS, 4, "600",
         "Row 1 starts at 600 ft and ends at 105.5 ft: a bar's start lies before its end."},
        {kUnitsMetric, 5, "0.1",
         "Row 1 starts at 0.5 m and ends at 0.1 m: a bar's start lies before its end."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CGirderRebarDlg dlg;
        dlg.m_nUnits = c.units;
        dlg.m_nLevels = 1;
        // In metric, the same start of 0.5 and end of 105.5 are taken as metres, so an end of 0.1
        // falls before the start.
        const double row[] = {4, 5, 2.5, 0.5, 105.5, 1.24};
        std::copy(row, row + kRebarRowValueCount, dlg.m_aRows[0]);
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            TypeIntoCell(d, IDC_GIRDER_REBAR_GRID, dlg.m_grid, 1, c.column, c.typed);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            ASSERT_FALSE(host.Messages().empty());
            EXPECT_EQ(host.Messages().back().text, c.message);
            // After the refusal the focus returns to the grid that holds the row.
            EXPECT_EQ(d.FocusId(), IDC_GIRDER_REBAR_GRID);
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    }
}

}  // namespace
}  // namespace kordel::test
