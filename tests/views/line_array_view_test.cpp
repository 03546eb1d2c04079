// The printed pages of the two line views, the text report and the girder summary, read back
// from recording pages: on Letter, A4 and Legal paper both ways round, at 72, 100 and 600 pixels
// per inch, and on printers whose unprintable strip at the foot of the sheet is wider than the
// 0.40-inch margin (GTK's default is 0.56 inch), swept over one line's height so that the text
// rectangle's foot falls on every point of a line, the page exactly full among them. For each:
// every line of the report is printed once, in order, on the sheets of its own report page,
// a sheet that goes on with a table printing that table's heading again above the rest of its
// rows; each is whole inside the page's clip and the printable area; a sheet ends early only when
// the next line would not be whole on it or the next sheet opens with a block of its own (no
// table row first); and print preview shows the same pages.
//
// Recorded fonts have ascent 0.8 em and descent 0.2 em: the 8-point print font (height -11) has
// an em of 11 units, so its lines are 11 units apart and each one's text fills its 11 units.
#include "views/line_array_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/checks/load_tables.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/recording_print.h"
#include "tests/test_support.h"
#include "views/compliance_view.h"
#include "views/text_view.h"

namespace kordel {
namespace {

/// The 8-point print font's line, 0.01 inch.
constexpr int kPrintedLine = 11;

/// `paper` at `dpi` with the quarter-inch strips, the one at the foot `footInches` wide.
platform::ui::PageGeometry PageGeometryOf(platform::ui::PageSetup paper, double dpi,
                                          double footInches) {
    platform::ui::PageGeometry g = platform::ui::PageGeometry::ForPaper(paper, dpi);
    g.printableSize.cy = static_cast<int>(
        std::lround((paper.HeightInches() - platform::ui::kPaperMarginInches - footInches) * dpi));
    return g;
}

std::string DescribeSheet(const platform::ui::PageSetup& paper,
                          const platform::ui::PageGeometry& page) {
    return std::string(platform::ui::PageSetup::PaperName(paper.paper)) +
           (paper.orientation == platform::ui::PageOrientation::Landscape ? " landscape"
                                                                          : " portrait") +
           ", " + std::to_string(static_cast<int>(page.dpi)) + " px/in, printable height " +
           std::to_string(page.printableSize.cy) + " px";
}

/// The lines of one printed sheet, down the page: the pieces of text on one baseline joined.
struct Sheet {
    std::vector<std::string> lines;
    std::vector<double> baselines;
    double clipTop = 0.0;
    double clipFoot = 0.0;  ///< the lower of the clip's foot and the printable area's
};

/// Reads `dc` back, checking that every piece of text lies whole inside the clip and the
/// printable area.
Sheet ReadSheet(const platform::ui::RecordingDC& dc, const std::string& where) {
    Sheet sheet;
    const auto clips = dc.OpsOf(platform::ui::RecordingDC::OpKind::Clip);
    EXPECT_FALSE(clips.empty()) << where << ": the page is clipped to the text rectangle";
    const double area = dc.DeviceSize().cy;
    sheet.clipTop = clips.empty() ? 0.0 : clips.front().points[0].y;
    sheet.clipFoot = clips.empty() ? area : std::min(area, clips.front().points[1].y);
    std::map<double, std::vector<platform::ui::RecordingDC::Op>> rows;
    for (const platform::ui::RecordingDC::Op& op :
         dc.OpsOf(platform::ui::RecordingDC::OpKind::Text)) {
        const double top = op.points[0].y - platform::ui::RecordingDC::kAscentPerEm * op.fontSize;
        const double foot = op.points[0].y + platform::ui::RecordingDC::kDescentPerEm * op.fontSize;
        EXPECT_GE(top, std::max(0.0, sheet.clipTop) - 1e-9) << where << ": \"" << op.text << "\"";
        EXPECT_LE(foot, sheet.clipFoot + 1e-9) << where << ": \"" << op.text << "\" ends "
                                               << foot - sheet.clipFoot << " px below the clip";
        rows[op.points[0].y].push_back(op);
    }
    for (auto& [baseline, pieces] : rows) {
        std::sort(pieces.begin(), pieces.end(),
                  [](const auto& a, const auto& b) { return a.points[0].x < b.points[0].x; });
        std::string line;
        for (const auto& piece : pieces) line += piece.text;
        sheet.lines.push_back(line);
        sheet.baselines.push_back(baseline);
    }
    return sheet;
}

/// `line` as it reads back from the recording: its tabs are not printed, its pieces are.
std::string AsPrinted(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    return line;
}
std::vector<std::string> AsPrinted(const std::vector<std::string>& lines) {
    std::vector<std::string> printed;
    for (const std::string& line : lines) printed.push_back(AsPrinted(line));
    return printed;
}

/// The report pages of `lines` as the printout cuts them: at every page-break line but the last
/// line, which prints as text.
std::vector<std::vector<std::string>> ReportPages(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kPageBreak && i + 1 < lines.size()) {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back(AsPrinted(lines[i]));
    }
    return pages;
}

class LineArrayViewPrintTest : public test::EngineTest {
  protected:
    LineArrayViewPrintTest() : m_toolkitGuard(toolkit) {}

