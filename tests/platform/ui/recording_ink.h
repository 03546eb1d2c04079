// Where a primitive recorded on the recording device context puts its ink: the tests of printed
// pages hold it within the page's frame and the boxes drawn on it.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/recording_dc.h"

namespace kordel::test {

/// The box a recorded op inks, device pixels (y down): its points, and for a text its run as the
/// recording measures it (0.6 em a character along the baseline, 0.8 em above it and 0.2 em
/// below), turned with the text.
struct InkBox {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void Add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    /// Whether this box lies within `outer`, give or take `tolerance` pixels.
    bool Within(const InkBox& outer, double tolerance) const {
        return left >= outer.left - tolerance && right <= outer.right + tolerance &&
               top >= outer.top - tolerance && bottom <= outer.bottom + tolerance;
    }
    /// Whether the point (x, y) lies within this box.
    bool Holds(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    /// Whether this box and `other` share a point.
    bool Meets(const InkBox& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
};

inline InkBox BoxOf(const platform::ui::RecordingDC::Op& op) {
    using platform::ui::RecordingDC;
    InkBox box;
    if (op.kind != RecordingDC::OpKind::Text) {
        for (const platform::ui::PointD& p : op.points) box.Add(p.x, p.y);
        return box;
    }
    const double em = op.fontSize;
    const double length = static_cast<double>(op.text.size()) * RecordingDC::kAdvancePerEm * em;
    const double turn = op.angle * std::acos(-1.0) / 180.0;  // counter-clockwise on the page
    const double alongX = std::cos(turn), alongY = -std::sin(turn);
    const double downX = std::sin(turn), downY = std::cos(turn);  // toward the letters' feet
    for (const double along : {0.0, length}) {
        for (const double down : {-RecordingDC::kAscentPerEm * em, RecordingDC::kDescentPerEm * em})
            box.Add(op.points[0].x + along * alongX + down * downX,
                    op.points[0].y + along * alongY + down * downY);
    }
    return box;
}

}  // namespace kordel::test
