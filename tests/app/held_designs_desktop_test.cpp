// The desktop program and a design file that breaks a rule between fields or the invariants of a
// girder: it opens held to be mended, with its inputs as stored, telling the line it is held by;
// every view shows that line in place of results; printing, export, the design tools, the
// results grid and the save refuse with it, and closing leaves the file as it was; an OK
// elsewhere is taken and the line stays; the OK of the dialog the line names mends it, and the
// design analyses as usual. The batch front refuses the same files (batch/unsound_girders_test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "dialogs/input/design_options_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/job_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "document/design_file.h"
#include "document/design_inputs.h"
#include "document/design_layout.h"
#include "document/main_frame_state.h"
#include "document/unit_conversions.h"
#include "engine/checks/girder_invariants.h"
#include "engine/checks/no_girder_designs.h"
#include "platform/file_io.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"
#include "views/graph_view.h"
#include "views/kordel_view.h"
#include "views/line_array_view.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;

/// The design file of row `c`, as a hand-made file holds it, past the checks of a save.
std::vector<std::uint8_t> FileOf(const UnsoundGirder& c) {
    auto design = BuiltExample(c.example);
    if (c.metric) design->m_nUnits = kUnitsMetric;
    c.change(*design);
    return UncheckedDesignFile(*design);
}

/// The design file of row `c` as a file of an earlier layout holds it: a force entry keeping the
/// pattern it was made from, as earlier builds saved one, written in the layout of `version`;
/// before 3.02 (`row49`) the force stands in the strand template's last row.
std::vector<std::uint8_t> EarlierFileOf(const UnsoundGirder& c, const char* version, bool row49) {
    const auto before = BuiltExample(c.example);
    auto design = BuiltExample(c.example);
    if (c.metric) design->m_nUnits = kUnitsMetric;
    c.change(*design);
    KeepPatternOf(*design, *before);
    if (row49) PutForceInTemplateRow49(*design);
    return UncheckedDesignFile(*design, version);
}

/// The line row `c` is held by: every rule its design breaks, the row's own first. (Its design
/// is built and goes under a main frame of its own: a design closing resets the frame.)
std::string LineOf(const UnsoundGirder& c) {
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    auto design = BuiltExample(c.example);
    if (c.metric) design->m_nUnits = kUnitsMetric;
    c.change(*design);
    const std::vector<RuleBreak> breaks = design->RuleBreaksOf();
    if (breaks.empty()) {
        ADD_FAILURE() << "no rule broken";
        return {};
    }
    EXPECT_EQ(breaks.front().reason, c.reason);
    EXPECT_EQ(MenuItemOf(breaks.front()), MenuItemOf(c.command));
    return CKordelDoc::RuleBreaksLine(breaks, c.metric);
}

/// Whether every sentence of `text` begins with a capital: its first letter, and each letter
/// after a full stop and a blank (a message put together from pieces must not go on with a
/// piece's small letter: "The design breaks a rule of a girder. the release strength ...").
bool EverySentenceBeginsWithACapital(const std::string& text) {
    const auto small = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    if (text.empty() || small(text.front())) return false;
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1)) {
        if (at + 2 < text.size() && small(text[at + 2])) return false;
    }
    return true;
}

class HeldDesignTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
    }

    /// `bytes` written as `name` in the test folder; its path.
    std::string Written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = temp / name;
        platform::WriteFileAtomically(path, bytes);
        return path;
    }

    /// File/Open of `path`: the design opens held by `line`, which the one message tells with
    /// every other rule the design breaks.
    void ExpectOpensHeld(const std::string& path, const std::string& line) {
        host.ClearMessages();
        Open(path);
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetPathName(), path);
        EXPECT_EQ(Doc()->HeldBy(), line);
        ExpectToldHeld();
        EXPECT_EQ(Frame().GetStatusText(kPaneStress), "fb:      Mr/Mu:") << "no results";
    }

    /// The one message of the opening: every rule the design breaks, the first the line it is
    /// held by, or the invariant's line.
    void ExpectToldHeld() {
        const std::optional<std::string> every = Doc()->HeldBy();
        ASSERT_TRUE(every);
        EXPECT_TRUE(EverySentenceBeginsWithACapital(*every)) << *every;
        EXPECT_EQ(Messages(), std::vector<std::string>{CKordelDoc::HeldOnOpeningMessage(*every)});
        if (Doc()->HeldByRule()) {
            for (const RuleBreak& b : Doc()->RuleBreaksOf())
                EXPECT_NE(every->find(b.reason), std::string::npos) << b.reason;
        }
    }

    /// Example 1 as analysed (its moduli the ones Materials works out again as OK takes the focus
    /// from f'c), changed by `change`, written as `name` and opened held: the file's bytes.
    std::vector<std::uint8_t> OpenExample1Held(const std::string& name,
                                               void (*change)(CKordelDoc&)) {
        // (The scratch design goes before the file opens: a design closing resets the frame.)
        const std::vector<std::uint8_t> bytes = [change] {
            auto design = Example(1);
            change(*design);
            return UncheckedDesignFile(*design);
        }();
        host.ClearMessages();
        Open(Written(name, bytes));
        EXPECT_TRUE(Doc() && Doc()->HeldBy()) << "held";
        return bytes;
    }

    /// Finishes dialog `d` with Enter in control `field`, or with OK.
    static void Finish(DialogDriver& d, int field, bool enter) {
        if (!enter) {
            d.Ok();
            return;
        }
        d.Focus(field);
        d.PressKey(platform::ui::kKeyReturn);
    }

    /// Queues OK in the next dialog, which takes it.
    void QueueOkTaken() {
        toolkit.QueueDialog([](DialogDriver& d) {
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK taken";
            if (!d.Ended()) d.Cancel();
        });
    }

    /// The texts a drawing view draws on the screen.
    static std::vector<std::string> Drawn(platform::ui::View& view) {
        platform::ui::RecordingDC dc(100.0, false, platform::ui::Size{1000, 3200});
        dc.SetMapMode(platform::ui::MapMode::LoEnglish);
        view.OnDraw(dc);
        return dc.Texts();
    }

    /// The texts a drawing view draws, joined as the text they fold: each within a sheet's
    /// width on the recording DC, so a long line draws as several.
    static std::string DrawnLine(platform::ui::View& view) { return UnfoldedText(Drawn(view)); }

    /// Every view of the design shows `line` alone: the sheets, the text report in either form,
    /// the code compliance and the graphs.
    void ExpectEveryViewShows(const std::string& line) {
        for (const int form : {ID_RESULTS_TEXT_SHORT, ID_RESULTS_TEXT_LONG}) {
            SCOPED_TRACE(form == ID_RESULTS_TEXT_SHORT ? "short form" : "long form");
            ASSERT_TRUE(Choose(form));
            ASSERT_TRUE(Choose(ID_RESULTS_CODE_COMPLIANCE));
            int sheets = 0, lineViews = 0;
            for (const auto& frame : app->Frames()) {
                for (platform::ui::View* view : frame->Views()) {
                    if (auto* lines = dynamic_cast<CLineArrayView*>(view)) {
                        // Folded as the drawing views fold it, every character kept.
                        EXPECT_EQ(UnfoldedText(lines->Lines()), line);
                        if (line.size() > 150) {
                            EXPECT_GT(lines->Lines().size(), 1u) << "folded";
                        }
                        ++lineViews;
                    } else if (dynamic_cast<CKordelView*>(view)) {
                        EXPECT_EQ(DrawnLine(*view), line);
                        ++sheets;
                    }
                }
            }
            EXPECT_GE(sheets, 1);
            EXPECT_EQ(lineViews, 2) << "the text report and the code compliance";
            EXPECT_EQ(Doc()->m_nReportForm,
                      form == ID_RESULTS_TEXT_SHORT ? kReportShortForm : kReportLongForm);
        }
        CGraphView graphs;
        graphs.SetDocument(Doc());
        EXPECT_EQ(DrawnLine(graphs), line);
        // A line of more than 150 characters is wider than a sheet: it folds.
        if (line.size() > 150) {
            EXPECT_GT(Drawn(graphs).size(), 1u) << "folded";
        }
    }

    /// Printing, export, the design tools, the results grid and File/Save each refuse with one
    /// message, before asking anything (no file name is given them), printing and writing
    /// nothing: what it refused, in its own words, then why, the line `line` the design is held
    /// by ("The design breaks ..."); the file keeps its bytes.
    void ExpectDoorsRefuse(const std::string& line, const std::string& path) {
        const std::string kept = ReadFileBytes(path);
        const std::string held = "The design breaks ";
        ASSERT_EQ(line.rfind(held, 0), 0u) << line;
        const struct {
            int command;
            const char* refused;
        } doors[] = {
            {ID_FILE_PRINT, "The design cannot be printed until it is mended"},
            {ID_FILE_PRINT_PREVIEW, "The design cannot be previewed until it is mended"},
            {ID_FILE_EXPORT_RESULTS, "The design cannot be exported until it is mended"},
            {ID_INPUT_PRELIM_STRAND_DESIGN,
             "The strand pattern cannot be designed until the design is mended"},
            {ID_INPUT_PRELIM_DEBOND_DESIGN,
             "The debonding cannot be designed until the design is mended"},
            {ID_RESULTS_GRID, "The design cannot be shown in the results grid until it is mended"},
            {ID_TOOLS_LOAD_TABLES, "The load tables cannot be made until the design is mended"},
            {ID_FILE_SAVE, "The design cannot be saved until it is mended"},
        };
        for (const auto& door : doors) {
            SCOPED_TRACE(door.command);
            if (!Query(door.command).enabled) continue;  // load tables of a metric design
            host.ClearMessages();
            ASSERT_TRUE(Choose(door.command));
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{std::string(door.refused) + ": it breaks " +
                                               line.substr(held.size())});
            for (const std::string& m : Messages())
                EXPECT_TRUE(EverySentenceBeginsWithACapital(m)) << m;
        }
        EXPECT_TRUE(toolkit.PrintJobs().empty());
        EXPECT_EQ(ReadFileBytes(path), kept);
    }

    /// Job Information's OK: taken, the design modified and held by the same line.
    void ExpectOkElsewhereTaken(const std::string& line) {
        host.ClearMessages();
        toolkit.QueueDialog([](DialogDriver& d) {
            d.Type(IDC_JOB_PROJECT, "Bridge 9");
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK taken";
        });
        ASSERT_TRUE(Choose(ID_INPUT_JOB_INFO));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Doc()->m_strProject.rfind("Bridge 9", 0), 0u);
        EXPECT_TRUE(Doc()->IsModified());
        EXPECT_EQ(Doc()->HeldBy(), line);
    }
};

