// Text fitted to a width. Wrapped at the blanks between its words, as a reader expects a line to
// break: never inside a word, so that a name such as "Fc-brng" or "LRFD 4.6.2.2.5" stays whole
// where a line-breaking rule would part it after its hyphen or point. The message box wraps its
// text so, and the load tables' chart and printout their legend and notes. Or cut to end in
// "...", as a line of a table cell or of the status bar is where it has no room to show whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dc.h"

namespace platform::ui {

/// Where the lines a line of the text wraps onto start.
enum class WrapIndent {
    Flush,    ///< at the left edge
    Hanging,  ///< a line indented by blanks (an item of a list): its indent and two blanks more
};

/// The lines of `text` within `width`: each of its lines (parted by '\n') broken at blanks into
/// lines whose width, by `widthOf`, is `width` at most; the blanks at a break are dropped, those
/// leading a line of the text kept, and the lines it wraps onto start as `indent` says. A word
/// wider than `width` stands whole on a line of its own, which is then the wider. An empty line
/// stays an empty line.
std::vector<std::string> WrapAtBlanks(const std::string& text, int width,
                                      const std::function<int(const std::string&)>& widthOf,
                                      WrapIndent indent = WrapIndent::Flush);
/// The same, measured in the font selected into `dc` (logical units).
std::vector<std::string> WrapAtBlanks(const DC& dc, const std::string& text, int width,
                                      WrapIndent indent = WrapIndent::Flush);

/// The longest start of `text` that, with "..." after it, is `width` wide at most by `widthOf`,
/// and the "..." after it ("..." alone where no start is that narrow).
std::string WithEndEllipsis(const std::string& text, double width,
                            const std::function<double(const std::string&)>& widthOf);

}  // namespace platform::ui
