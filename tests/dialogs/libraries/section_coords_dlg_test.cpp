// "Girder Section Coordinates" and its "Calculate Section Properties": the grids and counts (a
// section of more points and circles than they offer kept whole), the stale properties that OK
// refuses, the gross properties of a 12 x 12 square and of an I typed from any corner, and shapes
// refused: an outline crossing itself or going round twice.
#include "dialogs/libraries/section_coords_dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <tuple>

#include "dialogs/libraries/calc_section_props_dlg.h"
#include "document/model_section.h"
#include "document/outline_rules.h"
#include "platform/text_format.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/menu.h"
#include "tests/app/desktop_test_support.h"
#include "tests/libraries/i_shape_listings.h"
#include "tests/libraries/traced_outlines.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class SectionCoordsTest : public DesktopTest {
  protected:
    /// The square (-6, 0), (-6, 12), (6, 12), (6, 0) in `units`, with five outline rows (the
    /// fifth back at the start) and the properties of a 12 x 12 square.
    template <class Dlg>
    static void Square(Dlg& d, int count = 4) {
        const double square[5][2] = {{-6, 0}, {-6, 12}, {6, 12}, {6, 0}, {-6, 0}};
        d.m_nOutlinePointCount = count;
        for (int i = 0; i < 5; ++i) {
            d.m_adOutline[i][kPointX] = square[i][0];
            d.m_adOutline[i][kPointY] = square[i][1];
        }
    }

    /// Types `text` into cell (row, column) of the outline grid as a person does: the first
    /// character opens the cell, Return closes it.
    static void TypeCell(DialogDriver& d, CSectionCoordsDlg& dlg, int row, int column,
                         const std::string& text) {
        d.Focus(IDC_COORDS_OUTLINE_GRID);
        dlg.m_gridOutline.SetFocusCell(row, column);
        d.ControlWindow(IDC_COORDS_OUTLINE_GRID)->Char(text[0]);
        d.ControlWindow(IDC_COORDS_OUTLINE_GRID)->Edit()->Type(text.substr(1));
        d.PressKey(platform::ui::kKeyReturn);
    }

    /// Raises the outline's count to `count` a spin step at a time, then types `points` into
    /// the rows from `firstRow` (counted from 1) down.
    static void TypeOutline(DialogDriver& d, CSectionCoordsDlg& dlg, int count, int firstRow,
                            const std::vector<std::array<double, 2>>& points) {
        while (dlg.m_nOutlinePointCount < count) d.Spin(IDC_COORDS_OUTLINE_SPIN, true);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int row = firstRow + static_cast<int>(i);
            TypeCell(d, dlg, row, 1, FormatValue("%g", points[i][0]));
            TypeCell(d, dlg, row, 2, FormatValue("%g", points[i][1]));
        }
    }
};

// The eight values of the square, each in its format, and the J each section code gives.
TEST_F(SectionCoordsTest, CalcShowsTheSquaresEightValuesAndJByTheSectionCode) {
    struct Case {
        int code;
        double J;  // A^4 / (40 (Ixx + Iyy)) = 144^4 / (40 * 3456) = 3110.4, rounded; else 1
    };
    for (const Case c : {Case{kSectionIGirder, 3110}, Case{kSectionBoxBeam, 1}}) {
        CCalcSectionPropsDlg calc;
        Square(calc);
        calc.m_nSectionType = c.code;
        toolkit.QueueDialog([](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Calculate Section Properties");
            EXPECT_EQ(d.Text(IDC_CALC_AREA), "144.000");
            EXPECT_EQ(d.Text(IDC_CALC_HEIGHT), " 12.000");
            EXPECT_EQ(d.Text(IDC_CALC_CENTROID), "  6.000");
            EXPECT_EQ(d.Text(IDC_CALC_IXX), "   1728") << "12^4 / 12";
            EXPECT_EQ(d.Text(IDC_CALC_WIDTH), " 12.000");
            EXPECT_EQ(d.Text(IDC_CALC_YBYY), "  6.000");
            EXPECT_EQ(d.Text(IDC_CALC_IYY), "   1728");
            EXPECT_EQ(d.Text(IDC_CALC_VS), "  3.000") << "144 / 48 of perimeter, closed";
            EXPECT_EQ(d.Text(IDC_CALC_AREA_UNIT), "in2");
            d.Ok();
        });
        ASSERT_EQ(calc.DoModal(), platform::ui::kIdOk);
        EXPECT_EQ(calc.m_dTorsionConstant, c.J) << "code " << c.code;
        EXPECT_EQ(calc.m_dArea, 144);
        EXPECT_EQ(calc.m_dCentroid, 6);
        EXPECT_EQ(calc.m_dHeight, 12);
        EXPECT_EQ(calc.m_dInertia, 1728);
        EXPECT_EQ(calc.m_dInertiaY, 1728);
        EXPECT_EQ(calc.m_dVolumeToSurface, 3);
    }
}

