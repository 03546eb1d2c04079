// "Prestressing (Pretensioning)" opened from the Input menu on the example designs: its states
// and what each enables, the running totals, the checks of OK, the sub-dialogs it opens
// ("Design...", "Layout and Pull...", "Strand List...") and what comes back to the design, a
// metric design through it unchanged, and its three drawings.
#include "dialogs/prestress/pretensioning_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "dialogs/input/design_options_dlg.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "document/filled_design.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/design_layout.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;
using platform::ui::RecordingDC;

class PretensioningTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();
        ASSERT_NE(Doc(), nullptr);
    }
    /// Input/Prestressing (Pretensioning) with `script` played in the dialog.
    void Pretensioning(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_PRETENSIONING));
    }
    static CStrandPatDlgV3& Dlg(DialogDriver& d) {
        return static_cast<CStrandPatDlgV3&>(d.Target());
    }
    /// The messages the pretensioning dialog showed since message `first`.
    std::vector<std::string> MessagesSince(std::size_t first) const {
        std::vector<std::string> texts;
        const auto& all = host.Messages();
        for (std::size_t i = first; i < all.size(); ++i) {
            if (all[i].owner == "Prestressing (Pretensioning)") texts.push_back(all[i].text);
        }
        return texts;
    }
};

TEST_F(PretensioningTest, EachStateEnablesItsControls) {
    ASSERT_EQ(Doc()->m_nPatternType, kPatternDraped);
    Doc()->m_dPForceCgEnd = 20;
    Doc()->m_dPForceCgMid = 6;
    Pretensioning([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Prestressing (Pretensioning)");
        // Strand pattern, draped by fraction.
        EXPECT_TRUE(d.IsChecked(IDC_PRETENSION_ENTRY_PATTERN));
        EXPECT_TRUE(d.IsChecked(IDC_PRETENSION_DRAPED));
        EXPECT_TRUE(d.IsChecked(IDC_PRETENSION_VAR));
        for (int id : {IDC_PRETENSION_DESIGN, IDC_PRETENSION_LAYOUT, IDC_PRETENSION_STRAND_LIST,
                       IDC_PRETENSION_PULL_FRAME, IDC_PRETENSION_DRAPE_FRACTION, IDC_PRETENSION_XL,
                       IDC_PRETENSION_VAR, IDC_PRETENSION_FIX})
            EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (int id :
             {IDC_PRETENSION_TOP_PULL, IDC_PRETENSION_BALANCE_PULL, IDC_PRETENSION_PJACK,
              IDC_PRETENSION_JACKING_FRAME, IDC_PRETENSION_DRAPE_DISTANCE, IDC_PRETENSION_FT})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        for (int id :
             {IDC_PRETENSION_SHOW_CG, IDC_PRETENSION_SHOW_DRAPED, IDC_PRETENSION_SHOW_STRAIGHT})
            EXPECT_TRUE(d.IsChecked(id)) << id;
        EXPECT_FALSE(d.IsChecked(IDC_PRETENSION_EXPAND_VERTICAL));

        // "Fix:" swaps the two edits.
        d.Click(IDC_PRETENSION_FIX);
        EXPECT_TRUE(d.IsEnabled(IDC_PRETENSION_DRAPE_DISTANCE));
        EXPECT_TRUE(d.IsEnabled(IDC_PRETENSION_FT));
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_DRAPE_FRACTION));
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_XL));

        // "P-Force": the jacking force instead of the pattern. A force has no strands to count,
        // lay end to end or average: the totals show none. The pattern stays as it was until
        // OK, which drops it.
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_CG_END));
        const CStrandPatDlgV3& dlg = Dlg(d);
        const int groups = dlg.m_nGroupCount;  // example 1's 36 strands
        const StrandGroup first = dlg.m_aGroups[0];
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        for (int id : {IDC_PRETENSION_DESIGN, IDC_PRETENSION_LAYOUT, IDC_PRETENSION_STRAND_LIST,
                       IDC_PRETENSION_PULL_FRAME, IDC_PRETENSION_TOP_LABEL})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        for (int id : {IDC_PRETENSION_JACKING_FRAME, IDC_PRETENSION_PJACK, IDC_PRETENSION_CG_END,
                       IDC_PRETENSION_CG_MID, IDC_PRETENSION_PJACK_LABEL})
            EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (int id : {IDC_PRETENSION_STRAND_COUNT, IDC_PRETENSION_TOTAL_LENGTH,
                       IDC_PRETENSION_CG_END_TEXT, IDC_PRETENSION_CG_DRAPE_TEXT})
            EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_EQ(d.FocusId(), IDC_PRETENSION_PJACK);
        EXPECT_EQ(dlg.m_nGroupCount, groups);
        EXPECT_EQ(dlg.m_aGroups[0], first);

        d.Click(IDC_PRETENSION_ENTRY_PATTERN);
        EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), "36") << "the pattern as it was";
        EXPECT_TRUE(d.IsEnabled(IDC_PRETENSION_DESIGN));
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_PJACK));
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_TOP_PULL)) << "the pull fractions stay disabled";

        // "Straight" takes every draped strand out; "Draped @:" does not bring them back.
        d.Click(IDC_PRETENSION_STRAIGHT);
        for (int id : {IDC_PRETENSION_VAR, IDC_PRETENSION_FIX, IDC_PRETENSION_DRAPE_FRACTION,
                       IDC_PRETENSION_DRAPE_DISTANCE, IDC_PRETENSION_XL, IDC_PRETENSION_FT})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(IDC_PRETENSION_DRAPED);
        EXPECT_TRUE(d.IsEnabled(IDC_PRETENSION_FIX));
        EXPECT_TRUE(d.IsEnabled(IDC_PRETENSION_DRAPE_DISTANCE)) << "still in Fix: mode";
        d.Cancel();
    });
}

TEST_F(PretensioningTest, APostTensionedDesignOpeningStraightCannotBeDraped) {
    Doc()->m_nPrestressType = kPostTensioned;
    Doc()->m_nPatternType = kPatternStraight;
    Pretensioning([](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_PRETENSION_STRAIGHT));
        EXPECT_FALSE(d.IsEnabled(IDC_PRETENSION_DRAPED));
        d.Cancel();
    });
}

