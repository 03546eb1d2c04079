// The load-table chart: strands against span, one curve per load table (girder spacing), with a
// side panel of the girder section, its properties, the legends and the main project data. The
// dialog "Generate Load Tables" draws it in its chart frame and the printout on paper, both in
// 0.01 inch units with y up. The printout adds a title block and the tables as columns.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/load_tables.h"
#include "drawing/title_block.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

namespace kordel {

class CKordelDoc;

/// The strand axis: from 0 up to `top` in `intervals` steps of `step`.
struct StrandAxis {
    double top = 10;
    int step = 10;
    int intervals = 1;
};
/// The span axis: from `lo` to `hi` ft in `intervals` steps of 10 ft.
struct SpanAxis {
    double lo = 0;
    double hi = 10;
    int intervals = 1;
};

/// The strand axis over the largest and smallest strand counts of the rows: a top above the
/// largest in tens, steps of 10 up to 100 and of 25 above.
StrandAxis StrandAxisFor(double maxStrands, double minStrands);
/// The span axis over the longest and shortest spans, in whole tens of feet; spans that are all
/// one multiple of 10 get an axis one interval wide.
SpanAxis SpanAxisFor(double maxSpan, double minSpan);

/// Colour of table t (1 to 4) and its letter on the chart.
platform::ui::Colour LoadTableColour(int t);
char LoadTableLetter(int t);

/// "%5.2f ft" of a spacing: the label of a table in the chart's spacing legend.
std::string LoadTableSpacingLabel(double spacing);

/// Draws the chart of `tables` and its side panel inside `r` (logical, top above bottom) on a
/// device context in 0.01 inch units; `doc` gives the section and the project data.
void DrawLoadTableChart(platform::ui::DC& dc, const platform::ui::Rect& r,
                        const LoadTableSet& tables, const CKordelDoc& doc);

/// Said after a table's own line where the table runs on to a new page.
inline constexpr const char kLoadTableContinued[] = "(continued)";

/// The page and line of one printed line of the tables.
struct LoadTableLine {
    /// Table: a table's own values (spacing to barrier load), on the line of its first row.
    /// Continued: the same values again, followed by kLoadTableContinued on a line of their own,
    /// at the head of a page the table's rows run on to, over the first of those rows.
    enum Kind { Table, Continued, Row, Legend, Note } kind = Row;
    int table = 0;  ///< table number
    /// Row number (0: a table line without a row); of a Legend or a Note, its index among the
    /// legend lines (LoadTableLegendLines) or the notes (LoadTableNotes).
    int row = 0;
    int page = 1;
    int y = 0;  ///< text bottom, 0.01 inch (negative, down from the page top)
    /// Of a Legend or a Note, the words of it printed on this line: a legend line or note wider
    /// than the page wraps onto lines of its own. Of a Continued line, kLoadTableContinued.
    std::string text;
};

/// The lowest a printed line's text may end on Letter paper upright, 0.01 inch below the
/// printout's top (LoadTablePageFor): 10.20 inches, under which a page is full.
inline constexpr int kLoadTablePageFull = 1020;
/// The width a legend line or note of the printout wraps at, 0.01 inch: from the lines' left
/// edge (0.70 in) to 0.05 in inside the title block's frame (7.95 in).
inline constexpr int kLoadTableTextRoom = 720;

/// The right edge of column `c` of kLoadTableColumns, 0.01 inch right of where the heading's
/// rule starts, on a page whose frame is `wider` wider than an upright sheet's: the columns
/// share the added width in proportion to their own, so that the rule (kLoadTableRuleLength +
/// `wider` long) and its last column end as far inside the frame as on an upright sheet.
int LoadTableColumnEdge(int c, int wider = 0);

/// The width of a text in the printout's font, 0.01 inch.
using LoadTableTextWidth = std::function<int(const std::string&)>;

/// Where every line of the printed tables goes: the first page under the chart and the column
/// heading, continuation pages under their title block and the heading again (a table whose rows
/// run on to such a page under its own line again, marked continued), the legend lines
/// after the last table and then the notes (LoadTableNotes), each wrapped at its blanks onto as
/// many lines as it needs within `textRoom` (kLoadTableTextRoom on an upright sheet) by `widthOf`
/// (whole on one line with none). A line goes on the next page when its text would end lower
/// than `pageFull` (0.01 inch below the page top).
std::vector<LoadTableLine> LoadTablePrintLines(const LoadTableSet& tables,
                                               int pageFull = kLoadTablePageFull,
                                               const LoadTableTextWidth& widthOf = {},
                                               int textRoom = kLoadTableTextRoom);
/// Pages of the printout of `tables` (see LoadTablePrintLines).
int LoadTablePageCount(const LoadTableSet& tables, int pageFull = kLoadTablePageFull,
                       const LoadTableTextWidth& widthOf = {});

/// How the printout lies on a page. Its own coordinates put the title block's corner at (60, -30)
/// (0.01 inch, y up from the printout's top); `place` puts that corner on the printable area, the
/// whole shrunk where the area is smaller than the first page needs at the least (the chart, the
/// column heading and one line). The frame reaches down as far as the area lets the program line
/// under it stay whole, and a page of lines is full 0.20 inch above the frame's foot. Across, the
/// frame spans the printable area as on an upright sheet (from the sheet's left offset to the
/// area's right edge, or less where the area is narrower); on an area wider than that frame with
/// the offset at both sides (a page turned to landscape) it is as wide as the area less the
/// offset at both sides, so it stands in the middle, and the chart, the columns and the lines of
/// words take the width it adds.
struct LoadTablePage {
    SheetPlacement place;
    /// The frame's depth below the block's top, the program line's, and the frame's right edge.
    TitleFrame frame;
    int pageFull = kLoadTablePageFull;  ///< LoadTablePrintLines' depth
    /// How much wider the frame is than on an upright sheet, 0.01 inch.
    int Wider() const { return std::max(0, frame.right - kTitleFrameRight); }
    friend bool operator==(const LoadTablePage&, const LoadTablePage&) = default;
};
/// The page of a printable area of `printable` (0.01 inch) on which the program line under the
/// frame is `programLine` deep (ProgramLineDepth).
LoadTablePage LoadTablePageFor(platform::ui::Size printable, int programLine);
/// The printable area of `printer`'s page in whole 0.01 inches; with no printer (nullptr), that of
/// the Print Setup paper `paper` with its quarter-inch strips, as jobs printed to a file have it.
platform::ui::Size PrintableHundredths(const platform::ui::DC* printer,
                                       const platform::ui::PageSetup& paper);

/// The printout of the load tables: the title block and the column heading on every page, the
/// chart on the first, the tables (a table's own line again, marked continued, over its rows on
/// every page they run on to), the legend and the spans left out.
class LoadTablePrintout : public platform::ui::Printable {
  public:
    LoadTablePrintout(const LoadTableSet& tables, const CKordelDoc& doc)
        : m_tables(tables), m_doc(doc) {}
    bool OnPreparePrinting(platform::ui::PrintInfo& info) override;
    void OnPrint(platform::ui::DC& dc, platform::ui::PrintInfo& info) override;

  private:
    const LoadTableSet& m_tables;
    const CKordelDoc& m_doc;
    LoadTablePage m_page;                ///< how the job's page takes the printout
    std::vector<LoadTableLine> m_lines;  ///< the lines, as the job's printer measures them
};

/// The printout's title block with its top left corner at (a, b), page `page` of `pages`, its
/// frame `frame`.
void DrawLoadTableTitleBlock(platform::ui::DC& dc, const CKordelDoc& doc, int a, int b, int page,
                             int pages, const TitleFrame& frame = kSheetTitleFrame);

}  // namespace kordel
