// The load-table chart's axes, its legend of the checks made and the printout's pages, and the
// results dialog: its grid, the over-reinforced mark, and "Set as Current Design" handing back
// the stored values of the row with the focus, never a heading row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/tools/load_table_chart.h"
#include "dialogs/tools/load_table_results_dlg.h"
#include "platform/headless_host.h"
#include "platform/text_format.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/recording_dc.h"
#include "platform/ui/recording_print.h"
#include "report/load_table_text.h"
#include "tests/platform/ui/recording_ink.h"
#include "tests/report/load_table_test_support.h"
#include "tests/shown_words.h"
#include "tests/test_support.h"
#include "tests/text_lists.h"

namespace kordel::test {
namespace {

/// `tables` tables of `rows` rows each, spans from 90 ft by 4, strands growing with the span.
LoadTableSet Tables(int tables, int rows) {
    LoadTableSet set;
    set.m_nTables = tables;
    for (int t = 1; t <= tables; ++t) {
        LoadTable& table = set.m_aTables[t];
        table.m_dSpacing = 5.0 + 2.5 * t;
        table.m_dSlab = 8.0;
        table.m_nRows = rows;
        for (int r = 1; r <= rows; ++r) {
            table.m_adSpan[r] = 86.0 + 4.0 * r;
            table.m_anStrands[r] = 20 + 2 * r;
            table.m_adFci[r] = 4.0 + 0.1 * r;
            table.m_anMode[r] = 1 + r % 2;
        }
    }
    return set;
}

TEST(LoadTableChartTest, AxesCoverTheRows) {
    struct StrandCase {
        double max, min;
        double top;
        int step, intervals;
    };
    for (const StrandCase c : {StrandCase{38, 12, 40, 10, 4}, StrandCase{100, 30, 110, 25, 4},
                               StrandCase{40, 40, 50, 10, 5}, StrandCase{0, 0, 10, 10, 1}}) {
        SCOPED_TRACE(c.max);
        const StrandAxis a = StrandAxisFor(c.max, c.min);
        EXPECT_EQ(a.top, c.top);
        EXPECT_EQ(a.step, c.step);
        EXPECT_EQ(a.intervals, c.intervals);
    }
    struct SpanCase {
        double max, min;
        double lo, hi;
        int intervals;
    };
    // A range inside one multiple of ten gets one interval rather than none (no division by 0).
    for (const SpanCase c : {SpanCase{138, 90, 90, 140, 5}, SpanCase{100, 100, 100, 110, 1},
                             SpanCase{94.25, 94.25, 90, 100, 1}}) {
        SCOPED_TRACE(c.max);
        const SpanAxis a = SpanAxisFor(c.max, c.min);
        EXPECT_EQ(a.lo, c.lo);
        EXPECT_EQ(a.hi, c.hi);
        EXPECT_EQ(a.intervals, c.intervals);
    }
    EXPECT_EQ(LoadTableSpacingLabel(7.5), " 7.50 ft");
    EXPECT_EQ(LoadTableLetter(1), 'A');
    EXPECT_EQ(LoadTableLetter(4), 'D');
}

TEST(LoadTableChartTest, TablesContinueOnNumberedPages) {
    // Four tables of 13 rows: tables 1 and 2 fill page 1 down to -1005; table 3 would start at
    // -1035, so it starts page 2 under the column heading repeated there (its rule at -170), at
    // -185, and the legend follows table 4 there.
    const std::vector<LoadTableLine> lines = LoadTablePrintLines(Tables(4, 13));
    auto find = [&](LoadTableLine::Kind kind, int table, int row) {
        for (const LoadTableLine& l : lines)
            if (l.kind == kind && l.table == table && l.row == row) return l;
        return LoadTableLine{};
    };
    EXPECT_EQ(find(LoadTableLine::Table, 1, 0).y, -615);
    EXPECT_EQ(find(LoadTableLine::Row, 1, 1).y, -615);
    EXPECT_EQ(find(LoadTableLine::Row, 2, 13).page, 1);
    EXPECT_EQ(find(LoadTableLine::Row, 2, 13).y, -1005);
    EXPECT_EQ(find(LoadTableLine::Table, 3, 0).page, 2);
    EXPECT_EQ(find(LoadTableLine::Table, 3, 0).y, -185);
    EXPECT_EQ(lines.back().kind, LoadTableLine::Legend);
    EXPECT_EQ(lines.back().page, 2);
    EXPECT_EQ(LoadTablePageCount(Tables(4, 13)), 2);
    EXPECT_EQ(LoadTablePageCount(Tables(2, 13)), 1);
    // A table without rows prints its own line; with no row anywhere, the line that says so
    // comes one line below it, and the legend after that.
    const std::vector<LoadTableLine> empty = LoadTablePrintLines(Tables(1, 0));
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[1].kind, LoadTableLine::Legend);
    EXPECT_EQ(empty[1].y, empty[0].y - 15);
    EXPECT_EQ(empty[2].y, empty[1].y - 15);
}

class LoadTableChartDrawingTest : public EngineTest {
  protected:
    LoadTableChartDrawingTest() : m_toolkitGuard(toolkit) { host.FixTime({2019, 7, 4, 9, 5, 3}); }
    /// The printout cuts its pages for the default printer's page: Letter at 100 px/in unless
    /// a test sets another.
    platform::ui::HeadlessToolkit toolkit{host};
    /// Page `page` of the printout of `set` on example 1, recorded in 0.01 in with y up.
    std::unique_ptr<platform::ui::RecordingDC> PrintedPage(const LoadTableSet& set, int page) {
        LoadTablePrintout printout(set, Doc());
        platform::ui::PrintInfo info;
        EXPECT_TRUE(printout.OnPreparePrinting(info));
        info.curPage = page;
        auto dc = std::make_unique<platform::ui::RecordingDC>();
        printout.OnPrint(*dc, info);
        return dc;
    }
    /// Example 1, made on first use.
    const CKordelDoc& Doc() {
        if (!m_doc) {
            m_doc = NewDoc();
            frame.m_nSeedChoice = SeedSimpleSpan;
            EXPECT_TRUE(m_doc->OnNewDocument());
        }
        return *m_doc;
    }

