// The design tools and the load tables run from the desktop as a long task runs: the busy pointer
// from the start of the tool to its end (the usual one over each message box the tool shows,
// its outcome among them), its progress in the status bar once it has run for a moment, and the
// windows repainted as it goes, whether it finds a solution, finds none or refuses.
#include "dialogs/prestress/design_tools_at_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/tools/load_table_results_dlg.h"
#include "dialogs/tools/load_tables_dlg.h"
#include "engine/checks/load_tables.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::HeadlessToolkit;

/// Stands in for the test's host while a command runs: the pointer each message box showed
/// over, and its text.
class BoxWatch final : public platform::StandInHost {
  public:
    BoxWatch(const HeadlessToolkit& toolkit, const platform::ui::HeadlessFrame& frame)
        : m_toolkit(toolkit), m_frame(frame) {}
    platform::MsgResult MessageBox(const std::string& text, const std::string& caption,
                                   platform::MsgButtons buttons, platform::MsgIcon icon) override {
        busyPointer.push_back(m_toolkit.BusyPointerShown());
        texts.push_back(text);
        analysisShown.push_back(m_frame.StatusTextsShown(kPaneProgress).size());
        return StandInHost::MessageBox(text, caption, buttons, icon);
    }
    std::vector<bool> busyPointer;
    std::vector<std::string> texts;
    std::vector<std::size_t> analysisShown;  ///< the analysis pane's texts shown by each box

  private:
    const HeadlessToolkit& m_toolkit;
    const platform::ui::HeadlessFrame& m_frame;
};

/// What a command showed of its work.
struct WorkSeen {
    std::vector<bool> pointer;  ///< the busy pointer's changes (true: shown)
    std::vector<HeadlessToolkit::ShownProgress> progress;
    int repaints = 0;
    int steps = 0;  ///< the progress reports the host was told
    std::vector<platform::TaskProgress> told;
    std::vector<bool> boxPointer;  ///< the busy pointer over each message box
    std::vector<std::string> boxes;
    /// The texts of the analysis's status pane, in order, up to the first box the tool showed
    /// (or its end).
    std::vector<std::string> analysis;
};

/// The analysis's status pane says "Done" once a tool is done with its analyses, not at each
/// analysis it runs: it reads "Analyzing: " and its bars until then, and "Done" when the tool
/// tells its outcome or ends.
void ExpectDoneOnlyAtTheEnd(const std::vector<std::string>& analysis) {
    ASSERT_FALSE(analysis.empty());
    EXPECT_EQ(analysis.back(), "Done");
    for (std::size_t i = 0; i + 1 < analysis.size(); ++i)
        EXPECT_EQ(analysis[i].rfind("Analyzing: ", 0), 0u) << analysis[i] << " while at work";
}

class DesignToolsAtWorkTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();  // example 1
        // Each read of the clock is 50 ms after the one before, as on a slow machine: a tool
        // of a few analyses runs long enough to show its progress.
        toolkit.SetClockPace(50);
    }

    /// Runs menu command `command` (its dialogs played by the scripts queued) and returns what
    /// it showed of its work.
    WorkSeen Run(int command) {
        const std::size_t pointer = toolkit.BusyPointerChanges().size();
        const std::size_t progress = toolkit.ProgressShown().size();
        const int repaints = toolkit.Repaints();
        const int steps = host.ProgressSteps();
        const std::size_t told = host.ProgressReports().size();
        const std::size_t analysis = Frame().StatusTextsShown(kPaneProgress).size();
        WorkSeen seen;
        {
            BoxWatch watch(toolkit, Frame());
            EXPECT_TRUE(Choose(command));
            seen.boxPointer = watch.busyPointer;
            seen.boxes = watch.texts;
            const std::vector<std::string> texts = Frame().StatusTextsShown(kPaneProgress);
            const std::size_t end =
                watch.analysisShown.empty() ? texts.size() : watch.analysisShown[0];
            seen.analysis.assign(texts.begin() + static_cast<std::ptrdiff_t>(analysis),
                                 texts.begin() + static_cast<std::ptrdiff_t>(end));
        }
        const auto from = [](const auto& all, std::size_t first) {
            return std::vector(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        };
        seen.pointer = from(toolkit.BusyPointerChanges(), pointer);
        seen.progress = from(toolkit.ProgressShown(), progress);
        seen.repaints = toolkit.Repaints() - repaints;
        seen.steps = host.ProgressSteps() - steps;
        seen.told = from(host.ProgressReports(), told);
        return seen;
    }

    /// `seen` is a task named `task` at work: the busy pointer from its start to its end but
    /// for the `boxes` message boxes it showed (with the usual pointer), its progress shown
    /// (with the busy pointer) as `task` and taken away at its end, and the windows repainted.
    void ExpectAtWork(const WorkSeen& seen, const std::string& task, std::size_t boxes) {
        std::vector<bool> pointer{true};
        for (std::size_t b = 0; b < boxes; ++b) pointer.insert(pointer.end(), {false, true});
        pointer.push_back(false);
        EXPECT_EQ(seen.pointer, pointer) << "busy from the start to the end, but over a box";
        EXPECT_FALSE(toolkit.BusyPointerShown());
        EXPECT_EQ(seen.boxPointer, std::vector<bool>(boxes, false))
            << "a box waits for the user with the usual pointer";
        EXPECT_GT(seen.steps, 0) << "the tool told the host of its steps";
        ASSERT_GE(seen.progress.size(), 2u) << "its progress shown, then taken away";
        for (std::size_t i = 0; i + 1 < seen.progress.size(); ++i) {
            EXPECT_EQ(seen.progress[i].line.rfind(task, 0), 0u) << seen.progress[i].line;
            EXPECT_TRUE(seen.progress[i].busyPointer);
        }
        EXPECT_EQ(seen.progress.back().line, "") << "taken away at the end";
        EXPECT_GE(seen.repaints, static_cast<int>(seen.progress.size()))
            << "the windows repainted at the start and each time the progress shows";
        ExpectDoneOnlyAtTheEnd(seen.analysis);
    }
};

