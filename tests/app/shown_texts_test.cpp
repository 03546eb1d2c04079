// The words the program shows, held to one way of writing them: every title, label, menu item
// and message with one blank between its words (runs of blanks only where they lay text out in
// columns) and no number padded to a field in a sentence, "@" spaced one way, the places of the
// strand pattern named alike (the Beam End and the Drape Point), and every unit a label shows
// spelled as the program spells it everywhere (ft, ksi, kip, in, mm) and written one way after its
// label, "Label,unit" with no blank on either side of the comma, in a US and in a metric design
// alike; and a field's name quoting its label as the way to it quotes it.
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
#include "tests/shown_words.h"

namespace kordel::test {
namespace {

namespace fs = std::filesystem;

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

TEST(ShownTexts, TheWordRulesFindWhatBreaksThem) {
    const WordRuleCase cases[] = {
        // "@" between two words stands between blanks, or against what it joins or opens.
        {"Section@ Face of L Bearing", AtSignSpacing, true},
        {"Vert. spacing@ drape point:", AtSignSpacing, true},
        {"Section @ Face of L Bearing", AtSignSpacing, false},
        {"CG@mid,in", AtSignSpacing, false},
        {"@Beam End: cg=%6.2f in", AtSignSpacing, false},
        {"L End @anchorage", AtSignSpacing, false},
        {" %2.0f@%4.2f", AtSignSpacing, false},
        {"   2@ 2.00/ 2.00 for 5.0,", AtSignSpacing, false},
        {"Draped @:", AtSignSpacing, false},
        // The places of the strand pattern by one name each.
        {"Pattern at Girder End", OtherPlaceName, true},
        {"CG @ Girder end", OtherPlaceName, true},
        {"Pattern at Depression Point", OtherPlaceName, true},
        {"CG @ Depress pt", OtherPlaceName, true},
        {"Draped Strands: (depressed pt:%7.3f ft (%5.3fL))", OtherPlaceName, true},
        {"@ Dpt:", OtherPlaceName, true},
        {"Pattern @ Drape Pt.", OtherPlaceName, true},
        {"Pattern at Beam End", OtherPlaceName, false},
        {"CG @ Drape Point", OtherPlaceName, false},
        {"Draped Strands: (drape point:%7.3f ft (%5.3fL))", OtherPlaceName, false},
        {"the section properties 12.50 ft from the left girder end are not positive",
         OtherPlaceName, false},
        {"Release Tension (Lt, DepPt)", OtherPlaceName, false},
        // A sentence's numbers unpadded, with one blank between its words.
        {"Note: From  10.50 to 105.00 ft c/ds exceeds 0.6", PaddedInSentence, true},
        {"Note: Hogging Mu=  -131 k-ft at 0.00 ft is not checked", PaddedInSentence, true},
        {"Note: At 9.00 ft c/ds exceeds 0.6: fs= 53.7 ksi from the strains", PaddedInSentence,
         true},
        {"Note: From 10.50 to 105.00 ft c exceeds 0.6 ds: fs=53.7 ksi, below fy=60.0 ksi.",
         PaddedInSentence, false},
        {"Note: No tension steel developed at 0.0L; taken there: d = 0.8h.", PaddedInSentence,
         false},
        {"      has no live load to rate: its rating factors print as 999.00.", PaddedInSentence,
         false},
        {"the overall height of the deck (%5.2f).", PaddedConversion, true},
        {"Note: At %6.2f ft the tension steel is girder bars alone", PaddedConversion, true},
        {"The drape point at %.2f ft from the bearing lies beyond mid-span", PaddedConversion,
         false},
        {" %1.0f@%5.3f/%5.3f for %4.2f,", PaddedConversion, true},
        {"Case %d of %d", PaddedConversion, false},
    };
    for (const WordRuleCase& c : cases)
        EXPECT_EQ(!c.rule(c.text).empty(), c.broken) << "\"" << c.text << "\"";
}

TEST(ShownTexts, TheScreensWordRulesFindWhatBreaksThem) {
    const WordRuleCase cases[] = {
        // A place of the pattern or of a tendon by its whole name.
        {"CG@end,in", BarePlaceName, true},
        {"CG@mid,m", BarePlaceName, true},
        {"Elev End,in", BarePlaceName, true},
        {"Elev Mid,m", BarePlaceName, true},
        {"@ drape", BarePlaceName, true},
        {"@ end", BarePlaceName, true},
        {"Post-Tensioning Pattern at End", BarePlaceName, true},
        {"Post-Tensioning Pattern at Midspan", BarePlaceName, true},
        {"CG End,in", BarePlaceName, true},
        {"P/T L End", BarePlaceName, true},
        {"cg@mid=%7.3f %s", BarePlaceName, true},
        {"cg@E(%s)", BarePlaceName, true},
        {"CG(%s) @", BarePlaceName, false},
        {"CG at mid", BarePlaceName, true},
        {"CG @ Beam End,in", BarePlaceName, false},
        {"CG @ Drape Point,m", BarePlaceName, false},
        {"Elev @ Drape Point,in", BarePlaceName, false},
        {"Post-Tensioning Pattern at Mid-Length", BarePlaceName, false},
        {"CG @ Mid-Length,in", BarePlaceName, false},
        {"CG at the girder end", BarePlaceName, false},
        {"CG at the drape point", BarePlaceName, false},
        {"Stress End", BarePlaceName, false},
        {"L End: @anchorage: %s, @end of anchor zone: %s", BarePlaceName, false},
        {"End Debonding", BarePlaceName, false},
        {"Section @ Midspan", BarePlaceName, false},
        {"fb @ mid", BarePlaceName, false},
        // A dash spaced alike on both sides.
        {"Rebar- Transverse...", UnevenDash, true},
        {"Rebar -Transverse", UnevenDash, true},
        {"Longitudinal Rebar - Elevation View", UnevenDash, false},
        {"Post-Tensioning", UnevenDash, false},
        {"(-) Tension:", UnevenDash, false},
        // No number printed as a negative zero or with an exponent.
        {"-0.00", NegativeZero, true},
        {" -0", NegativeZero, true},
        {"Camber: -0.0 in", NegativeZero, true},
        {"-0.01", NegativeZero, false},
        {"0.00", NegativeZero, false},
        {"L1-0 x-0 -0e5", NegativeZero, false},
        {"4.162314256e-07", ExponentNumber, true},
        {"1e+06", ExponentNumber, true},
        {"0.000000416231", ExponentNumber, false},
        {"Ixx,m4", ExponentNumber, false},
    };
    for (const WordRuleCase& c : cases)
        EXPECT_EQ(!c.rule(c.text).empty(), c.broken) << "\"" << c.text << "\"";

    struct Pair {
        const char* a;
        const char* b;
        std::string (*rule)(const std::string&, const std::string&);
        bool broken;
    };
    const Pair pairs[] = {
        // One label for a field in both units, its colon alike.
        {"height,in", "Height,m", LabelsDifferBeyondUnit, true},
        {"decking,in", "thickness,m", LabelsDifferBeyondUnit, true},
        {"V/S,in:", "VS,m", LabelsDifferBeyondUnit, true},
        {"Area,in2:", "Area,m2", LabelsDifferBeyondUnit, true},
        {"Weight:", "Wt.,kN:", LabelsDifferBeyondUnit, true},
        {"Height,in:", "Height,m:", LabelsDifferBeyondUnit, false},
        {"Wobble Coeff (K),per ft:", "Wobble Coeff (K),per m:", LabelsDifferBeyondUnit, false},
        {"Weight:", "Weight:", LabelsDifferBeyondUnit, false},
        // A dialog titled as the menu item that opens it names it.
        {"Bridge Section Geometry...", "Geometry", TitleUnlikeItem, true},
        {"Camber Multipliers...", "Camber and Deflection Multipliers", TitleUnlikeItem, true},
        {"Beam Sections...", "Section Library", TitleUnlikeItem, true},
        {"Live Load Vehicles...", "Truck Library Maintenance", TitleUnlikeItem, true},
        {"Load Tables...", "Generate Load Tables", TitleUnlikeItem, false},
        {"Load && Resistance Factors...", "Load & Resistance Factors", TitleUnlikeItem, false},
        {"&Options...", "User Options", TitleUnlikeItem, false},
        {"&New Design\tCtrl+N", "Initialize New Design", TitleUnlikeItem, false},
        {"Prestressing (Post-Tensioning)...", "Prestressing (Post-Tensioning)", TitleUnlikeItem,
         false},
        // A button and its dialog spell their words alike.
        {"Detensioning Sequence...", "Detension Sequence", OtherSpelling, true},
        {"Detensioning Sequence...", "Detensioning Sequence", OtherSpelling, false},
        {"Segments...", "Girder Segment Details", OtherSpelling, false},
        {"Edit Post-Tensioning Pattern...", "Post-Tensioning Tendons", OtherSpelling, false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(!p.rule(p.a, p.b).empty(), p.broken) << "\"" << p.a << "\", \"" << p.b << "\"";

    EXPECT_EQ(RepeatedHeading({"Loc", "Loc", "Camber"}), "Loc");
    EXPECT_EQ(RepeatedHeading({"Point", "Loc", "Camber", ""}), "");
    EXPECT_EQ(RepeatedHeading({"", "", "(ft)"}), "") << "unit rows leave cells empty";
}

// Every dialog with both buttons has OK before Cancel: to its left on one row, above it in a
// column, as the toolkit's own dialogs place them.
TEST(ShownTexts, OkStandsBeforeCancelInEveryDialog) {
    int dialogs = 0;
    for (const platform::ui::DialogTemplate* t : AllDialogTemplates()) {
        const platform::ui::ControlTemplate* ok = t->Control(platform::ui::kIdOk);
        const platform::ui::ControlTemplate* cancel = t->Control(platform::ui::kIdCancel);
        if (!ok || !cancel) continue;
        ++dialogs;
        const bool row = std::abs(ok->rect.top - cancel->rect.top) < 4;
        EXPECT_TRUE(row ? ok->rect.left < cancel->rect.left : ok->rect.top < cancel->rect.top)
            << t->caption << ": \"" << cancel->text << "\" before \"" << ok->text << "\"";
    }
    EXPECT_GT(dialogs, 30);
}

/// A text the program shows, where it stands, and whether it is laid out in the columns of a
/// report, a printed sheet or a view (`laidOut`), where runs of blanks and padded numbers set
/// the columns.
struct ShownText {
    std::string where, text;
    bool laidOut = false;
};

/// Every title, label and menu item of the program, the labels of its fields in both unit
/// systems, and the texts of its sources: its messages, the labels its dialogs set, the string
/// table, the lines of its reports, printed sheets and views.
std::vector<ShownText> AllShownTexts() {
    std::vector<ShownText> texts;
    for (const platform::ui::DialogTemplate* t : AllDialogTemplates()) {
        texts.push_back({"the title of " + t->caption, t->caption});
        for (const platform::ui::ControlTemplate& c : t->controls)
            texts.push_back({t->caption, c.text});
    }
    for (int menu : {IDR_MAINFRAME, IDR_KORDELTYPE}) {
        std::vector<std::string> items;
        MenuTexts(res::LoadMenu(menu).items, items);
        for (std::string& item : items) texts.push_back({"a menu", std::move(item)});
    }
    for (const FieldLabel& label : FieldLabels()) {
        for (const bool metric : {false, true}) {
            texts.push_back({std::string("the way to ") + label.field->name, label.Label(metric)});
            texts.push_back(
                {std::string("the way to ") + label.field->name, std::string(label.Of(metric))});
        }
    }
    for (const char* folder : {"app", "batch", "controls", "dialogs", "document", "engine",
                               "libraries", "platform", "resources"}) {
        for (const SourceText& s : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder))
            texts.push_back({fs::relative(s.file, KORDEL_SOURCE_DIR).string(), s.text});
    }
    for (const char* folder : {"report", "views", "drawing"}) {
        for (const SourceText& s : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder))
            texts.push_back({fs::relative(s.file, KORDEL_SOURCE_DIR).string(), s.text, true});
    }
    return texts;
}

TEST(ShownTexts, EveryTitleLabelMessageAndReportLineKeepsTheWordRules) {
    int checked = 0;
    int sentences = 0;
    for (const ShownText& t : AllShownTexts()) {
        ++checked;
        const std::string at = AtSignSpacing(t.text);
        EXPECT_TRUE(at.empty()) << t.where << ": \"" << at << "\": \"@\" between two words "
                                << "stands between blanks (\"Section @ Midspan\")";
        const std::string place = OtherPlaceName(t.text);
        EXPECT_TRUE(place.empty()) << t.where << ": \"" << t.text << "\" names a place of the "
                                   << "strand pattern \"" << place << "\": the program says "
                                   << "\"Beam End\" and \"Drape Point\"";
        // Every text names a place of the pattern or of a tendon whole.
        const std::string bare = BarePlaceName(t.text);
        EXPECT_TRUE(bare.empty())
            << t.where << ": \"" << t.text << "\" names a place bare (\"" << bare
            << "\"): the pattern's are the \"Beam End\" and the \"Drape Point\", a tendon's "
            << "vertex its \"Mid-Length\"";
        // The screen's words: its dialogs, menus, messages, views and printed sheets (the
        // reports' lines hold ReportWordsTest's rules).
        if (!t.where.starts_with("report/")) {
            const std::string dash = UnevenDash(t.text);
            EXPECT_TRUE(dash.empty()) << t.where << ": \"" << t.text << "\" spaces a dash on one "
                                      << "side only (\"" << dash << "\")";
        }
        // The columns of a report, a sheet or a view are laid out with blanks and padded numbers;
        // their notes are sentences.
        const bool note = t.text.find("Note: ") != std::string::npos;
        if (t.laidOut && !note) continue;
        const std::string doubled = DoubledBlank(t.text);
        EXPECT_TRUE(doubled.empty()) << t.where << ": \"" << doubled << "\"";
        if (!IsSentence(t.text) && !note) continue;
        ++sentences;
        const std::string padded = PaddedConversion(t.text);
        EXPECT_TRUE(padded.empty()) << t.where << ": \"" << t.text << "\" pads a number of its "
                                    << "sentence (" << padded << ")";
    }
    EXPECT_GT(checked, 5000) << "the program's texts were not found";
    EXPECT_GT(sentences, 500) << "the program's sentences were not found";
}

/// The units the program spells, in the case it spells them.
const char* const kUnits[] = {"in",  "ft",  "mm",  "cm",  "m",   "kip", "k",   "lb", "kN",  "N",
                              "ksi", "ksf", "klf", "kcf", "psi", "MPa", "kPa", "kg", "deg", "days"};

/// What is wrong with the unit of `label` ("Label,unit", the unit after its last comma, or in
/// parentheses at its end: "Load (kip)"), a mnemonic's '&' and a closing colon dropped; empty
/// where nothing is. A blank before the comma is stray, and one after it before a unit (the
/// program writes "Label,unit", "Wobble Coeff (K),per ft"); a unit is spelled in the case of the
/// program's (kUnits: "ft", never "FT" or "Ft"); kip is no lone "K" or "k", nor "kips" (that
/// letter stands only in a unit of more parts, a moment written force first as the reports write
/// it: "k-ft", "kN-m", "k-in/radian", never "in-k/radian"). A label's unit stands after its
/// comma, not in parentheses ("Specify,ksi", not "Specify (ksi)"), and its name holds no comma of
/// its own ("Rebar fy,ksi", not "Rebar, fy,ksi"). A symbol in parentheses ("Ld Fact (K)") is no
/// unit; a label of a word alone (`mayStandAlone`: no button's, "In" of a zoom) is a unit
/// standing after its field ("ksf") where it is one.
std::string UnitFault(std::string label, bool mayStandAlone = true) {
    std::erase(label, '&');
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    if (label.find(" ,") != std::string::npos) return "a blank before its comma";
    std::string unit;
    bool parenthesised = false;
    bool alone = false;
    bool blankAfterComma = false;
    if (const std::size_t comma = label.rfind(','); comma != std::string::npos) {
        unit = label.substr(comma + 1);
        blankAfterComma = unit.starts_with(' ');
        unit.erase(0, unit.find_first_not_of(' '));
    } else if (const std::size_t open = label.rfind('(');
               open != std::string::npos && label.back() == ')') {
        unit = label.substr(open + 1, label.size() - open - 2);
        parenthesised = true;
    } else if (mayStandAlone && label.size() >= 2 && label.size() <= 10) {
        unit = label;  // a unit standing alone after its field ("klf/beam"), or a name ("DF-M")
        alone = true;
    }
    // A unit per a length ("per ft") is a unit of one word.
    if (blankAfterComma && (unit.starts_with("per ") || unit == "%"))
        return "a blank between its comma and its unit, which the program writes \"Label,unit\"";
    if (unit.starts_with("per ")) unit.erase(0, 4);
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
    for (const std::string& part : parts) {
        const bool letterK = lower(part) == "k" && parts.size() == 1 && !parenthesised && !alone;
        if (letterK || lower(part) == "kips")
            return "\"" + part + "\", which the program spells \"kip\"";
    }
    static const std::regex lengthFirst(R"re(\b(in|ft|m|mm)-(k|kip|kN|N)\b)re");
    if (std::regex_search(unit, lengthFirst))
        return "a moment written length first, which the program writes force first (\"k-ft\")";
    // A unit of the program's, "%" among them; a "K" in parentheses is a symbol ("Ld Fact (K)").
    const bool known =
        unit == "%" || (!parts.empty() && lower(parts.front()) != "k" &&
                        std::any_of(std::begin(kUnits), std::end(kUnits), [&](const char* u) {
                            return lower(parts.front()) == lower(u);
                        }));
    if (parenthesised && known && label.find('(') > 0)
        return "its unit in parentheses, which the program writes after a comma: \"Label,unit\"";
    if (!parenthesised && !alone && known && label.rfind(',') != label.find(','))
        return "a comma in its name before the comma of its unit";
    if (blankAfterComma && !parts.empty() &&
        std::any_of(std::begin(kUnits), std::end(kUnits),
                    [&](const char* u) { return lower(parts.front()) == lower(u); }))
        return "a blank between its comma and its unit, which the program writes \"Label,unit\"";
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
        {"Rebar fy,ksi", false},
        {"Rebar, fy,ksi", true},
        {"Rebar, fy, ksi", true},
        {"Debonding increment, ft:", true},
        {"Elevation, m", true},
        {"c.g., in:", true},
        {"Axle Weights, kip", true},
        {"Total transport stiffness, k-in/radian:", true},
        {"Section Coordinates, m", true},
        {"Area, m2", true},
        {"Jacking Force, ecc", false},
        {"Zone 2, spacing", false},
        {"Ld Fact (K):", false},
        {"Wobble Coeff (K), per m:", true},
        {"Wobble Coeff (K),per m:", false},
        {"Relative Humidity (H),%:", false},
        {"Total transport stiffness,in-k/radian:", true},
        {"Total transport stiffness,m-kN/radian:", true},
        {"Total transport stiffness,k-in/radian:", false},
        {"Total transport stiffness,kN-m/radian:", false},
        {"Range,k-ft:", false},
        {"Ranges,kips:", true},
        {"Ranges,kip:", false},
        {"S&pecify (MPa):", true},
        {"Specify (%):", true},
        {"Specify,%:", false},
        {"(k-ft)", false},
        {"(ft-k)", true},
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
    // headings), and those of the views (a graph's "Ranges,kip:"); the units a grid's second
    // heading row shows alone, in parentheses ("(kip-ft)").
    static const std::regex unitCell(R"re(\([A-Za-z][A-Za-z0-9/\-]*\))re");
    for (const char* folder : {"app", "controls", "dialogs", "views", "drawing"}) {
        for (const SourceText& s : SourceTexts(fs::path(KORDEL_SOURCE_DIR) / folder)) {
            if (LabelShaped(s.text) || std::regex_match(s.text, unitCell))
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

// The words the report forms hold (tests/shown_words.h) hold in every text of the program too: no
// word once misspelt ("Concete") and no name the reports once gave a place of the strand
// pattern ("Beam Mid", "CGend", "Dep.Pt"), in a dialog, a message, a view or a printed sheet.
TEST(ShownTexts, NoTextNamesAPlaceOrSpellsAWordAsTheReportsOnceDid) {
    int checked = 0;
    for (const ShownText& t : AllShownTexts()) {
        ++checked;
        for (std::string (*rule)(const std::string&) : {MisspeltWord, OtherReportPlaceName}) {
            const std::string fault = rule(t.text);
            EXPECT_TRUE(fault.empty())
                << t.where << ": \"" << fault << "\" in \"" << t.text << "\"";
        }
    }
    EXPECT_GT(checked, 5000) << "the program's texts were not found";
}

// A field shows one label in a US and in a metric design, its unit alone differing (Section
// Properties' "Height,in:" and "Height,m:", Loads' "Weight:" with its unit after the field),
// and so do the row or group it stands in.
TEST(ShownTexts, EveryFieldShowsOneLabelInBothUnits) {
    int fields = 0;
    for (const FieldLabel& label : FieldLabels()) {
        ++fields;
        const std::string own = LabelsDifferBeyondUnit(label.Label(false), label.Label(true));
        EXPECT_TRUE(own.empty()) << label.field->name << ": " << own;
        const std::vector<std::string> us = LabelsShown(label, false);
        const std::vector<std::string> metric = LabelsShown(label, true);
        ASSERT_EQ(us.size(), metric.size()) << label.field->name;
        for (std::size_t i = 1; i < us.size(); ++i) {
            const std::string of = LabelsDifferBeyondUnit(us[i], metric[i]);
            EXPECT_TRUE(of.empty()) << label.field->name << ": " << of;
        }
    }
    EXPECT_GT(fields, 100);
}

}  // namespace
}  // namespace kordel::test
