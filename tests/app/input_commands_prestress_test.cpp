// The pretensioning commands driven from the main frame: the preliminary strand design with its
// proposal shown in the strand pattern editor (kept on OK, turned down on Cancel), a force entry
// refused at every door of the design, the editor alone, and the Input Wizard ending on the
// pretensioning dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "document/filled_design.h"
#include "engine/checks/strand_design.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class PretensioningCommandTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
        ASSERT_NE(Doc(), nullptr);
    }
    /// Example 1 with a pattern of too few strands, saved; returns the file's bytes.
    std::string WeakDesignSaved(const std::string& path) {
        CKordelDoc& doc = *Doc();
        for (StrandPatternRow* rows : {doc.m_aEndRows, doc.m_aDrapeRows}) {
            for (int r = 0; r < kMaxPatternRows; ++r)
                rows[r][kRowStraightCount] = rows[r][kRowDrapedCount] = 0;
            rows[0][kRowStraightCount] = 4;
        }
        doc.GetStrandCountAndCentroid(doc.m_aEndRows, doc.m_nStrandCount, doc.m_dStrandCgEnd);
        doc.GetStrandCountAndCentroid(doc.m_aDrapeRows, doc.m_nStrandCount, doc.m_dStrandCgMid);
        doc.RebuildStrandGroups();
        doc.RunAnalysis();
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        return ReadFileBytes(path);
    }
};

TEST_F(PretensioningCommandTest, ThePreliminaryDesignIsShownKeptOnOkAndTurnedDownOnCancel) {
    const std::string path = temp / "weak.kdx";
    const std::string bytes = WeakDesignSaved(path);
    CKordelDoc& doc = *Doc();
    ASSERT_FALSE(FinalTensionOk(doc) && MidspanStrengthOk(doc)) << "four strands are too few";
    const std::vector<std::string> weakReport = doc.Report();
    const StoredGroups weak(doc);

    int proposed = 0;
    toolkit.QueueDialog([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Strand Pattern");
        proposed = doc.m_nStrandCount;
        EXPECT_GT(proposed, 4);
        EXPECT_EQ(d.Text(IDC_LEVELS_COUNT), FormatValue("%2.0f", proposed)) << "shows the proposal";
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_STRAND_DESIGN));
    EXPECT_EQ(Messages().back().rfind("Preliminary solution found.\nPlease review it.", 0), 0u);
    EXPECT_EQ(doc.m_nStrandCount, 4) << "Cancel turns the proposal down";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(SameGroups(StoredGroups(doc), weak));
    EXPECT_EQ(doc.Report(), weakReport) << "the results of the design as it was";
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the previous pattern exactly";

    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_STRAND_DESIGN));
    EXPECT_EQ(doc.m_nStrandCount, proposed) << "OK keeps the proposal";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(FinalTensionOk(doc) && MidspanStrengthOk(doc)) << "the analysed design passes";
    EXPECT_NE(doc.Report(), weakReport);
}

