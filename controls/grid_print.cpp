// Printing a grid: the rows go down the pages in bands, each page with a header (the window's
// caption and the program's title), the heading rows and columns repeated, and a footer with
// the page number and the date. The whole width of the grid is scaled onto the page width
// unless the screen's proportions are asked for, when wide grids take pages side by side.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

#include "controls/grid_ctrl.h"

namespace kordel {

using platform::ui::DC;
using platform::ui::Point;
using platform::ui::PrintInfo;
using platform::ui::Rect;
using platform::ui::Size;
namespace ui = platform::ui;

namespace {

// The average width of a print character is the printed extent of this text divided by
// kMeasureLength; the footer and the margins count in those characters.
constexpr const char* kMeasureText = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr int kMeasureLength = 52;
constexpr int kPrintFontHeight = -10;

/// a * b / c, rounded, held within int.
int MulDiv(int a, int b, int c) {
    // A zero divisor gives 0 instead of dividing by zero.
    if (c == 0) return 0;
    // The product is taken in long long so that a * b cannot overflow int. Adding c / 2 rounds
    // half up for positive values: MulDiv(7, 3, 2) is (21 + 1) / 2 = 11.
    const long long v = (static_cast<long long>(a) * b + c / 2) / c;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Adapts the grid to the print loop by passing each printing phase on to the grid. Preparation
// always agrees to print.
class GridPrintable : public ui::Printable {
  public:
    explicit GridPrintable(CGridCtrl& grid) : m_grid(grid) {}
    bool OnPreparePrinting(PrintInfo&) override { return true; }
    void OnBeginPrinting(DC& dc, PrintInfo& info) override { m_grid.OnBeginPrinting(dc, info); }
    void OnPrint(DC& dc, PrintInfo& info) override { m_grid.OnPrint(dc, info); }
    void OnEndPrinting(DC& dc, PrintInfo& info) override { m_grid.OnEndPrinting(dc, info); }

  private:
    // A reference: the grid must outlive this object, which PrintGrid keeps local to one print
    // loop.
    CGridCtrl& m_grid;
};

}  // namespace

int PrintGrid(CGridCtrl& grid, ui::PrintSurface& surface) {
    GridPrintable printable(grid);
    PrintInfo info;
    // A fresh PrintInfo each call, so page numbers do not carry over between print jobs.
    return ui::RunPrintLoop(printable, surface, info);
}

// Returns the index of the first row (or column) of each band, where a band is the run of
// non-fixed rows that fits in pageSize. For heights 30, 40, 50 with pageSize 80, 30 + 40 = 70 fits
// and 70 + 50 = 120 does not, giving {first, first + 2}. The list always holds at least one start,
// even with no non-fixed rows, so at least one page prints.
std::vector<int> CGridCtrl::BandStarts(bool rows, int pageSize) const {
    const std::vector<int>& sizes = rows ? m_aRowHeight : m_aColumnWidth;
    const int first = rows ? m_nFixedRows : m_nFixedCols;
    const int count = rows ? m_nRows : m_nCols;
    std::vector<int> starts{first};
    long long sum = 0;
    for (int i = first; i < count; ++i) {
        const int size = sizes[static_cast<size_t>(i)];
        // A row or column that does not fit after the others starts the next band; one too
        // large for any page has a band of its own, once.
        if (sum > 0 && sum + size > pageSize) {
            starts.push_back(i);
            sum = 0;
        }
        sum += size;
    }
    return starts;
}

// Bands are numbered from 1. A band out of range yields m_nRows, which leaves no body rows to
// print. The bands are recomputed on each call.
int CGridCtrl::FirstRowOfBand(int band) const {
    const std::vector<int> starts = BandStarts(true, m_nPrintPageHeight);
    return band >= 1 && band <= static_cast<int>(starts.size())
               ? starts[static_cast<size_t>(band - 1)]
               : m_nRows;
}

// Must run before OnPrint: it sets the print font, the character size, the logical page and the
// page count that OnPrint reads.
void CGridCtrl::OnBeginPrinting(DC& dc, PrintInfo& info) {
    const double printerDpiX = dc.DpiX();
    const double printerDpiY = dc.DpiY();
    double screenDpiX = ui::kScreenDpi;
    double screenDpiY = ui::kScreenDpi;
    // Without a measuring DC, the screen is taken to be kScreenDpi in both directions.
    if (std::unique_ptr<DC> screen = CreateMeasureDC()) {
        screenDpiX = screen->DpiX();
        screenDpiY = screen->DpiY();
    }
    m_fontPrint = ui::Font{"Arial", kPrintFontHeight, ui::kFontWeightNormal};
    // The map mode and font set for measuring are undone at RestoreDC, so they do not reach the
    // printing phases.
    const int saved = dc.SaveDC();
    dc.SetMapMode(ui::MapMode::Text);
    dc.SelectFont(m_fontPrint);
    const Size extent = dc.GetTextExtent(kMeasureText);
    // Clamping to at least 1 keeps margins and line heights from collapsing to zero.
    m_sizePrintChar = {std::max(1, extent.cx / kMeasureLength), std::max(1, extent.cy)};
    dc.RestoreDC(saved);

    const int margins = (m_nPrintLeftMargin + m_nPrintRightMargin) * m_sizePrintChar.cx;
    m_sizePaper = dc.DeviceSize();
    if (m_bPrintScreenScale) {
        // Converts the paper to screen pixels, then takes three quarters. A 4800-pixel-wide page
        // at 600 dpi on a 96-dpi screen gives 96 * 4800 / 600 = 768, then 576.
        m_sizeLogicalPage.cx = static_cast<int>(screenDpiX * m_sizePaper.cx / printerDpiX) * 3 / 4;
        m_sizeLogicalPage.cy = static_cast<int>(screenDpiY * m_sizePaper.cy / printerDpiY) * 3 / 4;
    } else {
        // The page is made as wide as the whole grid plus margins, and its height follows the
        // paper's proportions. A 1080-wide page on 4800 by 6000 paper is 1350 high.
        m_sizeLogicalPage.cx = GetTotalWidth() + margins;
        m_sizeLogicalPage.cy = MulDiv(m_sizeLogicalPage.cx, m_sizePaper.cy, m_sizePaper.cx);
    }
    // What is left for body rows after the heading rows, header and footer lines, and one gap
    // above and one below the table.
    m_nPrintPageHeight =
        m_sizeLogicalPage.cy - GetFixedRowsHeight() -
        (m_nPrintHeaderLines + m_nPrintFooterLines + 2 * m_nPrintGapLines) * m_sizePrintChar.cy;
    m_nPrintPageWidth = m_sizeLogicalPage.cx - GetFixedColumnsWidth() - margins;

    const int bands = static_cast<int>(BandStarts(true, m_nPrintPageHeight).size());
    // Only screen scale can need pages side by side. Otherwise the page was sized to the grid's
    // width, so there is one page across.
    m_nPrintColumnPages =
        m_bPrintScreenScale ? static_cast<int>(BandStarts(false, m_nPrintPageWidth).size()) : 1;
    // Pages run through every column page of one row band before the next band: 3 bands by 2
    // across make 6 pages.
    m_nPrintPages = bands * m_nPrintColumnPages;
    info.SetMaxPage(m_nPrintPages);
    info.curPage = 1;
}

void CGridCtrl::OnEndPrinting(DC&, PrintInfo&) {}

// Draws cells from [firstRow, endRow) by [firstCol, endCol) starting at origin, within limit. Rows
// and columns of size zero or less take no space. Returns the right and bottom edges reached, and
// puts the old pen back.
Point CGridCtrl::PrintCells(DC& dc, int firstRow, int endRow, int firstCol, int endCol,
                            Point origin, Size limit) {
    const ui::Pen oldPen = dc.SelectPen({ui::PenStyle::Solid, 0, ui::kBlack});
    int top = origin.y;
    int right = origin.x;
    for (int row = firstRow; row < endRow; ++row) {
        const int height = m_aRowHeight[static_cast<size_t>(row)];
        if (height <= 0) continue;
        // A row taller than the page still prints, cut off, as the first of its page.
        if (top + height - origin.y > limit.cy && top > origin.y) break;
        int left = origin.x;
        for (int col = firstCol; col < endCol; ++col) {
            const int width = m_aColumnWidth[static_cast<size_t>(col)];
            if (width <= 0) continue;
            if (left + width - origin.x > limit.cx && left > origin.x) break;
            // The cell's rectangle is inclusive, so its right and bottom edges lie on the last
            // pixel, where its grid lines go.
            const Rect cell{left, top, left + width - 1, top + height - 1};
            // A missing cell leaves a blank, but its grid lines are still drawn.
            if (CGridCellBase* c = GetCell(row, col)) {
                c->SetPosition(row, col);
                c->PrintCell(dc, row, col, cell);
            }
            if (m_nLineMode & kGridLinesHorizontal) {
                dc.MoveTo({cell.left - 1, cell.bottom});
                dc.LineTo({cell.right, cell.bottom});
                // Only the first row printed draws a top line. Later rows share the line drawn at
                // the bottom of the row above.
                if (top == origin.y) {
                    dc.MoveTo({cell.left - 1, cell.top - 1});
                    dc.LineTo({cell.right, cell.top - 1});
                }
            }
            if (m_nLineMode & kGridLinesVertical) {
                dc.MoveTo({cell.right, cell.top - 1});
                dc.LineTo({cell.right, cell.bottom});
                // Likewise, only the first column draws a left line.
                if (left == origin.x) {
                    dc.MoveTo({cell.left - 1, cell.top - 1});
                    dc.LineTo({cell.left - 1, cell.bottom});
                }
            }
            left += width;
        }
        right = std::max(right, left);
        top += height;
    }
    dc.SelectPen(oldPen);
    return {right, top};
}

// Prints one page. The logical page is stretched onto the paper, and the window origin is moved
// three times: for the header, the table and the footer.
void CGridCtrl::OnPrint(DC& dc, PrintInfo& info) {
    // A page count of zero or less prints nothing.
    if (m_nPrintPages <= 0) return;
    const int saved = dc.SaveDC();
    dc.SelectFont(m_fontPrint);
    dc.SetMapMode(ui::MapMode::Anisotropic);
    dc.SetWindowExt(m_sizeLogicalPage);
    dc.SetViewportExt(m_sizePaper);
    const int left = m_nPrintLeftMargin * m_sizePrintChar.cx;
    const int margins = (m_nPrintLeftMargin + m_nPrintRightMargin) * m_sizePrintChar.cx;
    const int line = m_sizePrintChar.cy;
    const int textWidth = m_sizeLogicalPage.cx - margins;

    // A negative origin shifts everything right by the left margin, so x = 0 is inside the margin.
    dc.SetWindowOrg({-left, 0});
    info.drawRect = {0, 0, textWidth, m_nPrintHeaderLines * line};
    PrintHeader(dc, info);

    // Which band of rows and which of the pages side by side this page is.
    const int page = std::clamp(info.curPage, 1, m_nPrintPages);
    // With 2 pages across, page 5 gives band 4 / 2 + 1 = 3 and column page 0, while page 4 gives
    // band 2 and column page 1.
    const int band = (page - 1) / m_nPrintColumnPages + 1;
    const int columnPage = (page - 1) % m_nPrintColumnPages;
    m_nPrintRow = FirstRowOfBand(band);
    const std::vector<int> columnStarts = BandStarts(false, m_nPrintPageWidth);
    // A column page beyond the bands yields m_nCols, which leaves no body columns to print.
    m_nPrintFirstColumn = columnPage < static_cast<int>(columnStarts.size())
                              ? columnStarts[static_cast<size_t>(columnPage)]
                              : m_nCols;

    // The table: heading rows across the top, heading columns down the left, then the cells.
    dc.SetWindowOrg({-left, -(m_nPrintHeaderLines + m_nPrintGapLines) * line});
    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColumnsWidth();
    PrintColumnHeadings(dc, info);
    PrintRowButtons(dc, info);
    // Body cells sit right of the heading columns and below the heading rows. They are limited to
    // the page's share of width and height.
    PrintCells(dc, m_nPrintRow, m_nRows, m_nPrintFirstColumn, m_nCols, {fixedWidth, fixedHeight},
               {m_nPrintPageWidth, m_nPrintPageHeight});

    // This origin puts logical y = 0 at m_sizeLogicalPage.cy minus the footer lines, so the footer
    // rectangle ends at the bottom of the page.
    dc.SetWindowOrg({-left, m_nPrintFooterLines * line - m_sizeLogicalPage.cy});
    info.drawRect = {0, 0, textWidth, m_nPrintFooterLines * line};
    PrintFooter(dc, info);
    dc.RestoreDC(saved);
}

// Draws the corner of heading rows and heading columns first, then the heading rows over this
// page's columns. INT_MAX / 2 leaves their height unlimited.
void CGridCtrl::PrintColumnHeadings(DC& dc, PrintInfo&) {
    if (m_nFixedRows == 0) return;
    const int fixedWidth = GetFixedColumnsWidth();
    PrintCells(dc, 0, m_nFixedRows, 0, m_nFixedCols, {0, 0}, {fixedWidth, INT_MAX / 2});
    PrintCells(dc, 0, m_nFixedRows, m_nPrintFirstColumn, m_nCols, {fixedWidth, 0},
               {m_nPrintPageWidth, INT_MAX / 2});
}

// Heading columns for this page's band, limited to the body's height so they end where the body
// rows end.
void CGridCtrl::PrintRowButtons(DC& dc, PrintInfo&) {
    if (m_nFixedCols == 0) return;
    PrintCells(dc, m_nPrintRow, m_nRows, 0, m_nFixedCols, {0, GetFixedRowsHeight()},
               {GetFixedColumnsWidth(), m_nPrintPageHeight});
}

void CGridCtrl::PrintHeader(DC& dc, PrintInfo& info) {
    const int saved = dc.SaveDC();
    ui::Font bold = m_fontPrint;
    bold.weight = ui::kFontWeightBold;
    dc.SelectFont(bold);
    dc.SetBkMode(ui::BkMode::Transparent);
    dc.SetTextColour(ui::kBlack);
    const unsigned flags = ui::kDtVCenter | ui::kDtSingleLine | ui::kDtNoPrefix;
    // rect is taken again from drawRect before each text, so each text is placed in the whole
    // header rectangle.
    Rect rect = info.drawRect;
    // The caption of the window around the grid (a dialog's), and the program's title.
    const std::string caption = m_peer ? m_peer->AncestorText() : std::string();
    if (!caption.empty()) dc.DrawText(caption, rect, flags | ui::kDtCenter);
    rect = info.drawRect;
    if (!m_sPrintTitle.empty()) dc.DrawText(m_sPrintTitle, rect, flags | ui::kDtRight);
    dc.SelectPen({ui::PenStyle::Solid, 0, ui::kBlack});
    dc.MoveTo({info.drawRect.left, info.drawRect.bottom});
    dc.LineTo({info.drawRect.right, info.drawRect.bottom});
    dc.RestoreDC(saved);
}

// Draws a line across the top of the footer, the page number on the left and the date on the
// right, in a bold copy of the print font.
void CGridCtrl::PrintFooter(DC& dc, PrintInfo& info) {
    const int saved = dc.SaveDC();
    dc.SelectPen({ui::PenStyle::Solid, 0, ui::kBlack});
    dc.MoveTo({info.drawRect.left, info.drawRect.top});
    dc.LineTo({info.drawRect.right, info.drawRect.top});
    ui::Font bold = m_fontPrint;
    bold.weight = ui::kFontWeightBold;
    dc.SelectFont(bold);
    dc.SetBkMode(ui::BkMode::Transparent);
    dc.SetTextColour(ui::kBlack);
    const unsigned flags = ui::kDtVCenter | ui::kDtSingleLine | ui::kDtNoPrefix;
    Rect rect = info.drawRect;
    char page[64];
    std::snprintf(page, sizeof page, "Page %d of %d", info.curPage, info.maxPage);
    dc.DrawText(page, rect, flags | ui::kDtLeft);
    // The date stays empty if localtime fails.
    char date[128] = "";
    const std::time_t now = std::time(nullptr);
    // The locale's own date and time; a two-digit year is the locale's choice.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
    if (const std::tm* local = std::localtime(&now)) std::strftime(date, sizeof date, "%c", local);
#pragma GCC diagnostic pop
    rect = info.drawRect;
    dc.DrawText(date, rect, flags | ui::kDtRight);
    dc.RestoreDC(saved);
}

}  // namespace kordel
