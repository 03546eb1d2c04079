// The user guide in wxWidgets' HTML help viewer: the guide's project file (kordel.hhp) names its
// contents, index and pages, which the viewer shows with its own contents, index and search.
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>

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
    const wxString bookName = wxString::FromUTF8(book);
    // A modal dialog holds the input: the viewer opens over it, modal too, until closed.
    if (ui::Dialog::ActiveModal()) {
        OwnedModal owned;
        wxHtmlModalHelp(owned.Owner(), bookName, ToWx(page),
                        wxHF_DEFAULT_STYLE | wxHF_DIALOG | wxHF_MODAL);
        return;
    }
    if (!m_help) {
        auto help = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, MainWindow());
        if (!help->AddBook(wxFileName(bookName))) {
            ShowMessage("The user guide " + PathText(book) + " cannot be read.");
            return;
        }
        m_help = std::move(help);
    }
    if (page.empty() || !m_help->Display(ToWx(page))) m_help->DisplayContents();
}

void WxToolkit::SetContextHelpPointer(bool on) {
    // The pointer of every window of the program until the mode ends.
    wxSetCursor(on ? wxCursor(wxCURSOR_QUESTION_ARROW) : wxNullCursor);
    if (wxWindow* main = MainWindow()) main->SetCursor(on ? wxCursor(wxCURSOR_QUESTION_ARROW)
                                                          : wxNullCursor);
}

}  // namespace platform::wx
