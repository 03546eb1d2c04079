#include "drawing/title_block.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The one tab stop of the job lines, 0.01 inch from the tab origin 0 (the block's left edge).
constexpr int kJobTabStop = 70;

/// The font of the program line under the frame.
Font ProgramLineFont(int footHeight) {
    return Font{drawing::kBodyFont.face, -footHeight};
}
}  // namespace

void RightColumnText(DC& dc, int y, const std::string& text, int left) {
    constexpr int kRightColumnRoom = kTitleFrameRight - kRightColumnX - 3;
    const int width = dc.GetTextExtent(text).cx;
    if (width <= kRightColumnRoom) {
        dc.TextOut({left + kRightColumnX, y}, text);
        return;
    }
    Font narrower = dc.GetFont();
    narrower.height = narrower.height * kRightColumnRoom / width;
    const Font body = dc.SelectFont(narrower);
    dc.TextOut({left + kRightColumnX, y}, text);
    dc.SelectFont(body);
}

namespace {

int Width(const DC& dc, const std::string& text) {
    return dc.GetTextExtent(text).cx;
}

/// The width of a job line as it is drawn from kJobLineX: its tab reaches the next multiple of
/// the tab stop from the block's edge.
int TabbedWidth(const DC& dc, const std::string& text) {
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) return Width(dc, text);
    const int head = kJobLineX + Width(dc, text.substr(0, tab));
    const int stop = (head / kJobTabStop + 1) * kJobTabStop;
    return stop - kJobLineX + Width(dc, text.substr(tab + 1));
}

/// A job field as the design stores it (padded with blanks to its width) without the blanks at
/// its end, which would otherwise count against the room of the line.
std::string Unpadded(const std::string& field) {
    return field.substr(0, field.find_last_not_of(' ') + 1);
}

/// The name cut by its last character (nothing left of an empty one).
std::string WithoutLast(const std::string& name) {
    return name.empty() ? name : name.substr(0, name.size() - 1);
}

/// `text` from character `first` on; empty past its end.
std::string From(const std::string& text, size_t first) {
    return first < text.size() ? text.substr(first) : std::string();
}

/// A name already down to its first characters and "..." without the last of those characters
/// ("J-2..." gives "J-..."); any other name as it is.
std::string ShorterHead(const std::string& name) {
    constexpr std::string_view kEllipsis = "...";
    if (name.size() <= kEllipsis.size() || !name.ends_with(kEllipsis)) return name;
    return name.substr(0, name.size() - kEllipsis.size() - 1) + std::string(kEllipsis);
}

/// Shortens `name` with `step` until `line(name)` measures less than `limit` by `width`; once the
/// step has left only the name's first characters before "...", those go one by one. Stops when
/// nothing is left to remove (a short name would only grow by the ellipsis); returns the last
/// line.
template <typename Line, typename Step, typename Measure = decltype(&Width)>
std::string Shortened(const DC& dc, std::string name, int limit, Line line, Step step,
                      Measure width = &Width) {
    std::string text = line(name, false);
    while (width(dc, text) >= limit) {
        std::string next = step(name);
        if (next.size() >= name.size()) next = ShorterHead(name);
        if (next.size() >= name.size()) break;  // nothing left to remove
        name = std::move(next);
        text = line(name, true);
    }
    return text;
}

}  // namespace

std::string FormatTwoDigits(int value) {
    std::string text = Format("%d", value);
    if (value < 10) text = "0" + text;
    return text;
}

std::string JobLine(const DC& dc, const char* label, const std::string& text, int limit) {
    const std::string head = std::string(label) + "\t: ";
    return Shortened(
        dc, Unpadded(text), limit,
        [&head](const std::string& name, bool cut) { return head + name + (cut ? "..." : ""); },
        WithoutLast, TabbedWidth);
}

std::string JobNumberLine(const DC& dc, const std::string& jobNumber) {
    return Shortened(
        dc, Unpadded(jobNumber), kJobLineLimit,
        [](const std::string& job, bool) { return Format("Job. No.\t: %s", job.c_str()); },
        [](const std::string& job) { return job.substr(0, 3) + "..." + From(job, 7); },
        TabbedWidth);
}

std::string ClientLine(const DC& dc, const std::string& client) {
    return Shortened(
        dc, Unpadded(client), kClientLineLimit,
        [](const std::string& name, bool cut) {
            return Format(cut ? "Client: %s..." : "Client: %s", name.c_str());
        },
        WithoutLast);
}

std::string FileLine(const DC& dc, const std::string& fileName, int limit) {
    return Shortened(
        dc, fileName, limit,
        [](const std::string& name, bool) { return Format("File: %s", name.c_str()); },
        [](const std::string& name) { return name.substr(0, 7) + "..." + From(name, 11); });
}

std::string DesignerLine(const std::string& designer) {
    const std::string initials = Unpadded(designer);
    if (initials.empty()) return "By: ____, Ck:_____";
    return Format("By: %s, Ck:_____", initials.c_str());
}

