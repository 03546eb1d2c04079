#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_front.h"

#if KORDEL_DESKTOP
#include "app/kordel_app.h"
#include "platform/wx/wx_app.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The batch front (and --help, --version) is decided first: it never starts the window
    // system, and neither does a desktop command line that is refused.
    if (kordel::IsBatchCommandLine(args)) return kordel::RunBatch(args, std::cout, std::cerr);
#if KORDEL_DESKTOP
    if (const int status = kordel::CheckDesktopCommandLine(args, std::cerr);
        status != kordel::kBatchOk)
        return status;
    kordel::CKordelApp app;
    return platform::wx::RunApplication(app, argc, argv);
#else
    return kordel::RefuseWithoutDesktop(args, std::cerr);
#endif
}
