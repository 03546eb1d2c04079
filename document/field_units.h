// The units of a design's number fields: the names a US and a metric design show and the
// conversion between them (unit_conversions.h), for the declarations of the fields
// (field_declarations.h) and the dialogs' field tables, with the decimals a message prints a value
// of each at (lengths as the reports print them: ft and in to 2 and 3 places, m to 3).
#pragma once

#include "document/unit_conversions.h"
#include "platform/declared_field.h"

namespace kordel {

using platform::FieldUnit;

/// A coefficient per foot as one per metre (divided by 0.3048), or back.
constexpr double ConvertPerFootPerMetre(int toMetric, double value) {
    return toMetric ? value / kFtToM : value * kFtToM;
}

/// Square inches as square metres, inches to the fourth as metres to the fourth (a section's
/// area and moments of inertia in a metric design).
constexpr double ConvertSqInSqM(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kInToM * kInToM);
}
constexpr double ConvertIn4M4(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kInToM * kInToM * kInToM * kInToM);
}

inline constexpr FieldUnit kNoUnit{};
inline constexpr FieldUnit kFeet{"ft", "m", &ConvertFeetMeters, 2, 3};
inline constexpr FieldUnit kInches{"in", "mm", &ConvertInchesMillimeters, 3, 2};
inline constexpr FieldUnit kInchesAsMetres{"in", "m", &ConvertInchesMeters, 3, 4};
/// A strand level's elevation as the pattern's dialogs show it (their "Elev,in" and "Elev,m"
/// columns): three places in either unit system.
inline constexpr FieldUnit kLevelElevation{"in", "m", &ConvertInchesMeters, 3, 3};
inline constexpr FieldUnit kSquareInchesAsSquareMetres{"in2", "m2", &ConvertSqInSqM, 2, 4};
inline constexpr FieldUnit kInches4AsMetres4{"in4", "m4", &ConvertIn4M4};
inline constexpr FieldUnit kKsi{"ksi", "MPa", &ConvertKsiMpa, 3, 2};
inline constexpr FieldUnit kKsf{"ksf", "kPa", &ConvertKsfKpa, 3, 2};
inline constexpr FieldUnit kKcf{"kcf", "kg/m3", &ConvertKcfKgPerM3, 4, 1};
inline constexpr FieldUnit kKips{"kip", "kN", &ConvertKipsKilonewtons, 2, 2};
inline constexpr FieldUnit kKlf{"klf", "kN/m", &ConvertKlfKnPerM, 3, 3};
inline constexpr FieldUnit kPerFoot{"per ft", "per m", &ConvertPerFootPerMetre};
inline constexpr FieldUnit kPercentUnit{"%", "%"};
inline constexpr FieldUnit kDays{"days", "days"};
inline constexpr FieldUnit kDegrees{"degrees", "degrees"};
/// A rotational stiffness: a moment per radian, its force first as every moment ("k-ft").
inline constexpr FieldUnit kInKipPerRadian{"k-in/radian", "kN-m/radian", &ConvertInKipMKn};
inline constexpr FieldUnit kRadian{"radian", "radian"};
/// Square inches as square millimetres (a strand's area).
inline constexpr FieldUnit kSquareInches{"in2", "mm2", &ConvertSqInSqMm, 4, 2};
/// A steel area per length of girder (a stirrup zone's).
inline constexpr FieldUnit kSteelAreaPerLength{"in2/ft", "mm2/mm", &ConvertSqInPerFtSqMmPerMm, 3,
                                               3};
/// Lengths a dialog shows in US units whatever the design's (the tendons' inches, the drape
/// point's "Fix:" distance in feet).
inline constexpr FieldUnit kInchesAlways{"in", "in", nullptr, 3, 3};
inline constexpr FieldUnit kFeetAlways{"ft", "ft", nullptr, 2, 2};

/// A tension coefficient of sqrt(f'ci) or sqrt(f'c) in its unit system: ksi to MPa by the ratio of
/// the design code's coefficients (their units shown in the rule's own label).
constexpr double ConvertReleaseTension(int toMetric, double value) {
    return toMetric ? value * kReleaseTensionKsiToMpa : value / kReleaseTensionKsiToMpa;
}
constexpr double ConvertFinalTension(int toMetric, double value) {
    return toMetric ? value * kFinalTensionKsiToMpa : value / kFinalTensionKsiToMpa;
}
inline constexpr FieldUnit kReleaseTensionUnit{"", "", &ConvertReleaseTension};
inline constexpr FieldUnit kFinalTensionUnit{"", "", &ConvertFinalTension};

}  // namespace kordel
