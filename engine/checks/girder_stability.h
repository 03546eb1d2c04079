// Lateral stability of a long prestressed girder while it hangs from its lifting devices and while
// it rides on a truck: the girder rolls as a rigid body about the line of its supports, its
// swept and laterally deflected centre of gravity gives the overturning moment, and the top
// flange cracks when the tilt bends it laterally far enough. Pure functions; the lifting and
// shipping checks pass the document's values.
#pragma once

namespace kordel {

/// The least factor of safety of the stability checks against cracking of the top flange (the
/// hanging girder's and the girder's on the truck), and against rollover of the girder on the
/// truck. (The method's least factor against failure of the hanging girder, 1.5 too, has no
/// factor here to judge: the lifting check works out the factor against cracking alone.)
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 2, PCI Journal Jan.-Feb.
/// 1993; PCI Bridge Design Manual 3rd ed. Art. 8.10
inline constexpr double kLeastFactorAgainstCracking = 1.0;
inline constexpr double kLeastFactorAgainstRollover = 1.5;

/// True where the factor of safety `fs` falls short of its least value `least`: below it,
/// 0 too (a flange cracked at rest or at the superelevation alone, a girder with no margin, a
/// stability not worked out and shown as 0), and a factor that is not a number.
bool SafetyFactorFallsShort(double fs, double least);

/// Modulus of elasticity of the girder concrete for the stability checks, ksi, from unit weight
/// `density` (kcf) and strength `fc` (ksi): ConcreteModulus with K = 33 in its 1.5-power form,
/// 33000 w^1.5 sqrt(f'c), under every edition. 0 for a density or strength that is not positive.
double StabilityModulus(double density, double fc);

/// (l / L)^2 - 0.333: where the centre of gravity of the swept (or cambered) arc of a girder `L`
/// long lies relative to the chord of its supports `l` apart, per unit of the arc's offset at
/// mid-length. 0 when L is not positive.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 1, PCI Journal Jan.-Feb.
/// 1989
double SupportArcFactor(double l, double L);

/// Tilt angle (rad) at which lateral bending of the top flange raises the stress at its edge from
/// `ft` (top-fibre stress with no tilt, ksi, compression positive) to the rupture stress `fr`
/// (ksi, positive): (fr + ft) Iyy / (btf / 2) / (12 |M|), with the weak-axis inertia `Iyy` (in4),
/// the top flange width `btf` (in) and the strong-axis moment at the section `M` (k-ft). The
/// magnitude of M is taken: under a hogging moment the other flange edge cracks. 0 where the
/// flange edge is cracked before any tilt (fr + ft not positive), whatever M; else, with M of 0,
/// no tilt cracks the flange (its lateral bending is that of M): +infinity. 0 when Iyy or btf is
/// not positive.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 1, PCI Journal Jan.-Feb.
/// 1989
double CrackingTiltAngle(double fr, double ft, double Iyy, double btf, double M);

/// (L / 10) sweep |SupportArcFactor(l, L)| + placement: the initial lateral eccentricity (in) of
/// the centre of gravity of a girder `L` long (ft) on two supports `l` apart (ft), swept `sweep`
/// (in) at mid-length per 10 ft of its length, set on its supports within `placement` (in). The
/// swept arc's centre of gravity lies on the chord's far side once the supports stand farther in
/// than l / L = 0.577 (the factor below 0): the sweep, either way, and the placement add as
/// distances whichever side it lies on. Any L; 0 arc where L is not positive.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 1, PCI Journal Jan.-Feb.
/// 1989
double InitialLateralEccentricity(double L, double l, double sweep, double placement);

/// The top flange at one section of a girder on two supports.
struct TopFlange {
    double ft = 0;  ///< top-fibre stress, prestress and weight, ksi, compression positive
    double M = 0;   ///< moment of the weight, k-ft, sagging positive
};

/// The sections of a girder on two supports (hanging from its lifting devices, or riding on the
/// bunks of a truck) where its top flange may crack first: mid-length, where the weight sags it
/// most between the supports, and the two supports, where its overhangs hog it most. Tilted, the
/// girder bends about its weak axis under the same loads on the same supports, so its lateral
/// moment follows the vertical one (M sin theta) and the flange cracks first at one of these.
enum FlangeSection : int {
    kFlangeAtMidLength = 0,
    kFlangeAtLeftSupport = 1,
    kFlangeAtRightSupport = 2,
    kFlangeSectionCount = 3,
};

/// The top flange at one section of a girder on two supports under the girder's weight alone.
struct FlangeUnderWeight {
    double fps = 0;  ///< top-fibre stress of the prestress alone, ksi, compression positive
    double St = 0;   ///< top section modulus, in3, positive
    double M = 0;    ///< strong-axis moment of the girder weight alone, k-ft, sagging positive
};

/// The flange `f` under the vertical load k times the girder's weight: the moment k M and the
/// top-fibre stress fps + 12 k M / St (fps where k M is 0).
TopFlange UnderVerticalLoad(const FlangeUnderWeight& f, double k);

/// Where the top flange of a girder on two supports cracks first.
struct FlangeCracking {
    double thetaMax = 0;               ///< tilt angle at which the flange cracks, rad
    int governs = kFlangeAtMidLength;  ///< FlangeSection whose flange cracks first
    /// The flange of `governs` is cracked at rest: the stress at its edge is at or past the
    /// rupture stress with the girder upright (fr + ft not positive), so thetaMax is 0.
    bool crackedAtRest = false;
};

/// The least CrackingTiltAngle of the top flange at mid-length and at each support (`flange`, by
/// FlangeSection), with the rupture stress `fr` (ksi), the weak-axis inertia `Iyy` (in4) and the
/// top flange width `btf` (in); `governs` is the first section that gives it, mid-length on a tie.
/// +infinity where no section has a moment (no tilt cracks the flange), 0 where one is cracked
/// before any tilt (`crackedAtRest`).
/// PCI Recommended Practice for Lateral Stability of Precast, Prestressed Concrete Bridge
/// Girders, CB-02-16, 2016 (the top flange checked along the girder)
FlangeCracking FirstCrackingFlange(double fr, double Iyy, double btf,
                                   const TopFlange (&flange)[kFlangeSectionCount]);

/// The FlangeCrackingSection the report names for the FlangeSection `governs` of supports `a`
/// from the left end and `b` from the right end (ft): supports alike distances from their ends
/// crack alike (kCracksAtSupports).
int FlangeCrackingSectionOf(int governs, double a, double b);

/// Lateral deflection (in) of the centre of gravity of a girder `L` ft long, weighing `w` klf, on
/// two supports `a` and `b` ft from its ends, under its weight applied laterally (bending about
/// its weak axis, the modulus `E` ksi and the weak-axis inertia `Iyy` in4): with l = L - a - b
/// and the mean overhang a' = (a + b) / 2, 12^3 w / (12 E Iyy L) (0.1 l^5 - a'^2 l^3 + 3 a'^4 l +
/// 1.2 a'^5). The supports alone give it: the lifting devices for the hanging girder, the bunks
/// for the girder on the truck. 0 when E Iyy L is not positive.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 1, PCI Journal Jan.-Feb.
/// 1989
double LateralDeflectionOnSupports(double L, double a, double b, double w, double E, double Iyy);

/// A girder hanging from two lifting devices.
struct HangingGirder {
    double L = 0;       ///< girder length, ft
    double a = 0;       ///< left lifting device from the left end, ft
    double b = 0;       ///< right lifting device from the right end, ft
    double w = 0;       ///< self-weight, klf
    double E = 0;       ///< modulus of the concrete at lifting, ksi
    double Iyy = 0;     ///< weak-axis moment of inertia, in4
    double yt = 0;      ///< centroid to the top fibre at mid-span, in (the lifting devices' level)
    double camber = 0;  ///< camber at mid-span at release, in, upward positive
    double btf = 0;     ///< top flange width, in
    double fr = 0;      ///< modulus of rupture at lifting, ksi, positive
    /// The top flange at mid-length and at each device [FlangeSection].
    TopFlange flange[kFlangeSectionCount] = {};
};

/// Stability of the hanging girder.
struct HangingStability {
    double ei = 0;        ///< initial lateral eccentricity of the centre of gravity, in
    double yr = 0;        ///< height of the roll axis above the centre of gravity, in
    double z0 = 0;        ///< lateral deflection of the centre of gravity, in
    double thetaI = 0;    ///< initial tilt angle, rad
    double thetaMax = 0;  ///< tilt angle at which the top flange cracks, rad
    double fs = 0;        ///< factor of safety against cracking
    int governs = kFlangeAtMidLength;  ///< FlangeSection whose flange cracks first
    /// The flange of `governs` is cracked at rest, before any tilt (FlangeCracking): thetaMax
    /// and FS are 0 for that.
    bool crackedAtRest = false;
};

/// Hanging girder: with l = L - a - b and r = SupportArcFactor(l, L),
/// ei = InitialLateralEccentricity(L, l, 0.0625, 0.25) (half the sweep tolerance of 1/8 in per
/// 10 ft, plus 1/4 in of device placement); yr = yt - camber r; z0 =
/// LateralDeflectionOnSupports(L, a, b, w, E, Iyy); theta_i = ei / yr (0 when
/// yr is not positive); theta_max and `governs` by FirstCrackingFlange; FS = 1 / (z0 / yr +
/// theta_i / theta_max), yr / z0 where no tilt cracks the flange (theta_max +infinity).
/// FS is 0 where the girder has no margin: yr not positive (the roll axis through or below the
/// centre of gravity, a girder that tips over on its devices), theta_max not positive (the
/// flange edge is cracked before any tilt) or a denominator that is not positive. z0, theta_max
/// and FS are 0 when E, Iyy or L is not positive (ei, yr and theta_i do not take them).
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 1, PCI Journal Jan.-Feb.
/// 1989; PCI Recommended Practice for Lateral Stability of Precast, Prestressed Concrete Bridge
/// Girders, CB-02-16, 2016 (the top flange checked along the girder)
HangingStability ComputeHangingStability(const HangingGirder& g);

/// A girder on the supports of a truck.
struct TruckGirder {
    double L = 0;            ///< girder length, ft
    double l = 0;            ///< spacing of the truck supports, ft
    double w = 0;            ///< self-weight, klf
    double Ktheta = 0;       ///< total rotational stiffness of the truck supports, in-k/rad
    double alpha = 0;        ///< superelevation of the roadway, rad
    double camber = 0;       ///< camber at mid-span at release, in, upward positive
    double cgAboveRoad = 0;  ///< height of the girder's centre of gravity above the road, in
    double hr = 0;           ///< height of the roll centre above the road, in
    double zmax = 0;         ///< girder centreline to the centre of the dual tires, in
    /// Lateral deflection of the centre of gravity on the truck's supports under the weight
    /// alone, in (LateralDeflectionOnSupports of the bunks, at the modulus of the shipping stage).
    double z0 = 0;
    double thetaMax = 0;  ///< tilt angle at which the top flange cracks, rad
};

/// Stability of the girder on the truck.
struct RollStability {
    double r = 0;             ///< radius of stability K_theta / W, in
    double ei = 0;            ///< initial lateral eccentricity, in
    double y = 0;             ///< height of the centre of gravity above the roll centre, in
    double fsCracking = 0;    ///< factor of safety against cracking
    double thetaFailure = 0;  ///< tilt angle at rollover theta'_max, rad
    double z0Failure = 0;     ///< lateral deflection at rollover z'_0, in
    double fsRollover = 0;    ///< factor of safety against rollover
};

/// True where a top flange that cracks at the tilt `thetaMax` (rad, positive: not cracked at rest)
/// cracks at the superelevation `alpha` (rad) alone, before the girder rolls on the truck:
/// theta_max at or below alpha, where the factor of safety against cracking is 0.
bool CracksAtSuperelevation(double thetaMax, double alpha);

/// Girder on a truck: r = Ktheta / (L w); ei = InitialLateralEccentricity(L, l, 0.125, 1.0) (the
/// full sweep tolerance of 1/8 in per 10 ft, plus 1 in of placement on the truck);
/// y = camber + cgAboveRoad - hr;
/// FS cracking = (theta_max - alpha) r / (z0 theta_max + ei + y theta_max);
/// theta'_max = (zmax - hr alpha) / r + alpha; z'0 = (1 + 2.5 theta'_max) z0;
/// FS rollover = (theta'_max - alpha) r / (z'0 theta'_max + ei + y theta'_max).
/// FS cracking is 0 when theta_max is not positive (the flange edge is cracked before any tilt),
/// and r / (z0 + y), the limit of its formula, when theta_max is +infinity (no tilt cracks it);
/// a factor whose denominator is not positive is 0, and so is one below 0 (the girder cracks or
/// rolls over at the superelevation alone). Everything is 0 when L w or Ktheta is not positive.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 2, PCI Journal Jan.-Feb.
/// 1993
RollStability ComputeRollStability(const TruckGirder& g);

/// The top flange of the girder on the truck: what the tilt at cracking needs under any vertical
/// load, at mid-length and at each bunk.
struct TruckTopFlange {
    double fr = 0;                                   ///< modulus of rupture, ksi, positive
    double Iyy = 0;                                  ///< weak-axis moment of inertia, in4
    double btf = 0;                                  ///< top flange width, in
    FlangeUnderWeight at[kFlangeSectionCount] = {};  ///< by FlangeSection
};

/// Where the top flange of the girder on the truck cracks first under the vertical load k times
/// its weight: FirstCrackingFlange of its sections UnderVerticalLoad.
FlangeCracking CrackingUnderVerticalLoad(const TruckTopFlange& top, double k);

/// Roll stability on the truck with the shipping impact, the results of two directions.
struct ShippingStability {
    double thetaMax = 0;               ///< tilt angle at cracking, rad
    int governs = kFlangeAtMidLength;  ///< FlangeSection whose flange cracks first
    /// Lateral deflection at cracking, in: k z0 of the direction that gives the cracking results;
    /// 0 where its flange is cracked at rest (no tilt cracks it, no deflection goes with it).
    double z0 = 0;
    double fsCracking = 0;  ///< factor of safety against cracking
    /// Where the cracking results are of a flange cracked at rest: a bit (1 <<
    /// HandlingImpactDirection) for each direction of the impact under whose vertical load the
    /// flange of `governs` is cracked at rest, before any tilt; else 0.
    int crackedAtRest = 0;
    /// The flange that gives the cracking results, not cracked at rest, cracks at the
    /// superelevation alone (CracksAtSuperelevation): its factor is 0 for that.
    bool crackedBySuperelevation = false;
    double thetaFailure = 0;  ///< tilt angle at rollover, rad
    double z0Failure = 0;     ///< lateral deflection at rollover, in
    double fsRollover = 0;    ///< factor of safety against rollover
};

/// The girder on the truck with the fraction `impact` of its weight acting downward (k = 1 +
/// impact) and upward (k = 1 - impact): every term of each direction takes the same vertical
/// load (the top-flange stress and the lateral moment that tilts the flange at each section,
/// CrackingUnderVerticalLoad; the lateral deflection k z0 and the weight k w that overturns the
/// girder against the truck's stiffness), and each factor of safety is the lesser of the two
/// directions, with the tilt, its section and the lateral deflection of the direction that gives
/// it; where both give the same factor, a flange cracked at rest gives them (its factor is 0:
/// cracked with no tilt at all, the graver of the two). `g` holds the weight alone (its thetaMax
/// is not read). A direction that leaves no downward weight (k not positive) cannot roll the
/// girder over and is left out, for cracking too unless the prestress alone already cracks the
/// flange at a section (fr + fps not positive), which gives 0 there, cracked at rest. With the
/// centre of gravity above the roll centre each factor of each section, as a function of k, rises
/// to a single peak and falls after it, so the least of the sections and the two directions never
/// rises as the impact grows: more load never makes the girder safer.
/// Mast, Lateral Stability of Long Prestressed Concrete Beams, Part 2, PCI Journal Jan.-Feb.
/// 1993; PCI Bridge Design Manual 3rd ed. Art. 8.10
ShippingStability ComputeShippingStability(const TruckGirder& g, const TruckTopFlange& top,
                                           double impact);

}  // namespace kordel
