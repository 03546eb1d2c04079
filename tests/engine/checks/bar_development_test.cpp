// The development lengths of a bar of the design's bar table: its diameter and area, and the
// top-bar rule; and a deck bar row and a girder bar row each counted alike by every check that
// takes it.
#include "engine/checks/bar_development.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "test_support.h"

namespace kordel::test {
namespace {

TEST_F(EngineTest, DocumentFormsReadTheBarTableAndTheTopBarRule) {
    auto d = NewDoc();
    d->m_dSectionHeight = 72;
    d->m_nSpecEdition = 2;
    // #5 at exactly half the girder height (36 in) is a bottom bar: LRFD 15 in = 1.25 ft; just
    // above it a top bar: 15 x 1.4 = 21 in = 1.75 ft.
    const auto lengths = [&](double height, int size, bool lrfd) {
        d->m_nSpecification = lrfd ? kSpecLrfd : kSpecStandard;
        return BarDevelopmentLength(
            DesignBar(*d, height, size, kBarStraight, 60, 5, kConcreteNormalWeight, 1.0));
    };
    BarDevelopmentLengths L = lengths(36.0, 5, true);
    EXPECT_NEAR(L.tension, 1.25, 1e-12);
    EXPECT_NEAR(L.compression, 0.9375, 1e-12);
    EXPECT_NEAR(lengths(36.001, 5, true).tension, 1.75, 1e-12);
    // Standard form, #3 bottom and top: 12 in minimum either way (9 x 1.4 = 12.6 in on top).
    L = lengths(10, 3, false);
    EXPECT_NEAR(L.tension, 1.0, 1e-12);
    EXPECT_NEAR(L.compression, 8.0 / 12, 1e-12);
    EXPECT_NEAR(lengths(60, 3, false).tension, 12.6 / 12, 1e-12);
    // A size outside the table has no diameter and no area: the minimums.
    L = lengths(10, 40, false);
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
// flange), a = 6.206 in, phi 1.0, Mr = 822.857 x (76 - 3.103) / 12 = 4998.7 k-ft (6777 kN-m).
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
        EXPECT_NEAR(d->m_aFlexureMr[kStation][kFlexureNegative], 4998.67, 0.01);
        // The -M row of the flexure table and the shear table's As_v, as printed.
        if (units == kUnitsUS) {
            EXPECT_TRUE(
                Prints(*d, " 94.50",
                       " 94.50  0.00   7.98 13.71  76.00  8.27  6.21     0.0  -2818   4999"));
            EXPECT_TRUE(Prints(*d, "As_v,in2", " 13.714 "));
        } else {
            EXPECT_TRUE(
                Prints(*d, " 28.80",
                       " 28.80     0  0.203  8848  1.930 0.210 0.158     0.0  -3821   6777"));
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
class GirderBarRowTest : public EngineTest {
  protected:
    static constexpr int kStation = 10;

    static void AddRow(CKordelDoc& d) {
        d.ComputeStations();
        d.m_nGirderRebarRowCount = 1;
        double* row = d.m_adGirderRebarRows[0];
        row[kRebarRowBars] = 4;
        row[kRebarRowBarSize] = 5;
        row[kRebarRowElevation] = 3;
        row[kRebarRowStart] = d.m_adStationX[kStation] + d.m_dEndDistance - 1.0;
        row[kRebarRowEnd] = d.m_dGirderLength - row[kRebarRowStart];
        row[kRebarRowArea] = 1.24;
    }
};

TEST_F(GirderBarRowTest, ARowThatStartsShortCountsAlikeInEveryCheck) {
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "Standard Specifications" : "LRFD");
        auto d = Example(1, kUnitsUS, [standard](CKordelDoc& doc) {
            AddRow(doc);
            if (standard) UseStandardSpecifications(doc);
            doc.m_bStrainCompatibility = 1;
            doc.m_bCheckStripping = 1;
            doc.m_bCheckHandling = 1;
        });
        const double x = d->m_adStationX[kStation] + d->m_dEndDistance;  // ft
        ASSERT_NEAR(x, 11.0, 1e-12);
        const GirderBarRow row = GirderBarRowOf(*d, d->m_adGirderRebarRows[0], d->m_dBeamFc);
        EXPECT_NEAR(row.ld.tension, 1.25, 1e-12);
        EXPECT_NEAR(row.Developed(x), 0.992, 1e-12);
        EXPECT_NEAR(row.Developed(x, false), 1.24, 1e-12);
        EXPECT_NEAR(d->m_aGirderBarArea[kStation][kBarsAtOrBelow], 0.992, 1e-12);
        EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexurePositive], 0.992, 1e-12);
        // The bar row is the last layer, after the strand groups.
        const SteelLayer& layer = d->m_aSteelLayer[d->m_nSteelLayers - 1];
        ASSERT_EQ(layer.m_nKind, kLayerBar);
        EXPECT_NEAR(layer.m_adTensionArea[kStation], 0.992, 1e-12);
        EXPECT_NEAR(layer.m_adCompressionArea[kStation], 1.24, 1e-12);
        // Both lifting rows sag there: the bottom bars in the concrete of the stage.
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            ASSERT_GT(d->m_LiftingArrays.m_adMu[kStation][j], 0.0);
            EXPECT_NEAR(d->m_LiftingArrays.m_adAs[kStation][j], 0.992, 1e-12);
        }
        if (!standard) {
            ASSERT_GT(d->m_adMu[kStation], 0.0);  // the sectional model's tension steel: the row
            EXPECT_NEAR(d->m_adShearAs[kStation], 0.992, 1e-12);
        }
    }
}

