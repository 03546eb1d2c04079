// Analysis stations of a simple span and of a girder whose design span equals its length, the
// drape point rules, the handling supports as stations of their own, each end of a girder that a
// continuous row places, the span layout of a simple span, and the end values of the current span
// on hand-filled shear tables.
#include <cmath>
#include <limits>

#include "test_support.h"

namespace kordel::test {
namespace {

class StationsTest : public EngineTest {
  protected:
    /// A 106 ft girder on a 105 ft design span (e = 0.5 ft), 12 in pads, 0.5 in strands with a
    /// transfer length of 60 db (2.5 ft), a 72 in girder with an 8 in composite deck (hc = 80 in),
    /// LRFD, draped strands with the drape at 0.4 L, lifting 5 ft and shipping 8 and 10 ft from
    /// the ends, released on its ends.
    std::unique_ptr<CKordelDoc> SimpleSpan() {
        auto doc = NewDoc();
        doc->m_nSpecification = kSpecLrfd;
        doc->m_bContinuous = 0;
        doc->m_dGirderLength = 106;
        doc->m_dDesignSpan = 105;
        doc->m_dReleaseSpan = 106;
        doc->m_dBearingPadLength = 12;
        doc->m_dStrandDiameter = 0.5;
        doc->m_dTransferLengthFactor = 60;
        doc->m_dSectionHeight = 72;
        doc->m_bCompositeDeck = 1;
        doc->m_dDeckThickness = 8;
        doc->m_nPatternType = kPatternDraped;
        doc->m_nDrapePointMode = kDrapeByFraction;
        doc->m_dDrapeFraction = 0.4;
        doc->m_dLiftSupportLeft = 5;
        doc->m_dLiftSupportRight = 5;
        doc->m_dShipSupportLeft = 8;
        doc->m_dShipSupportRight = 10;
        return doc;
    }
};

void ExpectStations(const CKordelDoc& doc, const std::vector<std::pair<int, double>>& expected) {
    for (const auto& [i, x] : expected) {
        EXPECT_NEAR(doc.m_adStationX[i], x, 1e-12) << "station " << i << ", ft";
    }
}

TEST_F(StationsTest, SimpleSpan) {
    auto doc = SimpleSpan();
    doc->ComputeStations();

    EXPECT_DOUBLE_EQ(doc->m_dEndDistance, 0.5);          // (106 - 105) / 2
    EXPECT_DOUBLE_EQ(doc->m_dTransferLength, 2.5);       // 60 x 0.5 / 12
    EXPECT_DOUBLE_EQ(doc->m_dCompositeHeight, 80.0);     // 72 + 0 + 8 + 0 - 0
    EXPECT_DOUBLE_EQ(doc->m_dDrapePointDistance, 42.0);  // 0.4 x 105
    ExpectStations(*doc, {
                             {0, 0.0},
                             {1, 1.05},    // 105 / 100
                             {37, 38.85},  // 0.37 x 105
                             {50, 52.5},
                             {100, 105.0},
                             {101, 0.5},    // 12 / 2 / 12
                             {102, 2.0},    // lt - e = 2.5 - 0.5
                             {103, 5.3},    // (0.72 x 80 + 6) / 12 = 63.6 / 12
                             {104, 42.0},   // 0.4 x 105
                             {105, 63.0},   // 105 - 42
                             {106, 99.7},   // 105 - 5.3
                             {107, 103.0},  // 105 - 2
                             {108, 104.5},  // 105 - 0.5
                             {109, 4.5},    // 5 - 0.5
                             {110, 100.5},  // 106 - 5 - 0.5
                             {111, 7.5},    // 8 - 0.5
                             {112, 95.5},   // 106 - 10 - 0.5
                             {113, 0.1},
                             {114, 0.1},
                             // Released on its ends: the supports at release stand with the
                             // fixed stations.
                             {115, 0.1},
                             {116, 0.1},
                         });

    // The single span of a simple-span design.
    EXPECT_EQ(doc->m_nSpans, 1);
    EXPECT_EQ(doc->m_adSpanLength[1], 105.0);
    EXPECT_EQ(doc->m_adSpanGirderLength[1], 106.0);
    EXPECT_EQ(doc->m_adGirderOffsetLeft[1], -0.5);  // (105 - 106) / 2
    EXPECT_EQ(doc->m_adPadOffsetLeft[1], 0.5);
    EXPECT_EQ(doc->m_adPadOffsetRight[1], 0.5);
}

TEST_F(StationsTest, SupportsAtReleaseWhereTheGirderOverhangsThem) {
    // The release span is centred on the girder: (106 - 86) / 2 = 10 ft from either end, 9.5 ft
    // from the left bearing and 106 - 10 - 0.5 = 95.5 ft. A release span short of the girder by
    // less than the tolerance of a place is the girder released on its ends.
    struct Case {
        double releaseSpan;  // ft
        double left, right;  // ft from the left bearing
    };
    const Case cases[] = {{86.0, 9.5, 95.5}, {105.0, 0.0, 105.0}, {106.0 - 1e-10, 0.1, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseSpan);
        auto doc = SimpleSpan();
        doc->m_dReleaseSpan = c.releaseSpan;
        doc->ComputeStations();
        ExpectStations(*doc, {{kStationLeftRelease, c.left}, {kStationRightRelease, c.right}});
    }
}

TEST_F(StationsTest, CriticalSectionUnderTheStandardSpecifications) {
    auto doc = SimpleSpan();
    doc->m_nSpecification = kSpecStandard;
    doc->ComputeStations();
    EXPECT_NEAR(doc->m_adStationX[kStationLeftCritical], 46.0 / 12.0,
                1e-12);  // (0.5 x 80 + 6) / 12
    EXPECT_NEAR(doc->m_adStationX[kStationRightCritical], 105.0 - 46.0 / 12.0, 1e-12);

    // The composite height counts haunch and overlay and takes off the integral wearing surface:
    // 50 + 1 + 8 + 1.5 - 0.5 = 60 in; LRFD (0.72 x 60 + 6) / 12 = 4.1.
    doc->m_nSpecification = kSpecLrfd;
    doc->m_dSectionHeight = 50;
    doc->m_dHaunchThickness = 1;
    doc->m_dOverlayThickness = 1.5;
    doc->m_dWearingSurfaceThickness = 0.5;
    doc->ComputeStations();
    EXPECT_DOUBLE_EQ(doc->m_dCompositeHeight, 60.0);
    EXPECT_NEAR(doc->m_adStationX[kStationLeftCritical], 4.1, 1e-12);
}

TEST_F(StationsTest, DesignSpanEqualToGirderLength) {
    // End distance 0: the bearing centrelines are the girder ends and station 100 lies at x = G.
    auto doc = SimpleSpan();
    doc->m_dDesignSpan = 106;
    doc->m_dLiftSupportLeft = 0;
    doc->m_dLiftSupportRight = 0;
    doc->ComputeStations();
    EXPECT_EQ(doc->m_dEndDistance, 0.0);
    ExpectStations(*doc, {
                             {50, 53.0},
                             {100, 106.0},
                             {102, 2.5},    // lt - 0
                             {107, 103.5},  // 106 - 2.5
                             {104, 42.4},   // 0.4 x 106
                             {109, 0.0},    // 0 - 0
                             {110, 106.0},  // 106 - 0 - 0, at L
                             {112, 96.0},   // 106 - 10 - 0
                         });
    EXPECT_EQ(doc->m_adGirderOffsetLeft[1], 0.0);
    EXPECT_EQ(doc->m_adPadOffsetLeft[1], 0.0);
    EXPECT_EQ(host.Messages().size(), 0u);
}

TEST_F(StationsTest, TransferLengthShorterThanTheEndDistance) {
    // e = (110 - 105) / 2 = 2.5 ft, lt = 60 x 0.25 / 12 = 1.25 ft: the transfer point lies between
    // the girder end and the bearing, left of station 0, and its mirror beyond L.
    auto doc = SimpleSpan();
    doc->m_dGirderLength = 110;
    doc->m_dStrandDiameter = 0.25;
    doc->ComputeStations();
    EXPECT_NEAR(doc->m_adStationX[kStationLeftTransfer], -1.25, 1e-12);
    EXPECT_NEAR(doc->m_adStationX[kStationRightTransfer], 106.25, 1e-12);
}

TEST_F(StationsTest, HandlingSupportsAreStationsOfTheirOwn) {
    // A support nearer the girder end than the bearing (e = 0.5 ft) stands on the overhang, where
    // the girder hangs from it: its own station, not the bearing's.
    auto doc = SimpleSpan();
    doc->m_dLiftSupportLeft = 0.2;   // 0.2 - 0.5 = -0.3 ft, past the left bearing
    doc->m_dShipSupportRight = 0.1;  // 106 - 0.1 - 0.5 = 105.4 ft, past the right bearing
    doc->m_dShipSupportLeft = 0.5;   // exactly at the bearing
    doc->ComputeStations();
    EXPECT_NEAR(doc->m_adStationX[kStationLeftLift], -0.3, 1e-12);
    EXPECT_NEAR(doc->m_adStationX[kStationRightShip], 105.4, 1e-12);
    EXPECT_EQ(doc->m_adStationX[kStationLeftShip], 0.0);
}

TEST_F(StationsTest, DrapePoint) {
    struct Case {
        const char* name;
        int mode;
        double fraction;       // entered
        double distance;       // entered, ft
        double fractionAfter;  // kept in the design
        double distanceAfter;  // ft
        double x104;           // ft; L = 105
        int pattern = kPatternDraped;
    };
    const Case cases[] = {
        {"fraction 0.4", kDrapeByFraction, 0.4, 7.0, 0.4, 42.0, 42.0},
        // Straight strands have no drape point: the stations at mid-span, whatever the
        // fraction or distance held (read by nothing, left as they were).
        {"straight, fraction 0.4", kDrapeByFraction, 0.4, 7.0, 0.4, 7.0, 52.5, kPatternStraight},
        {"straight, distance 42 ft", kDrapeByDistance, 0.1, 42.0, 0.1, 42.0, 52.5,
         kPatternStraight},
        {"fraction 0: midspan, distance 0", kDrapeByFraction, 0.0, 7.0, 0.0, 0.0, 52.5},
        {"distance 42 ft", kDrapeByDistance, 0.1, 42.0, 0.4, 42.0, 42.0},
        // 0.6 L = 63 ft lies beyond midspan, where no door lets it: said, and the strands
        // draped to midspan, the distance left as entered.
        {"distance beyond midspan", kDrapeByDistance, 0.1, 63.0, 0.5, 63.0, 52.5},
        {"distance exactly at midspan", kDrapeByDistance, 0.1, 52.5, 0.5, 52.5, 52.5},
        {"other mode keeps both", 3, 0.3, 12.0, 0.3, 12.0, 31.5},
        {"other mode, fraction 0", 0, 0.0, 12.0, 0.0, 12.0, 52.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = SimpleSpan();
        doc->m_nPatternType = c.pattern;
        doc->m_nDrapePointMode = c.mode;
        doc->m_dDrapeFraction = c.fraction;
        doc->m_dDrapePointDistance = c.distance;
        host.ClearMessages();
        doc->ComputeStations();
        const bool beyond = c.mode == kDrapeByDistance && c.pattern != kPatternStraight &&
                            c.distance > 52.5;
        ASSERT_EQ(host.Messages().size(), beyond ? 1u : 0u);
        if (beyond) {
            EXPECT_EQ(host.Messages()[0].text,
                      "The drape point at 63.00 ft from the bearing lies beyond mid-span, 52.50 ft "
                      "from it: the strands are analysed draped to mid-span.");
        }
        EXPECT_NEAR(doc->m_dDrapeFraction, c.fractionAfter, 1e-12);
        EXPECT_NEAR(doc->m_dDrapePointDistance, c.distanceAfter, 1e-12);
        EXPECT_NEAR(doc->m_adStationX[kStationLeftDrape], c.x104, 1e-12);
        EXPECT_NEAR(doc->m_adStationX[kStationRightDrape], 105.0 - c.x104, 1e-12);
    }
}

TEST_F(StationsTest, DrapeByDistanceOnASpanOfZero) {
    // 0 / 0 has no value: the routine says so and keeps the entered fraction.
    auto doc = SimpleSpan();
    doc->m_dDesignSpan = 0;
    doc->m_nDrapePointMode = kDrapeByDistance;
    doc->m_dDrapePointDistance = 0;
    doc->m_dDrapeFraction = 0.35;
    doc->ComputeStations();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].text.find("design span is 0"), std::string::npos);
    EXPECT_EQ(doc->m_dDrapeFraction, 0.35);
    for (int i = 0; i < kStationCount; ++i) {
        EXPECT_TRUE(std::isfinite(doc->m_adStationX[i])) << "station " << i;
    }
}

TEST_F(StationsTest, DrapeMessageOnASpanOfZeroShowsEveryValueWhole) {
    // Only a distance that is not above half of the span of 0 reaches the message; whatever the
    // distance and the fraction kept, they print as printf prints them, to the end of the text.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double distance;  // ft
        double fraction;
    } const cases[] = {
        {0.0, 0.35},    {-0.0, -0.0}, {-3.5, 0.0}, {-0.004, 0.5}, {-1e7, 1e7},
        {-1e300, 0.35}, {0.0, 1e300}, {-inf, inf}, {nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " ft, fraction " << c.fraction);
        host.ClearMessages();
        auto doc = SimpleSpan();
        doc->m_dDesignSpan = 0;
        doc->m_nDrapePointMode = kDrapeByDistance;
        doc->m_dDrapePointDistance = c.distance;
        doc->m_dDrapeFraction = c.fraction;
        doc->ComputeStations();
        ASSERT_FALSE(host.Messages().empty());
        EXPECT_EQ(host.Messages()[0].text,
                  PrintfText("The design span is 0 ft: the drape point at %.2f ft cannot be "
                             "turned into a fraction of the span. The drape fraction is left at "
                             "%.3f.",
                             c.distance, c.fraction));
    }
}

