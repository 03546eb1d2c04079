// The class of every number the design file stores, in the order of the layout (design_file.cpp:
// groups 1 to 11, then the version gates). An input names the choices that put it out of use,
// each asked of fields_in_use.h where the analysis and the reports ask it too; a field a dialog
// takes is in use, besides, only where the walk of ranges ranges it (input_ranges.cpp). A derived
// value says how it is worked out, a result which stage writes it.
#include "document/stored_numbers.h"

#include <algorithm>
#include <type_traits>
#include <unordered_set>

#include "document/derived_labels.h"
#include "document/fields_in_use.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "document/stored_design.h"

namespace kordel {

namespace {

// How the derived values are worked out.
constexpr const char* kFromPattern =
    "from the pattern rows and the strand groups, once the file is read (DerivePatternTotals)";
constexpr const char* kZoneEndFromZones =
    "from the gaps, spaces and spacings (a stirrup layout) or the lengths (steel areas) of the "
    "zones up to it, the right half of a symmetric pattern mirrored, once the file is read "
    "and at every analysis (DeriveStoredValues)";
constexpr const char* kRowAreaFromBars =
    "the bars of the row times the area of one bar of its size (RebarRowArea), once the file is "
    "read and at every analysis (DeriveStoredValues)";
constexpr const char* kRebarEs = "29,000 ksi for every bar, set once the file is read";
constexpr const char* kUsableStrain = "the code's 0.003, which the analysis takes in its place";
constexpr const char* kOutlineWidth = "from the outline, at every analysis (the section stage)";

// The stages that write the results.
constexpr const char* kDeadLoadStage = "the dead-load stage";
constexpr const char* kAllowableStage = "the allowable-stress stage";
constexpr const char* kCamberStage = "the camber stage";
constexpr const char* kImpactStage = "the live-load stage (dynamic load allowance)";

/// Lists the numbers of a design with their classes.
class Inventory {
  public:
    explicit Inventory(const CKordelDoc& d) {
        for (const RangedValue& v : RangedValues(d, RangeScope::Every)) m_ranged.insert(v.member);
        for (const RangedValue& v : RangedValues(d, RangeScope::InUse)) m_inUse.insert(v.member);
    }

    /// An input (every entry of an array) in use where `inUse` and, for a field a dialog
    /// takes, the walk of ranges have it in use. `line` is the line of the call, for messages.
    template <class T>
    void Input(const T& v, bool inUse = true, int line = __builtin_LINE()) {
        Each(v, [&](const void* p) {
            const bool ranged = m_ranged.count(p) != 0;
            Add(p, StoredClass::Input, inUse && (!ranged || m_inUse.count(p) != 0), nullptr, line);
        });
    }
    /// An input no computation and no report reads, whatever the design: carried as it is.
    template <class T>
    void Carried(const T& v, int line = __builtin_LINE()) {
        Input(v, false, line);
    }
    template <class T>
    void Derived(const T& v, const char* how, int line = __builtin_LINE()) {
        Each(v, [&](const void* p) { Add(p, StoredClass::Derived, false, how, line); });
    }
    template <class T>
    void Result(const T& v, const char* stage, int line = __builtin_LINE()) {
        Each(v, [&](const void* p) { Add(p, StoredClass::Result, false, stage, line); });
    }

    std::vector<StoredNumber> numbers;

  private:
    template <class T, class F>
    static void Each(const T& v, F&& f) {
        if constexpr (std::is_array_v<T>) {
            for (const auto& e : v) Each(e, f);
        } else {
            static_assert(std::is_arithmetic_v<T>);
            f(&v);
        }
    }

    void Add(const void* p, StoredClass kind, bool inUse, const char* how, int line) {
        numbers.push_back({p, kind, inUse, how, line});
    }

