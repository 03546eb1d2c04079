/*
 * Converts a window placement to and from its 44-byte little-endian record, and fits rectangles
 * into a screen's work area. Fields flattens a placement into eleven 32-bit values in record
 * order. EncodePlacement writes each value as four bytes, low byte first. DecodePlacement lays a
 * possibly short byte run over the fields of a base placement. FirstWindowRect relies on
 * CentredWithinWorkArea for its placement.
 */
#include "platform/ui/window_placement.h"

#include <algorithm>

namespace platform::ui {

namespace {
constexpr int kFields = 11;

// The order of this list fixes the record's layout: field f takes bytes 4f to 4f+3.
std::array<std::int32_t, kFields> Fields(const WindowPlacement& p) {
    return {p.length,        p.flags,         p.showCommand,   p.minPosition.x,
            p.minPosition.y, p.maxPosition.x, p.maxPosition.y, p.normal.left,
            p.normal.top,    p.normal.right,  p.normal.bottom};
}
}  // namespace

std::array<std::uint8_t, kPlacementRecordBytes> EncodePlacement(const WindowPlacement& p) {
    std::array<std::uint8_t, kPlacementRecordBytes> bytes{};
    auto fields = Fields(p);
    for (int f = 0; f < kFields; ++f) {
        // Going through unsigned keeps the shifts defined for negative values: -1 becomes
        // 0xFFFFFFFF and is written as FF FF FF FF.
        auto v = static_cast<std::uint32_t>(fields[static_cast<size_t>(f)]);
        for (int b = 0; b < 4; ++b) {
            bytes[static_cast<size_t>(4 * f + b)] = static_cast<std::uint8_t>(v >> (8 * b));
        }
    }
    return bytes;
}

WindowPlacement DecodePlacement(const std::uint8_t* bytes, std::size_t count,
                                const WindowPlacement& base) {
    auto fields = Fields(base);
    for (int f = 0; f < kFields; ++f) {
        for (int b = 0; b < 4; ++b) {
            size_t at = static_cast<size_t>(4 * f + b);
            // Past `count`, every later byte also breaks at once, so those bytes keep the base's
            // values. With count 6, length and the low two bytes of flags are replaced.
            if (at >= count) break;
            auto v = static_cast<std::uint32_t>(fields[static_cast<size_t>(f)]);
            // Only byte b is cleared, so the base's other bytes of a partly covered field survive.
            v &= ~(0xFFu << (8 * b));
            v |= static_cast<std::uint32_t>(bytes[at]) << (8 * b);
            fields[static_cast<size_t>(f)] = static_cast<std::int32_t>(v);
        }
    }
    WindowPlacement p;
    p.length = fields[0];
    p.flags = fields[1];
    p.showCommand = fields[2];
    p.minPosition = {fields[3], fields[4]};
    p.maxPosition = {fields[5], fields[6]};
    p.normal = {fields[7], fields[8], fields[9], fields[10]};
    return p;
}

Rect WithinWorkArea(const Rect& window, const Rect& workArea) {
    const int width = std::min(window.Width(), workArea.Width());
    const int height = std::min(window.Height(), workArea.Height());
    // The width is already at most the work area's, so the clamp's upper bound never falls below
    // its lower one.
    const int left = std::clamp(window.left, workArea.left, workArea.right - width);
    const int top = std::clamp(window.top, workArea.top, workArea.bottom - height);
    return {left, top, left + width, top + height};
}

Rect CentredWithinWorkArea(Size frame, const Rect& owner, const Rect& workArea) {
    const Rect& over = owner.IsEmpty() ? workArea : owner;
    int left = over.left + (over.Width() - frame.cx) / 2;
    int top = over.top + (over.Height() - frame.cy) / 2;
    // The max is applied last, so an oversized frame keeps its left edge in view. For work area
    // 0–1000 and frame width 1200, the min gives -200 and the max gives 0.
    left = std::max(workArea.left, std::min(left, workArea.right - frame.cx));
    top = std::max(workArea.top, std::min(top, workArea.bottom - frame.cy));
    return {left, top, left + frame.cx, top + frame.cy};
}

Rect FirstWindowRect(const Rect& workArea) {
    const Size size{std::min(kMainWindowSize.cx, workArea.Width()),
                    std::min(kMainWindowSize.cy, workArea.Height())};
    return CentredWithinWorkArea(size, Rect{}, workArea);
}

}  // namespace platform::ui
