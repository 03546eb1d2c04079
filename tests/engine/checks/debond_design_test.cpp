// The preliminary end-debonding design: the hand-calculation estimate against worked numbers,
// the elevations of straight and draped groups along the girder, every outcome of the design on
// example 1, and the refusal of a step that would never end the search.
#include "engine/checks/debond_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/checks/check_marks.h"
#include "engine/checks/load_tables.h"
#include "engine/core/strand_groups.h"
#include "test_support.h"

namespace kordel::test {
namespace {

StrandGroup Group(double n, double yEnd, double yDrape) {
    StrandGroup g;
    g[kGroupStrands] = n;
    g[kGroupElevationEnd] = yEnd;
    g[kGroupElevationDrape] = yDrape;
    return g;
}

TEST(DebondDesignTest, DevelopmentLengthsAtTheEstimatedEffectiveStress) {
    // fpe = 0.6 x 270 = 162 ksi; fpu - 2/3 fpe = 270 - 108 = 162 ksi; db = 0.6 in:
    // K = 1.6: 1.6 x 162 x 0.6 / 12 = 12.96 ft; debonded K = 2.0: 16.2 ft.
    EXPECT_NEAR(DebondDevelopmentLength(1.6, 270.0, 0.6), 12.96, 1e-12);
    EXPECT_NEAR(DebondDevelopmentLength(2.0, 270.0, 0.6), 16.2, 1e-12);
}

TEST(DebondDesignTest, LossConstantsByStrandKindAndSpecification) {
    struct Case {
        int kind;
        bool lrfd;
        double r, K2;
    };
    const Case cases[] = {
        {kStrandLowRelaxation, true, 0.06666666666666676, 40},
        {kStrandLowRelaxation, false, 0.08000000000000007, 40},
        {kStrandStressRelieved, true, 0.07142857142857129, 10},
        {kStrandStressRelieved, false, 0.09999999999999998, 10},
        {0, true, 0.07142857142857129, 10},  // any other kind is taken as stress-relieved
    };
    for (const Case& c : cases) {
        const DebondLossConstants k = DebondLossConstantsFor(c.kind, c.lrfd);
        EXPECT_EQ(k.r, c.r) << c.kind << " " << c.lrfd;
        EXPECT_EQ(k.K2, c.K2) << c.kind << " " << c.lrfd;
    }
}

TEST(DebondDesignTest, GroupElevationAlongTheGirder) {
    // Girder 100 ft, hold-down points 40 ft from each end; draped group 40 in at the ends,
    // 4 in between the hold-down points.
    const StrandGroup draped = Group(2, 40, 4);
    const StrandGroup straight = Group(2, 6, 6);
    struct Case {
        double L, draped, straight;  // ft; in, in
    };
    const Case cases[] = {
        {0, 40, 6},   {10, 31, 6},  // 40 - 36 x 10 / 40
        {40, 4, 6},                 // at the hold-down point
        {59.9, 4, 6},               // between the hold-down points
        {80, 22, 6},                // past the right one: 4 + 36 x (80 - 100 + 40) / 40
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GroupElevationAt(draped, c.L, 40, 100), c.draped, 1e-12) << c.L;
        EXPECT_EQ(GroupElevationAt(straight, c.L, 40, 100), c.straight) << c.L;
    }
    // No run to a hold-down point: the drape-point elevation, never a division by zero.
    EXPECT_EQ(GroupElevationAt(draped, 10, 0, 100), 4);
}

/// A 12 x 24 in rectangle: A = 288 in2, yb = 12 in, I = 12 x 24^3 / 12 = 13824 in4, so
/// Sb = St = 1152 in3; 0.153 in2 strands of 270 ksi pulled to 0.75 fpu = 202.5 ksi.
DebondEstimateInput Rectangle() {
    DebondEstimateInput in;
    in.A = 288;
    in.yb = 12;
    in.I = 13824;
    in.h = 24;
    in.aps = 0.153;
    in.fpu = 270;
    in.fpy = 243;
    in.Ep = 28500;
    in.Eci = 4000;
    in.pull = 0.75;
    in.fpj = 202.5;
    in.loss = DebondLossConstantsFor(kStrandLowRelaxation, true);
    in.transferAge = 1;
    in.computedLoss = false;
    in.specifiedLossPercent = 10;
    in.allowCompression = 3.0;
    in.allowTension = -0.2;
    return in;
}

TEST(DebondDesignTest, ReleaseStressesOfTheBondedGroupsWithTheSpecifiedLoss) {
    // Groups of two strands at 4 in: e = 8 in. One group: Pj = 0.75 x 0.306 x 270 = 61.965 kip,
    // P = 0.9 Pj = 55.7685 kip; fb = P (1/288 + 8/1152) = 0.58092 ksi, ft = P (1/288 - 8/1152)
    // = -0.19364 ksi. Two groups: 1.16184 and -0.38728 ksi. A girder moment of 19.2 k-ft adds
    // -/+ 12 x 19.2 / 1152 = 0.2 ksi at bottom and top.
    struct Case {
        const char* name;
        bool debonded[2];
        double Mg;      // kip-ft
        double fb, ft;  // ksi
    };
    const Case cases[] = {
        {"both bonded", {false, false}, 0, 1.16184, -0.38728},
        {"first debonded", {true, false}, 0, 0.58092, -0.19364},
        {"second debonded", {false, true}, 0, 0.58092, -0.19364},
        {"both debonded: the girder alone", {true, true}, 19.2, -0.2, 0.2},
        {"girder weight", {false, false}, 19.2, 0.96184, -0.18728},
    };
    const StrandGroup groups[] = {Group(2, 4, 4), Group(2, 4, 4)};
    for (const Case& c : cases) {
        const ReleaseEstimate s =
            EstimateReleaseStresses(groups, 2, c.debonded, 5.0, 40, 100, c.Mg, Rectangle());
        EXPECT_NEAR(s.fb, c.fb, 5e-6) << c.name;
        EXPECT_NEAR(s.ft, c.ft, 5e-6) << c.name;
        EXPECT_FALSE(s.SpsWritten) << c.name;
    }
    // The limits: compression 3.0 ksi, tension -0.2 ksi (Rectangle); a value on a limit is within.
    DebondEstimateInput in = Rectangle();
    EXPECT_FALSE(ReleaseWithinLimits({1.16184, -0.38728}, in));
    EXPECT_TRUE(ReleaseWithinLimits({0.58092, -0.19364}, in));
    EXPECT_TRUE(ReleaseWithinLimits({3.0, -0.2}, in));
    EXPECT_FALSE(ReleaseWithinLimits({3.001, 0.0}, in));
}

TEST(DebondDesignTest, ReleaseStressesWithTheComputedLoss) {
    // One group of two strands at 4 in, LRFD low-relaxation (r = 1/15, K2 = 40), transfer at
    // 1 day: Pi = (1 - 1/15) x 61.965 = 57.834 kip; fcgp = Pi (1/288 + 64/13824) = 0.468563 ksi;
    // ES = 28500 / 4000 x fcgp = 3.338508 ksi; RE = log10(24) / 40 x (202.5/243 - 0.55) x 202.5
    // = 1.979740 ksi; P = (1 - 5.318248 / 202.5) x 61.965 = 60.337616 kip;
    // ft = P (1/288 - 8/1152) = -0.2095056 ksi.
    const StrandGroup groups[] = {Group(2, 4, 4)};
    DebondEstimateInput in = Rectangle();
    in.computedLoss = true;
    ReleaseEstimate s = EstimateReleaseStresses(groups, 1, nullptr, 5.0, 40, 100, 0, in);
    EXPECT_NEAR(s.ft, -0.2095056, 1e-6);
    ASSERT_TRUE(s.SpsWritten);
    EXPECT_NEAR(s.Sps, 1728.0, 1e-9);  // I / e = 13824 / 8

    // Strands at the centroid: e = 0, a finite estimate and Sps 0 instead of I / 0.
    const StrandGroup centred[] = {Group(2, 12, 12)};
    s = EstimateReleaseStresses(centred, 1, nullptr, 5.0, 40, 100, 0, in);
    EXPECT_TRUE(std::isfinite(s.fb) && std::isfinite(s.ft));
    EXPECT_EQ(s.Sps, 0.0);
}

TEST(DebondDesignTest, DebondingOrderStaysWithinTheLimits) {
    // 17 strands: row 0 at 2 in holds 10 (groups 0, 5 to 8), row 1 at 4 in holds 5 (groups 2 and
    // 4, the single strand 3), row 2 at 20 in the 2 draped strands of group 1.
    const StrandGroup groups[] = {Group(2, 2, 2), Group(2, 20, 4), Group(2, 4, 4),
                                  Group(1, 4, 4), Group(2, 4, 4),  Group(2, 2, 2),
                                  Group(2, 2, 2), Group(2, 2, 2),  Group(2, 2, 2)};
    const StrandPatternRow rows[] = {PatternRow(2, 10), PatternRow(4, 5), PatternRow(20, 0, 2)};
    struct Case {
        const char* name;
        double totalLimit, rowLimit;  // percent
        std::vector<int> order;
        bool totalLimited, rowLimited;
    };
    const Case cases[] = {
        // 4 strands are 23.5% of 17 and 40% of row 0 (on the limit is within); a fifth and
        // sixth would be 35%.
        {"total limit", 25, 40, {8, 7}, true, false},
        // Row 0 stops at 4 of 10; row 1 takes one pair (2 of 5 = 40%) and neither the other
        // pair nor the single strand; the 2 draped strands are all of row 2.
        {"row limit", 50, 40, {8, 7, 4}, false, true},
        // Lowest first, pairs before the single strand, later group first; the last pair would
        // debond every strand.
        {"no limit", 100, 100, {8, 7, 6, 5, 0, 4, 2, 3}, true, false},
        {"nothing may be debonded", 0, 0, {}, true, false},
    };
    for (const Case& c : cases) {
        const DebondOrder o = DebondingOrder(groups, 9, rows, 3, c.totalLimit, c.rowLimit);
        EXPECT_EQ(std::vector<int>(o.groups, o.groups + o.count), c.order) << c.name;
        EXPECT_EQ(o.totalLimited, c.totalLimited) << c.name;
        EXPECT_EQ(o.rowLimited, c.rowLimited) << c.name;
    }
    // A group whose end elevation matches no row of the pattern is never debonded.
    const StrandGroup offRow[] = {Group(2, 3, 3), Group(2, 2, 2), Group(2, 2, 2)};
    const StrandPatternRow row0[] = {PatternRow(2, 4)};
    const DebondOrder o = DebondingOrder(offRow, 3, row0, 1, 100, 100);
    EXPECT_EQ(std::vector<int>(o.groups, o.groups + o.count), (std::vector<int>{2, 1}));
    EXPECT_FALSE(o.totalLimited || o.rowLimited);
}

class StageCounter : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage) override { ++stages; }
    int stages = 0;
};

