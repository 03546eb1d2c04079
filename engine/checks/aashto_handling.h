// Code provisions of the handling checks: the modulus of rupture of a handling stage and the area
// of the tension-tie steel that carries the tensile force of the concrete above the neutral axis.
// Pure functions in US units (ksi, in, kip).
#pragma once

#include <optional>

#include "document/code_edition.h"
#include "engine/core/aashto_coefficients.h"

namespace kordel {

/// Modulus of rupture of a handling stage, ksi, negative (tension): under LRFD -0.24 sqrt(f'c);
/// under the Standard Specifications -7.5, -6.3 and -5.5 sqrt(f'c psi) for density classes 1
/// (normal weight), 2 (sand-lightweight) and 3 (all-lightweight). Any other class takes the
/// all-lightweight value, the smallest. 0 for a strength that is not positive.
/// AASHTO LRFD 6th ed. Art. 5.4.2.6; AASHTO Standard Specifications 17th ed. Art. 9.15.2.3
double HandlingRuptureStress(CodeEdition designCode, int densityClass, double fc);

/// Modulus of rupture of a handling stage of concrete strength `fc` (ksi), positive, as its
/// cracking moments and the stability of the girder take it. Under the Standard Specifications
/// the stage's rupture stress of its stress tables, -HandlingRuptureStress (7.5, 6.3 or 5.5
/// sqrt(f'c psi) by density class): one rupture stress for the stage. Under LRFD coef lambda
/// sqrt(f'c), coef the design's RuptureCoefficient of `densityClass` with the user's `factors`.
/// AASHTO LRFD 6th ed. Art. 5.4.2.6; AASHTO Standard Specifications 17th ed. Art. 9.15.2.3 and
/// 9.18.2.1
double HandlingCrackingRupture(CodeEdition designCode, int densityClass, double lambda,
                               const RuptureFactors& factors, double fc);

/// Concrete stress limits of a handling stage, ksi (compression positive).
struct HandlingStressLimits {
    double tension = 0;      ///< tension limit, negative
    double compression = 0;  ///< compression limit
    double rupture = 0;      ///< modulus of rupture, negative
};

/// The limits of a handling stage of concrete strength `fc` (ksi): tension by ReleaseTensionLimit
/// (`tensionCoef` on lambda sqrt(f'c), with at most `tensionBound` ksi where its rule is bounded),
/// compression `compressionCoef` f'c and the rupture stress by HandlingRuptureStress. All 0 where
/// the strength is not positive.
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.1 and 5.9.4.1.2, Table 5.9.4.1.2-1; AASHTO Standard
/// Specifications 17th ed. Art. 9.15.2.1
HandlingStressLimits HandlingStageLimits(CodeEdition designCode, int densityClass, double lambda,
                                         double tensionCoef, std::optional<double> tensionBound,
                                         double compressionCoef, double fc);

/// Area (in2) of bonded steel that carries the tensile force of the concrete above the neutral
/// axis at the stress `fs` (ksi): T / fs with T of TensionZoneForce(ft, fb, h, tf, btf, bw) (top
/// fibre in tension `ft`, bottom fibre in compression `fb`, ksi; depth `h`, top flange `tf` thick
/// and `btf` wide, web `bw` wide, in), `fs` positive. 0 unless the top is in tension (ft < 0)
/// over a compressed bottom (fb > 0).
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1 (bonded reinforcement sufficient to
/// resist the tensile force in the concrete)
double TensionTieSteelArea(double fb, double ft, double h, double tf, double btf, double bw,
                           double fs);

}  // namespace kordel
