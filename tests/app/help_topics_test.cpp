// The user guide behind the Help menu: every dialog with input fields has its page, every link,
// contents and index entry of the guide leads to a page (and anchor) that exists, every page is in
// the contents (but that of a dialog nothing opens, which nothing leads to), a dialog's page names
// (in bold) only what its dialogs show and names every field they show, F1 in a dialog asks for the
// dialog's page, the Help menu and F1 in the main window for the contents, and the context help
// mode asks for the page of the next thing clicked.
#include "app/help_topics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/about_dlg.h"
#include "app/user_options_dlg.h"
#include "controls/file_pick_ctrl.h"
#include "controls/grid_ctrl.h"
#include "dialogs/input/add_vehicles_dlg.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/design_options_dlg.h"
#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/job_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/calc_section_props_dlg.h"
#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "dialogs/libraries/truck_lib_dlg.h"
#include "dialogs/libraries/truck_lib_maint_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/detension_sequence_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "dialogs/results/rendering_3d_dlg.h"
#include "dialogs/results/results_grid_dlg.h"
#include "dialogs/tools/load_table_results_dlg.h"
#include "dialogs/tools/load_tables_dlg.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/help.h"
#include "platform/ui/print_setup.h"
#include "resources/resources.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/dialog_templates.h"

namespace kordel::test {
namespace {

namespace fs = std::filesystem;
using platform::ui::ControlKind;
using platform::ui::ControlTemplate;
using platform::ui::DialogDriver;
using platform::ui::DialogTemplate;
using platform::ui::HeadlessToolkit;
using platform::ui::kIdStatic;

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

/// The pages the contents leave out: that of the level-by-level strand pattern editor, which no
/// menu item, tool bar button or dialog button opens. It answers F1 in the editor; no entry of
/// the contents or the index and no other page leads to it.
const std::set<std::string> kPagesOutOfTheContents = {"strand_levels.html"};

TEST(UserGuide, EveryLinkContentsAndIndexEntryResolves) {
    const auto pages = GuidePages();
    ASSERT_GT(pages.size(), 20u);
    const std::regex href(R"re(\bhref="([^"]*)")re");
    const std::regex local(R"re(<param name="Local" value="([^"]*)")re", std::regex::icase);
    std::set<std::string> inContents;
    std::set<std::string> ledTo;  // pages a link or an entry of another file leads to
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
                const std::string page = target.substr(0, target.find('#'));
                if (ext == ".hhc") inContents.insert(page);
                if (page != name) ledTo.insert(page);
            }
        }
    }
    // The contents reach every page; the project names the contents, the index, the first
    // page and every page (which the viewer's search reads).
    // The strand pattern editor's commands: no menu item, tool bar button or key carries them.
    for (int command : {ID_INPUT_STRAND_PATTERN, ID_INPUT_PRELIM_STRAND_DESIGN}) {
        for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE})
            EXPECT_EQ(res::LoadMenu(menu).Find(command), nullptr) << command;
        for (int id : res::LoadToolBar(IDR_MAINFRAME).buttons) EXPECT_NE(id, command);
        for (const auto& key : res::LoadAccelerators(IDR_MAINFRAME).entries)
            EXPECT_NE(key.command, command);
    }
    for (const auto& [page, anchors] : pages) {
        if (kPagesOutOfTheContents.count(page)) {
            EXPECT_FALSE(ledTo.count(page))
                << page << " is led to, though nothing opens its dialog";
        } else {
            EXPECT_TRUE(inContents.count(page)) << page << " is not in the contents";
        }
    }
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

// ---- What a dialog's page names ---------------------------------------------------------------

/// A text as the guide names it: without the mnemonic '&', the closing ':' and "...", its spaces
/// collapsed, in lower case.
std::string Named(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string tail : {" ", ":", "..."}) {
            if (out.size() >= tail.size() &&
                out.compare(out.size() - tail.size(), tail.size(), tail) == 0) {
                out.erase(out.size() - tail.size());
                trimmed = true;
            }
        }
    }
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

/// The names a label answers to: itself, without the unit after its last comma ("Spacing,ft" is
/// "Spacing", "Wobble Coeff (K), per ft" is "Wobble Coeff (K)") or in parentheses at its end
/// ("Specify (%)" is "Specify"), and a numbered heading as its series ("HLoc2" is "HLocN").
std::vector<std::string> NamesOf(const std::string& label) {
    const std::string n = Named(label);
    std::vector<std::string> names{n};
    const size_t comma = n.rfind(',');
    if (comma != std::string::npos && comma > 0 && n.size() - comma <= 14)
        names.push_back(Named(n.substr(0, comma)));
    const size_t open = n.rfind('(');
    if (!n.empty() && n.back() == ')' && open != std::string::npos && open > 0)
        names.push_back(Named(n.substr(0, open)));
    // A heading numbered in a series ("HLoc1", "HLoc2") is named as the series: "HLocN".
    const size_t digits = n.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < n.size() &&
        std::isalpha(static_cast<unsigned char>(n[digits])))
        names.push_back(n.substr(0, digits + 1) + "n");
    return names;
}

