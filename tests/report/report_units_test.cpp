// The cell of an entered value: a value that is not 0 never prints as 0, and the cell keeps its
// width.
#include "report/report_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kordel::test {
namespace {

TEST(ReportUnitsTest, AnEnteredValueThatIsNotZeroNeverPrintsAsZero) {
    struct Case {
        const char* what;
        double value;
        int width;
        int decimals;
        const char* cell;
    } const cases[] = {
        // A value its format shows prints as FormatCells prints it.
        {"a stiffness of 40500 k-in/rad", 40500, 6, 0, " 40500"},
        {"one that rounds up to 1", 0.6, 6, 0, "     1"},
        {"0", 0.0, 6, 0, "     0"},
        {"a value too wide for the cell", 1234567, 6, 0, "1.23e6"},
        // 1 k-in/rad x 0.0254 x 4.4482 = 0.11298 kN-m/rad: three figures.
        {"0.113 kN-m/rad entered", 0.11298, 6, 0, " 0.113"},
        {"0.5, which printf rounds to 0", 0.5, 6, 0, " 0.500"},
        {"a negative value", -0.113, 6, 0, " -0.11"},
        // As many decimals as leave a blank before the value.
        {"0.0123", 0.0123, 6, 0, " 0.012"},
        {"a US torsion constant of 0.4 in4", 0.4, 7, 0, "  0.400"},
        // Past what the cell holds: the exponent form in its width; 1 in4 = 4.1623e-07 m4.
        {"a metric torsion constant of 1 in4", 4.162314256e-07, 8, 6, "4.16e-07"},
        {"4e-05 in a cell of six", 4e-05, 6, 0, " 4e-05"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 6, 0, "    --"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cell = NonZeroCell(c.value, c.width, c.decimals);
        EXPECT_EQ(cell, c.cell);
        if (c.value != 0 && std::isfinite(c.value)) {
            EXPECT_NE(std::strtod(cell.c_str(), nullptr), 0.0) << cell;
        }
    }
}

}  // namespace
}  // namespace kordel::test
