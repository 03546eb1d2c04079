// Flexural resistance of a prestressed section by the rectangular stress block: the factor k and
// the strand stress at nominal strength, the neutral axis of a rectangular or flanged
// compression zone, phi Mn and the Standard Specifications' maximum-reinforcement moment, the
// resistance factor from the net tensile strain, the cracking moment and the minimum
// reinforcement. Pure functions in US units (ksi, in, kip; moments in k-ft), callable with no
// document; the flexural strength of the girder in service, its strain-compatibility solution
// and the strength of the girder during handling apply them.
#pragma once

#include "document/code_edition.h"

namespace kordel {

// ---- Section and results ------------------------------------------------------------------------

/// One section for one moment sign. Depths are measured from the compression face.
struct FlexureSection {
    double Aps = 0;     ///< developed strand area counted, in2
    double dp = 0;      ///< strand depth dp, in
    double fpu = 0;     ///< strand tensile strength fpu, ksi
    double k = 0;       ///< factor k of fps
    double As = 0;      ///< mild tension steel area As, in2
    double ds = 0;      ///< mild steel depth ds, in
    double fy = 0;      ///< mild steel yield strength fy, ksi
    double Es = 29000;  ///< mild steel modulus Es, ksi
    double fc = 0;      ///< f'c of the compression zone, ksi
    double alpha1 = 0;  ///< stress-block factor alpha1
    double beta1 = 0;   ///< stress-block factor beta1
    double b = 0;       ///< compression flange width b, in
    double hf = 0;      ///< compression flange thickness hf, in
    double bw = 0;      ///< web width bw, in
    double h = 0;       ///< depth of the section, the largest neutral-axis depth, in
};

/// Flexural strength of one section for one moment sign.
struct FlexureSectionStrength {
    double c = 0;      ///< neutral-axis depth c, in
    double a = 0;      ///< stress-block depth a = beta1 c, in
    double fps = 0;    ///< strand stress at nominal strength fps, ksi
    double fs = 0;     ///< mild steel stress at nominal strength fs, ksi (fy, or less beyond
                       ///< c/ds = 0.6)
    double phi = 0;    ///< resistance factor phi
    double phiMn = 0;  ///< phi Mn, k-ft
    double MrCmp = 0;  ///< maximum-reinforcement moment (positive moment only), k-ft
    double Mr = 0;     ///< flexural resistance Mr, k-ft
    double de = 0;     ///< effective depth de, in; 0 with no steel force
    double cde = 0;    ///< c / de; 0 when de is 0
};

// ---- Strand stress and stress block -------------------------------------------------------------

/// Factor k of the strand stress at nominal strength: 0.28 for low-relaxation strand
/// (`strandKind` kStrandLowRelaxation), otherwise 0.38.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eq. 5.7.3.1.1-2 and Table C5.7.3.1.1-1
double FpsFactorK(int strandKind);

/// Strand stress at nominal strength with the neutral axis at depth `c` and the strands at depth
/// `dp` (in): fpu (1 - k c / dp); 0 where dp = 0.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eq. 5.7.3.1.1-1; AASHTO Standard Specifications 17th ed.
/// Art. 9.17.4.1, Eq. 9-17
double StrandStressAtNominal(double dp, double fpu, double k, double c);

/// The strand term of the neutral-axis depth, k Aps fpu / dp (kip per in of depth): 0 where no
/// strand area or no strand depth is counted, so that a section without developed strand (dp
/// may then be 0 as well) does not divide 0 by 0.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-3 and -4
double StrandDepthTerm(const FlexureSection& s);

/// The stress block of a section with the tension force `T` (kip) and the strand term `strand`
/// (k Aps fpu / dp, kip per in of depth, 0 where no strand is counted): c = T / (alpha1 f'c
/// beta1 b + strand), at most h, a = beta1 c; a flanged section when hf < a: c = (T - alpha1 f'c
/// (b - bw) hf) / (alpha1 f'c beta1 bw + strand), at most h, a = beta1 c. c is never below 0.
/// Sets `r.c` and `r.a`; true for a flanged section.
///
/// The force of the flange overhangs, alpha1 f'c (b - bw) hf, carries no beta1, and a section is
/// flanged where the depth a of the rectangular block exceeds hf: so in every edition this
/// program offers, the LRFD 5th to 7th (as from the 4th edition, 2007), and in the Standard
/// Specifications, whose flanged section takes the overhangs as 0.85 f'c (b - b') hf. The LRFD
/// editions before the 4th (1st to 3rd) wrote the overhangs as 0.85 beta1 f'c (b - bw) hf and
/// took the section as flanged where c exceeds hf; no edition offered here does.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-3 and -4, and Art. 5.7.3.2.2; AASHTO LRFD
/// 7th ed. Art. 5.7.3.1.1, Eq. 5.7.3.1.1-3; AASHTO Standard Specifications 17th ed. Art. 9.17.3
bool FlexureStressBlock(const FlexureSection& s, double T, double strand,
                        FlexureSectionStrength& r);

/// The ratio c/ds up to which the mild tension steel may be taken at fy.
/// AASHTO LRFD 6th ed. Art. 5.7.2.1
inline constexpr double kMildSteelYieldDepthRatio = 0.6;

/// Stress of the mild tension steel at depth `ds` (in) with the neutral axis at depth `c` (in)
/// and the concrete crushing at 0.003: fy while c/ds <= 0.6; beyond, Es 0.003 (ds / c - 1), at
/// most fy and never below 0 (no steel in tension). fy where there is no depth to the steel.
/// AASHTO LRFD 6th ed. Art. 5.7.2.1 and 5.7.3.1.1 (fs in Eq. 5.7.3.1.1-3 and -4)
double MildSteelStressAtNominal(double ds, double fy, double Es, double c);

/// True where the neutral axis at depth `c` (in) stands at 0.6 of the depth `ds` (in) of bars
/// below yield, or short of it: the block StressBlockWithBars holds at the limit, the bars taking
/// the stress that balances it (from equilibrium, not from their strain).
inline bool MildSteelHeldAtLimit(double c, double ds) {
    return ds > 0 && !(c > kMildSteelYieldDepthRatio * ds);
}

/// The stress block of the strands (their force Aps fpu and the strand term `strand`, k Aps fpu
/// / dp, both 0 where no strand is counted) with the bars As at ds: first with fs = fy
/// (FlexureStressBlock of As fy + Aps fpu). Where that puts c beyond 0.6 ds and the bars would
/// not yield there, fs follows the strains of the block, fs = Es 0.003 (ds - c) / c, and c is
/// found by equilibrium of the same block:
///   (alpha1 f'c beta1 b + strand) c^2 + (As Es 0.003 - Aps fpu) c - As Es 0.003 ds = 0,
/// flanged where beta1 c > hf, with alpha1 f'c beta1 bw for the web and the overhangs' force
/// alpha1 f'c (b - bw) hf added to the linear term. Its one positive root lies below ds, so c
/// never reaches the steel. Sets `r.c`, `r.a` and `r.fs`; true for a flanged section.
/// AASHTO LRFD 6th ed. Art. 5.7.2.1, Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-3 and -4, and Art. 5.7.3.2.2
bool StressBlockWithBars(const FlexureSection& s, double strandForce, double strand,
                         FlexureSectionStrength& r);

/// The positive-moment stress block of the strands and bars (StressBlockWithBars) and the strand
/// stress there, fpu (1 - k c / dp), 0 where no strand area is counted. Sets `r.c`, `r.a`,
/// `r.fs` and `r.fps`; true for a flanged section.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-1, -3 and -4; AASHTO Standard
/// Specifications 17th ed. Art. 9.17.3 and 9.17.4.1
bool PositiveMomentStressBlock(const FlexureSection& s, FlexureSectionStrength& r);

/// The negative-moment stress block of the bars alone, decided as the positive one
/// (StressBlockWithBars with no strand): c = As fy / (alpha1 f'c beta1 b), at most h,
/// a = beta1 c; a flanged section when hf < a: c = (As fy - alpha1 f'c (b - bw) hf) / (alpha1 f'c
/// beta1 bw), at most h, a = beta1 c; beyond c/ds = 0.6, fs and c from the strains. Sets `r.c`,
/// `r.a` and `r.fs`; true for a flanged section.
///
/// With overhangs that carry no beta1, a section flanged where only c (not a) exceeds hf would
/// take less compression than the rectangular block, and a negative c where bw < (1 - beta1) b:
/// the test is on a, so c and a are never negative.
/// AASHTO LRFD 6th ed. Art. 5.7.2.1, Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-3 and -4, and Art. 5.7.3.2.2
bool NegativeMomentStressBlock(const FlexureSection& s, FlexureSectionStrength& r);

/// The strand stress at nominal strength that the development lengths take: fps of the
/// section's strands and bars by StressBlockWithBars, fpu (1 - k c / dp); fpu where no strand
/// area or no strand depth is counted.
/// AASHTO LRFD 6th ed. Art. 5.11.4.2 (fps in Eq. 5.11.4.2-1) with Art. 5.7.3.1.1,
/// Eqs. 5.7.3.1.1-1, -3 and -4
double DevelopmentStrandStress(const FlexureSection& s);

// ---- Resistance factor --------------------------------------------------------------------------

/// phi for flexure of a reinforced-concrete section under the Standard Specifications.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.1.2.2
inline constexpr double kStandardReinforcedFlexurePhi = 0.90;

/// What the resistance factor of one section depends on besides its neutral axis.
struct FlexurePhiRule {
    /// The Standard Specifications keep phiDefault for a prestressed section and take 0.90 for a
    /// reinforced one; the LRFD editions before the 6th take the older closed forms.
    CodeEdition designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    /// A reinforced-concrete section. FlexureResistanceFactor takes it as given;
    /// TensionSteelResistanceFactor sets it from the steel the section counts in tension.
    bool reinforced = false;
    /// A section whose tension steel holds strands or tendons is taken as reinforced concrete
    /// too (TensionSteelResistanceFactor): the negative-moment sections of the girder in service
    /// (FlexurePhiRuleOf). A section of bars alone is reinforced either way.
    bool strandsAsReinforced = false;
    double phiDefault = 1.0;      ///< the design's phi for flexure of a prestressed section, used
                                  ///< outside LRFD
    double cdtCompression = 0.6;  ///< CL: c/dt at the compression-controlled limit
    double cdtTension = 0.375;    ///< TL: c/dt at the tension-controlled limit
};

/// Net tensile strain of the extreme tension steel at depth `dt` with the neutral axis at depth
/// `c` and the concrete crushing at 0.003.
/// AASHTO LRFD 6th ed. Art. 5.7.2.1 (ecu = 0.003) and Art. 5.5.4.2.1
double NetTensileStrain(double dt, double c);

/// phi for flexure at neutral-axis depth `c` (in) and extreme-steel depth `dt` (in).
///
/// Between the compression- and tension-controlled limits phi varies linearly with the net
/// tensile strain et = 0.003 (dt / c - 1), not with c / dt: the limits CL and TL given as c / dt
/// ratios become the strains ecl = 0.003 (1 / CL - 1) and etl = 0.003 (1 / TL - 1).
///   prestressed: phi = 0.75 + 0.25 (et - ecl) / (etl - ecl), within 0.75 .. 1.0
///   reinforced:  phi = 0.75 + 0.15 (et - ecl) / (etl - ecl), within 0.75 .. 0.9
/// The older editions fix ecl = 0.002 and etl = 0.005, which gives their 0.583 + 0.25 (dt/c - 1)
/// and 0.65 + 0.15 (dt/c - 1). No compression zone (c <= 0) is tension-controlled; no depth to
/// the steel (dt <= 0) is compression-controlled.
/// Under the Standard Specifications phi does not follow the strain: a prestressed section takes
/// the design's phi (1.0 for factory-made members, 0.95 for post-tensioned cast-in-place ones,
/// Art. 9.14), a reinforced one 0.90 (Art. 8.16.1.2.2).
/// AASHTO LRFD 6th ed. Art. 5.5.4.2.1, Eq. 5.5.4.2.1-1 and -2; AASHTO LRFD 5th ed. Art. 5.5.4.2.1;
/// AASHTO Standard Specifications 17th ed. Art. 9.14 and 8.16.1.2.2
double FlexureResistanceFactor(const FlexurePhiRule& rule, double c, double dt);

/// phi for flexure of section `s` with the neutral axis at depth `c` (in), by the steel the
/// section counts in tension, for either sign of moment: bars alone (As > 0, no Aps) make a
/// reinforced-concrete section, whatever `rule` says; strands or tendons among it (Aps > 0) a
/// prestressed one, or a reinforced one where `rule.strandsAsReinforced`; a section with no
/// steel is taken as prestressed (`rule.reinforced` is not read). phi follows the net tensile
/// strain of the extreme tension steel, at dt the deeper of dp (where Aps > 0) and ds (where
/// As > 0): bars below the strands make the section more ductile than the strands' depth says
/// (FlexureResistanceFactor).
/// AASHTO LRFD 6th ed. Art. 5.5.4.2.1 and 5.7.2.1; AASHTO LRFD 5th ed. Art. 5.5.4.2.1; AASHTO
/// Standard Specifications 17th ed. Art. 9.14 and 8.16.1.2.2
double TensionSteelResistanceFactor(FlexurePhiRule rule, const FlexureSection& s, double c);

// ---- Nominal resistance -------------------------------------------------------------------------

/// phi Mn of the section whose stress block (`r.a`), steel stresses (`r.fs`, `r.fps`) and phi
/// (`r.phi`) are found, flanged or rectangular: phi Mn = phi [F (a/2 - hf/2) + As fs (ds - a/2) +
/// Aps fps (dp - a/2)] / 12 with F = alpha1 f'c (b - bw) hf the force of the flange overhangs;
/// the maximum-reinforcement moment phi_f [F (dp - hf/2) + (0.36 beta1 - 0.08 beta1^2) f'c bw
/// dp^2] / 12 (b for bw, and no F term, when rectangular); de = (As fs ds + Aps fps dp) / (As fs
/// + Aps fps) and c / de. Sets `r.phiMn`, `r.MrCmp`, `r.de` and `r.cde`; Mr is the caller's.
/// AASHTO LRFD 6th ed. Art. 5.7.3.2.2, Eq. 5.7.3.2.2-1; Art. 5.7.3.3.1, Eq. C5.7.3.3.1-2;
/// AASHTO Standard Specifications 17th ed. Art. 9.17 and 9.18.1
void FlexureMoments(const FlexureSection& s, bool flanged, double phiDefault,
                    FlexureSectionStrength& r);

/// Positive moment: the stress block and fps (PositiveMomentStressBlock), phi by `rule` for the
/// steel in tension (TensionSteelResistanceFactor: a section of bars alone is reinforced, dt the
/// depth of the extreme tension steel), phi Mn and the maximum-reinforcement moment
/// (FlexureMoments, phi_f = rule.phiDefault), which caps Mr under the Standard Specifications
/// only.
/// AASHTO LRFD 6th ed. Art. 5.7.3.2.1 and 5.7.3.2.2; AASHTO Standard Specifications 17th ed.
/// Art. 9.17 and 9.18.1
FlexureSectionStrength PositiveMomentStrength(const FlexureSection& s, const FlexurePhiRule& rule);

/// Negative moment over a pier, deck bars in tension and no strand: the stress block of
/// NegativeMomentStressBlock; phi Mn = phi [alpha1 f'c (b - bw) hf (a/2 - hf/2) + As fs (ds -
/// a/2)] / 12 (no flange term when rectangular); phi by the steel in tension
/// (TensionSteelResistanceFactor: the bars alone are reinforced concrete, dt = ds); Mr = phi Mn
/// under both specifications; de = ds where there is bar force.
/// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eqs. 5.7.3.1.1-3 and -4; Art. 5.7.3.2.2, Eq. 5.7.3.2.2-1;
/// Art. 5.5.4.2.1; AASHTO Standard Specifications 17th ed. Art. 8.16.1.2.2
FlexureSectionStrength NegativeMomentStrength(const FlexureSection& s, const FlexurePhiRule& rule);

// ---- Maximum reinforcement (Standard Specifications) --------------------------------------------

/// The largest share of the balanced steel a reinforced-concrete section may hold: rho at most
/// 0.75 rho_b.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1
inline constexpr double kReinforcedMaxBalancedShare = 0.75;

/// The largest c/d of a prestressed section whose strength is its phi Mn: a reinforcement index
/// of 0.36 beta1 puts the stress block at a = 0.36 beta1 d / 0.85, c/d = 0.36 / 0.85 = 0.4235,
/// taken as 0.42. Beyond it the design strength is at most the maximum-reinforcement moment
/// (FlexureMoments, Mr,cmp).
/// AASHTO Standard Specifications 17th ed. Art. 9.18.1, Eqs. 9-20 to 9-22
inline constexpr double kPrestressedMaxDepthRatio = 0.42;

/// Tension steel area of a reinforced-concrete section at balanced strain conditions, in2: the
/// bars at ds reach yield (fy / Es) as the concrete crushes (0.003), so the neutral axis stands at
/// cb = 0.003 Es / (0.003 Es + fy) ds, and As,b fy balances the stress block of depth beta1 cb:
/// alpha1 f'c beta1 cb b where it lies within the flange (hf), alpha1 f'c [beta1 cb bw + (b - bw)
/// hf] where it reaches the web. With Es = 29,000 ksi, 0.003 Es is the 87 ksi of Eqs. 8-18 and
/// 8-22, which give rho_b = As,b / (b d). 0 where there is no depth to the bars or no fy.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1, Art. 8.16.3.2.2 (Eq. 8-18) and
/// Art. 8.16.3.3.3 (Eqs. 8-22 and 8-23)
double BalancedSteelArea(const FlexureSection& s);

/// The share of the balanced steel the bars of section `s` are, As / As,b (BalancedSteelArea):
/// rho / rho_b. 0 where As,b is 0.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1
double BalancedSteelShare(const FlexureSection& s);

/// True where a section holds more steel than its article permits under `designCode`: a
/// reinforced-concrete section (`reinforced`) whose bars' share of the balanced steel, As / As,b
/// (`ratio`, BalancedSteelShare), exceeds kReinforcedMaxBalancedShare; a prestressed one whose
/// depth ratio c/d (`ratio`) exceeds kPrestressedMaxDepthRatio. Only the Standard Specifications
/// set such a limit: the LRFD editions offered judge a section's ductility by its resistance
/// factor.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1 and 9.18.1
bool SteelBeyondLimit(CodeEdition designCode, bool reinforced, double ratio);

// ---- Cracking moment and minimum reinforcement --------------------------------------------------

/// True where the cracking moment takes the factors gamma1 to gamma3 and the minimum
/// reinforcement asks Mr of Mcr itself: the LRFD 6th edition and later. The LRFD 5th edition and
/// the Standard Specifications (whatever edition index a design stores with them) take 1.2 Mcr.
/// AASHTO LRFD 6th ed. Art. 5.7.3.3.2; AASHTO LRFD 5th ed. Art. 5.7.3.3.2; AASHTO Standard
/// Specifications 17th ed. Art. 9.18.2.1
bool CrackingMomentFactored(CodeEdition designCode);

/// The fibre a moment pulls, at the moment of cracking: what already acts on it and the section
/// that takes the rest of the moment.
struct CrackingFibre {
    double M = 0;       ///< moment of the loads the cracking moment counts as already acting,
                        ///< k-ft, in the direction of the moment checked
    double fLoads = 0;  ///< stress those loads leave at the fibre, each on the section that
                        ///< carries it, ksi, compression positive
    double fpe = 0;     ///< compression of the effective prestress at the fibre, ksi
    double fr = 0;      ///< rupture stress of the fibre's concrete, ksi, positive
    double S = 0;       ///< the fibre's section modulus of the section that takes the rest, in3
};

/// Cracking moment of a fibre (CrackingFibre), k-ft, in the direction of the moment checked: the
/// moment at which the fibre reaches its rupture stress, each load counted once. The loads
/// already acting count with their moment M and the stress fLoads they leave; the rest of the
/// moment takes the fibre from there to the rupture stress on the modulus S:
///   LRFD 5th edition and Standard Specifications: Mcr = M + (fLoads + fpe + fr) S / 12;
///     under the LRFD 5th edition at least fr S / 12;
///   LRFD 6th edition and later: Mcr = gamma3 [M + (fLoads + gamma2 fpe + gamma1 fr) S / 12].
/// A load on the section S belongs to leaves nothing of its moment (M + fLoads S / 12 = 0); with
/// M the non-composite dead-load moment Mdnc and fLoads = -12 Mdnc / Snc this is
/// Sc (fr + fcpe) - Mdnc (Sc / Snc - 1), gamma1 to gamma3 applied from the 6th edition.
/// gamma2 scales the prestress alone, never a load's stress.
/// AASHTO LRFD 6th ed. Art. 5.7.3.3.2, Eq. 5.7.3.3.2-1; AASHTO LRFD 5th ed. Art. 5.7.3.3.2,
/// Eq. 5.7.3.3.2-1; AASHTO Standard Specifications 17th ed. Art. 9.18.2.1 and 8.17.1.1
double CrackingMomentAtFibre(CodeEdition designCode, const CrackingFibre& fibre, double gamma1,
                             double gamma2, double gamma3);

/// Cracking moment for positive moment, k-ft, under LRFD 6th edition and later:
/// Mcr = gamma3 [(gamma2 fcpe + gamma1 fr) Sbc / 12 - (Sbc / Snc - 1) Mdnc], fcpe the bottom
/// stress of the final effective prestress (ksi), Sbc and Snc the composite and non-composite
/// bottom section moduli (in3) and Mdnc the non-composite dead-load moment (k-ft). The
/// Mdnc term is left out where Snc is 0.
/// AASHTO LRFD 6th ed. Art. 5.7.3.3.2, Eq. 5.7.3.3.2-1
double CrackingMomentNew(double fcpe, double fr, double Sbc, double Snc, double Mdnc, double gamma1,
                         double gamma2, double gamma3);

/// True when the resistance `Mr` meets the minimum reinforcement of `designCode` (k-ft, all in
/// the direction of the moment; `Mcr` the cracking moment of the edition, CrackingMomentAtFibre
/// or CrackingMomentNew):
///   LRFD 6th edition and later: Mr at least the lesser of Mcr (its factors gamma1 to gamma3
///     already in it) and 1.33 Mu;
///   LRFD 5th edition: Mr at least the lesser of 1.2 Mcr and 1.33 Mu;
///   Standard Specifications: phi Mn (Mr, the resistance the table prints) at least 1.2 Mcr,
///     waived where the reinforcement provided is at least a third more than the analysis
///     requires. That is taken as Mr at least 1.33 Mu: phi Mn grows more slowly than the steel
///     (its lever arm shortens), so a resistance of 1.33 Mu holds at least 4/3 of the steel Mu
///     requires, and the waiver is never granted where the steel falls short of it.
/// AASHTO LRFD 6th ed. Art. 5.7.3.3.2; AASHTO LRFD 5th ed. Art. 5.7.3.3.2; AASHTO Standard
/// Specifications 17th ed. Art. 9.18.2.1 and 9.18.2.2 (prestressed), 8.17.1.1 and 8.17.1.2
/// (reinforced concrete)
bool MeetsMinimumReinforcement(CodeEdition designCode, double Mr, double Mu, double Mcr);

}  // namespace kordel
