// Flexural strength of the girder in service: the ratios and the judgement of a flexure row, the
// bar totals per station, and the stage on example designs 1 (simple-span composite) and 3
// (continuous) against hand calculations from their inputs. (The stress-block provisions have
// their own tests.)
//
// Hand calculations: alpha1 = 0.85 below 10 ksi; beta1 = 0.85 - 0.05 (f'c - 4), 0.65 at least;
// k = 0.28 (low-relaxation). phi under LRFD from the net tensile strain et = 0.003 (dt / c - 1):
// with CL = 0.6 and TL = 0.375 the limits are ecl = 0.002 and etl = 0.005,
// phi = 0.75 + 0.25 (et - ecl) / (etl - ecl) within 0.75 to 1.0 (0.15 and 0.9 for a reinforced
// section). Moments in k-ft (in-kip / 12). Values are worked to seven significant digits.
#include "engine/checks/flexural_strength.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/checks/handling_strength.h"
#include "test_support.h"

namespace kordel::test {
namespace {

// ---- Cracking moments and ratios -------------------------------------------------------------

TEST(FlexuralStrengthTest, Ratios) {
    struct Case {
        const char* name;
        double Mr, Mu;
        int side;  // the side the section is read on
        double ratio;
    };
    const Case muCases[] = {
        {"no factored moment", 500, 0, kFlexurePositive, 0.0},
        {"exactly 100 stays", 1000, 10, kFlexurePositive, 100.0},
        {"above 100 is capped", 1000.1, 10, kFlexurePositive, 99.99},
        {"negative moment as a magnitude", 1200, -1000, kFlexureNegative, 1.2},
        // No demand on the section's side leaves nothing to compare, whatever its size: a
        // round-off moment of either sign (it printed 99.99 at example 3's abutment, 0.00 where
        // the moment was exactly 0), and the overhang's moment on the section of a simple
        // support, which is read on the span's side, read 0 alike.
        {"round-off below a bearing", 4490, -1e-12, kFlexureNegative, 0.0},
        {"round-off above a bearing", 4490, 1e-12, kFlexurePositive, 0.0},
        {"an overhang's moment over a simple support", 1000, -0.3, kFlexurePositive, 0.0},
    };
    for (const Case& k : muCases)
        EXPECT_NEAR(FlexureMrMuRatio(k.Mr, k.Mu, k.side), k.ratio, 1e-12) << k.name;
    EXPECT_EQ(FlexureMrMcrRatio(500, 0), 9.99);
    EXPECT_NEAR(FlexureMrMcrRatio(-500, 400), 1.25, 1e-12);
}

// Where the flexure checks fall short: a demand of the table's sign that Mr does not meet, or a
// resistance below the minimum reinforcement (LRFD 6th edition: the lesser of 1.33 Mu and Mcr;
// LRFD 5th: the lesser of 1.33 Mu and 1.2 Mcr; Standard Specifications: 1.2 Mcr, waived at
// 1.33 Mu, alike). A moment of the other sign is no demand: no strength, no minimum
// reinforcement asked.
TEST(FlexuralStrengthTest, AFlexureCheckFallsShortOnlyUnderADemandOfItsSign) {
    constexpr int P = kFlexurePositive, N = kFlexureNegative;
    struct Case {
        const char* why;
        int sign;
        double ratio, Mu, Mr, Mcr;    // k-ft; Mr and Mcr of negative moment as magnitudes
        bool lrfd6, lrfd5, standard;  // falls short under the 6th, 5th, Standard Specifications
    } const cases[] = {
        {"Mr/Mu below 1", P, 0.99, 100, 99, 50, true, true, true},
        // 1.33 Mu = 133 equals Mr, below Mcr and 1.2 Mcr.
        {"ratio exactly 1 passes; 1.33 Mu = 133 equals Mr", P, 1.00, 100, 133, 500, false, false,
         false},
        {"Mr below 1.33 Mu, which is below Mcr", P, 1.20, 100, 132.9, 500, true, true, true},
        // Mcr = 120 below 1.33 Mu and equal to Mr: 1.2 Mcr = 144 is above Mr.
        {"Mcr below 1.33 Mu governs and equals Mr", P, 1.20, 100, 120, 120, false, true, true},
        {"Mr below Mcr", P, 1.20, 100, 119.9, 120, true, true, true},
        // Mr = 150 passes 1.2 Mcr = 144 and 1.33 Mu.
        {"Mr beyond 1.2 Mcr", P, 1.50, 100, 150, 120, false, false, false},
        {"no factored moment", P, 0.0, 0, 0, 2578, false, false, false},
        // The end of a continuous girder: the positive envelope is negative there and the row's
        // Mr of 0 (no bars above) is no shortfall.
        {"negative Mu of the positive table", P, 0.0, -166, 0, 4882, false, false, false},
        {"negative Mu of the positive table, some Mr", P, 0.58, -1661, 958, 2587, false, false,
         false},
        {"negative Mu below Mr", N, 0.83, -5270, 4397, 86, true, true, true},
        // 4397 beyond 1.2 x 2656 = 3187.2.
        {"negative Mu met", N, 1.01, -4351, 4397, 2656, false, false, false},
        // |Mr| 1.2 |Mu| passes the strength, but is below 1.33 |Mu| = 532 and Mcr = 600.
        {"negative Mu, Mr below the minimum reinforcement", N, 1.20, -400, 480, 600, true, true,
         true},
        // Mcr = 450: 480 passes it (6th), not 1.2 Mcr = 540 (5th: min(540, 532) = 532; Standard).
        {"negative Mu, Mcr below 1.33 Mu and met", N, 1.20, -400, 480, 450, false, true, true},
        {"positive Mu of the negative table", N, 0.0, 57, 4397, 3865, false, false, false},
        {"no moment in the negative table", N, 0.0, 0, 0, 3865, false, false, false},
    };
    const CodeEdition lrfd6 = CodeEdition::OfEdition(Edition::Lrfd6th);
    const CodeEdition lrfd5 = CodeEdition::OfEdition(Edition::Lrfd5th);
    const CodeEdition standard = CodeEdition::OfEdition(Edition::StandardSpecs);
    for (const Case& c : cases) {
        EXPECT_EQ(IsFlexureDemand(c.Mu, c.sign), c.Mu != 0 && (c.Mu > 0) == (c.sign == P)) << c.why;
        EXPECT_EQ(FlexureFallsShort(c.sign, c.ratio, c.Mu, c.Mr, c.Mcr, lrfd6), c.lrfd6) << c.why;
        EXPECT_EQ(FlexureFallsShort(c.sign, c.ratio, c.Mu, c.Mr, c.Mcr, lrfd5), c.lrfd5) << c.why;
        EXPECT_EQ(FlexureFallsShort(c.sign, c.ratio, c.Mu, c.Mr, c.Mcr, standard), c.standard)
            << c.why;
    }
}

// A cracking moment whose terms cancel leaves floating-point round-off (5.6e-17 k-ft below):
// that is no cracking moment, and Mr / Mcr takes the ratio of no cracking moment instead of a
// quotient of round-off (it printed 604905168081606.38). A small moment that is real stays.
TEST(FlexuralStrengthTest, ACrackingMomentOfRoundOffIsNone) {
    // (0.1 + 0.2) x 12 / 12 is 0.30000000000000004 in double precision, less 0.3 of dead load.
    struct Case {
        const char* name;
        double Mcr;    // k-ft
        double exact;  // k-ft, by hand
    };
    // M = -0.3 with (0.1 + 0.2) x 12 / 12 left of it, under the editions before the 6th and
    // under the 6th with gamma 1.0 (no floor of fr S / 12: the 5th edition would hold it there).
    const auto atFibre = [](Edition e, double M) {
        CrackingFibre fibre;
        fibre.M = M;
        fibre.fLoads = 0.1;
        fibre.fr = 0.2;
        fibre.S = 12;
        return CrackingMomentAtFibre(CodeEdition::OfEdition(e), fibre, 1.0, 1.0, 1.0);
    };
    const Case cases[] = {
        {"Standard Specifications", atFibre(Edition::StandardSpecs, -0.3), 0.0},
        {"6th edition on", CrackingMomentNew(0.1, 0.2, 12, 6, 0.3, 1.0, 1.0, 1.0), 0.0},
        {"the fibre, 6th edition", atFibre(Edition::Lrfd6th, -0.3), 0.0},
        {"a small real moment: -0.29 + 0.3", atFibre(Edition::StandardSpecs, -0.29), 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exact == 0) {
            EXPECT_EQ(c.Mcr, 0.0);
            EXPECT_EQ(FlexureMrMcrRatio(6000, c.Mcr), kFlexureRatioNoMcr);
            EXPECT_EQ(HandlingMrMcrRatio(6000, c.Mcr), kHandlingRatioNoMcr);
        } else {
            EXPECT_NEAR(c.Mcr, c.exact, 1e-12);
            EXPECT_NEAR(FlexureMrMcrRatio(6000, c.Mcr), 6000 / c.exact, 1e-6);
        }
    }
}

// ---- Bars crossing the stations --------------------------------------------------------------

// Two rows, stations i at i + 0.5 ft along them. Row A: 3.1 in2 at 4 in from 10.5 to 20.5 ft, ld
// 2 ft in tension, 1 ft in compression; row B: 2.2 in2 at 6 in running on over a pier at its
// start, to 30 ft, ld 1.5 ft.
//   9.5 ft: A not reached; B whole (20.5 ft from its end): 2.2 in2 at 6 in.
//   10.5 ft (A's start): A nothing yet: 2.2 in2 at 6 in.
//   11.5 ft: A 1 / 2 of 3.1 = 1.55 in2; 3.75 in2 at (6.2 + 13.2) / 3.75 = 5.173333 in.
//   13.5 ft: A 3 ft in, whole: 5.3 in2 at (12.4 + 13.2) / 5.3 = 4.830189 in.
//   20.5 ft (A's end): A nothing: 2.2 in2.
//   29.5 ft: B 0.5 / 1.5 of 2.2 = 0.733333 in2. 30.5 ft: past B, nothing.
TEST(FlexuralStrengthTest, DeckBarsCountWhatTheyHaveDevelopedAtEachStation) {
    constexpr double kRunsOn = std::numeric_limits<double>::infinity();
    DeckBarRow a;
    a.reach = {10.5, 20.5};
    a.area = 3.1;
    a.heightInDeck = 4;
    a.ld = {2.0, 1.0};
    DeckBarRow b;
    b.reach = {-kRunsOn, 30};
    b.area = 2.2;
    b.heightInDeck = 6;
    b.ld = {1.5, 1.5};
    const DeckBarRow rows[] = {a, b};
    double stationX[kStationCount] = {};
    for (int i = 0; i < kStationCount; ++i) stationX[i] = i;  // ft from the bearing
    double area[kStationCount], centroid[kStationCount];
    DeckBarsAlong(rows, stationX, 0.5, area, centroid);
    const struct {
        int station;
        double area, centroid;
    } cases[] = {
        {9, 2.2, 6.0},  {10, 2.2, 6.0},       {11, 3.75, 19.4 / 3.75}, {13, 5.3, 25.6 / 5.3},
        {20, 2.2, 6.0}, {29, 2.2 / 3.0, 6.0}, {30, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        EXPECT_NEAR(area[c.station], c.area, 1e-12);
        EXPECT_NEAR(centroid[c.station], c.centroid, 1e-12);
    }
    // In compression row A develops over its 1 ft: whole at 11.5 ft, half at 20 ft.
    EXPECT_NEAR(a.Developed(11.5, false), 3.1, 1e-12);
    EXPECT_NEAR(a.Developed(20.0, false), 1.55, 1e-12);
    EXPECT_EQ(a.Developed(21.0, false), 0.0);
}

// ---- The stage on the example designs --------------------------------------------------------

class FlexuralStrengthStageTest : public EngineTest {
  protected:
    // Every flexure result is a number.
    static void ExpectAllFinite(const CKordelDoc& d, const std::string& what) {
        const FlexureResults& r = d;
        const double* begin = reinterpret_cast<const double*>(&r);
        const size_t count = sizeof(FlexureResults) / sizeof(double);
        for (size_t k = 0; k < count; ++k) {
            if (k ==
                offsetof(FlexureResults, m_adMinFlexureRatio) / sizeof(double) + kMinRatioStation)
                continue;  // an int in its bytes
            ASSERT_TRUE(std::isfinite(begin[k])) << what << ": double " << k;
        }
        for (int i = 0; i < kStationCount; ++i) {
            ASSERT_TRUE(std::isfinite(d.m_adDevelopedStrandArea[i])) << what;
            ASSERT_TRUE(std::isfinite(d.m_adDevelopedStrandCg[i])) << what;
        }
    }
};

TEST_F(FlexuralStrengthStageTest, Example1MidspanAgainstAHandCalculation) {
    const auto d = Example(1);
    const int i = kStationMidspan;
    // Example 1: PCI BT-72 (h = 72 in, 6 in web, A = 767 in2, yb = 36.6 in, I = 545894 in4),
    // 8 in composite deck of f'c 4 ksi, effective width 108 in (9 ft spacing), hc = 80 in;
    // 36 low-relaxation 0.5 in strands (0.153 in2), fpu 270 ksi, all developed at mid-span:
    // Aps = 5.508 in2 at ys = 152 / 36 = 4.222222 in; LRFD 6th edition, phi_f 1.0.
    // Deck: alpha1 0.85, beta1 0.85 (f'c 4), hf = 8 in (deck 108 in wide, flange 42 in).
    // dp = 80 - 4.222222 = 75.77778 in; k Aps fpu / dp = 0.28 x 1487.16 / 75.77778 = 5.495078;
    // alpha1 f'c beta1 b = 0.85 x 4 x 0.85 x 108 = 312.12;
    // c = 1487.16 / 317.6151 = 4.682271 in, a = 3.979931 in < 8: rectangular;
    // fps = 270 (1 - 0.28 x 4.682271 / 75.77778) = 265.3287 ksi; et = 0.0456: phi = 1.0;
    // phi Mn = 5.508 x 265.3287 (75.77778 - 1.989965) / 12 = 8986.314 k-ft = Mr.
    EXPECT_EQ(d->m_aFlexureFc[i][kFlexurePositive], 4.0);
    EXPECT_EQ(d->m_aFlexureB[i][kFlexurePositive], 108.0);
    EXPECT_EQ(d->m_aFlexureHf[i][kFlexurePositive], 8.0);
    EXPECT_NEAR(d->m_aFlexureBeta1[i][kFlexurePositive], 0.85, 1e-12);
    EXPECT_NEAR(d->m_aFlexureAps[i][kFlexurePositive], 5.508, 1e-9);
    EXPECT_NEAR(d->m_aFlexureDp[i][kFlexurePositive], 75.77778, 1e-5);
    EXPECT_NEAR(d->m_aFlexureC[i][kFlexurePositive], 4.682271, 1e-6);
    EXPECT_NEAR(d->m_aFlexureFps[i][kFlexurePositive], 265.3287, 1e-4);
    EXPECT_EQ(d->m_aFlexurePhi[i][kFlexurePositive], 1.0);
    EXPECT_NEAR(d->m_aFlexureMn[i][kFlexurePositive], 8986.314, 1e-3);
    EXPECT_NEAR(d->m_aFlexureMr[i][kFlexurePositive], 8986.314, 1e-3);
    EXPECT_NEAR(d->m_aFlexureDe[i][kFlexurePositive], 75.77778, 1e-5);

    // Development lengths with the mid-span fps (no bars, so the same c): fpe = 156.3347 ksi
    // (final effective stress of the losses stage); Ld = 1.6 (265.3287 - 104.2231) 0.5 / 12
    // = 10.74037 ft; debonded 2.0 x ... = 13.42547 ft.
    ASSERT_NEAR(d->m_adStrandStressFinal[kFinalStrandStress], 156.3347, 1e-4);
    EXPECT_NEAR(d->m_adDevelopmentLengths[kDevelopmentBonded], 10.74037, 1e-5);
    EXPECT_NEAR(d->m_adDevelopmentLengths[kDevelopmentDebonded], 13.42547, 1e-5);

    // Cracking moment, LRFD 6th: fr = 0.24 sqrt(6) = 0.5878775 ksi (stored as -fr);
    // fcpe = P (1/A + e/Snc) with P = 156.3347 x 5.508 = 861.0914 kip, e = 36.6 - 4.222222
    // = 32.37778 in, Snc = 545894 / 36.6 = 14915.14 in3: fcpe = 1.122675 + 1.869257
    // = 2.991932 ksi; Sbc = 20190.55 in3 (composite section of the section-property stage);
    // Mdnc = girder 767/144 x 0.15 x 105^2 / 8 = 1101.064 + deck 9 x 8/12 x 0.15 x 105^2 / 8
    // = 1240.313, = 2341.377 k-ft;
    // Mcr = (1.1 x 2.991932 + 1.6 x 0.5878775) 20190.55 / 12 - (20190.55 / 14915.14 - 1)
    //       x 2341.377 = 7120.08 - 828.14 = 6291.94 k-ft.
    EXPECT_NEAR(d->m_dRuptureStressGirder, -0.5878775, 1e-7);
    ASSERT_NEAR(d->m_aPrestressStress[i][kPrestressFinalBottom], 2.991932, 1e-6);
    ASSERT_NEAR(d->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseOverlay,
                                                                     kFibreGirderBottom)],
                20190.55, 1e-2);
    EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexurePositive], 6291.94, 0.01);
    EXPECT_NEAR(d->m_aFlexureMrMcrRatio[i][kFlexurePositive], 8986.314 / 6291.94, 1e-5);
    EXPECT_NEAR(d->m_aFlexureMrMuRatio[i][kFlexurePositive],
                8986.314 / d->m_aMuFlexure[i][kStrengthIPositive], 1e-6);

    // Old editions (LRFD 5th): Mcr = sum of the dead-load moments 1101.064 + 1240.313 + barriers
    // 0.167 x 105^2 / 8 = 230.1469 + wearing surface 0.195 x 105^2 / 8 = 268.7344 (2840.258)
    // + (fb + fr) Sbc50 / 12 with fb = 0.8116690 ksi (prestress and permanent loads) and
    // fr = 0.37 sqrt(6) = 0.9063112 ksi: 2840.258 + 1.717980 x 1682.546 = 5730.839 k-ft.
    auto old = Example(1);
    old->m_nSpecEdition = 1;
    old->ComputeFlexuralStrength();
    ASSERT_NEAR(old->m_aServiceStress[i][kServicePermanent][kServiceBottom], 0.8116690, 1e-7);
    EXPECT_NEAR(old->m_dRuptureStressGirder, -0.9063112, 1e-6);
    EXPECT_NEAR(old->m_aFlexureMcr[i][kFlexurePositive], 5730.839, 2e-3);
}

