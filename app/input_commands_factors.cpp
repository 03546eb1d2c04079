// The input commands of the factors, limits, options and handling: Load & Resistance Factors,
// Stress Limits, Camber Multipliers, Analysis Options and Stripping and Handling. Each fills its
// dialog from the active design, and only on OK writes the values back with its follow-up
// before what every input command does (RunInputDialog).
#include <algorithm>
#include <array>

#include "app/input_commands.h"
#include "app/main_frame.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "document/kordel_doc.h"
#include "document/stress_limit_rules.h"
#include "document/unit_conversions.h"
#include "resources/resource_ids.h"

namespace kordel {

namespace {

/// The analysis-option switches that the dialog and the design share.
template <class Dlg, class Doc>
auto OptionSwitches(Dlg& dlg, Doc& doc) {
    // Each pair points at the matching member of the dialog and of the design, so one loop copies
    // every switch in either direction; OnInputAnalysisOptions uses it both to fill the dialog and
    // to write back on OK. A switch added here is copied both ways with no other change. Its two
    // members must have the type the other pairs have, because one std::array holds them all.
    return std::array{
        std::pair{&dlg.m_bVcQuarterPtsReinforced, &doc.m_bVcQuarterPtsReinforced},
        std::pair{&dlg.m_bTransformPsStrand, &doc.m_bTransformPsStrand},
        std::pair{&dlg.m_nTransformStrandsMode, &doc.m_nTransformStrandsMode},
        std::pair{&dlg.m_bCheckSingleLane, &doc.m_bCheckSingleLane},
        std::pair{&dlg.m_nEffWidthMethod, &doc.m_nEffWidthMethod},
        std::pair{&dlg.m_bIncludeStrengthII, &doc.m_bIncludeStrengthII},
        std::pair{&dlg.m_bCheckLowboy, &doc.m_bCheckLowboy},
        std::pair{&dlg.m_nShearMethod, &doc.m_nShearMethod},
        std::pair{&dlg.m_bShearAppendixB5, &doc.m_bShearAppendixB5},
        std::pair{&dlg.m_bDvAllSteel, &doc.m_bDvAllSteel},
        std::pair{&dlg.m_bInteriorPiersReinforced, &doc.m_bInteriorPiersReinforced},
        std::pair{&dlg.m_bStrainCompatibility, &doc.m_bStrainCompatibility},
        std::pair{&dlg.m_bServiceComboI, &doc.m_bServiceComboI},
        std::pair{&dlg.m_bSkewAdjustMomentDf, &doc.m_bSkewAdjustMomentDf},
        std::pair{&dlg.m_bIncreasedDoubleTruck, &doc.m_bIncreasedDoubleTruck},
        std::pair{&dlg.m_bFatigueOneTruck, &doc.m_bFatigueOneTruck},
        std::pair{&dlg.m_bIncludeLoadRating, &doc.m_bIncludeLoadRating},
        std::pair{&dlg.m_bRatingInventory, &doc.m_bRatingInventory},
        std::pair{&dlg.m_bRatingOperating, &doc.m_bRatingOperating},
        std::pair{&dlg.m_bRatingIgnoreFws, &doc.m_bRatingIgnoreFws},
    };
}

}  // namespace

// Binds each of the five factor, limit, option and handling command ids to its handler on the main
// frame.
void CMainFrame::RegisterFactorCommands() {
    m_commands.On(ID_INPUT_LOAD_RESIST_FACTORS, [this] { OnInputLoadResistFactors(); });
    m_commands.On(ID_INPUT_STRESS_LIMITS, [this] { OnInputStressLimits(); });
    m_commands.On(ID_INPUT_CAMBER_MULTIPLIERS, [this] { OnInputCamberMultipliers(); });
    m_commands.On(ID_INPUT_ANALYSIS_OPTIONS, [this] { OnInputAnalysisOptions(); });
    m_commands.On(ID_INPUT_STRIPPING_HANDLING, [this] { OnInputStrippingHandling(); });
}

void CMainFrame::OnInputLoadResistFactors() {
    CLoadResistFactorsDlg dlg;
    RunInputDialog(
        dlg,
        [&dlg](CKordelDoc& doc) {
            dlg.m_bAutoFactors = doc.m_bAutoFactors;
            dlg.m_designCode = doc.DesignCode();
            dlg.m_nLossMethod = doc.m_nLossMethod;
            dlg.m_nBeamConcreteType = doc.m_nBeamConcreteType;
            // Passes false for the metric flag, where the other commands here pass the design's
            // units, so this dialog's field table goes across without unit conversion.
            platform::ui::CopyFieldsIn(dlg, doc, CLoadResistFactorsDlg::Fields(), false);
        },
        [&dlg](CKordelDoc& doc) {
            doc.m_bAutoFactors = dlg.m_bAutoFactors;
            // Order matters: the shown factors are written back first, and SetDefaultFactors then
            // overwrites them when automatic factors are on, so anything typed into those fields
            // is dropped.
            platform::ui::CopyFieldsBack(dlg, doc, CLoadResistFactorsDlg::Fields(), false);
            // Automatic factors are the design code's, as the greyed fields showed them.
            if (doc.m_bAutoFactors) doc.SetDefaultFactors();
        });
}

void CMainFrame::OnInputStressLimits() {
    CStressLimDlg dlg;
    RunInputDialog(
        dlg,
        [&dlg](CKordelDoc& doc) {
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_designCode = doc.DesignCode();
            // The same stressing is used later, when OK evaluates the rules, so fill and
            // write-back compare coefficients for one stressing.
            dlg.m_stressing = FirstStressingOf(doc);
            const bool metric = doc.m_nUnits == kUnitsMetric;
            for (int limit = 0; limit < kStressLimitCount; ++limit) {
                const int code = StressLimitCode(doc, limit);
                dlg.Code(limit) = code;
                // A rule of the code shows its own coefficient for the design's edition and
                // stressing, which the analysis takes; any other the one stored.
                const double stored = StoredStressLimitCoefficient(doc, limit);
                const std::optional<double> rule = StressLimitRuleCoefficient(
                    limit, code, metric, doc.DesignCode(), dlg.m_stressing);
                // The rule's coefficient wins. Without a rule, a metric design shows the stored US
                // value times the limit's factor, and a US design shows it unchanged. For example,
                // a stored 0.2 with a factor f shows as 0.2·f in metric.
                dlg.Coefficient(limit) = rule     ? *rule
                                         : metric ? stored * StressLimitTensionFactor(limit)
                                                  : stored;
            }
        },
        [&dlg](CKordelDoc& doc) {
            const bool metric = doc.m_nUnits == kUnitsMetric;
            for (int limit = 0; limit < kStressLimitCount; ++limit) {
                const int code = dlg.Code(limit);
                const double shown = dlg.Coefficient(limit);
                double& stored = StoredStressLimitCoefficient(doc, limit);
                // This compares the dialog's code with the code still stored; the code is only
                // overwritten on the next line, so the comparison sees the old one.
                const bool sameRule = code == StressLimitCode(doc, limit) &&
                                      !StressLimitCoefficientEntered(limit, code);
                StressLimitCode(doc, limit) = code;
                // The factor is 1 for US designs, so the unchanged-value test and the division
                // below reduce to plain equality and no scaling.
                const double factor = metric ? StressLimitTensionFactor(limit) : 1.0;
                // A rule kept, and a value shown as it came, keep the stored bits (beside a rule
                // they are read by nothing); a fixed rule chosen stores its own US coefficient,
                // whatever the units it was chosen in.
                if (sameRule || shown == stored * factor) continue;
                const auto fixed = [&](bool inMetric) {
                    return StressLimitRuleCoefficient(limit, code, inMetric, doc.DesignCode(),
                                                      dlg.m_stressing);
                };
                // The shown value is tested against the rule's coefficient in the dialog's units,
                // then the rule's US coefficient is stored. For example, in metric with a factor f
                // and a rule of 0.5: a shown 0.5·f stores 0.5 through the rule, and any other
                // shown value v stores v/f. The equality test is exact.
                if (fixed(metric) && *fixed(metric) == shown) {
                    stored = *fixed(false);
                } else {
                    stored = shown / factor;
                }
            }
        });
}

void CMainFrame::OnInputCamberMultipliers() {
    CCamberMultDlg dlg;
    RunInputDialog(
        dlg,
        [&dlg](CKordelDoc& doc) {
            // Exactly kCamberMultiplierCount inputs go each way; nothing beyond them is touched.
            std::copy_n(doc.m_adCamberMultiplierInput, kCamberMultiplierCount,
                        dlg.m_adCamberMultiplierInput);
        },
        [&dlg](CKordelDoc& doc) {
            std::copy_n(dlg.m_adCamberMultiplierInput, kCamberMultiplierCount,
                        doc.m_adCamberMultiplierInput);
            // Runs after the copy, so the set is applied from the multipliers just entered.
            doc.ApplyCamberMultiplierSet();
        });
}

void CMainFrame::OnInputAnalysisOptions() {
    CAnalysisOptionsDlg dlg;
    CKordelDoc* design = ActiveDesign();
    // The design is needed before the dialog runs, because the unit exchange is built from its
    // units. With no active design the command returns without showing anything.
    if (!design) return;
    const UnitExchange units(design->m_nUnits);
    RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            // The structured bindings hold pointers, so assigning through them writes the members
            // themselves.
            for (auto [shown, stored] : OptionSwitches(dlg, doc)) *shown = *stored;
            platform::ui::CopyFieldsIn(dlg, doc, CAnalysisOptionsDlg::Fields(), units.Metric());
            // The count is clamped to 0..kMaxAdditionalVehicles, so the copy_n below stays inside
            // both arrays; a negative stored count shows as no vehicles.
            dlg.m_nRatingVehicleCount =
                std::clamp(doc.m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
            std::copy_n(doc.m_aRatingVehicles, dlg.m_nRatingVehicleCount, dlg.m_aRatingVehicles);
            dlg.m_nLossMethod = doc.m_nLossMethod;
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_pDoc = &doc;
        },
        [&](CKordelDoc& doc) {
            for (auto [shown, stored] : OptionSwitches(dlg, doc)) *stored = *shown;
            platform::ui::CopyFieldsBack(dlg, doc, CAnalysisOptionsDlg::Fields(), units.Metric());
            // The dialog's count is stored as it comes back, and that many vehicles are copied
            // from the dialog.
            doc.m_nRatingVehicleCount = dlg.m_nRatingVehicleCount;
            std::copy_n(dlg.m_aRatingVehicles, dlg.m_nRatingVehicleCount, doc.m_aRatingVehicles);
        });
}

