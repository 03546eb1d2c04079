// Load rating: the stage at mid-span and at the left critical section for shear of a girder whose
// load effects a test sets, under both specifications.
#include <algorithm>
#include <cmath>

#include "document/default_factors.h"
#include "engine/checks/aashto_rating.h"
#include "engine/core/aashto_load_combinations.h"
#include "test_support.h"

namespace kordel::test {
namespace {

/// Example 1 (simple span, design span 105 ft) analysed once for its stations; the test then
/// clears every input the rating reads and sets mid-span (station 50) and the left critical
/// section for shear (station 103) by hand. Every other station has no live load.
class LoadRatingStageTest : public EngineTest {
  protected:
    void SetUp() override {
        doc = NewDoc();
        doc->BuildExampleDesign(1);
        doc->RunAnalysis();
        CKordelDoc& d = *doc;
        for (int i = 0; i < kStationCount; ++i) {
            d.m_aLoadCaseStress[i] = {};
            d.m_aMoment[i] = {};
            d.m_aShear[i] = {};
            for (double& v : d.m_aPrestressStress[i]) v = 0;
            for (double& v : d.m_aPrestressLossStress[i]) v = 0;
            for (double& v : d.m_aPtStress[i]) v = 0;
            for (double& v : d.m_aFlexureMr[i]) v = 0;
            for (double& v : d.m_aFlexureAps[i]) v = 0;
            for (double& v : d.m_adStrandEccentricity[i]) v = 0;
            for (double& v : d.m_adCentroidAtStation[i]) v = 0;
            d.m_adShearVr[i] = 0;
            d.m_adEffectivePrestress[i] = 0;
        }
        d.m_nSpecification = kSpecLrfd;
        d.m_bIncludeLoadRating = 1;
        d.m_bRatingInventory = 1;
        d.m_bRatingOperating = 1;
        d.m_bRatingIgnoreFws = 0;
        d.m_nLossMethod = 1;
        d.m_nLossMode = kLossesComputed;
        d.m_nTransformStrandsMode = kTransformNone;
        d.m_dStrengthIDeadLoadFactor = 1.25;
        d.m_dStrengthIWearingSurfaceFactor = 1.5;
        d.m_dStrengthILiveLoadFactor = 1.75;
        d.m_dStrengthIIDeadLoadFactor = 1.25;
        d.m_dStrengthIIWearingSurfaceFactor = 1.5;
        d.m_dStrengthIILiveLoadFactor = 1.35;
        d.m_dRestrainingMomentFactor = 0.5;
        d.m_dLoadModDuctility = 1.0;
        d.m_dLoadModRedundancy = 1.05;  // eta = 1.05 under LRFD
        d.m_dLoadModImportance = 1.0;
        d.m_dPhiShear = 0.9;
        d.m_adAllowableStress[kServiceTensionLiveLoadFactor] = 0.8;
        d.m_dAllowFinalTensionAllLoads = -0.465;          // ksi
        d.m_dAllowFinalCompressionAllLoads = 3.6;         // ksi
        d.m_dAllowFinalCompressionHalfPermanentLL = 2.4;  // ksi

        // Mid-span. Stresses, ksi (bottom, top): girder (-1.20, 1.10), deck (-1.30, 1.20),
        // barriers (-0.10, 0.04), FWS (-0.12, 0.05); live (-1.00, 0.40); prestress (3.10, -0.20).
        SetStress(50, kStressGirder, -1.20, 1.10);
        SetStress(50, kStressDeck, -1.30, 1.20);
        SetStress(50, kStressBarriers, -0.10, 0.04);
        SetStress(50, kStressWearingSurface, -0.12, 0.05);
        SetStress(50, kStressLiveLoad, -1.00, 0.40);
        d.m_aPrestressStress[50][kPrestressFinalBottom] = 3.10;
        d.m_aPrestressStress[50][kPrestressFinalTop] = -0.20;
        // Moments, k-ft: girder 1000, deck 1100, barriers 120, FWS 140, live 1500,
        // pedestrian 100, restraint 50; Mr+ = 7000. Shears, kip: live +30 / -25; Vr = 200.
        LoadEffectRecord& M50 = d.m_aMoment[50];
        M50[kCaseGirder] = 1000;
        M50[kCaseDeck] = 1100;
        M50[kCaseBarriers] = 120;
        M50[kCaseWearingSurface] = 140;
        M50[kCaseLiveLoad] = 1500;
        M50[kCasePedestrian] = 100;
        M50[kCaseRestraintPositive] = 50;
        d.m_aFlexureMr[50][kFlexurePositive] = 7000;
        d.m_aShear[50][kCaseLiveLoad] = 30;
        d.m_aShear[50][kCaseLiveLoadNegative] = -25;
        d.m_adShearVr[50] = 200;

        // Left critical section. Stresses (bottom, top): girder (-0.20, 0.20), deck (-0.25,
        // 0.22), barriers (-0.02, 0.01), FWS (-0.02, 0.01); live (-0.15, 0.08), pedestrian
        // (-0.02, 0.01); prestress (2.50, 0.30).
        const int c = kStationLeftCritical;
        SetStress(c, kStressGirder, -0.20, 0.20);
        SetStress(c, kStressDeck, -0.25, 0.22);
        SetStress(c, kStressBarriers, -0.02, 0.01);
        SetStress(c, kStressWearingSurface, -0.02, 0.01);
        SetStress(c, kStressLiveLoad, -0.15, 0.08);
        SetStress(c, kStressPedestrian, -0.02, 0.01);
        d.m_aPrestressStress[c][kPrestressFinalBottom] = 2.50;
        d.m_aPrestressStress[c][kPrestressFinalTop] = 0.30;
        // Moments: girder 200, deck 220, barriers 25, FWS 28, live +350 / -40, pedestrian 30,
        // restraint negative -10; Mr+ = 2000, Mr- = 500 (held positive).
        LoadEffectRecord& Mc = d.m_aMoment[c];
        Mc[kCaseGirder] = 200;
        Mc[kCaseDeck] = 220;
        Mc[kCaseBarriers] = 25;
        Mc[kCaseWearingSurface] = 28;
        Mc[kCaseLiveLoad] = 350;
        Mc[kCaseLiveLoadNegative] = -40;
        Mc[kCasePedestrian] = 30;
        Mc[kCaseRestraintNegative] = -10;
        d.m_aFlexureMr[c][kFlexurePositive] = 2000;
        d.m_aFlexureMr[c][kFlexureNegative] = 500;
        // Shears: girder 40, deck 45, barriers 5, FWS 6, live +70 / -8, pedestrian 4; Vr = 400.
        LoadEffectRecord& Vc = d.m_aShear[c];
        Vc[kCaseGirder] = 40;
        Vc[kCaseDeck] = 45;
        Vc[kCaseBarriers] = 5;
        Vc[kCaseWearingSurface] = 6;
        Vc[kCaseLiveLoad] = 70;
        Vc[kCaseLiveLoadNegative] = -8;
        Vc[kCasePedestrian] = 4;
        d.m_adShearVr[c] = 400;
    }

