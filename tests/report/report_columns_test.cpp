// Every numeric cell of a report stays in its column whatever value it holds, with a blank before
// it (never run into a label's colon or a mark): the short form, the
// long form and the girder summary of the four examples and of designs pushed to extreme
// stresses (-99 MPa and 99 ksi written into every stress result, and girders of long spans), in
// both unit systems. A cell lies under its heading (between the headings beside it, over its
// own), and the same report with extreme stresses prints every cell of a line at the same
// columns as with the design's own: a value too wide for its cell takes fewer decimals and moves
// nothing after it. The input tables are held to the same with every input a dialog takes at
// the end of its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "document/field_declarations.h"
#include "document/input_ranges.h"
#include "document/unit_conversions.h"
#include "fuzz/mutated_design.h"
#include "report/line_characters.h"
#include "report/report_test_support.h"
#include "report/report_variants.h"
#include "tests/shown_words.h"

namespace kordel::test {
namespace {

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
/// line of named values (but for a title ending the line, as "Miscellaneous:" beside the deck
/// table), and not a rule of dashes.
bool IsHeadingLine(const std::string& line) {
    const std::vector<Span> words = Words(line);
    if (words.size() < 2 || line.find('=') != std::string::npos) return false;
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && colon + 1 != words.back().end) return false;
    for (const Span& w : words) {
        std::string word = line.substr(w.begin, w.end - w.begin);
        if (word.find_first_not_of("-|") == std::string::npos) return false;
        word.erase(word.find_last_not_of("*#") + 1);  // a value's mark
        const std::vector<Span> value = NumericCells(word);
        if (value.size() == 1 && value[0].begin == 0 && value[0].end == word.size()) return false;
    }
    return true;
}

/// The columns of a heading line: its words, those one blank apart taken together ("Bar Size",
/// "No. Spaces @ Spacing(in)").
std::vector<Span> HeadingColumns(const std::string& heading) {
    std::vector<Span> columns;
    for (const Span& w : Words(heading)) {
        if (!columns.empty() && w.begin == columns.back().end + 1) {
            columns.back().end = w.end;
        } else {
            columns.push_back(w);
        }
    }
    return columns;
}

/// True for a line of named values: a "=", "/" or ":" after its first value begins ("M=0.74
/// (eg= 39.40 in", "1396/1508", "Super Elevation :0.0600 rad   Roll Center Above Road: 24.00
/// in"), or an "@" joined to a number ("8@2.00"; one standing alone between a count and a
/// spacing is a column of its own). `firstCell` is where the first value begins; the row's label
/// before it may hold them ("Density,kg/m3:", "Total Loss=").
bool IsNamedValues(const std::string& line, std::size_t firstCell) {
    if (line.find_first_of("=/:", firstCell) != std::string::npos) return true;
    for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1)) {
        if ((at > 0 && IsDigit(line[at - 1])) || (at + 1 < line.size() && IsDigit(line[at + 1])))
            return true;
    }
    return false;
}

/// Where the cells of a row that has not a cell for each heading lie outside the heading's
/// columns: no cell up to the table's right edge (what stands beyond it is a note) reaches under
/// two columns, and the columns the cells lie under follow the order of the cells. (A cell between
/// two headings belongs to a column the heading line leaves unnamed, as the phi of the flexure
/// table under its units.)
void CheckCellsByColumn(const std::string& heading, const std::string& line,
                        const std::vector<Span>& cells, std::vector<std::string>& faults) {
    const std::vector<Span> columns = HeadingColumns(heading);
    std::size_t last = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Span& c = cells[k];
        std::size_t over = 0;
        std::size_t column = 0;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (c.begin < columns[j].end && columns[j].begin < c.end) {
                ++over;
                column = j;
            }
        }
        if (over > 1 || (over == 1 && column < last)) {
            faults.push_back("cell " + std::to_string(k + 1) + " out of its column:\n  " + heading +
                             "\n  " + line);
            return;
        }
        if (over == 1) last = column;
    }
}

