// Designs built past the rules that break an invariant of a girder (girder_invariants.h), one for
// each invariant, for the tests of the doors that refuse them: members set directly on the
// document as an analysis starts, after every rule passed, and, where no input reaches the
// invariant, the analysis's own results spoiled as it ends.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document/analysis_stage.h"
#include "document/kordel_doc.h"

namespace kordel::test {

/// Spoils the design it watches in each full analysis that `when` chooses (every one when it is
/// empty): `inputs` sets members as the analysis starts (at its first stage, the stations), after
/// every rule passed, and they stay so; `results` spoils what the analysis gave, as it ends (at
/// its last stage, the page header).
class PastTheRules : public AnalysisObserver {
  public:
    using Spoil = std::function<void(CKordelDoc&)>;
    PastTheRules(Spoil inputs, Spoil results, std::function<bool(const CKordelDoc&)> when = {})
        : m_inputs(std::move(inputs)), m_results(std::move(results)), m_when(std::move(when)) {}

    /// Watches `doc`'s analyses from now on.
    void Watch(CKordelDoc& doc) {
        m_doc = &doc;
        doc.m_pAnalysisObserver = this;
    }

    void OnStage(AnalysisStage stage) override {
        if (!m_doc) return;
        if (stage == AnalysisStage::ComputeStations) {
            m_spoiling = !m_when || m_when(*m_doc);
            if (m_spoiling && m_inputs) {
                m_inputs(*m_doc);
                m_doc->m_bLoadEffectsDirty = 1;  // as after any input command
            }
        } else if (stage == AnalysisStage::BuildPageHeader && m_spoiling) {
            if (m_results) m_results(*m_doc);
            m_spoiling = false;
        }
    }