    /// Strand stress terms at mid-span: n = 28500 / 4750 = 6, e = 30 in, yb = 36 in (girder),
    /// so e n / yb = 5; fse = (6 / 8) x (1200 / 6) = 150 ksi; fpy = 243 ksi.
    void SetMidspanStrandTerms() {
        CKordelDoc& d = *doc;
        d.m_dStrandEp = 28500;
        d.m_dBeamEc = 4750;
        d.m_dStrandFpy = 243;
        d.m_dStrandArea = 8;
        d.m_aFlexureAps[50][kFlexurePositive] = 6;
        d.m_adEffectivePrestress[50] = 1200;
        d.m_adStrandEccentricity[50][kEccentricityService] = 30;
        d.m_adCentroidAtStation[50][kSectionCaseGirder] = 36;
    }
    void SetStress(int i, int stressCase, double bottom, double top) {
        doc->m_aLoadCaseStress[i][stressCase][kFibreGirderBottom] = bottom;
        doc->m_aLoadCaseStress[i][stressCase][kFibreGirderTop] = top;
    }
    double RF(int row, int i) const { return doc->m_aRatingFactor[row][i]; }
    double X(int i) const { return doc->m_adStationX[i]; }

    std::unique_ptr<CKordelDoc> doc;
};

TEST_F(LoadRatingStageTest, LrfdFactorsAtMidspanAndCriticalSection) {
    // eta = 1.0 x 1.05 x 1.0 = 1.05 on dead and live moments and shears, not on the restraint
    // moment or the stresses.
    struct Case {
        const char* name;
        bool ignoreFws, detailedLosses;
        double tension50, flexPos50, flexPos103, flexNeg103, shear103;
    };
    // Mid-span, FWS counted:
    //   tension (3.10 + 0.465 - 2.72) / (1.00 x 0.8) = 1.05625
    //   +M: DC = 2220 x 1.05 = 2331, DW = 140 x 1.05 = 147, LL = (1500 + 100) x 1.05 = 1680;
    //       (7000 - (0.5 x 50 + 1.5 x 147 + 1.25 x 2331)) / (1.75 x 1680) = 3840.75 / 2940
    //       = 1.306378
    // Critical section:
    //   +M: (2000 - (1.5 x 29.4 + 1.25 x 467.25)) / (1.75 x 399) = 1371.8375 / 698.25 = 1.964680
    //   -M: LL = -40 x 1.05 = -42 (the positive pedestrian moment stays out); DC = 25 x 1.05 and
    //       DW = 29.4 sag, so they lessen the negative moment rated and take their least factors
    //       0.90 and 0.65: (-500 - (0.5 x -10 + 0.65 x 29.4 + 0.9 x 26.25)) / (1.75 x -42)
    //       = -537.735 / -73.5 = 7.316122 (7.781122 with 1.5 and 1.25, the sagging counted as
    //       more relief than the least factor allows)
    //   V: VDC = 90 x 1.05 = 94.5, VDW = 6.3, VLL = (70 + 4) x 1.05 = 77.7;
    //       (0.9 x 400 - (1.5 x 6.3 + 1.25 x 94.5)) / (1.75 x 77.7) = 232.425 / 135.975 = 1.709322
    // FWS ignored: tension (3.10 + 0.465 - 2.60) / 0.8 = 1.20625; +M 50: 4061.25 / 2940 =
    //   1.381378; +M 103: 1415.9375 / 698.25 = 2.027837; -M 103: -518.625 / -73.5 = 7.056122;
    //   V 103: 241.875 / 135.975 = 1.778820.
    // Detailed losses: the loss stresses (-0.10 to deck, -0.05 deck to final at the bottom) join
    //   the permanent stresses: (3.10 + 0.465 - 2.87) / 0.8 = 0.86875; strength unchanged.
    const Case cases[] = {
        {"FWS counted", false, false, 1.05625, 1.306378, 1.964680, 7.316122, 1.709322},
        {"FWS ignored", true, false, 1.20625, 1.381378, 2.027837, 7.056122, 1.778820},
        {"detailed losses", false, true, 0.86875, 1.306378, 1.964680, 7.316122, 1.709322},
    };
    for (const Case& k : cases) {
        doc->m_bRatingIgnoreFws = k.ignoreFws ? 1 : 0;
        doc->m_nLossMethod = k.detailedLosses ? kLossLrfd6thDetailed : 1;
        doc->m_aPrestressLossStress[50][kLossStressToDeckBottom] = -0.10;
        doc->m_aPrestressLossStress[50][kLossStressDeckToFinalBottom] = -0.05;
        doc->ComputeLoadRating();
        const int c = kStationLeftCritical;
        EXPECT_NEAR(RF(kRatingInvTension, 50), k.tension50, 1e-6) << k.name;
        EXPECT_NEAR(RF(kRatingInvFlexurePos, 50), k.flexPos50, 1e-6) << k.name;
        EXPECT_EQ(RF(kRatingInvFlexureNeg, 50), kRatingNoLiveLoad) << k.name;
        EXPECT_NEAR(RF(kRatingInvFlexurePos, c), k.flexPos103, 1e-6) << k.name;
        EXPECT_NEAR(RF(kRatingInvFlexureNeg, c), k.flexNeg103, 1e-6) << k.name;
        EXPECT_NEAR(RF(kRatingInvShear, c), k.shear103, 1e-6) << k.name;
    }

    // FWS counted, ordinary losses: the remaining rows.
    doc->m_bRatingIgnoreFws = 0;
    doc->m_nLossMethod = 1;
    doc->ComputeLoadRating();
    const int c = kStationLeftCritical;
    // Compression (3.6 - (-0.20 + 2.39)) / 0.40 = 3.525; at 103 (3.6 - 0.74) / 0.09 = 31.777778.
    EXPECT_NEAR(RF(kRatingInvCompression, 50), 3.525, 1e-9);
    EXPECT_NEAR(RF(kRatingInvCompression, c), 31.777778, 1e-6);
    // Tension at 103: (2.50 + 0.465 - 0.49) / (0.17 x 0.8) = 18.198529.
    EXPECT_NEAR(RF(kRatingInvTension, c), 18.198529, 1e-6);
    // Shear at mid-span: VLL = max(30, 25) x 1.05 = 31.5; 180 / (1.75 x 31.5) = 3.265306.
    EXPECT_NEAR(RF(kRatingInvShear, 50), 3.265306, 1e-6);
    // Operating, Strength II live-load factor 1.35: 3840.75 / 2268 = 1.693452;
    // 1371.8375 / 538.65 = 2.546807; -537.735 / -56.7 = 9.483862; 232.425 / 104.895 = 2.215787.
    EXPECT_NEAR(RF(kRatingOprFlexurePos, 50), 1.693452, 1e-6);
    EXPECT_NEAR(RF(kRatingOprFlexurePos, c), 2.546807, 1e-6);
    EXPECT_NEAR(RF(kRatingOprFlexureNeg, c), 9.483862, 1e-6);
    EXPECT_NEAR(RF(kRatingOprShear, c), 2.215787, 1e-6);

    // Minimums with their x: tension and compression at mid-span; flexure at mid-span (1.306 <
    // 1.965); shear at the critical section (1.709 < 3.265 at mid-span).
    const double* m = doc->m_adRatingMinimum;
    EXPECT_NEAR(m[kRatingMinTension], 1.05625, 1e-9);
    EXPECT_EQ(m[kRatingMinTension + 1], X(50));
    EXPECT_NEAR(m[kRatingMinCompression], 3.525, 1e-9);
    EXPECT_EQ(m[kRatingMinCompression + 1], X(50));
    EXPECT_NEAR(m[kRatingMinInvFlexure], 1.306378, 1e-6);
    EXPECT_EQ(m[kRatingMinInvFlexure + 1], X(50));
    EXPECT_NEAR(m[kRatingMinInvShear], 1.709322, 1e-6);
    EXPECT_EQ(m[kRatingMinInvShear + 1], X(c));
    EXPECT_NEAR(m[kRatingMinOprFlexure], 1.693452, 1e-6);
    EXPECT_NEAR(m[kRatingMinOprShear], 2.215787, 1e-6);
    EXPECT_EQ(m[kRatingMinOprShear + 1], X(c));
    // A station with no live load rates 999.
    EXPECT_EQ(RF(kRatingInvTension, 30), kRatingNoLiveLoad);
    EXPECT_EQ(RF(kRatingOprShear, 30), kRatingNoLiveLoad);
}

TEST_F(LoadRatingStageTest, StandardSpecificationsRowsWithoutLoadModifiers) {
    CKordelDoc& d = *doc;
    d.m_nSpecification = kSpecStandard;
    d.m_bAutoFactors = 0;                // the factors entered here
    d.m_dStrengthIDeadLoadFactor = 1.3;  // Group I: 1.3 D + 2.17 (L + I)
    d.m_dStrengthIWearingSurfaceFactor = 1.3;
    d.m_dStrengthILiveLoadFactor = 2.17;
    d.m_dStrengthIIDeadLoadFactor = 1.3;  // operating: 1.3 D + 1.3 (L + I)
    d.m_dStrengthIIWearingSurfaceFactor = 1.3;
    d.m_dStrengthIILiveLoadFactor = 1.3;
    d.m_adAllowableStress[kServiceTensionLiveLoadFactor] = 1.0;
    SetMidspanStrandTerms();
    d.m_adCentroidAtStation[50][kSectionCaseFinal] = 30;
    for (int r = 0; r < kRatingRow2Count; ++r) {
        for (int i = 0; i < kStationCount; ++i) d.m_aRatingFactor2[r][i] = -5;
    }

    d.ComputeLoadRating();
    const int c = kStationLeftCritical;
    // eta = 1 under the Standard Specifications although the modifiers say 1.05:
    //   +M: (7000 - (0.5 x 50 + 1.3 x 140 + 1.3 x 2220)) / (2.17 x 1600) = 3907 / 3472 = 1.125288;
    //       operating 3907 / 2080 = 1.878365
    //   V at 103: (360 - 1.3 x 6 - 1.3 x 90) / (2.17 x 74) = 235.2 / 160.58 = 1.464690;
    //       operating 235.2 / 96.2 = 2.444906
    //   tension (3.10 + 0.465 - 2.72) / (1.00 x 1.0) = 0.845
    EXPECT_NEAR(RF(kRatingInvFlexurePos, 50), 1.125288, 1e-6);
    EXPECT_NEAR(RF(kRatingOprFlexurePos, 50), 1.878365, 1e-6);
    EXPECT_NEAR(RF(kRatingInvShear, c), 1.464690, 1e-6);
    EXPECT_NEAR(RF(kRatingOprShear, c), 2.444906, 1e-6);
    EXPECT_NEAR(RF(kRatingInvTension, 50), 0.845, 1e-9);
    // Half the permanent stress plus live: (2.4 - 0.5 x (-0.20 + 2.39)) / 0.40 = 3.2625.
    EXPECT_NEAR(d.m_aRatingFactor2[kRatingInvAltCompression][50], 3.2625, 1e-9);
    // Strand: dfs,DL = 5 x (-2.72) = -13.6, dfs,LL = 5 x (-1.00) = -5;
    //   inventory (0.8 x 243 - (150 + 13.6)) / (1.0 x 5) = 30.8 / 5 = 6.16;
    //   operating (0.9 x 243 - 163.6) / 5 = 55.1 / 5 = 11.02.
    EXPECT_NEAR(d.m_aRatingFactor2[kRatingInvStrand][50], 6.16, 1e-9);
    EXPECT_NEAR(d.m_aRatingFactor2[kRatingOprStrand][50], 11.02, 1e-9);
    // No strand area at the station: fse = 0, and no eccentricity: no live change, 999.
    EXPECT_EQ(d.m_aRatingFactor2[kRatingInvStrand][30], kRatingNoLiveLoad);
    const double* m2 = d.m_adRatingMinimum2;
    EXPECT_NEAR(m2[kRatingMinAltCompression], 3.2625, 1e-9);
    EXPECT_EQ(m2[kRatingMinAltCompression + 1], X(50));
    EXPECT_NEAR(m2[kRatingMinInvStrand], 6.16, 1e-9);
    EXPECT_EQ(m2[kRatingMinInvStrand + 1], X(50));
    EXPECT_NEAR(m2[kRatingMinOprStrand], 11.02, 1e-9);

    // "All stresses" with ordinary losses takes yb of the final transformed section (30 in):
    // e n / yb = 6; (194.4 - (150 + 16.32)) / 6 = 28.08 / 6 = 4.68.
    d.m_nTransformStrandsMode = kTransformAll;
    d.ComputeLoadRating();
    EXPECT_NEAR(d.m_aRatingFactor2[kRatingInvStrand][50], 4.68, 1e-9);
    // The release transformed section (yb 0 here) with the detailed losses: no strand terms.
    d.m_nLossMethod = kLossLrfd6thDetailed;
    d.ComputeLoadRating();
    EXPECT_EQ(d.m_aRatingFactor2[kRatingInvStrand][50], kRatingNoLiveLoad);
}

// The service ratings carry what the service check with all loads carries: the positive
// restraint moment's stresses (bottom -0.20, top 0.05 ksi) and the deck shrinkage's (bottom
// -0.03, top 0.02 ksi) at mid-span, by the factor 1. The Standard Specifications' check of half
// the permanent stresses plus the live load takes neither. Mid-span as set up: prestress (3.10,
// -0.20), permanent stresses (-2.72, 2.39), live (-1.00, 0.40), strand terms e n / yb = 5,
// fse = 150 ksi, fpy = 243 ksi.
TEST_F(LoadRatingStageTest, ServiceRatingsCarryTheRestraintAndDeckShrinkage) {
    struct Case {
        const char* name;
        int specification;
        double gammaLL;
    };
    const Case cases[] = {{"LRFD, Service III", kSpecLrfd, 0.8},
                          {"Standard Specifications", kSpecStandard, 1.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CKordelDoc& d = *doc;
        d.m_nSpecification = k.specification;
        d.m_adAllowableStress[kServiceTensionLiveLoadFactor] = k.gammaLL;
        SetMidspanStrandTerms();
        SetStress(50, kStressRestraintPositive, -0.20, 0.05);
        SetStress(50, kStressDeckShrinkage, -0.03, 0.02);
        // The negative restraint goes with the negative live load, which no stress rating rates.
        SetStress(50, kStressRestraintNegative, -9.0, 9.0);
        d.ComputeLoadRating();

        // Tension: (3.10 + 0.465 - 2.72 - 0.20 - 0.03) / (1.00 gLL) = 0.615 / gLL.
        EXPECT_NEAR(RF(kRatingInvTension, 50), 0.615 / k.gammaLL, 1e-9);
        // The same from the service row the design checks: fb = fpe + perm + restraint + deck
        // shrinkage + gLL LL, so RF = (fb - ft,allow) / (-gLL fb,LL) + 1.
        const double fb = 3.10 - 2.72 - 0.20 - 0.03 - k.gammaLL * 1.00;
        EXPECT_NEAR(RF(kRatingInvTension, 50), (fb + 0.465) / k.gammaLL + 1.0, 1e-9);
        // Compression with all loads: (3.6 - (-0.20 + 2.39 + 0.05 + 0.02)) / 0.40 = 3.35.
        EXPECT_NEAR(RF(kRatingInvCompression, 50), 3.35, 1e-9);
        if (k.specification == kSpecLrfd) continue;
        // Half the permanent stresses plus live, as before: (2.4 - 0.5 x 2.19) / 0.40 = 3.2625.
        EXPECT_NEAR(d.m_aRatingFactor2[kRatingInvAltCompression][50], 3.2625, 1e-9);
        // Strand: dfs,DL = 5 x (-2.72 - 0.23) = -14.75, dfs,LL = -5;
        //   inventory (194.4 - 164.75) / 5 = 5.93; operating (218.7 - 164.75) / 5 = 10.79.
        EXPECT_NEAR(d.m_aRatingFactor2[kRatingInvStrand][50], 5.93, 1e-9);
        EXPECT_NEAR(d.m_aRatingFactor2[kRatingOprStrand][50], 10.79, 1e-9);
    }
}

TEST_F(LoadRatingStageTest, MinimumRangesAndRowsNotAskedFor) {
    CKordelDoc& d = *doc;
    // A live moment against no resistance at the right bearing face (108) and a lifting point
    // (109) would rate negative; neither station enters a minimum.
    for (const int i :
         {static_cast<int>(kStationRightBearingFace), static_cast<int>(kStationLeftLift)}) {
        d.m_aMoment[i][kCaseGirder] = 100;
        d.m_aMoment[i][kCaseLiveLoad] = 100;
    }
    // Operating not asked for: its rows and minimums keep what they held; LRFD leaves the
    // Standard rows alone.
    d.m_bRatingOperating = 0;
    for (int i = 0; i < kStationCount; ++i) {
        d.m_aRatingFactor[kRatingOprFlexurePos][i] = -5;
        d.m_aRatingFactor2[kRatingInvStrand][i] = -5;
    }
    d.m_adRatingMinimum[kRatingMinOprFlexure] = -5;
    d.m_adRatingMinimum2[kRatingMinInvStrand] = -5;
    d.ComputeLoadRating();

    EXPECT_LT(RF(kRatingInvFlexurePos, kStationLeftLift), 0.0);  // rated, but not a minimum
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinInvFlexure], 1.306378, 1e-6);
    EXPECT_EQ(d.m_adRatingMinimum[kRatingMinInvFlexure + 1], X(50));
    for (int i = 0; i < kStationCount; ++i) {
        ASSERT_EQ(d.m_aRatingFactor[kRatingOprFlexurePos][i], -5) << i;
        ASSERT_EQ(d.m_aRatingFactor2[kRatingInvStrand][i], -5) << i;
    }
    EXPECT_EQ(d.m_adRatingMinimum[kRatingMinOprFlexure], -5);
    EXPECT_EQ(d.m_adRatingMinimum2[kRatingMinInvStrand], -5);

