// The values the design code gives a design: the load and resistance factors that automatic
// factors take, and the specification defaults that more than the factor routine needs.
#pragma once

#include "document/code_edition.h"

namespace kordel {

class CKordelDoc;

/// Strength I factor on the time-dependent restraint moments under the design code `designCode`.
double DefaultRestraintFactor(CodeEdition designCode);

/// A set of load and resistance factors.
struct CodeFactors {
    double serviceILiveLoad;    // Service I, LL
    double serviceIIILiveLoad;  // Service III, LL
    double strengthIDead;       // Strength I, DC
    double strengthIWearing;    // Strength I, DW
    double strengthILiveLoad;   // Strength I, LL + IM
    double strengthIIDead;      // Strength II, DC
    double strengthIIWearing;   // Strength II, DW
    double strengthIILiveLoad;  // Strength II, LL + IM
    double phiShear;            // resistance factor, shear
    double phiFlexure;          // resistance factor, flexure
    double strengthIRestraint;  // Strength I, time-dependent restraint moments
    /// The least factors of the permanent loads in the strength limit states, which a load takes
    /// where it lessens the effect checked (no more than the greatest, the factors above); an
    /// infinite one where the design code sets none, and a load keeps its one factor.
    double leastDead;     // DC
    double leastWearing;  // DW
};

/// The factors the tables of the design code `designCode` give (those SetDefaultFactors stores).
CodeFactors TableFactors(CodeEdition designCode);

/// Resistance factor for shear that the design code `designCode` gives concrete of density class
/// `concreteType`: 0.90, but 0.70 for lightweight concrete (IsLightweightConcrete) under LRFD
/// before the 7th edition, which takes 0.90 for every concrete with the density factor lambda.
/// The Standard Specifications take 0.90 whatever the concrete.
// AASHTO LRFD 6th ed. Art. 5.5.4.2.1; AASHTO LRFD 7th ed. Art. 5.5.4.2;
// AASHTO Standard Specifications 17th ed. Art. 9.14
double CodeShearResistanceFactor(CodeEdition designCode, int concreteType);

/// The factors of the design code `designCode`, which automatic factors take, for a girder of
/// concrete density class `beamConcreteType` whose time-dependent losses are found by
/// `lossMethod` (an m_nLossMethod): the table's, but for the shear factor of lightweight concrete
/// and the 7th edition's Service III factor, which follow them.
CodeFactors AutomaticFactors(CodeEdition designCode, int beamConcreteType, int lossMethod);

/// Whether a design's load and resistance factors are those entered (`autoFactors`, its
/// m_bAutoFactors, 0), not the design code's: the one test of the choice.
constexpr bool FactorsEntered(int autoFactors) {
    return autoFactors == 0;
}

/// The factors the analysis applies to `design`: those entered where they are
/// (FactorsEntered), else the design code's, derived now from the design's code, concrete and
/// loss method; the factors stored beside automatic factors are read by nothing. The factor on
/// the restraint moments and the least factors of the permanent loads, which no dialog enters,
/// are always the code's.
CodeFactors FactorsInUse(const CKordelDoc& design);

/// Resistance factor for shear across the interface of `design`'s girder and the deck cast on it:
/// the girder's factor in use (FactorsInUse), or, where the deck's concrete takes a lower factor
/// under the design code than the girder's, the lower of the two. Automatic factors thus take the
/// lower of the two concretes' factors; an entered factor stands for the girder's concrete and
/// is held to the code's factor of a lighter deck. Under the Standard Specifications both
/// concretes take 0.90, so the girder's factor stands.
// AASHTO LRFD 6th ed. Art. 5.8.4.1 (the lower factor where the concretes differ in weight)
double InterfaceShearResistanceFactor(const CKordelDoc& design);

/// Stress of the bonded bars that take the tension at release, ksi, under the design code
/// `designCode`, for bars of yield stress `fy` (ksi) and grade `longitudinalGrade`.
double TensionTieSteelStress(CodeEdition designCode, double fy, int longitudinalGrade);

}  // namespace kordel