class DebondDesignDocTest : public EngineTest {
  protected:
    /// Example 1 analysed (36 strands in 18 groups, 0.5 in strands, transfer length 2.5 ft,
    /// debonding step 5 ft), every group given a debond length of 7 ft beforehand.
    std::unique_ptr<CKordelDoc> Example1() {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedSimpleSpan);
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 7.0;
        return doc;
    }
    /// Release limits -coef sqrt(f'ci) without the 0.2 ksi cap, then the analysis.
    static void AnalyseWithReleaseTension(CKordelDoc& d, double coef) {
        d.m_dReleaseTensionCoef = coef;
        d.m_nReleaseTensionLimit = 0;
        d.RunAnalysis();
    }
};

TEST_F(DebondDesignDocTest, EveryOutcomeWithItsMessage) {
    struct Case {
        const char* name;
        double tensionCoef;  // release tension limit coefficient of sqrt(f'ci), ksi
        double step;         // ft
        const char* message;
        platform::MsgIcon icon;
        bool debonded;
    };
    const Case cases[] = {
        // -1.0 x sqrt(5) = -2.24 ksi: no section of example 1 comes near it.
        {"limits never reached", -1.0, 5.0, "Debonding not necessary.",
         platform::MsgIcon::Information, false},
        // -0.03 x sqrt(5) = -0.067 ksi: the lowest strands relieve the top fibre near the end.
        {"tight tension limit", -0.03, 5.0,
         "Preliminary debonding pattern found.\nPlease review it.", platform::MsgIcon::Information,
         true},
        // A step longer than the girder: the only section is the transfer length, 2.5 ft; it
        // needs debonding, and 2.5 + 106 ft lies past the last section (53 - 13.4 ft) plus 2.5 ft.
        {"no room for another step", -0.03, 106.0,
         "Preliminary debonding pattern could not be found.", platform::MsgIcon::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearMessages();
        auto doc = Example1();
        AnalyseWithReleaseTension(*doc, c.tensionCoef);
        doc->m_dDebondLengthStep = c.step;
        (void)doc->Report();  // built: only a new analysis leaves a report to build
        doc->m_saReport.clear();
        const bool ended = doc->DesignDebonding();

        ASSERT_EQ(host.Messages().size(), 1u);
        // The 7 ft of every group before may have kept checks passing that now fail: the
        // message then goes on to name them.
        const std::string& text = host.Messages()[0].text;
        EXPECT_EQ(text.substr(0, std::string(c.message).size()), c.message);
        EXPECT_TRUE(text.size() == std::string(c.message).size() ||
                    text.find("\n\nChecks that passed before") == std::string(c.message).size())
            << text;
        if (text == c.message) EXPECT_EQ(host.Messages()[0].icon, c.icon);
        EXPECT_EQ(ended, c.icon == platform::MsgIcon::Information);
        EXPECT_FALSE(doc->Report().empty()) << "the design is analysed whatever the outcome";
        EXPECT_EQ(doc->m_anDebondFlags[kDebondFlagEnd] != 0, c.debonded);
        // The 7 ft of before are gone; what is left is whole steps.
        bool any = false;
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g) {
            const double Ld = doc->m_aStrandGroup[g][kGroupDebondEnd];
            EXPECT_EQ(std::fmod(Ld, c.step), 0.0) << "group " << g << ": " << Ld << " ft";
            any = any || Ld > 0.0;
        }
        EXPECT_EQ(any, c.debonded);
    }
}

