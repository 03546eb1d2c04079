// The rules of the prestress and of time: tendons where the analysis lays them and within the
// section with their offset, strands whose area their diameter holds and that fit between the
// template's places, each strand in a place of its own within the girder, the strands' levels
// within the section, and the ages of a girder's life in their order. Real strands, US and metric,
// and the examples with their variants pass.
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "platform/archive.h"
#include "test_support.h"
#include "tests/document/design_layout.h"
#include "tests/document/rule_fault_expect.h"

namespace kordel::test {
namespace {

TEST(TendonRules, ATendonRunsFromTheLeftEndToTheRightEnd) {
    struct Case {
        const char* what;
        double start, vertex, end, girder;
        const char* unit;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"example 4's tendons", 0, 96.5, 193, 193, "ft", -1},
        {"example 4's tendons in metres", 0, 96.5 * 0.3048, 193 * 0.3048, 193 * 0.3048, "m", -1},
        {"an end a thousandth of a foot past the girder", 0, 96.5, 193.001, 193, "ft", -1},
        // The analysis puts the vertex at mid-length: its stored place is read by nothing.
        {"a vertex stored off mid-length", 0, 90, 193, 193, "ft", -1},
        {"a 2 ft tendon at mid-span", 95.5, 96.5, 97.5, 193, "ft", kProfileStart},
        {"a tendon from 0 to 96.5 ft", 0, 48.25, 96.5, 193, "ft", kProfileEnd},
        {"a tendon past the right end", 0, 96.5, 193.01, 193, "ft", kProfileEnd},
        {"a tendon of a metric design from 29.4 m", 29.4, 44.1, 58.8264, 58.8264, "m",
         kProfileStart},
    };
    for (const Case& c : cases) {
        const double profile[kTendonProfilePoints][kTendonProfileValueCount] = {
            {c.start, 0, 0}, {c.vertex, 0, 0}, {c.end, 0, 0}};
        ExpectFault(TendonProfileFault(2, profile, c.girder, c.unit), c.field, c.what);
    }
    const double half[kTendonProfilePoints][kTendonProfileValueCount] = {
        {0, 0, 0}, {48.25, 0, 0}, {96.5, 0, 0}};
    EXPECT_EQ(TendonProfileFault(2, half, 193, "ft")->reason,
              "Tendon 2 runs from 0 ft to 96.5 ft on the 193 ft girder: the analysis takes a "
              "tendon from the girder's left end (0 ft) to its right end (193 ft).");
}

TEST(TendonRules, ATendonWithItsOffsetLiesWithinTheSection) {
    // BT_95 of example 4: its tendon 6 at 82 in at the ends and 28.5 in at midspan, Z 0.75 in,
    // in a 3.15 in duct: its centroid 1.575 in or more from the bottom and the top, at most
    // 93.425 in up.
    struct Case {
        const char* what;
        double cgEnd, cgMid, z, duct;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"tendon 6 as example 4 holds it", 82, 28.5, 0.75, 3.15, -1},
        {"Z up to half the duct below the top", 82, 28.5, 11.425, 3.15, -1},
        {"Z of 11.5 in: the duct through the top", 82, 28.5, 11.5, 3.15, kTendonRuleZ},
        {"Z of 13 in without a duct: up to the top", 82, 28.5, 13, 0, -1},
        {"Z of 14 in: 96 in up", 82, 28.5, 14, 0, kTendonRuleZ},
        {"Z of 300 in", 82, 28.5, 300, 3.15, kTendonRuleZ},
        {"Z down to half the duct above the bottom at midspan", 12, 3.5, -1.925, 3.15, -1},
        {"Z of -2 in: the duct through the bottom at midspan", 12, 3.5, -2, 3.15, kTendonRuleZ},
        {"Z down to the bottom without a duct", 12, 3.5, -3.5, 0, -1},
        // The centroid itself, on each side of half the duct from a face.
        {"a centroid half the duct up", 1.575, 3.5, 0, 3.15, -1},
        {"a centroid 0.01 in up in a 3.15 in duct", 0.01, 3.5, 0.75, 3.15, kTendonRuleCgEnd},
        {"a centroid half the duct below the top", 12, 93.425, 0, 3.15, -1},
        {"a centroid 94 in up at midspan", 12, 94, 0, 3.15, kTendonRuleCgMid},
        // A centroid beyond the section is named as such, before its offset.
        {"a centroid of 195 in", 195, 3.5, -150, 3.15, kTendonRuleCgEnd},
        {"a duct deeper than the section", 12, 3.5, 0, 96, kTendonRuleCgEnd},
    };
    for (const Case& c : cases)
        ExpectFault(TendonCentroidFault(6, c.cgEnd, c.cgMid, c.z, c.duct, 95), c.field, c.what);
    // One line each: the field, its range, the reason, in the inches the tendon grid shows.
    EXPECT_EQ(
        TendonCentroidFault(1, 0.01, 3.5, 0.75, 3.15, 95)->reason,
        "Tendon 1, CG at the girder end is 0.01 in: enter a number between 1.575 and 93.425 in: "
        "the centroid half the 3.15 in duct or more from the bottom and the top of the 95 "
        "in section, so that the duct lies within the concrete.");
    EXPECT_EQ(TendonCentroidFault(6, 82, 28.5, 14, 3.15, 95)->reason,
              "Tendon 6, Z is 14 in: enter a number between -26.925 and 11.425 in: the tendon "
              "laid, its centroids raised by Z, keeps its centroid half the 3.15 in duct or more "
              "from the bottom and the top of the 95 in section, so that the duct lies within "
              "the concrete.");
    EXPECT_EQ(TendonCentroidFault(1, 12, 3.5, -4, 0, 95)->reason,
              "Tendon 1, Z is -4 in: enter a number between -3.5 and 83 in: the tendon laid, its "
              "centroids raised by Z, runs within the 95 in section.");
    EXPECT_EQ(TendonCentroidRange(95, 3.15).min, 1.575);
    EXPECT_EQ(TendonCentroidRange(95, 3.15).max, 93.425);
}

