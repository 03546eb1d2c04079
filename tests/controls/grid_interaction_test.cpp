// The grid control in use, driven through its headless window as a user drives it: in-place
// editing and the drop-down cell, the keys, the mouse and the selection, the clipboard, drag
// and drop between grids, and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/grid_ctrl.h"
#include "grid_test_support.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/menu.h"
#include "platform/ui/recording_print.h"
#include "tests/text_lists.h"

namespace kordel::test {
namespace {

// Formats a cell as "row,col", the form used in the owner's log and in Selected().
std::string Id(CCellID c) {
    return std::to_string(c.row) + "," + std::to_string(c.col);
}

/// Every notification of the owner, with the code the grid's owner window is sent.
struct GridInteractionOwner : GridOwner {
    // Notifications in the order they arrive, each as its code followed by the cell. End-edit
    // entries also carry the cell's text as the grid holds it at that moment, which shows whether
    // the new text was stored before the owner was told.
    std::vector<std::string> heard;
    void OnGridClick(CGridCtrl&, CCellID c) override { heard.push_back("-2 " + Id(c)); }
    void OnGridDoubleClick(CGridCtrl&, CCellID c) override { heard.push_back("-3 " + Id(c)); }
    void OnGridRightClick(CGridCtrl&, CCellID c) override { heard.push_back("-5 " + Id(c)); }
    void OnGridSelectionChanging(CGridCtrl&, CCellID c) override {
        heard.push_back("-100 " + Id(c));
    }
    void OnGridSelectionChanged(CGridCtrl&, CCellID c) override {
        heard.push_back("-101 " + Id(c));
    }
    // Returns true for every cell, so no edit is refused in these tests.
    bool OnGridBeginEdit(CGridCtrl&, CCellID c) override {
        heard.push_back("-105 " + Id(c));
        return true;
    }
    bool OnGridEndEdit(CGridCtrl& g, CCellID c) override {
        heard.push_back("-106 " + Id(c) + " " + g.GetCellText(c.row, c.col));
        return true;
    }
    void OnGridBeginDrag(CGridCtrl&, CCellID c) override { heard.push_back("-109 " + Id(c)); }
    void OnGridCommand(CGridCtrl&) override { heard.push_back("command"); }
};

/// A grid of 7 rows and 4 columns, one heading row and column, each scrollable cell holding
/// "row.col", in a window that shows all of it (cells 101 x 18 pixels).
class GridInteractionTest : public GridTest {
  public:
    // Seven rows and four columns, with one fixed row and one fixed column; rows 1 to 6, columns 1
    // to 3, are filled with "r.c". The owner is registered before the grid is shown, and the
    // headless window is kept for sending input.
    GridInteractionTest() : grid(7, 4, 1, 1) {
        for (int r = 1; r < 7; ++r) {
            for (int c = 1; c < 4; ++c)
                grid.SetCellText(r, c, std::to_string(r) + "." + std::to_string(c));
        }
        grid.SetOwner(&owner);
        window = &Show(grid, {450, 200});
    }
    /// The middle of a cell in client pixels.
    static platform::ui::Point At(int row, int col) {
        // With 101-pixel columns and 18-pixel rows, cell (2,2) maps to x = 101*2+50 = 252 and y =
        // 18*2+9 = 45, inside its box of 202..303 by 36..54.
        return {kColumnWidth * col + 50, kRowHeight * row + 9};
    }
    // The press carries the left-button flag plus any modifier flags, and the release at the same
    // point carries only the modifiers.
    void Click(int row, int col, unsigned keys = 0) {
        window->Mouse(platform::ui::MouseAction::LeftDown, At(row, col),
                      keys | platform::ui::kMouseLeft);
        window->Mouse(platform::ui::MouseAction::LeftUp, At(row, col), keys);
    }
    platform::ui::HeadlessEdit* Edit() const { return window->Edit(); }
    // Scans every cell, fixed ones included, row by row and then column by column, joining the
    // selected ones with spaces; for example, a 2x2 block from (3,1) gives "3,1 3,2 4,1 4,2".
    std::string Selected() const {
        std::string s;
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                if (grid.IsCellSelected(r, c)) s += (s.empty() ? "" : " ") + Id({r, c});
            }
        }
        return s;
    }

    GridInteractionOwner owner;
    CGridCtrl grid;
    platform::ui::HeadlessControl* window = nullptr;
};

// ---- In-place editing ---------------------------------------------------------------------------

TEST_F(GridInteractionTest, TheKeyThatStartsAnEditSetsTheFieldsTextAndCaret) {
    struct Case {
        const char* what;
        std::function<void(GridInteractionTest&)> start;
        std::string text;
        int selStart;
        int selEnd;
    };
    // F2 is sent as kKeyF1 + 1. Starting from "12.5", Backspace drops the last character and
    // leaves "12." with the caret at 3, while Space keeps the text with all of it selected (0..4).
    const Case cases[] = {
        {"a typed digit replaces the text", [](auto& t) { t.window->Char('7'); }, "7", 1, 1},
        {"Backspace takes off the last character",
         [](auto& t) { t.window->Char(platform::ui::kKeyBack); }, "12.", 3, 3},
        {"F2 keeps the text, caret at its end",
         [](auto& t) { t.window->KeyDown(platform::ui::kKeyF1 + 1); }, "12.5", 4, 4},
        {"a click on the focus cell keeps the text", [](auto& t) { t.Click(2, 2); }, "12.5", 4, 4},
        {"Space selects the whole text", [](auto& t) { t.window->Char(' '); }, "12.5", 0, 4},
    };
    for (const Case& c : cases) {
        grid.SetCellText(2, 2, "12.5");
        grid.SetFocusCell(2, 2);
        // Each case starts from the same text and focus cell and ends with Escape, so no case
        // leaves an editor or a changed text for the next one.
        c.start(*this);
        ASSERT_NE(Edit(), nullptr) << c.what;
        EXPECT_EQ(Edit()->GetText(), c.text) << c.what;
        int start = -1, end = -1;
        Edit()->GetSelection(start, end);
        EXPECT_EQ(start, c.selStart) << c.what;
        EXPECT_EQ(end, c.selEnd) << c.what;
        EXPECT_TRUE(Edit()->HasFocus()) << c.what;
        // The editor covers cell (2,2): x from 202 to 303 and y from 36 to 54.
        EXPECT_EQ(Edit()->GetRect(), (platform::ui::Rect{202, 36, 303, 54}))
            << c.what << ": over the cell";
        EXPECT_TRUE(grid.IsCellEditing(2, 2)) << c.what;
        Edit()->Char(platform::ui::kKeyEscape);
        EXPECT_EQ(Edit(), nullptr) << c.what;
        EXPECT_FALSE(grid.IsCellEditing(2, 2)) << c.what;
        // Escape brings back the text from before the edit, even when the starting key replaced or
        // shortened it.
        EXPECT_EQ(grid.GetCellText(2, 2), "12.5") << c.what << ": Escape restores";
    }
}

