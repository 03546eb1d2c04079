// The host: what the engine and the document need of the program around them (message boxes,
// status-bar panes, file dialogs, the clock, the progress of a long task). The desktop program
// installs a windowed host; tests and the batch front install a headless one. No GUI header is
// needed to use it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

/// Local calendar time, as the report header prints it.
struct LocalTime {
    int year = 2000;  ///< four digits
    int month = 1;    ///< 1 to 12
    int day = 1;      ///< 1 to 31
    int hour = 0;     ///< 0 to 23
    int minute = 0;
    int second = 0;
};

/// A file dialog request. `defaultExtension` without the dot; `filter` in the
/// "Text (*.txt)|*.txt||" form, empty for none.
struct FileDialogRequest {
    std::string title;
    std::string defaultExtension;
    std::string initialName;
    std::string filter;
    bool promptOverwrite = true;
};

/// How far a long task has come, as the task tells the host (Host::ReportProgress).
struct TaskProgress {
    /// What the task does now ("span 5 of 48"); empty where the step goes on as told last.
    std::string text;
    /// The part of the task done, 0 to 1; below 0 where the step does not tell it (the part told
    /// last stands: none, where the task cannot tell how far it has come).
    double done = -1.0;
};

class Host {
  public:
    virtual ~Host() = default;

    /// Shows a message box and returns the button chosen.
    virtual MsgResult MessageBox(const std::string& text, const std::string& caption,
                                 MsgButtons buttons, MsgIcon icon) = 0;
    /// Sets status-bar pane `pane` (0 to 5) to `text`.
    virtual void SetStatusText(int pane, const std::string& text) = 0;
    /// The current local time.
    virtual LocalTime Now() = 0;
    /// Asks for a file to open or to save; empty when cancelled.
    virtual std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) = 0;
    /// Told how far the long task under way has come: a design tool or the load tables, at each
    /// step (every analysis tells that its task moves on). A task tells every step, however
    /// short; the desktop shows them only as often as the eye follows (platform/ui/busy_work.h).
    /// A host shows nothing of them unless it says otherwise.
    virtual void ReportProgress(const TaskProgress& progress);
    /// Has `say` tell that a piece of work is done (an analysis's "Done" in the status bar): at
    /// once, unless the work is a step of a long task under way (a design tool, the load tables),
    /// which is not done: then when that task ends, unless a later step's word takes its place.
    virtual void SayDone(std::function<void()> say);
};

/// The installed host; a headless host that answers every box with its first button until a
/// program installs its own.
Host& GetHost();
/// Installs `host` (not owned; nullptr restores the built-in headless host) and returns the
/// previous one.
Host* SetHost(Host* host);

/// A host that stands in for the installed one while it lives: it installs itself and passes
/// every call on to the host it stands in for (the built-in one where none was installed); a
/// class built on it takes over the calls it handles itself. Restore() puts the host it stands
/// in for back before its end.
class StandInHost : public Host {
  public:
    StandInHost();
    ~StandInHost() override;
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    void SetStatusText(int pane, const std::string& text) override;
    LocalTime Now() override;
    std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) override;
    void ReportProgress(const TaskProgress& progress) override;
    void SayDone(std::function<void()> say) override;

  protected:
    /// The host it stands in for.
    Host& StoodIn() { return m_host; }
    /// Installs the host it stands in for again; later calls still reach it through this one.
    void Restore();

  private:
    Host& m_host;      // the host it stands in for
    Host* m_previous;  // as installed (nullptr: the built-in one)
    bool m_installed = true;
};

/// Convenience: a message box through the installed host with the program's caption. While a
/// MessagesOnce guard lives, a box with only an OK button whose text was shown since the first
/// guard began is not shown again (it is answered OK).
MsgResult ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::Warning);

/// Tells the installed host how far the long task under way has come (Host::ReportProgress); with
/// no argument, that it has moved on a step.
void ReportProgress(const TaskProgress& progress = {});

/// Has the installed host tell, through `say`, that a piece of work is done (Host::SayDone).
void SayDone(std::function<void()> say);

/// Tells each message of a run once: an analysis that meets one fault in several of its stages,
/// or a design tool or a batch run that analyses the design many times, shows the message the
/// first time only. Guards nest; the texts shown are forgotten when the outermost ends. A
/// question (any box with more than an OK button) is always asked.
class MessagesOnce {
  public:
    MessagesOnce();
    ~MessagesOnce();
    MessagesOnce(const MessagesOnce&) = delete;
    MessagesOnce& operator=(const MessagesOnce&) = delete;
};

/// Writes a message box's `text` on `out` (standard error) as the programs that run with no
/// window show it, in UTF-8: each paragraph as one line, and each line of a list (a line that
/// starts with two blanks: the rules a design breaks, a design tool's status lines and the checks
/// it names) as a line of its own, so that a list reads as the box shows it. Every line starts
/// "kordel: "; the first names `file` (the design file in hand, "" for none) unless the text
/// names it as PathText shows it.
void WriteMessageLines(std::ostream& out, const std::string& text, const std::string& file);

/// The caption of every message box of the program.
inline constexpr const char* kProgramCaption = "Kordel";

/// The system clock in local time.
LocalTime SystemNow();

}  // namespace platform
