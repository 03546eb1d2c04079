// The plain-text export of the results: the page header, then the report lines, with a form
// feed and the header again at each page break; CR LF line ends. The text is the program's
// (Windows-1252, as stored); a file of it is written in UTF-8, the system's text, so that a file
// name or a project name of accented letters reads as such.
#pragma once

#include <string>

namespace kordel {

class CKordelDoc;

/// The whole export text of the document's current report.
std::string FormatResultsExport(const CKordelDoc& doc);

/// The export as a file or standard output holds it: FormatResultsExport in UTF-8.
std::string ResultsExportFile(const CKordelDoc& doc);

}  // namespace kordel
