// "Generate Section Properties": the type list and the section codes, the defaults of a type
// change, the fillet rows, the double tee's legs and flange, OK without a generation, a section
// of more circular voids than a slab is made with kept whole, and the key drawing that names
// every dimension of the grid on the shape.
#include "dialogs/libraries/section_prop_gen_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "dialogs/libraries/section_coords_dlg.h"
#include "libraries/section_generator.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

/// `v` as printf's "%W.Pf" writes it.
std::string FixedWidth(int width, int precision, double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, precision, v);
    return text;
}

class SectionPropGenDlgTest : public DesktopTest {
  protected:
    CSectionPropGenDlg dlg;
};

TEST_F(SectionPropGenDlgTest, OpeningMapsTheSectionCodeToATypeAndGeneratesNothing) {
    struct Case {
        int code;
        int index;
        bool fillets;
    };
    for (const Case c : {Case{kSectionUBeam, kGenUBeamA, false}, Case{7, kGenIGirder, false},
                         Case{kSectionDeckedBulbTee, kGenDeckedBulbTee, true}}) {
        CSectionPropGenDlg gen;
        gen.m_nSectionType = c.code;
        gen.m_dArea = 767;
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Generate Section Properties");
            EXPECT_EQ(d.Selection(IDC_GEN_TYPE), c.index) << c.code;
            EXPECT_EQ(d.IsEnabled(IDC_GEN_WEB_FILLETS), c.fillets) << c.code;
            EXPECT_EQ(d.IsEnabled(IDC_GEN_FLANGE_FILLETS), c.fillets) << c.code;
            EXPECT_EQ(d.Text(IDC_GEN_AREA), "767") << "as handed in";
            d.Ok();
        });
        ASSERT_EQ(gen.DoModal(), platform::ui::kIdOk);
        EXPECT_EQ(gen.m_nSectionType, c.code) << "OK does not generate";
        EXPECT_EQ(gen.m_nOutlinePointCount, 0);
    }
}

TEST_F(SectionPropGenDlgTest, ATypeChangeLoadsItsDefaultsInMetresAndGeneratesAtOnce) {
    dlg.m_nUnits = kUnitsMetric;
    dlg.m_nSectionType = kSectionIGirder;
    dlg.m_adGenWidth[1] = 9;  // what the user had: dropped
    const GeneratorInput box = DefaultGeneratorInput(kGenBoxBeam, kUnitsUS);
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        EXPECT_EQ(dlg.m_gridDimensions.GetCellText(0, 1), "Val,m");
        d.Choose(IDC_GEN_TYPE, "Box beam");
        EXPECT_EQ(dlg.m_gridDimensions.GetRowCount(), 9) << "B1 to B4, D1 to D4";
        EXPECT_EQ(dlg.m_gridDimensions.GetCellText(1, 0), "B1");
        EXPECT_EQ(dlg.m_gridDimensions.GetCellText(1, 1), FixedWidth(8, 4, box.widths[1] * 0.0254));
        EXPECT_EQ(d.Text(IDC_GEN_HEIGHT_LABEL), "Height,m:");
        EXPECT_NE(d.Text(IDC_GEN_AREA), "0") << "generated";
        d.Choose(IDC_GEN_TYPE, "U-Beam Type B");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_nSectionType, kSectionUBeam) << "type B makes a U-beam as type A does";
    EXPECT_EQ(dlg.m_nTemplateRowCount, 1) << "a U-beam's template has one row";
    EXPECT_GT(dlg.m_dArea, 0);
    EXPECT_LT(dlg.m_dArea, 1) << "m2";
}

