// The failing marks of a report: which texts count as a mark, how a mark is told apart from the
// others when the values change, and the names the user reads.
#include "engine/checks/check_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kordel {
namespace {

/// A report excerpt in the shapes the blocks print: a heading with its rule, a table with a
/// "Location:" row, glued stress cells, a table of rows without labels under a long column
/// rule, a formula with a star in it, and the word NG of the girder summary.
std::vector<std::string> Excerpt(const char* flProv, const char* stress, const char* mr,
                                 const char* status) {
    return {
        "Strength Limit State: Vertical Shear",
        "------------------------------------",
        "f'c= 5.000 ksi, Pf= 710.4 k, 0.125*f'c=0.625 ksi",
        "             CL-brng  Fc-brng    CritV",
        "Location:     0.00FT   0.50FT   2.84FT",
        std::string("Fl-prov,k       77.2*   153.9*  ") + flProv,
        "Service Limit State: Stresses (ksi)",
        "-----------------------------------",
        std::string("PS+Bm t:-0.464*") + stress + " 0.285",
        "   Loc   Aps     Mr",
        "------------------------------",
        std::string("  0.00  0.29  ") + mr,
        "  9.50  3.68  2720",
        std::string("Debonding Limit Check (LRFD 5.11.4.3): Total : 48.1% (Limit 25.0%)   ") +
            status,
    };
}

TEST(CheckMarksTest, MarksAndTheirNames) {
    const std::vector<MarkedCheck> marks = MarkedChecks(Excerpt("404.2*", "-0.091#", "239*", "NG"));
    std::vector<std::string> names;
    for (const MarkedCheck& m : marks) names.push_back(m.name);
    const std::vector<std::string> expected = {
        // The formula's star follows a digit: a mark, but the same in every report.
        "Strength Limit State: Vertical Shear: f'c= 0.125*",
        "Strength Limit State: Vertical Shear: Fl-prov,k 77.2* at 0.00FT",
        "Strength Limit State: Vertical Shear: Fl-prov,k 153.9* at 0.50FT",
        "Strength Limit State: Vertical Shear: Fl-prov,k 404.2* at 2.84FT",
        "Service Limit State: Stresses (ksi): PS+Bm t: -0.464*",
        "Service Limit State: Stresses (ksi): PS+Bm t: -0.091#",
        // The table rule is no heading: the row keeps the block's heading and shows its first
        // value.
        "Service Limit State: Stresses (ksi): 0.00 ... 239*",
        "Service Limit State: Stresses (ksi): Debonding Limit Check (LRFD NG",
    };
    EXPECT_EQ(names, expected);
}

TEST(CheckMarksTest, OnlyMarksNewToTheSecondReportAreNamed) {
    const auto before = MarkedChecks(Excerpt("766.2 ", "-0.091 ", "461 ", "OK"));
    // Other values in the same cells, marked or not: a cell marked in both is not new, whatever
    // its value; the formula's star never is.
    const auto same = MarkedChecks(Excerpt("770.0 ", "-0.080 ", "470 ", "OK"));
    EXPECT_TRUE(NewlyMarked(before, same).empty());

    const auto after = MarkedChecks(Excerpt("404.2*", "-0.091*", "239*", "NG"));
    const std::vector<std::string> expected = {
        "Strength Limit State: Vertical Shear: Fl-prov,k 404.2* at 2.84FT",
        "Service Limit State: Stresses (ksi): PS+Bm t: -0.091*",
        "Service Limit State: Stresses (ksi): 0.00 ... 239*",
        "Service Limit State: Stresses (ksi): Debonding Limit Check (LRFD NG",
    };
    EXPECT_EQ(NewlyMarked(before, after), expected);
    // The other way round nothing fails that passed.
    EXPECT_TRUE(NewlyMarked(after, before).empty());

    // Two lines with the same label are two checks; the same name is given once.
    const std::vector<std::string> twice = {"Fl-prov,k  1.0*", "Fl-prov,k  1.0*"};
    EXPECT_EQ(MarkedChecks(twice).size(), 2u);
    EXPECT_EQ(NewlyMarked({}, MarkedChecks(twice)), std::vector<std::string>{"Fl-prov,k 1.0*"});
}

}  // namespace
}  // namespace kordel
