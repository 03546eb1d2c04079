#include "platform/declared_field.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/text_format.h"

namespace platform {

namespace {

/// `value` to `digits` significant digits, with no exponent where a whole number is meant.
std::string Digits(double value, int digits) {
    char buffer[64];
    auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, r.ptr);
    if (text.find('e') != std::string::npos && digits < 15) text = Format("%.15g", value);
    return text;
}

/// An end of a range as a message shows it: six significant digits, or every digit a whole
/// number needs rather than an exponent (1000000, not 1e+06).
std::string Number(double value) {
    return Digits(value, 6);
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
    const double shown = field.unit.Shown(usValue, metric);
    const std::string held = HeldNumber(shown, field.unit.Shown(usRange, metric), field.whole) +
                             (std::isfinite(shown) && !unit.empty() ? " " + unit : "");
    return FieldRefusal(field, usRange, name + " is " + held, metric);
}

std::string HeldNumber(double value, const NumberRange& range, bool whole) {
    if (std::isnan(value)) return "not a number";
    if (std::isinf(value)) return value > 0 ? "infinite" : "negative and infinite";
    const auto refused = [&](double v) { return !range.Holds(v) || (whole && v != std::floor(v)); };
    // Six digits, or as many more as it takes for the number printed to be refused too: the
    // 17 of a double tell any two apart.
    std::string text = Number(value);
    for (int digits = 7;
         digits <= 17 && refused(value) && !refused(std::strtod(text.c_str(), nullptr)); ++digits)
        text = Digits(value, digits);
    return text;
}

}  // namespace platform