    std::unordered_set<const void*> m_ranged;
    std::unordered_set<const void*> m_inUse;
};

/// A vehicle of the design (1 or 2) that takes part in the analysis when `included`.
void ListVehicle(Inventory& t, const LiveLoadVehicle& v, bool included) {
    const int axles = std::clamp(v.m_nAxleCount, 0, kMaxVehicleAxles);
    for (int a = 0; a < kMaxVehicleAxles; ++a) {
        const VehicleAxle& x = v.m_aAxles[a];
        for (const double* value : {&x.m_dWeight, &x.m_dMinSpacing, &x.m_dMaxSpacing})
            t.Input(*value, included && a < axles);
    }
    t.Input(v.m_nAxleCount, included);
    t.Input(v.m_dLaneLoad, included);
    t.Input(v.m_dLaneMomentLoad, included);
    t.Input(v.m_dLaneShearLoad, included);
    t.Input(v.m_bIncludeTandem, included);
    t.Input(v.m_dTandemAxle1, included);
    t.Input(v.m_dTandemAxle2, included);
    t.Input(v.m_dTandemSpacing, included);
    t.Input(v.m_nCombination, included);
    t.Input(v.m_dMultiplier, included);
}

/// A rating vehicle, used by a load rating.
void ListRatingVehicle(Inventory& t, const VehicleRecord& v, bool used) {
    const int axles = std::clamp(v.m_nAxleCount, 0, kMaxVehicleRecordAxles);
    t.Input(v.m_bIncludeTandem, used);
    t.Input(v.m_fTandemSpacing, used);
    t.Input(v.m_fTandemAxle1, used);
    t.Input(v.m_fTandemAxle2, used);
    t.Input(v.m_nAxleCount, used);
    for (int a = 0; a < kMaxVehicleRecordAxles; ++a) t.Input(v.m_afAxles[a], used && a < axles);
    t.Input(v.m_nCombination, used);
    t.Input(v.m_fLaneMomentLoad, used);
    t.Input(v.m_fLaneShearLoad, used);
    t.Input(v.m_fLaneLoad, used);
}

/// The individual bars of a list, drawn by the input summary sheet.
void ListBars(Inventory& t, const int& count, const RebarBar (&bars)[kMaxRebarBars], bool used) {
    t.Input(count, used);
    const int n = std::clamp(count, 0, kMaxRebarBars);
    for (int i = 0; i < kMaxRebarBars; ++i) {
        t.Input(bars[i].m_nBarSize, used && i < n);
        t.Input(bars[i].m_adStart, used && i < n);
        t.Input(bars[i].m_adEnd, used && i < n);
    }
}

/// The layout rows of the girder or of the deck, read where `used`.
void ListRebarRows(Inventory& t, const int& count,
                   const double (&rows)[kMaxLongitRebarRows][kRebarRowValueCount], bool used) {
    t.Input(count, used);
    const int n = std::clamp(count, 0, kMaxLongitRebarRows);
    for (int r = 0; r < kMaxLongitRebarRows; ++r) {
        for (int c = 0; c < kRebarRowValueCount; ++c) {
            if (c == kRebarRowArea) {
                t.Derived(rows[r][c], kRowAreaFromBars);
            } else {
                t.Input(rows[r][c], used && r < n);
            }
        }
    }
}

void ListDesign(Inventory& t, const CKordelDoc& d) {
    const bool continuous = d.m_bContinuous != 0;
    const int spans = std::clamp(d.m_nSpans, 0, kMaxSpans);
    const bool deck = HasCompositeDeck(d);
    const bool mayDeck = MayHaveCompositeDeck(d);
    const int tendons = TendonsInUse(d);
    const bool vehicle1 = d.m_recVehicle1.m_bIncluded != 0;
    const bool vehicle2 = d.m_recVehicle2.m_bIncluded != 0;
    const bool handling = ChecksHandling(d);
    const bool rating = d.m_bIncludeLoadRating != 0;
    const bool pattern = d.m_nPretensionEntryMode == kEntryStrandPattern;
    const bool laidOut = StirrupsLaidOut(d);
    const AgesRead ages = AgesInUse(d);

    // ---- Group 1: project, specification and spans
    t.Input(d.m_nSpecification);
    t.Input(d.m_nUnits);
    t.Carried(d.m_bTransformPsStrand);
    t.Input(d.m_bContinuous);
    t.Input(d.m_nSpans);
    // A chain's spans from slot 1; a simple span's single span the analysis lays from its girder.
    for (int s = 0; s < kMaxSpanSlots; ++s) {
        const bool span = continuous && s >= 1 && s <= spans;
        t.Input(d.m_adSpanLength[s], span);
        t.Input(d.m_adSpanGirderLength[s], span);
        t.Input(d.m_adSpanSectionProps[s], span);
        t.Input(d.m_adGirderOffsetLeft[s], span);
        t.Input(d.m_adPadOffsetLeft[s], span);
        t.Input(d.m_adPadOffsetRight[s], span);
    }
    // A simple span is span 1 (CurrentSpanInUse).
    t.Input(d.m_nCurrentSpan, continuous);
    t.Input(d.m_nCurrentGirder);

    // ---- Group 2: girder section
    t.Carried(d.m_nSectionAuxValue);
    t.Input(d.m_dSectionArea);
    t.Input(d.m_dSectionYb);
    t.Input(d.m_dTopFlangeThickness);
    t.Input(d.m_dTopFlangeWidth);
    t.Input(d.m_dSectionHeight);
    t.Input(d.m_dSectionIxx);
    t.Input(d.m_dTorsionConstant);
    t.Input(d.m_dVolumeToSurface);
    t.Input(d.m_dBottomFlangeWidth);
    t.Input(d.m_dBottomFlangeThickness);
    t.Input(d.m_dBwo);
    t.Input(d.m_nWebCount);
    t.Input(d.m_dWebWidth);
    t.Input(d.m_nTemplateRowCount);
    t.Input(d.m_nTemplateLayout);
    t.Input(d.m_nTemplateColumnCount);
    const int templateRows = std::clamp(d.m_nTemplateRowCount, 0, kMaxTemplateRows);
    const int locations = std::clamp(d.m_nTemplateColumnCount, 0, kMaxTemplateLocations);
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (int c = 0; c < kMaxPatternColumns; ++c) {
            const bool location = c >= kTemplateFirstLocation;
            t.Input(d.m_adStrandTemplate[r][c],
                    r < templateRows && (!location || c - kTemplateFirstLocation < locations));
        }
    }
    t.Input(d.m_nSectionType);
    t.Input(d.m_dWebLocation);
    t.Input(d.m_nOutlinePointCount);
    for (int i = 0; i < kMaxOutlinePoints; ++i)
        t.Input(d.m_adOutline[i], i < d.m_nOutlinePointCount);
    t.Input(d.m_nVoidPointCount);
    for (int i = 0; i < kMaxOutlinePoints; ++i)
        t.Input(d.m_adVoidOutline[i], i < d.m_nVoidPointCount);
    t.Input(d.m_nCircularVoidCount);
    for (int i = 0; i < kMaxCircularVoids; ++i)
        t.Input(d.m_adCircularVoid[i], i < d.m_nCircularVoidCount);
    // The section generator's dimensions make an outline in its dialog; the analysis takes the
    // outline.
    t.Carried(d.m_adGenWidth);
    t.Carried(d.m_adGenDepth);
    t.Carried(d.m_adGenExtra);
    t.Input(d.m_nSuperstructureType);
    t.Input(d.m_bSufficientlyConnected);