// A span row of a continuous chain places its girder, each end at its own distance past its
// bearing; the stations measured from the ends (transfer, drape, handling) follow each end.
TEST_F(StationsTest, ContinuousRowPlacesEachEndOfTheGirder) {
    struct Case {
        const char* what;
        double G, L;                   // ft, the girder designed
        double rowGirder, padL, padR;  // ft, the current span's row
        double eL, eR;                 // ft, expected
    };
    const Case cases[] = {
        // Span 1 of example 3 placed 10 ft past its abutment bearing, 0.5 ft past the other.
        {"10 and 0.5 ft", 115.5, 105, 115.5, 10, 0.5, 10, 0.5},
        {"one end only", 111, 105, 111, 6, 0, 6, 0},
        {"equal ends", 111, 105, 111, 3, 3, 3, 3},
        // Pads adding up to G - L within the thousandth of a foot the rules weigh lengths by.
        {"pads within a thousandth", 115.5, 105, 115.5, 10.0004, 0.5, 10.0004, 0.4996},
        // A row that describes another girder (a file whose row was never matched to the
        // girder designed): the bearings half the difference from the ends, as always.
        {"row of another length", 120, 105, 106, 0.5, 0.5, 7.5, 7.5},
        {"pads of another design span", 115.5, 105, 115.5, 9, 0.5, 5.25, 5.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = SimpleSpan();
        doc->m_bContinuous = 1;
        doc->m_nSpans = 3;
        doc->m_nCurrentSpan = 1;
        doc->m_dGirderLength = c.G;
        doc->m_dDesignSpan = c.L;
        doc->m_adSpanLength[1] = 106;
        doc->m_adSpanGirderLength[1] = c.rowGirder;
        doc->m_adGirderOffsetLeft[1] = -c.padL;
        doc->m_adPadOffsetLeft[1] = c.padL;
        doc->m_adPadOffsetRight[1] = c.padR;
        doc->ComputeStations();
        EXPECT_NEAR(doc->m_dEndDistance, c.eL, 1e-12);
        EXPECT_NEAR(doc->m_dEndDistanceRight, c.eR, 1e-12);
        EXPECT_NEAR(doc->m_dEndDistance + c.L + doc->m_dEndDistanceRight, c.G, 1e-12);
        // lt = 2.5 ft from each end; the drape points 0.4 L = 42 ft from each bearing, whatever
        // the ends; lifting 5 ft, shipping 8 and 10 ft from the ends.
        const double eL = c.eL, eR = c.eR;
        ExpectStations(*doc, {{kStationLeftTransfer, 2.5 - eL},
                              {kStationRightTransfer, c.L + eR - 2.5},
                              {kStationLeftDrape, 42.0},
                              {kStationRightDrape, c.L - 42.0},
                              {kStationLeftLift, 5.0 - eL},
                              {kStationRightLift, c.L + eR - 5.0},
                              {kStationLeftShip, 8.0 - eL},
                              {kStationRightShip, c.L + eR - 10.0}});
        // Straight strands have no drape point, whatever the ends: both of its stations stand
        // at mid-span.
        doc->m_nPatternType = kPatternStraight;
        doc->ComputeStations();
        ExpectStations(*doc, {{kStationLeftDrape, c.L / 2.0}, {kStationRightDrape, c.L / 2.0}});
    }
}

TEST_F(StationsTest, ContinuousLayoutIsLeftAsEntered) {
    auto doc = SimpleSpan();
    doc->m_bContinuous = 1;
    doc->m_nSpans = 3;
    doc->m_adSpanLength[1] = 106;
    doc->m_adGirderOffsetLeft[1] = -0.5;
    doc->ComputeStations();
    EXPECT_EQ(doc->m_nSpans, 3);
    EXPECT_EQ(doc->m_adSpanLength[1], 106.0);
    EXPECT_EQ(doc->m_adGirderOffsetLeft[1], -0.5);
}

// ---- Span end values ----------------------------------------------------------------------------

class SpanEndValuesTest : public EngineTest {
  protected:
    /// Three spans; span 2 is 120 ft pier to pier with a 119 ft girder whose left end stands
    /// 0.5 ft into the span and whose bearings are 0.5 ft in from its ends. Stations of a 118 ft
    /// design span: x10 = 11.8, x90 = 106.2 ft. Barrier shears (entry 6): 20 kip at station 0,
    /// 16 at 10, -16 at 90, -20 at 100; girder end records 12.5 (left) and -12.5 (right).
    std::unique_ptr<CKordelDoc> ThreeSpans(int currentSpan) {
        auto doc = NewDoc();
        doc->m_bContinuous = 1;
        doc->m_nSpans = 3;
        doc->m_nCurrentSpan = currentSpan;
        for (int s = 1; s <= 3; ++s) {
            doc->m_adSpanLength[s] = 120;
            doc->m_adSpanGirderLength[s] = 119;
            doc->m_adGirderOffsetLeft[s] = 0.5;
            doc->m_adPadOffsetLeft[s] = 0.5;
            doc->m_adPadOffsetRight[s] = 0.5;
        }
        for (int i = 0; i <= 100; ++i) doc->m_adStationX[i] = i / 100.0 * 118.0;
        LoadEffectRecord* V = doc->m_aShear;
        V[0][kCaseBarriers] = 20;
        V[10][kCaseBarriers] = 16;
        V[90][kCaseBarriers] = -16;
        V[100][kCaseBarriers] = -20;
        doc->m_aSupportEffect[kSupportLeftReaction][kCaseBarriers] = 12.5;
        doc->m_aSupportEffect[kSupportRightReaction][kCaseBarriers] = -12.5;
        doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseDeck] = 7.0;  // not an end-value entry
        return doc;
    }
};

