// What the editors of the pretensioned strand pattern share: the running totals (strand count,
// centroids, total strand length), the checks of a typed pattern and of the drape point, the
// cell and text formats, the group rebuild and the stacking of draped strands for a touching
// layout at the drape point.
#pragma once

#include <string>

#include "controls/grid_ctrl.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/field_units.h"
#include "document/model_limits.h"
#include "document/model_records.h"
#include "document/pattern_totals.h"
#include "document/strand_groups.h"
#include "platform/text_format.h"
#include "platform/ui/dialog.h"
#include "platform/ui/field_table.h"

namespace kordel {

/// A pattern's count and centroid: the count is the whole part of the sum of straight and
/// draped strands of the rows in use; the centroid is the count-weighted mean elevation over the
/// sum of the whole parts of each count (0 when that sum is 0).
struct PatternTotals {
    double count = 0;
    double centroid = 0;
};
PatternTotals PatternCountAndCentroid(const StrandPatternRow* rows, int rowsInUse);

/// A level's elevation, in the units shown (metres when `metric`), as the editors' "Elev"
/// columns and texts show it: at the places of the field (decl::kDrapePointElevation), which its
/// refusals print it at too.
std::string LevelElevationText(double elevation, bool metric);

/// Total strand length of `count` strands for a girder of `girderLength` over `span` draped at
/// `fraction` of the span: the pieces from each end to the drape point run on the slope of the
/// centroid line. Lengths in feet with centroids in inches (`metric` false) or all in metres.
double TotalStrandLength(double count, double girderLength, double span, double fraction,
                         double cgEnd, double cgDrape, bool metric);

/// The inputs of the group builder and its results, as the dialogs hold them (US units).
struct GroupRebuild : GroupLayout {
    int topPullStrandCount = 0;
    int groupCount = 0;
    int hasDraped = 0;
};

/// Checks the counts of a typed pattern before it is built into strand groups, by the rule the
/// design file reader holds a pattern to (PatternCountsFault of document/pattern_totals.h), on
/// the pattern as shown (lengths in metres when `metric`). Returns the refusal to show, naming
/// the level and what it takes; empty when the pattern passes.
std::string CheckPatternCounts(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate, bool metric);

/// Checks where the strands of a typed pattern whose counts pass (CheckPatternCounts) stand, by
/// the rule the design file reader holds them to (StrandPlacesFault of
/// document/agreement_rules.h): each strand of the groups the pattern builds in a place of its
/// own within a girder `heightIn` high (0: not known), strands of `diameterIn` (0: not known, no
/// place is checked). A pattern whose totals at the end and at the drape point differ builds no
/// groups that stand for it: its totals are refused first (PatternCountRefusal), and its places
/// pass here. Returns the refusal to show; empty when the strands have their places.
std::string CheckPatternPlaces(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate, bool metric, double heightIn,
                               double diameterIn);

/// The drape point of a draped pattern by fraction of the span: refused (false) outside
/// 0 < f <= 0.5 with the stop message, asked about below 0.35 (No: false).
bool AcceptDrapeFraction(platform::ui::Dialog& dialog, double fraction);
inline constexpr const char* kDrapeFractionRange =
    "For draped (harped) patterns, the valid range \nfor the drape fraction (Var:) is:\n \n   "
    "0.0 < Drape Fraction <= 0.5";
inline constexpr const char* kDrapeFractionLow =
    "Warning: Drape fractions < 0.35 may result in excessively \nhigh hold-down forces. Proceed "
    "anyway?";
inline constexpr const char* kClearPatternQuestion =
    "Are you sure you want to clear the strand pattern?";

/// Stacks the draped strands at the drape point one strand diameter apart, from the elevation
/// of drape-point row 0 up through `rows` rows; an elevation that would pass `height` + 2 in
/// stays where it is. US units.
void StackDrapedStrands(StrandPatternRow* drapeRows, int rows, double diameter, double height);

/// Rebuilds `groups` from the patterns and the template with the strand-group builder.
void RebuildGroups(GroupRebuild& state, StrandGroup* groups, const StrandPatternRow* endRows,
                   const StrandPatternRow* drapeRows, const StrandTemplate& strandTemplate);

class CKordelDoc;

/// The row of an editor's field table for its top (`top`) or balance pull fraction, m_dTopPull or
/// m_dBalancePull, ranged by the strand it pulls, its m_nStrandKind: stress-relieved strand is
/// pulled less than low-relaxation strand.
template <class Dlg>
platform::ui::NumberField<Dlg, CKordelDoc> PullFractionField(int id, bool top) {
    using RangeOf = platform::NumberRange (*)(const Dlg&);
    const RangeOf rangeOf =
        top ? RangeOf{[](const Dlg& d) { return TopPullFractionRange(d.m_nStrandKind); }}
            : RangeOf{[](const Dlg& d) { return PullFractionRange(d.m_nStrandKind); }};
    return {id,
            top ? &decl::kTopPullFraction : &decl::kBalancePullFraction,
            top ? &Dlg::m_dTopPull : &Dlg::m_dBalancePull,
            {},
            nullptr,
            rangeOf};
}

/// Grid helpers: a cell that cannot be edited, on a grey ground.
void MarkReadOnly(CGridCtrl& grid, int row, int col, platform::ui::Colour grey);

}  // namespace kordel