// Example 2 (39 in deep, its 48 in wide, 5.5 in thick top flange in compression) is flanged at
// mid-span: the development lengths take the fps of the section's own strength there, with the
// flange overhangs carrying no beta1.
TEST_F(FlexuralStrengthStageTest, Example2DevelopmentLengthsTakeTheFlangedFps) {
    const auto d = Example(2);
    const int i = kStationMidspan;
    // 31 strands of 0.153 in2: Aps = 4.743 in2 at ys = 142 / 31 = 4.580645 in, dp = 34.41935 in;
    // f'c 5 ksi (alpha1 0.85, beta1 0.80), b = 48 in, hf = 5.5 in, bw = 10 in, k 0.28.
    // k Aps fpu / dp = 0.28 x 1280.61 / 34.41935 = 10.41771; rectangular c = 1280.61 /
    // (163.2 + 10.41771) = 7.376033, a = 5.900827 > hf: flanged. Overhangs 0.85 x 5 x 38 x 5.5
    // = 888.25 kip; c = 392.36 / (34 + 10.41771) = 8.833414; fps = 270 (1 - 0.28 x 8.833414 /
    // 34.41935) = 250.5979 ksi, as the station's own strength finds. (0.85 beta1 on the
    // overhangs would give c = 12.83294, fps = 241.8132 and Ld = 8.573 ft.)
    EXPECT_NEAR(d->m_aFlexureHf[i][kFlexurePositive], 5.5, 1e-12);
    EXPECT_NEAR(d->m_aFlexureC[i][kFlexurePositive], 8.833414, 1e-5);
    EXPECT_NEAR(d->m_aFlexureFps[i][kFlexurePositive], 250.5979, 1e-4);
    // fpe = 169.8226 ksi: Ld = 1.6 (250.5979 - 113.2151) 0.5 / 12 = 9.158858 ft; debonded
    // 2.0 x ... = 11.44857 ft.
    ASSERT_NEAR(d->m_adStrandStressFinal[kFinalStrandStress], 169.8226, 1e-4);
    EXPECT_NEAR(d->m_adDevelopmentLengths[kDevelopmentBonded], 9.158858, 1e-5);
    EXPECT_NEAR(d->m_adDevelopmentLengths[kDevelopmentDebonded], 11.44857, 1e-5);
}