TEST_F(PretensioningTest, RunningTotalsSumWholeCountsBelowTheCentroid) {
    CKordelDoc& doc = *Doc();
    // Two rows, straight: 2.5 strands at 2 in and 3 at 4 in.
    doc.m_nPatternType = kPatternStraight;
    doc.m_nTemplateRowCount = 2;
    for (StrandPatternRow* rows : {doc.m_aEndRows, doc.m_aDrapeRows}) {
        rows[0] = StrandPatternRow{{2, 2.5, 2, 0}};
        rows[1] = StrandPatternRow{{4, 3, 4, 0}};
    }
    const double length = doc.m_dGirderLength;
    Pretensioning([length](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), " 5") << "5.5 strands count as 5";
        // (2.5 x 2 + 3 x 4) / (2 + 3)
        EXPECT_EQ(d.Text(IDC_PRETENSION_CG_END_TEXT), " 3.400");
        EXPECT_EQ(d.Text(IDC_PRETENSION_CG_DRAPE_TEXT), " 3.400");
        EXPECT_EQ(d.Text(IDC_PRETENSION_TOTAL_LENGTH), FormatValue("%7.1f", 5 * length))
            << "a straight pattern is n x L";
        d.Cancel();
    });

    // A draped pattern: the pieces to the drape points run on the centroid's slope.
    EXPECT_NEAR(TotalStrandLength(10, 100, 98, 0.4, 30, 6, false),
                10 * (2 * 40.2 / std::cos(std::atan(24.0 / 12 / 39.2)) + (100 - 80.4)), 1e-9);
    EXPECT_NEAR(TotalStrandLength(10, 30.48, 29.8704, 0.4, 0.762, 0.1524, true),
                10 * (2 * (0.3048 + 0.4 * 29.8704) / std::cos(std::atan(0.6096 / (0.4 * 29.8704))) +
                      (30.48 - 2 * (0.3048 + 0.4 * 29.8704))),
                1e-9);
    EXPECT_EQ(TotalStrandLength(10, 100, 98, 0, 30, 6, false), 1000.0) << "no drape length";
}