TEST_F(DebondDesignDocTest, StepThatCannotAdvanceTheSearchIsRefused) {
    struct Case {
        double step;  // ft
        const char* message;
    };
    const char* notPositive =
        "The debonding length step must be greater than 0.\nThe debonding design is not run.";
    const char* tooSmall =
        "The debonding length step is too small for the length of the girder.\n"
        "The debonding design is not run.";
    const Case cases[] = {
        {0.0, notPositive},
        {-5.0, notPositive},
        {std::numeric_limits<double>::quiet_NaN(), notPositive},
        {std::numeric_limits<double>::infinity(), notPositive},
        // 40 ft of search in steps of 1e-9 ft: far more sections than any girder has.
        {1e-9, tooSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        host.ClearMessages();
        auto doc = Example1();
        doc->RunAnalysis();
        doc->m_dDebondLengthStep = c.step;
        StageCounter counter;
        doc->m_pAnalysisObserver = &counter;
        doc->DesignDebonding();
        doc->m_pAnalysisObserver = nullptr;
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, c.message);
        EXPECT_EQ(counter.stages, 0) << "no analysis runs";
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            EXPECT_EQ(doc->m_aStrandGroup[g][kGroupDebondEnd], 7.0) << "group " << g;
    }
}

TEST_F(DebondDesignDocTest, SectionWithoutPropertiesIsRefused) {
    auto doc = Example1();
    doc->RunAnalysis();
    doc->m_dSectionIxx = 0.0;
    doc->DesignDebonding();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text.rfind("The debonding design needs a girder section", 0), 0u);
    EXPECT_EQ(doc->m_aStrandGroup[0][kGroupDebondEnd], 7.0);
}

