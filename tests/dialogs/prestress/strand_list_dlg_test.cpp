// "Strand List" run on its own: its columns wide enough for their headings.
#include "dialogs/prestress/strand_list_dlg.h"

#include <gtest/gtest.h>

#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class StrandListTest : public DesktopTest {};

TEST_F(StrandListTest, EveryHeadingShowsWholeInUsAndMetricUnits) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "US" : "metric");
        CEditStrandCoordsDlg dlg;
        dlg.m_nUnits = units;
        dlg.m_nGroupCount = 3;
        for (int g = 0; g < 3; ++g) {
            dlg.m_aGroups[g][kGroupStrands] = 2;
            dlg.m_aGroups[g][kGroupElevationEnd] = 2.0 * (g + 1);
            dlg.m_aGroups[g][kGroupElevationDrape] = 2.0 * (g + 1);
            dlg.m_aGroups[g][kGroupPullFraction] = 0.75;
            dlg.m_aGroups[g][kGroupLocation] = 3.0;
        }
        toolkit.QueueDialog([](DialogDriver& d) {
            auto& list = static_cast<CEditStrandCoordsDlg&>(d.Target());
            CGridCtrl& grid = list.m_grid;
            EXPECT_EQ(grid.GetCellText(0, kListColumnPull), "Pull Fraction");
            std::vector<int> shown;
            for (int c = 0; c < grid.GetColumnCount(); ++c) shown.push_back(grid.GetColumnWidth(c));
            // What each column needs for its heading, measured as the grid measures a cell.
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                ASSERT_TRUE(grid.AutoSizeColumn(c, 1));
                EXPECT_GE(shown[static_cast<std::size_t>(c)], grid.GetColumnWidth(c))
                    << "\"" << grid.GetCellText(0, c) << "\" is cut";
            }
            d.Cancel();
        });
        dlg.DoModal();
    }
}

}  // namespace
}  // namespace kordel::test