  private:
    std::unique_ptr<CKordelDoc> m_doc;
    platform::ui::ScopedToolkit m_toolkitGuard;
};

using ChartOp = platform::ui::RecordingDC::Op;
using ChartOpKind = platform::ui::RecordingDC::OpKind;

/// The highest text op that reads `text` (the first from the left of the highest), or none,
/// whatever order the texts were drawn in.
std::optional<ChartOp> TextOp(const platform::ui::RecordingDC& dc, const std::string& text) {
    std::optional<ChartOp> found;
    for (const ChartOp& op : dc.OpsOf(ChartOpKind::Text)) {
        if (op.text != text) continue;
        if (!found || op.points[0].y < found->points[0].y ||
            (op.points[0].y == found->points[0].y && op.points[0].x < found->points[0].x))
            found = op;
    }
    return found;
}

// A table continued on another page reads on its own: every page has the column names and units
// over a rule, under the title block and above the first line of numbers.
TEST_F(LoadTableChartDrawingTest, EveryPageOfThePrintoutHasTheColumnHeading) {
    const LoadTableSet set = Tables(4, 13);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const auto dc = PrintedPage(set, page);
        // Device pixels of the recording: 1 unit each, y down from the page's top.
        const double blockBottom = 30 + 101;
        double firstNumbers = 1e9;  // the top of the highest table line, device y
        for (const ChartOp& op : dc->OpsOf(ChartOpKind::Text))
            if (op.text == " 7.50" || op.text == "12.50")
                firstNumbers = std::min(firstNumbers, op.points[0].y);
        for (const LoadTableColumn& c : kLoadTableColumns) {
            SCOPED_TRACE(c.name);
            const std::optional<ChartOp> name = TextOp(*dc, c.name);
            const std::optional<ChartOp> unit = TextOp(*dc, c.unit);
            ASSERT_TRUE(name && unit);
            EXPECT_GT(name->points[0].y, blockBottom) << "below the title block";
            EXPECT_LT(name->points[0].y, unit->points[0].y) << "the name over its unit";
            EXPECT_LT(unit->points[0].y, firstNumbers) << "over the numbers";
        }
        EXPECT_TRUE(Has(dc->Texts(), Format("Kordel p. %d of 2", page)));
    }

    // Two tables fill page 1 down to the legend; notes of spans left out that run on to page 2
    // stand there without a heading of columns they do not fill.
    LoadTableSet notes = Tables(2, 13);
    for (const double L : {70.0, 74.0, 78.0}) {
        LoadTable& b = notes.m_aTables[2];
        b.m_adLeftOutSpan[++b.m_nLeftOut] = L;
        b.m_anLeftOutWhy[b.m_nLeftOut] =
            b.m_nLeftOut == 1 ? kLoadTableLeftFciBelowMin : kLoadTableLeftStrandsBelowMin;
    }
    ASSERT_EQ(LoadTablePageCount(notes), 2);
    const auto page = PrintedPage(notes, 2);
    EXPECT_FALSE(Has(page->Texts(), "Spacing"));
    EXPECT_TRUE(Has(page->Texts(),
                    "Spacing 10.00 ft: 74, 78 ft left out (fewer strands than the table's "
                    "minimum of 0)"));
}

