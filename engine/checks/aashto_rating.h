// Code provisions of the load rating that its pure rating functions (load_rating.h) build on: the
// strand stress limits of the prestressing-steel rating and the strand stress that a concrete
// stress at the girder bottom brings about at the strands. Pure functions in US units (ksi, in).
#pragma once

namespace kordel {

/// Strand stress limit of the inventory rating, ksi: 0.8 fpy.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (prestressing steel, inventory)
inline double InventoryStrandStressLimit(double fpy) {
    return 0.8 * fpy;
}

/// Strand stress limit of the operating rating, ksi: 0.9 fpy.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (prestressing steel, operating)
inline double OperatingStrandStressLimit(double fpy) {
    return 0.9 * fpy;
}

/// Strand stress change per unit of girder-bottom concrete stress: n e / yb, with n = Ep / Ec the
/// modular ratio of the strands (Ep, Ec in ksi; 0 where Ec is not positive), e the strand
/// eccentricity below the centroid and yb the centroid's height above the bottom (in): the
/// concrete stress varies linearly from 0 at the centroid to fb at the bottom, so at the strands
/// it is fb e / yb, and the bonded strand takes n times it. 0 where yb is 0.
// AASHTO Manual for Bridge Evaluation 2nd ed. Art. 6B.5.3.3 (strand stress under service loads)
inline double StrandStressPerBottomStress(double Ep, double Ec, double e, double yb) {
    const double n = Ec > 0.0 ? Ep / Ec : 0.0;  // Ep / Ec
    return yb != 0.0 ? e * n / yb : 0.0;
}

}  // namespace kordel
