/*
 * Holds the shear provisions: table lookup of theta and beta, the longitudinal strain, the
 * concrete shear terms and the stirrup area at a point along the girder. FindLastBelow and
 * FindFirstNotBelow give the bracketing column and row indexes that LookupB5 takes. LookupB5
 * interpolates first along strain within two rows, then between them by stress. The strain
 * functions produce the ex the lookup or ThetaBetaByFormula reads. The Vc, Vci and Vcw functions
 * take the density factor of ShearDensityFactor. StirrupAreaAt reads a zone table and is
 * independent of the rest.
 */
#include "engine/checks/aashto_shear.h"

#include <algorithm>
#include <cmath>

#include "document/model_materials.h"
#include "engine/core/moment_sign.h"

namespace kordel::shear {

// AASHTO LRFD 6th ed. Appendix B5, Table B5.2-1: values of theta and beta for sections with
// transverse reinforcement. Columns: ex x 1000 <= the strain axis value; rows: v / f'c <= the
// stress axis value.
const double kStrainAxis[kShearStrainAxisCount] = {-0.2, -0.1, -0.05, 0.0, 0.125, 0.25,
                                                   0.5,  0.75, 1.0,   1.5, 2.0};
const double kStressAxis[kShearStressAxisCount] = {0.075, 0.1, 0.125, 0.15,
                                                   0.175, 0.2, 0.225, 0.25};

// Indexed first by stress row, then by strain column, as LookupB5 reads both tables.
const double kThetaTable[kShearStressAxisCount][kShearStrainAxisCount] = {
    //  -0.20 -0.10 -0.05  0.00 0.125  0.25  0.50  0.75  1.00  1.50  2.00
    {22.3, 20.4, 21.0, 21.8, 24.3, 26.6, 30.5, 33.7, 36.4, 40.8, 43.9},  // v/f'c <= 0.075
    {18.1, 20.4, 21.4, 22.5, 24.9, 27.1, 30.8, 34.0, 36.7, 40.8, 43.1},  // 0.100
    {19.9, 21.9, 22.8, 23.7, 25.9, 27.9, 31.4, 34.4, 37.0, 41.0, 43.2},  // 0.125
    {21.6, 23.3, 24.2, 25.0, 26.9, 28.8, 32.1, 34.9, 37.3, 40.5, 42.8},  // 0.150
    {23.2, 24.7, 25.5, 26.2, 28.0, 29.7, 32.7, 35.2, 36.8, 39.7, 42.2},  // 0.175
    {24.7, 26.1, 26.7, 27.4, 29.0, 30.6, 32.8, 34.5, 36.1, 39.2, 41.7},  // 0.200
    {26.1, 27.3, 27.9, 28.5, 30.0, 30.8, 32.3, 34.0, 35.7, 38.8, 41.4},  // 0.225
    {27.5, 28.6, 29.1, 29.7, 30.6, 31.3, 32.8, 34.3, 35.8, 38.6, 41.2},  // 0.250
};

const double kBetaTable[kShearStressAxisCount][kShearStrainAxisCount] = {
    //  -0.20 -0.10 -0.05  0.00 0.125  0.25  0.50  0.75  1.00  1.50  2.00
    {6.32, 4.75, 4.10, 3.75, 3.24, 2.94, 2.59, 2.38, 2.23, 1.95, 1.67},  // v/f'c <= 0.075
    {3.79, 3.38, 3.24, 3.14, 2.91, 2.75, 2.50, 2.32, 2.18, 1.93, 1.69},  // 0.100
    {3.18, 2.99, 2.94, 2.87, 2.74, 2.62, 2.42, 2.26, 2.13, 1.90, 1.67},  // 0.125
    {2.88, 2.79, 2.78, 2.72, 2.60, 2.52, 2.36, 2.21, 2.08, 1.82, 1.61},  // 0.150
    {2.73, 2.66, 2.65, 2.60, 2.52, 2.44, 2.28, 2.14, 1.96, 1.71, 1.54},  // 0.175
    {2.63, 2.59, 2.52, 2.51, 2.43, 2.37, 2.14, 1.94, 1.79, 1.61, 1.47},  // 0.200
    {2.53, 2.45, 2.42, 2.40, 2.34, 2.14, 1.86, 1.73, 1.64, 1.51, 1.39},  // 0.225
    {2.39, 2.39, 2.33, 2.33, 2.12, 1.93, 1.70, 1.58, 1.50, 1.38, 1.29},  // 0.250
};

// Returns the last index whose entry is strictly below value, or 0 when none is. Example on
// kStrainAxis: 0.3 gives 5, and 0.25 gives 4.
int FindLastBelow(const double* axis, double value, int last) {
    int index = 0;
    for (int i = 0; i <= last; ++i) {
        if (!(axis[i] < value)) break;
        index = i;
    }
    return index;
}

// The mate of FindLastBelow: 0.3 gives 6 and 0.25 gives 5, so a value on an axis entry
// interpolates to that entry exactly.
int FindFirstNotBelow(const double* axis, double value, int last) {
    for (int i = 0; i <= last; ++i) {
        if (!(axis[i] < value)) return i;
    }
    // A value above every entry gives last, the same as FindLastBelow, so the two indexes meet at
    // the last column.
    return last;
}

namespace {

/// Linear interpolation between (x0, y0) and (x1, y1) at x; y0 when the two abscissae coincide.
double Interpolate(double x0, double y0, double x1, double y1, double x) {
    // Equal abscissae occur when both bracketing indexes are the same, which clamps the value to
    // that entry.
    if (x1 == x0) return y0;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

/// Value of one table row at strain 1000 ex, clamped to the first and last column.
double RowValue(const double* row, const double* strainAxis, int lower, int upper, double strain) {
    // An upper index of 0 means the strain is at or below the first column.
    if (upper == 0) return row[lower];
    // The lower index can reach the last column only when the strain is above every column.
    if (lower == kShearStrainAxisCount - 1) return row[kShearStrainAxisCount - 1];
    return Interpolate(strainAxis[lower], row[lower], strainAxis[upper], row[upper], strain);
}

}  // namespace

double LookupB5(const double (&table)[kShearStressAxisCount][kShearStrainAxisCount], double ex,
                double vfc, const double* strainAxis, const double* stressAxis, int strainLower,
                int strainUpper, int stressLower, int stressUpper) {
    const double strain = 1000.0 * ex;  // the table's axis is in thousandths
    const double r = RowValue(table[stressLower], strainAxis, strainLower, strainUpper, strain);
    const double s = RowValue(table[stressUpper], strainAxis, strainLower, strainUpper, strain);
    // Equal row values need no stress interpolation; equal stress indexes also fall to
    // Interpolate's y0, clamping v/f'c to the axis.
    if (r == s) return r;
    return Interpolate(stressAxis[stressLower], r, stressAxis[stressUpper], s, vfc);
}

double GeneralProcedureStrain(double Mu, int side, double Vu, double Vp, double dv, double As,
                              double Aps, double fpo, double Es, double Ep, bool strands) {
    // With no tension steel nothing holds the strain: its upper limit, where theta and beta stop.
    constexpr double kNoSteel = 0.006;
    // Strands count only off the negative-moment side and only when strands is set.
    const double ApsCounted = side != kFlexureNegative && strands ? Aps : 0.0;  // in2
    const double stiffness = Es * As + Ep * ApsCounted;                         // kip
    if (!(stiffness > 0.0)) return kNoSteel;
    // The moment term is at least |Vu - Vp| dv, in k-in.
    const double M = std::max(std::fabs(Mu) * 12.0, std::fabs(Vu - Vp) * dv);  // k-in
    // The result is not clamped here, so it can be negative. Example: M = 12000, dv = 50, Vu - Vp
    // = 200, Aps fpo = 567 and stiffness 85500 give (240 + 200 - 567) / 85500 = -0.00149.
    return QuotientOr(QuotientOr(M, dv, 0.0) + std::fabs(Vu - Vp) - ApsCounted * fpo, stiffness,
                      kNoSteel);
}

double AppendixB5Strain(double Mu, int side, double Vu, double Vp, double dv, double cot, double As,
                        double Aps, double fpo, double Es, double Ep, double Ec, double Ac,
                        bool strands) {
    constexpr double kNoSteel = 0.001;  // ex with no tension steel, and its upper limit
    const double ApsCounted = side != kFlexureNegative && strands ? Aps : 0.0;  // in2
    const double stiffness = Es * As + Ep * ApsCounted;                         // kip
    if (!(stiffness > 0.0)) return kNoSteel;
    const double n =
        QuotientOr(12.0 * std::fabs(Mu), dv, 0.0) + 0.5 * (Vu - Vp) * cot - ApsCounted * fpo;
    double ex = QuotientOr(n, 2.0 * stiffness, kNoSteel);
    // A negative strain is recomputed with the concrete's stiffness Ec Ac added to the divisor.
    if (ex < 0.0) ex = QuotientOr(n, 2.0 * (Ec * Ac + stiffness), 0.0);
    // The strain is capped at 0.001, with no lower clamp beyond the recomputation above.
    return std::min(ex, kNoSteel);
}

ThetaBeta ThetaBetaByFormula(double es) {
    ThetaBeta result;
    // Example: es = 0.002 gives beta = 4.8 / 2.5 = 1.92 and theta = 29 + 7 = 36.
    result.es = std::clamp(es, 0.0, 0.006);
    result.beta = 4.8 / (1.0 + 750.0 * result.es);
    result.theta = 29.0 + 3500.0 * result.es;
    return result;
}

double ShearDensityFactor(int concreteType, double lambdaGirder) {
    switch (concreteType) {
        case kConcreteNormalWeight:
            return 1.0;
        case kConcreteSandLightweight:
            return 0.85;
        case kConcreteAllLightweight:
            return 0.75;
        case kConcreteLightweight:
            // This type takes the girder's own lambda; unknown types fall to 1.0.
            return lambdaGirder;
        default:
            return 1.0;
    }
}

double SqrtPsiInKsi(double fc) {
    // Example: fc = 5 ksi gives sqrt(5000) / 1000 = 0.0707.
    return fc > 0.0 ? std::sqrt(1000.0 * fc) / 1000.0 : 0.0;
}

double SectionalVc(double beta, double lambda, double fc, double bv, double dv) {
    return 0.0316 * beta * lambda * SqrtKsi(fc) * bv * dv;
}

double VciMomentRatio(double Mcr, double Mmax) {
    // A zero Mmax and any larger ratio both give 100.
    if (Mmax == 0.0) return 100.0;
    return std::min(std::fabs(Mcr / Mmax), 100.0);
}

double LrfdVci(double lambda, double fc, double bv, double dv, double Vd, double Vi, double ratio) {
    const double root = lambda * SqrtKsi(fc) * bv * dv;
    // The 0.06 root term is the lower bound of Vci.
    return std::max(0.02 * root + Vd + Vi * ratio, 0.06 * root);
}

double LrfdVcw(double lambda, double fc, double fpc, double bv, double dv, double Vp) {
    return (0.06 * lambda * SqrtKsi(fc) + 0.30 * fpc) * bv * dv + Vp;
}

double StandardVci(double lambda, double fc, double bv, double d, double Vd, double Vi,
                   double ratio) {
    const double root = lambda * SqrtPsiInKsi(fc) * bv * d;
    // Same form as LrfdVci, with the 1.7 root term as its floor.
    return std::max(0.6 * root + Vd + Vi * ratio, 1.7 * root);
}

double StandardVcw(double lambda, double fc, double fpc, double bv, double d, double Vp) {
    return (3.5 * lambda * SqrtPsiInKsi(fc) + 0.3 * fpc) * bv * d + Vp;
}

double StirrupAreaAt(const double (*zones)[kStirrupZoneValueCount], int zoneCount, bool barLayout,
                     double xg) {
    // The count is clamped to the array, so a negative or oversized zoneCount reads no rows past
    // it.
    const int count = std::clamp(zoneCount, 0, kMaxStirrupZones);
    int j = 0;
    while (j < count && zones[j][kZoneEnd] < xg) ++j;
    if (j == count) return 0.0;  // past the last zone, or no zones

    const double* zone = zones[j];
    const double end = zone[kZoneEnd];
    const double own = zone[kZoneArea];
    if (!barLayout) {
        // Without a bar layout, the zone's area holds only from end - length to end.
        return (end - zone[kZoneLength] <= xg && xg <= end) ? own : 0.0;
    }

    const double gap = zone[kZoneGap];
    // Spaces times spacing in inches gives the bar length in feet.
    const double L = zone[kZoneSpaces] * zone[kZoneSpacing] / 12.0;  // length of the bars, ft
    if (xg >= end - L) return own;

    // In the gap ahead of the bars: the bars of the previous zone reach into its first part.
    const double previous = j > 0 ? zones[j - 1][kZoneArea] : own;
    const double start = end - gap - L;
    // A gap up to 2 splits at its middle. Example: end 20, L 10, gap 1.5 put start at 8.5, so xg
    // below 9.25 takes the previous area.
    if (gap <= 2.0) return xg < start + gap / 2.0 ? previous : own;
    // A wider gap gives the previous area over its first unit and 0 in the middle. Example: gap 4
    // puts start at 6, so xg 6.8 takes the previous area and 8 takes 0.
    if (xg <= start + 1.0) return previous;
    if (xg >= end - 1.0) return own;
    return 0.0;
}

}  // namespace kordel::shear
