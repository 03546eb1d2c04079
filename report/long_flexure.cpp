// Long form: flexure and load rating.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/flexural_strength.h"
#include "engine/core/moment_sign.h"
#include "platform/text_format.h"
#include "report/report_units.h"
#include "report/text_report.h"

namespace kordel {

namespace {

/// A rating factor ready to print: a non-finite factor (a live-load effect of zero met by a
/// division) prints as the no-live-load sentinel, never as "inf" or "nan".
double PrintableFactor(double rf) {
    // Both infinity and NaN fail std::isfinite, so x/0 and 0/0 print the same sentinel.
    return std::isfinite(rf) ? rf : kRatingNoLiveLoad;
}

/// A location ready to print, in ft or m.
double PrintableLocation(double xFt, bool metric) {
    // A non-finite location prints as 0.0; it is caught before the unit conversion so it cannot
    // spread into the metric value.
    if (!std::isfinite(xFt)) return 0.0;
    // For example, 50 ft prints as 50 x 0.3048 = 15.24 m.
    return metric ? xFt * kFtToM : xFt;
}

// Stations of the rating groups: the eleven-column groups run from transfer point to transfer
// point (stress, negative flexure) or from shear critical section to shear critical section; the
// positive-flexure group prints the nine inner tenth points.
constexpr int kStressGroupStations[11] = {102, 10, 20, 30, 40, 50, 60, 70, 80, 90, 107};
// The shear group shares the nine inner tenth points of the stress group and differs only in its
// two end stations.
constexpr int kShearGroupStations[11] = {103, 10, 20, 30, 40, 50, 60, 70, 80, 90, 106};
// Stations 0 and 100 are left out, so the positive-flexure group has nine columns where the other
// groups have eleven.
constexpr int kFlexureGroupStations[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};

/// The location row and the factor row of an eleven-column group.
void AddElevenColumnRows(ReportContext& ctx, const int (&stations)[11], const double* factors) {
    // Locations and factors are both looked up by station number, so each factor array is read at
    // indices up to the largest station in the list.
    double x[11];
    double rf[11];
    for (int i = 0; i < 11; ++i) {
        x[i] = PrintableLocation(ctx.doc.m_adStationX[stations[i]], ctx.metric);
        rf[i] = PrintableFactor(factors[stations[i]]);
    }
    // Both unit forms use the same %6.2f cells, so the factor row lines up under the locations
    // either way.
    ctx.Add(FormatCells(ctx.metric ? "  Loc (m)    %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  "
                                     "%6.2f  %6.2f  %6.2f  %6.2f  %6.2f"
                                   : "  Loc (ft)   %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  "
                                     "%6.2f  %6.2f  %6.2f  %6.2f  %6.2f",
                        x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10]));
    ctx.Add(FormatCells(
        "  RF         %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f",
        rf[0], rf[1], rf[2], rf[3], rf[4], rf[5], rf[6], rf[7], rf[8], rf[9], rf[10]));
}

/// The positive-flexure group (heading, location row, factor row, empty line), the negative
/// flexure group of a continuous girder (US form only) and the shear group.
void AddFlexureAndShearGroups(ReportContext& ctx, const double* positive, const double* negative,
                              const double* shear) {
    const CKordelDoc& d = ctx.doc;
    // The "(+)" heading and the negative-flexure group appear only for a continuous girder in the
    // US form; a metric continuous girder gets the plain "Flexure:" heading and no negative group.
    const bool continuousHeadings = d.m_bContinuous && !ctx.metric;
    ctx.Add(continuousHeadings ? "Flexure (+):           0.1L    0.2L    0.3L    0.4L    0.5L    "
                                 "0.6L    0.7L    0.8L    0.9L        "
                               : "Flexure:               0.1L    0.2L    0.3L    0.4L    0.5L    "
                                 "0.6L    0.7L    0.8L    0.9L        ");
    double x[9];
    double rf[9];
    for (int i = 0; i < 9; ++i) {
        x[i] = PrintableLocation(d.m_adStationX[kFlexureGroupStations[i]], ctx.metric);
        rf[i] = PrintableFactor(positive[kFlexureGroupStations[i]]);
    }
    ctx.Add(FormatCells(
        ctx.metric
            ? "  Loc (m)            %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f"
            : "  Loc (ft)           %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f",
        x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8]));
    ctx.Add(FormatCells(
        "  RF                 %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f  %6.2f", rf[0],
        rf[1], rf[2], rf[3], rf[4], rf[5], rf[6], rf[7], rf[8]));
    ctx.Add("");
    // The negative group reuses the stress group's transfer-point stations, so its columns run Lt
    // to Lt.
    if (continuousHeadings) {
        ctx.Add(
            "Flexure (-):     Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    0.8L   "
            " 0.9L      Lt");
        AddElevenColumnRows(ctx, kStressGroupStations, negative);
        ctx.Add("");
    }
    ctx.Add(
        "Shear:          h/2    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    0.8L    "
        "0.9L     h/2");
    // The shear factors are printed at the shear group's stations, from h/2 to h/2.
    AddElevenColumnRows(ctx, kShearGroupStations, shear);
    ctx.Add("");
}

/// A minimum factor and its location (entry `i` and `i` + 1 of a minimum array).
struct MinimumPair {
    // The factor after PrintableFactor, so a non-finite minimum prints as the no-live-load
    // sentinel.
    double rf;
    // The location after PrintableLocation, in the report's length unit.
    double x;
};
// A minimum array stores each minimum as two neighbouring entries, the factor first and then its
// location in feet, so each kRatingMin* index names the first entry of a pair.
MinimumPair Minimum(const double* minimums, int i, bool metric) {
    return {PrintableFactor(minimums[i]), PrintableLocation(minimums[i + 1], metric)};
}

// ---- Flexure tables ------------------------------------------------------------------------

