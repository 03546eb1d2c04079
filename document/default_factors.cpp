// Routines that reset groups of the design model: the defaults that follow the design code,
// the colours of the 3D model and the working camber multipliers.
#include "document/default_factors.h"

#include <algorithm>
#include <limits>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/stress_limit_rules.h"

namespace kordel {
namespace {

/// Defaults that follow the design specification. The first group is always reset; the load and
/// resistance factors only when the design asks for automatic factors.
struct CodeDefaults {
    double Ep;                  // strand modulus, ksi
    double ltFactor;            // transfer length, strand diameters
    int shearMethod;            // m_nShearMethod
    double serviceIIILiveLoad;  // Service III, LL
    double serviceILiveLoad;    // Service I, LL
    double strengthIDead;       // Strength I, DC
    double strengthIWearing;    // Strength I, DW
    double strengthILiveLoad;   // Strength I, LL + IM
    double strengthIRestraint;  // Strength I, time-dependent restraint
    double phiShear;            // resistance factor, shear
    double phiFlexure;          // resistance factor, flexure of prestressed members
    double strengthIIDead;      // Strength II, DC
    double strengthIIWearing;   // Strength II, DW
    double strengthIILiveLoad;  // Strength II, LL + IM (permit vehicle)
    double leastDead;           // strength, DC where it lessens the effect checked
    double leastWearing;        // strength, DW where it lessens the effect checked
};

// AASHTO LRFD 6th ed. Art. 5.4.4.2 (Ep), Art. 5.11.4.1 (60 db), Tables 3.4.1-1 and 3.4.1-2 (load
// factors: DC 1.25 / 0.90, DW 1.50 / 0.65), Art. 5.5.4.2.1 (phi).
const CodeDefaults kLrfdDefaults = {
    .Ep = 28500,
    .ltFactor = 60,
    .shearMethod = kShearLrfdSectional,
    .serviceIIILiveLoad = 0.8,
    .serviceILiveLoad = 1.0,
    .strengthIDead = 1.25,
    .strengthIWearing = 1.5,
    .strengthILiveLoad = 1.75,
    .strengthIRestraint = 1.2,
    .phiShear = 0.9,
    .phiFlexure = 1.0,
    .strengthIIDead = 1.25,
    .strengthIIWearing = 1.5,
    .strengthIILiveLoad = 1.35,
    .leastDead = 0.9,
    .leastWearing = 0.65,
};

// AASHTO Standard Specifications 17th ed. Art. 9.20.2.4 (50 db), Art. 3.22 Group I (1.3 D,
// 1.3 x 1.67 (L + I) = 2.171; beta_D 1.0 for flexural members, no least factor), Art. 9.14 (phi);
// Ep 28000 ksi.
const CodeDefaults kStandardDefaults = {
    .Ep = 28000,
    .ltFactor = 50,
    .shearMethod = kShearStandardVciVcw,
    .serviceIIILiveLoad = 1.0,
    .serviceILiveLoad = 1.0,
    .strengthIDead = 1.3,
    .strengthIWearing = 1.3,
    .strengthILiveLoad = 2.171,
    .strengthIRestraint = 1.0,
    .phiShear = 0.9,
    .phiFlexure = 1.0,
    .strengthIIDead = 1.3,
    .strengthIIWearing = 1.3,
    .strengthIILiveLoad = 1.3,
    .leastDead = std::numeric_limits<double>::infinity(),
    .leastWearing = std::numeric_limits<double>::infinity(),
};

/// Resistance factor for shear of lightweight concrete under LRFD before the 7th edition, which
/// takes 0.90 for every concrete with the density factor lambda.
// AASHTO LRFD 6th ed. Art. 5.5.4.2.1 (shear: 0.90 normal weight, 0.70 lightweight concrete);
// AASHTO LRFD 7th ed. Art. 5.5.4.2 (0.90 with the density factor lambda)
constexpr double kLrfdPhiShearLightweight = 0.7;

const CodeDefaults& DefaultsOf(CodeEdition designCode) {
    return designCode.IsLrfd() ? kLrfdDefaults : kStandardDefaults;
}

}  // namespace

double TensionTieSteelStress(CodeEdition designCode, double fy /* ksi */, int longitudinalGrade) {
    // AASHTO LRFD 6th ed. Table 5.9.4.1.2-1: bonded reinforcement at 0.5 fy, not above 30 ksi
    if (designCode.IsLrfd()) return std::min(0.5 * fy, 30.0);
    // AASHTO Standard Specifications 17th ed. Art. 8.15.2.2: fs 24 ksi for Grade 60, else 20 ksi
    return longitudinalGrade == kBarGrade60 ? 24.0 : 20.0;
}

double DefaultRestraintFactor(CodeEdition designCode) {
    return DefaultsOf(designCode).strengthIRestraint;
}

CodeFactors TableFactors(CodeEdition designCode) {
    const CodeDefaults& d = DefaultsOf(designCode);
    return {.serviceILiveLoad = d.serviceILiveLoad,
            .serviceIIILiveLoad = d.serviceIIILiveLoad,
            .strengthIDead = d.strengthIDead,
            .strengthIWearing = d.strengthIWearing,
            .strengthILiveLoad = d.strengthILiveLoad,
            .strengthIIDead = d.strengthIIDead,
            .strengthIIWearing = d.strengthIIWearing,
            .strengthIILiveLoad = d.strengthIILiveLoad,
            .phiShear = d.phiShear,
            .phiFlexure = d.phiFlexure,
            .strengthIRestraint = d.strengthIRestraint,
            .leastDead = d.leastDead,
            .leastWearing = d.leastWearing};
}

double CodeShearResistanceFactor(CodeEdition designCode, int concreteType) {
    if (designCode.IsLrfd() && designCode.Before(Edition::Lrfd7th) &&
        IsLightweightConcrete(concreteType))
        return kLrfdPhiShearLightweight;
    return DefaultsOf(designCode).phiShear;
}

CodeFactors AutomaticFactors(CodeEdition designCode, int beamConcreteType, int lossMethod) {
    CodeFactors f = TableFactors(designCode);
    f.phiShear = CodeShearResistanceFactor(designCode, beamConcreteType);
    // AASHTO LRFD 7th ed. Art. 3.4.1, Table 3.4.1-4: Service III live load 1.0 where the
    // time-dependent losses are found by the refined method, 0.8 otherwise.
    if (designCode.Is(Edition::Lrfd7th))
        f.serviceIIILiveLoad = lossMethod == kLossLrfd6thDetailed ? 1.0 : 0.8;
    return f;
}

CodeFactors FactorsInUse(const CKordelDoc& d) {
    const CodeEdition designCode = d.DesignCode();
    if (!FactorsEntered(d.m_bAutoFactors))
        return AutomaticFactors(designCode, d.m_nBeamConcreteType, d.m_nLossMethod);
    return {.serviceILiveLoad = d.m_dServiceILiveLoadFactor,
            .serviceIIILiveLoad = d.m_dServiceIIILiveLoadFactor,
            .strengthIDead = d.m_dStrengthIDeadLoadFactor,
            .strengthIWearing = d.m_dStrengthIWearingSurfaceFactor,
            .strengthILiveLoad = d.m_dStrengthILiveLoadFactor,
            .strengthIIDead = d.m_dStrengthIIDeadLoadFactor,
            .strengthIIWearing = d.m_dStrengthIIWearingSurfaceFactor,
            .strengthIILiveLoad = d.m_dStrengthIILiveLoadFactor,
            .phiShear = d.m_dPhiShear,
            .phiFlexure = d.m_dPhiFlexure,
            .strengthIRestraint = DefaultRestraintFactor(designCode),
            .leastDead = DefaultsOf(designCode).leastDead,
            .leastWearing = DefaultsOf(designCode).leastWearing};
}

double InterfaceShearResistanceFactor(const CKordelDoc& d) {
    const CodeEdition designCode = d.DesignCode();
    const double girder = FactorsInUse(d).phiShear;
    const double deck = CodeShearResistanceFactor(designCode, DeckOf(d).concreteType);
    if (deck < CodeShearResistanceFactor(designCode, d.m_nBeamConcreteType))
        return std::min(girder, deck);
    return girder;
}

void CKordelDoc::SetDefaultFactors() {
    const CodeEdition designCode = DesignCode();
    const CodeDefaults& d = DefaultsOf(designCode);

    m_dStrandEp = d.Ep;
    m_dTransferLengthFactor = d.ltFactor;
    m_dTensionTieSteelStress =
        TensionTieSteelStress(designCode, m_dLongitudinalFy, m_nLongitudinalGrade);
    // What the stress-limit dialog shows beside the code's rule for this edition.
    if (const auto rule = StressLimitRuleCoefficient(kLimitFinalCompressionPermanent,
                                                     m_nFinalCompressionLimitPermanent, false,
                                                     designCode, FirstStressingOf(*this))) {
        m_dFinalCompressionCoefPermanent = *rule;
    }
    // The code's table of factors; the analysis derives the factors it takes each time it runs
    // (FactorsInUse), and reads none of these while they are automatic.
    if (!FactorsEntered(m_bAutoFactors)) {
        const CodeFactors f = TableFactors(designCode);
        m_dServiceIIILiveLoadFactor = f.serviceIIILiveLoad;
        m_dServiceILiveLoadFactor = f.serviceILiveLoad;
        m_dStrengthIDeadLoadFactor = f.strengthIDead;
        m_dStrengthIWearingSurfaceFactor = f.strengthIWearing;
        m_dStrengthILiveLoadFactor = f.strengthILiveLoad;
        m_dStrengthIRestraintFactor = f.strengthIRestraint;
        m_dPhiShear = f.phiShear;
        m_dPhiFlexure = f.phiFlexure;
        m_dStrengthIIDeadLoadFactor = f.strengthIIDead;
        m_dStrengthIIWearingSurfaceFactor = f.strengthIIWearing;
        m_dStrengthIILiveLoadFactor = f.strengthIILiveLoad;
    }
    m_nShearMethod = d.shearMethod;
}

void CKordelDoc::SetDefaultModelColors() {
    for (int c = 0; c < kModelColourCount; ++c) {
        const float grey = c == 0 ? 0.6f : 0.8f;  // the girder's side faces darker than the rest
        for (float& component : m_afModelColour[c]) component = grey;
    }
}

void CKordelDoc::ApplyCamberMultiplierSet() {
    // The composite column of the entered multipliers; the camber stage chooses between the
    // columns again by the composite flag.
    for (int w = 0; w < kCamberMultiplierCount; ++w) {
        m_adCamberMultiplier[w] = m_adCamberMultiplierInput[CamberMultiplierEntry(w, true)];
    }
}

}  // namespace kordel
