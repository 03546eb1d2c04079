// The lists of failing checks in a design tool's message, held against the report of the design
// the tool left: every mark listed once, under names the report prints.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "engine/checks/check_marks.h"
#include "report/results_export.h"

namespace kordel::test {

/// The lines of `text` split at its line ends ("\r\n" or "\n"), page feeds dropped.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else if (c != '\f') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

/// Whether `text` reads as a row of a table: one of its words is a value (a number, marked or
/// not) or the "--" a table prints for a value not formed.
inline bool IsTableRow(const std::string& text) {
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        while (!w.empty() && (w.back() == '*' || w.back() == '#')) w.pop_back();
        char* end = nullptr;
        const bool number = !w.empty() && (std::strtod(w.c_str(), &end), *end == '\0');
        if (w == "--" || number) return true;
    }
    return false;
}

/// Whether `lines` print `block` as an underlined heading (with or without a colon after it), a
/// line of words, never a row of a table that happens to stand over a rule; `table` at the start
/// of a line, as a title in capitals does (a title with a note in words after its colon named
/// with the note, "STABILITY ANALYSIS (during shipping)" of "STABILITY ANALYSIS: (during
/// shipping)"); `subheading` before a colon; and the case as a line of its own.
inline bool PrintsHeadings(const std::vector<std::string>& lines, const MarkedCheck& m) {
    if (IsTableRow(m.block)) return false;
    const auto trimmed = [](const std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return std::string();
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    };
    bool block = m.block.empty(), table = m.table.empty(), subheading = m.subheading.empty(),
         caseLine = m.caseName.empty();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = trimmed(lines[i]);
        if (!block && (text == m.block || text == m.block + ":") && i + 1 < lines.size()) {
            const std::string rule = trimmed(lines[i + 1]);
            block = !rule.empty() && rule.find_first_not_of('-') == std::string::npos;
        }
        if (!table && text.rfind(m.table, 0) == 0) table = true;
        if (const std::size_t note = m.table.find(" (");
            !table && note != std::string::npos && m.table.back() == ')') {
            const std::string titled = m.table.substr(0, note) + ":" + m.table.substr(note);
            table = text.rfind(titled, 0) == 0;
        }
        if (!subheading && text.rfind(m.subheading + ":", 0) == 0) subheading = true;
        if (!caseLine && text == m.caseName) caseLine = true;
    }
    return block && table && subheading && caseLine;
}

