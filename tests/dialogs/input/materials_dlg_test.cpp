// "Materials", opened from the Input menu on example 1: the moduli worked out as the user leaves
// a field (by edition), "Specify" rounding, the 7th edition's density classes, the refusals of
// OK, the loss parameters with the deck force kept within 0 to 100, the bar grades, and the
// "Stress Limits..." button that carries the main window's command.
#include "dialogs/input/materials_dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/model_project.h"
#include "document/unit_conversions.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class MaterialsDlgTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
    }
    using Script = std::function<void(DialogDriver&)>;
    /// Input/Materials with `script` played in the dialog, and `subs` in the dialogs it opens.
    void Materials(Script script, std::vector<Script> subs = {}) {
        toolkit.QueueDialog(std::move(script));
        for (Script& sub : subs) toolkit.QueueDialog(std::move(sub));
        ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
    }
    static double Number(const DialogDriver& d, int id) { return std::stod(d.Text(id)); }
};

// Each case stores its edition, units and K factor on the document, types one strength, moves the
// focus off it, and reads the modulus field beside it; the dialog is then cancelled.
TEST_F(MaterialsDlgTest, LeavingAStrengthRecomputesItsModulusByTheEditionsEquation) {
    struct Case {
        const char* what;
        int edition;
        int units;
        double K;
        int field;  // the strength typed into
        const char* typed;
        int modulus;      // the modulus that follows it
        double expected;  // ksi | MPa
    };
    // Metric: 34.474 MPa = 5 ksi and 2402.81 kg/m3 = 0.15 kcf; the result x 6.8948.
    const double metricEc = 33000 * std::pow(0.15, 1.5) * std::sqrt(34.474 / 6.8948) * 6.8948;
    const Case cases[] = {
        // 33000 x 0.15^1.5 x sqrt(5) = 4286.83 ksi
        {"6th edition, girder f'c", kEditionLrfd6th, kUnitsUS, 33, IDC_MAT_BEAM_FC, "5",
         IDC_MAT_BEAM_EC, 4286.83},
        // 120000 x 0.15^2 x 5^0.33 = 4592.23 ksi
        {"7th edition, girder f'c", kEditionLrfd7th, kUnitsUS, 120, IDC_MAT_BEAM_FC, "5",
         IDC_MAT_BEAM_EC, 4592.23},
        // 33000 x 0.15^1.5 x sqrt(4.5) = 4066.84 ksi
        {"Standard Specs, girder f'ci", kEditionStandardSpecs, kUnitsUS, 33, IDC_MAT_BEAM_FCI,
         "4.5", IDC_MAT_BEAM_ECI, 4066.84},
        // the deck's own K (33) and wct (0.15): 33000 x 0.15^1.5 x sqrt(5) = 4286.83 ksi
        {"6th edition, deck f'c", kEditionLrfd6th, kUnitsUS, 33, IDC_MAT_DECK_FC, "5",
         IDC_MAT_DECK_EC, 4286.83},
        {"metric, 6th edition", kEditionLrfd6th, kUnitsMetric, 33, IDC_MAT_BEAM_FC, "34.474",
         IDC_MAT_BEAM_EC, metricEc},
    };
    // SetUp runs once for the whole loop, so every case sets again each document field the
    // equations read. Cancel leaves the document as the case set it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKordelDoc& doc = *Doc();
        doc.m_nSpecEdition = c.edition;
        doc.m_nUnits = c.units;
        doc.m_dEcFactor = c.K;
        doc.m_dEctFactor = 33;
        // The girder's unit weight and the deck's wct are both 0.15 kcf, and the deck's K is fixed
        // at 33. The deck case therefore expects the same 4286.83 as the first girder case.
        doc.m_dEcUnitWeight = doc.m_dWct = 0.15;  // kcf
        Materials([&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            // The modulus is worked out when the strength field loses the focus, so the focus
            // moves to the load factor field before the modulus is read.
            d.Focus(IDC_MAT_LD_FACTOR);
            // A tolerance of 0.05 is half of the last digit shown, so a correct value rounded to
            // one decimal still passes.
            EXPECT_NEAR(Number(d, c.modulus), c.expected, 0.05) << "shown to 0.1";
            d.Cancel();
        });
    }
}