// Extrapolated to the support line: slope 4 / 11.8 kip/ft over 0.5 + 0.5 + 11.8 = 12.8 ft on the
// left and (120 - 119 - 0.5) + 0.5 + 11.8 = 12.8 ft on the right, from |16|:
// 16 + 12.8 x 4 / 11.8 = 20.338983 kip.
constexpr double kExtrapolated = 16.0 + 12.8 * 4.0 / 11.8;

TEST_F(SpanEndValuesTest, CopiedAtGirderEndsExtrapolatedAtInnerSupports) {
    struct Case {
        int span;
        double left;   // record 0, entry 6
        double right;  // record 3, entry 6
    };
    const Case cases[] = {
        {1, 12.5, kExtrapolated},           // first span: left end is the girder's own end
        {2, kExtrapolated, kExtrapolated},  // inner span: both ends extrapolated (magnitudes)
        {3, kExtrapolated, -12.5},          // last span: right end copied with its sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "span " << c.span);
        auto doc = ThreeSpans(c.span);
        doc->ComputeSpanEndValues();
        EXPECT_NEAR(doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseBarriers], c.left, 1e-12);
        EXPECT_NEAR(doc->m_aSupportEffect[kSupportSpanRightEnd][kCaseBarriers], c.right, 1e-12);
        EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseDeck], 7.0)
            << "entries other than 6, 7, 8, 13 and 15 are not written";
    }
}

