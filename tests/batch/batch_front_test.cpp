// The batch front: arguments (usage, version, options given twice), the export of an example or
// a design file, saving, the design tools and the load tables (checked against the engine run on
// the same design), and the exit status and message when a design cannot be read or written,
// when a tool finds no solution and when the load tables do not take the design.
#include "batch/batch_front.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "document/agreement_rules.h"
#include "document/design_file.h"
#include "document/design_layout.h"
#include "engine/checks/load_tables.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/platform_test_support.h"
#include "report/load_table_text.h"
#include "test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

/// What a file that is no design file is told, after "Unexpected file format.".
const std::string kNoDesignFile =
    "It is not a design file: it does not begin with the signature \"Kordel\", and it does not "
    "read as a design file of the first versions, which had none.";

struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

BatchRun Batch(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = RunBatch(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(BatchFront, ArgumentsGiveTheirStatusAndMessage) {
    const std::string usage = std::string(BatchUsage()) + "\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;  ///< the start of standard output
        std::string err;  ///< all of standard error
    };
    const Case cases[] = {
        // Usage and version, with or without --batch; they end the reading where they stand.
        {{"--help"}, kBatchOk, usage, ""},
        {{"-h"}, kBatchOk, usage, ""},
        {{"--batch", "--example", "1", "--help"}, kBatchOk, usage, ""},
        {{"--version"}, kBatchOk, "Kordel 4.62\n", ""},
        {{"--batch", "--version", "--bogus"}, kBatchOk, "Kordel 4.62\n", ""},
        // Wherever they stand, with options of either front or none.
        {{"--nosplash", "--help"}, kBatchOk, usage, ""},
        {{"--batch", "--example", "9", "-h"}, kBatchOk, usage, ""},
        {{"--bogus", "--version"}, kBatchOk, "Kordel 4.62\n", ""},
        // An option given twice.
        {{"--batch", "--batch", "--example", "1"},
         kBatchUsage,
         "",
         "kordel: --batch given twice\n" + usage},
        {{"--batch", "--example", "1", "--example", "2"},
         kBatchUsage,
         "",
         "kordel: --example given twice\n" + usage},
        {{"--batch", "--example", "1", "--form", "short", "--form", "long"},
         kBatchUsage,
         "",
         "kordel: --form given twice\n" + usage},
        {{"--batch", "--example", "1", "--export", "-", "--export", "a.txt"},
         kBatchUsage,
         "",
         "kordel: --export given twice\n" + usage},
        {{"--batch", "--example", "1", "--save", "a.kdx", "--save", "b.kdx"},
         kBatchUsage,
         "",
         "kordel: --save given twice\n" + usage},
        // Other wrong arguments.
        {{"--example", "1"}, kBatchUsage, "", "kordel: --batch is required\n" + usage},
        {{"--batch"},
         kBatchUsage,
         "",
         "kordel: give either --example N or a design file\n" + usage},
        {{"--batch", "--example", "5"},
         kBatchUsage,
         "",
         "kordel: --example takes a number from 1 to 4\n" + usage},
        {{"--batch", "--example", "x"},
         kBatchUsage,
         "",
         "kordel: --example takes a number from 1 to 4\n" + usage},
        {{"--batch", "--example"},
         kBatchUsage,
         "",
         "kordel: --example takes a number from 1 to 4\n" + usage},
        {{"--batch", "--example", "1", "a.kdx"},
         kBatchUsage,
         "",
         "kordel: give either --example N or a design file\n" + usage},
        {{"--batch", "--example", "1", "--form", "medium"},
         kBatchUsage,
         "",
         "kordel: --form takes short or long\n" + usage},
        {{"--batch", "--example", "1", "--units", "si"},
         kBatchUsage,
         "",
         "kordel: --units takes us or metric\n" + usage},
        {{"--batch", "--example", "1", "--units"},
         kBatchUsage,
         "",
         "kordel: --units takes us or metric\n" + usage},
        {{"--batch", "--example", "1", "--units", "us", "--units", "metric"},
         kBatchUsage,
         "",
         "kordel: --units given twice\n" + usage},
        {{"--batch", "--example", "1", "--bogus"},
         kBatchUsage,
         "",
         "kordel: unknown option --bogus\n" + usage},
        {{"--batch", "--nosplash", "--example", "1"},
         kBatchUsage,
         "",
         "kordel: --nosplash is not an option of the batch front\n" + usage},
        {{"--batch", "--example", "1", "-p"},
         kBatchUsage,
         "",
         "kordel: -p is not an option of the batch front\n" + usage},
        {{"--batch", "a.kdx", "b.kdx"},
         kBatchUsage,
         "",
         "kordel: more than one design file given\n" + usage},
        // "-" stands for standard input nowhere: a design is read from a file.
        {{"--batch", "-", "--export", "a.txt"},
         kBatchUsage,
         "",
         "kordel: a design is read from a file: standard input (-) is not read as a design\n" +
             usage},
        // An empty argument names no file, wherever it stands.
        {{"--batch", "--example", "1", "--export", ""},
         kBatchUsage,
         "",
         "kordel: the file of --export has an empty name\n" + usage},
        {{"--batch", "--example", "1", "--save", ""},
         kBatchUsage,
         "",
         "kordel: the file of --save has an empty name\n" + usage},
        {{"--batch", ""}, kBatchUsage, "", "kordel: the design file has an empty name\n" + usage},
        {{"--batch", "a.kdx", ""},
         kBatchUsage,
         "",
         "kordel: the design file has an empty name\n" + usage},
        {{"--batch", "", "a.kdx"},
         kBatchUsage,
         "",
         "kordel: the design file has an empty name\n" + usage},
        // A name longer than the system takes is told so, with the limit.
        {{"--batch", "--example", "1", "--export", "out/" + std::string(NAME_MAX + 1, 'x')},
         kBatchUsage,
         "",
         "kordel: the file of --export has a name whose part \"" + std::string(40, 'x') +
             "...\" is " + std::to_string(NAME_MAX + 1) + " bytes long: the system takes at most " +
             std::to_string(NAME_MAX) + " in the name of a file or folder (NAME_MAX)\n" + usage},
        {{"--batch", "--example", "1", "--load-tables", std::string(PATH_MAX, 'a')},
         kBatchUsage,
         "",
         "kordel: the file of --load-tables has a name of " + std::to_string(PATH_MAX) +
             " bytes: the system takes at most " + std::to_string(PATH_MAX - 1) +
             " in a path (PATH_MAX " + std::to_string(PATH_MAX) + ")\n" + usage},
        {{"--batch", std::string(NAME_MAX + 1, 'd') + ".kdx"},
         kBatchUsage,
         "",
         "kordel: the design file has a name whose part \"" + std::string(40, 'd') + "...\" is " +
             std::to_string(NAME_MAX + 5) + " bytes long: the system takes at most " +
             std::to_string(NAME_MAX) + " in the name of a file or folder (NAME_MAX)\n" + usage},
        // The design tools: each once, by name, in either order.
        {{"--batch", "--example", "1", "--design"},
         kBatchUsage,
         "",
         "kordel: --design takes strands or debond\n" + usage},
        {{"--batch", "--example", "1", "--design", "strands,debond"},
         kBatchUsage,
         "",
         "kordel: --design takes strands or debond\n" + usage},
        {{"--batch", "--example", "1", "--design", "Strands"},
         kBatchUsage,
         "",
         "kordel: --design takes strands or debond\n" + usage},
        {{"--batch", "--example", "1", "--design", "debond", "--design", "debond"},
         kBatchUsage,
         "",
         "kordel: --design debond given twice\n" + usage},
        // The load tables: one destination, in US units, not shared with another output.
        {{"--batch", "--example", "1", "--load-tables"},
         kBatchUsage,
         "",
         "kordel: --load-tables takes a file or -\n" + usage},
        {{"--batch", "--example", "1", "--load-tables", "-", "--load-tables", "a.txt"},
         kBatchUsage,
         "",
         "kordel: --load-tables given twice\n" + usage},
        {{"--batch", "--example", "1", "--load-tables", "-", "--units", "metric"},
         kBatchUsage,
         "",
         "kordel: --load-tables writes US units only: it cannot be given with --units "
         "metric\n" +
             usage},
        {{"--batch", "--example", "1", "--load-tables", "-", "--export", "-"},
         kBatchUsage,
         "",
         "kordel: --export and --load-tables cannot both write to standard output\n" + usage},
        {{"--batch", "--example", "1", "--load-tables", "a.txt", "--export", "./a.txt"},
         kBatchUsage,
         "",
         "kordel: --export and --load-tables name the same file\n" + usage},
        {{"--batch", "--example", "1", "--save", "a.kdx", "--load-tables", "x/../a.kdx"},
         kBatchUsage,
         "",
         "kordel: --load-tables and --save name the same file\n" + usage},
        // A design is saved to a file: "-" is standard output for the export and the tables.
        {{"--batch", "--example", "1", "--save", "-"},
         kBatchUsage,
         "",
         "kordel: --save takes a file: a design is not written to standard output\n" + usage},
        {{"--batch", "--example", "1", "--export", "a.kdx", "--save", "a.kdx"},
         kBatchUsage,
         "",
         "kordel: --export and --save name the same file\n" + usage},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        BatchRun r = Batch(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
        if (c.out.empty()) {
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(BatchFront, HelpAndVersionNeverStartTheWindowSystem) {
    struct Case {
        std::vector<std::string> args;
        bool batch;
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version"}, true},
        {{"--batch"}, true},
        {{"x.kdx", "--version"}, true},
        {{}, false},
        {{"--nosplash", "x.kdx"}, false},
        {{"--nosplash", "--help"}, true},
        // An option of the batch front without --batch: the batch front says it is required.
        {{"--export", "-", "x.kdx"}, true},
        {{"--print", "x.kdx"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBatchCommandLine(c.args), c.batch) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(BatchFront, TheDesktopCommandLineIsCheckedBeforeTheWindowSystemStarts) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::string usage = BatchUsage() + "\n";
    const Case cases[] = {
        {{}, kBatchOk, ""},
        {{"--nosplash", "x.kdx"}, kBatchOk, ""},
        {{"--print-to", "lp0", "x.kdx"}, kBatchOk, ""},
        {{"--nosplash", "--frobnicate"},
         kBatchUsage,
         "kordel: unknown option --frobnicate\n" + usage},
        {{"--register"}, kBatchOk, ""},
        {{"-p", "x.kdx"}, kBatchOk, ""},
        {{"x.kdx", "--print-to"},
         kBatchUsage,
         "kordel: --print-to takes a printer's name\n" + usage},
        // One design at a time: the first is opened (or printed), the others are said to be left.
        {{"a.kdx", "b.kdx"},
         kBatchOk,
         "kordel: one design at a time: a.kdx is opened, b.kdx is not\n"},
        {{"a.kdx", "--nosplash", "b.kdx", "c.kdx"},
         kBatchOk,
         "kordel: one design at a time: a.kdx is opened, b.kdx and c.kdx are not\n"},
        {{"-p", "a.kdx", "b.kdx"},
         kBatchOk,
         "kordel: one design at a time: a.kdx is printed, b.kdx is not\n"},
        {{"--register", "a.kdx", "b.kdx"}, kBatchOk, ""},  // registering opens none
        // A name that names no file.
        {{""}, kBatchUsage, "kordel: the design file has an empty name\n" + usage},
        {{"-p", "a.kdx", ""}, kBatchUsage, "kordel: the design file has an empty name\n" + usage},
        {{std::string(PATH_MAX, 'a')},
         kBatchUsage,
         "kordel: the design file has a name of " + std::to_string(PATH_MAX) +
             " bytes: the system takes at most " + std::to_string(PATH_MAX - 1) +
             " in a path (PATH_MAX " + std::to_string(PATH_MAX) + ")\n" + usage},
        {{"--register", ""}, kBatchOk, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(CheckDesktopCommandLine(c.args, err), c.status);
        EXPECT_EQ(err.str(), c.err);
    }
}

// A program built without the desktop program says why it stops when the desktop program is
// asked for, with or without a design; a wrong argument is refused as it always is.
TEST(BatchFront, AProgramWithoutTheDesktopSaysWhyItStops) {
    const std::string usage = BatchUsage() + "\n";
    const std::string why =
        "kordel: this kordel is built without the desktop program (KORDEL_DESKTOP=OFF): give "
        "--batch to analyse a design with no window\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{}, why + usage},
        {{"x.kdx"}, why + usage},
        {{"--nosplash", "a.kdx", "b.kdx"}, why + usage},
        {{"--frobnicate"}, "kordel: unknown option --frobnicate\n" + usage},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(RefuseWithoutDesktop(c.args, err), kBatchUsage);
        EXPECT_EQ(err.str(), c.err);
    }
}

TEST(BatchFront, ExampleExportsToStandardOutput) {
    BatchRun r = Batch({"--batch", "--example", "1", "--export", "-"});
    EXPECT_EQ(r.status, kBatchOk) << r.err;
    EXPECT_EQ(r.out.rfind("Kordel v. 4.62", 0), 0u);
    EXPECT_NE(r.out.find("Filename: Untitled.kdx "), std::string::npos);
    EXPECT_NE(r.out.find("\r\n"), std::string::npos);
}

TEST(BatchFront, SaveThenExportTheSavedDesign) {
    TempFolder temp;
    const std::string design = temp.Path("ex1.kdx");
    const std::string report = temp.Path("ex1.txt");
    BatchRun saved = Batch({"--batch", "--example", "1", "--save", design});
    EXPECT_EQ(saved.status, kBatchOk) << saved.err;
    EXPECT_TRUE(saved.out.empty());  // --save alone writes no export
    BatchRun exported = Batch({"--batch", design, "--form", "short", "--export", report});
    EXPECT_EQ(exported.status, kBatchOk) << exported.err;
    const auto bytes = platform::ReadWholeFile(report);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Filename: ex1.kdx "), std::string::npos);
}

TEST(BatchFront, UnreadableOrUnwritableDesignFailsNamingTheFile) {
    TempFolder temp;
    const std::string junk = temp.Path("junk.kdx");
    std::ofstream(junk) << "not a design";
    BatchRun r = Batch({"--batch", junk});
    EXPECT_EQ(r.status, kBatchFailed);
    EXPECT_EQ(r.err, "kordel: " + junk + ": Unexpected file format. " + kNoDesignFile + "\n");
    EXPECT_TRUE(r.out.empty());

    // A message that names the file already is not given its name twice.
    BatchRun missing = Batch({"--batch", temp.Path("none.kdx")});
    EXPECT_EQ(missing.status, kBatchFailed);
    EXPECT_EQ(missing.err, "kordel: " + temp.Path("none.kdx") + " was not found.\n");

    BatchRun unwritable = Batch({"--batch", "--example", "2", "--save", temp.Path("no/dir/x.kdx")});
    EXPECT_EQ(unwritable.status, kBatchFailed);
    EXPECT_EQ(unwritable.err,
              "kordel: The folder of " + temp.Path("no/dir/x.kdx") + " was not found.\n");
    BatchRun noExport = Batch({"--batch", "--example", "2", "--export", temp.Path("no/dir/x.txt")});
    EXPECT_EQ(noExport.status, kBatchFailed);
    // A folder that is there but takes no new file.
    if (std::filesystem::is_directory("/proc/self")) {
        BatchRun proc = Batch({"--batch", "--example", "2", "--save", "/proc/x.kdx"});
        EXPECT_EQ(proc.status, kBatchFailed);
        EXPECT_EQ(proc.err, "kordel: The folder of /proc/x.kdx cannot be written.\n");
    }
}

TEST(BatchFront, ExportAndSaveSayWhyTheyFail) {
    TempFolder temp;
    const std::string folder = temp.Path("folder");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string full =
        platform_test::CharDevice(temp.Root().string(), "full", 7, "/dev/full");
    const std::string null =
        platform_test::CharDevice(temp.Root().string(), "null", 3, "/dev/null");
    struct Case {
        const char* option;
        std::string target;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"--export", folder, kBatchFailed, "kordel: " + folder + " is a folder, not a file.\n"},
        {"--save", folder, kBatchFailed, "kordel: " + folder + " is a folder, not a file.\n"},
        {"--export", full, kBatchFailed,
         "kordel: " + full + " could not be written: the disk is full.\n"},
        {"--save", full, kBatchFailed,
         "kordel: " + full + " could not be written: the disk is full.\n"},
        {"--load-tables", folder, kBatchFailed,
         "kordel: " + folder + " is a folder, not a file.\n"},
        {"--load-tables", full, kBatchFailed,
         "kordel: " + full + " could not be written: the disk is full.\n"},
        {"--export", null, kBatchOk, ""},
        {"--save", null, kBatchOk, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.target);
        BatchRun r = Batch({"--batch", "--example", "1", c.option, c.target});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.empty());
    }
    // The null device takes every output, each in turn: none is refused as one file named
    // twice, and every one is written.
    const BatchRun all = Batch(
        {"--batch", "--example", "1", "--load-tables", null, "--export", null, "--save", null});
    EXPECT_EQ(all.status, kBatchOk) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_TRUE(all.out.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(platform_test::IsCharDevice(full));
    EXPECT_TRUE(platform_test::IsCharDevice(null));

    // One output fails, the others are written all the same: the run fails, and says what it
    // wrote, so that no file it made is taken for one left from before (or the other way).
    const std::string saved = temp.Path("ok.kdx");
    const std::string tables = temp.Path("tables.txt");
    const BatchRun some = Batch(
        {"--batch", "--example", "1", "--export", full, "--load-tables", tables, "--save", saved});
    EXPECT_EQ(some.status, kBatchFailed);
    EXPECT_EQ(some.err, "kordel: " + full + " could not be written: the disk is full.\n" +
                            "kordel: The load tables were written to " + tables + ".\n" +
                            "kordel: The design was saved to " + saved + ".\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
    EXPECT_TRUE(std::filesystem::is_regular_file(tables));
    const BatchRun toOut = Batch({"--batch", "--example", "1", "--export", "-", "--save", folder});
    EXPECT_EQ(toOut.status, kBatchFailed);
    EXPECT_EQ(toOut.err, "kordel: " + folder + " is a folder, not a file.\n" +
                             "kordel: The export was written to standard output.\n");
    EXPECT_FALSE(toOut.out.empty());

    // Standard output that cannot be written.
    std::ostream broken(nullptr);
    std::ostringstream err;
    EXPECT_EQ(RunBatch({"--batch", "--example", "1"}, broken, err), kBatchFailed);
    EXPECT_EQ(err.str(), "kordel: The export could not be written to standard output.\n");
    std::ostringstream tablesErr;
    EXPECT_EQ(RunBatch({"--batch", "--example", "1", "--load-tables", "-"}, broken, tablesErr),
              kBatchFailed);
    EXPECT_EQ(tablesErr.str(),
              "kordel: The load tables could not be written to standard output.\n");
}

TEST(BatchFront, ReadOnlyFolderIsNoPermission) {
    // Root may write anywhere: the run is made as an unprivileged user.
    TempFolder temp;
    const std::string locked = temp.Path("locked");
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    ASSERT_EQ(::chmod(temp.Root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string report = locked + "/x.txt";
    const std::string design = locked + "/x.kdx";
    platform_test::ExpectAsUnprivilegedUser([&] {
        const BatchRun exported = Batch({"--batch", "--example", "1", "--export", report});
        const BatchRun saved = Batch({"--batch", "--example", "1", "--save", design});
        const bool ok = exported.status == kBatchFailed && saved.status == kBatchFailed &&
                        exported.err == "kordel: Access to " + report + " was denied.\n" &&
                        saved.err == "kordel: Access to " + design + " was denied.\n";
        if (!ok) std::cerr << exported.err << saved.err;
        return ok;
    });
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// A UTF-8 file name: the export's page header names it in the report's own Windows-1252, and a
// message prints it in UTF-8 again.
TEST(BatchFront, AUtf8FileNameInTheReportAndInAMessage) {
    TempFolder temp;
    const std::string design = temp.Path(
        "Br\xC3\xBC"
        "cke.kdx");
    ASSERT_EQ(Batch({"--batch", "--example", "1", "--save", design}).status, kBatchOk);
    BatchRun exported = Batch({"--batch", design});
    EXPECT_EQ(exported.status, kBatchOk) << exported.err;
    // The export is written in UTF-8, as the system names the file (it used to hold the
    // Windows-1252 byte 0xFC, which no UTF-8 reader takes).
    EXPECT_NE(exported.out.find("Filename: Br\xC3\xBC"
                                "cke.kdx "),
              std::string::npos);

    std::filesystem::remove(design);
    BatchRun missing = Batch({"--batch", design});
    EXPECT_EQ(missing.status, kBatchFailed);
    EXPECT_EQ(missing.err, "kordel: " + design + " was not found.\n");

    // A message that does not name the file is preceded by the name, once.
    platform_test::WriteText(design, "not a design");
    BatchRun junk = Batch({"--batch", design});
    EXPECT_EQ(junk.status, kBatchFailed);
    EXPECT_EQ(junk.err, "kordel: " + design + ": Unexpected file format. " + kNoDesignFile + "\n");
}

// Each name the user gives that cannot be read or written is told in one sentence saying what is
// wrong with it: a link leading into a folder that is not there, a file named as a folder, a
// file of another program, an empty file, a version text with a NUL byte (shown escaped, the
// sentence whole: it used to end inside the quotes).
TEST(BatchFront, ANameThatCannotServeIsToldWhy) {
    TempFolder temp;
    const std::string job = temp.Path("job.kdx");
    ASSERT_EQ(Batch({"--batch", "--example", "1", "--save", job}).status, kBatchOk);
    const std::string dangling = temp.Path("dangling");
    std::filesystem::create_symlink("gone/x.txt", dangling);
    const std::string foreign = temp.Path("foreign.bin");
    {
        std::string bytes(200000, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 7919 + i / 13) % 251);
        platform_test::WriteText(foreign, bytes);
    }
    const std::string empty = temp.Path("empty.kdx");
    platform_test::WriteText(empty, "");
    // The design saved, its version text given a NUL byte.
    const std::string nul = temp.Path("nul.kdx");
    {
        const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(job);
        platform::Archive saved(bytes);
        saved.ReadString();
        saved.ReadString();
        platform::Archive header;
        header.WriteString(kDesignFileSignature);
        header.WriteString(std::string("4.62\0", 5));
        std::vector<std::uint8_t> damaged = header.Bytes();
        damaged.insert(damaged.end(), bytes.begin() + static_cast<std::ptrdiff_t>(saved.Position()),
                       bytes.end());
        platform::WriteFileAtomically(nul, damaged);
    }
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--batch", "--example", "1", "--export", dangling},
         "kordel: " + dangling + " is a link to " + temp.Path("gone/x.txt") +
             ", whose folder was not found.\n"},
        {{"--batch", job + "/"},
         "kordel: " + job + "/ names a folder, but " + job + " is a file.\n"},
        {{"--batch", "--example", "1", "--save", job + "/"},
         "kordel: " + job + "/ names a folder, but " + job + " is a file.\n"},
        {{"--batch", "--example", "1", "--save", temp.Path("new.kdx/")},
         "kordel: " + temp.Path("new.kdx/") + " names a folder (it ends in '/'), not a file.\n"},
        {{"--batch", foreign},
         "kordel: " + foreign + ": Unexpected file format. " + kNoDesignFile + "\n"},
        {{"--batch", empty}, "kordel: " + empty + ": Unexpected file format. The file is empty.\n"},
        {{"--batch", nul},
         "kordel: " + nul +
             ": Unexpected file format. The version \"4.62\\x00\" is not a number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const BatchRun r = Batch(c.args);
        EXPECT_EQ(r.status, kBatchFailed);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path("gone")));
    EXPECT_FALSE(std::filesystem::exists(temp.Path("new.kdx")));
}

// A well-formed design file that breaks rules is not damaged: what the run refused and why, then
// each rule on a line of its own after the way to its field in the desktop program (the menu
// item and the label its dialog shows it by), and nothing is written.
// Example 3 with a span of 99,999 ft, within the bounds of a length, used to open with exit 0 and
// print numbers up to 5.5e10 (with strand development messages on standard error); then it was
// refused after "Unexpected file format.". Example 1 with an f'c of -6 ksi, a strength of a sign
// no concrete has in a field in use, was refused alike, in words asking for an entry.
TEST(BatchFront, ADesignFileThatBreaksRulesNamesEachAndItsDialog) {
    const struct {
        int example;
        double* (*member)(CKordelDoc&);
        double value;
        const char* listed;  ///< the lines after the file's name
    } cases[] = {
        {3, [](CKordelDoc& d) { return &d.m_adSpanLength[1]; }, 99999,
         "The design cannot be analysed until it is mended: it breaks 2 rules; mend each where "
         "named in the desktop program:\n"
         "kordel:   Span Layout... > \"Length,ft\" of \"Span (CL-to-CL)\": Span 1, span length is "
         "99999 ft: enter a number greater than 0 and at most 1000 ft.\n"
         "kordel:   Span Layout... > \"Length,ft\" of \"Girder\": Span 1, girder length is 106 ft: "
         "its range waits on Span 1, span length (\"Length,ft\" of \"Span (CL-to-CL)\"), which is "
         "itself out of its range.\n"},
        {1, [](CKordelDoc& d) { return &d.m_dBeamFc; }, -6,
         "The design cannot be analysed until it is mended: it breaks 2 rules; mend each where "
         "named in the desktop program:\n"
         "kordel:   Materials... > \"f'c\" of \"Beam\": Beam f'c is -6 ksi: enter a number between "
         "1 and 100 ksi.\n"
         "kordel:   Materials... > \"f'ci\" of \"Beam\": Beam f'ci is 5 ksi: its range waits on "
         "Beam f'c (\"f'c\" of \"Beam\"), which is itself out of its range.\n"},
    };
    TempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        const std::string design = temp.Path("ex" + std::to_string(c.example) + ".kdx");
        ASSERT_EQ(
            Batch({"--batch", "--example", std::to_string(c.example), "--save", design}).status,
            kBatchOk);
        platform::WriteFileAtomically(
            design, WrittenOver(platform::ReadWholeFile(design),
                                [&c](CKordelDoc& doc, const auto& fields, auto& file) {
                                    Poke(file, OffsetOf(fields, c.member(doc)), c.value);
                                }));
        const BatchRun r = Batch({"--batch", design, "--export", "-"});
        EXPECT_EQ(r.status, kBatchFailed);
        EXPECT_EQ(r.err, "kordel: " + design + ": " + c.listed);
        EXPECT_TRUE(r.out.empty());
    }
}

// The constructor's design, nothing entered (no units, no design code, a girder of 0 ft), used
// to export a page header alone with exit 0, to repeat the strand design's warnings and then
// propose a "solution", to make metric load tables and to save with units 1: every door refuses
// it, saying why, and writes nothing.
TEST(BatchFront, TheConstructorsDesignIsRefusedAtEveryDoor) {
    TempFolder temp;
    const std::string design = temp.Path("nothing.kdx");
    {
        platform::HeadlessHost host;
        platform::ScopedHost hostGuard(host);
        CMainFrameState frame;
        ScopedMainFrame frameGuard(frame);
        platform::WriteFileAtomically(design, UncheckedDesignFile(*CKordelDoc::CreateObject()));
    }
    const std::string saved = temp.Path("saved.kdx");
    const std::vector<std::string> doors[] = {
        {"--export", "-"},      {"--design", "strands"}, {"--design", "debond"},
        {"--load-tables", "-"}, {"--save", saved},
    };
    for (const auto& door : doors) {
        SCOPED_TRACE(door[0]);
        std::vector<std::string> args = {"--batch", design};
        args.insert(args.end(), door.begin(), door.end());
        const BatchRun r = Batch(args);
        EXPECT_EQ(r.status, kBatchFailed);
        EXPECT_EQ(r.err,
                  "kordel: " + design + ": Unexpected file format. " + kNothingEntered + "\n");
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

/// Runs `checks` in a child process that the system ends after `seconds`: a run that waits or
/// reads for ever fails instead of hanging the tests. `checks` prints what went wrong and
/// returns false.
template <class F>
void ExpectWithin(unsigned seconds, F checks) {
    EXPECT_EXIT(
        {
            ::alarm(seconds);
            std::_Exit(checks() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A design named on the command line that is a named pipe, a device or a socket is refused at
// once, saying why: it used to wait for a writer for ever, or read /dev/zero without end; a
// socket was "An error occurred while reading ...: no such device or address.".
TEST(BatchFront, APipeADeviceOrASocketNamedAsTheDesignIsRefusedAtOnce) {
    TempFolder temp;
    const std::string pipe = temp.Path("f.kdx");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero =
        platform_test::CharDevice(temp.Root().string(), "zero", 5, "/dev/zero");
    const std::string sock = temp.Path("sock1");
    const platform_test::BoundSocket socket(sock);
    const std::pair<std::string, std::string> cases[] = {
        {pipe, "kordel: " + pipe + " is a pipe, not a file.\n"},
        {zero, "kordel: " + zero + " is a device, not a file.\n"},
        {sock, "kordel: " + sock + " is a socket, not a file.\n"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        ExpectWithin(10, [&, &path = path, &message = message] {
            const BatchRun r = Batch({"--batch", path});
            if (r.status == kBatchFailed && r.err == message && r.out.empty()) return true;
            std::cerr << "status " << r.status << ": " << r.err;
            return false;
        });
    }
}

// An output that is the design file, or two outputs that are one file, however named: the run
// is refused before anything is written (the export used to replace the design, or the save
// the export).
TEST(BatchFront, AnOutputThatIsTheInputOrTheOtherOutputIsRefused) {
    TempFolder temp;
    const std::string job = temp.Path("job.kdx");
    ASSERT_EQ(Batch({"--batch", "--example", "1", "--save", job}).status, kBatchOk);
    const auto design = platform::ReadWholeFile(job);
    ASSERT_TRUE(std::filesystem::create_directory(temp.Path("sub")));
    std::filesystem::create_symlink(job, temp.Path("link.kdx"));
    const std::string out = temp.Path("out.kdx");
    // Links to a file not there yet name the file a write through them makes.
    std::filesystem::create_symlink("out.kdx", temp.Path("to-out.kdx"));
    std::filesystem::create_symlink("../out.kdx", temp.Path("sub/to-out.txt"));
    const std::string usage = std::string(BatchUsage()) + "\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--batch", job, "--export", job},
         "kordel: --export " + job + " is the design file " + job +
             ": the export would replace it\n"},
        {{"--batch", job, "--export", temp.Path("link.kdx")},
         "kordel: --export " + temp.Path("link.kdx") + " is the design file " + job +
             ": the export would replace it\n"},
        {{"--batch", temp.Path("sub/../job.kdx"), "--export", job},
         "kordel: --export " + job + " is the design file " + temp.Path("sub/../job.kdx") +
             ": the export would replace it\n"},
        {{"--batch", job, "--load-tables", job},
         "kordel: --load-tables " + job + " is the design file " + job +
             ": the load tables would replace it\n"},
        {{"--batch", job, "--save", out, "--export", out},
         "kordel: --export and --save name the same file\n"},
        {{"--batch", "--example", "2", "--save", out, "--export", temp.Path("sub/../out.kdx")},
         "kordel: --export and --save name the same file\n"},
        {{"--batch", "--example", "1", "--export", out, "--save", temp.Path("to-out.kdx")},
         "kordel: --export and --save name the same file\n"},
        {{"--batch", "--example", "1", "--export", temp.Path("sub/to-out.txt"), "--load-tables",
          out},
         "kordel: --export and --load-tables name the same file\n"},
        {{"--batch", "--example", "1", "--load-tables", temp.Path("to-out.kdx"), "--save",
          temp.Path("sub/to-out.txt")},
         "kordel: --load-tables and --save name the same file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const BatchRun r = Batch(c.args);
        EXPECT_EQ(r.status, kBatchUsage);
        EXPECT_EQ(r.err, c.err + usage);
        EXPECT_EQ(platform::ReadWholeFile(job), design) << "the design file changed";
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Saving over the design it was opened from is a save like any other.
    const BatchRun resaved = Batch({"--batch", job, "--save", job, "--export", out});
    EXPECT_EQ(resaved.status, kBatchOk) << resaved.err;
    EXPECT_TRUE(std::filesystem::exists(out));
}

// Root may write anything: the save is made as an ordinary user, over a read-only file of that
// user's own in a folder of that user's. It used to replace the file and exit 0.
TEST(BatchFront, ADesignFileTheUserMayNotWriteIsNotReplaced) {
    TempFolder temp;
    ASSERT_EQ(::chmod(temp.Root().c_str(), 0755), 0);
    const std::string mine = temp.Path("mine");
    ASSERT_TRUE(std::filesystem::create_directory(mine));
    const std::string job = mine + "/job.kdx";
    ASSERT_EQ(Batch({"--batch", "--example", "1", "--save", job}).status, kBatchOk);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(mine.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(job.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(job.c_str(), 0444), 0);
    const auto design = platform::ReadWholeFile(job);
    platform_test::ExpectAsUnprivilegedUser([&] {
        const BatchRun r = Batch({"--batch", "--example", "2", "--save", job});
        if (r.status == kBatchFailed && r.err == "kordel: Access to " + job + " was denied.\n")
            return true;
        std::cerr << "status " << r.status << ": " << r.err;
        return false;
    });
    EXPECT_EQ(platform::ReadWholeFile(job), design);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(mine))
        left.insert(entry.path().string());
    EXPECT_EQ(left, std::set<std::string>{job}) << "no file left beside it";
}

// A design whose name is as long as a name may be opens and saves again: the temporary file
// of the save is named within the same limit. (Names of 248 to 255 bytes could not be saved.)
TEST(BatchFront, ADesignWithANameOfTheLongestLengthSaves) {
    TempFolder temp;
    std::string utf8Name;
    while (utf8Name.size() + 2 + 4 <= 255) utf8Name += "\xC3\xBC";  // 'u' with umlaut, 2 bytes
    const std::string names[] = {std::string(251, 'x') + ".kdx", std::string(244, 'y') + ".kdx",
                                 utf8Name + ".kdx"};
    for (const std::string& name : names) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        const std::string path = temp.Path(name);
        const BatchRun saved = Batch({"--batch", "--example", "1", "--save", path});
        EXPECT_EQ(saved.status, kBatchOk) << saved.err;
        const BatchRun again = Batch({"--batch", path, "--save", path});
        EXPECT_EQ(again.status, kBatchOk) << again.err;
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.Root()))
        ++files;
    EXPECT_EQ(files, 3u) << "no temporary file left";
}

// A design of the older headerless layout (a seed of the design-file fuzz target): it opens,
// is analysed, reported in other units and given a strand design, with no word of its strands. Its
// strands used to develop no stress (a strand of no fpu, which the file now cannot hold), and the
// run told that at each of its many analyses; a warning is told once a run (MessagesOnce).
TEST(BatchFront, AnOlderDesignRunsWithItsStrandsDeveloped) {
    const std::string design =
        std::string(KORDEL_SOURCE_DIR) + "/fuzz/corpus/design_file/headerless-a.kdx";
    const std::vector<std::string> runs[] = {
        {"--batch", design, "--export", "/dev/null"},
        {"--batch", design, "--units", "us", "--export", "/dev/null"},
        {"--batch", design, "--design", "strands", "--export", "/dev/null"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[args.size() - 3]);
        const BatchRun r = Batch(args);
        EXPECT_NE(r.status, 1) << r.err;
        EXPECT_EQ(r.err.find("Unexpected file format"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("fully developed strand"), std::string::npos) << r.err;
    }
}

std::string FileText(const std::string& path) {
    const auto bytes = platform::ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

/// The design tools and the load tables of the batch front, each run compared with the engine
/// run in the test on the same design file.
class BatchToolsTest : public EngineTest {
  protected:
    /// Example `n` with `change` made to it, saved as `name`.
    std::string Design(int n, const std::string& name,
                       const std::function<void(CKordelDoc&)>& change = {}) {
        auto doc = NewDoc();
        EXPECT_TRUE(doc->BuildExampleDesign(n));
        if (change) change(*doc);
        doc->RunAnalysis();
        const std::string path = m_files.Path(name);
        EXPECT_TRUE(doc->DoSave(path));
        return path;
    }

    std::unique_ptr<CKordelDoc> Open(const std::string& path) {
        auto doc = NewDoc();
        EXPECT_TRUE(doc->OnOpenDocument(path)) << path;
        return doc;
    }

    /// The lines the batch front prints for the messages the engine has shown since the last
    /// call.
    /// The messages as the batch front prints them: a paragraph a line, and each line of a
    /// list (two blanks first) a line of its own.
    std::string MessageLines() {
        std::string lines;
        for (const auto& m : host.Messages()) {
            std::istringstream text(m.text);
            std::string line;
            bool inParagraph = false;
            while (std::getline(text, line)) {
                if (line.find_first_not_of(' ') == std::string::npos) {
                    inParagraph = false;
                } else if (line.rfind("  ", 0) == 0 || !inParagraph) {
                    lines += (lines.empty() || lines.back() == '\n' ? "" : "\n") +
                             std::string("kordel: ") + line;
                    inParagraph = line.rfind("  ", 0) != 0;
                } else {
                    lines += ' ' + line;
                }
            }
            lines += '\n';
        }
        host.ClearMessages();
        return lines;
    }

    TempFolder m_files;
};

// Each tool tells its outcome as one line on standard error; the strand design runs before the
// debonding whatever the order given; the status is 3 when a tool ends without a solution, and
// the design is saved with what the tools left in it all the same.
TEST_F(BatchToolsTest, DesignToolsRunInOrderTellTheirOutcomeAndSaveTheResult) {
    const std::string example1 = Design(1, "example1.kdx");
    const std::string example3 = Design(3, "example3.kdx");
    // One row of the strand template cannot hold the strands of a 100 ft span.
    const std::string oneTemplateRow = Design(1, "one_row.kdx", [](CKordelDoc& d) {
        // The bottom row's straight strands, as the pattern dialogs leave a one-row template.
        d.m_nTemplateRowCount = 1;
        d.m_nPatternType = kPatternStraight;
        d.m_aEndRows[0][kRowDrapedCount] = d.m_aDrapeRows[0][kRowDrapedCount] = 0;
        d.RebuildStrandGroups();  // the groups of the pattern left
    });
    // A release compression limit of 0.05 f'ci is exceeded at every section the debonding
    // design tries.
    const std::string tightRelease = Design(1, "tight.kdx", [](CKordelDoc& d) {
        SpecifyStressLimit(d, kLimitReleaseCompression, 0.05);
    });
    // Final stresses that fail before the debonding design, whose row of bonded reinforcement
    // reads "--" in every column after it.
    const std::string weak = Design(1, "weak.kdx", [](CKordelDoc& d) {
        d.m_dBeamFc = 2.5;   // ksi
        d.m_dBeamFci = 2.0;  // ksi
    });
    // Example 1 on a 160 ft span: no pattern passes, and the pattern left is the last that
    // stands on the template (its levels 16 up have no drape-point elevation).
    const std::string span160 = Design(1, "span160.kdx", [](CKordelDoc& d) {
        for (const LayoutFitNote& note : SetLoadTableSpan(d, 160)) {
            EXPECT_EQ(note.input, LayoutInput::StirrupZones) << note.text;
            d.m_nStirrupZoneCount = 0;
        }
    });
    struct Case {
        std::string design;
        std::vector<std::string> tools;  ///< as given on the command line
        bool strands, debond;            ///< the tools the engine runs, strands first
    };
    const Case cases[] = {
        {example1, {"--design", "strands"}, true, false},
        {span160, {"--design", "strands"}, true, false},
        {example1, {"--design", "debond"}, false, true},
        {example1, {"--design", "debond", "--design", "strands"}, true, true},
        {example3, {"--design", "strands", "--design", "debond"}, true, true},
        {oneTemplateRow, {"--design", "strands"}, true, false},
        {tightRelease, {"--design", "debond"}, false, true},
        {tightRelease, {"--design", "debond", "--design", "strands"}, true, true},
        {weak, {"--design", "debond"}, false, true},
    };
    bool someUnsolved = false;
    for (const Case& c : cases) {
        std::string line = std::filesystem::path(c.design).filename().string();
        for (const std::string& a : c.tools) line += " " + a;
        SCOPED_TRACE(line);

        auto doc = Open(c.design);
        MessageLines();
        bool solved = true;
        if (c.strands) solved = doc->DesignStrandPattern() && solved;
        if (c.debond) solved = doc->DesignDebonding() && solved;
        const std::string messages = MessageLines();
        someUnsolved = someUnsolved || !solved;
        const std::string expected = m_files.Path("expected.kdx");
        ASSERT_TRUE(doc->DoSave(expected));

        const std::string saved = m_files.Path("saved.kdx");
        const std::string report = m_files.Path("report.txt");
        std::vector<std::string> args{"--batch", c.design};
        args.insert(args.end(), c.tools.begin(), c.tools.end());
        args.insert(args.end(), {"--save", saved, "--export", report});
        const BatchRun r = Batch(args);
        EXPECT_EQ(r.status, solved ? kBatchOk : kBatchNoSolution);
        EXPECT_EQ(r.err, messages);
        // Each tool's message starts a line of its own that is no list line.
        int outcomes = 0;
        std::istringstream err(r.err);
        for (std::string errLine; std::getline(err, errLine);)
            if (errLine.rfind("kordel:   ", 0) != 0) ++outcomes;
        EXPECT_GE(outcomes, int(c.strands) + int(c.debond));
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(FileText(saved), FileText(expected));
        EXPECT_EQ(FileText(report).rfind("Kordel v. 4.62", 0), 0u);
    }
    // The fixtures above are chosen so that both statuses are seen.
    EXPECT_TRUE(someUnsolved);
}

// The exit status is what the next step finds. A straight pattern whose release the strand design
// once said needs f'ci = f'c and debonding, where the debonding design then found no pattern
// (stripping case B's top over its lifting device, beyond even its limit with bonded
// reinforcement with as many strands debonded as the limits allow), is no solution: status 3. A
// draped pattern once "found" with no f'ci releasing it (stripping cases B to E) is found with
// debonding at its own f'ci, and the debonding design run after it finds its pattern: status 0.
// Two draped patterns whose bottom at the hold-down points a stronger f'ci releases, once no
// solution (status 3), are found with that f'ci named, in either unit system: status 0.
TEST_F(BatchToolsTest, TheStrandDesignsStatusIsWhatTheDebondingDesignThenFinds) {
    const std::string cases = std::string(KORDEL_SOURCE_DIR) + "/tests/report/cases/";
    struct Case {
        const char* file;
        std::vector<std::string> tools;
        int status;
        std::vector<std::string> heads;  ///< the first line of each tool's outcome
    };
    const Case runs[] = {
        {"strands_debond_claim.kdx",
         {"--design", "strands"},
         kBatchNoSolution,
         {"kordel: No solution found. Status: "}},
        {"strands_found_unreleasable.kdx",
         {"--design", "strands"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need debonding near the "
          "girder ends. Please review it."}},
        {"strands_found_unreleasable.kdx",
         {"--design", "strands", "--design", "debond"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need debonding near the "
          "girder ends. Please review it.",
          "kordel: Preliminary debonding pattern found. Please review it."}},
        {"draped_release_fci.kdx",
         {"--design", "strands"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need f'ci = 4.63 ksi. Please "
          "review it."}},
        {"draped_release_fci.kdx",
         {"--design", "strands", "--units", "metric"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need f'ci = 32.0 MPa. Please "
          "review it."}},
        {"draped_release_fci_grown.kdx",
         {"--design", "strands"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need f'ci = 5.89 ksi. Please "
          "review it."}},
        {"draped_release_fci_grown.kdx",
         {"--design", "strands", "--units", "metric"},
         kBatchOk,
         {"kordel: Preliminary solution found: its release stresses need f'ci = 40.6 MPa. Please "
          "review it."}},
    };
    for (const Case& c : runs) {
        std::vector<std::string> args{"--batch", cases + c.file};
        args.insert(args.end(), c.tools.begin(), c.tools.end());
        args.insert(args.end(), {"--export", "/dev/null"});
        std::string options;
        for (const std::string& o : c.tools) options += " " + o;
        SCOPED_TRACE(c.file + options);
        const BatchRun r = Batch(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        std::size_t at = 0;
        for (const std::string& head : c.heads) {
            at = r.err.find(head + "\n", at);
            EXPECT_NE(at, std::string::npos) << head << "\n" << r.err;
        }
        EXPECT_EQ(r.err.find("no f'ci up to"), std::string::npos) << r.err;
    }
}

// A debonding length step longer than any debonding the girder allows debonds nothing: the tool
// says so and why, and the status is 3 only where a release stress still fails. Debonding may
// reach half the girder length less the development length of debonded strands, which the
// message gives as the report does (its Ld-debond): 20.50 - 14.37 = 6.13 ft from the ends of a
// 41 ft girder of 0.5 in strands, and 20.50 - 14.22 = 6.28 ft with f'c 9 ksi.
TEST_F(BatchToolsTest, ADebondingStepLongerThanTheGirderAllowsDebondsNothing) {
    const auto girder41 = [](double fc, double fci) {
        return [=](CKordelDoc& d) {
            for (const LayoutFitNote& note : SetLoadTableSpan(d, 40))
                if (note.input == LayoutInput::StirrupZones) d.m_nStirrupZoneCount = 0;
            if (fc > 0) {
                d.m_dBeamFc = fc;
                d.m_dBeamFci = fci;
            }
            d.m_dDebondLengthStep = 8;  // ft
        };
    };
    const auto reach = [](const char* reached, const char* ld) {
        return std::string("; the debonding length step of 8.00 ft is longer than the ") + reached +
               " ft from the girder end that debonding may reach: half the girder length, 20.50 "
               "ft, less the development length of debonded strands (the report's Ld-debond), " +
               ld + " ft.\n";
    };
    struct Case {
        std::string design;
        int status;
        std::string first;  ///< the first line on standard error
    };
    const Case cases[] = {
        // The compression at the bottom beyond its limit of 0.6 f'ci = 3.000 ksi.
        {Design(1, "failing.kdx", girder41(0, 0)), kBatchNoSolution,
         "kordel: The debonding design's search found no pattern that passes. No strand was "
         "debonded. The release stress PS+Bm b at 0.1L (4.00 ft), 3.016 ksi, is beyond its limit "
         "of 3.000 ksi" +
             reach("6.13", "14.37")},
        // f'c 9 and f'ci 8 ksi: only tension that the bonded reinforcement carries.
        {Design(1, "reminder.kdx", girder41(9, 8)), kBatchOk,
         "kordel: No strand was debonded. The release stress PS+Bm t at Lt (2.00 ft), -0.347 ksi, "
         "is beyond its limit without bonded reinforcement of -0.200 ksi" +
             reach("6.28", "14.22")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        const BatchRun r = Batch({"--batch", c.design, "--design", "debond", "--export", "-"});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.first);
        // The design is reported with no end debonding, and with the development length the
        // message gives.
        EXPECT_NE(r.out.find("\r\nDebonding: NONE\r\n"), std::string::npos);
        std::smatch said, reported;
        ASSERT_TRUE(std::regex_search(r.err, said, std::regex("Ld-debond\\), ([0-9.]+ ft)")));
        ASSERT_TRUE(std::regex_search(r.out, reported, std::regex("Ld-debond= *([0-9.]+ ft)")));
        EXPECT_EQ(said[1].str(), reported[1].str());
    }
}

// A debonding pattern whose release stresses pass is no solution where it fails a check that
// passed before the tool ran: a metric I-girder of 32.89 m, 2 of its 34 strands debonded 2.59 m,
// whose release tension at the ends the design relieves by debonding 8 strands up to 10.668 m;
// that pattern leaves the strands undeveloped at 0.3L (final tension (SIII)b -4.669* MPa, Mr
// 9768* kN-m at 9.60 m) and too few bonded near the ends (stirrups, longitudinal reinforcement),
// and so do the patterns of more strands debonded no longer than 9.144, 6.096 and 4.572 m, while
// at 3.048 m a release stress fails. The design once said the pattern was found, with status 0,
// and listed the checks it broke under "found".
TEST_F(BatchToolsTest, ADebondingThatBreaksACheckThatPassedIsNoSolution) {
    const std::string design =
        std::string(KORDEL_SOURCE_DIR) + "/tests/batch/golden/ibeam_metric_33m.kdx";
    const BatchRun r = Batch({"--batch", design, "--design", "debond", "--export", "-"});
    EXPECT_EQ(r.status, kBatchNoSolution);
    std::vector<std::string> lines;
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "kordel: The debonding design's search found no pattern that passes. It debonded 8 "
              "strands: 2 for 4.572 m, 2 for 7.620 m and 4 for 10.668 m at each end, taking the "
              "strand groups in its order (the lowest strands first, within the limits of "
              "debonded strands, the exterior strands of each row bonded) and lengthening each "
              "by the fewest steps of 1.524 m that relieve the marked release stress nearest a "
              "girder end. Its release stresses pass, but checks that passed before the "
              "debonding design fail with it (listed below). Debonded no longer than 9.144 m, "
              "6.096 m or 4.572 m from the girder ends, more strands relieve the release stresses "
              "but still break a check that passed before. Debonded no longer than 3.048 m, the "
              "strands the limits of debonded strands allow leave a release stress failing. Other "
              "strand groups or lengths, entered in Debonding Pattern and Detensioning, may still "
              "pass.");
    EXPECT_EQ(lines[1], "kordel: Checks that passed before the debonding design and fail now:");
    EXPECT_EQ(lines[2],
              "kordel:   Service Limit State: Stresses (MPa), STRESS COMBOS @ FINAL: (SIII)b "
              "-4.669* at 0.3L (9.601 m), -4.669* at 0.7L (22.403 m)");
    // The design reported is the pattern the message tells of.
    EXPECT_NE(r.out.find("   2@0.102/0.102 for 4.57, 2@0.102/0.102 for 7.62, 2@0.051/0.051 for "
                         "10.67,\r\n   2@0.051/0.051 for 10.67,\r\n"),
              std::string::npos);
}

// A pattern that breaks a rule of debonding is a code check, not physics: read from a file, it
// opens and is analysed, and the report marks it. Example 3 with the outermost pair of its 4 in
// row (x = +-11 in) debonded 5 ft, as the debonding design once proposed it.
TEST_F(BatchToolsTest, AnExteriorStrandDebondedInAFileIsMarkedNotRefused) {
    const std::string design = Design(3, "exterior.kdx", [](CKordelDoc& d) {
        for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
            StrandGroup& G = d.m_aStrandGroup[g];
            if (G[kGroupElevationEnd] == 4.0 && G[kGroupLocation] == 11.0) G[kGroupDebondEnd] = 5.0;
        }
    });
    const BatchRun r = Batch({"--batch", design, "--export", "-"});
    EXPECT_EQ(r.status, kBatchOk) << r.err;
    EXPECT_NE(r.out.find("  End Debonding Summary: Total No.   =    2 (= 5.6% , Limit= 25%), "
                         "Max./Row= 2 (=20.0% , Limit= 40%), Exterior= 2*, Asymmetric= 0 \r\n"),
              std::string::npos);
}

// The load tables of the design's own settings, as the engine generates them and the printout
// lays them out, to standard output or to a file; the design is not changed by them.
TEST_F(BatchToolsTest, LoadTablesAreTheEnginesTablesAndLeaveTheDesignAsItWas) {
    const std::string example1 = Design(1, "example1.kdx");
    // A metric design gives its tables with the units switched to US.
    const std::string metric = Design(2, "example2_metric.kdx", [](CKordelDoc& d) {
        d.m_nUnits = kUnitsMetric;
        d.m_adLoadTableSpacing[2] = 0.0;  // one table
    });
    struct Case {
        std::string design;
        std::vector<std::string> options;
        bool designStrands;
    };
    const Case cases[] = {
        {example1, {}, false},
        {example1, {"--design", "strands"}, true},
        {metric, {"--units", "us"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::filesystem::path(c.design).filename().string() +
                     (c.designStrands ? " --design strands" : ""));
        auto doc = Open(c.design);
        doc->m_nUnits = kUnitsUS;
        if (c.designStrands) doc->DesignStrandPattern();
        MessageLines();
        const std::string designed = m_files.Path("designed.kdx");
        ASSERT_TRUE(doc->DoSave(designed));
        const LoadTableSet tables = GenerateLoadTables(*doc, LoadTableRequestOf(*doc));
        ASSERT_GT(tables.m_nTables, 0);
        const std::string expected = FormatLoadTablesText(tables);

        std::vector<std::string> args{"--batch", c.design};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::vector<std::string> toStdout = args;
        toStdout.insert(toStdout.end(), {"--load-tables", "-"});
        const BatchRun printed = Batch(toStdout);
        EXPECT_EQ(printed.status, kBatchOk) << printed.err;
        EXPECT_EQ(printed.out, expected);  // no export unless asked for

        const std::string file = m_files.Path("tables.txt");
        const std::string saved = m_files.Path("saved.kdx");
        args.insert(args.end(), {"--load-tables", file, "--save", saved});
        const BatchRun written = Batch(args);
        EXPECT_EQ(written.status, kBatchOk) << written.err;
        EXPECT_TRUE(written.out.empty());
        EXPECT_EQ(FileText(file), expected);
        EXPECT_EQ(FileText(saved), FileText(designed));
    }
}

// A design the tool does not take, or whose settings it cannot walk, is refused with status 2
// before any tool runs or any file is written.
TEST_F(BatchToolsTest, LoadTablesRefuseADesignTheyDoNotTake) {
    struct Case {
        std::string design;
        std::string err;
    };
    const Case cases[] = {
        {Design(3, "continuous.kdx"),
         "kordel: --load-tables takes a simple-span design; this design is continuous.\n"},
        {Design(4, "post_tensioned.kdx"),
         "kordel: --load-tables takes a design prestressed by pretensioning only; this design "
         "is post-tensioned as well.\n"},
        {Design(1, "metric.kdx", [](CKordelDoc& d) { d.m_nUnits = kUnitsMetric; }),
         "kordel: --load-tables takes a design in US units; give --units us with this metric "
         "design.\n"},
        // (A span increment of 0 no design file holds: Load Tables refuses it, and so does the
        // reader.)
        {Design(1, "too_many_spans.kdx",
                [](CKordelDoc& d) {
                    d.m_dLoadTableSpanMin = 1.0;
                    d.m_dLoadTableSpanMax = 1000.0;
                    d.m_dLoadTableSpanInc = 1.0;
                }),
         "kordel: --load-tables: the design's load-table settings cannot be generated: The span "
         "range gives more than 100 spans; a load table holds at most 100 rows. Enter a larger "
         "increment or a shorter range.\n"},
        // The tables grow strand patterns, which the analysis of a force entry does not take.
        {Design(1, "force.kdx", [](CKordelDoc& d) { EnterAsJackingForce(d, 800); }),
         "kordel: --load-tables: The load tables' strand design lays out a strand pattern, and "
         "the analysis takes no strand pattern for a prestress entered as a jacking force "
         "(P-Force). Choose \"Strand Pattern\" as the Entry Method in Prestressing "
         "(Pretensioning) to design the strands.\n"},
        {Design(1, "no_spacing.kdx",
                [](CKordelDoc& d) {
                    for (double& s : d.m_adLoadTableSpacing) s = 0.0;
                }),
         "kordel: --load-tables: the design's load-table settings give no girder spacing "
         "greater than 0.\n"},
        // A slab of the tables no thicker than the design's wearing surface: each row would be a
        // design the save refuses.
        {Design(1, "slab_of_wearing_surface.kdx",
                [](CKordelDoc& d) {
                    d.m_dWearingSurfaceThickness = 0.5;
                    d.m_adLoadTableSlab[1] = 0.5;
                }),
         "kordel: --load-tables: the design's load-table settings cannot be generated: The "
         "wearing surface of 0.5 in takes the whole 0.5 in deck: an integral wearing surface is "
         "part of the deck, thinner than it, and the rest of the deck acts with the girder. Enter "
         "another spacing or slab.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        const std::string tables = m_files.Path("tables.txt");
        const std::string report = m_files.Path("report.txt");
        const std::string saved = m_files.Path("saved.kdx");
        const BatchRun r = Batch({"--batch", c.design, "--design", "strands", "--load-tables",
                                  tables, "--export", report, "--save", saved});
        EXPECT_EQ(r.status, kBatchUsage);
        EXPECT_EQ(r.err, c.err);  // the strand design did not run: no message of its own
        EXPECT_TRUE(r.out.empty());
        for (const std::string& f : {tables, report, saved})
            EXPECT_FALSE(std::filesystem::exists(f)) << f;
    }
}

// The strand design of a prestress entered as a jacking force would grow a pattern the analysis
// does not take, and the debonding design would debond strands of it: each is refused before
// anything runs or is written, as the load tables of a design they do not take are, with the
// reason and the status of wrong arguments; given both, both say why and neither runs. A metric
// design alike. (The debonding design once ran on the force's one strand, told its outcome and
// saved the design.)
TEST_F(BatchToolsTest, TheDesignToolsRefuseAForceEntryAndWriteNothing) {
    const std::string strands =
        "kordel: --design strands: The strand design lays out a strand pattern, and the analysis "
        "takes no strand pattern for a prestress entered as a jacking force (P-Force). Choose "
        "\"Strand Pattern\" as the Entry Method in Prestressing (Pretensioning) to design the "
        "strands.\n";
    const std::string debond =
        "kordel: --design debond: The debonding design debonds strands of the strand pattern, "
        "and the analysis takes no strand pattern for a prestress entered as a jacking force "
        "(P-Force). Choose \"Strand Pattern\" as the Entry Method in Prestressing "
        "(Pretensioning) to design the debonding.\n";
    struct Case {
        std::vector<std::string> tools;
        std::string err;
    };
    const Case cases[] = {
        {{"--design", "strands"}, strands},
        {{"--design", "debond"}, debond},
        {{"--design", "debond", "--design", "strands"}, strands + debond},
    };
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        const std::string force =
            Design(1, units == kUnitsUS ? "force.kdx" : "force_metric.kdx", [units](CKordelDoc& d) {
                EnterAsJackingForce(d, 800);
                d.m_nUnits = units;
            });
        const std::string report = m_files.Path("report.txt");
        const std::string saved = m_files.Path("saved.kdx");
        for (const Case& c : cases) {
            std::vector<std::string> args{"--batch", force};
            args.insert(args.end(), c.tools.begin(), c.tools.end());
            args.insert(args.end(), {"--export", report, "--save", saved});
            SCOPED_TRACE(::testing::PrintToString(args));
            const BatchRun r = Batch(args);
            EXPECT_EQ(r.status, kBatchUsage);
            EXPECT_EQ(r.err, c.err);
            EXPECT_TRUE(r.out.empty());
            for (const std::string& f : {report, saved})
                EXPECT_FALSE(std::filesystem::exists(f)) << f;
        }
    }
}

// The analysis of a girder of several segments takes no debonding: the debonding design of
// example 4 is refused so too, before the strand design asked with it runs or anything is
// written. (It once ran, said "Debonding not necessary." or that it found no pattern, and saved
// the design.) The design of one piece is designed.
TEST_F(BatchToolsTest, TheDebondingDesignRefusesAGirderOfSegmentsAndWritesNothing) {
    const std::string debond =
        "kordel: --design debond: The debonding design debonds strands at the ends of a girder of "
        "one piece, and the analysis takes no debonding for a girder of several segments "
        "(Bridge Section Geometry... > Segments...): it develops every strand from each segment's "
        "ends.\n";
    const std::string report = m_files.Path("report.txt");
    const std::string saved = m_files.Path("saved.kdx");
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        const std::string spliced =
            Design(SeedSpliced, units == kUnitsUS ? "spliced.kdx" : "spliced_metric.kdx",
                   [units](CKordelDoc& d) { d.m_nUnits = units; });
        for (const std::vector<std::string>& tools :
             {std::vector<std::string>{"--design", "debond"},
              std::vector<std::string>{"--design", "strands", "--design", "debond"}}) {
            std::vector<std::string> args{"--batch", spliced};
            args.insert(args.end(), tools.begin(), tools.end());
            args.insert(args.end(), {"--export", report, "--save", saved});
            SCOPED_TRACE(::testing::PrintToString(args));
            const BatchRun r = Batch(args);
            EXPECT_EQ(r.status, kBatchUsage);
            EXPECT_EQ(r.err, debond);
            EXPECT_TRUE(r.out.empty());
            for (const std::string& f : {report, saved})
                EXPECT_FALSE(std::filesystem::exists(f)) << f;
        }
    }
    const std::string onePiece =
        Design(SeedSpliced, "one_piece.kdx", [](CKordelDoc& d) { d.m_nSegments = 1; });
    const BatchRun r = Batch({"--batch", onePiece, "--design", "debond", "--save", saved});
    EXPECT_NE(r.status, kBatchUsage) << r.err;
    EXPECT_TRUE(std::filesystem::exists(saved));
}

}  // namespace
}  // namespace kordel::test
