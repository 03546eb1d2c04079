// Time-dependent restraint moments of precast girders made continuous over the piers, by the
// method of NCHRP Report 322 with the creep and shrinkage functions of ACI 209: the strand stress
// is carried from release to continuity, then the restraint moments at the supports are stepped
// over time from the creep under prestress and dead load and the differential shrinkage of deck
// and girder; their largest positive and negative values at the ends of the current span become
// load cases of the moment table. Inside, pounds, inches and psi; the results in kip-ft.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/core/prestress_messages.h"
#include "engine/liveload/creep_restraint.h"

namespace kordel {
namespace {

/// Centroids of the strand pattern as the analysis takes them, in above the girder bottom.
struct PatternCentroids {
    double ns = 0;   ///< straight strands (integer parts of the row counts)
    double ys = 0;   ///< their centroid
    double nd = 0;   ///< draped strands
    double ye = 0;   ///< their centroid at the girder end
    double ym = 0;   ///< their centroid at the drape point
    double ycg = 0;  ///< centroid of all strands at the drape point; 0 without strands
};

PatternCentroids CentroidsOf(const StrandPatternRow* endRows, const StrandPatternRow* drapeRows,
                             int rowCount) {
    PatternCentroids p;
    double sumS = 0.0, sumE = 0.0, sumM = 0.0;
    for (int r = 0; r < std::clamp(rowCount, 0, kMaxPatternRows); ++r) {
        const double straight = std::trunc(endRows[r][kRowStraightCount]);
        const double draped = std::trunc(endRows[r][kRowDrapedCount]);
        p.ns += straight;
        sumS += straight * endRows[r][kRowStraightElevation];
        p.nd += draped;
        sumE += draped * endRows[r][kRowDrapedElevation];
        sumM += std::trunc(drapeRows[r][kRowDrapedCount]) * drapeRows[r][kRowDrapedElevation];
    }
    p.ys = p.ns != 0.0 ? sumS / p.ns : 0.0;
    p.ye = p.nd != 0.0 ? sumE / p.nd : 0.0;
    p.ym = p.nd != 0.0 ? sumM / p.nd : 0.0;
    p.ycg = p.ns + p.nd != 0.0 ? (p.nd * p.ym + p.ns * p.ys) / (p.ns + p.nd) : 0.0;
    return p;
}

/// The table of the analysis: rows of strand stresses, prestress and restraint moments, columns
/// of time points.
using RestraintTable = double[kTdRows][kTdColumns];

/// What the time-dependent analysis reads of the design, in its units (lb, in, psi, days).
struct RestraintInputs {
    int spans = 0;
    double L = 0;                      ///< span, ft
    double tt = 0, tc = 0, td = 0;     ///< ages at transfer, continuity, deck casting, days
    PatternCentroids pc;               ///< strand centroids
    RelaxationConstants relaxation{};  ///< K and fpy
    double Ec = 0, Eci = 0, Ecdk = 0;  ///< girder (final, release) and deck moduli, psi
    double wcd = 0;                    ///< deck unit weight, pcf
    double fcDeck = 0;                 ///< deck strength at 28 days, psi
    double A = 0, yb = 0, I = 0;       ///< girder, in2, in, in4
    double h = 0, VS = 0;              ///< girder height and volume-to-surface ratio, in
    double Ac = 0, ybc = 0, Ic = 0;    ///< composite section at mid-span
    double bTop = 0;                   ///< top flange width, in
    double VSdeck = 0;                 ///< volume-to-surface ratio under the deck, in
    double ni = 0, n = 0, nDeck = 0;   ///< strand modular ratios: release, final, deck
    double Ap1 = 0, Aps = 0;           ///< one strand, all strands, in2
    double fpi = 0;                    ///< stress at tensioning, psi
    double e = 0, ec = 0;              ///< strand eccentricity on the girder, composite, in
    double phiu = 0;                   ///< ultimate creep coefficient
    double esg = 0, esd = 0;           ///< ultimate shrinkage of girder and deck, x 10^-6
    double Mg = 0, Mall = 0;           ///< girder weight and all sustained dead loads, lb-in
    double c = 0;                      ///< relative width of the continuity connection
    double H = 0;                      ///< dead load over the connection width, wall L G / 2
    double drapeFraction = 0;          ///< hold-down point, fraction of the span from its end
    double tdk = 0, S = 0;             ///< structural deck thickness (in), beam spacing (ft)
};

/// The results start at 0; the span count is that of the design.
void ClearTimeDependentResults(CKordelDoc& d) {
    d.m_nTdSpanCount = d.m_nSpans;
    d.m_dTdStressAfterRelease = 0.0;
    d.m_dTdStrandStress = 0.0;
    d.m_nTdTimeCount = 0;
    std::fill(std::begin(d.m_adTdTime), std::end(d.m_adTdTime), 0.0);
    for (auto& row : d.m_aTimeDependent) std::fill(std::begin(row), std::end(row), 0.0);
}

/// The design's inputs of the analysis; the terms that divide by them are left to
/// CompleteRestraintInputs.
RestraintInputs RestraintInputsOf(const CKordelDoc& d) {
    RestraintInputs in;
    in.spans = d.m_nSpans;
    const int s = d.m_nCurrentSpan;
    in.L = s >= 1 && s < kMaxSpanSlots ? d.m_adSpanLength[s] : 0.0;
    in.tt = d.m_dTransferAge;
    in.tc = d.m_dAgeAtContinuity;
    in.td = d.m_dAgeAtDeckCasting;
    in.pc = CentroidsOf(d.m_aEndRows, d.m_aDrapeRows, d.m_nTemplateRowCount);
    in.relaxation = StrandRelaxationConstants(d.m_nStrandKind == kStrandLowRelaxation);
    in.Ec = ConcreteModulusPsi(d.m_dBeamFc * 1000.0, d.m_dBeamDensity * 1000.0);
    in.Eci = ConcreteModulusPsi(d.m_dBeamFci * 1000.0, d.m_dBeamDensity * 1000.0);
    // A girder without a deck has no deck to shrink: a deck of no thickness, of the girder's
    // concrete, which adds nothing.
    const DeckInUse deck = DeckOf(d);
    const bool hasDeck = HasCompositeDeck(d);
    in.fcDeck = (hasDeck ? deck.fc : d.m_dBeamFc) * 1000.0;
    in.wcd = (hasDeck ? deck.density : d.m_dBeamDensity) * 1000.0;
    in.Ecdk = ConcreteModulusPsi(in.fcDeck, in.wcd);

    in.A = d.m_dSectionArea;
    in.yb = d.m_dSectionYb;
    in.I = d.m_dSectionIxx;
    in.h = d.m_dSectionHeight;
    in.VS = d.m_dVolumeToSurface;
    in.bTop = d.m_dTopFlangeWidth;
    in.Ac = d.m_adAreaAtStation[kStationMidspan][kSectionCaseOverlay];
    in.ybc = d.m_adCentroidAtStation[kStationMidspan][kSectionCaseOverlay];
    in.Ic = d.m_adInertiaAtStation[kStationMidspan][kSectionCaseOverlay];

    in.Ap1 = d.m_dStrandUnitArea;
    in.fpi = d.m_dPullFraction * d.m_dStrandFpu * 1000.0;
    if (d.m_nPretensionEntryMode != kEntryStrandPattern) {
        // A prestress entered as one jacking force is the strands it stands for, Pj over the
        // force of one strand at the pull stress, all at the entered centroids (draped between
        // the end and midspan, as the strand stages take it): the strand pattern takes no part.
        const double perStrand = in.fpi * in.Ap1 / 1000.0;  // kip
        const double n = perStrand != 0.0 ? d.m_dPForceJacking / perStrand : 0.0;
        in.pc = {.nd = n, .ye = d.m_dPForceCgEnd, .ym = d.m_dPForceCgMid, .ycg = d.m_dPForceCgMid};
        in.Aps = n * in.Ap1;
    } else {
        // The strands of the groups, as the prestress stages after this one count them: not a
        // count a dialog or a design tool left from the rows before this analysis.
        in.Aps = StrandsInGroups(d.m_aStrandGroup, d.m_nStrandGroupCount) * in.Ap1;
    }
    in.e = in.yb - in.pc.ycg;
    in.ec = in.ybc - in.pc.ycg;
    in.phiu = d.m_dUltimateCreep;
    in.esg = d.m_dBeamUltimateShrinkage;
    in.esd = d.m_dDeckUltimateShrinkage;
    const LoadEffectRecord& M50 = d.m_aMoment[kStationMidspan];
    in.Mg = M50[kCaseGirder] * 12000.0;
    in.Mall = (M50[kCaseGirder] + M50[kCaseDeck] + M50[kCaseOverlay] + M50[kCaseDiaphragms] +
               M50[kCaseOtherNonComposite] + M50[kCaseBarriers] + M50[kCaseOtherComposite]) *
              12000.0;  // the future wearing surface is left out
    const double wall = d.m_dBeamWeight + d.m_dDeckWeight + d.m_dOverlayWeight +
                        d.m_dOtherNonCompositeLoad + d.m_dWearingSurfaceLoad + d.m_dBarrierLoad +
                        deck.otherComposite;                                      // klf
    const double G = 2.0 * (d.m_adGirderOffsetLeft[2] + d.m_adPadOffsetLeft[2]);  // ft
    in.c = RelativeConnectionWidth(in.spans, G, in.L);
    in.H = wall * in.L * G / 2.0;
    in.tdk = deck.Structural();
    in.S = d.m_dBeamSpacing;
    in.drapeFraction = DrapeFractionInUse(d);
    return in;
}

/// True when every input the analysis divides by or steps through has a value.
bool RestraintInputsUsable(const RestraintInputs& in) {
    return in.L > 0.0 && in.A > 0.0 && in.I > 0.0 && in.Ac > 0.0 && in.Ic > 0.0 && in.Ec > 0.0 &&
           in.Eci > 0.0 && in.Ecdk > 0.0 && in.VS > 0.0 && in.tc >= 0.0;
}

/// The terms of usable inputs: the strand modular ratios and the volume-to-surface ratio once the
/// deck is cast (that before, with a word, when the top flange is wider than the girder's exposed
/// perimeter).
void CompleteRestraintInputs(RestraintInputs& in, PrestressMessages& messages) {
    in.VSdeck = VolumeToSurfaceUnderDeck(in.A, in.VS, in.bTop);
    if (!(in.VSdeck > 0.0)) {
        messages.Show(
            "Time-dependent analysis: the top flange is wider than the girder's exposed "
            "perimeter; the volume-to-surface ratio after the deck casting is taken as before.");
        in.VSdeck = in.VS;
    }
    in.ni = kRestraintStrandModulusPsi / in.Eci;
    in.n = kRestraintStrandModulusPsi / in.Ec;
    in.nDeck = kRestraintStrandModulusPsi / in.Ecdk;
}

/// The sustained moment on the girder and the size factors of creep and shrinkage: those of the
/// girder alone, then, from the deck casting on, those under the deck.
struct SustainedState {
    double M;     ///< lb-in
    double psic;  ///< creep size factor
    double psis;  ///< shrinkage size factor
};

SustainedState BeforeDeckCasting(const RestraintInputs& in) {
    return {in.Mg, CreepSizeFactor(in.VS), ShrinkageSizeFactor(in.VS)};
}

SustainedState AfterDeckCasting(const RestraintInputs& in) {
    return {in.Mall, CreepSizeFactor(in.VSdeck), ShrinkageSizeFactor(in.VSdeck)};
}

/// Strand stress just after release, psi: the relaxation before release (0, with a word, for a
/// transfer age of 0) and the elastic shortening under the girder's weight.
double StressAfterRelease(const RestraintInputs& in, PrestressMessages& messages) {
    double RE0 = 0.0;  // psi
    if (in.tt > 0.0) {
        RE0 = RelaxationBeforeRelease(in.fpi, in.tt, in.relaxation);
    } else {
        messages.Show(
            "Time-dependent analysis: the girder age at transfer is 0; the relaxation before "
            "release is taken as 0.");
    }
    return StrandStressAfterRelease(in.fpi, RE0, in.ni, in.A, in.I, in.e, in.Aps, in.Mg);
}

/// Steps of the strand stress `fp` (psi) from transfer to continuity on the gross girder, with the
/// deck's elastic gain when it is cast in between; the ages go into the table. Returns the stress
/// at continuity; `state` leaves with the sustained state then.
double StepToContinuity(CKordelDoc& d, const RestraintInputs& in, double fp,
                        SustainedState& state) {
    const std::vector<double> ages = AgesToContinuity(in.tc);
    for (std::size_t k = 0; k < ages.size() && k + 2 < kTdColumns; ++k)
        d.m_aTimeDependent[kTdAgesToContinuity][k + 2] = ages[k];
    bool deckCast = false;
    for (std::size_t k = 0; k + 1 < ages.size(); ++k) {
        const double t0 = ages[k], t1 = ages[k + 1];
        const double dCR = RestraintCreepLoss(
            RestraintStressAtStrands(in.A, in.I, in.e, in.Aps, fp, state.M), in.phiu, in.n,
            state.psic, RestraintCreepTime(t1) - RestraintCreepTime(t0));
        const double dSH = RestraintShrinkageLoss(
            in.esg, state.psis, GirderShrinkageTime(t1) - GirderShrinkageTime(t0));
        const double dRE = RelaxationLoss(fp, RelaxationLogTimeStep(t0, t1, in.tt), in.relaxation);
        fp -= dCR + dSH + dRE;
        if (!deckCast && t1 >= in.td) {
            fp += RestraintElasticGain(in.Mall - in.Mg, in.n, in.ec, in.Ic);
            state = AfterDeckCasting(in);
            deckCast = true;
        }
    }
    return fp;
}

/// The section that creeps after continuity: the girder until the deck is cast, then the
/// composite section at mid-span.
struct CreepSection {
    bool girder;
    double A;  ///< in2
    double e;  ///< strand eccentricity, in
    double I;  ///< in4
};

CreepSection CreepSectionOf(const RestraintInputs& in, bool girder) {
    return girder ? CreepSection{true, in.A, in.e, in.I} : CreepSection{false, in.Ac, in.ec, in.Ic};
}

/// Differential shrinkage moment of deck and girder over a step from t0 to t1 (kip-ft), the deck
/// counting from its casting; from 30 days on the deck's shrinkage is relieved by its creep while
/// the interior restraint is not positive (`interiorPositive` false), and from 28 days on the
/// girder shortens with the deck.
double DeckShrinkageMomentOfStep(const RestraintInputs& in, double t0, double t1,
                                 bool interiorPositive) {
    const double ts0 = std::max(t0 - in.td, 0.0), ts1 = t1 - in.td;
    const double tm = (ts0 + ts1) / 2.0;
    const double fcd = MoistCuredStrengthAtAge(in.fcDeck, tm);    // psi
    const double Ecd = ConcreteModulusPsi(fcd, in.wcd) / 1000.0;  // ksi
    double esdEff = in.esd;
    if (ts0 >= 30.0 && !interiorPositive && Ecd > 0.0) {
        const double nt = kRestraintStrandModulusKsi / Ecd;
        esdEff = CreepRelievedDeckShrinkage(in.esd, in.phiu, in.nDeck, nt);
    }
    double de = esdEff * (DeckShrinkageTime(ts1) - DeckShrinkageTime(ts0)) -
                in.esg * (GirderShrinkageTime(t1) - GirderShrinkageTime(t0));
    if (ts0 > 28.0) de = GirderRestrainedStrain(de, Ecd, in.tdk, in.S, in.Ec, in.A);
    return DifferentialShrinkageMoment(de, Ecd, in.tdk, in.S, in.h, in.ybc);
}

/// What one step after continuity applies to both strand series.
struct StepLosses {
    double dc;   ///< growth of the creep time function
    double dSH;  ///< shrinkage loss, psi
    double rf;   ///< relaxation per psi of strand stress
    double es;   ///< straight strands' eccentricity, in
    double ee;   ///< draped strands' eccentricity at the ends, in
};

/// One strand series over a step: its stress (row `stressRow`) from column c0 to c1 under the
/// sustained moment with the restraint moment `Mr` (lb-in) on `section`, and its equivalent
/// prestress moment (row `momentRow`, kip-ft).
void AdvanceStrandSeries(RestraintTable& R, const RestraintInputs& in, const SustainedState& state,
                         const CreepSection& section, const StepLosses& step, int c0, int c1,
                         int stressRow, int momentRow, double Mr) {
    const double f = R[stressRow][c0];
    const double fcgp =
        RestraintStressAtStrands(section.A, section.I, section.e, in.Aps, f, state.M + Mr);
    const double fNew =
        f - RestraintCreepLoss(fcgp, in.phiu, in.n, state.psic, step.dc) - step.dSH - step.rf * f;
    R[stressRow][c1] = fNew;
    const double xd = in.drapeFraction * in.L;  // ft
    const double dr = in.pc.ye - in.pc.ym;      // in
    R[momentRow][c1] = EquivalentPrestressMoment(f, fNew, in.Ap1, in.pc.ns, in.pc.nd, step.es,
                                                 step.ee, dr, xd, in.L);
}

/// Adds the restraint moments of one step (column c1, from column c0) at the supports: the end
/// span's creep `Ecr` and shrinkage `Esh` and, for three spans or more, the interior span's `Fcr`
/// and `Fsh` with the interior factor `fInterior`. While the end support's restraint (raised by c
/// when the mean restraint is not negative) exceeds the first interior support's by less than H,
/// every interior support takes the interior span's share and the end support its own; after
/// that the chain distributes them.
void DistributeRestraint(RestraintTable& R, const RestraintInputs& in, int c0, int c1, double Ecr,
                         double Esh, double Fcr, double Fsh, double fInterior) {
    const double E = Ecr + Esh;
    const double c = in.c;
    const auto addExterior = [&] {
        R[kTdExterior][c1] += EndSupportRestraint(E, c);
        R[kTdExteriorCreep][c1] += EndSupportRestraint(Ecr, c);
        R[kTdExteriorShrink][c1] += EndSupportRestraint(Esh, c);
    };
    if (in.spans == 2) addExterior();
    if (in.spans <= 2) return;

    const double F = Fcr + Fsh;
    R[kTdInterior][c1] += F * fInterior;
    R[kTdInteriorCreep][c1] += Fcr * fInterior;
    R[kTdInteriorShrink][c1] += Fsh * fInterior;
    const double flag =
        (R[kTdExterior][c0] * 6000.0 + R[kTdInterior][c0] * 12000.0) / 2.0 >= 0.0 ? 1.0 : 0.0;
    if (std::fabs(R[kTdExterior][c0]) * (1.0 + c * flag) - std::fabs(R[kTdInteriorLeft][c0]) <
        in.H) {
        R[kTdInteriorLeft][c1] += F * fInterior;
        R[kTdInteriorRight][c1] += F * fInterior;
        R[kTdInteriorLeftCreep][c1] += Fcr * fInterior;
        R[kTdInteriorRightCreep][c1] += Fcr * fInterior;
        R[kTdInteriorLeftShrink][c1] += Fsh * fInterior;
        R[kTdInteriorRightShrink][c1] += Fsh * fInterior;
        addExterior();
        return;
    }
    const int n = in.spans;
    const double X = FirstInteriorSupportRestraint(n, c, F, E);
    const double Xc = FirstInteriorSupportRestraint(n, c, Fcr, Ecr);
    const double Xs = FirstInteriorSupportRestraint(n, c, Fsh, Esh);
    const double Y = SecondInteriorSupportRestraint(n, F, E, X);
    const double Yc = SecondInteriorSupportRestraint(n, Fcr, Ecr, Xc);
    const double Ys = SecondInteriorSupportRestraint(n, Fsh, Esh, Xs);
    R[kTdExterior][c1] += X;
    R[kTdInteriorLeft][c1] += X;
    R[kTdInteriorRight][c1] += Y;
    R[kTdExteriorCreep][c1] += Xc;
    R[kTdExteriorShrink][c1] += Xs;
    R[kTdInteriorLeftCreep][c1] += Xc;
    R[kTdInteriorLeftShrink][c1] += Xs;
    R[kTdInteriorRightCreep][c1] += Yc;
    R[kTdInteriorRightShrink][c1] += Ys;
}

/// The steps after continuity from the strand stress `fp` (psi) at continuity: time point k in
/// column k + 1, the strand stresses and equivalent prestress moments of the exterior and
/// interior series, the differential shrinkage moment and the restraint moments at the supports;
/// the deck cast after continuity puts the composite section in place from its step on.
void StepAfterContinuity(CKordelDoc& d, const RestraintInputs& in, double fp,
                         SustainedState state) {
    const std::vector<double> T = TimePointsAfterContinuity(in.tc);
    const int N = std::min(static_cast<int>(T.size()), kTdTimeSlots - 1);
    d.m_nTdTimeCount = N;
    for (int i = 1; i <= N; ++i) d.m_adTdTime[i] = T[i - 1];
    RestraintTable& R = d.m_aTimeDependent;
    R[kTdStrandExterior][2] = fp;
    R[kTdStrandInterior][2] = fp;

    CreepSection section = CreepSectionOf(in, !(in.td <= in.tc));
    const double fInterior = InteriorRestraintFactor(in.c);
    for (int k = 2; k <= N; ++k) {
        const double t0 = d.m_adTdTime[k - 1], t1 = d.m_adTdTime[k];
        const int c0 = k, c1 = k + 1;  // columns of t0 and t1
        for (int r = kTdExterior; r < kTdRows; ++r) R[r][c1] = R[r][c0];
        R[kTdDiffShrinkage][c1] = 0.0;

        StepLosses step{};
        step.dc = RestraintCreepTime(t1) - RestraintCreepTime(t0);
        step.dSH = RestraintShrinkageLoss(in.esg, state.psis,
                                          GirderShrinkageTime(t1) - GirderShrinkageTime(t0));
        step.rf = RelaxationLossRate(RelaxationLogTimeStep(t0, t1, in.tt),
                                     (R[kTdStrandExterior][c0] + R[kTdStrandInterior][c0]) / 2.0,
                                     in.relaxation);
        const StepCreepFactors cf = StepCreep(in.phiu * step.dc, t0, t1);
        if (t1 >= in.td) {
            R[kTdDiffShrinkage][c1] =
                DeckShrinkageMomentOfStep(in, t0, t1, R[kTdInterior][c0] > 0.0);
        }
        const double Msh = R[kTdDiffShrinkage][c1];
        const double Md = state.M / 12000.0;  // kip-ft
        const double y = t1 > in.td ? in.ybc : in.yb;
        step.es = y - in.pc.ys;
        step.ee = y - in.pc.ye;

        AdvanceStrandSeries(R, in, state, section, step, c0, c1, kTdStrandExterior,
                            kTdPrestressExterior, R[kTdExterior][c0] * 12000.0 / 2.0);
        AdvanceStrandSeries(R, in, state, section, step, c0, c1, kTdStrandInterior,
                            kTdPrestressInterior, R[kTdInterior][c0] * 12000.0);
        DistributeRestraint(R, in, c0, c1,
                            EndSpanCreepRestraint(Md, R[kTdPrestressExterior][c1], cf.b),
                            EndSpanShrinkageRestraint(Msh, cf.a),
                            InteriorSpanCreepRestraint(Md, R[kTdPrestressInterior][c1], cf.b),
                            InteriorSpanShrinkageRestraint(Msh, cf.a), fInterior);

        // The deck cast after continuity: the composite section from here on.
        if (section.girder && t1 >= in.td) {
            section = CreepSectionOf(in, false);
            const double gain = RestraintElasticGain(in.Mall - in.Mg, in.n, in.ec, in.Ic);  // psi
            R[kTdStrandExterior][c1] += gain;
            R[kTdStrandInterior][c1] += gain;
            state = AfterDeckCasting(in);
        }
    }
}

}  // namespace

void CKordelDoc::ComputeTimeDependentEffects() {
    PrestressMessages messages;
    ClearTimeDependentResults(*this);
    RestraintInputs in = RestraintInputsOf(*this);
    if (!RestraintInputsUsable(in)) {
        messages.Show(
            "Time-dependent analysis: the span length, the girder or composite section, the "
            "concrete strengths or unit weights, the volume-to-surface ratio or the age at "
            "continuity is 0 or missing; the restraint moments are taken as 0.");
        return;
    }
    CompleteRestraintInputs(in, messages);

    // Release, then the steps to continuity on the gross girder.
    const double fRelease = StressAfterRelease(in, messages);
    m_dTdStressAfterRelease = fRelease;
    SustainedState state = BeforeDeckCasting(in);
    m_dTdStrandStress = StepToContinuity(*this, in, fRelease, state);

    // The steps after continuity, the restraint moments at the supports.
    StepAfterContinuity(*this, in, m_dTdStrandStress, state);
}

void CKordelDoc::ComputeContinuityRestraint() {
    ComputeTimeDependentEffects();

    // Largest and smallest values over the time points after continuity, from 0.
    double maxOf[kTdRows] = {}, minOf[kTdRows] = {};
    for (int r : {kTdExterior, kTdInteriorLeft, kTdInteriorRight, kTdInterior}) {
        for (int i = 2; i <= m_nTdTimeCount; ++i) {
            const double v = m_aTimeDependent[r][i + 1];
            maxOf[r] = std::max(maxOf[r], v);
            minOf[r] = std::min(minOf[r], v);
        }
    }

    // End values of the current span: rows of its left and right supports (0 for none).
    const int nSpans = m_nSpans, s = m_nCurrentSpan;
    int leftRow = kTdInterior, rightRow = kTdInterior;
    if (s == 1) {
        leftRow = 0;
        rightRow = kTdExterior;
    } else if (s == nSpans) {
        leftRow = kTdExterior;
        rightRow = 0;
    } else if (s == 2) {
        leftRow = kTdInteriorLeft;
        rightRow = kTdInteriorRight;
    } else if (s == nSpans - 1) {
        leftRow = kTdInteriorRight;
        rightRow = kTdInteriorLeft;
    }
    const double leftMax = maxOf[leftRow], rightMax = maxOf[rightRow];  // row 0 holds 0
    const double leftMin = minOf[leftRow], rightMin = minOf[rightRow];

    // The restraint moments act between the supports of the chain: the overhang past an end
    // bearing, free at its end, carries none of them.
    for (int i = 0; i < kStationCount; ++i) {
        const bool overhang = StationPastEndBearing(i);
        const double u = m_dDesignSpan != 0.0 ? m_adStationX[i] / m_dDesignSpan : 0.0;
        m_aMoment[i][kCaseRestraintPositive] = overhang ? 0.0 : leftMax + u * (rightMax - leftMax);
        m_aMoment[i][kCaseRestraintNegative] = overhang ? 0.0 : leftMin + u * (rightMin - leftMin);
    }
    // The end values belong to the current span alone: another span's supports take other
    // restraint moments, and its abutment none, so its entries stay 0.
    for (int span = 1; span <= std::min(nSpans, kMaxSpans); ++span) {
        for (int k = 0; k < kSpanTenthPoints; ++k) {
            m_aSpanEnvelope1[span][k][kSpanValue17] =
                span == s ? leftMin + k / 10.0 * (rightMin - leftMin) : 0.0;
        }
    }
}

}  // namespace kordel
