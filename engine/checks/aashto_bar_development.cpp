/*
 * Computes a reinforcing bar's tension and compression development lengths under the Standard and
 * LRFD provisions, with BarDevelopmentLength picking one by the input's design code. Each path
 * works in inches, then ToFeet divides both lengths by 12. A concrete strength (or, in LRFD, a
 * lambda) that is not positive and finite short-circuits to the fixed undeveloped length.
 */
#include "engine/checks/aashto_bar_development.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"

namespace kordel {

namespace {

// Multiplier of sand-lightweight (2) and all-lightweight (3) concrete; 1.0 otherwise.
double LightweightFactor(int concreteClass, double sand, double all) {
    // Class 4 (lightweight) matches neither constant here or in IsLightweight, so it gets 1.0 and
    // no hook factor.
    if (concreteClass == kConcreteSandLightweight) return sand;
    if (concreteClass == kConcreteAllLightweight) return all;
    return 1.0;
}

bool IsLightweight(int concreteClass) {
    return concreteClass == kConcreteSandLightweight || concreteClass == kConcreteAllLightweight;
}

// Positive and finite.
bool Usable(double v) {
    // NaN fails the comparison and infinity fails isfinite, so both give Undeveloped.
    return v > 0 && std::isfinite(v);
}

BarDevelopmentLengths Undeveloped() {
    return {kBarUndevelopedLength, kBarUndevelopedLength};
}

BarDevelopmentLengths ToFeet(double tension, double compression) {
    return {tension / 12, compression / 12};
}

}  // namespace

bool IsGirderTopBar(double height, double girderHeight) {
    // Example: a bar 10 in up in a 16 in girder is below 12 in but above 8 in, so it is a top bar.
    return height > kTopBarConcreteBelow || height > girderHeight / 2;
}

BarDevelopmentLengths BarDevelopmentLengthStd(const BarDevelopmentInput& in) {
    if (!Usable(in.fc)) return Undeveloped();
    // The Standard formulas take psi: fc = 5 ksi gives sqrt(5000) = 70.7.
    const double fy = in.fy * 1000;                 // psi
    const double sqrtFc = std::sqrt(in.fc * 1000);  // psi
    const double db = in.db;                        // in
    double ld = kBarNoDevelopment;                  // in
    if (in.anchorage == kBarStraight) {
        // Any size above 11 other than 14 takes the last formula.
        if (in.barSize <= 11)
            ld = std::max(0.04 * in.Ab * fy / sqrtFc, 0.0004 * db * fy);
        else if (in.barSize == 14)
            ld = 0.085 * fy / sqrtFc;
        else
            ld = 0.11 * fy / sqrtFc;
        if (in.topBar) ld *= 1.4;
        ld *= LightweightFactor(in.concreteClass, 1.18, 1.33);
        // The 12 in floor applies after the top-bar and lightweight factors.
        ld = std::max(ld, 12.0);
    } else if (in.anchorage == kBarHooked) {
        ld = 1200 * db / sqrtFc * fy / 60000;
        if (IsLightweight(in.concreteClass)) ld *= 1.3;
        ld = std::max({ld, 8 * db, 6.0});
    }
    double ldc = kBarNoDevelopment;  // in
    // Hooked bars and unknown anchorage codes both get ldc; an unknown code keeps ld at
    // kBarNoDevelopment.
    if (in.anchorage != kBarNoAnchorage)
        ldc = std::max({0.02 * db * fy / sqrtFc, 0.0003 * db * fy, 8.0});
    return ToFeet(ld, ldc);
}

BarDevelopmentLengths BarDevelopmentLengthLrfd(const BarDevelopmentInput& in) {
    if (!Usable(in.fc) || !Usable(in.lambda)) return Undeveloped();
    const double fy = in.fy;                 // ksi
    const double sqrtFc = std::sqrt(in.fc);  // ksi
    const double db = in.db;                 // in
    double ld = kBarNoDevelopment;           // in
    if (in.anchorage == kBarStraight) {
        if (in.designCode.Is(Edition::Lrfd7th)) {
            // Above 10 ksi even a bottom bar takes 1.3.
            const double lambdaRl = in.topBar || in.fc > 10 ? 1.3 : 1.0;
            // Example: db = 1.0 in gives 0.6; db = 2.0 in clamps to 1.0.
            const double lambdaRc = std::clamp(db / 1.6666666666666665, 0.4, 1.0);
            ld = 2.4 * db * fy / sqrtFc * lambdaRl * lambdaRc / in.lambda;
        } else {
            if (in.barSize <= 11)
                ld = std::max(1.25 * in.Ab * fy / sqrtFc, 0.4 * db * fy);
            else if (in.barSize == 14)
                ld = 2.7 * fy / sqrtFc;
            else
                ld = 3.5 * fy / sqrtFc;
            if (in.topBar) ld *= 1.4;
            ld *= LightweightFactor(in.concreteClass, 1.2, 1.3);
        }
        ld = std::max(ld, 12.0);
    } else if (in.anchorage == kBarHooked) {
        // Unlike the earlier-edition straight formula, the hook divides by lambda on top of the
        // 1.3 class factor.
        ld = 38 * db / (in.lambda * sqrtFc) * fy / 60;
        if (IsLightweight(in.concreteClass)) ld *= 1.3;
        ld = std::max({ld, 8 * db, 6.0});
    }
    double ldc = kBarNoDevelopment;  // in
    if (in.anchorage != kBarNoAnchorage)
        ldc = std::max({0.63 * db * fy / sqrtFc, 0.3 * db * fy, 8.0});
    return ToFeet(ld, ldc);
}

BarDevelopmentLengths BarDevelopmentLength(const BarDevelopmentInput& in) {
    return in.designCode.IsLrfd() ? BarDevelopmentLengthLrfd(in) : BarDevelopmentLengthStd(in);
}

}  // namespace kordel
