// Every cell of a metric report carries the digits of its US cell: the short and the long form of
// the four examples are built in both unit systems, their lines paired up, and each metric cell
// converted back to US units and compared with the US cell it stands for. It must give the US
// value to within the rounding of the two cells (a wrong factor or a wrong value shows), and its
// last digit may be worth at most ten units of the US cell's last digit in US units: a metric
// cell may print one digit fewer than its US cell, never two (0.27 m for 10.62 in, 0.3 m2 for
// 405.0 in2 and 32.0 m for 105.00 ft are such cells). Where a US cell prints more than four
// significant digits (an inertia of 545894 in4) the metric cell need carry four. A value the US
// cell shows never prints as 0 in its metric cell.
//
// The conversion of each column is the one factor that turns its US values into its metric
// values (among the report's factors: ft to m, in to m or mm, kip to kN and so on, or none),
// found from its best-resolved pair and then held for every cell of the column in all four
// examples. A column the US report prints as 0 everywhere says nothing of its digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "document/unit_conversions.h"
#include "report/line_characters.h"
#include "report/report_test_support.h"

namespace kordel::test {
namespace {

/// A number printed in a line: its text, value and the worth of its last digit.
struct Number {
    std::size_t begin = 0;
    std::size_t end = 0;
    double value = 0;
    double unit = 1;  ///< 0.01 for "12.34", 1 for "1234", 1e5 for "1.2e6"
};

/// The numbers of `line`: a sign, digits and a fraction, and the short exponent form ("-1.2e6"),
/// standing after a blank, a sign of its own or a mark ("=", ":", "(", "/", ",", "@"); a number
/// glued to a word before it ("in2", "Vehicle1") is none, and neither is a reference of several
/// points ("5.8.3.4.3"). One followed by a unit or a station letter ("5.30ft", "0.1L") counts.
std::vector<Number> Numbers(const std::string& line) {
    std::vector<Number> numbers;
    const std::size_t n = line.size();
    for (std::size_t p = 0; p < n;) {
        const char c = line[p];
        const bool digitNext = p + 1 < n && IsDigit(line[p + 1]);
        const char prev = p > 0 ? line[p - 1] : ' ';
        if (!(IsDigit(c) || ((c == '-' || c == '.') && digitNext)) || IsWordChar(prev) ||
            prev == '.') {
            ++p;
            continue;
        }
        std::size_t q = p + (c == '-' ? 1 : 0);
        int decimals = -1;
        while (q < n && (IsDigit(line[q]) || (line[q] == '.' && decimals < 0))) {
            if (line[q] == '.') {
                decimals = 0;
            } else if (decimals >= 0) {
                ++decimals;
            }
            ++q;
        }
        if (q + 1 < n && line[q] == '.' && IsDigit(line[q + 1])) {  // a reference
            while (q < n && (IsDigit(line[q]) || line[q] == '.')) ++q;
            p = q;
            continue;
        }
        int exponent = 0;
        if (q + 1 < n && line[q] == 'e' && (IsDigit(line[q + 1]) || line[q + 1] == '-')) {
            std::size_t e = q + 1;
            while (e < n && (IsDigit(line[e]) || line[e] == '-')) ++e;
            exponent = std::atoi(line.substr(q + 1, e - q - 1).c_str());
            q = e;
        }
        Number number;
        number.begin = p;
        number.end = q;
        number.value = std::strtod(line.substr(p, q - p).c_str(), nullptr);
        number.unit = std::pow(10.0, exponent - std::max(decimals, 0));
        numbers.push_back(number);
        p = q;
    }
    return numbers;
}

/// The unit words that the two forms of a line differ by, in lower case.
const std::set<std::string>& UnitWords() {
    // clang-format off
    static const std::set<std::string> words = {
        "ft", "m", "in", "mm", "in2", "mm2", "m2", "in3", "m3", "in4", "m4", "mm4",
        "kip", "kips", "k", "kn", "ksi", "mpa", "klf", "kn/m", "kcf", "kg/m3", "kg",
        "k-ft", "kip-ft", "kn-m", "in2/ft", "mm2/mm", "f", "deg", "rad", "k-in", "kn-mm",
        "x", "10^3"};
    // clang-format on
    return words;
}

/// What pairs a US line with its metric twin: its words but the numbers and the unit words, in
/// lower case (a few titles are capitalised in one form only), and how many numbers it has.
std::string Shape(const std::string& line) {
    std::string text = line;
    const std::vector<Number> numbers = Numbers(line);
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
        text.replace(it->begin, it->end - it->begin, " ");
    std::string shape;
    std::string word;
    auto flush = [&] {
        if (!word.empty() && UnitWords().count(word) == 0) shape += word + ' ';
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '=' || c == ':' || c == ',' || c == '/' || c == '(' || c == ')' ||
            c == '@') {
            flush();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '_' ? '-' : c)));
        }
    }
    flush();
    return shape + '|' + std::to_string(numbers.size());
}

