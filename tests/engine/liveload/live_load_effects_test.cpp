// Live loads of the load-effect stage on the continuous girder of example 3: the span tables and
// stations against the continuous-beam solver's envelopes, the pier moment with two design trucks
// and the lane load by the three-moment equation, the truck-or-lane combination, the impact of
// each moment sign, the two vehicles combined three ways, a vehicle left out, the fatigue truck
// on repeated runs, and the pedestrian load.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "document/girder_length_fit.h"
#include "engine/liveload/load_effects_test_support.h"

namespace kordel::test {
namespace {

class LiveLoadEffectsTest : public LoadEffectsTestBase {
  protected:
    /// Value `value` of moving-load table `table` of case `c` at tenth point t of span p.
    static double Envelope(const CKordelDoc& d, int table, int p, int t, int c) {
        return d.m_aMovingLoadEnvelope[table][p][t][c][kMovingLoadValue];
    }

    /// The station rule at station i of span 1 of example 3 (X = x, the span 106 ft long).
    static double AtStation(const SpanEnvelope& span, int value, double X) {
        const double T = 10.6;  // ft between tenth points
        const int k = static_cast<int>(std::ceil(X / T));
        const double T0 = (k - 1) * T;
        return span[k - 1][value] + (X - T0) / T * (span[k][value] - span[k - 1][value]);
    }
};

TEST_F(LiveLoadEffectsTest, SpanTablesAndStationsFollowTheSolverEnvelopes) {
    const auto d = Example(3);
    ASSERT_TRUE(host.Messages().empty()) << MessageTexts();
    // HL-93, (Truck + Lane) OR (Tandem + Lane), m = 1, IM = 0.33 under LRFD; vehicle 2 is not
    // included, so the moving-load envelopes still hold vehicle 1.
    const double g = d->m_dDfMoment;
    const double gv = d->m_dDfShear;
    for (int p = 1; p <= 3; ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            SCOPED_TRACE("span " + std::to_string(p) + ", tenth point " + std::to_string(t));
            const double* M = d->m_aSpanEnvelope1[p][t];
            const double* S = d->m_aSpanEnvelope2[p][t];
            const double lane = Envelope(*d, kEnvMaxMoment, p, t, kMovingLane);
            const double truck = Envelope(*d, kEnvMaxMoment, p, t, kMovingTruck);
            const double tandem = Envelope(*d, kEnvMaxMoment, p, t, kMovingTandem);
            EXPECT_EQ(M[kSpanLaneMax], lane);
            EXPECT_EQ(M[kSpanTruckMax], truck);
            EXPECT_EQ(M[kSpanTandemMax], tandem);
            EXPECT_EQ(M[kSpanGoverningMax], std::max(truck, tandem));
            EXPECT_TRUE(
                NearRelative(M[kSpanDesignMax], g * (lane + 1.33 * std::max(truck, tandem))));
            const double laneV = Envelope(*d, kEnvMaxShear, p, t, kMovingLane);
            const double truckV = std::max(Envelope(*d, kEnvMaxShear, p, t, kMovingTruck),
                                           Envelope(*d, kEnvMaxShear, p, t, kMovingTandem));
            EXPECT_TRUE(NearRelative(S[kSpanDesignMax], gv * (laneV + 1.33 * truckV)));
            // The governing shear, combined, is one of the two design shears: its lane load has
            // its own sign (a negative truck shear with the positive lane shear would be neither).
            EXPECT_TRUE(NearRelative(S[kSpanValue15], S[kSpanDesignMax]) ||
                        NearRelative(S[kSpanValue15], S[kSpanDesignMin]))
                << S[kSpanValue15] << " against " << S[kSpanDesignMax] << " and "
                << S[kSpanDesignMin];
            // The vehicle-1 copies.
            EXPECT_EQ(d->m_aSpanEnvelope5[p][t][kSpanDesignMax], M[kSpanDesignMax]);
            EXPECT_EQ(d->m_aSpanEnvelope6[p][t][kSpanDesignMax], S[kSpanDesignMax]);
        }
    }
    // Station 50, X = 52.5 ft between tenth points 4 and 5 of span 1, combines the envelopes of
    // the vehicle placed for its own place, above the line between the tenth points; its least
    // moment and its shear keep the line here.
    ASSERT_EQ(d->m_anStationEnveloped[50], 1);
    auto own = [&](int table, int loadCase) {
        return d->m_aMovingLoadAtStation[table][50][loadCase];
    };
    const SpanEnvelope& M = d->m_aSpanEnvelope1[1];
    EXPECT_TRUE(NearRelative(d->m_aMoment[50][kCaseLiveLoad],
                             g * (own(kEnvMaxMoment, kMovingLane) +
                                  1.33 * std::max(own(kEnvMaxMoment, kMovingTruck),
                                                  own(kEnvMaxMoment, kMovingTandem)))));
    EXPECT_GT(d->m_aMoment[50][kCaseLiveLoad], AtStation(M, kSpanDesignMax, 52.5));
    EXPECT_TRUE(
        NearRelative(d->m_aMoment[50][kCaseLiveLoadNegative], AtStation(M, kSpanDesignMin, 52.5)));
    EXPECT_TRUE(NearRelative(d->m_aShear[50][kCaseLiveLoad],
                             AtStation(d->m_aSpanEnvelope2[1], kSpanDesignMax, 52.5)));
    // The vehicle envelopes hold the station entries of the vehicle.
    EXPECT_EQ(d->m_aVehicle1Moment[50][kVehiclePositive], d->m_aMoment[50][kCaseLiveLoad]);
    EXPECT_EQ(d->m_aVehicle1Moment[50][kVehicleNegative], d->m_aMoment[50][kCaseLiveLoadNegative]);
    EXPECT_EQ(d->m_aVehicle2Moment[50][kVehiclePositive], 0.0) << "vehicle 2 is not included";
    // Over the pier the governing moment is negative; vehicle 2's 0 does not replace it.
    EXPECT_LT(d->m_aMoment[100][kCaseLiveLoadGoverning], -1000.0);
    EXPECT_EQ(d->m_aMoment[100][kCaseLiveLoadGoverning],
              d->m_aVehicle1Moment[100][kVehicleGoverning]);
    // End records: the left reaction of support 1 with the shear factor at that bearing.
    const double* R1 = d->m_aSpanSummary[1];
    EXPECT_TRUE(NearRelative(
        d->m_aSupportEffect[kSupportLeftReaction][kCaseLiveLoad],
        d->m_adDfShearAtBearing[1] * (1.33 * R1[kSpanGoverningMax] + R1[kSpanLaneMax])));
}

TEST_F(LiveLoadEffectsTest, PierMomentWithTwoDesignTrucksAndTheLaneLoad) {
    const auto d = Example(3);
    // Lane load on spans 1 and 2 for the largest negative moment over pier B (the loads on span 3
    // lift it): three-moment equations for M_B and M_C with span 3 unloaded,
    //   452 M_B + 120 M_C = -w (106^3 + 120^3) / 4,  120 M_B + 452 M_C = -w 120^3 / 4,
    //   M_B = -1463.93 w = -936.91 kip-ft for w = 0.64 klf.
    const double L1 = 106.0, L2 = 120.0, w = 0.64;
    const double a = 2.0 * (L1 + L2), b = L2;
    const double r1 = -w * (L1 * L1 * L1 + L2 * L2 * L2) / 4.0;
    const double r2 = -w * L2 * L2 * L2 / 4.0;
    const double laneMB = (r1 * a - r2 * b) / (a * a - b * b);
    EXPECT_TRUE(NearRelative(Envelope(*d, kEnvMinMoment, 1, 10, kMovingLane), laneMB, 1e-6));

    // AASHTO LRFD 3.6.1.3.1: 90 percent of two trucks with 90 percent of the lane where that is
    // more negative than one truck with the whole lane, each truck case with its allowance 0.33.
    const double* M = d->m_aSpanEnvelope1[1][10];
    const double truck = Envelope(*d, kEnvMinMoment, 1, 10, kMovingTruck);
    const double two = Envelope(*d, kEnvMinMoment, 1, 10, kMovingTwoTrucks);
    ASSERT_LT(0.9 * laneMB + 1.33 * two, laneMB + 1.33 * truck) << "two trucks govern over the pier";
    EXPECT_EQ(M[kSpanTruckMin], two);
    EXPECT_TRUE(NearRelative(M[kSpanLaneMin], 0.9 * laneMB, 1e-6));
    // The shear that goes with the two-truck moment replaces the truck's; the moment that goes
    // with the truck's smallest shear stays.
    EXPECT_EQ(d->m_aSpanEnvelope4[1][10][kSpanTruckMin],
              Envelope(*d, kEnvShearAtMinMoment, 1, 10, kMovingTwoTrucks));
    EXPECT_EQ(d->m_aSpanEnvelope3[1][10][kSpanTruckMin],
              Envelope(*d, kEnvMomentAtMinShear, 1, 10, kMovingTruck));
    // The right-hand support factor outside the positive-moment region; impact 0.33.
    const double gn = d->m_adDfMomentLeftRight[kDfRight];
    const double design = gn * (0.9 * laneMB + 1.33 * std::min(two, M[kSpanTandemMin]));
    EXPECT_TRUE(NearRelative(M[kSpanDesignMin], design, 1e-6));
    // The governing moment over the pier is the same negative moment with the same factor.
    EXPECT_TRUE(NearRelative(M[kSpanValue15], design, 1e-6));
    // Station 100 at X = 105 ft, between tenth points 9 (95.4 ft) and 10 (106 ft).
    EXPECT_TRUE(NearRelative(d->m_aMoment[100][kCaseLiveLoadNegative],
                             AtStation(d->m_aSpanEnvelope1[1], kSpanDesignMin, 105.0)));
    EXPECT_TRUE(NearRelative(d->m_aMoment[100][kCaseLiveLoadGoverning],
                             d->m_aMoment[100][kCaseLiveLoadNegative]))
        << "the governing moment over the pier is the design negative moment";

    // At tenth point 8 one truck with the whole lane governs: nothing is replaced.
    const double* M8 = d->m_aSpanEnvelope1[1][8];
    EXPECT_EQ(M8[kSpanTruckMin], Envelope(*d, kEnvMinMoment, 1, 8, kMovingTruck));
    EXPECT_EQ(M8[kSpanLaneMin], Envelope(*d, kEnvMinMoment, 1, 8, kMovingLane));

    // Only the vehicle named exactly "HL-93" takes two trucks.
    d->m_recVehicle1.m_strName = "hl-93";
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    EXPECT_TRUE(NearRelative(d->m_aSpanEnvelope1[1][10][kSpanLaneMin], laneMB, 1e-6));
    EXPECT_EQ(d->m_aSpanEnvelope1[1][10][kSpanTruckMin], truck);
}

TEST_F(LiveLoadEffectsTest, SymmetricSpanTakesEachCaseAsItActsAndItsRegionsFactor) {
    // Example 3 with span 2 current: the girder 119 ft on the 120 ft span, 118 ft between its
    // bearings, the span symmetric in the chain of 106, 120 and 106 ft. Per girder the lanes-as-
    // set factors g = 0.71611 in the span and gn = 0.72778 in both negative-moment regions (the
    // mean of the spans next to each pier, 113 ft); IM = 0.33 on the trucks, none on the lane.
    // Under 1 klf on every span the moment changes sign between stations 22 (25.96 ft) and 23
    // (27.14 ft) and between their mirrors 78 and 77: 22 and 78 lie in the negative-moment
    // regions, each the first station of its region seen from mid-span.
    const auto d = Example(3, kUnitsUS, [](CKordelDoc& x) {
        const ProjectModel before = x;
        x.m_nCurrentSpan = 2;
        FollowGirderLength(before, LengthDependents(x));
    });
    ASSERT_TRUE(host.Messages().empty()) << MessageTexts();
    ASSERT_DOUBLE_EQ(d->m_dDesignSpan, 118.0);
    const double gn = d->m_adDfMomentLeftRight[kDfLeft];
    ASSERT_NEAR(d->m_dDfMoment, 0.71611, 5e-6);
    ASSERT_NEAR(gn, 0.72778, 5e-6);
    ASSERT_EQ(d->m_adDfMomentLeftRight[kDfRight], gn);

    // Per lane at station 22 (kip-ft): truck -512.42, lane -337.85, two trucks (their 90 percent
    // in them) -464.03. One truck: 1.33 x -512.42 - 337.85 = -1019.37; two trucks:
    // 1.33 x -464.03 - 0.9 x 337.85 = -921.22: one truck governs, gn x -1019.37 = -741.87 per
    // girder. Station 78 takes the same region's factor (the span's factor gave -729.98).
    struct Station {
        int i;
        double expected;  // kip-ft per girder
        const char* derivation;
    };
    const Station stations[] = {
        {22, -741.87, "one truck with the whole lane, gn"},
        {78, -741.87, "the mirror of 22, gn of the right-hand region"},
        {15, -868.68,
         "17.70 ft: truck -574.79, lane -419.13, two trucks -613.82 per lane; one truck "
         "1.33 x -574.79 - 419.13 = -1183.60, two trucks 1.33 x -613.82 - 0.9 x 419.13 = "
         "-1193.60 govern: gn x -1193.60 = -868.68 (compared without the allowance, "
         "-993.92 against -991.04, one truck was kept: -861.40)"},
        {85, -868.68, "the mirror of 15, 100.30 ft: the two trucks heading the other way"},
    };
    for (const Station& s : stations) {
        EXPECT_NEAR(d->m_aMoment[s.i][kCaseLiveLoadNegative], s.expected, 0.01)
            << "station " << s.i << ": " << s.derivation;
    }
    // The envelopes per lane the derivation stands on.
    auto own = [&](int i, int loadCase) {
        return d->m_aMovingLoadAtStation[kEnvMinMoment][i][loadCase];
    };
    ASSERT_EQ(d->m_anStationEnveloped[15], 1);
    EXPECT_NEAR(own(15, kMovingTruck), -574.79, 0.005);
    EXPECT_NEAR(own(15, kMovingLane), -419.13, 0.005);
    EXPECT_NEAR(own(15, kMovingTwoTrucks), -613.82, 0.005);

    // Each station against its mirror, over the whole girder: the two trucks, which govern
    // nearer the piers, head both ways as the one truck does (heading one way only, station 15
    // at 17.70 ft gave -868.68 and its mirror 85 at 100.30 ft -867.10, 0.18 percent short).
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(d->m_aMoment[i][kCaseLiveLoadNegative],
                    d->m_aMoment[100 - i][kCaseLiveLoadNegative], 0.005)
            << "stations " << i << " and " << 100 - i;
    }

}

