// Printing in the desktop program on the headless backend: the main view drawing the sheet when
// a design opens and paging through it, File/Print Results through the system print dialog,
// Print Preview showing the pages that print, Print Setup, and `kordel --print FILE`. The
// headless default printer is Letter at 100 px/in; print jobs and previews are recorded.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "platform/ui/print_setup.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"
#include "tests/views/sheet_test_support.h"
#include "views/graph_view.h"
#include "views/kordel_view.h"
#include "views/text_view.h"

namespace kordel {
namespace {

using platform::ui::HeadlessView;
using platform::ui::PreviewDriver;
using platform::ui::PrintDialogChoice;
using platform::ui::PrintOutcome;
using platform::ui::RecordingDC;

class PrintCommandsTest : public test::DesktopTest {
  protected:
    platform::ui::View* ActiveView() {
        CChildFrame* frame = app->ActiveFrame();
        return frame ? frame->GetActiveView() : nullptr;
    }
    /// The pages of the last print job, each as its primitives.
    std::vector<std::vector<std::string>> LastJobPages() {
        std::vector<std::vector<std::string>> pages;
        const auto& jobs = toolkit.PrintJobs();
        if (jobs.empty()) return pages;
        for (int p = 0; p < jobs.back()->PageCount(); ++p)
            pages.push_back(test::Describe(jobs.back()->Page(p)));
        return pages;
    }
    /// Every page of the active view as Print Preview shows it, one after the other.
    std::vector<std::vector<std::string>> PreviewPages() {
        std::vector<std::vector<std::string>> pages;
        toolkit.QueuePreview([&](PreviewDriver& d) {
            for (;;) {
                for (auto& dc : d.Paint()) pages.push_back(test::Describe(*dc));
                if (!d.Preview().CanGoNext()) break;
                d.Preview().NextPage();
            }
        });
        EXPECT_TRUE(Choose(ID_FILE_PRINT_PREVIEW));
        return pages;
    }
};

TEST_F(PrintCommandsTest, TheMainViewShowsTheSheetWhenADesignOpens) {
    ASSERT_TRUE(Start());
    NewDesign();
    auto* view = dynamic_cast<CKordelView*>(ActiveView());
    ASSERT_NE(view, nullptr);
    auto& peer = static_cast<HeadlessView&>(*view->Peer());
    const std::vector<std::string> texts = peer.PaintNow()->Texts();
    for (const char* expected : {"Specification: LRFD 6th", "Framing Plan", "Bridge Cross Section",
                                 "Girder Cross Section", "Gross Properties"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // Its first drawing gives the window the sheet's extent: 995 x 3075 units at 96 px/in.
    EXPECT_EQ(peer.ScrollTotal(), (platform::ui::Size{955, 2952}));
}

TEST_F(PrintCommandsTest, PageDownAndPageUpScrollTheSheetAndTheGraphsByAPage) {
    ASSERT_TRUE(Start());
    NewDesign();
    // The main view, then the graph view: both of three pages, 3075 units (2952 pixels).
    for (const bool graphs : {false, true}) {
        SCOPED_TRACE(graphs ? "graphs" : "sheet");
        if (graphs) {
            ASSERT_TRUE(Choose(ID_RESULTS_GRAPHS));
        }
        auto* view = dynamic_cast<platform::ui::ScrollView*>(ActiveView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(dynamic_cast<CGraphView*>(view) != nullptr, graphs);
        auto& peer = static_cast<HeadlessView&>(*view->Peer());
        peer.Resize({800, 600});
        peer.PaintNow();
        // A page is the window's height less a line, whatever the drawing's length: the bottom
        // line of one screenful stays in view at the top of the next.
        const int line = view->LineDeviceSize().cy;
        const int page = view->PageDeviceSize().cy;
        ASSERT_GT(line, 0);
        EXPECT_EQ(page, 600 - line);
        EXPECT_TRUE(Frame().PressKey(platform::ui::kKeyPageDown));
        EXPECT_EQ(peer.ScrollPosition().y, page);
        EXPECT_TRUE(Frame().PressKey(platform::ui::kKeyPageDown));
        EXPECT_EQ(peer.ScrollPosition().y, 2 * page);
        EXPECT_TRUE(Frame().PressKey(platform::ui::kKeyPageUp));
        EXPECT_EQ(peer.ScrollPosition().y, page);
        // What the window then shows: the drawing moved up by the scroll position.
        const std::string firstLine = graphs ? "Release Stresses" : "Specification: LRFD 6th";
        const auto ops = peer.PaintNow()->OpsOf(RecordingDC::OpKind::Text);
        const auto first = std::find_if(ops.begin(), ops.end(), [&](const RecordingDC::Op& op) {
            return op.text == firstLine;
        });
        ASSERT_NE(first, ops.end());
        EXPECT_LT(first->points[0].y, 0.0) << "the first line is above the window";

        // The three pages go by in as many presses as screenfuls.
        ASSERT_EQ(peer.ScrollTotal().cy, 2952);
        EXPECT_TRUE(Frame().PressKey(platform::ui::kKeyHome));
        int presses = 0;
        while (peer.ScrollPosition().y < peer.ScrollTotal().cy - 600 && presses < 50) {
            EXPECT_TRUE(Frame().PressKey(platform::ui::kKeyPageDown));
            ++presses;
        }
        EXPECT_EQ(presses, 5) << "(2952 - 600) / 571 pages, the last one partly";
    }
}

TEST_F(PrintCommandsTest, PrintResultsGoesThroughThePrintDialog) {
    ASSERT_TRUE(Start());
    NewDesign();
    ASSERT_TRUE(Query(ID_FILE_PRINT).enabled);
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    ASSERT_EQ(toolkit.PrintRequests().size(), 1u);
    const auto& all = toolkit.PrintRequests().back();
    EXPECT_TRUE(all.job.prompt);
    EXPECT_EQ(all.job.title, "Untitled");
    EXPECT_EQ(all.choice.maxPage, 3);
    EXPECT_EQ(all.outcome.status, PrintOutcome::Status::Printed);
    EXPECT_EQ(toolkit.PrintJobs().back()->PageCount(), 3);

    // Pages 2 to 3 only: they keep their labels of the whole printout.
    toolkit.QueuePrintDialog([](PrintDialogChoice& c) {
        c.fromPage = 2;
        c.toPage = 3;
    });
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    ASSERT_EQ(toolkit.PrintJobs().back()->PageCount(), 2);
    const auto label = [&](int page) {
        const auto texts = toolkit.PrintJobs().back()->Page(page).Texts();
        return std::find(texts.begin(), texts.end(),
                         "Kordel p. " + std::to_string(page + 2) + " of 3") != texts.end();
    };
    EXPECT_TRUE(label(0));
    EXPECT_TRUE(label(1));

    // Cancelled: no pages, no message.
    const size_t jobs = toolkit.PrintJobs().size();
    toolkit.QueuePrintDialog([](PrintDialogChoice& c) { c.cancel = true; });
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    EXPECT_EQ(toolkit.PrintJobs().size(), jobs);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintCommandsTest, WithNoPrinterTheDialogPrintsToAPdfBesideTheDesign) {
    ASSERT_TRUE(Start());
    const std::string path = SavedDesign("bridge.kdx");
    toolkit.SetDefaultPrinter(std::nullopt);
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    const auto& request = toolkit.PrintRequests().back();
    EXPECT_TRUE(request.choice.printToFile);
    EXPECT_EQ(request.choice.fileName, temp / "bridge Input Summary.pdf");
    EXPECT_EQ(toolkit.PrintJobs().back()->Path(), temp / "bridge Input Summary.pdf");
    EXPECT_EQ(toolkit.PrintJobs().back()->PageCount(), 3);
    (void)path;
}

// Each printout of a design offers a file of its own, so that printing one to a file never
// replaces another: the input summary, the graphs, the two forms of the report and the code
// compliance summary, as the load tables already are.
TEST_F(PrintCommandsTest, EachPrintoutOffersAFileOfItsOwn) {
    ASSERT_TRUE(Start());
    SavedDesign("bridge.kdx");
    toolkit.SetDefaultPrinter(std::nullopt);
    struct Case {
        int open;  ///< the command that shows the view (0: the main view, open already)
        const char* file;
    };
    const Case cases[] = {
        {0, "bridge Input Summary.pdf"},
        {ID_RESULTS_GRAPHS, "bridge Graphs.pdf"},
        {ID_RESULTS_TEXT_LONG, "bridge Long Form Report.pdf"},
        {ID_RESULTS_CODE_COMPLIANCE, "bridge Code Compliance.pdf"},
        // Back to the text view (the third window), switched to the short form.
        {ID_WINDOW_CHILD1 + 2, nullptr},
        {ID_RESULTS_TEXT_SHORT, "bridge Short Form Report.pdf"},
    };
    std::set<std::string> files;
    for (const Case& c : cases) {
        if (c.open) {
            ASSERT_TRUE(Choose(c.open)) << c.open;
        }
        if (!c.file) continue;
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(Choose(ID_FILE_PRINT));
        const auto& request = toolkit.PrintRequests().back();
        EXPECT_EQ(request.choice.fileName, temp / c.file);
        EXPECT_EQ(toolkit.PrintJobs().back()->Path(), temp / c.file);
        files.insert(request.choice.fileName);
    }
    EXPECT_EQ(files.size(), 5u);
}

// A design never saved has no folder of its own: Print to File offers "Untitled Input
// Summary.pdf" (the main view's printout of "Untitled") in the
// user's documents folder, never a name in whatever folder the program was started from.
TEST_F(PrintCommandsTest, ADesignNeverSavedPrintsToUntitledPdfInTheDocumentsFolder) {
    ASSERT_TRUE(Start());
    NewDesign();
    toolkit.SetDefaultPrinter(std::nullopt);
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    const auto& request = toolkit.PrintRequests().back();
    EXPECT_EQ(request.job.fileName, temp / "Documents/Untitled Input Summary.pdf");
    EXPECT_EQ(toolkit.PrintJobs().back()->Path(), temp / "Documents/Untitled Input Summary.pdf");
}

TEST_F(PrintCommandsTest, PrintPreviewShowsThePagesThatPrint) {
    ASSERT_TRUE(Start());
    NewDesign();
    // File/Print Preview sits next to Print Results and is offered for a view that prints.
    const platform::ui::Menu& menu = Frame().GetMenu();
    const auto& file = menu.PopupAt(0)->items;
    const auto at = std::find_if(file.begin(), file.end(), [](const platform::ui::MenuItem& i) {
        return i.id == ID_FILE_PRINT;
    });
    ASSERT_NE(at, file.end());
    ASSERT_NE(at + 1, file.end());
    EXPECT_EQ((at + 1)->id, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ((at + 1)->text, "Print Pre&view");
    EXPECT_TRUE(Query(ID_FILE_PRINT_PREVIEW).enabled);

    // The main view: three sheets in the preview, the very pages a print job records.
    const auto previewed = PreviewPages();
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    const auto printed = LastJobPages();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(previewed, printed);

    // The long-form text view likewise.
    ASSERT_TRUE(Choose(ID_RESULTS_TEXT_LONG));
    ASSERT_NE(dynamic_cast<CTextView*>(ActiveView()), nullptr);
    EXPECT_TRUE(Query(ID_FILE_PRINT_PREVIEW).enabled);
    const auto previewedText = PreviewPages();
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    const auto printedText = LastJobPages();
    ASSERT_GT(printedText.size(), 1u);
    EXPECT_EQ(previewedText, printedText);
    EXPECT_EQ(toolkit.PreviewsShown(), 2);
}

TEST_F(PrintCommandsTest, ThePreviewsPrintButtonPrintsThroughTheDialog) {
    ASSERT_TRUE(Start());
    NewDesign();
    toolkit.QueuePreview([](PreviewDriver& d) {
        d.Preview().NextPage();
        d.Print();
    });
    ASSERT_TRUE(Choose(ID_FILE_PRINT_PREVIEW));
    ASSERT_EQ(toolkit.PrintRequests().size(), 1u);
    EXPECT_TRUE(toolkit.PrintRequests().back().job.prompt);
    EXPECT_EQ(toolkit.PrintJobs().back()->PageCount(), 3);
    // Closed without printing: nothing more.
    toolkit.QueuePreview([](PreviewDriver& d) { d.Close(); });
    ASSERT_TRUE(Choose(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(toolkit.PrintRequests().size(), 1u);
}

TEST_F(PrintCommandsTest, PrintSetupKeepsThePaperForEveryPrintout) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Query(ID_FILE_PRINT_SETUP).enabled) << "with no design too";
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Print Setup");
        EXPECT_TRUE(d.IsChecked(platform::ui::PrintSetupDialog::kIdLetter));
        EXPECT_TRUE(d.IsChecked(platform::ui::PrintSetupDialog::kIdPortrait));
        d.Click(platform::ui::PrintSetupDialog::kIdA4);
        d.Click(platform::ui::PrintSetupDialog::kIdLandscape);
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_FILE_PRINT_SETUP));
    const platform::ui::PageSetup a4Landscape{platform::ui::PaperSize::A4,
                                              platform::ui::PageOrientation::Landscape};
    EXPECT_EQ(toolkit.GetPageSetup(), a4Landscape);
    EXPECT_EQ(app->Settings().GetString("Page Setup", "Paper"), "A4");
    EXPECT_EQ(app->Settings().GetString("Page Setup", "Orientation"), "Landscape");

    // The print jobs take the paper: A4 turned, 11.69 x 8.27 inches at 100 px/in.
    NewDesign();
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    EXPECT_EQ(toolkit.PrintJobs().back()->Geometry().physicalPage, (platform::ui::Size{1169, 827}));

    // Cancelled, the dialog changes nothing.
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        d.Click(platform::ui::PrintSetupDialog::kIdLegal);
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_FILE_PRINT_SETUP));
    EXPECT_EQ(toolkit.GetPageSetup(), a4Landscape);

    // The next start reads it back.
    Exit();
    toolkit.SetPageSetup({});
    ASSERT_TRUE(Start());
    EXPECT_EQ(toolkit.GetPageSetup(), a4Landscape);
}

TEST_F(PrintCommandsTest, PrintOnTheCommandLinePrintsTheMainViewAndEnds) {
    ASSERT_TRUE(Start());
    const std::string path = SavedDesign("bridge.kdx");
    Exit();

    EXPECT_FALSE(Start({"--print", path})) << "the program ends after printing";
    EXPECT_EQ(app->ExitInstance(), 0);
    ASSERT_EQ(toolkit.PrintRequests().size(), 1u);
    EXPECT_FALSE(toolkit.PrintRequests().back().job.prompt) << "no dialog: the default printer";
    EXPECT_EQ(toolkit.PrintJobs().back()->PageCount(), 3);
    EXPECT_TRUE(toolkit.Frame() == nullptr || !toolkit.Frame()->IsVisible()) << "never shown";
}

TEST_F(PrintCommandsTest, PrintOnTheCommandLineFailsWithAMessageWhenItCannotPrint) {
    ASSERT_TRUE(Start());
    const std::string path = SavedDesign("bridge.kdx");
    Exit();

    struct Case {
        const char* what;
        bool printer;
        std::string file;
        std::string message;
    };
    const std::string bad = temp / "bad.kdx";
    platform_test::WriteText(bad, "not a design");
    const Case cases[] = {
        {"no printer installed", false, path,
         "kordel: " + path + ": No printer is installed, or none is chosen as the default.\n"},
        {"a damaged design file", true, bad,
         "kordel: " + bad +
             ": Unexpected file format. It is not a design file: it does not begin with the "
             "signature \"Kordel\", and it does not read as a design file of the first versions, "
             "which had none.\n"},
        // One message, what was refused and why, its rules a line each after the way to the
        // field in the desktop program, from either option; nothing opens to be mended.
        {"a design held by two rules", true, test::HeldDesignFixture(),
         "kordel: " + test::HeldDesignFixture() +
             ": The design cannot be printed until it is mended: it breaks 2 rules; mend each "
             "where named in the desktop program:\nkordel:   Prestressing (Post-Tensioning)... > "
             "Edit Post-Tensioning Pattern... > \"CG @ Beam End,in\": " +
             test::UnsoundGirders()[4].reason +
             "\nkordel:   Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern... > "
             "\"Z,in\": " +
             test::UnsoundGirders()[5].reason + "\n"},
    };
    for (const Case& c : cases) {
        if (c.printer) {
            toolkit.SetDefaultPrinter(platform::ui::PageGeometry::Letter(100.0));
        } else {
            toolkit.SetDefaultPrinter(std::nullopt);
        }
        const std::vector<std::string> starts[] = {{"--print", c.file},
                                                   {"--print-to", "Office", c.file}};
        for (const std::vector<std::string>& args : starts) {
            if (args[0] == "--print-to" && !c.printer) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + args[0]);
            const size_t jobs = toolkit.PrintJobs().size();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(Start(args));
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(app->ExitInstance(), 1);
            EXPECT_EQ(err, c.message);
            EXPECT_EQ(toolkit.PrintJobs().size(), jobs);
            EXPECT_TRUE(Messages().empty()) << "no box waits for a user";
            app.reset();
        }
    }
}

// A command that fails leaves the recent files as they were: a print from the command line that
// prints nothing (no printer, a damaged or missing file, a design held by a rule, named printer
// or not), and a file named to open that cannot be read. A print that prints, and a held design
// opened in the desktop program to be mended, join them.
TEST_F(PrintCommandsTest, OnlyACommandThatSucceedsAddsItsFileToTheRecentFiles) {
    ASSERT_TRUE(Start());
    const std::string bridge = SavedDesign("bridge.kdx");
    const std::string other = SavedDesign("other.kdx");
    Exit();
    const std::string bad = temp / "bad.kdx";
    platform_test::WriteText(bad, "not a design");
    const std::string missing = temp / "missing.kdx";
    const std::string held = test::HeldDesignFixture();
    // The recent files as the next start reads them.
    const auto recent = [this] {
        EXPECT_TRUE(Start());
        std::vector<std::string> files;
        for (int i = 0; i < app->RecentFiles().Count(); ++i) files.push_back(app->RecentFiles()[i]);
        app.reset();
        return files;
    };
    ASSERT_EQ(recent(), (std::vector<std::string>{other, bridge}));

    struct Case {
        const char* what;
        bool printer;
        std::vector<std::string> args;
    };
    const Case failing[] = {
        {"--print with no printer", false, {"--print", bridge}},
        {"--print of a damaged file", true, {"--print", bad}},
        {"--print-to of a missing file", true, {"--print-to", "Office", missing}},
        {"--print of a held design", true, {"--print", held}},
        {"--print-to of a held design", true, {"--print-to", "Office", held}},
        {"a damaged file to open", true, {bad}},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.what);
        if (c.printer) {
            toolkit.SetDefaultPrinter(platform::ui::PageGeometry::Letter(100.0));
        } else {
            toolkit.SetDefaultPrinter(std::nullopt);
        }
        const bool print = c.args.size() > 1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Start(c.args), !print) << "a print ends the program";
        testing::internal::GetCapturedStderr();
        if (print) {
            EXPECT_EQ(app->ExitInstance(), 1);
        } else {
            EXPECT_EQ(Doc(), nullptr);
        }
        app.reset();
        EXPECT_EQ(recent(), (std::vector<std::string>{other, bridge}));
    }

    toolkit.SetDefaultPrinter(platform::ui::PageGeometry::Letter(100.0));
    EXPECT_FALSE(Start({"--print", bridge}));
    EXPECT_EQ(app->ExitInstance(), 0) << "printed";
    app.reset();
    EXPECT_EQ(recent(), (std::vector<std::string>{bridge, other}));
    // A held design opens in the desktop program to be mended: it is opened.
    ASSERT_TRUE(Start({held}));
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(Doc()->HeldBy().has_value());
    app.reset();
    EXPECT_EQ(recent(), (std::vector<std::string>{held, bridge, other}));
}

}  // namespace
}  // namespace kordel
