// The coefficient each stress limit takes: under a rule of the design code the rule's own, for
// the design's edition and how the girder is stressed, whatever the design stores beside it; an
// entered one as stored. And the bound each tension rule has by the edition's own table.
#include "document/stress_limit_rules.h"

#include <gtest/gtest.h>

namespace kordel {
namespace {

constexpr CodeEdition kSixth = CodeEdition::OfEdition(Edition::Lrfd6th);
constexpr CodeEdition kSeventh = CodeEdition::OfEdition(Edition::Lrfd7th);
constexpr CodeEdition kStandardSpecs = CodeEdition::OfEdition(Edition::StandardSpecs);
constexpr Stressing kPre = Stressing::Pretensioned;
constexpr Stressing kPost = Stressing::PostTensioned;

TEST(StressLimitRulesTest, ARuleOfTheCodeTakesItsOwnCoefficientAndAnEnteredOneIsStored) {
    struct Case {
        const char* what;
        int limit, code;
        CodeEdition edition;
        double expected;
        Stressing stressing = kPre;
    } const cases[] = {
        // LRFD 6th ed. Art. 5.9.4.1.1: 0.60 f'ci at release; 7th ed. Art. 5.9.4.1.1: 0.65 f'ci,
        // for pretensioned and post-tensioned members alike (the 5th edition's 0.60 too).
        {"release compression, 6th", kLimitReleaseCompression, kCompressionBySpecification, kSixth,
         0.6},
        {"release compression, 6th, post-tensioned", kLimitReleaseCompression,
         kCompressionBySpecification, kSixth, 0.6, kPost},
        {"release compression, 5th, post-tensioned", kLimitReleaseCompression,
         kCompressionBySpecification, CodeEdition::OfEdition(Edition::Lrfd5th), 0.6, kPost},
        {"release compression, 7th", kLimitReleaseCompression, kCompressionBySpecification,
         kSeventh, 0.65},
        {"release compression, 7th, post-tensioned", kLimitReleaseCompression,
         kCompressionBySpecification, kSeventh, 0.65, kPost},
        // Standard Specifications Art. 9.15.2.1: 0.60 f'ci pretensioned, 0.55 f'ci post-tensioned.
        {"release compression, Standard", kLimitReleaseCompression, kCompressionBySpecification,
         kStandardSpecs, 0.6},
        {"release compression, Standard, post-tensioned", kLimitReleaseCompression,
         kCompressionBySpecification, kStandardSpecs, 0.55, kPost},
        {"release compression specified, post-tensioned", kLimitReleaseCompression,
         kCompressionSpecified, kStandardSpecs, 5.0, kPost},
        // Table 5.9.4.1.2-1: 0.0948 sqrt(f'ci), or 0.24 sqrt(f'ci) with bonded bars.
        {"release tension, capped", kLimitReleaseTension, kReleaseTensionCapped, kSixth, -0.0948},
        {"release tension, bonded bars", kLimitReleaseTension, kReleaseTensionBondedSteel, kSixth,
         -0.24},
        // Table 5.9.4.2.2-1: no tension, 0.0948 and 0.19 sqrt(f'c).
        {"final tension, none", kLimitFinalTensionPermanent, kFinalTensionNone, kSixth, 0.0},
        {"final tension, severe", kLimitFinalTensionAllLoads, kFinalTensionSevereCorrosion, kSixth,
         -0.0948},
        {"final tension, moderate", kLimitFinalTensionAllLoads, kFinalTensionModerateCorrosion,
         kSixth, -0.19},
        // Table 5.9.4.2.1-1: 0.45, 0.60 and 0.40 f'c; Standard Specifications Art. 9.15.2.2: 0.40.
        {"permanent compression, LRFD", kLimitFinalCompressionPermanent,
         kCompressionBySpecification, kSixth, 0.45},
        {"permanent compression, Standard", kLimitFinalCompressionPermanent,
         kCompressionBySpecification, kStandardSpecs, 0.40},
        {"all loads compression", kLimitFinalCompressionAllLoads, kCompressionBySpecification,
         kSixth, 0.6},
        {"half permanent and live load", kLimitFinalCompressionHalfPermanentLL,
         kCompressionBySpecification, kSixth, 0.4},
        // The coefficient entered, and one a file keeps with no rule chosen, stand as stored.
        {"release compression specified", kLimitReleaseCompression, kCompressionSpecified, kSeventh,
         5.0},
        {"final tension specified", kLimitFinalTensionPermanent, kFinalTensionSpecified, kSixth,
         5.0},
        {"no rule chosen", kLimitFinalTensionAllLoads, kChoiceNotSet, kSixth, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadsModel loads;
        StressLimitCode(loads, c.limit) = c.code;
        StoredStressLimitCoefficient(loads, c.limit) = 5.0;  // 5 f'c, read only when entered
        const bool entered = c.code == kChoiceNotSet || c.code == kStressLimitSpecifyCode[c.limit];
        EXPECT_EQ(StressLimitCoefficientEntered(c.limit, c.code), entered);
        EXPECT_EQ(StressLimitCoefficient(loads, c.limit, c.edition, c.stressing), c.expected);
    }
}

// The dialog's rules in MPa for a metric design, and what a stored ksi coefficient is shown as.
TEST(StressLimitRulesTest, MetricRulesAreTheCodesOwnInMegapascals) {
    EXPECT_EQ(StressLimitRuleCoefficient(kLimitReleaseTension, kReleaseTensionBondedSteel, true,
                                         kSixth, kPre),
              -0.63);  // 0.63 sqrt(f'ci) MPa
    EXPECT_EQ(StressLimitRuleCoefficient(kLimitFinalTensionAllLoads, kFinalTensionModerateCorrosion,
                                         true, kSixth, kPre),
              -0.5);  // 0.50 sqrt(f'c) MPa
    EXPECT_EQ(StressLimitRuleCoefficient(kLimitReleaseCompression, kCompressionSpecified, false,
                                         kSixth, kPost),
              std::nullopt);
    // 0.0948 sqrt(ksi) is 0.25 sqrt(MPa): 0.25 / 0.0948.
    EXPECT_DOUBLE_EQ(StressLimitTensionFactor(kLimitReleaseTension), 2.6371308016877637);
    EXPECT_EQ(StressLimitTensionFactor(kLimitFinalCompressionAllLoads), 1.0);
}

// The bound of each tension rule, in ksi of tension, by the edition's own table.
TEST(StressLimitRulesTest, TensionRulesAreBoundedWhereTheirTableBoundsThem) {
    constexpr auto kNone = std::nullopt;
    struct Case {
        const char* what;
        int limit, code;
        CodeEdition edition;
        std::optional<double> bound;
    } const cases[] = {
        // LRFD Table 5.9.4.1.2-1, every edition: 0.0948 lambda sqrt(f'ci) <= 0.2 ksi; Standard
        // Specifications Art. 9.15.2.1: 200 psi or 3 sqrt(f'ci). With bonded bars, no bound.
        {"release, 0.0948 rule, 6th", kLimitReleaseTension, kReleaseTensionCapped, kSixth, 0.2},
        {"release, 0.0948 rule, 7th", kLimitReleaseTension, kReleaseTensionCapped, kSeventh, 0.2},
        {"release, 0.0948 rule, Standard", kLimitReleaseTension, kReleaseTensionCapped,
         kStandardSpecs, 0.2},
        {"release, bonded bars", kLimitReleaseTension, kReleaseTensionBondedSteel, kSeventh, kNone},
        {"release, specified", kLimitReleaseTension, kReleaseTensionSpecified, kSixth, kNone},
        // LRFD 7th ed. Table 5.9.4.2.2-1: 0.0948 lambda sqrt(f'c) <= 0.3, 0.19 lambda sqrt(f'c)
        // <= 0.6 ksi; an entered coefficient held to the 0.6 ksi no row passes.
        {"final, severe, 7th", kLimitFinalTensionPermanent, kFinalTensionSevereCorrosion, kSeventh,
         0.3},
        {"final, moderate, 7th", kLimitFinalTensionAllLoads, kFinalTensionModerateCorrosion,
         kSeventh, 0.6},
        {"final, specified, 7th", kLimitFinalTensionAllLoads, kFinalTensionSpecified, kSeventh,
         0.6},
        // The 6th edition's table and the Standard Specifications' Art. 9.15.2.2 bound neither.
        {"final, severe, 6th", kLimitFinalTensionAllLoads, kFinalTensionSevereCorrosion, kSixth,
         kNone},
        {"final, moderate, Standard", kLimitFinalTensionPermanent, kFinalTensionModerateCorrosion,
         kStandardSpecs, kNone},
        {"compression", kLimitReleaseCompression, kCompressionBySpecification, kSeventh, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StressLimitTensionBound(c.limit, c.code, c.edition), c.bound) << c.what;
}

}  // namespace
}  // namespace kordel
