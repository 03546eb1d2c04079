// The toolkit, the host and the message loop on wxWidgets.
#include "platform/wx/wx_app.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/statbmp.h>
// The line wrapping of a label, which wxWidgets keeps on.
#include <gtk/gtk.h>

#include <iostream>

#include "platform/draw/pdf_print.h"
#include "platform/draw/render.h"
#include "platform/host.h"
#include "platform/ui/message_layout.h"
#include "platform/ui/text_wrap.h"
#include "platform/wx/wx_support.h"
#include "platform/wx/wx_toolkit.h"

namespace platform::wx {

using namespace platform::ui;

// ---- The toolkit -----------------------------------------------------------------------------

WxToolkit::~WxToolkit() {
    for (auto& [id, timer] : m_timers) timer->Stop();
}

std::unique_ptr<FramePeer> WxToolkit::CreateFrame(FrameHandler& handler, const FrameSpec& spec) {
    return CreateFramePeer(*this, handler, spec);
}

std::unique_ptr<DialogPeer> WxToolkit::CreateDialog(Dialog& dialog, const DialogTemplate& tmpl) {
    return CreateDialogPeer(*this, dialog, tmpl);
}

std::unique_ptr<PopupPeer> WxToolkit::CreatePopup(PopupHandler& handler, FramePeer* owner,
                                                  Size size) {
    return CreatePopupPeer(*this, handler, owner, size);
}

int WxToolkit::SetTimer(int milliseconds, std::function<void()> onTimer) {
    const int id = m_nextTimer++;
    auto timer = std::make_unique<Timer>(std::move(onTimer));
    timer->Start(milliseconds);
    m_timers[id] = std::move(timer);
    return id;
}

void WxToolkit::KillTimer(int timerId) {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return;
    it->second->Stop();
    // A timer may be killed from its own handler: free it once that has returned.
    m_stopped.push_back(std::move(it->second));
    m_timers.erase(it);
    if (wxTheApp) wxTheApp->CallAfter([this] { m_stopped.clear(); });
}

Bitmap WxToolkit::RenderBitmap(Size size, const std::function<void(DC&)>& paint, bool transparent) {
    return draw::RenderBitmap(size, paint, draw::kScreenDpi, transparent);
}

std::unique_ptr<PrintSurface> WxToolkit::CreatePrintSurface(const std::string& path) {
    return std::make_unique<draw::PdfPrintSurface>(path, GetPageSetup());
}

std::unique_ptr<DC> WxToolkit::CreateScreenMeasureDC() {
    const wxSize screen = wxGetDisplaySize();
    return draw::CreateScreenMeasureDC({screen.x, screen.y});
}

std::unique_ptr<DC> WxToolkit::CreatePrinterMeasureDC() {
    return draw::PdfPrintSurface::CreateMeasureDC(GetPageSetup());
}

void WxToolkit::Quit(int exitCode) {
    m_exitCode = exitCode;
    if (wxTheApp) wxTheApp->ExitMainLoop();
}

// ---- The host --------------------------------------------------------------------------------

namespace {

/// The message box: its text in paragraphs and lists, and each table of lines that pad their
/// labels to one column (a design tool's status lines) as two columns, label and value, so that
/// the values line up in the dialog's proportional font as they do in the batch front's
/// fixed-pitch lines. The text breaks only at blanks, as a reader expects a line to (a name such
/// as "Fc-brng" stays whole): wrapped here, and never again by the toolkit, whose rules would part
/// a word after its hyphen. `style` holds the buttons and the icon, as wxMessageDialog takes them.
class MessageDialog : public wxDialog {
  public:
    MessageDialog(wxWindow* owner, const std::vector<ui::MessageBlock>& blocks,
                  const wxString& caption, long style, bool retry)
        : wxDialog(owner, wxID_ANY, caption) {
        // The width at which lines of text wrap, as the system's box wraps them; a word wider
        // than it widens the box.
        const int wrap = FromDIP(560);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        if (const wxArtID art = ArtOf(style); !art.empty()) {
            top->Add(new wxStaticBitmap(this, wxID_ANY,
                                        wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)),
                     0, wxALL, FromDIP(10));
        }
        auto* text = new wxBoxSizer(wxVERTICAL);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const ui::MessageBlock& block = blocks[b];
            // A blank line of the text parts its blocks as a paragraph; a table follows the
            // line that leads to it closely.
            const int gap = b == 0 ? 0 : FromDIP(block.afterBlankLine ? 12 : 4);
            if (block.kind == ui::MessageBlock::Kind::Columns) {
                // Each value a column's width after its label, indented as the lines are.
                auto* table = new wxFlexGridSizer(2, FromDIP(2), FromDIP(12));
                for (std::size_t r = 0; r < block.labels.size(); ++r) {
                    table->Add(Label(block.labels[r]));
                    table->Add(Label(block.values[r]));
                }
                auto* indented = new wxBoxSizer(wxHORIZONTAL);
                indented->AddSpacer(FromDIP(12));
                indented->Add(table);
                text->Add(indented, 0, wxTOP, gap);
                continue;
            }
            const auto widthOf = [this](const std::string& s) { return GetTextExtent(ToWx(s)).x; };
            const std::string lines = Joined(ui::WrapAtBlanks(Joined(block.lines), wrap, widthOf));
            text->Add(Label(lines), 0, wxTOP, gap);
        }
        top->Add(text, 1, wxALL | wxEXPAND, FromDIP(10));

        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(top, 1, wxEXPAND);
        if (wxSizer* buttons = CreateSeparatedButtonSizer(style & (wxOK | wxCANCEL | wxYES_NO)))
            all->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(10));
        if (retry) {
            if (auto* ok = FindWindow(wxID_OK)) ok->SetLabel("&Retry");
        }
        SetSizerAndFit(all);
        // A long message scrolls no further than the screen: it is shown from its top.
        const int most = wxGetDisplaySize().GetHeight() * 9 / 10;
        if (GetSize().GetHeight() > most) SetSize(wxSize(GetSize().GetWidth(), most));
        CentreOnParent();
        // Yes and No answer as the system's box does; Escape cancels or says No.
        if (style & wxYES_NO) {
            Bind(
                wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_YES); }, wxID_YES);
            Bind(
                wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_NO); }, wxID_NO);
            if (!(style & wxCANCEL)) SetEscapeId(wxID_NO);
        }
    }

  private:
    /// `lines` as one text, a line feed after each but the last.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
        return text;
    }

    /// A label of `text` as it stands: its lines are the text's, the toolkit breaks none.
    wxStaticText* Label(const std::string& text) {
        auto* label = new wxStaticText(this, wxID_ANY, ToWx(text));
        if (GTK_IS_LABEL(label->GetHandle())) {
            gtk_label_set_line_wrap(GTK_LABEL(label->GetHandle()), FALSE);
            label->InvalidateBestSize();
        }
        return label;
    }

    static wxArtID ArtOf(long style) {
        if (style & wxICON_ERROR) return wxART_ERROR;
        if (style & wxICON_WARNING) return wxART_WARNING;
        if (style & wxICON_QUESTION) return wxART_QUESTION;
        if (style & wxICON_INFORMATION) return wxART_INFORMATION;
        return {};
    }
};