/// Moments (kip-ft) of three continuous spans of equal EI with pinned ends under loads P (kip) at
/// x (ft from the left end): over the two piers by the three-moment equation
///   2 (L1 + L2) M_B + L2 M_C = -r_B,   L2 M_B + 2 (L2 + L3) M_C = -r_C,
/// with r = sum of P a (L^2 - a^2) / L over the loads of the two spans next to the pier, a measured
/// from the span's far support; at mid-span of span 2 (M_B + M_C) / 2 plus the simple-span moment
/// of the loads on span 2. Loads off the chain are left out.
struct ThreeSpanMoments {
    double B, C, mid2;
};
ThreeSpanMoments ThreeSpanMomentsUnder(const double (&L)[3],
                                       const std::vector<std::pair<double, double>>& loads) {
    auto term = [](double P, double a, double span) {
        return P * a * (span * span - a * a) / span;
    };
    double rB = 0.0, rC = 0.0, simple = 0.0;
    for (const auto& [P, x] : loads) {
        if (x < 0.0 || x > L[0] + L[1] + L[2]) continue;
        if (x <= L[0]) {
            rB += term(P, x, L[0]);
        } else if (x <= L[0] + L[1]) {
            const double a = x - L[0];
            rB += term(P, L[1] - a, L[1]);
            rC += term(P, a, L[1]);
            simple += P * std::min(a, L[1] - a) / 2.0;
        } else {
            rC += term(P, L[0] + L[1] + L[2] - x, L[2]);
        }
    }
    const double a11 = 2.0 * (L[0] + L[1]), a12 = L[1], a22 = 2.0 * (L[1] + L[2]);
    const double det = a11 * a22 - a12 * a12;
    const double B = (-rB * a22 + a12 * rC) / det, C = (-a11 * rC + a12 * rB) / det;
    return {B, C, (B + C) / 2.0 + simple};
}