TEST(LoadTableChartTest, ThePageLaysTheFrameAndTheLinesOutOnItsPrintableArea) {
    // The printable area with quarter-inch strips, in whole hundredths: A4 is 8.27 x 11.69 in
    // (210 x 297 mm), so 7.77 x 11.19 in; at 600 px/in 4661 px is 776.8 hundredths, 776 whole.
    // The frame reaches down to 1 + 9 above the area's foot (the program line, 9 deep: Arial's
    // 1.117 em of 8 units, rounded up, stands 1 under it); a page is full 20 above the frame,
    // 30 + frame - 20 below the printout's top. On A4 upright the block moves in to 776 - 736 =
    // 40 from the left so that its frame ends on the area. Across, upright, the frame keeps its
    // right edge at 735 from the block's corner (7.35 in); on an area wider than 736 with 60 at
    // both sides it is the area less 60 + 1 at each side: its right edge at the area's width
    // less 121, as far from the area's right edge (61) as its left edge from the area's left.
    struct Case {
        const char* name;
        platform::ui::PageSetup paper;
        platform::ui::Size printable;
        int left, frame, full, right;
    };
    using platform::ui::PaperSize;
    constexpr auto up = platform::ui::PageOrientation::Portrait;
    constexpr auto turned = platform::ui::PageOrientation::Landscape;
    const Case cases[] = {
        // 1050 - 30 - 10 = 1010: Letter upright keeps its 1020 of 10.20 in; 800 - 120 = 680 is
        // less than 736, so the frame keeps its 735.
        {"Letter", {PaperSize::Letter, up}, {800, 1050}, 60, 1010, 1020, 735},
        {"A4", {PaperSize::A4, up}, {776, 1119}, 40, 1079, 1089, 735},
        {"Legal", {PaperSize::Legal, up}, {800, 1350}, 60, 1310, 1320, 735},
        // 800 - 30 - 10 = 760, full at 30 + 760 - 20 = 770; across 1050 - 121 = 929.
        {"Letter landscape", {PaperSize::Letter, turned}, {1050, 800}, 60, 760, 770, 929},
        // 1119 - 121 = 998; 1350 - 121 = 1229.
        {"A4 landscape", {PaperSize::A4, turned}, {1119, 776}, 60, 736, 746, 998},
        {"Legal landscape", {PaperSize::Legal, turned}, {1350, 800}, 60, 760, 770, 1229},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ui::PageGeometry g = platform::ui::PageGeometry::ForPaper(c.paper, 600.0);
        platform::ui::RecordingDC printer(600.0, true, g.printableSize);
        EXPECT_EQ(PrintableHundredths(&printer, {}), c.printable) << "a printer of 600 px/in";
        EXPECT_EQ(PrintableHundredths(nullptr, c.paper), c.printable) << "no printer: the paper";
        const LoadTablePage page = LoadTablePageFor(c.printable, 9);
        EXPECT_EQ(page.place, (SheetPlacement{1.0, c.left, 30}));
        EXPECT_EQ(page.frame.bottom, c.frame);
        EXPECT_EQ(page.frame.footY, c.frame + 1);
        EXPECT_EQ(page.pageFull, c.full);
        EXPECT_EQ(page.frame.right, c.right);
        EXPECT_EQ(page.Wider(), c.right - 735);
        // The frame's edges, 0.01 in from the area's left: both on the area.
        const int frameLeft = page.place.left + 1;
        const int frameRight = page.place.left + page.frame.right;
        EXPECT_LE(frameRight, c.printable.cx);
        if (page.Wider() > 0) {
            EXPECT_EQ(frameLeft, c.printable.cx - frameRight) << "in the middle";
        }
    }
    // An area shallower than the first page needs at true size (585 to its first line below the
    // block's top, 20 to the frame, 10 to the program line's foot: 615) is printed smaller:
    // 500 / 615, the block at the area's top, the first page holding one line.
    const LoadTablePage small = LoadTablePageFor({700, 500}, 9);
    EXPECT_DOUBLE_EQ(small.place.zoom, 500.0 / 615.0);
    EXPECT_EQ(small.place.top, 0);
    EXPECT_EQ(small.pageFull, 615);
    // Across, at that size, the area is 700 x 615 / 500 = 861 (860 once the division rounds
    // down), so the frame takes it less 121: 739 or 740, and its whole left offset.
    EXPECT_NEAR(small.frame.right, 740, 1);
    EXPECT_EQ(small.place.left, 60);

    // The columns take the width a wider frame adds in proportion to their own: on Legal
    // landscape 494 more, so the first edge moves from 50 to 50 + 494 x 50 / 680 = 86.3, 86, and
    // the last from 680 to 1174, 0.45 in inside the frame (70 + 1174 = 60 + 1229 - 45) as upright
    // (70 + 680 = 60 + 735 - 45).
    EXPECT_EQ(LoadTableColumnEdge(0, 494), 86);
    EXPECT_EQ(LoadTableColumnEdge(kLoadTableColumnCount - 1, 494), 1174);
    for (int c = 0; c < kLoadTableColumnCount; ++c) {
        EXPECT_EQ(LoadTableColumnEdge(c), kLoadTableColumns[c].offset);
        if (c > 0) {
            EXPECT_GE(LoadTableColumnEdge(c, 494) - LoadTableColumnEdge(c - 1, 494),
                      kLoadTableColumns[c].offset - kLoadTableColumns[c - 1].offset)
                << "no column narrower than upright: " << kLoadTableColumns[c].name;
        }
    }

    // On Letter landscape table 1 runs on to page 2: its row 11 ends page 1 at -615 - 10 x 15 =
    // -765, and row 12, which would end at -780, goes on page 2 at -200, under the column heading
    // and the table's own line again at -185.
    const std::vector<LoadTableLine> lines = LoadTablePrintLines(Tables(4, 13), 770);
    for (const LoadTableLine& l : lines) EXPECT_GE(l.y, -770) << l.table << "." << l.row;
    for (const LoadTableLine& l : lines) {
        if (l.kind != LoadTableLine::Row || l.table != 1) continue;
        if (l.row == 11) {
            EXPECT_EQ(std::pair(l.page, l.y), std::pair(1, -765));
        }
        if (l.row == 12) {
            EXPECT_EQ(std::pair(l.page, l.y), std::pair(2, -200));
        }
    }
}