TEST_F(SectionPropGenDlgTest, AFilletBoxRefillsTheRowsFromTheSlotsAndGenerates) {
    dlg.m_nSectionType = kSectionIGirder;
    const GeneratorInput girder = DefaultGeneratorInput(kGenIGirder, kUnitsUS);
    std::copy(std::begin(girder.widths), std::end(girder.widths), dlg.m_adGenWidth);
    std::copy(std::begin(girder.depths), std::end(girder.depths), dlg.m_adGenDepth);
    dlg.m_adGenDepth[8] = 0.05;  // R1 = D8: a small fillet, as entered
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        EXPECT_EQ(dlg.m_gridDimensions.GetRowCount(), 13) << "B1 to B5, D1 to D7";
        dlg.m_gridDimensions.SetCellText(1, 1, "99");  // typed, not generated: lost
        d.Click(IDC_GEN_WEB_FILLETS);
        EXPECT_EQ(dlg.m_gridDimensions.GetRowCount(), 11);
        EXPECT_EQ(dlg.m_gridDimensions.GetCellText(9, 0), "R1");
        EXPECT_EQ(dlg.m_gridDimensions.GetCellText(1, 1), FixedWidth(6, 2, girder.widths[1]));
        EXPECT_EQ(dlg.m_adGenDepth[8], 0.05) << "a small radius is no other radius";
        EXPECT_GT(dlg.m_nOutlinePointCount, 0) << "generated";
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_bCurvedWebFillets, 1);
    EXPECT_EQ(static_cast<long long>(dlg.m_dTorsionConstant), dlg.m_dTorsionConstant)
        << "a US J is a whole number";
}

// Every cell is taken as it stands: one not edited keeps its dimension to the last bit, though
// the grid shows two decimals (four in metres), and one typed is taken as typed, through
// "Generate Properties" and OK alike. Example 3's BT-95 has a B1 of 50.875 in.
TEST_F(SectionPropGenDlgTest, ADimensionNotEditedKeepsEveryDigitAndOneTypedIsTakenAsTyped) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        CSectionPropGenDlg gen;
        gen.m_nUnits = metric ? kUnitsMetric : kUnitsUS;
        gen.m_nSectionType = kSectionIGirder;
        const double inch = metric ? 0.0254 : 1.0;  // the unit shown
        const GeneratorInput girder = DefaultGeneratorInput(kGenIGirder, kUnitsUS);
        for (int k = 0; k < kSectionGeneratorSlots; ++k) {
            gen.m_adGenWidth[k] = girder.widths[k] * inch;
            gen.m_adGenDepth[k] = girder.depths[k] * inch;
        }
        gen.m_adGenWidth[1] = 50.875 * inch;   // "50.88" shown, "1.2922" in metres
        gen.m_adGenDepth[3] = 3.14159 * inch;  // "3.14", "0.0798"
        double widths[kSectionGeneratorSlots], depths[kSectionGeneratorSlots];
        std::copy(std::begin(gen.m_adGenWidth), std::end(gen.m_adGenWidth), widths);
        std::copy(std::begin(gen.m_adGenDepth), std::end(gen.m_adGenDepth), depths);
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            CGridCtrl& g = gen.m_gridDimensions;
            EXPECT_EQ(g.GetCellText(1, 1), metric ? "  1.2922" : " 50.88");
            d.Click(IDC_GEN_GENERATE);
            EXPECT_EQ(std::memcmp(gen.m_adGenWidth, widths, sizeof widths), 0) << "unedited";
            EXPECT_EQ(std::memcmp(gen.m_adGenDepth, depths, sizeof depths), 0) << "unedited";
            // B2 typed with more digits than the grid shows.
            ASSERT_TRUE(d.Focus(IDC_GEN_DIMENSION_GRID));
            g.SetFocusCell(2, 1);
            platform::ui::HeadlessControl* window = d.ControlWindow(IDC_GEN_DIMENSION_GRID);
            const std::string typed = metric ? "0.66543" : "26.125";
            window->Char(static_cast<unsigned char>(typed[0]));
            ASSERT_NE(window->Edit(), nullptr);
            window->Edit()->Type(typed.substr(1));
            EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
            d.Click(IDC_GEN_GENERATE);
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
        ASSERT_EQ(gen.DoModal(), platform::ui::kIdOk);
        EXPECT_TRUE(Messages().empty());
        widths[2] = metric ? 0.66543 : 26.125;
        EXPECT_EQ(std::memcmp(gen.m_adGenWidth, widths, sizeof widths), 0)
            << "B1 " << gen.m_adGenWidth[1] << ", B2 " << gen.m_adGenWidth[2];
        EXPECT_EQ(std::memcmp(gen.m_adGenDepth, depths, sizeof depths), 0);
    }
    // A slab's circular voids alike.
    CSectionPropGenDlg slab;
    slab.m_nSectionType = kSectionSlab;
    const GeneratorInput in = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    std::copy(std::begin(in.widths), std::end(in.widths), slab.m_adGenWidth);
    std::copy(std::begin(in.depths), std::end(in.depths), slab.m_adGenDepth);
    slab.m_nCircularVoidCount = in.circularVoidCount;
    std::copy(&in.circularVoids[0][0], &in.circularVoids[0][0] + 3 * kCircularVoidValueCount,
              &slab.m_adCircularVoid[0][0]);
    slab.m_adCircularVoid[1][kVoidRadius] += 0.00123;
    double circles[kMaxCircularVoids][kCircularVoidValueCount];
    std::copy(&slab.m_adCircularVoid[0][0],
              &slab.m_adCircularVoid[0][0] + kMaxCircularVoids * kCircularVoidValueCount,
              &circles[0][0]);
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        d.Click(IDC_GEN_GENERATE);
        d.Ok();
    });
    ASSERT_EQ(slab.DoModal(), platform::ui::kIdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(std::memcmp(slab.m_adCircularVoid, circles, sizeof circles), 0);
}

