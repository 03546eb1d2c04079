/*
 * Holds the one option table and the command-line forms, and derives from them option lookup,
 * argument reading for one front, and the usage and help texts. ReadCommandLine walks the
 * arguments in order: each is an operand or a table option, and reading stops at the first unknown
 * option, option of the other front, repeated once-only option or missing value. InfoRequest scans
 * the same arguments on its own for --help, -h or --version. CommandLineUsage and CommandLineHelp
 * build their text on the first call and keep it in a function-local static; the help text begins
 * with the usage and lists options under the headings below, in table order.
 */
#include "platform/command_line.h"

#include <set>

namespace platform {

namespace {

using F = OptionFront;

// name, alias, value, what the value may be, front, once, what it does
const CommandLineOption kOptions[] = {
    {"--batch", nullptr, nullptr, nullptr, F::Batch, true,
     "analyse the design with no window and write the results export"},
    {"--example", nullptr, "N", "a number from 1 to 4", F::Batch, true,
     "build example design N (1 to 4) in place of a design file"},
    {"--form", nullptr, "short|long", "short or long", F::Batch, true,
     "the report form (else the design's own: the long form, or the form a design file of the "
     "oldest layout stores)"},
    {"--units", nullptr, "us|metric", "us or metric", F::Batch, true,
     "the units of the report and of a saved design (else the design's own)"},
    {"--design", nullptr, "strands|debond", "strands or debond", F::Batch, false,
     "run the preliminary strand design (strands) or debonding design (debond) on the design; "
     "each once, the strand design first when both are given; the exit status is 3 when a "
     "design tool finds no solution"},
    {"--load-tables", nullptr, "FILE|-", "a file or -", F::Batch, true,
     "write the design's load tables to FILE, - for standard output (a simple-span, "
     "pretensioned design in US units)"},
    {"--export", nullptr, "FILE|-", "a file or -", F::Batch, true,
     "write the export to FILE, - for standard output (the default when no --export, "
     "--load-tables or --save is given)"},
    {"--save", nullptr, "OUT.kdx", "a file", F::Batch, true,
     "save the design (in the current file layout; with --units, in those units)"},
    {"--nosplash", nullptr, nullptr, nullptr, F::Desktop, false,
     "start without the splash picture"},
    {"--print", "-p", nullptr, nullptr, F::Desktop, false,
     "print the input summary sheet of DESIGN.kdx on the default printer and end, with no "
     "window shown (a display is needed all the same); the exit status is 1 when it cannot "
     "print"},
    {"--print-to", nullptr, "PRINTER", "a printer's name", F::Desktop, true,
     "print it on the printer named PRINTER and end, likewise"},
    {"--register", nullptr, nullptr, nullptr, F::Desktop, false,
     "start with no design open, a design file named or not (the installation registers the "
     "design file type with the desktop)"},
    {"--unregister", nullptr, nullptr, nullptr, F::Desktop, false, "likewise"},
    {"--help", "-h", nullptr, nullptr, F::Either, false,
     "print this text and end, whatever else is given"},
    {"--version", nullptr, nullptr, nullptr, F::Either, false,
     "print the program's version and end, whatever else is given"},
};

// The forms of the command line, one line each after "usage: " (continued lines indented).
const char* const kSynopsis[] = {
    "kordel --batch (--example N | DESIGN.kdx) [--form short|long]\n"
    "              [--units us|metric] [--design strands] [--design debond]\n"
    "              [--load-tables FILE|-] [--export FILE|-] [--save OUT.kdx]",
    "kordel [--nosplash] [DESIGN.kdx]",
    "kordel (--print | -p | --print-to PRINTER) DESIGN.kdx",
    "kordel --register | --unregister",
    "kordel --help | -h | --version",
};

// The headings of the fronts in --help.
struct FrontHeading {
    OptionFront front;
    const char* heading;
};
// The order here is the order of the sections in --help; an option is listed only under the
// heading whose front equals its own.
const FrontHeading kHeadings[] = {
    {F::Batch, "The batch front (--batch) analyses an example or DESIGN.kdx with no window:"},
    {F::Desktop, "The desktop program opens DESIGN.kdx, or starts with no design open:"},
    {F::Either, "Both:"},
};

// Names the reading front in the wrong-front refusal; any front other than Batch reads as the
// desktop program.
const char* FrontName(OptionFront front) {
    return front == F::Batch ? "the batch front" : "the desktop program";
}

/// `text` as lines of at most `width` characters, the first after `first`, the others after
/// `indent` blanks.
std::string Wrapped(const std::string& first, const std::string& text, size_t indent,
                    size_t width) {
    // Greedy word wrap: the column starts at the width of `first`, and a word that would pass
    // `width` opens a new line of `indent` blanks. A line's first word is never moved, so a word
    // wider than the line stands alone.
    std::string out = first;
    size_t column = first.size();
    size_t start = 0;
    bool lineEmpty = true;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        // With first padded to 21 and width 79, a 6-letter word at column 75 needs 75 + 1 + 6 = 82
        // > 79, so it starts the next line at column 21.
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + '\n';
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() {
    return kOptions;
}

const CommandLineOption* FindOption(std::string_view arg) {
    for (const CommandLineOption& o : kOptions) {
        if (arg == o.name || (o.alias && arg == o.alias)) return &o;
    }
    return nullptr;
}

// "-" alone stays an operand (standard output); "--" looks like an option and is then refused as
// unknown.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

std::string TakesFault(const CommandLineOption& option) {
    return std::string(option.name) + " takes " + option.takes;
}

ReadArguments ReadCommandLine(const std::vector<std::string>& args, OptionFront front) {
    ReadArguments read;
    // Keyed by table entry, so an option's name and its alias count as the same option.
    std::set<const CommandLineOption*> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!LooksLikeOption(a)) {
            read.given.push_back({nullptr, a});
            continue;
        }
        const CommandLineOption* o = FindOption(a);
        if (!o) {
            read.fault = "unknown option " + a;
            break;
        }
        // Options of either front are accepted by both.
        if (o->front != front && o->front != F::Either) {
            read.fault = a + " is not an option of " + FrontName(front);
            break;
        }
        // Only once-only options are recorded; insert's false second member means this entry was
        // seen before.
        if (o->once && !given.insert(o).second) {
            read.fault = std::string(o->name) + " given twice";
            break;
        }
        GivenArgument argument{o, {}};
        if (o->value) {
            // The value is the next argument whatever it holds, even text starting with '-'; with
            // none left, the option's "takes" refusal is the fault.
            if (i + 1 >= args.size()) {
                read.fault = TakesFault(*o);
                break;
            }
            // Advancing i keeps the value from being read again as an operand.
            argument.text = args[++i];
        }
        read.given.push_back(std::move(argument));
    }
    return read;
}

// Looks up every argument, including one that follows an option as its value, and returns the
// first option of either front.
const CommandLineOption* InfoRequest(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        const CommandLineOption* o = FindOption(a);
        if (o && o->front == F::Either) return o;
    }
    return nullptr;
}

