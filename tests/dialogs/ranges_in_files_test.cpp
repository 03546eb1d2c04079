// The design file takes each number in the range the dialog that enters it gives: every number
// field of every input dialog with a range of its own is one the file ranges, in the same range
// (document/input_ranges.h). A field added to a dialog, or a range changed in one, without the
// file following would let a file bring what the dialog refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <variant>

#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "document/input_ranges.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using platform::NumberRange;

bool SameRange(const NumberRange& a, const NumberRange& b) {
    return a.min == b.min && a.max == b.max && a.minOpen == b.minOpen && a.maxOpen == b.maxOpen;
}

std::string Text(const NumberRange& r) {
    return std::string(r.minOpen ? "(" : "[") + std::to_string(r.min) + ", " +
           std::to_string(r.max) + (r.maxOpen ? ")" : "]");
}

class RangesInFilesTest : public EngineTest {
  protected:
    RangesInFilesTest() {
        // The spliced example: tendons, groups, vehicles and rows to range, every one of them
        // whatever the choices that enable it.
        frame.m_nSeedChoice = SeedSpliced;
        doc = NewDoc();
        EXPECT_TRUE(doc->OnNewDocument());
        // Span Layout edits the spans of a continuous chain: its bearings are ranged as a
        // chain's.
        doc->m_bContinuous = 1;
        for (const RangedValue& v : RangedValues(*doc, RangeScope::Every))
            fileRanges.emplace(v.member, v.range);
    }

    /// Each row of `fields` with a range of its own: the design member it enters (its stored
    /// member, else the one `entered` names by the field's id) is ranged by the file alike.
    template <class Field>
    void ExpectTheFileRangesAlike(const char* dialog, std::span<const Field> fields,
                                  const std::map<int, const void*>& entered = {}) {
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(dialog) + ", " + f.Name());
            if (f.rangeOf) continue;  // ranged by the dialog's other entries
            const void* member = nullptr;
            if (const auto it = entered.find(f.id); it != entered.end()) member = it->second;
            if constexpr (requires { f.stored.index(); }) {
                std::visit(
                    [&](auto stored) {
                        if constexpr (!std::is_same_v<decltype(stored), std::monostate>) {
                            if constexpr (requires { doc.get()->*stored; })
                                member = &(doc.get()->*stored);
                        }
                    },
                    f.stored);
            }
            if (member == nullptr) {
                ADD_FAILURE() << "the field enters no member the test knows";
                continue;
            }
            const auto file = fileRanges.find(member);
            ASSERT_NE(file, fileRanges.end()) << "the file does not range the field's member";
            EXPECT_TRUE(SameRange(file->second, f.field->range))
                << "file " << Text(file->second) << ", dialog " << Text(f.field->range);
        }
    }

    /// The rows of `fields` ranged by the strand of the design (their pull fractions): for each
    /// kind of strand, the dialog pulling that strand ranges the member `entered` names by the
    /// field's id alike with the file of a design of that strand.
    template <class Dlg>
    void ExpectThePullsRangedAlike(const char* dialog, const std::map<int, const void*>& entered) {
        for (int kind : {kStrandLowRelaxation, kStrandStressRelieved}) {
            doc->m_nStrandKind = kind;
            std::map<const void*, NumberRange> file;
            for (const RangedValue& v : RangedValues(*doc, RangeScope::Every))
                file.emplace(v.member, v.range);
            Dlg dlg;
            dlg.m_nStrandKind = kind;
            for (const auto& [id, member] : entered) {
                SCOPED_TRACE(std::string(dialog) + ", field " + std::to_string(id) +
                             ", strand kind " + std::to_string(kind));
                const auto f = std::find_if(Dlg::Fields().begin(), Dlg::Fields().end(),
                                            [id = id](const auto& row) { return row.id == id; });
                ASSERT_NE(f, Dlg::Fields().end());
                ASSERT_NE(f->rangeOf, nullptr);
                ASSERT_TRUE(file.count(member));
                const NumberRange shown = f->rangeOf(dlg);
                EXPECT_TRUE(SameRange(file.at(member), shown))
                    << "file " << Text(file.at(member)) << ", dialog " << Text(shown);
                EXPECT_EQ(shown.max, kind == kStrandStressRelieved ? 0.70 : 0.75);
            }
        }
    }

    std::unique_ptr<CKordelDoc> doc;
    std::map<const void*, NumberRange> fileRanges;
};

