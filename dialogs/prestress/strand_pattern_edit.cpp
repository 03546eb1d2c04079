/*
 * Holds the helpers the strand pattern editors share: a pattern's count and centroid, the total
 * strand length of a draped girder, the checks of a typed pattern, the drape fraction prompt, the
 * stacking of draped strands, the group rebuild and the greying of read-only grid cells. Both
 * pattern checks turn the rows in use into inches before the document's rules see them. The place
 * check stands aside for patterns whose end and drape totals differ, so those are refused by their
 * totals first. RebuildGroups writes the builder's results back into the caller's state and group
 * array.
 */
#include "dialogs/prestress/strand_pattern_edit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "document/agreement_rules.h"
#include "document/strand_groups.h"
#include "document/strand_units.h"

namespace kordel {

using namespace platform::ui;

std::string LevelElevationText(double elevation, bool metric) {
    return decl::kDrapePointElevation.unit.Column(elevation, metric, 6);
}

PatternTotals PatternCountAndCentroid(const StrandPatternRow* rows, int rowsInUse) {
    const int n = std::clamp(rowsInUse, 0, kMaxPatternRows);
    double sum = 0.0;
    // Fractional counts are summed as typed and cut to a whole only at the end, so rows of 2.5 and
    // 3 strands give a sum of 5.5 and a count of 5.
    for (int r = 0; r < n; ++r) sum += rows[r][kRowStraightCount] + rows[r][kRowDrapedCount];
    // The centroid is the design's (over the whole counts); only the count shown differs.
    int whole = 0;
    double centroid = 0.0;  // in | m
    // Only the centroid is taken from here; the count from this call is not used.
    CountPatternStrands(rows, n, whole, centroid);
    PatternTotals totals;
    // A non-finite sum or centroid shows as 0 rather than passing NaN on to the totals.
    totals.count = std::isfinite(sum) ? std::trunc(sum) : 0.0;
    totals.centroid = std::isfinite(centroid) ? centroid : 0.0;
    return totals;
}

double TotalStrandLength(double count, double girderLength, double span, double fraction,
                         double cgEnd, double cgDrape, bool metric) {
    const double a = fraction * span;  // bearing to drape point
    // US lengths are in feet and centroids in inches, so the rise is divided by 12 to be in feet
    // like `a`.
    const double rise = metric ? cgEnd - cgDrape : (cgEnd - cgDrape) / 12.0;
    // A zero distance to the drape point is treated as level strand, with no division by zero.
    const double theta = a != 0.0 ? std::atan(rise / a) : 0.0;
    const double overhang = (girderLength - span) / 2.0;
    const double sloped = overhang + a;
    // For example, girder 102 ft, span 100 ft, fraction 0.4, centroids 20 and 8 in: a = 40,
    // overhang 1, sloped 41, rise 1 ft, so each strand is 82 / cos(atan(0.025)) + 20, about 102.03
    // ft.
    const double total = count * (2.0 * sloped / std::cos(theta) + (girderLength - 2.0 * sloped));
    return std::isfinite(total) ? total : 0.0;
}

namespace {

/// A pattern at the girder end and at the drape point with its strand template, in inches.
struct PatternInInches {
    StrandPatternRow end[kMaxPatternRows] = {};
    StrandPatternRow drape[kMaxPatternRows] = {};
    StrandTemplate strandTemplate = {};
};

}  // namespace

namespace {

/// The rows in use of a pattern as shown and its template, in inches.
std::unique_ptr<PatternInInches> InInches(const GroupLayout& layout,
                                          const StrandPatternRow* endRows,
                                          const StrandPatternRow* drapeRows,
                                          const StrandTemplate& strandTemplate, bool metric) {
    const UnitExchange units(metric ? kUnitsMetric : kUnitsUS);
    auto us = std::make_unique<PatternInInches>();
    // Only the rows in use are converted; the rest stay zero.
    const int rows = std::clamp(layout.rowCount, 0, kMaxPatternRows);
    for (int r = 0; r < rows; ++r) {
        us->end[r] = PatternRowInUs(units, endRows[r]);
        us->drape[r] = PatternRowInUs(units, drapeRows[r]);
        TemplateRowInUs(units, strandTemplate[r], us->strandTemplate[r]);
    }
    return us;
}

}  // namespace

std::string CheckPatternCounts(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate, bool metric) {
    // The rule works in inches; it reads the rows in use only.
    const auto us = InInches(layout, endRows, drapeRows, strandTemplate, metric);
    return PatternCountsFault(layout, us->end, us->drape, us->strandTemplate);
}

std::string CheckPatternPlaces(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate, bool metric, double heightIn,
                               double diameterIn) {
    // A zero, negative or NaN diameter skips the check.
    if (!(diameterIn > 0.0)) return {};
    const int rows = std::clamp(layout.rowCount, 0, kMaxPatternRows);
    // Unequal end and drape totals are left to CheckPatternCounts, which refuses them first.
    if (PatternCountRefusal(PatternCountAndCentroid(endRows, rows).count,
                            PatternCountAndCentroid(drapeRows, rows).count) == kUnequalPatterns)
        return {};
    const auto us = InInches(layout, endRows, drapeRows, strandTemplate, metric);
    const std::unique_ptr<StrandGroups> built =
        BuildStrandGroups(layout, us->end, us->drape, us->strandTemplate);
    const std::optional<RuleFault> places =
        StrandPlacesFault({heightIn, rows, layout.patternType, us->end, us->drape, built->m_aGroups,
                           built->m_nGroupCount, diameterIn},
                          metric);
    return places ? places->reason : std::string();
}

bool AcceptDrapeFraction(Dialog& dialog, double fraction) {
    // The negated test also refuses NaN.
    if (!(fraction > 0.0) || fraction > 0.5) {
        dialog.MessageBox(kDrapeFractionRange, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return false;
    }
    if (fraction < 0.35) return dialog.AskYesNo(kDrapeFractionLow);
    return true;
}

void StackDrapedStrands(StrandPatternRow* drapeRows, int rows, double diameter, double height) {
    const int n = std::clamp(rows, 0, kMaxPatternRows);
    if (n == 0) return;
    double e = drapeRows[0][kRowDrapedElevation];
    for (int r = 0; r < n; ++r) {
        drapeRows[r][kRowDrapedElevation] = e;
        // With diameter 0.5 and height 48, rows rise by 0.5 while the next elevation stays at or
        // below 50; from then on each row takes the last elevation.
        if (e + diameter <= height + 2.0) e += diameter;
    }
}

void RebuildGroups(GroupRebuild& state, StrandGroup* groups, const StrandPatternRow* endRows,
                   const StrandPatternRow* drapeRows, const StrandTemplate& strandTemplate) {
    const std::unique_ptr<StrandGroups> work =
        BuildStrandGroups(state, endRows, drapeRows, strandTemplate);
    // Every element of the builder's group array is copied, so `groups` must have room for as
    // many.
    std::copy(std::begin(work->m_aGroups), std::end(work->m_aGroups), groups);
    state.hasDraped = work->m_bHasDraped;
    state.topPullStrandCount = work->m_nTopPullStrandCount;
    state.groupCount = work->m_nGroupCount;
}

void MarkReadOnly(CGridCtrl& grid, int row, int col, Colour grey) {
    // OR keeps the cell's other state bits.
    grid.SetCellState(row, col, grid.GetCellState(row, col) | kGridCellStateReadOnly);
    grid.SetCellBackColor(row, col, grey);
}

}  // namespace kordel