// Under the H/S, Specify and spec-equation methods, leaving a strength field must not rewrite the
// modulus shown.
TEST_F(MaterialsDlgTest, OtherMethodsLeaveTheModulusAndANegativeStrengthGivesNoNumber) {
    for (int radio : {IDC_MAT_EC_HS, IDC_MAT_EC_SPECIFY, IDC_MAT_EC_SPEC_EQ}) {
        SCOPED_TRACE(radio);
        Materials([radio](DialogDriver& d) {
            d.Click(radio);
            const std::string before = d.Text(IDC_MAT_BEAM_EC);
            // Under the spec equation a strength of -2 has no square root and yields no number.
            // Under the other two methods, 9 is typed to show that even a valid strength changes
            // nothing.
            d.Type(IDC_MAT_BEAM_FC, radio == IDC_MAT_EC_SPEC_EQ ? "-2" : "9");
            d.Focus(IDC_MAT_LD_FACTOR);
            EXPECT_EQ(d.Text(IDC_MAT_BEAM_EC), before) << "the modulus as it was";
            d.Cancel();
        });
    }
}

TEST_F(MaterialsDlgTest, SpecifyBringsTheModuliToOneDecimal) {
    // f'c 5 ksi gives Ec = 4286.83 ksi as the focus leaves its field (where it opens); the
    // other two keep the values they open with.
    CKordelDoc& doc = *Doc();
    // 5 ksi opens the girder Ec at 4286.83. 4031.25 is a tie at one decimal and is expected to
    // show as 4031.3, rounded upward. 3834.349 is expected to show as 3834.3.
    doc.m_dBeamFc = 5;
    doc.m_dBeamEci = 4031.25;
    doc.m_dDeckEc = 3834.349;
    Materials([](DialogDriver& d) {
        // The dialog opens with the focus on f'c and the girder Ec greyed, because under the
        // method it opens with the modulus is worked out rather than typed.
        EXPECT_FALSE(d.IsEnabled(IDC_MAT_BEAM_EC));
        EXPECT_EQ(d.FocusId(), IDC_MAT_BEAM_FC);
        // Choosing Specify rounds all three moduli to one decimal, frees Ec for typing and greys
        // the K factor.
        d.Click(IDC_MAT_EC_SPECIFY);
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_EC), "4286.8");
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_ECI), "4031.3");
        EXPECT_EQ(d.Text(IDC_MAT_DECK_EC), "3834.3");
        EXPECT_TRUE(d.IsEnabled(IDC_MAT_BEAM_EC));
        EXPECT_FALSE(d.IsEnabled(IDC_MAT_EC_FACTOR));
        d.Ok();
    });
    EXPECT_EQ(doc.m_nEcMethod, kEcSpecified);
    // Exact equality shows that OK stores the rounded 4286.8, not the 4286.83 the equation gave.
    EXPECT_EQ(doc.m_dBeamEc, 4286.8) << "the analysis keeps a modulus entered";
}

