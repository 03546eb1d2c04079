// Every dialog of the program on the desktop, one after another, as a user opens them (the tour
// of demo/dialog_tour.h): File/New Design with each example of the tour, its commands, and the
// buttons that open a dialog over another. Each dialog stays until the toolkit has laid it out
// and painted it, is named on standard error ("dialog: Geometry") and is then cancelled; a
// message box is answered by its way out that changes nothing (Cancel, else No, else OK) and
// named too ("message: ..."). Given a folder, the tour keeps a picture of the main window
// ("main-window.png") and of each dialog as the screen shows it, numbered in the order they
// opened ("07-geometry.png"). The program ends with status 1 when a command or a button of the
// tour opened no dialog, or when the main window or a dialog does not stand whole within the
// work area of the screen (a dialog whose controls scroll does not), naming it.
//
//   kordel_dialog_tour_demo us|metric [PICTURE-FOLDER]
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kordel_app.h"
#include "app/main_frame.h"
#include "demo/dialog_tour.h"
#include "document/kordel_doc.h"
#include "document/model_limits.h"
#include "platform/host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/toolkit.h"
#include "platform/wx/wx_app.h"

namespace {

using namespace kordel;
using platform::ui::Dialog;
using platform::ui::GetToolkit;
using platform::ui::Rect;

/// How long a dialog shows before the tour goes on (and paints it, if the toolkit has not yet).
constexpr int kShownMs = 250;

/// Answers every message box by its way out that changes nothing, naming it on standard error.
class AnsweringHost : public platform::StandInHost {
  public:
    platform::MsgResult MessageBox(const std::string& text, const std::string& caption,
                                   platform::MsgButtons buttons, platform::MsgIcon) override {
        std::string line = text.substr(0, text.find('\n'));
        std::fprintf(stderr, "message: %s: %s\n", caption.c_str(), line.c_str());
        switch (buttons) {
            case platform::MsgButtons::Ok:
                return platform::MsgResult::Ok;
            case platform::MsgButtons::YesNo:
            case platform::MsgButtons::YesNoCancel:
                return platform::MsgResult::No;
            case platform::MsgButtons::OkCancel:
            case platform::MsgButtons::RetryCancel:
                break;
        }
        return platform::MsgResult::Cancel;
    }
};

class DialogTour : public CKordelApp {
  public:
    bool InitInstance(const std::vector<std::string>& args) override {
        if (args.empty() || args.size() > 2 || (args[0] != "us" && args[0] != "metric")) {
            std::fputs("usage: kordel_dialog_tour_demo us|metric [PICTURE-FOLDER]\n", stderr);
            return false;
        }
        m_units = args[0] == "metric" ? kUnitsMetric : kUnitsUS;
        if (args.size() == 2) m_pictures = args[1];
        if (!CKordelApp::InitInstance({"--nosplash"})) return false;
        m_host = std::make_unique<AnsweringHost>();
        // Once the message loop runs: the tour, then the end of the program. The timer's handler
        // touches nothing of itself once the tour has started: it is freed while the tour's
        // dialogs run.
        m_start = GetToolkit().SetTimer(300, [this] { Run(); });
        return true;
    }

  private:
    /// A dialog the tour waits for: opened over `outer` (nullptr: over the main window), ended
    /// by `end`.
    struct Awaited {
        Dialog* outer = nullptr;
        std::function<void(Dialog&)> end;
        int timer = 0;
        bool seen = false;
    };

    void Run() {
        GetToolkit().KillTimer(m_start);
        if (const platform::ui::FramePeer* frame = GetMainWnd() ? GetMainWnd()->Peer() : nullptr) {
            const Rect placed = frame->GetPlacement().normal;
            Keep("the main window", placed, false, "main-window");
        }
        Tour();
        m_host.reset();
        GetToolkit().Quit(m_missed ? 1 : 0);
    }

    void Tour() {
        for (const TourRoute& route : DialogTourRoutes()) {
            const int example = route.example;
            Open(
                "File/New Design", [this] { RouteCommand(ID_FILE_NEW); },
                [example](Dialog& d) {
                    if (example) d.ClickItem(example);
                    d.NotifyCommand(platform::ui::kIdOk);
                });
            if (CKordelDoc* doc = GetDocument()) doc->m_nUnits = m_units;
            for (const int command : route.commands) {
                Open("command " + std::to_string(command), [this, command] {
                    if (RouteUpdate(command).enabled) RouteCommand(command);
                });
            }
        }
    }