TEST_F(LiveLoadEffectsTest, Example3WithTwoTrucksAtTheirWorstHeadway) {
    // AASHTO LRFD 3.6.1.3.1: 90 percent of two design trucks (8, 32, 32 kip at 14 ft, both heading
    // the same way, 50 ft and more from the rear axle of one to the lead axle of the other; here
    // up to the longest span, 120 ft) with 90 percent of the lane load (0.64 klf on the two spans
    // next to the pier), per lane, no impact. Influence lines by the three-moment equation, each
    // truck's lead axle on every 0.25 ft, every pair of those within the headways. Over pier B the
    // worst headway is 64.1 ft with the lead axle of the first truck 171.3 ft from the left
    // abutment: trucks -1421.38 kip-ft, lane -936.92 kip-ft, 0.9 x (-2358.30) = -2122.47 kip-ft;
    // 50, 75 or 100 ft alone give at best -2108.2 kip-ft (0.7 percent less).
    const auto d = Example(3);
    const double L[3] = {106.0, 120.0, 106.0};            // ft
    const double step = 0.25;                             // ft
    const double near = 28.0 + 50.0, far = 28.0 + 120.0;  // ft between the lead axles
    std::vector<double> lead;                             // ft
    std::vector<ThreeSpanMoments> truck;                  // one truck, 0.9 of its axles
    for (double y = 0.0; y <= L[0] + L[1] + L[2] + 28.0; y += step) {
        lead.push_back(y);
        truck.push_back(ThreeSpanMomentsUnder(L, {{7.2, y}, {28.8, y - 14.0}, {28.8, y - 28.0}}));
    }
    auto twoTrucks = [&](double ThreeSpanMoments::*M) {
        const int n = static_cast<int>(lead.size());
        const int fewest = static_cast<int>(near / step), most = static_cast<int>(far / step);
        double least = 0.0;
        for (int a = 0; a < n; ++a) {
            for (int b = std::max(a - most, 0); b <= a - fewest; ++b)
                least = std::min(least, truck[a].*M + truck[b].*M);
        }
        return least;
    };
    // The lane on the two spans next to each pier, in pieces of 0.1 ft; the chain is symmetric.
    std::vector<std::pair<double, double>> lane;
    for (double y = 0.05; y < L[0] + L[1]; y += 0.1) lane.push_back({0.64 * 0.1, y});
    const double laneB = 0.9 * ThreeSpanMomentsUnder(L, lane).B;
    EXPECT_NEAR(laneB, 0.9 * -936.92, 0.1) << "lane load on spans 1 and 2, as in the test above";
    const double trucksB = twoTrucks(&ThreeSpanMoments::B);
    const double trucksC = twoTrucks(&ThreeSpanMoments::C);
    EXPECT_NEAR(trucksB + laneB, -2122.47, 0.1);

    struct Pier {
        const char* name;
        int span, tenth;
        double expected;  // kip-ft
    } const piers[] = {{"pier B from span 1", 1, 10, trucksB + laneB},
                       {"pier B from span 2", 2, 0, trucksB + laneB},
                       {"pier C from span 2", 2, 10, trucksC + laneB},
                       {"pier C from span 3", 3, 0, trucksC + laneB}};
    for (const Pier& p : piers) {
        const double* M = d->m_aSpanEnvelope1[p.span][p.tenth];
        EXPECT_NEAR(M[kSpanTruckMin] + M[kSpanLaneMin], p.expected, 0.0005 * std::abs(p.expected))
            << p.name << ": 0.9 (two trucks + lane) per lane, no impact";
    }

    // Mid-span of span 2: two trucks 50 to 120 ft apart, -246.86 kip-ft. With no largest
    // headway one truck in each end span would give -472.94 kip-ft, a loading that the code
    // means only for the negative moment near the piers.
    const double mid = twoTrucks(&ThreeSpanMoments::mid2);
    EXPECT_NEAR(mid, -246.86, 0.05);
    EXPECT_NEAR(Envelope(*d, kEnvMinMoment, 2, 5, kMovingTwoTrucks), mid, 0.0005 * std::abs(mid));
}

