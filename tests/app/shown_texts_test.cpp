// The words the program shows, held to one way of writing them: every title, label, menu item
// and message with one blank between its words (runs of blanks only where they lay text out in
// columns), and every unit a label shows spelled as the program spells it everywhere (ft, ksi,
// kip, in, mm), with no blank before its comma, in a US and in a metric design alike; and a
// field's name quoting its label as the way to it quotes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "document/screen_ways.h"
#include "resources/resources.h"
#include "tests/app/dialog_templates.h"
#include "tests/app/source_texts.h"

namespace kordel::test {
namespace {

namespace fs = std::filesystem;

/// The first doubled blank between two words of `text`, its line shown with the blanks in
/// brackets; empty where there is none. A run of blanks lays text out, and is none, at a line's
/// start or end, before or after a colon or an equals sign (a label padded to the column of its
/// value, a status pane's room for its values) and after a printf conversion (a number padded to
/// its field).
std::string DoubledBlank(const std::string& text) {
    static const std::regex conversion(
        R"re(%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfgGcspn%]$)re");
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        for (std::size_t i = line.find("  "); i != std::string::npos; i = line.find("  ", i)) {
            const std::size_t j = line.find_first_not_of(' ', i);
            const bool layout = i == 0 || j == std::string::npos || line[i - 1] == ':' ||
                                line[i - 1] == '=' || line[j] == ':' || line[j] == '=' ||
                                std::regex_search(line.substr(0, i), conversion);
            if (!layout)
                return line.substr(0, i) + "[" + line.substr(i, j - i) + "]" + line.substr(j);
            if (j == std::string::npos) break;
            i = j;
        }
        start = end + 1;
    }
    return {};
}

TEST(ShownTexts, ADoubledBlankIsFoundOnlyBetweenWords) {
    struct Case {
        const char* text;
        bool doubled;
    };
    const Case cases[] = {
        {"Prestressing  (Pretensioning)", true},
        {"Pattern  Profile", true},
        {"Two lines,\nthe second  doubled", true},
        {"Prestressing (Pretensioning)", false},
        {"  an item of a list", false},
        {"The rules:\n  a rule\n    what folds off it", false},
        {"room for a value  ", false},
        {"  Release Tension (Lt, DepPt)    : OK", false},
        {"fb:      Mr/Mu:", false},
        {"Mult=  1.000", false},
        {"=%5.1f%%  (Limit=%3.0f%%)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!DoubledBlank(c.text).empty(), c.doubled) << "\"" << c.text << "\"";
}

/// Every text of `menu`'s items, their pop-ups' within.
void MenuTexts(const std::vector<platform::ui::MenuItem>& items, std::vector<std::string>& texts) {
    for (const platform::ui::MenuItem& item : items) {
        if (item.separator) continue;
        texts.push_back(item.text.substr(0, item.text.find('\t')));
        MenuTexts(item.items, texts);
    }
}

TEST(ShownTexts, NoTitleLabelMenuItemOrMessageHoldsADoubledBlankBetweenItsWords) {
    std::vector<std::pair<std::string, std::string>> texts;  // where, what
    for (const platform::ui::DialogTemplate* t : AllDialogTemplates()) {
        texts.emplace_back("the title of " + t->caption, t->caption);
        for (const platform::ui::ControlTemplate& c : t->controls)
            texts.emplace_back(t->caption, c.text);
    }
    for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE}) {
        std::vector<std::string> items;
        MenuTexts(res::LoadMenu(menu).items, items);
        for (std::string& item : items) texts.emplace_back("a menu", std::move(item));
    }
    // The texts of the program's sources: its messages, the labels its dialogs set and the
    // string table. The reports, the printed sheets and the views lay their lines out in columns
    // of blanks, and are not among them.
    for (const char* folder : {"app", "batch", "controls", "dialogs", "document", "engine",
                               "libraries", "platform", "resources"}) {
        for (const SourceText& s : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder))
            texts.emplace_back(fs::relative(s.file, KORDEL_SOURCE_DIR).string(), s.text);
    }
    int checked = 0;
    for (const auto& [where, text] : texts) {
        ++checked;
        const std::string doubled = DoubledBlank(text);
        EXPECT_TRUE(doubled.empty()) << where << ": \"" << doubled << "\"";
    }
    EXPECT_GT(checked, 5000) << "the program's texts were not found";
}

