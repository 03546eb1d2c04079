// A number field of a design as it is declared once and read everywhere it is taken: the name a
// dialog and every refusal give it, the unit it is shown in (with the conversion a metric design
// shows it by), the range it takes in the design's US units, and whether it is a count. The
// dialogs' data exchange, the grids' cell rules, the file readers and the save all word a refusal
// from it, so that a number is refused alike, in the units the design shows, wherever it comes
// from.
#pragma once

#include <span>
#include <string>

#include "platform/number_range.h"

namespace platform {

/// How a field shows a value the design holds in US units: the unit's names and, for a metric
/// design, the conversion (toMetric 1: to the metric unit; 0: back).
struct FieldUnit {
    const char* usName = "";
    const char* metricName = "";
    double (*convert)(int toMetric, double value) = nullptr;

    constexpr const char* Name(bool metric) const { return metric ? metricName : usName; }
    /// A US value in the unit shown.
    double Shown(double usValue, bool metric) const {
        return metric && convert ? convert(1, usValue) : usValue;
    }
    /// A shown value in US units.
    double Stored(double shown, bool metric) const {
        return metric && convert ? convert(0, shown) : shown;
    }
    /// `range` (US units) in the unit shown.
    NumberRange Shown(const NumberRange& range, bool metric) const;
    /// The significant digits a field shows of a value at most: a value converted to the metric
    /// unit has no more than its conversion carries (6.8948 MPa a ksi, 4.4482 kN a kip), so
    /// 0.150 kcf shows as 2402.81 kg/m3, not 2402.80992373; a value in the unit it is held in,
    /// all that a double holds (15).
    constexpr int ShownDigits(bool metric) const {
        return metric && convert ? kConvertedDigits : kHeldDigits;
    }
    static constexpr int kConvertedDigits = 6;
    static constexpr int kHeldDigits = 15;

    /// The decimals a value of the unit prints at in a message (a refusal of a rule between
    /// fields), as the reports and grids print it: 2 for feet, 3 for metres. kSignificant: six
    /// significant digits (a coefficient per foot, a moment of inertia).
    int usDecimals = kSignificant;
    int metricDecimals = kSignificant;
    static constexpr int kSignificant = -1;
    constexpr int Decimals(bool metric) const { return metric ? metricDecimals : usDecimals; }
    /// Whether a value shown in `metric` units is converted from the US value held.
    constexpr bool Converts(bool metric) const { return metric && convert != nullptr; }
    /// `usValue` as a message prints it in the unit shown (PrintedNumber), without the unit.
    std::string Printed(double usValue, bool metric) const;
    /// `shown`, a value in the unit shown, as a dialog's column or text shows it: at the unit's
    /// places (six where it has none), right-aligned in `width` characters.
    /// The column and the field's refusals take their places from the one unit, so that an
    /// end a refusal names reads as the column shows it.
    std::string Column(double shown, bool metric, int width) const;
};

/// `value` as a message prints it, the one form every refusal takes its numbers in: to
/// `decimals` places, trailing zeros dropped, as a field of the unit shows it ("35.33" for
/// 35.3333 ft worked out, "2.743" for 9 ft converted to m); whole where it is in the unit it is
/// held in and six significant digits hold it (a value as typed: "106.001", not the 106 it is
/// refused beside); to six significant digits ("%g") where `decimals` is FieldUnit::kSignificant
/// or the places would print a value that is not 0 as 0. `converted`: the value is converted to
/// the unit shown (a metric design's), its digits beyond the unit's places no one typed.
std::string PrintedNumber(double value, int decimals, bool converted = false);

/// One number field of a design: declared once, beside the design member it guards.
struct DeclaredField {
    const char* name;    ///< as the dialog and every refusal name it: "Design span"
    FieldUnit unit;      ///< the unit the design shows it in
    NumberRange range;   ///< the values it takes, in US units
    bool whole = false;  ///< a count: whole numbers only
    /// A code chosen from a table (a bar size): the only values it takes, whole numbers in
    /// increasing order within `range`; empty: any value of the range.
    std::span<const int> choices = {};
    /// What the choices are, as a refusal names them: "a size of the bar table".
    const char* choiceOf = "";