    // ---- Group 3: girder, bridge geometry and deck
    t.Input(d.m_dGirderLength);
    t.Input(d.m_dDesignSpan);
    t.Input(d.m_dReleaseSpan);
    t.Input(d.m_nSegments);
    const int segments = d.m_nSegments > 1 ? std::clamp(d.m_nSegments, 0, kMaxSegments) : 0;
    for (int i = 0; i < kMaxSegmentSlots; ++i) {
        t.Input(d.m_adSegments[i][kSegmentLength], i < segments);
        t.Input(d.m_adSegments[i][kSegmentClosure], i + 1 < segments);
    }
    t.Input(d.m_dBearingPadLength);
    t.Input(d.m_nBeams);
    t.Input(d.m_nLanes);
    t.Input(d.m_dBeamSpacing);
    t.Input(d.m_dSkewAngle);
    t.Input(d.m_dDe, IsExteriorGirder(d));
    t.Input(d.m_dOverhang);
    t.Input(d.m_nGirderLocation);
    t.Input(d.m_dBridgeWidth);
    t.Input(d.m_dCurbToCurb);
    t.Input(d.m_bCompositeDeck);
    t.Input(d.m_dDeckThickness, deck);
    t.Input(d.m_dHaunchThickness, deck);
    t.Input(d.m_dOverlayThickness, mayDeck);
    t.Input(d.m_dDeckWidth, deck);
    t.Input(d.m_dHaunchWidth, mayDeck);

