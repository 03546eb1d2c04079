// Every numeric cell of a report stays in its column whatever value it holds: the short form, the
// long form and the girder summary of the four examples and of designs pushed to extreme
// stresses (-99 MPa and 99 ksi written into every stress result, and girders of long spans), in
// both unit systems. A cell lies under its heading (between the headings beside it, over its
// own), and the same report with extreme stresses prints every cell of a line at the same
// columns as with the design's own: a value too wide for its cell takes fewer decimals and moves
// nothing after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "document/unit_conversions.h"
#include "fuzz/mutated_design.h"
#include "report/report_test_support.h"

namespace kordel::test {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// A run of a line: [begin, end).
struct Span {
    std::size_t begin;
    std::size_t end;
};

/// The numeric cells of `line`: a sign, digits with a fraction, and the short exponent form of a
/// value too large for its cell ("-1.2e7"), or "--" standing alone for a value not formed; a
/// number glued to a word ("in2", "Vehicle1", "PCI_BT_72") is none.
std::vector<Span> NumericCells(const std::string& line) {
    std::vector<Span> cells;
    const std::size_t n = line.size();
    for (std::size_t p = 0; p < n;) {
        const char c = line[p];
        if (line.compare(p, 2, "--") == 0 && (p == 0 || line[p - 1] == ' ') &&
            (p + 2 == n || line[p + 2] == ' ')) {
            cells.push_back({p, p + 2});
            p += 2;
            continue;
        }
        const bool digitNext = p + 1 < n && IsDigit(line[p + 1]);
        const char prev = p > 0 ? line[p - 1] : ' ';
        if (!(IsDigit(c) || ((c == '-' || c == '.') && digitNext)) || IsWordChar(prev) ||
            prev == '.') {
            ++p;
            continue;
        }
        std::size_t q = p + (c == '-' ? 1 : 0);
        while (q < n && (IsDigit(line[q]) || line[q] == '.')) ++q;
        if (q + 1 < n && line[q] == 'e' && IsDigit(line[q + 1])) {
            ++q;
            while (q < n && IsDigit(line[q])) ++q;
        }
        cells.push_back({p, q});
        p = q;
    }
    return cells;
}

std::vector<Span> Words(const std::string& line) {
    std::vector<Span> words;
    for (std::size_t p = 0; p < line.size();) {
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

/// A line of column headings: three words or more, none of them a value, no "=" or ":" of a
/// line of named values, and not a rule of dashes.
bool IsHeadingLine(const std::string& line) {
    const std::vector<Span> words = Words(line);
    if (words.size() < 3 || line.find_first_of("=:") != std::string::npos) return false;
    for (const Span& w : words) {
        const std::string word = line.substr(w.begin, w.end - w.begin);
        if (word.find_first_not_of("-|") == std::string::npos) return false;
        if (word.find_first_not_of("-+.0123456789*#") == std::string::npos) return false;
    }
    return true;
}

/// Where a row of `lines` has a cell outside its column: each row of two cells or more (lines of
/// named values aside: "x=1.00", "8@2.00", "1396/1508") under a heading line with a heading for
/// each cell past the row's label. A cell lies in its column when it starts after the heading to
/// its left ends, ends before the heading to its right starts, and lies over its own heading.
/// `rows` counts the rows so checked.
std::vector<std::string> CellsOutsideColumns(const std::vector<std::string>& lines, int& rows) {
    std::vector<std::string> faults;
    std::string heading;
    for (const std::string& line : lines) {
        if (IsHeadingLine(line)) {
            heading = line;
            continue;
        }
        const std::vector<Span> cells = NumericCells(line);
        if (heading.empty() || cells.size() < 2 || line.find_first_of("=@/") != std::string::npos)
            continue;
        std::vector<Span> columns;
        for (const Span& w : Words(heading)) {
            if (w.end > cells.front().begin) columns.push_back(w);
        }
        if (columns.size() != cells.size()) continue;
        ++rows;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const Span& c = cells[k];
            const std::size_t left = k > 0 ? columns[k - 1].end : 0;
            const std::size_t right = k + 1 < columns.size() ? columns[k + 1].begin : line.size();
            const bool over = c.begin < columns[k].end && columns[k].begin < c.end;
            if (c.begin < left || c.end > right || !over) {
                faults.push_back("cell " + std::to_string(k + 1) + " out of its column:\n  " +
                                 heading + "\n  " + line);
                break;
            }
        }
    }
    return faults;
}

/// What pairs a line with its twin in a report of other values: the text before its first cell
/// and how many cells follow.
std::string Shape(const std::string& line) {
    const std::vector<Span> cells = NumericCells(line);
    return line.substr(0, cells.empty() ? line.size() : cells.front().begin) + '|' +
           std::to_string(cells.size());
}

/// Lines of `moved` whose cells do not end where the cells of their twin in `reference` end;
/// twins are the lines of the same shape, paired in order (the longest common run of shapes).
std::vector<std::string> CellsThatMoved(const std::vector<std::string>& reference,
                                        const std::vector<std::string>& moved) {
    std::vector<std::string> a, b;
    for (const std::string& line : reference) a.push_back(Shape(line));
    for (const std::string& line : moved) b.push_back(Shape(line));
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> run(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            run[i][j] =
                a[i] == b[j] ? run[i + 1][j + 1] + 1 : std::max(run[i + 1][j], run[i][j + 1]);
        }
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[i] != b[j]) {
            (run[i + 1][j] >= run[i][j + 1] ? i : j)++;
            continue;
        }
        const std::vector<Span> x = NumericCells(reference[i]);
        const std::vector<Span> y = NumericCells(moved[j]);
        for (std::size_t k = 0; k < x.size(); ++k) {
            if (x[k].end != y[k].end) {
                faults.push_back("cell " + std::to_string(k + 1) + " moved:\n  " + reference[i] +
                                 "\n  " + moved[j]);
                break;
            }
        }
        ++i;
        ++j;
    }
    return faults;
}

