// A dialog's number fields as one table: each row names its edit, the field as messages name it,
// the dialog's member (in the units shown), the design's member it carries (in US units), the
// unit with its metric conversion and the range the field takes. One loop over the table is the
// dialog's data exchange (ExchangeFields), and the command that runs the dialog copies the
// design's values in and back through the same rows (CopyFieldsIn, CopyFieldsBack), so that a
// field added is one row and no field goes without its range.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/number_range.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

/// How a field shows a value the design holds in US units: the unit's names and, for a metric
/// design, the conversion (toMetric 1: to the metric unit; 0: back).
struct FieldUnit {
    const char* usName = "";
    const char* metricName = "";
    double (*convert)(int toMetric, double value) = nullptr;

    const char* Name(bool metric) const { return metric ? metricName : usName; }
    /// A US value in the unit shown.
    double Shown(double usValue, bool metric) const {
        return metric && convert ? convert(1, usValue) : usValue;
    }
    /// A shown value in US units.
    double Stored(double shown, bool metric) const {
        return metric && convert ? convert(0, shown) : shown;
    }
    /// `range` (US units) in the unit shown.
    NumberRange Shown(const NumberRange& range, bool metric) const;
};

/// One number field of dialog `Dlg`, whose values come from design `Doc`.
template <class Dlg, class Doc>
struct NumberField {
    int id;
    const char* name;  ///< as messages name it: "Span length"
    /// The dialog's member, or a function that reaches it (a member of a member). An int
    /// member is a whole-number field (a count).
    std::variant<double Dlg::*, float Dlg::*, int Dlg::*, double& (*)(Dlg&), int& (*)(Dlg&)> member;
    FieldUnit unit;
    NumberRange range;  ///< in the design's US units
    /// The design's member; none where the command copies the value itself.
    std::variant<std::monostate, double Doc::*, float Doc::*, int Doc::*> stored = {};
    /// printf format of the field's text (a value the dialog computes); nullptr: as many digits
    /// as the field shows.
    const char* format = nullptr;
    /// The range where it follows the dialog's other entries (a jacking fraction of the stress
    /// basis chosen); nullptr: `range`.
    NumberRange (*rangeOf)(const Dlg&) = nullptr;
    /// The format of a metric design's field where it shows other digits; nullptr: `format`.
    const char* metricFormat = nullptr;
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

/// The refusal of a field outside `range` (in the unit shown): "Span length: enter a number
/// greater than 0 and at most 1000 ft."; of a whole-number field (`whole`): "Segments: enter a
/// whole number between 1 and 4."
std::string RangeRefusal(const std::string& name, const NumberRange& range, const std::string& unit,
                         bool whole = false);

/// The refusal of a text that is no plain number, where the form rather than the value is
/// wrong ("1e5", "2,5", "abc"): "Beam f'c: enter a plain number (digits with at most one
/// point) greater than 0 and at most 100 ksi."
std::string PlainNumberRefusal(const std::string& name, const NumberRange& range,
                               const std::string& unit);

/// Moves every field of `fields` between `dlg`'s members and its controls (see DataExchange).
template <class Dlg, class Doc>
void ExchangeFields(DataExchange& dx, Dlg& dlg, std::span<const NumberField<Dlg, Doc>> fields,
                    bool metric) {
    for (const NumberField<Dlg, Doc>& f : fields) {
        const NumberRange range = f.rangeOf ? f.rangeOf(dlg) : f.range;
        const DataExchange::FieldSpec spec{f.name, f.unit.Shown(range, metric), f.unit.Name(metric),
                                           metric && f.metricFormat ? f.metricFormat : f.format};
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
                        f.unit.Shown(static_cast<double>(doc.*stored), metric));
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
                    const Shown handedIn =
                        static_cast<Shown>(f.unit.Shown(static_cast<double>(doc.*stored), metric));
                    if (shown == handedIn) return;
                    doc.*stored =
                        static_cast<Stored>(f.unit.Stored(static_cast<double>(shown), metric));
                }
            },
            f.member, f.stored);
    }
}

}  // namespace platform::ui
