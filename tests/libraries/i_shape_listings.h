// A 12-point I section as a user may type it: from three starting points, each with and without
// its first point repeated at the end. Every listing is the same closed outline, so every one
// has the properties worked by hand below.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kordel::test {

/// The I: bottom flange 20 x 6, web 6 x 28, top flange 30 x 6; 40 in high, symmetric about
/// x = 0, its corners clockwise from the bottom left.
inline const std::array<std::array<double, 2>, 12> kIShapeCorners = {{{-10, 0},
                                                                      {-10, 6},
                                                                      {-3, 6},
                                                                      {-3, 34},
                                                                      {-15, 34},
                                                                      {-15, 40},
                                                                      {15, 40},
                                                                      {15, 34},
                                                                      {3, 34},
                                                                      {3, 6},
                                                                      {10, 6},
                                                                      {10, 0}}};

/// Its properties by its three rectangles.
struct IShapeProperties {
    /// 120 + 168 + 180 = 468 in2
    static constexpr double A = 468;
    /// (120 x 3 + 168 x 20 + 180 x 37) / 468 = 10380 / 468 = 22.179487 in
    static constexpr double ybxx = 10380.0 / 468.0;
    /// 20 x 6^3 / 12 + 120 x 19.179487^2 + 6 x 28^3 / 12 + 168 x 2.179487^2 + 30 x 6^3 / 12
    /// + 180 x 14.820513^2 = 360 + 44,141.6 + 10,976 + 798.0 + 540 + 39,537.3 = 96,352.923 in4
    static constexpr double Ixx = 96352.923076923;
    /// the centreline, 15 in from the leftmost point (x = -15)
    static constexpr double ybyy = 15;
    /// 6 x 20^3 / 12 + 28 x 6^3 / 12 + 6 x 30^3 / 12 = 4000 + 504 + 13,500 = 18,004 in4
    static constexpr double Iyy = 18004;
    /// 30 + 2 x (6 + 12 + 28 + 7 + 6) + 20 = 168 in round
    static constexpr double P = 168;
    /// 468 / 168 = 2.785714 in
    static constexpr double VS = 468.0 / 168.0;
};

struct IShapeListing {
    std::string name;
    std::vector<std::array<double, 2>> points;
};

/// The six listings: from (-10, 0), (3, 6) and (15, 40), without and with the first point
/// repeated at the end.
inline std::vector<IShapeListing> IShapeListings() {
    std::vector<IShapeListing> listings;
    for (const std::size_t start : {0u, 9u, 6u}) {
        const auto& first = kIShapeCorners[start];
        const std::string from = "from (" + std::to_string(static_cast<int>(first[0])) + ", " +
                                 std::to_string(static_cast<int>(first[1])) + ")";
        IShapeListing open{from + ", first point not repeated", {}};
        for (std::size_t k = 0; k < kIShapeCorners.size(); ++k)
            open.points.push_back(kIShapeCorners[(start + k) % kIShapeCorners.size()]);
        IShapeListing closed{from + ", first point repeated", open.points};
        closed.points.push_back(first);
        listings.push_back(open);
        listings.push_back(closed);
    }
    return listings;
}

}  // namespace kordel::test
