/*
 * Keeps the installed toolkit in one file-level pointer: SetToolkit swaps it and returns the
 * previous one, FindToolkit reads it, and GetToolkit throws while it is null.
 */
#include "platform/ui/toolkit.h"

#include <chrono>
#include <stdexcept>

namespace platform::ui {

namespace {
Toolkit* g_toolkit = nullptr;
}

// Counts from the steady clock's own epoch, so only the difference between two calls means
// anything.
long long Toolkit::Milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Toolkit& GetToolkit() {
    if (!g_toolkit) throw std::logic_error("no UI toolkit installed");
    return *g_toolkit;
}

Toolkit* FindToolkit() {
    return g_toolkit;
}

Toolkit* SetToolkit(Toolkit* toolkit) {
    Toolkit* previous = g_toolkit;
    g_toolkit = toolkit;
    return previous;
}

}  // namespace platform::ui