  private:
    Spoil m_inputs;
    Spoil m_results;
    std::function<bool(const CKordelDoc&)> m_when;
    CKordelDoc* m_doc = nullptr;
    bool m_spoiling = false;
};

/// A design that breaks `invariant` (the beginning of its name, as FirstBrokenInvariant names
/// it): example `example` with `spoil` made to its inputs, past the rules, or to its results.
struct NoGirderDesign {
    const char* invariant;
    int example;
    bool results;  ///< `spoil` spoils the results, not the inputs
    PastTheRules::Spoil spoil;
};
inline constexpr bool kInputs = false;
inline constexpr bool kResults = true;

/// A watch that spoils `design` in the analyses `when` chooses (every one when it is empty).
inline PastTheRules Spoiling(const NoGirderDesign& design,
                             std::function<bool(const CKordelDoc&)> when = {}) {
    return design.results ? PastTheRules({}, design.spoil, std::move(when))
                          : PastTheRules(design.spoil, {}, std::move(when));
}

inline const std::vector<NoGirderDesign>& NoGirderDesigns() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    using D = CKordelDoc;
    const auto modulus = [](D& d, int station, int sectionCase, int fibre) -> double& {
        return d.m_adSectionModulusAtStation[station][SectionModulusSlot(sectionCase, fibre)];
    };
    static const std::vector<NoGirderDesign> designs = {
        // Every number finite.
        {"every result finite", 1, kInputs, [](D& d) { d.m_dBeamDensity = nan; }},
        {"anchored jacking force finite", 1, kInputs, [](D& d) { d.m_dStrandFpu = nan; }},
        {"moment finite", 1, kResults, [](D& d) { d.m_aMoment[30][kCaseGirder] = nan; }},
        {"section area finite", 3, kResults,
         [](D& d) { d.m_adAreaAtStation[10][kSectionCaseDeck] = inf; }},
        {"total loss finite", 1, kResults, [](D& d) { d.m_adTotalLoss[kTotalLossFinal] = nan; }},
        {"tendon force finite", 4, kResults, [](D& d) { d.m_adPtForce[30] = nan; }},
        {"flexural resistance finite", 1, kResults,
         [](D& d) { d.m_aFlexureMr[30][kFlexurePositive] = nan; }},
        {"concrete shear resistance finite", 1, kResults, [](D& d) { d.m_adShearVc[30] = -inf; }},
        {"camber summary finite", 1, kResults, [](D& d) { d.m_adCamberSummary[0] = nan; }},
        // Stations.
        {"hundredth points in order along the span", 1, kInputs,
         [](D& d) { d.m_dDesignSpan = -10; }},
        {"station 100 at the right bearing", 1, kResults,
         [](D& d) { d.m_adStationX[kStationRightBearing] += 1; }},
        {"the left bearing on the girder", 1, kInputs,
         [](D& d) { d.m_dGirderLength = d.m_dDesignSpan - 4; }},
        {"the right bearing on the girder", 1, kResults, [](D& d) { d.m_dEndDistanceRight = -3; }},
        {"station on the girder", 1, kResults,
         [](D& d) { d.m_adStationX[kStationLeftTransfer] = -d.m_dEndDistance - 1; }},
        {"bearing faces in order", 1, kResults,
         [](D& d) {
             d.m_adStationX[kStationLeftBearingFace] =
                 d.m_adStationX[kStationRightBearingFace] + 0.01;
         }},
        {"transfer points in order", 1, kInputs, [](D& d) { d.m_dTransferLengthFactor = 2000; }},
        {"critical sections for shear in order", 1, kResults,
         [](D& d) {
             d.m_adStationX[kStationLeftCritical] = d.m_adStationX[kStationRightCritical] + 0.01;
         }},
        {"drape points in order", 1, kInputs, [](D& d) { d.m_dDrapeFraction = 0.9; }},
        {"lifting points in order", 1, kInputs,
         [](D& d) {
             d.m_bCheckHandling = 1;
             d.m_dLiftSupportLeft = d.m_dLiftSupportRight = 80;
         }},
        {"shipping supports in order", 1, kInputs,
         [](D& d) {
             d.m_bCheckHandling = 1;
             d.m_dShipSupportLeft = d.m_dShipSupportRight = 80;
         }},
        {"the bearing face within the span's left half", 1, kResults,
         [](D& d) { d.m_adStationX[kStationLeftBearingFace] = -0.01; }},
        // Sections.
        {"girder height above 0", 1, kInputs, [](D& d) { d.m_dSectionHeight = 0; }},
        {"girder area above 0", 1, kInputs, [](D& d) { d.m_dSectionArea = -1; }},
        {"girder inertia above 0", 1, kInputs, [](D& d) { d.m_dSectionIxx = -1; }},
        // An Iyy the section stage kept or worked out from the outline (one entered at 1 in4 or
        // less is worked out): no input reaches a negative one past the stage.
        {"weak-axis inertia Iyy above 0", 1, kResults, [](D& d) { d.m_dSectionIyy = -1; }},
        {"height with the deck at least the girder's", 1, kInputs,
         [](D& d) { d.m_dDeckThickness = -20; }},
        {"section area above 0", 1, kResults,
         [](D& d) { d.m_adAreaAtStation[20][kSectionCaseDeck] = -1; }},
        {"section inertia above 0", 3, kResults,
         [](D& d) { d.m_adInertiaAtStation[20][kSectionCaseTransformedDeck] = -1; }},
        {"section centroid within its height", 1, kInputs,
         [](D& d) { d.m_dSectionYb = d.m_dSectionHeight + 5; }},
        {"bottom section modulus above 0", 1, kResults,
         [=](D& d) { modulus(d, 30, kSectionCaseGirder, kFibreGirderBottom) = -1; }},
        {"girder top section modulus of the sign of its fibre's distance", 1, kResults,
         [=](D& d) { modulus(d, 40, kSectionCaseGirder, kFibreGirderTop) *= -1; }},
        {"deck top section modulus above 0", 1, kResults,
         [=](D& d) { modulus(d, 30, kSectionCaseDeck, kFibreDeckTop) = -1; }},
        // Strands and tendons in the section.
        {"strand centroid within the girder's height", 2, kResults,
         [](D& d) { d.m_adStrandCgAtStation[60] = d.m_dSectionHeight + 0.5; }},
        // Example 1's draped strands of level 1 (group 5) held on the bottom face at the drape
        // point.
        {"every strand in a place of its own within the girder's height: The strands of level 1 "
         "of \"Pattern at Drape Point\", \"Draped Group\", 0 in up",
         1, kInputs,
         [](D& d) {
             d.m_aDrapeRows[0][kRowDrapedElevation] = 0;
             d.m_aStrandGroup[4][kGroupElevationDrape] = 0;
         }},
        {"tendon 1 within the girder's height", 4, kInputs,
         [](D& d) { d.m_aTendons[0].m_fZ = 200; }},
        {"tendon centroid within the girder's height", 4, kResults,
         [](D& d) { d.m_adPtCg[40] = d.m_dSectionHeight + 10; }},
        // Losses and forces.
        {"jacking stress of the strands above 0 and at most fpu", 1, kInputs,
         [](D& d) { d.m_dPullFraction = 1.3; }},
        {"loss at release of the strands from 0 to below fpj", 1, kInputs,
         [](D& d) {
             d.m_nLossMode = kValueSpecified;
             d.m_dSpecifiedReleaseLoss = d.m_dSpecifiedFinalLoss = 150;
         }},
        {"final loss of the strands from 0 to below fpj", 1, kInputs,
         [](D& d) {
             d.m_nLossMode = kValueSpecified;
             d.m_dSpecifiedReleaseLoss = 5;
             d.m_dSpecifiedFinalLoss = 150;
         }},
        {"strand force after release above 0 and at most the jacking force", 1, kResults,
         [](D& d) { d.m_adPrestressForceRelease[50] = -1; }},
        {"effective strand force above 0 and at most the jacking force", 2, kResults,
         [](D& d) { d.m_adEffectivePrestress[50] = -37651; }},
        {"jacking stress of the tendons above 0 and at most fpu", 4, kInputs,
         [](D& d) { d.m_dPtJackingFraction = 2; }},
        {"tendon loss from 0 to below their jacking stress", 4, kInputs,
         [](D& d) {
             d.m_nTendonLossMode = kValueSpecified;
             d.m_dPTSpecifiedReleaseLoss = d.m_dPTSpecifiedFinalLoss = 150;
         }},
        {"tendon force above 0 and at most their jacking force", 4, kResults,
         [](D& d) { d.m_adPtEffForce2[50] = -1; }},
        {"tendon stress after seating above 0 and at most fpj", 4, kResults,
         [](D& d) { d.m_adTendonStressAtStation[50] = -1; }},
        // Shear.
        {"shear width bv, the webs less the ducts, above 0", 4, kInputs,
         [](D& d) { d.m_aTendons[0].m_fDuctDiameter = 40; }},
        {"shear depth dv at least 0", 1, kResults, [](D& d) { d.m_adShearDv[30] = -1; }},
        {"concrete shear resistance Vc at least 0", 1, kResults,
         [](D& d) { d.m_adShearVc[30] = -1; }},
        // Ages.
        {"age at release at least 0", 1, kInputs, [](D& d) { d.m_dTransferAge = -1; }},
        {"ages in the order of the girder's life: Age at deck casting of 0 days", 4, kInputs,
         [](D& d) { d.m_dAgeAtDeckCasting = 0; }},
        // Reactions and the live load.
        {"the bearings carry load case 5", 1, kInputs,
         [](D& d) { d.m_dOtherNonCompositeLoad = nan; }},
        {"girder weight above 0", 1, kInputs, [](D& d) { d.m_dBeamDensity = 0; }},
        {"the bearings carry the girder's weight", 1, kResults,
         [](D& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseGirder] *= 0.5; }},
        {"the supports of the chain carry composite load 0", 3, kInputs,
         [](D& d) { d.m_dBarrierLoad = nan; }},
        {"moment distribution factor above 0", 1, kInputs,
         [](D& d) {
             d.m_nDistFactorMode = kValueSpecified;
             d.m_dUserDfMoment = 0;
         }},
        {"shear distribution factor above 0", 1, kInputs,
         [](D& d) {
             d.m_nDistFactorMode = kValueSpecified;
             d.m_dUserDfShear = 0;
         }},
        {"fatigue distribution factor above 0", 1, kInputs,
         [](D& d) {
             d.m_nDistFactorMode = kValueSpecified;
             d.m_dUserDfFatigue = 0;
         }},
        {"live-load reaction at each end bearing above 0", 1, kInputs,
         [](D& d) {
             d.m_nVehicle1ImpactMode = d.m_nVehicle2ImpactMode = kValueSpecified;
             d.m_dVehicle1ImpactSpecified = d.m_dVehicle2ImpactSpecified = -3;
         }},
    };
    return designs;
}

}  // namespace kordel::test
