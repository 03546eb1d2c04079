// The numbers a typed field takes: from a lower to an upper end, either end open (the end
// itself refused) or closed. Held in the design's own units; a dialog converts the ends with the
// value when it shows a metric design.
#pragma once

namespace platform {

struct NumberRange {
    double min = 0;
    double max = 0;
    bool minOpen = false;  ///< `min` itself is refused ("greater than")
    bool maxOpen = false;  ///< `max` itself is refused ("less than")
    /// Where the range follows other values that leave it holding no value at all (a force of
    /// the strands a template of no places holds): what is wrong and what mends it, the end of a
    /// sentence with its full stop, which a refusal says after the field's name in place of ends
    /// no value lies between; nullptr for a range that holds values.
    const char* none = nullptr;

    constexpr bool Holds(double v) const {
        return (minOpen ? v > min : v >= min) && (maxOpen ? v < max : v <= max);
    }
};

/// [lo, hi]
constexpr NumberRange Between(double lo, double hi) {
    return {lo, hi, false, false};
}
/// (lo, hi]: a value that must exist, above `lo`.
constexpr NumberRange Above(double lo, double hi) {
    return {lo, hi, true, false};
}

}  // namespace platform
