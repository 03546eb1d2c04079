// The user guide behind the Help menu: every dialog with input fields has its page, every link,
// contents and index entry of the guide leads to a page (and anchor) that exists, every page is in
// the contents and in the index, a dialog's page names (in bold) only what its dialogs show and
// names every field they show, and names or quotes no control they keep hidden, states the units
// their labels and tables show in US and metric designs, F1 in a dialog asks for the dialog's
// page, the Help menu and F1 in the main window for the contents, and the context help mode asks
// for the page of the next thing clicked.
#include "app/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "app/about_dlg.h"
#include "app/user_options_dlg.h"
#include "controls/file_pick_ctrl.h"
#include "controls/grid_ctrl.h"
#include "demo/dialog_tour.h"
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
#include "document/screen_ways.h"
#include "platform/text_encoding.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/help.h"
#include "platform/ui/print_setup.h"
#include "resources/resources.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/dialog_templates.h"
#include "tests/app/source_texts.h"
#include "tests/shown_words.h"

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

TEST(UserGuide, EveryLinkContentsAndIndexEntryResolves) {
    const auto pages = GuidePages();
    ASSERT_GT(pages.size(), 20u);
    const std::regex href(R"re(\bhref="([^"]*)")re");
    const std::regex local(R"re(<param name="Local" value="([^"]*)")re", std::regex::icase);
    std::set<std::string> inContents;
    std::set<std::string> inIndex;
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
                if (ext == ".hhk") inIndex.insert(page);
            }
        }
    }
    // The contents and the index each reach every page, that of a dialog only F1 opens among
    // them (the level-by-level strand pattern editor); the project names the contents, the
    // index, the first page and every page (which the viewer's search reads).
    for (const auto& [page, anchors] : pages) {
        EXPECT_TRUE(inContents.count(page)) << page << " is not in the contents";
        EXPECT_TRUE(inIndex.count(page)) << page << " is not in the index";
    }
    // As its page says, no menu item, tool bar button or key carries the strand pattern
    // editor's commands.
    for (int command : {ID_INPUT_STRAND_PATTERN, ID_INPUT_PRELIM_STRAND_DESIGN}) {
        for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE})
            EXPECT_EQ(res::LoadMenu(menu).Find(command), nullptr) << command;
        for (int id : res::LoadToolBar(IDR_MAINFRAME).buttons) EXPECT_NE(id, command);
        for (const auto& key : res::LoadAccelerators(IDR_MAINFRAME).entries)
            EXPECT_NE(key.command, command);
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

// ---- Every page is HTML the viewer and a browser show as written -----------------------------

/// The elements the guide is written with, all of which the help viewer and a browser show; a
/// name not among them is an unknown tag, which both drop with what it held ("<first>" in a
/// quoted message was shown as nothing).
const std::set<std::string> kGuideElements = {
    "html", "head", "meta", "title", "body", "h1",     "h2",  "h3", "p",  "a",     "b",
    "i",    "em",   "code", "pre",   "sub",  "sup",    "ul",  "ol", "li", "table", "tr",
    "th",   "td",   "br",   "div",   "span", "strong", "img", "hr", "dl", "dt",    "dd"};
/// The elements with no content and no end tag.
const std::set<std::string> kVoidElements = {"meta", "br", "img", "hr"};
/// The named character references the pages may use (a numeric one, "&#39;", is always taken).
const std::set<std::string> kGuideEntities = {
    "amp",    "lt",    "gt",    "quot",  "nbsp",  "minus",  "middot", "rsquo", "lsquo",
    "ldquo",  "rdquo", "ndash", "mdash", "deg",   "plusmn", "times",  "le",    "ge",
    "Delta",  "delta", "eta",   "gamma", "mu",    "phi",    "alpha",  "beta",  "epsilon",
    "lambda", "sigma", "theta", "psi",   "omega", "pi",     "rho",    "Sigma"};

/// What is wrong with `html` as a page of the guide, one line for each fault ("line 22: <first> is
/// no element of the guide"): a '<' that starts no tag, a tag of an unknown element, a '&' that
/// starts no character reference, an end tag that closes no open element or an element left
/// open.
std::vector<std::string> HtmlFaults(const std::string& html) {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, int>> open;  // element, line of its start tag
    int line = 1;
    const auto fault = [&](const std::string& what) {
        faults.push_back("line " + std::to_string(line) + ": " + what);
    };
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '\n') {
            ++line;
        } else if (c == '&') {
            const size_t semi = html.find(';', i);
            const std::string name =
                semi == std::string::npos ? "" : html.substr(i + 1, semi - i - 1);
            const bool numeric = name.size() > 1 && name[0] == '#' &&
                                 std::all_of(name.begin() + 1, name.end(), [](char d) {
                                     return std::isdigit(static_cast<unsigned char>(d));
                                 });
            if (!numeric && !kGuideEntities.count(name))
                fault("'&' starts no character reference (write &amp;)");
        } else if (c == '<') {
            if (html.compare(i, 4, "<!--") == 0) {
                const size_t end = html.find("-->", i);
                if (end == std::string::npos) {
                    fault("a comment is not closed");
                    break;
                }
                line += static_cast<int>(std::count(html.begin() + i, html.begin() + end, '\n'));
                i = end + 2;
                continue;
            }
            if (html.compare(i, 9, "<!DOCTYPE") == 0) {
                i = html.find('>', i);
                if (i == std::string::npos) {
                    fault("the DOCTYPE is not closed");
                    break;
                }
                continue;
            }
            const bool end = i + 1 < html.size() && html[i + 1] == '/';
            size_t at = i + (end ? 2 : 1);
            std::string name;
            while (at < html.size() && isName(html[at])) name += html[at++];
            if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
                fault("a '<' starts no tag (write &lt;)");
                continue;
            }
            // The rest of the tag, its attributes' quoted values whole.
            char quote = 0;
            for (; at < html.size() && (quote || html[at] != '>'); ++at) {
                if (html[at] == '\n') ++line;
                if (quote ? html[at] == quote : html[at] == '"' || html[at] == '\'')
                    quote = quote ? 0 : html[at];
            }
            if (at == html.size()) {
                fault("<" + name + " is not closed by '>'");
                break;
            }
            for (char& n : name) n = static_cast<char>(std::tolower(static_cast<unsigned char>(n)));
            if (!kGuideElements.count(name)) {
                fault("<" + std::string(end ? "/" : "") + name + "> is no element of the guide");
            } else if (end) {
                if (open.empty() || open.back().first != name) {
                    fault("</" + name + "> closes " +
                          (open.empty() ? "nothing" : "<" + open.back().first + ">"));
                } else {
                    open.pop_back();
                }
            } else if (!kVoidElements.count(name) && html[at - 1] != '/') {
                open.push_back({name, line});
            }
            i = at;
        }
    }
    for (const auto& [name, from] : open)
        faults.push_back("line " + std::to_string(from) + ": <" + name + "> is not closed");
    return faults;
}

