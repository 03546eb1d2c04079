// "Girder Segment Details" on its own: the grid of segments and closure pours, the count spin,
// the sum beside the girder length, and OK refusing segments and closures that do not add up
// to the girder length. A person types into the grid's cells as into any grid.
#include "dialogs/input/girder_segment_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/model_limits.h"
#include "platform/headless_host.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/menu.h"

namespace kordel::test {
namespace {

class GirderSegmentDlgTest : public ::testing::Test {
  protected:
    // The guards are built from host and toolkit, which are declared above them and so are
    // constructed first. While a guard lives, the dialog's messages and the queued driver scripts
    // go to these two members.
    GirderSegmentDlgTest() : m_hostGuard(host), m_toolkitGuard(toolkit) {}

    /// Types `text` into cell (row, col) of the dialog's grid and ends the edit with Return.
    static void TypeInCell(platform::ui::DialogDriver& d, int row, int col,
                           const std::string& text) {
        // The driver's target is the dialog being run, so this cast reaches its grid.
        auto& dlg = static_cast<CGirderSegementDetailsDlg&>(d.Target());
        platform::ui::HeadlessControl* window = d.ControlWindow(IDC_SEGMENT_GRID);
        ASSERT_NE(window, nullptr);
        // Focusing the cell first makes the grid window take the first character, which opens an
        // in-cell editor. The rest of the text is typed into that editor, and Return ends the
        // edit; the dialog only sees the new value, and updates the sum, once the edit ends. The
        // text must not be empty, since its first character is sent on its own.
        dlg.m_grid.SetFocusCell(row, col);
        window->Char(text[0]);
        // An ASSERT here only returns from this helper, so the calling script carries on after a
        // failure.
        ASSERT_NE(window->Edit(), nullptr) << "cell " << row << "," << col << " is editable";
        window->Edit()->Type(text.substr(1));
        window->Edit()->Char(platform::ui::kKeyReturn);
    }
    // Returns the text as the grid displays it, rounded and padded, e.g. " 0.00" for a new
    // segment. It is not the value the dialog keeps.
    static std::string Cell(platform::ui::DialogDriver& d, int row, int col) {
        return static_cast<CGirderSegementDetailsDlg&>(d.Target()).m_grid.GetCellText(row, col);
    }
    // Every message the host has shown, in order, so a test can compare the whole sequence and not
    // just the last one.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }

    /// An 80 ft girder of one piece.
    void OnePiece(CGirderSegementDetailsDlg& dlg) {
        // One segment as long as the girder, so the sum already matches and OK would pass
        // unchanged.
        dlg.m_dOverallLength = 80;
        dlg.m_nSegments = 1;
        dlg.m_adSegments[0][kSegmentLength] = 80;
    }

    platform::HeadlessHost host;
    platform::ui::HeadlessToolkit toolkit{host};

  private:
    platform::ScopedHost m_hostGuard;
    platform::ui::ScopedToolkit m_toolkitGuard;
};

TEST_F(GirderSegmentDlgTest, SegmentsAndClosuresMustAddUpToTheGirderLength) {
    CGirderSegementDetailsDlg dlg;
    OnePiece(dlg);
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SEGMENT_OVERALL), "80.00");
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "80.00");
        // Spinning up adds row 2 with no length. It also opens the closure cell of row 1, because
        // a closure pour now sits between two segments.
        d.Spin(IDC_SEGMENT_COUNT_SPIN, true);
        EXPECT_EQ(d.Text(IDC_SEGMENT_COUNT), "2");
        EXPECT_EQ(Cell(d, 2, 1), " 0.00") << "the new segment has no length yet";
        EXPECT_EQ(Cell(d, 1, 2), " 0.00") << "the first closure is editable now";
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "80.00");
        // 40 + 38 without the closure: 78 ft, refused.
        TypeInCell(d, 1, 1, "40");
        TypeInCell(d, 2, 1, "38");
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "78.00");
        // The refused OK leaves the dialog open so the closure can still be typed. Its one message
        // is the only one the test expects afterwards.
        d.Ok();
        EXPECT_FALSE(d.Ended());
        // With the 2 ft closure pour between them: 40 + 2 + 38 = 80 ft.
        TypeInCell(d, 1, 2, "2");
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "80.00");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    // Exactly one sum message: the refusal at 78 ft. The second, accepted OK adds none.
    EXPECT_EQ(Messages(), std::vector<std::string>{CGirderSegementDetailsDlg::kSumMessage});
    EXPECT_EQ(dlg.m_nSegments, 2);
    EXPECT_EQ(dlg.m_adSegments[0][kSegmentLength], 40.0);
    EXPECT_EQ(dlg.m_adSegments[0][kSegmentClosure], 2.0);
    EXPECT_EQ(dlg.m_adSegments[1][kSegmentLength], 38.0);
}