TEST_F(SectionPropGenDlgTest, ATypedVoidCountBeyondTheSlabsVoidsIsRefusedBeforeAnyRead) {
    dlg.m_nSectionType = kSectionSlab;
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        d.Type(IDC_GEN_CIRCLE_COUNT, "12");
        d.Click(IDC_GEN_GENERATE);
        EXPECT_EQ(d.FocusId(), IDC_GEN_CIRCLE_COUNT);
        d.Cancel();
    });
    dlg.DoModal();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "No. circular voids: enter a whole number between 0 and 9."});
}

// A section may come with more circular voids than a slab is generated with (a file holds 11,
// the generator makes 9): all 11 are listed, Coordinate List shows them, and OK as the dialog
// opened hands every one back; the count then takes 11 and no more, and Generate Properties says
// why a slab of 11 voids is not made. Cut to 9 as it opened, OK lost two voids.
TEST_F(SectionPropGenDlgTest, ASectionOfMoreCircularVoidsThanASlabIsMadeWithKeepsThemAll) {
    dlg.m_nSectionType = kSectionSlab;
    const GeneratorInput slab = DefaultGeneratorInput(kGenSlab, kUnitsUS);
    std::copy(std::begin(slab.widths), std::end(slab.widths), dlg.m_adGenWidth);
    std::copy(std::begin(slab.depths), std::end(slab.depths), dlg.m_adGenDepth);
    // A slab 48 in wide and 21 in deep, its voids in a row across it.
    const double outline[4][kPointValueCount] = {{-24, 0}, {-24, 21}, {24, 21}, {24, 0}};
    dlg.m_nOutlinePointCount = 4;
    std::copy(&outline[0][0], &outline[0][0] + 8, &dlg.m_adOutline[0][0]);
    dlg.m_nCircularVoidCount = kMaxCircularVoids;
    double circles[kMaxCircularVoids][kCircularVoidValueCount];
    for (int i = 0; i < kMaxCircularVoids; ++i) {
        // in, two decimals as the grid shows them: x across the slab, y and R alike
        circles[i][kVoidCentreX] = dlg.m_adCircularVoid[i][kVoidCentreX] = 3.25 * (i - 5);
        circles[i][kVoidCentreY] = dlg.m_adCircularVoid[i][kVoidCentreY] = 10.5;
        circles[i][kVoidRadius] = dlg.m_adCircularVoid[i][kVoidRadius] = 1.25;
    }
    toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEN_CIRCLE_COUNT), "11");
        EXPECT_EQ(d.SpinRange(IDC_GEN_CIRCLE_SPIN), (std::pair{0, 11}));
        ASSERT_EQ(dlg.m_gridCircularVoids.GetRowCount(), 12) << "a heading and 11 voids";
        EXPECT_EQ(dlg.m_gridCircularVoids.GetCellText(11, 0), " 16.25");
        toolkit.QueueDialog([](platform::ui::DialogDriver& coords) {
            EXPECT_EQ(coords.Text(IDC_COORDS_CIRCLE_COUNT), "11");
            coords.Ok();
            EXPECT_TRUE(coords.Ended());
        });
        d.Click(IDC_GEN_COORDINATE_LIST);
        d.Click(IDC_GEN_GENERATE);
        EXPECT_EQ(d.FocusId(), IDC_GEN_CIRCLE_COUNT);
        d.Type(IDC_GEN_CIRCLE_COUNT, "12");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_EQ(d.Text(IDC_GEN_CIRCLE_COUNT), "12") << "refused, as typed";
        d.Type(IDC_GEN_CIRCLE_COUNT, "11");
        d.Spin(IDC_GEN_CIRCLE_SPIN, true);
        EXPECT_EQ(d.SpinPos(IDC_GEN_CIRCLE_SPIN), 11) << "the arrows stop at 11";
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "No. Voids is 11: a slab holds 0 to 9 circular voids.",
                              "No. circular voids: enter a whole number between 0 and 11."}));
    EXPECT_EQ(dlg.m_nCircularVoidCount, kMaxCircularVoids);
    EXPECT_EQ(std::memcmp(dlg.m_adCircularVoid, circles, sizeof circles), 0);
}

