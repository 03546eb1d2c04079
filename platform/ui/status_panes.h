// The widths of the status bar's panes in a bar of a given width: each pane as wide as the
// widest text it may show while the bar has room, and in a narrow window as wide as the text it
// shows now, so that no text is cut while the texts fit.
#pragma once

#include <vector>

namespace platform::ui {

/// The panes' widths in pixels in a bar `barWidth` pixels wide. `wanted` holds each pane's
/// width (-1 for a pane that stretches), `needed` the width each pane needs for the text it
/// shows now. While the bar has room every fixed pane gets its wanted width and the stretching
/// panes share what is left. In a narrower bar the stretching panes give up their room first
/// (down to nothing), then the fixed panes what they hold beyond their texts, each in
/// proportion to that spare room; a bar too narrow even for the texts leaves each fixed pane
/// at its text's width and cuts the last.
std::vector<int> FitStatusPanes(int barWidth, const std::vector<int>& wanted,
                                const std::vector<int>& needed);

}  // namespace platform::ui
