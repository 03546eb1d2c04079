// Ear clipping of the end faces: small polygons and random star-shaped outlines cut whole (the
// triangles inside, covering the area once, in whatever order the walk finds them), and
// polygons that cannot be cut.
#include "engine/core/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <vector>

namespace kordel {

void PrintTo(const Point2F& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

using Points = std::vector<Point2F>;

/// True when `p` lies strictly inside `polygon` (even-odd rule; a point on an edge is not).
bool StrictlyInside(const Points& polygon, Point2F p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2F a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// What a cut of a simple polygon of n corners must be, whatever order the walk takes: n - 2
/// counter-clockwise triangles, each on three of its corners and inside it, that together cover
/// exactly its area (so that none overlaps another).
void ExpectCutWhole(const Points& polygon, const Points& out) {
    const std::size_t n = polygon.size();
    ASSERT_EQ(out.size(), 3 * (n - 2));
    double covered = 0;
    for (std::size_t t = 0; t < out.size(); t += 3) {
        const Points triangle(out.begin() + static_cast<std::ptrdiff_t>(t),
                              out.begin() + static_cast<std::ptrdiff_t>(t) + 3);
        for (const Point2F& p : triangle)
            EXPECT_NE(std::find(polygon.begin(), polygon.end(), p), polygon.end())
                << "triangle " << t / 3 << " has a corner that is no corner of the polygon";
        const float a = PolygonSignedArea(triangle);
        EXPECT_GT(a, 0.0f) << "triangle " << t / 3;
        const Point2F centroid{(triangle[0].x + triangle[1].x + triangle[2].x) / 3,
                               (triangle[0].y + triangle[1].y + triangle[2].y) / 3};
        EXPECT_TRUE(StrictlyInside(polygon, centroid)) << "triangle " << t / 3 << " outside";
        covered += static_cast<double>(a);
    }
    const double area = std::abs(static_cast<double>(PolygonSignedArea(polygon)));
    EXPECT_NEAR(covered, area, 1e-4 * area);
}

TEST(Triangulation, SmallPolygonsAreCutWhole) {
    struct Case {
        const char* name;
        Points polygon;
    };
    const Case cases[] = {
        {"triangle counter-clockwise", {{0, 0}, {1, 0}, {0, 1}}},
        {"triangle clockwise", {{0, 0}, {0, 1}, {1, 0}}},
        {"unit square counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"unit square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        // No triangle may cover the notch at (1, 1).
        {"L-shaped hexagon", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        // A deep notch: an I-girder's half outline.
        {"I-shape", {{0, 0}, {6, 0}, {6, 1}, {4, 1}, {4, 5}, {6, 5}, {6, 6}, {0, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points out;
        EXPECT_TRUE(TriangulatePolygon(c.polygon, out));
        ExpectCutWhole(c.polygon, out);
    }
}

TEST(Triangulation, AFaceThatCannotBeCutGetsNoTriangles) {
    // Whatever the output held before stays, and nothing is added: a face is closed whole or
    // left open, never drawn as part of a fan.
    const Point2F kept{7, 7};
    struct Case {
        const char* name;
        Points polygon;
    };
    const Case cases[] = {
        // Every ear test fails: eight failed tests, then false.
        {"four collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"two points", {{0, 0}, {1, 1}}},
        // The repeated closing corner blocks every ear that has it as a corner: the walk clips
        // the ears away from it first, then stops with a partial fan.
        {"closing point repeated",
         {{0, 0}, {4, 0}, {4, 1}, {2, 2}, {4, 3}, {4, 4}, {0, 4}, {0, 0}}},
        // A bow tie crosses itself.
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points out{kept, kept, kept};
        EXPECT_FALSE(TriangulatePolygon(c.polygon, out));
        EXPECT_EQ(out, (Points{kept, kept, kept}));
    }
}

TEST(Triangulation, AreaAndPredicates) {
    const Points square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(PolygonSignedArea(square), 4.0f);
    EXPECT_EQ(PolygonSignedArea(Points(square.rbegin(), square.rend())), -4.0f);
    // On an edge and on a corner count as inside; just outside does not.
    EXPECT_TRUE(PointInTriangle(0, 0, 2, 0, 0, 2, 1, 1));
    EXPECT_TRUE(PointInTriangle(0, 0, 2, 0, 0, 2, 0, 0));
    EXPECT_FALSE(PointInTriangle(0, 0, 2, 0, 0, 2, 1.01f, 1.0f));
}

TEST(Triangulation, RandomStarShapedOutlinesAreCutWhole) {
    // Corners at increasing angles around the origin with random radii: a simple polygon that
    // the walk must cut into n - 2 counter-clockwise triangles covering exactly its area.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> radius(20.0f, 60.0f);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 3 + trial % 60;
        Points polygon;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * std::numbers::pi * k / n;
            const float r = radius(rng);
            polygon.push_back({static_cast<float>(static_cast<double>(r) * std::cos(angle)),
                               static_cast<float>(static_cast<double>(r) * std::sin(angle))});
        }
        if (trial % 2 == 1) polygon = Points(polygon.rbegin(), polygon.rend());
        SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(n) + " corners");
        Points out;
        ASSERT_TRUE(TriangulatePolygon(polygon, out));
        ExpectCutWhole(polygon, out);
    }
}

}  // namespace
}  // namespace kordel
