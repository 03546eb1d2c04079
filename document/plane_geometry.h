// Points in the plane of a girder section and the two questions both the section rules of the
// design (outline_rules.h) and the section generator's checks ask of an outline: how far a point
// lies from an edge, and whether it lies inside the outline.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace kordel {

/// A point of a section, in its units: x across the section, y up from the bottom.
struct PlanePoint {
    double x;
    double y;
};

/// Distance from `q` to the segment a-b.
inline double DistanceToSegment(PlanePoint a, PlanePoint b, PlanePoint q) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

/// True when `q` lies inside the polygon by the even-odd rule: the edges from each point to the
/// next and from the last back to the first (a chain that repeats its first point last closes on
/// an edge of no length, which crosses nothing). A point on an edge may count either way.
inline bool EvenOddInside(std::span<const PlanePoint> polygon, PlanePoint q) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint a = polygon[i];
        const PlanePoint b = polygon[(i + 1) % n];
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// True where an outline of `count` points ([point][x, y]) of three or more ends away from its
/// first point: the outline is closed all the same, and a drawing that chains its points adds the
/// side from the last back to the first.
inline bool OutlineEndsAwayFromItsStart(const double (*points)[2], int count) {
    if (points == nullptr || count < 3) return false;
    return points[count - 1][0] != points[0][0] || points[count - 1][1] != points[0][1];
}

}  // namespace kordel
