// The printing pieces of the UI layer on the headless backend: the papers of Print Setup and
// their pages, the page setup kept in the settings store, the print preview's paging, and print
// jobs through the system print dialog or on the default printer.
#include "platform/ui/print.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/ui/headless_toolkit.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/settings_store.h"
#include "tests/platform/platform_test_support.h"

namespace platform::ui {
namespace {

/// Pages that write their number, five unless told otherwise.
class NumberedPages : public Printable {
  public:
    // The count given here becomes the max page in OnPreparePrinting, so each test's page totals
    // (5 by default, or 3, 2, 1) come from this argument.
    explicit NumberedPages(int pages = 5) : m_pages(pages) {}
    // Copies previewPages into the info on each call, so a test that changes previewPages must
    // call this again before building a preview, as the two-page check further down does.
    bool OnPreparePrinting(PrintInfo& info) override {
        info.SetMaxPage(m_pages);
        info.previewPages = previewPages;
        return true;
    }
    void OnBeginPrinting(DC&, PrintInfo&) override { ++begun; }
    // One text per page in LoEnglish units; the preview tests match it exactly, so page 2 of 3
    // drawn with info.preview set reads "page 2 of 3 (preview)".
    void OnPrint(DC& dc, PrintInfo& info) override {
        dc.SetMapMode(MapMode::LoEnglish);
        dc.TextOut({100, -100}, "page " + std::to_string(info.curPage) + " of " +
                                    std::to_string(info.maxPage) +
                                    (info.preview ? " (preview)" : ""));
    }
    // Together with begun, lets a test check that each OnBeginPrinting was matched by an
    // OnEndPrinting.
    void OnEndPrinting(DC&, PrintInfo&) override { ++ended; }
    // 1 lets a preview open showing one page; 2 makes it open with two pages side by side.
    int previewPages = 1;
    int begun = 0;
    int ended = 0;

