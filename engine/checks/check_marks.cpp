// The failing marks of a report, found in its text so that every check any block marks counts,
// also one added to a block later. The report's tables are fixed-pitch: a marked value is named
// by the table it sits in, its row, and the station and location printed in the same columns.
#include "engine/checks/check_marks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

#include "document/kordel_doc.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

/// A run of text in a line: [begin, end).
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Span> NumberSpans(const std::string& line);
std::vector<Span> Words(const std::string& line);
std::vector<Span> CellsOf(const std::string& line, const std::vector<Span>& numbers);

/// True when `next` underlines `line` as a block's heading: `line` is words, no table's cells
/// (no value, nor the "--" of a value not formed), and `next` is dashes only, about as long as
/// its text. A row of a table is never a heading, whatever its values: the row of bonded
/// reinforcement that reads "--" in every column stands over the table's closing rule, which is
/// as wide as the row. (The rule under a table's column headings is far longer than they are.)
bool Underlines(const std::string& line, const std::string& next) {
    const std::string text = Trimmed(line);
    if (!CellsOf(line, NumberSpans(line)).empty()) return false;
    const std::string rule = Trimmed(next);
    if (text.empty() || rule.size() < 3 || rule.find_first_not_of('-') != std::string::npos)
        return false;
    const auto diff = static_cast<long>(rule.size()) - static_cast<long>(text.size());
    return diff >= -1 && diff <= 1;
}

/// The numbers of `line`: an optional sign, digits with an optional fraction, and a station's
/// or a location's unit glued to it ("0.05L", "2.84ft", "0.866m"). A run that continues a word
/// ("Fl_prov", "Vehicle1"), a fraction that goes on ("2.5.2.6.2") or digits glued to a word or
/// a parenthesis (".5PPmLb:", ".5(P+") is none.
std::vector<Span> NumberSpans(const std::string& line) {
    std::vector<Span> spans;
    const std::size_t n = line.size();
    std::size_t p = 0;
    while (p < n) {
        const char c = line[p];
        const char prev = p > 0 ? line[p - 1] : ' ';
        const bool digitNext = p + 1 < n && IsDigit(line[p + 1]);
        const bool starts = (IsDigit(c) || ((c == '-' || c == '.') && digitNext)) &&
                            !IsWordChar(prev) && prev != '.';
        if (!starts) {
            ++p;
            continue;
        }
        std::size_t q = p + (c == '-' ? 1 : 0);
        while (q < n && IsDigit(line[q])) ++q;
        if (q < n && line[q] == '.') {
            ++q;
            while (q < n && IsDigit(line[q])) ++q;
        }
        std::size_t suffixEnd = q;
        while (suffixEnd < n && IsAlpha(line[suffixEnd])) ++suffixEnd;
        const std::string suffix = line.substr(q, suffixEnd - q);
        const bool unit = suffix.empty() || suffix == "L" || suffix == "ft" || suffix == "m";
        const char after = suffixEnd < n ? line[suffixEnd] : ' ';
        const bool ends = !IsWordChar(after) && after != '(' &&
                          !(after == '.' && suffixEnd + 1 < n && IsDigit(line[suffixEnd + 1]));
        if (unit && ends) spans.push_back({p, suffixEnd});
        p = std::max(suffixEnd, p + 1);
        // The rest of a run that is no number ("2.5.2.6.2") is skipped whole.
        while (!(unit && ends) && p < n && (IsWordChar(line[p]) || line[p] == '.')) ++p;
    }
    return spans;
}

/// The whitespace-delimited words of `line`.
std::vector<Span> Words(const std::string& line) {
    std::vector<Span> words;
    std::size_t p = 0;
    while (p < line.size()) {
        if (line[p] == ' ') {
            ++p;
            continue;
        }
        const std::size_t q = std::min(line.find(' ', p), line.size());
        words.push_back({p, q});
        p = q;
    }
    return words;
}

/// The word of `reference` printed in the same columns as `span`: the one that overlaps it most,
/// else the nearest whose end lies within two characters of its end (numbers are right-aligned
/// under their headings). Empty when none.
std::string WordAbove(const std::string& reference, Span span) {
    std::string best;
    std::size_t bestOverlap = 0;
    std::size_t bestDistance = 3;
    for (const Span& w : Words(reference)) {
        const std::size_t lo = std::max(w.begin, span.begin);
        const std::size_t hi = std::min(w.end, span.end);
        const std::size_t overlap = hi > lo ? hi - lo : 0;
        const std::size_t distance = w.end > span.end ? w.end - span.end : span.end - w.end;
        if (overlap > bestOverlap ||
            (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            best = reference.substr(w.begin, w.end - w.begin);
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

/// True when word `w` of `line` is the "--" that a table prints for a value not formed.
bool IsMissingValue(const std::string& line, Span w) {
    return line.compare(w.begin, w.end - w.begin, "--") == 0;
}

/// The cells of a row of values: its numbers and each "--" that stands for a value not formed, in
/// the order of the line.
std::vector<Span> CellsOf(const std::string& line, const std::vector<Span>& numbers) {
    std::vector<Span> cells = numbers;
    for (const Span& w : Words(line)) {
        if (IsMissingValue(line, w)) cells.push_back(w);
    }
    std::sort(cells.begin(), cells.end(),
              [](const Span& a, const Span& b) { return a.begin < b.begin; });
    return cells;
}

/// The place of `span` among `cells`; -1 when it is none of them.
int CellIndex(const std::vector<Span>& cells, Span span) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].begin == span.begin) return static_cast<int>(i);
    }
    return -1;
}

/// The word of `reference` (a line of column headings, of locations, or a row below) over cell
/// `index` of a row whose cells are `cells`: the cell's column is the one it was printed for, its
/// place in the row, so that a value wider than its column does not name the next one. The
/// reference's words past the row's label (those that end after the row's first cell begins)
/// are taken one for each cell when there are as many as cells; else the word printed in the
/// same columns (WordAbove). Empty when none.
std::string WordOverCell(const std::string& reference, const std::vector<Span>& cells, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return {};
    std::vector<Span> columns;
    for (const Span& w : Words(reference)) {
        if (w.end > cells.front().begin) columns.push_back(w);
    }
    if (columns.size() != cells.size()) return WordAbove(reference, cells[index]);
    const Span& w = columns[static_cast<std::size_t>(index)];
    return reference.substr(w.begin, w.end - w.begin);
}