TEST_F(GirderSegmentDlgTest, TheLastClosureIsGreyAndReadOnlyAndOneSegmentTakesTheWholeGirder) {
    CGirderSegementDetailsDlg dlg;
    dlg.m_dOverallLength = 80;
    dlg.m_nSegments = 2;
    dlg.m_adSegments[0][kSegmentLength] = 40;
    dlg.m_adSegments[0][kSegmentClosure] = 2;
    dlg.m_adSegments[1][kSegmentLength] = 38;
    // The last segment's closure is left out of the sum, so it is 40 + 2 + 38 = 80, not 85.
    dlg.m_adSegments[1][kSegmentClosure] = 5;  // nothing follows the last segment
    toolkit.QueueDialog([&dlg](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "80.00") << "the last closure is not counted";
        EXPECT_EQ(Cell(d, 2, 2), "");
        EXPECT_FALSE(dlg.m_grid.IsCellEditable(2, 2));
        // The unused last closure is shown greyed as well as being read-only.
        EXPECT_EQ(dlg.m_grid.GetCell(2, 2)->GetBackColor(),
                  GridColour(platform::ui::Rgb(230, 230, 230)));
        EXPECT_TRUE(dlg.m_grid.IsCellEditable(1, 2));
        // Going down to one segment gives that segment the whole 80 ft and clears its closure
        // cell.
        d.Spin(IDC_SEGMENT_COUNT_SPIN, false);
        EXPECT_EQ(Cell(d, 1, 1), "80.00");
        EXPECT_EQ(Cell(d, 1, 2), "") << "one piece has no closure";
        // Already at one segment, so spinning down again leaves the count at 1.
        d.Spin(IDC_SEGMENT_COUNT_SPIN, false);
        EXPECT_EQ(d.Text(IDC_SEGMENT_COUNT), "1") << "no fewer than one segment";
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_nSegments, 1);
    EXPECT_EQ(dlg.m_adSegments[0][kSegmentLength], 80.0);
    // The closure of the single remaining segment is stored as 0, not the 2 it had before.
    EXPECT_EQ(dlg.m_adSegments[0][kSegmentClosure], 0.0);
}

TEST_F(GirderSegmentDlgTest, TheSumIsCheckedToAThousandthOfTheLengthsAsTyped) {
    struct Case {
        const char* length;  // the one segment, ft
        bool accepted;
    };
    // 80.001 is 0.001 ft off; 80.002 is 0.002 ft off (the sum is kept in single precision:
    // 80.002f is 80.00199890 and still more than 0.001 away). The grid shows two decimals,
    // "80.00", but keeps the length typed.
    const Case cases[] = {{"80.001", true}, {"79.999", true}, {"80.002", false}, {"79.998", false}};
    for (const Case& c : cases) {
        CGirderSegementDetailsDlg dlg;
        OnePiece(dlg);
        bool ended = false;
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            TypeInCell(d, 1, 1, c.length);
            EXPECT_EQ(Cell(d, 1, 1), "80.00") << c.length;
            d.Ok();
            // A refused dialog is cancelled, so DoModal returns and the next case starts with a
            // fresh dialog.
            ended = d.Ended();
            if (!ended) d.Cancel();
        });
        dlg.DoModal();
        EXPECT_EQ(ended, c.accepted) << c.length;
        if (c.accepted) {
            // What is stored is the typed text parsed at full precision, not the "80.00" the grid
            // shows.
            EXPECT_EQ(dlg.m_adSegments[0][kSegmentLength], std::stod(c.length));
        }
    }
}

