// The loss stage on example design 1 (72 in bulb-tee, 105 ft span, 36 strands of 0.5 in at 0.75
// fpu, composite 8 in deck): every method the stage offers against a hand calculation written out
// below, the specified percentages, the road of a post-tensioned girder, and the inputs that have
// no losses to compute (no strands, no jacking stress, strands at the centroid).
//
// Hand values of example 1 at midspan (station 50, 52.5 ft from the left bearing, 53 ft from the
// girder end):
//   fpj = 0.75 x 270 = 202.5 ksi; Aps = 36 x 0.153 = 5.508 in2; F50 = 5.508 x 202.5 = 1115.37 kip
//   strand centroid at the drape point: 152 / 36 = 4.2222 in; e = 36.6 - 4.2222 = 32.3778 in
//   Eci = 33000 x 0.15^1.5 x sqrt(5) = 4286.83 ksi; Ec = 1917.13 x sqrt(6) = 4695.98 ksi;
//   Ecd = 1917.13 x sqrt(4) = 3834.25 ksi; Ep = 28500 ksi; H = 75 %; transfer at 0.75 day
//   gross girder: A = 767 in2, yb = 36.6 in, I = 545,894 in4
//   composite (deck 8 x 108 in times n = sqrt(4/6) = 0.81650, at 76 in): Ac = 1472.45 in2,
//     ybc = 55.4766 in, Ic = 1,120,102 in4
//   strands transformed group by group at their elevations, with Ep/Eci - 1 = 5.64832 (case 3) and
//     Ep/Ec - 1 = 5.06904 (case 4): A3 = 798.111, yb3 = 35.3379, I3 = 577,360; yb4 = 35.4628,
//     I4 = 574,246; case 4 with the deck (case 6): yb6 = 54.5228, I6 = 1,192,194
//   moments by hand (SetExample1MidspanMoments): M0 = 1122.137 (girder, release span 106 ft),
//     M1 = 1101.064, deck M2 = 1240.313, barrier M6 = 230.147, wearing surface M7 = 268.734, live
//     load M13 = 2000 kip-ft
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/prestress_test_support.h"
#include "test_support.h"

namespace kordel::test {
namespace {

constexpr double kKsiTol = 1e-3;  // losses, ksi

class LossesTest : public EngineTest {
  protected:
    void SetUp() override { Reset(); }

    /// A fresh example 1 with the hand moments and creep values, and no messages recorded.
    void Reset() {
        frame.m_nSeedChoice = SeedSimpleSpan;
        doc = NewDoc();
        ASSERT_TRUE(doc->OnNewDocument());
        SetExample1MidspanMoments(*doc);
        // Creep coefficients and shrinkage strains of the detailed method, set by hand.
        doc->m_recCreepGirderFinalFromTransfer.m_fPsi = 1.60f;
        doc->m_recCreepGirderDeckFromTransfer.m_fPsi = 0.90f;
        doc->m_recCreepGirderFinalFromDeck.m_fPsi = 1.20f;
        doc->m_recCreepDeckFinal.m_fPsi = 1.50f;
        doc->m_recShrinkGirderTransferToDeck.m_fStrain = 0.00020f;
        doc->m_fShrinkGirderDeckToFinal = 0.00025f;
        doc->m_recShrinkDeckToFinal.m_fStrain = 0.00040f;
        host.ClearMessages();
    }

    /// The strand force of the current options, then the losses.
    void Run() {
        doc->ComputeStrandForceReduction();
        doc->ComputeLosses();
    }

