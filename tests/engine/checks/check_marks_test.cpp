// The failing marks of a report: which texts count as a mark, how a mark is told apart from the
// others when the values change, the names the user reads, and the release tension that the
// bonded reinforcement answers.
#include "engine/checks/check_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "document/unit_conversions.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/strand_design.h"
#include "fuzz/mutated_design.h"
#include "platform/headless_host.h"

namespace kordel {
namespace {

/// A report excerpt in the shapes the blocks print: a heading with its rule, a shear table with
/// its stations and a "Location:" row, a formula with a star in it, the release stresses with
/// glued cells and the bonded reinforcement under them, a flexure table whose rows begin with
/// their location under two heading lines, and the word NG of the girder summary.
std::vector<std::string> Excerpt(const char* flProv, const char* stress, const char* mr,
                                 const char* status) {
    return {
        "Strength Limit State: Vertical Shear",
        "------------------------------------",
        "f'c= 5.000 ksi, Pf= 710.4 kip, 0.125*f'c=0.625 ksi",
        "              CL-brng  Fc-brng    CritV",
        "Location:      0.00ft   0.50ft   2.84ft",
        std::string("Fl_prov,kip      77.2*   153.9*  ") + flProv,
        "Service Limit State: Stresses (ksi)",
        "-----------------------------------",
        "CONCRETE STRESSES AT RELEASE  (Allowable: tens=-0.200/-0.509, comp= 2.700)",
        "            Lt   0.1L   0.2L",
        "Loc(ft)   2.00  10.50  21.00",
        std::string("PS+Bm t:-0.464*") + stress + " 0.285",
        "      b: 3.114* 2.920  2.745 ",
        " ",
        "Astt,in2 1.436  0.658     -- ",
        "Strength Limit State: Flexure (+M Envelope)",
        "-------------------------------------------",
        "   Loc   Aps     Mr",
        "    ft   in2   k-ft",
        "------------------------------",
        std::string("  0.00  0.29  ") + mr,
        "  9.50  3.68  2720",
        std::string("Debonding Limit Check (LRFD 5.11.4.3): Total : 48.1% (Limit 25.0%)   ") +
            status,
    };
}

std::vector<std::string> NamesOf(const std::vector<MarkedCheck>& marks) {
    std::vector<std::string> names;
    for (const MarkedCheck& m : marks)
        names.push_back((m.answeredByBondedSteel ? "[Astt] " : "") + m.name);
    return names;
}

TEST(CheckMarksTest, MarksAndTheirNames) {
    const std::vector<std::string> expected = {
        // The formula's star multiplies: no mark.
        "Strength Limit State: Vertical Shear: Fl_prov,kip 77.2* at CL-brng (0.00 ft)",
        "Strength Limit State: Vertical Shear: Fl_prov,kip 153.9* at Fc-brng (0.50 ft)",
        "Strength Limit State: Vertical Shear: Fl_prov,kip 404.2* at CritV (2.84 ft)",
        // Tension within reach of the bonded reinforcement sized in its column is a reminder;
        // a '#' is beyond even that, and compression is never answered by it.
        "[Astt] Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm t "
        "-0.464* at Lt (2.00 ft)",
        "Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm t -0.091# at "
        "0.1L (10.50 ft)",
        "Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm b 3.114* at Lt "
        "(2.00 ft)",
        // A row that begins with its location: the column's heading and the location's unit.
        "Strength Limit State: Flexure (+M Envelope): Mr,k-ft 239* at 0.00 ft",
        "Strength Limit State: Flexure (+M Envelope): Debonding Limit Check (LRFD 5.11.4.3) NG",
    };
    EXPECT_EQ(NamesOf(MarkedChecks(Excerpt("404.2*", "-0.091#", "239*", "NG"))), expected);
}

TEST(CheckMarksTest, RowGroupsAndTablesUnderTheHeadingsAbove) {
    // The combinations print under the final stresses' stations; their labels run over two or
    // three lines, a parenthesis carrying the name on, and a label at the line's start opening
    // a new group. A subheading may carry a note after its colon.
    const std::vector<std::string> lines = {
        "Service Limit State: Stresses (ksi)",
        "-----------------------------------",
        "CONCRETE STRESSES @ FINAL:",
        "(+M Env)    Lt   0.1L     Lt",
        "Loc(ft)   2.00  10.50 103.00",
        "+RM   d: 0.003  0.016  0.160",
        "      b:-0.009 -0.045 -0.442",
        "-RM   d:-0.005 -0.026 -0.259",
        "      b: 0.014  0.073  0.719*",
        "STRESS COMBOS @ FINAL: Allowable tension :P+prm=-0.465,P+prm+LL=-0.465 (tension: bottom "
        "only)",
        "P+Pm  d: 0.006  0.029  0.050",
        "      b: 2.545  1.992  2.796*",
        " ",
        "Negative Moment Envelope: (top: tension not checked)",
        "P+Pm  d:-0.004 -0.020 -0.048",
        " +L   t: 3.700* 0.168 -0.864 ",
        "      b: 2.571  2.128  4.498*",
        " ",
        "Positive Moment Envelope:",
        ".5(P+ d: 0.035  0.183  0.020",
        "Pm)+L t:-0.115* 0.243 -0.127",
    };
    const std::string scope = "Service Limit State: Stresses (ksi), ";
    const std::vector<std::string> expected = {
        scope + "CONCRETE STRESSES @ FINAL: -RM b 0.719* at Lt (103.00 ft)",
        scope + "STRESS COMBOS @ FINAL: P+Pm b 2.796* at Lt (103.00 ft)",
        scope + "STRESS COMBOS @ FINAL, Negative Moment Envelope: P+Pm +L t 3.700* at Lt (2.00 ft)",
        scope +
            "STRESS COMBOS @ FINAL, Negative Moment Envelope: P+Pm +L b 4.498* at Lt (103.00 ft)",
        scope +
            "STRESS COMBOS @ FINAL, Positive Moment Envelope: .5(P+Pm)+L t -0.115* at Lt (2.00 ft)",
    };
    EXPECT_EQ(NamesOf(MarkedChecks(lines)), expected);
}

TEST(CheckMarksTest, TendonStressesNamedByTheirStageAndWhereTheyStand) {
    // The tendon stress check under the loss table: each stress with its limit after it, several
    // to a line, a line that goes on from the stage of the one above (": R End"), and the loss
    // table's column headings above, which name none of the check's values.
    const std::vector<std::string> lines = {
        "Post-Tensioning Losses @ Midspan",
        "--------------------------------",
        "                @PT Stressing        @Final",
        "Anchor Set           0.000 ksi     0.000 ksi   (Seating=  0.375 in, XA= 61.2 ft)",
        "Total Loss=          11.733 ksi     45.703 ksi   ( 5.79%, 22.57%)",
        " ",
        "PT Tendon Stress Check,ksi (actual stress/allowable stress):",
        "  Before Seating: 219.0*/218.7  (Pull=90.000% of fpy)",
        "  After Seating : L End: @anchorage: 190.4*/189.0, @end of anchor zone: 200.4*/199.8",
        "                : R End: @anchorage: 188.6 /189.0, @end of anchor zone: 201.6*/199.8",
        "  At Final      : 194.5*/194.4",
    };
    const std::string scope =
        "Post-Tensioning Losses @ Midspan, PT Tendon Stress Check,ksi (actual stress/allowable "
        "stress): ";
    const std::vector<std::string> expected = {
        scope + "Before Seating 219.0*",
        scope + "After Seating 190.4* at L End @anchorage",
        scope + "After Seating 200.4* at L End @end of anchor zone",
        scope + "After Seating 201.6* at R End @end of anchor zone",
        scope + "At Final 194.5*",
    };
    const std::vector<MarkedCheck> marks = MarkedChecks(lines);
    EXPECT_EQ(NamesOf(marks), expected);
    // Each value is a check of its own, whatever the values of the others.
    std::set<std::string> keys;
    for (const MarkedCheck& m : marks) keys.insert(m.key);
    EXPECT_EQ(keys.size(), marks.size());
}

TEST(CheckMarksTest, DebondedSharesMarkedByTheReportAreTheSummarysVerdict) {
    // The strand pattern's end debonding summary marks each share past its limit, the share of
    // the worst row named after its own words; the girder summary's NG judges the same shares and
    // is not a second check.
    MarkedReportText text;
    text.report = {
        "Pretensioned Strand Pattern:",
        "----------------------------",
        "Debonding: (Format: no. @ height end/height mid (in) for distance (ft))",
        "  end:",
        " 4@ 2.00/ 2.00 for 10.0, 3@ 4.00/ 4.00 for 5.0,",
        "  End Debonding Summary: Total No.   =    7 (=22.6%*, Limit= 20%), Max./Row= 7 "
        "(=46.7%*, Limit= 40%)",
    };
    text.summary = {
        "Girder Summary:",
        "--------------",
        "Debonding Limit Check (LRFD 5.11.4.3): Total : 22.6% (Limit 20.0%)  Max Row: 46.7% "
        "(Limit 40.0%)   NG",
    };
    const std::string check = "Pretensioned Strand Pattern, end: End Debonding Summary ";
    EXPECT_EQ(
        NamesOf(MarkedChecks(text)),
        (std::vector<std::string>{check + "22.6%* at Total No.", check + "46.7%* at Max./Row"}));
}

/// The live-load deflection lines as the report and the girder summary both print them, for two
/// vehicles, the first failing.
std::vector<std::string> DeflectionLines(const char* secondStatus) {
    return {
        " ",
        "Live Load Deflection Ratio (LRFD 2.5.2.6.2):",
        " Vehicle1: HL-93",
        " Truck:  1.448 in   Lane + 25% Truck:  0.777 in   Controlling:  1.448 in   1/ 497  "
        "(Limit 1/ 800) NG",
        " ",
        "Live Load Deflection Ratio (LRFD 2.5.2.6.2):",
        " Vehicle2: Lowboy 3",
        std::string(" Truck:  1.100 in   Lane + 25% Truck:  0.700 in   Controlling:  1.100 in   "
                    "1/ 655  (Limit 1/ 800) ") +
            secondStatus,
    };
}

TEST(CheckMarksTest, EachMarkOfReportAndSummaryNamedOnceUnderTheReportsHeadings) {
    // The camber block: its sums under rules in pieces ("-----   -----"), which are no table's
    // title, then the deflection of each vehicle, named by the vehicle line over it. The girder
    // summary prints the same deflection lines under its own heading: the same marks, named once,
    // where the report names them; its own verdict, the debonding limits, stays, under its
    // heading without the colon.
    MarkedReportText text;
    text.report = {
        "Service Limit State: Camber & Deflections",
        "-----------------------------------------",
        "              Initial  Mult  Erection  Mult    Final",
        "              -------  ----  --------  ----    -----",
        "Pretension      2.34   1.80     4.22   2.45     5.74",
        "               -----           -----",
        "  Beam+P/S=     1.10            1.93",
    };
    const std::vector<std::string> deflection = DeflectionLines("NG");
    text.report.insert(text.report.end(), deflection.begin(), deflection.end());
    text.summary = {
        "Girder Summary:",
        "--------------",
        "Section Type : Box Beam    Section Name :",
        " ",
        "Debonding Limit Check (LRFD 5.11.4.3): Total : 48.1% (Limit 25.0%)  Max Row: 50.0% "
        "(Limit 40.0%)   NG",
        " ",
        "Service Limit State Checks:",
        "--------------------------",
        " Concrete Stresses at Final:",
        "   Top      2.250            -0.426     1.010    -0.426 ",
    };
    text.summary.insert(text.summary.end(), deflection.begin(), deflection.end());

    const std::string deflectionCheck =
        "Service Limit State: Camber & Deflections, Live Load Deflection Ratio (LRFD 2.5.2.6.2): ";
    const std::vector<std::string> expected = {
        deflectionCheck + "Vehicle1: HL-93, Truck NG",
        deflectionCheck + "Vehicle2: Lowboy 3, Truck NG",
        "Girder Summary: Debonding Limit Check (LRFD 5.11.4.3) NG",
    };
    const std::vector<MarkedCheck> marks = MarkedChecks(text);
    EXPECT_EQ(NamesOf(marks), expected);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].block, "Service Limit State: Camber & Deflections");
    EXPECT_EQ(marks[0].table, "");
    EXPECT_EQ(marks[0].subheading, "Live Load Deflection Ratio (LRFD 2.5.2.6.2)");
    EXPECT_EQ(marks[2].block, "Girder Summary");
    EXPECT_EQ(MarkedChecksText(marks),
              "\n\nChecks that the full analysis still marks as failing:\n  " + expected[0] +
                  "\n  " + expected[1] + "\n  " + expected[2]);