TEST_F(MaterialsDlgTest, TheSeventhEditionShowsTheDensityClassOfTheDensityTyped) {
    struct Case {
        int units;
        const char* density;
        const char* shown;
        int stored;
    };
    // In US units the boundary lies between 0.135 and 0.136 kcf. In metric, 2162 kg/m3 is 0.13497
    // kcf and is lightweight, while 2400 kg/m3 is about 0.1498 kcf and is normal weight.
    const Case cases[] = {
        {kUnitsUS, "0.135", "Light weight", kConcreteLightweight},
        {kUnitsUS, "0.136", "Normal weight", kConcreteNormalWeight},
        {kUnitsMetric, "2162", "Light weight", kConcreteLightweight},  // 0.13497 kcf
        {kUnitsMetric, "2400", "Normal weight", kConcreteNormalWeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        CKordelDoc& doc = *Doc();
        doc.m_nSpecEdition = kEditionLrfd7th;
        doc.m_nUnits = c.units;
        Materials([&](DialogDriver& d) {
            // Under the 7th edition the class radios are hidden and a read-only class label shows
            // instead.
            EXPECT_FALSE(d.IsVisible(IDC_MAT_BEAM_NORMAL));
            EXPECT_FALSE(d.IsVisible(IDC_MAT_HEAD_SAND));
            EXPECT_TRUE(d.IsVisible(IDC_MAT_BEAM_CLASS));
            d.Type(IDC_MAT_BEAM_DENSITY, c.density);
            d.Focus(IDC_MAT_LD_FACTOR);
            EXPECT_EQ(d.Text(IDC_MAT_BEAM_CLASS), c.shown);
            d.Ok();
        });
        // After OK, the stored concrete type follows the density typed, not any radio.
        EXPECT_EQ(doc.m_nBeamConcreteType, c.stored);
    }
    // Under any other edition the class radios show, and a density changes no class.
    Doc()->m_nSpecEdition = kEditionLrfd6th;
    Doc()->m_nUnits = kUnitsUS;
    // A sand-lightweight class is set first so the check can tell whether a density typed under
    // the 6th edition changed the class.
    Doc()->m_nBeamConcreteType = kConcreteSandLightweight;
    Materials([](DialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(IDC_MAT_BEAM_NORMAL));
        EXPECT_FALSE(d.IsVisible(IDC_MAT_BEAM_CLASS));
        EXPECT_TRUE(d.IsChecked(IDC_MAT_BEAM_SAND_LIGHT));
        d.Type(IDC_MAT_BEAM_DENSITY, "0.100");
        d.Focus(IDC_MAT_LD_FACTOR);
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_nBeamConcreteType, kConcreteSandLightweight);
}

TEST_F(MaterialsDlgTest, OkRefusesANumberOutsideItsFieldsRangeAndChangesNothing) {
    // The same wording serves the two f'c cases that differ only in the value typed.
    constexpr const char* kFc = "Beam f'c: enter a number between 1 and 100 ksi.";
    // The loss, modulus and yield fields are editable only under Specify. Those cases therefore
    // carry a step that clicks the matching Specify radio.
    const Refusal cases[] = {
        {"f'c of 0", IDC_MAT_BEAM_FC, "0", kFc},
        {"f'c in exponent notation", IDC_MAT_BEAM_FC, "1e308",
         "Beam f'c: enter a plain number (digits with at most one point) between 1 and 100 "
         "ksi."},
        {"f'c beyond any concrete", IDC_MAT_BEAM_FC, "1000", kFc},
        {"negative f'ci", IDC_MAT_BEAM_FCI, "-1",
         "Beam f'ci: enter a number between 1 and 100 ksi."},
        {"deck f'c of 0", IDC_MAT_DECK_FC, "0", "Deck f'c: enter a number between 1 and 100 ksi."},
        {"a density that is no number", IDC_MAT_BEAM_DENSITY, "0.15 kcf",
         "Beam density: enter a plain number (digits with at most one point) between 0.05 and "
         "0.2 kcf."},
        {"a specified loss above 100 %", IDC_MAT_RELEASE_LOSS, "120",
         "Pretensioning loss at release: enter a number between 0 and 100 %.",
         [](DialogDriver& d) { d.Click(IDC_MAT_LOSSES_SPECIFY); }},
        {"a specified modulus of 0", IDC_MAT_BEAM_EC, "0",
         "Beam Ec: enter a number between 1000 and 15000 ksi.",
         [](DialogDriver& d) { d.Click(IDC_MAT_EC_SPECIFY); }},
        {"a negative bar yield strength", IDC_MAT_LONG_FY, "-60",
         "Longitudinal fy: enter a number greater than 0 and at most 1000 ksi.",
         [](DialogDriver& d) { d.Click(IDC_MAT_LONG_SPECIFY); }},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_MATERIALS, c);

    // The metric range is the US range times 6.8948: 1 ksi shows as 6.9 MPa and 100 ksi as 689.48
    // MPa.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(ID_INPUT_MATERIALS, {"metric f'c, range in MPa", IDC_MAT_BEAM_FC, "-30",
                                       "Beam f'c: enter a number between 6.9 and 689.48 MPa."});
}