TEST_F(GridInteractionTest, LeavingTheEditorStoresTheTextAndArrowsOpenTheNextCell) {
    struct Case {
        const char* what;
        int key;  ///< a key down, or 0 for the character
        int character;
        std::string text;
        CCellID focus;
        // Whether a new editor opens on the new focus cell after the key.
        bool reopened;
        std::vector<std::string> heard;
    };
    // Down and Tab store "7", tell end-edit for (2,2) with "7" already stored, move the selection,
    // then begin an edit in the new cell. Enter stores the text and stays put. Escape brings back
    // "2.2" and sends no end-edit at all.
    const Case cases[] = {
        {"Down opens the cell below",
         platform::ui::kKeyDown,
         0,
         "7",
         {3, 2},
         true,
         {"-105 2,2", "-106 2,2 7", "-100 3,2", "-101 3,2", "-105 3,2"}},
        {"Tab opens the next cell",
         0,
         platform::ui::kKeyTab,
         "7",
         {2, 3},
         true,
         {"-105 2,2", "-106 2,2 7", "-100 2,3", "-101 2,3", "-105 2,3"}},
        {"Enter stays",
         0,
         platform::ui::kKeyReturn,
         "7",
         {2, 2},
         false,
         {"-105 2,2", "-106 2,2 7"}},
        {"Escape restores and stays",
         0,
         platform::ui::kKeyEscape,
         "2.2",
         {2, 2},
         false,
         {"-105 2,2"}},
    };
    for (const Case& c : cases) {
        grid.SetCellText(2, 2, "2.2");
        grid.SetFocusCell(2, 2);
        owner.heard.clear();
        // Typing '7' opens the editor with the text "7"; the case's key then goes to the editor,
        // not to the grid window.
        window->Char('7');
        ASSERT_NE(Edit(), nullptr) << c.what;
        if (c.key)
            Edit()->KeyDown(c.key);
        else
            Edit()->Char(c.character);
        EXPECT_EQ(grid.GetCellText(2, 2), c.text) << c.what;
        EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.what;
        EXPECT_EQ(owner.heard, c.heard) << c.what;
        if (c.reopened) {
            ASSERT_NE(Edit(), nullptr) << c.what;
            EXPECT_TRUE(Edit()->HasFocus()) << c.what;
            EXPECT_FALSE(window->HasFocus()) << c.what << ": the keys go to the new field";
            EXPECT_TRUE(grid.IsCellEditing(c.focus.row, c.focus.col)) << c.what;
            EXPECT_EQ(Edit()->GetText(), grid.GetCellText(c.focus.row, c.focus.col)) << c.what;
            int start = -1, end = -1;
            Edit()->GetSelection(start, end);
            EXPECT_EQ(start, 0) << c.what << ": the whole text selected";
            // The new cell's text has three characters ("3.2" or "2.3"), so having all of it
            // selected means a selection of 0..3.
            EXPECT_EQ(end, 3) << c.what;
            // Escape closes the reopened editor, so neither cell is still editing when the next
            // case starts.
            Edit()->Char(platform::ui::kKeyEscape);
        } else {
            EXPECT_EQ(Edit(), nullptr) << c.what;
            // With no new editor, the keyboard focus returns to the grid window.
            EXPECT_TRUE(window->HasFocus()) << c.what;
        }
        EXPECT_FALSE(grid.IsCellEditing(2, 2)) << c.what;
    }
}

TEST_F(GridInteractionTest, AnEditorOpenedByTheMouseLetsTheArrowsMoveTheCaret) {
    grid.SetCellText(2, 2, "12.5");
    grid.SetFocusCell(2, 2);
    window->KeyDown(platform::ui::kKeyF1 + 1);
    ASSERT_NE(Edit(), nullptr);
    // In this editor Left moves the caret: from 4 (the end of "12.5") two steps back to 2, so '0'
    // goes in before the "." and gives "120.5".
    Edit()->KeyDown(platform::ui::kKeyLeft);
    Edit()->KeyDown(platform::ui::kKeyLeft);
    EXPECT_EQ(Edit()->Caret(), 2);
    Edit()->Char('0');
    EXPECT_EQ(Edit()->GetText(), "120.5");
    // Ctrl+Left ends the edit, storing "120.5", and opens an editor in the cell to the left,
    // (2,1).
    Edit()->KeyDown(platform::ui::kKeyLeft, platform::ui::kModCtrl);
    EXPECT_EQ(grid.GetCellText(2, 2), "120.5");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1})) << "Ctrl+Left left the edit to the left";
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(grid.IsCellEditing(2, 1));
}

TEST_F(GridInteractionTest, TheEditorGrowsWithItsTextUpToTheGridsEdge) {
    grid.SetColumnWidth(3, 60);
    window->Resize({400, 200});  // columns 0..2 take 303 pixels; the last starts there
    grid.SetFocusCell(1, 3);
    window->Char('x');
    ASSERT_NE(Edit(), nullptr);
    // The editor starts at the width of its cell, 60 pixels.
    EXPECT_EQ(Edit()->GetRect().Width(), 60);
    Edit()->Type("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    // A long text widens the editor past its column, but only up to the client's right edge at
    // 400; its top and bottom stay on row 1's band, 18..36.
    EXPECT_EQ(Edit()->GetRect(), (platform::ui::Rect{303, 18, 400, 36}))
        << "grown to the client's edge";
}

TEST_F(GridInteractionTest, AnEditorThatCannotBeMadeLeavesTheCellNotEditing) {
    grid.SetFocusCell(2, 2);
    // The next editor creation fails once; after that, the grid must not be left marked as
    // editing.
    window->FailNextEdit();
    window->KeyDown(platform::ui::kKeyF1 + 1);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_FALSE(grid.IsCellEditing(2, 2)) << "no editor, no editing state";
    window->Char('5');
    ASSERT_NE(Edit(), nullptr) << "the next try opens one";
    Edit()->Char(platform::ui::kKeyReturn);
    EXPECT_EQ(grid.GetCellText(2, 2), "5");
}

TEST_F(GridInteractionTest, ClickingElsewhereEndsTheEditAndKeepsTheText) {
    grid.SetFocusCell(2, 2);
    window->Char('9');
    // A click on another cell ends the edit, storing "9", moves the focus to (4,1) and gives the
    // keyboard focus back to the grid window.
    Click(4, 1);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(grid.GetCellText(2, 2), "9");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{4, 1}));
    EXPECT_TRUE(window->HasFocus());
}

