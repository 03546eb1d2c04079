// The load rating's provisions without a document: the rating factors of flexure, shear and the
// service stresses, the strand stress limits and the strand stress that a girder-bottom stress
// brings about.
#include "engine/checks/aashto_rating.h"

#include <gtest/gtest.h>

#include "document/results_rating.h"

namespace kordel::test {
namespace {

TEST(RatingFormulaTest, PedestrianSignAndTheNoLiveLoadSentinel) {
    const RatingLoadFactors g{1.25, 1.5, 1.75, 0.5};
    const RatingEffects e{1.0, false};
    LoadEffectRecord M;  // k-ft
    M[kCaseLiveLoad] = 800;
    M[kCaseLiveLoadNegative] = -300;
    M[kCasePedestrian] = -60;
    LoadEffectRecord V;  // kip
    V[kCaseLiveLoad] = 20;
    V[kCaseLiveLoadNegative] = -30;
    V[kCasePedestrian] = -10;

    // A negative pedestrian moment adds to the negative live load only:
    //   positive: 3000 / (1.75 x 800) = 2.142857; negative: -1000 / (1.75 x (-300 - 60))
    //   = 1.587302.
    EXPECT_NEAR(PositiveFlexureRating(3000, M, g, e), 3000.0 / 1400.0, 1e-12);
    EXPECT_NEAR(NegativeFlexureRating(1000, M, g, e), 1000.0 / 630.0, 1e-12);
    // Its shear then goes with the negative shear: |-30 - 10| = 40 > 20; 100 / (1.75 x 40).
    EXPECT_NEAR(ShearRating(100, V, M, g, e), 100.0 / 70.0, 1e-12);
    // A positive pedestrian moment makes the pedestrian shear go with the positive shear:
    // max(|20 - 10|, |-30|) = 30.
    M[kCasePedestrian] = 60;
    EXPECT_NEAR(ShearRating(100, V, M, g, e), 100.0 / (1.75 * 30), 1e-12);
    // Where the pedestrian moment is none (a bearing), exactly 0 or round-off of either sign, its
    // shear still counts, with the positive shear: max(|20 + 15|, |-30|) = 35 (with the negative
    // shear it would be 20, left out 30).
    V[kCasePedestrian] = 15;
    for (const double none : {0.0, -2e-13, 2e-13}) {
        M[kCasePedestrian] = none;
        EXPECT_NEAR(ShearRating(100, V, M, g, e), 100.0 / (1.75 * 35), 1e-12) << none;
    }

    struct Case {
        const char* name;
        double value;
    };
    LoadEffectRecord none;
    none[kCaseGirder] = 500;
    none[kCaseWearingSurface] = 50;
    const RatingLoadFactors noLiveFactor{1.25, 1.5, 0.0, 0.5};
    // Live-load moments of the other sign: no demand on the resistance rated.
    LoadEffectRecord otherSign = none;
    otherSign[kCaseLiveLoad] = -200;
    otherSign[kCaseLiveLoadNegative] = 150;
    // Live-load moments of round-off size (a bearing's): no moment, so no demand either.
    LoadEffectRecord roundOff = none;
    roundOff[kCaseLiveLoad] = 3e-13;
    roundOff[kCaseLiveLoadNegative] = -3e-13;
    const Case sentinels[] = {
        {"positive flexure without live moment", PositiveFlexureRating(3000, none, g, e)},
        {"negative flexure without live moment", NegativeFlexureRating(1000, none, g, e)},
        {"shear without live shear", ShearRating(100, none, none, g, e)},
        {"live-load factor 0", PositiveFlexureRating(3000, M, noLiveFactor, e)},
        {"positive flexure under a negative live moment",
         PositiveFlexureRating(3000, otherSign, g, e)},
        {"negative flexure under a positive live moment",
         NegativeFlexureRating(1000, otherSign, g, e)},
        {"positive flexure under a round-off live moment",
         PositiveFlexureRating(3000, roundOff, g, e)},
        {"negative flexure under a round-off live moment",
         NegativeFlexureRating(1000, roundOff, g, e)},
        {"tension without live stress", TensionStressRating(3.0, -0.4, -2.0, 0.0, 0.8)},
        {"tension with service factor 0", TensionStressRating(3.0, -0.4, -2.0, -1.0, 0.0)},
        {"compression without live stress", CompressionStressRating(3.6, 0.0, 2.0, 0.0, 1.0)},
        {"strand stress without live change", StrandStressRating(194.4, 150, -10, 0.0, 1.0)},
        {"strand stress with service factor 0", StrandStressRating(194.4, 150, -10, -5, 0.0)},
        // The live load moves the fibre away from its limit: it cannot bring the fibre there.
        {"tension where the live load compresses the bottom",
         TensionStressRating(3.0, -0.4, -2.0, 1.0, 0.8)},
        {"compression where the live load lifts the top",
         CompressionStressRating(3.6, 0.0, 2.0, -0.5, 1.0)},
        {"strand stress where the live load relieves the strand",
         StrandStressRating(194.4, 150, -10, 5, 1.0)},
    };
    for (const Case& c : sentinels) EXPECT_EQ(c.value, kRatingNoLiveLoad) << c.name;
}

TEST(StressRatingTest, CapacityLeftOverTheLiveLoadTowardTheLimit) {
    // Tension at the bottom: (fpe,b - ft,allow + fb,perm) / (-fb,LL gammaLL)
    //   = (3.0 - (-0.4) + (-2.0)) / (1.0 x 0.8) = 1.4 / 0.8 = 1.75.
    EXPECT_NEAR(TensionStressRating(3.0, -0.4, -2.0, -1.0, 0.8), 1.75, 1e-12);
    // Compression at the top, all loads: (3.6 - (0.5 + 2.0)) / 0.8 = 1.375; half the prestress
    // and permanent stresses with the live load: (3.6 - 0.5 x 2.5) / 0.8 = 2.9375.
    EXPECT_NEAR(CompressionStressRating(3.6, 0.5, 2.0, 0.8, 1.0), 1.375, 1e-12);
    EXPECT_NEAR(CompressionStressRating(3.6, 0.5, 2.0, 0.8, 0.5), 2.9375, 1e-12);
    // Strand: (194.4 - (150 - (-10))) / (-1.0 x (-8)) = 34.4 / 8 = 4.3.
    EXPECT_NEAR(StrandStressRating(194.4, 150, -10, -8, 1.0), 4.3, 1e-12);
    // A plain rating factor, and its sentinel where the factored live load is 0.
    EXPECT_NEAR(RatingFactor(300, 120), 2.5, 1e-12);
    EXPECT_EQ(RatingFactor(300, 0), kRatingNoLiveLoad);
}

TEST(StrandStressLimitTest, InventoryAndOperatingShareOfYield) {
    // Grade 270 low-relaxation strand, fpy = 0.9 x 270 = 243 ksi:
    // inventory 0.8 x 243 = 194.4 ksi, operating 0.9 x 243 = 218.7 ksi.
    EXPECT_NEAR(InventoryStrandStressLimit(243), 194.4, 1e-12);
    EXPECT_NEAR(OperatingStrandStressLimit(243), 218.7, 1e-12);
}

TEST(StrandStressPerBottomStressTest, ModularRatioTimesTheStressAtTheStrands) {
    struct Case {
        const char* what;
        double Ep, Ec;  // ksi
        double e, yb;   // in
        double factor;
    };
    const Case cases[] = {
        // n = 28500 / 4750 = 6; the strands 30 in below a centroid 36 in up: 6 x 30 / 36 = 5
        {"strands below the centroid", 28500, 4750, 30, 36, 5.0},
        // strands above the centroid (e = -6): 6 x (-6) / 36 = -1, the sign of the stress flips
        {"strands above the centroid", 28500, 4750, -6, 36, -1.0},
        // no concrete modulus: no modular ratio, no strand stress change
        {"no concrete modulus", 28500, 0, 30, 36, 0.0},
        {"negative concrete modulus", 28500, -4750, 30, 36, 0.0},
        // a section with its centroid at the bottom (no properties): nothing to scale by
        {"no centroid height", 28500, 4750, 30, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StrandStressPerBottomStress(c.Ep, c.Ec, c.e, c.yb), c.factor, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace kordel::test
