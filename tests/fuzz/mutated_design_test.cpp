// Mutated designs replayed: example designs with a few numbers changed, each within what an
// engineer could enter, whose reports once printed a number that was round-off divided by
// round-off, "nan" or "inf". Every line of every report (page header, text report and girder
// summary, short and long form, US and metric units) holds only finite numbers with at most
// twelve digits before the decimal point, none of them a signed zero. New rows come from the fuzz
// target mutated_design_fuzz, which prints a finding in this form. And whatever the program saves,
// it opens: random mutated designs, and the designs the design tools make, saved, opened again and
// analysed, export the same text as before the save.
#include "fuzz/mutated_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "document/agreement_rules.h"
#include "document/design_file.h"
#include "document/input_ranges.h"
#include "engine/checks/girder_invariants.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "platform/archive.h"
#include "report/results_export.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using kordel::fuzz::MutatedDesign;

class MutatedDesignTest : public EngineTest {
  protected:
    std::unique_ptr<CKordelDoc> Analysed(const MutatedDesign& m) {
        auto doc = NewDoc();
        EXPECT_TRUE(fuzz::Build(*doc, m)) << "a value names no input: " << fuzz::Describe(m);
        doc->RunAnalysis();
        return doc;
    }
};

struct Replay {
    const char* what;
    MutatedDesign design;
};

const Replay kReplays[] = {
    // The moment of the girder weight at mid-span between the truck supports (10 ft from each
    // end of the 40 ft girder) is round-off: "Tilt Angle at Cracking :-1813227125620714.250 rad".
    {"example 2, 39 ft span, sand-lightweight 0.111 kcf, handling",
     {2,
      fuzz::kOptionHandling,
      {{"design span, ft", 39}, {"girder concrete class", 2}, {"girder density, kcf", 0.111}}}},
    // The lifting devices a quarter of the girder from each end leave the moment of the weight
    // at mid-span round-off: "Tilt Angle at Cracking :-56339985836402.695 rad" (found by the fuzz
    // target).
    {"example 1, 250 ft span, lifting devices at the quarter points",
     {1,
      fuzz::kOptionHandling,
      {{"design span, ft", 250}, {"lifting devices a quarter of the girder from each end", 0}}}},
    // The live-load stress at the end bearing of the chain is round-off: a stress rating factor
    // of 2.4e15 there ("Stress-Tens RF=-28580720480215280.00 @ 0.00 ft" when it is the least).
    {"example 3, rating with a pedestrian load",
     {3,
      fuzz::kOptionRating,
      {{"beam spacing, ft", 6},
       {"deck thickness, in", 9.25},
       {"haunch thickness, in", 2.75},
       {"girder f'c, ksi", 9},
       {"deck f'c, ksi", 6},
       {"girder concrete class", 2},
       {"girder density, kcf", 0.113},
       {"pedestrian load, klf", 0.29}}}},
    // The shipping factor of safety against cracking was negative (-0.83).
    {"example 1, 0.6 in strands, handling",
     {1, fuzz::kOptionHandling, {{"strand diameter, in", 0.6}}}},
};

TEST_F(MutatedDesignTest, EveryReportLineHoldsSoundNumbers) {
    for (const Replay& r : kReplays) {
        SCOPED_TRACE(r.what);
        auto doc = Analysed(r.design);
        EXPECT_EQ(fuzz::ReportsProblem(*doc), "") << fuzz::Describe(r.design);
        // The results behind the report lines are as sound: every rating factor (the least of
        // them is what the report prints) and the stability factors.
        for (const auto& factors : doc->m_aRatingFactor) {
            for (const double rf : factors) EXPECT_LT(std::fabs(rf), 1e12) << rf;
        }
        for (const double fs : {doc->m_dLiftSafetyFactor, doc->m_dShipCrackingSafetyFactor,
                                doc->m_dShipFailureSafetyFactor}) {
            EXPECT_TRUE(std::isfinite(fs) && fs >= 0) << fs;
        }
    }
}

