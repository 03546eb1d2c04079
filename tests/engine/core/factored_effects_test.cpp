// Factored strength effects from hand load-effect tables on example design 1 (LRFD defaults:
// Strength I 1.25 DC, 1.5 DW, 1.75 LL; Strength II 1.25, 1.5, 1.35; restraint 0.5): Strength I
// at midspan and at the critical section, the shears held near the supports, Strength II only
// when asked, the load modifier, the shear-design pairs and the continuous-girder moments; the
// hogging of a simple span's overhangs; and the end bearings of example 3's end spans run past
// their bearings, against statics.
#include "engine/core/moment_sign.h"
#include "test_support.h"

namespace kordel::test {
namespace {

constexpr double kTol = 1e-6;  // kip-ft, kip

class FactoredEffectsTest : public EngineTest {
  protected:
    void SetUp() override {
        frame.m_nSeedChoice = SeedSimpleSpan;
        doc = NewDoc();
        ASSERT_TRUE(doc->OnNewDocument());
        ASSERT_EQ(doc->m_dStrengthIDeadLoadFactor, 1.25);
        ASSERT_EQ(doc->m_dStrengthIWearingSurfaceFactor, 1.5);
        ASSERT_EQ(doc->m_dStrengthILiveLoadFactor, 1.75);
        ASSERT_EQ(doc->m_dStrengthIIDeadLoadFactor, 1.25);
        ASSERT_EQ(doc->m_dStrengthIIWearingSurfaceFactor, 1.5);
        ASSERT_EQ(doc->m_dStrengthIILiveLoadFactor, 1.35);
        ASSERT_EQ(doc->m_dRestrainingMomentFactor, 0.5);
        ASSERT_LT(doc->m_adStationX[kStationLeftBearingFace],
                  doc->m_adStationX[kStationLeftCritical]);
        SetHandEffects();
    }

    /// Every table 0 but for these hand values.
    /// Midspan: M1 1101.064, M2 1240.3125, M6 230.147 (DC = 2571.5235), M7 268.734, M13 2000,
    /// M15 100, M18 2000, M19 1900.
    /// Left critical section (station 103): M1 200, M2 220, M6 40 (DC = 460), M7 48, M13 400,
    /// M15 20, M18 400, M19 380; V1 40, V2 45, V6 8 (DC = 93), V7 9, V13 60, V15 3, V18 62,
    /// V19 55. Right bearing (station 100, outside the right critical section): V1 -40.
    void SetHandEffects() {
        for (int i = 0; i < kStationCount; ++i) {
            doc->m_aMoment[i] = {};
            doc->m_aShear[i] = {};
            for (int k = 0; k < kVehicleEnvelopeEntries; ++k)
                doc->m_aVehicle2Moment[i][k] = doc->m_aVehicle2Shear[i][k] = 0.0;
        }
        LoadEffectRecord& M = doc->m_aMoment[kStationMidspan];
        M[kCaseGirder] = 1101.064;
        M[kCaseDeck] = 1240.3125;
        M[kCaseBarriers] = 230.147;
        M[kCaseWearingSurface] = 268.734;
        M[kCaseLiveLoad] = 2000.0;
        M[kCasePedestrian] = 100.0;
        M[kCaseLiveLoadGoverning] = 2000.0;
        M[kCaseLiveLoadConcurrent] = 1900.0;
        LoadEffectRecord& Mc = doc->m_aMoment[kStationLeftCritical];
        Mc[kCaseGirder] = 200.0;
        Mc[kCaseDeck] = 220.0;
        Mc[kCaseBarriers] = 40.0;
        Mc[kCaseWearingSurface] = 48.0;
        Mc[kCaseLiveLoad] = 400.0;
        Mc[kCasePedestrian] = 20.0;
        Mc[kCaseLiveLoadGoverning] = 400.0;
        Mc[kCaseLiveLoadConcurrent] = 380.0;
        LoadEffectRecord& Vc = doc->m_aShear[kStationLeftCritical];
        Vc[kCaseGirder] = 40.0;
        Vc[kCaseDeck] = 45.0;
        Vc[kCaseBarriers] = 8.0;
        Vc[kCaseWearingSurface] = 9.0;
        Vc[kCaseLiveLoad] = 60.0;
        Vc[kCasePedestrian] = 3.0;
        Vc[kCaseLiveLoadGoverning] = 62.0;
        Vc[kCaseLiveLoadConcurrent] = 55.0;
        doc->m_aShear[kStationRightBearing][kCaseGirder] = -40.0;
        // Entries not part of the dead-load sums: the girder on the release span.
        doc->m_aMoment[kStationMidspan][kCaseGirderRelease] = 5000.0;
        doc->m_aShear[kStationLeftCritical][kCaseGirderRelease] = 500.0;
    }