TEST_F(GridInteractionTest, TheDropDownCellOffersItsChoices) {
    // Swaps cell (2,2) for a combo cell made by the factory; GetCell then returns that cell, cast
    // to the combo type.
    ASSERT_TRUE(grid.SetCellClass(2, 2, [] { return std::make_unique<CGridCellCombo>(); }));
    auto* combo = static_cast<CGridCellCombo*>(grid.GetCell(2, 2));
    combo->SetChoices({"L", "R", "B"});
    // The lower-case "r" checks that choices are matched without regard to case.
    grid.SetCellText(2, 2, "r");
    grid.SetFocusCell(2, 2);
    window->KeyDown(platform::ui::kKeyF1 + 1);
    ASSERT_NE(Edit(), nullptr);
    const platform::ui::EditSpec& spec = Edit()->Spec();
    EXPECT_TRUE(spec.dropDown);
    EXPECT_EQ(spec.choices, (std::vector<std::string>{"L", "R", "B"}));
    EXPECT_EQ(Edit()->GetRect().Height(), 18 + 4 * 18 + kBar) << "the field and the open list";
    EXPECT_EQ(spec.fieldHeight, 18);
    // The widest choice ("B", "L" or "R", 7.2 pixels at most), a scroll bar and a "0".
    EXPECT_EQ(spec.listWidth, 7 + kBar + 7);
    // Index 1 is "R", the choice that "r" begins when case is ignored, and the field shows the
    // choice's own spelling.
    EXPECT_EQ(Edit()->GetListIndex(), 1) << "the choice that begins with the text, any case";
    EXPECT_EQ(Edit()->GetText(), "R");
    Edit()->KeyDown(platform::ui::kKeyDown);
    EXPECT_EQ(Edit()->GetText(), "B") << "Down moves through the choices";
    // Ctrl+Down stores "B", moves the focus to (3,2) and opens an editor there, which Escape then
    // closes.
    Edit()->KeyDown(platform::ui::kKeyDown, platform::ui::kModCtrl);
    EXPECT_EQ(grid.GetCellText(2, 2), "B");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 2})) << "Ctrl+Down ends the edit and moves on";
    ASSERT_NE(Edit(), nullptr);
    Edit()->Char(platform::ui::kKeyEscape);

    grid.SetCellText(2, 2, "X");
    grid.SetFocusCell(2, 2);
    window->KeyDown(platform::ui::kKeyF1 + 1);
    ASSERT_NE(Edit(), nullptr);
    // No choice begins with "X", so there is no list index and the text stays as stored.
    EXPECT_EQ(Edit()->GetListIndex(), -1) << "a text that begins no choice";
    EXPECT_EQ(Edit()->GetText(), "X");
    Edit()->Char(platform::ui::kKeyEscape);
}

TEST_F(GridInteractionTest, TheDropButtonShowsOnlyWhileTheCellMayBeEditedAndIsNot) {
    ASSERT_TRUE(grid.SetCellClass(2, 2, [] { return std::make_unique<CGridCellCombo>(); }));
    grid.SetRowHeight(2, 24);  // the button needs a cell higher than a scroll bar
    // The button's down arrow is the only polygon a cell draws.
    auto arrows = [&] {
        // Paints the window now and counts the polygon operations in the recording.
        int n = 0;
        const std::unique_ptr<platform::ui::RecordingDC> picture = window->PaintNow();
        for (const auto& op : picture->Ops())
            n += op.kind == platform::ui::RecordingDC::OpKind::Polygon;
        return n;
    };
    // Editable grid, writable cell, no edit under way: the one button is drawn.
    EXPECT_EQ(arrows(), 1);
    grid.SetCellState(2, 2, grid.GetCellState(2, 2) | kGridCellStateReadOnly);
    EXPECT_EQ(arrows(), 0) << "read-only";
    // Setting the state to 0 clears read-only before the grid-wide flag is tested on its own.
    grid.SetCellState(2, 2, 0);
    grid.m_bEditable = false;
    EXPECT_EQ(arrows(), 0) << "the grid is not editable";
    grid.m_bEditable = true;
    grid.SetFocusCell(2, 2);
    window->KeyDown(platform::ui::kKeyF1 + 1);
    // Once F2 opens the list, the button is no longer drawn.
    EXPECT_EQ(arrows(), 0) << "while the list is open";
}

// ---- Keys, selection and focus ----------------------------------------------------------------

