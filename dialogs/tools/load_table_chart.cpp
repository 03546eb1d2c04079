#include "dialogs/tools/load_table_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "document/kordel_doc.h"
#include "document/plane_geometry.h"
#include "drawing/drawing_style.h"
#include "drawing/title_block.h"
#include "platform/text_format.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/toolkit.h"
#include "report/load_table_text.h"

namespace kordel {

using namespace platform::ui;

namespace {

const Font kAxisTitleFont{"Arial", -11, kFontWeightBold};
/// The axis title font turned to read from top to bottom.
const Font kStrandAxisTitleFont{"Arial", -11, kFontWeightBold, false, false, -900};
const Font kPanelFont{"Arial", -10};
const Font kPanelBoldFont{"Arial", -10, kFontWeightBold};
const Font kPrintFont{"Arial", -kLoadTablePrintEm};

/// Lines of the printed tables: the line step, and the rule of the column heading, under the
/// chart on the first page and under the title block on the others; the lines start one step
/// below it.
constexpr int kLineStep = 15;
constexpr int kFirstPageRule = -600;
constexpr int kContinuationRule = -170;
/// The title block's top-left corner in the printout's own coordinates.
constexpr Point kBlockCorner{60, -30};
/// What a full page leaves between its last line's text and the frame's foot.
constexpr int kFrameGap = 20;

int Trunc(double v) {
    return ToLogical(v);
}

/// The rows of tables 1 to the count, in the order the chart draws them.
template <class Visit>
void ForEachRow(const LoadTableSet& set, Visit&& visit) {
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        const int rows = std::clamp(table.m_nRows, 0, kMaxLoadTableRows);
        for (int r = 1; r <= rows; ++r) visit(t, r, table);
    }
}

/// The spans left out of tables 1 to the count.
template <class Visit>
void ForEachLeftOut(const LoadTableSet& set, Visit&& visit) {
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        const int left = std::clamp(table.m_nLeftOut, 0, kMaxLoadTableRows);
        for (int i = 1; i <= left; ++i) visit(table.m_adLeftOutSpan[i]);
    }
}

/// Said across the plot when no table has a row.
constexpr const char kNoRowsOnChart[] = "No span of the range gave a row";

