// "Prestressing (Post-Tensioning)" on example 4 (a spliced girder with six tendons) from the Input
// menu: its elevation and section drawings, and the tendon table "Post-Tensioning Tendons" with its
// count spin, stressing-end drop-down, areas and jacking forces; what comes back to the design.
#include "dialogs/prestress/post_tensioning_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/in_place_edit.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "document/filled_design.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using DrawnOpKind = platform::ui::RecordingDC::OpKind;

// SetUp seeds the spliced-girder example and asserts it is post-tensioned with six tendons. Every
// test starts from that count.
class PostTensioningDlgTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign(IDC_SEED_SPLICED);
        ASSERT_EQ(Doc()->m_nPrestressType, kPostTensioned);
        ASSERT_EQ(Doc()->m_nTendonCount, 6);
        // Drops any message left over from creating the design, so later checks see only the
        // dialog's own.
        host.ClearMessages();
    }
    // The dialog is queued first, so it is waiting when the Input command opens it. Choose fails
    // the test if the command does not run.
    void PostTensioning(std::function<void(platform::ui::DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_POST_TENSIONING));
    }
    /// Opens the tendon table from the post-tensioning dialog and plays `script` in it.
    void Table(platform::ui::DialogDriver& d,
               std::function<void(platform::ui::DialogDriver&, CGirderTendonLayoutDlg&)> script) {
        // Queues the tendon table before clicking its button, so the click opens it and runs
        // `script` there. The script is captured by value, so the queued callback owns its copy.
        toolkit.QueueDialog([script](platform::ui::DialogDriver& t) {
            script(t, static_cast<CGirderTendonLayoutDlg&>(t.Target()));
        });
        EXPECT_TRUE(d.Click(IDC_PT_EDIT_PATTERN));
    }
    // Starts at row 1 to skip the heading row, giving one entry per tendon.
    static std::vector<std::string> Column(const CGridCtrl& g, int col) {
        std::vector<std::string> texts;
        for (int r = 1; r < g.GetRowCount(); ++r) texts.push_back(g.GetCellText(r, col));
        return texts;
    }
};

TEST_F(PostTensioningDlgTest, TheTableShowsTheTendonsWithAreasAndJackingForces) {
    const CKordelDoc& doc = *Doc();
    PostTensioning([&](platform::ui::DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Prestressing (Post-Tensioning)");
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            EXPECT_EQ(t.Caption(), "Post-Tensioning Tendons");
            const CGridCtrl& g = dlg.m_grid;
            // Heading row plus six tendon rows, and ten columns.
            ASSERT_EQ(g.GetRowCount(), 7);
            ASSERT_EQ(g.GetColumnCount(), 10);
            const std::vector<std::string> headings = {
                "Tendon",  "Strands", "Duct Dia,in", "CG @ Beam End,in", "CG @ Mid-Length,in",
                "HLoc,in", "Z,in",    "Stress End",  "Area,in2",         "Pjack,kip"};
            for (int c = 0; c < 10; ++c) EXPECT_EQ(g.GetCellText(0, c), headings[c]);
            EXPECT_EQ(g.GetCellText(2, 0), " 2");
            EXPECT_EQ(g.GetCellText(2, kTendonColCgEnd), "26.00");
            EXPECT_EQ(g.GetCellText(2, kTendonColCgMid), " 8.50");
            // n strands x 0.217 in2, and x 0.9 (fraction) x 243 ksi (fpy).
            const PostTensioningTendon& t0 = doc.m_aTendons[0];
            char area[32], pjack[32];
            // Area and Pjack are computed the same way the table gets them. The area is n × 0.217
            // rounded to float. Pjack is that area × the fraction × fpy (243) or fpu (270),
            // rounded to float before printing. For example, 10 strands give "2.17" and, at 0.9 of
            // fpy, 474.579, shown as "474.6".
            const float a = static_cast<float>(t0.m_nStrands * 0.217);
            std::snprintf(area, sizeof area, "%5.2f", static_cast<double>(a));
            std::snprintf(pjack, sizeof pjack, "%5.1f",
                          static_cast<double>(static_cast<float>(
                              static_cast<double>(a) * doc.m_dPtJackingFraction *
                              (doc.m_nPTJackingBasis == kJackingOfFpy ? 243.0 : 270.0))));
            EXPECT_EQ(g.GetCellText(1, kTendonColArea), area);
            EXPECT_EQ(g.GetCellText(1, kTendonColPjack), pjack);
            for (int r = 1; r <= 6; ++r) {
                // Area and Pjack are derived values and always read-only. The stressing end is
                // editable only in row 1, whose choice goes to every tendon.
                EXPECT_TRUE(g.GetCellState(r, kTendonColArea) & kGridCellStateReadOnly) << r;
                EXPECT_TRUE(g.GetCellState(r, kTendonColPjack) & kGridCellStateReadOnly) << r;
                EXPECT_EQ(!(g.GetCellState(r, kTendonColStressEnd) & kGridCellStateReadOnly),
                          r == 1)
                    << "only row 1 chooses the stressing end";
            }
            // Row 1's stressing-end cell is a combo limited to its three choices; `m_bChooseOnly`
            // is expected to be set.
            auto* combo = dynamic_cast<CGridCellCombo*>(g.GetCell(1, kTendonColStressEnd));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->GetChoices(), (std::vector<std::string>{"L", "R", "B"}));
            EXPECT_TRUE(combo->m_bChooseOnly);
            // With six tendons the spin sits at its top, 6.
            EXPECT_EQ(t.SpinRange(IDC_TENDON_COUNT_SPIN), (std::pair{0, 6}));
            EXPECT_EQ(t.SpinPos(IDC_TENDON_COUNT_SPIN), 6);
            EXPECT_EQ(t.Text(IDC_TENDON_COUNT), "6");
            // The inner table is cancelled before the outer dialog, since the table runs inside
            // the outer dialog's click.
            t.Cancel();
        });
        d.Cancel();
    });
}

