// The word rules every text the program shows keeps, its dialogs' labels and its messages as its
// report lines: one blank between the words of a sentence and its numbers unpadded there, one way
// of spacing "@", and one name for each place of the strand pattern. Each rule returns what breaks
// it, shown in the text's words, or an empty text where nothing does.
#pragma once

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace kordel::test {

/// A text a word rule is fed, and whether the rule is to find it broken: the rows of the tables
/// that hold each rule to the faults it is for and to the texts it leaves alone.
struct WordRuleCase {
    const char* text;
    std::string (*rule)(const std::string&);
    bool broken;
};

/// Whether `text` holds one of `parts`: a rule looks for its pattern only in a text that holds
/// a part every match of it has, as the library's regular expressions are slow to find nothing
/// in the many lines of a report that have none.
template <typename Parts = std::initializer_list<std::string_view>>
bool HoldsAny(std::string_view text, const Parts& parts) {
    for (const std::string_view part : parts)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}

/// The first doubled blank between two words of `text`, its line shown with the blanks in
/// brackets; empty where there is none. A run of blanks lays text out, and is none, at a line's
/// start or end, before or after a colon or an equals sign (a label padded to the column of its
/// value, a status pane's room for its values) and after a printf conversion (a number padded to
/// its field).
inline std::string DoubledBlank(const std::string& text) {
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

/// What pads a number inside the sentence `line` (a note of a report, after its indent): a run of
/// blanks between two words or before a number, whatever stands before it ("At   9.00 ft",
/// "Mu=  -131"), or an equals sign with a blank after it and none before ("fs= 53.7"); the line
/// shown with the blanks in brackets, empty where nothing does. A sentence spaces "=" alike on
/// both sides: "d = 0.8h", "fs=53.7".
inline std::string PaddedInSentence(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = line.find_last_not_of(' ');
    for (std::size_t i = first; i < last; ++i) {
        const bool doubled = line[i] == ' ' && line[i + 1] == ' ';
        const bool oneSided = line[i] == '=' && line[i + 1] == ' ' && i > 0 && line[i - 1] != ' ';
        if (!doubled && !oneSided) continue;
        const std::size_t from = line[i] == '=' ? i + 1 : i;
        const std::size_t to = line.find_first_not_of(' ', from);
        return line.substr(0, from) + "[" + line.substr(from, to - from) + "]" + line.substr(to);
    }
    return {};
}

/// A conversion of `text` that gives its number a field width ("%6.2f", "%5d"): a number padded
/// with blanks wherever it prints short of the width. A least width of one ("%1.0f") pads nothing.
inline std::string PaddedConversion(const std::string& text) {
    static const std::regex padded(R"re(%[-+ #0]*([2-9]|\d\d+)(\.\d+)?(l|ll|z)?[diouxXeEfgG])re");
    std::smatch m;
    return std::regex_search(text, m, padded) ? m.str() : std::string();
}

/// Whether `text` reads as a sentence: three words of small letters in a row ("is not checked",
/// "enter a number"), as no label or heading of a table holds.
inline bool IsSentence(const std::string& text) {
    static const std::regex words(R"re(\b[a-z]{2,} [a-z]{1,} [a-z]{2,}\b)re");
    return std::regex_search(text, words);
}

/// An "@" between two words of `text` with a blank after it and none before ("Section@ Face"),
/// shown with the words about it; empty where there is none. The program writes "@" with a blank
/// on each side between two words ("Section @ Midspan"), with none on either side between a
/// symbol and its place or a count and its spacing ("CG@mid", "12@2.00"), and against the word it
/// opens ("@Beam End:", "L End @anchorage"). A number after it padded to its field ("2@ 2.00" of
/// "%1.0f@%5.2f") lays out an entry of a report's list, and is no word.
inline std::string AtSignSpacing(const std::string& text) {
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = text.find('@'); i != std::string::npos; i = text.find('@', i + 1)) {
        if (i == 0 || i + 1 >= text.size()) continue;
        const std::size_t next = text.find_first_not_of(' ', i + 1);
        if (text[i + 1] == ' ' && letter(text[i - 1]) && next != std::string::npos &&
            letter(text[next])) {
            const std::size_t from = text.rfind(' ', i);
            const std::size_t to = std::min(text.find(' ', i + 2), text.size());
            const std::size_t begin = from == std::string::npos ? 0 : from + 1;
            return text.substr(begin, to - begin);
        }
    }
    return {};
}

/// A name of `text` for a place of the strand pattern other than the program's: its end is the
/// "Beam End" in every title, label and heading ("Pattern at Beam End", "CG @ Beam End",
/// "@ beam end:"), never a "Girder End"; its drape point the "Drape Point" ("drape point" in a
/// sentence), never a depression point ("Depress pt", "depressed pt"), a "Dpt" or a "Drape Pt".
/// The name found, empty where there is none. The girder end of a sentence ("from the left girder
/// end") is the end of the girder, which the rule leaves alone.
inline std::string OtherPlaceName(const std::string& text) {
    static const std::regex other(
        R"re(\b(Girder [Ee]nd|[Dd]epress\w*( p\w*)?|[Dd]pt|[Dd]rape [Pp]t)\b)re");
    std::smatch m;
    return std::regex_search(text, m, other) ? m.str() : std::string();
}

// ---- The words of the report forms -------------------------------------------------------------
// The long form, the short form and the girder summary spell each unit and each quantity one way,
// name the places of the strand pattern as the dialogs do, end every note as a sentence, print
// the columns of a table in the order of their stations, and print no negative zero.

/// A unit of `text` spelled otherwise than the reports spell it, shown with the reports' own
/// spelling; empty where there is none. The reports write a force "kip" (never a lone "k" or "K",
/// nor "Kips"), a moment "k-ft" (never "kip-ft"), a force per length "klf" (never "kip/ft" or
/// "K/ft"), stirrup steel "in2/ft" (never "in2/F"), a length in small letters after its number
/// ("0.50ft", never "0.50FT" or "1.28IN") and a length of strand in "ft" (never "lin ft"). A
/// symbol with its value or index ("k=0.28", "K1=0.3") is no unit, nor the letter of a
/// cross-section type ("LRFD(k) I-Beam comp").
inline std::string OtherUnitSpelling(const std::string& text) {
    struct Other {
        std::regex pattern;  // group 1 the unit
        const char* spelled;
        std::vector<std::string_view> parts;  // one of which each match holds
    };
    static const Other others[] = {
        {std::regex(R"re((?:^|[0-9 ,(/])([kK])(?=$|[ ,)/:;.]))re"), "kip", {"k", "K"}},
        {std::regex(R"re(\b(Kips?|kips|KIPS?)\b)re"), "kip", {"Kip", "kip", "KIP"}},
        {std::regex(R"re(\b(kips?-ft|K-ft|ft-kips?|ft-k)\b)re"), "k-ft", {"kip", "K-ft", "ft-k"}},
        {std::regex(R"re(\b(kips?/ft|[kK]/ft|[kK]/F)\b)re"), "klf", {"kip", "k/", "K/"}},
        {std::regex(R"re(\b(in2/F)\b)re"), "in2/ft", {"in2/F"}},
        {std::regex(R"re([0-9] ?(FT|Ft)\b)re"), "ft", {"FT", "Ft"}},
        {std::regex(R"re([0-9] ?(IN)\b)re"), "in", {"IN"}},
        {std::regex(R"re(\b(lin\.? ?ft)\b)re"), "ft", {"lin"}},
    };
    for (const Other& o : others) {
        if (!HoldsAny(text, o.parts)) continue;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), o.pattern);
             m != std::sregex_iterator(); ++m) {
            const auto at = static_cast<std::size_t>(m->position(1));
            if (at >= 5 && text.compare(at - 5, 5, "LRFD(") == 0) continue;
            return "\"" + m->str(1) + "\", which the reports spell \"" + o.spelled + "\"";
        }
    }
    return {};
}

