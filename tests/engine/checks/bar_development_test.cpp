// The development lengths of a bar of the design's bar table: its diameter and area, and the
// top-bar rule of a girder bar; and a deck bar row and a girder bar row each counted alike by
// every check that takes it.
#include "engine/checks/bar_development.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "test_support.h"

namespace kordel::test {
namespace {

TEST_F(EngineTest, DocumentFormsReadTheBarTable) {
    auto d = NewDoc();
    d->m_nSpecEdition = 2;
    // #5 (db 0.625 in, Ab 0.31 in2), LRFD 6th ed., f'c 5 ksi: a bottom bar max(1.25 x 0.31 x 60
    // / sqrt(5) = 10.40, 0.4 x 0.625 x 60 = 15) = 15 in = 1.25 ft; a top bar 15 x 1.4 = 21 in.
    const auto lengths = [&](bool top, int size, bool lrfd) {
        d->m_nSpecification = lrfd ? kSpecLrfd : kSpecStandard;
        return BarDevelopmentLength(
            DesignBar(*d, top, size, kBarStraight, 60, 5, kConcreteNormalWeight, 1.0));
    };
    BarDevelopmentLengths L = lengths(false, 5, true);
    EXPECT_NEAR(L.tension, 1.25, 1e-12);
    EXPECT_NEAR(L.compression, 0.9375, 1e-12);
    EXPECT_NEAR(lengths(true, 5, true).tension, 1.75, 1e-12);
    // Standard form, #3 bottom and top: 12 in minimum either way (9 x 1.4 = 12.6 in on top).
    L = lengths(false, 3, false);
    EXPECT_NEAR(L.tension, 1.0, 1e-12);
    EXPECT_NEAR(L.compression, 8.0 / 12, 1e-12);
    EXPECT_NEAR(lengths(true, 3, false).tension, 12.6 / 12, 1e-12);
    // A size outside the table has no diameter and no area: the minimums.
    L = lengths(false, 40, false);
    EXPECT_TRUE(std::isfinite(L.tension));
    EXPECT_NEAR(L.compression, 8.0 / 12, 1e-12);
}

/// Whether a line of the report of `d` that starts with `start` holds `text`.
bool Prints(const CKordelDoc& d, const std::string& start, const std::string& text) {
    const std::vector<std::string>& lines = d.Report();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind(start, 0) == 0 && line.find(text) != std::string::npos;
    });
}

// Example 3 (span 1 of three, hogging towards its right pier) with a second deck row of ten #7
// bars (6.0 in2) at 4 in, like the first (20 #7, 12.0 in2, from the girder end on over the pier),
// starting 0.75 ft = 9 in before station 90 (94.50 ft from the left bearing). A #7 bar in the
// 4 ksi deck, a top bar, LRFD 6th ed.: ld = max(1.25 x 0.60 x 60 / sqrt(4) = 22.5,
// 0.4 x 0.875 x 60 = 21.0) x 1.4 = 31.5 in, so the row has 9 / 31.5 = 2 / 7 of its area
// there: As = 12.0 + 6.0 x 2 / 7 = 13.714286 in2 (8847.9 mm2). Standard Specifications:
// ld = max(0.04 x 0.60 x 60000 / sqrt(4000) = 22.768, 0.0004 x 0.875 x 60000 = 21.0) x 1.4
// = 31.876 in; As = 12.0 + 6.0 x 9 / 31.876 = 13.694077 in2. The code-formula strength, the
// strain-compatibility layers and the vertical shear all take that area. Code form, -M: bottom
// flange 26 in, f'c 6 ksi (alpha1 0.85, beta1 0.75), ds = 80 - (8 - 4) = 76 in;
// c = 13.714286 x 60 / (0.85 x 6 x 0.75 x 26) = 822.857 / 99.45 = 8.274 in (within the 10.5 in
// flange), a = 6.206 in, the bars alone reinforced concrete, tension-controlled (et = 0.0246):
// phi 0.9, Mr = 0.9 x 822.857 x (76 - 3.103) / 12 = 0.9 x 4998.67 = 4498.80 k-ft (6099.6 kN-m).
class DeckBarRowTest : public EngineTest {
  protected:
    static constexpr int kStation = 90;

    static void AddSecondRow(CKordelDoc& d) {
        d.ComputeStations();
        d.m_nDeckRebarRowCount = 2;
        std::copy_n(d.m_adDeckRebarRows[0], kRebarRowValueCount, d.m_adDeckRebarRows[1]);
        double* row = d.m_adDeckRebarRows[1];
        row[kRebarRowBars] = 10;
        row[kRebarRowArea] = 6.0;
        row[kRebarRowStart] = d.m_adStationX[kStation] + d.m_dEndDistance - 0.75;
    }

