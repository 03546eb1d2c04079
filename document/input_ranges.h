// The ranges the input dialogs give the design's numbers, as each field is declared
// (field_declarations.h), applied to a design as a whole: what a dialog cannot take cannot be
// opened or saved either. A design file holding a
// span of 99,999 ft, an axle of 131,072 kip or a pull fraction of 5 is damaged, though each lies
// within the bounds of its kind of quantity (quantity_bounds.h), and would be analysed into
// results no girder has. Only the values in use are ranged: the spans, segments, rows, zones,
// bars, tendons, groups and axles the design counts, and the fields its choices enable (the
// force entry's jacking force only with a force entry, the effective width only when it is the
// user's). The constructor's design, which has no units chosen yet, holds nothing to range.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/record_walker.h"
#include "platform/declared_field.h"
#include "platform/number_range.h"

namespace kordel {

class CKordelDoc;
struct SectionModel;
namespace design_file {
struct StoredDesign;
}

/// One number of a design that a dialog takes, with the field it is declared as and the range it
/// takes there (US units).
struct RangedValue {
    const void* member;  ///< the design's member
    double value;
    const platform::DeclaredField* field;
    platform::NumberRange range;     ///< the field's, narrowed where it follows other values
    FieldName place;                 ///< where the field stands ("Span #"); "" for a single field
    bool single = false;             ///< the member is a float
    bool integer = false;            ///< the member is an int; else a double (or a float)
    bool fullName = false;           ///< `place` is the field's whole name ("Segment # length")
    const DialogWay* way = nullptr;  ///< the dialog that shows it (screen_ways.h)
    bool labelled = true;            ///< `way` shows it by its label
    /// The design's members `range` is built on (a centroid's on the section's height), the
    /// first ones; nullptr past them. A range built on a value out of its own range is not
    /// offered: the refusal says which field it waits on.
    std::array<const void*, 4> follows{};

    bool whole() const { return integer || field->whole; }
    /// Its field where `way` shows it by its label, else nullptr (BrokenField::field).
    const platform::DeclaredField* LabelledField() const { return labelled ? field : nullptr; }
    /// Whether the range takes the value.
    bool InRange() const;
    /// The field as a refusal names it: its name, after its place ("Span 2, span length").
    std::string Name() const;
    /// Writes `v` into the member, as its type holds it.
    void Set(double v) const;
};

/// Which of the numbers a dialog ranges.
enum class RangeScope {
    InUse,  ///< those the design's choices enable, of the entries it counts
    Every,  ///< whatever the choices, of the entries it counts
};

/// The numbers of `design` that a dialog ranges, in the order of the dialogs.
std::vector<RangedValue> RangedValues(const CKordelDoc& design,
                                      RangeScope scope = RangeScope::InUse);

/// The refusal of the first number of `design` in use outside the range a dialog gives it, in the
/// units the design shows: "Span 2, span length is 99999 ft: enter a number greater than 0 and
/// at most 1000 ft."; nullopt when every one lies within.
std::optional<std::string> FirstValueOutOfRange(const CKordelDoc& design);
std::optional<std::string> FirstValueOutOfRange(const design_file::StoredDesign& design);
/// FirstValueOutOfRange's refusal with the dialog that takes the number.
std::optional<RuleBreak> FirstRangeBreak(const CKordelDoc& design);
/// The refusal of every number of `design` in use outside its range, in the order of the
/// dialogs, each with the dialog that takes it and the field it refuses (the first is
/// FirstRangeBreak's). A number whose range is built on another that is itself out of its range
/// is refused as waiting on it (WaitOn), after the others.
std::vector<RuleBreak> RangeBreaksOf(const CKordelDoc& design);
/// The range `range` the dialog `dialog` gives `member` of `design`, where the design's own
/// range of that member is built on a value another dialog shows that is out of its own range:
/// waiting on it (WaitingOn), so that the dialog's refusal says which field to mend first, and
/// the way there. `range` as it is otherwise (the values the dialog itself shows, and the
/// dialogs its buttons open, weigh for themselves).
platform::NumberRange RangeInDialog(const CKordelDoc& design, const void* member,
                                    platform::NumberRange range, const DialogWay& dialog);
/// The refusal of `value`, held in `member` of `design`, as the field the member is declared as
/// words it, whatever the design's choices (a number beyond the bounds of its kind in a field
/// not in use, such as a factor the code's factors stand in for, or a segment of a girder of one
/// piece: "Phi for moment is not a number: enter a number greater than 0 and at most 1.");
/// nullopt when no field of an entry the design counts enters that member, or the field takes
/// the value. RangeScope::InUse: only where the design's choices put the field in use, as a
/// dialog shows it to be mended.
std::optional<std::string> DeclaredFieldRefusal(const CKordelDoc& design, const void* member,
                                                double value, RangeScope scope = RangeScope::Every);
std::optional<std::string> DeclaredFieldRefusal(const design_file::StoredDesign& design,
                                                const void* member, double value,
                                                RangeScope scope = RangeScope::Every);

/// The groups of a girder section's numbers that a dialog ranges (not the parts of a section
/// that the section properties compose, SectionPart of engine/core/aashto_section.h).
enum class SectionInputGroup {
    Coordinates,  ///< the outline, the void and the circular voids (Section Coordinates)
    Template,     ///< the strand template's counts and its rows in use
    Properties,   ///< the properties Section Properties takes (the centroid and the flange
                  ///< thicknesses within the height)
};
/// The same of one part of the girder section alone, whatever the design around it, worded in
/// the units of a metric design when `metric`: what a library section is held to too.
std::optional<std::string> FirstSectionValueOutOfRange(const SectionModel& section,
                                                       SectionInputGroup part, bool metric);
/// The numbers of one part of a girder section that a dialog ranges, as a library section's.
std::vector<RangedValue> RangedValues(const SectionModel& section, SectionInputGroup part,
                                      RangeScope scope = RangeScope::InUse);

}  // namespace kordel