    // The second vehicle within its limit: one mark of the report, and none of the summary's
    // deflection lines left over.
    const std::vector<std::string> passing = DeflectionLines("OK");
    std::copy(passing.begin(), passing.end(), text.report.end() - passing.size());
    std::copy(passing.begin(), passing.end(), text.summary.end() - passing.size());
    EXPECT_EQ(NamesOf(MarkedChecks(text)), (std::vector<std::string>{expected[0], expected[2]}));
}

TEST(CheckMarksTest, AFactorOfSafetyIsNamedByItsStageAndIsTheSummarysHandlingVerdict) {
    // The stability lines of lifting and of shipping stand under one title each, told apart by
    // its note: each factor short of its least value is named by its stage and label, and the
    // summary's Lifting and Shipping NG sum up those marks, not checks of their own. A line of
    // the summary that no mark of the report holds (the stripping) stays.
    MarkedReportText text;
    text.report = {
        "STABILITY ANALYSIS: (during handling)",
        "Lateral Deflection of the Beam: 73.206 in   Tilt Angle at Cracking :  0.111 rad (at "
        "mid-length)",
        "Factor of Safety for Stability:  0.671* (min 1.0)",
        " ",
        "STABILITY ANALYSIS: (during shipping)",
        "Lateral Deflection at Cracking   : 65.085 in    Lateral Deflection at Failure    :111.789 "
        "in",
        "Factor of Safety Against Cracking:  1.000  (min 1.0)",
        "Factor of Safety Against Rollover:  0.758* (min 1.5)",
    };
    text.summary = {
        "Handling Checks:",
        "---------------",
        " Stripping : Stresses   3 of  40 marked,   1 failing,  2 tensions need Astt   f'ci "
        "needed  4.100 ksi (Case B)   NG",
        " Lifting   : Stresses   0 of  52 marked   Strength 0 of 4 marked   FS 1 of 1 marked   "
        "Mr/Mu min 99.99   NG",
        " Shipping  : Stresses   0 of  52 marked   Strength 0 of 4 marked   FS 1 of 2 marked   "
        "Mr/Mu min 51.17   NG",
    };
    const std::vector<MarkedCheck> marks = MarkedChecks(text);
    EXPECT_EQ(NamesOf(marks),
              (std::vector<std::string>{
                  "STABILITY ANALYSIS (during handling): Factor of Safety for Stability 0.671*",
                  "STABILITY ANALYSIS (during shipping): Factor of Safety Against Rollover 0.758*",
                  "Handling Checks: Stripping NG"}));
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1].table, "STABILITY ANALYSIS (during shipping)");
    EXPECT_NE(marks[0].key, marks[1].key);
    // A tool's list names them as handling checks, which the tools do not design.
    EXPECT_NE(MarkedChecksText(marks).find(kHandlingNotDesigned), std::string::npos);
    // A title's note that is not words alone stays out of the title, as before.
    EXPECT_EQ(NamesOf(MarkedChecks({"STRAND PATTERN: (No. @ Elev.(in))", "Debonded:  2.000*"})),
              (std::vector<std::string>{"STRAND PATTERN: Debonded 2.000*"}));
}

