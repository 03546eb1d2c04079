/*
 * Formats numbers for messages and says why a number falls outside the bounds its quantity has in
 * kQuantityBounds, in two wordings: MagnitudeFault names the quantity and the bound passed, while
 * ValueFault names the field and the whole range.
 */
#include "document/quantity_bounds.h"

#include <cmath>

#include "platform/declared_field.h"
#include "platform/text_format.h"

namespace kordel {

std::string FormatNumber(double v) {
    return Format("%g", v);
}

std::optional<std::string> MagnitudeFault(double v, Quantity q) {
    if (!std::isfinite(v)) return std::string("a number that is not finite");
    const QuantityBound& bound = kQuantityBounds[static_cast<int>(q)];
    const std::string value = "a " + std::string(bound.name) + " of " + FormatNumber(v);
    // Checking both signs against the magnitude means a length of -2e5 reads "beyond 100000",
    // while a unit weight of -5 passes here and reads "below 0".
    if (v > bound.largest || -v > bound.largest) {
        return value + ", beyond " + FormatNumber(bound.largest);
    }
    if (v < bound.smallest) return value + ", below " + FormatNumber(bound.smallest);
    return std::nullopt;
}

std::optional<std::string> ValueFault(double v, Quantity q, const std::string& what) {
    const QuantityRange range = RangeOf(q);
    if (std::isfinite(v) && v >= range.min && v <= range.max) return std::nullopt;
    const std::string held = platform::HeldNumber(v, platform::Between(range.min, range.max));
    // A value that is not finite is given no range.
    if (!std::isfinite(v)) return what + " is " + held + ".";
    return what + " is " + held + ", outside " + FormatNumber(range.min) + " to " +
           FormatNumber(range.max) + ".";
}

}  // namespace kordel
