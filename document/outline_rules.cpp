#include "document/outline_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/model_section.h"
#include "document/plane_geometry.h"
#include "document/quantity_bounds.h"

namespace kordel {

namespace {

/// Lengths agree within this much, in: coordinates are typed to a thousandth and converted from
/// metres in a metric design.
constexpr double kTouch = 1e-6;

using Point = PlanePoint;

/// A polygon's points with repeats removed (consecutive ones, and a last one that closes it on
/// the first).
std::vector<Point> Polygon(const double (*points)[kPointValueCount], int count) {
    std::vector<Point> p;
    for (int i = 0; i < std::clamp(count, 0, kMaxOutlinePoints); ++i) {
        const Point q{points[i][kPointX], points[i][kPointY]};
        if (!p.empty() && std::fabs(q.x - p.back().x) <= kTouch &&
            std::fabs(q.y - p.back().y) <= kTouch)
            continue;
        p.push_back(q);
    }
    while (p.size() > 1 && std::fabs(p.front().x - p.back().x) <= kTouch &&
           std::fabs(p.front().y - p.back().y) <= kTouch)
        p.pop_back();
    return p;
}

double Area(const std::vector<Point>& p) {
    double twice = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

/// The side of c from the line a-b: positive left, negative right, 0 on it (within round-off).
int Side(const Point& a, const Point& b, const Point& c) {
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const double scale = std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), std::fabs(c.x - a.x),
                                   std::fabs(c.y - a.y), 1.0});
    if (std::fabs(cross) <= kTouch * scale) return 0;
    return cross > 0 ? 1 : -1;
}

/// Segments a-b and c-d cross: each has the ends of the other on its two sides (touching at a
/// point or running along each other is no crossing).
bool Cross(const Point& a, const Point& b, const Point& c, const Point& d) {
    const int s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
    return s1 * s2 < 0 && s3 * s4 < 0;
}

/// The first two edges of `p` (from their first points, counted from 1) that cross.
std::optional<std::pair<int, int>> SelfCrossing(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (Cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return std::pair{static_cast<int>(i) + 1, static_cast<int>(j) + 1};
        }
    }
    return std::nullopt;
}

/// Whether the polygons' edges cross one another.
bool EdgesCross(const std::vector<Point>& p, const std::vector<Point>& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) {
            if (Cross(p[i], p[(i + 1) % p.size()], q[j], q[(j + 1) % q.size()])) return true;
        }
    }
    return false;
}

/// The nearest distance from c to the edges of `p`.
double DistanceToEdges(const std::vector<Point>& p, const Point& c) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < p.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p[i], p[(i + 1) % p.size()], c));
    return nearest;
}

/// c inside `p` or on its edges.
bool Within(const std::vector<Point>& p, const Point& c) {
    return DistanceToEdges(p, c) <= kTouch || EvenOddInside(p, c);
}

/// c strictly inside `p`, off its edges.
bool StrictlyInside(const std::vector<Point>& p, const Point& c) {
    return Within(p, c) && DistanceToEdges(p, c) > kTouch;
}

/// Words of lengths in the units the design shows.
class Words {
  public:
    explicit Words(bool metric) : m_metric(metric) {}
    std::string Length(double in) const {
        return m_metric ? FormatNumber(in * 0.0254) + " m" : FormatNumber(in) + " in";
    }
    std::string At(const Point& p) const { return "(" + Length(p.x) + ", " + Length(p.y) + ")"; }

  private:
    bool m_metric;
};

RuleFault Fault(std::string reason) {
    return RuleFault{std::move(reason), kSectionRuleCoordinates};
}

/// The rules of one polygon: `what` ("The outline", "The void") at least three points, an
/// area, no crossing edges.
std::optional<RuleFault> PolygonFault(const char* what, const std::vector<Point>& p, int count) {
    if (p.size() < 3)
        return Fault(std::string(what) + " has " + std::to_string(count) +
                     (count == 1 ? " point" : " points") +
                     " of its own; it is a polygon of at least three points.");
    if (const auto crossing = SelfCrossing(p))
        return Fault(std::string(what) + " crosses itself: its edge from point " +
                     std::to_string(crossing->first) + " crosses its edge from point " +
                     std::to_string(crossing->second) + ": an outline goes round once.");
    if (std::fabs(Area(p)) <= kTouch)
        return Fault(std::string(what) + " encloses no area: its points lie on one line.");
    return std::nullopt;
}

}  // namespace

std::optional<RuleFault> OutlineFault(const SectionModel& s, bool metric) {
    const Words w(metric);
    const int outlineCount = std::clamp(s.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    const int voidCount = std::clamp(s.m_nVoidPointCount, 0, kMaxOutlinePoints);
    const int circles = std::clamp(s.m_nCircularVoidCount, 0, kMaxCircularVoids);
    const std::vector<Point> outline = Polygon(s.m_adOutline, outlineCount);
    const std::vector<Point> hole = Polygon(s.m_adVoidOutline, voidCount);

    if (outlineCount == 0) {
        if (voidCount > 0 || circles > 0)
            return Fault("The section has voids but no outline: a void lies within the outline.");
        return std::nullopt;  // properties typed with no shape
    }
    if (auto f = PolygonFault("The outline", outline, outlineCount)) return f;
    if (voidCount > 0) {
        if (auto f = PolygonFault("The void", hole, voidCount)) return f;
        for (std::size_t i = 0; i < hole.size(); ++i) {
            if (!Within(outline, hole[i]))
                return Fault("Void point " + std::to_string(i + 1) + " at " + w.At(hole[i]) +
                             " lies outside the outline: a void lies within the outline.");
        }
        if (EdgesCross(outline, hole))
            return Fault("The void crosses the outline: a void lies within the outline.");
    }
    for (int c = 0; c < circles; ++c) {
        const double* v = s.m_adCircularVoid[c];
        const Point centre{v[kVoidCentreX], v[kVoidCentreY]};
        const double r = v[kVoidRadius];
        const std::string circle = "Circular void " + std::to_string(c + 1) + " at " +
                                   w.At(centre) + ", radius " + w.Length(r) + ",";
        if (!(r > 0)) return Fault(circle + " has no size: a circular void has a radius.");
        if (!StrictlyInside(outline, centre) || DistanceToEdges(outline, centre) < r - kTouch)
            return Fault(circle + " reaches outside the outline: a void lies within the outline.");
        if (!hole.empty() && (Within(hole, centre) || DistanceToEdges(hole, centre) < r - kTouch))
            return Fault(circle + " overlaps the void: the voids lie apart.");
        for (int k = 0; k < c; ++k) {
            const double* u = s.m_adCircularVoid[k];
            const double apart = std::hypot(u[kVoidCentreX] - centre.x, u[kVoidCentreY] - centre.y);
            if (apart < u[kVoidRadius] + r - kTouch)
                return Fault(circle + " overlaps circular void " + std::to_string(k + 1) +
                             ": the voids lie apart.");
        }
    }
    return std::nullopt;
}

}  // namespace kordel
