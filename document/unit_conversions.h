// The metric factors of the US customary units the design keeps, the one home of every one of
// them: the dialogs, the reports, the views, the sheets, the results grid and the status line
// take them from here. A stored US value times its factor is the metric value shown or printed.
// The conversions at the edge where a value enters or leaves a dialog take a direction flag:
// nonzero converts US to metric (multiplies by the factor), zero metric to US (divides).
#pragma once

namespace kordel {

// ---- Lengths, areas, section properties ---------------------------------------------------------
inline constexpr double kInchesPerFoot = 12.0;                  ///< in per ft
inline constexpr double kFtToM = 0.3048;                        ///< ft -> m
inline constexpr double kInToM = 0.0254;                        ///< in -> m
inline constexpr double kInToMm = 25.4;                         ///< in -> mm
inline constexpr double kSqInToSqMm = 645.16;                   ///< in2 -> mm2
inline constexpr double kSqInToSqM = kInToM * kInToM;           ///< in2 -> m2
inline constexpr double kCuInToCuM = kInToM * kInToM * kInToM;  ///< in3 -> m3
/// in4 -> m4, 0.0254^4 as written: the product of four kInToM falls one unit of the last place
/// short of it, and the report's and the sheets' moments of inertia print from this value.
inline constexpr double kIn4ToM4 = 4.162314256e-7;
inline constexpr double kSqInPerFtToSqMmPerMm = 2.1166666666666667;  ///< in2/ft -> mm2/mm (25.4/12)
/// in2/ft -> mm2/mm rounded to five decimals: the report's shear and camber tables print their
/// steel areas per length with it, so their digits depend on this rounding.
inline constexpr double kSqInPerFtToSqMmPerMmShort = 2.11667;

// ---- Forces, moments, loads ---------------------------------------------------------------------
inline constexpr double kKipToKn = 4.4482;  ///< kip -> kN
/// kip-ft -> kN-m rounded to five decimals (4.4482 x 0.3048 is 1.35581136). Every metric moment
/// the program shows is printed with it: the report, the graphs and the results grid, so that one
/// moment reads the same everywhere; a moment of some thousands of kN-m moves in its first
/// decimal with the other value.
inline constexpr double kKipFtToKnM = 1.35582;
inline constexpr double kInKipToMKn = kInToM * kKipToKn;  ///< in-kip -> m-kN (0.11298428)
inline constexpr double kKlfToKnPerM = 14.5939;           ///< kip/ft -> kN/m
/// kip/ft -> kN/m rounded to three decimals: the report's lane-load and "Other" dead-load lines
/// print with it, so their digits depend on this rounding.
inline constexpr double kKlfToKnPerMShort = 14.593;

// ---- Stresses, unit weights ---------------------------------------------------------------------
inline constexpr double kKsiToMpa = 6.8948;  ///< ksi -> MPa
inline constexpr double kKsfToKpa = 47.881;  ///< ksf -> kPa
inline constexpr double kKcfToKgPerM3 =
    16018.732824867224;  ///< kcf -> kg/m3 (453.6 kg / 0.3048^3 m3)

// ---- Code coefficients of sqrt(f'c) -------------------------------------------------------------
// A stress limit written as a coefficient times sqrt(f'c) has one coefficient in ksi units and
// another in MPa units; Stress Limits shows the coefficient of the design's units, converting an
// entered coefficient by the ratio of the code's two values of its rule.
// AASHTO LRFD 6th ed. Table 5.9.4.1.2-1, Table 5.9.4.2.2-1
/// Release tension: 0.0948 sqrt(f'ci) ksi is 0.25 sqrt(f'ci) MPa.
inline constexpr double kReleaseTensionKsiToMpa = 0.25 / 0.0948;  // 2.6371308016877637
/// Final tension: 0.19 sqrt(f'c) ksi is 0.50 sqrt(f'c) MPa.
inline constexpr double kFinalTensionKsiToMpa = 0.5 / 0.19;  // 2.6315789473684212

// ---- Angles -------------------------------------------------------------------------------------
/// pi to ten significant figures, as the shear design's angles, the skew correction of the
/// distribution factors and the section tools' circular voids take it.
inline constexpr double kPi = 3.141592654;

/// `degrees` in radians.
constexpr double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

/// `radians` in degrees.
constexpr double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

/// `value` times `factor` when `toMetric` is nonzero, divided by it otherwise.
constexpr double ConvertUnits(int toMetric, double value, double factor) {
    return toMetric ? value * factor : value / factor;
}

constexpr double ConvertFeetMeters(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kFtToM);
}
constexpr double ConvertInchesMeters(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kInToM);
}
constexpr double ConvertInchesMillimeters(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kInToMm);
}
constexpr double ConvertKsiMpa(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kKsiToMpa);
}
constexpr double ConvertKsfKpa(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kKsfToKpa);
}
constexpr double ConvertKcfKgPerM3(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kKcfToKgPerM3);
}
constexpr double ConvertSqInSqMm(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kSqInToSqMm);
}
constexpr double ConvertSqInPerFtSqMmPerMm(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kSqInPerFtToSqMmPerMm);
}
constexpr double ConvertKipsKilonewtons(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kKipToKn);
}
constexpr double ConvertKlfKnPerM(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kKlfToKnPerM);
}
constexpr double ConvertInKipMKn(int toMetric, double value) {
    return ConvertUnits(toMetric, value, kInKipToMKn);
}

}  // namespace kordel
