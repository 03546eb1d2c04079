// "Debonding Pattern and Detensioning", opened from the Input menu: the group list with the top
// line and the two edits of the selected group, the totals against the limits, Clear, the
// preliminary design through "Debonding Design Constraints", the detensioning switch and
// sequence, the refusal of a pattern debonded throughout, a metric design, and Cancel.
#include "dialogs/prestress/debonding_dlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dialogs/prestress/detension_sequence_dlg.h"
#include "document/filled_design.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;

// Formats a group number as the dialog's label does: "%2.0d" pads to two characters, for example 1
// gives " 1" and 12 gives "12".
std::string FormatGroup(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%2.0d", number);
    return text;
}

// Each test starts the application in `SetUp` and opens the debonding dialog from its menu
// command.
class DebondingDlgTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    /// Example 2 (31 straight strands, 7 of the bottom row of 23 debonded 5 ft at the ends).
    void Example2() {
        // Messages from creating the design are cleared, so tests count only the messages the
        // dialog produces.
        NewDesign(IDC_SEED_ADJACENT_BOX);
        ASSERT_NE(Doc(), nullptr);
        host.ClearMessages();
    }
    // The script must be queued before the menu command runs, because the command opens the modal
    // dialog that plays it.
    void Debonding(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
    }
    /// The group debonded at the ends first, and one that is not.
    int FirstDebonded() const {
        const CKordelDoc& d = *app->GetDocument();
        for (int g = 0; g < d.m_nStrandGroupCount; ++g)
            if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0.0) return g;
        return -1;
    }
    // Returns the 0-based index of the first group with no end debonding, or -1 when every group
    // is debonded.
    int FirstBonded() const {
        const CKordelDoc& d = *app->GetDocument();
        for (int g = 0; g < d.m_nStrandGroupCount; ++g)
            if (d.m_aStrandGroup[g][kGroupDebondEnd] == 0.0) return g;
        return -1;
    }
};

TEST_F(DebondingDlgTest, TheListTheTopLineAndTheTotals) {
    Example2();
    const CKordelDoc& doc = *Doc();
    const int groups = doc.m_nStrandGroupCount;
    Debonding([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Debonding Pattern and Detensioning");
        const std::vector<std::string> lines = d.Items(IDC_DEBOND_GROUPS);
        ASSERT_EQ(static_cast<int>(lines.size()), groups);
        // The seven tab stops split each line into the group number and seven columns.
        EXPECT_EQ(d.TabStops(IDC_DEBOND_GROUPS),
                  (std::vector<int>{20, 42, 72, 110, 140, 175, 205}));
        const StrandGroup& g0 = doc.m_aStrandGroup[0];
        char line[160];
        // The expected line is built from group 0's stored values with the list's own formats, so
        // it follows the design rather than fixed text. Only the pull fraction shows four
        // decimals.
        std::snprintf(line, sizeof line, " 1\t%2.0f\t%6.3f\t%6.3f\t%6.3f\t%6.3f\t%6.4f\t%6.3f",
                      g0[kGroupStrands], g0[kGroupElevationEnd], g0[kGroupElevationDrape],
                      g0[kGroupDebondEnd], g0[kGroupDebondMid], g0[kGroupPullFraction],
                      g0[kGroupLocation]);
        EXPECT_EQ(lines[0], line);
        // Group 1 is current on opening, so the edits show its values.
        EXPECT_EQ(d.Selection(IDC_DEBOND_GROUPS), 0);
        EXPECT_EQ(d.Text(IDC_DEBOND_GROUP), " 1");
        // 7 of 31 strands debonded: 22.6 %; all 7 in the bottom row of 23: 30.4 %; 2 x 7 x 5 ft.
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_COUNT), "  7");
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_PERCENT), "= 22.6%  (Limit= 25%)");
        EXPECT_EQ(d.Text(IDC_DEBOND_ROW_COUNT), "  7");
        EXPECT_EQ(d.Text(IDC_DEBOND_ROW_PERCENT), "= 30.4%  (Limit= 40%)");
        EXPECT_EQ(d.Text(IDC_DEBOND_LENGTH), "  70.0");
        EXPECT_EQ(d.Text(IDC_DEBOND_ELEVATION_LABEL), "Elevation,in");
        d.Cancel();
    });
}

