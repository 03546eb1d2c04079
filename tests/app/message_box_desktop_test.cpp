// The program's message boxes as a user meets them, laid out by the headless backend part for
// part as the windowed one lays them out: a message taller than the screen keeps every word,
// its text scrolling within a box that stands in the screen's work area with its buttons in
// view; what folds off a rule of a list stands under the rule's own text, as in the views; a
// short message stands whole, as it always did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/prestress/debonding_dlg.h"
#include "engine/checks/load_tables.h"
#include "platform/file_io.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::HeadlessMessageBox;
using platform::ui::MessageBlock;
using platform::ui::Rect;

/// The words of `text`, in order.
std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// The words `box` shows, in order: its lines, and each row of a table as "label : value".
std::vector<std::string> WordsShown(const HeadlessMessageBox& box) {
    std::string text;
    for (const MessageBlock& block : box.blocks) {
        for (const std::string& line : block.lines) text += line + "\n";
        for (std::size_t r = 0; r < block.labels.size(); ++r)
            text += block.labels[r] + " : " + block.values[r] + "\n";
    }
    return WordsOf(text);
}

/// The blanks `line` starts with.
std::size_t IndentOf(const std::string& line) {
    return std::min(line.find_first_not_of(' '), line.size());
}

class MessageBoxTest : public DesktopTest {
  protected:
    /// A screen 1000 pixels high, a panel of 32 across its top.
    static constexpr Rect kWorkArea{0, 32, 1280, 1000};

    void SetUp() override {
        ASSERT_TRUE(Start());
        toolkit.SetWorkArea(kWorkArea);
    }

    /// Each line a text block of `box` shows is a paragraph's (at the margin), an item of a
    /// list (two blanks in) or what folds off an item (four blanks in, after the item or
    /// another such line); returns how many fold off an item.
    static int ExpectListsHang(const HeadlessMessageBox& box) {
        int folded = 0;
        for (const MessageBlock& block : box.blocks) {
            for (std::size_t i = 0; i < block.lines.size(); ++i) {
                const std::size_t indent = IndentOf(block.lines[i]);
                EXPECT_TRUE(indent == 0 || indent == 2 || indent == 4) << block.lines[i];
                if (indent != 4) continue;
                ++folded;
                EXPECT_TRUE(i > 0 && IndentOf(block.lines[i - 1]) >= 2)
                    << "\"" << block.lines[i] << "\" folds off no item of a list";
            }
        }
        return folded;
    }

    /// The box stands in the work area, its buttons at its bottom, in view.
    static void ExpectInTheWorkArea(const HeadlessMessageBox& box) {
        const Rect& frame = box.place.frame;
        EXPECT_GE(frame.left, kWorkArea.left);
        EXPECT_GE(frame.top, kWorkArea.top);
        EXPECT_LE(frame.right, kWorkArea.right);
        EXPECT_LE(frame.bottom, kWorkArea.bottom);
        EXPECT_EQ(box.place.buttons.bottom, frame.bottom);
        EXPECT_GT(box.place.buttons.Height(), platform::ui::HeadlessToolkit::kMessageButton);
    }
};