/// The subheading a line of words stands for: the text before its colon when the line ends in
/// its one colon ("Negative Moment Envelope:") or in the colon and a note in parentheses
/// ("Negative Moment Envelope: (top: tension not checked)"); empty for any other line, also for
/// fields whose last value is blank ("Section Type : Slab    Section Name :").
std::string SubheadingOf(const std::string& text) {
    if (!text.empty() && text.back() == ':') {
        if (text.find(':') + 1 != text.size()) return {};
        return text.substr(0, text.size() - 1);
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos || text.back() != ')') return {};
    const std::string note = Trimmed(text.substr(colon + 1));
    return note.front() == '(' ? text.substr(0, colon) : std::string();
}

/// A table's title: a line that opens with two words in capitals ("CONCRETE STRESSES AT
/// RELEASE  (Allowable: ...)", "STRESS COMBOS @ FINAL: ..."); the title is the text before its
/// first parenthesis or colon, with the note in words alone that follows its colon, where the
/// line ends in one: "STABILITY ANALYSIS (during shipping)" of "STABILITY ANALYSIS: (during
/// shipping)", which tells the stability in shipping from the one in lifting.
bool TitleOf(const std::string& line, std::string& title) {
    const std::string text = Trimmed(line);
    int capitalWords = 0;
    std::size_t p = 0;
    while (p < text.size() && capitalWords < 2) {
        std::size_t q = p;
        bool letters = false;  // a word of dashes ("--", a value not formed) is no word
        while (q < text.size() && (IsUpper(text[q]) || text[q] == '@' || text[q] == '-')) {
            letters = letters || IsUpper(text[q]);
            ++q;
        }
        if (q == p || (q < text.size() && text[q] != ' ' && text[q] != ':')) break;
        if ((q - p >= 2 && letters) || text[p] == '@') ++capitalWords;
        p = q;
        while (p < text.size() && text[p] == ' ') ++p;
    }
    if (capitalWords < 2) return false;
    const std::size_t end = text.find_first_of("(:");
    title = Trimmed(text.substr(0, end));
    const std::string note = end == std::string::npos ? std::string() : text.substr(end);
    if (note.size() > 4 && note.compare(0, 3, ": (") == 0 && note.back() == ')' &&
        std::all_of(note.begin() + 3, note.end() - 1,
                    [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == ' '; }))
        title += ' ' + note.substr(2);
    return true;
}

/// The limit state's quantity a line names for the rows of the table it stands in, as a
/// block's heading names it: "<...> Limit State: <quantity>", with its unit where a parenthesis
/// opens with it (a comma or the closing parenthesis ends the unit): "Service Limit State:
/// Stresses (ksi)" of "Service Limit State: Stresses (ksi), f'ci = 5.000 ksi (Case C controls,
/// ...)" over the stripping cases and of "Service Limit State: Stresses (ksi, Allowable: ...)"
/// over the handling cases, "Strength Limit State: Flexure" over the handling strength. Empty
/// for any other line.
std::string QuantityOf(const std::string& text) {
    const std::string state = " Limit State: ";
    const auto at = text.find(state);
    if (at == std::string::npos || at == 0) return {};
    const auto words = [&](std::size_t from, std::size_t to) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(to),
                           [](char c) { return IsAlpha(c) || c == ' '; });
    };
    if (!words(0, at)) return {};
    // The quantity in words, then the end of the line or " (<unit>" and a comma or ")".
    const std::size_t name = at + state.size();
    std::size_t p = name;
    while (p < text.size() && (IsAlpha(text[p]) || text[p] == ' ')) ++p;
    if (p == name) return {};
    if (p == text.size()) return text;
    if (text[p] != '(' || text[p - 1] != ' ') return {};
    std::size_t q = p + 1;
    if (q >= text.size() || !IsAlpha(text[q])) return {};
    while (q < text.size() && (IsWordChar(text[q]) || text[q] == '/' || text[q] == '-')) ++q;
    if (q >= text.size() || (text[q] != ',' && text[q] != ')')) return {};
    return text.substr(0, q) + ')';
}

/// A row label's parts: the name ("PS+Bm", "P+Pm", or "" on a row that goes on from the row
/// above) and the fibre it ends in ("t", "b", "d"; empty when it ends in none).
struct RowLabel {
    std::string name;
    std::string fibre;
};

RowLabel SplitLabel(const std::string& label) {
    const std::string text = Trimmed(label);
    RowLabel row;
    const auto space = text.find_last_of(' ');
    const std::string last = space == std::string::npos ? text : text.substr(space + 1);
    if (last.size() >= 2 && last.size() <= 3 && last.back() == ':') {
        row.fibre = last.substr(0, last.size() - 1);
        row.name = space == std::string::npos ? std::string() : Trimmed(text.substr(0, space));
    } else {
        row.name = text;
        if (!row.name.empty() && row.name.back() == ':')
            row.name = Trimmed(row.name.substr(0, row.name.size() - 1));
    }
    return row;
}

/// Joins the name parts of a row group: ".5(P+" and "Pm)+L" run on (the first leaves a
/// parenthesis open), "P+Pm" and "+L" stand apart.
std::string JoinParts(const std::vector<std::string>& parts) {
    std::string joined;
    int open = 0;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty() && open == 0) joined += ' ';
        joined += part;
        for (char c : part) open += c == '(' ? 1 : c == ')' ? -1 : 0;
        open = std::max(open, 0);
    }
    return joined;
}

/// Where the unit that sub-heading `text` names after a comma begins, as a row label names it
/// ("ksi" of "PT Tendon Stress Check,ksi (actual stress/allowable stress)"); npos where it names
/// none.
std::size_t UnitOfSubheading(const std::string& text) {
    const std::string head = Trimmed(text.substr(0, text.find('(')));
    const auto comma = head.rfind(',');
    const bool unit =
        comma != std::string::npos && comma + 1 < head.size() &&
        std::all_of(head.begin() + static_cast<std::ptrdiff_t>(comma) + 1, head.end(), IsAlpha);
    return unit ? comma : std::string::npos;
}

