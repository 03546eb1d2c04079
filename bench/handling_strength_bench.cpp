// Cost of the stripping and handling checks where the design asks for strain compatibility: the
// strength rows of the lifting and shipping checks are then solved by it on the bare girder.
// Example 1 with every place of its strand template filled (98 strands), the whole analysis with
// the stripping and handling checks off (argument 0) and on (1), the moving-load analysis
// redone as after an input command; and the preliminary strand design of the same design with
// the checks on, which runs the whole analysis for each pattern it judges.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/checks/strand_design.h"

namespace {

/// Example 1 with its strand template full, strain compatibility asked for and the stripping
/// and handling checks set to `checks`, analysed. The example leaves the drape-point elevation of
/// its levels 16 to 35 at 0, where the growth finds no place for their draped strands: they are
/// stacked a strand diameter apart from the lowest level's, as the spacing "Touching" lays them.
kordel::CKordelDoc& FullTemplateExample(kordel::bench::Session& session, int checks) {
    kordel::CKordelDoc& doc = session.NewExample(kordel::SeedSimpleSpan);
    double e = doc.m_aDrapeRows[0][kordel::kRowDrapedElevation];  // in
    for (int r = 0; r < doc.m_nTemplateRowCount; ++r) {
        doc.m_aDrapeRows[r][kordel::kRowDrapedElevation] = e;
        e += doc.m_dStrandDiameter;
    }
    kordel::StrandPatternGrowth growth(doc);
    growth.Start();
    while (growth.AddStrands(false) == kordel::GrowthStep::Added) {
    }
    doc.m_bStrainCompatibility = 1;
    doc.m_bCheckStripping = checks;
    doc.m_bCheckHandling = checks;
    doc.RebuildStrandGroups();
    doc.RunAnalysis();
    return doc;
}

void BM_RunAnalysisHandlingStrainCompatibility(benchmark::State& state) {
    kordel::bench::Session session;
    kordel::CKordelDoc& doc = FullTemplateExample(session, static_cast<int>(state.range(0)));
    state.counters["strands"] = doc.m_nStrandCount;
    for (auto _ : state) {
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        benchmark::DoNotOptimize(doc.m_LiftingArrays.m_adMr);
    }
}

void BM_DesignStrandPatternHandlingStrainCompatibility(benchmark::State& state) {
    kordel::bench::Session session;
    kordel::CKordelDoc& doc = FullTemplateExample(session, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        doc.DesignStrandPattern(kordel::DrapeSearch::Bisection);
        benchmark::DoNotOptimize(doc.m_nStrandCount);
        session.host.ClearMessages();
    }
}

BENCHMARK(BM_RunAnalysisHandlingStrainCompatibility)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignStrandPatternHandlingStrainCompatibility)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