/// The units the program spells, in the case it spells them.
const char* const kUnits[] = {"in",  "ft",  "mm",  "cm",  "m",   "kip", "k",   "lb", "kN",  "N",
                              "ksi", "ksf", "klf", "kcf", "psi", "MPa", "kPa", "kg", "deg", "days"};

/// What is wrong with the unit of `label` ("Label,unit", the unit after its last comma, or in
/// parentheses at its end: "Load (kip)"), a mnemonic's '&' and a closing colon dropped; empty
/// where nothing is. A blank before the comma is stray; a unit is spelled in the case of the
/// program's (kUnits: "ft", never "FT" or "Ft"); kip is no lone "K" or "k" (that letter stands
/// only in a unit of more parts: "k-ft", "in-k/radian"). A symbol in parentheses ("Ld Fact (K)")
/// is no unit; a label of a word alone (`mayStandAlone`: no button's, "In" of a zoom) is a unit
/// standing after its field ("ksf") where it is one.
std::string UnitFault(std::string label, bool mayStandAlone = true) {
    std::erase(label, '&');
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    if (label.find(" ,") != std::string::npos) return "a blank before its comma";
    std::string unit;
    bool parenthesised = false;
    bool alone = false;
    if (const std::size_t comma = label.rfind(','); comma != std::string::npos) {
        unit = label.substr(comma + 1);
        unit.erase(0, unit.find_first_not_of(' '));
    } else if (const std::size_t open = label.rfind('(');
               open != std::string::npos && label.back() == ')') {
        unit = label.substr(open + 1, label.size() - open - 2);
        parenthesised = true;
    } else if (mayStandAlone && label.size() >= 2 && label.size() <= 10) {
        unit = label;  // a unit standing alone after its field ("klf/beam"), or a name ("DF-M")
        alone = true;
    }
    if (unit.empty() || unit.find(' ') != std::string::npos) return {};
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= unit.size();) {
        const std::size_t next = std::min(unit.find_first_of(alone ? "/" : "/-", at), unit.size());
        std::string part = unit.substr(at, next - at);
        while (!part.empty() && std::isdigit(static_cast<unsigned char>(part.back())))
            part.pop_back();  // in2, m4
        parts.push_back(part);
        at = next + 1;
    }
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Standing alone, a letter or "In" (a slider's end) is a word.
    if (alone) std::erase_if(parts, [](const std::string& p) { return p.size() < 2 || p == "In"; });
    if (!parenthesised && !alone && parts.size() == 1 && lower(parts[0]) == "k")
        return "\"" + parts[0] + "\", which the program spells \"kip\"";
    for (const std::string& part : parts) {
        for (const char* spelled : kUnits) {
            if (part != spelled && lower(part) == lower(spelled) &&
                !((parenthesised || alone) && parts.size() == 1 && lower(part) == "k"))
                return "\"" + part + "\", which the program spells \"" + spelled + "\"";
        }
    }
    return {};
}

