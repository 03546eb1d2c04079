// The design vehicular live load per girder against hand values: truck or tandem with the
// dynamic load allowance and the lane load, two design trucks for negative moment, the fatigue
// truck; the Standard Specifications' impact fraction and its loaded lengths.
#include "engine/liveload/aashto_live_load.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kordel::test {
namespace {

TEST(VehicleLiveLoad, PerGirderWithAndWithoutTheLaneLoad) {
    struct Case {
        double m, g, IM, vehicle, lane;
        double factor;      // m g (1 + IM)
        double laneFactor;  // m g
        double withLane;    // m g ((1 + IM) vehicle + lane)
        const char* derivation;
    };
    const Case cases[] = {
        {1.0, 0.6, 0.33, 1000.0, 500.0, 0.798, 0.6, 1098.0,
         "LRFD, IM = 0.33: 0.6 x 1.33 = 0.798; 0.6 (1330 + 500) = 1098"},
        {1.2, 0.5, 0.30, 800.0, 0.0, 0.78, 0.6, 624.0,
         "Standard Specifications, I = 0.30, multiplier 1.2: 1.2 x 0.5 x 1.3 = 0.78; 0.78 x 800; "
         "lane 1.2 x 0.5"},
        {1.0, 0.6, 0.33, 0.0, 100.0, 0.798, 0.6, 60.0,
         "lane alone: no allowance on the lane load, 0.6 x 100 = 60"},
        {1.0, 0.8, 0.33, -900.0, -300.0, 1.064, 0.8, -1197.6,
         "negative moment: 0.8 (1.33 x -900 - 300) = 0.8 x -1497 = -1197.6"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(VehicleGirderFactor(c.m, c.g, c.IM), c.factor, 1e-12) << c.derivation;
        EXPECT_NEAR(LaneGirderFactor(c.m, c.g), c.laneFactor, 1e-12) << c.derivation;
        EXPECT_NEAR(VehiclePlusLanePerGirder(c.m, c.g, c.IM, c.vehicle, c.lane), c.withLane, 1e-9)
            << c.derivation;
    }
}

TEST(VehicleLiveLoad, TwoTrucksGovernWhereTheyGiveMoreWithTheirAllowance) {
    struct Case {
        double oneVehicle, lane, twoTrucks, IM;
        bool governs;
        const char* derivation;
    };
    // Negative moments, kip-ft: one vehicle (1 + IM) with the whole lane against the two trucks
    // (their 90 percent already in them, 1 + IM) with 90 percent of the lane, no allowance on
    // the lane.
    const Case moments[] = {
        {-1000.0, -600.0, -1100.0, 0.33, true,
         "1.33 x -1000 - 600 = -1930 against 1.33 x -1100 - 540 = -2003: two trucks"},
        {-1000.0, -600.0, -1050.0, 0.33, true,
         "-1930 against 1.33 x -1050 - 540 = -1936.5: two trucks, where the bare effects "
         "(-1600 against -1590) would keep one"},
        {-1000.0, -600.0, -1000.0, 0.33, false, "-1930 against -1870: one vehicle"},
        {-1000.0, -500.0, -1040.0, 0.25, false,
         "1.25 x -1000 - 500 = -1750 against 1.25 x -1040 - 450 = -1750: a tie keeps one"},
        {-1000.0, -600.0, -1050.0, 0.0, false, "no allowance: -1600 against -1590, one vehicle"},
    };
    for (const Case& c : moments) {
        EXPECT_EQ(TwoTrucksGovernNegativeMoment(c.oneVehicle, c.lane, c.twoTrucks, c.IM), c.governs)
            << c.derivation;
    }
    // Interior-pier reactions, kip.
    const Case reactions[] = {
        {100.0, 60.0, 110.0, 0.33, true, "133 + 60 = 193 against 146.3 + 54 = 200.3: two trucks"},
        {100.0, 60.0, 105.0, 0.33, true,
         "193 against 139.65 + 54 = 193.65: two trucks, where the bare effects (160 against "
         "159) would keep one"},
        {100.0, 60.0, 100.0, 0.33, false, "193 against 187: one vehicle"},
        {100.0, 50.0, 104.0, 0.25, false, "125 + 50 = 175 against 130 + 45 = 175: a tie keeps one"},
    };
    for (const Case& c : reactions) {
        EXPECT_EQ(TwoTrucksGovernReaction(c.oneVehicle, c.lane, c.twoTrucks, c.IM), c.governs)
            << c.derivation;
    }
}

TEST(VehicleLiveLoad, FatigueTruck) {
    // One design truck: 8 + 32 + 32 = 72 kip, 14 ft and then 30 ft between the 32-kip axles.
    EXPECT_EQ(std::accumulate(std::begin(kFatigueTruckAxles), std::end(kFatigueTruckAxles), 0.0),
              72.0);
    EXPECT_EQ(kFatigueTruckAxles[0], 8.0);
    EXPECT_EQ(kFatigueTruckGaps[0], 14.0);
    EXPECT_EQ(kFatigueTruckGaps[1], 30.0);

    // IM = 0.15, g = 0.5: (1.15) 0.5 = 0.575; 400 kip-ft per lane gives 230 per girder.
    EXPECT_NEAR(FatigueGirderFactor(0.15, 0.5), 0.575, 1e-12);
    EXPECT_NEAR(FatigueTruckPerGirder(400.0, 0.15, 0.5), 230.0, 1e-9);
    // A negative moment keeps its sign: -300 x 1.15 x 0.4 = -138.
    EXPECT_NEAR(FatigueTruckPerGirder(-300.0, 0.15, 0.4), -138.0, 1e-9);
}

TEST(StandardImpact, FractionAndLoadedLength) {
    struct Case {
        double L, expected;
        const char* derivation;
    };
    const Case cases[] = {
        {40.0, 0.30, "50 / 165 = 0.3030, lowered to 0.30"},
        {100.0, 0.222222, "50 / 225"},
        {75.0, 0.25, "50 / 200"},
        {0.0, 0.30, "50 / 125 = 0.4, lowered to 0.30"},
        {-400.0, 0.30, "a loaded length below zero is taken as zero"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StandardImpactFraction(c.L), c.expected, 1e-6) << c.derivation;
    }
    // From the station to the far support: the longer part of the span.
    EXPECT_EQ(StandardShearLoadedLength(0.0, 100.0), 100.0);
    EXPECT_EQ(StandardShearLoadedLength(25.0, 100.0), 75.0);
    EXPECT_EQ(StandardShearLoadedLength(50.0, 100.0), 50.0);  // mid-span takes x itself
    EXPECT_EQ(StandardShearLoadedLength(80.0, 100.0), 80.0);
    // Negative moment over a support: the average of the spans beside it, (80 + 120) / 2.
    EXPECT_EQ(StandardNegativeMomentLoadedLength(80.0, 120.0), 100.0);
}

TEST(TwoTruckFactor, RisesFromNinetyToOneHundredTenPercentWithTheIncreasedOption) {
    struct Case {
        bool increased;
        double Lmax;  // ft
        double f;
    } const cases[] = {
        {false, 250, 0.90}, {true, 80, 0.90},
        {true, 100, 0.90},  {true, 150, 1.00},  // 0.9 + 0.2 * 50 / 100
        {true, 200, 1.10},  {true, 250, 1.10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TwoTruckFactor(c.increased, c.Lmax), c.f, 1e-12)
            << "increased " << c.increased << ", longest span " << c.Lmax;
    }
}

TEST(PermitVehicle, WithTrafficInTheOtherLanes) {
    // Envelopes distributed with g = 0.8: permit 800 (1000 per lane), design 400 (500 per lane).
    // g1 = 0.5 by the lever rule (Z = 1.2), gm = 0.8:
    //   1000 (0.5 / 1.2) + 500 (0.8 - 0.5 / 1.2) = 416.67 + 191.67 = 608.33.
    EXPECT_NEAR(LrfdPermitWithTrafficEffect(800.0, 400.0, 0.8, 0.5, 0.8, 1.2), 608.3333, 1e-4);
    // Z = 1.0: 1000 (0.5) + 500 (0.3) = 650.
    EXPECT_NEAR(LrfdPermitWithTrafficEffect(800.0, 400.0, 0.8, 0.5, 0.8, 1.0), 650.0, 1e-9);
    EXPECT_EQ(LrfdPermitWithTrafficEffect(800.0, 400.0, 0.0, 0.5, 0.8, 1.0), 0.0);
}

}  // namespace
}  // namespace kordel::test
