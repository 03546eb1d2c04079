#include "engine/checks/aashto_rating.h"

#include <algorithm>
#include <cmath>

#include "document/results_flexure.h"
#include "document/results_rating.h"
#include "engine/checks/flexural_strength.h"
#include "engine/core/aashto_load_combinations.h"

namespace kordel {

double RatingFactor(double capacity, double liveLoad) {
    // A zero factored live load (no live load here, or a live-load factor of 0) leaves nothing
    // to rate; the sentinel keeps the division out.
    if (liveLoad == 0.0) return kRatingNoLiveLoad;
    return capacity / liveLoad;
}

namespace {

/// A stress rating where the live load moves the stress away from its limit (compression at
/// the bottom fibre, tension at the top, a strand relieved): the live load cannot bring the
/// fibre to the limit, so there is nothing to rate. Dividing would give a negative factor that
/// reads as a failing girder.
double StressRatingFactor(double capacity, double liveTowardLimit) {
    if (liveTowardLimit <= 0.0) return kRatingNoLiveLoad;
    return RatingFactor(capacity, liveTowardLimit);
}

}  // namespace

double TensionStressRating(double fPrestress, double fAllow, double fPermanent, double fLive,
                           double gammaLL) {
    return StressRatingFactor(fPrestress - fAllow + fPermanent, -fLive * gammaLL);
}

double CompressionStressRating(double fAllow, double fPrestress, double fPermanent, double fLive,
                               double share) {
    return StressRatingFactor(fAllow - share * (fPrestress + fPermanent), fLive);
}

double StrandStressRating(double limit, double fse, double dfsDL, double dfsLL, double gammaLL) {
    return StressRatingFactor(limit - (fse - dfsDL), -gammaLL * dfsLL);
}

namespace {

/// The wearing surface a rating counts: `DW`, or 0 where it is left out.
double WearingSurface(double DW, const RatingEffects& e) {
    return e.ignoreFws ? 0.0 : DW;
}

/// Factored dead-load effect of a strength rating in `direction` (above 0 the positive effect,
/// below 0 the negative): that of the strength check, each component load of `DC` and the
/// wearing surface `DW` at the factor its sign asks (FactoredDeadEffect) times the load modifier,
/// and the restraint moment `RM` at its factor, which the load modifier does not multiply.
double RatedDeadLoad(const StrengthLoadFactors& f, const ComponentLoads& DC, double RM, double DW,
                     double direction) {
    return f.eta * FactoredDeadEffect(f, DC, 0.0, DW, direction) + f.gammaRM * RM;
}

}  // namespace

double PositiveFlexureRating(double Mr, const LoadEffectRecord& M, const StrengthLoadFactors& f,
                             const RatingEffects& e) {
    const double ped = IsSagging(M[kCasePedestrian]) ? M[kCasePedestrian] : 0.0;
    const double LL = (M[kCaseLiveLoad] + ped) * f.eta;
    if (!IsFlexureDemand(LL, kFlexurePositive)) return kRatingNoLiveLoad;
    const double dead = RatedDeadLoad(f, ComponentLoadsOf(M), M[kCaseRestraintPositive],
                                      WearingSurface(M[kCaseWearingSurface], e), 1.0);
    return RatingFactor(Mr - dead, f.gammaLL * LL);
}

double NegativeFlexureRating(double Mr, const LoadEffectRecord& M, const StrengthLoadFactors& f,
                             const RatingEffects& e) {
    const double ped = IsHogging(M[kCasePedestrian]) ? M[kCasePedestrian] : 0.0;
    const double LL = (M[kCaseLiveLoadNegative] + ped) * f.eta;
    if (!IsFlexureDemand(LL, kFlexureNegative)) return kRatingNoLiveLoad;
    // The loads on the composite section, and the girder alone where it hogs (over an overhang):
    // the dead load the negative-moment check takes.
    const double dead = RatedDeadLoad(f, NegativeMomentComponentLoads(M), M[kCaseRestraintNegative],
                                      WearingSurface(M[kCaseWearingSurface], e), -1.0);
    return RatingFactor(-Mr - dead, f.gammaLL * LL);
}

double ShearRating(double phiVn, const LoadEffectRecord& V, const LoadEffectRecord& M,
                   const StrengthLoadFactors& f, const RatingEffects& e) {
    const ComponentLoads DC = ComponentLoadsOf(V);
    const double DW = WearingSurface(V[kCaseWearingSurface], e);
    // The pedestrian shear goes with the live load of the side its moment takes (MomentSide): at
    // a bearing, where the pedestrian moment is none, with the positive live load.
    const bool pedHogging = IsHogging(M[kCasePedestrian]);
    const double pedPos = pedHogging ? 0.0 : V[kCasePedestrian];
    const double pedNeg = pedHogging ? V[kCasePedestrian] : 0.0;
    bool rated = false;
    double rating = kRatingNoLiveLoad;
    for (const double live : {V[kCaseLiveLoad] + pedPos, V[kCaseLiveLoadNegative] + pedNeg}) {
        if (live == 0.0) continue;
        // The shear rated has the live shear's sign; a dead shear of the other sign lessens it.
        const double direction = live > 0.0 ? 1.0 : -1.0;
        const double dead = RatedDeadLoad(f, DC, 0.0, DW, direction);
        const double factor =
            RatingFactor(phiVn - direction * dead, f.gammaLL * std::abs(live) * f.eta);
        rating = rated ? std::min(rating, factor) : factor;
        rated = true;
    }
    return rating;
}

}  // namespace kordel