TEST_F(SectionCoordsTest, CalcInMetricShowsMetresUnroundedAndCoordinatesOfNoAreaGiveNothing) {
    CCalcSectionPropsDlg calc;
    calc.m_nUnits = kUnitsMetric;
    calc.m_nSectionType = kSectionIGirder;
    Square(calc);
    for (auto& p : calc.m_adOutline) p[0] *= 0.0254, p[1] *= 0.0254;
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CALC_AREA), " 0.09290") << "0.3048^2 m2, %8.5f";
        EXPECT_EQ(d.Text(IDC_CALC_IXX_UNIT), "m4");
        d.Ok();
    });
    ASSERT_EQ(calc.DoModal(), platform::ui::kIdOk);
    EXPECT_NEAR(calc.m_dArea, 0.3048 * 0.3048, 1e-15) << "not rounded";

    CCalcSectionPropsDlg line;
    line.m_nOutlinePointCount = 2;  // a single edge encloses nothing
    line.m_adOutline[1][kPointY] = 12;
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CALC_AREA), "");
        EXPECT_FALSE(d.IsEnabled(platform::ui::kIdOk));
        d.Cancel();
    });
    EXPECT_EQ(line.DoModal(), platform::ui::kIdCancel);
}

TEST_F(SectionCoordsTest, ACountTypedStartsItsNewRowsAtZeroAndAPasteIsTakenAtOnce) {
    CSectionCoordsDlg dlg;
    Square(dlg);  // four points, and a fifth row held beyond them
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Type(IDC_COORDS_OUTLINE_COUNT, "6");
        d.PressKey(platform::ui::kKeyTab);
        ASSERT_EQ(dlg.m_gridOutline.GetRowCount(), 7);
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(4, 1), "  6.000");
        for (int row : {5, 6}) {
            EXPECT_EQ(dlg.m_gridOutline.GetCellText(row, 1), "  0.000") << "row " << row;
            EXPECT_EQ(dlg.m_gridOutline.GetCellText(row, 2), "  0.000") << "row " << row;
        }
        // 150 points pasted into the 99 rows: the 99 taken together, the sketch drawn once,
        // the rest told.
        d.Type(IDC_COORDS_OUTLINE_COUNT, "99");
        d.PressKey(platform::ui::kKeyTab);
        std::string block;
        for (int i = 1; i <= 150; ++i)
            block += std::to_string(i) + "\t" + std::to_string(2 * i) + "\n";
        d.TakeCalls();
        EXPECT_TRUE(dlg.m_gridOutline.PasteText({1, 1}, block, true));
        EXPECT_EQ(d.TakeCalls()[IDC_COORDS_SKETCH], 1);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Pasted 99 of the 150 rows: the table "
                                                        "has no more rows, and a paste adds "
                                                        "none."}));
        EXPECT_EQ(dlg.m_adOutline[98][kPointX], 99.0);
        EXPECT_EQ(dlg.m_adOutline[98][kPointY], 198.0);
        d.Cancel();
    });
    dlg.DoModal();
}