    /// Prints `view` on `page` (the default printer's page too, which the view measures) and
    /// checks the sheets against `pages`, the report pages of the lines it shows, under
    /// `header`. Returns the body lines per sheet.
    std::vector<size_t> ExpectEveryLineOnceAndWhole(
        CLineArrayView& view, const std::vector<std::vector<std::string>>& pages,
        const std::vector<std::string>& header, const platform::ui::PageGeometry& page,
        const std::string& where) {
        SCOPED_TRACE(where);
        toolkit.SetDefaultPrinter(page);
        platform::ui::PrintInfo info;
        EXPECT_TRUE(view.OnPreparePrinting(info));
        platform::ui::RecordingPrintSurface surface("", page);
        EXPECT_EQ(platform::ui::RunPrintLoop(view, surface, info), info.maxPage);
        const int sheets = surface.PageCount();

        // Print preview: the same page count, and each page drawn as it prints.
        platform::ui::PrintPreview preview(view, info, page);
        EXPECT_EQ(preview.PageCount(), sheets) << "preview pages";
        for (int p = 1; p <= std::min(preview.PageCount(), sheets); ++p) {
            platform::ui::RecordingDC shown(page.dpi, true, page.printableSize);
            page.ApplyTo(shown);
            preview.DrawPage(p, shown);
            const auto printed = surface.Page(p - 1).OpsOf(platform::ui::RecordingDC::OpKind::Text);
            const auto previewed = shown.OpsOf(platform::ui::RecordingDC::OpKind::Text);
            EXPECT_EQ(previewed.size(), printed.size()) << "preview of page " << p;
            for (size_t i = 0; i < std::min(printed.size(), previewed.size()); ++i) {
                if (printed[i].text != previewed[i].text ||
                    printed[i].points[0] != previewed[i].points[0]) {
                    ADD_FAILURE() << "preview of page " << p << " differs at \"" << printed[i].text
                                  << "\"";
                    break;
                }
            }
        }

        std::vector<size_t> bodies;
        size_t sheet = 0;
        const double step = kPrintedLine * page.dpi / 100.0;
        const double cell = step;  // the recorded 8-point text fills its line
        for (size_t r = 0; r < pages.size(); ++r) {
            const std::vector<std::string>& lines = pages[r];
            size_t done = 0;
            do {
                if (sheet >= static_cast<size_t>(sheets)) {
                    ADD_FAILURE() << "report page " << r + 1 << " from its line " << done + 1
                                  << " is on no sheet";
                    return bodies;
                }
                const std::string at = "sheet " + std::to_string(sheet + 1);
                const Sheet s = ReadSheet(surface.Page(static_cast<int>(sheet)), at);
                // The header, its last line labelled with the sheet's number.
                std::vector<std::string> expected = header;
                if (!expected.empty()) {
                    expected.back() +=
                        " Kordel p. " + std::to_string(sheet + 1) + " of " + std::to_string(sheets);
                }
                if (s.lines.size() < expected.size() ||
                    !std::equal(expected.begin(), expected.end(), s.lines.begin())) {
                    ADD_FAILURE() << at << ": the header is not the report's";
                    return bodies;
                }
                // The heading of the table the sheet goes on with, printed again: the lines
                // of that heading as they stand above the table's first rows.
                const std::vector<std::string> shown = AsPrinted(view.Lines());
                std::vector<std::string> reprint;
                if (sheet < view.Sheets().size()) {
                    const PrintedSheet& cut = view.Sheets()[sheet];
                    for (int i = cut.headingFirst; i <= cut.headingLast; ++i)
                        reprint.push_back(shown[static_cast<size_t>(i)]);
                }
                if (s.lines.size() < expected.size() + reprint.size() ||
                    !std::equal(reprint.begin(), reprint.end(),
                                s.lines.begin() + static_cast<long>(expected.size()))) {
                    ADD_FAILURE() << at << ": the heading printed again is not the table's";
                    return bodies;
                }
                expected.insert(expected.end(), reprint.begin(), reprint.end());
                const size_t body = s.lines.size() - expected.size();
                for (size_t i = 0; i < body; ++i) {
                    if (done + i >= lines.size() ||
                        s.lines[expected.size() + i] != lines[done + i]) {
                        ADD_FAILURE()
                            << at << ", line " << i + 1 << ": \"" << s.lines[expected.size() + i]
                            << "\", expected \""
                            << (done + i < lines.size() ? lines[done + i] : "(none)") << "\" (line "
                            << done + i + 1 << " of report page " << r + 1 << ")";
                        return bodies;
                    }
                }
                done += body;
                bodies.push_back(body);
                // A sheet that leaves lines of its page to the next is full (the next line
                // would not have been whole on it), or the next sheet opens with a block of its
                // own or with a group of rows under their table's heading printed again: no
                // table row comes first on it.
                const bool nextReprints =
                    sheet + 1 < view.Sheets().size() && view.Sheets()[sheet + 1].HeadingLines() > 0;
                if (done < lines.size() && !s.baselines.empty() && !nextReprints) {
                    const double firstTop =
                        s.baselines.front() - platform::ui::RecordingDC::kAscentPerEm * step;
                    const double nextTop = firstTop + std::round(s.lines.size() * step);
                    if (nextTop + cell <= s.clipFoot + 1e-9) {
                        EXPECT_TRUE(IsBlankLine(lines[done]) || IsColumnHeading(lines[done]) ||
                                    !IsTableRow(lines[done]))
                            << at << " ends after " << body
                            << " lines with room for another, before \"" << lines[done] << "\"";
                    }
                }
                if (body == 0 && done < lines.size()) {
                    ADD_FAILURE() << at << " holds none of its page's lines";
                    return bodies;
                }
                ++sheet;
            } while (done < lines.size());
        }
        EXPECT_EQ(sheet, static_cast<size_t>(sheets)) << "sheets after the last report line";
        return bodies;
    }