    // With no live load anywhere every factor is 999, and each minimum is 999 at the first
    // station of its range in index order: station 0 for the stresses, and for shear the first
    // station whose x lies between the two critical sections.
    for (int i = 0; i < kStationCount; ++i) {
        d.m_aMoment[i][kCaseLiveLoad] = 0;
        d.m_aMoment[i][kCasePedestrian] = 0;
        d.m_aShear[i][kCaseLiveLoad] = 0;
        d.m_aShear[i][kCaseLiveLoadNegative] = 0;
        d.m_aShear[i][kCasePedestrian] = 0;
        d.m_aLoadCaseStress[i][kStressLiveLoad][kFibreGirderBottom] = 0;
        d.m_aLoadCaseStress[i][kStressLiveLoad][kFibreGirderTop] = 0;
        d.m_aLoadCaseStress[i][kStressPedestrian][kFibreGirderBottom] = 0;
        d.m_aLoadCaseStress[i][kStressPedestrian][kFibreGirderTop] = 0;
    }
    d.m_aMoment[kStationLeftCritical][kCaseLiveLoadNegative] = 0;
    d.ComputeLoadRating();
    int firstShear = -1;
    for (int i = 0; i < kStationCount && firstShear < 0; ++i) {
        if (X(i) >= X(kStationLeftCritical) && X(i) <= X(kStationRightCritical)) firstShear = i;
    }
    ASSERT_GT(firstShear, 0);
    const double* m = d.m_adRatingMinimum;
    EXPECT_EQ(m[kRatingMinTension], kRatingNoLiveLoad);
    EXPECT_EQ(m[kRatingMinTension + 1], X(0));
    EXPECT_EQ(m[kRatingMinInvFlexure], kRatingNoLiveLoad);
    EXPECT_EQ(m[kRatingMinInvShear], kRatingNoLiveLoad);
    EXPECT_EQ(m[kRatingMinInvShear + 1], X(firstShear));
}

/// Example 1 rated with the flexure and shear stages of the analysis, under each specification.
using LoadRatingExampleTest = EngineTest;

TEST_F(LoadRatingExampleTest, AgreesWithTheFactoredEffectsUnderBothSpecifications) {
    struct Case {
        const char* name;
        int specification;
    };
    const Case cases[] = {{"LRFD", kSpecLrfd}, {"Standard Specifications", kSpecStandard}};
    for (const Case& k : cases) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        if (k.specification == kSpecStandard) {
            doc->m_nSpecification = kSpecStandard;
            doc->m_nSpecEdition = 0;
            doc->m_nShearMethod = 3;
            doc->SetDefaultFactors();
        }
        doc->m_bIncludeLoadRating = 1;
        doc->m_bRatingInventory = 1;
        doc->m_bRatingOperating = 1;
        doc->RunAnalysis();
        const CKordelDoc& d = *doc;
        const bool lrfd = k.specification == kSpecLrfd;

        for (int i = 0; i < kStationCount; ++i) {
            for (int r = 0; r < kRatingRowCount; ++r)
                ASSERT_TRUE(std::isfinite(d.m_aRatingFactor[r][i]))
                    << k.name << " " << r << "," << i;
            for (int r = 0; r < kRatingRow2Count && !lrfd; ++r)
                ASSERT_TRUE(std::isfinite(d.m_aRatingFactor2[r][i]))
                    << k.name << " " << r << "," << i;
        }
        for (const double v : d.m_adRatingMinimum) EXPECT_TRUE(std::isfinite(v)) << k.name;

        // The factored-effects stage gives Mu = DC part + gLL LL with the same Strength I factors
        // (eta = 1, no restraint or pedestrian load on this simple span), so
        //   RF = (Mr - DC part) / (gLL LL) = 1 + (Mr - Mu) / (gLL LL);
        // the shear likewise with |Vu| where all shears at the critical section act together.
        // The operating factor differs only by the live-load factor: RF_op = RF_inv gLL,I / gLL,II.
        const double gI = d.m_dStrengthILiveLoadFactor;
        const double gII = d.m_dStrengthIILiveLoadFactor;
        for (const int i :
             {static_cast<int>(kStationMidspan), static_cast<int>(kStationLeftCritical)}) {
            const double LL = d.m_aMoment[i][kCaseLiveLoad];
            ASSERT_GT(LL, 0.0) << k.name << " " << i;
            const double expected =
                1.0 + (d.m_aFlexureMr[i][kFlexurePositive] - d.m_aMuStrengthI[i][0]) / (gI * LL);
            const double inv = d.m_aRatingFactor[kRatingInvFlexurePos][i];
            EXPECT_NEAR(inv, expected, 1e-9 * std::abs(expected)) << k.name << " station " << i;
            EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexurePos][i], inv * gI / gII, 1e-9 * inv)
                << k.name << " station " << i;
            EXPECT_EQ(d.m_aRatingFactor[kRatingInvFlexureNeg][i], kRatingNoLiveLoad) << k.name;
        }
        const int c = kStationLeftCritical;
        const double VLL = d.m_aShear[c][kCaseLiveLoad];
        const double shear =
            1.0 + (d.m_dPhiShear * d.m_adShearVr[c] - d.m_adVuStrengthI[c]) / (gI * VLL);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingInvShear][c], shear, 1e-9 * std::abs(shear)) << k.name;
        EXPECT_LE(d.m_adRatingMinimum[kRatingMinInvFlexure],
                  d.m_aRatingFactor[kRatingInvFlexurePos][kStationMidspan])
            << k.name;
        EXPECT_TRUE(host.Messages().empty()) << k.name;
    }
}

