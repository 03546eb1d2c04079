// The design vehicular live load per girder: the truck or tandem with its dynamic load allowance
// and the lane load, each per lane, combined and turned into the load of one girder by the
// distribution factor and the live-load multiplier; two design trucks for negative moment; the
// fatigue truck; the dynamic load allowance of LRFD Art. 3.6.2 and the impact of the Standard
// Specifications Art. 3.8.2. Pure functions, inline: the load-effect stages call them at every
// station and tenth point, CKordelDoc::ComputeImpactFactors the allowance.
//
// IM is a fraction (an effect with its allowance is the effect times 1 + IM), g a distribution
// factor in lanes and m the vehicle's live-load multiplier. Effects are in any one unit.
#pragma once

#include <algorithm>

namespace kordel {

/// Dynamic load allowance of the design vehicle, all limit states but fatigue and fracture.
// AASHTO LRFD 6th ed. Art. 3.6.2.1, Table 3.6.2.1-1
inline constexpr double kLrfdDynamicLoadAllowance = 0.33;

/// Dynamic load allowance of the fatigue truck.
// AASHTO LRFD 6th ed. Art. 3.6.2.1, Table 3.6.2.1-1
inline constexpr double kLrfdFatigueDynamicLoadAllowance = 0.15;

/// Largest impact fraction of the Standard Specifications.
// AASHTO Standard Specifications 17th ed. Art. 3.8.2.1
inline constexpr double kStandardMaxImpact = 0.30;

/// I = 50 / (L + 125), not more than 0.30, for the loaded length `L` (ft); a loaded length below
/// zero is taken as zero, which gives the largest value.
// AASHTO Standard Specifications 17th ed. Art. 3.8.2.1, Eq. 3-1
inline double StandardImpactFraction(double L) {
    return std::min(50.0 / (std::max(L, 0.0) + 125.0), kStandardMaxImpact);
}

/// Loaded length for shear at `x` (ft from the left bearing) on a span `L` (ft): from the station
/// to the far support, the longer part of the span (x itself from mid-span on).
// AASHTO Standard Specifications 17th ed. Art. 3.8.2.2(d)
inline double StandardShearLoadedLength(double x, double L) {
    return x < L / 2.0 ? L - x : x;
}

/// Loaded length for negative moment at a support between spans `L1` and `L2` (ft): their
/// average.
// AASHTO Standard Specifications 17th ed. Art. 3.8.2.2(e)
inline double StandardNegativeMomentLoadedLength(double L1, double L2) {
    return (L1 + L2) / 2.0;
}

/// Axle loads of the fatigue truck, kip, front first: one design truck.
// AASHTO LRFD 6th ed. Art. 3.6.1.4.1
inline constexpr double kFatigueTruckAxles[] = {8.0, 32.0, 32.0};

/// Axle spacings of the fatigue truck, ft: 14 ft, then 30 ft between the 32-kip axles.
// AASHTO LRFD 6th ed. Art. 3.6.1.4.1
inline constexpr double kFatigueTruckGaps[] = {14.0, 30.0};

/// Fraction of two design trucks and of the lane load taken for negative moment between points
/// of contraflexure and for the reactions of interior piers.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1
inline constexpr double kTwoTruckLaneFactor = 0.90;

/// Least distance, ft, from the rear axle of the leading design truck to the front axle of the
/// one behind it, of the two design trucks for negative moment.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1
inline constexpr double kTwoTruckLeastHeadway = 50.0;

/// Factor on the axle loads of two design trucks for negative moment: 0.90 of their effect, or,
/// with the increased double-truck option, 0.90 for spans up to 100 ft rising linearly to 1.10 at
/// 200 ft and beyond; `Lmax` is the longest span, ft.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1 (90 percent of two design trucks); the increase for long
// spans is the owner option "Increased double truck loads".
inline double TwoTruckFactor(bool increased, double Lmax) {
    if (!increased || Lmax <= 100.0) return kTwoTruckLaneFactor;
    if (Lmax > 200.0) return 1.10;
    return kTwoTruckLaneFactor + 0.20 * (Lmax - 100.0) / 100.0;
}

/// Factor from the effect of a truck or tandem in one lane to the effect per girder:
/// m g (1 + IM). Where a vehicle code takes the larger of vehicle and lane, the governing one
/// takes it.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1, 3.6.2.1; AASHTO Standard Specifications 17th ed.
// Art. 3.7.1.2, 3.8.2
inline double VehicleGirderFactor(double m, double g, double IM) {
    return m * g * (1.0 + IM);
}

/// Effect per girder of a truck or tandem `vehicle` with the lane load `lane` added, each per
/// lane: m g ((1 + IM) vehicle + lane); the lane load takes no dynamic load allowance.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1, 3.6.2.1; AASHTO Standard Specifications 17th ed.
// Art. 3.7.1.2
inline double VehiclePlusLanePerGirder(double m, double g, double IM, double vehicle, double lane) {
    return m * g * ((1.0 + IM) * vehicle + lane);
}

/// Factor from the effect of the lane load in one lane to the effect per girder: m g; the lane
/// load takes no dynamic load allowance.
// AASHTO LRFD 6th ed. Art. 3.6.1.2.4, 3.6.2.1
inline double LaneGirderFactor(double m, double g) {
    return m * g;
}

/// True when two design trucks at 90 percent with 90 percent of the lane load give a larger
/// negative moment than one vehicle with the whole lane load, each case as it acts: its vehicle
/// with the dynamic load allowance `IM`, its lane load without. `oneVehicle` is the negative
/// moment of the truck or tandem that governs alone, `lane` that of the lane load, `twoTrucks`
/// that of the two trucks with their 90 percent already in it. The distribution factor and the
/// multiplier are common to both cases and left out.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1, 3.6.2.1
inline bool TwoTrucksGovernNegativeMoment(double oneVehicle, double lane, double twoTrucks,
                                          double IM) {
    return (1.0 + IM) * twoTrucks + kTwoTruckLaneFactor * lane < (1.0 + IM) * oneVehicle + lane;
}

/// True when two design trucks at 90 percent with 90 percent of the lane load give a larger
/// interior-pier reaction than one vehicle with the whole lane load, each with its allowance as
/// for the negative moment.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1, 3.6.2.1
inline bool TwoTrucksGovernReaction(double oneVehicle, double lane, double twoTrucks, double IM) {
    return (1.0 + IM) * twoTrucks + kTwoTruckLaneFactor * lane > (1.0 + IM) * oneVehicle + lane;
}

/// Factor from the effect of the fatigue truck in one lane to the effect per girder: (1 + IM) g,
/// with IM the fatigue truck's allowance and g the fatigue distribution factor (its
/// multiple-presence factor divided out).
// AASHTO LRFD 6th ed. Art. 3.6.1.4.1, 3.6.1.4.3b, 3.6.2.1
inline double FatigueGirderFactor(double IM, double g) {
    return (1.0 + IM) * g;
}

/// Effect per girder of the fatigue truck's effect `effect` in one lane: effect (1 + IM) g,
/// multiplied out from the left (it may differ from effect x FatigueGirderFactor in the last
/// digit).
// AASHTO LRFD 6th ed. Art. 3.6.1.4.1, 3.6.1.4.3b, 3.6.2.1
inline double FatigueTruckPerGirder(double effect, double IM, double g) {
    return effect * (1.0 + IM) * g;
}

/// Effect per girder of a permit vehicle in one lane with design traffic in the others, from the
/// effect `EPermit` of the permit vehicle and `EDesign` of the design vehicle, each already
/// distributed with the factor `g`: EPermit / g (g1 / Z) + EDesign / g (gm - g1 / Z), with `g1`
/// the one-lane factor, `gm` the factor for the lanes as set and Z = 1.2 where the lever rule
/// gave g1, else 1.0. 0 when g is 0.
// AASHTO LRFD 6th ed. Art. 4.6.2.2.5, Eq. 4.6.2.2.5-1
inline double LrfdPermitWithTrafficEffect(double EPermit, double EDesign, double g, double g1,
                                          double gm, double Z) {
    if (g == 0.0 || Z == 0.0) return 0.0;
    return EPermit / g * (g1 / Z) + EDesign / g * (gm - g1 / Z);
}

}  // namespace kordel
