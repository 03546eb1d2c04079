// Report pages longer than a printed sheet: where the sheets are cut, and which heading a sheet
// that goes on with a table prints again. The fixtures are cut-down report pages: the vertical
// shear page with its two half tables, and the stress tables whose rows stand in groups between
// blank lines under one heading.
#include "views/printed_sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kordel {
namespace {

TEST(PrintedSheets, RowsHeadingsAndBlankLinesAreToldApart) {
    struct Case {
        const char* line;
        bool row;
        bool heading;
    };
    const Case cases[] = {
        {"P/S   t:-0.336 -0.425 -0.534", true, false},
        {"      t:14.384 18.005 21.131", true, false},
        {"Vu,kip         296.9*   272.5    221.3", true, false},
        {"  0.00    -0.0    6.8     0.00  -0.00012", true, false},
        {"Av_prv,in2/ft  -1.2e6   0.572", true, false},
        {"Loc(ft)   2.00  10.50  21.00", true, false},
        // Numbers joined to words or units are no cells: locations with units name the columns.
        {"Location:      0.00ft   5.30ft  10.50ft", false, true},
        {"Location:      0.000m   0.152m   2.036m", false, true},
        {"              CL-brng  Fc-brng    0.05L    CritV    0.10L", false, true},
        {"(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L  DepPt", false, true},
        {"Loc(ft) M(k-ft) V(kip) Def(in)  Rot(rad) Rxn(kip)  M(k-ft)  V(kip) Def(in)  Rot(rad) "
         "Rxn(kip)",
         false, true},
        // One value is a line of named values, not a row, and so are values named after the
        // first number; a title has single blanks.
        {"P,anchor=  55.1 kN, As,anchor=0.40 in2", false, false},
        {"   Dist Facs: M=0.7423 (eg= 39.40 in, n=1.2247, Kg= 2126836 in4)", false, false},
        {" Truck:  0.538 in   Lane + 25% Truck:  0.382 in   Controlling:  0.538 in", false, false},
        {"  Total Deflection=                             0.14        -0.04", true, false},
        {"Strength Limit State: Vertical Shear", false, false},
        {"Longit Reinf (5.8.3.5):", false, false},
        {"------------------------------------", false, false},
        {" ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTableRow(c.line), c.row) << c.line;
        EXPECT_EQ(IsColumnHeading(c.line), c.heading) << c.line;
    }
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine("   "));
    EXPECT_FALSE(IsBlankLine(" x"));
}

/// A half table of the vertical shear page: blank, headings, locations, `rows` rows.
void AddHalfTable(std::vector<std::string>& lines, const std::string& heading, int rows) {
    lines.push_back(" ");
    lines.push_back(heading);
    lines.push_back("Location:      0.00ft   5.30ft  10.50ft");
    for (int i = 0; i < rows; ++i)
        lines.push_back("Row" + std::to_string(i) + ",kip      296.9    272.5    221.3");
}

std::vector<std::string> ShearPage(int rowsPerHalf) {
    std::vector<std::string> lines = {" ", "Strength Limit State: Vertical Shear",
                                      "------------------------------------",
                                      "Method: Sectional Design Model (5.8.3) (LRFD)"};
    AddHalfTable(lines, "             CL-brng  Fc-brng    CritV    0.05L", rowsPerHalf);
    AddHalfTable(lines, "                0.6L     0.7L    0.75L    0.80L", rowsPerHalf);
    lines.push_back(" ");
    lines.push_back("Service Limit State: Pretensioned Anchorage Zone");
    lines.push_back("P,anchor=  55.1 kip, As,anchor=0.40 in2");
    return lines;
}

/// Where a sheet's own lines run on from the last sheet's, every line once and in order.
void ExpectEveryLineOnce(const std::vector<PrintedSheet>& sheets, int first, int last) {
    int next = first;
    for (const PrintedSheet& s : sheets) {
        EXPECT_EQ(s.first, next);
        EXPECT_GE(s.last, s.first);
        next = s.last + 1;
    }
    EXPECT_EQ(next, last + 1);
}

/// The first line with text that sheet `s` prints under the page header.
std::string FirstText(const std::vector<std::string>& lines, const PrintedSheet& s) {
    for (int i = s.headingFirst; i <= s.headingLast; ++i) {
        if (!IsBlankLine(lines[static_cast<size_t>(i)])) return lines[static_cast<size_t>(i)];
    }
    for (int i = s.first; i <= s.last; ++i) {
        if (!IsBlankLine(lines[static_cast<size_t>(i)])) return lines[static_cast<size_t>(i)];
    }
    return "";
}

/// Every sheet after the first that goes on with rows prints lines `headingFirst` to
/// `headingLast` again above them, and holds no more than `perSheet` lines with them.
void ExpectTheHeadingOverTheRowsGoingOn(const std::vector<std::string>& lines,
                                        const std::vector<PrintedSheet>& sheets, int headingFirst,
                                        int headingLast, int perSheet) {
    const int last = static_cast<int>(lines.size()) - 1;
    for (size_t k = 1; k < sheets.size(); ++k) {
        const PrintedSheet& s = sheets[k];
        if (s.first > last - 1) break;  // the blank line that ends the page
        EXPECT_EQ(s.headingFirst, headingFirst) << "sheet " << k + 1;
        EXPECT_EQ(s.headingLast, headingLast) << "sheet " << k + 1;
        EXPECT_FALSE(IsTableRow(FirstText(lines, s))) << "sheet " << k + 1;
        EXPECT_LE(s.HeadingLines() + s.last - s.first + 1, perSheet) << "sheet " << k + 1;
    }
}

TEST(PrintedSheets, APageThatFitsIsOneSheetAndAnEmptyPageStillPrints) {
    const std::vector<std::string> lines = ShearPage(10);
    const int last = static_cast<int>(lines.size()) - 1;
    EXPECT_EQ(CutIntoSheets(lines, 0, last, last + 1), (std::vector<PrintedSheet>{{0, last}}));
    EXPECT_EQ(CutIntoSheets(lines, 5, 4, 10), (std::vector<PrintedSheet>{{5, 4}}));
}

TEST(PrintedSheets, TheHalfTableThatWouldBeCutMovesWholeToTheNextSheet) {
    // 4 lines of title, 13 of each half (blank, headings, locations, 10 rows), 3 of the
    // anchorage zone: 33 lines on sheets of 28. The right half would lose its last rows at the
    // foot of the first sheet; it goes over whole, with the anchorage zone after it.
    const std::vector<std::string> lines = ShearPage(10);
    const int last = static_cast<int>(lines.size()) - 1;
    ASSERT_EQ(last, 32);
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, 28);
    EXPECT_EQ(sheets, (std::vector<PrintedSheet>{{0, 16}, {17, 32}}));
    EXPECT_EQ(lines[17], " ");
    EXPECT_EQ(lines[18], "                0.6L     0.7L    0.75L    0.80L");
}

