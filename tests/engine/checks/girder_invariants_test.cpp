// The invariants of a girder: the examples and their variants (the Standard Specifications, the
// LRFD 7th edition, metric units) are girders, analysed without a word, and so is every random
// design the save takes, of every entry mode and option; and a result made impossible after an
// analysis is named, with where it breaks and the value.
#include "engine/checks/girder_invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "document/design_inputs.h"
#include "document/fields_in_use.h"
#include "fuzz/mutated_design.h"
#include "test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

class GirderInvariantsTest : public EngineTest {};

struct Variant {
    const char* name;
    std::function<void(CKordelDoc&)> change;
};

const Variant kVariants[] = {
    {"as built", [](CKordelDoc&) {}},
    {"Standard Specifications", [](CKordelDoc& d) { UseStandardSpecifications(d); }},
    {"LRFD 7th edition",
     [](CKordelDoc& d) {
         d.m_nSpecEdition = kEditionLrfd7th;
         d.SetDefaultFactors();
     }},
    {"metric", [](CKordelDoc& d) { d.m_nUnits = kUnitsMetric; }},
};

TEST_F(GirderInvariantsTest, TheExamplesAndTheirVariantsAreGirders) {
    for (int example = 1; example <= 4; ++example) {
        for (const Variant& v : kVariants) {
            auto doc = BuiltExample(example);
            v.change(*doc);
            const auto broken = AnalyseHeldToInvariants(*doc);
            EXPECT_FALSE(broken) << "example " << example << ", " << v.name << ": "
                                 << broken->Text();
        }
    }
}

// Random designs: each example with every combination of the options in turn (rating, handling,
// strain compatibility, detensioning, the Standard Specifications, f'c in shipping, the
// pretensioning entered as a force), a few inputs changed anywhere in their ranges and up to two
// coded choices set to any of their codes (metric units among them). Every design the save takes
// is a girder: 0 breaks. The first round takes every combination; the rounds after it leave the
// strain compatibility out, which takes four times the rest of an analysis. Under the
// sanitizers, which run the engine several times slower, the first round alone. The designs are
// built in one document, each on the input of a new one (a design analysed after another is
// analysed as in a new document).
TEST_F(GirderInvariantsTest, EveryRandomDesignTheSaveTakesIsAGirder) {
    constexpr int kCombinations = 4 << fuzz::kOptionBits;  // examples times option sets
    const int designs = (kUnderSanitizers ? 1 : 6) * kCombinations;
    std::mt19937 rng(20261217);
    auto doc = NewDoc();
    const auto none = std::make_unique<DesignInputs>(*doc);
    int taken = 0;
    int forced = 0;
    int noWeakAxis = 0;      // handled girders given by their properties alone
    int endBlocksAlone = 0;  // end blocks drawn on a section given by its properties alone
    for (int i = 0; i < designs; ++i) {
        fuzz::MutatedDesign m = fuzz::RandomDesign(rng);
        const int combination = i % kCombinations;
        m.example = 1 + combination % 4;
        m.options = static_cast<unsigned>(combination / 4);
        if (i >= kCombinations) m.options &= ~fuzz::kOptionStrain;
        none->PutBack(*doc);
        doc->m_bLoadEffectsDirty = 1;
        ASSERT_TRUE(fuzz::Build(*doc, m)) << fuzz::Describe(m);
        // End blocks on a section given by its properties alone have no outline to be built
        // from: the save refuses them, whatever the shape whose end they would change.
        const int type = doc->m_nSectionType;
        if (doc->m_bIncludeEndBlocks != 0 && doc->m_nOutlinePointCount == 0 &&
            (type == kSectionIGirder || type == kSectionBoxBeam || type == kSectionUBeam ||
             type == kSectionSlab)) {
            ++endBlocksAlone;
            EXPECT_FALSE(fuzz::Saves(*doc)) << fuzz::Describe(m);
        }
        if (!fuzz::Saves(*doc)) continue;
        ++taken;
        if (doc->m_nPretensionEntryMode == kEntryPrestressForce) ++forced;
        if (doc->m_nOutlinePointCount == 0 && ChecksHandling(*doc)) ++noWeakAxis;
        const auto broken = AnalyseHeldToInvariants(*doc);
        EXPECT_FALSE(broken) << fuzz::Describe(m) << ": " << broken->Text();
    }
    RecordProperty("designs taken", taken);
    RecordProperty("entered as a force", forced);
    // Most designs are taken, the force entry among them.
    EXPECT_GT(taken, designs * 3 / 4);
    EXPECT_GT(forced, taken / 3);
    RecordProperty("handled, given by the section's properties alone", noWeakAxis);
    EXPECT_GT(noWeakAxis, 0);
    RecordProperty("end blocks on a section given by its properties alone", endBlocksAlone);
    if (!kUnderSanitizers) {
        EXPECT_GT(endBlocksAlone, 0);
    }
}

