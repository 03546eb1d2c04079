// The number fields of a design, each declared once: the name its dialog and every refusal give
// it, the unit a design shows it in and the range it takes (field_ranges.h), in the order of the
// model headers and beside the member each guards (named in its comment). The dialogs' field
// tables and grids take their rows from here; the walk of a design's ranged values
// (input_ranges.h), which the design file reader, the save, the library readers and every
// command that writes an input apply, takes the same declarations, so that a value is refused
// alike, in the design's units, whichever door it comes in by.
//
// A field whose range follows other values (a pull fraction the strand's, a centroid the
// section's height) declares its widest range; the dialog and the walk narrow it by the same
// function of field_ranges.h or agreement_rules.h.
#pragma once

#include "document/field_ranges.h"
#include "document/field_units.h"
#include "document/model_limits.h"
#include "platform/declared_field.h"

namespace kordel::decl {

using platform::DeclaredField;

// ---- Project (model_project.h) ----------------------------------------------------------------

/// m_nSpans: the spans of a continuous chain (Span Layout takes kSpanLayoutSpans of them).
inline constexpr DeclaredField kSpans{"No. Spans", kNoUnit, platform::Between(1, kMaxSpans), true};

// Span Layout: a span of a continuous chain (m_adSpanLength ... m_adPadOffsetRight [span]).
inline constexpr DeclaredField kSpanLength{"Span length", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kSpanGirderLength{"Girder length", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kGirderOffsetLeft{"Left girder offset", kFeet, kOffsetFt};
/// A bearing lies on its girder, from its end inward.
inline constexpr DeclaredField kPadOffsetLeft{"Left pad offset", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kPadOffsetRight{"Right pad offset", kFeet, kAlongSpanFt};

// Geometry.
inline constexpr DeclaredField kDesignSpan{"Design span", kFeet, kSpanLengthFt};  // m_dDesignSpan
/// m_dBeamSpacing: a negative spacing (an overhang too large for the width) is refused by the
/// cross-section rule, with its cause.
inline constexpr DeclaredField kBeamSpacing{"Beam spacing", kFeet, kOffsetFt};
/// m_dReleaseSpan: the girder rests on two supports at release, a span above 0 (at most the
/// girder's length: ReleaseSpanFault).
inline constexpr DeclaredField kReleaseSpan{"Release span", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kSkewAngle{"Skew angle", kDegrees, kSkewDeg};  // m_dSkewAngle
inline constexpr DeclaredField kDeckThickness{"Deck thickness", kInches, kDimensionIn};
inline constexpr DeclaredField kHaunchThickness{"Haunch thickness", kInches, kSignedDimensionIn};
inline constexpr DeclaredField kDeckWidth{"Deck width", kInches, kDimensionIn};
inline constexpr DeclaredField kHaunchWidth{"Haunch width", kInches, kDimensionIn};
inline constexpr DeclaredField kOverlayThickness{"Overlay thickness", kInches, kDimensionIn};
inline constexpr DeclaredField kGirderLength{"Girder length", kFeet,
                                             kSpanLengthFt};  // m_dGirderLength
inline constexpr DeclaredField kDe{"de", kFeet, kOffsetFt};   // m_dDe
inline constexpr DeclaredField kBearingPadLength{"Bearing pad length", kInches, kDimensionIn};
inline constexpr DeclaredField kBridgeWidth{"Bridge width", kFeet, kAcrossBridgeFt};
inline constexpr DeclaredField kCurbToCurb{"Curb to curb", kFeet, kAcrossBridgeFt};
inline constexpr DeclaredField kOverhang{"Overhang", kFeet, kAcrossBridgeFt};  // m_dOverhang
inline constexpr DeclaredField kWearingSurfaceThickness{"Wearing surface thickness", kInches,
                                                        kDimensionIn};
inline constexpr DeclaredField kEndBlockLength{"End block length", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kEndBlockWidth{"End block width", kInches, kDimensionIn};
inline constexpr DeclaredField kEndBlockTransition{"End block transition", kFeet, kAlongSpanFt};
/// m_nBeams: the beams of the cross-section.
inline constexpr DeclaredField kBeams{"No. Beams", kNoUnit, platform::Between(1, kMaxBeams), true};
/// m_nLanes: a bridge carries at least one design lane; the cross-section rule holds them to
/// what the curb-to-curb width holds.
inline constexpr DeclaredField kLanes{"No. Lanes", kNoUnit, platform::Between(1, kMaxLanes), true};

// Girder Segment Details (m_nSegments, m_adSegments [segment][length, closure]).
inline constexpr DeclaredField kSegments{"No. of segments", kNoUnit,
                                         platform::Between(1, kMaxSegments), true};
/// A segment is a piece of girder: it has a length. A closure pour may be left out (0).
inline constexpr DeclaredField kSegmentLength{"Segment", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kClosureLength{"Closure pour", kFeet, kAlongSpanFt};

// ---- Girder section (model_section.h) ---------------------------------------------------------

// Section Coordinates: the outline, the void (m_adOutline, m_adVoidOutline [point][x, y]) and
// the circular voids (m_adCircularVoid [void][x, y, radius]).
inline constexpr DeclaredField kCoordinateX{"x'", kInchesAsMetres, kSignedDimensionIn};
inline constexpr DeclaredField kCoordinateY{"y'", kInchesAsMetres, kSignedDimensionIn};
inline constexpr DeclaredField kCircleRadius{"radius", kInchesAsMetres, kDimensionIn};
/// m_nOutlinePointCount, m_nVoidPointCount, m_nCircularVoidCount: the points and circles a
/// section holds (Section Coordinates and the generator take fewer: kDialogCoordinates,
/// kDialogCircularVoids).
inline constexpr DeclaredField kOutlinePoints{"No. section coordinates", kNoUnit,
                                              platform::Between(0, kMaxOutlinePoints), true};
inline constexpr DeclaredField kVoidPoints{"No. void coordinates", kNoUnit,
                                           platform::Between(0, kMaxOutlinePoints), true};
inline constexpr DeclaredField kCircularVoids{"No. circular voids", kNoUnit,
                                              platform::Between(0, kMaxCircularVoids), true};

// Strand template (m_adStrandTemplate [row][TemplateValue]): whole counts of positions a row has
// locations for (a pair each), an elevation within the section's height (TemplateRowFault) and
// locations measured out from the centreline.
inline constexpr DeclaredField kTemplatePositions{"total positions", kNoUnit,
                                                  kTemplatePositionRange, true};
inline constexpr DeclaredField kTemplateDrapedPositions{"draped positions", kNoUnit,
                                                        kTemplatePositionRange, true};
inline constexpr DeclaredField kTemplateElevation{"elevation", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kTemplateLocation{"location", kInchesAsMetres, kDimensionIn};
/// m_nTemplateRowCount, m_nTemplateColumnCount: a template has a row and a location; its last
/// row of the 50 is not one (a file before 3.02 marks a force entry there). A section with no
/// rows has no template yet, and no counts to range.
inline constexpr DeclaredField kTemplateRows{"No. rows", kNoUnit,
                                             platform::Between(1, kMaxTemplateRows), true};
inline constexpr DeclaredField kTemplateColumns{"No. cols", kNoUnit,
                                                platform::Between(1, kMaxTemplateLocations), true};

// Section Properties: the properties a section is given, and the section library's records.
// (The centroid and the flange thicknesses lie within the height: WithinSectionHeight.)
inline constexpr DeclaredField kSectionHeight{"Height", kInchesAsMetres, kPositiveDimensionIn};
inline constexpr DeclaredField kSectionCentroid{"cg", kInchesAsMetres, kPositiveDimensionIn};
inline constexpr DeclaredField kSectionArea{"Area", kSquareInchesAsSquareMetres, kSectionAreaIn2};
inline constexpr DeclaredField kSectionInertia{"Ixx", kInches4AsMetres4, kSectionInertiaIn4};
inline constexpr DeclaredField kTorsionConstant{"J", kInches4AsMetres4,
                                                NotNegative(Quantity::Section)};
inline constexpr DeclaredField kBwo{"bwo", kInchesAsMetres, kDimensionIn};
/// Creep and shrinkage take the volume-to-surface ratio of a girder that exists.
inline constexpr DeclaredField kSectionVolumeToSurface{"V/S", kInchesAsMetres,
                                                       kPositiveDimensionIn};
inline constexpr DeclaredField kDeckingThickness{"Decking thickness", kInchesAsMetres,
                                                 kDimensionIn};
inline constexpr DeclaredField kTopFlangeWidth{"Top flange width", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kTopFlangeThickness{"Top flange thickness", kInchesAsMetres,
                                                   kDimensionIn};
inline constexpr DeclaredField kBottomFlangeWidth{"Bottom flange width", kInchesAsMetres,
                                                  kDimensionIn};
inline constexpr DeclaredField kBottomFlangeThickness{"Bottom flange thickness", kInchesAsMetres,
                                                      kDimensionIn};
inline constexpr DeclaredField kWebWidth{"Web width", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kWebLocation{"Web location", kInchesAsMetres, kSignedDimensionIn};
inline constexpr DeclaredField kSectionIyy{"Iyy", kInches4AsMetres4,
                                           NotNegative(Quantity::Section)};

// ---- Materials (model_materials.h) ------------------------------------------------------------

inline constexpr DeclaredField kBeamFc{"Beam f'c", kKsi, kConcreteStrengthKsi};    // m_dBeamFc
inline constexpr DeclaredField kBeamFci{"Beam f'ci", kKsi, kConcreteStrengthKsi};  // m_dBeamFci
inline constexpr DeclaredField kBeamDensity{"Beam density", kKcf, kUnitWeightKcf};
inline constexpr DeclaredField kDeckFc{"Deck f'c", kKsi, kConcreteStrengthKsi};  // m_dDeckFc
inline constexpr DeclaredField kDeckDensity{"Deck density", kKcf, kUnitWeightKcf};
inline constexpr DeclaredField kEcFactor{"Ec Factor", kNoUnit, kFormulaFactor};  // m_dEcFactor
inline constexpr DeclaredField kEcUnitWeight{"wc", kKcf, kUnitWeightKcf};        // m_dEcUnitWeight
inline constexpr DeclaredField kEctFactor{"Ect Factor", kNoUnit, kFormulaFactor};
inline constexpr DeclaredField kWct{"wct", kKcf, kUnitWeightKcf};                // m_dWct
inline constexpr DeclaredField kBeamEci{"Beam Eci", kKsi, kConcreteModulusKsi};  // m_dBeamEci
inline constexpr DeclaredField kBeamEc{"Beam Ec", kKsi, kConcreteModulusKsi};    // m_dBeamEc
inline constexpr DeclaredField kDeckEc{"Deck Ect", kKsi, kConcreteModulusKsi};   // m_dDeckEc
inline constexpr DeclaredField kAgeAtContinuity{"Age at continuity", kDays, kAgeDays};
/// m_dAgeAtDeckCasting, which Materials and Loss Parameters both show.
inline constexpr DeclaredField kAgeAtDeckCasting{"Age at deck casting", kDays, kAgeDays};
inline constexpr DeclaredField kBeamUltimateShrinkage{"Beam ultimate shrinkage (e-su)", kNoUnit,
                                                      kShrinkageStrain};
inline constexpr DeclaredField kUltimateCreep{"Ultimate creep (v-ult)", kNoUnit, kCreepCoefficient};
inline constexpr DeclaredField kDeckUltimateShrinkage{"Deck ultimate shrinkage (e-su)", kNoUnit,
                                                      kShrinkageStrain};
inline constexpr DeclaredField kSpecifiedReleaseLoss{"Pretensioning loss at release", kPercentUnit,
                                                     kPercent};
inline constexpr DeclaredField kSpecifiedFinalLoss{"Pretensioning final loss", kPercentUnit,
                                                   kPercent};
inline constexpr DeclaredField kDevLengthFactor{"Ld Fact (K)", kNoUnit, kCodeMultiplier};
inline constexpr DeclaredField kTransferLengthFactor{"Lt Fact", kNoUnit,
                                                     ::kordel::kTransferLengthFactor};
inline constexpr DeclaredField kPTSpecifiedReleaseLoss{"Post-tensioning loss at release",
                                                       kPercentUnit, kPercent};
inline constexpr DeclaredField kPTSpecifiedFinalLoss{"Post-tensioning final loss", kPercentUnit,
                                                     kPercent};
inline constexpr DeclaredField kStirrupFy{"Stirrup fy", kKsi, kSteelStrengthKsi};  // m_dStirrupFy
inline constexpr DeclaredField kLongitudinalFy{"Longitudinal fy", kKsi, kSteelStrengthKsi};

// The strand of the pretensioning and of the tendons, as the strand list gives it (no dialog
// types these: a strand without an area, a diameter, a strength or a modulus is impossible).
inline constexpr DeclaredField kStrandArea{"Strand area", kSquareInches, kStrandAreaIn2};
inline constexpr DeclaredField kStrandDiameter{"Strand diameter", kInches, kStrandDiameterIn};
inline constexpr DeclaredField kStrandFpu{"Strand fpu", kKsi, kPrestressingFpuKsi};
inline constexpr DeclaredField kStrandFpy{"Strand fpy", kKsi, kPrestressingFpyKsi};
inline constexpr DeclaredField kStrandEp{"Strand Ep", kKsi, kSteelModulusKsi};
inline constexpr DeclaredField kTendonStrandArea{"Tendon strand area", kSquareInches,
                                                 kStrandAreaIn2};
inline constexpr DeclaredField kTendonStrandDiameter{"Tendon strand diameter", kInches,
                                                     kStrandDiameterIn};
inline constexpr DeclaredField kTendonStrandFpu{"Tendon strand fpu", kKsi, kPrestressingFpuKsi};
inline constexpr DeclaredField kTendonStrandFpy{"Tendon strand fpy", kKsi, kPrestressingFpyKsi};
inline constexpr DeclaredField kTendonStrandEp{"Tendon strand Ep", kKsi, kSteelModulusKsi};

// Loss Parameters. (The girder's V/S, which Section Properties shows with the section, is the
// design's by this declaration; a library section's by kSectionVolumeToSurface.)
inline constexpr DeclaredField kVolumeToSurface{"Girder V/S", kInches, kPositiveDimensionIn};
inline constexpr DeclaredField kDeckVolumeToSurface{"Deck V/S", kInches, kPositiveDimensionIn};
inline constexpr DeclaredField kRelativeHumidity{"Relative humidity", kPercentUnit, kPercent};
/// The creep and shrinkage of the code take a power of the age at transfer: above 0.
inline constexpr DeclaredField kTransferAge{"Pretension transfer", kDays, kLoadingAgeDays};
inline constexpr DeclaredField kFinalAge{"Final time", kDays, kAgeDays};         // m_dFinalAge
inline constexpr DeclaredField kAnchorSet{"Anchor set", kInches, kAnchorSetIn};  // m_dPtAnchorSet
inline constexpr DeclaredField kWobble{"Wobble coefficient (K)", kPerFoot, kWobblePerFt};
inline constexpr DeclaredField kFriction{"Curvature coefficient (mu)", kNoUnit, kFraction};
inline constexpr DeclaredField kDeckForcePercent{"% Deck force", kPercentUnit, kPercent};

// Cracking moment factors (m_fMcrGamma1 ... 3): gamma1 and gamma2 scale the stresses that resist
// cracking; gamma3 is the ratio of the yield to the tensile strength of the reinforcement.
inline constexpr DeclaredField kMcrGamma1{"Gamma factor 1", kNoUnit, kCodeMultiplier};
inline constexpr DeclaredField kMcrGamma2{"Gamma factor 2", kNoUnit, kCodeMultiplier};
inline constexpr DeclaredField kMcrGamma3{"Gamma factor 3", kNoUnit, kYieldToTensileRatio};

// Rupture factors (m_fFrGeneric ... m_fFrAllLightweight).
inline constexpr DeclaredField kFrGeneric{"Generic fr factor", kNoUnit, kRuptureFactor};
inline constexpr DeclaredField kFrMinReinf{"Minimum reinforcement fr factor", kNoUnit,
                                           kRuptureFactor};
inline constexpr DeclaredField kFrShear{"Shear fr factor", kNoUnit, kRuptureFactor};
inline constexpr DeclaredField kFrSandLightweight{"Sand-lightweight fr factor", kNoUnit,
                                                  kRuptureFactor};
inline constexpr DeclaredField kFrAllLightweight{"All-lightweight fr factor", kNoUnit,
                                                 kRuptureFactor};

// ---- Loads (model_loads.h) --------------------------------------------------------------------

inline constexpr DeclaredField kSelfWeightMultiplier{"Self-weight multiplier", kNoUnit,
                                                     ::kordel::kSelfWeightMultiplier};
inline constexpr DeclaredField kDiaphragmLocation{"Diaphragm location", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kDiaphragmWeight{"Diaphragm weight", kKips,
                                                NotNegative(Quantity::Force)};
inline constexpr DeclaredField kOtherNonCompositeLoad{"Other uniform dead load", kKlf,
                                                      kSignedLineLoadKlf};
inline constexpr DeclaredField kBarrierLoad{"Barrier load", kKlf, kLineLoadKlf};
inline constexpr DeclaredField kBarrierWeight{"Barrier wt", kKlf, kLineLoadKlf};
inline constexpr DeclaredField kWearingSurfaceLoad{"Future wearing surface load", kKlf,
                                                   kLineLoadKlf};
inline constexpr DeclaredField kFwsPressure{"Future wearing surface pressure", kKsf,
                                            kSurfacePressureKsf};
inline constexpr DeclaredField kOtherCompositeLoad{"Other uniform composite load", kKlf,
                                                   kSignedLineLoadKlf};
inline constexpr DeclaredField kVehicle1Multiplier{"Vehicle 1 LL multiplier", kNoUnit, kLoadFactor};
inline constexpr DeclaredField kVehicle1Impact{"Vehicle 1 DLA/Impact", kNoUnit, kImpactFraction};
inline constexpr DeclaredField kVehicle2Multiplier{"Vehicle 2 LL multiplier", kNoUnit, kLoadFactor};
inline constexpr DeclaredField kVehicle2Impact{"Vehicle 2 DLA/Impact", kNoUnit, kImpactFraction};
inline constexpr DeclaredField kPedestrianLoad{"Pedestrian load", kKlf, kLineLoadKlf};
/// The deflection limit is span / x.
inline constexpr DeclaredField kDeflLimitRatio{"Deflection limit (span / x)", kNoUnit,
                                               kDeflectionRatio};
inline constexpr DeclaredField kUserDfMoment{"DF-M", kNoUnit, kDistributionFactor};
inline constexpr DeclaredField kUserDfShear{"DF-V", kNoUnit, kDistributionFactor};
inline constexpr DeclaredField kUserDfFatigue{"DF-F", kNoUnit, kDistributionFactor};
/// m_nBarrierCount: the barriers on the cross-section.
inline constexpr DeclaredField kBarrierCount{"No. Barriers", kNoUnit,
                                             platform::Between(0, kMaxBarriers), true};

// Vehicle Properties: a vehicle of the design, a rating vehicle or a library vehicle. A load
// bears down (not negative); a spacing runs along the span.
/// m_nAxleCount: a design's vehicle or a library vehicle holds 100 axles, a rating vehicle 30.
inline constexpr DeclaredField kAxleCount{"No. axles", kNoUnit,
                                          platform::Between(0, kMaxVehicleAxles), true};
inline constexpr DeclaredField kAxleWeight{"Axle weight", kKips, kAxleWeightKip};
inline constexpr DeclaredField kAxleMinSpacing{"Minimum axle spacing", kFeet, kAxleSpacingFt};
inline constexpr DeclaredField kAxleMaxSpacing{"Maximum axle spacing", kFeet, kAxleSpacingFt};
inline constexpr DeclaredField kTandemAxle1{"Tandem axle 1", kKips, kAxleWeightKip};
inline constexpr DeclaredField kTandemAxle2{"Tandem axle 2", kKips, kAxleWeightKip};
inline constexpr DeclaredField kTandemSpacing{"Tandem axle spacing", kFeet, kAxleSpacingFt};
inline constexpr DeclaredField kLaneLoad{"Uniform lane load", kKlf, ::kordel::kLaneLoad};
inline constexpr DeclaredField kLaneMomentLoad{"Lane load P-moment", kKips, kLanePointLoadKip};
inline constexpr DeclaredField kLaneShearLoad{"Lane load P-shear", kKips, kLanePointLoadKip};

// ---- Prestressing and reinforcement (model_prestress.h) ---------------------------------------

// The pulls of the pretensioned strands (m_dTopPullFraction, m_dPullFraction): the highest pull
// is the strand's own (PullFractionRange).
inline constexpr DeclaredField kTopPullFraction{"Top pull fraction", kNoUnit,
                                                ::kordel::kTopPullFraction};
inline constexpr DeclaredField kBalancePullFraction{"Balance pull fraction", kNoUnit,
                                                    kPullFraction};
inline constexpr DeclaredField kDrapeFraction{"Drape fraction", kNoUnit, ::kordel::kDrapeFraction};
/// m_dDrapePointDistance: the "Fix:" distance is feet in both unit systems.
inline constexpr DeclaredField kDrapeDistance{"Drape distance (Fix)", kFeetAlways, kSpanLengthFt};
/// A force entry is the whole prestress: its force must exist.
inline constexpr DeclaredField kJackingForce{"Pjack", kKips, Positive(Quantity::Force)};
/// The force entry's centroids, measured up from the girder's bottom.
inline constexpr DeclaredField kForceCgEnd{"CG at the girder end", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kForceCgMid{"CG at the drape point", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kDesignTopStrands{"Number of top strands", kNoUnit,
                                                 ::kordel::kDesignTopStrands};

// The strand pattern's levels (m_aEndRows, m_aDrapeRows [row][PatternRowValue]): whole counts of
// strands, which the template's positions at the level take (PatternCountsFault).
inline constexpr DeclaredField kStraightStrands{"Straight strands at the girder end", kNoUnit,
                                                kStrandsInALevel, true};
inline constexpr DeclaredField kDrapedStrandsAtEnd{"Draped strands at the girder end", kNoUnit,
                                                   kStrandsInALevel, true};
inline constexpr DeclaredField kDrapedStrandsAtDrapePoint{"Draped strands at the drape point",
                                                          kNoUnit, kStrandsInALevel, true};
inline constexpr DeclaredField kDrapePointElevation{"Elevation at the drape point", kLevelElevation,
                                                    kDimensionIn};

// Debonding and the strand list (m_aStrandGroup [group][StrandGroupValue]): a debonded length
// runs from the girder's end (or from midspan) along it, short of mid-length (DebondedLengthFault).
inline constexpr DeclaredField kDebondIncrement{"Debonding increment", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kDebondEnd{"Debonded length at the end", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kDebondMid{"Debonded length at midspan", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kGroupPullFraction{"pull fraction", kNoUnit,
                                                  ::kordel::kTopPullFraction};
inline constexpr DeclaredField kGroupLocation{"horizontal location", kInchesAsMetres, kDimensionIn};

// Post-Tensioning: the tendons (m_aTendons), in inches whatever the design's units.
inline constexpr DeclaredField kJackingFraction{"Jacking fraction", kNoUnit,
                                                JackingFractionRange(0, 0)};
inline constexpr DeclaredField kTendonStrands{"strands", kNoUnit,
                                              platform::Between(0, kMaxTendonStrands), true};
inline constexpr DeclaredField kDuctDiameter{"duct diameter", kInchesAlways, kDimensionIn};
inline constexpr DeclaredField kTendonCgEnd{"CG at the girder end", kInchesAlways, kDimensionIn};
inline constexpr DeclaredField kTendonCgMid{"CG at mid-length", kInchesAlways, kDimensionIn};
inline constexpr DeclaredField kTendonLocation{"horizontal location", kInchesAlways,
                                               kSignedDimensionIn};
inline constexpr DeclaredField kTendonZ{"Z", kInchesAlways, kSignedDimensionIn};

// Longitudinal Rebar: the layout rows (m_adGirderRebarRows, m_adDeckRebarRows [row][...]) and the
// places of individual bars across the girder (m_aGirderBars).
/// m_nGirderRebarRowCount, m_nDeckRebarRowCount: the rows in use. A design holds up to 11 of each
/// group; Girder Rebar takes 10 and Deck Rebar 6 (their arrows, and a count typed).
inline constexpr DeclaredField kGirderBarRows{"No. levels", kNoUnit,
                                              platform::Between(0, kMaxLongitRebarRows), true};
inline constexpr DeclaredField kDeckBarRows{"No. levels", kNoUnit,
                                            platform::Between(0, kMaxLongitRebarRows), true};
inline constexpr DeclaredField kBarsInRow{"quantity", kNoUnit, kBarsInARow, true};
/// A row's bar size: one of the bar table's, in every row counted (the reports print each).
inline constexpr DeclaredField kBarRowSize{
    "bar size", kNoUnit,        platform::Between(kBarTableSizes[0], kBarTableSlots - 1),
    true,       kBarTableSizes, "a size of the bar table"};
inline constexpr DeclaredField kBarRowHeight{"height", kInchesAsMetres, kDimensionIn};
inline constexpr DeclaredField kBarRowStart{"start", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kBarRowEnd{"end", kFeet, kAlongSpanFt};
inline constexpr DeclaredField kBarTransverseLocation{"transverse location", kInchesAsMetres,
                                                      kSignedDimensionIn};

// Transverse Rebar: the stirrup zones (m_adStirrupZones [zone][StirrupZoneValue]), as a layout or
// as steel areas.
/// m_nStirrupZoneCount: the zones along the girder. A symmetric pattern is edited as its left
/// half, of at most half as many.
inline constexpr DeclaredField kStirrupZones{"Zones", kNoUnit,
                                             platform::Between(0, kMaxStirrupZones), true};
/// m_nStirrupLegs: the legs of a stirrup at one location.
inline constexpr DeclaredField kStirrupLegs{"Legs/loc", kNoUnit, platform::Between(1, 4), true};
inline constexpr DeclaredField kZoneGap{"gap", kFeet, kAlongSpanFt};
/// A stirrup's bar size: one of the bar table's.
inline constexpr DeclaredField kZoneBarSize{
    "size", kNoUnit,        platform::Between(kBarTableSizes[0], kBarTableSlots - 1),
    true,   kBarTableSizes, "a size of the bar table"};
inline constexpr DeclaredField kZoneSpaces{"spaces", kNoUnit, kStirrupSpaces, true};
inline constexpr DeclaredField kZoneSpacing{"spacing", kInches, kPositiveDimensionIn};
inline constexpr DeclaredField kZoneArea{"steel area", kSteelAreaPerLength, kZoneSteelAreaIn2PerFt};
inline constexpr DeclaredField kZoneLength{"length", kFeet, kAlongSpanFt};

// ---- Options, factors and limits (model_options.h) --------------------------------------------

// Camber Multipliers (m_adCamberMultiplierInput [i]).
inline constexpr DeclaredField kCamberMultipliers[kCamberMultiplierCount] = {
    {"Erection beam weight multiplier (non-composite)", kNoUnit, kCamberMultiplier},
    {"Erection beam weight multiplier (composite)", kNoUnit, kCamberMultiplier},
    {"Erection prestress multiplier (non-composite)", kNoUnit, kCamberMultiplier},
    {"Erection prestress multiplier (composite)", kNoUnit, kCamberMultiplier},
    {"Final beam weight multiplier (non-composite)", kNoUnit, kCamberMultiplier},
    {"Final beam weight multiplier (composite)", kNoUnit, kCamberMultiplier},
    {"Final prestress multiplier (non-composite)", kNoUnit, kCamberMultiplier},
    {"Final prestress multiplier (composite)", kNoUnit, kCamberMultiplier},
    {"Final dead load multiplier (non-composite)", kNoUnit, kCamberMultiplier},
    {"Final dead load multiplier (composite)", kNoUnit, kCamberMultiplier},
    {"Final deck weight multiplier (composite)", kNoUnit, kCamberMultiplier},
};

// Stress Limits: the coefficients of sqrt(f'c) (ksi form) or of f'c.
inline constexpr DeclaredField kReleaseTensionCoef{"Release tension coefficient",
                                                   kReleaseTensionUnit, kTensionCoefficient};
inline constexpr DeclaredField kReleaseCompressionCoef{"Release compression coefficient", kNoUnit,
                                                       kCompressionCoefficient};
inline constexpr DeclaredField kFinalTensionCoefPermanent{
    "Final tension coefficient (PS + permanent loads)", kFinalTensionUnit, kTensionCoefficient};
inline constexpr DeclaredField kFinalTensionCoefAllLoads{
    "Final tension coefficient (PS + all loads)", kFinalTensionUnit, kTensionCoefficient};
inline constexpr DeclaredField kFinalCompressionCoefPermanent{
    "Final compression coefficient (PS + permanent loads)", kNoUnit, kCompressionCoefficient};
inline constexpr DeclaredField kFinalCompressionCoefAllLoads{
    "Final compression coefficient (PS + all loads)", kNoUnit, kCompressionCoefficient};
inline constexpr DeclaredField kFinalCompressionCoefHalfPermanentLL{
    "Final compression coefficient (LL + (PS+permanent)/2)", kNoUnit, kCompressionCoefficient};

// Load and Resistance Factors.
inline constexpr DeclaredField kServiceILiveLoadFactor{"Service I LL factor", kNoUnit, kLoadFactor};
inline constexpr DeclaredField kServiceIIILiveLoadFactor{"Service III LL factor", kNoUnit,
                                                         kLoadFactor};
inline constexpr DeclaredField kStrengthIDeadLoadFactor{"Strength I DC factor", kNoUnit,
                                                        kLoadFactor};
inline constexpr DeclaredField kStrengthIWearingSurfaceFactor{"Strength I DW factor", kNoUnit,
                                                              kLoadFactor};
inline constexpr DeclaredField kStrengthILiveLoadFactor{"Strength I LL factor", kNoUnit,
                                                        kLoadFactor};
inline constexpr DeclaredField kStrengthIIDeadLoadFactor{"Strength II DC factor", kNoUnit,
                                                         kLoadFactor};
inline constexpr DeclaredField kStrengthIIWearingSurfaceFactor{"Strength II DW factor", kNoUnit,
                                                               kLoadFactor};
inline constexpr DeclaredField kStrengthIILiveLoadFactor{"Strength II LL factor", kNoUnit,
                                                         kLoadFactor};
inline constexpr DeclaredField kPhiShear{"Phi for shear", kNoUnit, kResistanceFactor};
inline constexpr DeclaredField kPhiFlexure{"Phi for moment", kNoUnit, kResistanceFactor};
inline constexpr DeclaredField kLoadModDuctility{"Ductility load modifier", kNoUnit, kLoadModifier};
inline constexpr DeclaredField kLoadModRedundancy{"Redundancy load modifier", kNoUnit,
                                                  kLoadModifier};
inline constexpr DeclaredField kLoadModImportance{"Importance load modifier", kNoUnit,
                                                  kLoadModifier};

// Analysis Options: a deck width the user gives must exist.
inline constexpr DeclaredField kUserEffWidth{"User-specified effective width", kInchesAsMetres,
                                             kPositiveDimensionIn};
inline constexpr DeclaredField kRestrainingMomentFactor{"Restraining moment load factor", kNoUnit,
                                                        kLoadFactor};

// Stripping and Handling.
inline constexpr DeclaredField kLiftSupportLeft{"Lifting/Handling: Left", kFeet, kSupportFt};
inline constexpr DeclaredField kLiftSupportRight{"Lifting/Handling: Right", kFeet, kSupportFt};
inline constexpr DeclaredField kShipSupportLeft{"Shipping: Left", kFeet, kSupportFt};
inline constexpr DeclaredField kShipSupportRight{"Shipping: Right", kFeet, kSupportFt};
inline constexpr DeclaredField kImpactFormSuction{"Impact: Form suction", kPercentUnit,
                                                  kImpactPercent};
inline constexpr DeclaredField kImpactHandling{"Impact: Handling", kPercentUnit, kImpactPercent};
inline constexpr DeclaredField kImpactShipping{"Impact: Shipping", kPercentUnit, kImpactPercent};
/// The stability check divides by the stiffness: it must exist.
inline constexpr DeclaredField kTransportStiffness{"Total transport stiffness", kInKipPerRadian,
                                                   Positive(Quantity::Force)};
inline constexpr DeclaredField kSuperElevation{"Super elevation of the roadway", kRadian,
                                               kSuperElevationRad};
inline constexpr DeclaredField kBeamCgAboveRoad{"Height of the cg of the beam above the road",
                                                kInchesAsMetres, kPositiveDimensionIn};
inline constexpr DeclaredField kRollCenterAboveRoad{"Height of the roll center above the road",
                                                    kInchesAsMetres, kPositiveDimensionIn};
inline constexpr DeclaredField kDualTireDistance{
    "Transverse distance to the center of the dual tires", kInchesAsMetres, kPositiveDimensionIn};

// Load Tables (m_adLoadTableSpacing ..., m_dLoadTableSpanMin ...): a spacing of 0 leaves its
// table out; a span, its increment and a release strength exist; 999 strands stands for no
// limit.
inline constexpr DeclaredField kLoadTableSpacings[kMaxLoadTableSpacings] = {
    {"Spacing A", kFeet, kAcrossBridgeFt},
    {"Spacing B", kFeet, kAcrossBridgeFt},
    {"Spacing C", kFeet, kAcrossBridgeFt},
    {"Spacing D", kFeet, kAcrossBridgeFt},
};
inline constexpr DeclaredField kLoadTableSlabs[kMaxLoadTableSpacings] = {
    {"Tslab A", kInches, kDimensionIn},
    {"Tslab B", kInches, kDimensionIn},
    {"Tslab C", kInches, kDimensionIn},
    {"Tslab D", kInches, kDimensionIn},
};
inline constexpr DeclaredField kLoadTableFciMin{"f'ci Min", kKsi,
                                                platform::Between(0, kConcreteStrengthKsi.max)};
inline constexpr DeclaredField kLoadTableFciMax{"f'ci Max", kKsi, kConcreteStrengthKsi};
inline constexpr DeclaredField kLoadTableStrandsMin{"No. Strands Min", kNoUnit,
                                                    platform::Between(0, 999), true};
inline constexpr DeclaredField kLoadTableStrandsMax{"No. Strands Max", kNoUnit,
                                                    platform::Between(0, 999), true};
inline constexpr DeclaredField kLoadTableSpanMin{"Span Range Min", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kLoadTableSpanMax{"Span Range Max", kFeet, kSpanLengthFt};
inline constexpr DeclaredField kLoadTableSpanInc{"Span Range Inc", kFeet, kSpanLengthFt};

}  // namespace kordel::decl
