// Every grid of the input dialogs reached as a user reaches it (an example, an Input command,
// the buttons on the way), typed into and finished once with Enter and once with OK: the same
// design either way; a text a cell refuses is told naming its row and column, stays in the
// cell as typed with the focus there, OK refuses it again, and after Cancel the whole design is
// the same to its last byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/detension_sequence_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "document/rebar_layout.h"
#include "platform/ui/headless_controls.h"
#include "platform/ui/menu.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

/// How a user reaches a grid: the example, the Input command, the buttons clicked on the way
/// (each in the dialog the one before opened) and the grid's control.
struct GridPath {
    int seed;  ///< the example's radio button in "Initialize New Design"
    int command;
    std::vector<int> buttons;
    int gridId;
};

/// A text typed into a cell. A negative row counts from the grid's end (-1 the last row), for
/// the grids that list levels top down.
struct Typing {
    int row;
    int col;
    std::string text;
};

enum class FinishBy { Enter, Ok };

class GridFinishTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    using Play = std::function<void(platform::ui::DialogDriver&, CGridCtrl&)>;

    /// Opens `path` on the open design and plays `play` in the grid's dialog. When that dialog
    /// ended with OK, every dialog on the way is confirmed with OK (the innermost first), else
    /// cancelled; answers whether the grid's dialog ended with OK.
    bool Run(const GridPath& path, const Play& play) {
        auto ok = std::make_shared<bool>(false);
        toolkit.QueueDialog(Script(path, 0, play, ok));
        EXPECT_TRUE(Choose(path.command));
        return *ok;
    }

    static int RowOf(const CGridCtrl& grid, int row) {
        return row < 0 ? grid.GetRowCount() + row : row;
    }

    /// Types `t` as a user does: the focus into the grid, the cell chosen, its text typed (the
    /// first key opens the cell's editor).
    static void TypeInto(platform::ui::DialogDriver& d, const GridPath& path, CGridCtrl& grid,
                         const Typing& t) {
        ASSERT_TRUE(d.Focus(path.gridId));
        grid.SetFocusCell(RowOf(grid, t.row), t.col);
        platform::ui::HeadlessControl* window = d.ControlWindow(path.gridId);
        window->Char(static_cast<unsigned char>(t.text[0]));
        ASSERT_NE(window->Edit(), nullptr)
            << "cell " << t.row << "," << t.col << " opens no editor";
        window->Edit()->Type(t.text.substr(1));
    }

    /// Types `typing` in order and finishes: with Enter, each cell's edit ends with Return and
    /// one more Return is the dialog's OK; with OK, typing into the next cell ends the last edit
    /// and OK is clicked with the last cell's editor still open.
    static void TypeAndFinish(platform::ui::DialogDriver& d, const GridPath& path, CGridCtrl& grid,
                              const std::vector<Typing>& typing, FinishBy how) {
        for (const Typing& t : typing) {
            TypeInto(d, path, grid, t);
            if (how == FinishBy::Enter) {
                EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
            }
        }
        if (how == FinishBy::Enter) {
            EXPECT_TRUE(d.ControlWindow(path.gridId)->Edit() == nullptr) << "every edit ended";
            EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
        } else {
            d.Ok();
        }
    }

    struct Outcome {
        bool ok = false;
        std::vector<std::uint8_t> design;
        std::vector<std::string> messages;
    };
    /// A new design of the path's example, `typing` typed and finished `how` (after `prepare`
    /// set the dialog up, when given).
    Outcome Finished(const GridPath& path, const std::vector<Typing>& typing, FinishBy how,
                     const Play& prepare = {}) {
        NewDesign(path.seed);
        host.ClearMessages();
        Outcome out;
        out.ok = Run(path, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
            if (prepare) prepare(d, grid);
            TypeAndFinish(d, path, grid, typing, how);
        });
        out.design = DesignBytes();
        out.messages = Messages();
        return out;
    }

    /// `typing` finished with Enter and with OK: the same design and messages either way, a
    /// design other than the example's. Returns the outcome.
    Outcome ExpectSameEitherWay(const GridPath& path, const std::vector<Typing>& typing,
                                const Play& prepare = {}) {
        NewDesign(path.seed);
        const std::vector<std::uint8_t> example = DesignBytes();
        const Outcome ok = Finished(path, typing, FinishBy::Ok, prepare);
        const Outcome enter = Finished(path, typing, FinishBy::Enter, prepare);
        EXPECT_EQ(enter.ok, ok.ok);
        EXPECT_TRUE(enter.design == ok.design) << "Enter and OK leave the same design";
        EXPECT_EQ(enter.messages, ok.messages);
        if (ok.ok) {
            EXPECT_FALSE(ok.design == example) << "the typing was taken";
        }
        return enter;
    }

    struct Refused {
        Typing typed;
        std::string message;
    };
    /// Each of `refused` typed (after `prepare`) and finished with Enter and with OK: the
    /// message names the cell, the dialog stays open with the text in the cell's editor and
    /// the focus there, and after Cancel the design is as it was.
    void ExpectRefusedEitherWay(const GridPath& path, const std::vector<Refused>& refused,
                                const Play& prepare = {}) {
        for (const Refused& r : refused) {
            for (FinishBy how : {FinishBy::Enter, FinishBy::Ok}) {
                SCOPED_TRACE(r.typed.text + (how == FinishBy::Enter ? " + Enter" : " + OK"));
                NewDesign(path.seed);
                const std::vector<std::uint8_t> before = DesignBytes();
                host.ClearMessages();
                const bool ok = Run(path, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
                    if (prepare) prepare(d, grid);
                    TypeInto(d, path, grid, r.typed);
                    if (how == FinishBy::Enter) {
                        d.PressKey(platform::ui::kKeyReturn);
                        ASSERT_EQ(Messages().size(), 1u) << "the cell's Return told why";
                        EXPECT_EQ(Messages()[0], r.message);
                    }
                    const std::size_t told = Messages().size();
                    if (how == FinishBy::Enter) {
                        d.PressKey(platform::ui::kKeyReturn);
                    } else {
                        d.Ok();
                    }
                    EXPECT_FALSE(d.Ended()) << "the dialog stays open";
                    ASSERT_EQ(Messages().size(), told + 1);
                    EXPECT_EQ(Messages().back(), r.message);
                    EXPECT_EQ(d.FocusId(), path.gridId);
                    EXPECT_EQ(grid.GetFocusCell(),
                              (CCellID{RowOf(grid, r.typed.row), r.typed.col}));
                    platform::ui::HeadlessEdit* field = d.ControlWindow(path.gridId)->Edit();
                    ASSERT_NE(field, nullptr) << "the cell is still being edited";
                    EXPECT_EQ(field->GetText(), r.typed.text) << "as typed";
                    EXPECT_TRUE(field->HasFocus());
                });
                EXPECT_FALSE(ok);
                EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
            }
        }
    }

  private:
    std::function<void(platform::ui::DialogDriver&)> Script(const GridPath& path, std::size_t depth,
                                                            const Play& play,
                                                            std::shared_ptr<bool> ok) {
        return [this, path, depth, play, ok](platform::ui::DialogDriver& d) {
            if (depth < path.buttons.size()) {
                toolkit.QueueDialog(Script(path, depth + 1, play, ok));
                ASSERT_TRUE(d.Click(path.buttons[depth])) << d.Caption();
                if (*ok) {
                    d.Ok();
                    EXPECT_TRUE(d.Ended()) << d.Caption() << " took its OK";
                } else {
                    d.Cancel();
                }
                return;
            }
            platform::ui::HeadlessControl* window = d.ControlWindow(path.gridId);
            ASSERT_NE(window, nullptr) << d.Caption();
            play(d, static_cast<CGridCtrl&>(window->Handler()));
            *ok = d.Ended() && d.Result() == platform::ui::kIdOk;
        };
    }
};