    /// The layers' deck bars in tension at `s`: the deck rows are the last two layers.
    static double DeckLayersInTension(const CKordelDoc& d, int s) {
        double area = 0;
        for (int k = d.m_nSteelLayers - 2; k < d.m_nSteelLayers; ++k) {
            EXPECT_EQ(d.m_aSteelLayer[k].m_nKind, kLayerBar);
            area += d.m_aSteelLayer[k].m_adTensionArea[s];
        }
        return area;
    }
};

TEST_F(DeckBarRowTest, ARowThatStartsShortCountsAlikeInEveryCheck) {
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "Standard Specifications" : "LRFD");
        const double As = standard ? 12.0 + 6.0 * 9 / (1.4 * 1440 / std::sqrt(4000.0))
                                   : 12.0 + 6.0 * 2 / 7;  // in2
        auto d = Example(3, kUnitsUS, [standard](CKordelDoc& doc) {
            AddSecondRow(doc);
            if (standard) UseStandardSpecifications(doc);
            doc.m_bStrainCompatibility = 1;
        });
        ASSERT_LT(d->m_aFactoredMomentEnvelope[kStation][kStrengthINegative], 0.0);
        EXPECT_NEAR(d->m_adDeckBarArea[kStation], As, 1e-9);
        EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexureNegative], As, 1e-9);
        EXPECT_NEAR(DeckLayersInTension(*d, kStation), As, 1e-9);
        if (!standard) {
            ASSERT_LT(d->m_adMu[kStation], 0.0);  // the sectional model's tension steel: the deck
            EXPECT_NEAR(d->m_adShearAs[kStation], As, 1e-9);
        }
    }
}

TEST_F(DeckBarRowTest, TheCodeFormulasResistWithTheDevelopedArea) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto d = Example(3, units, AddSecondRow);
        EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexureNegative], 13.714286, 1e-6);
        EXPECT_NEAR(d->m_aFlexureC[kStation][kFlexureNegative], 8.274079, 1e-6);
        EXPECT_NEAR(d->m_aFlexureMr[kStation][kFlexureNegative], 0.9 * 4998.67, 0.01);
        // The -M row of the flexure table and the shear table's As_v, as printed.
        if (units == kUnitsUS) {
            EXPECT_TRUE(
                Prints(*d, " 94.50",
                       " 94.50  0.00   7.98 13.71  76.00  8.27  6.21     0.0  -2810   4499"));
            EXPECT_TRUE(Prints(*d, "As_v,in2", " 13.714 "));
        } else {
            EXPECT_TRUE(
                Prints(*d, " 28.80",
                       " 28.80     0  0.203  8848  1.930 0.210 0.158     0.0  -3810   6100"));
            EXPECT_TRUE(Prints(*d, "As_v,mm2", " 8847.91 "));
        }
    }
}

// Example 1 (simple span, girder f'c 6 ksi, f'ci 5 ksi) with a girder row of four #5 bars (1.24
// in2) 3 in above the girder bottom, starting 1 ft before station 10 (10.50 ft from the left
// bearing, 11.00 ft from the girder end) and stopping as far from the right end. A #5 bottom bar,
// LRFD 6th ed.: ld = max(1.25 x 0.31 x 60 / sqrt(6) = 9.49, 0.4 x 0.625 x 60 = 15.0) = 15 in; at
// f'ci 5 ksi the 15 in holds too (1.25 x 0.31 x 60 / sqrt(5) = 10.40). Standard Specifications:
// max(0.04 x 0.31 x 60000 / sqrt(6000) = 9.61, 0.0004 x 0.625 x 60000 = 15.0) = 15 in. 12 of its
// 15 in are in: As = 0.8 x 1.24 = 0.992 in2 (640.0 mm2), not 1.24, in the code formulas (in
// service and in handling), the strain-compatibility layers and the vertical shear alike. In
// compression the row develops over max(0.63 x 0.625 x 60 / sqrt(6) = 9.65, 0.3 x 0.625 x 60
// = 11.25) = 11.25 in (Standard: max(0.02 x 0.625 x 60000 / sqrt(6000) = 9.68, 11.25)): whole.
// The same row 20 in above the bottom of the 72 in girder lies below half its height, but the
// girder is cast upright with 20 in of its concrete below the bars: top bars, ld = 15 x 1.4 = 21
// in under LRFD 6th ed. and the Standard Specifications alike (at f'ci 5 ksi too), so As = 1.24
// x 12 / 21 = 0.708571 in2 (457.1 mm2) there.
class GirderBarRowTest : public EngineTest {
  protected:
    static constexpr int kStation = 10;
    static constexpr double kBottomBars = 3.0;  ///< row height, in
    static constexpr double kTopBars = 20.0;    ///< row height, in