TEST_F(PretensioningTest, OkChecksTheDrapePointAndTheCountsInOrder) {
    struct Case {
        const char* what;
        std::function<void(CKordelDoc&)> prepare;
        std::function<void(DialogDriver&)> type;
        std::vector<MsgResult> answers;
        std::vector<std::string> messages;
        bool closes;
    };
    const std::string kDrapeFractionRefusal =
        "Drape fraction: enter a number greater than 0 and at most 0.5.";
    const auto fraction = [](const char* f) {
        return [f](DialogDriver& d) { d.Type(IDC_PRETENSION_DRAPE_FRACTION, f); };
    };
    // The "Fix:" distance, ft in both unit systems, within half of example 1's 105 ft span.
    const std::string kDrapeDistanceRefusal =
        "Drape distance (Fix): enter a number greater than 0 and at most 52.5 ft.";
    const auto distance = [](const char* ft) {
        return [ft](DialogDriver& d) {
            d.Click(IDC_PRETENSION_FIX);
            d.Type(IDC_PRETENSION_DRAPE_DISTANCE, ft);
        };
    };
    const auto metric = [](CKordelDoc& doc) { doc.m_nUnits = kUnitsMetric; };
    const Case cases[] = {
        {"0.5 passes", {}, fraction("0.5"), {}, {}, true},
        {"0 is out of range", {}, fraction("0"), {}, {kDrapeFractionRefusal}, false},
        {"0.51 is out of range", {}, fraction("0.51"), {}, {kDrapeFractionRefusal}, false},
        {"0.35 passes without the question", {}, fraction("0.35"), {}, {}, true},
        {"0.3499 asks, No keeps the dialog open",
         {},
         fraction("0.3499"),
         {MsgResult::No},
         {kDrapeFractionLow},
         false},
        {"0.3499 asks, Yes goes on",
         {},
         fraction("0.3499"),
         {MsgResult::Yes},
         {kDrapeFractionLow},
         true},
        {"Fix: 0", {}, distance("0"), {}, {kDrapeDistanceRefusal}, false},
        {"Fix: 52.5 ft, mid-span, passes", {}, distance("52.5"), {}, {}, true},
        {"Fix: 60 ft is beyond mid-span", {}, distance("60"), {}, {kDrapeDistanceRefusal}, false},
        {"Fix: 105 ft, the whole span", {}, distance("105"), {}, {kDrapeDistanceRefusal}, false},
        {"Fix: 200 ft, beyond the span", {}, distance("200"), {}, {kDrapeDistanceRefusal}, false},
        {"Fix: 52.5 ft of the 32.004 m span shown in metric passes",
         metric,
         distance("52.5"),
         {},
         {},
         true},
        {"Fix: 60 ft of the 32.004 m span shown in metric",
         metric,
         distance("60"),
         {},
         {kDrapeDistanceRefusal},
         false},
        {"a straight pattern is never asked about its drape point",
         [](CKordelDoc& doc) { doc.m_nPatternType = kPatternStraight; },
         fraction("0"),
         {},
         {},
         true},
        {"12 strands at the end and 10 at the drape point",
         [](CKordelDoc& doc) { doc.m_aDrapeRows[0][kRowStraightCount] -= 2; },
         {},
         {},
         {kUnequalPatterns},
         false},
        {"no strands",
         [](CKordelDoc& doc) {
             for (StrandPatternRow* rows : {doc.m_aEndRows, doc.m_aDrapeRows}) {
                 for (int r = 0; r < kMaxPatternRows; ++r)
                     rows[r][kRowStraightCount] = rows[r][kRowDrapedCount] = 0;
             }
         },
         {},
         {},
         {kEmptyPattern},
         false},
        {"a P-Force entry always has its strand",
         [](CKordelDoc& doc) {
             for (StrandPatternRow* rows : {doc.m_aEndRows, doc.m_aDrapeRows}) {
                 for (int r = 0; r < kMaxPatternRows; ++r)
                     rows[r][kRowStraightCount] = rows[r][kRowDrapedCount] = 0;
             }
         },
         [](DialogDriver& d) {
             d.Click(IDC_PRETENSION_ENTRY_FORCE);
             d.Type(IDC_PRETENSION_PJACK, "800");
             d.Type(IDC_PRETENSION_CG_END, "12");
             d.Type(IDC_PRETENSION_CG_MID, "5");
         },
         {},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc()->SetModifiedFlag(false);
        NewDesign();
        if (c.prepare) c.prepare(*Doc());
        for (MsgResult a : c.answers) host.QueueAnswer(a);
        const std::size_t first = Messages().size();
        bool ended = false;
        Pretensioning([&](DialogDriver& d) {
            if (c.type) c.type(d);
            d.Ok();
            ended = d.Ended();
            if (!ended) d.Cancel();
        });
        EXPECT_EQ(ended, c.closes);
        EXPECT_EQ(MessagesSince(first), c.messages);
    }
}

TEST_F(PretensioningTest, AForceEntryRefusesNoForceAndACentroidBelowTheGirder) {
    const auto force = [](DialogDriver& d) { d.Click(IDC_PRETENSION_ENTRY_FORCE); };
    // The design holds no force of its own (0 kip): the centroid cases give it one.
    const auto withForce = [](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Type(IDC_PRETENSION_PJACK, "800");
        d.Type(IDC_PRETENSION_CG_END, "12");
        d.Type(IDC_PRETENSION_CG_MID, "5");
    };
    const auto withMetricForce = [](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Type(IDC_PRETENSION_PJACK, "3500");
        d.Type(IDC_PRETENSION_CG_END, "0.3");
        d.Type(IDC_PRETENSION_CG_MID, "0.13");
    };
    // The force of the strands the template holds: 98 places x 0.75 x 270 ksi x 0.153 in2 =
    // 3036.285 kip.
    const Refusal cases[] = {
        {"no jacking force", IDC_PRETENSION_PJACK, "0",
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry.",
         force},
        // The report prints the bound as 3036.3 kip, which is taken; a tenth more is not.
        {"a force of more strands than the template holds", IDC_PRETENSION_PJACK, "3036.4",
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry.",
         force},
        // One range, as a design file holding the force is refused by.
        {"a negative force", IDC_PRETENSION_PJACK, "-5",
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry.",
         force},
        {"a force of 258 strands", IDC_PRETENSION_PJACK, "8000",
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry.",
         force},
        {"a centroid below the girder", IDC_PRETENSION_CG_MID, "-2",
         "CG at the drape point: enter a number greater than 0 and less than 72 in.", withForce},
        // The force stands for strands in the concrete: not on the bottom or the top face.
        {"a centroid on the girder's bottom face", IDC_PRETENSION_CG_END, "0",
         "CG at the girder end: enter a number greater than 0 and less than 72 in.", withForce},
        {"a centroid on the girder's top face", IDC_PRETENSION_CG_MID, "72",
         "CG at the drape point: enter a number greater than 0 and less than 72 in.", withForce},
        // One range below the girder and above it, as a design file is refused by.
        {"a centroid below the girder at the end", IDC_PRETENSION_CG_END, "-3",
         "CG at the girder end: enter a number greater than 0 and less than 72 in.", withForce},
        {"a centroid above the girder at the end", IDC_PRETENSION_CG_END, "80",
         "CG at the girder end: enter a number greater than 0 and less than 72 in.", withForce},
        {"a drape point past midspan", IDC_PRETENSION_DRAPE_FRACTION, "0.6",
         "Drape fraction: enter a number greater than 0 and at most 0.5."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_PRETENSIONING, c);
    // In a metric design the force is kN and the centroid metres, within the section: 3036.285
    // kip x 4.4482, 72 in x 0.0254.
    Doc()->m_nUnits = kUnitsMetric;
    const Refusal metric[] = {
        {"a negative metric force", IDC_PRETENSION_PJACK, "-100",
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry.",
         force},
        {"no metric force", IDC_PRETENSION_PJACK, "0",
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry.",
         force},
        {"a metric force of 258 strands", IDC_PRETENSION_PJACK, "35585.6",
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry.",
         force},
        {"a metric centroid above the girder", IDC_PRETENSION_CG_END, "1.9",
         "CG at the girder end: enter a number greater than 0 and less than 1.8288 m.",
         withMetricForce},
        {"a metric centroid on the girder's top face", IDC_PRETENSION_CG_MID, "1.8288",
         "CG at the drape point: enter a number greater than 0 and less than 1.8288 m.",
         withMetricForce},
        {"a metric centroid below the girder", IDC_PRETENSION_CG_END, "-0.0762",
         "CG at the girder end: enter a number greater than 0 and less than 1.8288 m.",
         withMetricForce},
    };
    for (const Refusal& c : metric) ExpectRefused(ID_INPUT_PRETENSIONING, c);
}

// A force typed beyond its range and then within it, finished with Return as with OK: Return
// refuses what OK refuses, with the same one message and the focus on Pjack, and takes what OK
// takes, to the design's last byte. US and metric (-5 kip is -22.241 kN, 800 kip 3558.56 kN).
TEST_F(PretensioningTest, ReturnRefusesAndTakesAForceAsOkDoes) {
    const struct {
        bool metric;
        const char* bad;
        const char* good;
        const char* says;
    } cases[] = {
        {false, "-5", "800",
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry."},
        {true, "-22.241", "3558.56",
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry."},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> taken[2];
        for (const bool byReturn : {false, true}) {
            SCOPED_TRACE(std::string(c.metric ? "metric, " : "US, ") +
                         (byReturn ? "Return" : "OK"));
            Doc()->SetModifiedFlag(false);
            NewDesign();
            Doc()->m_nUnits = c.metric ? kUnitsMetric : kUnitsUS;
            host.ClearMessages();
            host.QueueAnswer(MsgResult::Yes);  // the pattern's 36 strands dropped
            Pretensioning([&](DialogDriver& d) {
                const auto finish = [&] {
                    if (byReturn) {
                        d.Focus(IDC_PRETENSION_PJACK);
                        d.PressKey(platform::ui::kKeyReturn);
                    } else {
                        d.Ok();
                    }
                };
                d.Click(IDC_PRETENSION_ENTRY_FORCE);
                d.Type(IDC_PRETENSION_CG_END, c.metric ? "0.3" : "12");
                d.Type(IDC_PRETENSION_CG_MID, c.metric ? "0.13" : "5");
                d.Type(IDC_PRETENSION_PJACK, c.bad);
                finish();
                EXPECT_FALSE(d.Ended()) << "refused";
                EXPECT_EQ(Messages(), std::vector<std::string>{c.says});
                EXPECT_EQ(d.FocusId(), IDC_PRETENSION_PJACK);
                EXPECT_EQ(d.Text(IDC_PRETENSION_PJACK), c.bad) << "as typed";
                d.Type(IDC_PRETENSION_PJACK, c.good);
                finish();
                EXPECT_TRUE(d.Ended()) << "taken";
                if (!d.Ended()) d.Cancel();
            });
            EXPECT_EQ(Messages(),
                      (std::vector<std::string>{c.says,
                                                "Entering the prestress as a force drops "
                                                "the 36 strands of the pattern. Take the "
                                                "force entry?"}));
            EXPECT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
            EXPECT_NEAR(Doc()->m_dPForceJacking, 800, 1e-9) << "kip";
            taken[byReturn ? 1 : 0] = DesignBytes();
        }
        EXPECT_TRUE(taken[0] == taken[1]) << "Return and OK take the same design";
    }
}

TEST_F(PretensioningTest, LayoutAndPullAndTheDesignConstraintsRefuseWhatTheirRangesDoNot) {
    using Case = std::pair<int, Refusal>;  // the button that opens the sub-dialog
    const Case cases[] = {
        // A pull above the code's 0.75 fpu, and a balance of strands not pulled at all.
        {IDC_PRETENSION_LAYOUT,
         {"a pull above 0.75 fpu", IDC_LAYOUT_BALANCE_PULL, "0.8",
          "Balance pull fraction: enter a number between 0.5 and 0.75."}},
        {IDC_PRETENSION_LAYOUT,
         {"strands not pulled", IDC_LAYOUT_BALANCE_PULL, "0",
          "Balance pull fraction: enter a number between 0.5 and 0.75."}},
        {IDC_PRETENSION_LAYOUT,
         {"a negative top pull", IDC_LAYOUT_TOP_PULL, "-0.1",
          "Top pull fraction: enter a number between 0 and 0.75."}},
        {IDC_PRETENSION_DESIGN,
         {"100 top strands", IDC_CONSTRAINT_TOP_COUNT, "100",
          "Number of top strands: enter a number between 0 and 99.9.",
          [](DialogDriver& c) { c.Click(IDC_CONSTRAINT_INCLUDE_TOP); }}},
    };
    for (const auto& [button, refusal] : cases)
        ExpectRefused(ID_INPUT_PRETENSIONING, refusal, button);
}

TEST_F(PretensioningTest, OkWritesTheEditedPatternBackAndCancelChangesNothing) {
    const std::string path = temp / "ex1.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    Pretensioning([](DialogDriver& d) {
        d.Type(IDC_PRETENSION_DRAPE_FRACTION, "0.4");
        d.Click(IDC_PRETENSION_STRAIGHT);
        d.Cancel();
    });
    EXPECT_FALSE(Doc()->IsModified());
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "Cancel keeps the design to the last byte";

    Pretensioning([](DialogDriver& d) {
        d.Type(IDC_PRETENSION_DRAPE_FRACTION, "0.4");
        d.Ok();
    });
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->m_dDrapeFraction, 0.4);
}

TEST_F(PretensioningTest, AChoiceThatClearsStrandsGivesThemBackAndOkSaysWhatItDrops) {
    // A choice undone within the dialog leaves every byte of the file as it was. Example 1: 36
    // strands, 8 of them draped. P-Force keeps the pattern until OK (a force counts no strands:
    // the count shows none), Straight clears the draped strands at once and keeps them until
    // OK, so that Draped @ gives them back. Example 4, a straight pattern whose strand groups
    // stand where its strand list put them: Draped @ clears nothing, and Straight then builds no
    // groups anew. US and metric.
    const struct {
        const char* what;
        int seed;  // of "Initialize New Design"
        int away, back;
        const char* shownAway;  // the strand count after the first choice
        const char* shownBack;
    } roundTrips[] = {
        {"example 1, P-Force, then Strand Pattern", 0, IDC_PRETENSION_ENTRY_FORCE,
         IDC_PRETENSION_ENTRY_PATTERN, "", "36"},
        {"example 1, Straight, then Draped @", 0, IDC_PRETENSION_STRAIGHT, IDC_PRETENSION_DRAPED,
         "28", "36"},
        {"example 4, Draped @, then Straight", IDC_SEED_SPLICED, IDC_PRETENSION_DRAPED,
         IDC_PRETENSION_STRAIGHT, nullptr, nullptr},
    };
    for (const auto& trip : roundTrips) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(trip.what) + (metric ? ", metric" : ", US"));
            Doc()->SetModifiedFlag(false);
            NewDesign(trip.seed);
            if (metric) {
                Doc()->m_nUnits = kUnitsMetric;
                Main().m_nUnits = kUnitsMetric;
            }
            const std::string path = temp / "trip.kdx";
            host.QueueFileName(path);
            Choose(ID_FILE_SAVE_AS);
            const std::string bytes = ReadFileBytes(path);
            const std::size_t first = Messages().size();
            Pretensioning([&trip](DialogDriver& d) {
                const std::string count = d.Text(IDC_PRETENSION_STRAND_COUNT);
                d.Click(trip.away);
                EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT),
                          trip.shownAway ? trip.shownAway : count);
                d.Click(trip.back);
                EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT),
                          trip.shownBack ? trip.shownBack : count);
                d.Ok();
                EXPECT_TRUE(d.Ended());
            });
            EXPECT_TRUE(MessagesSince(first).empty()) << MessagesSince(first).front();
            Choose(ID_FILE_SAVE);
            EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the design as it was, to the last byte";
        }
    }

    // OK on a choice that drops strands asks first, naming them: No returns to the dialog with
    // the design as it was, Yes takes the choice.
    const struct {
        const char* what;
        std::function<void(DialogDriver&)> choose;
        std::string question;
        int entryMode, strands;
    } drops[] = {
        {"a force entry",
         [](DialogDriver& d) {
             d.Click(IDC_PRETENSION_ENTRY_FORCE);
             d.Type(IDC_PRETENSION_PJACK, "800");
             d.Type(IDC_PRETENSION_CG_END, "6");
             d.Type(IDC_PRETENSION_CG_MID, "4");
         },
         "Entering the prestress as a force drops the 36 strands of the pattern. Take the force "
         "entry?",
         kEntryPrestressForce, 1},
        {"a straight profile", [](DialogDriver& d) { d.Click(IDC_PRETENSION_STRAIGHT); },
         "A straight profile drops the 8 draped strands of the pattern, leaving 28 of 36. Take "
         "the straight profile?",
         kEntryStrandPattern, 28},
    };
    for (const auto& c : drops) {
        SCOPED_TRACE(c.what);
        Doc()->SetModifiedFlag(false);
        NewDesign();
        const std::size_t first = Messages().size();
        host.QueueAnswer(MsgResult::No);
        host.QueueAnswer(MsgResult::Yes);
        Pretensioning([&c](DialogDriver& d) {
            c.choose(d);
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "No returns to the dialog";
            d.Ok();
            EXPECT_TRUE(d.Ended()) << "Yes takes the choice";
        });
        EXPECT_EQ(MessagesSince(first), (std::vector<std::string>{c.question, c.question}));
        EXPECT_EQ(Doc()->m_nPretensionEntryMode, c.entryMode);
        EXPECT_EQ(Doc()->m_nStrandCount, c.strands);
    }

    // A design entered as a force keeps the pattern it holds (here the force's one strand):
    // Strand Pattern and back to P-Force drops nothing, and OK asks nothing.
    Doc()->SetModifiedFlag(false);
    NewDesign();
    Pretensioning([](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Type(IDC_PRETENSION_PJACK, "800");
        d.Type(IDC_PRETENSION_CG_END, "6");
        d.Type(IDC_PRETENSION_CG_MID, "4");
        d.Ok();
    });
    ASSERT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
    const std::size_t first = Messages().size();
    Pretensioning([](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_PATTERN);
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(MessagesSince(first).empty()) << MessagesSince(first).front();
}

