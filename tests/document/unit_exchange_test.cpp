/*
 * Checks that UnitExchange keeps a stored value bit for bit when its shown value comes back
 * unedited, and converts it back when edited. Each case runs In to get the shown value, applies an
 * edit, then calls Back on the result.
 */
#include "document/unit_exchange.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "document/unit_conversions.h"

namespace kordel::test {
namespace {

TEST(UnitExchange, AValueHandedBackAsShownKeepsTheStoredBits) {
    // 1.7 ft shows as 0.51816 m, which divided by 0.3048 is not 1.7 again to the last bit.
    ASSERT_NE(ConvertFeetMeters(0, ConvertFeetMeters(1, 1.7)), 1.7);
    const UnitExchange metric(kUnitsMetric);
    const UnitExchange us(kUnitsUS);
    struct Case {
        const char* what;
        const UnitExchange& units;
        double stored;
        std::function<double(double shown)> edit;
        double expected;
    };
    // A metric edit of 3.048 m is stored as 3.048 / 0.3048 ft; under US units the edit is stored
    // as typed.
    const Case cases[] = {
        {"metric, left alone", metric, 1.7, [](double shown) { return shown; }, 1.7},
        {"metric, edited", metric, 1.7, [](double) { return 3.048; }, 3.048 / 0.3048},
        {"US, edited", us, 1.7, [](double) { return 12.5; }, 12.5},
        {"US, left alone", us, 1.7, [](double shown) { return shown; }, 1.7},
    };
    for (const Case& c : cases) {
        double stored = c.stored;
        const double shown = c.units.In(stored, ConvertFeetMeters);
        c.units.Back(stored, c.edit(shown), ConvertFeetMeters);
        // Comparing the raw bits makes even a last-bit drift fail.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(c.expected))
            << c.what << ": " << stored << " for " << c.expected;
    }
    // Repeats the unedited round trip on a float with ConvertKsiMpa.
    float f = 0.1f;
    metric.Back(f, metric.In(f, ConvertKsiMpa), ConvertKsiMpa);
    EXPECT_EQ(f, 0.1f);
}

}  // namespace
}  // namespace kordel::test
