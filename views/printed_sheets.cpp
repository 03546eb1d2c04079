#include "views/printed_sheets.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace kordel {

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// The numbers of `line` that stand as cells (IsTableRow); `firstEnd` is where the first of
/// them ends (npos when there is none).
int CellNumbers(const std::string& line, std::size_t* firstEnd = nullptr) {
    const std::size_t n = line.size();
    int count = 0;
    if (firstEnd) *firstEnd = std::string::npos;
    std::size_t p = 0;
    while (p < n) {
        const bool boundary = p == 0 || line[p - 1] == ' ' || line[p - 1] == ':';
        if (!boundary || line[p] == ' ') {
            ++p;
            continue;
        }
        std::size_t q = p;
        if (line[q] == '-' || line[q] == '+') ++q;
        bool digits = false;
        while (q < n && (IsDigit(line[q]) || line[q] == '.')) {
            digits = digits || IsDigit(line[q]);
            ++q;
        }
        // The short exponent form a value too wide for its cell takes ("-1.2e6").
        if (digits && q + 1 < n && line[q] == 'e' && IsDigit(line[q + 1])) {
            q += 2;
            while (q < n && IsDigit(line[q])) ++q;
        }
        const bool ends = q == n || line[q] == ' ' || line[q] == '*' || line[q] == '#';
        if (digits && ends) {
            if (count == 0 && firstEnd) *firstEnd = q;
            ++count;
        }
        p = q > p ? q : p + 1;
        while (p < n && line[p] != ' ') ++p;  // the rest of a word is no number of its own
    }
    return count;
}

/// A rule: dashes, equals signs or bars only.
bool IsRule(const std::string& line) {
    return !IsBlankLine(line) && line.find_first_not_of(" -=|_") == std::string::npos;
}

/// The first line with text from `from` to `last`; last + 1 when there is none.
int FirstTextAt(const std::vector<std::string>& lines, int from, int last) {
    int i = from;
    while (i <= last && IsBlankLine(lines[static_cast<std::size_t>(i)])) ++i;
    return i;
}

/// The first line with text from `from` to `last`; empty when there is none.
const std::string& FirstText(const std::vector<std::string>& lines, int from, int last) {
    static const std::string none;
    const int i = FirstTextAt(lines, from, last);
    return i <= last ? lines[static_cast<std::size_t>(i)] : none;
}

/// A sub-title inside a table: a title line `t` under rows of the table (blank lines between,
/// no rule) and over more rows in its columns, with no heading of its own ("Negative Moment
/// Envelope:", or "STRESS COMBOS @ FINAL:" and the line of allowables under it). `top` and
/// `last` bound the page.
bool IsSubTitle(const std::vector<std::string>& lines, int t, int top, int last) {
    const auto at = [&lines](int i) -> const std::string& {
        return lines[static_cast<std::size_t>(i)];
    };
    const auto titleLine = [](const std::string& line) {
        return !IsBlankLine(line) && !IsTableRow(line) && !IsColumnHeading(line) && !IsRule(line);
    };
    if (!titleLine(at(t))) return false;
    int above = t - 1;
    while (above >= top && IsBlankLine(at(above))) --above;
    if (above < top || !IsTableRow(at(above))) return false;
    int below = t + 1;
    while (below <= last && titleLine(at(below))) ++below;
    return below <= last && IsTableRow(at(below));
}

/// Where a block of text may open the next sheet: `c` is a blank line, and the first line with
/// text after it (up to `last`) is neither a table row nor a sub-title of the table above it
/// (no higher than `top`).
bool OpensBlock(const std::vector<std::string>& lines, int c, int top, int last) {
    if (!IsBlankLine(lines[static_cast<std::size_t>(c)])) return false;
    const int t = FirstTextAt(lines, c + 1, last);
    return t > last ||
           (!IsTableRow(lines[static_cast<std::size_t>(t)]) && !IsSubTitle(lines, t, top, last));
}

/// The first line after `c` (up to `last`) where a block opens, else last + 1.
int BlockEnd(const std::vector<std::string>& lines, int c, int top, int last) {
    for (int i = c + 1; i <= last; ++i) {
        if (OpensBlock(lines, i, top, last)) return i;
    }
    return last + 1;
}

/// A row that gives the columns' locations ("Loc(ft)   2.00  10.50", "Loc (m)   1.62   3.20").
bool IsLocationRow(const std::string& line) {
    const std::size_t p = line.find_first_not_of(' ');
    return p != std::string::npos &&
           (line.compare(p, 4, "Loc(") == 0 || line.compare(p, 5, "Loc (") == 0);
}

