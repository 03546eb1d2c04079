// How a message box lays out a message's text: its paragraphs and lists as lines of text, and a
// list of lines that pad their labels to one column ("  Final Tension (mid-span)       : NG", a
// design tool's status lines, which the batch front prints in a fixed-pitch font) as a table of
// two columns, label and value, so that the values stand in one column in a proportional font
// too; where the box stands on the screen, its text scrolling where the whole of it is taller
// than the screen has room for; and what the keys do in it. The windowed host lays every message
// out by it, and the headless toolkit as the tests read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::ui {

/// One block of a message: lines of text, or the rows of a table of label and value.
struct MessageBlock {
    enum class Kind {
        Text,     ///< lines shown as they are (a paragraph, or a list of lines that start with two
                  ///< blanks)
        Columns,  ///< rows of `labels` and `values`, each value after its label in one column
    };
    Kind kind = Kind::Text;
    bool afterBlankLine = false;      ///< a blank line parts it from the block before
    std::vector<std::string> lines;   ///< Text: the lines
    std::vector<std::string> labels;  ///< Columns: each row's label, its padding trimmed
    std::vector<std::string> values;  ///< Columns: each row's value, after its label's colon
};

/// The blocks of `text`: a blank line ends a block; the lines that start with two blanks and pad
/// their labels to one column (two such lines at least, each "  <label><blanks>: <value>" with
/// the colon at the same place and the blanks only before it) are a table; every other line
/// stands in a text block as it is.
std::vector<MessageBlock> MessageBlocksOf(const std::string& text);

/// The blocks of `text` as a box `width` wide shows them: MessageBlocksOf, each line of a text
/// block wrapped at the blanks between its words (WrapAtBlanks), what folds off an item of a list
/// (a line indented by blanks) standing under the item's own text, as in the views.
std::vector<MessageBlock> MessageBlocksOf(const std::string& text, int width,
                                          const std::function<int(const std::string&)>& widthOf);

/// True where `blocks` hold a table (MessageBlock::Kind::Columns).
bool HasColumns(const std::vector<MessageBlock>& blocks);

/// The spaces of a message box, in pixels of a screen of 96 pixels per inch (the windowed box
/// takes them in its screen's pixels).
struct MessageSpacing {
    static constexpr int kWrapWidth = 560;     ///< the width lines of text wrap at
    static constexpr int kMargin = 10;         ///< around the icon, the text and the buttons
    static constexpr int kParagraphGap = 12;   ///< above a block a blank line parts from the last
    static constexpr int kBlockGap = 4;        ///< above a block that follows the last closely
    static constexpr int kTableIndent = 12;    ///< a table's labels stand in from the text's edge
    static constexpr int kColumnGap = 12;      ///< between a label and its value
    static constexpr int kRowGap = 2;          ///< between the rows of a table
    static constexpr int kLeastTextLines = 4;  ///< the lines of text a box shows at least
};

/// What a message box measures of itself before it is placed, in pixels.
struct MessageBoxSizes {
    Size whole;         ///< its frame (the window manager's border and title bar included)
                        ///< with the whole text in view
    int text = 0;       ///< the height of the whole text
    int buttons = 0;    ///< from the top of its row of buttons to the frame's bottom edge
    int scrollBar = 0;  ///< the width a vertical scroll bar beside the text takes, with its
                        ///< gap from the text
    int leastText = 0;  ///< the least height of text to show, however small the screen
};

/// Where a message box stands on the screen and how much of its text is in view at a time.
struct MessageBoxPlace {
    Rect frame;            ///< the box's frame on the screen
    int textView = 0;      ///< the height of the text in view: all of it, unless it scrolls
    bool scrolls = false;  ///< the text scrolls within the box, a scroll bar beside it
    Rect buttons;          ///< the band of the box's row of buttons, on the screen
};

/// What a key does in a message box, wherever its focus stands (on a button as the box opens).
/// Its text stands in parts (a label for each paragraph, list and column of a table), each of
/// which the user may select in, and copy from, alone; the box acts on the whole of it.
enum class MessageKey {
    Pass,       ///< the key goes on to the control that has the focus (Return presses a button)
    PageUp,     ///< the text scrolls up by the height in view
    PageDown,   ///< and down
    SelectAll,  ///< the whole text selected, as Ctrl+A selects the whole text of a text view
    CopyAll,    ///< the whole message onto the clipboard, as the program wrote it
};

/// The action of `key` (KeyCode; a letter by its upper-case character) pressed with `modifiers`
/// (KeyModifier) in a box whose text `scrolls`, the whole of it selected where `allSelected`:
/// Page Up and Page Down alone scroll a text that scrolls; Ctrl+A selects the whole text;
/// Ctrl+C or Ctrl+Insert copies the whole text while all of it is selected (a selection within
/// one part copies itself: the key passes on to it).
MessageKey MessageBoxKey(int key, unsigned modifiers, bool scrolls, bool allSelected);

/// The box of `sizes` placed in `workArea`, the screen's room for windows (its panels apart),
/// over `owner`, the frame of the window it belongs to (empty: none). A box whose whole text
/// fits stands whole, centred over its owner (else over the work area), moved into the work area
/// where that would run off it. Where the text is taller than the room the work area leaves it,
/// the text scrolls within that room (`leastText` at least), the scroll bar beside it widening
/// the box, and the box stands from the work area's top to its bottom, its buttons at the
/// bottom in view. Where the box is wider than the work area, its left edge stands at the work
/// area's.
MessageBoxPlace PlaceMessageBox(const MessageBoxSizes& sizes, const Rect& owner,
                                const Rect& workArea);

}  // namespace platform::ui
