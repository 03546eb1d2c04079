// The failing marks of a report, found in its text so that every check any block marks counts,
// also one added to a block later.
#include "engine/checks/check_marks.h"

#include <cctype>
#include <map>
#include <set>

namespace kordel {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

/// True when `next` underlines `line`: dashes only, about as long as the line's text (a block
/// heading; the rule under a table's column headings is far longer than they are).
bool Underlines(const std::string& line, const std::string& next) {
    const std::string text = Trimmed(line);
    const std::string rule = Trimmed(next);
    if (text.empty() || rule.size() < 3 || rule.find_first_not_of('-') != std::string::npos)
        return false;
    const auto diff = static_cast<long>(rule.size()) - static_cast<long>(text.size());
    return diff >= -1 && diff <= 1;
}

/// Where the numbers of `line` start: a digit, or a sign or point before a digit, that does not
/// continue a word or another number ("0.05L" is one number, "Fl-prov" none).
std::vector<std::size_t> NumberStarts(const std::string& line) {
    std::vector<std::size_t> starts;
    for (std::size_t p = 0; p < line.size(); ++p) {
        const char c = line[p];
        const bool digitNext = p + 1 < line.size() && IsDigit(line[p + 1]);
        if (!(IsDigit(c) || ((c == '-' || c == '.') && digitNext))) continue;
        const char prev = p > 0 ? line[p - 1] : ' ';
        if (IsWordChar(prev) || prev == '.' || (!starts.empty() && starts.back() + 1 == p))
            continue;
        starts.push_back(p);
    }
    return starts;
}

/// The whitespace-delimited text from `p` on ("2.84FT").
std::string TokenAt(const std::string& line, std::size_t p) {
    const auto end = line.find(' ', p);
    return line.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

}  // namespace

std::vector<MarkedCheck> MarkedChecks(const std::vector<std::string>& lines) {
    std::vector<MarkedCheck> marks;
    std::string heading;
    std::map<std::string, int> occurrences;  // of each line label within the block
    std::string location;                    // the block's last "Location:" line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i + 1 < lines.size() && Underlines(line, lines[i + 1])) {
            heading = Trimmed(line);
            occurrences.clear();
            location.clear();
            continue;
        }
        const std::vector<std::size_t> starts = NumberStarts(line);
        const std::string label = Trimmed(line.substr(0, starts.empty() ? line.size() : starts[0]));
        if (label == "Location:") location = line;
        const int occurrence = occurrences[label]++;

        std::size_t next = 0;  // numbers that start before the mark
        for (std::size_t p = 0; p < line.size(); ++p) {
            while (next < starts.size() && starts[next] <= p) ++next;
            const char c = line[p];
            const char prev = p > 0 ? line[p - 1] : ' ';
            const bool valueMark = (c == '*' || c == '#') && (IsDigit(prev) || prev == '.');
            const bool ng = c == 'N' && line.compare(p, 2, "NG") == 0 && !IsWordChar(prev) &&
                            (p + 2 == line.size() || !IsWordChar(line[p + 2]));
            if (!valueMark && !ng) continue;

            const int index = static_cast<int>(next) - 1;  // the number the mark follows
            MarkedCheck m;
            m.key = heading + '\x1f' + label + '\x1f' + std::to_string(occurrence) + '\x1f' +
                    std::to_string(index) + '\x1f' + c;
            const std::string value =
                valueMark && index >= 0 ? line.substr(starts[index], p + 1 - starts[index]) : "NG";
            const std::string shownLabel =
                !label.empty() ? label : (starts.empty() ? "" : TokenAt(line, starts[0]) + " ...");
            m.name = heading.empty() ? "" : heading + ": ";
            m.name += shownLabel.empty() ? value : shownLabel + " " + value;
            if (!location.empty() && index >= 0) {
                const std::vector<std::size_t> at = NumberStarts(location);
                if (static_cast<std::size_t>(index) < at.size())
                    m.name += " at " + TokenAt(location, at[index]);
            }
            marks.push_back(std::move(m));
            if (ng) ++p;
        }
    }
    return marks;
}

std::vector<std::string> NewlyMarked(const std::vector<MarkedCheck>& before,
                                     const std::vector<MarkedCheck>& after) {
    std::set<std::string> known;
    for (const MarkedCheck& m : before) known.insert(m.key);
    std::vector<std::string> names;
    std::set<std::string> named;
    for (const MarkedCheck& m : after)
        if (!known.count(m.key) && named.insert(m.name).second) names.push_back(m.name);
    return names;
}

}  // namespace kordel