// Example 4's tendon 1 in its 3.15 in duct, held in single precision (3.1500001 in), 1.575 or
// 93.425 in up the 95 in BT-95: half the duct from a face, as the range says, which a file takes
// in either units (the tendons' centroids are inches in both); a thousandth further is refused
// with that range. (The range's ends are the numbers at the field's places: half the duct's float
// is 1.57500005 in, which the grid refused 1.575 by.)
TEST(TendonRules, AFileTakesACentroidHalfTheDuctFromAFace) {
    const platform::NumberRange range = TendonCentroidRange(95, static_cast<double>(3.15f));
    EXPECT_EQ(range.min, 1.575);
    EXPECT_EQ(range.max, 93.425);
    struct Case {
        double cgEnd, cgMid;  // in
        const char* refusal;  // nullptr: taken
    };
    const Case cases[] = {
        {1.575, 8.5, nullptr},
        {12, 93.425, nullptr},
        {1.574, 8.5,
         "Tendon 1, CG at the girder end is 1.574 in: enter a number between 1.575 and 93.425 in: "
         "the "
         "centroid half the 3.15 in duct or more from the bottom and the top of the 95 in "
         "section, so that the duct lies within the concrete."},
        {12, 93.426,
         "Tendon 1, CG at mid-length is 93.426 in: enter a number between 1.575 and 93.425 in: the "
         "centroid half the 3.15 in duct or more from the bottom and the top of the 95 in "
         "section, so that the duct lies within the concrete."},
    };
    for (const Case& c : cases) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::to_string(c.cgEnd) + ", " + std::to_string(c.cgMid) +
                         (metric ? ", metric" : ", US"));
            auto design = BuiltExample(4);
            if (metric) design->m_nUnits = kUnitsMetric;
            PostTensioningTendon& t = design->m_aTendons[0];
            ASSERT_EQ(t.m_fDuctDiameter, 3.15f);
            t.m_fZ = 0;  // laid where its centroids are
            t.m_adProfile[kProfileStart][kProfileCg] = t.m_adProfile[kProfileEnd][kProfileCg] =
                c.cgEnd;
            t.m_adProfile[kProfileVertex][kProfileCg] = c.cgMid;
            auto read = CKordelDoc::CreateObject();
            platform::Archive ar(UncheckedDesignFile(*design));
            try {
                read->Serialize(ar);
                EXPECT_EQ(c.refusal, nullptr) << "the file opened";
                EXPECT_EQ(read->m_aTendons[0].m_adProfile[kProfileStart][kProfileCg], c.cgEnd);
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(std::string(e.what()), c.refusal ? c.refusal : "");
            }
        }
    }
}

