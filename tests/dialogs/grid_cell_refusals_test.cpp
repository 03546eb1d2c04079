// The grids of the bar list, the strand list, the tendon table and the detensioning sequence,
// reached as a user reaches them from the Input menu: a cell typed outside what it takes and
// left with OK is refused with one message naming the row and the column (the cell's own check
// as OK ends its edit, or OK's rule of the whole table), the focus stays on that cell with the
// text as typed, and once both dialogs are cancelled the design is the same to its last byte.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/detension_sequence_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "platform/ui/headless_controls.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class GridCellRefusalTest : public DesktopTest {
  protected:
    struct Case {
        const char* typed;
        int row;
        int column;
        const char* message;
    };
    /// Opens menu `command`, clicks `button` there and, in the grid (Custom control `gridId`)
    /// of the dialog it opens, types each case into its cell and presses OK.
    void ExpectCellsRefused(int command, int button, int gridId,
                            const std::function<CGridCtrl&(DialogDriver&)>& grid,
                            std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::vector<std::uint8_t> before = DesignBytes();
            host.ClearMessages();
            toolkit.QueueDialog([&](DialogDriver& d) {
                toolkit.QueueDialog([&](DialogDriver& sub) {
                    CGridCtrl& g = grid(sub);
                    // Typed, and the cell's editor left open for OK to end.
                    platform::ui::HeadlessControl* window = sub.ControlWindow(gridId);
                    ASSERT_NE(window, nullptr);
                    ASSERT_TRUE(sub.Focus(gridId));
                    g.SetFocusCell(c.row, c.column);
                    window->Char(static_cast<unsigned char>(c.typed[0]));
                    ASSERT_NE(window->Edit(), nullptr);
                    window->Edit()->Type(std::string(c.typed).substr(1));
                    sub.Ok();
                    EXPECT_FALSE(sub.Ended()) << "OK refused";
                    ASSERT_EQ(Messages().size(), 1u);
                    EXPECT_EQ(Messages()[0], c.message);
                    EXPECT_EQ(sub.FocusId(), gridId);
                    EXPECT_EQ(g.GetFocusCell().row, c.row);
                    EXPECT_EQ(g.GetFocusCell().col, c.column);
                    // In the cell's editor when the cell refused it, else in the cell.
                    const platform::ui::HeadlessEdit* field = window->Edit();
                    EXPECT_EQ(field ? field->GetText() : g.GetCellText(c.row, c.column), c.typed)
                        << "kept as typed";
                    sub.Cancel();
                });
                EXPECT_TRUE(d.Click(button));
                d.Cancel();
            });
            ASSERT_TRUE(Choose(command));
            EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
        }
    }
};

TEST_F(GridCellRefusalTest, TheBarListRefusesATransverseLocationThatIsNoNumberOrBeyondAnyGirder) {
    ASSERT_TRUE(Start());
    NewDesign(IDC_SEED_CONTINUOUS);  // example 3: a deck row of 20 bars
    ASSERT_GT(Doc()->m_nDeckBarCount, 1);
    ExpectCellsRefused(
        ID_INPUT_REBAR_LONGITUDINAL, IDC_LONGIT_DECK_BAR_LIST, IDC_REBAR_LIST_GRID,
        [](DialogDriver& d) -> CGridCtrl& {
            return static_cast<CEditRebarListDlg&>(d.Target()).m_grid;
        },
        {
            {"1200", 1, 5, "Bar 1, transverse location: enter a number between -1000 and 1000 in."},
            {"-1000.5", 2, 5,
             "Bar 2, transverse location: enter a number between -1000 and 1000 in."},
            {"3 in", 2, 5,
             "Bar 2, transverse location: enter a plain number (digits with at most one point, "
             "and a leading minus for a value below 0) between -1000 and 1000 in."},
        });
}

