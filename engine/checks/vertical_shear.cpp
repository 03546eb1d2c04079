#include "engine/checks/vertical_shear.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "engine/checks/aashto_shear.h"
#include "engine/checks/vertical_shear_stage.h"
#include "engine/core/aashto_coefficients.h"

namespace kordel {

namespace shear_stage {
namespace {

// ---- Common preparation: bv, Vp, stirrups provided
// ------------------------------------------------

void PrepareShearStations(CKordelDoc& d) {
    // Shear width: the ducts of post-tensioning tendons take a quarter of their diameter per web.
    double dmax = 0.0;  // largest duct diameter, in
    const int tendons = TendonsInUse(d);
    for (int k = 0; k < tendons; ++k)
        dmax = std::max(dmax, double(d.m_aTendons[k].m_fDuctDiameter));

    // Slope of the draped strand centroid from each girder end to the hold-down point on its
    // side, which lies at the drape fraction of the span from its bearing; the report shows the
    // left one. Unequal ends slope unequally.
    const double drapeSpan = DrapeFractionInUse(d) * d.m_dDesignSpan;  // ft
    const double rise = (d.m_dStrandCgEnd - d.m_dStrandCgMid) / 12.0;  // ft
    auto slope = [rise](double run) { return run > 0.0 ? Degrees(std::atan(rise / run)) : 0.0; };
    d.m_dStrandSlopeAngle = slope(drapeSpan + d.m_dEndDistance);
    const double sinSlopeLeft = std::sin(Radians(d.m_dStrandSlopeAngle));
    const double sinSlopeRight = std::sin(Radians(slope(drapeSpan + d.m_dEndDistanceRight)));

    // The stirrup zones as the analysis takes them: their ends worked out from what is entered,
    // a layout's areas those of its stirrups.
    const StirrupZonesInUse zones = StirrupZonesOf(d, d.m_dGirderLength);

    const double xHoldDownLeft = d.m_adStationX[kStationLeftDrape];
    const double xHoldDownRight = d.m_adStationX[kStationRightDrape];
    for (int s = 0; s < kStationCount; ++s) {
        const double x = d.m_adStationX[s];
        const double bw = d.m_adWebWidthAtStation[s];
        d.m_adShearBv[s] =
            d.m_nPrestressType == kPretensionOnly ? bw : bw - d.m_nWebCount * dmax / 4.0;

        double Vp = 0.0;
        if (d.m_nPrestressType == kPretensionOnly) {
            // The hold-down points themselves, and stations on them, are level.
            if (PositionBefore(x, xHoldDownLeft))
                Vp = d.m_adEffectivePrestress[s] * sinSlopeLeft;
            else if (PositionBeyond(x, xHoldDownRight))
                Vp = d.m_adEffectivePrestress[s] * sinSlopeRight;
        } else if (d.m_nPtStrandCount >= 1) {
            const double P = TendonForce(d, s);
            for (int k = 0; k < tendons; ++k) {
                const double share = double(d.m_aTendons[k].m_nStrands) / d.m_nPtStrandCount;
                Vp += std::sin(std::fabs(d.GetTendonAngle(k, s))) * share * P;
            }
        }
        d.m_adShearVp[s] = Vp;

        d.m_adAvProvided[s] = shear::StirrupAreaAt(zones.zones, zones.count, StirrupsLaidOut(d),
                                                   x + d.m_dEndDistance);
    }
}

// The compression zone of the dv calculation of a section read on side `side` (FlexureSign).
struct CompressionZone {
    double fc;     // ksi
    double beta1;  //
    double hf;     // in
    double b;      // in
};

CompressionZone CompressionZoneOf(const CKordelDoc& d, int side) {
    CompressionZone z{d.m_dBeamFc, d.m_dBeta1Girder, d.m_dTopFlangeThickness, d.m_dTopFlangeWidth};
    if (side == kFlexureNegative) {
        z.hf = d.m_dBottomFlangeThickness;
        z.b = d.m_dBottomFlangeWidth;
    } else if (HasCompositeDeck(d)) {
        const DeckInUse deck = DeckOf(d);
        z.fc = deck.fc;
        z.beta1 = d.m_dBeta1Deck;
        z.hf = deck.Structural();
        z.b = d.m_dEffFlangeWidth2;
    }
    return z;
}

// ---- LRFD: flexural quantities, dv and v
// ----------------------------------------------------------

// The tension steel of one face of a section, as the dv calculation counts it: the strands
// developed in the tension half (`ApsAnchored`), those dv takes (`Aps` at `dp`: all strands with
// "dv(all)") and the bars (`As` at `ds`); depths from the compression face, in.
struct TensionSteel {
    double ApsAnchored = 0;  // in2
    double Aps = 0;          // in2
    double dp = 0;           // in
    double As = 0;           // in2
    double ds = 0;           // in

