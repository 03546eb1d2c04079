// Points in the plane of a girder section and the questions the section rules of the design
// (outline_rules.h, agreement_rules.h), the section generator's checks and the analysis ask of
// an outline: how far a point lies from an edge, whether it lies inside the outline, and how wide
// the section is at a height.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "document/model_limits.h"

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

/// The edges of a polygon that a horizontal line can cross, its level edges left out, so that
/// the widths of the many slices through one outline read it once. Points beyond
/// kMaxOutlinePoints are not read; fewer than three points have no edges.
class PolygonEdges {
  public:
    PolygonEdges(int count, const double (*points)[2]) {
        if (count < 3) return;
        count = std::min(count, kMaxOutlinePoints);
        for (int k = 0; k < count; ++k) {
            const double* a = points[k];
            const double* b = points[k + 1 < count ? k + 1 : 0];
            if (a[kPointY] == b[kPointY]) continue;  // a level edge runs along the line
            m_edges[m_count++] = {a[kPointY], b[kPointY], a[kPointX], b[kPointX] - a[kPointX],
                                  b[kPointY] - a[kPointY]};
        }
    }

    /// True for a polygon no horizontal line crosses: fewer than three points, or all at one
    /// height. Its width is 0 everywhere.
    bool Empty() const { return m_count == 0; }

    /// The width at height `y`: the crossings of the line in increasing x, summed in pairs.
    double WidthAt(double y) const {
        int all[kMaxOutlinePoints];
        for (int k = 0; k < m_count; ++k) all[k] = k;
        return WidthOf(all, m_count, y);
    }

    /// The widths of one outline at many heights, as WidthAt gives them to rounding: within a
    /// band between two vertex heights the line crosses the same edges in the same order, and
    /// the width is linear in the height. The band of the last height is kept, so heights taken
    /// in increasing order (the slices of a region) cost a multiply-add each.
    class Sweep {
      public:
        explicit Sweep(const PolygonEdges& edges) : m_edges(edges) {}

        double WidthAt(double y) {
            if (!(m_lo <= y && y < m_hi)) {
                if (!std::isfinite(y)) return 0.0;  // as WidthAt: no edge crosses there
                Enter(y);
            }
            return m_w0 + m_slope * (y - m_lo);
        }

      private:
        // The band of vertex heights [m_lo, m_hi) holding `y` (the line at any height of the
        // band crosses the same edges), and the width's linear form over it.
        void Enter(double y) {
            m_lo = -HUGE_VAL;
            m_hi = HUGE_VAL;
            int crossing[kMaxOutlinePoints];
            int count = 0;
            for (int k = 0; k < m_edges.m_count; ++k) {
                const Edge& e = m_edges.m_edges[k];
                for (const double v : {e.ya, e.yb}) {
                    if (v <= y)
                        m_lo = std::max(m_lo, v);
                    else
                        m_hi = std::min(m_hi, v);
                }
                if (Crosses(e, y)) crossing[count++] = k;
            }
            // Below or above the outline no edge is crossed: no width, up to the next vertex.
            if (count == 0) {
                m_w0 = m_slope = 0.0;
                if (!std::isfinite(m_lo)) m_lo = y;
                return;
            }
            m_w0 = m_edges.WidthOf(crossing, count, m_lo);
            const double mid = 0.5 * (m_lo + m_hi);
            m_slope = (m_edges.WidthOf(crossing, count, mid) - m_w0) / (mid - m_lo);
        }

        const PolygonEdges& m_edges;
        double m_lo = 0.0;     ///< the band's lowest height, in
        double m_hi = 0.0;     ///< the height above it where the next vertex lies, in
        double m_w0 = 0.0;     ///< the width at m_lo, in
        double m_slope = 0.0;  ///< its change per inch of height
    };

  private:
    struct Edge {
        double ya;  ///< height of the edge's first end, in
        double yb;  ///< height of its second end, in
        double xa;  ///< x of its first end, in
        double dx;  ///< x of the second end less x of the first, in
        double dy;  ///< yb - ya, never 0, in
    };

    // Half-open in y, so that a line through a vertex meets its two edges once in all.
    static bool Crosses(const Edge& e, double y) {
        return (e.ya <= y && y < e.yb) || (e.yb <= y && y < e.ya);
    }

    // The width at `y` of the `count` edges `which`: the crossings in increasing x, in pairs.
    double WidthOf(const int* which, int count, double y) const {
        double xs[kMaxOutlinePoints];
        int m = 0;
        for (int k = 0; k < count; ++k) {
            const Edge& e = m_edges[which[k]];
            if (!Crosses(e, y)) continue;
            const double x = e.xa + (y - e.ya) * e.dx / e.dy;
            int i = m++;
            for (; i > 0 && xs[i - 1] > x; --i) xs[i] = xs[i - 1];
            xs[i] = x;
        }
        double w = 0.0;
        for (int k = 0; k + 1 < m; k += 2) w += xs[k + 1] - xs[k];
        return w;
    }

    Edge m_edges[kMaxOutlinePoints];
    int m_count = 0;
};

/// The width of a section at height `y`: its outline's (`outline`) less its polygonal void's
/// (`hole`) and the chords of its `circleCount` circular voids ([void][x, y, r]) there. The
/// outline and the void are PolygonEdges, or their Sweeps.
template <typename Outline, typename Hole>
double NetWidthAt(Outline&& outline, Hole&& hole, const double (*circles)[kCircularVoidValueCount],
                  int circleCount, double y) {
    double w = outline.WidthAt(y) - hole.WidthAt(y);
    for (int k = 0; k < std::clamp(circleCount, 0, kMaxCircularVoids); ++k) {
        const double* c = circles[k];
        const double dy = y - c[kVoidCentreY];
        const double r = c[kVoidRadius];
        if (std::abs(dy) < r) w -= 2.0 * std::sqrt(r * r - dy * dy);
    }
    return w;
}

}  // namespace kordel
