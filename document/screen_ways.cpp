/*
 * Maps each declared field of a design to the dialog that shows it and the label it bears there,
 * and words the on-screen route to fields and dialogs for messages. `kWays` lists the dialog ways
 * and `kLabels` pairs each field with its dialog, its US and metric label, and optional row or
 * group labels. `LabelOf` builds a lookup from field address to label row on its first call, and
 * `WayOf` and `FieldWayText` go through it. `WayText` climbs a way's `from` chain up to its menu
 * item, `QuotedLabel` quotes a label with its '|'-separated row or group labels, and
 * `FieldWayText` and `WaysText` join those pieces into lists whose last item can follow "or". All
 * state is constant tables plus that lookup, which is built once and never changed.
 */
#include "document/screen_ways.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "document/field_declarations.h"

namespace kordel {

namespace {

using namespace ways;

// Menu items come first, then the dialogs opened by buttons, in the order `DialogWays` hands them
// out. The pointed-to ways are inline constexpr variables from the header, so each has a single
// address program-wide, which `OpensWithin` and the lookups rely on when they compare pointers.
constexpr const DialogWay* kWays[] = {
    &kProjectSettings,
    &kSpanLayout,
    &kGeometry,
    &kMaterials,
    &kLoads,
    &kLoadResistFactors,
    &kStressLimits,
    &kCamberMultipliers,
    &kAnalysisOptions,
    &kStrippingHandling,
    &kPretensioning,
    &kDebonding,
    &kPostTensioning,
    &kRebarLongitudinal,
    &kRebarTransverse,
    &kLoadTables,
    &kSectionProperties,
    &kSectionCoordinates,
    &kSegments,
    &kLossParameters,
    &kMcrFactors,
    &kFrFactors,
    &kVehicle1,
    &kVehicle2,
    &kRatingVehicles,
    &kStrandConstraints,
    &kLayoutAndPull,
    &kStrandTemplate,
    &kStrandList,
    &kDebondingConstraints,
    &kTendons,
    &kGirderRebar,
    &kDeckRebar,
    &kGirderBarList,
    &kDeckBarList,
};

/// The labels of the fields, dialog by dialog, as tests/app/screen_ways_test.cpp finds them
/// there in a US and a metric design. A row's `of` lists the texts around it that tell it from a
/// field of the same label, '|' between them.
constexpr FieldLabel kLabels[] = {
    // Span Layout.
    {&decl::kSpans, &kSpanLayout, "No. Spans:", "No. Spans:"},
    {&decl::kSpanLength, &kSpanLayout, "Length,ft", "Length,m", "Span (CL-to-CL)"},
    {&decl::kSpanGirderLength, &kSpanLayout, "Length,ft", "Length,m", "Girder"},
    {&decl::kGirderOffsetLeft, &kSpanLayout, "Left", "Left", "Girder Offsets,ft",
     "Girder Offsets,m"},
    {&decl::kPadOffsetLeft, &kSpanLayout, "Left", "Left", "Pad Offsets,ft", "Pad Offsets,m"},
    {&decl::kPadOffsetRight, &kSpanLayout, "Right", "Right", "Pad Offsets,ft", "Pad Offsets,m"},
    // Geometry.
    {&decl::kGirderLength, &kGeometry, "Girder Length", "Girder Length"},
    {&decl::kReleaseSpan, &kGeometry, "Release Span", "Release Span"},
    {&decl::kDesignSpan, &kGeometry, "Design Span", "Design Span"},
    {&decl::kBearingPadLength, &kGeometry, "Pad Length,in", "Pad Length,mm"},
    {&decl::kBridgeWidth, &kGeometry, "Bridge Width,ft:", "Bridge Width,m:"},
    {&decl::kCurbToCurb, &kGeometry, "Curb-to-Curb,ft:", "Curb-to-Curb,m:"},
    {&decl::kOverhang, &kGeometry, "Overhang,ft:", "Overhang,m:"},
    {&decl::kBeamSpacing, &kGeometry, "Beam Spac,ft:", "Beam Spac,m:"},
    {&decl::kBeams, &kGeometry, "No. Beams:", "No. Beams:"},
    {&decl::kLanes, &kGeometry, "No. Lanes:", "No. Lanes:"},
    {&decl::kSkewAngle, &kGeometry, "Skew,deg:", "Skew,deg:"},
    {&decl::kDe, &kGeometry, "de,ft:", "de,m:"},
    {&decl::kDeckThickness, &kGeometry, "Thickness", "Thickness", "Deck"},
    {&decl::kDeckWidth, &kGeometry, "Width", "Width", "Deck"},
    {&decl::kHaunchThickness, &kGeometry, "Thickness", "Thickness", "Haunch"},
    {&decl::kHaunchWidth, &kGeometry, "Width", "Width", "Haunch"},
    {&decl::kOverlayThickness, &kGeometry, "Thickness", "Thickness", "Overlay"},
    {&decl::kWearingSurfaceThickness, &kGeometry, "Thickness", "Thickness", "Wearing"},
    {&decl::kEndBlockLength, &kGeometry, "Length,ft", "Length,m", "End Blocks"},
    {&decl::kEndBlockWidth, &kGeometry, "Width,in", "Width,mm", "End Blocks"},
    {&decl::kEndBlockTransition, &kGeometry, "Transition Length,ft", "Transition Length,m"},
    // Girder Segment Details.
    {&decl::kSegments, &kSegments, "No. of Segments:", "No. of Segments:"},
    {&decl::kSegmentLength, &kSegments, "Segment Length,ft", "Segment Length,m"},
    {&decl::kClosureLength, &kSegments, "Closure Pour Length,ft", "Closure Pour Length,m"},
    // Section Properties.
    {&decl::kSectionHeight, &kSectionProperties, "Height,in:", "Height,m:"},
    {&decl::kSectionCentroid, &kSectionProperties, "cg,in:", "cg,m:"},
    {&decl::kSectionArea, &kSectionProperties, "Area,in2:", "Area,m2:"},
    {&decl::kSectionInertia, &kSectionProperties, "Ixx,in4:", "Ixx,m4:"},
    {&decl::kTorsionConstant, &kSectionProperties, "J,in4:", "J,m4:"},
    {&decl::kBwo, &kSectionProperties, "bwo,in:", "bwo,m:"},
    {&decl::kSectionVolumeToSurface, &kSectionProperties, "V/S,in:", "V/S,m:"},
    {&decl::kDeckingThickness, &kSectionProperties, "Decking,in:", "Decking,m:"},
    {&decl::kSectionIyy, &kSectionProperties, "Iyy,in4:", "Iyy,m4:"},
    {&decl::kTopFlangeWidth, &kSectionProperties, "Width", "Width", "Top"},
    {&decl::kTopFlangeThickness, &kSectionProperties, "Thick", "Thick", "Top"},
    {&decl::kBottomFlangeWidth, &kSectionProperties, "Width", "Width", "Bottom"},
    {&decl::kBottomFlangeThickness, &kSectionProperties, "Thick", "Thick", "Bottom"},
    {&decl::kWebWidth, &kSectionProperties, "Width:", "Width:", "Web,in", "Web,m"},
    {&decl::kWebLocation, &kSectionProperties, "Loc:", "Loc:", "Web,in", "Web,m"},
    // Girder Section Coordinates.
    {&decl::kOutlinePoints, &kSectionCoordinates,
     "No. Coords:", "No. Coords:", "Section Coordinates,in", "Section Coordinates,m"},
    {&decl::kVoidPoints, &kSectionCoordinates, "No. Coords:", "No. Coords:", "Polygonal,in",
     "Polygonal,m"},
    {&decl::kCircularVoids, &kSectionCoordinates, "No. Voids:", "No. Voids:", "Circular,in",
     "Circular,m"},
    {&decl::kCoordinateX, &kSectionCoordinates, "x'", "x'"},
    {&decl::kCoordinateY, &kSectionCoordinates, "y'", "y'"},
    {&decl::kCircleRadius, &kSectionCoordinates, "Radius", "Radius", "Circular,in", "Circular,m"},
    // Strand Template.
    {&decl::kTemplateRows, &kStrandTemplate, "No. Rows:", "No. Rows:"},
    {&decl::kTemplateColumns, &kStrandTemplate, "No. Cols:", "No. Cols:"},
    {&decl::kTemplatePositions, &kStrandTemplate, "Total", "Total"},
    {&decl::kTemplateDrapedPositions, &kStrandTemplate, "Draped", "Draped"},
    {&decl::kTemplateElevation, &kStrandTemplate, "Elev,in", "Elev,m"},
    {&decl::kTemplateLocation, &kStrandTemplate, "HLoc#", "HLoc#"},
    // Materials.
    {&decl::kBeamFc, &kMaterials, "f'c", "f'c", "Beam:"},
    {&decl::kBeamFci, &kMaterials, "f'ci", "f'ci", "Beam:"},
    {&decl::kBeamDensity, &kMaterials, "Density", "Density", "Beam:"},
    {&decl::kDeckFc, &kMaterials, "f'c", "f'c", "Deck:"},
    {&decl::kDeckDensity, &kMaterials, "Density", "Density", "Deck:"},
    {&decl::kEcFactor, &kMaterials, "Ec Factor:", "Ec Factor:"},
    {&decl::kEcUnitWeight, &kMaterials, "wc,kcf:", "wc,kg/m3:"},
    {&decl::kEctFactor, &kMaterials, "Ect Factor:", "Ect Factor:"},
    {&decl::kWct, &kMaterials, "wct,kcf:", "wct,kg/m3:"},
    {&decl::kBeamEci, &kMaterials, "Eci:", "Eci:"},
    {&decl::kBeamEc, &kMaterials, "Ec:", "Ec:"},
    {&decl::kDeckEc, &kMaterials, "Ect:", "Ect:"},
    {&decl::kAgeAtContinuity, &kMaterials, "Continuity,days:", "Continuity,days:"},
    {&decl::kBeamUltimateShrinkage, &kMaterials, "e-su", "e-su", "Beam :"},
    {&decl::kUltimateCreep, &kMaterials, "v-ult", "v-ult"},
    {&decl::kDeckUltimateShrinkage, &kMaterials, "e-su", "e-su", "Restraining Moment|Deck:"},
    {&decl::kSpecifiedReleaseLoss, &kMaterials, "Rel:", "Rel:", "Pretensioning"},
    {&decl::kSpecifiedFinalLoss, &kMaterials, "Fin:", "Fin:", "Pretensioning"},
    {&decl::kDevLengthFactor, &kMaterials, "Ld Fact (K):", "Ld Fact (K):"},
    {&decl::kTransferLengthFactor, &kMaterials, "Lt Fact:", "Lt Fact:"},
    {&decl::kPTSpecifiedReleaseLoss, &kMaterials, "Rel:", "Rel:", "Post-Tensioning"},
    {&decl::kPTSpecifiedFinalLoss, &kMaterials, "Fin:", "Fin:", "Post-Tensioning"},
    {&decl::kStirrupFy, &kMaterials, "specify:", "specify:", "Stirrups:"},
    {&decl::kLongitudinalFy, &kMaterials, "specify:", "specify:", "Longitudinal:"},
    // The strands no dialog types: chosen from the strand list of Materials.
    {&decl::kStrandArea, &kMaterials, "Strand type:", "Strand type:", "Pretensioning"},
    {&decl::kStrandDiameter, &kMaterials, "Strand type:", "Strand type:", "Pretensioning"},
    {&decl::kStrandFpu, &kMaterials, "Strand type:", "Strand type:", "Pretensioning"},
    {&decl::kStrandFpy, &kMaterials, "Strand type:", "Strand type:", "Pretensioning"},
    {&decl::kStrandEp, &kMaterials, "Strand type:", "Strand type:", "Pretensioning"},
    {&decl::kTendonStrandArea, &kMaterials, "Strand Type:", "Strand Type:", "Post-Tensioning"},
    {&decl::kTendonStrandDiameter, &kMaterials, "Strand Type:", "Strand Type:", "Post-Tensioning"},
    {&decl::kTendonStrandFpu, &kMaterials, "Strand Type:", "Strand Type:", "Post-Tensioning"},
    {&decl::kTendonStrandFpy, &kMaterials, "Strand Type:", "Strand Type:", "Post-Tensioning"},
    {&decl::kTendonStrandEp, &kMaterials, "Strand Type:", "Strand Type:", "Post-Tensioning"},
    // Prestress Loss Parameters.
    {&decl::kVolumeToSurface, &kLossParameters, "Girder V/S:", "Girder V/S:"},
    {&decl::kDeckVolumeToSurface, &kLossParameters, "Specify:", "Specify:", "Deck V/S:"},
    {&decl::kRelativeHumidity, &kLossParameters,
     "Relative Humidity (H),%:", "Relative Humidity (H),%:"},
    {&decl::kTransferAge, &kLossParameters, "Pretension Transfer:", "Pretension Transfer:"},
    // (Materials shows the deck's casting too, for a continuous girder's restraint alone.)
    {&decl::kAgeAtDeckCasting, &kLossParameters, "Deck Casting:", "Deck Casting:"},
    {&decl::kFinalAge, &kLossParameters, "Final Time:", "Final Time:"},
    {&decl::kAnchorSet, &kLossParameters, "Anchor set,in:", "Anchor set,mm:"},
    {&decl::kWobble, &kLossParameters, "Wobble Coeff (K),per ft:", "Wobble Coeff (K),per m:"},
    {&decl::kFriction, &kLossParameters, "Curvature Coeff (mu):", "Curvature Coeff (mu):"},
    {&decl::kDeckForcePercent, &kLossParameters, "Deck Force,%:", "Deck Force,%:"},
    // Mcr Factors, Modulus of Rupture Factors.
    {&decl::kMcrGamma1, &kMcrFactors, "Gamma Factor 1:", "Gamma Factor 1:"},
    {&decl::kMcrGamma2, &kMcrFactors, "Gamma Factor 2:", "Gamma Factor 2:"},
    {&decl::kMcrGamma3, &kMcrFactors, "Gamma Factor 3:", "Gamma Factor 3:"},
    {&decl::kFrGeneric, &kFrFactors,
     "Generic factor (6th and 7th ed) / Mcr per LRFD 5.7.3.4, 5.7.3.6.2, 6.10.4.2.1 (5th ed)",
     "Generic factor (6th and 7th ed) / Mcr per LRFD 5.7.3.4, 5.7.3.6.2, 6.10.4.2.1 (5th ed)"},
    {&decl::kFrMinReinf, &kFrFactors, "Mcr per LRFD 5.7.3.3.2 (5th ed)",
     "Mcr per LRFD 5.7.3.3.2 (5th ed)"},
    {&decl::kFrShear, &kFrFactors, "Mcr per LRFD 5.8.3.4.3 (5th, 6th, and 7th ed)",
     "Mcr per LRFD 5.8.3.4.3 (5th, 6th, and 7th ed)"},
    {&decl::kFrSandLightweight, &kFrFactors,
     "Sand-lightweight fr Factor:", "Sand-lightweight fr Factor:"},
    {&decl::kFrAllLightweight, &kFrFactors,
     "All-lightweight fr Factor:", "All-lightweight fr Factor:"},
    // Loads.
    {&decl::kSelfWeightMultiplier, &kLoads, "Self-weight multiplier:", "Self-weight multiplier:"},
    {&decl::kDiaphragmLocation, &kLoads, "Other:", "Other:", "Diaphragms:"},
    {&decl::kDiaphragmWeight, &kLoads, "Weight:", "Weight:", "Diaphragms:"},
    {&decl::kOtherNonCompositeLoad, &kLoads,
     "Other uniform dead load:", "Other uniform dead load:"},
    {&decl::kBarrierLoad, &kLoads, "Constant:", "Constant:", "Barriers"},
    {&decl::kBarrierWeight, &kLoads, "Barrier wt:", "Barrier wt:"},
    {&decl::kBarrierCount, &kLoads, "No. Barriers", "No. Barriers"},
    {&decl::kWearingSurfaceLoad, &kLoads, "Constant:", "Constant:", "Future Wearing Surface"},
    {&decl::kFwsPressure, &kLoads, "Variable:", "Variable:", "Future Wearing Surface"},
    {&decl::kOtherCompositeLoad, &kLoads, "Other Uniform:", "Other Uniform:"},
    {&decl::kVehicle1Multiplier, &kLoads, "LL Multiplier:", "LL Multiplier:", "Vehicle 1"},
    {&decl::kVehicle1Impact, &kLoads, "Specify:", "Specify:", "Vehicle 1|DLA/Impact:"},
    {&decl::kVehicle2Multiplier, &kLoads, "LL Multiplier:", "LL Multiplier:", "Vehicle 2"},
    {&decl::kVehicle2Impact, &kLoads, "Specify:", "Specify:", "Vehicle 2|DLA/Impact:"},
    {&decl::kPedestrianLoad, &kLoads, "Pedestrian:", "Pedestrian:"},
    {&decl::kDeflLimitRatio, &kLoads, "User-Defined:", "User-Defined:", "Deflection Criteria"},
    {&decl::kUserDfMoment, &kLoads, "DF-M:", "DF-M:"},
    {&decl::kUserDfShear, &kLoads, "DF-V:", "DF-V:"},
    {&decl::kUserDfFatigue, &kLoads, "DF-F:", "DF-F:"},
    // Vehicle Properties (vehicle 1's unless the walk names vehicle 2's).
    {&decl::kAxleCount, &kVehicle1, "No. Axles:", "No. Axles:"},
    {&decl::kAxleWeight, &kVehicle1, "Weight", "Weight", "Axle Weight,kip", "Axle Weight,kN"},
    {&decl::kAxleMinSpacing, &kVehicle1, "Min.", "Min.", "Axle Spacing,ft", "Axle Spacing,m"},
    {&decl::kAxleMaxSpacing, &kVehicle1, "Max.", "Max.", "Axle Spacing,ft", "Axle Spacing,m"},
    {&decl::kTandemAxle1, &kVehicle1, "Axle 1:", "Axle 1:", "Axle Weights,kip", "Axle Weights,kN"},
    {&decl::kTandemAxle2, &kVehicle1, "Axle 2:", "Axle 2:", "Axle Weights,kip", "Axle Weights,kN"},
    {&decl::kTandemSpacing, &kVehicle1, "Axle Spacing,ft:", "Axle Spacing,m:"},
    {&decl::kLaneLoad, &kVehicle1, "Uniform,klf:", "Uniform,kN/m:"},
    {&decl::kLaneMomentLoad, &kVehicle1, "P-moment,kip:", "P-moment,kN:"},
    {&decl::kLaneShearLoad, &kVehicle1, "P-shear,kip:", "P-shear,kN:"},
    // Load & Resistance Factors.
    {&decl::kServiceILiveLoadFactor, &kLoadResistFactors, "LL-I", "LL-I", "Service"},
    {&decl::kServiceIIILiveLoadFactor, &kLoadResistFactors, "LL-III", "LL-III", "Service"},
    {&decl::kStrengthIDeadLoadFactor, &kLoadResistFactors, "DC", "DC", "Strength I"},
    {&decl::kStrengthIWearingSurfaceFactor, &kLoadResistFactors, "DW", "DW", "Strength I"},
    {&decl::kStrengthILiveLoadFactor, &kLoadResistFactors, "LL", "LL", "Strength I"},
    {&decl::kStrengthIIDeadLoadFactor, &kLoadResistFactors, "DC", "DC", "Strength II"},
    {&decl::kStrengthIIWearingSurfaceFactor, &kLoadResistFactors, "DW", "DW", "Strength II"},
    {&decl::kStrengthIILiveLoadFactor, &kLoadResistFactors, "LL", "LL", "Strength II"},
    {&decl::kPhiShear, &kLoadResistFactors, "Shear", "Shear", "Resistance Factors (phi)"},
    {&decl::kPhiFlexure, &kLoadResistFactors, "Moment", "Moment", "Resistance Factors (phi)"},
    {&decl::kLoadModDuctility, &kLoadResistFactors, "Ductility:", "Ductility:"},
    {&decl::kLoadModRedundancy, &kLoadResistFactors, "Redundancy:", "Redundancy:"},
    {&decl::kLoadModImportance, &kLoadResistFactors, "Importance:", "Importance:"},
    // Stress Limits.
    {&decl::kReleaseTensionCoef, &kStressLimits,
     "Specify:", "Specify:", "Release,ksi|(-) Tension:", "Release,MPa|(-) Tension:"},
    {&decl::kReleaseCompressionCoef, &kStressLimits,
     "Specify:", "Specify:", "Release,ksi|(+) Compression:", "Release,MPa|(+) Compression:"},
    {&decl::kFinalTensionCoefPermanent, &kStressLimits,
     "Specify:", "Specify:", "(-) Tension:|PS + permanent loads:"},
    {&decl::kFinalTensionCoefAllLoads, &kStressLimits,
     "Specify:", "Specify:", "(-) Tension:|PS + all loads:"},
    {&decl::kFinalCompressionCoefPermanent, &kStressLimits,
     "Specify:", "Specify:", "(+) Compression:|PS + permanent loads:"},
    {&decl::kFinalCompressionCoefAllLoads, &kStressLimits,
     "Specify:", "Specify:", "(+) Compression:|PS + all loads:"},
    {&decl::kFinalCompressionCoefHalfPermanentLL, &kStressLimits,
     "Specify:", "Specify:", "(+) Compression:|LL + (PS+permanent)/2:"},
    // Camber Multipliers.
    {&decl::kCamberMultipliers[0], &kCamberMultipliers, "Non-Composite", "Non-Composite",
     "Erection:|beam weight"},
    {&decl::kCamberMultipliers[1], &kCamberMultipliers, "Composite", "Composite",
     "Erection:|beam weight"},
    {&decl::kCamberMultipliers[2], &kCamberMultipliers, "Non-Composite", "Non-Composite",
     "Erection:|prestress"},
    {&decl::kCamberMultipliers[3], &kCamberMultipliers, "Composite", "Composite",
     "Erection:|prestress"},
    {&decl::kCamberMultipliers[4], &kCamberMultipliers, "Non-Composite", "Non-Composite",
     "Final:|beam weight"},
    {&decl::kCamberMultipliers[5], &kCamberMultipliers, "Composite", "Composite",
     "Final:|beam weight"},
    {&decl::kCamberMultipliers[6], &kCamberMultipliers, "Non-Composite", "Non-Composite",
     "Final:|prestress"},
    {&decl::kCamberMultipliers[7], &kCamberMultipliers, "Composite", "Composite",
     "Final:|prestress"},
    {&decl::kCamberMultipliers[8], &kCamberMultipliers, "Non-Composite", "Non-Composite",
     "Final:|dead load"},
    {&decl::kCamberMultipliers[9], &kCamberMultipliers, "Composite", "Composite",
     "Final:|dead load"},
    {&decl::kCamberMultipliers[10], &kCamberMultipliers, "Composite", "Composite",
     "Final:|deck weight"},
    // Analysis Options.
    {&decl::kUserEffWidth, &kAnalysisOptions, "User specified:", "User specified:"},
    {&decl::kRestrainingMomentFactor, &kAnalysisOptions,
     "Restraining moment load factor:", "Restraining moment load factor:"},
    // Stripping and Handling.
    {&decl::kLiftSupportLeft, &kStrippingHandling, "Left", "Left", "Lifting/Handling:"},
    {&decl::kLiftSupportRight, &kStrippingHandling, "Right", "Right", "Lifting/Handling:"},
    {&decl::kShipSupportLeft, &kStrippingHandling, "Left", "Left", "Shipping:"},
    {&decl::kShipSupportRight, &kStrippingHandling, "Right", "Right", "Shipping:"},
    {&decl::kImpactFormSuction, &kStrippingHandling, "Form suction:", "Form suction:"},
    {&decl::kImpactHandling, &kStrippingHandling, "Handling:", "Handling:"},
    {&decl::kImpactShipping, &kStrippingHandling,
     "Shipping:", "Shipping:", "Impact (% of beam wt.)"},
    {&decl::kTransportStiffness, &kStrippingHandling,
     "Total transport stiffness,k-in/radian:", "Total transport stiffness,kN-m/radian:"},
    {&decl::kSuperElevation, &kStrippingHandling,
     "Super elevation of the roadway,radian:", "Super elevation of the roadway,radian:"},
    {&decl::kBeamCgAboveRoad, &kStrippingHandling,
     "Height of the cg of the beam above the road,in:",
     "Height of the cg of the beam above the road,m:"},
    {&decl::kRollCenterAboveRoad, &kStrippingHandling,
     "Height of the roll center above the road,in:", "Height of the roll center above the road,m:"},
    {&decl::kDualTireDistance, &kStrippingHandling,
     "Transverse distance between centerline of beam and the center of the dual tires,in:",
     "Transverse distance between centerline of beam and the center of the dual tires,m:"},
    // Prestressing (Pretensioning): the drape point and a force entry.
    {&decl::kDrapeFraction, &kPretensioning, "Var:", "Var:"},
    {&decl::kDrapeDistance, &kPretensioning, "Fix:", "Fix:"},
    {&decl::kJackingForce, &kPretensioning, "Pjack,kip", "Pjack,kN"},
    {&decl::kForceCgEnd, &kPretensioning, "CG @ Beam End,in", "CG @ Beam End,m"},
    {&decl::kForceCgMid, &kPretensioning, "CG @ Drape Point,in", "CG @ Drape Point,m"},
    // Strand Pattern Design Constraints.
    {&decl::kDesignTopStrands, &kStrandConstraints, "No:", "No:", "Include top strands:"},
    // Strand Pattern Layout and Pull Fraction: the pulls and the levels.
    {&decl::kTopPullFraction, &kLayoutAndPull, "Top:", "Top:", "Strand Pull Fraction"},
    {&decl::kBalancePullFraction, &kLayoutAndPull, "Balance:", "Balance:", "Strand Pull Fraction"},
    {&decl::kStraightStrands, &kLayoutAndPull, "Qty", "Qty", "Straight Group:"},
    {&decl::kDrapedStrandsAtEnd, &kLayoutAndPull, "Qty", "Qty",
     "Pattern at Beam End|Draped Group:"},
    {&decl::kDrapedStrandsAtDrapePoint, &kLayoutAndPull, "Qty", "Qty",
     "Pattern at Drape Point|Draped Group:"},
    {&decl::kDrapePointElevation, &kLayoutAndPull, "Elev,in", "Elev,m", "Pattern at Drape Point"},
    // Strand List.
    {&decl::kGroupPullFraction, &kStrandList, "Pull Fraction", "Pull Fraction"},
    {&decl::kGroupLocation, &kStrandList, "Horiz Loc,in", "Horiz Loc,m"},
    // Debonding Pattern and Detensioning, and its Design Constraints.
    {&decl::kDebondEnd, &kDebonding, "End", "End", "Debonding,ft", "Debonding,m"},
    {&decl::kDebondMid, &kDebonding, "Mid", "Mid", "Debonding,ft", "Debonding,m"},
    {&decl::kDebondIncrement, &kDebondingConstraints,
     "Debonding increment,ft:", "Debonding increment,m:"},
    // Post-Tensioning Tendons (inches in either units).
    {&decl::kJackingFraction, &kTendons, "Jacking fraction:", "Jacking fraction:"},
    {&decl::kTendonStrands, &kTendons, "Strands", "Strands"},
    {&decl::kDuctDiameter, &kTendons, "Duct Dia,in", "Duct Dia,in"},
    {&decl::kTendonCgEnd, &kTendons, "CG @ Beam End,in", "CG @ Beam End,in"},
    {&decl::kTendonCgMid, &kTendons, "CG @ Mid-Length,in", "CG @ Mid-Length,in"},
    {&decl::kTendonLocation, &kTendons, "HLoc,in", "HLoc,in"},
    {&decl::kTendonZ, &kTendons, "Z,in", "Z,in"},
    // Girder Rebar and Deck Rebar (the girder's unless the walk names the deck's), Edit Rebar
    // List.
    {&decl::kGirderBarRows, &kGirderRebar, "No. Levels:", "No. Levels:"},
    {&decl::kDeckBarRows, &kDeckRebar, "No. Levels:", "No. Levels:"},
    {&decl::kBarsInRow, &kGirderRebar, "Qty", "Qty"},
    {&decl::kBarRowSize, &kGirderRebar, "Bar Size", "Bar Size"},
    {&decl::kBarRowHeight, &kGirderRebar, "Ht,in", "Ht,m"},
    {&decl::kBarRowStart, &kGirderRebar, "Start,ft", "Start,m"},
    {&decl::kBarRowEnd, &kGirderRebar, "End,ft", "End,m"},
    {&decl::kBarTransverseLocation, &kGirderBarList, "Transverse Loc,in", "Transverse Loc,m"},
    // Transverse Rebar.
    {&decl::kStirrupZones, &kRebarTransverse, "Zones:", "Zones:"},
    {&decl::kStirrupLegs, &kRebarTransverse, "Legs/loc:", "Legs/loc:"},
    {&decl::kZoneGap, &kRebarTransverse, "Gap,ft", "Gap,m"},
    {&decl::kZoneBarSize, &kRebarTransverse, "Size", "Size"},
    {&decl::kZoneSpaces, &kRebarTransverse, "Spaces", "Spaces"},
    {&decl::kZoneSpacing, &kRebarTransverse, "Spacing,in", "Spacing,mm"},
    {&decl::kZoneArea, &kRebarTransverse, "Steel Area,in2/ft", "Steel Area,mm2/mm"},
    {&decl::kZoneLength, &kRebarTransverse, "Length,ft", "Length,m"},
    // Generate Load Tables (a US design's).
    {&decl::kLoadTableSpacings[0], &kLoadTables, "Spacing,ft", "Spacing,ft", "A."},
    {&decl::kLoadTableSpacings[1], &kLoadTables, "Spacing,ft", "Spacing,ft", "B."},
    {&decl::kLoadTableSpacings[2], &kLoadTables, "Spacing,ft", "Spacing,ft", "C."},
    {&decl::kLoadTableSpacings[3], &kLoadTables, "Spacing,ft", "Spacing,ft", "D."},
    {&decl::kLoadTableSlabs[0], &kLoadTables, "Tslab,in", "Tslab,in", "A."},
    {&decl::kLoadTableSlabs[1], &kLoadTables, "Tslab,in", "Tslab,in", "B."},
    {&decl::kLoadTableSlabs[2], &kLoadTables, "Tslab,in", "Tslab,in", "C."},
    {&decl::kLoadTableSlabs[3], &kLoadTables, "Tslab,in", "Tslab,in", "D."},
    {&decl::kLoadTableFciMin, &kLoadTables, "Min:", "Min:", "f'ci,ksi"},
    {&decl::kLoadTableFciMax, &kLoadTables, "Max:", "Max:", "f'ci,ksi"},
    {&decl::kLoadTableStrandsMin, &kLoadTables, "Min.", "Min.", "No. Strands"},
    {&decl::kLoadTableStrandsMax, &kLoadTables, "Max.", "Max.", "No. Strands"},
    {&decl::kLoadTableSpanMin, &kLoadTables, "Min:", "Min:", "Span Range,ft"},
    {&decl::kLoadTableSpanMax, &kLoadTables, "Max:", "Max:", "Span Range,ft"},
    {&decl::kLoadTableSpanInc, &kLoadTables, "Inc:", "Inc:", "Span Range,ft"},
};

/// `text` without the colon that ends it.
std::string WithoutColon(std::string text) {
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    // Every trailing ':' and ' ' is dropped, not just one colon, so "Beam :" becomes "Beam" and
    // "Release,ksi" is unchanged; text made only of colons and spaces becomes empty.
    return text;
}

}  // namespace

// The span views the static array itself, so it stays valid for the life of the program and needs
// no copy.
std::span<const DialogWay* const> DialogWays() {
    return kWays;
}

// Only upward links exist, so the test walks from `way` through each `from` until a menu item's
// nullptr ends it. For `kStrandTemplate` and `kPretensioning` the walk goes `kStrandTemplate` →
// `kLayoutAndPull` → `kPretensioning` and returns true.
bool OpensWithin(const DialogWay& way, const DialogWay& dialog) {
    for (const DialogWay* w = &way; w; w = w->from) {
        // Identity, not contents, decides: a separate `DialogWay` with equal texts would not
        // match.
        if (w == &dialog) return true;
    }
    // Reached once the menu item at the top has been passed without meeting `dialog`.
    // `OpensWithin(kMaterials, kLossParameters)` is false, because a parent never lies within its
    // child.
    return false;
}

// The text is built recursively from the top: the menu item's text, then " > " and the button for
// each level down. For `kVehicle1` this gives "Loads... > Properties... of Vehicle 1", and for
// `kStrandTemplate` it gives "Prestressing (Pretensioning)... > Layout and Pull... > Edit
// Template...".
std::string WayText(const DialogWay& way) {
    // A way with no `from` is a menu item, and it ends the recursion with its own item text.
    if (!way.from) return way.item;
    // `*way.beside` tests the first character, so `beside` must be a non-null string; an empty one
    // adds nothing, and a non-empty one tells apart buttons that share a text, as with "Layout..."
    // of "Girder Rebar" and of "Deck Rebar".
    return WayText(*way.from) + " > " + way.button +
           (*way.beside ? std::string(" of ") + way.beside : std::string());
}

// Exposes every label row in table order, including fields that appear under more than one label.
std::span<const FieldLabel> FieldLabels() {
    // The span views static storage and stays valid; the row addresses are the same ones `LabelOf`
    // returns.
    return kLabels;
}

// The map is a function-local static, so it is built on first use and that first build is
// synchronized by the language; later calls only read it.
const FieldLabel* LabelOf(const platform::DeclaredField& field) {
    // Every ranged value of a design asks its way when the design is read: the table by field,
    // a field's first label where it has several.
    static const std::unordered_map<const platform::DeclaredField*, const FieldLabel*> byField =
        [] {
            // Keyed by the address of the `DeclaredField`, so a field is found only through the
            // very object the table names.
            std::unordered_map<const platform::DeclaredField*, const FieldLabel*> map;
            // `emplace` leaves an existing key alone, so where a field appears in several rows the
            // first row in `kLabels` wins.
            for (const FieldLabel& l : kLabels) map.emplace(l.field, &l);
            // The lambda runs exactly once, at the static's initialization, and its map is moved
            // into `byField`.
            return map;
        }();
    // A field missing from `kLabels` simply isn't in the map, which is how "no dialog shows it" is
    // detected.
    const auto it = byField.find(&field);
    // nullptr tells callers that no dialog shows this field; `WayOf` and `FieldWayText` both treat
    // that as "skip".
    return it == byField.end() ? nullptr : it->second;
}

// Delegates to `LabelOf`, so the dialog reported is the one of the field's first label row.
const DialogWay* WayOf(const platform::DeclaredField& field) {
    // One hash lookup; for `decl::kSpanLength` this finds the Span Layout row.
    const FieldLabel* label = LabelOf(field);
    // A field with no label has no dialog either, so nullptr passes through.
    return label ? label->way : nullptr;
}

// For `kDeckUltimateShrinkage` in US units this traces as follows: the own label "e-su" is quoted;
// then `of` = "Restraining Moment|Deck:" splits at '|' into "Restraining Moment" and "Deck:". The
// result is "e-su" of "Restraining Moment", "Deck", each part in double quotes.
std::string QuotedLabel(const FieldLabel& label, bool metric) {
    // The label's colon is removed before quoting, so "Beam Spac,ft:" reads as "Beam Spac,ft".
    std::string own = WithoutColon(label.Label(metric));
    // This runs after the colon strip and removes a single '#', turning the heading "HLoc#" of
    // numbered columns into "HLoc".
    if (!own.empty() && own.back() == '#') own.pop_back();  // the numbered columns
    std::string text = "\"" + own + "\"";
    // `Of` falls back to the US `of` when no metric variant is set, and `of` defaults to "", so a
    // row without group labels skips the loop entirely.
    std::string_view of = label.Of(metric);
    // `first` picks " of " for the first group label and ", " for every later one.
    for (bool first = true; !of.empty(); first = false) {
        // `npos` marks the last segment; `substr(0, npos)` then takes the whole remainder.
        const std::size_t bar = of.find('|');
        // The opening quote of the segment is written here and closed after the segment's text.
        text.append(first ? " of \"" : ", \"");
        // Each segment loses its own colon, as the field's label did: "Beam:" becomes "Beam".
        text.append(WithoutColon(std::string(of.substr(0, bar))));
        text.push_back('"');
        // Past the last bar the whole rest is consumed, which empties `of` and ends the loop;
        // otherwise the bar itself is skipped too.
        of.remove_prefix(bar == std::string_view::npos ? of.size() : bar + 1);
    }
    // An example without group labels: `kSectionHeight` in metric units gives "Height,m" in
    // quotes.
    return text;
}

// Builds "way > label, label or label". `way` may be nullptr, and then the dialog of the first
// field that has a label is used.
std::string FieldWayText(const DialogWay* way,
                         std::span<const platform::DeclaredField* const> fields, bool metric,
                         bool orLast) {
    // Labels are kept in first-seen order, so the message names the fields in the order the caller
    // passed them.
    std::vector<std::string> labels;
    // Null entries and fields with no label are skipped rather than failing, so a mixed list still
    // yields text.
    for (const platform::DeclaredField* field : fields) {
        // `LabelOf` is called only for non-null pointers because it takes a reference.
        const FieldLabel* label = field ? LabelOf(*field) : nullptr;
        if (!label) continue;
        // Only the first labelled field sets the way; later fields do not change it.
        if (!way) way = label->way;
        const std::string quoted = QuotedLabel(*label, metric);
        // Duplicates are removed by their quoted text, not by field. `kStrandArea` and
        // `kStrandFpu` both quote as "Strand type" of "Pretensioning", so they are named once.
        if (std::find(labels.begin(), labels.end(), quoted) == labels.end())
            labels.push_back(quoted);
    }
    // With no `way` given and no labelled field, there is nothing to point to, and the result is
    // empty.
    if (!way) return {};
    // With no labels collected but a `way` given, the result is the way alone.
    std::string text = WayText(*way);
    // The separators are " > " before the first label, " or " before the last one when `orLast` is
    // set and more than one label exists, and ", " otherwise. Three labels a, b, c give "W > a, b
    // or c", or "W > a, b, c" when `orLast` is false.
    for (std::size_t i = 0; i < labels.size(); ++i)
        text += (i == 0 ? " > " : orLast && i + 1 == labels.size() ? " or " : ", ") + labels[i];
    // For example, `FieldWayText(nullptr, {&decl::kSectionHeight}, false)` gives "Bridge Section
    // Geometry... > Properties... > " followed by "Height,in" in quotes.
    return text;
}

// Each way is dereferenced, so every pointer in the list must be non-null; an empty list gives "".
std::string WaysText(std::initializer_list<const DialogWay*> ways) {
    std::string text;
    // A range-for gives no index, so `i` tracks the position that chooses the separator.
    std::size_t i = 0;
    for (const DialogWay* way : ways) {
        // There is no separator before the first way, " or " before the last, and ", " between.
        // {`kMaterials`, `kSectionProperties`} gives "Materials... or Bridge Section Geometry... >
        // Properties...", and three ways read "A, B or C".
        text += (i == 0 ? "" : i + 1 == ways.size() ? " or " : ", ") + WayText(*way);
        ++i;
    }
    // A single way comes back as its plain `WayText`, with no "or".
    return text;
}

}  // namespace kordel