    static void AddRow(CKordelDoc& d, double height) {
        d.ComputeStations();
        d.m_nGirderRebarRowCount = 1;
        double* row = d.m_adGirderRebarRows[0];
        row[kRebarRowBars] = 4;
        row[kRebarRowBarSize] = 5;
        row[kRebarRowElevation] = height;
        row[kRebarRowStart] = d.m_adStationX[kStation] + d.m_dEndDistance - 1.0;
        row[kRebarRowEnd] = d.m_dGirderLength - row[kRebarRowStart];
        row[kRebarRowArea] = 1.24;
    }
};

TEST_F(GirderBarRowTest, ARowThatStartsShortCountsAlikeInEveryCheck) {
    const struct {
        double height;  // in
        double ld;      // ft, in tension
        double As;      // in2, developed at the station
    } rows[] = {{kBottomBars, 15.0 / 12, 0.992}, {kTopBars, 21.0 / 12, 1.24 * 12 / 21}};
    for (const auto& k : rows) {
        for (const bool standard : {false, true}) {
            SCOPED_TRACE(std::string(standard ? "Standard Specifications" : "LRFD") + ", bars " +
                         std::to_string(k.height) + " in up");
            auto d = Example(1, kUnitsUS, [&](CKordelDoc& doc) {
                AddRow(doc, k.height);
                if (standard) UseStandardSpecifications(doc);
                doc.m_bStrainCompatibility = 1;
                doc.m_bCheckStripping = 1;
                doc.m_bCheckHandling = 1;
            });
            const double x = d->m_adStationX[kStation] + d->m_dEndDistance;  // ft
            ASSERT_NEAR(x, 11.0, 1e-12);
            const GirderBarRow row = GirderBarRowOf(*d, d->m_adGirderRebarRows[0], d->m_dBeamFc);
            EXPECT_NEAR(row.ld.tension, k.ld, 1e-12);
            EXPECT_NEAR(row.Developed(x), k.As, 1e-12);
            EXPECT_NEAR(row.Developed(x, false), 1.24, 1e-12);
            EXPECT_NEAR(d->m_aGirderBarArea[kStation][kBarsAtOrBelow], k.As, 1e-12);
            EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexurePositive], k.As, 1e-12);
            // The bar row is the last layer, after the strand groups.
            const SteelLayer& layer = d->m_aSteelLayer[d->m_nSteelLayers - 1];
            ASSERT_EQ(layer.m_nKind, kLayerBar);
            EXPECT_NEAR(layer.m_adTensionArea[kStation], k.As, 1e-12);
            EXPECT_NEAR(layer.m_adCompressionArea[kStation], 1.24, 1e-12);
            // Both lifting rows sag there: the bars below half the girder's height in the
            // concrete of the stage, developed alike.
            for (int j = 0; j < kImpactDirectionCount; ++j) {
                ASSERT_GT(d->m_LiftingArrays.m_adMu[kStation][j], 0.0);
                EXPECT_NEAR(d->m_LiftingArrays.m_adAs[kStation][j], k.As, 1e-12);
            }
            if (!standard) {
                ASSERT_GT(d->m_adMu[kStation], 0.0);  // the sectional model's tension steel
                EXPECT_NEAR(d->m_adShearAs[kStation], k.As, 1e-12);
            }
        }
    }
}

// The row on each side of a foot of concrete cast below it in the 72 in girder (f'c 6 ksi), by
// edition: 12 in is not more than 12 in, a bottom bar; 12.01 in is a top bar.
//   LRFD 6th ed.: 15 in (as above); x 1.4 = 21 in.
//   LRFD 7th ed.: 2.4 x 0.625 x 60 / sqrt(6) = 36.7423 in, lambda_rc = 0.625 / 1.6667 = 0.375,
//     held at 0.4: 14.6969 in; lambda_rl 1.3: 19.1060 in.
//   Standard Specifications: 15 in (as above); x 1.4 = 21 in.
// 12 in of the row are in at the station: As = 1.24 x min(1, 12 / ld).
TEST_F(GirderBarRowTest, TopBarsFromMoreThanAFootOfConcreteBelow) {
    const double ld7th = 2.4 * 0.625 * 60 / std::sqrt(6.0) * 0.4;  // in, 14.6969
    const struct {
        const char* name;
        int edition;
        double height;  // in
        double ld;      // in, in tension
    } cases[] = {
        {"LRFD 6th, 12 in up", kEditionLrfd6th, 12.0, 15.0},
        {"LRFD 6th, 12.01 in up", kEditionLrfd6th, 12.01, 21.0},
        {"LRFD 7th, 12 in up", kEditionLrfd7th, 12.0, ld7th},
        {"LRFD 7th, 12.01 in up", kEditionLrfd7th, 12.01, ld7th * 1.3},
        {"Standard, 12 in up", kEditionStandardSpecs, 12.0, 15.0},
        {"Standard, 12.01 in up", kEditionStandardSpecs, 12.01, 21.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto d = Example(1, kUnitsUS, [&](CKordelDoc& doc) {
            AddRow(doc, k.height);
            if (k.edition == kEditionStandardSpecs) UseStandardSpecifications(doc);
            doc.m_nSpecEdition = k.edition;
        });
        ASSERT_EQ(d->m_dSectionHeight, 72.0);
        const GirderBarRow row = GirderBarRowOf(*d, d->m_adGirderRebarRows[0], d->m_dBeamFc);
        EXPECT_NEAR(row.ld.tension * 12, k.ld, 1e-9);
        EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexurePositive], 1.24 * std::min(1.0, 12 / k.ld),
                    1e-9);
    }
}

