// Bounds on the numbers a design or library file carries. A number the analysis uses must be
// finite, of the sign its quantity can have, and no larger than a structure can have, in the
// file's US units. The bounds lie well beyond any bridge, so that no real design meets them, and
// well below what would fill a report with 16-digit figures: a file holding 1e300 as a span, a
// negative unit weight or a strand count of a million is damaged. The design file
// (design_file.cpp) and the section and vehicle library files check every such number against the
// same bounds, so that a library section or vehicle copied into a design can always be saved with
// it; the dialogs take their field ranges from the same table.
//
// A value of 0 stands in every non-negative range: it is what the constructor's design holds
// before a design is built (no section, no strengths yet), and what unused slots of the fixed
// arrays hold.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "document/model_section.h"
#include "platform/number_range.h"

namespace kordel {

enum class Quantity {
    Length,   ///< ft or in, either sign: positions, elevations, offsets, coordinates
    Section,  ///< in2, in3, in4, not negative: areas and moments of inertia
    Force,    ///< kip, klf, ksf, either sign, and the transport stiffness in kip-in per radian
    Stress,   ///< ksi, either sign: stresses and stress limits
    Count,    ///< not negative: strands, strand positions, bars, spaces and bar numbers as numbers
    Factor,   ///< either sign: factors, fractions, percents, coefficients, strains, angles
    Dimension,  ///< ft or in, not negative: a length that exists (spans, sizes, spacings)
    Strength,   ///< ksi, not negative: strengths and moduli of elasticity
    Density,    ///< kcf, not negative: unit weights
    Age,        ///< days, not negative
};

struct QuantityBound {
    const char* name;       ///< as a message names it
    double largest;         ///< largest magnitude a design may hold
    double smallest = 0.0;  ///< smallest value a design may hold: 0, or -largest for either sign
};

/// [Quantity]. A chain of twenty 300-ft spans is 6,000 ft (72,000 in) long; the deepest girders
/// have an inertia of a few million in4; jacking forces reach a few thousand kip and transport
/// stiffnesses tens of thousands of kip-in per radian; the moduli of steel are 29,000 ksi; a row
/// holds tens of strands; concrete weighs 0.15 kcf (an old Ec code of 20 or 24 still reads); a
/// 100-year life is 36,500 days.
inline constexpr QuantityBound kQuantityBounds[] = {
    {"length", 1e5, -1e5},  {"section property", 1e9},
    {"force", 1e6, -1e6},   {"stress", 1e5, -1e5},
    {"count", 1e4},         {"factor", 1e5, -1e5},
    {"dimension", 1e5},     {"strength", 1e5},
    {"unit weight", 100.0}, {"age", 1e5},
};

/// The closed range [min, max] of the values a design may hold for a quantity.
struct QuantityRange {
    double min;
    double max;
};

/// The range of `q` from kQuantityBounds.
constexpr QuantityRange RangeOf(Quantity q) {
    const QuantityBound& bound = kQuantityBounds[static_cast<int>(q)];
    return {bound.smallest, bound.largest};
}

/// Quantities of the columns of a strand template row: the elevation and the horizontal
/// locations are lengths, the two position counts counts.
inline constexpr std::array<Quantity, kMaxPatternColumns> kTemplateColumnQuantities = [] {
    std::array<Quantity, kMaxPatternColumns> columns{};
    columns.fill(Quantity::Length);
    columns[kTemplatePositions] = Quantity::Count;
    columns[kTemplateDrapedPositions] = Quantity::Count;
    return columns;
}();

// ---- Integers the design and library files share (their coded choices: ChoiceCodes) ----------
inline constexpr int kMaxWebs = 3;  ///< webs: 1 or 2, 3 for a double tee or channel

/// A number as a message shows it: up to six significant digits, no trailing zeros.
std::string FormatNumber(double v);

/// What is wrong with `v` as a `q`: "a number that is not finite", "a length of 2e+06, beyond
/// 100000" or "a unit weight of -5, below 0"; nullopt when it is finite and within the range.
std::optional<std::string> MagnitudeFault(double v, Quantity q);

/// What is wrong with the value `v` that `what` names ("Unit weight of the girder concrete
/// (kcf)"): "Unit weight of the girder concrete (kcf) is -5, outside 0 to 100.", the value with
/// the digits that show it outside (platform::HeldNumber), or "... is infinite." or "... is not
/// a number."; nullopt when `v` is finite and within the range of `q`. The integers of the
/// files take the same form.
std::optional<std::string> ValueFault(double v, Quantity q, const std::string& what);

}  // namespace kordel