/// Mends row `c` of unsound_girders.h in the dialog the line names, and OK.
void Mend(const UnsoundGirder& c, platform::ui::HeadlessToolkit& toolkit) {
    switch (c.command) {
        case ID_INPUT_PRETENSIONING:
            toolkit.QueueDialog([&c](DialogDriver& d) {
                EXPECT_TRUE(d.Type(IDC_PRETENSION_PJACK, c.metric ? "3500" : "800"));
                // A force's centroids well inside the 72 in girder (0.254 m is 10 in).
                for (int field : {IDC_PRETENSION_CG_END, IDC_PRETENSION_CG_MID})
                    EXPECT_TRUE(d.Type(field, c.metric ? "0.254" : "10"));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK took the force";
            });
            break;
        case ID_INPUT_POST_TENSIONING:
            toolkit.QueueDialog([&c, &toolkit](DialogDriver& d) {
                toolkit.QueueDialog([&c](DialogDriver& t) {
                    auto& table = static_cast<CGirderTendonLayoutDlg&>(t.Target());
                    // The table shows inches in both units. A duct row narrows the duct of the
                    // tendon it widened (1 in US, 2 in metric); a centroid row lays tendon 1 at
                    // 10 in, half its 3.15 in duct clear of the bottom; the Z row takes tendon 6's
                    // offset back to 0.
                    const std::string what = c.what;
                    if (what.find("centroid") != std::string::npos) {
                        EXPECT_TRUE(table.m_grid.SetCellTextChecked(1, kTendonColCgEnd, "10"));
                    } else if (what.find(" Z ") != std::string::npos) {
                        EXPECT_TRUE(table.m_grid.SetCellTextChecked(6, kTendonColZ, "0"));
                    } else {
                        const int row = c.metric ? 2 : 1;
                        EXPECT_TRUE(table.m_grid.SetCellTextChecked(row, kTendonColDuct, "3"));
                    }
                    t.Ok();
                    EXPECT_TRUE(t.Ended()) << "the table took the duct";
                });
                EXPECT_TRUE(d.Click(IDC_PT_EDIT_PATTERN));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK took the tendons";
            });
            break;
        case ID_INPUT_LOADS:
            toolkit.QueueDialog([](DialogDriver& d) {
                for (int field : {IDC_LOADS_DF_MOMENT, IDC_LOADS_DF_SHEAR, IDC_LOADS_DF_FATIGUE})
                    EXPECT_TRUE(d.Type(field, "0.6"));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK took the factors";
            });
            break;
        case ID_INPUT_GEOMETRY:
            // The end blocks left out of the section given by its properties alone.
            toolkit.QueueDialog([](DialogDriver& d) {
                EXPECT_TRUE(d.Click(IDC_GEOM_INCLUDE_END_BLOCKS));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK took the girder without end blocks";
            });
            break;
        default:
            ADD_FAILURE() << "no mend for command " << c.command;
    }
}