TEST_F(PostTensioningDlgTest, AJackingStressAboveNinetyPercentOfFpyIsRefused) {
    // 270 ksi low-relaxation strand: fpy = 0.90 x 270 = 243 ksi; 0.90 fpy is 218.7 ksi, which
    // is 0.81 of fpu.
    struct Case {
        int basis;
        const char* typed;
        const char* message;  // nullptr: taken
    };
    const Case cases[] = {
        {IDC_TENDON_BASIS_FPY, "5", "Jacking fraction: enter a number between 0.5 and 0.9."},
        {IDC_TENDON_BASIS_FPY, "0", "Jacking fraction: enter a number between 0.5 and 0.9."},
        {IDC_TENDON_BASIS_FPU, "0.85", "Jacking fraction: enter a number between 0.5 and 0.81."},
        {IDC_TENDON_BASIS_FPY, "0.9", nullptr},
        {IDC_TENDON_BASIS_FPU, "0.81", nullptr},
    };
    // Precondition for the two bounds in the refusals: 0.9 of 243 is 0.81 of 270, so fpu's upper
    // bound is 0.81.
    ASSERT_DOUBLE_EQ(Doc()->m_dPTStrandFpy, 243.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The outer dialog is always cancelled, so the design must come back byte for byte even
        // when the table took the fraction.
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        PostTensioning([&](platform::ui::DialogDriver& d) {
            Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg&) {
                t.Click(c.basis);
                t.Type(IDC_TENDON_JACKING_FRACTION, c.typed);
                t.Ok();
                // Only a refused fraction keeps the table open. It shows one message and puts the
                // focus back on the fraction edit.
                EXPECT_EQ(t.Ended(), c.message == nullptr);
                if (!c.message) return;
                EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
                EXPECT_EQ(t.FocusId(), IDC_TENDON_JACKING_FRACTION);
                t.Cancel();
            });
            d.Cancel();
        });
        EXPECT_TRUE(DesignBytes() == before);
    }
}

TEST_F(PostTensioningDlgTest, TheStressingEndOfRowOneGoesToEveryTendon) {
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            auto* window = t.ControlWindow(IDC_TENDON_GRID);
            ASSERT_NE(window, nullptr);
            // Focuses row 1's stressing-end cell. F2 opens its in-place drop-down, Down moves from
            // L to R, and Return commits. Committing row 1 fills the whole column.
            dlg.m_grid.SetFocusCell(1, kTendonColStressEnd);
            window->KeyDown(platform::ui::kKeyF1 + 1);  // F2 opens the drop-down
            ASSERT_NE(window->Edit(), nullptr);
            window->Edit()->KeyDown(platform::ui::kKeyDown);
            ASSERT_EQ(window->Edit()->GetText(), "R");
            window->Edit()->Char(platform::ui::kKeyReturn);
            EXPECT_EQ(Column(dlg.m_grid, kTendonColStressEnd), std::vector<std::string>(6, "R"));
            t.Ok();
        });
        d.Ok();
    });
    // Both OKs carried the choice into each of the six tendons in the design.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Doc()->m_aTendons[k].m_strStressingEnd, "R") << k;
}