/// Writes the stresses of `pattern` (ksi), in turn, into every element of `values`.
void FillStresses(double* values, std::size_t count, const std::vector<double>& pattern) {
    for (std::size_t i = 0; i < count; ++i) values[i] = pattern[i % pattern.size()];
}

template <class Array>
void FillArray(Array& array, const std::vector<double>& pattern) {
    static_assert(sizeof(Array) % sizeof(double) == 0);
    FillStresses(reinterpret_cast<double*>(&array), sizeof(Array) / sizeof(double), pattern);
}

/// Every stress result the reports print set to the extremes: -99 ksi and 99 ksi (-682.6 and
/// 682.6 MPa), -99 MPa and 99 MPa, and a stress of ordinary size between them.
void InjectExtremeStresses(CKordelDoc& d) {
    const std::vector<double> pattern = {-99.0, 99.0, -99.0 / kKsiToMpa, 99.0 / kKsiToMpa,
                                         -1.5,  -14.0};
    for (int s = 0; s < kStationCount; ++s) {
        FillArray(d.m_aLoadCaseStress[s].m_adValue, pattern);
        FillArray(d.m_aServiceStress[s].m_adValue, pattern);
    }
    FillArray(d.m_aPrestressStress, pattern);
    FillArray(d.m_aPrestressLossStress, pattern);
    FillArray(d.m_aPtStress, pattern);
    FillArray(d.m_adStripPrestressTop, pattern);
    FillArray(d.m_adStripPrestressBottom, pattern);
    FillArray(d.m_adStripGirderTop, pattern);
    FillArray(d.m_adStripGirderBottom, pattern);
    FillArray(d.m_adStripTotalTop, pattern);
    FillArray(d.m_adStripTotalBottom, pattern);
    for (HandlingStrengthArrays* h : {&d.m_LiftingArrays, &d.m_ShippingArrays}) {
        FillArray(h->m_adStressTop, pattern);
        FillArray(h->m_adStressBottom, pattern);
    }
    FillArray(d.m_aDetensionStress, pattern);
}

struct Design {
    const char* what;
    fuzz::MutatedDesign design;
};