TEST_F(GirderSegmentDlgTest, AMetricDesignWorksInMetresAndKeepsAnUntouchedCellToItsLastDigit) {
    // 40 + 1.7 + 38.3 = 80 ft, handed in as metres with more digits than the grid's five.
    const auto metric = [](CGirderSegementDetailsDlg& dlg) {
        dlg.m_nUnits = kUnitsMetric;
        // 80 ft at 0.3048 m/ft is 24.384 m. Each length below is converted the same way.
        dlg.m_dOverallLength = 80 * 0.3048;
        dlg.m_nSegments = 2;
        dlg.m_adSegments[0][kSegmentLength] = 40 * 0.3048;
        dlg.m_adSegments[0][kSegmentClosure] = 1.7 * 0.3048;
        dlg.m_adSegments[1][kSegmentLength] = 38.3 * 0.3048;
    };
    // This guards the premise: the stored metre value has more digits than the five the grid
    // shows. So the exact checks after OK prove that untouched cells are kept as handed in, and
    // are not read back from their rounded text.
    ASSERT_NE(1.7 * 0.3048, 0.51816) << "more digits than the grid shows";
    CGirderSegementDetailsDlg dlg;
    metric(dlg);
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SEGMENT_OVERALL_LABEL), "Overall Girder Length,m:");
        EXPECT_EQ(d.Text(IDC_SEGMENT_OVERALL), "24.384");
        EXPECT_EQ(Cell(d, 0, 1), "Segment Length,m");
        // Metric cells show five decimals, where feet show two.
        EXPECT_EQ(Cell(d, 1, 1), "12.19200");
        EXPECT_EQ(Cell(d, 1, 2), " 0.51816");
        EXPECT_EQ(Cell(d, 2, 1), "11.67384");
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "24.384");
        d.Ok();
    });
    ASSERT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(dlg.m_adSegments[0][kSegmentClosure], 1.7 * 0.3048) << "left as shown";
    EXPECT_EQ(dlg.m_adSegments[1][kSegmentLength], 38.3 * 0.3048) << "left as shown";

    CGirderSegementDetailsDlg edited;
    metric(edited);
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        // 0.6096 m is 2 ft and 11.5824 m is 38 ft. With the untouched 12.192 m the sum is 12.192 +
        // 0.6096 + 11.5824 = 24.384 m.
        TypeInCell(d, 1, 2, "0.6096");   // 2 ft
        TypeInCell(d, 2, 1, "11.5824");  // 38 ft
        EXPECT_EQ(d.Text(IDC_SEGMENT_SUM), "24.384");
        d.Ok();
    });
    ASSERT_EQ(edited.DoModal(), platform::ui::kIdOk);
    // The first segment was not edited, so it keeps its converted value exactly.
    EXPECT_EQ(edited.m_adSegments[0][kSegmentLength], 40 * 0.3048);
    EXPECT_EQ(edited.m_adSegments[0][kSegmentClosure], 0.6096) << "as typed, in metres";
    EXPECT_EQ(edited.m_adSegments[1][kSegmentLength], 11.5824);
}

