// The user guide in wxWidgets' HTML help viewer: the guide's project file (kordel.hhp) names its
// contents, index and pages, which the viewer shows with its own contents, index and search.
#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>

#include "platform/host.h"
#include "platform/text_encoding.h"
#include "platform/ui/dialog.h"
#include "platform/wx/wx_support.h"
#include "platform/wx/wx_toolkit.h"

namespace platform::wx {

namespace {

/// Whether `path` names a regular file that can be opened for reading.
bool IsReadableFile(const std::string& path) {
    const wxFileName name(wxString::FromUTF8(path));
    return !path.empty() && name.FileExists() && name.IsFileReadable();
}

/// The guide's title, the viewer's caption before the page's title.
constexpr const char* kGuideTitle = "Kordel User Guide";

/// The viewer's caption for a page titled `page`: "Kordel User Guide: Materials", or the guide's
/// title alone for its first page (titled as the guide) or a page with no title.
wxString GuideCaption(const wxString& page) {
    if (page.empty() || page == kGuideTitle) return kGuideTitle;
    return wxString(kGuideTitle) + ": " + page;
}

/// Keeps the caption of `window`, a viewer, on the page `help` shows, whichever way the user
/// reached it (contents, index, search, links, back and forward).
void FollowPage(wxTopLevelWindow* window, wxHtmlHelpWindow* help) {
    if (!window || !help || !help->GetHtmlWindow()) return;
    // wxWidgets would title a frame itself from a format, and a dialog not at all.
    help->GetHtmlWindow()->SetRelatedFrame(nullptr, "%s");
    window->Bind(wxEVT_IDLE, [window, help](wxIdleEvent& e) {
        e.Skip();
        const wxHtmlWindow* page = help->GetHtmlWindow();
        if (!page) return;
        const wxString caption = GuideCaption(page->GetOpenedPageTitle());
        if (window->GetTitle() != caption) window->SetTitle(caption);
    });
}

/// Lays out each page of the notebooks in `window` (the viewer's contents, index and search) at
/// its notebook's size. wxWidgets lays a page out only once GTK has placed it: until then the
/// lists of the pages not shown keep their first size of a few pixels, and GTK, placing them
/// first, fails to fit their scroll bars in ("gtk_box_gadget_distribute: assertion 'size >= 0'
/// failed in GtkScrollbar").
void LayOutPages(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            book->Layout();
            const wxSize room = book->GetClientSize();
            for (size_t i = 0; i < book->GetPageCount(); ++i) {
                wxWindow* page = book->GetPage(i);
                page->SetSize(room);
                page->Layout();
            }
        }
        LayOutPages(child);
    }
}

/// A viewer made, before it first shows: captioned by its page, its pages laid out.
void Prepare(wxTopLevelWindow* window, wxHtmlHelpWindow* help) {
    FollowPage(window, help);
    window->Layout();
    LayOutPages(window);
}

/// The help controller whose viewer is captioned alike wherever it opens: beside the main window
/// (a frame) and over a modal dialog (a dialog, which wxWidgets would leave titled "Help").
class GuideController : public wxHtmlHelpController {
  public:
    GuideController(int style, wxWindow* parent) : wxHtmlHelpController(style, parent) {
        // The format wxWidgets would title a frame with, were it to again.
        SetTitleFormat(wxString(kGuideTitle) + ": %s");
    }

  protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame) Prepare(frame, frame->GetHelpWindow());
        return frame;
    }
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override {
        wxHtmlHelpDialog* dialog = wxHtmlHelpController::CreateHelpDialog(data);
        if (dialog) Prepare(dialog, dialog->GetHelpWindow());
        return dialog;
    }
};

}  // namespace

void WxToolkit::ShowHelp(const std::string& page) {
    const std::string& book = HelpBook();
    if (!IsReadableFile(book)) {
        ShowMessage(
            "The user guide cannot be found. It is installed with the program, in "
            "share/kordel/help beside the folder of the program file.");
        return;
    }
    // The viewer with the guide's book; nullptr (the failure said) when it cannot be read.
    auto open = [&book](int style, wxWindow* parent) -> std::unique_ptr<wxHtmlHelpController> {
        auto help = std::make_unique<GuideController>(style, parent);
        if (!help->AddBook(wxFileName(wxString::FromUTF8(book)))) {
            ShowMessage("The user guide " + PathText(book) + " cannot be read.");
            return nullptr;
        }
        return help;
    };
    auto display = [&page](wxHtmlHelpController& help) {
        if (page.empty() || !help.Display(ToWx(page))) help.DisplayContents();
    };
    // A modal dialog holds the input: the viewer opens over it, modal too, until it is closed.
    if (ui::Dialog::ActiveModal()) {
        OwnedModal owned;
        if (auto help = open(wxHF_DEFAULT_STYLE | wxHF_DIALOG | wxHF_MODAL, owned.Owner()))
            display(*help);
        return;
    }
    if (!m_help) m_help = open(wxHF_DEFAULT_STYLE, MainWindow());
    if (m_help) display(*m_help);
}

void WxToolkit::SetContextHelpPointer(bool on) {
    // The pointer of every window of the program until the mode ends.
    wxSetCursor(on ? wxCursor(wxCURSOR_QUESTION_ARROW) : wxNullCursor);
    if (wxWindow* main = MainWindow())
        main->SetCursor(on ? wxCursor(wxCURSOR_QUESTION_ARROW) : wxNullCursor);
}

}  // namespace platform::wx