TEST_F(SectionCoordsTest, AGridEditMakesOkRefuseUntilTheNewPropertiesAreUsed) {
    CSectionCoordsDlg dlg;
    Square(dlg, 5);
    dlg.m_nSectionType = kSectionIGirder;
    dlg.m_dArea = 144;
    toolkit.QueueDialog([&](DialogDriver& d) {
        EXPECT_EQ(dlg.m_gridOutline.GetRowCount(), 6);
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(2, 1), " -6.000");
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(2, 0), " 2");
        // Row 2 goes up to 24: a 12 x 24 rectangle less a triangle.
        dlg.m_gridOutline.OnEndEditCell(2, 2, " 24 ");
        EXPECT_EQ(dlg.m_adOutline[1][kPointY], 24);
        d.Ok();
        EXPECT_FALSE(d.Ended());
        d.Click(IDC_COORDS_CALC);  // cancelled: still stale
        d.Ok();
        EXPECT_FALSE(d.Ended());
        d.Click(IDC_COORDS_CALC);  // used
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kRecalcProps, kRecalcProps}));
    EXPECT_EQ(dlg.m_dArea, 216) << "144 + half of 12 x 12";
}

// An outline typed so that it crosses itself is refused by Calc Props and by OK with the reason
// a design file holding it gets, the focus on the outline; put back and its properties used,
// the dialog closes.
TEST_F(SectionCoordsTest, AnOutlineThatCrossesItselfIsRefusedByCalcAndOk) {
    CSectionCoordsDlg dlg;
    Square(dlg);
    dlg.m_nSectionType = kSectionIGirder;
    dlg.m_dArea = 144;
    toolkit.QueueDialog([&](DialogDriver& d) {
        // Points 2 and 3 swapped: a bow tie.
        dlg.m_gridOutline.OnEndEditCell(2, 1, "6");
        dlg.m_gridOutline.OnEndEditCell(3, 1, "-6");
        d.Click(IDC_COORDS_CALC);
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_COORDS_OUTLINE_GRID);
        dlg.m_gridOutline.OnEndEditCell(2, 1, "-6");
        dlg.m_gridOutline.OnEndEditCell(3, 1, "6");
        d.Click(IDC_COORDS_CALC);  // the properties of the square again
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    const std::string crossing =
        "The outline crosses itself: its edge from point 1 crosses its edge from point 3: an "
        "outline goes round once.";
    EXPECT_EQ(Messages(), (std::vector<std::string>{crossing, crossing}));
}

// The I typed from any of three corners, with or without its first point repeated: Calc Props
// shows the same eight values, and Use These Properties and OK hand the same seven back for the
// design. Read as a chain closed along y = 0 it showed 426 in2 and V/S 2.65 from (3, 6), 732 in2
// from (15, 40), and ybyy 14.247 and Iyy 22,472 from (-10, 0).
TEST_F(SectionCoordsTest, TheIFromAnyCornerGivesTheSameProperties) {
    for (const IShapeListing& listing : IShapeListings()) {
        SCOPED_TRACE(listing.name);
        const int count = static_cast<int>(listing.points.size());
        CSectionCoordsDlg dlg;
        Square(dlg, 4);
        dlg.m_nSectionType = kSectionIGirder;
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            TypeOutline(d, dlg, count, 1, listing.points);
            toolkit.QueueDialog([](DialogDriver& calc) {
                EXPECT_EQ(calc.Text(IDC_CALC_AREA), "468.000");
                EXPECT_EQ(calc.Text(IDC_CALC_HEIGHT), " 40.000");
                EXPECT_EQ(calc.Text(IDC_CALC_CENTROID), " 22.179") << "10380 / 468";
                EXPECT_EQ(calc.Text(IDC_CALC_IXX), "  96353");
                EXPECT_EQ(calc.Text(IDC_CALC_WIDTH), " 30.000");
                EXPECT_EQ(calc.Text(IDC_CALC_YBYY), " 15.000") << "the centreline";
                EXPECT_EQ(calc.Text(IDC_CALC_IYY), "  18004");
                EXPECT_EQ(calc.Text(IDC_CALC_VS), "  2.786") << "468 / 168 of perimeter";
                calc.Ok();
            });
            d.Click(IDC_COORDS_CALC);
            d.Ok();
        });
        ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(dlg.m_nOutlinePointCount, count);
        EXPECT_EQ(dlg.m_dArea, 468);
        EXPECT_DOUBLE_EQ(dlg.m_dCentroid, 22.18);
        EXPECT_EQ(dlg.m_dHeight, 40);
        EXPECT_EQ(dlg.m_dInertia, 96353);
        EXPECT_EQ(dlg.m_dInertiaY, 18004);
        EXPECT_DOUBLE_EQ(dlg.m_dVolumeToSurface, 2.79);
    }
}

