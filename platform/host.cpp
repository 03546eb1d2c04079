/*
 * Keeps the installed host behind a global pointer, falling back to a static headless host, and
 * routes ShowMessage, ReportProgress and SayDone through it. StandInHost installs itself on
 * construction and forwards each call to the host current then. MessagesOnce guards count into a
 * global depth that ShowMessage checks. WriteMessageLines turns a box's text into prefixed lines.
 */
#include "platform/host.h"

#include <ctime>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_host.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {
HeadlessHost& BuiltInHost() {
    // Built on first use, so it is there whenever no host is installed.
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

// m_host is bound before SetHost replaces the global, so it is the host stood in for; m_previous
// keeps the raw pointer, nullptr for the built-in one.
StandInHost::StandInHost() : m_host(GetHost()), m_previous(SetHost(this)) {}

StandInHost::~StandInHost() {
    Restore();
}

void StandInHost::Restore() {
    // Runs at most once, so the destructor does nothing after an explicit Restore.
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

void StandInHost::ReportProgress(const TaskProgress& progress) {
    m_host.ReportProgress(progress);
}

void StandInHost::SayDone(std::function<void()> say) {
    m_host.SayDone(std::move(say));
}

void Host::ReportProgress(const TaskProgress& /*progress*/) {}

// The base host has no long task to wait for, so it says done at once.
void Host::SayDone(std::function<void()> say) {
    say();
}

void ReportProgress(const TaskProgress& progress) {
    GetHost().ReportProgress(progress);
}

void SayDone(std::function<void()> say) {
    GetHost().SayDone(std::move(say));
}

MsgResult ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    // insert fails for a text already shown since the outermost guard began; such a box is
    // answered OK without reaching the host.
    if (g_onceGuards > 0 && buttons == MsgButtons::Ok && !ShownOnce().insert(text).second)
        return MsgResult::Ok;
    return GetHost().MessageBox(text, kProgramCaption, buttons, icon);
}

MessagesOnce::MessagesOnce() {
    // Only the outermost guard clears, so nested guards share one set.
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

void WriteMessageLines(std::ostream& out, const std::string& text, const std::string& file) {
    std::vector<std::string> lines;
    bool joinNext = false;  // the next line of text goes on the last line written
    std::size_t start = 0;
    // The <= lets a text ending in a newline yield a final empty line, which counts as blank.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        // E.g. "Bad span\nat end\n\n  rule A" gives "Bad span at end" and then "  rule A".
        if (line.find_first_not_of(' ') == std::string::npos) {
            joinNext = false;  // a blank line ends a paragraph
        } else if (line.rfind("  ", 0) == 0) {
            lines.push_back(line);
            joinNext = false;
        } else if (joinNext) {
            lines.back() += ' ' + line;
        } else {
            lines.push_back(line);
            joinNext = true;
        }
    }
    // The message is program text, naming a file as PathText shows it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << "kordel: ";
        // Only the first line names the file, and only when the text does not already contain
        // PathText of it.
        if (i == 0 && !file.empty() && text.find(PathText(file)) == std::string::npos)
            out << file << ": ";
        out << Cp1252ToUtf8(lines[i]) << '\n';
    }
}

}  // namespace platform