TEST_F(DebondingDlgTest, TheEditsGoToTheGroupTheyShow) {
    Example2();
    const int last = Doc()->m_nStrandGroupCount - 1;
    ASSERT_GT(last, 0);
    // A snapshot of every group, used to show that the groups not edited are left as they were.
    const StoredGroups before(*Doc());
    Debonding([&](DialogDriver& d) {
        // Group 1's End and Mid are typed, then another group chosen: group 1's line shows them.
        EXPECT_TRUE(d.Type(IDC_DEBOND_END, "2.5"));
        EXPECT_TRUE(d.Type(IDC_DEBOND_MID, "0"));
        // Choosing another group stores group 1's edits and rewrites group 1's line.
        EXPECT_TRUE(d.Choose(IDC_DEBOND_GROUPS, last));
        // The End and Mid columns are found in their "%6.3f" form within group 1's line.
        EXPECT_NE(d.Items(IDC_DEBOND_GROUPS)[0].find("\t 2.500\t 0.000\t"), std::string::npos);
        // The label shows the chosen index plus one.
        EXPECT_EQ(d.Text(IDC_DEBOND_GROUP), FormatGroup(last + 1));
        // After a group is chosen the focus is on its End edit, so typing goes there first.
        EXPECT_EQ(d.FocusId(), IDC_DEBOND_END);
        EXPECT_TRUE(d.Type(IDC_DEBOND_MID, "10"));
        EXPECT_TRUE(d.Ok()) << "OK stores the edits of the group shown, no other choice needed";
        EXPECT_TRUE(d.Ended());
    });
    const CKordelDoc& doc = *Doc();
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupDebondEnd], 2.5);
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupDebondMid], 0.0);
    EXPECT_EQ(doc.m_aStrandGroup[last][kGroupDebondMid], 10.0);
    // The last group's End was not typed, so it keeps its stored value.
    EXPECT_EQ(doc.m_aStrandGroup[last][kGroupDebondEnd],
              before.m_aStrandGroup[last][kGroupDebondEnd]);
    // The groups between the first and the last were never shown and must match the snapshot
    // exactly.
    for (int g = 1; g < last; ++g)
        EXPECT_EQ(doc.m_aStrandGroup[g], before.m_aStrandGroup[g]) << "group " << g;
    // OK with edits marks the document as modified.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DebondingDlgTest, ADebondedLengthIsRangedByTheGirderAndTheGroupKept) {
    Example2();  // a 96 ft girder: a strand debonded from each end keeps less than 48 ft each
    // Each entry names the case, the edit, the text typed and the expected message. The last entry
    // also runs a script first, which types End as 5.
    const Refusal cases[] = {
        {"a negative length at the end", IDC_DEBOND_END, "-5",
         "Debonded length at the end: enter a number at least 0 and less than 48 ft."},
        {"a negative length at midspan", IDC_DEBOND_MID, "-1",
         "Debonded length at midspan: enter a number at least 0 and less than 48 ft."},
        {"600 ft on a 96 ft girder", IDC_DEBOND_END, "600",
         "Debonded length at the end: enter a number at least 0 and less than 48 ft."},
        {"half the girder from each end", IDC_DEBOND_END, "48",
         "Debonded length at the end: enter a number at least 0 and less than 48 ft."},
        // End and Mid together leave the strand no bonded length.
        {"End and Mid meeting", IDC_DEBOND_MID, "43",
         "Group 1: debonded 5 ft from each end and 43 ft either side of mid-length leaves no "
         "bonded length of the 96 ft girder; End + Mid is less than 48 ft.",
         [](DialogDriver& d) { d.Type(IDC_DEBOND_END, "5"); }},
    };
    // Half of 96 ft is 48 ft, and the bound is strict, so 48 is refused as well as 600. End and
    // Mid sum 5 + 43 = 48, which also fails.
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_DEBONDING, c);
    // A metric design: the range in metres.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(ID_INPUT_DEBONDING,
                  {"a metric length past mid-length", IDC_DEBOND_END, "20",
                   "Debonded length at the end: enter a number at least 0 and less than 14.63 "
                   "m."});
    // US units are restored so the checks after it run in feet.
    Doc()->m_nUnits = kUnitsUS;
    // Choosing another group with the entry refused stays on the group shown.
    host.ClearMessages();
    // With a refused entry, choosing index 1 (label " 2") is turned down. The label stays " 1",
    // group 1's label.
    Debonding([](DialogDriver& d) {
        d.Type(IDC_DEBOND_END, "-5");
        d.Choose(IDC_DEBOND_GROUPS, 1);
        EXPECT_EQ(d.Text(IDC_DEBOND_GROUP), FormatGroup(1));
        EXPECT_EQ(d.FocusId(), IDC_DEBOND_END);
        d.Cancel();
    });
    // A single message: the refused choice reports once, and Cancel adds none.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DebondingDlgTest, MidDebondingCountsInTheLengthOnly) {
    Example2();
    // A group with no end debonding, so any debonding it gets comes from Mid alone.
    const int bonded = FirstBonded();
    Debonding([&](DialogDriver& d) {
        ASSERT_TRUE(d.Choose(IDC_DEBOND_GROUPS, bonded));
        EXPECT_TRUE(d.Type(IDC_DEBOND_MID, "10"));
        // Another line chosen: the totals are worked out with the stored Mid.
        ASSERT_TRUE(d.Choose(IDC_DEBOND_GROUPS, 0));
        const double n = Doc()->m_aStrandGroup[bonded][kGroupStrands];
        char length[32];
        // Mid debonding counts on both sides of mid-length: a group of 2 strands with Mid 10 adds
        // 2 x 2 x 10 = 40, giving 110.0 from 70.
        std::snprintf(length, sizeof length, "%6.1f", 70.0 + n * 2.0 * 10.0);
        EXPECT_EQ(d.Text(IDC_DEBOND_LENGTH), length);
        // The strand counts stay at 7, because Mid debonding counts toward the length only.
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_COUNT), "  7");
        EXPECT_EQ(d.Text(IDC_DEBOND_ROW_COUNT), "  7");
        d.Cancel();
    });
}

