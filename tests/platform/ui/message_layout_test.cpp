// The layout of a message box's text: a design tool's status lines, padded to one column, become
// a table of label and value; the paragraphs and the lists of checks around them stay lines of
// text; lines that only happen to share a colon's place do not make a table.
#include "platform/ui/message_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

using Kind = MessageBlock::Kind;

TEST(MessageLayoutTest, StatusLinesPaddedToOneColumnAreATable) {
    const std::string text =
        "No solution found. Status: \n"
        "  Release Tension (Lt, DepPt)    : OK\n"
        "  Release Compression (Lt, DepPt): NG\n"
        "  Final Tension (mid-span)       : NG\n"
        "\n"
        "No f'ci up to f'c = 6.00 ksi brings the release stresses of this pattern within their "
        "limits at every station.\n"
        "\n"
        "Checks that the full analysis still marks as failing:\n"
        "  Service Limit State: Stresses (ksi), STRESS COMBOS @ FINAL: (SIII)b -0.476* at DepPt\n"
        "  Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm b 3.0*";
    const std::vector<MessageBlock> blocks = MessageBlocksOf(text);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].kind, Kind::Text);
    EXPECT_EQ(blocks[0].lines, std::vector<std::string>{"No solution found. Status: "});
    EXPECT_EQ(blocks[1].kind, Kind::Columns);
    EXPECT_EQ(blocks[1].labels,
              (std::vector<std::string>{"Release Tension (Lt, DepPt)",
                                        "Release Compression (Lt, DepPt)",
                                        "Final Tension (mid-span)"}));
    EXPECT_EQ(blocks[1].values, (std::vector<std::string>{"OK", "NG", "NG"}));
    EXPECT_FALSE(blocks[1].afterBlankLine) << "the table follows the line leading to it";
    EXPECT_EQ(blocks[2].kind, Kind::Text);
    EXPECT_EQ(blocks[2].lines.size(), 1u);
    EXPECT_TRUE(blocks[2].afterBlankLine);
    // The list of checks: their colons share a place, but no label is padded to it.
    EXPECT_EQ(blocks[3].kind, Kind::Text);
    EXPECT_EQ(blocks[3].lines.size(), 3u);
    EXPECT_TRUE(HasColumns(blocks));
}

TEST(MessageLayoutTest, TextWithoutPaddedColumnsStaysText) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t blocks;
    };
    const Case cases[] = {
        {"a message of one paragraph", "Preliminary solution found.\nPlease review it.", 1},
        {"paragraphs and a list", "Heading:\n  one: a\n  other: b\n\nEnd.", 2},
        // One padded row alone is no table.
        {"a single padded line", "Status:\n  Flexural Strength   : OK", 1},
        {"rows whose colons stand at different places", "  Short  : OK\n  Longer label  : NG", 1},
        {"blank lines only", "\n\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<MessageBlock> blocks = MessageBlocksOf(c.text);
        EXPECT_EQ(blocks.size(), c.blocks);
        EXPECT_FALSE(HasColumns(blocks));
    }
    // A table between text, with no blank line around it, parts the text in two.
    const std::vector<MessageBlock> between =
        MessageBlocksOf("Before\n  a   : 1\n  bcd : 2\nAfter");
    ASSERT_EQ(between.size(), 3u);
    EXPECT_EQ(between[1].labels, (std::vector<std::string>{"a", "bcd"}));
    EXPECT_EQ(between[2].lines, std::vector<std::string>{"After"});
}

}  // namespace
}  // namespace platform::ui