/// The texts a page sets in bold, tags within them dropped and entities decoded.
std::vector<std::string> BoldTexts(const std::string& html) {
    const std::regex bold(R"re(<b>([\s\S]*?)</b>)re");
    const std::regex tag(R"re(<[^>]*>)re");
    std::vector<std::string> texts;
    for (std::sregex_iterator m(html.begin(), html.end(), bold), end; m != end; ++m) {
        std::string t = std::regex_replace(std::string((*m)[1]), tag, "");
        for (const auto& [entity, c] : {std::pair{"&amp;", "&&"},
                                        {"&lt;", "<"},
                                        {"&gt;", ">"},
                                        {"&quot;", "\""},
                                        {"&#39;", "'"},
                                        {"&nbsp;", " "}}) {
            for (size_t at = t.find(entity); at != std::string::npos; at = t.find(entity, at + 1))
                t.replace(at, std::strlen(entity), c);
        }
        texts.push_back(t);
    }
    return texts;
}

/// "menu/item" of every command of the two menus, as the guide names them.
std::set<std::string> MenuPaths() {
    std::set<std::string> paths;
    for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE}) {
        for (const auto& popup : res::LoadMenu(menu).items) {
            for (const auto& item : popup.items) {
                if (item.separator) continue;
                paths.insert(Named(popup.text) + "/" +
                             Named(item.text.substr(0, item.text.find('\t'))));
            }
        }
    }
    return paths;
}

/// What a dialog showed when it ran: every name of its caption, labels, buttons, list items and
/// grid headings (and of the button that opened it), and the labels of its fields (its group
/// boxes, check boxes, radio buttons, the labels in front of its edits and lists, and the column
/// headings of its grids).
struct ShownDialog {
    std::string caption;
    std::set<std::string> names;
    std::set<std::string> fields;
};

/// A button of a dialog that opens another (after pressing `first` where the button is
/// disabled).
struct SubDialog {
    int dialog;
    int button;
    int first = 0;
};

/// The buttons that open sub-dialogs, each pressed whenever its dialog runs and it is enabled.
const SubDialog kSubDialogs[] = {
    {IDD_USER_OPTIONS, IDC_OPTIONS_BROWSE_SECTION},
    {IDD_GEOMETRY, IDC_GEOM_PROPERTIES},
    {IDD_GEOMETRY, IDC_GEOM_SEGMENTS},
    {IDD_MATERIALS, IDC_MAT_PARAMETERS},
    {IDD_MATERIALS, IDC_MAT_MCR_FACTORS},
    {IDD_MATERIALS, IDC_MAT_FR_FACTORS},
    {IDD_LOADS, IDC_LOADS_V1_PROPERTIES},
    {IDD_ANALYSIS_OPTIONS, IDC_ADDITIONAL_VEHICLES, IDC_INCLUDE_LOAD_RATING},
    {IDD_PRETENSIONING, IDC_PRETENSION_DESIGN},
    {IDD_PRETENSIONING, IDC_PRETENSION_LAYOUT},
    {IDD_PRETENSIONING, IDC_PRETENSION_STRAND_LIST},
    {IDD_STRAND_LAYOUT_PULL_FRACTION, IDC_LAYOUT_EDIT_TEMPLATE},
    {IDD_DEBONDING_DETENSIONING, IDC_DEBOND_DESIGN},
    {IDD_DEBONDING_DETENSIONING, IDC_DEBOND_SEQUENCE},
    {IDD_POST_TENSIONING, IDC_PT_EDIT_PATTERN},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_GIRDER_LAYOUT},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_DECK_LAYOUT},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_GIRDER_BAR_LIST},
    {IDD_LOAD_TABLES, IDC_LT_RESULTS, IDC_LT_GENERATE},
    {IDD_SECTION_LIBRARY, IDC_SECLIB_NEW},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_TEMPLATE},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_COORDINATES},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_GENERATE},
    {IDD_SECTION_COORDS, IDC_COORDS_CALC},
    {IDD_TRUCK_LIBRARY_MAINTENANCE, IDC_TRUCK_NEW},
    {IDD_VEHICLE_PROPERTIES, IDC_TRUCK_LIBRARY},
};

