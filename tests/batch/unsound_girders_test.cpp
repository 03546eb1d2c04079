// The designs of unsound_girders.h at the doors without a window: the design file reader, the
// document's save and every way of the batch front (its export, its two design tools, its load
// tables, its save) refuse each, in US and metric units, with the rule's reason (the batch front
// naming the dialog that mends it in the desktop program), and write nothing; the open design the
// reader was to replace stays as it was. A jacking force beyond any bridge is damage there.
#include "tests/document/unsound_girders.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_front.h"
#include "document/design_file.h"
#include "document/design_layout.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class UnsoundGirdersTest : public EngineTest {};

TEST_F(UnsoundGirdersTest, TheReaderTheSaveAndTheBatchFrontRefuseEach) {
    TempFolder temp;
    for (const UnsoundGirder& c : UnsoundGirders()) {
        SCOPED_TRACE(c.what);
        auto doc = BuiltExample(c.example);
        if (c.metric) doc->m_nUnits = kUnitsMetric;
        c.change(*doc);
        // The file as a damaged or hand-made file holds it, past the checks of a save.
        const std::vector<std::uint8_t> bytes = UncheckedDesignFile(*doc);

        // The reader: the open design is not replaced.
        {
            auto open = BuiltExample(3);
            const std::vector<std::uint8_t> before = Save(*open);
            platform::Archive ar(bytes);
            try {
                open->Serialize(ar);
                ADD_FAILURE() << "the file opened";
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(std::string(e.what()), c.reason);
            }
            EXPECT_EQ(Save(*open), before) << "the open design changed";
        }

        // The save: no file is made.
        const std::string refused = temp.Path("refused.kdx");
        host.ClearMessages();
        EXPECT_FALSE(doc->OnSaveDocument(refused));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, std::string("Failed to save document. ") + c.reason);
        EXPECT_FALSE(std::filesystem::exists(refused));

        // The batch front, whatever it is asked to do: exit 1, the rule and the dialog to mend
        // it in, nothing written. The file is not damaged.
        const std::string design = temp.Path("unsound.kdx");
        platform::WriteFileAtomically(design, bytes);
        const std::string saved = temp.Path("saved.kdx");
        const std::vector<std::string> doors[] = {
            {"--export", "-"},      {"--design", "strands"}, {"--design", "debond"},
            {"--load-tables", "-"}, {"--save", saved},
        };
        for (const auto& door : doors) {
            SCOPED_TRACE(door[0] + " " + door[1]);
            std::vector<std::string> args = {"--batch", design};
            args.insert(args.end(), door.begin(), door.end());
            std::ostringstream out, err;
            EXPECT_EQ(RunBatch(args, out, err), kBatchFailed);
            // What the run refused and why: the rules, each on a line of its own after the way
            // to it in the desktop program, the row's first (one, or the three distribution
            // factors of 0).
            const std::string lead = "kordel: " + design +
                                     ": The design cannot be analysed until it is mended: it "
                                     "breaks ";
            EXPECT_EQ(err.str().rfind(lead, 0), 0u) << err.str();
            const std::string rule = "\nkordel:   " + MenuItemOf(c.command);
            const std::size_t at = err.str().find(rule);
            ASSERT_NE(at, std::string::npos) << err.str();
            EXPECT_NE(err.str().find(": " + std::string(c.reason) + "\n", at), std::string::npos)
                << err.str();
            EXPECT_TRUE(out.str().empty());
            EXPECT_FALSE(std::filesystem::exists(saved));
        }
    }
}

// A force entry's jacking force beyond any bridge (past a force's million kip, or no number) is
// damage, not a design to mend: the reader that holds the rules for the desktop program refuses
// it as it refuses such a number of any field, and the batch front says the file is damaged,
// in the force's one range (US and metric).
TEST_F(UnsoundGirdersTest, AJackingForceBeyondAnyBridgeIsDamage) {
    TempFolder temp;
    const struct {
        double Pj;  // kip
        bool metric;
        const char* reason;
    } cases[] = {
        {2e6, false,
         "Pjack is 2000000 kip: enter a number greater than 0 and at most 3036.28 kip, the force "
         "the template's 98 places carry."},
        {-2e6, true,
         "Pjack is -8896400 kN: enter a number greater than 0 and at most 13506 kN, the force the "
         "template's 98 places carry."},
        {std::nan(""), false,
         "Pjack is not a number: enter a number greater than 0 and at most 3036.28 kip, the force "
         "the template's 98 places carry."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto doc = BuiltExample(1);
        if (c.metric) doc->m_nUnits = kUnitsMetric;
        EnterAsJackingForce(*doc, c.Pj);
        const std::vector<std::uint8_t> bytes = UncheckedDesignFile(*doc);
        try {
            auto read = CKordelDoc::CreateObject();
            platform::Archive ar(bytes);
            design_file::ReadDesign(*read, ar, design_file::RuleBreaks::Hold);
            ADD_FAILURE() << "the file opened to be mended";
        } catch (const platform::ArchiveError& e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
        const std::string design = temp.Path("damaged.kdx");
        platform::WriteFileAtomically(design, bytes);
        std::ostringstream out, err;
        EXPECT_EQ(RunBatch({"--batch", design, "--export", "-"}, out, err), kBatchFailed);
        EXPECT_EQ(err.str(), "kordel: " + design + ": Unexpected file format. " + c.reason + "\n");
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
}  // namespace kordel::test