TEST_F(FlexuralStrengthStageTest, SimpleSpanHasNoNegativeMomentStrength) {
    const auto d = Example(1);
    ExpectAllFinite(*d, "example 1");
    for (int i = 0; i < kStationCount; ++i) {
        ASSERT_EQ(d->m_aFactoredMomentEnvelope[i][kStrengthINegative], 0.0);
        EXPECT_EQ(d->m_aFlexureMn[i][kFlexureNegative], 0.0) << i;
        EXPECT_EQ(d->m_aFlexureMr[i][kFlexureNegative], 0.0) << i;
        EXPECT_EQ(d->m_aFlexurePhi[i][kFlexureNegative], d->m_dPhiFlexure) << i;
        EXPECT_EQ(d->m_aFlexureMrMuRatio[i][kFlexureNegative], 0.0) << i;
        const double Mcr = d->m_aFlexureMcr[i][kFlexureNegative];
        EXPECT_EQ(d->m_aFlexureMrMcrRatio[i][kFlexureNegative], Mcr == 0 ? 9.99 : 0.0) << i;
    }
    // The smallest positive ratio: over stations 0 to 100 with a sagging Mu (IsFlexureDemand).
    const int at = MinFlexureRatioStation(d->m_adMinFlexureRatio);
    ASSERT_GE(at, 0);
    ASSERT_LE(at, kStationRightBearing);
    for (int i = 0; i <= kStationRightBearing; ++i) {
        if (IsFlexureDemand(d->m_aMuFlexure[i][kStrengthIPositive], kFlexurePositive)) {
            EXPECT_GE(d->m_aFlexureMrMuRatio[i][kFlexurePositive],
                      d->m_adMinFlexureRatio[kMinRatioValue]);
        }
    }
    EXPECT_EQ(d->m_adMinFlexureRatio[kMinRatioValue], d->m_aFlexureMrMuRatio[at][kFlexurePositive]);
}