TEST_F(HeldDesignTest, AnUnsoundGirderOpensHeldRefusesEveryDoorAndAnalysesOnceMended) {
    int row = 0;
    for (const UnsoundGirder& c : UnsoundGirders()) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = FileOf(c);
        const std::string path =
            Written(std::string("unsound-") + std::to_string(row++) + ".kdx", bytes);
        const std::string line = LineOf(c);

        ExpectOpensHeld(path, line);
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the inputs as stored";
        ExpectEveryViewShows(line);
        ExpectDoorsRefuse(line, path);
        ExpectOkElsewhereTaken(line);

        // Closing asks to discard the changes no save can keep: No keeps the design open.
        host.ClearMessages();
        host.QueueAnswer(MsgResult::No);
        Choose(ID_FILE_CLOSE);
        ASSERT_NE(Doc(), nullptr);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].rfind(line, 0), 0u) << Messages()[0];

        // The dialog the line names mends it: the design analyses as a girder, its views show
        // results and it saves.
        host.ClearMessages();
        Mend(c, toolkit);
        ASSERT_TRUE(Choose(c.command));
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
        for (const auto& frame : app->Frames()) {
            for (platform::ui::View* view : frame->Views()) {
                if (auto* lines = dynamic_cast<CLineArrayView*>(view)) {
                    EXPECT_GT(lines->Lines().size(), 1u) << "the results";
                }
            }
        }
        host.ClearMessages();
        ASSERT_TRUE(Choose(ID_FILE_SAVE));
        EXPECT_FALSE(Doc()->IsModified()) << "saved";
        EXPECT_NE(ReadFileBytes(path), std::string(bytes.begin(), bytes.end()));
    }
}

// Each row written as the files of earlier builds and layouts hold it opens held by the same
// line, and the dialog the line names mends it, whatever else the file keeps: a force entry
// keeping the pattern it was made from (in the present layout and, for the force entries, in
// 3.02's), or, before 3.02, with the force in the strand template's last row. The mended design
// analyses, saves, and opens again analysed; a force entry keeps its pattern through the mend.
// (The layouts before the present one are asked of the force entries only: the other rows break
// fields that earlier layouts may not hold.)
TEST_F(HeldDesignTest, EachUnsoundGirderInAFileOfAnEarlierLayoutIsMendedInItsDialog) {
    const struct {
        const char* what;
        const char* version;
        bool row49;
    } layouts[] = {
        {"the present layout, the pattern kept", kDesignFileVersion, false},
        {"3.02, the pattern kept", "3.02", false},
        {"3.0, the force in template row 49", "3.0", true},
    };
    int n = 0;
    for (const UnsoundGirder& c : UnsoundGirders()) {
        auto changed = BuiltExample(c.example);
        c.change(*changed);
        const bool force = changed->m_nPretensionEntryMode == kEntryPrestressForce;
        for (const auto& layout : layouts) {
            if (!force && layout.version != kDesignFileVersion) continue;
            // Before 3.02 the force stands in a count of strand positions, which a file holds
            // from 0 to 10,000: a force beyond (100,000 kip) or below (-5 kip) makes the file no
            // design (a damaged one).
            const double Pj = changed->m_dPForceJacking;  // kip
            if (layout.row49 && !(Pj >= 0 && Pj <= 10000)) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + layout.what);
            const std::string path = Written("earlier-" + std::to_string(n++) + ".kdx",
                                             EarlierFileOf(c, layout.version, layout.row49));
            ExpectOpensHeld(path, LineOf(c));
            const std::vector<StrandPatternRow> pattern(std::begin(Doc()->m_aEndRows),
                                                        std::end(Doc()->m_aEndRows));
            host.ClearMessages();
            Mend(c, toolkit);
            ASSERT_TRUE(Choose(c.command));
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
            EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
            EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), Doc()->m_aEndRows))
                << "the pattern as the file keeps it";
            ASSERT_TRUE(Choose(ID_FILE_SAVE));
            EXPECT_FALSE(Doc()->IsModified()) << "saved";
            host.ClearMessages();
            Open(path);
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt) << "opens analysed";
        }
    }
}

// The force of 8,000 kip held with example 1's 36 strands kept beside it (8 draped at the end,
// 8 at the drape point) is mended by its Pjack alone: 1,000 kip, within the 3036.28 kip the
// template's 98 places carry, and OK. The dialog used to refuse it with "Number of draped
// strands in end and mid patterns must be equal.", counting the force's one strand in with
// the pattern's.
TEST_F(HeldDesignTest, AHeldForceKeepingItsPatternIsMendedByItsForceAlone) {
    const int groups = BuiltExample(1)->m_nStrandGroupCount;
    for (const UnsoundGirder* c : {&UnsoundGirders()[0], &UnsoundGirders()[1]}) {
        SCOPED_TRACE(c->what);
        const std::string path = Written(c->metric ? "kept_metric.kdx" : "kept.kdx",
                                         EarlierFileOf(*c, kDesignFileVersion, false));
        ExpectOpensHeld(path, LineOf(*c));
        ASSERT_EQ(Doc()->m_nStrandGroupCount, groups);
        host.ClearMessages();
        toolkit.QueueDialog([c](DialogDriver& d) {
            // 1000 kip, or 4448.2 kN
            EXPECT_TRUE(d.Type(IDC_PRETENSION_PJACK, c->metric ? "4448.2" : "1000"));
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK took the force";
            if (!d.Ended()) d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Doc()->m_dPForceJacking, c->metric ? 4448.2 / 4.4482 : 1000);
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(Doc()->m_nStrandGroupCount, groups) << "the pattern kept";
    }
}

// A force entry whose strand template has no places stands for strands the girder has nowhere
// to hold: no force mends it. The line it opens held by, and Prestressing (Pretensioning)'s OK on
// any force, say so and where the places are added, in place of "enter a number greater than 0
// and at most 0 kip"; the places added there as the words say, the force is taken.
TEST_F(HeldDesignTest, AForceEntryOnATemplateOfNoPlacesSaysWhereThePlacesAreAdded) {
    const std::string why =
        "the strand template has no places for the strands the force stands for: add them in "
        "Strand Template (Prestressing (Pretensioning)... > Layout and Pull... > Edit "
        "Template..., with Strand Pattern chosen).";
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        auto design = BuiltExample(1);
        if (metric) design->m_nUnits = kUnitsMetric;
        EnterAsJackingForce(*design, 800);  // 3558.56 kN
        for (int r = 0; r < design->m_nTemplateRowCount; ++r)
            design->m_adStrandTemplate[r][kTemplatePositions] =
                design->m_adStrandTemplate[r][kTemplateDrapedPositions] = 0;
        const std::vector<std::uint8_t> bytes = UncheckedDesignFile(*design);
        ExpectOpensHeld(Written(metric ? "no_places_metric.kdx" : "no_places.kdx", bytes),
                        "The design breaks a rule; mend it where named:\n  Prestressing "
                        "(Pretensioning)... > \"" +
                            std::string(metric ? "Pjack,kN\": Pjack is 3558.56 kN"
                                               : "Pjack,kip\": Pjack is 800 kip") +
                            ": " + why);

        // Finished with OK, and with Enter in the field typed.
        for (const bool enter : {false, true}) {
            host.ClearMessages();
            toolkit.QueueDialog([enter](DialogDriver& d) {
                EXPECT_TRUE(d.Type(IDC_PRETENSION_PJACK, "100"));
                Finish(d, IDC_PRETENSION_PJACK, enter);
                EXPECT_FALSE(d.Ended()) << "OK refused";
                EXPECT_EQ(d.FocusId(), IDC_PRETENSION_PJACK);
                d.Cancel();
            });
            ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
            EXPECT_EQ(Messages(), std::vector<std::string>{"Pjack: " + why});
            EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was";
        }

        // 30 places in the bottom row carry 30 x 0.153 in2 x 0.75 x 270 ksi = 929.4 kip.
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_TRUE(d.Click(IDC_PRETENSION_ENTRY_PATTERN));
            toolkit.QueueDialog([&](DialogDriver& layout) {
                toolkit.QueueDialog([](DialogDriver& t) {
                    auto& grid = static_cast<CStrandTemplateDlgV3&>(t.Target()).m_grid;
                    EXPECT_TRUE(grid.SetCellTextChecked(grid.GetRowCount() - 1, 1, "30"));
                    t.Ok();
                    EXPECT_TRUE(t.Ended()) << "the template took the places";
                });
                EXPECT_TRUE(layout.Click(IDC_LAYOUT_EDIT_TEMPLATE));
                layout.Ok();
                EXPECT_TRUE(layout.Ended());
            });
            EXPECT_TRUE(d.Click(IDC_PRETENSION_LAYOUT));
            EXPECT_TRUE(d.Click(IDC_PRETENSION_ENTRY_FORCE));
            EXPECT_TRUE(d.Type(IDC_PRETENSION_PJACK, metric ? "3558.56" : "800"));
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK took the force";
            if (!d.Ended()) d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
    }
}

