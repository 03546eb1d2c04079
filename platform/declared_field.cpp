#include "platform/declared_field.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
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

/// `text`, a number printed with a point, without its trailing zeros (nor a point left alone).
std::string Trimmed(std::string text) {
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

/// The places after the point of a number printed (none for one printed with an exponent).
int Places(const std::string& text) {
    if (text.find('e') != std::string::npos) return 0;
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

/// An end of `range` as a refusal prints it: to `digits` significant digits, or, where those
/// give more places than `decimals` (the unit's) or round the end past itself (3067.2675 to
/// "3067.27"), to those places rounded into the range (a lower end up, an upper end down;
/// round-off of a bound met at the places is none), so that the refusal never names a value the
/// field refuses. An end that its digits miss by the round-off of a single-precision value (half
/// a 3.15 in duct held as a float, 1.57500005 in, "1.575") is met. `lower`: the lower end.
std::string EndNumber(double end, bool lower, int decimals, int digits) {
    const std::string significant = Number(end, digits);
    if (decimals < 0 || !std::isfinite(end)) return significant;
    const double printed = std::strtod(significant.c_str(), nullptr);
    const bool past = (lower ? printed < end : printed > end) &&
                      std::fabs(printed - end) > 1e-7 * std::max(1.0, std::fabs(end));
    if (!past && Places(significant) <= decimals) return significant;
    const double scale = std::pow(10.0, decimals);
    const double scaled = end * scale;
    const double nearest = std::round(scaled);
    const double whole = std::fabs(scaled - nearest) <= 1e-9 * std::max(1.0, std::fabs(scaled))
                             ? nearest
                             : (lower ? std::ceil(scaled) : std::floor(scaled));
    return Trimmed(Format("%.*f", decimals, whole / scale));
}

/// "`name`: enter `what` between 1 and 4 `unit`." with the range's ends as they are open or not,
/// each to `digits` significant digits or at `decimals` places (EndNumber); "`name`: " and why,
/// of a range that holds no value (NumberRange::none), which no entry meets.
std::string Refusal(const std::string& name, const std::string& what, const NumberRange& range,
                    const std::string& unit, int digits = 6,
                    int decimals = FieldUnit::kSignificant) {
    if (range.none) return name + ": " + range.none;
    const std::string suffix = unit.empty() ? std::string() : " " + unit;
    std::string lo = EndNumber(range.min, true, decimals, digits);
    std::string hi = EndNumber(range.max, false, decimals, digits);
    // A range narrower than the places keeps its significant digits: no empty range is asked.
    const double loShown = std::strtod(lo.c_str(), nullptr);
    const double hiShown = std::strtod(hi.c_str(), nullptr);
    if (loShown > hiShown || (loShown == hiShown && (range.minOpen || range.maxOpen))) {
        lo = Number(range.min, digits);
        hi = Number(range.max, digits);
    }
    std::string text = name + ": enter " + what + " ";
    if (!range.minOpen && !range.maxOpen) {
        text += "between " + lo + " and " + hi;
    } else {
        text += (range.minOpen ? "greater than " : "at least ") + lo +
                (range.maxOpen ? " and less than " : " and at most ") + hi;
    }
    return text + suffix + (range.maxBy ? std::string(", ") + range.maxBy : std::string()) + ".";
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
    if (range.maxSlack > 0) shown.maxSlack = Shown(range.max + range.maxSlack, metric) - shown.max;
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
                         bool whole, int decimals) {
    return Refusal(name, whole ? "a whole number" : "a number", range, unit, 6, decimals);
}

std::string PlainNumberRefusal(const std::string& name, const NumberRange& range,
                               const std::string& unit, int decimals) {
    // A field that takes a value below 0 takes its minus sign too: the words say how it is typed.
    const char* what = range.min < 0.0 ? "a plain number (digits with at most one point, and a "
                                         "leading minus for a value below 0)"
                                       : "a plain number (digits with at most one point)";
    return Refusal(name, what, range, unit, 6, decimals);
}

std::string FieldRefusal(const DeclaredField& field, const std::string& name, bool metric) {
    return FieldRefusal(field, field.range, name, metric);
}

std::string FieldRefusal(const DeclaredField& field, const NumberRange& usRange,
                         const std::string& name, bool metric) {
    if (!field.choices.empty()) return ChoiceRefusal(name, field.choiceOf, field.choices);
    return RangeRefusal(name, field.unit.Shown(usRange, metric), field.unit.Name(metric),
                        field.whole, field.unit.Decimals(metric));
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
    const int decimals = field.unit.Decimals(metric);
    const std::string held =
        HeldNumber(shown, shownRange, field.whole, decimals, field.unit.Converts(metric));
    if (!field.choices.empty()) return ChoiceRefusal(name, field.choiceOf, field.choices, held);
    return Refusal(name + " is " + held + (std::isfinite(shown) && !unit.empty() ? " " + unit : ""),
                   field.whole ? "a whole number" : "a number", shownRange, unit,
                   EndDigits(held, shownRange, field.whole), decimals);
}

std::string EndShown(const DeclaredField& field, double usEnd, bool lower, bool metric) {
    const std::string unit = field.unit.Name(metric);
    return EndNumber(field.unit.Shown(usEnd, metric), lower, field.unit.Decimals(metric), 6) +
           (unit.empty() ? "" : " " + unit);
}

const char* KeptText(const std::string& text) {
    static std::mutex guard;
    static std::set<std::string> kept;
    const std::lock_guard<std::mutex> lock(guard);
    return kept.insert(text).first->c_str();
}

std::string UpperEndShown(const DeclaredField& field, const NumberRange& usRange, bool metric) {
    return EndShown(field, usRange.max, false, metric);
}

std::string PrintedNumber(double value, int decimals, bool converted) {
    if (value == 0.0) return "0";  // a zero keeps no sign
    const std::string significant = Format("%g", value);
    // No places for a number of no field's size (beyond what any field takes).
    if (decimals < 0 || !std::isfinite(value) || std::fabs(value) >= 1e15) return significant;
    // A value in the unit it is held in, of six significant digits or fewer, was typed so: it
    // prints whole (rounded, 106.001 ft would read as the 106 ft it is refused beside). A value
    // converted has digits past its unit's places that no one typed: it prints at the places.
    if (!converted && std::fabs(std::strtod(significant.c_str(), nullptr) - value) <=
                          1e-9 * std::max(1.0, std::fabs(value)))
        return significant;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) return significant;  // not 0
    return Trimmed(Format("%.*f", decimals, rounded));
}

std::string FieldUnit::Printed(double usValue, bool metric) const {
    return PrintedNumber(Shown(usValue, metric), Decimals(metric), Converts(metric));
}

std::string FieldUnit::Column(double shown, bool metric, int width) const {
    // A precision of kSignificant (negative) is printf's own: six places.
    return Format("%*.*f", width, Decimals(metric), shown);
}

std::string HeldNumber(double value, const NumberRange& range, bool whole, int decimals,
                       bool converted) {
    if (std::isnan(value)) return "not a number";
    if (std::isinf(value)) return value > 0 ? "infinite" : "negative and infinite";
    const auto refused = [&](double v) { return Refuses(range, v, whole); };
    // A number so near 0 that six digits would print it with an exponent (round-off beside a
    // range from 0, converted to metric units) is printed with the decimals of the range's ends,
    // and as many more as it takes to be refused as printed and not to print as 0:
    // "-0.0000003", not "-3.28083989501312e-07".
    if (value != 0 && std::fabs(value) < 1e-4) {
        for (int d = std::max(Places(Number(range.min)), Places(Number(range.max))); d <= 20; ++d) {
            const std::string fixed = Format("%.*f", d, value);
            const double printed = std::strtod(fixed.c_str(), nullptr);
            if (printed != 0 && refused(printed)) return fixed;
        }
    }
    // As every refusal prints a number, or with as many more digits as it takes for the number
    // printed to be refused too: the 17 of a double tell any two apart.
    std::string text = Number(value);
    if (const std::string printed = PrintedNumber(value, decimals, converted);
        decimals >= 0 && printed.find('e') == std::string::npos)
        text = printed;  // a number of the size of a field's, as a field prints it
    if (refused(value) && !refused(std::strtod(text.c_str(), nullptr))) text = Number(value);
    for (int digits = 7;
         digits <= 17 && refused(value) && !refused(std::strtod(text.c_str(), nullptr)); ++digits)
        text = Digits(value, digits);
    return text;
}

}  // namespace platform