  private:
    int m_pages;
};

// Members are built in declaration order, so toolkit exists before toolkitGuard is made from it,
// and the guard is destroyed first.
class PrintTest : public ::testing::Test {
  protected:
    PrintTest() : toolkitGuard(toolkit) {}
    HeadlessHost host;
    HeadlessToolkit toolkit{host};
    ScopedToolkit toolkitGuard;
};

// Letter is 8.5 x 11 in, so at 100 px/in the sheet is 850 x 1100; taking off a 25 px strip on each
// side leaves 800 x 1050, with the printable area starting at (25, 25).
TEST(PageSetup, EachPaperGivesItsSheetWithQuarterInchStrips) {
    struct Case {
        PaperSize paper;
        PageOrientation orientation;
        Size sheet;      // at 100 px/in
        Size printable;  // the sheet less two quarter-inch strips each way
    };
    const Case cases[] = {
        {PaperSize::Letter, PageOrientation::Portrait, {850, 1100}, {800, 1050}},
        {PaperSize::Letter, PageOrientation::Landscape, {1100, 850}, {1050, 800}},
        // A4 is 210 x 297 mm: 8.27 x 11.69 inches.
        {PaperSize::A4, PageOrientation::Portrait, {827, 1169}, {777, 1119}},
        {PaperSize::Legal, PageOrientation::Portrait, {850, 1400}, {800, 1350}},
    };
    for (const Case& c : cases) {
        const PageGeometry g = PageGeometry::ForPaper({c.paper, c.orientation}, 100.0);
        EXPECT_EQ(g.physicalPage, c.sheet) << PageSetup::PaperName(c.paper);
        EXPECT_EQ(g.printableSize, c.printable) << PageSetup::PaperName(c.paper);
        EXPECT_EQ(g.printingOffset, (Point{25, 25}));
    }
    EXPECT_EQ(PageSetup::PaperFromName("A4"), PaperSize::A4);
    EXPECT_EQ(PageSetup::PaperFromName("Legal"), PaperSize::Legal);
    // A name with no matching paper falls back to Letter.
    EXPECT_EQ(PageSetup::PaperFromName("Tabloid"), PaperSize::Letter);
}

TEST(PageSetup, IsKeptInTheSettingsStore) {
    platform_test::TempFolder folder;
    SettingsStore store(folder / "Kordel.ini");
    // An empty store yields the default PageSetup.
    EXPECT_EQ(LoadPageSetup(store), PageSetup{}) << "nothing kept: Letter, portrait";
    const PageSetup legal{PaperSize::Legal, PageOrientation::Landscape};
    ASSERT_TRUE(SavePageSetup(store, legal));
    EXPECT_EQ(LoadPageSetup(store), legal);
    // The paper is stored under its name rather than as a number.
    EXPECT_EQ(store.GetString(kPageSetupSection, kPageSetupPaperKey), "Legal");
    // A value the program does not know is Letter, portrait.
    store.WriteString(kPageSetupSection, kPageSetupPaperKey, "B5");
    store.WriteString(kPageSetupSection, kPageSetupOrientationKey, "sideways");
    EXPECT_EQ(LoadPageSetup(store), PageSetup{});
}

TEST_F(PrintTest, ThePreviewPagesOneOrTwoPagesAtATime) {
    NumberedPages pages(5);
    PrintInfo info;
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    PrintPreview preview(pages, info, PageGeometry::Letter(100.0));
    EXPECT_EQ(preview.PageCount(), 5);
    EXPECT_EQ(preview.FirstPage(), 1);
    EXPECT_EQ(preview.PagesShown(), 1);
    EXPECT_FALSE(preview.CanGoPrevious());
    EXPECT_EQ(preview.StatusText(), "Page 1 of 5");
    // Six steps from page 1 would reach page 7; the preview holds at 5.
    for (int i = 0; i < 6; ++i) preview.NextPage();
    EXPECT_EQ(preview.FirstPage(), 5) << "stops at the last page";
    EXPECT_FALSE(preview.CanGoNext());
    // Two pages side by side from the last page show the last two; from page 3 pages 3 and 4.
    preview.SetTwoPageLayout(true);
    EXPECT_EQ(preview.PagesShown(), 2);
    // Switching to two pages while on page 5 moves the first page back to 4, so two pages still
    // show.
    EXPECT_EQ(preview.FirstPage(), 4);
    EXPECT_EQ(preview.StatusText(), "Pages 4-5 of 5");
    EXPECT_FALSE(preview.CanGoNext());
    // Stepping back moves one page, not two: pages 4-5 become pages 3-4.
    preview.PreviousPage();
    EXPECT_EQ(preview.PagesShown(), 2);
    EXPECT_EQ(preview.StatusText(), "Pages 3-4 of 5");
    preview.NextPage();
    EXPECT_EQ(preview.StatusText(), "Pages 4-5 of 5");
    EXPECT_FALSE(preview.CanGoNext());
    // Back to one page: the first of the two shown.
    preview.SetTwoPageLayout(false);
    EXPECT_EQ(preview.StatusText(), "Page 4 of 5");
    // Three sizes: fit, true size, double.
    EXPECT_EQ(preview.ZoomLevel(), PrintPreview::kZoomFit);
    EXPECT_FALSE(preview.CanZoomOut());
    // From fit, two steps reach double; the third ZoomIn leaves it at double.
    preview.ZoomIn();
    preview.ZoomIn();
    preview.ZoomIn();
    EXPECT_EQ(preview.ZoomLevel(), PrintPreview::kZoomDouble);
    preview.ZoomOut();
    EXPECT_EQ(preview.ZoomLevel(), PrintPreview::kZoomTrueSize);

    // A printable that asks for two pages side by side starts so, showing two pages even
    // from its last; a printout of one page shows it alone.
    pages.previewPages = 2;
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    info.fromPage = 5;
    const PrintPreview two(pages, info, PageGeometry::Letter(100.0));
    EXPECT_TRUE(two.TwoPageLayout());
    EXPECT_EQ(two.StatusText(), "Pages 4-5 of 5");
    NumberedPages one(1);
    PrintInfo oneInfo;
    ASSERT_TRUE(one.OnPreparePrinting(oneInfo));
    PrintPreview single(one, oneInfo, PageGeometry::Letter(100.0));
    // A one-page printout shows a single page even when two are asked for.
    single.SetTwoPageLayout(true);
    EXPECT_EQ(single.PagesShown(), 1);
    EXPECT_EQ(single.StatusText(), "Page 1 of 1");
}

TEST_F(PrintTest, ThePreviewDrawsAPageAsTheJobPrintsIt) {
    NumberedPages pages(3);
    PrintInfo info;
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    std::vector<std::string> shown;
    // The queued callback runs while RunPrintPreview is open: it moves to page 2 and paints; each
    // DC is a printing DC the size of a Letter sheet at 100 px/in, and shown keeps the texts of
    // the last one painted.
    toolkit.QueuePreview([&](PreviewDriver& d) {
        d.Preview().NextPage();
        for (auto& dc : d.Paint()) {
            EXPECT_TRUE(dc->IsPrinting());
            EXPECT_EQ(dc->PhysicalPageSize(), (Size{850, 1100}));
            shown = dc->Texts();
        }
    });
    EXPECT_EQ(toolkit.RunPrintPreview(pages, info), PrintPreview::Result::Closed);
    EXPECT_EQ(shown, std::vector<std::string>{"page 2 of 3 (preview)"});
    // begun and ended must be equal after the run.
    EXPECT_EQ(pages.begun, pages.ended) << "every page drawn between begin and end";
}

TEST_F(PrintTest, TheDefaultPrinterPrintsAtOnceOrSaysThereIsNone) {
    NumberedPages pages(3);
    PrintJob job;
    // With prompt false the job goes straight to the default printer, with no dialog.
    job.prompt = false;
    PrintInfo info;
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    PrintOutcome outcome = toolkit.Print(pages, info, job);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed);
    EXPECT_EQ(outcome.pages, 3);

    // Without a default printer, a job with no prompt fails with kNoDefaultPrinter and adds no
    // job; the one job counted is the first print.
    toolkit.SetDefaultPrinter(std::nullopt);
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    outcome = toolkit.Print(pages, info, job);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, kNoDefaultPrinter);
    EXPECT_EQ(toolkit.PrintJobs().size(), 1u) << "nothing printed";

