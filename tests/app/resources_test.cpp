// The program's resources: the menus carry the commands and texts the program is known by, the
// tool bar's every button has its tool tip, and the dialog templates are laid out soundly.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace kordel {
namespace {

using platform::ui::Menu;
using platform::ui::MenuItem;

// Gathers the text of each top-level item of a bar, which are its popups' names, in bar order, so
// one comparison checks the whole bar.
std::vector<std::string> PopupTexts(const Menu& menu) {
    std::vector<std::string> texts;
    for (const MenuItem& popup : menu.items) texts.push_back(popup.text);
    return texts;
}

TEST(Resources, MenusHaveTheirPopupsAndItems) {
    const Menu& none = res::LoadMenu(IDR_MAINFRAME);
    const Menu& design = res::LoadMenu(IDR_KORDELTYPE);
    // Texts compare exactly as stored, '&' mnemonics included, so moving a mnemonic letter breaks
    // the test just as renaming a popup does.
    EXPECT_EQ(PopupTexts(none), (std::vector<std::string>{"&File", "&View", "&Help"}));
    EXPECT_EQ(PopupTexts(design),
              (std::vector<std::string>{"&File", "&View", "&Input", "Results", "Libraries", "Tools",
                                        "&Window", "&Help"}));
    struct Case {
        const Menu& menu;
        int id;
        const char* text;
    };
    // Each case looks an item up by command id anywhere in its bar and checks its stored text, tab
    // and key included; a doubled "&&" shows as one '&'.
    const Case cases[] = {
        {none, ID_FILE_NEW, "&New Design\tCtrl+N"},
        {none, ID_FILE_OPEN, "&Open...\tCtrl+O"},
        {none, ID_FILE_MRU_FILE1, "Recent File"},
        {none, ID_HELP_FINDER, "&Help Topics"},
        {none, ID_APP_ABOUT, "&About Kordel..."},
        {design, ID_FILE_NEW, "&New Design\tCtrl+N"},
        {design, ID_FILE_OPEN, "&Open...\tCtrl+O"},
        {design, ID_FILE_SAVE, "&Save Data\tCtrl+S"},
        {design, ID_FILE_PRINT, "&Print Results...\tCtrl+P"},
        {design, ID_INPUT_LOAD_RESIST_FACTORS, "Load && Resistance Factors..."},
        {design, ID_INPUT_REBAR_TRANSVERSE, "Transverse Rebar..."},
        {design, ID_INPUT_POST_TENSIONING, "Prestressing (Post-Tensioning)..."},
        {design, ID_RESULTS_GRAPHS, "Graphs: (stresses, Mn/Mr)"},
        {design, ID_WINDOW_SPLIT, "S&plit"},
        {design, ID_HELP_FINDER, "Kordel &Help Contents"},
    };
    for (const Case& c : cases) {
        const MenuItem* item = c.menu.Find(c.id);
        // ASSERT ends this test at the first missing id, since the next line would dereference
        // null.
        ASSERT_NE(item, nullptr) << c.text;
        EXPECT_EQ(item->text, c.text);
    }
    // The View menu is item 1 of both bars, Toolbar first: the saved bar states depend on it.
    for (const Menu* m : {&none, &design}) {
        EXPECT_EQ(m->PopupAt(1)->items[0].id, ID_VIEW_TOOLBAR);
        EXPECT_EQ(m->PopupAt(1)->items[1].id, ID_VIEW_STATUS_BAR);
    }
    EXPECT_EQ(design.Find(ID_INPUT_PRELIM_STRAND_DESIGN), nullptr) << "no menu carries 32816";
}

// A menu item shows the key that runs its command, in both menu bars, and shows no key that
// does not: the keys work whatever the bar, so the bars must not say otherwise.
TEST(Resources, MenuItemsShowTheKeysOfTheirCommands) {
    // One accelerator table serves both bars, so each bar's items are checked against the same
    // keys.
    const auto& keys = res::LoadAccelerators(IDR_MAINFRAME).entries;
    // "Ctrl+N" for a Ctrl and letter key; the other keys (F1, Ctrl+Tab) no item shows.
    const auto keyText = [](const platform::ui::Accelerator& a) -> std::string {
        // Only Ctrl alone with an uppercase letter yields a text; F1, Ctrl+Tab or a Shift
        // combination yields "", so an item for such a command must show no key.
        if (a.modifiers != platform::ui::kModCtrl || a.key < 'A' || a.key > 'Z') return {};
        return std::string("Ctrl+") + static_cast<char>(a.key);
    };
    int shown = 0;
    const std::function<void(const std::vector<MenuItem>&)> walk =
        [&](const std::vector<MenuItem>& items) {
            for (const MenuItem& item : items) {
                // Recursion comes first so nested items are checked; the popup itself and
                // separators are then skipped, as they run no command.
                walk(item.items);
                if (item.IsPopup() || item.separator) continue;
                const size_t tab = item.text.find('\t');
                // The shown key is all text after the first tab; with no tab it is "".
                const std::string key = tab == std::string::npos ? "" : item.text.substr(tab + 1);
                std::string expected;
                for (const auto& a : keys) {
                    // Of several accelerators for one command, the last with a text wins; with
                    // none, the item must show no key.
                    if (a.command == item.id && !keyText(a).empty()) expected = keyText(a);
                }
                EXPECT_EQ(key, expected) << item.text;
                if (!key.empty()) ++shown;
            }
        };
    for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE}) walk(res::LoadMenu(menu).items);
    // 6 = New and Open in each of the two bars (4), plus Save and Print in the design's bar.
    EXPECT_EQ(shown, 6) << "New and Open in both bars, Save and Print in the design's";
}

