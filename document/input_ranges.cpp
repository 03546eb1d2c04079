#include "document/input_ranges.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>

#include "document/agreement_rules.h"
#include "document/default_factors.h"
#include "document/field_declarations.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/screen_ways.h"
#include "document/stored_design.h"
#include "document/stress_limit_rules.h"

namespace kordel {

namespace {

using platform::DeclaredField;
using platform::NumberRange;

/// Takes each ranged value as the walk meets it.
class RangedValueSink {
  public:
    virtual ~RangedValueSink() = default;
    virtual void Take(const RangedValue& v) = 0;
    /// True once the walk may stop.
    virtual bool Done() const { return false; }
};

/// The design's members a range is built on.
using Follows = std::initializer_list<const void*>;

/// Walks the ranged values of a design into a sink.
class RangeWalk {
  public:
    RangeWalk(RangedValueSink& sink, RangeScope scope) : m_sink(sink), m_scope(scope) {}

    bool Done() const { return m_sink.Done(); }

    /// Whether values that `inUse` enables are walked: when it holds, or for every value.
    bool On(bool inUse) const { return inUse || m_scope == RangeScope::Every; }

    /// The values walked from here on are those `way` shows, where the same fields show in other
    /// dialogs too (a vehicle's, a deck's bar rows); nullptr: each in the dialog that shows it
    /// (screen_ways.h). `labelled`: the dialog shows them by their labels (a rating vehicle's
    /// are not shown, but listed).
    void Mend(const DialogWay* way, bool labelled = true) {
        m_way = way;
        m_labelled = labelled;
    }

    /// A value of `field`, standing at `place`, in the field's range or in `range` where that
    /// follows other values: those of the members `follows`.
    void operator()(const double& v, const DeclaredField& field, const FieldName& place = "") {
        (*this)(v, field, place, field.range);
    }
    void operator()(const double& v, const DeclaredField& field, const FieldName& place,
                    const NumberRange& range, Follows follows = {}) {
        if (!Done()) Take({&v, v, &field, range, place}, follows);
    }
    void operator()(const float& v, const DeclaredField& field, const FieldName& place = "") {
        (*this)(v, field, place, field.range);
    }
    void operator()(const float& v, const DeclaredField& field, const FieldName& place,
                    const NumberRange& range, Follows follows = {}) {
        if (!Done()) Take({&v, static_cast<double>(v), &field, range, place, true}, follows);
    }
    /// A value of `field` whose whole name is `name`.
    void Named(const double& v, const DeclaredField& field, const FieldName& name) {
        if (!Done()) Take({&v, v, &field, field.range, name, false, false, true});
    }
    void operator()(const int& v, const DeclaredField& field, const FieldName& place = "") {
        (*this)(v, field, place, field.range);
    }
    void operator()(const int& v, const DeclaredField& field, const FieldName& place,
                    const NumberRange& range) {
        if (!Done()) Take({&v, static_cast<double>(v), &field, range, place, false, true});
    }

  private:
    void Take(RangedValue v, Follows follows = {}) {
        v.way = m_way ? m_way : WayOf(*v.field);
        v.labelled = m_labelled;
        std::copy_n(follows.begin(), std::min(follows.size(), v.follows.size()), v.follows.begin());
        m_sink.Take(v);
    }