// The debonding design on example 2 with a 90 ft girder, stripping checked, f'ci 3 ksi and its
// 29 strands 18 and 11 in its two lowest rows (Debonding Pattern and Detensioning, Design...,
// OK): the search finds no pattern that passes and lists the checks it broke and those still
// failing, more lines than a screen 1000 pixels high holds. Every word is in the box, whose text
// scrolls within the work area; the checks that fold stand under their own text. The design is
// the one of the message's screenshot (scripts/debond_screenshots.sh), kept in
// tests/app/golden/debond_long_message.kdx (written with KORDEL_UPDATE_GOLDEN=1).
TEST_F(MessageBoxTest, TheLongDebondingMessageScrollsWithinTheScreenKeepingEveryWord) {
    NewExampleDesign(2);
    CKordelDoc& doc = *Doc();
    for (int r = 0; r < kMaxPatternRows; ++r)
        doc.m_aEndRows[r][kRowStraightCount] = doc.m_aEndRows[r][kRowDrapedCount] =
            doc.m_aDrapeRows[r][kRowStraightCount] = doc.m_aDrapeRows[r][kRowDrapedCount] = 0;
    for (const auto& [row, n] : {std::pair{0, 18}, std::pair{1, 11}})
        doc.m_aEndRows[row][kRowStraightCount] = doc.m_aDrapeRows[row][kRowStraightCount] = n;
    doc.RebuildStrandGroups();
    for (int g = 0; g < doc.m_nStrandGroupCount; ++g) doc.m_aStrandGroup[g][kGroupDebondEnd] = 0;
    for (const LayoutFitNote& note : SetLoadTableSpan(doc, 89))
        ADD_FAILURE() << "the girder's layout could not follow: " << note.text;
    ASSERT_EQ(doc.m_dGirderLength, 90.0);
    doc.m_bCheckStripping = 1;
    doc.m_dBeamFci = 3.0;  // ksi
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();
    const std::vector<std::uint8_t> bytes = DesignBytes();
    const std::string fixture =
        std::string(KORDEL_SOURCE_DIR) + "/tests/app/golden/debond_long_message.kdx";
    ExpectFixtureIsDesign(fixture, bytes);
    host.ClearMessages();
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_TRUE(d.Click(IDC_DEBOND_DESIGN));
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });  // the design's constraints
    ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
    ASSERT_EQ(host.Messages().size(), 1u);
    const platform::HeadlessHost::Message& message = host.Messages()[0];
    ASSERT_NE(message.text.find("Case E: PS+Bm t"), std::string::npos)
        << "the message lists the stripping check of case E, the last the issue lost\n"
        << message.text;

    const HeadlessMessageBox box = toolkit.LayOutMessageBox(message);
    EXPECT_EQ(WordsShown(box), WordsOf(message.text)) << "every word, in order";
    EXPECT_GT(ExpectListsHang(box), 0) << "long checks fold under their own text";
    EXPECT_TRUE(box.place.scrolls);
    EXPECT_GT(box.text.cy, kWorkArea.Height()) << "more text than the screen holds";
    EXPECT_EQ(box.place.frame.Height(), kWorkArea.Height()) << "the box as tall as the room";
    EXPECT_LT(box.place.textView, box.text.cy);
    ExpectInTheWorkArea(box);
}

// A held design's opening message: the rules it breaks, a line each, those longer than the box
// folding under their own text as the views fold them, then the paragraph that says what
// waits; all of it in view at once.
TEST_F(MessageBoxTest, AHeldDesignsRulesFoldUnderTheirOwnTextAsInTheViews) {
    NewDesign();
    host.ClearMessages();
    Open(HeldDesignFixture());
    ASSERT_NE(Doc(), nullptr);
    ASSERT_EQ(host.Messages().size(), 1u);
    const HeadlessMessageBox box = toolkit.LayOutMessageBox(host.Messages()[0]);
    ASSERT_EQ(box.blocks.size(), 2u) << "the rules, then the paragraph after a blank line";
    EXPECT_EQ(UnfoldedText(box.blocks[0].lines), Doc()->HeldBy())
        << "folded as the views fold it, every character kept";
    EXPECT_GT(ExpectListsHang(box), 0) << "each rule is longer than the box is wide";
    EXPECT_EQ(IndentOf(box.blocks[1].lines.back()), 0u) << "the paragraph folds at the margin";
    EXPECT_FALSE(box.place.scrolls);
    EXPECT_EQ(box.place.textView, box.text.cy);
    ExpectInTheWorkArea(box);
}

// A short message (the design's constraints refusing a step of 0): all in view, in the middle
// of the work area, as it always stood.
TEST_F(MessageBoxTest, AShortMessageStandsWhole) {
    NewDesign();
    host.ClearMessages();
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_DEBOND_DESIGN);
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_DEBOND_INCREMENT, "0");
        d.Ok();
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
    ASSERT_EQ(host.Messages().size(), 1u);
    const HeadlessMessageBox box = toolkit.LayOutMessageBox(host.Messages()[0]);
    EXPECT_EQ(WordsShown(box), WordsOf(host.Messages()[0].text));
    EXPECT_FALSE(box.place.scrolls);
    EXPECT_EQ(box.place.textView, box.text.cy);
    // Centred: as far from the work area's left as from its right.
    EXPECT_LE(std::abs((box.place.frame.left - kWorkArea.left) -
                       (kWorkArea.right - box.place.frame.right)),
              1);
    ExpectInTheWorkArea(box);
}

}  // namespace
}  // namespace kordel::test
