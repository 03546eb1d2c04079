// The columns of the tables that print the hold-down points among the tenth points: the stress
// tables at release and final of both report forms and the load-effect tables, each in station
// order wherever the drape point lies, each column printing its own station's values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "document/unit_conversions.h"
#include "report/report_test_support.h"

namespace kordel::test {
namespace {

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

/// The numbers that end `line`, its marks ("*") dropped; "--" reads as 0.
std::vector<double> TrailingNumbers(const std::string& line, std::size_t count) {
    std::vector<std::string> t = Tokens(line);
    std::vector<double> out;
    if (t.size() < count) return out;
    for (std::size_t i = t.size() - count; i < t.size(); ++i) {
        std::string s = t[i];
        if (!s.empty() && s.back() == '*') s.pop_back();
        out.push_back(s == "--" ? 0.0 : std::strtod(s.c_str(), nullptr));
    }
    return out;
}

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

/// A table printing the hold-down points: its heading names and, per column, the station the
/// name stands for.
struct PrintedTable {
    int heading = 0;  ///< index of the heading line; the location line follows it
    std::vector<std::string> names;
    std::vector<int> stations;
};

/// The station each heading name stands for, its first and second occurrences: the ends'
/// columns (transfer points, bearings, critical sections, release supports), the hold-down
/// points and the tenth points.
int StationOfName(const std::string& name, int occurrence) {
    static const std::map<std::string, std::pair<int, int>> pairs = {
        {"Lt", {kStationLeftTransfer, kStationRightTransfer}},
        {"DepPt", {kStationLeftDrape, kStationRightDrape}},
        {"Dep.Pt", {kStationRightDrape, kStationRightDrape}},
        {"Brng", {kStationLeftBearing, kStationRightBearing}},
        {"CritV", {kStationLeftCritical, kStationRightCritical}},
        {"h/2", {kStationLeftCritical, kStationRightCritical}},
        {"Supp", {kStationLeftRelease, kStationRightRelease}},
    };
    if (const auto it = pairs.find(name); it != pairs.end())
        return occurrence == 0 ? it->second.first : it->second.second;
    if (name.size() == 4 && StartsWith(name, "0.") && name[3] == 'L') return 10 * (name[2] - '0');
    ADD_FAILURE() << "column " << name;
    return 0;
}

/// Every table of `lines` whose heading names a hold-down point, with a location line under it.
std::vector<PrintedTable> TablesWithHoldDowns(const std::vector<std::string>& lines) {
    std::vector<PrintedTable> tables;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find("DepPt") == std::string::npos || !StartsWith(lines[i + 1], "Loc"))
            continue;
        const std::vector<std::string> heading = Tokens(lines[i]);
        const std::vector<std::string> location = Tokens(lines[i + 1]);
        // The location line's label is one or two words; its values follow.
        const std::size_t count = location.size() - (location[0] == "Location" ? 2 : 1);
        PrintedTable t;
        t.heading = static_cast<int>(i);
        t.names.assign(heading.end() - static_cast<std::ptrdiff_t>(count), heading.end());
        std::map<std::string, int> seen;
        for (const std::string& n : t.names) t.stations.push_back(StationOfName(n, seen[n]++));
        tables.push_back(std::move(t));
    }
    return tables;
}

/// The values of the first row labelled `label` below the heading of `t` (before the next blank
/// or rule), or none.
std::vector<double> RowBelow(const std::vector<std::string>& lines, const PrintedTable& t,
                             const std::string& label) {
    for (std::size_t i = t.heading + 2; i < lines.size() && i < t.heading + 40u; ++i) {
        if (lines[i].find("DepPt") != std::string::npos) break;  // the next table
        if (StartsWith(lines[i], label)) return TrailingNumbers(lines[i], t.names.size());
    }
    return {};
}

class StressColumnsTest : public ReportTest {};

