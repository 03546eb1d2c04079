// The load rating's provisions without a document: the rating factors of flexure, shear and the
// service stresses, the strand stress limits and the strand stress that a girder-bottom stress
// brings about.
#include "engine/checks/aashto_rating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/results_rating.h"

namespace kordel::test {
namespace {

TEST(RatingFormulaTest, PedestrianSignAndTheNoLiveLoadSentinel) {
    const StrengthLoadFactors g{1.0, {1.25, 0.9}, {1.5, 0.65}, 1.75, 0.5};
    const RatingEffects e{false};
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
    const StrengthLoadFactors noLiveFactor{1.0, {1.25, 0.9}, {1.5, 0.65}, 0.0, 0.5};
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

// The strength ratings take the dead load of the check they rate: each permanent load at its
// greatest factor where it adds to the effect rated, its least where it lessens it (LRFD DC
// 1.25 / 0.90, DW 1.50 / 0.65); the Standard Specifications set no least (1.3 either way). The
// load modifier multiplies the component, wearing-surface and live loads, not the restraint.
TEST(RatingFormulaTest, DeadLoadsAtTheFactorTheirSignAsks) {
    const StrengthLoadFactors lrfd{1.0, {1.25, 0.9}, {1.5, 0.65}, 1.75, 0.5};
    StrengthLoadFactors modified = lrfd;
    modified.eta = 1.05;
    const StrengthLoadFactors standard{1.0, PermanentFactor(1.3, HUGE_VAL),
                                       PermanentFactor(1.3, HUGE_VAL), 2.17, 0.5};
    const RatingEffects e{false};

    // Near a pier: girder 400 and deck 450 sag, barriers -100 and DW -120 hog; live +380 /
    // -1100; restraint +600 / -1000 k-ft.
    LoadEffectRecord pier;
    pier[kCaseGirder] = 400;
    pier[kCaseDeck] = 450;
    pier[kCaseBarriers] = -100;
    pier[kCaseWearingSurface] = -120;
    pier[kCaseLiveLoad] = 380;
    pier[kCaseLiveLoadNegative] = -1100;
    pier[kCaseRestraintPositive] = 600;
    pier[kCaseRestraintNegative] = -1000;
    // Mid-span: everything sags but the negative restraint and live load.
    LoadEffectRecord mid;
    mid[kCaseGirder] = 1100;
    mid[kCaseDeck] = 1240;
    mid[kCaseBarriers] = 130;
    mid[kCaseWearingSurface] = 150;
    mid[kCaseLiveLoadNegative] = -520;
    mid[kCaseRestraintNegative] = -600;
    struct Case {
        const char* name;
        double value, expected;
    };
    const Case flexure[] = {
        // (8000 - (1.25 x 850 + 0.90 x -100 + 0.65 x -120 + 0.5 x 600)) / (1.75 x 380)
        //   = (8000 - 1194.5) / 665 = 10.233835 (10.440 with 1.25 and 1.5 on the hogging loads)
        {"+M, barriers and DW lessen it", PositiveFlexureRating(8000, pier, lrfd, e), 10.233835},
        // eta 1.05 on the loads but not the restraint: (8000 - (1.05 x 894.5 + 300)) /
        //   (1.75 x 1.05 x 380) = 6760.775 / 698.25 = 9.682456
        {"+M, load modifier", PositiveFlexureRating(8000, pier, modified, e), 9.682456},
        // (8000 - (1.3 x 750 + 1.3 x -120 + 0.5 x 600)) / (2.17 x 380) = 6881 / 824.6 = 8.344652
        {"+M, Standard Specifications", PositiveFlexureRating(8000, pier, standard, e), 8.344652},
        // The girder alone sags (850): not counted. (-4000 - (1.25 x -100 + 1.5 x -120 + 0.5 x
        //   -1000)) / (1.75 x -1100) = -3195 / -1925 = 1.659740
        {"-M, every load counted adds to it", NegativeFlexureRating(4000, pier, lrfd, e), 1.659740},
        // (-4000 - (0.90 x 130 + 0.65 x 150 + 0.5 x -600)) / (1.75 x -520) = -3914.5 / -910
        //   = 4.301648 (4.492 with 1.25 and 1.5 on the sagging loads)
        {"-M, barriers and DW lessen it", NegativeFlexureRating(4000, mid, lrfd, e), 4.301648},
    };
    for (const Case& c : flexure) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.name;

    // Shears, kip, phi Vn = 280: each live shear rated in its own direction, the smaller factor.
    auto shears = [](double girder, double deck, double barriers, double DW, double pos,
                     double neg) {
        LoadEffectRecord V;
        V[kCaseGirder] = girder;
        V[kCaseDeck] = deck;
        V[kCaseBarriers] = barriers;
        V[kCaseWearingSurface] = DW;
        V[kCaseLiveLoad] = pos;
        V[kCaseLiveLoadNegative] = neg;
        return V;
    };
    const LoadEffectRecord noMoment;
    const LoadEffectRecord mixed = shears(4, 5, -1, -1.2, 40, -48);
    const LoadEffectRecord adding = shears(30, 30, 0, 0, 40, -48);
    const LoadEffectRecord cancelling = shears(100, 0, -80, 0, 40, -10);
    const Case shear[] = {
        // +: 1.25 x 9 + 0.90 x -1 + 0.65 x -1.2 = 9.57, (280 - 9.57) / (1.75 x 40) = 3.863286;
        // -: 1.25 x -1 + 0.90 x 9 + 1.5 x -1.2 = 5.05 lessens it, (280 + 5.05) / (1.75 x 48)
        //    = 3.393452, the smaller
        {"girder and deck against the negative live shear",
         ShearRating(280, mixed, noMoment, lrfd, e), 3.393452},
        // +: (280 - 1.25 x 60) / (1.75 x 40) = 2.928571; -: (280 + 0.90 x 60) / 84 = 3.976190
        {"the smaller live shear with the dead load", ShearRating(280, adding, noMoment, lrfd, e),
         2.928571},
        // +: 1.25 x 100 + 0.90 x -80 = 53, (280 - 53) / 70 = 3.242857 (3.643 with 1.25 x 20,
        //    the barriers' relief taken at 1.25); -: -1.25 x 80 + 0.90 x 100 = -10 adds,
        //    (280 - 10) / (1.75 x 10) = 15.428571
        {"components of both signs", ShearRating(280, cancelling, noMoment, lrfd, e), 3.242857},
        // One factor 1.3: the dead shear 1.3 x 6.8 = 8.84; +: (280 - 8.84) / (2.17 x 40)
        //   = 3.123963; -: (280 + 8.84) / (2.17 x 48) = 2.773041
        {"Standard Specifications", ShearRating(280, mixed, noMoment, standard, e), 2.773041},
    };
    for (const Case& c : shear) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.name;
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
