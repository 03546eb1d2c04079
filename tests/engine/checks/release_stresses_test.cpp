// The release stresses the report prints: each marked as the report marks it, in the release
// table (its supports' columns among them where the girder overhangs them) and in the stripping
// cases, in both forms of the report and both unit systems.
#include "engine/checks/release_stresses.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/checks/release_marks.h"
#include "test_support.h"

namespace kordel::test {
namespace {

TEST(ReleaseStressesTest, ReleaseStressMarkedAsTheReportMarksIt) {
    // Limits -0.200 ksi without and -0.537 ksi with bonded reinforcement, 3.000 ksi compression;
    // the range is open, so a stress on a limit is beyond it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v;      // ksi
        double steel;  // in2 sized at the station
        ReleaseMark mark;
    };
    const Case cases[] = {
        {0.5, 0.0, ReleaseMark::None},
        {-0.1999, 0.0, ReleaseMark::None},
        {2.9999, 0.0, ReleaseMark::None},
        {-0.2, 0.0, ReleaseMark::Failing},  // no steel where the stress is
        {-0.2, 0.4, ReleaseMark::BondedSteel},
        {-0.3, 0.0, ReleaseMark::Failing},
        {-0.3, 0.4, ReleaseMark::BondedSteel},
        {-0.537, 0.4, ReleaseMark::BondedSteel},  // on the limit with steel: '*', not '#'
        {-0.538, 0.4, ReleaseMark::Failing},      // beyond it: '#'
        {3.0, 0.4, ReleaseMark::Failing},
        {3.5, 0.0, ReleaseMark::Failing},
        {nan, 0.4, ReleaseMark::Failing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseStressMark(c.v, -0.2, 3.0, -0.537, c.steel), c.mark)
            << c.v << " ksi, " << c.steel << " in2";
}

class PrintedReleaseStressesTest : public EngineTest {
  protected:
    /// The marks `form` of the report of `d` gives, with every mark shown.
    static std::vector<MarkedCheck> MarksOf(CKordelDoc& d, ReportForm form) {
        return form == ReportForm::Long ? MarkedChecks(d.MarkedReportLines()) : ShortFormMarks(d);
    }
};

// Example 1 in variants that mark release stresses in every table that prints them: its release
// tension limit -0.1 sqrt(5) = -0.224 ksi, which the top fibre at the transfer points passes
// (-0.256 ksi, a reminder of the bonded reinforcement sized there); with the stripping check,
// whose cases B to E on the lifting devices 9 ft in also mark the bottom there (3.135 ksi beyond
// 3.000 ksi), and with the devices 25 ft in, past 0.2L, where the stripping table prints them in
// a column of two decimals; and a 125 ft girder released on its 105 ft design span, 10 ft in
// from either end,
// whose release table prints the supports' columns. The engine's judgement of every release
// stress is the report's marks, in the long form and in the short one, US and metric.
TEST_F(PrintedReleaseStressesTest, EveryReleaseStressIsJudgedAsEachFormOfTheReportMarksIt) {
    struct Variant {
        const char* name;
        std::function<void(CKordelDoc&)> change;
        int strippingCells;  // stresses of the stripping cases
        int releaseCells;    // of the release table
    };
    const auto tight = [](CKordelDoc& d) {
        d.m_dReleaseTensionCoef = -0.1;
        d.m_nReleaseTensionLimit = 0;
    };
    const Variant variants[] = {
        {"release table", tight, 0, 26},
        {"stripping cases A to E",
         [&](CKordelDoc& d) {
             tight(d);
             d.m_bCheckStripping = 1;
         },
         5 * 26, 26},
        // The lifting devices 25 ft in, past 0.2L (21.5 ft from the end): the stripping table
        // prints them after it, in its narrow third column.
        {"lifting devices past 0.2L",
         [&](CKordelDoc& d) {
             tight(d);
             d.m_bCheckStripping = 1;
             d.m_dLiftSupportLeft = d.m_dLiftSupportRight = 25.0;
         },
         5 * 26, 26},
        {"released on its design span",
         [&](CKordelDoc& d) {
             tight(d);
             d.m_dGirderLength = 125.0;
             d.m_dReleaseSpan = 105.0;
         },
         0, 30},
        {"released on its design span, stripping",
         [&](CKordelDoc& d) {
             tight(d);
             d.m_dGirderLength = 125.0;
             d.m_dReleaseSpan = 105.0;
             d.m_bCheckStripping = 1;
         },
         5 * 26, 30},
    };
    for (const Variant& v : variants) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(std::string(v.name) + (units == kUnitsUS ? ", US" : ", metric"));
            auto doc = Example(1, units, v.change);
            int stripping = 0, release = 0;
            for (const PrintedReleaseStress& c : PrintedReleaseStresses(*doc))
                ++(c.table == kReleaseTable ? release : stripping);
            EXPECT_EQ(stripping, v.strippingCells);
            EXPECT_EQ(release, v.releaseCells);
            for (const ReportForm form : {ReportForm::Long, ReportForm::Short}) {
                const std::multiset<std::string> judged = JudgedReleaseMarks(*doc, form);
                EXPECT_FALSE(judged.empty());
                EXPECT_EQ(judged, ReportedReleaseMarks(MarksOf(*doc, form), form))
                    << (form == ReportForm::Long ? "long form" : "short form");
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
