// The reports of the examples printed through the real PDF printer, measured with cairo as the
// program does. The PDF and its pages as PNG pictures (pdftoppm, 72 px/in) are left in the build
// folder's artefacts/ for people to look at; poppler's tools read the text and fonts back. Every
// report of the examples on every paper is printed on recorded sheets as well, which a test
// reads in a few hundred milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/checks/load_tables.h"
#include "platform/draw/pdf_print.h"
#include "platform/text_encoding.h"
#include "platform/ui/recording_print.h"
#include "tests/test_support.h"
#include "tests/views/pdf_test_support.h"
#include "views/text_view.h"

namespace kordel {
namespace {

namespace fs = std::filesystem;
using test::HasTool;
using test::InkShare;
using test::Output;
using test::Squeezed;

class TextViewPdfTest : public test::EngineTest {
  protected:
    TextViewPdfTest() : m_toolkitGuard(toolkit) {}
    test::CairoMeasuringToolkit toolkit{host};

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

TEST_F(TextViewPdfTest, LongFormOfExample1PrintsHeaderAndReportInAFixedPitchFont) {
    auto doc = NewDoc();
    frame.m_nSeedChoice = 1;
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(doc->m_nReportForm, kReportLongForm);

    CTextView view;
    view.SetDocument(doc.get());
    view.OnInitialUpdate();
    platform::ui::PrintInfo info;
    ASSERT_TRUE(view.OnPreparePrinting(info));
    const int pages = info.maxPage;
    ASSERT_GT(pages, 1) << "the long form has page breaks";

    const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / "text-view-example1";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string pdf = (folder / "long-form.pdf").string();
    {
        platform::draw::PdfPrintSurface surface(pdf);
        ASSERT_EQ(platform::ui::RunPrintLoop(view, surface, info), pages);
    }
    ASSERT_TRUE(fs::exists(pdf));

    if (!HasTool("pdftoppm") || !HasTool("pdftotext") || !HasTool("pdffonts")) {
        GTEST_SKIP() << "poppler-utils (pdftoppm, pdftotext, pdffonts) is not installed; the PDF "
                        "is in "
                     << pdf;
    }

    // Every page as a PNG picture, none of them blank.
    const std::string prefix = (folder / "page").string();
    ASSERT_EQ(std::system(("pdftoppm -png -r 72 '" + pdf + "' '" + prefix + "'").c_str()), 0);
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") {
            ++pictures;
            EXPECT_GT(fs::file_size(entry.path()), 1000u) << entry.path();
        }
    }
    EXPECT_EQ(pictures, pages);
    // The first page in grey: text covers a few percent of a Letter page at 72 px/in (a blank
    // page has none, a black one all).
    const std::string grey = (folder / "first-page-grey").string();
    ASSERT_EQ(
        std::system(
            ("pdftoppm -gray -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + grey + "'").c_str()),
        0);
    const double ink = InkShare(grey + ".pgm");
    EXPECT_GT(ink, 0.005);
    EXPECT_LT(ink, 0.5);

    // The text: each page's header carries its page label, and a report line is there.
    const std::string text = Squeezed(Output("pdftotext -layout '" + pdf + "' -"));
    ASSERT_FALSE(text.empty());
    for (int p : {1, pages}) {
        const std::string label = "Kordel p. " + std::to_string(p) + " of " + std::to_string(pages);
        EXPECT_NE(text.find(label), std::string::npos) << label;
    }
    EXPECT_NE(text.find(Squeezed(doc->m_saReportHeader.front())), std::string::npos)
        << doc->m_saReportHeader.front();
    // Every report line is on paper: none is cut off at the foot of a long page (blanks at
    // either end do not survive extraction).
    int missing = 0;
    for (const std::string& line : doc->m_saReport) {
        std::string known = Squeezed(line);
        while (!known.empty() && known.back() == ' ') known.pop_back();
        if (!known.empty() && known.front() == ' ') known.erase(0, 1);
        if (known.empty() || line == kPageBreak) continue;
        if (text.find(known) == std::string::npos && ++missing <= 5) ADD_FAILURE() << known;
    }
    EXPECT_EQ(missing, 0) << "report lines missing from the PDF";

    // One font, the fixed-pitch Liberation Mono, embedded.
    const std::string fonts = Output("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("LiberationSans"), std::string::npos) << fonts;
}

/// Lines as pdftotext reads them from one sheet: the words on one baseline, left to right,
/// joined by one blank.
struct PdfLine {
    std::string text;
    double top = 0;     ///< points from the sheet's top
    double bottom = 0;  ///< the lowest word's foot
    double right = 0;
};

std::vector<std::vector<PdfLine>> PdfSheets(const std::vector<test::PdfWord>& words, int sheets) {
    std::vector<std::vector<PdfLine>> out(static_cast<size_t>(sheets));
    std::vector<test::PdfWord> sorted = words;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.page != b.page) return a.page < b.page;
        return a.yMin != b.yMin ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    for (const test::PdfWord& w : sorted) {
        if (w.page < 1 || w.page > sheets) continue;
        std::vector<PdfLine>& lines = out[static_cast<size_t>(w.page - 1)];
        if (lines.empty() || std::abs(lines.back().top - w.yMin) > 0.01) {
            lines.push_back({w.text, w.yMin, w.yMax, w.xMax});
        } else {
            lines.back().text += " " + w.text;
            lines.back().bottom = std::max(lines.back().bottom, w.yMax);
            lines.back().right = std::max(lines.back().right, w.xMax);
        }
    }
    return out;
}

/// `line` as pdftotext gives it back: blanks squeezed, none at either end.
std::string AsExtracted(const std::string& line) {
    std::string s = Squeezed(platform::Cp1252ToUtf8(line));
    for (char& c : s) {
        if (c == '\t') c = ' ';
    }
    s = Squeezed(s);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

TEST_F(TextViewPdfTest, ALoadTableRowsLongFormPrintsEveryLineOnceAndWholeOnEveryPaper) {
    // Example 1 made the design of a load-table row (Set as Current Design), its long form
    // printed on the PDF printer on each paper both ways round, measured with cairo's
    // Liberation Mono: every header and report line is read back once, in order, each report
    // page starting a sheet, and every word inside the text rectangle, 0.40 inch in from the
    // sheet's edges at the top and the foot and 0.65 inch at the left.
    if (!HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    auto doc = NewDoc();
    frame.m_nSeedChoice = 1;
    ASSERT_TRUE(doc->OnNewDocument());
    LoadTableRequest request = LoadTableRequestOf(*doc);
    for (int i = 2; i <= kMaxLoadTableSpacings; ++i) request.spacing[i] = 0.0;
    request.spanMin = 100.0;
    request.spanMax = 110.0;
    request.spanInc = 10.0;
    ASSERT_EQ(LoadTableRequestError(*doc, request), "");
    const LoadTableSet set = GenerateLoadTables(*doc, request);
    ASSERT_GE(set.m_aTables[1].m_nRows, 1) << "no row to make the design";
    ASSERT_TRUE(ApplyLoadTableCase(*doc, set, 1, set.m_aTables[1].m_nRows));
    doc->m_nReportForm = kReportLongForm;
    doc->RunAnalysis();

    CTextView view;
    view.SetDocument(doc.get());
    view.OnInitialUpdate();
    const std::vector<std::string> report = doc->Report();
    const std::vector<std::string> header = doc->m_saReportHeader;

    const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / "text-view-papers";
    fs::remove_all(folder);
    fs::create_directories(folder);
    using platform::ui::PageOrientation;
    using platform::ui::PageSetup;
    using platform::ui::PaperSize;
    for (PaperSize paperSize : {PaperSize::Letter, PaperSize::A4, PaperSize::Legal}) {
        for (PageOrientation turn : {PageOrientation::Portrait, PageOrientation::Landscape}) {
            const PageSetup paper{paperSize, turn};
            const std::string name = std::string(PageSetup::PaperName(paperSize)) +
                                     (turn == PageOrientation::Landscape ? "-landscape" : "");
            SCOPED_TRACE(name);
            toolkit.SetPageSetup(paper);
            platform::ui::PrintInfo info;
            ASSERT_TRUE(view.OnPreparePrinting(info));
            const std::string pdf = (folder / (name + ".pdf")).string();
            {
                platform::draw::PdfPrintSurface surface(pdf, paper);
                ASSERT_EQ(platform::ui::RunPrintLoop(view, surface, info), info.maxPage);
            }
            const int sheets = info.maxPage;
            const auto printed = PdfSheets(test::PdfWords(pdf), sheets);

            // Inside the text rectangle, points from the sheet's top left corner.
            constexpr double kPoints = 72.0;
            const double top = 0.40 * kPoints;
            const double foot = (paper.HeightInches() - 0.40) * kPoints;
            const double right = (paper.WidthInches() - 0.40) * kPoints;
            constexpr double kSlack = 0.01;  // pdftotext's rounding of the boxes
            std::vector<std::string> body;
            std::vector<size_t> sheetStarts;
            for (int p = 0; p < sheets; ++p) {
                const std::vector<PdfLine>& lines = printed[static_cast<size_t>(p)];
                std::vector<std::string> expected;
                for (size_t i = 0; i < header.size(); ++i) {
                    std::string line = header[i];
                    if (i + 1 == header.size()) {
                        line +=
                            " Kordel p. " + std::to_string(p + 1) + " of " + std::to_string(sheets);
                    }
                    if (!AsExtracted(line).empty()) expected.push_back(AsExtracted(line));
                }
                ASSERT_GE(lines.size(), expected.size()) << "sheet " << p + 1;
                for (size_t i = 0; i < expected.size(); ++i)
                    EXPECT_EQ(lines[i].text, expected[i]) << "sheet " << p + 1;
                sheetStarts.push_back(body.size());
                for (size_t i = 0; i < lines.size(); ++i) {
                    const PdfLine& line = lines[i];
                    EXPECT_GE(line.top, top - kSlack) << "sheet " << p + 1 << ": " << line.text;
                    EXPECT_LE(line.bottom, foot + kSlack)
                        << "sheet " << p + 1 << ": \"" << line.text << "\" ends "
                        << line.bottom - foot << " pt below the text rectangle";
                    EXPECT_LE(line.right, right + kSlack)
                        << "sheet " << p + 1 << ": \"" << line.text << "\" runs "
                        << line.right - right << " pt past the text rectangle";
                    if (i >= expected.size()) body.push_back(line.text);
                }
            }
            // The report's lines, once each and in order; each report page opens a sheet.
            std::vector<std::string> lines;
            std::vector<size_t> pageStarts{0};
            for (size_t i = 0; i < report.size(); ++i) {
                if (report[i] == kPageBreak && i + 1 < report.size()) {
                    pageStarts.push_back(lines.size());
                    continue;
                }
                if (!AsExtracted(report[i]).empty()) lines.push_back(AsExtracted(report[i]));
            }
            EXPECT_EQ(body, lines);
            for (size_t start : pageStarts) {
                EXPECT_NE(std::find(sheetStarts.begin(), sheetStarts.end(), start),
                          sheetStarts.end())
                    << "the report page from \"" << (start < lines.size() ? lines[start] : "")
                    << "\" does not open a sheet";
            }
        }
    }
}

/// A table row as a reader sees one in the text read back: two numbers or more standing as
/// cells, each a word of its own (or after a label's colon) with at most a mark after it, and no
/// name given a value after the first of them ("P,anchor= 198.5 kN, As,anchor= 1439 mm2" is a
/// line of named values).
bool ReadsAsTableRow(const std::string& text) {
    int numbers = 0;
    size_t p = 0;
    while (p < text.size()) {
        const size_t end = std::min(text.find(' ', p), text.size());
        std::string word = text.substr(p, end - p);
        p = end + 1;
        if (numbers > 0 && word.find('=') != std::string::npos) return false;
        if (const size_t colon = word.rfind(':'); colon != std::string::npos)
            word.erase(0, colon + 1);
        while (!word.empty() && (word.back() == '*' || word.back() == '#')) word.pop_back();
        if (word.empty()) continue;
        char* stop = nullptr;
        std::strtod(word.c_str(), &stop);
        if (stop == word.c_str() + word.size() &&
            word.find_first_of("0123456789") != std::string::npos)
            ++numbers;
    }
    return numbers >= 2;
}

TEST_F(TextViewPdfTest, TheExamplesReportsPrintWholeOnThePdfPrinter) {
    // Both forms of each example in both unit systems on the PDF printer's Letter page, and
    // example 3's long form on A4 landscape, read back from the PDF files: every report line is
    // printed once, in order, each word inside the text rectangle (the short form's widest line,
    // 117 characters, once ran past its right edge), and a report page longer than a sheet goes
    // on over the next sheet, where a table's rows never come first (its block moves to the
    // next sheet whole, or its heading is printed again above them). The vertical shear page of
    // each example is such a page: its last row ("Fl_prov") once opened a sheet alone.
    if (!HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / "text-view-examples";
    fs::remove_all(folder);
    fs::create_directories(folder);
    using platform::ui::PageOrientation;
    using platform::ui::PageSetup;
    using platform::ui::PaperSize;
    struct Printout {
        int example;
        int units;
        int form;
        PageSetup paper;
    };
    std::vector<Printout> printouts;
    for (int example = 1; example <= 4; ++example) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            for (int form : {kReportShortForm, kReportLongForm})
                printouts.push_back({example, units, form, PageSetup{}});
        }
    }
    for (int units : {kUnitsUS, kUnitsMetric})
        printouts.push_back(
            {3, units, kReportLongForm, {PaperSize::A4, PageOrientation::Landscape}});
    int continued = 0;  // report pages that went on over another sheet
    for (const Printout& printout : printouts) {
        const PageSetup& paper = printout.paper;
        const std::string name =
            "example" + std::to_string(printout.example) +
            (printout.units == kUnitsUS ? "-us" : "-metric") +
            (printout.form == kReportShortForm ? "-short-" : "-long-") +
            PageSetup::PaperName(paper.paper) +
            (paper.orientation == PageOrientation::Landscape ? "-landscape" : "");
        SCOPED_TRACE(name);
        auto doc = NewDoc();
        frame.m_nSeedChoice = printout.example;
        ASSERT_TRUE(doc->OnNewDocument());
        doc->m_nUnits = printout.units;
        frame.m_nUnits = printout.units;
        doc->m_nReportForm = printout.form;
        doc->m_bLoadEffectsDirty = 1;
        doc->RunAnalysis();
        const std::vector<std::string> report = doc->Report();

        toolkit.SetPageSetup(paper);
        CTextView view;
        view.SetDocument(doc.get());
        view.OnInitialUpdate();
        platform::ui::PrintInfo info;
        ASSERT_TRUE(view.OnPreparePrinting(info));
        const std::string pdf = (folder / (name + ".pdf")).string();
        {
            platform::draw::PdfPrintSurface surface(pdf, paper);
            ASSERT_EQ(platform::ui::RunPrintLoop(view, surface, info), info.maxPage);
        }
        const int sheets = info.maxPage;
        const std::vector<PrintedSheet>& cuts = view.Sheets();
        ASSERT_EQ(cuts.size(), static_cast<size_t>(sheets));

        // Every line but the page breaks on exactly one sheet, in order: the sheets' own
        // lines run on from one to the next, past the break lines only.
        int next = 0;
        for (const PrintedSheet& cut : cuts) {
            while (next < cut.first && report[static_cast<size_t>(next)] == kPageBreak) ++next;
            EXPECT_EQ(cut.first, next) << "a sheet starts after line " << next + 1;
            next = std::max(next, cut.last + 1);
        }
        EXPECT_EQ(next, static_cast<int>(report.size())) << "lines left off the sheets";
        continued += sheets - view.ReportPageBreaks() - 1;

        // What each sheet prints under the page header: the heading it prints again, then
        // its own lines, every word inside the text rectangle; its first line with text is
        // no table row.
        constexpr double kPoints = 72.0;
        constexpr double kSlack = 0.01;  // pdftotext's rounding of the boxes
        const double left = 0.65 * kPoints;
        const double right = (paper.WidthInches() - 0.40) * kPoints;
        const double foot = (paper.HeightInches() - 0.40) * kPoints;
        const auto words = test::PdfWords(pdf);
        for (const test::PdfWord& w : words) {
            EXPECT_GE(w.xMin, left - kSlack) << "sheet " << w.page << ": " << w.text;
            EXPECT_LE(w.xMax, right + kSlack)
                << "sheet " << w.page << ": \"" << w.text << "\" runs " << w.xMax - right
                << " pt past the text rectangle";
            EXPECT_LE(w.yMax, foot + kSlack) << "sheet " << w.page << ": " << w.text;
        }
        const auto printed = PdfSheets(words, sheets);
        const size_t headerLines = doc->m_saReportHeader.size();
        for (int p = 0; p < sheets; ++p) {
            const PrintedSheet& cut = cuts[static_cast<size_t>(p)];
            std::vector<std::string> expected;
            for (int i = cut.headingFirst; i <= cut.headingLast; ++i)
                expected.push_back(AsExtracted(report[static_cast<size_t>(i)]));
            for (int i = cut.first; i <= cut.last; ++i)
                expected.push_back(AsExtracted(report[static_cast<size_t>(i)]));
            expected.erase(std::remove(expected.begin(), expected.end(), std::string()),
                           expected.end());
            std::vector<std::string> body;
            const std::vector<PdfLine>& lines = printed[static_cast<size_t>(p)];
            for (size_t i = headerLines; i < lines.size(); ++i) body.push_back(lines[i].text);
            EXPECT_EQ(body, expected) << "sheet " << p + 1;
            if (!body.empty()) {
                EXPECT_FALSE(ReadsAsTableRow(body.front()))
                    << "sheet " << p + 1 << " opens with a table row: " << body.front();
            }
        }
    }
    EXPECT_GT(continued, 0) << "no report page of the examples went on over another sheet";
}

/// Liberation Mono's sizes per em, as cairo measures them: the advance of every character and
/// the height of a line's ink (ascent and descent).
struct MonoFontSizes {
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};

MonoFontSizes MeasureMonoFont() {
    // A font 10 inches high in 0.01-inch units, so that the rounding to whole units is nothing.
    constexpr int kEm = 1000;
    auto dc = platform::draw::PdfPrintSurface::CreateMeasureDC();
    dc->SetMapMode(platform::ui::MapMode::LoEnglish);
    platform::ui::Font font;
    font.face = CLineArrayView::kFontFace;
    font.height = -kEm;
    dc->SelectFont(font);
    const platform::ui::TextMetrics tm = dc->GetTextMetrics();
    return {dc->GetTextExtent(std::string(100, '0')).cx / (100.0 * kEm),
            static_cast<double>(tm.ascent) / kEm, static_cast<double>(tm.descent) / kEm};
}

/// Whether a sheet prints `line`: an empty line draws nothing.
bool Prints(const std::string& line) {
    return !line.empty();
}

/// A row of a table as a reader tells one: two numbers or more standing as cells, and no named
/// value ("n=1.2247") after the first of them, as a line of named values has.
bool ReadsAsRowOfCells(const std::string& line) {
    const std::string text = AsExtracted(line);
    if (!ReadsAsTableRow(text)) return false;
    size_t p = 0;
    while (p < text.size()) {
        const size_t end = std::min(text.find(' ', p), text.size());
        std::string word = text.substr(p, end - p);
        if (const size_t colon = word.rfind(':'); colon != std::string::npos)
            word.erase(0, colon + 1);
        char* stop = nullptr;
        std::strtod(word.c_str(), &stop);
        if (!word.empty() && word.find_first_of("0123456789") != std::string::npos &&
            (stop == word.c_str() + word.size() || *stop == '*' || *stop == '#'))
            return text.find('=', end) == std::string::npos;
        p = end + 1;
    }
    return false;
}

TEST_F(TextViewPdfTest, EveryReportOfTheExamplesPrintsWholeOnEveryPaperBothWaysRound) {
    // The short and the long form of each example in both unit systems, printed on every paper
    // of Print Setup, Letter, A4 and Legal, portrait and landscape (the printer measured with
    // cairo, the sheets recorded): every
    // character of every line lies inside the text rectangle and the printable area, in the one
    // font of the printout, which is the 8-point font or, where a line is too wide for it, the
    // largest that holds the widest line; every line of the export is printed once, in order;
    // no sheet holds blank lines alone; and a sheet that goes on with a table prints that
    // table's headings above its rows, also when a sub-title of the table opens the sheet.
    const MonoFontSizes mono = MeasureMonoFont();
    using platform::ui::PageOrientation;
    using platform::ui::PageSetup;
    using platform::ui::PaperSize;
    const PageSetup papers[] = {{PaperSize::Letter, PageOrientation::Portrait},
                                {PaperSize::Letter, PageOrientation::Landscape},
                                {PaperSize::A4, PageOrientation::Portrait},
                                {PaperSize::A4, PageOrientation::Landscape},
                                {PaperSize::Legal, PageOrientation::Portrait},
                                {PaperSize::Legal, PageOrientation::Landscape}};
    int printouts = 0;
    int continuedTables = 0;  // sheets that printed a table's headings again
    for (int example = 1; example <= 4; ++example) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            for (int form : {kReportShortForm, kReportLongForm}) {
                auto doc = NewDoc();
                frame.m_nSeedChoice = example;
                ASSERT_TRUE(doc->OnNewDocument());
                doc->m_nUnits = units;
                frame.m_nUnits = units;
                doc->m_nReportForm = form;
                doc->m_bLoadEffectsDirty = 1;
                doc->RunAnalysis();
                const std::vector<std::string> report = doc->Report();
                const std::vector<std::string> header = doc->m_saReportHeader;
                CTextView view;
                view.SetDocument(doc.get());
                view.OnInitialUpdate();
                for (const PageSetup& paper : papers) {
                    const std::string name =
                        "example " + std::to_string(example) +
                        (units == kUnitsUS ? " US" : " metric") +
                        (form == kReportShortForm ? " short form" : " long form") + " on " +
                        PageSetup::PaperName(paper.paper) +
                        (paper.orientation == PageOrientation::Landscape ? " landscape"
                                                                         : " portrait");
                    SCOPED_TRACE(name);
                    ++printouts;
                    toolkit.SetPageSetup(paper);
                    platform::ui::PrintInfo info;
                    ASSERT_TRUE(view.OnPreparePrinting(info));
                    const platform::ui::PageGeometry page =
                        platform::draw::PdfPrintSurface::Geometry(paper);
                    platform::ui::RecordingPrintSurface surface({}, page);
                    ASSERT_EQ(platform::ui::RunPrintLoop(view, surface, info), info.maxPage);
                    const int sheets = info.maxPage;
                    const std::vector<PrintedSheet>& cuts = view.Sheets();
                    ASSERT_EQ(cuts.size(), static_cast<size_t>(sheets));

                    // Every line but the page breaks on exactly one sheet, in order.
                    int next = 0;
                    for (const PrintedSheet& cut : cuts) {
                        while (next < cut.first && report[static_cast<size_t>(next)] == kPageBreak)
                            ++next;
                        EXPECT_EQ(cut.first, next) << "a sheet starts after line " << next + 1;
                        next = std::max(next, cut.last + 1);
                    }
                    EXPECT_EQ(next, static_cast<int>(report.size())) << "lines left off";

                    // The text rectangle in device pixels: 0.65 inch from the sheet's left edge,
                    // 0.40 inch from the others, within the printable area.
                    const double dpi = page.dpi;
                    const double left = 0.65 * dpi - page.printingOffset.x;
                    const double top = 0.40 * dpi - page.printingOffset.y;
                    const double right =
                        std::min<double>(page.physicalPage.cx - 0.40 * dpi - page.printingOffset.x,
                                         page.printableSize.cx);
                    const double foot =
                        std::min<double>(page.physicalPage.cy - 0.40 * dpi - page.printingOffset.y,
                                         page.printableSize.cy);
                    constexpr double kSlack = 0.5;  // device pixels of rounding
                    double em = 0;
                    size_t widest = 0;
                    for (const std::string& line : report) widest = std::max(widest, line.size());
                    for (int p = 0; p < sheets; ++p) {
                        const PrintedSheet& cut = cuts[static_cast<size_t>(p)];
                        std::vector<std::string> expected;
                        for (size_t i = 0; i < header.size(); ++i) {
                            std::string line = header[i];
                            if (i + 1 == header.size())
                                line += " Kordel p. " + std::to_string(p + 1) + " of " +
                                        std::to_string(sheets);
                            widest = std::max(widest, line.size());
                            if (Prints(line)) expected.push_back(line);
                        }
                        for (int i = cut.headingFirst; i <= cut.headingLast; ++i) {
                            if (Prints(report[static_cast<size_t>(i)]))
                                expected.push_back(report[static_cast<size_t>(i)]);
                        }
                        bool text = cut.HeadingLines() > 0;
                        for (int i = cut.first; i <= cut.last; ++i) {
                            const std::string& line = report[static_cast<size_t>(i)];
                            if (Prints(line)) expected.push_back(line);
                            text = text || !IsBlankLine(line);
                        }
                        EXPECT_TRUE(text) << "sheet " << p + 1 << " holds blank lines alone";
                        const auto ops =
                            surface.Page(p).OpsOf(platform::ui::RecordingDC::OpKind::Text);
                        std::vector<std::string> drawn;
                        for (const auto& op : ops) {
                            drawn.push_back(op.text);
                            if (em == 0) em = op.fontSize;
                            EXPECT_EQ(op.fontSize, em) << "sheet " << p + 1 << ": " << op.text;
                            // Blanks leave no ink: those ending a page may lie below the foot.
                            if (IsBlankLine(op.text)) continue;
                            const double x = op.points[0].x;
                            const double baseline = op.points[0].y;
                            const double lineTop =
                                baseline - platform::ui::RecordingDC::kAscentPerEm * op.fontSize;
                            const double lineFoot = lineTop + (mono.ascent + mono.descent) * em;
                            const double end = x + mono.advance * op.fontSize *
                                                       static_cast<double>(op.text.size());
                            EXPECT_GE(x, left - kSlack) << "sheet " << p + 1 << ": " << op.text;
                            EXPECT_LE(end, right + kSlack)
                                << "sheet " << p + 1 << ": \"" << op.text << "\" runs "
                                << (end - right) / dpi * 72 << " pt past the text rectangle";
                            EXPECT_GE(lineTop, top - kSlack)
                                << "sheet " << p + 1 << ": " << op.text;
                            EXPECT_LE(lineFoot, foot + kSlack)
                                << "sheet " << p + 1 << ": \"" << op.text << "\" ends "
                                << (lineFoot - foot) / dpi * 72 << " pt below the text rectangle";
                        }
                        EXPECT_EQ(drawn, expected) << "sheet " << p + 1;

                        // A sheet that goes on with a page of the report: where a table row comes
                        // before any column heading of its own, the table's headings are printed
                        // again above it.
                        const bool opensPage =
                            p == 0 || cuts[static_cast<size_t>(p - 1)].last + 1 < cut.first ||
                            report[static_cast<size_t>(cut.first) - 1] == kPageBreak;
                        if (opensPage) continue;
                        for (int i = cut.first; i <= cut.last; ++i) {
                            const std::string& line = report[static_cast<size_t>(i)];
                            if (IsColumnHeading(line)) break;
                            if (!ReadsAsRowOfCells(line)) continue;
                            // The rows' table: the nearest column heading above the sheet.
                            int heading = cut.first - 1;
                            while (heading >= 0 &&
                                   !IsColumnHeading(report[static_cast<size_t>(heading)]) &&
                                   report[static_cast<size_t>(heading)] != kPageBreak)
                                --heading;
                            // The headings reach down to the row of locations under them.
                            int headingEnd = heading;
                            if (heading >= 0 &&
                                AsExtracted(report[static_cast<size_t>(heading) + 1])
                                        .rfind("Loc", 0) == 0)
                                ++headingEnd;
                            const bool reprinted = heading >= 0 && cut.headingFirst <= heading &&
                                                   headingEnd <= cut.headingLast;
                            EXPECT_TRUE(reprinted)
                                << "sheet " << p + 1 << " goes on with the rows from \"" << line
                                << "\" without their table's headings";
                            if (reprinted) ++continuedTables;
                            break;
                        }
                    }
                    // The font: 8 points, or the largest font of a whole height in 0.01 inch
                    // that holds the widest line across the text rectangle.
                    const double height = em / dpi * 100;  // 0.01 inch
                    EXPECT_NEAR(height, std::round(height), 1e-6);
                    EXPECT_LE(std::round(height), -CLineArrayView::FontHeight(8));
                    if (std::round(height) < -CLineArrayView::FontHeight(8)) {
                        const double larger = (std::round(height) + 1) / 100 * dpi;
                        EXPECT_GT(mono.advance * larger * static_cast<double>(widest), right - left)
                            << "a larger font would hold the widest line";
                    }
                }
            }
        }
    }
    EXPECT_EQ(printouts, 96);
    EXPECT_GT(continuedTables, 0) << "no sheet went on with a table";
}

}  // namespace
}  // namespace kordel
