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
