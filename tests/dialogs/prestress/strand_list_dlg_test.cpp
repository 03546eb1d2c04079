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

TEST_F(StrandListTest, GroupsHandedInAsShownAreNeitherConvertedNorRounded) {
    // The opener hands the groups over in metres: the list shows them as they are, and a cell
    // left alone keeps all its digits while a typed one is taken as typed.
    CEditStrandCoordsDlg dlg;
    dlg.m_nUnits = kUnitsMetric;
    dlg.m_nGroupCount = 2;
    for (int g = 0; g < 2; ++g) {
        dlg.m_aGroups[g][kGroupStrands] = 2;
        dlg.m_aGroups[g][kGroupElevationEnd] = 0.0508;
        dlg.m_aGroups[g][kGroupElevationDrape] = 0.0508;
        dlg.m_aGroups[g][kGroupPullFraction] = 0.75;
        dlg.m_aGroups[g][kGroupLocation] = 0.076213;
    }
    toolkit.QueueDialog([](DialogDriver& d) {
        CGridCtrl& grid = static_cast<CEditStrandCoordsDlg&>(d.Target()).m_grid;
        EXPECT_EQ(grid.GetCellText(1, 2), " 0.051");
        EXPECT_EQ(grid.GetCellText(1, kListColumnLocation), " 0.076");
        grid.SetCellText(2, kListColumnLocation, "0.1");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_aGroups[0][kGroupLocation], 0.076213);
    EXPECT_EQ(dlg.m_aGroups[1][kGroupLocation], 0.1);
}

TEST_F(StrandListTest, APullIsHeldToTheHighestPullOfTheStrandTypedAndOnOk) {
    // AASHTO LRFD Table 5.9.3-1: 0.75 fpu for low-relaxation strand, 0.70 fpu stress-relieved.
    const char* const kRefusal = "Group 2, pull fraction: enter a number between 0 and 0.7.";
    for (int kind : {kStrandLowRelaxation, kStrandStressRelieved}) {
        SCOPED_TRACE(kind);
        CEditStrandCoordsDlg dlg;
        dlg.m_nStrandKind = kind;
        dlg.m_nGroupCount = 2;
        for (int g = 0; g < 2; ++g) {
            dlg.m_aGroups[g][kGroupStrands] = 2;
            dlg.m_aGroups[g][kGroupPullFraction] = 0.7;
        }
        const bool refused = kind == kStrandStressRelieved;
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            CGridCtrl& grid = static_cast<CEditStrandCoordsDlg&>(d.Target()).m_grid;
            // Typed into the cell: Enter takes it, or refuses it in place.
            EXPECT_EQ(grid.SetCellTextChecked(2, kListColumnPull, "0.72"), !refused);
            // Left in the cell without the check: OK refuses it alike.
            grid.SetCellText(2, kListColumnPull, "0.72");
            d.Ok();
            if (!d.Ended()) d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), refused ? platform::ui::kIdCancel : platform::ui::kIdOk);
        const std::vector<std::string> told =
            refused ? std::vector<std::string>{kRefusal, kRefusal} : std::vector<std::string>{};
        EXPECT_EQ(Messages(), told);
        EXPECT_EQ(dlg.m_aGroups[1][kGroupPullFraction], refused ? 0.7 : 0.72);
    }
}

}  // namespace
}  // namespace kordel::test