    std::unique_ptr<CKordelDoc> doc;
};

TEST_F(LossesTest, Example1SectionAndForceAtMidspanAreTheHandValues) {
    const int i = kStationMidspan;
    const auto& A = doc->m_adAreaAtStation[i];
    const auto& yb = doc->m_adCentroidAtStation[i];
    const auto& I = doc->m_adInertiaAtStation[i];
    EXPECT_NEAR(A[kSectionCaseGirder], 767.0, 1e-6);
    EXPECT_NEAR(I[kSectionCaseGirder], 545894.0, 1e-6);
    EXPECT_NEAR(yb[kSectionCaseOverlay], 55.4766, 1e-4);
    EXPECT_NEAR(I[kSectionCaseOverlay], 1120102.3, 0.1);
    EXPECT_NEAR(A[kSectionCaseRelease], 798.111, 1e-3);
    EXPECT_NEAR(yb[kSectionCaseRelease], 35.3379, 1e-4);
    EXPECT_NEAR(I[kSectionCaseRelease], 577359.6, 0.1);
    EXPECT_NEAR(yb[kSectionCaseFinal], 35.4628, 1e-4);
    EXPECT_NEAR(I[kSectionCaseFinal], 574245.5, 0.1);
    EXPECT_NEAR(yb[kSectionCaseTransformedOverlay], 54.5228, 1e-4);
    EXPECT_NEAR(I[kSectionCaseTransformedOverlay], 1192194.2, 0.1);
    EXPECT_NEAR(doc->m_dBeamEci, 4286.826, 1e-3);
    EXPECT_NEAR(doc->m_dBeamEc, 4695.982, 1e-3);
    Run();
    EXPECT_NEAR(doc->m_adJackingForceAtStation[i], 1115.37, 1e-9);
    EXPECT_NEAR(doc->m_adStrandCgAtStation[i], 152.0 / 36.0, 1e-12);
    EXPECT_NEAR(doc->m_adStrandEccentricity[i][kEccentricityRelease], 36.6 - 152.0 / 36.0, 1e-12);
    EXPECT_EQ(doc->m_dStrandStressJacking, 202.5);
    EXPECT_NEAR(doc->m_dStrandArea, 5.508, 1e-12);
    EXPECT_TRUE(host.Messages().empty());
}

/// One value of the document that a case checks.
struct Check {
    const char* what;
    std::function<double(const CKordelDoc&)> get;
    double expected;
};

double Release(const CKordelDoc& d) {
    return d.m_adTotalLoss[kTotalLossRelease];
}
double Final(const CKordelDoc& d) {
    return d.m_adTotalLoss[kTotalLossFinal];
}
double ReleasePercent(const CKordelDoc& d) {
    return d.m_adTotalLoss[kTotalLossReleasePercent];
}
double FinalPercent(const CKordelDoc& d) {
    return d.m_adTotalLoss[kTotalLossFinalPercent];
}
double ES(const CKordelDoc& d) {
    return d.m_adLossElasticShortening[kElasticLoss];
}
double Fcgp(const CKordelDoc& d) {
    return d.m_adLossElasticShortening[kElasticFcgp];
}
double RE1(const CKordelDoc& d) {
    return d.m_adLossRelaxation[kRelaxationBeforeTransfer];
}
double RE2(const CKordelDoc& d) {
    return d.m_adLossRelaxation[kRelaxationAfterTransfer];
}
double SH(const CKordelDoc& d) {
    return d.m_dLossShrinkage;
}
double CR(const CKordelDoc& d) {
    return d.m_adLossCreep[kCreepLoss];
}
double Detailed(const CKordelDoc& d, int k) {
    return d.m_adLossDetailed[k];
}
double Approx(const CKordelDoc& d, int k) {
    return d.m_adLossApprox[k];
}

struct Case {
    const char* name;
    std::function<void(CKordelDoc&)> setup;
    std::vector<Check> checks;
};

TEST_F(LossesTest, Example1ByEveryMethod) {
    const auto detailed = [](CKordelDoc& d) {
        d.m_nLossMethod = kLossLrfd6thDetailed;
        d.m_nDetailedLossBasis = kDeckShrinkageSpecEquations;
    };
    const std::vector<Case> cases = {
        {"LRFD 3rd edition refined estimate (the example's method)",
         [](CKordelDoc& d) { d.m_nLossMethod = kLossLrfd3rd; },
         {
             // RE1 = log10(24 x 0.75) / 40 x (202.5 / 243 - 0.55) x 202.5 = 0.031382 x 57.375
             {"RE1", RE1, 1.8005},
             // ES, Eq. C5.9.5.2.3a-1 with fpbt = 202.5 - 1.8005 = 200.6995, em = 32.3778, Mg = M0:
             //   [5.508 x 200.6995 x 1,349,957 - 12 x 32.3778 x 1122.137 x 767]
             //   / [5.508 x 1,349,957 + 767 x 545894 x 4286.83 / 28500] = 16.4442
             {"ES", ES, 16.4442},
             {"SH = 17 - 0.15 x 75", SH, 5.75},
             // Pi = 1115.37 - (16.4442 + 1.8005) x 5.508 = 1014.878;
             // fcgp = 1014.878 / 767 + 1014.878 x 32.3778^2 / 545894 - 12 x 1122.137 x 32.3778
             //        / 545894 = 1.32318 + 1.94895 - 0.79867 = 2.47346
             {"Pi", [](const CKordelDoc& d) { return d.m_adLossWork[kLossWorkPi]; }, 1014.878},
             {"fcgp", Fcgp, 2.47346},
             // dfcdp = 12 [1240.3125 x 32.3778 / 545894 + (230.147 + 268.734) x (55.4766 - 4.2222)
             //         / 1,120,102] = 0.88278 + 0.27394 = 1.15671
             {"-dfcdp", [](const CKordelDoc& d) { return d.m_adLossCreep[kCreepMinusDfcdp]; },
              -1.15671},
             {"Sps = 545894 / 32.3778",
              [](const CKordelDoc& d) { return d.m_adLossWork[kLossWorkSps]; }, 16860.144},
             {"Scps = 1,120,102 / 51.2544",
              [](const CKordelDoc& d) { return d.m_adLossCreep[kCreepCompositeModulus]; },
              21853.80},
             // CR = 12 x 2.47346 - 7 x 1.15671 = 29.6815 - 8.0970
             {"CR", CR, 21.5845},
             // RE2 = 0.3 (20 - 0.4 x 16.4442 - 0.2 (5.75 + 21.5845)) = 0.3 x 7.95542
             {"RE2", RE2, 2.38663},
             {"release = ES + RE1", Release, 18.2448},
             {"final = ES + SH + CR + RE2", Final, 46.1653},
             {"release % = 18.2448 / 202.5", ReleasePercent, 9.00975},
             {"final % = 46.1653 / 202.5", FinalPercent, 22.7977},
         }},
        {"Standard Specifications refined estimate",
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossStandardSpecs;
             d.m_nSpecification = kSpecStandard;
         },
         {
             {"RE1 = 1.25527 / 45 x 57.375", RE1, 1.60047},
             // fpbt = 200.8995: ES = 16.4653; Pi = 1115.37 - 18.0658 x 5.508 = 1015.863;
             // fcgp = 2.47663; CR = 29.7196 - 8.0970 = 21.6226
             {"ES", ES, 16.4653},
             {"CR", CR, 21.6226},
             // RE2 = 5 - 0.1 x 16.4653 - 0.05 (5.75 + 21.6226) = 5 - 1.64653 - 1.36863
             {"RE2", RE2, 1.98484},
             {"release = 16.4653 + 1.6005", Release, 18.0658},
             {"final = 16.4653 + 5.75 + 21.6226 + 1.9848", Final, 45.8228},
         }},
        {"refined estimate, stress-relieved strand",
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossLrfd3rd;
             d.m_nStrandKind = kStrandStressRelieved;
         },
         {
             {"RE1 = 1.25527 / 10 x 57.375", RE1, 7.20213},
             // fpbt = 195.2979: ES = 15.8738; Pi = 1115.37 - 23.0760 x 5.508 = 988.268;
             // fcgp = 2.38766; CR = 28.6519 - 8.0970 = 20.5549
             {"ES", ES, 15.8738},
             {"CR", CR, 20.5549},
             // RE2 = 20 - 0.4 x 15.8738 - 0.2 (5.75 + 20.5549) = 20 - 6.3495 - 5.2610
             {"RE2", RE2, 8.38948},
             {"release", Release, 23.0760},
             {"final", Final, 50.5682},
         }},
        {"LRFD detailed, deck shrinkage by the specification's equations",
         detailed,
         {
             // Kid = 1 / (1 + 6.64832 x 5.508 / 767 x 2.47293 x (1 + 0.7 x 1.6)) = 1 / 1.25030
             {"Kid", [](const CKordelDoc& d) { return d.m_adLossIntermediate[kIntermediateKid]; },
              0.79981},
             {"SR = 0.0002 x 28500 x 0.79981",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedSR); }, 4.55892},
             // e3 = 35.3379 - 4.2222 = 31.1157; fcgp = 1115.37 / 798.111 + 1115.37 x 31.1157^2
             //      / 577360 - 12 x 1101.064 x 31.1157 / 577360 = 1.39749 + 1.87040 - 0.71207
             {"fcgp", Fcgp, 2.55582},
             {"CR = 6.64832 x 2.55582 x 0.9 x 0.79981",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedCR); }, 12.2312},
             {"R1, low-relaxation", [](const CKordelDoc& d) { return Detailed(d, kDetailedR1); },
              1.2},
             {"transfer to deck = 4.5589 + 12.2312 + 1.2",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedToDeck); }, 17.9901},
             {"transfer to deck, % of fpj",
              [](const CKordelDoc& d) { return d.m_adTotalLoss[kTotalLossToDeckPercent]; },
              8.88401},
             // Kdf = 1 / (1 + 6.64832 x 5.508 / 1472.45 x (1 + 1472.45 x 51.2544^2 / 1,120,102)
             //       x 2.12) = 1 / (1 + 0.024870 x 4.45806 x 2.12)
             {"Kdf", [](const CKordelDoc& d) { return d.m_adLossIntermediate[kIntermediateKdf]; },
              0.80985},
             {"SD = 0.00025 x 28500 x 0.80985",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedSD); }, 5.77019},
             // dfcd = -17.9901 x 5.508 / 767 x 2.47293 - 12 x 1240.3125 x (35.4628 - 4.2222)
             //        / 574246 - 12 x 498.881 x (54.5228 - 4.2222) / 1,192,194
             //      = -0.31948 - 0.80972 - 0.25258
             {"dfcd", [](const CKordelDoc& d) { return d.m_adLossIntermediate[kIntermediateDfcd]; },
              -1.38178},
             // CD = 6.64832 x 2.55582 x (1.6 - 0.9) x 0.80985 + 6.06902 x (-1.38178) x 1.2 x
             //      0.80985 = 9.63268 - 8.14984
             {"CD", [](const CKordelDoc& d) { return Detailed(d, kDetailedCD); }, 1.48284},
             // Ad = 8 x 108 = 864 in2; ed = 80 - 55.4766 - 4 = 20.5234 in; force = 0.0004 x 864
             // x 3834.25 / (1 + 0.7 x 1.5) = 646.399 kip; dfcdf = 646.399 x (1 / 1472.45 -
             // 51.2544 x 20.5234 / 1,120,102) = -0.168054; SS = -6.06902 x (-0.168054) x
             // 0.80985 x (1 + 0.7 x 1.2)
             {"Ad", [](const CKordelDoc& d) { return Approx(d, kApproxDeckArea); }, 864.0},
             {"ed", [](const CKordelDoc& d) { return Approx(d, kApproxDeckEccentricity); },
              20.5234},
             {"dfcdf",
              [](const CKordelDoc& d) { return d.m_adLossIntermediate[kIntermediateDfcdf]; },
              -0.168054},
             {"SS", [](const CKordelDoc& d) { return Detailed(d, kDetailedSS); }, 1.51982},
             {"no deck force", [](const CKordelDoc& d) { return d.m_dDeckShrinkageForce; }, 0.0},
             {"deck to final = 5.7702 + 1.4828 + 1.2 - 1.5198",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedDeckToFinal); }, 6.93321},
             {"deck to final, % of fpj",
              [](const CKordelDoc& d) { return d.m_adTotalLoss[kTotalLossDeckToFinalPercent]; },
              3.42381},
             {"ES = 6.64832 x 2.55582",
              [](const CKordelDoc& d) { return Approx(d, kApproxDetailedEs); }, 16.9918},
             // Elastic gains: 6.06902 x 12 x 1240.3125 x 31.2406 / 574246; 6.06902 x 12 x
             // 498.881 x 50.3006 / 1,192,194; 6.06902 x 12 x 2000 x 50.3006 / 1,192,194
             {"gain of the deck",
              [](const CKordelDoc& d) { return Approx(d, kApproxGainNonComposite); }, 4.91419},
             {"gain of barrier and wearing surface",
              [](const CKordelDoc& d) { return Approx(d, kApproxGainComposite); }, 1.53293},
             {"gain of the live load",
              [](const CKordelDoc& d) { return Approx(d, kApproxGainLiveLoad); }, 6.14547},
             {"release = ES", Release, 16.9918},
             // 17.9901 + 6.9332 + 16.9918 - 4.9142 - 1.5329 - 6.1455
             {"final", Final, 29.3225},
             {"final %", FinalPercent, 14.4803},
         }},
        {"LRFD detailed with the PCI deck force",
         [detailed](CKordelDoc& d) {
             detailed(d);
             d.m_nDetailedLossBasis = kDeckShrinkagePciGuidelines;
         },
         {
             {"deck force", [](const CKordelDoc& d) { return d.m_dDeckShrinkageForce; }, 646.399},
             {"SS stays 0", [](const CKordelDoc& d) { return Detailed(d, kDetailedSS); }, 0.0},
             {"dfcdf stays 0",
              [](const CKordelDoc& d) { return d.m_adLossIntermediate[kIntermediateDfcdf]; }, 0.0},
             {"final = 29.3225 + 1.5198", Final, 30.8424},
         }},
        {"LRFD detailed without the elastic gain of the live load",
         [detailed](CKordelDoc& d) {
             detailed(d);
             d.m_bOmitElasticGain = 1;
         },
         {
             {"gain of the live load",
              [](const CKordelDoc& d) { return Approx(d, kApproxGainLiveLoad); }, 0.0},
             {"final = 29.3225 + 6.1455", Final, 35.4680},
         }},
        {"LRFD detailed, stress-relieved strand",
         [detailed](CKordelDoc& d) {
             detailed(d);
             d.m_nStrandKind = kStrandStressRelieved;
         },
         {
             // fpt = 202.5 - 16.9918 = 185.508; R1 = 185.508 / 7 x (185.508 / 243 - 0.55)
             {"R1", [](const CKordelDoc& d) { return Detailed(d, kDetailedR1); }, 5.65557},
             {"R2 = R1", [](const CKordelDoc& d) { return Detailed(d, kDetailedR2); }, 5.65557},
             // transfer to deck 4.5589 + 12.2312 + 5.6556 = 22.4457; dfcd and CD follow:
             // dfcd = -1.46091, CD = 1.01616; deck to final 5.7702 + 1.0162 + 5.6556 - 1.5198
             {"transfer to deck", [](const CKordelDoc& d) { return Detailed(d, kDetailedToDeck); },
              22.4457},
             {"final = 22.4457 + 10.9221 + 16.9918 - 12.5926", Final, 37.7670},
         }},
        {"LRFD approximate, composite deck",
         [](CKordelDoc& d) { d.m_nLossMethod = kLossLrfd6thApproximate; },
         {
             // ES as the refined estimate with fpbt = fpj = 202.5 (no relaxation before transfer)
             {"ES", ES, 16.6344},
             {"gamma_h = 1.7 - 0.75", [](const CKordelDoc& d) { return Approx(d, kApproxGammaH); },
              0.95},
             {"gamma_st = 5 / 6", [](const CKordelDoc& d) { return Approx(d, kApproxGammaSt); },
              0.833333},
             {"creep 10 x 202.5 x 5.508 / 767 x 0.95 x 0.83333",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedCD); }, 11.5124},
             {"shrinkage 12 x 0.95 x 0.83333",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedSD); }, 9.5},
             {"relaxation", [](const CKordelDoc& d) { return Detailed(d, kDetailedR2); }, 2.4},
             {"long-term", [](const CKordelDoc& d) { return Detailed(d, kDetailedDeckToFinal); },
              23.4124},
             {"nothing from transfer to deck",
              [](const CKordelDoc& d) { return Detailed(d, kDetailedToDeck); }, 0.0},
             {"long-term, % of fpj",
              [](const CKordelDoc& d) { return d.m_adTotalLoss[kTotalLossDeckToFinalPercent]; },
              11.5617},
             {"release = ES", Release, 16.6344},
             {"final = 16.6344 + 23.4124", Final, 40.0468},
         }},
        {"LRFD approximate, strands transformed",
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossLrfd6thApproximate;
             d.m_nTransformStrandsMode = kTransformAll;
         },
         {
             // ES on case 3 with e = 31.1157 (kept for the report, not counted as a loss)
             {"ES", ES, 15.2636},
             {"release: none", Release, 0.0},
             {"final = long-term", Final, 23.4124},
         }},
        {"LRFD approximate, I-girder without a composite deck: the lump sum 26",
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossLrfd6thApproximate;
             d.m_bCompositeDeck = 0;
         },
         {
             {"long-term", [](const CKordelDoc& d) { return Detailed(d, kDetailedDeckToFinal); },
              26.0},
             {"no gamma_h", [](const CKordelDoc& d) { return Approx(d, kApproxGammaH); }, 0.0},
             {"final = 16.6344 + 26", Final, 42.6344},
             {"final % = 42.6344 / 202.5", FinalPercent, 21.0540},
         }},
        {"LRFD approximate, T-beam without a composite deck, f'c = 6: the lump sum 33",
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossLrfd6thApproximate;
             d.m_bCompositeDeck = 0;
             d.m_nSuperstructureType = kLrfdTeeBeamNonComposite;
         },
         {
             {"final = 16.6344 + 33", Final, 49.6344},
         }},
        {"specified percentages pass straight through",
         [](CKordelDoc& d) {
             d.m_nLossMode = kLossesSpecified;
             d.m_nLossMethod = kLossLrfd6thDetailed;
         },
         {
             {"release = 10 % of 202.5", Release, 20.25},
             {"final = 25 % of 202.5", Final, 50.625},
             {"release %", ReleasePercent, 10.0},
             {"final %", FinalPercent, 25.0},
             {"no elastic shortening", ES, 0.0},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.setup(*doc);
        Run();
        for (const Check& k : c.checks) {
            const double actual = k.get(*doc);
            const double tol = std::abs(k.expected) > 100 ? 1e-5 * std::abs(k.expected) : kKsiTol;
            EXPECT_NEAR(actual, k.expected, tol)
                << k.what << ": actual " << actual << ", expected " << k.expected;
        }
        EXPECT_TRUE(host.Messages().empty()) << host.Messages().front().text;
    }
}

