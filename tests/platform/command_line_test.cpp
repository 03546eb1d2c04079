// The table of the program's options against what reads and describes them: each option is
// read by its own front and refused by the other, names that are no option are refused, --help
// describes every option, and the README (and the desktop entry) name exactly the options of
// the table, the README quoting --help as the program prints it.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform_test_support.h"

namespace platform {
namespace {

std::string Source(const std::string& relative) {
    return platform_test::ReadText(std::string(KORDEL_SOURCE_DIR) + "/" + relative);
}

/// Every name an option answers to.
std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const CommandLineOption& o : CommandLineOptions()) {
        names.insert(o.name);
        if (o.alias) names.insert(o.alias);
    }
    return names;
}

/// The options named in `command` ("kordel --batch --example N ..."): its words that start
/// with '-' and a letter, after a blank, '(', '[' or '|'.
void AddOptionsOf(const std::string& command, std::set<std::string>& into) {
    static const std::regex option(R"re((?:^|[\s(\[|])(--?[a-z][a-z-]*))re");
    for (std::sregex_iterator m(command.begin(), command.end(), option), end; m != end; ++m)
        into.insert((*m)[1]);
}

/// Whether a code text of the README is a command of the program or one of its options: it
/// starts with "kordel", a path to it, or an option.
bool IsProgramCommand(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text.rfind("kordel", 0) == 0 || text.rfind("build/release/kordel", 0) == 0 ||
           std::regex_search(text, std::regex("^--?[a-z]"));
}

/// The README's sections on the command line, the batch front and the desktop program.
std::string CommandLineSections(const std::string& readme) {
    std::string text;
    for (const char* heading :
         {"## The command line\n", "## The batch front\n", "## The desktop program\n"}) {
        const size_t start = readme.find(heading);
        EXPECT_NE(start, std::string::npos) << "the README has no section " << heading;
        if (start == std::string::npos) continue;
        const size_t end = readme.find("\n## ", start + 1);
        text += readme.substr(start, end == std::string::npos ? end : end - start) + '\n';
    }
    return text;
}

TEST(CommandLine, EachOptionIsReadByItsFrontAndRefusedByTheOther) {
    for (const CommandLineOption& o : CommandLineOptions()) {
        for (const char* name : {o.name, o.alias}) {
            if (!name) continue;
            SCOPED_TRACE(name);
            std::vector<std::string> args{name};
            if (o.value) args.push_back("value");
            for (OptionFront front : {OptionFront::Batch, OptionFront::Desktop}) {
                const ReadArguments read = ReadCommandLine(args, front);
                if (o.front == front || o.front == OptionFront::Either) {
                    EXPECT_EQ(read.fault, "");
                    ASSERT_EQ(read.given.size(), 1u);
                    EXPECT_EQ(read.given[0].option, &o);
                    EXPECT_EQ(read.given[0].text, o.value ? "value" : "");
                } else {
                    EXPECT_EQ(read.fault,
                              std::string(name) + " is not an option of " +
                                  (front == OptionFront::Batch ? "the batch front"
                                                               : "the desktop program"));
                }
            }
            EXPECT_EQ(FindOption(name), &o);
        }
    }
    // Names that are no option, among them the switches of other platforms' programs.
    for (const char* name : {"--nologo", "-x", "--Help", "--print=lp0"}) {
        for (OptionFront front : {OptionFront::Batch, OptionFront::Desktop})
            EXPECT_EQ(ReadCommandLine({name}, front).fault, std::string("unknown option ") + name);
    }
}