void DrawSection(DC& dc, const Rect& box, const CKordelDoc& doc) {
    const int points = std::clamp(doc.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    if (points == 0) return;
    double xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    for (int i = 0; i < points; ++i) {
        xMax = std::max(xMax, doc.m_adOutline[i][0]);
        xMin = std::min(xMin, doc.m_adOutline[i][0]);
        yMax = std::max(yMax, doc.m_adOutline[i][1]);
        yMin = std::min(yMin, doc.m_adOutline[i][1]);
    }
    const double xRange = xMax - xMin;
    const double yRange = yMax - yMin;
    // A section of no width or no height has no scale to be drawn at.
    if (!(xRange > 0.0) || !(yRange > 0.0)) return;
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    const double k = std::min(std::abs(0.9 * width / xRange), std::abs(0.9 * height / yRange));
    const int cx = (box.left + box.right) / 2;
    const int cy = Trunc((box.top + box.bottom) / 2.0 - yRange * k / 2.0);
    auto at = [&](double x, double y) { return Point{Trunc(k * x) + cx, Trunc(k * y) + cy}; };

    std::vector<Point> outline;
    for (int i = 0; i < points; ++i)
        outline.push_back(at(doc.m_adOutline[i][0], doc.m_adOutline[i][1]));
    if (OutlineEndsAwayFromItsStart(doc.m_adOutline, points)) outline.push_back(outline.front());
    dc.Polyline(outline);
    const int voidPoints = std::clamp(doc.m_nVoidPointCount, 0, kMaxOutlinePoints);
    if (voidPoints > 0) {
        std::vector<Point> hole;
        for (int i = 0; i < voidPoints; ++i)
            hole.push_back(at(doc.m_adVoidOutline[i][0], doc.m_adVoidOutline[i][1]));
        if (OutlineEndsAwayFromItsStart(doc.m_adVoidOutline, voidPoints))
            hole.push_back(hole.front());
        dc.Polyline(hole);
    }
    const int circles = std::clamp(doc.m_nCircularVoidCount, 0, kMaxCircularVoids);
    for (int i = 0; i < circles; ++i) {
        const Point c = at(doc.m_adCircularVoid[i][0], doc.m_adCircularVoid[i][1]);
        const int radius = Trunc(k * doc.m_adCircularVoid[i][2]);
        dc.Ellipse({c.x - radius, c.y + radius, c.x + radius, c.y - radius});
    }
}

void DrawPanel(DC& dc, const Rect& r, int y0, const LoadTableSet& set, const CKordelDoc& doc) {
    const Pen previousPen = dc.SelectPen(drawing::kInkPen);
    const Brush previousBrush = dc.SelectBrush(drawing::kWhiteBrush);
    dc.Rectangle({r.right - 130, r.top - 10, r.right - 5, y0});
    DrawSection(dc, {r.right - 126, r.top - 14, r.right - 9, r.top - 114}, doc);

    dc.SelectFont(kPanelFont);
    const int line = dc.GetTextExtent("88888").cy;
    const int x = r.right - 125;
    int y = r.top - 115;
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    auto text = [&](const Font& font, int at, const std::string& s) {
        dc.SelectFont(font);
        dc.TextOut({at, y}, s);
    };
    auto pair = [&](int valueX, const char* label, const std::string& value) {
        text(kPanelFont, x, label);
        text(kPanelFont, x + valueX, value);
        y -= line;
    };
    text(kPanelFont, x, Format("ID: %s", doc.m_strSectionName.c_str()));
    y -= line;
    pair(20, "Ht", Format("%5.1f in", doc.m_dSectionHeight));
    pair(20, "A", Format("%4.0f in2", doc.m_dSectionArea));
    pair(20, "MI", Format("%6.0f in4", doc.m_dSectionIxx));
    pair(20, "cg", Format("%6.2f in", doc.m_dSectionYb));

    y -= 5;
    text(kPanelBoldFont, x, "Controlling Mode");
    y -= line;
    // A sample line for each mode the rows were designed on; a mode left out is said so in its
    // place, so that a table designed on one check never reads as a full design.
    const Colour first = LoadTableColour(1);
    struct Mode {
        PenStyle style;
        const char* name;
        bool checked;
    };
    for (const Mode m : {Mode{PenStyle::Solid, "Stress", set.m_checks.stress},
                         Mode{PenStyle::Dot, "Strength", set.m_checks.strength}}) {
        if (m.checked) {
            dc.SelectPen(Pen{m.style, 0, first});
            dc.MoveTo({x, y - line / 2});
            dc.LineTo({x + 25, y - line / 2});
            text(kPanelFont, x + 30, m.name);
        } else {
            text(kPanelFont, x, LoadTableCheckNotMade(m.name));
        }
        y -= line;
    }

    y -= 5;
    text(kPanelBoldFont, x, "Beam Spacing");
    y -= line;
    for (int t = 1; t <= std::clamp(set.m_nTables, 0, kMaxLoadTables); ++t) {
        dc.SelectPen(Pen{PenStyle::Solid, 0, LoadTableColour(t)});
        dc.MoveTo({x, y - line / 2});
        dc.LineTo({x + 20, y - line / 2});
        text(kPanelFont, x + 24, std::string(1, LoadTableLetter(t)));
        text(kPanelFont, x + 35, LoadTableSpacingLabel(set.m_aTables[t].m_dSpacing));
        y -= line;
    }

    y -= 5;
    text(kPanelBoldFont, x, "Proj Parameters");
    y -= line;
    pair(45, "Spec:", doc.CodeEditionName());
    pair(45, "LL", doc.m_recCurrentVehicle.m_strName);
    pair(45, "W,brg", Format("%6.2f ft", doc.m_dBridgeWidth));
    pair(45, "t,wear", Format("%5.2f in", doc.m_dWearingSurfaceThickness));
    pair(45, "f'c", Format("%5.2f ksi", doc.m_dBeamFc));
    pair(45, "f'ct", Format("%5.2f ksi", doc.m_dDeckFc));
    pair(45, "Strand", doc.m_strStrandName);
    pair(45, "Drape", Format("%5.2f x L", doc.m_dDrapeFraction));
    pair(45, "fb,allow", Format("%6.3f ksi", doc.m_dAllowFinalTensionAllLoads));

    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

/// One line of the notes above the plot: the table whose letter leads it (0 for none: a note's
/// further lines, and the line that counts the notes the chart has no room for) and its words.
struct NoteLine {
    int table = 0;
    std::string text;
};

/// The notes of the tables as lines within `width`, wrapped at their blanks in the font selected
/// into `dc`, and `room` lines at most: whole notes while they fit, and where some do not, a last
/// line that counts them for the printout, which lists them all.
std::vector<NoteLine> NoteLines(const DC& dc, const std::vector<LoadTableNote>& notes, int width,
                                int room) {
    std::vector<NoteLine> lines;
    const int count = static_cast<int>(notes.size());
    for (int i = 0; i < count; ++i) {
        const LoadTableNote& note = notes[static_cast<size_t>(i)];
        const std::vector<std::string> words = WrapAtBlanks(dc, note.text, width);
        // A note that is not the last leaves a line for the count of those after it.
        const int needed = static_cast<int>(words.size()) + (i + 1 < count ? 1 : 0);
        if (static_cast<int>(lines.size()) + needed > room) {
            if (static_cast<int>(lines.size()) < room)
                lines.push_back(
                    {0, Counted(count - i, "more note") + ": printed after the tables"});
            break;
        }
        for (size_t n = 0; n < words.size(); ++n)
            lines.push_back({n == 0 ? note.table : 0, words[n]});
    }
    return lines;
}

/// The lines of the notes, one a line step `line` apart from `top` down, at `left`: each note led
/// by its table's letter in its colour, its words after it in the font selected.
void DrawNotes(DC& dc, int left, int top, const std::vector<NoteLine>& lines, int line,
               int letterWidth) {
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = top - static_cast<int>(i) * line;
        if (const int t = lines[i].table; t != 0) {
            dc.SetTextColour(LoadTableColour(t));
            dc.TextOut({left, y}, Format("%c:", LoadTableLetter(t)));
            dc.SetTextColour(kBlack);
        }
        dc.TextOut({left + letterWidth, y}, lines[i].text);
    }
}

}  // namespace