/// The names of the quantities of `line` that join a subscript to their symbol ("Av_prv,in2/ft",
/// "Fl_prov=", "(Vr_max/Vu)"), as printed: before a unit's comma, an equals sign or a slash.
inline std::vector<std::string> SubscriptedQuantities(const std::string& line) {
    static const std::regex name(
        R"re((?:^|[^A-Za-z0-9'_-])([A-Za-z][A-Za-z0-9']*[_-][A-Za-z0-9]+)(?= ?[,=/]))re");
    std::vector<std::string> names;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), name); m != std::sregex_iterator();
         ++m)
        names.push_back(m->str(1));
    return names;
}

/// Whether `a` and `b` are two spellings of one quantity: the same name but for the mark that
/// joins its subscript ("Av_prv" and "Av-prv"). The reports join every subscript with "_".
inline bool OtherSpellingOf(const std::string& a, const std::string& b) {
    if (a == b || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool joins = (a[i] == '_' || a[i] == '-') && (b[i] == '_' || b[i] == '-');
        if (a[i] != b[i] && !joins) return false;
    }
    return true;
}

/// The note that begins at line `i` of `lines` ("Note: ..."), with the lines that go on with it
/// (a line whose first word begins with a small letter) joined, where it is not a sentence: a
/// capital letter after "Note: " and a full stop at its end. Empty where it is one, or where
/// line `i` begins no note.
inline std::string UnfinishedNote(const std::vector<std::string>& lines, std::size_t i) {
    const auto first = [](const std::string& l) { return l.find_first_not_of(' '); };
    if (i >= lines.size() || first(lines[i]) == std::string::npos ||
        lines[i].compare(first(lines[i]), 6, "Note: ") != 0)
        return {};
    std::string note = lines[i].substr(first(lines[i]));
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
        const std::size_t at = first(lines[j]);
        if (at == std::string::npos || !std::islower(static_cast<unsigned char>(lines[j][at])))
            break;
        note += ' ' + lines[j].substr(at);
    }
    while (!note.empty() && note.back() == ' ') note.pop_back();
    const bool capital = note.size() > 6 && std::isupper(static_cast<unsigned char>(note[6]));
    return capital && note.back() == '.' ? std::string() : note;
}

