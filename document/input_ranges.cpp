#include "document/input_ranges.h"

#include <algorithm>
#include <cmath>

#include "document/field_ranges.h"
#include "document/kordel_doc.h"
#include "document/stored_design.h"

namespace kordel {

namespace {

using platform::NumberRange;

/// Takes each ranged value as the walk meets it.
class RangedValueSink {
  public:
    virtual ~RangedValueSink() = default;
    virtual void Take(const RangedValue& v) = 0;
    /// True once the walk may stop.
    virtual bool Done() const { return false; }
};

/// Walks the ranged values of a design into a sink.
class RangeWalk {
  public:
    RangeWalk(RangedValueSink& sink, RangeScope scope) : m_sink(sink), m_scope(scope) {}

    bool Done() const { return m_sink.Done(); }

    /// Whether values that `inUse` enables are walked: when it holds, or for every value.
    bool On(bool inUse) const { return inUse || m_scope == RangeScope::Every; }

    void operator()(const double& v, const NumberRange& range, const FieldName& name,
                    bool whole = false) {
        if (!Done()) m_sink.Take({&v, v, range, name, whole});
    }
    void operator()(const float& v, const NumberRange& range, const FieldName& name,
                    bool whole = false) {
        if (!Done()) m_sink.Take({&v, static_cast<double>(v), range, name, whole, true});
    }

