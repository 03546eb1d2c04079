// Live-load distribution factors of AASHTO LRFD Art. 4.6.2.2: the girder formulas of each
// cross-section type, the exterior-girder correction factors and their limits of de, the skew
// corrections, the lever rule and the rigid section. Pure functions;
// CKordelDoc::ComputeDistributionFactors calls them.
//
// Every factor counts design lanes. The formulas of the LRFD tables include the multiple-presence
// factor; the lever rule does not (its caller multiplies a one-lane lever-rule value by
// kOneLaneMultiplePresence). Units mix as the LRFD tables mix them: S, L, W and de in ft; b, d
// and ts in in; I, J and Kg in in^4.
#pragma once

#include <limits>

#include "document/model_limits.h"

namespace kordel {

// ---- Cross-section types (the codes are in document/model_limits.h) -------------------------
/// Name of the LRFD cross-section type whose factors were computed; codes outside 0 to 9 name
/// the I-beam when `composite` (m_bCompositeDeck is 1), else the adjacent cellular box.
const char* LrfdSectionTypeName(int code, bool composite);

/// Name of the LRFD cross-section type when the user typed the factors; codes outside 0 to 9
/// name the composite I-beam.
const char* LrfdUserFactorTypeName(int code);

/// Preliminary K of a cross-section type with a torsional stiffness term, used when J is not
/// usable; 0 for types whose formulas need no K. Codes outside 0 to 9 take the box value 1.0.
/// AASHTO LRFD 6th ed. Art. C4.6.2.2.1, Table C4.6.2.2.1-1
double LrfdPreliminaryK(int code);

/// Multiple-presence factor of one loaded lane, applied to a one-lane lever-rule factor.
/// AASHTO LRFD 6th ed. Art. 3.6.1.1.2, Table 3.6.1.1.2-1
inline constexpr double kOneLaneMultiplePresence = 1.2;

/// Z of the rule for a permit vehicle with other traffic: 1.2 where the one-lane factor came from
/// the lever rule (`leverRule`), 1.0 where it came from a formula of the tables.
// AASHTO LRFD 6th ed. Art. 4.6.2.2.5, Eq. 4.6.2.2.5-1
inline double PermitOneLaneZ(bool leverRule) {
    return leverRule ? kOneLaneMultiplePresence : 1.0;
}

/// Fatigue: the factors of the tables carry the multiple-presence factor, which is divided out.
/// AASHTO LRFD 6th ed. Art. 3.6.1.4.3b
inline constexpr double kFatigueMultiplePresence = 1.2;

/// J at or below this (in^4) is not taken as a torsional constant: K takes its preliminary value.
inline constexpr double kUsableTorsionConstant = 1.0;

/// Skew angles above this (degrees) are taken as this angle.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2e-1 (if theta > 60 deg use theta = 60 deg)
inline constexpr double kMaxSkewAngle = 60.0;

/// Below this skew angle (degrees) the I-beam moment reduction does not apply (c1 = 0).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2e-1
inline constexpr double kMinSkewForMomentReduction = 30.0;

/// Beam spacing (ft) above which spread box beams take the lever rule.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1 (range of applicability, S > 18.0 ft)
inline constexpr double kLrfdSpreadBoxMaxSpacing = 18.0;

// ---- Lanes on the roadway -------------------------------------------------------------------
/// Where the design lanes stand for the statics of an exterior girder: side by side from its
/// curb, each `laneWidth` ft wide (DesignLaneWidthFt), the truck of each with its wheel lines
/// kWheelLineGaugeFt apart and the outer one 2 ft from the lane's edge nearer the curb. Returns
/// the distance (ft) in from the curb of the truck's centre in lane `lane` (1 the lane at the
/// curb): 5 + laneWidth (lane - 1).
/// AASHTO LRFD 6th ed. Art. 3.6.1.1.1, 3.6.1.3.1
double TruckCentreFromCurbFt(double laneWidth, int lane);

/// Distance between the two wheel lines of a design truck, ft.
/// AASHTO LRFD 6th ed. Art. 3.6.1.2.2, Fig. 3.6.1.2.2-1
inline constexpr double kWheelLineGaugeFt = 6.0;

// ---- Lever rule ------------------------------------------------------------------------------
/// Lever rule for a girder next to the deck edge under `lanes` design lanes loaded side by side
/// from the curb, which stands `curb` ft outside the girder's centre line (negative inside), each
/// lane `laneWidth` ft wide (TruckCentreFromCurbFt): the deck hinged over the next girder, S ft
/// in, each wheel line (half a lane) that stands short of it adds 0.5 (S - p) / S, p its distance
/// in from the girder (negative outside it); a wheel over the next girder or past it, on the deck
/// beyond the hinge, adds none. One lane gives (S + curb - 5) / S where both wheels stand in the
/// bay (S + curb > 8 ft), (S + curb - 2) / (2 S) where the outer one only does, and 0 where
/// neither does (S + curb <= 2 ft, a curb far inside the girder, as of a wide sidewalk): never
/// negative.
/// Returns lanes, without a multiple-presence factor. S > 0.
/// AASHTO LRFD 6th ed. Art. 4.6.2.2.2d, Table 4.6.2.2.2d-1, Fig. C4.6.2.2.1-1;
/// Standard Specifications 17th ed. Art. 3.23.2.3.1.2
double LeverRuleExterior(double S, double curb, double laneWidth, int lanes);

/// The lever rule of one lane, its curb at `de` ft outside the girder.
inline double LeverRuleExterior(double S, double de) {
    return LeverRuleExterior(S, de, 0.0, 1);
}

/// The largest of presence(k) x share(k) over the lane counts k = `first` to `last`
/// (1 <= first <= last): the load of the lane count that loads the girder most, each with its
/// multiple-presence factor.
/// AASHTO LRFD 6th ed. Art. 3.6.1.1.2
template <class Share, class Presence>
double LargestOverLaneCounts(int first, int last, Share share, Presence presence) {
    double largest = presence(first) * share(first);
    for (int k = first + 1; k <= last; ++k) {
        const double load = presence(k) * share(k);
        if (load > largest) largest = load;
    }
    return largest;
}

/// Lever rule for an interior girder: one wheel over the girder and the other wheels of `lanes`
/// loaded lanes at 4, 6, 10 and 12 ft from it, each wheel within S adding 0.5 (S - x) / S.
/// `lanes` 1 takes the wheel at 6 ft only, 2 those at 4, 6 and 10 ft, any other value all four.
/// Returns lanes, without a multiple-presence factor.
/// AASHTO LRFD 6th ed. Art. 4.6.2.2.2b, Table 4.6.2.2.2b-1 (lever rule);
/// Standard Specifications 17th ed. Art. 3.23.2.3.1.1, Table 3.23.1 footnote
double LeverRuleInterior(double S, int lanes);

// ---- Longitudinal stiffness -----------------------------------------------------------------
/// The longitudinal stiffness parameter and its terms.
struct LongitudinalStiffness {
    double eg;  ///< girder centroid to deck centroid, in
    double n;   ///< modular ratio Eb / Ed
    double Kg;  ///< n (I + A eg^2), in^4
};

/// Kg from the girder depth `d`, its centroid height `yb`, its I and A, the deck's modular ratio
/// `EdOverEb` (taken as 1.0 when not positive), and, for a composite deck, the haunch, the
/// structural slab depth ts and the overlay (all in); a non-composite deck puts eg at the top of
/// the girder.
/// AASHTO LRFD 6th ed. Art. 4.6.2.2.1, Eq. 4.6.2.2.1-1
LongitudinalStiffness ComputeLongitudinalStiffness(double d, double yb, double I, double A,
                                                   double EdOverEb, bool composite, double haunch,
                                                   double ts, double overlay);

/// k = 2.5 Nb^-0.2, not less than 1.5, of the adjacent box moment formulas. Nb >= 1.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, cross-sections (f), (g)
double AdjacentBoxK(int Nb);

/// K = sqrt(1.2 I / J) when J > kUsableTorsionConstant; otherwise `preliminaryK`. `approximate`
/// is set true when the preliminary value was taken, false otherwise.
/// AASHTO LRFD 6th ed. Art. C4.6.2.2.1, Eq. C4.6.2.2.1-3 (mu = 0.2)
double TorsionalK(double I, double J, double preliminaryK, bool& approximate);

/// I / J of a section whose torsional stiffness is known only by its K: K^2 / 1.2, the inverse of
/// TorsionalK. Used when J is zero or negative, where I / J has no value.
/// AASHTO LRFD 6th ed. Art. C4.6.2.2.1, Eq. C4.6.2.2.1-3 (mu = 0.2)
double IOverJFromK(double K);

// ---- Interior-girder formulas ---------------------------------------------------------------
/// Spread box beams, moment, one lane (MB1). AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, (b, c)
double SpreadBoxMomentOneLane(double S, double d, double L);
/// Spread box beams, moment, two or more lanes (MB2). AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1
double SpreadBoxMomentMultiLane(double S, double d, double L);
/// Spread box beams, shear, one lane (VB1). AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1, (b, c)
double SpreadBoxShearOneLane(double S, double d, double L);
/// Spread box beams, shear, two or more lanes (VB2). AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1
double SpreadBoxShearMultiLane(double S, double d, double L);

/// Adjacent boxes acting as a unit, moment, one lane (MA1), with I / J as `IoverJ`.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, (f, g)
double AdjacentBoxMomentOneLane(double k, double b, double L, double IoverJ);
/// Adjacent boxes acting as a unit, moment, two or more lanes (MA2).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, (f, g)
double AdjacentBoxMomentMultiLane(double k, double b, double L, double IoverJ);
/// Adjacent boxes, shear, one lane (VA1). AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1, (f, g)
double AdjacentBoxShearOneLane(double b, double L, double IoverJ);
/// Adjacent boxes, shear, two or more lanes (VA2), without the factor b / 48.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1, (f, g)
double AdjacentBoxShearMultiLane(double b, double L, double IoverJ);
/// The factor b / 48, not less than 1.0, of the interior adjacent-box shear for two or more lanes.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1, (f, g)
double AdjacentBoxShearWidthFactor(double b);

/// I-beams (and sufficiently connected channel and T-beams), moment, one lane (MI1).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, (a, e, k, i, j)
double IBeamMomentOneLane(double S, double L, double Kg, double ts);
/// I-beams, moment, two or more lanes (MI2). AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1
double IBeamMomentMultiLane(double S, double L, double Kg, double ts);
/// I-beams, shear, one lane (VI1). AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1, (a, e, k, i, j)
double IBeamShearOneLane(double S);
/// I-beams, shear, two or more lanes (VI2). AASHTO LRFD 6th ed. Table 4.6.2.2.3a-1
double IBeamShearMultiLane(double S);

/// The S / D formula and its terms.
struct SpacingOverD {
    double C;  ///< K W / L, not more than K
    double D;  ///< ft
    double g;  ///< S / D, lanes
};
/// S / D for any number of loaded lanes, with `lanes` NL as a real number.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2b-1, (g) if connected only enough to prevent relative
/// vertical displacement, (h), (i), (j)
SpacingOverD SpacingOverDFactor(double S, double K, double W, double L, double lanes);

// ---- Exterior-girder correction factors -----------------------------------------------------
/// The de (ft) over which an exterior girder's correction factors e hold, both ends included.
/// Beyond it the exterior girder's factors are not e times the interior girder's: the lever rule
/// gives them (with diaphragms, not less than the rigid section, as at every de).
struct ELimits {
    double min;  ///< ft; -infinity where the table sets no lower limit
    double max;  ///< ft
};
/// I-beams (a, e, k), and channel and T-beams (i, j) acting as a unit: -1.0 <= de <= 5.5 ft.
/// AASHTO LRFD 6th ed. Tables 4.6.2.2.2d-1, 4.6.2.2.3b-1, (a, e, k, i, j)
inline constexpr ELimits kIBeamELimits{-1.0, 5.5};
/// Spread box beams (b, c): 0 <= de <= 4.5 ft.
/// AASHTO LRFD 6th ed. Tables 4.6.2.2.2d-1, 4.6.2.2.3b-1, (b, c)
inline constexpr ELimits kSpreadBoxELimits{0.0, 4.5};
/// Adjacent boxes and rectangular beams (f, g): de <= 2.0 ft (e is at least 1.0 below).
/// AASHTO LRFD 6th ed. Tables 4.6.2.2.2d-1, 4.6.2.2.3b-1, (f, g)
inline constexpr ELimits kAdjacentBoxELimits{-std::numeric_limits<double>::infinity(), 2.0};

/// The limits of e of `kind` (a DfELimitsKind other than kDfELimitsNone); the I-beams' for any
/// other value.
const ELimits& ELimitsOf(int kind);

/// Whether `de` (ft) lies within `limits`, each end met to within round-off (a de typed in
/// metres at a limit is at the limit).
bool WithinELimits(const ELimits& limits, double de);

/// e of spread box beams, moment, two or more lanes. AASHTO LRFD 6th ed. Table 4.6.2.2.2d-1, (b, c)
double SpreadBoxMomentE(double de);
/// e of spread box beams, shear, two or more lanes. AASHTO LRFD 6th ed. Table 4.6.2.2.3b-1, (b, c)
double SpreadBoxShearE(double de);
/// e of adjacent boxes, moment, one lane, at least 1.0. AASHTO LRFD 6th ed. Table 4.6.2.2.2d-1
double AdjacentBoxMomentOneLaneE(double de);
/// e of adjacent boxes, moment, two or more lanes, at least 1.0.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2d-1, (f, g)
double AdjacentBoxMomentMultiLaneE(double de);
/// e of adjacent boxes, shear, one lane, at least 1.0. AASHTO LRFD 6th ed. Table 4.6.2.2.3b-1
double AdjacentBoxShearOneLaneE(double de);
/// e of adjacent boxes, shear, two or more lanes: 1 + ((b/12 + de - 2) / 40)^0.5, at least 1.0.
/// When b/12 + de is below 2 ft the root has no real value; the term under it is then taken as 0
/// and e is 1.0, the least value the table allows.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3b-1, (f, g)
double AdjacentBoxShearMultiLaneE(double b, double de);
/// e of I-beams, moment, two or more lanes. AASHTO LRFD 6th ed. Table 4.6.2.2.2d-1, (a, e, k)
double IBeamMomentE(double de);
/// e of I-beams, shear, two or more lanes. AASHTO LRFD 6th ed. Table 4.6.2.2.3b-1, (a, e, k)
double IBeamShearE(double de);

// ---- Rigid section ---------------------------------------------------------------------------
/// Multiple presence factor m of `lanes` loaded lanes: 1.2 for one, 1.0 for two, 0.85 for three,
/// 0.65 for more.
/// AASHTO LRFD 6th ed. Art. 3.6.1.1.2, Table 3.6.1.1.2-1
double MultiplePresenceFactor(int lanes);

/// Reaction (lanes, without a multiple-presence factor) of the exterior girder of `Nb` girders at
/// the spacing `S` (ft) when the cross-section deflects and rotates as a rigid body under `lanes`
/// lanes loaded side by side from the curb, which stands `curb` ft outside the girder's centre
/// line (negative inside): each lane `laneWidth` ft wide, its truck where TruckCentreFromCurbFt
/// puts it, as the lever rule of several lanes stands it. The caller loads no more lanes than the
/// roadway holds, so that each stands on it. R = NL / Nb + Xext sum(e) / sum(x^2), with
/// Xext = (Nb - 1) S / 2 and sum(x^2) = S^2 Nb (Nb^2 - 1) / 12. It may be negative (the load
/// lifting this girder). Nb >= 2.
/// AASHTO LRFD 6th ed. Art. 4.6.2.2.2d, Eq. C4.6.2.2.2d-1; Art. 3.6.1.3.1
double RigidSectionExterior(int Nb, double S, double curb, double laneWidth, int lanes);

// ---- Skew corrections -----------------------------------------------------------------------
/// tan of the skew angle as the skew tables use it: the magnitude of `skewDegrees`, taken as
/// kMaxSkewAngle when larger.
double SkewTangent(double skewDegrees);

/// Moment reduction of box and adjacent beams: 1.05 - 0.25 tan(theta), not more than 1.0.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2e-1, (b, c, d, f, g)
double BoxSkewMomentFactor(double tanTheta);
/// Shear correction of spread box beams: 1 + tan(theta) sqrt(L d / 12) / (6 S).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3c-1, (b, c)
double SpreadBoxSkewShearFactor(double tanTheta, double L, double d, double S);
/// Shear correction of adjacent boxes: 1 + (12 L / (90 d)) sqrt(tan(theta)).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3c-1, (f, g)
double AdjacentBoxSkewShearFactor(double tanTheta, double L, double d);
/// c1 = 0.25 (Kg / (12 L ts^3))^0.25 (S / L)^0.5 of the I-beam moment reduction.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2e-1, (a, e, k, i, j)
double IBeamSkewC1(double Kg, double L, double ts, double S);
/// Moment reduction of I-beams: 1 - c1 tan(theta)^1.5.
/// AASHTO LRFD 6th ed. Table 4.6.2.2.2e-1, (a, e, k, i, j)
double IBeamSkewMomentFactor(double c1, double tanTheta);
/// Shear correction of I-beams: 1 + 0.2 (12 L ts^3 / Kg)^0.3 tan(theta).
/// AASHTO LRFD 6th ed. Table 4.6.2.2.3c-1, (a, e, k, i, j)
double IBeamSkewShearFactor(double Kg, double L, double ts, double tanTheta);

}  // namespace kordel
