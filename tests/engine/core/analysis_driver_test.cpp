// The analysis driver: the fixed stage order, the option tests (equal to 1 versus nonzero), the
// busy flag and the progress texts; and that the analysis writes results, never the design's
// input, over the example designs and random variants of them.
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "document/design_inputs.h"
#include "document/fields_in_use.h"
#include "document/pattern_totals.h"
#include "fuzz/mutated_design.h"
#include "report/results_export.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class StageRecorder : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage stage) override { stages.push_back(stage); }
    bool Ran(AnalysisStage s) const {
        return std::find(stages.begin(), stages.end(), s) != stages.end();
    }
    std::vector<AnalysisStage> stages;
};

class AnalysisDriverTest : public EngineTest {
  protected:
    std::vector<AnalysisStage> Run(CKordelDoc& doc) {
        StageRecorder rec;
        doc.m_pAnalysisObserver = &rec;
        doc.RunAnalysis();
        doc.m_pAnalysisObserver = nullptr;
        recorder = rec;
        return rec.stages;
    }
    StageRecorder recorder;
};

using S = AnalysisStage;

TEST_F(AnalysisDriverTest, SimpleSpanRunsEveryAlwaysStageInOrder) {
    auto doc = NewDoc();
    doc->m_bContinuous = 0;
    doc->m_bCompositeDeck = 1;
    const std::vector<S> expected = {
        S::ComputeStations,
        S::ComputeTendonGeometry,
        S::ComputeCreepShrinkage,
        S::ComputeSectionProperties,
        S::ComputeDistributionFactors,
        S::ComputeLoadEffects,
        S::ComputeSimpleSpanLoadEffects,
        S::ComputeSpanEndValues,
        S::ComputeLoadCaseStresses,
        S::ComputeStrandForceReduction,
        S::ComputeTendonEccentricity,
        S::ComputeLosses,
        S::ComputeEffectivePrestress,
        S::ComputeTendonForces,
        S::ComputePrestressStresses,
        S::ComputeTendonStresses,
        S::CombineServiceStresses,
        S::ComputeAllowableStresses,
        S::ComputeReleaseTensionSteel,
        S::ComputeFactoredEffects,
        S::ComputeFlexuralStrength,
        S::ComputeSplittingSteel,
        S::ComputeVerticalShear,
        S::ComputeInterfaceShear,
        S::ComputeCamber,
        S::SummarizeStrandPattern,
        S::ShowDesignStatus,
        S::BuildPageHeader,
    };
    EXPECT_EQ(Run(*doc), expected);
}

TEST_F(AnalysisDriverTest, EveryOptionalStageInOrderWhenAllAreOn) {
    auto doc = NewDoc();
    doc->m_nSectionType = 1;
    doc->m_bContinuous = 1;
    doc->m_bComputeRestraintMoments = 1;
    doc->m_bStrainCompatibility = 1;
    doc->m_bCompositeDeck = 1;
    doc->m_bIncludeLoadRating = 1;
    doc->m_bCheckStripping = 1;
    doc->m_bDetensioningAnalysis = 1;
    const auto stages = Run(*doc);
    // 40 steps, less the simple-span stage, the two decked bulb-tee steps and the two reports
    // (built when read).
    ASSERT_EQ(stages.size(), 35u);
    // Every stage appears in enum order, which is the driver's order.
    EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end()));
    EXPECT_FALSE(recorder.Ran(S::ComputeSimpleSpanLoadEffects));
}

TEST_F(AnalysisDriverTest, DeckedBulbTeeAdjustmentBracketsTheAnalysisAndPageHeader) {
    auto doc = NewDoc();
    doc->m_nSectionType = kSectionDeckedBulbTee;
    const auto stages = Run(*doc);
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages.front(), S::AdjustDeckedBulbTee);
    EXPECT_EQ(stages[stages.size() - 2], S::BuildPageHeader);
    EXPECT_EQ(stages.back(), S::RestoreDeckedBulbTee);
    EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end()));
}

// Which optional stages run for a given option value: flags tested for 1 skip at 2, flags tested
// for nonzero run at 2.
struct OptionCase {
    const char* name;
    void (*set)(CKordelDoc&);
    std::vector<S> runs;
    std::vector<S> skips;
};

