// Fibre stresses of a moment and of an eccentric prestress force; see the header.
#include "engine/core/fibre_stress.h"

#include <cmath>

namespace kordel {

std::optional<double> MomentFibreStress(double M, double S, bool bottom) {
    // A zero moment returns 0 before the modulus is checked, so it gives 0 even where S is 0.
    if (M == 0.0) return 0.0;
    if (S == 0.0) return std::nullopt;
    // The factor 12 turns kip-ft into kip-in; a sagging moment is tension (negative) at the
    // bottom. Example: M = 100, S = 1200 gives -1.0 ksi at the bottom.
    const double f = (bottom ? -12.0 : 12.0) * M / S;
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<double> PrestressFibreStress(double P, double A, double e, double S, bool bottom) {
    if (P == 0.0) return 0.0;
    if (A == 0.0 || S == 0.0) return std::nullopt;
    // Example: P = 1000, A = 500, e = 10, S = 5000 gives 4 ksi at the bottom and 0 at the top.
    const double f = P * (1.0 / A + (bottom ? e : -e) / S);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<double> NetPrestressFibreStress(const SectionResults& r, int i, int netCase, double P,
                                              double cg, int fibre) {
    // The net centroid height is measured from the girder bottom, like cg, so a positive e puts
    // the force below the centroid.
    const double e = r.m_adNetCentroidAtStation[i][netCase] - cg;  // in
    return PrestressFibreStress(P, r.m_adNetAreaAtStation[i][netCase], e,
                                r.m_adNetModulusAtStation[i][NetModulusSlot(netCase, fibre)],
                                fibre == kFibreGirderBottom);
}

}  // namespace kordel
