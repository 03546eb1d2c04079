// How a message box lays out a message's text: its paragraphs and lists as lines of text, and a
// list of lines that pad their labels to one column ("  Final Tension (mid-span)       : NG", a
// design tool's status lines, which the batch front prints in a fixed-pitch font) as a table of
// two columns, label and value, so that the values stand in one column in a proportional font
// too. The windowed host lays every message out by it.
#pragma once

#include <string>
#include <vector>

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

/// True where `blocks` hold a table (MessageBlock::Kind::Columns).
bool HasColumns(const std::vector<MessageBlock>& blocks);

}  // namespace platform::ui