    std::unique_ptr<CKordelDoc> doc;
};

// Midspan Strength I: 1.25 x 2571.5235 = 3214.404375, 1.5 x 268.734 = 403.101, so the factored
// dead load is 3617.505375; live 1.75 x (2000 + 100) = 3675: Mu = 7292.505375 kip-ft.
constexpr double kDeadMidspan = 3617.505375;
constexpr double kMuMidspan = 7292.505375;

TEST_F(FactoredEffectsTest, StrengthIAtMidspanAndAtTheCriticalSection) {
    doc->ComputeFactoredEffects();
    const int m = kStationMidspan;
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthIPositive], kMuMidspan, kTol);
    // governing moment M18 = 2000: the same; concurrent M19 = 1900: 3617.505375 + 1.75 x 2000
    EXPECT_NEAR(doc->m_aFactoredMomentByGroup[m][kStrengthIPositive], kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_aFactoredWork3[m][kStrengthIPositive], kDeadMidspan + 3500.0, kTol);
    // negative group on a simple span: dead and pedestrian only, 3617.505375 + 175
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthINegative], kDeadMidspan + 175.0, kTol);
    EXPECT_NEAR(doc->m_adMu[m], kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_adMuStrengthI[m], kMuMidspan, kTol);

    const int c = kStationLeftCritical;
    // Mu = 1.25 x 460 + 1.5 x 48 + 1.75 x 420 = 575 + 72 + 735 = 1382
    EXPECT_NEAR(doc->m_aMuFlexure[c][kStrengthIPositive], 1382.0, kTol);
    // Vu = 1.25 x 93 + 1.5 x 9 + 1.75 x (60 + 3) = 116.25 + 13.5 + 110.25 = 240
    EXPECT_NEAR(doc->m_aFactoredShearMagnitude[c][kStrengthIPositive], 240.0, kTol);
    // with V19: 129.75 + 1.75 x 58 = 231.25; with V18: 129.75 + 1.75 x 65 = 243.5
    EXPECT_NEAR(doc->m_aFactoredWork1[c][kStrengthIPositive], 231.25, kTol);
    EXPECT_NEAR(doc->m_aFactoredWork2[c][kStrengthIPositive], 243.5, kTol);
    // negative group: 129.75 + 1.75 x 3 = 135; the larger, 240, is Strength I's
    EXPECT_NEAR(doc->m_aFactoredShearMagnitude[c][kStrengthINegative], 135.0, kTol);
    EXPECT_NEAR(doc->m_adVuStrengthI[c], 240.0, kTol);
    EXPECT_NEAR(doc->m_adVu[c], 240.0, kTol);
    EXPECT_NEAR(doc->m_adMu[c], 1382.0, kTol);

    // Shear design pairs at the critical section: the governing moment (1.25 x 460 + 72 +
    // 1.75 x 420 = 1382) with |Vu| from V19 (231.25); the governing shear (243.5) with the
    // moment from M19 (647 + 1.75 x 400 = 1347).
    EXPECT_NEAR(doc->m_aFactoredForShear1[c][kShearDesignGoverning], 1382.0, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear2[c][kShearDesignConcurrent], 231.25, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear2[c][kShearDesignGoverning], 243.5, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear1[c][kShearDesignConcurrent], 1347.0, kTol);
}