TEST_F(DebondingDlgTest, ClearAsksFirst) {
    Example2();
    const StoredGroups before(*Doc());
    Debonding([&](DialogDriver& d) {
        // The answer is queued before the click, because the question is asked during the click.
        host.QueueAnswer(MsgResult::No);
        EXPECT_TRUE(d.Click(IDC_DEBOND_CLEAR));
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_COUNT), "  7") << "No: nothing cleared";
        host.QueueAnswer(MsgResult::Yes);
        EXPECT_TRUE(d.Click(IDC_DEBOND_CLEAR));
        // After Yes every group's End and Mid are zero, so the counts and the "%6.1f" length drop
        // to zero.
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_COUNT), "  0");
        EXPECT_EQ(d.Text(IDC_DEBOND_LENGTH), "   0.0");
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_PERCENT), "=  0.0%  (Limit= 25%)");
        EXPECT_EQ(d.Selection(IDC_DEBOND_GROUPS), 0);
        d.Ok();
    });
    ASSERT_EQ(Messages().size(), 2u);
    // The first question is the one answered No; the second, answered Yes, is the same question.
    EXPECT_EQ(Messages()[0], CDebondingDlg::kClearQuestion);
    const CKordelDoc& doc = *Doc();
    for (int g = 0; g < doc.m_nStrandGroupCount; ++g) {
        EXPECT_EQ(doc.m_aStrandGroup[g][kGroupDebondEnd], 0.0) << g;
        EXPECT_EQ(doc.m_aStrandGroup[g][kGroupDebondMid], 0.0) << g;
    }
    EXPECT_EQ(doc.m_anDebondFlags[kDebondFlagEnd], 0) << "the analysis saw the cleared pattern";
}