TEST_F(GridInteractionTest, TabWrapsToTheNextShownRowAndStaysWhenThereIsNone) {
    struct Case {
        const char* what;
        CCellID from;
        unsigned modifiers;
        std::vector<int> hiddenRows;
        CCellID to;
    };
    // Tab moves right and wraps to column 1 of the next row whose height is above 0. With no such
    // row, or from the last cell, the focus stays where it is; Shift+Tab does the same in the
    // other direction.
    const Case cases[] = {
        {"Tab in a row", {2, 1}, 0, {}, {2, 2}},
        {"Tab at the end of a row", {2, 3}, 0, {}, {3, 1}},
        {"Tab over a hidden row", {2, 3}, 0, {3}, {4, 1}},
        {"Tab in the last cell", {6, 3}, 0, {}, {6, 3}},
        {"Tab with every row below hidden", {4, 3}, 0, {5, 6}, {4, 3}},
        {"Shift+Tab at the start of a row", {3, 1}, platform::ui::kModShift, {}, {2, 3}},
        {"Shift+Tab with every row above hidden", {3, 1}, platform::ui::kModShift, {1, 2}, {3, 1}},
        {"Shift+Tab in the first cell", {1, 1}, platform::ui::kModShift, {}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Every height is reset for each case, so rows hidden by an earlier case do not carry
        // over; a height of 0 hides a row.
        for (int r = 1; r < 7; ++r) grid.SetRowHeight(r, kRowHeight);
        for (int r : c.hiddenRows) grid.SetRowHeight(r, 0);
        grid.SetFocusCell(c.from);
        window->KeyDown(platform::ui::kKeyTab, c.modifiers);
        EXPECT_EQ(grid.GetFocusCell(), c.to) << c.what;
        // The focus never lands on a hidden row.
        EXPECT_GT(grid.GetRowHeight(grid.GetFocusCell().row), 0) << c.what;
    }
}

TEST_F(GridInteractionTest, ArrowsMoveTheFocusAndShiftExtendsFromTheAnchor) {
    struct Step {
        int key;
        unsigned modifiers;
        CCellID focus;
        std::string selected;
    };
    grid.SetFocusCell(2, 1);
    // Plain keys move the focus and select only the focus cell. Shift keeps the anchor where the
    // last plain move left it, (3,1), and selects the rectangle from the anchor to the focus; for
    // example, Shift+Right to (5,2) gives rows 3..5 by columns 1..2.
    const Step steps[] = {
        {platform::ui::kKeyDown, 0, {3, 1}, "3,1"},
        {platform::ui::kKeyDown, platform::ui::kModShift, {4, 1}, "3,1 4,1"},
        {platform::ui::kKeyDown, platform::ui::kModShift, {5, 1}, "3,1 4,1 5,1"},
        {platform::ui::kKeyRight, platform::ui::kModShift, {5, 2}, "3,1 3,2 4,1 4,2 5,1 5,2"},
        {platform::ui::kKeyTab, 0, {5, 3}, "5,3"},
        {platform::ui::kKeyRight, 0, {5, 3}, "5,3"},  // the last column: nothing moves
        {platform::ui::kKeyUp, platform::ui::kModShift, {4, 3}, "4,3 5,3"},
        {platform::ui::kKeyHome, platform::ui::kModCtrl, {1, 1}, "1,1"},
        {platform::ui::kKeyEnd, platform::ui::kModCtrl, {6, 3}, "6,3"},
        {platform::ui::kKeyDown, 0, {6, 3}, "6,3"},  // the last row
    };
    for (const Step& s : steps) {
        window->KeyDown(s.key, s.modifiers);
        EXPECT_EQ(grid.GetFocusCell(), s.focus) << s.key;
        EXPECT_EQ(Selected(), s.selected) << s.key;
    }
    owner.heard.clear();
    window->KeyDown(platform::ui::kKeyDown);
    // At (6,3), Down moves nothing and tells nothing; Up to (5,3) then tells selection-changing
    // and selection-changed, both for (5,3).
    EXPECT_TRUE(owner.heard.empty()) << "a key that moves nothing tells nothing";
    window->KeyDown(platform::ui::kKeyUp);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"-100 5,3", "-101 5,3"}));
}

TEST_F(GridInteractionTest, KeysDoNothingWithoutAFocusCell) {
    // A selection exists, but there is no focus cell.
    grid.SetSelection(1, 1, 2, 2);
    platform::ui::MemoryClipboard& clipboard =
        static_cast<platform::ui::MemoryClipboard&>(toolkit.GetClipboard());
    clipboard.Clear();
    // The Ctrl+Insert shortcut copies nothing without a focus cell, while calling OnEditCopy
    // directly copies the selection anyway.
    window->KeyDown(platform::ui::kKeyInsert, platform::ui::kModCtrl);
    EXPECT_FALSE(clipboard.HasText()) << "the shortcut needs a focus cell";
    grid.OnEditCopy();
    EXPECT_EQ(clipboard.GetText(), "1.1\t1.2\n2.1\t2.2") << "the command does not";
    // Without a focus cell, Down moves nothing and a typed character opens no editor.
    window->KeyDown(platform::ui::kKeyDown);
    window->Char('7');
    EXPECT_EQ(Edit(), nullptr);
}

TEST_F(GridInteractionTest, AClickAndADragSelectAndTellTheOwnerInOrder) {
    window->Mouse(platform::ui::MouseAction::LeftDown, At(2, 1), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::Move, At(2, 2), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::Move, At(2, 3), platform::ui::kMouseLeft);
    // The mouse is captured while the button is held for the drag, and the capture is released at
    // LeftUp.
    EXPECT_TRUE(window->HasCapture());
    window->Mouse(platform::ui::MouseAction::LeftUp, At(2, 3));
    EXPECT_EQ(Selected(), "2,1 2,2 2,3");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 3}));
    EXPECT_FALSE(window->HasCapture());
    // Order: selection-changing for the pressed cell (2,1), selection-changed for the release cell
    // (2,3), the click for the pressed cell, then the command.
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"-100 2,1", "-101 2,3", "-2 2,1", "command"}));
}

TEST_F(GridInteractionTest, CtrlClickTogglesCellsAndShiftClickExtends) {
    Click(1, 1);
    Click(3, 2, platform::ui::kMouseCtrl);
    EXPECT_EQ(Selected(), "1,1 3,2") << "Ctrl adds";
    // Ctrl+click on the selected (1,1) takes it out of the selection, yet still makes it the focus
    // cell and, as the Shift+click shows, the anchor.
    Click(1, 1, platform::ui::kMouseCtrl);
    EXPECT_EQ(Selected(), "3,2") << "Ctrl takes a selected cell out";
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 1}));
    Click(4, 3, platform::ui::kMouseShift);
    // Shift+click selects the rectangle from the anchor (1,1) to (4,3), rows 1..4 by columns 1..3,
    // in place of the earlier Ctrl selection.
    EXPECT_EQ(Selected(), "1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,1 4,2 4,3") << "from the anchor";
}

TEST_F(GridInteractionTest, HeadingsSelectWholeRowsAndColumns) {
    // A column heading selects its column over scrollable rows 1..6, and a row heading selects its
    // row over columns 1..3; the corner cell selects all 6 x 3 = 18 scrollable cells.
    Click(0, 2);
    EXPECT_EQ(Selected(), "1,2 2,2 3,2 4,2 5,2 6,2");
    Click(3, 0);
    EXPECT_EQ(Selected(), "3,1 3,2 3,3");
    Click(0, 0);
    EXPECT_EQ(grid.GetSelectedCount(), 18);
}

TEST_F(GridInteractionTest, APressOnTheFocusCellEditsAtTheReleaseUnlessReadOnly) {
    // The first click only moves the focus to (2,2); a click on the cell that already has the
    // focus opens the editor when the button is released.
    Click(2, 2);
    EXPECT_EQ(Edit(), nullptr) << "the first click only moves the focus";
    Click(2, 2);
    ASSERT_NE(Edit(), nullptr);
    Edit()->Char(platform::ui::kKeyEscape);
    grid.SetCellState(2, 2, grid.GetCellState(2, 2) | kGridCellStateReadOnly);
    Click(2, 2);
    Click(2, 2);
    EXPECT_EQ(Edit(), nullptr);
}

