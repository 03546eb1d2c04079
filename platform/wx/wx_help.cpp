// The user guide in wxWidgets' HTML help viewer: the guide's project file (kordel.hhp) names its
// contents, index and pages, which the viewer shows with its own contents, index and search.
#include <wx/filename.h>
#include <wx/html/helpctrl.h>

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
        auto help = std::make_unique<wxHtmlHelpController>(style, parent);
        help->SetTitleFormat("Kordel User Guide: %s");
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
