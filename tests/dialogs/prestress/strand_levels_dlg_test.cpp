// "Strand Pattern" (the level-by-level editor) on example 1: the three lists with the top level
// first, a level edited through its row of edits, the profile switch, and the checks of OK,
// which are those of the pretensioning dialog.
#include "dialogs/prestress/strand_levels_dlg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;

// Tests the "Strand Pattern" level editor on a new design that starts from example 1 with a draped
// pattern. SetUp stops the test if the app fails to start, and it checks the draped pattern that
// later tests rely on. Run loads the open design into a dialog, queues the script the toolkit
// plays when the dialog opens, and returns how the dialog ended. Calling DoModal directly leaves
// the document only read, so its fields serve as the before-values. Tests that must change the
// document go through the menu command instead.
class StrandLevelsTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
        ASSERT_EQ(Doc()->m_nPatternType, kPatternDraped);
    }
    /// The editor on the open design with `script`; returns how it ended.
    int Run(CStrandPatDlg& dlg, std::function<void(DialogDriver&)> script) {
        // CopyIn must come before DoModal so the edits and lists open on the design's values.
        dlg.CopyIn(*Doc());
        // The script must be queued before DoModal, which plays it once the dialog is up.
        toolkit.QueueDialog(std::move(script));
        return dlg.DoModal();
    }
};

TEST_F(StrandLevelsTest, ListsShowTheTopLevelFirstAndALevelIsEditedInItsRow) {
    const CKordelDoc& doc = *Doc();
    // Each list shows one line per template row, so every index below is taken against n.
    const int n = doc.m_nTemplateRowCount;
    CStrandPatDlg dlg;
    const int ended = Run(dlg, [&](DialogDriver& d) {
        const std::vector<std::string> lines = d.Items(IDC_LEVELS_STRAIGHT_LIST);
        ASSERT_EQ(static_cast<int>(lines.size()), n);
        EXPECT_EQ(lines.back().substr(0, 3), " 1\t") << "level 1 on the last line";
        EXPECT_EQ(d.TabStops(IDC_LEVELS_STRAIGHT_LIST), (std::vector<int>{18, 36, 60}));
        // The lists run top level first, so index n - 1 is level 1; the straight list opens there.
        EXPECT_EQ(d.Selection(IDC_LEVELS_STRAIGHT_LIST), n - 1) << "the bottom level";
        EXPECT_EQ(d.Selection(IDC_LEVELS_END_DRAPED_LIST), 0) << "the top level";
        EXPECT_EQ(d.Text(IDC_LEVELS_STRAIGHT_LEV), " 1");
        EXPECT_EQ(d.Text(IDC_LEVELS_STRAIGHT_QTY),
                  platform::ui::FormatDouble(std::trunc(doc.m_aEndRows[0][kRowStraightCount])));
        // One strand more in level 1, on the centreline; the line and the totals follow on
        // leaving the level.
        const double more = doc.m_aEndRows[0][kRowStraightCount] + 1;
        // Typing alone changes nothing visible; the line and the totals follow only when the level
        // is left.
        d.Type(IDC_LEVELS_STRAIGHT_QTY, platform::ui::FormatDouble(more));
        // Choosing index n - 2 (level 2) leaves level 1, which commits the typed count.
        d.Choose(IDC_LEVELS_STRAIGHT_LIST, n - 2);
        EXPECT_EQ(d.Text(IDC_LEVELS_STRAIGHT_LEV), " 2");
        EXPECT_NE(d.Items(IDC_LEVELS_STRAIGHT_LIST).back().find(FormatValue("%3.0f", more)),
                  std::string::npos);
        // The total rises by exactly the one strand added.
        EXPECT_EQ(d.Text(IDC_LEVELS_COUNT), FormatValue("%2.0f", doc.m_nStrandCount + 1));
        d.Ok();
    });
    ASSERT_EQ(ended, platform::ui::kIdOk);
    // The document was only read, so its count is still the count from before the edit.
    EXPECT_EQ(dlg.m_nStrandCount, doc.m_nStrandCount + 1);
    EXPECT_EQ(dlg.m_aDrapeRows[0][kRowStraightCount], dlg.m_aEndRows[0][kRowStraightCount])
        << "a straight strand is in both patterns";
}

TEST_F(StrandLevelsTest, StraightClearsTheDrapedStrandsAndDrapedStartsAt045) {
    CStrandPatDlg dlg;
    Run(dlg, [](DialogDriver& d) {
        d.Click(IDC_LEVELS_STRAIGHT);
        EXPECT_FALSE(d.IsEnabled(IDC_LEVELS_END_DRAPED_LIST));
        EXPECT_FALSE(d.IsEnabled(IDC_LEVELS_DRAPE_FRACTION));
        EXPECT_EQ(d.Text(IDC_LEVELS_DRAPE_FRACTION), "0");
        d.Click(IDC_LEVELS_DRAPED);
        EXPECT_TRUE(d.IsEnabled(IDC_LEVELS_DRAPE_QTY));
        EXPECT_EQ(d.Text(IDC_LEVELS_DRAPE_FRACTION), "0.45");
        d.Cancel();
    });
    // Cancel does not restore the members that the Straight click cleared, so the dialog still
    // holds zero draped counts.
    for (int r = 0; r < dlg.m_nRowCount; ++r) {
        EXPECT_EQ(dlg.m_aEndRows[r][kRowDrapedCount], 0) << r;
        EXPECT_EQ(dlg.m_aDrapeRows[r][kRowDrapedCount], 0) << r;
    }
}

