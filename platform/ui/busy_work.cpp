#include "platform/ui/busy_work.h"

#include <algorithm>
#include <utility>

#include "platform/ui/toolkit.h"

namespace platform::ui {

namespace {
/// The one that shows its task, while it lives.
const BusyWork* g_shown = nullptr;
}  // namespace

BusyWork::BusyWork(std::string task)
    : m_toolkit(g_shown ? nullptr : FindToolkit()), m_task(std::move(task)) {
    if (!m_toolkit) return;
    g_shown = this;
    m_start = m_toolkit->Milliseconds();
    m_toolkit->SetBusyPointer(true);
    // The pointer shows, and what the command left (a menu, a dialog's button) is painted, before
    // the task takes the program's time.
    m_toolkit->RepaintNow();
}

BusyWork::~BusyWork() {
    if (m_toolkit) {
        if (m_shown >= 0) m_toolkit->ShowTaskProgress({}, 0.0);
        m_toolkit->SetBusyPointer(false);
        g_shown = nullptr;
    }
    // The task is done.
    SayDoneNow();
}

void BusyWork::SayDoneNow() {
    // By a task inside another, left to the other.
    if (m_sayDone) StoodIn().SayDone(std::exchange(m_sayDone, nullptr));
}

template <class Ask>
auto BusyWork::WithUsualPointer(Ask ask) {
    // The steps before are done while the user reads the box, which often tells their outcome.
    SayDoneNow();
    if (m_toolkit) m_toolkit->SetBusyPointer(false);
    auto answer = ask();
    if (m_toolkit) m_toolkit->SetBusyPointer(true);
    return answer;
}

MsgResult BusyWork::MessageBox(const std::string& text, const std::string& caption,
                               MsgButtons buttons, MsgIcon icon) {
    return WithUsualPointer([&] { return StoodIn().MessageBox(text, caption, buttons, icon); });
}

std::optional<std::string> BusyWork::GetOpenFileName(const FileDialogRequest& request) {
    return WithUsualPointer([&] { return StoodIn().GetOpenFileName(request); });
}

std::optional<std::string> BusyWork::GetSaveFileName(const FileDialogRequest& request) {
    return WithUsualPointer([&] { return StoodIn().GetSaveFileName(request); });
}

void BusyWork::SayDone(std::function<void()> say) {
    m_sayDone = std::move(say);
}

void BusyWork::ReportProgress(const TaskProgress& progress) {
    StoodIn().ReportProgress(progress);
    if (!m_toolkit) return;
    if (!progress.text.empty()) m_text = progress.text;
    if (progress.done >= 0.0) m_done = std::min(progress.done, 1.0);
    const long long now = m_toolkit->Milliseconds();
    if (now - m_start < kShowAfterMs || (m_shown >= 0 && now - m_shown < kRepaintMs)) return;
    m_shown = now;
    m_toolkit->ShowTaskProgress(m_text.empty() ? m_task : m_task + ": " + m_text, m_done);
    m_toolkit->RepaintNow();
}

}  // namespace platform::ui
