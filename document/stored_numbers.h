// What every number of the design file is. Each number the file stores (each value the layout
// walk of design_file.cpp passes; the older layouts read the same fields into the same members)
// is in exactly one of three classes, stated in stored_numbers.cpp in the order of the layout:
// - an input: what the user gives. Its range is its field's where a dialog takes it
//   (field_declarations.h, walked by input_ranges.h), else the bounds of what it measures
//   (quantity_bounds.h) or its codes; the rules between fields it takes part in are those of
//   agreement_rules.h. It is in use where the design's choices put it in use (fields_in_use.h,
//   and the walk of ranges for the fields a dialog takes); out of use it is read by nothing and
//   printed by nothing.
// - a derived value: worked out from the inputs whenever the design is read or analysed; the copy
//   the file holds is rewritten, never read.
// - a result: written by every analysis; the copy the file holds is what the last analysis left,
//   read by nothing before the next one writes it.
#pragma once

#include <vector>

namespace kordel {

class CKordelDoc;
struct ProjectModel;
struct PrestressModel;
struct LoadsModel;

enum class StoredClass { Input, Derived, Result };

/// One number the design file stores (one entry of an array), as a design holds it.
struct StoredNumber {
    const void* member;  ///< the design's member
    StoredClass kind;
    /// An input the design's choices put in use; false for an input out of use, a derived value
    /// and a result.
    bool inUse;
    /// How a derived value is worked out, or which stage writes a result; nullptr for an input.
    const char* how;
    int line;  ///< the line of stored_numbers.cpp that states the class, for messages
};

/// Works out the derived values the design model holds beside the inputs they follow from, in
/// place of whatever they hold: each stirrup zone's end, and the right half of a symmetric
/// pattern, for the girder's length (DeriveStirrupZoneEnds); each bar row's area from its bars
/// (RebarRowArea); span 1 as a simple span's current span; the texts of the girder location and
/// of the standard diaphragm places from their fields (derived_labels.h). The reader applies it
/// to a design read
/// (before the rules judge it) and every analysis to the design analysed, so that what a file
/// holds there is never read and a design saves as it opens. (The strand totals follow the
/// pattern and its groups, DerivePatternTotals; the outline's width, the section stage.)
void DeriveStoredValues(ProjectModel& project, PrestressModel& prestress, LoadsModel& loads);

/// Every number of `design` the design file stores, with its class and, for an input, whether
/// the design's choices put it in use: the entries of every array the file holds, those beyond
/// the entries the design counts (out of use) included.
std::vector<StoredNumber> StoredNumbers(const CKordelDoc& design);

}  // namespace kordel