/// True when sub-heading `text` names the unit of the values below it (UnitOfSubheading): values
/// of their own, which the column headings printed above it do not name.
bool NamesItsUnit(const std::string& text) {
    return UnitOfSubheading(text) != std::string::npos;
}

/// The words a row prints between cell `j - 1` (and its mark) and cell `j` that name the value
/// of cell `j` ("@end of anchor zone" of ", @end of anchor zone: 196.4"), without the punctuation
/// around them; empty for the first cell and where no word stands there ("/" between a value and
/// its limit).
std::string WordsBefore(const std::string& line, const std::vector<Span>& cells, std::size_t j) {
    if (j == 0 || j >= cells.size()) return {};
    const std::size_t from = cells[j - 1].end;
    std::string words = line.substr(from, cells[j].begin - from);
    // The value's mark, the '%' of a percentage and the punctuation between value and words.
    const char* const around = " ,;:=/()%*#";
    const auto first = words.find_first_not_of(around);
    if (first == std::string::npos) return {};
    words = words.substr(first, words.find_last_not_of(around) - first + 1);
    return std::any_of(words.begin(), words.end(), IsAlpha) ? words : std::string();
}

/// The parts of a row label between its colons, each trimmed of blanks and of an equals sign
/// ("After Seating", "L End", "@anchorage" of "After Seating : L End: @anchorage"; "Total No." of
/// "...: Total No.   =").
std::vector<std::string> LabelParts(const std::string& label) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= label.size()) {
        const std::size_t colon = std::min(label.find(':', from), label.size());
        std::string part = label.substr(from, colon - from);
        const auto first = part.find_first_not_of(" =");
        part = first == std::string::npos
                   ? std::string()
                   : part.substr(first, part.find_last_not_of(" =") - first + 1);
        if (!part.empty()) parts.push_back(part);
        from = colon + 1;
    }
    return parts;
}

/// What the scan knows of the table a line sits in.
struct TableState {
    std::string heading;  ///< the block's underlined heading
    std::string title;    ///< the table's title in capitals
    /// The quantity and unit of the values below a table's title where no block heading over
    /// it names them (QuantityOf: "Service Limit State: Stresses (ksi)" of the stripping cases).
    std::string quantity;
    std::string subheading;  ///< a line of words ending in ':' ("Negative Moment Envelope")
    std::string caseName;    ///< the case the rows are of ("Case A", "(+25.00% Impact)")
    /// The lines of column headings over the rows: names or stations, then units
    /// ("Loc  Aps ... Mr" over "ft  in2 ... k-ft").
    std::vector<std::string> headers;
    bool lastWasHeader = false;
    /// True after a row of values under column headings, until a blank line or anything but a
    /// row: a line of words right under such rows, a word over each of their cells ("Vc method
    /// Vci/Vcw  2sqrt ..."), is a row of the table too, never new headings over the rows below it.
    bool lastWasRow = false;
    std::vector<Span> lastRowCells;  ///< the cells of that row
    /// The label of the last row, for a row under it whose label goes on from its head
    /// ("                : R End: @anchorage:" under "  After Seating : L End: @anchorage:").
    std::string lastRowLabel;
    std::string locations;                ///< the row of locations ("Loc(ft) ...", "Location: ...")
    std::string locationUnit;             ///< "ft" or "m" from "Loc(ft)"; empty when glued
    std::vector<std::string> groupParts;  ///< name parts of the rows since the last blank line
    /// The lines without marks since the last blank line or sub-heading that name what follows
    /// (LeadsAStatus), as printed: "Vehicle1: HL-93" over the line of that vehicle's verdict.
    std::vector<std::string> groupLines;
    std::map<std::string, int> occurrences;  ///< of each row within its part of the table (Scope)

    /// A new block: nothing of the last one holds.
    void NewBlock() {
        title.clear();
        headers.clear();
        locations.clear();
        locationUnit.clear();
        NewTable();
    }
    /// A new table of the block (a title in capitals): it may go on under the column headings
    /// and locations printed above it ("STRESS COMBOS @ FINAL" under the final stresses).
    void NewTable() {
        quantity.clear();
        subheading.clear();
        caseName.clear();
        groupParts.clear();
        groupLines.clear();
        occurrences.clear();
        lastWasHeader = false;
        lastWasRow = false;
    }
    /// The heading of the column at `span` in heading line `k`; empty when there is none.
    std::string Heading(std::size_t k, Span span) const {
        return k < headers.size() ? WordAbove(headers[k], span) : std::string();
    }
    /// The heading in heading line `k` of cell `index` of a row whose cells are `cells`.
    std::string HeadingOfCell(std::size_t k, const std::vector<Span>& cells, int index) const {
        return k < headers.size() ? WordOverCell(headers[k], cells, index) : std::string();
    }
    std::string Scope() const {
        std::string scope = heading;
        for (const std::string* part : {&title, &quantity, &subheading, &caseName}) {
            if (part->empty()) continue;
            if (!scope.empty()) scope += ", ";
            scope += *part;
        }
        return scope;
    }
};

/// A location as a name gives it, in one form whatever the table prints: the number, a blank
/// and the unit in small letters ("5.30 ft", "1.615 m"), from a location with its unit glued to
/// it ("5.30ft", "1.615m") or one under a unit the table names apart (`unit`, "ft" of "Loc(ft)").
std::string PlaceText(const std::string& location, const std::string& unit) {
    std::size_t digits = location.size();
    while (digits > 0 && IsAlpha(location[digits - 1])) --digits;
    std::string glued = location.substr(digits);
    for (char& c : glued) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string& named = glued.empty() ? unit : glued;
    return named.empty() ? location : location.substr(0, digits) + ' ' + named;
}