/// True for a note under a table ("Note: ..."): a sentence, whose numbers stand unpadded.
bool IsNote(const std::string& line) {
    return line.rfind("Note:", 0) == 0;
}

/// The cells of `line` as a row of the table under `heading` (none when there is no heading):
/// its numbers that begin left of the heading's right edge (a note may follow a table on its
/// lines, as the specification beside the deck table); none when they are fewer than two, the
/// line is one of named values, or it is a note (IsNote).
std::vector<Span> RowCells(const std::string& heading, const std::string& line) {
    if (heading.empty() || IsNote(line)) return {};
    const std::size_t edge = Words(heading).back().end;
    std::vector<Span> cells = NumericCells(line);
    while (!cells.empty() && cells.back().begin >= edge) cells.pop_back();
    if (cells.size() < 2 || IsNamedValues(line.substr(0, edge), cells.front().begin)) return {};
    return cells;
}

/// `lines` with each line that is no row of a table blanked, each row cut after its last cell
/// under its heading and a heading of station names kept whole: the rows CellsOutsideColumns
/// checks, as CellsThatMoved compares them.
std::vector<std::string> TableRows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    std::string heading;
    for (const std::string& line : lines) {
        if (IsHeadingLine(line)) {
            heading = line;
            // Station names ("0.05L") stand whole, to pair only with the same names (CellShape).
            rows.push_back(NumericCells(line).empty() ? std::string() : line);
            continue;
        }
        const std::vector<Span> cells = RowCells(heading, line);
        rows.push_back(cells.empty() ? std::string() : line.substr(0, cells.back().end));
    }
    return rows;
}

/// Where a row of `lines` has a cell outside its column: each row of a table (RowCells). A row
/// with a heading for
/// each cell past its label pairs them in order: a cell lies in its column when it starts after
/// the heading to its left ends, ends before the heading to its right starts, and lies over its
/// own heading. A row of fewer cells (an empty column, a column of words) has no cell under two
/// columns (CheckCellsByColumn). `rows` counts the rows so checked.
/// Calls `visit(heading, line, cells)` for each row of a table in `lines`: each line with cells
/// (RowCells) under the last heading line above it.
template <class Visit>
void ForEachTableRow(const std::vector<std::string>& lines, Visit&& visit) {
    std::string heading;
    for (const std::string& line : lines) {
        if (IsHeadingLine(line)) {
            heading = line;
            continue;
        }
        const std::vector<Span> cells = RowCells(heading, line);
        if (!cells.empty()) visit(heading, line, cells);
    }
}

std::vector<std::string> CellsOutsideColumns(const std::vector<std::string>& lines, int& rows) {
    std::vector<std::string> faults;
    ForEachTableRow(lines, [&](const std::string& heading, const std::string& line,
                               const std::vector<Span>& cells) {
        std::vector<Span> columns;
        for (const Span& w : Words(heading)) {
            if (w.end > cells.front().begin) columns.push_back(w);
        }
        ++rows;
        if (columns.size() != cells.size()) {
            CheckCellsByColumn(heading, line, cells, faults);
            return;
        }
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
    });
    return faults;
}

/// The rows of a table in `lines` (RowCells) with a cell that has no blank before it: a value
/// run into the label's colon ("b:20.954") or into the mark of the cell before ("6.287*5.330").
std::vector<std::string> CellsWithoutABlankBefore(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    ForEachTableRow(lines, [&](const std::string& heading, const std::string& line,
                               const std::vector<Span>& cells) {
        for (const Span& c : cells) {
            const char before = c.begin > 0 ? line[c.begin - 1] : ' ';
            if (before == ':' || before == '*' || before == '#') {
                faults.push_back("no blank before cell at column " + std::to_string(c.begin) +
                                 ":\n  " + heading + "\n  " + line);
                break;
            }
        }
    });
    return faults;
}

