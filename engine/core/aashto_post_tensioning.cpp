/*
 * Computes the stresses and losses of post-tensioning tendons, and of the pretensioned strands in
 * a post-tensioned girder, as free functions with no shared state. ComputeTendonFrictionAnchorSet
 * gives the friction rate p, the set length xa and the losses DA and AM. TendonStressAfterSeating
 * and TendonEndStressesOf read that struct, and FR and AM have the form that
 * TendonForceAfterSeating and TotalTendonLosses take as arguments. The two time factors feed
 * PretensionLossesToDeck, whose deck shares are terms that TotalPretensionLosses sums. Positions
 * along the girder arrive in feet and are multiplied by 12 wherever they meet per-inch quantities.
 */
#include "engine/core/aashto_post_tensioning.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"
#include "document/model_prestress.h"

namespace kordel {

double TendonJackingStress(int basis, double fraction, double fpy, double fpu) {
    // basis chooses the strength the fraction multiplies; e.g. a fraction of 0.90 of fpy = 243
    // gives 218.7 ksi.
    if (basis == kJackingOfFpy) return fraction * fpy;
    if (basis == kJackingOfFpu) return fraction * fpu;
    return 0.0;
}

double TendonProfileElevation(double x, double L, double cgEnd, double cgMid, double Z) {
    // Guards the division by L squared below; a profile of no length keeps the end height.
    if (L == 0.0) return cgEnd + Z;
    const double e0 = cgEnd - cgMid;  // in
    const double u = x - L / 2.0;     // ft from the vertex
    // A parabola with its vertex at mid-length: e.g. L = 100, cgEnd = 30, cgMid = 6, Z = 0 give 4
    // x 24 / 10000 x 2500 + 6 = 30 at x = 0 and 6 at x = 50.
    return 4.0 * e0 / (L * L) * u * u + cgMid + Z;
}

std::optional<TendonFrictionAnchorSet> ComputeTendonFrictionAnchorSet(double fpjt, double sag,
                                                                      double Lg, double K,
                                                                      double mu, double dL,
                                                                      double Ep) {
    // Written as a negation so that a NaN length is refused as well, since Lg / 2 and 12 Lg divide
    // below.
    if (!(Lg > 0.0)) return std::nullopt;
    TendonFrictionAnchorSet f;
    // sag is in inches and 12 Lg puts the length in inches too: sag 24 in over 100 ft gives 96 /
    // 1200 = 0.08 rad.
    f.alpha = 4.0 * std::fabs(sag) / (12.0 * Lg);
    f.FR = fpjt * (1.0 - std::exp(-(K * Lg / 2.0 + mu * f.alpha)));
    // Spreads the mid-length friction loss over the half length in inches, giving ksi per inch.
    f.p = f.FR / (Lg / 2.0) / 12.0;
    const double slip = dL * Ep;  // in x ksi
    // Returns the friction figures with xa, DA and AM left at 0.
    if (!(slip > 0.0)) return f;  // no anchor set
    if (!(f.p > 0.0)) {
        // No friction: the slip shortens the whole tendon evenly.
        f.p = 0.0;
        f.xa = Lg;
        f.DA = slip / (12.0 * Lg);
        f.AM = f.DA;
        return f;
    }
    // From slip = p (12 xa)^2: e.g. p = 0.01 ksi/in, dL = 0.375 in and Ep = 28500 ksi give slip
    // 10687.5, sqrt(1068750) = 1033.8 in, xa = 86.2 ft.
    f.xa = std::sqrt(slip / f.p) / 12.0;
    f.DA = 2.0 * f.xa * f.p * 12.0;
    // Continuing: DA = 20.7 ksi. In a 100 ft girder xa passes mid-length, so AM = 36.2 / 86.2 x
    // 20.7 = 8.7 ksi; a set that dies out before mid-length leaves AM at 0.
    f.AM = Lg / 2.0 >= f.xa ? 0.0 : (f.xa - Lg / 2.0) / f.xa * f.DA;
    return f;
}

double TendonStressAfterSeating(const TendonFrictionAnchorSet& f, double fpjt, double x, double Lg,
                                bool fromLeft) {
    // Without friction the whole tendon carries the uniform anchor-set loss, whatever x is.
    if (!(f.p > 0.0)) return fpjt - f.DA;
    const double d = fromLeft ? x : Lg - x;  // ft from the stressing end
    const double s = fpjt - 12.0 * f.p * d;
    // The anchor-set loss falls linearly from DA at the stressing end to 0 at xa; the xa > 0 test
    // keeps the division defined.
    if (f.xa > 0.0 && d <= f.xa) return s - (f.xa - d) / f.xa * f.DA;
    return s;
}

TendonEndStresses TendonEndStressesOf(const TendonFrictionAnchorSet& f, double fpjt, double Lg) {
    // 12 turns the lengths in feet into inches for the per-inch friction rate p.
    return {fpjt - f.DA, fpjt - 12.0 * f.p * f.xa, fpjt - 12.0 * f.p * Lg};
}

double PretensionForceAfterLoss(double F, double loss, double Aps) {
    return F - loss * Aps;
}

double TendonForceAfterSeating(double fpjt, double FR, double AM, double Apt) {
    // Takes the assumed shortening, not a computed one, so it can run before
    // TendonElasticShortening.
    return (fpjt - (kAssumedTendonShortening + FR + AM)) * Apt;
}

double ShrinkageTimeFactor(double t) {
    // Before curing ends the factor is 0; at t = 35 days it is 0.5.
    t = std::max(t, 0.0);
    return t / (35.0 + t);
}

double CreepTimeFactor(double t) {
    // Clamped first so pow never meets a negative base; t = 100 gives 15.85 / 25.85 = 0.61.
    const double t6 = std::pow(std::max(t, 0.0), 0.6);
    return t6 / (10.0 + t6);
}

double TendonShrinkageLoss(double H) {
    return 13.5 - 0.123 * H;
}

std::optional<double> TendonElasticShortening(CodeEdition designCode, int N, double Ep, double Ec,
                                              double fcgp) {
    // Guards the division by N in the LRFD share and the division by Ec.
    if (N <= 0 || Ec == 0.0) return std::nullopt;
    // The share of the shortening under all N tendons that the tendons stressed before the last
    // lose on average: (N - 1) / (2 N) under LRFD; the Standard Specifications take its limit for
    // many tendons, 0.5, which holds only for tendons stressed one after another: a single
    // tendon loses nothing.
    const double share = N == 1 ? 0.0 : designCode.IsLrfd() ? (N - 1.0) / (2.0 * N) : 0.5;
    const double ES = share * Ep / Ec * fcgp;
    // A tensile (negative) fcgp gives 0, not a gain. e.g. LRFD with N = 4, Ep / Ec = 7.125 and
    // fcgp = 1.0 ksi: 0.375 x 7.125 = 2.67 ksi.
    return std::max(ES, 0.0);
}

double TendonRelaxationLoss(int strandKind, CodeEdition designCode, double FR, double ES, double SH,
                            double CR) {
    const double stressRelieved = 20.0 - 0.3 * FR - 0.4 * ES - 0.2 * (SH + CR);
    // Any strand kind other than low-relaxation takes the stress-relieved form.
    if (strandKind != kStrandLowRelaxation) return stressRelieved;
    if (designCode.IsLrfd()) return 0.3 * stressRelieved;
    return 5.0 - 0.07 * FR - 0.1 * ES - 0.05 * (SH + CR);
}

LossesToDeck PretensionLossesToDeck(double ageAtDeck, double SH, double fcgp) {
    // The shares count from day 30; an earlier deck gives a negative t, which both time factors
    // treat as 0.
    const double t = ageAtDeck - 30.0;  // days
    LossesToDeck d;
    d.shrinkFactor = ShrinkageTimeFactor(t);
    d.shrinkage = d.shrinkFactor * SH;
    d.creepFactor = CreepTimeFactor(t);
    // A negative fcgp gives no creep rather than a gain.
    d.creep = std::max(d.creepFactor * 12.0 * fcgp, 0.0);
    return d;
}

PretensionLossTotals TotalPretensionLosses(const PretensionLossTerms& t) {
    // The release total leaves out ESpt. The post-tensioning stage takes only the deck shares of
    // shrinkage and creep, and the final stage takes the full terms with RE2 in place of RE1.
    return {t.ES + t.RE1, t.ES + t.SHdeck + t.CRdeck + t.RE1 + t.ESpt,
            t.ES + t.SH + t.CR + t.RE2 + t.ESpt};
}

TendonLossTotals TotalTendonLosses(double FR, double AM, double ES, double SH, double CR,
                                   double RE) {
    return {FR + AM + ES, FR + AM + ES + SH + CR + RE};
}

std::optional<double> ConcreteStressAtLevel(double P, double eP, double M, double A, double I,
                                            double eLevel) {
    if (A == 0.0 || I == 0.0) return std::nullopt;
    // 12 turns the moment in kip-ft into kip-in; e.g. P = 1000, A = 500, eP = eLevel = 20, I =
    // 100000 and M = 0 give 2 + 4 = 6 ksi in compression.
    return P / A + P * eP * eLevel / I - 12.0 * M * eLevel / I;
}

TendonStressLimits TendonStressLimitsOf(int strandKind, double fpy, double fpu) {
    // Only the anchor-zone limit depends on the strand kind.
    return {0.90 * fpy, 0.70 * fpu, (strandKind == kStrandLowRelaxation ? 0.74 : 0.70) * fpu,
            0.80 * fpy};
}

bool TendonStressPastLimit(double f, double limit) {
    // Written as a negation so that a NaN stress, which fails every comparison, counts as past its
    // limit.
    return !(f <= limit);
}

}  // namespace kordel