/// True when `line` holds column headings: three words or more, none of them a value ("2.00",
/// "0.50ft", or one glued to its name as in "P+prm=18.616", which the metric allowables print
/// when they fill their width; station names such as "0.1L" and "(>1)" may stand among them),
/// nor the "--" of a value not formed (a row whose every value reads so is still a row).
bool IsHeaderLine(const std::string& line, const std::vector<Span>& numbers) {
    const std::vector<Span> words = Words(line);
    if (words.size() < 3) return false;
    // Headings stand over their columns, apart: a line whose words are one blank apart is a
    // sentence ("Using strain compatibility", "Strength Limit State: Flexure"), not headings.
    bool apart = false;
    for (std::size_t k = 1; k < words.size(); ++k)
        apart = apart || words[k].begin - words[k - 1].end >= 2;
    if (!apart) return false;
    for (const Span& w : words) {
        if (IsMissingValue(line, w)) return false;
    }
    for (const Span& s : numbers) {
        if (line[s.end - 1] == 'L') continue;
        // A value glued to its name, a label's colon or the mark of the value before it
        // ("P+prm=18.616", "b:43.343", "6.287*5.330") makes the line a row.
        if (s.begin > 0) {
            const char before = line[s.begin - 1];
            if (before == '=' || before == ':' || before == '*' || before == '#') return false;
        }
        if (s.end < line.size() && (line[s.end] == '*' || line[s.end] == '#')) return false;
        for (const Span& w : words) {
            if (s.begin == w.begin) return false;
        }
    }
    return true;
}

/// True when `line`, right under a row whose cells are `cells`, is a row of words of the same
/// table: a label, then a word over each cell and no more ("Vc method  Vci/Vcw ... 2sqrt").
bool IsRowOfWords(const std::string& line, const std::vector<Span>& cells) {
    if (cells.empty()) return false;
    std::size_t past = 0;  // the words past the label
    for (const Span& w : Words(line)) {
        if (w.end > cells.front().begin) ++past;
    }
    return past == cells.size() && !Words(line).empty() &&
           Words(line).front().end <= cells.front().begin;
}

/// True for a line that names the case the rows below it are of: "Case" and the case's letter
/// ("Case A" of the stripping cases), or a note wholly in parentheses ("(+25.00% Impact)" over
/// the rows of a handling impact).
bool IsCaseLine(const std::string& text) {
    if (text.size() == 6 && text.rfind("Case ", 0) == 0 && IsUpper(text[5])) return true;
    return text.size() > 2 && text.front() == '(' && text.back() == ')' &&
           text.find_first_of("()", 1) == text.size() - 1;
}

/// True for the line a page break prints ("---page break---"): words between dashes.
bool IsPageBreak(const std::string& text) {
    return text.size() > 6 && text.rfind("---", 0) == 0 &&
           text.compare(text.size() - 3, 3, "---") == 0 &&
           std::any_of(text.begin(), text.end(), IsAlpha);
}

/// `lines` without their page breaks, each with the blank lines a break puts around it: a break
/// that falls inside a row group ("P+Pm d:" and "t:" on one page, "b:" on the next) leaves the
/// group whole.
std::vector<std::string> WithoutPageBreaks(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsPageBreak(Trimmed(lines[i]))) {
            kept.push_back(lines[i]);
            continue;
        }
        if (!kept.empty() && Trimmed(kept.back()).empty()) kept.pop_back();
        if (i + 1 < lines.size() && Trimmed(lines[i + 1]).empty()) ++i;
    }
    return kept;
}

/// True when `text` names what the lines below it are about: a word and a colon, then words
/// ("Vehicle1: HL-93"), not a row of values ("b: 2.920  2.745").
bool LeadsAStatus(const std::string& text) {
    const std::size_t space = std::min(text.find(' '), text.size());
    if (space < 2 || text[space - 1] != ':' || !IsAlpha(text.front())) return false;
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(space), text.end(), IsAlpha);
}

/// A mark found in a line, before it is named.
struct FoundMark {
    Span number;  ///< the marked value
    int index;    ///< its place among the line's numbers
    char mark;    ///< '*', '#' or 'N' for "NG"
    /// Where the mark stands: right after the value, or after the '%' of a percentage.
    std::size_t at = 0;
};

std::vector<FoundMark> MarksIn(const std::string& line, const std::vector<Span>& numbers) {
    std::vector<FoundMark> found;
    for (std::size_t p = 0; p < line.size(); ++p) {
        const char c = line[p];
        const char prev = p > 0 ? line[p - 1] : ' ';
        const char next = p + 1 < line.size() ? line[p + 1] : ' ';
        // A star before a symbol multiplies: "0.125*f'c". A percentage is marked after its '%'
        // ("22.6%*").
        const bool percent = prev == '%' && p >= 2 && IsDigit(line[p - 2]);
        const bool valueMark = (c == '*' || c == '#') &&
                               (IsDigit(prev) || prev == '.' || percent) && !IsAlpha(next) &&
                               next != '\'' && next != '(';
        const bool ng = c == 'N' && line.compare(p, 2, "NG") == 0 && !IsWordChar(prev) &&
                        (p + 2 == line.size() || !IsWordChar(line[p + 2]));
        if (!valueMark && !ng) continue;
        FoundMark m{{p, p}, -1, ng ? 'N' : c, p};
        if (valueMark) {
            const std::size_t valueEnd = percent ? p - 1 : p;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if (numbers[i].end == valueEnd) {
                    m.number = numbers[i];
                    m.index = static_cast<int>(i);
                }
            }
            if (m.index < 0) continue;
        }
        found.push_back(m);
        if (ng) ++p;
    }
    return found;
}

}  // namespace