// No negative c or a in the flexure tables or the shear's dv calculation, and no dv above the
// larger of de and 0.72 hc, at any station: of random designs whose deck row (example 3's 20 #7
// bars over the piers) takes a random bar size and count, and of example 3 with every count of
// every bar size up to 80 bars, which runs the pier section from little steel through the band
// where c but not a passes the bottom flange (As 17.4 to 23.2 in2; 40 #6 among them) to a
// flanged block.
TEST_F(MutatedDesignTest, StressBlocksAndShearDepthsASectionCanHave) {
    std::mt19937 rng(20261215);
    const auto setDeckBars = [](CKordelDoc& d, int count, int size) {
        for (int r = 0; r < d.m_nDeckRebarRowCount; ++r) {
            d.m_adDeckRebarRows[r][kRebarRowBars] = count;
            d.m_adDeckRebarRows[r][kRebarRowBarSize] = size;
        }
    };
    for (int i = 0; i < 200; ++i) {
        const MutatedDesign m = fuzz::RandomDesign(rng);
        const int count = static_cast<int>(rng() % 81);
        const int size = 4 + static_cast<int>(rng() % 8);
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, m));
        setDeckBars(*doc, count, size);
        doc->RunAnalysis();
        EXPECT_EQ(fuzz::StrengthProblem(*doc), "")
            << fuzz::Describe(m) << ", deck rows of " << count << " #" << size;
    }
    auto doc = NewDoc();
    for (int size = 4; size <= 11; ++size) {
        for (int count = 0; count <= 80; ++count) {
            doc->BuildExampleDesign(3);
            setDeckBars(*doc, count, size);
            doc->RunAnalysis();
            EXPECT_EQ(fuzz::StrengthProblem(*doc), "")
                << "example 3, a deck row of " << count << " #" << size;
        }
    }
}

// Random designs, each analysed with strain compatibility off and on. The factored moment at a
// bearing is round-off of either sign: no report prints it, or any other number, as "-0", and no
// station's dv passes the larger of de and 0.72 hc (the strain-compatibility solution and the
// shear take the same side for a moment of no size, so the shear never reads the arm of the
// deck bars as the strands').
TEST_F(MutatedDesignTest, RandomDesignsPrintNoSignedZeroAndNoDvBeyondDe) {
    std::mt19937 rng(20260316);
    for (int i = 0; i < 150; ++i) {
        MutatedDesign m = fuzz::RandomDesign(rng);
        for (const bool strain : {false, true}) {
            m.options = strain ? m.options | fuzz::kOptionStrain : m.options & ~fuzz::kOptionStrain;
            auto doc = Analysed(m);
            EXPECT_EQ(fuzz::StrengthProblem(*doc), "") << fuzz::Describe(m);
            EXPECT_EQ(fuzz::ReportsProblem(*doc), "") << fuzz::Describe(m);
        }
    }
}

// The check of the report lines: "nan" and "inf" in their printed spellings only as words of
// their own, and numbers of at most twelve digits before the point.
TEST(ReportNumberProblemTest, FindsTheLinesThatPrintNoNumber) {
    const struct {
        const char* line;
        bool unsound;
    } kCases[] = {
        {"Mr/Mu :   1.234", false},
        {"fb :      nan ksi", true},
        {"fb :     -nan ksi", true},
        {"nan", true},
        {"ratio:inf", true},
        {"Tilt Angle : -INF rad", true},
        {"Mn :NaN", true},
        {"Mn : Inf.", true},
        {"1nan", true},                     // a digit is no letter
        {"Information, financing", false},  // the letters run on
        {"Infinity", false},
        {"xnan", false},
        {"nAn iNF", false},  // spellings the C library never prints
        {"na", false},
        {"999999999999.90", false},  // twelve digits
        {"-1813227125620714.250 rad", true},
        {"9999999999999", true},                  // thirteen
        {"123456 7890123 456789.012345", false},  // runs broken by a blank or the point
        // A negative zero is round-off printed with its sign.
        {"Mu,kip-ft        -0   2757", true},
        {"v :  -0.000 ksi", true},
        {"b:-0.0", true},
        {"-0", true},
        {"-0.01 -10 -0.5 0.00", false},
        {"-0e5 1.5e-00 L1-0 2026-00 x-0", false},  // no number's sign, or not zero
        {"  --  ", false},                         // a cell the analysis could not form
    };
    for (const auto& c : kCases) {
        const std::string problem = fuzz::ReportNumberProblem({"A sound line 1.000", c.line});
        EXPECT_EQ(problem, c.unsound ? c.line : "") << "\"" << c.line << "\"";
    }
}

