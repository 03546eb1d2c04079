// The shear provisions without a document: the Appendix B5 table lookup, theta and beta by
// formula, the Vci / Vcw formulas, the stirrup area of a zone layout, and the LRFD stirrups,
// resistance, spacing and longitudinal reinforcement.
#include "engine/checks/aashto_shear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/moment_sign.h"

namespace kordel::test {
namespace {

using shear::kStrainAxis;
using shear::kStressAxis;

constexpr int kStrainLast = kShearStrainAxisCount - 1;
constexpr int kStressLast = kShearStressAxisCount - 1;

struct B5Value {
    double theta;
    double beta;
};

// The lookup the way the sectional model drives it: bracketing indices, then the table.
B5Value Lookup(double ex, double vfc) {
    const int sLo = shear::FindLastBelow(kStrainAxis, 1000 * ex, kStrainLast);
    const int sHi = shear::FindFirstNotBelow(kStrainAxis, 1000 * ex, kStrainLast);
    const int vLo = shear::FindLastBelow(kStressAxis, vfc, kStressLast);
    const int vHi = shear::FindFirstNotBelow(kStressAxis, vfc, kStressLast);
    return {
        shear::LookupB5(shear::kThetaTable, ex, vfc, kStrainAxis, kStressAxis, sLo, sHi, vLo, vHi),
        shear::LookupB5(shear::kBetaTable, ex, vfc, kStrainAxis, kStressAxis, sLo, sHi, vLo, vHi)};
}

TEST(AxisSearchTest, BracketsValuesOnTheStrainAxis) {
    struct Case {
        double value;  // 1000 ex
        int lower;
        int upper;
    };
    const Case cases[] = {
        {-1.0, 0, 0},   // below the axis: first column on both sides
        {-0.2, 0, 0},   // the first entry itself is not below it
        {0.0, 2, 3},    // exact interior entry: -0.05 is the last below, 0 the first not below
        {0.1, 3, 4},    // between 0 and 0.125
        {2.0, 9, 10},   // the last entry exactly
        {5.0, 10, 10},  // beyond the axis: last column on both sides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shear::FindLastBelow(kStrainAxis, c.value, kStrainLast), c.lower) << c.value;
        EXPECT_EQ(shear::FindFirstNotBelow(kStrainAxis, c.value, kStrainLast), c.upper) << c.value;
    }
}

TEST(AppendixB5LookupTest, ClampsInterpolatesAndHitsAxisValues) {
    struct Case {
        const char* what;
        double ex;   // strain, not scaled
        double vfc;  // v / f'c
        double theta;
        double beta;
    };
    // Expected values read from Table B5.2-1 (rows v/f'c, columns 1000 ex) by hand.
    const Case cases[] = {
        {"below both axes: first row, first column", -0.0005, 0.05, 22.3, 6.32},
        {"the first axis values exactly", -0.0002, 0.075, 22.3, 6.32},
        {"above both axes: last row, last column", 0.003, 0.30, 41.2, 1.29},
        {"interior axis values exactly: row 0.100, column 0", 0.0, 0.10, 22.5, 3.14},
        {"column 1.0 of the last row exactly", 0.001, 0.25, 35.8, 1.50},
        // Row 0.075 midway between columns 0 and 0.125: (21.8 + 24.3) / 2, (3.75 + 3.24) / 2.
        {"midway along the strain axis", 0.0000625, 0.075, 23.05, 3.495},
        // Midway between columns 0.25 and 0.5 and between rows 0.100 and 0.125:
        // row 0.100: (27.1 + 30.8) / 2 = 28.95, (2.75 + 2.50) / 2 = 2.625;
        // row 0.125: (27.9 + 31.4) / 2 = 29.65, (2.62 + 2.42) / 2 = 2.52;
        // between the rows: 29.30 and 2.5725.
        {"midway along both axes", 0.000375, 0.1125, 29.30, 2.5725},
        // v/f'c below the axis with a strain inside it: the first row, interpolated.
        // Column 0.5 to 0.75 at 0.6: 30.5 + 0.4 x 3.2 = 31.78; 2.59 - 0.4 x 0.21 = 2.506.
        {"first row, interpolated strain", 0.0006, 0.01, 31.78, 2.506},
    };
    for (const Case& c : cases) {
        const B5Value v = Lookup(c.ex, c.vfc);
        EXPECT_NEAR(v.theta, c.theta, 1e-9) << c.what;
        EXPECT_NEAR(v.beta, c.beta, 1e-9) << c.what;
    }
}

TEST(AppendixB5LookupTest, TableRowsRunTheRightWay) {
    // A transcription slip in the tables shows as a break in their trends: beta falls with the
    // strain along every row from column -0.20 on, and theta rises with it from column -0.05 on
    // (theta of the first two columns of the lowest rows is not monotonic in the published
    // table).
    for (int r = 0; r < kShearStressAxisCount; ++r) {
        for (int c = 1; c < kShearStrainAxisCount; ++c) {
            EXPECT_LE(shear::kBetaTable[r][c], shear::kBetaTable[r][c - 1]) << r << "," << c;
            if (c >= 3) {
                EXPECT_GT(shear::kThetaTable[r][c], shear::kThetaTable[r][c - 1]) << r << "," << c;
            }
        }
    }
}

TEST(ThetaBetaByFormulaTest, LimitsAndValues) {
    struct Case {
        double es;
        double used;   // es after the limits
        double theta;  // 29 + 3500 es, degrees
        double beta;   // 4.8 / (1 + 750 es)
    };
    const Case cases[] = {
        {-0.0004, 0.0, 29.0, 4.8},  // negative strain is taken as 0
        {0.0, 0.0, 29.0, 4.8},
        {0.001, 0.001, 32.5, 4.8 / 1.75},  // 4.8 / 1.75 = 2.742857
        {0.006, 0.006, 50.0, 4.8 / 5.5},   // the upper limit exactly: 0.872727
        {0.0123, 0.006, 50.0, 4.8 / 5.5},  // above it
    };
    for (const Case& c : cases) {
        const shear::ThetaBeta tb = shear::ThetaBetaByFormula(c.es);
        EXPECT_DOUBLE_EQ(tb.es, c.used) << c.es;
        EXPECT_NEAR(tb.theta, c.theta, 1e-12) << c.es;
        EXPECT_NEAR(tb.beta, c.beta, 1e-12) << c.es;
    }
}

TEST(LongitudinalStrainTest, GeneralProcedureAndAppendixB5) {
    using shear::AppendixB5Strain;
    using shear::GeneralProcedureStrain;
    // Vu = 300 kip, Vp = 0, dv = 60 in, Aps = 5 in2 at fpo = 189 ksi, Ep = 28500 ksi:
    //   Mu = 4000 k-ft: (48000 / 60 + 300 - 945) / (28500 x 5) = 155 / 142500 = 0.00108772;
    //   Mu = 100 k-ft: 1200 k-in is less than |Vu - Vp| dv = 18000 k-in, which is taken:
    //   (300 + 300 - 945) / 142500 = -0.00242105.
    EXPECT_NEAR(
        GeneralProcedureStrain(4000, MomentSide(4000), 300, 0, 60, 0, 5, 189, 29000, 28500, true),
        0.00108772, 1e-8);
    EXPECT_NEAR(
        GeneralProcedureStrain(100, MomentSide(100), 300, 0, 60, 0, 5, 189, 29000, 28500, true),
        -0.00242105, 1e-8);
    // Negative moment on As = 4 in2 of bars (Es 29000 ksi), M = 18000 k-in either way:
    // (300 + 300) / 116000 = 0.00517241; the strands are on the compression side.
    EXPECT_NEAR(
        GeneralProcedureStrain(-1500, MomentSide(-1500), 300, 0, 60, 4, 5, 189, 29000, 28500, true),
        0.00517241, 1e-8);
    // Positive moment on the same bars where no strand is developed: the bars alone,
    // (800 + 300) / 116000 = 0.00948276 (taken as 0.006 by ThetaBetaByFormula).
    EXPECT_NEAR(
        GeneralProcedureStrain(4000, MomentSide(4000), 300, 0, 60, 4, 5, 189, 29000, 28500, false),
        0.00948276, 1e-8);
    // No tension steel developed, on either side: nothing holds the strain, its upper limit
    // 0.006 (beta 0.87, theta 50 degrees), not a strain of steel that is not there.
    EXPECT_EQ(
        GeneralProcedureStrain(4000, MomentSide(4000), 300, 0, 60, 0, 5, 189, 29000, 28500, false),
        0.006);
    EXPECT_EQ(
        GeneralProcedureStrain(-1500, MomentSide(-1500), 300, 0, 60, 0, 5, 189, 29000, 28500, true),
        0.006);

    // Appendix B5 at theta = 30 degrees (cot 1.7320508), Ec = 5000 ksi, Ac = 400 in2:
    //   Mu = 4000: (800 + 0.5 x 300 x 1.7320508 - 945) / (2 x 142500) = 114.80762 / 285000
    //   = 0.000402834;
    //   Mu = 1000: n = 200 + 259.80762 - 945 = -485.19238 is negative, taken over
    //   2 (5000 x 400 + 142500) = 4285000: -0.000113230;
    //   Mu = 10000: 1314.80762 / 285000 = 0.00461336, held to 0.001.
    const double cot = 1.7320508075688774;
    EXPECT_NEAR(AppendixB5Strain(4000, MomentSide(4000), 300, 0, 60, cot, 0, 5, 189, 29000, 28500,
                                 5000, 400, true),
                0.000402834, 1e-9);
    EXPECT_NEAR(AppendixB5Strain(1000, MomentSide(1000), 300, 0, 60, cot, 0, 5, 189, 29000, 28500,
                                 5000, 400, true),
                -0.000113230, 1e-9);
    EXPECT_EQ(AppendixB5Strain(10000, MomentSide(10000), 300, 0, 60, cot, 0, 5, 189, 29000, 28500,
                               5000, 400, true),
              0.001);
    // No tension steel developed: its upper limit, 0.001. Bars where no strand is developed:
    // (800 + 259.80762) / (2 x 116000) = 0.00456814, held to 0.001; with Mu = 100 k-ft,
    // (20 + 259.80762) / 232000 = 0.00120607, held too, and with Vu = 100 kip,
    // (20 + 86.60254) / 232000 = 0.000459494.
    EXPECT_EQ(AppendixB5Strain(4000, MomentSide(4000), 300, 0, 60, cot, 0, 5, 189, 29000, 28500,
                               5000, 400, false),
              0.001);
    EXPECT_EQ(AppendixB5Strain(-1500, MomentSide(-1500), 300, 0, 60, cot, 0, 5, 189, 29000, 28500,
                               5000, 400, true),
              0.001);
    EXPECT_NEAR(AppendixB5Strain(100, MomentSide(100), 100, 0, 60, cot, 4, 5, 189, 29000, 28500,
                                 5000, 400, false),
                0.000459494, 1e-9);

    // No moment (a bearing: exactly 0, or round-off of either sign) is read on the strand side,
    // as dv is: the strands, not 0.001 for want of deck bars.
    //   general procedure: M = |Vu - Vp| dv, (300 + 300 - 945) / 142500 = -0.00242105;
    //   Appendix B5: n = 0 + 259.80762 - 945 = -685.19238 over 4285000 = -0.000159905.
    for (const double none : {0.0, -2e-13, 2e-13}) {
        EXPECT_NEAR(GeneralProcedureStrain(none, MomentSide(none), 300, 0, 60, 0, 5, 189, 29000,
                                           28500, true),
                    -0.00242105, 1e-8)
            << none;
        EXPECT_NEAR(AppendixB5Strain(none, MomentSide(none), 300, 0, 60, cot, 0, 5, 189, 29000,
                                     28500, 5000, 400, true),
                    -0.000159905, 1e-9)
            << none;
    }
    // Over a simple support the section keeps the strand side under the small hogging moment
    // of the girder's overhang: -0.3 k-ft read on the positive side is the case of no moment.
    EXPECT_NEAR(
        GeneralProcedureStrain(-0.3, kFlexurePositive, 300, 0, 60, 0, 5, 189, 29000, 28500, true),
        -0.00242105, 1e-8);
}

TEST(VciVcwTest, FormulasAndTheirLowerBounds) {
    // f'c = 6.25 ksi: sqrt = 2.5 ksi^0.5; psi root sqrt(6250) / 1000 = 0.0790569 ksi.
    const double fc = 6.25;
    const double bv = 8.0;   // in
    const double dv = 60.0;  // in
    // LRFD: 0.02 x 2.5 x 8 x 60 = 24 kip, + Vd 40 + Vi 50 x ratio 2 = 164 kip.
    EXPECT_NEAR(shear::LrfdVci(1.0, fc, bv, dv, 40.0, 50.0, 2.0), 164.0, 1e-9);
    // Small Vd and Vi: the lower bound 0.06 x 2.5 x 8 x 60 = 72 kip holds.
    EXPECT_NEAR(shear::LrfdVci(1.0, fc, bv, dv, 1.0, 1.0, 1.0), 72.0, 1e-9);
    // Vcw = (0.06 x 2.5 + 0.3 x 1.2) x 8 x 60 + 30 = 0.51 x 480 + 30 = 274.8 kip.
    EXPECT_NEAR(shear::LrfdVcw(1.0, fc, 1.2, bv, dv, 30.0), 274.8, 1e-9);
    // Standard: 0.6 x 0.0790569 x 480 = 22.768 kip + 40 + 100 = 162.768 kip;
    // lower bound 1.7 x 0.0790569 x 480 = 64.510 kip; Vcw (3.5 x 0.0790569 + 0.36) x 480 + 30.
    const double root = std::sqrt(6250.0) / 1000.0;
    EXPECT_NEAR(shear::StandardVci(1.0, fc, bv, dv, 40.0, 50.0, 2.0), 0.6 * root * 480 + 140, 1e-9);
    EXPECT_NEAR(shear::StandardVci(1.0, fc, bv, dv, 1.0, 1.0, 1.0), 1.7 * root * 480, 1e-9);
    EXPECT_NEAR(shear::StandardVcw(1.0, fc, 1.2, bv, dv, 30.0), (3.5 * root + 0.36) * 480 + 30,
                1e-9);
    // Lightweight concrete scales the concrete terms: lambda 0.85 on the LRFD lower bound.
    EXPECT_NEAR(shear::LrfdVci(0.85, fc, bv, dv, 1.0, 1.0, 1.0), 0.85 * 72.0, 1e-9);
    // A strength that is not positive gives no concrete term instead of NaN.
    EXPECT_EQ(shear::LrfdVcw(1.0, -1.0, 0.0, bv, dv, 0.0), 0.0);
}

TEST(VciVcwTest, MomentRatioIsBounded) {
    EXPECT_EQ(shear::VciMomentRatio(500.0, 0.0), 100.0);            // Mmax = 0
    EXPECT_EQ(shear::VciMomentRatio(5000.0, 10.0), 100.0);          // 500, limited to 100
    EXPECT_NEAR(shear::VciMomentRatio(-900.0, 300.0), 3.0, 1e-12);  // magnitude
}

TEST(ShearDensityFactorTest, ByConcreteClass) {
    EXPECT_EQ(shear::ShearDensityFactor(1, 0.7), 1.0);
    EXPECT_EQ(shear::ShearDensityFactor(2, 0.7), 0.85);
    EXPECT_EQ(shear::ShearDensityFactor(3, 0.7), 0.75);
    EXPECT_EQ(shear::ShearDensityFactor(4, 0.7), 0.7);
    EXPECT_EQ(shear::ShearDensityFactor(9, 0.7), 1.0);
}

TEST(StirrupAreaTest, BarLayoutZonesAndTheirGaps) {
    // Zone 0: no gap, 10 spaces at 6 in = 5 ft of bars, ending 5 ft from the girder end.
    // Zone 1: a 1.5 ft gap, 20 spaces at 12 in = 20 ft, ending at 26.5 ft (gap from 5.0 to 6.5).
    // Zone 2: a 4 ft gap, 10 spaces at 12 in = 10 ft, ending at 40.5 ft (gap from 26.5 to 30.5).
    // Columns: gap, bar, spaces, spacing, end, area, length.
    const double zones[3][kStirrupZoneValueCount] = {
        {0.0, 4, 10, 6.0, 5.0, 0.40, 0},
        {1.5, 4, 20, 12.0, 26.5, 0.20, 0},
        {4.0, 4, 10, 12.0, 40.5, 0.30, 0},
    };
    struct Case {
        double xg;
        double area;
        const char* what;
    };
    const Case cases[] = {
        {0.0, 0.40, "girder end, within the bars of the first zone"},
        {5.0, 0.40, "end of the first zone"},
        {5.5, 0.40, "first half of a 1.5 ft gap: the previous zone's bars"},
        {6.0, 0.20, "second half of the short gap: the zone's own bars"},
        {6.5, 0.20, "first bar of zone 1"},
        {27.0, 0.20, "first foot of a 4 ft gap: the previous zone's bars"},
        {28.0, 0.0, "middle of the long gap: no stirrups"},
        {30.5, 0.30, "first bar of zone 2"},
        {41.0, 0.0, "beyond the last zone"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 3, true, c.xg), c.area) << c.what;
    }