TEST_F(FlexuralStrengthStageTest, SmallestRatioSearch) {
    auto d = Example(1);
    // A tiny ratio at station 105 (beyond 100) is ignored; at station 20 with Mu <= 0 too.
    d->m_aMuFlexure[kStationRightDrape][kStrengthIPositive] = 1e7;
    d->m_aMuFlexure[20][kStrengthIPositive] = 0;
    d->ComputeFlexuralStrength();
    const int at = MinFlexureRatioStation(d->m_adMinFlexureRatio);
    EXPECT_NE(at, kStationRightDrape);
    EXPECT_NE(at, 20);
    // Station 30 made the smallest: Mu = 10 x Mr gives 0.1.
    d->m_aMuFlexure[30][kStrengthIPositive] = 10 * d->m_aFlexureMr[30][kFlexurePositive];
    d->ComputeFlexuralStrength();
    EXPECT_EQ(MinFlexureRatioStation(d->m_adMinFlexureRatio), 30);
    EXPECT_NEAR(d->m_adMinFlexureRatio[kMinRatioValue], 0.1, 1e-12);
    // The station lives as an int in the first four bytes of slot 2.
    std::int32_t raw = 0;
    std::memcpy(&raw, &d->m_adMinFlexureRatio[kMinRatioStation], sizeof raw);
    EXPECT_EQ(raw, 30);
    // No station with Mu > 0: the start value and station -1.
    for (int i = 0; i < kStationCount; ++i) d->m_aMuFlexure[i][kStrengthIPositive] = 0;
    d->ComputeFlexuralStrength();
    EXPECT_EQ(d->m_adMinFlexureRatio[kMinRatioValue], 999999.9);
    EXPECT_EQ(MinFlexureRatioStation(d->m_adMinFlexureRatio), -1);
}