const OptionCase kOptionCases[] = {
    {"simple span ignores the restraint option",
     [](CKordelDoc& d) {
         d.m_bContinuous = 0;
         d.m_bComputeRestraintMoments = 1;
     },
     {S::ComputeSimpleSpanLoadEffects},
     {S::ComputeContinuityRestraint}},
    {"continuous without restraint runs neither",
     [](CKordelDoc& d) {
         d.m_bContinuous = 1;
         d.m_bComputeRestraintMoments = 0;
     },
     {},
     {S::ComputeSimpleSpanLoadEffects, S::ComputeContinuityRestraint}},
    {"continuous flag 2 with restraint 2 runs restraint",
     [](CKordelDoc& d) {
         d.m_bContinuous = 2;
         d.m_bComputeRestraintMoments = 2;
     },
     {S::ComputeContinuityRestraint},
     {S::ComputeSimpleSpanLoadEffects}},
    {"strain compatibility 2 skips",
     [](CKordelDoc& d) { d.m_bStrainCompatibility = 2; },
     {},
     {S::BuildSteelLayers, S::StrainCompatibility}},
    {"strain compatibility 1 runs both",
     [](CKordelDoc& d) { d.m_bStrainCompatibility = 1; },
     {S::BuildSteelLayers, S::StrainCompatibility},
     {}},
    {"stripping 2 skips all handling",
     [](CKordelDoc& d) { d.m_bCheckStripping = 2; },
     {},
     {S::CheckStripping, S::CheckLifting, S::CheckShipping}},
    {"handling 2 skips all handling",
     [](CKordelDoc& d) { d.m_bCheckHandling = 2; },
     {},
     {S::CheckStripping, S::CheckLifting, S::CheckShipping}},
    {"handling alone runs stripping too",
     [](CKordelDoc& d) { d.m_bCheckHandling = 1; },
     {S::CheckStripping, S::CheckLifting, S::CheckShipping},
     {}},
    {"detensioning 2 skips",
     [](CKordelDoc& d) { d.m_bDetensioningAnalysis = 2; },
     {},
     {S::CheckDetensioning}},
    {"composite deck 2 runs interface shear",
     [](CKordelDoc& d) { d.m_bCompositeDeck = 2; },
     {S::ComputeInterfaceShear},
     {}},
    {"no composite deck skips interface shear",
     [](CKordelDoc& d) { d.m_bCompositeDeck = 0; },
     {},
     {S::ComputeInterfaceShear}},
    {"load rating 2 runs",
     [](CKordelDoc& d) { d.m_bIncludeLoadRating = 2; },
     {S::ComputeLoadRating},
     {}},
    {"section type 5 is no decked bulb-tee",
     [](CKordelDoc& d) { d.m_nSectionType = 5; },
     {},
     {S::AdjustDeckedBulbTee, S::RestoreDeckedBulbTee}},
};

TEST_F(AnalysisDriverTest, OptionFlagsDecideWhichStagesRun) {
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        c.set(*doc);
        Run(*doc);
        for (S s : c.runs) EXPECT_TRUE(recorder.Ran(s)) << AnalysisStageName(s) << " should run";
        for (S s : c.skips)
            EXPECT_FALSE(recorder.Ran(s)) << AnalysisStageName(s) << " should not run";
    }
}

TEST_F(AnalysisDriverTest, BusyFlagAndProgressTexts) {
    auto doc = NewDoc();
    doc->m_nProgressStep = 3;  // left by an earlier run; the driver neither sets nor resets it,
                               // the load-effect stage starts it again at 1

    // The busy flag is up while the stages run.
    struct BusyProbe : AnalysisObserver {
        CKordelDoc* doc;
        bool allBusy = true;
        void OnStage(AnalysisStage) override { allBusy = allBusy && doc->m_bAnalyzing == 1; }
    } probe;
    probe.doc = doc.get();
    doc->m_pAnalysisObserver = &probe;
    doc->RunAnalysis();
    EXPECT_TRUE(probe.allBusy);

    EXPECT_EQ(doc->m_bAnalyzing, 0);
    EXPECT_EQ(doc->m_nProgressStep, 1);
    const auto& pane1 = host.StatusHistory(kPaneProgress);
    ASSERT_GE(pane1.size(), 3u);
    EXPECT_EQ(pane1.front(), "Analyzing: |||");
    EXPECT_EQ(pane1[pane1.size() - 2], "Analyzing: |");
    EXPECT_EQ(pane1.back(), "Done");
}

