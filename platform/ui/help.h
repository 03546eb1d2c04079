// The user guide: its contents, its pages, the page of each dialog (F1 while a dialog runs) and
// the context help mode (Shift+F1 or the tool bar's "?"), in which the next click on a menu
// item, a tool bar button or a view asks for the page of what was clicked. The toolkit's help
// viewer shows the pages (Toolkit::ShowHelpContents, Toolkit::ShowHelpPage).
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog_template.h"

namespace platform::ui {

/// Opens the user guide at its contents in the installed toolkit's help viewer.
void ShowHelpContents();
/// Opens page `page` of the user guide ("materials.html"); the contents when `page` is empty.
void ShowHelpPage(const std::string& page);

/// The page of the user guide that describes the dialog of template `templateId`; empty when
/// the guide has none.
using DialogHelpPages = std::function<std::string(int templateId)>;
/// Installs the pages of the program's dialogs (an empty function removes them); returns the
/// previous ones.
DialogHelpPages SetDialogHelpPages(DialogHelpPages pages);
/// The page of a dialog's template, empty when none is installed or the dialog has none.
std::string DialogHelpPage(const DialogTemplate& tmpl);

/// The context help mode. While it is on, the toolkit shows the help pointer; the next click on
/// a menu item, tool bar button or view asks for that item's page instead of doing what it does.
class ContextHelp {
  public:
    /// Turns the mode on (again: it stays on).
    static void Enter();
    /// Turns the mode off without asking for a page (Escape).
    static void Leave();
    static bool Active();
    /// A click while the mode is on: turns it off and opens `page` (the contents when `page` is
    /// empty, for something the guide has no page of). Returns whether the click was taken;
    /// with the mode off it does nothing and answers false.
    static bool TakeClick(const std::string& page);
};

}  // namespace platform::ui
