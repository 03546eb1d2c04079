// The one commit of a grid cell: whatever ends an edit (Enter, Tab, an arrow, a click in the
// grid, the loss of the focus, the window's OK) hands the text to the cell check; a refused
// text is told once, naming the cell, stays in its editor as typed, and nothing of the grid
// changes; cut and paste go through the same check, all or nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/grid_ctrl.h"
#include "grid_test_support.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"

namespace kordel::test {
namespace {

using platform::ui::HeadlessControl;
using platform::ui::HeadlessEdit;
using platform::ui::MouseAction;
using platform::ui::Point;
namespace ui = platform::ui;

/// Column 1 takes a number from 0 to 10, column 2 any number, column 3 any text.
std::optional<std::string> Check(int row, int col, const std::string& text) {
    if (col == 3) return std::nullopt;
    const std::optional<double> v = ui::ParseNumber(text);
    if (v && (col == 2 || (*v >= 0 && *v <= 10))) return std::nullopt;
    return "Row " + std::to_string(row) + ", column " + std::to_string(col) + ": enter a number.";
}

struct EndEdits : GridOwner {
    std::vector<std::string> heard;
    bool reject = false;
    bool OnGridEndEdit(CGridCtrl& g, CCellID c) override {
        heard.push_back(std::to_string(c.row) + "," + std::to_string(c.col) + " " +
                        g.GetCellText(c.row, c.col));
        return !reject;
    }
};

/// A grid of 5 rows and 4 columns (one heading row and column), each cell "r" or "r.c" text.
class GridCommitTest : public GridTest {
  public:
    GridCommitTest() : grid(5, 4, 1, 1) {
        for (int r = 1; r < 5; ++r) {
            grid.SetCellText(r, 1, std::to_string(r));
            grid.SetCellText(r, 2, std::to_string(r) + ".5");
            grid.SetCellText(r, 3, "text");
        }
        grid.SetOwner(&owner);
        grid.SetCellCheck(Check);
        window = &Show(grid, {450, 200});
        window->SetFocus();
    }
    static Point At(int row, int col) { return {kColumnWidth * col + 50, kRowHeight * row + 9}; }
    void Click(int row, int col) {
        window->Mouse(MouseAction::LeftDown, At(row, col), ui::kMouseLeft);
        window->Mouse(MouseAction::LeftUp, At(row, col), 0);
    }
    /// Types `text` into cell (row, col) as a user does: a key on the focus cell opens it.
    HeadlessEdit* TypeIn(int row, int col, const std::string& text) {
        grid.SetFocusCell(row, col);
        window->Char(static_cast<unsigned char>(text[0]));
        if (HeadlessEdit* e = window->Edit()) e->Type(text.substr(1));
        return window->Edit();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }

    EndEdits owner;
    CGridCtrl grid;
    HeadlessControl* window = nullptr;
};

TEST_F(GridCommitTest, ARefusedTextStaysInItsEditorWhicheverKeyEndedTheEdit) {
    struct Case {
        const char* what;
        int key;       ///< pressed as the desktop gives it: key down, then its character
        CCellID next;  ///< where a good text moves the focus
    };
    const Case cases[] = {
        {"Enter", ui::kKeyReturn, {2, 1}},
        {"Tab", ui::kKeyTab, {2, 2}},
        {"Down", ui::kKeyDown, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        owner.heard.clear();
        for (const char* typed : {"3,5", "abc", "1e5", "0.7x", "11"}) {
            SCOPED_TRACE(typed);
            HeadlessEdit* field = TypeIn(2, 1, typed);
            ASSERT_NE(field, nullptr);
            field->Press(c.key);
            ASSERT_EQ(window->Edit(), field) << "the editor stays open";
            EXPECT_EQ(field->GetText(), typed) << "as typed";
            EXPECT_TRUE(field->HasFocus());
            EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1})) << "the focus stays in the cell";
            EXPECT_EQ(grid.GetCellText(2, 1), "2") << "the cell keeps its value";
            EXPECT_EQ(Messages().back(), "Row 2, column 1: enter a number.");
            field->Press(ui::kKeyEscape);
            EXPECT_EQ(window->Edit(), nullptr) << "Escape restores the text, which is taken";
        }
        EXPECT_EQ(Messages().size(), 5u) << "one message each";
        EXPECT_TRUE(owner.heard.empty()) << "the owner heard of no edit";

        HeadlessEdit* field = TypeIn(2, 1, "7.5");
        field->Press(c.key);
        EXPECT_EQ(grid.GetCellText(2, 1), "7.5");
        EXPECT_EQ(grid.GetFocusCell(), c.next);
        EXPECT_EQ(owner.heard, std::vector<std::string>{"2,1 7.5"});
        EXPECT_EQ(Messages().size(), 5u);
        if (HeadlessEdit* opened = window->Edit()) opened->Press(ui::kKeyEscape);
        grid.SetCellText(2, 1, "2");
    }
}