    // Whether any steel is developed there, as the strain counts it.
    bool Any() const { return As > 0.0 || ApsAnchored > 0.0; }
};

// What a face of a section gives the shear: its flexural quantities, dv, and the tension its
// steel can carry (Art. 5.8.3.5: Aps fps + As fy).
struct FaceDepth {
    ShearDepthFlexure f;
    double de = 0;       // in, 0 with no tension steel
    double dv = 0;       // in
    double tension = 0;  // kip
};

// The face `side` of station `s` with the tension steel `steel`. A face with no tension steel
// developed has no lever arm and no effective depth: dv is its least, 0.72 h.
FaceDepth FaceDepthOf(const CKordelDoc& d, int s, int side, const TensionSteel& steel,
                      double phiF) {
    const double hc = d.m_dCompositeHeight;
    const CompressionZone z = CompressionZoneOf(d, side);
    ShearDepthSection sec;
    sec.positive = side == kFlexurePositive;
    FlexureSection& fs = sec.flexure;
    fs.Aps = steel.Aps;
    fs.dp = steel.dp;
    fs.As = steel.As;
    fs.ds = steel.ds;
    fs.fpu = d.m_dStrandFpu;
    fs.fy = d.m_dLongitudinalFy;
    fs.Es = d.m_dRebarEs;
    fs.k = d.m_dFpsFactorK;
    fs.alpha1 = StressBlockAlpha1(z.fc, d.DesignCode());
    fs.fc = z.fc;
    fs.beta1 = z.beta1;
    fs.b = z.b;
    fs.bw = d.m_adWebWidthAtStation[s];
    fs.hf = z.hf;
    fs.h = hc;
    sec.phiF = phiF;

    FaceDepth face;
    face.f = ComputeShearDepthFlexure(sec);
    const bool any = steel.Any();
    face.de = any ? face.f.de : 0.0;
    const double arm = any ? StrainCompatArm(d, s, side) : 0.0;
    const double dv = arm > 0.0 ? arm : any ? face.f.arm : 0.0;
    face.dv = std::max({dv, 0.9 * face.de, 0.72 * hc});
    face.tension = shear::LongitudinalTensionCapacity(steel.ApsAnchored, face.f.fps, steel.As,
                                                      d.m_dLongitudinalFy);
    return face;
}

void ComputeShearDepth(CKordelDoc& d) {
    const double hc = d.m_dCompositeHeight;
    const double deckDepth = DeckOf(d).Structural();  // in

    for (int s = 0; s < kStationCount; ++s) {
        d.m_adShearAc[s] = d.GetAreaBelow(s, hc / 2.0);
    }

    double girderBarArea[kStationCount][kGirderBarSideCount] = {};
    double girderBarCg[kStationCount][kGirderBarSideCount] = {};
    // The girder and deck bars the flexure check counts at the same section, as developed there.
    d.GetGirderBarsBySide(girderBarArea, girderBarCg, hc / 2.0, d.m_dBeamFc);
    double deckBarArea[kStationCount] = {};
    double deckBarCg[kStationCount] = {};
    d.GetDeckBarsAtStations(DeckBarRowsInUse(d), d.m_adDeckRebarRows, deckBarArea, deckBarCg);

    // Developed strands: those in the tension half at their full stress, the same weighted for
    // the fpo term, and all strands.
    const double lt = d.m_dTransferLength;
    const double fpe = d.m_adStrandStressFinal[kFinalStrandStress];
    const double ld = d.m_adDevelopmentLengths[kDevelopmentBonded];
    const double ldDebonded = d.m_adDevelopmentLengths[kDevelopmentDebonded];
    // A strand's full stress is fps at mid-span; where the girder hogs there, its positive side
    // counts no strands and has none, and the strands develop the stress their development
    // lengths were found with.
    const double fps50 = d.m_aFlexureFps[kStationMidspan][kFlexurePositive];
    const double fpsMid = fps50 > 0 ? fps50 : d.m_dDevelopmentStrandStress;
    const double fpo = d.m_dStrandStressJacking;  // ksi
    d.m_adShearPtParams[kShearFpo] = fpo;
    d.ComputeStrandDevelopment(hc / 2.0, d.m_aStrandGroup, d.m_adShearApsAnchored,
                               d.m_adShearStrandCg, lt, fpe, ld, ldDebonded, fpsMid);
    d.ComputeStrandDevelopment(hc / 2.0, d.m_aStrandGroup, d.m_adShearApsTension,
                               d.m_adShearApsTensionCg, lt, fpo, lt + 0.01, lt + 0.01, fpo + 0.01);
    d.ComputeStrandDevelopment(d.m_dSectionHeight, d.m_aStrandGroup, d.m_adShearApsAll,
                               d.m_adShearStrandCgAll, lt, fpe, ld, ldDebonded, fpsMid);

    const CodeFactors factors = FactorsInUse(d);
    const double phiV = factors.phiShear;
    const bool allSteel = d.m_bDvAllSteel == 1;
    for (int s = 0; s < kStationCount; ++s) {
        const int side = ShearSectionSide(d, s);
        const bool positive = side == kFlexurePositive;

        // The tension steel of each face: the strands and the girder's bottom bars under a
        // positive moment, the deck bars under a negative one. A station with no developed
        // strand (every strand of the tension half debonded there) has no strand depth: 0.
        const double dp = d.m_adShearApsAnchored[s] != 0.0 ? hc - d.m_adShearStrandCg[s] : 0.0;
        const double dpAll = d.m_adShearApsAll[s] != 0.0 ? hc - d.m_adShearStrandCgAll[s] : 0.0;
        TensionSteel faces[kFlexureSignCount];
        TensionSteel& strandFace = faces[kFlexurePositive];
        strandFace.ApsAnchored = d.m_adShearApsAnchored[s];
        strandFace.Aps = allSteel ? d.m_adShearApsAll[s] : d.m_adShearApsAnchored[s];
        strandFace.dp = allSteel ? dpAll : dp;
        strandFace.As = girderBarArea[s][kBarsAtOrBelow];
        strandFace.ds = hc - girderBarCg[s][kBarsAtOrBelow];
        TensionSteel& deckFace = faces[kFlexureNegative];
        deckFace.As = deckBarArea[s];
        deckFace.ds = deckBarCg[s] != 0.0 ? hc - (deckDepth - deckBarCg[s]) : hc - deckDepth / 2.0;

        // Each face's dv and the tension its steel can carry: the longitudinal reinforcement
        // judges a moment of either sign on the face it puts in tension.
        FaceDepth depths[kFlexureSignCount];
        for (const int sign : {kFlexurePositive, kFlexureNegative}) {
            depths[sign] = FaceDepthOf(d, s, sign, faces[sign], factors.phiFlexure);
            d.m_aLongFaceDv[s][sign] = depths[sign].dv;
            d.m_aLongFaceTension[s][sign] = depths[sign].tension;
        }

        // The section as the shear reads it: the face its moment Mu puts in tension.
        const CompressionZone z = CompressionZoneOf(d, side);
        d.m_adShearFcAvg[s] = z.fc;
        d.m_adShearAlpha1[s] = StressBlockAlpha1(z.fc, d.DesignCode());
        d.m_adShearBeta1[s] = z.beta1;
        d.m_adShearHf[s] = z.hf;
        d.m_adShearB[s] = z.b;
        const TensionSteel& steel = faces[side];
        d.m_adShearDp[s] = positive ? dp : 0.0;
        d.m_adShearDpAll[s] = positive ? dpAll : 0.0;
        d.m_adShearAs[s] = steel.As;
        d.m_adShearDs[s] = steel.ds;
        if (!positive) {
            d.m_adShearApsAnchored[s] = 0.0;
            d.m_adShearApsAll[s] = 0.0;
            d.m_adShearApsTension[s] = 0.0;
        }
        const FaceDepth& face = depths[side];
        d.m_adShearC[s] = face.f.c;
        d.m_adShearA[s] = face.f.a;
        d.m_adShearFps[s] = face.f.fps;
        d.m_adShearFs[s] = face.f.fs;
        d.m_adShearMr[s] = face.f.Mr;
        d.m_adShearDe[s] = face.de;
        d.m_anShearNoTensionSteel[s] = steel.Any() ? 0 : 1;
        d.m_adShearDvLimits[kDvLimitDe] = 0.9 * face.de;
        d.m_adShearDvLimits[kDvLimitHeight] = 0.72 * hc;
        d.m_adShearDvLimits[kDvLimitGoverning] = std::max(0.9 * face.de, 0.72 * hc);
        d.m_adShearDv[s] = face.dv;
        // d of the LRFD methods is dv; written for both, so that a reader of d (interface shear)
        // never sees the depth of another method's earlier run.
        d.m_adShearD[s] = d.m_adShearDv[s];

        // Shear stress.
        const double v = Quotient(d.m_adVu[s] - phiV * d.m_adShearVp[s],
                                  phiV * d.m_adShearBv[s] * d.m_adShearDv[s]);
        d.m_adShearStress[s] = v;
        d.m_adShearStressRatio[s] = Quotient(v, d.m_dBeamFc);
    }
}

// ---- LRFD: stirrups, limits and the longitudinal reinforcement ----------------------------------

// Stirrups at station `s`: the shear they must carry and carry, the areas, the resistance with
// the stirrups provided and the spacing limit. The simplified procedure takes theta from cot theta
// where Vci governs, 45 degrees where Vcw does.
void StirrupsAt(CKordelDoc& d, int s, int method, double lambda, double phiV) {
    const bool vcHoldsVp = method != kShearLrfdSectional;  // the simplified procedure's Vcw
    const double fc = d.m_dBeamFc;
    const double fyv = d.m_dStirrupFy;
    const double Vp = d.m_adShearVp[s];
    const double Vc = d.m_adShearVc[s];
    const double dv = d.m_adShearDv[s];
    const double bv = d.m_adShearBv[s];
    const double Av = d.m_adAvProvided[s];
    const double demand = Quotient(d.m_adVu[s], phiV);  // Vu / phi, kip

    const double Vs = shear::RequiredStirrupShear(demand, Vc, Vp, vcHoldsVp);
    d.m_adShearVs[s] = Vs;

    // Shear of the stirrups provided. The resistance counts all of it; the longitudinal
    // reinforcement no more than the demand Vu / phi (Art. 5.8.3.5): Vs,prov.
    double VsStirrups = 0.0;  // kip
    if (!vcHoldsVp) {
        VsStirrups = shear::StirrupShearByTan(Av, fyv, dv, std::tan(Radians(d.m_adShearTheta[s])));
    } else if (d.m_adShearVcw[s] >= d.m_adShearVci[s]) {
        VsStirrups = shear::StirrupShear(1.0, Av, fyv, dv);
        d.m_adShearTheta[s] = 45.0;
    } else {
        const double cot = shear::SimplifiedCotTheta(d.m_adShearFpc[s], fc);
        VsStirrups = shear::StirrupShear(cot, Av, fyv, dv);
        d.m_adShearTheta[s] = cot == 0.0 ? 45.0 : Degrees(std::atan(1.0 / cot));
    }
    d.m_adShearVsProvided[s] = std::min(VsStirrups, demand);

    const double tanTheta = std::tan(Radians(d.m_adShearTheta[s]));
    d.m_adShearAvRequired[s] = shear::RequiredStirrupArea(Vs, tanTheta, fyv, dv);
    d.m_adShearAvMin[s] = shear::MinimumStirrupArea(lambda, fc, bv, fyv);
    d.m_adShearAvDesign[s] = std::max(d.m_adShearAvRequired[s], d.m_adShearAvMin[s]);

    const shear::ShearResistance r =
        shear::NominalShearResistance(Vc, VsStirrups, Vp, fc, bv, dv, vcHoldsVp);
    d.m_adShearVr[s] = r.Vn;
    d.m_adShearVrMax[s] = r.VnMax;
    d.m_adShearMaxSpacing[s] = shear::MaxStirrupSpacing(
        d.m_adShearStress[s], d.m_adShearPtParams[kShearSpacingThreshold], dv);
}

// Station whose theta the longitudinal reinforcement at `s` takes: near the supports, that of
// the critical section.
int ThetaStationOf(const CKordelDoc& d, int s) {
    const double x = d.m_adStationX[s];
    if (x < d.m_adStationX[kStationLeftCritical]) return kStationLeftCritical;
    if (x > d.m_adStationX[kStationRightCritical]) return kStationRightCritical;
    return s;
}

// Longitudinal reinforcement at station `s`: the demand of the governing moment with its
// concurrent shear and of the governing shear with its concurrent moment, each on the face its
// moment puts in tension (with that face's dv and resistance factor, against the tension that
// face's steel can carry), with the stirrups required and with those provided; the pair that
// asks the most of its steel with the stirrups provided stands for the station (on one face the
// pair that asks more with the one stirrups asks more with the other: their term is the pairs'
// alike).
void LongitudinalReinforcementAt(CKordelDoc& d, int s, double phiV) {
    const double cot = Cot(d.m_adShearTheta[ThetaStationOf(d, s)]);
    const double Vp = d.m_adShearVp[s];
    const double moments[2] = {d.m_aFactoredForShear1[s][kShearDesignGoverning],
                               d.m_aFactoredForShear1[s][kShearDesignConcurrent]};
    const double shears[2] = {d.m_aFactoredForShear2[s][kShearDesignConcurrent],
                              d.m_aFactoredForShear2[s][kShearDesignGoverning]};
    const bool simpleSupport = d.StationOverEndBearing(s);
    struct Demand {
        int side;
        double withRequired, withProvided;  // kip
        double share;                       // of the face's tension, infinite with none
    };
    auto demandOf = [&](int pair) {
        const double M = moments[pair];
        const int side = SectionSide(M, simpleSupport);
        const double flexure =
            shear::LongitudinalFlexureForce(M, d.m_aFlexurePhi[s][side], d.m_aLongFaceDv[s][side]);
        const double shearTerm = shear::LongitudinalShearForce(shears[pair], phiV, Vp);
        Demand r{
            side, shear::LongitudinalTensionDemand(flexure, shearTerm, d.m_adShearVs[s], cot),
            shear::LongitudinalTensionDemand(flexure, shearTerm, d.m_adShearVsProvided[s], cot),
            0.0};
        const double tension = d.m_aLongFaceTension[s][side];
        r.share = tension > 0.0          ? r.withProvided / tension
                  : r.withProvided > 0.0 ? std::numeric_limits<double>::infinity()
                                         : 0.0;
        return r;
    };
    const Demand first = demandOf(0);
    const Demand second = demandOf(1);
    const bool secondGoverns =
        second.share > first.share ||
        (second.share == first.share && second.withProvided > first.withProvided);
    const int pair = secondGoverns ? 1 : 0;
    const Demand& demand = secondGoverns ? second : first;
    d.m_adLongMu[s] = moments[pair];
    d.m_adLongVu[s] = shears[pair];
    d.m_adLongDv[s] = d.m_aLongFaceDv[s][demand.side];
    d.m_adLongReqVsMin[s] = demand.withRequired;
    d.m_adLongReqVsProvided[s] = demand.withProvided;
    d.m_adLongReinfProvided[s] = d.m_aLongFaceTension[s][demand.side];
}

// Tension of the anchored strands at station `s`, kip.
double AnchoredStrandTension(const CKordelDoc& d, int s) {
    return d.m_adShearApsAnchored[s] * d.m_adShearFps[s];
}

// The same at `x` ft, linear between the hundredth stations and constant beyond them.
double AnchoredStrandTensionAt(const CKordelDoc& d, double x) {
    for (int s = 0; s < kHundredthStations; ++s) {
        if (d.m_adStationX[s] > x) {
            if (s == 0) return AnchoredStrandTension(d, 0);
            const double x0 = d.m_adStationX[s - 1];
            const double x1 = d.m_adStationX[s];
            const double t = Quotient(x - x0, x1 - x0);
            const double t0 = AnchoredStrandTension(d, s - 1);
            return t0 + (AnchoredStrandTension(d, s) - t0) * t;
        }
    }
    return AnchoredStrandTension(d, kHundredthStations - 1);
}

// First hundredth station beyond `x` ft, the last one where none is.
int FirstStationBeyond(const CKordelDoc& d, double x) {
    for (int s = 0; s < kHundredthStations; ++s) {
        if (d.m_adStationX[s] > x) return s;
    }
    return kHundredthStations - 1;
}

// The crack from the inside edge of each bearing at angle theta: where it crosses the strands and
// the strand force available there (Figure C5.8.3.5-1).
void CrackAtBearings(CKordelDoc& d) {
    float* end = d.m_anLongReinfEnd;
    {
        const int b = kStationLeftBearingFace;
        const double cot = Cot(d.m_adShearTheta[b]);
        const double x0 = d.m_adStationX[b] + d.m_adShearStrandCg[b] * cot / 12.0;
        const double cg = d.m_adShearStrandCg[FirstStationBeyond(d, x0)];
        const double xc = d.m_adStationX[b] + cg * cot / 12.0;
        end[kLongEndLeftX] = float(xc);
        end[kLongEndLeftCg] = float(cg);
        end[kLongEndLeftForce] = float(AnchoredStrandTensionAt(d, xc));
    }
    {
        const int b = kStationRightBearingFace;
        const double cot = Cot(d.m_adShearTheta[b]);
        const double x3 = d.m_adStationX[b] - d.m_adShearStrandCg[b] * cot / 12.0;
        const double cg = d.m_adShearStrandCg[std::max(FirstStationBeyond(d, x3) - 1, 0)];
        const double xc = d.m_adStationX[b] - cg * cot / 12.0;
        end[kLongEndRightX] = float(xc);
        end[kLongEndRightCg] = float(cg);
        end[kLongEndRightForce] = float(AnchoredStrandTensionAt(d, xc));
    }
}

// At the bearing faces of a simple span the moment is nil: the demand there is that of the
// critical section's shear.
void LongitudinalAtSimpleSpanBearings(CKordelDoc& d, double phiV) {
    const int faces[2] = {kStationLeftBearingFace, kStationRightBearingFace};
    const int critical[2] = {kStationLeftCritical, kStationRightCritical};
    for (int side = 0; side < 2; ++side) {
        const int c = critical[side];
        const double cot = Cot(d.m_adShearTheta[c]);
        d.m_adLongMu[faces[side]] = 0.0;
        d.m_adLongVu[faces[side]] = d.m_adVu[c];
        d.m_adLongDv[faces[side]] = d.m_aLongFaceDv[faces[side]][kFlexurePositive];
        d.m_adLongReinfProvided[faces[side]] = d.m_aLongFaceTension[faces[side]][kFlexurePositive];
        d.m_adLongReqVsMin[faces[side]] = shear::LongitudinalTensionAtBearing(
            d.m_adVu[c], phiV, d.m_adShearVp[c], d.m_adShearVs[c], cot);
        d.m_adLongReqVsProvided[faces[side]] = shear::LongitudinalTensionAtBearing(
            d.m_adVu[c], phiV, d.m_adShearVp[c], d.m_adShearVsProvided[c], cot);
    }
}

void ComputeLrfdStirrups(CKordelDoc& d, int method, double lambda) {
    d.m_adShearPtParams[kShearSpacingThreshold] = shear::StirrupSpacingStressLimit(d.m_dBeamFc);
    const double phiV = FactorsInUse(d).phiShear;
    for (int s = 0; s < kStationCount; ++s) StirrupsAt(d, s, method, lambda, phiV);
    for (int s = 0; s < kStationCount; ++s) LongitudinalReinforcementAt(d, s, phiV);
    CrackAtBearings(d);
    if (!d.m_bContinuous) LongitudinalAtSimpleSpanBearings(d, phiV);
}

}  // namespace
}  // namespace shear_stage

using namespace shear_stage;

ShearDepthFlexure ComputeShearDepthFlexure(const ShearDepthSection& s) {
    const FlexureSection& sec = s.flexure;
    FlexureSectionStrength m;
    const bool flanged =
        s.positive ? PositiveMomentStressBlock(sec, m) : NegativeMomentStressBlock(sec, m);
    m.phi = 1.0;  // Mn: the arm is a distance, which no resistance factor scales
    FlexureMoments(sec, flanged, s.phiF, m);
    const double Mn = m.phiMn;  // k-ft

    ShearDepthFlexure r;
    r.c = m.c;
    r.a = m.a;
    r.fps = m.fps;
    r.fs = m.fs;
    r.Mr = s.phiF * Mn;
    // The arm between the resultants of the tension and the compression: Mn over the tension.
    const double force = sec.As * m.fs + sec.Aps * m.fps;  // kip
    if (force > 0.0) r.arm = 12.0 * Mn / force;
    if (s.positive) {
        if (force > 0.0) r.de = m.de;
    } else {
        r.de = sec.ds;
    }
    return r;
}

bool StirrupsFallShort(const CKordelDoc& d, int s) {
    return d.m_adShearAvDesign[s] > d.m_adAvProvided[s];
}

double FactoredMaximumShear(const CKordelDoc& d, int s) {
    return FactorsInUse(d).phiShear * d.m_adShearVrMax[s];
}

bool ShearBeyondMaximum(const CKordelDoc& d, int s) {
    return std::fabs(d.m_adVu[s]) > FactoredMaximumShear(d, s);
}

bool ChecksLongitudinalReinforcement(const CKordelDoc& d) {
    return d.m_nShearMethod == kShearLrfdSectional || d.m_nShearMethod == kShearLrfdSimplified;
}

bool LongitudinalReinforcementFallsShort(const CKordelDoc& d, int s) {
    return d.m_adLongReqVsProvided[s] > d.m_adLongReinfProvided[s];
}

ShearTableJudgement JudgeShearTables(const CKordelDoc& d, ShearTableCheck check) {
    const auto marks = [&](int s) {
        switch (check) {
            case ShearTableCheck::kStirrups:
                return StirrupsFallShort(d, s);
            case ShearTableCheck::kMaximum:
                return ShearBeyondMaximum(d, s);
            case ShearTableCheck::kLongitudinal:
                break;
        }
        return LongitudinalReinforcementFallsShort(d, s);
    };
    const auto capacity = [&](int s) {
        switch (check) {
            case ShearTableCheck::kStirrups:
                return d.m_adAvProvided[s];
            case ShearTableCheck::kMaximum:
                return FactoredMaximumShear(d, s);
            case ShearTableCheck::kLongitudinal:
                break;
        }
        return d.m_adLongReinfProvided[s];
    };
    const auto demand = [&](int s) {
        switch (check) {
            case ShearTableCheck::kStirrups:
                return d.m_adShearAvDesign[s];
            case ShearTableCheck::kMaximum:
                return std::fabs(d.m_adVu[s]);
            case ShearTableCheck::kLongitudinal:
                break;
        }
        return d.m_adLongReqVsProvided[s];
    };
    ShearTableJudgement j;
    j.governing = kShearStationsLeft[0];
    double worst = -std::numeric_limits<double>::infinity();
    for (const int* stations : {kShearStationsLeft, kShearStationsRight}) {
        for (int i = 0; i < 10; ++i) {
            const int s = stations[i];
            ++j.stations;
            if (marks(s)) ++j.marked;
            const double excess = demand(s) - capacity(s);
            if (excess > worst) {
                worst = excess;
                j.governing = s;
            }
        }
    }
    j.capacity = capacity(j.governing);
    j.demand = demand(j.governing);
    return j;
}

void CKordelDoc::ComputeShearFpc() {
    const bool transformed = m_nShearMethod == kShearStandardVciVcw &&
                             (m_nTransformStrandsMode == kTransformAll ||
                              m_nTransformStrandsMode == kTransformAllButLiveLoad);
    const int girderCase = transformed ? kSectionCaseFinal : kSectionCaseGirder;
    const int compositeCase = transformed ? kSectionCaseTransformedOverlay : kSectionCaseOverlay;
    const double h = m_dSectionHeight;
    const double tf = m_dTopFlangeThickness;

    for (int s = 0; s < kStationCount; ++s) {
        const double A = m_adAreaAtStation[s][girderCase];
        const double I = m_adInertiaAtStation[s][girderCase];
        const double yb = m_adCentroidAtStation[s][girderCase];
        const double St =
            m_adSectionModulusAtStation[s][SectionModulusSlot(girderCase, kFibreGirderTop)];
        const double ybc = m_adCentroidAtStation[s][compositeCase];
        const double P = m_adEffectivePrestress[s];
        const double e = m_adStrandEccentricity[s][kEccentricityService];
        const double M = m_aMoment[s].Sum(1, 5);  // loads on the girder alone, k-ft

        // The section modulus at the level of fpc: the composite centroid when it lies in the
        // girder, else the girder top; without a composite deck the web-flange junction when the
        // girder's centroid lies in the flange. S of 0 means the centroid itself.
        double S = 0.0;
        if (m_bCompositeDeck) {
            S = h > ybc ? Quotient(I, ybc - yb) : St;
        } else if (!(h - tf > yb)) {
            S = Quotient(I, h - yb - tf);
        }

        double fpc = Quotient(P, A);
        if (S != 0.0) fpc += -Quotient(P * e, S) + Quotient(12.0 * M, S);
        if (m_nPrestressType == kPostTensioned) {
            const double Ppt = TendonForce(*this, s);
            const double ept = m_adPtEccentricity[s][kEccentricityService];
            fpc += Quotient(Ppt, A);
            if (S != 0.0) fpc -= Quotient(Ppt * ept, S);
        }
        m_adShearFpc[s] = fpc;
        if (S != 0.0) m_adShearFpcModulus[s] = S;
    }
}

void CKordelDoc::ComputeVerticalShear() {
    const double lambda = shear::ShearDensityFactor(m_nBeamConcreteType, m_dLambdaGirder);
    PrepareShearStations(*this);
    // What the LRFD methods alone work out, none under the others.
    std::fill(std::begin(m_anShearNoTensionSteel), std::end(m_anShearNoTensionSteel), 0);
    std::fill(std::begin(m_adLongMu), std::end(m_adLongMu), 0.0);
    std::fill(std::begin(m_adLongVu), std::end(m_adLongVu), 0.0);
    std::fill(std::begin(m_adLongDv), std::end(m_adLongDv), 0.0);
    for (int s = 0; s < kStationCount; ++s) {
        for (int sign = 0; sign < kFlexureSignCount; ++sign) {
            m_aLongFaceDv[s][sign] = 0.0;
            m_aLongFaceTension[s][sign] = 0.0;
        }
    }

    switch (m_nShearMethod) {
        case kShearLrfdSectional:
            ComputeShearDepth(*this);
            ComputeSectionalModelVc(*this, lambda);
            ComputeLrfdStirrups(*this, kShearLrfdSectional, lambda);
            break;
        case kShearLrfdSimplified:
            ComputeShearDepth(*this);
            ComputeSimplifiedVc(*this, lambda);
            ComputeLrfdStirrups(*this, kShearLrfdSimplified, lambda);
            break;
        case kShearStandardVciVcw:
            ComputeStandardShear(*this, lambda);
            break;
        default:
            break;  // no shear design
    }
}

}  // namespace kordel
