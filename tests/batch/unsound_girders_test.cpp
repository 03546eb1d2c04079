// The designs of unsound_girders.h at the doors without a window: the design file reader, the
// document's save and every way of the batch front (its export, its two design tools, its load
// tables, its save) refuse each, in US and metric units, with the rule's reason (the batch front
// naming the dialog that mends it in the desktop program), and write nothing; the open design the
// reader was to replace stays as it was.
#include "tests/document/unsound_girders.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_front.h"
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
            // One rule on one line; several (the three distribution factors of 0) each on a
            // line of its own after the line that counts them.
            const std::string dialog = DialogOf(c.command);
            const std::string one = "kordel: " + design +
                                    ": The design breaks a rule; mend it in " + dialog +
                                    " in the desktop program. " + c.reason + "\n";
            const std::string several = "kordel: " + design +
                                        ": The design breaks 3 rules; mend each in the dialog "
                                        "named in the desktop program:\nkordel:   " +
                                        dialog + ": " + c.reason + "\n";
            EXPECT_TRUE(err.str() == one || err.str().rfind(several, 0) == 0) << err.str();
            EXPECT_TRUE(out.str().empty());
            EXPECT_FALSE(std::filesystem::exists(saved));
        }
    }
}

}  // namespace
}  // namespace kordel::test
