// Concrete fibre stresses of an uncracked section, ksi, compression positive: the stress of a
// moment and the stress of an eccentric prestress force, that on the section net of the open
// ducts too, which the stages before grouting stand on. The load-case and prestress stages apply
// them at every station and fibre, so they are defined here, where those loops can inline them.
#pragma once

#include <cmath>
#include <optional>

#include "document/results_section.h"

namespace kordel {

/// Stress at a fibre of section modulus S (in3) under a moment M (kip-ft, sagging positive):
/// -12 M / S at the girder bottom (`bottom`), +12 M / S at every fibre above the centroid. 0 for
/// no moment; nullopt when a moment meets a modulus of 0 or the result is not finite.
// PCI Bridge Design Manual, 3rd ed., Art. 8.2 (service stresses, f = M / S)
inline std::optional<double> MomentFibreStress(double M, double S, bool bottom) {
    if (M == 0.0) return 0.0;
    if (S == 0.0) return std::nullopt;
    const double f = (bottom ? -12.0 : 12.0) * M / S;
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

/// Stress at a fibre of section modulus S (in3) under a prestress force P (kip, compression) at
/// eccentricity e (in below the centroid; negative above it) on a section of area A (in2):
/// P (1/A + e/S) at the girder bottom (`bottom`), P (1/A - e/S) at every fibre above the centroid.
/// 0 for no force; nullopt when a force meets an area or modulus of 0 or the result is not
/// finite.
// PCI Bridge Design Manual, 3rd ed., Art. 8.2 (service stresses, f = P/A +- P e / S)
inline std::optional<double> PrestressFibreStress(double P, double A, double e, double S,
                                                  bool bottom) {
    if (P == 0.0) return 0.0;
    if (A == 0.0 || S == 0.0) return std::nullopt;
    const double f = P * (1.0 / A + (bottom ? e : -e) / S);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

/// PrestressFibreStress of a force P (kip) acting `cg` in above the girder bottom, at girder fibre
/// `fibre` (kFibreGirderBottom or kFibreGirderTop) of net section `netCase` (NetSectionCase) at
/// station `i`: the eccentricity is the net centroid's height less cg.
inline std::optional<double> NetPrestressFibreStress(const SectionResults& r, int i, int netCase,
                                                     double P, double cg, int fibre) {
    const double e = NetCentroid(r, i, netCase) - cg;  // in
    return PrestressFibreStress(P, NetArea(r, i, netCase), e, NetModulus(r, i, netCase, fibre),
                                fibre == kFibreGirderBottom);
}

}  // namespace kordel
