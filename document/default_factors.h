// Specification defaults that more than the factor routine needs.
#pragma once

namespace kordel {

/// Strength I factor on the time-dependent restraint moments by specification (1 LRFD, any
/// other value the Standard Specifications).
double DefaultRestraintFactor(int specification);

/// The load and resistance factors that automatic factors take under `specification` (1 LRFD,
/// any other value the Standard Specifications): those SetDefaultFactors sets.
struct CodeFactors {
    double serviceILiveLoad;    // Service I, LL
    double serviceIIILiveLoad;  // Service III, LL
    double strengthIDead;       // Strength I, DC
    double strengthIWearing;    // Strength I, DW
    double strengthILiveLoad;   // Strength I, LL + IM
    double strengthIIDead;      // Strength II, DC
    double strengthIIWearing;   // Strength II, DW
    double strengthIILiveLoad;  // Strength II, LL + IM
    double phiShear;            // resistance factor, shear
    double phiFlexure;          // resistance factor, flexure
};
CodeFactors AutomaticFactors(int specification);

/// Stress of the bonded bars that take the tension at release, ksi, under LRFD (`lrfd`) or the
/// Standard Specifications, for bars of yield stress `fy` (ksi) and grade `longitudinalGrade`.
double TensionTieSteelStress(bool lrfd, double fy, int longitudinalGrade);

}  // namespace kordel
