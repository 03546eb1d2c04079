#include "engine/core/aashto_strand_bond.h"

#include <algorithm>
#include <cstddef>

#include "document/results_stations.h"

namespace kordel {
namespace {

/// d / Lt, the build-up over the transfer length; with no transfer length the force is anchored
/// at once wherever the strand is bonded.
double BuildUp(double d, double Lt) {
    if (Lt > 0.0) return d / Lt;
    return d > 0.0 ? 1.0 : 0.0;
}

/// Fraction at `x` in the bonded zone from `start` to `end`; 0 outside it.
double ZoneFraction(double x, double start, double end, double Lt) {
    if (!(start < end) || x < start || x > end) return 0.0;
    return std::clamp(std::min(BuildUp(x - start, Lt), BuildUp(end - x, Lt)), 0.0, 1.0);
}

/// Stress at `d` ft from the start of a bond, whose strand develops over `length` (ft): the
/// effective stress built up over the transfer length, then the full stress at `length`.
double RiseFromBondStart(double d, double length, const StrandBond& b) {
    if (!(d > 0.0)) return 0.0;
    if (d < b.lt) return b.fe * d / b.lt;
    if (d < length) return b.fe + (d - b.lt) * (b.fps - b.fe) / (length - b.lt);
    return b.fps;
}

/// Stress at `x` in the bonded zone from `start` to `end`, whose ends develop over `startLength`
/// and `endLength`; 0 outside the zone.
double ZoneStress(double x, double start, double startLength, double end, double endLength,
                  const StrandBond& b) {
    if (x < start || x > end) return 0.0;
    return std::min(RiseFromBondStart(x - start, startLength, b),
                    RiseFromBondStart(end - x, endLength, b));
}

}  // namespace

double StrandTransferLength(double factor, double db) {
    return factor * db / 12.0;
}

double StrandDevelopmentLength(double K, double fps, double fpe, double db) {
    return K * (fps - 2.0 / 3.0 * fpe) * db / 12.0;
}

DebondCase DebondCaseOf(double dE, double dM) {
    const bool end = dE > 0.0;
    const bool mid = dM > 0.0;
    if (end && mid) return DebondCase::Both;
    if (end) return DebondCase::End;
    if (mid) return DebondCase::Mid;
    return DebondCase::None;
}

bool DevelopedStrandStress(double x, double G, double dE, double dM, const StrandBond& b,
                           double& stress) {
    const std::optional<double> on = PositionOnGirder(x, G);
    if (!on) return false;
    x = *on;
    const double G2 = G / 2.0;
    const double ld = b.ld;
    const double ldd = b.ldDebonded;
    switch (DebondCaseOf(dE, dM)) {
        case DebondCase::None:
            stress = ZoneStress(x, 0.0, ld, G, ld, b);
            break;
        case DebondCase::End:
            stress = 2.0 * dE >= G ? 0.0 : ZoneStress(x, dE, ldd, G - dE, ldd, b);
            break;
        case DebondCase::Mid:
            stress = x <= G2 ? ZoneStress(x, 0.0, ld, G2 - dM, ldd, b)
                             : ZoneStress(x, G2 + dM, ldd, G, ld, b);
            break;
        case DebondCase::Both:
            if (dE + dM >= G2)
                stress = 0.0;
            else if (x <= G2)
                stress = ZoneStress(x, dE, ldd, G2 - dM, ldd, b);
            else
                stress = ZoneStress(x, G2 + dM, ldd, G - dE, ldd, b);
            break;
    }
    return true;
}

std::optional<double> BondedStrandFraction(double x, double Lg, double Lt, double dE, double dM) {
    const std::optional<double> on = PositionOnGirder(x, Lg);
    if (!on) return std::nullopt;
    x = *on;
    Lt = std::max(Lt, 0.0);
    const double h = Lg / 2.0;
    switch (DebondCaseOf(dE, dM)) {
        case DebondCase::None:
            return ZoneFraction(x, 0.0, Lg, Lt);
        case DebondCase::End:
            return ZoneFraction(x, dE, Lg - dE, Lt);
        case DebondCase::Mid:
            return x <= h ? ZoneFraction(x, 0.0, h - dM, Lt) : ZoneFraction(x, h + dM, Lg, Lt);
        case DebondCase::Both:
            return x <= h ? ZoneFraction(x, dE, h - dM, Lt) : ZoneFraction(x, h + dM, Lg - dE, Lt);
    }
    return 0.0;
}

std::optional<double> SegmentedStrandFraction(double x, std::span<const double[2]> segments,
                                              double G, double length) {
    const std::optional<double> on = PositionOnGirder(x, G);
    if (!on) return std::nullopt;
    x = *on;
    length = std::max(length, 0.0);
    double a = 0.0;  // running length from the left girder end, ft
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const double start = a;
        // The last segment ends at the girder's right end; no row reaches past it.
        a = k + 1 == segments.size() ? G : std::min(a + segments[k][kSegmentLength], G);
        if (!PositionBeyond(x, a)) return ZoneFraction(std::min(x, a), start, a, length);
        a = std::min(a + segments[k][kSegmentClosure], G);
        if (!PositionBeyond(x, a)) return kClosurePourFraction;
    }
    return std::nullopt;
}

}  // namespace kordel