StrandAxis StrandAxisFor(double maxStrands, double minStrands) {
    StrandAxis axis;
    const double m = std::max(std::abs(maxStrands), std::abs(minStrands));
    axis.top = (std::floor(m / 10.0) + 1.0) * 10.0;
    axis.step = axis.top <= 100.0 ? 10 : 25;
    axis.intervals = std::max(1, static_cast<int>(axis.top) / axis.step);
    return axis;
}

SpanAxis SpanAxisFor(double maxSpan, double minSpan) {
    SpanAxis axis;
    const double a = std::abs(maxSpan);
    const double b = std::abs(minSpan);
    axis.hi = std::ceil(std::max(a, b) / 10.0) * 10.0;
    axis.lo = std::floor(std::min(a, b) / 10.0) * 10.0;
    // Spans all on one multiple of 10: an axis one interval wide rather than none.
    if (axis.hi <= axis.lo) axis.hi = axis.lo + 10.0;
    axis.intervals = std::max(1, static_cast<int>(axis.hi - axis.lo) / 10);
    return axis;
}

Colour LoadTableColour(int t) {
    switch (t) {
        case 1:
            return Rgb(41, 22, 111);
        case 2:
            return Rgb(218, 37, 29);
        case 3:
            return Rgb(0, 146, 64);
        default:
            return Rgb(113, 99, 93);
    }
}

char LoadTableLetter(int t) {
    return static_cast<char>('A' + std::clamp(t, 1, kMaxLoadTables) - 1);
}

std::string LoadTableSpacingLabel(double spacing) {
    return Format("%5.2f ft", spacing);
}