TEST(PrintedSheets, ATableLongerThanASheetGoesOnUnderItsHeadingAgain) {
    // The stress tables: the release table, a rule, then the final table whose rows stand in
    // pairs between blank lines, far longer than a sheet of 20 lines. The rows never open a
    // sheet: each sheet after the first that goes on with them prints the final table's title,
    // headings and locations again (not the release table's), a sheet ends where a pair ends,
    // and every line is on one sheet.
    std::vector<std::string> lines = {
        " ",
        "Service Limit State: Stresses (ksi)",
        "-----------------------------------",
        "CONCRETE STRESSES AT RELEASE  (Allowable: tens=-0.200/-0.570, comp= 3.900)",
        "            Lt   0.1L   0.2L   0.3L   0.4L",
        "Loc(ft)   2.00  10.50  21.00  31.50  42.00",
        "P/S   t:-0.336 -0.425 -0.534 -0.644 -0.753",
        "      b: 3.039  3.131  3.244  3.357  3.470",
        "--------------------------------------------",
        "CONCRETE STRESSES @ FINAL:",
        "(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L",
        "Loc(ft)   2.00  10.50  21.00  31.50  42.00",
    };
    for (int group = 0; group < 15; ++group) {
        lines.push_back("Case" + std::to_string(group) + " t: 0.080  0.325  0.565  0.736  0.839");
        lines.push_back("      b:-0.083 -0.336 -0.584 -0.761 -0.867");
        lines.push_back(" ");
    }
    const int last = static_cast<int>(lines.size()) - 1;
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, 20);
    ExpectEveryLineOnce(sheets, 0, last);
    ASSERT_GT(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].HeadingLines(), 0);
    EXPECT_EQ(sheets[0].last, 17) << "the first sheet ends after the last pair that fits";
    ExpectTheHeadingOverTheRowsGoingOn(lines, sheets, 9, 11, 20);
    for (const PrintedSheet& s : sheets) {
        if (s.last < last) {
            EXPECT_TRUE(IsBlankLine(lines[static_cast<size_t>(s.last)])) << s.last;
        }
    }
}

