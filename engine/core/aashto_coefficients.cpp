// Code coefficients of the concrete: modulus of rupture and the stress-block factors.
#include "engine/core/aashto_coefficients.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"

namespace kordel {

double ModulusOfRupture(double coef, double lambda, double fc) {
    return coef * lambda * std::sqrt(std::max(fc, 0.0));
}

double RuptureCoefficient(CodeEdition designCode, int densityClass, const RuptureFactors& f) {
    // Standard Specifications 9.15.2.3 and 8.15.2.1.1: 7.5, 6.3, 5.5 sqrt(f'c psi), that is
    // the psi coefficient over sqrt(1000) on sqrt(f'c ksi).
    static const double kStandardPsi[] = {7.5, 6.3, 5.5};  // classes 1, 2, 3
    constexpr double kOtherClass = 0.37;
    if (designCode.IsStandard()) {
        return densityClass >= kConcreteNormalWeight && densityClass <= kConcreteAllLightweight
                   ? kStandardPsi[densityClass - 1] / std::sqrt(1000.0)
                   : kOtherClass;
    }
    switch (densityClass) {
        case kConcreteNormalWeight:
            // The editions before the 6th take the minimum-reinforcement coefficient.
            return designCode.Before(Edition::Lrfd6th) ? f.minReinf : f.generic;
        case kConcreteSandLightweight:
            return f.sandLightweight;
        case kConcreteAllLightweight:
            return f.allLightweight;
        case kConcreteLightweight:
            return f.generic;
        default:
            return kOtherClass;
    }
}

double StressBlockAlpha1(double fc, CodeEdition designCode) {
    if (designCode.Is(Edition::Lrfd7th) && fc > 10.0)
        return std::max(0.75, 0.85 - 0.02 * (fc - 10.0));
    return 0.85;
}

double StressBlockBeta1(double fc) {
    if (fc <= 4.0) return 0.85;
    return std::max(0.65, 0.85 - 0.05 * (fc - 4.0));
}

RuptureFactors UserRuptureFactors(const MaterialsModel& m) {
    return {static_cast<double>(m.m_fFrGeneric), static_cast<double>(m.m_fFrMinReinf),
            static_cast<double>(m.m_fFrSandLightweight),
            static_cast<double>(m.m_fFrAllLightweight)};
}

}  // namespace kordel
