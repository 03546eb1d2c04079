// The toolkit, the host and the message loop on wxWidgets.
#include "platform/wx/wx_app.h"

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
// A label's line wrapping, which wxWidgets keeps on, and its selection; the screen's pixels.
#include <gtk/gtk.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/draw/pdf_print.h"
#include "platform/draw/render.h"
#include "platform/host.h"
#include "platform/ui/message_layout.h"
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

void WxToolkit::SetBusyPointer(bool on) {
    if (on) {
        wxBeginBusyCursor();
    } else {
        wxEndBusyCursor();
    }
}

void WxToolkit::ShowTaskProgress(const std::string& line, double done) {
    ShowMainWindowProgress(line, done);
}

void WxToolkit::RepaintNow() {
    RepaintWithoutInput();
}

std::unique_ptr<DC> WxToolkit::CreateScreenMeasureDC() {
    const wxSize screen = wxGetDisplaySize();
    return draw::CreateScreenMeasureDC({screen.x, screen.y});
}

Rect WxToolkit::WorkArea(const Rect& near) const {
    int display = wxNOT_FOUND;
    if (!near.IsEmpty()) {
        display = wxDisplay::GetFromPoint(
            wxPoint(near.left + near.Width() / 2, near.top + near.Height() / 2));
    }
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    return {area.x, area.y, area.x + area.width, area.y + area.height};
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
/// as "Fc-brng" stays whole), and what folds off an item of a list stands under the item's text:
/// wrapped here, and never again by the toolkit, whose rules would part a word after its hyphen.
/// The text stands in a window of its own, which scrolls it where the screen has no room for the
/// whole of it (Page Up and Page Down scroll it too), the buttons below it in view; its labels
/// can be selected and copied, and Ctrl+A selects the whole text, which Ctrl+C then copies as
/// the program wrote it (MessageBoxKey). `style` holds the buttons and the icon, as
/// wxMessageDialog takes them.
class MessageDialog : public wxDialog {
  public:
    MessageDialog(wxWindow* owner, const std::string& message, const wxString& caption, long style,
                  bool retry)
        : wxDialog(owner, wxID_ANY, caption), m_message(message) {
        using Spacing = ui::MessageSpacing;
        const int margin = FromDIP(Spacing::kMargin);
        // Lines wrap at the width the system's box wraps them at; a word wider than it widens
        // the box.
        const auto widthOf = [this](const std::string& s) { return GetTextExtent(ToWx(s)).x; };
        const std::vector<ui::MessageBlock> blocks =
            ui::MessageBlocksOf(message, FromDIP(Spacing::kWrapWidth), widthOf);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        if (const wxArtID art = ArtOf(style); !art.empty()) {
            top->Add(new wxStaticBitmap(this, wxID_ANY,
                                        wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)),
                     0, wxALL, margin);
        }
        m_text = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
        auto* text = new wxBoxSizer(wxVERTICAL);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const ui::MessageBlock& block = blocks[b];
            // A blank line of the text parts its blocks as a paragraph; a table follows the
            // line that leads to it closely.
            const int gap = b == 0 ? 0
                                   : FromDIP(block.afterBlankLine ? Spacing::kParagraphGap
                                                                  : Spacing::kBlockGap);
            if (block.kind == ui::MessageBlock::Kind::Columns) {
                // Each value a column's width after its label, indented as the lines are.
                auto* table =
                    new wxFlexGridSizer(2, FromDIP(Spacing::kRowGap), FromDIP(Spacing::kColumnGap));
                for (std::size_t r = 0; r < block.labels.size(); ++r) {
                    table->Add(Label(block.labels[r]));
                    table->Add(Label(block.values[r]));
                }
                auto* indented = new wxBoxSizer(wxHORIZONTAL);
                indented->AddSpacer(FromDIP(Spacing::kTableIndent));
                indented->Add(table);
                text->Add(indented, 0, wxTOP, gap);
                continue;
            }
            text->Add(Label(Joined(block.lines)), 0, wxTOP, gap);
        }
        m_text->SetSizer(text);
        // Only the buttons take the focus from the keyboard: the keys scroll the text from them.
        m_text->DisableFocusFromKeyboard();
        m_text->SetCanFocus(false);
        const wxSize whole = text->GetMinSize();
        m_text->SetMinSize(whole);
        top->Add(m_text, 1, wxALL | wxEXPAND, margin);

        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(top, 1, wxEXPAND);
        wxSizer* buttons = CreateSeparatedButtonSizer(style & (wxOK | wxCANCEL | wxYES_NO));
        if (buttons) all->Add(buttons, 0, wxEXPAND | wxALL, margin);
        if (retry) {
            if (auto* ok = FindWindow(wxID_OK)) ok->SetLabel("&Retry");
        }
        SetSizerAndFit(all);
        Place(owner, whole, buttons);
        // Yes and No answer as the system's box does; Escape cancels or says No.
        if (style & wxYES_NO) {
            Bind(
                wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_YES); }, wxID_YES);
            Bind(
                wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_NO); }, wxID_NO);
            if (!(style & wxCANCEL)) SetEscapeId(wxID_NO);
        }
        // The keys act on the whole text wherever the focus is, on a button as the box opens.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            const ui::MessageKey action =
                ui::MessageBoxKey(ToKeyCode(event), ToModifiers(event), m_scrolls, m_allSelected);
            switch (action) {
                case ui::MessageKey::PageUp:
                case ui::MessageKey::PageDown: {
                    int x = 0;
                    int y = 0;
                    m_text->GetViewStart(&x, &y);
                    const int page =
                        std::max(1, m_text->GetClientSize().GetHeight() / GetCharHeight());
                    m_text->Scroll(-1, action == ui::MessageKey::PageUp ? y - page : y + page);
                    return;
                }
                case ui::MessageKey::SelectAll:
                    SelectWholeText();
                    return;
                case ui::MessageKey::CopyAll:
                    WxClipboard().SetText(m_message);
                    return;
                case ui::MessageKey::Pass:
                    break;
            }
            event.Skip();
        });
        if (wxWindow* button = GetDefaultItem()) button->SetFocus();
    }

  private:
    /// Stands the box over `owner` in the work area of its screen, its text of size `whole`
    /// scrolling where the work area has no room for all of it (PlaceMessageBox).
    void Place(wxWindow* owner, const wxSize& whole, wxSizer* buttons) {
        const int margin = FromDIP(ui::MessageSpacing::kMargin);
        const int display = wxDisplay::GetFromWindow(owner ? owner : this);
        const wxRect work =
            wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
        const wxRect over = owner ? owner->GetScreenRect() : wxRect();
        const auto rectOf = [](const wxRect& r) {
            return ui::Rect{r.GetLeft(), r.GetTop(), r.GetLeft() + r.GetWidth(),
                            r.GetTop() + r.GetHeight()};
        };
        ui::MessageBoxSizes sizes;
        // Fit keeps a window within its screen, which may have cut the box: its size with the
        // whole text is what its parts ask for, and the frame's decorations around them.
        const wxSize frame = GetSizer()->GetMinSize() + GetSize() - GetClientSize();
        sizes.whole = {frame.GetWidth(), frame.GetHeight()};
        sizes.text = whole.GetHeight();
        // The frame's edge below the client area is taken as nothing: its decorations stand
        // above it.
        sizes.buttons = buttons ? GetClientSize().GetHeight() - buttons->GetPosition().y : 0;
        sizes.scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + margin;
        sizes.leastText = ui::MessageSpacing::kLeastTextLines * GetCharHeight();
        const ui::MessageBoxPlace place = ui::PlaceMessageBox(sizes, rectOf(over), rectOf(work));
        if (place.scrolls) {
            m_scrolls = true;
            // A scroll bar that stands beside the text, not one that shows only while the
            // pointer moves over it: the user sees at once that there is more.
            if (GTK_IS_SCROLLED_WINDOW(m_text->GetHandle())) {
                gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(m_text->GetHandle()),
                                                          FALSE);
            }
            m_text->SetScrollRate(0, GetCharHeight());
            m_text->SetMinSize(wxSize(whole.GetWidth() + sizes.scrollBar, place.textView));
            Fit();
            // A window manager that keeps the box smaller still takes the room from the text.
            m_text->SetMinSize(wxSize(whole.GetWidth() + sizes.scrollBar, sizes.leastText));
            SetMinClientSize(GetSizer()->GetMinSize());
            m_text->FitInside();
        }
        Move(place.frame.left, place.frame.top);
    }

    /// The whole text shown selected, in the theme's colours of a selection. A label holds a
    /// selection of its own only while it holds the system's primary selection, which one label
    /// at a time does: the whole text is shown so instead, until a label takes a selection of
    /// its own (DropWholeSelection).
    void SelectWholeText() {
        GdkRGBA background{0.21, 0.52, 0.89, 1.0};
        GdkRGBA foreground{1.0, 1.0, 1.0, 1.0};
        GtkStyleContext* style = gtk_widget_get_style_context(m_text->GetHandle());
        gtk_style_context_lookup_color(style, "theme_selected_bg_color", &background);
        gtk_style_context_lookup_color(style, "theme_selected_fg_color", &foreground);
        const auto channel = [](double c) { return static_cast<guint16>(c * 65535.0 + 0.5); };
        m_selecting = true;
        for (wxStaticText* label : m_labels) {
            if (!GTK_IS_LABEL(label->GetHandle())) continue;
            GtkLabel* gtk = GTK_LABEL(label->GetHandle());
            gtk_label_select_region(gtk, 0, 0);
            PangoAttrList* attributes = pango_attr_list_new();
            pango_attr_list_insert(attributes, pango_attr_background_new(channel(background.red),
                                                                         channel(background.green),
                                                                         channel(background.blue)));
            pango_attr_list_insert(attributes, pango_attr_foreground_new(channel(foreground.red),
                                                                         channel(foreground.green),
                                                                         channel(foreground.blue)));
            gtk_label_set_attributes(gtk, attributes);
            pango_attr_list_unref(attributes);
        }
        m_selecting = false;
        m_allSelected = true;
    }

    /// The whole text shown unselected again, where a label takes a selection of its own.
    void DropWholeSelection() {
        if (m_selecting || !m_allSelected) return;
        m_allSelected = false;
        for (wxStaticText* label : m_labels) {
            if (GTK_IS_LABEL(label->GetHandle()))
                gtk_label_set_attributes(GTK_LABEL(label->GetHandle()), nullptr);
        }
    }

    static void OnLabelSelection(GObject*, GParamSpec*, gpointer box) {
        static_cast<MessageDialog*>(box)->DropWholeSelection();
    }

    /// `lines` as one text, a line feed after each but the last.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
        return text;
    }

    /// A label of `text` as it stands in the text's window: its lines are the text's, the
    /// toolkit breaks none; the user may select it and copy it.
    wxStaticText* Label(const std::string& text) {
        auto* label = new wxStaticText(m_text, wxID_ANY, ToWx(text));
        if (GTK_IS_LABEL(label->GetHandle())) {
            gtk_label_set_line_wrap(GTK_LABEL(label->GetHandle()), FALSE);
            gtk_label_set_selectable(GTK_LABEL(label->GetHandle()), TRUE);
            label->InvalidateBestSize();
            for (const char* change : {"notify::cursor-position", "notify::selection-bound"})
                g_signal_connect(label->GetHandle(), change, G_CALLBACK(OnLabelSelection), this);
        }
        m_labels.push_back(label);
        return label;
    }

    static wxArtID ArtOf(long style) {
        if (style & wxICON_ERROR) return wxART_ERROR;
        if (style & wxICON_WARNING) return wxART_WARNING;
        if (style & wxICON_QUESTION) return wxART_QUESTION;
        if (style & wxICON_INFORMATION) return wxART_INFORMATION;
        return {};
    }

    std::string m_message;                ///< the text as the program wrote it
    wxScrolledWindow* m_text = nullptr;   ///< the window of the text
    std::vector<wxStaticText*> m_labels;  ///< the parts of the text, in order
    bool m_scrolls = false;               ///< the text is taller than its window, and scrolls
    bool m_allSelected = false;           ///< the whole text is selected (SelectWholeText)
    bool m_selecting = false;             ///< SelectWholeText is at work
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
        MessageDialog box(owned.Owner(), text, ToWx(caption), style,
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
        // A program that quit with a status of failure ends with it.
        if (code == 0) code = m_toolkit.ExitCode();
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

bool SaveScreenPicture(const ui::Rect& rect, const std::string& path) {
    const wxSize screen = wxGetDisplaySize();
    const Rect shown = Intersect(rect.Normalized(), {0, 0, screen.x, screen.y});
    if (shown.IsEmpty()) return false;
    // What the screen shows there, windows over windows, as the root window's pixels.
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), shown.left,
                                                    shown.top, shown.Width(), shown.Height());
    if (!picture) return false;
    const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr) != FALSE;
    g_object_unref(picture);
    return saved;
}

}  // namespace platform::wx
