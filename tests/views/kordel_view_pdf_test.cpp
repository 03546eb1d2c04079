// The input summary sheet printed through the real PDF printer, measured with cairo as the
// program does: example 1 on three sheets and the post-tensioned example 4 on four, each sheet in
// its band under its title block; and example 1 on A4 paper, where every sheet fits the page.
// The PDF files and their pages as PNG pictures (pdftoppm, 100 px/in) are left in the build
// folder's artefacts/ for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "drawing/drawing_style.h"
#include "drawing/sheet_elements.h"
#include "platform/draw/pdf_print.h"
#include "platform/draw/render.h"
#include "platform/ui/recording_dc.h"
#include "tests/test_support.h"
#include "tests/views/pdf_test_support.h"
#include "tests/views/printer_measured_recording.h"
#include "tests/views/sheet_designs.h"
#include "views/kordel_view.h"
#include "views/sheet_page1.h"

namespace kordel {
namespace {

namespace fs = std::filesystem;
using test::HasTool;
using test::Output;
using test::Squeezed;

class KordelViewPdfTest : public test::EngineTest {
  protected:
    KordelViewPdfTest() : m_toolkitGuard(toolkit) { host.FixTime({2019, 7, 4, 9, 5, 3}); }

    /// Prints the sheet of example `example` on `setup` paper into artefacts/NAME/sheet.pdf and
    /// its pages as PNG pictures beside it; returns the PDF's path (empty when poppler's tools
    /// are missing, after the PDF is written).
    std::string PrintSheet(int example, const std::string& name,
                           const platform::ui::PageSetup& setup = {}) {
        return PrintDesign(NewExample(example), name, setup);
    }

    /// A new document seeded with example `example`.
    std::unique_ptr<CKordelDoc> NewExample(int example) {
        auto doc = NewDoc();
        frame.m_nSeedChoice = example;
        EXPECT_TRUE(doc->OnNewDocument());
        return doc;
    }

    /// The same of design `doc`.
    std::string PrintDesign(std::unique_ptr<CKordelDoc> doc, const std::string& name,
                            const platform::ui::PageSetup& setup = {}) {
        m_doc = std::move(doc);
        m_doc->m_strProject = "Cedar Creek Bridge";
        m_doc->m_strJobNumber = "J-2019-117";
        m_view = std::make_unique<CKordelView>();
        m_view->SetDocument(m_doc.get());
        m_view->OnInitialUpdate();
        toolkit.SetPageSetup(setup);
        platform::ui::PrintInfo info;
        EXPECT_TRUE(m_view->OnPreparePrinting(info));
        m_pages = info.maxPage;

        const fs::path folder = fs::path(KORDEL_ARTEFACTS_DIR) / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string pdf = (folder / "sheet.pdf").string();
        {
            platform::draw::PdfPrintSurface surface(pdf, setup);
            EXPECT_EQ(platform::ui::RunPrintLoop(*m_view, surface, info), m_pages);
        }
        EXPECT_TRUE(fs::exists(pdf));
        if (!HasTool("pdftoppm") || !HasTool("pdftotext") || !HasTool("pdfinfo")) return {};
        const std::string prefix = (folder / "page").string();
        EXPECT_EQ(std::system(("pdftoppm -png -r 100 '" + pdf + "' '" + prefix + "'").c_str()), 0);
        return pdf;
    }