    RangedValueSink& m_sink;
    RangeScope m_scope;
    const DialogWay* m_way = nullptr;
    bool m_labelled = true;
};

/// The used entries of a count, held within the array's `size`.
int Used(int count, int size) {
    return std::clamp(count, 0, size);
}

/// A vehicle's values as Vehicle Properties takes them: `place` names the vehicle, "axle #"
/// follows it for an axle ("Vehicle 1, axle 2").
template <class Axle, class Number>
void WalkVehicleValues(RangeWalk& r, const char* vehicle, const char* axle, int number,
                       const int& axleCount, int maxAxles, Axle axleAt, const Number& laneLoad,
                       const Number& laneMoment, const Number& laneShear, const Number& tandem1,
                       const Number& tandem2, const Number& tandemSpacing) {
    r(axleCount, decl::kAxleCount, {vehicle, number}, platform::Between(0, maxAxles));
    for (int a = 0; a < Used(axleCount, maxAxles); ++a) {
        const auto& [weight, minSpacing, maxSpacing] = axleAt(a);
        r(weight, decl::kAxleWeight, {axle, number, a + 1});
        r(minSpacing, decl::kAxleMinSpacing, {axle, number, a + 1});
        r(maxSpacing, decl::kAxleMaxSpacing, {axle, number, a + 1});
    }
    r(laneLoad, decl::kLaneLoad, {vehicle, number});
    r(laneMoment, decl::kLaneMomentLoad, {vehicle, number});
    r(laneShear, decl::kLaneShearLoad, {vehicle, number});
    r(tandem1, decl::kTandemAxle1, {vehicle, number});
    r(tandem2, decl::kTandemAxle2, {vehicle, number});
    r(tandemSpacing, decl::kTandemSpacing, {vehicle, number});
}

/// Vehicle `number` of the design (1 or 2): its axles in use, lane loads, tandem and multiplier.
void WalkVehicle(RangeWalk& r, const LiveLoadVehicle& v, int number) {
    r.Mend(number == 1 ? &ways::kVehicle1 : &ways::kVehicle2);
    const auto axle = [&v](int a) {
        const VehicleAxle& x = v.m_aAxles[a];
        return std::tie(x.m_dWeight, x.m_dMinSpacing, x.m_dMaxSpacing);
    };
    WalkVehicleValues(r, "Vehicle #", "Vehicle #, axle #", number, v.m_nAxleCount, kMaxVehicleAxles,
                      axle, v.m_dLaneLoad, v.m_dLaneMomentLoad, v.m_dLaneShearLoad,
                      v.m_dTandemAxle1, v.m_dTandemAxle2, v.m_dTandemSpacing);
    r.Mend(nullptr);
    r(v.m_dMultiplier, number == 1 ? decl::kVehicle1Multiplier : decl::kVehicle2Multiplier);
}

/// Rating vehicle `number` (from 1), a library vehicle as the design keeps it.
void WalkRatingVehicle(RangeWalk& r, const VehicleRecord& v, int number) {
    r.Mend(&ways::kRatingVehicles, false);
    const auto axle = [&v](int a) {
        const float* x = v.m_afAxles[a];
        return std::tie(x[kAxleWeight], x[kAxleMinSpacing], x[kAxleMaxSpacing]);
    };
    WalkVehicleValues(r, "Rating vehicle #", "Rating vehicle #, axle #", number, v.m_nAxleCount,
                      kMaxVehicleRecordAxles, axle, v.m_fLaneLoad, v.m_fLaneMomentLoad,
                      v.m_fLaneShearLoad, v.m_fTandemAxle1, v.m_fTandemAxle2, v.m_fTandemSpacing);
    r.Mend(nullptr);
}

/// The girder section's coordinates as Section Coordinates takes them: the outline, the void
/// and the circular voids.
void WalkSectionCoordinates(RangeWalk& r, const SectionModel& d) {
    r(d.m_nOutlinePointCount, decl::kOutlinePoints);
    r(d.m_nVoidPointCount, decl::kVoidPoints);
    r(d.m_nCircularVoidCount, decl::kCircularVoids);
    for (int i = 0; i < Used(d.m_nOutlinePointCount, kMaxOutlinePoints); ++i) {
        r(d.m_adOutline[i][kPointX], decl::kCoordinateX, {"Outline point #", i + 1});
        r(d.m_adOutline[i][kPointY], decl::kCoordinateY, {"Outline point #", i + 1});
    }
    for (int i = 0; i < Used(d.m_nVoidPointCount, kMaxOutlinePoints); ++i) {
        r(d.m_adVoidOutline[i][kPointX], decl::kCoordinateX, {"Void point #", i + 1});
        r(d.m_adVoidOutline[i][kPointY], decl::kCoordinateY, {"Void point #", i + 1});
    }
    for (int i = 0; i < Used(d.m_nCircularVoidCount, kMaxCircularVoids); ++i) {
        r(d.m_adCircularVoid[i][kVoidCentreX], decl::kCoordinateX, {"Circular void #", i + 1});
        r(d.m_adCircularVoid[i][kVoidCentreY], decl::kCoordinateY, {"Circular void #", i + 1});
        r(d.m_adCircularVoid[i][kVoidRadius], decl::kCircleRadius, {"Circular void #", i + 1});
    }
}

/// Whether `d` holds a girder section: the constructor's design and a section not entered yet
/// have none of its height, area and inertia.
bool HasSection(const SectionModel& d) {
    return d.m_dSectionHeight != 0 || d.m_dSectionArea != 0 || d.m_dSectionIxx != 0;
}

/// The strand template as its dialog takes it: its rows and locations a row, then the rows'
/// whole counts of positions, elevations and locations in the girder. A section with no
/// template (no rows: a library section saved before one was made) has no counts to range.
void WalkStrandTemplate(RangeWalk& r, const SectionModel& d) {
    if (r.On(HasSection(d) && d.m_nTemplateRowCount != 0)) {
        r(d.m_nTemplateRowCount, decl::kTemplateRows, "Strand template");
        r(d.m_nTemplateColumnCount, decl::kTemplateColumns, "Strand template");
    }
    const int templateRows = Used(d.m_nTemplateRowCount, kMaxTemplateRows);
    const int locations = Used(d.m_nTemplateColumnCount, kMaxTemplateLocations);
    for (int t = 0; t < templateRows; ++t) {
        const double* row = d.m_adStrandTemplate[t];
        const FieldName place{"Strand template row #", t + 1};
        r(row[kTemplatePositions], decl::kTemplatePositions, place);
        r(row[kTemplateDrapedPositions], decl::kTemplateDrapedPositions, place);
        r(row[kTemplateElevation], decl::kTemplateElevation, place);
        for (int c = 0; c < locations; ++c) {
            r.Named(row[kTemplateFirstLocation + c], decl::kTemplateLocation,
                    {"Strand template row #, location #", t + 1, c + 1});
        }
    }
}

/// Whose the section's V/S is: a library section's own, or a design's, whose Loss Parameters show
/// it.
enum class VolumeToSurfaceOf { Section, Design };

/// The properties Section Properties takes of a section, the height first: the centroid lies
/// above the bottom and below the top, a flange is no thicker than the section is high.
void WalkSectionProperties(RangeWalk& r, const SectionModel& d, VolumeToSurfaceOf vs) {
    // The constructor's design has no section yet.
    if (!r.On(HasSection(d))) return;
    r(d.m_dSectionHeight, decl::kSectionHeight);
    const Follows height{&d.m_dSectionHeight};
    r(d.m_dSectionYb, decl::kSectionCentroid, "", WithinSectionHeight(d.m_dSectionHeight, true),
      height);
    r(d.m_dSectionArea, decl::kSectionArea);
    r(d.m_dSectionIxx, decl::kSectionInertia);
    r(d.m_dTorsionConstant, decl::kTorsionConstant);
    r(d.m_dBwo, decl::kBwo);
    if (vs == VolumeToSurfaceOf::Section) r(d.m_dVolumeToSurface, decl::kSectionVolumeToSurface);
    r(d.m_fDbtTopFlangeThickness, decl::kDeckingThickness);
    r(d.m_dTopFlangeWidth, decl::kTopFlangeWidth, "",
      TopFlangeWidthRange(vs == VolumeToSurfaceOf::Design));
    r(d.m_dTopFlangeThickness, decl::kTopFlangeThickness, "",
      WithinSectionHeight(d.m_dSectionHeight, false), height);
    r(d.m_dBottomFlangeWidth, decl::kBottomFlangeWidth);
    r(d.m_dBottomFlangeThickness, decl::kBottomFlangeThickness, "",
      WithinSectionHeight(d.m_dSectionHeight, false), height);
    r(d.m_dWebWidth, decl::kWebWidth);
    r(d.m_dWebLocation, decl::kWebLocation);
    r(d.m_dSectionIyy, decl::kSectionIyy);
}

/// Every ranged value of `d` in use, dialog by dialog. `Design` is the document or the copy a
/// load reads into; both hold the same members.
template <class Design>
void WalkRangedValues(RangeWalk& r, const Design& d) {
    // The constructor's design: no units, no design code, nothing entered yet.
    if (!r.On(d.m_nUnits != kChoiceNotSet)) return;

    // ---- Span Layout: the spans of the chain, from slot 1
    if (r.On(d.m_bContinuous != 0)) r(d.m_nSpans, decl::kSpans);
    for (int s = 1; s <= Used(d.m_nSpans, kMaxSpanSlots - 1); ++s) {
        const FieldName span{"Span #", s};
        r(d.m_adSpanLength[s], decl::kSpanLength, span);
        r(d.m_adSpanGirderLength[s], decl::kSpanGirderLength, span);
        r(d.m_adGirderOffsetLeft[s], decl::kGirderOffsetLeft, span);
        // A chain's bearings lie on their girders, as Span Layout has them. A simple span
        // converted from the first file layouts holds its bearings at half the difference of
        // span and girder, below 0 where the girder is the longer; the span layout of a simple
        // span is not edited, and the analysis sets it from the girder and the design span.
        const NumberRange pad = d.m_bContinuous != 0 ? kAlongSpanFt : kOffsetFt;
        r(d.m_adPadOffsetLeft[s], decl::kPadOffsetLeft, span, pad);
        r(d.m_adPadOffsetRight[s], decl::kPadOffsetRight, span, pad);
    }

    // ---- Geometry
    const bool severalBeams = d.m_nBeams > 1;
    const bool exterior = IsExteriorGirder(d);
    r(d.m_dDesignSpan, decl::kDesignSpan);
    if (r.On(severalBeams)) r(d.m_dBeamSpacing, decl::kBeamSpacing);
    r(d.m_dReleaseSpan, decl::kReleaseSpan);
    if (r.On(d.m_nSpecification == kSpecLrfd)) r(d.m_dSkewAngle, decl::kSkewAngle);
    if (r.On(HasCompositeDeck(d))) {
        r(d.m_dDeckThickness, decl::kDeckThickness);
        r(d.m_dHaunchThickness, decl::kHaunchThickness);
        r(d.m_dDeckWidth, decl::kDeckWidth);
    }
    // A decked bulb-tee's flange is taken as its deck, with the rest of the deck entered.
    if (r.On(MayHaveCompositeDeck(d))) {
        r(d.m_dHaunchWidth, decl::kHaunchWidth);
        r(d.m_dOverlayThickness, decl::kOverlayThickness);
        r(d.m_dWearingSurfaceThickness, decl::kWearingSurfaceThickness);
    }
    r(d.m_dGirderLength, decl::kGirderLength);
    if (r.On(exterior && severalBeams)) {
        r(d.m_dDe, decl::kDe);
        r(d.m_dOverhang, decl::kOverhang);
    }
    r(d.m_dBearingPadLength, decl::kBearingPadLength);
    r(d.m_dBridgeWidth, decl::kBridgeWidth);
    r(d.m_dCurbToCurb, decl::kCurbToCurb);
    r(d.m_nBeams, decl::kBeams);
    r(d.m_nLanes, decl::kLanes);
    if (r.On(d.m_bIncludeEndBlocks != 0)) {
        r(d.m_dEndBlockLength, decl::kEndBlockLength);
        if (r.On(d.m_nSectionType == kSectionIGirder)) {
            r(d.m_dEndBlockWidth, decl::kEndBlockWidth);
            r(d.m_dEndBlockTransition, decl::kEndBlockTransition);
        }
    }

    // ---- Girder Segment Details, for a girder of several segments: a segment has a length, a
    // closure pour may be left out
    // (The dialog opens from Geometry for a post-tensioned girder.)
    const int segments = r.On(d.m_nSegments > 1) ? Used(d.m_nSegments, kMaxSegments) : 0;
    if (r.On(d.m_nSegments > 1 || d.m_nPrestressType == kPostTensioned))
        r(d.m_nSegments, decl::kSegments);
    for (int i = 0; i < segments; ++i) {
        // Named as Girder Segment Details names its cells.
        r.Named(d.m_adSegments[i][kSegmentLength], decl::kSegmentLength,
                {"Segment # length", i + 1});
        if (i + 1 < segments) {
            r.Named(d.m_adSegments[i][kSegmentClosure], decl::kClosureLength,
                    {"Closure pour # length", i + 1});
        }
    }

    // ---- Section Properties, Section Coordinates and the strand template
    WalkSectionProperties(r, d, VolumeToSurfaceOf::Design);
    WalkSectionCoordinates(r, d);
    WalkStrandTemplate(r, d);
    const int templateRows = Used(d.m_nTemplateRowCount, kMaxTemplateRows);

    // ---- Materials: what the choices made leave enabled
    const bool postTensioned = d.m_nPrestressType == kPostTensioned;
    r(d.m_dBeamFc, decl::kBeamFc);
    r(d.m_dBeamFci, decl::kBeamFci);
    r(d.m_dBeamDensity, decl::kBeamDensity);
    if (r.On(MayHaveCompositeDeck(d))) {
        r(d.m_dDeckFc, decl::kDeckFc);
        r(d.m_dDeckDensity, decl::kDeckDensity);
    }
    if (r.On(d.m_nEcMethod == kEcSpecified)) {
        r(d.m_dBeamEci, decl::kBeamEci);
        r(d.m_dBeamEc, decl::kBeamEc);
        r(d.m_dDeckEc, decl::kDeckEc);
    }
    if (r.On(d.m_nEcMethod != kEcSpecified)) {
        r(d.m_dEcFactor, decl::kEcFactor);
        r(d.m_dEcUnitWeight, decl::kEcUnitWeight);
        r(d.m_dEctFactor, decl::kEctFactor);
        r(d.m_dWct, decl::kWct);
    }
    r(d.m_dAgeAtDeckCasting, decl::kAgeAtDeckCasting);
    if (r.On(d.m_bContinuous != 0)) {
        r(d.m_dAgeAtContinuity, decl::kAgeAtContinuity);
        r(d.m_dBeamUltimateShrinkage, decl::kBeamUltimateShrinkage);
        r(d.m_dUltimateCreep, decl::kUltimateCreep);
        r(d.m_dDeckUltimateShrinkage, decl::kDeckUltimateShrinkage);
    }
    if (r.On(d.m_nLossMode == kLossesSpecified)) {
        r(d.m_dSpecifiedReleaseLoss, decl::kSpecifiedReleaseLoss);
        r(d.m_dSpecifiedFinalLoss, decl::kSpecifiedFinalLoss);
    }
    r(d.m_dDevLengthFactor, decl::kDevLengthFactor);
    r(d.m_dTransferLengthFactor, decl::kTransferLengthFactor);
    if (r.On(postTensioned && d.m_nTendonLossMode == kLossesSpecified)) {
        r(d.m_dPTSpecifiedReleaseLoss, decl::kPTSpecifiedReleaseLoss);
        r(d.m_dPTSpecifiedFinalLoss, decl::kPTSpecifiedFinalLoss);
    }
    r(d.m_dStirrupFy, decl::kStirrupFy);
    r(d.m_dLongitudinalFy, decl::kLongitudinalFy);
    // The strands, as the strand list gives them (the tendons' with tendons).
    r(d.m_dStrandUnitArea, decl::kStrandArea);
    r(d.m_dStrandDiameter, decl::kStrandDiameter);
    r(d.m_dStrandFpu, decl::kStrandFpu);
    r(d.m_dStrandFpy, decl::kStrandFpy, "", PrestressingFpyRange(d.m_dStrandFpu),
      {&d.m_dStrandFpu});
    r(d.m_dStrandEp, decl::kStrandEp);
    if (r.On(postTensioned)) {
        r(d.m_dPTStrandUnitArea, decl::kTendonStrandArea);
        r(d.m_dPTStrandDiameter, decl::kTendonStrandDiameter);
        r(d.m_dPTStrandFpu, decl::kTendonStrandFpu);
        r(d.m_dPTStrandFpy, decl::kTendonStrandFpy, "", PrestressingFpyRange(d.m_dPTStrandFpu),
          {&d.m_dPTStrandFpu});
        r(d.m_dPTStrandEp, decl::kTendonStrandEp);
    }

    // ---- Loads
    r(d.m_dSelfWeightMultiplier, decl::kSelfWeightMultiplier);
    // The user's diaphragms stand on the span, at a distance from either bearing.
    if (r.On(d.m_bDiaphragmAtUserLocation != 0))
        r(d.m_dDiaphragmUserLocation, decl::kDiaphragmLocation, "",
          WithinDesignSpan(d.m_dDesignSpan), {&d.m_dDesignSpan});
    if (r.On(HasDiaphragms(d))) r(d.m_dDiaphragmWeight, decl::kDiaphragmWeight);
    // An uplift takes off no more than the girder's own weight.
    const double girderKlf = GirderWeightKlf(d.m_dSectionArea, d.m_dBeamDensity);
    const Follows girderWeight{&d.m_dSectionArea, &d.m_dBeamDensity};
    r(d.m_dOtherNonCompositeLoad, decl::kOtherNonCompositeLoad, "", OtherLineLoadRange(girderKlf),
      girderWeight);
    if (r.On(d.m_nBarrierLoadMode == kLoadConstant)) r(d.m_dBarrierLoad, decl::kBarrierLoad);
    if (r.On(d.m_nBarrierLoadMode != kLoadConstant)) {
        r(d.m_dBarrierWeight, decl::kBarrierWeight);
        r(d.m_nBarrierCount, decl::kBarrierCount);
    }
    if (r.On(d.m_nFwsLoadMode == kLoadConstant))
        r(d.m_dWearingSurfaceLoad, decl::kWearingSurfaceLoad);
    if (r.On(d.m_nFwsLoadMode != kLoadConstant)) r(d.m_dFwsPressure, decl::kFwsPressure);
    if (r.On(MayHaveCompositeDeck(d)))
        r(d.m_dOtherCompositeLoad, decl::kOtherCompositeLoad, "", OtherLineLoadRange(girderKlf),
          girderWeight);
    if (r.On(d.m_recVehicle1.m_bIncluded != 0 && d.m_nVehicle1ImpactMode == kValueSpecified)) {
        r(d.m_dVehicle1ImpactSpecified, decl::kVehicle1Impact);
    }
    if (r.On(d.m_recVehicle2.m_bIncluded != 0 && d.m_nVehicle2ImpactMode == kValueSpecified)) {
        r(d.m_dVehicle2ImpactSpecified, decl::kVehicle2Impact);
    }
    r(d.m_dPedestrianLoad, decl::kPedestrianLoad);
    r(d.m_dDeflLimitRatio, decl::kDeflLimitRatio);
    if (r.On(severalBeams && d.m_nDistFactorMode == kValueSpecified)) {
        r(d.m_dUserDfMoment, decl::kUserDfMoment);
        r(d.m_dUserDfShear, decl::kUserDfShear);
        r(d.m_dUserDfFatigue, decl::kUserDfFatigue);
    }

    // ---- Live-load vehicles included (Vehicle Properties) and the rating vehicles
    if (r.On(d.m_recVehicle1.m_bIncluded != 0)) WalkVehicle(r, d.m_recVehicle1, 1);
    if (r.On(d.m_recVehicle2.m_bIncluded != 0)) WalkVehicle(r, d.m_recVehicle2, 2);
    for (int v = 0; v < Used(d.m_nRatingVehicleCount, kMaxAdditionalVehicles); ++v)
        WalkRatingVehicle(r, d.m_aRatingVehicles[v], v + 1);

    // ---- Losses
    r(d.m_dVolumeToSurface, decl::kVolumeToSurface);
    if (r.On(d.m_nDeckVolumeToSurfaceMode == kDeckVolumeToSurfaceEntered))
        r(d.m_dDeckVolumeToSurface, decl::kDeckVolumeToSurface);
    r(d.m_dRelativeHumidity, decl::kRelativeHumidity);
    r(d.m_dTransferAge, decl::kTransferAge);
    r(d.m_dFinalAge, decl::kFinalAge);
    r(d.m_dPtAnchorSet, decl::kAnchorSet);
    r(d.m_dPtWobbleK, decl::kWobble);
    r(d.m_dPtFrictionMu, decl::kFriction);
    r(d.m_fDeckForcePercent, decl::kDeckForcePercent);

    // ---- Cracking moment factors, rupture factors, camber multipliers
    r(d.m_fMcrGamma1, decl::kMcrGamma1);
    r(d.m_fMcrGamma2, decl::kMcrGamma2);
    r(d.m_fMcrGamma3, decl::kMcrGamma3);
    r(d.m_fFrGeneric, decl::kFrGeneric);
    r(d.m_fFrMinReinf, decl::kFrMinReinf);
    r(d.m_fFrShear, decl::kFrShear);
    r(d.m_fFrSandLightweight, decl::kFrSandLightweight);
    r(d.m_fFrAllLightweight, decl::kFrAllLightweight);
    for (int i = 0; i < kCamberMultiplierCount; ++i)
        r(d.m_adCamberMultiplierInput[i], decl::kCamberMultipliers[i]);

    // ---- Stress limits: the coefficients of sqrt(f'c) or of f'c
    // (A rule of the design code takes the code's coefficient; only one entered is read.)
    static const DeclaredField* const kCoefficients[kStressLimitCount] = {
        &decl::kReleaseTensionCoef,
        &decl::kReleaseCompressionCoef,
        &decl::kFinalTensionCoefPermanent,
        &decl::kFinalTensionCoefAllLoads,
        &decl::kFinalCompressionCoefPermanent,
        &decl::kFinalCompressionCoefAllLoads,
        &decl::kFinalCompressionCoefHalfPermanentLL};
    for (int limit = 0; limit < kStressLimitCount; ++limit) {
        if (r.On(StressLimitCoefficientEntered(limit, StressLimitCode(d, limit))))
            r(StoredStressLimitCoefficient(d, limit), *kCoefficients[limit]);
    }

    // ---- Load and resistance factors (entered unless the code's are taken), analysis options
    if (r.On(FactorsEntered(d.m_bAutoFactors))) {
        r(d.m_dServiceILiveLoadFactor, decl::kServiceILiveLoadFactor);
        r(d.m_dServiceIIILiveLoadFactor, decl::kServiceIIILiveLoadFactor);
        r(d.m_dStrengthIDeadLoadFactor, decl::kStrengthIDeadLoadFactor);
        r(d.m_dStrengthIWearingSurfaceFactor, decl::kStrengthIWearingSurfaceFactor);
        r(d.m_dStrengthILiveLoadFactor, decl::kStrengthILiveLoadFactor);
        r(d.m_dStrengthIIDeadLoadFactor, decl::kStrengthIIDeadLoadFactor);
        r(d.m_dStrengthIIWearingSurfaceFactor, decl::kStrengthIIWearingSurfaceFactor);
        r(d.m_dStrengthIILiveLoadFactor, decl::kStrengthIILiveLoadFactor);
        r(d.m_dPhiShear, decl::kPhiShear);
        r(d.m_dPhiFlexure, decl::kPhiFlexure);
    }
    r(d.m_dLoadModDuctility, decl::kLoadModDuctility);
    r(d.m_dLoadModRedundancy, decl::kLoadModRedundancy);
    r(d.m_dLoadModImportance, decl::kLoadModImportance);
    if (r.On(MayHaveCompositeDeck(d) && d.m_nEffWidthMethod == kEffWidthUser))
        r(d.m_dUserEffWidth, decl::kUserEffWidth);
    r(d.m_dRestrainingMomentFactor, decl::kRestrainingMomentFactor);

    // ---- Stripping, handling and shipping
    r(d.m_dLiftSupportLeft, decl::kLiftSupportLeft);
    r(d.m_dLiftSupportRight, decl::kLiftSupportRight);
    r(d.m_dShipSupportLeft, decl::kShipSupportLeft);
    r(d.m_dShipSupportRight, decl::kShipSupportRight);
    r(d.m_dImpactFormSuction, decl::kImpactFormSuction);
    r(d.m_dImpactHandling, decl::kImpactHandling);
    r(d.m_dImpactShipping, decl::kImpactShipping);
    r(d.m_dTransportStiffness, decl::kTransportStiffness);
    r(d.m_dSuperElevation, decl::kSuperElevation);
    r(d.m_dBeamCgAboveRoad, decl::kBeamCgAboveRoad);
    r(d.m_dRollCenterAboveRoad, decl::kRollCenterAboveRoad);
    r(d.m_dDualTireDistance, decl::kDualTireDistance);

    // ---- Pretensioning: the pulls, the drape point, the pattern's levels, a force entry
    // The highest pull is the strand's own (Materials): stress-relieved strand is pulled less.
    const int strandKind = d.m_nStrandKind;
    r(d.m_dTopPullFraction, decl::kTopPullFraction, "", TopPullFractionRange(strandKind));
    r(d.m_dPullFraction, decl::kBalancePullFraction, "", PullFractionRange(strandKind));
    if (r.On(IsDraped(d))) {
        if (r.On(d.m_nDrapePointMode == kDrapeByDistance))
            r(d.m_dDrapePointDistance, decl::kDrapeDistance, "",
              DrapeDistanceRange(d.m_dDesignSpan), {&d.m_dDesignSpan});
        if (r.On(d.m_nDrapePointMode != kDrapeByDistance))
            r(d.m_dDrapeFraction, decl::kDrapeFraction);
    }
    if (r.On(d.m_nPretensionEntryMode == kEntryStrandPattern)) {
        for (int row = 0; row < templateRows; ++row) {
            const FieldName level{"Level #", row + 1};
            r(d.m_aEndRows[row][kRowStraightCount], decl::kStraightStrands, level);
            r(d.m_aEndRows[row][kRowDrapedCount], decl::kDrapedStrandsAtEnd, level);
            r(d.m_aDrapeRows[row][kRowDrapedCount], decl::kDrapedStrandsAtDrapePoint, level);
            // The elevation places the level's draped strands at the drape point, within the
            // section.
            if (r.On(DrapePointElevationInUse(IsDraped(d), d.m_aDrapeRows[row][kRowDrapedCount],
                                              d.m_adStrandTemplate[row][kTemplateDrapedPositions])))
                r(d.m_aDrapeRows[row][kRowDrapedElevation], decl::kDrapePointElevation, level,
                  DrapePointElevationRange(d.m_dSectionHeight), {&d.m_dSectionHeight});
        }
    }
    if (r.On(d.m_nPretensionEntryMode != kEntryStrandPattern)) {
        // The force of strands the template holds, and its centroids inside the section, as
        // the dialog ranges them.
        r(d.m_dPForceJacking, decl::kJackingForce, "",
          JackingForceRange(TemplateStrandsOf(d, d, d), d.m_nUnits == kUnitsMetric),
          {&d.m_dSectionHeight, &d.m_dPullFraction, &d.m_dStrandFpu, &d.m_dStrandUnitArea});
        const NumberRange inside = ForceCentroidRange(d.m_dSectionHeight);
        r(d.m_dPForceCgEnd, decl::kForceCgEnd, "", inside, {&d.m_dSectionHeight});
        r(d.m_dPForceCgMid, decl::kForceCgMid, "", inside, {&d.m_dSectionHeight});
    }
    r(d.m_dDesignTopStrandCount, decl::kDesignTopStrands);

    // ---- Strand List and Debonding: the groups in use
    r(d.m_dDebondLengthStep, decl::kDebondIncrement);
    for (int g = 0; g < Used(d.m_nStrandGroupCount, kMaxStrandGroups); ++g) {
        const StrandGroup& group = d.m_aStrandGroup[g];
        const FieldName place{"Strand group #", g + 1};
        r(group[kGroupDebondEnd], decl::kDebondEnd, place);
        r(group[kGroupDebondMid], decl::kDebondMid, place);
        r(group[kGroupPullFraction], decl::kGroupPullFraction, place,
          TopPullFractionRange(strandKind));
        r(group[kGroupLocation], decl::kGroupLocation, place);
    }

    // ---- Post-tensioning: the tendons in use and their jacking
    const int tendons = r.On(postTensioned) ? Used(d.m_nTendonCount, kMaxTendons) : 0;
    if (tendons > 0) {
        const double basis =
            d.m_nPTJackingBasis == kJackingOfFpu ? d.m_dPTStrandFpu : d.m_dPTStrandFpy;
        r(d.m_dPtJackingFraction, decl::kJackingFraction, "",
          JackingFractionRange(basis, d.m_dPTStrandFpy), {&d.m_dPTStrandFpu, &d.m_dPTStrandFpy});
    }
    for (int t = 0; t < tendons; ++t) {
        const PostTensioningTendon& T = d.m_aTendons[t];
        const FieldName place{"Tendon #", t + 1};
        r(T.m_nStrands, decl::kTendonStrands, place);
        r(T.m_fDuctDiameter, decl::kDuctDiameter, place);
        r(T.m_adProfile[kProfileStart][kProfileCg], decl::kTendonCgEnd, place);
        r(T.m_adProfile[kProfileVertex][kProfileCg], decl::kTendonCgMid, place);
        r(T.m_adProfile[kProfileStart][kProfileLocation], decl::kTendonLocation, place);
        r(T.m_fZ, decl::kTendonZ, place);
    }

    // ---- Longitudinal Rebar: the layout rows of the girder and of the deck
    const auto rebarRows = [&](const double(&rows)[kMaxLongitRebarRows][kRebarRowValueCount],
                               int count, const char* row, const DialogWay& way) {
        r.Mend(&way);
        for (int k = 0; k < Used(count, kMaxLongitRebarRows); ++k) {
            r(rows[k][kRebarRowBars], decl::kBarsInRow, {row, k + 1});
            r(rows[k][kRebarRowBarSize], decl::kBarRowSize, {row, k + 1});
            r(rows[k][kRebarRowElevation], decl::kBarRowHeight, {row, k + 1});
            r(rows[k][kRebarRowStart], decl::kBarRowStart, {row, k + 1});
            r(rows[k][kRebarRowEnd], decl::kBarRowEnd, {row, k + 1});
        }
        r.Mend(nullptr);
    };
    r(d.m_nGirderRebarRowCount, decl::kGirderBarRows, "Girder Rebar");
    rebarRows(d.m_adGirderRebarRows, d.m_nGirderRebarRowCount, "Girder bar row #",
              ways::kGirderRebar);
    // The deck's rows are a composite deck's.
    if (r.On(HasCompositeDeck(d))) {
        r(d.m_nDeckRebarRowCount, decl::kDeckBarRows, "Deck Rebar");
        rebarRows(d.m_adDeckRebarRows, d.m_nDeckRebarRowCount, "Deck bar row #", ways::kDeckRebar);
    }
    // The individual bars' places across the girder (Edit Rebar List).
    for (int i = 0; i < Used(d.m_nGirderBarCount, kMaxRebarBars); ++i) {
        r(d.m_aGirderBars[i].m_adStart[kBarZ], decl::kBarTransverseLocation,
          {"Girder bar #", i + 1});
    }

    // ---- Transverse Rebar: zones as a stirrup layout or as steel areas
    r(d.m_nStirrupZoneCount, decl::kStirrupZones);
    // The legs of a stirrup count where the zones are a stirrup layout.
    if (r.On(StirrupsLaidOut(d))) r(d.m_nStirrupLegs, decl::kStirrupLegs);
    // The right half of a symmetric pattern mirrors its left half: only the left half is entered.
    const int zones = Used(d.m_nStirrupZoneCount, kMaxStirrupZones);
    for (int z = 0; z < (r.On(!MirroredStirrupZones(d)) ? zones : zones / 2); ++z) {
        const double* zone = d.m_adStirrupZones[z];
        const FieldName place{"Stirrup zone #", z + 1};
        if (r.On(StirrupsLaidOut(d))) {
            r(zone[kZoneGap], decl::kZoneGap, place);
            r(zone[kZoneBarSize], decl::kZoneBarSize, place);
            r(zone[kZoneSpaces], decl::kZoneSpaces, place);
            if (r.On(zone[kZoneSpaces] > 0)) r(zone[kZoneSpacing], decl::kZoneSpacing, place);
        }
        if (r.On(!StirrupsLaidOut(d))) {
            r(zone[kZoneArea], decl::kZoneArea, place);
            r(zone[kZoneLength], decl::kZoneLength, place);
        }
    }

    // ---- Load Tables: the settings the tool keeps with the design
    for (int i = 1; i <= kMaxLoadTableSpacings; ++i) {
        r(d.m_adLoadTableSpacing[i], decl::kLoadTableSpacings[i - 1]);
        r(d.m_adLoadTableSlab[i], decl::kLoadTableSlabs[i - 1]);
    }
    r(d.m_dLoadTableFciMin, decl::kLoadTableFciMin);
    r(d.m_dLoadTableFciMax, decl::kLoadTableFciMax);
    r(d.m_dLoadTableStrandsMin, decl::kLoadTableStrandsMin);
    r(d.m_dLoadTableStrandsMax, decl::kLoadTableStrandsMax);
    r(d.m_dLoadTableSpanMin, decl::kLoadTableSpanMin);
    r(d.m_dLoadTableSpanMax, decl::kLoadTableSpanMax);
    r(d.m_dLoadTableSpanInc, decl::kLoadTableSpanInc);
}

/// Keeps every value.
class AllValues : public RangedValueSink {
  public:
    void Take(const RangedValue& v) override { values.push_back(v); }
    std::vector<RangedValue> values;
};

/// Keeps the value of one member, wherever the walk meets it.
class OneMember : public RangedValueSink {
  public:
    explicit OneMember(const void* member) : m_member(member) {}
    void Take(const RangedValue& v) override {
        if (v.member == m_member) found = v;
    }
    bool Done() const override { return found.has_value(); }
    std::optional<RangedValue> found;

