// What the design's scrolling views share about their pages: Page Up and Page Down scroll by a
// page, the dotted line the drawing views draw between their pages on the screen, and the line a
// design held is held by, which the drawing views draw in place of their pages and the text views
// show in place of their lines, folded alike within a sheet's width.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/view.h"

namespace kordel {

class CKordelDoc;

/// The width a held line folds to, in hundredths of an inch: a sheet's drawing width.
inline constexpr int kHeldLineWidth = 750;

/// `text` folded at its spaces into lines no wider than `width` (logical units) in the font
/// selected on `dc`, each of its lines ('\n') on its own; a word wider than the width stands
/// alone on its line. A line indented by blanks (an item of a list) keeps its indent, and what
/// folds off it stands two blanks further in.
std::vector<std::string> FoldedLines(const platform::ui::DC& dc, const std::string& text,
                                     int width);

/// Page Up scrolls `view` up by a page and Page Down down by one, as clicking the vertical
/// scroll bar's page areas does; every other key does nothing. Returns whether the key pages.
bool ScrollByPageKey(platform::ui::ScrollView& view, int key);

/// The dotted page line across the drawing at `y`, teal; the pen selected before comes back.
void DrawPageBreakLine(platform::ui::DC& dc, int y);

/// Where the design is held (CKordelDoc::HeldBy), the line it is held by at the top left of a
/// drawing view, in place of its results; true when it is held, and nothing else is to be drawn.
bool DrawHeldLine(platform::ui::DC& dc, const CKordelDoc& doc);

}  // namespace kordel