TEST_F(PostTensioningDlgTest, EditsOfTheTableComeBackWithEndXAtTheGirderEnd) {
    CKordelDoc& doc = *Doc();
    // Tendon 6 ends short of the girder end; the table leaves x alone, the dialog does not.
    doc.m_aTendons[5].m_adProfile[kProfileEnd][kProfileX] = 100.0;
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            // 3 strands, and the area of 3.
            EXPECT_TRUE(dlg.m_grid.SetCellTextChecked(2, kTendonColStrands, "3"));
            EXPECT_EQ(dlg.m_grid.GetCellText(2, kTendonColStrands), " 3");
            char area[32];
            std::snprintf(area, sizeof area, "%5.2f",
                          static_cast<double>(static_cast<float>(3 * 0.217)));
            EXPECT_EQ(dlg.m_grid.GetCellText(2, kTendonColArea), area);
            EXPECT_TRUE(dlg.m_grid.SetCellTextChecked(2, kTendonColLocation, "4.5"));
            EXPECT_TRUE(dlg.m_grid.SetCellTextChecked(2, kTendonColZ, "-0.5"));
            EXPECT_EQ(dlg.m_grid.GetCellText(2, kTendonColZ), "-0.50");
            // The basis neither fpy nor fpu gives no jacking force; fpu the larger one.
            dlg.m_nPTJackingBasis = 0;
            EXPECT_TRUE(dlg.m_grid.SetCellTextChecked(1, kTendonColDuct, "3"));
            EXPECT_EQ(Column(dlg.m_grid, kTendonColPjack), std::vector<std::string>(6, "  0.0"));
            EXPECT_TRUE(t.Click(IDC_TENDON_BASIS_FPU));
            EXPECT_TRUE(t.Type(IDC_TENDON_JACKING_FRACTION, "0.75"));
            t.Ok();
        });
        d.Ok();
    });
    const PostTensioningTendon& t2 = doc.m_aTendons[1];
    EXPECT_EQ(t2.m_nStrands, 3);
    // The HLoc typed in the table goes to both the start and the vertex of tendon 2's profile.
    EXPECT_EQ(t2.m_adProfile[kProfileStart][kProfileLocation], 4.5);
    EXPECT_EQ(t2.m_adProfile[kProfileVertex][kProfileLocation], 4.5);
    EXPECT_EQ(t2.m_fZ, -0.5f);
    EXPECT_EQ(doc.m_aTendons[0].m_fDuctDiameter, 3.0f);
    EXPECT_EQ(doc.m_nPTJackingBasis, kJackingOfFpu);
    EXPECT_EQ(doc.m_dPtJackingFraction, 0.75);
    // Every tendon's end x is the girder length after OK, tendon 6's 100 included.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(doc.m_aTendons[k].m_adProfile[kProfileEnd][kProfileX], doc.m_dGirderLength) << k;
    EXPECT_TRUE(doc.IsModified());
}