TEST(UserGuide, EveryPageIsHtmlShownAsWritten) {
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(kGuide)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        for (const std::string& f : HtmlFaults(ReadText(entry.path())))
            ADD_FAILURE() << entry.path().filename().string() << " " << f;
    }
    EXPECT_GT(pages, 20);
}

// The check itself: a page it takes, and one fault of each kind it must find.
TEST(UserGuide, APageIsCheckedAsHtml) {
    EXPECT_EQ(HtmlFaults("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>T</title>"
                         "</head>\n<body><!-- a <note> -->\n<p class=\"a>b\">&lt;design&gt; "
                         "&amp; &#39;x&#39;<br/><br>&gamma;</p></body></html>"),
              std::vector<std::string>{});
    const std::pair<const char*, const char*> wrong[] = {
        {"<p>\"one design at a time: <first> is opened\"</p>",
         "line 1: <first> is no element of the guide"},
        {"<p>\nf'c < 10 ksi</p>", "line 2: a '<' starts no tag (write &lt;)"},
        {"<p>a <= b</p>", "line 1: a '<' starts no tag (write &lt;)"},
        {"<p>Loads & factors</p>", "line 1: '&' starts no character reference (write &amp;)"},
        {"<p><b>x</p></b>", "line 1: </p> closes <b>"},
        {"<ul>\n<li>x</ul>", "line 2: </ul> closes <li>"},
        {"<p>x", "line 1: <p> is not closed"},
        {"<p>x</p></td>", "line 1: </td> closes nothing"},
    };
    for (const auto& [html, fault] : wrong) {
        const std::vector<std::string> faults = HtmlFaults(html);
        EXPECT_FALSE(faults.empty()) << html;
        if (!faults.empty()) {
            EXPECT_EQ(faults.front(), fault) << html;
        }
    }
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

/// The unit of a label or a grid's column heading, after its last comma ("Duct Dia,in" is "in",
/// "Pjack,kip" is "kip"), and the heading's name before it; no unit for a heading without one.
std::pair<std::string, std::string> HeadingUnit(const std::string& heading) {
    const size_t comma = heading.rfind(',');
    if (comma == std::string::npos || comma == 0 || heading.size() - comma > 14) return {};
    std::string unit = heading.substr(comma + 1);
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    return {Named(heading.substr(0, comma)), unit};
}

/// The units a label shows: after its last comma ("wc,kcf:" shows kcf), in parentheses at its
/// end ("Load (kip)"), or the label itself when it is a unit alone ("ksf", "klf/beam"); the
/// mnemonic '&' and the closing ':' dropped.
std::vector<std::string> UnitsOf(std::string text) {
    std::erase(text, '&');
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    std::vector<std::string> units;
    if (const std::string unit = HeadingUnit(text).second; !unit.empty()) units.push_back(unit);
    const size_t open = text.rfind('(');
    if (!text.empty() && text.back() == ')' && open != std::string::npos)
        units.push_back(text.substr(open + 1, text.size() - open - 2));
    if (!text.empty() && text.size() <= 10 && text.find(' ') == std::string::npos)
        units.push_back(text);
    return units;
}

/// `html` with its entities decoded, "&amp;" as `ampersand`.
std::string Decoded(std::string t, const char* ampersand) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"},
                                    {"&gt;", ">"},
                                    {"&quot;", "\""},
                                    {"&#39;", "'"},
                                    {"&rsquo;", "'"},
                                    {"&nbsp;", " "},
                                    {"&minus;", "\xE2\x88\x92"},
                                    {"&amp;", ampersand}}) {
        for (size_t at = t.find(entity); at != std::string::npos; at = t.find(entity, at + 1))
            t.replace(at, std::strlen(entity), c);
    }
    return t;
}