    /// Whether the field takes `usValue`.
    bool Takes(double usValue) const;
    /// Whether the field takes `usValue` where its range is `usRange` (one that follows other
    /// values).
    bool Takes(double usValue, const NumberRange& usRange) const;
};

/// "3 to 11 or 14": whole numbers in increasing order as runs and single values.
std::string ChoiceList(std::span<const int> values);

/// The refusal of a choice from a table outside it: "Row 1, bar size: enter a size of the bar
/// table: 3 to 11 or 14."; `held` the value held where a design or a file holds it ("Girder
/// bar row 1, bar size is 0: enter ...").
std::string ChoiceRefusal(const std::string& name, const char* choiceOf,
                          std::span<const int> choices, const std::string& held = "");

/// A field's name after the place it stands at, within one sentence: "Level 2, straight strands
/// at the girder end" of "Level 2" and "Straight strands at the girder end" (a name begun with a
/// capital and a small letter takes a small one; "DF-M" or "Ixx" keep theirs).
std::string NameAtPlace(const std::string& place, const std::string& name);

/// The refusal of a field outside `range` (in the unit shown): "Span length: enter a number
/// greater than 0 and at most 1000 ft."; of a whole-number field (`whole`): "Segments: enter a
/// whole number between 1 and 4." An end with more places than `decimals` (the unit's, as its
/// field shows a value) prints at those places, rounded into the range ("between -0.798 and 20
/// klf" of a bound of -0.798958): every value the refusal names is one the field takes. A range
/// that holds no value says why in place of its ends (NumberRange::none), as every refusal
/// below does.
std::string RangeRefusal(const std::string& name, const NumberRange& range, const std::string& unit,
                         bool whole = false, int decimals = FieldUnit::kSignificant);

/// The refusal of a text that is no plain number, where the form rather than the value is
/// wrong ("1e5", "2,5", "abc"): "Beam f'c: enter a plain number (digits with at most one
/// point) greater than 0 and at most 100 ksi."; where `range` goes below 0 the words name the
/// minus sign too: "Other uniform dead load: enter a plain number (digits with at most one
/// point, and a leading minus for a value below 0) between -0.798 and 20 klf."
std::string PlainNumberRefusal(const std::string& name, const NumberRange& range,
                               const std::string& unit, int decimals = FieldUnit::kSignificant);

/// The refusal of `field`, named `name` (the field's own name, or the cell's where a table
/// shows it: "Zone 2, spacing"), as a dialog of a design in `metric` units words it; `usRange`
/// where the field's range follows other values, else its own.
std::string FieldRefusal(const DeclaredField& field, const std::string& name, bool metric);
std::string FieldRefusal(const DeclaredField& field, const NumberRange& usRange,
                         const std::string& name, bool metric);

/// The refusal of the value `usValue` a design or a file holds in `field`, named `name`, in the
/// units the design shows: the dialog's refusal with the value held ("Design span is 99999 ft:
/// enter a number greater than 0 and at most 1000 ft."), its digits enough to show it outside
/// the range (HeldNumber), and the range's ends with as many more digits as it takes for the
/// value printed to lie outside them as printed too (an end converted to metric units prints
/// rounded: "Wobble coefficient (K) is 0.0328084 per m: enter a number between 0 and 0.032808399
/// per m.").
std::string HeldValueRefusal(const DeclaredField& field, const std::string& name, double usValue,
                             bool metric);
std::string HeldValueRefusal(const DeclaredField& field, const NumberRange& usRange,
                             const std::string& name, double usValue, bool metric);

/// The upper end of `usRange`, `field`'s range where it follows other values, as the field's
/// refusal prints it in the unit shown, with the unit: "3036.28 kip" of 3036.285 kip at most,
/// so that a message that names the bound names what the field takes.
std::string UpperEndShown(const DeclaredField& field, const NumberRange& usRange, bool metric);

/// `usEnd`, a lower (`lower`) or upper end of a range of `field`, as a refusal prints it in the
/// unit shown, with the unit: at the field's places, rounded into the range (a lower end up, an
/// upper end down: "0.0077 m" of a strand's centre at least 0.00762 m up), so that a message that
/// names the end names a value the range takes.
std::string EndShown(const DeclaredField& field, double usEnd, bool lower, bool metric);

/// `text` kept for as long as the program runs: the words of a range that follows other values
/// (NumberRange::none, NumberRange::maxBy), which a range carries as a pointer. Each text is kept
/// once, however often it is asked.
const char* KeptText(const std::string& text);

/// A value held, as a refusal shows it beside `range` (both in the unit shown): as every refusal
/// prints a number (PrintedNumber, at `decimals`, `converted` or not; six significant digits
/// where `decimals` is FieldUnit::kSignificant), and with more digits where those would print a
/// number the range takes (1000.001 beside "at most 1000" is "1000.001", not "1000"; a count of
/// 2.0000001 is not "2"), so that the value printed shows why it is refused; "not a number",
/// "infinite" or "negative and infinite" for a value that is no finite number.
std::string HeldNumber(double value, const NumberRange& range, bool whole = false,
                       int decimals = FieldUnit::kSignificant, bool converted = false);

}  // namespace platform