TEST_F(FactoredEffectsTest, ShearsNearTheSupportsHeldAtTheCriticalSections) {
    doc->ComputeFactoredEffects();
    const double xLeft = doc->m_adStationX[kStationLeftCritical];
    const double xRight = doc->m_adStationX[kStationRightCritical];
    int held = 0;
    for (int i = 0; i < kStationCount; ++i) {
        const int from = doc->m_adStationX[i] < xLeft    ? int{kStationLeftCritical}
                         : doc->m_adStationX[i] > xRight ? int{kStationRightCritical}
                                                         : -1;
        if (from < 0) continue;
        ++held;
        for (int j = 0; j < kStrengthGroupCount; ++j) {
            EXPECT_EQ(doc->m_aFactoredShearMagnitude[i][j], doc->m_aFactoredShearMagnitude[from][j])
                << "station " << i << " group " << j;
            EXPECT_EQ(doc->m_aFactoredWork1[i][j], doc->m_aFactoredWork1[from][j]) << i;
            EXPECT_EQ(doc->m_aFactoredWork2[i][j], doc->m_aFactoredWork2[from][j]) << i;
        }
    }
    EXPECT_GE(held, 4);  // stations 0, 100, the bearing faces and transfer points at least
    // The left bearing and face take station 103's 240 kip; the right bearing's own 1.25 x 40 =
    // 50 kip is replaced by station 106's 0.
    EXPECT_NEAR(doc->m_adVu[kStationLeftBearing], 240.0, kTol);
    EXPECT_NEAR(doc->m_adVu[kStationLeftBearingFace], 240.0, kTol);
    EXPECT_EQ(doc->m_adVu[kStationRightBearing], 0.0);
}

TEST_F(FactoredEffectsTest, StrengthIIOnlyWhenAsked) {
    // Vehicle 2 at midspan: E2M+ = 3000 gives 3617.505375 + 1.35 x 3000 = 7667.505375, more than
    // Strength I's 7292.505375; at the critical section E2V+ = 100 gives 129.75 + 135 = 264.75.
    doc->m_aVehicle2Moment[kStationMidspan][kVehiclePositive] = 3000.0;
    doc->m_aVehicle2Moment[kStationMidspan][kVehicleGoverning] = 3000.0;
    doc->m_aVehicle2Shear[kStationLeftCritical][kVehiclePositive] = 100.0;
    doc->m_aVehicle2Shear[kStationLeftCritical][kVehicleGoverning] = 100.0;
    const int m = kStationMidspan, c = kStationLeftCritical;

    doc->m_bIncludeStrengthII = 0;
    doc->ComputeFactoredEffects();
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthIPositive], kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthIIPositive], 7667.505375, kTol);  // computed, unused
    EXPECT_NEAR(doc->m_adMu[m], kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_adVu[c], 240.0, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear1[m][kShearDesignGoverning], kMuMidspan, kTol);

    doc->m_bIncludeStrengthII = 1;
    doc->ComputeFactoredEffects();
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthIPositive], 7667.505375, kTol);
    EXPECT_NEAR(doc->m_aMuStrengthI[m][kStrengthMomentPositive], kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_aMuStrengthII[m][kStrengthMomentPositive], 7667.505375, kTol);
    EXPECT_NEAR(doc->m_aFactoredShearMagnitude[c][kStrengthIPositive], 264.75, kTol);
    EXPECT_NEAR(doc->m_adVu[c], 264.75, kTol);  // Strength II governs the shear
    // Its moment: Strength II at 103, 575 + 72 + 0 (no vehicle-2 moment there) = 647
    EXPECT_NEAR(doc->m_adMu[c], 647.0, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear1[m][kShearDesignGoverning], 7667.505375, kTol);
    EXPECT_NEAR(doc->m_aFactoredForShear2[c][kShearDesignGoverning], 264.75, kTol);
}

TEST_F(FactoredEffectsTest, LoadModifierUnderEachSpecification) {
    doc->m_dLoadModDuctility = 1.05;
    doc->m_dLoadModRedundancy = 1.0;
    doc->m_dLoadModImportance = 0.95;
    doc->ComputeFactoredEffects();
    // eta = 1.05 x 1.0 x 0.95 = 0.9975
    EXPECT_NEAR(doc->m_aMuFlexure[kStationMidspan][kStrengthIPositive], 0.9975 * kMuMidspan, kTol);
    EXPECT_NEAR(doc->m_adVu[kStationLeftCritical], 0.9975 * 240.0, kTol);

    // eta = 1 whatever the modifiers say; the LRFD factors kept as entered, not the code's.
    doc->m_bAutoFactors = 0;
    doc->m_nSpecification = kSpecStandard;
    doc->ComputeFactoredEffects();
    EXPECT_NEAR(doc->m_aMuFlexure[kStationMidspan][kStrengthIPositive], kMuMidspan, kTol);
}

