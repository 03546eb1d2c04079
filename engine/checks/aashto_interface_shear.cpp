/*
 * Sizes the reinforcement that crosses the girder-deck interface. On the LRFD path, the factors of
 * LrfdInterfaceFactors feed the stress, required-resistance, limit and steel functions, each
 * taking plain numbers. On the Standard path, StandardTiePercentResistance and StandardMinimumTies
 * feed StandardInterfaceSteel, which fills both surface cases in one call.
 */
#include "engine/checks/aashto_interface_shear.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"
#include "platform/round_off.h"

namespace kordel {

InterfaceFactors LrfdInterfaceFactors(int surface, int girderConcreteType, int deckConcreteType) {
    InterfaceFactors f;
    // A smooth surface returns before the concrete types are read, so lightweight concrete changes
    // nothing there.
    if (surface == kInterfaceSmooth) {
        f.c = 0.075;  // ksi
        f.mu = 0.6;
        f.K1 = 0.2;
        f.K2 = 0.8;  // ksi
        f.rough = false;
        return f;
    }
    const bool lightweight =
        IsLightweightConcrete(girderConcreteType) || IsLightweightConcrete(deckConcreteType);
    f.c = 0.28;  // ksi
    f.mu = 1.0;
    f.K1 = 0.3;
    f.K2 = lightweight ? 1.3 : 1.8;  // ksi
    f.rough = true;
    return f;
}

double LrfdShearFrictionSteel(double Vni, double Acv, double c, double mu, double fy) {
    // Also covers a zero or negative friction factor, not only a missing yield strength.
    if (mu * fy <= 0.0) return 0.0;
    // Example: Vni = 20, c = 0.28, Acv = 48, mu fy = 60 gives (20 - 13.44) / 60 = 0.109 in2/ft;
    // where cohesion alone covers Vni the result is 0.
    return std::max(0.0, (Vni - c * Acv) / (mu * fy));
}

double LrfdMinimumInterfaceSteel(double Acv, double fy) {
    return fy > 0.0 ? 0.05 * Acv / fy : 0.0;
}

double LrfdInterfaceShearStress(double Vu, double bvi, double dv) {
    if (dv <= 0.0 || bvi <= 0.0) return 0.0;
    return Vu / (dv * bvi);
}

double LrfdRequiredInterfaceResistance(double vui, double phi, double Acv) {
    return phi > 0.0 ? vui / phi * Acv : 0.0;
}

double LrfdInterfaceResistanceLimit(double K1, double K2, double fc, double Acv) {
    // Example: K1 = 0.3 and fc = 8 give 2.4 > K2 = 1.8, so the limit is 1.8 Acv.
    return K1 * fc > K2 ? K2 * Acv : K1 * fc * Acv;
}

bool LrfdInterfaceResistanceExceeded(double Vni, double limit) {
    const double excess = std::fabs(Vni) - limit;  // kip/ft
    // The round-off test keeps a demand that passes the limit only by rounding from being flagged.
    return excess > 0.0 && !IsRoundOffZero(excess, limit);
}

double StandardTiePercentResistance(double fy, double bv, double d) {
    return 160.0 * (fy / 40.0) * bv * d / 1000.0;
}

double StandardMinimumTies(double bv, double fy) {
    // The factor 12 spreads the ties over one foot, and the 1000 turns psi into ksi.
    return fy > 0.0 ? 50.0 * bv * 12.0 / (fy * 1000.0) : 0.0;
}

double StandardMaximumTieSpacing(double bw) {
    return std::min(4.0 * bw, 24.0);
}

bool StandardInterfaceSteel(double Vnh, double bv, double d, double Vnh1, double avhMin,
                            StandardInterfaceTies& ties) {
    const double onePercent = 0.01 * 12.0 * bv;   // ties of one percent of the contact area, in2/ft
    const double v80 = 80.0 * bv * d / 1000.0;    // kip
    const double v350 = 350.0 * bv * d / 1000.0;  // kip
    bool ok = true;
    // Ties beyond the minimum for the resistance above `base`; none can be found without Vnh1.
    const auto excessTies = [&](double base) {
        if (Vnh <= base) return 0.0;
        if (Vnh1 <= 0.0) {
            ok = false;
            return 0.0;
        }
        return (Vnh - base) / Vnh1 * onePercent;
    };

    ties.VnhNotRough = v80;
    ties.AvhNotRough = avhMin + excessTies(v80);

    // Example: bv = 20, d = 40, fy = 60 give v80 = 64, v350 = 280, Vnh1 = 192 and one percent =
    // 2.4 in2/ft. Vnh = 100 gives AvhNotRough = avhMin + 36 / 192 x 2.4 = avhMin + 0.45. The rough
    // surface takes the 280 threshold with avhMin alone.
    if (Vnh <= v80) {
        ties.VnhRough = v80;
        ties.AvhRough = 0.0;
    } else {
        ties.VnhRough = v350;
        ties.AvhRough = avhMin + excessTies(v350);
    }
    return ok;
}

}  // namespace kordel