TEST_F(StrandLevelsTest, OkChecksTheDrapePointAndTheCountsAsThePretensioningDialogDoes) {
    struct Case {
        const char* what;
        std::function<void(DialogDriver&)> type;
        std::vector<MsgResult> answers;
        std::string message;
    };
    // Each case types one entry and presses OK, then expects the dialog to stay open with a
    // message that starts with the given words.
    const Case cases[] = {
        {"a draped pattern at drape fraction 0",
         [](DialogDriver& d) { d.Type(IDC_LEVELS_DRAPE_FRACTION, "0"); },
         {},
         "Drape fraction: enter a number greater than 0 and at most 0.5."},
        {"a low drape fraction answered No",
         [](DialogDriver& d) { d.Type(IDC_LEVELS_DRAPE_FRACTION, "0.2"); },
         {MsgResult::No},
         kDrapeFractionLow},
        {"more draped strands at the end than at the drape point",
         [this](DialogDriver& d) {
             // The drape-point line of the lowest level with draped strands.
             const CKordelDoc& doc = *Doc();
             // Finds the lowest level whose drape-point line has draped strands; zeroing it leaves
             // more draped strands at the end than at the drape point.
             int r = 0;
             while (r < doc.m_nTemplateRowCount && doc.m_aDrapeRows[r][kRowDrapedCount] == 0) ++r;
             // Example 1 is draped, so some level must hold draped strands at the drape point.
             ASSERT_LT(r, doc.m_nTemplateRowCount);
             // The lists run top first, so row r is at index count - 1 - r; with 5 rows, row 1 is
             // index 3.
             d.Choose(IDC_LEVELS_DRAPE_LIST, doc.m_nTemplateRowCount - 1 - r);
             d.Type(IDC_LEVELS_DRAPE_QTY, "0");
         },
         {},
         kUnequalPatterns},
        {"more strands than the level holds",
         [](DialogDriver& d) { d.Type(IDC_LEVELS_STRAIGHT_QTY, "500"); },
         {},
         "Level 1: 500 straight strands at the girder end are more than"},
        // Level 1 of example 1 holds 12 positions, the first pair kept for the draped strands
        // passing there: five pairs and one strand on the centreline.
        {"two strands in one place of the template",
         [](DialogDriver& d) { d.Type(IDC_LEVELS_STRAIGHT_QTY, "12"); },
         {},
         "Level 1 takes at most 11 straight strands at the girder end: with 12, two strands "
         "would stand in one place of the strand template."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        // Answers are queued for the yes/no prompts; a No to the low drape fraction keeps the
        // dialog open.
        for (MsgResult a : c.answers) host.QueueAnswer(a);
        CStrandPatDlg dlg;
        bool ended = true;
        Run(dlg, [&](DialogDriver& d) {
            c.type(d);
            d.Ok();
            // If the refusal kept the dialog open, Cancel closes it so DoModal can return.
            ended = d.Ended();
            if (!ended) d.Cancel();
        });
        EXPECT_FALSE(ended);
        ASSERT_FALSE(Messages().empty());
        // Only the start of the message is compared, because some messages go on with values not
        // fixed here.
        EXPECT_EQ(Messages().front().substr(0, c.message.size()), c.message);
    }
}

TEST_F(StrandLevelsTest, AMetricDesignIsEditedInMetresAndStoredInInches) {
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    // Save As writes the metric design once, giving the bytes to compare against later.
    const std::string path = temp / "metric-levels.kdx";
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    const std::string bytes = ReadFileBytes(path);
    // Unlike Run, this goes through the menu command, so an accepted OK writes back into the open
    // document.
    const auto editor = [&](std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog([script](DialogDriver& d) {
            script(d);
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
        ASSERT_TRUE(Choose(ID_INPUT_STRAND_PATTERN));
    };
    // Taken before any edit, in inches, for the unchanged-level check at the end.
    const double bottom = doc.m_aEndRows[0][kRowStraightElevation];  // in
    editor([&](DialogDriver& d) {
        const auto& dlg = static_cast<const CStrandPatDlg&>(d.Target());
        // The dialog holds metres, so the inch value times 0.0254 is expected exactly.
        EXPECT_EQ(dlg.m_aEndRows[0][kRowStraightElevation], bottom * 0.0254) << "held as shown";
        EXPECT_EQ(d.Text(IDC_LEVELS_STRAIGHT_ELEV), FormatValue("%6.3f", bottom * 0.0254));
    });
    // An OK with nothing typed must convert back to the same inches, bit for bit, or the saved
    // bytes differ.
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "OK on what was shown stores the same design";

    // The drape-point elevation of the bottom level typed in metres: 0.3 m, 11.81 in, clear of
    // the draped strands the levels above hold there at 4, 6 and 8 in.
    const int levels = doc.m_nTemplateRowCount;
    editor([&](DialogDriver& d) {
        // Index levels - 1 is the bottom level, since the list is top first.
        d.Choose(IDC_LEVELS_DRAPE_LIST, levels - 1);
        d.Type(IDC_LEVELS_DRAPE_ELEV, "0.3");
    });
    // The typed metres are stored as 0.3 / 0.0254, about 11.81 in.
    EXPECT_EQ(doc.m_aDrapeRows[0][kRowDrapedElevation], 0.3 / 0.0254);
    // Editing the drape point leaves the straight elevation at the end unchanged.
    EXPECT_EQ(doc.m_aEndRows[0][kRowStraightElevation], bottom);
}

TEST_F(StrandLevelsTest, OkRefusesAPullOrAnElevationOutsideItsRange) {
    const Refusal cases[] = {
        {"a balance pull above 0.75 fpu", IDC_LEVELS_BALANCE_PULL, "0.9",
         "Balance pull fraction: enter a number between 0.5 and 0.75."},
        // The level lies within the section, 72 in high.
        {"a drape point below the girder", IDC_LEVELS_DRAPE_ELEV, "-3",
         "Elevation at the drape point: enter a number between 0 and 72 in."},
        {"a drape point above the girder", IDC_LEVELS_DRAPE_ELEV, "72.5",
         "Elevation at the drape point: enter a number between 0 and 72 in."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_STRAND_PATTERN, c);
    // In metres at the three places of the "Elev,m" column, the height rounded into the range:
    // 72 in = 1.8288 m, at most 1.828 m.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(ID_INPUT_STRAND_PATTERN,
                  {"a drape point below the girder, metric", IDC_LEVELS_DRAPE_ELEV, "-0.1",
                   "Elevation at the drape point: enter a number between 0 and 1.828 m."});
}

TEST_F(StrandLevelsTest, DesignPatternRunsTheDesignWithTheConstraintsAsked) {
    CKordelDoc& doc = *Doc();
    CStrandPatDlg dlg;
    Run(dlg, [&](DialogDriver& d) {
        // Queued before the click, because Design opens the constraints dialog inside the editor.
        toolkit.QueueDialog([](DialogDriver& c) {
            c.Click(IDC_CONSTRAINT_INCLUDE_TOP);
            c.Type(IDC_CONSTRAINT_TOP_COUNT, "2");
            c.Ok();
        });
        d.Click(IDC_LEVELS_DESIGN);
        // The constraints asked go into the document as soon as the design runs, even though the
        // editor is then cancelled.
        EXPECT_EQ(doc.m_bDesignIncludeTopStrands, 1);
        EXPECT_EQ(doc.m_dDesignTopStrandCount, 2);
        // The count shown is the count the design produced and stored in the document.
        EXPECT_EQ(d.Text(IDC_LEVELS_COUNT), FormatValue("%2.0f", doc.m_nStrandCount));
        d.Cancel();
    });
    // The flag stays set on the dialog after Cancel.
    EXPECT_EQ(dlg.m_bDesignRan, 1);
}

TEST_F(StrandLevelsTest, TheConstraintsDialogStartsClearedEveryTime) {
    // Pattern types 1 and 2 each get a fresh dialog; only type 2 enables the touching spacing.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        CStrandPatParamDlg dlg;
        dlg.m_nPatternType = type;
        host.ClearMessages();
        toolkit.QueueDialog([type](DialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(IDC_CONSTRAINT_SPACING_TOUCHING), type == 2);
            EXPECT_TRUE(d.IsChecked(IDC_CONSTRAINT_SPACING_TEMPLATE));
            EXPECT_FALSE(d.IsEnabled(IDC_CONSTRAINT_TOP_COUNT));
            d.Click(IDC_CONSTRAINT_INCLUDE_TOP);
            EXPECT_TRUE(d.IsEnabled(IDC_CONSTRAINT_TOP_COUNT));
            EXPECT_TRUE(d.IsEnabled(IDC_CONSTRAINT_TOP_COUNT_LABEL));
            // 100 is refused and keeps the dialog open; 99.9 is then accepted, so a fractional
            // count within range is taken.
            d.Type(IDC_CONSTRAINT_TOP_COUNT, "100");
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "100 is beyond the count's range";
            d.Type(IDC_CONSTRAINT_TOP_COUNT, "99.9");
            if (type == 2) d.Click(IDC_CONSTRAINT_SPACING_TOUCHING);
            d.Ok();
        });
        ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
        EXPECT_EQ(dlg.m_dTopStrandCount, 99.9);
        EXPECT_EQ(dlg.m_nDrapedSpacing, type == 2 ? kDrapedTouching : kDrapedPerTemplate);
        // The only message is the refusal of 100; the accepted OK adds none.
        EXPECT_EQ(Messages().size(), 1u);
    }
}

}  // namespace
}  // namespace kordel::test