std::vector<MarkedCheck> MarkedChecks(const std::vector<std::string>& printed) {
    const std::vector<std::string> lines = WithoutPageBreaks(printed);
    std::vector<MarkedCheck> marks;
    TableState t;
    // The value marks of the current table, for the bonded reinforcement row below them.
    struct TableMark {
        std::size_t index;        // in marks
        std::vector<Span> cells;  // of its row
        int cell;                 // its place among them
        bool tension;             // a '*' on a top fibre's value below zero
    };
    std::vector<TableMark> tableMarks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i + 1 < lines.size() && Underlines(line, lines[i + 1])) {
            // The block's heading as printed, without the colon some headings end in ("Girder
            // Summary:"), which the name's own punctuation follows.
            t.heading = Trimmed(line);
            if (t.heading.size() > 1 && t.heading.back() == ':') t.heading.pop_back();
            t.NewBlock();
            tableMarks.clear();
            ++i;  // the rule under it
            continue;
        }
        const std::string text = Trimmed(line);
        if (text.empty()) {
            t.groupParts.clear();
            t.groupLines.clear();
            t.lastRowLabel.clear();
            t.lastWasHeader = false;
            t.lastWasRow = false;
            continue;
        }
        // A table's rule, also one in pieces under its columns ("-----      -----" over a sum):
        // no title, whatever its dashes look like.
        if (text.find_first_not_of("- ") == std::string::npos) {
            t.lastWasRow = false;
            continue;
        }
        if (IsCaseLine(text)) {
            // The bonded reinforcement of a case (the stripping cases print a row each, where
            // they need one) answers the marks of its own case only.
            tableMarks.clear();
            t.caseName = text;
            t.groupParts.clear();
            t.groupLines.clear();
            t.lastWasHeader = false;
            t.lastWasRow = false;
            continue;
        }
        const std::vector<Span> numbers = NumberSpans(line);
        std::string title;
        if (TitleOf(line, title)) {
            t.title = title;
            t.NewTable();
            tableMarks.clear();
            continue;
        }
        if (const std::string quantity = QuantityOf(text); !quantity.empty()) {
            t.quantity = quantity;
            continue;
        }
        // The row's label ends where its first cell begins, a value or the "--" of a value not
        // formed: the row's name never takes in a cell, whatever the values.
        const std::vector<Span> cells = CellsOf(line, numbers);
        std::string label = Trimmed(line.substr(0, cells.empty() ? line.size() : cells[0].begin));
        const std::string subheading = cells.empty() ? SubheadingOf(text) : std::string();
        if (!subheading.empty()) {
            t.subheading = subheading;
            t.groupParts.clear();
            t.groupLines.clear();
            t.lastWasHeader = false;
            t.lastWasRow = false;
            if (NamesItsUnit(subheading)) {
                t.headers.clear();
                t.locations.clear();
                t.locationUnit.clear();
            }
            continue;
        }
        // A label that begins with its colon goes on from the head of the row's above, printed
        // over it (": R End: @anchorage" under "After Seating : L End: @anchorage").
        if (!cells.empty() && label.rfind(':', 0) == 0 &&
            t.lastRowLabel.find(':') != std::string::npos)
            label = Trimmed(t.lastRowLabel.substr(0, t.lastRowLabel.find(':'))) + ' ' + label;
        if (!cells.empty()) t.lastRowLabel = label;
        if (!numbers.empty() && label.rfind("Loc", 0) == 0) {
            t.locations = line;
            const auto open = label.find('(');
            const auto close = label.find(')');
            t.locationUnit = open != std::string::npos && close != std::string::npos && close > open
                                 ? label.substr(open + 1, close - open - 1)
                                 : std::string();
            continue;
        }
        // A row of words under the rows of values goes on with the table: the stations and
        // locations over it still name the columns of the rows below it.
        if (t.lastWasRow && numbers.empty() && IsRowOfWords(line, t.lastRowCells)) continue;
        if (IsHeaderLine(line, numbers)) {
            // A table's first heading line starts a new part of the block ("Longit Reinf"
            // ends where the next half of the shear table begins).
            if (!t.lastWasHeader) {
                t.headers.clear();
                t.subheading.clear();
                t.caseName.clear();
                t.locations.clear();
                t.locationUnit.clear();
                t.groupParts.clear();
            }
            t.groupLines.clear();
            t.headers.push_back(line);
            t.lastWasHeader = true;
            t.lastWasRow = false;
            continue;
        }
        t.lastWasHeader = false;
        t.lastWasRow = !cells.empty() && !t.headers.empty();
        t.lastRowCells = cells;

        // The bonded reinforcement sized at release answers the top fibre's tension marks ('*' on
        // a value below zero) of the columns it is given in.
        if (label.rfind("Astt", 0) == 0) {
            for (const TableMark& tm : tableMarks) {
                // The Astt row has a cell for each column of the marked row.
                const std::string steel = WordOverCell(line, tm.cells, tm.cell);
                if (tm.tension && !steel.empty() && IsDigit(steel.back()))
                    marks[tm.index].answeredByBondedSteel = true;
            }
            continue;
        }

        // A label at the line's start opens a row group ("-RM   d:" right under "+RM"'s rows),
        // unless the group's name is still open (".5(P+" over "Pm)+L"); an indented one goes on
        // with it (" +L   t:", "      b:").
        const RowLabel row = SplitLabel(label);
        const bool opensGroup = !label.empty() && line[0] != ' ' &&
                                JoinParts(t.groupParts).find('(') == std::string::npos;
        if (row.fibre.empty() || opensGroup) t.groupParts.clear();
        if (!row.name.empty()) t.groupParts.push_back(row.name);
        std::string rowName = JoinParts(t.groupParts);
        if (!row.fibre.empty()) rowName += (rowName.empty() ? "" : " ") + row.fibre;
        // Counted within the row's own case and sub-heading: a case printed in one report and
        // not in the other (one that did not converge prints a warning in place of its rows)
        // leaves the rows of the cases after it their place.
        const int occurrence = t.occurrences[t.Scope() + '\x1f' + rowName]++;

        const std::vector<FoundMark> found = MarksIn(line, numbers);
        // A row of named values: a value the row prints after words of its own ("..., @end of
        // anchor zone: 196.4") is named by them, not by the row's label alone, nor by column
        // headings.
        bool namedValues = false;
        for (std::size_t j = 1; !found.empty() && !namedValues && j < cells.size(); ++j)
            namedValues = !WordsBefore(line, cells, j).empty();
        const std::vector<std::string> labelParts =
            namedValues ? LabelParts(label) : std::vector<std::string>();

        for (const FoundMark& f : found) {
            const int cell = CellIndex(cells, f.number);
            MarkedCheck m;
            // The check is its block, table, row and column (the cell's place in the row, "--"
            // cells counted), never what the other cells or rows hold, nor which mark it has
            // ('*' or '#'): a check marked in two reports is the same check.
            m.key = t.Scope() + '\x1f' + rowName + '\x1f' + std::to_string(occurrence) + '\x1f' +
                    (f.mark == 'N' ? std::string("NG") : std::to_string(cell));
            std::string check;  // what is checked: the row, or the column of a row of values
            std::string where;  // the marked value and where it stands
            if (f.mark == 'N') {
                // A status word: the line's own words say what failed, after the lines without
                // marks that lead to it ("Vehicle1: HL-93" over a vehicle's "Truck: ... NG").
                const std::string head = Trimmed(text.substr(0, text.find(':')));
                check = head.empty() || head == text ? rowName : head;
                for (auto lead = t.groupLines.rbegin(); lead != t.groupLines.rend(); ++lead)
                    check = check.empty() ? *lead : *lead + ", " + check;
                where = "NG";
            } else if (namedValues && !labelParts.empty()) {
                // The label's first part names the row ("After Seating"), its others where the
                // value stands ("L End @anchorage"); a value after words of its own (or after one
                // that is: a limit after its stress) stands where they say, in place of the
                // label's last part ("L End @end of anchor zone").
                check = labelParts.front();
                std::vector<std::string> place(labelParts.begin() + 1, labelParts.end());
                for (std::size_t j = static_cast<std::size_t>(std::max(cell, 0)); j >= 1; --j) {
                    const std::string own = WordsBefore(line, cells, j);
                    if (own.empty()) continue;
                    if (!place.empty()) place.pop_back();
                    place.push_back(own);
                    break;
                }
                where = line.substr(f.number.begin, f.at + 1 - f.number.begin);
                for (std::size_t k = 0; k < place.size(); ++k)
                    where += (k == 0 ? " at " : " ") + place[k];
            } else {
                const bool rowHasLabel = !rowName.empty();
                // Over a row of values the headings name the columns; over labelled rows, the
                // stations.
                const std::string heading = t.HeadingOfCell(0, cells, cell);
                check = rowHasLabel ? rowName : heading;
                // A table whose rows begin with their location ("Loc" over "ft") prints its
                // columns' units in its second heading line: the column is named with its unit
                // as a row label is ("Mr,k-ft"), not with a limit printed there ("(>1)").
                const bool locatedRows = !rowHasLabel && !numbers.empty() &&
                                         t.Heading(0, numbers[0]).rfind("Loc", 0) == 0;
                if (locatedRows && !heading.empty()) {
                    const std::string unit = t.HeadingOfCell(1, cells, cell);
                    if (!unit.empty() && IsAlpha(unit.front())) check += ',' + unit;
                }
                where = line.substr(f.number.begin, f.at + 1 - f.number.begin);

                std::string at;
                const std::string station = rowHasLabel ? heading : std::string();
                const std::string location =
                    t.locations.empty() ? std::string() : WordOverCell(t.locations, cells, cell);
                if (!location.empty()) {
                    const std::string place = PlaceText(location, t.locationUnit);
                    at = station.empty() || station == location ? place
                                                                : station + " (" + place + ")";
                } else if (!rowHasLabel && f.index > 0) {
                    // A table whose rows begin with their location ("Loc" over "ft").
                    const Span first = numbers[0];
                    at = line.substr(first.begin, first.end - first.begin);
                    if (locatedRows) at = PlaceText(at, t.Heading(1, first));
                } else if (!station.empty()) {
                    at = station;
                }
                if (!at.empty()) where += " at " + at;
            }
            const std::string scope = t.Scope();
            m.check = scope.empty() ? check : check.empty() ? scope : scope + ": " + check;
            m.block = t.heading;
            m.table = t.title;
            m.subheading = t.subheading;
            m.caseName = t.caseName;
            m.where = where;
            m.name = m.check.empty() ? where : m.check + ' ' + where;
            // Only a top fibre's tension is the bonded reinforcement's to carry.
            if (f.mark != 'N')
                tableMarks.push_back(
                    {marks.size(), cells, cell,
                     f.mark == '*' && line[f.number.begin] == '-' && row.fibre == "t"});
            marks.push_back(std::move(m));
        }
        if (found.empty() && LeadsAStatus(text)) t.groupLines.push_back(text);
    }
    return marks;
}