// Dimensions whose shape cannot be are refused by "Generate Properties" on the generator's own
// page: the message names the dimension (or the void) and the focus goes to its cell; the last
// section generated stays. The box beam's right web B3 of 18.94 in leaves no void in its width
// B1 of 5.9 in (it once gave a bwo of -4.03 in, which the section rule then refused).
TEST_F(SectionPropGenDlgTest, DimensionsWithoutAShapeAreRefusedOnTheirCell) {
    struct Typed {
        int grid;  ///< control
        int row, col;
        const char* text;
    };
    struct Case {
        const char* what;
        int code;
        std::vector<Typed> typed;
        const char* message;
        int focusGrid;
        int focusRow, focusCol;
    };
    // A double tee's legs are counted: a fraction, or a count of no double tee, is refused with
    // the flange that must hold them, never moved to another count or width.
    const Case cases[] = {
        {"box beam whose right web leaves no void",
         kSectionBoxBeam,
         {{IDC_GEN_DIMENSION_GRID, 1, 1, "5.90073"},
          {IDC_GEN_DIMENSION_GRID, 2, 1, "0.932462"},
          {IDC_GEN_DIMENSION_GRID, 3, 1, "18.9383"},
          {IDC_GEN_DIMENSION_GRID, 4, 1, "1.38907"},
          {IDC_GEN_DIMENSION_GRID, 5, 1, "129.931"},
          {IDC_GEN_DIMENSION_GRID, 6, 1, "8.0652"},
          {IDC_GEN_DIMENSION_GRID, 7, 1, "2.7625"},
          {IDC_GEN_DIMENSION_GRID, 8, 1, "7.18241"}},
         "B3 (width of the right web) of 18.9383 in leaves no void: the webs and the chamfers take "
         "B2 + B3 + 2 x B4 = 22.6489 in of the overall width B1 of 5.90073 in.",
         IDC_GEN_DIMENSION_GRID,
         3,
         1},
        {"slab whose middle void has no radius",
         kSectionSlab,
         {{IDC_GEN_CIRCLE_GRID, 2, 2, "0"}},
         "Circular void 2 has a radius of 0 in: a void has a radius; enter a number greater than "
         "0.",
         IDC_GEN_CIRCLE_GRID,
         2,
         0},
        {"double tee of 2.7 legs",
         kSectionChannel,
         {{IDC_GEN_DIMENSION_GRID, 6, 1, "2.7"}},
         "B6 (number of legs) is 2.7: a double tee or channel has 2 or 3 legs.",
         IDC_GEN_DIMENSION_GRID,
         6,
         1},
        {"double tee of 5 legs",
         kSectionChannel,
         {{IDC_GEN_DIMENSION_GRID, 6, 1, "5"}},
         "B6 (number of legs) is 5: a double tee or channel has 2 or 3 legs.",
         IDC_GEN_DIMENSION_GRID,
         6,
         1},
        {"double tee of 1 leg",
         kSectionChannel,
         {{IDC_GEN_DIMENSION_GRID, 6, 1, "1"}},
         "B6 (number of legs) is 1: a double tee or channel has 2 or 3 legs.",
         IDC_GEN_DIMENSION_GRID,
         6,
         1},
        // B2 = 8, B4 = 18, B5 = 48, three legs: (3 - 1) 48 + 18 + 4 = 118 > 84.
        {"double tee whose flange does not hold its legs",
         kSectionChannel,
         {{IDC_GEN_DIMENSION_GRID, 1, 1, "84"},
          {IDC_GEN_DIMENSION_GRID, 2, 1, "8"},
          {IDC_GEN_DIMENSION_GRID, 4, 1, "18"},
          {IDC_GEN_DIMENSION_GRID, 5, 1, "48"},
          {IDC_GEN_DIMENSION_GRID, 6, 1, "3"}},
         "B1 (flange width) of 84 in does not hold the legs: (B6 - 1) x B5 + B4 + half the "
         "leg's width = 118 in.",
         IDC_GEN_DIMENSION_GRID,
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        CSectionPropGenDlg gen;
        gen.m_nSectionType = c.code;
        const GeneratorInput in =
            DefaultGeneratorInput(gen.m_nSectionType == kSectionSlab      ? kGenSlab
                                  : gen.m_nSectionType == kSectionChannel ? kGenDoubleTee
                                                                          : kGenBoxBeam,
                                  kUnitsUS);
        std::copy(std::begin(in.widths), std::end(in.widths), gen.m_adGenWidth);
        std::copy(std::begin(in.depths), std::end(in.depths), gen.m_adGenDepth);
        gen.m_nCircularVoidCount = in.circularVoidCount;
        std::copy(&in.circularVoids[0][0], &in.circularVoids[0][0] + 3 * kCircularVoidValueCount,
                  &gen.m_adCircularVoid[0][0]);
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            d.Click(IDC_GEN_GENERATE);  // a section of the defaults
            const std::string area = d.Text(IDC_GEN_AREA);
            ASSERT_NE(area, "0");
            host.ClearMessages();
            for (const Typed& t : c.typed) {
                CGridCtrl& grid =
                    t.grid == IDC_GEN_CIRCLE_GRID ? gen.m_gridCircularVoids : gen.m_gridDimensions;
                ASSERT_TRUE(d.Focus(t.grid));
                grid.SetFocusCell(t.row, t.col);
                platform::ui::HeadlessControl* window = d.ControlWindow(t.grid);
                window->Char(static_cast<unsigned char>(t.text[0]));
                ASSERT_NE(window->Edit(), nullptr);
                window->Edit()->Type(std::string(t.text).substr(1));
                EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
            }
            d.Click(IDC_GEN_GENERATE);
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(d.FocusId(), c.focusGrid);
            const CGridCtrl& grid =
                c.focusGrid == IDC_GEN_CIRCLE_GRID ? gen.m_gridCircularVoids : gen.m_gridDimensions;
            EXPECT_EQ(grid.GetFocusCell().row, c.focusRow);
            EXPECT_EQ(grid.GetFocusCell().col, c.focusCol);
            EXPECT_EQ(d.Text(IDC_GEN_AREA), area) << "the last section stays";
            const Typed& last = c.typed.back();
            EXPECT_EQ(grid.GetCellText(last.row, last.col), last.text) << "as typed";
            d.Ok();
        });
        ASSERT_EQ(gen.DoModal(), platform::ui::kIdOk);
        // OK hands the dimensions back as typed, with the section of the last generation.
        const Typed& last = c.typed.back();
        if (c.code == kSectionChannel) {
            EXPECT_EQ(gen.m_adGenWidth[6], std::strtod(last.text, nullptr)) << "B6 as typed";
            EXPECT_EQ(gen.m_nWebCount, 2) << "the default double tee's";
        }
    }
}