TEST(StrandRules, AStrandsAreaLiesWithinWhatItsDiameterHolds) {
    struct Case {
        const char* what;
        double area, diameter;  // in2, in
        bool refused;
    };
    constexpr double mm = 1 / 25.4, mm2 = 1 / 645.16;
    const Case cases[] = {
        // The strands of the Materials lists.
        {"1/2 in", 0.153, 0.5, false},
        {"1/2 in special", 0.167, 0.5, false},
        {"1/2 in 250 ksi", 0.144, 0.5, false},
        {"9/16 in", 0.192, 0.5625, false},
        {"0.6 in", 0.217, 0.6, false},
        {"0.6 in 250 ksi", 0.216, 0.6, false},
        {"3/8 in 250 ksi", 0.08, 0.375, false},
        {"3/8 in 270 ksi", 0.085, 0.375, false},
        {"7/16 in 270 ksi", 0.115, 0.4375, false},
        {"7/16 in 250 ksi", 0.108, 0.4375, false},
        {"7/16 in of the tendon suppliers", 0.1089, 0.4375, false},
        // Metric strands: seven-wire, compact (drawn) and the largest.
        {"9.5 mm, 54.8 mm2", 54.8 * mm2, 9.5 * mm, false},
        {"12.7 mm, 98.7 mm2", 98.7 * mm2, 12.7 * mm, false},
        {"12.9 mm, 100 mm2", 100 * mm2, 12.9 * mm, false},
        {"15.2 mm, 140 mm2", 140 * mm2, 15.2 * mm, false},
        {"15.7 mm, 150 mm2", 150 * mm2, 15.7 * mm, false},
        {"18 mm, 200 mm2", 200 * mm2, 18 * mm, false},
        {"0.7 in, 0.294 in2", 0.294, 0.7, false},
        {"12.7 mm compact, 112 mm2", 112 * mm2, 12.7 * mm, false},
        {"15.2 mm compact, 165 mm2", 165 * mm2, 15.2 * mm, false},
        {"18 mm compact, 223 mm2", 223 * mm2, 18 * mm, false},
        {"a 5 mm wire, its whole circle", 19.63 * mm2, 5 * mm, false},
        // Areas no strand of the diameter has.
        {"5 in2 on a 0.5 in strand", 5, 0.5, true},
        {"a 0.6 in strand with the area of ten", 2.17, 0.6, true},
        {"a decimal point slipped: 0.0153 in2 on 0.5 in", 0.0153, 0.5, true},
        {"1/2 in strand of a 3 in diameter", 0.153, 3, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            StrandAreaFault(decl::kStrandArea, c.area, decl::kStrandDiameter, c.diameter, false)
                .has_value(),
            c.refused)
            << c.what;
    }
    EXPECT_EQ(
        StrandAreaFault(decl::kStrandArea, 5, decl::kStrandDiameter, 0.5, false)->reason,
        "Strand area of 5 in2 on a 0.5 in strand (Strand diameter) is more than the 0.1963 in2 its "
        "diameter's circle holds: a strand's area lies within its nominal diameter, a seven-wire "
        "strand filling about 0.77 of its circle and a compact strand about 0.9.");
    EXPECT_EQ(
        StrandAreaFault(decl::kTendonStrandArea, 0.0217, decl::kTendonStrandDiameter, 0.6, true)
            ->reason,
        "Tendon strand area of 14 mm2 on a 15.24 mm strand (Tendon strand diameter) is less than "
        "half the 182.41 mm2 of its diameter's circle: a strand's area lies within its nominal "
        "diameter, a seven-wire strand filling about 0.77 of its circle and a compact strand about "
        "0.9.");
}