TEST_F(AnalysisDriverTest, ProgressTextCountsSteps) {
    auto doc = NewDoc();
    const std::pair<int, const char*> cases[] = {
        {0, "Analyzing: "}, {-2, "Analyzing: "}, {1, "Analyzing: |"}, {5, "Analyzing: |||||"}};
    doc->m_bAnalyzing = 1;
    for (auto [step, text] : cases) {
        doc->m_nProgressStep = step;
        doc->ShowProgress();
        EXPECT_EQ(host.StatusText(kPaneProgress), text) << "step " << step;
    }
    doc->m_bAnalyzing = 0;
    doc->ShowProgress();
    EXPECT_EQ(host.StatusText(kPaneProgress), "Done");
}

TEST_F(AnalysisDriverTest, DrawingHeightRestartsFromTheGirderHeight) {
    auto doc = NewDoc();
    doc->m_dSectionHeight = 72.0;
    doc->m_dDrawingSectionHeight = 11.0;  // whatever an earlier run left
    doc->RunAnalysis();
    EXPECT_EQ(doc->m_dDrawingSectionHeight, 72.0);
}

TEST_F(AnalysisDriverTest, ReportsAreRebuiltOnEveryRun) {
    auto doc = NewDoc();
    doc->m_saReportHeader = {"stale"};
    doc->RunAnalysis();
    ASSERT_EQ(doc->m_saReportHeader.size(), 3u);
    EXPECT_EQ(doc->m_saReportHeader[2].substr(0, 23), "Filename: Untitled.kdx ");
}

// ---- The analysis writes results, never the design's input -------------------------------------

/// `after`, the input of a design just analysed, with every member that the design model has the
/// analysis derive from the other inputs put back as `before` held it (KeepDerivedInputs).
DesignInputs WithoutDerivedInputs(DesignInputs after, const DesignInputs& before) {
    KeepDerivedInputs(after, before);
    return after;
}

/// The groups of the design model in which `after` differs from `before`; "" when none does.
std::string ChangedGroups(const DesignInputs& after, const DesignInputs& before) {
    std::string changed;
    auto check = [&](const char* name, bool same) {
        if (!same) changed += std::string(changed.empty() ? "" : ", ") + name;
    };
    auto same = [&](auto group) {
        using Group = typename decltype(group)::type;
        return static_cast<const Group&>(after) == static_cast<const Group&>(before);
    };
    check("project", same(std::type_identity<ProjectModel>{}));
    check("section", same(std::type_identity<SectionModel>{}));
    check("materials", same(std::type_identity<MaterialsModel>{}));
    check("loads", same(std::type_identity<LoadsModel>{}));
    check("prestressing", same(std::type_identity<PrestressModel>{}));
    check("options", same(std::type_identity<OptionsModel>{}));
    return changed;
}

/// Analyses `doc` twice from its input as it stands: the first analysis leaves every input the
/// design model does not have it derive as it was, and the second changes no input at all.
void ExpectTheInputKept(CKordelDoc& doc, const std::string& what) {
    SCOPED_TRACE(what);
    const DesignInputs before(doc);
    doc.RunAnalysis();
    const DesignInputs first(doc);
    EXPECT_EQ(ChangedGroups(WithoutDerivedInputs(first, before), before), "")
        << "input members the analysis wrote";
    doc.RunAnalysis();
    EXPECT_EQ(ChangedGroups(DesignInputs(doc), first), "") << "written by a second analysis";
}

TEST_F(AnalysisDriverTest, TheAnalysisLeavesTheInputOfTheExamplesAsItWas) {
    for (int example = 1; example <= 4; ++example) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            auto doc = NewDoc();
            doc->BuildExampleDesign(example);
            doc->m_nUnits = units;
            ExpectTheInputKept(*doc, "example " + std::to_string(example) +
                                         (units == kUnitsMetric ? ", metric" : ", US"));
        }
    }
}

