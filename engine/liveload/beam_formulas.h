// Closed-form effects of static and moving loads on a simply supported span, of a uniform load on
// a girder that overhangs its two supports, the linear interpolation of tenth-point values to a
// position in a span, and the distribution of a special vehicle with other traffic. Pure
// functions; the load-effect stages call them. Loads on the span give nothing at a section past a
// support: the overhang carries only what lies on it.
//
// Loads are positive downward and positions in ft from the left support (negative past it, on a
// left overhang). Moments are kip-ft,
// sagging positive; shears are kip, positive where the loads to the right of the section push
// down (a uniform load w gives w (L/2 - x)); end rotations are radian, counter-clockwise positive,
// so a downward load turns the left end negative and the right end positive.
#pragma once

#include <span>

#include "document/model_limits.h"
#include "document/results_continuity.h"

namespace kordel {

// ---- Static loads on a simple span --------------------------------------------------------------

/// Moment at `x` of a uniform load `w` (klf) over the span `L` (ft): w x (L - x) / 2.
double UniformLoadMoment(double w, double L, double x);

/// Shear at `x` of a uniform load `w` over the span `L`: w (L/2 - x).
double UniformLoadShear(double w, double L, double x);

/// Left end rotation of a uniform load `w` (klf) over the span `L` (ft) with modulus `E` (ksi)
/// and inertia `I` (in4): -w L^3 / (24 E I), worked in kip and in; the right end turns by the
/// same amount the other way. 0 when E I is not positive.
double UniformLoadLeftRotation(double w, double L, double E, double I);

/// Moment and shear at one section of a beam.
struct BeamSection {
    double M = 0;  ///< kip-ft, sagging positive
    double V = 0;  ///< kip, positive where the loads right of the section push down
};

/// A girder on two supports, at 0 and `L` (ft), that runs `a` ft past the left support and `b` ft
/// past the right one, under a uniform load `w` (klf) over its whole length: moment and shear at
/// `x` (ft from the left support, negative beyond it). Between the supports the span's own values
/// plus the straight line between the support moments of the overhangs, -w a^2 / 2 and
/// -w b^2 / 2; on an overhang the cantilever of the length s from the girder's end to the
/// section, -w s^2 / 2, with the shear -w s on the left overhang and w s on the right one; 0 past
/// the girder's ends. A section at a support (within kPositionTolerance) takes the span's side.
/// With no overhang (a = b = 0) the values are those of UniformLoadMoment and UniformLoadShear to
/// the last bit. A negative overhang counts as none.
BeamSection UniformLoadWithOverhangs(double w, double L, double a, double b, double x);

/// The overhang (ft) past each bearing centreline that a girder on its bearings hangs on the
/// span: the end distance `e` (ft, bearing centreline to girder end) when the girder runs past
/// the outer edge of its bearing pad `pad` (in long) by more than kPositionTolerance, else 0. A
/// girder that ends over its pad rests its end on the pad, and the span between the bearing
/// centrelines carries the loads as a simple span.
double OverhangPastBearing(double e, double pad);

/// Left reaction (kip) of the same girder: the whole load w (a + L + b) shared by the lever rule,
/// w (L + a - b) (L + a + b) / (2 L); the right reaction is the same call with `a` and `b`
/// swapped. w L / 2 with no overhang; a negative overhang counts as none. 0 when L is not above 0.
/// The reactions of a girder on its bearings take its whole ends here, an end over its pad too
/// (which OverhangPastBearing leaves out of the moments), so that they grow with the end
/// distance without a step at the pad's edge.
double UniformLoadWithOverhangsReaction(double w, double L, double a, double b);

/// Left end rotation (radian) of the span of the same girder with modulus `E` (ksi) and inertia
/// `I` (in4): the span's own slope less that of the support moments Ma = -w a^2 / 2 and
/// Mb = -w b^2 / 2, -(w L^3 / 24 + Ma L / 3 + Mb L / 6) / (E I), worked in kip and in; the right
/// end rotation is minus the same call with `a` and `b` swapped. UniformLoadLeftRotation with no
/// overhang. 0 when E I is not positive.
double UniformLoadWithOverhangsLeftRotation(double w, double L, double a, double b, double E,
                                            double I);

/// Moment at `x` of two loads `P` (kip) at `a` and L - a (a <= L/2), ft: P x up to the first
/// load, P a between the loads, P (L - x) beyond the second; 0 off the span (x < 0 or x > L by
/// more than kPositionTolerance), where loads on the span give no moment. A single load W at
/// mid-span is the pair W/2 at a = L/2.
double SymmetricPairMoment(double P, double a, double L, double x);

/// Shear at `x` of the same pair: P up to and at the first load, 0 between the loads, -P at and
/// beyond the second; at each load the shear of its side toward the nearer support, so that the
/// shears are the mirror image of each other; 0 off the span. Positions within
/// kPositionTolerance are the same. A single load at mid-span (a = L/2) gives P there.
double SymmetricPairShear(double P, double a, double L, double x);

/// Left end rotation of the same pair with modulus `E` (ksi) and inertia `I` (in4):
/// -P a (L - a) / (2 E I), worked in kip and in. The end slope of one load P at distance b from
/// the far support is P b (L^2 - b^2) / (6 L E I); the loads at a and L - a add to
/// P a (L - a) (2L - a + L + a) / (6 L E I) = P a (L - a) / (2 E I). A single load W at mid-span
/// (P = W/2, a = L/2) gives W L^2 / (16 E I). 0 when E I is not positive.
double SymmetricPairLeftRotation(double P, double a, double L, double E, double I);

// ---- Moving loads on a simple span --------------------------------------------------------------

/// Moment at `x` of a unit load at `p` on the span `L` (influence line, ft per kip):
/// x (L - p) / L for p >= x, else (L - x) p / L.
double SimpleSpanMomentInfluence(double x, double p, double L);

/// Shear at `x` of a unit load at `p` (influence line): (L - p) / L for p >= x, else -p / L.
double SimpleSpanShearInfluence(double x, double p, double L);

/// Running extremes of the placements of one moving load at every analysis station: the largest
/// moment with the shear of the same placement, and the largest shear with the moment of the same
/// placement. They start at 0; a placement whose value equals the kept one replaces it and brings
/// its concurrent value.
struct StationExtremes {
    double moment[kStationCount] = {};           ///< largest moment, kip-ft
    double shearWithMoment[kStationCount] = {};  ///< shear of that placement, kip
    double shear[kStationCount] = {};            ///< largest shear, kip
    double momentWithShear[kStationCount] = {};  ///< moment of that placement, kip-ft
};

/// Stations of a span: position of every analysis station, ft from the left support.
using StationPositions = std::span<const double, kStationCount>;

/// Lane load on the span `L` at every station `x`, per lane: the uniform load `w` (klf) on the
/// 100 segments of length x[1] - x[0] that start at x[0] .. x[99], each segment counting into the
/// shear when it starts at or beyond the station (the part of the span right of the station
/// loaded for positive shear, the whole span for moment), a segment that a station between two
/// hundredth points parts counting its piece right of the station; plus the largest moment of the
/// concentrated load `PM` and the largest positive shear of the concentrated load `PV` (kip), each
/// placed at x[0] .. x[99] and on the station itself. So every station, a special one too, takes
/// the lane load placed for it. Writes `M` (kip-ft) and `V` (kip), zeros when L is not above 0 and
/// at a station off the span (past a support by more than kPositionTolerance), which loads on
/// the span leave without moment or shear.
/// AASHTO LRFD 6th ed. Art. 3.6.1.2.4; AASHTO Standard Specifications 17th ed. Art. 3.7.1.2
void SimpleSpanLaneLoad(StationPositions x, double L, double w, double PM, double PV,
                        double (&M)[kStationCount], double (&V)[kStationCount]);

/// Moves an axle train over the span `L` (ft, above 0; otherwise nothing is done): the axles
/// `weights` (kip, front first) at the spacings `gaps` (ft, gap k from axle k to axle k + 1) in
/// their order and then reversed, with each axle in turn on each station (exactly on it, so that
/// the shear just right of a station counts the axle placed there); only axles strictly inside
/// the span count. Keeps in `e` the largest moment and the largest net shear of the whole
/// train with their concurrent values (placements pass by pass, station by station, axle by
/// axle), at the stations `kept` (every station when empty) that lie on the span; the other
/// stations of `e` are left as they are (a station past a support gets nothing of the train).
void EnvelopeAxleTrain(StationPositions x, double L, std::span<const double> weights,
                       std::span<const double> gaps, StationExtremes& e,
                       std::span<const int> kept = {});

/// Moves a tandem of `P1` and `P2` (kip) at spacing `s` (ft) over the span `L`: for every station
/// x(r), P1 on it with P2 s behind (when that is on the span), then P1 s ahead (when that is
/// inside the span) with P2 on it. The shear is the positive shear of the axles at or right of
/// the station; a placement counts for shear only when that shear at x(r) is above 0. An axle
/// whose place is off the span is left out of its placement. Keeps the extremes in `e` at the
/// stations `kept` as EnvelopeAxleTrain does.
void EnvelopeTandem(StationPositions x, double L, double P1, double P2, double s,
                    StationExtremes& e, std::span<const int> kept = {});

// ---- Tenth points of a span ---------------------------------------------------------------------

/// Value `value` of the span record `span` ([tenth point][value]) at `X` ft from the left
/// support of a span `L` ft long: linear between the tenth points around X (tenth point k at
/// k L / 10, accumulated), tenth point 0 for X <= 0 and tenth point 10 for X >= L.
double TenthPointValueAt(const SpanEnvelope& span, int value, double L, double X);

/// Moment and shear at `X` ft from the left support of a span `L` ft long of the continuous-beam
/// model (a node at every tenth point, tenth point t at t L / 10), which carries a uniform load
/// `w` (klf, downward) over its whole length, from value `value` of its tenth-point moments `M`
/// and shears `V` (the shear just right of a tenth point, just left of tenth point 10): on the
/// member from tenth point t, d ft from it, the statics of the load on it,
///     M(X) = M_t + V_t d - w d^2 / 2,   V(X) = V_t - w d,
/// exact where the straight line between the tenth points lies under the parabola by
/// w (L / 10)^2 / 8 at mid-member. Tenth point 0 for X <= 0 and tenth point 10 for X >= L.
BeamSection UniformLoadBetweenTenthPoints(const SpanEnvelope& M, const SpanEnvelope& V, int value,
                                          double L, double X, double w);

/// Deflection (in, upward positive) at `X` ft in the same span of stiffness `EI` (kip-ft2) under
/// the same load, from value `value` of its tenth-point deflections `D` (in) and rotations `R`
/// (radian, counter-clockwise positive): on the member from tenth point t, h = L / 10 long, the
/// cubic through the deflections and slopes at its two ends less the member's own deflection as
/// a beam fixed at both ends, w d^2 (h - d)^2 / (24 EI). Tenth point 0 for X <= 0 and tenth point
/// 10 for X >= L; the line between the tenth points when EI is not positive.
double UniformLoadDeflectionBetweenTenthPoints(const SpanEnvelope& D, const SpanEnvelope& R,
                                               int value, double L, double X, double w, double EI);

}  // namespace kordel