/// The texts a page sets in bold, tags within them dropped and entities decoded.
std::vector<std::string> BoldTexts(const std::string& html) {
    const std::regex bold(R"re(<b>([\s\S]*?)</b>)re");
    const std::regex tag(R"re(<[^>]*>)re");
    std::vector<std::string> texts;
    for (std::sregex_iterator m(html.begin(), html.end(), bold), end; m != end; ++m) {
        // '&' as a label writes it.
        texts.push_back(Decoded(std::regex_replace(std::string((*m)[1]), tag, ""), "&&"));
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
    int id = 0;
    std::string caption;
    std::set<std::string> names;
    /// The names of controls hidden when the dialog ran (among `names`): a page that names one
    /// of them and no shown text describes what the user does not see.
    std::set<std::string> hiddenNames;
    std::set<std::string> shownOnce;  ///< the names a shown control bore in some run
    std::set<std::string> fields;
    /// The units the texts shown end in, after a comma ("ft" of "Length,ft").
    std::set<std::string> units;
    /// The column headings of the grids shown, by grid and column.
    std::map<std::pair<int, int>, std::string> headings;
    std::map<int, std::string> edits;  ///< the label in front of each edit shown
    /// The range of the arrows beside a read-only edit shown (a count the arrows alone set), by
    /// the edit (the widest when the dialog was opened more than once).
    std::map<int, std::pair<int, int>> spins;
    /// The menu items and the buttons that opened it, as they read.
    std::set<std::string> items, buttons;
    /// What its edits and its grids' cells showed, by where they stand ("grid 1234, row 2").
    std::map<std::string, std::string> shownValues;
};

/// Whether the edit `id` of `t` is one the user reads but cannot type into.
bool ReadOnly(const DialogTemplate& t, int id) {
    for (const ControlTemplate& c : t.controls)
        if (c.id == id) return (c.style & platform::ui::kStyleReadOnly) != 0;
    return false;
}

/// Runs every dialog of the program through the commands and buttons that open it, on the
/// examples that enable them, and records what each showed.
/// The text of the design menu's item of `command`, as the menu shows it; empty for none.
std::string MenuItemText(int command) {
    std::function<std::string(const std::vector<platform::ui::MenuItem>&)> find =
        [&](const std::vector<platform::ui::MenuItem>& items) -> std::string {
        for (const platform::ui::MenuItem& i : items) {
            if (i.id == command && !i.separator) return i.text;
            if (std::string text = find(i.items); !text.empty()) return text;
        }
        return {};
    };
    return find(res::LoadMenu(IDR_KORDELTYPE).items);
}

class GuidePagesTest : public DesktopTest {
  protected:
    std::map<int, ShownDialog> shown;
    std::string opener;  ///< the text of the button that opens the next dialog
    std::string menuItem;  ///< the text of the menu item that opens the next dialog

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
        out.id = t->id;
        out.caption = d.Caption();
        if (!opener.empty()) {
            out.buttons.insert(opener);
        } else if (!menuItem.empty()) {
            out.items.insert(menuItem);
        }
        std::set<std::string> hidden;  // names of the controls hidden now
        auto show = [&](const std::string& text, bool field, bool visible = true) {
            if (Named(text).empty()) return;
            for (const std::string& name : NamesOf(text)) {
                out.names.insert(name);
                (visible ? out.shownOnce : hidden).insert(name);
            }
            if (visible) {
                for (const std::string& unit : UnitsOf(text)) out.units.insert(unit);
            }
            if (field) out.fields.insert(text);
        };
        show(d.Caption(), false);
        show(opener, false);
        std::string label;  // the label just before, when the control before is one
        for (const ControlTemplate& c : t->controls) {
            // A label no code addresses that starts hidden is never shown; a control the dialog
            // hides may show in another state of the dialog, and is a field to name while shown.
            const bool hiddenNow = (c.style & platform::ui::kStyleHidden) != 0;
            const bool neverShown = c.id == kIdStatic && hiddenNow;
            const bool shownNow = c.id == kIdStatic ? !hiddenNow : d.IsVisible(c.id);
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
                    if (!neverShown) show(text, false, shownNow);
                    break;
                case ControlKind::GroupBox:
                case ControlKind::CheckBox:
                case ControlKind::RadioButton:
                    if (!neverShown) show(text, shownNow, shownNow);
                    break;
                case ControlKind::ComboBox:
                case ControlKind::ListBox:
                    for (const std::string& item : d.Items(c.id)) show(item, false);
                    show(label, shownNow);
                    break;
                case ControlKind::Edit:
                    show(label, shownNow);
                    if (shownNow && !Named(label).empty()) out.edits[c.id] = label;
                    if (shownNow) out.shownValues["edit " + std::to_string(c.id)] = text;
                    break;
                case ControlKind::Spin:
                    if (const int buddy = platform::ui::SpinBuddy(*t, c.id);
                        out.edits.count(buddy) && shownNow && ReadOnly(*t, buddy)) {
                        const std::pair<int, int> range = d.SpinRange(c.id);
                        auto [at, added] = out.spins.emplace(buddy, range);
                        at->second = {std::min(at->second.first, range.first),
                                      std::max(at->second.second, range.second)};
                    }
                    break;
                case ControlKind::Custom:
                    if (platform::ui::HeadlessControl* window = d.ControlWindow(c.id)) {
                        if (const auto* grid = dynamic_cast<const CGridCtrl*>(&window->Handler())) {
                            for (int r = 0; r < grid->GetFixedRowCount(); ++r) {
                                for (int col = 0; col < grid->GetColumnCount(); ++col)
                                    show(grid->GetCellText(r, col), shownNow && r == 0);
                            }
                            if (shownNow && grid->GetFixedRowCount() > 0) {
                                for (int col = 0; col < grid->GetColumnCount(); ++col)
                                    out.headings[{c.id, col}] = grid->GetCellText(0, col);
                            }
                            for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r) {
                                for (int col = 0; col < grid->GetFixedColumnCount(); ++col)
                                    show(grid->GetCellText(r, col), false);
                                for (int col = 0; shownNow && col < grid->GetColumnCount(); ++col)
                                    out.shownValues["grid " + std::to_string(c.id) + ", row " +
                                                    std::to_string(r) + ", column " +
                                                    std::to_string(col)] =
                                        grid->GetCellText(r, col);
                            }
                        }
                    }
                    break;
                default:
                    break;
            }
            label = labelNow;
        }
        // A name is hidden while no control shown in any run bears it.
        out.hiddenNames.insert(hidden.begin(), hidden.end());
        std::erase_if(out.hiddenNames,
                      [&](const std::string& name) { return out.shownOnce.count(name) != 0; });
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
        menuItem = MenuItemText(ID_FILE_NEW);
        toolkit.QueueDialog(Explore([radio](DialogDriver& d) {
            if (radio) d.Click(radio);
            d.Ok();
        }));
        const bool chosen = Choose(ID_FILE_NEW);
        menuItem.clear();
        ASSERT_TRUE(chosen);
        ASSERT_NE(Doc(), nullptr);
    }

    /// Every dialog, run once at least.
    void RunEveryDialog(int units = kUnitsUS) {
        ASSERT_TRUE(Start());
        RunRoutes(units);
    }

    /// Every dialog run on designs in `units`.
    void RunRoutes(int units) {
        for (const TourRoute& route : DialogTourRoutes()) {
            NewExample(route.example);
            Doc()->m_nUnits = units;
            for (int command : route.commands) {
                toolkit.QueueDialog(Explore());
                menuItem = MenuItemText(command);
                EXPECT_TRUE(Choose(command)) << "command " << command;
                menuItem.clear();
            }
        }
        for (const DialogTemplate* t : AllDialogTemplates()) {
            if (!HasInputFields(*t)) continue;
            EXPECT_TRUE(shown.count(t->id)) << "\"" << t->caption << "\" was not opened";
        }
    }

    /// The dialogs recorded, by the page of the guide that describes them.
    std::map<std::string, std::vector<const ShownDialog*>> DialogsOfPage() const {
        std::map<std::string, std::vector<const ShownDialog*>> pages;
        for (const auto& [id, dialog] : shown) {
            const std::string page = HelpPageOfDialog(id);
            if (!page.empty()) pages[page].push_back(&dialog);
        }
        return pages;
    }
};

/// The texts a page quotes of three words or more (below).
std::vector<std::string> QuotedMessages(const std::string& html);