const std::string& CommandLineUsage() {
    // Built once on first use; a function-local static is initialized once even when first called
    // from several threads.
    static const std::string usage = [] {
        std::string text;
        for (const char* form : kSynopsis)
            text += (text.empty() ? "usage: " : "       ") + std::string(form) + '\n';
        // Drops the final newline, so the caller decides what follows; CommandLineHelp adds it
        // back.
        text.pop_back();
        return text;
    }();
    return usage;
}

const std::string& CommandLineHelp() {
    // Each option's name and value in a column of kNameWidth, its text beside it (or on the
    // next line under a longer name), lines of at most kWidth characters.
    static constexpr size_t kIndent = 2;
    // Width of the name column; help text starts at this column.
    static constexpr size_t kNameWidth = 21;
    static constexpr size_t kWidth = 79;
    static const std::string help = [] {
        std::string text = CommandLineUsage() + '\n';
        for (const FrontHeading& h : kHeadings) {
            text += '\n' + std::string(h.heading) + '\n';
            for (const CommandLineOption& o : kOptions) {
                if (o.front != h.front) continue;
                std::string name = std::string(kIndent, ' ') + o.name;
                if (o.alias) name += std::string(", ") + o.alias;
                if (o.value) name += std::string(" ") + o.value;
                // "  --load-tables FILE|-" is 22 characters, 23 with a gap, over 21: the name gets
                // its own line and the text starts under the column on the next. Names of 20
                // characters or fewer keep at least one blank before the text.
                if (name.size() + 1 > kNameWidth) {
                    text += name + '\n';
                    name.clear();
                }
                name.resize(kNameWidth, ' ');
                // The padded name is the first line's lead-in; continuation lines of the text are
                // indented to the name column.
                text += Wrapped(name, o.help, kNameWidth, kWidth);
            }
        }
        return text;
    }();
    return help;
}

}  // namespace platform