/// What pairs a line with its twin in a report of other values: the text before its first cell
/// (a wider first cell takes blanks from it) and how many cells follow. A line of column
/// headings pairs only with the same headings: a table prints its columns in the order of their
/// stations, so a design whose critical section lies past 0.10L heads them in another order
/// ("0.05L 0.10L CritV" for "0.05L CritV 0.10L"), which moves no cell.
std::string CellShape(const std::string& line) {
    if (IsHeadingLine(line)) return line;
    const std::vector<Span> cells = NumericCells(line);
    std::string label = line.substr(0, cells.empty() ? line.size() : cells.front().begin);
    label.erase(label.find_last_not_of(' ') + 1);
    return label + '|' + std::to_string(cells.size());
}

/// Lines of `moved` whose cells do not end where the cells of their twin in `reference` end;
/// twins are the lines of the same shape, paired in order (the longest common run of shapes).
/// A note has no cells.
std::vector<std::string> CellsThatMoved(const std::vector<std::string>& reference,
                                        const std::vector<std::string>& moved) {
    std::vector<std::string> a, b;
    for (const std::string& line : reference) a.push_back(CellShape(line));
    for (const std::string& line : moved) b.push_back(CellShape(line));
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
        if (IsNote(reference[i])) {  // no cells
            ++i;
            ++j;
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

/// The interface shear past its limit at every station, the required resistance and the steel
/// of shear friction (the rows that carry its marks) at values of every width: the largest a
/// seven-character cell takes with one decimal, one past it, and small ones of both signs; the
/// limits Vnh_max above them (kip/ft, some fifteen times as many kN/m) too wide for their cells.
void InjectFailingInterfaceShear(CKordelDoc& d) {
    const std::vector<double> pattern = {99999.9, -99999.9, 1234567.0, 0.001, -0.5};
    FillArray(d.m_adInterfaceVnh, pattern);
    FillArray(d.m_adInterfaceAvfc, pattern);
    std::fill(std::begin(d.m_abInterfaceBeyondLimit), std::end(d.m_abInterfaceBeyondLimit), 1);
    d.m_adInterfaceParams[kInterfaceK1FcAcv] = 99999.9;
    d.m_adInterfaceParams[kInterfaceK2Acv] = 1234567.0;
    d.m_adInterfaceParams[kInterfaceLimit] = -0.5;
}

struct ReportColumnsDesign {
    const char* what;
    fuzz::MutatedDesign design;
};

// The examples, and girders whose own stresses and moments are large: example 1 on 140 ft
// (bottom stresses past -10 MPa at release and final), example 4 on 140 ft with handling, and
// example 3 on 150 ft under the Standard Specifications with detensioning; and example 1 on
// supports 12 ft in from its ends at release, whose release tables print them.
const ReportColumnsDesign kDesigns[] = {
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
    {"example 1 released 12 ft in from its ends, with its supports' columns",
     {1, 0, {{"release supports in from the girder ends, ft", 12}}}},
};

/// The reports a design prints: the short and the long form, and the girder summary.
struct ReportFormKind {
    const char* name;
    int form;
    bool summary;
};
const ReportFormKind kReportFormKinds[] = {{"short form", kReportShortForm, false},
                                           {"long form", kReportLongForm, false},
                                           {"girder summary", kReportLongForm, true}};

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
    // A value run into the label's colon or into the mark of the cell before it has no blank
    // before it, whatever column it keeps.
    const std::string heading = "(+M Env)     Lt    0.1L    0.2L";
    EXPECT_EQ(CellsWithoutABlankBefore({heading, "      b:  0.780*  5.590  -9.815*"}).size(), 0u);
    EXPECT_EQ(CellsWithoutABlankBefore({heading, "      b:-10.780  5.590  -9.815*"}).size(), 1u);
    EXPECT_EQ(CellsWithoutABlankBefore({heading, "      b:  0.780*-15.59  -9.815*"}).size(), 1u);
    EXPECT_EQ(CellsWithoutABlankBefore({heading, "      b:  0.780  5.590#-19.81 "}).size(), 1u);

    // Rows of an input table: headings of several words, an "@" column, a note beyond the table,
    // a row with an empty column. A value pushing the rest along is found, under a heading of
    // several cells by the comparison; a value in its column in the exponent form is no heading.
    const std::vector<std::string> zones = {
        "Zone   Gap(ft)  Bar Size  No. Spaces @ Spacing(in)  Zone End(ft)  Area(in2/ft)",
        " 1     1000.0     19       10000     @   1000.0         1.15       100.00",
        " 1       0.15      5           3     @     4.00         1.15         1.86",
        " 1       0.15      5          10000     @     4.00         1.15         1.86",
    };
    EXPECT_EQ(CellsOutsideColumns({zones[0], zones[1], zones[2]}, rows).size(), 0u);
    EXPECT_EQ(CellsThatMoved({zones[2]}, {zones[1]}).size(), 0u);
    EXPECT_EQ(CellsThatMoved({zones[2]}, {zones[3]}).size(), 1u);
    const std::vector<std::string> deck = {
        "             Haunch     Deck  Overlay  Wearing      Miscellaneous:",
        "Width     :  1000.0   1000.0   1000.0               Specification   : LRFD 6th",
        "Eff. Width:           -1e12   1000.0               Brng Pad Length = 1000.00 in",
        "Thickness :  -1000.00   1000.00   1000.00   1000.00      --------------",
    };
    EXPECT_EQ(CellsOutsideColumns({deck[0], deck[1], deck[2]}, rows).size(), 0u);
    EXPECT_EQ(CellsOutsideColumns({deck[0], deck[3]}, rows).size(), 1u);
    EXPECT_FALSE(IsHeadingLine("Elastic Gain LL                     -1.7e6 ksi        -1.7e6 ksi"));
    EXPECT_EQ(TableRows({deck[0], "Dist Facs: M=0.7423 (eg= 39.40 in, n=1.2247)", deck[1]}),
              (std::vector<std::string>{"", "", "Width     :  1000.0   1000.0   1000.0"}));
}

TEST_F(ReportColumnsTest, EveryCellStaysUnderItsHeading) {
    int rows = 0;
    for (const ReportColumnsDesign& design : kDesigns) {
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, design.design)) << design.what;
        doc->m_bShowAsterisks = 1;
        for (int units : {kUnitsUS, kUnitsMetric}) {
            doc->m_nUnits = units;
            doc->m_bLoadEffectsDirty = 1;
            doc->RunAnalysis();
            std::vector<std::vector<std::string>> own;
            for (const ReportFormKind& k : kReportFormKinds) {
                SCOPED_TRACE(std::string(design.what) + ", " + k.name +
                             (units == kUnitsUS ? ", US" : ", metric"));
                own.push_back(Lines(*doc, k.form, k.summary));
                for (const std::string& f : CellsOutsideColumns(own.back(), rows))
                    ADD_FAILURE() << f;
                for (const std::string& f : CellsWithoutABlankBefore(own.back()))
                    ADD_FAILURE() << f;
            }
            InjectExtremeStresses(*doc);
            InjectFailingInterfaceShear(*doc);
            for (std::size_t i = 0; i < std::size(kReportFormKinds); ++i) {
                const ReportFormKind& k = kReportFormKinds[i];
                SCOPED_TRACE(std::string(design.what) +
                             ", extreme stresses, interface shear past its limit, " + k.name +
                             (units == kUnitsUS ? ", US" : ", metric"));
                const std::vector<std::string> extreme = Lines(*doc, k.form, k.summary);
                for (const std::string& f : CellsOutsideColumns(extreme, rows)) ADD_FAILURE() << f;
                for (const std::string& f : CellsWithoutABlankBefore(extreme)) ADD_FAILURE() << f;
                for (const std::string& f : CellsThatMoved(own[i], extreme)) ADD_FAILURE() << f;
            }
        }
    }
    EXPECT_GT(rows, 1000);  // the checker met the tables, not only lines it passes over
}

