// Prestress loss provisions with no document: the refined estimates (relaxation, elastic
// shortening, shrinkage, creep), the LRFD detailed terms, the approximate long-term loss and the
// lump sums, and the inputs for which an equation has no value. Expected values are worked by
// hand next to each case; most use the numbers of a 72 in bulb-tee with 36 strands of 0.5 in
// (Aps = 5.508 in2, fpj = 0.75 x 270 = 202.5 ksi, e = 32.378 in, A = 767 in2, I = 545,894 in4).
#include "engine/core/aashto_losses.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/core/provision_test_support.h"

namespace kordel {
namespace {

using test::ExpectValue;
using test::kLrfd;
using test::kStandard;

constexpr double kKsi = 5e-4;  // hand values are written to 0.001 ksi
constexpr int kLowRelaxation = 1;
constexpr int kStressRelieved = 2;

TEST(AashtoLossesTest, RelaxationBeforeTransfer) {
    // Divisor: 10 for stress-relieved strand whatever the specification; 40 (LRFD) or 45
    // (Standard Specifications) for low-relaxation strand.
    EXPECT_EQ(RelaxationBeforeTransferDivisor(kLowRelaxation, kLrfd), 40.0);
    EXPECT_EQ(RelaxationBeforeTransferDivisor(kLowRelaxation, kStandard), 45.0);
    EXPECT_EQ(RelaxationBeforeTransferDivisor(kStressRelieved, kLrfd), 10.0);
    EXPECT_EQ(RelaxationBeforeTransferDivisor(kStressRelieved, kStandard), 10.0);
    EXPECT_EQ(RelaxationBeforeTransferDivisor(0, kLrfd), 10.0) << "any other kind: stress-relieved";

    const struct {
        double t, fpj, fpy, K, expected;
        const char* derivation;
    } cases[] = {
        {0.75, 202.5, 243, 40, 1.8005,
         "log10(18) = 1.25527; 1.25527 / 40 x (0.83333 - 0.55) x 202.5 = 0.031382 x 57.375"},
        {0.75, 202.5, 243, 45, 1.6005, "1.25527 / 45 x 0.28333 x 202.5"},
        {1.0, 189, 229.5, 10, 7.1353,
         "stress-relieved 0.70 fpu: log10(24) = 1.38021; 1.38021 / 10 x (0.82353 - 0.55) x 189"},
        {1.0 / 24.0, 202.5, 243, 40, 0.0, "one hour: log10(1) = 0"},
        {0.02, 202.5, 243, 40, -0.4572,
         "no lower bound: log10(0.48) = -0.31876; -0.31876 / 40 x 57.375"},
        {0.75, 0.5 * 243, 243, 40, -0.1906,
         "fpj below 0.55 fpy: 1.25527 / 40 x (0.5 - 0.55) x 121.5 = -0.19064"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.derivation);
        ExpectValue(RelaxationBeforeTransfer(c.t, c.fpj, c.fpy, c.K), c.expected, kKsi, "RE1");
    }
    // The logarithm of a non-positive age, and a zero fpy or divisor, have no value.
    EXPECT_FALSE(RelaxationBeforeTransfer(0.0, 202.5, 243, 40));
    EXPECT_FALSE(RelaxationBeforeTransfer(-1.0, 202.5, 243, 40));
    EXPECT_FALSE(RelaxationBeforeTransfer(0.75, 202.5, 0.0, 40));
    EXPECT_FALSE(RelaxationBeforeTransfer(0.75, 202.5, 243, 0.0));
}

TEST(AashtoLossesTest, ElasticShorteningOfTheRefinedEstimate) {
    // Aps 5.508, fpbt 200.7, A 767, I 545894, e 32.3778, Mg 1122.14 kip-ft, Eci 4286.8, Ep 28500:
    //   I + e^2 A = 545894 + 1048.32 x 767 = 1,349,956.9
    //   numerator 5.508 x 200.7 x 1,349,956.9 - 12 x 32.3778 x 1122.14 x 767 = 1,157,913,805
    //   denominator 5.508 x 1,349,956.9 + 767 x 545894 x 4286.8 / 28500 = 70,414,024
    //   ES = 16.4444 ksi
    ExpectValue(ElasticShorteningLoss(5.508, 200.7, 767, 545894, 32.3778, 1122.14, 4286.8, 28500),
                16.4444, kKsi, "ES");
    // The same ES is Ep/Eci times the concrete stress at the strands under the force left after
    // it, Aps (fpbt - ES): the equation solves that relation in closed form.
    const double ES =
        *ElasticShorteningLoss(5.508, 200.7, 767, 545894, 32.3778, 1122.14, 4286.8, 28500);
    const double fcgp = *StressAtStrands(5.508 * (200.7 - ES), 767, 545894, 32.3778, 1122.14);
    EXPECT_NEAR(ES, 28500 / 4286.8 * fcgp, 1e-9) << "ES = Ep / Eci x fcgp";

    // A girder weight of 20,000 kip-ft outweighs the prestress at the strands: the equation gives
    // -63.45 ksi, taken as 0.
    ExpectValue(ElasticShorteningLoss(5.508, 200.7, 767, 545894, 32.3778, 20000, 4286.8, 28500),
                0.0, 0.0, "ES floored");
    // No strands: numerator -12 e Mg A, negative, so 0.
    ExpectValue(ElasticShorteningLoss(0.0, 200.7, 767, 545894, 32.3778, 1122.14, 4286.8, 28500),
                0.0, 0.0, "ES without strands");
    EXPECT_FALSE(ElasticShorteningLoss(5.508, 200.7, 767, 545894, 32.3778, 1122.14, 4286.8, 0.0))
        << "Ep of 0";
    EXPECT_FALSE(ElasticShorteningLoss(0.0, 200.7, 0.0, 0.0, 32.3778, 0.0, 4286.8, 28500))
        << "no section and no strands: 0 / 0";
}

TEST(AashtoLossesTest, ShrinkageCreepAndStressesAtTheStrands) {
    // SH = 17 - 0.15 H.
    EXPECT_DOUBLE_EQ(ShrinkageLossRefined(75), 5.75);
    EXPECT_DOUBLE_EQ(ShrinkageLossRefined(70), 6.5);
    EXPECT_DOUBLE_EQ(ShrinkageLossRefined(0), 17.0);

    // fcgp = P/A + P e^2/I - 12 M e/I with P 1000, A 767, e 32.3778, I 545894, M 1122.14:
    //   1.30378 + 1.92038 - 0.79867 = 2.42549 ksi.
    ExpectValue(StressAtStrands(1000, 767, 545894, 32.3778, 1122.14), 2.42549, 1e-5, "fcgp");
    ExpectValue(StressAtStrands(1000, 767, 545894, 0.0, 1122.14), 1000.0 / 767, 1e-12,
                "strands at the centroid: P / A, and no division by e");
    EXPECT_FALSE(StressAtStrands(1000, 0.0, 545894, 32.3778, 0.0)) << "no area";
    EXPECT_FALSE(StressAtStrands(1000, 767, 0.0, 32.3778, 0.0)) << "no inertia";

    // 12 M e / I: 12 x 1240.31 x 32.3778 / 545894 = 0.88278 ksi.
    ExpectValue(LoadStressAtStrands(1240.31, 32.3778, 545894), 0.88278, 1e-5, "dfcdp term");
    ExpectValue(LoadStressAtStrands(0.0, 32.3778, 0.0), 0.0, 0.0, "no moment, no section");
    EXPECT_FALSE(LoadStressAtStrands(1240.31, 32.3778, 0.0)) << "a moment on no inertia";

    // CR = 12 fcgp - 7 dfcdp, not below 0.
    EXPECT_DOUBLE_EQ(CreepLossRefined(3.0, 1.0), 29.0);  // 36 - 7
    EXPECT_DOUBLE_EQ(CreepLossRefined(0.5, 1.0), 0.0);   // 6 - 7 = -1
    EXPECT_DOUBLE_EQ(CreepLossRefined(-1.0, 0.0), 0.0);  // tension at the strands
}

TEST(AashtoLossesTest, RelaxationAfterTransferBySpecificationAndStrand) {
    const struct {
        int kind;
        CodeEdition code;
        double ES, SH, CR, expected;
        const char* derivation;
    } cases[] = {
        {kStressRelieved, kLrfd, 15, 5.75, 25, 7.85, "20 - 0.4 x 15 - 0.2 x 30.75 = 20 - 6 - 6.15"},
        {kStressRelieved, kStandard, 15, 5.75, 25, 7.85,
         "the same under the Standard Specifications"},
        {kLowRelaxation, kLrfd, 15, 5.75, 25, 2.355, "LRFD: 0.3 x 7.85"},
        {kLowRelaxation, kStandard, 15, 5.75, 25, 1.9625,
         "5 - 0.1 x 15 - 0.05 x 30.75 = 5 - 1.5 - 1.5375"},
        {kStressRelieved, kLrfd, 40, 10, 60, -10.0, "no lower bound: 20 - 16 - 14"},
        {kLowRelaxation, kLrfd, 40, 10, 60, -3.0, "0.3 x -10"},
        {kLowRelaxation, kStandard, 40, 10, 60, -2.5, "5 - 4 - 3.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.derivation);
        EXPECT_NEAR(RelaxationAfterTransfer(c.kind, c.code, c.ES, c.SH, c.CR), c.expected, 1e-12);
    }
}

TEST(AashtoLossesTest, DetailedMethodTerms) {
    // Kid with Ep/Eci = 28500 / 4286.8 = 6.64832, Aps/Ag = 5.508 / 767 = 0.0071812,
    // 1 + Ag eg^2 / Ig = 1 + 767 x 32.3778^2 / 545894 = 2.47293, 1 + 0.7 x 1.6 = 2.12:
    //   Kid = 1 / (1 + 6.64832 x 0.0071812 x 2.47293 x 2.12) = 1 / 1.25030 = 0.79981.
    ExpectValue(TransformedSectionCoefficient(28500, 4286.8, 5.508, 767, 545894, 32.3778, 1.6),
                0.79981, 1e-5, "Kid");
    ExpectValue(TransformedSectionCoefficient(28500, 4286.8, 0.0, 767, 545894, 32.3778, 1.6), 1.0,
                0.0, "no strands: K = 1");
    EXPECT_FALSE(TransformedSectionCoefficient(28500, 0.0, 5.508, 767, 545894, 32.3778, 1.6));
    EXPECT_FALSE(TransformedSectionCoefficient(28500, 4286.8, 5.508, 0.0, 545894, 32.3778, 1.6));
    EXPECT_FALSE(TransformedSectionCoefficient(28500, 4286.8, 5.508, 767, 0.0, 32.3778, 1.6));

    // SR = eps Ep K = 0.0003 x 28500 x 0.8.
    EXPECT_NEAR(GirderShrinkageLoss(0.0003, 28500, 0.8), 6.84, 1e-12);
    // ES = Ep/Eci fcgp = 6.64832 x 2.5.
    ExpectValue(ElasticShorteningDetailed(28500, 4286.8, 2.5), 16.6208, kKsi, "ES");
    EXPECT_FALSE(ElasticShorteningDetailed(28500, 0.0, 2.5));
    // Tension at the strands at release gives no gain: 0, not 28500 / 4286.8 x -0.75 = -4.99.
    ExpectValue(ElasticShorteningDetailed(28500, 4286.8, -0.75), 0.0, kKsi, "ES in tension");
    ExpectValue(ElasticShorteningDetailed(28500, 4286.8, 0.0), 0.0, kKsi, "ES at no stress");
    // CR = Ep/Eci fcgp psi(td,ti) Kid = 6.64832 x 2.5 x 0.9 x 0.8.
    ExpectValue(CreepLossToDeck(28500, 4286.8, 2.5, 0.9, 0.8), 11.9670, kKsi, "CR");
    // CD = 6.64832 x 2.5 x (1.6 - 0.9) x 0.81 + 28500 / 4696 x (-1.4) x 1.2 x 0.81
    //    = 9.42399 - 8.25869 = 1.16530.
    ExpectValue(CreepLossDeckToFinal(28500, 4286.8, 4696.0, 2.5, 1.6, 0.9, -1.4, 1.2, 0.81),
                1.16530, kKsi, "CD");
    // A larger relief of the deck and composite loads, dfcd = -3.0 ksi:
    // 9.42399 + 6.06899 x (-3.0) x 1.2 x 0.81 = 9.42399 - 17.69717 = -8.27318, taken as 0.
    ExpectValue(CreepLossDeckToFinal(28500, 4286.8, 4696.0, 2.5, 1.6, 0.9, -3.0, 1.2, 0.81), 0.0,
                0.0, "CD not below 0");
    EXPECT_FALSE(CreepLossDeckToFinal(28500, 4286.8, 0.0, 2.5, 1.6, 0.9, -1.4, 1.2, 0.81));

    // Relaxation: 1.2 ksi for low-relaxation strand; stress-relieved strand fpt / 7 (fpt / fpy -
    // 0.55): 175 / 7 x (0.76253 - 0.55) = 5.3132; below 0.55 fpy fpt is raised to 0.55 fpy: 0.
    ExpectValue(RelaxationLossDetailed(kLowRelaxation, 175, 229.5), 1.2, 0.0, "R1 low-relaxation");
    ExpectValue(RelaxationLossDetailed(kStressRelieved, 175, 229.5), 5.3132, kKsi, "R1");
    ExpectValue(RelaxationLossDetailed(kStressRelieved, 100, 229.5), 0.0, 1e-12, "R1 at 0.55 fpy");
    EXPECT_FALSE(RelaxationLossDetailed(kStressRelieved, 175, 0.0));

    // Deck force: 0.0004 x 864 x 3834.25 / (1 + 0.7 x 1.5) = 1325.117 / 2.05 = 646.398 kip.
    ExpectValue(DeckShrinkageForce(0.0004, 864, 3834.25, 1.5), 646.398, 1e-3, "deck force");
    EXPECT_FALSE(DeckShrinkageForce(0.0004, 864, 3834.25, -1.0 / 0.7)) << "1 + 0.7 psi = 0";
    // dfcdf = 646.398 x (1 / 1472.45 - 51.2544 x 20.5234 / 1120102.3)
    //       = 646.398 x (0.00067914 - 0.00093912) = -0.168053 ksi (tension at the strands).
    ExpectValue(DeckShrinkageStressAtStrands(646.398, 1472.45, 1120102.3, 51.2544, 20.5234),
                -0.168053, 1e-6, "dfcdf");
    EXPECT_FALSE(DeckShrinkageStressAtStrands(646.398, 0.0, 1120102.3, 51.2544, 20.5234));
    // SS = -(28500 / 4696) x (-0.168053) x 0.81 x (1 + 0.7 x 1.2) = 6.06899 x 0.168053 x 1.4904.
    ExpectValue(DeckShrinkageGain(28500, 4696.0, -0.168053, 0.81, 1.2), 1.52008, 1e-5, "SS");
    EXPECT_FALSE(DeckShrinkageGain(28500, 0.0, -0.168053, 0.81, 1.2));
    // Gain = Ep/Ec 12 M e / I = 6.06899 x 12 x 1240.31 x 31.2406 / 574245.5 = 6.06899 x 0.80972.
    ExpectValue(ElasticGain(28500, 4696.0, 1240.31, 31.2406, 574245.5), 4.91417, 1e-5, "gain");
    ExpectValue(ElasticGain(28500, 4696.0, 0.0, 31.2406, 0.0), 0.0, 0.0, "no load, no gain");
    EXPECT_FALSE(ElasticGain(28500, 0.0, 1240.31, 31.2406, 574245.5));
    EXPECT_FALSE(ElasticGain(28500, 4696.0, 1240.31, 31.2406, 0.0));
}

TEST(AashtoLossesTest, LossTotalsTakeEachTermOnce) {
    // Refined: ES 10, RE1 2, SH 6.5, CR 15, RE2 3 ksi: release 10 + 2 = 12; final
    // 10 + 6.5 + 15 + 3 = 34.5 (RE1 is spent before bonding and not counted again).
    const RefinedLossTotals refined = TotalRefinedLosses(10, 2, 6.5, 15, 3);
    EXPECT_NEAR(refined.release, 12.0, 1e-12);
    EXPECT_NEAR(refined.final, 34.5, 1e-12);
    // Detailed: to the deck SR 4.5 + CR 12.2 + R1 1.2 = 17.9; deck to final SD 5.8 + CD 1.5 +
    // R2 1.2 - SS 2.0 = 6.5; final 17.9 + 6.5 + ES 16 - gains 3, 1 and 2 = 34.4 ksi.
    EXPECT_NEAR(LossTransferToDeck(4.5, 12.2, 1.2), 17.9, 1e-12);
    EXPECT_NEAR(LossDeckToFinal(5.8, 1.5, 1.2, 2.0), 6.5, 1e-12);
    EXPECT_NEAR(DetailedFinalLoss(17.9, 6.5, 16.0, 3.0, 1.0, 2.0), 34.4, 1e-12);
    // Gains beyond the losses give back no more than was lost: 10 + 5 + 8 - 30 = -7 is 0, and
    // gains just equal to the losses leave 0.
    EXPECT_EQ(DetailedFinalLoss(10.0, 5.0, 8.0, 12.0, 8.0, 10.0), 0.0);
    EXPECT_NEAR(DetailedFinalLoss(10.0, 5.0, 8.0, 12.0, 8.0, 3.0), 0.0, 1e-12);
}

TEST(AashtoLossesTest, ShrinkingDeck) {
    // Effective width 96 in, haunch 42 x 2 in, composite height 82.5 in, centroid 50 in.
    struct Case {
        const char* name;
        double deck, overlay, wearing;  // in
        double Ad, ed;
    } cases[] = {
        // t = 8.5 + 0.5 - 0.5 = 8.5: Ad = 8.5 x 96 + 42 x 2 = 900; ed = 82.5 - 50 - 4.25 = 28.25.
        {"overlay as thick as the wearing surface", 8.5, 0.5, 0.5, 900.0, 28.25},
        // t = 8 - 0.5 = 7.5: Ad = 720 + 84 = 804; ed = 82.5 - 50 - 3.75 = 28.75.
        {"wearing surface only", 8.0, 0.0, 0.5, 804.0, 28.75},
        // t = 8 + 1 = 9: Ad = 864 + 84 = 948; ed = 82.5 - 50 - 4.5 = 28.
        {"overlay only", 8.0, 1.0, 0.0, 948.0, 28.0},
    };
    for (const Case& c : cases) {
        const ShrinkingDeck d = ShrinkingDeckOf(c.deck, c.overlay, c.wearing, 96, 42, 2, 82.5, 50);
        EXPECT_NEAR(d.Ad, c.Ad, 1e-9) << c.name;
        EXPECT_NEAR(d.ed, c.ed, 1e-9) << c.name;
    }
}

TEST(AashtoLossesTest, StrandsReleasedGroupByGroup) {
    // ES of the whole pattern 12 ksi, 40 strands: 10 cut 12 x 10 / 40 = 3; all cut 12; a pattern
    // without strands shortens nothing.
    struct Case {
        const char* name;
        double cut, total, es;
    } cases[] = {
        {"a quarter cut", 10, 40, 3.0},
        {"all cut", 40, 40, 12.0},
        {"no strands", 0, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ElasticShorteningOfStrandsCut(12, c.cut, c.total), c.es, 1e-12) << c.name;
    // Four 0.5 in strands (0.153 in2) at 202.5 ksi, half developed, RE 2.5 and ES 15 ksi:
    // 0.5 x 4 x (202.5 - 2.5 - 15) x 0.153 = 2 x 185 x 0.153 = 56.61 kip.
    EXPECT_NEAR(StrandGroupForceAtRelease(0.5, 4, 202.5, 2.5, 15, 0.153), 56.61, 1e-9);
    EXPECT_EQ(StrandGroupForceAtRelease(0.0, 4, 202.5, 2.5, 15, 0.153), 0.0);
}

TEST(AashtoLossesTest, ApproximateLongTermLoss) {
    EXPECT_NEAR(ApproxHumidityFactor(75), 0.95, 1e-12);  // 1.7 - 0.75
    ExpectValue(ApproxStrengthFactor(5.0), 5.0 / 6.0, 1e-12, "gamma_st = 5 / (1 + 5)");
    EXPECT_FALSE(ApproxStrengthFactor(-1.0));

    // 10 fpi Aps/Ag gh gst = 10 x 202.5 x 5.508 / 767 x 0.95 x 0.83333 = 11.5124;
    // 12 gh gst = 12 x 0.95 x 0.83333 = 9.5; relaxation 2.4 (low-relaxation) or 10.
    const auto low = ApproximateLongTermLoss(202.5, 5.508, 767, 0.95, 5.0 / 6.0, kLowRelaxation);
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->creep, 11.5124, kKsi);
    EXPECT_NEAR(low->shrinkage, 9.5, 1e-12);
    EXPECT_EQ(low->relaxation, 2.4);
    EXPECT_NEAR(low->Total(), 23.4124, kKsi);
    const auto relieved =
        ApproximateLongTermLoss(202.5, 5.508, 767, 0.95, 5.0 / 6.0, kStressRelieved);
    ASSERT_TRUE(relieved);
    EXPECT_EQ(relieved->relaxation, 10.0);
    EXPECT_FALSE(ApproximateLongTermLoss(202.5, 5.508, 0.0, 0.95, 5.0 / 6.0, kLowRelaxation));

    // Lump sums by cross-section type (LRFD letters): (g) adjacent box 19; (i) channel, (j)
    // T-beam and voided slab 33 (1 - 0.15 (f'c - 6) / 6); everything else 26.
    const struct {
        int type;
        double fc, expected;
    } lumps[] = {
        {3, 6.0, 19.0},  {5, 6.0, 33.0},  {6, 6.0, 33.0},
        {8, 6.0, 33.0},  {6, 8.0, 31.35},  // 33 x (1 - 0.05)
        {8, 4.0, 34.65},                   // 33 x (1 + 0.05)
        {7, 6.0, 26.0},  {0, 6.0, 26.0},  {2, 6.0, 26.0},
        {4, 6.0, 26.0},  {9, 6.0, 26.0},  {-1, 6.0, 26.0},
    };
    for (const auto& c : lumps)
        EXPECT_NEAR(LumpSumLongTermLoss(c.type, c.fc), c.expected, 1e-12) << "type " << c.type;
}

}  // namespace
}  // namespace kordel
