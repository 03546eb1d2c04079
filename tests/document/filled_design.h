// A design with every member the design file carries set to a value of its own, and the
// comparison of those members group by group: the fixture of the design-file tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "document/agreement_rules.h"
#include "document/default_factors.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"

namespace kordel::test {

// ---- A design with every stored member set ------------------------------------------------------

/// Moves every number that a dialog ranges, and that lies outside its range, into it, each to a
/// value of its own, whatever the choices that enable it: the design then saves and opens as one
/// a user entered, in any version.
inline void FitIntoDialogRanges(CKordelDoc& d) {
    int k = 0;
    // Twice: a value moved may bring another into use (the spacing of a zone with spaces).
    for (int pass = 0; pass < 2; ++pass) {
        for (const RangedValue& v : RangedValues(d, RangeScope::Every)) {
            if (v.InRange()) continue;
            // Within the part of the range not below 0, which the file's bounds of a length that
            // exists (a spacing) take too.
            k = k % 1023 + 1;
            const double low = std::max(v.range.min, std::min(0.0, v.range.max));
            double x = low + (v.range.max - low) * k / 1024.0;
            if (v.whole()) x = std::ceil(x);
            v.Set(x);
        }
    }
}

/// Distinct numbers for filling arrays; none is 0, 20 or 24, which a load would rewrite, and all
/// are exact in single precision.
class Distinct {
  public:
    double Next() { return m_next += 0.5; }
    float NextFloat() { return static_cast<float>(Next()); }
    template <std::size_t N>
    void Fill(double (&a)[N]) {
        for (double& v : a) v = Next();
    }
    template <std::size_t N, std::size_t M>
    void Fill(double (&a)[N][M]) {
        for (auto& row : a) Fill(row);
    }