TEST(PrintedSheets, RowsUnderATitleOfTheirOwnGoOnUnderTheHeadingsOfTheTableAbove) {
    // The stress combinations: a title and the allowables over rows in the final table's
    // columns, longer than a sheet of 16 lines. Where they go on, the final table's title,
    // headings and locations are printed above them.
    std::vector<std::string> lines = {
        " ",
        "CONCRETE STRESSES @ FINAL:",
        "(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L",
        "Loc(ft)   2.00  10.50  21.00  31.50  42.00",
        "P/S   t:-0.285 -0.361 -0.453 -0.546 -0.639",
        "      b: 2.579  2.656  2.752  2.848  2.944",
        " ",
        "STRESS COMBOS @ FINAL: Allowable tension :P+prm=-0.465,P+prm+LL=-0.465",
        "                       Allowable compress:P+prm= 2.700,.5(P+prm)+LL=2.400",
    };
    for (int group = 0; group < 10; ++group) {
        lines.push_back("P+Pm  d: 0.008  0.039  0.068  0.090  0.103");
        lines.push_back("      t:-0.143  0.327  0.769  1.059  1.195");
        lines.push_back(" ");
    }
    const int last = static_cast<int>(lines.size()) - 1;
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, 16);
    ExpectEveryLineOnce(sheets, 0, last);
    ASSERT_GT(sheets.size(), 2u);
    ExpectTheHeadingOverTheRowsGoingOn(lines, sheets, 1, 3, 16);
}

/// The final stresses of a continuous girder: the table's title, headings and locations, two
/// groups of rows, then the negative-moment envelope under a sub-title of its own and the
/// positive-moment envelope under another, in the same columns; a rule and the next block.
std::vector<std::string> FinalStressesWithEnvelopes() {
    std::vector<std::string> lines = {
        " ",
        "CONCRETE STRESSES @ FINAL:",
        "(+M Env)    Lt   0.1L   0.2L   0.3L   0.4L",
        "Loc(ft)   2.00  10.50  21.00  31.50  42.00",
    };
    for (int group = 0; group < 2; ++group) {
        lines.push_back("Case" + std::to_string(group) + " t: 0.080  0.325  0.565  0.736  0.839");
        lines.push_back("      b:-0.083 -0.336 -0.584 -0.761 -0.867");
        lines.push_back(" ");
    }
    for (const char* title :
         {"Negative Moment Envelope: (top: tension not checked)", "Positive Moment Envelope:"}) {
        lines.push_back(title);
        lines.push_back("P+Pm  d:-0.004 -0.020 -0.048 -0.085 -0.130");
        lines.push_back(" +L   t:-0.290  0.168  0.596  0.870  0.992");
        lines.push_back(" ");
    }
    lines.push_back("-------------------------------------------");
    lines.push_back("Strength Limit State: Vertical Shear");
    return lines;
}

