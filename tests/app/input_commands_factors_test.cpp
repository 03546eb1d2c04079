// The factors, limits, options and handling commands of the Input menu, driven as a user would:
// Load & Resistance Factors, Stress Limits, Camber Multipliers, Analysis Options (with its
// additional rating vehicles) and Stripping and Handling, on example 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dialogs/input/add_vehicles_dlg.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "document/unit_conversions.h"
#include "platform/ui/headless_controls.h"
#include "tests/app/desktop_test_support.h"
#include "tests/dialogs/libraries/truck_dialog_fixture.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

/// The bottom-fibre line of the final stresses under prestress, permanent loads and the factored
/// live load (Service III) of the long-form report: "(SIII)b: ..." with 13 stations.
std::string FinalBottomStresses(const std::vector<std::string>& report) {
    // The prefix test rfind(text, 0) == 0 finds the heading of the final stress combinations, so
    // any "(SIII)b:" line printed before that heading, such as one in an earlier block of
    // combinations, is never taken.
    const auto combos = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return line.rfind("STRESS COMBOS @ FINAL:", 0) == 0;
    });
    // The search starts at the heading found above. If the heading is missing, combos is already
    // report.end(), the second search finds nothing, and the function returns "(none)" rather than
    // a line from elsewhere in the report.
    const auto line = std::find_if(
        combos, report.end(), [](const std::string& l) { return l.rfind("(SIII)b:", 0) == 0; });
    return line != report.end() ? *line : "(none)";
}

// Each test of this fixture starts from a fresh example 1 design, opened as a user would through
// the desktop front. The tests edit that design directly or drive its Input menu dialogs through
// queued scripts.
class FactorCommandTest : public TruckDialogTest {
  protected:
    // A failed ASSERT in SetUp stops the test before its body runs, so no test reaches the *Doc()
    // dereference without an open design.
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
        ASSERT_NE(Doc(), nullptr);
    }
    /// Runs menu command `id` with `script` played in its dialog.
    void Run(int id, std::function<void(DialogDriver&)> script) {
        // The dialog opens inside Choose, so its script has to be waiting in the toolkit's queue
        // before the command runs. It is moved in because each script is played once.
        toolkit.QueueDialog(std::move(script));
        // A fatal assertion inside this void helper returns only from Run. The calling test goes
        // on, with the failure already recorded.
        ASSERT_TRUE(Choose(id));
    }
};

/// The value at 0.5L (the seventh of the 13 stations) of a "(SIII)b:" line.
double MidspanValue(const std::string& line) {
    // This skips the eight characters of "(SIII)b:". The min keeps substr from throwing on a line
    // shorter than the label, which then yields an empty string.
    std::string values = line.substr(std::min<std::size_t>(line.size(), 8));
    // A failing station prints its value with a trailing '*', as in "-0.522*". The '*' would stop
    // the >> extraction partway through the line.
    std::replace(values.begin(), values.end(), '*', ' ');  // the mark of a failing station
    std::istringstream in(values);
    double value = 0;
    // The values are read one after another and each read overwrites the last, so the value left
    // is the seventh. Of 13 stations (0 to 12), the seventh is index 6, the middle of the span.
    for (int column = 0; column < 7; ++column) in >> value;
    return value;
}

// ---- Load & Resistance Factors
// -------------------------------------------------------------------

TEST_F(FactorCommandTest, AServiceIIITensionFactorTypedChangesTheFinalBottomStressCheck) {
    // These preconditions tie the expected numbers below to example 1 as created: automatic
    // factors, and the Service III live-load factor of 0.8.
    CKordelDoc& doc = *Doc();
    ASSERT_EQ(doc.m_bAutoFactors, 1);
    ASSERT_EQ(doc.m_dServiceIIILiveLoadFactor, 0.8);
    // The line is captured before the dialog runs, so its mid-span value is the one computed with
    // 0.8 LL.
    const std::string before = FinalBottomStresses(doc.Report());
    // Under automatic factors the edit is greyed. Clicking Manual enables it and shows the stored
    // 0.8, and OK then stores the typed 1.0 with automatic factors off.
    Run(ID_INPUT_LOAD_RESIST_FACTORS, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Load & Resistance Factors");
        EXPECT_FALSE(d.IsEnabled(IDC_FACTOR_SERVICE_III_LL)) << "automatic factors are greyed";
        d.Click(IDC_FACTORS_MANUAL);
        EXPECT_EQ(d.Text(IDC_FACTOR_SERVICE_III_LL), "0.8");
        d.Type(IDC_FACTOR_SERVICE_III_LL, "1.0");
        d.Ok();
    });
    EXPECT_EQ(doc.m_bAutoFactors, 0);
    EXPECT_EQ(doc.m_dServiceIIILiveLoadFactor, 1.0);
    const std::vector<std::string> report = doc.Report();
    const std::string after = FinalBottomStresses(report);
    // Example 1 at mid-span: -0.255 ksi with 0.8 LL passes the allowable -0.465 ksi; the full
    // live load pulls the bottom fibre to 0.812 - 1.334 = -0.522 ksi (permanent plus the live
    // load stress of the long form at 0.5L), past it, and the check marks it.
    EXPECT_EQ(MidspanValue(before), -0.255) << before;
    // Exact equality holds because MidspanValue parses the same decimal text "-0.522" that the
    // literal spells, giving the same double.
    EXPECT_EQ(MidspanValue(after), -0.522) << after;
    // No '*' anywhere in the line means no station of the 0.8 LL bottom-fibre line failed, not
    // only mid-span.
    EXPECT_EQ(before.find('*'), std::string::npos) << before;
    // The mark sits right after the mid-span value, so this checks that the failing check is
    // flagged at the station computed above.
    EXPECT_NE(after.find("-0.522*"), std::string::npos) << after;
    // The input echo of the report prints the factor to two decimals, here 1.00 for the typed 1.0.
    EXPECT_NE(
        std::find(report.begin(), report.end(), "Load Factors  : Service III: LL Tension= 1.00"),
        report.end());
}

TEST_F(FactorCommandTest, AutomaticFactorsShowTheServiceIIIFactorTheTensionCheckUses) {
    // Under the LRFD 7th edition the automatic Service III factor follows the losses: 1.0 with
    // the refined ones, 0.8 otherwise (Table 3.4.1-4). The dialog and the input report show the
    // factor the check used; the design's own factor stays as automatic factors set it.
    CKordelDoc& doc = *Doc();
    // Changing the edition alone leaves the automatic factors stale. SetDefaultFactors recomputes
    // them for the 7th edition, and the dirty flag makes the next RunAnalysis recompute the load
    // effects as well.
    doc.m_nSpecEdition = kEditionLrfd7th;
    doc.SetDefaultFactors();
    doc.m_bLoadEffectsDirty = 1;  // as Project Settings has it: the moduli follow the edition
    ASSERT_EQ(doc.m_bAutoFactors, 1);
    struct Case {
        int lossMethod;
        const char* shown;
        const char* reportLine;
    } const cases[] = {
        {kLossLrfd6thDetailed, "1", "Load Factors  : Service III: LL Tension= 1.00"},
        {kLossLrfd6thApproximate, "0.8", "Load Factors  : Service III: LL Tension= 0.80"},
    };
    // Each loss method is run in turn on the same document, so the second case starts from the
    // design left by the first, including its OK.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lossMethod);
        doc.m_nLossMethod = c.lossMethod;
        doc.RunAnalysis();
        const std::vector<std::string> report = doc.Report();
        EXPECT_NE(std::find(report.begin(), report.end(), c.reportLine), report.end());
        // The factor the check used is read from the allowable-stress table, which the analysis
        // fills. This is a separate value from the input field m_dServiceIIILiveLoadFactor.
        const double used = doc.m_adAllowableStress[kServiceTensionLiveLoadFactor];
        // FormatDouble writes 1.0 as "1", so the refined-loss case is expected to show "1", not
        // "1.0".
        EXPECT_EQ(platform::ui::FormatDouble(used), c.shown) << "the factor the check used";
        // The script captures by reference because it reads c.shown from the loop variable.
        Run(ID_INPUT_LOAD_RESIST_FACTORS, [&](DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(IDC_FACTOR_SERVICE_III_LL));
            EXPECT_EQ(d.Text(IDC_FACTOR_SERVICE_III_LL), c.shown);
            // Manual shows the design's own factors, as automatic factors set them.
            d.Click(IDC_FACTORS_MANUAL);
            // Manual swaps the greyed result for the design's own input, 0.8 in both cases.
            // Switching back to Automatic shows the used factor again.
            EXPECT_EQ(d.Text(IDC_FACTOR_SERVICE_III_LL), "0.8");
            d.Click(IDC_FACTORS_AUTOMATIC);
            EXPECT_EQ(d.Text(IDC_FACTOR_SERVICE_III_LL), c.shown);
            d.Ok();
        });
        // OK under automatic stores no analysis result into the input field. The table entry and
        // the whole report are unchanged too.
        EXPECT_EQ(doc.m_dServiceIIILiveLoadFactor, 0.8) << "the input is not the result";
        EXPECT_EQ(doc.m_adAllowableStress[kServiceTensionLiveLoadFactor], used);
        EXPECT_EQ(doc.Report(), report);
    }
}