TEST_F(GridCellRefusalTest, TheStrandListRefusesAPullAboveTheLimitAndALocationThatIsNoDistance) {
    ASSERT_TRUE(Start());
    NewDesign();
    ASSERT_GT(Doc()->m_nStrandGroupCount, 1);
    const auto list = [](DialogDriver& d) -> CGridCtrl& {
        return static_cast<CEditStrandCoordsDlg&>(d.Target()).m_grid;
    };
    ExpectCellsRefused(ID_INPUT_PRETENSIONING, IDC_PRETENSION_STRAND_LIST, IDC_STRAND_LIST_GRID,
                       list,
                       {
                           {"0.8", 1, kListColumnPull,
                            "Group 1, pull fraction: enter a number between 0 and 0.75."},
                           {"-0.1", 2, kListColumnPull,
                            "Group 2, pull fraction: enter a number between 0 and 0.75."},
                           {"0.7x", 1, kListColumnPull,
                            "Group 1, pull fraction: enter a plain number (digits with at most "
                            "one point) between 0 and 0.75."},
                           {"-2", 2, kListColumnLocation,
                            "Group 2, horizontal location: enter a number between 0 and 1000 in."},
                           {"1e3", 1, kListColumnLocation,
                            "Group 1, horizontal location: enter a plain number (digits with at "
                            "most one point) between 0 and 1000 in."},
                       });
}

TEST_F(GridCellRefusalTest, TheTendonTableRefusesACountNoTendonHasAndAHeightBelowTheGirder) {
    ASSERT_TRUE(Start());
    NewDesign(IDC_SEED_SPLICED);  // example 4: six tendons
    ASSERT_EQ(Doc()->m_nTendonCount, 6);
    ExpectCellsRefused(
        ID_INPUT_POST_TENSIONING, IDC_PT_EDIT_PATTERN, IDC_TENDON_GRID,
        [](DialogDriver& d) -> CGridCtrl& {
            return static_cast<CGirderTendonLayoutDlg&>(d.Target()).m_grid;
        },
        {
            {"-12", 1, kTendonColStrands,
             "Tendon 1, strands: enter a whole number between 0 and 100."},
            {"5000000", 2, kTendonColStrands,
             "Tendon 2, strands: enter a whole number between 0 and 100."},
            {"3.9", 3, kTendonColStrands,
             "Tendon 3, strands: enter a whole number between 0 and 100."},
            // Within the 95 in of example 4's girder, half its 3.15 in ducts from each face.
            {"-4", 6, kTendonColCgMid,
             "Tendon 6, CG at mid-length: enter a number between 1.575 and 93.425 in."},
            {"96", 5, kTendonColCgEnd,
             "Tendon 5, CG at the girder end: enter a number between 1.575 and 93.425 in."},
            {"abc", 2, kTendonColZ,
             "Tendon 2, Z: enter a plain number (digits with at most one point, and a leading "
             "minus for a value below 0) between -1000 and 1000 in."},
        });
}

TEST_F(GridCellRefusalTest, TheDetensionSequencePutsTheFocusOnTheRowItRefuses) {
    ASSERT_TRUE(Start());
    NewDesign(IDC_SEED_ADJACENT_BOX);  // example 2: debonded strand groups
    const int groups = Doc()->m_nStrandGroupCount;
    ASSERT_GT(groups, 2);
    const std::string range = "enter a whole number between 1 and " + std::to_string(groups) + ".";
    const std::string second = "Sequence 2, strand group: " + range;
    const std::string third = "Sequence 3, strand group: " + range;
    const std::string missing =
        "Sequence values must contain all of the integers from 1 through " + std::to_string(groups);
    const std::string above = std::to_string(groups + 1);
    ExpectCellsRefused(ID_INPUT_DEBONDING, IDC_DEBOND_SEQUENCE, IDC_DETENSION_GRID,
                       [](DialogDriver& d) -> CGridCtrl& {
                           return static_cast<CDetensionSequenceDlg&>(d.Target()).m_grid;
                       },
                       {
                           {"0", 2, 1, second.c_str()},
                           {above.c_str(), 3, 1, third.c_str()},
                           {"1", 2, 1, missing.c_str()},  // group 1 named twice
                       });
}

}  // namespace
}  // namespace kordel::test
