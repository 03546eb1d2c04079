#include "document/quantity_bounds.h"

#include <cmath>

#include "platform/text_format.h"

namespace kordel {

std::string FormatNumber(double v) {
    return Format("%g", v);
}

std::optional<std::string> MagnitudeFault(double v, Quantity q) {
    if (!std::isfinite(v)) return std::string("a number that is not finite");
    const QuantityBound& bound = kQuantityBounds[static_cast<int>(q)];
    const std::string value = "a " + std::string(bound.name) + " of " + FormatNumber(v);
    if (v > bound.largest || -v > bound.largest) {
        return value + ", beyond " + FormatNumber(bound.largest);
    }
    if (v < bound.smallest) return value + ", below " + FormatNumber(bound.smallest);
    return std::nullopt;
}

std::optional<std::string> ValueFault(double v, Quantity q, const std::string& what) {
    const QuantityRange range = RangeOf(q);
    if (std::isfinite(v) && v >= range.min && v <= range.max) return std::nullopt;
    if (!std::isfinite(v)) return what + " is not a finite number.";
    return what + " is " + FormatNumber(v) + ", outside " + FormatNumber(range.min) + " to " +
           FormatNumber(range.max) + ".";
}

std::optional<std::string> RangeFault(double v, const platform::NumberRange& range,
                                      const std::string& what, bool whole) {
    if (range.Holds(v) && (!whole || v == std::floor(v))) return std::nullopt;  // NaN holds none
    // As a dialog shows a number typed: no exponent for the ranges of a dialog.
    const auto plain = [](double x) { return Format("%.10g", x); };
    std::string text = what + " is " + (std::isfinite(v) ? plain(v) : "not a number") +
                       "; it must be " + (whole ? "a whole number " : "");
    if (!range.minOpen && !range.maxOpen) {
        text += "between " + plain(range.min) + " and " + plain(range.max);
    } else {
        text += (range.minOpen ? "greater than " : "at least ") + plain(range.min) +
                (range.maxOpen ? " and less than " : " and at most ") + plain(range.max);
    }
    return text + ".";
}

}  // namespace kordel