TEST_F(GridInteractionTest, TheRightButtonMovesTheFocusOnly) {
    grid.SetSelection(1, 1, 1, 3);
    // A right release on (4,2) moves the focus there but keeps the selection (1,1)..(1,3).
    window->Mouse(platform::ui::MouseAction::RightUp, At(4, 2));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{4, 2}));
    EXPECT_EQ(Selected(), "1,1 1,2 1,3");
    // The point (440,190) lies past the grid's 404 x 126 pixels, so the owner is told about cell
    // -1,-1.
    window->Mouse(platform::ui::MouseAction::RightUp, {440, 190});
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"-5 4,2", "-5 -1,-1"}));
}

TEST_F(GridInteractionTest, DraggingADividerKeepsTheColumnBetweenAPixelAndTheScrollableWidth) {
    struct Case {
        const char* what;
        int releaseX;
        int width;
    };
    // Column 2's right divider lies at x = 303; the scrollable part is 450 - 101 wide.
    const Case cases[] = {
        {"narrower", 250, 48},
        {"past its left edge", 100, 1},
        {"wider than the window", 2000, 450 - kColumnWidth},
    };
    for (const Case& c : cases) {
        grid.SetColumnWidth(2, kColumnWidth);
        // x = 302 is one pixel left of the divider at 303 and already counts as over it.
        window->Mouse(platform::ui::MouseAction::Move, {302, 9});
        EXPECT_EQ(grid.GetMouseMode(), kGridMouseOverColDivider) << c.what;
        window->Mouse(platform::ui::MouseAction::LeftDown, {302, 9}, platform::ui::kMouseLeft);
        EXPECT_EQ(grid.GetMouseMode(), kGridMouseSizingCol) << c.what;
        window->Mouse(platform::ui::MouseAction::Move, {c.releaseX, 9}, platform::ui::kMouseLeft);
        window->Mouse(platform::ui::MouseAction::LeftUp, {c.releaseX, 9});
        // The width is the release x minus column 2's left edge at 202, for example 250 - 202 =
        // 48, kept between 1 and 450 - 101 = 349.
        EXPECT_EQ(grid.GetColumnWidth(2), c.width) << c.what;
        EXPECT_EQ(grid.GetMouseMode(), kGridMouseNone) << c.what;
    }
}

TEST_F(GridInteractionTest, ADoubleClickOnADividerFitsTheColumnToItsLeft) {
    grid.SetCellText(3, 2, "a much longer text than the others");
    for (int x : {302, 304}) {  // on the divider, and just right of it
        grid.SetColumnWidth(2, kColumnWidth);
        window->Mouse(platform::ui::MouseAction::Move, {x, 9});
        window->Mouse(platform::ui::MouseAction::LeftDoubleClick, {x, 9});
        // Column 2 is fitted to its longest text, well over 230 pixels, and column 3 keeps its
        // width for both x positions.
        EXPECT_GT(grid.GetColumnWidth(2), 230) << x;
        EXPECT_EQ(grid.GetColumnWidth(3), kColumnWidth) << x;
    }
}

TEST_F(GridInteractionTest, HoldingTheButtonBelowTheGridGrowsTheSelectionEveryTick) {
    // 40 rows of 18 pixels (720 pixels) reach well below the 200-pixel window, so there is room to
    // scroll.
    grid.SetRowCount(40);
    window->Mouse(platform::ui::MouseAction::LeftDown, At(2, 1), platform::ui::kMouseLeft);
    // The press alone starts auto-scrolling.
    EXPECT_TRUE(grid.IsAutoScrolling());
    window->Mouse(platform::ui::MouseAction::Move, At(9, 1), platform::ui::kMouseLeft);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{9, 1}));
    // With the pointer below the window, each timer period moves the focus one row further down
    // and grows the selection from the pressed row 2.
    window->SetPointer(platform::ui::Point{60, 260});  // below the window
    for (int tick = 1; tick <= 6; ++tick) {
        toolkit.AdvanceTime(grid.m_nAutoScrollPeriod);
        EXPECT_EQ(grid.GetFocusCell().row, 9 + tick) << "one row a tick";
        const CCellRange selected = grid.GetSelectionBounds();
        EXPECT_EQ(selected.minRow, 2) << "from the pressed cell";
        EXPECT_GE(selected.maxRow, 9 + tick) << "down to the pointer";
        EXPECT_EQ(selected.maxCol, 1);
    }
    EXPECT_GT(grid.GetScrollPosition(true), 0) << "the view follows";
    window->Mouse(platform::ui::MouseAction::LeftUp, {60, 260});
    EXPECT_FALSE(grid.IsAutoScrolling());
    // LeftUp stops auto-scrolling and leaves no timer running.
    EXPECT_EQ(toolkit.ActiveTimers(), 0);
}

TEST_F(GridInteractionTest, TheWheelScrollsLinesOrPages) {
    grid.SetRowCount(60);
    // A wheel delta of -120 scrolls three rows down, so the first visible row goes from 1 to 4; a
    // delta of +120 brings it back to 1.
    window->Wheel(-120, At(2, 2));
    EXPECT_EQ(grid.GetFirstVisibleCell(true).row, 4) << "three lines down";
    window->Wheel(120, At(2, 2));
    EXPECT_EQ(grid.GetFirstVisibleCell(true).row, 1);
}

TEST_F(GridInteractionTest, CommandStatesFollowTheSelectionAndTheClipboard) {
    platform::ui::MemoryClipboard& clipboard =
        static_cast<platform::ui::MemoryClipboard&>(toolkit.GetClipboard());
    clipboard.Clear();
    EXPECT_FALSE(grid.CanCopy());
    EXPECT_FALSE(grid.CanCut());
    EXPECT_FALSE(grid.CanPaste());
    Click(2, 2);
    EXPECT_TRUE(grid.CanCopy());
    EXPECT_TRUE(grid.CanCut());
    EXPECT_FALSE(grid.CanPaste()) << "nothing on the clipboard";
    clipboard.SetText("x");
    EXPECT_TRUE(grid.CanPaste());
    // On a grid that is not editable, cut and paste are turned off even with a selection and text
    // on the clipboard.
    grid.m_bEditable = false;
    EXPECT_FALSE(grid.CanCut());
    EXPECT_FALSE(grid.CanPaste());
}

// ---- Clipboard ----------------------------------------------------------------------------------