/// The heading of the table that line `cut` - 1 belongs to: the nearest line of column headings
/// above the cut, no higher than `top`, with the title lines right above it and the lines between
/// it and its first row (a line of locations, with units or as a row of its own). None when there
/// is no such line.
PrintedSheet HeadingAbove(const std::vector<std::string>& lines, int top, int cut) {
    const auto at = [&lines](int i) -> const std::string& {
        return lines[static_cast<std::size_t>(i)];
    };
    int heading = cut - 1;
    while (heading >= top && !IsColumnHeading(at(heading))) --heading;
    if (heading < top) return {};
    constexpr int kTitleLines = 2;  // titles over the headings taken along
    int first = heading;
    while (first > top && heading - first < kTitleLines) {
        const std::string& above = at(first - 1);
        if (IsBlankLine(above) || IsRule(above) || IsTableRow(above)) break;
        --first;
    }
    int last = heading;
    while (last + 1 < cut && !IsBlankLine(at(last + 1)) &&
           (!IsTableRow(at(last + 1)) || IsLocationRow(at(last + 1))))
        ++last;
    PrintedSheet found;
    found.headingFirst = first;
    found.headingLast = last;
    return found;
}

}  // namespace

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

bool IsTableRow(const std::string& line) {
    std::size_t firstEnd = std::string::npos;
    if (CellNumbers(line, &firstEnd) < 2) return false;
    // A name with a value after the first number ("n=1.2247", "Truck:  0.382 in") makes the
    // line one of named values.
    return line.find_first_of("=:", firstEnd) == std::string::npos;
}

bool IsColumnHeading(const std::string& line) {
    int words = 0;
    int wideGaps = 0;
    std::size_t p = line.find_first_not_of(' ');
    while (p != std::string::npos) {
        ++words;
        const std::size_t end = line.find(' ', p);
        if (end == std::string::npos) break;
        p = line.find_first_not_of(' ', end);
        if (p != std::string::npos && p - end >= 2) ++wideGaps;
    }
    return words >= 4 && wideGaps >= 2 && CellNumbers(line) == 0 && !IsRule(line);
}

std::vector<PrintedSheet> CutIntoSheets(const std::vector<std::string>& lines, int first, int last,
                                        int perSheet) {
    const int n = static_cast<int>(lines.size());
    last = std::min(last, n - 1);
    if (last < first) return {{first, last}};
    perSheet = std::max(perSheet, 1);
    const auto blank = [&lines](int i) { return IsBlankLine(lines[static_cast<std::size_t>(i)]); };
    std::vector<PrintedSheet> sheets;
    PrintedSheet carried;  // the heading the next sheet reprints
    int start = first;
    while (start <= last) {
        // Blank lines alone at the end of the page stay at the foot of the sheet before, where
        // they show nothing, rather than fill a sheet that shows the page header alone.
        if (!sheets.empty() && FirstTextAt(lines, start, last) > last) {
            sheets.back().last = last;
            break;
        }
        if (carried.HeadingLines() >= perSheet) carried = {};
        const int room = perSheet - carried.HeadingLines();
        PrintedSheet sheet = carried;
        sheet.first = start;
        if (last - start + 1 <= room) {
            sheet.last = last;
            sheets.push_back(sheet);
            break;
        }
        const int limit = start + room;  // the first line that does not fit
        // Where the block at the foot of the sheet opens (the page's first line where none does).
        int blockTop = first;
        for (int c = limit; c > first; --c) {
            if (OpensBlock(lines, c, first, last)) {
                blockTop = c;
                break;
            }
        }
        // A block that opens on this sheet and then fits on a sheet of its own goes over whole.
        if (blockTop > start && BlockEnd(lines, blockTop, first, last) - blockTop <= perSheet) {
            sheet.last = blockTop - 1;
            sheets.push_back(sheet);
            start = blockTop;
            carried = {};
            continue;
        }
        // The block at the foot of the sheet is too long for any sheet: it fills this one and
        // goes on under its table's heading again. A heading with no row under it on this sheet
        // goes over to the next sheet instead, with the block's start when that is on this sheet.
        PrintedSheet heading = HeadingAbove(lines, blockTop, limit);
        // Rows under a title of their own, in the columns of a table above them (the stress
        // combinations under the final stresses), go on under that table's headings.
        if (heading.HeadingLines() == 0 && IsTableRow(FirstText(lines, limit, last)))
            heading = HeadingAbove(lines, first, limit);
        int cut = limit;
        if (heading.HeadingLines() > 0 && heading.headingLast + 1 >= limit) {
            if (blockTop > start) {
                cut = blockTop;
            } else if (heading.headingFirst > start) {
                cut = heading.headingFirst;
            }
            heading = {};
        } else if (heading.HeadingLines() > 0) {
            // The sheet ends where a group of rows ends, in its lower half: a group, or a
            // sub-title with its rows, goes on whole under the headings.
            const int lowest = std::max(heading.headingLast + 1, start + room / 2);
            for (int c = limit - 1; c >= lowest; --c) {
                if (blank(c)) {
                    cut = c + 1;
                    break;
                }
            }
        }
        if (heading.HeadingLines() * 2 > perSheet) heading = {};
        sheet.last = cut - 1;
        sheets.push_back(sheet);
        start = cut;
        carried = heading;
    }
    return sheets;
}

}  // namespace kordel