    // The dialog still prints, to a PDF file.
    job.prompt = true;
    // With prompt true the dialog prints to fileName even with no default printer; Page(2) is the
    // third page, which shows that Page counts from zero.
    job.fileName = "/tmp/sheet.pdf";
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    outcome = toolkit.Print(pages, info, job);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed);
    EXPECT_EQ(toolkit.PrintJobs().back()->Path(), "/tmp/sheet.pdf");
    EXPECT_EQ(toolkit.PrintJobs().back()->Page(2).Texts(), std::vector<std::string>{"page 3 of 3"});
}

TEST_F(PrintTest, AFailedSurfaceFailsTheJobWithAMessage) {
    NumberedPages pages(2);
    PrintInfo info;
    ASSERT_TRUE(pages.OnPreparePrinting(info));
    RecordingPrintSurface surface("out.pdf");
    // The surface fails when its output is finished; a null surface gives the same message, naming
    // the file it was given.
    surface.FailOnFinish();
    const PrintOutcome outcome = PrintToSurface(pages, info, &surface, "out.pdf");
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, "Failed to print to out.pdf.");
    EXPECT_EQ(PrintToSurface(pages, info, nullptr, "x.pdf").message, "Failed to print to x.pdf.");
}

// The PDF Print to File offers: beside a saved design under its name, else "Untitled" in the
// user's documents folder.
TEST(PrintFileName, BesideTheDesignOrUntitledInTheDocumentsFolder) {
    platform_test::TempFolder temp;
    // Points the documents folder inside the temporary folder for this scope only.
    platform_test::ScopedEnv docs("XDG_DOCUMENTS_DIR", temp / "Documents");
    struct Case {
        const char* design;
        const char* suffix;
        std::string offered;
    };
    // An empty design goes to the documents folder as Untitled plus the suffix; otherwise only the
    // last extension is replaced, so girder.v2.kdx becomes girder.v2.pdf; the suffix goes before
    // .pdf; a bare name stays relative.
    const Case cases[] = {
        {"", "", temp / "Documents/Untitled.pdf"},
        {"", " Load Tables", temp / "Documents/Untitled Load Tables.pdf"},
        {"/jobs/cedar creek/girder.v2.kdx", "", "/jobs/cedar creek/girder.v2.pdf"},
        {"/jobs/girder.kdx", " Load Tables", "/jobs/girder Load Tables.pdf"},
        {"girder", "", "girder.pdf"},
    };
    for (const Case& c : cases) {
        // The first two cases trace as an empty design name.
        SCOPED_TRACE(c.design);
        EXPECT_EQ(PrintFileName(c.design, c.suffix), c.offered);
    }
}

TEST(DeviceContextZoom, ShrinksLoEnglishDrawingAndItsFonts) {
    RecordingDC dc(100.0, true, {800, 1050});
    dc.SetMapMode(MapMode::LoEnglish);
    // LoEnglish flips the y axis; at 100 px/in one logical unit (0.01 in) is one pixel, so (200,
    // -400) maps to (200, 400).
    EXPECT_EQ(dc.LPtoDP(Point{200, -400}), (Point{200, 400}));
    // SetZoom returns the zoom it replaces. At 0.5 the point maps to (100, 200), and DPtoLP turns
    // it back.
    EXPECT_EQ(dc.SetZoom(0.5), 1.0);
    EXPECT_EQ(dc.LPtoDP(Point{200, -400}), (Point{100, 200}));
    EXPECT_EQ(dc.DPtoLP(Point{100, 200}), (Point{200, -400}));
    dc.SelectFont({"Arial", -20});
    dc.TextOut({0, 0}, "x");
    // The 20-unit font is drawn at half size, 10.
    EXPECT_DOUBLE_EQ(dc.Ops().back().fontSize, 10.0);
    // RestoreDC also brings back the zoom saved with it, so the 2.0 set afterwards is undone.
    const int saved = dc.SaveDC();
    dc.SetZoom(2.0);
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetZoom(), 0.5);
    // Text mode is never zoomed.
    dc.SetMapMode(MapMode::Text);
    // Text mode neither flips y nor scales.
    EXPECT_EQ(dc.LPtoDP(Point{200, 400}), (Point{200, 400}));
}

TEST(DeviceContextZoom, CoordinatesTruncateTowardZeroAndStayInRange) {
    // Truncation goes toward zero, so -0.7 gives 0, not -1.
    EXPECT_EQ(ToLogical(-0.7), 0);
    EXPECT_EQ(ToLogical(0.7), 0);
    EXPECT_EQ(ToLogical(-12.7), -12);
    // Values out of range clamp to ±kMaxLogical.
    EXPECT_EQ(ToLogical(1e300), kMaxLogical);
    EXPECT_EQ(ToLogical(-1e300), -kMaxLogical);
    // NaN becomes 0.
    EXPECT_EQ(ToLogical(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace platform::ui
