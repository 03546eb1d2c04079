// The application's printing commands: File/Print Results (the system print dialog), printing
// without asking, Print Preview and Print Setup, and the print of a file named on the command
// line.
#include <iostream>
#include <optional>
#include <string>

#include "app/child_frame.h"
#include "app/kordel_app.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "engine/checks/girder_invariants.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The host while a file named on the command line prints: each message goes to standard error
/// as the batch front writes them (WriteMessageLines), and no box waits for a user who may not
/// be there (a question takes its safe answer); the rest is the program's own host's.
class ShellPrintHost : public platform::Host {
  public:
    ShellPrintHost(platform::Host& host, std::string file)
        : m_host(host), m_file(std::move(file)) {}

    platform::MsgResult MessageBox(const std::string& text, const std::string&,
                                   platform::MsgButtons buttons, platform::MsgIcon) override {
        platform::WriteMessageLines(std::cerr, text, m_file);
        switch (buttons) {
            case platform::MsgButtons::Ok:
                return platform::MsgResult::Ok;
            case platform::MsgButtons::YesNo:
                return platform::MsgResult::No;
            default:
                return platform::MsgResult::Cancel;
        }
    }
    void SetStatusText(int pane, const std::string& text) override {
        m_host.SetStatusText(pane, text);
    }
    platform::LocalTime Now() override { return m_host.Now(); }
    std::optional<std::string> GetOpenFileName(const platform::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> GetSaveFileName(const platform::FileDialogRequest&) override {
        return std::nullopt;
    }

  private:
    platform::Host& m_host;
    std::string m_file;
};

}  // namespace

View* CKordelApp::ActivePrintableView() const {
    CChildFrame* frame = ActiveFrame();
    View* view = frame ? frame->GetActiveView() : nullptr;
    return view && view->CanPrint() ? view : nullptr;
}

void CKordelApp::OnFilePrint(bool direct) {
    PrintJob job;
    job.prompt = !direct;
    if (View* view = ActivePrintableView()) PrintView(*view, job);
}

PrintOutcome CKordelApp::PrintView(View& view, PrintJob job) {
    const CKordelDoc* doc = GetDocument();
    // What prints is the analysis of a girder: a design held prints nothing.
    if (doc && doc->RefusedWhileHeld(held::kPrinted))
        return PrintOutcome::Failed(*doc->RefusalWhileHeld(held::kPrinted));
    PrintInfo info;
    info.direct = !job.prompt;
    if (!view.OnPreparePrinting(info)) return {PrintOutcome::Status::Cancelled, {}, 0};
    if (doc) {
        job.title = doc->GetTitle();
        const std::string name = view.PrintName();
        job.fileName = PrintFileName(doc->GetPathName(), name.empty() ? name : " " + name);
    }
    const PrintOutcome outcome = GetToolkit().Print(view, info, job);
    if (outcome.status == PrintOutcome::Status::Failed) {
        platform::ShowMessage(outcome.message, platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    return outcome;
}

void CKordelApp::OnFilePrintPreview() {
    View* view = ActivePrintableView();
    const CKordelDoc* doc = GetDocument();
    if (!view || (doc && doc->RefusedWhileHeld(held::kPreviewed)))
        return;  // a design held previews nothing
    PrintInfo info;
    info.preview = true;
    if (!view->OnPreparePrinting(info)) return;
    if (GetToolkit().RunPrintPreview(*view, info) == PrintPreview::Result::Print)
        PrintView(*view, PrintJob{});
}

void CKordelApp::OnFilePrintSetup() {
    PrintSetupDialog dlg(GetToolkit().GetPageSetup());
    if (dlg.DoModal() != kIdOk) return;
    GetToolkit().SetPageSetup(dlg.m_setup);
    if (m_settings) SavePageSetup(*m_settings, dlg.m_setup);
}

void CKordelApp::PrintFromShell(const CommandLineInfo& info) {
    ShellPrintHost host(platform::GetHost(), info.fileName);
    platform::ScopedHost hostGuard(host);
    m_nExitCode = 1;
    // A design held prints nothing and opens nothing to be mended: one message, its rules
    // named in the dialogs of the desktop program. A print that fails, whatever the reason,
    // leaves the recent files as they were.
    const CKordelDoc* doc = OpenDocumentFile(info.fileName, OpenFor::Printing);
    if (!doc || m_frames.empty() ||
        doc->RefusedWhileHeld(held::kPrinted, " in the desktop program"))
        return;
    // The design's main view, the first pane of its first window, on the printer named or
    // the default one.
    const std::vector<View*> views = m_frames.front()->Views();
    if (views.empty()) return;
    PrintJob job;
    job.prompt = false;
    job.printer = info.printerName;
    const PrintOutcome outcome = PrintView(*views.front(), job);
    if (outcome.status != PrintOutcome::Status::Printed) return;
    m_nExitCode = 0;
    AddToRecentFileList(doc->GetPathName());
}

}  // namespace kordel