// The shear rating of example 1 (LRFD, sectional model by Appendix B5) takes the nominal
// resistance with every stirrup provided, Vc + Vs + Vp within 0.25 f'c bv dv + Vp, whatever the
// demand. f'c 6 ksi, bv 6 in, fy 60 ksi, phi_v 0.9; Strength I DC 1.25, DW 1.5, LL 1.75, and
// Strength II LL 1.35.
//   0.5L (station 50): Vc = 87.29 kip, theta = 31.15 degrees, dv = 73.79 in, Av = 0.2667 in2/ft
//   (two legs of #4 at 18 in, 2 x 0.20 x 12 / 18), Vp = 0: Vs = 0.2667 x 60 x 73.79 /
//   (12 tan 31.15) = 162.8 kip, Vn = 250.1 kip (below 0.25 x 6 x 6 x 73.79 = 664.1). No
//   dead-load shear at mid-span; VLL = 42.22 kip:
//   inventory 0.9 x 250.1 / (1.75 x 42.22) = 225.1 / 73.89 = 3.05,
//   operating 225.1 / (1.35 x 42.22) = 3.95.
//   h/2 (station 103): Vc = 93.36 kip, theta = 21.87 degrees, dv = 67.64 in, Av = 0.40 in2/ft,
//   Vp = 11.35 kip: Vs = 0.40 x 60 x 67.64 / (12 tan 21.87) = 337.1 kip, Vn = 441.8 kip (below
//   620.1); VDC = 88.07, VDW = 9.20, VLL = 99.62 kip (the truck placed at h/2):
//   inventory (0.9 x 441.8 - 1.25 x 88.07 - 1.5 x 9.20) / (1.75 x 99.62) = 273.7 / 174.3 = 1.57,
//   operating 273.7 / (1.35 x 99.62) = 2.035.
// With Vs held to Vu / phi, as the longitudinal reinforcement holds it (82.10 kip at 0.5L), the
// factors were 1 + phi Vc / (gLL VLL) = 2.06 and 2.67 at 0.5L and 1.55 at h/2, whatever the
// stirrups.
TEST_F(LoadRatingExampleTest, ShearRatingCountsEveryStirrupProvided) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(1);
    doc->m_bIncludeLoadRating = 1;
    doc->m_bRatingInventory = 1;
    doc->m_bRatingOperating = 1;
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    struct Case {
        const char* where;
        int station;
        double Vc, theta, dv, Av, Vp, VLL;  // kip, degrees, in, in2/ft, kip, kip
        double Vs, Vn, inventory, operating;
    };
    const Case cases[] = {
        {"0.5L", kStationMidspan, 87.29, 31.15, 73.79, 2 * 0.20 * 12 / 18.0, 0.0, 42.22, 162.8,
         250.1, 3.05, 3.95},
        {"h/2", kStationLeftCritical, 93.36, 21.87, 67.64, 0.40, 11.35, 99.62, 337.1, 441.8, 1.57,
         2.035},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const int i = c.station;
        const char* why = "an input of the hand calculation changed upstream";
        ASSERT_NEAR(d.m_adShearVc[i], c.Vc, 0.005) << why;
        ASSERT_NEAR(d.m_adShearTheta[i], c.theta, 0.005) << why;
        ASSERT_NEAR(d.m_adShearDv[i], c.dv, 0.005) << why;
        ASSERT_NEAR(d.m_adAvProvided[i], c.Av, 1e-9) << why;
        ASSERT_NEAR(d.m_adShearVp[i], c.Vp, 0.005) << why;
        ASSERT_NEAR(d.m_aShear[i][kCaseLiveLoad], c.VLL, 0.005) << why;
        // Vs,prov stays the longitudinal reinforcement's: no more than Vu / phi.
        EXPECT_LE(d.m_adShearVsProvided[i], d.m_adVu[i] / d.m_dPhiShear + 1e-9);
        EXPECT_LT(d.m_adShearVsProvided[i], c.Vs);
        EXPECT_NEAR(d.m_adShearVr[i], c.Vn, 0.1) << "Vc + Vs + Vp with Vs = " << c.Vs;
        EXPECT_NEAR(d.m_aRatingFactor[kRatingInvShear][i], c.inventory, 0.005);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingOprShear][i], c.operating, 0.005);
    }
    // h/2 is the least of the range between the critical sections.
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinInvShear], 1.57, 0.005);
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinOprShear], 2.035, 0.005);
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