// A force entry that keeps the pattern it was made from, as the files of earlier builds hold it
// (the batch front analyses them), opens analysed. Prestressing (Pretensioning) OK'd as it
// opened, alone or as the Input Wizard's last step, is taken and leaves every byte of the design:
// the force is judged as a file's is, and its pattern, which no analysis takes, by nothing (its
// end and drape-point counts put beside the force's one strand used to be refused as unequal).
// Strand Pattern shows the pattern kept. US and metric; the present layout and the layout before
// 3.02, which holds the force in the strand template's last row.
TEST_F(PretensioningTest, AForceEntryKeepingItsPatternIsTakenByOkUnedited) {
    for (const bool metric : {false, true}) {
        for (const char* version : {kDesignFileVersion, "3.0"}) {
            SCOPED_TRACE(std::string(metric ? "metric, " : "US, ") + version);
            Doc()->SetModifiedFlag(false);
            NewExampleDesign(1, metric);
            // Example 1's 36 strands (8 draped), entered as 800 kip at their centroids.
            EnterForceKeepingPattern(*Doc(), 800);
            if (version != kDesignFileVersion) PutForceInTemplateRow49(*Doc());
            ASSERT_EQ(Doc()->AnalyseOrHold(), std::nullopt);
            const std::vector<std::uint8_t> file = UncheckedDesignFile(*Doc(), version);
            const std::string path = temp / "force.kdx";
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()),
                       static_cast<std::streamsize>(file.size()));
            host.ClearMessages();
            Open(path);
            ASSERT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
            EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
            const std::vector<std::uint8_t> opened = DesignBytes();

            const std::size_t first = Messages().size();
            Pretensioning([&](DialogDriver& d) {
                EXPECT_TRUE(d.IsChecked(IDC_PRETENSION_ENTRY_FORCE));
                EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), "") << "a force counts no strands";
                EXPECT_EQ(d.Text(IDC_PRETENSION_TOTAL_LENGTH), "");
                d.Ok();
                EXPECT_TRUE(d.Ended()) << "OK taken";
            });
            EXPECT_TRUE(MessagesSince(first).empty()) << MessagesSince(first).front();
            EXPECT_TRUE(DesignBytes() == opened) << "OK unedited changes no byte";
            if (version == kDesignFileVersion) {
                Choose(ID_FILE_SAVE);
                EXPECT_TRUE(ReadFileBytes(path) == std::string(file.begin(), file.end()))
                    << "the file saved again is the same";
            }

            // The pattern kept is the one Strand Pattern shows.
            Pretensioning([](DialogDriver& d) {
                d.Click(IDC_PRETENSION_ENTRY_PATTERN);
                EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), "36");
                d.Cancel();
            });

            // The Input Wizard ends on the same dialog: every step OK'd as it opened.
            std::vector<int> shown;
            for (int step = 0; step < 6; ++step) {
                toolkit.QueueDialog([&shown](DialogDriver& d) {
                    shown.push_back(d.TemplateId());
                    d.Ok();
                    EXPECT_TRUE(d.Ended()) << d.Caption() << " took its OK";
                });
            }
            ASSERT_TRUE(Choose(ID_INPUT_WIZARD));
            ASSERT_EQ(shown.size(), 6u);
            EXPECT_EQ(shown.back(), IDD_PRETENSIONING);
            EXPECT_TRUE(MessagesSince(first).empty()) << MessagesSince(first).front();
            EXPECT_TRUE(DesignBytes() == opened) << "the wizard OK'd through changes no byte";
        }
    }
}