    // ---- Group 4: concrete, strands, losses and steel
    t.Input(d.m_dBeamFc);
    t.Input(d.m_dBeamFci);
    t.Input(d.m_dBeamDensity);
    t.Input(d.m_dSelfWeightMultiplier);
    t.Input(d.m_dDeckFc, mayDeck);
    t.Input(d.m_dDeckDensity, mayDeck);
    t.Carried(d.m_dDeckAuxValue);
    t.Input(d.m_nBeamConcreteType);
    t.Input(d.m_nInterfaceSurface, mayDeck);
    t.Input(d.m_dEcFactor);
    // The moduli the code gives unless entered: the analysis works them out then.
    t.Input(d.m_dBeamEc);
    t.Input(d.m_dBeamEci);
    t.Input(d.m_dDeckEc);
    t.Input(d.m_dRelativeHumidity);
    t.Input(d.m_dAgeAtContinuity, ages.continuity);
    t.Input(d.m_dAgeAtDeckCasting, ages.deck);
    t.Input(d.m_dUltimateCreep, continuous);
    t.Input(d.m_dBeamUltimateShrinkage, continuous);
    t.Input(d.m_dDeckUltimateShrinkage, continuous);
    t.Carried(d.m_bShrinkageAuxFlag);
    t.Input(d.m_nStrandType);  // the row the Materials dialog shows
    t.Input(d.m_dStrandUnitArea);
    t.Input(d.m_dStrandDiameter);
    t.Input(d.m_dStrandFpu);
    t.Input(d.m_nStrandKind);
    t.Input(d.m_nLossMode);
    t.Input(d.m_dSpecifiedReleaseLoss);
    t.Input(d.m_dSpecifiedFinalLoss);
    t.Input(d.m_nLossMethod);
    t.Input(d.m_nDeckVolumeToSurfaceMode, mayDeck);
    // The deck V/S the analysis computes unless entered.
    t.Input(d.m_dDeckVolumeToSurface, mayDeck);
    t.Input(d.m_dDevLengthFactor);
    t.Input(d.m_dTransferLengthFactor);
    t.Input(d.m_dStrandEp);
    t.Input(d.m_dTransferAge);
    t.Carried(d.m_dStrandK);
    t.Input(d.m_dStrandFpy);
    t.Input(d.m_nStirrupGrade);  // the choice the Materials dialog shows
    t.Input(d.m_dStirrupFy);
    t.Input(d.m_dEcUnitWeight);
    t.Derived(d.m_dRebarEs, kRebarEs);
    t.Input(d.m_nLongitudinalGrade);
    t.Input(d.m_dLongitudinalFy);

    // ---- Group 5: impact, factors, stress limits, dead loads
    t.Result(d.m_dPointImpact, kImpactStage);
    t.Result(d.m_dVehicle1Impact, kImpactStage);
    t.Result(d.m_dVehicle2Impact, kImpactStage);
    // The load and resistance factors the code gives unless entered (FactorsInUse).
    t.Input(d.m_dPhiFlexure);
    t.Input(d.m_dPhiShear);
    t.Input(d.m_dServiceIIILiveLoadFactor);
    t.Input(d.m_dStrengthIDeadLoadFactor);
    t.Input(d.m_dStrengthIWearingSurfaceFactor);
    t.Input(d.m_dStrengthILiveLoadFactor);
    // The stress limits: a rule of the code gives its coefficient (StressLimitCoefficient).
    t.Input(d.m_nReleaseTensionLimit);
    t.Input(d.m_dReleaseTensionCoef);
    t.Input(d.m_nReleaseCompressionLimit);
    t.Input(d.m_dReleaseCompressionCoef);
    t.Result(d.m_dAllowReleaseTension, kAllowableStage);
    t.Result(d.m_dAllowReleaseCompression, kAllowableStage);
    t.Input(d.m_nFinalTensionLimitAllLoads);
    t.Input(d.m_dFinalTensionCoefAllLoads);
    t.Input(d.m_nFinalCompressionLimitPermanent);
    t.Input(d.m_dFinalCompressionCoefPermanent);
    t.Input(d.m_nFinalCompressionLimitAllLoads);
    t.Input(d.m_dFinalCompressionCoefAllLoads);
    t.Input(d.m_nFinalCompressionLimitHalfPermanentLL);
    t.Input(d.m_dFinalCompressionCoefHalfPermanentLL);
    t.Result(d.m_dAllowFinalTensionAllLoads, kAllowableStage);
    t.Result(d.m_dAllowFinalCompressionPermanent, kAllowableStage);
    t.Result(d.m_dAllowFinalCompressionAllLoads, kAllowableStage);
    t.Result(d.m_dAllowFinalCompressionHalfPermanentLL, kAllowableStage);
    t.Result(d.m_dBeamWeight, kDeadLoadStage);
    t.Result(d.m_dDeckWeight, kDeadLoadStage);
    t.Result(d.m_dOverlayWeight, kDeadLoadStage);
    t.Input(d.m_bDiaphragmAtHalf);
    t.Input(d.m_bDiaphragmAtThird);
    t.Input(d.m_bDiaphragmAtQuarter);
    t.Input(d.m_bDiaphragmAtUserLocation);
    t.Input(d.m_dDiaphragmUserLocation);
    t.Input(d.m_dDiaphragmWeight);
    t.Input(d.m_dOtherNonCompositeLoad);
    // The wearing-surface and barrier loads the analysis works out where they vary.
    t.Input(d.m_dWearingSurfaceLoad);
    t.Input(d.m_dBarrierLoad);
    t.Input(d.m_dOtherCompositeLoad);
    t.Input(d.m_nPTJackingBasis, tendons > 0);