TEST(CheckMarksTest, OnlyChecksThatPassedBeforeAreNewlyFailing) {
    const auto before = MarkedChecks(Excerpt("766.2 ", "-0.091 ", "461 ", "OK"));
    // Other values in the same cells, marked or not: a cell marked in both is not new, whatever
    // its value.
    const auto same = MarkedChecks(Excerpt("770.0 ", "-0.080 ", "470 ", "OK"));
    EXPECT_TRUE(NewlyFailing(before, same).empty());

    // The tension at 0.1L is within reach of the bonded reinforcement sized there: a reminder,
    // no failure, in the list of neither.
    const auto after = MarkedChecks(Excerpt("404.2*", "-0.091*", "239*", "NG"));
    const std::vector<std::string> expected = {
        "Strength Limit State: Vertical Shear: Fl_prov,kip 404.2* at CritV (2.84 ft)",
        "Strength Limit State: Flexure (+M Envelope): Mr,k-ft 239* at 0.00 ft",
        "Strength Limit State: Flexure (+M Envelope): Debonding Limit Check (LRFD 5.11.4.3) NG",
    };
    EXPECT_EQ(NamesOf(NewlyFailing(before, after)), expected);
    // The other way round nothing fails that passed.
    EXPECT_TRUE(NewlyFailing(after, before).empty());
    // A tool's three lists: each mark in one.
    EXPECT_EQ(MarkedChecksText(before, after, "Checks that passed before and fail now:"),
              "\n\nChecks that passed before and fail now:\n  " + expected[0] + "\n  " +
                  expected[1] + "\n  " + expected[2] +
                  "\n\nChecks that the full analysis still marks as failing:\n"
                  "  Strength Limit State: Vertical Shear: Fl_prov,kip 77.2* at CL-brng (0.00 ft), "
                  "153.9* at Fc-brng (0.50 ft)\n"
                  "  Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm b "
                  "3.114* at Lt (2.00 ft)"
                  "\n\nRelease tension that needs the bonded reinforcement (Astt) the report "
                  "gives:\n"
                  "  Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm t "
                  "-0.464* at Lt (2.00 ft), -0.091* at 0.1L (10.50 ft)");

    // A reminder before that fails now ('#': beyond even the limit with bonded reinforcement)
    // did not pass before: its mark was there. It is still failing, not broken.
    const auto beyondSteel = MarkedChecks(Excerpt("404.2*", "-0.600#", "239*", "NG"));
    EXPECT_TRUE(NewlyFailing(after, beyondSteel).empty());
    EXPECT_EQ(MarkedChecksText(after, beyondSteel, "Broken:").find("Broken:"), std::string::npos);
    // A value newly marked in a cell the report left unmarked before is broken, whatever mark.
    const auto unmarked = MarkedChecks(Excerpt("404.2*", "-0.091 ", "239*", "NG"));
    EXPECT_EQ(NamesOf(NewlyFailing(unmarked, beyondSteel)),
              std::vector<std::string>{"Service Limit State: Stresses (ksi), CONCRETE STRESSES "
                                       "AT RELEASE: PS+Bm t -0.600# at 0.1L (10.50 ft)"});
    // Where no bonded reinforcement is sized, a tension beyond the limit fails with either mark:
    // the same check failing before and after.
    const auto release = [](const std::string& top) {
        return MarkedChecks(std::vector<std::string>{
            "CONCRETE STRESSES AT RELEASE  (Allowable: tens=-0.200/-0.537, comp= 3.000)",
            "            Lt", "PS+Bm t:" + top});
    };
    ASSERT_TRUE(AnyFailing(release("-0.300*")));
    EXPECT_TRUE(NewlyFailing(release("-0.300*"), release("-0.700#")).empty());

    // Two lines with the same label are two checks.
    const std::vector<std::string> twice = {"Fl_prov,kip  1.0*", "Fl_prov,kip  1.0*"};
    EXPECT_EQ(MarkedChecks(twice).size(), 2u);
    EXPECT_EQ(NewlyFailing({}, MarkedChecks(twice)).size(), 2u);
}