/// A template of `rows` rows `pitch` in apart from `pitch` up, each with pairs at `locations`.
struct GridTemplate {
    double values[kMaxPatternRows][kMaxPatternColumns] = {};
    GridTemplate(int rows, double pitch, std::initializer_list<double> locations) {
        for (int r = 0; r < rows; ++r) {
            values[r][kTemplateElevation] = pitch * (r + 1);
            values[r][kTemplatePositions] = 2.0 * static_cast<double>(locations.size());
            int c = kTemplateFirstLocation;
            for (double x : locations) values[r][c++] = x;
        }
    }
};

TEST(StrandRules, StrandsFitBetweenThePlacesOfTheTemplate) {
    // A 2-in grid with pairs at 1, 3, 5 in: the single strand on the centreline stands 1 in from
    // the first pair.
    GridTemplate grid(10, 2, {1, 3, 5});
    EXPECT_EQ(LeastTemplatePitch(grid.values, 10, 3).distance, 1);
    EXPECT_FALSE(StrandPitchFault(grid.values, 10, 3, 0.6, false)) << "0.6 in strands at 2 in";
    EXPECT_FALSE(StrandPitchFault(grid.values, 10, 3, 1.0, false)) << "strands that touch";
    const std::optional<RuleFault> three = StrandPitchFault(grid.values, 10, 3, 3, false);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->reason,
              "Strand diameter of 3 in is more than the 1 in between neighbouring places of the "
              "strand template (along row 1): strands at neighbouring places would overlap.");

    // Pairs 2 in from the centreline and rows 1.5 in apart: the rows are the nearest.
    GridTemplate rows(4, 1.5, {2, 4});
    EXPECT_EQ(StrandPitchFault(rows.values, 4, 2, 1.6, true)->reason,
              "Strand diameter of 40.64 mm is more than the 38.1 mm between neighbouring places of "
              "the strand template (rows 1 and 2): strands at neighbouring places would overlap.");
    // A metric template of a 50 mm grid takes 15.7 mm strands.
    GridTemplate metric(8, 50 / 25.4, {25 / 25.4, 75 / 25.4});
    EXPECT_FALSE(StrandPitchFault(metric.values, 8, 2, 15.7 / 25.4, true));

    // Rows of no positions, locations past the columns in use, places named twice and rows at
    // one elevation do not narrow it.
    GridTemplate sparse(3, 2, {1, 3});
    sparse.values[1][kTemplateElevation] = 2.2;          // 0.2 in above row 1 ...
    sparse.values[1][kTemplatePositions] = 0;            // ... but with no place
    sparse.values[2][kTemplateFirstLocation + 2] = 1.1;  // a third location, not in use
    sparse.values[2][kTemplateFirstLocation + 1] = 1;    // the first location again
    EXPECT_EQ(LeastTemplatePitch(sparse.values, 3, 2).distance, 1);
    GridTemplate level(2, 2, {1, 5});
    level.values[1][kTemplateElevation] = 2;  // row 2 at row 1's elevation, pairs at 3 and 5
    level.values[1][kTemplateFirstLocation] = 3;
    EXPECT_EQ(LeastTemplatePitch(level.values, 2, 2).distance, 1) << "one level, 1, 3 and 5 in";
    GridTemplate one(1, 2, {});
    EXPECT_EQ(LeastTemplatePitch(one.values, 1, 0).distance, 0) << "one place";
    EXPECT_FALSE(StrandPitchFault(one.values, 1, 0, 5, false));
}