TEST_F(LiveLoadEffectsTest, TruckOrLaneTakesTheLargerWithItsImpact) {
    const auto d = Example(3);
    // "Truck OR Tandem OR Lane" with a lane load of 4 klf, larger than the truck at mid-span of
    // span 1: the lane value with g and (1 + IM), the impact applying to the lane in this code.
    d->m_recVehicle1.m_nCombination = kCombineTruckOrTandemOrLane;
    d->m_recVehicle1.m_dLaneLoad = 4.0;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    const double* M = d->m_aSpanEnvelope1[1][4];
    const double lane = Envelope(*d, kEnvMaxMoment, 1, 4, kMovingLane);
    ASSERT_GT(lane, M[kSpanGoverningMax]);
    EXPECT_TRUE(NearRelative(M[kSpanDesignMax], d->m_dDfMoment * 1.33 * lane));
    // Deflection: the lane part alone in value 16 (times m g), the vehicle part in 14.
    const double* D = d->m_aSpanEnvelope14[1][4];
    EXPECT_TRUE(NearRelative(D[kSpanValue16],
                             d->m_dDfMoment * 12.0 * Envelope(*d, kEnvMaxDeflection, 1, 4, 0)));
}

TEST_F(LiveLoadEffectsTest, NegativeMomentImpactOfEachSupportRegion) {
    // Standard Specifications, span 1 of 106, 120, 106 ft: positive moment
    // I = 50 / (106 + 125) = 0.21645; negative moment at the left (end) support the same, at the
    // right support over the mean of spans 1 and 2: 50 / (113 + 125) = 0.21008. Tenth points 0
    // to 5 take the left value, 6 to 10 the right one.
    const auto d = Example(3);
    d->m_nSpecification = kSpecStandard;
    d->m_strSpecCode = "STND";
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    EXPECT_TRUE(NearRelative(d->m_dImpactNegativeMomentLeft, 50.0 / 231.0));
    EXPECT_TRUE(NearRelative(d->m_dImpactNegativeMomentRight, 50.0 / 238.0));
    const double m = d->m_recVehicle1.m_dMultiplier;
    for (int t : {5, 6}) {
        SCOPED_TRACE("tenth point " + std::to_string(t));
        const double* M = d->m_aSpanEnvelope1[1][t];
        ASSERT_LT(M[kSpanGoverningMin], -0.0001);
        const double IM = t <= 5 ? 50.0 / 231.0 : 50.0 / 238.0;
        const double gn = d->m_dDfMoment;  // inside the positive-moment region
        EXPECT_TRUE(NearRelative(M[kSpanDesignMin],
                                 m * gn * (M[kSpanLaneMin] + M[kSpanGoverningMin] * (1.0 + IM))));
    }
}

