#include "platform/ui/text_wrap.h"

#include <algorithm>
#include <cstdlib>

namespace platform::ui {

namespace {

/// Appends to `lines` the pieces of `line` (which holds no line feed) within `width`.
void WrapLine(const std::string& line, int width,
              const std::function<int(const std::string&)>& widthOf, WrapIndent wrapIndent,
              std::vector<std::string>& lines) {
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) {
        lines.push_back(line);
        return;
    }
    // What a line this one wraps onto starts with.
    const std::string hanging =
        wrapIndent == WrapIndent::Hanging && indent > 0 ? std::string(indent + 2, ' ') : "";
    std::string current = line.substr(0, indent);  // the line being filled: indent, then words
    bool empty = true;                             // no word on it yet
    std::size_t at = indent;                       // where the blanks before the next word start
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (empty) {
            current += line.substr(start, end - start);
            empty = false;
        } else if (std::string longer = current + line.substr(at, end - at);
                   widthOf(longer) <= width) {
            current = std::move(longer);
        } else {
            lines.push_back(std::move(current));
            current = hanging + line.substr(start, end - start);
        }
        at = end;
    }
    lines.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> WrapAtBlanks(const std::string& text, int width,
                                      const std::function<int(const std::string&)>& widthOf,
                                      WrapIndent indent) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        WrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                 width, widthOf, indent, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> WrapAtBlanks(const DC& dc, const std::string& text, int width,
                                      WrapIndent indent) {
    return WrapAtBlanks(
        text, width, [&dc](const std::string& s) { return std::abs(dc.GetTextExtent(s).cx); },
        indent);
}

std::string WithEndEllipsis(const std::string& text, double width,
                            const std::function<double(const std::string&)>& widthOf) {
    static const std::string kEllipsis = "...";
    // The longest start of the text that fits with the ellipsis after it.
    size_t fits = 0;
    size_t low = 1;
    size_t high = text.size();
    while (low <= high) {
        const size_t mid = (low + high) / 2;
        if (widthOf(text.substr(0, mid) + kEllipsis) <= width) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return text.substr(0, fits) + kEllipsis;
}

}  // namespace platform::ui