// ---- Transverse Rebar -------------------------------------------------------------------------

const GridPath kTransverseGrid{
    IDC_SEED_SIMPLE_SPAN, ID_INPUT_REBAR_TRANSVERSE, {}, IDC_TRANSVERSE_GRID};

TEST_F(GridFinishTest, TransverseRebarMirrorsTheHalfTypedAsOkDoes) {
    // Example 1: a symmetric pattern of six zones, edited as its left three.
    NewDesign();
    ASSERT_TRUE(Doc()->m_bStirrupsSymmetric);
    ASSERT_EQ(Doc()->m_nStirrupZoneCount, 6);
    ExpectSameEitherWay(kTransverseGrid, {{2, 4, "8"}});
    const auto& z = Doc()->m_adStirrupZones;
    EXPECT_EQ(Doc()->m_nStirrupZoneCount, 6);
    EXPECT_EQ(z[1][kZoneSpacing], 8.0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Zone 6 - k mirrors zone k + 1: a right half of stirrups, not of zeros.
        EXPECT_EQ(z[5 - k][kZoneBarSize], z[k][kZoneBarSize]);
        EXPECT_EQ(z[5 - k][kZoneSpaces], z[k][kZoneSpaces]);
        EXPECT_EQ(z[5 - k][kZoneSpacing], z[k][kZoneSpacing]);
        EXPECT_GT(z[5 - k][kZoneArea], 0.0);
    }
    EXPECT_NEAR(z[5][kZoneEnd], Doc()->m_dGirderLength - z[0][kZoneGap], 1e-9)
        << "the last stirrup as far from the right end as the first from the left";
}

