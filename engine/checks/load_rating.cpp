// Load rating: inventory and operating rating factors at every station and their minimums.
#include <algorithm>
#include <cmath>

#include "document/default_factors.h"
#include "document/kordel_doc.h"
#include "engine/checks/aashto_rating.h"
#include "engine/checks/flexural_strength.h"
#include "engine/core/aashto_load_combinations.h"
#include "platform/round_off.h"

namespace kordel {

namespace {

/// The live-load cases a rating divides by.
constexpr int kLiveLoadCases[] = {kCaseLiveLoad, kCaseLiveLoadNegative, kCasePedestrian};

/// Largest magnitude of the live-load cases of `records` over every station: the scale of the
/// terms of any live-load effect the rating divides by.
double LiveLoadScale(const LoadEffectRecord* records) {
    double scale = 0;
    for (int i = 0; i < kStationCount; ++i) {
        for (const int c : kLiveLoadCases) scale = std::max(scale, std::abs(records[i][c]));
    }
    return scale;
}

/// `value`, or 0 when it is round-off of live-load effects on the girder that reach `scale` (a
/// live-load moment at the end bearing of a chain, say): a station with no live load of that
/// kind rates as such, never as a quotient of round-off.
double LiveLoadOrNone(double value, double scale) {
    return IsRoundOffZero(value, scale) ? 0.0 : value;
}

/// `record` with every live-load case that is round-off of `scale` set to 0.
LoadEffectRecord WithoutRoundOffLiveLoad(LoadEffectRecord record, double scale) {
    for (const int c : kLiveLoadCases) record[c] = LiveLoadOrNone(record[c], scale);
    return record;
}

/// Last station that enters a minimum (the right transfer point); the handling points beyond it
/// never do.
constexpr int kLastRatedStation = kStationRightTransfer;

/// Smallest factor and its station x over stations 0 to kLastRatedStation whose x lies in
/// [xFrom, xTo], taking each row of `rows` at a station in turn. The factor starts at the search
/// start value; the location is written only with a smaller factor.
void TakeMinimum(const double* const* rows, int rowCount, const double* x, double xFrom, double xTo,
                 double* pair) {
    pair[0] = kRatingMinimumStart;
    for (int i = 0; i <= kLastRatedStation; ++i) {
        if (PositionBefore(x[i], xFrom) || PositionBeyond(x[i], xTo)) continue;
        for (int r = 0; r < rowCount; ++r) {
            if (rows[r][i] < pair[0]) {
                pair[0] = rows[r][i];
                pair[1] = x[i];
            }
        }
    }
}

}  // namespace

namespace {

// What every station of the rating shares.
struct RatingStage {
    bool lrfd = false;
    bool inventory = false;
    bool operating = false;
    bool detailedLosses = false;
    RatingEffects effects;
    StrengthLoadFactors strengthI{};   // inventory
    StrengthLoadFactors strengthII{};  // operating
    double phiShear = 0;              // resistance factor for shear
    double gammaLL = 0;               // service live-load factor of the tension and strand ratings
    int ybCase = kSectionCaseGirder;  // section carrying the dead-load stresses at the strands
    double liveStressScale = 0;       // ksi
    double liveMomentScale = 0;       // k-ft
    double liveShearScale = 0;        // kip
};

// Largest magnitude of the live-load and pedestrian stresses at the girder bottom and top over
// every station, ksi.
double LiveStressScale(const CKordelDoc& d) {
    double scale = 0;
    for (int i = 0; i < kStationCount; ++i) {
        for (const int c : {kStressLiveLoad, kStressPedestrian}) {
            for (const int f : {kFibreGirderBottom, kFibreGirderTop}) {
                scale = std::max(scale, std::abs(d.m_aLoadCaseStress[i][c][f]));
            }
        }
    }
    return scale;
}

RatingStage RatingStageOf(const CKordelDoc& d) {
    RatingStage st;
    st.lrfd = d.DesignCode().IsLrfd();
    st.inventory = d.m_bRatingInventory == 1;
    st.operating = d.m_bRatingOperating == 1;
    st.detailedLosses = UsesDetailedLosses(d.m_nLossMethod, d.m_nLossMode);
    st.effects.ignoreFws = d.m_bRatingIgnoreFws != 0;
    const CodeFactors f = FactorsInUse(d);
    const double eta = d.StrengthLoadModifier();
    st.strengthI = StrengthIFactors(f, eta, d.m_dRestrainingMomentFactor);
    st.strengthII = StrengthIIFactors(f, eta, d.m_dRestrainingMomentFactor);
    st.phiShear = f.phiShear;
    st.gammaLL = d.m_adAllowableStress[kServiceTensionLiveLoadFactor];
    if (TransformsStrandsForDeadLoads(d.m_nTransformStrandsMode)) {
        st.ybCase = st.detailedLosses ? kSectionCaseRelease : kSectionCaseFinal;
    }
    st.liveStressScale = LiveStressScale(d);
    st.liveMomentScale = LiveLoadScale(d.m_aMoment);
    st.liveShearScale = LiveLoadScale(d.m_aShear);
    return st;
}

// What the ratings of one station take.
struct StationRatingInput {
    double fbPerm = 0, ftPerm = 0;  // permanent-load stresses, girder bottom and top, ksi
    double fbTime = 0, ftTime = 0;  // the restraint and deck shrinkage stresses, likewise
    double fbLive = 0, ftLive = 0;  // live-load stresses, ksi
    double fpb = 0, fpt = 0;        // final prestress stresses, ksi
    double dfsDL = 0, dfsLL = 0;    // strand stress changes of the permanent and live loads, ksi
    double fse = 0;                 // effective strand stress, ksi
    double MrPos = 0, MrNeg = 0;    // flexural resistances, k-ft
    double phiVn = 0;               // factored shear resistance, kip
    LoadEffectRecord M{};           // moments, k-ft, live load without round-off
    LoadEffectRecord V{};           // shears, kip, likewise
};

// Permanent-load stresses at the girder bottom and top of station `i`, ksi, with the loss forces
// of the detailed method.
struct PermanentStress {
    double bottom = 0;
    double top = 0;
};

// The stresses the service check with all loads adds to the permanent ones at station `i`, ksi:
// the positive restraint moment of creep and shrinkage, which goes with the positive live load,
// and the force of the deck shrinkage, by the factor 1 the check takes them with.
// AASHTO LRFD 6th ed. Table 3.4.1-1 (Service I and III, TU CR SH)
PermanentStress TimeDependentStresses(const CKordelDoc& d, int i) {
    const LoadCaseStress& L = d.m_aLoadCaseStress[i];
    double s[2] = {};
    for (const int f : {kFibreGirderBottom, kFibreGirderTop})
        s[f] = L[kStressRestraintPositive][f] + L[kStressDeckShrinkage][f];
    return {s[kFibreGirderBottom], s[kFibreGirderTop]};
}

PermanentStress PermanentStresses(const CKordelDoc& d, const RatingStage& st, int i) {
    const LoadCaseStress& L = d.m_aLoadCaseStress[i];
    double perm[2] = {};
    for (const int f : {kFibreGirderBottom, kFibreGirderTop}) {
        for (const int c :
             {kStressGirder, kStressDeck, kStressDiaphragms, kStressOtherNonComposite,
              kStressOverlay, kStressBarriers, kStressWearingSurface, kStressOtherComposite}) {
            if (c == kStressWearingSurface && st.effects.ignoreFws) continue;
            perm[f] += L[c][f];
        }
    }
    if (st.detailedLosses) {
        const double* Ls = d.m_aPrestressLossStress[i];
        perm[kFibreGirderBottom] += Ls[kLossStressToDeckBottom] + Ls[kLossStressDeckToFinalBottom];
        perm[kFibreGirderTop] += Ls[kLossStressToDeckTop] + Ls[kLossStressDeckToFinalTop];
    }
    return {perm[kFibreGirderBottom], perm[kFibreGirderTop]};
}

// Effective stress of the strands at station `i`, ksi: the effective force over the area of all
// the strands, 0 where no strand is developed there.
double EffectiveStrandStress(const CKordelDoc& d, int i) {
    const double apsHere = d.m_aFlexureAps[i][kFlexurePositive];
    return apsHere != 0.0 && d.m_dStrandArea != 0.0
               ? apsHere / d.m_dStrandArea * (d.m_adEffectivePrestress[i] / apsHere)
               : 0.0;
}

StationRatingInput StationRatingInputOf(const CKordelDoc& d, const RatingStage& st, int i) {
    const PermanentStress perm = PermanentStresses(d, st, i);
    const PermanentStress time = TimeDependentStresses(d, i);
    const LoadCaseStress& L = d.m_aLoadCaseStress[i];
    const double fbLive = LiveLoadOrNone(
        L[kStressLiveLoad][kFibreGirderBottom] + L[kStressPedestrian][kFibreGirderBottom],
        st.liveStressScale);
    const double ftLive =
        LiveLoadOrNone(L[kStressLiveLoad][kFibreGirderTop] + L[kStressPedestrian][kFibreGirderTop],
                       st.liveStressScale);
    // Strand stress changes from the bottom-fibre stresses, scaled to the strand level.
    const double scale = StrandStressPerBottomStress(
        d.m_dStrandEp, d.m_dBeamEc, d.m_adStrandEccentricity[i][kEccentricityService],
        d.m_adCentroidAtStation[i][st.ybCase]);
    return {
        .fbPerm = perm.bottom,
        .ftPerm = perm.top,
        .fbTime = time.bottom,
        .ftTime = time.top,
        .fbLive = fbLive,
        .ftLive = ftLive,
        .fpb =
            d.m_aPrestressStress[i][kPrestressFinalBottom] + d.m_aPtStress[i][kPtStressFinalBottom],
        .fpt = d.m_aPrestressStress[i][kPrestressFinalTop] + d.m_aPtStress[i][kPtStressFinalTop],
        .dfsDL = scale * (perm.bottom + time.bottom),
        .dfsLL = scale * fbLive,
        .fse = EffectiveStrandStress(d, i),
        .MrPos = d.m_aFlexureMr[i][kFlexurePositive],
        .MrNeg = d.m_aFlexureMr[i][kFlexureNegative],
        .phiVn = st.phiShear * d.m_adShearVr[i],
        .M = WithoutRoundOffLiveLoad(d.m_aMoment[i], st.liveMomentScale),
        .V = WithoutRoundOffLiveLoad(d.m_aShear[i], st.liveShearScale),
    };
}

// Inventory rating factors of station `i`; the Standard Specifications add the compression
// check of half the permanent stresses and the strand stress. Each stress rating carries the
// loads of the service check it rates: the tension and compression with all loads the restraint
// and deck shrinkage stresses too, the check of half the permanent stresses neither.
void RateInventory(CKordelDoc& d, const RatingStage& st, const StationRatingInput& in, int i) {
    d.m_aRatingFactor[kRatingInvTension][i] = TensionStressRating(
        in.fpb, d.m_dAllowFinalTensionAllLoads, in.fbPerm + in.fbTime, in.fbLive, st.gammaLL);
    d.m_aRatingFactor[kRatingInvCompression][i] = CompressionStressRating(
        d.m_dAllowFinalCompressionAllLoads, in.fpt, in.ftPerm + in.ftTime, in.ftLive, 1.0);
    d.m_aRatingFactor[kRatingInvFlexurePos][i] =
        PositiveFlexureRating(in.MrPos, in.M, st.strengthI, st.effects);
    d.m_aRatingFactor[kRatingInvFlexureNeg][i] =
        NegativeFlexureRating(in.MrNeg, in.M, st.strengthI, st.effects);
    d.m_aRatingFactor[kRatingInvShear][i] =
        ShearRating(in.phiVn, in.V, in.M, st.strengthI, st.effects);
    if (st.lrfd) return;
    d.m_aRatingFactor2[kRatingInvAltCompression][i] = CompressionStressRating(
        d.m_dAllowFinalCompressionHalfPermanentLL, in.fpt, in.ftPerm, in.ftLive, 0.5);
    d.m_aRatingFactor2[kRatingInvStrand][i] = StrandStressRating(
        InventoryStrandStressLimit(d.m_dStrandFpy), in.fse, in.dfsDL, in.dfsLL, st.gammaLL);
}

// Operating rating factors of station `i`; the Standard Specifications add the strand stress.
void RateOperating(CKordelDoc& d, const RatingStage& st, const StationRatingInput& in, int i) {
    d.m_aRatingFactor[kRatingOprFlexurePos][i] =
        PositiveFlexureRating(in.MrPos, in.M, st.strengthII, st.effects);
    d.m_aRatingFactor[kRatingOprFlexureNeg][i] =
        NegativeFlexureRating(in.MrNeg, in.M, st.strengthII, st.effects);
    d.m_aRatingFactor[kRatingOprShear][i] =
        ShearRating(in.phiVn, in.V, in.M, st.strengthII, st.effects);
    if (st.lrfd) return;
    d.m_aRatingFactor2[kRatingOprStrand][i] = StrandStressRating(
        OperatingStrandStressLimit(d.m_dStrandFpy), in.fse, in.dfsDL, in.dfsLL, st.gammaLL);
}

// Where the minimums are searched: the stress and flexure ratings over every rated station,
// shear between the critical sections and the strand stress between the transfer points.
struct RatingRanges {
    const double* x;
    double allFrom, allTo, shearFrom, shearTo, strandFrom, strandTo;
};

RatingRanges RatingRangesOf(const CKordelDoc& d) {
    const double* x = d.m_adStationX;
    return {x,
            -HUGE_VAL,
            HUGE_VAL,
            x[kStationLeftCritical],
            x[kStationRightCritical],
            x[kStationLeftTransfer],
            x[kStationRightTransfer]};
}

void TakeInventoryMinimums(CKordelDoc& d, const RatingStage& st, const RatingRanges& r) {
    const double* tension[] = {d.m_aRatingFactor[kRatingInvTension]};
    const double* compression[] = {d.m_aRatingFactor[kRatingInvCompression]};
    const double* flexure[] = {d.m_aRatingFactor[kRatingInvFlexurePos],
                               d.m_aRatingFactor[kRatingInvFlexureNeg]};
    const double* shear[] = {d.m_aRatingFactor[kRatingInvShear]};
    TakeMinimum(tension, 1, r.x, r.allFrom, r.allTo, &d.m_adRatingMinimum[kRatingMinTension]);
    TakeMinimum(compression, 1, r.x, r.allFrom, r.allTo,
                &d.m_adRatingMinimum[kRatingMinCompression]);
    TakeMinimum(flexure, 2, r.x, r.allFrom, r.allTo, &d.m_adRatingMinimum[kRatingMinInvFlexure]);
    TakeMinimum(shear, 1, r.x, r.shearFrom, r.shearTo, &d.m_adRatingMinimum[kRatingMinInvShear]);
    if (st.lrfd) return;
    const double* alt[] = {d.m_aRatingFactor2[kRatingInvAltCompression]};
    const double* strand[] = {d.m_aRatingFactor2[kRatingInvStrand]};
    TakeMinimum(alt, 1, r.x, r.allFrom, r.allTo, &d.m_adRatingMinimum2[kRatingMinAltCompression]);
    TakeMinimum(strand, 1, r.x, r.strandFrom, r.strandTo,
                &d.m_adRatingMinimum2[kRatingMinInvStrand]);
}

void TakeOperatingMinimums(CKordelDoc& d, const RatingStage& st, const RatingRanges& r) {
    const double* flexure[] = {d.m_aRatingFactor[kRatingOprFlexurePos],
                               d.m_aRatingFactor[kRatingOprFlexureNeg]};
    const double* shear[] = {d.m_aRatingFactor[kRatingOprShear]};
    TakeMinimum(flexure, 2, r.x, r.allFrom, r.allTo, &d.m_adRatingMinimum[kRatingMinOprFlexure]);
    TakeMinimum(shear, 1, r.x, r.shearFrom, r.shearTo, &d.m_adRatingMinimum[kRatingMinOprShear]);
    if (st.lrfd) return;
    const double* strand[] = {d.m_aRatingFactor2[kRatingOprStrand]};
    TakeMinimum(strand, 1, r.x, r.strandFrom, r.strandTo,
                &d.m_adRatingMinimum2[kRatingMinOprStrand]);
}

}  // namespace

void CKordelDoc::ComputeLoadRating() {
    const RatingStage st = RatingStageOf(*this);
    for (int i = 0; i < kStationCount; ++i) {
        const StationRatingInput in = StationRatingInputOf(*this, st, i);
        if (st.inventory) RateInventory(*this, st, in, i);
        if (st.operating) RateOperating(*this, st, in, i);
    }
    const RatingRanges ranges = RatingRangesOf(*this);
    if (st.inventory) TakeInventoryMinimums(*this, st, ranges);
    if (st.operating) TakeOperatingMinimums(*this, st, ranges);
}

}  // namespace kordel