TEST_F(FlexuralStrengthStageTest, NegativeFactoredMomentUsesTheUpperBarsAndTheBottomFlange) {
    auto d = Example(1);
    // Girder bars: 4 #5 (1.24 in2) at 70 in, 2 #4 (0.40 in2) at 40 in = hc / 2 (counted on both
    // sides) and 2 #6 (0.88 in2) at 3 in, all along the girder.
    const double rows[3][kRebarRowValueCount] = {
        {4, 5, 70, 0, 106, 0}, {2, 4, 40, 0, 106, 0}, {2, 6, 3, 0, 106, 0}};
    d->m_nGirderRebarRowCount = 3;
    std::memcpy(d->m_adGirderRebarRows, rows, sizeof rows);
    const int i = 30;
    d->m_aMuFlexure[i][kStrengthIPositive] = -1000;
    d->ComputeFlexuralStrength();
    // Upper side: 1.24 + 0.40 = 1.64 in2 at (86.8 + 16) / 1.64 = 62.68293 in;
    // lower side: 0.40 + 0.88 = 1.28 in2 at (16 + 2.64) / 1.28 = 14.5625 in.
    EXPECT_NEAR(d->m_aGirderBarArea[i][kBarsAtOrAbove], 1.64, 1e-12);
    EXPECT_NEAR(d->m_aGirderBarCentroid[i][kBarsAtOrAbove], 102.8 / 1.64, 1e-9);
    EXPECT_NEAR(d->m_aGirderBarArea[i][kBarsAtOrBelow], 1.28, 1e-12);
    EXPECT_NEAR(d->m_aGirderBarCentroid[i][kBarsAtOrBelow], 18.64 / 1.28, 1e-9);
    // Bottom flange of the girder in compression: f'c 6 (beta1 0.75), 26 x 10.5 in; no strand.
    // c = 98.4 / (0.85 x 6 x 0.75 x 26 = 99.45) = 0.9894419 in, a = 0.7420814 in;
    // the tension steel is bars alone, reinforced concrete, dt = ds = 62.68293 in: et = 0.187,
    // tension-controlled, phi = 0.9 (not the prestressed 1.0);
    // phi Mn = 0.9 x 98.4 (62.68293 - 0.3710407) / 12 = 0.9 x 510.9575 = 459.8618.
    EXPECT_EQ(d->m_aFlexureFc[i][kFlexurePositive], 6.0);
    EXPECT_EQ(d->m_aFlexureB[i][kFlexurePositive], 26.0);
    EXPECT_EQ(d->m_aFlexureAps[i][kFlexurePositive], 0.0);
    EXPECT_EQ(d->m_aFlexureFps[i][kFlexurePositive], 0.0);
    EXPECT_NEAR(d->m_aFlexureDs[i][kFlexurePositive], 62.68293, 1e-5);
    EXPECT_NEAR(d->m_aFlexureC[i][kFlexurePositive], 0.9894419, 1e-6);
    EXPECT_EQ(d->m_aFlexurePhi[i][kFlexurePositive], 0.9);
    EXPECT_NEAR(d->m_aFlexureMr[i][kFlexurePositive], 459.8618, 1e-3);
    // A hogging Mu asks nothing of the positive-moment resistance, whichever face the section
    // is read on: no ratio (it once read 510.9575 / 1000), and none short. The negative-moment
    // check takes that hogging.
    EXPECT_EQ(d->m_aFlexureMrMuRatio[i][kFlexurePositive], 0.0);
    EXPECT_FALSE(FlexureRowHasDemand(*d, i, kFlexurePositive));
    // Other stations use the lower bars with the strands: ds = 80 - 14.5625 = 65.4375 in.
    EXPECT_NEAR(d->m_aFlexureDs[kStationMidspan][kFlexurePositive], 65.4375, 1e-9);
}

TEST_F(FlexuralStrengthStageTest, CompressionFlangeOfTheDeck) {
    auto d = Example(1);
    // A deck exactly as wide as the top flange adds the flange thickness (2.5 in) to hf for
    // positive moment; the negative-moment zone keeps the deck alone.
    d->m_dDeckWidth = d->m_dTopFlangeWidth;
    d->ComputeFlexuralStrength();
    EXPECT_EQ(d->m_aFlexureHf[kStationMidspan][kFlexurePositive], 10.5);
    EXPECT_EQ(d->m_aFlexureHf[kStationMidspan][kFlexureNegative], 8.0);

    // A deck that does not act with the girder: the girder's top flange (42 x 2.5 in, f'c 6)
    // takes the compression and depths run from the girder top, 72 in above its bottom, not
    // from the top of the 8 in deck: dp = 72 - 4.222222 = 67.77778 in.
    d->m_bCompositeDeck = 0;
    d->ComputeFlexuralStrength();
    const int i = kStationMidspan;
    EXPECT_EQ(d->m_aFlexureB[i][kFlexurePositive], 42.0);
    EXPECT_EQ(d->m_aFlexureHf[i][kFlexurePositive], 2.5);
    EXPECT_EQ(d->m_aFlexureFc[i][kFlexurePositive], 6.0);
    EXPECT_NEAR(d->m_aFlexureDp[i][kFlexurePositive], 67.77778, 1e-5);
    // c = 1487.16 / (0.85 x 6 x 0.75 x 42 + 0.28 x 1487.16 / 67.77778 = 160.65 + 6.143677)
    // = 8.916165 in, a = 6.687124 > 2.5: flanged; overhangs 0.85 x 6 x 36 x 2.5 = 459 kip;
    // c = 1028.16 / (22.95 + 6.143677) = 35.33964 in, a = 26.50473 in;
    // fps = 270 (1 - 0.28 x 35.33964 / 67.77778) = 230.5818 ksi; et = 0.0027537:
    // phi = 0.75 + 0.25 x 0.0007537 / 0.003 = 0.8128075;
    // phi Mn = 0.8128075 [459 (13.25236 - 1.25) + 5.508 x 230.5818 (67.77778 - 13.25236)] / 12
    //        = 5063.709 k-ft.
    EXPECT_NEAR(d->m_aFlexureC[i][kFlexurePositive], 35.33964, 1e-5);
    EXPECT_NEAR(d->m_aFlexurePhi[i][kFlexurePositive], 0.8128075, 1e-6);
    EXPECT_NEAR(d->m_aFlexureMr[i][kFlexurePositive], 5063.709, 2e-3);
}