// A table whose rows run on to a new page opens it with its own line again (spacing to barrier
// load, marked "(continued)") over the first of those rows, so that they read with the table they
// belong to; the line takes a row's place. Four tables of 40 rows: a table's first line shares
// its first row, a blank line follows a table, page 1 holds the lines -615 to the page's full
// depth, a further page the lines from -185.
TEST(LoadTableChartTest, ATableRunningOnToANewPageOpensItUnderItsOwnLine) {
    // The table and the page it runs on to, and the row it runs on with.
    using Continued = std::tuple<int, int, int>;
    struct Case {
        const char* name;
        int pageFull;
        std::vector<Continued> continued;
    };
    const Case cases[] = {
        // Letter upright, full at 1020: page 1 holds rows 1 to 28 of table 1 (-615 to -1020).
        // Page 2: table 1's line at -185, its rows 29 to 40 from -200 to -365, a blank line,
        // table 2 from -395 to -980, a blank line, table 3's first row at -1010. Page 3: table
        // 3's line, rows 2 to 40 from -200 to -770, table 4's rows 1 to 15 from -800 to -1010.
        // Page 4: table 4's line, its row 16. (Without the table's line, page 3 opened at row 3
        // and page 4 at row 18.)
        {"Letter", 1020, {{1, 2, 29}, {3, 3, 2}, {4, 4, 16}}},
        // Letter landscape, full at 770: page 1 rows 1 to 11 (to -765); page 2 table 1's rows
        // 12 to 40 from -200 to -620, table 2's rows 1 to 9 from -650 to -770; page 3 its rows
        // 10 to 40 to -650, table 3's rows 1 to 7 from -680 to -770; page 4 rows 8 to 40 to
        // -680, table 4's rows 1 to 5 from -710 to -770; page 5 its rows 6 to 40.
        {"Letter landscape", 770, {{1, 2, 12}, {2, 3, 10}, {3, 4, 8}, {4, 5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LoadTableLine> lines = LoadTablePrintLines(Tables(4, 40), c.pageFull);
        std::vector<Continued> continued;
        for (size_t i = 0; i < lines.size(); ++i) {
            const LoadTableLine& l = lines[i];
            EXPECT_GE(l.y, -c.pageFull);
            if (l.kind != LoadTableLine::Continued) continue;
            EXPECT_EQ(l.y, -185) << "the first line of its page";
            EXPECT_EQ(l.text, "(continued)");
            ASSERT_LT(i + 1, lines.size());
            const LoadTableLine& next = lines[i + 1];
            EXPECT_EQ(next.kind, LoadTableLine::Row);
            EXPECT_EQ(next.table, l.table);
            EXPECT_EQ(std::pair(next.page, next.y), std::pair(l.page, -200)) << "the row under it";
            continued.emplace_back(l.table, l.page, next.row);
        }
        EXPECT_EQ(continued, c.continued);
    }
}

TEST_F(LoadTableChartDrawingTest, OnEveryPaperEveryLinePrintsOnceInsideTheFrameAndTheSheet) {
    // Four tables of 40 rows and a note of spans left out for each, on each paper both ways
    // round at 100 and 600 px/in. Every row is printed on exactly one page, and on every page
    // a table's rows are on, the highest of them has the table's own line (its spacing) over
    // it: on its line where it is the table's first row, else on the line above, marked
    // "(continued)", and nowhere else on the page (never alone at its foot). The legend lines
    // and notes wrap at their blanks onto lines of the printout's size (11 hundredths of an
    // inch: 11 and 66 pixels) that end within the title block's frame, 0.05 in inside it. (The
    // recording's 0.6 em to a character makes the legend 131 x 6.6 = 865 hundredths long: more
    // than the 720 it wraps at.) Everything drawn lies in the printable area; every text but
    // the program line inside the frame, which reaches down to the program line standing at the
    // area's foot; and a page with rows has the column heading above them.
    LoadTableSet set = Tables(4, 40);
    std::vector<std::string> expected;  // Mr of every row, table by table
    std::vector<std::string> spacings;  // of tables 1 to 4
    for (int t = 1; t <= 4; ++t) {
        LoadTable& table = set.m_aTables[t];
        spacings.push_back(LoadTablePrintCells(table)[0]);
        for (int r = 1; r <= 40; ++r) {
            table.m_adMrMid[r] = 1000.0 * t + r;  // Mr tells the rows apart
            expected.push_back(LoadTablePrintRowCells(table, r)[kLoadTableRowCells - 1]);
        }
        table.m_adLeftOutSpan[++table.m_nLeftOut] = 60.0 + t;
        table.m_anLeftOutWhy[table.m_nLeftOut] = kLoadTableLeftFciBelowMin;
    }
    std::vector<std::string> words;  // of the legend lines and the notes, in order
    for (const std::string& line : LoadTableLegendLines(set))
        for (const std::string& word : WordsOf(line)) words.push_back(word);
    for (const LoadTableNote& note : LoadTableNotes(set))
        for (const std::string& word : WordsOf(LoadTableNoteLine(set, note))) words.push_back(word);
    for (platform::ui::PaperSize paper :
         {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
          platform::ui::PaperSize::Legal}) {
        for (platform::ui::PageOrientation turn :
             {platform::ui::PageOrientation::Portrait, platform::ui::PageOrientation::Landscape}) {
            for (double dpi : {100.0, 600.0}) {
                const platform::ui::PageSetup setup{paper, turn};
                SCOPED_TRACE(std::string(platform::ui::PageSetup::PaperName(paper)) +
                             (turn == platform::ui::PageOrientation::Landscape ? " landscape "
                                                                               : " portrait ") +
                             std::to_string(dpi));
                const platform::ui::PageGeometry g =
                    platform::ui::PageGeometry::ForPaper(setup, dpi);
                toolkit.SetDefaultPrinter(g);
                LoadTablePrintout printout(set, Doc());
                platform::ui::PrintInfo info;
                ASSERT_TRUE(printout.OnPreparePrinting(info));
                platform::ui::RecordingPrintSurface surface("", g);
                ASSERT_EQ(platform::ui::RunPrintLoop(printout, surface, info), info.maxPage);
                const double width = g.printableSize.cx, depth = g.printableSize.cy;
                std::vector<int> printed(expected.size(), 0);
                std::vector<std::string> wordsPrinted;
                size_t runsOn = 0;  // pages a table runs on to
                for (int p = 0; p < surface.PageCount(); ++p) {
                    SCOPED_TRACE("page " + std::to_string(p + 1));
                    const platform::ui::RecordingDC& dc = surface.Page(p);
                    // The title block's frame: the one rectangle drawn over nothing.
                    std::optional<InkBox> block;
                    for (const ChartOp& op : dc.OpsOf(ChartOpKind::Rectangle))
                        if (!op.hasFill) block = BoxOf(op);
                    ASSERT_TRUE(block);
                    // The frame's left edge, where the block's corner lies: the legend and the
                    // notes start 0.10 in right of it.
                    const double lineLeft = block->left - 0.01 * dpi + 0.10 * dpi;
                    double headingFoot = -1, firstRow = 1e9;
                    // Baselines, device y: of each table's rows (with their numbers), of its
                    // own lines, and of the "(continued)" marks.
                    std::vector<std::vector<std::pair<double, int>>> rowsAt(4);
                    std::vector<std::vector<double>> ownAt(4);
                    std::vector<double> continuedAt;
                    double step = 0;  // the line step: 15 hundredths of an inch to 11 of the em
                    for (const ChartOp& op : dc.Ops()) {
                        if (op.kind == ChartOpKind::Clip) continue;
                        const InkBox box = BoxOf(op);
                        EXPECT_GE(box.left, -0.01) << op.text;
                        EXPECT_GE(box.top, -0.01) << op.text;
                        EXPECT_LE(box.right, width + 0.01) << op.text;
                        EXPECT_LE(box.bottom, depth + 0.01) << op.text;
                        if (op.kind != ChartOpKind::Text) continue;
                        if (op.text.starts_with("Kordel - ")) {
                            EXPECT_GE(box.top, block->bottom) << "the program line under the frame";
                            EXPECT_GE(box.bottom, depth - 0.02 * dpi) << "at the area's foot";
                            continue;
                        }
                        EXPECT_LE(box.bottom, block->bottom) << op.text;
                        if (op.text == "(ksi)") headingFoot = std::max(headingFoot, box.bottom);
                        const bool wrapped = std::abs(op.points[0].x - lineLeft) < 0.01;
                        const auto at = std::find(expected.begin(), expected.end(), op.text);
                        if (wrapped) {
                            for (const std::string& word : WordsOf(op.text))
                                wordsPrinted.push_back(word);
                            EXPECT_DOUBLE_EQ(op.fontSize, 0.11 * dpi) << op.text;
                            EXPECT_LE(box.right, block->right - 0.05 * dpi + 0.01) << op.text;
                        } else if (at != expected.end()) {
                            const auto i = static_cast<size_t>(at - expected.begin());
                            ++printed[i];
                            rowsAt[i / 40].emplace_back(op.points[0].y,
                                                        static_cast<int>(i % 40) + 1);
                            firstRow = std::min(firstRow, box.top);
                            step = op.fontSize * 15.0 / 11.0;
                        } else if (const auto own =
                                       std::find(spacings.begin(), spacings.end(), op.text);
                                   own != spacings.end()) {
                            ownAt[static_cast<size_t>(own - spacings.begin())].push_back(
                                op.points[0].y);
                            firstRow = std::min(firstRow, box.top);
                        } else if (op.text == kLoadTableContinued) {
                            continuedAt.push_back(op.points[0].y);
                        }
                    }
                    if (firstRow < 1e9) {
                        EXPECT_LT(headingFoot, firstRow) << "a heading over the rows";
                    }
                    size_t continued = 0;
                    for (size_t t = 0; t < 4; ++t) {
                        SCOPED_TRACE("table " + std::to_string(t + 1));
                        if (rowsAt[t].empty()) {
                            EXPECT_TRUE(ownAt[t].empty()) << "a table's line without its rows";
                            continue;
                        }
                        const auto [y, row] = *std::min_element(rowsAt[t].begin(), rowsAt[t].end());
                        ASSERT_EQ(ownAt[t].size(), 1u) << "the table's line, once";
                        const double own = row == 1 ? y : y - step;
                        EXPECT_NEAR(ownAt[t][0], own, 0.01 * dpi) << "over row " << row;
                        if (row == 1) continue;
                        ++continued;
                        EXPECT_TRUE(
                            std::any_of(continuedAt.begin(), continuedAt.end(),
                                        [&](double c) { return std::abs(c - own) < 0.01 * dpi; }))
                            << "marked continued, over row " << row;
                    }
                    EXPECT_EQ(continuedAt.size(), continued);
                    runsOn += continued;
                }
                EXPECT_GE(runsOn, 1u) << "no page held 160 rows: some table runs on";
                for (size_t i = 0; i < expected.size(); ++i)
                    EXPECT_EQ(printed[i], 1) << expected[i];
                EXPECT_EQ(wordsPrinted, words);
            }
        }
    }
}

// Spans that got no row are said on the chart, above its plot, and on the printout after the
// legend; with none, the plot keeps the whole height.
TEST_F(LoadTableChartDrawingTest, TheChartAndThePrintoutSayWhichSpansWereLeftOutAndWhy) {
    LoadTableSet set = Tables(2, 5);  // rows from 90 to 106 ft
    set.m_limits = {4.5, 6.0, 0, 999};
    LoadTable& a = set.m_aTables[1];
    for (const double L : {78.0, 82.0, 86.0}) {
        const int i = ++a.m_nLeftOut;
        a.m_adLeftOutSpan[i] = L;
        a.m_anLeftOutWhy[i] = kLoadTableLeftFciBelowMin;
    }
    const std::string note =
        "78 to 86 ft left out (required f'ci below the table's minimum of "
        "4.500 ksi)";
    const platform::ui::Rect chart{0, 0, 700, -400};
    auto doc = NewDoc();
    // The strand axis's top on the recording (y down): 10 below the frame's top without notes.
    auto plotTop = [](const platform::ui::RecordingDC& dc) {
        double top = 1e9;
        for (const ChartOp& line : dc.OpsOf(ChartOpKind::Polyline))
            if (line.points.size() == 2 && line.points[0].x == line.points[1].x)
                top = std::min({top, line.points[0].y, line.points[1].y});
        return top;
    };

    platform::ui::RecordingDC without;
    without.SetMapMode(platform::ui::MapMode::LoEnglish);
    DrawLoadTableChart(without, chart, Tables(2, 5), *doc);
    EXPECT_EQ(plotTop(without), 10.0);

    platform::ui::RecordingDC dc;
    dc.SetMapMode(platform::ui::MapMode::LoEnglish);
    DrawLoadTableChart(dc, chart, set, *doc);
    const std::optional<ChartOp> shown = TextOp(dc, note);
    const std::optional<ChartOp> letter = TextOp(dc, "A:");
    ASSERT_TRUE(shown && letter) << "the note, led by its table's letter";
    EXPECT_EQ(letter->textColour, LoadTableColour(1));
    EXPECT_EQ(letter->points[0].y, shown->points[0].y);
    EXPECT_GT(plotTop(dc), shown->points[0].y + shown->fontSize) << "the plot starts below it";
    const double right = shown->points[0].x +
                         platform::ui::RecordingDC::kAdvancePerEm * shown->fontSize * note.size();
    EXPECT_LE(right, 700 - 142) << "it keeps left of the side panel";

    const auto page = PrintedPage(set, 1);
    const std::vector<std::string> texts = page->Texts();
    const auto legend = std::find_if(texts.begin(), texts.end(),
                                     [](const std::string& t) { return t.starts_with("Legend:"); });
    ASSERT_NE(legend, texts.end());
    // The note after the legend, on a line of its own: 95 x 6.6 = 627 hundredths of 720.
    EXPECT_TRUE(std::find(legend, texts.end(), "Spacing  7.50 ft: " + note) != texts.end());
    EXPECT_TRUE(Has(texts, note)) << "on the printed chart too";
}

// A note wider than the plot wraps onto lines of its own at the side panel's size (never in a
// smaller font), led once by its table's letter; where the notes would take more than half the
// plot, their last line counts those that only the printout lists.
TEST_F(LoadTableChartDrawingTest, ANoteWiderThanThePlotWrapsAtThePanelsSize) {
    // Table A's rows all marked for the longitudinal reinforcement: a note of 116 characters,
    // 696 hundredths in the 10-unit font at the recording's 0.6 em a character. In {0, 0, 700,
    // -400} the plot runs from x0 = 2 + 11 + 20 + 10 = 43 (the strand axis's title and labels
    // of "100", 20 wide, 11 high in the 11-unit font) to x1 = 700 - 142 = 558: 497 after the
    // letter ("W: ", 18). Two lines.
    LoadTableSet set = Tables(2, 5);
    for (int r = 1; r <= 5; ++r) set.m_aTables[1].m_anOtherMarks[r] = kLoadTableOtherLongitudinal;
    const std::string note = LoadTableNotes(set).at(0).text;
    ASSERT_EQ(note.size(), 116u) << note;
    auto doc = NewDoc();
    platform::ui::RecordingDC dc;
    dc.SetMapMode(platform::ui::MapMode::LoEnglish);
    DrawLoadTableChart(dc, {0, 0, 700, -400}, set, *doc);
    const std::optional<ChartOp> letter = TextOp(dc, "A:");
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->points[0].x, 43.0);
    std::vector<std::string> words;
    int lines = 0;
    for (const ChartOp& op : dc.OpsOf(ChartOpKind::Text)) {
        EXPECT_NE(op.text, "B:") << "table B has no note";
        if (op.points[0].x != 43.0 + 18.0) continue;
        ++lines;
        for (const std::string& word : WordsOf(op.text)) words.push_back(word);
        EXPECT_EQ(op.fontSize, 10.0) << op.text;
        const double right = op.points[0].x + static_cast<double>(op.text.size()) *
                                                  platform::ui::RecordingDC::kAdvancePerEm * 10.0;
        EXPECT_LE(right, 558.0) << op.text;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(words, WordsOf(note));
    const std::vector<std::string> drawn = dc.Texts();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "A:"), 1) << "one letter for both lines";

    // A chart 90 high leaves the notes 2 lines: (-10 - -55) / 2 / 10. Table A's note of one
    // span left out takes one; table B's of 116 characters would take two, so the second says
    // that the printout lists it.
    LoadTableSet two = Tables(2, 5);
    LoadTable& a = two.m_aTables[1];
    a.m_adLeftOutSpan[++a.m_nLeftOut] = 86.0;
    a.m_anLeftOutWhy[a.m_nLeftOut] = kLoadTableLeftStrandsBelowMin;
    for (int r = 1; r <= 5; ++r) two.m_aTables[2].m_anOtherMarks[r] = kLoadTableOtherLongitudinal;
    platform::ui::RecordingDC small;
    small.SetMapMode(platform::ui::MapMode::LoEnglish);
    DrawLoadTableChart(small, {0, 0, 700, -90}, two, *doc);
    const std::vector<std::string> texts = small.Texts();
    EXPECT_TRUE(Has(texts, LoadTableNotes(two).at(0).text));
    EXPECT_TRUE(Has(texts, "1 more note: printed after the tables"));
    EXPECT_FALSE(Has(texts, "B:"));
}

// Every cell of the printout stays in its column with the values at the extremes a generation
// can give them: set right-aligned at its column's edge, it starts right of the edge of the
// column before it (the lines' left edge for the first), in the printout's font as the
// recording sets it (0.6 em to a character, wider than the font's figures).
// On Legal turned to landscape the columns are wider, 494 hundredths more in all (1350 - 121 -
// 735: see ThePageLaysTheFrameAndTheLinesOutOnItsPrintableArea), and the cells stay in them.
TEST_F(LoadTableChartDrawingTest, EveryCellOfThePrintoutStaysInItsColumn) {
    using platform::ui::PageOrientation;
    using platform::ui::PaperSize;
    struct Case {
        platform::ui::PageSetup paper;
        int wider;
    };
    for (const Case k : {Case{{PaperSize::Letter, PageOrientation::Portrait}, 0},
                         Case{{PaperSize::Legal, PageOrientation::Landscape}, 494}}) {
        SCOPED_TRACE(k.wider);
        toolkit.SetDefaultPrinter(platform::ui::PageGeometry::ForPaper(k.paper, 100.0));
        const auto dc = PrintedPage(ExtremeLoadTables(), 1);
        const auto width = [](const ChartOp& op) {
            return static_cast<double>(op.text.size()) * platform::ui::RecordingDC::kAdvancePerEm *
                   op.fontSize;
        };
        const auto edge = [&k](int c) { return c < 0 ? 0 : LoadTableColumnEdge(c, k.wider); };
        // The lines' left edge: the right end of the first column's heading, less its edge.
        const std::optional<ChartOp> first = TextOp(*dc, kLoadTableColumns[0].name);
        const std::optional<ChartOp> last =
            TextOp(*dc, kLoadTableColumns[kLoadTableColumnCount - 1].name);
        ASSERT_TRUE(first && last);
        const double left = first->points[0].x + width(*first) - edge(0);
        // The headings span the rule: upright 680 - 50 = 630 between the first heading's end
        // and the last's; on Legal landscape 1174 - 86 = 1088.
        EXPECT_NEAR(last->points[0].x + width(*last) - (first->points[0].x + width(*first)),
                    k.wider == 0 ? 630.0 : 1088.0, 0.01);
        // The headings' words are set in the same columns (their letters are narrower than
        // 0.6 em).
        std::vector<std::string> headings;
        for (const LoadTableColumn& c : kLoadTableColumns)
            headings.insert(headings.end(), {c.name, c.unit});
        int cells = 0;
        for (const ChartOp& op : dc->OpsOf(ChartOpKind::Text)) {
            if (Has(headings, op.text)) continue;
            const double right = op.points[0].x + width(op);
            for (int c = 0; c < kLoadTableColumnCount; ++c) {
                if (std::abs(right - (left + edge(c))) > 0.01) continue;
                ++cells;
                EXPECT_GE(op.points[0].x, left + edge(c - 1))
                    << "\"" << op.text << "\" reaches into the column before "
                    << kLoadTableColumns[c].name;
            }
        }
        // Two tables of 3 rows.
        EXPECT_EQ(cells, 2 * (kLoadTableTableCells + 3 * kLoadTableRowCells));
    }
}

// The load-table printout's title block reads as the sheets' do: the date on its own line, never
// in the designer's field, and an empty designer a blank to sign.
TEST_F(LoadTableChartDrawingTest, TheTitleBlockKeepsTheDateOutOfTheDesignersField) {
    auto doc = NewDoc();
    for (const char* designer : {"", "JRS"}) {
        SCOPED_TRACE(designer);
        doc->m_strDesigner = designer;
        platform::ui::RecordingDC dc;
        dc.SetMapMode(platform::ui::MapMode::LoEnglish);
        DrawLoadTableTitleBlock(dc, *doc, 60, -30, 2, 3);
        const std::vector<std::string> texts = dc.Texts();
        const std::string by = *designer ? "By: JRS, Ck:_____" : "By: ____, Ck:_____";
        const std::optional<ChartOp> byLine = TextOp(dc, by);
        const std::optional<ChartOp> dateLine = TextOp(dc, "7/4/19 @ 09:05:03");
        ASSERT_TRUE(byLine && dateLine);
        EXPECT_GT(dateLine->points[0].y, byLine->points[0].y) << "the date below the designer";
        EXPECT_TRUE(Has(texts, "Kordel p. 2 of 3"));
        for (const std::string& t : texts)
            EXPECT_FALSE(t.starts_with("By") && t.find('/') != std::string::npos) << t;
    }
}

TEST_F(LoadTableChartDrawingTest, StrandAxisTitleReadsDownTheAxisBetweenFrameAndLabels) {
    // The recording's 100 pixels per inch make one LoEnglish unit one pixel with y flipped: the
    // chart in {0, 0, 700, -400} has its plot from y1 = 10 (10 below the top) down to y0 = 365
    // (35 above the bottom), in device pixels; the frame's left edge is x = 0. One row of 104
    // strands makes the axis 0 to 110, so the tick labels are three digits, the widest.
    LoadTableSet set = Tables(2, 13);
    set.m_aTables[1].m_anStrands[13] = 104;
    auto doc = NewDoc();
    platform::ui::RecordingDC dc;
    dc.SetMapMode(platform::ui::MapMode::LoEnglish);
    DrawLoadTableChart(dc, {0, 0, 700, -400}, set, *doc);
    constexpr double y1 = 10, y0 = 365;

    // The strand axis runs the whole height of the plot: no title line above it.
    std::optional<double> x0;
    for (const ChartOp& line : dc.OpsOf(ChartOpKind::Polyline)) {
        if (line.points.size() == 2 && line.points[0].x == line.points[1].x &&
            line.points[0].y == y1 && line.points[1].y == y0)
            x0 = line.points[0].x;
    }
    ASSERT_TRUE(x0.has_value()) << "no strand axis from y = 10 down to y = 365";

    std::optional<ChartOp> title;
    double labelsLeft = *x0;  // the leftmost digit of the strand tick labels
    for (const ChartOp& op : dc.OpsOf(ChartOpKind::Text)) {
        if (op.text == "Number of Strands") title = op;
        const size_t digits = op.text.find_first_not_of(' ');
        if (op.text.size() == 6 && digits != std::string::npos && op.points[0].x < *x0) {
            const double advance = platform::ui::RecordingDC::kAdvancePerEm * op.fontSize;
            labelsLeft = std::min(labelsLeft, op.points[0].x + digits * advance);
        }
    }
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->angle, -90.0) << "the title reads from top to bottom";
    EXPECT_TRUE(title->bold);
    // Reading down, its baseline starts at the top, the letters' tops face the axis (+x) and
    // their bottoms the frame's edge.
    const double em = title->fontSize;
    const double length = title->text.size() * platform::ui::RecordingDC::kAdvancePerEm * em;
    const double tops = title->points[0].x + platform::ui::RecordingDC::kAscentPerEm * em;
    const double bottoms = title->points[0].x - platform::ui::RecordingDC::kDescentPerEm * em;
    EXPECT_NEAR(title->points[0].y + length / 2.0, (y0 + y1) / 2.0, 1.0)
        << "centred on the axis between y1 = " << y1 << " and y0 = " << y0;
    EXPECT_LT(labelsLeft, *x0 - 20) << "the label 110 right-aligned 4 left of the axis";
    EXPECT_GE(labelsLeft - tops, 4.0)
        << "the title's letter tops at x " << tops << ", the labels from x " << labelsLeft;
    EXPECT_GE(bottoms, 0.0) << "the title's line from x " << bottoms << ", the frame at 0";
}