// Every dialog is titled as the menu item that opens it names it, and spells its words as the
// items and buttons that open it spell them; each column of its grids has its own heading.
TEST_F(GuidePagesTest, AreTitledAsWhatOpensThemAndHeadEachColumnApart) {
    RunEveryDialog();
    int items = 0, buttons = 0;
    for (const auto& [id, dialog] : shown) {
        for (const std::string& item : dialog.items) {
            ++items;
            const std::string unlike = TitleUnlikeItem(item, dialog.caption);
            EXPECT_TRUE(unlike.empty()) << unlike;
            const std::string spelled = OtherSpelling(item, dialog.caption);
            EXPECT_TRUE(spelled.empty())
                << "\"" << item << "\" opens \"" << dialog.caption << "\": " << spelled;
        }
        for (const std::string& button : dialog.buttons) {
            ++buttons;
            const std::string spelled = OtherSpelling(button, dialog.caption);
            EXPECT_TRUE(spelled.empty())
                << "\"" << button << "\" opens \"" << dialog.caption << "\": " << spelled;
        }
        std::map<int, std::vector<std::string>> grids;
        for (const auto& [at, heading] : dialog.headings) grids[at.first].push_back(heading);
        for (const auto& [grid, headings] : grids) {
            const std::string repeated = RepeatedHeading(headings);
            EXPECT_TRUE(repeated.empty())
                << dialog.caption << ": \"" << repeated << "\" heads two columns of a grid";
        }
    }
    EXPECT_GT(items, 20) << "the menu items were not found";
    EXPECT_GT(buttons, 20) << "the buttons were not found";
}

// What every dialog shows in its edits and grids in a US and a metric design reads as a number
// the fields take back: no exponent (a torsional constant in m4 in the digits of its
// neighbours, not "4.162314256e-07") and no negative zero.
TEST_F(GuidePagesTest, ShowEveryNumberPlainInBothUnits) {
    ASSERT_TRUE(Start());
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        shown.clear();
        RunRoutes(units);
        int values = 0;
        for (const auto& [id, dialog] : shown) {
            for (const auto& [where, text] : dialog.shownValues) {
                ++values;
                const std::string exponent = ExponentNumber(text);
                EXPECT_TRUE(exponent.empty()) << dialog.caption << ", " << where << ", units "
                                              << units << ": \"" << text << "\"";
                const std::string zero = NegativeZero(text);
                EXPECT_TRUE(zero.empty()) << dialog.caption << ", " << where << ", units " << units
                                          << ": \"" << text << "\"";
            }
        }
        EXPECT_GT(values, 500) << "units " << units;
    }
}