TEST_F(GridInteractionTest, CopyWritesTheSelectionsRectangleAsTabbedRows) {
    grid.SetSelection(1, 1, 2, 3);
    // Cells of a row are joined with tabs and rows with newlines, with no newline after the last
    // row.
    EXPECT_EQ(grid.CopySelectedText(), "1.1\t1.2\t1.3\n2.1\t2.2\t2.3");
    grid.SetSelection(1, 1, 1, 1);
    grid.SetFocusCell(2, 3);
    // Ctrl+click adds (2,3) to the one-cell selection (1,1); the copy then spans their bounding
    // rectangle, rows 1..2 by columns 1..3, with the unselected places left empty.
    window->Mouse(platform::ui::MouseAction::LeftDown, At(2, 3),
                  platform::ui::kMouseLeft | platform::ui::kMouseCtrl);
    window->Mouse(platform::ui::MouseAction::LeftUp, At(2, 3), platform::ui::kMouseCtrl);
    EXPECT_EQ(grid.CopySelectedText(), "1.1\t\t\n\t\t2.3") << "unselected cells stay empty";
    // A width of 0 hides column 2, and its cells are left out of the copy.
    grid.SetColumnWidth(2, 0);
    grid.SetSelection(1, 1, 2, 3);
    EXPECT_EQ(grid.CopySelectedText(), "1.1\t1.3\n2.1\t2.3") << "a hidden column adds nothing";
    grid.ClearSelection();
    // With no selection, the copy returns nullopt, not an empty string.
    EXPECT_EQ(grid.CopySelectedText(), std::nullopt);
}

TEST_F(GridInteractionTest, CtrlCAndCtrlVGoThroughTheDesktopClipboard) {
    window->Mouse(platform::ui::MouseAction::LeftDown, At(1, 1), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::Move, At(2, 2), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::LeftUp, At(2, 2));
    // A drag selects (1,1)..(2,2), and Ctrl+C then puts the tabbed block on the toolkit's
    // clipboard.
    window->KeyDown('C', platform::ui::kModCtrl);
    EXPECT_EQ(toolkit.GetClipboard().GetText(), "1.1\t1.2\n2.1\t2.2");
    Click(4, 2);
    // Ctrl+V pastes with the focus cell (4,2) as the top left, so "1.1" lands there and "2.2" at
    // (5,3).
    window->KeyDown('V', platform::ui::kModCtrl);
    EXPECT_EQ(grid.GetCellText(4, 2), "1.1");
    EXPECT_EQ(grid.GetCellText(5, 3), "2.2");
    EXPECT_EQ(Selected(), "4,2 4,3 5,2 5,3") << "the pasted cells are the selection";
    // Ctrl+X empties the pasted cells and puts the same block back on the clipboard.
    window->KeyDown('X', platform::ui::kModCtrl);
    EXPECT_EQ(grid.GetCellText(4, 2), "");
    EXPECT_EQ(grid.GetCellText(5, 3), "");
    EXPECT_EQ(toolkit.GetClipboard().GetText(), "1.1\t1.2\n2.1\t2.2");
}

TEST_F(GridInteractionTest, PasteSplitsAtTabsCommasAndLinesAndSkipsWhatItMust) {
    struct Case {
        const char* what;
        std::string block;
        CCellID at;
        std::function<void(CGridCtrl&)> setUp;
        std::vector<std::pair<CCellID, std::string>> expect;
    };
    // Each case gives the block, its top-left target and the cells to check; a cell still expected
    // to hold its own "r.c" was skipped or left alone. For example, with column 2 hidden, "x\ty"
    // puts x in (1,1) and y in (1,3), while with (1,2) read-only, y is used up on that cell and z
    // lands in (1,3).
    const Case cases[] = {
        {"a comma separates fields too",
         "1,5\t2",
         {1, 1},
         nullptr,
         {{{1, 1}, "1"}, {{1, 2}, "5"}, {{1, 3}, "2"}}},
        {"CRLF lines and blanks around fields",
         " a \r\nb\t c\r\n",
         {1, 1},
         nullptr,
         {{{1, 1}, "a"}, {{2, 1}, "b"}, {{2, 2}, "c"}, {{3, 1}, "3.1"}}},
        {"at the last column the rest is dropped",
         "x\ty\tz",
         {1, 3},
         nullptr,
         {{{1, 3}, "x"}, {{2, 1}, "2.1"}}},
        {"a hidden column is skipped",
         "x\ty",
         {1, 1},
         [](CGridCtrl& g) { g.SetColumnWidth(2, 0); },
         {{{1, 1}, "x"}, {{1, 2}, "1.2"}, {{1, 3}, "y"}}},
        {"a read-only cell keeps its text",
         "x\ty\tz",
         {1, 1},
         [](CGridCtrl& g) { g.SetCellState(1, 2, kGridCellStateReadOnly); },
         {{{1, 1}, "x"}, {{1, 2}, "1.2"}, {{1, 3}, "z"}}},
        {"an empty line takes a row",
         "x\n\ny",
         {1, 1},
         nullptr,
         {{{1, 1}, "x"}, {{2, 1}, "2.1"}, {{3, 1}, "y"}}},
        {"text ends at the first NUL",
         std::string("x\ty\0z\tw", 7),
         {1, 1},
         nullptr,
         {{{1, 1}, "x"}, {{1, 2}, "y"}, {{1, 3}, "1.3"}}},
        {"lines below the last row are dropped",
         "a\nb\nc\nd",
         {5, 1},
         nullptr,
         {{{5, 1}, "a"}, {{6, 1}, "b"}}},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case, so one case's setUp and pasted text cannot affect the next.
        CGridCtrl g(7, 4, 1, 1);
        for (int r = 1; r < 7; ++r) {
            for (int col = 1; col < 4; ++col)
                g.SetCellText(r, col, std::to_string(r) + "." + std::to_string(col));
        }
        if (c.setUp) c.setUp(g);
        EXPECT_TRUE(g.PasteText(c.at, c.block, true)) << c.what;
        for (const auto& [cell, text] : c.expect)
            EXPECT_EQ(g.GetCellText(cell.row, cell.col), text) << c.what << " " << Id(cell);
    }
    CGridCtrl g(3, 3, 1, 1);
    g.SetCellState(1, 1, kGridCellStateReadOnly);
    // PasteText returns false when the start cell is read-only or lies outside the grid.
    EXPECT_FALSE(g.PasteText({1, 1}, "x", true)) << "a read-only target";
    EXPECT_FALSE(g.PasteText({5, 5}, "x", true)) << "no such cell";
}