// A simple span's negative envelope is its hogging alone: 0 where the span sags, the whole
// factored dead load where it hogs over an overhang; its pier moments are none of its business.
// At the left bearing: girder -39.95, deck -45, barriers -8.35, wearing surface -9.75 (the
// cantilever of a 10-ft end, -w 10^2 / 2): 1.25 (-93.3) + 1.5 (-9.75) = -131.25.
TEST_F(FactoredEffectsTest, SimpleSpanHogsOnlyOverItsOverhangs) {
    doc->m_dLeftPierMoment = 123.0;
    doc->m_dRightPierMoment = 456.0;
    LoadEffectRecord& M = doc->m_aMoment[kStationLeftBearing];
    M[kCaseGirder] = -39.95;
    M[kCaseDeck] = -45.0;
    M[kCaseBarriers] = -8.35;
    M[kCaseWearingSurface] = -9.75;
    doc->ComputeFactoredEffects();
    for (int i = 0; i < kStationCount; ++i) {
        if (i == kStationLeftBearing) continue;
        for (int j = 0; j < kStrengthGroupCount; ++j)
            EXPECT_EQ(doc->m_aFactoredMomentEnvelope[i][j], 0.0) << i << " " << j;
    }
    const double* Mneg = doc->m_aFactoredMomentEnvelope[kStationLeftBearing];
    EXPECT_NEAR(Mneg[kStrengthINegative], -131.25, kTol);
    EXPECT_NEAR(Mneg[kStrengthIINegative], -131.25, kTol);
    // the same moment as the positive envelope and the shear design's at that station
    EXPECT_NEAR(doc->m_aMuFlexure[kStationLeftBearing][kStrengthIPositive], -131.25, kTol);
    EXPECT_NEAR(doc->m_adMu[kStationLeftBearing], -131.25, kTol);
    EXPECT_EQ(doc->m_dLeftPierMoment, 123.0);
    EXPECT_EQ(doc->m_dRightPierMoment, 456.0);
}

// The middle span of three, between two piers.
TEST_F(FactoredEffectsTest, ContinuousGirderNegativeMoments) {
    doc->m_bContinuous = 1;
    doc->m_nSpans = 3;
    doc->m_nCurrentSpan = 2;
    LoadEffectRecord& M = doc->m_aMoment[kStationMidspan];
    M[kCaseLiveLoadNegative] = -3000.0;
    M[kCaseRestraintPositive] = 50.0;
    M[kCaseRestraintNegative] = -100.0;
    // Left pier: S0 -100, S1 -50, S2 -10, S12 -800, S13 -20, S17 -30; right pier: S12 -600.
    double* left = doc->m_aSpanEnvelope1[2][0];
    double* right = doc->m_aSpanEnvelope1[2][kSpanTenthPoints - 1];
    for (int k = 0; k < kSpanEnvelopeValues; ++k) left[k] = right[k] = 0.0;
    left[kSpanBarrier] = -100.0;
    left[kSpanWearingSurface] = -50.0;
    left[kSpanOtherComposite] = -10.0;
    left[kSpanDesignMin] = -800.0;
    left[kSpanPedestrian] = -20.0;
    left[kSpanValue17] = -30.0;
    right[kSpanDesignMin] = -600.0;
    doc->ComputeFactoredEffects();
    const int m = kStationMidspan;
    // group 0: 7292.505375 + 0.5 x 50 = 7317.505375
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthIPositive], kMuMidspan + 25.0, kTol);
    // group 2: the sagging dead loads lessen the negative moment and take their least factors,
    // 0.90 x 2571.5235 + 0.65 x 268.734 - 50 + 1.75 x (-3000 + 100) = 2314.37115 + 174.6771
    // - 50 - 5075 = -2635.95175, and it is the design moment of the continuous girder
    EXPECT_NEAR(doc->m_aMuFlexure[m][kStrengthINegative], -2635.95175, kTol);
    EXPECT_NEAR(doc->m_adMuStrengthI[m], -2635.95175, kTol);
    // composite negative moment: 0.90 x 230.147 + 0.65 x 268.734 - 50 - 5075 = 207.1323
    // + 174.6771 - 5125 = -4743.1906
    EXPECT_NEAR(doc->m_aFactoredMomentEnvelope[m][kStrengthINegative], -4743.1906, kTol);
    EXPECT_NEAR(doc->m_aMuStrengthIEnd[m][kStrengthMomentNegativeComposite], -4743.1906, kTol);
    // Strength II negative without vehicle 2; this one table keeps the pedestrian load under the
    // Strength II live-load factor. The moment sags whatever the factors (207.1323 + 174.6771
    // - 50 + 135 = 466.8094 at the least), and the loads that add to it take their greatest:
    // 287.68375 + 403.101 - 50 + 1.35 x 100 = 775.78475
    EXPECT_NEAR(doc->m_aFactoredMomentEnvelope[m][kStrengthIINegative], 775.78475, kTol);
    // Piers: 1.25 x (-110) + 1.5 x (-50) + 0.5 x (-30) + 1.75 x (-820) = -1662.5; right
    // 1.75 x -600 = -1050
    EXPECT_NEAR(doc->m_dLeftPierMoment, -1662.5, kTol);
    EXPECT_NEAR(doc->m_dRightPierMoment, -1050.0, kTol);

    // With Strength II the pier takes the larger vehicle: vehicle 2's -900 over vehicle 1's -700.
    doc->m_bIncludeStrengthII = 1;
    doc->m_aSpanEnvelope5[2][0][kSpanDesignMin] = -700.0;
    doc->m_aSpanEnvelope9[2][0][kSpanDesignMin] = -900.0;
    doc->ComputeFactoredEffects();
    // -137.5 - 75 - 15 + 1.75 x (-920) = -1837.5
    EXPECT_NEAR(doc->m_dLeftPierMoment, -1837.5, kTol);
    // the governing negative composite moment: the smaller of -4743.1906 and 775.78475
    EXPECT_NEAR(doc->m_aFactoredMomentEnvelope[m][kStrengthINegative], -4743.1906, kTol);

    // The first span of the chain: its left support is an abutment, no pier, and gives none.
    doc->m_nCurrentSpan = 1;
    doc->m_aSpanEnvelope1[1][0][kSpanDesignMin] = -800.0;
    doc->ComputeFactoredEffects();
    EXPECT_EQ(doc->m_dLeftPierMoment, 0.0);
    // and the last span's right support
    doc->m_nCurrentSpan = 3;
    doc->m_aSpanEnvelope1[3][kSpanTenthPoints - 1][kSpanDesignMin] = -600.0;
    doc->ComputeFactoredEffects();
    EXPECT_EQ(doc->m_dRightPierMoment, 0.0);
}