TEST_F(FactorCommandTest, AutomaticFactorsShowTheSpecificationsGreyedAndTheTypedOnesComeBack) {
    CKordelDoc& doc = *Doc();
    // Setting the simplified shear method here lets the last checks show that OK under automatic
    // factors puts the design code's sectional method back.
    doc.m_nShearMethod = kShearLrfdSimplified;
    Run(ID_INPUT_LOAD_RESIST_FACTORS, [](DialogDriver& d) {
        // Automatic: every factor shown, greyed, as LRFD gives it (Tables 3.4.1-1 and -2).
        for (int id : CLoadResistFactorsDlg::kFactorControls) {
            EXPECT_TRUE(d.IsVisible(id)) << id;
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        }
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_I_DC), "1.25");
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_II_LL), "1.35");
        // This walks Manual, typing, Automatic, Automatic again, then Manual. The typed 1.5 is
        // hidden but kept while Automatic is chosen, and a second Automatic click must not replace
        // it with the specification's 1.25.
        d.Click(IDC_FACTORS_MANUAL);
        for (int id : CLoadResistFactorsDlg::kFactorControls) EXPECT_TRUE(d.IsEnabled(id)) << id;
        d.Type(IDC_FACTOR_STRENGTH_I_DC, "1.5");
        d.Click(IDC_FACTORS_AUTOMATIC);
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_I_DC), "1.25") << "the specification's, not the typed";
        d.Click(IDC_FACTORS_AUTOMATIC);  // again: what was typed is still kept
        d.Click(IDC_FACTORS_MANUAL);
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_I_DC), "1.5") << "shown again as it was";
        d.Click(IDC_FACTORS_AUTOMATIC);
        d.Ok();
    });
    // After OK with Automatic, the stored factors are those automatic sets for Strength I: 1.25
    // for DC, 1.5 for DW and 1.75 for LL. The typed 1.5 for DC is not stored.
    EXPECT_EQ(doc.m_bAutoFactors, 1);
    EXPECT_EQ(doc.m_dStrengthIDeadLoadFactor, 1.25);
    EXPECT_EQ(doc.m_dStrengthIWearingSurfaceFactor, 1.5);
    EXPECT_EQ(doc.m_dStrengthILiveLoadFactor, 1.75);
    EXPECT_EQ(doc.m_nShearMethod, kShearLrfdSectional) << "the design code's shear method too";

    // Under the Standard Specifications automatic shows Group I's factors, which OK stores.
    doc.m_nSpecification = kSpecStandard;
    Run(ID_INPUT_LOAD_RESIST_FACTORS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_I_DC), "1.3");
        EXPECT_EQ(d.Text(IDC_FACTOR_STRENGTH_I_LL), "2.171");
        d.Ok();
    });
    EXPECT_EQ(doc.m_dStrengthIDeadLoadFactor, 1.3);
    EXPECT_EQ(doc.m_dStrengthILiveLoadFactor, 2.171);
}

TEST_F(FactorCommandTest, LoadModifiersAreCheckedOnOkInEitherMode) {
    // Each case gives the three modifier texts, whether to switch to manual factors first, and the
    // exact messages expected. The focus matters only when OK refuses.
    struct Case {
        const char* what;
        const char* ductility;
        const char* redundancy;
        const char* importance;
        bool manual;
        std::vector<std::string> messages;  // empty: accepted
        int focus;                          // after a refusal
    };
    const std::string product =
        "The product of the load modifiers must be greater than or equal to 0.95.";
    // 0.95 × 0.95 × 1.05 = 0.947625, just under 0.95, so OK refuses it in either mode and puts the
    // focus on the first modifier. In the third case (-1) × (-1) × 1 = 1 passes the product, but
    // each modifier's own range is checked and named first.
    const Case cases[] = {
        {"0.947625", "0.95", "0.95", "1.05", false, {product}, IDC_LOAD_MOD_DUCTILITY},
        {"0.947625, manual", "0.95", "0.95", "1.05", true, {product}, IDC_LOAD_MOD_DUCTILITY},
        {"two negative modifiers whose product is 1",
         "1",
         "-1",
         "-1",
         false,
         {"Redundancy load modifier: enter a number between 0.5 and 1.5."},
         IDC_LOAD_MOD_REDUNDANCY},
        {"not a number",
         "1",
         "1",
         "x",
         false,
         {"Importance load modifier: enter a plain number (digits with at most one point) between "
          "0.5 and 1.5."},
         IDC_LOAD_MOD_IMPORTANCE},
        {"a factor that is not a number",
         "1",
         "1",
         "1",
         true,
         {"Phi for shear: enter a plain number (digits with at most one point) greater than 0 "
          "and at most 1."},
         IDC_FACTOR_PHI_SHEAR},
        {"exactly 0.95", "0.95", "1.0", "1.0", false, {}, 0},
    };
    // The accepted case is last. Every earlier case must leave the stored ductility untouched,
    // which the check at the bottom of the loop confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        CKordelDoc& doc = *Doc();
        const double ductility = doc.m_dLoadModDuctility;
        bool ended = false;
        int focus = 0;
        // When OK refuses, the dialog stays open. The script records that and the focused control,
        // then cancels so the command can return.
        Run(ID_INPUT_LOAD_RESIST_FACTORS, [&](DialogDriver& d) {
            if (c.manual) d.Click(IDC_FACTORS_MANUAL);
            // Only this case types "0.9.", which has two points. The phi edit is enabled only in
            // manual mode, which is why its case has manual set to true.
            if (std::string(c.what) == "a factor that is not a number")
                d.Type(IDC_FACTOR_PHI_SHEAR, "0.9.");
            d.Type(IDC_LOAD_MOD_DUCTILITY, c.ductility);
            d.Type(IDC_LOAD_MOD_REDUNDANCY, c.redundancy);
            d.Type(IDC_LOAD_MOD_IMPORTANCE, c.importance);
            d.Ok();
            ended = d.Ended();
            focus = d.FocusId();
            if (!ended) d.Cancel();
        });
        EXPECT_EQ(Messages(), c.messages);
        // The dialog ends exactly when no message was shown, so a refusal always comes with its
        // message and an acceptance with none.
        EXPECT_EQ(ended, c.messages.empty());
        if (!ended) {
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(doc.m_dLoadModDuctility, ductility) << "nothing reached the design";
        } else {
            // The one accepted case typed 0.95 for ductility, and OK stored it as typed.
            EXPECT_EQ(doc.m_dLoadModDuctility, 0.95);
        }
    }
}