// The coordinates of an example design's section, pasted once more under its own (and twice
// more) so that the outline goes round twice (three times): Calc Props and OK refuse them, each
// with what is wrong, the outline's fault before its void's; Calc Props on example 1 showed
// 1534 in2 and OK put a beam weight of 1.598 klf for 0.799 into the design.
TEST_F(SectionCoordsTest, AnOutlineThatGoesRoundMoreThanOnceIsRefusedByCalcAndOk) {
    for (const TracedOutline& c : kTracedOutlines) {
        SCOPED_TRACE("example " + std::to_string(c.example) + ", " + std::to_string(c.times) +
                     " times round");
        auto design = CKordelDoc::CreateObject();
        ASSERT_TRUE(design->BuildExampleDesign(c.example));
        CSectionCoordsDlg dlg;
        SetCoordinates(dlg, *design, 1.0);
        dlg.m_nSectionType = design->m_nSectionType;
        const int n = dlg.m_nOutlinePointCount;
        std::vector<std::array<double, 2>> points;
        for (int i = 0; i < n; ++i)
            points.push_back({design->m_adOutline[i][kPointX], design->m_adOutline[i][kPointY]});
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            for (int t = 1; t < c.times; ++t) TypeOutline(d, dlg, n * (t + 1), n * t + 1, points);
            EXPECT_EQ(d.Text(IDC_COORDS_OUTLINE_COUNT), std::to_string(n * c.times));
            d.Click(IDC_COORDS_CALC);  // refused: no calculation dialog opens
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), IDC_COORDS_OUTLINE_GRID);
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.reason, c.reason}));
    }
}

TEST_F(SectionCoordsTest, ANonNumericCellStopsTheReadWhereItStands) {
    CSectionCoordsDlg dlg;
    Square(dlg, 5);
    toolkit.QueueDialog([&](DialogDriver& d) {
        dlg.m_gridOutline.SetCellText(1, 1, "-7");
        dlg.m_gridOutline.SetCellText(2, 2, "13");
        dlg.m_gridOutline.SetCellText(4, 1, "8");
        dlg.m_gridOutline.OnEndEditCell(3, 1, "six");
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(3, 1), "six") << "the grid keeps the text";
        EXPECT_EQ(dlg.m_adOutline[0][kPointX], -7);
        EXPECT_EQ(dlg.m_adOutline[1][kPointY], 13);
        EXPECT_EQ(dlg.m_adOutline[2][kPointX], 6) << "row 3 keeps its value";
        EXPECT_EQ(dlg.m_adOutline[3][kPointX], 6) << "so does row 4";
        EXPECT_EQ(dlg.m_bPropsStale, 0) << "nothing marked";
        d.Cancel();
    });
    dlg.DoModal();
    EXPECT_EQ(Messages(), std::vector<std::string>{kNotNumeric});
}