TEST_F(DebondingDlgTest, EveryStrandDebondedIsRefusedAndCancelChangesNothing) {
    Example2();
    // The design is saved, every group is debonded 5 ft, the analysis is rerun, and the design is
    // saved again. That second file is the reference for comparing after Cancel.
    const std::string path = temp / "debond.kdx";
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    for (int g = 0; g < Doc()->m_nStrandGroupCount; ++g)
        Doc()->m_aStrandGroup[g][kGroupDebondEnd] = 5.0;
    Doc()->RunAnalysis();
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    const std::string saved = ReadFileBytes(path);
    host.ClearMessages();
    Debonding([&](DialogDriver& d) {
        // OK is refused because every strand is debonded.
        EXPECT_TRUE(d.Ok());
        EXPECT_FALSE(d.Ended()) << "the dialog stays open";
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Cannot debond 100% of strands.");
        // The refusal is shown as an error, not as a question or a note.
        EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Error);
        // Some edits, the detensioning switch and Cancel.
        d.Type(IDC_DEBOND_END, "0");
        d.Click(IDC_DEBOND_CHECK_DETENSIONING);
        // Cancel discards the End edit and the detensioning switch, so the design and its file
        // stay as saved.
        d.Cancel();
    });
    EXPECT_FALSE(Doc()->IsModified());
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    // Saving again gives the same bytes, showing nothing in the design changed.
    EXPECT_EQ(ReadFileBytes(path), saved);
}

TEST_F(DebondingDlgTest, DesignThroughTheConstraintsDialog) {
    NewDesign();  // example 1
    CKordelDoc& doc = *Doc();
    const std::string path = temp / "debond-design.kdx";
    // The design starts with a 5 ft debonding step, which Cancel must bring back.
    ASSERT_EQ(doc.m_dDebondLengthStep, 5.0);
    // A tight release tension limit, -0.03 sqrt(f'ci): the upper groups tip the top fibre.
    doc.m_dReleaseTensionCoef = -0.03;
    doc.m_nReleaseTensionLimit = 0;
    doc.RunAnalysis();
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    const auto saved = ReadFileBytes(path);
    host.ClearMessages();
    Debonding([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DEBOND_TOTAL_COUNT), "  0");
        // The constraints dialog opens from within the debonding dialog when Design is clicked, so
        // its script is queued before the click.
        toolkit.QueueDialog([&](DialogDriver& c) {
            EXPECT_EQ(c.Caption(), "Debonding Design Constraints");
            EXPECT_EQ(c.Text(IDC_DEBOND_INCREMENT_LABEL), "Debonding increment,ft:");
            EXPECT_EQ(c.Text(IDC_DEBOND_INCREMENT), "5");
            // Zero, a negative step and one above 1000 ft are each refused, and each leaves a
            // message.
            for (const char* step : {"0", "-2", "1200"}) {
                c.Type(IDC_DEBOND_INCREMENT, step);
                EXPECT_TRUE(c.Ok());
                EXPECT_FALSE(c.Ended()) << step << " ft: a step that never gets on is refused";
                EXPECT_EQ(c.FocusId(), IDC_DEBOND_INCREMENT);
            }
            // A step of 4 is accepted, and the preliminary design runs with it.
            c.Type(IDC_DEBOND_INCREMENT, "4");
            c.Ok();
        });
        EXPECT_TRUE(d.Click(IDC_DEBOND_DESIGN));
        // The step is written to the design as soon as the constraints dialog's OK accepts it.
        EXPECT_EQ(doc.m_dDebondLengthStep, 4.0);
        EXPECT_NE(d.Text(IDC_DEBOND_TOTAL_COUNT), "  0") << "the dialog shows the designed groups";
        EXPECT_EQ(d.Selection(IDC_DEBOND_GROUPS), 0);
        d.Cancel();
    });
    const std::vector<std::string> texts = Messages();
    // The three refusals come first and the design's report last, four messages in all.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Debonding increment: enter a number greater than 0 and at most 1000 ft.");
    // Example 1 already lacks longitudinal reinforcement at the bearings: the message goes on
    // to list what the full analysis still marks.
    EXPECT_EQ(texts[3].rfind("Preliminary debonding pattern found.\nPlease review it.\n\n"
                             "Checks that the full analysis still marks as failing:\n",
                             0),
              0u)
        << texts[3];
    // Cancel turns the proposal down: the design is as it was saved, step included.
    EXPECT_EQ(doc.m_anDebondFlags[kDebondFlagEnd], 0);
    // Cancel in the debonding dialog also restores the step of 5.
    EXPECT_EQ(doc.m_dDebondLengthStep, 5.0);
    EXPECT_FALSE(doc.IsModified());
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    EXPECT_EQ(ReadFileBytes(path), saved);

    // Cancel in the constraints dialog: no design.
    host.ClearMessages();
    // A snapshot of the groups, to show that cancelling the constraints dialog runs no design.
    const StoredGroups before(doc);
    Debonding([&](DialogDriver& d) {
        toolkit.QueueDialog([](DialogDriver& c) {
            c.Type(IDC_DEBOND_INCREMENT, "1");
            c.Cancel();
        });
        d.Click(IDC_DEBOND_DESIGN);
        d.Cancel();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SameGroups(StoredGroups(doc), before));
}

