// Stress limits, tension-zone force, splitting steel and hold-down force, each against a hand
// calculation with no document.
#include "engine/core/aashto_stress_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/model_limits.h"
#include "document/model_loads.h"
#include "document/stress_limit_rules.h"
#include "tests/engine/core/provision_test_support.h"

namespace kordel::test {
namespace {

constexpr double kTol = 1e-5;  // ksi, kip or in

TEST(AashtoStressLimits, ReleaseTensionLimit) {
    struct Case {
        const char* what;
        double coef, lambda, fci;
        int rule;
        double expected;
    } const cases[] = {
        // -0.0948 x sqrt(4) = -0.1896, inside the 0.2 ksi bound
        {"0.0948 rule, f'ci 4", -0.0948, 1.0, 4.0, kReleaseTensionCapped, -0.1896},
        // -0.0948 x sqrt(5) = -0.211979, held to -0.2
        {"0.0948 rule, f'ci 5", -0.0948, 1.0, 5.0, kReleaseTensionCapped, -0.2},
        // the bound belongs to the 0.0948 rule only: -0.211979 stays
        {"specified coefficient, no bound", -0.0948, 1.0, 5.0, kReleaseTensionSpecified,
         -0.2119792},
        // -0.24 x 0.75 x sqrt(5) = -0.402492
        {"lightweight lambda", -0.24, 0.75, 5.0, kReleaseTensionBondedSteel, -0.4024922},
        // no strength entered: sqrt(0) = 0, never NaN
        {"blank f'ci", -0.24, 1.0, 0.0, kReleaseTensionBondedSteel, 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> bound =
            StressLimitTensionBound(kLimitReleaseTension, c.rule, kLrfd);
        EXPECT_NEAR(ReleaseTensionLimit(c.coef, c.lambda, c.fci, bound), c.expected, kTol)
            << c.what;
    }
}

TEST(AashtoStressLimits, ReleaseStrengthThatAdmitsAStress) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double f;  // release stress, ksi (negative: tension)
        double coef;
        std::optional<double> bound;  // ksi
        double expected;              // least f'ci, ksi
    } const cases[] = {
        // (0.1896 / 0.0948)^2 = 4: the limit at f'ci 4 above
        {"tension, 0.0948 rule", -0.1896, -0.0948, 0.2, 4.0},
        // 0.2 ksi is the bound of the 0.0948 rule: reached at (0.2 / 0.0948)^2 = 4.450854
        {"tension on the bound", -0.2, -0.0948, 0.2, 4.4508537},
        {"tension past the bound", -0.2001, -0.0948, 0.2, kNone},
        // no bound with the specified coefficient: (0.3 / 0.0948)^2 = 10.014421
        {"tension, specified coefficient", -0.3, -0.0948, std::nullopt, 10.0144209},
        {"tension where none is allowed", -0.01, 0.0, std::nullopt, kNone},
        {"compression on the tension side", 1.5, -0.0948, 0.2, 0.0},
        {"tension not a number", std::nan(""), -0.0948, 0.2, kNone},
    };
    for (const Case& c : cases) {
        const double fci = ReleaseStrengthForTension(c.f, c.coef, 1.0, c.bound);  // ksi
        if (c.expected == kNone)
            EXPECT_EQ(fci, kNone) << c.what;
        else
            EXPECT_NEAR(fci, c.expected, kTol) << c.what;
    }
    // Where a strength exists, the limit at that strength is the stress itself.
    EXPECT_NEAR(
        ReleaseTensionLimit(
            -0.24, 0.75, ReleaseStrengthForTension(-0.35, -0.24, 0.75, std::nullopt), std::nullopt),
        -0.35, kTol);