// Tendon 1's centroid half its 3.15 in duct from a face of the 95 in BT-95, 1.575 or 93.425 in
// up, is what the table's range says it takes: typed, finished with Enter or with OK, in a US or
// a metric design, it is taken to its last bit (1.575 was refused, half the duct held in single
// precision being 1.57500005 in). A thousandth further is refused with the one range. Z is put
// at 0 first, so that the tendon is laid where its centroids are.
TEST_F(PostTensioningDlgTest, ACentroidHalfTheDuctFromAFaceIsTakenAsTheRangeSays) {
    // Preconditions for the bounds in the refusals: half of 3.15 is 1.575, and 95 − 1.575 is
    // 93.425.
    ASSERT_EQ(Doc()->m_aTendons[0].m_fDuctDiameter, 3.15f);
    ASSERT_EQ(Doc()->m_dSectionHeight, 95);
    struct Case {
        const char* typed;
        int column;
        const char* refusal;  // nullptr: taken
    };
    const Case cases[] = {
        {"1.575", kTendonColCgEnd, nullptr},
        {"93.425", kTendonColCgMid, nullptr},
        {"1.574", kTendonColCgEnd,
         "Tendon 1, CG at the girder end: enter a number between 1.575 and 93.425 in."},
        {"93.426", kTendonColCgMid,
         "Tendon 1, CG at mid-length: enter a number between 1.575 and 93.425 in."},
    };
    for (const Case& c : cases) {
        // finish 0 is Enter in a US design, 1 is OK in a US design, and 2 is OK in a metric one.
        for (const int finish : {0, 1, 2}) {
            // Enter or OK in a US design, OK in a metric one (the table is in inches in both).
            const bool enter = finish == 0, metric = finish == 2;
            SCOPED_TRACE(std::string(c.typed) + (enter ? ", Enter" : ", OK") +
                         (metric ? ", metric" : ""));
            if (Doc()) Doc()->SetModifiedFlag(false);
            NewDesign(IDC_SEED_SPLICED);
            if (metric) Doc()->m_nUnits = kUnitsMetric;
            const std::vector<std::uint8_t> before = DesignBytes();
            host.ClearMessages();
            PostTensioning([&](platform::ui::DialogDriver& d) {
                Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
                    // Z is set to 0 before the centroid is typed, so the tendon lies at its
                    // centroid and only the centroid bound applies.
                    EXPECT_TRUE(dlg.m_grid.SetCellTextChecked(1, kTendonColZ, "0"));
                    platform::ui::HeadlessControl* window = t.ControlWindow(IDC_TENDON_GRID);
                    ASSERT_NE(window, nullptr);
                    ASSERT_TRUE(t.Focus(IDC_TENDON_GRID));
                    dlg.m_grid.SetFocusCell(1, c.column);
                    // The first character typed to the grid opens the in-place edit. The rest of
                    // the text goes to that editor.
                    window->Char(static_cast<unsigned char>(c.typed[0]));
                    ASSERT_NE(window->Edit(), nullptr);
                    window->Edit()->Type(std::string(c.typed).substr(1));
                    if (enter) window->Edit()->Char(platform::ui::kKeyReturn);
                    // With Enter and a refusal, the Enter alone must refuse, so OK is not pressed.
                    // Otherwise OK closes the table, after Enter has taken the value or in place
                    // of Enter.
                    if (!enter || !c.refusal) t.Ok();
                    EXPECT_EQ(t.Ended(), c.refusal == nullptr);
                    if (!c.refusal) return;
                    EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
                    t.Cancel();
                });
                // A refused case cancels both dialogs, so the design bytes must match the
                // snapshot.
                if (c.refusal) {
                    d.Cancel();
                } else {
                    d.Ok();
                }
            });
            if (c.refusal) {
                EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
                continue;
            }
            const auto& profile = Doc()->m_aTendons[0].m_adProfile;
            // The end column lands in the profile's start CG and the mid-length column in its
            // vertex CG. Each must equal the typed decimal exactly.
            EXPECT_EQ(
                profile[c.column == kTendonColCgEnd ? kProfileStart : kProfileVertex][kProfileCg],
                std::stod(c.typed));
            // The design taken must not be held back from analysis by any check.
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        }
    }
}