// The code formulas at station 10 (LRFD, no strain compatibility): the deck in compression
// (f'c 4 ksi, alpha1 = beta1 = 0.85, b = 108 in, hf = 8 in), Aps = 5.508 in2 at dp = 69.9628 in,
// the row at ds = 80 - 3 = 77 in:
//   c = (0.992 x 60 + 5.508 x 270) / (0.85 x 4 x 0.85 x 108 + 0.28 x 1487.16 / 69.9628)
//     = 1546.68 / (312.12 + 5.9518) = 4.86268 in, a = 4.13327 in < hf: rectangular
//   fps = 270 (1 - 0.28 x 4.86268 / 69.9628) = 264.7455 ksi
//   Mr = [59.52 (77 - 2.06664) + 5.508 x 264.7455 (69.9628 - 2.06664)] / 12 = 8622.29 k-ft
//   (11690.3 kN-m), not the 8711.09 k-ft of the whole 1.24 in2.
TEST_F(GirderBarRowTest, TheCodeFormulasResistWithTheDevelopedArea) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto d = Example(1, units, AddRow);
        EXPECT_NEAR(d->m_aFlexureAs[kStation][kFlexurePositive], 0.992, 1e-12);
        EXPECT_NEAR(d->m_aFlexureDs[kStation][kFlexurePositive], 77.0, 1e-9);
        EXPECT_NEAR(d->m_aFlexureC[kStation][kFlexurePositive], 4.86268, 1e-5);
        EXPECT_NEAR(d->m_aFlexureMr[kStation][kFlexurePositive], 8622.29, 0.01);
        EXPECT_EQ(d->m_aFlexurePhi[kStation][kFlexurePositive], 1.0);
        // The +M row of the flexure table and the shear table's As_v, as printed.
        if (units == kUnitsUS) {
            EXPECT_TRUE(
                Prints(*d, " 10.50",
                       " 10.50  5.51  69.96  0.99  77.00  4.86  4.13   264.7   2774   8622"));
            EXPECT_TRUE(Prints(*d, "As_v,in2", " 0.992 "));
        } else {
            // 0.992 x 645.16 = 639.999 mm2; Mr 8622.29 x 1.35582 = 11690 kN-m.
            EXPECT_TRUE(
                Prints(*d, "  3.20",
                       "  3.20  3554  1.777   640  1.956 0.124 0.105  1825.4   3761  11690"));
            EXPECT_TRUE(Prints(*d, "As_v,mm2", " 639.999 "));
        }
    }
}

}  // namespace
}  // namespace kordel::test