  private:
    RangedValueSink& m_sink;
    RangeScope m_scope;
};

/// The used entries of a count, held within the array's `size`.
int Used(int count, int size) {
    return std::clamp(count, 0, size);
}

/// Vehicle `number` of the design (1 or 2): its axles in use, lane loads, tandem and multiplier.
void WalkVehicle(RangeWalk& r, const LiveLoadVehicle& v, int number) {
    for (int a = 0; a < Used(v.m_nAxleCount, kMaxVehicleAxles); ++a) {
        const VehicleAxle& axle = v.m_aAxles[a];
        r(axle.m_dWeight, kAxleWeightKip, {"Axle # of vehicle #, weight (kip)", a + 1, number});
        r(axle.m_dMinSpacing, kAxleSpacingFt,
          {"Axle # of vehicle #, smallest spacing (ft)", a + 1, number});
        r(axle.m_dMaxSpacing, kAxleSpacingFt,
          {"Axle # of vehicle #, largest spacing (ft)", a + 1, number});
    }
    r(v.m_dLaneLoad, kLaneLoad, {"Lane load of vehicle # (klf)", number});
    r(v.m_dLaneMomentLoad, kLaneLoad, {"Lane load for moment of vehicle # (kip)", number});
    r(v.m_dLaneShearLoad, kLaneLoad, {"Lane load for shear of vehicle # (kip)", number});
    r(v.m_dTandemAxle1, kAxleWeightKip, {"First tandem axle of vehicle # (kip)", number});
    r(v.m_dTandemAxle2, kAxleWeightKip, {"Second tandem axle of vehicle # (kip)", number});
    r(v.m_dTandemSpacing, kAxleSpacingFt, {"Tandem spacing of vehicle # (ft)", number});
    r(v.m_dMultiplier, kLoadFactor, {"Multiplier of vehicle #", number});
}

/// Rating vehicle `number` (from 1), a library vehicle as the design keeps it.
void WalkRatingVehicle(RangeWalk& r, const VehicleRecord& v, int number) {
    static constexpr const char* kAxleNames[kAxleValueCount] = {
        "Axle # of rating vehicle #, weight (kip)",
        "Axle # of rating vehicle #, smallest spacing (ft)",
        "Axle # of rating vehicle #, largest spacing (ft)"};
    static constexpr NumberRange kAxleRanges[kAxleValueCount] = {kAxleWeightKip, kAxleSpacingFt,
                                                                 kAxleSpacingFt};
    for (int a = 0; a < Used(v.m_nAxleCount, kMaxVehicleRecordAxles); ++a) {
        for (int k = 0; k < kAxleValueCount; ++k)
            r(v.m_afAxles[a][k], kAxleRanges[k], {kAxleNames[k], a + 1, number});
    }
    r(v.m_fLaneLoad, kLaneLoad, {"Lane load of rating vehicle # (klf)", number});
    r(v.m_fLaneMomentLoad, kLaneLoad, {"Lane load for moment of rating vehicle # (kip)", number});
    r(v.m_fLaneShearLoad, kLaneLoad, {"Lane load for shear of rating vehicle # (kip)", number});
    r(v.m_fTandemAxle1, kAxleWeightKip, {"First tandem axle of rating vehicle # (kip)", number});
    r(v.m_fTandemAxle2, kAxleWeightKip, {"Second tandem axle of rating vehicle # (kip)", number});
    r(v.m_fTandemSpacing, kAxleSpacingFt, {"Tandem spacing of rating vehicle # (ft)", number});
}

/// The girder section's coordinates as Section Coordinates takes them: the outline, the void
/// and the circular voids.
void WalkSectionCoordinates(RangeWalk& r, const SectionModel& d) {
    for (int i = 0; i < Used(d.m_nOutlinePointCount, kMaxOutlinePoints); ++i) {
        r(d.m_adOutline[i][0], kSignedDimensionIn, {"Outline point #, x (in)", i + 1});
        r(d.m_adOutline[i][1], kSignedDimensionIn, {"Outline point #, y (in)", i + 1});
    }
    for (int i = 0; i < Used(d.m_nVoidPointCount, kMaxOutlinePoints); ++i) {
        r(d.m_adVoidOutline[i][0], kSignedDimensionIn, {"Void outline point #, x (in)", i + 1});
        r(d.m_adVoidOutline[i][1], kSignedDimensionIn, {"Void outline point #, y (in)", i + 1});
    }
    for (int i = 0; i < Used(d.m_nCircularVoidCount, kMaxCircularVoids); ++i) {
        r(d.m_adCircularVoid[i][0], kSignedDimensionIn, {"Circular void #, x (in)", i + 1});
        r(d.m_adCircularVoid[i][1], kSignedDimensionIn, {"Circular void #, y (in)", i + 1});
        r(d.m_adCircularVoid[i][2], kDimensionIn, {"Circular void #, radius (in)", i + 1});
    }
}

/// The strand template's rows as its dialog takes them: whole counts of positions, elevations
/// and locations in the girder.
void WalkStrandTemplate(RangeWalk& r, const SectionModel& d) {
    const int templateRows = Used(d.m_nTemplateRowCount, kMaxTemplateRows);
    const int locations = Used(d.m_nTemplateColumnCount, kMaxTemplateLocations);
    for (int t = 0; t < templateRows; ++t) {
        const double* row = d.m_adStrandTemplate[t];
        r(row[kTemplatePositions], kTemplatePositionRange,
          {"Strand template row #, strand positions", t + 1}, true);
        r(row[kTemplateDrapedPositions], kTemplatePositionRange,
          {"Strand template row #, draped strand positions", t + 1}, true);
        r(row[kTemplateElevation], kDimensionIn, {"Strand template row #, elevation (in)", t + 1});
        for (int c = 0; c < locations; ++c) {
            r(row[kTemplateFirstLocation + c], kDimensionIn,
              {"Strand template row #, location # (in)", t + 1, c + 1});
        }
    }
}

/// Every ranged value of `d` in use, dialog by dialog. `Design` is the document or the copy a
/// load reads into; both hold the same members.
template <class Design>
void WalkRangedValues(RangeWalk& r, const Design& d) {
    // The constructor's design: no units, no design code, nothing entered yet.
    if (!r.On(d.m_nUnits != kChoiceNotSet)) return;

    // ---- Span Layout: the spans of the chain, from slot 1
    for (int s = 1; s <= Used(d.m_nSpans, kMaxSpanSlots - 1); ++s) {
        r(d.m_adSpanLength[s], kSpanLengthFt, {"Length of span # (ft)", s});
        r(d.m_adSpanGirderLength[s], kSpanLengthFt, {"Girder length of span # (ft)", s});
        r(d.m_adGirderOffsetLeft[s], kOffsetFt, {"Girder offset of span # (ft)", s});
        // A chain's bearings lie on their girders, as Span Layout has them. A simple span
        // converted from the first file layouts holds its bearings at half the difference of
        // span and girder, below 0 where the girder is the longer; the span layout of a simple
        // span is not edited, and the analysis sets it from the girder and the design span.
        const NumberRange pad = d.m_bContinuous != 0 ? kAlongSpanFt : kOffsetFt;
        r(d.m_adPadOffsetLeft[s], pad, {"Left bearing offset of span # (ft)", s});
        r(d.m_adPadOffsetRight[s], pad, {"Right bearing offset of span # (ft)", s});
    }

    // ---- Geometry
    const bool severalBeams = d.m_nBeams > 1;
    const bool exterior = d.m_nGirderLocation == kGirderExterior;
    r(d.m_dDesignSpan, kSpanLengthFt, "Design span (ft)");
    if (r.On(severalBeams)) r(d.m_dBeamSpacing, kOffsetFt, "Beam spacing (ft)");
    r(d.m_dReleaseSpan, kAlongSpanFt, "Release span (ft)");
    if (r.On(d.m_nSpecification == kSpecLrfd)) r(d.m_dSkewAngle, kSkewDeg, "Skew angle (degrees)");
    if (r.On(d.m_bCompositeDeck != 0)) {
        r(d.m_dDeckThickness, kDimensionIn, "Deck thickness (in)");
        r(d.m_dHaunchThickness, kSignedDimensionIn, "Haunch thickness (in)");
        r(d.m_dDeckWidth, kDimensionIn, "Deck width (in)");
        r(d.m_dHaunchWidth, kDimensionIn, "Haunch width (in)");
        r(d.m_dOverlayThickness, kDimensionIn, "Overlay thickness (in)");
        r(d.m_dWearingSurfaceThickness, kDimensionIn, "Wearing surface thickness (in)");
    }
    r(d.m_dGirderLength, kSpanLengthFt, "Girder length (ft)");
    if (r.On(exterior && severalBeams)) {
        r(d.m_dDe, kOffsetFt, "Distance de from the exterior web to the curb (ft)");
        r(d.m_dOverhang, kAcrossBridgeFt, "Deck overhang (ft)");
    }
    r(d.m_dBearingPadLength, kDimensionIn, "Bearing pad length (in)");
    r(d.m_dBridgeWidth, kAcrossBridgeFt, "Bridge width (ft)");
    r(d.m_dCurbToCurb, kAcrossBridgeFt, "Curb-to-curb width (ft)");
    if (r.On(d.m_bIncludeEndBlocks != 0)) {
        r(d.m_dEndBlockLength, kAlongSpanFt, "End block length (ft)");
        if (r.On(d.m_nSectionType == kSectionIGirder)) {
            r(d.m_dEndBlockWidth, kDimensionIn, "End block width (in)");
            r(d.m_dEndBlockTransition, kAlongSpanFt, "End block transition (ft)");
        }
    }

    // ---- Girder Segment Details, for a girder of several segments: a segment has a length, a
    // closure pour may be left out
    const int segments = r.On(d.m_nSegments > 1) ? Used(d.m_nSegments, kMaxSegments) : 0;
    for (int i = 0; i < segments; ++i) {
        r(d.m_adSegments[i][kSegmentLength], kSpanLengthFt,
          {"Girder segment # length (ft)", i + 1});
        if (i + 1 < segments) {
            r(d.m_adSegments[i][kSegmentClosure], kAlongSpanFt,
              {"Closure pour # length (ft)", i + 1});
        }
    }

    // ---- Section Coordinates and the strand template
    WalkSectionCoordinates(r, d);
    WalkStrandTemplate(r, d);
    const int templateRows = Used(d.m_nTemplateRowCount, kMaxTemplateRows);

    // ---- Materials: what the choices made leave enabled
    const bool postTensioned = d.m_nPrestressType == kPostTensioned;
    r(d.m_dBeamFc, kConcreteStrengthKsi, "Girder f'c (ksi)");
    r(d.m_dBeamFci, kConcreteStrengthKsi, "Girder f'ci (ksi)");
    r(d.m_dBeamDensity, kUnitWeightKcf, "Girder concrete unit weight (kcf)");
    if (r.On(d.m_bCompositeDeck != 0 || d.m_nSectionType == kSectionDeckedBulbTee)) {
        r(d.m_dDeckFc, kConcreteStrengthKsi, "Deck f'c (ksi)");
        r(d.m_dDeckDensity, kUnitWeightKcf, "Deck concrete unit weight (kcf)");
    }
    if (r.On(d.m_nEcMethod == kEcSpecified)) {
        r(d.m_dBeamEci, kModulusKsi, "Girder Eci (ksi)");
        r(d.m_dBeamEc, kModulusKsi, "Girder Ec (ksi)");
        r(d.m_dDeckEc, kModulusKsi, "Deck Ec (ksi)");
    }
    if (r.On(d.m_nEcMethod != kEcSpecified)) {
        r(d.m_dEcFactor, kFormulaFactor, "Ec factor");
        r(d.m_dEcUnitWeight, kUnitWeightKcf, "Unit weight of the Ec equation (kcf)");
        r(d.m_dEctFactor, kFormulaFactor, "Ect factor");
        r(d.m_dWct, kUnitWeightKcf, "Unit weight of the deck Ec equation (kcf)");
    }
    if (r.On(d.m_bContinuous != 0)) {
        r(d.m_dAgeAtContinuity, kAgeDays, "Girder age at continuity (days)");
        r(d.m_dAgeAtDeckCasting, kAgeDays, "Girder age at deck casting (days)");
        r(d.m_dBeamUltimateShrinkage, kShrinkageStrain,
          "Ultimate shrinkage of the girder (x 10^-6)");
        r(d.m_dUltimateCreep, kCreepCoefficient, "Ultimate creep coefficient");
        r(d.m_dDeckUltimateShrinkage, kShrinkageStrain, "Ultimate shrinkage of the deck (x 10^-6)");
    }
    if (r.On(d.m_nLossMode == kLossesSpecified)) {
        r(d.m_dSpecifiedReleaseLoss, kPercent, "Specified loss at release (percent)");
        r(d.m_dSpecifiedFinalLoss, kPercent, "Specified final loss (percent)");
    }
    r(d.m_dDevLengthFactor, kCodeMultiplier, "Development length factor");
    r(d.m_dTransferLengthFactor, kTransferLengthFactor,
      "Transfer length factor (strand diameters)");
    if (r.On(postTensioned && d.m_nTendonLossMode == kLossesSpecified)) {
        r(d.m_dPTSpecifiedReleaseLoss, kPercent, "Specified tendon loss at release (percent)");
        r(d.m_dPTSpecifiedFinalLoss, kPercent, "Specified final tendon loss (percent)");
    }
    r(d.m_dStirrupFy, kSteelStrengthKsi, "Stirrup fy (ksi)");
    r(d.m_dLongitudinalFy, kSteelStrengthKsi, "Longitudinal bar fy (ksi)");

    // ---- Loads
    r(d.m_dSelfWeightMultiplier, kSelfWeightMultiplier, "Self-weight multiplier");
    if (r.On(d.m_bDiaphragmAtUserLocation != 0))
        r(d.m_dDiaphragmUserLocation, kAlongSpanFt, "Diaphragm location (ft)");
    if (r.On(d.m_bDiaphragmAtUserLocation != 0 || d.m_bDiaphragmAtQuarter != 0 ||
             d.m_bDiaphragmAtThird != 0 || d.m_bDiaphragmAtHalf != 0))
        r(d.m_dDiaphragmWeight, NotNegative(Quantity::Force), "Diaphragm weight (kip)");
    r(d.m_dOtherNonCompositeLoad, AnyOf(Quantity::Force), "Other non-composite dead load (klf)");
    if (r.On(d.m_nBarrierLoadMode == kLoadConstant))
        r(d.m_dBarrierLoad, NotNegative(Quantity::Force), "Barrier load (klf)");
    if (r.On(d.m_nBarrierLoadMode != kLoadConstant)) {
        r(d.m_dBarrierWeight, NotNegative(Quantity::Force), "Barrier weight (klf)");
    }
    if (r.On(d.m_nFwsLoadMode == kLoadConstant))
        r(d.m_dWearingSurfaceLoad, NotNegative(Quantity::Force), "Wearing surface load (klf)");
    if (r.On(d.m_nFwsLoadMode != kLoadConstant)) {
        r(d.m_dFwsPressure, NotNegative(Quantity::Force), "Wearing surface pressure (ksf)");
    }
    if (r.On(d.m_bCompositeDeck != 0))
        r(d.m_dOtherCompositeLoad, AnyOf(Quantity::Force), "Other composite dead load (klf)");
    if (r.On(d.m_recVehicle1.m_bIncluded != 0 && d.m_nVehicle1ImpactMode == kValueSpecified)) {
        r(d.m_dVehicle1ImpactSpecified, kImpactFraction, "Specified impact of vehicle 1");
    }
    if (r.On(d.m_recVehicle2.m_bIncluded != 0 && d.m_nVehicle2ImpactMode == kValueSpecified)) {
        r(d.m_dVehicle2ImpactSpecified, kImpactFraction, "Specified impact of vehicle 2");
    }
    r(d.m_dPedestrianLoad, NotNegative(Quantity::Force), "Pedestrian load (klf)");
    r(d.m_dDeflLimitRatio, kDeflectionRatio, "Deflection limit ratio");
    if (r.On(severalBeams && d.m_nDistFactorMode == kValueSpecified)) {
        r(d.m_dUserDfMoment, kDistributionFactor, "Specified distribution factor for moment");
        r(d.m_dUserDfShear, kDistributionFactor, "Specified distribution factor for shear");
        r(d.m_dUserDfFatigue, kDistributionFactor, "Specified distribution factor for fatigue");
    }

    // ---- Live-load vehicles included (Vehicle Properties) and the rating vehicles
    if (r.On(d.m_recVehicle1.m_bIncluded != 0)) WalkVehicle(r, d.m_recVehicle1, 1);
    if (r.On(d.m_recVehicle2.m_bIncluded != 0)) WalkVehicle(r, d.m_recVehicle2, 2);
    for (int v = 0; v < Used(d.m_nRatingVehicleCount, kMaxAdditionalVehicles); ++v)
        WalkRatingVehicle(r, d.m_aRatingVehicles[v], v + 1);

    // ---- Losses
    r(d.m_dVolumeToSurface, kPositiveDimensionIn, "Girder volume-to-surface ratio (in)");
    if (r.On(d.m_nDeckVolumeToSurfaceMode == kDeckVolumeToSurfaceEntered)) {
        r(d.m_dDeckVolumeToSurface, kPositiveDimensionIn, "Deck volume-to-surface ratio (in)");
    }
    r(d.m_dRelativeHumidity, kPercent, "Relative humidity (percent)");
    r(d.m_dTransferAge, kLoadingAgeDays, "Girder age at transfer (days)");
    r(d.m_dFinalAge, kAgeDays, "Final age (days)");
    r(d.m_dPtAnchorSet, kDimensionIn, "Anchor set (in)");
    r(d.m_dPtWobbleK, kWobblePerFt, "Wobble coefficient K (1/ft)");
    r(d.m_dPtFrictionMu, kFraction, "Friction coefficient mu");
    r(d.m_fDeckForcePercent, kPercent, "Deck force (percent)");

    // ---- Cracking moment factors, rupture factors, camber multipliers
    r(d.m_fMcrGamma1, kCodeMultiplier, "Cracking moment factor gamma1");
    r(d.m_fMcrGamma2, kCodeMultiplier, "Cracking moment factor gamma2");
    r(d.m_fMcrGamma3, kYieldToTensileRatio, "Cracking moment factor gamma3");
    r(d.m_fFrGeneric, kRuptureFactor, "Rupture coefficient, normal weight");
    r(d.m_fFrMinReinf, kRuptureFactor, "Rupture coefficient, minimum reinforcement");
    r(d.m_fFrShear, kRuptureFactor, "Rupture coefficient, shear");
    r(d.m_fFrSandLightweight, kRuptureFactor, "Rupture coefficient, sand-lightweight");
    r(d.m_fFrAllLightweight, kRuptureFactor, "Rupture coefficient, all-lightweight");
    for (int i = 0; i < kCamberMultiplierCount; ++i)
        r(d.m_adCamberMultiplierInput[i], kCamberMultiplier,
          {"Camber multiplier # as entered", i + 1});

    // ---- Stress limits: the coefficients of sqrt(f'c) or of f'c
    // (Only a limit "specified" takes its coefficient as entered.)
    if (r.On(d.m_nReleaseTensionLimit == kReleaseTensionSpecified))
        r(d.m_dReleaseTensionCoef, kTensionCoefficient, "Release tension coefficient");
    if (r.On(d.m_nReleaseCompressionLimit == kCompressionSpecified)) {
        r(d.m_dReleaseCompressionCoef, kCompressionCoefficient, "Release compression coefficient");
    }
    if (r.On(d.m_nFinalTensionLimitPermanent == kFinalTensionSpecified)) {
        r(d.m_dFinalTensionCoefPermanent, kTensionCoefficient,
          "Final tension coefficient, permanent loads");
    }
    if (r.On(d.m_nFinalTensionLimitAllLoads == kFinalTensionSpecified)) {
        r(d.m_dFinalTensionCoefAllLoads, kTensionCoefficient,
          "Final tension coefficient, all loads");
    }
    if (r.On(d.m_nFinalCompressionLimitPermanent == kCompressionSpecified)) {
        r(d.m_dFinalCompressionCoefPermanent, kCompressionCoefficient,
          "Final compression coefficient, permanent loads");
    }
    if (r.On(d.m_nFinalCompressionLimitAllLoads == kCompressionSpecified)) {
        r(d.m_dFinalCompressionCoefAllLoads, kCompressionCoefficient,
          "Final compression coefficient, all loads");
    }
    if (r.On(d.m_nFinalCompressionLimitHalfPermanentLL == kCompressionSpecified)) {
        r(d.m_dFinalCompressionCoefHalfPermanentLL, kCompressionCoefficient,
          "Final compression coefficient, live load and half the permanent loads");
    }

    // ---- Load and resistance factors (entered unless the code's are taken), analysis options
    if (r.On(d.m_bAutoFactors == 0)) {
        r(d.m_dServiceILiveLoadFactor, kLoadFactor, "Service I live-load factor");
        r(d.m_dServiceIIILiveLoadFactor, kLoadFactor, "Service III live-load factor");
        r(d.m_dStrengthIDeadLoadFactor, kLoadFactor, "Strength I dead-load factor");
        r(d.m_dStrengthIWearingSurfaceFactor, kLoadFactor, "Strength I wearing-surface factor");
        r(d.m_dStrengthILiveLoadFactor, kLoadFactor, "Strength I live-load factor");
        r(d.m_dStrengthIIDeadLoadFactor, kLoadFactor, "Strength II dead-load factor");
        r(d.m_dStrengthIIWearingSurfaceFactor, kLoadFactor, "Strength II wearing-surface factor");
        r(d.m_dStrengthIILiveLoadFactor, kLoadFactor, "Strength II live-load factor");
        r(d.m_dPhiShear, kResistanceFactor, "Resistance factor for shear");
        r(d.m_dPhiFlexure, kResistanceFactor, "Resistance factor for flexure");
    }
    r(d.m_dLoadModDuctility, kLoadModifier, "Load modifier for ductility");
    r(d.m_dLoadModRedundancy, kLoadModifier, "Load modifier for redundancy");
    r(d.m_dLoadModImportance, kLoadModifier, "Load modifier for importance");
    if (r.On(d.m_nEffWidthMethod == kEffWidthUser))
        r(d.m_dUserEffWidth, kPositiveDimensionIn, "Specified effective width (in)");
    r(d.m_dRestrainingMomentFactor, kLoadFactor, "Restraining moment factor");

    // ---- Stripping, handling and shipping
    r(d.m_dLiftSupportLeft, kSupportFt, "Left lifting point (ft)");
    r(d.m_dLiftSupportRight, kSupportFt, "Right lifting point (ft)");
    r(d.m_dShipSupportLeft, kSupportFt, "Left truck support (ft)");
    r(d.m_dShipSupportRight, kSupportFt, "Right truck support (ft)");
    r(d.m_dImpactFormSuction, kImpactPercent, "Form suction (percent)");
    r(d.m_dImpactHandling, kImpactPercent, "Handling impact (percent)");
    r(d.m_dImpactShipping, kImpactPercent, "Shipping impact (percent)");
    r(d.m_dTransportStiffness, Positive(Quantity::Force),
      "Transport stiffness (kip-in per radian)");
    r(d.m_dSuperElevation, kSuperElevationRad, "Superelevation (radian)");
    r(d.m_dBeamCgAboveRoad, kPositiveDimensionIn, "Girder centroid above the road (in)");
    r(d.m_dRollCenterAboveRoad, kPositiveDimensionIn, "Roll centre above the road (in)");
    r(d.m_dDualTireDistance, kPositiveDimensionIn, "Dual tire distance (in)");

    // ---- Pretensioning: the pulls, the drape point, the pattern's levels, a force entry
    // The highest pull is the strand's own (Materials): stress-relieved strand is pulled less.
    const int strandKind = d.m_nStrandKind;
    r(d.m_dTopPullFraction, TopPullFractionRange(strandKind), "Pull fraction of the top strands");
    r(d.m_dPullFraction, PullFractionRange(strandKind), "Pull fraction of the strands");
    if (r.On(d.m_nPatternType == kPatternDraped)) {
        if (r.On(d.m_nDrapePointMode == kDrapeByDistance))
            r(d.m_dDrapePointDistance, kSpanLengthFt, "Drape point distance (ft)");
        if (r.On(d.m_nDrapePointMode != kDrapeByDistance)) {
            r(d.m_dDrapeFraction, kDrapeFraction, "Drape point as a fraction of the span");
        }
    }
    if (r.On(d.m_nPretensionEntryMode == kEntryStrandPattern)) {
        for (int row = 0; row < templateRows; ++row) {
            r(d.m_aEndRows[row][kRowStraightCount], kStrandsInALevel,
              {"Strand pattern row # at the end, straight strands", row + 1});
            r(d.m_aEndRows[row][kRowDrapedCount], kStrandsInALevel,
              {"Strand pattern row # at the end, draped strands", row + 1});
            r(d.m_aDrapeRows[row][kRowDrapedCount], kStrandsInALevel,
              {"Strand pattern row # at the drape point, draped strands", row + 1});
            r(d.m_aDrapeRows[row][kRowDrapedElevation], kDimensionIn,
              {"Strand pattern row # at the drape point, draped strand elevation (in)", row + 1});
        }
    }
    if (r.On(d.m_nPretensionEntryMode != kEntryStrandPattern)) {
        r(d.m_dPForceJacking, Positive(Quantity::Force), "Jacking force (kip)");
        r(d.m_dPForceCgEnd, kDimensionIn, "Force entry strand centroid at the girder end (in)");
        r(d.m_dPForceCgMid, kDimensionIn, "Force entry strand centroid at midspan (in)");
    }
    r(d.m_dDesignTopStrandCount, kDesignTopStrands, "Top strands of the strand design");

    // ---- Strand List and Debonding: the groups in use
    r(d.m_dDebondLengthStep, kSpanLengthFt, "Debonding length step (ft)");
    for (int g = 0; g < Used(d.m_nStrandGroupCount, kMaxStrandGroups); ++g) {
        const StrandGroup& group = d.m_aStrandGroup[g];
        r(group[kGroupDebondEnd], kAlongSpanFt,
          {"Strand group #, debonded length at the end (ft)", g + 1});
        r(group[kGroupDebondMid], kAlongSpanFt,
          {"Strand group #, debonded length about midspan (ft)", g + 1});
        r(group[kGroupPullFraction], TopPullFractionRange(strandKind),
          {"Strand group #, pull fraction", g + 1});
        r(group[kGroupLocation], kDimensionIn, {"Strand group #, horizontal location (in)", g + 1});
    }

    // ---- Post-tensioning: the tendons in use and their jacking
    const int tendons = r.On(postTensioned) ? Used(d.m_nTendonCount, kMaxTendons) : 0;
    if (tendons > 0) {
        const double basis =
            d.m_nPTJackingBasis == kJackingOfFpu ? d.m_dPTStrandFpu : d.m_dPTStrandFpy;
        r(d.m_dPtJackingFraction, JackingFractionRange(basis, d.m_dPTStrandFpy),
          "Tendon jacking fraction");
    }
    for (int t = 0; t < tendons; ++t) {
        const PostTensioningTendon& T = d.m_aTendons[t];
        r(T.m_fDuctDiameter, kDimensionIn, {"Duct diameter of tendon # (in)", t + 1});
        r(T.m_adProfile[kProfileStart][kProfileCg], kDimensionIn,
          {"Tendon #, centroid height at the end (in)", t + 1});
        r(T.m_adProfile[kProfileVertex][kProfileCg], kDimensionIn,
          {"Tendon #, centroid height at midspan (in)", t + 1});
        r(T.m_adProfile[kProfileStart][kProfileLocation], kSignedDimensionIn,
          {"Tendon #, horizontal location (in)", t + 1});
        r(T.m_fZ, kSignedDimensionIn, {"Profile offset of tendon # (in)", t + 1});
    }

    // ---- Longitudinal Rebar: the layout rows of the girder and of the deck
    const auto rebarRows = [&](const double(&rows)[kMaxLongitRebarRows][kRebarRowValueCount],
                               int count, const char* bars, const char* elevation,
                               const char* start, const char* end) {
        for (int row = 0; row < Used(count, kMaxLongitRebarRows); ++row) {
            r(rows[row][kRebarRowBars], kBarsInARow, {bars, row + 1}, true);
            r(rows[row][kRebarRowElevation], kDimensionIn, {elevation, row + 1});
            r(rows[row][kRebarRowStart], kAlongSpanFt, {start, row + 1});
            r(rows[row][kRebarRowEnd], kAlongSpanFt, {end, row + 1});
        }
    };
    rebarRows(d.m_adGirderRebarRows, d.m_nGirderRebarRowCount, "Girder bar row #, bars",
              "Girder bar row #, elevation (in)", "Girder bar row #, start (ft)",
              "Girder bar row #, end (ft)");
    rebarRows(d.m_adDeckRebarRows, d.m_nDeckRebarRowCount, "Deck bar row #, bars",
              "Deck bar row #, elevation (in)", "Deck bar row #, start (ft)",
              "Deck bar row #, end (ft)");
    // The individual bars' places across the girder (Edit Rebar List).
    for (int i = 0; i < Used(d.m_nGirderBarCount, kMaxRebarBars); ++i) {
        r(d.m_aGirderBars[i].m_adStart[kBarZ], kSignedDimensionIn,
          {"Girder bar #, transverse location (in)", i + 1});
    }

    // ---- Transverse Rebar: zones as a stirrup layout or as steel areas
    for (int z = 0; z < Used(d.m_nStirrupZoneCount, kMaxStirrupZones); ++z) {
        const double* zone = d.m_adStirrupZones[z];
        if (r.On(d.m_bStirrupLayout != 0)) {
            r(zone[kZoneGap], kAlongSpanFt, {"Stirrup zone #, gap (ft)", z + 1});
            r(zone[kZoneSpaces], kStirrupSpaces, {"Stirrup zone #, spaces", z + 1}, true);
            if (r.On(zone[kZoneSpaces] > 0)) {
                r(zone[kZoneSpacing], kPositiveDimensionIn,
                  {"Stirrup zone #, spacing (in)", z + 1});
            }
        }
        if (r.On(d.m_bStirrupLayout == 0)) {
            r(zone[kZoneArea], kZoneSteelAreaIn2PerFt, {"Stirrup zone #, area (in2/ft)", z + 1});
            r(zone[kZoneLength], kAlongSpanFt, {"Stirrup zone #, length (ft)", z + 1});
        }
    }
}

/// Keeps every value.
class AllValues : public RangedValueSink {
  public:
    void Take(const RangedValue& v) override { values.push_back(v); }
    std::vector<RangedValue> values;
};

/// Keeps the refusal of the first value outside its range.
class FirstFault : public RangedValueSink {
  public:
    void Take(const RangedValue& v) override {
        if (fault || (v.range.Holds(v.value) && (!v.whole || v.value == std::floor(v.value))))
            return;
        fault = RangeFault(v.value, v.range, v.name.Text(), v.whole);
    }
    bool Done() const override { return fault.has_value(); }
    std::optional<std::string> fault;
};

template <class Design>
std::optional<std::string> FirstFaultOf(const Design& design) {
    FirstFault sink;
    RangeWalk walk(sink, RangeScope::InUse);
    WalkRangedValues(walk, design);
    return sink.fault;
}

}  // namespace

std::vector<RangedValue> RangedValues(const CKordelDoc& design, RangeScope scope) {
    AllValues sink;
    RangeWalk walk(sink, scope);
    WalkRangedValues(walk, design);
    return std::move(sink.values);
}

std::optional<std::string> FirstValueOutOfRange(const CKordelDoc& design) {
    return FirstFaultOf(design);
}

std::optional<std::string> FirstValueOutOfRange(const design_file::StoredDesign& design) {
    return FirstFaultOf(design);
}

std::optional<std::string> FirstSectionValueOutOfRange(const SectionModel& section,
                                                       SectionPart part) {
    FirstFault sink;
    RangeWalk walk(sink, RangeScope::InUse);
    if (part == SectionPart::Coordinates) {
        WalkSectionCoordinates(walk, section);
    } else {
        WalkStrandTemplate(walk, section);
    }
    return sink.fault;
}

}  // namespace kordel