/// Debonded strands in percent of all strands, and the largest share of any end row, from the
/// groups as they stand (every row, not only the one with the most debonded strands).
struct DebondShares {
    double total = 0;   // percent
    double maxRow = 0;  // percent
};
DebondShares SharesOf(const CKordelDoc& d) {
    DebondShares s;
    double all = 0, debonded = 0;
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        all += d.m_aStrandGroup[g][kGroupStrands];
        if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0)
            debonded += d.m_aStrandGroup[g][kGroupStrands];
    }
    s.total = all > 0 ? debonded / all * 100 : 0;
    for (int r = 0; r < d.m_nTemplateRowCount; ++r) {
        const StrandPatternRow& row = d.m_aEndRows[r];
        double inRow = 0;
        for (int g = 0; g < d.m_nStrandGroupCount; ++g)
            if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0 &&
                std::fabs(d.m_aStrandGroup[g][kGroupElevationEnd] - row[kRowStraightElevation]) <=
                    kRowElevationTolerance)
                inRow += d.m_aStrandGroup[g][kGroupStrands];
        const double strands = row[kRowStraightCount] + row[kRowDrapedCount];
        if (inRow > 0)
            s.maxRow = std::max(s.maxRow, double(static_cast<float>(inRow / strands * 100)));
    }
    return s;
}

