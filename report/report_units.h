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

/// An entered value in a cell `width` characters wide with `decimals` decimals ("%6.0f"), as
/// FormatCells prints it, except that a value that is not 0 never prints as 0 (where a coarse
/// cell, or a metric unit smaller than its US twin, would show it so): it takes the decimals
/// that show three significant figures of it, or as many as leave a blank before it in the cell,
/// and where even those show 0, the exponent form in the cell's width. So a transport stiffness
/// entered as 0.113 kN-m/rad prints " 0.113", not "     0", and a torsion constant of 1 in4
/// "4.16e-07" m4, not "0.000000": the cell carries a figure of what was entered.
inline std::string NonZeroCell(double value, int width, int decimals) {
    const std::string fixed = FormatCells("%*.*f", width, decimals, value);
    if (value == 0.0 || !std::isfinite(value) || std::strtod(fixed.c_str(), nullptr) != 0.0)
        return fixed;
    // "0." and the sign before the decimals, and a blank before them all.
    const int most = width - 3 - (value < 0 ? 1 : 0);
    const int wanted = 2 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int places = std::min(wanted, most);
    if (places > decimals) {
        const std::string wider = Format("%*.*f", width, places, value);
        if (std::strtod(wider.c_str(), nullptr) != 0.0) return wider;
    }
    // "4.16e-07": a digit, the point and the decimals, then four places of the exponent.
    return Format("%*.*e", width, std::max(0, width - (value < 0 ? 7 : 6)), value);
}

/// Count `n` clamped to 0 to `hi`, so that a count out of range never indexes past an array.
inline int ClampCount(int n, int hi) {
    return n < 0 ? 0 : (n > hi ? hi : n);
}

}  // namespace kordel
