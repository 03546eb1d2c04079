// A dialog's number fields as one table: each row names its edit, the field as the design
// declares it (its name in messages, its unit with the metric conversion and its range), the
// dialog's member (in the units shown) and the design's member it carries (in US units). One loop
// over the table is the dialog's data exchange (ExchangeFields), and the command that runs the
// dialog copies the design's values in and back through the same rows (CopyFieldsIn,
// CopyFieldsBack), so that a field added is one row and no field goes without its range.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/declared_field.h"
#include "platform/number_range.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

using platform::DeclaredField;
using platform::FieldUnit;
using platform::PlainNumberRefusal;
using platform::RangeRefusal;

/// One number field of dialog `Dlg`, whose values come from design `Doc`.
template <class Dlg, class Doc>
struct NumberField {
    int id;
    /// The field as the design declares it: its name in messages, its unit and its range (in
    /// the design's US units).
    const DeclaredField* field;
    /// The dialog's member, or a function that reaches it (a member of a member). An int
    /// member is a whole-number field (a count).
    std::variant<double Dlg::*, float Dlg::*, int Dlg::*, double& (*)(Dlg&), int& (*)(Dlg&)> member;
    /// The design's member; none where the command copies the value itself.
    std::variant<std::monostate, double Doc::*, float Doc::*, int Doc::*> stored = {};
    /// printf format of the field's text (a value the dialog computes); nullptr: as many digits
    /// as the field shows.
    const char* format = nullptr;
    /// The range where it follows the dialog's other entries (a jacking fraction of the stress
    /// basis chosen); nullptr: the declared range.
    NumberRange (*rangeOf)(const Dlg&) = nullptr;
    /// The format of a metric design's field where it shows other digits; nullptr: `format`.
    const char* metricFormat = nullptr;

    const char* Name() const { return field->name; }
    const FieldUnit& Unit() const { return field->unit; }
    /// The range the field takes in `dlg` (US units).
    NumberRange RangeIn(const Dlg& dlg) const { return rangeOf ? rangeOf(dlg) : field->range; }
};

/// The dialog's member a row names.
template <class Dlg, class M>
auto& FieldMember(Dlg& dlg, M Dlg::*member) {
    return dlg.*member;
}
template <class Dlg, class T>
T& FieldMember(Dlg& dlg, T& (*reach)(Dlg&)) {
    return reach(dlg);
}
template <class Dlg, class M>
const auto& FieldMember(const Dlg& dlg, M Dlg::*member) {
    return dlg.*member;
}
template <class Dlg, class T>
const T& FieldMember(const Dlg& dlg, T& (*reach)(Dlg&)) {
    return reach(const_cast<Dlg&>(dlg));
}

/// Moves every field of `fields` between `dlg`'s members and its controls (see DataExchange).
template <class Dlg, class Doc>
void ExchangeFields(DataExchange& dx, Dlg& dlg, std::span<const NumberField<Dlg, Doc>> fields,
                    bool metric) {
    for (const NumberField<Dlg, Doc>& f : fields) {
        const DataExchange::FieldSpec spec{f.Name(),
                                           f.Unit().Shown(f.RangeIn(dlg), metric),
                                           f.Unit().Name(metric),
                                           metric && f.metricFormat ? f.metricFormat : f.format,
                                           f.field->whole,
                                           f.Unit().ShownDigits(metric),
                                           f.Unit().Decimals(metric)};
        std::visit([&](auto member) { dx.Field(f.id, FieldMember(dlg, member), spec); }, f.member);
    }
}

/// The design's values into the dialog's members, in the units shown.
template <class Dlg, class Doc>
void CopyFieldsIn(Dlg& dlg, const Doc& doc, std::span<const NumberField<Dlg, Doc>> fields,
                  bool metric) {
    for (const NumberField<Dlg, Doc>& f : fields) {
        std::visit(
            [&](auto member, auto stored) {
                if constexpr (!std::is_same_v<decltype(stored), std::monostate>) {
                    auto& shown = FieldMember(dlg, member);
                    shown = static_cast<std::remove_reference_t<decltype(shown)>>(
                        f.Unit().Shown(static_cast<double>(doc.*stored), metric));
                }
            },
            f.member, f.stored);
    }
}

/// The dialog's members back into the design. A value handed back as it was handed in keeps
/// the design's value to its last bit (converting there and back need not give it again).
template <class Dlg, class Doc>
void CopyFieldsBack(const Dlg& dlg, Doc& doc, std::span<const NumberField<Dlg, Doc>> fields,
                    bool metric) {
    for (const NumberField<Dlg, Doc>& f : fields) {
        std::visit(
            [&](auto member, auto stored) {
                if constexpr (!std::is_same_v<decltype(stored), std::monostate>) {
                    using Stored = std::remove_reference_t<decltype(doc.*stored)>;
                    using Shown = std::remove_cvref_t<decltype(FieldMember(dlg, member))>;
                    const Shown shown = FieldMember(dlg, member);
                    const Shown handedIn = static_cast<Shown>(
                        f.Unit().Shown(static_cast<double>(doc.*stored), metric));
                    if (shown == handedIn) return;
                    doc.*stored =
                        static_cast<Stored>(f.Unit().Stored(static_cast<double>(shown), metric));
                }
            },
            f.member, f.stored);
    }
}

}  // namespace platform::ui