// The design span of a mutation changes the girder length as the program's commands change it:
// the stirrups reach both ends of the new girder, a spliced girder's segments make it, and the
// design saves and opens.
// A mutated design stands for one an engineer could type: each input at either end of its range,
// on every example, is a value the design file takes (a design the reader would refuse could not
// be saved, and the save-and-open tests below would skip what they mean to try).
TEST_F(MutatedDesignTest, EveryInputAtEitherEndOfItsRangeIsAValueTheFileTakes) {
    for (int example = 1; example <= 4; ++example) {
        for (const fuzz::MutableInput& in : fuzz::kMutableInputs) {
            for (const double value : {in.lo, in.hi}) {
                auto doc = NewDoc();
                ASSERT_TRUE(fuzz::Build(*doc, {example, 0, {{in.name, value}}}));
                EXPECT_EQ(FirstValueOutOfRange(*doc), std::nullopt)
                    << "example " << example << ", " << in.name << " = " << value;
            }
        }
    }
}

// The prestress a mutation draws lies within the concrete: a force entry's centroids at either
// end of their draws inside every example's section (above its bottom face and below its top),
// and example 4's tendons, which no mutation moves, half their ducts or more from each face.
TEST_F(MutatedDesignTest, TheForceAndTheTendonsDrawnLieWithinTheConcrete) {
    int forces = 0, tendons = 0;
    for (int example = 1; example <= 4; ++example) {
        for (const char* name :
             {"force entry centroid at the end, in", "force entry centroid at midspan, in"}) {
            const auto in = std::find_if(
                std::begin(fuzz::kMutableInputs), std::end(fuzz::kMutableInputs),
                [&](const fuzz::MutableInput& m) { return std::string(m.name) == name; });
            ASSERT_NE(in, std::end(fuzz::kMutableInputs)) << name;
            for (const double value : {in->lo, in->hi}) {
                auto doc = NewDoc();
                ASSERT_TRUE(fuzz::Build(*doc, {example, fuzz::kOptionForceEntry, {{name, value}}}));
                if (doc->m_nPretensionEntryMode != kEntryPrestressForce) continue;
                ++forces;
                EXPECT_FALSE(StrandLevelsFault(*doc, *doc, false))
                    << "example " << example << ", " << name << " = " << value;
            }
        }
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, {example, 0, {}}));
        for (int t = 0; t < doc->m_nTendonCount; ++t) {
            const PostTensioningTendon& T = doc->m_aTendons[t];
            ++tendons;
            EXPECT_FALSE(TendonCentroidFault(
                t + 1, T.m_adProfile[kProfileStart][kProfileCg],
                T.m_adProfile[kProfileVertex][kProfileCg], static_cast<double>(T.m_fZ),
                static_cast<double>(T.m_fDuctDiameter), doc->m_dSectionHeight))
                << "example " << example << ", tendon " << t + 1;
        }
    }
    EXPECT_GE(forces, 12) << "both draws' ends on the three pretensioned examples";
    EXPECT_EQ(tendons, 6) << "example 4's";
}

