/*
 * Reads the desktop arguments through the shared option table, then turns each recognised option
 * into fields of CommandLineInfo. The print options win last, over whatever else was set, whatever
 * their order on the line.
 */
#include "platform/ui/command_line.h"

#include <string_view>

#include "platform/command_line.h"

namespace platform::ui {

CommandLineInfo ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineInfo info;
    const ReadArguments read = ReadCommandLine(args, OptionFront::Desktop);
    info.fault = read.fault;
    bool print = false;
    bool printTo = false;
    for (const GivenArgument& a : read.given) {
        const std::string_view name = a.option ? a.option->name : "";
        if (!a.option) {
            // Only the first plain argument becomes the file; any later ones are ignored.
            if (info.fileName.empty()) info.fileName = a.text;
        } else if (name == "--nosplash") {
            info.showSplash = false;
        } else if (name == "--print") {
            print = true;
            info.showSplash = false;
        } else if (name == "--print-to") {
            printTo = true;
            info.showSplash = false;
            info.printerName = a.text;
        } else if (name == "--register") {
            info.shellCommand = CommandLineInfo::AppRegister;
        } else if (name == "--unregister") {
            info.shellCommand = CommandLineInfo::AppUnregister;
        }
    }
    // --print-to wins over --print, and both win over --register and --unregister. A file alone
    // turns FileNew into FileOpen but leaves a register or unregister command unchanged.
    if (printTo) {
        info.shellCommand = CommandLineInfo::FilePrintTo;
    } else if (print) {
        info.shellCommand = CommandLineInfo::FilePrint;
    } else if (!info.fileName.empty() && info.shellCommand == CommandLineInfo::FileNew) {
        info.shellCommand = CommandLineInfo::FileOpen;
    }
    return info;
}

}  // namespace platform::ui
