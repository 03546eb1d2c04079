// The user guide's pages of the program's dialogs, commands and views, and where the guide is
// found: beside the program file in the build folder (help/), or under share/kordel/help of
// the installation.
#pragma once

#include <string>

namespace kordel {

/// The guide's project file, which names its contents, index and pages.
inline constexpr const char* kUserGuideProject = "kordel.hhp";

/// The page that describes the dialog of template `templateId`; empty when the guide has none.
std::string HelpPageOfDialog(int templateId);
/// The page that describes command `commandId` (a menu item or tool bar button); empty when the
/// guide has none.
std::string HelpPageOfCommand(int commandId);
/// The guide's project file for a program in `programFolder`: `<folder>/help/kordel.hhp`, else
/// `<folder>/../share/kordel/help/kordel.hhp`; empty when neither exists.
std::string FindUserGuide(const std::string& programFolder);

}  // namespace kordel