TEST(ShownTexts, AUnitIsFoundSpelledOtherwiseThanTheProgramSpellsIt) {
    struct Case {
        const char* label;
        bool fault;
    };
    const Case cases[] = {
        {"Debonding increment,FT:", true},
        {"Release,KSI", true},
        {"&Anchor set ,in:", true},
        {"Axle Weight,Kip", true},
        {"Pjack,K", true},
        {"Elev,IN", true},
        {"&Uniform,KLF:", true},
        {"Load (KIP)", true},
        {"Beam Spac,ft:", false},
        {"Area,in2", false},
        {"Ix'x',in4:", false},
        {"klf/beam", false},
        {"Rebar, fy, ksi", false},
        {"Ld Fact (K):", false},
        {"Wobble Coeff (K), per m:", false},
        {"Total transport stiffness, in-k/radian:", false},
        {"Pjack,kN", false},
        {"Dead Load, composite", false},
        {"Standard Specs (17th ed., 2004) - (9.20)", false},
        {"FT", true},
        {"Kip", true},
        {"ksf", false},
        {"M", false},
        {"DF-M:", false},
        {"In", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!UnitFault(c.label).empty(), c.fault) << "\"" << c.label << "\"";
}

/// The labels `label` shows in a design of `metric` units: its own, then its row's or group's.
std::vector<std::string> LabelsShown(const FieldLabel& label, bool metric) {
    std::vector<std::string> labels{label.Label(metric)};
    std::string_view of = label.Of(metric);
    while (!of.empty()) {
        const std::size_t bar = of.find('|');
        labels.emplace_back(of.substr(0, bar));
        of.remove_prefix(bar == std::string_view::npos ? of.size() : bar + 1);
    }
    return labels;
}

/// Whether `text` is shaped as a label with a unit ("Name,unit", "Name, unit:"): the texts of
/// the sources that set labels and headings as a dialog runs, among their messages.
bool LabelShaped(const std::string& text) {
    static const std::regex shape(R"re(&?[A-Za-z][^,\n]{0,40}, ?[A-Za-z][A-Za-z0-9/\-]*:?)re");
    return std::regex_match(text, shape);
}

TEST(ShownTexts, EveryUnitALabelShowsIsSpelledAsTheProgramSpellsIt) {
    struct Shown {
        std::string where, label;
        bool mayStandAlone = true;
    };
    std::vector<Shown> labels;
    for (const platform::ui::DialogTemplate* t : AllDialogTemplates()) {
        for (const platform::ui::ControlTemplate& c : t->controls)
            labels.push_back({t->caption, c.text, c.kind == platform::ui::ControlKind::Label});
    }
    // The labels of the fields in both unit systems, and of their rows and groups.
    for (const FieldLabel& label : FieldLabels()) {
        for (const bool metric : {false, true}) {
            for (std::string& shown : LabelsShown(label, metric))
                labels.push_back({std::string("the way to ") + label.field->name, shown});
        }
    }
    // The labels and headings the dialogs set as they run (a metric design's units, a grid's
    // headings).
    for (const char* folder : {"app", "controls", "dialogs"}) {
        for (const SourceText& s : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder)) {
            if (LabelShaped(s.text))
                labels.push_back({fs::relative(s.file, KORDEL_SOURCE_DIR).string(), s.text});
        }
    }
    int units = 0;
    for (const Shown& l : labels) {
        const std::string fault = UnitFault(l.label, l.mayStandAlone);
        EXPECT_TRUE(fault.empty()) << l.where << ": \"" << l.label << "\": " << fault;
        units += l.label.find(',') != std::string::npos;
    }
    EXPECT_GT(units, 100) << "the labels with units were not found";
}

// A field's name that quotes its label in parentheses quotes it as the way to the field does
// ("Drape distance (Fix)" and the way's "Fix"): a message's text and its way name one label.
TEST(ShownTexts, AFieldsNameQuotesItsLabelAsItsWayDoes) {
    int quoted = 0;
    for (const FieldLabel& label : FieldLabels()) {
        const std::string name = label.field->name;
        const std::string way = QuotedLabel(label, false);
        const std::string own = way.substr(1, way.find('"', 1) - 1);
        if (name.find("(" + std::string(label.Label(false)) + ")") == std::string::npos &&
            name.find("(" + own + ")") == std::string::npos)
            continue;
        ++quoted;
        EXPECT_NE(name.find("(" + own + ")"), std::string::npos)
            << name << ": the way quotes \"" << own << "\"";
    }
    EXPECT_GT(quoted, 0) << "no field's name quotes its label";
}

}  // namespace
}  // namespace kordel::test
