#include "engine/checks/aashto_flexure.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"
#include "engine/core/aashto_creep_shrinkage.h"
#include "platform/round_off.h"

namespace kordel {

namespace {

// Neutral-axis depth of a force over a stiffness per inch of depth, at most h and never below 0
// (no compression zone); 0 where the stiffness is not positive (a zero width or strength of a
// damaged design).
double NeutralAxis(double force, double stiffness, double h) {
    if (!(stiffness > 0)) return 0.0;
    return std::max(0.0, std::min(force / stiffness, h));
}

// Force of the flange overhangs of a flanged section alpha1 f'c (b - bw) hf, kip.
double FlangeOverhangForce(const FlexureSection& s) {
    return s.alpha1 * s.fc * (s.b - s.bw) * s.hf;
}

// Standard Specifications' maximum-reinforcement factor 0.36 beta1 - 0.08 beta1^2.
double MaxReinforcementFactor(double beta1) {
    return 0.36 * beta1 - 0.08 * beta1 * beta1;
}

constexpr double kCrushingStrain = kConcreteUsableStrain;  // ecu

// The positive root of A c^2 + B c - D = 0 with D > 0 (in), worked so that neither form
// subtracts nearly equal numbers; 0 where the stiffness A is not positive (a zero width or
// strength of a damaged design), as NeutralAxis.
double PositiveRoot(double A, double B, double D) {
    if (!(A > 0) || !(D > 0)) return 0.0;
    const double root = std::sqrt(B * B + 4 * A * D);
    return B >= 0 ? 2 * D / (B + root) : (root - B) / (2 * A);
}

/// `Mcr` (k-ft), or 0 when it is round-off of terms of magnitude `scale` (k-ft): a cracking
/// moment whose terms cancel is none, and no ratio divides by what floating point left of it.
double CrackingMomentOrNone(double Mcr, double scale) {
    return IsRoundOffZero(Mcr, scale) ? 0.0 : Mcr;
}

}  // namespace

double FpsFactorK(int strandKind) {
    return strandKind == kStrandLowRelaxation ? 0.28 : 0.38;
}

double StrandDepthTerm(const FlexureSection& s) {
    return s.Aps > 0 && s.dp > 0 ? s.k * s.Aps * s.fpu / s.dp : 0.0;
}

double StrandStressAtNominal(double dp, double fpu, double k, double c) {
    if (dp == 0) return 0.0;
    return fpu * (1 - k * c / dp);
}

bool FlexureStressBlock(const FlexureSection& s, double T, double strand,
                        FlexureSectionStrength& r) {
    const double block = s.alpha1 * s.fc * s.beta1;  // kip per in of width and of depth c
    r.c = NeutralAxis(T, block * s.b + strand, s.h);
    r.a = s.beta1 * r.c;
    if (!(s.hf < r.a)) return false;
    r.c = NeutralAxis(T - FlangeOverhangForce(s), block * s.bw + strand, s.h);
    r.a = s.beta1 * r.c;
    return true;
}

double MildSteelStressAtNominal(double ds, double fy, double Es, double c) {
    if (!(ds > 0) || !(c > kMildSteelYieldDepthRatio * ds)) return fy;
    const double fs = Es * kCrushingStrain * (ds - c) / c;  // ksi
    return std::clamp(fs, 0.0, fy);
}

bool StressBlockWithBars(const FlexureSection& s, double strandForce, double strand,
                         FlexureSectionStrength& r) {
    bool flanged = FlexureStressBlock(s, s.As * s.fy + strandForce, strand, r);
    r.fs = s.fy;
    if (!(s.As > 0) || !(s.ds > 0)) return flanged;
    if (MildSteelStressAtNominal(s.ds, s.fy, s.Es, r.c) >= s.fy) return flanged;

    // Beyond c/ds = 0.6 with the bars short of yield: fs from the strains, c by equilibrium.
    const double E = s.As * s.Es * kCrushingStrain;  // kip: As fs = E (ds - c) / c
    const double block = s.alpha1 * s.fc * s.beta1;  // kip per in of width and of depth c
    double c = PositiveRoot(block * s.b + strand, E - strandForce, E * s.ds);  // in
    flanged = s.hf < s.beta1 * c;
    if (flanged) {
        c = PositiveRoot(block * s.bw + strand, FlangeOverhangForce(s) + E - strandForce, E * s.ds);
    }
    const double cLimit = kMildSteelYieldDepthRatio * s.ds;  // in
    if (c > cLimit) {
        r.c = std::min(c, s.h);
        r.a = s.beta1 * r.c;
        r.fs = MildSteelStressAtNominal(s.ds, s.fy, s.Es, r.c);
        return flanged;
    }
    // Bars of fy above Es 0.002 (Grade 60 among them) meet the limit with a step in their
    // stress: at fy they pull more than the block holds short of 0.6 ds, at their strain less
    // than it holds beyond. The block then stands at 0.6 ds and the bars take the stress that
    // balances it, between Es 0.002 and fy, so that the strength never drops as steel is added.
    r.c = std::min(cLimit, s.h);
    r.a = s.beta1 * r.c;
    flanged = s.hf < r.a;
    const double C =
        flanged ? FlangeOverhangForce(s) + block * s.bw * r.c : block * s.b * r.c;  // kip
    r.fs = std::clamp((C + strand * r.c - strandForce) / s.As, 0.0, s.fy);
    return flanged;
}

bool PositiveMomentStressBlock(const FlexureSection& s, FlexureSectionStrength& r) {
    const bool flanged = StressBlockWithBars(s, s.Aps * s.fpu, StrandDepthTerm(s), r);
    r.fps = s.Aps != 0 ? StrandStressAtNominal(s.dp, s.fpu, s.k, r.c) : 0.0;
    return flanged;
}

bool NegativeMomentStressBlock(const FlexureSection& s, FlexureSectionStrength& r) {
    return StressBlockWithBars(s, 0.0, 0.0, r);
}

double DevelopmentStrandStress(const FlexureSection& s) {
    if (!(s.Aps > 0 && s.dp > 0)) return s.fpu;
    FlexureSectionStrength r;
    StressBlockWithBars(s, s.Aps * s.fpu, StrandDepthTerm(s), r);
    return StrandStressAtNominal(s.dp, s.fpu, s.k, r.c);
}

void FlexureMoments(const FlexureSection& s, bool flanged, double phiDefault,
                    FlexureSectionStrength& r) {
    const double steel = s.As * r.fs * (s.ds - r.a / 2) + s.Aps * r.fps * (s.dp - r.a / 2);
    const double m = MaxReinforcementFactor(s.beta1);
    if (flanged) {
        const double flange = FlangeOverhangForce(s);  // kip
        r.phiMn = r.phi * (flange * (r.a / 2 - s.hf / 2) + steel) / 12;
        r.MrCmp = phiDefault * (flange * (s.dp - s.hf / 2) + m * s.fc * s.bw * s.dp * s.dp) / 12;
    } else {
        r.phiMn = r.phi * steel / 12;
        r.MrCmp = phiDefault * m * s.fc * s.b * s.dp * s.dp / 12;
    }
    const double force = s.As * r.fs + s.Aps * r.fps;  // kip
    r.de = force != 0 ? (s.As * r.fs * s.ds + s.Aps * r.fps * s.dp) / force : 0.0;
    r.cde = r.de != 0 ? r.c / r.de : 0.0;
}

FlexureSectionStrength PositiveMomentStrength(const FlexureSection& s, const FlexurePhiRule& rule) {
    FlexureSectionStrength r;
    const bool flanged = PositiveMomentStressBlock(s, r);
    r.phi = TensionSteelResistanceFactor(rule, s, r.c);
    FlexureMoments(s, flanged, rule.phiDefault, r);
    r.Mr = rule.designCode.IsLrfd() ? r.phiMn : std::min(r.MrCmp, r.phiMn);
    return r;
}

FlexureSectionStrength NegativeMomentStrength(const FlexureSection& s, const FlexurePhiRule& rule) {
    FlexureSectionStrength r;
    const double flange = NegativeMomentStressBlock(s, r) ? FlangeOverhangForce(s) : 0.0;  // kip
    const double T = s.As * r.fs;                                                          // kip
    r.phi = TensionSteelResistanceFactor(rule, s, r.c);
    r.phiMn = r.phi * (flange * (r.a / 2 - s.hf / 2) + T * (s.ds - r.a / 2)) / 12;
    r.Mr = r.phiMn;
    r.de = T != 0 ? s.ds : 0.0;
    r.cde = r.de != 0 ? r.c / r.de : 0.0;
    return r;
}

double NetTensileStrain(double dt, double c) {
    return kCrushingStrain * (dt / c - 1.0);
}

double FlexureResistanceFactor(const FlexurePhiRule& rule, double c, double dt) {
    if (rule.designCode.IsStandard())
        return rule.reinforced ? kStandardReinforcedFlexurePhi : rule.phiDefault;
    const double phiMax = rule.reinforced ? 0.9 : 1.0;
    const double slope = rule.reinforced ? 0.15 : 0.25;
    if (!(c > 0)) return phiMax;
    if (!(dt > 0)) return 0.75;

    if (rule.designCode.Before(Edition::Lrfd6th)) {
        // The older editions' closed forms of the same strain rule with limits 0.002 and 0.005.
        const double phi =
            rule.reinforced ? 0.65 + 0.15 * (dt / c - 1) : 0.583 + 0.25 * (dt / c - 1);
        return std::clamp(phi, 0.75, phiMax);
    }
    double ecl = 0.002;
    double etl = 0.005;
    // A limit ratio that is not a positive c/dt has no strain; keep the code's defaults.
    if (rule.cdtCompression > 0) ecl = kCrushingStrain * (1.0 / rule.cdtCompression - 1.0);
    if (rule.cdtTension > 0) etl = kCrushingStrain * (1.0 / rule.cdtTension - 1.0);
    const double et = NetTensileStrain(dt, c);
    double phi = 0;
    if (etl > ecl) {
        phi = 0.75 + slope * (et - ecl) / (etl - ecl);
    } else {
        phi = et >= etl ? phiMax : 0.75;  // equal limits: a step at the limit
    }
    return std::clamp(phi, 0.75, phiMax);
}

double TensionSteelResistanceFactor(FlexurePhiRule rule, const FlexureSection& s, double c) {
    const bool strands = s.Aps > 0;
    const bool bars = s.As > 0;
    rule.reinforced = strands ? rule.strandsAsReinforced : bars;
    const double dt = std::max(strands ? s.dp : 0.0, bars ? s.ds : 0.0);  // in
    return FlexureResistanceFactor(rule, c, dt);
}

double BalancedSteelArea(const FlexureSection& s) {
    if (!(s.ds > 0) || !(s.fy > 0)) return 0.0;
    const double ecuEs = kCrushingStrain * s.Es;      // ksi, 87 with Es = 29,000
    const double cb = ecuEs / (ecuEs + s.fy) * s.ds;  // in
    const double ab = s.beta1 * cb;                   // in
    const double block = s.alpha1 * s.fc;             // ksi
    const double C = ab <= s.hf ? block * ab * s.b : block * ab * s.bw + FlangeOverhangForce(s);
    return C / s.fy;
}

double BalancedSteelShare(const FlexureSection& s) {
    const double Asb = BalancedSteelArea(s);  // in2
    return Asb > 0 ? s.As / Asb : 0.0;
}

bool SteelBeyondLimit(CodeEdition designCode, bool reinforced, double ratio) {
    if (!designCode.IsStandard()) return false;
    return ratio > (reinforced ? kReinforcedMaxBalancedShare : kPrestressedMaxDepthRatio);
}

double CrackingMomentNew(double fcpe, double fr, double Sbc, double Snc, double Mdnc, double gamma1,
                         double gamma2, double gamma3) {
    const double ratio = Snc != 0 ? Sbc / Snc - 1 : 0.0;
    const double Mcr = gamma3 * ((gamma2 * fcpe + gamma1 * fr) * Sbc / 12 - ratio * Mdnc);  // k-ft
    const double scale = std::fabs(gamma3) * ((std::fabs(gamma2 * fcpe) + std::fabs(gamma1 * fr)) *
                                                  std::fabs(Sbc) / 12 +
                                              std::fabs(ratio * Mdnc));
    return CrackingMomentOrNone(Mcr, scale);
}

bool CrackingMomentFactored(CodeEdition designCode) {
    return !designCode.IsStandard() && !designCode.Before(Edition::Lrfd6th);
}

double CrackingMomentAtFibre(CodeEdition designCode, const CrackingFibre& fibre, double gamma1,
                             double gamma2, double gamma3) {
    const bool oldEdition = !CrackingMomentFactored(designCode);
    const double g1 = oldEdition ? 1.0 : gamma1;
    const double g2 = oldEdition ? 1.0 : gamma2;
    const double g3 = oldEdition ? 1.0 : gamma3;
    const double S = fibre.S;                                                                // in3
    double Mcr = g3 * (fibre.M + (fibre.fLoads + g2 * fibre.fpe + g1 * fibre.fr) * S / 12);  // k-ft
    // The LRFD 5th edition holds Mcr at least at the rupture moment of the section alone.
    if (designCode.IsLrfd() && designCode.Is(Edition::Lrfd5th))
        Mcr = std::max(Mcr, fibre.fr * S / 12);
    const double scale =
        std::fabs(g3) * (std::fabs(fibre.M) + (std::fabs(fibre.fLoads) + std::fabs(g2 * fibre.fpe) +
                                               std::fabs(g1 * fibre.fr)) *
                                                  std::fabs(S) / 12);
    return CrackingMomentOrNone(Mcr, scale);
}

bool MeetsMinimumReinforcement(CodeEdition designCode, double Mr, double Mu, double Mcr) {
    const bool older = !CrackingMomentFactored(designCode);
    const double cracking = older ? 1.2 * Mcr : Mcr;                   // k-ft
    const double limit = 1.33 * Mu < cracking ? 1.33 * Mu : cracking;  // k-ft
    return limit <= Mr;
}

}  // namespace kordel