// A check is its block, table, row and column, whatever the values of its own row's other cells
// and of the other rows. The bonded reinforcement's row reads "--" in every column where none is
// needed, and stands over the table's closing rule, as long as it: it is still a row, never the
// heading of a block (which would rename every check below it). Nor is a row whose label is in
// capitals a table's title when its cells read "--".
TEST(CheckMarksTest, ACheckIsNamedAndKnownWhateverTheOtherValues) {
    // The release table and the final combinations under it, with the cells of the steel row, of
    // a row of loads and the first two of a combination as given.
    const auto report = [](const char* steel, const char* load, const char* first) {
        return std::vector<std::string>{
            "Service Limit State: Stresses (ksi)",
            "-----------------------------------",
            "CONCRETE STRESSES AT RELEASE  (Allowable: tens=-0.134/-0.339, comp= 1.200)",
            "            Lt   0.1L   0.2L",
            "Loc(ft)   2.00  10.50  21.00",
            "PS+Bm t:-0.053 -0.082  0.054 ",
            "      b: 2.056* 2.658* 2.518*",
            " ",
            std::string("Astt,in2 ") + steel,
            "----------------------------",
            "STRESS COMBOS @ FINAL: Allowable tension :P+prm=-0.300,P+prm+LL=-0.300",
            "(+M Env)    Lt   0.1L   0.2L",
            "Loc(ft)   2.00  10.50  21.00",
            std::string("FWS     ") + load,
            std::string("P+Pm  t:") + first + "  1.189*",
            "      b: 1.669* 1.781* 1.266*",
        };
    };
    const auto numbers =
        MarkedChecks(report("1.436  0.658  0.100", " 0.010  0.020  0.030", " 0.500  0.600"));
    const auto dashes =
        MarkedChecks(report("   --     --     --", "    --     --     --", "    --     --"));
    ASSERT_EQ(numbers.size(), 7u);
    ASSERT_EQ(dashes.size(), 7u);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i].name);
        EXPECT_EQ(dashes[i].name, numbers[i].name);
        EXPECT_EQ(dashes[i].key, numbers[i].key);
        EXPECT_EQ(dashes[i].block, "Service Limit State: Stresses (ksi)");
    }
    EXPECT_EQ(numbers[3].name,
              "Service Limit State: Stresses (ksi), STRESS COMBOS @ FINAL: P+Pm t 1.189* at 0.2L "
              "(21.00 ft)");
    EXPECT_TRUE(NewlyFailing(numbers, dashes).empty());
}

TEST(CheckMarksTest, TheOutcomeTextListsFailuresApartFromReminders) {
    const auto marks = MarkedChecks(Excerpt("404.2*", "-0.091#", "239*", "NG"));
    EXPECT_TRUE(AnyFailing(marks));
    const std::string text = MarkedChecksText(marks);
    EXPECT_EQ(text.rfind("\n\nChecks that the full analysis still marks as failing:\n  ", 0), 0u)
        << text;
    const auto reminders = text.find(
        "\n\nRelease tension that needs the bonded reinforcement (Astt) the report gives:\n"
        "  Service Limit State: Stresses (ksi), CONCRETE STRESSES AT RELEASE: PS+Bm t -0.464* at "
        "Lt (2.00 ft)");
    EXPECT_NE(reminders, std::string::npos) << text;

    // Only reminders: nothing fails.
    const std::vector<std::string> release = {
        "CONCRETE STRESSES AT RELEASE  (Allowable: tens=-0.200/-0.537, comp= 3.000)",
        "            Lt     Lt",
        "PS+Bm t:-0.256*-0.256*",
        "Astt,in2 0.748  0.748 ",
    };
    EXPECT_FALSE(AnyFailing(MarkedChecks(release)));
    EXPECT_TRUE(MarkedChecksText({}).empty());

    // One line a check, every place it fails named on it.
    const std::vector<std::string> twice = {
        "              CL-brng  Fc-brng    CritV",
        "Location:      0.00ft   0.50ft   2.84ft",
        "Fl_prov,kip      77.2*   153.9*   404.2*",
    };
    EXPECT_EQ(
        MarkedChecksText(MarkedChecks(twice)),
        "\n\nChecks that the full analysis still marks as failing:\n"
        "  Fl_prov,kip 77.2* at CL-brng (0.00 ft), 153.9* at Fc-brng (0.50 ft), 404.2* at CritV "
        "(2.84 ft)");
}

TEST(CheckMarksTest, EachStrippingCaseIsAnsweredByItsOwnBondedReinforcement) {
    // The stripping cases of example 2 on 70 ft with f'ci 3 ksi (tension limit -0.164 ksi, with
    // bonded reinforcement -0.416 ksi): case A needs no Astt row, case B sizes it at its ends,
    // case D only at its right end. The top tension of case A at the left Lt and of case D at the
    // left Lt, where their own rows print "--" (or none), fails; those case B's row sizes steel
    // for are reminders. Case D's right end and case B's Lt both take steel.
    const std::vector<std::string> lines = {
        "STRIPPING ANALYSIS",
        "Service Limit State: Stresses (ksi), f'ci = 3.000 ksi (Case B controls, "
        "tens=-0.164/-0.416, comp= 1.800)",
        "             Lt    Lift      Lt",
        "Loc(ft)    2.50    6.00   68.50",
        "Case A",
        "PS+Bm t: -0.175* -0.108  -0.175*",
        "Case B",
        "PS+Bm t: -0.280* -0.361* -0.280*",
        "Astt,in2  1.103   1.581   1.103 ",
        "Case D",
        "PS+Bm t: -0.175* -0.110  -0.281*",
        "Astt,in2     --      --   1.105 ",
        "Case E",
        "PS+Bm t: -0.281* -0.363* -0.175*",
        "Astt,in2  1.105   1.597      -- ",
    };
    std::vector<std::string> failing, reminders;
    for (const MarkedCheck& m : MarkedChecks(lines))
        (m.answeredByBondedSteel ? reminders : failing).push_back(m.caseName + " " + m.where);
    EXPECT_EQ(failing, (std::vector<std::string>{
                           "Case A -0.175* at Lt (2.50 ft)", "Case A -0.175* at Lt (68.50 ft)",
                           "Case D -0.175* at Lt (2.50 ft)", "Case E -0.175* at Lt (68.50 ft)"}));
    EXPECT_EQ(reminders,
              (std::vector<std::string>{
                  "Case B -0.280* at Lt (2.50 ft)", "Case B -0.361* at Lift (6.00 ft)",
                  "Case B -0.280* at Lt (68.50 ft)", "Case D -0.281* at Lt (68.50 ft)",
                  "Case E -0.281* at Lt (2.50 ft)", "Case E -0.363* at Lift (6.00 ft)"}));
}