/// One flexure table layout: heading, units line, dash count and row format.
struct FlexureTable {
    // The column header line, printed the same in both unit forms.
    const char* heading;
    // The US units line; the metric form converts it with MetricUnitsLine or replaces it with a
    // fixed line.
    const char* units;
    // The length of the dash rule printed under the units line.
    int dashes;
    // A printf-style row format whose cells take the values from rowValues in order; each %c cell
    // prints a mark character.
    const char* row;
};

// Positive envelope by code formulas: [0..2] with Strength II (LRFD 5th, LRFD later, Standard),
// [3..5] without.
constexpr FlexureTable kCodePositive[6] = {
    {"   Loc   Aps     dp    As     ds     c     a   fps   MuI  MuII    Mu     Mr    Mcr Mr/Mcr    "
     "phi  Mr/Mu",
     "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  k-ft   k-ft   k-ft (>1.2)    "
     "      (>1)",
     103,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f %6.2f %6.3f "
     "%6.2f"},
    {"   Loc   Aps     dp    As     ds     c     a   fps   MuI  MuII    Mu     Mr    Mcr  Mr/    "
     "phi  Mr/Mu",
     "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  k-ft   k-ft   k-ft  Mcr      "
     "    (>1)",
     101,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f %5.2f %6.3f "
     "%5.2f"},
    {"   Loc   Aps     dp    As     ds     c     a  f*su   MuI  MuII    Mu Mr,cmp     Mr    Mcr "
     "Mr/Mcr    c/d  Mr/Mu",
     "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  k-ft   k-ft   k-ft   k-ft "
     "(>1.2) (<0.42)  (>1)",
     110,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f %6.0f%c %5.0f %6.3f "
     "%6.2f%c %5.2f"},
    {"   Loc   Aps     dp    As     ds     c     a     fps     Mu     Mr    Mcr Mr/Mcr    phi  "
     "Mr/Mu",
     "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft (>1.2)          "
     "(>1)",
     94, "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %7.1f %6.0f %6.0f%c %5.0f %6.2f %6.3f %6.2f"},
    {"   Loc   Aps     dp    As     ds     c     a     fps     Mu     Mr    Mcr   Mr/   phi  Mr/Mu",
     "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft   Mcr         (>1)",
     92, "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %7.1f %6.0f %6.0f%c %5.0f %5.2f %6.3f %5.2f"},
    {"   Loc   Aps     dp    As     ds     c     a    f*su     Mu Mr,cmp     Mr    Mcr Mr/Mcr    "
     "c/d  Mr/Mu",
     "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft   k-ft (>1.2) "
     "(<0.42)  (>1)",
     101,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %7.1f %6.0f %6.0f %6.0f%c %5.0f %6.2f %6.3f%c "
     "%5.2f"},
};

// Strain-compatibility layouts, indexed the same way as kCodePositive, with the tension and
// compression steel, the concrete force and the depths taking the place of the code-formula
// columns.
constexpr FlexureTable kStrainPositive[6] = {
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps   MuI  MuII    Mu     Mr    "
     "Mcr Mr/Mcr   phi Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi  k-ft  k-ft  k-ft   k-ft   "
     "k-ft (>1.2)        (>1)",
     113,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f "
     "%5.2f %6.3f %5.2f"},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps   MuI  MuII    Mu     Mr    "
     "Mcr   Mr/   phi Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi  k-ft  k-ft  k-ft   k-ft   "
     "k-ft   Mcr        (>1)",
     112,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f "
     "%5.2f %5.2f %5.2f"},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps   MuI  MuII    Mu     Mr    "
     "Mcr Mr/Mcr   c/d Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi  k-ft  k-ft  k-ft   k-ft   "
     "k-ft (>1.2)(<0.42) (>1)",
     113,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f "
     "%5.2f %6.3f%c %4.2f"},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps     Mu     Mr    Mcr Mr/Mcr  "
     "phi Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi   k-ft   k-ft   k-ft (>1.2)   "
     "    (>1)",
     102,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %6.0f %6.0f%c %5.0f %5.2f %5.2f "
     "%5.2f"},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps    Mu     Mr    Mcr   Mr/   "
     "phi Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi  k-ft   k-ft   k-ft   Mcr     "
     "   (>1)",
     100,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %5.0f %6.0f%c %5.0f %5.2f %5.2f "
     "%5.2f"},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps     Mu     Mr    Mcr Mr/Mcr   "
     "c/d Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi   k-ft   k-ft   k-ft "
     "(>1.2)(<0.42) (>1)",
     102,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %6.0f %6.0f%c %5.0f %5.2f "
     "%6.3f%c %4.2f"},
};

