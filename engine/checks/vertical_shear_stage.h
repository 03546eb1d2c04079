// The vertical-shear stage's own helpers and methods, shared by its source files:
// vertical_shear.cpp (the stations, dv, the LRFD stirrups and the stage),
// vertical_shear_sectional.cpp (the sectional design model) and vertical_shear_vci_vcw.cpp (the
// Vci / Vcw methods of the LRFD simplified procedure and of the Standard Specifications).
#pragma once

#include <algorithm>
#include <cmath>

#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "engine/core/moment_sign.h"

namespace kordel::shear_stage {

// n / d, or `fallback` where d is 0 or the quotient is not a finite number.
inline double Quotient(double n, double d, double fallback = 0.0) {
    if (d == 0.0) return fallback;
    const double q = n / d;
    return std::isfinite(q) ? q : fallback;
}

// cot(theta) of an angle in degrees; 0 for an angle whose tangent is 0.
inline double Cot(double thetaDeg) {
    return Quotient(1.0, std::tan(Radians(thetaDeg)));
}

// Force of the tendons at `station`: the jacking force after the detailed losses, else the
// final effective force.
inline double TendonForce(const CKordelDoc& d, int station) {
    const bool detailed =
        d.m_nLossMethod == kLossLrfd6thDetailed && d.m_nLossMode == kLossesComputed;
    return detailed ? d.m_adPtForce[station] : d.m_adPtEffForce2[station];
}

// The side the shear section at station `s` is read on: that of its factored moment Mu, the
// span's over a simple support (SectionSide).
inline int ShearSectionSide(const CKordelDoc& d, int s) {
    return SectionSide(d.m_adMu[s], d.StationOverEndBearing(s));
}

// Lever arm of the strain-compatibility solution at station `s` for the moment sign `sign`
// (SectionSide of the station: the solver took the same side there), or 0 where the
// station was not solved (the code-formula lever arm then stands).
inline double StrainCompatArm(const CKordelDoc& d, int s, int sign) {
    if (d.m_bStrainCompatibility != 1) return 0.0;
    const StrainCompatResult& r = d.m_aStrainCompat[s];
    if (r.m_anConverged[sign] != 1) return 0.0;
    return r.m_adLeverArm[sign] > 0.0 ? r.m_adLeverArm[sign] : 0.0;
}

/// Method 1: theta, beta and Vc of the sectional design model at every station.
void ComputeSectionalModelVc(CKordelDoc& d, double lambda);
/// Method 2: Vci and Vcw of the LRFD simplified procedure.
void ComputeSimplifiedVc(CKordelDoc& d, double lambda);
/// Method 3: the shear design of the Standard Specifications.
void ComputeStandardShear(CKordelDoc& d, double lambda);

}  // namespace kordel::shear_stage
