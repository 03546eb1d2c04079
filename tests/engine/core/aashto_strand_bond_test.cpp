// Transfer and development lengths of pretensioned strand against hand calculations, and the
// bonded fraction and stress of bonded, end-debonded, mid-debonded and doubly debonded strands
// and of the segments of a spliced girder.
#include "engine/core/aashto_strand_bond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kordel::test {
namespace {

TEST(StrandTransferLengthTest, StrandDiametersInFeet) {
    // 60 x 0.5 in / 12 = 2.5 ft (LRFD); 50 x 0.6 in / 12 = 2.5 ft (Standard Specifications).
    EXPECT_NEAR(StrandTransferLength(60, 0.5), 2.5, 1e-12);
    EXPECT_NEAR(StrandTransferLength(50, 0.6), 2.5, 1e-12);
}

TEST(StrandDevelopmentLengthTest, BondedAndDebondedLengths) {
    // K = 1.6, fps = 270, fpe = 150, db = 0.5: 1.6 (270 - 100) 0.5 / 12 = 11.3333 ft; a debonded
    // strand (K = 2.0) 14.1667 ft.
    EXPECT_NEAR(StrandDevelopmentLength(1.6, 270, 150, 0.5), 11.333333, 1e-6);
    // The debonded strand's factor 2.0: (270 - 100) x 0.5 / 12 x 2 = 14.1667 ft.
    EXPECT_NEAR(StrandDevelopmentLength(kDebondedStrandDevelopmentFactor, 270, 150, 0.5), 14.166667,
                1e-6);
}

TEST(BondedStrandFractionTest, AlongTheGirder) {
    struct Case {
        const char* name;
        double dE, dM;  // ft
        double x;       // ft from the left end of a 100 ft girder, Lt = 2.5 ft
        double expected;
    };
    const Case cases[] = {
        {"bonded, at the end", 0, 0, 0.0, 0.0},
        {"bonded, Lt / 2", 0, 0, 1.25, 0.5},
        {"bonded, at Lt", 0, 0, 2.5, 1.0},
        {"bonded, midspan", 0, 0, 50.0, 1.0},
        {"bonded, Lt / 2 from the right end", 0, 0, 98.75, 0.5},
        {"bonded, at the right end itself", 0, 0, 100.0, 0.0},
        {"end debonded 5 ft, inside", 5, 0, 4.99, 0.0},
        {"end debonded, at the bond start", 5, 0, 5.0, 0.0},
        {"end debonded, (6.25 - 5) / 2.5", 5, 0, 6.25, 0.5},
        {"end debonded, full at dE + Lt", 5, 0, 7.5, 1.0},
        {"end debonded, (95 - 93.75) / 2.5", 5, 0, 93.75, 0.5},
        {"end debonded, right debonded length", 5, 0, 97.0, 0.0},
        {"end debonded, right end", 5, 0, 100.0, 0.0},
        {"mid debonded 10 ft, from the left end", 0, 10, 1.25, 0.5},
        {"mid debonded, (40 - 38.75) / 2.5", 0, 10, 38.75, 0.5},
        {"mid debonded, at 50 - dM", 0, 10, 40.0, 0.0},
        {"mid debonded, mid-length", 0, 10, 50.0, 0.0},
        {"mid debonded, just before 50 + dM", 0, 10, 59.99, 0.0},
        {"mid debonded, (61.25 - 60) / 2.5", 0, 10, 61.25, 0.5},
        {"mid debonded, full again at 62.5", 0, 10, 62.5, 1.0},
        {"mid debonded, (100 - 99) / 2.5", 0, 10, 99.0, 0.4},
        {"both, inside the end length", 5, 10, 4.0, 0.0},
        {"both, (6.25 - 5) / 2.5", 5, 10, 6.25, 0.5},
        {"both, full between", 5, 10, 30.0, 1.0},
        {"both, (40 - 39) / 2.5", 5, 10, 39.0, 0.4},
        {"both, mid zone", 5, 10, 45.0, 0.0},
        {"both, (61.25 - 60) / 2.5", 5, 10, 61.25, 0.5},
        {"both, (95 - 94) / 2.5", 5, 10, 94.0, 0.4},
        {"both, right end length", 5, 10, 96.0, 0.0},
        // A bonded zone shorter than 2 Lt (48.5 to 51.5 ft) counts no more than the nearer end
        // has anchored: at 50.9 ft the zone end is 0.6 ft away, 0.6 / 2.5 = 0.24 (not 2.4 / 2.5).
        {"short zone, midpoint 1.5 / 2.5", 48.5, 0, 50.0, 0.6},
        {"short zone, near its end", 48.5, 0, 50.9, 0.24},
        {"short zone, past its end", 48.5, 0, 51.6, 0.0},
        {"end debonding over half the girder", 50, 0, 50.0, 0.0},
        {"end and mid debonding that meet", 30, 20, 40.0, 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> f = BondedStrandFraction(c.x, 100.0, 2.5, c.dE, c.dM);
        ASSERT_TRUE(f) << c.name;
        EXPECT_NEAR(*f, c.expected, 1e-12) << c.name;
    }
    // No transfer length: full force wherever the strand is bonded, 0 at the ends.
    EXPECT_EQ(BondedStrandFraction(0.1, 100.0, 0.0, 0, 0), 1.0);
    EXPECT_EQ(BondedStrandFraction(0.0, 100.0, 0.0, 0, 0), 0.0);
    // Off the girder: no value, whatever the debonding.
    for (double dE : {0.0, 5.0}) {
        for (double dM : {0.0, 10.0}) {
            EXPECT_FALSE(BondedStrandFraction(-0.1, 100.0, 2.5, dE, dM));
            EXPECT_FALSE(BondedStrandFraction(100.1, 100.0, 2.5, dE, dM));
        }
    }
}

TEST(SegmentedStrandFractionTest, SegmentsAndClosurePours) {
    // Three segments of 63 ft with closures of 2 ft after the first two (193 ft), Lt = 2.5 ft.
    const double segments[3][2] = {{63, 2}, {63, 2}, {63, 0}};
    const struct {
        double x, expected;
        const char* name;
    } cases[] = {
        {1.25, 0.5, "1.25 / 2.5"},
        {30, 1.0, "inside the first segment"},
        {62, 0.4, "(63 - 62) / 2.5"},
        {63, 0.0, "end of the first segment"},
        {64, kClosurePourFraction, "closure"},
        {65, kClosurePourFraction, "end of the closure"},
        {65.5, 0.2, "(65.5 - 65) / 2.5 into the second segment"},
        {193, 0.0, "end of the last segment"},
    };
    for (const auto& c : cases) {
        const std::optional<double> f = SegmentedStrandFraction(c.x, segments, 193, 2.5);
        ASSERT_TRUE(f) << c.name;
        EXPECT_NEAR(*f, c.expected, 1e-12) << c.name;
    }
    EXPECT_FALSE(SegmentedStrandFraction(193.5, segments, 193, 2.5)) << "beyond the last segment";
    EXPECT_FALSE(SegmentedStrandFraction(-1, segments, 193, 2.5)) << "before the girder";
}

// Segments that sum within the rule's 0.001 ft of the girder, 193 ft, Lt = 2.5 ft: the last
// segment ends at the girder's right end whatever the rows before it leave it, so the right end
// develops nothing, as the left, and a position just inside it builds up from the girder end.
// 0.0009 ft short, 192.9991 ft, the girder's last 0.0009 ft lay past every segment (nullopt); past,
// 193.0009 ft, its end 0.0009 ft inside the last segment (0.0009 / 2.5 = 0.00036). A closure
// left in the last row is no pour after the girder's end.
TEST(SegmentedStrandFractionTest, TheLastSegmentEndsAtTheGirderEnd) {
    const struct {
        const char* name;
        double segments[3][2];
    } girders[] = {
        {"exact sum", {{63, 2}, {63, 2}, {63, 0}}},
        {"last segment 0.0009 ft short", {{63, 2}, {63, 2}, {62.9991, 0}}},
        {"last segment 0.0009 ft past", {{63, 2}, {63, 2}, {63.0009, 0}}},
        {"first segment 0.0009 ft past", {{63.0009, 2}, {63, 2}, {63, 0}}},
        {"a closure in the last row", {{63, 2}, {63, 2}, {62.9991, 2}}},
    };
    const struct {
        double x, expected;  // ft, fraction
    } cases[] = {
        {193, 0.0},          // the right end
        {193 + 1e-10, 0.0},  // a round-off past it
        {192, 1.0 / 2.5},    // (193 - 192) / 2.5
        {192.9995, 0.0002},  // (193 - 192.9995) / 2.5
        {0, 0.0},            // the left end
        {100, 1.0},          // inside the second segment
    };
    for (const auto& g : girders) {
        SCOPED_TRACE(g.name);
        for (const auto& c : cases) {
            const std::optional<double> f = SegmentedStrandFraction(c.x, g.segments, 193, 2.5);
            ASSERT_TRUE(f) << "x = " << c.x << " ft";
            EXPECT_NEAR(*f, c.expected, 1e-9) << "x = " << c.x << " ft";
        }
        EXPECT_FALSE(SegmentedStrandFraction(193.001, g.segments, 193, 2.5)) << "off the girder";
    }
    // Rows that run past the girder before the last segment (a design the rules refuse) stop at
    // its end: the second segment runs from 102 ft to 193 ft.
    const double past[3][2] = {{100, 2}, {100, 2}, {63, 0}};
    EXPECT_EQ(SegmentedStrandFraction(99, past, 193, 2.5), std::optional<double>(0.4));
    EXPECT_EQ(SegmentedStrandFraction(193, past, 193, 2.5), std::optional<double>(0.0));
    EXPECT_EQ(SegmentedStrandFraction(150, past, 193, 2.5), std::optional<double>(1.0));
    EXPECT_FALSE(SegmentedStrandFraction(100, std::span<const double[2]>(), 193, 2.5))
        << "no segments";
}

// A support 0 ft from the right end of a girder of 97.80 ft over a span of 95 ft: the end distance
// is (97.8 - 95) / 2 = 1.3999999999999986 ft, the station G - 0 - e = 96.4 ft from the bearing,
// and back from the girder end 96.4 + e = 97.80000000000001 ft, a last bit past the end. It is
// the end, as the left end's 0 is: no strand is anchored or developed there, and no position
// is off the girder for it. The segments of a spliced girder of 63.1 + 2 + 63.1 + 2 + 63.1 ft sum
// to 193.29999999999998 ft, a last bit short of its 193.3 ft, where the same support stands.
TEST(StrandBondTest, APositionARoundOffPastAnEndIsThatEnd) {
    const double G = 97.8, L = 95.0;
    const double e = (G - L) / 2.0;
    const double x = (G - 0.0 - e) + e;  // ft from the left end
    ASSERT_GT(x, G) << "the round-off this case is about";
    for (const auto& [dE, dM] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {0.0, 10.0}, {5.0, 10.0}}) {
        SCOPED_TRACE(testing::Message() << "dE " << dE << " ft, dM " << dM << " ft");
        EXPECT_EQ(BondedStrandFraction(x, G, 2.5, dE, dM), std::optional<double>(0.0));
        EXPECT_EQ(BondedStrandFraction(-1e-14, G, 2.5, dE, dM), std::optional<double>(0.0));
        double stress = -1.0;
        EXPECT_TRUE(DevelopedStrandStress(x, G, dE, dM, {2.5, 10.0, 20.0, 150.0, 250.0}, stress));
        EXPECT_EQ(stress, 0.0);
        // Beyond the tolerance, a position is still off the girder.
        EXPECT_FALSE(BondedStrandFraction(G + 1e-6, G, 2.5, dE, dM));
        EXPECT_FALSE(DevelopedStrandStress(G + 1e-6, G, dE, dM, {2.5, 10, 20, 150, 250}, stress));
    }
    const double segments[3][2] = {{63.1, 2}, {63.1, 2}, {63.1, 0}};
    ASSERT_LT(63.1 + 2 + 63.1 + 2 + 63.1, 193.3) << "the round-off this case is about";
    EXPECT_EQ(SegmentedStrandFraction(193.3, segments, 193.3, 2.5), std::optional<double>(0.0));
    EXPECT_EQ(SegmentedStrandFraction(-1e-14, segments, 193.3, 2.5), std::optional<double>(0.0));
    EXPECT_FALSE(SegmentedStrandFraction(193.3 + 1e-6, segments, 193.3, 2.5));
    EXPECT_FALSE(SegmentedStrandFraction(std::nan(""), segments, 193.3, 2.5));
}

// lt 2.5 ft, ld 10 ft, ld debonded 20 ft, fe 150 ksi, fps 250 ksi: the slope over the development
// is 100 / 7.5 = 13.333 ksi/ft from a girder end and 100 / 17.5 = 5.714 ksi/ft from a debonded
// length.
constexpr StrandBond kBond{2.5, 10.0, 20.0, 150.0, 250.0};

TEST(StrandStressTest, AlongTheGirder) {
    struct Case {
        const char* name;
        double G, dE, dM;  // ft
        double x;          // ft from the left end
        double expected;   // ksi
    };
    const Case cases[] = {
        // Bonded, 100 ft.
        {"bonded, lt / 2: fe / 2", 100, 0, 0, 1.25, 75.0},
        {"bonded, just inside lt: 150 x 2.4 / 2.5", 100, 0, 0, 2.4, 144.0},
        {"bonded, at lt: fe", 100, 0, 0, 2.5, 150.0},
        {"bonded, halfway from lt to ld: (fe + fps) / 2", 100, 0, 0, 6.25, 200.0},
        {"bonded, at ld: fps", 100, 0, 0, 10.0, 250.0},
        {"bonded, midspan", 100, 0, 0, 50.0, 250.0},
        {"bonded, 5 ft from the right end: 150 + 2.5 x 13.333", 100, 0, 0, 95.0,
         150.0 + 2.5 * 100.0 / 7.5},
        {"bonded, 1 ft from the right end: 150 x 1 / 2.5", 100, 0, 0, 99.0, 60.0},
        {"bonded, at the right end", 100, 0, 0, 100.0, 0.0},
        // Debonded 5 ft at each end: bond from 5 to 95 ft.
        {"end debonded, inside the debonded length", 100, 5, 0, 4.99, 0.0},
        {"end debonded, at the bond start", 100, 5, 0, 5.0, 0.0},
        {"end debonded, 1.25 past it: fe / 2", 100, 5, 0, 6.25, 75.0},
        {"end debonded, lt past it: fe", 100, 5, 0, 7.5, 150.0},
        {"end debonded, 11.25 past it: 150 + 8.75 x 5.714", 100, 5, 0, 16.25, 200.0},
        {"end debonded, midspan", 100, 5, 0, 50.0, 250.0},
        {"end debonded, 1 ft before the right bond end", 100, 5, 0, 94.0, 60.0},
        {"end debonded, last 5 ft", 100, 5, 0, 96.0, 0.0},
        // Debonded 5 ft either side of mid-length: bond up to 45 and from 55 ft.
        {"mid debonded, 15 ft before the zone: 150 + 12.5 x 5.714", 100, 0, 5, 30.0,
         150.0 + 12.5 * 100.0 / 17.5},
        {"mid debonded, 25 ft before the zone: fps", 100, 0, 5, 20.0, 250.0},
        {"mid debonded, 1 ft before the zone", 100, 0, 5, 44.0, 60.0},
        {"mid debonded, zone start", 100, 0, 5, 45.0, 0.0},
        {"mid debonded, mid-length", 100, 0, 5, 50.0, 0.0},
        {"mid debonded, zone end", 100, 0, 5, 55.0, 0.0},
        {"mid debonded, lt past the zone: fe again", 100, 0, 5, 57.5, 150.0},
        {"mid debonded, 1 ft from the right end", 100, 0, 5, 99.0, 60.0},
        // Both: bond from 5 to 45 and from 55 to 95 ft.
        {"both, end zone", 100, 5, 5, 3.0, 0.0},
        {"both, lt past the end zone", 100, 5, 5, 7.5, 150.0},
        {"both, middle of the first bond: 20 ft from each end, fps", 100, 5, 5, 25.0, 250.0},
        {"both, mid-length", 100, 5, 5, 50.0, 0.0},
        {"both, 1 ft before the right end zone", 100, 5, 5, 94.0, 60.0},
        {"both, right end zone", 100, 5, 5, 97.0, 0.0},
        {"both, debonded lengths that meet: nothing", 100, 30, 25, 10.0, 0.0},
        {"end debonded over half the girder: nothing", 100, 50, 0, 50.0, 0.0},
    };
    for (const Case& c : cases) {
        double stress = -1.0;
        ASSERT_TRUE(DevelopedStrandStress(c.x, c.G, c.dE, c.dM, kBond, stress)) << c.name;
        EXPECT_NEAR(stress, c.expected, 1e-9) << c.name;
    }
}

TEST(StrandStressTest, ShortBondedZonesNeverExceedWhatTheirEndsDevelop) {
    // lt 2 ft, ld 6 ft, ld debonded 10 ft: slopes 100 / 4 = 25 and 100 / 8 = 12.5 ksi/ft.
    const StrandBond b{2.0, 6.0, 10.0, 150.0, 250.0};
    struct Case {
        const char* name;
        double G, dE, dM, x;
        double expected;  // ksi
    };
    const Case cases[] = {
        // 40 ft girder debonded 0.5 ft about mid-length: bond 0 to 19.5 and 20.5 to 40 ft.
        // x = 8: 8 ft from the end (past ld) and 11.5 ft from the debonded zone (past ld
        // debonded): fps, no more (the falling development line alone would give 268.75).
        {"short girder, mid debonded, left", 40, 0, 0.5, 8.0, 250.0},
        // x = 30: 9.5 ft past the debonded zone, 150 + 7.5 x 12.5 = 243.75, still developing;
        // 10 ft from the end it is fully developed. The smaller governs.
        {"short girder, mid debonded, right", 40, 0, 0.5, 30.0, 243.75},
        // 20 ft girder debonded 9 ft at each end: a 2 ft bond from 9 to 11 ft. Each point is
        // limited by its distance to the nearer bond end: 0.5 ft -> 150 x 0.5 / 2 = 37.5.
        {"2 ft bond, middle", 20, 9, 0, 10.0, 75.0},
        {"2 ft bond, 0.5 ft from its end", 20, 9, 0, 10.5, 37.5},
        {"2 ft bond, at its end", 20, 9, 0, 11.0, 0.0},
    };
    for (const Case& c : cases) {
        double stress = -1.0;
        ASSERT_TRUE(DevelopedStrandStress(c.x, c.G, c.dE, c.dM, b, stress)) << c.name;
        EXPECT_NEAR(stress, c.expected, 1e-9) << c.name;
    }
}

TEST(StrandStressTest, OffTheGirderHasNoStress) {
    double stress = 42.0;
    EXPECT_FALSE(DevelopedStrandStress(100.5, 100, 0, 0, kBond, stress));
    EXPECT_FALSE(DevelopedStrandStress(-0.1, 100, 0, 0, kBond, stress));
    EXPECT_EQ(stress, 42.0);
    EXPECT_EQ(DebondCaseOf(0, 0), DebondCase::None);
    EXPECT_EQ(DebondCaseOf(5, 0), DebondCase::End);
    EXPECT_EQ(DebondCaseOf(0, 5), DebondCase::Mid);
    EXPECT_EQ(DebondCaseOf(5, 5), DebondCase::Both);
}

}  // namespace
}  // namespace kordel::test
