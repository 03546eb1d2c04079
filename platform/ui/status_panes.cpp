#include "platform/ui/status_panes.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/text_wrap.h"

namespace platform::ui {

std::vector<int> FitStatusPanes(int barWidth, const std::vector<int>& wanted,
                                const std::vector<int>& needed, int stretchNeeded) {
    const std::size_t n = wanted.size();
    std::vector<int> widths(n, 0);
    std::vector<int> spare(n, 0);  // what each fixed pane holds beyond its text
    int fixed = 0;
    int stretching = 0;
    long long slack = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (wanted[i] < 0) {
            ++stretching;
            continue;
        }
        widths[i] = wanted[i];
        fixed += wanted[i];
        const int text = i < needed.size() ? std::clamp(needed[i], 0, wanted[i]) : wanted[i];
        spare[i] = wanted[i] - text;
        slack += spare[i];
    }
    const int over = fixed + std::max(0, stretchNeeded) - std::max(0, barWidth);
    if (over > 0 && slack > 0) {
        // Each pane gives up its share of the room wanted, rounded down; what rounding leaves
        // is taken from the panes in turn, none below its text.
        const long long cut = std::min<long long>(over, slack);
        long long taken = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const long long share = cut * spare[i] / slack;
            widths[i] -= static_cast<int>(share);
            spare[i] -= static_cast<int>(share);
            taken += share;
        }
        for (std::size_t i = 0; i < n && taken < cut; ++i) {
            const int more = static_cast<int>(std::min<long long>(spare[i], cut - taken));
            widths[i] -= more;
            taken += more;
        }
    }
    if (stretching > 0) {
        int used = 0;
        for (std::size_t i = 0; i < n; ++i) used += wanted[i] < 0 ? 0 : widths[i];
        const int left = std::max(0, barWidth - used);
        int given = 0;
        int k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (wanted[i] >= 0) continue;
            ++k;
            // The last stretching pane takes what division leaves.
            widths[i] = k == stretching ? left - given : left / stretching;
            given += widths[i];
        }
    }
    return widths;
}

TaskProgressPlace PlaceTaskProgress(int paneWidth, const std::string& line,
                                    const std::function<int(const std::string&)>& needed) {
    TaskProgressPlace place;
    place.line = line;
    // The most the line may take beside a bar of the least width.
    const int lineRoom = paneWidth - TaskProgressRoom(0);
    if (needed(line) > lineRoom) {
        place.line = WithEndEllipsis(line, lineRoom, needed);
        if (needed(place.line) > lineRoom) place.line.clear();
    }
    const int lineEnd = place.line.empty() ? 0 : needed(place.line);
    const int barRight = paneWidth - kTaskBarMargin;
    place.barWidth = std::clamp(barRight - lineEnd, 0, kMostTaskBar);
    place.barLeft = barRight - place.barWidth;
    return place;
}

}  // namespace platform::ui