  private:
    const void* m_member;
};

/// Finds the value of a member in the walk of a design; nullopt where the walk meets none.
using FindValue = std::function<std::optional<RangedValue>(const void*)>;

/// The first value `v`'s range is built on that lies out of its own range, as a broken field.
std::optional<BrokenField> BrokenSource(const RangedValue& v, const FindValue& find) {
    for (const void* member : v.follows) {
        if (!member) break;
        const std::optional<RangedValue> source = find(member);
        if (source && !source->InRange())
            return BrokenField{member, source->Name(), source->LabelledField(), source->way, true};
    }
    return std::nullopt;
}

/// The refusal of `v` held at `value`: its range, or what it waits on (WaitOn) where that range
/// is built on a value out of its own range (`source`).
std::string RefusalOf(const RangedValue& v, double value, const std::optional<BrokenField>& source,
                      bool metric) {
    const NumberRange range = source ? WaitingOn(v.range, *source, v.way, metric) : v.range;
    return platform::HeldValueRefusal(*v.field, range, v.Name(), value, metric);
}

/// The refusals of the numbers out of their ranges, each with its dialog and its field: the
/// first only, or every one (`every`). A refusal that waits on another field comes after those
/// that wait on none: the first is one that waits on none, where there is one.
class RangeBreaks : public RangedValueSink {
  public:
    RangeBreaks(bool metric, bool every, FindValue find)
        : m_metric(metric), m_every(every), m_find(std::move(find)) {}
    void Take(const RangedValue& v) override {
        if (Done() || v.InRange()) return;
        const std::optional<BrokenField> source = BrokenSource(v, m_find);
        RuleBreak b{RefusalOf(v, v.value, source, m_metric),
                    {v.way},
                    {BrokenField{v.member, v.Name(), v.LabelledField(), v.way, true}}};
        (source ? m_waiting : m_breaks).push_back(std::move(b));
    }
    bool Done() const override { return !m_every && !m_breaks.empty(); }
    /// Every break taken, those that wait on another field last.
    std::vector<RuleBreak> All() && {
        std::move(m_waiting.begin(), m_waiting.end(), std::back_inserter(m_breaks));
        return std::move(m_breaks);
    }

