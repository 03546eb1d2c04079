// A long task of the desktop program (a design tool, the load tables) as the user sees it run:
// the program says it is at work, shows how far the task has come and keeps its windows painted,
// though the task runs on the program's one thread until it is done.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"

namespace platform::ui {

class Toolkit;

/// While it lives, the program shows that it is at work on `task` ("Designing the strand
/// pattern"): the busy pointer over its windows from the start; once the task has run for a
/// moment (kShowAfterMs), its progress in the main window's status bar, a line ("Generating the
/// load tables: span 5 of 48") and a bar (full to the part done, or moving where the task cannot
/// tell), from what the task tells the host (Host::ReportProgress); and the windows repainted as
/// it tells, at most every kRepaintMs, so that they never freeze and the status panes follow the
/// task. A message box or a file dialog the task shows waits with the usual pointer. The user's
/// clicks and keys wait until the task is done, and so does the word that a step of it is done
/// (Host::SayDone: the task is not), the last one said at the task's end or when a box waits for
/// the user. It stands in for the installed host while it lives (the reports go on to that host
/// too); one inside another shows the outer one's task, and leaves the word of its steps to the
/// outer one.
class BusyWork final : public StandInHost {
  public:
    explicit BusyWork(std::string task);
    ~BusyWork() override;
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) override;
    void ReportProgress(const TaskProgress& progress) override;
    /// Keeps `say` until the task ends, in place of the word kept before.
    void SayDone(std::function<void()> say) override;

    /// How long a task runs before its progress shows, and the least time between two repaints.
    static constexpr long long kShowAfterMs = 400;
    static constexpr long long kRepaintMs = 100;

  private:
    /// `ask` (a window the user answers) with the usual pointer.
    template <class Ask>
    auto WithUsualPointer(Ask ask);
    /// Says the word kept (SayDone), if any.
    void SayDoneNow();

    Toolkit* m_toolkit;  ///< nullptr where none is installed or an outer one shows the task
    std::string m_task;
    std::string m_text;      ///< the step told last
    double m_done = -1.0;    ///< the part done told last (below 0: none)
    long long m_start = 0;   ///< ms, Toolkit::Milliseconds
    long long m_shown = -1;  ///< ms, when the progress was shown last (below 0: not yet)
    std::function<void()> m_sayDone;  ///< the word a step said last that it is done (none: empty)
};

}  // namespace platform::ui