// Designs the random designs found breaking an invariant, which hold them all since.
TEST_F(GirderInvariantsTest, TheRandomDesignsFoundAreGirders) {
    constexpr const char* kPropertiesAlone =
        "section given by its properties alone (1), or with its outline (0)";
    const struct {
        const char* what;
        fuzz::MutatedDesign design;
    } cases[] = {
        // A decked bulb-tee with no decking is analysed without a deck, whatever deck and other
        // composite load are entered: the chain's supports carry no other composite load, which
        // the invariant took from the deck entered.
        {"example 3 as a decked bulb-tee with no decking",
         {3, 0u, {{"other composite load, klf", 0.5}}, {{"Section type", kSectionDeckedBulbTee}}}},
        // A section given by its properties alone, no Iyy entered, with the handling checks:
        // their stability once showed "Iyy is not positive"; it is what the report cannot tell.
        {"example 1 given by its properties alone, handled",
         {1, fuzz::kOptionHandling, {{kPropertiesAlone, 1}}}},
        {"example 1 given by its properties alone, handled, metric",
         {1, fuzz::kOptionHandling, {{kPropertiesAlone, 1}}, {{"Units", kUnitsMetric}}}},
        {"example 3 given by its properties alone, handled, f'c in shipping",
         {3, fuzz::kOptionHandling | fuzz::kOptionShipUseFc, {{kPropertiesAlone, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, c.design));
        ASSERT_TRUE(fuzz::Saves(*doc));
        const auto broken = AnalyseHeldToInvariants(*doc);
        EXPECT_FALSE(broken) << broken->Text();
    }
}

// End blocks drawn on each example: with the section's outline a girder (the I's web widened,
// the box's end solid); on the section given by its properties alone, in either order of the
// draws, a design the save refuses by the end blocks' rule, never one analysed to a section of
// no area at the girder's ends.
TEST_F(GirderInvariantsTest, RandomEndBlocksAreAGirderOrRefusedOnASectionOfPropertiesAlone) {
    constexpr const char* kPropertiesAlone =
        "section given by its properties alone (1), or with its outline (0)";
    constexpr const char* kEndBlocks = "end blocks at each girder end, ft (0: none)";
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE(example);
        const fuzz::MutatedDesign outlined{example, fuzz::kOptionDetension, {{kEndBlocks, 1.5}}};
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, outlined));
        ASSERT_EQ(doc->m_bIncludeEndBlocks, 1);
        ASSERT_TRUE(fuzz::Saves(*doc));
        const auto broken = AnalyseHeldToInvariants(*doc);
        EXPECT_FALSE(broken) << broken->Text();
        for (const fuzz::MutatedDesign& alone :
             {fuzz::MutatedDesign{example, 0u, {{kPropertiesAlone, 1}, {kEndBlocks, 1.5}}},
              fuzz::MutatedDesign{example, 0u, {{kEndBlocks, 1.5}, {kPropertiesAlone, 1}}}}) {
            auto held = NewDoc();
            ASSERT_TRUE(fuzz::Build(*held, alone));
            EXPECT_FALSE(fuzz::Saves(*held));
            const std::optional<RuleBreak> rule = held->RuleBreakOf();
            ASSERT_TRUE(rule);
            EXPECT_EQ(
                rule->reason.rfind("End blocks on a section given by its properties alone", 0), 0u)
                << rule->reason;
        }
    }
}