// Example 3 with a pedestrian load: near the piers the live and pedestrian stresses of the
// bottom fibre are compressive, so the live load never brings that fibre toward its tension
// limit. There the tension rating has nothing to rate; a quotient would be negative and read as
// a failing girder (the least of them, -649, was once printed as the tension rating).
TEST_F(LoadRatingExampleTest, LiveStressAwayFromTheLimitLeavesNothingToRate) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(3);
    doc->m_bIncludeLoadRating = 1;
    doc->m_bRatingInventory = 1;
    doc->m_dPedestrianLoad = 0.29;  // klf
    doc->RunAnalysis();
    const CKordelDoc& d = *doc;
    int compressed = 0;
    for (int i = 0; i < kStationCount; ++i) {
        const double fbLive = d.m_aLoadCaseStress[i][kStressLiveLoad][kFibreGirderBottom] +
                              d.m_aLoadCaseStress[i][kStressPedestrian][kFibreGirderBottom];
        if (fbLive > 0.0) {
            ++compressed;
            EXPECT_EQ(d.m_aRatingFactor[kRatingInvTension][i], kRatingNoLiveLoad)
                << "station " << i;
        }
        EXPECT_GE(d.m_aRatingFactor[kRatingInvTension][i], 0.0) << "station " << i;
    }
    EXPECT_GT(compressed, 0) << "the case this test is about";
    EXPECT_GE(d.m_adRatingMinimum[kRatingMinTension], 0.0);
}

}  // namespace
}  // namespace kordel::test
namespace kordel::test {
namespace {

/// Load rating on, at the inventory and the operating level.
void RateBothLevels(CKordelDoc& d) {
    d.m_bIncludeLoadRating = 1;
    d.m_bRatingInventory = 1;
    d.m_bRatingOperating = 1;
}

// Example 3 (LRFD, Service III, gLL 0.8) at mid-span of its end span, 0.5L: the design's own
// Service III row with all loads prints the bottom stress -0.173 ksi = 0.917 (prestress and
// permanent loads) - 0.225 (the positive restraint moment of creep and shrinkage) - 0.8 x 1.080
// (live load). The tension rating carries the restraint as the check does:
//   (0.465 + 0.917 - 0.225) / (0.8 x 1.080) = 1.157 / 0.8640 = 1.34
// (1.60 when the restraint was left out). At every station both stress ratings read the
// service row they rate: RF = (fb - ft,allow) / (-gLL fb,LL) + 1 at the bottom, and
// (fc,allow - ft) / ft,LL + 1 at the top, where the top takes the live load unfactored.
TEST_F(LoadRatingExampleTest, ServiceRatingsCarryTheRestraintMomentsOfTheServiceCheck) {
    auto doc = Example(3, kUnitsUS, RateBothLevels);
    const CKordelDoc& d = *doc;
    const int m = kStationMidspan;
    const LoadCaseStress& L = d.m_aLoadCaseStress[m];
    const double* fb = d.m_aServiceStress[m][kServiceAllLoadsPositive];
    const double gLL = d.m_adAllowableStress[kServiceTensionLiveLoadFactor];
    const char* why = "an input of the hand calculation changed upstream";
    ASSERT_EQ(gLL, 0.8) << why;
    ASSERT_NEAR(d.m_dAllowFinalTensionAllLoads, -0.465, 5e-4) << why;
    ASSERT_NEAR(L[kStressRestraintPositive][kFibreGirderBottom], -0.225, 5e-4) << why;
    ASSERT_NEAR(L[kStressLiveLoad][kFibreGirderBottom], -1.080, 5e-4) << why;
    ASSERT_NEAR(fb[kServiceBottom], -0.173, 5e-4) << why;
    EXPECT_NEAR(d.m_aRatingFactor[kRatingInvTension][m], 1.34, 0.005);
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinTension], 1.34, 0.005);