TEST_F(FactorCommandTest, ResistanceFactorsLieAboveZeroAndAtMostOneAndLoadFactorsAreNotNegative) {
    // Under automatic factors the factor edits are disabled and typing into them is refused, so
    // each case clicks Manual before its text is typed.
    const auto manual = [](DialogDriver& d) { d.Click(IDC_FACTORS_MANUAL); };
    // Each refusal lists, in order, a name, the control, the text typed, the exact message, and an
    // optional script run before the typing.
    const Refusal cases[] = {
        {"phi for moment of -2", IDC_FACTOR_PHI_MOMENT, "-2",
         "Phi for moment: enter a number greater than 0 and at most 1.", manual},
        {"phi for shear of 0", IDC_FACTOR_PHI_SHEAR, "0",
         "Phi for shear: enter a number greater than 0 and at most 1.", manual},
        {"phi above 1", IDC_FACTOR_PHI_MOMENT, "1.05",
         "Phi for moment: enter a number greater than 0 and at most 1.", manual},
        {"a negative live-load factor", IDC_FACTOR_STRENGTH_I_LL, "-1.75",
         "Strength I LL factor: enter a number between 0 and 5.", manual},
        // A load factor goes a few times the design code's at most: 50 is a slip of the keys.
        {"a dead-load factor of 50", IDC_FACTOR_STRENGTH_I_DC, "50",
         "Strength I DC factor: enter a number between 0 and 5.", manual},
        {"an exponent", IDC_FACTOR_STRENGTH_I_DC, "1e5",
         "Strength I DC factor: enter a plain number (digits with at most one point) between 0 "
         "and 5.",
         manual},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_LOAD_RESIST_FACTORS, c);
    // The dialog says which checks take the typed phi for moment.
    toolkit.QueueDialog([](DialogDriver& d) {
        // The note on phi is looked for among the static texts of the dialog's template rather
        // than read from a control by its id.
        const auto& controls = d.Target().Template().controls;
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [](const auto& c) {
            return c.text.find("LRFD flexure takes phi from the net tensile strain") !=
                   std::string::npos;
        }));
        d.Cancel();
    });
    Choose(ID_INPUT_LOAD_RESIST_FACTORS);
}

// ---- Stress Limits
// --------------------------------------------------------------------------------

TEST_F(FactorCommandTest, StressLimitLabelsAndRuleCoefficientsFollowUnitsSpecificationAndEdition) {
    // Labels are read before any click. Each pair in edits gives a rule's radio and the text its
    // row's coefficient edit shows once that radio is clicked.
    struct Case {
        const char* what;
        int units, designCode, edition;
        std::vector<std::pair<int, std::string>> labels;
        std::vector<std::pair<int, std::string>> edits;  // radio clicked, edit text after it
        bool postTensioned = false;
    };
    const Case cases[] = {
        {"US, LRFD 6th",
         kUnitsUS,
         kSpecLrfd,
         kEditionLrfd6th,
         {{IDC_LIMIT_RELEASE_GROUP, "Release,ksi"},
          {IDC_LIMIT_FINAL_GROUP, "Final,ksi"},
          {IDC_RELEASE_TENSION_1, "-0.0948sqrt(f'ci)"},
          {IDC_RELEASE_TENSION_2, "-0.24sqrt(f'ci)"},
          {IDC_RELEASE_COMPRESSION_1, ".6f'ci"},
          {IDC_PERMANENT_COMPRESSION_1, "0.45f'c"},
          {IDC_ALL_TENSION_3, "-0.19sqrt(f'c)"}},
         {{IDC_RELEASE_TENSION_2, "-0.24"},
          {IDC_RELEASE_COMPRESSION_1, "0.6"},
          {IDC_ALL_TENSION_2, "-0.0948"},
          {IDC_PERMANENT_TENSION_3, "-0.19"},
          {IDC_PERMANENT_COMPRESSION_1, "0.45"},
          {IDC_ALL_COMPRESSION_1, "0.6"},
          {IDC_HALF_COMPRESSION_1, "0.4"},
          {IDC_ALL_TENSION_NONE, "0"}}},
        {"metric, LRFD 7th",
         kUnitsMetric,
         kSpecLrfd,
         kEditionLrfd7th,
         {{IDC_LIMIT_RELEASE_GROUP, "Release,MPa"},
          {IDC_LIMIT_FINAL_GROUP, "Final,MPa"},
          {IDC_RELEASE_TENSION_1, "-0.25sqrt(f'ci)"},
          {IDC_RELEASE_TENSION_2, "-0.63sqrt(f'ci)"},
          {IDC_ALL_TENSION_2, "-0.25sqrt(f'c)"},
          {IDC_PERMANENT_TENSION_2, "-0.25sqrt(f'c)"},
          {IDC_ALL_TENSION_3, "-0.50sqrt(f'c)"},
          {IDC_PERMANENT_TENSION_3, "-0.50sqrt(f'c)"},
          {IDC_RELEASE_COMPRESSION_1, ".65f'ci"}},
         {{IDC_RELEASE_TENSION_2, "-0.63"},
          {IDC_RELEASE_TENSION_1, "-0.25"},
          {IDC_RELEASE_COMPRESSION_1, "0.65"},
          {IDC_ALL_TENSION_3, "-0.5"}}},
        {"US, Standard Specifications",
         kUnitsUS,
         kSpecStandard,
         kEditionStandardSpecs,
         {{IDC_PERMANENT_COMPRESSION_1, "0.40f'c"}, {IDC_RELEASE_COMPRESSION_1, ".6f'ci"}},
         {{IDC_PERMANENT_COMPRESSION_1, "0.4"}}},
        // Standard Specifications Art. 9.15.2.1: 0.55 f'ci for a post-tensioned member; the LRFD
        // editions allow a post-tensioned member what they allow a pretensioned one.
        {"US, Standard Specifications, post-tensioned",
         kUnitsUS,
         kSpecStandard,
         kEditionStandardSpecs,
         {{IDC_RELEASE_COMPRESSION_1, ".55f'ci"}},
         {{IDC_RELEASE_COMPRESSION_1, "0.55"}},
         true},
        {"US, LRFD 7th, post-tensioned",
         kUnitsUS,
         kSpecLrfd,
         kEditionLrfd7th,
         {{IDC_RELEASE_COMPRESSION_1, ".65f'ci"}},
         {{IDC_RELEASE_COMPRESSION_1, "0.65"}},
         true},
    };
    // The cases change units, specification, edition and prestress type on one document. Each
    // dialog is cancelled, so no case stores anything the next one would read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKordelDoc& doc = *Doc();
        doc.m_nUnits = c.units;
        doc.m_nSpecification = c.designCode;
        doc.m_nSpecEdition = c.edition;
        doc.m_nPrestressType = c.postTensioned ? kPostTensioned : kPretensionOnly;
        // A post-tensioned case also gets one tendon.
        doc.m_nTendonCount = c.postTensioned ? 1 : 0;
        doc.m_nFinalCompressionLimitPermanent = 2;  // so that its fixed rule can be clicked
        Run(ID_INPUT_STRESS_LIMITS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Stress Limits");
            for (const auto& [id, text] : c.labels) EXPECT_EQ(d.Text(id), text) << id;
            for (const auto& [radio, text] : c.edits) {
                // The immediately invoked lambda finds the stress-limit row whose radios include
                // the clicked one. It falls back to row 0 when no row has it.
                const int limit = [id = radio] {
                    for (int l = 0; l < kStressLimitCount; ++l) {
                        const auto& r = CStressLimDlg::kLimits[l].radios;
                        if (std::find(std::begin(r), std::end(r), id) != std::end(r)) return l;
                    }
                    return 0;
                }();
                // A fixed rule shows its coefficient in the row's shared edit and greys that edit.
                // Only Specify lets it be typed.
                EXPECT_TRUE(d.Click(radio)) << radio;
                EXPECT_TRUE(d.IsChecked(radio));
                EXPECT_EQ(d.Text(CStressLimDlg::kLimits[limit].edit), text) << radio;
                EXPECT_FALSE(d.IsEnabled(CStressLimDlg::kLimits[limit].edit));
            }
            d.Cancel();
        });
    }
}