TEST_F(FlexuralStrengthStageTest, StandardSpecificationsKeepPhiAndCapMr) {
    auto d = Example(1);
    d->m_nSpecification = kSpecStandard;
    d->m_bAutoFactors = 0;  // a phi entered
    d->m_dPhiFlexure = 0.95;
    d->ComputeFlexuralStrength();
    for (int i = 0; i < kStationCount; ++i) {
        for (int s = 0; s < kFlexureSignCount; ++s) EXPECT_EQ(d->m_aFlexurePhi[i][s], 0.95);
        EXPECT_EQ(d->m_aFlexureMr[i][kFlexurePositive],
                  std::min(d->m_aFlexureMn[i][kFlexurePositive],
                           d->m_aFlexureMrCmp[i][kFlexurePositive]));
    }
    // Mid-span: phi Mn = 0.95 x 8986.314 = 8536.998 k-ft; the limit (beta1 0.85: 0.36 x 0.85
    // - 0.08 x 0.7225 = 0.2482) 0.95 x 0.2482 x 4 x 108 x 75.77778^2 / 12 = 48742.9 k-ft is far
    // above, so Mr = phi Mn.
    EXPECT_NEAR(d->m_aFlexureMr[kStationMidspan][kFlexurePositive], 0.95 * 8986.314, 1e-3);
}

TEST_F(FlexuralStrengthStageTest, ContinuousGirderOverThePier) {
    const auto d = Example(3);
    ExpectAllFinite(*d, "example 3");
    const int i = kStationRightBearing;
    ASSERT_LT(d->m_aFactoredMomentEnvelope[i][kStrengthINegative], 0.0);
    // Example 3 (continuous BT-72, 8 in deck): one deck row of 20 #7 (12 in2) 4 in above the
    // bottom of the deck: ds = 80 - (8 - 4) = 76 in. Bottom flange 26 x 10.5 in of f'c 6
    // (beta1 0.75): c = 720 / 99.45 = 7.239819 < 10.5: rectangular; the bars alone in tension,
    // reinforced concrete: et = 0.0285 -> phi 0.9; Mn = 720 (76 - 2.714932) / 12 = 4397.104 k-ft,
    // Mr = 3957.394 k-ft.
    EXPECT_NEAR(d->m_adDeckBarArea[i], 12.0, 1e-12);
    EXPECT_NEAR(d->m_adDeckBarCentroid[i], 4.0, 1e-12);
    EXPECT_NEAR(d->m_adDeckBarDepth[i], 76.0, 1e-12);
    EXPECT_EQ(d->m_aFlexureB[i][kFlexureNegative], 26.0);
    EXPECT_NEAR(d->m_aFlexureC[i][kFlexureNegative], 7.239819, 1e-6);
    EXPECT_EQ(d->m_aFlexurePhi[i][kFlexureNegative], 0.9);
    EXPECT_NEAR(d->m_aFlexureMr[i][kFlexureNegative], 3957.394, 1e-3);
    EXPECT_EQ(d->m_aFlexureAps[i][kFlexureNegative], 0.0);
    EXPECT_EQ(d->m_aFlexureFps[i][kFlexureNegative], 0.0);
    EXPECT_NEAR(d->m_aFlexureMrMuRatio[i][kFlexureNegative],
                3957.394 / -d->m_aFactoredMomentEnvelope[i][kStrengthINegative], 1e-6);
    // The negative cracking moment counts each load once: 6th edition, deck f'c 4, fr = 0.24 x 2
    // = 0.48 ksi; the composite dead loads leave the deck top the stress of their moment on the
    // composite section and take nothing off (no overlay, no refined losses, no prestress in the
    // deck), so Mcr = gamma3 gamma1 fr Std / 12 = 1.0 x 1.6 x 0.48 x 55940 / 12 = 3580 k-ft
    // with Std the deck-top modulus of the composite section in deck concrete,
    // I / (n (hc - yb)) = 1120102 / (0.8165 x (80 - 55.48)) = 55940 in3, n = 3834.3 / 4696.0.
    // Taking the composite dead moment off twice printed 2659.
    EXPECT_NEAR(d->m_dRuptureStressDeck, -0.48, 1e-7);  // 0.24 held in single precision
    const double Std =
        d->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseOverlay, kFibreDeckTop)];
    EXPECT_NEAR(Std, 55940, 1);
    EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexureNegative], 1.6 * 0.48 * Std / 12, 1e-3);
    EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexureNegative], 3580, 1);
    // 42 ft, where the composite dead loads sag, on the same section: the same 3580 (4218 when
    // their moment counted twice the other way).
    const int at42 = 40;  // 0.4 L
    ASSERT_NEAR(d->m_adStationX[at42], 42.0, 1e-9);
    ASSERT_GT(d->m_aMoment[at42][kCaseBarriers], 0.0);
    EXPECT_NEAR(d->m_aFlexureMcr[at42][kFlexureNegative], 3580, 1);
    // 3957 over Mcr 3580 meets the minimum reinforcement; the pier row falls short of Mu alone.
    EXPECT_NEAR(d->m_aFlexureMrMcrRatio[i][kFlexureNegative], 3957.394 / 3580.16, 1e-3);
}

