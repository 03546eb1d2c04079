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

/// Component dead-load effect (loads 1 to 6 and 8) of a record.
double ComponentDeadLoad(const LoadEffectRecord& r) {
    return r[kCaseGirder] + r[kCaseDeck] + r[kCaseOverlay] + r[kCaseDiaphragms] +
           r[kCaseOtherNonComposite] + r[kCaseBarriers] + r[kCaseOtherComposite];
}

double WearingSurface(const LoadEffectRecord& r, const RatingEffects& e) {
    return e.ignoreFws ? 0.0 : r[kCaseWearingSurface] * e.eta;
}

}  // namespace

double PositiveFlexureRating(double Mr, const LoadEffectRecord& M, const RatingLoadFactors& g,
                             const RatingEffects& e) {
    const double DW = WearingSurface(M, e);
    const double ped = IsSagging(M[kCasePedestrian]) ? M[kCasePedestrian] : 0.0;
    const double LL = (M[kCaseLiveLoad] + ped) * e.eta;
    if (!IsFlexureDemand(LL, kFlexurePositive)) return kRatingNoLiveLoad;
    const double demand =
        g.restraint * M[kCaseRestraintPositive] + g.DW * DW + g.DC * ComponentDeadLoad(M) * e.eta;
    return RatingFactor(Mr - demand, g.LL * LL);
}

double NegativeFlexureRating(double Mr, const LoadEffectRecord& M, const RatingLoadFactors& g,
                             const RatingEffects& e) {
    const double DW = WearingSurface(M, e);
    const double ped = IsHogging(M[kCasePedestrian]) ? M[kCasePedestrian] : 0.0;
    const double LL = (M[kCaseLiveLoadNegative] + ped) * e.eta;
    if (!IsFlexureDemand(LL, kFlexureNegative)) return kRatingNoLiveLoad;
    // The loads on the composite section, and the girder alone where it hogs (over an overhang):
    // the dead load the negative-moment check takes.
    const double DC = NegativeMomentComponentLoad(M) * e.eta;
    const double demand = g.restraint * M[kCaseRestraintNegative] + g.DW * DW + g.DC * DC;
    return RatingFactor(-Mr - demand, g.LL * LL);
}

double ShearRating(double phiVn, const LoadEffectRecord& V, const LoadEffectRecord& M,
                   const RatingLoadFactors& g, const RatingEffects& e) {
    const double VDC = ComponentDeadLoad(V) * e.eta;
    const double VDW = WearingSurface(V, e);
    // The pedestrian shear goes with the live load of the side its moment takes (MomentSide): at
    // a bearing, where the pedestrian moment is none, with the positive live load.
    const bool pedHogging = IsHogging(M[kCasePedestrian]);
    const double pedPos = pedHogging ? 0.0 : V[kCasePedestrian];
    const double pedNeg = pedHogging ? V[kCasePedestrian] : 0.0;
    const double Vpos = (V[kCaseLiveLoad] + pedPos) * e.eta;
    const double Vneg = (V[kCaseLiveLoadNegative] + pedNeg) * e.eta;
    const double VLL = std::max(std::abs(Vpos), std::abs(Vneg));
    if (VLL == 0.0) return kRatingNoLiveLoad;
    return RatingFactor(phiVn - (g.DW * std::abs(VDW) + g.DC * std::abs(VDC)), g.LL * VLL);
}

}  // namespace kordel
