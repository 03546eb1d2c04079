// Flexural resistance provisions against hand calculations with no document: the stress block
// (rectangular and flanged, positive and negative moment), the strand stress the development
// lengths take, phi from the net tensile strain, the cracking moments and the factor k.
//
// Hand calculations: alpha1 = 0.85 below 10 ksi; beta1 = 0.85 - 0.05 (f'c - 4), 0.65 at least;
// k = 0.28 (low-relaxation). phi under LRFD from the net tensile strain et = 0.003 (dt / c - 1):
// with CL = 0.6 and TL = 0.375 the limits are ecl = 0.002 and etl = 0.005,
// phi = 0.75 + 0.25 (et - ecl) / (etl - ecl) within 0.75 to 1.0 (0.15 and 0.9 for a reinforced
// section). Moments in k-ft (in-kip / 12). Values are worked to seven significant digits.
#include "engine/checks/aashto_flexure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/model_materials.h"

namespace kordel::test {
namespace {

// ---- Positive moment -----------------------------------------------------------------------

// 0.5 in strands (fpu 270 ksi, k 0.28), bars fy 60 ksi, girder concrete f'c 5 ksi
// (alpha1 0.85, beta1 0.80), 8 in web, section depth 40 in.
FlexureSection Girder(double Aps, double dp, double As, double ds, double b, double hf) {
    FlexureSection s;
    s.Aps = Aps;
    s.dp = dp;
    s.fpu = 270;
    s.k = 0.28;
    s.As = As;
    s.ds = ds;
    s.fy = 60;
    s.fc = 5;
    s.alpha1 = 0.85;
    s.beta1 = 0.80;
    s.b = b;
    s.hf = hf;
    s.bw = 8;
    s.h = 40;
    return s;
}

FlexurePhiRule Lrfd(bool oldEdition = false, double CL = 0.6, double TL = 0.375) {
    FlexurePhiRule rule;
    rule.designCode = CodeEdition::OfEdition(oldEdition ? Edition::Lrfd5th : Edition::Lrfd6th);
    rule.phiDefault = 1.0;
    rule.cdtCompression = CL;
    rule.cdtTension = TL;
    return rule;
}

FlexurePhiRule Standard() {
    FlexurePhiRule rule = Lrfd();
    rule.designCode = CodeEdition::OfEdition(Edition::StandardSpecs);
    return rule;
}

struct PositiveCase {
    const char* name;
    FlexureSection s;
    FlexurePhiRule rule;
    double c, a, fps, phi, phiMn, MrCmp, Mr, de;
};

TEST(AashtoFlexureTest, PositiveMomentAgainstHandCalculations) {
    const PositiveCase cases[] = {
        // 20 strands, Aps = 3.06 in2 at dp = 36 in, 48 x 6 in flange. k Aps fpu / dp =
        // 0.28 x 826.2 / 36 = 6.426; alpha1 f'c beta1 b = 3.4 x 48 = 163.2;
        // c = 826.2 / 169.626 = 4.870716, a = 3.896572 < hf: rectangular.
        // fps = 270 (1 - 0.28 x 4.870716 / 36) = 259.7715; et = 0.019 -> phi = 1.0;
        // phi Mn = 3.06 x 259.7715 (36 - 1.948286) / 12 = 2255.644;
        // MrCmp = (0.36 x 0.8 - 0.08 x 0.64 = 0.2368) x 5 x 48 x 36^2 / 12 = 6137.856;
        // LRFD: Mr = phi Mn; de = dp.
        {"rectangular, strands only, LRFD", Girder(3.06, 36, 0, 0, 48, 6), Lrfd(), 4.870716,
         3.896572, 259.7715, 1.0, 2255.644, 6137.856, 2255.644, 36},
        // 24 strands, Aps = 3.672 in2 at 36 in, under a 48 x 2 in flange: rectangular a =
        // 0.8 x 991.44 / (163.2 + 7.7112) = 4.640726 > hf: flanged. Overhangs 0.85 x 5 x 40 x 2
        // = 340 kip; c = (991.44 - 340) / (27.2 + 7.7112) = 18.65991, a = 14.92793;
        // fps = 270 (1 - 0.28 x 18.65991 / 36) = 230.8142; et = 0.003 (36 / 18.65991 - 1)
        // = 0.0027878: phi = 0.75 + 0.25 x 0.0007878 / 0.003 = 0.815651 (a rule linear in c/dt
        // would give 0.75 + 0.25 (0.6 - 0.51833) / 0.225 = 0.840741);
        // phi Mn = 0.815651 [340 (7.463966 - 1) + 3.672 x 230.8142 (36 - 7.463966)] / 12
        // = 1793.307; MrCmp = [340 (36 - 1) + 0.2368 x 5 x 8 x 36^2] / 12 = 2014.643.
        {"flanged, transition, LRFD 6th", Girder(3.672, 36, 0, 0, 48, 2), Lrfd(), 18.65991,
         14.92793, 230.8142, 0.815651, 1793.307, 2014.643, 1793.307, 36},
        // The same under limits CL = 0.5, TL = 0.3 (ecl = 0.003, etl = 0.007): et = 0.0027878
        // is compression-controlled, phi = 0.75; phi Mn = 1793.307 x 0.75 / 0.815651 = 1648.966.
        {"flanged, other strain limits, new edition", Girder(3.672, 36, 0, 0, 48, 2),
         Lrfd(false, 0.5, 0.3), 18.65991, 14.92793, 230.8142, 0.75, 1648.966, 2014.643, 1648.966,
         36},
        // The older editions keep their own line whatever CL and TL:
        // phi = 0.583 + 0.25 (36 / 18.65991 - 1) = 0.815317;
        // phi Mn = 1793.307 x 0.815317 / 0.815651 = 1792.574.
        {"flanged, old edition ignores CL and TL", Girder(3.672, 36, 0, 0, 48, 2),
         Lrfd(true, 0.5, 0.3), 18.65991, 14.92793, 230.8142, 0.815317, 1792.574, 2014.643, 1792.574,
         36},
        // Strands and 2 in2 of bars at ds = 38 in, 48 x 3 in flange. With the bars at fy:
        // T = 120 + 1652.4, flanged (overhangs 0.85 x 5 x 40 x 3 = 510 kip), c = 1262.4 / (27.2
        // + 12.852) = 31.51903, beyond 0.6 ds = 22.8 in, where the bars' strain 0.003 (38 /
        // 31.51903 - 1) = 0.000617 is far short of yield: fs from the strains. With As Es 0.003
        // = 174 kip, rectangular: 176.052 c^2 + (174 - 1652.4) c - 174 x 38 = 0, c = 11.62753,
        // a = 9.302 > hf: flanged, 40.052 c^2 + (510 + 174 - 1652.4) c - 6612 = 0:
        // c = 29.73117, a = 23.78494; fs = 87 (38 / 29.73117 - 1) = 24.19643 ksi;
        // fps = 270 (1 - 0.28 x 29.73117 / 36) = 207.5645; check: 48.393 + 1270.295 = 510 +
        // 27.2 x 29.73117; et = 0.00063 < 0.002: phi 0.75;
        // phi Mn = 0.75 [510 (11.89247 - 1.5) + 48.39286 (38 - 11.89247)
        //   + 6.12 x 207.5645 (36 - 11.89247)] / 12 = 2324.203 (2368.107 with the bars at fy);
        // MrCmp = [510 (36 - 1.5) + 0.2368 x 5 x 8 x 1296] / 12 = 2489.226;
        // de = (48.39286 x 38 + 1270.295 x 36) / 1318.688 = 36.07340.
        {"flanged with bars beyond c/ds = 0.6, compression-controlled",
         Girder(6.12, 36, 2.0, 38, 48, 3), Lrfd(), 29.73117, 23.78494, 207.5645, 0.75, 2324.203,
         2489.226, 2324.203, 36.07340},
        // Bars below the strands: 2 in2 of strands at dp = 30 in and 1 in2 of bars at ds = 34 in,
        // b = 12 in, a deep flange: c = (60 + 540) / (40.8 + 0.28 x 540 / 30) = 600 / 45.84
        // = 13.08901 in (c / ds = 0.385: the bars yield), a = 10.47120 in; fps = 270 (1 - 0.28 x
        // 13.08901 / 30) = 237.0157. phi at the extreme tension steel, the bars:
        // et = 0.003 (34 / 13.08901 - 1) = 0.0047928, phi = 0.75 + 0.25 x 0.0027928 / 0.003
        // = 0.982733 (at the strands' depth et = 0.003876 would give 0.906333);
        // phi Mn = 0.982733 [60 (34 - 5.235602) + 474.0314 (30 - 5.235602)] / 12
        // = 0.982733 x 1122.081 = 1102.706 (1016.979 by dp); MrCmp = 0.2368 x 5 x 12 x 900 / 12
        // = 1065.6, no cap under LRFD; de = (2040 + 14220.94) / 534.0314 = 30.44941.
        {"bars below the strands: dt = ds", Girder(2, 30, 1, 34, 12, 40), Lrfd(), 13.08901,
         10.47120, 237.0157, 0.982733, 1102.706, 1065.6, 1102.706, 30.44941},
        // Standard Specifications: phi stays phi_f = 1.0 and the maximum-reinforcement moment
        // caps Mr: phi Mn = 2324.203 / 0.75 = 3098.938 > 2489.226.
        {"flanged, Standard Specifications capped", Girder(6.12, 36, 2.0, 38, 48, 3), Standard(),
         29.73117, 23.78494, 207.5645, 1.0, 3098.938, 2489.226, 2489.226, 36.07340},
        // Standard, rectangular (a deep flange), 40 strands at 30 in, b = 20 in: c = 1652.4 /
        // (68 + 15.4224) = 19.80763, a = 15.84610 < 40; fps = 270 (1 - 0.28 x 19.80763 / 30)
        // = 220.0848; phi Mn = 6.12 x 220.0848 (30 - 7.923052) / 12 = 2477.988;
        // MrCmp = 0.2368 x 5 x 20 x 900 / 12 = 1776.0 caps Mr.
        {"rectangular, Standard Specifications capped", Girder(6.12, 30, 0, 0, 20, 40), Standard(),
         19.80763, 15.84610, 220.0848, 1.0, 2477.988, 1776.0, 1776.0, 30},
        // A station whose factored moment is negative: no strand counted (Aps = 0, and here
        // dp = 0 as well: the strand term is left out, not 0/0), 1 in2 of upper bars at
        // ds = 35 in from the bottom against a 20 in bottom flange: c = 60 / 68 = 0.8823529,
        // a = 0.7058824; fps = 0; bars alone are reinforced concrete, dt = ds: et = 0.116,
        // tension-controlled, 0.9 (not the prestressed 1.0);
        // phi Mn = 0.9 x 60 (35 - 0.3529412) / 12 = 0.9 x 173.2353 = 155.9118; MrCmp = 0
        // (dp = 0); de = ds.
        {"no strand counted, bars only: reinforced", Girder(0, 0, 1.0, 35, 20, 6), Lrfd(),
         0.8823529, 0.7058824, 0, 0.9, 155.9118, 0, 155.9118, 35},
        // No steel: c = 0, phi Mn = 0 (tension-controlled phi 1.0), de = 0.
        {"no steel", Girder(0, 30, 0, 0, 48, 6), Lrfd(), 0, 0, 0, 1.0, 0, 4262.4, 0, 0},
    };
    for (const PositiveCase& k : cases) {
        const FlexureSectionStrength r = PositiveMomentStrength(k.s, k.rule);
        EXPECT_NEAR(r.c, k.c, 1e-5) << k.name;
        EXPECT_NEAR(r.a, k.a, 1e-5) << k.name;
        EXPECT_NEAR(r.fps, k.fps, 1e-4) << k.name;
        EXPECT_NEAR(r.phi, k.phi, 1e-6) << k.name;
        EXPECT_NEAR(r.phiMn, k.phiMn, 2e-3) << k.name;
        EXPECT_NEAR(r.MrCmp, k.MrCmp, 1e-3) << k.name;
        EXPECT_NEAR(r.Mr, k.Mr, 2e-3) << k.name;
        EXPECT_NEAR(r.de, k.de, 1e-5) << k.name;
        EXPECT_NEAR(r.cde, k.de != 0 ? k.c / k.de : 0.0, 1e-6) << k.name;
    }
}

TEST(AashtoFlexureTest, NeutralAxisStaysWithinTheSection) {
    // 60 strands (9.18 in2) at dp = 30 in under a 24 x 3 in flange of a 40 in section: the
    // flanged c = (2478.6 - 204) / (27.2 + 23.1336) = 45.19 in would pass the bottom of the
    // section; it is held at h = 40 in, a = 32 in, fps = 270 (1 - 0.28 x 40 / 30) = 169.2 ksi.
    const FlexureSectionStrength r = PositiveMomentStrength(Girder(9.18, 30, 0, 0, 24, 3), Lrfd());
    EXPECT_EQ(r.c, 40.0);
    EXPECT_NEAR(r.a, 32.0, 1e-12);
    EXPECT_NEAR(r.fps, 169.2, 1e-9);
    EXPECT_EQ(r.phi, 0.75);
}

// The strand stress the development lengths take: the strands alone in the stress block of the
// section's strength, the flange overhangs without beta1 and the section flanged where a > hf, as
// in every edition the program offers. The LRFD editions before the 4th put beta1 on the
// overhangs and tested c against hf; their values are written beside each case to
// show what the estimate gave when it followed them.
TEST(AashtoFlexureTest, StrandStressForTheDevelopmentLengths) {
    struct Case {
        const char* name;
        FlexureSection s;
        double fps;  // ksi
    };
    // A bare girder in handling: 42 x 2 in top flange, 6 in web, no bound on c.
    FlexureSection bare = Girder(4, 65, 0, 0, 42, 2);
    bare.bw = 6;
    bare.h = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // 24 strands at dp = 36 in under a 48 x 2 in flange. Rectangular c = 991.44 / (163.2 +
        // 7.7112) = 5.800907, a = 4.640726 > hf: flanged. Overhangs 0.85 x 5 x 40 x 2 = 340 kip;
        // c = 651.44 / 34.9112 = 18.65991; fps = 270 (1 - 0.28 x 18.65991 / 36) = 230.8142, the
        // fps of the section's strength. (With 0.85 beta1 on the overhangs, 272 kip:
        // c = 20.60771, fps = 226.7238.)
        {"flanged", Girder(3.672, 36, 0, 0, 48, 2), 230.8142},
        // hf = 5 in lies between a = 4.640726 and c = 5.800907: rectangular, fps = 270 (1 - 0.28
        // x 5.800907 / 36) = 257.8181. (Tested on c and with beta1: c = (991.44 - 680) /
        // 34.9112 = 8.920919, fps = 251.2661.)
        {"a within the flange, c below it", Girder(3.672, 36, 0, 0, 48, 5), 257.8181},
        // Bare girder, 4 in2 at dp = 65 in: rectangular c = 1080 / (115.6 + 4.652308) = 8.981,
        // a = 7.185 > 2: overhangs 0.85 x 5 x 36 x 2 = 306 kip; c = 774 / (20.4 + 4.652308)
        // = 30.89536; fps = 270 (1 - 0.28 x 30.89536 / 65) = 234.0663. (With beta1: 244.8 kip,
        // c = 33.33825, fps = 231.2251.)
        {"bare girder, no bound on c", bare, 234.0663},
        // 60 strands at 30 in under a 24 x 3 in flange: the flanged c = 45.19 in would pass the
        // section's depth; held at h = 40 in, fps = 270 (1 - 0.28 x 40 / 30) = 169.2.
        {"neutral axis held at h", Girder(9.18, 30, 0, 0, 24, 3), 169.2},
        // No developed strand, or no strand depth: fpu, the development lengths of fps = fpu.
        {"no strand", Girder(0, 36, 0, 0, 48, 2), 270.0},
        {"no strand depth", Girder(3.672, 0, 0, 0, 48, 2), 270.0},
    };
    for (const Case& k : cases) EXPECT_NEAR(DevelopmentStrandStress(k.s), k.fps, 1e-4) << k.name;
}

// ---- Negative moment -----------------------------------------------------------------------

// Deck bars fy 60 ksi against the bottom flange of a girder of f'c 6 ksi (alpha1 0.85,
// beta1 0.75), 26 in wide, 6 in web, composite height 80 in.
FlexureSection Pier(double As, double ds, double hf) {
    FlexureSection s;
    s.As = As;
    s.ds = ds;
    s.fy = 60;
    s.fc = 6;
    s.alpha1 = 0.85;
    s.beta1 = 0.75;
    s.b = 26;
    s.hf = hf;
    s.bw = 6;
    s.h = 80;
    return s;
}

// Piers treated as reinforced: a section with strands in tension is reinforced too (bars alone
// are reinforced whatever the rule).
FlexurePhiRule ReinforcedPier(bool oldEdition) {
    FlexurePhiRule rule = Lrfd(oldEdition);
    rule.strandsAsReinforced = true;
    return rule;
}

struct NegativeCase {
    const char* name;
    FlexureSection s;
    FlexurePhiRule rule;
    double c, a, phi, phiMn;
    double fs = 60;  // ksi
};

// The section is flanged where a = beta1 c of the rectangular block exceeds hf, as for positive
// moment: with the overhangs carrying no beta1, a test on c made the band hf < c < hf / beta1
// flanged with less compression than the rectangular block (here, with bw 6 < (1 - beta1) b =
// 6.5 in, a negative c). On this flange (hf 10.5 in) the band is As 17.40 to 23.20 in2.
// The deck bars alone are in tension: reinforced concrete whatever the rule, phi 0.9
// tension-controlled (et >= 0.005), 0.75 + 0.15 (et - 0.002) / 0.003 in the transition, 0.75
// compression-controlled (et <= 0.002).
TEST(AashtoFlexureTest, NegativeMomentAgainstHandCalculations) {
    const NegativeCase cases[] = {
        // 12 in2 at ds = 76 in, hf = 10.5 in: c = 720 / (0.85 x 6 x 0.75 x 26 = 99.45)
        // = 7.239819, a = 5.429864 < hf: rectangular; et = 0.0285 -> 0.9;
        // Mn = 720 (76 - 2.714932) / 12 = 4397.104, phi Mn = 3957.394.
        {"rectangular", Pier(12, 76, 10.5), Lrfd(), 7.239819, 5.429864, 0.9, 3957.394},
        // hf = 6 in: c = 7.24 > hf but a = 5.43 < hf: rectangular, as above. (Tested on c:
        // flanged, c = (720 - 612) / 22.95 = 4.705882, Mn = 4391.118.)
        {"c beyond hf, a within", Pier(12, 76, 6), Lrfd(), 7.239819, 5.429864, 0.9, 3957.394},
        // 40 #6 (17.6 in2), in the band: c = 1056 / 99.45 = 10.618401 > hf, a = 7.963801 < hf:
        // rectangular; Mn = 1056 (76 - 3.981900) / 12 = 6337.593. (Tested on c: c = (1056 -
        // 1071) / 22.95 = -0.65, Mn = 6219.)
        {"the band between hf and hf / beta1", Pier(17.6, 76, 10.5), Lrfd(), 10.618401, 7.963801,
         0.9, 0.9 * 6337.593},
        // 30 #8 (23.7 in2): a = 1422 / (0.85 x 6 x 26) = 10.72 > hf: flanged. Overhangs 0.85 x 6
        // x 20 x 10.5 = 1071 kip; c = (1422 - 1071) / (0.85 x 6 x 0.75 x 6 = 22.95) = 15.294118,
        // a = 11.470588; et = 0.0119 -> 0.9; Mn = [1071 (5.735294 - 5.25) + 1422 (76 -
        // 5.735294)] / 12 = 8369.680.
        {"flanged", Pier(23.7, 76, 10.5), Lrfd(), 15.294118, 11.470588, 0.9, 0.9 * 8369.680},
        // Little deck steel, 10 #4 (2 in2): c = 120 / 99.45 = 1.206637, a = 0.904977;
        // Mn = 120 (76 - 0.452489) / 12 = 755.475.
        {"little deck steel", Pier(2, 76, 10.5), Lrfd(), 1.206637, 0.904977, 0.9, 0.9 * 755.475},
        // The bars may be taken at fy while c/ds <= 0.6 (c <= 45.6 in here); beyond, fs comes
        // from the strains of the block, Es 0.003 (ds - c) / c with Es = 29000 ksi, and c from
        // the equilibrium 22.95 c^2 + (1071 + 87 As) c - 87 As x 76 = 0 of the flanged block.
        // Just short of the limit, 35 in2: c = (2100 - 1071) / 22.95 = 44.836601 (c/ds 0.590),
        // fs = fy, a = 33.627451; et = 0.003 (76 / 44.836601 - 1) = 0.0020851: phi = 0.75 +
        // 0.15 x 0.0000851 / 0.003 = 0.7542566;
        // Mn = [1071 (16.813725 - 5.25) + 2100 (76 - 16.813725)] / 12 = 11389.661.
        {"c/ds just below 0.6, bars at fy", Pier(35, 76, 10.5), Lrfd(), 44.836601, 33.627451,
         0.7542566, 0.7542566 * 11389.661},
        // 36 in2: at fy c = 47.45 > 45.6, at the strains c = 45.23 < 45.6 (Grade 60 yields at
        // 0.00207, beyond the 0.002 of c/ds = 0.6): the block stands at the limit, c = 45.6,
        // a = 34.2, and the bars take what balances it, fs = (1071 + 22.95 x 45.6) / 36 =
        // 58.820 ksi, between Es 0.002 = 58 and fy. phi 0.75 (et = 0.002);
        // Mn = [1071 (17.1 - 5.25) + 36 x 58.82 (76 - 17.1)] / 12 = 11451.107.
        {"c/ds at 0.6, bars between Es 0.002 and fy", Pier(36, 76, 10.5), Lrfd(), 45.6, 34.2, 0.75,
         0.75 * 11451.107, 58.82},
        // Just beyond, 37 in2: 22.95 c^2 + 4290 c - 244644 = 0, c = 45.803311 (c/ds 0.603),
        // a = 34.352483, fs = 87 (76 / 45.803311 - 1) = 57.356378; phi 0.75;
        // Mn = [1071 (17.176241 - 5.25) + 2122.186 (76 - 17.176241)] / 12 = 11467.330.
        {"c/ds just beyond 0.6, fs from the strains", Pier(37, 76, 10.5), Lrfd(), 45.803311,
         34.352483, 0.75, 0.75 * 11467.330, 57.356378},
        // Much deck steel, 40 in2: at fy c = (2400 - 1071) / 22.95 = 57.91 in, c/ds 0.76 (Mr
        // 9244.8 k-ft with fs = fy). From the strains: 22.95 c^2 + 4551 c - 264480 = 0,
        // c = 46.983072, a = 35.237304, fs = 87 (76 / 46.983072 - 1) = 53.731538 ksi;
        // et = 0.00185 < 0.002: phi 0.75; Mn = [1071 (17.618652 - 5.25) + 2149.262 (76 -
        // 17.618652)] / 12 = 11560.301; Mr = 8670.226.
        {"much deck steel", Pier(40, 76, 10.5), Lrfd(), 46.983072, 35.237304, 0.75,
         0.75 * 11560.301, 53.731538},
        // 60 #11, 93.6 in2: at fy c = (5616 - 1071) / 22.95 = 198 in, beyond the 80 in height
        // and ds itself (the height held it, Mr 17,803). From the strains: 22.95 c^2 + 9214.2 c
        // - 618883.2 = 0, c = 58.610223 < ds, a = 43.957667, fs = 25.813084 ksi; phi 0.75;
        // Mn = [1071 (21.978834 - 5.25) + 2416.105 (76 - 21.978834)] / 12 = 12369.781.
        {"c beyond ds with the bars at fy", Pier(93.6, 76, 10.5), Lrfd(), 58.610223, 43.957667,
         0.75, 0.75 * 12369.781, 25.813084},
        // Old edition: 0.65 + 0.15 (76 / 7.24 - 1) is held at 0.9, with the rule for piers
        // treated as reinforced or without it.
        {"old edition, held at 0.9", Pier(12, 76, 10.5), Lrfd(true), 7.239819, 5.429864, 0.9,
         3957.394},
        {"old edition, piers as reinforced", Pier(12, 76, 10.5), ReinforcedPier(true), 7.239819,
         5.429864, 0.9, 3957.394},
        // 35 in2 at ds = 40 in, hf 30: c = 2100 / 99.45 = 21.11614, a = 15.83710;
        // et = 0.003 (40 / 21.11614 - 1) = 0.0026829: phi = 0.75 + 0.15 x 0.0006829 / 0.003
        // = 0.784143 (old edition 0.65 + 0.15 (40 / 21.11614 - 1), the same);
        // phi Mn = 0.784143 x 2100 (40 - 7.918552) / 12 = 4402.377.
        {"transition", Pier(35, 40, 30), Lrfd(), 21.11614, 15.83710, 0.784143, 4402.377},
        {"transition, old edition", Pier(35, 40, 30), Lrfd(true), 21.11614, 15.83710, 0.784143,
         4402.377},
        {"transition, piers as reinforced", Pier(35, 40, 30), ReinforcedPier(false), 21.11614,
         15.83710, 0.784143, 4402.377},
    };
    for (const NegativeCase& k : cases) {
        const FlexureSectionStrength r = NegativeMomentStrength(k.s, k.rule);
        EXPECT_NEAR(r.c, k.c, 1e-5) << k.name;
        EXPECT_NEAR(r.a, k.a, 1e-5) << k.name;
        EXPECT_NEAR(r.phi, k.phi, 1e-6) << k.name;
        EXPECT_NEAR(r.phiMn, k.phiMn, 2e-3) << k.name;
        EXPECT_EQ(r.Mr, r.phiMn) << k.name << ": no cap for negative moment";
        EXPECT_EQ(r.MrCmp, 0.0) << k.name;
        EXPECT_EQ(r.de, k.s.ds) << k.name;
        EXPECT_EQ(r.fps, 0.0) << k.name;
        EXPECT_NEAR(r.fs, k.fs, 1e-5) << k.name;
        EXPECT_LT(r.c, k.s.ds) << k.name;
    }
    // Under the Standard Specifications the deck bars alone are reinforced concrete, 0.90
    // whatever the design's phi for flexure of a prestressed member (1.0) and whatever the rule
    // says of piers; no cap applies either: Mr = 0.9 x 4397.104 = 3957.394.
    for (const bool piersReinforced : {false, true}) {
        FlexurePhiRule standard = Standard();
        standard.phiDefault = 1.0;
        standard.strandsAsReinforced = piersReinforced;
        const FlexureSectionStrength r = NegativeMomentStrength(Pier(12, 76, 10.5), standard);
        EXPECT_EQ(r.phi, 0.9) << piersReinforced;
        EXPECT_NEAR(r.Mr, 3957.394, 2e-3) << piersReinforced;
    }
    // No deck bars: nothing to resist, de and c/de 0.
    const FlexureSectionStrength none = NegativeMomentStrength(Pier(0, 76, 10.5), Lrfd());
    EXPECT_EQ(none.c, 0.0);
    EXPECT_EQ(none.Mr, 0.0);
    EXPECT_EQ(none.de, 0.0);
    EXPECT_EQ(none.cde, 0.0);
}

// Over the whole band of deck steel, the negative block's c and a are never negative and never
// below those of the rectangular block with the same force, and Mn grows with the steel.
TEST(AashtoFlexureTest, NegativeMomentBlockIsMonotonicInTheSteel) {
    double lastMn = 0;
    for (double As = 0; As <= 60; As += 0.1) {
        const FlexureSection s = Pier(As, 76, 10.5);
        const FlexureSectionStrength r = NegativeMomentStrength(s, Lrfd());
        EXPECT_GE(r.c, 0.0) << As;
        EXPECT_GE(r.a, 0.0) << As;
        EXPECT_GE(r.c, std::min(As * 60 / 99.45, 80.0) - 1e-9) << As;
        const double Mn = r.phiMn / r.phi;
        EXPECT_GE(Mn, lastMn - 1e-9) << As;
        lastMn = Mn;
    }
}

// The steel of balanced strain conditions of a reinforced section (Standard Specifications
// 8.16.3): the bars at ds = 76 in yield as the concrete crushes, cb = 87 / (87 + fy) ds (0.003 x
// Es = 87 ksi), and As,b fy balances the block of depth beta1 cb; a section may hold 0.75 As,b.
// Pier(): b 26 in, bw 6 in, f'c 6 ksi, beta1 0.75; the same flange at f'c 4 ksi, beta1 0.85.
TEST(AashtoFlexureTest, BalancedSteelOfAReinforcedSection) {
    FlexureSection fc4 = Pier(0, 76, 10.5);
    fc4.fc = 4;
    fc4.beta1 = 0.85;
    FlexureSection deepFlange = fc4;
    deepFlange.hf = 40;
    FlexureSection grade75 = deepFlange;
    grade75.fy = 75;
    FlexureSection noDepth = fc4;
    noDepth.ds = 0;
    FlexureSection noFy = fc4;
    noFy.fy = 0;
    struct Case {
        const char* name;
        FlexureSection s;
        double Asb;  // in2
    } const cases[] = {
        // cb = 87 / 147 x 76 = 44.979592, ab = 0.85 cb = 38.232653 > hf 10.5: flanged,
        // C = 0.85 x 4 (38.232653 x 6 + 20 x 10.5) = 1493.946122 kip, As,b = 24.899102 in2
        // (Eq. 8-22: rho_b b d); 0.75 As,b = 18.674 in2.
        {"f'c 4, flanged", fc4, 24.899102},
        // f'c 6, beta1 0.75: ab = 33.734694, C = 0.85 x 6 (33.734694 x 6 + 210) = 2103.281633,
        // As,b = 35.054694 in2; 0.75 As,b = 26.291 in2.
        {"f'c 6, flanged", Pier(0, 76, 10.5), 35.054694},
        // hf 40 > ab: rectangular, C = 0.85 x 4 x 38.232653 x 26 = 3379.766531, As,b = 56.329442
        // (Eq. 8-18: rho_b = 0.85 x 0.85 x 4 / 60 x 87 / 147 = 0.0285067, x 26 x 76).
        {"rectangular", deepFlange, 56.329442},
        // Grade 75: cb = 87 / 162 x 76 = 40.814815, ab = 34.692593, C = 0.85 x 4 x 34.692593 x 26
        // = 3066.825, As,b = 40.891 in2.
        {"grade 75", grade75, 40.891},
        {"no depth to the bars", noDepth, 0.0},
        {"no fy", noFy, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(BalancedSteelArea(c.s), c.Asb, 1e-3) << c.name;

    // The share As / As,b on each side of 0.75 at f'c 4 ksi (As,b 24.899102 in2): 11 #11
    // (17.16 in2) 0.689, 12 #11 (18.72 in2) 0.7518, 15 #11 (23.4 in2) 0.940, 40 #11 (62.4 in2)
    // 2.506; the f'c 6 section's 12 in2 0.342.
    struct Share {
        double As, fc, beta1, share;
    } const shares[] = {{17.16, 4, 0.85, 0.689182},
                        {18.72, 4, 0.85, 0.751834},
                        {23.4, 4, 0.85, 0.939793},
                        {62.4, 4, 0.85, 2.506115},
                        {12.0, 6, 0.75, 0.342322}};
    for (const Share& k : shares) {
        FlexureSection s = Pier(k.As, 76, 10.5);
        s.fc = k.fc;
        s.beta1 = k.beta1;
        EXPECT_NEAR(BalancedSteelShare(s), k.share, 1e-5) << k.As;
        EXPECT_EQ(BalancedSteelShare(s) > kReinforcedMaxBalancedShare, k.share > 0.75) << k.As;
    }
    EXPECT_EQ(BalancedSteelShare(noDepth), 0.0);
}

TEST(AashtoFlexureTest, ZeroStrengthsAndWidthsGiveNumbers) {
    // A damaged design (a strength, a width or a depth of 0) must leave numbers, not NaN.
    struct Case {
        const char* name;
        FlexureSection s;
    };
    FlexureSection noFc = Girder(3.06, 36, 1, 38, 48, 6);
    noFc.fc = 0;
    FlexureSection noWidth = Girder(3.06, 36, 1, 38, 0, 6);
    noWidth.bw = 0;
    FlexureSection noDepth = Girder(3.06, 0, 0, 0, 48, 6);
    FlexureSection noBeta = Girder(3.06, 36, 0, 0, 48, 6);
    noBeta.beta1 = 0;
    const Case cases[] = {{"f'c 0", noFc},
                          {"widths 0", noWidth},
                          {"dp 0 with strands", noDepth},
                          {"beta1 0", noBeta}};
    for (const Case& k : cases) {
        for (const FlexureSectionStrength& r :
             {PositiveMomentStrength(k.s, Lrfd()), NegativeMomentStrength(k.s, Lrfd())}) {
            for (double v : {r.c, r.a, r.fps, r.phi, r.phiMn, r.MrCmp, r.Mr, r.de, r.cde}) {
                EXPECT_TRUE(std::isfinite(v)) << k.name;
            }
        }
        EXPECT_TRUE(std::isfinite(DevelopmentStrandStress(k.s))) << k.name;
    }
}

TEST(AashtoFlexureTest, CrackingMomentOfThe6thEditionPositiveMoment) {
    // 1.0 [(1.1 x 3 + 1.6 x 0.6) 20000 / 12 - (20000 / 15000 - 1) 2400] = 7100 - 800 = 6300;
    // gamma3 0.67 scales it: 4221.
    EXPECT_NEAR(CrackingMomentNew(3, 0.6, 20000, 15000, 2400, 1.6, 1.1, 1.0), 6300, 1e-9);
    EXPECT_NEAR(CrackingMomentNew(3, 0.6, 20000, 15000, 2400, 1.6, 1.1, 0.67), 4221, 1e-9);
    // A non-composite modulus of 0 leaves the dead-load term out instead of dividing by it.
    EXPECT_NEAR(CrackingMomentNew(3, 0.6, 20000, 0, 2400, 1.6, 1.1, 1.0), 7100, 1e-9);
}

// The minimum reinforcement of each edition, on each side of its floor (k-ft):
//   LRFD 6th and later: the lesser of Mcr and 1.33 Mu;
//   LRFD 5th: the lesser of 1.2 Mcr and 1.33 Mu;
//   Standard Specifications: 1.2 Mcr, waived with a third more steel than Mu requires (taken as
//   Mr at least 1.33 Mu): the lesser of the two as well.
TEST(AashtoFlexureTest, MinimumReinforcementByEdition) {
    const CodeEdition lrfd6 = CodeEdition::OfEdition(Edition::Lrfd6th);
    const CodeEdition lrfd7 = CodeEdition::OfEdition(Edition::Lrfd7th);
    const CodeEdition lrfd5 = CodeEdition::OfEdition(Edition::Lrfd5th);
    const CodeEdition standard = CodeEdition::OfEdition(Edition::StandardSpecs);
    const struct {
        const char* name;
        CodeEdition code;
        double Mr, Mu, Mcr;
        bool meets;
    } cases[] = {
        // Mu 100, Mcr 100: 6th and 7th min(100, 133) = 100.
        {"6th, at Mcr", lrfd6, 100, 100, 100, true},
        {"6th, below Mcr", lrfd6, 99.9, 100, 100, false},
        {"7th, below Mcr", lrfd7, 99.9, 100, 100, false},
        // 6th, Mcr 200: 1.33 Mu = 133 governs.
        {"6th, at 1.33 Mu", lrfd6, 133, 100, 200, true},
        {"6th, below 1.33 Mu", lrfd6, 132.9, 100, 200, false},
        // 5th, Mcr 100: min(1.2 x 100 = 120, 133) = 120.
        {"5th, at 1.2 Mcr", lrfd5, 120, 100, 100, true},
        {"5th, below 1.2 Mcr, above Mcr", lrfd5, 119.9, 100, 100, false},
        // 5th, Mcr 120: min(144, 133) = 133.
        {"5th, at 1.33 Mu below 1.2 Mcr", lrfd5, 133, 100, 120, true},
        {"5th, below 1.33 Mu", lrfd5, 132.9, 100, 120, false},
        // Standard Specifications: 1.2 Mcr = 120; with Mcr 120 (144) the waiver at 1.33 Mu.
        {"Standard, at 1.2 Mcr", standard, 120, 100, 100, true},
        {"Standard, below 1.2 Mcr", standard, 119.9, 100, 100, false},
        {"Standard, waived at 1.33 Mu below 1.2 Mcr", standard, 133, 100, 120, true},
        {"Standard, below 1.2 Mcr and 1.33 Mu", standard, 132.9, 100, 120, false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(MeetsMinimumReinforcement(k.code, k.Mr, k.Mu, k.Mcr), k.meets) << k.name;
}

// The cracking moment of a fibre counts each load once: a load on the section whose modulus takes
// the rest of the moment leaves nothing of its moment, a moment that leaves the fibre unstressed
// counts whole, and gamma2 scales the prestress alone, never a load's stress. Factors
// gamma1 1.6, gamma2 1.1; moments k-ft in the direction checked.
TEST(AashtoFlexureTest, CrackingMomentAtFibreCountsEachLoadOnce) {
    struct Case {
        const char* name;
        CrackingFibre fibre;
        double gamma3;
        double standard, lrfd5, lrfd6;  // k-ft, by hand
    };
    const Case cases[] = {
        // The deck top over a pier: 440 k-ft of composite loads hogging on S = 60000 in3 leave
        // -440 x 12 / 60000 = -0.088 ksi; fr 0.5: 440 + (-0.088 + 0.5) 5000 = 2500 = fr S / 12
        // (taking the dead moment off twice gave 2500 - 880 = 1620); 6th: 1.6 x 2500 = 4000.
        {"composite loads over a pier", {440, -0.088, 0, 0.5, 60000}, 1.0, 2500, 2500, 4000},
        // gamma3 0.67 scales the 6th edition's: 0.67 x 4000 = 2680.
        {"the same, gamma3 0.67", {440, -0.088, 0, 0.5, 60000}, 0.67, 2500, 2500, 2680},
        // 300 k-ft the other way that leaves the fibre unstressed: -300 + 2500 = 2200; the 5th
        // edition holds it at fr S / 12 = 2500; 6th: -300 + 4000 = 3700.
        {"a moment the other way that leaves the fibre unstressed",
         {-300, 0, 0, 0.5, 60000},
         1.0,
         2200,
         2500,
         3700},
        // Mdnc 2400 on Snc 15000 leaves -2400 x 12 / 15000 = -1.92 ksi at the bottom; fcpe 3,
        // fr 0.6, Sc 20000: 2400 + (-1.92 + 3 + 0.6) 20000 / 12 = 5200
        // = (0.6 + 3) 20000 / 12 - 2400 (20000 / 15000 - 1), Eq. 5.7.3.3.2-1; 6th:
        // 2400 + (-1.92 + 1.1 x 3 + 1.6 x 0.6) 20000 / 12 = 6300, as CrackingMomentNew.
        {"Mdnc on the non-composite section", {2400, -1.92, 3, 0.6, 20000}, 1.0, 5200, 5200, 6300},
        // A girder in handling, 1000 k-ft sagging on Sb 15000: -0.8 ksi; fpe 2.3, fr 0.5:
        // 1000 + (-0.8 + 2.3 + 0.5) 1250 = 3500 = (2.3 + 0.5) 1250; 6th: (1.1 x 2.3 + 1.6 x 0.5)
        // 1250 = 4162.5 (gamma2 on the whole bottom stress took 0.1 x 1000 off: 4062.5).
        {"the handling moment", {1000, -0.8, 2.3, 0.5, 15000}, 1.0, 3500, 3500, 4162.5},
    };
    for (const Case& c : cases) {
        const auto Mcr = [&c](Edition e) {
            return CrackingMomentAtFibre(CodeEdition::OfEdition(e), c.fibre, 1.6, 1.1, c.gamma3);
        };
        EXPECT_NEAR(Mcr(Edition::StandardSpecs), c.standard, 1e-9) << c.name;
        EXPECT_NEAR(Mcr(Edition::Lrfd5th), c.lrfd5, 1e-9) << c.name;
        EXPECT_NEAR(Mcr(Edition::Lrfd6th), c.lrfd6, 1e-9) << c.name;
        EXPECT_NEAR(Mcr(Edition::Lrfd7th), c.lrfd6, 1e-9) << c.name;
    }
}

// ---- Resistance factor ---------------------------------------------------------------------

FlexurePhiRule NewEdition(bool reinforced = false) {
    FlexurePhiRule r;
    r.designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    r.reinforced = reinforced;
    r.cdtCompression = 0.6;
    r.cdtTension = 0.375;
    return r;
}

// With CL = 0.6 and TL = 0.375 the strain limits are 0.002 and 0.005, the code's own values,
// so the new editions agree with the older closed form 0.583 + 0.25 (dt/c - 1) everywhere.
TEST(AashtoFlexurePhiTest, StrainFormBetweenTheLimits) {
    struct Case {
        double cOverDt;
        double phi;      // prestressed
        double phiBars;  // reinforced
    } cases[] = {
        {0.30, 1.00, 0.90},   // et = 0.007 beyond etl
        {0.375, 1.00, 0.90},  // et = 0.005 at etl
        // c/dt = 0.45: et = 0.003 (1/0.45 - 1) = 0.0036667; (et - 0.002)/0.003 = 0.55556
        {0.45, 0.75 + 0.25 * 0.555556, 0.75 + 0.15 * 0.555556},
        // c/dt = 0.5: et = 0.003; (et - 0.002)/0.003 = 1/3
        {0.50, 0.75 + 0.25 / 3.0, 0.75 + 0.15 / 3.0},
        {0.60, 0.75, 0.75},  // et = 0.002 at ecl
        {0.80, 0.75, 0.75},
    };
    for (const Case& k : cases) {
        const double dt = 40.0, c = k.cOverDt * dt;
        EXPECT_NEAR(FlexureResistanceFactor(NewEdition(), c, dt), k.phi, 1e-5) << k.cOverDt;
        EXPECT_NEAR(FlexureResistanceFactor(NewEdition(true), c, dt), k.phiBars, 1e-5) << k.cOverDt;
        FlexurePhiRule old = NewEdition();
        old.designCode = CodeEdition::OfEdition(Edition::Lrfd5th);
        EXPECT_NEAR(FlexureResistanceFactor(old, c, dt),
                    std::clamp(0.583 + 0.25 * (1 / k.cOverDt - 1), 0.75, 1.0), 2e-3)
            << k.cOverDt;
    }
}

// The linear-in-c/dt rule gives 0.75 + 0.25 (0.5 - 0.6) / (0.375 - 0.6) = 0.8611 at c/dt = 0.5;
// the strain form gives 0.8333: the c/dt rule overstates phi between the limits.
TEST(AashtoFlexurePhiTest, StrainFormIsBelowTheLinearRatioRule) {
    EXPECT_NEAR(FlexureResistanceFactor(NewEdition(), 20.0, 40.0), 0.833333, 1e-5);
}

TEST(AashtoFlexurePhiTest, EdgesAndStandardSpecifications) {
    FlexurePhiRule std;
    std.designCode = CodeEdition::OfEdition(Edition::StandardSpecs);
    std.phiDefault = 0.95;
    EXPECT_EQ(FlexureResistanceFactor(std, 30.0, 40.0), 0.95);
    std.reinforced = true;  // a reinforced-concrete section: 0.90 whatever the strain
    EXPECT_EQ(FlexureResistanceFactor(std, 30.0, 40.0), 0.90);
    EXPECT_EQ(FlexureResistanceFactor(std, 5.0, 40.0), 0.90);
    EXPECT_EQ(FlexureResistanceFactor(NewEdition(), 0.0, 40.0), 1.0);  // no compression
    EXPECT_EQ(FlexureResistanceFactor(NewEdition(true), 0.0, 40.0), 0.9);
    EXPECT_EQ(FlexureResistanceFactor(NewEdition(), 10.0, 0.0), 0.75);  // no steel depth
    FlexurePhiRule equal = NewEdition();
    equal.cdtCompression = equal.cdtTension = 0.5;  // a step, never a division by zero
    EXPECT_EQ(FlexureResistanceFactor(equal, 10.0, 40.0), 1.0);
    EXPECT_EQ(FlexureResistanceFactor(equal, 30.0, 40.0), 0.75);
}

// The kind of section and dt follow the steel counted in tension, not the rule handed in: with
// c = 15 in, strands at dp = 30 in (c/dp = 0.5) and bars at ds = 40 in (c/ds = 0.375):
//   strands and deeper bars: prestressed at dt = 40, et = 0.005: 1.0 (0.833333 at dp);
//   strands and shallower bars (ds = 20): dt = dp = 30, 0.75 + 0.25 / 3 = 0.833333;
//   bars alone at 40: reinforced, 0.9 at et = 0.005; at 30, 0.75 + 0.15 / 3 = 0.8;
//   strands alone, the rule saying reinforced: prestressed, 0.833333;
//   no steel: prestressed, dt 0: 0.75 (no depth to the steel);
//   Standard Specifications, bars alone: 0.90; strands: phi_f 0.95.
// Where the rule takes strands in tension as reinforced (the negative-moment sections of piers
// treated as reinforced), a section with strands is reinforced too, at the same dt: strands
// alone 0.75 + 0.15 / 3 = 0.8, strands and deeper bars 0.9; bars alone stay 0.9; under the
// Standard Specifications 0.90.
TEST(AashtoFlexurePhiTest, TheSteelInTensionChoosesTheSectionAndDt) {
    FlexurePhiRule std;
    std.designCode = CodeEdition::OfEdition(Edition::StandardSpecs);
    std.phiDefault = 0.95;
    FlexurePhiRule piers = NewEdition();
    piers.strandsAsReinforced = true;
    FlexurePhiRule stdPiers = std;
    stdPiers.strandsAsReinforced = true;
    const struct {
        const char* name;
        FlexurePhiRule rule;
        double Aps, As, ds, phi;
    } cases[] = {
        {"strands and deeper bars", NewEdition(), 2, 1, 40, 1.0},
        {"strands and shallower bars", NewEdition(), 2, 1, 20, 0.75 + 0.25 / 3.0},
        {"bars alone at the tension limit", NewEdition(), 0, 1, 40, 0.9},
        {"bars alone in the transition", NewEdition(), 0, 1, 30, 0.8},
        {"strands alone whatever the rule says", NewEdition(true), 2, 0, 0, 0.75 + 0.25 / 3.0},
        {"no steel", NewEdition(true), 0, 0, 0, 0.75},
        {"Standard Specifications, bars alone", std, 0, 1, 40, 0.90},
        {"Standard Specifications, strands", std, 2, 1, 40, 0.95},
        {"strands alone taken as reinforced", piers, 2, 0, 0, 0.8},
        {"strands and deeper bars taken as reinforced", piers, 2, 1, 40, 0.9},
        {"bars alone, strands taken as reinforced", piers, 0, 1, 30, 0.8},
        {"Standard Specifications, strands taken as reinforced", stdPiers, 2, 1, 40, 0.90},
    };
    for (const auto& k : cases) {
        const FlexureSection s = Girder(k.Aps, 30, k.As, k.ds, 12, 40);
        EXPECT_NEAR(TensionSteelResistanceFactor(k.rule, s, 15.0), k.phi, 1e-6) << k.name;
    }
}

TEST(AashtoFlexureTest, FpsFactorK) {
    EXPECT_EQ(FpsFactorK(kStrandLowRelaxation), 0.28);
    EXPECT_EQ(FpsFactorK(kStrandStressRelieved), 0.38);
}

}  // namespace
}  // namespace kordel::test