// The pier of example 3 with fewer deck bars, where the cracking moment decides: Mr clears Mu but
// not the minimum reinforcement, so the row is marked, the girder summary's verdict (the same
// FlexureCheckFails) NG. Deck f'c 4 ksi, Std = 55940 in3 at 105.00 ft.
//   LRFD 5th, 16 #7 (9.60 in2), live-load factor 0.875: fr = 0.37 x 2 = 0.74 ksi,
//     Mcr = 0.74 x 55940 / 12 = 3450 k-ft; Mu = -2786, Mr = 3189:
//     min(1.2 x 3450 = 4140, 1.33 x 2786 = 3705) = 3705 > 3189.
//   Standard Specifications, 13 #7 (7.80 in2), live-load factor 0.868: fr = 7.5 sqrt(4000) psi
//     = 0.474342 ksi, Mcr* = 0.474342 x 55940 / 12 = 2211 k-ft; Mu = -2436, Mr = 2606:
//     1.2 x 2211 = 2653 > 2606 and 1.33 x 2436 = 3240 > 2606 (no waiver).
TEST_F(FlexuralStrengthStageTest, ThePierFailsItsMinimumReinforcementByTheCrackingMoment) {
    struct Case {
        const char* what;
        bool standard;
        int bars;
        double liveLoadFactor;
        double fr;           // ksi, by hand
        double Mcr, Mu, Mr;  // k-ft, by hand and as the tables print them
    };
    const Case cases[] = {
        {"LRFD 5th, 16 #7", false, 16, 0.875, 0.74, 3450, -2786, 3189},
        {"Standard Specifications, 13 #7", true, 13, 0.868, 7.5 * std::sqrt(4000.0) / 1000, 2211,
         -2436, 2606},
    };
    const int i = kStationRightBearing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = Example(3, kUnitsUS, [&](CKordelDoc& doc) {
            if (c.standard) {
                UseStandardSpecifications(doc);
            } else {
                doc.m_nSpecEdition = kEditionLrfd5th;
            }
            doc.m_bAutoFactors = 0;
            doc.m_dStrengthILiveLoadFactor = c.liveLoadFactor;
            doc.m_adDeckRebarRows[0][kRebarRowBars] = c.bars;
        });
        const double Std = d->m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseOverlay,
                                                                                kFibreDeckTop)];
        EXPECT_NEAR(-d->m_dRuptureStressDeck, c.fr, 1e-6);
        EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexureNegative], c.fr * Std / 12, 1e-3);
        EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexureNegative], c.Mcr, 1);
        EXPECT_NEAR(d->m_aFactoredMomentEnvelope[i][kStrengthINegative], c.Mu, 1);
        EXPECT_NEAR(d->m_aFlexureMr[i][kFlexureNegative], c.Mr, 1);
        EXPECT_GT(d->m_aFlexureMrMuRatio[i][kFlexureNegative], 1.0) << "Mr clears Mu";
        EXPECT_TRUE(FlexureRowMarked(*d, i, kFlexureNegative));
        EXPECT_TRUE(FlexureCheckFails(*d, i, kFlexureNegative,
                                      d->m_aFactoredMomentEnvelope[i][kStrengthINegative]));
    }
}

// The pier section of example 3 (span 1 at its right bearing, 105.00 ft, 1 ft from the pier
// centreline) holds the deck's 12 in2 of bars in tension: reinforced concrete in every edition,
// under the Standard Specifications and by either form, whatever "Treat interior piers as
// reinforced" holds (the design's phi for flexure of a prestressed member is 1.0):
//   code formulas: c = 7.239819 in, et = 0.003 (76 / 7.239819 - 1) = 0.0285 -> LRFD 0.9 (the
//   5th edition's 0.65 + 0.15 (76 / 7.239819 - 1) = 2.07 held at 0.9), Standard Specifications
//   0.90 (Art. 8.16.1.2.2): Mr = 0.9 x 4397.104 = 3957.394 k-ft;
//   strain compatibility: c = 7.00 in, the bars at 76 in the extreme tension steel (et = 0.0296)
//   with five partly transferred draped strands beyond the neutral axis: still reinforced,
//   Mr = 0.9 Mn with the force balance's Mn (printed with phi 1.0): 4443.8 k-ft under the LRFD 5th
//   and 6th editions (Mr 3999.4), 4309.9 under the 7th and 4455.6 under the Standard
//   Specifications, whose deck bars develop by their own formulas (Mr 3878.9 and 4010.0).
// The positive-moment sections stay prestressed: 1.0 at mid-span.
TEST_F(FlexuralStrengthStageTest, ThePierSectionIsReinforcedConcreteInEveryCodeAndForm) {
    struct Code {
        const char* what;
        bool standard;
        Edition edition;
        double strainMn;  // k-ft
    };
    const Code codes[] = {{"LRFD 5th", false, Edition::Lrfd5th, 4443.8},
                          {"LRFD 6th", false, Edition::Lrfd6th, 4443.8},
                          {"LRFD 7th", false, Edition::Lrfd7th, 4309.9},
                          {"Standard Specifications", true, Edition::StandardSpecs, 4455.6}};
    const int i = kStationRightBearing;
    for (const Code& k : codes) {
        for (const int strain : {0, 1}) {
            for (const int option : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << k.what << ", strain " << strain << ", option " << option);
                const auto d = Example(3, kUnitsUS, [&](CKordelDoc& doc) {
                    if (k.standard) {
                        UseStandardSpecifications(doc);
                    } else {
                        doc.m_nSpecEdition = static_cast<int>(k.edition);
                    }
                    doc.m_bStrainCompatibility = strain;
                    doc.m_bInteriorPiersReinforced = option;
                });
                ASSERT_EQ(d->DesignCode().IsStandard(), k.standard);
                ASSERT_EQ(d->m_dPhiFlexure, 1.0);
                ASSERT_LT(d->m_aFactoredMomentEnvelope[i][kStrengthINegative], 0.0);
                EXPECT_NEAR(d->m_aFlexurePhi[i][kFlexureNegative], 0.9, 1e-12);
                EXPECT_NEAR(d->m_aFlexureMr[i][kFlexureNegative],
                            strain ? 0.9 * k.strainMn : 3957.394, strain ? 0.1 : 1e-3);
                EXPECT_NEAR(d->m_aFlexurePhi[kStationMidspan][kFlexurePositive], 1.0, 1e-12);
            }
        }
    }
}