// Example 1 entered as a force of 800 kip whose centroid stands 0.2 in up at the end and at
// mid-span: the force keeps its one strand there, a draped strand of level 1. Entered as a strand
// pattern again, the pattern is that strand, which Layout and Pull shows at level 1's elevation at
// the girder end (2 in, the template's, in both of the end's grids) and at 0.2 in at the drape
// point, the only elevation of the three grids that puts it partly below the girder. A design
// saved so by an earlier build, the strand kept at the centroid at the end too, opens with the
// strand where the grids show it, held by the rule its words name in the grid and the level that
// show the 0.2 in, and OK in Layout and Pull refuses with the same words; entered again in the
// dialog, the strand is laid where the grids show it as well. Either way the strand and its group
// stand at 2 in at the girder end.
TEST_F(PretensioningTest, APatternEnteredAgainAfterAForceLiesWhereLayoutAndPullShowsIt) {
    const auto enterForce = [this] {
        Pretensioning([](DialogDriver& d) {
            d.Click(IDC_PRETENSION_ENTRY_FORCE);
            d.Type(IDC_PRETENSION_PJACK, "800");
            d.Type(IDC_PRETENSION_CG_END, "0.2");
            d.Type(IDC_PRETENSION_CG_MID, "0.2");
            d.Ok();  // and Yes: the pattern's 36 strands go
            EXPECT_TRUE(d.Ended());
        });
        ASSERT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
        ASSERT_EQ(Doc()->m_aEndRows[0][kRowDrapedElevation], 0.2);
    };
    const std::string refusal =
        "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0.2 in up and "
        "0 in from the centreline, stand partly outside the girder: a strand of 0.5 in needs its "
        "centre at least its radius from the bottom and the top of the girder, 0.25 in up to "
        "71.75 in. Set the level's elevation at the drape point where its strands lie in the "
        "concrete.";
    // The strand lies where the grids show it, its group with it: 2 in up at the end, 0.2 in at
    // the drape point until the drape point's elevation is typed.
    const auto expectLaidAsShown = [this](double atDrapePoint) {
        const CKordelDoc& doc = *Doc();
        EXPECT_EQ(doc.m_aEndRows[0][kRowDrapedElevation], doc.m_aEndRows[0][kRowStraightElevation]);
        ASSERT_EQ(doc.m_nStrandGroupCount, 1);
        EXPECT_EQ(doc.m_aStrandGroup[0][kGroupStrands], 1);
        EXPECT_EQ(doc.m_aStrandGroup[0][kGroupElevationEnd], 2.0);
        EXPECT_EQ(doc.m_aStrandGroup[0][kGroupElevationDrape], atDrapePoint);
    };
    // Level 1 as the three grids of Layout and Pull show it (the grids' last rows), then OK,
    // refused, then OK with `typed` at the drape point.
    const auto layoutAndPull = [this, &refusal](DialogDriver& d, const char* typed) {
        toolkit.QueueDialog([this, &refusal, typed](DialogDriver& layout) {
            auto& l = static_cast<CStrandPatternLayoutDlg&>(layout.Target());
            const int level1 = l.m_nRowCount;
            const auto shown = [level1](const CGridCtrl& grid, int column) {
                return grid.GetCellText(level1, column);
            };
            EXPECT_EQ(shown(l.m_gridStraight, kLayoutColumnElevation), " 2.000");
            EXPECT_EQ(shown(l.m_gridStraight, kLayoutColumnQuantity), "");
            EXPECT_EQ(shown(l.m_gridEndDraped, kLayoutColumnElevation), " 2.000");
            EXPECT_EQ(shown(l.m_gridEndDraped, kLayoutColumnQuantity), "  1");
            EXPECT_EQ(shown(l.m_gridDrape, kLayoutColumnElevation), " 0.200");
            EXPECT_EQ(shown(l.m_gridDrape, kLayoutColumnQuantity), "  1");
            host.ClearMessages();
            layout.Ok();
            EXPECT_FALSE(layout.Ended());
            EXPECT_EQ(Messages(), std::vector<std::string>{refusal});
            l.m_gridDrape.SetCellText(level1, kLayoutColumnElevation, typed);
            layout.Ok();
            EXPECT_TRUE(layout.Ended());
        });
        EXPECT_TRUE(d.Click(IDC_PRETENSION_LAYOUT));
    };

    // Saved by an earlier build, and opened.
    enterForce();
    Doc()->m_nPretensionEntryMode = kEntryStrandPattern;
    const std::vector<std::uint8_t> file = UncheckedDesignFile(*Doc());
    const std::string path = temp / "toggled.kdx";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    Open(path);
    ASSERT_TRUE(Doc()->HeldBy());
    EXPECT_NE(Doc()->HeldBy()->find("Layout and Pull...: " + refusal), std::string::npos)
        << *Doc()->HeldBy();
    expectLaidAsShown(0.2);
    Pretensioning([&](DialogDriver& d) {
        layoutAndPull(d, "2");
        d.Ok();
    });
    EXPECT_EQ(Doc()->HeldBy(), std::nullopt);
    expectLaidAsShown(2.0);

    // Entered again in the dialog.
    Doc()->SetModifiedFlag(false);
    NewDesign();
    enterForce();
    Pretensioning([&](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_PATTERN);
        layoutAndPull(d, "3");
        d.Ok();
    });
    ASSERT_EQ(Doc()->m_nPretensionEntryMode, kEntryStrandPattern);
    EXPECT_EQ(Doc()->AnalyseOrHold(), std::nullopt);
    expectLaidAsShown(3.0);
}