TEST(StrandRules, EachStrandHasAPlaceOfItsOwnWithinTheGirder) {
    // A 72 in girder of 0.5 in strands (radius 0.25 in): three levels, each with its pair of
    // draped strands at +-1 in (group 0 of level 1, at 2 in at the end) and level 1's straight
    // pair at +-3 in. The case moves the draped pairs at the drape point, or the strands'
    // places across.
    struct Case {
        const char* what;
        double drape[3];  // in, each level's draped pair at the drape point
        double x = 1;     // in, level 2's draped pair from the centreline
        int field = -1;   // kStrandRuleDiameter: refused
    };
    const Case cases[] = {
        {"the pairs 2 in apart", {2, 4, 6}},
        // On the bottom face a strand lies half outside; a radius up it touches the face.
        {"level 1's pair a radius up", {0.25, 4, 6}},
        {"level 1's pair on the bottom face", {0, 4, 6}, 1, kStrandRuleDiameter},
        {"level 1's pair 0.2 in up", {0.2, 4, 6}, 1, kStrandRuleDiameter},
        {"level 3's pair a radius under the top", {2, 4, 71.75}},
        {"level 3's pair 0.2 in under the top", {2, 4, 71.8}, 1, kStrandRuleDiameter},
        // Stacked a diameter apart the strands touch ("Touching"); closer they overlap.
        {"levels 2 and 3 touching", {2, 4, 4.5}},
        {"levels 2 and 3 0.4 in apart", {2, 4, 4.4}, 1, kStrandRuleDiameter},
        {"levels 1 and 2 on one place", {2, 2, 6}, 1, kStrandRuleDiameter},
        // Across the girder: level 2's pair beside level 3's, 0.5 in apart, and 0.3 in apart.
        {"pairs side by side, touching", {2, 4, 4}, 1.5},
        {"pairs side by side, 0.3 in apart", {2, 4, 4}, 1.3, kStrandRuleDiameter},
        // A pair 0.2 in either side of the centreline: its own two strands overlap.
        {"a pair 0.4 in wide", {2, 4, 6}, 0.2, kStrandRuleDiameter},
    };
    for (const Case& c : cases) {
        StrandPatternRow end[kMaxPatternRows] = {}, drape[kMaxPatternRows] = {};
        StrandGroup groups[4] = {};
        for (int r = 0; r < 3; ++r) {
            const double y = 2.0 * (r + 1);  // in
            end[r] = {{y, r == 0 ? 2.0 : 0.0, y, 2}};
            drape[r] = {{y, r == 0 ? 2.0 : 0.0, c.drape[r], 2}};
            groups[r] = {{2, y, c.drape[r], 0, 0, 0.75, r == 1 ? c.x : 1.0}};
        }
        groups[3] = {{2, 2, 2, 0, 0, 0.75, 3}};
        ExpectFault(StrandPlacesFault({72, 3, kPatternDraped, end, drape, groups, 4, 0.5}, false),
                    c.field, c.what);
    }
}

