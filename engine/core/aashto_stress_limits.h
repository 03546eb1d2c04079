// Concrete stress limits of prestressed girders, the bonded steel of a tension zone at release,
// the end-zone splitting steel and the hold-down force of draped strands. Stresses in ksi,
// compression positive, tension negative; strengths in ksi.
#pragma once

#include <optional>

#include "document/code_edition.h"
#include "document/results_stresses.h"

namespace kordel {

/// Release tension limit `coef` lambda sqrt(f'ci) (`coef` negative), with at most `bound` ksi of
/// tension where its rule is bounded (StressLimitTensionBound: 0.2 ksi of the 0.0948 sqrt(f'ci)
/// rule).
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1
double ReleaseTensionLimit(double coef, double lambda, double fci, std::optional<double> bound);

/// The least f'ci (ksi) at which the release tension `ft` (ksi, negative) lies within
/// ReleaseTensionLimit(coef, lambda, f'ci, bound): (ft / (coef lambda))^2. 0 for a stress that is
/// not tension; +infinity where no strength admits it: a tension past the bound, a coefficient
/// that allows no tension, or a stress that is not a number.
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1
double ReleaseStrengthForTension(double ft, double coef, double lambda,
                                 std::optional<double> bound);

/// The least f'ci (ksi) at which the release compression `fc` (ksi) lies within the limit
/// `coef` f'ci: fc / coef. 0 for a stress that is not compression; +infinity where no strength
/// admits it (a coefficient not above 0, or a stress that is not a number).
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.1; Standard Specifications Art. 9.15.2.1
double ReleaseStrengthForCompression(double fc, double coef);

/// Release tension limit where bonded reinforcement carries the tension zone. LRFD:
/// -0.24 lambda sqrt(f'ci). Standard Specifications by concrete density class (1 normal weight
/// 7.5, 2 sand-lightweight 6.3, 3 and 4 all-lightweight and lightweight 5.5 sqrt(f'ci) psi).
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2; AASHTO Standard Specifications Art. 9.15.2.1
double ReleaseTensionLimitWithSteel(CodeEdition designCode, int concreteType, double lambda,
                                    double fci);

/// Final tension limit `coef` sqrt(f'c) (`coef` negative); under the 7th edition
/// `coef` lambda sqrt(f'c). At most `bound` ksi of tension where the edition's table bounds the
/// rule (StressLimitTensionBound: 0.3 ksi of the severe-corrosion rule and 0.6 ksi of the
/// others under the 7th edition).
/// AASHTO LRFD 7th ed. Art. 5.9.4.2.2, Table 5.9.4.2.2-1 (lambda and the bounds); 6th ed.
/// Art. 5.9.4.2.2, Table 5.9.4.2.2-1
double FinalTensionLimit(double coef, double lambda, double fc, CodeEdition designCode,
                         std::optional<double> bound);

/// Whether the final tension limit (FinalTensionLimit) applies to `fibre` (a ServiceStressEntry)
/// of a final service combination, positive or negative moment envelope. The limit holds in the
/// precompressed tensile zone, concrete that the prestress compresses and the service loads pull:
/// the bottom fibre of the girder. The top fibre is checked for compression only: under positive
/// moment the loads press it, and over a pier of a girder made continuous the negative moment is
/// carried by the deck reinforcement, designed as reinforced concrete. The stresses are stored in
/// ksi and judged by this one rule whatever units the report prints.
/// AASHTO LRFD 6th ed. Art. 5.9.4.2.2, Table 5.9.4.2.2-1 (8th ed. Table 5.9.2.3.2b-1: tension in
/// the precompressed tensile zone), Art. 5.2 (precompressed tensile zone), Art. 5.14.1.4 (girders
/// made continuous); AASHTO Standard Specifications 17th ed. Art. 9.15.2.2(b), Art. 9.7.2
constexpr bool FinalTensionLimitApplies(int fibre) {
    return fibre == kServiceBottom;
}

/// The fixed release tension limit that decides where bonded steel is needed:
/// -0.0948 sqrt(f'ci), at most 0.2 ksi of tension.
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1
double FixedReleaseTensionLimit(double fci);

/// Tensile force of the concrete above the neutral axis at release, kip, for top stress `ft`
/// (negative, tension) and bottom stress `fb` (positive) over height `h`; the zone lies in the
/// top flange (`tf` thick, `bt` wide) and, below it, in the web (`bw` wide). All in inches.
/// AASHTO LRFD 6th ed. Art. 5.9.4.1.2 (tension force computed on an uncracked section)
double TensionZoneForce(double ft, double fb, double h, double tf, double bt, double bw);

/// Splitting force at transfer, 4 percent of the anchored prestressing force `P` (kip).
/// AASHTO LRFD 6th ed. Art. 5.10.10.1, Eq. 5.10.10.1-1; Standard Specifications Art. 9.22.1
double SplittingForce(double P);

/// Length from the girder end over which the splitting steel is placed, in. LRFD: h / 4 for
/// I-girders, channels, decked bulb-tees and special sections (the general rule, h the member's
/// dimension the splitting acts across), the smaller of h and the width over 4 for boxes and
/// U-beams, the width over 4 for slabs. Standard Specifications: d / 4 with d = h - strand
/// centroid at the end, d not less than 0.8 h. `known` is set false for an unknown LRFD section
/// type, which takes h / 4.
/// AASHTO LRFD 6th ed. Art. 5.10.10.1; Standard Specifications Art. 9.22.1
double SplittingZoneLength(CodeEdition designCode, int sectionType, double h, double width,
                           double cgEnd, bool& known);

/// Hold-down force of draped strands, kip: P sin(angle), `angleDegrees` in degrees; doubled when
/// the single hold-down point at midspan (drape fraction 0.5) takes both slopes.
/// PCI Design Handbook 7th ed. Sect. 8.2.3 (hold-down force of draped strands)
double HoldDownForce(double P, double angleDegrees, double drapeFraction);

}  // namespace kordel
