// The interface shear provisions against hand calculations: the shear-friction factors, steel
// and limits of the LRFD specifications and the Standard Specifications' ties.
#include "engine/checks/aashto_interface_shear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/model_materials.h"

namespace kordel::test {
namespace {

TEST(LrfdInterfaceFactorsTest, SurfaceAndBothConcretesGiveTheTableFactors) {
    // LRFD Art. 5.8.4.3: a slab on a girder roughened to 0.25 in amplitude c = 0.28 ksi, mu = 1.0,
    // K1 = 0.3, K2 = 1.8 ksi (normal weight) or 1.3 ksi (lightweight: of the girder or of the
    // slab cast on it); not roughened c = 0.075 ksi, mu = 0.6, K1 = 0.2, K2 = 0.8 ksi whatever the
    // concrete.
    struct Case {
        const char* name;
        int surface, girder, deck;
        double c, mu, K1, K2;
        bool rough;
    };
    constexpr int kNormal = kConcreteNormalWeight;
    const Case cases[] = {
        {"rough, normal weight", 1, kNormal, kNormal, 0.28, 1.0, 0.3, 1.8, true},
        {"rough, sand-lightweight girder", 1, kConcreteSandLightweight, kNormal, 0.28, 1.0, 0.3,
         1.3, true},
        {"rough, all-lightweight girder", 1, kConcreteAllLightweight, kNormal, 0.28, 1.0, 0.3, 1.3,
         true},
        {"rough, lightweight girder", 1, kConcreteLightweight, kNormal, 0.28, 1.0, 0.3, 1.3, true},
        {"rough, sand-lightweight deck", 1, kNormal, kConcreteSandLightweight, 0.28, 1.0, 0.3, 1.3,
         true},
        {"rough, all-lightweight deck", 1, kNormal, kConcreteAllLightweight, 0.28, 1.0, 0.3, 1.3,
         true},
        {"rough, 7th ed. lightweight deck", 1, kNormal, kConcreteLightweight, 0.28, 1.0, 0.3, 1.3,
         true},
        {"rough, both lightweight", 1, kConcreteSandLightweight, kConcreteAllLightweight, 0.28, 1.0,
         0.3, 1.3, true},
        // A deck class not chosen (0, no deck) is no lightweight concrete.
        {"rough, deck class not set", 1, kNormal, 0, 0.28, 1.0, 0.3, 1.8, true},
        {"surface code 0 counts as rough", 0, kNormal, kNormal, 0.28, 1.0, 0.3, 1.8, true},
        {"smooth, normal weight", 2, kNormal, kNormal, 0.075, 0.6, 0.2, 0.8, false},
        {"smooth ignores the girder's class", 2, kConcreteSandLightweight, kNormal, 0.075, 0.6, 0.2,
         0.8, false},
        {"smooth ignores the deck's class", 2, kNormal, kConcreteSandLightweight, 0.075, 0.6, 0.2,
         0.8, false},
    };
    for (const Case& k : cases) {
        const InterfaceFactors f = LrfdInterfaceFactors(k.surface, k.girder, k.deck);
        EXPECT_DOUBLE_EQ(f.c, k.c) << k.name;
        EXPECT_DOUBLE_EQ(f.mu, k.mu) << k.name;
        EXPECT_DOUBLE_EQ(f.K1, k.K1) << k.name;
        EXPECT_DOUBLE_EQ(f.K2, k.K2) << k.name;
        EXPECT_EQ(f.rough, k.rough) << k.name;
    }
}

TEST(StandardInterfaceSteelTest, TiesFollowTheThresholdsOfBothSurfaces) {
    // bv = 42 in, d = 60 in, fy = 60 ksi:
    //   80 bv d / 1000 = 80 x 42 x 60 / 1000 = 201.6 kip; 350 bv d / 1000 = 882.0 kip;
    //   Vnh1 = 160 x (60 / 40) x 42 x 60 / 1000 = 604.8 kip per percent of ties;
    //   one percent = 0.01 x 12 x 42 = 5.04 in2/ft; Avh,min = 50 x 42 x 12 / 60000 = 0.42 in2/ft.
    const double bv = 42, d = 60;
    const double Vnh1 = StandardTiePercentResistance(60, bv, d);
    const double avhMin = StandardMinimumTies(bv, 60);
    EXPECT_NEAR(Vnh1, 604.8, 1e-9);
    EXPECT_NEAR(avhMin, 0.42, 1e-12);
    struct Case {
        const char* name;
        double Vnh;                              // kip
        double avhNotRough, vnhRough, avhRough;  // in2/ft, kip, in2/ft
    };
    const double v80 = 80.0 * bv * d / 1000.0;
    const Case cases[] = {
        {"below 80 bv d: rough needs no ties", 100, 0.42, 201.6, 0.0},
        // Exactly at the threshold: no ties on the roughened surface, the minimum on the other.
        {"exactly 80 bv d", v80, 0.42, 201.6, 0.0},
        // 0.42 + (500 - 201.6) / 604.8 x 5.04 = 0.42 + 2.486667 = 2.906667
        {"between the thresholds", 500, 2.906667, 882.0, 0.42},
        {"exactly 350 bv d: the minimum on the rough surface", 882.0, 0.42 + 680.4 / 604.8 * 5.04,
         882.0, 0.42},
        // not rough: 0.42 + 798.4 / 604.8 x 5.04 = 7.073333; rough: 0.42 + 118 / 604.8 x 5.04
        // = 1.403333
        {"above 350 bv d", 1000, 7.073333, 882.0, 1.403333},
    };
    for (const Case& k : cases) {
        StandardInterfaceTies t;
        EXPECT_TRUE(StandardInterfaceSteel(k.Vnh, bv, d, Vnh1, avhMin, t)) << k.name;
        EXPECT_NEAR(t.VnhNotRough, 201.6, 1e-9) << k.name;
        EXPECT_NEAR(t.AvhNotRough, k.avhNotRough, 1e-6) << k.name;
        EXPECT_NEAR(t.VnhRough, k.vnhRough, 1e-9) << k.name;
        EXPECT_NEAR(t.AvhRough, k.avhRough, 1e-6) << k.name;
    }
    // Without Vnh1 (fy = 0) the excess cannot be turned into ties: reported, not divided.
    StandardInterfaceTies t;
    EXPECT_FALSE(StandardInterfaceSteel(1000, bv, d, 0.0, avhMin, t));
    EXPECT_TRUE(std::isfinite(t.AvhNotRough) && std::isfinite(t.AvhRough));
    EXPECT_DOUBLE_EQ(StandardMaximumTieSpacing(5), 20.0);  // 4 x 5 in
    EXPECT_DOUBLE_EQ(StandardMaximumTieSpacing(7), 24.0);  // 28 in held to 24 in
}

TEST(LrfdInterfaceShearTest, StressResistanceSteelAndLimit) {
    // Vu = 300 kip over bvi = 42 in and dv = 70 in: vui = 300 / 2940 = 0.1020408 ksi.
    EXPECT_NEAR(LrfdInterfaceShearStress(300, 42, 70), 0.1020408, 1e-7);
    EXPECT_EQ(LrfdInterfaceShearStress(300, 42, 0), 0.0) << "no shear depth";
    EXPECT_EQ(LrfdInterfaceShearStress(300, 0, 70), 0.0) << "no interface width";
    // Acv = 12 x 42 = 504 in2/ft, phi 0.9: Vni = 0.1020408 / 0.9 x 504 = 57.14286 kip/ft.
    EXPECT_NEAR(LrfdRequiredInterfaceResistance(0.1020408, 0.9, 504), 57.14285, 1e-5);
    EXPECT_EQ(LrfdRequiredInterfaceResistance(0.1020408, 0.0, 504), 0.0) << "phi 0";

    // Rough surface, c = 0.28 ksi, mu = 1.0, fy = 60 ksi:
    //   Vni = 200: Avf = (200 - 0.28 x 504) / (1.0 x 60) = (200 - 141.12) / 60 = 0.9813333;
    //   Vni = 100 is below the cohesion c Acv = 141.12 kip/ft: no steel, not a negative area.
    EXPECT_NEAR(LrfdShearFrictionSteel(200, 504, 0.28, 1.0, 60), 0.9813333, 1e-7);
    EXPECT_EQ(LrfdShearFrictionSteel(100, 504, 0.28, 1.0, 60), 0.0);
    EXPECT_EQ(LrfdShearFrictionSteel(200, 504, 0.28, 1.0, 0), 0.0) << "fy 0";
    // Minimum 0.05 x 504 / 60 = 0.42 in2/ft.
    EXPECT_NEAR(LrfdMinimumInterfaceSteel(504, 60), 0.42, 1e-12);
    EXPECT_EQ(LrfdMinimumInterfaceSteel(504, 0), 0.0) << "fy 0";

    // Limit: the smaller of K1 f'c Acv and K2 Acv. Rough, normal weight (K1 0.3, K2 1.8 ksi):
    // f'c 4: 0.3 x 4 x 504 = 604.8 < 1.8 x 504 = 907.2; f'c 8: 0.3 x 8 = 2.4 > 1.8, so 907.2.
    EXPECT_NEAR(LrfdInterfaceResistanceLimit(0.3, 1.8, 4, 504), 604.8, 1e-9);
    EXPECT_NEAR(LrfdInterfaceResistanceLimit(0.3, 1.8, 8, 504), 907.2, 1e-9);
}

// The required resistance Vni = Vui / phi against the limit: no steel carries a Vni past it.
// Example 1's critical section: Vni = 12 x 296.874 / (0.9 x 67.636) = 58.52 kip/ft; a 4.0 in
// top flange gives 0.3 x 4 x 48 = 57.6 kip/ft, a 4.1 in one 0.3 x 4 x 49.2 = 59.04 kip/ft.
TEST(LrfdInterfaceShearTest, RequiredResistanceBeyondTheLimit) {
    struct Case {
        const char* what;
        double Vni, limit;
        bool exceeded;
    } const cases[] = {
        {"past the limit", 58.52, 57.6, true},
        {"just under it", 58.52, 59.04, false},
        {"equal to it", 604.8, 604.8, false},
        {"past it by round-off only", 604.8 * (1 + 1e-12), 604.8, false},
        {"a negative shear as far past it", -58.52, 57.6, true},
        {"any demand on an interface of no strength", 1e-6, 0.0, true},
        {"no demand on it", 0.0, 0.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LrfdInterfaceResistanceExceeded(c.Vni, c.limit), c.exceeded) << c.what;
}

}  // namespace
}  // namespace kordel::test
