// What the parametric section generator's outline builders (section_generator.cpp) and its
// checks (section_generator_checks.cpp) share: the dimension slots with the side shear keys and
// the template constants, the fillet modes, the slots of the I-girder family and the legs of a
// double tee.
#pragma once

#include <cmath>
#include <string>

#include "document/model_section.h"
#include "document/plane_geometry.h"
#include "libraries/section_generator.h"

namespace kordel::section_generator_detail {

using Pt = PlanePoint;

// ---- Dimension slots ------------------------------------------------------------------------

/// One dimension slot: B (widths) or D (depths) and its number.
struct Slot {
    char kind;  ///< 'B' or 'D'
    int k;      ///< 1 to 10
};

inline double Value(const GeneratorInput& in, Slot s) {
    return s.kind == 'B' ? in.widths[s.k] : in.depths[s.k];
}

inline std::string Name(Slot s) {
    return std::string(1, s.kind) + std::to_string(s.k);
}

constexpr Slot B1{'B', 1}, B2{'B', 2}, B3{'B', 3}, B4{'B', 4}, B5{'B', 5}, B6{'B', 6}, B7{'B', 7},
    B8{'B', 8};
constexpr Slot D1{'D', 1}, D2{'D', 2}, D3{'D', 3}, D4{'D', 4}, D5{'D', 5}, D6{'D', 6}, D7{'D', 7},
    D8{'D', 8}, D9{'D', 9}, D10{'D', 10};

/// The lengths of the side shear keys of the box beam and the slab: the height of the key's
/// upper part u and lower part l, its recess r and its setback s. Single precision, as the
/// section tools have always held them.
struct ShearKeyDimensions {
    float upper;
    float lower;
    float recess;
    float setback;
};
constexpr ShearKeyDimensions kBoxShearKey = {6.0f, 6.0f, 0.75f, 0.375f};   // in
constexpr ShearKeyDimensions kSlabShearKey = {3.0f, 4.0f, 0.75f, 0.375f};  // in

/// The key in the section's unit: metres for a metric section, each length times 0.0254 in
/// single precision.
inline ShearKeyDimensions KeyInUnits(const ShearKeyDimensions& key, int units) {
    if (units == kUnitsUS) return key;
    const float f = static_cast<float>(kInToM);
    return {key.upper * f, key.lower * f, key.recess * f, key.setback * f};
}

/// The pitch of the default strand template and the slab's web allowance, in inches.
constexpr double kTemplatePitchInches = 2.0;
constexpr double kSlabWebAllowanceInches = 2.0;

inline double InUnits(double inches, int units) {
    return units == kUnitsUS ? inches : inches * kInToM;
}

// ---- Fillets ----------------------------------------------------------------------------------

enum class FilletMode { None, FlangeOnly, WebOnly, Both };

inline FilletMode ModeOf(const GeneratorInput& in) {
    const bool web = in.curvedWebFillets != 0;
    const bool flange = in.curvedFlangeFillets != 0;
    if (web && flange) return FilletMode::Both;
    if (web) return FilletMode::WebOnly;
    if (flange) return FilletMode::FlangeOnly;
    return FilletMode::None;
}

// ---- Builders -----------------------------------------------------------------------------------

/// The slots of the I-girder family: the top flange's width, the depth of the deck above it
/// (0 for the I-girder) and the four fillet radii.
struct IGirderSlots {
    Slot flangeWidth;
    Slot deckDepth;  ///< D8 of the decked bulb-tee; unused by the I-girder
    Slot topFlangeRadius;
    Slot bottomFlangeRadius;
    Slot topWebRadius;
    Slot bottomWebRadius;
};
constexpr IGirderSlots kIGirderSlots = {B1, D8, B6, B7, D8, D9};
constexpr IGirderSlots kDeckedSlots = {B6, D8, B7, B8, D9, D10};

/// Legs of a double tee: B6 without its fraction.
inline int LegCount(const GeneratorInput& in) {
    const double legs = std::trunc(in.widths[6]);
    return legs >= 0 && legs <= kMaxDoubleTeeLegs + 1 ? static_cast<int>(legs) : -1;
}

// ---- Checks -------------------------------------------------------------------------------------

/// The first refusal of a generation, written into it with the entry it names.
class Refusal {
  public:
    Refusal(const GeneratorInput& in, Generation& g) : m_in(in), m_g(g) {}
    bool Failed() const { return !m_g.Ok(); }

    /// Refuses `message`, naming dimension `s` (the first refusal stands).
    void Dimension(Slot s, const std::string& message);
    /// Refuses `message`, naming the slab's circular void `k` (from 0).
    void CircularVoid(int k, const std::string& message);
    /// Refuses `message`, naming the number of circular voids.
    void VoidCount(const std::string& message);
    /// Refuses `message`, naming no entry.
    void Section(const std::string& message);

    /// Dimension `s` as its grid row names it: "B3 (web width)", "R1 (radius of ...)".
    std::string Name(Slot s) const;
    /// The same with its value: "B3 (web width) of 6 in".
    std::string Held(Slot s) const;
    /// Its value: a length in the section's unit, or a number (a slope, the legs).
    std::string Shown(Slot s) const;
    /// A length in the section's unit: "12 in", "0.3048 m".
    std::string Length(double v) const;

  private:
    const GeneratorInput& m_in;
    Generation& m_g;
};

/// The checks of the dimensions of `in`'s type, before its shape is built.
void CheckDimensions(const GeneratorInput& in, Refusal& r);
/// The checks of a shape built of dimensions that passed theirs (the slab's circular voids
/// within it and apart).
void CheckShape(const GeneratorInput& in, const SectionShape& s, Refusal& r);
/// The checks of the properties of a generated section against the ranges a section's
/// properties take, naming the dimension that sizes each.
void CheckProperties(const GeneratorInput& in, const GeneratedSection& g, Refusal& r);
/// The check of a US section's properties as they are rounded: a section so small that its
/// rounded properties stray beyond what the section rule allows them.
void CheckRounding(const GeneratorInput& in, const GeneratedSection& g, Refusal& r);
/// The check of the default strand template: a pair of strand locations in its bottom row,
/// where a design puts its first strand.
void CheckStrandTemplate(const GeneratorInput& in, const SectionStrandTemplate& t, Refusal& r);

}  // namespace kordel::section_generator_detail