TEST(PrintedSheets, ASubTitleInsideATableGoesOnUnderTheTablesHeadings) {
    // On sheets of 12 lines the negative-moment envelope, a block of 4 lines under its own
    // sub-title, would fit a sheet of its own; it is still part of the table, so the sheet it
    // opens prints the table's title, headings and locations above it.
    const std::vector<std::string> lines = FinalStressesWithEnvelopes();
    const int last = static_cast<int>(lines.size()) - 1;
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, 12);
    ExpectEveryLineOnce(sheets, 0, last);
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_EQ(lines[static_cast<size_t>(sheets[1].first)],
              "Negative Moment Envelope: (top: tension not checked)");
    EXPECT_EQ(sheets[1].headingFirst, 1);
    EXPECT_EQ(sheets[1].headingLast, 3);
    // The rule under the table opens the next block: on sheets of 18 lines the table stays
    // whole on the first, and the block goes over from the blank line above the rule.
    const std::vector<PrintedSheet> wide = CutIntoSheets(lines, 0, last, 18);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[1].first, last - 2);
    EXPECT_EQ(wide[1].HeadingLines(), 0);
}

TEST(PrintedSheets, BlankLinesEndingAPageFillNoSheetOfTheirOwn) {
    // A page one text line shorter than a sheet, then the blank lines before its page break:
    // they stay at the foot of the full sheet, where they show nothing, and no sheet prints the
    // header alone.
    std::vector<std::string> lines;
    for (int i = 0; i < 9; ++i) lines.push_back("Text line " + std::to_string(i));
    lines.push_back(" ");
    lines.push_back(" ");
    lines.push_back("");
    const int last = static_cast<int>(lines.size()) - 1;
    EXPECT_EQ(CutIntoSheets(lines, 0, last, 10), (std::vector<PrintedSheet>{{0, last}}));
    // Text after the blank lines goes over as before.
    lines.push_back("Text line 9");
    const int more = static_cast<int>(lines.size()) - 1;
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, more, 10);
    ExpectEveryLineOnce(sheets, 0, more);
    EXPECT_EQ(sheets.size(), 2u);
}

TEST(PrintedSheets, AHeadingAtTheFootOfASheetGoesOverWithItsRows) {
    // Two paragraphs of text, then a table too long for a sheet whose headings would fall on
    // the last lines of the first sheet: the table starts the second sheet with its block.
    std::vector<std::string> lines;
    for (int i = 0; i < 7; ++i) lines.push_back("Text line " + std::to_string(i));
    lines.push_back(" ");
    lines.push_back("Continuity Analysis: Static Loads");
    lines.push_back("Loc(ft) M(k-ft)  V(k)  Def(in)  Rot(rad)");
    for (int i = 0; i < 30; ++i) lines.push_back("  0.00    -0.0    6.8     0.00  -0.00012");
    const int last = static_cast<int>(lines.size()) - 1;
    const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, 10);
    ExpectEveryLineOnce(sheets, 0, last);
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], (PrintedSheet{0, 6}));
    EXPECT_EQ(sheets[1].first, 7);
    EXPECT_EQ(sheets[1].HeadingLines(), 0);
    for (size_t k = 2; k < sheets.size(); ++k) {
        EXPECT_EQ(sheets[k].headingFirst, 8) << "sheet " << k + 1;
        EXPECT_EQ(sheets[k].headingLast, 9) << "sheet " << k + 1;
    }
}

TEST(PrintedSheets, EveryLineIsOnOneSheetOnSheetsOfAnyLength) {
    // Down to one line a sheet, where no heading fits above a row: the lines are all printed,
    // once each, and where a heading is printed again it takes no more than half the sheet.
    const std::vector<std::string> lines = ShearPage(12);
    const int last = static_cast<int>(lines.size()) - 1;
    for (int perSheet = 1; perSheet <= last + 2; ++perSheet) {
        SCOPED_TRACE("sheets of " + std::to_string(perSheet) + " lines");
        const std::vector<PrintedSheet> sheets = CutIntoSheets(lines, 0, last, perSheet);
        ExpectEveryLineOnce(sheets, 0, last);
        for (const PrintedSheet& s : sheets) {
            EXPECT_LE(s.HeadingLines() * 2, perSheet);
            EXPECT_LE(s.HeadingLines() + s.last - s.first + 1, perSheet);
            if (perSheet >= 8) {
                EXPECT_FALSE(IsTableRow(FirstText(lines, s))) << s.first;
            }
        }
    }
}

}  // namespace
}  // namespace kordel