class WxHost : public Host {
  public:
    MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override {
        long style = 0;
        switch (buttons) {
            case MsgButtons::Ok:
                style = wxOK;
                break;
            case MsgButtons::OkCancel:
                style = wxOK | wxCANCEL;
                break;
            case MsgButtons::YesNo:
                style = wxYES_NO;
                break;
            case MsgButtons::YesNoCancel:
                style = wxYES_NO | wxCANCEL;
                break;
            case MsgButtons::RetryCancel:
                style = wxOK | wxCANCEL;
                break;
        }
        switch (icon) {
            case MsgIcon::Information:
                style |= wxICON_INFORMATION;
                break;
            case MsgIcon::Warning:
                style |= wxICON_WARNING;
                break;
            case MsgIcon::Error:
                style |= wxICON_ERROR;
                break;
            case MsgIcon::Question:
                style |= wxICON_QUESTION;
                break;
            case MsgIcon::None:
                break;
        }
        OwnedModal owned;
        MessageDialog box(owned.Owner(), ui::MessageBlocksOf(text), ToWx(caption), style,
                          buttons == MsgButtons::RetryCancel);
        switch (box.ShowModal()) {
            case wxID_OK:
                return buttons == MsgButtons::RetryCancel ? MsgResult::Retry : MsgResult::Ok;
            case wxID_YES:
                return MsgResult::Yes;
            case wxID_NO:
                return MsgResult::No;
            default:
                return MsgResult::Cancel;
        }
    }

