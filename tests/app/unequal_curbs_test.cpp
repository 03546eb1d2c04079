// An exterior girder whose two curbs stand unequally far in from the deck's edges (a barrier on
// its side, a sidewalk on the other, or a sidewalk on its side): the design opens in the desktop
// program, analyses with the de entered and prints, and its distribution factors take that de.
#include <gtest/gtest.h>

#include <string>

#include "document/agreement_rules.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

/// Example 1 as the exterior girder of a bridge 42 ft wide and 36.5 ft curb to curb: a 1.5 ft
/// barrier on the girder's side and a 4 ft sidewalk on the other (42 - 1.5 - 4 = 36.5), the
/// girder's centre line 3 ft in (the overhang) and its web on that line, so de = 3 - 1.5 = 1.5 ft.
void UnequalCurbs(CKordelDoc& d) {
    d.m_nCurrentGirder = 1;
    d.m_nGirderLocation = kGirderExterior;
    d.m_dCurbToCurb = 36.5;
    d.m_dDe = 1.5;
}

class UnequalCurbsTest : public DesktopTest {};

TEST_F(UnequalCurbsTest, AnExteriorGirderBesideABarrierOpensAnalysesWithItsDeAndPrints) {
    ASSERT_TRUE(Start());
    auto design = Example(1, kUnitsUS, UnequalCurbs);
    const std::string path = WriteDesignFile(*design, "unequal_curbs.kdx");
    NewDesign();
    Open(path);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Doc()->m_dDe, 1.5);
    EXPECT_EQ(Doc()->m_dCurbToCurb, 36.5);

    // The interior girder's factor, LRFD Table 4.6.2.2.2b-1, two or more lanes, of example 1:
    // S = 9 ft, L = 105 ft, ts = 8 in; eg = (72 - 36.6) + 8 / 2 = 39.4 in; n = Eg / Ed =
    // sqrt(6 / 4) = 1.224745 (girder and deck of one unit weight, f'c 6 and 4 ksi);
    // Kg = 1.224745 (545894 + 767 x 39.4^2) = 1.224745 x 1736554.12 = 2126835.75 in4;
    // Kg / (12 L ts^3) = 2126835.75 / (12 x 105 x 512) = 3.296806;
    // g = 0.075 + (9 / 9.5)^0.6 (9 / 105)^0.2 3.296806^0.1
    //   = 0.075 + 0.968080 x 0.611802 x 1.126703 = 0.742316.
    // The exterior girder's, Table 4.6.2.2.2d-1, with the three lanes set: e = 0.77 + de / 9.1 =
    // 0.77 + 1.5 / 9.1 = 0.934835, g = e x 0.742316 = 0.693943. One lane, the lever rule with
    // the curb de + web location = 1.5 ft from the girder's centre line: S + de = 10.5 ft > 8 ft
    // puts both wheels in the bay, 1.2 (S + de - 5) / S = 1.2 x 5.5 / 9 = 0.733333, which
    // governs. (The de of curbs equally far in, 3 - (42 - 36.5) / 2 = 0.25 ft, would give
    // e = 0.797473, 0.591976 with the lanes set and 1.2 x 4.25 / 9 = 0.566667 with one: 0.591976,
    // 19 % less.)
    EXPECT_NEAR(Doc()->m_adDfKgTerms[kDfKg], 2126835.75, 0.01);
    EXPECT_NEAR(Doc()->m_adDfWork[kDfWorkMomentE], 0.934835, 1e-6);
    EXPECT_NEAR(Doc()->m_adDfMomentByLanes[kDfLanesAsSet] / Doc()->m_adDfWork[kDfWorkMomentE],
                0.742316, 1e-6);
    EXPECT_NEAR(Doc()->m_adDfMomentByLanes[kDfLanesAsSet], 0.693943, 1e-6);
    EXPECT_NEAR(Doc()->m_adDfMomentByLanes[kDfOneLane], 0.733333, 1e-6);
    EXPECT_NEAR(Doc()->m_dDfMoment, 0.733333, 1e-6);

    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    EXPECT_EQ(toolkit.PrintJobs().size(), 1u);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(UnequalCurbsTest, TheLeverRuleTakesTheCurbItsDePlaces) {
    // The fatigue factor of the exterior girder is the lever rule's for one lane, without the
    // multiple presence: the curb de + web location (0) from the girder's centre line.
    // de 1.5 ft: S + de = 10.5 ft > 8 ft, (9 + 1.5 - 5) / 9; de 0.25 ft (the curbs equally far
    // in): (9 + 0.25 - 5) / 9; de -2.5 ft (the curb 5.5 ft in, all the room): S + de = 6.5 ft,
    // the outer wheel alone, (9 - 2.5 - 2) / (2 x 9).
    const struct {
        double de, fatigue;
    } cases[] = {{1.5, 5.5 / 9.0}, {0.25, 4.25 / 9.0}, {-2.5, 4.5 / 18.0}};
    for (const auto& c : cases) {
        auto doc = Example(1, kUnitsUS, [&c](CKordelDoc& d) {
            UnequalCurbs(d);
            d.m_dDe = c.de;
        });
        EXPECT_NEAR(doc->m_dDfFatigue, c.fatigue, 1e-9) << "de " << c.de;
    }
}

