#include "platform/ui/field_table.h"

#include <charconv>
#include <utility>

namespace platform::ui {

namespace {

/// An end of a range as a message shows it: six significant digits, or every digit a whole
/// number needs rather than an exponent (1000000, not 1e+06).
std::string End(double value) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, r.ptr);
    if (text.find('e') != std::string::npos) text = FormatDouble(value);
    return text;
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

namespace {

/// "`name`: enter `what` between 1 and 4 `unit`." with the range's ends as they are open or not.
std::string Refusal(const std::string& name, const std::string& what, const NumberRange& range,
                    const std::string& unit) {
    const std::string suffix = unit.empty() ? std::string() : " " + unit;
    std::string text = name + ": enter " + what + " ";
    if (!range.minOpen && !range.maxOpen) {
        text += "between " + End(range.min) + " and " + End(range.max);
    } else {
        text += (range.minOpen ? "greater than " : "at least ") + End(range.min) +
                (range.maxOpen ? " and less than " : " and at most ") + End(range.max);
    }
    return text + suffix + ".";
}

}  // namespace

std::string RangeRefusal(const std::string& name, const NumberRange& range, const std::string& unit,
                         bool whole) {
    return Refusal(name, whole ? "a whole number" : "a number", range, unit);
}

std::string PlainNumberRefusal(const std::string& name, const NumberRange& range,
                               const std::string& unit) {
    return Refusal(name, "a plain number (digits with at most one point)", range, unit);
}

}  // namespace platform::ui