TEST_F(SectionCoordsTest, ACoordinateBeyondAnySectionIsRefusedWhenTypedAndAgainOnOk) {
    struct Case {
        int units;
        int grid;  // 0 outline, 1 circles
        int column;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {kUnitsUS, 0, 2, "1200", "Point 2, y': enter a number between -1000 and 1000 in."},
        {kUnitsUS, 0, 1, "-99999", "Point 2, x': enter a number between -1000 and 1000 in."},
        {kUnitsMetric, 0, 1, "30", "Point 2, x': enter a number between -25.4 and 25.4 m."},
        {kUnitsUS, 1, 2, "-1", "Circle 2, radius: enter a number between 0 and 1000 in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CSectionCoordsDlg dlg;
        dlg.m_nUnits = c.units;
        Square(dlg, 5);
        dlg.m_nCircularVoidCount = 2;
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            CGridCtrl& grid = c.grid == 0 ? dlg.m_gridOutline : dlg.m_gridCircles;
            const int id = c.grid == 0 ? IDC_COORDS_OUTLINE_GRID : IDC_COORDS_CIRCLE_GRID;
            grid.OnEndEditCell(2, c.column, c.typed);
            EXPECT_EQ(grid.GetCellText(2, c.column), c.typed) << "the grid keeps the text";
            EXPECT_EQ(d.FocusId(), id);
            EXPECT_EQ(grid.GetFocusCell().row, 2);
            EXPECT_EQ(grid.GetFocusCell().col, c.column);
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "OK refuses the cell again";
            d.Cancel();
        });
        dlg.DoModal();
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(dlg.m_adOutline[1][kPointX], -6) << "nothing taken";
        EXPECT_EQ(dlg.m_adOutline[1][kPointY], 12);
        EXPECT_EQ(dlg.m_adCircularVoid[1][2], 0);
    }
}

TEST_F(SectionCoordsTest, CountChangesZeroTheNewRowAndMakeThePropertiesStale) {
    CSectionCoordsDlg dlg;
    Square(dlg, 4);
    dlg.m_adOutline[4][kPointX] = 99;
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Spin(IDC_COORDS_OUTLINE_SPIN, true);
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(5, 1), "  0.000") << "the new row starts at 0";
        EXPECT_EQ(d.Text(IDC_COORDS_OUTLINE_COUNT), "5");
        d.Spin(IDC_COORDS_CIRCLE_SPIN, false);  // 0 - 1: ignored
        EXPECT_EQ(d.SpinPos(IDC_COORDS_CIRCLE_SPIN), 0);
        // Fewer points make another section: its old properties are refused.
        d.Spin(IDC_COORDS_OUTLINE_SPIN, false);
        d.Ok();
        EXPECT_FALSE(d.Ended());
        // A typed count beyond the arrays is refused before any grid is read.
        d.Type(IDC_COORDS_VOID_COUNT, "150");
        d.Click(IDC_COORDS_CALC);
        EXPECT_EQ(d.FocusId(), IDC_COORDS_VOID_COUNT);
        d.Type(IDC_COORDS_VOID_COUNT, "0");
        d.Cancel();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  kRecalcProps, "No. void coordinates: enter a whole number between 0 and 99."}));
}