TEST_F(GridFinishTest, TransverseRebarRefusesWhatNoZoneHas) {
    ExpectRefusedEitherWay(
        kTransverseGrid,
        {
            {{2, 4, "3,5"},
             "Zone 2, spacing: enter a plain number (digits with at most one point) greater than 0 "
             "and at most 1000 in."},
            {{1, 1, "abc"},
             "Zone 1, gap: enter a plain number (digits with at most one point) between 0 and 1000 "
             "ft."},
            {{1, 2, "99"}, "Zone 1, size: enter a size of the bar table: 3 to 11 or 14."},
            {{3, 3, "2.5"}, "Zone 3, spaces: enter a whole number between 0 and 10000."},
        });
}

// ---- Post-tensioning tendons ------------------------------------------------------------------

const GridPath kTendonsGrid{
    IDC_SEED_SPLICED, ID_INPUT_POST_TENSIONING, {IDC_PT_EDIT_PATTERN}, IDC_TENDON_GRID};

TEST_F(GridFinishTest, TheTendonTableTakesTheTypedValueEitherWayAndRefusesACommaDecimal) {
    ExpectSameEitherWay(kTendonsGrid, {{1, kTendonColCgMid, "10"}, {2, kTendonColStrands, "9"}});
    EXPECT_EQ(Doc()->m_aTendons[0].m_adProfile[kProfileVertex][kProfileCg], 10.0);
    EXPECT_EQ(Doc()->m_aTendons[1].m_nStrands, 9);
    ExpectRefusedEitherWay(kTendonsGrid,
                           {
                               {{1, kTendonColCgMid, "3,5"},
                                "Tendon 1, CG at mid-length: enter a plain number (digits with at "
                                "most one point) between 1.575 and 93.425 in."},
                               {{2, kTendonColStrands, "4.5"},
                                "Tendon 2, strands: enter a whole number between 0 and 100."},
                           });
    // The stressing end is chosen from its list: pasted, it is one of them too.
    NewDesign(IDC_SEED_SPLICED);
    host.ClearMessages();
    Run(kTendonsGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
        EXPECT_FALSE(grid.PasteText({1, kTendonColStressEnd}, "X", true));
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Tendon 1, stressing end: enter L, R or B."});
        EXPECT_TRUE(grid.PasteText({1, kTendonColStressEnd}, "R", true));
        EXPECT_EQ(grid.GetCellText(1, kTendonColStressEnd), "R");
        d.Cancel();
    });
}