TEST_F(PretensioningTest, AMetricDesignComesBackUnchanged) {
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_UNITS_METRIC);
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
    const std::string path = temp / "metric.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    const StoredGroups before(*Doc());
    const double span = Doc()->m_dDesignSpan;
    Pretensioning([span](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PRETENSION_CG_END_UNIT), "m");
        EXPECT_EQ(d.Text(IDC_PRETENSION_LENGTH_UNIT), "m");
        EXPECT_EQ(d.Text(IDC_PRETENSION_PJACK_LABEL), "Pjack,kN");
        EXPECT_EQ(d.Text(IDC_PRETENSION_CG_MID_LABEL), "CG @ Drape Point,m");
        EXPECT_EQ(d.Text(IDC_PRETENSION_FT), "ft") << "the Fix: distance stays in feet";
        const CStrandPatDlgV3& dlg = Dlg(d);
        EXPECT_DOUBLE_EQ(dlg.m_dDesignSpan, span * 0.3048);
        EXPECT_LT(dlg.m_dCgEnd, 1.0) << "the centroid in metres";
        d.Ok();
    });
    EXPECT_TRUE(SameGroups(StoredGroups(*Doc()), before));
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "OK on what was shown stores the same design";
}

TEST_F(PretensioningTest, AMetricForceEntryStoresEachCentroidOnceAndItsStrandStandsThere) {
    // 6 in shown as 0.1524 m comes back as 6 in, not as 0.1524 x (1 / 0.0254); 0.1 m typed is
    // 0.1 / 0.0254 in. The strand of the force entry stands at the centroids stored.
    CKordelDoc& doc = *Doc();
    doc.m_nUnits = kUnitsMetric;
    doc.m_dPForceCgMid = 6.0;
    Pretensioning([](DialogDriver& d) {
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        EXPECT_EQ(d.Text(IDC_PRETENSION_CG_MID), "0.1524");
        d.Type(IDC_PRETENSION_PJACK, "4448.2");
        d.Type(IDC_PRETENSION_CG_END, "0.1");
        d.Ok();
    });
    EXPECT_EQ(doc.m_nPretensionEntryMode, 999);
    EXPECT_EQ(doc.m_dPForceJacking, 4448.2 / 4.4482);
    EXPECT_EQ(doc.m_dPForceCgEnd, 0.1 / 0.0254);
    EXPECT_EQ(doc.m_dPForceCgMid, 6.0);
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupElevationEnd], doc.m_dPForceCgEnd);
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupElevationDrape], doc.m_dPForceCgMid);
}