// A section may hold more points and circles than the counts offer (a design or section file
// holds 101 points of the outline and of the void, and 11 circular voids, where the counts offer
// 99 and 9): every one is shown, and OK as the dialog opened hands every one back. The counts then
// take, and the arrows reach, as many as the section came with and no more. Cut to 99 and 9 as
// the dialog opened, OK lost the last points and circles.
TEST_F(SectionCoordsTest, ASectionOfMorePointsAndCirclesThanTheCountsOfferIsShownAndKeptWhole) {
    // A ring: an outline of 101 points 30 in round (0, 30), a void of 101 points 10 in round
    // it, and 11 circles of 1 in radius 20 in round it, between the two.
    auto section = std::make_unique<SectionModel>();
    section->m_nOutlinePointCount = kMaxOutlinePoints;
    section->m_nVoidPointCount = kMaxOutlinePoints;
    section->m_nCircularVoidCount = kMaxCircularVoids;
    const auto around = [](double r, int i, int n, double* xy) {
        const double a = 2 * std::numbers::pi * i / n;
        xy[kPointX] = r * std::cos(a);
        xy[kPointY] = 30 + r * std::sin(a);
    };
    for (int i = 0; i < kMaxOutlinePoints; ++i) {
        around(30, i, kMaxOutlinePoints, section->m_adOutline[i]);
        around(10, i, kMaxOutlinePoints, section->m_adVoidOutline[i]);
    }
    for (int i = 0; i < kMaxCircularVoids; ++i) {
        around(20, i, kMaxCircularVoids, section->m_adCircularVoid[i]);
        section->m_adCircularVoid[i][kVoidRadius] = 1;
    }
    ASSERT_EQ(OutlineFault(*section, false), std::nullopt) << "a shape a section can have";
    CSectionCoordsDlg dlg;
    SetCoordinates(dlg, *section, 1.0);
    toolkit.QueueDialog([&](DialogDriver& d) {
        for (auto [grid, box, spin] :
             {std::tuple{&dlg.m_gridOutline, IDC_COORDS_OUTLINE_COUNT, IDC_COORDS_OUTLINE_SPIN},
              std::tuple{&dlg.m_gridVoid, IDC_COORDS_VOID_COUNT, IDC_COORDS_VOID_SPIN}}) {
            EXPECT_EQ(grid->GetRowCount(), 102) << "a heading and 101 points";
            EXPECT_EQ(d.Text(box), "101");
            EXPECT_EQ(d.SpinRange(spin), (std::pair{0, 101}));
        }
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(101, 2),
                  FormatValue("%7.3f", section->m_adOutline[100][kPointY]));
        EXPECT_EQ(dlg.m_gridCircles.GetRowCount(), 12) << "a heading and 11 circles";
        EXPECT_EQ(dlg.m_gridCircles.GetCellText(11, 0),
                  FormatValue("%7.3f", section->m_adCircularVoid[10][kVoidCentreX]));
        EXPECT_EQ(d.Text(IDC_COORDS_CIRCLE_COUNT), "11");
        EXPECT_EQ(d.SpinRange(IDC_COORDS_CIRCLE_SPIN), (std::pair{0, 11}));
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_TRUE(Messages().empty());
    auto back = std::make_unique<SectionModel>();
    GetCoordinates(dlg, *back, 1.0);
    EXPECT_EQ(back->m_nOutlinePointCount, kMaxOutlinePoints);
    EXPECT_EQ(back->m_nVoidPointCount, kMaxOutlinePoints);
    EXPECT_EQ(back->m_nCircularVoidCount, kMaxCircularVoids);
    EXPECT_EQ(std::memcmp(back->m_adOutline, section->m_adOutline, sizeof back->m_adOutline), 0);
    EXPECT_EQ(
        std::memcmp(back->m_adVoidOutline, section->m_adVoidOutline, sizeof back->m_adVoidOutline),
        0);
    EXPECT_EQ(std::memcmp(back->m_adCircularVoid, section->m_adCircularVoid,
                          sizeof back->m_adCircularVoid),
              0);

    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Type(IDC_COORDS_VOID_COUNT, "102");
        d.Click(IDC_COORDS_CALC);
        EXPECT_EQ(d.FocusId(), IDC_COORDS_VOID_COUNT);
        d.Type(IDC_COORDS_VOID_COUNT, "100");
        d.PressKey(platform::ui::kKeyTab);
        EXPECT_EQ(dlg.m_gridVoid.GetRowCount(), 101);
        d.Spin(IDC_COORDS_VOID_SPIN, true);
        d.Spin(IDC_COORDS_VOID_SPIN, true);
        EXPECT_EQ(d.Text(IDC_COORDS_VOID_COUNT), "101") << "the arrows stop at 101";
        d.Spin(IDC_COORDS_CIRCLE_SPIN, true);
        EXPECT_EQ(d.SpinPos(IDC_COORDS_CIRCLE_SPIN), 11) << "and at 11 circles";
        d.Cancel();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "No. void coordinates: enter a whole number between 0 and 101."});
}