// Negative envelope by code formulas, in the order of the positive tables: the Standard
// Specifications print the same table for either sign.
constexpr FlexureTable kCodeNegative[6] = {
    {"   Loc   Aps     dp    As     ds     c     a   fps   MuI  MuII    Mu     Mr    Mcr Mr/Mcr  "
     "c/ds  phi  Mr/Mu",
     "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  k-ft   k-ft   k-ft (>1.2) "
     "(<0.6)       (>1)",
     107,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f %6.2f %5.2f "
     "%5.2f %5.2f"},
    {"   Loc   Aps     dp    As     ds     c     a   fps   MuI  MuII    Mu     Mr    Mcr   Mr/  "
     "c/ds   phi Mr/Mu",
     "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  k-ft   k-ft   k-ft   Mcr "
     "(<0.6)       (>1)",
     106,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f %5.2f %5.2f "
     "%5.2f %5.2f"},
    kCodePositive[2],
    {"   Loc   Aps     dp    As     ds     c     a     fps     Mu     Mr    Mcr Mr/Mcr  c/ds   phi "
     "  Mr/Mu",
     "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft (>1.2) (<0.6)      "
     "   (>1)",
     100,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %7.1f %6.0f %6.0f%c %5.0f %6.2f %5.2f %6.3f %6.2f"},
    {"   Loc   Aps     dp    As     ds     c     a     fps     Mu     Mr    Mcr   Mr/  c/ds   phi  "
     "Mr/Mu",
     "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft   Mcr (<0.6)       "
     " (>1)",
     98,
     "%6.2f %5.2f %6.2f %5.2f %6.2f %5.2f %5.2f %7.1f %6.0f %6.0f%c %5.0f %5.2f %5.2f %6.3f %5.2f"},
    kCodePositive[5],
};

// Negative envelope by strain compatibility, in the order of the positive tables: the positive
// table except, with Strength II, the LRFD 5th edition's columns and, without it, the LRFD 5th
// edition's rule one dash shorter and the later editions' columns.
constexpr FlexureTable kStrainNegative[6] = {
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps   MuI  MuII    Mu     Mr    "
     "Mcr Mr/Mcr  phi Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi  k-ft  k-ft  k-ft   k-ft   "
     "k-ft (>1.2)       (>1)",
     112,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %5.0f %5.0f %5.0f %6.0f%c %5.0f "
     "%5.2f %5.2f %5.2f"},
    kStrainPositive[1],
    kStrainPositive[2],
    {kStrainPositive[3].heading, kStrainPositive[3].units, 101, kStrainPositive[3].row},
    {"   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   fps     Mu     Mr    Mcr   Mr/   "
     "phi  Mr/Mu",
     "    ft   in2     in   in2    in   kip    in     in    in   ksi   k-ft   k-ft   k-ft   Mcr    "
     "     (>1)",
     102,
     "%6.2f %5.2f %6.2f %5.2f %5.2f %5.0f %5.2f %6.2f %5.2f %5.1f %6.0f %6.0f%c %5.0f %5.2f %6.3f "
     "%5.2f"},
    kStrainPositive[5],
};

/// The metric units line of a table: each US unit word replaced by its metric word, right
/// aligned where the US word ended. The nth "k-ft" word (1-based) becomes `nthMoment` when given.
std::string MetricUnitsLine(const std::string& us, int nth = 0, const char* nthMoment = nullptr) {
    // The output starts as blanks at least as wide as the US line, so every metric word can be
    // written in place; the trailing blanks are trimmed at the end.
    std::string out(us.size() + 2, ' ');
    int moments = 0;
    std::size_t i = 0;
    // Each run of non-blank characters is one unit word; blanks are skipped and left as they are
    // in the output.
    while (i < us.size()) {
        if (us[i] == ' ') {
            ++i;
            continue;
        }
        // A word ends at the next blank, or at the end of the line for the last word.
        std::size_t j = us.find(' ', i);
        if (j == std::string::npos) j = us.size();
        const std::string_view usWord(us.data() + i, j - i);
        std::string_view word = usWord;
        // Depths become "m", not "mm", because MetricRowFormat prints depths in metres to three
        // decimals.
        if (usWord == "ft")
            word = "m";
        else if (usWord == "in2")
            word = "mm2";
        else if (usWord == "in")
            word = "m";
        else if (usWord == "ksi")
            word = "MPa";
        else if (usWord == "kip")
            word = "kN";
        else if (usWord == "k-ft") {
            // The count of "k-ft" words is 1-based; with nth = 5, only the fifth moment word takes
            // `nthMoment`, and every other one becomes "kN-m".
            ++moments;
            word = (nthMoment && moments == nth) ? nthMoment : "kN-m";
        }
        // Right alignment: the metric word ends at column j, where the US word ended, so "  ft"
        // turns into "   m" and "k-ft" into "kN-m" in the same cells; a word longer than the room
        // before j starts at column 0.
        const std::size_t start = j >= word.size() ? j - word.size() : 0;
        // Replacing word.size() characters with a word of the same size keeps the output's length
        // fixed.
        out.replace(start, word.size(), word);
        i = j;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Keep a trailing blank run the US line had (none of the units lines has one).
    return out;
}

/// The metric row format: the second and fourth cells (steel areas in mm2) to whole numbers, and
/// the depths (in m, printed in 0.01 in in the US rows) to 0.001 m: under code formulas dp, ds,
/// c and a, the third and the fifth to seventh cells; under strain compatibility dst, dsc, dc,
/// dcomp and c, the third, fifth and seventh to ninth.
std::string MetricRowFormat(const char* us, bool strain) {
    // Cells are counted by each '%' in the format, including the %c mark cells, so the cell
    // numbers below follow the table's column order.
    std::string f = us;
    int cell = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        ++cell;
        const bool depth =
            cell == 3 || cell == 5 || (strain ? cell >= 7 && cell <= 9 : cell == 6 || cell == 7);
        if (cell == 2 || cell == 4) {
            // Five characters are replaced, which turns a "%5.2f" area cell into "%5.0f", so an
            // area of about 794 mm2 prints as a whole number.
            f.replace(i, 5, std::string_view("%5.0f"));
        } else if (depth) {
            // Only the precision digit at i + 3 changes and the field width stays the same, so a
            // depth of 0.5 m prints as "0.500" in the same columns.
            f.replace(i + 3, 1, "3");  // "%6.2f" -> "%6.3f", "%5.2f" -> "%5.3f"
        }
    }
    return f;
}

// The enumerator order matches positions 0 to 2 of each table set; WriteFlexureBlock adds the
// enumerator's integer value to the Strength II offset.
enum class FlexureCode { kLrfdFifth, kLrfdLater, kStandard };
}  // namespace

// From line `first` on, each line has its first "  c/d" changed to "As/Ab" and the prestressed
// limit text changed to the reinforced limit, so a prestressed heading serves a deck-bar table.
void UseReinforcedSectionHeadings(std::vector<std::string>& lines, std::size_t first) {
    // Each pair has strings of equal length as long as both limits print with one digit before the
    // point, so the columns after them do not shift.
    const std::pair<std::string, std::string> columns[] = {
        {"  c/d", "As/Ab"},
        {Format("(<%.2f)", kPrestressedMaxDepthRatio),
         Format("(<%.2f)", kReinforcedMaxBalancedShare)}};
    for (std::size_t i = first; i < lines.size(); ++i) {
        for (const auto& [from, to] : columns) {
            const std::size_t at = lines[i].find(from);
            if (at != std::string::npos) lines[i].replace(at, from.size(), to);
        }
    }
}

