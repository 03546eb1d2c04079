// Code provisions of the bond of pretensioned strand: its transfer length and its development
// length, bonded and debonded. Pure functions in US units (ksi, in; lengths returned in ft).
#pragma once

namespace kordel {

/// Factor K of the development length of a strand whose bond starts at the end of a debonded
/// length (in place of the bonded strand's 1.0 or 1.6).
// AASHTO LRFD 6th ed. Art. 5.11.4.3
inline constexpr double kDebondedStrandDevelopmentFactor = 2.0;

/// Transfer length, ft: `factor` strand diameters `db` (in), 60 db under the LRFD specifications
/// and 50 db under the Standard Specifications by default.
// AASHTO LRFD 6th ed. Art. 5.11.4.1; AASHTO Standard Specifications 17th ed. Art. 9.20.2.4
double StrandTransferLength(double factor, double db);

/// Development length of a strand, ft: K (fps - 2/3 fpe) db / 12 with the factor `K`, the strand
/// stress `fps` and the effective stress `fpe` (ksi) and the diameter `db` (in).
/// kDebondedStrandDevelopmentFactor gives the length of a debonded strand.
// AASHTO LRFD 6th ed. Art. 5.11.4.2, Eq. 5.11.4.2-1, and Art. 5.11.4.3; AASHTO Standard
// Specifications 17th ed. Art. 9.28
double StrandDevelopmentLength(double K, double fps, double fpe, double db);

}  // namespace kordel