// Every strand the lists offer, for pretensioning and for the tendons, is one the rule of a
// strand's area and diameter takes, whichever the design's units.
TEST(MaterialsStrandList, EveryStrandOfTheListsHasTheAreaItsDiameterHolds) {
    for (bool tendons : {false, true}) {
        for (int type = 0; type < kStrandTypeCount; ++type) {
            // The same type index is read from both the pretensioning list and the tendon list.
            const StrandTableRow strand = StrandOfType(type, tendons);
            for (bool metric : {false, true}) {
                // Each strand is checked under US and metric rules, since the rule is given the
                // units flag.
                const std::optional<RuleFault> fault = StrandAreaFault(
                    decl::kStrandArea, strand.area, decl::kStrandDiameter, strand.diameter, metric);
                // gtest evaluates the streamed message only when the expectation fails.
                // fault->reason is therefore read only when fault holds a value.
                EXPECT_FALSE(fault)
                    << strand.name << (tendons ? ", tendons" : "") << ": " << fault->reason;
            }
        }
    }
}

TEST_F(MaterialsDlgTest, OkRefusesAReleaseStrengthAboveThe28Day) {
    // The release strength is saved so the check can show that the refused entry, followed by
    // Cancel, left the document alone.
    const double fci = Doc()->m_dBeamFci;
    Materials([](DialogDriver& d) {
        d.Type(IDC_MAT_BEAM_FC, "6");
        d.Type(IDC_MAT_BEAM_FCI, "6.5");
        d.Ok();
        // A refused OK keeps the dialog open, so the script has to cancel it itself.
        EXPECT_FALSE(d.Ended());
        d.Cancel();
    });
    // The message carries an embedded newline, and it must match character for character.
    EXPECT_EQ(Messages().back(), "Release strength (f'ci) cannot \nexceed 28-day strength (f'c).");
    EXPECT_EQ(Doc()->m_dBeamFci, fci);
    Materials([](DialogDriver& d) {
        d.Type(IDC_MAT_BEAM_FC, "6");
        // f'ci equal to f'c is allowed; only a release strength above the 28-day strength is
        // refused.
        d.Type(IDC_MAT_BEAM_FCI, "6");
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "f'ci equal to f'c";
    });
    EXPECT_EQ(Doc()->m_dBeamFci, 6.0);
}

// A metric design's value converted from the design's US units shows the six significant
// digits its conversion carries (0.150 kcf x 16018.73 = 2402.80992373008 kg/m3 showed twelve
// figures in its wide box), and comes back to its last bit when it is left as shown; a US design
// shows its value as it holds it.
TEST_F(MaterialsDlgTest, AConvertedValueShowsTheDigitsItsConversionCarries) {
    Doc()->m_nUnits = kUnitsMetric;
    const double wc = Doc()->m_dEcUnitWeight;
    const double fc = Doc()->m_dBeamFc;
    // The checks below depend on the new design opening with 0.15 kcf and 6 ksi.
    ASSERT_EQ(wc, 0.15);
    ASSERT_EQ(fc, 6.0);
    Materials([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MAT_WC_LABEL), "wc,kg/m3:");
        // 0.15 kcf x 16018.73 shows as 2402.81, which is six significant digits.
        EXPECT_EQ(d.Text(IDC_MAT_EC_UNIT_WEIGHT), "2402.81");
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_DENSITY), "2402.81");
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_FC), "41.369") << "6 ksi x 6.8948, in its narrow box";
        d.Ok();
    });
    // 2402.81 / 16018.73 is not exactly 0.15, so this equality shows that an untouched field
    // returns the held value rather than reading back the text shown.
    EXPECT_EQ(Doc()->m_dEcUnitWeight, wc) << "to the last bit";
    EXPECT_EQ(Doc()->m_dBeamFc, fc);
    Doc()->m_nUnits = kUnitsUS;
    Materials([](DialogDriver& d) {
        // The US design shows 0.15 with no padding zeros.
        EXPECT_EQ(d.Text(IDC_MAT_EC_UNIT_WEIGHT), "0.15");
        d.Cancel();
    });
}

