// Code provisions of vertical shear: the theta/beta tables of LRFD Appendix B5 and their lookup,
// theta and beta by the general-procedure formulas, the concrete resistance of the sectional
// model, Vci and Vcw of the LRFD simplified procedure and of the Standard Specifications, the
// stirrup area a stirrup zone layout provides at a point, and the LRFD stirrups, resistance,
// spacing limits and longitudinal reinforcement. Pure functions; the document's
// ComputeVerticalShear passes its members.
#pragma once

#include <algorithm>
#include <cmath>

#include "document/model_limits.h"
#include "document/results_shear.h"

namespace kordel::shear {

/// Strain axis of Table B5.2-1, ex x 1000.
extern const double kStrainAxis[kShearStrainAxisCount];
/// Shear-stress axis of Table B5.2-1, v / f'c.
extern const double kStressAxis[kShearStressAxisCount];
/// theta (degrees) of Table B5.2-1 [v/f'c row][strain column].
extern const double kThetaTable[kShearStressAxisCount][kShearStrainAxisCount];
/// beta of Table B5.2-1 [v/f'c row][strain column].
extern const double kBetaTable[kShearStressAxisCount][kShearStrainAxisCount];

/// Index of the last entry of axis[0..last] below `value`: 0 when axis[0] is not below it, `last`
/// when every entry up to `last` is.
int FindLastBelow(const double* axis, double value, int last);
/// Index of the first entry of axis[0..last] not below `value`: 0 for a value at or below
/// axis[0], `last` when every entry is below it.
int FindFirstNotBelow(const double* axis, double value, int last);

/// Value of `table` (Table B5.2-1 layout) at strain `ex` (not scaled) and `vfc` = v / f'c with
/// the bracketing indices of FindLastBelow / FindFirstNotBelow: linear in 1000 ex within a row,
/// then linear in v / f'c between the two rows; clamped to the first and last row and column.
// AASHTO LRFD 6th ed. Appendix B5, Table B5.2-1
double LookupB5(const double (&table)[kShearStressAxisCount][kShearStrainAxisCount], double ex,
                double vfc, const double* strainAxis, const double* stressAxis, int strainLower,
                int strainUpper, int stressLower, int stressUpper);

/// Net longitudinal tensile strain es of the general procedure at a station with the factored
/// moment `Mu` (k-ft) read on the side `side` (FlexureMomentSign: SectionSide of the station),
/// shear `Vu` and prestress component `Vp` (kip), depth `dv` (in), the tension steel `As` and
/// strands `Aps` (in2) with their moduli `Es`, `Ep` and the strand stress `fpo` (ksi):
/// (|M| / dv + |Vu - Vp| - Aps fpo) / (Es As + Ep Aps), |M| (k-in) not less than |Vu - Vp| dv.
/// The strands count on the positive-moment side where they are developed in tension
/// (`strands`), the bars `As` on both sides; with no such steel, or where the quotient has no
/// value, the strain's upper limit, 0.006.
// AASHTO LRFD 6th ed. Art. 5.8.3.4.2, Eq. 5.8.3.4.2-4
double GeneralProcedureStrain(double Mu, int side, double Vu, double Vp, double dv, double As,
                              double Aps, double fpo, double Es, double Ep, bool strands);

/// Longitudinal strain ex of Appendix B5 for the angle with cotangent `cot`, with the values of
/// GeneralProcedureStrain and the concrete modulus `Ec` (ksi) and area `Ac` (in2) on the flexural
/// tension side: (|M| / dv + 0.5 (Vu - Vp) cot theta - Aps fpo) / (2 (Es As + Ep Aps)), 12 |Mu|
/// in k-in; a negative strain is taken over 2 (Ec Ac + Es As + Ep Aps) in its place. The steel
/// counted as GeneralProcedureStrain counts it; 0.001 with none; never more than 0.001.
// AASHTO LRFD 6th ed. Appendix B5, Eq. B5.2-1 and B5.2-2
double AppendixB5Strain(double Mu, int side, double Vu, double Vp, double dv, double cot, double As,
                        double Aps, double fpo, double Es, double Ep, double Ec, double Ac,
                        bool strands);

/// theta (degrees) and beta of the general procedure from the strain es; es below 0 is taken as
/// 0 and es of 0.006 or more as 0.006.
struct ThetaBeta {
    double es = 0;     ///< es as used, after the limits
    double theta = 0;  ///< theta = 29 + 3500 es, degrees
    double beta = 0;   ///< beta = 4.8 / (1 + 750 es)
};
// AASHTO LRFD 6th ed. Art. 5.8.3.4.2, Eq. 5.8.3.4.2-1 and 5.8.3.4.2-3
ThetaBeta ThetaBetaByFormula(double es);

/// Concrete density factor lambda of density class `concreteType` (1 normal weight 1.0, 2 sand
/// lightweight 0.85, 3 all lightweight 0.75, 4 `lambdaGirder`, any other 1.0).
// AASHTO LRFD 6th ed. Art. 5.8.2.2
double ShearDensityFactor(int concreteType, double lambdaGirder);

/// Vc = 0.0316 beta lambda sqrt(f'c) bv dv, kip (f'c ksi, bv and dv in).
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-3
double SectionalVc(double beta, double lambda, double fc, double bv, double dv);

/// sqrt(f'c) in ksi of f'c in ksi; 0 for a strength that is not positive.
inline double SqrtKsi(double fc) {
    return fc > 0.0 ? std::sqrt(fc) : 0.0;
}
/// sqrt(f'c) of the Standard Specifications' psi formulas, returned in ksi: sqrt(1000 f'c) / 1000.
double SqrtPsiInKsi(double fc);

/// Mcr / Mmax of the Vci formulas: 100 when Mmax is 0, else |Mcr / Mmax| at most 100.
double VciMomentRatio(double Mcr, double Mmax);

/// LRFD Vci = 0.02 lambda sqrt(f'c) bv dv + Vd + Vi Mcre / Mmax, at least 0.06 lambda sqrt(f'c) bv
/// dv.
// AASHTO LRFD 6th ed. Art. 5.8.3.4.3, Eq. 5.8.3.4.3-1
double LrfdVci(double lambda, double fc, double bv, double dv, double Vd, double Vi, double ratio);
/// LRFD Vcw = (0.06 lambda sqrt(f'c) + 0.30 fpc) bv dv + Vp.
// AASHTO LRFD 6th ed. Art. 5.8.3.4.3, Eq. 5.8.3.4.3-3
double LrfdVcw(double lambda, double fc, double fpc, double bv, double dv, double Vp);
/// Standard Specifications Vci = 0.6 lambda sqrt(f'c) b' d + Vd + Vi Mcr / Mmax, at least
/// 1.7 lambda sqrt(f'c) b' d (psi roots, result kip).
// AASHTO Standard Specifications 17th ed. Art. 9.20.2.2, Eq. 9-27
double StandardVci(double lambda, double fc, double bv, double d, double Vd, double Vi,
                   double ratio);
/// Standard Specifications Vcw = (3.5 lambda sqrt(f'c) + 0.3 fpc) b' d + Vp (psi root).
// AASHTO Standard Specifications 17th ed. Art. 9.20.2.3, Eq. 9-29
double StandardVcw(double lambda, double fc, double fpc, double bv, double d, double Vp);

/// n / d, or `fallback` where d is 0 or the quotient is not a finite number.
inline double QuotientOr(double n, double d, double fallback) {
    if (d == 0.0) return fallback;
    const double q = n / d;
    return std::isfinite(q) ? q : fallback;
}

/// n / d, or 0 where d is 0 or the quotient is not a finite number.
inline double QuotientOrZero(double n, double d) {
    return QuotientOr(n, d, 0.0);
}

// ---- Stirrups, resistance and the longitudinal reinforcement of the LRFD methods --------------
// Stirrup areas Av are per foot of girder (in2/ft), so the spacing s of the code's equations is
// 12 in. The Vc of the simplified procedure (Vcw) holds Vp already: `vcHoldsVp` leaves Vp out
// where the sectional model adds it.

/// Shear Vs (kip) the stirrups must carry: Vu / phi - Vc - Vp, at least 0, with `demand` = Vu /
/// phi (kip); Vp left out when `vcHoldsVp`.
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-1
inline double RequiredStirrupShear(double demand, double Vc, double Vp, bool vcHoldsVp) {
    return std::max(vcHoldsVp ? demand - Vc : demand - Vc - Vp, 0.0);
}

/// Vs = Av fy dv cot(theta) / s of vertical stirrups, kip, with cot(theta) `cot`, Av in2/ft, fy
/// ksi and dv in.
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-4
inline double StirrupShear(double cot, double Av, double fy, double dv) {
    return cot * Av * fy * dv / 12.0;
}

/// The same Vs written with tan(theta): Av fy dv / (s tan(theta)), kip; 0 where tan(theta) is 0
/// or the quotient is not finite.
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-4
inline double StirrupShearByTan(double Av, double fy, double dv, double tanTheta) {
    return QuotientOrZero(Av * fy * dv, 12.0 * tanTheta);
}

/// cot(theta) of the simplified procedure where Vci governs: 1 + 3 fpc / sqrt(f'c), within 0
/// (a tensile fpc: the stirrups are then not counted) and 1.8; fpc and f'c in ksi.
// AASHTO LRFD 6th ed. Art. 5.8.3.4.3, Eq. 5.8.3.4.3-4
inline double SimplifiedCotTheta(double fpc, double fc) {
    return std::clamp(1.0 + QuotientOrZero(3.0 * fpc, SqrtKsi(fc)), 0.0, 1.8);
}

/// Stirrup area (in2/ft) for the shear Vs (kip): s Vs tan(theta) / (fy dv), Eq. 5.8.3.3-4 solved
/// for Av; 0 where fy dv is 0.
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-4
inline double RequiredStirrupArea(double Vs, double tanTheta, double fy, double dv) {
    return QuotientOrZero(12.0 * Vs * tanTheta, fy * dv);
}

/// Minimum transverse reinforcement, in2/ft: 0.0316 lambda sqrt(f'c) bv s / fy (f'c and fy in ksi,
/// bv in); 0 where fy is 0.
// AASHTO LRFD 6th ed. Art. 5.8.2.5, Eq. 5.8.2.5-1
inline double MinimumStirrupArea(double lambda, double fc, double bv, double fy) {
    return QuotientOrZero(12.0 * 0.0316 * lambda * SqrtKsi(fc) * bv, fy);
}

/// A nominal shear resistance and the upper limit it is held to, kip.
struct ShearResistance {
    double Vn = 0;     ///< the nominal resistance, never above VnMax
    double VnMax = 0;  ///< its upper limit
};

/// Nominal shear resistance Vn, kip: the lesser of Vc + Vs + Vp and the upper limit
/// 0.25 f'c bv dv + Vp (VnMax); Vp left out of both when `vcHoldsVp`. `Vs` is the shear of all
/// the stirrups provided: the resistance is what the section carries, whatever the demand (the
/// Vs of the longitudinal reinforcement, held to Vu / phi, is another quantity).
// AASHTO LRFD 6th ed. Art. 5.8.3.3, Eq. 5.8.3.3-1 and 5.8.3.3-2
inline ShearResistance NominalShearResistance(double Vc, double Vs, double Vp, double fc, double bv,
                                              double dv, bool vcHoldsVp) {
    const double crushing = 0.25 * fc * bv * dv;
    const double VnMax = vcHoldsVp ? crushing : crushing + Vp;
    const double Vn = vcHoldsVp ? Vc + Vs : Vc + Vs + Vp;
    return {std::min(Vn, VnMax), VnMax};
}

/// Shear stress (ksi) at which the stirrup spacing limits tighten: 0.125 f'c.
// AASHTO LRFD 6th ed. Art. 5.8.2.7
inline double StirrupSpacingStressLimit(double fc) {
    return 0.125 * fc;
}

/// Maximum stirrup spacing, in: 0.8 dv, at most 24 in, where the shear stress `vu` lies below
/// `limit` (StirrupSpacingStressLimit); else 0.4 dv, at most 12 in.
// AASHTO LRFD 6th ed. Art. 5.8.2.7, Eq. 5.8.2.7-1 and 5.8.2.7-2
inline double MaxStirrupSpacing(double vu, double limit, double dv) {
    return vu < limit ? std::min(0.8 * dv, 24.0) : std::min(0.4 * dv, 12.0);
}

/// Flexure term of the longitudinal reinforcement demand, kip: |Mu| / (phi dv) with Mu in k-ft,
/// dv in in; 0 where phi dv is 0.
// AASHTO LRFD 6th ed. Art. 5.8.3.5, Eq. 5.8.3.5-1
inline double LongitudinalFlexureForce(double Mu, double phi, double dv) {
    return QuotientOrZero(12.0 * std::fabs(Mu), phi * dv);
}

/// Shear term of the longitudinal reinforcement demand before the stirrups: |Vu / phi - Vp|, kip
/// (Vu / phi taken as 0 where phi is 0).
// AASHTO LRFD 6th ed. Art. 5.8.3.5, Eq. 5.8.3.5-1
inline double LongitudinalShearForce(double Vu, double phi, double Vp) {
    return std::fabs(QuotientOrZero(Vu, phi) - Vp);
}

/// Longitudinal reinforcement demand, kip: flexure + (shear - 0.5 Vs) cot(theta), with the terms
/// of LongitudinalFlexureForce and LongitudinalShearForce.
// AASHTO LRFD 6th ed. Art. 5.8.3.5, Eq. 5.8.3.5-1
inline double LongitudinalTensionDemand(double flexure, double shear, double Vs, double cot) {
    return flexure + (shear - 0.5 * Vs) * cot;
}

/// Longitudinal reinforcement demand at the inside edge of a simple span's bearing, where the
/// moment is nil, kip: (Vu / phi - Vp - 0.5 Vs) cot(theta) of the critical section (Vu / phi
/// taken as 0 where phi is 0).
// AASHTO LRFD 6th ed. Art. 5.8.3.5, Eq. 5.8.3.5-2
inline double LongitudinalTensionAtBearing(double Vu, double phi, double Vp, double Vs,
                                           double cot) {
    const double demand = QuotientOrZero(Vu, phi) - Vp;
    return (demand - 0.5 * Vs) * cot;
}

/// Tensile capacity of the longitudinal steel on the flexural tension side, kip: Aps fps + As fy.
// AASHTO LRFD 6th ed. Art. 5.8.3.5, Eq. 5.8.3.5-1
inline double LongitudinalTensionCapacity(double Aps, double fps, double As, double fy) {
    return Aps * fps + As * fy;
}

// ---- Stirrups and resistance of the Standard Specifications ------------------------------------
// The psi formulas of the Standard Specifications in ksi: sqrt(f'c) is SqrtPsiInKsi. Stirrup areas
// Av are per foot of girder (in2/ft), so the spacing s is 12 in; depths in in, forces in kip.

/// Depth d of the shear design, in: the depth `d` to the steel, not less than 0.80 of the height
/// `h` of the composite section.
// AASHTO Standard Specifications 17th ed. Art. 9.20.2.2
inline double StandardShearDepth(double d, double h) {
    return std::max(d, 0.8 * h);
}

/// Tensile stress of the cracking moment Mcr of the Vci formula, ksi: 6 sqrt(f'c) (psi).
// AASHTO Standard Specifications 17th ed. Art. 9.20.2.2, Eq. 9-28
inline double StandardCrackingStress(double fc) {
    return 6.0 * SqrtPsiInKsi(fc);
}

/// Concrete resistance of a reinforced member, kip: 2 lambda sqrt(f'c) b' d (psi), which
/// continuous girders may take near interior supports.
// AASHTO Standard Specifications 17th ed. Art. 9.20.2.1 and Art. 8.16.6.2.1
inline double StandardReinforcedVc(double lambda, double fc, double bv, double d) {
    return 2.0 * lambda * SqrtPsiInKsi(fc) * bv * d;
}

/// Shear the stirrups must carry, kip: Vu / phi - Vc, not below 0 (0 where phi is 0).
// AASHTO Standard Specifications 17th ed. Art. 9.20.1.3, Eq. 9-26; Art. 9.20.3.1
inline double StandardRequiredStirrupShear(double Vu, double phi, double Vc) {
    return std::max(QuotientOrZero(Vu, phi) - Vc, 0.0);
}

/// Largest shear the stirrups may be credited with, kip: 8 sqrt(f'c) b' d (psi).
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.1
inline double StandardMaxStirrupShear(double fc, double bv, double d) {
    return 8.0 * SqrtPsiInKsi(fc) * bv * d;
}

/// Stirrup area for the shear `Vs`, in2/ft: Vs s / (fy d) with s = 12 in (0 where fy d is 0).
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.1, Eq. 9-30
inline double StandardRequiredStirrupArea(double Vs, double fy, double d) {
    return QuotientOrZero(12.0 * Vs, fy * d);
}

/// Least stirrup area, in2/ft: 50 b' s / fy (psi) with s = 12 in (0 where fy is 0).
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.3, Eq. 9-31
inline double StandardMinimumStirrupArea(double bv, double fy) {
    return QuotientOrZero(50.0 * bv * 12.0, fy * 1000.0);
}

/// Stirrup shear above which the largest spacing is halved, kip: 4 sqrt(f'c) b' d (psi).
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.2
inline double StandardSpacingShearLimit(double fc, double bv, double d) {
    return 4.0 * SqrtPsiInKsi(fc) * bv * d;
}

/// Largest stirrup spacing, in: 0.75 h or 24 in, whichever is less, halved where the stirrup
/// shear `Vs` exceeds `limit` (StandardSpacingShearLimit).
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.2
inline double StandardMaxStirrupSpacing(double h, double Vs, double limit) {
    const double spacing = std::min(0.75 * h, 24.0);  // in
    return Vs > limit ? spacing / 2.0 : spacing;
}

/// Shear carried by the stirrups `Av` (in2/ft) of yield strength `fy` (ksi) over the depth `d`
/// (in), kip: Av fy d / s with s = 12 in.
// AASHTO Standard Specifications 17th ed. Art. 9.20.3.1, Eq. 9-30
inline double StandardStirrupShear(double Av, double fy, double d) {
    return Av * fy * d / 12.0;
}

/// Nominal shear resistance Vn = Vc + Vs, kip, the stirrup shear `Vs` counted up to `VsMax`
/// (StandardMaxStirrupShear), and its upper limit Vc + VsMax (VnMax).
// AASHTO Standard Specifications 17th ed. Art. 9.20.1.3, Eq. 9-26; Art. 9.20.3.1
inline ShearResistance StandardNominalShearResistance(double Vc, double Vs, double VsMax) {
    return {Vc + std::min(Vs, VsMax), Vc + VsMax};
}

/// Stirrup area (in2/ft) the zones provide at `xg` ft from the girder's left end. The zone is
/// the first whose end is not below xg. Bar layouts: a point within the bars gets the zone's
/// area; a point in the zone's leading gap gets the previous zone's area in the first half of a
/// gap of 2 ft or less, or within 1 ft of the start of a longer gap, the zone's own area in the
/// second half of a short gap or within 1 ft of the zone end, else 0. Steel-area zones: the
/// zone's area within its length, else 0.
double StirrupAreaAt(const double (*zones)[kStirrupZoneValueCount], int zoneCount, bool barLayout,
                     double xg);

}  // namespace kordel::shear