std::string PrintedAtLine(const platform::LocalTime& now) {
    const std::string year = Format("%04d", now.year);
    const std::string date =
        Format("%d/%d/%-2s", now.month, now.day, year.substr(year.size() - 2).c_str());
    const std::string time =
        Format("%s:%s:%s", FormatTwoDigits(now.hour).c_str(), FormatTwoDigits(now.minute).c_str(),
               FormatTwoDigits(now.second).c_str());
    return Format("%s @ %s", date.c_str(), time.c_str());
}

void DrawTitleBlock(DC& dc, const CKordelDoc& doc, Point corner, int page, int pageCount,
                    const std::string& detail, const TitleFrame& frame) {
    const int a = corner.x;
    const int top = corner.y;
    const Pen previousPen = dc.SelectPen(drawing::kBlackPen);
    const Font previousFont = dc.GetFont();
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kAlignLeft | kAlignTop);

    // The frame of the sheet, and the title area of its top inch: split at the rule before the
    // right column (x = 601 on a sheet) into the job lines, themselves below a strip 0.40 inch
    // high, and the right column, which a wider frame moves to its right end.
    const int wider = std::max(0, frame.right - kTitleFrameRight);
    const int rule = a + kTitleRuleX + wider;
    dc.Rectangle({a + 1, top - 1, a + kTitleFrameRight + wider, top - frame.bottom});
    dc.MoveTo({a + 1, top - 101});
    dc.LineTo({a + kTitleFrameRight + wider, top - 101});
    dc.MoveTo({a + 1, top - 41});
    dc.LineTo({rule, top - 41});
    dc.MoveTo({rule, top - 1});
    dc.LineTo({rule, top - 101});

    dc.SelectFont(drawing::kBodyFont);
    const std::vector<int> tabs{kJobTabStop};
    dc.TabbedTextOut({a + kJobLineX, top - 44},
                     JobLine(dc, "Project", doc.m_strProject, kProjectLineLimit + wider), tabs, a);
    dc.TabbedTextOut({a + kJobLineX, top - 64},
                     JobLine(dc, "Task", doc.m_strTask, kProjectLineLimit + wider), tabs, a);
    dc.TabbedTextOut({a + kJobLineX, top - 84}, JobNumberLine(dc, doc.m_strJobNumber), tabs, a);
    dc.TextOut({a + kClientX, top - 84}, ClientLine(dc, doc.m_strClient));
    dc.TextOut({a + kFileX, top - 84}, FileLine(dc, doc.m_strJobFileName, kFileLineLimit + wider));

    const int column = a + wider;  // the right column's texts start kRightColumnX right of it
    RightColumnText(dc, top - 6, "Sht _____ of _____", column);
    RightColumnText(dc, top - 25, DesignerLine(doc.m_strDesigner), column);
    RightColumnText(dc, top - 45, PrintedAtLine(platform::GetHost().Now()), column);
    if (!detail.empty()) RightColumnText(dc, top - 64, detail, column);
    RightColumnText(dc, top - 82, Format("Kordel p. %d of %d", page, pageCount), column);

    dc.SelectFont(ProgramLineFont(frame.footHeight));
    dc.TextOut({a + 1, top - frame.footY},
               Format("Kordel - Prestressed concrete bridge beam design, version %s",
                      doc.m_strFileVersion.c_str()));

    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
}

int ProgramLineDepth(DC& dc, int footHeight) {
    constexpr double kUnitsPerInch = 100.0;
    const Font previous = dc.SelectFont(ProgramLineFont(footHeight));
    const double depth = dc.DeviceTextHeight() * kUnitsPerInch / dc.DpiY();
    dc.SelectFont(previous);
    return static_cast<int>(std::ceil(depth - 1e-9));
}

SheetPlacement PlaceSheet(Size sheet, Size printable) {
    SheetPlacement place;
    const double across = static_cast<double>(printable.cx) / sheet.cx;
    const double down = static_cast<double>(printable.cy) / sheet.cy;
    place.zoom = std::min({1.0, across, down});
    if (!(place.zoom > 0.0)) place.zoom = 1.0;  // no printable area to fit
    const int roomAcross = ToLogical(printable.cx / place.zoom) - sheet.cx;
    const int roomDown = ToLogical(printable.cy / place.zoom) - sheet.cy;
    place.left = std::clamp(roomAcross, 0, kSheetLeftOffset);
    place.top = std::clamp(roomDown, 0, kSheetTopOffset);
    return place;
}

int DrawPageTitleBlock(DC& dc, const CKordelDoc& doc, int page, int pageCount,
                       const TitleFrame& frame) {
    DrawTitleBlock(dc, doc, {0, SheetBandTop(page)}, page, pageCount,
                   Format("Span/Girder %2d /%2d", doc.m_nCurrentSpan, doc.m_nCurrentGirder), frame);
    return -110 - 55 * (page - 1);
}

}  // namespace kordel