// A rule of the code shows the coefficient the analysis takes for the design as it stands, whatever
// the design stored beside it when the rule was chosen; kept, it leaves the stored one as it was.
TEST_F(FactorCommandTest, ARuleShowsItsOwnCoefficientAndOkKeepsTheStoredOne) {
    // Example 4 under the Standard Specifications is post-tensioned at the stage the release check
    // uses. Its release compression follows the specification, while the coefficient stored beside
    // it is still the 0.6 saved under the LRFD.
    NewExampleDesign(4);  // spliced, post-tensioned, its tendons stressed with its strands
    CKordelDoc& doc = *Doc();
    UseStandardSpecifications(doc);
    doc.m_nLossMethod = kLossStandardSpecs;
    ASSERT_TRUE(FirstStressedAtPostTensioning(doc));
    ASSERT_EQ(doc.m_nReleaseCompressionLimit, kCompressionBySpecification);
    ASSERT_EQ(doc.m_dReleaseCompressionCoef, 0.6);  // stored under the LRFD
    doc.RunAnalysis();
    // The saved bytes are taken after the analysis, so the comparison below covers only what the
    // dialog's OK might write.
    const std::vector<std::uint8_t> before = Save(doc);
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_RELEASE_COMPRESSION_1));
        EXPECT_EQ(d.Text(IDC_RELEASE_COMPRESSION_1), ".55f'ci");
        EXPECT_EQ(d.Text(IDC_RELEASE_COMPRESSION_COEF), "0.55");
        d.Ok();
    });
    EXPECT_EQ(Save(doc), before) << "OK unedited changes no saved byte";
    // 0.55 x 7.5 = 4.125 ksi at post-tensioning, as the dialog showed.
    ASSERT_EQ(doc.m_dBeamFci, 7.5);
    // 0.55 × f'ci = 0.55 × 7.5 = 4.125 ksi. This is the coefficient the dialog showed, not the
    // stored 0.6.
    EXPECT_NEAR(doc.m_dAllowReleaseCompression, 4.125, 1e-12);
    // "Specify:" starts from the coefficient shown.
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        // Specify copies the coefficient the rule showed into the editable field. OK then stores
        // the specified limit with 0.55 in place of 0.6.
        d.Click(IDC_RELEASE_COMPRESSION_SPECIFY);
        EXPECT_EQ(d.Text(IDC_RELEASE_COMPRESSION_COEF), "0.55");
        d.Ok();
    });
    EXPECT_EQ(doc.m_nReleaseCompressionLimit, kCompressionSpecified);
    EXPECT_EQ(doc.m_dReleaseCompressionCoef, 0.55);
}

TEST_F(FactorCommandTest, AFixedStressRuleStoresTheSameCoefficientInEitherUnits) {
    // The design is switched to metric units only. The stored coefficient stays the ksi-based
    // -0.0948 of rule 1, and the dialog shows its MPa-based -0.25.
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    ASSERT_EQ(doc.m_nReleaseTensionLimit, 1);
    const double stored = doc.m_dReleaseTensionCoef;
    ASSERT_EQ(stored, -0.0948);
    // Opened and confirmed as shown: the coefficients keep their bits.
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_RELEASE_TENSION_1));
        EXPECT_EQ(d.Text(IDC_RELEASE_TENSION_COEF), "-0.25");
        EXPECT_EQ(d.Text(IDC_ALL_TENSION_COEF), "-0.5");
        d.Ok();
    });
    // Comparing bit patterns proves that OK kept the stored double itself. A value converted to
    // metric for display and back could differ in its last bits.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(doc.m_dReleaseTensionCoef),
              std::bit_cast<std::uint64_t>(stored));
    // The rule "0.24 sqrt(f'ci)" chosen on a metric design is 0.24, not 0.58 / 2.637 or
    // 0.63 / 2.637; back on a US design it reads -0.24 as chosen there.
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        d.Click(IDC_RELEASE_TENSION_2);
        d.Click(IDC_PERMANENT_TENSION_2);
        d.Ok();
    });
    // A rule clicked in a metric design stores the coefficient of that rule in US terms: -0.24 for
    // release tension rule 2, and -0.0948 for permanent tension rule 2.
    EXPECT_EQ(doc.m_nReleaseTensionLimit, 2);
    EXPECT_EQ(doc.m_dReleaseTensionCoef, -0.24);
    EXPECT_EQ(doc.m_nFinalTensionLimitPermanent, 2);
    EXPECT_EQ(doc.m_dFinalTensionCoefPermanent, -0.0948);
    // A specified metric coefficient is converted: -0.5 MPa-based is -0.19 ksi-based.
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        // Specify starts from the -0.5 the previous rule showed. The typed -0.4 is MPa-based and
        // is stored ksi-based: -0.4 / (0.5 / 0.19) = -0.4 / 2.63158 ≈ -0.152.
        d.Click(IDC_ALL_TENSION_SPECIFY);
        EXPECT_TRUE(d.IsEnabled(IDC_ALL_TENSION_COEF));
        EXPECT_TRUE(d.IsEnabled(IDC_ALL_TENSION_SQRT));
        EXPECT_EQ(d.Text(IDC_ALL_TENSION_COEF), "-0.5") << "it starts from the rule before";
        d.Type(IDC_ALL_TENSION_COEF, "-0.4");
        d.Ok();
    });
    // 4 is the code stored for Specify, the same one the permanent tension row stores at the end
    // of the next test.
    EXPECT_EQ(doc.m_nFinalTensionLimitAllLoads, 4);
    EXPECT_DOUBLE_EQ(doc.m_dFinalTensionCoefAllLoads, -0.4 / (0.5 / 0.19));
}

TEST_F(FactorCommandTest, SpecifyStartsFromTheRuleBeforeExceptFinalTensionUnderPermanentLoads) {
    CKordelDoc& doc = *Doc();
    // The code 0 matches none of the four radios of the permanent tension row, so the dialog opens
    // with none of them checked.
    doc.m_nFinalTensionLimitPermanent = 0;  // no rule of its four
    doc.m_dFinalTensionCoefPermanent = -0.3;
    Run(ID_INPUT_STRESS_LIMITS, [this](DialogDriver& d) {
        for (int id : {IDC_PERMANENT_TENSION_NONE, IDC_PERMANENT_TENSION_2, IDC_PERMANENT_TENSION_3,
                       IDC_PERMANENT_TENSION_SPECIFY})
            EXPECT_FALSE(d.IsChecked(id)) << id;
        // The release compression edit is still disabled, so "abc" is refused at typing. Specify
        // then shows the rule's 0.6, not the rejected text.
        d.Type(IDC_RELEASE_COMPRESSION_COEF, "abc");  // disabled: the typing is refused
        d.Click(IDC_RELEASE_COMPRESSION_SPECIFY);
        EXPECT_EQ(d.Text(IDC_RELEASE_COMPRESSION_COEF), "0.6");
        d.Type(IDC_RELEASE_COMPRESSION_COEF, "0.7");
        // The half-load row's Specify starts from its rule's 0.4. The bad text "0.42x" then
        // survives a click in another row, because clicking a rule does not read the edits of
        // other rows.
        d.Click(IDC_HALF_COMPRESSION_SPECIFY);
        EXPECT_EQ(d.Text(IDC_HALF_COMPRESSION_COEF), "0.4");
        d.Type(IDC_HALF_COMPRESSION_COEF, "0.42x");
        // A text that is no number stays as typed for OK to name; the rule clicked takes no
        // notice of it.
        d.Click(IDC_ALL_COMPRESSION_SPECIFY);
        EXPECT_EQ(d.Text(IDC_HALF_COMPRESSION_COEF), "0.42x");
        EXPECT_TRUE(Messages().empty());
        // The first OK refuses the bad field, keeps the dialog open and focuses it. After the
        // field is corrected, the second OK ends the dialog.
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_HALF_COMPRESSION_COEF);
        d.Type(IDC_HALF_COMPRESSION_COEF, "0.4");
        d.Ok();
    });
    // Exactly one message is expected, from the one refused OK, so the earlier typing into the
    // disabled edit produced none.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Final compression coefficient (LL + (PS+permanent)/2): enter a "
                              "plain number (digits with at most one point) greater than 0 and "
                              "at most 1."}));
    // The permanent tension row was never touched, so OK writes back its unmatched code 0 and its
    // -0.3.
    EXPECT_EQ(doc.m_nFinalTensionLimitPermanent, 0) << "stored back unchanged";
    EXPECT_EQ(doc.m_dFinalTensionCoefPermanent, -0.3);
    EXPECT_EQ(doc.m_nReleaseCompressionLimit, 2);
    EXPECT_EQ(doc.m_dReleaseCompressionCoef, 0.7) << "typed before another radio was clicked";
    EXPECT_EQ(doc.m_nFinalCompressionLimitHalfPermanentLL, 2);
    EXPECT_EQ(doc.m_dFinalCompressionCoefHalfPermanentLL, 0.4);

    // The permanent tension row is the exception in the name: its Specify starts from 0 rather
    // than the stored -0.3. OK then stores code 4 with 0.0.
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        d.Click(IDC_PERMANENT_TENSION_SPECIFY);
        EXPECT_EQ(d.Text(IDC_PERMANENT_TENSION_COEF), "0");
        d.Ok();
    });
    EXPECT_EQ(doc.m_nFinalTensionLimitPermanent, 4);
    EXPECT_EQ(doc.m_dFinalTensionCoefPermanent, 0.0);
}

