// The desktop program's message loop on wxWidgets (GTK 3): installs the windowed toolkit and
// host, starts the application object and runs until its main window closes. This header
// includes no toolkit header, so the program's main() can call it.
#pragma once

#include <string>

#include "platform/ui/application.h"
#include "platform/ui/geometry.h"

namespace platform::wx {

/// Runs `app` as a desktop program with the process's arguments. Returns the exit status: the
/// application's ExitInstance, or 1 when no display can be opened.
int RunApplication(ui::Application& app, int argc, char** argv);

/// Keeps what the screen shows in `rect` (screen pixels; the part on the screen) as the PNG
/// file `path`. False when nothing of it is on the screen or the file cannot be written.
bool SaveScreenPicture(const ui::Rect& rect, const std::string& path);

}  // namespace platform::wx
