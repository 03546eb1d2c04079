#include "platform/declared_field.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/text_format.h"

namespace platform {

namespace {

/// An end of a range, or a value held, as a message shows it: six significant digits, or every
/// digit a whole number needs rather than an exponent (1000000, not 1e+06).
std::string Number(double value) {
    if (!std::isfinite(value)) return "not a number";
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, r.ptr);
    if (text.find('e') != std::string::npos) text = Format("%.15g", value);
    return text;
}

/// "`name`: enter `what` between 1 and 4 `unit`." with the range's ends as they are open or not.
std::string Refusal(const std::string& name, const std::string& what, const NumberRange& range,
                    const std::string& unit) {
    const std::string suffix = unit.empty() ? std::string() : " " + unit;
    std::string text = name + ": enter " + what + " ";
    if (!range.minOpen && !range.maxOpen) {
        text += "between " + Number(range.min) + " and " + Number(range.max);
    } else {
        text += (range.minOpen ? "greater than " : "at least ") + Number(range.min) +
                (range.maxOpen ? " and less than " : " and at most ") + Number(range.max);
    }
    return text + suffix + ".";
}

}  // namespace

NumberRange FieldUnit::Shown(const NumberRange& range, bool metric) const {
    NumberRange shown = range;
    shown.min = Shown(range.min, metric);
    shown.max = Shown(range.max, metric);
    if (shown.min > shown.max) {
        std::swap(shown.min, shown.max);
        std::swap(shown.minOpen, shown.maxOpen);
    }
    return shown;
}

std::string NameAtPlace(const std::string& place, const std::string& name) {
    if (place.empty()) return name;
    std::string within = name;
    if (within.size() > 1 && std::isupper(static_cast<unsigned char>(within[0])) &&
        std::islower(static_cast<unsigned char>(within[1])))
        within[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(within[0])));
    return place + ", " + within;
}

bool DeclaredField::Takes(double usValue) const {
    return range.Holds(usValue) && (!whole || usValue == std::floor(usValue));
}

std::string RangeRefusal(const std::string& name, const NumberRange& range, const std::string& unit,
                         bool whole) {
    return Refusal(name, whole ? "a whole number" : "a number", range, unit);
}

std::string PlainNumberRefusal(const std::string& name, const NumberRange& range,
                               const std::string& unit) {
    return Refusal(name, "a plain number (digits with at most one point)", range, unit);
}

std::string FieldRefusal(const DeclaredField& field, const std::string& name, bool metric) {
    return FieldRefusal(field, field.range, name, metric);
}

std::string FieldRefusal(const DeclaredField& field, const NumberRange& usRange,
                         const std::string& name, bool metric) {
    return RangeRefusal(name, field.unit.Shown(usRange, metric), field.unit.Name(metric),
                        field.whole);
}

std::string HeldValueRefusal(const DeclaredField& field, const std::string& name, double usValue,
                             bool metric) {
    return HeldValueRefusal(field, field.range, name, usValue, metric);
}

std::string HeldValueRefusal(const DeclaredField& field, const NumberRange& usRange,
                             const std::string& name, double usValue, bool metric) {
    const std::string unit = field.unit.Name(metric);
    const std::string held = std::isfinite(usValue) ? Number(field.unit.Shown(usValue, metric)) +
                                                          (unit.empty() ? "" : " " + unit)
                                                    : "not a number";
    return FieldRefusal(field, usRange, name + " is " + held, metric);
}

}  // namespace platform