TEST_F(PretensioningTest, AMetricDesignThroughLayoutTemplateAndStrandListConvertsOnlyAtItsEdge) {
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(IDC_UNITS_METRIC);
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
    CKordelDoc& doc = *Doc();
    doc.m_dWebLocation = 7.25;  // in, as a girder of two webs has it
    const std::string path = temp / "metric-chain.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    const double web = doc.m_dWebLocation;  // in
    // Layout and Pull -> Edit Template -> OK -> OK, then Strand List -> OK, then OK; with
    // `edit`, the template generated from the web inward and group 1 moved to 0.1 m.
    const auto chain = [&](bool edit) {
        Pretensioning([&](DialogDriver& d) {
            toolkit.QueueDialog([&](DialogDriver& layout) {
                auto& l = static_cast<CStrandPatternLayoutDlg&>(layout.Target());
                EXPECT_EQ(l.m_dWebLocation, web * 0.0254) << "handed down in metres";
                toolkit.QueueDialog([&](DialogDriver& t) {
                    EXPECT_EQ(static_cast<CStrandTemplateDlgV3&>(t.Target()).m_dWebLocation,
                              web * 0.0254);
                    if (edit) {
                        t.Click(IDC_TEMPLATE_EXTERIOR);
                        t.Click(IDC_TEMPLATE_GENERATE);
                    }
                    t.Ok();
                });
                layout.Click(IDC_LAYOUT_EDIT_TEMPLATE);
                layout.Ok();
            });
            d.Click(IDC_PRETENSION_LAYOUT);
            toolkit.QueueDialog([&](DialogDriver& l) {
                auto& list = static_cast<CEditStrandCoordsDlg&>(l.Target());
                EXPECT_EQ(list.m_grid.GetCellText(0, kListColumnLocation), "Horiz Loc,m");
                EXPECT_EQ(list.m_aGroups[0][kGroupElevationEnd],
                          Dlg(d).m_aGroups[0][kGroupElevationEnd] * 0.0254);
                if (edit) list.m_grid.SetCellText(1, kListColumnLocation, "0.1");
                l.Ok();
            });
            d.Click(IDC_PRETENSION_STRAND_LIST);
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
    };
    chain(false);
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "OK at every level on what was shown";

    chain(true);
    EXPECT_EQ(doc.m_nTemplateLayout, 2);
    // The first location of a row generated from the web is the web location, there and back.
    int generated = 0;
    for (int r = 0; r < doc.m_nTemplateRowCount; ++r) {
        if (doc.m_adStrandTemplate[r][kTemplatePositions] < 2) continue;
        EXPECT_EQ(doc.m_adStrandTemplate[r][kTemplateFirstLocation], web * 0.0254 / 0.0254) << r;
        ++generated;
    }
    EXPECT_GT(generated, 0);
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupLocation], 0.1 / 0.0254);
}

TEST_F(PretensioningTest, DesignWorksOnTheTemplateTheDialogShowsAndReloadsTheDesign) {
    CKordelDoc& doc = *Doc();
    const int rows = doc.m_nTemplateRowCount;
    const double bottom = doc.m_adStrandTemplate[0][kTemplateElevation];
    const int strands = doc.m_nStrandCount;
    const int templateLayout = doc.m_nTemplateLayout;
    int designed = -1;
    Pretensioning([&](DialogDriver& d) {
        // Layout and Pull -> Edit Template...: the bottom row of the template raised by an inch
        // and laid out from the web; the pattern starts afresh on it.
        toolkit.QueueDialog([&](DialogDriver& layout) {
            toolkit.QueueDialog([&](DialogDriver& t) {
                auto& dlg = static_cast<CStrandTemplateDlgV3&>(t.Target());
                dlg.m_grid.SetCellText(rows, 3, FormatValue("%7.4f", bottom + 1));
                t.Click(IDC_TEMPLATE_EXTERIOR);
                t.Ok();
            });
            layout.Click(IDC_LAYOUT_EDIT_TEMPLATE);
            layout.Ok();
        });
        d.Click(IDC_PRETENSION_LAYOUT);
        EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), " 1");
        EXPECT_EQ(Dlg(d).m_nTemplateLayout, 2) << "the layout the template was given comes back";

        toolkit.QueueDialog([](DialogDriver& c) {
            EXPECT_EQ(c.Caption(), "Strand Pattern Design Constraints");
            c.Ok();
        });
        d.Click(IDC_PRETENSION_DESIGN);
        EXPECT_EQ(doc.m_adStrandTemplate[0][kTemplateElevation], bottom + 1)
            << "the design lays its strands on the template the dialog shows";
        EXPECT_EQ(doc.m_nTemplateLayout, 2);
        const CStrandPatDlgV3& dlg = Dlg(d);
        designed = doc.m_nStrandCount;
        EXPECT_GT(designed, 1);
        EXPECT_EQ(d.Text(IDC_PRETENSION_STRAND_COUNT), FormatValue("%2.0f", designed))
            << "the dialog shows the design";
        EXPECT_EQ(dlg.m_aEndRows[0], doc.m_aEndRows[0]);
        EXPECT_GT(dlg.m_nGroupCount, 0);
        d.Cancel();
    });
    EXPECT_NE(designed, strands);
    EXPECT_EQ(doc.m_nStrandCount, strands) << "Cancel turns the design down";
    EXPECT_EQ(doc.m_adStrandTemplate[0][kTemplateElevation], bottom) << "and the template";
    EXPECT_EQ(doc.m_nTemplateLayout, templateLayout);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PretensioningTest, TheStrandListEditsPullFractionAndLocationOfEachGroup) {
    CKordelDoc& doc = *Doc();
    doc.m_aStrandGroup[1][kGroupLocation] += 0.00123;  // more digits than the list shows
    const StrandGroup first = doc.m_aStrandGroup[0];
    Pretensioning([&](DialogDriver& d) {
        toolkit.QueueDialog([&](DialogDriver& l) {
            EXPECT_EQ(l.Caption(), "Strand List");
            auto& list = static_cast<CEditStrandCoordsDlg&>(l.Target());
            EXPECT_EQ(list.m_grid.GetRowCount(), doc.m_nStrandGroupCount + 1);
            EXPECT_EQ(list.m_grid.GetCellText(0, 2), "Elev @ Beam End,in");
            EXPECT_EQ(list.m_grid.GetCellText(1, 2), FormatValue("%5.2f", first[1]));
            EXPECT_FALSE(list.m_grid.IsCellEditable(1, 2));
            EXPECT_TRUE(list.m_grid.IsCellEditable(1, kListColumnPull));
            list.m_grid.SetCellText(1, kListColumnPull, "0.7");
            list.m_grid.SetCellText(1, kListColumnLocation, " 0 ");
            l.Ok();
        });
        d.Click(IDC_PRETENSION_STRAND_LIST);
        EXPECT_EQ(Dlg(d).m_aGroups[0][kGroupPullFraction], 0.7);
        EXPECT_EQ(Dlg(d).m_aGroups[0][kGroupLocation], 0.0) << "typed in blanks";
        EXPECT_EQ(Dlg(d).m_aGroups[1], doc.m_aStrandGroup[1])
            << "cells left alone keep their digits";
        d.Ok();
    });
    EXPECT_EQ(doc.m_aStrandGroup[0][kGroupPullFraction], 0.7);
}

