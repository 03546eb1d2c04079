// Flexural strength of the bare girder during handling, against hand calculations of the
// rectangular stress block.
#include "engine/checks/handling_strength.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/model_materials.h"

namespace kordel::test {
namespace {

// 0.5 in strands, f'c of the stage 5 ksi (alpha1 0.85, beta1 0.80), LRFD 6th edition
// (CL = 0.6, TL = 0.375), phi_f = 1.0, no girder bars.
HandlingSectionInput Section(double Aps, double dp, double b, double hf) {
    HandlingSectionInput in;
    in.Aps = Aps;
    in.dp = dp;
    in.fpu = 270;
    in.k = 0.28;
    in.fy = 60;
    in.fc = 5;
    in.alpha1 = 0.85;
    in.beta1 = 0.80;
    in.b = b;
    in.hf = hf;
    in.bw = 6;
    in.phiFlexure = 1.0;
    in.designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    in.CL = 0.6;
    in.TL = 0.375;
    return in;
}

TEST(HandlingSectionStrengthTest, RectangularStressBlockInTheFlange) {
    // Aps = 2 in2 at dp = 30 in, b = 40 in, hf = 8 in:
    // c = 540 / (0.28 x 2 x 270 / 30 + 0.85 x 5 x 0.8 x 40) = 540 / 141.04 = 3.8287 in,
    // a = 0.8 c = 3.0630 in < hf; fps = 270 (1 - 0.28 x 3.8287 / 30) = 260.352 ksi;
    // c / dp = 0.1276 < TL: phi = 1.0; phi Mn = 2 x 260.352 (30 - 1.5315) / 12 = 1235.30 k-ft;
    // MrCmp = (0.36 x 0.8 - 0.08 x 0.64) 5 x 40 x 30^2 / 12 = 0.2368 x 15000 = 3552 k-ft.
    const HandlingSectionStrength r = ComputeHandlingSectionStrength(Section(2, 30, 40, 8));
    EXPECT_NEAR(r.c, 3.82870, 1e-5);
    EXPECT_NEAR(r.a, 3.06296, 1e-5);
    EXPECT_NEAR(r.fps, 260.3517, 1e-4);
    EXPECT_EQ(r.phi, 1.0);
    EXPECT_NEAR(r.phiMn, 1235.304, 1e-3);
    EXPECT_NEAR(r.MrCmp, 3552.0, 1e-9);
    EXPECT_NEAR(r.Mr, r.phiMn, 1e-12);
    EXPECT_NEAR(r.de, 30.0, 1e-12) << "strands only: de = dp";
    EXPECT_NEAR(r.cde, 3.82870 / 30, 1e-6);
}

TEST(HandlingSectionStrengthTest, FlangedSectionAndItsResistanceFactor) {
    // Aps = 4 in2 at dp = 65 in under a 42 x 2 in flange on a 6 in web:
    // rectangular c = 1080 / (4.6523 + 142.8) = 7.3244 in, a = 5.8595 in > hf: flanged.
    // Flange overhangs 0.85 x 5 x 36 x 2 = 306 kip; c = (1080 - 306) / (4.6523 + 20.4) = 30.8954
    // in, a = 24.7163 in; fps = 270 (1 - 0.28 x 30.8954 / 65) = 234.066 ksi.
    // Net tensile strain et = 0.003 (65 / 30.8954 - 1) = 0.0033116, between 0.002 and 0.005:
    // phi = 0.75 + 0.25 (0.0033116 - 0.002) / 0.003 = 0.859302;
    // phi Mn = 0.859302 [306 (12.3581 - 1) + 4 x 234.066 (65 - 12.3581)] / 12 = 3778.23 k-ft;
    // MrCmp = [306 (65 - 1) + 0.2368 x 5 x 6 x 65^2] / 12 = 4133.2 k-ft: Mr = phi Mn.
    HandlingSectionInput in = Section(4, 65, 42, 2);
    HandlingSectionStrength r = ComputeHandlingSectionStrength(in);
    EXPECT_NEAR(r.c, 30.89536, 1e-5);
    EXPECT_NEAR(r.a, 24.71629, 1e-5);
    EXPECT_NEAR(r.fps, 234.0663, 1e-4);
    EXPECT_NEAR(r.phi, 0.859302, 1e-6);
    EXPECT_NEAR(r.phiMn, 3778.233, 1e-3);
    EXPECT_NEAR(r.MrCmp, 4133.2, 1e-9);
    EXPECT_NEAR(r.Mr, r.phiMn, 1e-12);

    // LRFD 5th edition: phi = 0.583 + 0.25 (65 / 30.8954 - 1) = 0.858969.
    in.designCode = CodeEdition::OfEdition(Edition::Lrfd5th);
    EXPECT_NEAR(ComputeHandlingSectionStrength(in).phi, 0.858969, 1e-6);
    // A file that pairs LRFD with the edition "Standard Specs" takes the older form too, as the
    // girder in service does (its phi used to follow the 6th edition there).
    in.designCode = CodeEdition(kSpecLrfd, kEditionStandardSpecs);
    EXPECT_NEAR(ComputeHandlingSectionStrength(in).phi, 0.858969, 1e-6);
    // Standard Specifications: phi_f = 1.0 and the maximum-reinforcement moment caps Mr:
    // phi Mn = 3778.232 / 0.859302 = 4396.84 > 4133.2.
    in.designCode = CodeEdition(kSpecStandard, kEditionLrfd5th);
    r = ComputeHandlingSectionStrength(in);
    EXPECT_EQ(r.phi, 1.0);
    EXPECT_NEAR(r.phiMn, 3778.232 / 0.859302, 1e-2);
    EXPECT_NEAR(r.Mr, 4133.2, 1e-9);
}

TEST(HandlingSectionStrengthTest, ResistanceFactorAtTheStrainLimits) {
    // With no bars, c / dp sets phi. The flange width that puts c at ratio x dp in a rectangular
    // section (hf large): from c = T / (k T / dp + 3.4 b), b = T (1 / (ratio dp) - k / dp) / 3.4.
    // phi = 0.75 + 0.25 (et - 0.002) / 0.003 with et = 0.003 (1 / ratio - 1); halfway in c/dp
    // (0.4875) is et = 0.0031538, phi = 0.846154, below the 0.875 of a rule linear in c/dp.
    struct Case {
        const char* name;
        double ratio;  // c / dp
        double phi;
    };
    const Case cases[] = {
        {"compression-controlled, c/dp = CL", 0.6, 0.75},
        {"tension-controlled, c/dp = TL", 0.375, 1.0},
        {"transition halfway in c/dp", 0.4875, 0.846154},
    };
    for (const Case& c : cases) {
        const double T = 2 * 270.0;
        const double b = T * (1 / (c.ratio * 30) - 0.28 / 30) / 3.4;
        const HandlingSectionStrength r = ComputeHandlingSectionStrength(Section(2, 30, b, 99));
        EXPECT_NEAR(r.c / 30, c.ratio, 1e-12) << c.name;
        EXPECT_NEAR(r.phi, c.phi, 1e-6) << c.name;
    }
}

TEST(HandlingSectionStrengthTest, HoggingStationWithBarsAndNoStrandDepth) {
    // A station over an overhang: the bottom flange (26 in wide) in compression, 1.2 in2 of top
    // bars at ds = 68 in, and no developed strand (Aps = 0 with dp = 0): the strand term is
    // left out rather than divided by zero. c = 72 / (0.85 x 5 x 0.8 x 26) = 0.81448 in.
    // Bars alone are reinforced concrete: phi by ds, c / ds = 0.012, tension-controlled: 0.90
    // (not the 1.0 of a prestressed section); fps = 0 (dp = 0); phi Mn = 0.9 x 72 (68 - 0.32579)
    // / 12 = 365.44 k-ft; the maximum-reinforcement moment of a prestressed section (0 at dp =
    // 0) does not cap a section of bars alone: Mr = phi Mn; de = ds.
    HandlingSectionInput in = Section(0, 0, 26, 6);
    in.As = 1.2;
    in.ds = 68;
    const HandlingSectionStrength r = ComputeHandlingSectionStrength(in);
    EXPECT_NEAR(r.c, 0.814480, 1e-6);
    EXPECT_EQ(r.fps, 0.0);
    EXPECT_EQ(r.phi, 0.9);
    EXPECT_NEAR(r.phiMn, 0.9 * 406.0457, 1e-3);
    EXPECT_EQ(r.Mr, r.phiMn);
    EXPECT_NEAR(r.de, 68.0, 1e-12);
    for (double v : {r.c, r.a, r.fps, r.phi, r.phiMn, r.Mr, r.de, r.cde}) {
        EXPECT_TRUE(std::isfinite(v));
    }

    // No steel at all: c = 0, phi Mn = 0, de = 0 and c / de = 0.
    const HandlingSectionStrength none = ComputeHandlingSectionStrength(Section(0, 0, 26, 6));
    EXPECT_EQ(none.c, 0.0);
    EXPECT_EQ(none.phiMn, 0.0);
    EXPECT_EQ(none.de, 0.0);
    EXPECT_EQ(none.cde, 0.0);
}

TEST(HandlingSectionStrengthTest, ResistanceFactorFollowsTheSteelInTension) {
    // phi by the steel the row counts in tension: strands among it make a prestressed section,
    // bars alone a reinforced one; dt is the depth of the extreme tension steel, the deeper of
    // dp and ds. Rectangular sections (hf large), f'c 5 ksi, b = 12 in.
    // Strands 2 in2 at dp = 30 in with bars 1 in2 at ds = 40 in:
    //   c = (60 + 540) / (0.28 x 540 / 30 + 0.85 x 5 x 0.8 x 12) = 600 / 45.84 = 13.0890 in
    //   by the strands' depth c / dp = 0.436, et = 0.003876: phi would be 0.906333; by the
    //   bars', the extreme steel, c / ds = 0.327 < TL: tension-controlled, 1.0.
    // Bars alone, 6 in2 at ds = 20 in: c = 360 / 40.8 = 8.82353 in (c / ds = 0.441 < 0.6: they
    //   yield), et = 0.003 (20 / c - 1) = 0.0038:
    //   LRFD 6th, reinforced: 0.75 + 0.15 (0.0038 - 0.002) / 0.003 = 0.84 (prestressed 0.90)
    //   LRFD 5th, reinforced: 0.65 + 0.15 (ds / c - 1) = 0.65 + 0.15 x 1.26667 = 0.84
    //   Standard Specifications: 0.90 for reinforced concrete, phi_f = 1.0 with strands.
    struct Case {
        const char* name;
        double Aps, As, ds;
        CodeEdition code;
        double phi;
    };
    const CodeEdition lrfd6 = CodeEdition::OfEdition(Edition::Lrfd6th);
    const CodeEdition lrfd5 = CodeEdition::OfEdition(Edition::Lrfd5th);
    const CodeEdition standard = CodeEdition::OfEdition(Edition::StandardSpecs);
    const Case cases[] = {
        {"bars deeper than the strands: dt = ds", 2, 1, 40, lrfd6, 1.0},
        {"bars alone, LRFD 6th, in the transition", 0, 6, 20, lrfd6, 0.84},
        {"bars alone, LRFD 5th", 0, 6, 20, lrfd5, 0.84},
        {"bars alone, Standard Specifications", 0, 6, 20, standard, 0.90},
        {"strands and bars, Standard Specifications", 2, 1, 40, standard, 1.0},
    };
    for (const Case& c : cases) {
        HandlingSectionInput in = Section(c.Aps, c.Aps > 0 ? 30 : 0, 12, 99);
        in.As = c.As;
        in.ds = c.ds;
        in.designCode = c.code;
        EXPECT_NEAR(ComputeHandlingSectionStrength(in).phi, c.phi, 1e-9) << c.name;
    }
}

TEST(HandlingSectionStrengthTest, RatiosAndTheirSentinels) {
    struct Case {
        const char* name;
        double Mr, Mu, expected;
    };
    const Case cases[] = {
        {"Mr / Mu of exactly 100 stays", 1000, 10, 100.0},
        {"above 100 is capped", 1000.1, 10, kHandlingRatioCap},
        {"a hogging Mu gives the magnitude", 500, -250, 2.0},
        {"Mu = 0 gives 0", 500, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(HandlingMrMuRatio(c.Mr, c.Mu), c.expected) << c.name;
    }
    EXPECT_EQ(HandlingMrMcrRatio(100, 0), kHandlingRatioNoMcr);
    EXPECT_DOUBLE_EQ(HandlingMrMcrRatio(-300, 200), 1.5);
}

// A row of girder bars alone is reinforced concrete, held to 0.75 of its balanced steel: the
// bars at ds yield (60 / 29,000) as the concrete crushes (0.003), cb = 87 / (87 + 60) ds, and
// As,b 60 balances the block of depth 0.8 cb (f'c 5 ksi, alpha1 0.85).
//   rectangular, b = 12 in, ds = 20 in: cb = 11.836735 in, a = 9.469388 in within hf,
//     As,b = 0.85 x 5 x 9.469388 x 12 / 60 = 8.048980 in2: 6.0 in2 is 0.745437 of it, 6.1 in2
//     0.757861
//   flanged, 26 x 6 in over a 6 in web, ds = 68 in: cb = 40.244898 in, a = 32.195918 in > hf,
//     As,b = 4.25 (32.195918 x 6 + 20 x 6) / 60 = 22.183265 in2: 16 in2 is 0.721264, 17 in2
//     0.766343
// A row that counts strands is prestressed, held to its c/d: no share.
TEST(HandlingSectionStrengthTest, BalancedShareOfARowOfBarsAlone) {
    struct Case {
        const char* name;
        double Aps, b, hf, As, ds, share;
    };
    const Case cases[] = {
        {"rectangular, within 0.75", 0, 12, 99, 6.0, 20, 0.745437},
        {"rectangular, beyond 0.75", 0, 12, 99, 6.1, 20, 0.757861},
        {"flanged, within 0.75", 0, 26, 6, 16.0, 68, 0.721264},
        {"flanged, beyond 0.75", 0, 26, 6, 17.0, 68, 0.766343},
        {"strands among the tension steel", 2, 12, 99, 6.1, 20, 0.0},
    };
    for (const Case& c : cases) {
        HandlingSectionInput in = Section(c.Aps, c.Aps > 0 ? 30 : 0, c.b, c.hf);
        in.As = c.As;
        in.ds = c.ds;
        EXPECT_NEAR(HandlingBalancedShare(in), c.share, 1e-6) << c.name;
    }
}

// How a handling row is judged, from what its record holds (k-ft; Mu signed, Mr and Mcr
// magnitudes in its direction). Mr falls short below |Mu| or below the minimum reinforcement:
// the lesser of 1.2 Mcr (Mcr from the LRFD 6th edition) and 1.33 |Mu|. The steel limit holds
// under the Standard Specifications only: c/d 0.42 where strands are counted, As/As,b 0.75 for
// bars alone, whatever the moment.
TEST(HandlingSectionStrengthTest, RowJudgements) {
    const CodeEdition lrfd6 = CodeEdition::OfEdition(Edition::Lrfd6th);
    const CodeEdition standard = CodeEdition::OfEdition(Edition::StandardSpecs);
    struct Case {
        const char* name;
        CodeEdition code;
        double Aps, As, Mu, Mr, Mcr, depthRatio, share;
        bool fallsShort, beyondLimit;
    };
    const Case cases[] = {
        // 1.33 x 100 = 133 < 1.2 x 150 = 180: Mr at least 133.
        {"Mr below |Mu|", standard, 1, 0, -100, 99, 150, 0.2, 0, true, false},
        {"Mr above |Mu|, below 1.33 |Mu|", standard, 1, 0, -100, 120, 150, 0.2, 0, true, false},
        {"Mr at least 1.33 |Mu|", standard, 1, 0, -100, 134, 150, 0.2, 0, false, false},
        // 1.2 x 99 = 118.8 < 133 governs; 1.2 x 101 = 121.2.
        {"Mr at least 1.2 Mcr", standard, 1, 0, -100, 120, 99, 0.2, 0, false, false},
        {"Mr below 1.2 Mcr", standard, 1, 0, -100, 120, 101, 0.2, 0, true, false},
        // LRFD 6th: Mcr itself (its factors in it), 119 and 121 against Mr 120.
        {"LRFD 6th, Mr at least Mcr", lrfd6, 1, 0, 100, 120, 119, 0.2, 0, false, false},
        {"LRFD 6th, Mr below Mcr", lrfd6, 1, 0, 100, 120, 121, 0.2, 0, true, false},
        // A small handling moment: 1.33 x 50.56 = 67.2 < Mr 383, whatever Mr / Mcr (0.72).
        {"small moment, low Mr / Mcr", lrfd6, 0, 1.24, -50.56, 383, 532, 0.01, 0.04, false, false},
        {"prestress alone cracks the fibre", standard, 1, 0, -100, 110, -20, 0.2, 0, false, false},
        {"no moment", standard, 1, 0, 0, 0, 150, 0.2, 0, false, false},
        {"strands, c/d within 0.42", standard, 1, 0, -50, 3000, 200, 0.419, 0, false, false},
        {"strands, c/d beyond 0.42", standard, 1, 0, -50, 3000, 200, 0.421, 0, false, true},
        {"bars alone, within 0.75", standard, 0, 20, -50, 5800, 160, 0.8, 0.749, false, false},
        {"bars alone, beyond 0.75", standard, 0, 20, -50, 5800, 160, 0.2, 0.751, false, true},
        {"bars alone, no moment, beyond", standard, 0, 20, 0, 5800, 160, 0.2, 0.8, false, true},
        {"LRFD: no steel limit", lrfd6, 1, 20, -50, 3000, 200, 0.9, 0.9, false, false},
    };
    for (const Case& c : cases) {
        HandlingStrengthArrays R;
        const int i = 7, j = kImpactUp;
        R.m_adAps[i][j] = c.Aps;
        R.m_adAs[i][j] = c.As;
        R.m_adMu[i][j] = c.Mu;
        R.m_adMr[i][j] = c.Mr;
        R.m_adMcr[i][j] = c.Mcr;
        R.m_adDepthRatio[i][j] = c.depthRatio;
        R.m_adBalancedShare[i][j] = c.share;
        EXPECT_EQ(HandlingRowReinforced(R, i, j), c.Aps == 0 && c.As > 0) << c.name;
        EXPECT_EQ(HandlingFlexureFallsShort(R, i, j, c.code), c.fallsShort) << c.name;
        EXPECT_EQ(HandlingSteelBeyondLimit(R, i, j, c.code), c.beyondLimit) << c.name;
    }
}

TEST(HandlingSectionStrengthTest, StrandsAndTendonsInTheTopHalf) {
    // Level 36 in. Station 0: a group of 0.306 in2 at 70 in, one of 0.612 in2 at 2 in and a
    // tendon of 2.6 in2 at 36 in (the level counts as the top half): top 2.906 in2 at
    // (0.306 x 70 + 2.6 x 36) / 2.906 = 39.580 in. Station 1: the top group undeveloped (area 0)
    // and the tendon at 35.9 in: nothing on top, the centroid 0.
    StrandDevelopment strands[2] = {};
    StrandDevelopment tendons[1] = {};
    strands[0][kDevElevation + 0] = 70;
    strands[0][kDevArea + 0] = 0.306;
    strands[0][kDevElevation + 1] = 70;
    strands[1][kDevElevation + 0] = strands[1][kDevElevation + 1] = 2;
    strands[1][kDevArea + 0] = strands[1][kDevArea + 1] = 0.612;
    tendons[0][kDevElevation + 0] = 36;
    tendons[0][kDevElevation + 1] = 35.9;
    tendons[0][kDevArea + 0] = tendons[0][kDevArea + 1] = 2.6;
    double area[kStationCount];
    double centroid[kStationCount];
    StrandsAtOrAbove(strands, tendons, 36, area, centroid);
    EXPECT_NEAR(area[0], 2.906, 1e-12);
    EXPECT_NEAR(centroid[0], (0.306 * 70 + 2.6 * 36) / 2.906, 1e-12);
    EXPECT_EQ(area[1], 0.0);
    EXPECT_EQ(centroid[1], 0.0);
}

TEST(HandlingSectionStrengthTest, GirderBarsSplitAtMidHeightAsDeveloped) {
    // Stations at x = 0, 10, ..., from the bearing, 0.5 ft end offset; rows: 4 #5 (1.24 in2) at
    // 3 in from 0 to 60 ft, 2 #6 (0.88 in2) at 36 in (the level: both sides) from 0 to 200 ft,
    // both with ld 1 ft; 3 #4 (0.60 in2) at 68 in from 20.5 to 40 ft (starts exactly at station
    // 2) with ld 19 ft.
    double stationX[kStationCount] = {};
    for (int i = 0; i < kStationCount; ++i) stationX[i] = 10.0 * i;
    const GirderBarRow rows[] = {
        {0, 60, 1.24, 3, {1, 1}}, {0, 200, 0.88, 36, {1, 1}}, {20.5, 40, 0.60, 68, {19, 19}}};
    double area[kStationCount][kGirderBarSideCount];
    double centroid[kStationCount][kGirderBarSideCount];
    GirderBarsBySide(rows, stationX, 0.5, 36, area, centroid);
    // Station 1 (x = 10.5): below 1.24 + 0.88 = 2.12 in2 at (1.24 x 3 + 0.88 x 36) / 2.12 =
    // 16.698 in; above 0.88 in2 at 36 in.
    EXPECT_NEAR(area[1][kBarsAtOrBelow], 2.12, 1e-12);
    EXPECT_NEAR(centroid[1][kBarsAtOrBelow], (1.24 * 3 + 0.88 * 36) / 2.12, 1e-12);
    EXPECT_NEAR(area[1][kBarsAtOrAbove], 0.88, 1e-12);
    EXPECT_NEAR(centroid[1][kBarsAtOrAbove], 36, 1e-12);
    // Station 2 (x = 20.5): the top row starts there and has nothing developed.
    EXPECT_NEAR(area[2][kBarsAtOrAbove], 0.88, 1e-12);
    EXPECT_NEAR(centroid[2][kBarsAtOrAbove], 36, 1e-12);
    // Station 3 (x = 30.5): the top row 10 ft from its start, 9.5 ft from its end: 9.5 / 19 of
    // it, 0.30 in2; above 0.88 + 0.30 = 1.18 in2 at (0.88 x 36 + 0.3 x 68) / 1.18 = 44.136 in.
    EXPECT_NEAR(area[3][kBarsAtOrAbove], 1.18, 1e-12);
    EXPECT_NEAR(centroid[3][kBarsAtOrAbove], (0.88 * 36 + 0.3 * 68) / 1.18, 1e-12);
    // Station 6 (x = 60.5): past the bottom row's end: the level row alone below.
    EXPECT_NEAR(area[6][kBarsAtOrBelow], 0.88, 1e-12);
    // Station 20 (x = 200.5): no row; the centroid stays 0.
    EXPECT_EQ(area[20][kBarsAtOrBelow], 0.0);
    EXPECT_EQ(centroid[20][kBarsAtOrBelow], 0.0);
}

}  // namespace
}  // namespace kordel::test
