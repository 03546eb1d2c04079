// The user guide behind the Help menu: every dialog with input fields has its page, every link,
// contents and index entry of the guide leads to a page (and anchor) that exists, F1 in a dialog
// asks for the dialog's page, the Help menu and F1 in the main window for the contents, and the
// context help mode asks for the page of the next thing clicked.
#include "app/help_topics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/ui/help.h"
#include "platform/ui/print_setup.h"
#include "resources/resources.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/dialog_templates.h"

namespace kordel::test {
namespace {

namespace fs = std::filesystem;
using platform::ui::ControlKind;
using platform::ui::DialogDriver;
using platform::ui::DialogTemplate;
using platform::ui::HeadlessToolkit;

const fs::path kGuide = fs::path(KORDEL_SOURCE_DIR) / "help";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool HasInputFields(const DialogTemplate& t) {
    for (const auto& c : t.controls) {
        switch (c.kind) {
            case ControlKind::Edit:
            case ControlKind::ComboBox:
            case ControlKind::ListBox:
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
            case ControlKind::Spin:
            case ControlKind::Custom:
            case ControlKind::Slider:
                return true;
            default:
                break;
        }
    }
    return false;
}

/// The pages and anchors of the guide: file name -> the ids and names its elements carry.
std::map<std::string, std::set<std::string>> GuidePages() {
    std::map<std::string, std::set<std::string>> pages;
    const std::regex anchor(R"re(\b(?:id|name)="([^"]+)")re");
    for (const auto& entry : fs::directory_iterator(kGuide)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = ReadText(entry.path());
        auto& anchors = pages[entry.path().filename().string()];
        for (std::sregex_iterator m(text.begin(), text.end(), anchor), end; m != end; ++m)
            anchors.insert((*m)[1]);
    }
    return pages;
}

/// Whether `target` ("page.html" or "page.html#anchor") is a page of the guide, with that
/// anchor; the reason when not.
std::string Unresolved(const std::map<std::string, std::set<std::string>>& pages,
                       const std::string& target) {
    const size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    const auto page = pages.find(file);
    if (page == pages.end()) return "no page " + file;
    if (hash != std::string::npos && !page->second.count(target.substr(hash + 1)))
        return "no anchor " + target.substr(hash + 1) + " in " + file;
    return {};
}

/// A project-file option ("Contents file=...") or the [FILES] list.
struct Project {
    std::map<std::string, std::string> options;
    std::set<std::string> files;
};

Project ReadProject() {
    Project p;
    std::istringstream in(ReadText(kGuide / kUserGuideProject));
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line;
        } else if (section == "[OPTIONS]" && line.find('=') != std::string::npos) {
            p.options[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        } else if (section == "[FILES]") {
            p.files.insert(line);
        }
    }
    return p;
}

TEST(UserGuide, EveryDialogWithInputFieldsHasAPage) {
    const auto pages = GuidePages();
    for (const DialogTemplate* t : AllDialogTemplates()) {
        const std::string page = HelpPageOfDialog(t->id);
        if (!HasInputFields(*t)) continue;
        ASSERT_FALSE(page.empty()) << "\"" << t->caption << "\" (" << t->id << ") has no page";
        EXPECT_EQ(Unresolved(pages, page), "") << "the page of \"" << t->caption << "\"";
    }
}

TEST(UserGuide, EveryMenuCommandAndViewHasAPage) {
    const auto pages = GuidePages();
    std::function<void(const std::vector<platform::ui::MenuItem>&)> walk =
        [&](const std::vector<platform::ui::MenuItem>& items) {
            for (const auto& item : items) {
                if (item.IsPopup()) {
                    walk(item.items);
                } else if (!item.separator) {
                    const std::string page = HelpPageOfCommand(item.id);
                    EXPECT_EQ(Unresolved(pages, page), "") << "menu item \"" << item.text << "\"";
                }
            }
        };
    walk(res::LoadMenu(IDR_MAINFRAME).items);
    walk(res::LoadMenu(IDR_KORDELTYPE).items);
    for (int id : res::LoadToolBar(IDR_MAINFRAME).buttons) {
        if (id == 0) continue;
        EXPECT_EQ(Unresolved(pages, HelpPageOfCommand(id)), "") << "button " << id;
    }
    for (int id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE6; ++id)
        EXPECT_EQ(HelpPageOfCommand(id), HelpPageOfCommand(ID_FILE_MRU_FILE1));
    for (const char* page :
         {"input_summary.html", "graphs.html", "text_report.html", "code_compliance.html"})
        EXPECT_EQ(Unresolved(pages, page), "");
}

TEST(UserGuide, EveryLinkContentsAndIndexEntryResolves) {
    const auto pages = GuidePages();
    ASSERT_GT(pages.size(), 20u);
    const std::regex href(R"re(\bhref="([^"]*)")re");
    const std::regex local(R"re(<param name="Local" value="([^"]*)")re", std::regex::icase);
    std::set<std::string> inContents;
    for (const auto& entry : fs::directory_iterator(kGuide)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".html" && ext != ".hhc" && ext != ".hhk") continue;
        const std::string name = entry.path().filename().string();
        const std::string text = ReadText(entry.path());
        for (const std::regex* re : {&href, &local}) {
            for (std::sregex_iterator m(text.begin(), text.end(), *re), end; m != end; ++m) {
                std::string target = (*m)[1];
                // A link within the page.
                if (!target.empty() && target.front() == '#') target = name + target;
                EXPECT_EQ(Unresolved(pages, target), "") << "a link in " << name;
                if (ext == ".hhc") inContents.insert(target.substr(0, target.find('#')));
            }
        }
    }
    // The contents reach every page; the project names the contents, the index, the first
    // page and every page (which the viewer's search reads).
    for (const auto& [page, anchors] : pages)
        EXPECT_TRUE(inContents.count(page)) << page << " is not in the contents";
    const Project project = ReadProject();
    for (const char* option : {"Contents file", "Index file"})
        EXPECT_TRUE(fs::is_regular_file(kGuide / project.options.at(option))) << option;
    EXPECT_EQ(Unresolved(pages, project.options.at("Default topic")), "");
    std::set<std::string> all;
    for (const auto& [page, anchors] : pages) all.insert(page);
    EXPECT_EQ(project.files, all);
}

// The viewer shows the project's title as the book over the contents: no entry of the contents
// repeats it.
TEST(UserGuide, TheContentsNameTheGuideOnce) {
    const std::string title = ReadProject().options.at("Title");
    ASSERT_EQ(title, "Kordel User Guide");
    const std::string contents = ReadText(kGuide / "contents.hhc");
    const std::regex name(R"re(<param name="Name" value="([^"]*)")re", std::regex::icase);
    int entries = 0;
    for (std::sregex_iterator m(contents.begin(), contents.end(), name), end; m != end; ++m) {
        ++entries;
        EXPECT_NE((*m)[1], title);
    }
    EXPECT_GT(entries, 20);
}

TEST(UserGuide, IsFoundBesideTheProgramOrWhereTheInstallPutsIt) {
    platform_test::TempFolder temp;
    const fs::path root = temp.path();
    EXPECT_EQ(FindUserGuide((root / "bin").string()), "") << "no guide anywhere";
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/kordel/help");
    std::ofstream(root / "share/kordel/help" / kUserGuideProject) << "[OPTIONS]\n";
    EXPECT_EQ(FindUserGuide((root / "bin").string()),
              (root / "bin/../share/kordel/help" / kUserGuideProject).string());
    // A folder of that name is no guide; the build folder's copy comes first.
    fs::create_directories(root / "bin/help" / kUserGuideProject);
    EXPECT_EQ(FindUserGuide((root / "bin").string()),
              (root / "bin/../share/kordel/help" / kUserGuideProject).string());
    fs::remove(root / "bin/help" / kUserGuideProject);
    std::ofstream(root / "bin/help" / kUserGuideProject) << "[OPTIONS]\n";
    EXPECT_EQ(FindUserGuide((root / "bin").string()),
              (root / "bin/help" / kUserGuideProject).string());
}

class HelpCommandsTest : public DesktopTest {
  protected:
    std::vector<std::string> Asked() const { return toolkit.HelpRequests(); }
    static std::vector<std::string> Contents() { return {HeadlessToolkit::kHelpContents}; }
};

TEST_F(HelpCommandsTest, HelpTopicsAndF1InTheMainWindowOpenTheContents) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Choose(ID_HELP_FINDER));  // "&Help Topics", no design open
    EXPECT_EQ(Asked(), Contents());
    NewDesign();
    ASSERT_TRUE(Choose(ID_HELP_FINDER));  // "Kordel &Help Contents"
    ASSERT_TRUE(Frame().PressKey(platform::ui::kKeyF1));
    EXPECT_EQ(Asked(), (std::vector<std::string>{HeadlessToolkit::kHelpContents,
                                                 HeadlessToolkit::kHelpContents,
                                                 HeadlessToolkit::kHelpContents}));
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(HelpCommandsTest, F1InADialogAsksForItsPageAndLeavesTheDialogOpen) {
    ASSERT_TRUE(Start());
    NewDesign();
    const struct {
        int command;
        const char* page;
    } cases[] = {
        {ID_INPUT_JOB_INFO, "job_information.html"},
        {ID_INPUT_MATERIALS, "materials.html"},
        {ID_INPUT_LOADS, "loads.html"},
        {ID_FILE_OPTIONS, "options.html"},
        {ID_TOOLS_LOAD_TABLES, "load_tables.html"},
        {ID_APP_ABOUT, HeadlessToolkit::kHelpContents},  // no fields, no page of its own
    };
    for (const auto& c : cases) {
        const size_t before = Asked().size();
        bool stillOpen = false;
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_TRUE(d.PressKey(platform::ui::kKeyF1));
            stillOpen = !d.Ended();
            d.Cancel();
        });
        ASSERT_TRUE(Choose(c.command)) << c.page;
        ASSERT_EQ(Asked().size(), before + 1) << c.page;
        EXPECT_EQ(Asked().back(), c.page);
        EXPECT_TRUE(stillOpen) << c.page;
    }
}

TEST_F(HelpCommandsTest, ContextHelpAsksForThePageOfTheNextThingClicked) {
    ASSERT_TRUE(Start());
    NewDesign();
    const size_t dialogs = toolkit.DialogsShown().size();
    auto enter = [&] {
        ASSERT_TRUE(Frame().PressKey(platform::ui::kKeyF1, platform::ui::kModShift));
        EXPECT_TRUE(toolkit.HelpPointerShown());
    };
    // A menu item: its page, and the command does not run.
    enter();
    ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
    EXPECT_EQ(Asked(), std::vector<std::string>{"materials.html"});
    EXPECT_EQ(toolkit.DialogsShown().size(), dialogs) << "the Materials dialog opened";
    EXPECT_FALSE(toolkit.HelpPointerShown());
    // The tool bar's "?" enters the mode as well; a click on the main view gives its page.
    ASSERT_TRUE(Choose(ID_CONTEXT_HELP));
    auto* view = Frame().ActiveChild()->Views().front();
    view->Click({40, 40});
    EXPECT_EQ(Asked().back(), "input_summary.html");
    // The "?" clicked in the mode gives the page on the guide itself; then the mode is over
    // and the next click and command do what they do.
    enter();
    ASSERT_TRUE(Choose(ID_CONTEXT_HELP));
    EXPECT_EQ(Asked().back(), "using_help.html");
    EXPECT_FALSE(toolkit.HelpPointerShown());
    const size_t asked = Asked().size();
    view->Click({40, 40});
    EXPECT_EQ(Asked().size(), asked) << "a click after the mode asks for nothing";
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
    EXPECT_EQ(toolkit.DialogsShown().size(), dialogs + 1);
}

}  // namespace
}  // namespace kordel::test