TEST_F(LiveLoadEffectsTest, TwoVehiclesCombined) {
    const auto d = Example(3);
    // Vehicle 2: the same vehicle with a live-load multiplier of 1.5.
    d->m_recVehicle2 = Hl93Vehicle();
    d->m_recVehicle2.m_dMultiplier = 1.5;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    // Vehicle 1's values are two thirds of vehicle 2's at every station.
    for (int i : {0, 25, 50, 100}) {
        SCOPED_TRACE("station " + std::to_string(i));
        EXPECT_TRUE(NearRelative(1.5 * d->m_aVehicle1Moment[i][kVehiclePositive],
                                 d->m_aVehicle2Moment[i][kVehiclePositive]));
        EXPECT_TRUE(NearRelative(1.5 * d->m_aVehicle1Shear[i][kVehicleGoverning],
                                 d->m_aVehicle2Shear[i][kVehicleGoverning]));
    }
    // "Adopt Governing Results": the larger positive and the more negative moment, the shears
    // and the governing values of the larger magnitude. Over the pier the governing moment is
    // negative: the more negative one governs.
    EXPECT_EQ(d->m_aMoment[50][kCaseLiveLoad], d->m_aVehicle2Moment[50][kVehiclePositive]);
    EXPECT_EQ(d->m_aMoment[100][kCaseLiveLoadNegative],
              d->m_aVehicle2Moment[100][kVehicleNegative]);
    ASSERT_LT(d->m_aVehicle2Moment[100][kVehicleGoverning], 0.0);
    EXPECT_EQ(d->m_aMoment[100][kCaseLiveLoadGoverning],
              d->m_aVehicle2Moment[100][kVehicleGoverning]);
    EXPECT_EQ(d->m_aShear[100][kCaseLiveLoadConcurrent],
              d->m_aVehicle2Shear[100][kVehicleConcurrent]);
    EXPECT_EQ(d->m_aShear[0][kCaseLiveLoad], d->m_aVehicle2Shear[0][kVehiclePositive]);
    EXPECT_EQ(d->m_aSpanEnvelope1[1][10][kSpanDesignMin],
              d->m_aSpanEnvelope9[1][10][kSpanDesignMin]);

    // "Do Not Combine Vehicle Results": vehicle 1 alone, stations and span tables; no moving-load
    // analysis needed for the change.
    d->m_nVehicleCombineMode = kCombineNotCombined;
    d->RunAnalysis();
    EXPECT_EQ(d->m_aMoment[50][kCaseLiveLoad], d->m_aVehicle1Moment[50][kVehiclePositive]);
    EXPECT_EQ(d->m_aMoment[100][kCaseLiveLoadGoverning],
              d->m_aVehicle1Moment[100][kVehicleGoverning]);
    EXPECT_EQ(d->m_aSpanEnvelope1[1][5][kSpanDesignMax], d->m_aSpanEnvelope5[1][5][kSpanDesignMax]);

    // "LRFD 4.6.2.2.5 (Vehicle 2 is Overload)": vehicle 2 in one lane with vehicle 1 in the
    // others, E = E2 / g (g1 / Z) + E1 / g (gm - g1 / Z), Z = 1.0 without the lever rule. The
    // single-lane factors are switched on for it.
    d->m_nVehicleCombineMode = kCombineOverload;
    d->m_bCheckSingleLane = 0;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    EXPECT_EQ(d->m_bCheckSingleLane, 1);
    const double g = d->m_dDfMoment;
    const double g1 = d->m_adDfMomentByLanes[kDfOneLane];
    const double gm = d->m_adDfMomentByLanes[kDfLanesAsSet];
    ASSERT_EQ(d->m_anDfOneLaneLeverFlags[kDfFamilyMoment], 0);
    const double E1 = d->m_aVehicle1Moment[50][kVehiclePositive];
    const double E2 = d->m_aVehicle2Moment[50][kVehiclePositive];
    EXPECT_TRUE(NearRelative(d->m_aMoment[50][kCaseLiveLoad], E2 / g * g1 + E1 / g * (gm - g1)));
    // E2 = 1.5 E1: E1 / g (1.5 g1 + gm - g1) = E1 (gm + 0.5 g1) / g.
    EXPECT_TRUE(NearRelative(d->m_aMoment[50][kCaseLiveLoad], E1 * (gm + 0.5 * g1) / g));
}