TEST_F(SpanEndValuesTest, OneSpanCopiesBothEnds) {
    auto doc = ThreeSpans(1);
    doc->m_nSpans = 1;
    doc->m_aSupportEffect[kSupportLeftReaction][kCaseLiveLoad] = 55.0;
    doc->m_aSupportEffect[kSupportRightReaction][kCasePedestrian] = -3.0;
    doc->ComputeSpanEndValues();
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseBarriers], 12.5);
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanRightEnd][kCaseBarriers], -12.5);
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseLiveLoad], 55.0);
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanRightEnd][kCasePedestrian], -3.0);
}

TEST_F(SpanEndValuesTest, CoincidentStationsTakeASlopeOfOne) {
    // L = 0: stations 0 and 10 coincide, the slope is taken as 1 kip/ft:
    // left (0.5 + 0.5 + 0) x 1 + |16| = 17; right ((120 - 119 - 0.5) + 0.5 + 0) x 1 + |-16| = 17.
    auto doc = ThreeSpans(2);
    for (int i = 0; i <= 100; ++i) doc->m_adStationX[i] = 0.0;
    EXPECT_DOUBLE_EQ(doc->ExtrapolateSpanEndValue(kCaseBarriers, 0), 17.0);
    EXPECT_DOUBLE_EQ(doc->ExtrapolateSpanEndValue(kCaseBarriers, 1), 17.0);
}