    // A first zone with a gap of its own takes its own area in the whole short gap.
    const double gapFirst[1][kStirrupZoneValueCount] = {{1.0, 4, 10, 6.0, 6.0, 0.40, 0}};
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(gapFirst, 1, true, 0.2), 0.40);
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 0, true, 3.0), 0.0);  // no zones
}

TEST(StirrupAreaTest, SteelAreaZonesCoverTheirLengthOnly) {
    // Zone 0 from 0 to 10 ft, zone 1 from 15 to 30 ft (length 15): 10 to 15 ft is bare.
    const double zones[2][kStirrupZoneValueCount] = {
        {0, 0, 0, 0, 10.0, 0.40, 10.0},
        {0, 0, 0, 0, 30.0, 0.20, 15.0},
    };
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 2, false, 5.0), 0.40);
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 2, false, 12.0), 0.0);
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 2, false, 15.0), 0.20);
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 2, false, 30.0), 0.20);
    EXPECT_DOUBLE_EQ(shear::StirrupAreaAt(zones, 2, false, 30.01), 0.0);
}

TEST(LrfdStirrupTest, ShearTheStirrupsMustCarryAndCarry) {
    // Vu / phi = 200 kip, Vc = 80 kip, Vp = 20 kip: the sectional model leaves 200 - 80 - 20 =
    // 100 kip to the stirrups; the simplified procedure, whose Vcw holds Vp, 200 - 80 = 120 kip.
    EXPECT_DOUBLE_EQ(shear::RequiredStirrupShear(200, 80, 20, false), 100.0);
    EXPECT_DOUBLE_EQ(shear::RequiredStirrupShear(200, 80, 20, true), 120.0);
    // Concrete alone enough: no stirrup shear, never a negative one.
    EXPECT_EQ(shear::RequiredStirrupShear(50, 80, 20, false), 0.0);

    // Av = 0.44 in2/ft, fy = 60 ksi, dv = 50 in: Av fy dv / 12 = 0.44 x 60 x 50 / 12 = 110 kip
    // at theta = 45 degrees; cot = 1.8 gives 198 kip; tan = 0.5 (cot 2) gives 220 kip.
    EXPECT_NEAR(shear::StirrupShear(1.0, 0.44, 60, 50), 110.0, 1e-9);
    EXPECT_NEAR(shear::StirrupShear(1.8, 0.44, 60, 50), 198.0, 1e-9);
    EXPECT_NEAR(shear::StirrupShearByTan(0.44, 60, 50, 0.5), 220.0, 1e-9);
    EXPECT_EQ(shear::StirrupShearByTan(0.44, 60, 50, 0.0), 0.0);  // theta 0: nothing counted

    // Solved back for Av: 12 x 110 x tan 45 / (60 x 50) = 1320 / 3000 = 0.44 in2/ft.
    EXPECT_NEAR(shear::RequiredStirrupArea(110, 1.0, 60, 50), 0.44, 1e-12);
    EXPECT_EQ(shear::RequiredStirrupArea(110, 1.0, 0, 50), 0.0);  // no stirrup strength
}