    void SetStatusText(int pane, const std::string& text) override {
        if (FramePeer* frame = MainFramePeer()) frame->SetStatusText(pane, text);
    }

    LocalTime Now() override { return SystemNow(); }

    std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) override {
        return Ask(request, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    }

    std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) override {
        return Ask(request, wxFD_SAVE | (request.promptOverwrite ? wxFD_OVERWRITE_PROMPT : 0));
    }

  private:
    static wxString Wildcard(const FileDialogRequest& request) {
        // "Description (*.ext)|*.ext||" takes its pairs; an initial name with a '*' filters too.
        std::string filter = request.filter;
        while (!filter.empty() && filter.back() == '|') filter.pop_back();
        if (filter.empty() && request.initialName.find('*') != std::string::npos) {
            filter = request.initialName + "|" + request.initialName;
        }
        if (filter.empty()) filter = "All Files (*)|*";
        return ToWx(filter);
    }

    static std::optional<std::string> Ask(const FileDialogRequest& request, long style) {
        wxString defaultDir;
        wxString defaultFile;
        if (request.initialName.find('*') == std::string::npos && !request.initialName.empty()) {
            wxFileName name(wxString::FromUTF8(request.initialName.c_str()));
            defaultDir = name.GetPath();
            defaultFile = name.GetFullName();
        }
        OwnedModal owned;
        wxFileDialog dialog(owned.Owner(), ToWx(request.title), defaultDir, defaultFile,
                            Wildcard(request), style);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        wxFileName chosen(dialog.GetPath());
        if ((style & wxFD_SAVE) && !chosen.HasExt() && !request.defaultExtension.empty()) {
            chosen.SetExt(wxString::FromUTF8(request.defaultExtension.c_str()));
        }
        return std::string(chosen.GetFullPath().utf8_str());
    }
};

/// The wxWidgets application around our application object.
class App : public wxApp {
  public:
    App(ui::Application& app, std::vector<std::string> args)
        : m_app(app), m_args(std::move(args)), m_toolkit(m_host) {}

    bool OnInit() override {
        SetAppName("Kordel");
        SetAppDisplayName("Kordel");
        m_previousHost = SetHost(&m_host);
        m_previousToolkit = SetToolkit(&m_toolkit);
        m_started = true;
        return m_app.InitInstance(m_args);
    }

    int OnExit() override {
        int code = m_started ? m_app.ExitInstance() : 1;
        if (m_started) {
            SetToolkit(m_previousToolkit);
            SetHost(m_previousHost);
            m_started = false;
        }
        wxApp::OnExit();
        return code;
    }

    int FilterEvent(wxEvent& event) override {
        InputMessage message;
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN) {
            message.kind = MessageKind::KeyDown;
            message.key = ToKeyCode(static_cast<wxKeyEvent&>(event));
        } else if (type == wxEVT_LEFT_DOWN) {
            message.kind = MessageKind::LButtonDown;
        } else if (type == wxEVT_RIGHT_DOWN) {
            message.kind = MessageKind::RButtonDown;
        } else if (type == wxEVT_MIDDLE_DOWN) {
            message.kind = MessageKind::MButtonDown;
        } else {
            return Event_Skip;
        }
        return m_app.PreTranslateMessage(message) ? Event_Processed : Event_Skip;
    }

  private:
    ui::Application& m_app;
    std::vector<std::string> m_args;
    WxHost m_host;
    WxToolkit m_toolkit;
    Host* m_previousHost = nullptr;
    Toolkit* m_previousToolkit = nullptr;
    bool m_started = false;
};

}  // namespace

int RunApplication(ui::Application& app, int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Our own switches are the application's; wxWidgets sees only the program name.
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new App(app, args));
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::cerr << "kordel: cannot open the display, which the desktop program and its printing "
                     "need (use --batch to run without one)\n";
        return 1;
    }
    // The application's end runs whether its start succeeded or not; its result is the status.
    if (wxTheApp->CallOnInit()) wxTheApp->OnRun();
    const int code = wxTheApp->OnExit();
    wxEntryCleanup();
    return code;
}

}  // namespace platform::wx