TEST_F(AnalysisDriverTest, TheAnalysisLeavesTheInputOfDesignsThatSetItsOwnValuesAsItWas) {
    struct Case {
        const char* what;
        int example;
        void (*set)(CKordelDoc&);
    } const cases[] = {
        // The 7th edition's automatic Service III factor follows the losses: the check takes 1.0
        // with the refined ones, the design keeps the factor automatic factors gave it.
        {"LRFD 7th edition, refined losses, automatic factors", 1,
         [](CKordelDoc& d) {
             d.m_nSpecEdition = kEditionLrfd7th;
             d.SetDefaultFactors();
             d.m_nLossMethod = kLossLrfd6thDetailed;
         }},
        // A cutting order that no longer fits the groups: the check cuts them in their own order.
        {"detensioning with a cutting order that names a group twice", 1,
         [](CKordelDoc& d) {
             d.m_bDetensioningAnalysis = 1;
             d.m_anDetensionOrder[1] = d.m_anDetensionOrder[0];
         }},
        {"stripping, lifting and shipping", 2,
         [](CKordelDoc& d) { d.m_bCheckStripping = d.m_bCheckHandling = 1; }},
        {"a decked bulb-tee, whose flange the analysis takes as the deck", 1,
         [](CKordelDoc& d) {
             d.m_nSectionType = kSectionDeckedBulbTee;
             d.m_fDbtTopFlangeThickness = 6.0f;
         }},
        // Moduli and a deck V/S the user entered are inputs the analysis reads, never writes
        // (computed ones it writes, and the examples check those).
        {"the moduli and the deck's volume-to-surface ratio as entered", 1,
         [](CKordelDoc& d) {
             d.m_nEcMethod = kEcSpecified;
             d.m_dBeamEc = 5200.0;   // ksi
             d.m_dBeamEci = 4600.0;  // ksi
             d.m_dDeckEc = 3700.0;   // ksi
             d.m_nDeckVolumeToSurfaceMode = kDeckVolumeToSurfaceEntered;
             d.m_dDeckVolumeToSurface = 3.75;  // in
         }},
        {"barrier and wearing-surface loads from their counts and pressure", 3,
         [](CKordelDoc& d) {
             d.m_nBarrierLoadMode = d.m_nFwsLoadMode = kLoadVariable;
             d.m_nBarrierCount = 2;
             d.m_dFwsPressure = 0.035;
         }},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(c.example);
        c.set(*doc);
        ExpectTheInputKept(*doc, c.what);
    }
    // The factor the 7th edition's check took is a result; the design's own stayed 0.8.
    auto doc = NewDoc();
    doc->BuildExampleDesign(1);
    cases[0].set(*doc);
    doc->RunAnalysis();
    EXPECT_EQ(doc->m_adAllowableStress[kServiceTensionLiveLoadFactor], 1.0);
    EXPECT_EQ(doc->m_dServiceIIILiveLoadFactor, 0.8);
}

TEST_F(AnalysisDriverTest, TheAnalysisLeavesTheInputOfRandomDesignsAsItWas) {
    std::mt19937 rng(20261213);
    for (int i = 0; i < 120; ++i) {
        const fuzz::MutatedDesign m = fuzz::RandomDesign(rng);
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, m)) << fuzz::Describe(m);
        if (i % 2 == 1) doc->m_nUnits = kUnitsMetric;
        ExpectTheInputKept(*doc, fuzz::Describe(m) + (i % 2 == 1 ? ", metric" : ""));
    }
}

// ---- A design analysed after another gives the report of a fresh document ----------------------