TEST_F(MaterialsDlgTest, AComputedModulusShowsToOneDecimalAndKeepsItsValue) {
    // 33000 x 0.15^1.5 x sqrt(6) = 4695.98 ksi, kept to its last bit through an OK.
    const double Ec = Doc()->m_dBeamEc;
    // Ec is checked to need more than one decimal; otherwise the final comparison could not tell a
    // kept value from a rounded one.
    ASSERT_NE(Ec, std::round(Ec * 10) / 10) << "a value with more digits than one decimal";
    Materials([](DialogDriver& d) {
        // The text must end one character after its point, which means exactly one decimal.
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_EC).find('.') + 2, d.Text(IDC_MAT_BEAM_EC).size());
        d.Type(IDC_MAT_BEAM_FC, "6.5");
        d.Focus(IDC_MAT_LD_FACTOR);
        // 33000 x 0.15^1.5 x sqrt(6.5) = 4887.73 ksi
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_EC), "4887.7");
        // Typing 6 back and leaving the field works Ec out again from the same strength, about
        // 4695.98.
        d.Type(IDC_MAT_BEAM_FC, "6");
        d.Focus(IDC_MAT_LD_FACTOR);
        d.Ok();
    });
    // The tolerance of 1e-9 is far below the 0.05 a one-decimal rounding would cause, so OK kept
    // the worked-out value and not its text.
    EXPECT_NEAR(Doc()->m_dBeamEc, Ec, 1e-9);
}

