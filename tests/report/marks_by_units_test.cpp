// The marks of a report never depend on its units: every check compares the stored US values
// with one rule, so the metric report of a design marks exactly the cells the US report marks.
// The short form, the long form and the girder summary of the four examples and of variants
// that fail checks are built in both unit systems; their lines are paired up and the marks of
// each pair compared cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/mutated_design.h"
#include "report/line_characters.h"
#include "report/report_test_support.h"

namespace kordel::test {
namespace {

bool IsLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// Where the numbers of `line` start: a digit, or a sign or point before one, that does not go
/// on from a word or another number ("0.05L" is one number, "in2" none).
std::vector<std::size_t> NumberStarts(const std::string& line) {
    std::vector<std::size_t> starts;
    for (std::size_t p = 0; p < line.size(); ++p) {
        const char c = line[p];
        const bool digitNext = p + 1 < line.size() && IsDigit(line[p + 1]);
        if (!(IsDigit(c) || ((c == '-' || c == '.') && digitNext))) continue;
        const char prev = p > 0 ? line[p - 1] : ' ';
        if (IsLetterOrDigit(prev) || prev == '.' || prev == '-' || prev == '+') continue;
        starts.push_back(p);
    }
    return starts;
}

/// The marks of one line, in order: each "*" or "#" behind a number as the number's place among
/// the line's numbers and the mark ("3*"), each verdict word "NG" as itself.
std::vector<std::string> MarksOf(const std::string& line) {
    const std::vector<std::size_t> starts = NumberStarts(line);
    std::vector<std::string> marks;
    std::size_t next = 0;  // the numbers that start before p
    for (std::size_t p = 0; p < line.size(); ++p) {
        while (next < starts.size() && starts[next] <= p) ++next;
        const char c = line[p];
        const char prev = p > 0 ? line[p - 1] : ' ';
        if ((c == '*' || c == '#') && (IsDigit(prev) || prev == '.' || prev == '-')) {
            marks.push_back(std::to_string(next) + c);
        } else if (line.compare(p, 2, "NG") == 0 && !IsLetterOrDigit(prev) &&
                   (p + 2 == line.size() || !IsLetterOrDigit(line[p + 2]))) {
            marks.push_back("NG");
        }
    }
    return marks;
}

/// What pairs a US line with its metric twin: the text before the first number, without the
/// unit that a label names after a comma ("Fl_prov,kip" and "Fl_prov,kN" are one row), and how
/// many numbers follow.
std::string Shape(const std::string& line) {
    const std::vector<std::size_t> starts = NumberStarts(line);
    std::string label = line.substr(0, starts.empty() ? line.size() : starts[0]);
    std::string shape;
    bool unit = false;
    for (const char c : label) {
        if (c == ',') unit = true;
        if (c == ' ') unit = false;
        if (!unit) shape += c;
    }
    while (!shape.empty() && shape.back() == ' ') shape.pop_back();
    return shape + '|' + std::to_string(starts.size());
}

/// The lines of `us` and `metric` paired as the longest common run of line shapes pairs them:
/// each pair (US index, metric index).
std::vector<std::pair<std::size_t, std::size_t>> PairedLines(
    const std::vector<std::string>& us, const std::vector<std::string>& metric) {
    std::vector<std::string> a, b;
    for (const std::string& line : us) a.push_back(Shape(line));
    for (const std::string& line : metric) b.push_back(Shape(line));
    return PairedByShape(a, b);
}

/// Every difference between the marks of the US and the metric lines of one report, one line
/// each: a paired line whose marks differ, or a marked line that has no twin.
std::vector<std::string> MarkDifferences(const std::vector<std::string>& us,
                                         const std::vector<std::string>& metric) {
    std::vector<std::string> out;
    std::vector<bool> usPaired(us.size(), false), metricPaired(metric.size(), false);
    for (const auto& [i, j] : PairedLines(us, metric)) {
        usPaired[i] = metricPaired[j] = true;
        if (MarksOf(us[i]) != MarksOf(metric[j]))
            out.push_back("marked differently:\n  US:     " + us[i] + "\n  metric: " + metric[j]);
    }
    for (std::size_t i = 0; i < us.size(); ++i) {
        if (!usPaired[i] && !MarksOf(us[i]).empty()) out.push_back("US only: " + us[i]);
    }
    for (std::size_t j = 0; j < metric.size(); ++j) {
        if (!metricPaired[j] && !MarksOf(metric[j]).empty())
            out.push_back("metric only: " + metric[j]);
    }
    return out;
}

/// The kinds of mark `lines` carry: "*", "#", "NG".
std::set<std::string> MarkKinds(const std::vector<std::string>& lines) {
    std::set<std::string> kinds;
    for (const std::string& line : lines) {
        for (const std::string& mark : MarksOf(line))
            kinds.insert(mark == "NG" ? mark : mark.substr(mark.size() - 1));
    }
    return kinds;
}

class MarksByUnitsTest : public ReportTest {
  protected:
    /// The report of `doc` in `units` and `form`, analysed as the program does after a change of
    /// units: `summary` picks the girder summary.
    static std::vector<std::string> Report(CKordelDoc& doc, int units, int form, bool summary) {
        doc.m_nUnits = units;
        doc.m_nReportForm = form;
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        return summary ? doc.GirderSummary() : doc.Report();
    }

