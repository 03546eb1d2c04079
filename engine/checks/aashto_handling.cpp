#include "engine/checks/aashto_handling.h"

#include "engine/checks/stripping.h"

namespace kordel {

double TensionTieSteelArea(double fb, double ft, double h, double tf, double btf, double bw,
                           double fs) {
    return TensionTieForce(fb, ft, h, tf, btf, bw) / fs;
}

}  // namespace kordel