TEST_F(SpanEndValuesTest, SpanOutsideTheLayoutIsNotRead) {
    // Span 25 has no slot: the girder's own end values stand in, and the user is told.
    auto doc = ThreeSpans(25);
    doc->ComputeSpanEndValues();
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanLeftEnd][kCaseBarriers], 12.5);
    EXPECT_EQ(doc->m_aSupportEffect[kSupportSpanRightEnd][kCaseBarriers], -12.5);
    EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(StationsTest, BlankDesignStaysQuietAndFinite) {
    // A new document before any design is chosen: every length 0. The stations and the span end
    // step run without a message and without a non-finite value.
    auto doc = NewDoc();
    doc->ComputeStations();
    doc->ComputeSpanEndValues();
    EXPECT_EQ(host.Messages().size(), 0u);
    for (int i = 0; i < kStationCount; ++i) {
        const bool fixed = i == kStationFixed1 || i == kStationFixed2 || i == kStationLeftRelease ||
                           i == kStationRightRelease;
        EXPECT_EQ(doc->m_adStationX[i], fixed ? 0.1 : 0.0) << "station " << i;
    }
    for (int k = 0; k < kLoadEffectFields; ++k) {
        EXPECT_TRUE(std::isfinite(doc->m_aSupportEffect[kSupportSpanLeftEnd][k]));
        EXPECT_TRUE(std::isfinite(doc->m_aSupportEffect[kSupportSpanRightEnd][k]));
    }
}

}  // namespace
}  // namespace kordel::test