/// Runs every dialog of the program through the commands and buttons that open it, on the
/// examples that enable them, and records what each showed.
class GuidePagesTest : public DesktopTest {
  protected:
    std::map<int, ShownDialog> shown;
    std::string opener;  ///< the text of the button that opens the next dialog

    void Record(DialogDriver& d) {
        const DialogTemplate* t = nullptr;
        for (const DialogTemplate* candidate : AllDialogTemplates()) {
            if (candidate->id == d.TemplateId()) t = candidate;
        }
        if (!t) {
            ADD_FAILURE() << "\"" << d.Caption() << "\" is not among the dialogs of this test";
            return;
        }
        ShownDialog& out = shown[t->id];
        out.caption = d.Caption();
        auto show = [&](const std::string& text, bool field) {
            if (Named(text).empty()) return;
            for (const std::string& name : NamesOf(text)) out.names.insert(name);
            if (field) out.fields.insert(text);
        };
        show(d.Caption(), false);
        show(opener, false);
        std::string label;  // the label just before, when the control before is one
        for (const ControlTemplate& c : t->controls) {
            // A label no code addresses that starts hidden is never shown; a control the dialog
            // hides may show in another state of the dialog, and is a field to name while shown.
            const bool hidden = (c.style & platform::ui::kStyleHidden) != 0;
            const bool neverShown = c.id == kIdStatic && hidden;
            const bool shownNow = c.id == kIdStatic ? !hidden : d.IsVisible(c.id);
            const std::string text = c.id == kIdStatic ? c.text : d.Text(c.id);
            std::string labelNow;
            switch (c.kind) {
                case ControlKind::Label:
                    if (!neverShown) {
                        show(text, false);
                        // A label the dialog fills (a value: no text of its own) names nothing.
                        if (shownNow && (c.id == kIdStatic || !c.text.empty())) labelNow = text;
                    }
                    break;
                case ControlKind::SunkenFrame:
                case ControlKind::PushButton:
                case ControlKind::DefPushButton:
                    if (!neverShown) show(text, false);
                    break;
                case ControlKind::GroupBox:
                case ControlKind::CheckBox:
                case ControlKind::RadioButton:
                    if (!neverShown) show(text, shownNow);
                    break;
                case ControlKind::ComboBox:
                case ControlKind::ListBox:
                    for (const std::string& item : d.Items(c.id)) show(item, false);
                    show(label, shownNow);
                    break;
                case ControlKind::Edit:
                    show(label, shownNow);
                    break;
                case ControlKind::Custom:
                    if (platform::ui::HeadlessControl* window = d.ControlWindow(c.id)) {
                        if (const auto* grid = dynamic_cast<const CGridCtrl*>(&window->Handler())) {
                            for (int r = 0; r < grid->GetFixedRowCount(); ++r) {
                                for (int col = 0; col < grid->GetColumnCount(); ++col)
                                    show(grid->GetCellText(r, col), shownNow && r == 0);
                            }
                            for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r) {
                                for (int col = 0; col < grid->GetFixedColumnCount(); ++col)
                                    show(grid->GetCellText(r, col), false);
                            }
                        }
                    }
                    break;
                default:
                    break;
            }
            label = labelNow;
        }
    }

    /// The script of every dialog: records it, opens each of its sub-dialogs in turn, then ends
    /// it with `end` (Cancel unless given).
    HeadlessToolkit::DialogScript Explore(std::function<void(DialogDriver&)> end = {}) {
        return [this, end](DialogDriver& d) {
            Record(d);
            for (const SubDialog& sub : kSubDialogs) {
                if (sub.dialog != d.TemplateId() || !d.IsVisible(sub.button)) continue;
                if (sub.first && !d.IsEnabled(sub.button)) d.Click(sub.first);
                if (!d.IsEnabled(sub.button)) continue;
                const size_t before = toolkit.DialogsShown().size();
                toolkit.QueueDialog(Explore());
                const std::string outer = opener;
                opener = d.Text(sub.button);
                EXPECT_TRUE(d.Click(sub.button)) << d.Caption() << ": button " << sub.button;
                opener = outer;
                EXPECT_GT(toolkit.DialogsShown().size(), before)
                    << d.Caption() << ": button " << sub.button << " opened no dialog";
            }
            if (end) {
                end(d);
            } else {
                d.Cancel();
            }
        };
    }

    /// File/New Design with the example of radio button `radio` (the first when 0), recorded.
    void NewExample(int radio) {
        opener.clear();
        toolkit.QueueDialog(Explore([radio](DialogDriver& d) {
            if (radio) d.Click(radio);
            d.Ok();
        }));
        ASSERT_TRUE(Choose(ID_FILE_NEW));
        ASSERT_NE(Doc(), nullptr);
    }

    /// Every dialog, run once at least.
    void RunEveryDialog() {
        ASSERT_TRUE(Start());
        const struct {
            int example;  ///< the seed dialog's radio button; 0 for example 1
            std::vector<int> commands;
        } routes[] = {
            {0,
             {ID_FILE_OPTIONS,
              ID_FILE_PRINT_SETUP,
              ID_INPUT_JOB_INFO,
              ID_INPUT_PROJECT_SETTINGS,
              ID_INPUT_GEOMETRY,
              ID_INPUT_MATERIALS,
              ID_INPUT_LOADS,
              ID_INPUT_LOAD_RESIST_FACTORS,
              ID_INPUT_STRESS_LIMITS,
              ID_INPUT_CAMBER_MULTIPLIERS,
              ID_INPUT_ANALYSIS_OPTIONS,
              ID_INPUT_STRIPPING_HANDLING,
              ID_INPUT_PRETENSIONING,
              ID_INPUT_DEBONDING,
              ID_INPUT_REBAR_LONGITUDINAL,
              ID_INPUT_REBAR_TRANSVERSE,
              ID_INPUT_STRAND_PATTERN,
              ID_RESULTS_3D_RENDERING,
              ID_RESULTS_GRID,
              ID_TOOLS_LOAD_TABLES,
              ID_LIBRARIES_BEAM_SECTIONS,
              ID_LIBRARIES_LIVE_LOAD_VEHICLES}},
            {IDC_SEED_CONTINUOUS, {ID_INPUT_SPAN_LAYOUT}},
            {IDC_SEED_SPLICED, {ID_INPUT_GEOMETRY, ID_INPUT_POST_TENSIONING}},
        };
        for (const auto& route : routes) {
            NewExample(route.example);
            for (int command : route.commands) {
                toolkit.QueueDialog(Explore());
                EXPECT_TRUE(Choose(command)) << "command " << command;
            }
        }
        for (const DialogTemplate* t : AllDialogTemplates()) {
            if (!HasInputFields(*t)) continue;
            EXPECT_TRUE(shown.count(t->id)) << "\"" << t->caption << "\" was not opened";
        }
    }
};