bool FlexureBarsBelowYield(const CKordelDoc& doc, int s, int sign) {
    // Under strain compatibility no bar-stress note is raised, because only the code formulas take
    // the bars below yield.
    if (doc.m_bStrainCompatibility != 0) return false;
    const double As =
        sign == kFlexureNegative ? doc.m_adDeckBarArea[s] : doc.m_aFlexureAs[s][sign];  // in2
    const double fs = doc.m_aFlexureFs[s][sign];                                        // ksi
    return BarsBelowYield(As, fs, doc.m_dLongitudinalFy);
}

// Packs a printed row's number, its location, the bar stress, and whether c is held at the 0.6 ds
// limit, for AddFlexureBarStressNotes.
FlexureBarStress FlexureBarStressAt(const CKordelDoc& doc, int s, int sign, int row,
                                    double location) {
    return {row, location, doc.m_aFlexureFs[s][sign],
            MildSteelHeldAtLimit(doc.m_aFlexureC[s][sign], doc.m_aFlexureDs[s][sign])};
}

// Runs of consecutive printed rows with the same printed bar stress and the same held flag are
// merged into one note; for example, rows 3, 4 and 5 at 55.2 ksi give one note "From x to y ft".
void AddFlexureBarStressNotes(ReportContext& ctx, const std::vector<FlexureBarStress>& rows) {
    const bool metric = ctx.metric;
    // Stresses are compared as printed strings, so 55.24 and 55.21 ksi both print as "55.2" and
    // fall into one run.
    auto printed = [metric](double fs) {
        return FormatCells("%.1f", Fin(metric ? fs * kKsiToMpa : fs));
    };
    // An LRFD table prints the ratio c/ds; a Standard Specifications table prints c and ds alone.
    const bool ratioPrinted = ctx.doc.DesignCode().IsLrfd();
    const char* const beyond = ratioPrinted ? " c/ds exceeds 0.6" : " c exceeds 0.6 ds";
    const char* const atLimit = ratioPrinted ? " c/ds is held at 0.6" : " c is held at 0.6 ds";
    const std::string fy = printed(ctx.doc.m_dLongitudinalFy);
    // Locations are stored in feet; the factor converts them only in the metric form.
    const double fLen = metric ? kFtToM : 1.0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        // Each candidate is compared with the first row of the run, rows[i], not with its
        // neighbour, so a run cannot drift gradually from one stress to another.
        while (j + 1 < rows.size() && rows[j + 1].row == rows[j].row + 1 &&
               printed(rows[j + 1].fs) == printed(rows[i].fs) && rows[j + 1].held == rows[i].held) {
            ++j;
        }
        const double from = Fin(rows[i].location * fLen);
        const double to = Fin(rows[j].location * fLen);
        const std::string where =
            i == j ? FormatCells(metric ? "At %.2f m" : "At %.2f ft", from)
                   : FormatCells(metric ? "From %.2f to %.2f m" : "From %.2f to %.2f ft", from, to);
        // Beyond the limit the bars take the stress of their strain; at it, where c stands at
        // 0.6 ds, the stress that balances the block.
        const bool held = rows[i].held;
        // The note gives the place, which limit case applies, the bar stress and how it was
        // obtained, and fy, all in the report's units.
        ctx.Add("Note: " + where + (held ? atLimit : beyond) + ": fs=" + printed(rows[i].fs) +
                (metric ? " MPa" : " ksi") + (held ? " from equilibrium" : " from the strains") +
                ", below fy=" + fy + (metric ? " MPa." : " ksi."));
        // The next run starts after the last row merged into this one; an empty list writes no
        // notes.
        i = j + 1;
    }
}

void AddUncheckedHoggingNotes(ReportContext& ctx, std::span<const int> stations) {
    const CKordelDoc& d = ctx.doc;
    const char* why = HasCompositeDeck(d) ? "the deck holds no bars to resist it"
                                          : "no composite deck holds bars to resist it";
    for (const int s : stations) {
        const double Mu = d.m_aFactoredMomentEnvelope[s][kStrengthINegative];  // k-ft
        if (IsHogging(Mu)) AddHoggingNotCheckedNote(ctx, Mu, d.m_adStationX[s], why);
    }
}

// Mu and x arrive in k-ft and ft and are converted only for the metric form; `why` ends the
// sentence before the closing period.
void AddHoggingNotCheckedNote(ReportContext& ctx, double Mu, double x, const char* why) {
    const bool metric = ctx.metric;
    ctx.Add(FormatCells(metric ? "Note: Hogging Mu=%.0f kN-m at %.2f m is not checked: %s."
                               : "Note: Hogging Mu=%.0f k-ft at %.2f ft is not checked: %s.",
                        Fin(Mu * (metric ? kKipFtToKnM : 1.0)), Fin(x * (metric ? kFtToM : 1.0)),
                        why));
}