TEST_F(RangesInFilesTest, EveryRangedFieldOfTheInputDialogsIsRangedAlikeInTheFile) {
    const CKordelDoc& d = *doc;
    ExpectTheFileRangesAlike("Span Layout", CSpanLayoutDlg::Fields(),
                             {{IDC_SPAN_LENGTH, &d.m_adSpanLength[1]},
                              {IDC_SPAN_GIRDER_LENGTH, &d.m_adSpanGirderLength[1]},
                              {IDC_SPAN_GIRDER_OFFSET_LEFT, &d.m_adGirderOffsetLeft[1]},
                              {IDC_SPAN_PAD_LEFT, &d.m_adPadOffsetLeft[1]},
                              {IDC_SPAN_PAD_RIGHT, &d.m_adPadOffsetRight[1]}});
    ExpectTheFileRangesAlike("Geometry", CGeometryDlg::Fields(),
                             {{IDC_GEOM_DECK_THICKNESS, &d.m_dDeckThickness},
                              {IDC_GEOM_BEAMS, &d.m_nBeams},
                              {IDC_GEOM_LANES, &d.m_nLanes}});
    ExpectTheFileRangesAlike("Materials", CMaterialsDlg::Fields());
    ExpectTheFileRangesAlike("Loads", CLoadsDlg::Fields(),
                             {{IDC_LOADS_V1_MULTIPLIER, &d.m_recVehicle1.m_dMultiplier},
                              {IDC_LOADS_V2_MULTIPLIER, &d.m_recVehicle2.m_dMultiplier},
                              {IDC_LOADS_BARRIER_COUNT, &d.m_nBarrierCount}});
    ExpectTheFileRangesAlike("Loss Parameters", CLossParamsPreDlg::Fields(),
                             {{IDC_LOSS_GIRDER_VS, &d.m_dVolumeToSurface},
                              {IDC_LOSS_DECK_VS, &d.m_dDeckVolumeToSurface},
                              {IDC_LOSS_HUMIDITY, &d.m_dRelativeHumidity},
                              {IDC_LOSS_TRANSFER_AGE, &d.m_dTransferAge},
                              {IDC_LOSS_DECK_CASTING, &d.m_dAgeAtDeckCasting},
                              {IDC_LOSS_FINAL_AGE, &d.m_dFinalAge},
                              {IDC_LOSS_ANCHOR_SET, &d.m_dPtAnchorSet},
                              {IDC_LOSS_WOBBLE, &d.m_dPtWobbleK},
                              {IDC_LOSS_FRICTION, &d.m_dPtFrictionMu},
                              {IDC_LOSS_DECK_FORCE, &d.m_fDeckForcePercent}});
    ExpectTheFileRangesAlike("Mcr Factors", CMCRFactorsDlg::Fields(),
                             {{IDC_MCR_GAMMA1, &d.m_fMcrGamma1},
                              {IDC_MCR_GAMMA2, &d.m_fMcrGamma2},
                              {IDC_MCR_GAMMA3, &d.m_fMcrGamma3}});
    ExpectTheFileRangesAlike("Fr Factors", CFRFactorsDlg::Fields(),
                             {{IDC_FR_GENERIC, &d.m_fFrGeneric},
                              {IDC_FR_MIN_REINF, &d.m_fFrMinReinf},
                              {IDC_FR_SHEAR, &d.m_fFrShear},
                              {IDC_FR_SAND_LIGHTWEIGHT, &d.m_fFrSandLightweight},
                              {IDC_FR_ALL_LIGHTWEIGHT, &d.m_fFrAllLightweight}});
    std::map<int, const void*> camber;
    for (int i = 0; i < kCamberMultiplierCount; ++i)
        camber[kCamberMultiplierEdits[i]] = &d.m_adCamberMultiplierInput[i];
    ExpectTheFileRangesAlike("Camber Multipliers", CCamberMultDlg::Fields(), camber);
    ExpectTheFileRangesAlike(
        "Stress Limits", CStressLimDlg::Fields(),
        {{IDC_RELEASE_TENSION_COEF, &d.m_dReleaseTensionCoef},
         {IDC_RELEASE_COMPRESSION_COEF, &d.m_dReleaseCompressionCoef},
         {IDC_PERMANENT_TENSION_COEF, &d.m_dFinalTensionCoefPermanent},
         {IDC_ALL_TENSION_COEF, &d.m_dFinalTensionCoefAllLoads},
         {IDC_PERMANENT_COMPRESSION_COEF, &d.m_dFinalCompressionCoefPermanent},
         {IDC_ALL_COMPRESSION_COEF, &d.m_dFinalCompressionCoefAllLoads},
         {IDC_HALF_COMPRESSION_COEF, &d.m_dFinalCompressionCoefHalfPermanentLL}});
    ExpectTheFileRangesAlike("Load and Resistance Factors", CLoadResistFactorsDlg::Fields());
    ExpectTheFileRangesAlike("Analysis Options", CAnalysisOptionsDlg::Fields());
    ExpectTheFileRangesAlike("Stripping and Handling", CShippingAndHandlingDlg::Fields());
    ExpectTheFileRangesAlike("Pretensioning", CStrandPatDlgV3::Fields(),
                             {{IDC_PRETENSION_DRAPE_FRACTION, &d.m_dDrapeFraction},
                              {IDC_PRETENSION_DRAPE_DISTANCE, &d.m_dDrapePointDistance},
                              {IDC_PRETENSION_TOP_PULL, &d.m_dTopPullFraction},
                              {IDC_PRETENSION_BALANCE_PULL, &d.m_dPullFraction},
                              {IDC_PRETENSION_PJACK, &d.m_dPForceJacking},
                              {IDC_PRETENSION_CG_END, &d.m_dPForceCgEnd},
                              {IDC_PRETENSION_CG_MID, &d.m_dPForceCgMid}});
    ExpectTheFileRangesAlike("Strand levels", CStrandPatDlg::Fields(),
                             {{IDC_LEVELS_TOP_PULL, &d.m_dTopPullFraction},
                              {IDC_LEVELS_BALANCE_PULL, &d.m_dPullFraction},
                              {IDC_LEVELS_DRAPE_FRACTION, &d.m_dDrapeFraction},
                              {IDC_LEVELS_STRAIGHT_QTY, &d.m_aEndRows[0][kRowStraightCount]},
                              {IDC_LEVELS_END_DRAPED_QTY, &d.m_aEndRows[0][kRowDrapedCount]},
                              {IDC_LEVELS_DRAPE_QTY, &d.m_aDrapeRows[0][kRowDrapedCount]},
                              {IDC_LEVELS_DRAPE_ELEV, &d.m_aDrapeRows[0][kRowDrapedElevation]}});
    ExpectTheFileRangesAlike("Layout and Pull", CStrandPatternLayoutDlg::Fields(),
                             {{IDC_LAYOUT_TOP_PULL, &d.m_dTopPullFraction},
                              {IDC_LAYOUT_BALANCE_PULL, &d.m_dPullFraction}});
    ExpectTheFileRangesAlike("Strand Constraints", CStrandPatParamDlg::Fields(),
                             {{IDC_CONSTRAINT_TOP_COUNT, &d.m_dDesignTopStrandCount}});
    ExpectTheFileRangesAlike("Debonding Constraints", CDebondingConstraintsDlg::Fields(),
                             {{IDC_DEBOND_INCREMENT, &d.m_dDebondLengthStep}});
    ExpectTheFileRangesAlike("Debonding", CDebondingDlg::Fields(),
                             {{IDC_DEBOND_END, &d.m_aStrandGroup[0][kGroupDebondEnd]},
                              {IDC_DEBOND_MID, &d.m_aStrandGroup[0][kGroupDebondMid]}});
    // The Vehicle Properties dialog edits the design's vehicles as library records.
    const LiveLoadVehicle& v = d.m_recVehicle1;
    std::map<int, const void*> vehicle = {{IDC_AXLE_WEIGHT, &v.m_aAxles[0].m_dWeight},
                                          {IDC_MIN_SPACING, &v.m_aAxles[0].m_dMinSpacing},
                                          {IDC_MAX_SPACING, &v.m_aAxles[0].m_dMaxSpacing},
                                          {IDC_TANDEM_AXLE1, &v.m_dTandemAxle1},
                                          {IDC_TANDEM_AXLE2, &v.m_dTandemAxle2},
                                          {IDC_TANDEM_SPACING, &v.m_dTandemSpacing},
                                          {IDC_LANE_LOAD, &v.m_dLaneLoad},
                                          {IDC_LANE_MOMENT_LOAD, &v.m_dLaneMomentLoad},
                                          {IDC_LANE_SHEAR_LOAD, &v.m_dLaneShearLoad}};
    ExpectTheFileRangesAlike("Vehicle Properties", CTruckPropDlg::Fields(), vehicle);
}

TEST_F(RangesInFilesTest, ThePullFractionsAreRangedByTheStrandAlikeInTheDialogsAndTheFile) {
    const CKordelDoc& d = *doc;
    ExpectThePullsRangedAlike<CStrandPatternLayoutDlg>(
        "Layout and Pull", {{IDC_LAYOUT_TOP_PULL, &d.m_dTopPullFraction},
                            {IDC_LAYOUT_BALANCE_PULL, &d.m_dPullFraction}});
    ExpectThePullsRangedAlike<CStrandPatDlgV3>("Pretensioning",
                                               {{IDC_PRETENSION_TOP_PULL, &d.m_dTopPullFraction},
                                                {IDC_PRETENSION_BALANCE_PULL, &d.m_dPullFraction}});
    ExpectThePullsRangedAlike<CStrandPatDlg>("Strand levels",
                                             {{IDC_LEVELS_TOP_PULL, &d.m_dTopPullFraction},
                                              {IDC_LEVELS_BALANCE_PULL, &d.m_dPullFraction}});
}

}  // namespace
}  // namespace kordel::test