// ---- Camber Multipliers
// ---------------------------------------------------------------------------

TEST_F(FactorCommandTest, CamberMultipliersStoreTheElevenTypedAndPickTheWorkingSet) {
    // Entry i is typed as 1.5 + 0.5 × i: entry 3 is 3.0, entry 9 is 6.0 and entry 10 is 6.5.
    CKordelDoc& doc = *Doc();
    Run(ID_INPUT_CAMBER_MULTIPLIERS, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Camber Multipliers");
        for (int i = 0; i < kCamberMultiplierCount; ++i)
            d.Type(kCamberMultiplierEdits[i], platform::ui::FormatDouble(1.5 + 0.5 * i));
        d.Ok();
    });
    for (int i = 0; i < kCamberMultiplierCount; ++i)
        EXPECT_EQ(doc.m_adCamberMultiplierInput[i], 1.5 + 0.5 * i) << "entry " << i;
    // The working set is filled from the typed entries by position. Erection prestress takes entry
    // 3, final deck entry 10 and final barriers entry 9.
    EXPECT_EQ(doc.m_adCamberMultiplier[kWPrestressErection], 3.0) << "entry 3";
    EXPECT_EQ(doc.m_adCamberMultiplier[kWDeckFinal], 6.5) << "entry 10";
    EXPECT_EQ(doc.m_adCamberMultiplier[kWBarriersFinal], 6.0) << "entry 9";
}

// ---- Analysis Options
// -----------------------------------------------------------------------------

TEST_F(FactorCommandTest, AnalysisOptionsLocksAndSwitchesAndWhatOkStores) {
    // Refined losses, full transformation, rating with inventory and future wearing surface
    // ignored, and Appendix B5 are set first. The dialog's locks and greyed options are then
    // checked against known checks.
    CKordelDoc& doc = *Doc();
    doc.m_nLossMethod = kLossLrfd6thDetailed;
    doc.m_nTransformStrandsMode = kTransformAll;
    doc.m_bIncludeLoadRating = 1;
    doc.m_bRatingInventory = 1;
    doc.m_bRatingIgnoreFws = 1;
    doc.m_bShearAppendixB5 = 1;
    // The width from the last analysis is what User specified should start from.
    const double width = doc.m_dEffFlangeWidth;
    ASSERT_GT(width, 0);
    Run(ID_INPUT_ANALYSIS_OPTIONS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Analysis Options");
        // The refined losses lock the transformation, shown as stored.
        EXPECT_TRUE(d.IsChecked(IDC_TRANSFORM_ALL));
        for (int id : {IDC_TRANSFORM_NONE, IDC_TRANSFORM_LIVE_LOAD, IDC_TRANSFORM_ALL,
                       IDC_TRANSFORM_ALL_BUT_LIVE_LOAD})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        // Rating off greys its options and keeps their checks.
        EXPECT_TRUE(d.IsEnabled(IDC_ADDITIONAL_VEHICLES));
        // Unticking rating greys its four options but leaves their checks as they were. OK
        // therefore stores rating off with inventory and ignore-FWS still set.
        d.Click(IDC_INCLUDE_LOAD_RATING);
        for (int id : {IDC_RATING_INVENTORY, IDC_RATING_OPERATING, IDC_RATING_IGNORE_FWS,
                       IDC_ADDITIONAL_VEHICLES})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsChecked(IDC_RATING_INVENTORY));
        // "User specified:" starts from the width of the last analysis; typing after it counts.
        EXPECT_FALSE(d.IsEnabled(IDC_USER_EFF_WIDTH));
        // User specified enables the width edit, filled with the analysed width. The typed 80 then
        // replaces it.
        d.Click(IDC_EFF_WIDTH_USER);
        EXPECT_TRUE(d.IsEnabled(IDC_USER_EFF_WIDTH));
        EXPECT_EQ(d.Text(IDC_USER_EFF_WIDTH), platform::ui::FormatDouble(width));
        d.Type(IDC_USER_EFF_WIDTH, "80");
        // Methods 2 and 3 grey Appendix B5 and keep its check.
        d.Click(IDC_SHEAR_SIMPLIFIED);
        EXPECT_FALSE(d.IsEnabled(IDC_SHEAR_APPENDIX_B5));
        EXPECT_TRUE(d.IsChecked(IDC_SHEAR_APPENDIX_B5));
        // Clicking the single-lane check turns it off, as the stored 0 after OK shows.
        d.Click(IDC_CHECK_SINGLE_LANE);
        d.Type(IDC_RESTRAINING_MOMENT_FACTOR, "1.1");
        d.Ok();
    });
    EXPECT_EQ(doc.m_nTransformStrandsMode, kTransformAll);
    EXPECT_EQ(doc.m_bIncludeLoadRating, 0);
    EXPECT_EQ(doc.m_bRatingInventory, 1);
    EXPECT_EQ(doc.m_bRatingIgnoreFws, 1);
    EXPECT_EQ(doc.m_nEffWidthMethod, kEffWidthUser);
    EXPECT_EQ(doc.m_dUserEffWidth, 80.0);
    EXPECT_EQ(doc.m_nShearMethod, kShearLrfdSimplified);
    EXPECT_EQ(doc.m_bShearAppendixB5, 1);
    EXPECT_EQ(doc.m_bCheckSingleLane, 0);
    EXPECT_EQ(doc.m_dRestrainingMomentFactor, 1.1);
}

// Every negative-moment section is reinforced concrete: "Treat interior piers as reinforced"
// shows ticked and greyed whatever the design holds, and OK keeps what it holds (0 or 1, as an
// older file or the ND agency left it).
TEST_F(FactorCommandTest, AnalysisOptionsShowsThePiersReinforcedAndKeepsTheStoredChoice) {
    CKordelDoc& doc = *Doc();
    // Whatever is stored, the option shows ticked and greyed, and OK writes back the stored 0 or 1
    // unchanged.
    for (const int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        doc.m_bInteriorPiersReinforced = stored;
        Run(ID_INPUT_ANALYSIS_OPTIONS, [](DialogDriver& d) {
            EXPECT_TRUE(d.IsChecked(IDC_INTERIOR_PIERS_REINFORCED));
            EXPECT_FALSE(d.IsEnabled(IDC_INTERIOR_PIERS_REINFORCED));
            d.Ok();
        });
        EXPECT_EQ(doc.m_bInteriorPiersReinforced, stored);
    }
}

