// Simple-span beam formulas against hand calculations: uniform loads and symmetric pairs of point
// loads (moments, shears, end rotations by superposing single-load slopes), a uniform load on a
// girder that overhangs its supports (checked against the handling statics as well), influence
// lines, moving loads that give nothing past a support, the
// lane load on segments, axle trains and tandems moved over the stations with their concurrent
// values, the tenth-point interpolation and the LRFD permit-vehicle distribution.
#include "engine/liveload/beam_formulas.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/handling_statics.h"
#include "test_support.h"

namespace kordel::test {
namespace {

constexpr double kE = 4000.0;    // ksi
constexpr double kI = 100000.0;  // in4
constexpr double kEI = kE * kI;  // kip-in2 = 4e8

TEST(BeamFormulas, UniformLoadOnASimpleSpan) {
    // w = 2 klf on L = 50 ft.
    EXPECT_DOUBLE_EQ(UniformLoadMoment(2.0, 50.0, 25.0), 625.0);  // w L^2 / 8
    EXPECT_DOUBLE_EQ(UniformLoadMoment(2.0, 50.0, 10.0), 400.0);  // 2 10 40 / 2
    EXPECT_DOUBLE_EQ(UniformLoadShear(2.0, 50.0, 0.0), 50.0);     // w L / 2
    EXPECT_DOUBLE_EQ(UniformLoadShear(2.0, 50.0, 10.0), 30.0);    // 2 (25 - 10)
    EXPECT_DOUBLE_EQ(UniformLoadShear(2.0, 50.0, 50.0), -50.0);
    // w L^3 / 24 = 2 125000 / 24 = 10416.7 kip-ft2 = 1.5e6 kip-in2; / E I = 0.00375.
    EXPECT_NEAR(UniformLoadLeftRotation(2.0, 50.0, kE, kI), -0.00375, 1e-12);
    // No stiffness: no rotation, and no number that is not one.
    EXPECT_EQ(UniformLoadLeftRotation(2.0, 50.0, 0.0, kI), 0.0);
    EXPECT_EQ(UniformLoadLeftRotation(2.0, 50.0, kE, -1.0), 0.0);
}

TEST(BeamFormulas, SymmetricPairsOfPointLoads) {
    struct Case {
        const char* name;
        double P, a, x, M, V;
    };
    // L = 50 ft.
    const Case cases[] = {
        {"quarter points, outer zone", 10.0, 12.5, 5.0, 50.0, 10.0},  // P x
        {"quarter points, at the load", 10.0, 12.5, 12.5, 125.0, 10.0},
        {"quarter points, between", 10.0, 12.5, 20.0, 125.0, 0.0},      // P a
        {"quarter points, right zone", 10.0, 12.5, 45.0, 50.0, -10.0},  // P (L - x)
        // At either load the shear of its side toward the nearer support, as a mirror image.
        {"quarter points, at the second load", 10.0, 12.5, 37.5, 125.0, -10.0},
        {"mid-span load W = 10 as two halves, left", 5.0, 25.0, 10.0, 50.0, 5.0},  // W x / 2
        {"mid-span load, at mid-span", 5.0, 25.0, 25.0, 125.0, 5.0},               // W L / 4
        {"mid-span load, right", 5.0, 25.0, 40.0, 50.0, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(SymmetricPairMoment(c.P, c.a, 50.0, c.x), c.M);
        EXPECT_DOUBLE_EQ(SymmetricPairShear(c.P, c.a, 50.0, c.x), c.V);
    }
    // A station that reaches a load only to the last bits is on it.
    EXPECT_EQ(SymmetricPairShear(10.0, 12.5, 50.0, 37.5 - 1e-12), -10.0);
    EXPECT_EQ(SymmetricPairShear(10.0, 12.5, 50.0, 12.5 + 1e-12), 10.0);
    // Past a support the loads on the span give nothing (the span formulas would give P x = -20
    // and a shear of P there).
    for (double x : {-2.0, 52.0}) {
        EXPECT_EQ(SymmetricPairMoment(10.0, 12.5, 50.0, x), 0.0) << x;
        EXPECT_EQ(SymmetricPairShear(10.0, 12.5, 50.0, x), 0.0) << x;
    }
}

TEST(BeamFormulas, UniformLoadOnAGirderThatOverhangsItsSupports) {
    // w = 2 klf, supports 50 ft apart, the girder 5 ft past the left support and 3 ft past the
    // right one (58 ft long, 116 kip). Support moments Ma = -2 (25) / 2 = -25, Mb = -2 (9) / 2 =
    // -9 kip-ft. Reactions by the lever rule: R_L = 116 (50 + 5 - 3) / 100 = 60.32,
    // R_R = 116 (50 - 5 + 3) / 100 = 55.68.
    const double w = 2.0, L = 50.0, a = 5.0, b = 3.0;
    struct Case {
        const char* what;
        double x, M, V;
    };
    const Case cases[] = {
        {"past the girder's left end", -6.0, 0.0, 0.0},
        {"left overhang, 3 ft from the end: -w 3^2 / 2, -w 3", -2.0, -9.0, -6.0},
        {"left support, span side: Ma; R_L - w a = 50.32", 0.0, -25.0, 50.32},
        {"x = 10: 60.32 (10) - 2 (15^2) / 2 = 378.2; 60.32 - 30", 10.0, 378.2, 30.32},
        {"mid-span: 60.32 (25) - 2 (30^2) / 2 = 608; w L^2 / 8 = 625 less 17", 25.0, 608.0, 0.32},
        {"right support, span side: Mb; -(R_R - w b) = -49.68", 50.0, -9.0, -49.68},
        {"right overhang, 1 ft from the end: -w 1^2 / 2, w 1", 52.0, -1.0, 2.0},
        {"past the girder's right end", 53.5, 0.0, 0.0},
    };
    // The handling statics of a girder on two supports, its left end at 0, check the closed form
    // off the supports (at a support the handling kernel gives the shear of the overhang's side).
    const HandlingDistLoad weight{kHandlingGroupSelfWeight, w, w, 0.0, a + L + b};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BeamSection s = UniformLoadWithOverhangs(w, L, a, b, c.x);
        EXPECT_NEAR(s.M, c.M, 1e-9);
        EXPECT_NEAR(s.V, c.V, 1e-9);
        if (c.x == 0.0 || c.x == L) continue;
        const HandlingEffects h =
            ComputeHandlingStatics(&weight, 1, nullptr, 0, c.x + a, kHandlingGroupSelfWeight,
                                   kHandlingGroupSelfWeight, a, L);
        EXPECT_NEAR(s.M, h.M, 1e-9);
        EXPECT_NEAR(s.V, h.V, 1e-9);
    }
    EXPECT_NEAR(UniformLoadWithOverhangsReaction(w, L, a, b), 60.32, 1e-12);
    EXPECT_NEAR(UniformLoadWithOverhangsReaction(w, L, b, a), 55.68, 1e-12);

    // Left rotation: (w L^3 / 24 + Ma L / 3 + Mb L / 6) = 10416.67 - 416.67 - 75 = 9925.0 kip-ft2;
    // right, the overhangs swapped: 10416.67 - 150 - 208.33 = 10058.33.
    EXPECT_NEAR(UniformLoadWithOverhangsLeftRotation(w, L, a, b, kE, kI), -9925.0 * 144.0 / kEI,
                1e-12);
    EXPECT_NEAR(-UniformLoadWithOverhangsLeftRotation(w, L, b, a, kE, kI),
                10058.3333333 * 144.0 / kEI, 1e-12);
    EXPECT_EQ(UniformLoadWithOverhangsLeftRotation(w, L, a, b, 0.0, kI), 0.0);

    // No overhang: the simple span's formulas to the last bit, inside the span and at its ends.
    for (double x : {0.0, 10.5, 25.0, 49.75, 50.0}) {
        const BeamSection s = UniformLoadWithOverhangs(0.798958, 105.0, 0.0, 0.0, x * 2.1);
        EXPECT_EQ(s.M, UniformLoadMoment(0.798958, 105.0, x * 2.1)) << x;
        EXPECT_EQ(s.V, UniformLoadShear(0.798958, 105.0, x * 2.1)) << x;
    }
    EXPECT_EQ(UniformLoadWithOverhangsReaction(0.798958, 105.0, 0.0, 0.0), 0.798958 * 105.0 / 2.0);
    EXPECT_EQ(UniformLoadWithOverhangsLeftRotation(2.0, L, 0.0, 0.0, kE, kI),
              UniformLoadLeftRotation(2.0, L, kE, kI));
}

TEST(BeamFormulas, OverhangPastABearingStartsAtTheEdgeOfItsPad) {
    struct Case {
        const char* what;
        double e, pad, overhang;
    };
    const Case cases[] = {
        {"girder end at the outer edge of a 12-in pad", 0.5, 12.0, 0.0},
        {"end over the pad", 0.25, 12.0, 0.0},
        {"end 0.01 ft past the pad: the whole end distance", 0.51, 12.0, 0.51},
        {"120-ft girder on a 105-ft span", 7.5, 12.0, 7.5},
        {"no pad", 0.5, 0.0, 0.5},
        {"girder shorter than the span", -0.5, 12.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OverhangPastBearing(c.e, c.pad), c.overhang) << c.what;
    }
}

TEST(BeamFormulas, EndRotationsOfPointLoadsAreTheBeamTheoryValues) {
    // One load P at distance b from the far support turns the left end by
    // P b (L^2 - b^2) / (6 L E I). L = 50 ft, P = 10 kip at 12.5 and 37.5 ft:
    //   load at 12.5 (b = 37.5): 10 37.5 (2500 - 1406.25) / 300 = 1367.19 kip-ft2
    //   load at 37.5 (b = 12.5): 10 12.5 (2500 - 156.25) / 300 =  976.56 kip-ft2
    //   sum 2343.75 = P a (L - a) / 2 = 10 12.5 37.5 / 2; x 144 / 4e8 = 8.4375e-4 rad.
    // (P a (2L - a) / 6 = 1822.9 would be 22 percent low.)
    EXPECT_NEAR(SymmetricPairLeftRotation(10.0, 12.5, 50.0, kE, kI), -2343.75 * 144.0 / kEI, 1e-15);
    // One load W = 10 at mid-span: W L^2 / 16 = 1562.5 kip-ft2 (P a (2L - a) / 6 with W and
    // a = L/2 gives 3125, twice the rotation).
    EXPECT_NEAR(SymmetricPairLeftRotation(5.0, 25.0, 50.0, kE, kI), -1562.5 * 144.0 / kEI, 1e-15);
    // Third points: P a (L - a) / 2 = 10 (50/3) (100/3) / 2 = 2777.78 kip-ft2.
    EXPECT_NEAR(SymmetricPairLeftRotation(10.0, 50.0 / 3.0, 50.0, kE, kI), -2777.7778 * 144.0 / kEI,
                1e-9);
    EXPECT_EQ(SymmetricPairLeftRotation(10.0, 12.5, 50.0, kE, 0.0), 0.0);
}

TEST(BeamFormulas, InfluenceLinesOfASimpleSpan) {
    // x = 20 ft on L = 50 ft.
    EXPECT_DOUBLE_EQ(SimpleSpanMomentInfluence(20.0, 30.0, 50.0), 8.0);   // 20 (50 - 30) / 50
    EXPECT_DOUBLE_EQ(SimpleSpanMomentInfluence(20.0, 10.0, 50.0), 6.0);   // (50 - 20) 10 / 50
    EXPECT_DOUBLE_EQ(SimpleSpanMomentInfluence(20.0, 20.0, 50.0), 12.0);  // x (L - x) / L
    EXPECT_DOUBLE_EQ(SimpleSpanShearInfluence(20.0, 30.0, 50.0), 0.4);    // (50 - 30) / 50
    EXPECT_DOUBLE_EQ(SimpleSpanShearInfluence(20.0, 10.0, 50.0), -0.2);   // -10 / 50
    EXPECT_DOUBLE_EQ(SimpleSpanShearInfluence(20.0, 20.0, 50.0), 0.6);    // a load on the station
}

/// Stations of a 100-ft span at every foot (0 to 100) and the special stations at `special`.
std::vector<double> Stations(double special) {
    std::vector<double> x(kStationCount, special);
    for (int i = 0; i < kHundredthStations; ++i) x[static_cast<size_t>(i)] = i;
    return x;
}

TEST(BeamFormulas, LaneLoadOnSegmentsAndItsConcentratedLoads) {
    const std::vector<double> x = Stations(50.0);
    const StationPositions at(x.data(), kStationCount);
    double M[kStationCount];
    double V[kStationCount];

    // Uniform load alone, w = 0.64 klf on L = 100 ft; segment midpoints make the sums exact.
    SimpleSpanLaneLoad(at, 100.0, 0.64, 0.0, 0.0, M, V);
    EXPECT_NEAR(M[50], 800.0, 1e-9);  // w L^2 / 8
    EXPECT_NEAR(M[20], 512.0, 1e-9);  // w x (L - x) / 2 = 0.64 20 80 / 2
    EXPECT_NEAR(V[25], 18.0, 1e-9);   // the part right of x loaded: w (L - x)^2 / 2L
    // At the bearing the whole span is right of the station: w L / 2 = 32.0. The segment that
    // starts on the station counts; leaving it out gives 32 - 0.64 (99.5) / 100 = 31.36.
    EXPECT_NEAR(V[0], 32.0, 1e-9);
    EXPECT_NEAR(V[100], 0.0, 1e-12);

    // With the concentrated loads PM = 18 kip and PV = 26 kip (AASHTO Standard lane load).
    SimpleSpanLaneLoad(at, 100.0, 0.64, 18.0, 26.0, M, V);
    EXPECT_NEAR(M[50], 800.0 + 18.0 * 100.0 / 4.0, 1e-9);  // + P L / 4 = 1250
    EXPECT_NEAR(V[0], 32.0 + 26.0, 1e-9);                  // PV on the bearing
    EXPECT_NEAR(V[25], 18.0 + 26.0 * 0.75, 1e-9);          // PV on the station: 37.5
    EXPECT_NEAR(V[100], 0.0, 1e-12);  // no placement gives a positive shear there

    SimpleSpanLaneLoad(at, 0.0, 0.64, 18.0, 26.0, M, V);  // no span, no effect
    EXPECT_EQ(M[50], 0.0);
    EXPECT_EQ(V[0], 0.0);
}

TEST(BeamFormulas, AxleTrainOverTheStationsWithConcurrentValues) {
    // 8, 32 and 32 kip at 14 ft on L = 100 ft, stations at every foot; the special stations at
    // 0.5 ft.
    const std::vector<double> x = Stations(0.5);
    const StationPositions at(x.data(), kStationCount);
    const double weights[] = {8.0, 32.0, 32.0};
    const double gaps[] = {14.0, 14.0, 0.0};
    StationExtremes e;
    EnvelopeAxleTrain(at, 100.0, weights, gaps, e);

    // Middle axle on mid-span: 32 (25) + 32 (36 / 2) + 8 (36 / 2) = 800 + 576 + 144 = 1520. The
    // reversed pass gives the same moment with the 32-kip axle ahead; the tie goes to the later
    // placement, whose shear at mid-span is 32 (0.36) + 32 (0.50) - 8 (0.36) = 24.64 (forward:
    // 8 (0.36) + 16 - 32 (0.36) = 7.36).
    EXPECT_NEAR(e.moment[50], 1520.0, 1e-9);
    EXPECT_NEAR(e.shearWithMoment[50], 24.64, 1e-9);

    // Shear at the bearing: axles on the bearing itself stand on the support and do not count,
    // so the heavy axle on the 0.5-ft station governs: 32 (99.5) + 32 (85.5) + 8 (71.5), / 100.
    EXPECT_NEAR(e.shear[0], (32.0 * 99.5 + 32.0 * 85.5 + 8.0 * 71.5) / 100.0, 1e-9);
    // Its moment at the bearing is 0.
    EXPECT_NEAR(e.momentWithShear[0], 0.0, 1e-12);
    // Right half: the largest net shear is small and positive, the mirror image is the
    // simple-span stage's business. At mid-span the rear axle on the station:
    // 32 (0.50) + 32 (0.36) + 8 (0.22) = 29.28.
    EXPECT_NEAR(e.shear[50], 29.28, 1e-9);

    StationExtremes none;
    EnvelopeAxleTrain(at, 100.0, {}, {}, none);
    EXPECT_EQ(none.moment[50], 0.0);
}

// Every station takes the loads placed for it, a special one between two hundredth points too:
// the stations of L = 105 ft at i / 100 of it, as the analysis places them, and the special
// stations at 5.30 ft (a critical section, between 5.25 and 6.30 ft).
//   Lane, w = 0.64 klf, PM = 18 kip, PV = 26 kip: M = w x (L - x) / 2 + PM x (L - x) / L =
//   0.64 x 5.3 x 99.7 / 2 + 18 x 5.3 x 99.7 / 105 = 169.0912 + 90.5846; V = w (L - x)^2 / 2L +
//   PV (L - x) / L = 0.64 x 99.7^2 / 210 + 26 x 99.7 / 105 = 30.2936 + 24.6876 (the segment from
//   5.25 to 6.30 ft parted at the station: left of it, 30.2936 would be 29.6890).
//   Truck 8, 32, 32 kip at 14 ft: the rear axle on the station, its shear just right of it
//   (32 x 99.7 + 32 x 85.7 + 8 x 71.7) / 105 = 61.9657, the moment 5.3 x 61.9657 = 328.418 with
//   it. At 6.30 ft (0.06 x 105, a few last bits off 6.3) the same, (32 x 98.7 + 32 x 84.7 + 8 x
//   70.7) / 105 = 61.28: the axle stands on the station to the last bit and counts right of it.
TEST(BeamFormulas, EveryStationTakesTheLoadsPlacedForIt) {
    const double L = 105.0;
    std::vector<double> x(kStationCount, 5.3);
    for (int i = 0; i < kHundredthStations; ++i) x[static_cast<size_t>(i)] = (i / 100.0) * L;
    const StationPositions at(x.data(), kStationCount);
    constexpr int kCritical = kStationLeftCritical;

    double M[kStationCount], V[kStationCount];
    SimpleSpanLaneLoad(at, L, 0.64, 18.0, 26.0, M, V);
    EXPECT_NEAR(M[kCritical], 169.0912 + 90.5846, 1e-4);
    EXPECT_NEAR(V[kCritical], 30.2936 + 24.6876, 1e-4);
    // The hundredth points as before: 0.64 x 5.25 x 99.75 / 2 + 18 x 5.25 x 99.75 / 105.
    EXPECT_NEAR(M[5], 167.58 + 89.775, 1e-9);

    const double weights[] = {8.0, 32.0, 32.0};
    const double gaps[] = {14.0, 14.0, 0.0};
    StationExtremes e;
    EnvelopeAxleTrain(at, L, weights, gaps, e);
    EXPECT_NEAR(e.shear[kCritical], 61.9657, 1e-4);
    EXPECT_NEAR(e.moment[kCritical], 328.418, 1e-3);
    EXPECT_NEAR(e.shearWithMoment[kCritical], 61.9657, 1e-4);
    EXPECT_NEAR(e.shear[6], 61.28, 1e-9);
}

TEST(BeamFormulas, TandemOverTheStations) {
    // 25 + 25 kip at 4 ft on L = 100 ft.
    const std::vector<double> x = Stations(0.5);
    const StationPositions at(x.data(), kStationCount);
    StationExtremes e;
    EnvelopeTandem(at, 100.0, 25.0, 25.0, 4.0, e);
    // Mid-span: 25 (25) + 25 (46 / 2) = 1200, either axle on the station.
    EXPECT_NEAR(e.moment[50], 1200.0, 1e-9);
    // Bearing: the second axle on it counts for the tandem, 25 + 25 (96 / 100) = 49.
    EXPECT_NEAR(e.shear[0], 49.0, 1e-9);
    // Mid-span shear, the axles left of the station not deducted: 25 (0.46) + 25 (0.50) = 24.
    EXPECT_NEAR(e.shear[50], 24.0, 1e-9);
}

TEST(BeamFormulas, MovingLoadsGiveNothingPastASupport) {
    // The special stations 5 ft left of the left support, on L = 100 ft: no moving load on the
    // span reaches them, and the placements with an axle there change nothing on the span.
    const std::vector<double> off = Stations(-5.0);
    const std::vector<double> on = Stations(0.5);
    const StationPositions offAt(off.data(), kStationCount);
    const StationPositions onAt(on.data(), kStationCount);
    constexpr int kSpecial = kStationLeftTransfer;

    double M[kStationCount], V[kStationCount], Mon[kStationCount], Von[kStationCount];
    SimpleSpanLaneLoad(offAt, 100.0, 0.64, 18.0, 26.0, M, V);
    SimpleSpanLaneLoad(onAt, 100.0, 0.64, 18.0, 26.0, Mon, Von);
    // (The span formulas there: M = -5 (0.64) (100) / 2 - ... < 0 and V above w L / 2 + PV.)
    EXPECT_EQ(M[kSpecial], 0.0);
    EXPECT_EQ(V[kSpecial], 0.0);
    EXPECT_EQ(M[50], Mon[50]);
    EXPECT_EQ(V[0], Von[0]);

    const double weights[] = {8.0, 32.0, 32.0};
    const double gaps[] = {14.0, 14.0, 0.0};
    StationExtremes truck;
    EnvelopeAxleTrain(offAt, 100.0, weights, gaps, truck);
    EXPECT_EQ(truck.moment[kSpecial], 0.0);
    EXPECT_EQ(truck.shear[kSpecial], 0.0);  // all three axles right of it: 58.2 by the formula
    EXPECT_NEAR(truck.moment[50], 1520.0, 1e-9);
    // At the bearing the heavy axle on the 1-ft station, the nearest on the span (no special
    // station at 0.5 ft here): 32 (99) + 32 (85) + 8 (71), / 100 = 64.56. The placements against
    // the station off the span, an axle 5 ft short of the bearing, add nothing larger.
    EXPECT_NEAR(truck.shear[0], 64.56, 1e-9);

    StationExtremes tandem;
    EnvelopeTandem(offAt, 100.0, 25.0, 25.0, 4.0, tandem);
    EXPECT_EQ(tandem.moment[kSpecial], 0.0);
    EXPECT_EQ(tandem.shear[kSpecial], 0.0);  // 25 (105 / 100) for an axle put off the span
    EXPECT_NEAR(tandem.moment[50], 1200.0, 1e-9);
    EXPECT_NEAR(tandem.shear[0], 49.0, 1e-9);
}

TEST(BeamFormulas, TenthPointInterpolation) {
    SpanEnvelope span = {};
    for (int t = 0; t < kSpanTenthPoints; ++t) span[t][kSpanTruckMax] = t * t;  // 0, 1, 4, ...
    // L = 100 ft: X = 25 lies between tenth points 2 (4) and 3 (9): 4 + 0.5 (9 - 4) = 6.5.
    EXPECT_DOUBLE_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 25.0), 6.5);
    EXPECT_DOUBLE_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 30.0), 9.0);
    EXPECT_DOUBLE_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 95.0), 90.5);  // 81 + 19 / 2
    // Beyond the span ends: the end values unchanged.
    EXPECT_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, -3.0), 0.0);
    EXPECT_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 0.0), 0.0);
    EXPECT_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 100.0), 100.0);
    EXPECT_EQ(TenthPointValueAt(span, kSpanTruckMax, 100.0, 150.0), 100.0);
    // A span of no length has no inside.
    EXPECT_EQ(TenthPointValueAt(span, kSpanTruckMax, 0.0, 5.0), 100.0);
}

}  // namespace
}  // namespace kordel::test