TEST_F(HeldDesignTest, ClosingAHeldDesignLeavesItsFileAsItWas) {
    const UnsoundGirder& c = UnsoundGirders().front();
    const std::vector<std::uint8_t> bytes = FileOf(c);
    const std::string path = Written("unsound.kdx", bytes);
    const std::string line = LineOf(c);
    ExpectOpensHeld(path, line);
    ExpectOkElsewhereTaken(line);
    host.QueueAnswer(MsgResult::Yes);  // discard the changes
    Choose(ID_FILE_CLOSE);
    EXPECT_EQ(Doc(), nullptr);
    EXPECT_EQ(ReadFileBytes(path), std::string(bytes.begin(), bytes.end()));
}

// A held design takes an OK that leaves its rule standing, worded in the units the OK chose;
// an OK that breaks a further rule is refused as on any design, and Cancel leaves the design as
// it was opened to its last byte.
TEST_F(HeldDesignTest, AnOkThatLeavesTheRuleStandingIsTakenAndOneThatBreaksAnotherIsNot) {
    const UnsoundGirder& c = UnsoundGirders().front();  // 8,000 kip, US
    const std::vector<std::uint8_t> bytes = FileOf(c);
    ExpectOpensHeld(Written("unsound.kdx", bytes), LineOf(c));

    host.ClearMessages();
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_MAT_BEAM_FCI, "20");  // above f'c
        d.Ok();
        EXPECT_FALSE(d.Ended()) << "OK refused";
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was opened";
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->HeldBy(), LineOf(c));

    // Materials with the strand kept leaves the force's range as it was: OK is taken (it was
    // refused with the force said as 258 strands, a second message for Pjack's one range).
    host.ClearMessages();
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "OK taken";
        if (!d.Ended()) d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Doc()->HeldBy(), LineOf(c));

    host.ClearMessages();
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_UNITS_METRIC);
        d.Ok();
        EXPECT_TRUE(d.Ended()) << "OK taken";
    });
    ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Doc()->m_nUnits, kUnitsMetric);
    // The field is named by its label in the units now shown.
    EXPECT_EQ(Doc()->HeldBy(),
              "The design breaks a rule; mend it where named:\n  Prestressing (Pretensioning)... > "
              "\"Pjack,kN\": Pjack is 35585.6 kN: enter a number greater than 0 and at most "
              "13506 kN, the force the template's 98 places carry.");
}