// The greatest factors are the design's own, entered or the code's; the least are the code's
// (LRFD DC 0.90, DW 0.65), never above an entered greatest; the Standard Specifications set none
// for a flexural member, whose loads keep their one factor. Mid-span of a continuous girder, the
// loads of the hand tables (DC 2571.5235, DW 268.734, restraint -100 at 0.5) under a negative
// live load of -3000 + 100 (pedestrian): the sagging dead loads lessen the negative moment.
TEST_F(FactoredEffectsTest, TheDesignsOwnFactorsAndTheCodesLeast) {
    struct Case {
        const char* what;
        bool standard, entered;
        double DC, DW, LL;  // entered factors
        double Mu;          // the negative group's moment, k-ft
    } cases[] = {
        // 0.90 x 2571.5235 + 0.65 x 268.734 - 50 + 1.75 x (-2900) = -2635.95175
        {"LRFD, automatic", false, false, 0, 0, 0, -2635.95175},
        // entered 1.30 / 1.40 / 1.80: 2314.37115 + 174.6771 - 50 + 1.8 x (-2900) = -2780.95175
        {"LRFD, entered", false, true, 1.3, 1.4, 1.8, -2780.95175},
        // entered below the least, 0.80 / 0.60: 0.8 x 2571.5235 + 0.6 x 268.734 - 50 - 5075
        //   = 2057.2188 + 161.2404 - 5125 = -2906.5408
        {"LRFD, entered below the least", false, true, 0.8, 0.6, 1.75, -2906.5408},
        // Group I, 1.3 D and 2.171 (L + I): 1.3 x (2571.5235 + 268.734) - 50 + 2.171 x (-2900)
        //   = 3692.33475 - 50 - 6295.9 = -2653.56525
        {"Standard Specifications", true, false, 0, 0, 0, -2653.56525},
    };
    doc->m_bContinuous = 1;
    doc->m_nSpans = 3;
    doc->m_nCurrentSpan = 2;
    LoadEffectRecord& M = doc->m_aMoment[kStationMidspan];
    M[kCaseLiveLoadNegative] = -3000.0;
    M[kCaseRestraintNegative] = -100.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.standard) UseStandardSpecifications(*doc);
        doc->m_bAutoFactors = c.entered ? 0 : 1;
        if (c.entered) {
            doc->m_dStrengthIDeadLoadFactor = c.DC;
            doc->m_dStrengthIWearingSurfaceFactor = c.DW;
            doc->m_dStrengthILiveLoadFactor = c.LL;
        }
        doc->ComputeFactoredEffects();
        EXPECT_NEAR(doc->m_aMuFlexure[kStationMidspan][kStrengthINegative], c.Mu, kTol);
    }
}