TEST_F(LoadTableChartDrawingTest, ControllingModeShowsOnlyTheChecksTheTablesWereDesignedOn) {
    auto doc = NewDoc();
    frame.m_nSeedChoice = SeedSimpleSpan;
    ASSERT_TRUE(doc->OnNewDocument());
    using platform::ui::RecordingDC;
    struct Case {
        const char* name;
        LoadTableChecks checks;
        // The panel's lines from "Controlling Mode" to "Beam Spacing".
        std::vector<std::string> legend;
        size_t dotted;  // sample lines of the strength (dotted)
    };
    const Case cases[] = {
        {"both: as always",
         {true, true},
         {"Controlling Mode", "Stress", "Strength", "Beam Spacing"},
         1},
        {"stress only",
         {true, false},
         {"Controlling Mode", "Stress", "Strength not checked", "Beam Spacing"},
         0},
        {"strength only",
         {false, true},
         {"Controlling Mode", "Stress not checked", "Strength", "Beam Spacing"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTableSet set = Tables(2, 5);
        set.m_checks = c.checks;
        RecordingDC dc;
        dc.SetMapMode(platform::ui::MapMode::LoEnglish);
        DrawLoadTableChart(dc, {0, 0, 650, -500}, set, *doc);
        // The panel's texts as they read: from the heading's left edge rightwards, down the
        // panel, each line from the left.
        const std::optional<ChartOp> heading = TextOp(dc, "Controlling Mode");
        ASSERT_TRUE(heading);
        std::vector<ChartOp> panel;
        for (const ChartOp& op : dc.OpsOf(ChartOpKind::Text))
            if (op.points[0].x >= heading->points[0].x) panel.push_back(op);
        std::stable_sort(panel.begin(), panel.end(), [](const ChartOp& a, const ChartOp& b) {
            return a.points[0].y != b.points[0].y ? a.points[0].y < b.points[0].y
                                                  : a.points[0].x < b.points[0].x;
        });
        std::vector<std::string> texts;
        for (const ChartOp& op : panel) texts.push_back(op.text);
        const auto from = std::find(texts.begin(), texts.end(), "Controlling Mode");
        ASSERT_NE(from, texts.end());
        ASSERT_LE(c.legend.size(), static_cast<size_t>(texts.end() - from));
        EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(c.legend.size())),
                  c.legend);
        size_t dotted = 0;
        for (const RecordingDC::Op& op : dc.OpsOf(RecordingDC::OpKind::Polyline))
            dotted += op.penStyle == platform::ui::PenStyle::Dot;
        EXPECT_EQ(dotted, c.dotted);
    }
}