    int rated = 0;
    for (int i = 0; i < kStationCount; ++i) {
        SCOPED_TRACE(testing::Message() << "station " << i);
        const double* S = d.m_aServiceStress[i][kServiceAllLoadsPositive];
        const LoadCaseStress& Li = d.m_aLoadCaseStress[i];
        const double bLive = Li[kStressLiveLoad][kFibreGirderBottom];
        const double tLive = Li[kStressLiveLoad][kFibreGirderTop];
        if (bLive < -0.01) {
            ++rated;
            EXPECT_NEAR(d.m_aRatingFactor[kRatingInvTension][i],
                        (S[kServiceBottom] - d.m_dAllowFinalTensionAllLoads) / (-gLL * bLive) + 1.0,
                        1e-9);
        }
        if (tLive > 0.01) {
            EXPECT_NEAR(d.m_aRatingFactor[kRatingInvCompression][i],
                        (d.m_dAllowFinalCompressionAllLoads - S[kServiceTop]) / tLive + 1.0, 1e-9);
        }
    }
    EXPECT_GT(rated, 50);
}

// Example 3 rated over its pier (span 1 at its right bearing, 105.00 ft), LRFD 6th ed., eta 1.0:
// the deck's 12 in2 of bars alone, reinforced concrete, Mr = 0.9 x 4397.104 = 3957.394 k-ft
// (phi 1.0 gave 4397.104). The dead loads there, k-ft: barriers DC -202.2801 (the girder and the
// deck, on the girder alone, hog nothing), wearing surface DW -236.1953, restraint -1232.8423
// (factor 0.5); the negative live load -1785.5921, no pedestrian load:
//   demand = 0.5 (-1232.8423) + 1.5 (-236.1953) + 1.25 (-202.2801) = -1223.5642;
//   inventory (3957.394 - 1223.564) / (1.75 x 1785.592) = 2733.830 / 3124.786 = 0.8749
//   (1.0156 with phi 1.0); operating 2733.830 / (1.35 x 1785.592) = 2733.830 / 2410.549 = 1.1341.
// Both are the girder's smallest flexure factors ("Flexure RF= 0.87 @ 105.00 ft"): it does not
// rate at the inventory level.
TEST_F(LoadRatingExampleTest, ThePierRatesWithTheResistanceOfReinforcedConcrete) {
    auto doc = Example(3, kUnitsUS, RateBothLevels);
    const CKordelDoc& d = *doc;
    const int i = kStationRightBearing;
    const LoadEffectRecord& M = d.m_aMoment[i];
    const char* why = "an input of the hand calculation changed upstream";
    ASSERT_EQ(d.m_adStationX[i], 105.0) << why;
    ASSERT_NEAR(M[kCaseBarriers], -202.2801, 1e-4) << why;
    ASSERT_EQ(M[kCaseOtherComposite], 0.0) << why;
    ASSERT_EQ(GirderAloneHogging(M), 0.0) << why;
    ASSERT_NEAR(M[kCaseWearingSurface], -236.1953, 1e-4) << why;
    ASSERT_NEAR(M[kCaseRestraintNegative], -1232.8423, 1e-4) << why;
    ASSERT_NEAR(M[kCaseLiveLoadNegative], -1785.5921, 1e-4) << why;
    ASSERT_EQ(M[kCasePedestrian], 0.0) << why;
    EXPECT_NEAR(d.m_aFlexureMr[i][kFlexureNegative], 3957.394, 1e-3);
    EXPECT_NEAR(d.m_aRatingFactor[kRatingInvFlexureNeg][i], 0.8749, 1e-4);
    EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexureNeg][i], 1.1341, 1e-4);
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinInvFlexure], 0.8749, 1e-4);
    EXPECT_EQ(d.m_adRatingMinimum[kRatingMinInvFlexure + 1], 105.0);
    EXPECT_NEAR(d.m_adRatingMinimum[kRatingMinOprFlexure], 1.1341, 1e-4);
    EXPECT_EQ(d.m_adRatingMinimum[kRatingMinOprFlexure + 1], 105.0);
}