// A design held by a rule that weighs the strand Materials chooses against what other dialogs
// hold (its diameter against the strand template's pitch, its kind against the pattern's pulls):
// Materials' OK judges only the strand it changes. Kept, OK is taken, the design as it was to its
// last byte and the line standing (it was refused with the standing break's words, a second
// message beside the line). A strand that breaks the rule in words of its own is refused, the
// focus on it; one that leaves the break as it stood, or mends it, is taken.
TEST_F(HeldDesignTest, MaterialsJudgesOnlyTheStrandItChangesOnADesignHeldByItsStrandsRules) {
    const int kHalfInch270SrRow = 1, kSixTenths270LrRow = 4, kThreeEighths270LrRow = 14;
    const struct {
        const char* what;
        void (*change)(CKordelDoc&);
        int refusedRow;
        std::string refusal;
        int takenRow;
        bool takenMends;  ///< the strand taken mends the rule: the design analyses
    } cases[] = {
        // Example 1's 0.5 in strands in a template whose rows 1 and 2 are 0.4 in apart: 0.6 in
        // strands break it anew, 3/8 in (0.375 in) strands fit.
        {"template rows 0.4 in apart under 0.5 in strands",
         [](CKordelDoc& d) {
             d.m_adStrandTemplate[1][kTemplateElevation] =
                 d.m_adStrandTemplate[0][kTemplateElevation] + 0.4;
         },
         kSixTenths270LrRow,
         "Strand diameter of 0.6 in is more than the 0.4 in between neighbouring places of the "
         "strand template (rows 1 and 2): strands at neighbouring places would overlap.",
         kThreeEighths270LrRow, true},
        // Example 1's low-relaxation strands pulled to 0.8 fpu, past their 0.75: stress-relieved
        // strand (0.70 fpu) breaks the rule in its own words; another low-relaxation strand
        // leaves it as it stood.
        {"every strand pulled to 0.8 fpu",
         [](CKordelDoc& d) {
             d.m_dTopPullFraction = d.m_dPullFraction = 0.8;
             for (StrandGroup& g : d.m_aStrandGroup) g[kGroupPullFraction] = 0.8;
         },
         kHalfInch270SrRow,
         std::string("The top pull fraction is 0.8: stress-relieved strand is pulled to at most "
                     "0.70 fpu before transfer.") +
             kLowerThePullsFirst,
         kSixTenths270LrRow, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes =
            OpenExample1Held("strand-held-" + std::to_string(row++) + ".kdx", c.change);
        ASSERT_NE(Doc(), nullptr);
        const std::optional<std::string> line = Doc()->HeldBy();

        // The strand kept.
        host.ClearMessages();
        QueueOkTaken();
        ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was";
        EXPECT_EQ(Doc()->HeldBy(), line);

        // Finished with OK, and with Enter on the strand chosen.
        for (const bool enter : {false, true}) {
            host.ClearMessages();
            toolkit.QueueDialog([&c, enter](DialogDriver& d) {
                d.Choose(IDC_MAT_STRAND_TYPE, c.refusedRow);
                Finish(d, IDC_MAT_STRAND_TYPE, enter);
                EXPECT_FALSE(d.Ended()) << "OK refused";
                EXPECT_EQ(d.FocusId(), IDC_MAT_STRAND_TYPE);
                d.Cancel();
            });
            ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
            EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
            EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was";
            EXPECT_EQ(Doc()->HeldBy(), line);
        }

        host.ClearMessages();
        toolkit.QueueDialog([&c](DialogDriver& d) {
            d.Choose(IDC_MAT_STRAND_TYPE, c.takenRow);
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK taken";
            if (!d.Ended()) d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Doc()->m_nStrandType, c.takenRow);
        if (c.takenMends) {
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
            EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
        } else {
            EXPECT_EQ(Doc()->HeldBy(), line);
        }
    }
}

// The other dialogs that weigh their values against another dialog's on OK judge only what they
// change too: Bridge Section Geometry and the strand template (from Layout and Pull...) take OK
// on a design held by its strands' pitch, and Bridge Section Geometry on one held by the user's
// effective width (Analysis Options) beyond its deck, each design as it was and the line
// standing; a deck width that breaks the rule anew is refused.
TEST_F(HeldDesignTest, DialogsThatWeighAnotherDialogsValueTakeOkOnTheBreakAsItStands) {
    const auto pitch = [](CKordelDoc& d) {
        d.m_adStrandTemplate[1][kTemplateElevation] =
            d.m_adStrandTemplate[0][kTemplateElevation] + 0.4;
    };
    const auto wide = [](CKordelDoc& d) {
        d.m_nEffWidthMethod = kEffWidthUser;
        d.m_dUserEffWidth = d.m_dDeckWidth + 12;  // in
    };
    const struct {
        const char* what;
        void (*change)(CKordelDoc&);
        int command;
        std::vector<int> buttons;  ///< clicked in turn, each opening the next dialog
    } cases[] = {
        {"strands over a 0.4 in pitch, Bridge Section Geometry", pitch, ID_INPUT_GEOMETRY, {}},
        {"strands over a 0.4 in pitch, Strand Template",
         pitch,
         ID_INPUT_PRETENSIONING,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE}},
        {"an effective width past the deck, Bridge Section Geometry", wide, ID_INPUT_GEOMETRY, {}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes =
            OpenExample1Held("weighed-" + std::to_string(row++) + ".kdx", c.change);
        ASSERT_NE(Doc(), nullptr);
        const std::optional<std::string> line = Doc()->HeldBy();
        host.ClearMessages();
        // Each dialog opens the next; the last is confirmed, then each that opened it.
        for (int button : c.buttons) {
            toolkit.QueueDialog([button](DialogDriver& d) {
                EXPECT_TRUE(d.Click(button));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK taken";
                if (!d.Ended()) d.Cancel();
            });
        }
        QueueOkTaken();
        ASSERT_TRUE(Choose(c.command));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was";
        EXPECT_EQ(Doc()->HeldBy(), line);
    }

    // A deck an inch narrower breaks the effective width's rule in words of its own: Geometry
    // refuses it, finished with Enter or with OK, the focus on the deck width.
    const std::vector<std::uint8_t> bytes = OpenExample1Held("narrower.kdx", wide);
    ASSERT_NE(Doc(), nullptr);
    const double deck = Doc()->m_dDeckWidth, effective = Doc()->m_dUserEffWidth;  // in
    for (const bool enter : {false, true}) {
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_TRUE(d.Type(IDC_GEOM_DECK_WIDTH, PrintfText("%g", deck - 1)));
            Finish(d, IDC_GEOM_DECK_WIDTH, enter);
            EXPECT_FALSE(d.Ended()) << "OK refused";
            EXPECT_EQ(d.FocusId(), IDC_GEOM_DECK_WIDTH);
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
        EXPECT_EQ(Messages(), std::vector<std::string>{PrintfText(
                                  "The user-specified effective width of %g in is wider than the "
                                  "deck width of %g in that belongs to the girder: the effective "
                                  "width is a part of that deck.",
                                  effective, deck - 1)});
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "the design as it was";
    }
}

// A design that breaks two rules, f'ci above f'c (Materials) and a duct not narrower than its
// web (Post-Tensioning), opens held by both. Either mend is taken, the line then the other
// rule still standing; an OK that breaks a third is refused, the design as it was; both mended,
// it analyses. US and metric.
TEST_F(HeldDesignTest, ADesignBreakingTwoRulesTakesEitherMendAndRefusesAThirdBreak) {
    for (const UnsoundGirder* duct : {&UnsoundGirders()[2], &UnsoundGirders()[3]}) {
        SCOPED_TRACE(duct->what);
        auto design = BuiltExample(duct->example);
        if (duct->metric) design->m_nUnits = kUnitsMetric;
        const double fci = design->m_dBeamFci;  // ksi
        const std::string fciShown = PrintfText("%g", duct->metric ? ConvertKsiMpa(1, fci) : fci);
        duct->change(*design);
        design->m_dBeamFci = design->m_dBeamFc + 1;
        const std::vector<std::uint8_t> bytes = UncheckedDesignFile(*design);
        const std::string name = duct->metric ? "two_rules_metric" : "two_rules";
        const std::string path = Written(name + ".kdx", bytes);
        const auto mendFci = [&] {
            host.ClearMessages();
            toolkit.QueueDialog([&fciShown](DialogDriver& d) {
                EXPECT_TRUE(d.Type(IDC_MAT_BEAM_FCI, fciShown));
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK taken";
            });
            ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
            EXPECT_TRUE(Messages().empty()) << Messages().front();
        };
        const auto mendDuct = [&] {
            host.ClearMessages();
            Mend(*duct, toolkit);
            ASSERT_TRUE(Choose(duct->command));
            EXPECT_TRUE(Messages().empty()) << Messages().front();
        };

        // f'ci first: the line keeps the duct alone, then the design analyses.
        host.ClearMessages();
        Open(path);
        ASSERT_NE(Doc(), nullptr);
        ASSERT_EQ(Doc()->RuleBreaksOf().size(), 2u);
        const RuleBreak fciBreak = Doc()->RuleBreaksOf()[0];
        // Each on the way to it on the screen: f'ci in the beam's row of Materials, the duct in
        // the table of tendons.
        const std::string fciWay = "Materials... > \"f'ci\" of \"Beam\"";
        EXPECT_EQ(fciBreak.Where(duct->metric), fciWay);
        EXPECT_EQ(fciBreak.reason.rfind("The girder's f'ci of ", 0), 0u) << fciBreak.reason;
        EXPECT_EQ(Doc()->HeldBy(),
                  "The design breaks 2 rules; mend each where named:\n  " + fciWay + ": " +
                      fciBreak.reason +
                      "\n  Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern...: " +
                      duct->reason);
        const std::string fciLine =
            "The design breaks a rule; mend it where named:\n  " + fciWay + ": " + fciBreak.reason;
        mendFci();
        EXPECT_EQ(Doc()->HeldBy(), LineOf(*duct));
        mendDuct();
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);

        // The duct first: the line stays f'ci's. Distribution factors of 0 are refused, the
        // design as it was; f'ci mended, it analyses.
        Open(Written(name + "_again.kdx", bytes));
        ASSERT_NE(Doc(), nullptr);
        mendDuct();
        EXPECT_EQ(Doc()->HeldBy(), fciLine);
        const std::vector<std::uint8_t> mendedOnce = UncheckedDesignFile(*Doc());
        host.ClearMessages();
        toolkit.QueueDialog([](DialogDriver& d) {
            EXPECT_TRUE(d.Click(IDC_LOADS_DF_SPECIFY));
            for (int field : {IDC_LOADS_DF_MOMENT, IDC_LOADS_DF_SHEAR, IDC_LOADS_DF_FATIGUE})
                EXPECT_TRUE(d.Type(field, "0"));
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "OK refused";
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_LOADS));
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == mendedOnce) << "the design as it was";
        EXPECT_EQ(Doc()->HeldBy(), fciLine);
        // The check behind every OK: only a break not standing before counts, in either units.
        CKordelDoc& doc = *Doc();
        const DesignSnapshot asItWas(doc);
        const std::vector<RuleBreak> standing = doc.RuleBreaksOf();
        const int units = doc.m_nUnits;
        doc.m_nUnits = duct->metric ? kUnitsUS : kUnitsMetric;
        EXPECT_EQ(doc.BreakNotStanding(standing, units), std::nullopt);
        doc.m_nUnits = units;
        SpecifyDistributionFactors(doc, 0);
        EXPECT_EQ(doc.BreakNotStanding(standing, units),
                  "DF-M is 0: enter a number greater than 0 and at most 10.");
        // The ranges as a save meets them, then the rules: DF-M, DF-V and DF-F, then f'ci.
        ASSERT_EQ(doc.RuleBreaksOf().size(), 4u);
        EXPECT_EQ(doc.RuleBreaksOf()[3].reason, standing[0].reason);
        asItWas.Restore(doc);
        mendFci();
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
    }
}

