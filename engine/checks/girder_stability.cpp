#include "engine/checks/girder_stability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/aashto_creep_shrinkage.h"
#include "platform/round_off.h"

namespace kordel {

double StabilityModulus(double density, double fc) {
    if (!(density > 0) || !(fc > 0)) return 0.0;
    // The stability checks take the 1.5-power form whatever the edition of the design.
    const CodeEdition form = CodeEdition::OfEdition(Edition::Lrfd6th);
    return ConcreteModulus(fc, density, 33.0, form).value_or(0.0);
}

double SupportArcFactor(double l, double L) {
    if (!(L > 0)) return 0.0;
    const double ratio = l / L;
    return ratio * ratio - 0.333;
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

HangingStability ComputeHangingStability(const HangingGirder& g) {
    HangingStability s;
    const double l = g.L - g.a - g.b;
    const double r = SupportArcFactor(l, g.L);
    // The swept arc's centre of gravity lies on the chord's far side once the devices stand
    // farther in than l / L = 0.577 (r < 0): the sweep, either way, and the devices' placement
    // add as distances whichever side it lies on.
    s.ei = g.L / 10 * 0.0625 * std::fabs(r) + 0.25;
    s.yr = g.yt - g.camber * r;

    const double stiffness = 12.0 * g.E * g.Iyy * g.L;
    if (!(stiffness > 0)) return s;
    const double am = (g.a + g.b) / 2;  // mean overhang
    s.z0 = 12.0 * 12.0 * 12.0 * g.w / stiffness *
           (0.1 * std::pow(l, 5) - am * am * std::pow(l, 3) + 3 * std::pow(am, 4) * l +
            1.2 * std::pow(am, 5));
    s.thetaI = s.yr > 0 ? s.ei / s.yr : 0.0;
    // The flange cracks first where its tilt at cracking is least.
    for (int i = 0; i < kHangingFlangeSectionCount; ++i) {
        const HangingFlange& f = g.flange[i];
        const double theta = CrackingTiltAngle(g.fr, f.ft, g.Iyy, g.btf, f.M);
        if (i == kHangingAtMidLength || theta < s.thetaMax) {
            s.thetaMax = theta;
            s.governs = i;
        }
    }

    if (!(s.yr > 0) || !(s.thetaMax > 0)) return s;  // no margin: fs stays 0
    const double demand = s.z0 / s.yr + s.thetaI / s.thetaMax;
    if (demand > 0) s.fs = 1.0 / demand;
    return s;
}

RollStability ComputeRollStability(const TruckGirder& g) {
    RollStability s;
    const double W = g.L * g.w;  // girder weight, kip
    if (!(W > 0) || !(g.Ktheta > 0)) return s;
    s.r = g.Ktheta / W;
    s.ei = g.L / 10 * 0.125 * SupportArcFactor(g.l, g.L) + 1.0;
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

TruckGirder UnderVerticalLoad(const TruckGirder& g, const TopFlangeAtMidspan& top, double k) {
    TruckGirder loaded = g;
    loaded.w = k * g.w;
    loaded.z0 = k * g.z0;
    const double M = k * top.M;  // k-ft
    loaded.thetaMax = CrackingTiltAngle(top.fr, top.fps + 12 * M / top.St, top.Iyy, top.btf, M);
    return loaded;
}

ShippingStability ComputeShippingStability(const TruckGirder& g, const TopFlangeAtMidspan& top,
                                           double impact) {
    ShippingStability s;
    bool cracking = false;  // a direction has set the cracking results
    bool rollover = false;
    for (const double k : {1 + impact, 1 - impact}) {
        if (IsRoundOffZero(k, std::max(1.0, std::fabs(impact))) || !(k > 0)) {
            // No downward weight: nothing tilts the girder. Only a flange that the prestress
            // alone cracks has no margin.
            if (!(top.fr + top.fps > 0)) {
                s.thetaMax = 0;
                s.z0 = 0;
                s.fsCracking = 0;
                cracking = true;
            }
            continue;
        }
        const TruckGirder loaded = UnderVerticalLoad(g, top, k);
        const RollStability r = ComputeRollStability(loaded);
        if (!cracking || r.fsCracking < s.fsCracking) {
            s.thetaMax = loaded.thetaMax;
            s.z0 = loaded.z0;
            s.fsCracking = r.fsCracking;
            cracking = true;
        }
        if (!rollover || r.fsRollover < s.fsRollover) {
            s.thetaFailure = r.thetaFailure;
            s.z0Failure = r.z0Failure;
            s.fsRollover = r.fsRollover;
            rollover = true;
        }
    }
    return s;
}

double ShippingLateralDeflection(double z0Lift, double fci, double fc, double E, double Eci) {
    if (!(fc > 0) || !(Eci > 0) || !(fci >= 0) || !(E >= 0)) return 0.0;
    return std::sqrt(E / Eci) * std::sqrt(fci) * z0Lift / std::sqrt(fc);
}

}  // namespace kordel