TEST(LrfdStirrupTest, SimplifiedCotThetaFromThePrecompression) {
    struct Case {
        const char* what;
        double fpc;  // ksi
        double fc;   // ksi
        double cot;
    };
    const Case cases[] = {
        {"1 + 3 x 0.5 / sqrt(4) = 1.75", 0.5, 4.0, 1.75},
        {"1 + 3 x 1.0 / 2 = 2.5, capped at 1.8", 1.0, 4.0, 1.8},
        {"tensile fpc: 1 - 3 x 1.0 / 2 = -0.5, raised to 0", -1.0, 4.0, 0.0},
        {"no concrete strength: the fpc term is left out", 0.5, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(shear::SimplifiedCotTheta(c.fpc, c.fc), c.cot, 1e-12) << c.what;
    }
}

TEST(LrfdStirrupTest, MinimumAreaResistanceAndSpacing) {
    // 12 x 0.0316 x 1.0 x sqrt(4) x 8 / 60 = 0.3792 x 2 x 8 / 60 = 0.10112 in2/ft; a sand
    // lightweight girder (lambda 0.85) needs 0.85 of it, 0.085952.
    EXPECT_NEAR(shear::MinimumStirrupArea(1.0, 4.0, 8.0, 60.0), 0.10112, 1e-12);
    EXPECT_NEAR(shear::MinimumStirrupArea(0.85, 4.0, 8.0, 60.0), 0.085952, 1e-12);
    EXPECT_EQ(shear::MinimumStirrupArea(1.0, 4.0, 8.0, 0.0), 0.0);

    // Vc 100, Vs 110, Vp 20 kip; f'c 8 ksi, bv 7 in, dv 50 in: 0.25 x 8 x 7 x 50 = 700 kip.
    const shear::ShearResistance sectional =
        shear::NominalShearResistance(100, 110, 20, 8, 7, 50, false);
    EXPECT_DOUBLE_EQ(sectional.Vn, 230.0);     // 100 + 110 + 20
    EXPECT_DOUBLE_EQ(sectional.VnMax, 720.0);  // 700 + 20
    const shear::ShearResistance simplified =
        shear::NominalShearResistance(100, 110, 20, 8, 7, 50, true);
    EXPECT_DOUBLE_EQ(simplified.Vn, 210.0);  // Vp is in Vcw already
    EXPECT_DOUBLE_EQ(simplified.VnMax, 700.0);
    // Heavy stirrups, Vs 650 kip: Vn is held to its upper limit, 720 (not 770) and 700 (not 750).
    EXPECT_DOUBLE_EQ(shear::NominalShearResistance(100, 650, 20, 8, 7, 50, false).Vn, 720.0);
    EXPECT_DOUBLE_EQ(shear::NominalShearResistance(100, 650, 20, 8, 7, 50, true).Vn, 700.0);

    // f'c = 8 ksi: the limit is 0.125 x 8 = 1.0 ksi.
    EXPECT_DOUBLE_EQ(shear::StirrupSpacingStressLimit(8.0), 1.0);
    struct Case {
        double vu;  // ksi
        double dv;  // in
        double spacing;
    };
    const Case cases[] = {
        {0.5, 50, 24.0},  // 0.8 x 50 = 40, capped at 24
        {0.5, 20, 16.0},  // 0.8 x 20
        {1.0, 50, 12.0},  // at the limit: 0.4 x 50 = 20, capped at 12
        {1.2, 20, 8.0},   // 0.4 x 20
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(shear::MaxStirrupSpacing(c.vu, 1.0, c.dv), c.spacing, 1e-12)
            << "vu " << c.vu << ", dv " << c.dv;
    }
}

TEST(StandardStirrupTest, DepthResistanceAreasAndSpacing) {
    // f'c = 6.4 ksi: sqrt(6400 psi) = 80 psi = 0.08 ksi; b' = 7 in, d = 60 in, fy = 60 ksi.
    using namespace shear;
    EXPECT_NEAR(SqrtPsiInKsi(6.4), 0.08, 1e-12);
    // d to the strands 50 in, h = 72 in: at least 0.8 x 72 = 57.6 in; 65 in stays.
    EXPECT_DOUBLE_EQ(StandardShearDepth(50, 72), 57.6);
    EXPECT_DOUBLE_EQ(StandardShearDepth(65, 72), 65.0);
    // Mcr stress 6 x 0.08 = 0.48 ksi; reinforced Vc 2 x 1.0 x 0.08 x 7 x 60 = 67.2 kip, and
    // 0.85 x 67.2 = 57.12 kip with lambda 0.85.
    EXPECT_NEAR(StandardCrackingStress(6.4), 0.48, 1e-12);
    EXPECT_NEAR(StandardReinforcedVc(1.0, 6.4, 7, 60), 67.2, 1e-9);
    EXPECT_NEAR(StandardReinforcedVc(0.85, 6.4, 7, 60), 57.12, 1e-9);
    // Vs = Vu / phi - Vc = 180 / 0.9 - 120 = 80 kip; not below 0 where Vc carries it all; no
    // division by a phi of 0.
    EXPECT_NEAR(StandardRequiredStirrupShear(180, 0.9, 120), 80.0, 1e-9);
    EXPECT_EQ(StandardRequiredStirrupShear(90, 0.9, 120), 0.0);
    EXPECT_EQ(StandardRequiredStirrupShear(180, 0.0, 120), 0.0);
    // Vs,max = 8 x 0.08 x 7 x 60 = 268.8 kip; halving limit 4 x 0.08 x 7 x 60 = 134.4 kip.
    EXPECT_NEAR(StandardMaxStirrupShear(6.4, 7, 60), 268.8, 1e-9);
    EXPECT_NEAR(StandardSpacingShearLimit(6.4, 7, 60), 134.4, 1e-9);
    // Av = 12 x 80 / (60 x 60) = 0.266667 in2/ft; Av,min = 50 x 7 x 12 / 60000 = 0.07 in2/ft.
    EXPECT_NEAR(StandardRequiredStirrupArea(80, 60, 60), 0.2666667, 1e-7);
    EXPECT_NEAR(StandardMinimumStirrupArea(7, 60), 0.07, 1e-12);
    EXPECT_EQ(StandardMinimumStirrupArea(7, 0), 0.0) << "fy 0";
    // Spacing: min(0.75 x 72, 24) = 24 in, halved to 12 in above the limit; h = 30 in: 22.5 in.
    EXPECT_DOUBLE_EQ(StandardMaxStirrupSpacing(72, 80, 134.4), 24.0);
    EXPECT_DOUBLE_EQ(StandardMaxStirrupSpacing(72, 150, 134.4), 12.0);
    EXPECT_DOUBLE_EQ(StandardMaxStirrupSpacing(30, 80, 134.4), 22.5);
    // Vs provided 0.4 x 60 x 60 / 12 = 120 kip.
    EXPECT_NEAR(StandardStirrupShear(0.4, 60, 60), 120.0, 1e-9);
    // Vn = Vc + Vs, Vs counted up to Vs,max = 268.8 kip: Vc 100 + 120 = 220 kip; with 1.2 in2/ft
    // (Vs 360 kip) 100 + 268.8 = 368.8 kip, the upper limit.
    const ShearResistance light = StandardNominalShearResistance(100, 120, 268.8);
    EXPECT_NEAR(light.Vn, 220.0, 1e-9);
    EXPECT_NEAR(light.VnMax, 368.8, 1e-9);
    EXPECT_NEAR(StandardNominalShearResistance(100, 360, 268.8).Vn, 368.8, 1e-9);
}

TEST(LrfdLongitudinalReinforcementTest, DemandAndCapacity) {
    // |Mu| = 2000 k-ft, phi 1.0, dv 50 in: 12 x 2000 / 50 = 480 kip, either sign of moment.
    EXPECT_NEAR(shear::LongitudinalFlexureForce(2000, 1.0, 50), 480.0, 1e-12);
    EXPECT_NEAR(shear::LongitudinalFlexureForce(-2000, 1.0, 50), 480.0, 1e-12);
    EXPECT_EQ(shear::LongitudinalFlexureForce(2000, 0.0, 50), 0.0);
    // Vu 180 kip, phi 0.9, Vp 30 kip: |200 - 30| = 170; a negative shear |-200 - 30| = 230.
    EXPECT_NEAR(shear::LongitudinalShearForce(180, 0.9, 30), 170.0, 1e-12);
    EXPECT_NEAR(shear::LongitudinalShearForce(-180, 0.9, 30), 230.0, 1e-12);
    // 480 + (170 - 0.5 x 100) x 1.5 = 480 + 180 = 660 kip.
    EXPECT_NEAR(shear::LongitudinalTensionDemand(480, 170, 100, 1.5), 660.0, 1e-12);
    // At a simple span's bearing: (200 - 30 - 0.5 x 100) x 1.5 = 180 kip.
    EXPECT_NEAR(shear::LongitudinalTensionAtBearing(180, 0.9, 30, 100, 1.5), 180.0, 1e-12);
    // 3.06 in2 at 250 ksi and 2 in2 of bars at 60 ksi: 765 + 120 = 885 kip.
    EXPECT_NEAR(shear::LongitudinalTensionCapacity(3.06, 250, 2.0, 60), 885.0, 1e-9);
}

}  // namespace
}  // namespace kordel::test
