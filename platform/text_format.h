// printf-style formatting into a std::string: the report lines, the status texts, the messages
// of the engine and the cells and labels of the desktop program all take their numbers from here,
// so that one number prints alike wherever it is shown.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// The text printf would write for `format` and its arguments, of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Appends to `text` what Format writes; spares the temporary string where a line is built
/// cell by cell.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// What Format writes, except that a fixed-point number given a width ("%6.3f") keeps within
/// that width, as a cell of a fixed-pitch table must so that every later cell stays under its
/// heading: a value whose text would be wider takes fewer decimals ("%6.3f" of -12.833 prints
/// "-12.83", of -682.59 "-682.6"), and one too wide even with none the short exponent form
/// ("%6.0f" of -1234567 prints "-1.2e6"). A value that fits prints byte for byte as printf
/// prints it, and so does every number of a field narrower than four characters (a least width,
/// as in "%1.0f@%5.2f", not a cell). A "%f" value that is not finite prints as "--" in its field
/// (a result the analysis could not form), never "nan" or "inf". A negative number that prints as
/// zero at the precision it gets prints as 0 does, without a sign ("%4.1f" of -0.03 prints
/// " 0.0", where printf writes "-0.0"): round-off shows as the zero it is. The report's tables
/// and the girder summary are written with it.
std::string FormatCells(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Appends to `text` what FormatCells writes.
void AppendFormatCells(std::string& text, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

/// What FormatCells writes for `format`, a row format chosen at run time (taken from a table, or
/// joined from the unit system's cell formats), with `values` in order: each conversion takes the
/// next value ("%c" its character code; a value missing prints as 0). A conversion of anything
/// but a double ("%d", "%s", ...) is refused with std::invalid_argument, as printf could not take
/// it safely; "%%" writes a percent sign.
std::string FormatCellsOf(const std::string& format, const std::vector<double>& values);

/// What printf writes for one value under a format chosen at run time (a column's or a
/// field's format taken from a table); the format must take exactly that one value.
std::string FormatValue(const char* format, double value);
/// The same for a format of one int.
std::string FormatCount(const char* format, int value);

/// `text` with the minus sign of every number that printed as zero ("-0", "-0.00") made a
/// blank, so that the widths stay: a tiny negative result shows as the zero it rounds to.
/// For what the screen shows of texts formatted with Format; FormatCells drops such a sign
/// itself.
std::string WithoutNegativeZeros(std::string text);

/// `text` padded with blanks on the right and cut to exactly `width` characters.
std::string PadToWidth(const std::string& text, int width);

/// A count and the noun it counts, the noun in the singular for one: Counted(1, "byte") is
/// "1 byte", Counted(0, "byte") "0 bytes"; a noun whose plural is not formed with an "s" gives
/// it.
std::string Counted(long long count, const std::string& noun, const std::string& plural = {});

}  // namespace platform

// The program's own code (namespace kordel) names the formatter unqualified.
namespace kordel {
using platform::AppendFormat;
using platform::AppendFormatCells;
using platform::Counted;
using platform::Format;
using platform::FormatCells;
using platform::FormatCellsOf;
using platform::FormatCount;
using platform::FormatValue;
using platform::PadToWidth;
using platform::WithoutNegativeZeros;
}  // namespace kordel
