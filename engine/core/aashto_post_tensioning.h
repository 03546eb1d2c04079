// Post-tensioning tendons: jacking stress, parabolic profile, friction and anchor-set losses with
// the tendon stress along the girder, the time-dependent losses of the tendons and of the
// pretensioned strands of a post-tensioned girder, and the tendon stress limits.
//
// Pure functions in US units: ksi, in, ft for positions along the girder, kip, kip-ft for
// moments, days. Losses are positive; a concrete stress is positive in compression. A function
// whose equation is not defined for its arguments returns std::nullopt; the caller reports it
// and goes on with a neutral value.
#pragma once

#include <optional>

#include "document/code_edition.h"

namespace kordel {

// ---- Jacking stress and profile -----------------------------------------------------------------

/// Tendon jacking stress fpjt = fraction x fpy (`basis` 1) or x fpu (`basis` 2), ksi; 0 for any
/// other basis.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (limits stated as fractions of fpy and fpu)
double TendonJackingStress(int basis, double fraction, double fpy, double fpu);

/// Centroid height (in) at `x` ft from the girder's left end of a tendon on a parabola over the
/// length `L` ft: cgEnd at x = 0 and x = L, cgMid at L/2, all raised by the offset Z (in):
///   y = 4 (cgEnd - cgMid) / L^2 x (x - L/2)^2 + cgMid + Z.
/// A profile of no length has no parabola and is held at cgEnd + Z.
// PCI Bridge Design Manual, 3rd ed., Art. 8.2 (parabolic tendon profiles)
double TendonProfileElevation(double x, double L, double cgEnd, double cgMid, double Z);

// ---- Friction and anchor set --------------------------------------------------------------------

/// Immediate losses of a tendon from friction and anchor set, as the text report lists them.
struct TendonFrictionAnchorSet {
    double alpha = 0;  ///< angle change from the anchorage to mid-length, radian
    double FR = 0;     ///< friction loss at mid-length, ksi
    double p = 0;      ///< friction loss per inch of tendon, ksi/in
    double AM = 0;     ///< anchor-set loss at mid-length, ksi
    double DA = 0;     ///< anchor-set loss at the anchorage, ksi
    double xa = 0;     ///< length affected by the anchor set, ft
};

/// Friction and anchor set of a tendon stressed to fpjt (ksi) in a girder `Lg` ft long whose
/// centroid drops `sag` in from the girder end to mid-length:
///   alpha = 4 |sag| / (12 Lg)   (the angle change of the parabola from its end to its vertex;
///                                taken as a magnitude, since friction never adds stress)
///   FR = fpjt (1 - exp(-(K Lg/2 + mu alpha))), p = FR / (12 Lg/2)
///   xa = sqrt(dL Ep / p) / 12 ft, DA = 2 (12 xa) p, AM = 0 when xa <= Lg/2, else
///   (xa - Lg/2) / xa x DA
/// with K the wobble coefficient (1/ft), mu the curvature coefficient, dL the anchor set (in) and
/// Ep the tendon modulus (ksi). With no friction loss (p = 0) the slip spreads evenly over the
/// whole tendon: xa = Lg and DA = AM = dL Ep / (12 Lg). An anchor set of 0 or less (or Ep of 0
/// or less) gives no anchor-set loss. nullopt when Lg is 0 or less.
// AASHTO LRFD 6th ed. Art. 5.9.5.2.2b, Eq. 5.9.5.2.2b-1 (friction); Art. C5.9.5.2.1 (anchor set,
// the set length from dL Ep = p xa^2); PCI Bridge Design Manual, 3rd ed., Art. 8.10.2
std::optional<TendonFrictionAnchorSet> ComputeTendonFrictionAnchorSet(double fpjt, double sag,
                                                                      double Lg, double K,
                                                                      double mu, double dL,
                                                                      double Ep);

/// Tendon stress (ksi) after friction and anchor set at `x` ft from the girder's left end of a
/// tendon `Lg` ft long stressed from the left end (`fromLeft`) or from the right end:
///   left:  fpjt - 12 p x - (xa - x) / xa DA  within the anchor-set length (x <= xa),
///          fpjt - 12 p x                      beyond it;
///   right: the mirror image, with Lg - x in place of x.
/// With no friction loss the anchor-set loss DA stands along the whole tendon.
// AASHTO LRFD 6th ed. Art. 5.9.5.2.2b and C5.9.5.2.1; PCI Bridge Design Manual, 3rd ed.,
// Art. 8.10.2
double TendonStressAfterSeating(const TendonFrictionAnchorSet& f, double fpjt, double x, double Lg,
                                bool fromLeft);

/// Tendon stresses after friction and anchor set at the ends of a tendon, ksi.
struct TendonEndStresses {
    double anchorage;      ///< at the stressing anchorage: fpjt - DA
    double anchorZoneEnd;  ///< where the anchor set dies out: fpjt - 12 p xa
    double deadEnd;        ///< at the far end of a tendon stressed from one end: fpjt - 12 p Lg
};

/// The end stresses of a tendon stressed to fpjt (ksi) in a girder `Lg` ft long, from its
/// friction and anchor set `f`.
// AASHTO LRFD 6th ed. Art. 5.9.5.2.2b and C5.9.5.2.1; PCI Bridge Design Manual, 3rd ed.,
// Art. 8.10.2
TendonEndStresses TendonEndStressesOf(const TendonFrictionAnchorSet& f, double fpjt, double Lg);

/// Elastic shortening of the tendons (ksi) assumed while their force after seating is needed
/// before their own elastic shortening is known.
inline constexpr double kAssumedTendonShortening = 5.3;

/// Force of the pretensioned strands after a loss, kip: F - loss x Aps, with F the force at the
/// jacking stress (kip), the loss in ksi and Aps the strand area (in2).
// AASHTO LRFD 6th ed. Art. 5.9.5.2.3a (the force after the losses at transfer, of fcgp)
double PretensionForceAfterLoss(double F, double loss, double Aps);

/// Tendon force after seating, kip: (fpjt - (5.3 + FR + AM)) x Apt, the immediate losses being
/// the friction FR and anchor set AM at mid-length (ksi) and the assumed elastic shortening
/// kAssumedTendonShortening; fpjt the jacking stress (ksi), Apt the tendon area (in2).
// AASHTO LRFD 6th ed. Art. 5.9.5.1 (immediate losses of a post-tensioned member: friction, anchor
// set and elastic shortening)
double TendonForceAfterSeating(double fpjt, double FR, double AM, double Apt);

// ---- Time-dependent losses of a post-tensioned girder -------------------------------------------

/// Time factor of the shrinkage of moist-cured concrete t / (35 + t), t in days after the end of
/// curing; an age not yet reached (t below 0) counts as 0.
// ACI 209R-92 Art. 2.5, Eq. 2-9
double ShrinkageTimeFactor(double t);

/// Time factor of the creep t^0.6 / (10 + t^0.6), t in days after loading; an age not yet reached
/// (t below 0) counts as 0.
// ACI 209R-92 Art. 2.5, Eq. 2-8
double CreepTimeFactor(double t);

/// Shrinkage loss of post-tensioned steel SH = 13.5 - 0.123 H, ksi, H the relative humidity in
/// percent.
// AASHTO LRFD 3rd ed. Art. 5.9.5.4.2, Eq. 5.9.5.4.2-2; AASHTO Standard Specifications 17th ed.
// Art. 9.16.2.1.1, Eq. 9-5 (0.80 (17,000 - 150 RH), psi)
double TendonShrinkageLoss(double H);

/// Elastic shortening of N tendons stressed one after the other, ksi, the average loss of the N
/// tendons by the design code's own form, taken as 0 when negative:
///   LRFD: ES = (N - 1) / (2 N) x Ep / Ec x fcgp;
///   Standard Specifications: ES = 0.5 x Es / Eci x fcir, the same average taken for many
///   tendons.
/// Ep (Es) is the modulus of the prestressing steel, Ec (Eci) that of the girder concrete when the
/// tendons are stressed, fcgp (fcir) the concrete stress at the tendons' centroid from their force
/// and the girder's weight then (ksi). One tendon is stressed in one operation: no tendon anchored
/// before it is shortened, and both forms give 0. nullopt when N is 0 or less or Ec is 0.
// AASHTO LRFD 6th ed. Art. 5.9.5.2.3b, Eq. 5.9.5.2.3b-1; AASHTO Standard Specifications 17th ed.
// Art. 9.16.2.1.2 (post-tensioned members)
std::optional<double> TendonElasticShortening(CodeEdition designCode, int N, double Ep, double Ec,
                                              double fcgp);

/// Relaxation of post-tensioned steel after transfer, ksi, no lower bound: stress-relieved strand
/// (`strandKind` other than 1) 20 - 0.3 FR - 0.4 ES - 0.2 (SH + CR); low-relaxation strand under
/// LRFD 30 percent of that, under the Standard Specifications 5 - 0.07 FR - 0.1 ES - 0.05 (SH +
/// CR).
// AASHTO LRFD 3rd ed. Art. 5.9.5.4.4c, Eq. 5.9.5.4.4c-2 and the 30 percent rule for
// low-relaxation strand; AASHTO Standard Specifications 17th ed. Art. 9.16.2.1.4, Eq. 9-10A
double TendonRelaxationLoss(int strandKind, CodeEdition designCode, double FR, double ES, double SH,
                            double CR);

/// Shrinkage and creep losses of the pretensioned strands up to the deck casting, with their time
/// factors.
struct LossesToDeck {
    double shrinkFactor;  ///< ShrinkageTimeFactor of the time to the deck
    double shrinkage;     ///< shrinkFactor x SH, ksi
    double creepFactor;   ///< CreepTimeFactor of the time to the deck
    double creep;         ///< max(creepFactor x 12 fcgp, 0), ksi
};

/// The shares of the shrinkage loss SH (ksi) and of the creep under fcgp (ksi, the concrete stress
/// at the strands at release) that occur before a deck cast `ageAtDeck` days after the girder,
/// counted from 30 days (a deck cast earlier takes no share yet):
///   t = ageAtDeck - 30, shrinkage = t / (35 + t) x SH, creep = max(t^0.6 / (10 + t^0.6) x 12
///   fcgp, 0).
// ACI 209R-92 Art. 2.5, Eq. 2-8 and 2-9; AASHTO LRFD 3rd ed. Art. 5.9.5.4.3, Eq. 5.9.5.4.3-1 (the
// 12 fcgp term)
LossesToDeck PretensionLossesToDeck(double ageAtDeck, double SH, double fcgp);

/// The loss terms of the pretensioned strands of a post-tensioned girder, ksi.
struct PretensionLossTerms {
    double ES = 0;      ///< elastic shortening at release
    double RE1 = 0;     ///< relaxation before transfer
    double SH = 0;      ///< shrinkage
    double SHdeck = 0;  ///< shrinkage up to the deck casting
    double CR = 0;      ///< creep
    double CRdeck = 0;  ///< creep up to the deck casting
    double RE2 = 0;     ///< relaxation after transfer
    double ESpt = 0;    ///< elastic shortening by the post-tensioning
};

/// Total losses of the pretensioned strands of a post-tensioned girder, ksi.
struct PretensionLossTotals {
    double release;           ///< ES + RE1
    double atPostTensioning;  ///< ES + SHdeck + CRdeck + RE1 + ESpt
    double final;             ///< ES + SH + CR + RE2 + ESpt
};

/// The release, post-tensioning and final losses of the pretensioned strands from their terms.
// AASHTO LRFD 3rd ed. Art. 5.9.5.1, Eq. 5.9.5.1-1; AASHTO Standard Specifications 17th ed.
// Art. 9.16.2.1, Eq. 9-3
PretensionLossTotals TotalPretensionLosses(const PretensionLossTerms& t);

/// Total losses of the tendons, ksi.
struct TendonLossTotals {
    double atPostTensioning;  ///< FR + AM + ES
    double final;             ///< FR + AM + ES + SH + CR + RE
};

/// The tendon losses at post-tensioning and at final from friction FR, anchor set AM, elastic
/// shortening ES, shrinkage SH, creep CR and relaxation RE (ksi).
// AASHTO LRFD 3rd ed. Art. 5.9.5.1, Eq. 5.9.5.1-2; AASHTO Standard Specifications 17th ed.
// Art. 9.16.1 (friction) and Art. 9.16.2.1, Eq. 9-3
TendonLossTotals TotalTendonLosses(double FR, double AM, double ES, double SH, double CR,
                                   double RE);

/// Concrete stress (ksi) at a level `eLevel` in below the centroid of a section of area A (in2)
/// and inertia I (in4) under a force P (kip) acting `eP` in below the centroid and a moment M
/// (kip-ft, sagging):
///   f = P / A + P eP eLevel / I - 12 M eLevel / I
/// (that is (1/A + eP/S) P - 12 M / S with S = I / eLevel, written without S so that a level on
/// the centroid needs no care). nullopt when A or I is 0.
// AASHTO LRFD 6th ed. Art. 5.9.5.2.3 (fcgp); PCI Bridge Design Manual, 3rd ed., Art. 8.6
std::optional<double> ConcreteStressAtLevel(double P, double eP, double M, double A, double I,
                                            double eLevel);

// ---- Stress limits ------------------------------------------------------------------------------

/// Stress limits of post-tensioning tendons, ksi.
struct TendonStressLimits {
    double jacking;     ///< 0.90 fpy, prior to seating
    double anchorage;   ///< 0.70 fpu, at anchorages and couplers after seating
    double anchorZone;  ///< at the end of the seating loss zone: 0.74 fpu low-relaxation, else 0.70
    double service;     ///< 0.80 fpy, at service limit state after losses
};

/// The stress limits of tendons of fpy and fpu (ksi), `strandKind` 1 low-relaxation strand.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (post-tensioning)
TendonStressLimits TendonStressLimitsOf(int strandKind, double fpy, double fpu);

/// True when the tendon stress `f` (ksi) is past its limit `limit` (ksi): the limits are stresses
/// a tendon shall not exceed, so a stress at its limit passes; a stress that is not a number does
/// not.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (post-tensioning)
bool TendonStressPastLimit(double f, double limit);

}  // namespace kordel
