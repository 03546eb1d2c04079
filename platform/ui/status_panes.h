// The widths of the status bar's panes in a bar of a given width: each pane as wide as the
// widest text it may show while the bar has room, and in a narrow window as wide as the text it
// shows now, so that no text is cut while the texts fit. And the line and the bar of a long
// task's progress in the first pane, side by side.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

/// The panes' widths in pixels in a bar `barWidth` pixels wide. `wanted` holds each pane's
/// width (-1 for a pane that stretches), `needed` the width each pane needs for the text it
/// shows now, and `stretchNeeded` the room the stretching panes need together (a long task's
/// progress line and bar, TaskProgressRoom; 0: none). While the bar has room every fixed pane
/// gets its wanted width and the stretching panes share what is left. In a narrower bar the
/// stretching panes give up their room first (down to `stretchNeeded`), then the fixed panes
/// what they hold beyond their texts, each in proportion to that spare room; a bar too narrow
/// even for the texts leaves each fixed pane at its text's width and cuts the last.
std::vector<int> FitStatusPanes(int barWidth, const std::vector<int>& wanted,
                                const std::vector<int>& needed, int stretchNeeded = 0);

/// A long task's progress in the status bar's first pane (platform/ui/busy_work.h): its line
/// from the pane's left and its bar towards the pane's right end, never over the line.
struct TaskProgressPlace {
    std::string line;  ///< the line as shown
    int barLeft = 0;   ///< the bar's left end, pixels from the pane's left
    int barWidth = 0;  ///< the bar's width in pixels (0: no room for a bar)
};
/// The room kept between the bar and the pane's right end; the least width of the bar and its
/// most (pixels).
inline constexpr int kTaskBarMargin = 4;
inline constexpr int kLeastTaskBar = 40;
inline constexpr int kMostTaskBar = 200;

/// The width of a first pane that shows a progress line whole beside a bar of kLeastTaskBar,
/// where the pane needs `lineWidth` pixels to show the line alone (its margins included).
constexpr int TaskProgressRoom(int lineWidth) {
    return lineWidth + kLeastTaskBar + kTaskBarMargin;
}

/// The progress `line` and its bar in a first pane `paneWidth` pixels wide, where the pane needs
/// `needed(text)` pixels to show a text whole, its margins included. The bar ends kTaskBarMargin
/// before the pane's right end and takes the room the line and its margins leave, up to
/// kMostTaskBar. A line the pane cannot show whole beside a bar of kLeastTaskBar is cut to end in
/// "..." so that it can (to nothing in a pane too narrow even for "...").
TaskProgressPlace PlaceTaskProgress(int paneWidth, const std::string& line,
                                    const std::function<int(const std::string&)>& needed);

}  // namespace platform::ui