TEST_F(MaterialsDlgTest, TheDeckStrengthOfADesignWithoutDeckIsNeitherEditableNorChecked) {
    Doc()->m_bCompositeDeck = 0;
    Doc()->m_dDeckFc = 0;
    Materials([](DialogDriver& d) {
        // Both deck fields are greyed.
        EXPECT_FALSE(d.IsEnabled(IDC_MAT_DECK_FC));
        EXPECT_FALSE(d.IsEnabled(IDC_MAT_DECK_DENSITY));
        // With the deck fields greyed, OK closes the dialog despite a deck f'c of 0, which the OK
        // refusals test rejects when the field is editable.
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
}

TEST_F(MaterialsDlgTest, ThePostTensioningStrandAndLossesAreChosenOnlyWithPostTensioning) {
    const int controls[] = {IDC_MAT_PT_STRAND_TYPE,    IDC_MAT_PT_LOSSES_COMPUTE,
                            IDC_MAT_PT_LOSSES_SPECIFY, IDC_MAT_PT_RELEASE_LOSS,
                            IDC_MAT_PT_FINAL_LOSS,     IDC_MAT_PT_STRAND_LABEL};
    // Example 1 is pretensioned only: the tendon choices are greyed and OK keeps them.
    Doc()->m_nTendonLossMode = kLossesSpecified;
    // The strand type is saved so the check can show that OK did not overwrite the greyed choices.
    const int strand = Doc()->m_nPTStrandType;
    Materials([&](DialogDriver& d) {
        for (int id : controls) EXPECT_FALSE(d.IsEnabled(id)) << "control " << id;
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Doc()->m_nPTStrandType, strand);
    EXPECT_EQ(Doc()->m_nTendonLossMode, kLossesSpecified);

    // With post-tensioning they are the user's to choose.
    Doc()->m_nPrestressType = kPostTensioned;
    Materials([&](DialogDriver& d) {
        for (int id : controls) EXPECT_TRUE(d.IsEnabled(id)) << "control " << id;
        d.Cancel();
    });
}

TEST_F(MaterialsDlgTest, TheSubDialogsRefuseANumberOutsideItsRange) {
    using Case = std::pair<int, Refusal>;  // the Materials button that opens the sub-dialog
    // In the loss parameters, deck force and similar fields are greyed until PCI guidelines is
    // chosen, so the loss cases click it first.
    const auto pci = [](DialogDriver& p) { p.Click(IDC_LOSS_PCI_GUIDELINES); };
    const Case cases[] = {
        {IDC_MAT_PARAMETERS,
         {"a humidity above 100 %", IDC_LOSS_HUMIDITY, "150",
          "Relative humidity: enter a number between 0 and 100 %.", pci}},
        {IDC_MAT_PARAMETERS,
         {"a deck force above 100 %", IDC_LOSS_DECK_FORCE, "150",
          "% Deck force: enter a number between 0 and 100 %.", pci}},
        {IDC_MAT_PARAMETERS,
         {"a negative deck force", IDC_LOSS_DECK_FORCE, "-5",
          "% Deck force: enter a number between 0 and 100 %.", pci}},
        {IDC_MAT_PARAMETERS,
         {"transfer at day 0", IDC_LOSS_TRANSFER_AGE, "0",
          "Pretension transfer: enter a number between 0.1 and 36500 days.", pci}},
        // A factor of sqrt(f'c psi) typed where the ksi one belongs: 7.5 for 0.24.
        {IDC_MAT_FR_FACTORS,
         {"a factor of sqrt(psi)", IDC_FR_GENERIC, "7.5",
          "Generic fr factor: enter a number greater than 0 and at most 1."}},
        {IDC_MAT_FR_FACTORS,
         {"no rupture factor", IDC_FR_ALL_LIGHTWEIGHT, "0",
          "All-lightweight fr factor: enter a number greater than 0 and at most 1."}},
        {IDC_MAT_MCR_FACTORS,
         {"a negative gamma1", IDC_MCR_GAMMA1, "-1.6",
          "Gamma factor 1: enter a number greater than 0 and at most 5."}},
        {IDC_MAT_MCR_FACTORS,
         {"a yield above the tensile strength", IDC_MCR_GAMMA3, "1.5",
          "Gamma factor 3: enter a number greater than 0 and at most 1."}},
    };
    // The Mcr button is greyed before the 6th edition, so the edition is set before any Mcr case
    // runs.
    Doc()->m_nSpecEdition = kEditionLrfd6th;  // the Mcr factors wait for the sixth edition
    for (const auto& [button, refusal] : cases) ExpectRefused(ID_INPUT_MATERIALS, refusal, button);
    // The loss basis starts at 0 so the later check shows that choosing PCI guidelines sets it to
    // 1.
    Doc()->m_nDetailedLossBasis = 0;
    Materials(
        [&](DialogDriver& d) {
            d.Click(IDC_MAT_PARAMETERS);
            // After the parameters dialog closes, the Materials dialog shows the deck casting age
            // that was typed there.
            EXPECT_EQ(d.Text(IDC_MAT_AGE_DECK_CASTING), "45") << "the age typed there";
            d.Ok();
        },
        {[&](DialogDriver& p) {
            EXPECT_EQ(p.Caption(), "Prestress Loss Parameters");
            EXPECT_FALSE(p.IsEnabled(IDC_LOSS_DECK_FORCE)) << "the spec's equations first";
            p.Click(IDC_LOSS_PCI_GUIDELINES);
            p.Type(IDC_LOSS_DECK_FORCE, "37.5");
            p.Type(IDC_LOSS_DECK_CASTING, "45");
            p.Ok();
        }});
    // 37.5 is exact in binary, so the float field can be compared with ==.
    EXPECT_EQ(Doc()->m_fDeckForcePercent, 37.5f);
    EXPECT_EQ(Doc()->m_nDetailedLossBasis, 1);
    EXPECT_EQ(Doc()->m_dAgeAtDeckCasting, 45.0);
}

TEST_F(MaterialsDlgTest, CancelledSubDialogsChangeNothingAndTheirValuesShowInBothUnits) {
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    doc.m_dPtWobbleK = 0.0002;  // per ft
    doc.m_dPtAnchorSet = 0.25;  // in
    doc.m_fMcrGamma1 = 1.6f;
    // The sub-dialog scripts play in the order the buttons open their dialogs: loss parameters,
    // then Mcr factors, then rupture factors.
    Materials(
        [](DialogDriver& d) {
            d.Click(IDC_MAT_PARAMETERS);
            d.Click(IDC_MAT_MCR_FACTORS);
            d.Click(IDC_MAT_FR_FACTORS);
            d.Ok();
        },
        {[](DialogDriver& p) {
             EXPECT_EQ(p.Text(IDC_LOSS_VS_GROUP), "Volume/Surface Ratio,mm");
             // 0.25 in x 25.4 = 6.35 mm.
             EXPECT_EQ(p.Text(IDC_LOSS_ANCHOR_SET), "6.35");
             // Per m, cut to the six digits the narrow field shows.
             EXPECT_EQ(p.Text(IDC_LOSS_WOBBLE), "0.000656168");
             p.Type(IDC_LOSS_ANCHOR_SET, "99");
             p.Cancel();
         },
         [](DialogDriver& m) {
             EXPECT_EQ(m.Caption(), "Mcr Factors");
             EXPECT_EQ(m.Text(IDC_MCR_GAMMA1), "1.6");
             m.Type(IDC_MCR_GAMMA1, "1.2");
             m.Ok();
         },
         [](DialogDriver& f) {
             EXPECT_EQ(f.Caption(), "Modulus of Rupture Factors");
             EXPECT_EQ(f.Text(IDC_FR_GENERIC), "0.24");
             f.Type(IDC_FR_GENERIC, "0.3");
             f.Cancel();
         }});
    EXPECT_EQ(doc.m_dPtAnchorSet, 0.25) << "the cancelled parameters";
    EXPECT_EQ(doc.m_dPtWobbleK, 0.0002) << "unchanged to the last bit";
    // Only the Mcr factors dialog was confirmed, so only gamma1 changes.
    EXPECT_EQ(doc.m_fMcrGamma1, 1.2f);
    EXPECT_EQ(doc.m_fFrGeneric, 0.24f);
}

TEST_F(MaterialsDlgTest, McrFactorsWaitForTheSixthEdition) {
    for (int edition : {kEditionStandardSpecs, kEditionLrfd5th, kEditionLrfd6th, kEditionLrfd7th}) {
        Doc()->m_nSpecEdition = edition;
        Materials([edition](DialogDriver& d) {
            // The expectation relies on the edition constants being ordered, with the 6th edition
            // and every later one above it.
            EXPECT_EQ(d.IsEnabled(IDC_MAT_MCR_FACTORS), edition >= kEditionLrfd6th) << edition;
            d.Cancel();
        });
    }
}

TEST_F(MaterialsDlgTest, Grade60PutsItsYieldStrengthInTheUnitsShown) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        Doc()->m_nUnits = units;
        Doc()->m_nStirrupGrade = kBarGradeSpecified;
        // A specified 75 ksi makes the switch to grade 60 visible in the field.
        Doc()->m_dStirrupFy = 75;  // ksi
        Materials([units](DialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(IDC_MAT_STIRRUP_FY));
            d.Click(IDC_MAT_STIRRUP_GR60);
            EXPECT_EQ(d.Text(IDC_MAT_STIRRUP_FY), units == kUnitsUS ? "60" : "420");
            EXPECT_FALSE(d.IsEnabled(IDC_MAT_STIRRUP_FY));
            // Specify on the longitudinal bars frees their own yield field, separately from the
            // stirrups.
            d.Click(IDC_MAT_LONG_SPECIFY);
            EXPECT_TRUE(d.IsEnabled(IDC_MAT_LONG_FY));
            d.Ok();
        });
        EXPECT_EQ(Doc()->m_nStirrupGrade, kBarGrade60);
        // The document keeps ksi: 420 MPa / 6.8948 is about 60.915 ksi, not 60.
        EXPECT_NEAR(Doc()->m_dStirrupFy, units == kUnitsUS ? 60.0 : 420 / 6.8948, 1e-9);
        EXPECT_EQ(Doc()->m_nLongitudinalGrade, kBarGradeSpecified);
    }
}

TEST_F(MaterialsDlgTest, StressLimitsIsTheMainWindowsCommandRunOverTheDialog) {
    // The button's id equals the menu command's id, so the route is expected to receive the main
    // window's command as it stands.
    ASSERT_EQ(IDC_MAT_STRESS_LIMITS, ID_INPUT_STRESS_LIMITS);
    std::vector<int> routed;
    platform::ui::DialogCommandRoute previous =
        platform::ui::SetDialogCommandRoute([&routed](int id) { routed.push_back(id); });
    Materials([&routed](DialogDriver& d) {
        d.Type(IDC_MAT_BEAM_FC, "7");
        EXPECT_TRUE(d.Click(IDC_MAT_STRESS_LIMITS));
        // The command is routed exactly once while the Materials dialog is still open.
        EXPECT_EQ(routed, std::vector<int>{ID_INPUT_STRESS_LIMITS});
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.Text(IDC_MAT_BEAM_FC), "7") << "nothing in the dialog changes";
        d.Cancel();
    });
    platform::ui::SetDialogCommandRoute(std::move(previous));
}

}  // namespace
}  // namespace kordel::test