TEST_F(GirderSegmentDlgTest, ACountOutsideOneToFourIsRefusedAndNeverReachesPastTheTable) {
    // 0 is below the range; 5 and 11 are above it, 11 also having two digits.
    for (const char* typed : {"0", "5", "11"}) {
        CGirderSegementDetailsDlg dlg;
        OnePiece(dlg);
        toolkit.QueueDialog([typed](platform::ui::DialogDriver& d) {
            d.Type(IDC_SEGMENT_COUNT, typed);
            d.Ok();
            EXPECT_FALSE(d.Ended()) << typed;
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
        // Only the last message is checked, because the host is not cleared between iterations and
        // earlier refusals are still in its list.
        EXPECT_EQ(Messages().back(), "No. of segments: enter a whole number between 1 and 4.")
            << typed;
    }
    // A count past the table handed in is shown as the four segments the table holds.
    CGirderSegementDetailsDlg dlg;
    OnePiece(dlg);
    // A count of 9 is more than the table holds; the dialog shows it as 4.
    dlg.m_nSegments = 9;
    toolkit.QueueDialog([](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SEGMENT_COUNT), "4");
        d.Cancel();
    });
    dlg.DoModal();
}

TEST_F(GirderSegmentDlgTest, ASegmentWithoutLengthIsRefusedThoughTheSumIsTheGirderLength) {
    struct Case {
        const char* what;
        int units;
        std::function<void(platform::ui::DialogDriver&)> type;
        const char* message;
        int row, col;      ///< the cell refused
        // A length typed into a cell is refused once when its edit ends and again by OK, giving 2
        // messages. A count typed into the count box opens no cell edit, so only OK reports it.
        std::size_t told;  ///< a length typed is refused as its edit ends, and again by OK
    };
    const Case cases[] = {
        // -5 + 0 + 85 would make the 80 ft, but the first segment cannot be -5.
        {"a negative segment", 1,
         [](platform::ui::DialogDriver& d) {
             d.Spin(IDC_SEGMENT_COUNT_SPIN, true);
             TypeInCell(d, 1, 1, "-5");
         },
         "Segment 1 length: enter a number greater than 0 and at most 1000 ft.", 1, 1, 2},
        {"a negative closure pour", 1,
         [](platform::ui::DialogDriver& d) {
             d.Spin(IDC_SEGMENT_COUNT_SPIN, true);
             TypeInCell(d, 1, 1, "41");
             TypeInCell(d, 1, 2, "-1");
         },
         "Closure pour 1 length: enter a number between 0 and 1000 ft.", 1, 2, 2},
        // A count typed rather than spun: the rows it adds have no length.
        {"a count typed past the rows", 1,
         [](platform::ui::DialogDriver& d) { d.Type(IDC_SEGMENT_COUNT, "3"); },
         "Segment 2 length: enter a number greater than 0 and at most 1000 ft.", 2, 1, 1},
        // 1000 ft = 304.8 m
        {"a metric segment", 2,
         [](platform::ui::DialogDriver& d) {
             d.Spin(IDC_SEGMENT_COUNT_SPIN, true);
             TypeInCell(d, 1, 1, "0");
         },
         "Segment 1 length: enter a number greater than 0 and at most 304.8 m.", 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty message list, so the count compared below is that case's
        // own.
        host.ClearMessages();
        CGirderSegementDetailsDlg dlg;
        OnePiece(dlg);
        // The unit chosen here decides the unit the message quotes: the cases with 1 quote ft and
        // the case with 2 quotes m.
        dlg.m_nUnits = c.units;
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            c.type(d);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(Messages(), std::vector<std::string>(c.told, c.message));
            // After the refusal, focus goes to the grid and to the very cell refused.
            EXPECT_EQ(d.FocusId(), IDC_SEGMENT_GRID);
            const CCellID focus =
                static_cast<CGirderSegementDetailsDlg&>(d.Target()).m_grid.GetFocusCell();
            EXPECT_EQ(focus.row, c.row);
            EXPECT_EQ(focus.col, c.col);
            d.Cancel();
        });
        EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
    }
}

}  // namespace
}  // namespace kordel::test
