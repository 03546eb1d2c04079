// A grid in an input dialog: the dialog makes the grid's window in the place its template keeps
// for it, fills the grid when it opens, and the grid draws and scrolls there as anywhere else.
// A cell's edit in a dialog ends through the cell's check whatever ends it: Return in a cell is
// the cell's (the next Return is the dialog's OK), and OK, the other buttons and the spins end
// the edit first and stop at a refusal; Cancel takes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/grid_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "tests/controls/grid_test_support.h"

namespace kordel::test {
namespace {

// The grid's control ID. It is used in the template entry, in the CreateControlWindow and Attach
// calls, and in the driver lookups; both templates in this file give their grid this same ID.
constexpr int kGridId = 1400;

// Builds the one-grid template once, on the first call, as a function-local static, and returns a
// reference to that same object each time after.
const platform::ui::DialogTemplate& TableTemplate() {
    static const platform::ui::DialogTemplate t = [] {
        platform::ui::DialogTemplate d;
        d.id = 905;
        d.caption = "Table";
        d.size = {220, 130};
        d.controls = {
            // 300 x 130 pixels: room for a few 18-pixel rows.
            platform::ui::MakeControl(platform::ui::ControlKind::Custom, kGridId, "MFCGridCtrl", 10,
                                      10, 200, 80),
            platform::ui::MakeControl(platform::ui::ControlKind::DefPushButton, platform::ui::kIdOk,
                                      "OK", 160, 110, 50, 14),
        };
        return d;
    }();
    return t;
}

// Dialog whose grid window is created in the template's custom-control place; the grid gets its
// rows and texts only in OnInitDialog, so it has no window or content until DoModal runs.
class TableDialog : public platform::ui::Dialog {
  public:
    TableDialog() : platform::ui::Dialog(TableTemplate()) {}
    bool OnInitDialog() override {
        // The base init runs before the grid window is created and filled.
        platform::ui::Dialog::OnInitDialog();
        // Creates the window in the place the template keeps for kGridId and attaches the grid
        // with the same ID, which the first test reads back through GetDlgCtrlID.
        m_grid.Attach(CreateControlWindow(kGridId, m_grid), kGridId);
        // Row 0 is the fixed heading row and gets "Row" in its first cell; rows 1 to 30 get their
        // numbers below, which makes 31 rows in all.
        m_grid.SetRowCount(31);
        m_grid.SetColumnCount(2);
        m_grid.SetFixedRowCount(1);
        m_grid.SetCellText(0, 0, "Row");
        for (int r = 1; r <= 30; ++r) m_grid.SetCellText(r, 0, std::to_string(r));
        return true;
    }
    CGridCtrl m_grid;
};

TEST_F(GridTest, AGridInADialogDrawsAndScrollsInItsPlace) {
    TableDialog dlg;
    // The queued script runs once the dialog is up, so OnInitDialog has already filled the grid;
    // d.Ok() ends it, and DoModal then returns kIdOk.
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        platform::ui::HeadlessControl* window = d.ControlWindow(kGridId);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(dlg.m_grid.GetDlgCtrlID(), kGridId);
        // 31 rows of 18 pixels need 558 pixels, but the grid's place is 130 pixels high, so the
        // vertical bar must be shown.
        EXPECT_TRUE(window->Bar(true).shown) << "31 rows do not fit 130 pixels";
        EXPECT_EQ(SummaryOf(*window->PaintNow(), "text 'Row'").size(), 1u);
        window->Scroll(true, platform::ui::ScrollCode::LineDown);
        // The first scrollable row shown was 1; one LineDown makes it 2.
        EXPECT_EQ(dlg.m_grid.GetFirstVisibleCell(true).row, 2) << "one row down";
        d.Ok();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
}

// ---- Finishing a dialog from a cell -------------------------------------------------------------

constexpr int kSpinEditId = 1401;
// IDs of the spin and the Apply button in the entry dialog; the edit beside the spin is read-only.
constexpr int kSpinId = 1402;
constexpr int kApplyId = 1403;

// Template of the entry dialog: a read-only edit with a spin beside it, the grid, then Apply, OK
// as the default button, and Cancel.
const platform::ui::DialogTemplate& EntryTemplate() {
    static const platform::ui::DialogTemplate t = [] {
        platform::ui::DialogTemplate d;
        d.id = 906;
        d.caption = "Entries";
        d.size = {220, 130};
        d.controls = {
            platform::ui::MakeControl(platform::ui::ControlKind::Edit, kSpinEditId, "", 10, 10, 30,
                                      12, platform::ui::kStyleReadOnly),
            platform::ui::MakeControl(platform::ui::ControlKind::Spin, kSpinId, "", 40, 10, 10, 12),
            platform::ui::MakeControl(platform::ui::ControlKind::Custom, kGridId, "MFCGridCtrl", 10,
                                      26, 200, 60),
            platform::ui::MakeControl(platform::ui::ControlKind::PushButton, kApplyId, "Apply", 50,
                                      110, 50, 14),
            platform::ui::MakeControl(platform::ui::ControlKind::DefPushButton, platform::ui::kIdOk,
                                      "OK", 104, 110, 50, 14),
            platform::ui::MakeControl(platform::ui::ControlKind::PushButton,
                                      platform::ui::kIdCancel, "Cancel", 160, 110, 50, 14),
        };
        return d;
    }();
    return t;
}

/// A grid of three numbers (0 to 10) whose OK, Apply and spin record what the cells held.
class EntryDialog : public platform::ui::Dialog {
  public:
    // Apply and the spin record the stored text of cell (1,1) at the moment they run, so a test
    // can tell whether an open edit was committed before them.
    EntryDialog() : platform::ui::Dialog(EntryTemplate()) {
        m_commands.On(kApplyId, [this] { applied.push_back(m_grid.GetCellText(1, 1)); });
        OnSpin(kSpinId, [this](int, int) {
            stepped.push_back(m_grid.GetCellText(1, 1));
            return true;
        });
    }
    bool OnInitDialog() override {
        platform::ui::Dialog::OnInitDialog();
        m_grid.Attach(CreateControlWindow(kGridId, m_grid), kGridId);
        m_grid.SetRowCount(4);
        m_grid.SetColumnCount(2);
        m_grid.SetFixedRowCount(1);
        // One fixed row and one fixed column leave cells (1,1), (2,1) and (3,1) as the editable
        // ones; each starts with the text "1".
        m_grid.SetFixedColumnCount(1);
        for (int r = 1; r <= 3; ++r) m_grid.SetCellText(r, 1, "1");
        // The check returns an empty optional for a text that parses to a number from 0 to 10, and
        // otherwise a message that names the row. For example, "-2" parses but is below 0, so row
        // 1 gets the message; the tests below also expect "3,5" to be refused.
        m_grid.SetCellCheck([](int row, int, const std::string& text) {
            const std::optional<double> v = platform::ui::ParseNumber(text);
            return v && *v >= 0 && *v <= 10
                       ? std::optional<std::string>()
                       : "Row " + std::to_string(row) + ": enter a number between 0 and 10.";
        });
        // The spin runs from 0 to 10; the spin test expects its position to stay at 0 when a
        // refused cell blocks the step.
        SetSpinRange(kSpinId, 0, 10);
        return true;
    }
    // Records the stored text of (1,1) when OK reaches this handler, so an empty okSaw shows that
    // OK stopped before its own checks.
    void OnOK() override {
        okSaw = m_grid.GetCellText(1, 1);
        platform::ui::Dialog::OnOK();
    }
    CGridCtrl m_grid;
    std::string okSaw;
    std::vector<std::string> applied;
    std::vector<std::string> stepped;
};

/// Types `text` into row 1's cell with the focus in the grid, as a user does.
void TypeInCell(platform::ui::DialogDriver& d, EntryDialog& dlg, const std::string& text) {
    // Focuses the grid, then the cell. The first character opens the in-place editor through the
    // grid's key handling, and the rest is typed into that editor; text must not be empty, since
    // text[0] is read.
    ASSERT_TRUE(d.Focus(kGridId));
    dlg.m_grid.SetFocusCell(1, 1);
    d.ControlWindow(kGridId)->Char(static_cast<unsigned char>(text[0]));
    ASSERT_NE(d.ControlWindow(kGridId)->Edit(), nullptr);
    d.ControlWindow(kGridId)->Edit()->Type(text.substr(1));
}

TEST_F(GridTest, ReturnInACellEndsItsEditAndTheNextReturnIsTheDialogsOk) {
    EntryDialog dlg;
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        TypeInCell(d, dlg, "7");
        // The first Return goes to the open cell editor: it stores "7" and closes the editor,
        // leaving the focus on the grid and on cell (1,1).
        ASSERT_TRUE(d.PressKey(platform::ui::kKeyReturn));
        EXPECT_FALSE(d.Ended()) << "the first Return is the cell's";
        EXPECT_EQ(d.ControlWindow(kGridId)->Edit(), nullptr);
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 1), "7");
        EXPECT_EQ(dlg.m_grid.GetFocusCell(), (CCellID{1, 1})) << "Return does not move on";
        EXPECT_EQ(d.FocusId(), kGridId);
        // With no editor open, Return goes to the dialog and presses the default OK.
        ASSERT_TRUE(d.PressKey(platform::ui::kKeyReturn));
        EXPECT_TRUE(d.Ended()) << "the next presses OK";
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.okSaw, "7");
}

