#include "document/outline_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "document/model_section.h"
#include "document/plane_geometry.h"
#include "document/quantity_bounds.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

/// Lengths agree within this much, in: coordinates are typed to a thousandth and converted from
/// metres in a metric design.
constexpr double kTouch = 1e-6;

using Point = PlanePoint;

/// One corner of a polygon and its place in the list as typed, counted from 1.
struct Corner {
    Point at;
    int number;
};

bool Same(const Point& a, const Point& b) {
    return std::fabs(a.x - b.x) <= kTouch && std::fabs(a.y - b.y) <= kTouch;
}

/// A polygon's corners: a point equal to the one before it is the same corner, and so is a last
/// point that repeats the first (the polygon is closed whether or not it is repeated).
std::vector<Corner> Corners(const double (*points)[kPointValueCount], int count) {
    std::vector<Corner> c;
    for (int i = 0; i < std::clamp(count, 0, kMaxOutlinePoints); ++i) {
        const Point q{points[i][kPointX], points[i][kPointY]};
        if (!c.empty() && Same(q, c.back().at)) continue;
        c.push_back({q, i + 1});
    }
    while (c.size() > 1 && Same(c.front().at, c.back().at)) c.pop_back();
    return c;
}

std::vector<Point> Points(const std::vector<Corner>& corners) {
    std::vector<Point> p;
    for (const Corner& c : corners) p.push_back(c.at);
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

/// The first corner of `c` that comes back to an earlier one: (earlier, later).
std::optional<std::pair<Corner, Corner>> Revisit(const std::vector<Corner>& c) {
    for (std::size_t j = 1; j < c.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (Same(c[i].at, c[j].at)) return std::pair{c[i], c[j]};
        }
    }
    return std::nullopt;
}

/// The first corner of `c` at which the polygon turns straight back along the edge it came by.
std::optional<Corner> RunsBack(const std::vector<Corner>& c) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = c[(i + n - 1) % n].at;
        const Point& b = c[i].at;
        const Point& d = c[(i + 1) % n].at;
        const double dot = (b.x - a.x) * (d.x - b.x) + (b.y - a.y) * (d.y - b.y);
        if (Side(a, b, d) == 0 && dot < 0) return c[i];
    }
    return std::nullopt;
}

/// The first two edges of `c` (by the numbers of their first points) that cross.
std::optional<std::pair<int, int>> SelfCrossing(const std::vector<Corner>& c) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (Cross(c[i].at, c[(i + 1) % n].at, c[j].at, c[(j + 1) % n].at))
                return std::pair{c[i].number, c[j].number};
        }
    }
    return std::nullopt;
}

/// The turns of the polygon `p`: the sum of its turning angles at the corners, in whole turns
/// (+1 once round counter-clockwise, -1 clockwise). A polygon that turns straight back at a
/// corner has no turning angle there; RunsBack refuses it first.
int Turns(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    double total = 0.0;  // rad
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = p[(i + n - 1) % n];
        const Point& b = p[i];
        const Point& d = p[(i + 1) % n];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - b.x, vy = d.y - b.y;
        total += std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    }
    return static_cast<int>(std::lround(total / (2.0 * std::numbers::pi)));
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
    std::string At(const Point& p) const {
        return Format("(%s, %s)", Length(p.x).c_str(), Length(p.y).c_str());
    }

  private:
    bool m_metric;
};

RuleFault Fault(std::string reason) {
    return RuleFault{std::move(reason), kSectionRuleCoordinates};
}

/// The rules of one polygon, `what` ("The outline", "The void") as typed, `count` points: at
/// least three corners, each met once, no edge crossing another, an area, no edge turning back
/// over the one before, and once round.
std::optional<RuleFault> PolygonFault(const char* what, const std::vector<Corner>& c, int count,
                                      const Words& w) {
    const std::string it(what);
    if (c.size() < 3)
        return Fault(it + " has " + std::to_string(count) + (count == 1 ? " point" : " points") +
                     " of its own; it is a polygon of at least three points.");
    if (const auto again = Revisit(c))
        return Fault(it + " comes back to its point " + std::to_string(again->first.number) +
                     " at " + w.At(again->first.at) + " at point " +
                     std::to_string(again->second.number) +
                     ": an outline goes round once, and only its last point may repeat its "
                     "first.");
    if (const auto crossing = SelfCrossing(c))
        return Fault(it + " crosses itself: its edge from point " +
                     std::to_string(crossing->first) + " crosses its edge from point " +
                     std::to_string(crossing->second) + ": an outline goes round once.");
    const std::vector<Point> p = Points(c);
    if (std::fabs(Area(p)) <= kTouch)
        return Fault(it + " encloses no area: its points lie on one line.");
    if (const auto back = RunsBack(c))
        return Fault(it + " turns back along its own edge at point " +
                     std::to_string(back->number) + " at " + w.At(back->at) +
                     ": an outline goes round once.");
    if (const int turns = std::abs(Turns(p)); turns != 1)
        return Fault(it + " turns through " + std::to_string(360 * turns) +
                     " degrees in all: it goes round " + std::to_string(turns) +
                     " times, and an outline goes round once.");
    return std::nullopt;
}

}  // namespace

std::optional<RuleFault> OutlineFault(const SectionModel& s, bool metric) {
    const Words w(metric);
    const int outlineCount = std::clamp(s.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    const int voidCount = std::clamp(s.m_nVoidPointCount, 0, kMaxOutlinePoints);
    const int circles = std::clamp(s.m_nCircularVoidCount, 0, kMaxCircularVoids);
    const std::vector<Corner> outlineCorners = Corners(s.m_adOutline, outlineCount);
    const std::vector<Corner> holeCorners = Corners(s.m_adVoidOutline, voidCount);
    const std::vector<Point> outline = Points(outlineCorners);
    const std::vector<Point> hole = Points(holeCorners);

    if (outlineCount == 0) {
        if (voidCount > 0 || circles > 0)
            return Fault("The section has voids but no outline: a void lies within the outline.");
        return std::nullopt;  // properties typed with no shape
    }
    if (auto f = PolygonFault("The outline", outlineCorners, outlineCount, w)) return f;
    if (voidCount > 0) {
        if (auto f = PolygonFault("The void", holeCorners, voidCount, w)) return f;
        for (const Corner& c : holeCorners) {
            if (!Within(outline, c.at))
                return Fault("Void point " + std::to_string(c.number) + " at " + w.At(c.at) +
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
