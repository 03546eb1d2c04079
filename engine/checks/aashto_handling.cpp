/*
 * Gives the concrete limits of a handling stage and the steel that ties its tension zone.
 * HandlingStageLimits keeps the negative rupture stress of HandlingRuptureStress. Under the
 * Standard Specifications, HandlingCrackingRupture negates that stress to make it positive.
 * TensionTieSteelArea divides a tension-zone force by the steel stress.
 */
#include "engine/checks/aashto_handling.h"

#include <cmath>

#include "document/model_materials.h"
#include "engine/core/aashto_stress_limits.h"

namespace kordel {

double HandlingRuptureStress(CodeEdition designCode, int densityClass, double fc) {
    // The negated test also sends a NaN strength to 0.
    if (!(fc > 0)) return 0.0;
    if (designCode.IsLrfd()) return -0.24 * std::sqrt(fc);
    double psi = 5.5;  // all-lightweight, and any class the Specifications do not name
    if (densityClass == kConcreteNormalWeight) psi = 7.5;
    if (densityClass == kConcreteSandLightweight) psi = 6.3;
    // Dividing by sqrt(1000) turns the psi coefficient into ksi: normal weight at fc = 5 gives
    // -7.5 / 31.62 x 2.236 = -0.530 ksi.
    return -psi / std::sqrt(1000.0) * std::sqrt(fc);
}

double HandlingCrackingRupture(CodeEdition designCode, int densityClass, double lambda,
                               const RuptureFactors& factors, double fc) {
    // The LRFD value comes back positive while the Standard one is flipped, so both branches share
    // one sign.
    if (designCode.IsStandard()) return -HandlingRuptureStress(designCode, densityClass, fc);
    return ModulusOfRupture(RuptureCoefficient(designCode, densityClass, factors), lambda, fc);
}

HandlingStressLimits HandlingStageLimits(CodeEdition designCode, int densityClass, double lambda,
                                         double tensionCoef, std::optional<double> tensionBound,
                                         double compressionCoef, double fc) {
    HandlingStressLimits limits;
    // All three limits stay 0.
    if (!(fc > 0)) return limits;
    limits.tension = ReleaseTensionLimit(tensionCoef, lambda, fc, tensionBound);
    limits.compression = compressionCoef * fc;
    limits.rupture = HandlingRuptureStress(designCode, densityClass, fc);
    return limits;
}

double TensionTieSteelArea(double fb, double ft, double h, double tf, double btf, double bw,
                           double fs) {
    // A NaN stress also fails these tests and gives 0.
    if (!(ft < 0) || !(fb > 0)) return 0.0;
    return TensionZoneForce(ft, fb, h, tf, btf, bw) / fs;
}

}  // namespace kordel
