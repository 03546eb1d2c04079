/*
 * Gives a host with no windows its scripted answers: each message box or file dialog takes the
 * next queued answer, or a default when none is left, and each call is recorded for tests to read
 * back.
 */
#include "platform/headless_host.h"

namespace platform {

namespace {
// The default when the script has run out: the first button the box offers.
MsgResult FirstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        case MsgButtons::RetryCancel:
            return MsgResult::Retry;
    }
    return MsgResult::Ok;
}
}  // namespace

MsgResult HeadlessHost::MessageBox(const std::string& text, const std::string& caption,
                                   MsgButtons buttons, MsgIcon icon) {
    MsgResult answer = FirstButton(buttons);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // The message is recorded before OnMessage, so a subclass sees it as the last message.
    m_messages.push_back({text, caption, buttons, icon, answer, Owner()});
    OnMessage(m_messages.back());
    return answer;
}

void HeadlessHost::SetStatusText(int pane, const std::string& text) {
    // A pane outside 0 to 5 is ignored, neither set nor added to its history.
    if (pane < 0 || pane >= static_cast<int>(m_status.size())) return;
    m_status[static_cast<size_t>(pane)] = text;
    m_statusHistory[static_cast<size_t>(pane)].push_back(text);
}

void HeadlessHost::ReportProgress(const TaskProgress& progress) {
    ++m_progressSteps;
    // Every call counts as a step, but only a report with a text or a part done of 0 or more is
    // kept.
    if (!progress.text.empty() || progress.done >= 0.0) m_progress.push_back(progress);
}

LocalTime HeadlessHost::Now() {
    return m_fixedTime ? *m_fixedTime : SystemNow();
}

std::optional<std::string> HeadlessHost::GetOpenFileName(const FileDialogRequest&) {
    ++m_fileDialogs;
    m_fileDialogOwners.push_back(Owner());
    // An empty queue cancels; a queued nullopt also cancels, and uses up its turn.
    if (m_fileNames.empty()) return std::nullopt;
    auto name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}

std::optional<std::string> HeadlessHost::GetSaveFileName(const FileDialogRequest& request) {
    // Save dialogs share the open dialogs' queue, count and owner record.
    return GetOpenFileName(request);
}

}  // namespace platform
