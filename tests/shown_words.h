// The word rules every text the program shows keeps, its dialogs' labels and its messages as its
// report lines: one blank between the words of a sentence and its numbers unpadded there, one way
// of spacing "@", and one name for each place of the strand pattern. Each rule returns what breaks
// it, shown in the text's words, or an empty text where nothing does.
#pragma once

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace kordel::test {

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

// ---- The words of the dialogs, menus, views and tools ------------------------------------------

/// A place of the strand pattern or of a tendon named bare in `text`: an "end", "mid" or "drape"
/// with no more to it ("CG@end", "Elev Mid", "@ drape", "Pattern at Midspan", "P/T L End", "CG at
/// mid"), or a letter ("cg@E"). The pattern's places are the "Beam End" and the "Drape Point" (in
/// a sentence "the girder end", "the drape point"); a tendon's vertex, the middle of the girder's
/// length, is its "Mid-Length" (in a sentence "mid-length"), no drape point and no midspan. The
/// name found,
/// empty where there is none. An end that is no place ("Stress End", the end a tendon is jacked
/// from) is not taken for one, nor is the girder's midspan ("Section @ Midspan", "fb @ mid").
inline std::string BarePlaceName(const std::string& text) {
    static const std::regex bare(
        R"re(\b(CG|cg|Elev|Pattern|P/T)\s*(@|at)?\s*(L |the )?)re"
        R"re((end|End|mid|Mid|midspan|Midspan|drape|Drape)\b(?!\s*[Pp]oint|-[Ll]ength))re"
        R"re(|(^|\s)@\s*(end|End|drape|Drape)\b(?!\s*[Pp]oint)|\b(CG|cg)@[EM]\b)re");
    std::smatch m;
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

/// A number of `text` printed as a negative zero ("-0", "-0.00"): round-off shown with a sign
/// that no value has. The number, empty where there is none. A minus after a letter, a digit or
/// a point is no sign ("L1-0", "x-0"), and a zero with an exponent ("-0e5") is not what it reads.
inline std::string NegativeZero(const std::string& text) {
    static const std::regex zero(R"re((^|[^0-9A-Za-z.])(-0(\.0+)?)(?![0-9eE.]))re");
    std::smatch m;
    return std::regex_search(text, m, zero) ? m.str(2) : std::string();
}

/// A number of `text` written with an exponent ("4.162314256e-07", "1e+06"), which no field of
/// the program reads back; empty where there is none.
inline std::string ExponentNumber(const std::string& text) {
    static const std::regex exponent(R"re(\b[0-9]+(\.[0-9]*)?[eE][-+]?[0-9]+\b)re");
    std::smatch m;
    return std::regex_search(text, m, exponent) ? m.str() : std::string();
}

}  // namespace kordel::test
