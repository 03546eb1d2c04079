// Every dialog on the least screen the program is laid out for, 1024 x 768 pixels less a panel
// 30 pixels high: each stands whole in the work area with nothing scrolled, its controls within
// its client area; and the main window opens within the work area, whatever placement was kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/ini.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/window_placement.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/dialog_templates.h"

namespace kordel::test {
namespace {

using platform::ui::ControlKind;
using platform::ui::Dialog;
using platform::ui::DialogDriver;
using platform::ui::DialogTemplate;
using platform::ui::Rect;

/// The work area of a screen of 1024 x 768 pixels below a panel 30 pixels high.
constexpr Rect kSmallScreen{0, 30, 1024, 768};

std::string Describe(const Rect& r) {
    return std::to_string(r.Width()) + " x " + std::to_string(r.Height()) + " at " +
           std::to_string(r.left) + ", " + std::to_string(r.top);
}

class DialogScreenTest : public DesktopTest {};

TEST_F(DialogScreenTest, EveryDialogStandsWholeOnAScreenOf1024By768) {
    toolkit.SetWorkArea(kSmallScreen);
    for (const DialogTemplate* t : AllDialogTemplates()) {
        SCOPED_TRACE(t->caption);
        Dialog dialog(*t);
        toolkit.QueueDialog([&](DialogDriver& d) {
            const platform::ui::DialogPeer* peer = d.Target().Peer();
            ASSERT_NE(peer, nullptr);
            const Rect frame = peer->WindowRect();
            // The frame within 1024 x 738: the client area laid out from the template and the
            // title bar above it.
            EXPECT_EQ(platform::ui::Intersect(frame, kSmallScreen), frame) << Describe(frame);
            EXPECT_FALSE(peer->ControlsScroll()) << Describe(frame);
            d.Cancel();
        });
        dialog.DoModal();
    }
}

TEST(DialogTemplates, EveryControlLiesWithinItsDialog) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        SCOPED_TRACE(t->caption);
        const Rect client{0, 0, t->size.cx, t->size.cy};
        for (const auto& c : t->controls) {
            Rect r = c.rect;
            // A combo box's height holds its dropped list; the box itself is a field's height.
            if (c.kind == ControlKind::ComboBox) r.bottom = r.top + 12;
            EXPECT_EQ(platform::ui::Intersect(r, client), r)
                << "\"" << c.text << "\" (id " << c.id << ") at " << r.left << ", " << r.top
                << " to " << r.right << ", " << r.bottom << " in " << t->size.cx << " x "
                << t->size.cy;
        }
    }
}

TEST_F(DesktopTest, TheMainWindowOpensWithinTheWorkArea) {
    toolkit.SetWorkArea(kSmallScreen);
    ASSERT_TRUE(Start());
    // 1200 x 800 at first, centred at (1024 - 1200) / 2 = -88 and 30 + (738 - 800) / 2 = -1,
    // no larger than the work area and moved into it: the whole of it.
    EXPECT_EQ(Frame().GetPlacement().normal, kSmallScreen);
    Exit();
    struct Case {
        const char* what;
        std::string kept;  ///< the placement record of the settings file
        Rect normal;
    };
    // The record: length 44, flags, show command, the minimised and maximised positions, then
    // the normal rectangle's left, top, right and bottom (little-endian, 32 bits each).
    const std::string head = "2C0000000000000001000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    const Case cases[] = {
        // (100, 100) to (900, 700) fits as it stands.
        {"a placement that fits",
         head + "64000000"
                "64000000"
                "84030000"
                "BC020000",
         {100, 100, 900, 700}},
        // (-500, -300) to (2500, 1700), kept on a larger screen: the work area's size.
        {"a placement larger than the screen",
         head + "0CFEFFFF"
                "D4FEFFFF"
                "C4090000"
                "A4060000",
         kSmallScreen},
        // (2000, 1500) to (2600, 1900), off the screen: 600 x 400 moved in, to 1024 - 600 = 424
        // and 768 - 400 = 368.
        {"a placement off the screen",
         head + "D0070000"
                "DC050000"
                "280A0000"
                "6C070000",
         {424, 368, 1024, 768}},
    };
    platform::CIni ini;
    ini.SetUserFile(platform::kIniFileName);
    for (const Case& c : cases) {
        ini.WriteString(platform::kIniSectionWindowState, platform::kIniKeyWindowPlacement,
                        c.kept.c_str());
        ASSERT_TRUE(Start());
        EXPECT_EQ(Frame().GetPlacement().normal, c.normal) << c.what;
        Exit();
    }
}

}  // namespace
}  // namespace kordel::test