    // ---- Group 6: vehicle 1 and live-load options
    ListVehicle(t, d.m_recVehicle1, vehicle1);
    t.Carried(d.m_bCheckMilitary);
    t.Input(d.m_nDistFactorMode);
    t.Input(d.m_dUserDfMoment);
    t.Input(d.m_dUserDfShear);
    t.Input(d.m_dUserDfFatigue);
    t.Input(d.m_dPedestrianLoad);
    t.Input(d.m_bComputeRestraintMoments, continuous);
    t.Input(d.m_nVehicle1ImpactMode, vehicle1);
    t.Input(d.m_dVehicle1ImpactSpecified);
    t.Input(d.m_bCheckSingleLane);
    t.Input(d.m_bAutoFactors);
    t.Input(d.m_dServiceILiveLoadFactor);
    t.Input(d.m_nEcMethod);

    // ---- Group 7: strand pattern and strand groups
    t.Input(d.m_dPullFraction);
    t.Input(d.m_nPatternType);
    // The drape point the analysis works out from the one the design places it by.
    t.Input(d.m_dDrapeFraction);
    t.Input(d.m_nDrapePointMode, IsDraped(d));
    t.Input(d.m_dDrapePointDistance);
    t.Input(d.m_bDesignIncludeTopStrands);
    t.Input(d.m_dDesignTopStrandCount);
    t.Input(d.m_dTopPullFraction);
    for (int r = 0; r < kMaxPatternRows; ++r) {
        t.Input(d.m_aEndRows[r].m_adValue, pattern && r < templateRows);
        t.Input(d.m_aDrapeRows[r].m_adValue, pattern && r < templateRows);
    }
    t.Derived(d.m_nStrandCount, kFromPattern);
    t.Derived(d.m_nTopPullStrandCount, kFromPattern);
    t.Carried(d.m_dStrandAuxValue);
    t.Derived(d.m_dStrandCgEnd, kFromPattern);
    t.Derived(d.m_dStrandCgMid, kFromPattern);
    t.Derived(d.m_nDrapedStrandRows, kFromPattern);
    const int groups = std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);
    for (int g = 0; g < kMaxStrandGroups; ++g)
        t.Input(d.m_aStrandGroup[g].m_adValue, pattern && g < groups);
    t.Input(d.m_nStrandGroupCount);
    t.Input(d.m_dDebondLengthStep);

