#include "views/view_paging.h"

#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_wrap.h"

namespace kordel {

using namespace platform::ui;

namespace {
/// The right end of the page line: past any drawing's width.
constexpr int kPageLineEnd = 32000;
const Pen kPageLinePen{PenStyle::Dot, 1, {55, 155, 155}};
/// The held line's distance from the drawing's left and top edges.
constexpr int kHeldLineIndent = 25;
}  // namespace

std::vector<std::string> FoldedLines(const DC& dc, const std::string& text, int width) {
    if (text.empty()) return {};
    std::vector<std::string> lines = WrapAtBlanks(dc, text, width, WrapIndent::Hanging);
    if (text.back() == '\n') lines.pop_back();  // no line after the last line feed
    return lines;
}

bool ScrollByPageKey(ScrollView& view, int key) {
    if (key == kKeyPageUp) {
        view.OnScroll(true, ScrollCode::PageUp, 0);
        return true;
    }
    if (key == kKeyPageDown) {
        view.OnScroll(true, ScrollCode::PageDown, 0);
        return true;
    }
    return false;
}

void DrawPageBreakLine(DC& dc, int y) {
    const Pen previous = dc.SelectPen(kPageLinePen);
    dc.MoveTo({0, y});
    dc.LineTo({kPageLineEnd, y});
    dc.SelectPen(previous);
}

bool DrawHeldLine(DC& dc, const CKordelDoc& doc) {
    const std::optional<std::string> line = doc.HeldBy();
    if (!line) return false;
    const Font previous = dc.SelectFont(drawing::kBodyFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    // A long line folds within a sheet's width, so that none of it runs off the window.
    const int step = dc.GetTextExtent("Ag").cy * 6 / 5;
    int y = -kHeldLineIndent;
    for (const std::string& part : FoldedLines(dc, *line, kHeldLineWidth)) {
        dc.TextOut({kHeldLineIndent, y}, part);
        y -= step;
    }
    dc.SelectFont(previous);
    return true;
}

}  // namespace kordel