/// Where a line of stations ("Location:", "Loc (ft)", "Loc(m)", its places after the label)
/// prints a place before one that lies nearer the girder's left end: the two places, empty where
/// they stand in order or `line` is no line of stations.
inline std::string StationsOutOfOrder(const std::string& line) {
    static const std::regex lead(R"re(^(Location:|Loc ?\((ft|m)\)))re");
    static const std::regex place(R"re(-?[0-9]+\.[0-9]+)re");
    std::smatch m;
    if (line.rfind("Loc", 0) != 0 || !std::regex_search(line, m, lead)) return {};
    const std::string places = m.suffix();
    std::string before;
    for (auto p = std::sregex_iterator(places.begin(), places.end(), place);
         p != std::sregex_iterator(); ++p) {
        if (!before.empty() && std::stod(p->str()) < std::stod(before))
            return before + " before " + p->str();
        before = p->str();
    }
    return {};
}

/// A name the reports once gave a place of the strand pattern, which the dialogs name otherwise:
/// "Beam Mid" (the pattern's "Drape Point", the tendons' "Mid-Length"), "CGend" and "CGmid" (its
/// centroid at the "Beam End" and at the "Drape Point"), and "Dep.Pt" for the "DepPt" a column
/// of the drape point is headed elsewhere. The name found, empty where there is none.
inline std::string OtherReportPlaceName(const std::string& text) {
    static const std::regex other(R"re(\b(Beam [Mm]id|CGend|CGmid|Dep\.Pt)\b)re");
    std::smatch m;
    if (!HoldsAny(text, {"Beam ", "CGend", "CGmid", "Dep.Pt"})) return {};
    return std::regex_search(text, m, other) ? m.str() : std::string();
}

/// A word of `text` the reports once misspelt ("Concete"), empty where there is none.
inline std::string MisspeltWord(const std::string& text) {
    static const std::regex misspelt(R"re(\b(Concete)\b)re");
    std::smatch m;
    if (!HoldsAny(text, {"Concete"})) return {};
    return std::regex_search(text, m, misspelt) ? m.str() : std::string();
}

/// A number of `text` printed as a negative zero ("-0.00", "-0"), as printf prints a small
/// negative value rounded to nothing; empty where there is none.
inline std::string NegativeZero(const std::string& text) {
    static const std::regex zero(
        R"re((?:^|[^A-Za-z0-9_.-])(-(?:0+\.?0*|\.0+))(?![A-Za-z0-9_.]))re");
    std::smatch m;
    if (!HoldsAny(text, {"-0", "-."})) return {};
    return std::regex_search(text, m, zero) ? m.str(1) : std::string();
}

// ---- The words of the dialogs, menus, views and tools ------------------------------------------

/// A place of the strand pattern or of a tendon named bare in `text`: an "end", "mid" or "drape"
/// with no more to it ("CG@end", "Elev Mid", "@ drape", "Pattern at Midspan", "P/T L End", "CG at
/// mid"), or a letter ("cg@E"). The pattern's places are the "Beam End" and the "Drape Point" (in
/// a sentence "the girder end", "the drape point"); a tendon's vertex, the middle of the girder's
/// length, is its "Mid-Length" (in a sentence "mid-length"), no drape point and no midspan. The
/// name found,
/// empty where there is none. An end that is no place ("Stress End", the end a tendon is jacked
/// from, the "@end of anchor zone") is not taken for one, nor is the girder's midspan ("Section
/// @ Midspan", "fb @ mid").
inline std::string BarePlaceName(const std::string& text) {
    static const std::regex bare(
        R"re(\b(CG|cg|Elev|Pattern|P/T)\s*(@|at)?\s*(L |the )?)re"
        R"re((end|End|mid|Mid|midspan|Midspan|drape|Drape)\b(?!\s*[Pp]oint|-[Ll]ength))re"
        R"re(|(^|\s)@\s*(end|End|drape|Drape)\b(?!\s*[Pp]oint|\s+of\b)|\b(CG|cg)@[EM]\b)re");
    std::smatch m;
    if (!HoldsAny(text, {"end", "End", "mid", "Mid", "rape", "G@", "g@"})) return {};
    return std::regex_search(text, m, bare) ? m.str() : std::string();
}

