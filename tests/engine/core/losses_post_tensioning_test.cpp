// Losses of a girder post-tensioned as well as pretensioned: the pretensioning losses up to the
// post-tensioning and to final with the shortening the tendons cause, the tendon losses, the
// specified roads, and a post-tensioned variant of example design 1, whose deck is cast at 20
// days (before the 30 days the time factors count from).
#include <cmath>

#include "test_support.h"

namespace kordel::test {
namespace {

class LossesPostTensioningTest : public EngineTest {
  protected:
    /// Example 1 post-tensioned by one tendon of 12 strands from 12 in at the ends to 6 in at
    /// mid-length, stressed from `end`.
    std::unique_ptr<CKordelDoc> PostTensionedExample1(const std::string& end) {
        auto d = Example(SeedSimpleSpan);
        d->m_nPrestressType = kPostTensioned;
        d->m_nTendonCount = 1;
        PostTensioningTendon& t = d->m_aTendons[0];
        t.m_nStrands = 12;
        const double profile[3][3] = {{0, 12, 0}, {53, 6, 0}, {106, 12, 0}};
        std::copy_n(&profile[0][0], 9, &t.m_adProfile[0][0]);
        t.m_strStressingEnd = end;
        return d;
    }
};

// Example 4 (LRFD 3rd edition method, low-relaxation strands, H = 70 %, deck at 90 days):
//   time from 30 days to the deck: 90 - 30 = 60 days
//   shrinkage factor 60 / (35 + 60) = 0.631579; SH = 17 - 0.15 x 70 = 6.5; up to the deck
//   0.631579 x 6.5 = 4.10526 ksi
//   creep factor 60^0.6 / (10 + 60^0.6) = 11.6652 / 21.6652 = 0.538429
//   segment: three segments, the middle one 63 ft: Mseg = 1.28833 x 63^2 / 8 = 639.174 kip-ft
//   tendon shrinkage SHt = 13.5 - 0.123 x 70 = 4.89 ksi
//   tendon relaxation (low-relaxation, LRFD): 0.3 (20 - 0.3 FR - 0.4 ESt - 0.2 (SHt + CRt))
TEST_F(LossesPostTensioningTest, Example4AgainstHandValues) {
    auto d = Example(SeedSpliced);
    const double* ss = d->m_adLossSecondStage;
    EXPECT_NEAR(ss[kSecondStageSegmentLength], 63.0, 1e-12);
    EXPECT_NEAR(ss[kSecondStageSegmentMoment], 1236.8 / 144 * 0.15 * 63 * 63 / 8, 1e-6);
    EXPECT_NEAR(ss[kSecondStageShrinkFactor], 60.0 / 95.0, 1e-12);
    EXPECT_NEAR(ss[kSecondStageShrinkToDeck], 6.5 * 60.0 / 95.0, 1e-9);
    EXPECT_NEAR(ss[kSecondStageCreepFactor], 0.538429, 1e-6);
    EXPECT_NEAR(ss[kSecondStageTendonSh], 4.89, 1e-12);

    // Loss at post-tensioning = ES + shrinkage and creep up to the deck + RE1 + ESpt; final =
    // ES + SH + CR + RE2 + ESpt.
    const double ES = d->m_adLossElasticShortening[kElasticLoss];
    const double RE1 = d->m_adLossRelaxation[kRelaxationBeforeTransfer];
    const double ESpt = ss[kSecondStageEsFromPt];
    EXPECT_NEAR(ss[kSecondStageLoss],
                ES + ss[kSecondStageShrinkToDeck] + ss[kSecondStageCreepToDeck] + RE1 + ESpt, 1e-9);
    EXPECT_NEAR(d->m_adTotalLoss[kTotalLossFinal],
                ES + d->m_dLossShrinkage + d->m_adLossCreep[kCreepLoss] +
                    d->m_adLossRelaxation[kRelaxationAfterTransfer] + ESpt,
                1e-9);
    EXPECT_NEAR(d->m_adTotalLoss[kTotalLossRelease], ES + RE1, 1e-12);
    // ESpt = Ep / Ec x fpt, fpt the stress of the tendons at the strands.
    EXPECT_NEAR(ESpt, 28500 / d->m_dBeamEc * d->m_adLossApprox[kApproxFcgpFromPt], 1e-9);
    EXPECT_GT(ESpt, 0.0);

    const double FR = d->m_adPtFrictionAnchorSet[kPtFrictionLoss];
    const double ESt = ss[kSecondStageTendonEs], CRt = ss[kSecondStageTendonCr];
    EXPECT_NEAR(ss[kSecondStageTendonRe], 0.3 * (20 - 0.3 * FR - 0.4 * ESt - 0.2 * (4.89 + CRt)),
                1e-9);
    EXPECT_NEAR(d->m_adPtTotalLoss[kPtLossFinal] - d->m_adPtTotalLoss[kPtLossStage],
                4.89 + CRt + ss[kSecondStageTendonRe], 1e-9);
    // Stress limits of the tendon steel (fpy 243, fpu 270, low relaxation).
    EXPECT_NEAR(ss[kSecondStageAllowJacking], 218.7, 1e-9);
    EXPECT_NEAR(ss[kSecondStageAllowAnchorZone], 199.8, 1e-9);
    // The loss at post-tensioning in percent of fpj = 0.75 x 270 = 202.5.
    EXPECT_NEAR(ss[kSecondStageLossPercent], ss[kSecondStageLoss] / 202.5 * 100, 1e-9);
    EXPECT_TRUE(host.Messages().empty());
}

// The tendons' elastic shortening of example 4 by each code's own form, from the same fcgpt
// (fcir): the concrete stress at the tendons' centroid at mid-span from their force after seating
// and the girder's weight, on the girder section A = 1236.8 in2, I = 1,492,480 in4:
//   Ppt = (fpjt - 5.3 - FR - AM) x Apt = (202.4919 - 5.3 - 5.9636 - 0.1878) x 15.624 = 2984.82
//   kip at ept = 29.1 in; M0 = 1.28833 x 193^2 / 8 = 5998.6 kip-ft;
//   fcgpt = 2984.82 / 1236.8 + 2984.82 x 29.1^2 / 1492480 - 12 x 5998.6 x 29.1 / 1492480
//         = 2.41334 + 1.69355 - 1.40350 = 2.70339 ksi.
// The tendons are stressed with the girder at f'c = 9 ksi: the concrete's modulus then (Eci of
// the Standard Specifications' form) is Ec = 33000 x 0.15^1.5 x sqrt(9) = 5751.38 ksi under both
// codes. Ep is the strand modulus of the code's default factors: 28500 ksi (LRFD), 28000 ksi
// (Standard Specifications).
//   LRFD 5.9.5.2.3b, N = 6: 5/12 x 28500 / 5751.38 x 2.70339 = 5.5817 ksi
//   Standard 9.16.2.1.2:    0.5 x 28000 / 5751.38 x 2.70339 = 6.5806 ksi (5/12 of it, the LRFD
//                           form, would be 5.4838)
// and the Standard Specifications' relaxation of low-relaxation strand takes its own ES:
// 5 - 0.07 FR - 0.1 ESt - 0.05 (SHt + CRt).
TEST_F(LossesPostTensioningTest, Example4TendonShorteningByEachCode) {
    struct CodeCase {
        const char* name;
        bool standard;
        double Ep;   // ksi
        double ESt;  // ksi
    } cases[] = {
        {"LRFD", false, 28500, 5.5817},
        {"Standard Specifications", true, 28000, 6.5806},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = Example(SeedSpliced, kUnitsUS, [&](CKordelDoc& doc) {
            if (c.standard) UseStandardSpecifications(doc);
        });
        ASSERT_EQ(d->m_dStrandEp, c.Ep);
        const double* ss = d->m_adLossSecondStage;
        EXPECT_NEAR(d->m_dBeamEc, 5751.38, 0.01);
        EXPECT_NEAR(ss[kSecondStageTendonFcgp], 2.70339, 1e-4);
        EXPECT_NEAR(ss[kSecondStageTendonEs], c.ESt, 1e-3);
        const double FR = d->m_adPtFrictionAnchorSet[kPtFrictionLoss];
        const double AM = d->m_adPtFrictionAnchorSet[kPtAnchorSetLoss];
        const double CRt = ss[kSecondStageTendonCr];
        const double REt = c.standard ? 5 - 0.07 * FR - 0.1 * c.ESt - 0.05 * (4.89 + CRt)
                                      : 0.3 * (20 - 0.3 * FR - 0.4 * c.ESt - 0.2 * (4.89 + CRt));
        EXPECT_NEAR(ss[kSecondStageTendonRe], REt, 1e-3);
        // The loss at post-tensioning FR + AM + ESt, and the force of mid-span after it:
        // (fpjt - FR - AM - ESt) x Apt = (202.4919 - 5.9636 - 0.1878 - ESt) x 15.624 kip.
        EXPECT_NEAR(d->m_adPtTotalLoss[kPtLossStage], FR + AM + c.ESt, 1e-3);
        EXPECT_NEAR(d->m_adPtEffForce1[kStationMidspan], (196.3405 - c.ESt) * 15.624, 0.02);
        EXPECT_TRUE(host.Messages().empty());
    }
}

TEST_F(LossesPostTensioningTest, SpecifiedPretensioningLosses) {
    // Specified losses of the strands (here 8 % and 20 % of fpj = 202.5): the release loss and
    // the loss at post-tensioning are the first, the final loss the second.
    auto d = Example(SeedSpliced);
    d->m_nLossMode = 2;
    d->m_dSpecifiedReleaseLoss = 8;
    d->m_dSpecifiedFinalLoss = 20;
    d->RunAnalysis();
    EXPECT_NEAR(d->m_adTotalLoss[kTotalLossRelease], 16.2, 1e-9);
    EXPECT_NEAR(d->m_adLossSecondStage[kSecondStageLoss], 16.2, 1e-9);
    EXPECT_NEAR(d->m_adTotalLoss[kTotalLossFinal], 40.5, 1e-9);
    // The tendons still take their computed losses.
    EXPECT_GT(d->m_adPtTotalLoss[kPtLossFinal], d->m_adPtTotalLoss[kPtLossStage]);
}

TEST_F(LossesPostTensioningTest, UnknownStressingEndIsQuotedWhole) {
    // The stressing end is text of the design: whatever it holds, the message quotes it in full
    // and still says what is done.
    for (const std::string& end : {std::string(), std::string("l"), std::string(600, 'X')}) {
        SCOPED_TRACE(end.size());
        host.ClearMessages();
        auto d = PostTensionedExample1(end);
        d->RunAnalysis();
        const std::string expected = PrintfText(
            "Prestress losses with post-tensioning: the stressing end \"%s\" of the first tendon "
            "is not L, R or B; the tendon stresses along the girder are taken as 0.",
            end.c_str());
        int said = 0;
        for (const auto& m : host.Messages()) said += m.text == expected;
        EXPECT_EQ(said, 1);
    }
}

TEST_F(LossesPostTensioningTest, DeckCastBeforeThirtyDaysOnAPostTensionedExample1) {
    // Example 1 (deck at 20 days) with one tendon of 12 strands from 12 in at the ends to 6 in at
    // mid-length. 20 - 30 < 0: no shrinkage or creep before the deck, never NaN, and the loss at
    // post-tensioning is ES + RE1 + ESpt.
    auto d = PostTensionedExample1("B");
    ASSERT_EQ(d->m_dAgeAtDeckCasting, 20.0);
    d->RunAnalysis();

    const double* ss = d->m_adLossSecondStage;
    EXPECT_EQ(ss[kSecondStageShrinkFactor], 0.0);
    EXPECT_EQ(ss[kSecondStageCreepFactor], 0.0);
    EXPECT_EQ(ss[kSecondStageShrinkToDeck], 0.0);
    EXPECT_EQ(ss[kSecondStageCreepToDeck], 0.0);
    EXPECT_NEAR(ss[kSecondStageLoss],
                d->m_adLossElasticShortening[kElasticLoss] +
                    d->m_adLossRelaxation[kRelaxationBeforeTransfer] + ss[kSecondStageEsFromPt],
                1e-12);
    for (int k = 0; k < kLossSecondStageCount; ++k) EXPECT_TRUE(std::isfinite(ss[k])) << k;
    for (double v : d->m_adPtTotalLoss) EXPECT_TRUE(std::isfinite(v));
    for (double v : d->m_adTotalLoss) EXPECT_TRUE(std::isfinite(v));
    for (int i = 0; i < kStationCount; ++i) {
        EXPECT_TRUE(std::isfinite(d->m_adPtEffForce2[i])) << i;
        for (double s : d->m_aPtStress[i]) EXPECT_TRUE(std::isfinite(s)) << i;
    }
    EXPECT_GT(d->m_adPtEffForce2[50], 0.0);
    // A girder of one piece has no segment rows: Ls = 0 and no segment moment.
    EXPECT_EQ(ss[kSecondStageSegmentMoment], 0.0);
}

}  // namespace
}  // namespace kordel::test