TEST(StrandRules, AStrandsPlaceIsRefusedInTheWordsOfItsLevelsAndUnits) {
    // Example 1's levels 1 and 2 as above: level 1's draped pair held on the bottom face at the
    // drape point, and then on level 2's.
    StrandPatternRow end[kMaxPatternRows] = {}, drape[kMaxPatternRows] = {};
    StrandGroup groups[2] = {};
    for (int r = 0; r < 2; ++r) {
        const double y = 2.0 * (r + 1);  // in
        end[r] = {{y, 0, y, 2}};
        drape[r] = {{y, 0, r == 0 ? 0.0 : y, 2}};
        groups[r] = {{2, y, drape[r][kRowDrapedElevation], 0, 0, 0.75, 1}};
    }
    const StrandPlacesOf pattern{72, 2, kPatternDraped, end, drape, groups, 2, 0.5};
    EXPECT_EQ(StrandPlacesFault(pattern, false)->reason,
              "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0 in up "
              "and 1 in from the centreline, stand partly outside the girder: a strand of 0.5 in "
              "needs its centre at least its radius from the bottom and the top of the girder, "
              "0.25 in up to 71.75 in. Set the level's elevation at the drape point where its "
              "strands lie in the concrete.");
    // In metric units the strand's size in mm as Materials shows it, a height in m at the 3
    // places of the levels' "Elev,m" column and a place across at the template's 4, the ends at
    // the column's places rounded into the range: a 0.6 in strand's radius 0.3 in is 0.00762 m
    // (up to 0.008 m), 72 - 0.3 = 71.7 in is 1.82118 m (down to 1.821 m).
    StrandPlacesOf wide = pattern;
    wide.diameterIn = 0.6;
    EXPECT_EQ(StrandPlacesFault(wide, true)->reason,
              "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0 m up and "
              "0.0254 m from the centreline, stand partly outside the girder: a strand of 15.24 mm "
              "needs its centre at least its radius from the bottom and the top of the girder, "
              "0.008 m up to 1.821 m. Set the level's elevation at the drape point where its "
              "strands lie in the concrete.");
    drape[0][kRowDrapedElevation] = groups[0][kGroupElevationDrape] = 4;
    EXPECT_EQ(StrandPlacesFault(pattern, true)->reason,
              "Two strands at the drape point stand 0 mm apart, centre to centre, at 0.102 m up "
              "and 0.0254 m from the centreline (levels 1 and 2 of \"Pattern at Drape Point\", "
              "\"Draped Group\"): strands of 12.7 mm need their diameter between centres, or "
              "they would share concrete. Set the levels' elevations at the drape point a "
              "strand's diameter apart.");
    // At the girder end the levels stand at their template rows' elevations, which Layout and
    // Pull shows in both of the end's grids and Edit Template... sets: level 1 on the bottom
    // face with a straight strand on the centreline beside its draped pair, and then with its
    // pair alone, 0.1 in closer to level 2 than a strand's width.
    drape[0][kRowDrapedElevation] = groups[0][kGroupElevationDrape] = 2;
    end[0][kRowStraightElevation] = end[0][kRowDrapedElevation] = groups[0][kGroupElevationEnd] = 0;
    end[0][kRowStraightCount] = drape[0][kRowStraightCount] = 1;
    StrandGroup three[3] = {groups[0], groups[1], {{1, 0, 0, 0, 0, 0.75, 0}}};
    EXPECT_EQ(StrandPlacesFault({72, 2, kPatternDraped, end, drape, three, 3, 0.5}, false)->reason,
              "The strands of level 1 of \"Pattern at Beam End\", \"Straight Group\" and "
              "\"Draped Group\", 0 in up and 1 in from the centreline, stand partly outside the "
              "girder: a strand of 0.5 in needs its centre at least its radius from the bottom and "
              "the top of the girder, 0.25 in up to 71.75 in. Set the elevation of the level's row "
              "in the strand template (Edit Template...) where its strands lie in the concrete.");
    end[0][kRowStraightCount] = drape[0][kRowStraightCount] = 0;
    end[0][kRowStraightElevation] = end[0][kRowDrapedElevation] = groups[0][kGroupElevationEnd] =
        3.6;
    EXPECT_EQ(StrandPlacesFault(pattern, false)->reason,
              "Two strands at the girder end stand 0.4 in apart, centre to centre, at 3.6 in up "
              "and 1 in from the centreline and at 4 in up and 1 in from the centreline (levels 1 "
              "and 2 of \"Pattern at Beam End\", \"Draped Group\"): strands of 0.5 in need their "
              "diameter between centres, or they would share concrete. Set the elevations of the "
              "levels' rows in the strand template (Edit Template...) a strand's diameter apart.");
    end[0][kRowStraightElevation] = end[0][kRowDrapedElevation] = groups[0][kGroupElevationEnd] =
        2;
    // The layouts before the template's locations keep a pair at 0 across: it is held to the
    // girder's height alone. A girder of no height yet holds its strands to none.
    groups[0][kGroupLocation] = groups[1][kGroupLocation] = 0;
    EXPECT_FALSE(StrandPlacesFault(pattern, false));
    drape[0][kRowDrapedElevation] = groups[0][kGroupElevationDrape] = 0;
    EXPECT_TRUE(StrandPlacesFault(pattern, false)) << "half under the bottom all the same";
    EXPECT_FALSE(StrandPlacesFault({0, 2, kPatternDraped, end, drape, groups, 2, 0.5}, false));
}