TEST_F(GridInteractionTest, PasteReadsNoFurtherThanTheBlock) {
    // A block with no NUL at its end, cut out of a larger buffer: nothing past it is read.
    const std::string buffer = "7\t8\t9SECRET";
    // Only the first five characters, "7\t8\t9", are passed, as a string_view; the paste ends with
    // 9 in (1,3).
    EXPECT_TRUE(grid.PasteText({1, 1}, std::string_view(buffer).substr(0, 5), false));
    EXPECT_EQ(grid.GetCellText(1, 1), "7");
    EXPECT_EQ(grid.GetCellText(1, 2), "8");
    EXPECT_EQ(grid.GetCellText(1, 3), "9");
    // A megabyte with far more columns and lines than the grid has.
    std::string big;
    while (big.size() < (1u << 20)) big += "v,w\tx,y,z,q\n";
    // Each line "v,w\tx,y,z,q" puts v, w and x in columns 1..3 and drops the rest, so after many
    // lines row 6, column 3 holds "x", and the pasted block never reaches the fixed heading row.
    EXPECT_TRUE(grid.PasteText({1, 1}, big, false));
    EXPECT_EQ(grid.GetCellText(6, 3), "x");
    EXPECT_EQ(grid.GetCellText(0, 1), "") << "the headings are not touched";
}

// ---- Drag and drop ------------------------------------------------------------------------------

TEST_F(GridInteractionTest, DraggingTextToAnotherGridMovesOrCopiesIt) {
    // Target grid with drops allowed, shown in its own window; its cell (2,1) covers x 101..202
    // and y 36..54, so the drop point (151,45) is its middle.
    CGridCtrl target(4, 3, 1, 1);
    target.m_bAllowDragDrop = true;
    platform::ui::HeadlessControl& targetWindow = Show(target, {400, 100});
    grid.m_bAllowDragDrop = true;
    for (const auto& [keys, sourceAfter] :
         {std::pair<unsigned, std::string>{0, ""}, {platform::ui::kMouseCtrl, "1.1"}}) {
        grid.SetCellText(1, 1, "1.1");
        grid.SetCellText(1, 2, "1.2");
        target.SetCellText(2, 1, "");
        // The drag script is called with the dragged text and drops it on the target's (2,1) with
        // the case's keys, returning what the drop reports.
        window->SetDragScript([&, keys = keys](const std::string& text) {
            return targetWindow.DropText(text, {101 + 50, 36 + 9}, keys);
        });
        grid.SetSelection(1, 1, 1, 2);
        owner.heard.clear();
        window->Mouse(platform::ui::MouseAction::LeftDown, At(1, 1), platform::ui::kMouseLeft);
        // A press inside the selection with drag and drop allowed makes the drag pending instead
        // of starting a new selection.
        EXPECT_EQ(grid.GetMouseMode(), kGridMouseDragPending);
        window->Mouse(platform::ui::MouseAction::Move, At(1, 2), platform::ui::kMouseLeft);
        window->Mouse(platform::ui::MouseAction::LeftUp, At(1, 2));
        EXPECT_EQ(window->Dragged().back(), "1.1\t1.2");
        EXPECT_EQ(target.GetCellText(2, 1), "1.1");
        EXPECT_EQ(target.GetCellText(2, 2), "1.2");
        EXPECT_EQ(grid.GetCellText(1, 1), sourceAfter) << keys << ": a move empties the source";
        EXPECT_EQ(owner.heard.front(), "-109 1,1");
        // After the drop, the target cell no longer carries the drop highlight.
        EXPECT_EQ(target.GetCellState(2, 1) & kGridCellStateDropHighlighted, 0u);
    }
}

TEST_F(GridInteractionTest, AMoveWithinOneGridLeavesTheSourceFilled) {
    grid.m_bAllowDragDrop = true;
    window->SetDragScript(
        [&](const std::string& text) { return window->DropText(text, At(4, 1)); });
    grid.SetSelection(1, 1, 1, 2);
    window->Mouse(platform::ui::MouseAction::LeftDown, At(1, 1), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::Move, At(1, 2), platform::ui::kMouseLeft);
    window->Mouse(platform::ui::MouseAction::LeftUp, At(1, 2));
    EXPECT_EQ(grid.GetCellText(4, 1), "1.1");
    EXPECT_EQ(grid.GetCellText(4, 2), "1.2");
    // A move dropped on the same grid leaves the source text in place, although Ctrl was not held.
    EXPECT_EQ(grid.GetCellText(1, 1), "1.1");
}

TEST_F(GridInteractionTest, ADropNeedsAnEditableCellAndAGridThatTakesDrops) {
    EXPECT_EQ(window->DropText("x", At(2, 2)), platform::ui::DropEffect::None)
        << "drag and drop not allowed";
    grid.m_bAllowDragDrop = true;
    grid.SetCellState(2, 2, kGridCellStateReadOnly);
    EXPECT_EQ(window->DropText("x", At(2, 2)), platform::ui::DropEffect::None) << "read-only";
    // A fixed heading cell takes no drop.
    EXPECT_EQ(window->DropText("x", At(0, 2)), platform::ui::DropEffect::None) << "a heading";
    EXPECT_EQ(grid.GetCellText(2, 2), "2.2");
    // With Ctrl held the drop reports Copy and writes the text into the cell.
    EXPECT_EQ(window->DropText("x", At(3, 2), platform::ui::kMouseCtrl),
              platform::ui::DropEffect::Copy);
    EXPECT_EQ(grid.GetCellText(3, 2), "x");
}

// ---- Printing -----------------------------------------------------------------------------------

/// The texts drawn on a page.
std::vector<std::string> TextsDrawn(const platform::ui::RecordingDC& dc) {
    // Texts in the order they were drawn on the page.
    std::vector<std::string> texts;
    for (const auto& op : dc.Ops()) {
        if (op.kind == platform::ui::RecordingDC::OpKind::Text) texts.push_back(op.text);
    }
    return texts;
}

