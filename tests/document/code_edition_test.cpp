// The design code and edition as the provisions ask of them, for every stored pair a design file
// may hold.
#include "document/code_edition.h"

#include <gtest/gtest.h>

namespace kordel {
namespace {

TEST(CodeEditionTest, QuestionsOfEachStoredEdition) {
    // Edition list: 0 Standard Specs, 1 LRFD 5th, 2 LRFD 6th, 3 LRFD 6th w/ 2013 Interims,
    // 4 LRFD 7th. Positions outside the list are no edition: never the 7th, never before or at
    // least another one.
    struct Case {
        int edition;
        bool before6th, atLeast6th, seventh, known;
    } const cases[] = {
        {-1, false, false, false, false}, {0, true, false, false, true},
        {1, true, false, false, true},    {2, false, true, false, true},
        {3, false, true, false, true},    {4, false, true, true, true},
        {5, false, false, false, false},
    };
    for (const Case& c : cases) {
        const CodeEdition e(kSpecLrfd, c.edition);
        EXPECT_EQ(e.Before(Edition::Lrfd6th), c.before6th) << "edition " << c.edition;
        EXPECT_EQ(e.AtLeast(Edition::Lrfd6th), c.atLeast6th) << "edition " << c.edition;
        EXPECT_EQ(e.Is(Edition::Lrfd7th), c.seventh) << "edition " << c.edition;
        EXPECT_EQ(e.IsKnown(), c.known) << "edition " << c.edition;
        EXPECT_EQ(e.Index(), c.edition);
    }
}

TEST(CodeEditionTest, TheSpecificationCodeDecidesLrfd) {
    // Only code 1 is LRFD; the stored edition does not change that (an older file with code 0
    // keeps the default edition "LRFD 6th" and is still designed to the Standard Specifications).
    for (int code : {-1, 0, 2, 3}) {
        EXPECT_TRUE(CodeEdition(code, kEditionLrfd6th).IsStandard()) << "code " << code;
        EXPECT_FALSE(CodeEdition(code, kEditionLrfd6th).IsLrfd()) << "code " << code;
    }
    EXPECT_TRUE(CodeEdition(kSpecLrfd, kEditionStandardSpecs).IsLrfd());
}

TEST(CodeEditionTest, AnEditionAloneTakesTheSpecificationProjectSettingsGivesIt) {
    EXPECT_EQ(CodeEdition::OfEdition(Edition::StandardSpecs).Specification(), kSpecStandard);
    for (Edition e : {Edition::Lrfd5th, Edition::Lrfd6th, Edition::Lrfd6th2013, Edition::Lrfd7th}) {
        EXPECT_EQ(CodeEdition::OfEdition(e).Specification(), kSpecLrfd);
        EXPECT_TRUE(CodeEdition::OfEdition(e).Is(e));
    }
}

}  // namespace
}  // namespace kordel