class PrestressTimeRulesTest : public EngineTest {};

TEST_F(PrestressTimeRulesTest, TheExamplesStrandsFitTheirTemplates) {
    // Example 2's box: the bottom row's pairs at 1.5 in either side of its centreline strand.
    const double least[] = {1.0, 1.5, 1.0, 1.0};
    for (int example = 1; example <= 4; ++example) {
        auto d = BuiltExample(example);
        EXPECT_EQ(LeastTemplatePitch(d->m_adStrandTemplate, d->m_nTemplateRowCount,
                                     d->m_nTemplateColumnCount)
                      .distance,
                  least[example - 1])
            << "example " << example;
        for (double diameter : {0.5, 0.6, 15.7 / 25.4}) {
            EXPECT_FALSE(StrandPitchFault(d->m_adStrandTemplate, d->m_nTemplateRowCount,
                                          d->m_nTemplateColumnCount, diameter, false))
                << "example " << example << ", " << diameter << " in";
        }
    }
}

TEST_F(PrestressTimeRulesTest, TheStrandsLieWithinTheSection) {
    // A force entry's centroids in a 72 in girder are ranged as the dialog ranges them, not by
    // this rule (one message, one range: the ranges of a design file): its pattern, wherever it
    // stands, takes no part.
    auto d = BuiltExample(1);
    d->m_nPretensionEntryMode = kEntryPrestressForce;
    d->m_dPForceJacking = 1000;
    d->m_dPForceCgEnd = 200;
    d->m_aEndRows[0][kRowStraightElevation] = 200;
    EXPECT_FALSE(StrandLevelsFault(*d, *d, false));
    EXPECT_EQ(ForceCentroidRange(72).max, 72);
    EXPECT_TRUE(ForceCentroidRange(72).minOpen && ForceCentroidRange(72).maxOpen);
    EXPECT_EQ(StrandCentroidRange(72).max, 72);
    EXPECT_EQ(StrandCentroidRange(0).max, decl::kForceCgEnd.range.max) << "no section yet";

    // A pattern's levels: those that hold strands lie within the section.
    auto p = BuiltExample(1);
    EXPECT_FALSE(StrandLevelsFault(*p, *p, false));
    p->m_aEndRows[0][kRowStraightElevation] = 200;
    EXPECT_EQ(StrandLevelsFault(*p, *p, false)->reason,
              "Level 1 holds 10 straight strands at the girder end 200 in up, outside the section "
              "height of 72 in: the strands lie within the girder, 0 to 72 in up.");
    p->m_aEndRows[0][kRowStraightCount] = 0;
    p->m_aDrapeRows[0][kRowStraightCount] = 0;
    EXPECT_FALSE(StrandLevelsFault(*p, *p, false)) << "a level of no strands holds none";
}