namespace {

/// The row of the long form's strand pattern that marks the debonded shares past their limits,
/// and the girder summary's line that judges the same shares with a word.
constexpr const char* kDebondingSummaryRow = "End Debonding Summary";
constexpr const char* kDebondingVerdict = "Debonding Limit Check";

/// The girder summary's service checks: the values of its stress rows, which restate the report's
/// stress tables at release and final at three stations, marked as those tables mark them; the
/// tendon stresses as the report prints them; and its count of the tendon stresses the report's
/// tendon stress check marks.
constexpr const char* kSummaryServiceChecks = "Service Limit State Checks";
constexpr const char* kStressBlocks = "Service Limit State: Stresses";
constexpr const char* kTendonCheck = "PT Tendon Stress Check";

bool IsRestatedStress(const MarkedCheck& m) {
    return m.where != "NG" && m.block == kSummaryServiceChecks &&
           m.check.find(kTendonCheck) == std::string::npos;
}

bool IsTendonVerdict(const MarkedCheck& m) {
    return m.where == "NG" && m.block == kSummaryServiceChecks &&
           m.check.find(kTendonCheck) != std::string::npos;
}

/// The girder summary's flexure lines under its strength checks ("Midspan", "Right End (Strength
/// II)", and the count of every marked row of a table, "Marked Rows of the Table"), each the
/// verdict of rows of the report's flexure tables as those tables mark them.
constexpr const char* kSummaryStrengthChecks = "Strength Limit State Checks: ";
constexpr const char* kFlexureVerdictRows[] = {"Midspan", "Left End", "Right End",
                                               "Marked Rows of the Table"};
constexpr const char* kFlexureBlocks = "Strength Limit State: Flexure";

bool IsFlexureVerdict(const MarkedCheck& m) {
    const std::string head = kSummaryStrengthChecks;
    if (m.where != "NG" || m.check.rfind(head, 0) != 0) return false;
    return std::any_of(
        std::begin(kFlexureVerdictRows), std::end(kFlexureVerdictRows),
        [&](const char* row) { return m.check.compare(head.size(), std::strlen(row), row) == 0; });
}

/// The girder summary's handling verdicts ("Handling Checks: Lifting ... NG"), each the marks of
/// the tables of the report's handling block: the stage's stresses and its strength rows, and
/// the factors of safety of its stability.
constexpr const char* kSummaryHandlingChecks = "Handling Checks: ";
struct HandlingVerdict {
    const char* stage;      ///< the summary line's words before its colon
    const char* table;      ///< the title of the report's table of that stage
    const char* stability;  ///< the title of its stability's lines ("": none)
};
constexpr HandlingVerdict kHandlingVerdicts[] = {
    {"Stripping", "STRIPPING ANALYSIS", ""},
    {"Lifting", "HANDLING ANALYSIS", "STABILITY ANALYSIS (during handling)"},
    {"Shipping", "SHIPPING ANALYSIS", "STABILITY ANALYSIS (during shipping)"}};

/// The handling stage whose marks the summary's handling verdict `m` sums up; null for any other
/// mark.
const HandlingVerdict* HandlingVerdictOf(const MarkedCheck& m) {
    const std::string head = kSummaryHandlingChecks;
    if (m.where != "NG" || m.check.rfind(head, 0) != 0) return nullptr;
    for (const HandlingVerdict& v : kHandlingVerdicts) {
        if (m.check.compare(head.size(), std::string::npos, v.stage) == 0) return &v;
    }
    return nullptr;
}

/// What identifies a mark within its block, whatever block restates it and in whichever units:
/// the key without the block heading and the table title (the sub-heading up to a unit it names,
/// the row and its occurrence, the value's column).
std::string KeyWithinBlock(const MarkedCheck& m) {
    return m.subheading.substr(0, UnitOfSubheading(m.subheading)) + '\x1f' + m.caseName +
           m.key.substr(std::min(m.key.find('\x1f'), m.key.size()));
}

/// The block of the report whose marks a verdict of the girder summary sums up: a verdict ("NG")
/// under a heading of checks names it by the heading without " Checks" and the words before
/// their parenthesis of the sub-heading it stands under, else of its own ("Interface Shear (LRFD
/// 5.8.4.1): ... NG" under "Strength Limit State Checks" sums up "Strength Limit State: Interface
/// Shear", and so does "Stirrups (Av_prv/Av): ... NG" under its sub-heading "Vertical Shear
/// (LRFD 5.8.3)" sum up "Strength Limit State: Vertical Shear"). Empty for any other mark.
std::string SummedUpBlock(const MarkedCheck& m) {
    const std::string checks = " Checks";
    const std::string& block = m.block;
    if (m.where != "NG" || block.size() <= checks.size() ||
        block.compare(block.size() - checks.size(), checks.size(), checks) != 0)
        return {};
    std::string words;
    if (!m.subheading.empty() && m.check.rfind(block + ", " + m.subheading + ": ", 0) == 0)
        words = m.subheading;
    else if (m.check.rfind(block + ": ", 0) == 0)
        words = m.check.substr(block.size() + 2);
    else
        return {};
    return block.substr(0, block.size() - checks.size()) + ": " +
           Trimmed(words.substr(0, words.find('(')));
}

}  // namespace

