// Cells of the long-form stress, stripping, handling and shipping tables: numbers that never
// print as "nan" or "inf", and the marks that flag a stress outside its limits.
#pragma once

#include <cmath>
#include <string>

#include "engine/checks/service_checks.h"
#include "platform/text_format.h"
#include "report/report_units.h"

namespace kordel {

/// `v` as printf's "%<width>.<precision>f" writes it, kept within `width` as FormatCells keeps
/// a cell (fewer decimals for a value that would not fit); a value that is not finite (a result
/// the analysis could not form) prints as "--" in the same width, so the columns stay aligned
/// and no "nan" or "inf" reaches the report.
inline std::string Num(double v, int width, int precision) {
    return FormatCells("%*.*f", width, precision, v);
}

/// A cell of `width` characters that keeps a blank before its value whatever the value: a blank,
/// then `v` as Num prints it in `width` - 1. Where a value would fill the whole cell it takes
/// fewer decimals, so that it never runs into the label's colon or the mark of the cell before
/// it; a value that leaves the cell's first place blank prints as "%<width>.<precision>f" does.
inline std::string SpacedNum(double v, int width, int precision) {
    return ' ' + Num(v, width - 1, precision);
}

/// `v` as Num prints it, with `sentinel` in place of a value that is not finite: the fixed value
/// the checks store for a ratio that has no meaning.
inline std::string Ratio(double v, double sentinel, int width, int precision) {
    return Num(std::isfinite(v) ? v : sentinel, width, precision);
}

/// Mark of a stress against an open range with a rupture stress (RuptureMark of
/// engine/checks/service_checks.h: '#' below the rupture stress, '*' otherwise outside the
/// range), shown only when marks are shown.
inline char RuptureMark(double v, double tension, double compression, double rupture,
                        bool showMarks) {
    return showMarks ? RuptureMark(v, tension, compression, rupture) : ' ';
}

}  // namespace kordel
