// The layout of a message box's text: a design tool's status lines, padded to one column, become
// a table of label and value; the paragraphs and the lists of checks around them stay lines of
// text, wrapped at blanks, what folds off an item of a list under the item's text; lines that
// only happen to share a colon's place do not make a table. And the box's place on the screen: a
// message taller than the screen scrolls within a box as tall as the work area, its buttons in
// view. And its keys: Ctrl+A selects the whole text, as in a text view, and Ctrl+C copies it.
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
    EXPECT_EQ(blocks[1].labels, (std::vector<std::string>{"Release Tension (Lt, DepPt)",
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

// Every character 6 pixels wide, as a fixed-pitch font would measure it.
int SixPixelsEach(const std::string& s) {
    return 6 * static_cast<int>(s.size());
}

TEST(MessageLayoutTest, ListItemsFoldUnderTheirOwnTextAndParagraphsAtTheMargin) {
    // 20 characters wide (120 pixels). The paragraph's lines start at the margin; an item of a
    // list ("  " in) folds four blanks in, under its text; the table keeps its rows whole.
    const std::string text =
        "The design breaks 2 rules; mend each:\n"
        "  Geometry: Height is 0 in\n"
        "  Materials: f'ci is above f'c\n"
        "\n"
        "Status:\n"
        "  Release Tension (Lt, DepPt)    : OK\n"
        "  Final Tension (mid-span)       : NG";
    const std::vector<MessageBlock> blocks = MessageBlocksOf(text, 120, SixPixelsEach);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].lines, (std::vector<std::string>{
                                   "The design breaks 2",  // 19 characters
                                   "rules; mend each:",
                                   "  Geometry: Height",  // 18, " is" would make 21
                                   "    is 0 in",
                                   "  Materials: f'ci is",  // 20
                                   "    above f'c",
                               }));
    EXPECT_EQ(blocks[1].lines, std::vector<std::string>{"Status:"});
    EXPECT_EQ(blocks[2].kind, Kind::Columns);
    EXPECT_EQ(blocks[2].labels, (std::vector<std::string>{"Release Tension (Lt, DepPt)",
                                                          "Final Tension (mid-span)"}));
}

/// A work area of 1280 x 960 below a panel 40 high.
constexpr Rect kWorkArea{0, 40, 1280, 1000};

/// A box of `whole` around `text` pixels of text: its buttons 54 from its bottom edge, its
/// scroll bar 14 wide, 60 pixels of text at least.
MessageBoxSizes BoxOf(Size whole, int text) {
    MessageBoxSizes sizes;
    sizes.whole = whole;
    sizes.text = text;
    sizes.buttons = 54;
    sizes.scrollBar = 14;
    sizes.leastText = 60;
    return sizes;
}

TEST(MessageLayoutTest, ABoxStandsOverItsOwnerWithinTheWorkArea) {
    // A box of 400 x 300 around 200 of text.
    const MessageBoxSizes sizes = BoxOf({400, 300}, 200);
    struct Case {
        const char* what;
        Rect owner;
        Rect frame;
    };
    const Case cases[] = {
        // (1280 - 400) / 2 = 440; 40 + (960 - 300) / 2 = 370.
        {"no owner: the middle of the work area", {}, {440, 370, 840, 670}},
        // 100 + (600 - 400) / 2 = 200; 100 + (500 - 300) / 2 = 200.
        {"centred over its owner", {100, 100, 700, 600}, {200, 200, 600, 500}},
        // Over an owner in the lower right corner it would end at 1300 x 1050: moved in.
        {"moved in from the right and the bottom", {1000, 800, 1400, 1000}, {880, 700, 1280, 1000}},
        // Over an owner above the work area's top it would start at y 0, above the panel.
        {"moved below the panel", {-300, 0, 100, 200}, {0, 40, 400, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MessageBoxPlace place = PlaceMessageBox(sizes, c.owner, kWorkArea);
        EXPECT_EQ(place.frame, c.frame);
        EXPECT_FALSE(place.scrolls);
        EXPECT_EQ(place.textView, 200) << "the whole text in view";
        EXPECT_EQ(place.buttons,
                  (Rect{c.frame.left, c.frame.bottom - 54, c.frame.right, c.frame.bottom}));
    }
}

TEST(MessageLayoutTest, AMessageTallerThanTheWorkAreaScrollsWithItsButtonsInView) {
    // 2000 pixels of text in a box 2100 high (100 around the text: title bar, margins,
    // buttons) on a work area 960 high: 860 of text in view, the box 960 high from the work
    // area's top, 14 wider for the scroll bar.
    MessageBoxSizes sizes = BoxOf({600, 2100}, 2000);
    const MessageBoxPlace place = PlaceMessageBox(sizes, Rect{100, 100, 1100, 900}, kWorkArea);
    EXPECT_TRUE(place.scrolls);
    EXPECT_EQ(place.textView, 860);
    // 100 + (1000 - 614) / 2 = 293.
    EXPECT_EQ(place.frame, (Rect{293, 40, 907, 1000}));
    EXPECT_EQ(place.buttons, (Rect{293, 946, 907, 1000})) << "at the work area's bottom";

    // A work area that leaves less than the least text: the least text, the box from the top.
    const MessageBoxPlace small = PlaceMessageBox(sizes, {}, Rect{0, 0, 800, 120});
    EXPECT_TRUE(small.scrolls);
    EXPECT_EQ(small.textView, 60);
    EXPECT_EQ(small.frame, (Rect{93, 0, 707, 160}));

    // A box as high as the work area, and no higher, does not scroll.
    sizes.whole.cy = 960;
    EXPECT_FALSE(PlaceMessageBox(sizes, {}, kWorkArea).scrolls);
    // One wider than the work area stands at its left edge.
    sizes.whole.cx = 1500;
    EXPECT_EQ(PlaceMessageBox(sizes, {}, kWorkArea).frame.left, 0);
}

// The keys act on the whole text wherever the focus is: Page Up and Page Down alone scroll a
// text that scrolls; Ctrl+A selects all of it, as a text view does, in a short message too;
// Ctrl+C (or Ctrl+Insert) copies the whole of it while it is all selected, and passes on to the
// part that holds a selection of its own otherwise. Every other key goes to the button that has
// the focus.
TEST(MessageLayoutTest, CtrlASelectsTheWholeTextAndCtrlCThenCopiesIt) {
    struct Case {
        const char* what;
        int key;
        unsigned modifiers;
        bool scrolls, allSelected;
        MessageKey action;
    };
    const Case cases[] = {
        {"Ctrl+A", 'A', kModCtrl, false, false, MessageKey::SelectAll},
        {"Ctrl+A, all selected", 'A', kModCtrl, true, true, MessageKey::SelectAll},
        {"Ctrl+C, all selected", 'C', kModCtrl, false, true, MessageKey::CopyAll},
        {"Ctrl+Insert, all selected", kKeyInsert, kModCtrl, true, true, MessageKey::CopyAll},
        {"Ctrl+C, a part selected", 'C', kModCtrl, false, false, MessageKey::Pass},
        {"Ctrl+Shift+A", 'A', kModCtrl | kModShift, false, false, MessageKey::Pass},
        {"A", 'A', kModNone, false, false, MessageKey::Pass},
        {"Alt+A", 'A', kModAlt, false, false, MessageKey::Pass},
        {"Page Down", kKeyPageDown, kModNone, true, false, MessageKey::PageDown},
        {"Page Up", kKeyPageUp, kModNone, true, true, MessageKey::PageUp},
        {"Page Up, all in view", kKeyPageUp, kModNone, false, false, MessageKey::Pass},
        {"Ctrl+Page Up", kKeyPageUp, kModCtrl, true, false, MessageKey::Pass},
        {"Return", kKeyReturn, kModNone, true, true, MessageKey::Pass},
        {"Escape", kKeyEscape, kModNone, false, true, MessageKey::Pass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxKey(c.key, c.modifiers, c.scrolls, c.allSelected), c.action) << c.what;
}

}  // namespace
}  // namespace platform::ui
