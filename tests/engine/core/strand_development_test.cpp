// Strand development: the groups sorted by their debonding; the developed area and centroid of
// straight, draped and debonded groups at the stations; groups of several debond lengths mixed; the
// jacking-force scaling; the segments of a spliced girder; the tendons; impossible positions; and
// the pattern totals.
#include "engine/core/strand_development.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "test_support.h"

namespace kordel::test {
namespace {

TEST(DebondClassesTest, GroupsThatDebondAlikeShareAClass) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> debond;  // (end, mid) per group, ft
        std::vector<int> classOf;
        std::vector<int> firstGroup;
    };
    const Case cases[] = {
        {"no groups", {}, {}, {}},
        {"none debonded: one class", {{0, 0}, {0, 0}, {0, 0}}, {0, 0, 0}, {0}},
        // Classes numbered as their first groups come; a class keeps its groups wherever they lie.
        {"mixed",
         {{0, 0}, {5, 0}, {0, 0}, {5, 5}, {5, 0}, {0, 5}},
         {0, 1, 0, 2, 1, 3},
         {0, 1, 3, 5}},
        // Alike means the same bits: -0 is a class of its own, the same NaN shares one.
        {"signed zero and NaN", {{0, 0}, {-0.0, 0}, {NAN, 0}, {NAN, 0}}, {0, 1, 2, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StrandGroup> groups(c.debond.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            groups[g][kGroupStrands] = 2;
            groups[g][kGroupDebondEnd] = c.debond[g].first;
            groups[g][kGroupDebondMid] = c.debond[g].second;
        }
        const DebondClasses classes =
            DebondClassesOf(groups.data(), static_cast<int>(groups.size()));
        ASSERT_EQ(classes.count, static_cast<int>(c.firstGroup.size()));
        for (size_t g = 0; g < groups.size(); ++g)
            EXPECT_EQ(classes.classOf[g], c.classOf[g]) << "group " << g;
        for (size_t k = 0; k < c.firstGroup.size(); ++k)
            EXPECT_EQ(classes.firstGroup[k], c.firstGroup[k]) << "class " << k;
    }
}

// ---- Developed area at the stations -------------------------------------------------------------

constexpr double kAs = 0.153;  // in2, 0.5 in strand
constexpr double kPair = 2 * kAs;

class StrandDevelopmentTest : public EngineTest {
  protected:
    /// A 100 ft girder on a 100 ft design span (e = 0: station i < 101 lies at i ft from the left
    /// end), drape point at 0.4 L = 40 ft. Groups: a straight pair at 2 in, a draped pair from
    /// 20 in at the ends to 6 in at the drape points, a straight pair at 4 in debonded 10 ft at
    /// each end.
    std::unique_ptr<CKordelDoc> Girder() {
        auto doc = NewDoc();
        doc->m_dGirderLength = 100;
        doc->m_dDesignSpan = 100;
        doc->m_nPatternType = kPatternDraped;
        doc->m_nDrapePointMode = kDrapeByFraction;
        doc->m_dDrapeFraction = 0.4;
        doc->m_dStrandUnitArea = kAs;
        doc->m_dStrandDiameter = 0.6;
        doc->m_dTransferLengthFactor = 60;  // lt = 60 x 0.6 / 12 = 3 ft: station 102 at 3 ft
        doc->m_nPrestressType = kPretensionOnly;
        doc->m_nPretensionEntryMode = kEntryStrandPattern;
        doc->m_nStrandGroupCount = 3;
        SetGroup(doc->m_aStrandGroup[0], 2, 2, 2, 0);
        SetGroup(doc->m_aStrandGroup[1], 2, 20, 6, 0);
        SetGroup(doc->m_aStrandGroup[2], 2, 4, 4, 10);
        doc->ComputeStations();
        return doc;
    }
    /// Girder() on a 102 ft design span (e = -1 ft): station 0 lies 1 ft before the girder and
    /// station 100 1 ft beyond it.
    std::unique_ptr<CKordelDoc> GirderShorterThanItsSpan() {
        auto doc = Girder();
        doc->m_dDesignSpan = 102;
        doc->ComputeStations();
        return doc;
    }
    static void SetGroup(StrandGroup& g, double n, double yEnd, double yDrape, double dE) {
        g[kGroupStrands] = n;
        g[kGroupElevationEnd] = yEnd;
        g[kGroupElevationDrape] = yDrape;
        g[kGroupDebondEnd] = dE;
    }

    /// The section-property call: h 72 in, lt 3 ft, fe 150 ksi, ld = ld debonded = lt + 0.01,
    /// fps = fe + 0.01.
    void Develop(CKordelDoc& doc, double h = 72.0) {
        for (double& c : centroid) c = -1.0;  // marks a centroid the routine would leave alone
        doc.ComputeStrandDevelopment(h, doc.m_aStrandGroup, area, centroid, 3.0, 150.0, 3.01, 3.01,
                                     150.01);
    }

    double area[kStationCount] = {};
    double centroid[kStationCount] = {};
};

TEST_F(StrandDevelopmentTest, AtInsideAndBeyondTheTransferLength) {
    auto doc = Girder();
    Develop(*doc);
    // F = sigma / fps with fps = 150.01. Draped pair: y = 20 - 14 x / 40 up to the drape point.
    struct Case {
        const char* name;
        int station;
        double area;      // in2
        double centroid;  // in
    };
    const Case cases[] = {
        // x = 2: sigma = 150 x 2 / 3 = 100, F = 0.666622 for both bonded pairs, the debonded one
        // nothing: 2 x 0.306 x 0.666622; (2 + 19.3) / 2.
        {"just inside lt", 2, 2 * kPair * 100.0 / 150.01, 10.65},
        // x = 3: sigma = fe = 150, F = 0.999933; (2 + 18.95) / 2.
        {"at lt", 3, 2 * kPair * 150.0 / 150.01, 10.475},
        {"at lt, transfer station", kStationLeftTransfer, 2 * kPair * 150.0 / 150.01, 10.475},
        // x = 4: past ld = 3.01, F = 1; (2 + 18.6) / 2.
        {"beyond lt", 4, 2 * kPair, 10.3},
        // x = 11: the debonded pair 1 ft past its bond start, F = 50 / 150.01 = 0.333311:
        // area 0.612 + 0.306 x 0.333311 = 0.713993; moment 0.306 x 2 + 0.306 x 16.15
        // + 0.101993 x 4 = 5.961873; centroid 8.350041.
        {"debonded pair starting", 11, 2 * kPair + kPair * 50.0 / 150.01, 8.350041},
        // Midspan: all three pairs full; (2 + 6 + 4) / 3.
        {"midspan", 50, 3 * kPair, 4.0},
        // x = 60 = G - x_d: the draped pair still at 6 in, rising from there to the end.
        {"right drape point", 60, 3 * kPair, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(area[c.station], c.area, 1e-9) << "developed area, in2";
        EXPECT_NEAR(centroid[c.station], c.centroid, 1e-6) << "centroid, in";
    }
    // The girder end (x = G with e = 0): nothing developed, so no centroid: 0, never what the
    // array held before the call; and no message: the end is on the girder.
    EXPECT_EQ(area[kStationRightBearing], 0.0);
    EXPECT_EQ(centroid[kStationRightBearing], 0.0);
    EXPECT_EQ(area[kStationLeftBearing], 0.0);
    EXPECT_EQ(centroid[kStationLeftBearing], 0.0);
    EXPECT_EQ(host.Messages().size(), 0u);

    // The records of the draped pair at midspan and at x = 2.
    const StrandDevelopment& draped = doc->m_aStrandRowDevelopment[1];
    EXPECT_EQ(draped[kDevStrandCount], 2.0);
    EXPECT_EQ(draped[kDevElevation + 50], 6.0);
    EXPECT_NEAR(draped[kDevArea + 50], kPair, 1e-12);
    EXPECT_NEAR(draped[kDevStress + 50], 150.0, 1e-12);  // F fe
    EXPECT_NEAR(draped[kDevElevation + 2], 19.3, 1e-12);
    EXPECT_NEAR(draped[kDevStress + 2], 150.0 * 100.0 / 150.01, 1e-9);
    // The debonded pair at x = 5: nothing, every slot 0.
    EXPECT_EQ(doc->m_aStrandRowDevelopment[2][kDevArea + 5], 0.0);
    EXPECT_EQ(doc->m_aStrandRowDevelopment[2][kDevElevation + 5], 0.0);
}

TEST_F(StrandDevelopmentTest, GroupsOfSeveralDebondLengthsMixedKeepTheirOwn) {
    // Straight pairs at 2, 4, 6, 8 and 10 in, debonded 0, 10, 0, 20 and 10 ft at each end: three
    // classes, their groups interleaved. Pull 0.75 x 270 ksi on 0.153 in2: 30.9825 kip a strand.
    auto doc = Girder();
    doc->m_dStrandFpu = 270;
    const double debond[] = {0, 10, 0, 20, 10};  // ft
    doc->m_nStrandGroupCount = 5;
    for (int g = 0; g < 5; ++g) {
        SetGroup(doc->m_aStrandGroup[g], 2, 2.0 + 2.0 * g, 2.0 + 2.0 * g, debond[g]);
        doc->m_aStrandGroup[g][kGroupPullFraction] = 0.75;
    }
    Develop(*doc);
    doc->ComputeStrandForceReduction();
    const double P1 = 0.75 * 270 * kAs;  // kip

    struct Case {
        int station;  // x = station ft
        double F[5];  // developed fraction of each group
        double f[5];  // anchored fraction of each group (transfer length 3 ft)
    };
    const Case cases[] = {
        // x = 11: the 10 ft groups 1 ft into their bond (sigma 150 x 1 / 3 = 50 ksi, 1/3 of the
        // force), the 20 ft group debonded.
        {11, {1, 50 / 150.01, 1, 0, 50 / 150.01}, {1, 1.0 / 3, 1, 0, 1.0 / 3}},
        // x = 21: the 10 ft groups fully developed, the 20 ft group 1 ft into its bond.
        {21, {1, 1, 1, 50 / 150.01, 1}, {1, 1, 1, 1.0 / 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        double force = 0.0;  // kip
        for (int g = 0; g < 5; ++g) {
            EXPECT_NEAR(doc->m_aStrandRowDevelopment[g][kDevArea + c.station], kPair * c.F[g],
                        1e-12)
                << "developed area of group " << g << ", in2";
            force += 2 * P1 * c.f[g];
        }
        EXPECT_NEAR(doc->m_adJackingForceAtStation[c.station], force, 1e-9) << "kip";
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(StrandDevelopmentTest, GroupsAboveTheHeightLimitAddNothing) {
    // h = 10 in: the draped pair counts only where it has come down to 10 in (x >= 28.57 ft).
    auto doc = Girder();
    Develop(*doc, 10.0);
    EXPECT_NEAR(area[4], kPair, 1e-12);  // the straight pair alone
    EXPECT_NEAR(centroid[4], 2.0, 1e-12);
    EXPECT_EQ(doc->m_aStrandRowDevelopment[1][kDevArea + 4], 0.0);
    EXPECT_EQ(doc->m_aStrandRowDevelopment[1][kDevElevation + 4], 0.0);
    EXPECT_NEAR(area[50], 3 * kPair, 1e-12);
}

TEST_F(StrandDevelopmentTest, JackingForceEntryScalesTheArea) {
    // Pj = 30 kip at 0.75 x 270 = 202.5 ksi: Aps = 30 / 202.5 = 0.148148 in2, developed as one
    // strand at the entered centroids (6 in at the end, 5 in at midspan, so 5 in at station 50),
    // whatever the three pattern pairs of the girder hold. Scaling every pattern strand to the
    // whole force gave 6 x 0.148148 in2 at the pattern's centroid.
    auto doc = Girder();
    doc->m_nPretensionEntryMode = kEntryPrestressForce;
    doc->m_dPForceJacking = 30;
    doc->m_dPForceCgEnd = 6;
    doc->m_dPForceCgMid = 5;
    doc->m_dPullFraction = 0.75;
    doc->m_dStrandFpu = 270;
    Develop(*doc);
    EXPECT_NEAR(area[50], 30.0 / 202.5, 1e-12);
    EXPECT_NEAR(doc->m_aStrandRowDevelopment[0][kDevArea + 50], 30.0 / 202.5, 1e-12);
    EXPECT_NEAR(centroid[50], 5.0, 1e-12);

    // No pull fraction: there is no force per strand to scale by. Said in the design's units,
    // and left as one strand: 30 kip x 4.4482 = 133.45 kN, 270 ksi x 6.8948 = 1861.596 MPa,
    // 0.153 in2 x 645.16 = 98.71 mm2.
    doc->m_dPullFraction = 0;
    for (const auto& [units, force, fpu, strandArea] :
         {std::tuple{kUnitsUS, "30.00 kip", "270.000 ksi", "0.1530 in2"},
          std::tuple{kUnitsMetric, "133.45 kN", "1861.596 MPa", "98.71 mm2"}}) {
        host.ClearMessages();
        doc->m_nUnits = units;
        Develop(*doc);
        EXPECT_NEAR(area[50], kAs, 1e-12);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  std::string("The jacking force of ") + force +
                      " cannot be turned into a strand area: the strand pull fraction (0.000), "
                      "fpu (" +
                      fpu + ") or the strand area (" + strandArea +
                      ") is 0. One strand at the entered centroids is taken in its place.");
    }
}

TEST_F(StrandDevelopmentTest, SplicedGirderDevelopsSegmentBySegment) {
    // Segments 30 + 2 closure, 30 + 2, 36: 100 ft. ld = 10 ft over each segment end; a closure
    // carries 1e-6; the groups stand at their end elevations, without drape or debonding, also
    // for a girder with pretensioning only.
    auto doc = Girder();
    doc->m_nSegments = 3;
    const double segments[3][2] = {{30, 2}, {30, 2}, {36, 0}};
    for (int s = 0; s < 3; ++s) {
        doc->m_adSegments[s][kSegmentLength] = segments[s][0];
        doc->m_adSegments[s][kSegmentClosure] = segments[s][1];
    }
    for (double& c : centroid) c = -1.0;
    doc->ComputeStrandDevelopment(72.0, doc->m_aStrandGroup, area, centroid, 2.5, 150, 10, 20, 250);
    struct Case {
        int station;  // = x, ft
        double F;
    };
    // Every pair (three of them) counts F x 0.306; centroid (2 + 20 + 4) / 3 = 8.6667.
    for (const Case c : {Case{5, 0.5}, Case{15, 1.0}, Case{25, 0.5}, Case{31, 1e-6}, Case{32, 1e-6},
                         Case{33, 0.1}, Case{50, 1.0}, Case{99, 0.1}}) {
        SCOPED_TRACE(::testing::Message() << "x = " << c.station << " ft");
        EXPECT_NEAR(area[c.station], 3 * kPair * c.F, 1e-12);
        EXPECT_NEAR(centroid[c.station], 26.0 / 3.0, 1e-9);
    }
    // At the girder end F = 0: area 0 and centroid 0.
    EXPECT_EQ(area[0], 0.0);
    EXPECT_EQ(centroid[0], 0.0);
    EXPECT_EQ(host.Messages().size(), 0u);

    // The last segment 0.0009 ft short, 99.9991 ft in all (within the rule's 0.001 ft): it still
    // ends at the girder's end, so the last sections build up from 100 ft, with no message (the
    // section at 100 ft lay past the segments and was said to): at 99 ft (100 - 99) / 10 = 0.1,
    // at 100 ft nothing.
    doc->m_adSegments[2][kSegmentLength] = 35.9991;
    doc->ComputeStrandDevelopment(72.0, doc->m_aStrandGroup, area, centroid, 2.5, 150, 10, 20, 250);
    for (const auto& m : host.Messages()) ADD_FAILURE() << m.text;
    EXPECT_NEAR(area[99], 3 * kPair * 0.1, 1e-12);
    EXPECT_EQ(area[100], 0.0);
    EXPECT_EQ(centroid[100], 0.0);
}

TEST_F(StrandDevelopmentTest, PositionOffASplicedGirderIsShownWhole) {
    // An end distance that puts station 0 before the girder, or every station past it: the first
    // position off the girder is said once, in the design's units, printed as printf prints it
    // to the end of the sentence (300 digits, inf and nan included).
    const auto sectionsSaid = [&](double e, int units) {
        host.ClearMessages();
        auto doc = Girder();
        doc->m_nUnits = units;
        doc->m_nSegments = 2;
        for (int s = 0; s < 2; ++s) {
            doc->m_adSegments[s][kSegmentLength] = 49;
            doc->m_adSegments[s][kSegmentClosure] = 2;
        }
        doc->m_dEndDistance = e;
        doc->ComputeStrandDevelopment(72.0, doc->m_aStrandGroup, area, centroid, 2.5, 150, 10, 20,
                                      250);
        std::vector<std::string> said;
        for (const auto& m : host.Messages()) {
            if (m.text.rfind("The section ", 0) == 0) said.push_back(m.text);
        }
        return said;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double e : {-0.004, -2.5, -1e300, 1e300, inf, -inf, nan}) {
        SCOPED_TRACE(testing::Message() << "end distance " << e << " ft");
        const std::string expected = PrintfText(
            "The section %.2f ft from the left girder end lies off the girder, which is 100.00 ft "
            "long: the strands there are taken as developed as at the section before.",
            0.0 + e);
        EXPECT_EQ(sectionsSaid(e, kUnitsUS), std::vector<std::string>{expected});
    }
    // -2.5 ft x 0.3048 = -0.762 m, 100 ft = 30.480 m.
    EXPECT_EQ(sectionsSaid(-2.5, kUnitsMetric),
              std::vector<std::string>{
                  "The section -0.762 m from the left girder end lies off the girder, which is "
                  "30.480 m long: the strands there are taken as developed as at the section "
                  "before."});
}

TEST_F(StrandDevelopmentTest, TendonsJoinTheStrandsOfAOnePieceGirder) {
    // Post-tensioning on a one-piece girder: the strands keep their drape and debonding, and the
    // tendon adds its full area. Tendon of 12 strands (2.604 in2) over the girder, cg 12 in at
    // the ends and 3.5 in at mid-length, Z 0.75 in: 12.75 in at the ends, 4.25 in at midspan.
    auto doc = Girder();
    doc->m_nPrestressType = kPostTensioned;
    doc->m_nTendonCount = 1;
    PostTensioningTendon& t = doc->m_aTendons[0];
    t.m_nStrands = 12;
    t.m_fZ = 0.75f;
    t.m_adProfile[kProfileStart][kProfileX] = 0;
    t.m_adProfile[kProfileStart][kProfileCg] = 12;
    t.m_adProfile[kProfileVertex][kProfileX] = 50;
    t.m_adProfile[kProfileVertex][kProfileCg] = 3.5;
    t.m_adProfile[kProfileEnd][kProfileX] = 100;
    t.m_adProfile[kProfileEnd][kProfileCg] = 12;
    doc->m_afTendonArea[0] = 2.604f;
    const double At = static_cast<double>(2.604f);
    Develop(*doc);
    // Midspan: strands 0.918 in2 at 4 in, tendon at 4.25 in.
    EXPECT_NEAR(area[50], 3 * kPair + At, 1e-12);
    EXPECT_NEAR(centroid[50], (3 * kPair * 4.0 + At * 4.25) / (3 * kPair + At), 1e-9);
    // x = 4: strands as without the tendon (0.612 in2 at 10.3 in, drape kept); tendon at
    // 3.5 + 4 x 8.5 x (4 - 50)^2 / 100^2 + 0.75 = 11.4446 in.
    const double y4 = 3.5 + 4.0 * 8.5 * 46.0 * 46.0 / 10000.0 + 0.75;
    EXPECT_NEAR(area[4], 2 * kPair + At, 1e-12);
    EXPECT_NEAR(centroid[4], (2 * kPair * 10.3 + At * y4) / (2 * kPair + At), 1e-9);
    // At the girder end only the tendon: 12.75 in.
    EXPECT_NEAR(area[0], At, 1e-12);
    EXPECT_NEAR(centroid[0], 12.75, 1e-12);
    const StrandDevelopment& rec = doc->m_aTendonDevelopment[0];
    EXPECT_EQ(rec[kDevStrandCount], 12.0);
    EXPECT_NEAR(rec[kDevElevation + 50], 4.25, 1e-12);
    EXPECT_NEAR(rec[kDevArea + 50], At, 1e-12);
    EXPECT_EQ(rec[kDevStress + 50], 150.0);

    // Above the height limit (h 10 in) the tendon counts only near midspan.
    Develop(*doc, 10.0);
    EXPECT_EQ(rec[kDevArea + 0], 0.0);
    EXPECT_NEAR(area[50], 3 * kPair + At, 1e-12);

    // A profile of zero length: said once, the tendon taken at its end elevation, 12.75 in, in
    // the design's units (12.75 in x 25.4 = 323.85 mm, held just below: 323.8 to the tenth).
    t.m_adProfile[kProfileEnd][kProfileX] = 0;
    for (const auto& [units, x, y] : {std::tuple{kUnitsUS, "0.00 ft", "12.75 in"},
                                      std::tuple{kUnitsMetric, "0.000 m", "323.8 mm"}}) {
        host.ClearMessages();
        doc->m_nUnits = units;
        Develop(*doc);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  std::string("Post-tensioning tendon 1 has a profile of zero length (it starts "
                              "and ends at ") +
                      x + "): it is taken at its end elevation, " + y +
                      ", along the whole girder.");
        EXPECT_NEAR(rec[kDevElevation + 50], 12.75, 1e-12);
    }
    doc->m_nUnits = kUnitsUS;

    // Pretensioning only: no tendon terms, whatever the tendon table holds.
    doc->m_nPrestressType = kPretensionOnly;
    Develop(*doc);
    EXPECT_NEAR(area[50], 3 * kPair, 1e-12);
    EXPECT_EQ(rec[kDevArea + 50], 0.0);

    // A tendon fewer than the call before: the record of the tendon gone reads 0 again.
    doc->m_nPrestressType = kPostTensioned;
    doc->m_nTendonCount = 2;
    doc->m_aTendons[1] = t;
    doc->m_afTendonArea[1] = 2.604f;
    Develop(*doc);
    const StrandDevelopment& second = doc->m_aTendonDevelopment[1];
    ASSERT_EQ(second[kDevStrandCount], 12.0);
    doc->m_nTendonCount = 1;
    Develop(*doc);
    EXPECT_EQ(second[kDevStrandCount], 0.0);
    for (int i = 0; i < kStationCount; ++i) {
        ASSERT_EQ(second[kDevElevation + i], 0.0) << "station " << i;
        ASSERT_EQ(second[kDevArea + i], 0.0) << "station " << i;
        ASSERT_EQ(second[kDevStress + i], 0.0) << "station " << i;
    }
}

TEST_F(StrandDevelopmentTest, PositionsOffTheGirderNameTheSectionAndTheStrands) {
    // Stations off the girder at both ends. One group of each debonding case; each message names
    // the section, the girder length and the group's strands with their debonding (one strand in
    // the singular).
    auto doc = GirderShorterThanItsSpan();
    doc->m_nStrandGroupCount = 4;
    SetGroup(doc->m_aStrandGroup[0], 1, 2, 2, 0);
    SetGroup(doc->m_aStrandGroup[1], 2, 4, 4, 5);
    SetGroup(doc->m_aStrandGroup[2], 2, 6, 6, 0);
    doc->m_aStrandGroup[2][kGroupDebondMid] = 5;
    SetGroup(doc->m_aStrandGroup[3], 2, 8, 8, 5);
    doc->m_aStrandGroup[3][kGroupDebondMid] = 5;
    Develop(*doc);
    const std::string strands[4] = {
        "the 1 strand at 2.00 in is", "the 2 strands at 4.00 in, debonded 5.00 ft at each end are",
        "the 2 strands at 6.00 in, debonded 5.00 ft either side of mid-length are",
        "the 2 strands at 8.00 in, debonded 5.00 ft at each end and 5.00 ft either side of "
        "mid-length are"};
    // Several stations lie off the girder, some of them at the same section, and each shows its
    // messages: compare the texts said, not their count.
    std::set<std::string> expected;
    for (const char* x : {"-1.00", "-0.90", "101.00"}) {
        for (const std::string& s : strands) {
            expected.insert(std::string("The section ") + x +
                            " ft from the left girder end lies off the girder, which is 100.00 "
                            "ft long: " +
                            s + " taken there as developed as the strands before them.");
        }
    }
    std::set<std::string> said;
    for (const auto& m : host.Messages()) said.insert(m.text);
    EXPECT_EQ(said, expected);
    for (int i = 0; i < kStationCount; ++i) {
        EXPECT_TRUE(std::isfinite(area[i])) << "station " << i;
        EXPECT_TRUE(std::isfinite(centroid[i])) << "station " << i;
        EXPECT_GE(area[i], 0.0) << "station " << i;
    }
    // A metric design is told in its units: 101 ft x 0.3048 = 30.785 m of a girder of 30.480 m,
    // strands at 8 in = 203.2 mm debonded 5 ft = 1.524 m.
    host.ClearMessages();
    doc->m_nUnits = kUnitsMetric;
    Develop(*doc);
    said.clear();
    for (const auto& m : host.Messages()) said.insert(m.text);
    EXPECT_EQ(said.count("The section 30.785 m from the left girder end lies off the girder, "
                         "which is 30.480 m long: the 2 strands at 203.2 mm, debonded 1.524 m at "
                         "each end and 1.524 m either side of mid-length are taken there as "
                         "developed as the strands before them."),
              1u);
}

TEST_F(StrandDevelopmentTest, AGroupOffTheGirderTakesTheFractionOfTheGroupBeforeIt) {
    // Station 0 lies before the girder, where no group has come before (nothing developed), and
    // station 100 beyond it, where every group takes the fraction of the last group at the
    // station before, the straight pair bonded along the girder (stress F fe there), not the
    // debonded pair's.
    auto doc = GirderShorterThanItsSpan();
    doc->m_nStrandGroupCount = 2;
    SetGroup(doc->m_aStrandGroup[0], 2, 4, 4, 10);
    SetGroup(doc->m_aStrandGroup[1], 2, 2, 2, 0);
    Develop(*doc);
    const StrandDevelopment* rec = doc->m_aStrandRowDevelopment;
    const double carried = rec[1][kDevStress + 99];  // ksi
    ASSERT_GT(carried, 0.0);
    ASSERT_EQ(rec[0][kDevStress + 99], 0.0) << "debonded 10 ft at the end";
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(rec[g][kDevArea + 0], 0.0) << g;
        EXPECT_EQ(rec[g][kDevStress + 100], carried) << g;
        EXPECT_DOUBLE_EQ(rec[g][kDevArea + 100], carried / 150.0 * 2 * kAs) << g;
    }
    EXPECT_EQ(area[100], rec[0][kDevArea + 100] + rec[1][kDevArea + 100]);
}

TEST_F(StrandDevelopmentTest, NoFullStressIsReportedNotDividedBy) {
    for (int units : {kUnitsUS, kUnitsMetric}) {
        auto doc = Girder();
        doc->m_nUnits = units;
        host.ClearMessages();
        doc->ComputeStrandDevelopment(72.0, doc->m_aStrandGroup, area, centroid, 3.0, 0.0, 3.01,
                                      3.01, 0.0);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  std::string("The stress of a fully developed strand (fpu, or fps where the "
                              "strength is computed) is 0 ") +
                      (units == kUnitsUS ? "ksi" : "MPa") +
                      ": the strands are taken as undeveloped, with no area at any section.");
        for (int i = 0; i < kStationCount; ++i) EXPECT_EQ(area[i], 0.0) << "station " << i;
    }
}

// Example 1 with strands of fpu 0 (as a file of an older layout may hold): the shear meets the
// stress of 0 at two of its developments, and the strand design in each of its many analyses.
// Each run tells it once: an analysis, and a design with all its analyses.
TEST_F(StrandDevelopmentTest, AStrandStressOfZeroIsToldOnceARun) {
    const std::string said =
        "The stress of a fully developed strand (fpu, or fps where the strength is computed) is 0 "
        "ksi: the strands are taken as undeveloped, with no area at any section.";
    const auto times = [&] {
        return std::count_if(host.Messages().begin(), host.Messages().end(),
                             [&](const auto& m) { return m.text == said; });
    };
    auto doc = Example(SeedSimpleSpan);
    doc->m_dStrandFpu = 0;
    host.ClearMessages();
    doc->RunAnalysis();
    EXPECT_EQ(times(), 1);
    doc->RunAnalysis();
    EXPECT_EQ(times(), 2) << "a second analysis is a run of its own";
    host.ClearMessages();
    doc->DesignStrandPattern();
    EXPECT_EQ(times(), 1);
}

TEST_F(StrandDevelopmentTest, PatternTotalsAndDebondTest) {
    auto doc = NewDoc();
    doc->m_nTemplateRowCount = 2;
    StrandPatternRow rows[kMaxPatternRows] = {};
    // Row 0: 2.9 straight strands at 2 in count 2 in the count and 2.9 in the moment (5.8).
    // Row 1: 2 straight at 4 in and 2 draped at 10 in: count 4, moment 8 + 20 = 28.
    // Row 2 lies beyond the used rows.
    rows[0][kRowStraightElevation] = 2;
    rows[0][kRowStraightCount] = 2.9;
    rows[1][kRowStraightElevation] = 4;
    rows[1][kRowStraightCount] = 2;
    rows[1][kRowDrapedElevation] = 10;
    rows[1][kRowDrapedCount] = 2;
    rows[2][kRowStraightCount] = 50;
    int count = -1;
    double cg = -1;
    doc->GetStrandCountAndCentroid(rows, count, cg);
    EXPECT_EQ(count, 6);
    EXPECT_NEAR(cg, (5.8 + 28.0) / 6.0, 1e-12);
    const StrandPatternRow empty[kMaxPatternRows] = {};
    doc->GetStrandCountAndCentroid(empty, count, cg);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cg, 0.0);

    // Debonding of the first m_nStrandGroupCount groups: k 1 the end lengths, k 2 the mid ones.
    EXPECT_EQ(doc->HasDebonding(doc->m_aStrandGroup, 1), 0) << "no groups";
    doc->m_nStrandGroupCount = 2;
    doc->m_aStrandGroup[1][kGroupDebondEnd] = 6;
    doc->m_aStrandGroup[2][kGroupDebondMid] = 4;  // beyond the count
    EXPECT_EQ(doc->HasDebonding(doc->m_aStrandGroup, 1), 1);
    EXPECT_EQ(doc->HasDebonding(doc->m_aStrandGroup, 2), 0);
    EXPECT_EQ(doc->HasDebonding(doc->m_aStrandGroup, 9), 0) << "no such value";
}

}  // namespace
}  // namespace kordel::test
