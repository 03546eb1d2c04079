// Code provisions of the flexural strength stage that its other homes do not hold: the modulus of
// rupture of a concrete with its coefficient and density factor, and the development-length factor
// of a debonded strand. Pure functions in US units (ksi); the document's ComputeFlexuralStrength
// passes its members.
#pragma once

namespace kordel {

/// Factor K of the development length of a strand whose bond starts at the end of a debonded
/// length (in place of the bonded strand's 1.0 or 1.6).
// AASHTO LRFD 6th ed. Art. 5.11.4.3
inline constexpr double kDebondedStrandDevelopmentFactor = 2.0;

/// Modulus of rupture fr = coef lambda sqrt(f'c), ksi, positive, with the coefficient `coef` on
/// sqrt(f'c) (ksi; RuptureCoefficient gives it by edition and density class), the density
/// factor `lambda` and f'c `fc` (ksi); a strength below 0 counts as 0.
// AASHTO LRFD 6th ed. Art. 5.4.2.6; AASHTO Standard Specifications 17th ed. Art. 9.15.2.3
double ModulusOfRupture(double coef, double lambda, double fc);

}  // namespace kordel
