// The batch front and a design whose analysis is no girder: it is refused in one line naming the
// invariant, with exit status 1, and nothing is written (no export, no load tables, no save).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "batch/batch_front.h"
#include "engine/checks/no_girder_designs.h"
#include "test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

class NoGirderBatchTest : public EngineTest {
  protected:
    /// Example `n` saved in `units`, with `change` made to it, to a file of the test folder; its
    /// path.
    std::string ExampleFile(int n, int units = kUnitsUS,
                            const std::function<void(CKordelDoc&)>& change = {}) {
        const std::string path = folder.Path("design.kdx");
        const std::vector<std::uint8_t> bytes = Save(*Example(n, units, change));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    struct Run {
        int status;
        std::string err;
    };
    /// The batch front on `args`, its designs watched by `spoil`, with the outputs asked for in
    /// the test folder (the load tables, of US units only, when `tables`).
    Run Batch(std::vector<std::string> args, PastTheRules& spoil, bool tables = true) {
        for (const char* output : {"--export", "--load-tables", "--save"}) {
            if (!tables && std::string(output) == "--load-tables") continue;
            args.push_back(output);
            args.push_back(folder.Path(std::string(output).substr(2) + ".out"));
        }
        std::ostringstream out, err;
        const int status = RunBatch(args, out, err, [&spoil] {
            auto doc = CKordelDoc::CreateObject();
            spoil.Watch(*doc);
            return doc;
        });
        EXPECT_EQ(out.str(), "");
        return {status, err.str()};
    }
    /// Whether the batch front wrote any of its outputs.
    bool WroteAny() const {
        for (const char* output : {"export", "load-tables", "save"}) {
            if (std::filesystem::exists(folder.Path(std::string(output) + ".out"))) return true;
        }
        return false;
    }

    TempFolder folder;
};

TEST_F(NoGirderBatchTest, EachInvariantBrokenIsRefusedInOneLineAndNothingIsWritten) {
    for (const NoGirderDesign& design : NoGirderDesigns()) {
        SCOPED_TRACE(design.invariant);
        const std::string file = ExampleFile(design.example);
        PastTheRules spoil = Spoiling(design);
        const Run run = Batch({"--batch", file}, spoil);
        EXPECT_EQ(run.status, kBatchFailed);
        const std::string head = "kordel: " + file + ": Unexpected file format. No girder: ";
        EXPECT_EQ(run.err.rfind(head + design.invariant, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(WroteAny());
    }
}

TEST_F(NoGirderBatchTest, AMetricDesignIsRefusedInItsUnitsAndABuiltExampleAlike) {
    // Example 1 stored in metric units, its force after release spoiled at mid-span: -1 kip is
    // -4.4482 kN, mid-span 52.5 ft from the left bearing 16.002 m.
    PastTheRules spoil({}, [](CKordelDoc& d) { d.m_adPrestressForceRelease[50] = -1; });
    const std::string line =
        "No girder: strand force after release above 0 and at most the jacking force, but the "
        "analysis gives -4.4482 kN at station 50 (16.002 m from the left bearing); it follows "
        "from the strands and their jacking force (Prestressing (Pretensioning)...), their "
        "transfer length and the losses (Materials..., Materials... > Parameters..., Project "
        "Settings...).";
    const std::string file = ExampleFile(1, kUnitsMetric);
    const Run metric = Batch({"--batch", file, "--units", "us"}, spoil);
    EXPECT_EQ(metric.status, kBatchFailed);
    EXPECT_EQ(metric.err, "kordel: " + file + ": Unexpected file format. " + line + "\n");
    EXPECT_FALSE(WroteAny());

    // A built example is no file: the line alone.
    const Run built = Batch({"--batch", "--example", "1", "--units", "metric"}, spoil, false);
    EXPECT_EQ(built.status, kBatchFailed);
    EXPECT_EQ(built.err.rfind("kordel: No girder: strand force after release", 0), 0u) << built.err;
    EXPECT_FALSE(WroteAny());
}

TEST_F(NoGirderBatchTest, AnAnalysisAfterTheOpeningThatIsNoGirderWritesNothing) {
    // The design opens a girder; the analysis in the units asked for, past the rules, is not.
    int analyses = 0;
    PastTheRules spoil(
        {}, [](CKordelDoc& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseGirder] *= 0.5; },
        [&analyses](const CKordelDoc&) { return ++analyses > 1; });
    const std::string file = ExampleFile(1);
    const Run run = Batch({"--batch", file, "--units", "metric"}, spoil, false);
    EXPECT_EQ(run.status, kBatchFailed);
    EXPECT_EQ(run.err.rfind("kordel: " + file +
                                ": No girder: the bearings carry the girder's weight, but "
                                "the analysis gives ",
                            0),
              0u)
        << run.err;
    EXPECT_NE(run.err.find(" kN; it follows from the loads (Loads...)"), std::string::npos)
        << run.err;
    EXPECT_FALSE(WroteAny());
}

TEST_F(NoGirderBatchTest, AJackingForceEntryIsAGirderAndEveryOutputIsWritten) {
    // Example 1 entered as a jacking force of 800 kip, as Prestressing (Pretensioning) leaves it.
    // The load tables, which grow strand patterns, take no force entry (tests/batch).
    const std::string file =
        ExampleFile(1, kUnitsUS, [](CKordelDoc& d) { EnterAsJackingForce(d, 800); });
    PastTheRules none({}, {});
    const Run run = Batch({"--batch", file}, none, false);
    EXPECT_EQ(run.status, kBatchOk) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* output : {"export", "save"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path(std::string(output) + ".out"))) << output;
}

}  // namespace
}  // namespace kordel::test
