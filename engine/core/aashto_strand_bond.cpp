#include "engine/core/aashto_strand_bond.h"

namespace kordel {

double StrandTransferLength(double factor, double db) {
    return factor * db / 12.0;
}

double StrandDevelopmentLength(double K, double fps, double fpe, double db) {
    return K * (fps - 2.0 / 3.0 * fpe) * db / 12.0;
}

}  // namespace kordel
