// The messages of a run: while a MessagesOnce guard lives, a warning already shown is not shown
// again; guards nest and the outermost forgets what was shown; a question is always asked.
#include "platform/host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_host.h"

namespace platform {
namespace {

class MessagesOnceTest : public ::testing::Test {
  protected:
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }

    HeadlessHost host;
    ScopedHost guard{host};
};

TEST_F(MessagesOnceTest, AWarningIsShownOnceARunAndAQuestionEveryTime) {
    ShowMessage("before");
    ShowMessage("before");
    {
        const MessagesOnce run;
        ShowMessage("a");
        {
            const MessagesOnce inner;  // an analysis within a design tool
            ShowMessage("a");
            ShowMessage("b", MsgButtons::Ok, MsgIcon::Information);
        }
        ShowMessage("b");
        host.QueueAnswer(MsgResult::No);
        host.QueueAnswer(MsgResult::No);
        EXPECT_EQ(ShowMessage("go on?", MsgButtons::YesNo), MsgResult::No);
        EXPECT_EQ(ShowMessage("go on?", MsgButtons::YesNo), MsgResult::No);
    }
    ShowMessage("a");
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"before", "before", "a", "b", "go on?", "go on?", "a"}));
}

}  // namespace
}  // namespace platform
