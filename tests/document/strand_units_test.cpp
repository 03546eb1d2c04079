#include "document/strand_units.h"

#include <gtest/gtest.h>

namespace kordel::test {
namespace {

TEST(StrandUnits, OnlyTheLengthsAreConvertedAndThoseLeftAsShownKeepTheirDigits) {
    // 6 in shows as 0.1524 m, which divided by 0.0254 is not 6 again to the last bit.
    ASSERT_NE(6.0 * 0.0254 / 0.0254, 6.0);
    const UnitExchange metric(kUnitsMetric);

    // A pair of strands 6 in up, 3 in out, debonded 5 ft at the ends, pulled to 0.75 fpu.
    const StrandGroup stored{{2, 6.0, 6.0, 5.0, 0.0, 0.75, 3.0}};
    StrandGroup shown = GroupIn(metric, stored);
    EXPECT_EQ(
        shown,
        (StrandGroup{{2, 6.0 * 0.0254, 6.0 * 0.0254, 5.0 * 0.3048, 0.0, 0.75, 3.0 * 0.0254}}));
    shown[kGroupDebondEnd] = 1.2;  // m typed
    StrandGroup back = stored;
    for (int v = 0; v < kStrandGroupValueCount; ++v) GroupValueBack(metric, back, shown, v);
    StrandGroup expected = stored;
    expected[kGroupDebondEnd] = 1.2 / 0.3048;
    EXPECT_EQ(back, expected);

    // A pattern row: 4 straight strands at 6 in, draped ones typed at 0.1 m; counts as they are.
    const StrandPatternRow row{{6.0, 4, 6.0, 2}};
    StrandPatternRow rowShown = PatternRowIn(metric, row);
    EXPECT_EQ(rowShown, (StrandPatternRow{{6.0 * 0.0254, 4, 6.0 * 0.0254, 2}}));
    rowShown[kRowDrapedElevation] = 0.1;
    rowShown[kRowDrapedCount] = 3;
    StrandPatternRow rowBack = row;
    PatternRowBack(metric, rowBack, rowShown);
    EXPECT_EQ(rowBack, (StrandPatternRow{{6.0, 4, 0.1 / 0.0254, 3}}));
    EXPECT_EQ(PatternRowInUs(metric, rowShown),
              (StrandPatternRow{{6.0 * 0.0254 / 0.0254, 4, 0.1 / 0.0254, 3}}));

    // A template row: its elevation and locations converted, its position counts not.
    double templateRow[kMaxPatternColumns] = {6.0, 4, 2, 3.0, 1.0};
    double templateShown[kMaxPatternColumns];
    TemplateRowIn(metric, templateRow, templateShown);
    EXPECT_EQ(templateShown[kTemplateElevation], 6.0 * 0.0254);
    EXPECT_EQ(templateShown[kTemplatePositions], 4);
    EXPECT_EQ(templateShown[kTemplateDrapedPositions], 2);
    EXPECT_EQ(templateShown[kTemplateFirstLocation], 3.0 * 0.0254);
    templateShown[kTemplateFirstLocation + 1] = 0.0762;
    TemplateRowBack(metric, templateRow, templateShown);
    EXPECT_EQ(templateRow[kTemplateElevation], 6.0);
    EXPECT_EQ(templateRow[kTemplateFirstLocation + 1], 0.0762 / 0.0254);

    // A US design shows what it stores.
    const UnitExchange us(kUnitsUS);
    EXPECT_EQ(GroupIn(us, stored), stored);
    EXPECT_EQ(PatternRowInUs(us, row), row);
}

}  // namespace
}  // namespace kordel::test