    // ---- Group 8: reinforcement and camber
    ListRebarRows(t, d.m_nGirderRebarRowCount, d.m_adGirderRebarRows, true);
    ListRebarRows(t, d.m_nDeckRebarRowCount, d.m_adDeckRebarRows, deck);
    t.Input(d.m_bStirrupsSymmetric);
    t.Input(d.m_nStirrupZoneCount);
    t.Input(d.m_nStirrupLegs, laidOut);
    const int zones = std::clamp(d.m_nStirrupZoneCount, 0, kMaxStirrupZones);
    const int entered = MirroredStirrupZones(d) ? zones / 2 : zones;
    for (int z = 0; z < kMaxStirrupZones; ++z) {
        const double* zone = d.m_adStirrupZones[z];
        const bool used = z < entered;
        t.Input(zone[kZoneGap], used && laidOut);
        t.Input(zone[kZoneBarSize], used && laidOut);
        t.Input(zone[kZoneSpaces], used && laidOut);
        t.Input(zone[kZoneSpacing], used && laidOut && zone[kZoneSpaces] > 0);
        t.Derived(zone[kZoneEnd], kZoneEndFromZones);
        // A stirrup layout's area follows from its stirrups (StirrupZoneArea).
        t.Input(zone[kZoneArea], used && !laidOut);
        t.Input(zone[kZoneLength], used && !laidOut);
    }
    t.Input(d.m_adCamberMultiplierInput);
    t.Result(d.m_adCamberMultiplier, kCamberStage);
    for (int i = 0; i < kCamberSummaryCount; ++i) {
        if (i < design_file::kCamberSummaryFirstUnstored ||
            i > design_file::kCamberSummaryLastUnstored)
            t.Result(d.m_adCamberSummary[i], kCamberStage);
    }
    t.Input(d.m_bVcQuarterPtsReinforced);

    // ---- Group 9: other loads and load-table settings
    t.Carried(d.m_dWearingSurfaceAuxValue);
    t.Input(d.m_dWearingSurfaceThickness);
    t.Input(d.m_nBarrierLoadMode);
    t.Input(d.m_nBarrierDistribution, d.m_nBarrierLoadMode != kLoadConstant);
    t.Input(d.m_nBarrierCount);
    t.Input(d.m_dBarrierWeight);
    t.Input(d.m_nFwsLoadMode);
    t.Input(d.m_dFwsPressure);
    // The load tables' settings, which the tool reads; slot 0 of the spacings and slabs is none.
    t.Input(d.m_nLoadTableSpacingCount);
    for (int i = 0; i < kLoadTableSpacingSlots; ++i) {
        t.Input(d.m_adLoadTableSpacing[i], i > 0);
        t.Input(d.m_adLoadTableSlab[i], i > 0);
    }
    t.Input(d.m_dLoadTableSpanMin);
    t.Input(d.m_dLoadTableSpanMax);
    t.Input(d.m_dLoadTableSpanInc);
    t.Input(d.m_dLoadTableFciMin);
    t.Input(d.m_dLoadTableFciMax);
    t.Input(d.m_dLoadTableStrandsMin);
    t.Input(d.m_dLoadTableStrandsMax);
    for (int i = 0; i < kLoadTableModeCount; ++i)
        t.Input(d.m_anLoadTableModes[i], i <= kLoadTableModeStrength);

    // ---- Group 10: post-tensioning and individual bars
    t.Input(d.m_nPrestressType);
    t.Input(d.m_nTendonLossMode, tendons > 0);
    t.Input(d.m_dPTSpecifiedReleaseLoss, tendons > 0);
    t.Input(d.m_dPTSpecifiedFinalLoss, tendons > 0);
    t.Input(d.m_dPtJackingFraction, tendons > 0);
    t.Input(d.m_dPtAnchorSet, tendons > 0);
    t.Input(d.m_dPtFrictionMu, tendons > 0);
    t.Carried(d.m_dPtAuxValue);
    t.Input(d.m_dPtWobbleK, tendons > 0);
    t.Input(d.m_nTendonCount, IsPostTensioned(d));
    for (int k = 0; k < kMaxTendons; ++k) {
        const PostTensioningTendon& T = d.m_aTendons[k];
        const bool used = k < tendons;
        t.Input(T.m_nStrands, used);
        t.Input(T.m_fDuctDiameter, used);
        t.Input(T.m_adProfile, used);
        t.Input(T.m_fZ, used);
    }
    ListBars(t, d.m_nGirderBarCount, d.m_aGirderBars, true);
    ListBars(t, d.m_nDeckBarCount, d.m_aDeckBars, deck);
    t.Input(d.m_nTransformStrandsMode);
    t.Input(d.m_nPTStrandType, tendons > 0);
    t.Input(d.m_dPTStrandUnitArea, tendons > 0);
    t.Input(d.m_dPTStrandDiameter, tendons > 0);
    t.Input(d.m_dPTStrandFpu, tendons > 0);
    t.Input(d.m_nPTStrandKind, tendons > 0);
    t.Input(d.m_dPTStrandEp, tendons > 0);
    t.Carried(d.m_dPTStrandK);
    t.Input(d.m_dPTStrandFpy, tendons > 0);