TEST_F(PretensioningCommandTest, AForceEntryIsNotDesignedAtAnyDoor) {
    // Example 1 entered as a jacking force of 800 kip: the preliminary design command tells why
    // and opens no pattern; the Design buttons of Prestressing (Pretensioning) and of the strand
    // pattern editor are greyed; the design stays as it was.
    CKordelDoc& doc = *Doc();
    EnterAsJackingForce(doc, 800);
    doc.RunAnalysis();
    doc.SetModifiedFlag(false);
    const std::vector<std::string> report = doc.Report();
    const StoredGroups groups(doc);
    host.ClearMessages();
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_STRAND_DESIGN));  // no dialog queued: none may open
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "The strand design lays out a strand pattern, and the analysis takes no strand "
                  "pattern for a prestress entered as a jacking force (P-Force). Choose \"Strand "
                  "Pattern\" as the Entry Method in Prestressing (Pretensioning) to design the "
                  "strands."});
    for (const auto& [command, button] : {std::pair{ID_INPUT_PRETENSIONING, IDC_PRETENSION_DESIGN},
                                          std::pair{ID_INPUT_STRAND_PATTERN, IDC_LEVELS_DESIGN}}) {
        toolkit.QueueDialog([button = button](DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(button)) << button;
            d.Cancel();
        });
        ASSERT_TRUE(Choose(command));
    }
    EXPECT_EQ(doc.m_nPretensionEntryMode, kEntryPrestressForce);
    EXPECT_TRUE(SameGroups(StoredGroups(doc), groups));
    EXPECT_EQ(doc.Report(), report);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PretensioningCommandTest, DesignThenCancelLeavesTheDesignAsItWas) {
    // The design button of each dialog writes its proposal into the design at once (on the
    // template the dialog shows); Cancel turns all of it down, in either units.
    struct Case {
        const char* what;
        int command;
        int designButton;
    };
    const Case cases[] = {
        {"Prestressing (Pretensioning), Design...", ID_INPUT_PRETENSIONING, IDC_PRETENSION_DESIGN},
        {"the strand pattern editor, Design Pattern", ID_INPUT_STRAND_PATTERN, IDC_LEVELS_DESIGN},
    };
    for (const Case& c : cases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(std::string(c.what) + (units == kUnitsUS ? ", US" : ", metric"));
            Doc()->SetModifiedFlag(false);
            NewDesign();
            Doc()->m_nUnits = units;
            const std::string path = temp / "weak.kdx";
            const std::string bytes = WeakDesignSaved(path);
            CKordelDoc& doc = *Doc();
            const std::vector<std::string> report = doc.Report();
            const StoredGroups weak(doc);
            int proposed = 0;
            toolkit.QueueDialog([&](DialogDriver& d) {
                toolkit.QueueDialog([](DialogDriver& constraints) { constraints.Ok(); });
                EXPECT_TRUE(d.Click(c.designButton));
                proposed = doc.m_nStrandCount;
                d.Cancel();
            });
            ASSERT_TRUE(Choose(c.command));
            EXPECT_GT(proposed, 4) << "the design proposed more strands while the dialog was open";
            EXPECT_EQ(doc.m_nStrandCount, 4);
            EXPECT_TRUE(SameGroups(StoredGroups(doc), weak));
            EXPECT_TRUE(doc.Report() == report) << "the results of the design as it was";
            EXPECT_FALSE(doc.IsModified());
            Choose(ID_FILE_SAVE);
            EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
        }
    }
}

TEST_F(PretensioningCommandTest, TheWizardEndsOnThePretensioningDialog) {
    // Job Information, Project Settings, Geometry, Materials and Loads come first.
    for (int step = 0; step < 5; ++step) toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.TemplateId(), IDD_PRETENSIONING);
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_WIZARD));
    EXPECT_EQ(toolkit.DialogsShown().back(), IDD_PRETENSIONING);
}

TEST_F(PretensioningCommandTest, TheStrandPatternEditorWritesBackWhatItEdits) {
    CKordelDoc& doc = *Doc();
    const int count = doc.m_nStrandCount;
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_LEVELS_TOP_PULL, "0.7");
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_STRAND_PATTERN));
    EXPECT_EQ(doc.m_dTopPullFraction, 0.7);
    EXPECT_EQ(doc.m_nStrandCount, count);
    EXPECT_TRUE(doc.IsModified());
}

// OK pressed with nothing edited in the strand template, its layout dialog and the
// pretensioning dialog leaves every example, US and metric, as it was to the last byte of its
// file: the template dialog takes the counts as the design holds them, and no new template is
// made (the strand groups and their debonding stay).
TEST_F(PretensioningCommandTest, OkThroughTheStrandTemplateWithNothingEditedChangesNoDesign) {
    const int seeds[] = {0, IDC_SEED_ADJACENT_BOX, IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED};
    for (const int seed : seeds) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE("example seed " + std::to_string(seed) + (metric ? ", metric" : ""));
            Doc()->SetModifiedFlag(false);
            NewDesign(seed);
            if (metric) {
                Doc()->m_nUnits = kUnitsMetric;
                Main().m_nUnits = kUnitsMetric;
            }
            const std::vector<std::uint8_t> before = DesignBytes();
            bool templateShown = false;
            for (const int button : {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE}) {
                toolkit.QueueDialog([button](DialogDriver& d) {
                    d.Click(button);
                    d.Ok();
                    EXPECT_TRUE(d.Ended()) << "OK taken";
                });
            }
            toolkit.QueueDialog([&](DialogDriver& d) {
                templateShown = true;
                EXPECT_EQ(d.Text(IDC_TEMPLATE_ROWS), std::to_string(Doc()->m_nTemplateRowCount));
                EXPECT_EQ(d.Text(IDC_TEMPLATE_COLUMNS),
                          std::to_string(Doc()->m_nTemplateColumnCount));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK taken";
            });
            host.ClearMessages();
            ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
            EXPECT_TRUE(templateShown);
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            EXPECT_TRUE(DesignBytes() == before) << "the design changed";
        }
    }
}

}  // namespace
}  // namespace kordel::test
