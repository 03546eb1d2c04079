// How a page of a line array (a report page between two "---page break---" lines, or the girder
// summary) goes onto printed sheets when it holds more lines than a sheet: a table is never cut
// so that its rows open a sheet with no heading above them. The page is cut where a block of text
// begins (a blank line followed by a title or a heading, never by rows, nor by a sub-title inside
// a table that goes on in the same columns, as "Negative Moment Envelope:"); a block too long
// for any one sheet fills the sheet down to the end of a group of its rows, and the next sheet
// prints the column heading of the table it goes on with again, with its row of locations, above
// the rest of its rows. Blank lines that end a page fill no sheet of their own.
#pragma once

#include <string>
#include <vector>

namespace kordel {

/// The lines of one printed sheet: a reprint of the heading lines headingFirst to headingLast of
/// the table the sheet goes on with (none when headingLast < headingFirst), then lines first to
/// last of the array (none when last < first: the sheet holds the page header alone).
struct PrintedSheet {
    int first = 0;
    int last = -1;
    int headingFirst = 0;
    int headingLast = -1;

    int HeadingLines() const {
        return headingLast >= headingFirst ? headingLast - headingFirst + 1 : 0;
    }
    bool operator==(const PrintedSheet&) const = default;
};

/// A line holding no text, only blanks.
bool IsBlankLine(const std::string& line);

/// A row of a table: a line with two numbers or more standing as cells, each after a blank, a
/// colon or the start of the line and before a blank, a mark ('*' or '#') or the end ("P/S
/// t:-0.336 -0.425", "Vu,kip   296.9*  272.5", "  0.00    -0.0    6.8"). A number joined to a
/// word ("0.1L", "0.00FT", "kN17797.1") is none, so column headings and location lines with
/// units are no rows; nor is a line that names a value after its first number ("Dist Facs:
/// M=0.7423 (eg= 39.40 in, n=1.2247", " Truck:  0.538 in   Lane + 25% Truck:  0.382 in").
bool IsTableRow(const std::string& line);

/// A line of column headings: four words or more, at least two of them set apart by two blanks
/// or more, and not a single number standing as a cell ("(+M Env)    Lt   0.1L   0.2L",
/// "             CL-brng  Fc-brng    CritV").
bool IsColumnHeading(const std::string& line);

/// Lines `first` to `last` of `lines` on sheets of at most `perSheet` lines each (at least one),
/// every line on exactly one sheet and in order. A page that fits is one sheet; an empty page
/// (last < first) is one sheet with no lines. Blank lines that end a page stay on the sheet
/// before them, past its last line that shows.
std::vector<PrintedSheet> CutIntoSheets(const std::vector<std::string>& lines, int first, int last,
                                        int perSheet);

}  // namespace kordel