// Files the fuzz target found whose analysis showed a message, each a girder that opens and is
// analysed since without a word, held to every invariant: the mutated design saved, the number
// written over as the finding wrote it, the file opened.
TEST_F(MutatedDesignTest, TheFilesTheFuzzTargetFoundOpenAsGirders) {
    const struct {
        const char* what;
        fuzz::FileMutation mutation;  ///< its changes left to `member` and `value`
        const void* (*member)(const CKordelDoc&);
        double value;
    } cases[] = {
        // The stability of the hanging girder took Iyy, 0 and worked out from no outline: "Iyy
        // is not positive. The stability of the hanging girder is not computed". A section given
        // by its properties alone: the report says what the stability cannot tell without Iyy.
        {"example 3 with the handling checks, its outline of no points",
         {{3, fuzz::kOptionHandling, {}}, fuzz::kVariantAsBuilt, {}},
         [](const CKordelDoc& d) -> const void* { return &d.m_nOutlinePointCount; },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        fuzz::BuildVariant(*doc, c.mutation);
        std::vector<std::uint8_t> bytes = design_file::WriteDesign(*doc, kDesignFileVersion);
        const void* member = c.member(*doc);
        bool written = false;
        for (const fuzz::StoredNumber& n : fuzz::StoredNumbers(*doc)) {
            if (n.member != member) continue;
            fuzz::WriteStored(bytes, n, c.value);
            written = true;
        }
        ASSERT_TRUE(written);
        auto opened = NewDoc();
        std::string why;
        ASSERT_TRUE(fuzz::Open(*opened, bytes, &why)) << why;
        const auto broken = AnalyseHeldToInvariants(*opened);
        EXPECT_FALSE(broken) << broken->Text();
    }
}

// A coded choice of a mutated design is made as the dialog's OK makes it: a code the save refuses
// is not taken (a force entry with no jacking force), a code it takes is (metric units), and a
// choice the design file does not hold fails the build.
TEST_F(MutatedDesignTest, ACodedChoiceIsTakenWhereTheSaveTakesIt) {
    auto doc = NewDoc();
    ASSERT_TRUE(fuzz::Build(
        *doc,
        {1, 0, {}, {{"Pretension entry mode", kEntryPrestressForce}, {"Units", kUnitsMetric}}}));
    EXPECT_EQ(doc->m_nPretensionEntryMode, kEntryStrandPattern);
    EXPECT_EQ(doc->m_nUnits, kUnitsMetric);
    EXPECT_TRUE(fuzz::Saves(*doc));
    EXPECT_FALSE(fuzz::Build(*NewDoc(), {1, 0, {}, {{"Pretension entry", kEntryPrestressForce}}}));
}

TEST_F(MutatedDesignTest, ANewSpanTakesWhatFollowsTheGirderLengthAlong) {
    struct Case {
        int example;
        double span;  // ft
    };
    const Case cases[] = {{1, 90}, {1, 150}, {2, 90}, {2, 150}, {3, 90}, {3, 150}, {4, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE("example " + std::to_string(c.example) + ", " +
                     std::to_string(static_cast<int>(c.span)) + " ft");
        auto original = NewDoc();
        original->BuildExampleDesign(c.example);
        auto doc = NewDoc();
        ASSERT_TRUE(fuzz::Build(*doc, {c.example, 0, {{"design span, ft", c.span}}}));
        const double G = c.span + original->m_dGirderLength - original->m_dDesignSpan;  // ft
        EXPECT_DOUBLE_EQ(doc->m_dGirderLength, G);
        const int last = doc->m_nStirrupZoneCount - 1;
        EXPECT_NEAR(G - doc->m_adStirrupZones[last][kZoneEnd],
                    original->m_dGirderLength - original->m_adStirrupZones[last][kZoneEnd], 1e-9)
            << "the last stirrup as far from the right end";
        platform::Archive out;
        doc->Serialize(out);
        auto opened = NewDoc();
        platform::Archive in(out.Bytes());
        EXPECT_NO_THROW(opened->Serialize(in));
    }
}

class SaveAndOpenTest : public MutatedDesignTest {
  protected:
    /// The analysed `doc` saved, opened into a new document and analysed there: the save is
    /// taken, and the opened design exports what `doc` exports.
    void ExpectTheSameAfterASave(CKordelDoc& doc, const std::string& what) {
        SCOPED_TRACE(what);
        const std::string before = FormatResultsExport(doc);
        platform::Archive out;
        try {
            doc.Serialize(out);
        } catch (const platform::ArchiveError& e) {
            ADD_FAILURE() << "the save is refused: " << e.what();
            return;
        }
        auto opened = NewDoc();
        platform::Archive in(out.Bytes());
        try {
            opened->Serialize(in);
        } catch (const platform::ArchiveError& e) {
            ADD_FAILURE() << "the saved design does not open: " << e.what();
            return;
        }
        opened->RunAnalysis();
        EXPECT_EQ(FirstDifference(FormatResultsExport(*opened), before), "");
    }

    /// The first line where the export `after` differs from `before`, with that line of both;
    /// "" when they are the same.
    static std::string FirstDifference(const std::string& after, const std::string& before) {
        std::size_t line = 1, start = 0;
        for (std::size_t i = 0; i < std::max(after.size(), before.size()); ++i) {
            const char a = i < after.size() ? after[i] : '\0';
            const char b = i < before.size() ? before[i] : '\0';
            if (a != b) {
                const auto rest = [start](const std::string& s) {
                    return s.substr(std::min(start, s.size()), s.find('\n', start) - start);
                };
                return "line " + std::to_string(line) + " after the save: \"" + rest(after) +
                       "\", before: \"" + rest(before) + "\"";
            }
            if (a == '\n') {
                ++line;
                start = i + 1;
            }
        }
        return "";
    }
};

TEST_F(SaveAndOpenTest, RandomDesignsOpenAsTheyWereSaved) {
    std::mt19937 rng(20261212);
    for (int i = 0; i < 30; ++i) {
        const MutatedDesign m = fuzz::RandomDesign(rng);
        auto doc = Analysed(m);
        // Every third shown in metric units, in which its rules weigh its lengths.
        if (i % 3 == 2) {
            doc->m_nUnits = kUnitsMetric;
            doc->RunAnalysis();
        }
        ExpectTheSameAfterASave(*doc, fuzz::Describe(m) + (i % 3 == 2 ? ", metric" : ""));
    }
}

TEST_F(SaveAndOpenTest, TheDesignsOfTheDesignToolsOpenAsTheyWereSaved) {
    // The preliminary strand design of every example, the debonding design of the two with
    // straight strands, and the rows of load tables made the design.
    for (int example = 1; example <= 4; ++example) {
        auto doc = Analysed({example, 0, {}});
        host.ClearMessages();
        doc->DesignStrandPattern();
        EXPECT_FALSE(host.Messages().empty()) << "the strand design told its outcome";
        if (!host.Messages().empty())
            ExpectMarkListNamesEachMarkOnce(*doc, host.Messages().back().text);
        ExpectTheSameAfterASave(*doc, "strand design of example " + std::to_string(example));
    }
    for (int example : {1, 2}) {
        auto doc = Analysed({example, 0, {}});
        doc->m_nPatternType = kPatternStraight;
        doc->DesignStrandPattern();
        host.ClearMessages();
        doc->DesignDebonding();
        EXPECT_FALSE(host.Messages().empty()) << "the debonding design told its outcome";
        if (!host.Messages().empty())
            ExpectMarkListNamesEachMarkOnce(*doc, host.Messages().back().text);
        ExpectTheSameAfterASave(*doc, "debonding design of example " + std::to_string(example));
    }
    // Example 1 on a bridge 12 ft wide (9 ft curb to curb, one lane), designed as girder 2:
    // girders 7.5 ft apart make two, 10 ft apart one.
    const auto narrow = [this] {
        auto doc = Analysed({1, 0, {}});
        doc->m_dBridgeWidth = 12;
        doc->m_dCurbToCurb = 9;
        doc->m_nLanes = 1;
        doc->RunAnalysis();
        return doc;
    };
    auto tables = narrow();
    LoadTableRequest request = LoadTableRequestOf(*tables);
    request.spanMin = 90;
    request.spanMax = 120;
    request.spanInc = 15;
    const LoadTableSet set = GenerateLoadTables(*tables, request);
    ASSERT_EQ(set.m_nTables, 2);
    ASSERT_EQ(set.m_aTables[2].m_nGirders, 1);
    ASSERT_GT(set.m_aTables[2].m_nRows, 1);
    for (int t = 1; t <= set.m_nTables; ++t) {
        for (int r = 1; r <= set.m_aTables[t].m_nRows; ++r) {
            auto doc = narrow();
            ApplyLoadTableCase(*doc, set, t, r);
            ExpectTheSameAfterASave(
                *doc, "load table " + std::to_string(t) + ", row " + std::to_string(r));
        }
    }
}

}  // namespace
}  // namespace kordel::test
