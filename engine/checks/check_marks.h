// The checks a report marks as failing: a value followed by "*" or "#", or the word "NG".
// A design routine reads the marks of the full analysis of the design it leaves, so that its
// message names every check the report still marks, and compares the marks of the design before
// and after a change, so that a check the change breaks is named to the user even where the
// routine's own model did not look at it.
#pragma once

#include <string>
#include <vector>

namespace kordel {

struct MarkedReportText;

/// One failing mark of a report.
struct MarkedCheck {
    /// Identifies the check across two reports of the same design whatever the values, of this
    /// row or of any other, and whichever mark it has: the block heading, the table and its
    /// sub-heading and case, the row and its occurrence there, and the column of the marked value
    /// in the row (or "NG").
    std::string key;
    /// What the user reads, as the report prints it: "<block heading>, <table>, <quantity>,
    /// <sub-heading>, <case>: <row> <marked value>", then "at <station> (<location>)" where the
    /// table names its columns' stations and locations, or "at <location>" where the row begins
    /// with it. Every value is named with its unit: by the block heading ("Service Limit State:
    /// Stresses (ksi)"), by the line under a table's title that names the quantity where no such
    /// heading stands over it (the stripping, handling and shipping stresses), by the row's label
    /// ("Fl_prov,kip"), or by the column's unit for a row of values ("Mr,k-ft").
    std::string name;
    /// The first part of the name, what is checked: "<block heading>, <table>, <quantity>,
    /// <sub-heading>: <row>" (the column's heading and unit for a row of values; for the word
    /// "NG", the line's words before its colon after the lines that lead to it: "Vehicle1: HL-93,
    /// Truck").
    std::string check;
    /// The rest: the marked value and where it stands ("3.042* at 0.1L (13.00 ft)"), or "NG".
    std::string where;
    /// A release tension beyond the limit without bonded reinforcement, at a station where the
    /// report sizes the bonded reinforcement (Astt) that carries it: a reminder to provide that
    /// steel, not a failure.
    bool answeredByBondedSteel = false;
    /// The parts of the name the report prints above the mark: the block's underlined heading
    /// (without a colon it ends in), the table's title in capitals and the sub-heading the rows
    /// stand under; empty where there is none.
    std::string block;
    std::string table;
    std::string subheading;
    /// The case of the table the row is of, as the report prints it over the rows ("Case A" of
    /// the stripping cases, "(+25.00% Impact)" of handling and shipping); empty where there is
    /// none. It follows the sub-heading in the name.
    std::string caseName;
};

/// Every mark of `lines` (a text report or a girder summary), in the order of the lines. A star
/// that multiplies ("0.125*f'c") is no mark.
std::vector<MarkedCheck> MarkedChecks(const std::vector<std::string>& lines);

/// Every mark of the text report, then those of the girder summary that the report does not
/// hold: each mark once, named by the blocks and tables that print it (the summary's restatements
/// of the live-load deflection and of the tendon stresses are the report's marks, its debonding
/// verdict restates the marks of the report's end debonding summary, its interface shear
/// verdict the marks of the report's interface shear table, its vertical shear verdicts those of
/// the report's vertical shear tables, its flexure verdicts the marks of the report's flexure
/// tables, and its handling verdicts those of the report's stripping, handling and shipping
/// tables).
std::vector<MarkedCheck> MarkedChecks(const MarkedReportText& text);

/// The failures of `after` (marks that are not only a reminder of bonded reinforcement) whose
/// check `before` does not mark at all: the checks a change of the design broke. A check `before`
/// marks, also only as such a reminder, did not pass before the change.
std::vector<MarkedCheck> NewlyFailing(const std::vector<MarkedCheck>& before,
                                      const std::vector<MarkedCheck>& after);

/// What a design tool's message says where the checks it lists as failing include handling
/// checks (stripping, lifting, shipping and their stability): the tools design the strands, and
/// the supports in handling, not the strands, usually mend those.
inline constexpr const char* kHandlingNotDesigned =
    "The design tools do not design the girder for stripping, lifting or shipping: the handling "
    "checks listed are usually mended by its supports in handling (Stripping and Handling), not "
    "by its strands.";

/// The part of a design tool's outcome message that reports the marks of the full analysis of
/// the design it leaves: "Checks that the full analysis still marks as failing:" with a line for
/// each failing check naming every place it fails ("<check> <value> at <station>, <value> at
/// <station>"), kHandlingNotDesigned where handling checks are among them, then, apart, "Release
/// tension that needs the bonded reinforcement (Astt) the report gives:" with the marks that
/// steel answers. Starts with a blank line; empty when the report marks nothing.
std::string MarkedChecksText(const std::vector<MarkedCheck>& marks);

/// The same lists for a tool that changes a design the engineer made, whose report marked
/// `before`: first, under `brokenHeading` ("Checks that passed before the debonding design and
/// fail now:"), the failures of `after` whose check `before` did not mark (NewlyFailing), then
/// the lists of MarkedChecksText with the rest of `after`. Each mark is in one list only.
std::string MarkedChecksText(const std::vector<MarkedCheck>& before,
                             const std::vector<MarkedCheck>& after, const char* brokenHeading);

/// True when one of `marks` is a failure (not only a reminder of bonded reinforcement).
bool AnyFailing(const std::vector<MarkedCheck>& marks);

}  // namespace kordel
