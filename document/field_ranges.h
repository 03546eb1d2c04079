// The ranges of the numbers typed into the input dialogs, in the design's US units. Each starts
// from what the design file holds of its kind of quantity (quantity_bounds.h), so that a value a
// dialog takes can always be saved, and is narrowed where the engineering meaning asks for it: a
// humidity is a percentage, a resistance factor lies above 0 and at most 1, a load factor or a
// multiplier lies between 0 and a few times the largest value a design code gives it, a length
// that must exist is above 0. Ranges that depend on other values of the design (a girder within
// its span, a debonded length within the girder) are the dialogs' own, from the same rules the
// design file reader applies (agreement_rules.h).
#pragma once

#include "document/model_materials.h"
#include "document/quantity_bounds.h"
#include "platform/number_range.h"

namespace kordel {

using platform::NumberRange;

/// The largest magnitude of a `q` the design file holds.
constexpr double LargestOf(Quantity q) {
    return kQuantityBounds[static_cast<int>(q)].largest;
}
/// Any value of its kind, either sign.
constexpr NumberRange AnyOf(Quantity q) {
    return platform::Between(-LargestOf(q), LargestOf(q));
}
/// 0 or more.
constexpr NumberRange NotNegative(Quantity q) {
    return platform::Between(0, LargestOf(q));
}
/// Above 0: a length, strength or weight that must exist.
constexpr NumberRange Positive(Quantity q) {
    return platform::Above(0, LargestOf(q));
}

/// Lengths along the bridge, ft: a span or girder of a precast bridge is at most a few hundred
/// feet; 1,000 ft leaves room for any such girder and keeps a typing slip (99,998) out.
inline constexpr double kLongestSpanFt = 1000.0;
inline constexpr NumberRange kSpanLengthFt = platform::Above(0, kLongestSpanFt);
/// A position along a span from its start, ft.
inline constexpr NumberRange kAlongSpanFt = platform::Between(0, kLongestSpanFt);
/// A position along a design span `spanFt` long from either of its bearings, ft: 0 to the span
/// (a span taken within kSpanLengthFt; one that is no number leaves a range that holds nothing).
constexpr NumberRange WithinDesignSpan(double spanFt) {
    const double L = spanFt < 0 ? 0.0 : spanFt > kLongestSpanFt ? kLongestSpanFt : spanFt;
    return platform::Between(0, L);
}
/// An offset either way along the bridge, ft.
inline constexpr NumberRange kOffsetFt = platform::Between(-kLongestSpanFt, kLongestSpanFt);
/// A width across the bridge, ft.
inline constexpr NumberRange kAcrossBridgeFt = platform::Between(0, kLongestSpanFt);
/// A cross-section or deck dimension, in: 1,000 in (83 ft) is beyond any girder or deck.
inline constexpr double kLargestDimensionIn = 1000.0;
inline constexpr NumberRange kDimensionIn = platform::Between(0, kLargestDimensionIn);
inline constexpr NumberRange kPositiveDimensionIn = platform::Above(0, kLargestDimensionIn);
/// A girder section's area, in2, and moment of inertia, in4: above 0, and at most what a
/// section 1,000 in square could have (the inertia to the bound of the file's section
/// properties).
inline constexpr NumberRange kSectionAreaIn2 =
    platform::Above(0, kLargestDimensionIn* kLargestDimensionIn);
inline constexpr NumberRange kSectionInertiaIn4 = Positive(Quantity::Section);
/// The heights within a girder section `heightIn` high (in): its centroid lies above its bottom
/// and below its top (`open`), a flange is 0 to the height thick. The height is taken within the
/// range a section's height takes (one that is no number leaves a range that holds nothing).
constexpr NumberRange WithinSectionHeight(double heightIn, bool open) {
    const double h = heightIn < 0                     ? 0.0
                     : heightIn > kLargestDimensionIn ? kLargestDimensionIn
                                                      : heightIn;
    return {0, h, open, open};
}
/// The top flange width, in: a girder in a design has a top (the width the deck's interface
/// shear, the handling stability and the distribution factors of adjacent beams take), above 0;
/// a section of the library may leave it 0.
constexpr NumberRange TopFlangeWidthRange(bool inDesign) {
    return inDesign ? kPositiveDimensionIn : kDimensionIn;
}
/// The counts the dialogs that edit them take, of what a design holds: Span Layout a chain of
/// 1 to 10 spans (its arrows step 2 to 8); Section Coordinates 0 to 99 points of the outline and
/// of the void, and it and the section generator 0 to 9 circular voids (a slab's).
inline constexpr NumberRange kSpanLayoutSpans = platform::Between(1, 10);
inline constexpr NumberRange kDialogCoordinates = platform::Between(0, 99);
inline constexpr NumberRange kDialogCircularVoids = platform::Between(0, 9);
/// A dimension either way (a haunch below the flange's top), in.
inline constexpr NumberRange kSignedDimensionIn =
    platform::Between(-kLargestDimensionIn, kLargestDimensionIn);

/// Concrete and steel strengths, ksi: 100 ksi is beyond any concrete, 1,000 ksi beyond any
/// reinforcing or prestressing steel. The codes ask at least 2.4 ksi of structural concrete;
/// 1 ksi leaves room for the old concrete a rating meets, and keeps out a strength of 1e-300 ksi,
/// whose modulus of 1e-150 ksi made the deck's modular ratio 1e150 and the distribution factors
/// 1e14 lanes. A steel's strength is above 0 (the stress limits take fractions of it).
inline constexpr NumberRange kConcreteStrengthKsi = platform::Between(1.0, 100.0);
inline constexpr NumberRange kSteelStrengthKsi = platform::Above(0, 1000.0);
/// A concrete's modulus of elasticity, ksi: about 2,000 (lightweight, weak) to 7,000 (high
/// strength); 1,000 to 15,000 leaves room. A modulus of a few ksi made the strands' elastic
/// shortening alone take more than their jacking stress.
inline constexpr NumberRange kConcreteModulusKsi = platform::Between(1000.0, 15000.0);
/// The modulus of prestressing steel and bars, ksi: 27,000 to 29,000; 20,000 to 35,000 leaves
/// room. A strand of 100,000 ksi took the elastic shortening past the jacking stress.
inline constexpr NumberRange kSteelModulusKsi = platform::Between(20000.0, 35000.0);
/// A strand's area, in2, and its diameter, in: above 0 (a strand without them has no force, and
/// no transfer or development length); the largest strands are 0.7 in across with 0.294 in2, and
/// 10 leaves room for any bar or strand a tendon takes.
inline constexpr NumberRange kStrandAreaIn2 = platform::Above(0, 10.0);
inline constexpr NumberRange kStrandDiameterIn = platform::Above(0, 10.0);
/// A unit weight of concrete, kcf: structural lightweight concrete weighs 0.09 kcf, normal
/// weight concrete with its bars 0.155, the heaviest concretes 0.2 (steel is 0.49); 0.05 to 0.2.
/// A girder of 1 kcf took its strands' losses past their jacking stress, and one of 1e-300 kcf
/// had a modulus of 0.
inline constexpr NumberRange kUnitWeightKcf = platform::Between(0.05, 0.2);

/// A percentage: 0 to 100.
inline constexpr NumberRange kPercent = platform::Between(0, 100.0);
/// A resistance factor: above 0 and at most 1.
inline constexpr NumberRange kResistanceFactor = platform::Above(0, 1.0);
/// A load factor: 0 to 5. The design codes' largest is 2.17 (the Standard Specifications'
/// live load, 1.3 x 1.67; LRFD's is 1.75): a few times that is as far as a factor goes, and a
/// typing slip (50, 125 for 1.25) stays out. The restraining moments and the live load of a
/// vehicle take their factor and multiplier from the same range.
inline constexpr double kLargestLoadFactor = 5.0;
inline constexpr NumberRange kLoadFactor = platform::Between(0, kLargestLoadFactor);
/// A load modifier (ductility, redundancy, importance): the design code's lie between 0.95 and
/// 1.05 and multiply every factored load, so one of 0 would take the loads away; 0.5 to 1.5.
inline constexpr NumberRange kLoadModifier = platform::Between(0.5, 1.5);
/// A camber multiplier scales a camber or deflection part, which exists: above 0. The largest
/// of the precast industry's multipliers is 3.0; at most 10.
inline constexpr NumberRange kCamberMultiplier = platform::Above(0, 10.0);
/// A dynamic load allowance (impact) as a fraction of the static live load: the design codes'
/// are 0.33 and less (0.75 for deck joints); 0 to 1.
inline constexpr NumberRange kImpactFraction = platform::Between(0, 1.0);
/// A live-load distribution factor, in lanes per girder: below 1 for most girders, a few for a
/// single girder carrying the bridge; above 0 (a girder of a bridge carries a share of its live
/// load: a factor of 0 designs it for none) and at most 10.
inline constexpr NumberRange kDistributionFactor = platform::Above(0, 10.0);
/// The x of a deflection limit of span / x: the design codes ask for 800 to 1000 (300 for a
/// cantilever); 100 to 10,000.
inline constexpr NumberRange kDeflectionRatio = platform::Between(100.0, 10000.0);
/// The K of the modulus formula, E = 1000 K wc^1.5 sqrt(f'c) (33 K1), or 1000 K wc^2 f'c^0.33
/// in the LRFD 7th edition (120 K1), with K1 the correction of the aggregate, 1.0 unless tested:
/// 15 to 300 holds either form with K1 from about a half to twice the code's. A K of 1 gave a
/// concrete of 140 ksi, whose strands lost more than their jacking stress.
inline constexpr NumberRange kFormulaFactor = platform::Between(15.0, 300.0);
/// The factors of the cracking moment and of the development length, the codes' values about
/// 1 to 1.6: above 0 and at most 5.
inline constexpr NumberRange kCodeMultiplier = platform::Above(0, 5.0);
/// An ultimate shrinkage strain, in millionths: 0 to 10,000 (concrete shrinks some 400 to 800).
inline constexpr NumberRange kShrinkageStrain = platform::Between(0, 10000.0);
/// An ultimate creep coefficient: 0 to 10 (concrete's lie from about 1.3 to 4).
inline constexpr NumberRange kCreepCoefficient = platform::Between(0, 10.0);
/// The anchor set of a tendon's anchorage, in: the wedges of a strand anchorage seat 1/4 to 3/8
/// in as the jack releases (a bar's nut less), and 1 in leaves room for any anchorage. The set
/// draws the tendon back over a length that grows with it: a set of inches or feet would take
/// back more stress than the jack gave, a loss no girder has.
inline constexpr NumberRange kAnchorSetIn = platform::Between(0, 1.0);
/// The wobble coefficient of a tendon, per ft: 0 to 0.003 (the design codes' tables give 0.0002
/// to 0.002). Beyond that a long tendon's friction alone takes most of its jacking stress and the
/// time-dependent losses the rest: the tendon would end with a force of no sign a girder has.
inline constexpr NumberRange kWobblePerFt = platform::Between(0, 0.003);
/// A coefficient of sqrt(f'c) (ksi) giving the modulus of rupture: above 0 (the cracking
/// moment and the minimum reinforcement need a concrete that cracks at some stress); 1.0 is
/// four times the 0.24 of normal-weight concrete and keeps a factor of sqrt(psi) (7.5) out.
inline constexpr NumberRange kRuptureFactor = platform::Above(0, 1.0);
/// A fraction: 0 to 1.
inline constexpr NumberRange kFraction = platform::Between(0, 1.0);
/// An age or a time in days: 0 to a 100-year life.
inline constexpr NumberRange kAgeDays = platform::Between(0, 36500.0);
/// A skew angle in degrees: 0 to less than 90 (a skew of 90 degrees lays the supports along
/// the girder). Above 60 degrees the distribution factors' skew corrections are taken at 60,
/// and the report says so where it gives the factors.
inline constexpr NumberRange kSkewDeg = {0, 90.0, false, true};

/// The highest pull (jacking stress) of a pretensioned strand before transfer, as a fraction of
/// fpu: 0.75 for low-relaxation strand, 0.70 for stress-relieved strand.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (pretensioning, immediately prior to transfer:
// 0.70 fpu stress-relieved, 0.75 fpu low-relaxation strand); AASHTO Standard Specifications
// 17th ed. Art. 9.15.1 (0.70 fs' and 0.75 fs')
inline constexpr double kMaxPullOfFpu = 0.75;
inline constexpr double kMaxPullOfFpuStressRelieved = 0.70;
/// The highest pull of a strand of `strandKind` (m_nStrandKind): stress-relieved strand its
/// own, any other (low-relaxation, or no strand chosen yet) kMaxPullOfFpu.
constexpr double MaxPullOfFpu(int strandKind) {
    return strandKind == kStrandStressRelieved ? kMaxPullOfFpuStressRelieved : kMaxPullOfFpu;
}
/// The least pull of the strands that carry the prestress, as a fraction of fpu: at 0.55 fpy
/// (0.495 fpu of low-relaxation strand, 0.47 of stress-relieved) the strands start to relax
/// before transfer, and below it the code's relaxation, (fpj / fpy - 0.55) fpj, turns into a
/// gain; a pull that low leaves little the losses do not take. Strands that carry the prestress
/// are pulled to 0.70 to 0.75 fpu; the top strands, which need not, have a range of their own.
inline constexpr double kLeastPullOfFpu = 0.5;
/// The pull of the strands that carry the prestress: kLeastPullOfFpu to the strand's highest
/// pull.
constexpr NumberRange PullFractionRange(int strandKind) {
    return platform::Between(kLeastPullOfFpu, MaxPullOfFpu(strandKind));
}
/// The pull of the top strands, which may be left unstressed: 0 to the strand's highest pull.
constexpr NumberRange TopPullFractionRange(int strandKind) {
    return platform::Between(0, MaxPullOfFpu(strandKind));
}
/// The same of low-relaxation strand, the widest: 0.75 fpu.
inline constexpr NumberRange kPullFraction = PullFractionRange(kStrandLowRelaxation);
inline constexpr NumberRange kTopPullFraction = TopPullFractionRange(kStrandLowRelaxation);
/// The drape (hold-down) point as a fraction of the design span from its start: above 0 and
/// at most midspan.
inline constexpr NumberRange kDrapeFraction = platform::Above(0, 0.5);

/// The elevation of a pattern's level at the drape point, in above the girder's bottom, where the
/// level holds draped strands there: within the section, 0 to its height `sectionHeightIn` (a
/// design with no section yet, the bound of a dimension).
constexpr NumberRange DrapePointElevationRange(double sectionHeightIn) {
    return sectionHeightIn > 0 && sectionHeightIn <= kLargestDimensionIn
               ? platform::Between(0, sectionHeightIn)
               : kDimensionIn;
}

/// Whether a level's elevation at the drape point is in use: where the level holds draped strands
/// there, and on a draped pattern wherever the level's template row has draped positions, since
/// the strand design drapes strands there at that elevation.
constexpr bool DrapePointElevationInUse(bool drapedPattern, double drapedAtDrapePoint,
                                        double templateDrapedPositions) {
    return drapedAtDrapePoint > 0 || (drapedPattern && templateDrapedPositions >= 1);
}

/// The tensile strength fpu of prestressing steel, ksi: 150 (a bar's) to 300 (the strongest
/// strand's grade). A steel of a few ksi took its whole jacking stress back in relaxation.
inline constexpr NumberRange kPrestressingFpuKsi = platform::Between(150, 300.0);
/// Its yield strength fpy, ksi: 0.80 fpu (a bar's) to fpu (low-relaxation strand 0.90 fpu,
/// stress-relieved 0.85 fpu); the relaxation grows with fpj / fpy and turned negative or took
/// more than the jacking stress for an fpy far below fpj.
inline constexpr double kLeastFpyOfFpu = 0.80;
inline constexpr NumberRange kPrestressingFpyKsi = platform::Between(120, 300.0);
constexpr NumberRange PrestressingFpyRange(double fpuKsi) {
    return fpuKsi >= 150 && fpuKsi <= 300 ? platform::Between(kLeastFpyOfFpu * fpuKsi, fpuKsi)
                                          : kPrestressingFpyKsi;
}

/// Strands in one level of a pattern: 0 to 999.
inline constexpr NumberRange kStrandsInALevel = platform::Between(0, 999.0);

/// The number of top strands the strand design keeps: 0 to 99.9.
inline constexpr NumberRange kDesignTopStrands = platform::Between(0, 99.9);
/// The positions (total or draped) a strand template row has: a pair at each location.
inline constexpr NumberRange kTemplatePositionRange =
    platform::Between(0, 2 * kMaxTemplateLocations);
/// The bars of a layout row: as many as a list of individual bars holds.
inline constexpr NumberRange kBarsInARow = platform::Between(0, kMaxRebarBars);
/// The spaces of a stirrup zone: 0 to 10,000.
inline constexpr NumberRange kStirrupSpaces = platform::Between(0, 10000.0);
/// The steel area of a zone given by its area, in2 per ft: 0 to 100.
inline constexpr NumberRange kZoneSteelAreaIn2PerFt = platform::Between(0, 100.0);

/// The self-weight multiplier: the girder's weight over that of its section, about 1.0 to 1.1
/// (bars, end blocks, inserts); 0.5 to 2. A girder 16 times its own weight lost more than its
/// strands' jacking stress to creep.
inline constexpr NumberRange kSelfWeightMultiplier = platform::Between(0.5, 2.0);
/// The transfer length factor, strand diameters: the design codes take 50 (the Standard
/// Specifications) and 60 (LRFD), and tests of strand that bonds poorly measure about twice that;
/// 1 to 200. A factor of hundreds would carry the transfer of the strands' stress past the
/// sections the stresses are checked at, along most of a girder.
inline constexpr NumberRange kTransferLengthFactor = platform::Between(1.0, 200.0);
/// The age of the girder when its strands are released, days: the creep and shrinkage of the
/// code take a power of it and the relaxation before transfer its logarithm, log10(24 t), which
/// turns negative below an hour and takes the strands' stress up instead of down. No girder
/// reaches its release strength in less than a few hours (steam curing takes 12 to 18): 0.1
/// day (2.4 hours) to a 100-year life.
inline constexpr NumberRange kLoadingAgeDays = platform::Between(0.1, kAgeDays.max);
/// The ratio of the yield to the tensile strength of the reinforcement (gamma3): above 0 and at
/// most 1.
inline constexpr NumberRange kYieldToTensileRatio = platform::Above(0, 1.0);

/// A tension coefficient of sqrt(f'ci) or sqrt(f'c), ksi form: a tension limit is not a
/// compression (not above 0), and 1.0 sqrt(ksi) is four times the modulus of rupture's 0.24.
inline constexpr NumberRange kTensionCoefficient = platform::Between(-1.0, 0.0);
/// A compression coefficient of f'ci or f'c: some compression is allowed, never more than the
/// strength itself.
inline constexpr NumberRange kCompressionCoefficient = platform::Above(0, 1.0);

/// A handling support's distance from its end of the girder, ft: not beyond the end.
inline constexpr NumberRange kSupportFt = kAlongSpanFt;
/// An impact allowance of handling, % of the girder weight.
inline constexpr NumberRange kImpactPercent = kPercent;
/// The superelevation of the roadway, rad: the stability check tilts the girder towards the
/// low side by it, so it is not negative (a negative one would raise the factors of safety);
/// roads are built to at most 12 % (0.12 rad), and 0.2 leaves room.
inline constexpr NumberRange kSuperElevationRad = platform::Between(0, 0.2);

/// The weight of a vehicle's axle, kip: a heavy-haul axle line carries about 50 kip, the
/// military and permit vehicles of the codes less; 500 kip leaves room for an axle group or a
/// crawler track taken as one axle, and keeps out a weight no road vehicle has.
inline constexpr double kHeaviestAxleKip = 500.0;
inline constexpr NumberRange kAxleWeightKip = platform::Between(0, kHeaviestAxleKip);
/// The spacing of two axles of a vehicle, ft: along a span.
inline constexpr NumberRange kAxleSpacingFt = kAlongSpanFt;
/// A lane load of a vehicle (uniform, klf, or concentrated, kip): it bears down. The codes'
/// lanes carry 0.64 klf with 18 to 26 kip; 20 klf, and a point load of the heaviest axle, leave
/// room for any permit lane.
inline constexpr double kHeaviestLineLoadKlf = 20.0;
inline constexpr NumberRange kLaneLoad = platform::Between(0, kHeaviestLineLoadKlf);
inline constexpr NumberRange kLanePointLoadKip = kAxleWeightKip;

/// A uniform load on a girder, klf: it bears down. A girder's own weight is about 1 klf and its
/// deck's another; no barrier, surfacing, utility or crowd puts kHeaviestLineLoadKlf on one
/// girder, and a load of thousands of klf would take its strands past their jacking stress.
inline constexpr NumberRange kLineLoadKlf = platform::Between(0, kHeaviestLineLoadKlf);
/// The same either way: an "other" load may take off part of what the others put on.
inline constexpr NumberRange kSignedLineLoadKlf =
    platform::Between(-kHeaviestLineLoadKlf, kHeaviestLineLoadKlf);
/// The weight per foot of a girder of section area `areaIn2` and unit weight `densityKcf`, klf.
constexpr double GirderWeightKlf(double areaIn2, double densityKcf) {
    return areaIn2 / 144.0 * densityKcf;
}
/// An "other" load on a girder weighing `girderKlf` (its section's area times its concrete's unit
/// weight, known): it takes off at most that weight, as an uplift beyond it would lift the girder
/// off its bearings and, through the strands' elastic gain, take more from them than their
/// jacking stress. A girder of no weight known yet takes the signed range.
constexpr NumberRange OtherLineLoadRange(double girderKlf) {
    return girderKlf > 0 && girderKlf < kHeaviestLineLoadKlf
               ? platform::Between(-girderKlf, kHeaviestLineLoadKlf)
               : kSignedLineLoadKlf;
}
/// A wearing surface's weight per area, ksf: surfacings weigh 0.025 to 0.035 ksf, and 0.5 ksf
/// is 3 ft of concrete.
inline constexpr NumberRange kSurfacePressureKsf = platform::Between(0, 0.5);

/// The highest jacking stress of a post-tensioning tendon, as a fraction of fpy.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (prior to seating, short-term: 0.90 fpy);
// AASHTO Standard Specifications 17th ed. Art. 9.15.1 (at jacking: 0.90 fy*)
inline constexpr double kMaxJackingOfFpy = 0.90;

/// The least jacking fraction of a tendon, of its basis (fpy or fpu): tendons are jacked to
/// about 0.8 fpu; at 0.05 the anchor set and friction took more than the jacking gave.
inline constexpr double kLeastJackingFraction = 0.5;

/// The jacking fraction a tendon takes of a stress `basis` (ksi) whose steel yields at `fpy`:
/// kLeastJackingFraction, and the stress it gives at most 0.90 fpy.
constexpr NumberRange JackingFractionRange(double basis, double fpy) {
    const double limit = basis > 0 && fpy > 0 ? kMaxJackingOfFpy * fpy / basis : kMaxJackingOfFpy;
    return platform::Between(kLeastJackingFraction, limit);
}

}  // namespace kordel