// The negative envelope takes the loads on the girder alone where they hog, and only there:
// over a pier the girder and deck, placed on simple spans, hog only by the overhang of the
// girder's end past its bearing; at midspan their sagging (1101.064 + 1240.3125) is not set
// against the hogging of the composite loads. At the right bearing, a 1-ft end past the pad:
// girder -0.4, deck -0.45, barriers -20 (continuity), wearing surface -25, restraint -10,
// live -300: 1.25 (-20.85) + 1.5 (-25) + 0.5 (-10) + 1.75 (-300) = -593.5625.
TEST_F(FactoredEffectsTest, ContinuousGirderTakesTheHoggingOfTheGirderAlone) {
    doc->m_bContinuous = 1;
    LoadEffectRecord& M = doc->m_aMoment[kStationRightBearing];
    M[kCaseGirder] = -0.4;
    M[kCaseDeck] = -0.45;
    M[kCaseBarriers] = -20.0;
    M[kCaseWearingSurface] = -25.0;
    M[kCaseRestraintNegative] = -10.0;
    M[kCaseLiveLoadNegative] = -300.0;
    doc->ComputeFactoredEffects();
    EXPECT_NEAR(doc->m_aFactoredMomentEnvelope[kStationRightBearing][kStrengthINegative], -593.5625,
                kTol);
    // midspan: 1.25 x 230.147 + 1.5 x 268.734 + 1.75 x 100 = 865.78475, no girder or deck
    EXPECT_NEAR(doc->m_aFactoredMomentEnvelope[kStationMidspan][kStrengthINegative], 865.78475,
                kTol);
}

/// Example 3 with the girder of end span `span` (1 or 3, the one designed) run `e` ft past its
/// end bearing (span 1's left end, span 3's right end), on the same 105-ft design span; its end
/// at the pier stays 0.5 ft past that bearing, over the 12-in pad.
std::unique_ptr<CKordelDoc> Example3WithEnd(int span, double e) {
    return Example(3, kUnitsUS, [span, e](CKordelDoc& d) {
        const double G = 105.0 + 0.5 + e;
        d.m_nCurrentSpan = span;
        d.m_dGirderLength = d.m_adSpanGirderLength[span] = G;
        if (span == 1) {
            d.m_adGirderOffsetLeft[1] = -e;  // the abutment bearing on the support line
            d.m_adPadOffsetLeft[1] = e;
        } else {
            d.m_adPadOffsetRight[span] = e;  // the abutment bearing on the support line
        }
    });
}

class OverhangingEndTest : public EngineTest {};