  private:
    bool m_metric;
    bool m_every;
    FindValue m_find;
    std::vector<RuleBreak> m_breaks;
    std::vector<RuleBreak> m_waiting;
};

/// The finder of values in `design`'s walk.
template <class Design>
FindValue FinderIn(const Design& design) {
    return [&design](const void* member) {
        OneMember sink(member);
        RangeWalk walk(sink, RangeScope::InUse);
        WalkRangedValues(walk, design);
        return sink.found;
    };
}

template <class Design>
std::optional<std::string> DeclaredFieldRefusalOf(const Design& design, const void* member,
                                                  double value, RangeScope scope) {
    OneMember sink(member);
    RangeWalk walk(sink, scope);
    WalkRangedValues(walk, design);
    if (!sink.found) return std::nullopt;
    RangedValue held = *sink.found;
    held.value = value;
    if (held.InRange()) return std::nullopt;
    return RefusalOf(held, value, BrokenSource(held, FinderIn(design)),
                     design.m_nUnits == kUnitsMetric);
}

template <class Design>
std::vector<RuleBreak> BreaksOf(const Design& design, bool every) {
    RangeBreaks sink(design.m_nUnits == kUnitsMetric, every, FinderIn(design));
    RangeWalk walk(sink, RangeScope::InUse);
    WalkRangedValues(walk, design);
    return std::move(sink).All();
}

template <class Design>
std::optional<RuleBreak> FirstBreakOf(const Design& design) {
    std::vector<RuleBreak> first = BreaksOf(design, false);
    if (first.empty()) return std::nullopt;
    return std::move(first.front());
}

template <class Design>
std::optional<std::string> FirstFaultOf(const Design& design) {
    if (std::optional<RuleBreak> b = FirstBreakOf(design)) return std::move(b->reason);
    return std::nullopt;
}

/// Walks `part` of `section` as a library section's.
void WalkSectionPart(RangeWalk& walk, const SectionModel& section, SectionInputGroup part) {
    switch (part) {
        case SectionInputGroup::Coordinates:
            WalkSectionCoordinates(walk, section);
            break;
        case SectionInputGroup::Template:
            WalkStrandTemplate(walk, section);
            break;
        case SectionInputGroup::Properties:
            WalkSectionProperties(walk, section, VolumeToSurfaceOf::Section);
            break;
    }
}

}  // namespace

bool RangedValue::InRange() const {
    // NaN holds none, and is no choice either.
    return field->Takes(value, range) && (!whole() || value == std::floor(value));
}

std::string RangedValue::Name() const {
    return fullName ? place.Text() : platform::NameAtPlace(place.Text(), field->name);
}

void RangedValue::Set(double v) const {
    if (integer) {
        *static_cast<int*>(const_cast<void*>(member)) = static_cast<int>(v);
    } else if (single) {
        *static_cast<float*>(const_cast<void*>(member)) = static_cast<float>(v);
    } else {
        *static_cast<double*>(const_cast<void*>(member)) = v;
    }
}

std::vector<RangedValue> RangedValues(const CKordelDoc& design, RangeScope scope) {
    AllValues sink;
    RangeWalk walk(sink, scope);
    WalkRangedValues(walk, design);
    return std::move(sink.values);
}

std::optional<std::string> FirstValueOutOfRange(const CKordelDoc& design) {
    return FirstFaultOf(design);
}

std::optional<RuleBreak> FirstRangeBreak(const CKordelDoc& design) {
    return FirstBreakOf(design);
}

std::vector<RuleBreak> RangeBreaksOf(const CKordelDoc& design) {
    return BreaksOf(design, true);
}

std::optional<std::string> FirstValueOutOfRange(const design_file::StoredDesign& design) {
    return FirstFaultOf(design);
}

std::optional<std::string> DeclaredFieldRefusal(const CKordelDoc& design, const void* member,
                                                double value, RangeScope scope) {
    return DeclaredFieldRefusalOf(design, member, value, scope);
}

std::optional<std::string> DeclaredFieldRefusal(const design_file::StoredDesign& design,
                                                const void* member, double value,
                                                RangeScope scope) {
    return DeclaredFieldRefusalOf(design, member, value, scope);
}

platform::NumberRange RangeInDialog(const CKordelDoc& design, const void* member,
                                    platform::NumberRange range, const DialogWay& dialog) {
    OneMember sink(member);
    RangeWalk walk(sink, RangeScope::InUse);
    WalkRangedValues(walk, design);
    if (!sink.found) return range;
    // The values of the dialog's own fields are those it shows, weighed by their own ranges.
    RangedValue v = *sink.found;
    const FindValue find = FinderIn(design);
    const FindValue elsewhere = [&find, &dialog](const void* m) {
        std::optional<RangedValue> found = find(m);
        if (found && found->way && OpensWithin(*found->way, dialog))
            return std::optional<RangedValue>();
        return found;
    };
    const std::optional<BrokenField> source = BrokenSource(v, elsewhere);
    return source ? WaitingOn(range, *source, &dialog, design.m_nUnits == kUnitsMetric) : range;
}

std::optional<std::string> FirstSectionValueOutOfRange(const SectionModel& section,
                                                       SectionInputGroup part, bool metric) {
    const FindValue find = [&section, part](const void* member) {
        OneMember one(member);
        RangeWalk walk(one, RangeScope::InUse);
        WalkSectionPart(walk, section, part);
        return one.found;
    };
    RangeBreaks sink(metric, false, find);
    RangeWalk walk(sink, RangeScope::InUse);
    WalkSectionPart(walk, section, part);
    std::vector<RuleBreak> first = std::move(sink).All();
    if (first.empty()) return std::nullopt;
    return std::move(first.front().reason);
}

std::vector<RangedValue> RangedValues(const SectionModel& section, SectionInputGroup part,
                                      RangeScope scope) {
    AllValues sink;
    RangeWalk walk(sink, scope);
    WalkSectionPart(walk, section, part);
    return std::move(sink.values);
}

}  // namespace kordel
