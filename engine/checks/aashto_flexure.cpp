#include "engine/checks/aashto_flexure.h"

#include <algorithm>
#include <cmath>

namespace kordel {

double ModulusOfRupture(double coef, double lambda, double fc) {
    return coef * lambda * std::sqrt(std::max(fc, 0.0));
}

}  // namespace kordel
