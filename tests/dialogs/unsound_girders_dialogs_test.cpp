// The designs of unsound_girders.h at the desktop program's doors: the dialog that edits the
// field refuses OK with its message and the focus on the field, leaving the design as it was, and
// File/Save As refuses the design with the rule's reason and makes no file. Example 1 entered as a
// jacking force the pattern dialog takes is a girder: it saves, reopens and holds every invariant.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "engine/checks/girder_invariants.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

class UnsoundGirderDialogsTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

/// Where each command's dialog edits the field: the control OK puts the focus on, and the button
/// of the command's dialog that opens the dialog holding it (0: the command's own); `says`, where
/// the command's dialog holds more than one such field, the start of the field's message.
struct FieldPlace {
    int command;
    int focus;
    int button;
    const char* says = nullptr;
};
const FieldPlace kPlaces[] = {
    {ID_INPUT_PRETENSIONING, IDC_PRETENSION_CG_END, 0, "CG at the girder end:"},
    {ID_INPUT_PRETENSIONING, IDC_PRETENSION_CG_MID, 0, "CG at the drape point:"},
    {ID_INPUT_PRETENSIONING, IDC_PRETENSION_PJACK, 0},
    {ID_INPUT_POST_TENSIONING, IDC_TENDON_GRID, IDC_PT_EDIT_PATTERN},
    {ID_INPUT_LOADS, IDC_LOADS_DF_MOMENT, 0},
    {ID_INPUT_GEOMETRY, IDC_GEOM_INCLUDE_END_BLOCKS, 0},
};

TEST_F(UnsoundGirderDialogsTest, TheDialogOfTheFieldAndSaveAsRefuseEach) {
    for (const UnsoundGirder& c : UnsoundGirders()) {
        SCOPED_TRACE(c.what);
        NewExampleDesign(c.example, c.metric);
        c.change(*Doc());
        ExpectSaveAsRefused(c.reason);
        const auto place =
            std::find_if(std::begin(kPlaces), std::end(kPlaces), [&c](const FieldPlace& p) {
                return p.command == c.command &&
                       (!p.says || std::string(c.dialogSays).rfind(p.says, 0) == 0);
            });
        ASSERT_NE(place, std::end(kPlaces));
        std::vector<int> buttons;
        if (place->button != 0) buttons.push_back(place->button);
        ExpectHeldValuesRefused(c.command, buttons, c.dialogSays, place->focus);
    }
}

// Example 1's 36 strands entered as "P-Force" of 800 kip at their centroids: the dialog takes
// it, the design saves and reopens, and holds every invariant, at the bearings inside the
// transfer length too, where the whole force acts.
TEST_F(UnsoundGirderDialogsTest, AJackingForceThePatternDialogTakesIsAGirder) {
    NewExampleDesign(1);
    // A force entry's centroids start at 0 in, on the girder's bottom face: OK asks for them.
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Type(IDC_PRETENSION_PJACK, "800");
        d.Ok();
        EXPECT_FALSE(d.Ended()) << "OK took a force on the girder's bottom face";
        d.Cancel();
    });
    host.ClearMessages();
    Choose(ID_INPUT_PRETENSIONING);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0],
              "CG at the girder end: enter a number greater than 0 and less than 72 in.");
    EXPECT_EQ(Doc()->m_nPretensionEntryMode, kEntryStrandPattern);

    const std::string cgEnd = Format("%.4f", Doc()->m_dStrandCgEnd);  // in
    const std::string cgMid = Format("%.4f", Doc()->m_dStrandCgMid);  // in
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Type(IDC_PRETENSION_PJACK, "800");
        d.Type(IDC_PRETENSION_CG_END, cgEnd);
        d.Type(IDC_PRETENSION_CG_MID, cgMid);
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "OK took the force";
    });
    ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
    ASSERT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
    ASSERT_EQ(Doc()->m_dPForceJacking, 800.0);
    const auto broken = AnalyseHeldToInvariants(*Doc());
    EXPECT_FALSE(broken) << broken->Text();

    const std::string path = temp / "force.kdx";
    host.ClearMessages();
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Messages().empty());
    Open(path);
    ASSERT_EQ(Doc()->m_dPForceJacking, 800.0);
    const auto reopened = AnalyseHeldToInvariants(*Doc());
    EXPECT_FALSE(reopened) << reopened->Text();
}

}  // namespace
}  // namespace kordel::test