/// Example 2 (adjacent box beam) with the pattern its preliminary strand design proposes: 23
/// straight strands in the bottom row and 4 in the next, no debonding, analysed. The estimate
/// needs 13 of the 27 strands debonded at the transfer length: 48% of all, 57% of the bottom row.
class DebondExample2Test : public DebondDesignDocTest {
  protected:
    std::unique_ptr<CKordelDoc> Example2() {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedAdjacentBox);
        for (int r = 0; r < kMaxPatternRows; ++r)
            doc->m_aEndRows[r][kRowStraightCount] = doc->m_aEndRows[r][kRowDrapedCount] =
                doc->m_aDrapeRows[r][kRowStraightCount] = doc->m_aDrapeRows[r][kRowDrapedCount] = 0;
        for (const auto& [row, n] : {std::pair{0, 23}, std::pair{1, 4}})
            doc->m_aEndRows[row][kRowStraightCount] = doc->m_aDrapeRows[row][kRowStraightCount] = n;
        doc->RebuildStrandGroups();
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 0.0;
        doc->m_anDebondFlags[kDebondFlagEnd] = 0;
        doc->RunAnalysis();
        host.ClearMessages();
        return doc;
    }
};

TEST_F(DebondExample2Test, NoPatternBeyondTheLimitsAndTheLimitNamed) {
    auto doc = Example2();
    ASSERT_EQ(doc->m_nStrandCount, 27);
    EXPECT_FALSE(doc->DesignDebonding());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "Preliminary debonding pattern could not be found.\n"
              "The estimated release stresses at 2.5 ft from the girder end stay beyond their "
              "limits with as many strands debonded as the limit of 25% of all strands allows.");
    const DebondShares s = SharesOf(*doc);
    EXPECT_LE(s.total, 25.0);
    EXPECT_LE(s.maxRow, 40.0);
}