TEST(CommandLine, ReadsOperandsValuesAndRepeatsInOrderUpToTheFirstFault) {
    struct Case {
        std::vector<std::string> args;
        OptionFront front;
        size_t given;
        std::string fault;
    };
    const Case cases[] = {
        // "-" alone and an empty argument are operands; a value is taken whatever it looks like.
        {{"-", "", "--export", "--save"}, OptionFront::Batch, 3, ""},
        {{"--print-to", "-lp", "x.kdx"}, OptionFront::Desktop, 2, ""},
        {{"--save", "a.kdx", "--save", "b.kdx"}, OptionFront::Batch, 1, "--save given twice"},
        {{"--design", "strands", "--design", "debond"}, OptionFront::Batch, 2, ""},
        {{"--nosplash", "--nosplash", "x.kdx"}, OptionFront::Desktop, 3, ""},
        {{"--batch", "--form"}, OptionFront::Batch, 1, "--form takes short or long"},
        {{"x.kdx", "--bogus", "--batch"}, OptionFront::Batch, 1, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const ReadArguments read = ReadCommandLine(c.args, c.front);
        EXPECT_EQ(read.given.size(), c.given);
        EXPECT_EQ(read.fault, c.fault);
    }
    EXPECT_EQ(InfoRequest({"--nosplash", "-h", "--version"}), FindOption("--help"));
    EXPECT_EQ(InfoRequest({"--bogus", "--version"}), FindOption("--version"));
    EXPECT_EQ(InfoRequest({"--batch", "--example", "1"}), nullptr);
}

TEST(CommandLine, HelpAndUsageNameEveryOption) {
    const std::string& help = CommandLineHelp();
    const std::string& usage = CommandLineUsage();
    ASSERT_EQ(help.rfind(usage + "\n", 0), 0u) << "the help starts with the usage";
    std::set<std::string> inUsage;
    AddOptionsOf(usage, inUsage);
    EXPECT_EQ(inUsage, TableNames()) << usage;
    for (const CommandLineOption& o : CommandLineOptions()) {
        std::string line = std::string("\n  ") + o.name;
        if (o.alias) line += std::string(", ") + o.alias;
        if (o.value) line += std::string(" ") + o.value;
        // The text beside the name, or under a name too long for its column.
        EXPECT_TRUE(help.find(line + " ") != std::string::npos ||
                    help.find(line + "\n ") != std::string::npos)
            << o.name << " in\n"
            << help;
        EXPECT_NE(std::string(o.help), "");
        if (o.value) {
            EXPECT_NE(o.takes, nullptr) << o.name;
        }
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, TheReadmeQuotesTheHelpAndNamesTheOptionsOfTheTable) {
    const std::string readme = Source("README.md");
    EXPECT_NE(readme.find("```text\n" + CommandLineHelp() + "```\n"), std::string::npos)
        << "the README quotes kordel --help as it prints:\n"
        << CommandLineHelp();

    // Every option a command or an option in code of the README's command-line sections names.
    const std::string sections = CommandLineSections(readme);
    std::set<std::string> named;
    static const std::regex inlineCode(R"re(`([^`\n]+)`)re");
    bool fenced = false;
    std::istringstream lines(sections);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
        } else if (fenced) {
            if (IsProgramCommand(line)) AddOptionsOf(line, named);
        } else {
            for (std::sregex_iterator m(line.begin(), line.end(), inlineCode), end; m != end; ++m) {
                if (IsProgramCommand((*m)[1])) AddOptionsOf((*m)[1], named);
            }
        }
    }
    EXPECT_EQ(named, TableNames());

    // Outside the quoted help too: each option is described in a sentence of its own section.
    std::string prose = sections;
    if (const size_t quote = prose.find("```text\n"); quote != std::string::npos)
        prose.erase(quote, prose.find("```\n", quote + 8) - quote);
    for (const std::string& name : TableNames())
        EXPECT_NE(prose.find("`" + name), std::string::npos) << name << " is not described";

    // The commands the desktop entry gives the file manager.
    std::istringstream entry(Source("resources/desktop/kordel.desktop"));
    for (std::string line; std::getline(entry, line);) {
        if (line.rfind("Exec=", 0) != 0) continue;
        std::set<std::string> options;
        AddOptionsOf(line.substr(5), options);
        for (const std::string& o : options) {
            const CommandLineOption* option = FindOption(o);
            ASSERT_NE(option, nullptr) << line;
            EXPECT_EQ(option->front, OptionFront::Desktop) << line;
        }
    }
}

}  // namespace
}  // namespace platform
