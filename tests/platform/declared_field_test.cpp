// The refusal of a value a design or a file holds: the value printed with the digits that show it
// outside the range printed beside it, in US units and converted to metric units, where the
// range's ends no longer print exactly.
#include "platform/declared_field.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/document/printed_refusal.h"

namespace platform {
namespace {

/// A coefficient per foot, shown per metre in a metric design.
double PerFootPerMetre(int toMetric, double v) {
    return toMetric != 0 ? v / 0.3048 : v * 0.3048;
}
constexpr DeclaredField kWobble{
    "Wobble coefficient (K)", {"per ft", "per m", &PerFootPerMetre}, Between(0, 0.01)};

/// A length in feet, shown in metres in a metric design.
double FeetMetres(int toMetric, double v) {
    return toMetric != 0 ? v * 0.3048 : v / 0.3048;
}
constexpr DeclaredField kSpan{"Design span", {"ft", "m", &FeetMetres}, Above(0, 1000)};

TEST(DeclaredFieldTest, AValueHeldIsPrintedBeyondTheBoundPrinted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const DeclaredField* field;
        double usValue;
        bool metric;
        const char* refusal;
    } cases[] = {
        {&kSpan, 99999, false,
         "Design span is 99999 ft: enter a number greater than 0 and at most 1000 ft."},
        // Just beyond: the digits that show it beyond, not "1000 ft".
        {&kSpan, 1000.001, false,
         "Design span is 1000.001 ft: enter a number greater than 0 and at most 1000 ft."},
        {&kSpan, nan, true,
         "Design span is not a number: enter a number greater than 0 and at "
         "most 304.8 m."},
        // 0.0328084 per m, as a metric design is typed, is 0.0100000003 per ft, beyond the
        // 0.01 per ft (0.032808399 per m) the range takes; the range's end printed to six
        // digits, 0.0328084, would be the value itself, so it is printed to the digits that keep
        // the value beyond it.
        {&kWobble, 0.0328084 * 0.3048, true,
         "Wobble coefficient (K) is 0.0328084 per m: enter a number between 0 and 0.032808399 "
         "per m."},
        // Far beyond: the end keeps its six digits.
        {&kWobble, 0.02, true,
         "Wobble coefficient (K) is 0.0656168 per m: enter a number between 0 and 0.0328084 per "
         "m."},
        {&kWobble, 0.0100001, false,
         "Wobble coefficient (K) is 0.0100001 per ft: enter a number between 0 and 0.01 per ft."},
        // Round-off below 0: the decimals of the range's ends, as many more as show it below
        // (it printed "-3.28083989501312e-07 per m"), and never a 0 that hides it.
        {&kWobble, -1e-7, true,
         "Wobble coefficient (K) is -0.0000003 per m: enter a number between 0 and 0.0328084 "
         "per m."},
        {&kWobble, -1e-7, false,
         "Wobble coefficient (K) is -0.0000001 per ft: enter a number between 0 and 0.01 per "
         "ft."},
        {&kSpan, -1e-9, true,
         "Design span is -0.0000000003 m: enter a number greater than 0 and at most 304.8 m."},
        // Beyond 20 decimals: the short exponent form.
        {&kSpan, -1e-300, false,
         "Design span is -1e-300 ft: enter a number greater than 0 and at most 1000 ft."},
    };
    for (const auto& c : cases) {
        const std::string refusal = HeldValueRefusal(*c.field, c.field->name, c.usValue, c.metric);
        EXPECT_EQ(refusal, c.refusal);
        const std::optional<kordel::test::PrintedRefusal> printed =
            kordel::test::ReadRefusal(refusal);
        ASSERT_TRUE(printed) << refusal;
        EXPECT_TRUE(printed->ValueOutsideRange()) << refusal;
    }
}

// A rule's refusal prints a value as its field does: a value of six significant digits or fewer
// whole (as typed, or converted as a metric field shows it), a value worked out to its unit's
// decimals, never a value that is not 0 as 0.
TEST(DeclaredFieldTest, ARuleRefusalPrintsAValueAsItsFieldDoes) {
    const struct {
        double value;
        int decimals;
        const char* printed;
    } cases[] = {
        {35.333333333333336, 2, "35.33"},  // worked out: to the decimals of feet
        {106.001, 2, "106.001"},           // typed: whole, not the 106 it is refused beside
        {106 * 0.3048, 3, "32.3088"},      // converted, as the metric field shows it
        {1.2916666666666667, 2, "1.29"},
        {-2.5, 2, "-2.5"},
        {-0.0000001, 2, "-1e-07"},  // not 0
        {-1e-300 * 0, 2, "0"},      // a zero keeps no sign
        {0.19634954084936207, 4, "0.1963"},
        {4.162314256e-07, FieldUnit::kSignificant, "4.16231e-07"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintedNumber(c.value, c.decimals), c.printed) << c.value;
    const FieldUnit feet{"ft", "m", &FeetMetres, 2, 3};
    EXPECT_EQ(feet.Printed(35.333333333333336, false), "35.33");
    // 35.3333 ft is 10.7696 m to the last digit; 1 / 7 ft is 0.0435429 m.
    EXPECT_EQ(feet.Printed(35.333333333333336, true), "10.7696");
    EXPECT_EQ(feet.Printed(1.0 / 7.0, true), "0.044");
}

}  // namespace
}  // namespace platform
