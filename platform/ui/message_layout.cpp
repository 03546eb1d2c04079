#include "platform/ui/message_layout.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/menu.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/window_placement.h"

namespace platform::ui {

namespace {

/// A line that may be a row of a table: two blanks, a label, blanks or none, ": " and a value.
struct Row {
    std::size_t colon = 0;  ///< where ": " stands
    bool padded = false;    ///< blanks stand between the label and the colon
};

bool RowOf(const std::string& line, Row& row) {
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') return false;
    const std::size_t colon = line.find(": ", 2);
    if (colon == std::string::npos || colon + 2 >= line.size()) return false;
    row.colon = colon;
    row.padded = line[colon - 1] == ' ';
    return true;
}

/// `text` without the blanks at its end.
std::string TrimmedRight(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

/// Appends to `blocks` the lines of `run`, rows of one column of colons or not, as a table where
/// they are one (two rows at least, one of them padded), else as text.
void AddRun(std::vector<MessageBlock>& blocks, const std::vector<std::string>& run,
            const std::vector<Row>& rows, bool afterBlankLine) {
    if (run.empty()) return;
    const bool oneColumn =
        rows.size() == run.size() && run.size() >= 2 &&
        std::all_of(rows.begin(), rows.end(),
                    [&](const Row& r) { return r.colon == rows.front().colon; }) &&
        std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.padded; });
    if (!oneColumn) {
        if (afterBlankLine || blocks.empty() || blocks.back().kind != MessageBlock::Kind::Text) {
            blocks.push_back({});
            blocks.back().afterBlankLine = afterBlankLine && blocks.size() > 1;
        }
        auto& lines = blocks.back().lines;
        lines.insert(lines.end(), run.begin(), run.end());
        return;
    }
    MessageBlock table;
    table.kind = MessageBlock::Kind::Columns;
    table.afterBlankLine = afterBlankLine && !blocks.empty();
    for (std::size_t i = 0; i < run.size(); ++i) {
        table.labels.push_back(TrimmedRight(run[i].substr(2, rows[i].colon - 2)));
        table.values.push_back(run[i].substr(rows[i].colon + 2));
    }
    blocks.push_back(std::move(table));
}

}  // namespace

std::vector<MessageBlock> MessageBlocksOf(const std::string& text) {
    std::vector<MessageBlock> blocks;
    std::vector<std::string> run;  // lines that may be rows of one table, or text
    std::vector<Row> rows;
    bool blank = false;  // a blank line stands before the run
    const auto flush = [&] {
        AddRun(blocks, run, rows, blank);
        if (!run.empty()) blank = false;
        run.clear();
        rows.clear();
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos) {
            flush();
            blank = true;
            continue;
        }
        Row row;
        const bool isRow = RowOf(line, row);
        // A row after lines of text, or text after rows, starts a run of its own.
        if (!run.empty() && isRow != (rows.size() == run.size())) flush();
        run.push_back(line);
        if (isRow) rows.push_back(row);
    }
    flush();
    return blocks;
}

std::vector<MessageBlock> MessageBlocksOf(const std::string& text, int width,
                                          const std::function<int(const std::string&)>& widthOf) {
    std::vector<MessageBlock> blocks = MessageBlocksOf(text);
    for (MessageBlock& block : blocks) {
        if (block.kind != MessageBlock::Kind::Text) continue;
        std::vector<std::string> lines;
        for (const std::string& line : block.lines) {
            const std::vector<std::string> parts =
                WrapAtBlanks(line, width, widthOf, WrapIndent::Hanging);
            lines.insert(lines.end(), parts.begin(), parts.end());
        }
        block.lines = std::move(lines);
    }
    return blocks;
}

bool HasColumns(const std::vector<MessageBlock>& blocks) {
    return std::any_of(blocks.begin(), blocks.end(),
                       [](const MessageBlock& b) { return b.kind == MessageBlock::Kind::Columns; });
}

MessageKey MessageBoxKey(int key, unsigned modifiers, bool scrolls, bool allSelected) {
    if (modifiers == kModNone && scrolls) {
        if (key == kKeyPageUp) return MessageKey::PageUp;
        if (key == kKeyPageDown) return MessageKey::PageDown;
    }
    if (modifiers == kModCtrl) {
        if (key == 'A') return MessageKey::SelectAll;
        if ((key == 'C' || key == kKeyInsert) && allSelected) return MessageKey::CopyAll;
    }
    return MessageKey::Pass;
}

MessageBoxPlace PlaceMessageBox(const MessageBoxSizes& sizes, const Rect& owner,
                                const Rect& workArea) {
    MessageBoxPlace place;
    const int around = sizes.whole.cy - sizes.text;  // the frame's height beside its text
    Size frame = sizes.whole;
    place.textView = sizes.text;
    if (frame.cy > workArea.Height() && sizes.text > sizes.leastText) {
        place.scrolls = true;
        place.textView = std::max(sizes.leastText, workArea.Height() - around);
        frame = {frame.cx + sizes.scrollBar, around + place.textView};
    }
    place.frame = CentredWithinWorkArea(frame, owner, workArea);
    place.buttons = {place.frame.left, place.frame.bottom - sizes.buttons, place.frame.right,
                     place.frame.bottom};
    return place;
}

}  // namespace platform::ui
