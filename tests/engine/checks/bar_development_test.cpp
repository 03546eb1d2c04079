// The development lengths of a bar of the design's bar table: its diameter and area, and the
// top-bar rule.
#include "engine/checks/bar_development.h"

#include <cmath>
#include <limits>

#include "test_support.h"

namespace kordel::test {
namespace {

TEST_F(EngineTest, DocumentFormsReadTheBarTableAndTheTopBarRule) {
    auto d = NewDoc();
    d->m_dSectionHeight = 72;
    d->m_nSpecEdition = 2;
    // #5 at exactly half the girder height (36 in) is a bottom bar: LRFD 15 in = 1.25 ft; just
    // above it a top bar: 15 x 1.4 = 21 in = 1.75 ft.
    const auto lengths = [&](double height, int size, bool lrfd) {
        d->m_nSpecification = lrfd ? kSpecLrfd : kSpecStandard;
        return BarDevelopmentLength(
            DesignBar(*d, height, size, kBarStraight, 60, 5, kConcreteNormalWeight, 1.0));
    };
    BarDevelopmentLengths L = lengths(36.0, 5, true);
    EXPECT_NEAR(L.tension, 1.25, 1e-12);
    EXPECT_NEAR(L.compression, 0.9375, 1e-12);
    EXPECT_NEAR(lengths(36.001, 5, true).tension, 1.75, 1e-12);
    // Standard form, #3 bottom and top: 12 in minimum either way (9 x 1.4 = 12.6 in on top).
    L = lengths(10, 3, false);
    EXPECT_NEAR(L.tension, 1.0, 1e-12);
    EXPECT_NEAR(L.compression, 8.0 / 12, 1e-12);
    EXPECT_NEAR(lengths(60, 3, false).tension, 12.6 / 12, 1e-12);
    // A size outside the table has no diameter and no area: the minimums.
    L = lengths(10, 40, false);
    EXPECT_TRUE(std::isfinite(L.tension));
    EXPECT_NEAR(L.compression, 8.0 / 12, 1e-12);
}

}  // namespace
}  // namespace kordel::test