    /// Runs `action`, which is to open a dialog; once that dialog shows, visits it and ends it
    /// by `end` (Cancel when none). Names `what` when no dialog opened.
    void Open(const std::string& what, const std::function<void()>& action,
              std::function<void(Dialog&)> end = {}) {
        Awaited awaited{Dialog::ActiveModal(), std::move(end)};
        m_awaited.push_back(&awaited);
        awaited.timer = GetToolkit().SetTimer(kShownMs, [this] { Shown(); });
        action();
        if (!awaited.seen) GetToolkit().KillTimer(awaited.timer);
        m_awaited.pop_back();
        if (!awaited.seen) {
            std::fprintf(stderr, "%s opened no dialog\n", what.c_str());
            m_missed = true;
        }
    }

    /// The innermost dialog awaited has shown: its sub-dialogs, then its end. (Its timer, freed
    /// while they run, calls it and touches nothing of itself after.)
    void Shown() {
        Awaited& awaited = *m_awaited.back();
        GetToolkit().KillTimer(awaited.timer);
        Dialog* dialog = Dialog::ActiveModal();
        if (!dialog || dialog == awaited.outer) {
            // Not open yet: the action works before it opens its dialog.
            awaited.timer = GetToolkit().SetTimer(kShownMs, [this] { Shown(); });
            return;
        }
        awaited.seen = true;
        Dialog& d = *dialog;
        if (d.Peer()) d.Peer()->UpdateNow();
        std::fprintf(stderr, "dialog: %s\n", d.Template().caption.c_str());
        if (d.Peer()) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d-", ++m_dialogsShown);
            Keep("\"" + d.Template().caption + "\"", d.Peer()->WindowRect(),
                 d.Peer()->ControlsScroll(), number + FileNameOf(d.Template().caption));
        }
        for (const SubDialog& sub : kSubDialogs) {
            if (sub.dialog != d.Template().id || !d.IsItemVisible(sub.button)) continue;
            if (sub.first && !d.IsItemEnabled(sub.button)) d.ClickItem(sub.first);
            if (!d.IsItemEnabled(sub.button)) continue;
            Open(d.Template().caption + ": button " + std::to_string(sub.button),
                 [&d, &sub] { d.ClickItem(sub.button); });
        }
        if (awaited.end) {
            awaited.end(d);
        } else {
            d.NotifyCommand(platform::ui::kIdCancel);
        }
    }

    /// Holds that the window `what`, whose frame stands at `frame` on the screen, stands whole
    /// within the work area with nothing of it scrolled; keeps its picture as `name`.png in the
    /// folder of pictures, when there is one.
    void Keep(const std::string& what, const Rect& frame, bool scrolls, const std::string& name) {
        const Rect area = GetToolkit().WorkArea(frame);
        if (platform::ui::Intersect(frame, area) != frame || scrolls) {
            std::fprintf(stderr,
                         "%s (%d x %d at %d, %d) does not stand whole in the work area "
                         "(%d x %d at %d, %d)%s\n",
                         what.c_str(), frame.Width(), frame.Height(), frame.left, frame.top,
                         area.Width(), area.Height(), area.left, area.top,
                         scrolls ? ": its controls scroll" : "");
            m_missed = true;
        }
        if (m_pictures.empty()) return;
        const std::string path = m_pictures + "/" + name + ".png";
        if (!platform::wx::SaveScreenPicture(frame, path)) {
            std::fprintf(stderr, "the picture %s could not be kept\n", path.c_str());
            m_missed = true;
        }
    }

    /// `caption` as a file name: lower-case letters and digits, a hyphen for each run of others.
    static std::string FileNameOf(const std::string& caption) {
        std::string name;
        for (const char c : caption) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!name.empty() && name.back() != '-') {
                name += '-';
            }
        }
        while (!name.empty() && name.back() == '-') name.pop_back();
        return name;
    }

    int m_units = kUnitsUS;
    std::string m_pictures;  ///< the folder of the pictures, none when empty
    int m_dialogsShown = 0;
    int m_start = 0;
    bool m_missed = false;
    std::unique_ptr<AnsweringHost> m_host;
    std::vector<Awaited*> m_awaited;  ///< the dialogs awaited, the innermost last
};

}  // namespace

int main(int argc, char** argv) {
    DialogTour tour;
    return platform::wx::RunApplication(tour, argc, argv);
}