TEST_F(FactorCommandTest, RatingVehiclesComeBackOnlyWithTheOptionsOk) {
    // The vehicle is written to the library so the Add Additional Vehicles dialog can list it by
    // name.
    Write(Vehicle("Permit", 3), "Permit.ktl");
    CKordelDoc& doc = *Doc();
    // addPermit turns rating on, which enables the additional-vehicles button, and presses that
    // button to open the nested dialog queued second.
    const auto addPermit = [](DialogDriver& d) {
        d.Click(IDC_INCLUDE_LOAD_RATING);
        d.Click(IDC_ADDITIONAL_VEHICLES);
    };
    const auto pickPermit = [](DialogDriver& v) {
        EXPECT_EQ(v.Caption(), "Add Additional Vehicles");
        v.Choose(IDC_LIBRARY_VEHICLES, "Permit");
        // The add arrow is pressed by a left button down and up on its control window at (5, 5).
        // The ASSERT returns from this lambda only, so a missing control skips the presses.
        platform::ui::HeadlessControl* arrow = v.ControlWindow(IDC_ADD_VEHICLE);
        ASSERT_NE(arrow, nullptr);
        arrow->Mouse(platform::ui::MouseAction::LeftDown, {5, 5});
        arrow->Mouse(platform::ui::MouseAction::LeftUp, {5, 5});
        v.Ok();
    };
    // Added, then the options cancelled: the design keeps its empty list.
    toolkit.QueueDialog([&](DialogDriver& d) {
        addPermit(d);
        d.Cancel();
    });
    toolkit.QueueDialog(pickPermit);
    ASSERT_TRUE(Choose(ID_INPUT_ANALYSIS_OPTIONS));
    EXPECT_EQ(doc.m_nRatingVehicleCount, 0);
    EXPECT_EQ(doc.m_aRatingVehicles[0], VehicleRecord{});
    // Added and confirmed.
    toolkit.QueueDialog([&](DialogDriver& d) {
        addPermit(d);
        d.Ok();
    });
    toolkit.QueueDialog(pickPermit);
    ASSERT_TRUE(Choose(ID_INPUT_ANALYSIS_OPTIONS));
    ASSERT_EQ(doc.m_nRatingVehicleCount, 1);
    EXPECT_EQ(doc.m_aRatingVehicles[0], VehicleRecordOf(Vehicle("Permit", 3)));
}

// The width is stored in inches: 90.1 in is shown as 90.1 × 0.0254 = 2.28854 m.
TEST_F(FactorCommandTest, AMetricUserWidthIsShownInMetresAndStoredInInches) {
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    doc.m_nEffWidthMethod = kEffWidthUser;
    doc.m_dUserEffWidth = 90.1;  // in
    Run(ID_INPUT_ANALYSIS_OPTIONS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_USER_EFF_WIDTH_UNIT), "m");
        EXPECT_EQ(d.Text(IDC_USER_EFF_WIDTH), platform::ui::FormatDouble(90.1 * 0.0254));
        d.Ok();
    });
    // OK with the shown text untouched writes back the stored 90.1 exactly, not a value converted
    // from metres.
    EXPECT_EQ(doc.m_dUserEffWidth, 90.1) << "to the last bit";
    Run(ID_INPUT_ANALYSIS_OPTIONS, [](DialogDriver& d) {
        // A typed 2.54 m becomes 2.54 / 0.0254 = 100 in. The division may leave rounding, hence
        // EXPECT_DOUBLE_EQ.
        d.Type(IDC_USER_EFF_WIDTH, "2.54");
        d.Ok();
    });
    EXPECT_DOUBLE_EQ(doc.m_dUserEffWidth, 100.0);
}

// ---- Stripping and Handling
// -----------------------------------------------------------------------

TEST_F(FactorCommandTest, HandlingFieldsShowTheirFormatsAndUnits) {
    // Every handling field gets a known value so each formatted text below can be traced. 5.456 ft
    // checks the rounding to 5.46.
    CKordelDoc& doc = *Doc();
    doc.m_dLiftSupportLeft = 5.456;
    doc.m_dTransportStiffness = 40000;
    doc.m_dSuperElevation = 0.06;
    doc.m_dImpactShipping = 20;
    doc.m_dBeamCgAboveRoad = 72;
    doc.m_dLiftSupportRight = 9;
    doc.m_dShipSupportLeft = 10;
    doc.m_dShipSupportRight = 10.5;
    doc.m_dImpactFormSuction = 10;
    doc.m_dImpactHandling = 25;
    doc.m_dRollCenterAboveRoad = 24;
    doc.m_dDualTireDistance = 36;
    struct Case {
        int units;
        std::vector<std::pair<int, std::string>> texts;
    };
    // US lengths show two decimals and the stiffness and superelevation three. In metric the
    // supports show three decimals and the heights two, e.g. 9 × 0.3048 = 2.7432 shows as "2.743".
    const Case cases[] = {
        {kUnitsUS,
         {{IDC_LIFT_SUPPORT_LEFT, "5.46"},
          {IDC_LIFT_SUPPORT_RIGHT, "9.00"},
          {IDC_SHIP_SUPPORT_LEFT, "10.00"},
          {IDC_SHIP_SUPPORT_RIGHT, "10.50"},
          {IDC_IMPACT_FORM_SUCTION, "10.00"},
          {IDC_IMPACT_HANDLING, "25.00"},
          {IDC_ROLL_CENTER_ABOVE_ROAD, "24.00"},
          {IDC_DUAL_TIRE_DISTANCE, "36.00"},
          {IDC_TRANSPORT_STIFFNESS, "40000.000"},
          {IDC_SUPER_ELEVATION, "0.060"},
          {IDC_IMPACT_SHIPPING, "20.00"},
          {IDC_BEAM_CG_ABOVE_ROAD, "72.00"},
          {IDC_SUPPORT_GROUP, "Support Locations,ft"},
          {IDC_TRANSPORT_STIFFNESS_LABEL, "Total transport stiffness,k-in/radian:"}}},
        {kUnitsMetric,
         // 5.456 x 0.3048 = 1.6629888; 10.5 x 0.3048 = 3.2004; 40000 x 0.0254 x 4.4482 =
         // 4519.3712; 72 x 0.0254 = 1.8288; 24 x 0.0254 = 0.6096; 36 x 0.0254 = 0.9144
         {{IDC_LIFT_SUPPORT_LEFT, "1.663"},
          {IDC_LIFT_SUPPORT_RIGHT, "2.743"},
          {IDC_SHIP_SUPPORT_LEFT, "3.048"},
          {IDC_SHIP_SUPPORT_RIGHT, "3.200"},
          {IDC_IMPACT_FORM_SUCTION, "10.00"},
          {IDC_IMPACT_HANDLING, "25.00"},
          {IDC_ROLL_CENTER_ABOVE_ROAD, "0.61"},
          {IDC_DUAL_TIRE_DISTANCE, "0.91"},
          {IDC_TRANSPORT_STIFFNESS, "4519.371"},
          {IDC_SUPER_ELEVATION, "0.060"},
          {IDC_IMPACT_SHIPPING, "20.00"},
          {IDC_BEAM_CG_ABOVE_ROAD, "1.83"},
          {IDC_SUPPORT_GROUP, "Support Locations,m"},
          {IDC_TRANSPORT_STIFFNESS_LABEL, "Total transport stiffness,kN-m/radian:"},
          {IDC_BEAM_CG_LABEL, "Height of the cg of the beam above the road,m:"}}},
    };
    // The same document is switched from US to metric. After each unedited OK, the stored values
    // must equal the ones set above exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        doc.m_nUnits = c.units;
        Run(ID_INPUT_STRIPPING_HANDLING, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Stripping and Handling");
            for (const auto& [id, text] : c.texts) EXPECT_EQ(d.Text(id), text) << id;
            EXPECT_FALSE(d.IsVisible(IDC_CHECK_PRODUCTION));
            d.Ok();
        });
        EXPECT_EQ(doc.m_dLiftSupportLeft, 5.456) << "a field left alone keeps its value";
        EXPECT_EQ(doc.m_dTransportStiffness, 40000.0);
    }
    // Typed in metric: converted back.
    Run(ID_INPUT_STRIPPING_HANDLING, [](DialogDriver& d) {
        d.Type(IDC_LIFT_SUPPORT_LEFT, "1.524");
        d.Type(IDC_DUAL_TIRE_DISTANCE, "0.9144");
        d.Type(IDC_IMPACT_HANDLING, "15");
        d.Click(IDC_CHECK_STRIPPING);
        d.Ok();
    });
    EXPECT_DOUBLE_EQ(doc.m_dLiftSupportLeft, 5.0);
    EXPECT_DOUBLE_EQ(doc.m_dDualTireDistance, 36.0);
    EXPECT_EQ(doc.m_dImpactHandling, 15.0) << "percentages are never converted";
    EXPECT_EQ(doc.m_bCheckStripping, 1);
}