TEST_F(PostTensioningDlgTest, TheSpinAddsDefaultTendonsFromNoneToSix) {
    CKordelDoc& doc = *Doc();
    // Starts from two tendons, so one step up adds a default third.
    doc.m_nTendonCount = 2;
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, true));
            EXPECT_EQ(t.Text(IDC_TENDON_COUNT), "3");
            ASSERT_EQ(dlg.m_grid.GetRowCount(), 4);
            EXPECT_EQ(dlg.m_aTendons[2].m_strName, "Tendon 3");
            // A new tendon gets a Z of 0.75 and stressing end L.
            EXPECT_EQ(dlg.m_grid.GetCellText(3, kTendonColZ), " 0.75");
            EXPECT_EQ(dlg.m_grid.GetCellText(3, kTendonColStressEnd), "L");
            // Lowered to none and raised again: tendon 1 is a new one.
            for (int k = 0; k < 3; ++k) EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, false));
            EXPECT_EQ(dlg.m_grid.GetRowCount(), 1);
            t.Spin(IDC_TENDON_COUNT_SPIN, false);
            EXPECT_EQ(t.SpinPos(IDC_TENDON_COUNT_SPIN), 0) << "not below 0";
            // Raising from 0 makes a fresh tendon 1 with no strands, and row 1 gets its
            // stressing-end combo again.
            EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, true));
            EXPECT_EQ(dlg.m_aTendons[0].m_strName, "Tendon 1");
            EXPECT_EQ(dlg.m_aTendons[0].m_nStrands, 0);
            EXPECT_NE(dynamic_cast<CGridCellCombo*>(dlg.m_grid.GetCell(1, kTendonColStressEnd)),
                      nullptr);
            // Five more steps reach 6, and one more must stay at 6.
            for (int k = 1; k < 6; ++k) EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, true));
            t.Spin(IDC_TENDON_COUNT_SPIN, true);
            EXPECT_EQ(t.SpinPos(IDC_TENDON_COUNT_SPIN), 6) << "not above 6";
            EXPECT_EQ(dlg.m_grid.GetRowCount(), 7);
            EXPECT_EQ(dlg.m_aTendons[5].m_strName, "Tendon 6");
            t.Ok();
        });
        d.Ok();
    });
    EXPECT_EQ(doc.m_nTendonCount, 6);
    // A tendon added by the spin has its vertex at mid-girder.
    EXPECT_EQ(doc.m_aTendons[5].m_adProfile[kProfileVertex][kProfileX], doc.m_dGirderLength / 2);
}

// More tendons than the arrows offer (a file holds 20): all shown and kept; the arrows then step
// down from there and back up to as many, no further. They did not step at all above 6, so no
// tendon of such a design could be taken away.
TEST_F(PostTensioningDlgTest, ADesignWithMoreThanSixTendonsShowsThemAll) {
    CKordelDoc& doc = *Doc();
    doc.m_nTendonCount = 8;
    // Tendons 7 and 8 are copies of tendon 1, so the design holds eight valid tendons.
    doc.m_aTendons[6] = doc.m_aTendons[7] = doc.m_aTendons[0];
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            EXPECT_EQ(dlg.m_grid.GetRowCount(), 9);
            EXPECT_EQ(t.Text(IDC_TENDON_COUNT), "8");
            // The spin's top is the eight the design came with, not 6.
            EXPECT_EQ(t.SpinRange(IDC_TENDON_COUNT_SPIN), (std::pair{0, 8}));
            t.Ok();
        });
        d.Ok();
    });
    EXPECT_EQ(doc.m_nTendonCount, 8);
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [&](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            // One step down removes a row. Stepping up returns to 8 but no further.
            EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, false));
            EXPECT_EQ(dlg.m_grid.GetRowCount(), 8);
            EXPECT_TRUE(t.Spin(IDC_TENDON_COUNT_SPIN, true));
            t.Spin(IDC_TENDON_COUNT_SPIN, true);
            EXPECT_EQ(t.Text(IDC_TENDON_COUNT), "8") << "not above the 8 it came with";
            t.Cancel();
        });
        d.Cancel();
    });
}