TEST(SectionKeyDrawingTest, EachDimensionOfTheGridIsDrawnOnTheShapeUnderItsOwnName) {
    using platform::ui::RecordingDC;
    using Kind = RecordingDC::OpKind;
    struct Mode {
        bool web, flange;
    };
    for (int type = 0; type < kGeneratorTypeCount; ++type) {
        const bool fillets = type == kGenIGirder || type == kGenDeckedBulbTee;
        const std::vector<Mode> modes =
            fillets ? std::vector<Mode>{{false, false}, {true, false}, {false, true}, {true, true}}
                    : std::vector<Mode>{{false, false}};
        for (const Mode& m : modes) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", web fillets " << m.web
                                            << ", flange fillets " << m.flange);
            RecordingDC dc(96.0, false, kShapePictureSize);
            DrawShapePicture(type, m.web, m.flange, dc);
            struct Box {
                std::string text;
                double left, top, right, bottom;
            };
            std::vector<Box> names;
            for (const auto& op : dc.OpsOf(Kind::Text)) {
                const double em = op.fontSize;
                const double top = op.points[0].y - RecordingDC::kAscentPerEm * em;
                names.push_back({op.text, op.points[0].x, top,
                                 op.points[0].x + RecordingDC::kAdvancePerEm * em *
                                                      static_cast<double>(op.text.size()),
                                 top + em});
            }
            const auto rows = DimensionRows(type, m.web, m.flange);
            for (const DimensionRow& row : rows) {
                const bool legs = type == kGenDoubleTee && row.label == "B6";  // a note says
                const long drawn = std::count_if(names.begin(), names.end(), [&](const Box& b) {
                    return legs ? b.text.rfind("B6 = ", 0) == 0 : b.text == row.label;
                });
                EXPECT_EQ(drawn, 1) << row.label << " is drawn as a name of its own";
            }
            // Every name stands whole on the picture, clear of the others.
            for (std::size_t i = 0; i < names.size(); ++i) {
                const Box& a = names[i];
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= kShapePictureSize.cx &&
                            a.bottom <= kShapePictureSize.cy)
                    << a.text << " at " << a.left << ", " << a.top;
                for (std::size_t j = 0; j < i; ++j) {
                    const Box& b = names[j];
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                 b.top < a.bottom)
                        << a.text << " covers " << b.text;
                }
            }
            // A dimension line with its two arrowheads for every name that is no radius.
            const auto heads = dc.OpsOf(Kind::Polygon);
            long measured = 0;
            for (const DimensionRow& row : rows) measured += row.label[0] != 'R' ? 1 : 0;
            if (type == kGenDoubleTee) --measured;  // the legs are counted, not measured
            if (type == kGenUBeamA) --measured;     // the web's slope is a mark
            EXPECT_GE(static_cast<long>(heads.size()), 2 * measured);
        }
    }
}

}  // namespace
}  // namespace kordel::test
