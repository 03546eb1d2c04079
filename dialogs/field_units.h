// The units of the input dialogs' number fields: the names a US and a metric design show and
// the conversion between them (document/unit_conversions.h), for the dialogs' field tables.
#pragma once

#include "document/field_ranges.h"
#include "document/unit_conversions.h"
#include "platform/ui/field_table.h"

namespace kordel {

using platform::ui::FieldUnit;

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
inline constexpr FieldUnit kFeet{"ft", "m", &ConvertFeetMeters};
inline constexpr FieldUnit kInches{"in", "mm", &ConvertInchesMillimeters};
inline constexpr FieldUnit kInchesAsMetres{"in", "m", &ConvertInchesMeters};
inline constexpr FieldUnit kSquareInchesAsSquareMetres{"in2", "m2", &ConvertSqInSqM};
inline constexpr FieldUnit kInches4AsMetres4{"in4", "m4", &ConvertIn4M4};
inline constexpr FieldUnit kKsi{"ksi", "MPa", &ConvertKsiMpa};
inline constexpr FieldUnit kKsf{"ksf", "kPa", &ConvertKsfKpa};
inline constexpr FieldUnit kKcf{"kcf", "kg/m3", &ConvertKcfKgPerM3};
inline constexpr FieldUnit kKips{"kip", "kN", &ConvertKipsKilonewtons};
inline constexpr FieldUnit kKlf{"klf", "kN/m", &ConvertKlfKnPerM};
inline constexpr FieldUnit kPerFoot{"per ft", "per m", &ConvertPerFootPerMetre};
inline constexpr FieldUnit kPercentUnit{"%", "%"};
inline constexpr FieldUnit kDays{"days", "days"};
inline constexpr FieldUnit kDegrees{"degrees", "degrees"};
/// A rotational stiffness.
inline constexpr FieldUnit kInKipPerRadian{"in-k/radian", "m-kN/radian", &ConvertInKipMKn};
inline constexpr FieldUnit kRadian{"radian", "radian"};

}  // namespace kordel