TEST_F(DebondExample2Test, ChecksTheProposalBreaksAreNamed) {
    // A release tension limit of -0.08 sqrt(5) = -0.179 ksi (no 0.2 ksi cap) needs 14 strands
    // debonded, which limits of 60% in all and 70% in a row allow; the pattern relieves the
    // release stresses, but the longitudinal reinforcement at the critical section for shear
    // (2.84 ft), which was enough before, no longer is.
    auto doc = Example2();
    doc->m_dReleaseTensionCoef = -0.08;
    doc->m_nReleaseTensionLimit = 0;
    doc->RunAnalysis();
    doc->m_adDebondSummary[kDebondLimitPattern] = 60;
    doc->m_adDebondSummary[kDebondLimitRow] = 70;
    const std::vector<MarkedCheck> before = MarkedChecks(doc->MarkedReportLines());
    EXPECT_TRUE(doc->DesignDebonding());
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string& text = host.Messages()[0].text;
    EXPECT_EQ(text.rfind("Preliminary debonding pattern found.\nPlease review it.\n\n"
                         "Checks that passed before the debonding design and fail now:\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("Strength Limit State: Vertical Shear, Longit Reinf (5.8.3.5): Fl-prov,k"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" at CritV (2.84FT)"), std::string::npos) << text;
    EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Warning);
    const DebondShares s = SharesOf(*doc);
    EXPECT_GT(s.total, 25.0);
    EXPECT_LE(s.total, 60.0);
    EXPECT_LE(s.maxRow, 70.0);
    // Every check newly marked is in the message.
    for (const std::string& name : NewlyMarked(before, MarkedChecks(doc->MarkedReportLines())))
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(DebondDesignDocTest, LimitsThatAreNoPercentagesAreRefused) {
    const double cases[][2] = {{-1, 40}, {25, 101}, {std::numeric_limits<double>::quiet_NaN(), 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        host.ClearMessages();
        auto doc = Example1();
        doc->RunAnalysis();
        doc->m_adDebondSummary[kDebondLimitPattern] = c[0];
        doc->m_adDebondSummary[kDebondLimitRow] = c[1];
        EXPECT_FALSE(doc->DesignDebonding());
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  "The limits of debonded strands, in all strands and in a row, must be "
                  "percentages from 0 to 100.\nThe debonding design is not run.");
        EXPECT_EQ(doc->m_aStrandGroup[0][kGroupDebondEnd], 7.0);
    }
}

TEST_F(DebondDesignDocTest, SweepAfterThePreliminaryStrandDesign) {
    // Every example, and example 1 at spans of 40 to 140 ft. Where the strand design leaves more
    // strands to debond than the limits allow, the design ends without a pattern and says which
    // limit stopped it; in every case the proposal stays within the limits and the message names
    // every check its full analysis fails that the design passed before.
    struct Case {
        int seed;
        double span;  // ft, 0 for the example's own
    };
    std::vector<Case> cases = {
        {SeedSimpleSpan, 0}, {SeedAdjacentBox, 0}, {SeedContinuous, 0}, {SeedSpliced, 0}};
    for (double L = 40; L <= 140; L += 10) cases.push_back({SeedSimpleSpan, L});
    for (const Case& c : cases) {
        SCOPED_TRACE("example " + std::to_string(c.seed) + " span " + std::to_string(c.span));
        auto doc = NewDoc();
        doc->BuildExampleDesign(c.seed);
        if (c.span > 0) SetLoadTableSpan(*doc, c.span);
        doc->RunAnalysis();
        doc->DesignStrandPattern();
        const std::vector<MarkedCheck> before = MarkedChecks(doc->MarkedReportLines());
        host.ClearMessages();
        const bool ended = doc->DesignDebonding();

        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string& text = host.Messages()[0].text;
        const bool found =
            text.rfind("Preliminary debonding pattern found.\nPlease review it.", 0) == 0;
        const bool unneeded = text.rfind("Debonding not necessary.", 0) == 0;
        EXPECT_EQ(ended, found || unneeded) << text;
        if (!ended) EXPECT_NE(text.find("as the limit"), std::string::npos) << text;

        const DebondShares s = SharesOf(*doc);
        EXPECT_LE(s.total, doc->m_adDebondSummary[kDebondLimitPattern]);
        EXPECT_LE(s.maxRow, doc->m_adDebondSummary[kDebondLimitRow]);
        for (const std::string& name : NewlyMarked(before, MarkedChecks(doc->MarkedReportLines())))
            EXPECT_NE(text.find(name), std::string::npos) << name << " not in: " << text;
    }
}

}  // namespace
}  // namespace kordel::test