// Drape at 0.25, 0.3 and 0.45 of the span, on example 1 (equal ends, 105 ft) and on span 1 of
// example 3 placed 10 ft past its left bearing and 0.5 ft past its right: the hold-down points
// stand at f L and (1 - f) L from the left bearing (0.25: 26.25 and 78.75 ft, between 0.2L and 0.3L
// and between 0.7L and 0.8L; 0.3: 31.5 and 73.5 ft, on the 0.3L and 0.7L columns; 0.45: 47.25
// and 57.75 ft, between 0.4L and 0.6L). Every table prints its columns with their locations in
// station order, the hold-down columns at the drape point's own place (a tie with a tenth point
// keeping the hold-down point on mid-span's side), and each value row the values of its column's
// station.
TEST_F(StressColumnsTest, HoldDownColumnsStandInStationOrderWhereverTheDrapePointLies) {
    const std::vector<std::string> kAt025 = {"Lt",   "0.1L", "0.2L", "DepPt", "0.3L",
                                             "0.4L", "0.5L", "0.6L", "0.7L",  "DepPt",
                                             "0.8L", "0.9L", "Lt"};
    const std::vector<std::string> kAt030 = {"Lt",   "0.1L", "0.2L", "0.3L",  "DepPt",
                                             "0.4L", "0.5L", "0.6L", "DepPt", "0.7L",
                                             "0.8L", "0.9L", "Lt"};
    const std::vector<std::string> kAt045 = {"Lt",    "0.1L", "0.2L",  "0.3L", "0.4L",
                                             "DepPt", "0.5L", "DepPt", "0.6L", "0.7L",
                                             "0.8L",  "0.9L", "Lt"};
    for (int units : {kUnitsUS, kUnitsMetric}) {
        const bool m = units == kUnitsMetric;
        for (bool unequal : {false, true}) {
            for (double f : {0.25, 0.3, 0.45}) {
                for (int form : {kReportLongForm, kReportShortForm}) {
                    SCOPED_TRACE(::testing::Message() << "units " << units << " unequal " << unequal
                                                      << " f " << f << " form " << form);
                    auto doc = Example(unequal ? 3 : 1, units, [&](CKordelDoc& d) {
                        if (unequal) PlaceSpanOneWithUnequalEnds(d);
                        d.m_dDrapeFraction = f;
                        d.m_nReportForm = form;
                    });
                    const double* x = doc->m_adStationX;
                    const double L = x[kStationRightBearing];
                    ASSERT_NEAR(x[kStationLeftDrape], f * L, 1e-9);
                    ASSERT_NEAR(x[kStationRightDrape], (1 - f) * L, 1e-9);
                    const std::vector<std::string>& lines = doc->Report();
                    const std::vector<PrintedTable> tables = TablesWithHoldDowns(lines);
                    // Long form: the two load-effect tables, release and final stresses; short
                    // form: release and final stresses.
                    EXPECT_EQ(tables.size(), form == kReportLongForm ? 4u : 2u);
                    for (const PrintedTable& t : tables) {
                        SCOPED_TRACE(lines[t.heading]);
                        const std::vector<double> at =
                            TrailingNumbers(lines[t.heading + 1], t.names.size());
                        ASSERT_EQ(at.size(), t.names.size());
                        for (std::size_t c = 0; c < at.size(); ++c) {
                            EXPECT_NEAR(at[c], x[t.stations[c]] * (m ? kFtToM : 1.0), 0.0051)
                                << t.names[c];
                            if (c > 0) {
                                EXPECT_LE(at[c - 1], at[c]) << t.names[c];
                            }
                        }
                        // The stress tables' hold-down columns among their tenth points.
                        if (t.names.size() == 13 && t.names[1] == "0.1L") {
                            EXPECT_EQ(t.names, f < 0.26 ? kAt025 : f < 0.4 ? kAt030 : kAt045);
                        }
                        // Each value row by its column's station: the release stresses at the
                        // top, the girder's moments, the final top stresses of all loads.
                        const auto expectRow = [&](const std::string& label, auto value,
                                                   double scale) {
                            const std::vector<double> row = RowBelow(lines, t, label);
                            if (row.empty()) return false;
                            for (std::size_t c = 0; c < row.size(); ++c)
                                EXPECT_NEAR(row[c], value(t.stations[c]) * scale, 0.051)
                                    << label << " " << t.names[c];
                            return true;
                        };
                        const double ksi = m ? kKsiToMpa : 1.0;
                        // A chain's short form prints the -M envelope first.
                        const int firstEnvelope = doc->m_bContinuous ? kServiceAllLoadsNegative
                                                                     : kServiceAllLoadsPositive;
                        const double kft = m ? kKipFtToKnM : 1.0;
                        const bool checked =
                            expectRow(
                                "PS+Bm t:",
                                [&](int s) {
                                    return doc->m_aServiceStress[s][kServiceRelease][kServiceTop];
                                },
                                ksi) ||
                            expectRow(
                                " +L   t:",
                                [&](int s) {
                                    return doc->m_aServiceStress[s][firstEnvelope][kServiceTop];
                                },
                                ksi) ||
                            expectRow(
                                " Beam       M:",
                                [&](int s) {
                                    return doc
                                        ->m_aMoment[s][StartsWith(lines[t.heading], "Rel") ||
                                                               StartsWith(lines[t.heading], "REL")
                                                           ? kCaseGirderRelease
                                                           : kCaseGirder];
                                },
                                kft);
                        EXPECT_TRUE(checked || StartsWith(lines[t.heading], "(+M"));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
