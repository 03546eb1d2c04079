// The service checks judged once for every report: the stresses of the marked rows of the tables
// at release and final, each with its mark, the tendon stresses and the live-load deflection.
#include "engine/checks/service_checks.h"

#include <limits>

#include "test_support.h"

namespace kordel::test {
namespace {

using ServiceChecksTest = EngineTest;

/// The column of station `s` among `columns`; -1 where none is.
int ColumnOf(const StressColumns& columns, int s) {
    for (int c = 0; c < columns.count; ++c)
        if (columns.column[c].station == s) return c;
    return -1;
}

// Example 1 with stresses put in its results on either side of each limit: a release tension
// over the bonded reinforcement sized there is a reminder ('*'), one beyond even the limit with
// that steel fails ('#'), in either fibre; a final top row checks compression only, a bottom row
// both limits; the worst is the stress farthest beyond the limit it breaks.
TEST_F(ServiceChecksTest, EachStressIsMarkedAsItsRowJudgesIt) {
    auto d = Example(1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double withSteel = d->m_adAllowableStress[kAllowReleaseTensionWithSteel];  // ksi
    const double tension = d->m_dAllowReleaseTension;
    const double compression = d->m_dAllowReleaseCompression;
    const double permanent = d->m_dAllowFinalCompressionPermanent;
    // Every marked stress within its limits first.
    for (int s = 0; s < kStationCount; ++s) {
        for (int g = 0; g < kServiceCombinationCount; ++g) {
            d->m_aServiceStress[s][g][kServiceTop] = 0.5;
            d->m_aServiceStress[s][g][kServiceBottom] = 0.5;
        }
        d->m_adReleaseTensionSteel[s] = 0.0;
    }
    struct Case {
        int combination;
        int fibre;
        int station;
        double stress;  // ksi
        double steel;   // in2 of bonded reinforcement sized there (release)
        char mark;
        bool bondedSteel;
    };
    const Case cases[] = {
        {kServiceRelease, kServiceTop, 102, tension - 0.01, 0.5, '*', true},
        {kServiceRelease, kServiceTop, 10, tension - 0.01, 0.0, '*', false},    // no steel
        {kServiceRelease, kServiceTop, 20, withSteel - 0.01, 0.5, '#', false},  // beyond it
        {kServiceRelease, kServiceBottom, 30, withSteel - 0.01, 0.0, '#', false},
        {kServiceRelease, kServiceBottom, 50, compression, 0.0, '*', false},  // on the limit
        {kServiceRelease, kServiceBottom, 60, nan, 0.0, '*', false},
        {kServicePermanent, kServiceTop, 40, -5.0, 0.0, ' ', false},  // tension not checked
        {kServicePermanent, kServiceTop, 50, permanent + 0.2, 0.0, '*', false},
        {kServicePermanent, kServiceBottom, 70, d->m_dAllowFinalTensionPermanent - 0.3, 0.0, '*',
         false},
        {kServicePermanent, kServiceBottom, 80, permanent + 0.1, 0.0, '*', false},
    };
    for (const Case& c : cases) {
        d->m_aServiceStress[c.station][c.combination][c.fibre] = c.stress;
        if (c.combination == kServiceRelease && c.fibre == kServiceTop)
            d->m_adReleaseTensionSteel[c.station] = c.steel;
    }
    const ServiceStressJudgement j = JudgeServiceStresses(*d);
    for (const Case& c : cases) {
        const int row = c.combination == kServiceRelease
                            ? (c.fibre == kServiceTop ? kRowReleaseTop : kRowReleaseBottom)
                            : (c.fibre == kServiceTop ? kRowPermanentTop : kRowPermanentBottom);
        const JudgedStress* s = j.At(row, c.station);
        ASSERT_NE(s, nullptr) << c.station;
        EXPECT_EQ(s->mark, c.mark) << "row " << row << " at " << c.station << ": " << c.stress;
        EXPECT_EQ(s->bondedSteel, c.bondedSteel) << "row " << row << " at " << c.station;
    }
    EXPECT_EQ(j.row[kRowReleaseTop].failing, 2);
    EXPECT_EQ(j.row[kRowReleaseTop].bondedSteel, 1);
    EXPECT_EQ(j.row[kRowReleaseBottom].failing, 3);
    EXPECT_EQ(j.row[kRowPermanentTop].failing, 1);
    EXPECT_EQ(j.row[kRowPermanentBottom].failing, 2);
    EXPECT_EQ(j.Failing(), 8);
    EXPECT_EQ(j.BondedSteel(), 1);
    // The worst: the value that is no number at release; -0.3 ksi beyond the tension limit
    // before 0.1 ksi beyond the compression limit at final.
    EXPECT_EQ(j.ColumnsOf(kRowReleaseBottom).column[j.row[kRowReleaseBottom].worst].station, 60);
    EXPECT_EQ(j.row[kRowPermanentBottom].worst, ColumnOf(j.finalColumns, 70));
    // A simple span has no negative envelope; its rows are not judged.
    EXPECT_FALSE(j.row[kRowHalfNegativeBottom].judged);
    EXPECT_EQ(j.At(kRowAllNegativeBottom, 50), nullptr);

    // Where the stripping tables hold the stresses at release, the long form prints no release
    // table: its stresses are still judged (the short form prints them), not counted.
    d->m_bCheckStripping = 1;
    const ServiceStressJudgement stripping = JudgeServiceStresses(*d);
    EXPECT_EQ(stripping.row[kRowReleaseBottom].failing, 3);
    EXPECT_EQ(stripping.Failing(), 3);
    EXPECT_EQ(stripping.BondedSteel(), 0);
}

// The tendon stresses of example 4 (post-tensioned, its tendon losses computed): after seating
// both anchorages are past 0.70 fpu (190.4 and 190.6 ksi against 189.0 ksi); the other four
// places pass. A pretensioned girder has no such check.
TEST_F(ServiceChecksTest, TendonStressesPastTheirLimits) {
    auto d = Example(4);
    const TendonStressJudgement t = JudgeTendonStresses(*d);
    ASSERT_TRUE(t.checked);
    EXPECT_EQ(t.Judged(), 6);
    EXPECT_EQ(t.Marked(), 2);
    EXPECT_TRUE(t.place[kTendonLeftAnchorage].past);
    EXPECT_TRUE(t.place[kTendonRightAnchorage].past);
    EXPECT_NEAR(t.place[kTendonLeftAnchorage].limit, 189.0, 0.05);
    EXPECT_FALSE(JudgeTendonStresses(*Example(1)).checked);
}

// The live-load deflection of example 1's vehicle against its limit: it passes L/800, fails a
// limit of twice its own span ratio, and is no check under the Standard Specifications.
TEST_F(ServiceChecksTest, LiveLoadDeflectionAgainstItsLimit) {
    auto d = Example(1);
    JudgedDeflection v = JudgeLiveLoadDeflection(*d).vehicle[0];
    ASSERT_TRUE(v.judged);
    EXPECT_FALSE(v.fails);
    EXPECT_NEAR(v.ratio, d->m_dDesignSpan * 12.0 / v.controlling, 1e-9);
    d->m_dDeflLimitRatio = 2.0 * v.ratio;
    v = JudgeLiveLoadDeflection(*d).vehicle[0];
    EXPECT_TRUE(v.fails);
    EXPECT_FALSE(JudgeLiveLoadDeflection(*d).vehicle[1].judged);  // no second vehicle
    UseStandardSpecifications(*d);
    EXPECT_FALSE(JudgeLiveLoadDeflection(*d).vehicle[0].judged);
}

}  // namespace
}  // namespace kordel::test