// A design that breaks several rules tells each once as it opens, each with the dialog that
// mends it, so that all are mended in one pass; every view and every door's refusal says them
// all, each on a line of its own, as the opening does. (The message named the first alone: the
// humidity, the transfer-length factor, tendon 1's end; the views and refusals then named the
// first alone after an opening that named them all.)
TEST_F(HeldDesignTest, ADesignBreakingSeveralRulesTellsEachOnceAsItOpens) {
    const std::string fciAboveFc =
        "The girder's f'ci of 7 ksi is above its f'c of 6 ksi: release strength (f'ci) cannot "
        "exceed 28-day strength (f'c).";
    const std::string centroid =
        ", CG at the girder end is 0.01 in: enter a number between 1.575 and 93.425 in: the "
        "centroid "
        "half the 3.15 in duct or more from the bottom and the top of the 95 in section, so that "
        "the duct lies within the concrete.";
    const std::string tendons =
        "Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern... > \"CG @ Beam "
        "End,in\": ";
    const struct {
        const char* what;
        int example;
        bool metric;
        void (*change)(CKordelDoc&);
        std::vector<std::string> breaks;  ///< "way: reason", in the order a save meets them
    } cases[] = {
        {"f'ci 7 ksi above f'c 6 and a relative humidity of 150",
         1,
         false,
         [](CKordelDoc& d) {
             d.m_dBeamFc = 6;
             d.m_dBeamFci = 7;
             d.m_dRelativeHumidity = 150;
         },
         {"Materials... > Parameters... > \"Relative Humidity (H),%\": Relative humidity is 150 "
          "%: enter a number between 0 and 100 %.",
          "Materials... > \"f'ci\" of \"Beam\": " + fciAboveFc}},
        {"a curb-to-curb past the width, f'ci above f'c and a transfer-length factor of 0",
         1,
         true,
         [](CKordelDoc& d) {
             d.m_dCurbToCurb = d.m_dBridgeWidth + 5;  // 47 ft of a 42 ft bridge
             d.m_dBeamFc = 6;
             d.m_dBeamFci = 7;
             d.m_dTransferLengthFactor = 0;
         },
         {"Materials... > \"Lt Fact\": Lt Fact is 0: enter a number between 1 and 200.",
          "Bridge Section Geometry... > \"Curb-to-Curb,m\" or \"Bridge Width,m\": The "
          "curb-to-curb width of 14.326 m is more than the bridge width of 12.802 m: the roadway "
          "lies within the bridge.",
          "Materials... > \"f'ci\" of \"Beam\": The girder's f'ci of 48.26 MPa is above its f'c "
          "of 41.37 MPa: release strength (f'ci) cannot exceed 28-day strength (f'c)."}},
        {"example 4 with three tendon centroids out of their band",
         4,
         false,
         [](CKordelDoc& d) {
             for (int t = 0; t < 3; ++t) PutTendonEnds(d, t, 0.01);
         },
         {tendons + "Tendon 1" + centroid, tendons + "Tendon 2" + centroid,
          tendons + "Tendon 3" + centroid}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto design = BuiltExample(c.example);
        if (c.metric) design->m_nUnits = kUnitsMetric;
        c.change(*design);
        host.ClearMessages();
        Open(Written("several-" + std::to_string(row++) + ".kdx", UncheckedDesignFile(*design)));
        ASSERT_NE(Doc(), nullptr);
        std::string told = "The design breaks " + std::to_string(c.breaks.size()) +
                           " rules; mend each where named:";
        for (const std::string& b : c.breaks) told += "\n  " + b;
        EXPECT_EQ(Messages(), std::vector<std::string>{CKordelDoc::HeldOnOpeningMessage(told)});
        EXPECT_EQ(Doc()->HeldBy(), told);
        ExpectEveryViewShows(told);
        ExpectDoorsRefuse(told, Doc()->GetPathName());
    }
}

// The held design of the screenshots and of the command line's print is example 4 with tendons
// 1 and 6 out of their band, in the present layout: it opens held by both, each told on a line
// of its own, and every view says both.
TEST_F(HeldDesignTest, TheHeldFixtureIsExample4WithTwoTendonsOutOfTheirBand) {
    // (The design goes before the file opens: a design closing resets the frame.)
    const std::vector<std::uint8_t> bytes = [] {
        auto design = BuiltExample(4);
        PutTendonEnds(*design, 0, 0.01);  // in
        design->m_aTendons[5].m_fZ = 12;  // in
        return UncheckedDesignFile(*design);
    }();
    const std::string path = HeldDesignFixture();
    ExpectFixtureIsDesign(path, bytes);

    host.ClearMessages();
    Open(path);
    ASSERT_NE(Doc(), nullptr);
    const std::vector<RuleBreak> breaks = Doc()->RuleBreaksOf();
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0].reason, UnsoundGirders()[4].reason);  // tendon 1's centroid
    EXPECT_EQ(breaks[1].reason, UnsoundGirders()[5].reason);  // tendon 6's Z
    // Each after the way to its field in the table of tendons.
    const std::string told =
        "The design breaks 2 rules; mend each where named:\n"
        "  Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern... > \"CG @ Beam "
        "End,in\": " +
        breaks[0].reason +
        "\n"
        "  Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern... > \"Z,in\": " +
        breaks[1].reason;
    EXPECT_EQ(Messages(), std::vector<std::string>{CKordelDoc::HeldOnOpeningMessage(told)});
    ExpectEveryViewShows(told);
}