/// Example `n` (1 or 3, the draped PCI BT-72 girders) with every strand of the bottom half
/// debonded at the girder ends: straight strands only in the two bottom rows (6 and 4, five
/// pairs), each debonded 10 ft at both ends, and the draped strands held at the top four rows
/// of the template at the girder end (they pass mid-height of the composite section only about
/// 20 ft in). Over the first and last 10 ft no strand of the tension half is developed.
std::unique_ptr<CKordelDoc> BottomHalfDebonded(int n) {
    auto d = BuiltExample(n);
    const int top = d->m_nTemplateRowCount - 1;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        d->m_aEndRows[r][kRowStraightCount] = d->m_aDrapeRows[r][kRowStraightCount] = 0;
        d->m_aEndRows[r][kRowDrapedCount] = 0;
    }
    d->m_aEndRows[0][kRowStraightCount] = d->m_aDrapeRows[0][kRowStraightCount] = 6;
    d->m_aEndRows[1][kRowStraightCount] = d->m_aDrapeRows[1][kRowStraightCount] = 4;
    for (int r = top - 3; r <= top; ++r) d->m_aEndRows[r][kRowDrapedCount] = 2;
    d->RebuildStrandGroups();
    const double half = d->m_dSectionHeight / 2;  // in
    int debonded = 0;
    for (int g = 0; g < d->m_nStrandGroupCount; ++g) {
        StrandGroup& group = d->m_aStrandGroup[g];
        if (group[kGroupElevationEnd] > half) continue;
        group[kGroupDebondEnd] = 10.0;
        ++debonded;
    }
    EXPECT_EQ(debonded, 5) << "example " << n << ": the five pairs of the bottom rows";
    design_file::DerivePatternTotals(*d, *d);
    EXPECT_EQ(design_file::GroupsContradictPattern(*d, *d, d->m_nUnits == kUnitsMetric),
              std::nullopt);
    return d;
}

/// Every report of the analysed `doc`: the results export in the user's form, and the long form
/// with every block and the girder summary in US and in metric units.
std::vector<std::string> Reports(CKordelDoc& doc) {
    std::vector<std::string> all{FormatResultsExport(doc)};
    const int units = doc.m_nUnits;
    for (int u : {kUnitsUS, kUnitsMetric}) {
        doc.m_nUnits = u;
        const MarkedReportText text = doc.MarkedReportLines();
        all.insert(all.end(), text.report.begin(), text.report.end());
        all.insert(all.end(), text.summary.begin(), text.summary.end());
    }
    doc.m_nUnits = units;
    return all;
}

/// The first line where `after` differs from `before`, with both; "" when none does.
std::string FirstDifference(const std::vector<std::string>& after,
                            const std::vector<std::string>& before) {
    for (std::size_t i = 0; i < std::max(after.size(), before.size()); ++i) {
        const std::string a = i < after.size() ? after[i] : "(none)";
        const std::string b = i < before.size() ? before[i] : "(none)";
        if (a != b) {
            // The results export is one text: name its first differing line.
            std::size_t at = 0;
            while (at < std::min(a.size(), b.size()) && a[at] == b[at]) ++at;
            const std::size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            return "report line " + std::to_string(i) + ": \"" + a.substr(from, 140) +
                   "\" against \"" + b.substr(from, 140) + "\"";
        }
    }
    return "";
}

struct NamedDesign {
    std::string what;
    std::function<std::unique_ptr<CKordelDoc>()> build;
};

/// The designs of the cross analysis: the examples, the two with the bottom half debonded at
/// the ends, and examples with the options that switch whole stages and methods on.
std::vector<NamedDesign> CrossDesigns() {
    std::vector<NamedDesign> designs;
    for (int n = 1; n <= 4; ++n)
        designs.push_back({"example " + std::to_string(n), [n] { return BuiltExample(n); }});
    for (int n : {1, 3}) {
        designs.push_back({"example " + std::to_string(n) + ", bottom half debonded at the ends",
                           [n] { return BottomHalfDebonded(n); }});
    }
    const auto variant = [](int n, void (*change)(CKordelDoc&)) {
        return [n, change] {
            auto d = BuiltExample(n);
            change(*d);
            return d;
        };
    };
    designs.push_back({"example 3, Standard Specifications", variant(3, [](CKordelDoc& d) {
                           fuzz::detail::SetEdition(d, kEditionStandardSpecs);
                       })});
    designs.push_back({"example 1, simplified procedure, strain compatibility, metric",
                       variant(1, [](CKordelDoc& d) {
                           d.m_nShearMethod = kShearLrfdSimplified;
                           d.m_bStrainCompatibility = 1;
                           d.m_nUnits = kUnitsMetric;
                       })});
    designs.push_back(
        {"example 2, rating, handling and detensioning", variant(2, [](CKordelDoc& d) {
             d.m_bIncludeLoadRating = 1;
             d.m_bRatingInventory = d.m_bRatingOperating = 1;
             d.m_bCheckStripping = d.m_bCheckHandling = 1;
             d.m_bDetensioningAnalysis = 1;
         })});
    return designs;
}