TEST_F(FlexuralStrengthStageTest, DamagedDesignsLeaveNumbers) {
    struct Case {
        const char* name;
        void (*damage)(CKordelDoc&);
    };
    const Case cases[] = {
        {"deck f'c 0", [](CKordelDoc& d) { d.m_dDeckFc = 0; }},
        {"girder f'c 0", [](CKordelDoc& d) { d.m_dBeamFc = 0; }},
        {"no effective width", [](CKordelDoc& d) { d.m_dEffFlangeWidth2 = 0; }},
        {"no web",
         [](CKordelDoc& d) {
             for (double& bw : d.m_adWebWidthAtStation) bw = 0;
         }},
        {"no strands", [](CKordelDoc& d) { d.m_nStrandGroupCount = 0; }},
        {"fpu 0", [](CKordelDoc& d) { d.m_dStrandFpu = 0; }},
        {"no section moduli",
         [](CKordelDoc& d) {
             for (auto& row : d.m_adSectionModulusAtStation)
                 for (double& S : row) S = 0;
         }},
    };
    for (const Case& k : cases) {
        for (int example : {1, 3}) {
            auto d = Example(example);
            k.damage(*d);
            d->ComputeFlexuralStrength();
            ExpectAllFinite(*d, std::string(k.name) + ", example " + std::to_string(example));
        }
    }
}

// Rows are placed from the girder's left end: station x + the end distance (0.5 ft in example 3;
// mid-span 53 ft from the end). 10 #5 bars (3.1 in2) develop in the 4 ksi deck over
// max(1.25 x 0.31 x 60 / 2 = 11.625, 0.4 x 0.625 x 60 = 15) x 1.4 (a top bar) = 21 in = 1.75 ft.
// Row 1 at 3 in from the end to 1.75 ft past mid-span; row 2 at 5 in from mid-span on, over the
// pier: at mid-span row 1 whole, row 2 at its start; 1.05 ft on (station 51) row 1 0.7 / 1.75 and
// row 2 1.05 / 1.75 of 3.1 in2: 1.24 + 1.86 = 3.1 in2 at (3.72 + 9.3) / 3.1 = 4.2 in.
TEST_F(FlexuralStrengthStageTest, DeckBarsFromTheGirdersLeftEnd) {
    auto d = Example(3);
    const double x = d->m_adStationX[kStationMidspan] + d->m_dEndDistance;
    ASSERT_NEAR(x, 53.0, 1e-12);
    const double rows[2][kRebarRowValueCount] = {{10, 5, 3, 0, x + 1.75, 0}, {10, 5, 5, x, 500, 0}};
    double area[kStationCount], centroid[kStationCount];
    d->GetDeckBarsAtStations(2, rows, area, centroid);
    EXPECT_NEAR(area[kStationMidspan], 3.1, 1e-12);
    EXPECT_NEAR(centroid[kStationMidspan], 3.0, 1e-12);
    EXPECT_NEAR(area[kStationMidspan + 1], 3.1, 1e-12);
    EXPECT_NEAR(centroid[kStationMidspan + 1], 4.2, 1e-12);
}

}  // namespace
}  // namespace kordel::test

namespace kordel::test {
namespace {

// The cracking moment of a post-tensioned girder counts the tendons' precompression of the
// bottom fibre with the strands'. Example 4 (spliced, 10 strands and 72 tendon strands): with
// the strands alone fcpe is a fraction of the real precompression and Mcr far too small, which
// would make the minimum-reinforcement check almost free.
TEST_F(FlexuralStrengthStageTest, CrackingMomentCountsTheTendons) {
    auto d = Example(4);
    ASSERT_GT(d->m_nTendonCount, 0);
    const int i = kStationMidspan;
    const double fpt = d->m_aPtStress[i][kPtStressFinalBottom];
    ASSERT_GT(fpt, 0.5) << "the tendons precompress the bottom fibre at mid-span";
    const double* S = d->m_adSectionModulusAtStation[i];
    const LoadEffectRecord& M = d->m_aMoment[i];
    const double Mdnc =
        M[kCaseGirder] + M[kCaseDeck] + M[kCaseDiaphragms] + M[kCaseOtherNonComposite];
    const double fr = -d->m_dRuptureStressGirder;
    const double Sbc = S[SectionModulusSlot(kSectionCaseOverlay, kFibreGirderBottom)];
    const double Snc = S[SectionModulusSlot(kSectionCaseGirder, kFibreGirderBottom)];
    const double g1 = static_cast<double>(d->m_fMcrGamma1),
                 g2 = static_cast<double>(d->m_fMcrGamma2),
                 g3 = static_cast<double>(d->m_fMcrGamma3);
    const double withTendons = CrackingMomentNew(
        d->m_aPrestressStress[i][kPrestressFinalBottom] + fpt, fr, Sbc, Snc, Mdnc, g1, g2, g3);
    const double strandsOnly = CrackingMomentNew(d->m_aPrestressStress[i][kPrestressFinalBottom],
                                                 fr, Sbc, Snc, Mdnc, g1, g2, g3);
    EXPECT_NEAR(d->m_aFlexureMcr[i][kFlexurePositive], withTendons, 1e-6 * withTendons);
    // g3 g2 fpt Sbc / 12 of difference.
    EXPECT_NEAR(withTendons - strandsOnly, g3 * g2 * fpt * Sbc / 12, 1e-6 * withTendons);
}

}  // namespace
}  // namespace kordel::test