TEST_F(LossesTest, DetailedElasticGainUsesTheGirderSectionOfTheDeckStage) {
    // The gain of the non-composite loads takes the centroid and the inertia of the same section,
    // the girder in service (case 4): 6.06902 x 12 x 1240.3125 x 31.2406 / 574246 = 4.91419 ksi.
    // With the inertia of the release section (577,360) it would be 4.88769.
    doc->m_nLossMethod = kLossLrfd6thDetailed;
    Run();
    EXPECT_NEAR(doc->m_adLossApprox[kApproxGainNonComposite], 4.91419, 1e-4);
}

TEST_F(LossesTest, NothingToLoseGivesZerosWithoutMessages) {
    // No strands at all: no groups, no strand count. Every method gives finite values and shows
    // nothing.
    for (int method :
         {kLossStandardSpecs, kLossLrfd3rd, kLossLrfd6thDetailed, kLossLrfd6thApproximate}) {
        SCOPED_TRACE(method);
        Reset();
        doc->m_nStrandGroupCount = 0;
        doc->m_nStrandCount = 0;
        doc->m_nLossMethod = method;
        Run();
        EXPECT_EQ(doc->m_dStrandArea, 0.0);
        EXPECT_EQ(doc->m_adJackingForceAtStation[kStationMidspan], 0.0);
        for (double v : doc->m_adTotalLoss) EXPECT_TRUE(std::isfinite(v));
        for (double v : doc->m_adLossDetailed) EXPECT_TRUE(std::isfinite(v));
        for (double v : doc->m_adLossApprox) EXPECT_TRUE(std::isfinite(v));
        EXPECT_TRUE(std::isfinite(doc->m_adLossElasticShortening[kElasticFcgp]));
        EXPECT_EQ(doc->m_adLossElasticShortening[kElasticLoss], 0.0)
            << "ES = max(-12 e M0 A / (A I Eci / Ep), 0)";
        EXPECT_TRUE(host.Messages().empty());
    }
    // The refined estimate keeps the losses that are stresses of a strand: RE1 = 1.8005 at
    // release; SH = 5.75 and RE2 = 0.3 x (20 - 0.2 x 5.75) = 5.655 at final (ES = 0, and CR = 0
    // since fcgp = -12 M0 e / I is tension).
    Reset();
    doc->m_nStrandGroupCount = 0;
    doc->m_nStrandCount = 0;
    Run();
    EXPECT_NEAR(doc->m_adTotalLoss[kTotalLossRelease], 1.8005, kKsiTol);
    EXPECT_NEAR(doc->m_adTotalLoss[kTotalLossFinal], 5.75 + 5.655, kKsiTol);
}

