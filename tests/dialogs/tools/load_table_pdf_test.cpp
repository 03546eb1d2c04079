// The load-table printout through the real PDF printer: four tables of 13 rows on two pages,
// each under its title block numbered "p. N of 2", the chart and heading on the first, the
// legend after the last table on the second; long notes of spans left out on every paper,
// wrapped within the page's frame at the tables' size; and every line of the tables on the sheet
// of Letter, A4 and Legal, upright and turned, in a frame across the printable width. The PDFs
// are left in the build folder's artefacts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dialogs/tools/load_table_chart.h"
#include "document/kordel_doc.h"
#include "platform/draw/pdf_print.h"
#include "platform/text_format.h"
#include "report/load_table_text.h"
#include "tests/test_support.h"
#include "tests/text_lists.h"
#include "tests/views/pdf_test_support.h"

namespace kordel {
namespace {

namespace fs = std::filesystem;

class LoadTablePdfTest : public test::EngineTest {
  protected:
    LoadTablePdfTest() : m_toolkitGuard(toolkit) { host.FixTime({2019, 7, 4, 9, 5, 3}); }
    test::CairoMeasuringToolkit toolkit{host};

    /// "Letter-portrait" and the like: the paper of `setup` in the names of the files.
    static std::string PaperName(const platform::ui::PageSetup& setup) {
        return std::string(platform::ui::PageSetup::PaperName(setup.paper)) +
               (setup.orientation == platform::ui::PageOrientation::Portrait ? "-portrait"
                                                                             : "-landscape");
    }
    /// Prints `set` of `doc` on the paper of `setup`, chosen in Print Setup, into the PDF file
    /// artefacts/load-tables/STEM-PAPER.pdf; returns the file and sets `pages` to the pages
    /// printed.
    std::string PrintOn(const LoadTableSet& set, const CKordelDoc& doc,
                        const platform::ui::PageSetup& setup, const std::string& stem, int& pages) {
        const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / "load-tables";
        fs::create_directories(folder);
        toolkit.SetPageSetup(setup);
        LoadTablePrintout printout(set, doc);
        platform::ui::PrintInfo info;
        EXPECT_TRUE(printout.OnPreparePrinting(info));
        const std::string pdf = (folder / (stem + "-" + PaperName(setup) + ".pdf")).string();
        platform::draw::PdfPrintSurface surface(pdf, setup);
        pages = platform::ui::RunPrintLoop(printout, surface, info);
        EXPECT_EQ(pages, info.maxPage);
        return pdf;
    }

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

/// Four tables of 13 rows, spans 90 to 138 ft, told apart by their spacings, girders and Mr.
LoadTableSet FourTablesOf13Rows() {
    LoadTableSet set;
    set.m_nTables = 4;
    for (int t = 1; t <= 4; ++t) {
        LoadTable& table = set.m_aTables[t];
        table.m_dSpacing = 5.0 + 2.5 * t;
        table.m_nGirders = 6 - t;
        table.m_dSlab = 8.0;
        table.m_nRows = 13;
        for (int r = 1; r <= 13; ++r) {
            table.m_adSpan[r] = 86.0 + 4.0 * r;
            table.m_anStrands[r] = 10 + 2 * r + 2 * t;
            table.m_adFci[r] = 4.0 + 0.1 * r;
            table.m_adMrMid[r] = 1000.0 * t + r;
            table.m_anMode[r] = 1;
        }
    }
    return set;
}

/// The lines of page `page` as its words stand: those whose feet lie within a point of one
/// another make a line, read from the left, one blank between words.
std::vector<std::string> LinesOfWords(const std::vector<test::PdfWord>& words, int page) {
    std::vector<test::PdfWord> on;
    for (const test::PdfWord& word : words)
        if (word.page == page) on.push_back(word);
    std::sort(on.begin(), on.end(),
              [](const test::PdfWord& a, const test::PdfWord& b) { return a.yMax < b.yMax; });
    std::vector<std::vector<test::PdfWord>> rows;
    for (const test::PdfWord& word : on) {
        if (rows.empty() || word.yMax - rows.back().front().yMax > 1.0) rows.emplace_back();
        rows.back().push_back(word);
    }
    std::vector<std::string> lines;
    for (std::vector<test::PdfWord>& row : rows) {
        std::sort(row.begin(), row.end(),
                  [](const test::PdfWord& a, const test::PdfWord& b) { return a.xMin < b.xMin; });
        std::string text;
        for (const test::PdfWord& word : row) text += (text.empty() ? "" : " ") + word.text;
        lines.push_back(text);
    }
    return lines;
}

TEST_F(LoadTablePdfTest, FourTablesPrintOnTwoNumberedPages) {
    auto doc = NewDoc();
    frame.m_nSeedChoice = SeedSimpleSpan;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->m_strProject = "Cedar Creek Bridge";
    const LoadTableSet set = FourTablesOf13Rows();
    LoadTablePrintout printout(set, *doc);
    platform::ui::PrintInfo info;
    ASSERT_TRUE(printout.OnPreparePrinting(info));
    ASSERT_EQ(info.maxPage, 2);

    // The folder is shared with the other cases here, which may print into it at the same time
    // in another process: only this case's own file is cleared.
    const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / "load-tables";
    fs::create_directories(folder);
    const std::string pdf = (folder / "load_tables.pdf").string();
    fs::remove(pdf);
    {
        platform::draw::PdfPrintSurface surface(pdf);
        EXPECT_EQ(platform::ui::RunPrintLoop(printout, surface, info), 2);
    }
    ASSERT_TRUE(fs::exists(pdf));
    if (!test::HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    auto page = [&](int p) {
        const std::string n = std::to_string(p);
        return test::Squeezed(
            test::Output("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' -"));
    };
    const std::string first = page(1);
    const std::string second = page(2);
    for (const char* expected : {"Kordel p. 1 of 2", "Project : Cedar Creek Bridge",
                                 "Number of Strands", "Span Length (ft)", "Reqd f'ci"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected;
    // The strand-axis title is turned on paper too: its words stand one under the other in one
    // column, between the chart's left edge and the tick labels (the top one "50").
    const std::vector<test::PdfWord> words = test::PdfWords(pdf, 1, 1);
    const test::PdfWord* top = nullptr;
    for (const test::PdfWord& word : words)
        if (word.text == "50" && !top) top = &word;
    ASSERT_NE(top, nullptr);
    size_t at = 0;
    while (at + 2 < words.size() && words[at].text != "Number") ++at;
    ASSERT_LT(at + 2, words.size()) << "no \"Number\" on page 1";
    // The chart's frame starts 75 in from the printable area, which starts 25 in from the
    // sheet's edge: 100 hundredths of an inch, 72 points.
    constexpr double kChartLeftPoints = 72.0;
    const char* title[] = {"Number", "of", "Strands"};
    for (size_t i = 0; i < 3; ++i) {
        const test::PdfWord& word = words[at + i];
        SCOPED_TRACE(title[i]);
        EXPECT_EQ(word.text, title[i]);
        EXPECT_NEAR(word.xMin, words[at].xMin, 0.5) << "in the column of \"Number\"";
        EXPECT_GE(word.xMin, kChartLeftPoints) << "inside the chart's frame";
        EXPECT_LT(word.xMax, top->xMin) << "left of the tick labels";
        if (i > 0) {
            EXPECT_GT(word.yMin, words[at + i - 1].yMax) << "below the word before it";
        }
    }
    const double high = words[at + 2].yMax - words[at].yMin;
    const double wide = words[at].xMax - words[at].xMin;
    EXPECT_GT(high, 5 * wide) << "the title " << wide << " pt wide, " << high << " pt high";
    EXPECT_NE(second.find("Kordel p. 2 of 2"), std::string::npos);
    EXPECT_NE(second.find("Legend: UDLs=slab wt"), std::string::npos);
    EXPECT_EQ(first.find("Legend:"), std::string::npos);
    EXPECT_EQ(second.find("of 1"), std::string::npos);
}

// A note longer than the page is wide (even Legal turned) wraps at its blanks onto lines of the tables' size, on
// every paper both ways round: its words follow one another whole, each as high as the heading
// "Reqd" (the one font of the tables), none past the title block's frame: upright 8.20 in from
// the sheet's left edge (0.25 + 0.60 + 7.35), 590.4 points; turned, 0.86 in from its right edge
// (the frame's right edge as LoadTablePageFor sets it).
TEST_F(LoadTablePdfTest, ALongNoteWrapsWithinTheFrameOnEveryPaper) {
    if (!test::HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    auto doc = NewDoc();
    frame.m_nSeedChoice = SeedSimpleSpan;
    ASSERT_TRUE(doc->OnNewDocument());
    LoadTableSet set;
    set.m_nTables = 1;
    LoadTable& table = set.m_aTables[1];
    table.m_dSpacing = 7.5;
    table.m_dSlab = 8.0;
    table.m_nRows = 5;
    for (int r = 1; r <= 5; ++r) {
        table.m_adSpan[r] = 86.0 + 4.0 * r;
        table.m_anStrands[r] = 20 + 2 * r;
        table.m_adFci[r] = 4.0 + 0.1 * r;
        table.m_anMode[r] = 1;
    }
    table.m_nLeftOut = 1;
    table.m_adLeftOutSpan[1] = 86.0;
    table.m_anLeftOutWhy[1] = kLoadTableLeftMarked;
    table.m_asLeftOutCheck[1] =
        "Service Limit State: Stresses (ksi), STRESS COMBOS @ FINAL: P+Pm t 3.160* at 0.2L "
        "(32.00 ft), 3.687* at 0.3L (48.00 ft), 3.860* at 0.4L (64.00 ft), 3.902* at 0.5L "
        "(80.00 ft), 3.860* at 0.6L (96.00 ft), 3.687* at 0.7L (112.00 ft), 3.160* at 0.8L "
        "(128.00 ft)";
    const std::vector<std::string> note =
        test::WordsOf(LoadTableNoteLine(set, LoadTableNotes(set).at(0)));
    for (const platform::ui::PaperSize paper :
         {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
          platform::ui::PaperSize::Legal}) {
        for (const platform::ui::PageOrientation turn :
             {platform::ui::PageOrientation::Portrait, platform::ui::PageOrientation::Landscape}) {
            const platform::ui::PageSetup setup{paper, turn};
            SCOPED_TRACE(PaperName(setup));
            // The frame's right edge, points: the quarter-inch strip, the block's offset and the
            // frame's right edge from the block's corner (735 upright: 590.4 points).
            const LoadTablePage page = LoadTablePageFor(PrintableHundredths(nullptr, setup), 9);
            const double frameRight = (25 + page.place.left + page.frame.right) * 0.72;
            if (turn == platform::ui::PageOrientation::Portrait &&
                paper != platform::ui::PaperSize::A4) {
                EXPECT_DOUBLE_EQ(frameRight, 590.4);
            }
            int pages = 0;
            const std::string pdf = PrintOn(set, *doc, setup, "long-note", pages);
            const std::vector<test::PdfWord> words = test::PdfWords(pdf);
            const auto reqd = std::find_if(words.begin(), words.end(),
                                           [](const test::PdfWord& w) { return w.text == "Reqd"; });
            ASSERT_NE(reqd, words.end());
            const double high = reqd->yMax - reqd->yMin;
            // The note's words, one after another in the order pdftotext reads the page.
            size_t at = 0;
            while (at + note.size() <= words.size()) {
                size_t n = 0;
                while (n < note.size() && words[at + n].text == note[n]) ++n;
                if (n == note.size()) break;
                ++at;
            }
            ASSERT_LE(at + note.size(), words.size()) << "the note's words are not printed whole";
            std::set<double> lines;  // the tops of the note's lines
            for (size_t n = 0; n < note.size(); ++n) {
                const test::PdfWord& word = words[at + n];
                EXPECT_NEAR(word.yMax - word.yMin, high, 0.01) << word.text;
                EXPECT_LE(word.xMax, frameRight) << word.text;
                lines.insert(word.yMin);
            }
            EXPECT_GE(lines.size(), 2u) << "one line cannot hold it";
        }
    }
}

// The tables on Letter, A4 and Legal, upright and turned: every line of them is read back from
// the PDF (pdftotext) whole, on the page under a heading, a table that runs on to a page under
// its own line again, marked "(continued)"; every word lies on the printable area (0.25 in,
// 18 points, in from each edge) and no ink in the strips around it (pdftoppm at 50 px/in, the
// strips 12 px: 0.24 in), so the frame and the program line under it are on the sheet too. The
// frame, found on a picture of 200 px/in as the columns of ink that run down most of the page
// (its sides), spans the printable width: upright from the sheet's offset (0.60 in) to 7.35 in
// right of it, turned as wide as the area less 0.61 in at each side, so in the middle of the
// sheet; and the columns reach across it, the last heading ("Mr") ending 0.45 in inside it. The
// pages as PNG pictures are left beside the PDFs.
TEST_F(LoadTablePdfTest, EveryLineOfTheTablesIsOnTheSheetOfEveryPaper) {
    if (!test::HasTool("pdftotext") || !test::HasTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils is not installed";
    auto doc = NewDoc();
    frame.m_nSeedChoice = SeedSimpleSpan;
    ASSERT_TRUE(doc->OnNewDocument());
    const LoadTableSet set = FourTablesOf13Rows();
    // A line as pdftotext lays it out: its cells one blank apart.
    const auto line = [](const auto& cells) {
        std::string text;
        for (const std::string& cell : cells) {
            const std::vector<std::string> words = test::WordsOf(cell);
            for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
        }
        return text;
    };
    // Table t's lines 13 (t - 1) to 13 t - 1: its own values with its first row beside them,
    // then its further rows; and its own values marked continued, over the rows it runs on with.
    std::vector<std::string> lines, continuedLines;
    for (int t = 1; t <= 4; ++t) {
        const std::string own = line(LoadTablePrintCells(set.m_aTables[t]));
        for (int r = 1; r <= 13; ++r)
            lines.push_back((r == 1 ? own + " " : "") +
                            line(LoadTablePrintRowCells(set.m_aTables[t], r)));
        continuedLines.push_back(own + " (continued)");
    }
    using platform::ui::PageOrientation;
    using platform::ui::PaperSize;
    // The tables that run on to another page: none on Letter upright (tables 1 and 2 on page 1,
    // 3 and 4 on page 2); on A4 upright table 3 (page 1 holds 32 lines down to 10.89 in: two
    // tables, two blank lines and table 3's rows 1 to 4); on Legal upright table 4 (page 1
    // holds (1320 - 615) / 15 + 1 = 48 lines: three tables, three blank lines and table 4's rows
    // 1 to 6); turned, tables 1 and 4 (page 1 holds 11 rows on Letter and Legal, 9 on A4, a
    // further page 40 and 38 lines).
    // The frame's sides, inches from the sheet's left edge: upright 0.25 + 0.60 + 0.01 = 0.86
    // and 0.25 + 0.60 + 7.35 = 8.20 (on A4, 7.76 in across, the offset is 0.40: 0.66 and 8.00);
    // turned, 0.86 and the sheet's width less 0.86 (A4: 11.69 - 0.25 less 0.61 is 10.83, 0.01
    // under, as the area is cut to whole hundredths: 11.19).
    struct Paper {
        PaperSize paper;
        PageOrientation turn;
        int runOn;
        double frameLeft, frameRight;
    };
    for (const Paper c : {Paper{PaperSize::Letter, PageOrientation::Portrait, 0, 0.86, 8.20},
                          Paper{PaperSize::Letter, PageOrientation::Landscape, 2, 0.86, 10.14},
                          Paper{PaperSize::A4, PageOrientation::Portrait, 1, 0.66, 8.00},
                          Paper{PaperSize::A4, PageOrientation::Landscape, 2, 0.86, 10.83},
                          Paper{PaperSize::Legal, PageOrientation::Portrait, 1, 0.86, 8.20},
                          Paper{PaperSize::Legal, PageOrientation::Landscape, 2, 0.86, 13.14}}) {
        const platform::ui::PageSetup setup{c.paper, c.turn};
        const std::string name = PaperName(setup);
        SCOPED_TRACE(name);
        int pages = 0;
        const std::string pdf = PrintOn(set, *doc, setup, "tables", pages);
        ASSERT_GT(pages, 0);
        const std::vector<test::PdfWord> words = test::PdfWords(pdf);
        std::vector<int> found(lines.size(), 0);
        int runOn = 0;
        for (int p = 1; p <= pages; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            const std::string n = std::to_string(p);
            const std::vector<std::string> printed = LinesOfWords(words, p);
            const auto has = [&printed](const std::string& text) {
                return std::any_of(printed.begin(), printed.end(), [&](const std::string& l) {
                    return l.find(text) != std::string::npos;
                });
            };
            EXPECT_TRUE(has(Format("Kordel p. %d of %d", p, pages)));
            EXPECT_TRUE(has("Kordel - Prestressed concrete bridge beam design, version"));
            bool rows = false;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto times = std::count(printed.begin(), printed.end(), lines[i]);
                found[i] += static_cast<int>(times);
                rows = rows || times > 0;
            }
            if (rows) {
                EXPECT_TRUE(has("Reqd f'ci")) << "the heading";
            }
            // The highest line of each table on the page: its first, or under the table's
            // own values marked continued; those stand nowhere else.
            std::vector<bool> seen(4, false);
            int marked = 0, runOnHere = 0;
            for (size_t k = 0; k < printed.size(); ++k) {
                const auto at = std::find(lines.begin(), lines.end(), printed[k]);
                if (at == lines.end()) {
                    marked += test::Has(continuedLines, printed[k]);
                    continue;
                }
                const auto i = static_cast<size_t>(at - lines.begin());
                const size_t t = i / 13;
                if (seen[t]) continue;
                seen[t] = true;
                if (i % 13 == 0) continue;
                SCOPED_TRACE(printed[k]);
                ++runOnHere;
                ASSERT_GT(k, 0u);
                EXPECT_EQ(printed[k - 1], continuedLines[t]) << "the table's line over it";
            }
            EXPECT_EQ(marked, runOnHere);
            runOn += runOnHere;
            const std::string picture = pdf.substr(0, pdf.size() - 4) + "-" + n;
            ASSERT_EQ(std::system(("pdftoppm -gray -r 50 -singlefile -f " + n + " -l " + n + " '" +
                                   pdf + "' '" + picture + "'")
                                      .c_str()),
                      0);
            EXPECT_EQ(test::InkInStrips(picture + ".pgm", 12), 0) << "ink off the area";
            EXPECT_GT(test::InkShare(picture + ".pgm"), 0.0);
            fs::remove(picture + ".pgm");
            // The frame at 200 px/in: its sides the columns dark over three quarters of the
            // height (the chart's axis and the title area's rule are shorter).
            ASSERT_EQ(std::system(("pdftoppm -gray -r 200 -singlefile -f " + n + " -l " + n + " '" +
                                   pdf + "' '" + picture + "-frame'")
                                      .c_str()),
                      0);
            const test::GreyPicture sheet = test::ReadGreyPicture(picture + "-frame.pgm");
            fs::remove(picture + "-frame.pgm");
            const test::PictureFrame edges = test::FrameOf(sheet);
            ASSERT_TRUE(edges.Found()) << "no frame";
            // Nothing inks outside the frame but the program line in the 0.15 in under it.
            EXPECT_EQ(test::InkOutsideFrame(sheet, edges, 30), 0);
            // Inches from the sheet's left edge to the middle of each side's line.
            const double left = (edges.left + 0.5) / 200.0;
            const double right = (edges.right + 0.5) / 200.0;
            EXPECT_NEAR(left, c.frameLeft, 0.015);
            EXPECT_NEAR(right, c.frameRight, 0.015);
            EXPECT_LE(right, setup.WidthInches() - 0.25) << "on the printable area";
            if (c.turn == PageOrientation::Landscape) {
                EXPECT_NEAR(left, setup.WidthInches() - right, 0.015) << "in the middle";
                EXPECT_NEAR(right - left, setup.WidthInches() - 0.50 - 1.22, 0.015)
                    << "the printable width less 0.61 in at each side";
            }
            // The last column's heading ends 0.45 in inside the frame.
            for (const test::PdfWord& word : words) {
                if (word.page != p || word.text != "Mr") continue;
                EXPECT_NEAR(word.xMax / 72.0, right - 0.45, 0.02) << "the column of Mr";
            }
            EXPECT_EQ(std::system(("pdftoppm -png -r 60 -singlefile -f " + n + " -l " + n + " '" +
                                   pdf + "' '" + picture + "'")
                                      .c_str()),
                      0);
        }
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(found[i], 1) << lines[i];
        EXPECT_EQ(runOn, c.runOn) << "tables run on to another page";
        const double right = setup.WidthInches() * 72.0 - 18.0;
        const double foot = setup.HeightInches() * 72.0 - 18.0;
        for (const test::PdfWord& word : words) {
            EXPECT_GE(word.xMin, 18.0) << word.text << " on page " << word.page;
            EXPECT_GE(word.yMin, 18.0) << word.text << " on page " << word.page;
            EXPECT_LE(word.xMax, right) << word.text << " on page " << word.page;
            EXPECT_LE(word.yMax, foot) << word.text << " on page " << word.page;
        }
    }
}

}  // namespace
}  // namespace kordel
