#include "batch/batch_front.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "engine/checks/debond_design.h"
#include "engine/checks/girder_invariants.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/strand_design.h"
#include "platform/command_line.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/headless_host.h"
#include "platform/text_encoding.h"
#include "report/load_table_text.h"
#include "report/results_export.h"

namespace kordel {

namespace {

/// Prints each message box on the error stream as a program with no window shows it
/// (WriteMessageLines): while a design file is read, a message that does not name the file
/// ("Unexpected file format.") is preceded by its name. The first button is taken.
class BatchHost : public platform::HeadlessHost {
  public:
    explicit BatchHost(std::ostream& err) : m_err(err) {}

    /// The design file being read, empty when none.
    void SetFileInHand(const std::string& path) { m_fileInHand = path; }

  protected:
    void OnMessage(const Message& m) override {
        platform::WriteMessageLines(m_err, m.text, m_fileInHand);
    }

  private:
    std::ostream& m_err;
    std::string m_fileInHand;
};

/// What the arguments ask for besides a batch run.
enum class Request { Run, Help, Version };

struct BatchOptions {
    int example = 0;            // 1 to 4, or 0 when a design file is given
    std::string designPath;     // the design file to open
    int form = kChoiceNotSet;   // keep the design's, else kReportShortForm or kReportLongForm
    int units = kChoiceNotSet;  // keep the design's, else kUnitsUS or kUnitsMetric
    std::string exportPath;     // "-" for standard output
    std::string savePath;
    bool designStrands = false;  // --design strands: the preliminary strand design
    bool designDebond = false;   // --design debond: the preliminary debonding design
    std::string loadTablesPath;  // "-" for standard output
};

bool ParseInt(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns an error text, empty when the arguments are sound. --help, -h and --version, wherever
// they stand, are answered whatever else is given, and set `request`.
std::string Parse(const std::vector<std::string>& args, BatchOptions& o, Request& request) {
    if (const platform::CommandLineOption* info = platform::InfoRequest(args)) {
        request = std::string_view(info->name) == "--version" ? Request::Version : Request::Help;
        return {};
    }
    const platform::ReadArguments read =
        platform::ReadCommandLine(args, platform::OptionFront::Batch);
    bool batch = false;
    for (const platform::GivenArgument& a : read.given) {
        if (!a.option) {
            // An empty argument, or a name longer than the system takes, names no file.
            if (const std::string fault = platform::FileNameFault(a.text); !fault.empty())
                return "the design file " + fault;
            if (!o.designPath.empty()) return "more than one design file given";
            // "-" is standard output for the text outputs; a design is read from a file only
            // (a file of that name is "./-").
            if (a.text == "-")
                return "a design is read from a file: standard input (-) is not read as a design";
            o.designPath = a.text;
            continue;
        }
        const platform::CommandLineOption& option = *a.option;
        const std::string_view name = option.name;
        const std::string& v = a.text;
        if (name == "--batch") {
            batch = true;
        } else if (name == "--example") {
            if (!ParseInt(v, o.example) || o.example < 1 || o.example > 4)
                return platform::TakesFault(option);
        } else if (name == "--form") {
            if (v == "short") {
                o.form = kReportShortForm;
            } else if (v == "long") {
                o.form = kReportLongForm;
            } else {
                return platform::TakesFault(option);
            }
        } else if (name == "--units") {
            if (v == "us") {
                o.units = kUnitsUS;
            } else if (v == "metric") {
                o.units = kUnitsMetric;
            } else {
                return platform::TakesFault(option);
            }
        } else if (name == "--export" || name == "--save" || name == "--load-tables") {
            if (const std::string fault = platform::FileNameFault(v); !fault.empty())
                return "the file of " + std::string(name) + " " + fault;
            // "-" is standard output for the text outputs; a design is saved to a file only.
            if (name == "--save" && v == "-")
                return platform::TakesFault(option) +
                       ": a design is not written to standard output";
            if (name == "--export") {
                o.exportPath = v;
            } else if (name == "--save") {
                o.savePath = v;
            } else {
                o.loadTablesPath = v;
            }
        } else if (name == "--design") {
            // Each tool once; they run strands first whatever the order given.
            if (v != "strands" && v != "debond") return platform::TakesFault(option);
            bool& tool = v == "strands" ? o.designStrands : o.designDebond;
            if (tool) return "--design " + v + " given twice";
            tool = true;
        }
    }
    if (!read.fault.empty()) return read.fault;
    if (!batch) return "--batch is required";
    if ((o.example != 0) == !o.designPath.empty())
        return "give either --example N or a design file";
    if (!o.loadTablesPath.empty() && o.units == kUnitsMetric)
        return "--load-tables writes US units only: it cannot be given with --units metric";
    if (o.exportPath == "-" && o.loadTablesPath == "-")
        return "--export and --load-tables cannot both write to standard output";
    // Two outputs to one file would leave only the one written last (a device or a pipe takes
    // both in turn).
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--export", &o.exportPath}, {"--load-tables", &o.loadTablesPath}, {"--save", &o.savePath}};
    for (size_t i = 0; i < std::size(outputs); ++i) {
        for (size_t j = i + 1; j < std::size(outputs); ++j) {
            const std::string& p = *outputs[i].second;
            const std::string& q = *outputs[j].second;
            if (!p.empty() && !q.empty() && p != "-" && q != "-" &&
                platform::WritesReplaceEachOther(p, q))
                return std::string(outputs[i].first) + " and " + outputs[j].first +
                       " name the same file";
        }
    }
    // A text output must not replace the design it is made from (a save over it is a save).
    const std::pair<const char*, const char*> texts[] = {{"--export", "the export"},
                                                         {"--load-tables", "the load tables"}};
    for (size_t i = 0; i < std::size(texts); ++i) {
        const std::string& path = *outputs[i].second;
        if (!path.empty() && path != "-" && !o.designPath.empty() &&
            platform::IsSameFile(path, o.designPath))
            return std::string(texts[i].first) + " " + path + " is the design file " +
                   o.designPath + ": " + texts[i].second + " would replace it";
    }
    // Standard output, "-" (written so because GCC 12 warns wrongly of `= "-"` here).
    if (o.exportPath.empty() && o.savePath.empty() && o.loadTablesPath.empty())
        o.exportPath.assign(1, '-');
    return {};
}

/// Why the load tables cannot be generated for `doc`, empty when they can: the tool takes a
/// simple-span design, pretensioned only, in US units, whose load-table settings give at least
/// one girder spacing and a span range it can walk.
std::string LoadTablesRefusal(const CKordelDoc& doc, const LoadTableRequest& request) {
    if (doc.m_bContinuous != 0)
        return "--load-tables takes a simple-span design; this design is continuous.";
    if (doc.m_nPrestressType != kPretensionOnly)
        return "--load-tables takes a design prestressed by pretensioning only; this design is "
               "post-tensioned as well.";
    if (doc.m_nUnits != kUnitsUS)
        return "--load-tables takes a design in US units; give --units us with this metric "
               "design.";
    // A design whose strands the tables' strand design cannot grow, whatever its settings.
    if (const auto why = StrandDesignRefusal(doc, "The load tables' strand design"))
        return "--load-tables: " + *why;
    if (std::string why = LoadTableRequestError(doc, request); !why.empty())
        return "--load-tables: the design's load-table settings cannot be generated: " + why;
    if (std::none_of(request.spacing + 1, request.spacing + 1 + kMaxLoadTableSpacings,
                     [](double s) { return s > 0.0; }))
        return "--load-tables: the design's load-table settings give no girder spacing greater "
               "than 0.";
    return {};
}

/// Writes `text` to `path`, "-" for `out`; a failure is told through the host, `stdoutFailure`
/// for standard output. False when it failed.
bool WriteOutput(const std::string& path, const std::string& text, std::ostream& out,
                 const char* stdoutFailure) {
    if (path == "-") {
        out << text;
        out.flush();
        if (out) return true;
        platform::ShowMessage(stdoutFailure, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return false;
    }
    try {
        platform::WriteFileAtomically(path, text);
        return true;
    } catch (const platform::FileError& e) {
        platform::ShowMessage(e.what(), platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return false;
    }
}

}  // namespace

const std::string& BatchUsage() {
    return platform::CommandLineUsage();
}

namespace {

/// Refuses the command line: why, then the usage.
int Refuse(const std::string& why, std::ostream& err) {
    err << "kordel: " << why << '\n' << BatchUsage() << '\n';
    return kBatchUsage;
}

}  // namespace

bool IsBatchCommandLine(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        const platform::CommandLineOption* o = platform::FindOption(a);
        if (o && o->front != platform::OptionFront::Desktop) return true;
    }
    return false;
}

int CheckDesktopCommandLine(const std::vector<std::string>& args, std::ostream& err) {
    const platform::ReadArguments read =
        platform::ReadCommandLine(args, platform::OptionFront::Desktop);
    if (!read.fault.empty()) return Refuse(read.fault, err);
    // The program holds one design at a time: the first named is opened (or printed), and each
    // one after it is said to be left.
    std::vector<std::string> designs;
    bool print = false, registration = false;
    for (const platform::GivenArgument& a : read.given) {
        const std::string_view name = a.option ? a.option->name : "";
        if (!a.option) {
            designs.push_back(a.text);
        } else if (name == "--print" || name == "--print-to") {
            print = true;
        } else if (name == "--register" || name == "--unregister") {
            registration = true;
        }
    }
    // Registering opens none of them; a name that can name no file is refused before the window
    // system starts.
    if (print || !registration) {
        for (const std::string& design : designs) {
            if (const std::string fault = platform::FileNameFault(design); !fault.empty())
                return Refuse("the design file " + fault, err);
        }
    }
    if (designs.size() > 1 && (print || !registration)) {
        err << "kordel: one design at a time: " << designs[0]
            << (print ? " is printed, " : " is opened, ");
        for (std::size_t i = 1; i < designs.size(); ++i)
            err << (i == 1 ? "" : i + 1 == designs.size() ? " and " : ", ") << designs[i];
        err << (designs.size() == 2 ? " is not" : " are not") << '\n';
    }
    return kBatchOk;
}

int RefuseWithoutDesktop(const std::vector<std::string>& args, std::ostream& err) {
    const platform::ReadArguments read =
        platform::ReadCommandLine(args, platform::OptionFront::Desktop);
    return Refuse(read.fault.empty() ? "this kordel is built without the desktop program "
                                       "(KORDEL_DESKTOP=OFF): give --batch to analyse a design "
                                       "with no window"
                                     : read.fault,
                  err);
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunBatch(args, out, err, [] { return CKordelDoc::CreateObject(); });
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::function<std::unique_ptr<CKordelDoc>()>& makeDocument) {
    BatchOptions o;
    Request request = Request::Run;
    if (std::string error = Parse(args, o, request); !error.empty()) return Refuse(error, err);
    if (request == Request::Help) {
        out << platform::CommandLineHelp();
        return kBatchOk;
    }
    if (request == Request::Version) {
        out << "Kordel " << kDesignFileVersion << '\n';
        return kBatchOk;
    }

    BatchHost host(err);
    platform::ScopedHost hostGuard(host);
    // A run tells each message once, however many analyses meet it (the design tools run many).
    const platform::MessagesOnce once;
    CMainFrameState frame;
    frame.m_strProgramFolder = platform::ProgramFolder();
    ScopedMainFrame frameGuard(frame);
    // A design file is read as the desktop program reads it, a design that breaks a rule taken
    // to be told apart from bytes that are no design.
    platform::DocumentManager manager([&makeDocument] {
        std::unique_ptr<CKordelDoc> made = makeDocument();
        if (made) made->OpenToMend();
        return made;
    });

    platform::Document* opened = nullptr;
    if (o.example != 0) {
        frame.m_nSeedChoice = o.example;
        opened = manager.NewDocument();
    } else {
        host.SetFileInHand(o.designPath);
        opened = manager.OpenDocument(o.designPath);
        if (auto* read = dynamic_cast<CKordelDoc*>(opened); read && read->HeldBy()) {
            // The file is not damaged: a design that breaks rules is mended in the desktop
            // program, in the dialogs they name; one whose analysis is no girder is refused as a
            // file the program cannot take. Nothing is written.
            if (read->HeldByRule()) {
                platform::ShowMessage(
                    *read->RefusalWhileHeld(held::kAnalysed, " in the desktop program"),
                    platform::MsgButtons::Ok, platform::MsgIcon::Error);
            } else {
                CKordelDoc::ShowUnreadable(*read->HoldReason());
            }
            return kBatchFailed;
        }
        host.SetFileInHand({});
    }
    auto* doc = dynamic_cast<CKordelDoc*>(opened);
    if (!doc) return kBatchFailed;

    // The form is the report's alone: the analysis stands, the report is built in the form asked.
    if (o.form != kChoiceNotSet && o.form != doc->m_nReportForm) doc->SetReportForm(o.form);
    // The design is held in US units whatever it shows; its units are how the report (and a
    // saved design's dialogs) show it. The switch is made as Project Settings makes it: the
    // units, then the analysis that rebuilds the report.
    if (o.units != kChoiceNotSet && o.units != doc->m_nUnits) {
        doc->m_nUnits = o.units;
        frame.m_nUnits = o.units;
        // The analysis of the opening told what it met, in the design's own units; the same
        // analysis again, for the report in the units asked, tells it no second time.
        platform::HeadlessHost quiet;
        const platform::ScopedHost quietGuard(quiet);
        doc->RunAnalysis();
    }

    // The load tables are refused before anything runs or is written.
    const LoadTableRequest tableRequest = LoadTableRequestOf(*doc);
    if (!o.loadTablesPath.empty()) {
        if (const std::string why = LoadTablesRefusal(*doc, tableRequest); !why.empty()) {
            err << "kordel: " << platform::Cp1252ToUtf8(why) << '\n';
            return kBatchUsage;
        }
    }

    // A design tool asked of a design it cannot design (a force entry among them) is refused so
    // too, before either tool runs: it would report on a pattern the analysis does not take. Each
    // tool asked that refuses says why.
    const std::pair<const char*, std::optional<std::string>> refusals[] = {
        {"kordel: --design strands: ",
         o.designStrands ? StrandDesignRefusal(*doc, "The strand design") : std::nullopt},
        {"kordel: --design debond: ", o.designDebond ? DebondDesignRefusal(*doc) : std::nullopt},
    };
    bool refused = false;
    for (const auto& [option, why] : refusals) {
        if (!why) continue;
        err << option << platform::Cp1252ToUtf8(*why) << '\n';
        refused = true;
    }
    if (refused) return kBatchUsage;

    // The design tools, each telling its outcome in one message: the strand pattern first, as
    // the debonding is laid out on its strands.
    bool solved = true;
    if (o.designStrands) solved = doc->DesignStrandPattern() && solved;
    if (o.designDebond) solved = doc->DesignDebonding() && solved;

    // The tables of the design's own load-table settings; the design is put back as it was.
    std::string tables;
    if (!o.loadTablesPath.empty())
        tables = FormatLoadTablesText(GenerateLoadTables(*doc, tableRequest));

    // The design opened (or built) was held to the invariants of a girder, and so was each
    // proposal of the tools; what is written is the analysis of the design as it now stands,
    // held to them once more: nothing is written of an analysis that is no girder.
    if (const std::optional<std::string> why = GirderRefusal(*doc)) {
        host.SetFileInHand(o.designPath);
        platform::ShowMessage(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return kBatchFailed;
    }

    // Each output is written whatever became of the one before; when one failed, what was
    // written is said after the failures, so that no one takes a file written by this run for one
    // left from before it (or looks for one that was not written).
    std::vector<std::string> done;  // what was written, a sentence each
    bool failed = false;
    const auto tell = [&](bool ok, const std::string& what, const std::string& path) {
        if (!ok) {
            failed = true;
        } else {
            done.push_back(what + (path == "-" ? "standard output." : path + "."));
        }
    };
    if (!o.exportPath.empty())
        tell(WriteOutput(o.exportPath, ResultsExportFile(*doc), out,
                         "The export could not be written to standard output."),
             "The export was written to ", o.exportPath);
    if (!o.loadTablesPath.empty())
        tell(WriteOutput(o.loadTablesPath, tables, out,
                         "The load tables could not be written to standard output."),
             "The load tables were written to ", o.loadTablesPath);
    if (!o.savePath.empty()) tell(doc->DoSave(o.savePath), "The design was saved to ", o.savePath);
    if (failed) {
        for (const std::string& line : done) err << "kordel: " << line << '\n';
        return kBatchFailed;
    }
    return solved ? kBatchOk : kBatchNoSolution;
}

}  // namespace kordel
