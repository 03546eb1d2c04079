// The number fields of the input dialogs are the design's declared fields (document/
// field_declarations.h), and a value outside a field's range is refused alike at every door:
// each field of each dialog's field table, typed just outside its range and confirmed with OK,
// is refused with its declared name and range in the units the design shows, and the design file
// and the save refuse that value with the same words and the value held, printed beyond the
// bound they print; the member a field enters is ranged by the design file with that very
// declaration. A field added to a dialog is one row of its table, and fails here until some
// design shows it enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <variant>

#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "dialogs/tools/load_tables_dlg.h"
#include "document/input_ranges.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/printed_refusal.h"

namespace kordel::test {
namespace {

using platform::DeclaredField;
using platform::NumberRange;
using platform::ui::DialogDriver;

/// One row of a dialog's field table: its edit, its declaration and whether its range follows the
/// dialog's other entries.
struct FieldRow {
    int id;
    const DeclaredField* field;
    bool followsOthers;
};

template <class Dlg>
std::vector<FieldRow> RowsOf() {
    std::vector<FieldRow> rows;
    for (const auto& f : Dlg::Fields()) rows.push_back({f.id, f.field, f.rangeOf != nullptr});
    return rows;
}

/// How a person reaches a dialog: the menu command, then the buttons that open the dialogs
/// within it, on an example design with its choices set so that fields are enabled.
struct Door {
    const char* dialog;
    std::vector<FieldRow> rows;
    int command;
    std::vector<int> buttons;
    /// The designs to try: the example (0 example 1) and the choices made on it.
    struct State {
        int seedRadio;
        std::function<void(CKordelDoc&)> choices;
    };
    std::vector<State> states;
    /// What a person does in the dialog before typing (a box ticked that enables a field).
    std::function<void(DialogDriver&)> before = {};
    /// Fields the dialog shows and another takes: never enabled here.
    std::vector<int> shownOnly = {};
};

/// The text of a value just outside `field`'s range as the dialog shows it: above the largest (at
/// an open end the end itself); a count one more.
std::string JustOutsideShown(const DeclaredField& field, bool metric) {
    const NumberRange shown = field.unit.Shown(field.range, metric);
    double v = shown.max;
    if (!shown.maxOpen)
        v += field.whole
                 ? 1.0
                 : std::pow(10.0, std::floor(std::log10(std::max(1.0, std::fabs(v))))) * 1e-3;
    std::string text = platform::Format("%.6f", v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

/// The part of a refusal from ": enter" on: the range and its unit.
std::string RangeWords(const std::string& refusal) {
    const std::size_t at = refusal.find(": enter");
    return at == std::string::npos ? refusal : refusal.substr(at);
}

void Prepare(const std::function<void(CKordelDoc&)>& choices, CKordelDoc& doc) {
    if (choices) choices(doc);
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();
}

class RangesInFilesTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// What became of a value typed into a field and confirmed.
    struct Typed {
        bool shown = false;     ///< the field was enabled and shown
        bool editable = false;  ///< and took typing (a read-only count moves by its spin only)
        std::string said;       ///< the message OK gave; empty when it took the value
    };

    /// Types `text` into field `id` of the door's innermost dialog and presses OK there.
    Typed TypeAndConfirm(const Door& door, int id, const std::string& text) {
        Typed typed;
        host.ClearMessages();
        for (int button : door.buttons) {
            toolkit.QueueDialog([button](DialogDriver& d) {
                d.Click(button);
                if (!d.Ended()) d.Cancel();
            });
        }
        toolkit.QueueDialog([&, id](DialogDriver& d) {
            if (door.before) door.before(d);
            typed.shown = d.IsEnabled(id) && d.IsVisible(id);
            typed.editable = typed.shown && d.Type(id, text);
            if (!typed.editable) {
                d.Cancel();
                return;
            }
            d.Ok();
            typed.said = host.Messages().empty() ? std::string() : host.Messages().back().text;
            if (!d.Ended()) d.Cancel();
        });
        EXPECT_TRUE(Choose(door.command));
        return typed;
    }
};

std::vector<Door> Doors() {
    const auto exteriorWithEndBlocks = [](CKordelDoc& d) {
        d.m_nCurrentGirder = 1;
        d.m_nGirderLocation = kGirderExterior;
        d.m_bIncludeEndBlocks = 1;
    };
    const auto specified = [](CKordelDoc& d) {
        d.m_nEcMethod = kEcSpecified;
        d.m_nLossMode = kLossesSpecified;
        d.m_nTendonLossMode = kLossesSpecified;
        d.m_nStirrupGrade = kBarGradeSpecified;
        d.m_nLongitudinalGrade = kBarGradeSpecified;
    };
    const auto everyLoadEntered = [](CKordelDoc& d) {
        d.m_dDeflLimitRatio = 1200;  // neither 800 nor 1000: the user's
        d.m_bDiaphragmAtUserLocation = 1;
        d.m_nVehicle1ImpactMode = d.m_nVehicle2ImpactMode = kValueSpecified;
        d.m_recVehicle2.m_bIncluded = 1;
        d.m_nDistFactorMode = kValueSpecified;
    };
    const auto variableLoads = [](CKordelDoc& d) {
        d.m_nBarrierLoadMode = d.m_nFwsLoadMode = kLoadVariable;
    };
    const auto constantLoads = [](CKordelDoc& d) {
        d.m_nBarrierLoadMode = d.m_nFwsLoadMode = kLoadConstant;
    };
    const auto everyLimitSpecified = [](CKordelDoc& d) {
        d.m_nReleaseTensionLimit = kReleaseTensionSpecified;
        d.m_nReleaseCompressionLimit = kCompressionSpecified;
        d.m_nFinalTensionLimitPermanent = d.m_nFinalTensionLimitAllLoads = kFinalTensionSpecified;
        d.m_nFinalCompressionLimitPermanent = d.m_nFinalCompressionLimitAllLoads =
            d.m_nFinalCompressionLimitHalfPermanentLL = kCompressionSpecified;
    };
    const auto forceEntry = [](CKordelDoc& d) {
        d.m_nPretensionEntryMode = kEntryPrestressForce;
        d.m_dPForceJacking = 1000;
        d.m_dPForceCgEnd = d.m_dPForceCgMid = 10;
    };
    const auto byDistance = [](CKordelDoc& d) { d.m_nDrapePointMode = kDrapeByDistance; };
    return {
        {"Span Layout",
         RowsOf<CSpanLayoutDlg>(),
         ID_INPUT_SPAN_LAYOUT,
         {},
         {{IDC_SEED_CONTINUOUS, {}}}},
        {"Geometry",
         RowsOf<CGeometryDlg>(),
         ID_INPUT_GEOMETRY,
         {},
         {{0, {}}, {0, exteriorWithEndBlocks}}},
        {"Girder Segment Details",
         RowsOf<CGirderSegementDetailsDlg>(),
         ID_INPUT_GEOMETRY,
         {IDC_GEOM_SEGMENTS},
         {{IDC_SEED_SPLICED, {}}}},
        // (Iyy is shown once Calc Props works it out from the coordinates.)
        {"Section Properties",
         RowsOf<CSectionPropDlg>(),
         ID_INPUT_GEOMETRY,
         {IDC_GEOM_PROPERTIES},
         {{0, {}},
          {IDC_SEED_ADJACENT_BOX, {}},
          {0,
           [](CKordelDoc& d) {
               d.m_nSectionType = kSectionDeckedBulbTee;
               d.m_bCompositeDeck = 0;
               d.m_dDeckThickness = 0;
           }}},
         {},
         {IDC_SECTION_IYY}},
        {"Materials",
         RowsOf<CMaterialsDlg>(),
         ID_INPUT_MATERIALS,
         {},
         {{0, {}}, {0, specified}, {IDC_SEED_CONTINUOUS, {}}, {IDC_SEED_SPLICED, specified}}},
        {"Loss Parameters",
         RowsOf<CLossParamsPreDlg>(),
         ID_INPUT_MATERIALS,
         {IDC_MAT_PARAMETERS},
         {{0,
           [](CKordelDoc& d) {
               d.m_nDeckVolumeToSurfaceMode = kDeckVolumeToSurfaceEntered;
               d.m_nDetailedLossBasis = kDeckShrinkagePciGuidelines;
           }},
          {IDC_SEED_SPLICED, {}}}},
        {"Cracking Moment Factors",
         RowsOf<CMCRFactorsDlg>(),
         ID_INPUT_MATERIALS,
         {IDC_MAT_MCR_FACTORS},
         {{0, {}}}},
        {"Rupture Factors",
         RowsOf<CFRFactorsDlg>(),
         ID_INPUT_MATERIALS,
         {IDC_MAT_FR_FACTORS},
         {{0, {}}}},
        {"Loads",
         RowsOf<CLoadsDlg>(),
         ID_INPUT_LOADS,
         {},
         {{0,
           [&](CKordelDoc& d) {
               everyLoadEntered(d);
               constantLoads(d);
           }},
          {0,
           [&](CKordelDoc& d) {
               everyLoadEntered(d);
               variableLoads(d);
           }}}},
        {"Vehicle Properties",
         RowsOf<CTruckPropDlg>(),
         ID_INPUT_LOADS,
         {IDC_LOADS_V1_PROPERTIES},
         {{0, [](CKordelDoc& d) { d.m_recVehicle1.m_bIncludeTandem = 1; }}}},
        {"Load and Resistance Factors",
         RowsOf<CLoadResistFactorsDlg>(),
         ID_INPUT_LOAD_RESIST_FACTORS,
         {},
         {{0, [](CKordelDoc& d) { d.m_bAutoFactors = 0; }}}},
        {"Stress Limits",
         RowsOf<CStressLimDlg>(),
         ID_INPUT_STRESS_LIMITS,
         {},
         {{0, everyLimitSpecified}}},
        {"Camber Multipliers",
         RowsOf<CCamberMultDlg>(),
         ID_INPUT_CAMBER_MULTIPLIERS,
         {},
         {{0, {}}}},
        {"Analysis Options",
         RowsOf<CAnalysisOptionsDlg>(),
         ID_INPUT_ANALYSIS_OPTIONS,
         {},
         {{IDC_SEED_CONTINUOUS,
           [](CKordelDoc& d) {
               d.m_nEffWidthMethod = kEffWidthUser;
               d.m_dUserEffWidth = 96;  // in
           }}}},
        {"Stripping and Handling",
         RowsOf<CShippingAndHandlingDlg>(),
         ID_INPUT_STRIPPING_HANDLING,
         {},
         {{0, [](CKordelDoc& d) { d.m_bCheckStripping = d.m_bCheckHandling = 1; }}}},
        // The pulls are shown here and edited in Layout and Pull.
        {"Pretensioning",
         RowsOf<CStrandPatDlgV3>(),
         ID_INPUT_PRETENSIONING,
         {},
         {{0, {}}, {0, byDistance}, {0, forceEntry}},
         {},
         {IDC_PRETENSION_TOP_PULL, IDC_PRETENSION_BALANCE_PULL}},
        {"Layout and Pull",
         RowsOf<CStrandPatternLayoutDlg>(),
         ID_INPUT_PRETENSIONING,
         {IDC_PRETENSION_LAYOUT},
         {{0, {}}}},
        {"Strand Template",
         RowsOf<CStrandTemplateDlgV3>(),
         ID_INPUT_PRETENSIONING,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE},
         {{0, {}}}},
        {"Strand Constraints",
         RowsOf<CStrandPatParamDlg>(),
         ID_INPUT_PRETENSIONING,
         {IDC_PRETENSION_DESIGN},
         {{0, {}}},
         [](DialogDriver& d) { d.Click(IDC_CONSTRAINT_INCLUDE_TOP); }},
        {"Strand Pattern", RowsOf<CStrandPatDlg>(), ID_INPUT_STRAND_PATTERN, {}, {{0, {}}}},
        {"Debonding", RowsOf<CDebondingDlg>(), ID_INPUT_DEBONDING, {}, {{0, {}}}},
        {"Debonding Constraints",
         RowsOf<CDebondingConstraintsDlg>(),
         ID_INPUT_DEBONDING,
         {IDC_DEBOND_DESIGN},
         {{0, {}}}},
        {"Tendon Layout",
         RowsOf<CGirderTendonLayoutDlg>(),
         ID_INPUT_POST_TENSIONING,
         {IDC_PT_EDIT_PATTERN},
         {{IDC_SEED_SPLICED, {}}}},
        {"Load Tables", RowsOf<CLoadTablesDlg>(), ID_TOOLS_LOAD_TABLES, {}, {{0, {}}}},
    };
}

// Every field of every dialog's table, typed just outside its range and confirmed, is refused
// with the field's declared name and range in the units the design shows, in a US and a metric
// design; and a design or a file holding that value is refused with the same range words and
// the value held (input_ranges_test.cpp holds each such value at the reader and the save).
TEST_F(RangesInFilesTest, EveryDialogFieldOutsideItsDeclaredRangeIsRefusedWithItsDeclaration) {
    for (const Door& door : Doors()) {
        std::set<int> refused;
        for (const Door::State& state : door.states) {
            for (bool metric : {false, true}) {
                for (const FieldRow& row : door.rows) {
                    if (refused.count(row.id) && metric) continue;
                    SCOPED_TRACE(std::string(door.dialog) + ", " + row.field->name +
                                 (metric ? ", metric" : ""));
                    if (Doc()) Doc()->SetModifiedFlag(false);
                    NewDesign(state.seedRadio);
                    if (metric) {
                        Doc()->m_nUnits = kUnitsMetric;
                        Main().m_nUnits = kUnitsMetric;
                    }
                    Prepare(state.choices, *Doc());
                    const std::string typed = JustOutsideShown(*row.field, metric);
                    const Typed result = TypeAndConfirm(door, row.id, typed);
                    if (result.shown && !result.editable) refused.insert(row.id);
                    if (!result.editable) continue;  // not there to type into in this design
                    const std::string* said = &result.said;
                    ASSERT_FALSE(said->empty()) << typed << " was taken";
                    if (row.followsOthers) {
                        // Its range is narrower than the declared one, by the dialog's entries.
                        EXPECT_TRUE(said->starts_with(std::string(row.field->name) + ": enter"))
                            << *said;
                    } else {
                        EXPECT_EQ(*said,
                                  platform::FieldRefusal(*row.field, row.field->name, metric));
                    }
                    // The same words as a file or a design holding the value gets.
                    const double held = row.field->unit.Stored(std::stod(typed), metric);
                    if (!row.followsOthers) {
                        const std::string file =
                            platform::HeldValueRefusal(*row.field, row.field->name, held, metric);
                        EXPECT_EQ(RangeWords(*said), RangeWords(file));
                        // The file's words name the field as declared, and show the value held
                        // beyond the bound they print.
                        const std::optional<PrintedRefusal> printed = ReadRefusal(file);
                        ASSERT_TRUE(printed) << file;
                        EXPECT_EQ(printed->name, row.field->name);
                        EXPECT_TRUE(printed->ValueOutsideRange()) << file;
                    }
                    refused.insert(row.id);
                }
            }
        }
        for (const FieldRow& row : door.rows) {
            const bool shownOnly = std::find(door.shownOnly.begin(), door.shownOnly.end(),
                                             row.id) != door.shownOnly.end();
            if (!refused.count(row.id) && !shownOnly)
                ADD_FAILURE() << door.dialog << ": " << row.field->name
                              << " was enabled in none of the designs tried";
        }
    }
}

/// The design's members the rows of `Dlg` enter: its stored member, else the one `entered` names
/// by the row's edit.
template <class Dlg>
void ExpectEachRowDeclaredAsTheFileRangesIt(const CKordelDoc& doc, const char* dialog,
                                            const std::map<int, const void*>& entered = {}) {
    std::map<const void*, const DeclaredField*> walked;
    for (const RangedValue& v : RangedValues(doc, RangeScope::Every))
        walked.emplace(v.member, v.field);
    for (const auto& f : Dlg::Fields()) {
        SCOPED_TRACE(std::string(dialog) + ", " + f.Name());
        const void* member = nullptr;
        if (const auto it = entered.find(f.id); it != entered.end()) member = it->second;
        std::visit(
            [&](auto stored) {
                if constexpr (requires { doc.*stored; }) member = &(doc.*stored);
            },
            f.stored);
        if (member == nullptr) continue;  // a value of the dialog's own (a library record's)
        const auto file = walked.find(member);
        ASSERT_NE(file, walked.end()) << "the file does not range the field's member";
        EXPECT_EQ(file->second, f.field) << "the file ranges it as " << file->second->name;
    }
}

// The member each dialog field enters is ranged by the design file by the field's own
// declaration: one declaration, read at both doors.
TEST_F(RangesInFilesTest, EachDialogFieldIsDeclaredOnceForTheDialogAndTheFile) {
    // The spliced example holds tendons, groups, vehicles and rows; Span Layout edits the spans
    // of a chain.
    NewDesign(IDC_SEED_SPLICED);
    CKordelDoc& d = *Doc();
    d.m_bContinuous = 1;
    ExpectEachRowDeclaredAsTheFileRangesIt<CSpanLayoutDlg>(
        d, "Span Layout",
        {{IDC_SPAN_LENGTH, &d.m_adSpanLength[1]},
         {IDC_SPAN_GIRDER_LENGTH, &d.m_adSpanGirderLength[1]},
         {IDC_SPAN_GIRDER_OFFSET_LEFT, &d.m_adGirderOffsetLeft[1]},
         {IDC_SPAN_PAD_LEFT, &d.m_adPadOffsetLeft[1]},
         {IDC_SPAN_PAD_RIGHT, &d.m_adPadOffsetRight[1]}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CGeometryDlg>(
        d, "Geometry",
        {{IDC_GEOM_DECK_THICKNESS, &d.m_dDeckThickness},
         {IDC_GEOM_BEAMS, &d.m_nBeams},
         {IDC_GEOM_LANES, &d.m_nLanes}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CGirderSegementDetailsDlg>(
        d, "Girder Segment Details", {{IDC_SEGMENT_COUNT, &d.m_nSegments}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CMaterialsDlg>(d, "Materials");
    ExpectEachRowDeclaredAsTheFileRangesIt<CLoadsDlg>(
        d, "Loads",
        {{IDC_LOADS_V1_MULTIPLIER, &d.m_recVehicle1.m_dMultiplier},
         {IDC_LOADS_V2_MULTIPLIER, &d.m_recVehicle2.m_dMultiplier},
         {IDC_LOADS_BARRIER_COUNT, &d.m_nBarrierCount}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CLossParamsPreDlg>(
        d, "Loss Parameters",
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
    ExpectEachRowDeclaredAsTheFileRangesIt<CMCRFactorsDlg>(d, "Cracking Moment Factors",
                                                           {{IDC_MCR_GAMMA1, &d.m_fMcrGamma1},
                                                            {IDC_MCR_GAMMA2, &d.m_fMcrGamma2},
                                                            {IDC_MCR_GAMMA3, &d.m_fMcrGamma3}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CFRFactorsDlg>(
        d, "Rupture Factors",
        {{IDC_FR_GENERIC, &d.m_fFrGeneric},
         {IDC_FR_MIN_REINF, &d.m_fFrMinReinf},
         {IDC_FR_SHEAR, &d.m_fFrShear},
         {IDC_FR_SAND_LIGHTWEIGHT, &d.m_fFrSandLightweight},
         {IDC_FR_ALL_LIGHTWEIGHT, &d.m_fFrAllLightweight}});
    std::map<int, const void*> camber;
    for (int i = 0; i < kCamberMultiplierCount; ++i)
        camber[kCamberMultiplierEdits[i]] = &d.m_adCamberMultiplierInput[i];
    ExpectEachRowDeclaredAsTheFileRangesIt<CCamberMultDlg>(d, "Camber Multipliers", camber);
    ExpectEachRowDeclaredAsTheFileRangesIt<CStressLimDlg>(
        d, "Stress Limits",
        {{IDC_RELEASE_TENSION_COEF, &d.m_dReleaseTensionCoef},
         {IDC_RELEASE_COMPRESSION_COEF, &d.m_dReleaseCompressionCoef},
         {IDC_PERMANENT_TENSION_COEF, &d.m_dFinalTensionCoefPermanent},
         {IDC_ALL_TENSION_COEF, &d.m_dFinalTensionCoefAllLoads},
         {IDC_PERMANENT_COMPRESSION_COEF, &d.m_dFinalCompressionCoefPermanent},
         {IDC_ALL_COMPRESSION_COEF, &d.m_dFinalCompressionCoefAllLoads},
         {IDC_HALF_COMPRESSION_COEF, &d.m_dFinalCompressionCoefHalfPermanentLL}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CLoadResistFactorsDlg>(d, "Load and Resistance Factors");
    ExpectEachRowDeclaredAsTheFileRangesIt<CAnalysisOptionsDlg>(d, "Analysis Options");
    ExpectEachRowDeclaredAsTheFileRangesIt<CShippingAndHandlingDlg>(d, "Stripping and Handling");
    ExpectEachRowDeclaredAsTheFileRangesIt<CStrandPatDlgV3>(
        d, "Pretensioning",
        {{IDC_PRETENSION_DRAPE_FRACTION, &d.m_dDrapeFraction},
         {IDC_PRETENSION_DRAPE_DISTANCE, &d.m_dDrapePointDistance},
         {IDC_PRETENSION_TOP_PULL, &d.m_dTopPullFraction},
         {IDC_PRETENSION_BALANCE_PULL, &d.m_dPullFraction},
         {IDC_PRETENSION_PJACK, &d.m_dPForceJacking},
         {IDC_PRETENSION_CG_END, &d.m_dPForceCgEnd},
         {IDC_PRETENSION_CG_MID, &d.m_dPForceCgMid}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CStrandPatDlg>(
        d, "Strand Pattern",
        {{IDC_LEVELS_TOP_PULL, &d.m_dTopPullFraction},
         {IDC_LEVELS_BALANCE_PULL, &d.m_dPullFraction},
         {IDC_LEVELS_DRAPE_FRACTION, &d.m_dDrapeFraction},
         {IDC_LEVELS_STRAIGHT_QTY, &d.m_aEndRows[0][kRowStraightCount]},
         {IDC_LEVELS_END_DRAPED_QTY, &d.m_aEndRows[0][kRowDrapedCount]},
         {IDC_LEVELS_DRAPE_QTY, &d.m_aDrapeRows[0][kRowDrapedCount]},
         {IDC_LEVELS_DRAPE_ELEV, &d.m_aDrapeRows[0][kRowDrapedElevation]}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CStrandPatternLayoutDlg>(
        d, "Layout and Pull",
        {{IDC_LAYOUT_TOP_PULL, &d.m_dTopPullFraction},
         {IDC_LAYOUT_BALANCE_PULL, &d.m_dPullFraction}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CStrandPatParamDlg>(
        d, "Strand Constraints", {{IDC_CONSTRAINT_TOP_COUNT, &d.m_dDesignTopStrandCount}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CDebondingConstraintsDlg>(
        d, "Debonding Constraints", {{IDC_DEBOND_INCREMENT, &d.m_dDebondLengthStep}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CDebondingDlg>(
        d, "Debonding",
        {{IDC_DEBOND_END, &d.m_aStrandGroup[0][kGroupDebondEnd]},
         {IDC_DEBOND_MID, &d.m_aStrandGroup[0][kGroupDebondMid]}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CGirderTendonLayoutDlg>(
        d, "Tendon Layout", {{IDC_TENDON_JACKING_FRACTION, &d.m_dPtJackingFraction}});
    // The Vehicle Properties dialog edits the design's vehicles as library records.
    const LiveLoadVehicle& v = d.m_recVehicle1;
    ExpectEachRowDeclaredAsTheFileRangesIt<CTruckPropDlg>(
        d, "Vehicle Properties",
        {{IDC_AXLE_WEIGHT, &v.m_aAxles[0].m_dWeight},
         {IDC_MIN_SPACING, &v.m_aAxles[0].m_dMinSpacing},
         {IDC_MAX_SPACING, &v.m_aAxles[0].m_dMaxSpacing},
         {IDC_TANDEM_AXLE1, &v.m_dTandemAxle1},
         {IDC_TANDEM_AXLE2, &v.m_dTandemAxle2},
         {IDC_TANDEM_SPACING, &v.m_dTandemSpacing},
         {IDC_LANE_LOAD, &v.m_dLaneLoad},
         {IDC_LANE_MOMENT_LOAD, &v.m_dLaneMomentLoad},
         {IDC_LANE_SHEAR_LOAD, &v.m_dLaneShearLoad}});
    ExpectEachRowDeclaredAsTheFileRangesIt<CLoadTablesDlg>(
        d, "Load Tables",
        {{IDC_LT_SPACING_A, &d.m_adLoadTableSpacing[1]},
         {IDC_LT_SLAB_A, &d.m_adLoadTableSlab[1]},
         {IDC_LT_FCI_MIN, &d.m_dLoadTableFciMin},
         {IDC_LT_SPAN_INC, &d.m_dLoadTableSpanInc}});
}

}  // namespace
}  // namespace kordel::test