// Writes the positive-moment flexure table, then the negative-moment table of a continuous girder,
// or of a simple span that hogs and whose negative moment is checked, and adds the bar-stress and
// hogging notes after each.
void WriteFlexureBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool metric = ctx.metric;
    const bool strain = d.m_bStrainCompatibility != 0;
    const bool strengthII = d.m_bIncludeStrengthII != 0;
    const CodeEdition designCode = d.DesignCode();
    // The Standard Specifications are tested first, then the LRFD 5th edition; every other edition
    // uses the later LRFD layout.
    const FlexureCode code = designCode.IsStandard()           ? FlexureCode::kStandard
                             : designCode.Is(Edition::Lrfd5th) ? FlexureCode::kLrfdFifth
                                                               : FlexureCode::kLrfdLater;
    // The Strength II layouts take positions 0 to 2 and the others 3 to 5; for example, a later
    // LRFD edition without Strength II uses layout 3 + 1 = 4.
    const int tableIndex = (strengthII ? 0 : 3) + static_cast<int>(code);
    // A current span outside 0 to kMaxSpanSlots - 1 falls back to span 0 for the offsets and the
    // right-pier location.
    const int span =
        d.m_nCurrentSpan >= 0 && d.m_nCurrentSpan < kMaxSpanSlots ? d.m_nCurrentSpan : 0;
    const double fLen = metric ? kFtToM : 1.0;
    const double fIn = metric ? kInToM : 1.0;
    const double fArea = metric ? kSqInToSqMm : 1.0;
    const double fStress = metric ? kKsiToMpa : 1.0;
    const double fForce = metric ? kKipToKn : 1.0;
    const double fMoment = metric ? kKipFtToKnM : 1.0;
    // Eleven rows per table: stations 0 to 100 in steps of ten.
    static const int kTenthStations[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

    // The compression zone of station `s` (mid-span unless given).
    auto parameterLine = [&](int sign, int s = kStationMidspan) {
        // Strain compatibility has no single set of compression-zone values to print, so only the
        // method is named.
        if (strain) {
            ctx.Add("Using strain compatibility");
            return;
        }
        // b, bw and hf are stored in inches: metres are inches x 0.0254.
        const double fc = Fin(d.m_aFlexureFc[s][sign] * fStress);
        const double beta1 = Fin(d.m_aFlexureBeta1[s][sign]);
        const double b = Fin(d.m_aFlexureB[s][sign] * fIn);
        const double bw = Fin(d.m_adWebWidthAtStation[s] * fIn);
        const double hf = Fin(d.m_aFlexureHf[s][sign] * fIn);
        // The LRFD line labels the flange values b, bw and hf and adds k; the Standard line prints
        // the same three values as b, b' and t.
        if (code != FlexureCode::kStandard) {
            ctx.Add(Format(
                metric
                    ? "f'c-ult=%6.3f MPa, beta_1=%5.3f, b=%7.4f m, bw=%7.4f m, hf=%7.4f m, k=%4.2f"
                    : "f'c-ult=%6.3f ksi, beta_1=%5.3f, b=%6.3f in, bw=%6.3f in, hf=%6.3f in, "
                      "k=%4.2f",
                fc, beta1, b, bw, hf, Fin(d.m_dFpsFactorK)));
        } else {
            ctx.Add(Format(
                metric ? "f'c-ult=%6.3f MPa, beta_1=%5.3f, b=%7.4f m, b'=%7.4f m, t=%7.4f m"
                       : "f'c-ult=%6.3f ksi, beta_1=%5.3f, b=%6.3f in, b'=%6.3f in, t=%6.3f in",
                fc, beta1, b, bw, hf));
        }
    };

    // The metric units line for the Standard code formulas with Strength II is a fixed string; the
    // other metric lines come from MetricUnitsLine.
    auto tableHead = [&](const FlexureTable& t, bool negative) {
        ctx.Add(t.heading);
        if (!metric) {
            ctx.Add(t.units);
        } else if (!strain && code == FlexureCode::kStandard && strengthII) {
            ctx.Add(
                "     m   mm2      m    m2      m     m     m   Mpa  kN-m  kN-m  kN-m   kN-m   "
                "kN-m   kN-m (>1.2) (<0.42)  (>1)");
        } else if (strain && negative && tableIndex == 0) {
            ctx.Add(MetricUnitsLine(t.units, 5, "kM-m"));
        } else {
            ctx.Add(MetricUnitsLine(t.units));
        }
        int dashes = t.dashes;
        // Two metric strain-compatibility positive layouts get their own rule lengths in place of
        // the table's dash count.
        if (metric && strain && !negative && tableIndex == 1) dashes = 113;
        if (metric && strain && !negative && tableIndex == 3) dashes = 101;
        ctx.Add(std::string(static_cast<std::size_t>(dashes), '-'));
    };

    // Metric formats come from MetricRowFormat, so a US and a metric row print the same values
    // with different precisions.
    auto rowFormat = [&](const FlexureTable& t, bool negative) {
        std::string f = metric ? MetricRowFormat(t.row, strain) : std::string(t.row);
        // For this layout the last three cells become "%5.2f %6.3f %5.2f", which prints the second
        // of the three to 0.001.
        if (metric && strain && !negative && tableIndex == 1) {
            f = f.substr(0, f.size() - std::string("%5.2f %5.2f %5.2f").size()) +
                "%5.2f %6.3f %5.2f";
        }
        return f;
    };

    // The mark behind Mr: a demand of the table's sign that Mr does not meet, or a resistance
    // below the minimum reinforcement of the design's edition (the "(>1.2)" of Mr/Mcr under the
    // LRFD 5th edition and the Standard Specifications).
    auto mark = [&](int s, int sign, double mu) -> double {
        const bool short_ =
            FlexureFallsShort(sign, d.m_aFlexureMrMuRatio[s][sign], mu, d.m_aFlexureMr[s][sign],
                              d.m_aFlexureMcr[s][sign], designCode);
        return short_ && d.m_bShowAsterisks ? '*' : ' ';
    };

    // The values of one row, in the order of the table's row format.
    auto rowValues = [&](int s, int sign, double location) {
        const bool negative = sign == kFlexureNegative;
        const double muI = negative ? d.m_aMuStrengthIEnd[s][kStrengthMomentNegativeComposite]
                                    : d.m_aMuStrengthI[s][kStrengthMomentPositive];
        const double muII = negative ? d.m_aMuStrengthIIEnd[s][kStrengthMomentNegativeComposite]
                                     : d.m_aMuStrengthII[s][kStrengthMomentPositive];
        const double mu = negative ? d.m_aFactoredMomentEnvelope[s][kStrengthINegative]
                                   : d.m_aMuFlexure[s][kStrengthIPositive];
        // The location is always the first cell; every other cell follows in the order of the row
        // format.
        std::vector<double> v{location * fLen};
        // Strain compatibility gives nine cells, from the tension area to the strand stress,
        // matching the Ast through fps columns.
        if (strain) {
            const StrainCompatResult& r = d.m_aStrainCompat[s];
            v.insert(v.end(),
                     {r.m_adTensionArea[sign] * fArea, r.m_adTensionDepth[sign] * fIn,
                      r.m_adCompressionArea[sign] * fArea, r.m_adCompressionSteelDepth[sign] * fIn,
                      r.m_adConcreteForce[sign] * fForce, r.m_adConcreteDepth[sign] * fIn,
                      r.m_adCompressionDepth[sign] * fIn, d.m_aFlexureC[s][sign] * fIn,
                      r.m_adPrestressStress[sign] * fStress});
        } else {
            // In a negative-moment row the deck bars take the place of the section's As and ds.
            const double as = negative ? d.m_adDeckBarArea[s] : d.m_aFlexureAs[s][sign];
            const double ds = negative ? d.m_adDeckBarDepth[s] : d.m_aFlexureDs[s][sign];
            v.insert(v.end(), {d.m_aFlexureAps[s][sign] * fArea, d.m_aFlexureDp[s][sign] * fIn,
                               as * fArea, ds * fIn, d.m_aFlexureC[s][sign] * fIn,
                               d.m_aFlexureA[s][sign] * fIn, d.m_aFlexureFps[s][sign] * fStress});
        }
        // The MuI and MuII cells exist only in the Strength II layouts.
        if (strengthII) v.insert(v.end(), {muI * fMoment, muII * fMoment});
        v.push_back(mu * fMoment);
        // Under the Standard Specifications with code formulas, Mn fills the "Mr,cmp" column
        // before Mr.
        if (!strain && code == FlexureCode::kStandard)
            v.push_back(d.m_aFlexureMn[s][sign] * fMoment);
        // The mark is placed directly after Mr, matching the "%6.0f%c" pair in every row format.
        v.insert(v.end(), {d.m_aFlexureMr[s][sign] * fMoment, mark(s, sign, mu),
                           d.m_aFlexureMcr[s][sign] * fMoment, d.m_aFlexureMrMcrRatio[s][sign]});
        // Standard rows end with a ratio and its own limit mark; LRFD rows end with phi, and
        // negative code-formula rows put c/ds before phi.
        if (code == FlexureCode::kStandard) {
            // The section's steel against its limit (FlexureSteelBeyondLimit): c/d of the
            // prestressed girder, the deck bars' share of the balanced steel over the piers.
            v.push_back(negative ? d.m_adDeckBarBalancedShare[s] : d.m_aFlexureDepthRatio[s][sign]);
            v.push_back(FlexureSteelBeyondLimit(d, s, sign) && d.m_bShowAsterisks ? '*' : ' ');
        } else {
            if (!strain && negative) v.push_back(d.m_aFlexureDepthRatio[s][sign]);
            v.push_back(d.m_aFlexurePhi[s][sign]);
        }
        // Mr/Mu is always the last cell, which lets the caller blank it through values.back().
        v.push_back(d.m_aFlexureMrMuRatio[s][sign]);
        return v;
    };

    // Rows whose bars the code formulas take below fy (c/ds beyond 0.6).
    std::vector<FlexureBarStress> barsShortOfYield;
    // Writes one table's rows and refills barsShortOfYield for that table only; `row` counts only
    // the rows printed, so the notes merge rows that are adjacent in the table as printed.
    auto rows = [&](const FlexureTable& t, int sign) {
        barsShortOfYield.clear();
        int row = 0;
        const bool negative = sign == kFlexureNegative;
        const std::string format = rowFormat(t, negative);
        // Negative-moment locations are shifted by the current span's left girder and pad offsets;
        // positive ones are not.
        const double offset =
            negative ? d.m_adGirderOffsetLeft[span] + d.m_adPadOffsetLeft[span] : 0.0;
        // A row stands where it has a check, in either unit system: a negative-moment row where
        // there is negative moment (elsewhere Mr/Mu has no demand to compare and would read 0), a
        // strain-compatibility row where the force balance converged.
        for (int s : kTenthStations) {
            if (negative && !IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative])) {
                continue;
            }
            // The location is in feet here; conversion happens in rowValues and in the unconverged
            // line.
            const double location = d.m_adStationX[s] + offset;
            // An unconverged station prints a message in place of its values and does not advance
            // `row`.
            if (strain && d.m_aStrainCompat[s].m_anConverged[sign] != 1) {
                ctx.Add(FormatCells("%6.2f Unable to build compression block at this location",
                                    Fin(location * fLen)));
                continue;
            }
            std::vector<double> values = rowValues(s, sign, location);
            // Fin is applied to every cell, including the mark cells.
            for (double& v : values) v = Fin(v);
            // Mr/Mu, the last cell: none where the row's moment asks nothing of its Mr.
            values.back() = IfInUse(FlexureRowHasDemand(d, s, sign), values.back());
            // FormatCellsOf fills the format's cells from the values in order, so the vector's
            // length must match the format's cell count.
            ctx.Add(FormatCellsOf(format, values));
            // Stations whose bars stay below yield are recorded with the row number they were
            // printed at.
            if (FlexureBarsBelowYield(d, s, sign))
                barsShortOfYield.push_back(FlexureBarStressAt(d, s, sign, row, location));
            ++row;
        }
    };

    ctx.Add("Strength Limit State: Flexure (+M Envelope)");
    ctx.Add("-------------------------------------------");
    parameterLine(kFlexurePositive);
    // The positive table comes from the same tableIndex in either table set, chosen by the
    // strain-compatibility flag.
    const FlexureTable& positive = strain ? kStrainPositive[tableIndex] : kCodePositive[tableIndex];
    tableHead(positive, false);
    rows(positive, kFlexurePositive);
    // Bar-stress notes for the positive table are written before the negative table's rows refill
    // the list.
    AddFlexureBarStressNotes(ctx, barsShortOfYield);
    // A simple span hogs only over its overhangs: the first of its stations that hogs, if any.
    const int* const firstHogging =
        d.m_bContinuous
            ? std::end(kTenthStations)
            : std::find_if(std::begin(kTenthStations), std::end(kTenthStations), [&d](int s) {
                  return IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative]);
              });
    const bool simpleHogging = firstHogging != std::end(kTenthStations);
    // A simple span that hogs but whose negative moment is not checked gets a note for each
    // hogging station.
    if (simpleHogging && !ChecksNegativeMoment(d)) AddUncheckedHoggingNotes(ctx, kTenthStations);

    // Writes the negative-moment table with its pier lines and notes; it is called at most once,
    // below.
    auto writeNegativeEnvelope = [&]() {
        ctx.Add(" ");
        ctx.Add("Strength Limit State: Flexure (-M Envelope)");
        ctx.Add("-------------------------------------------");
        // A continuous girder's compression zone at mid-span, a simple span's where it hogs.
        parameterLine(kFlexureNegative, simpleHogging ? *firstHogging : int{kStationMidspan});
        const FlexureTable& negative =
            strain ? kStrainNegative[tableIndex] : kCodeNegative[tableIndex];
        // The number of lines before the table head is recorded, so the reinforced-heading swap
        // touches only this table's head and not earlier lines.
        const std::size_t headings = ctx.lines.size();
        tableHead(negative, true);
        if (code == FlexureCode::kStandard) UseReinforcedSectionHeadings(ctx.lines, headings);
        // The blank runs pad the pier lines so that the moment lands under the Mu column of each
        // layout.
        const int blanks = strain ? (strengthII ? 50 : 39) : (strengthII ? 38 : 29);
        const bool pierLines =
            d.m_bContinuous && !(metric && strain && tableIndex > 1);  // metric strain: Q1, Q2
        // The left pier line is placed at location 0 and prints only a hogging pier moment.
        if (pierLines && IsHogging(d.m_dLeftPierMoment)) {
            ctx.Add(FormatCells("%6.2f (CL of Left Pier)", 0.0) +
                    std::string(static_cast<std::size_t>(blanks), ' ') +
                    FormatCells("%6.0f", Fin(d.m_dLeftPierMoment * fMoment)));
        }
        rows(negative, kFlexureNegative);
        // "Right" is one character longer than "Left", so one fewer blank keeps the pier moment in
        // the same column.
        if (pierLines && IsHogging(d.m_dRightPierMoment)) {
            ctx.Add(FormatCells("%6.2f (CL of Right Pier)", Fin(d.m_adSpanLength[span] * fLen)) +
                    std::string(static_cast<std::size_t>(blanks - 1), ' ') +
                    FormatCells("%6.0f", Fin(d.m_dRightPierMoment * fMoment)));
        }
        // These notes cover only the negative table's rows, because the rows lambda cleared the
        // list before refilling it.
        AddFlexureBarStressNotes(ctx, barsShortOfYield);
        // The balanced-share note goes with the As/Ab heading that the Standard layouts received
        // above.
        if (code == FlexureCode::kStandard) ctx.Add(kBalancedShareNote);
    };

    // The negative table is written for any continuous girder, or for a simple span that hogs when
    // its negative moment is checked.
    if (d.m_bContinuous || (simpleHogging && ChecksNegativeMoment(d))) writeNegativeEnvelope();
    // The metric form closes the flexure section with a blank line, whether or not the load
    // rating follows.
    if (metric) ctx.Add(" ");
}