TEST_F(SectionCoordsTest, EveryCoordinateReadsWholeInItsColumn) {
    // Values as wide as a section's coordinates run ("-100.125"): no cell cut short, and no
    // grid that must be scrolled sideways to read them; a wider number typed widens its column.
    CSectionCoordsDlg dlg;
    Square(dlg, 5);
    dlg.m_adOutline[2][kPointX] = -13.5;
    dlg.m_adOutline[3][kPointY] = -100.125;
    dlg.m_nVoidPointCount = 3;
    for (int i = 0; i < 3; ++i) {
        dlg.m_adVoidOutline[i][kPointX] = -13.5 + i;
        dlg.m_adVoidOutline[i][kPointY] = 20.125 * i;
    }
    dlg.m_nCircularVoidCount = 2;
    for (int i = 0; i < 2; ++i) {
        dlg.m_adCircularVoid[i][0] = -13.5 * (i + 1);
        dlg.m_adCircularVoid[i][1] = -100.75;
        dlg.m_adCircularVoid[i][2] = 100.375;
    }
    const auto readsWhole = [](CGridCtrl& grid) {
        const auto dc = grid.CreateMeasureDC();
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                EXPECT_LE(grid.GetCell(r, c)->GetCellExtent(dc.get()).cx, grid.GetColumnWidth(c))
                    << "'" << grid.GetCellText(r, c) << "' at " << r << "," << c;
            }
        }
    };
    toolkit.QueueDialog([&](DialogDriver& d) {
        for (auto [grid, id] : {std::pair{&dlg.m_gridOutline, IDC_COORDS_OUTLINE_GRID},
                                std::pair{&dlg.m_gridVoid, IDC_COORDS_VOID_GRID},
                                std::pair{&dlg.m_gridCircles, IDC_COORDS_CIRCLE_GRID}}) {
            SCOPED_TRACE(id);
            readsWhole(*grid);
            EXPECT_FALSE(d.ControlWindow(id)->Bar(false).shown) << "no sideways scrolling";
        }
        d.Focus(IDC_COORDS_OUTLINE_GRID);
        dlg.m_gridOutline.SetFocusCell(1, 1);
        d.ControlWindow(IDC_COORDS_OUTLINE_GRID)->Char('-');
        d.ControlWindow(IDC_COORDS_OUTLINE_GRID)->Edit()->Type("999.125");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_EQ(dlg.m_gridOutline.GetCellText(1, 1), "-999.125");
        readsWhole(dlg.m_gridOutline);
        d.Cancel();
    });
    dlg.DoModal();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SectionCoordsTest, MetricGroupCaptionsAndASketchOfNoExtentDrawsTheFrameOnly) {
    CSectionCoordsDlg dlg;
    dlg.m_nUnits = kUnitsMetric;
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_COORDS_OUTLINE_GROUP), "Section Coordinates,m");
        EXPECT_EQ(d.Text(IDC_COORDS_VOID_GROUP), "Polygonal,m");
        EXPECT_EQ(d.Text(IDC_COORDS_CIRCLE_GROUP), "Circular,m");
        EXPECT_NE(d.Paint(IDC_COORDS_SKETCH), nullptr);
        d.Ok();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
}

}  // namespace
}  // namespace kordel::test
