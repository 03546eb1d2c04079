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
    /// What sets the upper end, where it follows other values, as a refusal says it after the
    /// end ("the force the template's 98 places carry"); nullptr: nothing said.
    const char* maxBy = nullptr;
    /// How far past a closed upper end a value is still met: the rounding of a print that shows
    /// the end at fewer places than the field (a force the report prints to a tenth), so that a
    /// value typed as printed is taken. 0: none.
    double maxSlack = 0;

    constexpr bool Holds(double v) const {
        return (minOpen ? v > min : v >= min) && (maxOpen ? v < max : v <= max + maxSlack);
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
