// Specification defaults that more than the factor routine needs.
#pragma once

#include "document/code_edition.h"

namespace kordel {

/// Strength I factor on the time-dependent restraint moments under the design code `designCode`.
double DefaultRestraintFactor(CodeEdition designCode);

/// The load and resistance factors that automatic factors take under the design code
/// `designCode`: those SetDefaultFactors sets.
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
CodeFactors AutomaticFactors(CodeEdition designCode);

/// Stress of the bonded bars that take the tension at release, ksi, under the design code
/// `designCode`, for bars of yield stress `fy` (ksi) and grade `longitudinalGrade`.
double TensionTieSteelStress(CodeEdition designCode, double fy, int longitudinalGrade);

}  // namespace kordel