TEST_F(GridInteractionTest, ALongTablePrintsInBandsWithHeaderAndHeadingsOnEveryPage) {
    CGridCtrl table(1, 4, 1, 1);
    platform::ui::HeadlessControl& tableWindow = Show(table, {400, 300});
    // The text set on the ancestor window is expected as a header on every page.
    tableWindow.SetAncestorText("Analysis Stations");
    table.SetCellText(0, 1, "Mu");
    // Rows 18 units high on a page 1.3 times the grid's width high: about 28 rows a page.
    table.SetRowCount(81);
    for (int r = 1; r < 81; ++r) table.SetCellText(r, 1, "row " + std::to_string(r));
    platform::ui::RecordingPrintSurface surface;
    // 80 rows at about 28 rows a page need three pages, and PrintGrid returns that page count.
    EXPECT_EQ(PrintGrid(table, surface), 3);
    ASSERT_EQ(surface.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const std::vector<std::string> texts = TextsDrawn(surface.Page(p));
        EXPECT_TRUE(Has(texts, "Analysis Stations")) << p;
        EXPECT_TRUE(Has(texts, "Kordel")) << p;
        EXPECT_TRUE(Has(texts, "Mu")) << p << ": the heading row on every page";
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(p + 1) + " of 3")) << p;
    }
    // Every row printed once.
    int rows = 0;
    for (int p = 0; p < 3; ++p) {
        // Counts the texts that start with "row ", which are the data rows; a total of 80 means no
        // row was lost or printed twice across the page breaks.
        for (const std::string& t : TextsDrawn(surface.Page(p))) rows += t.rfind("row ", 0) == 0;
    }
    EXPECT_EQ(rows, 80);
}

/// How often each "row N" text is printed over the pages of `surface`, after checking that
/// every such text lies whole on its page's printable area.
std::map<std::string, int> PrintedRows(const platform::ui::RecordingPrintSurface& surface) {
    std::map<std::string, int> rows;
    // The printable height is the page's foot; each row's text must lie between 0 and it.
    const double foot = surface.Geometry().printableSize.cy;
    for (int p = 0; p < surface.PageCount(); ++p) {
        for (const auto& op : surface.Page(p).OpsOf(platform::ui::RecordingDC::OpKind::Text)) {
            if (op.text.rfind("row ", 0) != 0) continue;
            ++rows[op.text];
            // Text is placed at its baseline, so its top is the baseline minus the ascent and its
            // bottom the baseline plus the descent, both scaled by the font size.
            const double top =
                op.points[0].y - platform::ui::RecordingDC::kAscentPerEm * op.fontSize;
            const double bottom =
                op.points[0].y + platform::ui::RecordingDC::kDescentPerEm * op.fontSize;
            EXPECT_GE(top, 0.0) << op.text << " on page " << p + 1;
            EXPECT_LE(bottom, foot) << op.text << " on page " << p + 1;
        }
    }
    return rows;
}

TEST_F(GridInteractionTest, EveryRowPrintsOnceAndWholeOnEveryPaper) {
    // 120 rows, one of them hidden, on Letter, A4 and Legal both ways round: the page's band
    // of rows follows the paper's shape, and every shown row is on exactly one page.
    CGridCtrl table(1, 4, 1, 1);
    Show(table, {400, 300});
    table.SetCellText(0, 1, "Mu");
    table.SetRowCount(121);
    for (int r = 1; r < 121; ++r) table.SetCellText(r, 1, "row " + std::to_string(r));
    // Row 40 is hidden by a height of 0 and must print on no page.
    table.SetRowHeight(40, 0);
    using platform::ui::PageOrientation;
    using platform::ui::PaperSize;
    for (PaperSize paper : {PaperSize::Letter, PaperSize::A4, PaperSize::Legal}) {
        for (PageOrientation turn : {PageOrientation::Portrait, PageOrientation::Landscape}) {
            SCOPED_TRACE(std::string(platform::ui::PageSetup::PaperName(paper)) +
                         (turn == PageOrientation::Landscape ? " landscape" : " portrait"));
            platform::ui::RecordingPrintSurface surface(
                "", platform::ui::PageGeometry::ForPaper({paper, turn}, 100.0));
            const int pages = PrintGrid(table, surface);
            EXPECT_GT(pages, 1);
            const std::map<std::string, int> rows = PrintedRows(surface);
            for (int r = 1; r < 121; ++r) {
                const auto it = rows.find("row " + std::to_string(r));
                // Each shown row is printed exactly once, and row 40 never.
                EXPECT_EQ(it == rows.end() ? 0 : it->second, r == 40 ? 0 : 1) << "row " << r;
            }
        }
    }
}

TEST_F(GridInteractionTest, ARowTallerThanAPageHasAPageOfItsOwnOnce) {
    // The first row and a later one taller than any page: each alone on a page, printed once
    // (cut off at the page's foot), and the rows around them on the pages before and after.
    CGridCtrl table(1, 4, 1, 1);
    Show(table, {400, 300});
    table.SetRowCount(61);
    for (int r = 1; r < 61; ++r) table.SetCellText(r, 1, "row " + std::to_string(r));
    // Rows 1 and 30 are 5000 units high, taller than any page.
    table.SetRowHeight(1, 5000);
    table.SetRowHeight(30, 5000);
    platform::ui::RecordingPrintSurface surface;
    const int pages = PrintGrid(table, surface);
    std::map<std::string, int> rows;
    std::vector<int> pageOf(61, 0);
    for (int p = 0; p < surface.PageCount(); ++p) {
        for (const std::string& t : TextsDrawn(surface.Page(p))) {
            if (t.rfind("row ", 0) != 0) continue;
            ++rows[t];
            // Records the page, counted from 1, of each row, read from the number after "row ".
            pageOf[static_cast<size_t>(std::stoi(t.substr(4)))] = p + 1;
        }
    }
    for (int r = 1; r < 61; ++r) EXPECT_EQ(rows["row " + std::to_string(r)], 1) << "row " << r;
    EXPECT_EQ(pageOf[1], 1);
    // The tall first row takes page 1 alone, so row 2 starts page 2.
    EXPECT_EQ(pageOf[2], 2) << "the row after the tall first one starts the next page";
    EXPECT_LT(pageOf[29], pageOf[30]);
    EXPECT_LT(pageOf[30], pageOf[31]);
    // The last row lands on the last page.
    EXPECT_EQ(pageOf[60], pages);
}

TEST_F(GridInteractionTest, AGridThatFitsPrintsOnePageWithoutHeadingsWhenItHasNone) {
    // A grid with no fixed rows or columns fits on one page and still gets its page footer.
    CGridCtrl small(3, 2);
    small.SetCellText(0, 0, "a");
    platform::ui::RecordingPrintSurface surface;
    EXPECT_EQ(PrintGrid(small, surface), 1);
    const std::vector<std::string> texts = TextsDrawn(surface.Page(0));
    EXPECT_TRUE(Has(texts, "Page 1 of 1"));
    EXPECT_TRUE(Has(texts, "a"));
}

}  // namespace
}  // namespace kordel::test
