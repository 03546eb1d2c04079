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

}  // namespace
}  // namespace kordel::test