TEST(TimeRules, AGirdersAgesRunInTheOrderOfItsLife) {
    // Transfer, deck, continuity, final, in days; what the analysis reads.
    struct Case {
        const char* what;
        double transfer, deck, continuity, final;
        bool continuous, postTensioned;
        int lossMethod;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"example 1", 0.75, 20, 20, 750, false, false, kLossLrfd3rd, -1},
        {"example 3", 0.75, 60, 20, 750, true, false, kLossLrfd3rd, -1},
        {"example 4", 0.75, 90, 90, 20000, false, true, kLossLrfd3rd, -1},
        {"example 3 with the detailed losses", 0.75, 60, 20, 750, true, false, kLossLrfd6thDetailed,
         -1},
        // The deck, continuity and the end of service where nothing reads them.
        {"a simple span's deck at day 0", 0.75, 0, 0, 0, false, false, kLossLrfd3rd, -1},
        {"example 4's deck at day 0", 0.75, 0, 90, 20000, false, true, kLossLrfd3rd, kAgeRuleDeck},
        {"example 4's tendons stressed at transfer", 0.75, 30.75, 90, 20000, false, true,
         kLossLrfd3rd, kAgeRuleDeck},
        {"transfer at day 100 with the deck at day 60", 100, 60, 120, 750, true, false,
         kLossLrfd3rd, kAgeRuleDeck},
        {"continuity before transfer", 3, 60, 2, 750, true, false, kLossLrfd3rd,
         kAgeRuleContinuity},
        {"the deck before continuity", 0.75, 20, 60, 750, true, false, kLossLrfd3rd, -1},
        {"the end of service before the deck, detailed losses", 0.75, 60, 0, 30, false, false,
         kLossLrfd6thDetailed, kAgeRuleFinal},
        {"the end of service before continuity, detailed losses", 0.75, 20, 90, 60, true, false,
         kLossLrfd6thDetailed, kAgeRuleFinal},
        {"the end of service before the deck, other losses", 0.75, 60, 0, 30, false, false,
         kLossLrfd3rd, -1},
    };
    for (const Case& c : cases) {
        MaterialsModel m;
        m.m_dTransferAge = c.transfer;
        m.m_dAgeAtDeckCasting = c.deck;
        m.m_dAgeAtContinuity = c.continuity;
        m.m_dFinalAge = c.final;
        m.m_nLossMode = kLossesComputed;
        m.m_nLossMethod = c.lossMethod;
        ExpectFault(GirderAgesFault(AgesOf(m, c.continuous, c.postTensioned)), c.field, c.what);
    }

    MaterialsModel m;
    m.m_dTransferAge = 0.75;
    m.m_dAgeAtDeckCasting = 0;
    m.m_nLossMode = kLossesComputed;
    m.m_nTendonLossMode = kLossesComputed;
    EXPECT_EQ(GirderAgesFault(AgesOf(m, false, true))->reason,
              "Age at deck casting of 0 days stresses the tendons 30 days before it, at -30 days, "
              "not after Pretension transfer of 0.75 days: a girder's ages run in order, its "
              "release first, then the stressing of its tendons, continuity and the deck's "
              "casting, then its final time.");
    // Losses specified for both the strands and the tendons read no stressing age.
    m.m_nLossMode = kLossesSpecified;
    m.m_nTendonLossMode = kLossesSpecified;
    EXPECT_FALSE(GirderAgesFault(AgesOf(m, false, true)));
    m.m_dTransferAge = 100;
    m.m_dAgeAtDeckCasting = 60;
    m.m_dAgeAtContinuity = 120;
    EXPECT_EQ(GirderAgesFault(AgesOf(m, true, false))->reason,
              "Age at deck casting of 60 days is not after Pretension transfer of 100 days: a "
              "girder's ages run in order, its release first, then the stressing of its tendons, "
              "continuity and the deck's casting, then its final time.");
}

TEST_F(PrestressTimeRulesTest, TheExamplesAndTheirVariantsAgree) {
    // Each example in both units, under the LRFD 7th edition and the Standard Specifications, and
    // those that take them with the detailed losses.
    for (int example = 1; example <= 4; ++example) {
        for (int variant = 0; variant < 4; ++variant) {
            auto d = BuiltExample(example);
            if (variant == 1) d->m_nSpecEdition = kEditionLrfd7th;
            if (variant == 2) UseStandardSpecifications(*d);
            if (variant == 3) {
                if (d->m_nPrestressType == kPostTensioned) continue;
                d->m_nLossMethod = kLossLrfd6thDetailed;
            }
            for (int units : {kUnitsUS, kUnitsMetric}) {
                d->m_nUnits = units;
                const std::optional<std::string> fault =
                    DesignAgreementFault(*d, *d, *d, *d, *d, *d);
                EXPECT_FALSE(fault) << "example " << example << ", variant " << variant
                                    << ", units " << units << ": " << *fault;
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