    // Compression: 2.16 / 0.6 = 3.6 ksi.
    EXPECT_NEAR(ReleaseStrengthForCompression(2.16, 0.6), 3.6, kTol);
    EXPECT_EQ(ReleaseStrengthForCompression(-0.2, 0.6), 0.0);
    EXPECT_EQ(ReleaseStrengthForCompression(2.16, 0.0), kNone);
    EXPECT_EQ(ReleaseStrengthForCompression(std::nan(""), 0.6), kNone);
}

TEST(AashtoStressLimits, ReleaseTensionLimitWithSteel) {
    struct Case {
        const char* what;
        CodeEdition code;
        int concreteType;
        double lambda, fci, expected;
    } const cases[] = {
        // -0.24 x sqrt(5) = -0.536656
        {"LRFD", kLrfd, 1, 1.0, 5.0, -0.5366563},
        // the LRFD limit ignores the density class but takes lambda: -0.24 x 0.85 x 2
        {"LRFD, lambda 0.85", kLrfd, 3, 0.85, 4.0, -0.408},
        // 7.5 sqrt(4000 psi) = 474.34 psi = -(7.5 / sqrt(1000)) x 2
        {"Standard, normal weight", kStandard, 1, 1.0, 4.0, -0.4743416},
        // 6.3 / sqrt(1000) x 2
        {"Standard, sand-lightweight", kStandard, 2, 1.0, 4.0, -0.3984470},
        // 5.5 / sqrt(1000) x 2
        {"Standard, all-lightweight", kStandard, 3, 1.0, 4.0, -0.3478505},
        // lightweight of no named class takes the all-lightweight limit, the smallest
        {"Standard, lightweight", kStandard, 4, 1.0, 4.0, -0.3478505},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ReleaseTensionLimitWithSteel(c.code, c.concreteType, c.lambda, c.fci),
                    c.expected, kTol)
            << c.what;
}

// The final tension limit of each rule by the edition's own table, with a hand case on each side
// of each bound the table sets: the 7th edition's 0.3 ksi of the severe-corrosion rule and 0.6
// ksi of the others; the 5th and 6th editions and the Standard Specifications bound neither.
TEST(AashtoStressLimits, FinalTensionLimitByTheEditionsTable) {
    constexpr CodeEdition k5th = CodeEdition::OfEdition(Edition::Lrfd5th);
    constexpr CodeEdition k6th = CodeEdition::OfEdition(Edition::Lrfd6th);
    constexpr CodeEdition k6th2013 = CodeEdition::OfEdition(Edition::Lrfd6th2013);
    constexpr CodeEdition k7th = CodeEdition::OfEdition(Edition::Lrfd7th);
    constexpr int kSevere = kFinalTensionSevereCorrosion;
    constexpr int kModerate = kFinalTensionModerateCorrosion;
    struct Case {
        const char* what;
        CodeEdition designCode;
        int rule;
        double coef, lambda, fc;
        double expected;  // ksi
    } const cases[] = {
        // 7th, severe: 0.0948 lambda sqrt(f'c) <= 0.3 ksi, reached at f'c (0.3 / 0.0948)^2 =
        // 10.014 ksi. -0.0948 sqrt(10) = -0.299784 inside; -0.0948 sqrt(12) = -0.328397 held.
        {"7th, severe, f'c 10", k7th, kSevere, -0.0948, 1.0, 10.0, -0.2997839},
        {"7th, severe, f'c 12", k7th, kSevere, -0.0948, 1.0, 12.0, -0.3},
        // -0.0948 sqrt(15) = -0.367155 held: 22 % over the bound before
        {"7th, severe, f'c 15", k7th, kSevere, -0.0948, 1.0, 15.0, -0.3},
        // lightweight: -0.0948 x 0.75 x sqrt(12) = -0.246298, inside
        {"7th, severe, lambda 0.75", k7th, kSevere, -0.0948, 0.75, 12.0, -0.2462976},
        // 7th, moderate: 0.19 lambda sqrt(f'c) <= 0.6 ksi, reached at (0.6 / 0.19)^2 = 9.972 ksi.
        // -0.19 sqrt(9.9) = -0.597821 inside; -0.19 sqrt(10) = -0.600833 held.
        {"7th, moderate, f'c 9.9", k7th, kModerate, -0.19, 1.0, 9.9, -0.5978210},
        {"7th, moderate, f'c 10", k7th, kModerate, -0.19, 1.0, 10.0, -0.6},
        // -0.19 x 0.75 x sqrt(6) = -0.349052
        {"7th, moderate, lambda 0.75", k7th, kModerate, -0.19, 0.75, 6.0, -0.3490523},
        // a coefficient entered: at most the 0.6 ksi no row of the table passes.
        // -0.15 sqrt(12) = -0.519615 inside; -0.2 sqrt(12) = -0.692820 held.
        {"7th, specified, inside", k7th, kFinalTensionSpecified, -0.15, 1.0, 12.0, -0.5196152},
        {"7th, specified, held", k7th, kFinalTensionSpecified, -0.2, 1.0, 12.0, -0.6},
        // earlier editions: no lambda and no bound: -0.0948 sqrt(12), -0.19 sqrt(12) = -0.658179
        {"5th, severe, f'c 12", k5th, kSevere, -0.0948, 1.0, 12.0, -0.3283970},
        {"6th, severe, f'c 12", k6th, kSevere, -0.0948, 1.0, 12.0, -0.3283970},
        {"6th 2013, severe, f'c 12", k6th2013, kSevere, -0.0948, 1.0, 12.0, -0.3283970},
        {"6th, moderate, f'c 12", k6th, kModerate, -0.19, 1.0, 12.0, -0.6581793},
        {"6th, lambda ignored", k6th, kModerate, -0.19, 0.75, 6.0, -0.4654031},
        // Standard Specifications Art. 9.15.2.2: 3 and 6 sqrt(f'c psi), no bound
        {"Standard, severe, f'c 12", kStandard, kSevere, -0.0948, 1.0, 12.0, -0.3283970},
        {"Standard, moderate, f'c 12", kStandard, kModerate, -0.19, 1.0, 12.0, -0.6581793},
    };
    for (const Case& c : cases) {
        const std::optional<double> bound =
            StressLimitTensionBound(kLimitFinalTensionAllLoads, c.rule, c.designCode);
        EXPECT_NEAR(FinalTensionLimit(c.coef, c.lambda, c.fc, c.designCode, bound), c.expected,
                    kTol)
            << c.what;
    }
}

TEST(AashtoStressLimits, FixedReleaseTensionLimit) {
    EXPECT_NEAR(FixedReleaseTensionLimit(4.0), -0.1896, kTol);  // -0.0948 x 2
    EXPECT_NEAR(FixedReleaseTensionLimit(5.0), -0.2, kTol);     // -0.211979 raised to -0.2
    EXPECT_EQ(FixedReleaseTensionLimit(0.0), 0.0);
}

TEST(AashtoStressLimits, TensionZoneForce) {
    // Top -0.3 ksi, bottom 2.7 ksi, h = 72 in: y = 0.3 / 3.0 x 72 = 7.2 in.
    // Within an 8 in flange 42 in wide: T = 0.5 x 0.3 x 7.2 x 42 = 45.36 kip.
    EXPECT_NEAR(TensionZoneForce(-0.3, 2.7, 72.0, 8.0, 42.0, 6.0), 45.36, kTol);
    // Flange 2.5 in: f1 = 0.3 x 4.7 / 7.2 = 0.195833 ksi; web 0.5 x 0.195833 x 4.7 x 6 = 2.76125,
    // flange 0.5 x (0.3 + 0.195833) x 2.5 x 42 = 26.03125: T = 28.7925 kip.
    EXPECT_NEAR(TensionZoneForce(-0.3, 2.7, 72.0, 2.5, 42.0, 6.0), 28.7925, kTol);
    // No stress at all: no zone, no division by zero.
    EXPECT_EQ(TensionZoneForce(0.0, 0.0, 72.0, 2.5, 42.0, 6.0), 0.0);
}

TEST(AashtoStressLimits, SplittingSteel) {
    EXPECT_NEAR(SplittingForce(1115.37), 44.6148, kTol);  // 0.04 x 1115.37
    struct Case {
        const char* what;
        CodeEdition code;
        int type;
        double h, width, cgEnd, expected;
        bool known;
    } const cases[] = {
        {"LRFD I-girder: h / 4", kLrfd, kSectionIGirder, 72.0, 42.0, 11.0, 18.0, true},
        {"LRFD channel: h / 4", kLrfd, kSectionChannel, 30.0, 60.0, 5.0, 7.5, true},
        {"LRFD decked bulb-tee: h / 4", kLrfd, kSectionDeckedBulbTee, 60.0, 72.0, 5.0, 15.0, true},
        {"LRFD box, h governs: 39 / 4", kLrfd, kSectionBoxBeam, 39.0, 48.0, 4.6, 9.75, true},
        {"LRFD U-beam, width governs: 48 / 4", kLrfd, kSectionUBeam, 60.0, 48.0, 4.6, 12.0, true},
        {"LRFD slab: width / 4", kLrfd, kSectionSlab, 18.0, 48.0, 3.0, 12.0, true},
        {"LRFD special section, the general rule: h / 4", kLrfd, kSectionSpecial, 72.0, 42.0, 11.0,
         18.0, true},
        {"LRFD unknown type: h / 4", kLrfd, 9, 72.0, 42.0, 11.0, 18.0, false},
        // d = 72 - 7.2 = 64.8 = 0.9 h, d / 4 = 16.2 = 0.225 h
        {"Standard, cg at 0.1 h", kStandard, kSectionIGirder, 72.0, 42.0, 7.2, 16.2, true},
        // d = 72 - 20 = 52 < 0.8 x 72 = 57.6: 57.6 / 4 = 14.4
        {"Standard, d held at 0.8 h", kStandard, kSectionIGirder, 72.0, 42.0, 20.0, 14.4, true},
    };
    for (const Case& c : cases) {
        bool known = !c.known;
        EXPECT_NEAR(SplittingZoneLength(c.code, c.type, c.h, c.width, c.cgEnd, known), c.expected,
                    kTol)
            << c.what;
        EXPECT_EQ(known, c.known) << c.what;
    }
}

TEST(AashtoStressLimits, HoldDownForceTakesTheAngleInDegrees) {
    // 1000 sin(1 degree) = 17.45241 kip (sin of 1 radian would be 841 kip).
    EXPECT_NEAR(HoldDownForce(1000.0, 1.0, 0.45), 17.45241, kTol);
    // One hold-down point at midspan takes both slopes.
    EXPECT_NEAR(HoldDownForce(1000.0, 1.0, 0.5), 34.90481, kTol);
    EXPECT_EQ(HoldDownForce(1000.0, 0.0, 0.4), 0.0);
}

}  // namespace
}  // namespace kordel::test
