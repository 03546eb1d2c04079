// A point list as the design holds one, built from a list of (x, y) pairs, for the tests of
// outlines and their plane properties.
#pragma once

#include <array>
#include <initializer_list>

#include "document/model_limits.h"

namespace kordel::test {

/// A point list as the document holds one: a count and fixed rows of (x, y), in.
struct Points {
    Points(std::initializer_list<std::array<double, 2>> points) {
        for (const auto& q : points) {
            p[n][kPointX] = q[0];
            p[n][kPointY] = q[1];
            ++n;
        }
    }
    int n = 0;
    double p[kMaxOutlinePoints][kPointValueCount] = {};
};

}  // namespace kordel::test