// A change of the design may take away the bonded reinforcement that answered a stripping case's
// tension, and a case may print a warning in place of its rows: a check is the same check by its
// block, table, case, row and column all the same. Before, case D's top tension at the left Lt,
// -0.348*, was a reminder (its Astt row sized 2.069 in2 there) and case B did not converge; after,
// the same cell reads -0.191* with no steel: a failure, but not of a check that passed before.
// Only case D's Lift, unmarked before, is broken.
TEST(CheckMarksTest, AStrippingCheckMarkedBeforeIsTheSameCheckWhateverItsMarkAndTheCasesBefore) {
    const auto stripping = [](std::vector<std::string> cases) {
        std::vector<std::string> lines = {
            "STRIPPING ANALYSIS",
            "Service Limit State: Stresses (ksi), f'ci = 4.000 ksi (Case A controls, "
            "tens=-0.190/-0.480, comp= 2.400)",
            "             Lt    Lift      Lt",
            "Loc(ft)    2.50    6.00   87.50",
        };
        lines.insert(lines.end(), cases.begin(), cases.end());
        return MarkedChecks(lines);
    };
    const auto before = stripping({
        "Case A",
        "PS+Bm t: -0.410* -0.150  -0.410*",
        "Astt,in2  2.088      --   2.088 ",
        "Case B >>>WARNING: Iteration to find required initial release strength does not "
        "converge, last f'ci value= 4.100",
        "Case D",
        "PS+Bm t: -0.348* -0.150  -0.544#",
        "Astt,in2  2.069      --   3.155 ",
    });
    const auto after = stripping({
        "Case A",
        "PS+Bm t: -0.293* -0.123  -0.293*",
        "Astt,in2  1.415      --   1.415 ",
        "Case B",
        "PS+Bm t: -0.427* -0.444* -0.427*",
        "Astt,in2  2.473   2.616   2.473 ",
        "Case D",
        "PS+Bm t: -0.191* -0.195* -0.427*",
        "Astt,in2     --      --   2.476 ",
    });
    const std::string scope =
        "STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case D: PS+Bm t ";
    EXPECT_EQ(NamesOf(NewlyFailing(before, after)),
              std::vector<std::string>{scope + "-0.195* at Lift (6.00 ft)"});
    EXPECT_EQ(MarkedChecksText(before, after, "Checks that passed before and fail now:"),
              "\n\nChecks that passed before and fail now:\n  " + scope +
                  "-0.195* at Lift (6.00 ft)"
                  "\n\nChecks that the full analysis still marks as failing:\n  " +
                  scope + "-0.191* at Lt (2.50 ft)\n\n" + kHandlingNotDesigned +
                  "\n\nRelease tension that needs the bonded reinforcement (Astt) the report "
                  "gives:\n"
                  "  STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case A: PS+Bm t "
                  "-0.293* at Lt (2.50 ft), -0.293* at Lt (87.50 ft)\n"
                  "  STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm t "
                  "-0.427* at Lt (2.50 ft), -0.444* at Lift (6.00 ft), -0.427* at Lt (87.50 ft)\n"
                  "  " +
                  scope + "-0.427* at Lt (87.50 ft)");
}

/// Every value mark of the examples' long reports, in both unit systems, is named with the
/// station or location it stands at: a list of failing checks that says where each one fails.
TEST(CheckMarksTest, EveryMarkOfTheExamplesSaysWhere) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    for (int example = 1; example <= 4; ++example) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE("example " + std::to_string(example) + " units " + std::to_string(units));
            frame.m_nSeedChoice = example;
            auto doc = CKordelDoc::CreateObject();
            doc->OnNewDocument();
            doc->m_nUnits = units;
            doc->RunAnalysis();
            const std::vector<MarkedCheck> marks = MarkedChecks(doc->MarkedReportLines());
            EXPECT_FALSE(marks.empty());  // every example fails something somewhere
            for (const MarkedCheck& m : marks) {
                if (m.where == "NG") continue;
                EXPECT_NE(m.name.find(" at "), std::string::npos) << m.name;
                // A shear table's "5.30ft" and a stress table's "2.00" under "Loc(ft)" alike.
                const std::string location = test::LocationOf(m);
                EXPECT_TRUE(location.empty() || test::InTheOneForm(location)) << m.name;
            }
        }
    }
}

/// The same marks are named at the same stations in both unit systems: the metric allowables
/// glue their values to their names ("P+prm=18.616") and the metric shear table its locations to
/// their unit ("0.000m"), and neither may take the place of the stations or leave them out.
TEST(CheckMarksTest, MetricMarksAreNamedAtTheSameStations) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    // The station a name gives ("Lt", "CL-brng"), "(location)" when it gives a location too.
    auto station = [](const MarkedCheck& m) {
        const auto at = m.where.find(" at ");
        if (at == std::string::npos) return std::string();
        const std::string rest = m.where.substr(at + 4);
        const std::string word = rest.substr(0, rest.find(' '));
        const bool value = !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) ||
                                             word[0] == '-' || word[0] == '.');
        return (value ? std::string("#") : word) +
               (rest.find('(') != std::string::npos ? " (location)" : "");
    };
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE("example " + std::to_string(example));
        frame.m_nSeedChoice = example;
        auto doc = CKordelDoc::CreateObject();
        doc->OnNewDocument();
        std::vector<MarkedCheck> marks[2];
        for (int units : {kUnitsUS, kUnitsMetric}) {
            doc->m_nUnits = units;
            doc->RunAnalysis();
            marks[units - 1] = MarkedChecks(doc->MarkedReportLines());
        }
        ASSERT_EQ(marks[0].size(), marks[1].size());
        for (std::size_t i = 0; i < marks[0].size(); ++i) {
            EXPECT_EQ(station(marks[0][i]), station(marks[1][i])) << marks[0][i].name << "\n"
                                                                  << marks[1][i].name;
        }
    }
}

/// A mark is named at the station and location of the column its cell was printed for, its place
/// in the row, also where a value wider than its column pushed the cells after it out of line
/// ("-9.593*-13.268*" of a report that printed -13.268 in a six-character cell).
TEST(CheckMarksTest, MarksAreNamedAtTheColumnOfTheirCell) {
    const std::vector<std::string> lines = {
        "Service Limit State: Stresses (MPa)",
        "-----------------------------------",
        "STRESS COMBOS @ FINAL: Allowable tension :P+prm= 0.000,P+prm+LL=-3.448",
        "(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L   0.5L   0.6L   0.7L   0.8L",
        "Loc(m)   0.610  4.877  9.144 13.411 17.678 21.945 26.213 29.870 34.138",
        "(SIII)b:-10.100*-11.200*-12.300*-13.400*-14.500*-15.600*-16.700*-13.268*-9.593*",
    };
    const std::vector<MarkedCheck> marks = MarkedChecks(lines);
    ASSERT_EQ(marks.size(), 9u);
    EXPECT_EQ(marks[0].where, "-10.100* at Lt (0.610 m)");
    EXPECT_EQ(marks[7].where, "-13.268* at 0.7L (29.870 m)");
    EXPECT_EQ(marks[8].where, "-9.593* at 0.8L (34.138 m)");
}