// The held design of the metric screenshots is example 1 shown in metric units with a section of
// no height: it opens held by the height and the fields whose ranges wait on it, each after the
// way to it in Section Properties, by the labels a metric design shows (the line used to read
// "Bridge Section Geometry: Height is 0 in", where the menu item's dialog shows no height). Every
// door refuses saying first what it refused.
TEST_F(HeldDesignTest, TheNoHeightFixtureLeadsToTheHeightByItsMetricLabel) {
    const std::vector<std::uint8_t> bytes = [] {
        auto design = BuiltExample(1);
        design->m_nUnits = kUnitsMetric;
        design->m_dSectionHeight = 0;
        return UncheckedDesignFile(*design);
    }();
    const std::string path = NoHeightFixture();
    ExpectFixtureIsDesign(path, bytes);

    host.ClearMessages();
    Open(path);
    ASSERT_NE(Doc(), nullptr);
    // 72 in is 1.8288 m, the centroid 36.6 in 0.9296 m, the flanges 2.5 and 10.5 in 0.0635 and
    // 0.2667 m.
    const std::string way = "  Bridge Section Geometry... > Properties... > ";
    const std::string waits =
        "its range waits on Height (\"Height,m\"), which is itself out of its range.";
    const std::string told =
        "The design breaks 4 rules; mend each where named:\n" + way +
        "\"Height,m\": Height is 0 m: enter a number greater than 0 and at most 25.4 m.\n" + way +
        "\"cg,m\": cg is 0.9296 m: " + waits + "\n" + way +
        "\"Thick\" of \"Top\": Top flange thickness is 0.0635 m: " + waits + "\n" + way +
        "\"Thick\" of \"Bottom\": Bottom flange thickness is 0.2667 m: " + waits;
    EXPECT_EQ(Messages(), std::vector<std::string>{CKordelDoc::HeldOnOpeningMessage(told)});
    ExpectEveryViewShows(told);
    ExpectDoorsRefuse(told, path);
}

// A file holding a number of a sign no such quantity has, in use (f'c of -6 ksi; a density and a
// deck of -1), is no damaged file: it opens held, each rule it breaks told, its views showing
// the first, and the dialog that takes the number mends it. (It was refused as damaged, asking
// for an entry with no window open to take it.) US and metric.
TEST_F(HeldDesignTest, ANumberOfTheWrongSignOpensHeldAndItsDialogMendsIt) {
    const struct {
        const char* what;
        bool metric;
        void (*change)(CKordelDoc&);
        std::string told;  ///< the rules listed as the design opens
        int command;
        int field;
        const char* mended;  ///< typed there to mend it
    } cases[] = {
        {"f'c of -6 ksi", false, [](CKordelDoc& d) { d.m_dBeamFc = -6; },
         "The design breaks 2 rules; mend each where named:\n"
         "  Materials... > \"f'c\" of \"Beam\": Beam f'c is -6 ksi: enter a number between 1 "
         "and 100 ksi.\n"
         "  Materials... > \"f'ci\" of \"Beam\": Beam f'ci is 5 ksi: its range waits on Beam "
         "f'c (\"f'c\" of \"Beam\"), which is itself out of its range.",
         ID_INPUT_MATERIALS, IDC_MAT_BEAM_FC, "6"},
        // -1 kcf is -16018.7 kg/m3; the range, 0.05 to 0.2 kcf, 800.935 to 3203.74 kg/m3, its
        // ends at the field's 0.1 kg/m3 within it.
        {"a density of -1 kcf, metric", true, [](CKordelDoc& d) { d.m_dBeamDensity = -1; },
         "The design breaks a rule; mend it where named:\n  Materials... > \"Density\" of "
         "\"Beam\": Beam density is -16018.7 kg/m3: enter a number between 801 and 3203.7 kg/m3.",
         ID_INPUT_MATERIALS, IDC_MAT_BEAM_DENSITY, "2400"},
        {"a deck of -1 in, metric", true, [](CKordelDoc& d) { d.m_dDeckThickness = -1; },
         "The design breaks 2 rules; mend each where named:\n"
         "  Bridge Section Geometry... > \"Thickness\" of \"Deck\": Deck thickness is -25.4 mm: "
         "enter a number between 0 and 25400 mm.\n"
         "  Bridge Section Geometry... > \"Thickness\" of \"Wearing\": Wearing surface "
         "thickness is 0 mm: its range waits on Deck thickness (\"Thickness\" of \"Deck\"), "
         "which is itself out of its range.",
         ID_INPUT_GEOMETRY, IDC_GEOM_DECK_THICKNESS, "203.2"},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto design = BuiltExample(1);
        if (c.metric) design->m_nUnits = kUnitsMetric;
        c.change(*design);
        host.ClearMessages();
        Open(Written("sign-" + std::to_string(row++) + ".kdx", UncheckedDesignFile(*design)));
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Messages(), std::vector<std::string>{CKordelDoc::HeldOnOpeningMessage(c.told)});
        ASSERT_TRUE(Doc()->HeldBy());
        ExpectEveryViewShows(*Doc()->HeldBy());

        host.ClearMessages();
        toolkit.QueueDialog([&c](DialogDriver& d) {
            EXPECT_TRUE(d.Type(c.field, c.mended));
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "OK taken";
        });
        ASSERT_TRUE(Choose(c.command));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
        EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
    }
}

// A design held by a section of no height, entered as a jacking force (its line used to read
// "Bridge Section Geometry: Height is 0 in", where the menu item's dialog
// and shows no height): the line the design opens held by leads to the height by the
// words on the screen, the menu item, the button of Section Properties and its label, in the
// units shown; the force and its centroids have no range of their own until the height is
// mended, and the Pretensioning dialog's OK says so, with the way to the height.
TEST_F(HeldDesignTest, AFieldWhoseRangeWaitsOnAnotherDialogSaysWhereToMendItFirst) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        auto design = BuiltExample(1);
        if (metric) design->m_nUnits = kUnitsMetric;
        EnterAsJackingForce(*design, 800);
        design->m_dSectionHeight = 0;
        host.ClearMessages();
        Open(Written(metric ? "no-height-metric.kdx" : "no-height.kdx",
                     UncheckedDesignFile(*design)));
        ASSERT_NE(Doc(), nullptr);
        const std::optional<std::string> line = Doc()->HeldBy();
        ASSERT_TRUE(line);
        const std::string height = metric ? "\"Height,m\"" : "\"Height,in\"";
        const std::string first =
            "\n  Bridge Section Geometry... > Properties... > " + height + ": Height is 0 " +
            (metric ? "m: enter a number greater than 0 and at most 25.4 m."
                    : "in: enter a number greater than 0 and at most 1000 in.");
        EXPECT_NE(line->find(first), std::string::npos) << *line;
        const std::string waits =
            ": its range waits on Height (Bridge Section Geometry... > "
            "Properties... > " +
            height +
            "), which is itself out of its range: mend it there "
            "first.";
        const struct {
            int field;
            const char* typed;
            std::string says;
        } cases[] = {
            {IDC_PRETENSION_PJACK, "0", "Pjack" + waits},
            {IDC_PRETENSION_CG_END, "-3", "CG at the girder end" + waits},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.says);
            host.ClearMessages();
            toolkit.QueueDialog([&c](DialogDriver& d) {
                EXPECT_TRUE(d.Type(c.field, c.typed));
                d.Ok();
                EXPECT_FALSE(d.Ended()) << "OK refused";
                d.Cancel();
            });
            ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
            EXPECT_EQ(Messages(), std::vector<std::string>{c.says});
        }
    }
}