// Each invariant, broken in the results of an analysed example, is named with its station and
// value; the first one broken in the header's order is the one named.
TEST_F(GirderInvariantsTest, AResultNoGirderHasIsNamedWhereItBreaks) {
    struct Case {
        int example;
        const char* invariant;
        int station;
        void (*spoil)(CKordelDoc&);
    };
    const Case cases[] = {
        {1, "effective prestress finite", 50,
         [](CKordelDoc& d) {
             d.m_adEffectivePrestress[50] = std::numeric_limits<double>::infinity();
         }},
        {1, "hundredth points in order along the span", 31,
         [](CKordelDoc& d) { d.m_adStationX[31] = d.m_adStationX[30]; }},
        {1, "station on the girder", kStationLeftTransfer,
         [](CKordelDoc& d) { d.m_adStationX[kStationLeftTransfer] = -d.m_dEndDistance - 1; }},
        {3, "section inertia above 0", 20,
         [](CKordelDoc& d) { d.m_adInertiaAtStation[20][kSectionCaseTransformedDeck] = -1; }},
        {1, "section centroid within its height", 70,
         [](CKordelDoc& d) {
             d.m_adCentroidAtStation[70][kSectionCaseFinal] = d.m_dSectionHeight + 1;
         }},
        {1, "girder top section modulus of the sign of its fibre's distance", 40,
         [](CKordelDoc& d) {
             d.m_adSectionModulusAtStation[40][SectionModulusSlot(kSectionCaseGirder,
                                                                  kFibreGirderTop)] *= -1;
         }},
        {2, "strand centroid within the girder's height", 60,
         [](CKordelDoc& d) { d.m_adStrandCgAtStation[60] = d.m_dSectionHeight + 0.5; }},
        {4, "tendon 6 within the girder's height", 0,
         [](CKordelDoc& d) { d.m_adTendonElevation[5][0] = 96; }},
        {1, "final loss of the strands from 0 to below fpj", -1,
         [](CKordelDoc& d) { d.m_adTotalLoss[kTotalLossFinal] = 1.5 * d.m_dStrandStressJacking; }},
        {1, "loss at release of the strands from 0 to below fpj", -1,
         [](CKordelDoc& d) { d.m_adTotalLoss[kTotalLossRelease] = -0.01; }},
        {2, "effective strand force above 0 and at most the jacking force", 50,
         [](CKordelDoc& d) { d.m_adEffectivePrestress[50] = -37651; }},
        {4, "tendon loss from 0 to below their jacking stress", -1,
         [](CKordelDoc& d) { d.m_adPtTotalLoss[kPtLossFinal] = 2000; }},
        {4,
         "ages in the order of the girder's life: Age at deck casting of 0 days stresses the "
         "tendons 30 days before it, at -30 days, not after Pretension transfer of 0.75 days: a "
         "girder's ages run in order, its release first, then the stressing of its tendons, "
         "continuity and the deck's casting, then its final time.",
         -1, [](CKordelDoc& d) { d.m_dAgeAtDeckCasting = 0; }},
        {1, "the bearings carry load case 2", -1,
         [](CKordelDoc& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseDeck] *= 0.5; }},
        {3, "live-load reaction at each end bearing above 0", -1,
         [](CKordelDoc& d) { d.m_aSupportEffect[kSupportRightReaction][kCaseLiveLoad] = 0; }},
        // A factor the analysis works out may be 0 (a girder the lever rule gives none of the
        // lane), never less; one entered is above 0. Where the shear factor is 0 an end
        // bearing's live-load reaction is 0, never less.
        {1, "moment distribution factor at least 0", -1,
         [](CKordelDoc& d) { d.m_dDfMoment = -0.01; }},
        {2, "fatigue distribution factor at least 0", -1,
         [](CKordelDoc& d) { d.m_dDfFatigue = -1e-9; }},
        {1, "moment distribution factor above 0", -1,
         [](CKordelDoc& d) {
             d.m_nDistFactorMode = kValueSpecified;
             d.m_dDfMoment = 0;
         }},
        {3, "live-load reaction at each end bearing at least 0", -1,
         [](CKordelDoc& d) {
             d.m_dDfShear = 0;
             d.m_aSupportEffect[kSupportLeftReaction][kCaseLiveLoad] = -0.5;
         }},
        {4, "shear width bv, the webs less the ducts, above 0", 30,
         [](CKordelDoc& d) { d.m_adShearBv[30] = -2; }},
        {1, "shear depth dv at least 0", 10, [](CKordelDoc& d) { d.m_adShearDv[10] = -0.5; }},
        {3, "concrete shear resistance Vc at least 0", 95,
         [](CKordelDoc& d) { d.m_adShearVc[95] = -76; }},
        {3, "section area finite", 10,
         [](CKordelDoc& d) {
             d.m_adAreaAtStation[10][kSectionCaseDeck] = std::numeric_limits<double>::quiet_NaN();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invariant);
        auto doc = Example(c.example);
        ASSERT_FALSE(FirstBrokenInvariant(*doc));
        c.spoil(*doc);
        const auto broken = FirstBrokenInvariant(*doc);
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->invariant, c.invariant) << broken->Text();
        EXPECT_EQ(broken->station, c.station) << broken->Text();
    }
}