TEST_F(DesignToolsAtWorkTest, TheStrandDesignIsAtWorkWhetherItFindsAPatternOrNone) {
    struct Case {
        const char* what;
        double span;         ///< ft; 0 keeps example 1's
        const char* starts;  ///< the outcome's first words
    };
    for (const Case& c : {Case{"example 1", 0, "Preliminary solution found."},
                          Case{"example 1 on 160 ft", 160, "No solution found."}}) {
        SCOPED_TRACE(c.what);
        if (c.span > 0) {
            SetLoadTableSpan(*Doc(), c.span);
            Doc()->RunAnalysis();
        }
        toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });  // the proposal in the editor
        const WorkSeen seen = Run(ID_INPUT_PRELIM_STRAND_DESIGN);
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].rfind(c.starts, 0), 0u) << seen.boxes[0];
        ExpectAtWork(seen, kStrandDesignTask, 1);
        // The strand design cannot tell how far it has come: the bar moves.
        for (std::size_t i = 0; i + 1 < seen.progress.size(); ++i) {
            EXPECT_EQ(seen.progress[i].line, kStrandDesignTask);
            EXPECT_LT(seen.progress[i].done, 0.0);
        }
    }
}

TEST_F(DesignToolsAtWorkTest, TheDebondingDesignIsAtWorkAndSoIsItsRefusalOfTheStepItWasGiven) {
    CKordelDoc& doc = *Doc();
    // A release tension limit of -0.1 sqrt(f'ci): the fully bonded pattern fails it at the
    // transfer point, and the design debonds.
    doc.m_dReleaseTensionCoef = -0.1;
    doc.m_nReleaseTensionLimit = 0;
    doc.RunAnalysis();
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    const WorkSeen found = Run(ID_INPUT_PRELIM_DEBOND_DESIGN);
    ASSERT_EQ(found.boxes.size(), 1u);
    EXPECT_EQ(found.boxes[0].rfind("Preliminary debonding pattern found.", 0), 0u);
    ExpectAtWork(found, kDebondingDesignTask, 1);

    // A step of 0 read from a file: the design refuses it at once, too soon to show progress.
    doc.m_dDebondLengthStep = 0.0;
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    const WorkSeen refused = Run(ID_INPUT_PRELIM_DEBOND_DESIGN);
    EXPECT_EQ(refused.boxes,
              std::vector<std::string>{"The debonding length step must be greater than 0.\nThe "
                                       "debonding design is not run."});
    EXPECT_EQ(refused.pointer, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(refused.boxPointer, std::vector<bool>{false});
    EXPECT_TRUE(refused.progress.empty());
    EXPECT_FALSE(toolkit.BusyPointerShown());
}

TEST_F(DesignToolsAtWorkTest, TheLoadTablesAreAtWorkTellingTheSpansDoneAndSoIsSetAsCurrentDesign) {
    WorkSeen generated;
    WorkSeen applied;
    std::size_t boxes = 0;
    toolkit.QueueDialog([&](DialogDriver& d) {
        // Spans 100 to 108 ft by 4 at the two spacings of example 1: six spans.
        ASSERT_TRUE(d.Type(IDC_LT_SPAN_MIN, "100"));
        ASSERT_TRUE(d.Type(IDC_LT_SPAN_MAX, "108"));
        ASSERT_TRUE(d.Type(IDC_LT_SPAN_INC, "4"));
        const std::size_t progress = toolkit.ProgressShown().size();
        const std::size_t told = host.ProgressReports().size();
        const std::size_t pointer = toolkit.BusyPointerChanges().size();
        const std::size_t analysis = Frame().StatusTextsShown(kPaneProgress).size();
        ASSERT_TRUE(d.Click(IDC_LT_GENERATE));
        const std::vector<std::string> texts = Frame().StatusTextsShown(kPaneProgress);
        generated.analysis.assign(texts.begin() + static_cast<std::ptrdiff_t>(analysis),
                                  texts.end());
        generated.progress.assign(toolkit.ProgressShown().begin() + progress,
                                  toolkit.ProgressShown().end());
        generated.told.assign(host.ProgressReports().begin() + told, host.ProgressReports().end());
        generated.pointer.assign(toolkit.BusyPointerChanges().begin() + pointer,
                                 toolkit.BusyPointerChanges().end());
        // "Set as Current Design" of the first row (below the grid's two heading rows).
        toolkit.QueueDialog([](DialogDriver& r) {
            static_cast<CLoadTableTabularResultsDlg&>(r.Target()).m_grid.SetFocusCell(2, 4);
            r.Ok();
        });
        boxes = host.Messages().size();
        const std::size_t appliedPointer = toolkit.BusyPointerChanges().size();
        ASSERT_TRUE(d.Click(IDC_LT_RESULTS));
        applied.pointer.assign(toolkit.BusyPointerChanges().begin() + appliedPointer,
                               toolkit.BusyPointerChanges().end());
        boxes = host.Messages().size() - boxes;
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_TOOLS_LOAD_TABLES));

    // Every span told with the part of the six done before it.
    std::vector<std::string> spans;
    for (const platform::TaskProgress& p : generated.told) {
        spans.push_back(p.text);
        EXPECT_DOUBLE_EQ(p.done, static_cast<double>(spans.size() - 1) / 6.0) << p.text;
    }
    EXPECT_EQ(spans, (std::vector<std::string>{"span 1 of 6", "span 2 of 6", "span 3 of 6",
                                               "span 4 of 6", "span 5 of 6", "span 6 of 6"}));
    EXPECT_EQ(generated.pointer, (std::vector<bool>{true, false}));
    ASSERT_GE(generated.progress.size(), 2u);
    double done = 0.0;
    for (std::size_t i = 0; i + 1 < generated.progress.size(); ++i) {
        const auto& shown = generated.progress[i];
        EXPECT_EQ(shown.line.rfind(std::string(CLoadTablesDlg::kGenerateTask) + ": span ", 0), 0u)
            << shown.line;
        EXPECT_GE(shown.done, done) << "the bar never goes back";
        done = shown.done;
    }
    EXPECT_EQ(generated.progress.back().line, "");
    ExpectDoneOnlyAtTheEnd(generated.analysis);

    // The row made the design: its strand design's message with the usual pointer.
    EXPECT_EQ(boxes, 1u);
    EXPECT_EQ(applied.pointer, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(toolkit.BusyPointerShown());
}

TEST_F(DesignToolsAtWorkTest, AToolRefusedBeforeItRunsShowsNoWork) {
    // Generate with neither check ticked, and the strand design of a force entry.
    toolkit.QueueDialog([](DialogDriver& d) {
        ASSERT_TRUE(d.Click(IDC_LT_STRESS));
        ASSERT_TRUE(d.Click(IDC_LT_STRENGTH));
        ASSERT_TRUE(d.Click(IDC_LT_GENERATE));
        d.Cancel();
    });
    const WorkSeen tables = Run(ID_TOOLS_LOAD_TABLES);
    EXPECT_EQ(tables.boxes.size(), 1u);
    Doc()->m_nPretensionEntryMode = kEntryPrestressForce;
    const WorkSeen strands = Run(ID_INPUT_PRELIM_STRAND_DESIGN);
    EXPECT_EQ(strands.boxes.size(), 1u);
    for (const WorkSeen* seen : {&tables, &strands}) {
        EXPECT_TRUE(seen->pointer.empty());
        EXPECT_TRUE(seen->progress.empty());
    }
}

}  // namespace
}  // namespace kordel::test