// At the end bearing of a continuous girder every dead load hangs its cantilever, by statics
// -w a^2 / 2, a = e past the pad (0 for an end over its 12-in pad, e = 0.5 ft), the girder and
// deck on the girder alone and the composite loads on the chain, which takes the same moment on
// its end support (the three-moment equation with M0 = -w a^2 / 2 given); no live load,
// pedestrian load or restraint moment acts there. Strength I: eta (1.25 (girder + deck +
// barriers) + 1.5 wearing surface); for e = 10 ft, w = 0.799, 0.9, 0.167 and 0.195 klf:
// 1.25 (-39.95 - 45.00 - 8.35) + 1.5 (-9.75) = -131.2 k-ft; for 7.5 ft 0.5625 of it, -73.8; for
// 3 ft 0.09 of it, -11.8. The negative envelope, the positive envelope and the shear design's
// moment are that one moment there, and the abutment gives no pier moment.
TEST_F(OverhangingEndTest, ContinuousGirderEndBearingByStatics) {
    struct Case {
        double e;     // ft, the girder's end past its end bearing
        double hand;  // k-ft, the printed hand value
    };
    const Case cases[] = {{0.5, 0.0}, {3.0, -11.8}, {7.5, -73.8}, {10.0, -131.2}};
    for (int span : {1, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "span " << span << ", end " << c.e << " ft");
            const auto d = Example3WithEnd(span, c.e);
            ASSERT_EQ(d->StrengthLoadModifier(), 1.0);
            ASSERT_EQ(d->m_dStrengthIDeadLoadFactor, 1.25);
            ASSERT_EQ(d->m_dStrengthIWearingSurfaceFactor, 1.5);
            const int i = span == 1 ? kStationLeftBearing : kStationRightBearing;
            const double a = c.e > 0.5 ? c.e : 0.0;  // ft, the overhang past the pad
            const double wDC = d->m_dBeamWeight + d->m_dDeckWeight + d->m_dBarrierLoad;  // klf
            const double statics =
                1.25 * (-wDC * a * a / 2.0) + 1.5 * (-d->m_dWearingSurfaceLoad * a * a / 2.0);
            EXPECT_NEAR(statics, c.hand, 0.05) << "the hand value of the weights";
            const double Mneg = d->m_aFactoredMomentEnvelope[i][kStrengthINegative];
            EXPECT_NEAR(Mneg, statics, 1e-6);
            EXPECT_NEAR(d->m_aMuFlexure[i][kStrengthIPositive], Mneg, 1e-6);
            EXPECT_NEAR(d->m_adMu[i], Mneg, 1e-6);
            EXPECT_EQ(IsHogging(Mneg), c.e > 0.5);
            EXPECT_EQ(span == 1 ? d->m_dLeftPierMoment : d->m_dRightPierMoment, 0.0);
        }
    }
}

// A simple span whose girder overhangs its bearings: example 1's girder 125 ft long on its 105-ft
// span, 10 ft past each bearing. At the face of the left bearing, 0.5 ft into the span, every
// dead load still hogs by statics, w (-a^2 / 2 + L x / 2 - x^2 / 2) = w (-50 + 26.25 - 0.125)
// = -23.875 w, while the live load sags. The positive moment there takes the dead loads at their
// least factors, which lessen it: 0.90 DC + 0.65 DW + 1.75 LL; the negative moment the same
// loads at their greatest: 1.25 DC + 1.5 DW (no hogging live load on a simple span). With the
// weights 0.799 + 0.900 + 0.167 klf (DC) and 0.195 klf (DW): DC -44.55, DW -4.66 k-ft, and the
// live load 44.63 k-ft, the positive moment is -40.09 - 3.03 + 78.09 = 34.97 k-ft (at the
// greatest factors, -55.69 - 6.98 + 78.09 = 15.42) and the negative -55.69 - 6.98 = -62.67 k-ft.
TEST_F(OverhangingEndTest, SimpleSpanTakesTheLeastFactorWhereItsOverhangsLessenTheMoment) {
    const auto d = Example(1, kUnitsUS, [](CKordelDoc& doc) {
        doc.m_dGirderLength = 125.0;
        doc.m_dReleaseSpan = 125.0;
    });
    ASSERT_EQ(d->m_bContinuous, 0);
    ASSERT_NEAR(d->m_dEndDistance, 10.0, 1e-12);
    const int s = kStationLeftBearingFace;
    ASSERT_NEAR(d->m_adStationX[s], 0.5, 1e-12);
    const double statics = -23.875;  // ft^2, the dead loads' moment per klf
    const double wDC = d->m_dBeamWeight + d->m_dDeckWeight + d->m_dBarrierLoad;  // klf
    const double DC = wDC * statics;                                             // kip-ft
    const double DW = d->m_dWearingSurfaceLoad * statics;                        // kip-ft
    EXPECT_NEAR(DC, -44.55, 0.005);
    EXPECT_NEAR(DW, -4.66, 0.005);
    const double LL = d->m_aMoment[s][kCaseLiveLoad];
    EXPECT_NEAR(LL, 44.63, 0.005);
    const double positive = 0.9 * DC + 0.65 * DW + 1.75 * LL;
    EXPECT_NEAR(positive, 34.97, 0.01);
    EXPECT_NEAR(d->m_aMuFlexure[s][kStrengthIPositive], positive, 1e-6);
    EXPECT_NEAR(d->m_adMu[s], positive, 1e-6);  // the shear check's moment there
    EXPECT_NEAR(d->m_aFactoredMomentEnvelope[s][kStrengthINegative], 1.25 * DC + 1.5 * DW, 1e-6);
    EXPECT_NEAR(1.25 * DC + 1.5 * DW, -62.67, 0.01);
}

}  // namespace
}  // namespace kordel::test