// A girder under a wide sidewalk (example 1 as GirderUnderASidewalk builds it: five girders at
// 6 ft, the curb on its side far inside it) opens, analyses and prints, in US and metric units:
// with one lane at de -8.5 ft the outer wheel, 2 ft inside the curb, stands 10.5 ft in, past the
// next girder at 6 ft; the lever rule gives the girder none of the lane (once 1.2 x (6 - 8.5 -
// 2) / 12 = -0.45, and the file was refused as no girder). Two lanes at de -4.5 ft: the wheel
// 6.5 ft in, none again. The line falls at de = 2 - S = -4 ft: at -3.99 ft the wheel stands
// 0.01 ft short of the next girder, 0.01 / 12 = 0.000833 lanes, 1.2 x that = 0.001 with one
// lane loaded (which governs); at -4.01 ft, none.
TEST_F(UnequalCurbsTest, AGirderUnderAWideSidewalkOpensAnalysesWithItsShareAndPrints) {
    ASSERT_TRUE(Start());
    const struct {
        int lanes;
        double de, moment, fatigue;
    } cases[] = {{1, -8.5, 0.0, 0.0},
                 {2, -4.5, 0.0, 0.0},
                 {2, -3.99, 1.2 * 0.01 / 12.0, 0.01 / 12.0},
                 {2, -4.01, 0.0, 0.0}};
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "units " << units << ", lanes " << c.lanes << ", de " << c.de);
            auto design = Example(1, units, [&c](CKordelDoc& d) {
                GirderUnderASidewalk(d, c.lanes);
                d.m_dDe = c.de;
            });
            const std::string path = WriteDesignFile(*design, "sidewalk.kdx");
            NewDesign();
            Open(path);
            ASSERT_NE(Doc(), nullptr);
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
            EXPECT_EQ(Doc()->m_nUnits, units);
            EXPECT_NEAR(Doc()->m_dDfMoment, c.moment, 1e-12);
            EXPECT_NEAR(Doc()->m_dDfShear, c.moment, 1e-12);
            EXPECT_NEAR(Doc()->m_dDfFatigue, c.fatigue, 1e-12);
            EXPECT_EQ(Doc()->m_anDfLeverRuleFlags[kDfFamilyMoment], 1);
            EXPECT_EQ(Doc()->m_nDfDeBeyondE, kDfELimitsIBeam);
            ASSERT_TRUE(Choose(ID_FILE_PRINT));
            EXPECT_TRUE(Messages().empty()) << Messages().front();
        }
    }
    EXPECT_EQ(toolkit.PrintJobs().size(), 8u);
}

}  // namespace
}  // namespace kordel::test