std::vector<MarkedCheck> MarkedChecks(const MarkedReportText& text) {
    std::vector<MarkedCheck> marks = MarkedChecks(text.report);
    // The girder summary restates some checks of the report in lines the report prints too (the
    // live-load deflection, the tendon stresses, in US units whatever the report's); a mark of
    // the summary that the report holds is the same mark, named where the report names it, and so
    // are its marks of the service stresses at three stations, and its count of the tendon
    // stresses marked, where the report's stress tables and tendon stress check mark any. A
    // verdict of the summary that sums up the marks of a block of the report (the interface shear
    // at the stations the report's table prints) is those marks, and its debonding verdict is the
    // marks of the shares the strand pattern's end debonding summary judges, where it marks them.
    // Otherwise the summary's own verdicts stay.
    std::set<std::string> reported;
    std::set<std::string> reportedBlocks;
    std::set<std::string> reportedTables;
    for (const MarkedCheck& m : marks) {
        reported.insert(KeyWithinBlock(m));
        reportedBlocks.insert(m.block);
        reportedTables.insert(m.table);
    }
    // A verdict sums up the marks of the block it names, its unit aside ("Service Limit State:
    // Stresses" of the report's "Service Limit State: Stresses (ksi)").
    const auto blockMarked = [&reportedBlocks](const std::string& block) {
        return reportedBlocks.count(block) > 0 ||
               std::any_of(
                   reportedBlocks.begin(), reportedBlocks.end(),
                   [&block](const std::string& b) { return b.rfind(block + " (", 0) == 0; });
    };
    // A handling verdict sums up the marks of its stage's tables, of any of their cases.
    const auto tableMarked = [&reportedTables](const std::string& title) {
        return std::any_of(reportedTables.begin(), reportedTables.end(),
                           [&title](const std::string& t) { return t.rfind(title, 0) == 0; });
    };
    const auto stageMarked = [&tableMarked](const HandlingVerdict* v) {
        return v != nullptr &&
               (tableMarked(v->table) || (*v->stability && tableMarked(v->stability)));
    };
    const bool debondingMarked = std::any_of(marks.begin(), marks.end(), [](const MarkedCheck& m) {
        return m.check.find(kDebondingSummaryRow) != std::string::npos;
    });
    const bool flexureMarked = std::any_of(marks.begin(), marks.end(), [](const MarkedCheck& m) {
        return m.block.rfind(kFlexureBlocks, 0) == 0;
    });
    const bool stressesMarked = std::any_of(marks.begin(), marks.end(), [](const MarkedCheck& m) {
        return m.block.rfind(kStressBlocks, 0) == 0;
    });
    const bool tendonsMarked = std::any_of(marks.begin(), marks.end(), [](const MarkedCheck& m) {
        return m.check.find(kTendonCheck) != std::string::npos;
    });
    for (MarkedCheck& m : MarkedChecks(text.summary)) {
        const bool debondingVerdict = m.check.find(kDebondingVerdict) != std::string::npos;
        const std::string summed = SummedUpBlock(m);
        if (reported.count(KeyWithinBlock(m)) || (debondingVerdict && debondingMarked) ||
            (IsFlexureVerdict(m) && flexureMarked) || (IsRestatedStress(m) && stressesMarked) ||
            (IsTendonVerdict(m) && tendonsMarked) || (!summed.empty() && blockMarked(summed)) ||
            stageMarked(HandlingVerdictOf(m)))
            continue;
        marks.push_back(std::move(m));
    }
    return marks;
}

