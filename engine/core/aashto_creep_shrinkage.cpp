/*
 * Computes the edition-dependent concrete and reinforcement material values as free functions that
 * share no state. Each one checks its inputs and returns nullopt when its equation is undefined,
 * and Finite turns any overflow or NaN result into nullopt as well. An edition test selects the
 * 7th-edition forms of the modulus and the time-development factor. The creep coefficient and the
 * shrinkage strain take as arguments the factors that the other functions produce.
 */
#include "engine/core/aashto_creep_shrinkage.h"

#include <algorithm>
#include <cmath>

namespace kordel {

namespace {

/// `value` when it is a finite number, else nullopt.
std::optional<double> Finite(double value) {
    // Both NaN and the infinities give nullopt.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// ---- Modulus of elasticity ----------------------------------------------------------------------

std::optional<double> ConcreteModulus(double f, double wc, double K, CodeEdition designCode) {
    // Written so that a NaN argument fails the test too.
    if (!(f >= 0) || !(wc >= 0)) return std::nullopt;
    if (designCode.Is(Edition::Lrfd7th)) {
        return Finite(K * 1000.0 * std::pow(wc, 2.0) * std::pow(f, 0.33));  // ksi
    }
    // For example, K = 33, wc = 0.15 and f = 5 give 33000 × 0.0581 × 2.236, about 4287 ksi.
    return Finite(K * 1000.0 * std::pow(wc, 1.5) * std::sqrt(f));  // ksi
}

std::optional<double> HighStrengthConcreteModulus(double f) {
    if (!(f >= 0)) return std::nullopt;
    return Finite(1265.0 * std::sqrt(f) + 1000.0);  // ksi
}

// ---- Concrete density modification factor -------------------------------------------------------

std::optional<double> ConcreteDensityFactor(double wc) {
    if (!std::isfinite(wc)) return std::nullopt;
    // For example, wc = 0.12 gives 0.9, wc = 0.135 gives 1.0125 clamped to 1.0, and wc = 0.09
    // gives 0.675 raised to 0.75.
    return std::clamp(7.5 * wc, 0.75, 1.0);
}

// ---- Strain limits of nonprestressed reinforcement ----------------------------------------------

ReinforcementStrainLimits StrainLimits(double fy) {
    // Table C5.7.2.1-1, by grade.
    //   fy, ksi   eps_cl   eps_tl
    if (fy >= 100.0) return {0.004, 0.008};
    // The grades are tested from the highest down, so fy = 90 gets the Grade 80 row (0.003,
    // 0.0056).
    if (fy >= 80.0) return {0.003, 0.0056};
    if (fy >= 75.0) return {0.0028, 0.005};
    return {0.002, 0.005};
}

std::optional<double> DepthRatioAtStrain(double eps_cu, double eps_s) {
    // For example, eps_cu = 0.003 and eps_s = 0.005 give c/dt = 0.375.
    if (!(eps_cu > 0) || !(eps_cu + eps_s > 0)) return std::nullopt;
    return Finite(eps_cu / (eps_cu + eps_s));
}

// ---- Creep and shrinkage correction factors -----------------------------------------------------

std::optional<double> VolumeToSurfaceFactor(double VS) {
    if (!std::isfinite(VS)) return std::nullopt;
    // For example, V/S = 3 gives 1.06, while V/S = 4 gives 0.93, which is raised to 1.0.
    return std::max(1.0, 1.45 - 0.13 * VS);
}

std::optional<double> CreepHumidityFactor(double H) {
    if (!std::isfinite(H)) return std::nullopt;
    return 1.56 - 0.008 * H;
}

std::optional<double> ShrinkageHumidityFactor(double H) {
    if (!std::isfinite(H)) return std::nullopt;
    return 2.00 - 0.014 * H;
}

std::optional<double> ConcreteStrengthFactor(double fci) {
    // For example, f'ci = 4 gives kf = 1.0.
    if (!std::isfinite(fci) || !(1.0 + fci > 0)) return std::nullopt;
    return Finite(5.0 / (1.0 + fci));
}

std::optional<double> TimeDevelopmentFactor(double t, double fci, CodeEdition designCode) {
    if (!std::isfinite(fci) || !std::isfinite(t) || t < 0) return std::nullopt;
    double denominator;  // days
    if (designCode.Is(Edition::Lrfd7th)) {
        if (!(fci + 20.0 > 0)) return std::nullopt;
        // With f'ci = 4 and t = 28, this gives 12 × 84 / 24 + 28 = 70, so ktd = 0.40.
        denominator = 12.0 * (100.0 - 4.0 * fci) / (fci + 20.0) + t;
    } else {
        // With the same f'ci = 4 and t = 28, the earlier form gives 61 - 16 + 28 = 73, so ktd is
        // about 0.384.
        denominator = 61.0 - 4.0 * fci + t;
    }
    if (!(denominator > 0)) return std::nullopt;
    return Finite(t / denominator);
}

// ---- Creep coefficient and shrinkage strain -----------------------------------------------------

std::optional<double> CreepCoefficientPsi(double ks, double khc, double kf, double ktd, double ti) {
    // ti is raised to a negative power, so zero is rejected along with negative ages.
    if (!(ti > 0)) return std::nullopt;
    return Finite(1.9 * ks * khc * kf * ktd * std::pow(ti, -0.118));
}

std::optional<double> ShrinkageStrainEpsilon(double ks, double khs, double kf, double ktd) {
    return Finite(ks * khs * kf * ktd * 0.48e-3);
}

std::optional<double> DeckVolumeToSurface(double W, double T, double btf) {
    // For example, W = 96, T = 8 and btf = 42 give a surface of 150 and V/S = 768 / 150 = 5.12.
    const double surface = 2.0 * W - btf;  // exposed perimeter: top W plus soffit W - btf, in
    if (!(surface > 0)) return std::nullopt;
    return Finite(W * T / surface);  // in
}

}  // namespace kordel
