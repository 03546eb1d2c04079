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

// A refusal prints a value as its field does: a value worked out to its unit's decimals, a value
// in the unit it is held in of six significant digits or fewer whole (as typed), a value
// converted to the unit shown at the unit's decimals (the digits past them no one typed), never a
// value that is not 0 as 0.
TEST(DeclaredFieldTest, ARefusalPrintsAValueAsItsFieldDoes) {
    const struct {
        double value;
        int decimals;
        bool converted;
        const char* printed;
    } cases[] = {
        {35.333333333333336, 2, false, "35.33"},  // worked out: to the decimals of feet
        {106.001, 2, false, "106.001"},           // typed: whole, not the 106 it is refused beside
        {106 * 0.3048, 3, true, "32.309"},        // 106 ft converted, as the metric field shows it
        {9 * 0.3048, 3, true, "2.743"},           // not "2.7432"
        {53 * 0.3048, 3, true, "16.154"},         // not "16.1544"
        {1.2916666666666667, 2, false, "1.29"},
        {-2.5, 2, false, "-2.5"},
        {-0.0000001, 2, false, "-1e-07"},  // not 0
        {-0.0000001, 3, true, "-1e-07"},
        {-1e-300 * 0, 2, false, "0"},  // a zero keeps no sign
        {0.19634954084936207, 4, false, "0.1963"},
        {4.162314256e-07, FieldUnit::kSignificant, true, "4.16231e-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedNumber(c.value, c.decimals, c.converted), c.printed) << c.value;
    const FieldUnit feet{"ft", "m", &FeetMetres, 2, 3};
    EXPECT_EQ(feet.Printed(35.333333333333336, false), "35.33");
    // 35.3333 ft is 10.7696 m; 1 / 7 ft is 0.0435429 m.
    EXPECT_EQ(feet.Printed(35.333333333333336, true), "10.77");
    EXPECT_EQ(feet.Printed(1.0 / 7.0, true), "0.044");
}

// A range's ends print at the places of the field's unit where six digits give more, rounded into
// the range, so that no value named is one the field refuses: an uplift of at most the girder's
// weight, 0.798958 klf, reads "-0.798", not "-0.799" (refused) nor "-0.798958"; 48 ft in metres,
// 14.6304, "less than 14.63"; 1 ksi, 6.8948 MPa, "6.9". Ends of fewer places, and a field of
// significant digits, print as before; a range narrower than the places keeps its digits.
TEST(DeclaredFieldTest, ARangesEndsPrintAtTheFieldsPlacesRoundedIntoTheRange) {
    const FieldUnit klf{"klf", "kN/m", nullptr, 3, 3};
    const DeclaredField uplift{"Other uniform dead load", klf, Between(-0.798958, 20)};
    EXPECT_EQ(HeldValueRefusal(uplift, uplift.name, -20, false),
              "Other uniform dead load is -20 klf: enter a number between -0.798 and 20 klf.");
    EXPECT_EQ(FieldRefusal(uplift, uplift.name, false),
              "Other uniform dead load: enter a number between -0.798 and 20 klf.");
    // Beside its end: the value held keeps the digits that show it beyond.
    EXPECT_EQ(HeldValueRefusal(uplift, uplift.name, -0.79896, false),
              "Other uniform dead load is -0.79896 klf: enter a number between -0.798 and 20 "
              "klf.");

    const DeclaredField debond{
        "Debonded length at the end", {"ft", "m", &FeetMetres, 2, 3}, {0, 48, false, true}};
    EXPECT_EQ(FieldRefusal(debond, debond.name, true),
              "Debonded length at the end: enter a number at least 0 and less than 14.63 m.");
    EXPECT_EQ(HeldValueRefusal(debond, debond.name, 53, true),
              "Debonded length at the end is 16.154 m: enter a number at least 0 and less than "
              "14.63 m.");
    // A typed field's refusal alike, and a plain-number refusal.
    EXPECT_EQ(RangeRefusal("f'c", Between(6.8948, 689.48), "MPa", false, 2),
              "f'c: enter a number between 6.9 and 689.48 MPa.");
    EXPECT_EQ(PlainNumberRefusal("f'c", Between(6.8948, 689.48), "MPa", 2),
              "f'c: enter a plain number (digits with at most one point) between 6.9 and 689.48 "
              "MPa.");
    // A range that goes below 0 names the minus sign such a value is typed with.
    EXPECT_EQ(PlainNumberRefusal(uplift.name, uplift.range, "klf", 3),
              "Other uniform dead load: enter a plain number (digits with at most one point, and a "
              "leading minus for a value below 0) between -0.798 and 20 klf.");
    EXPECT_EQ(RangeRefusal("f'c", Between(6.8948, 689.48), "MPa"),
              "f'c: enter a number between 6.8948 and 689.48 MPa.");
    EXPECT_EQ(RangeRefusal("gap", Above(0, 0.004), "ft", false, 2),
              "gap: enter a number greater than 0 and at most 0.004 ft.");
    // Six digits that round an end past itself print at the places, into the range: the force
    // of 99 strand places, 99 x 30.9825 = 3067.2675 kip, is "at most 3067.26" (3067.27, six
    // digits, is refused); a lower end of 100.0004 "at least 100.01".
    const struct {
        NumberRange range;
        const char* says;
    } past[] = {
        {Above(0, 3067.2675), "Pjack: enter a number greater than 0 and at most 3067.26 kip."},
        {Between(100.0004, 200), "Pjack: enter a number between 100.01 and 200 kip."},
        // Round-off of an end met at the places is none.
        {Above(0, 3067.27 * (1 - 1e-15)),
         "Pjack: enter a number greater than 0 and at most 3067.27 kip."},
    };
    for (const auto& c : past) EXPECT_EQ(RangeRefusal("Pjack", c.range, "kip", false, 2), c.says);
}

}  // namespace
}  // namespace platform