    // ---- Group 11: vehicle 2 and vehicle options
    ListVehicle(t, d.m_recVehicle2, vehicle2);
    t.Input(d.m_recVehicle2.m_bIncluded);
    t.Carried(d.m_recVehicle2.m_nAuxFlag);
    t.Input(d.m_nVehicleCombineMode, BothVehiclesIncluded(d));
    t.Carried(d.m_nVehicleAuxOption);

    // ---- Gate: force entry of the pretensioning
    t.Input(d.m_nPretensionEntryMode);
    t.Input(d.m_dPForceJacking);
    t.Input(d.m_dPForceCgEnd);
    t.Input(d.m_dPForceCgMid);

    // ---- Gate: agency, Strength II, shear method, vehicle 2 allowance
    t.Input(d.m_nAgency);
    t.Input(d.m_bIncludeStrengthII);
    t.Input(d.m_bCheckLowboy);
    t.Carried(d.m_nAnalysisAuxOption);
    t.Input(d.m_nDeckConcreteType, mayDeck);
    t.Input(d.m_recVehicle1.m_bIncluded);
    t.Input(d.m_nShearMethod);
    t.Input(d.m_dStrengthIIDeadLoadFactor);
    t.Input(d.m_dStrengthIIWearingSurfaceFactor);
    t.Input(d.m_dStrengthIILiveLoadFactor);
    t.Input(d.m_nFinalTensionLimitPermanent);
    t.Input(d.m_dFinalTensionCoefPermanent);
    t.Result(d.m_dAllowFinalTensionPermanent, kAllowableStage);
    t.Input(d.m_nVehicle2ImpactMode, vehicle2);
    t.Input(d.m_dVehicle2ImpactSpecified);

    // ---- Gate: handling, rating, end blocks and further analysis options
    // Older files' one switch of the handling checks, which two switches have since replaced.
    t.Carried(d.m_bCheckProduction);
    t.Input(d.m_dLiftSupportLeft, handling);
    t.Input(d.m_dLiftSupportRight, handling);
    t.Input(d.m_dImpactFormSuction, handling);
    t.Input(d.m_dImpactHandling, handling);
    t.Input(d.m_dShipSupportLeft, handling);
    t.Input(d.m_dShipSupportRight, handling);
    t.Input(d.m_dImpactShipping, handling);
    for (int g = 0; g < kMaxStrandGroups; ++g)
        t.Input(d.m_anDetensionOrder[g], d.m_bDetensioningAnalysis == 1 && g < groups);
    t.Carried(d.m_bDetensionAuxFlag);
    t.Input(d.m_dTransportStiffness, handling);
    t.Input(d.m_dSuperElevation, handling);
    t.Input(d.m_dBeamCgAboveRoad, handling);
    t.Input(d.m_dRollCenterAboveRoad, handling);
    t.Input(d.m_dDualTireDistance, handling);
    t.Input(d.m_bIncludeLoadRating);
    t.Input(d.m_bRatingInventory, rating);
    t.Input(d.m_bRatingOperating, rating);
    t.Input(d.m_nEffWidthMethod, mayDeck);
    t.Input(d.m_dUserEffWidth);
    t.Input(d.m_bIncludeEndBlocks);
    t.Input(d.m_dEndBlockWidth);
    t.Input(d.m_dEndBlockLength);
    t.Input(d.m_dEndBlockTransition);
    t.Carried(d.m_bShearAuxFlag);
    t.Input(d.m_nFwsWidthBasis, d.m_nFwsLoadMode != kLoadConstant);
    t.Derived(d.m_dConcreteUltimateStrain, kUsableStrain);
    t.Input(d.m_dLoadModDuctility);
    t.Input(d.m_dLoadModRedundancy);
    t.Input(d.m_dLoadModImportance);
    // "Treat interior piers as reinforced": every negative-moment section is reinforced concrete
    // whatever it holds; the dialog shows it so.
    t.Carried(d.m_bInteriorPiersReinforced);
    t.Input(d.m_bShipUseFc, handling);
    t.Input(d.m_bDvAllSteel);
    t.Input(d.m_bStrainCompatibility);
    t.Input(d.m_bServiceComboI);
    t.Input(d.m_bSkewAdjustMomentDf);
    t.Input(d.m_bRatingIgnoreFws, rating);
    t.Input(d.m_bIncreasedDoubleTruck);
    // The weak-axis properties the analysis works out from the outline while not given.
    t.Input(d.m_dSectionXbar);
    t.Input(d.m_dSectionIyy);
    t.Derived(d.m_dOutlineWidth, kOutlineWidth);
    t.Input(d.m_bDetensioningAnalysis);