class LoadTableResultsTest : public ::testing::Test {
  protected:
    LoadTableResultsTest() : m_hostGuard(host), m_toolkitGuard(toolkit) {}
    platform::HeadlessHost host;
    platform::ui::HeadlessToolkit toolkit{host};

  private:
    platform::ScopedHost m_hostGuard;
    platform::ui::ScopedToolkit m_toolkitGuard;
};

TEST_F(LoadTableResultsTest, GridListsEveryRowAndHandsBackTheStoredValues) {
    CLoadTableTabularResultsDlg dlg;
    dlg.m_strSectionName = "PCI BT-72";
    dlg.m_tables = Tables(2, 13);
    dlg.m_tables.m_aTables[2].m_nRows = 11;
    // Row 3 of table 2: a span between whole feet, over-reinforced.
    LoadTable& second = dlg.m_tables.m_aTables[2];
    second.m_adSpan[3] = 94.25;
    second.m_adMrMid[3] = 2345.6;
    second.m_anOverReinforced[3] = 1;
    second.m_dSpacing = 7.1275;
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LTR_SECTION_NAME), "PCI BT-72");
        EXPECT_EQ(dlg.m_grid.GetRowCount(), 26);
        EXPECT_EQ(dlg.m_grid.GetColumnCount(), 11);
        EXPECT_EQ(dlg.m_grid.GetCellText(0, 3), "Req'd f'ci");
        EXPECT_EQ(dlg.m_grid.GetCellText(1, 10), "Mode");
        EXPECT_EQ(dlg.m_grid.GetCellText(2, 0), " 7.50");
        EXPECT_EQ(dlg.m_grid.GetCellText(15, 0), " 7.13");  // table 2 from grid row 15
        EXPECT_EQ(dlg.m_grid.GetCellText(17, 1), "  94");
        EXPECT_EQ(dlg.m_grid.GetCellText(17, 9), "a2346");
        EXPECT_EQ(dlg.m_grid.GetCellText(2, 10), "Strength");
        EXPECT_EQ(dlg.m_grid.GetCellText(3, 10), "Stress");
        EXPECT_TRUE(dlg.m_grid.GetCellState(25, 10) & kGridCellStateReadOnly);
        EXPECT_EQ(dlg.m_grid.GetFocusCell().row, 2);
        // The focus moved to that row: its values as stored, not as shown.
        dlg.m_grid.SetFocusCell(17, 5);
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_dSelSpan, 94.25);
    EXPECT_EQ(dlg.m_dSelSpacing, 7.1275);
    EXPECT_EQ(dlg.m_dSelSlab, 8.0);
    EXPECT_EQ(dlg.m_nSelTable, 2);
    EXPECT_EQ(dlg.m_nSelRow, 3);
}