// The code formulas at station 10 (LRFD 6th ed., no strain compatibility): the deck in
// compression (f'c 4 ksi, alpha1 = beta1 = 0.85, b = 108 in, hf = 8 in), Aps = 5.508 in2 at
// dp = 69.9628 in. The row 3 in up, at ds = 80 - 3 = 77 in:
//   c = (0.992 x 60 + 5.508 x 270) / (0.85 x 4 x 0.85 x 108 + 0.28 x 1487.16 / 69.9628)
//     = 1546.68 / (312.12 + 5.9518) = 4.86268 in, a = 4.13327 in < hf: rectangular
//   fps = 270 (1 - 0.28 x 4.86268 / 69.9628) = 264.7455 ksi
//   Mr = [59.52 (77 - 2.06664) + 5.508 x 264.7455 (69.9628 - 2.06664)] / 12 = 8622.29 k-ft
//   (11690.3 kN-m), not the 8711.09 k-ft of the whole 1.24 in2.
// The row 20 in up, top bars developed over 21 in: As = 0.708571 in2 at ds = 80 - 20 = 60 in:
//   c = (0.708571 x 60 + 5.508 x 270) / (312.12 + 5.9518) = 1529.674 / 318.0718 = 4.80921 in,
//   a = 4.08783 in < hf: rectangular
//   fps = 270 (1 - 0.28 x 4.80921 / 69.9628) = 264.8033 ksi
//   Mr = [42.5143 (60 - 2.04391) + 5.508 x 264.8033 (69.9628 - 2.04391)] / 12 = 8460.51 k-ft
//   (11470.9 kN-m), not the 8537.97 k-ft of the 0.992 in2 of bottom bars developed over 15 in.
// Metric: As x 645.16 mm2 (639.999, 457.142), Mr x 1.35582 kN-m (11690, 11471).
TEST_F(GirderBarRowTest, TheCodeFormulasResistWithTheDevelopedArea) {
    const struct {
        double height;                  // in
        double As, ds, c, Mr;           // in2, in, in, k-ft
        const char *us, *asUs;          // the +M row of the flexure table and As_v, printed
        const char *metric, *asMetric;  // likewise in metric
    } rows[] = {
        {kBottomBars, 0.992, 77.0, 4.86268, 8622.29,
         " 10.50  5.51  69.96  0.99  77.00  4.86  4.13   264.7   2774   8622", " 0.992 ",
         "  3.20  3554  1.777   640  1.956 0.124 0.105  1825.4   3761  11690", " 639.999 "},
        {kTopBars, 1.24 * 12 / 21, 60.0, 4.80921, 8460.51,
         " 10.50  5.51  69.96  0.71  60.00  4.81  4.09   264.8   2774   8461", " 0.709 ",
         "  3.20  3554  1.777   457  1.524 0.122 0.104  1825.8   3761  11471", " 457.142 "},
    };
    for (const auto& k : rows) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE("bars " + std::to_string(k.height) + " in up, units " +
                         std::to_string(units));
            auto d = Example(1, units, [&](CKordelDoc& doc) { AddRow(doc, k.height); });
            EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexurePositive], k.As, 1e-12);
            EXPECT_NEAR(d->m_aFlexureDs[kStation][kFlexurePositive], k.ds, 1e-9);
            EXPECT_NEAR(d->m_aFlexureC[kStation][kFlexurePositive], k.c, 1e-5);
            EXPECT_NEAR(d->m_aFlexureMr[kStation][kFlexurePositive], k.Mr, 0.01);
            EXPECT_EQ(d->m_aFlexurePhi[kStation][kFlexurePositive], 1.0);
            if (units == kUnitsUS) {
                EXPECT_TRUE(Prints(*d, " 10.50", k.us));
                EXPECT_TRUE(Prints(*d, "As_v,in2", k.asUs));
            } else {
                EXPECT_TRUE(Prints(*d, "  3.20", k.metric));
                EXPECT_TRUE(Prints(*d, "As_v,mm2", k.asMetric));
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