/// Every value of `d` a dialog ranges set to the end of its range farther from zero (the
/// negative end where both are as far; inside an open end): the widest text each can print. The
/// chain keeps its spans: spans beyond them would be rows of no lengths, not wider ones.
void PutAtRangeEnds(CKordelDoc& d) {
    for (const RangedValue& v : RangedValues(d, RangeScope::Every)) {
        if (v.field == &decl::kSpans) continue;
        const platform::NumberRange& r = v.range;
        const bool low = std::fabs(r.min) >= std::fabs(r.max);
        double end = low ? r.min : r.max;
        if (low ? r.minOpen : r.maxOpen) end = std::nextafter(end, low ? r.max : r.min);
        if (v.whole()) end = low ? std::ceil(end) : std::floor(end);
        v.Set(end);
    }
}

/// The whole numbers of the input tables that the design file holds to a range of its own
/// rather than a dialog's, each set to its end.
struct WholeEnd {
    const char* what;
    void (*put)(CKordelDoc&);
};
const WholeEnd kWholeEnds[] = {
    {"strands of each tendon: 100",
     [](CKordelDoc& d) {
         for (PostTensioningTendon& t : d.m_aTendons) t.m_nStrands = kMaxTendonStrands;
     }},
    {"bar size of each bar row and stirrup zone: the largest of the bar table",
     [](CKordelDoc& d) {
         const double largest = std::end(kBarTableSizes)[-1];
         for (auto* rows : {&d.m_adGirderRebarRows, &d.m_adDeckRebarRows})
             for (auto& row : *rows) row[kRebarRowBarSize] = largest;
         for (auto& zone : d.m_adStirrupZones) zone[kZoneBarSize] = largest;
     }},
};

