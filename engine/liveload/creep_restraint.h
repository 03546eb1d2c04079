// The provisions of the restraint-moment analysis of precast girders made continuous (NCHRP Report
// 322 with the creep and shrinkage functions of ACI 209): time functions, size factors and time
// grids; the strand stresses and their losses; the differential shrinkage of deck and girder; the
// restraint moments of one step and their distribution to the supports.
//
// Pure functions; inside the analysis everything is in pounds, inches and psi, ages in days, and
// the moments of the restraint in kip-ft.
#pragma once

#include <cmath>
#include <vector>

namespace kordel {

/// Creep time function c(t) = t^0.6 / (10 + t^0.6), t in days after loading (0 before).
// ACI 209R-92 Art. 2.5, Eq. 2-8
double RestraintCreepTime(double t);

/// Shrinkage time function of the steam-cured girder g(t) = t / (55 + t), t in days (0 before).
// ACI 209R-92 Art. 2.5, Eq. 2-10
double GirderShrinkageTime(double t);

/// Shrinkage time function of the moist-cured deck d(t) = t / (35 + t), t in days (0 before).
// ACI 209R-92 Art. 2.5, Eq. 2-9
double DeckShrinkageTime(double t);

/// Modulus of concrete Ec = 33 w^1.5 sqrt(f'c), psi, with w in pcf and f'c in psi; 0 for a
/// strength or unit weight of 0 or less.
// ACI 318-11 Art. 8.5.1; AASHTO Standard Specifications 17th ed. Art. 8.7.1
double ConcreteModulusPsi(double fcPsi, double wPcf);

/// Relaxation ratio r(f) = max(f / fpy - 0.55, 0.05) of a strand at stress f (psi) of yield
/// strength fpy (psi); 0.05 when fpy is 0 or less.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (intrinsic relaxation, log t / K (f / fpy - 0.55))
double RelaxationRatio(double f, double fpy);

/// Volume-to-surface factor of creep: 1.145 - 0.093 VS, but 0.68 for VS above 5 in.
// NCHRP Report 322, App. A (after ACI 209R-92 Art. 2.5.5, Eq. 2-21)
double CreepSizeFactor(double VS);

/// Volume-to-surface factor of shrinkage: 1.13 - 0.0886 VS (VS in in).
// NCHRP Report 322, App. A (after ACI 209R-92 Art. 2.5.5, Eq. 2-22)
double ShrinkageSizeFactor(double VS);

/// The standard ages of the time steps, days: 1, 3, 6, 11, ..., 50000 (36 ages).
const std::vector<double>& RestraintStandardAges();

/// Ages of the steps from transfer to continuity: the standard ages not greater than `tc`, then
/// `tc` itself.
std::vector<double> AgesToContinuity(double tc);

/// Time points after continuity made at age `tc` (days): tc, then for each standard age a_j in
/// order a_j + tc when a_j - a_(j-1) <= tc (always for the first), else a_j itself; every
/// candidate below 10000 is taken, and the first that reaches 10000 is replaced by 10000 and ends
/// the list.
std::vector<double> TimePointsAfterContinuity(double tc);

/// The carry-over factor of an interior support between two interior spans,
/// f = (6 (c + 1) - 3) / (1 - 4 (c + 1)^2), c the relative width of the continuity connection.
// NCHRP Report 322, Ch. 3 (moment distribution of the restraint moments of interior spans)
double InteriorRestraintFactor(double c);

/// The creep factors of one time step of an aging creep coefficient phi with the mean-age
/// exponent beta: b = 1 - exp(-beta phi) and a = b / (beta phi) (1 when beta phi is 0).
struct StepCreepFactors {
    double a;
    double b;
};
// NCHRP Report 322, Ch. 3 (rate-of-creep method with the aging coefficient)
StepCreepFactors StepCreep(double phi, double t0, double t1);

// ---- Strand stresses and losses of the analysis (psi)
// --------------------------------------------

/// Modulus of the strands, psi; and in ksi where the deck's modulus is taken in ksi.
inline constexpr double kRestraintStrandModulusPsi = 29.0e6;
inline constexpr double kRestraintStrandModulusKsi = 29000.0;

/// Constants of the strands' intrinsic relaxation: the divisor K of the log-time law and the
/// yield strength fpy (psi) of 270-ksi strand.
struct RelaxationConstants {
    double K;
    double fpy;  ///< psi
};
/// K = 45 and fpy = 243,000 psi (0.90 fpu) for low-relaxation strand; K = 10 and fpy =
/// 230,000 psi for stress-relieved strand.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (intrinsic relaxation, log t / K (f / fpy - 0.55))
inline RelaxationConstants StrandRelaxationConstants(bool lowRelaxation) {
    return lowRelaxation ? RelaxationConstants{45.0, 243000.0}
                         : RelaxationConstants{10.0, 230000.0};
}

/// Growth of the relaxation's log-time, log10(24 (t1 + tt)) - log10(24 (t0 + tt)), from age t0
/// to age t1 (days) of strands released at age tt; 0 while either time since the tensioning is
/// not positive.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (log t, t in hours)
inline double RelaxationLogTimeStep(double t0, double t1, double tt) {
    if (!(t0 + tt > 0.0) || !(t1 + tt > 0.0)) return 0.0;  // no time since release yet
    return std::log10((t1 + tt) / (t0 + tt));
}

/// Relaxation of strands at stress f (psi) over a growth `dLogTime` of the log-time:
/// f dLogTime (f / fpy - 0.55, at least 0.05) / K, psi.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (intrinsic relaxation, log t / K (f / fpy - 0.55))
inline double RelaxationLoss(double f, double dLogTime, const RelaxationConstants& r) {
    return f * dLogTime * RelaxationRatio(f, r.fpy) / r.K;
}

/// Relaxation from the tensioning to the release at age tt (days) of strands tensioned to fpi
/// (psi): log10(24 tt) fpi (fpi / fpy - 0.55, at least 0.05) / K, psi. tt > 0.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (intrinsic relaxation, log t / K (f / fpy - 0.55))
inline double RelaxationBeforeRelease(double fpi, double tt, const RelaxationConstants& r) {
    return RelaxationLoss(fpi, std::log10(24.0 * tt), r);
}

/// Relaxation per psi of strand stress over a growth `dLogTime` of the log-time, the ratio taken
/// at the stress `f` (psi): dLogTime (f / fpy - 0.55, at least 0.05) / K.
// PCI Bridge Design Manual, 3rd ed., Art. 8.6 (intrinsic relaxation, log t / K (f / fpy - 0.55))
inline double RelaxationLossRate(double dLogTime, double f, const RelaxationConstants& r) {
    return dLogTime * RelaxationRatio(f, r.fpy) / r.K;
}

/// Concrete stress (psi, compression positive) at the strand centroid, eccentricity e (in), of a
/// section of area A (in2) and inertia I (in4) under the strands of area Aps (in2) at stress f
/// (psi) and the moment M (lb-in, sagging): (1/A + e^2/I) Aps f - M e / I.
// NCHRP Report 322, App. A (fcgp of the prestress and the dead load)
inline double RestraintStressAtStrands(double A, double I, double e, double Aps, double f,
                                       double M) {
    return (1.0 / A + e * e / I) * Aps * f - M * e / I;
}

/// Strand stress just after release (psi): the stress fpi at tensioning less the relaxation RE0
/// before release and the elastic shortening on the transformed girder, with the modular ratio ni
/// at release and the girder's own weight moment Mg (lb-in):
///   fpi - ni fcgp / (1 + ni Aps (1/A + e^2/I)) - RE0,  fcgp at the stress fpi - RE0.
// NCHRP Report 322, App. A (elastic shortening on the transformed section)
inline double StrandStressAfterRelease(double fpi, double RE0, double ni, double A, double I,
                                       double e, double Aps, double Mg) {
    const double k1 = 1.0 / A + e * e / I;  // 1/in2
    return fpi -
           ni * RestraintStressAtStrands(A, I, e, Aps, fpi - RE0, Mg) / (1.0 + ni * Aps * k1) - RE0;
}

/// Creep loss of one step (psi): fcgp phiu n psi dc, with fcgp the concrete stress at the strands
/// (psi), phiu the ultimate creep coefficient, n the modular ratio, psi the creep size factor and
/// dc the growth of the creep time function over the step.
// NCHRP Report 322, App. A (creep loss with ACI 209R-92 Eq. 2-8)
inline double RestraintCreepLoss(double fcgp, double phiu, double n, double psi, double dc) {
    return fcgp * phiu * n * psi * dc;
}

/// Shrinkage loss of one step (psi): esg 29 psi dg, with esg the girder's ultimate shrinkage
/// strain (x 10^-6) and 29 the strand modulus in 10^6 psi, psi the shrinkage size factor and dg
/// the growth of the girder's shrinkage time function over the step.
// NCHRP Report 322, App. A (shrinkage loss with ACI 209R-92 Eq. 2-10)
inline double RestraintShrinkageLoss(double esg, double psi, double dg) {
    return esg * 29.0 * psi * dg;
}

/// Elastic gain of strand stress (psi) under a moment dM (lb-in) added on a section of inertia I
/// (in4) whose centroid lies e (in) above the strands, modular ratio n: dM n e / I.
// NCHRP Report 322, App. A (elastic gain under the deck and the later dead loads)
inline double RestraintElasticGain(double dM, double n, double e, double I) {
    return dM * n * e / I;
}

// ---- Sections and concrete ----------------------------------------------------------------------

/// Volume-to-surface ratio (in) of a girder of area A (in2) and ratio VS once the deck covers its
/// top flange of width bTop (in): A / (A / VS - bTop). Not positive when the flange is wider than
/// the exposed perimeter.
// NCHRP Report 322, App. A (the top flange covered by the deck dries no more)
inline double VolumeToSurfaceUnderDeck(double A, double VS, double bTop) {
    return A / (A / VS - bTop);
}

/// Strength (psi) at age t (days) of moist-cured concrete of 28-day strength fc (psi):
/// fc t / (4 + 0.85 t).
// ACI 209R-92 Art. 2.2.1, Eq. 2-1 (moist-cured, Type I cement: a = 4.0, beta = 0.85)
inline double MoistCuredStrengthAtAge(double fcPsi, double t) {
    return fcPsi * t / (4.0 + 0.85 * t);
}

// ---- Differential shrinkage of deck and girder -------------------------------------------------

/// Ultimate deck shrinkage (x 10^-6) relieved by the deck's own creep under its restraint, with
/// phiu the ultimate creep coefficient, nDeck the strand-to-deck modular ratio at 28 days and nt
/// that at the step: X = 0.03 phiu nDeck; esd (1 - exp(-X / (1 + 0.03 nt))) / X, or
/// esd / (1 + 0.03 nt) when X is 0.
// NCHRP Report 322, Ch. 3 (differential shrinkage with the creep of the deck)
inline double CreepRelievedDeckShrinkage(double esd, double phiu, double nDeck, double nt) {
    const double X = phiu * nDeck * 0.03;
    return X != 0.0 ? esd * (1.0 - std::exp(-X / (1.0 + 0.03 * nt))) / X : esd / (1.0 + 0.03 * nt);
}

/// Differential strain (x 10^-6) of a deck of modulus Ecd (ksi), thickness tdk (in) and width S
/// (ft) restrained by a girder of modulus Ec (psi) and area A (in2): de / (1 + Ecd tdk 12 S /
/// (Ec A / 1000)).
// NCHRP Report 322, Ch. 3 (differential shrinkage, the girder shortening with the deck)
inline double GirderRestrainedStrain(double de, double Ecd, double tdk, double S, double EcPsi,
                                     double A) {
    return de / (1.0 + Ecd * tdk * S * 12.0 / (EcPsi * A / 1000.0));
}

/// Moment (kip-ft) about the composite centroid of the deck's differential shrinkage strain de
/// (x 10^-6) on a deck of modulus Ecd (ksi), thickness tdk (in) and width S (ft), the deck's
/// mid-depth tdk / 2 + h - ybc (in) above the composite centroid:
/// (tdk / 2 + h - ybc) de Ecd tdk S / 10^6 (the 12 in of a foot of width and of a foot of lever
/// arm cancel).
// NCHRP Report 322, Ch. 3 (differential shrinkage moment)
inline double DifferentialShrinkageMoment(double de, double Ecd, double tdk, double S, double h,
                                          double ybc) {
    return (tdk / 2.0 + h - ybc) * de * Ecd * tdk * S / 1.0e6;
}

// ---- Restraint moments
// ---------------------------------------------------------------------------

/// Relative width c of the continuity connection, G (ft) wide, of spans L (ft) long: 1.5 G / L
/// for two spans, G / L for more.
// NCHRP Report 322, Ch. 3 (continuity connection of finite width)
inline double RelativeConnectionWidth(int spans, double G, double L) {
    return (spans == 2 ? 1.5 : 1.0) * G / L;
}

/// Equivalent moment (kip-ft) of the strands over a step, from their stress f0 at its start and f1
/// at its end (psi, averaged), Ap1 the area of one strand (in2): ns straight strands at
/// eccentricity es and nd draped strands at eccentricity ee at the ends (in), the drape dr (in)
/// from the end to the hold-down point xd (ft) from the end of a span L (ft):
///   (Ps es + ((xd + (L - 2 xd)) dr / L + ee) Pd) / 12.
// NCHRP Report 322, Ch. 3 (fixed-end moments of the prestress)
inline double EquivalentPrestressMoment(double f0, double f1, double Ap1, double ns, double nd,
                                        double es, double ee, double dr, double xd, double L) {
    const double Pavg = (f1 + f0) * Ap1 / 2.0;                      // lb
    const double Ps = ns * Pavg / 1000.0, Pd = nd * Pavg / 1000.0;  // kip
    return (Ps * es + ((xd + (L - 2.0 * xd)) * dr / L + ee) * Pd) / 12.0;
}

/// Creep restraint of an end span over a step (kip-ft): (Md - 1.5 Mp) b, with Md the dead-load
/// moment, Mp the equivalent prestress moment and b the step's creep factor.
// NCHRP Report 322, Ch. 3 (end span, the far end pinned)
inline double EndSpanCreepRestraint(double Md, double Mp, double b) {
    return (Md - 1.5 * Mp) * b;
}

/// Differential shrinkage restraint of an end span over a step (kip-ft): 1.5 a Msh.
// NCHRP Report 322, Ch. 3 (end span, the far end pinned)
inline double EndSpanShrinkageRestraint(double Msh, double a) {
    return 1.5 * a * Msh;
}

/// Creep restraint of an interior span over a step (kip-ft): (2/3 Md - Mp) b.
// NCHRP Report 322, Ch. 3 (interior span, both ends fixed)
inline double InteriorSpanCreepRestraint(double Md, double Mp, double b) {
    return ((2.0 / 3.0) * Md - Mp) * b;
}

/// Differential shrinkage restraint of an interior span over a step (kip-ft): a Msh.
// NCHRP Report 322, Ch. 3 (interior span, both ends fixed)
inline double InteriorSpanShrinkageRestraint(double Msh, double a) {
    return a * Msh;
}

/// Share of an end span's restraint `E` that its interior support takes, with the connection's
/// relative width c: -E / (1 + c).
// NCHRP Report 322, Ch. 3 (moment distribution at the first interior support)
inline double EndSupportRestraint(double E, double c) {
    return -E / (1.0 + c);
}

/// Restraint at the first interior support of a chain of `spans` spans (3 or more) from the
/// interior span's restraint F and the end span's E: -(F + E) for three spans, else
/// (3 (2c + 1) F + 4 (c + 1) E) / (1 - 8 (c + 1)).
// NCHRP Report 322, Ch. 3 (moment distribution of three or more spans)
inline double FirstInteriorSupportRestraint(int spans, double c, double F, double E) {
    return spans == 3 ? -(F + E)
                      : (3.0 * (2.0 * c + 1.0) * F + 4.0 * (c + 1.0) * E) / (1.0 - 8.0 * (c + 1.0));
}

/// Restraint at the second interior support of the same chain, X that at the first:
/// -(F + E) for three spans, else -2 E - 3 F - 4 X.
// NCHRP Report 322, Ch. 3 (moment distribution of three or more spans)
inline double SecondInteriorSupportRestraint(int spans, double F, double E, double X) {
    return spans == 3 ? -(F + E) : -2.0 * E - 3.0 * F - 4.0 * X;
}

}  // namespace kordel
