#include "platform/declared_field.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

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

/// An end of a range as a message shows it: six significant digits (or `digits`), or every
/// digit a whole number needs rather than an exponent (1000000, not 1e+06).
std::string Number(double value, int digits = 6) {
    return Digits(value, digits);
}

/// "`name`: enter `what` between 1 and 4 `unit`." with the range's ends as they are open or not,
/// each to `digits` significant digits.
std::string Refusal(const std::string& name, const std::string& what, const NumberRange& range,
                    const std::string& unit, int digits = 6) {
    const std::string suffix = unit.empty() ? std::string() : " " + unit;
    std::string text = name + ": enter " + what + " ";
    if (!range.minOpen && !range.maxOpen) {
        text += "between " + Number(range.min, digits) + " and " + Number(range.max, digits);
    } else {
        text += (range.minOpen ? "greater than " : "at least ") + Number(range.min, digits) +
                (range.maxOpen ? " and less than " : " and at most ") + Number(range.max, digits);
    }
    return text + suffix + ".";
}

/// Whether `range` refuses `v`, a count (`whole`) refusing a fraction too.
bool Refuses(const NumberRange& range, double v, bool whole) {
    return !range.Holds(v) || (whole && v != std::floor(v));
}

/// The significant digits that print the ends of `range` beside the value `held` (as a refusal
/// prints it) so that the ends printed refuse the value printed too: six, or more where six
/// round an end past the value. A range converted to metric units has ends that print rounded
/// (0.01 per ft is 0.0328083989... per m, "0.0328084"), and a value held just beyond such an end
/// may print as the rounded end itself.
int EndDigits(const std::string& held, const NumberRange& range, bool whole) {
    char* end = nullptr;
    const double printed = std::strtod(held.c_str(), &end);
    if (end == held.c_str()) return 6;  // "not a number", "infinite"
    int digits = 6;
    for (; digits < 17; ++digits) {
        NumberRange shown = range;
        shown.min = std::strtod(Number(range.min, digits).c_str(), nullptr);
        shown.max = std::strtod(Number(range.max, digits).c_str(), nullptr);
        if (Refuses(shown, printed, whole)) break;
    }
    return digits;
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
    return Takes(usValue, range);
}

bool DeclaredField::Takes(double usValue, const NumberRange& usRange) const {
    if (!choices.empty())
        return std::any_of(choices.begin(), choices.end(),
                           [usValue](int choice) { return usValue == choice; });
    return usRange.Holds(usValue) && (!whole || usValue == std::floor(usValue));
}

std::string ChoiceList(std::span<const int> values) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
        if (j >= i + 2) {
            parts.push_back(std::to_string(values[i]) + " to " + std::to_string(values[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k) parts.push_back(std::to_string(values[k]));
        }
        i = j + 1;
    }
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) text += k + 1 == parts.size() ? " or " : ", ";
        text += parts[k];
    }
    return text;
}

std::string ChoiceRefusal(const std::string& name, const char* choiceOf,
                          std::span<const int> choices, const std::string& held) {
    return name + (held.empty() ? "" : " is " + held) + ": enter " + choiceOf + ": " +
           ChoiceList(choices) + ".";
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
    if (!field.choices.empty()) return ChoiceRefusal(name, field.choiceOf, field.choices);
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
    const NumberRange shownRange = field.unit.Shown(usRange, metric);
    const std::string held = HeldNumber(shown, shownRange, field.whole);
    if (!field.choices.empty()) return ChoiceRefusal(name, field.choiceOf, field.choices, held);
    return Refusal(name + " is " + held + (std::isfinite(shown) && !unit.empty() ? " " + unit : ""),
                   field.whole ? "a whole number" : "a number", shownRange, unit,
                   EndDigits(held, shownRange, field.whole));
}

std::string PrintedNumber(double value, int decimals) {
    if (value == 0.0) return "0";  // a zero keeps no sign
    const std::string significant = Format("%g", value);
    if (decimals < 0 || !std::isfinite(value)) return significant;
    // A value of six significant digits or fewer (as typed, or converted as a field shows it)
    // prints whole: rounded, 106.001 ft would read as the 106 ft it is refused beside.
    if (std::fabs(std::strtod(significant.c_str(), nullptr) - value) <=
        1e-9 * std::max(1.0, std::fabs(value)))
        return significant;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0 && value != 0.0) return Format("%g", value);
    std::string text = Format("%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string FieldUnit::Printed(double usValue, bool metric) const {
    return PrintedNumber(Shown(usValue, metric), Decimals(metric));
}

std::string HeldNumber(double value, const NumberRange& range, bool whole) {
    if (std::isnan(value)) return "not a number";
    if (std::isinf(value)) return value > 0 ? "infinite" : "negative and infinite";
    const auto refused = [&](double v) { return Refuses(range, v, whole); };
    // A number so near 0 that six digits would print it with an exponent (round-off beside a
    // range from 0, converted to metric units) is printed with the decimals of the range's ends,
    // and as many more as it takes to be refused as printed and not to print as 0:
    // "-0.0000003", not "-3.28083989501312e-07".
    if (value != 0 && std::fabs(value) < 1e-4) {
        const auto decimals = [](const std::string& end) {
            const std::size_t point = end.find('.');
            return point == std::string::npos || end.find('e') != std::string::npos
                       ? 0
                       : static_cast<int>(end.size() - point - 1);
        };
        for (int d = std::max(decimals(Number(range.min)), decimals(Number(range.max))); d <= 20;
             ++d) {
            const std::string fixed = Format("%.*f", d, value);
            const double printed = std::strtod(fixed.c_str(), nullptr);
            if (printed != 0 && refused(printed)) return fixed;
        }
    }
    // Six digits, or as many more as it takes for the number printed to be refused too: the
    // 17 of a double tell any two apart.
    std::string text = Number(value);
    for (int digits = 7;
         digits <= 17 && refused(value) && !refused(std::strtod(text.c_str(), nullptr)); ++digits)
        text = Digits(value, digits);
    return text;
}

}  // namespace platform