/// The examples, and example 1 with the input tables the examples leave out: a girder bar row,
/// stirrup zones given as steel areas, end blocks and the detailed losses.
struct InputDesign {
    const char* what;
    int example;
    void (*change)(CKordelDoc&);
};
const InputDesign kInputDesigns[] = {
    {"example 1", 1, nullptr},
    {"example 2", 2, nullptr},
    {"example 3", 3, nullptr},
    {"example 4", 4, nullptr},
    {"example 1 with a girder bar row, steel-area zones, end blocks and the detailed losses", 1,
     [](CKordelDoc& d) {
         d.m_nGirderRebarRowCount = 1;
         const double row[kRebarRowValueCount] = {4, 6, 2.0, 0.0, 20.0, 1.76};
         std::copy(std::begin(row), std::end(row), d.m_adGirderRebarRows[0]);
         d.m_bStirrupLayout = 0;
         d.m_bIncludeEndBlocks = 1;
         d.m_nLossMethod = kLossLrfd6thDetailed;
     }},
};

// Every cell of the input tables (span layout, deck, section properties, materials, losses,
// tendons, bar rows, stirrup zones) stays under its heading with every value a dialog takes at
// the end of its range (and the design file's whole numbers at theirs), in both unit systems,
// in the short and the long form: it lies under its heading, and ends where the same cell of the
// design's own report ends.
TEST_F(ReportColumnsTest, InputTablesKeepTheirColumnsAtTheEndsOfTheirRanges) {
    int rows = 0;
    for (const InputDesign& design : kInputDesigns) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            const auto build = [&] {
                auto doc = NewDoc();
                doc->BuildExampleDesign(design.example);
                if (design.change) design.change(*doc);
                doc->m_nUnits = units;
                doc->m_bShowAsterisks = 1;
                return doc;
            };
            const auto own = build();
            const auto ends = build();
            PutAtRangeEnds(*ends);
            for (const WholeEnd& e : kWholeEnds) e.put(*ends);
            for (CKordelDoc* doc : {own.get(), ends.get()}) {
                doc->m_bLoadEffectsDirty = 1;
                doc->RunAnalysis();
            }
            for (int form : {kReportShortForm, kReportLongForm}) {
                SCOPED_TRACE(std::string(design.what) + (units == kUnitsUS ? ", US" : ", metric") +
                             (form == kReportShortForm ? ", short form" : ", long form"));
                const std::vector<std::string> reference = Lines(*own, form, false);
                const std::vector<std::string> widest = Lines(*ends, form, false);
                for (const std::string& f : CellsOutsideColumns(reference, rows))
                    ADD_FAILURE() << f;
                for (const std::string& f : CellsOutsideColumns(widest, rows)) ADD_FAILURE() << f;
                for (const std::string& f : CellsThatMoved(TableRows(reference), TableRows(widest)))
                    ADD_FAILURE() << f;
            }
        }
    }
    EXPECT_GT(rows, 1000);
}