TEST_F(LiveLoadEffectsTest, OneVehicleLeftOutAndTheFatigueTruck) {
    const auto d = Example(3);
    // Vehicle 1 out, vehicle 2 in; the fatigue truck runs with vehicle 2 and lands in the
    // vehicle-1 tables all the same.
    d->m_recVehicle2 = d->m_recVehicle1;
    d->m_recVehicle1.m_bIncluded = 0;
    d->m_bFatigueOneTruck = 1;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    EXPECT_EQ(d->m_aSpanEnvelope5[1][5][kSpanDesignMax], 0.0);
    EXPECT_EQ(d->m_aVehicle1Moment[50][kVehiclePositive], 0.0);
    EXPECT_NE(d->m_aSpanEnvelope9[1][5][kSpanDesignMax], 0.0);
    const double rawKept = d->m_aSpanEnvelope5[1][5][kSpanFatigueMax];
    ASSERT_GT(rawKept, 0.0);
    EXPECT_EQ(rawKept, Envelope(*d, kEnvMaxMoment, 1, 5, kMovingFatigue));
    // Per girder: (1 + 0.15) g_F inside the positive-moment region.
    EXPECT_TRUE(
        NearRelative(d->m_aSpanEnvelope1[1][5][kSpanFatigueMax], rawKept * 1.15 * d->m_dDfFatigue));
    // Station 50 takes the fatigue truck placed for its own place, factored alike.
    const double raw50 = d->m_aStationFatigueMoment[50][kSpanFatigueMax];
    EXPECT_EQ(raw50, d->m_aMovingLoadAtStation[kEnvMaxMoment][50][kMovingFatigue]);
    EXPECT_TRUE(NearRelative(d->m_aMoment[50][kCaseFatigue], raw50 * 1.15 * d->m_dDfFatigue));
    EXPECT_GT(d->m_aMoment[50][kCaseFatigue],
              AtStation(d->m_aSpanEnvelope1[1], kSpanFatigueMax, 52.5));
    EXPECT_LT(d->m_aMoment[100][kCaseFatigueNegative], 0.0);

    // A second run without the moving-load analysis factors the kept values once again, not
    // twice.
    const double fatigue50 = d->m_aMoment[50][kCaseFatigue];
    d->RunAnalysis();
    EXPECT_EQ(d->m_aMoment[50][kCaseFatigue], fatigue50);
}

TEST_F(LiveLoadEffectsTest, PedestrianLoadOnEverySpan) {
    const auto d = Example(3);
    d->m_dPedestrianLoad = 0.3;  // klf per girder
    d->RunAnalysis();
    // As the barrier load: M_B = -0.3 (106^3 + 120^3) / 4 / 572 = -382.74 kip-ft,
    // R_A = 0.3 (53) - 382.74 / 106 = 12.289 kip; no factors.
    const double MB = -0.3 * (106.0 * 106.0 * 106.0 + 120.0 * 120.0 * 120.0) / 4.0 / 572.0;
    const double RA = 0.3 * 53.0 + MB / 106.0;
    EXPECT_TRUE(NearRelative(d->m_aSpanEnvelope1[1][10][kSpanPedestrian], MB, 1e-6));
    EXPECT_TRUE(NearRelative(d->m_aShear[0][kCasePedestrian], RA, 1e-6));
    EXPECT_TRUE(NearRelative(d->m_aSupportEffect[kSupportLeftReaction][kCasePedestrian], RA, 1e-6));
    EXPECT_TRUE(NearRelative(d->m_aMoment[50][kCasePedestrian],
                             d->m_aMoment[50][kCaseBarriers] * 0.3 / 0.167, 1e-6));
    d->m_dPedestrianLoad = 0.0;
    d->RunAnalysis();
    EXPECT_EQ(d->m_aMoment[50][kCasePedestrian], 0.0);
    EXPECT_EQ(d->m_aSupportEffect[kSupportLeftReaction][kCasePedestrian], 0.0);
}