  private:
    double m_next = 1.25;
};

/// The girder designed as its span's girder (span 2 of the filled design's chain): the row holds
/// its length on bearings that give its design span, in a span 1.25 ft longer.
inline void PlaceGirderInItsSpan(CKordelDoc& d) {
    const int s = d.m_nCurrentSpan;
    d.m_adSpanLength[s] = d.m_dGirderLength + 1.25;
    d.m_adSpanGirderLength[s] = d.m_dGirderLength;
    d.m_adPadOffsetLeft[s] = d.m_adPadOffsetRight[s] = (d.m_dGirderLength - d.m_dDesignSpan) / 2;
}

/// Sets every member the file carries to a value of its own, different from the constructor's
/// where the member can hold one (flags flipped, counts within their arrays, numbers a dialog
/// ranges within their ranges). The values are what a 4.62 load gives back: Es is 29000, the
/// debonding limits those of agency 1, the strand count that of the groups, and the camber
/// entries 3 to 5, which the file leaves out, stay 0.
inline void FillDesign(CKordelDoc& d) {
    Distinct n;
    // Group 1
    d.m_strDesigner = "JQE";
    d.m_strProject = std::string(300, 'P');  // a 3-byte length prefix
    d.m_strTask = "Girder design";
    d.m_strClient = "County DOT";
    d.m_strJobNumber = "J-2291";
    d.m_nSpecification = kSpecLrfd;
    d.m_strSpecCode = "LRFD";
    d.m_nUnits = kUnitsMetric;
    d.m_bTransformPsStrand = 1;
    d.m_bContinuous = 1;
    d.m_nSpans = 3;
    d.m_saSpanSectionNames = {"BT-72", "BT-72 end", "BT-63"};
    n.Fill(d.m_adSpanLength);
    n.Fill(d.m_adSpanGirderLength);
    n.Fill(d.m_adSpanSectionProps);
    n.Fill(d.m_adGirderOffsetLeft);
    n.Fill(d.m_adPadOffsetLeft);
    n.Fill(d.m_adPadOffsetRight);
    d.m_nCurrentSpan = 2;
    d.m_nCurrentGirder = 4;
    // Group 2
    d.m_nSectionAuxValue = 17;
    d.m_strSectionName = "PCI BT-72";
    d.m_dSectionArea = n.Next();
    d.m_dSectionYb = n.Next();
    d.m_dTopFlangeThickness = n.Next();
    d.m_dTopFlangeWidth = n.Next();
    d.m_dSectionHeight = n.Next();
    d.m_dSectionIxx = n.Next();
    d.m_dTorsionConstant = n.Next();
    d.m_dVolumeToSurface = n.Next();
    d.m_dBottomFlangeWidth = n.Next();
    d.m_dBottomFlangeThickness = n.Next();
    d.m_dBwo = n.Next();
    d.m_nWebCount = 2;
    d.m_dWebWidth = n.Next();
    d.m_nTemplateRowCount = 12;
    d.m_nTemplateLayout = 2;
    d.m_nTemplateColumnCount = 9;
    n.Fill(d.m_adStrandTemplate);
    d.m_adStrandTemplate[kMaxPatternRows - 1][kTemplateElevation] = 41.25;  // no force entry
    d.m_nSectionType = kSectionBoxBeam;
    d.m_dWebLocation = n.Next();
    d.m_nOutlinePointCount = 7;
    n.Fill(d.m_adOutline);
    d.m_nVoidPointCount = 5;
    n.Fill(d.m_adVoidOutline);
    d.m_nCircularVoidCount = 2;
    n.Fill(d.m_adCircularVoid);
    n.Fill(d.m_adGenWidth);
    n.Fill(d.m_adGenDepth);
    n.Fill(d.m_adGenExtra);
    d.m_nSuperstructureType = 7;
    d.m_strSuperstructureType = "LRFD (k) I-Beam composite";
    d.m_bSufficientlyConnected = 1;
    // Group 3
    d.m_dGirderLength = n.Next();
    d.m_dDesignSpan = n.Next();
    d.m_dReleaseSpan = n.Next();
    d.m_nSegments = 3;
    n.Fill(d.m_adSegments);
    d.m_dBearingPadLength = n.Next();
    d.m_nBeams = 6;
    d.m_nLanes = 3;
    d.m_dBeamSpacing = n.Next();
    d.m_dSkewAngle = n.Next();
    d.m_dDe = n.Next();
    d.m_dOverhang = n.Next();
    d.m_nGirderLocation = 2;
    d.m_strGirderLocation = "Ext";
    d.m_dBridgeWidth = n.Next();
    d.m_dCurbToCurb = n.Next();
    d.m_bCompositeDeck = 1;
    d.m_dDeckThickness = n.Next();
    d.m_dHaunchThickness = n.Next();
    d.m_dOverlayThickness = n.Next();
    d.m_dDeckWidth = n.Next();
    d.m_dHaunchWidth = n.Next();
    // Group 4
    d.m_dBeamFc = n.Next();
    d.m_dBeamFci = n.Next();
    d.m_dBeamDensity = 0.155;  // kcf: unit weights lie within what concrete weighs
    d.m_dSelfWeightMultiplier = n.Next();
    d.m_dDeckFc = n.Next();
    d.m_dDeckDensity = 0.145;
    d.m_dDeckAuxValue = n.Next();
    d.m_nBeamConcreteType = 2;
    d.m_nInterfaceSurface = 2;
    d.m_dEcFactor = n.Next();
    d.m_dBeamEc = n.Next();
    d.m_dBeamEci = n.Next();
    d.m_dDeckEc = n.Next();
    d.m_dRelativeHumidity = n.Next();
    d.m_dAgeAtContinuity = n.Next();
    d.m_dAgeAtDeckCasting = n.Next();
    d.m_dUltimateCreep = n.Next();
    d.m_dBeamUltimateShrinkage = n.Next();
    d.m_dDeckUltimateShrinkage = n.Next();
    d.m_bShrinkageAuxFlag = 1;
    d.m_nStrandType = 5;
    d.m_strStrandName = "0.6in 270 LR";
    d.m_dStrandUnitArea = n.Next();
    d.m_dStrandDiameter = n.Next();
    d.m_dStrandFpu = n.Next();
    d.m_nStrandKind = kStrandStressRelieved;
    d.m_strStrandKind = "Stress-Relieved";
    d.m_nLossMode = kLossesSpecified;
    d.m_dSpecifiedReleaseLoss = n.Next();
    d.m_dSpecifiedFinalLoss = n.Next();
    d.m_nLossMethod = kLossLrfd6thDetailed;
    d.m_nDeckVolumeToSurfaceMode = 0;
    d.m_dDeckVolumeToSurface = n.Next();
    d.m_dDevLengthFactor = n.Next();
    d.m_dTransferLengthFactor = n.Next();
    d.m_dStrandEp = n.Next();
    d.m_dTransferAge = n.Next();
    d.m_dStrandK = n.Next();
    d.m_dStrandFpy = n.Next();
    d.m_nStirrupGrade = kBarGradeSpecified;
    d.m_dStirrupFy = n.Next();
    d.m_dEcUnitWeight = 0.145;
    d.m_dRebarEs = 29000.0;
    d.m_nLongitudinalGrade = kBarGradeSpecified;
    d.m_dLongitudinalFy = n.Next();
    // Group 5
    d.m_dPointImpact = n.Next();
    d.m_dVehicle1Impact = n.Next();
    d.m_dVehicle2Impact = n.Next();
    d.m_dPhiFlexure = n.Next();
    d.m_dPhiShear = n.Next();
    d.m_dServiceIIILiveLoadFactor = n.Next();
    d.m_dStrengthIDeadLoadFactor = n.Next();
    d.m_dStrengthIWearingSurfaceFactor = n.Next();
    d.m_dStrengthILiveLoadFactor = n.Next();
    d.m_nReleaseTensionLimit = 3;
    d.m_dReleaseTensionCoef = n.Next();
    d.m_nReleaseCompressionLimit = 2;
    d.m_dReleaseCompressionCoef = n.Next();
    d.m_dAllowReleaseTension = n.Next();
    d.m_dAllowReleaseCompression = n.Next();
    d.m_nFinalTensionLimitAllLoads = 4;
    d.m_dFinalTensionCoefAllLoads = n.Next();
    d.m_nFinalCompressionLimitPermanent = 2;
    d.m_dFinalCompressionCoefPermanent = n.Next();
    d.m_nFinalCompressionLimitAllLoads = 2;
    d.m_dFinalCompressionCoefAllLoads = n.Next();
    d.m_nFinalCompressionLimitHalfPermanentLL = 2;
    d.m_dFinalCompressionCoefHalfPermanentLL = n.Next();
    d.m_dAllowFinalTensionAllLoads = n.Next();
    d.m_dAllowFinalCompressionPermanent = n.Next();
    d.m_dAllowFinalCompressionAllLoads = n.Next();
    d.m_dAllowFinalCompressionHalfPermanentLL = n.Next();
    d.m_dBeamWeight = n.Next();
    d.m_dDeckWeight = n.Next();
    d.m_dOverlayWeight = n.Next();
    d.m_bDiaphragmAtHalf = 1;
    d.m_strDiaphragmAtHalf = "L/2 ";
    d.m_bDiaphragmAtThird = 1;
    d.m_strDiaphragmAtThird = "L/3 ";
    d.m_bDiaphragmAtQuarter = 1;
    d.m_strDiaphragmAtQuarter = "L/4 ";
    d.m_bDiaphragmAtUserLocation = 1;
    d.m_dDiaphragmUserLocation = n.Next();
    d.m_dDiaphragmWeight = n.Next();
    d.m_dOtherNonCompositeLoad = n.Next();
    d.m_dWearingSurfaceLoad = n.Next();
    d.m_dBarrierLoad = n.Next();
    d.m_dOtherCompositeLoad = n.Next();
    d.m_nPTJackingBasis = kJackingOfFpu;
    // Group 6
    LiveLoadVehicle& v1 = d.m_recVehicle1;
    v1.m_strName = "HL-93";
    for (VehicleAxle& a : v1.m_aAxles) a = {n.Next(), n.Next(), n.Next()};
    v1.m_nAxleCount = 3;
    v1.m_dLaneLoad = n.Next();
    v1.m_dLaneMomentLoad = n.Next();
    v1.m_dLaneShearLoad = n.Next();
    v1.m_bIncludeTandem = 1;
    v1.m_dTandemAxle1 = n.Next();
    v1.m_dTandemAxle2 = n.Next();
    v1.m_dTandemSpacing = n.Next();
    v1.m_nCombination = kCombineTruckOrTandemOrLane;
    v1.m_dMultiplier = n.Next();
    d.m_bCheckMilitary = 1;
    d.m_nDistFactorMode = kValueSpecified;
    d.m_dUserDfMoment = n.Next();
    d.m_dUserDfShear = n.Next();
    d.m_dUserDfFatigue = n.Next();
    d.m_dPedestrianLoad = n.Next();
    d.m_bComputeRestraintMoments = 1;
    d.m_nVehicle1ImpactMode = kValueSpecified;
    d.m_dVehicle1ImpactSpecified = n.Next();
    d.m_bCheckSingleLane = 1;
    d.m_bAutoFactors = 1;
    d.m_dServiceILiveLoadFactor = n.Next();
    d.m_nEcMethod = 3;
    // Group 7
    d.m_dPullFraction = n.Next();
    d.m_nPatternType = kPatternDraped;
    d.m_dDrapeFraction = n.Next();
    d.m_nDrapePointMode = kDrapeByDistance;
    d.m_dDrapePointDistance = n.Next();
    d.m_bDesignIncludeTopStrands = 1;
    d.m_dDesignTopStrandCount = n.Next();
    d.m_dTopPullFraction = n.Next();
    for (StrandPatternRow& row : d.m_aEndRows) n.Fill(row.m_adValue);
    for (StrandPatternRow& row : d.m_aDrapeRows) n.Fill(row.m_adValue);
    // The 12 template rows hold straight strands only, 3 a row: the strands of the groups below,
    // so that the groups place the pattern's strands however a load takes the prestress.
    for (int r = 0; r < kMaxPatternRows; ++r) {
        d.m_aEndRows[r][kRowStraightCount] = r < 12 ? 3 : 0;
        d.m_aDrapeRows[r][kRowStraightCount] = d.m_aEndRows[r][kRowStraightCount];
        d.m_aEndRows[r][kRowDrapedCount] = 0;
        d.m_aDrapeRows[r][kRowDrapedCount] = 0;
    }
    d.m_nTopPullStrandCount = 4;
    d.m_dStrandAuxValue = n.Next();
    d.m_dStrandCgEnd = n.Next();
    d.m_dStrandCgMid = n.Next();
    d.m_nDrapedStrandRows = 1;
    for (StrandGroup& group : d.m_aStrandGroup) n.Fill(group.m_adValue);
    d.m_nStrandGroupCount = 24;
    // A group is one strand or a pair, at the elevations of a row of the pattern: groups 2r and
    // 2r + 1 hold the 3 strands of row r. A load counts the strands of the groups.
    d.m_nStrandCount = 0;
    for (int g = 0; g < kMaxStrandGroups; ++g) {
        d.m_aStrandGroup[g][kGroupStrands] = 1 + g % 2;
        if (g >= d.m_nStrandGroupCount) continue;
        d.m_aStrandGroup[g][kGroupElevationEnd] = d.m_aEndRows[g / 2][kRowStraightElevation];
        d.m_aStrandGroup[g][kGroupElevationDrape] = d.m_aDrapeRows[g / 2][kRowStraightElevation];
        d.m_nStrandCount += 1 + g % 2;
    }
    d.m_dDebondLengthStep = n.Next();
    // Group 8
    d.m_nGirderRebarRowCount = 3;
    n.Fill(d.m_adGirderRebarRows);
    d.m_nDeckRebarRowCount = 2;
    n.Fill(d.m_adDeckRebarRows);
    for (int r = 0; r < 3; ++r) d.m_adGirderRebarRows[r][kRebarRowBarSize] = 5 + r;
    for (int r = 0; r < 2; ++r) d.m_adDeckRebarRows[r][kRebarRowBarSize] = 4 + r;
    d.m_bStirrupsSymmetric = 1;
    d.m_nStirrupZoneCount = 14;  // more than the 11 zones every version holds
    d.m_nStirrupLegs = 2;
    n.Fill(d.m_adStirrupZones);
    for (int z = 0; z < 14; ++z) d.m_adStirrupZones[z][kZoneBarSize] = 4 + z % 2;
    n.Fill(d.m_adCamberMultiplierInput);
    n.Fill(d.m_adCamberMultiplier);
    n.Fill(d.m_adCamberSummary);
    for (int i = 3; i <= 5; ++i) d.m_adCamberSummary[i] = 0;
    d.m_bVcQuarterPtsReinforced = 1;
    // Group 9
    d.m_dWearingSurfaceAuxValue = n.Next();
    d.m_dWearingSurfaceThickness = n.Next();
    d.m_nBarrierLoadMode = kLoadVariable;
    d.m_nBarrierDistribution = kBarriersFdot;
    d.m_nBarrierCount = 2;
    d.m_dBarrierWeight = n.Next();
    d.m_nFwsLoadMode = kLoadVariable;
    d.m_dFwsPressure = n.Next();
    d.m_nLoadTableSpacingCount = 3;
    n.Fill(d.m_adLoadTableSpacing);
    n.Fill(d.m_adLoadTableSlab);
    d.m_dLoadTableSpanMin = n.Next();
    d.m_dLoadTableSpanMax = n.Next();
    d.m_dLoadTableSpanInc = n.Next();
    d.m_dLoadTableFciMin = n.Next();
    d.m_dLoadTableFciMax = n.Next();
    d.m_dLoadTableStrandsMin = n.Next();
    d.m_dLoadTableStrandsMax = n.Next();
    for (int i = 0; i < kLoadTableModeCount; ++i) d.m_anLoadTableModes[i] = i % 3;
    // Group 10
    d.m_nPrestressType = kPostTensioned;
    d.m_nTendonLossMode = kLossesSpecified;
    d.m_dPTSpecifiedReleaseLoss = n.Next();
    d.m_dPTSpecifiedFinalLoss = n.Next();
    d.m_dPtJackingFraction = n.Next();
    d.m_dPtAnchorSet = n.Next();
    d.m_dPtFrictionMu = n.Next();
    d.m_dPtAuxValue = n.Next();
    d.m_dPtWobbleK = n.Next();
    d.m_nTendonCount = 4;
    for (int t = 0; t < 4; ++t) {
        PostTensioningTendon& tendon = d.m_aTendons[t];
        tendon.m_strName = "Tendon " + std::to_string(t + 1);
        tendon.m_nStrands = 12 + t;
        tendon.m_fDuctDiameter = n.NextFloat();
        n.Fill(tendon.m_adProfile);
        tendon.m_fZ = n.NextFloat();
        tendon.m_strStressingEnd = t % 2 ? "L" : "B";
    }
    auto fillBars = [&](int& count, RebarBar* bars, int used) {
        count = used;
        for (int i = 0; i < used; ++i) {
            bars[i].m_nBarSize = 3 + i % 9;
            n.Fill(bars[i].m_adStart);
            n.Fill(bars[i].m_adEnd);
            bars[i].m_strTag1 = "S" + std::to_string(i);
            bars[i].m_strTag2 = "S";
            bars[i].m_strTag3 = "B";
            bars[i].m_strTag4 = "X" + std::to_string(i);
        }
    };
    fillBars(d.m_nGirderBarCount, d.m_aGirderBars, 5);
    fillBars(d.m_nDeckBarCount, d.m_aDeckBars, 3);
    d.m_nTransformStrandsMode = kTransformAll;
    d.m_nPTStrandType = 3;
    d.m_strPTStrandName = "0.5in 270 LR";
    d.m_dPTStrandUnitArea = n.Next();
    d.m_dPTStrandDiameter = n.Next();
    d.m_dPTStrandFpu = n.Next();
    d.m_nPTStrandKind = kStrandStressRelieved;
    d.m_strPTStrandKind = "Stress-Relieved";
    d.m_dPTStrandEp = n.Next();
    d.m_dPTStrandK = n.Next();
    d.m_dPTStrandFpy = n.Next();
    // Group 11
    LiveLoadVehicle& v2 = d.m_recVehicle2;
    v2.m_strName = "Permit P-13";
    v2.m_nAxleCount = 5;
    for (VehicleAxle& a : v2.m_aAxles) a = {n.Next(), n.Next(), n.Next()};
    v2.m_dLaneLoad = n.Next();
    v2.m_dLaneMomentLoad = n.Next();
    v2.m_dLaneShearLoad = n.Next();
    v2.m_bIncludeTandem = 1;
    v2.m_dTandemAxle1 = n.Next();
    v2.m_dTandemAxle2 = n.Next();
    v2.m_dTandemSpacing = n.Next();
    v2.m_nCombination = kCombineTruckOrTandemOrLane;
    v2.m_dMultiplier = n.Next();
    v2.m_bIncluded = 1;
    v2.m_nAuxFlag = 5;
    d.m_nVehicleCombineMode = kCombineOverload;
    d.m_nVehicleAuxOption = 7;
    // Gate 1
    d.m_nPretensionEntryMode = kEntryPrestressForce;
    d.m_dPForceJacking = n.Next();
    d.m_dPForceCgEnd = n.Next();
    d.m_dPForceCgMid = n.Next();
    // Gate 2; agency 1 brings its debonding limits with it
    d.m_nAgency = 1;
    d.m_adDebondSummary[kDebondLimitPattern] = 33.0;
    d.m_adDebondSummary[kDebondLimitRow] = 50.0;
    d.m_bIncludeStrengthII = 1;
    d.m_bCheckLowboy = 1;
    d.m_nAnalysisAuxOption = 5;
    d.m_nDeckConcreteType = kConcreteSandLightweight;
    v1.m_bIncluded = 0;
    d.m_nShearMethod = kShearLrfdSimplified;
    d.m_dStrengthIIDeadLoadFactor = n.Next();
    d.m_dStrengthIIWearingSurfaceFactor = n.Next();
    d.m_dStrengthIILiveLoadFactor = n.Next();
    d.m_nFinalTensionLimitPermanent = 4;
    d.m_dFinalTensionCoefPermanent = n.Next();
    d.m_dAllowFinalTensionPermanent = n.Next();
    d.m_nVehicle2ImpactMode = kValueSpecified;
    d.m_dVehicle2ImpactSpecified = n.Next();
    // Gate 3
    d.m_bCheckProduction = 1;
    d.m_dLiftSupportLeft = n.Next();
    d.m_dLiftSupportRight = n.Next();
    d.m_dImpactFormSuction = n.Next();
    d.m_dImpactHandling = n.Next();
    d.m_dShipSupportLeft = n.Next();
    d.m_dShipSupportRight = n.Next();
    d.m_dImpactShipping = n.Next();
    for (int k = 0; k < kMaxStrandGroups; ++k) d.m_anDetensionOrder[k] = kMaxStrandGroups - k;
    d.m_bDetensionAuxFlag = 1;
    d.m_dTransportStiffness = n.Next();
    d.m_dSuperElevation = n.Next();
    d.m_dBeamCgAboveRoad = n.Next();
    d.m_dRollCenterAboveRoad = n.Next();
    d.m_dDualTireDistance = n.Next();
    d.m_bIncludeLoadRating = 1;
    d.m_bRatingInventory = 1;
    d.m_bRatingOperating = 1;
    d.m_nEffWidthMethod = kEffWidthUser;
    d.m_dUserEffWidth = n.Next();
    d.m_bIncludeEndBlocks = 1;
    d.m_dEndBlockWidth = n.Next();
    d.m_dEndBlockLength = n.Next();
    d.m_dEndBlockTransition = n.Next();
    d.m_bShearAuxFlag = 1;
    d.m_nFwsWidthBasis = kFwsWidthCurbToCurb;
    d.m_dConcreteUltimateStrain = n.Next();
    d.m_dLoadModDuctility = n.Next();
    d.m_dLoadModRedundancy = n.Next();
    d.m_dLoadModImportance = n.Next();
    d.m_bInteriorPiersReinforced = 1;
    d.m_bShipUseFc = 1;
    d.m_bDvAllSteel = 1;
    d.m_bStrainCompatibility = 1;
    d.m_bServiceComboI = 1;
    d.m_bSkewAdjustMomentDf = 0;
    d.m_bRatingIgnoreFws = 1;
    d.m_bIncreasedDoubleTruck = 1;
    d.m_dSectionXbar = n.Next();
    d.m_dSectionIyy = n.Next();
    d.m_dOutlineWidth = n.Next();
    d.m_bDetensioningAnalysis = 1;
    // Gates 4 to 8
    d.m_bOmitElasticGain = 1;
    d.m_dFinalAge = n.Next();
    d.m_bSectionFlag1 = 1;
    d.m_bSectionFlag2 = 1;
    d.m_dDeflLimitRatio = n.Next();
    d.m_dWct = 0.148;
    d.m_dEctFactor = n.Next();
    d.m_bShowAsterisks = 0;
    // Gate 9
    d.m_bSectionAuxFlag = 0;
    d.m_bOptionAuxFlag = 1;
    d.m_bShearAppendixB5 = 0;
    d.m_nRatingVehicleCount = 3;
    const int ratingAxles[3] = {2, 5, kMaxVehicleRecordAxles};
    for (int r = 0; r < 3; ++r) {
        VehicleRecord& v = d.m_aRatingVehicles[r];
        v.m_strName = "Rating " + std::to_string(r + 1);
        v.m_nAxleCount = ratingAxles[r];
        for (int a = 0; a < v.m_nAxleCount; ++a) {
            for (float& value : v.m_afAxles[a]) value = n.NextFloat();
        }
        v.m_fLaneLoad = n.NextFloat();
        v.m_fLaneMomentLoad = n.NextFloat();
        v.m_fLaneShearLoad = n.NextFloat();
        v.m_bIncludeTandem = r % 2;
        v.m_fTandemAxle1 = n.NextFloat();
        v.m_fTandemAxle2 = n.NextFloat();
        v.m_fTandemSpacing = n.NextFloat();
        v.m_nCombination = 1 + r % 2;
    }
    d.m_fDbtTopFlangeThickness = n.NextFloat();
    d.m_bStirrupLayout = 0;
    d.m_nDetailedLossBasis = 1;
    d.m_fDeckForcePercent = n.NextFloat();
    d.m_bFatigueOneTruck = 1;
    d.m_fMcrGamma1 = n.NextFloat();
    d.m_fMcrGamma2 = n.NextFloat();
    d.m_fMcrGamma3 = n.NextFloat();
    d.m_fFrGeneric = n.NextFloat();
    d.m_fFrMinReinf = n.NextFloat();
    d.m_fFrShear = n.NextFloat();
    d.m_fFrSandLightweight = n.NextFloat();
    d.m_fFrAllLightweight = n.NextFloat();
    d.m_nSpecEdition = 4;
    // Gate 10
    d.m_bCheckStripping = 0;
    d.m_bCheckHandling = 1;
    d.m_dRestrainingMomentFactor = 0.75;

    // The values agree with one another, as those of any design a dialog leaves
    // (agreement_rules.h): a section a shape can have, with its template rows within its
    // height; a design span within the girder, segments that make it and debonded lengths that
    // leave it bonded; each girder of the span layout within its span.
    d.m_dSectionHeight = 72.5;
    d.m_dSectionYb = 36.75;
    d.m_dSectionArea = 767.5;
    d.m_dSectionIxx = 545894.5;
    d.m_dTopFlangeThickness = 3.5;
    d.m_dTopFlangeWidth = 42.5;
    d.m_dBottomFlangeThickness = 6.25;
    d.m_dBottomFlangeWidth = 26.25;
    // An outline wider than its flanges, a void inside it and two circular voids clear of both
    // (outline_rules.h).
    const double outline[7][2] = {{-30.25, 0},   {30.75, 0},     {30.75, 60},   {20.5, 72.5},
                                  {-20.5, 72.5}, {-30.25, 60.5}, {-30.25, 30.5}};
    const double hole[5][2] = {
        {-10.25, 10.5}, {10.25, 10.5}, {12.5, 30.5}, {0.5, 40.5}, {-12.5, 30.5}};
    const double circles[2][3] = {{-20.5, 50.5, 3.25}, {20.5, 50.5, 3.5}};
    std::memcpy(d.m_adOutline, outline, sizeof outline);
    std::memcpy(d.m_adVoidOutline, hole, sizeof hole);
    std::memcpy(d.m_adCircularVoid, circles, sizeof circles);
    // Each template row places the pattern's 3 strands of a level: a pair and one on the
    // centreline.
    for (int r = 0; r < d.m_nTemplateRowCount; ++r) {
        d.m_adStrandTemplate[r][kTemplateElevation] = 2.5 + 2.0 * r;
        d.m_adStrandTemplate[r][kTemplatePositions] = 3;
    }
    d.m_dGirderLength = 120.5;
    d.m_dDesignSpan = 119.5;
    d.m_dReleaseSpan = 120.25;
    const double segments[3][2] = {{40.25, 1.5}, {40.25, 1.75}, {36.75, 2.25}};
    for (int i = 0; i < 3; ++i) {
        d.m_adSegments[i][kSegmentLength] = segments[i][0];
        d.m_adSegments[i][kSegmentClosure] = segments[i][1];  // the last one's is never read
    }
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        d.m_aStrandGroup[g][kGroupDebondEnd] = 5.25 + 0.5 * g;
        d.m_aStrandGroup[g][kGroupDebondMid] = 10.75 + 0.5 * g;
    }
    // A release span on the girder, the lanes of the curb-to-curb width, f'ci below f'c, a
    // strand group bonded at the ends, handling supports with girder between them, load
    // modifiers of a product of at least 0.95.
    d.m_dCurbToCurb = 39.25;  // 3 lanes
    // Two overhangs and five spacings make the bridge width.
    d.m_dOverhang = 3.25;
    d.m_dBeamSpacing = 8.75;
    d.m_dBridgeWidth = 2 * 3.25 + 5 * 8.75;
    // Tendons from end to end of the girder, their vertex at mid-length, as the analysis lays
    // them.
    for (int t = 0; t < d.m_nTendonCount; ++t) {
        d.m_aTendons[t].m_adProfile[kProfileStart][kProfileX] = 0;
        d.m_aTendons[t].m_adProfile[kProfileVertex][kProfileX] = 60.25;
        d.m_aTendons[t].m_adProfile[kProfileEnd][kProfileX] = 120.5;
    }
    // A post-tensioned girder takes the LRFD 3rd edition's losses.
    d.m_nLossMethod = kLossLrfd3rd;
    d.m_dBeamFc = 8.25;
    d.m_dBeamFci = 6.75;
    d.m_aStrandGroup[0][kGroupDebondEnd] = 0;
    d.m_dLiftSupportLeft = 10.25;
    d.m_dLiftSupportRight = 10.75;
    d.m_dShipSupportLeft = 12.25;
    d.m_dShipSupportRight = 14.75;
    d.m_dLoadModDuctility = 1.05;
    d.m_dLoadModRedundancy = 0.95;
    d.m_dLoadModImportance = 1.1;
    // Two webs within the outline, a V/S the section can have and the cross-section's de; a
    // composite deck thicker than its wearing surface, as wide
    // as the spacing holds at most and the user's effective width within it; tendons and bar
    // rows within the section, the deck's rows within the deck, each starting on the girder.
    d.m_dWebWidth = 6.25;
    d.m_dVolumeToSurface = 3.125;
    // de from the exterior web to the curb the widths place (web location as filled).
    d.m_dDe = CurbDistanceOf(d.m_dOverhang, d.m_dBridgeWidth, d.m_dCurbToCurb, d.m_dWebLocation);
    // The moduli entered, Eci below Ec.
    std::swap(d.m_dBeamEc, d.m_dBeamEci);
    d.m_dDeckThickness = 7.75;
    d.m_dWearingSurfaceThickness = 0.625;
    d.m_dDeckWidth = 96.25;
    d.m_dHaunchWidth = 40.5;
    d.m_dUserEffWidth = 84.75;
    for (int t = 0; t < d.m_nTendonCount; ++t) {
        d.m_aTendons[t].m_adProfile[kProfileStart][kProfileCg] = 30.25 + 2.5 * t;
        d.m_aTendons[t].m_adProfile[kProfileVertex][kProfileCg] = 4.75 + 0.5 * t;
        d.m_aTendons[t].m_fZ = 0.75f + 0.25f * static_cast<float>(t);
        d.m_aTendons[t].m_fDuctDiameter = 2.625f + 0.25f * static_cast<float>(t);  // in the web
    }
    // The pattern's levels of strands, and the groups that hold them, within the section.
    for (int r = 0; r < 12; ++r) {
        d.m_aEndRows[r][kRowStraightElevation] = 2.5 + 2.0 * r;
        d.m_aDrapeRows[r][kRowStraightElevation] = 2.75 + 2.0 * r;
    }
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        d.m_aStrandGroup[g][kGroupElevationEnd] = d.m_aEndRows[g / 2][kRowStraightElevation];
        d.m_aStrandGroup[g][kGroupElevationDrape] = d.m_aDrapeRows[g / 2][kRowStraightElevation];
    }
    // Strands of areas their diameters hold, the force entry's centroids within the section and
    // its force that of fewer strands than the template's 36 places, and the ages in the order
    // of the girder's life.
    d.m_dStrandFpu = 270.25;  // ksi, of prestressing steel
    d.m_dStrandFpy = 243.125;
    d.m_dPTStrandFpu = 250.5;
    d.m_dPTStrandFpy = 212.75;
    d.m_dStrandUnitArea = 0.15625;
    d.m_dStrandDiameter = 0.5;
    d.m_dPTStrandUnitArea = 0.109375;
    d.m_dPTStrandDiameter = 0.4375;
    d.m_dPForceCgEnd = 20.25;
    d.m_dPForceCgMid = 10.75;
    d.m_dPForceJacking = 500.125;  // kip
    d.m_dTransferAge = 2.75;       // days; an older layout reads it as hours, above 0.1 day
    d.m_dAgeAtContinuity = 28.5;
    d.m_dAgeAtDeckCasting = 35.5;
    d.m_dFinalAge = 9000.5;
    for (int r = 0; r < d.m_nGirderRebarRowCount; ++r) {
        d.m_adGirderRebarRows[r][kRebarRowElevation] = 2.75 + 3.0 * r;
        d.m_adGirderRebarRows[r][kRebarRowStart] = 1.25 + 0.5 * r;
    }
    for (int r = 0; r < d.m_nDeckRebarRowCount; ++r) {
        d.m_adDeckRebarRows[r][kRebarRowElevation] = 2.375 + 3.0 * r;
        d.m_adDeckRebarRows[r][kRebarRowStart] = 0.375 + 0.5 * r;
    }
    for (int s = 1; s <= d.m_nSpans; ++s) {
        d.m_adSpanLength[s] = 100.5 + 10.0 * s;
        d.m_adSpanGirderLength[s] = d.m_adSpanLength[s] - 1.25;
        d.m_adGirderOffsetLeft[s] = 0.5;
        d.m_adPadOffsetLeft[s] = 0.75;
        d.m_adPadOffsetRight[s] = 0.5;
    }
    PlaceGirderInItsSpan(d);

    FitIntoDialogRanges(d);
    // The stirrup zones of a symmetric pattern: a left half of seven zones of steel areas within
    // half the girder, and the right half mirrored from it (after the ranges: the mirror copies the
    // left half's areas as they stand). A file without the layout flag reads them as a stirrup
    // layout: their gaps, spaces and spacings keep them within half the girder too.
    for (int z = 0; z < 7; ++z) {
        double* zone = d.m_adStirrupZones[z];
        zone[kZoneLength] = 2.25 + 0.5 * z;
        zone[kZoneGap] = 0.25 + 0.125 * z;
        zone[kZoneSpaces] = 2 + z;
        zone[kZoneSpacing] = 3 + z;
        zone[kZoneEnd] = StirrupZoneEnd(d.m_adStirrupZones, z, false, false);
    }
    int zones = 7;
    MirrorStirrupZones(d.m_adStirrupZones, zones, d.m_nStirrupLegs, false, false,
                       d.m_dGirderLength);
    // A bar row's area is that of its bars, as a load works it out.
    for (auto* rows : {d.m_adGirderRebarRows, d.m_adDeckRebarRows}) {
        for (int r = 0; r < kMaxLongitRebarRows; ++r)
            rows[r][kRebarRowArea] =
                RebarRowArea(rows[r][kRebarRowBars], rows[r][kRebarRowBarSize], false);
    }
    // The file does not hold the tie steel's stress: a load derives it from the bars' yield
    // stress and grade, so the filled design carries the value a load gives.
    d.m_dTensionTieSteelStress =
        TensionTieSteelStress(d.DesignCode(), d.m_dLongitudinalFy, d.m_nLongitudinalGrade);
}

