// The command line as the desktop program reads it: an optional design file and the desktop
// program's options of the program's table (platform/command_line.h).
//
//   kordel [--nosplash] [FILE]             opens FILE
//   kordel --print | -p FILE               prints FILE and ends
//   kordel --print-to PRINTER FILE         prints FILE on PRINTER and ends
//   kordel --register | --unregister       starts with no design open (the installation
//                                          registers the design file type)
#pragma once

#include <string>
#include <vector>

namespace platform::ui {

struct CommandLineInfo {
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileNothing,
        AppRegister,
        AppUnregister
    };

    ShellCommand shellCommand = FileNew;
    std::string fileName;
    std::string printerName;
    bool showSplash = true;
    /// What is wrong with the arguments (an unknown option, ...), empty when nothing is; the
    /// program refuses such a command line before it starts (the arguments before the fault
    /// are read).
    std::string fault;
};

/// Parses the arguments after the program name. With no file and no switch the command is
/// FileNew; the first argument that is not a switch is the file.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& args);

}  // namespace platform::ui