// The examples, and girders whose own stresses and moments are large: example 1 on 140 ft
// (bottom stresses past -10 MPa at release and final), example 4 on 140 ft with handling, and
// example 3 on 150 ft under the Standard Specifications with detensioning.
const Design kDesigns[] = {
    {"example 1", {1, 0, {}}},
    {"example 2", {2, 0, {}}},
    {"example 3", {3, 0, {}}},
    {"example 4", {4, 0, {}}},
    {"example 1, 140 ft",
     {1, fuzz::kOptionHandling | fuzz::kOptionDetension, {{"design span, ft", 140}}}},
    {"example 4, 140 ft, handling", {4, fuzz::kOptionHandling, {{"design span, ft", 140}}}},
    {"example 3, 150 ft, Standard Specifications",
     {3,
      fuzz::kOptionStandard | fuzz::kOptionDetension | fuzz::kOptionRating,
      {{"design span, ft", 150}}}},
};

class ReportColumnsTest : public ReportTest {
  protected:
    /// The lines of one report of `doc` built from its results as they stand: the short or long
    /// form, or the girder summary.
    static std::vector<std::string> Lines(CKordelDoc& doc, int form, bool summary) {
        doc.m_nReportForm = form;
        if (summary) {
            doc.BuildGirderSummary();
            return doc.m_saGirderSummary;
        }
        doc.BuildTextReport();
        return doc.m_saReport;
    }
};

TEST_F(ReportColumnsTest, CheckersFindACellOutOfItsColumn) {
    const std::vector<std::string> aligned = {
        "(+M Env)    Lt   0.1L   0.2L   0.3L",
        "      b:-0.780 -5.590 -9.815 -12.83",
        "      t: 1.000* 2.000  3.000  4.000*",
    };
    int rows = 0;
    EXPECT_EQ(CellsOutsideColumns(aligned, rows), std::vector<std::string>{});
    EXPECT_EQ(rows, 2);
    // A seven-character stress in a six-character cell pushes every cell after it: the checker
    // against the headings finds a cell pushed a whole column, the comparison a single place.
    const std::vector<std::string> pushed = {
        "(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L",
        "      b:-10.780 -15.590 -19.815 -12.833 -14.643",
    };
    EXPECT_EQ(CellsOutsideColumns(pushed, rows).size(), 1u);
    const std::vector<std::string> once = {"      b:-0.780 -5.590 -9.815 -12.833"};
    EXPECT_EQ(CellsThatMoved({aligned[1]}, once).size(), 1u);
    EXPECT_EQ(CellsThatMoved({aligned[1]}, {"      b:-9.999 -1.2e7 -99.82 -682.6"}).size(), 0u);
}

TEST_F(ReportColumnsTest, EveryCellStaysUnderItsHeading) {
    struct Kind {
        const char* name;
        int form;
        bool summary;
    };
    const Kind kinds[] = {{"short form", kReportShortForm, false},
                          {"long form", kReportLongForm, false},
                          {"girder summary", kReportLongForm, true}};
    int rows = 0;
    for (const Design& design : kDesigns) {
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, design.design)) << design.what;
        doc->m_bShowAsterisks = 1;
        for (int units : {kUnitsUS, kUnitsMetric}) {
            doc->m_nUnits = units;
            doc->m_bLoadEffectsDirty = 1;
            doc->RunAnalysis();
            std::vector<std::vector<std::string>> own;
            for (const Kind& k : kinds) {
                SCOPED_TRACE(std::string(design.what) + ", " + k.name +
                             (units == kUnitsUS ? ", US" : ", metric"));
                own.push_back(Lines(*doc, k.form, k.summary));
                for (const std::string& f : CellsOutsideColumns(own.back(), rows))
                    ADD_FAILURE() << f;
            }
            InjectExtremeStresses(*doc);
            for (std::size_t i = 0; i < std::size(kinds); ++i) {
                const Kind& k = kinds[i];
                SCOPED_TRACE(std::string(design.what) + ", extreme stresses, " + k.name +
                             (units == kUnitsUS ? ", US" : ", metric"));
                const std::vector<std::string> extreme = Lines(*doc, k.form, k.summary);
                for (const std::string& f : CellsOutsideColumns(extreme, rows)) ADD_FAILURE() << f;
                for (const std::string& f : CellsThatMoved(own[i], extreme)) ADD_FAILURE() << f;
            }
        }
    }
    EXPECT_GT(rows, 1000);  // the checker met the tables, not only lines it passes over
}

}  // namespace
}  // namespace kordel::test