/// Text of US lines that the metric form prints in no cell of its own, taken out of the US line
/// before the lines are paired.
struct UsOnlyText {
    const char* pattern;
    const char* why;
};
const UsOnlyText kUsOnlyText[] = {
    {", Governing # lanes: [^)]*", "the metric distribution factors name no governing lanes"},
    {" \\(= *[0-9.]+ ft\\)$", "the anchorage zone's end is given once, in mm"},
    {"   \\( *[0-9.]+%, *[0-9.]+%\\)$", "the post-tensioning losses are given in MPa only"},
};

/// Words of metric lines read as another before the lines are paired.
struct MetricWord {
    const char* printed;
    const char* read;
    const char* why;
};
const MetricWord kMetricWords[] = {
    {"kN/n", "kN/m", "the unit of the metric non-composite girder load, as the report prints it"},
};

/// Metric lines that have no US twin, their cells standing for no US cell: a line, or a block
/// of lines from a title to the next blank line.
struct MetricOnlyLines {
    const char* pattern;
    bool block;
    const char* why;
};
const MetricOnlyLines kMetricOnlyLines[] = {
    {"^Avcmp,mm2/mm ", false,
     "the short form's right shear half gives Avcmp in the metric form only"},
    {"^Continuity Analysis: Moving Loads Vehicle [0-9]$", true,
     "the metric continuity analysis sums up the three loads in a table of its own"},
    {"^ Time \\(days\\) +Exterior", true,
     "the metric restraint moments add creep and shrinkage, which the US table gives apart"},
};

/// The lines of `us` and `metric` paired as the longest common run of line shapes pairs them:
/// each pair (US index, metric index).
std::vector<std::pair<std::size_t, std::size_t>> PairedLines(
    const std::vector<std::string>& us, const std::vector<std::string>& metric) {
    std::vector<std::string> a, b;
    for (const std::string& line : us) a.push_back(Shape(line));
    for (const std::string& line : metric) b.push_back(Shape(line));
    return PairedByShape(a, b);
}

/// The factors that turn a stored US value into the printed metric one.
struct Factor {
    const char* name;
    double value;
};
const Factor kFactors[] = {
    {"none", 1.0},
    {"ft to m", kFtToM},
    {"ft to mm", kFtToM * 1000.0},
    {"in to m", kInToM},
    {"in to mm", kInToMm},
    {"in2 to mm2", kSqInToSqMm},
    {"in2 to m2", kSqInToSqM},
    {"in3 to m3", kCuInToCuM},
    {"in4 to m4", kIn4ToM4},
    {"kip to kN", kKipToKn},
    {"kip-ft to kN-m", kKipFtToKnM},
    {"ksi to MPa", kKsiToMpa},
    {"klf to kN/m", kKlfToKnPerM},
    {"in2/ft to mm2/mm", kSqInPerFtToSqMmPerMm},
    {"kcf to kg/m3", kKcfToKgPerM3},
    {"per ft to per m", 1.0 / kFtToM},
    {"ksf to kPa", kKsfToKpa},
    {"in-kip to m-kN", kInKipToMKn},
    {"rad x 10^3 to rad", 0.001},
};

/// One column of a paired line kind: the cells of all the examples that print it.
struct CellPair {
    std::string where;  ///< example, form, line
    Number us;
    Number metric;
    std::string usText;
    std::string metricText;
};

/// The factor of a column: the one nearest the ratio of its best-resolved pair of cells that are
/// not 0; nullptr when no US cell is other than 0.
const Factor* ColumnFactor(const std::vector<CellPair>& cells) {
    const CellPair* best = nullptr;
    for (const CellPair& c : cells) {
        if (c.us.value == 0 || c.metric.value == 0) continue;
        if (!best || std::abs(c.us.value) / c.us.unit > std::abs(best->us.value) / best->us.unit)
            best = &c;
    }
    if (!best) return nullptr;
    const double ratio = std::log(std::abs(best->metric.value / best->us.value));
    const Factor* nearest = &kFactors[0];
    for (const Factor& f : kFactors) {
        if (std::abs(ratio - std::log(f.value)) < std::abs(ratio - std::log(nearest->value)))
            nearest = &f;
    }
    return nearest;
}