// Example 3 (LRFD 6th ed., eta 1.0, restraint factor 0.5, phi_v 0.9): each strength rating takes
// the dead load of the check it rates, each permanent load at its greatest factor where it adds
// to the effect rated and at its least where it lessens it (DC 1.25 / 0.90, DW 1.50 / 0.65).
// Strength I live-load factor 1.75 (inventory), Strength II 1.35 (operating). Moments k-ft,
// shears kip.
//   0.9L (94.50 ft), near the pier: the girder 396.3832 and the deck 446.5125 sag on their simple
//   span, the barriers -99.1992 and the wearing surface -115.8314 hog; restraint +682.9015 /
//   -1109.5581; live +371.6799 / -1118.4397; Mr+ 8520.5924, Mr- 3957.3937.
//     +M: 1.25 x 842.8957 + 0.90 x -99.1992 + 0.65 x -115.8314 + 0.5 x 682.9015 = 1230.5007;
//         (8520.5924 - 1230.5007) / (1.75 x 371.6799) = 7290.0917 / 650.4398 = 11.2079;
//         operating 7290.0917 / 501.7679 = 14.5288 (11.4127 and 14.7942 with the hogging
//         loads' relief at 1.25 and 1.50)
//     -M: the girder and deck (on the girder alone) hog nothing; 1.25 x -99.1992 + 1.5 x
//         -115.8314 + 0.5 x -1109.5581 = -852.5252; (-3957.3937 + 852.5252) / (1.75 x
//         -1118.4397) = -3104.8685 / -1957.2695 = 1.5863; operating 2.0563 (as before)
//     V: every dead shear negative, -80.2967 DC and -10.4395 DW; phi Vn = 0.9 x 294.9724 =
//         265.4752. Negative live -105.1925: 1.25 x -80.2967 + 1.5 x -10.4395 = -116.0301 adds,
//         (265.4752 - 116.0301) / (1.75 x 105.1925) = 149.4451 / 184.0869 = 0.8118; positive
//         live 4.2147: 0.90 x -80.2967 + 0.65 x -10.4395 = -79.0527 lessens it, (265.4752 +
//         79.0527) / (1.75 x 4.2147) = 46.71; the smaller 0.8118, operating 1.0524 (as before)
//   0.5L (52.50 ft): every dead moment sags: girder 1101.0645, deck 1240.3125, barriers
//   129.0068, DW 150.6367; restraint +379.3897 / -616.4212; live +1817.4588 / -521.6868;
//   Mr+ 8986.3136.
//     +M: 1.25 x 2341.3770 + 1.25 x 129.0068 + 1.5 x 150.6367 + 0.5 x 379.3897 = 3503.6296;
//         (8986.3136 - 3503.6296) / (1.75 x 1817.4588) = 5482.6840 / 3180.5529 = 1.7238;
//         operating 2.2346 (as before)
//     -M: the barriers and DW lessen it: 0.90 x 129.0068 + 0.65 x 150.6367 + 0.5 x -616.4212 =
//         -94.1906; (-3957.3937 + 94.1906) / (1.75 x -521.6868) = -3863.2031 / -912.9519 =
//         4.2316; operating -3863.2031 / -704.2772 = 5.4853 (4.4213 and 5.7313 at 1.25 and
//         1.50); the check's Mu = -94.1906 - 912.9519 = -1007.14 k-ft
//     V: barriers -1.9265, DW -2.2495; phi Vn = 0.9 x 300.7902 = 270.7112; negative live
//         -54.5549: (270.7112 + 1.25 x -1.9265 + 1.5 x -2.2495) / (1.75 x 54.5549) = 264.9288 /
//         95.4711 = 2.7750; positive live 33.8629: (270.7112 + 3.1960) / 59.2601 = 4.622;
//         operating 3.5972 (as before)
//   Left drape point (47.25 ft), shears: the girder 4.1945 and deck 4.7250 positive, the
//   barriers -1.0497 and DW -1.2257 negative; live +39.5321 / -48.1900; phi Vn = 0.9 x
//   313.1698 = 281.8528.
//     negative live: 1.25 x -1.0497 + 0.90 x 8.9195 + 1.5 x -1.2257 = 4.8769 lessens it,
//       (281.8528 + 4.8769) / (1.75 x 48.1900) = 286.7297 / 84.3325 = 3.4000;
//     positive live: 1.25 x 8.9195 + 0.90 x -1.0497 + 0.65 x -1.2257 = 9.4079,
//       (281.8528 - 9.4079) / (1.75 x 39.5321) = 272.4449 / 69.1812 = 3.9382;
//     the smaller 3.4000, operating 4.4074 (3.2037 with |VDC| 7.8698 at 1.25 and |VDW| at 1.50
//     against the larger live shear, the girder and deck counted as adding to it; the shear
//     check's Vu there is |4.8769 - 84.3325| = 79.46 kip).
// The composite loads and the live load are those of each station itself: at 0.5L of span 1
// (106 ft, R_A = 6.8409 kip) the barriers give 6.8409 x 52.5 - 0.167 x 52.5^2 / 2 = 129.0068.
TEST_F(LoadRatingExampleTest, ExampleThreeTakesEachDeadLoadAtTheFactorItsSignAsks) {
    auto doc = Example(3, kUnitsUS, RateBothLevels);
    const CKordelDoc& d = *doc;
    const char* why = "an input of the hand calculation changed upstream";
    struct Inputs {
        int station;
        double x;                                   // ft
        double girder, deck, barriers, DW;          // moments, k-ft
        double Vgirder, Vdeck, Vbarriers, VDW, Vr;  // shears and Vn, kip
        double LL, LLneg, VLL, VLLneg;              // live moments and shears
        double RMpos, RMneg, MrPos, MrNeg;          // k-ft
    };
    const Inputs inputs[] = {
        {90, 94.50, 396.3832, 446.5125, -99.1992, -115.8314, -33.5562, -37.8000, -8.9405, -10.4395,
         294.9724, 371.6799, -1118.4397, 4.2147, -105.1925, 682.9015, -1109.5581, 8520.5924,
         3957.3937},
        {kStationMidspan, 52.50, 1101.0645, 1240.3125, 129.0068, 150.6367, 0.0, 0.0, -1.9265,
         -2.2495, 300.7902, 1817.4588, -521.6868, 33.8629, -54.5549, 379.3897, -616.4212, 8986.3136,
         3957.3937},
    };
    for (const Inputs& in : inputs) {
        SCOPED_TRACE(testing::Message() << "station " << in.station);
        const int i = in.station;
        const LoadEffectRecord& M = d.m_aMoment[i];
        const LoadEffectRecord& V = d.m_aShear[i];
        const double tol = 5e-4;
        ASSERT_NEAR(d.m_adStationX[i], in.x, 1e-9) << why;
        ASSERT_NEAR(M[kCaseGirder], in.girder, tol) << why;
        ASSERT_NEAR(M[kCaseDeck], in.deck, tol) << why;
        ASSERT_NEAR(M[kCaseBarriers], in.barriers, tol) << why;
        ASSERT_NEAR(M[kCaseWearingSurface], in.DW, tol) << why;
        ASSERT_NEAR(M[kCaseLiveLoad], in.LL, tol) << why;
        ASSERT_NEAR(M[kCaseLiveLoadNegative], in.LLneg, tol) << why;
        ASSERT_NEAR(M[kCaseRestraintPositive], in.RMpos, tol) << why;
        ASSERT_NEAR(M[kCaseRestraintNegative], in.RMneg, tol) << why;
        ASSERT_NEAR(V[kCaseGirder], in.Vgirder, tol) << why;
        ASSERT_NEAR(V[kCaseDeck], in.Vdeck, tol) << why;
        ASSERT_NEAR(V[kCaseBarriers], in.Vbarriers, tol) << why;
        ASSERT_NEAR(V[kCaseWearingSurface], in.VDW, tol) << why;
        ASSERT_NEAR(V[kCaseLiveLoad], in.VLL, tol) << why;
        ASSERT_NEAR(V[kCaseLiveLoadNegative], in.VLLneg, tol) << why;
        ASSERT_NEAR(d.m_adShearVr[i], in.Vr, tol) << why;
        ASSERT_NEAR(d.m_aFlexureMr[i][kFlexurePositive], in.MrPos, tol) << why;
        ASSERT_NEAR(d.m_aFlexureMr[i][kFlexureNegative], in.MrNeg, tol) << why;
    }
    const LoadEffectRecord& V = d.m_aShear[kStationLeftDrape];
    ASSERT_NEAR(V[kCaseGirder], 4.1945, 5e-4) << why;
    ASSERT_NEAR(V[kCaseDeck], 4.7250, 5e-4) << why;
    ASSERT_NEAR(V[kCaseBarriers], -1.0497, 5e-4) << why;
    ASSERT_NEAR(V[kCaseWearingSurface], -1.2257, 5e-4) << why;
    ASSERT_NEAR(V[kCaseLiveLoad], 39.5321, 5e-4) << why;
    ASSERT_NEAR(V[kCaseLiveLoadNegative], -48.1900, 5e-4) << why;
    ASSERT_NEAR(d.m_adShearVr[kStationLeftDrape], 313.1698, 5e-4) << why;

    struct Case {
        const char* what;
        int station;
        double flexPos, flexNeg, shear;           // inventory
        double oprFlexPos, oprFlexNeg, oprShear;  // operating
    };
    const Case cases[] = {
        {"0.9L", 90, 11.2079, 1.5863, 0.8118, 14.5288, 2.0563, 1.0524},
        {"0.5L", kStationMidspan, 1.7238, 4.2316, 2.7750, 2.2346, 5.4853, 3.5972},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = c.station;
        EXPECT_NEAR(d.m_aRatingFactor[kRatingInvFlexurePos][i], c.flexPos, 5e-4);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingInvFlexureNeg][i], c.flexNeg, 5e-4);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingInvShear][i], c.shear, 5e-4);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexurePos][i], c.oprFlexPos, 5e-4);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexureNeg][i], c.oprFlexNeg, 5e-4);
        EXPECT_NEAR(d.m_aRatingFactor[kRatingOprShear][i], c.oprShear, 5e-4);
    }
    EXPECT_NEAR(d.m_aMuStrengthIEnd[kStationMidspan][kStrengthMomentNegativeComposite], -1007.14,
                0.005);
    EXPECT_NEAR(d.m_aRatingFactor[kRatingInvShear][kStationLeftDrape], 3.4000, 5e-4);
    EXPECT_NEAR(d.m_aRatingFactor[kRatingOprShear][kStationLeftDrape], 4.4074, 5e-4);
    EXPECT_NEAR(d.m_adVuStrengthI[kStationLeftDrape], 79.46, 0.005);
}

