#include "views/view_paging.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "platform/ui/menu.h"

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
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        // Each line of the text folds on its own; one of a list (indented) keeps its indent, and
        // its folds stand two blanks further in, under its own text.
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        const std::string_view source(text.data() + from, to - from);
        from = to + 1;
        const std::size_t first = std::min(source.find_first_not_of(' '), source.size());
        const std::string indent(source.substr(0, first));
        const std::string hanging = indent.empty() ? "" : indent + "  ";
        std::string line = indent;
        bool empty = true;
        for (std::size_t start = first; start < source.size();) {
            std::size_t end = source.find(' ', start);
            if (end == std::string_view::npos) end = source.size();
            const std::string_view word = source.substr(start, end - start);
            std::string longer = line;
            if (!empty) longer += ' ';
            longer += word;
            if (!empty && dc.GetTextExtent(longer).cx > width) {
                lines.push_back(line);
                line = hanging;
                line += word;
            } else {
                line = std::move(longer);
            }
            empty = false;
            start = end + 1;
        }
        lines.push_back(line);
    }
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