// ---- Comparing designs ------------------------------------------------------------------------

/// The members a design file carries, by group, copied out of a document.
struct StoredGroups : ProjectModel,
                      SectionModel,
                      MaterialsModel,
                      LoadsModel,
                      PrestressModel,
                      OptionsModel,
                      StoredResults {
    explicit StoredGroups(const CKordelDoc& d)
        : ProjectModel(d),
          SectionModel(d),
          MaterialsModel(d),
          LoadsModel(d),
          PrestressModel(d),
          OptionsModel(d),
          StoredResults(d),
          m_adImpact{d.m_dPointImpact, d.m_dVehicle1Impact, d.m_dVehicle2Impact} {
        // The one model member the file does not hold; a load gives it the design code's
        // value, which its own test pins.
        m_dStrengthIRestraintFactor = 0;
    }
    double m_adImpact[3];  ///< point, vehicle 1 and vehicle 2 allowances
};

/// Every group equal, or the names of the groups that differ.
inline testing::AssertionResult SameGroups(const StoredGroups& actual,
                                           const StoredGroups& expected) {
    std::string differ;
    auto check = [&](bool same, const char* name) {
        if (!same) differ += std::string(differ.empty() ? "" : ", ") + name;
    };
    check(static_cast<const ProjectModel&>(actual) == static_cast<const ProjectModel&>(expected),
          "project");
    check(static_cast<const SectionModel&>(actual) == static_cast<const SectionModel&>(expected),
          "section");
    check(
        static_cast<const MaterialsModel&>(actual) == static_cast<const MaterialsModel&>(expected),
        "materials");
    check(static_cast<const LoadsModel&>(actual) == static_cast<const LoadsModel&>(expected),
          "loads");
    check(
        static_cast<const PrestressModel&>(actual) == static_cast<const PrestressModel&>(expected),
        "prestress");
    check(static_cast<const OptionsModel&>(actual) == static_cast<const OptionsModel&>(expected),
          "options");
    check(static_cast<const StoredResults&>(actual) == static_cast<const StoredResults&>(expected),
          "stored results");
    check(std::equal(std::begin(actual.m_adImpact), std::end(actual.m_adImpact),
                     std::begin(expected.m_adImpact)),
          "impact allowances");
    if (differ.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "groups that differ: " << differ;
}

}  // namespace kordel::test