void CMainFrame::OnInputStrippingHandling() {
    CShippingAndHandlingDlg dlg;
    RunInputDialog(
        dlg,
        [&dlg](CKordelDoc& doc) {
            dlg.m_bCheckStripping = doc.m_bCheckStripping;
            dlg.m_bCheckHandling = doc.m_bCheckHandling;
            dlg.m_bCheckProduction = doc.m_bCheckProduction;
            dlg.m_bShipUseFc = doc.m_bShipUseFc;
            dlg.m_nUnits = doc.m_nUnits;
            // Any units other than US count as metric for the field table.
            platform::ui::CopyFieldsIn(dlg, doc, CShippingAndHandlingDlg::Fields(),
                                       doc.m_nUnits != kUnitsUS);
            // The girder length is copied as stored, with no unit conversion, and it is not
            // written back on OK.
            dlg.m_dGirderLength = doc.m_dGirderLength;
        },
        [&dlg](CKordelDoc& doc) {
            // Only the four check switches and the field table go back; the units and girder
            // length shown are left as they were.
            doc.m_bCheckStripping = dlg.m_bCheckStripping;
            doc.m_bCheckHandling = dlg.m_bCheckHandling;
            doc.m_bCheckProduction = dlg.m_bCheckProduction;
            doc.m_bShipUseFc = dlg.m_bShipUseFc;
            platform::ui::CopyFieldsBack(dlg, doc, CShippingAndHandlingDlg::Fields(),
                                         doc.m_nUnits != kUnitsUS);
        });
}

}  // namespace kordel