/// What is wrong with the metric cell of `c` under `factor`, empty when nothing is.
std::string CellFault(const CellPair& c, const Factor& f) {
    const double back = c.metric.value / f.value;  // the metric cell in US units
    const double usUnit = c.us.unit;
    const double metricUnit = c.metric.unit / f.value;
    // The two roundings, and the few report factors rounded further (14.593 for 14.5939).
    const double slack = 0.5 * (usUnit + metricUnit) + 1e-4 * std::abs(c.us.value) + 1e-9;
    if (std::abs(back - c.us.value) > slack)
        return "converts back (" + std::string(f.name) + ") to " + std::to_string(back) + ", not " +
               c.usText;
    // A value the US cell shows may not print as 0: that is no figure of it at all (a deflection
    // of -0.02 in printed "0" mm).
    if (c.metric.value == 0 && c.us.value != 0)
        return "prints 0 for a value its US cell shows (" + c.usText + ")";
    const double digit = std::max(usUnit, 1e-4 * std::abs(c.us.value));
    if (metricUnit > 10.0 * digit * (1 + 1e-9))
        return "its last digit is worth " + std::to_string(metricUnit) +
               " in US units, more than ten of the US cell's " + std::to_string(digit);
    return {};
}

class MetricDigitsTest : public ReportTest {};

TEST_F(MetricDigitsTest, FindsCellsWithTooFewDigitsAndWrongConversions) {
    // The comparison itself, on lines as the reports print them.
    const std::vector<CellPair> depth = {
        {"c", Numbers("7.24")[0], Numbers("0.18")[0], "7.24", "0.18"}};
    ASSERT_NE(ColumnFactor(depth), nullptr);
    EXPECT_STREQ(ColumnFactor(depth)->name, "in to m");
    EXPECT_NE(CellFault(depth[0], *ColumnFactor(depth)), "") << "0.01 m for 0.01 in";
    const CellPair fine{"c", Numbers("7.24")[0], Numbers("0.184")[0], "7.24", "0.184"};
    EXPECT_EQ(CellFault(fine, *ColumnFactor(depth)), "") << "0.001 m for 0.01 in";
    const CellPair wrong{"c", Numbers("7.24")[0], Numbers("0.194")[0], "7.24", "0.194"};
    EXPECT_NE(CellFault(wrong, *ColumnFactor(depth)), "") << "a value 0.25 in off";
    const CellPair inertia{"Ixx", Numbers("545894")[0], Numbers("0.2272")[0], "545894", "0.2272"};
    EXPECT_EQ(CellFault(inertia, *ColumnFactor({inertia})), "") << "four significant digits";
    const CellPair area{"Ac", Numbers("405.0")[0], Numbers("0.3")[0], "405.0", "0.3"};
    EXPECT_NE(CellFault(area, *ColumnFactor({area})), "");
    const CellPair station{"x", Numbers("105.00ft")[0], Numbers("32.0m")[0], "105.00", "32.0"};
    EXPECT_NE(CellFault(station, *ColumnFactor({station})), "");
    // A deflection column (in to mm): whole mm print a small deflection as 0.
    const CellPair deflection{"Def", Numbers("-0.86")[0], Numbers("-21.8")[0], "-0.86", "-21.8"};
    ASSERT_NE(ColumnFactor({deflection}), nullptr);
    EXPECT_STREQ(ColumnFactor({deflection})->name, "in to mm");
    const CellPair small{"Def", Numbers("-0.02")[0], Numbers("0")[0], "-0.02", "0"};
    EXPECT_NE(CellFault(small, *ColumnFactor({deflection})), "") << "0 mm for -0.02 in";
    const CellPair tenth{"Def", Numbers("-0.02")[0], Numbers("-0.5")[0], "-0.02", "-0.5"};
    EXPECT_EQ(CellFault(tenth, *ColumnFactor({deflection})), "") << "-0.5 mm for -0.02 in";
    EXPECT_EQ(Numbers("Method (5.8.3.4.3) 1.5e6 -0.25*").size(), 2u);
    EXPECT_EQ(Numbers("1.5e6")[0].unit, 1e5);
    EXPECT_EQ(Shape("Vs_req,kip  296.9  272.5"), Shape("Vs-req,kN  1320.6  1212.1"));
    EXPECT_NE(Shape("Vs_req,kip  296.9  272.5"), Shape("Vs,kN  1320.6  1212.1"));
}

