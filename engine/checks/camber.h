// Elastic deflection of a girder on two supports by the moment-area method: a simple span
// sampled at its hundredth points, and a girder sampled anywhere along it on supports anywhere
// on it (its overhangs past them included). Pure functions; CKordelDoc::ComputeCamber passes the
// document's values.
#pragma once

#include <cstddef>
#include <span>

#include "document/results_stations.h"

namespace kordel {

/// Deflection (in, upward positive) at the hundredth points of a simple span `L` (ft) and the
/// end rotations (radian) under the moment diagram `M` (kip-ft, positive sagging) at the same
/// points, with modulus `E` (ksi) and inertia `I` (in4). Segment k (1 to 100) between points
/// k - 1 and k has the curvature area phi_k = (M[k-1] + M[k]) / 2 dx / (E I[k]), the inertia of
/// its right point. The left rotation is the moment of the curvature areas about the right
/// support over L; the deflection at point j is theta_left x_j less the moment of the areas left
/// of j about j. A segment with an end moment exactly 0 is left out of that moment (not of the
/// rotations). rotation[0] is the left-end rotation, rotation[1] the right-end one.
/// Moment-area theorems: Gere & Timoshenko, Mechanics of Materials, Sec. 9.6
/// Returns false, with both outputs 0, when L, E or an I[1..100] is not positive.
bool IntegrateMomentArea(double E, const double* I, const double* M, double L,
                         double deflection[kHundredthStations], double rotation[2]);

/// The curvature of a girder at one point along it: `u` ft from its left end, `k` = M / (E I)
/// in kip-ft / (ksi in4).
struct CurvatureSample {
    double u = 0;
    double k = 0;
};

/// Deflection (in, upward positive) at the points `samples[query[q]].u` and the rotations
/// (radian) at the supports of a girder that rests on supports at `uA` and `uB` (ft from its
/// left end, uA < uB) and bends with the curvature `samples` (sorted by u; linear between
/// neighbouring samples, the first and the last held beyond them). With F(u) the integral of
/// k(t) (u - t) from uA to u, the deflection is F(u) - F(uB) (u - uA) / (uB - uA): 0 over both
/// supports, the cantilever's past them. rotation[0] is the integral of k (uB - t) over the
/// supported length divided by it, rotation[1] that of k (t - uA), as IntegrateMomentArea gives
/// them for a span from end to end. Every integral is exact for the linear curvature between
/// the samples. Moment-area theorems: Gere & Timoshenko, Mechanics of Materials, Sec. 9.6
/// At most kMaxCurvatureSamples samples are read. Returns false, with the outputs 0, when there
/// are no samples or more, uB is not beyond uA, or a position or curvature is not finite.
inline constexpr std::size_t kMaxCurvatureSamples = 128;
bool IntegrateOnSupports(std::span<const CurvatureSample> samples, double uA, double uB,
                         std::span<const int> query, double* deflection, double rotation[2]);

}  // namespace kordel