// ---- Longitudinal rebar layouts and bar lists -------------------------------------------------

const GridPath kGirderRebarGrid{IDC_SEED_SIMPLE_SPAN,
                                ID_INPUT_REBAR_LONGITUDINAL,
                                {IDC_LONGIT_GIRDER_LAYOUT},
                                IDC_GIRDER_REBAR_GRID};
const GridPath kDeckRebarGrid{IDC_SEED_CONTINUOUS,
                              ID_INPUT_REBAR_LONGITUDINAL,
                              {IDC_LONGIT_DECK_LAYOUT},
                              IDC_DECK_REBAR_GRID};

/// A layout with at least one row: the spin brings one in when there is none.
void AtLeastOneRow(platform::ui::DialogDriver& d, CGridCtrl& grid) {
    if (grid.GetRowCount() < 2) {
        EXPECT_TRUE(d.Spin(IDC_REBAR_LEVELS_SPIN, true));
    }
    ASSERT_GE(grid.GetRowCount(), 2);
}

TEST_F(GridFinishTest, TheGirderLayoutTakesBarsOfTheBarTableAndTheDesignSavesThem) {
    const Outcome out = ExpectSameEitherWay(
        kGirderRebarGrid, {{1, 1, "4"}, {1, 2, "6"}, {1, 3, "2.5"}, {1, 4, "1"}, {1, 5, "30"}},
        AtLeastOneRow);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(Doc()->m_adGirderRebarRows[0][kRebarRowBars], 4.0);
    EXPECT_EQ(Doc()->m_adGirderRebarRows[0][kRebarRowBarSize], 6.0);
    // What the dialog took, the design file takes.
    const std::string path = temp / "girder-bars.kdx";
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(ReadFileBytes(path).empty());

    ExpectRefusedEitherWay(
        kGirderRebarGrid,
        {
            {{1, 1, "4.5"}, "Row 1, quantity: enter a whole number between 0 and 201."},
            {{1, 2, "99"}, "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14."},
            {{1, 2, "12"}, "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14."},
            {{1, 3, "abc"},
             "Row 1, height: enter a plain number (digits with at most one point) between 0 and "
             "1000 in."},
            {{1, 5, "3,5"},
             "Row 1, end: enter a plain number (digits with at most one point) between 0 and 1000 "
             "ft."},
        },
        AtLeastOneRow);
}

TEST_F(GridFinishTest, TheDeckLayoutRefusesAQuantityThatIsNoNumberAndASizeOfNoBar) {
    ExpectSameEitherWay(kDeckRebarGrid, {{1, 1, "3"}}, AtLeastOneRow);
    EXPECT_EQ(Doc()->m_adDeckRebarRows[0][kRebarRowBars], 3.0);
    ExpectRefusedEitherWay(
        kDeckRebarGrid,
        {
            {{1, 1, "abc"}, "Row 1, quantity: enter a whole number between 0 and 201."},
            {{1, 2, "99"}, "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14."},
        },
        AtLeastOneRow);
}

const GridPath kDeckBarListGrid{IDC_SEED_CONTINUOUS,
                                ID_INPUT_REBAR_LONGITUDINAL,
                                {IDC_LONGIT_DECK_BAR_LIST},
                                IDC_REBAR_LIST_GRID};