TEST_F(MetricDigitsTest, EveryMetricCellOfTheExamplesCarriesTheDigitsOfItsUsCell) {
    std::vector<std::regex> usOnly;
    for (const UsOnlyText& t : kUsOnlyText) usOnly.emplace_back(t.pattern);
    std::vector<std::regex> metricOnly;
    for (const MetricOnlyLines& l : kMetricOnlyLines) metricOnly.emplace_back(l.pattern);
    std::map<std::string, std::vector<CellPair>> columns;
    std::vector<std::string> faults;
    for (int example = 1; example <= 4; ++example) {
        for (int form : {kReportShortForm, kReportLongForm}) {
            const std::string report = "example " + std::to_string(example) +
                                       (form == kReportShortForm ? " short form" : " long form");
            std::vector<std::string> us = AnalysedExample(example, kUnitsUS, form)->Report();
            const std::vector<std::string> metric =
                AnalysedExample(example, kUnitsMetric, form)->Report();
            for (std::string& line : us) {
                for (const std::regex& text : usOnly) line = std::regex_replace(line, text, "");
            }
            std::vector<std::string> metricRead = metric;
            for (std::string& line : metricRead) {
                for (const MetricWord& w : kMetricWords) {
                    const std::size_t at = line.find(w.printed);
                    if (at != std::string::npos) line.replace(at, std::strlen(w.printed), w.read);
                }
            }
            std::vector<bool> paired(metric.size(), false);
            std::string title;  // the US line above without numbers: the table's
            std::size_t next = 0;
            for (const auto& [i, j] : PairedLines(us, metricRead)) {
                paired[j] = true;
                for (; next <= i; ++next) {
                    if (Numbers(us[next]).empty() &&
                        us[next].find_first_not_of(" -") != std::string::npos)
                        title = us[next];
                }
                const std::vector<Number> a = Numbers(us[i]);
                const std::vector<Number> b = Numbers(metric[j]);
                for (std::size_t k = 0; k < a.size(); ++k) {
                    const std::string key = std::to_string(form) + " | " + Shape(title) + " | " +
                                            Shape(us[i]) + " | " + std::to_string(k);
                    columns[key].push_back({report + ": " + metric[j], a[k], b[k],
                                            us[i].substr(a[k].begin, a[k].end - a[k].begin),
                                            metric[j].substr(b[k].begin, b[k].end - b[k].begin)});
                }
            }
            bool inBlock = false;
            for (std::size_t j = 0; j < metric.size(); ++j) {
                bool known = inBlock;
                for (std::size_t k = 0; k < metricOnly.size(); ++k) {
                    if (!std::regex_search(metric[j], metricOnly[k])) continue;
                    known = true;
                    inBlock = inBlock || kMetricOnlyLines[k].block;
                }
                if (metric[j].find_first_not_of(' ') == std::string::npos) inBlock = false;
                if (paired[j] || known || Numbers(metric[j]).empty()) continue;
                faults.push_back(report + ": no US line for \"" + metric[j] + "\"");
            }
        }
    }
    int compared = 0;
    for (const auto& [key, cells] : columns) {
        const Factor* factor = ColumnFactor(cells);
        if (!factor) continue;
        for (const CellPair& c : cells) {
            ++compared;
            const std::string fault = CellFault(c, *factor);
            if (!fault.empty()) {
                faults.push_back(c.where + "\n    cell \"" + c.metricText + "\" for \"" + c.usText +
                                 "\": " + fault);
                break;  // one cell a column
            }
        }
    }
    EXPECT_GT(compared, 5000);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// ---- The units the headings name --------------------------------------------------------------

/// A US unit and the metric units a heading of the metric form may name in its place.
struct UnitPair {
    const char* us;
    std::set<std::string> metric;
};
const UnitPair kUnitPairs[] = {
    {"ft", {"m", "mm"}},    {"in", {"m", "mm"}},
    {"in2", {"mm2", "m2"}}, {"in3", {"m3", "mm3"}},
    {"in4", {"m4", "mm4"}}, {"k", {"kn"}},
    {"kip", {"kn"}},        {"kips", {"kn"}},
    {"ksi", {"mpa"}},       {"klf", {"kn/m"}},
    {"kcf", {"kg/m3"}},     {"k-ft", {"kn-m"}},
    {"kip-ft", {"kn-m"}},   {"k-in", {"kn-mm", "kn-m"}},
    {"in2/ft", {"mm2/mm"}}, {"in2/f", {"mm2/mm"}},
};

/// Texts that read as a unit in a heading and are none, taken out of a line before its units
/// are read.
struct NoUnit {
    const char* text;
    const char* why;
};
const NoUnit kNoUnits[] = {
    {"LRFD(k)", "the cross-section type (k) of the LRFD distribution-factor tables"},
};

/// The units `line` names where a heading names them: a unit word right after an opening
/// parenthesis or a comma ("Reaction (kip)", "(kN-m,kN)", "Fl_prov,kip", "Loc(ft)", "Height,in:"),
/// in lower case, in the order of the line.
std::vector<std::string> HeadingUnits(std::string line) {
    for (const NoUnit& n : kNoUnits) {
        for (std::size_t at = line.find(n.text); at != std::string::npos; at = line.find(n.text))
            line.replace(at, std::strlen(n.text), " ");
    }
    std::vector<std::string> units;
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] != '(' && line[p] != ',') continue;
        std::size_t q = p + 1;
        while (q < line.size() && std::strchr(" ),(:", line[q]) == nullptr) ++q;
        std::string word;
        for (std::size_t k = p + 1; k < q; ++k)
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(line[k])));
        const bool us = std::any_of(std::begin(kUnitPairs), std::end(kUnitPairs),
                                    [&](const UnitPair& u) { return word == u.us; });
        if (us || UnitWords().count(word)) units.push_back(word);
    }
    return units;
}

