#include "engine/checks/aashto_rating.h"

namespace kordel {

double InventoryStrandStressLimit(double fpy) {
    return 0.8 * fpy;
}

double OperatingStrandStressLimit(double fpy) {
    return 0.9 * fpy;
}

double StrandStressPerBottomStress(double Ep, double Ec, double e, double yb) {
    const double n = Ec > 0.0 ? Ep / Ec : 0.0;  // Ep / Ec
    return yb != 0.0 ? e * n / yb : 0.0;
}

}  // namespace kordel