TEST_F(AnalysisDriverTest, ADesignAnalysedAfterAnotherGivesTheReportOfAFreshDocument) {
    const std::vector<NamedDesign> designs = CrossDesigns();
    std::vector<std::vector<std::string>> fresh;
    for (const NamedDesign& n : designs) {
        auto doc = n.build();
        doc->RunAnalysis();
        fresh.push_back(Reports(*doc));
    }
    for (std::size_t m = 0; m < designs.size(); ++m) {
        for (std::size_t n = 0; n < designs.size(); ++n) {
            if (m == n) continue;
            SCOPED_TRACE(designs[n].what + " analysed after " + designs[m].what);
            auto doc = designs[m].build();
            doc->RunAnalysis();
            DesignInputs(*designs[n].build()).PutBack(*doc);
            // A new design, as every command that changes the bridge, the loads or the vehicles
            // has it, asks for the moving loads anew.
            doc->m_bLoadEffectsDirty = 1;
            doc->RunAnalysis();
            EXPECT_EQ(FirstDifference(Reports(*doc), fresh[n]), "");
        }
    }
}

// The same over random designs, each analysed after another (the options of both, handling,
// rating, strain compatibility, detensioning and the Standard Specifications among them, and
// half of them in metric units).
TEST_F(AnalysisDriverTest, ARandomDesignAnalysedAfterAnotherGivesTheReportOfAFreshDocument) {
    std::mt19937 rng(20261214);
    for (int i = 0; i < 60; ++i) {
        const fuzz::MutatedDesign before = fuzz::RandomDesign(rng);
        const fuzz::MutatedDesign design = fuzz::RandomDesign(rng);
        const int units = i % 2 == 1 ? kUnitsMetric : kUnitsUS;
        SCOPED_TRACE(fuzz::Describe(design) + " analysed after " + fuzz::Describe(before) +
                     (units == kUnitsMetric ? ", metric" : ""));
        auto fresh = NewDoc();
        ASSERT_TRUE(fuzz::Build(*fresh, design));
        fresh->m_nUnits = units;
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, before));
        doc->RunAnalysis();
        DesignInputs(*fresh).PutBack(*doc);
        doc->m_bLoadEffectsDirty = 1;
        doc->RunAnalysis();
        fresh->RunAnalysis();
        EXPECT_EQ(FirstDifference(Reports(*doc), Reports(*fresh)), "");
    }
}

// The design the issue was found with: the bottom half debonded, saved, opened and analysed,
// gives the report it gave before the save (no centroid of strands developed before).
TEST_F(AnalysisDriverTest, ABottomHalfDebondedAtTheEndsOpensWithTheReportItWasSavedWith) {
    for (int n : {1, 3}) {
        SCOPED_TRACE("example " + std::to_string(n));
        auto doc = BuiltExample(n);
        doc->RunAnalysis();
        const DesignInputs debonded(*BottomHalfDebonded(n));
        debonded.PutBack(*doc);
        doc->m_bLoadEffectsDirty = 1;
        doc->RunAnalysis();
        const std::vector<std::string> before = Reports(*doc);
        auto opened = NewDoc();
        platform::Archive in(Save(*doc));
        opened->Serialize(in);
        opened->RunAnalysis();
        EXPECT_EQ(FirstDifference(Reports(*opened), before), "");
        // Over the first stations of the shear table no strand of the tension half is
        // developed: no strand depth and no strand centroid at the crack.
        EXPECT_EQ(opened->m_adShearApsAnchored[kStationLeftBearingFace], 0.0);
        EXPECT_EQ(opened->m_adShearDp[kStationLeftBearingFace], 0.0);
        EXPECT_EQ(opened->m_adShearStrandCg[kStationLeftBearingFace], 0.0);
    }
}

}  // namespace
}  // namespace kordel::test