TEST_F(GridTest, OkEndsTheEditUnderWayAndStopsAtATextTheCellRefuses) {
    EntryDialog dlg;
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        TypeInCell(d, dlg, "3,5");
        // OK first ends the open edit through the cell check; "3,5" is refused, so OnOK never runs
        // and exactly one message is shown.
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(dlg.okSaw, "") << "OK's own checks did not run";
        ASSERT_EQ(host.Messages().size(), 1u) << "told once";
        EXPECT_EQ(host.Messages()[0].text, "Row 1: enter a number between 0 and 10.");
        EXPECT_EQ(d.FocusId(), kGridId);
        platform::ui::HeadlessEdit* field = d.ControlWindow(kGridId)->Edit();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->HasFocus()) << "back in the cell";
        EXPECT_EQ(field->GetText(), "3,5") << "as typed";
        // The stored text is still the starting "1"; the refused text lives only in the editor.
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 1), "1");

        // Return refuses it too; Escape is the cell's and takes the typing back.
        ASSERT_TRUE(d.PressKey(platform::ui::kKeyReturn));
        // Return on the same refused text adds a second message.
        EXPECT_EQ(host.Messages().size(), 2u);
        ASSERT_TRUE(d.PressKey(platform::ui::kKeyEscape));
        EXPECT_FALSE(d.Ended()) << "Escape in a cell is not Cancel";
        EXPECT_EQ(d.ControlWindow(kGridId)->Edit(), nullptr);

        // A good number left in its editor: OK takes it before its own checks.
        TypeInCell(d, dlg, "8");
        // "8" passes the check, so OK stores it and then runs OnOK, which sees "8".
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.okSaw, "8");
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(GridTest, ButtonsAndSpinsWaitForARefusedCellAndCancelDoesNot) {
    EntryDialog dlg;
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        TypeInCell(d, dlg, "5");
        // Apply with "5" in the editor stores it first, so the handler records "5".
        ASSERT_TRUE(d.Click(kApplyId));
        EXPECT_EQ(dlg.applied, std::vector<std::string>{"5"}) << "the button sees the cell";
        TypeInCell(d, dlg, "-2");
        // With "-2" (below 0) in the editor, Apply and then the spin are each stopped by the
        // refusal, and each adds one message.
        d.Click(kApplyId);
        d.Spin(kSpinId, true);
        EXPECT_EQ(dlg.applied.size(), 1u) << "refused: the button did nothing";
        EXPECT_TRUE(dlg.stepped.empty()) << "nor the spin";
        EXPECT_EQ(d.SpinPos(kSpinId), 0);
        EXPECT_EQ(host.Messages().size(), 2u);
        EXPECT_EQ(d.FocusId(), kGridId);
        // Cancel ends the dialog without checking the open "-2" and without showing a message.
        d.Cancel();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    EXPECT_EQ(host.Messages().size(), 2u) << "Cancel takes nothing and says nothing";
    EXPECT_EQ(dlg.okSaw, "");
}

}  // namespace
}  // namespace kordel::test
