// The design vehicular live load per girder: the truck or tandem with its dynamic load allowance
// and the lane load, each per lane, combined and turned into the load of one girder by the
// distribution factor and the live-load multiplier; two design trucks for negative moment; the
// fatigue truck. Pure functions, inline: the load-effect stages call them at every station and
// tenth point.
//
// IM is a fraction (an effect with its allowance is the effect times 1 + IM), g a distribution
// factor in lanes and m the vehicle's live-load multiplier. Effects are in any one unit.
#pragma once

namespace kordel {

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
/// negative moment than one truck with the whole lane load: `truck` and `lane` the negative
/// moments of one truck and of the lane, `twoTrucks` that of the two trucks with their 90 percent
/// already in it.
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1
inline bool TwoTrucksGovernNegativeMoment(double truck, double lane, double twoTrucks) {
    return truck + lane > kTwoTruckLaneFactor * lane + twoTrucks;
}

/// True when two design trucks at 90 percent with 90 percent of the lane load give a larger
/// interior-pier reaction than one truck with the whole lane load (as for the negative moment).
// AASHTO LRFD 6th ed. Art. 3.6.1.3.1
inline bool TwoTrucksGovernReaction(double truck, double lane, double twoTrucks) {
    return truck + lane < kTwoTruckLaneFactor * lane + twoTrucks;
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

}  // namespace kordel