TEST_F(PretensioningTest, ALevelTakesNoMoreStrandsThanItsTemplateHasPlacesFor) {
    // Example 1, level 1 raised from 10 to its 12 positions: the first pair of its locations is
    // kept for the draped strands that pass there, so two strands would share a place.
    CKordelDoc& doc = *Doc();
    const int levels = doc.m_nTemplateRowCount;
    std::vector<std::string> refusals;
    Pretensioning([&](DialogDriver& d) {
        toolkit.QueueDialog([&](DialogDriver& layout) {
            auto& grids = static_cast<CStrandPatternLayoutDlg&>(layout.Target());
            // The last grid row is level 1.
            ASSERT_EQ(grids.m_gridStraight.GetCellText(levels, kLayoutColumnCapacity), " 12");
            grids.m_gridStraight.SetCellText(levels, kLayoutColumnQuantity, "12");
            const std::size_t before = host.Messages().size();
            layout.Ok();
            EXPECT_FALSE(layout.Ended()) << "the count is refused, the dialog stays open";
            for (std::size_t i = before; i < host.Messages().size(); ++i) {
                EXPECT_EQ(host.Messages()[i].owner, "Strand Pattern Layout and Pull Fraction");
                refusals.push_back(host.Messages()[i].text);
            }
            // One strand fewer: the last one alone on the centreline.
            grids.m_gridStraight.SetCellText(levels, kLayoutColumnQuantity, "11");
            layout.Ok();
        });
        d.Click(IDC_PRETENSION_LAYOUT);
        EXPECT_EQ(Dlg(d).m_aEndRows[0][kRowStraightCount], 11);

        toolkit.QueueDialog([&](DialogDriver& l) {
            auto& list = static_cast<CEditStrandCoordsDlg&>(l.Target());
            // Strands, end elevation and location of every group, as the list shows them.
            std::vector<std::array<std::string, 3>> rows;
            for (int k = 1; k < list.m_grid.GetRowCount(); ++k) {
                rows.push_back({list.m_grid.GetCellText(k, 1), list.m_grid.GetCellText(k, 2),
                                list.m_grid.GetCellText(k, kListColumnLocation)});
            }
            int onCentreline = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const bool centre = std::stod(rows[i][2]) == 0.0;
                EXPECT_EQ(std::stod(rows[i][0]), centre ? 1.0 : 2.0)
                    << "group " << i + 1 << " at " << rows[i][2] << " in";
                onCentreline += centre ? 1 : 0;
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(rows[j][1] == rows[i][1] && rows[j][2] == rows[i][2])
                        << "groups " << j + 1 << " and " << i + 1 << " both at " << rows[i][1]
                        << " in, location " << rows[i][2] << " in";
                }
            }
            EXPECT_EQ(onCentreline, 1);
            l.Cancel();
        });
        d.Click(IDC_PRETENSION_STRAND_LIST);
        d.Cancel();
    });
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0],
              "Level 1 takes at most 11 straight strands at the girder end: with 12, two strands "
              "would stand in one place of the strand template.");
}

TEST_F(PretensioningTest, TheDrawingsShowTheGirderTheCentroidLineAndTheStrandGroups) {
    CKordelDoc& doc = *Doc();
    doc.m_dPForceCgEnd = 20;  // in
    doc.m_dPForceCgMid = 6;
    Pretensioning([&](DialogDriver& d) {
        const auto profile = d.Paint(IDC_PRETENSION_PROFILE);
        // The centroid line: the one red dotted line, in three pieces bent at the drape points.
        std::vector<RecordingDC::Op> centroid;
        for (const auto& op : profile->OpsOf(RecordingDC::OpKind::Polyline)) {
            if (op.penStyle == platform::ui::PenStyle::Dot &&
                op.penColour == platform::ui::Rgb(255, 0, 0))
                centroid.push_back(op);
        }
        ASSERT_EQ(centroid.size(), 1u);
        EXPECT_EQ(centroid[0].points.size(), 4u) << "three pieces bent at the drape points";
        const CStrandPatDlgV3& dlg = Dlg(d);
        EXPECT_DOUBLE_EQ(dlg.m_dProfileScaleX, dlg.m_dProfileScaleY) << "true to scale";

        int circles = 0;
        for (int g = 0; g < doc.m_nStrandGroupCount; ++g)
            circles += doc.m_aStrandGroup[g][kGroupStrands] == 1 ? 1 : 2;
        for (int id : {IDC_PRETENSION_END_SECTION, IDC_PRETENSION_DRAPE_SECTION}) {
            const auto section = d.Paint(id);
            int blue = 0;
            for (const auto& op : section->OpsOf(RecordingDC::OpKind::Ellipse))
                blue += op.hasFill && op.fill == platform::ui::Rgb(0, 0, 255) ? 1 : 0;
            EXPECT_EQ(blue, circles) << id;
        }
        // A force entry draws the one strand it stands for, at its centroids: 20 in up at the
        // end and 6 in at the drape point stand 14 in apart, 14 x the section's scale pixels.
        d.Click(IDC_PRETENSION_ENTRY_FORCE);
        std::vector<double> heights;  // of the circles' centres, pixels down
        for (int id : {IDC_PRETENSION_END_SECTION, IDC_PRETENSION_DRAPE_SECTION}) {
            const auto section = d.Paint(id);
            for (const auto& op : section->OpsOf(RecordingDC::OpKind::Ellipse)) {
                if (op.hasFill && op.fill == platform::ui::Rgb(0, 0, 255))
                    heights.push_back((op.points[0].y + op.points[1].y) / 2);
            }
        }
        ASSERT_EQ(heights.size(), 2u) << "one strand in each section";
        EXPECT_NEAR(heights[1] - heights[0], 14 * dlg.m_dSectionScale, 1.5);
        d.Click(IDC_PRETENSION_ENTRY_PATTERN);

        // Without the straight groups and the centroid line; the height fills the frame.
        d.Click(IDC_PRETENSION_SHOW_STRAIGHT);
        d.Click(IDC_PRETENSION_SHOW_DRAPED);
        d.Click(IDC_PRETENSION_SHOW_CG);
        d.Click(IDC_PRETENSION_EXPAND_VERTICAL);
        const auto bare = d.Paint(IDC_PRETENSION_PROFILE);
        for (const auto& op : bare->OpsOf(RecordingDC::OpKind::Polyline))
            EXPECT_NE(op.penStyle, platform::ui::PenStyle::Dot);
        EXPECT_GT(dlg.m_dProfileScaleY, dlg.m_dProfileScaleX);
        EXPECT_TRUE(
            d.Paint(IDC_PRETENSION_END_SECTION)->OpsOf(RecordingDC::OpKind::Ellipse).empty());
        d.Cancel();
    });

    // A girder of no length or height draws the bare frame.
    doc.m_dGirderLength = 0;
    doc.m_dSectionHeight = 0;
    doc.m_nOutlinePointCount = 0;
    Pretensioning([](DialogDriver& d) {
        for (int id :
             {IDC_PRETENSION_PROFILE, IDC_PRETENSION_END_SECTION, IDC_PRETENSION_DRAPE_SECTION})
            EXPECT_TRUE(d.Paint(id)->OpsOf(RecordingDC::OpKind::Ellipse).empty()) << id;
        d.Cancel();
    });
}

}  // namespace
}  // namespace kordel::test