// Example 1 entered as a jacking force, as the pattern dialog's "P-Force" leaves it, is a girder
// under every loss method, at 800 kip and at the most its template carries, 98 x 0.153 in2 x
// 202.5 ksi = 3036.285 kip. The force acts whole at every station: at the left bearing, 0.5 ft
// from the girder's end and so inside the 2.5 ft transfer length, where the force a pattern has
// anchored is a fifth of it, the force after release is the whole force less the release loss.
TEST_F(GirderInvariantsTest, AJackingForceIsAGirderUnderEveryLossMethod) {
    for (const double Pj : {800.0, 3036.285}) {
        for (const int method :
             {kLossStandardSpecs, kLossLrfd3rd, kLossLrfd6thDetailed, kLossLrfd6thApproximate}) {
            SCOPED_TRACE(testing::Message() << Pj << " kip, loss method " << method);
            auto doc = BuiltExample(1);
            doc->m_nLossMethod = method;
            EnterAsJackingForce(*doc, Pj);
            const auto broken = AnalyseHeldToInvariants(*doc);
            EXPECT_FALSE(broken) << broken->Text();
            const double fpj = doc->m_dStrandStressJacking;  // ksi
            const double release = doc->m_adTotalLoss[kTotalLossRelease];
            EXPECT_LT(doc->m_adJackingForceAtStation[kStationLeftBearing], 0.25 * Pj);
            EXPECT_NEAR(doc->m_adPrestressForceRelease[kStationLeftBearing],
                        Pj * (1 - release / fpj), 1e-9 * Pj);
        }
    }
}

// A message the analysis shows breaks the last invariant, and still reaches the host.
TEST_F(GirderInvariantsTest, AMessageDuringTheAnalysisIsNamedAndPassedOn) {
    auto doc = BuiltExample(1);
    doc->m_nBarrierLoadMode = kLoadVariable;
    doc->m_nBarrierDistribution = kBarriersEqual;
    doc->m_nBeams = 0;
    const auto broken = AnalyseHeldToInvariants(*doc);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->invariant, "no message during the analysis");
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(broken->message, host.Messages()[0].text);
    EXPECT_NE(broken->Text().find(host.Messages()[0].text), std::string::npos) << broken->Text();
}

// The curb on an exterior girder's side drawn anywhere on its deck (the random designs' draw),
// from the deck's edge to one lane's roadway beside the other curb, on every example, the girder
// made exterior before the draw or after it: each a design the save takes and a girder. Among
// them are girders whose de lies beyond the limits of e and girders under a wide sidewalk the
// factors give none of the lanes (example 1 at the far end: the curb 28.5 ft in, de -25.5 ft).
TEST_F(GirderInvariantsTest, TheCurbDrawnAnywhereOnTheDeckIsAGirder) {
    constexpr const char* kCurb =
        "curb on the girder's side, from the deck's edge (0) to one lane from the other curb (1)";
    constexpr const char* kLocation = "girder location (1 interior, 2 exterior)";
    int beyondE = 0, noShare = 0;
    for (int example = 1; example <= 4; ++example) {
        for (const double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            for (const bool curbFirst : {true, false}) {
                const fuzz::MutatedDesign m{
                    example, 0u,
                    curbFirst ? std::vector<fuzz::InputValue>{{kCurb, u}, {kLocation, 2}}
                              : std::vector<fuzz::InputValue>{{kLocation, 2}, {kCurb, u}}};
                SCOPED_TRACE(fuzz::Describe(m));
                auto doc = NewDoc();
                ASSERT_TRUE(fuzz::Build(*doc, m));
                ASSERT_EQ(doc->m_nGirderLocation, kGirderExterior);
                ASSERT_TRUE(fuzz::Saves(*doc));
                const auto broken = AnalyseHeldToInvariants(*doc);
                EXPECT_FALSE(broken) << broken->Text();
                if (doc->m_nDfDeBeyondE != kDfELimitsNone) ++beyondE;
                if (doc->m_dDfMoment == 0) ++noShare;
            }
        }
    }
    EXPECT_GT(beyondE, 0);
    EXPECT_GT(noShare, 0);
}

}  // namespace
}  // namespace kordel::test