    test::CairoMeasuringToolkit toolkit{host};
    std::unique_ptr<CKordelDoc> m_doc;
    std::unique_ptr<CKordelView> m_view;
    int m_pages = 0;

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

/// The page count pdfinfo reads from `pdf`; 0 when it cannot.
int PdfPages(const std::string& pdf) {
    const std::string info = Squeezed(Output("pdfinfo '" + pdf + "'"));
    const size_t at = info.find("Pages: ");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 7);
}

/// The text of page `page` of `pdf`, blanks squeezed.
std::string PageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return Squeezed(Output("pdftotext -layout -f " + p + " -l " + p + " '" + pdf + "' -"));
}

TEST_F(KordelViewPdfTest, Example1PrintsThreeSheetsEachUnderItsTitleBlock) {
    const std::string pdf = PrintSheet(1, "kordel-view-example1");
    ASSERT_EQ(m_pages, 3);
    if (pdf.empty()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(PdfPages(pdf), 3);
    for (int p = 1; p <= 3; ++p) {
        const std::string text = PageText(pdf, p);
        for (const std::string& expected :
             {std::string("Project : Cedar Creek Bridge"), std::string("Job. No. : J-2019-117"),
              std::string("Sht _____ of _____"), std::string("7/4/19 @ 09:05:03"),
              "Kordel p. " + std::to_string(p) + " of 3",
              std::string("Kordel - Prestressed concrete bridge beam design, version 4.62")}) {
            EXPECT_NE(text.find(expected), std::string::npos) << "page " << p << ": " << expected;
        }
    }
    // Page 1 holds the sheet's first page and nothing of the second.
    const std::string first = PageText(pdf, 1);
    for (const char* expected :
         {"Specification:", "Bridge Geometry:", "Framing Plan", "Bridge Cross Section",
          "Girder Cross Section", "Gross Properties", "Pedestrian Load"}) {
        EXPECT_NE(first.find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(PageText(pdf, 2).find("Framing Plan"), std::string::npos);
}

TEST_F(KordelViewPdfTest, PostTensionedExample4PrintsFourSheets) {
    const std::string pdf = PrintSheet(4, "kordel-view-example4");
    ASSERT_EQ(m_pages, 4);
    if (pdf.empty()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(PdfPages(pdf), 4);
    EXPECT_NE(PageText(pdf, 4).find("Kordel p. 4 of 4"), std::string::npos);
}

TEST_F(KordelViewPdfTest, OnA4EverySheetFitsThePage) {
    platform::ui::PageSetup a4;
    a4.paper = platform::ui::PaperSize::A4;
    const std::string pdf = PrintSheet(1, "kordel-view-example1-a4", a4);
    if (pdf.empty()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("(A4)"), std::string::npos);
    // Every word of every sheet lies on the page, inside its quarter-inch strips (in points).
    const std::string boxes = Output("pdftotext -bbox '" + pdf + "' -");
    ASSERT_FALSE(boxes.empty());
    const double width = 595.28;
    const double height = 841.89;
    const double strip = 18.0;
    int words = 0;
    for (size_t at = boxes.find("<word "); at != std::string::npos;
         at = boxes.find("<word ", at + 1)) {
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        ASSERT_EQ(std::sscanf(boxes.c_str() + at,
                              "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin,
                              &yMin, &xMax, &yMax),
                  4);
        ++words;
        EXPECT_GE(xMin, strip - 0.5);
        EXPECT_GE(yMin, strip - 0.5);
        EXPECT_LE(xMax, width - strip + 0.5) << boxes.substr(at, 120);
        EXPECT_LE(yMax, height - strip + 0.5) << boxes.substr(at, 120);
    }
    EXPECT_GT(words, 200);
    // The program line under the frame of the last sheet is there whole.
    EXPECT_NE(PageText(pdf, 3).find("version 4.62"), std::string::npos);
}

// Examples 1 to 4 print every sheet with no ink outside its frame but the program line under it,
// upright on Letter paper and turned on A4: example 3's deck bars, which run over the pier 3 ft
// past its girder's end, ran past the elevation's box and across the frame. So do the designs
// that fill every table, whose rows ran past their frames.
TEST_F(KordelViewPdfTest, NoSheetOfTheExamplesInksOutsideItsFrame) {
    platform::ui::PageSetup a4;
    a4.paper = platform::ui::PaperSize::A4;
    a4.orientation = platform::ui::PageOrientation::Landscape;
    struct Design {
        std::string name;
        std::function<std::unique_ptr<CKordelDoc>()> make;
    };
    std::vector<Design> designs;
    for (int n = 1; n <= 4; ++n) {
        designs.push_back({"example" + std::to_string(n), [this, n] { return NewExample(n); }});
    }
    designs.push_back(
        {"every-table-full", [] { return test::Example(1, kUnitsUS, test::FillEveryTable); }});
    designs.push_back({"every-tendon-and-group-debonded", [] {
                           return test::Example(4, kUnitsUS, test::EveryTendonAndGroupDebonded);
                       }});
    for (const auto& [setup, paper] :
         {std::pair{platform::ui::PageSetup{}, "letter"}, std::pair{a4, "a4-landscape"}}) {
        for (const Design& design : designs) {
            const std::string name = "kordel-view-" + design.name + "-" + paper;
            SCOPED_TRACE(name);
            const std::string pdf = PrintDesign(design.make(), name, setup);
            if (pdf.empty()) GTEST_SKIP() << "poppler-utils is not installed";
            // At 100 px/in: the program line stands in the 0.15 in under the frame.
            const std::string picture = pdf.substr(0, pdf.size() - 4) + "-grey";
            ASSERT_EQ(
                std::system(("pdftoppm -gray -r 100 '" + pdf + "' '" + picture + "'").c_str()), 0);
            for (int p = 1; p <= m_pages; ++p) {
                SCOPED_TRACE("sheet " + std::to_string(p));
                const test::GreyPicture sheet =
                    test::ReadGreyPicture(picture + "-" + std::to_string(p) + ".pgm");
                const test::PictureFrame edges = test::FrameOf(sheet);
                ASSERT_TRUE(edges.Found()) << "no frame";
                EXPECT_EQ(test::InkOutsideFrame(sheet, edges, 15), 0);
            }
        }
    }
}

// Every row a design may give a table of the sheet is printed within the table's frame, and no
// text over another, on every paper both ways round, as the PDF printer lays the texts out: the
// pattern tables held 32 of 50 rows, the deck bar table 7 of 11, the tendon table 7 of 20 and the
// debonding tables 11 of 199, the rest running on over what lay below; the printer's taller
// lines put the 11th beam bar row past its frame; the zone rows of a sheet shrunk to fit the
// paper ran into one another; a strand line of a hundred strands ran into the centroid's. And
// the examples, in both units.
TEST_F(KordelViewPdfTest, EveryTableHoldsItsRowsInItsFrameAndNoTextRunsIntoAnother) {
    struct Design {
        std::string name;
        std::function<std::unique_ptr<CKordelDoc>()> make;
    };
    std::vector<Design> designs;
    const auto add = [&](const std::string& name, int n, int units, void (*change)(CKordelDoc&)) {
        designs.push_back({name + (units == kUnitsUS ? "" : ", metric"),
                           [=] { return test::Example(n, units, change); }});
    };
    for (int units : {kUnitsUS, kUnitsMetric}) {
        add("example 1 with every table full", 1, units, test::FillEveryTable);
        add("example 4 with every tendon and segment", 4, units, test::EveryTendonAndSegment);
        for (int n = 1; n <= 4; ++n) add("example " + std::to_string(n), n, units, nullptr);
    }
    add("example 1 with every strand group debonded its own length", 1, kUnitsUS,
        test::DebondEveryGroupItsOwnLength);
    add("example 4 with every tendon and strand group debonded its own length", 4, kUnitsUS,
        test::EveryTendonAndGroupDebonded);
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        m_doc = design.make();
        ASSERT_FALSE(m_doc->HeldBy()) << *m_doc->HeldBy();
        m_view = std::make_unique<CKordelView>();
        m_view->SetDocument(m_doc.get());
        m_view->OnInitialUpdate();
        for (auto paper : {platform::ui::PaperSize::Letter, platform::ui::PaperSize::A4,
                           platform::ui::PaperSize::Legal}) {
            for (auto turn : {platform::ui::PageOrientation::Portrait,
                              platform::ui::PageOrientation::Landscape}) {
                const platform::ui::PageSetup setup{paper, turn};
                SCOPED_TRACE(std::string(platform::ui::PageSetup::PaperName(paper)) +
                             (turn == platform::ui::PageOrientation::Landscape ? " landscape"
                                                                               : " portrait"));
                toolkit.SetPageSetup(setup);
                platform::ui::PrintInfo info;
                ASSERT_TRUE(m_view->OnPreparePrinting(info));
                test::PrinterMeasuredPrintSurface printed(setup);
                ASSERT_EQ(platform::ui::RunPrintLoop(*m_view, printed, info), m_view->SheetPages());
                test::ExpectTablesHoldTheirTextsApart(printed);
            }
        }
    }
}

// Every line of the input column, label and value with its unit, ends clear of the drawings
// beside it (their frames from 2.50 in), measured in the sheet's font as cairo lays it out on the
// screen and on paper alike: of every example in both units. The metric density printed
// "2402.810 kg/m3" to within 0.02 in of the frame, and a screen whose glyphs ran a little wider
// cut its unit.
TEST_F(KordelViewPdfTest, TheInputColumnEndsClearOfTheDrawings) {
    constexpr int kDrawingsLeft = 250;  // the frames' left edge, 0.01 in
    constexpr int kClearance = 5;       // 0.05 in
    const std::unique_ptr<platform::ui::DC> measure =
        platform::draw::CreateScreenMeasureDC({1280, 1024});
    ASSERT_NE(measure, nullptr);
    measure->SetMapMode(platform::ui::MapMode::LoEnglish);
    measure->SelectFont(drawing::kLargeFont);
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE("example " + std::to_string(n) + (units == kUnitsUS ? " US" : " metric"));
            const auto doc = test::Example(n, units);
            double factors[kUnitSlotCount] = {};
            std::string labels[kUnitSlotCount];
            FillUnitTable(doc->m_nUnits, factors, labels);
            platform::ui::RecordingDC dc(100.0, false, platform::ui::Size{850, 1400});
            dc.SetMapMode(platform::ui::MapMode::LoEnglish);
            dc.SelectFont(drawing::kLargeFont);
            SheetDrawing sheet(*doc, factors, labels);
            sheet.h = MeasureLineHeight(dc);
            DrawInputColumn(dc, sheet, 0);
            int lines = 0;
            // At 100 px/in a logical unit is a pixel: the text starts at its x.
            for (const auto& op : dc.OpsOf(platform::ui::RecordingDC::OpKind::Text)) {
                const double end = op.points[0].x + measure->GetTextExtent(op.text).cx;
                EXPECT_LE(end, kDrawingsLeft - kClearance) << op.text;
                ++lines;
            }
            EXPECT_GT(lines, 40);
        }
    }
}

}  // namespace
}  // namespace kordel