TEST_F(GridFinishTest, TheBarListTakesALocationCorrectedWhereItWasRefused) {
    // "abc" is refused and stays in the cell; corrected there to 2, Enter takes the 2.
    NewDesign(IDC_SEED_CONTINUOUS);
    ASSERT_GT(Doc()->m_nDeckBarCount, 1);
    host.ClearMessages();
    const bool ok = Run(kDeckBarListGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
        TypeInto(d, kDeckBarListGrid, grid, {1, 5, "abc"});
        d.PressKey(platform::ui::kKeyReturn);
        ASSERT_EQ(Messages().size(), 1u);
        for (int k = 0; k < 3; ++k) d.PressKey(platform::ui::kKeyBack);
        d.ControlWindow(IDC_REBAR_LIST_GRID)->Edit()->Type("2");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_EQ(grid.GetCellText(1, 5), "2");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Doc()->m_aDeckBars[0].m_adStart[kBarZ], 2.0);

    ExpectSameEitherWay(kDeckBarListGrid, {{1, 5, "-3.5"}, {2, 5, "4"}});
    ExpectRefusedEitherWay(
        kDeckBarListGrid,
        {{{1, 5, "99999999"},
          "Bar 1, transverse location: enter a number between -1000 and 1000 in."}});
}

// ---- Girder segments --------------------------------------------------------------------------

const GridPath kSegmentsGrid{
    IDC_SEED_SPLICED, ID_INPUT_GEOMETRY, {IDC_GEOM_SEGMENTS}, IDC_SEGMENT_GRID};