/// What is wrong with the units the metric twin `metric` of the US line `us` names, empty when
/// nothing is: a US unit left standing in the metric line, or a unit of the US line named by a
/// metric unit of another kind.
std::string HeadingUnitFault(const std::string& us, const std::string& metric) {
    const std::vector<std::string> a = HeadingUnits(us);
    const std::vector<std::string> b = HeadingUnits(metric);
    const auto usPair = [](const std::string& word) -> const UnitPair* {
        for (const UnitPair& u : kUnitPairs)
            if (word == u.us) return &u;
        return nullptr;
    };
    for (const std::string& word : b) {
        if (usPair(word)) return "names the US unit \"" + word + "\"";
    }
    if (a.size() != b.size()) return {};  // the metric line names its units elsewhere
    for (std::size_t k = 0; k < a.size(); ++k) {
        const UnitPair* u = usPair(a[k]);
        if (u ? u->metric.count(b[k]) == 0 : a[k] != b[k])
            return "names \"" + b[k] + "\" where the US line names \"" + a[k] + "\"";
    }
    return {};
}

TEST_F(MetricDigitsTest, FindsHeadingsThatNameAnotherUnit) {
    const struct {
        const char* us;
        const char* metric;
        bool sound;
    } cases[] = {
        {"|------------- Reaction (kip) ------------|",
         "|------------- Reaction (kN) -------------|", true},
        {"|------------- Reaction (kip) ------------|",
         "|------------- Reaction (kip) ------------|", false},
        {"Final (k-ft,kip)  Brng", "FINAL (kN-m,kN)   Brng", true},
        {"Final (k-ft,kip)  Brng", "FINAL (kN-m,MPa)   Brng", false},
        {"Height,in:    72.00", "Height,m :    1.829", true},
        {"Loc(ft)   2.00", "Loc(ft)   0.610", false},
        {"Avf,in2/ft   0.420", "Avf,mm2/mm   0.889", true},
        {"Super Type  : LRFD(k) I-Beam comp", "Super Type  : LRFD(k) I-Beam comp", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadingUnitFault(c.us, c.metric).empty(), c.sound) << c.metric;
    }
}

// Each heading of the metric forms of the four examples names the metric unit of the US unit its
// US twin names, and no US unit: "Reaction (kN)" over the reactions in kN.
TEST_F(MetricDigitsTest, EveryMetricHeadingNamesTheUnitsOfItsValues) {
    int headings = 0;
    for (int example = 1; example <= 4; ++example) {
        for (int form : {kReportShortForm, kReportLongForm}) {
            const std::string report = "example " + std::to_string(example) +
                                       (form == kReportShortForm ? " short form" : " long form");
            const std::vector<std::string> us = AnalysedExample(example, kUnitsUS, form)->Report();
            const std::vector<std::string> metric =
                AnalysedExample(example, kUnitsMetric, form)->Report();
            std::vector<bool> paired(metric.size(), false);
            for (const auto& [i, j] : PairedLines(us, metric)) {
                paired[j] = true;
                if (!HeadingUnits(metric[j]).empty()) ++headings;
                const std::string fault = HeadingUnitFault(us[i], metric[j]);
                EXPECT_TRUE(fault.empty()) << report << ": \"" << metric[j] << "\" " << fault
                                           << " (US \"" << us[i] << "\")";
            }
            for (std::size_t j = 0; j < metric.size(); ++j) {
                if (paired[j]) continue;
                const std::string fault = HeadingUnitFault(std::string(), metric[j]);
                EXPECT_TRUE(fault.empty()) << report << ": \"" << metric[j] << "\" " << fault;
            }
        }
    }
    EXPECT_GT(headings, 100);
}

}  // namespace
}  // namespace kordel::test