TEST_F(LossesTest, NoJackingStressIsReportedOnceAndGivesNoLoss) {
    doc->m_dPullFraction = 0.0;
    Run();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "Prestress losses: the jacking stress of the strands (pull fraction x fpu) is 0; the "
              "losses are taken as 0.");
    EXPECT_EQ(host.Messages()[0].buttons, platform::MsgButtons::Ok);
    for (double v : doc->m_adTotalLoss) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(doc->m_dStrandStressJacking, 0.0);
}

TEST_F(LossesTest, ForceEntryTakesTheStrandAreaFromTheJackingForce) {
    // P-force entry of 1000 kip: Aps = 1000 / 202.5 = 4.93827 in2, whatever the strand count.
    doc->m_nPretensionEntryMode = kEntryPrestressForce;
    doc->m_dPForceJacking = 1000.0;
    doc->m_nLossMode = kLossesSpecified;
    Run();
    EXPECT_NEAR(doc->m_dStrandArea, 4.93827, 1e-5);
    EXPECT_NEAR(doc->m_adTotalLoss[kTotalLossFinal], 50.625, 1e-12);
}

TEST_F(LossesTest, StrandsAtTheCentroidNeedNoDivisionByTheEccentricity) {
    // e = 0 at midspan: Sps = I / e has no value and is kept as 0; fcgp = Pi / A.
    Run();
    doc->m_adStrandEccentricity[kStationMidspan][kEccentricityRelease] = 0.0;
    doc->ComputeLosses();
    const double Pi = doc->m_adLossWork[kLossWorkPi];
    EXPECT_EQ(doc->m_adLossWork[kLossWorkSps], 0.0);
    EXPECT_NEAR(doc->m_adLossElasticShortening[kElasticFcgp], Pi / 767.0, 1e-12);
    EXPECT_TRUE(std::isfinite(doc->m_adTotalLoss[kTotalLossFinal]));
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(LossesTest, NoValueOfAnEarlierRunSurvives) {
    doc->m_nLossMethod = kLossLrfd6thDetailed;
    doc->m_nDetailedLossBasis = kDeckShrinkagePciGuidelines;
    Run();
    ASSERT_GT(doc->m_dDeckShrinkageForce, 0.0);
    doc->m_adLossSecondStage[kSecondStageLoss] = 12.0;  // as a post-tensioned design leaves it
    doc->m_nLossMethod = kLossLrfd3rd;
    Run();
    EXPECT_EQ(doc->m_dDeckShrinkageForce, 0.0);
    EXPECT_EQ(doc->m_adLossSecondStage[kSecondStageLoss], 0.0);
    for (double v : doc->m_adLossDetailed) EXPECT_EQ(v, 0.0);
    for (double v : doc->m_adLossIntermediate) EXPECT_EQ(v, 0.0);
    // A method number the stage does not know computes nothing.
    doc->m_nLossMethod = 5;
    Run();
    for (double v : doc->m_adTotalLoss) EXPECT_EQ(v, 0.0);
}

TEST_F(LossesTest, PostTensionedGirderTakesItsOwnRoad) {
    // With tendons the pretensioned-only road is not taken; without tendons it is, whatever the
    // prestressing type says.
    doc->m_nPrestressType = kPostTensioned;
    doc->m_nTendonCount = 1;
    Run();
    // The tendon jacking stress (0.9 x 243 ksi) is set on the post-tensioned road only.
    EXPECT_NEAR(doc->m_adPtTotalLoss[kPtJackingStress], 218.7, 1e-9);
    doc->m_nTendonCount = 0;
    Run();
    EXPECT_NEAR(doc->m_adLossElasticShortening[kElasticLoss], 16.4442, kKsiTol);
}

}  // namespace
}  // namespace kordel::test
