// Load combinations of the strength limit states: the load modifier and the factored effects of
// one strength group, from the unfactored effects (kip-ft or kip) and their load factors. Pure
// functions, inline: the strength stage calls them at every station of every group.
#pragma once

#include <cmath>

#include "document/code_edition.h"
#include "document/default_factors.h"
#include "document/model_records.h"

namespace kordel {

/// Load modifier eta = eta_D eta_R eta_I of an LRFD design (ductility, redundancy, operational
/// importance); 1 under the Standard Specifications, which have none.
// AASHTO LRFD 6th ed. Art. 1.3.2.1, Eq. 1.3.2.1-2
inline double LoadModifier(CodeEdition designCode, double etaD, double etaR, double etaI) {
    if (designCode.IsStandard()) return 1.0;
    return etaD * etaR * etaI;
}

/// The factors of a permanent load in a strength limit state: the greatest, which the load
/// takes where it adds to the effect checked, and the least, where it lessens it. One load, one
/// factor: a load's effect is factored whole, never split between the two.
// AASHTO LRFD 6th ed. Art. 3.4.1 and Table 3.4.1-2
struct PermanentLoadFactor {
    double greatest;
    double least;  ///< not above `greatest`

    /// The factor of a load whose effect is `effect` in a combination checked in `direction`
    /// (above 0 the positive effect, below 0 the negative): the least where the two are of
    /// opposite signs.
    double For(double effect, double direction) const {
        return effect * direction < 0.0 ? least : greatest;
    }
};

/// The factors of a permanent load whose greatest factor is `greatest` and whose design code
/// sets `least` (infinite where it sets none): a least factor above the greatest, as of a
/// greatest entered below the code's least, is the greatest.
inline PermanentLoadFactor PermanentFactor(double greatest, double least) {
    return {greatest, least < greatest ? least : greatest};
}

/// The load modifier and load factors of one strength group.
struct StrengthLoadFactors {
    double eta;                   ///< load modifier
    PermanentLoadFactor gammaDC;  ///< component dead loads
    PermanentLoadFactor gammaDW;  ///< wearing surface
    double gammaLL;               ///< live load with its dynamic allowance, and the pedestrian load
    double gammaRM;               ///< restraint moment of a girder made continuous
};

/// The factors of Strength I (the design vehicle) of a design whose factors in use are `f`
/// (FactorsInUse), whose load modifier is `eta` and whose restraint moments take `gammaRM`: each
/// permanent load's greatest factor the design's, its least the code's.
inline StrengthLoadFactors StrengthIFactors(const CodeFactors& f, double eta, double gammaRM) {
    return {eta, PermanentFactor(f.strengthIDead, f.leastDead),
            PermanentFactor(f.strengthIWearing, f.leastWearing), f.strengthILiveLoad, gammaRM};
}

/// The factors of Strength II (vehicle 2) likewise.
inline StrengthLoadFactors StrengthIIFactors(const CodeFactors& f, double eta, double gammaRM) {
    return {eta, PermanentFactor(f.strengthIIDead, f.leastDead),
            PermanentFactor(f.strengthIIWearing, f.leastWearing), f.strengthIILiveLoad, gammaRM};
}

/// The component dead loads (DC) a combination counts, each a load of its own, summed by the sign
/// of its effect (kip-ft or kip): those of one sign take one factor in a combination, those of
/// the other the other.
struct ComponentLoads {
    double positive = 0;  ///< the sum of the positive effects
    double negative = 0;  ///< the sum of the negative effects

    /// Counts `load`, in the order the loads are given.
    void Add(double load) {
        if (load < 0.0) {
            negative += load;
        } else {
            positive += load;
        }
    }
};

/// The component dead loads of a load-effect record: girder, deck, overlay, diaphragms and other
/// non-composite load on the girder alone, barriers and other composite load.
inline ComponentLoads ComponentLoadsOf(const LoadEffectRecord& r) {
    ComponentLoads DC;
    for (const int k : {kCaseGirder, kCaseDeck, kCaseOverlay, kCaseDiaphragms,
                        kCaseOtherNonComposite, kCaseBarriers, kCaseOtherComposite})
        DC.Add(r[k]);
    return DC;
}

/// Factored dead-load effect in `direction` (PermanentLoadFactor::For): the component loads and
/// the wearing surface `DW` each at the factor its own sign asks, and gamma_RM times the
/// restraint moment `RM`.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1, Tables 3.4.1-1 and 3.4.1-2; AASHTO Standard
// Specifications 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredDeadEffect(const StrengthLoadFactors& f, const ComponentLoads& DC, double RM,
                                 double DW, double direction) {
    const double adding = direction < 0.0 ? DC.negative : DC.positive;
    const double lessening = direction < 0.0 ? DC.positive : DC.negative;
    return f.gammaDC.greatest * adding + f.gammaDC.least * lessening + f.gammaRM * RM +
           f.gammaDW.For(DW, direction) * DW;
}

/// Factored effect eta (dead + gamma_LL LL) of one group whose live-load effect is `LL`, the
/// dead loads as FactoredDeadEffect asks: in the group's own `direction` where the effect has its
/// sign there, else in the other, of whose sign it then is whatever the factors; so each
/// permanent load takes its greatest factor where it adds to the effect and its least where it
/// lessens it.
// AASHTO LRFD 6th ed. Art. 3.4.1, Eq. 3.4.1-1, Tables 3.4.1-1 and 3.4.1-2; AASHTO Standard
// Specifications 17th ed. Art. 3.22, Table 3.22.1A
inline double FactoredEffect(const StrengthLoadFactors& f, const ComponentLoads& DC, double RM,
                             double DW, double LL, double direction) {
    const double live = f.gammaLL * LL;
    const double effect = f.eta * (FactoredDeadEffect(f, DC, RM, DW, direction) + live);
    if (effect * direction >= 0.0) return effect;
    return f.eta * (FactoredDeadEffect(f, DC, RM, DW, -direction) + live);
}

/// The hogging of the loads on the girder alone (self-weight, deck and haunch, overlay,
/// diaphragms, other non-composite load) at a section whose moments are `M`: their sum where it
/// is negative, else 0, kip-ft.
inline double GirderAloneHogging(const LoadEffectRecord& M) {
    const double nonComposite = M[kCaseGirder] + M[kCaseDeck] + M[kCaseOverlay] +
                                M[kCaseDiaphragms] + M[kCaseOtherNonComposite];  // kip-ft
    return nonComposite < 0.0 ? nonComposite : 0.0;
}

/// The component dead loads (kip-ft) of the negative-moment check at a section whose moments are
/// `M`: those on the composite girder (barriers, other composite load), each a load of its own,
/// with the hogging of the loads on the girder alone as one (GirderAloneHogging). Placed on
/// simple spans, the girder and deck make no moment over an interior pier, and their sagging
/// elsewhere cannot be counted on against a hogging one; but where they hog (over an overhang
/// and at the bearing it hangs on, before any continuity) the section carries that moment too.
inline ComponentLoads NegativeMomentComponentLoads(const LoadEffectRecord& M) {
    ComponentLoads DC;
    DC.Add(M[kCaseBarriers]);
    DC.Add(M[kCaseOtherComposite]);
    DC.Add(GirderAloneHogging(M));
    return DC;
}

}  // namespace kordel