    // ---- Gates: elastic gain, final age, stirrup zones 12 to 20 (above), section flags
    t.Input(d.m_bOmitElasticGain);
    t.Input(d.m_dFinalAge, ages.final);
    t.Carried(d.m_bSectionFlag1);
    t.Carried(d.m_bSectionFlag2);

    // ---- Gate: deflection limit, deck modulus inputs, asterisks
    t.Input(d.m_dDeflLimitRatio);
    t.Input(d.m_dWct);
    t.Input(d.m_dEctFactor);
    t.Input(d.m_bShowAsterisks);

    // ---- Gate: rating vehicles, rupture factors, edition
    t.Carried(d.m_bSectionAuxFlag);
    t.Carried(d.m_bOptionAuxFlag);
    t.Input(d.m_bShearAppendixB5);
    t.Input(d.m_nRatingVehicleCount, rating);
    const int ratingVehicles = std::clamp(d.m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
    for (int v = 0; v < kMaxAdditionalVehicles; ++v)
        ListRatingVehicle(t, d.m_aRatingVehicles[v], rating && v < ratingVehicles);
    t.Input(d.m_fDbtTopFlangeThickness, d.m_nSectionType == kSectionDeckedBulbTee);
    t.Input(d.m_bStirrupLayout);
    t.Input(d.m_nDetailedLossBasis);
    t.Input(d.m_fDeckForcePercent);
    t.Input(d.m_bFatigueOneTruck);
    t.Input(d.m_fMcrGamma1);
    t.Input(d.m_fMcrGamma2);
    t.Input(d.m_fMcrGamma3);
    t.Input(d.m_fFrGeneric);
    t.Input(d.m_fFrMinReinf);
    t.Input(d.m_fFrShear);
    t.Input(d.m_fFrSandLightweight);
    t.Input(d.m_fFrAllLightweight);
    t.Input(d.m_nSpecEdition);

    // ---- Gate: stripping and handling switches, restraint factor
    t.Input(d.m_bCheckStripping);
    t.Input(d.m_bCheckHandling);
    t.Input(d.m_dRestrainingMomentFactor);

    // ---- The older layouts: the same fields in the same members (older_design_files.cpp reads
    // them by their numbers in this layout), and the report form a headerless file asks for.
    t.Input(d.m_nReportForm);
}

}  // namespace

void DeriveStoredValues(ProjectModel& project, PrestressModel& prestress, LoadsModel& loads) {
    DeriveStirrupZoneEnds(prestress, project.m_dGirderLength);
    for (auto* rows : {prestress.m_adGirderRebarRows, prestress.m_adDeckRebarRows}) {
        for (int r = 0; r < kMaxLongitRebarRows; ++r)
            rows[r][kRebarRowArea] =
                RebarRowArea(rows[r][kRebarRowBars], rows[r][kRebarRowBarSize], false);
    }
    project.m_nCurrentSpan = CurrentSpanInUse(project);
    project.m_strGirderLocation = GirderLocationLabel(project.m_nGirderLocation);
    const DiaphragmLabels diaphragms = StandardDiaphragmLabels(loads);
    loads.m_strDiaphragmAtQuarter = diaphragms.quarter;
    loads.m_strDiaphragmAtThird = diaphragms.third;
    loads.m_strDiaphragmAtHalf = diaphragms.half;
}

std::vector<StoredNumber> StoredNumbers(const CKordelDoc& design) {
    Inventory t(design);
    ListDesign(t, design);
    return std::move(t.numbers);
}

}  // namespace kordel
