// The word rules every text the program shows keeps, its dialogs' labels and its messages as its
// report lines: one blank between the words of a sentence and its numbers unpadded there, one way
// of spacing "@", and one name for each place of the strand pattern. Each rule returns what breaks
// it, shown in the text's words, or an empty text where nothing does.
#pragma once

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>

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

}  // namespace kordel::test
