// A long task at work as the user sees it: the busy pointer from its start to its end, its
// progress in the status bar once it has run for a moment and then no more often than the eye
// follows, and the usual pointer over a window that waits for the user.
#include "platform/ui/busy_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "platform/ui/headless_toolkit.h"

namespace platform::ui {
namespace {

class BusyWorkTest : public ::testing::Test {
  protected:
    BusyWorkTest() : hostGuard(host), toolkitGuard(toolkit) {}
    HeadlessHost host;
    HeadlessToolkit toolkit{host};
    ScopedHost hostGuard;
    ScopedToolkit toolkitGuard;
};

TEST_F(BusyWorkTest, ProgressShowsAfterAMomentAndThenAtMostEveryTenthOfASecond) {
    struct Step {
        int at;              ///< ms after the task began
        TaskProgress told;   ///< what the task tells the host then
        const char* shown;   ///< the status bar's line after it; nullptr: nothing shown
        double done = -1.0;  ///< the bar's part done, as shown
    };
    const Step steps[] = {
        {0, {"span 1 of 4", 0.0}, nullptr},  // within the moment: the pointer alone
        {399, {}, nullptr},
        {400, {}, "Generating the load tables: span 1 of 4", 0.0},
        {450, {"span 2 of 4", 0.25}, nullptr},  // within a tenth of a second of the last
        // A step that tells nothing new shows what was told last.
        {500, {}, "Generating the load tables: span 2 of 4", 0.25},
        {650, {"span 3 of 4", 0.5}, "Generating the load tables: span 3 of 4", 0.5},
        // A text without a part done keeps the part; a part above the whole is the whole.
        {800, {"analysing", -1.0}, "Generating the load tables: analysing", 0.5},
        {900, {{}, 1.5}, "Generating the load tables: analysing", 1.0},
    };
    {
        const BusyWork work("Generating the load tables");
        EXPECT_TRUE(toolkit.BusyPointerShown());
        EXPECT_EQ(toolkit.Repaints(), 1) << "painted before the task takes the program's time";
        int now = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.at);
            toolkit.AdvanceTime(s.at - now);
            now = s.at;
            const std::size_t before = toolkit.ProgressShown().size();
            const int repaints = toolkit.Repaints();
            ReportProgress(s.told);
            if (!s.shown) {
                EXPECT_EQ(toolkit.ProgressShown().size(), before);
                EXPECT_EQ(toolkit.Repaints(), repaints);
                continue;
            }
            ASSERT_EQ(toolkit.ProgressShown().size(), before + 1);
            const HeadlessToolkit::ShownProgress& shown = toolkit.ProgressShown().back();
            EXPECT_EQ(shown.line, s.shown);
            EXPECT_EQ(shown.done, s.done);
            EXPECT_TRUE(shown.busyPointer);
            EXPECT_EQ(toolkit.Repaints(), repaints + 1);
        }
    }
    EXPECT_FALSE(toolkit.BusyPointerShown());
    EXPECT_EQ(toolkit.BusyPointerChanges(), (std::vector<bool>{true, false}));
    EXPECT_EQ(toolkit.ProgressShown().back().line, "") << "taken away at the end";
    // Every report reached the host the work stands in for.
    EXPECT_EQ(host.ProgressSteps(), 8);
    EXPECT_EQ(host.ProgressReports().size(), 5u);
}

TEST_F(BusyWorkTest, ATaskThatCannotTellHowFarItHasComeMovesTheBarAndAShortOneShowsNone) {
    {
        const BusyWork work("Designing the strand pattern");
        toolkit.AdvanceTime(500);
        ReportProgress();
        toolkit.AdvanceTime(100);
        ReportProgress();
    }
    ASSERT_EQ(toolkit.ProgressShown().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(toolkit.ProgressShown()[i].line, "Designing the strand pattern");
        EXPECT_LT(toolkit.ProgressShown()[i].done, 0.0) << "moved on a step, no part done";
    }

    // Done within the moment: the pointer was busy, and nothing else showed.
    {
        const BusyWork work("Designing the debonding pattern");
        toolkit.AdvanceTime(300);
        ReportProgress({"step", 0.5});
    }
    EXPECT_EQ(toolkit.ProgressShown().size(), 3u);
    EXPECT_EQ(toolkit.BusyPointerChanges(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(BusyWorkTest, AWindowThatWaitsForTheUserHasTheUsualPointerAndOneTaskInAnotherShowsTheOuter) {
    // Stands in for the host under the work: the pointer each window was shown with.
    class Watch final : public StandInHost {
      public:
        explicit Watch(const HeadlessToolkit& toolkit) : m_toolkit(toolkit) {}
        MsgResult MessageBox(const std::string& text, const std::string& caption,
                             MsgButtons buttons, MsgIcon icon) override {
            busy.push_back(m_toolkit.BusyPointerShown());
            return StandInHost::MessageBox(text, caption, buttons, icon);
        }
        std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) override {
            busy.push_back(m_toolkit.BusyPointerShown());
            return StandInHost::GetSaveFileName(request);
        }
        std::vector<bool> busy;

      private:
        const HeadlessToolkit& m_toolkit;
    } watch(toolkit);
    {
        const BusyWork outer("Generating the load tables");
        {
            const BusyWork inner("Making the row the design");
            ShowMessage("Preliminary solution found.");
            EXPECT_TRUE(toolkit.BusyPointerShown()) << "busy again once the box is answered";
            toolkit.AdvanceTime(500);
            ReportProgress({"span 1 of 2", 0.0});
        }
        EXPECT_TRUE(toolkit.BusyPointerShown()) << "the outer task goes on";
        GetHost().GetSaveFileName({});
    }
    EXPECT_EQ(watch.busy, (std::vector<bool>{false, false}));
    EXPECT_EQ(toolkit.BusyPointerChanges(),
              (std::vector<bool>{true, false, true, false, true, false}));
    ASSERT_EQ(toolkit.ProgressShown().size(), 2u);
    EXPECT_EQ(toolkit.ProgressShown()[0].line, "Generating the load tables: span 1 of 2");
    EXPECT_EQ(host.Messages().size(), 1u);
}

// A step of a task that says it is done (an analysis's "Done") is not the task's end: the word is
// said when the task ends, the last one said in place of those before, or before a box that
// waits for the user; by a task inside another, when the outer one ends. Outside a task, at once.
TEST_F(BusyWorkTest, AStepsWordThatItIsDoneWaitsForTheTasksEndOrItsBox) {
    std::vector<std::string> said;
    const auto word = [&](std::string w) { return [&said, w] { said.push_back(w); }; };
    SayDone(word("alone"));
    EXPECT_EQ(said, std::vector<std::string>{"alone"});
    said.clear();
    {
        const BusyWork outer("Generating the load tables");
        {
            const BusyWork inner("Making the row the design");
            SayDone(word("first"));
            SayDone(word("second"));
        }
        SayDone(word("third"));
        EXPECT_TRUE(said.empty()) << "nothing said while at work";
        ShowMessage("Preliminary solution found.");
        EXPECT_EQ(said, std::vector<std::string>{"third"}) << "said before the box";
        SayDone(word("last"));
        EXPECT_EQ(said.size(), 1u);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"third", "last"}));
    ASSERT_EQ(host.Messages().size(), 1u);
}

}  // namespace
}  // namespace platform::ui