/// What tells the labels `us` and `metric` of one field apart beyond their units: a field shows
/// one label in both unit systems ("Height,in:" and "Height,m:"), its unit after its last comma
/// alone differing, and its colon alike. Both labels shown, empty where they agree.
inline std::string LabelsDifferBeyondUnit(const std::string& us, const std::string& metric) {
    const auto name = [](std::string label) {
        const std::size_t comma = label.rfind(',');
        const bool colon = !label.empty() && label.back() == ':';
        if (comma != std::string::npos) label.erase(comma);
        return colon && label.back() != ':' ? label + ":" : label;
    };
    return name(us) == name(metric) ? std::string() : "\"" + us + "\" and \"" + metric + "\"";
}

/// The words of a menu item as its dialog's title takes them: without its mnemonics, its
/// accelerator and its ellipsis ("&Open...\tCtrl+O" is "Open"), an ampersand doubled to show it
/// as one ("Load && Resistance Factors...").
inline std::string ItemWords(std::string item) {
    item = item.substr(0, item.find('\t'));
    std::string words;
    for (std::size_t i = 0; i < item.size(); ++i) {
        if (item[i] != '&') {
            words += item[i];
        } else if (i + 1 < item.size() && item[i + 1] == '&') {
            words += item[++i];
        }
    }
    item = words;
    while (!item.empty() && (item.back() == '.' || item.back() == ' ')) item.pop_back();
    return item;
}

/// Whether the dialog titled `title` is titled as the menu item `item` that opens it names it:
/// the item's words stand in the title as they stand in the item ("Load Tables..." opens
/// "Generate Load Tables"; "Bridge Section Geometry..." may not open "Geometry" nor "Camber
/// Multipliers..." "Camber and Deflection Multipliers"). What breaks it, empty where nothing.
inline std::string TitleUnlikeItem(const std::string& item, const std::string& title) {
    const std::string words = ItemWords(item);
    if (words.empty() || title.find(words) != std::string::npos) return {};
    return "\"" + item + "\" opens \"" + title + "\"";
}

/// A word of `opener` (a button or an item) that the title `title` of the dialog it opens spells
/// otherwise: two words of one stem (six letters or more alike) that differ beyond a plural's
/// "s" ("Detensioning Sequence..." opening "Detension Sequence"). Both words, empty where none.
inline std::string OtherSpelling(const std::string& opener, const std::string& title) {
    static const std::regex word(R"re([A-Za-z]+)re");
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
             it != std::sregex_iterator(); ++it)
            out.push_back(it->str());
        return out;
    };
    for (const std::string& a : words(opener)) {
        for (const std::string& b : words(title)) {
            if (a == b || a + "s" == b || b + "s" == a) continue;
            std::size_t same = 0;
            while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
            if (same >= 6) return a + "/" + b;
        }
    }
    return {};
}

/// A dash between two words of `text` with a blank on one side only ("Rebar- Transverse",
/// "Rebar -Transverse"): the program writes it spaced on both sides ("Longitudinal Rebar -
/// Elevation View") or on neither ("Post-Tensioning"). The words about it, empty where none.
inline std::string UnevenDash(const std::string& text) {
    static const std::regex uneven(R"re([A-Za-z]- [A-Za-z]|[A-Za-z] -[A-Za-z])re");
    std::smatch m;
    return std::regex_search(text, m, uneven) ? m.str() : std::string();
}

/// The first heading of `headings` (a table's columns) that heads two of them, empty where each
/// column has its own.
inline std::string RepeatedHeading(const std::vector<std::string>& headings) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (headings[i].empty()) continue;
        for (std::size_t j = i + 1; j < headings.size(); ++j) {
            if (headings[j] == headings[i]) return headings[i];
        }
    }
    return {};
}

/// A number of `text` written with an exponent ("4.162314256e-07", "1e+06"), which no field of
/// the program reads back; empty where there is none.
inline std::string ExponentNumber(const std::string& text) {
    static const std::regex exponent(R"re(\b[0-9]+(\.[0-9]*)?[eE][-+]?[0-9]+\b)re");
    std::smatch m;
    return std::regex_search(text, m, exponent) ? m.str() : std::string();
}

}  // namespace kordel::test