// The design buttons inside the prestressing and debonding dialogs refuse a held design, saying
// what they refused and then its line, as the menus' design tools do, and change nothing.
TEST_F(HeldDesignTest, TheDesignButtonsInDialogsRefuseAHeldDesign) {
    const UnsoundGirder& c = UnsoundGirders()[8];  // example 1, distribution factors of 0
    const std::vector<std::uint8_t> bytes = FileOf(c);
    const std::string line = LineOf(c);
    ExpectOpensHeld(Written("unsound.kdx", bytes), line);
    const std::string strands = "The strand pattern cannot be designed until the design is mended";
    const std::string debonding = "The debonding cannot be designed until the design is mended";
    const struct {
        int command, button;
        const std::string& refused;
    } doors[] = {{ID_INPUT_PRETENSIONING, IDC_PRETENSION_DESIGN, strands},
                 {ID_INPUT_STRAND_PATTERN, IDC_LEVELS_DESIGN, strands},
                 {ID_INPUT_DEBONDING, IDC_DEBOND_DESIGN, debonding}};
    for (const auto& door : doors) {
        SCOPED_TRACE(door.command);
        host.ClearMessages();
        bool clicked = false;
        toolkit.QueueDialog([&](DialogDriver& d) {
            clicked = d.Click(door.button);
            EXPECT_FALSE(d.Ended());
            d.Cancel();
        });
        ASSERT_TRUE(Choose(door.command));
        EXPECT_TRUE(clicked) << "the button is there to click";
        // What it refused, then the line ("The design breaks ...").
        EXPECT_EQ(Messages(), std::vector<std::string>{door.refused + ": it" + line.substr(10)});
        EXPECT_TRUE(UncheckedDesignFile(*Doc()) == bytes) << "nothing designed";
        EXPECT_EQ(Doc()->HeldBy(), line);
        EXPECT_FALSE(Doc()->IsModified());
    }
}

// A seed file held gives a new design held as an opened one is, with no name: the line tells
// why it shows no results, and its first save waits for the mend.
TEST_F(HeldDesignTest, ANewDesignFromAHeldSeedOpensHeld) {
    const UnsoundGirder& c = UnsoundGirders()[4];  // distribution factors of 0
    const std::string seed = Written("seed.kdx", FileOf(c));
    const std::string line = LineOf(c);
    Doc()->SetModifiedFlag(false);
    host.ClearMessages();
    host.QueueFileName(seed);
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_SEED_FROM_FILE);
        d.Click(IDC_SEED_SELECT_FILE);
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_FILE_NEW));
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->GetPathName(), "");
    EXPECT_EQ(Doc()->HeldBy(), line);
    ExpectToldHeld();
    ExpectEveryViewShows(line);
    Mend(c, toolkit);
    ASSERT_TRUE(Choose(c.command));
    EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
}

// The designs of no_girder_designs.h whose inputs a file can hold: each that the reader takes
// as a design opens held, by a rule or by the invariant, its views showing the line; one the
// reader cannot take (a number beyond the bounds of its kind) is refused as damaged.
TEST_F(HeldDesignTest, EachNoGirderDesignAFileCanHoldOpensHeld) {
    int held = 0, written = 0;
    for (const NoGirderDesign& g : NoGirderDesigns()) {
        if (g.results) continue;
        SCOPED_TRACE(g.invariant);
        auto design = BuiltExample(g.example);
        g.spoil(*design);
        std::vector<std::uint8_t> bytes;
        try {
            bytes = UncheckedDesignFile(*design);
        } catch (const platform::ArchiveError&) {
            continue;  // no file holds it
        }
        const std::string path = Written("no_girder-" + std::to_string(written++) + ".kdx", bytes);
        bool readable = true;
        try {
            auto scratch = CKordelDoc::CreateObject();
            platform::Archive ar(bytes);
            design_file::ReadDesign(*scratch, ar, design_file::RuleBreaks::Hold);
        } catch (const platform::ArchiveError&) {
            readable = false;
        }
        host.ClearMessages();
        Open(path);
        ASSERT_NE(Doc(), nullptr);
        ASSERT_EQ(Messages().size(), 1u);
        if (!readable) {
            EXPECT_EQ(Messages()[0].rfind("Unexpected file format.", 0), 0u) << Messages()[0];
            EXPECT_NE(Doc()->GetPathName(), path) << "the open design stays";
            continue;
        }
        const std::optional<std::string> line = Doc()->HeldBy();
        ASSERT_TRUE(line) << "held";
        EXPECT_EQ(Doc()->GetPathName(), path);
        ExpectToldHeld();
        EXPECT_EQ(line->rfind("The design breaks ", 0), 0u) << *line;
        ExpectEveryViewShows(*line);
        ++held;
    }
    EXPECT_GT(held, 10);
}

// Every design file of the fixtures that the reader takes as a design opens in the desktop
// program, analysed or held by a rule: the fuzz seeds of every layout (the headerless ones and
// the one before 3.0 among them) and the four examples written in the layout of each version
// gate.
TEST_F(HeldDesignTest, EveryFixtureDesignFileOpens) {
    std::vector<std::string> paths;
    const std::filesystem::path corpus =
        std::filesystem::path(KORDEL_SOURCE_DIR) / "fuzz" / "corpus" / "design_file";
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        paths.push_back(entry.path().string());
    for (int example = 1; example <= 4; ++example) {
        for (int gate = 0; gate <= design_file::kGateCount; ++gate) {
            const int version = design_file::kGateFirstVersion[gate];
            const std::string text =
                std::to_string(version / 100) + "." + PrintfText("%02d", version % 100);
            const auto design = Example(example);
            paths.push_back(Written("example" + std::to_string(example) + "-" + text + ".kdx",
                                    design_file::WriteDesign(*design, text)));
        }
    }
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        host.ClearMessages();
        Open(path);
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetPathName(), path) << (Messages().empty() ? "" : Messages()[0]);
        if (const std::optional<std::string> line = Doc()->HeldBy()) {
            ExpectToldHeld();
        }
    }
}

}  // namespace
}  // namespace kordel::test
