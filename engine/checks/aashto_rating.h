// Code provisions of the load rating of the girder for the design live load: the rating factors
// of the service stresses, the strand stress, flexure and shear, the strand stress limits of the
// prestressing-steel rating and the strand stress that a concrete stress at the girder bottom
// brings about at the strands. Pure functions in US units (ksi, in, kip, k-ft), compression
// positive; CKordelDoc::ComputeLoadRating passes the document's values.
#pragma once

#include "document/model_records.h"
#include "engine/core/aashto_load_combinations.h"

namespace kordel {

/// What the load effects of a station contribute to a strength rating.
struct RatingEffects {
    bool ignoreFws = false;  ///< leave the future wearing surface out
};

/// Rating factor `capacity` / `liveLoad`, where `liveLoad` is the factored live-load effect;
/// 999.0 when it is 0 (no live load of that kind at the station).
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6A.4.2.1, Eq. 6A.4.2.1-1
double RatingFactor(double capacity, double liveLoad);

/// The three stress ratings below return kRatingNoLiveLoad where the factored live-load stress
/// does not act toward the limit (zero, or moving the fibre away from it).
///
/// Tension rating at the girder bottom: (fpe,b - ft,allow + fb,perm) / (-fb,LL gammaLL) with the
/// final prestress stress `fPrestress`, the tension limit `fAllow` (negative), the permanent-load
/// stress `fPermanent`, the live-load stress `fLive` and the service live-load factor `gammaLL`.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6A.5.4.1 (Service III)
double TensionStressRating(double fPrestress, double fAllow, double fPermanent, double fLive,
                           double gammaLL);

/// Compression rating at the girder top: (fc,allow - (fpe,t + ft,perm)) / ft,LL, with no live-load
/// factor. `share` scales the prestress and permanent stresses: 1 for the check with all loads,
/// 0.5 for the Standard Specifications' check of half of them plus the live load.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (allowable compression)
double CompressionStressRating(double fAllow, double fPrestress, double fPermanent, double fLive,
                               double share);

/// Strand stress rating: (limit - (fse - dfs,DL)) / (-gammaLL dfs,LL) with `limit` 0.8 fpy
/// (inventory) or 0.9 fpy (operating), the effective strand stress `fse` and the strand stress
/// changes `dfsDL` and `dfsLL` (ksi, from bottom-fibre concrete stresses, negative in tension).
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (prestressing steel)
double StrandStressRating(double limit, double fse, double dfsDL, double dfsLL, double gammaLL);

/// The strength ratings take the factors `f` of their level (Strength I inventory, Strength II
/// operating) and the dead load of the strength check they rate: each permanent load at its
/// greatest factor where it adds to the effect rated and at its least where it lessens it
/// (FactoredDeadEffect), the component and wearing-surface loads times the load modifier
/// f.eta, the restraint moment at f.gammaRM without it; the live load times eta too, and the
/// future wearing surface left out where `e` says so. The Standard Specifications set no least
/// factor (beta_D 1.0 for a flexural member): there each dead load keeps its one factor,
/// whatever its sign. Each returns kRatingNoLiveLoad where no live load acts in the direction it
/// rates.
///
/// Flexure rating for positive moment at a station with resistance `Mr` (k-ft) and moments `M`
/// by load case (k-ft): (Mr - D+) / (gLL LL), D+ the dead load of the positive-moment check (the
/// loads 1 to 6 and 8 each a component load, DW load 7, the positive restraint moment 17), LL
/// the positive live load plus a positive pedestrian moment. A live-load moment that is not
/// positive is no demand on the positive resistance: nothing to rate.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6A.4.2.1, Eq. 6A.4.2.1-1; AASHTO LRFD 6th ed.
// Art. 3.4.1, Table 3.4.1-2
double PositiveFlexureRating(double Mr, const LoadEffectRecord& M, const StrengthLoadFactors& f,
                             const RatingEffects& e);

/// Flexure rating for negative moment with resistance `Mr` given as a positive value (k-ft):
/// (-Mr - D-) / (gLL LL), D- the dead load of the negative-moment check (the composite loads 6
/// and 8 with the hogging of loads 1 to 5, NegativeMomentComponentLoads; DW; the negative
/// restraint moment 20), LL the negative live load plus a negative pedestrian moment. A
/// live-load moment that is not negative is no demand on the negative resistance: nothing to
/// rate.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6A.4.2.1, Eq. 6A.4.2.1-1; AASHTO LRFD 6th ed.
// Art. 3.4.1, Table 3.4.1-2
double NegativeFlexureRating(double Mr, const LoadEffectRecord& M, const StrengthLoadFactors& f,
                             const RatingEffects& e);

/// Shear rating with factored resistance `phiVn` (kip), shears `V` and moments `M` by load case:
/// each live shear rated in the direction s of its own sign, (phiVn - s Ds) / (gLL |VLL|) with Ds
/// the dead-load shear of the check in that direction (the loads 1 to 6 and 8 each a component
/// load, DW load 7: a dead shear of the other sign lessens it), and the smaller of the two
/// factors. The live shears are entry 13 and entry 16, each with the pedestrian shear when the
/// pedestrian moment has its sign (at a bearing, where it has none, with entry 13).
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6A.4.2.1, Eq. 6A.4.2.1-1; AASHTO LRFD 6th ed.
// Art. 3.4.1, Table 3.4.1-2
double ShearRating(double phiVn, const LoadEffectRecord& V, const LoadEffectRecord& M,
                   const StrengthLoadFactors& f, const RatingEffects& e);

/// Strand stress limit of the inventory rating, ksi: 0.8 fpy.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (prestressing steel, inventory)
inline double InventoryStrandStressLimit(double fpy) {
    return 0.8 * fpy;
}

/// Strand stress limit of the operating rating, ksi: 0.9 fpy.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (prestressing steel, operating)
inline double OperatingStrandStressLimit(double fpy) {
    return 0.9 * fpy;
}

/// Strand stress change per unit of girder-bottom concrete stress: n e / yb, with n = Ep / Ec the
/// modular ratio of the strands (Ep, Ec in ksi; 0 where Ec is not positive), e the strand
/// eccentricity below the centroid and yb the centroid's height above the bottom (in): the
/// concrete stress varies linearly from 0 at the centroid to fb at the bottom, so at the strands
/// it is fb e / yb, and the bonded strand takes n times it. 0 where yb is 0.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (strand stress under service loads)
inline double StrandStressPerBottomStress(double Ep, double Ec, double e, double yb) {
    const double n = Ec > 0.0 ? Ep / Ec : 0.0;  // Ep / Ec
    return yb != 0.0 ? e * n / yb : 0.0;
}

}  // namespace kordel