TEST_F(FactorCommandTest, HandlingOkRefusesEmptyFieldsAndSupportsOrStiffnessTheChecksCannotUse) {
    CKordelDoc& doc = *Doc();
    const double L = doc.m_dGirderLength;  // ft
    ASSERT_GT(L, 20);
    // A length as the refusal shows it: to 0.01 ft, no trailing zeros.
    const auto shown = [](double ft) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", ft);
        std::string t = text;
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        return t + " ft";
    };
    const std::string crossing =
        ": the girder hangs between its supports, each measured from its own end, and they do "
        "not meet or cross.";
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> typed;
        std::string message;
        int focus;
    };
    // std::to_string writes six decimals, so both supports at half the girder sum to exactly L.
    // This is refused because the sum must be less than L.
    const std::string half = std::to_string(L / 2);
    const Case cases[] = {
        {"an emptied field",
         {{IDC_IMPACT_HANDLING, ""}},
         "Impact: Handling: enter a plain number (digits with at most one point) between 0 and "
         "100 %.",
         IDC_IMPACT_HANDLING},
        {"a lone minus",
         {{IDC_ROLL_CENTER_ABOVE_ROAD, "-"}},
         "Height of the roll center above the road: enter a plain number (digits with at most "
         "one point) greater than 0 and at most 1000 in.",
         IDC_ROLL_CENTER_ABOVE_ROAD},
        {"lifting supports meeting",
         {{IDC_LIFT_SUPPORT_LEFT, half}, {IDC_LIFT_SUPPORT_RIGHT, half}},
         "Lifting/Handling supports: Left " + shown(L / 2) + " + Right " + shown(L / 2) +
             " must be less than the girder length of " + shown(L) + crossing,
         IDC_LIFT_SUPPORT_LEFT},
        {"shipping supports past each other",
         {{IDC_SHIP_SUPPORT_LEFT, half}, {IDC_SHIP_SUPPORT_RIGHT, std::to_string(L)}},
         "Shipping supports: Left " + shown(L / 2) + " + Right " + shown(L) +
             " must be less than the girder length of " + shown(L) + crossing,
         IDC_SHIP_SUPPORT_LEFT},
        {"no transport stiffness",
         {{IDC_TRANSPORT_STIFFNESS, "0"}},
         "Total transport stiffness: enter a number greater than 0 and at most 1000000 "
         "k-in/radian.",
         IDC_TRANSPORT_STIFFNESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        // Five fields are streamed into one text before the dialog and again after it. Equal texts
        // show that the refused OK and the Cancel stored nothing.
        const std::string bytes = [&] {
            std::ostringstream out;
            out << doc.m_dImpactHandling << doc.m_dLiftSupportLeft << doc.m_dShipSupportLeft
                << doc.m_dTransportStiffness << doc.m_dRollCenterAboveRoad;
            return out.str();
        }();
        Run(ID_INPUT_STRIPPING_HANDLING, [&](DialogDriver& d) {
            for (const auto& [id, text] : c.typed) d.Type(id, text);
            // The refused OK keeps the dialog open with the focus on the field named. Cancel then
            // closes it.
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.focus);
            d.Cancel();
        });
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
        std::ostringstream after;
        after << doc.m_dImpactHandling << doc.m_dLiftSupportLeft << doc.m_dShipSupportLeft
              << doc.m_dTransportStiffness << doc.m_dRollCenterAboveRoad;
        EXPECT_EQ(after.str(), bytes) << "nothing reached the design";
    }
}

// With the handling check on, OK takes lifting points anywhere the girder hangs between them: 0.3
// of the girder from each end (past a quarter, where the lifting points carry the larger moment),
// and 0 and 0.45 of it; the design holds them as typed, in US units, and analyses.
TEST_F(FactorCommandTest, HandlingOkTakesLiftingPointsPastAQuarterOfTheGirder) {
    CKordelDoc& doc = *Doc();
    const double L = doc.m_dGirderLength;  // ft
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        // A length in feet is multiplied by 0.3048 to give the metres a metric dialog shows. The
        // stored feet are compared within 1e-5, as to_string keeps six decimals.
        const double scale = units == kUnitsMetric ? 0.3048 : 1.0;  // ft -> shown
        // 0.3 + 0.3 = 0.6 of the girder, and 0 + 0.45 = 0.45. Both leave the supports short of
        // meeting, so OK has to accept them.
        for (const auto& [left, right] : {std::pair{0.3, 0.3}, std::pair{0.0, 0.45}}) {
            SCOPED_TRACE(std::to_string(units) + ": " + std::to_string(left));
            doc.m_nUnits = units;
            doc.m_bCheckHandling = 1;
            host.ClearMessages();
            const std::string l = std::to_string(left * L * scale);
            const std::string r = std::to_string(right * L * scale);
            Run(ID_INPUT_STRIPPING_HANDLING, [&](DialogDriver& d) {
                d.Type(IDC_LIFT_SUPPORT_LEFT, l);
                d.Type(IDC_LIFT_SUPPORT_RIGHT, r);
                d.Ok();
                EXPECT_TRUE(d.Ended());
            });
            EXPECT_TRUE(Messages().empty());
            EXPECT_NEAR(doc.m_dLiftSupportLeft, left * L, 1e-5);
            EXPECT_NEAR(doc.m_dLiftSupportRight, right * L, 1e-5);
            // A finite cracking tilt shows that OK ran the handling analysis on the new supports
            // and produced a number.
            EXPECT_TRUE(std::isfinite(doc.m_dLiftCrackingTilt));
        }
    }
}

