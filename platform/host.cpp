#include "platform/host.h"

#include <ctime>
#include <set>
#include <string>

#include "platform/headless_host.h"

namespace platform {

namespace {
HeadlessHost& BuiltInHost() {
    static HeadlessHost host;
    return host;
}
Host* g_host = nullptr;

/// The MessagesOnce guards alive, and the texts shown since the outermost began.
int g_onceGuards = 0;
std::set<std::string>& ShownOnce() {
    static std::set<std::string> shown;
    return shown;
}
}  // namespace

Host& GetHost() {
    return g_host ? *g_host : BuiltInHost();
}

Host* SetHost(Host* host) {
    Host* previous = g_host;
    g_host = host;
    return previous;
}

StandInHost::StandInHost() : m_host(GetHost()), m_previous(SetHost(this)) {}

StandInHost::~StandInHost() {
    Restore();
}

void StandInHost::Restore() {
    if (!m_installed) return;
    m_installed = false;
    SetHost(m_previous);
}

MsgResult StandInHost::MessageBox(const std::string& text, const std::string& caption,
                                  MsgButtons buttons, MsgIcon icon) {
    return m_host.MessageBox(text, caption, buttons, icon);
}

void StandInHost::SetStatusText(int pane, const std::string& text) {
    m_host.SetStatusText(pane, text);
}

LocalTime StandInHost::Now() {
    return m_host.Now();
}

std::optional<std::string> StandInHost::GetOpenFileName(const FileDialogRequest& request) {
    return m_host.GetOpenFileName(request);
}

std::optional<std::string> StandInHost::GetSaveFileName(const FileDialogRequest& request) {
    return m_host.GetSaveFileName(request);
}

MsgResult ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    if (g_onceGuards > 0 && buttons == MsgButtons::Ok && !ShownOnce().insert(text).second)
        return MsgResult::Ok;
    return GetHost().MessageBox(text, kProgramCaption, buttons, icon);
}

MessagesOnce::MessagesOnce() {
    if (g_onceGuards++ == 0) ShownOnce().clear();
}

MessagesOnce::~MessagesOnce() {
    if (--g_onceGuards == 0) ShownOnce().clear();
}

LocalTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    return t;
}

}  // namespace platform