// Every flexure rating of example 3 takes the dead load of the check it rates, under each
// specification: with Mu the check's factored moment (its dead load D plus gLL LL, the same
// factors), RF = (Mr - D) / (gLL LL) = 1 + (Mr - Mu) / (gLL LL) at every station the live load
// reaches, for the positive-moment check and for the negative one (-Mr, Mu < 0); and at the
// critical sections for shear, where every dead shear has the sign of the larger live shear,
// RF = 1 + (phi Vn - Vu) / (gLL VLL). The operating rating takes the same dead-load factors with
// the Strength II live-load factor: RF_op = RF_inv gLL,I / gLL,II.
TEST_F(LoadRatingExampleTest, ExampleThreeRatesTheFactoredEffectsOfItsChecks) {
    for (const int specification : {kSpecLrfd, kSpecStandard}) {
        SCOPED_TRACE(specification == kSpecLrfd ? "LRFD" : "Standard Specifications");
        auto doc = Example(3, kUnitsUS, [&](CKordelDoc& d) {
            if (specification == kSpecStandard) {
                d.m_nSpecification = kSpecStandard;
                d.m_nSpecEdition = 0;
                d.m_nShearMethod = 3;
                d.SetDefaultFactors();
            }
            d.m_bIncludeLoadRating = 1;
            d.m_bRatingInventory = 1;
            d.m_bRatingOperating = 1;
        });
        const CKordelDoc& d = *doc;
        const CodeFactors f = FactorsInUse(d);
        ASSERT_EQ(f.strengthIDead, f.strengthIIDead);
        ASSERT_EQ(f.strengthIWearing, f.strengthIIWearing);
        ASSERT_EQ(d.StrengthLoadModifier(), 1.0);
        const double gI = f.strengthILiveLoad;
        const double gII = f.strengthIILiveLoad;
        int positive = 0, negative = 0;
        for (int i = 0; i <= kStationRightTransfer; ++i) {
            SCOPED_TRACE(testing::Message() << "station " << i);
            const LoadEffectRecord& M = d.m_aMoment[i];
            ASSERT_EQ(M[kCasePedestrian], 0.0);
            const double LL = M[kCaseLiveLoad];
            const double Mu = d.m_aMuStrengthI[i][kStrengthMomentPositive];
            if (LL > 1.0 && Mu > 0.0) {
                ++positive;
                const double inv = d.m_aRatingFactor[kRatingInvFlexurePos][i];
                EXPECT_NEAR(inv, 1.0 + (d.m_aFlexureMr[i][kFlexurePositive] - Mu) / (gI * LL),
                            1e-9 * inv);
                EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexurePos][i], inv * gI / gII, 1e-9 * inv);
            }
            const double LLneg = M[kCaseLiveLoadNegative];
            const double MuNeg = d.m_aMuStrengthIEnd[i][kStrengthMomentNegativeComposite];
            if (LLneg < -1.0 && MuNeg < 0.0) {
                ++negative;
                const double inv = d.m_aRatingFactor[kRatingInvFlexureNeg][i];
                EXPECT_NEAR(inv,
                            1.0 + (-d.m_aFlexureMr[i][kFlexureNegative] - MuNeg) / (gI * LLneg),
                            1e-9 * inv);
                EXPECT_NEAR(d.m_aRatingFactor[kRatingOprFlexureNeg][i], inv * gI / gII, 1e-9 * inv);
            }
        }
        EXPECT_GT(positive, 90);
        EXPECT_GT(negative, 90);
        for (const int i :
             {static_cast<int>(kStationLeftCritical), static_cast<int>(kStationRightCritical)}) {
            SCOPED_TRACE(testing::Message() << "station " << i);
            const LoadEffectRecord& V = d.m_aShear[i];
            const double VLL =
                std::max(std::abs(V[kCaseLiveLoad]), std::abs(V[kCaseLiveLoadNegative]));
            const double expected =
                1.0 + (f.phiShear * d.m_adShearVr[i] - d.m_adVuStrengthI[i]) / (gI * VLL);
            EXPECT_NEAR(d.m_aRatingFactor[kRatingInvShear][i], expected, 1e-9 * expected);
        }
    }
}

}  // namespace
}  // namespace kordel::test