// ---- Row labels ------------------------------------------------------------------------------

/// Every result the reports print set to `value`: each double of the result blocks that holds a
/// finite number of ordinary size, so the blocks' counts, flags and indices (whose bytes never
/// read as such a double: a small int leaves the exponent bits zero, a negative one sets them all)
/// and the results the analysis left at 0 stay as they are. The blocks walked are those that
/// hold nothing but numbers, and the shear results, whose one other member is a vector of texts
/// (pointers, which read as no such double either). The interface shear block holds doubles but
/// for its judgements: its zeros are set too (the examples need no interface steel), and every
/// station is judged past its limit, so that its rows print their marks.
void SetResultsTo(CKordelDoc& d, double value) {
    const auto walk = [value](auto& block, bool zeros = false) {
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&block);
        for (std::size_t at = 0; at + sizeof(double) <= sizeof(block); at += sizeof(double)) {
            double x = 0;
            std::memcpy(&x, bytes + at, sizeof x);
            const bool ordinary =
                std::fpclassify(x) == FP_NORMAL && std::fabs(x) >= 1e-9 && std::fabs(x) <= 1e12;
            if (ordinary || (zeros && x == 0.0)) std::memcpy(bytes + at, &value, sizeof value);
        }
    };
    walk(static_cast<StationResults&>(d));
    walk(static_cast<SectionResults&>(d));
    walk(static_cast<StrandResults&>(d));
    walk(static_cast<CreepResults&>(d));
    walk(static_cast<FrameResults&>(d));
    walk(static_cast<ContinuityResults&>(d));
    walk(static_cast<LoadEffectResults&>(d));
    walk(static_cast<PrestressResults&>(d));
    walk(static_cast<StressResults&>(d));
    walk(static_cast<DetensioningResults&>(d));
    walk(static_cast<HandlingResults&>(d));
    walk(static_cast<CamberResults&>(d));
    walk(static_cast<FlexureResults&>(d));
    walk(static_cast<SteelLayerResults&>(d));
    walk(static_cast<ShearResults&>(d));
    walk(static_cast<InterfaceShearResults&>(d), true);
    std::fill(std::begin(d.m_abInterfaceBeyondLimit), std::end(d.m_abInterfaceBeyondLimit), 1);
    walk(static_cast<RatingResults&>(d));
}

/// How the short form's notes of the checks the long form marks begin.
constexpr const char* kMarkNote = "Note: The long form marks ";

/// Where `a` and `b`, one line of two reports that differ only in the values of their results,
/// print a value that runs into the text before it: at their first difference (within the first
/// value that differs), back to that value's start, a character that ends a word. A value may
/// follow a blank, a label's colon or equals sign, a slash or a parenthesis; a label ending in a
/// digit ("Astt,mm2") is no help, as the digits are taken with the value.
std::string ValueRunningIntoItsLabel(const std::string& a, const std::string& b) {
    std::size_t d = 0;
    while (d < a.size() && d < b.size() && a[d] == b[d]) ++d;
    if (d == a.size() && d == b.size()) return "";
    const std::string& line = d < a.size() && a[d] != ' ' ? a : b;
    std::size_t start = d;
    while (start > 0 && (IsDigit(line[start - 1]) || line[start - 1] == '.')) --start;
    if (start > 0 && (line[start - 1] == '-' || line[start - 1] == '+')) --start;
    if (start == 0) return "";
    const char before = line[start - 1];
    if (before == ' ' || before == ':' || before == '=' || before == '/' || before == '(')
        return "";
    return line;
}

