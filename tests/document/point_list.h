// A point list as the design holds one, built from a list of (x, y) pairs, for the tests of
// outlines and their plane properties.
#pragma once

#include <array>
#include <initializer_list>
#include <type_traits>

#include "document/model_limits.h"

namespace kordel::test {

/// A point list as the document holds one: a count and fixed rows of (x, y), in.
struct Points {
    Points() = default;
    Points(std::initializer_list<std::array<double, 2>> points) {
        for (const auto& q : points) Add(q[0], q[1]);
    }
    void Add(double x, double y) {
        p[n][kPointX] = x;
        p[n][kPointY] = y;
        ++n;
    }
    int n = 0;
    double p[kMaxOutlinePoints][kPointValueCount] = {};
};

/// No circular voids, for the calls that take a list of them.
inline constexpr std::add_pointer_t<const double[kCircularVoidValueCount]> kNoCircles = nullptr;

}  // namespace kordel::test