TEST_F(DebondingDlgTest, ASecondDesignOffersAndKeepsTheStepTheFirstOneUsed) {
    struct Case {
        int units;
        const char* step;  // typed for the first design
        double stored;     // ft
    };
    // In metric the typed 1.2 m is stored in feet, 1.2 / 0.3048, about 3.937 ft, and is offered
    // again as "1.2".
    const Case cases[] = {{kUnitsUS, "4", 4.0}, {kUnitsMetric, "1.2", 1.2 / 0.3048}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        NewDesign();  // example 1
        CKordelDoc& doc = *Doc();
        doc.m_nUnits = c.units;
        Debonding([&](DialogDriver& d) {
            // The first pass types the step. The second only accepts what is offered, which must
            // be the step just used.
            for (const bool again : {false, true}) {
                toolkit.QueueDialog([&](DialogDriver& constraints) {
                    if (again)
                        EXPECT_EQ(constraints.Text(IDC_DEBOND_INCREMENT), c.step)
                            << "the step the design was just made with";
                    else
                        constraints.Type(IDC_DEBOND_INCREMENT, c.step);
                    constraints.Ok();
                });
                EXPECT_TRUE(d.Click(IDC_DEBOND_DESIGN));
                // Both passes store the same step in feet.
                EXPECT_EQ(doc.m_dDebondLengthStep, c.stored);
            }
            d.Cancel();
        });
    }
}

TEST_F(DebondingDlgTest, AMetricDesignShowsMetresAndKeepsWhatIsNotEdited) {
    Example2();
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    // The main window's units are set to metric along with the design's.
    Main().m_nUnits = kUnitsMetric;
    doc.RunAnalysis();
    const StoredGroups before(doc);
    const int debonded = FirstDebonded();
    ASSERT_GE(debonded, 0);
    Debonding([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DEBOND_ELEVATION_LABEL), "Elevation,m");
        EXPECT_EQ(d.Text(IDC_DEBOND_DEBONDING_LABEL), "Debonding,m");
        EXPECT_EQ(d.Text(IDC_DEBOND_LENGTH_LABEL), "Debonded Length,m:");
        EXPECT_EQ(d.Text(IDC_DEBOND_LOCATION_LABEL), "Loc,m");
        // 70 ft = 21.336 m; the worst row is found on metric elevations as on US ones.
        EXPECT_EQ(d.Text(IDC_DEBOND_LENGTH), "  21.3");
        EXPECT_EQ(d.Text(IDC_DEBOND_ROW_COUNT), "  7");
        EXPECT_EQ(d.Text(IDC_DEBOND_ROW_PERCENT), "= 30.4%  (Limit= 40%)");
        ASSERT_TRUE(d.Choose(IDC_DEBOND_GROUPS, debonded));
        // 5 ft x 0.3048 = 1.524 m, shown in the End edit of the debonded group.
        EXPECT_EQ(d.Text(IDC_DEBOND_END), "1.524") << "5 ft";
        d.Ok();
    });
    // OK after only viewing the groups must leave every stored group value unchanged.
    EXPECT_TRUE(SameGroups(StoredGroups(doc), before)) << "OK without an edit changes nothing";

    Debonding([&](DialogDriver& d) {
        ASSERT_TRUE(d.Choose(IDC_DEBOND_GROUPS, debonded));
        // 3.048 m / 0.3048 = 10 ft; the result is compared within 1e-12 rather than exactly.
        d.Type(IDC_DEBOND_END, "3.048");
        d.Ok();
    });
    EXPECT_NEAR(doc.m_aStrandGroup[debonded][kGroupDebondEnd], 10.0, 1e-12);
    // Only the typed field is converted back. The group's elevation keeps its stored bits.
    EXPECT_EQ(doc.m_aStrandGroup[debonded][kGroupElevationEnd],
              before.m_aStrandGroup[debonded][kGroupElevationEnd]);
}