// ---- Live-load deflection of the design vehicles ------------------------------------------------

/// Closed-form deflections of a simple span L (ft) of stiffness EI (kip-in2), in, downward
/// positive. Roark, Formulas for Stress and Strain, Table 8.1, cases 1e and 2e.
struct SimpleSpanDeflection {
    double L;   ///< span, ft
    double EI;  ///< Ec I, kip-in2

    /// Deflection at a from the left end under a point load P (kip) at b from the left end:
    /// P c x (L^2 - c^2 - x^2) / (6 EI L), x the nearer of a and b to its end, c the other's
    /// distance from the far end.
    double Point(double P, double b, double a) const {
        const double l = 12.0 * L, x = 12.0 * std::min(a, b), c = 12.0 * (L - std::max(a, b));
        return P * c * x * (l * l - c * c - x * x) / (6.0 * EI * l);
    }
    /// Deflection at a from the left end under a uniform load w (klf) on the whole span:
    /// w x (l^3 - 2 l x^2 + x^3) / (24 EI).
    double Uniform(double w, double a) const {
        const double l = 12.0 * L, x = 12.0 * a;
        return w / 12.0 * x * (l * l * l - 2.0 * l * x * x + x * x * x) / (24.0 * EI);
    }
};

TEST_F(LiveLoadEffectsTest, VehicleDeflectionOfASimpleSpanByClosedForms) {
    auto d = Example(1);
    // Vehicle 1: one 50-kip axle and the 0.64-klf lane load; vehicle 2: the HL-93 design truck
    // (no tandem). Both (Truck + Lane), m = 1, IM = 0.33 under LRFD.
    LiveLoadVehicle point = Hl93Vehicle();
    point.m_strName = "Point";
    point.m_nAxleCount = 1;
    point.m_aAxles[0] = {50, 0, 0};
    point.m_aAxles[1] = {};
    point.m_aAxles[2] = {};
    point.m_bIncludeTandem = 0;
    LiveLoadVehicle truck = Hl93Vehicle();
    truck.m_bIncludeTandem = 0;
    d->m_recVehicle1 = point;
    d->m_recVehicle2 = truck;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    ASSERT_TRUE(host.Messages().empty()) << MessageTexts();
    ASSERT_EQ(d->m_nSpans, 1);

    const double L = d->m_adSpanLength[1];  // ft, the span of the model
    const double offset = d->m_adGirderOffsetLeft[1] + d->m_adPadOffsetLeft[1];  // ft
    ASSERT_NEAR(d->m_adStationX[50] + offset, L / 2.0, 1e-9) << "station 50 at mid-span";
    // The model carries the final composite section: Ec and I of section case 2 at mid-span.
    const SimpleSpanDeflection beam{
        L, d->m_dBeamEc * d->m_adInertiaAtStation[50][kSectionCaseOverlay]};
    const double g = d->m_dDfMoment;
    const double IM = 0.33;
    const auto& V1 = d->m_adVehicleDeflection[0];
    const auto& V2 = d->m_adVehicleDeflection[1];

    // Lane load at mid-span: 5 w L^4 / (384 EI) per lane, times g; no allowance. Down is
    // negative.
    const double laneMid = g * 5.0 * (0.64 / 12.0) * std::pow(12.0 * L, 4) / (384.0 * beam.EI);
    EXPECT_NEAR(laneMid, g * beam.Uniform(0.64, L / 2.0), 1e-12 * laneMid);
    EXPECT_TRUE(NearRelative(V1[kVehicleDeflLane][50], -laneMid, 1e-6));
    EXPECT_TRUE(NearRelative(V2[kVehicleDeflLane][50], -laneMid, 1e-6));
    // One axle at mid-span: P L^3 / (48 EI), times g (1 + IM).
    const double pointMid = g * (1.0 + IM) * 50.0 * std::pow(12.0 * L, 3) / (48.0 * beam.EI);
    EXPECT_TRUE(NearRelative(V1[kVehicleDeflTruck][50], -pointMid, 1e-6));

    // HL-93 truck, 14-ft axle spacings (the longer spacings only deflect less): the middle
    // 32-kip axle at mid-span, the other 32-kip axle and the 8-kip axle 14 ft to either side.
    // The model puts an axle on every tenth point, so this placement is among those it tries and
    // bounds its envelope from below. Moving the group toward the heavy rear axle gains a little
    // (24 kip more on the rising side of the influence line): for L = 105 ft the best placement,
    // the middle axle 4.8 ft past mid-span, deflects 1.1 % more than the centred one (the sum
    // of the three point loads above, evaluated for e = 0 to 5 ft by 0.01 ft), and no placement
    // deflects more, so the envelope lies within 1.2 % above the centred value.
    const double centred = beam.Point(32.0, L / 2.0, L / 2.0) +
                           beam.Point(32.0, L / 2.0 - 14.0, L / 2.0) +
                           beam.Point(8.0, L / 2.0 + 14.0, L / 2.0);
    const double truckMid = g * (1.0 + IM) * centred;
    EXPECT_LE(-V2[kVehicleDeflTruck][50], truckMid * 1.012);
    EXPECT_GE(-V2[kVehicleDeflTruck][50], truckMid * (1.0 - 1e-9));

    // Quarter point: station 25 lies between tenth points 2 and 3, and the station rule
    // interpolates between them (the closed form itself lies 1.3 % above the chord).
    ASSERT_NEAR(d->m_adStationX[25] + offset, L / 4.0, 1e-9);
    const double laneQuarter =
        g * (beam.Uniform(0.64, 0.2 * L) + beam.Uniform(0.64, 0.3 * L)) / 2.0;
    EXPECT_TRUE(NearRelative(V1[kVehicleDeflLane][25], -laneQuarter, 1e-6));

    // Nothing outside the span's stations 0 to 100; none upward at the bearings.
    EXPECT_NEAR(V1[kVehicleDeflLane][0], 0.0, 1e-9);
    EXPECT_NEAR(V1[kVehicleDeflTruck][100], 0.0, 1e-9);
    for (int i = 101; i < kStationCount; ++i) EXPECT_EQ(V2[kVehicleDeflTruck][i], 0.0) << i;

    // The camber stage's summary reads them: mid-span for both vehicles, the quarter point for
    // vehicle 1.
    const double* D = d->m_adDeflectionSummary;
    EXPECT_EQ(D[kDeflSummaryTruck1Mid], V1[kVehicleDeflTruck][50]);
    EXPECT_EQ(D[kDeflSummaryTruck2Mid], V2[kVehicleDeflTruck][50]);
    EXPECT_EQ(D[kDeflSummaryLane1Mid], V1[kVehicleDeflLane][50]);
    EXPECT_EQ(D[kDeflSummaryLane2Mid], V2[kVehicleDeflLane][50]);
    EXPECT_EQ(D[kDeflSummaryTruck1Quarter], V1[kVehicleDeflTruck][25]);
    EXPECT_EQ(D[kDeflSummaryLane1Quarter], V1[kVehicleDeflLane][25]);

    // A run that does not redo the moving-load analysis keeps them; a vehicle left out gives 0.
    d->RunAnalysis();
    EXPECT_TRUE(NearRelative(V1[kVehicleDeflLane][50], -laneMid, 1e-6));
    d->m_recVehicle2.m_bIncluded = 0;
    d->m_bLoadEffectsDirty = 1;
    d->RunAnalysis();
    EXPECT_EQ(V2[kVehicleDeflTruck][50], 0.0);
    EXPECT_EQ(V2[kVehicleDeflLane][50], 0.0);
    EXPECT_EQ(d->m_adDeflectionSummary[kDeflSummaryTruck2Mid], 0.0);
    EXPECT_TRUE(NearRelative(V1[kVehicleDeflTruck][50], -pointMid, 1e-6));
}

