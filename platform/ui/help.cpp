/*
 * Keeps the dialog page lookup in a function-local static and the context help mode in a
 * file-level flag. Each request to show a page goes to the toolkit from FindToolkit and does
 * nothing when there is none. TakeClick turns the mode off before it opens the page.
 */
#include "platform/ui/help.h"

#include <utility>

#include "platform/ui/toolkit.h"

namespace platform::ui {

namespace {

DialogHelpPages& Pages() {
    static DialogHelpPages pages;
    return pages;
}

bool g_contextHelp = false;

void SetHelpPointer(bool on) {
    if (Toolkit* toolkit = FindToolkit()) toolkit->SetContextHelpPointer(on);
}

}  // namespace

void ShowHelpContents() {
    if (Toolkit* toolkit = FindToolkit()) toolkit->ShowHelpContents();
}

void ShowHelpPage(const std::string& page) {
    Toolkit* toolkit = FindToolkit();
    if (!toolkit) return;
    if (page.empty()) {
        toolkit->ShowHelpContents();
    } else {
        toolkit->ShowHelpPage(page);
    }
}

DialogHelpPages SetDialogHelpPages(DialogHelpPages pages) {
    // Hands back the previous lookup, which can be passed in again to restore it.
    return std::exchange(Pages(), std::move(pages));
}

std::string DialogHelpPage(const DialogTemplate& tmpl) {
    // With no lookup installed the page is empty, and ShowHelpPage treats an empty page as the
    // contents.
    return Pages() ? Pages()(tmpl.id) : std::string();
}

void ContextHelp::Enter() {
    g_contextHelp = true;
    SetHelpPointer(true);
}

void ContextHelp::Leave() {
    // Returns before calling the toolkit when the mode is already off, so a repeated Leave changes
    // nothing.
    if (!g_contextHelp) return;
    g_contextHelp = false;
    SetHelpPointer(false);
}

bool ContextHelp::Active() {
    return g_contextHelp;
}

bool ContextHelp::TakeClick(const std::string& page) {
    if (!g_contextHelp) return false;
    Leave();
    ShowHelpPage(page);
    return true;
}

}  // namespace platform::ui
