// Interface shear: the stage on a composite example design under both specifications.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/aashto_interface_shear.h"
#include "test_support.h"

namespace kordel::test {
namespace {

/// Example 1 (simple-span composite PCI BT-72, top flange 42 in), analysed once; each case then
/// sets the shear results the stage reads at two stations and reruns the stage alone.
class InterfaceShearStageTest : public EngineTest {
  protected:
    void SetUp() override {
        doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->RunAnalysis();
        host.ClearMessages();
        ASSERT_EQ(doc->m_bCompositeDeck, 1);
        doc->m_dTopFlangeWidth = 42;  // in
        doc->m_bAutoFactors = 0;      // the factor the cases enter
        doc->m_dPhiShear = 0.9;
        doc->m_dDeckFc = 4;  // ksi
        for (int i = 0; i < kStationCount; ++i) {
            doc->m_adVu[i] = 0;
            doc->m_adShearDv[i] = 60;
            doc->m_adShearD[i] = 60;
            doc->m_adShearBv[i] = 7;
        }
        // Low shear at the quarter point, high shear at the left critical section.
        doc->m_adVu[25] = 300;
        doc->m_adShearDv[25] = 70;
        doc->m_adVu[kStationLeftCritical] = 900;
        doc->m_adShearDv[kStationLeftCritical] = 30;
    }
    std::unique_ptr<CKordelDoc> doc;
};

TEST_F(InterfaceShearStageTest, LrfdShearFrictionAtLowAndHighShear) {
    struct Case {
        const char* name;
        int surface, girder, deck;  // surface, girder and deck concrete classes
        double stirrupFy, beamFc, deckFc;
        double vnhHigh;   // kip/ft at the critical section (phi 0.9 entered, 0.7 of a light deck)
        double avfcHigh;  // in2/ft at the critical section
        double vnhLow;    // kip/ft at the quarter point
        double avfcLow;   // in2/ft at the quarter point
        double limit;     // [4], kip/ft
        double k1fc, k2;  // [6], [7], kip/ft
        const char* label;
        bool beyond;  // vnhHigh past the limit: no steel makes it up
    };
    constexpr int kNormal = kConcreteNormalWeight;
    constexpr int kSand = kConcreteSandLightweight;
    // Acv = 12 x 42 = 504 in2/ft; fy = min(stirrup fy, 60) = 60 ksi in every case.
    // Critical section: vuh = 900 / (30 x 42) = 0.714286 ksi; with phi 0.9
    // Vnh = 0.714286 / 0.9 x 504 = 400.0, with phi 0.7 514.285714.
    // Quarter point: vuh = 300 / (70 x 42) = 0.102041 ksi; Vnh = 0.102041 / 0.9 x 504 =
    // 57.142857 kip/ft (73.469388 with phi 0.7), below the cohesion of the rough surface
    // (0.28 x 504 = 141.12): no shear-friction steel there, but the minimum 0.42 in2/ft.
    const Case cases[] = {
        // (400 - 0.28 x 504) / (1.0 x 60) = (400 - 141.12) / 60 = 4.314667;
        // K1 f'c = 1.2 < K2 = 1.8: limit = 0.3 x 4 x 504 = 604.8; K2 Acv = 907.2
        {"rough, normal weight, 75 ksi stirrups held to 60", 1, kNormal, kNormal, 75, 6, 4, 400.0,
         4.314667, 57.142857, 0.0, 604.8, 604.8, 907.2, "Rough ", false},
        // K2 = 1.3: K2 Acv = 655.2; K1 f'c = 1.5 > 1.3, so the limit is K2 Acv; K1 f'c Acv = 756.
        // The entered 0.9 stands for the lightweight girder: the deck is no lighter.
        {"rough, sand-lightweight girder, deck 5 ksi", 1, kSand, kNormal, 60, 6, 5, 400.0, 4.314667,
         57.142857, 0.0, 655.2, 756.0, 655.2, "Rough ", false},
        // A lightweight deck on a normal-weight girder: K2 = 1.3 all the same, and phi
        // min(0.9, 0.7) = 0.7: (514.285714 - 141.12) / 60 = 6.219429;
        // K1 f'c = 0.3 x 6 = 1.8 > 1.3: limit 1.3 x 504 = 655.2; K1 f'c Acv = 907.2
        {"rough, sand-lightweight deck 6 ksi", 1, kNormal, kSand, 60, 6, 6, 514.285714, 6.219429,
         73.469388, 0.0, 655.2, 907.2, 655.2, "Rough ", false},
        // f'c of the weaker concrete, the girder's 3 ksi under a 5 ksi deck:
        // K1 f'c = 0.3 x 3 = 0.9 < 1.8: limit = 0.9 x 504 = 453.6
        {"rough, girder weaker than the deck", 1, kNormal, kNormal, 60, 3, 5, 400.0, 4.314667,
         57.142857, 0.0, 453.6, 453.6, 907.2, "Rough ", false},
        // (400 - 0.075 x 504) / (0.6 x 60) = 362.2 / 36 = 10.061111; quarter point
        // (57.142857 - 37.8) / 36 = 0.537302, above the minimum;
        // K1 f'c = 0.2 x 5 = 1.0 > K2 = 0.8: limit = 0.8 x 504 = 403.2, just above 400;
        // K1 f'c Acv = 504
        {"smooth, lightweight girder", 2, kSand, kNormal, 60, 6, 5, 400.0, 10.061111, 57.142857,
         0.537302, 403.2, 504.0, 403.2, "Smooth", false},
        // A lightweight deck on it instead: phi 0.7 raises Vnh to 514.285714 > 403.2, past the
        // limit; (514.285714 - 37.8) / 36 = 13.235714, quarter point (73.469388 - 37.8) / 36 =
        // 0.990816
        {"smooth, sand-lightweight deck", 2, kNormal, kSand, 60, 6, 5, 514.285714, 13.235714,
         73.469388, 0.990816, 403.2, 504.0, 403.2, "Smooth", true},
    };
    for (const Case& k : cases) {
        doc->m_nSpecification = kSpecLrfd;
        doc->m_nInterfaceSurface = k.surface;
        doc->m_nBeamConcreteType = k.girder;
        doc->m_nDeckConcreteType = k.deck;
        doc->m_dStirrupFy = k.stirrupFy;
        doc->m_dBeamFc = k.beamFc;
        doc->m_dDeckFc = k.deckFc;
        doc->ComputeInterfaceShear();
        const double* P = doc->m_adInterfaceParams;
        EXPECT_EQ(doc->m_strInterfaceSurface, k.label) << k.name;
        EXPECT_NEAR(P[kInterfaceAcv], 504.0, 1e-9) << k.name;
        // Avf,min = 0.05 x 504 / 60 = 0.42 in2/ft (75 ksi would give 0.336).
        EXPECT_NEAR(P[kInterfaceAvfMin], 0.42, 1e-9) << k.name;
        EXPECT_NEAR(P[kInterfaceLimit], k.limit, 1e-9) << k.name;
        EXPECT_NEAR(P[kInterfaceK1FcAcv], k.k1fc, 1e-9) << k.name;
        EXPECT_NEAR(P[kInterfaceK2Acv], k.k2, 1e-9) << k.name;

        const int hi = kStationLeftCritical;
        EXPECT_NEAR(doc->m_adInterfaceVuh[hi], 0.714286, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceVnh[hi], k.vnhHigh, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceAvfc[hi], k.avfcHigh, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceAvf[hi], k.avfcHigh, 1e-6) << k.name;

        EXPECT_NEAR(doc->m_adInterfaceVuh[25], 0.102041, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceVnh[25], k.vnhLow, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceAvfc[25], k.avfcLow, 1e-6) << k.name;
        EXPECT_NEAR(doc->m_adInterfaceAvf[25], std::max(k.avfcLow, 0.42), 1e-6) << k.name;
        EXPECT_EQ(doc->m_abInterfaceBeyondLimit[hi], k.beyond ? 1 : 0) << k.name;
        EXPECT_EQ(doc->m_abInterfaceBeyondLimit[25], 0) << k.name;
        EXPECT_TRUE(host.Messages().empty()) << k.name;
    }
}

TEST_F(InterfaceShearStageTest, StandardTiesAndNoLrfdResultLeftBehind) {
    doc->m_nSpecification = kSpecLrfd;
    doc->m_dDeckFc = 1;  // ksi: limit 0.3 x 1 x 504 = 151.2 kip/ft, past by Vnh = 400 kip/ft
    doc->ComputeInterfaceShear();
    ASSERT_GT(doc->m_adInterfaceAvf[kStationLeftCritical], 0.0);
    ASSERT_EQ(doc->m_abInterfaceBeyondLimit[kStationLeftCritical], 1);

    doc->m_nSpecification = kSpecStandard;
    doc->m_dStirrupFy = 60;
    doc->m_dLongitudinalFy = 60;
    doc->m_adVu[kStationLeftCritical] = 900;  // Vnh = 900 / 0.9 = 1000 kip
    doc->m_adShearD[kStationLeftCritical] = 60;
    doc->m_adVu[25] = 450;  // Vnh = 500 kip
    doc->m_adShearD[25] = 60;
    doc->ComputeInterfaceShear();

    // bv = 42 in, d = 60 in: thresholds 201.6 and 882 kip, Vnh1 = 604.8 kip, one percent of
    // ties 5.04 in2/ft, Avh,min = 0.42 in2/ft (see the tie table above).
    const double* P = doc->m_adInterfaceParams;
    EXPECT_DOUBLE_EQ(P[kInterfaceBv], 42.0);
    EXPECT_DOUBLE_EQ(P[kInterfaceContactArea], 504.0);
    EXPECT_NEAR(P[kInterfaceAvhMin], 0.42, 1e-12);
    EXPECT_DOUBLE_EQ(P[kInterfaceMaxTieSpacing], 24.0);  // 4 x 7 = 28 in, held to 24 in
    struct Row {
        int station;
        double Vnh, avhNotRough, vnhRough, avhRough;
    };
    const Row rows[] = {{25, 500, 2.906667, 882.0, 0.42},
                        {kStationLeftCritical, 1000, 7.073333, 882.0, 1.403333}};
    for (const Row& r : rows) {
        const int i = r.station;
        EXPECT_NEAR(doc->m_adInterfaceVnh[i], r.Vnh, 1e-9) << i;
        EXPECT_NEAR(doc->m_adInterfaceVnh1[i], 604.8, 1e-9) << i;
        EXPECT_NEAR(doc->m_adInterfaceVnhNotRough[i], 201.6, 1e-9) << i;
        EXPECT_NEAR(doc->m_adInterfaceAvhNotRough[i], r.avhNotRough, 1e-6) << i;
        EXPECT_NEAR(doc->m_adInterfaceVnhRough[i], r.vnhRough, 1e-9) << i;
        EXPECT_NEAR(doc->m_adInterfaceAvhRough[i], r.avhRough, 1e-6) << i;
    }
    // A station with no shear: the roughened surface needs nothing, the other the minimum.
    EXPECT_EQ(doc->m_adInterfaceAvhRough[60], 0.0);
    EXPECT_NEAR(doc->m_adInterfaceAvhNotRough[60], 0.42, 1e-12);
    // Nothing of the LRFD run stays behind; the ties are sized to any demand, past no limit.
    for (int i = 0; i < kStationCount; ++i) {
        EXPECT_EQ(doc->m_adInterfaceVuh[i], 0.0) << i;
        EXPECT_EQ(doc->m_adInterfaceAvfc[i], 0.0) << i;
        EXPECT_EQ(doc->m_adInterfaceAvf[i], 0.0) << i;
        EXPECT_EQ(doc->m_abInterfaceBeyondLimit[i], 0) << i;
    }
    EXPECT_EQ(P[kInterfaceAcv], 0.0);
    EXPECT_EQ(P[kInterfaceLimit], 0.0);
    EXPECT_EQ(doc->m_strInterfaceSurface, "");
}

TEST_F(InterfaceShearStageTest, UnusableInputsGiveAMessageAndNoInfinity) {
    struct Case {
        const char* name;
        int specification;
        double stirrupFy, flangeWidth, phi, dv;
        const char* cause;
    };
    const Case cases[] = {
        {"LRFD, no stirrup fy", kSpecLrfd, 0, 42, 0.9, 30, "yield strength"},
        {"LRFD, no top flange", kSpecLrfd, 60, 0, 0.9, 30, "top flange width"},
        {"LRFD, phi 0", kSpecLrfd, 60, 42, 0.0, 30, "resistance factor"},
        {"LRFD, no shear depth", kSpecLrfd, 60, 42, 0.9, 0, "shear depth"},
        {"Standard, no stirrup fy", kSpecStandard, 0, 42, 0.9, 30, "yield strength"},
        {"Standard, phi 0", kSpecStandard, 60, 42, 0.0, 30, "resistance factor"},
        {"Standard, no depth", kSpecStandard, 60, 42, 0.9, 0, "shear depth"},
    };
    for (const Case& k : cases) {
        host.ClearMessages();
        doc->m_nSpecification = k.specification;
        doc->m_dStirrupFy = k.stirrupFy;
        doc->m_dTopFlangeWidth = k.flangeWidth;
        doc->m_dPhiShear = k.phi;
        doc->m_adShearDv[kStationLeftCritical] = k.dv;
        doc->m_adShearD[kStationLeftCritical] = k.dv;
        doc->ComputeInterfaceShear();
        for (int i = 0; i < kStationCount; ++i) {
            for (const double v :
                 {doc->m_adInterfaceVuh[i], doc->m_adInterfaceVnh[i], doc->m_adInterfaceAvfc[i],
                  doc->m_adInterfaceAvf[i], doc->m_adInterfaceVnh1[i],
                  doc->m_adInterfaceAvhNotRough[i], doc->m_adInterfaceAvhRough[i]}) {
                ASSERT_TRUE(std::isfinite(v)) << k.name << " station " << i;
            }
        }
        for (const double v : doc->m_adInterfaceParams) ASSERT_TRUE(std::isfinite(v)) << k.name;
        ASSERT_EQ(host.Messages().size(), 1u) << k.name;
        EXPECT_NE(host.Messages()[0].text.find(k.cause), std::string::npos)
            << k.name << ": " << host.Messages()[0].text;
    }
}

// A girder without a composite deck has no interface: whatever a run before left is cleared.
TEST_F(InterfaceShearStageTest, NonCompositeGirderHasNoInterfaceResults) {
    doc->m_bCompositeDeck = 0;
    for (int i = 0; i < kStationCount; ++i) {
        doc->m_adInterfaceAvf[i] = doc->m_adInterfaceAvhRough[i] = -7.0;
        doc->m_abInterfaceBeyondLimit[i] = 1;
    }
    doc->m_adInterfaceParams[kInterfaceAcv] = -7.0;
    doc->m_strInterfaceSurface = "Rough ";
    doc->RunAnalysis();
    for (int i = 0; i < kStationCount; ++i) {
        ASSERT_EQ(doc->m_adInterfaceAvf[i], 0.0) << i;
        ASSERT_EQ(doc->m_adInterfaceAvhRough[i], 0.0) << i;
        ASSERT_EQ(doc->m_abInterfaceBeyondLimit[i], 0) << i;
    }
    EXPECT_EQ(doc->m_adInterfaceParams[kInterfaceAcv], 0.0);
    EXPECT_EQ(doc->m_strInterfaceSurface, "");
}

/// Example 1 with the shear results of the analysis itself, under each specification.
using InterfaceShearExampleTest = EngineTest;

TEST_F(InterfaceShearExampleTest, AnalysedExampleNeedsFiniteSteelAndNoMessage) {
    for (const int specification : {kSpecLrfd, kSpecStandard}) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        if (specification == kSpecStandard) {
            doc->m_nSpecification = kSpecStandard;
            doc->m_nSpecEdition = 0;
            doc->m_nShearMethod = 3;
            doc->SetDefaultFactors();
        }
        doc->RunAnalysis();
        const CKordelDoc& d = *doc;
        for (int i = 0; i < kStationCount; ++i) {
            for (const double v : {d.m_adInterfaceVnh[i], d.m_adInterfaceAvf[i],
                                   d.m_adInterfaceAvhNotRough[i], d.m_adInterfaceAvhRough[i]}) {
                ASSERT_TRUE(std::isfinite(v)) << specification << " station " << i;
            }
        }
        const int c = kStationLeftCritical;
        ASSERT_GT(d.m_adVu[c], 0.0);
        if (specification == kSpecLrfd) {
            // Every station carries at least the minimum; the critical section's vuh is its
            // shear over dv bf.
            for (int i = 0; i < kStationCount; ++i)
                ASSERT_GE(d.m_adInterfaceAvf[i], d.m_adInterfaceParams[kInterfaceAvfMin]) << i;
            EXPECT_NEAR(d.m_adInterfaceVuh[c] * d.m_adShearDv[c] * d.m_dTopFlangeWidth, d.m_adVu[c],
                        1e-9 * d.m_adVu[c]);
        } else {
            // Vnh = Vu / phi; a roughened surface never needs more ties than one that is not.
            EXPECT_NEAR(d.m_adInterfaceVnh[c] * d.m_dPhiShear, d.m_adVu[c], 1e-9 * d.m_adVu[c]);
            for (int i = 0; i < kStationCount; ++i)
                ASSERT_LE(d.m_adInterfaceAvhRough[i], d.m_adInterfaceAvhNotRough[i] + 1e-12) << i;
        }
        EXPECT_TRUE(host.Messages().empty()) << specification;
    }
}

}  // namespace
}  // namespace kordel::test