/// A row of words under the rows of values ("Vc method", which says how Vc was found at each
/// station) goes on with the table: the marks below it are named at the stations and locations of
/// their columns, each at its own, never at the row's words ("317.9* at 2sqrt").
TEST(CheckMarksTest, MarksUnderARowOfWordsAreNamedAtTheirColumns) {
    // clang-format off
    const std::vector<std::string> lines = {
        "Strength Limit State: Vertical Shear",
        "------------------------------------",
        "                0.80L    0.90L      h/2",
        "Location:     84.00ft  94.50ft 101.17ft",
        "Vc,kip          70.6     70.6     70.6",
        "Vc method      2sqrt    2sqrt    2sqrt",
        "phiVn_max,kip  317.9    317.9*   317.9*",
        "Av_prv,in2/ft  0.400*   0.400*   1.860",
    };
    // clang-format on
    EXPECT_EQ(NamesOf(MarkedChecks(lines)),
              (std::vector<std::string>{
                  "Strength Limit State: Vertical Shear: phiVn_max,kip 317.9* at 0.90L (94.50 ft)",
                  "Strength Limit State: Vertical Shear: phiVn_max,kip 317.9* at h/2 (101.17 ft)",
                  "Strength Limit State: Vertical Shear: Av_prv,in2/ft 0.400* at 0.80L (84.00 ft)",
                  "Strength Limit State: Vertical Shear: Av_prv,in2/ft 0.400* at 0.90L (94.50 ft)",
              }));
}

/// Example 3 under the Standard Specifications' Vci/Vcw method with the quarter points reinforced
/// (the report's "Vc method" row), US and metric: the strand design's message names every mark of
/// the full report at the place the report prints it, as many places as the report has marks.
TEST(CheckMarksTest, TheStrandDesignNamesEveryShearMarkAtItsStation) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE("units " + std::to_string(units));
        auto doc = CKordelDoc::CreateObject();
        doc->BuildExampleDesign(3);
        doc->m_nUnits = units;
        doc->m_nSpecification = kSpecStandard;
        doc->m_strSpecCode = "STND";
        doc->m_nSpecEdition = kEditionStandardSpecs;
        doc->m_nShearMethod = kShearStandardVciVcw;
        doc->m_nLossMethod = kLossStandardSpecs;
        doc->m_bAutoFactors = 1;
        doc->SetDefaultFactors();
        doc->m_bVcQuarterPtsReinforced = 1;
        host.ClearMessages();
        doc->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string message = host.Messages().back().text;
        test::ExpectMarkListNamesEachMarkOnce(*doc, message);
        std::set<std::string> places;
        int shear = 0;
        for (const MarkedCheck& m : MarkedChecks(doc->MarkedReportLines())) {
            if (m.block != "Strength Limit State: Vertical Shear") continue;
            ++shear;
            places.insert(m.check + ' ' + m.where);
            EXPECT_TRUE(test::InTheOneForm(test::LocationOf(m))) << m.name;
            EXPECT_EQ(m.where.find("2sqrt"), std::string::npos) << m.name;
            EXPECT_EQ(m.where.find("Vci/Vcw"), std::string::npos) << m.name;
        }
        EXPECT_GE(shear, 9);
        EXPECT_EQ(places.size(), static_cast<std::size_t>(shear)) << message;
    }
}

/// Example 1 with a 4.0 in top flange: the interface resistance both critical sections require,
/// 58.792 klf (x 14.5939 = 858.0 kN/m), exceeds Vnh_max = 0.3 x 4 x 48 = 57.6 klf. The report
/// marks it at both, the girder summary's verdict sums those marks up and is no check of its own:
/// the design tools and the load tables count the interface shear once, at its stations, in both
/// unit systems. Where the report marked nothing, the summary's verdict would stand on its own.
TEST(CheckMarksTest, InterfaceShearPastItsLimitIsCountedOnceAtItsStations) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    const std::string block = "Strength Limit State: Interface Shear";
    struct Case {
        int units;
        std::vector<std::string> names;
    } const cases[] = {
        {kUnitsUS,
         {block + ": Vnhr,klf 58.8* at CritV (5.30 ft)",
          block + ": Vnhr,klf 58.8* at CritV (99.70 ft)"}},
        {kUnitsMetric,
         {block + ": Vnhr,kN/m 858.0* at CritV (1.615 m)",
          block + ": Vnhr,kN/m 858.0* at CritV (30.39 m)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("units " + std::to_string(c.units));
        auto doc = CKordelDoc::CreateObject();
        doc->BuildExampleDesign(1);
        doc->m_nUnits = c.units;
        doc->m_dTopFlangeWidth = 4.0;  // in
        doc->RunAnalysis();
        MarkedReportText text = doc->MarkedReportLines();
        const std::vector<MarkedCheck> marks = MarkedChecks(text);
        std::vector<MarkedCheck> interface;
        for (const MarkedCheck& m : marks) {
            if (m.block == block) interface.push_back(m);
            EXPECT_NE(m.block, "Strength Limit State Checks") << m.name;
        }
        EXPECT_EQ(NamesOf(interface), c.names);
        // The load tables keep a row the interface marks, and name the interface in their notes.
        const LoadTableRowMarks sorted = SortLoadTableMarks(interface, kLoadTableBothChecks);
        EXPECT_FALSE(sorted.fails);
        EXPECT_EQ(sorted.other, kLoadTableOtherInterface);

        // The report's table without its marks: the summary's verdict is then the one mark.
        for (std::string& line : text.report)
            if (line.rfind("Vnhr", 0) == 0) std::replace(line.begin(), line.end(), '*', ' ');
        std::vector<std::string> alone;
        for (const MarkedCheck& m : MarkedChecks(text))
            if (m.block == block || m.block == "Strength Limit State Checks")
                alone.push_back(m.name);
        EXPECT_EQ(alone, (std::vector<std::string>{
                             "Strength Limit State Checks: Interface Shear (LRFD 5.8.4.1) NG"}));

        // The strand design's message lists the check once, whatever pattern it proposes (its
        // dv, and with it Vnhr, follows the strands): a 3.0 in flange, Vnh_max = 0.3 x 4 x 36 =
        // 43.2 klf, is short of any of them.
        doc->m_dTopFlangeWidth = 3.0;  // in
        host.ClearMessages();
        doc->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string message = host.Messages().back().text;
        test::ExpectMarkListNamesEachMarkOnce(*doc, message);
        const std::string check =
            "\n  " + c.names[0].substr(0, c.names[0].find(' ', block.size() + 2));
        EXPECT_NE(message.find(check), std::string::npos) << message;
        EXPECT_EQ(message.find(check), message.rfind(check)) << message;
        EXPECT_EQ(message.find("Strength Limit State Checks"), std::string::npos) << message;
    }
}

/// Example 1 on a 140 ft span after the debonding design, reported in metric units: its
/// bottom-fibre stresses pass -10 MPa, and every mark of the list is named at the station and the
/// location of its column, the same stations as in the US report and the same locations in metres.
TEST(CheckMarksTest, MetricMarksOfA140FtGirderNameTheirColumns) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    auto doc = CKordelDoc::CreateObject();
    ASSERT_TRUE(fuzz::Build(*doc, {1, 0, {{"design span, ft", 140}}}));
    doc->m_nUnits = kUnitsMetric;
    doc->DesignDebonding();
    std::vector<MarkedCheck> marks[2];
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        doc->RunAnalysis();
        marks[units - 1] = MarkedChecks(doc->MarkedReportLines());
    }
    // The case of the complaint: a bottom stress of -10 MPa or beyond is marked.
    bool wide = false;
    for (const MarkedCheck& m : marks[1]) wide = wide || m.where.rfind("-1", 0) == 0;
    EXPECT_TRUE(wide) << "no marked stress of -10 MPa or beyond";
    // "<value> at <station> (<location> <unit>)": the station and the location.
    struct Place {
        std::string station;
        double location = 0;
        bool located = false;
    };
    auto place = [](const MarkedCheck& m) {
        Place p;
        const auto at = m.where.find(" at ");
        if (at == std::string::npos) return p;
        const std::string rest = m.where.substr(at + 4);
        // A row that begins with its location is named at it ("at 42.00 ft").
        const std::string word = rest.substr(0, rest.find(' '));
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back()))) {
            p.location = std::atof(rest.c_str());
            p.located = true;
            return p;
        }
        p.station = word;
        const auto open = rest.find('(');
        if (open != std::string::npos) {
            p.location = std::atof(rest.c_str() + open + 1);
            p.located = true;
        }
        return p;
    };
    ASSERT_EQ(marks[0].size(), marks[1].size());
    for (std::size_t i = 0; i < marks[0].size(); ++i) {
        const Place us = place(marks[0][i]);
        const Place metric = place(marks[1][i]);
        SCOPED_TRACE(marks[0][i].name + "\n" + marks[1][i].name);
        EXPECT_EQ(us.station, metric.station);
        ASSERT_EQ(us.located, metric.located);
        // The locations print to 0.01 ft and 0.001 m (0.1 m where a shear table prints the
        // bearing's centre line).
        if (us.located) {
            EXPECT_NEAR(us.location * kFtToM, metric.location, 0.06);
        }
    }
}