TEST(Resources, EveryToolBarButtonHasItsToolTip) {
    const auto& bar = res::LoadToolBar(IDR_MAINFRAME);
    int buttons = 0;
    for (int id : bar.buttons) {
        // An id of 0 in the button list is a gap between buttons, neither counted nor checked.
        if (id == 0) continue;
        ++buttons;
        EXPECT_FALSE(res::CommandTip(id).empty()) << "command " << id;
        EXPECT_FALSE(res::CommandPrompt(id).empty()) << "command " << id;
    }
    // Counts only the nonzero ids, so adding or removing a button changes this number.
    EXPECT_EQ(buttons, 26);
    EXPECT_EQ(res::CommandTip(ID_INPUT_WIZARD), "Design Wizard");
    EXPECT_EQ(res::CommandTip(ID_RESULTS_TEXT_SHORT), "Results (short form text)");
    EXPECT_EQ(res::LoadString(IDS_COMMAND_FAILED), "Command failed.");
    // Fields 3 and 4 of the document string are the file filter and its extension.
    EXPECT_EQ(res::DocumentStringField(3), "Kordel Files (*.kdx)");
    EXPECT_EQ(res::DocumentStringField(4), ".kdx");
}

TEST(Resources, DialogTemplatesKeepTheirControlsInsideAndApart) {
    for (int id : {IDD_ABOUTBOX, IDD_SEED_FILE}) {
        const auto& d = res::LoadDialog(id);
        std::set<int> ids;
        // Each control is checked against the dialog's bounds, then against each later control, so
        // every pair is compared exactly once.
        for (size_t i = 0; i < d.controls.size(); ++i) {
            const auto& c = d.controls[i];
            EXPECT_GE(c.rect.left, 0) << d.caption << " control " << c.id;
            EXPECT_GE(c.rect.top, 0) << d.caption << " control " << c.id;
            EXPECT_LE(c.rect.right, d.size.cx) << d.caption << " control " << c.id;
            EXPECT_LE(c.rect.bottom, d.size.cy) << d.caption << " control " << c.id;
            // Static controls may share kIdStatic; any other id seen twice makes insert return
            // false.
            if (c.id != platform::ui::kIdStatic) {
                EXPECT_TRUE(ids.insert(c.id).second) << d.caption << " repeats " << c.id;
            }
            for (size_t k = i + 1; k < d.controls.size(); ++k) {
                const auto overlap = platform::ui::Intersect(c.rect, d.controls[k].rect);
                EXPECT_TRUE(overlap.IsEmpty())
                    << d.caption << ": controls " << c.id << " and " << d.controls[k].id;
            }
        }
    }
    EXPECT_EQ(res::LoadDialog(IDD_SEED_FILE).caption, "Initialize New Design");
    // LoadDialog throws std::out_of_range for an id with no template, here 999.
    EXPECT_THROW(res::LoadDialog(999), std::out_of_range);
}

}  // namespace
}  // namespace kordel
