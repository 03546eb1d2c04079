// Load combinations of the strength limit states: the load modifier and the factored effects of
// one strength group, from the unfactored effects (kip-ft or kip) and their load factors. Pure
// functions, inline: the strength stage calls them at every station of every group.
#pragma once

#include <cmath>

#include "document/code_edition.h"
#include "document/model_records.h"

namespace kordel {

/// Load modifier eta = eta_D eta_R eta_I of an LRFD design (ductility, redundancy, operational
/// importance); 1 under the Standard Specifications, which have none.
// AASHTO LRFD 6th ed. Art. 1.3.2.1, Eq. 1.3.2.1-2
inline double LoadModifier(CodeEdition designCode, double etaD, double etaR, double etaI) {
    if (designCode.IsStandard()) return 1.0;
    return etaD * etaR * etaI;
}

/// The load modifier and load factors of one strength group.
struct StrengthLoadFactors {
    double eta;      ///< load modifier
    double gammaDC;  ///< component dead loads
    double gammaDW;  ///< wearing surface
    double gammaLL;  ///< live load with its dynamic allowance, and the pedestrian load
    double gammaRM;  ///< restraint moment of a girder made continuous
};

/// Factored dead-load moment gamma_DC M_DC + gamma_RM M_RM + gamma_DW M_DW, summed in that order.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1 and Table 3.4.1-1; AASHTO Standard Specifications
// 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredDeadMoment(const StrengthLoadFactors& f, double DC, double RM, double DW) {
    return f.gammaDC * DC + f.gammaRM * RM + f.gammaDW * DW;
}

/// Factored dead-load shear gamma_DC V_DC + gamma_DW V_DW.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1 and Table 3.4.1-1; AASHTO Standard Specifications
// 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredDeadShear(const StrengthLoadFactors& f, double DC, double DW) {
    return f.gammaDC * DC + f.gammaDW * DW;
}

/// Factored effect eta (dead + gamma_LL LL) of a factored dead-load effect and a live-load effect.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1 and Table 3.4.1-1; AASHTO Standard Specifications
// 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredEffect(const StrengthLoadFactors& f, double factoredDead, double LL) {
    return f.eta * (factoredDead + f.gammaLL * LL);
}

/// Magnitude of a factored shear, eta |dead + gamma_LL LL|, of a factored dead-load shear and a
/// live-load shear.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1 and Table 3.4.1-1; AASHTO Standard Specifications
// 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredShearMagnitude(const StrengthLoadFactors& f, double factoredDead, double LL) {
    return f.eta * std::abs(factoredDead + f.gammaLL * LL);
}

/// The component dead-load moment (kip-ft) of the negative-moment check at a section whose
/// moments are `M`: that of the loads on the composite girder (barriers, other composite load)
/// with the hogging part of that of the loads on the girder alone (self-weight, deck and haunch,
/// overlay, diaphragms, other non-composite load). Placed on simple spans, the girder and deck
/// make no moment over an interior pier, and their sagging elsewhere cannot be counted on against
/// a hogging one; but where they hog (over an overhang and at the bearing it hangs on, before any
/// continuity) the section carries that moment too.
inline double NegativeMomentComponentLoad(const LoadEffectRecord& M) {
    const double nonComposite = M[kCaseGirder] + M[kCaseDeck] + M[kCaseOverlay] +
                                M[kCaseDiaphragms] + M[kCaseOtherNonComposite];  // kip-ft
    return M[kCaseBarriers] + M[kCaseOtherComposite] + (nonComposite < 0.0 ? nonComposite : 0.0);
}

/// Factored negative moment of a girder, over the supports of one made continuous and over its
/// overhangs: eta (gamma_DC M_DC + gamma_DW M_DW + gamma_RM M_RM + gamma_LL M_LL), M_DC the
/// component loads of NegativeMomentComponentLoad, M_RM the negative restraint moment.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1 and Table 3.4.1-1; Art. 5.14.1.4 (girders made
// continuous)
inline double FactoredNegativeCompositeMoment(const StrengthLoadFactors& f, double DC, double DW,
                                              double RM, double LL) {
    return f.eta * (f.gammaDC * DC + f.gammaDW * DW + f.gammaRM * RM + f.gammaLL * LL);
}

}  // namespace kordel