    /// Compares the marks of every report of `design` in both unit systems; returns the kinds
    /// of mark the US reports carry.
    std::set<std::string> ExpectSameMarks(const fuzz::MutatedDesign& design,
                                          const std::string& what) {
        auto doc = NewDoc();
        EXPECT_TRUE(fuzz::Build(*doc, design)) << what;
        doc->m_bShowAsterisks = 1;
        std::set<std::string> kinds;
        struct Kind {
            const char* name;
            int form;
            bool summary;
        };
        for (const Kind& k : {Kind{"short form", kReportShortForm, false},
                              Kind{"long form", kReportLongForm, false},
                              Kind{"girder summary", kReportLongForm, true}}) {
            SCOPED_TRACE(what + ", " + k.name);
            const std::vector<std::string> us = Report(*doc, kUnitsUS, k.form, k.summary);
            const std::vector<std::string> metric = Report(*doc, kUnitsMetric, k.form, k.summary);
            const std::vector<std::string> differences = MarkDifferences(us, metric);
            for (const std::string& d : differences) ADD_FAILURE() << d;
            const std::set<std::string> found = MarkKinds(us);
            kinds.insert(found.begin(), found.end());
        }
        return kinds;
    }
};

// The comparison itself: a mark that moves to another cell, a mark in one report only, a mark
// on a line that has no twin, and a verdict word are all found; the unit a label names and the
// numbers themselves are not differences.
TEST_F(MarksByUnitsTest, ComparisonFindsEveryMovedMark) {
    const std::vector<std::string> us = {"      b:-0.290  0.168*", "Fl_prov,kip    165.2*   329.6 ",
                                         " Truck:  0.500 in   1/2000 NG", "Loc(ft)   0.00  10.00",
                                         "Av_prv,in2/ft  0.270    0.400 "};
    const std::vector<std::string> same = {
        "      b:-1.999  1.158*", "Fl_prov,kN     734.7*  1466.3 ", " Truck: 12.700 mm   1/2000 NG",
        "Loc(m)   0.000  3.048", "Av_prv,mm2/mm  0.572    0.847 "};
    EXPECT_EQ(MarkDifferences(us, same), std::vector<std::string>{});

    std::vector<std::string> moved = same;
    moved[0] = "      b:-1.999* 1.158 ";
    moved[2] = " Truck: 12.700 mm   1/2000 OK";
    moved[4] = "Av_prv,mm2/mm  0.572    0.847*";
    EXPECT_EQ(MarkDifferences(us, moved).size(), 3u);

    std::vector<std::string> extra = same;
    extra.insert(extra.begin() + 1, "Astt,mm2 12.0*");
    EXPECT_EQ(MarkDifferences(us, extra).size(), 1u);
    EXPECT_EQ(MarksOf("-5.955*  1.000#  12 NG  NGX"), (std::vector<std::string>{"1*", "2#", "NG"}));
}

struct MarksVariant {
    const char* what;
    fuzz::MutatedDesign design;
    const char* carries;  ///< a mark its US reports carry, so that there is one to compare
};

// The four examples as they are, and variants that fail checks in every block: stresses at
// release (beyond even the limit with bonded steel at 60 ft) and final, handling, shear, flexure,
// live-load deflection (at 115 ft) and load rating, under both codes and both flexure methods.
const MarksVariant kVariants[] = {
    {"example 1", {1, 0, {}}, nullptr},
    {"example 2", {2, 0, {}}, nullptr},
    {"example 3", {3, 0, {}}, "*"},
    {"example 4", {4, 0, {}}, nullptr},
    {"example 1, 130 ft span", {1, fuzz::kOptionRating, {{"design span, ft", 130}}}, "*"},
    {"example 1, 120 ft span, f'ci 3.5 ksi, handling",
     {1, fuzz::kOptionHandling, {{"design span, ft", 120}, {"girder f'ci, ksi", 3.5}}},
     "*"},
    {"example 1, 125 ft span, Standard Specifications, strain compatibility",
     {1, fuzz::kOptionStandard | fuzz::kOptionStrain, {{"design span, ft", 125}}},
     "*"},
    {"example 2, 115 ft span, 0.6 in strands",
     {2, fuzz::kOptionRating, {{"design span, ft", 115}, {"strand diameter, in", 0.6}}},
     "NG"},
    {"example 1, 60 ft span, 0.6 in strands, f'ci 3 ksi",
     {1, 0, {{"design span, ft", 60}, {"strand diameter, in", 0.6}, {"girder f'ci, ksi", 3}}},
     "#"},
    {"example 3, rating, 10 ft spacing", {3, fuzz::kOptionRating, {{"beam spacing, ft", 10}}}, "*"},
    {"example 3, Standard Specifications, strain compatibility",
     {3, fuzz::kOptionStandard | fuzz::kOptionStrain, {{"design span, ft", 110}}},
     "*"},
    {"example 4, 140 ft span, handling",
     {4, fuzz::kOptionHandling, {{"design span, ft", 140}}},
     "*"},
};

TEST_F(MarksByUnitsTest, MetricReportsMarkWhatUsReportsMark) {
    for (const MarksVariant& v : kVariants) {
        const std::set<std::string> kinds = ExpectSameMarks(v.design, v.what);
        if (v.carries) {
            EXPECT_EQ(kinds.count(v.carries), 1u)
                << v.what << ": no " << v.carries << " to compare";
        }
    }
}

}  // namespace
}  // namespace kordel::test
