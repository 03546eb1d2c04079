// The metric form of the reports: the factors that turn a stored US value into the printed
// metric value (document/unit_conversions.h), the guards that keep a non-finite value out of a
// printed line, and the mark of a cell whose quantity is out of use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "document/unit_conversions.h"
#include "platform/text_format.h"

namespace kordel {

/// `x`, or 0 when it is not a finite number: no report line ever shows "nan" or "inf".
inline double Fin(double x) {
    return std::isfinite(x) ? x : 0.0;
}

/// `value` times `factor` ready to print: 0 when the product is not finite.
inline double Out(double value, double factor = 1.0) {
    return Fin(value * factor);
}

/// `x` where `inUse`; else a value that is no number, which a table's cells (FormatCells) show as
/// "--": the cell of a quantity that the design's choices leave out of use (the deck concrete of
/// a girder without a deck, the de of an interior girder), whatever the design holds there.
inline double IfInUse(bool inUse, double x) {
    return inUse ? x : std::numeric_limits<double>::quiet_NaN();
}

/// A metric cell `width` characters wide with `decimals` decimals ("%8.6f"), for a value whose US
/// twin prints whole: a value that is not 0 but would print as 0 takes the exponent form in the
/// same width ("4.16e-07" m4 for a torsion constant of 1 in4, not "0.000000"), so that the cell
/// carries a figure of the value its US twin shows.
inline std::string SmallMetricCell(double value, int width, int decimals) {
    const double v = Fin(value);
    const std::string fixed = Format("%*.*f", width, decimals, v);
    if (v == 0.0 || std::strtod(fixed.c_str(), nullptr) != 0.0) return fixed;
    return Format("%*.*e", width, std::max(0, width - (v < 0 ? 7 : 6)), v);
}

/// Count `n` clamped to 0 to `hi`, so that a count out of range never indexes past an array.
inline int ClampCount(int n, int hi) {
    return n < 0 ? 0 : (n > hi ? hi : n);
}

}  // namespace kordel