TEST_F(GridFinishTest, SegmentsThatNoLongerMakeTheGirderAreRefusedEitherWay) {
    NewDesign(IDC_SEED_SPLICED);
    ASSERT_GE(Doc()->m_nSegments, 2);
    const double first = Doc()->m_adSegments[0][kSegmentLength];
    const double second = Doc()->m_adSegments[1][kSegmentLength];
    const std::vector<std::uint8_t> example = DesignBytes();
    // Segment 1 at 10 ft: the sum is short of the girder, whichever way OK is reached.
    for (FinishBy how : {FinishBy::Enter, FinishBy::Ok}) {
        NewDesign(IDC_SEED_SPLICED);
        host.ClearMessages();
        const bool ok = Run(kSegmentsGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
            TypeAndFinish(d, kSegmentsGrid, grid, {{1, 1, "10"}}, how);
            EXPECT_FALSE(d.Ended());
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(Messages(), std::vector<std::string>{CGirderSegementDetailsDlg::kSumMessage});
        EXPECT_TRUE(DesignBytes() == example) << "the design unchanged";
    }
    // A foot moved from segment 1 to segment 2 keeps the girder whole.
    const Outcome out = ExpectSameEitherWay(
        kSegmentsGrid,
        {{1, 1, FormatValue("%.6g", first - 1)}, {2, 1, FormatValue("%.6g", second + 1)}});
    EXPECT_TRUE(out.ok);
    EXPECT_DOUBLE_EQ(Doc()->m_adSegments[0][kSegmentLength], first - 1);
    EXPECT_DOUBLE_EQ(Doc()->m_adSegments[1][kSegmentLength], second + 1);
    ExpectRefusedEitherWay(
        kSegmentsGrid,
        {
            {{2, 1, "-5"}, "Segment 2 length: enter a number greater than 0 and at most 1000 ft."},
            {{1, 2, "abc"},
             "Closure pour 1 length: enter a plain number (digits with at most one point) between "
             "0 and 1000 ft."},
        });
}

TEST_F(GridFinishTest, ALengthTypedOverARefusedOneIsTheOneOkChecks) {
    // Example 4's second segment is 63 ft. -5 typed there is refused and stays in the cell; 63
    // typed over it is taken, and OK checks the 63: the girder is whole, the dialog closes.
    NewDesign(IDC_SEED_SPLICED);
    ASSERT_EQ(Doc()->m_adSegments[1][kSegmentLength], 63.0);
    const std::vector<std::uint8_t> example = DesignBytes();
    host.ClearMessages();
    const bool ok = Run(kSegmentsGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
        TypeInto(d, kSegmentsGrid, grid, {2, 1, "-5"});
        d.PressKey(platform::ui::kKeyReturn);
        platform::ui::HeadlessEdit* field = d.ControlWindow(IDC_SEGMENT_GRID)->Edit();
        ASSERT_NE(field, nullptr);
        field->SetSelection(0, -1);
        field->Type("63");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_EQ(grid.GetCellText(2, 1), "63.00");
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Segment 2 length: enter a number greater than 0 and at most 1000 ft."});
    EXPECT_TRUE(DesignBytes() == example) << "63 ft, as it was";
}

// ---- Detension sequence -----------------------------------------------------------------------

const GridPath kDetensionGrid{
    IDC_SEED_ADJACENT_BOX, ID_INPUT_DEBONDING, {IDC_DEBOND_SEQUENCE}, IDC_DETENSION_GRID};

TEST_F(GridFinishTest, TheDetensionSequenceSeesTheGroupTypedOverADuplicate) {
    NewDesign(IDC_SEED_ADJACENT_BOX);
    const int groups = Doc()->m_nStrandGroupCount;
    ASSERT_GT(groups, 2);
    const std::string first = std::to_string(Doc()->m_anDetensionOrder[0]);
    const std::string second = std::to_string(Doc()->m_anDetensionOrder[1]);
    const std::string missing =
        "Sequence values must contain all of the integers from 1 through " + std::to_string(groups);
    for (FinishBy how : {FinishBy::Enter, FinishBy::Ok}) {
        NewDesign(IDC_SEED_ADJACENT_BOX);
        host.ClearMessages();
        const bool ok = Run(kDetensionGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
            // Row 2 names row 1's group: a duplicate, refused by OK.
            TypeAndFinish(d, kDetensionGrid, grid, {{2, 1, first}}, how);
            EXPECT_FALSE(d.Ended());
            // The right group typed over the duplicate: OK checks it and takes the sequence.
            TypeAndFinish(d, kDetensionGrid, grid, {{2, 1, second}}, how);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(Messages(), std::vector<std::string>{missing});
    }
    // Two groups swapped.
    ExpectSameEitherWay(kDetensionGrid, {{1, 1, second}, {2, 1, first}});
    EXPECT_EQ(std::to_string(Doc()->m_anDetensionOrder[0]), second);
    EXPECT_EQ(std::to_string(Doc()->m_anDetensionOrder[1]), first);
    ExpectRefusedEitherWay(kDetensionGrid,
                           {{{2, 1, "0"},
                             "Sequence 2, strand group: enter a whole number between 1 and " +
                                 std::to_string(groups) + "."}});
}

// ---- Pretensioning ----------------------------------------------------------------------------

const GridPath kStraightGrid{
    IDC_SEED_CONTINUOUS, ID_INPUT_PRETENSIONING, {IDC_PRETENSION_LAYOUT}, IDC_LAYOUT_STRAIGHT_GRID};

TEST_F(GridFinishTest, TheStrandLayoutRefusesACountThatIsNoWholeNumberRatherThanEmptyTheLevel) {
    // Example 3, straight strands of level 2 (the grid lists the levels top down).
    ExpectRefusedEitherWay(
        kStraightGrid,
        {
            {{-2, kLayoutColumnQuantity, "abc"},
             "Level 2, straight strands at the girder end: enter a whole number between 0 and "
             "999."},
            {{-2, kLayoutColumnQuantity, "3,5"},
             "Level 2, straight strands at the girder end: enter a whole number between 0 and "
             "999."},
        });
    NewDesign(IDC_SEED_CONTINUOUS);
    const double level2 = Doc()->m_aEndRows[1][kRowStraightCount];
    ASSERT_GE(level2, 2);
    ExpectSameEitherWay(kStraightGrid,
                        {{-2, kLayoutColumnQuantity, FormatValue("%.0f", level2 - 2)}});
    EXPECT_EQ(Doc()->m_aEndRows[1][kRowStraightCount], level2 - 2);
}

const GridPath kStrandListGrid{IDC_SEED_SIMPLE_SPAN,
                               ID_INPUT_PRETENSIONING,
                               {IDC_PRETENSION_STRAND_LIST},
                               IDC_STRAND_LIST_GRID};

TEST_F(GridFinishTest, TheStrandListTakesAPullEitherWay) {
    ExpectSameEitherWay(kStrandListGrid, {{1, kListColumnPull, "0.7"}});
    ExpectRefusedEitherWay(kStrandListGrid,
                           {{{1, kListColumnPull, "0.7x"},
                             "Group 1, pull fraction: enter a plain number (digits "
                             "with at most one point) between 0 and 0.75."}});
}

const GridPath kTemplateGrid{IDC_SEED_SIMPLE_SPAN,
                             ID_INPUT_PRETENSIONING,
                             {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE},
                             IDC_TEMPLATE_GRID};

TEST_F(GridFinishTest, TheStrandTemplateRefusesAnElevationThatIsNoNumber) {
    ExpectSameEitherWay(kTemplateGrid, {{1, 4, "3"}});
    ExpectRefusedEitherWay(kTemplateGrid,
                           {{{-1, 3, "2,5"},
                             "Row 1, elevation: enter a plain number (digits with at "
                             "most one point) between 0 and 72 in."}});
}

// ---- Digits a cell does not show ----------------------------------------------------------------

/// A design holding a value with more digits than its cell shows, and another cell typed with
/// more digits than it shows.
struct KeptDigits {
    const char* what;
    const GridPath* path;
    /// Puts the value into the example's design (with what it brings along).
    void (*put)(CKordelDoc&);
    double* (*kept)(CKordelDoc&);
    Typing typed;
    double* (*taken)(CKordelDoc&);
    double takenValue;  ///< the typed value as the design holds it
};

const KeptDigits kKeptDigits[] = {
    {"transverse rebar: a spacing of 3.14159 in",
     &kTransverseGrid,
     [](CKordelDoc& d) { d.m_adStirrupZones[0][kZoneSpacing] = 3.14159; },
     [](CKordelDoc& d) { return &d.m_adStirrupZones[0][kZoneSpacing]; },
     {2, 4, "7.125"},
     [](CKordelDoc& d) { return &d.m_adStirrupZones[1][kZoneSpacing]; },
     7.125},
    {"tendons: a CG at the girder end 0.001234 in up",
     &kTendonsGrid,
     [](CKordelDoc& d) { d.m_aTendons[0].m_adProfile[kProfileStart][kProfileCg] += 0.001234; },
     [](CKordelDoc& d) { return &d.m_aTendons[0].m_adProfile[kProfileStart][kProfileCg]; },
     {2, kTendonColCgMid, "20.125"},
     [](CKordelDoc& d) { return &d.m_aTendons[1].m_adProfile[kProfileVertex][kProfileCg]; },
     20.125},
    {"girder rebar: a row 2.345678 in up",
     &kGirderRebarGrid,
     [](CKordelDoc& d) {
         const double row[kRebarRowValueCount] = {2, 5, 2.345678, 1, 30, 0};
         d.m_nGirderRebarRowCount = 1;
         std::copy(std::begin(row), std::end(row), d.m_adGirderRebarRows[0]);
         d.m_nGirderBarCount =
             ExpandRebarRows(d.m_adGirderRebarRows, 1, 1.0, d.m_dBarSpacing, 0.0, d.m_aGirderBars);
     },
     [](CKordelDoc& d) { return &d.m_adGirderRebarRows[0][kRebarRowElevation]; },
     {1, 4, "1.125"},
     [](CKordelDoc& d) { return &d.m_adGirderRebarRows[0][kRebarRowStart]; },
     1.125},
    {"deck bar list: a bar 1.23456 in from the centreline",
     &kDeckBarListGrid,
     [](CKordelDoc& d) { d.m_aDeckBars[0].m_adStart[kBarZ] = 1.23456; },
     [](CKordelDoc& d) { return &d.m_aDeckBars[0].m_adStart[kBarZ]; },
     {2, 5, "4.125"},
     [](CKordelDoc& d) { return &d.m_aDeckBars[1].m_adStart[kBarZ]; },
     4.125},
    {"strand list: a pull of 0.7412345",
     &kStrandListGrid,
     [](CKordelDoc& d) { d.m_aStrandGroup[0][kGroupPullFraction] = 0.7412345; },
     [](CKordelDoc& d) { return &d.m_aStrandGroup[0][kGroupPullFraction]; },
     {2, kListColumnPull, "0.7125"},
     [](CKordelDoc& d) { return &d.m_aStrandGroup[1][kGroupPullFraction]; },
     0.7125},
};

TEST_F(GridFinishTest, ACellNotEditedKeepsEveryDigitAndOneTypedIsTakenAsTyped) {
    for (const KeptDigits& c : kKeptDigits) {
        SCOPED_TRACE(c.what);
        if (Doc()) Doc()->SetModifiedFlag(false);  // no save prompt
        NewDesign(c.path->seed);
        c.put(*Doc());
        const double value = *c.kept(*Doc());
        // As a command leaves a design: analysed.
        Doc()->m_bLoadEffectsDirty = 1;
        Doc()->RunAnalysis();
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        EXPECT_TRUE(Run(*c.path, [](platform::ui::DialogDriver& d, CGridCtrl&) { d.Ok(); }));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(DesignBytes() == before) << "OK unedited: the design to its last byte";
        EXPECT_TRUE(Run(*c.path, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
            TypeInto(d, *c.path, grid, c.typed);
            d.Ok();
        }));
        EXPECT_EQ(*c.taken(*Doc()), c.takenValue) << "as typed";
        EXPECT_EQ(*c.kept(*Doc()), value) << "the cell not edited";
    }
}

// ---- Sections ---------------------------------------------------------------------------------

const GridPath kGeneratorGrid{IDC_SEED_SIMPLE_SPAN,
                              ID_INPUT_GEOMETRY,
                              {IDC_GEOM_PROPERTIES, IDC_SECTION_GENERATE},
                              IDC_GEN_DIMENSION_GRID};

/// The dimension grid's row named `label`.
int DimensionRow(const CGridCtrl& grid, const std::string& label) {
    for (int r = 1; r < grid.GetRowCount(); ++r) {
        if (grid.GetCellText(r, 0) == label) return r;
    }
    ADD_FAILURE() << "no row " << label;
    return 1;
}

TEST_F(GridFinishTest, TheSectionGeneratorHandsBackTheDimensionTypedWithEnter) {
    NewDesign();
    int d7 = 0;
    Run(kGeneratorGrid, [&](platform::ui::DialogDriver& d, CGridCtrl& grid) {
        d7 = DimensionRow(grid, "D7");
        d.Cancel();
    });
    ExpectSameEitherWay(kGeneratorGrid, {{d7, 1, "6"}});
    EXPECT_EQ(Doc()->m_adGenDepth[7], 6.0);
    ExpectRefusedEitherWay(
        kGeneratorGrid,
        {{{d7, 1, "abc"},
          "D7: enter a plain number (digits with at most one point) between 0 and 1000 in."}});
}

const GridPath kCoordinatesGrid{IDC_SEED_SIMPLE_SPAN,
                                ID_INPUT_GEOMETRY,
                                {IDC_GEOM_PROPERTIES, IDC_SECTION_COORDINATES},
                                IDC_COORDS_OUTLINE_GRID};

TEST_F(GridFinishTest, SectionCoordinatesKeepTheFocusInTheCellTheyRefuse) {
    ExpectRefusedEitherWay(kCoordinatesGrid,
                           {{{2, 1, "abc"},
                             "Point 2, x': enter a plain number (digits with at most "
                             "one point, and a leading minus for a value below 0) between "
                             "-1000 and 1000 in."}});
    // A coordinate moved makes the properties stale: OK asks for them either way.
    const Outcome out = ExpectSameEitherWay(kCoordinatesGrid, {{2, 1, "-13.5"}});
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.messages, std::vector<std::string>{kRecalcProps});
}

}  // namespace
}  // namespace kordel::test
