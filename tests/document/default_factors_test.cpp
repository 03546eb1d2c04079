// The factors the design code gives (AutomaticFactors) against the tables they come from, and the
// factors the analysis applies (FactorsInUse): the code's with automatic factors whatever the
// design stores beside them, the stored ones with manual factors.
#include "document/default_factors.h"

#include "test_support.h"

namespace kordel::test {
namespace {

constexpr CodeEdition kSixth = CodeEdition::OfEdition(Edition::Lrfd6th);
constexpr CodeEdition kSeventh = CodeEdition::OfEdition(Edition::Lrfd7th);
constexpr CodeEdition kStandardSpecs = CodeEdition::OfEdition(Edition::StandardSpecs);

// The two factors that follow more than the code: Service III of the 7th edition follows the
// losses, the shear factor of LRFD before the 7th edition the girder concrete.
TEST(DefaultFactorsTest, ServiceIIIAndShearFactorFollowTheLossesAndTheConcrete) {
    struct Case {
        const char* what;
        CodeEdition code;
        int concrete, lossMethod;
        double serviceIII, phiShear;
    } const cases[] = {
        // LRFD 7th ed. Table 3.4.1-4: 1.0 with refined losses, 0.8 with approximate ones.
        {"7th, refined losses", kSeventh, kConcreteNormalWeight, kLossLrfd6thDetailed, 1.0, 0.9},
        {"7th, approximate losses", kSeventh, kConcreteNormalWeight, kLossLrfd6thApproximate, 0.8,
         0.9},
        {"7th, LRFD 3rd ed. losses", kSeventh, kConcreteNormalWeight, kLossLrfd3rd, 0.8, 0.9},
        // Table 3.4.1-1: 0.8 whatever the losses before the 7th edition.
        {"6th, refined losses", kSixth, kConcreteNormalWeight, kLossLrfd6thDetailed, 0.8, 0.9},
        // LRFD 6th ed. Art. 5.5.4.2.1: 0.70 for lightweight concrete; the 7th edition's lambda
        // takes it into the strength, with 0.90.
        {"6th, sand-lightweight", kSixth, kConcreteSandLightweight, kLossLrfd3rd, 0.8, 0.7},
        {"6th, all-lightweight", kSixth, kConcreteAllLightweight, kLossLrfd3rd, 0.8, 0.7},
        {"7th, lightweight", kSeventh, kConcreteLightweight, kLossLrfd3rd, 0.8, 0.9},
        {"7th, sand-lightweight", kSeventh, kConcreteSandLightweight, kLossLrfd3rd, 0.8, 0.9},
        // The 7th edition's lightweight class in a design of an older edition is lightweight
        // concrete all the same.
        {"6th, lightweight", kSixth, kConcreteLightweight, kLossLrfd3rd, 0.8, 0.7},
        // Standard Specifications Art. 9.14: 0.90 for shear; Service I and III alike 1.0.
        {"Standard, sand-lightweight", kStandardSpecs, kConcreteSandLightweight, kLossStandardSpecs,
         1.0, 0.9},
    };
    for (const Case& c : cases) {
        const CodeFactors f = AutomaticFactors(c.code, c.concrete, c.lossMethod);
        EXPECT_EQ(f.serviceIIILiveLoad, c.serviceIII) << c.what;
        EXPECT_EQ(f.phiShear, c.phiShear) << c.what;
    }
}

class FactorsInUseTest : public EngineTest {};

// Automatic factors are the code's, whatever the design stores beside them (a Strength I live
// load of 0 would drop the live load from every strength check); manual factors are those
// stored; the factor on the restraint moments, which no dialog takes, is always the code's.
TEST_F(FactorsInUseTest, TheCodesFactorsUnlessTheyAreEntered) {
    for (const int autoFactors : {1, 2, 0}) {
        SCOPED_TRACE(autoFactors);
        auto doc = BuiltExample(SeedSimpleSpan);
        doc->m_bAutoFactors = autoFactors;
        doc->m_dStrengthILiveLoadFactor = 0;
        doc->m_dPhiShear = 0.5;
        doc->m_dServiceIIILiveLoadFactor = 0.7;
        doc->m_dStrengthIRestraintFactor = 3;
        const CodeFactors f = FactorsInUse(*doc);
        const bool entered = autoFactors == 0;
        EXPECT_EQ(FactorsEntered(autoFactors), entered);
        // LRFD 6th ed. Table 3.4.1-1: Strength I LL 1.75, Service III LL 0.8; phi_v 0.9.
        EXPECT_EQ(f.strengthILiveLoad, entered ? 0.0 : 1.75);
        EXPECT_EQ(f.phiShear, entered ? 0.5 : 0.9);
        EXPECT_EQ(f.serviceIIILiveLoad, entered ? 0.7 : 0.8);
        EXPECT_EQ(f.strengthIRestraint, 1.2);
    }
}

// The interface takes the lower factor of the two concretes (LRFD 5.8.4.1): 0.70 where either is
// lightweight before the 7th edition (5.5.4.2.1), 0.90 from the 7th (5.5.4.2) and under the
// Standard Specifications (9.14). An entered factor stands for the girder's concrete: a lighter
// deck holds it to the code's factor of the deck.
TEST_F(FactorsInUseTest, InterfaceTakesTheLowerFactorOfBothConcretes) {
    constexpr int kNormal = kConcreteNormalWeight;
    constexpr int kSand = kConcreteSandLightweight;
    constexpr double kAuto = -1;  // automatic factors
    struct Case {
        const char* what;
        Edition edition;
        int girder, deck;
        double entered;  // phi-V entered, or kAuto
        double girderPhi, interfacePhi;
    } const cases[] = {
        {"6th, normal on normal", Edition::Lrfd6th, kNormal, kNormal, kAuto, 0.9, 0.9},
        {"6th, sand-lightweight deck", Edition::Lrfd6th, kNormal, kSand, kAuto, 0.9, 0.7},
        {"5th, all-lightweight deck", Edition::Lrfd5th, kNormal, kConcreteAllLightweight, kAuto,
         0.9, 0.7},
        {"6th w/ 2013 Interims, sand-lightweight deck", Edition::Lrfd6th2013, kNormal, kSand, kAuto,
         0.9, 0.7},
        {"6th, lightweight girder, normal deck", Edition::Lrfd6th, kSand, kNormal, kAuto, 0.7, 0.7},
        {"7th, lightweight deck", Edition::Lrfd7th, kNormal, kConcreteLightweight, kAuto, 0.9, 0.9},
        {"Standard, sand-lightweight deck", Edition::StandardSpecs, kNormal, kSand, kAuto, 0.9,
         0.9},
        // Entered: min(0.85, 0.70) = 0.70; min(0.65, 0.70) = 0.65.
        {"6th, entered 0.85, lightweight deck", Edition::Lrfd6th, kNormal, kSand, 0.85, 0.85, 0.7},
        {"6th, entered 0.65, lightweight deck", Edition::Lrfd6th, kNormal, kSand, 0.65, 0.65, 0.65},
        {"6th, entered 0.95, normal deck", Edition::Lrfd6th, kNormal, kNormal, 0.95, 0.95, 0.95},
        {"6th, entered 0.8, both lightweight", Edition::Lrfd6th, kSand, kSand, 0.8, 0.8, 0.8},
        {"Standard, entered 0.85, lightweight deck", Edition::StandardSpecs, kNormal, kSand, 0.85,
         0.85, 0.85},
    };
    for (const Case& c : cases) {
        auto doc = BuiltExample(SeedSimpleSpan);
        const CodeEdition code = CodeEdition::OfEdition(c.edition);
        doc->m_nSpecEdition = code.Index();
        doc->m_nSpecification = code.Specification();
        doc->m_nBeamConcreteType = c.girder;
        doc->m_nDeckConcreteType = c.deck;
        doc->m_bAutoFactors = c.entered == kAuto ? 1 : 0;
        if (c.entered != kAuto) doc->m_dPhiShear = c.entered;
        EXPECT_EQ(FactorsInUse(*doc).phiShear, c.girderPhi) << c.what;
        EXPECT_EQ(InterfaceShearResistanceFactor(*doc), c.interfacePhi) << c.what;
        // A girder without a deck has no deck concrete to take.
        doc->m_bCompositeDeck = 0;
        EXPECT_EQ(InterfaceShearResistanceFactor(*doc), c.girderPhi) << c.what << ", no deck";
    }
}

}  // namespace
}  // namespace kordel::test