TEST_F(GridCommitTest, ARefusedTextIsCorrectedInPlaceAndAnUnchangedCellIsNeverRefused) {
    HeadlessEdit* field = TypeIn(1, 1, "x");
    field->Press(ui::kKeyReturn);
    ASSERT_EQ(Messages().size(), 1u);
    // Corrected where it stands: Backspace, then a good number.
    field->Press(ui::kKeyBack);
    field->Type("4");
    field->Press(ui::kKeyReturn);
    EXPECT_EQ(window->Edit(), nullptr);
    EXPECT_EQ(grid.GetCellText(1, 1), "4");
    EXPECT_EQ(Messages().size(), 1u);

    // A value the grid was given outside what the column takes is kept as long as its text is:
    // F2 and Enter on it, or a text typed and taken back with Escape, refuse nothing.
    grid.SetCellText(3, 1, "-5");
    grid.SetFocusCell(3, 1);
    window->KeyDown(ui::kKeyF1 + 1);
    ASSERT_NE(window->Edit(), nullptr);
    window->Edit()->Press(ui::kKeyReturn);
    EXPECT_EQ(window->Edit(), nullptr);
    EXPECT_EQ(grid.GetCellText(3, 1), "-5");
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(GridCommitTest, LosingTheFocusTakesAGoodTextAndKeepsARefusedOneUntilTheWindowAsks) {
    HeadlessEdit* field = TypeIn(1, 1, "6");
    window->LoseFocus();  // another window of the dialog takes the focus
    EXPECT_EQ(window->Edit(), nullptr);
    EXPECT_EQ(grid.GetCellText(1, 1), "6");

    field = TypeIn(1, 1, "abc");
    window->LoseFocus();
    ASSERT_EQ(window->Edit(), field) << "a refused text waits in its editor";
    EXPECT_FALSE(field->HasFocus());
    EXPECT_TRUE(Messages().empty()) << "nothing is said on the way to Cancel";
    EXPECT_EQ(grid.GetCellText(1, 1), "6");

    // The window about to act on the grid (its OK) asks: now the refusal is told, once, and
    // the editor has the focus again.
    EXPECT_FALSE(grid.CommitEdit());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Row 1, column 1: enter a number."});
    EXPECT_TRUE(field->HasFocus());
    field->Press(ui::kKeyBack);
    field->Press(ui::kKeyBack);
    field->Press(ui::kKeyBack);
    field->Type("9");
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(window->Edit(), nullptr);
    EXPECT_EQ(grid.GetCellText(1, 1), "9");
    EXPECT_TRUE(grid.CommitEdit()) << "nothing open";
}

TEST_F(GridCommitTest, AClickInTheGridWaitsForARefusedText) {
    HeadlessEdit* field = TypeIn(1, 1, "12");
    Click(3, 2);
    ASSERT_EQ(window->Edit(), field);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 1})) << "the click went no further";
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(field->HasFocus());
    // Typing on another cell opens no second editor while this one holds a refused text.
    grid.SetFocusCell(4, 2);
    window->Char('1');
    EXPECT_EQ(window->Edit(), field);
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 1}));
}

TEST_F(GridCommitTest, PasteAndCutTakeAllTheirCellsOrNone) {
    ASSERT_FALSE(grid.PasteText({1, 1}, "5\t6\tok\n7\tx", true));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Row 2, column 2: enter a number."});
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 2})) << "the focus on the cell refused";
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid.GetCellText(r, 1), std::to_string(r)) << "nothing pasted";
        EXPECT_EQ(grid.GetCellText(r, 2), std::to_string(r) + ".5");
    }
    EXPECT_TRUE(owner.heard.empty());
    ASSERT_TRUE(grid.PasteText({1, 1}, "5\t6\tok\n7\t-8", true));
    EXPECT_EQ(grid.GetCellText(1, 3), "ok");
    EXPECT_EQ(grid.GetCellText(2, 2), "-8");

    // Delete empties the selected cells: a number column takes no empty text.
    host.ClearMessages();
    grid.SetFocusCell(3, 2);
    grid.SetSelection(3, 2, 3, 3);
    window->KeyDown(ui::kKeyDelete);
    EXPECT_EQ(grid.GetCellText(3, 2), "3.5");
    EXPECT_EQ(grid.GetCellText(3, 3), "text") << "all or nothing";
    EXPECT_EQ(Messages(), std::vector<std::string>{"Row 3, column 2: enter a number."});
    grid.SetSelection(3, 3, 3, 3);
    window->KeyDown(ui::kKeyDelete);
    EXPECT_EQ(grid.GetCellText(3, 3), "");
}

TEST_F(GridCommitTest, APasteOrACutIsToldOnceAndLinesBelowTheLastRowAreCounted) {
    // Five lines into the four rows from row 2: three taken, the owner told once, by the first
    // cell changed, with every cell in place (an owner reads and refills its table once).
    ASSERT_TRUE(grid.PasteText({2, 1}, "1\t1.5\n2\t2.5\n3\t3.5\n4\t4.5\n5\t5.5\n", true));
    EXPECT_EQ(owner.heard, std::vector<std::string>{"2,1 1"});
    EXPECT_EQ(grid.GetCellText(4, 2), "3.5");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Pasted 3 of the 5 rows: the table has no more "
                                                   "rows, and a paste adds none."});
    // A paste that fits says nothing.
    host.ClearMessages();
    owner.heard.clear();
    ASSERT_TRUE(grid.PasteText({1, 1}, "9\t9.5\n", true));
    EXPECT_EQ(owner.heard, std::vector<std::string>{"1,1 9"});
    EXPECT_TRUE(Messages().empty());
    // An owner that rejects the change keeps every cell as it was.
    owner.heard.clear();
    owner.reject = true;
    grid.PasteText({1, 1}, "7\t7.5\n8\t8.5", true);
    EXPECT_EQ(owner.heard.size(), 1u);
    EXPECT_EQ(grid.GetCellText(1, 1), "9");
    EXPECT_EQ(grid.GetCellText(2, 2), "1.5");
    // A cut of a column of text is told once too.
    owner.heard.clear();
    owner.reject = false;
    grid.SetFocusCell(1, 3);
    grid.SetSelection(1, 3, 4, 3);
    window->KeyDown(ui::kKeyDelete);
    EXPECT_EQ(owner.heard, std::vector<std::string>{"1,3 "});
    EXPECT_EQ(grid.GetCellText(4, 3), "");
}

}  // namespace
}  // namespace kordel::test