// A value that rounds to zero shows as the zero it is, in the grid as in the printout: a camber
// of -0.001 in is "0.00", never "-0.00" (the grid's cells once bypassed the cells' formatter).
TEST_F(LoadTableResultsTest, NoCellShowsANegativeZero) {
    LoadTableSet set = Tables(1, 2);
    LoadTable& t = set.m_aTables[1];
    t.m_adCamber[1] = -0.001;
    t.m_adFbMid[1] = -0.0004;
    t.m_adFtMid[1] = -0.0002;
    t.m_adMuMid[1] = -0.3;
    t.m_adMrMid[1] = -0.2;
    t.m_adCamber[2] = -0.25;  // a true negative keeps its sign
    for (int r = 1; r <= 2; ++r) {
        std::vector<std::string> cells = LoadTableRowCells(t, r);
        for (const std::string& cell : LoadTablePrintRowCells(t, r)) cells.push_back(cell);
        for (const std::string& cell : cells)
            EXPECT_EQ(NegativeZero(cell), "") << "row " << r << ": \"" << cell << "\"";
    }
    EXPECT_EQ(LoadTableRowCells(t, 1)[5], " 0.00");
    EXPECT_EQ(LoadTableRowCells(t, 2)[5], "-0.25");
}

TEST_F(LoadTableResultsTest, SetAsCurrentDesignNeedsARowOfATable) {
    {
        // No rows at all: nothing to choose.
        CLoadTableTabularResultsDlg dlg;
        dlg.m_tables = Tables(2, 0);
        toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(platform::ui::kIdOk));
            EXPECT_FALSE(d.Ok());
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    }
    {
        // No focus cell on a row of a table (the grid keeps it off the heading rows, but a
        // click beside the cells clears it): the dialog stays open and hands back nothing.
        CLoadTableTabularResultsDlg dlg;
        dlg.m_tables = Tables(1, 3);
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            dlg.m_grid.SetFocusCell(-1, -1);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
        EXPECT_EQ(dlg.m_dSelSpan, 0.0);
    }
}

}  // namespace
}  // namespace kordel::test
