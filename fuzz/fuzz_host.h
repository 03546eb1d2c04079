// The headless host and main-frame state a design needs in a fuzz target, made once for the
// process and installed for all its runs.
//
// The host keeps nothing a run shows: a message box is answered with its first button and
// forgotten, a status text is dropped. A run that kept what it showed would end holding more
// allocations than it freed, and libFuzzer takes that for a possible leak: it runs the input
// again and scans the whole heap, which costs more than the run itself (and the texts kept
// would grow without end over a long run).
#pragma once

#include <string>

#include "document/main_frame_state.h"
#include "platform/headless_host.h"

namespace kordel::fuzz {

class FuzzHost final : public platform::HeadlessHost {
  public:
    platform::MsgResult MessageBox(const std::string& text, const std::string& caption,
                                   platform::MsgButtons buttons, platform::MsgIcon icon) override {
        const platform::MsgResult answer = HeadlessHost::MessageBox(text, caption, buttons, icon);
        ClearMessages();
        return answer;
    }
    void SetStatusText(int, const std::string&) override {}
};

/// Installs the fuzz host and a main frame, once for the process.
inline void InstallFuzzHost() {
    static FuzzHost host;
    static platform::ScopedHost hostGuard(host);
    static kordel::CMainFrameState frame;
    static kordel::ScopedMainFrame frameGuard(frame);
}

}  // namespace kordel::fuzz