    /// Report pages of `lengths` lines, "p.l" for line l of page p.
    static std::vector<std::string> PagesOf(const std::vector<size_t>& lengths) {
        std::vector<std::string> report;
        for (size_t p = 0; p < lengths.size(); ++p) {
            if (p > 0) report.push_back(kPageBreak);
            for (size_t l = 1; l <= lengths[p]; ++l)
                report.push_back(std::to_string(p + 1) + "." + std::to_string(l));
        }
        return report;
    }

    /// A report page of 200 lines on `page` tells how many a sheet holds under the header (its
    /// first sheet, checked full); then pages one line shorter than that, exactly as long and
    /// one longer print on one sheet, one sheet and two sheets, the second with one line.
    void ExpectPagesAroundAFullSheet(CTextView& view, CKordelDoc& doc,
                                     const platform::ui::PageGeometry& page,
                                     const std::string& where) {
        doc.m_saReport = PagesOf({200});
        const std::vector<size_t> probe = ExpectEveryLineOnceAndWhole(
            view, ReportPages(doc.m_saReport), doc.m_saReportHeader, page, where);
        ASSERT_GT(probe.size(), 1u) << where;
        const size_t full = probe.front();
        doc.m_saReport = PagesOf({full - 1, full, full + 1});
        EXPECT_EQ(ExpectEveryLineOnceAndWhole(view, ReportPages(doc.m_saReport),
                                              doc.m_saReportHeader, page, where),
                  (std::vector<size_t>{full - 1, full, full, 1}))
            << where;
    }

    /// An empty line prints nothing to read back: each is marked so that its place shows.
    static void MarkEmptyLines(std::vector<std::string>& lines) {
        for (std::string& line : lines) {
            if (line.empty()) line = "(empty line)";
        }
    }

    platform::ui::HeadlessToolkit toolkit{host};