// Every row label keeps a blank before its first cell, whatever value the cell holds: every
// result the reports print set to numbers of every size from 1 to 10^8, of both signs, in the
// short form, the long form and the girder summary of the examples and of designs that print
// the tables the examples leave out (the other shear methods, Strength II, handling, rating,
// detensioning, a girder without a composite deck), in both unit systems. A value that fills its
// cell takes fewer decimals rather than the label's blank: "FlReqVsPrv,kN 17797", never
// "FlReqVsPrv,kN17797.1". Every cell of a table keeps a blank before it too, after a label's
// colon and after the mark of the cell before it: " t: 14.38", " 6.287* 5.330", never
// "t:14.384" or "6.287*5.330".
TEST_F(ReportColumnsTest, EveryRowLabelKeepsABlankBeforeItsFirstCellForAnyValue) {
    int checked = 0;
    for (const ReportVariant& variant : ReportVariants()) {
        auto doc = NewDoc();
        const bool built = ForBothUnits(*doc, variant, [&](int units) {
            for (int power = 0; power <= 8; ++power) {
                for (double sign : {1.0, -1.0}) {
                    // Two sets of values of the same size: the reports differ in them only.
                    const double scale = sign * std::pow(10.0, power);
                    std::vector<std::vector<std::string>> reports[2];
                    for (int set = 0; set < 2; ++set) {
                        SetResultsTo(*doc, (set == 0 ? 1.2345678 : 8.7654321) * scale);
                        for (const ReportFormKind& k : kReportFormKinds) {
                            // The short form's notes of what the long form marks come and go
                            // with the values: sentences, not rows.
                            std::vector<std::string> lines = Lines(*doc, k.form, k.summary);
                            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                                       [](const std::string& l) {
                                                           return l.rfind(kMarkNote, 0) == 0;
                                                       }),
                                        lines.end());
                            reports[set].push_back(std::move(lines));
                        }
                    }
                    for (std::size_t i = 0; i < std::size(kReportFormKinds); ++i) {
                        SCOPED_TRACE(std::string(variant.what) + ", " + kReportFormKinds[i].name +
                                     (units == kUnitsUS ? ", US" : ", metric") + ", values of " +
                                     std::to_string(scale));
                        const auto& a = reports[0][i];
                        const auto& b = reports[1][i];
                        ASSERT_EQ(a.size(), b.size());
                        for (std::size_t l = 0; l < a.size(); ++l) {
                            ++checked;
                            const std::string fault = ValueRunningIntoItsLabel(a[l], b[l]);
                            if (!fault.empty())
                                ADD_FAILURE() << "no blank before the value:\n  " << fault;
                        }
                        for (const auto* lines : {&a, &b})
                            for (const std::string& f : CellsWithoutABlankBefore(*lines))
                                ADD_FAILURE() << f;
                    }
                }
            }
        });
        EXPECT_TRUE(built) << variant.what;
    }
    EXPECT_GT(checked, 100000);
}

// A value that rounds to nothing prints as a zero without its sign, wherever a report prints it:
// every result of the short form, the long form and the girder summary set to -1e-7 (which
// printf writes "-0.00", "-0"), of the designs that print the tables the examples leave out
// (ReportVariants), in both unit systems.
TEST_F(ReportColumnsTest, AValueThatRoundsToZeroPrintsNoSign) {
    int lines = 0;
    for (const ReportVariant& variant : ReportVariants()) {
        auto doc = NewDoc();
        const bool built = ForBothUnits(*doc, variant, [&](int units) {
            SetResultsTo(*doc, -1e-7);
            for (const ReportFormKind& k : kReportFormKinds) {
                SCOPED_TRACE(std::string(variant.what) + ", " + k.name +
                             (units == kUnitsUS ? ", US" : ", metric"));
                for (const std::string& line : Lines(*doc, k.form, k.summary)) {
                    ++lines;
                    const std::string zero = NegativeZero(line);
                    EXPECT_TRUE(zero.empty()) << zero << " in \"" << line << "\"";
                }
            }
        });
        EXPECT_TRUE(built) << variant.what;
    }
    EXPECT_GT(lines, 5000);
}

}  // namespace
}  // namespace kordel::test