// A section given by its properties alone, with Iyy to be worked out and no outline to work it
// out from: the handling checks are switched on, the girder analysed without a word; its
// stresses are worked out, and its stability, which takes Iyy, is left for the report to say it
// cannot tell. Once Iyy is entered the stability is worked out too.
TEST_F(FactorCommandTest, HandlingOkTakesChecksOfAGirderWithNoWeakAxis) {
    CKordelDoc& doc = *Doc();
    // With no outline points and Iyy 0, the weak-axis inertia cannot be worked out from the
    // section.
    doc.m_nOutlinePointCount = 0;
    doc.m_dSectionIyy = 0;
    doc.m_bCheckStripping = doc.m_bCheckHandling = 0;
    host.ClearMessages();
    Run(ID_INPUT_STRIPPING_HANDLING, [](DialogDriver& d) {
        d.Click(IDC_CHECK_HANDLING);
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc.m_bCheckHandling, 1);
    EXPECT_EQ(doc.m_dSectionIyy, 0.0);
    // The stresses need no Iyy and are computed. A safety factor of 0 is what the stability part
    // leaves when it cannot be worked out.
    EXPECT_NE(doc.m_LiftingArrays.m_adStressTop[kStationMidspan][kHandlingStressTotal], 0.0);
    EXPECT_EQ(doc.m_dLiftSafetyFactor, 0.0);
    // Once Iyy is entered, an unedited OK runs the handling checks again and yields a positive
    // safety factor.
    doc.m_dSectionIyy = 32000;  // in4
    Run(ID_INPUT_STRIPPING_HANDLING, [](DialogDriver& d) {
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_GT(doc.m_dLiftSafetyFactor, 0.0);
}

TEST_F(FactorCommandTest, HandlingFieldsKeepWhatIsTypedAndOkRefusesWhatIsNoNumber) {
    // No field edits its text as it is typed ("2,5" once lost its comma and became 52): the
    // text stays as typed and OK refuses it, naming the field.
    const char* const message =
        "Impact: Shipping: enter a plain number (digits with at most one point) between 0 and "
        "100 %.";
    // Each text is refused with the same message: a comma, an exponent, a stray letter. Its own
    // text serves as the refusal's name.
    for (const char* typed : {"2,5", "3,5", "1e5", "1x08", "12a"})
        ExpectRefused(ID_INPUT_STRIPPING_HANDLING, {typed, IDC_IMPACT_SHIPPING, typed, message});
    Run(ID_INPUT_STRIPPING_HANDLING, [](DialogDriver& d) {
        d.Type(IDC_IMPACT_SHIPPING, "12");
        d.Type(IDC_SUPER_ELEVATION, "0.05");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Doc()->m_dImpactShipping, 12.0);
    EXPECT_EQ(Doc()->m_dSuperElevation, 0.05);
}

// ---- Ranges of the number fields
// -------------------------------------------------------------------

TEST_F(FactorCommandTest, OptionsLimitsMultipliersAndHandlingRefuseWhatNoGirderCanHave) {
    using Case = std::pair<int, Refusal>;  // the command, and what is typed in its dialog
    // click(id) builds the optional script that enables a field before it is typed into, such as
    // User specified for the width or Specify for a coefficient.
    const auto click = [](int id) { return [id](DialogDriver& d) { d.Click(id); }; };
    const Case cases[] = {
        {ID_INPUT_ANALYSIS_OPTIONS,
         {"a user deck width of 0", IDC_USER_EFF_WIDTH, "0",
          "User-specified effective width: enter a number greater than 0 and at most 1000 in.",
          click(IDC_EFF_WIDTH_USER)}},
        {ID_INPUT_ANALYSIS_OPTIONS,
         {"a negative restraining moment factor", IDC_RESTRAINING_MOMENT_FACTOR, "-0.5",
          "Restraining moment load factor: enter a number between 0 and 5."}},
        {ID_INPUT_ANALYSIS_OPTIONS,
         {"a restraining moment factor of 50", IDC_RESTRAINING_MOMENT_FACTOR, "50",
          "Restraining moment load factor: enter a number between 0 and 5."}},
        {ID_INPUT_CAMBER_MULTIPLIERS,
         {"a negative multiplier", kCamberMultiplierEdits[10], "-1.8",
          "Final deck weight multiplier (composite): enter a number greater than 0 and at most "
          "10."}},
        {ID_INPUT_CAMBER_MULTIPLIERS,
         {"a multiplier of 0", kCamberMultiplierEdits[0], "0",
          "Erection beam weight multiplier (non-composite): enter a number greater than 0 and at "
          "most 10."}},
        {ID_INPUT_CAMBER_MULTIPLIERS,
         {"a multiplier of 50", kCamberMultiplierEdits[7], "50",
          "Final prestress multiplier (composite): enter a number greater than 0 and at most "
          "10."}},
        {ID_INPUT_STRESS_LIMITS,
         {"a tension limit that is a compression", IDC_RELEASE_TENSION_COEF, "0.24",
          "Release tension coefficient: enter a number between -1 and 0.",
          click(IDC_RELEASE_TENSION_SPECIFY)}},
        {ID_INPUT_STRESS_LIMITS,
         {"a compression limit above f'c", IDC_ALL_COMPRESSION_COEF, "1.2",
          "Final compression coefficient (PS + all loads): enter a number greater than 0 and at "
          "most 1.",
          click(IDC_ALL_COMPRESSION_SPECIFY)}},
        {ID_INPUT_STRIPPING_HANDLING,
         {"a negative superelevation", IDC_SUPER_ELEVATION, "-0.05",
          "Super elevation of the roadway: enter a number between 0 and 0.2 radian."}},
        {ID_INPUT_STRIPPING_HANDLING,
         {"a support beyond the girder's end", IDC_SHIP_SUPPORT_RIGHT, "-2",
          "Shipping: Right: enter a number between 0 and 1000 ft."}},
        {ID_INPUT_STRIPPING_HANDLING,
         {"an impact above the weight itself", IDC_IMPACT_FORM_SUCTION, "150",
          "Impact: Form suction: enter a number between 0 and 100 %."}},
    };
    for (const auto& [command, refusal] : cases) ExpectRefused(command, refusal);

    // A metric design shows the ranges in its own units: 1000 in = 25.4 m; -1 x 2.63158 for
    // the final tension coefficient of sqrt(f'c) in MPa.
    Doc()->m_nUnits = kUnitsMetric;
    const Case metric[] = {
        {ID_INPUT_ANALYSIS_OPTIONS,
         {"a metric user deck width", IDC_USER_EFF_WIDTH, "-1",
          "User-specified effective width: enter a number greater than 0 and at most 25.4 m.",
          click(IDC_EFF_WIDTH_USER)}},
        {ID_INPUT_STRESS_LIMITS,
         {"a metric final tension", IDC_ALL_TENSION_COEF, "-3",
          "Final tension coefficient (PS + all loads): enter a number between -2.63158 and 0.",
          click(IDC_ALL_TENSION_SPECIFY)}},
        {ID_INPUT_STRIPPING_HANDLING,
         {"a metric cg height", IDC_BEAM_CG_ABOVE_ROAD, "0",
          "Height of the cg of the beam above the road: enter a number greater than 0 and at "
          "most 25.4 m."}},
    };
    for (const auto& [command, refusal] : metric) ExpectRefused(command, refusal);
}

// ---- Every dialog cancelled
// -----------------------------------------------------------------------

TEST_F(FactorCommandTest, CancelLeavesTheDesignAsItWasToTheLastByte) {
    Write(Vehicle("Permit", 3), "Permit.ktl");
    // The design is saved first, so the bytes saved again at the end can be compared with a file
    // written before any dialog ran.
    const std::string path = temp / "cancel.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    const std::vector<std::string> report = Doc()->Report();
    Run(ID_INPUT_LOAD_RESIST_FACTORS, [](DialogDriver& d) {
        d.Click(IDC_FACTORS_MANUAL);
        d.Type(IDC_FACTOR_STRENGTH_I_LL, "2");
        d.Cancel();
    });
    Run(ID_INPUT_STRESS_LIMITS, [](DialogDriver& d) {
        d.Click(IDC_RELEASE_TENSION_2);
        d.Click(IDC_PERMANENT_TENSION_SPECIFY);
        d.Cancel();
    });
    Run(ID_INPUT_CAMBER_MULTIPLIERS, [](DialogDriver& d) {
        d.Type(kCamberMultiplierEdits[0], "3");
        d.Cancel();
    });
    // The outer Analysis Options script opens the nested vehicles dialog, whose OK adds Permit.
    // The outer Cancel has to drop it along with the other clicks.
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_INCLUDE_LOAD_RATING);
        d.Click(IDC_EFF_WIDTH_USER);
        d.Click(IDC_ADDITIONAL_VEHICLES);
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& v) {
        v.Choose(IDC_LIBRARY_VEHICLES, "Permit");
        v.ControlWindow(IDC_ADD_VEHICLE)->Mouse(platform::ui::MouseAction::LeftDown, {5, 5});
        v.ControlWindow(IDC_ADD_VEHICLE)->Mouse(platform::ui::MouseAction::LeftUp, {5, 5});
        v.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_ANALYSIS_OPTIONS));
    Run(ID_INPUT_STRIPPING_HANDLING, [](DialogDriver& d) {
        d.Click(IDC_CHECK_HANDLING);
        d.Type(IDC_LIFT_SUPPORT_LEFT, "7");
        d.Cancel();
    });
    // After five cancelled dialogs the document is not marked modified and its report is
    // unchanged. Saving again writes the same bytes.
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->Report(), report);
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
}

}  // namespace
}  // namespace kordel::test