std::string FlexureFailure(const CKordelDoc& d, int s, int sign, double ratio) {
    // A section whose steel is beyond its limit reports that limit first, whatever the ratio; a
    // non-finite share prints as 0.000.
    if (FlexureSteelBeyondLimit(d, s, sign)) {
        const double share = sign == kFlexureNegative ? d.m_adDeckBarBalancedShare[s]
                                                      : d.m_aFlexureDepthRatio[s][sign];
        return FormatCells(
            sign == kFlexureNegative ? "As/Ab %5.3f > %4.2f" : "c/d %5.3f > %4.2f",
            std::isfinite(share) ? share : 0.0,
            sign == kFlexureNegative ? kReinforcedMaxBalancedShare : kPrestressedMaxDepthRatio);
    }
    // Otherwise, for example, a ratio of 0.92 gives "Mr < Mu", while a ratio of 1.05 can only have
    // failed on minimum reinforcement.
    return ratio < 1.0 ? "Mr < Mu" : "Mr below minimum reinforcement";
}

// Writes the inventory and operating rating groups that are switched on, each followed by its
// minimums, then the note for a girder with no lane share.
void WriteLoadRatingBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool metric = ctx.metric;
    const bool standard = d.DesignCode().IsStandard();
    // One lookup supplies the load factors of both the inventory and the operating rating.
    const CodeFactors factors = FactorsInUse(d);
    ctx.Add("---page break---");
    ctx.Add(" ");
    ctx.Add("Load Rating");
    ctx.Add("===========");
    ctx.Add("");

    // Only a value of exactly 1 turns the inventory rating on; any other value prints nothing for
    // it.
    if (d.m_bRatingInventory == 1) {
        ctx.Add("Inventory Rating");
        ctx.Add("----------------");
        ctx.Add(FormatCells("Load Factors: Dead Load(DC)=%5.2f, FWS(DW)=%5.2f, Live Load=%5.2f",
                            factors.strengthIDead, factors.strengthIWearing,
                            factors.strengthILiveLoad));
        // The two unit forms differ only in the case of "Tens"/"tens" in the row label.
        ctx.Add(metric ? "Stress-tens      Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    "
                         "0.7L    0.8L    0.9L      Lt"
                       : "Stress-Tens      Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    "
                         "0.7L    0.8L    0.9L      Lt");
        AddElevenColumnRows(ctx, kStressGroupStations, d.m_aRatingFactor[kRatingInvTension]);
        ctx.Add("");
        ctx.Add(metric ? "Stress-comp      Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    "
                         "0.7L    0.8L    0.9L      Lt"
                       : "Stress-Comp      Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    "
                         "0.7L    0.8L    0.9L      Lt");
        AddElevenColumnRows(ctx, kStressGroupStations, d.m_aRatingFactor[kRatingInvCompression]);
        // The alternate compression and strand-stress groups exist only under the Standard
        // Specifications and read the second factor array.
        if (standard) {
            ctx.Add("");
            ctx.Add(
                "Stress-Comp(Alt) Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    "
                "0.8L    0.9L      Lt");
            AddElevenColumnRows(ctx, kStressGroupStations,
                                d.m_aRatingFactor2[kRatingInvAltCompression]);
            ctx.Add("");
            ctx.Add(
                "Strand Stress    Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    "
                "0.8L    0.9L      Lt");
            AddElevenColumnRows(ctx, kStressGroupStations, d.m_aRatingFactor2[kRatingInvStrand]);
        }
        ctx.Add("");
        // The flexure and shear groups end with a blank line, so the minimums follow directly.
        AddFlexureAndShearGroups(ctx, d.m_aRatingFactor[kRatingInvFlexurePos],
                                 d.m_aRatingFactor[kRatingInvFlexureNeg],
                                 d.m_aRatingFactor[kRatingInvShear]);
        // Each minimum is read as a factor/location pair starting at its kRatingMin* index.
        const MinimumPair tension = Minimum(d.m_adRatingMinimum, kRatingMinTension, metric);
        const MinimumPair compression = Minimum(d.m_adRatingMinimum, kRatingMinCompression, metric);
        const MinimumPair flexure = Minimum(d.m_adRatingMinimum, kRatingMinInvFlexure, metric);
        const MinimumPair shear = Minimum(d.m_adRatingMinimum, kRatingMinInvShear, metric);
        ctx.Add(FormatCells(
            metric ? "  Minimums: Stress-tens RF=%6.2f @ %6.2f m,  Flexure RF=%6.2f @ %6.2f m"
                   : "  Minimums: Stress-Tens RF=%6.2f @ %6.2f ft,  Flexure RF=%6.2f @ %6.2f ft",
            tension.rf, tension.x, flexure.rf, flexure.x));
        ctx.Add(FormatCells(
            metric ? "            Stress-comp RF=%6.2f @ %6.2f m,  Shear RF  =%6.2f @ %6.2f m"
                   : "            Stress-Comp RF=%6.2f @ %6.2f ft,  Shear RF  =%6.2f @ %6.2f ft",
            compression.rf, compression.x, shear.rf, shear.x));
        // The Standard-only minimums come from the second minimum array, matching the factor
        // groups printed above.
        if (standard) {
            const MinimumPair alt = Minimum(d.m_adRatingMinimum2, kRatingMinAltCompression, metric);
            const MinimumPair strand = Minimum(d.m_adRatingMinimum2, kRatingMinInvStrand, metric);
            ctx.Add(FormatCells(
                metric
                    ? "               Alt-Comp RF=%6.2f @ %6.2f m,  Str Stress=%6.2f @ %6.2f m"
                    : "               Alt-Comp RF=%6.2f @ %6.2f ft,  Str Stress=%6.2f @ %6.2f ft",
                alt.rf, alt.x, strand.rf, strand.x));
        }
        ctx.Add("");
    }

    if (d.m_bRatingOperating == 1) {
        ctx.Add("Operating Rating");
        ctx.Add("----------------");
        ctx.Add(FormatCells("Load Factors: Dead Load(DC)=%5.2f, FWS(DW)=%5.2f, Live Load=%5.2f",
                            factors.strengthIIDead, factors.strengthIIWearing,
                            factors.strengthIILiveLoad));
        // The operating strand-stress group is printed only under the Standard Specifications.
        if (standard) {
            ctx.Add(
                "Strand Stress    Lt    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    "
                "0.8L    0.9L      Lt");
            AddElevenColumnRows(ctx, kStressGroupStations, d.m_aRatingFactor2[kRatingOprStrand]);
            ctx.Add("");
        }
        AddFlexureAndShearGroups(ctx, d.m_aRatingFactor[kRatingOprFlexurePos],
                                 d.m_aRatingFactor[kRatingOprFlexureNeg],
                                 d.m_aRatingFactor[kRatingOprShear]);
        const MinimumPair flexure = Minimum(d.m_adRatingMinimum, kRatingMinOprFlexure, metric);
        const MinimumPair shear = Minimum(d.m_adRatingMinimum, kRatingMinOprShear, metric);
        ctx.Add(FormatCells(
            metric ? "  Minimums: Flexure RF=%6.2f @ %6.2f m,  Shear RF=%6.2f @ %6.2f m"
                   : "  Minimums: Flexure RF=%6.2f @ %6.2f ft,  Shear RF=%6.2f @ %6.2f ft",
            flexure.rf, flexure.x, shear.rf, shear.x));
        if (standard) {
            const MinimumPair strand = Minimum(d.m_adRatingMinimum2, kRatingMinOprStrand, metric);
            ctx.Add(FormatCells(metric ? "            Str Stress=%6.2f @ %6.2f m"
                                       : "            Str Stress=%6.2f @ %6.2f ft",
                                strand.rf, strand.x));
        }
        ctx.Add("");
        // The note is printed only with the operating rating, after its minimums.
        ctx.Add("Note: Rating Factor calculations are performed at 100th points along the girder.");
    }
    // A girder the distribution factors give none of the lanes (under a wide sidewalk) has no
    // vehicle live load to rate: its factors print as the 999.00 of no live load.
    if ((d.m_bRatingInventory == 1 || d.m_bRatingOperating == 1) && !(d.m_dDfMoment > 0) &&
        !(d.m_dDfShear > 0)) {
        ctx.Add(
            "Note: The distribution factors give this girder no share of the lane loads, so it");
        ctx.Add("      has no live load to rate: its rating factors print as 999.00.");
    }
}

}  // namespace kordel
