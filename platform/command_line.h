// The program's command-line options, one table for both fronts: the batch front (--batch) and
// the desktop program. The table decides which arguments are options, which take a value and
// which may be given once; both fronts read their arguments through ReadCommandLine, and
// --help prints the table (CommandLineHelp), so that an option is known, refused and
// described in one place.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The front an option belongs to.
enum class OptionFront {
    Batch,    ///< the batch front (with --batch)
    Desktop,  ///< the desktop program
    Either,   ///< both: --help and --version
};

struct CommandLineOption {
    const char* name;   ///< "--example"
    const char* alias;  ///< a second, short name ("-h"), or nullptr
    /// The value's name in the usage ("N", "short|long"); nullptr for an option without one.
    const char* value;
    /// What the value may be, as a refusal says it: "--form takes short or long".
    const char* takes;
    OptionFront front;
    bool once;         ///< refused when given twice
    const char* help;  ///< what it does, as --help says it
};

/// Every option of the program, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptions();

/// The option named `arg` (by its name or its alias), nullptr when there is none.
const CommandLineOption* FindOption(std::string_view arg);

/// Whether `arg` is written as an option: it starts with '-' and is not "-" alone (which names
/// standard output).
bool LooksLikeOption(std::string_view arg);

/// One argument as read: an option with its value, or an operand (a file).
struct GivenArgument {
    const CommandLineOption* option = nullptr;  ///< nullptr for an operand
    std::string text;                           ///< the option's value, or the operand
};

/// The arguments of one front, read in order up to the first fault.
struct ReadArguments {
    std::vector<GivenArgument> given;
    /// The first fault ("unknown option --x", "--form takes short or long", "--save given
    /// twice", "--nosplash is not an option of the batch front"); empty when there is none.
    std::string fault;
};

/// Reads the arguments after the program name as options of `front` (and of either front)
/// and operands. An option that takes a value takes the next argument, whatever it is.
ReadArguments ReadCommandLine(const std::vector<std::string>& args, OptionFront front);

/// "--form takes short or long": the refusal of a missing or wrong value of `option`.
std::string TakesFault(const CommandLineOption& option);

/// The option of either front (--help, -h, --version) given first, nullptr when none is: it
/// is answered whatever else the command line holds.
const CommandLineOption* InfoRequest(const std::vector<std::string>& args);

/// The usage lines printed after a refusal: "usage: kordel --batch ...", one line per form.
const std::string& CommandLineUsage();

/// The text of --help: the usage, then each option with what it does, by front.
const std::string& CommandLineHelp();

}  // namespace platform
