#include "engine/checks/girder_stability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/results_handling.h"
#include "engine/core/aashto_creep_shrinkage.h"
#include "platform/round_off.h"

namespace kordel {

double StabilityModulus(double density, double fc) {
    if (!(density > 0) || !(fc > 0)) return 0.0;
    // The stability checks take the 1.5-power form whatever the edition of the design.
    const CodeEdition form = CodeEdition::OfEdition(Edition::Lrfd6th);
    return ConcreteModulus(fc, density, 33.0, form).value_or(0.0);
}

bool SafetyFactorFallsShort(double fs, double least) {
    return !(fs >= least);
}

double SupportArcFactor(double l, double L) {
    if (!(L > 0)) return 0.0;
    const double ratio = l / L;
    return ratio * ratio - 0.333;
}

double InitialLateralEccentricity(double L, double l, double sweep, double placement) {
    // The swept arc's centre of gravity lies on the chord's far side once the supports stand
    // farther in than l / L = 0.577 (a factor below 0): the sweep, either way, and the placement
    // add as distances whichever side it lies on.
    return L / 10 * sweep * std::fabs(SupportArcFactor(l, L)) + placement;
}

double CrackingTiltAngle(double fr, double ft, double Iyy, double btf, double M) {
    if (!(btf > 0) || !(Iyy > 0)) return 0.0;
    const double margin = fr + ft;  // ksi the flange edge takes before it cracks
    // A flange edge cracked before any tilt cracks at none, whichever way the girder tilts.
    if (!(margin > 0)) return 0.0;
    // With no moment at the section a tilt turns no load into lateral bending there.
    if (M == 0.0) return std::numeric_limits<double>::infinity();
    const double lateral = btf / 2 * 12.0 * std::fabs(M);  // flange edge stress per radian x Iyy
    return margin * Iyy / lateral;
}

TopFlange UnderVerticalLoad(const FlangeUnderWeight& f, double k) {
    const double M = k * f.M;  // k-ft
    // A section with no moment takes no stress from it, whatever its modulus.
    return {M == 0.0 ? f.fps : f.fps + 12 * M / f.St, M};
}

FlangeCracking FirstCrackingFlange(double fr, double Iyy, double btf,
                                   const TopFlange (&flange)[kFlangeSectionCount]) {
    FlangeCracking c;
    for (int i = 0; i < kFlangeSectionCount; ++i) {
        const double theta = CrackingTiltAngle(fr, flange[i].ft, Iyy, btf, flange[i].M);
        if (i == kFlangeAtMidLength || theta < c.thetaMax) {
            c.thetaMax = theta;
            c.governs = i;
        }
    }
    c.crackedAtRest = Iyy > 0 && btf > 0 && !(fr + flange[c.governs].ft > 0);
    return c;
}

int FlangeCrackingSectionOf(int governs, double a, double b) {
    if (governs == kFlangeAtMidLength) return kCracksAtMidLength;
    if (IsRoundOffZero(a - b, std::max(a, b))) return kCracksAtSupports;
    return governs == kFlangeAtLeftSupport ? kCracksAtLeftSupport : kCracksAtRightSupport;
}

double LateralDeflectionOnSupports(double L, double a, double b, double w, double E, double Iyy) {
    const double stiffness = 12.0 * E * Iyy * L;
    if (!(stiffness > 0)) return 0.0;
    const double l = L - a - b;     // ft
    const double am = (a + b) / 2;  // mean overhang, ft
    return 12.0 * 12.0 * 12.0 * w / stiffness *
           (0.1 * std::pow(l, 5) - am * am * std::pow(l, 3) + 3 * std::pow(am, 4) * l +
            1.2 * std::pow(am, 5));
}

HangingStability ComputeHangingStability(const HangingGirder& g) {
    HangingStability s;
    const double l = g.L - g.a - g.b;
    const double r = SupportArcFactor(l, g.L);
    s.ei = InitialLateralEccentricity(g.L, l, 0.0625, 0.25);
    s.yr = g.yt - g.camber * r;
    s.thetaI = s.yr > 0 ? s.ei / s.yr : 0.0;

    if (!(g.E * g.Iyy * g.L > 0)) return s;
    s.z0 = LateralDeflectionOnSupports(g.L, g.a, g.b, g.w, g.E, g.Iyy);
    const FlangeCracking cracking = FirstCrackingFlange(g.fr, g.Iyy, g.btf, g.flange);
    s.thetaMax = cracking.thetaMax;
    s.governs = cracking.governs;
    s.crackedAtRest = cracking.crackedAtRest;

    if (!(s.yr > 0) || !(s.thetaMax > 0)) return s;  // no margin: fs stays 0
    const double demand = s.z0 / s.yr + s.thetaI / s.thetaMax;
    if (demand > 0) s.fs = 1.0 / demand;
    return s;
}

bool CracksAtSuperelevation(double thetaMax, double alpha) {
    return thetaMax > 0 && !(thetaMax > alpha);
}

RollStability ComputeRollStability(const TruckGirder& g) {
    RollStability s;
    const double W = g.L * g.w;  // girder weight, kip
    if (!(W > 0) || !(g.Ktheta > 0)) return s;
    s.r = g.Ktheta / W;
    s.ei = InitialLateralEccentricity(g.L, g.l, 0.125, 1.0);
    s.y = g.camber + g.cgAboveRoad - g.hr;

    // Factor of safety of a girder tilted to theta with lateral deflection z at theta = 1.
    const auto factor = [&](double theta, double z) {
        const double denominator = z * theta + s.ei + s.y * theta;
        return denominator > 0 ? std::max(0.0, (theta - g.alpha) * s.r / denominator) : 0.0;
    };
    if (std::isinf(g.thetaMax) && g.thetaMax > 0) {
        // No tilt cracks the flange: the factor's limit as theta_max grows without bound.
        const double z = g.z0 + s.y;
        s.fsCracking = z > 0 ? s.r / z : 0.0;
    } else if (g.thetaMax > 0) {
        s.fsCracking = factor(g.thetaMax, g.z0);
    }
    s.thetaFailure = (g.zmax - g.hr * g.alpha) / s.r + g.alpha;
    s.z0Failure = (1 + 2.5 * s.thetaFailure) * g.z0;
    s.fsRollover = factor(s.thetaFailure, s.z0Failure);
    return s;
}

FlangeCracking CrackingUnderVerticalLoad(const TruckTopFlange& top, double k) {
    TopFlange flange[kFlangeSectionCount];
    for (int i = 0; i < kFlangeSectionCount; ++i) flange[i] = UnderVerticalLoad(top.at[i], k);
    return FirstCrackingFlange(top.fr, top.Iyy, top.btf, flange);
}

ShippingStability ComputeShippingStability(const TruckGirder& g, const TruckTopFlange& top,
                                           double impact) {
    ShippingStability s;
    bool cracking = false;  // a direction has set the cracking results
    bool atRest = false;    // they are of a flange cracked at rest
    bool rollover = false;
    // The cracking results of a direction take the place of those standing where its factor is
    // the lesser, or the same and its flange cracked at rest.
    const auto takeCracking = [&](const FlangeCracking& flange, double z0, double fs) {
        if (cracking &&
            !(fs < s.fsCracking || (fs == s.fsCracking && flange.crackedAtRest && !atRest)))
            return;
        s.thetaMax = flange.thetaMax;
        s.governs = flange.governs;
        s.z0 = flange.crackedAtRest ? 0.0 : z0;
        s.fsCracking = fs;
        s.crackedBySuperelevation =
            !flange.crackedAtRest && CracksAtSuperelevation(flange.thetaMax, g.alpha);
        cracking = true;
        atRest = flange.crackedAtRest;
    };
    for (const int direction : {kImpactDown, kImpactUp}) {
        const double k = direction == kImpactDown ? 1 + impact : 1 - impact;
        if (IsRoundOffZero(k, std::max(1.0, std::fabs(impact))) || !(k > 0)) {
            // No downward weight: nothing tilts the girder. Only a flange that the prestress
            // alone cracks has no margin.
            for (int i = 0; i < kFlangeSectionCount; ++i) {
                if (top.fr + top.at[i].fps > 0) continue;
                takeCracking({0.0, i, true}, 0.0, 0.0);
                break;
            }
            continue;
        }
        TruckGirder loaded = g;
        loaded.w = k * g.w;
        loaded.z0 = k * g.z0;
        const FlangeCracking flange = CrackingUnderVerticalLoad(top, k);
        loaded.thetaMax = flange.thetaMax;
        const RollStability r = ComputeRollStability(loaded);
        takeCracking(flange, loaded.z0, r.fsCracking);
        if (!rollover || r.fsRollover < s.fsRollover) {
            s.thetaFailure = r.thetaFailure;
            s.z0Failure = r.z0Failure;
            s.fsRollover = r.fsRollover;
            rollover = true;
        }
    }
    // The directions under whose load the flange that gives the cracking results is cracked at
    // rest (the prestress alone where a direction leaves no weight).
    for (const int direction : {kImpactDown, kImpactUp}) {
        if (!atRest) break;
        const double k = direction == kImpactDown ? 1 + impact : 1 - impact;
        const FlangeUnderWeight& at = top.at[s.governs];
        const double ft = k > 0 ? UnderVerticalLoad(at, k).ft : at.fps;  // ksi
        if (!(top.fr + ft > 0)) s.crackedAtRest |= 1 << direction;
    }
    return s;
}

}  // namespace kordel