void DrawLoadTableChart(DC& dc, const Rect& r, const LoadTableSet& set, const CKordelDoc& doc) {
    const Pen previousPen = dc.SelectPen(drawing::kInkPen);
    const Font previousFont = dc.SelectFont(drawing::kAxisFont);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColour(kBlack);

    const Size hundred = dc.GetTextExtent("100");
    const int w = hundred.cx;
    const int h = hundred.cy;
    // The strand-axis title reads down the axis left of its tick labels, its letter tops w + 10
    // left of the axis. The plot starts 32 in from the frame, or further in where the title's
    // line (as high as h: the bold face has the normal one's height) would otherwise cross the
    // frame's left edge, with 2 to spare.
    const int x0 = std::max(r.left + 32, r.left + 2 + h + w + 10);
    const int x1 = r.right - 142;
    const int y0 = r.bottom + 35;
    int y1 = r.top - 10;
    if (x1 <= x0 || y1 <= y0) {
        dc.SelectFont(previousFont);
        dc.SelectPen(previousPen);
        return;
    }
    // Spans of the range that have no row, and other checks marked on rows, are said above the
    // plot, which gives up their lines (no more than half its height), so that a curve starting
    // late never reads as a failure.
    // A note wider than the plot wraps onto lines of its own, in the font of the side panel.
    const std::vector<LoadTableNote> notes = LoadTableNotes(set);
    if (!notes.empty()) {
        dc.SelectFont(kPanelFont);
        const int line = dc.GetTextExtent("88888").cy;
        const int room = std::max(1, (y1 - y0) / 2 / std::max(line, 1));
        const int letterWidth = dc.GetTextExtent("W: ").cx;
        const std::vector<NoteLine> lines = NoteLines(dc, notes, x1 - x0 - letterWidth, room);
        DrawNotes(dc, x0, r.top - 6, lines, line, letterWidth);
        y1 -= static_cast<int>(lines.size()) * line + h / 2;
        dc.SelectFont(drawing::kAxisFont);
    }

    double maxStrands = 0, minStrands = 0, maxSpan = 0, minSpan = 0;
    bool any = false;
    ForEachRow(set, [&](int, int row, const LoadTable& t) {
        const double n = t.m_anStrands[row];
        const double s = t.m_adSpan[row];
        if (!any) {
            maxStrands = minStrands = n;
            maxSpan = minSpan = s;
            any = true;
        }
        maxStrands = std::max(maxStrands, n);
        minStrands = std::min(minStrands, n);
        maxSpan = std::max(maxSpan, s);
        minSpan = std::min(minSpan, s);
    });
    // Without a row, the span axis runs over the spans walked, all of them left out.
    if (!any) {
        bool first = true;
        ForEachLeftOut(set, [&](double s) {
            if (first) maxSpan = minSpan = s;
            first = false;
            maxSpan = std::max(maxSpan, s);
            minSpan = std::min(minSpan, s);
        });
    }
    const bool rows = LoadTablesHaveRows(set);
    const StrandAxis ya = StrandAxisFor(maxStrands, minStrands);
    const SpanAxis xa = SpanAxisFor(maxSpan, minSpan);

    dc.MoveTo({x0, y0});
    dc.LineTo({x1, y0});
    dc.MoveTo({x0, y1});
    dc.LineTo({x0, y0});

    const double dy = static_cast<double>(y0 - y1) / ya.intervals;
    dc.SetTextAlign(kAlignRight | kAlignTop);
    for (int i = 0; i <= ya.intervals; ++i) {
        const int y = Trunc(y1 + i * dy);
        dc.MoveTo({x0, y});
        dc.LineTo({x0 - 4, y});
        dc.TextOut({x0 - 4, y + h / 2},
                   Format("%6.0f", ya.top * (1.0 - static_cast<double>(i) / ya.intervals)));
    }
    // Centred on the axis, the tops of its letters toward it.
    dc.SelectFont(kStrandAxisTitleFont);
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    dc.TextOut({x0 - w - 10, (y0 + y1) / 2}, "Number of Strands");

    const double dx = static_cast<double>(x1 - x0) / xa.intervals;
    dc.SelectFont(drawing::kAxisFont);
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    for (int i = 0; i <= xa.intervals; ++i) {
        const int x = Trunc(x0 + i * dx);
        dc.MoveTo({x, y0});
        dc.LineTo({x, y0 - 4});
        dc.TextOut({x, y0 - 6}, Format("%3.0f", xa.lo + 10.0 * i));
    }
    dc.SelectFont(kAxisTitleFont);
    dc.TextOut({(x0 + x1) / 2, y0 - h - 4}, "Span Length (ft)");

    const double sx = (x1 - x0) / (xa.hi - xa.lo);
    const double sy = (y1 - y0) / ya.top;
    dc.SelectFont(drawing::kAxisFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    for (int t = 1; t <= std::clamp(set.m_nTables, 0, kMaxLoadTables); ++t) {
        const LoadTable& table = set.m_aTables[t];
        const int count = std::clamp(table.m_nRows, 0, kMaxLoadTableRows);
        if (count == 0) continue;
        std::vector<Point> points;
        for (int row = 1; row <= count; ++row) {
            points.push_back({x0 + Trunc((table.m_adSpan[row] - xa.lo) * sx + 0.5),
                              y0 + Trunc(table.m_anStrands[row] * sy + 0.5)});
        }
        dc.SelectPen(Pen{PenStyle::Solid, 1, LoadTableColour(t)});
        if (points.size() > 1) {
            dc.Polyline(points);
        } else {
            const Point p = points.front();
            dc.Ellipse({p.x - 2, p.y + 2, p.x + 2, p.y - 2});
        }
        dc.SetTextColour(LoadTableColour(t));
        dc.TextOut({points.back().x + 2, points.back().y + h / 2},
                   std::string(1, LoadTableLetter(t)));
        dc.SetTextColour(kBlack);
    }

    if (!rows) {
        dc.SelectFont(kAxisTitleFont);
        dc.SetTextAlign(kAlignCenter | kAlignTop);
        dc.TextOut({(x0 + x1) / 2, (y0 + y1) / 2 + h / 2}, kNoRowsOnChart);
    }

    DrawPanel(dc, r, y0, set, doc);
    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
}

// ---- Printout -----------------------------------------------------------------------------------

int LoadTableColumnEdge(int c, int wider) {
    const int offset = kLoadTableColumns[std::clamp(c, 0, kLoadTableColumnCount - 1)].offset;
    return offset + static_cast<int>(std::lround(static_cast<double>(std::max(0, wider)) * offset /
                                                 kLoadTableRuleLength));
}

std::vector<LoadTableLine> LoadTablePrintLines(const LoadTableSet& set, int pageFull,
                                               const LoadTableTextWidth& widthOf, int textRoom) {
    std::vector<LoadTableLine> lines;
    int page = 1;
    int y = kFirstPageRule;
    auto place = [&]() {
        if (std::abs(y) > pageFull) {
            ++page;
            y = kContinuationRule - kLineStep;
        }
    };
    for (int t = 1; t <= std::clamp(set.m_nTables, 0, kMaxLoadTables); ++t) {
        y -= kLineStep;
        place();
        lines.push_back({LoadTableLine::Table, t, 0, page, y, {}});
        const int rows = std::clamp(set.m_aTables[t].m_nRows, 0, kMaxLoadTableRows);
        for (int r = 1; r <= rows; ++r) {
            const int before = page;
            place();
            // Rows that run on to a new page go under their table's own line again, so that they
            // read with their spacing, slab and loads. (Row 1 shares the table's line, which has
            // just been placed: it never starts a page of its own.)
            if (page != before) {
                lines.push_back({LoadTableLine::Continued, t, 0, page, y, kLoadTableContinued});
                y -= kLineStep;
            }
            lines.push_back({LoadTableLine::Row, t, r, page, y, {}});
            y -= kLineStep;
        }
    }
    if (set.m_nTables > 0 &&
        set.m_aTables[std::clamp(set.m_nTables, 1, kMaxLoadTables)].m_nRows <= 0)
        y -= kLineStep;  // a last table without rows printed only its own line
    // The lines of a legend line or note: its words within the room, at the printout's size.
    const auto wrapped = [&](const std::string& text) {
        return widthOf ? WrapAtBlanks(text, textRoom, widthOf) : std::vector<std::string>{text};
    };
    bool first = true;  // the first legend line stands on the line the tables ended on
    const std::vector<std::string> legend = LoadTableLegendLines(set);
    for (size_t n = 0; n < legend.size(); ++n) {
        for (std::string& words : wrapped(legend[n])) {
            if (!first) y -= kLineStep;
            first = false;
            place();
            lines.push_back(
                {LoadTableLine::Legend, 0, static_cast<int>(n), page, y, std::move(words)});
        }
    }
    const std::vector<LoadTableNote> notes = LoadTableNotes(set);
    for (size_t n = 0; n < notes.size(); ++n) {
        for (std::string& words : wrapped(LoadTableNoteLine(set, notes[n]))) {
            y -= kLineStep;
            place();
            lines.push_back({LoadTableLine::Note, notes[n].table, static_cast<int>(n), page, y,
                             std::move(words)});
        }
    }
    return lines;
}

int LoadTablePageCount(const LoadTableSet& set, int pageFull, const LoadTableTextWidth& widthOf) {
    return LoadTablePrintLines(set, pageFull, widthOf).back().page;
}

LoadTablePage LoadTablePageFor(Size printable, int programLine) {
    // Depths below the block's top, 0.01 inch: the printout's top lies 0.30 inch above it.
    const int blockTop = -kBlockCorner.y;
    const int firstLine = -(kFirstPageRule - kLineStep) - blockTop;
    const int foot = 1 + programLine;  // the program line stands 0.01 inch under the frame
    const int least = firstLine + kFrameGap + foot;
    LoadTablePage page;
    page.place = PlaceSheet({kTitleBlockWidth, least}, printable);
    // Across the area, in the printout's units: wider than an upright sheet's frame with the
    // sheet's left offset at both sides, the frame takes the area less the offset at both sides
    // (PlaceSheet then keeps the whole offset at the left).
    const int across = ToLogical(printable.cx / page.place.zoom);
    page.frame.right = std::max(
        kTitleFrameRight, across - 2 * kSheetLeftOffset - (kTitleBlockWidth - kTitleFrameRight));
    const int depth = ToLogical(printable.cy / page.place.zoom) - page.place.top;
    page.frame.bottom = std::max(depth, least) - foot;
    page.frame.footY = page.frame.bottom + 1;
    page.frame.footHeight = kSheetTitleFrame.footHeight;
    page.pageFull = blockTop + page.frame.bottom - kFrameGap;
    return page;
}

Size PrintableHundredths(const DC* printer, const PageSetup& paper) {
    constexpr double kUnitsPerInch = 100.0;
    // Whole 0.01 inches, down: what lies inside them is on the printable area.
    const auto hundredths = [](double inches) {
        return std::max(0, static_cast<int>(std::floor(inches * kUnitsPerInch + 1e-9)));
    };
    if (printer)
        return {hundredths(printer->DeviceSize().cx / printer->DpiX()),
                hundredths(printer->DeviceSize().cy / printer->DpiY())};
    return {hundredths(paper.WidthInches() - 2.0 * kPaperMarginInches),
            hundredths(paper.HeightInches() - 2.0 * kPaperMarginInches)};
}

void DrawLoadTableTitleBlock(DC& dc, const CKordelDoc& doc, int a, int b, int page, int pages,
                             const TitleFrame& frame) {
    const unsigned previousAlign = dc.SetTextAlign(kAlignLeft | kAlignTop);
    // The frame is drawn over nothing: the page below it stays as it is.
    const Brush previousBrush = dc.SelectBrush(Brush{BrushStyle::Null, kWhite});
    DrawTitleBlock(dc, doc, {a, b}, page, pages, {}, frame);
    dc.SelectBrush(previousBrush);
    dc.SetTextAlign(previousAlign);
}

namespace {

/// The width of a text in the printout's font on `dc` (0.01 inch), which it sets up for it.
LoadTableTextWidth PrintedWidth(DC& dc) {
    dc.SetMapMode(MapMode::LoEnglish);
    dc.SelectFont(kPrintFont);
    return [&dc](const std::string& text) { return std::abs(dc.GetTextExtent(text).cx); };
}

/// How the page of `dc` (a printer's, or a page of the job) takes the printout.
LoadTablePage PageOf(DC& dc, Size printable) {
    dc.SetMapMode(MapMode::LoEnglish);
    const double zoom = dc.SetZoom(1.0);
    const LoadTablePage page =
        LoadTablePageFor(printable, ProgramLineDepth(dc, kSheetTitleFrame.footHeight));
    dc.SetZoom(zoom);
    return page;
}

}  // namespace

bool LoadTablePrintout::OnPreparePrinting(PrintInfo& info) {
    // The page is laid out, the pages cut and the long lines wrapped, for the default printer's
    // page, which every job and preview prints on (measured on the screen when there is no
    // printer).
    std::unique_ptr<DC> printer = GetToolkit().CreatePrinterMeasureDC();
    const Size printable = PrintableHundredths(printer.get(), GetToolkit().GetPageSetup());
    const std::unique_ptr<DC> measure =
        printer ? std::move(printer) : GetToolkit().CreateScreenMeasureDC();
    // With nothing to measure on, a line of the program line's font is taken as 1.25 em deep.
    m_page = measure ? PageOf(*measure, printable)
                     : LoadTablePageFor(printable, kSheetTitleFrame.footHeight * 5 / 4);
    m_lines = LoadTablePrintLines(m_tables, m_page.pageFull,
                                  measure ? PrintedWidth(*measure) : LoadTableTextWidth{},
                                  kLoadTableTextRoom + m_page.Wider());
    info.SetMaxPage(m_lines.back().page);
    info.previewPages = 1;
    return true;
}

void LoadTablePrintout::OnPrint(DC& dc, PrintInfo& info) {
    constexpr int kLeft = 70;
    // The lines end 0.05 in inside the title block's frame (60 + 735 on an upright sheet).
    static_assert(kLeft + kLoadTableTextRoom == kBlockCorner.x + kTitleFrameRight - 5);
    const int page = info.curPage;
    if (m_lines.empty()) {
        m_page = PageOf(dc, PrintableHundredths(&dc, {}));
        m_lines = LoadTablePrintLines(m_tables, m_page.pageFull, PrintedWidth(dc),
                                      kLoadTableTextRoom + m_page.Wider());
    }
    const int wider = m_page.Wider();
    const std::vector<LoadTableLine>& lines = m_lines;
    const int pages = lines.back().page;

    // The printout's own coordinates, its block's corner where the page places it.
    dc.SetMapMode(MapMode::LoEnglish);
    const double previousZoom = dc.SetZoom(m_page.place.zoom);
    const Point previousOrigin =
        dc.SetWindowOrg({kBlockCorner.x - m_page.place.left, kBlockCorner.y + m_page.place.top});
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColour(kBlack);
    const Pen previousPen = dc.SelectPen(drawing::kInkPen);
    const Font previousFont = dc.SelectFont(kPrintFont);
    DrawLoadTableTitleBlock(dc, m_doc, kBlockCorner.x, kBlockCorner.y, page, pages, m_page.frame);
    if (page == 1) DrawLoadTableChart(dc, {75, -145, 775 + wider, -570}, m_tables, m_doc);

    // The column heading on the first page and on every page a table runs on to, so that a
    // continued table reads on its own.
    const bool tableLines = std::any_of(lines.begin(), lines.end(), [&](const LoadTableLine& l) {
        return l.page == page && l.kind != LoadTableLine::Legend && l.kind != LoadTableLine::Note;
    });
    dc.SelectFont(kPrintFont);
    dc.SelectPen(drawing::kInkPen);
    if (page == 1 || tableLines) {
        const int rule = page == 1 ? kFirstPageRule : kContinuationRule;
        dc.MoveTo({kLeft, rule});
        dc.LineTo({kLeft + kLoadTableRuleLength + wider, rule});
        dc.SetTextAlign(kAlignRight | kAlignBottom);
        for (int c = 0; c < kLoadTableColumnCount; ++c) {
            const int edge = kLeft + LoadTableColumnEdge(c, wider);
            dc.TextOut({edge, rule}, kLoadTableColumns[c].unit);
            dc.TextOut({edge, rule + 15}, kLoadTableColumns[c].name);
        }
    }

    dc.SetTextAlign(kAlignRight | kAlignBottom);
    auto cell = [&](int column, int y, const std::string& text) {
        dc.TextOut({kLeft + LoadTableColumnEdge(column, wider), y}, text);
    };
    // Words of a line, from x on.
    auto words = [&](int x, int y, const std::string& text) {
        dc.SetTextAlign(kAlignLeft | kAlignBottom);
        dc.TextOut({x, y}, text);
        dc.SetTextAlign(kAlignRight | kAlignBottom);
    };
    for (const LoadTableLine& line : lines) {
        if (line.page != page) continue;
        if (line.kind == LoadTableLine::Legend || line.kind == LoadTableLine::Note) {
            words(kLeft, line.y, line.text);
            continue;
        }
        const LoadTable& t = m_tables.m_aTables[line.table];
        if (line.kind == LoadTableLine::Table || line.kind == LoadTableLine::Continued) {
            const auto cells = LoadTablePrintCells(t);
            for (int c = 0; c < kLoadTableTableCells; ++c) cell(c, line.y, cells[c]);
            // One em right of the last of the table's own values, over the rows' first cells.
            if (line.kind == LoadTableLine::Continued)
                words(kLeft + LoadTableColumnEdge(kLoadTableTableCells - 1, wider) +
                          kLoadTablePrintEm,
                      line.y, line.text);
            continue;
        }
        const auto cells = LoadTablePrintRowCells(t, line.row);
        for (int c = 0; c < kLoadTableRowCells; ++c)
            cell(kLoadTableTableCells + c, line.y, cells[c]);
    }
    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
    dc.SetWindowOrg(previousOrigin);
    dc.SetZoom(previousZoom);
}

}  // namespace kordel
