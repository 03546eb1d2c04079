// Where a dialog stands: its client area in the desktop's dialog units, its frame over its owner
// within the work area, and, where the screen has no room for it, its controls scrolling in a
// view with OK and Cancel in a row below it, in sight.
#include "platform/ui/dialog_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::ui {
namespace {

TEST(DialogLayoutTest, TemplatesAreLaidOutInTheDesktopsDialogUnits) {
    DialogTemplate t;
    // 8 / 4 pixels across and 17 / 8 down: 409 x 2 = 818, 415 x 2.125 = 881.875.
    t.size = {409, 415};
    EXPECT_EQ(DialogClientSize(t), (Size{818, 882}));
    // Position and size are each rounded: 7 x 2.125 = 14.875, 21 x 2.125 = 44.625.
    EXPECT_EQ(DialogUnitsToPixels({3, 7, 53, 28}), (Rect{6, 15, 106, 60}));
}

TEST(DialogLayoutTest, OkAndCancelAreTheFixedButtonsInTheirOrderOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<ControlTemplate> controls;
        std::vector<int> fixed;
    };
    const Case cases[] = {
        {"side by side, OK first",
         {MakeControl(ControlKind::PushButton, 5, "Design...", 7, 70, 56, 14),
          MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 296, 394, 50, 14),
          MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 352, 394, 50, 14)},
         {kIdOk, kIdCancel}},
        {"Cancel left of OK",
         {MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 447, 347, 50, 14),
          MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 505, 347, 50, 14)},
         {kIdCancel, kIdOk}},
        {"one above the other, in a column",
         {MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 386, 24, 57, 14),
          MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 386, 7, 57, 14)},
         {kIdOk, kIdCancel}},
        {"OK alone",
         {MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 188, 66, 50, 14)},
         {kIdOk}},
    };
    for (const Case& c : cases) {
        DialogTemplate t;
        t.controls = c.controls;
        EXPECT_EQ(FixedDialogButtons(t), c.fixed) << c.what;
    }
}

TEST(DialogLayoutTest, ADialogThatFitsStandsWholeOverItsOwnerWithinTheWorkArea) {
    const Rect work{0, 30, 1024, 768};
    DialogSizes sizes;
    sizes.client = {600, 400};
    sizes.decorations = {0, 37};
    sizes.buttons = {{100, 30}, {100, 30}};
    struct Case {
        const char* what;
        Rect owner;
        Rect frame;
    };
    const Case cases[] = {
        // Centred: (1024 - 600) / 2 = 212 across, 30 + (738 - 437) / 2 = 180 down.
        {"no owner: centred in the work area", {}, {212, 180, 812, 617}},
        // The owner's middle at (400, 300): 400 - 300 = 100, 300 - 437 / 2 = 82.
        {"centred over its owner", {200, 100, 600, 500}, {100, 82, 700, 519}},
        // Over an owner in the lower right corner it would end past 1024 x 768: moved in.
        {"moved in from the corner", {800, 600, 1200, 900}, {424, 331, 1024, 768}},
        // Over an owner above the work area its top would stand on the panel.
        {"moved below the panel", {0, -400, 400, 200}, {0, 30, 600, 467}},
    };
    for (const Case& c : cases) {
        const DialogPlace place = PlaceDialog(sizes, c.owner, work);
        EXPECT_EQ(place.frame, c.frame) << c.what;
        EXPECT_FALSE(place.scrolls) << c.what;
        EXPECT_EQ(place.view, sizes.client) << c.what;
        EXPECT_TRUE(place.buttons.empty()) << c.what;
    }
}

TEST(DialogLayoutTest, ADialogLargerThanTheWorkAreaScrollsItsControlsAboveOkAndCancel) {
    const Rect work{0, 30, 1024, 768};  // 1024 x 738
    DialogSizes sizes;
    sizes.decorations = {2, 37};
    sizes.buttons = {{100, 30}, {100, 34}};
    sizes.margin = 10;
    sizes.scrollBar = 16;
    struct Case {
        const char* what;
        Size client;
        Size view;
        Rect frame;
    };
    // The row of buttons takes 34 + 2 x 10 = 54: the view at most 1022 x (738 - 37 - 54) = 647.
    const Case cases[] = {
        // Too tall: the work area's height, a vertical scroll bar beside 818: 834 wide, the
        // frame 836 x 738 at (1024 - 836) / 2 = 94.
        {"too tall", {818, 882}, {834, 647}, {94, 30, 930, 768}},
        // Too wide (1036 + 2 > 1024): the view 1022 wide, a horizontal scroll bar under 454:
        // 470 high, the frame 1024 x (470 + 54 + 37 = 561) at 30 + (738 - 561) / 2 = 118.
        {"too wide", {1036, 454}, {1022, 470}, {0, 118, 1024, 679}},
        // Too wide and too tall: the whole work area.
        {"both", {1124, 782}, {1022, 647}, {0, 30, 1024, 768}},
        // Too wide; its height would fit, but not with the horizontal scroll bar and the row of
        // buttons (660 + 16 > 647): it scrolls down too.
        {"too wide, then too tall", {1100, 660}, {1022, 647}, {0, 30, 1024, 768}},
    };
    for (const Case& c : cases) {
        sizes.client = c.client;
        const DialogPlace place = PlaceDialog(sizes, {}, work);
        EXPECT_TRUE(place.scrolls) << c.what;
        EXPECT_EQ(place.view, c.view) << c.what;
        EXPECT_EQ(place.frame, c.frame) << c.what;
        // OK and Cancel below the view, right-aligned in their margins, within the client area.
        const int clientWidth = place.frame.Width() - sizes.decorations.cx;
        const int clientHeight = place.frame.Height() - sizes.decorations.cy;
        ASSERT_EQ(place.buttons.size(), 2u) << c.what;
        EXPECT_EQ(place.buttons[1].right, clientWidth - 10) << c.what;
        EXPECT_EQ(place.buttons[0].right, place.buttons[1].left - 10) << c.what;
        EXPECT_EQ(place.buttons[1].Height(), 34) << c.what;
        EXPECT_EQ(place.buttons[0].top, place.view.cy + 10 + 2)
            << c.what << ": in the row's middle";
        EXPECT_EQ(place.buttons[1].bottom, clientHeight - 10) << c.what;
    }
}

}  // namespace
}  // namespace platform::ui
