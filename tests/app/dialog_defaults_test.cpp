// Return in a dialog as it opens presses OK: every template makes OK its default button, the
// focus opens on no other push button (Return presses the button that has the focus), and the
// input dialogs opened from the menu close with OK on Return, never opening a sub-dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/dialog_templates.h"

namespace kordel::test {
namespace {

using platform::ui::ControlKind;
using platform::ui::Dialog;
using platform::ui::DialogDriver;
using platform::ui::DialogTemplate;
using platform::ui::kIdOk;

bool HasOk(const DialogTemplate& t) {
    return t.Control(kIdOk) != nullptr;
}

TEST(DialogDefaults, OkIsTheDefaultButtonOfEveryDialogThatHasOne) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        SCOPED_TRACE(t->caption);
        std::vector<int> defaults;
        for (const auto& c : t->controls) {
            if (c.kind == ControlKind::DefPushButton) defaults.push_back(c.id);
        }
        if (HasOk(*t)) {
            EXPECT_EQ(defaults, std::vector<int>{kIdOk});
        } else {
            EXPECT_LE(defaults.size(), 1u) << "one default button at most";
        }
    }
}

class DialogReturnTest : public DesktopTest {};

// Each template on the dialog layer alone: the focus opens where Return presses OK.
TEST_F(DialogReturnTest, ReturnWhereADialogOpensPressesOk) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        if (!HasOk(*t)) continue;
        SCOPED_TRACE(t->caption);
        Dialog dialog(*t);
        int focus = 0;
        toolkit.QueueDialog([&](DialogDriver& d) {
            focus = d.FocusId();
            d.PressKey(platform::ui::kKeyReturn);
        });
        EXPECT_EQ(dialog.DoModal(), kIdOk);
        const auto* c = t->Control(focus);
        ASSERT_NE(c, nullptr) << "the focus on a control";
        EXPECT_NE(c->kind, ControlKind::PushButton) << "opens on the button " << c->text;
    }
}

// The input dialogs as their commands open them on the examples: Return closes them with OK and
// opens nothing else (a sub-dialog would take a script of its own, and with none it is closed
// unconfirmed, leaving the dialog open).
TEST_F(DialogReturnTest, ReturnInAnInputDialogAsItOpensClosesItWithOk) {
    struct Case {
        int seed;  ///< the example, by its choice in "Initialize New Design"
        std::vector<int> commands;
    };
    const Case cases[] = {
        {IDC_SEED_CONTINUOUS,
         {ID_INPUT_JOB_INFO, ID_INPUT_PROJECT_SETTINGS, ID_INPUT_SPAN_LAYOUT, ID_INPUT_GEOMETRY,
          ID_INPUT_MATERIALS, ID_INPUT_LOADS, ID_INPUT_LOAD_RESIST_FACTORS, ID_INPUT_STRESS_LIMITS,
          ID_INPUT_CAMBER_MULTIPLIERS, ID_INPUT_ANALYSIS_OPTIONS, ID_INPUT_STRIPPING_HANDLING,
          ID_INPUT_PRETENSIONING, ID_INPUT_DEBONDING, ID_INPUT_REBAR_LONGITUDINAL,
          ID_INPUT_REBAR_TRANSVERSE}},
        {IDC_SEED_SPLICED, {ID_INPUT_POST_TENSIONING, ID_INPUT_REBAR_LONGITUDINAL}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start());
        NewDesign(c.seed);
        for (int command : c.commands) {
            SCOPED_TRACE(command);
            ASSERT_TRUE(Query(command).enabled);
            std::string caption;
            bool closed = false;
            int result = 0;
            toolkit.QueueDialog([&](DialogDriver& d) {
                caption = d.Caption();
                d.PressKey(platform::ui::kKeyReturn);
                closed = d.Ended();
                result = d.Result();
                if (!closed) d.Cancel();
            });
            ASSERT_TRUE(Choose(command));
            EXPECT_TRUE(closed) << caption;
            EXPECT_EQ(result, kIdOk) << caption;
        }
    }
}

}  // namespace
}  // namespace kordel::test