/// The names of `lines`' marks, Astt reminders marked.
std::vector<std::string> NamesOfLines(const std::vector<std::string>& lines) {
    return NamesOf(MarkedChecks(lines));
}

TEST(CheckMarksTest, EachMarkNamedWithItsCaseRowAndUnit) {
    // The stripping cases and the handling impacts print the same rows under a line that names
    // the case: each mark is the check of its case, so the same cell of two cases is two checks,
    // each listed, and the bonded reinforcement of a case answers the tension of that case only.
    const std::vector<std::string> stripping = {
        "STRIPPING ANALYSIS",
        "Service Limit State: Stresses (ksi), f'ci = 5.000 ksi (Case C controls, "
        "tens=-0.200/-0.537, "
        "comp= 3.000)",
        "             Lt    Lift   0.2L",
        "Loc(ft)    2.50    9.00  21.50",
        "Case A",
        "PS+Bm t: -0.256* -0.133   0.03 ",
        "      b:  2.956   2.828   2.66 ",
        "Astt,in2  0.748      --     -- ",
        "Case B",
        "PS+Bm t: -0.256* -0.429*  0.03 ",
        "      b:  3.041*  3.135*  2.97 ",
        "HANDLING ANALYSIS",
        "Service Limit State: Stresses (ksi, Allowable: tens=-0.200/-0.537, comp= 3.000)",
        "             Lt    Lift   0.2L",
        "Loc(ft)    2.50    9.00  21.50",
        "(+25.00% Impact)",
        "PS+Bm t: -0.339* -0.436* -0.20 ",
        "(-25.00% Impact)",
        "PS+Bm t: -0.338* -0.423* -0.33*",
    };
    const std::vector<MarkedCheck> marks = MarkedChecks(stripping);
    EXPECT_EQ(
        NamesOf(marks),
        (std::vector<std::string>{
            "[Astt] STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case A: PS+Bm t "
            "-0.256* at Lt (2.50 ft)",
            "STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm t -0.256* "
            "at Lt (2.50 ft)",
            "STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm t -0.429* "
            "at Lift (9.00 ft)",
            "STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm b 3.041* "
            "at Lt (2.50 ft)",
            "STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm b 3.135* "
            "at Lift (9.00 ft)",
            "HANDLING ANALYSIS, Service Limit State: Stresses (ksi), (+25.00% Impact): PS+Bm "
            "t -0.339* at Lt (2.50 ft)",
            "HANDLING ANALYSIS, Service Limit State: Stresses (ksi), (+25.00% Impact): PS+Bm "
            "t -0.436* at Lift (9.00 ft)",
            "HANDLING ANALYSIS, Service Limit State: Stresses (ksi), (-25.00% Impact): PS+Bm "
            "t -0.338* at Lt (2.50 ft)",
            "HANDLING ANALYSIS, Service Limit State: Stresses (ksi), (-25.00% Impact): PS+Bm "
            "t -0.423* at Lift (9.00 ft)",
            "HANDLING ANALYSIS, Service Limit State: Stresses (ksi), (-25.00% Impact): PS+Bm "
            "t -0.33* at 0.2L (21.50 ft)",
        }));
    EXPECT_EQ(marks[1].caseName, "Case B");
    EXPECT_NE(marks[0].key, marks[1].key);
    // One mark in one list: the reminder of case A apart from the failure of case B at the same
    // cell, whose equal value is listed too.
    const std::string text = MarkedChecksText(marks);
    EXPECT_NE(
        text.find("  STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case B: PS+Bm t "
                  "-0.256* at Lt (2.50 ft), -0.429* at Lift (9.00 ft)"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("gives:\n  STRIPPING ANALYSIS, Service Limit State: Stresses (ksi), Case A: "
                  "PS+Bm t -0.256* at Lt (2.50 ft)"),
        std::string::npos)
        << text;

    // The handling strength, under the handling stresses, is named by its own limit state; the
    // metric stresses by theirs.
    EXPECT_EQ(
        NamesOfLines({
            "HANDLING ANALYSIS",
            "Service Limit State: Stresses (MPa, Allowable: tens=-1.379/-3.700, comp=20.684)",
            "             Lt    Lift   0.2L",
            "Loc(m)    0.762   2.743  6.553",
            "(+25.00% Impact)",
            "PS+Bm t: -2.337* -0.920  -1.38 ",
            " ",
            "Strength Limit State: Flexure",
            "   Loc     Mu     Mr  Mr/Mu",
            "    ft   k-ft   k-ft   (>1)",
            "---------------------------",
            "(+25.00% Impact)",
            "  9.00   -510    366*  0.72",
        }),
        (std::vector<std::string>{
            "HANDLING ANALYSIS, Service Limit State: Stresses (MPa), (+25.00% Impact): PS+Bm "
            "t -2.337* at Lt (0.762 m)",
            "HANDLING ANALYSIS, Strength Limit State: Flexure, (+25.00% Impact): Mr,k-ft 366* "
            "at 9.00 ft"}));

    // A page break inside a row group leaves the group whole; a note over the column headings
    // ("Using strain compatibility") is no heading: the flexure row's mark is named by its
    // column and the column's unit, and its location by the location's unit.
    EXPECT_EQ(NamesOfLines({
                  "Service Limit State: Stresses (ksi)",
                  "-----------------------------------",
                  "STRESS COMBOS @ FINAL: Allowable tension :P+prm=-0.465,P+prm+LL=-0.465",
                  "(+M Env)     Lt    0.1L",
                  "Loc(ft)    2.00   10.50",
                  "P+Pm  d:  0.006   0.029",
                  "      t:  1.010   1.200 ",
                  " ",
                  "---page break---",
                  " ",
                  "      b:  2.545   2.796*",
              }),
              (std::vector<std::string>{"Service Limit State: Stresses (ksi), STRESS COMBOS @ "
                                        "FINAL: P+Pm b 2.796* at 0.1L (10.50 ft)"}));
    EXPECT_EQ(NamesOfLines({
                  "Strength Limit State: Flexure (+M Envelope)",
                  "-------------------------------------------",
                  "Using strain compatibility",
                  "   Loc   Ast    dst     Mu     Mr",
                  "    ft   in2     in   k-ft   k-ft",
                  "--------------------------------",
                  " 94.50  5.49  69.96   2774   8408",
                  "105.00  0.64  68.30   1500   1193*",
              }),
              (std::vector<std::string>{
                  "Strength Limit State: Flexure (+M Envelope): Mr,k-ft 1193* at 105.00 ft"}));

    // A row whose values run together, as a metric report once printed them, is a row: every
    // mark of it is read and named by its row.
    const std::vector<MarkedCheck> glued = MarkedChecks({
        "Service Limit State: Stresses (MPa)",
        "-----------------------------------",
        "STRESS COMBOS @ FINAL: Allowable tension :P+prm= 0.000,P+prm+LL=-3.448",
        "(+M Env)    Lt   0.1L   0.2L",
        "Loc(m)   0.610  3.200  6.401",
        "(S I) b:43.343*38.547*35.123*",
    });
    ASSERT_EQ(glued.size(), 3u);
    for (const MarkedCheck& m : glued)
        EXPECT_EQ(m.check, "Service Limit State: Stresses (MPa), STRESS COMBOS @ FINAL: (S I) b");
    EXPECT_EQ(glued[2].where, "35.123* at 0.2L (6.401 m)");
}

/// What identifies a mark in both unit systems: its table, sub-heading (up to a unit after a
/// comma: "PT Tendon Stress Check" of ",ksi" and ",MPa") and case, whether the bonded
/// reinforcement answers it, and its row (the label up to a unit after a comma, "Fl_prov" of
/// "Fl_prov,kip" and "Fl_prov,kN"), the row's occurrence and the column of its cell.
std::string UnitFreeIdentity(const MarkedCheck& m) {
    const std::size_t scopeEnd = m.key.find('\x1f');
    std::string rest = scopeEnd == std::string::npos ? std::string() : m.key.substr(scopeEnd + 1);
    const std::size_t rowEnd = rest.find('\x1f');
    std::string row = rest.substr(0, rowEnd);
    row = row.substr(0, row.find(','));
    return m.table + "|" + m.subheading.substr(0, m.subheading.find(',')) + "|" + m.caseName + "|" +
           (m.answeredByBondedSteel ? "Astt|" : "|") + row + "|" +
           (rowEnd == std::string::npos ? std::string() : rest.substr(rowEnd + 1));
}

TEST(CheckMarksTest, MetricReportNamesEveryCheckTheUsReportNames) {
    // The examples with the stripping, handling and shipping tables and strain compatibility,
    // and example 2 on 40 ft, f'c 4 ksi, under Service I with every strand of its template, whose
    // metric bottom stresses at final pass their limit of 16.5 MPa in every column ("(S I) b:
    // 22.831* 22.017* ...") and once ran together with their marks ("(S I) b:22.831*22.017*"), a
    // row the tools then took for column headings: the metric report marks the same checks as
    // the US one, each named by the same table, case and row at the same column, and a tool's
    // message lists them alike.
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    std::vector<fuzz::MutatedDesign> designs;
    for (int example = 1; example <= 4; ++example)
        designs.push_back({example, fuzz::kOptionHandling | fuzz::kOptionStrain, {}});
    designs.push_back(
        {2, 0, {{"design span, ft", 40}, {"girder f'c, ksi", 4}, {"girder f'ci, ksi", 3.5}}});
    for (std::size_t k = 0; k < designs.size(); ++k) {
        SCOPED_TRACE(fuzz::Describe(designs[k]));
        auto doc = CKordelDoc::CreateObject();
        ASSERT_TRUE(fuzz::Build(*doc, designs[k]));
        if (k + 1 == designs.size()) {
            doc->m_bServiceComboI = 1;
            StrandPatternGrowth growth(*doc);
            while (growth.AddStrands(false) == GrowthStep::Added) {
            }
            doc->RebuildStrandGroups();
        }
        std::vector<MarkedCheck> marks[2];
        std::string text[2];
        for (int units : {kUnitsUS, kUnitsMetric}) {
            doc->m_nUnits = units;
            doc->RunAnalysis();
            marks[units - 1] = MarkedChecks(doc->MarkedReportLines());
            text[units - 1] = MarkedChecksText(marks[units - 1]);
        }
        if (k + 1 == designs.size()) {
            // The case of the complaint: the bottom row at final marked in every column.
            int serviceI = 0;
            for (const MarkedCheck& m : marks[1])
                serviceI += m.check.find("(S I) b") != std::string::npos ? 1 : 0;
            EXPECT_EQ(serviceI, 13);
        }
        ASSERT_EQ(marks[0].size(), marks[1].size());
        for (std::size_t i = 0; i < marks[0].size(); ++i)
            EXPECT_EQ(UnitFreeIdentity(marks[0][i]), UnitFreeIdentity(marks[1][i]))
                << marks[0][i].name << "\n"
                << marks[1][i].name;
        const auto count = [](const std::string& t, const char* what) {
            std::size_t n = 0;
            for (std::size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count(text[0], "\n"), count(text[1], "\n")) << text[0] << "\n" << text[1];
        EXPECT_EQ(count(text[0], " at "), count(text[1], " at ")) << text[0] << "\n" << text[1];
    }
}

}  // namespace
}  // namespace kordel