TEST_F(PostTensioningDlgTest, TheDrawings) {
    const CKordelDoc& doc = *Doc();
    PostTensioning([&](platform::ui::DialogDriver& d) {
        // The elevation: ground, girder, the closure pours and one dotted red line per tendon.
        auto elevation = d.Paint(IDC_PT_ELEVATION);
        // Each tendon's profile is one dotted red polyline of 101 points, so six are expected.
        const auto lines = elevation->OpsOf(DrawnOpKind::Polyline);
        int red = 0;
        for (const auto& op : lines) {
            if (op.penColour == platform::ui::Rgb(255, 0, 0)) {
                ++red;
                EXPECT_EQ(op.penStyle, platform::ui::PenStyle::Dot);
                EXPECT_EQ(op.points.size(), 101u);
            }
        }
        EXPECT_EQ(red, 6);
        const auto rects = elevation->OpsOf(DrawnOpKind::Rectangle);
        // One rectangle for the ground, one for the girder, and one per closure pour between the
        // m_nSegments segments. For example, 3 segments give 4 rectangles.
        EXPECT_EQ(static_cast<int>(rects.size()), 2 + doc.m_nSegments - 1)
            << "ground, girder, closures";
        // Not expanded: one scale, the girder much longer than high.
        const auto girder = rects[1];
        const double wide = girder.points[1].x - girder.points[0].x;
        const double high = girder.points[1].y - girder.points[0].y;
        EXPECT_NEAR(wide / high, doc.m_dGirderLength * 12.0 / doc.m_dSectionHeight, 1.0);
        // Expanding stretches the vertical scale only, so the girder comes out more than twice as
        // tall.
        EXPECT_TRUE(d.Click(IDC_PT_EXPAND_VERTICAL));
        const auto expanded = d.Paint(IDC_PT_ELEVATION)->OpsOf(DrawnOpKind::Rectangle)[1];
        EXPECT_GT(expanded.points[1].y - expanded.points[0].y, 2 * high)
            << "expanded: the elevation fills the height of its view";

        // The sections: a cyan duct per tendon, at its centroid at the end and at midspan.
        for (int id : {IDC_PT_SECTION_END, IDC_PT_SECTION_MID}) {
            int ducts = 0;
            for (const auto& op : d.Paint(id)->OpsOf(DrawnOpKind::Ellipse))
                ducts += op.hasFill && op.fill == platform::ui::Rgb(0, 255, 255);
            EXPECT_EQ(ducts, 6) << id;
        }
        d.Cancel();
    });
}

TEST_F(PostTensioningDlgTest, NoTendonsDrawTheGirderOnly) {
    Doc()->m_nTendonCount = 0;
    PostTensioning([&](platform::ui::DialogDriver& d) {
        auto elevation = d.Paint(IDC_PT_ELEVATION);
        for (const auto& op : elevation->OpsOf(DrawnOpKind::Polyline))
            EXPECT_NE(op.penColour, platform::ui::Rgb(255, 0, 0));
        // Ellipses may remain only when the section has circular voids; with no tendons, no duct
        // is drawn.
        EXPECT_TRUE(d.Paint(IDC_PT_SECTION_END)->OpsOf(DrawnOpKind::Ellipse).empty() ||
                    Doc()->m_nCircularVoidCount > 0);
        d.Cancel();
    });
}

// Calls the drawing functions directly on a picture with zero length. Only the ground rectangle is
// drawn, and the section scale comes out as 0 instead of a division by zero width.
TEST_F(PostTensioningDlgTest, NothingIsDrawnOverAGirderWithNoLength) {
    PostTensioningPicture p;
    p.girderLength = 0.0;
    p.height = 72.0;
    platform::ui::RecordingDC dc;
    DrawPostTensioningElevation(dc, {300, 100}, p);
    EXPECT_EQ(dc.OpsOf(DrawnOpKind::Rectangle).size(), 1u) << "the ground only";
    EXPECT_EQ(PostTensioningSectionScale({200, 200}, p), 0.0) << "no width";
}

TEST_F(PostTensioningDlgTest, CancelChangesNothingAndPretensionedDesignsHaveNoCommand) {
    // The table's OK with 40 strands must be discarded by the outer Cancel, leaving the stored
    // groups and the modified flag as they were.
    const StoredGroups before(*Doc());
    PostTensioning([&](platform::ui::DialogDriver& d) {
        Table(d, [](platform::ui::DialogDriver& t, CGirderTendonLayoutDlg& dlg) {
            dlg.m_grid.SetCellTextChecked(1, kTendonColStrands, "40");
            t.Ok();
        });
        d.Cancel();
    });
    EXPECT_TRUE(SameGroups(StoredGroups(*Doc()), before));
    EXPECT_FALSE(Doc()->IsModified());

    Doc()->SetModifiedFlag(false);
    // Example 1 is pretensioned, so the post-tensioning command is disabled while the debonding
    // commands stay enabled.
    NewDesign();  // example 1: pretensioned only
    EXPECT_FALSE(Query(ID_INPUT_POST_TENSIONING).enabled);
    EXPECT_TRUE(Query(ID_INPUT_DEBONDING).enabled);
    EXPECT_TRUE(Query(ID_INPUT_PRELIM_DEBOND_DESIGN).enabled);
}

}  // namespace
}  // namespace kordel::test
