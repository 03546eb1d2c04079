// The batch front: builds or opens a design, analyses it, runs the preliminary strand and
// debonding designs on it when asked, and writes the results export, the load tables and the
// design, with no window. Messages the desktop program would show in a box go to the error
// stream.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace kordel {

class CKordelDoc;

/// Exit statuses of the batch front: success; a design that cannot be read, whose analysis is no
/// girder (girder_invariants.h) or a file that cannot be written; wrong arguments (the load tables
/// or a design tool asked of a design it does not take among them: StrandDesignRefusal,
/// DebondDesignRefusal); a design tool that found no solution (the report and the save were
/// still made).
enum BatchStatus : int {
    kBatchOk = 0,
    kBatchFailed = 1,
    kBatchUsage = 2,
    kBatchNoSolution = 3,
};

/// True when the arguments after the program name ask for the batch front: an option of the
/// batch front (--batch, or one that needs it), or --help, -h or --version, which never start
/// the window system either.
bool IsBatchCommandLine(const std::vector<std::string>& args);

/// Runs the batch front on the arguments after the program name (including "--batch"); with
/// --help or -h prints the options of both fronts, with --version the version, to `out`.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
/// RunBatch on a design document that `makeDocument` makes in place of CKordelDoc::CreateObject
/// (one whose analyses a test watches).
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::function<std::unique_ptr<CKordelDoc>()>& makeDocument);

/// Checks the arguments of the desktop program (no option of the batch front among them)
/// before the window system starts: an unknown option, an option of the batch front or a
/// missing value is told on `err` with the usage, and the status is kBatchUsage; else kBatchOk,
/// and where more than one design is named, `err` is told that only the first is opened (or
/// printed).
int CheckDesktopCommandLine(const std::vector<std::string>& args, std::ostream& err);

/// The desktop program's arguments given to a program built without it: `err` is told why the
/// program stops (after what CheckDesktopCommandLine tells), with the usage; kBatchUsage.
int RefuseWithoutDesktop(const std::vector<std::string>& args, std::ostream& err);

/// The usage lines printed after wrong arguments, one per form of the command line.
const std::string& BatchUsage();

}  // namespace kordel