/// The location where `m` names it, as it reads: "2.00 ft" of "-0.464* at Lt (2.00 ft)" and of
/// "2523* at 2.00 ft"; empty where it names a station alone or nothing.
inline std::string LocationOf(const MarkedCheck& m) {
    const std::size_t at = m.where.find(" at ");
    if (at == std::string::npos) return {};
    const std::string place = m.where.substr(at + 4);
    const std::size_t open = place.find('(');
    if (open != std::string::npos && place.back() == ')')
        return place.substr(open + 1, place.size() - open - 2);
    const char c = place.empty() ? ' ' : place[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '.' ? place : std::string();
}

/// Whether `location` reads in the one form every list gives a location in: the number, a blank
/// and its unit, "5.30 ft" or "1.615 m" (never "5.30FT" or "1.615m").
inline bool InTheOneForm(const std::string& location) {
    static const std::regex form("-?[0-9]*\\.?[0-9]+ (ft|m)");
    return std::regex_match(location, form);
}

/// Checks the lists of failing checks in `message`, the message of a design tool that left `doc`
/// as it is, analysed: each mark of its report (MarkedChecks of MarkedReportLines) is listed once,
/// under its check (cells that print one value at one place, one entry); every entry is such a
/// mark; every location reads in one form (InTheOneForm); and each name starts
/// with its block's heading, which with the table's title and the sub-heading is printed in the
/// long-form export of the design, or, for a mark that only the girder summary holds, in the
/// girder summary.
inline void ExpectMarkListNamesEachMarkOnce(CKordelDoc& doc, const std::string& message) {
    const MarkedReportText text = doc.MarkedReportLines();
    const std::vector<MarkedCheck> marks = MarkedChecks(text);
    std::set<std::string> reportKeys;
    for (const MarkedCheck& m : MarkedChecks(text.report)) reportKeys.insert(m.key);

    const int form = doc.m_nReportForm;
    doc.SetReportForm(kReportLongForm);
    const std::vector<std::string> exported = LinesOf(FormatResultsExport(doc));
    doc.SetReportForm(form);

    std::set<std::pair<std::string, std::string>> named;  // (check, where) of the marks
    std::set<std::string> checks;
    for (const MarkedCheck& m : marks) {
        SCOPED_TRACE(m.name);
        // Two cells of one place and value (the two drape points of a straight pattern, both
        // at mid-span) are one entry.
        named.insert({m.check, m.where});
        checks.insert(m.check);
        EXPECT_FALSE(m.block.empty()) << "a mark outside every block";
        const std::string location = LocationOf(m);
        EXPECT_TRUE(location.empty() || InTheOneForm(location))
            << "a location in a form of its own: " << m.where;
        EXPECT_EQ(m.check.rfind(m.block, 0), 0u) << "the name does not start with its block";
        EXPECT_TRUE(std::any_of(m.table.begin(), m.table.end(),
                                [](char c) { return c >= 'A' && c <= 'Z'; }) ||
                    m.table.empty())
            << "table \"" << m.table << "\"";
        const bool summaryOnly = reportKeys.count(m.key) == 0;
        EXPECT_TRUE(PrintsHeadings(summaryOnly ? text.summary : exported, m))
            << (summaryOnly ? "the girder summary" : "the export") << " does not print block \""
            << m.block << "\", table \"" << m.table << "\", sub-heading \"" << m.subheading
            << "\", case \"" << m.caseName << "\"";
    }

    // The entries of the lists: "  <check> <where>, <where>", under one of the list headings.
    static const char* const kListHeadings[] = {
        "Checks that the full analysis still marks as failing:",
        "Release tension that needs the bonded reinforcement (Astt) the report gives:",
        "Checks that passed before the debonding design and fail now:",
    };
    std::map<std::pair<std::string, std::string>, int> listed;
    std::set<std::string> listedChecks;
    std::size_t more = 0;  // checks past the list's length, counted
    bool inList = false;
    for (const std::string& line : LinesOf(message)) {
        if (std::find(std::begin(kListHeadings), std::end(kListHeadings), line) !=
            std::end(kListHeadings)) {
            inList = true;
            continue;
        }
        if (line.empty()) inList = false;
        if (!inList || line.rfind("  ", 0) != 0) continue;
        const std::string body = line.substr(2);
        std::size_t n = 0;
        if (std::sscanf(body.c_str(), "and %zu more checks", &n) == 1) {
            more += n;
            continue;
        }
        const std::string* check = nullptr;
        for (const std::string& c : checks) {
            const bool leads = c.empty() || body.rfind(c + " ", 0) == 0;
            if (leads && (check == nullptr || c.size() > check->size())) check = &c;
        }
        if (check == nullptr) {
            ADD_FAILURE() << "an entry that names no mark of the report: " << body;
            continue;
        }
        listedChecks.insert(*check);
        std::string places = check->empty() ? body : body.substr(check->size() + 1);
        for (std::size_t start = 0; start <= places.size();) {
            const std::size_t end = std::min(places.find(", ", start), places.size());
            const auto entry = std::make_pair(*check, places.substr(start, end - start));
            EXPECT_TRUE(named.count(entry))
                << "an entry that names no mark of the report: " << entry.first << " "
                << entry.second;
            ++listed[entry];
            start = end + 2;
        }
    }
    std::set<std::string> unlisted;
    for (const auto& [check, where] : named) {
        if (more > 0 && listedChecks.count(check) == 0) {
            unlisted.insert(check);
            continue;
        }
        EXPECT_EQ(listed[std::make_pair(check, where)], 1)
            << "listed so often: " << check << " " << where;
    }
    EXPECT_EQ(unlisted.size(), more) << "checks past the list's length";
}

}  // namespace kordel::test
