#include "engine/core/aashto_stress_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "document/model_limits.h"
#include "document/model_loads.h"
#include "document/model_materials.h"

namespace kordel {
namespace {

/// sqrt of a strength, 0 for a strength not above 0 (no NaN from a blank input).
double RootOf(double f) {
    return f > 0.0 ? std::sqrt(f) : 0.0;
}

/// Conversion of a sqrt(f'c psi) coefficient to sqrt(f'c ksi): sqrt(1000).
const double kRootPsiPerKsi = std::sqrt(1000.0);

/// `limit` (ksi, negative for tension) with at most `bound` ksi of tension.
double Bounded(double limit, std::optional<double> bound) {
    return bound ? std::max(limit, -*bound) : limit;
}

}  // namespace

double ReleaseTensionLimit(double coef, double lambda, double fci, std::optional<double> bound) {
    return Bounded(coef * lambda * RootOf(fci), bound);  // ksi
}

double ReleaseStrengthForTension(double ft, double coef, double lambda,
                                 std::optional<double> bound) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    if (std::isnan(ft)) return kNone;
    if (ft >= 0.0) return 0.0;
    if (bound && ft < -*bound) return kNone;
    const double a = coef * lambda;  // ksi per sqrt(ksi), negative where tension is allowed
    if (!(a < 0.0)) return kNone;
    const double root = ft / a;  // sqrt(f'ci), sqrt(ksi)
    return root * root;
}

double ReleaseStrengthForCompression(double fc, double coef) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    if (std::isnan(fc)) return kNone;
    if (fc <= 0.0) return 0.0;
    if (!(coef > 0.0)) return kNone;
    return fc / coef;
}

double ReleaseTensionLimitWithSteel(CodeEdition designCode, int concreteType, double lambda,
                                    double fci) {
    if (designCode.IsLrfd()) return -0.24 * lambda * RootOf(fci);
    // Standard Specifications Art. 9.15.2.1: 7.5, 6.3, 5.5 sqrt(f'ci) psi by density class.
    double coefPsi = 5.5;
    if (concreteType == kConcreteNormalWeight) coefPsi = 7.5;
    if (concreteType == kConcreteSandLightweight) coefPsi = 6.3;
    return -(coefPsi / kRootPsiPerKsi) * RootOf(fci);
}

double FinalTensionLimit(double coef, double lambda, double fc, CodeEdition designCode,
                         std::optional<double> bound) {
    const double l = designCode.Is(Edition::Lrfd7th) ? lambda : 1.0;  // lambda from the 7th edition
    return Bounded(coef * l * RootOf(fc), bound);
}

double FixedReleaseTensionLimit(double fci) {
    return std::max(-0.0948 * RootOf(fci), -0.2);
}

double TensionZoneForce(double ft, double fb, double h, double tf, double bt, double bw) {
    const double t = std::abs(ft);  // ksi, tension at the top
    if (fb + t <= 0.0) return 0.0;
    const double y = t / (fb + t) * h;  // in, depth of the tension zone below the top
    if (tf >= y) return 0.5 * t * y * bt;
    const double f1 = t * (y - tf) / y;  // ksi, at the underside of the top flange
    return 0.5 * f1 * (y - tf) * bw + 0.5 * (t + f1) * tf * bt;
}

double SplittingForce(double P) {
    return 0.04 * P;
}

double SplittingZoneLength(CodeEdition designCode, int sectionType, double h, double width,
                           double cgEnd, bool& known) {
    known = true;
    if (designCode.IsStandard()) {
        const double d = std::max(h - cgEnd, 0.8 * h);  // in
        return d / 4.0;
    }
    switch (sectionType) {
        case kSectionIGirder:
        case kSectionChannel:
        case kSectionDeckedBulbTee:
        case kSectionSpecial:  // any other shape: the general rule, a quarter of its height
            return h / 4.0;
        case kSectionBoxBeam:
        case kSectionUBeam:
            return std::min(h, width) / 4.0;
        case kSectionSlab:
            return width / 4.0;
        default:
            known = false;
            return h / 4.0;
    }
}

double HoldDownForce(double P, double angleDegrees, double drapeFraction) {
    const double force = P * std::sin(angleDegrees * std::numbers::pi / 180.0);  // kip
    return drapeFraction == 0.5 ? 2.0 * force : force;
}

}  // namespace kordel
