/*
 * Drives a printable through a print surface page by page, gives sheet sizes and device pixels for
 * each paper and orientation, and names the PDF file a printout offers. RunPrintLoop calls
 * OnBeginPrinting, then PrintPage for each page between StartPage and EndPage, then OnEndPrinting
 * and Finish, always in that order. PrintToSurface turns the loop's count into an outcome.
 */
#include "platform/ui/print.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"
#include "platform/text_encoding.h"
#include "platform/ui/dc.h"

namespace platform::ui {

bool PrintPage(Printable& printable, DC& dc, PrintInfo& info, int page) {
    // curPage is set first so that OnPrepareDC knows which page it prepares.
    info.curPage = page;
    printable.OnPrepareDC(dc, &info);
    if (!info.continuePrinting) return false;
    printable.OnPrint(dc, info);
    return true;
}

std::string PrintFileName(const std::string& designPath, const std::string& suffix) {
    if (designPath.empty()) return JoinPath(UserDocumentsFolder(), "Untitled" + suffix + ".pdf");
    std::filesystem::path path(designPath);
    // The folder is kept and only the last extension dropped: "dir/bridge.kdx" with suffix "-plan"
    // gives "dir/bridge-plan.pdf".
    path.replace_filename(path.stem().string() + suffix + ".pdf");
    return path.string();
}

int RunPrintLoop(Printable& printable, PrintSurface& surface, PrintInfo& info) {
    info.drawRect = surface.PrintableArea();
    // Reset before OnBeginPrinting, so a flag cleared in an earlier job does not stop this one.
    info.continuePrinting = true;
    printable.OnBeginPrinting(surface.AttributeDC(), info);
    int printed = 0;
    bool failed = false;
    const int last = info.LastPage();
    // The start is raised to minPage; a range past the last page prints nothing, yet the end calls
    // and Finish still run.
    for (int page = info.fromPage < info.minPage ? info.minPage : info.fromPage; page <= last;
         ++page) {
        DC* dc = surface.StartPage();
        if (!dc) {
            failed = true;
            // A page that cannot be made fails the job, but the loop is left by break so that
            // OnEndPrinting and Finish still run.
            break;
        }
        const bool drawn = PrintPage(printable, *dc, info, page);
        // EndPage pairs every StartPage, even for a page the printable stopped on; that page is
        // not counted.
        surface.EndPage();
        if (!drawn) break;
        ++printed;
    }
    printable.OnEndPrinting(surface.AttributeDC(), info);
    // A document that cannot be written fails the job even after every page was drawn.
    if (!surface.Finish()) failed = true;
    return failed ? -1 : printed;
}

namespace {

/// The sheets of the papers, portrait, inches: ISO A4 is 210 x 297 mm.
struct PaperSheet {
    PaperSize paper;
    const char* name;
    double width;
    double height;
};
constexpr PaperSheet kPapers[] = {
    {PaperSize::Letter, "Letter", kPaperWidthInches, kPaperHeightInches},
    {PaperSize::A4, "A4", 210.0 / 25.4, 297.0 / 25.4},
    {PaperSize::Legal, "Legal", 8.5, 14.0},
};

const PaperSheet& SheetOf(PaperSize paper) {
    for (const PaperSheet& p : kPapers) {
        if (p.paper == paper) return p;
    }
    // An unknown paper falls back to Letter.
    return kPapers[0];
}

}  // namespace

double PageSetup::WidthInches() const {
    const PaperSheet& p = SheetOf(paper);
    return orientation == PageOrientation::Landscape ? p.height : p.width;
}

double PageSetup::HeightInches() const {
    const PaperSheet& p = SheetOf(paper);
    return orientation == PageOrientation::Landscape ? p.width : p.height;
}

const char* PageSetup::PaperName(PaperSize paper) {
    return SheetOf(paper).name;
}

PaperSize PageSetup::PaperFromName(const std::string& name) {
    for (const PaperSheet& p : kPapers) {
        // The match is exact and case-sensitive.
        if (name == p.name) return p.paper;
    }
    return PaperSize::Letter;
}

PageGeometry PageGeometry::ForPaper(const PageSetup& setup, double dpi) {
    // Lengths round to the nearest pixel: at 300 dpi a Letter sheet is 2550 x 3300, the strips 75,
    // and the printable area 2400 x 3150.
    auto pixels = [dpi](double inches) { return static_cast<int>(std::lround(inches * dpi)); };
    const double width = setup.WidthInches();
    const double height = setup.HeightInches();
    PageGeometry g;
    g.dpi = dpi;
    g.physicalPage = {pixels(width), pixels(height)};
    g.printingOffset = {pixels(kPaperMarginInches), pixels(kPaperMarginInches)};
    g.printableSize = {pixels(width - 2 * kPaperMarginInches),
                       pixels(height - 2 * kPaperMarginInches)};
    return g;
}

void PageGeometry::ApplyTo(DC& dc) const {
    dc.SetPageGeometry(printingOffset, physicalPage);
}

std::string PdfPrinterPath() {
    const char* path = std::getenv(kPdfPrinterVariable);
    return path ? std::string(path) : std::string();
}

PrintOutcome PrintToSurface(Printable& printable, PrintInfo& info, PrintSurface* surface,
                            const std::string& path) {
    // A null surface fails the same way a failing loop does.
    const int pages = surface ? RunPrintLoop(printable, *surface, info) : -1;
    if (pages < 0)
        return PrintOutcome::Failed("Failed to print to " + platform::PathText(path) + ".");
    return {PrintOutcome::Status::Printed, {}, pages};
}

}  // namespace platform::ui