TEST_F(LiveLoadEffectsTest, VehicleDeflectionOfAContinuousGirderBelowTheSimpleSpan) {
    const auto d = Example(3);
    ASSERT_TRUE(host.Messages().empty()) << MessageTexts();
    // Span 1 of 106 ft, continuous over the pier: the same lane load and truck deflect it less
    // than a simple span of 106 ft of the same EI. Station 50 lies at X = 52.5 ft, 0.5 ft from
    // mid-span, where the simple-span values change by under 0.1 %.
    const SimpleSpanDeflection simple{
        d->m_adSpanLength[1], d->m_dBeamEc * d->m_adInertiaAtStation[50][kSectionCaseOverlay]};
    const double L = simple.L;
    const double g = d->m_dDfMoment;
    const double laneSimple = g * simple.Uniform(0.64, L / 2.0);
    const double truckSimple =
        g * 1.33 *
        (simple.Point(32.0, L / 2.0, L / 2.0) + simple.Point(32.0, L / 2.0 - 14.0, L / 2.0) +
         simple.Point(8.0, L / 2.0 + 14.0, L / 2.0));
    for (int i = 0; i < kStationCount; ++i) {
        for (int table : {kVehicleDeflLane, kVehicleDeflTruck}) {
            EXPECT_TRUE(std::isfinite(d->m_adVehicleDeflection[0][table][i])) << i;
        }
    }
    const double lane = d->m_adVehicleDeflection[0][kVehicleDeflLane][50];
    const double truck = d->m_adVehicleDeflection[0][kVehicleDeflTruck][50];
    EXPECT_LT(lane, -0.2 * laneSimple) << "downward, a fair part of the simple-span value";
    EXPECT_GT(lane, -laneSimple);
    EXPECT_LT(truck, -0.2 * truckSimple);
    EXPECT_GT(truck, -truckSimple);
    // The lane part and the truck part of the design minimum deflection at tenth point 5 of span
    // 1, with its allowance on the truck only.
    const double* D = d->m_aSpanEnvelope15[1][5];
    EXPECT_TRUE(NearRelative(D[kSpanDesignMin], D[kSpanValue15] + D[kSpanValue17]));
    EXPECT_EQ(d->m_adDeflectionSummary[kDeflSummaryTruck1Mid], truck);
    EXPECT_EQ(d->m_adDeflectionSummary[kDeflSummaryLane1Mid], lane);
}

}  // namespace
}  // namespace kordel::test
