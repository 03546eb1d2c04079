/*
 * Implements the LRFD distribution-factor functions as closed-form expressions with no state
 * shared between calls. A constant table maps each cross-section type code to its two report names
 * and its preliminary K, and codes outside the table fall back to fixed values. Both lever rules
 * and the rigid section place trucks through TruckCentreFromCurbFt. The skew and exterior-girder
 * factors only scale values that the caller computes from the formulas above them.
 */
#include "engine/liveload/aashto_distribution.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "document/results_liveload.h"
#include "document/unit_conversions.h"

namespace kordel {

namespace {

// One row per type code, indexed directly by the code; userName differs from computedName only in
// rows 3, 8 and 9, which split the non-composite adjacent boxes by their voids.
struct LrfdTypeRow {
    const char* computedName;  // written when the factors are computed
    const char* userName;      // written when the user typed the factors
    double preliminaryK;       // Table C4.6.2.2.1-1; 0 where no formula needs K
};

// AASHTO LRFD 6th ed. Table 4.6.2.2.1-1 (cross-section letters) and Table C4.6.2.2.1-1 (K).
// Rows: type code (cross-section letter). Columns: name when computed, name when typed by the
// user, preliminary K.
static const LrfdTypeRow kLrfdTypes[kLrfdSectionTypeCount] = {
    /* 0 (b) */ {"LRFD(b) Spread Box closed", "LRFD(b) Spread Box closed", 0.0},
    /* 1 (c) */ {"LRFD(c) Spead Box open", "LRFD(c) Spead Box open", 0.0},
    /* 2 (f) */ {"LRFD(f) Adj Box comp", "LRFD(f) Adj Box comp", 0.0},
    /* 3 (g) */ {"LRFD(g) Adj Box non-comp", "LRFD(g) Adj Box non-comp - cellular", 1.0},
    /* 4 (h) */ {"LRFD(h) Channel comp", "LRFD(h) Channel comp", 2.2},
    /* 5 (i) */ {"LRFD(i) Channel non-comp", "LRFD(i) Channel non-comp", 2.2},
    /* 6 (j) */ {"LRFD(j) T-Beam non-comp", "LRFD(j) T-Beam non-comp", 2.0},
    /* 7 (k) */ {"LRFD(k) I-Beam comp", "LRFD(k) I-Beam comp", 0.0},
    /* 8 (g) */
    {"LRFD(g) Rectangular Beam with circular voids", "LRFD(g) Adj Box non-comp - circ voids", 0.8},
    /* 9 (g) */ {"LRFD(g) Nonvoided Rectangular beam", "LRFD(g) Adj Box non-comp - solid", 0.7},
};
// Fallbacks for codes outside the table: the composite name equals row 7's name, and the
// non-composite name equals row 3's user name.
constexpr const char* kOtherCompositeName = "LRFD(k) I-Beam comp";
constexpr const char* kOtherNonCompositeName = "LRFD(g) Adj Box non-comp - cellular";
constexpr double kOtherPreliminaryK = 1.0;  // box section beams

}  // namespace

// For example, code 12 with composite false returns the cellular adjacent-box name, while a code
// in range ignores `composite` entirely.
const char* LrfdSectionTypeName(int code, bool composite) {
    if (IsLrfdSectionType(code)) return kLrfdTypes[code].computedName;
    return composite ? kOtherCompositeName : kOtherNonCompositeName;
}

const char* LrfdUserFactorTypeName(int code) {
    return IsLrfdSectionType(code) ? kLrfdTypes[code].userName : kOtherCompositeName;
}

double LrfdPreliminaryK(int code) {
    return IsLrfdSectionType(code) ? kLrfdTypes[code].preliminaryK : kOtherPreliminaryK;
}

// The outer wheel stands 2 ft in from the lane edge and the truck centre half the gauge further
// in; for laneWidth 12 and lane 2 this gives 2 + 3 + 12 = 17 ft.
double TruckCentreFromCurbFt(double laneWidth, int lane) {
    constexpr double kWheelFromLaneEdgeFt = 2.0;
    return kWheelFromLaneEdgeFt + kWheelLineGaugeFt / 2.0 + laneWidth * (lane - 1);
}

// Each lane contributes two wheel lines of half a lane each, at the truck centre plus or minus
// half the gauge; the truck centre is shifted from the curb to the girder line.
double LeverRuleExterior(double S, double curb, double laneWidth, int lanes) {
    double share = 0.0;  // lanes
    for (int lane = 1; lane <= lanes; ++lane) {
        const double centre = TruckCentreFromCurbFt(laneWidth, lane) - curb;  // ft in
        // Worked case: S = 8, curb = 1, lanes = 1 puts the centre at 4 ft and the wheels at 1 and
        // 7 ft, so the share is 0.5 x 7/8 + 0.5 x 1/8 = 0.5.
        for (double p : {centre - kWheelLineGaugeFt / 2.0, centre + kWheelLineGaugeFt / 2.0}) {
            // A wheel at the next girder or past it stands beyond the hinge: none in the bay.
            if (p < S) share += 0.5 * (S - p) / S;
        }
    }
    return share;
}

double LeverRuleInterior(double S, int lanes) {
    // Distances (ft) of the other wheels from the wheel over the girder, by loaded lanes.
    static const double kOneLane[] = {6.0};
    static const double kTwoLanes[] = {4.0, 6.0, 10.0};
    static const double kMoreLanes[] = {4.0, 6.0, 10.0, 12.0};
    // The four-wheel list is the default, so any lane count other than 1 or 2, including 0 or a
    // negative count, takes all four wheels.
    const double* first = kMoreLanes;
    const double* last = kMoreLanes + std::size(kMoreLanes);
    if (lanes == 1) {
        first = kOneLane;
        last = kOneLane + std::size(kOneLane);
    } else if (lanes == 2) {
        first = kTwoLanes;
        last = kTwoLanes + std::size(kTwoLanes);
    }
    // The wheel over the girder counts as 1. For S = 8 with two lanes, the wheels at 4 and 6 ft
    // add 0.5 and 0.25, and the wheel at 10 ft is skipped, so the result is 0.5 x 1.75 = 0.875.
    double wheels = 1.0;
    for (const double* x = first; x != last; ++x) {
        if (S > *x) wheels += (S - *x) / S;
    }
    return 0.5 * wheels;
}

LongitudinalStiffness ComputeLongitudinalStiffness(double d, double yb, double I, double A,
                                                   double EdOverEb, bool composite, double haunch,
                                                   double ts, double overlay) {
    LongitudinalStiffness r{};
    // For a composite deck, eg reaches the mid-depth of slab plus overlay above the haunch; for d
    // = 36, yb = 16, haunch 1, ts 8 and no overlay, eg = 20 + 1 + 4 = 25 in.
    r.eg = composite ? (d - yb) + haunch + (ts + overlay) / 2.0 : d - yb;  // in
    // Guards the division, so a zero or negative ratio leaves Kg as the girder's own I + A eg^2.
    r.n = EdOverEb > 0.0 ? 1.0 / EdOverEb : 1.0;
    r.Kg = r.n * (I + A * r.eg * r.eg);  // in^4
    return r;
}

double AdjacentBoxK(int Nb) {
    // The floor governs from about Nb = 13 upward; Nb = 10 gives 2.5 x 0.631 = 1.58, while Nb = 20
    // gives 1.37, which is raised to 1.5.
    return std::max(2.5 * std::pow(static_cast<double>(Nb), -0.2), 1.5);
}

double TorsionalK(double I, double J, double preliminaryK, bool& approximate) {
    // Written as a negation so that a NaN J also takes the preliminary K.
    approximate = !(J > kUsableTorsionConstant);
    return approximate ? preliminaryK : std::sqrt(1.2 * I / J);
}

double IOverJFromK(double K) {
    return K * K / 1.2;
}

double SpreadBoxMomentOneLane(double S, double d, double L) {
    return std::pow(S / 3.0, 0.35) * std::pow(S * d / (12.0 * L * L), 0.25);
}

double SpreadBoxMomentMultiLane(double S, double d, double L) {
    return std::pow(S / 6.3, 0.6) * std::pow(S * d / (12.0 * L * L), 0.125);
}

double SpreadBoxShearOneLane(double S, double d, double L) {
    return std::pow(S / 10.0, 0.6) * std::pow(d / (12.0 * L), 0.1);
}

double SpreadBoxShearMultiLane(double S, double d, double L) {
    return std::pow(S / 7.4, 0.8) * std::pow(d / (12.0 * L), 0.1);
}

double AdjacentBoxMomentOneLane(double k, double b, double L, double IoverJ) {
    return k * std::pow(b / (33.3 * L), 0.5) * std::pow(IoverJ, 0.25);
}

double AdjacentBoxMomentMultiLane(double k, double b, double L, double IoverJ) {
    return k * std::pow(b / 305.0, 0.6) * std::pow(b / (12.0 * L), 0.2) * std::pow(IoverJ, 0.06);
}

double AdjacentBoxShearOneLane(double b, double L, double IoverJ) {
    return std::pow(b / (130.0 * L), 0.15) * std::pow(IoverJ, 0.05);
}

double AdjacentBoxShearMultiLane(double b, double L, double IoverJ) {
    return std::pow(b / 156.0, 0.4) * std::pow(b / (12.0 * L), 0.1) * std::pow(IoverJ, 0.05);
}

double AdjacentBoxShearWidthFactor(double b) {
    return std::max(b / 48.0, 1.0);
}

double IBeamMomentOneLane(double S, double L, double Kg, double ts) {
    return 0.06 + std::pow(S / 14.0, 0.4) * std::pow(S / L, 0.3) *
                      std::pow(Kg / (12.0 * L * ts * ts * ts), 0.1);
}

double IBeamMomentMultiLane(double S, double L, double Kg, double ts) {
    return 0.075 + std::pow(S / 9.5, 0.6) * std::pow(S / L, 0.2) *
                       std::pow(Kg / (12.0 * L * ts * ts * ts), 0.1);
}

double IBeamShearOneLane(double S) {
    return 0.36 + S / 25.0;
}

double IBeamShearMultiLane(double S) {
    return 0.2 + S / 12.0 - std::pow(S / 35.0, 2.0);
}

SpacingOverD SpacingOverDFactor(double S, double K, double W, double L, double lanes) {
    SpacingOverD r{};
    // With K = 2.2, W = 40 and L = 60, C = 1.47; two lanes then give D = 9.5 + 2.8 x 0.706^2 =
    // 10.9 ft.
    r.C = std::min(K * W / L, K);
    r.D = r.C <= 5.0 ? 11.5 - lanes + 1.4 * lanes * std::pow(1.0 - 0.2 * r.C, 2.0)  // ft
                     : 11.5 - lanes;
    r.g = S / r.D;
    return r;
}

double SpreadBoxMomentE(double de) {
    return 0.97 + de / 28.5;
}

double SpreadBoxShearE(double de) {
    return 0.8 + de / 10.0;
}

double AdjacentBoxMomentOneLaneE(double de) {
    return std::max(1.125 + de / 30.0, 1.0);
}

double AdjacentBoxMomentMultiLaneE(double de) {
    return std::max(1.04 + de / 25.0, 1.0);
}

double AdjacentBoxShearOneLaneE(double de) {
    return std::max(1.25 + de / 20.0, 1.0);
}

double AdjacentBoxShearMultiLaneE(double b, double de) {
    // Clamping at zero keeps the square root real when b/12 + de is below 2 ft.
    const double underRoot = std::max((b / 12.0 + de - 2.0) / 40.0, 0.0);
    return std::max(1.0 + std::sqrt(underRoot), 1.0);
}

double IBeamMomentE(double de) {
    return 0.77 + de / 9.1;
}

double IBeamShearE(double de) {
    return 0.6 + de / 10.0;
}

const ELimits& ELimitsOf(int kind) {
    if (kind == kDfELimitsSpreadBox) return kSpreadBoxELimits;
    if (kind == kDfELimitsAdjacentBox) return kAdjacentBoxELimits;
    return kIBeamELimits;
}

bool WithinELimits(const ELimits& limits, double de) {
    // The same slack widens both ends; an infinite min stays infinite.
    const double slack = 1e-9;  // ft, round-off of a de typed in metres
    return de >= limits.min - slack && de <= limits.max + slack;
}

double MultiplePresenceFactor(int lanes) {
    // Table 3.6.1.1.2-1. Rows: loaded lanes 1, 2, 3; more than three take 0.65.
    static const double kFactor[] = {1.2, 1.0, 0.85};
    // The table is indexed by lanes - 1; a count of zero or below falls through to 0.65 as well.
    if (lanes >= 1 && lanes <= static_cast<int>(std::size(kFactor))) return kFactor[lanes - 1];
    return 0.65;
}

double RigidSectionExterior(int Nb, double S, double curb, double laneWidth, int lanes) {
    const double n = static_cast<double>(Nb);
    // Xext is the exterior girder's distance from the centroid of the girder group, and sumX2 is
    // the sum of the squared girder distances from it.
    const double Xext = (n - 1.0) * S / 2.0;                // ft, centre of the girders to this one
    const double sumX2 = S * S * n * (n * n - 1.0) / 12.0;  // ft^2
    double sumE = 0.0;                                      // ft
    // Each truck's eccentricity is measured from the centroid toward this girder. With Nb = 4, S =
    // 8, curb = 2 and one 12 ft lane, e = 12 + 2 - 5 = 9 and R = 0.25 + 12 x 9 / 320 = 0.5875.
    for (int i = 1; i <= lanes; ++i) sumE += Xext + curb - TruckCentreFromCurbFt(laneWidth, i);
    return lanes / n + Xext * sumE / sumX2;
}

double SkewTangent(double skewDegrees) {
    // The sign of the skew is dropped, so skews to the left and right correct alike.
    const double theta = std::min(std::fabs(skewDegrees), kMaxSkewAngle);
    return std::tan(Radians(theta));
}

double BoxSkewMomentFactor(double tanTheta) {
    // Returns 1.0 for any tan up to 0.2, so small skews leave the moment unchanged.
    return std::min(1.05 - 0.25 * tanTheta, 1.0);
}

double SpreadBoxSkewShearFactor(double tanTheta, double L, double d, double S) {
    return 1.0 + tanTheta * std::sqrt(L * d / 12.0) / (6.0 * S);
}

double AdjacentBoxSkewShearFactor(double tanTheta, double L, double d) {
    return 1.0 + (12.0 * L / (90.0 * d)) * std::sqrt(tanTheta);
}

double IBeamSkewC1(double Kg, double L, double ts, double S) {
    return 0.25 * std::pow(Kg / (12.0 * L * ts * ts * ts), 0.25) * std::pow(S / L, 0.5);
}

double IBeamSkewMomentFactor(double c1, double tanTheta) {
    // No minimum skew is tested here; the result is 1.0 only when c1 or tanTheta is 0.
    return 1.0 - c1 * std::pow(tanTheta, 1.5);
}

double IBeamSkewShearFactor(double Kg, double L, double ts, double tanTheta) {
    return 1.0 + 0.2 * std::pow(12.0 * L * ts * ts * ts / Kg, 0.3) * tanTheta;
}

}  // namespace kordel