TEST_F(DebondingDlgTest, DetensioningSwitchAndSequence) {
    Example2();
    CKordelDoc& doc = *Doc();
    const int n = doc.m_nStrandGroupCount;
    ASSERT_GE(n, 3);
    // Example 2 starts with the detensioning analysis off.
    ASSERT_EQ(doc.m_bDetensioningAnalysis, 0);
    Debonding([&](DialogDriver& d) {
        EXPECT_FALSE(d.IsChecked(IDC_DEBOND_CHECK_DETENSIONING));
        // The click turns the detensioning analysis on in the dialog. The design takes it only on
        // OK.
        EXPECT_TRUE(d.Click(IDC_DEBOND_CHECK_DETENSIONING));
        // The sequence: the first two groups swapped.
        toolkit.QueueDialog([n](DialogDriver& s) {
            // `Target()` gives the dialog the driver runs, cast here to the sequence dialog to
            // reach its grid.
            auto& dlg = static_cast<CDetensionSequenceDlg&>(s.Target());
            // One header row plus one row per group.
            EXPECT_EQ(dlg.m_grid.GetRowCount(), n + 1);
            EXPECT_EQ(dlg.m_grid.GetCellText(0, 1), "Strand Group");
            EXPECT_EQ(dlg.m_grid.GetCellText(2, 0), "  2");
            EXPECT_EQ(dlg.m_grid.GetCellText(2, 1), "  2");
            // Rows 1 and 2 swap their groups. The surrounding spaces in " 1 " are accepted.
            dlg.m_grid.SetCellText(1, 1, "2");
            dlg.m_grid.SetCellText(2, 1, " 1 ");
            s.Ok();
        });
        EXPECT_TRUE(d.Click(IDC_DEBOND_SEQUENCE));
        EXPECT_EQ(doc.m_anDetensionOrder[0], 1) << "the design has it only after this OK";
        d.Ok();
    });
    EXPECT_EQ(doc.m_bDetensioningAnalysis, 1);
    // After OK the order reads 2, 1, 3: the swap, followed by the third group unchanged.
    EXPECT_EQ(doc.m_anDetensionOrder[0], 2);
    EXPECT_EQ(doc.m_anDetensionOrder[1], 1);
    EXPECT_EQ(doc.m_anDetensionOrder[2], 3);
}

// A cutting order that does not fit the groups (as a file may bring): the check cuts the groups in
// their own order, and the sequence shows that order, which the design takes only on OK.
TEST_F(DebondingDlgTest, TheSequenceShowsTheOrderTheCheckCutsBy) {
    Example2();
    CKordelDoc& doc = *Doc();
    const int n = doc.m_nStrandGroupCount;
    ASSERT_GE(n, 3);
    // The analysis is switched on with an order that names group 3 twice.
    doc.m_bDetensioningAnalysis = 1;
    doc.m_anDetensionOrder[0] = 3;
    doc.m_anDetensionOrder[1] = 3;  // group 3 twice, group 1 never
    doc.RunAnalysis();
    // With that order the check cuts the groups in their own order, 1 to n.
    for (int p = 0; p < n; ++p) ASSERT_EQ(doc.m_anDetensionCutOrder[p], p + 1) << "cut " << p;
    Debonding([&](DialogDriver& d) {
        toolkit.QueueDialog([n](DialogDriver& s) {
            auto& dlg = static_cast<CDetensionSequenceDlg&>(s.Target());
            for (int row = 1; row <= n; ++row)
                EXPECT_EQ(dlg.m_grid.GetCellText(row, 1), Format("%3d", row)) << "sequence " << row;
            s.Cancel();
        });
        EXPECT_TRUE(d.Click(IDC_DEBOND_SEQUENCE));
        d.Cancel();
    });
    EXPECT_EQ(doc.m_anDetensionOrder[1], 3) << "Cancel keeps the order as it was";
    // OK without opening the sequence writes the order the check cuts by into the design.
    Debonding([](DialogDriver& d) { d.Ok(); });
    for (int p = 0; p < n; ++p) EXPECT_EQ(doc.m_anDetensionOrder[p], p + 1) << "cut " << p;
}

}  // namespace
}  // namespace kordel::test