TEST_F(GuidePagesTest, NameOnlyWhatTheirDialogsShowAndEveryFieldTheyShow) {
    RunEveryDialog();
    const auto dialogsOfPage = DialogsOfPage();
    const std::set<std::string> menuPaths = MenuPaths();
    for (const auto& [page, dialogs] : dialogsOfPage) {
        std::set<std::string> names, shownNames, hiddenNames;
        std::string captions;
        for (const ShownDialog* dialog : dialogs) {
            names.insert(dialog->names.begin(), dialog->names.end());
            shownNames.insert(dialog->shownOnce.begin(), dialog->shownOnce.end());
            hiddenNames.insert(dialog->hiddenNames.begin(), dialog->hiddenNames.end());
            captions += " \"" + dialog->caption + "\"";
        }
        std::set<std::string> named;
        for (const std::string& bold : BoldTexts(ReadText(kGuide / page))) {
            const std::string n = Named(bold);
            named.insert(n);
            EXPECT_TRUE(names.count(n) || menuPaths.count(n))
                << page << " names \"" << bold << "\", which" << captions << " do not show";
            EXPECT_FALSE(hiddenNames.count(n) && !shownNames.count(n) && !menuPaths.count(n))
                << page << " names \"" << bold << "\", which" << captions
                << " keep hidden whenever they run";
        }
        // A label quoted is as a label named.
        for (const std::string& quote : QuotedMessages(ReadText(kGuide / page))) {
            const std::string n = Named(quote);
            EXPECT_FALSE(hiddenNames.count(n) && !shownNames.count(n))
                << page << " quotes \"" << quote << "\", which" << captions
                << " keep hidden whenever they run";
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

// ---- What the guide quotes and the ranges it states -------------------------------------------

/// Values the guide's examples put into a message that are neither numbers nor program text
/// (a section's name).
const char* const kQuotedValues[] = {"Wide flange"};

/// `text` with its runs of blanks and line breaks as one blank, without blanks at its ends.
std::string Collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

/// Every text of the program: each string literal of its sources (the messages, the string
/// table, the dialogs' labels), whole and in the pieces between its printf conversions, as the
/// guide shows it (UTF-8, blanks collapsed).
std::vector<std::string> ProgramTexts() {
    static const std::regex conversion(
        R"re(%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfgGcspn]|%[1-9])re");
    std::set<std::string> texts;
    for (const char* folder : {"app", "batch", "controls", "dialogs", "document", "drawing",
                               "engine", "libraries", "platform", "report", "resources", "views"}) {
        for (const SourceText& literal : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder)) {
            const std::string text = platform::Cp1252ToUtf8(literal.text);
            texts.insert(Collapsed(text));
            std::sregex_token_iterator piece(text.begin(), text.end(), conversion, -1), none;
            for (; piece != none; ++piece) texts.insert(Collapsed(*piece));
        }
    }
    texts.erase("");
    return {texts.begin(), texts.end()};
}

/// The text of a page: tags dropped (a line break as a blank, each block of text ended by
/// '\x01', so that no quote runs from one block into the next), entities decoded.
std::string PageText(const std::string& html) {
    static const std::regex lineBreak(R"re(<br\s*/?>)re", std::regex::icase);
    static const std::regex block(R"re(</?(p|li|td|th|tr|h\d|ul|ol|table|pre|div)\b[^>]*>)re",
                                  std::regex::icase);
    static const std::regex tag(R"re(<[^>]*>)re");
    std::string t = std::regex_replace(html, lineBreak, " ");
    t = std::regex_replace(t, block, "\x01");
    return Decoded(std::regex_replace(t, tag, ""), "&");
}

/// The messages and other texts of the program a page quotes: its texts in double quotes of
/// three words or more (a message, with or without a full stop as the program shows it: "Re-Calc
/// Props before exiting"; a title, a status text).
std::vector<std::string> QuotedMessages(const std::string& html) {
    static const std::regex quoted("\"([^\"\x01]*)\"");
    const std::string text = PageText(html);
    std::vector<std::string> messages;
    for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m) {
        const std::string q = Collapsed((*m)[1]);
        if (std::count(q.begin(), q.end(), ' ') < 2) continue;
        messages.push_back(q);
    }
    return messages;
}

/// Whether `text` is program text: a part of one text, or an end of one text, a whole text or
/// two, and the start of another, joined at a blank or where a word meets a sign (messages put
/// together from pieces: "Stirrup zone " + number + ", before " + "zone " + ...).
class ProgramTextIndex {
  public:
    ProgramTextIndex() : m_texts(ProgramTexts()), m_whole(m_texts.begin(), m_texts.end()) {}

    bool Has(const std::string& text) const {
        if (Any([&](const std::string& t) { return t.find(text) != std::string::npos; }))
            return true;
        std::vector<std::pair<size_t, size_t>> joints;  // [end of a piece, start of the next)
        for (size_t j = 1; j < text.size(); ++j) {
            if (text[j] == ' ') {
                joints.push_back({j, j + 1});
            } else if (text[j - 1] != ' ' && IsWordChar(text[j - 1]) != IsWordChar(text[j])) {
                joints.push_back({j, j});
            }
        }
        for (size_t a = 0; a < joints.size(); ++a) {
            const auto [headEnd, next] = joints[a];
            if (!EndsAText(text.substr(0, headEnd))) continue;
            if (StartsAText(text.substr(next))) return true;
            for (size_t b = a + 1; b < joints.size(); ++b) {
                if (m_whole.count(text.substr(next, joints[b].first - next)) &&
                    StartsAText(text.substr(joints[b].second)))
                    return true;
            }
        }
        return false;
    }

  private:
    static bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
    template <class F>
    bool Any(F f) const {
        return std::any_of(m_texts.begin(), m_texts.end(), f);
    }
    bool EndsAText(const std::string& s) const {
        return Any([&](const std::string& t) {
            return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
        });
    }
    bool StartsAText(const std::string& s) const {
        return Any([&](const std::string& t) { return t.rfind(s, 0) == 0; });
    }

    std::vector<std::string> m_texts;
    std::set<std::string> m_whole;
};

/// The parts of a quoted message that are not the program's text, empty when it is all the
/// program's. The values a message formats in (the words with a digit: "110", "30.00-ft",
/// "sock1", "(106.00"; kQuotedValues; and the guide's stand-ins for a value: a word in angle
/// brackets, "<design>", and a lone N or M, "Kordel p. N of M") split it into the texts between
/// them; a text after a value may begin with the value's unit ("ft long on ...", when the number
/// came with its unit).
std::vector<std::string> NotProgramText(const ProgramTextIndex& program, std::string message) {
    static const std::set<std::string> kUnits = {"ft",  "in",  "in2",  "in4", "ksi",     "ksf",
                                                 "kcf", "kip", "kips", "klf", "m",       "mm",
                                                 "MPa", "kN",  "days", "%",   "degrees", "L"};
    // The way to a dialog on the screen, which a message puts together from the menus' items
    // and the buttons ("Bridge Section Geometry... > Segments..."), stands in it as a value does:
    // the longest ways first, so that a way is not taken for the start of a longer one.
    std::vector<std::string> values(std::begin(kQuotedValues), std::end(kQuotedValues));
    for (const DialogWay* way : DialogWays()) values.push_back(WayText(*way));
    std::stable_sort(values.begin(), values.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& value : values) {
        for (size_t at = message.find(value); at != std::string::npos; at = message.find(value))
            message.replace(at, value.size(), "0");
    }
    std::vector<std::string> missing;
    std::istringstream words(message);
    std::vector<std::string> text;
    bool afterValue = false;
    const auto check = [&] {
        if (text.empty()) return;
        std::string joined;
        for (const std::string& w : text) joined += (joined.empty() ? "" : " ") + w;
        bool found = program.Has(joined);
        if (!found && afterValue) {
            // The unit of the value before, and any sign after it, go with the value.
            const std::string& first = text.front();
            const size_t signs = first.find_last_not_of(",.:;)");
            if (signs != std::string::npos && kUnits.count(first.substr(0, signs + 1))) {
                std::string rest = Collapsed(first.substr(signs + 1) + joined.substr(first.size()));
                found = rest.empty() || program.Has(rest);
            }
        }
        if (!found) missing.push_back(joined);
        text.clear();
    };
    const auto standsIn = [](const std::string& w) {
        return w == "N" || w == "M" || (w.size() > 2 && w.front() == '<' && w.back() == '>');
    };
    for (std::string w; words >> w;) {
        if (standsIn(w) || std::any_of(w.begin(), w.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            check();
            afterValue = true;
        } else {
            text.push_back(w);
        }
    }
    check();
    return missing;
}

TEST_F(GuidePagesTest, QuoteOnlyMessagesTheProgramHas) {
    const ProgramTextIndex program;
    int quotes = 0;
    for (const auto& [page, anchors] : GuidePages()) {
        for (const std::string& message : QuotedMessages(ReadText(kGuide / page))) {
            ++quotes;
            const std::vector<std::string> missing = NotProgramText(program, message);
            for (const std::string& part : missing)
                ADD_FAILURE() << page << " quotes \"" << message << "\", but \"" << part
                              << "\" is no text of the program";
        }
    }
    EXPECT_GT(quotes, 20) << "the guide's quoted messages were not found";
}

// The check itself, on quotes of the program's own messages put together from pieces and values,
// and on quotes it must refuse.
TEST(UserGuide, AQuotedMessageIsCheckedAgainstTheProgramsTexts) {
    const ProgramTextIndex program;
    for (const char* good : {
             "Unexpected file format.",
             // A dialog's message with a line break, typed on one line.
             "Composite systems must have a non-zero deck thickness. Either enter a deck "
             "thickness or click the 'Non-Composite' radio button.",
             // Values with and without their units, and pieces joined.
             "Stirrup zone 2 ends at 0.5 ft, before zone 1, which ends at 1.15 ft: the zones "
             "follow one another from the left end.",
             "Section Wide flange: The top flange width of 60 in is more than the width of the "
             "section outline, 45.5 in.",
             // A message as the program shows it, with no full stop; a value stood in for.
             "Re-Calc Props before exiting",
             "Kordel p. N of M",
             // The way to a dialog, put together from a menu's item and a button.
             "The debonding design debonds strands at the ends of a girder of one piece, and the "
             "analysis takes no debonding for a girder of several segments (Bridge Section "
             "Geometry... > Segments...): it develops every strand from each segment's ends.",
         }) {
        EXPECT_EQ(NotProgramText(program, good), std::vector<std::string>{}) << good;
    }
    for (const char* wrong : {
             "The ductility load modifier must not be negative.",
             "Unexpected file format: the file is damaged.",
             "The girder must not be negative.",
             "Stirrup zone 2 ends at 0.5 ft, after zone 1.",
             "Recalculate the properties before exiting",
             "The analysis takes no debonding for a girder of several segments (Bridge Section "
             "Geometry... > Spans...): it develops every strand from each segment's ends.",
         }) {
        EXPECT_NE(NotProgramText(program, wrong), std::vector<std::string>{}) << wrong;
    }
}

/// A range as the guide states it: its lower and upper ends where it names them.
struct StatedRange {
    std::optional<std::pair<double, bool>> min;  ///< the end and whether it is open (refused)
    std::optional<std::pair<double, bool>> max;
};

/// The ranges a "Units and range" cell (or one part of it, between ';') states: "0 to 100",
/// "above 0, at most 10", "0 or more", "1 to 49 and 1 to 27" (two), "less than 90". An end that
/// is not a number ("at most the girder length") is not stated.
std::vector<StatedRange> StatedRanges(const std::string& text) {
    static const std::string number = R"((-?\d[\d,]*(?:\.\d+)?))";
    struct Phrase {
        std::regex re;
        bool min, max, open;  // the ends the phrase states; for one end, whether it is open
    };
    static const Phrase phrases[] = {
        {std::regex("between " + number + " and " + number), true, true, false},
        {std::regex(number + " to " + number), true, true, false},
        {std::regex(number + " to [a-z]"), true, false, false},
        {std::regex("(?:above|greater than) " + number), true, false, true},
        {std::regex(number + " or more|at least " + number), true, false, false},
        {std::regex(number + " or less|(?:at most|up to|no more than) " + number), false, true,
         false},
        {std::regex("(?:less than|below) " + number), false, true, true},
    };
    const auto value = [](std::string n) {
        n.erase(std::remove(n.begin(), n.end(), ','), n.end());
        return std::stod(n);
    };
    std::map<size_t, StatedRange> found;  // by position in the text
    for (const Phrase& p : phrases) {
        for (std::sregex_iterator m(text.begin(), text.end(), p.re), end; m != end; ++m) {
            std::vector<double> ends;
            for (size_t g = 1; g < m->size(); ++g)
                if ((*m)[g].matched) ends.push_back(value((*m)[g]));
            StatedRange r;
            if (p.min && p.max) {
                r.min = {{ends.at(0), false}};
                r.max = {{ends.at(1), false}};
            } else if (p.min) {
                r.min = {{ends.at(0), p.open}};
            } else {
                r.max = {{ends.at(0), p.open}};
            }
            found.emplace(static_cast<size_t>(m->position()), r);
        }
    }
    // A lower end followed by an upper end ("above 0, at most 10") is one range.
    std::vector<StatedRange> ranges;
    for (const auto& [at, r] : found) {
        if (!ranges.empty() && !ranges.back().max && !r.min && ranges.back().min) {
            ranges.back().max = r.max;
        } else {
            ranges.push_back(r);
        }
    }
    return ranges;
}

bool SameEnd(const std::optional<std::pair<double, bool>>& stated, double end, bool open) {
    return !stated || (std::abs(stated->first - end) <= 1e-9 * std::max(1.0, std::abs(end)) &&
                       stated->second == open);
}

/// The range a dialog's field takes, and its unit in US units ("" for a ratio or a count).
struct FieldRange {
    platform::NumberRange range;
    std::string unit;
};
using FieldRanges = std::map<std::pair<int, int>, FieldRange>;  // by (dialog, control)

template <class Dlg>
void AddFieldRanges(FieldRanges& into, int dialog) {
    for (const auto& f : Dlg::Fields()) {
        if (f.rangeOf) continue;  // follows the dialog's other entries
        into[{dialog, f.id}] = {f.field->range, f.Unit().usName};
    }
}

/// The ranges of every dialog's field table.
FieldRanges AllFieldRanges() {
    FieldRanges r;
    AddFieldRanges<CAnalysisOptionsDlg>(r, IDD_ANALYSIS_OPTIONS);
    AddFieldRanges<CCamberMultDlg>(r, IDD_CAMBER_MULTIPLIERS);
    AddFieldRanges<CFRFactorsDlg>(r, IDD_FR_FACTORS);
    AddFieldRanges<CGeometryDlg>(r, IDD_GEOMETRY);
    AddFieldRanges<CGirderSegementDetailsDlg>(r, IDD_GIRDER_SEGMENTS);
    AddFieldRanges<CLoadResistFactorsDlg>(r, IDD_LOAD_RESIST_FACTORS);
    AddFieldRanges<CLoadsDlg>(r, IDD_LOADS);
    AddFieldRanges<CLossParamsPreDlg>(r, IDD_LOSS_PARAMETERS);
    AddFieldRanges<CMaterialsDlg>(r, IDD_MATERIALS);
    AddFieldRanges<CMCRFactorsDlg>(r, IDD_MCR_FACTORS);
    AddFieldRanges<CShippingAndHandlingDlg>(r, IDD_STRIPPING_HANDLING);
    AddFieldRanges<CSpanLayoutDlg>(r, IDD_SPAN_LAYOUT);
    AddFieldRanges<CStressLimDlg>(r, IDD_STRESS_LIMITS);
    AddFieldRanges<CSectionPropDlg>(r, IDD_SECTION_PROPERTIES);
    AddFieldRanges<CTruckPropDlg>(r, IDD_VEHICLE_PROPERTIES);
    AddFieldRanges<CDebondingConstraintsDlg>(r, IDD_DEBONDING_DESIGN_CONSTRAINTS);
    AddFieldRanges<CDebondingDlg>(r, IDD_DEBONDING_DETENSIONING);
    AddFieldRanges<CStrandPatDlgV3>(r, IDD_PRETENSIONING);
    AddFieldRanges<CStrandPatParamDlg>(r, IDD_STRAND_PATTERN_DESIGN_CONSTRAINTS);
    AddFieldRanges<CStrandPatternLayoutDlg>(r, IDD_STRAND_LAYOUT_PULL_FRACTION);
    AddFieldRanges<CStrandPatDlg>(r, IDD_STRAND_PATTERN);
    AddFieldRanges<CStrandTemplateDlgV3>(r, IDD_STRAND_TEMPLATE);
    AddFieldRanges<CGirderTendonLayoutDlg>(r, IDD_POST_TENSIONING_TENDONS);
    AddFieldRanges<CLoadTablesDlg>(r, IDD_LOAD_TABLES);
    return r;
}

/// A row of a page's "Units and range" table: the names its first cell sets in bold, and the
/// parts of its last cell (between ';').
struct RangeRow {
    std::set<std::string> names;
    std::vector<std::string> parts;
};

/// The contents of each element of `html` that starts with one of `opens` (a tag's name with its
/// '<', its attributes allowed) and ends at the next `close`, in order. Found with plain searches:
/// a lazy regular expression over a long table recurses once a character, past any stack a
/// sanitizer allows.
std::vector<std::string> Elements(const std::string& html, std::initializer_list<const char*> opens,
                                  std::initializer_list<const char*> closes) {
    std::vector<std::string> out;
    for (std::size_t at = 0;;) {
        std::size_t start = std::string::npos;
        for (const char* open : opens) {
            for (std::size_t p = html.find(open, at); p != std::string::npos;
                 p = html.find(open, p + 1)) {
                const char next = html[std::min(p + std::strlen(open), html.size() - 1)];
                if (next == '>' || next == ' ') {
                    start = std::min(start, p);
                    break;
                }
            }
        }
        if (start == std::string::npos) return out;
        const std::size_t body = html.find('>', start);
        if (body == std::string::npos) return out;
        std::size_t end = std::string::npos, closeLength = 0;
        for (const char* close : closes) {
            const std::size_t p = html.find(close, body + 1);
            if (p < end) end = p, closeLength = std::strlen(close);
        }
        if (end == std::string::npos) return out;
        out.push_back(html.substr(body + 1, end - body - 1));
        at = end + closeLength;
    }
}

std::vector<RangeRow> RangeRows(const std::string& html) {
    std::vector<RangeRow> rows;
    for (const std::string& text : Elements(html, {"<table"}, {"</table>"})) {
        bool ranges = false;
        for (const std::string& cells : Elements(text, {"<tr"}, {"</tr>"})) {
            const std::vector<std::string> c = Elements(cells, {"<th", "<td"}, {"</th>", "</td>"});
            if (c.empty()) continue;
            if (!ranges) {  // the heading row
                ranges = Collapsed(PageText(c.back())).find("range") != std::string::npos;
                if (!ranges) break;
                continue;
            }
            RangeRow out;
            for (const std::string& bold : BoldTexts(c.front())) out.names.insert(Named(bold));
            std::istringstream parts(Collapsed(PageText(c.back())));
            for (std::string part; std::getline(parts, part, ';');) out.parts.push_back(part);
            rows.push_back(out);
        }
    }
    return rows;
}

/// Whether part of a range cell states a rule that holds under a condition ("above 0 with the
/// tandem included"): a rule between fields of the dialog, not the range of one field.
bool StatesACondition(const std::string& part) {
    static const std::regex condition(R"re(\b(with|when|if|unless)\b)re");
    return std::regex_search(part, condition);
}

/// Whether part of a range cell is of `unit` (a US unit; "" for a ratio or a count, which a
/// part naming no unit is).
bool PartOfUnit(const std::string& part, const std::string& unit) {
    static const std::set<std::string> kUnitWords = {
        "in", "ft",   "in2",     "in4",    "ksi", "ksf", "kcf", "kip", "klf",
        "%",  "days", "degrees", "radian", "mm",  "m",   "MPa", "kN",  "per"};
    std::string spaced = part;
    for (char& c : spaced)
        if (c == ',' || c == '(' || c == ')') c = ' ';
    spaced = " " + Collapsed(spaced) + " ";
    if (!unit.empty()) return spaced.find(" " + unit + " ") != std::string::npos;
    std::istringstream words(spaced);
    for (std::string w; words >> w;)
        if (kUnitWords.count(w)) return false;
    return true;
}

TEST_F(GuidePagesTest, StateTheRangesOfTheirFields) {
    RunEveryDialog();
    const FieldRanges ranges = AllFieldRanges();
    int checked = 0;
    for (const auto& [page, dialogs] : DialogsOfPage()) {
        const std::vector<RangeRow> rows = RangeRows(ReadText(kGuide / page));
        for (const ShownDialog* dialog : dialogs) {
            for (const auto& [id, label] : dialog->edits) {
                // The range of its entry in the dialog's table, else of the arrows beside it (a
                // count).
                FieldRange of;
                if (const auto field = ranges.find({dialog->id, id}); field != ranges.end()) {
                    of = field->second;
                } else if (const auto spin = dialog->spins.find(id); spin != dialog->spins.end()) {
                    of = {platform::Between(spin->second.first, spin->second.second), ""};
                } else {
                    continue;
                }
                const platform::NumberRange& range = of.range;
                // The rows that name the field, and whether one of them states its range (or
                // states none for its unit).
                bool named = false, stated = false, agrees = false;
                std::string said;
                for (const RangeRow& row : rows) {
                    bool namesIt = false;
                    for (const std::string& name : NamesOf(label))
                        namesIt = namesIt || row.names.count(name);
                    if (!namesIt) continue;
                    named = true;
                    for (const std::string& part : row.parts) {
                        if (!PartOfUnit(part, of.unit) || StatesACondition(part)) continue;
                        for (const StatedRange& r : StatedRanges(part)) {
                            stated = true;
                            said += " \"" + part + "\"";
                            agrees = agrees || (SameEnd(r.min, range.min, range.minOpen) &&
                                                SameEnd(r.max, range.max, range.maxOpen));
                        }
                    }
                }
                if (!named || !stated) continue;
                ++checked;
                EXPECT_TRUE(agrees)
                    << page << " says" << said << " of \"" << label << "\" of \"" << dialog->caption
                    << "\", which takes " << (range.minOpen ? "above " : "from ") << range.min
                    << (range.maxOpen ? " to below " : " to at most ") << range.max << " "
                    << of.unit;
            }
        }
    }
    EXPECT_GT(checked, 30) << "the ranges the guide states were not found";
}

/// Whether `text` has the unit `unit` as a word of its own ("in" in "in, 0 to 12" but not in
/// "in2"); a force in K is also told in kip or kips.
bool SaysUnit(const std::string& text, const std::string& unit) {
    std::vector<std::string> words{unit};
    if (unit == "K") words = {"K", "kip", "kips"};
    for (const std::string& w : words) {
        const std::regex word(
            "(^|[^A-Za-z0-9])" +
            std::regex_replace(w, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
            "($|[^A-Za-z0-9])");
        if (std::regex_search(text, word)) return true;
    }
    return false;
}

TEST_F(GuidePagesTest, StateTheUnitsTheirTablesShow) {
    // The column headings of every grid, in a US and in a metric design: a column whose unit is
    // the same in both is told in that unit alone, one whose unit follows the design's in both.
    ASSERT_TRUE(Start());
    RunRoutes(kUnitsUS);
    const std::map<int, ShownDialog> us = shown;
    shown.clear();
    RunRoutes(kUnitsMetric);
    static const char* const kMetricUnits[] = {"mm", "mm2", "mm4", "m", "kN", "MPa", "kN-m"};
    int checked = 0;
    for (const auto& [page, dialogs] : DialogsOfPage()) {
        const std::vector<RangeRow> rows = RangeRows(ReadText(kGuide / page));
        for (const ShownDialog* metric : dialogs) {
            const auto usDialog = us.find(metric->id);
            if (usDialog == us.end()) continue;
            for (const auto& [cell, heading] : metric->headings) {
                const auto usHeading = usDialog->second.headings.find(cell);
                if (usHeading == usDialog->second.headings.end()) continue;
                const auto [name, metricUnit] = HeadingUnit(heading);
                const std::string usUnit = HeadingUnit(usHeading->second).second;
                if (metricUnit.empty() || usUnit.empty()) continue;
                for (const RangeRow& row : rows) {
                    if (!row.names.count(name)) continue;
                    std::string said;
                    for (const std::string& part : row.parts) said += part + ";";
                    ++checked;
                    const std::string where = page + " says \"" + said + "\" of \"" + heading +
                                              "\" of \"" + metric->caption + "\"";
                    EXPECT_TRUE(SaysUnit(said, usUnit))
                        << where << ", in " << usUnit << " in a US design";
                    EXPECT_TRUE(SaysUnit(said, metricUnit))
                        << where << ", in " << metricUnit << " in a metric design";
                    if (usUnit != metricUnit) continue;
                    for (const char* other : kMetricUnits) {
                        EXPECT_FALSE(other != metricUnit && SaysUnit(said, other))
                            << where << ": the column is in " << usUnit
                            << " in a metric design too";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 5) << "the units of the tables were not found";
}

TEST_F(GuidePagesTest, NameTheUnitsTheirLabelsShow) {
    // "The labels name the units of the design (ft or m, in or mm)", and so of a table's
    // headings: each US unit is a label's in a US design, each metric one a label's in a metric
    // design, as the labels write them.
    ASSERT_TRUE(Start());
    RunRoutes(kUnitsUS);
    std::map<std::string, std::set<std::string>> usUnits;
    for (const auto& [page, dialogs] : DialogsOfPage()) {
        for (const ShownDialog* d : dialogs) usUnits[page].insert(d->units.begin(), d->units.end());
    }
    shown.clear();
    RunRoutes(kUnitsMetric);
    static const std::regex stated(
        R"re(The (?:labels|headings) name the units? of the design \(([^)]*)\))re");
    int checked = 0;
    for (const auto& [page, dialogs] : DialogsOfPage()) {
        std::set<std::string> metricUnits;
        for (const ShownDialog* d : dialogs) metricUnits.insert(d->units.begin(), d->units.end());
        const std::string text = Collapsed(PageText(ReadText(kGuide / page)));
        std::smatch m;
        if (!std::regex_search(text, m, stated)) continue;
        std::istringstream pairs(m[1].str());
        for (std::string pair; std::getline(pairs, pair, ',');) {
            pair = Collapsed(pair);
            const size_t orAt = pair.find(" or ");
            ASSERT_NE(orAt, std::string::npos) << page << ": \"" << pair << "\"";
            const std::string us = pair.substr(0, orAt), metric = pair.substr(orAt + 4);
            ++checked;
            // A unit of a length per girder or per item: "klf" of "klf/beam".
            const auto shows = [](const std::set<std::string>& units, const std::string& unit) {
                return std::any_of(units.begin(), units.end(), [&](const std::string& u) {
                    return u == unit || u.rfind(unit + "/", 0) == 0;
                });
            };
            EXPECT_TRUE(shows(usUnits[page], us))
                << page << " says the labels show " << us << " in a US design; they show none";
            EXPECT_TRUE(shows(metricUnits, metric)) << page << " says the labels show " << metric
                                                    << " in a metric design; they show none";
        }
    }
    EXPECT_GT(checked, 20) << "the units the guide names were not found";
}

TEST(UserGuide, ARangeIsReadAsTheGuideStatesIt) {
    const auto one = [](const std::string& text) {
        const std::vector<StatedRange> r = StatedRanges(text);
        EXPECT_EQ(r.size(), 1u) << text;
        return r.empty() ? StatedRange{} : r.front();
    };
    const auto ends = [](const StatedRange& r) {
        return std::tuple{r.min.value_or(std::pair{-1.0, false}),
                          r.max.value_or(std::pair{-1.0, false})};
    };
    using E = std::pair<double, bool>;
    EXPECT_EQ(ends(one("%, 0 to 100")), std::tuple(E{0, false}, E{100, false}));
    EXPECT_EQ(ends(one("ratios, above 0, at most 10")), std::tuple(E{0, true}, E{10, false}));
    EXPECT_EQ(ends(one("days, 0 or more")), std::tuple(E{0, false}, E{-1, false}));
    EXPECT_EQ(ends(one("strain x 10-6, 0 to 10,000")), std::tuple(E{0, false}, E{10000, false}));
    EXPECT_EQ(ends(one("degrees, 0 or more and less than 90 (the factors hold to 60)")),
              std::tuple(E{0, false}, E{90, true}));
    EXPECT_EQ(ends(one("fraction above 0 and at most 0.5")), std::tuple(E{0, true}, E{0.5, false}));
    EXPECT_EQ(ends(one("ft or m, 0 or more, at most the girder length")),
              std::tuple(E{0, false}, E{-1, false}));
    EXPECT_EQ(StatedRanges("whole numbers, 1 to 49 and 1 to 27").size(), 2u);
    EXPECT_TRUE(StatedRanges("kip or kN").empty());
    EXPECT_TRUE(PartOfUnit("per ft or per m, 0 to 0.01 per ft", "per ft"));
    EXPECT_TRUE(PartOfUnit(" ratio, 0 to 1", ""));
    EXPECT_FALSE(PartOfUnit("in or mm, 0 or more", ""));
    EXPECT_TRUE(StatesACondition("ft or m, the spacing above 0 with the tandem included"));
    EXPECT_FALSE(StatesACondition("ft or m, 0 or more, at most the girder length"));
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