TEST_F(GuidePagesTest, NameOnlyWhatTheirDialogsShowAndEveryFieldTheyShow) {
    RunEveryDialog();
    std::map<std::string, std::vector<const ShownDialog*>> dialogsOfPage;
    for (const auto& [id, dialog] : shown) {
        const std::string page = HelpPageOfDialog(id);
        if (!page.empty()) dialogsOfPage[page].push_back(&dialog);
    }
    const std::set<std::string> menuPaths = MenuPaths();
    for (const auto& [page, dialogs] : dialogsOfPage) {
        std::set<std::string> names;
        std::string captions;
        for (const ShownDialog* dialog : dialogs) {
            names.insert(dialog->names.begin(), dialog->names.end());
            captions += " \"" + dialog->caption + "\"";
        }
        std::set<std::string> named;
        for (const std::string& bold : BoldTexts(ReadText(kGuide / page))) {
            const std::string n = Named(bold);
            named.insert(n);
            EXPECT_TRUE(names.count(n) || menuPaths.count(n))
                << page << " names \"" << bold << "\", which" << captions << " do not show";
        }
        for (const ShownDialog* dialog : dialogs) {
            for (const std::string& field : dialog->fields) {
                bool found = false;
                for (const std::string& name : NamesOf(field)) found = found || named.count(name);
                EXPECT_TRUE(found) << page << " does not name the field \"" << field << "\" of \""
                                   << dialog->caption << "\"";
            }
        }
    }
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
