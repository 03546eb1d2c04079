// The headless backend's dialogs: a test's script plays the user at the dialog, with no display.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/headless_toolkit.h"

namespace platform::ui {
namespace {

constexpr int kRadioA = 100;
constexpr int kRadioB = 101;
constexpr int kRadioC = 102;
constexpr int kCheck = 103;
constexpr int kName = 104;
constexpr int kLocked = 105;

const DialogTemplate& TestTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 77;
        d.caption = "Test";
        d.size = {200, 100};
        // kStyleGroup starts a new group, so A and B share one radio group while the check box and
        // C each start their own; that is why clicking B clears A but leaves C checked.
        d.controls = {
            MakeControl(ControlKind::RadioButton, kRadioA, "A", 0, 0, 50, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, kRadioB, "B", 0, 10, 50, 10),
            MakeControl(ControlKind::CheckBox, kCheck, "Check", 0, 20, 50, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, kRadioC, "C", 0, 30, 50, 10, kStyleGroup),
            MakeControl(ControlKind::Edit, kName, "", 0, 40, 100, 12),
            MakeControl(ControlKind::PushButton, kLocked, "Locked", 0, 60, 40, 14, kStyleDisabled),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 100, 80, 40, 14),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 150, 80, 40, 14),
        };
        return d;
    }();
    return t;
}

class TestDialog : public Dialog {
  public:
    TestDialog() : Dialog(TestTemplate()) {
        // Registered on the B button only, so radioBClicks counts clicks on B and no other
        // control.
        m_commands.On(kRadioB, [this] { ++radioBClicks; });
    }
    // Runs both ways: the script sees name and flag in the controls when it starts, and OK copies
    // the controls back into the members, while Cancel leaves the members as they were.
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kName, name);
        dx.Check(kCheck, flag);
    }
    std::string name = "first";
    // A value of 1 shows as a checked box; one click clears it, so OK brings back 0.
    int flag = 1;
    int radioBClicks = 0;
};

class HeadlessDialogTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so host exists before toolkit takes it, and toolkit
    // exists before toolkitGuard takes it.
    HeadlessDialogTest() : toolkitGuard(toolkit) {}
    HeadlessHost host;
    HeadlessToolkit toolkit{host};
    ScopedToolkit toolkitGuard;
};

TEST_F(HeadlessDialogTest, DialogsExchangeDataWithTheirControls) {
    TestDialog dlg;
    // The queued script does not run here; it runs when DoModal opens the dialog, and the first
    // dialog shown records template id 77.
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Test");
        EXPECT_EQ(d.Text(kName), "first") << "the members went into the controls";
        EXPECT_TRUE(d.IsChecked(kCheck));
        d.Type(kName, "second");
        EXPECT_TRUE(d.Click(kCheck));
        EXPECT_TRUE(d.Ok());
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(dlg.name, "second") << "OK moved the controls into the members";
    EXPECT_EQ(dlg.flag, 0);
    EXPECT_EQ(toolkit.DialogsShown(), std::vector<int>{77});
}

TEST_F(HeadlessDialogTest, CancelAndAnUnscriptedDialogLeaveTheMembers) {
    TestDialog dlg;
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(kName, "changed");
        d.Cancel();
    });
    // The typed text is dropped: Cancel ends the dialog without moving the controls into the
    // members.
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    EXPECT_EQ(dlg.name, "first");
    // With no script the dialog is closed by its close box.
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
}

TEST_F(HeadlessDialogTest, RadioGroupsClearTheirOtherButtonsAndDisabledControlsRefuseClicks) {
    TestDialog dlg;
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Click(kRadioA);
        d.Click(kRadioC);
        EXPECT_TRUE(d.IsChecked(kRadioA)) << "another group";
        EXPECT_TRUE(d.Click(kRadioB));
        EXPECT_FALSE(d.IsChecked(kRadioA));
        EXPECT_TRUE(d.IsChecked(kRadioB));
        EXPECT_TRUE(d.IsChecked(kRadioC));
        EXPECT_EQ(dlg.radioBClicks, 1) << "the dialog's handler ran";
        EXPECT_FALSE(d.Click(kLocked)) << "disabled";
        EXPECT_FALSE(d.Click(999)) << "no such control";
        // Enabling from inside the script takes effect at once, so the next click on kLocked
        // succeeds.
        dlg.EnableItem(kLocked, true);
        EXPECT_TRUE(d.Click(kLocked));
        d.Ok();
        EXPECT_FALSE(d.Click(kRadioA)) << "the dialog has ended";
    });
    dlg.DoModal();
}

}  // namespace
}  // namespace platform::ui