  private:
    platform::ui::ScopedToolkit m_toolkitGuard;
};

const platform::ui::PageSetup kPapers[] = {
    {platform::ui::PaperSize::Letter, platform::ui::PageOrientation::Portrait},
    {platform::ui::PaperSize::Letter, platform::ui::PageOrientation::Landscape},
    {platform::ui::PaperSize::A4, platform::ui::PageOrientation::Portrait},
    {platform::ui::PaperSize::A4, platform::ui::PageOrientation::Landscape},
    {platform::ui::PaperSize::Legal, platform::ui::PageOrientation::Portrait},
    {platform::ui::PaperSize::Legal, platform::ui::PageOrientation::Landscape},
};

TEST_F(LineArrayViewPrintTest, PagesOneShortOfASheetExactlyAndOneOverOnEveryPaper) {
    // On each paper both ways round. At 100 px/in with the quarter-inch strips, and with a foot
    // strip from 0.50 to 0.61 inch in steps of 0.01 inch: over the 0.11-inch line the text's
    // foot falls on every point of a line, once exactly on the clip's foot (the page exactly
    // full). At 72 px/in a line is 7.92 px and its place rounds to a pixel; at 600 px/in it is
    // 66 px.
    struct Printer {
        double dpi;
        std::vector<double> feet;  // inches
    };
    std::vector<double> sweep = {0.25};
    for (int hundredths = 50; hundredths <= 61; ++hundredths) sweep.push_back(hundredths / 100.0);
    const Printer printers[] = {{100.0, sweep}, {72.0, {0.25, 0.56}}, {600.0, {0.25, 0.56}}};
    auto doc = NewDoc();
    frame.m_nSeedChoice = 1;
    ASSERT_TRUE(doc->OnNewDocument());
    CTextView view;
    view.SetDocument(doc.get());
    view.OnInitialUpdate();
    doc->BuildDueReports();
    for (const Printer& printer : printers) {
        for (const platform::ui::PageSetup& paper : kPapers) {
            for (double foot : printer.feet) {
                const platform::ui::PageGeometry page = PageGeometryOf(paper, printer.dpi, foot);
                ExpectPagesAroundAFullSheet(view, *doc, page, DescribeSheet(paper, page));
            }
        }
    }
}

TEST_F(LineArrayViewPrintTest, TheExamplesReportsAndSummariesPrintEveryLineWhole) {
    // Both forms of the four examples' reports, and their girder summaries, on every paper with
    // the quarter-inch strips and with GTK's 0.56-inch strip at the foot.
    for (int example = 1; example <= 4; ++example) {
        auto doc = NewDoc();
        frame.m_nSeedChoice = example;
        ASSERT_TRUE(doc->OnNewDocument());
        for (int form : {kReportLongForm, kReportShortForm}) {
            doc->m_nReportForm = form;
            doc->RunAnalysis();
            doc->BuildDueReports();
            CTextView text;
            text.SetDocument(doc.get());
            text.OnInitialUpdate();
            CCodeComplianceView summary;
            summary.SetDocument(doc.get());
            summary.OnInitialUpdate();
            MarkEmptyLines(doc->m_saReport);
            MarkEmptyLines(doc->m_saGirderSummary);
            const auto reportPages = ReportPages(doc->m_saReport);
            ASSERT_GT(reportPages.size(), form == kReportLongForm ? 5u : 1u);
            // The summary prints its lines up to its first page break, as one page.
            std::vector<std::string> shown = doc->m_saGirderSummary;
            shown.erase(std::find(shown.begin(), shown.end(), std::string(kPageBreak)),
                        shown.end());
            const auto summaryPages = ReportPages(shown);
            for (const platform::ui::PageSetup& paper : kPapers) {
                for (double foot : {0.25, 0.56}) {
                    const platform::ui::PageGeometry page = PageGeometryOf(paper, 100.0, foot);
                    const std::string where = "example " + std::to_string(example) +
                                              (form == kReportLongForm ? " long" : " short") +
                                              " form, " + DescribeSheet(paper, page);
                    ExpectEveryLineOnceAndWhole(text, reportPages, doc->m_saReportHeader, page,
                                                where);
                    ExpectEveryLineOnceAndWhole(summary, summaryPages, doc->m_saReportHeader, page,
                                                "summary of " + where);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kordel