namespace {

/// The keys of the checks `marks` mark, as failures or as reminders of bonded reinforcement.
std::set<std::string> MarkedKeys(const std::vector<MarkedCheck>& marks) {
    std::set<std::string> keys;
    for (const MarkedCheck& m : marks) keys.insert(m.key);
    return keys;
}

/// True when `m` is a failure of a check that `markedBefore` does not hold: a check the report
/// marked before, also as a reminder that bonded reinforcement carries its tension, did not
/// pass then, whatever its mark is now.
bool Broken(const MarkedCheck& m, const std::set<std::string>& markedBefore) {
    return !m.answeredByBondedSteel && !markedBefore.count(m.key);
}

}  // namespace

std::vector<MarkedCheck> NewlyFailing(const std::vector<MarkedCheck>& before,
                                      const std::vector<MarkedCheck>& after) {
    const std::set<std::string> markedBefore = MarkedKeys(before);
    std::vector<MarkedCheck> broken;
    for (const MarkedCheck& m : after)
        if (Broken(m, markedBefore)) broken.push_back(m);
    return broken;
}

namespace {

/// Checks named in one list of an outcome message at most; the rest are counted.
constexpr std::size_t kMaxListedChecks = 40;

/// "\n\n<heading>" and a line for each check of `marks`: the check, then where its marks stand
/// ("PS+Bm b 3.042* at 0.1L (13.00 ft), 3.198* at 0.2L (26.00 ft)"), every place named once.
std::string ListOfChecks(const char* heading, const std::vector<const MarkedCheck*>& marks) {
    std::vector<std::string> checks;
    std::vector<std::vector<std::string>> places;
    for (const MarkedCheck* m : marks) {
        const auto at = std::find(checks.begin(), checks.end(), m->check);
        const std::size_t k = static_cast<std::size_t>(at - checks.begin());
        if (at == checks.end()) {
            checks.push_back(m->check);
            places.emplace_back();
        }
        if (std::find(places[k].begin(), places[k].end(), m->where) == places[k].end())
            places[k].push_back(m->where);
    }
    if (checks.empty()) return {};
    std::string text = std::string("\n\n") + heading;
    for (std::size_t k = 0; k < checks.size() && k < kMaxListedChecks; ++k) {
        text += "\n  " + checks[k];
        for (std::size_t i = 0; i < places[k].size(); ++i)
            text += (i == 0 ? (checks[k].empty() ? "" : " ") : ", ") + places[k][i];
    }
    if (checks.size() > kMaxListedChecks)
        text += Format("\n  and %zu more checks", checks.size() - kMaxListedChecks);
    return text;
}

/// True for a mark of the handling checks: the stripping cases, lifting ("HANDLING ANALYSIS")
/// and shipping, with their stability.
bool IsHandlingMark(const MarkedCheck& m) {
    for (const char* table :
         {"STRIPPING ANALYSIS", "HANDLING ANALYSIS", "SHIPPING ANALYSIS", "STABILITY ANALYSIS"}) {
        if (m.table.rfind(table, 0) == 0) return true;
    }
    return false;
}

/// The lists of a tool's message: with the marks of the design before the tool (`before`, else
/// null), first those of `after` it broke, under `brokenHeading`; then the failures still
/// marked, and, where handling checks are among them, that the tools do not design for
/// handling; then the reminders of bonded reinforcement.
std::string ListsOfChecks(const std::vector<MarkedCheck>* before,
                          const std::vector<MarkedCheck>& after, const char* brokenHeading) {
    const std::set<std::string> markedBefore =
        before ? MarkedKeys(*before) : std::set<std::string>();
    std::vector<const MarkedCheck*> broken, failing, bonded;
    for (const MarkedCheck& m : after) {
        if (m.answeredByBondedSteel)
            bonded.push_back(&m);
        else
            (before && Broken(m, markedBefore) ? broken : failing).push_back(&m);
    }
    const auto isHandling = [](const MarkedCheck* m) { return IsHandlingMark(*m); };
    const bool handling = std::any_of(broken.begin(), broken.end(), isHandling) ||
                          std::any_of(failing.begin(), failing.end(), isHandling);
    std::string text =
        ListOfChecks(brokenHeading, broken) +
        ListOfChecks("Checks that the full analysis still marks as failing:", failing);
    if (handling) {
        text += "\n\n";
        text += kHandlingNotDesigned;
    }
    return text + ListOfChecks(
                      "Release tension that needs the bonded reinforcement (Astt) the report "
                      "gives:",
                      bonded);
}

}  // namespace

std::string MarkedChecksText(const std::vector<MarkedCheck>& marks) {
    return ListsOfChecks(nullptr, marks, "");
}

std::string MarkedChecksText(const std::vector<MarkedCheck>& before,
                             const std::vector<MarkedCheck>& after, const char* brokenHeading) {
    return ListsOfChecks(&before, after, brokenHeading);
}

bool AnyFailing(const std::vector<MarkedCheck>& marks) {
    return std::any_of(marks.begin(), marks.end(),
                       [](const MarkedCheck& m) { return !m.answeredByBondedSteel; });
}

}  // namespace kordel
