// The rules between fields: sections that contradict themselves, lengths along the girder that
// do not add up, bars and axle spacings out of order are refused with the field to mend; every
// section the generator makes, and every example design, passes.
#include "document/agreement_rules.h"

#include "document/field_declarations.h"
#include "libraries/section_generator.h"
#include "test_support.h"
#include "tests/document/rule_fault_expect.h"

namespace kordel::test {
namespace {

/// PCI_BT_72 as example 1 holds it: 72 in high, 42 in wide.
SectionProperties Bt72() {
    SectionProperties p;
    p.height = 72;
    p.centroid = 36.6;
    p.area = 767;
    p.inertia = 545894;
    p.topFlangeWidth = 42;
    p.topFlangeThickness = 2.5;
    p.bottomFlangeWidth = 26;
    p.bottomFlangeThickness = 10.5;
    p.outlineWidth = 42;
    p.webCount = 1;
    p.webWidth = 6;
    return p;
}

class DesignRulesTest : public EngineTest {};

TEST(SectionRule, PropertiesThatNoShapeCanHaveAreRefusedNamingTheFieldToMend) {
    struct Case {
        const char* what;
        void (*change)(SectionProperties&);
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"PCI_BT_72 as it is", [](SectionProperties&) {}, -1},
        {"the empty section of a design not built yet",
         [](SectionProperties& p) { p = SectionProperties{}; }, -1},
        {"no height, the centroid 36.6 in up", [](SectionProperties& p) { p.height = 0; },
         kSectionRuleHeight},
        {"no area", [](SectionProperties& p) { p.area = 0; }, kSectionRuleArea},
        {"no inertia", [](SectionProperties& p) { p.inertia = 0; }, kSectionRuleInertia},
        {"the centroid above the top", [](SectionProperties& p) { p.centroid = 100; },
         kSectionRuleCentroid},
        {"the centroid at the bottom", [](SectionProperties& p) { p.centroid = 0; },
         kSectionRuleCentroid},
        {"a top flange thicker than the girder",
         [](SectionProperties& p) { p.topFlangeThickness = 80; }, kSectionRuleTopFlangeThickness},
        {"flanges that overlap", [](SectionProperties& p) { p.topFlangeThickness = 62; },
         kSectionRuleBottomFlangeThickness},
        {"a flange wider than the outline", [](SectionProperties& p) { p.topFlangeWidth = 60; },
         kSectionRuleTopFlangeWidth},
        {"an area larger than the height times the width",
         [](SectionProperties& p) { p.area = 3100; }, kSectionRuleArea},
        // A x yb x (h - yb) = 993,750 in4: all of the area at the top and the bottom.
        {"an area of 0.001 in2", [](SectionProperties& p) { p.area = 0.001; }, kSectionRuleInertia},
        {"Ixx beyond the area split between top and bottom",
         [](SectionProperties& p) { p.inertia = 1.02e6; }, kSectionRuleInertia},
        {"Ixx just within that, as a rounded library value may be",
         [](SectionProperties& p) { p.inertia = 1.0e6; }, -1},
        // A^3 / 12 w^2 = 21,316 in4: all of the area in a band 42 in wide about the centroid.
        {"Ixx of 1 in4", [](SectionProperties& p) { p.inertia = 1; }, kSectionRuleInertia},
        {"Ixx below the full-width band", [](SectionProperties& p) { p.inertia = 21000; },
         kSectionRuleInertia},
        {"no outline: the width rules wait for one",
         [](SectionProperties& p) {
             p.outlineWidth = 0;
             p.inertia = 21000;
         },
         -1},
        // The webs carry the shear (bv): a web of no width gives a shear stress of nothing.
        {"a web of no width", [](SectionProperties& p) { p.webWidth = 0; }, kSectionRuleWebWidth},
        {"no web", [](SectionProperties& p) { p.webCount = 0; }, kSectionRuleWebWidth},
        {"a web of 900 in", [](SectionProperties& p) { p.webWidth = 900; }, kSectionRuleWebWidth},
        {"a web as wide as the section", [](SectionProperties& p) { p.webWidth = 42; }, -1},
        {"two webs of 22 in in 42 in",
         [](SectionProperties& p) {
             p.webCount = 2;
             p.webWidth = 22;
         },
         kSectionRuleWebWidth},
        {"no outline: the webs within the wider flange",
         [](SectionProperties& p) {
             p.outlineWidth = 0;
             p.webWidth = 43;
         },
         kSectionRuleWebWidth},
    };
    for (const Case& c : cases) {
        SectionProperties p = Bt72();
        c.change(p);
        const std::optional<RuleFault> fault = SectionPropertiesFault(p, false);
        ExpectFault(fault, c.field, c.what);
    }
}

TEST(SectionRule, AMetricDesignReadsTheValuesInItsOwnUnits) {
    SectionProperties p = Bt72();
    p.centroid = 100;
    EXPECT_EQ(SectionPropertiesFault(p, true)->reason,
              "The centroid (cg) lies 2.54 m above the bottom, outside the section height of "
              "1.8288 m: it lies above 0 and below 1.8288 m.");
}

// The properties typed agree with the outline drawn: example 1's PCI_BT_72, 72 in high with its
// centroid 36.6 in up and a 6 in web, typed otherwise in Section Properties.
TEST_F(DesignRulesTest, TypedPropertiesAreTheOutlinesWithinAnEngineersRounding) {
    struct Case {
        const char* what;
        void (*change)(SectionModel&);
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"as drawn", [](SectionModel&) {}, -1},
        {"a height of 100 in on the 72 in outline",
         [](SectionModel& s) { s.m_dSectionHeight = 100; }, kSectionRuleHeight},
        {"a height of 72.5 in, within half an inch",
         [](SectionModel& s) { s.m_dSectionHeight = 72.5; }, -1},
        {"the outline drawn from 5 in up",
         [](SectionModel& s) {
             for (int i = 0; i < s.m_nOutlinePointCount; ++i) s.m_adOutline[i][kPointY] += 5;
         },
         kSectionRuleHeight},
        {"yb of 60 in", [](SectionModel& s) { s.m_dSectionYb = 60; }, kSectionRuleCentroid},
        // 1 % of the height, 0.72 in, either side of the outline's 36.6 in.
        {"yb of 37.2 in", [](SectionModel& s) { s.m_dSectionYb = 37.2; }, -1},
        {"yb of 37.4 in", [](SectionModel& s) { s.m_dSectionYb = 37.4; }, kSectionRuleCentroid},
        {"a web of 20 in on the 6 in web drawn", [](SectionModel& s) { s.m_dWebWidth = 20; },
         kSectionRuleWebWidth},
        {"two webs of 6 in on an I-girder", [](SectionModel& s) { s.m_nWebCount = 2; },
         kSectionRuleWebWidth},
        {"a web of 7 in, an inch over", [](SectionModel& s) { s.m_dWebWidth = 7; }, -1},
        {"a web narrower than drawn", [](SectionModel& s) { s.m_dWebWidth = 5; }, -1},
        {"no outline: nothing to agree with",
         [](SectionModel& s) {
             s.m_nOutlinePointCount = 0;
             s.m_dSectionHeight = 80;
         },
         -1},
    };
    auto doc = BuiltExample(SeedSimpleSpan);
    for (const Case& c : cases) {
        SectionModel s = *doc;
        c.change(s);
        ExpectFault(OutlinePropertiesFault(s, false), c.field, c.what);
    }
    // The fault is the section's, at every door that takes a section.
    SectionModel tall = *doc;
    tall.m_dSectionHeight = 100;
    EXPECT_EQ(SectionFault(tall, false)->reason,
              "The section's height of 100 in is not its outline's: the outline runs from 0 in to "
              "72 in up: the properties typed are those of the shape drawn, within 1 in.");
    SectionModel wide = *doc;
    wide.m_dWebWidth = 20;
    EXPECT_EQ(SectionFault(wide, true)->reason,
              "The section's web of 0.508 m is wider than its outline through its centroid, "
              "0.1524 m: the webs typed are the outline's, at most 0.1778 m together.");
    // Each example's section agrees with its outline.
    for (int example : {SeedSimpleSpan, SeedAdjacentBox, SeedContinuous, SeedSpliced})
        EXPECT_FALSE(OutlinePropertiesFault(*BuiltExample(example), false)) << example;
}

TEST(SectionRule, EverySectionTheGeneratorMakesAgrees) {
    for (int type = kGenIGirder; type <= kGenDeckedBulbTee; ++type) {
        SCOPED_TRACE(type);
        const Generation g = GenerateSection(DefaultGeneratorInput(type, kUnitsUS));
        ASSERT_TRUE(g.Ok()) << g.error;
        const SectionShape& s = g.section.shape;
        SectionProperties p;
        p.height = s.height;
        p.centroid = g.section.properties.centroid;
        p.area = g.section.properties.area;
        p.inertia = g.section.properties.inertia;
        p.topFlangeWidth = s.topFlangeWidth;
        p.topFlangeThickness = s.topFlangeThickness;
        p.bottomFlangeWidth = s.bottomFlangeWidth;
        p.bottomFlangeThickness = s.bottomFlangeThickness;
        p.outlineWidth = OutlineWidth(s.outline, s.outlineCount);
        p.webCount = s.webCount;
        p.webWidth = s.webWidth;
        const std::optional<RuleFault> fault = SectionPropertiesFault(p, false);
        EXPECT_FALSE(fault) << fault->reason;
    }
}

// A section of a height has a type, which the splitting steel, the end blocks and the
// distribution factors take their rules from; the empty section of a design not built yet has
// neither.
TEST_F(DesignRulesTest, ASectionOfAHeightHasAType) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    const SectionModel& section = *doc;
    for (const int type : {0, -1, kSectionSpecial + 1}) {
        doc->m_nSectionType = type;
        ExpectFault(SectionFault(section, false), kSectionRuleType, "no section type");
    }
    doc->m_nSectionType = kSectionSpecial;
    ExpectFault(SectionFault(section, false), -1, "a special section");
    auto empty = NewDoc();
    empty->m_nSectionType = 0;
    empty->m_dSectionHeight = 0;
    EXPECT_FALSE(SectionFault(*empty, false).has_value() &&
                 SectionFault(*empty, false)->field == kSectionRuleType);
}

TEST_F(DesignRulesTest, EveryExampleDesignAgrees) {
    for (int example : {SeedSimpleSpan, SeedAdjacentBox, SeedContinuous, SeedSpliced}) {
        frame.m_nSeedChoice = example;
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnNewDocument());
        // Weighed in either unit system, as the design shows it, and under either design code.
        for (bool standard : {false, true}) {
            if (standard) UseStandardSpecifications(*doc);
            for (int units : {kUnitsUS, kUnitsMetric}) {
                doc->m_nUnits = units;
                const std::optional<std::string> fault =
                    DesignAgreementFault(*doc, *doc, *doc, *doc, *doc, *doc);
                EXPECT_FALSE(fault) << "example " << example << ", units " << units
                                    << (standard ? ", Standard Specifications: " : ": ") << *fault;
            }
        }
    }
}

// A section given by its properties alone, with no outline and no Iyy entered, with the handling
// checks on: a girder whose weak axis the stability checks cannot take, not one that cannot
// exist. The rules take it, in either unit system; the report says what it cannot tell.
TEST_F(DesignRulesTest, ASectionGivenByItsPropertiesAloneWithTheHandlingChecksAgrees) {
    frame.m_nSeedChoice = SeedSimpleSpan;
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    doc->m_nOutlinePointCount = doc->m_nVoidPointCount = doc->m_nCircularVoidCount = 0;
    doc->m_dSectionIyy = doc->m_dSectionXbar = 0;
    doc->m_bCheckStripping = doc->m_bCheckHandling = 1;
    for (int units : {kUnitsUS, kUnitsMetric}) {
        doc->m_nUnits = units;
        const std::optional<std::string> fault =
            DesignAgreementFault(*doc, *doc, *doc, *doc, *doc, *doc);
        EXPECT_FALSE(fault) << "units " << units << ": " << *fault;
    }
}

TEST(LengthRules, SegmentsAndClosuresMakeTheGirderWithinAThousandth) {
    // 40 + 2 + 38 = 80 ft, as the segment table's own check takes it.
    const double rows[3][2] = {{40, 2}, {38, 7}, {0, 0}};  // the last closure is never read
    EXPECT_FALSE(SegmentSumFault(2, rows, 80.0, "ft"));
    EXPECT_FALSE(SegmentSumFault(2, rows, 80.001, "ft"));
    EXPECT_TRUE(SegmentSumFault(2, rows, 80.002, "ft"));
    // One length in either unit system, a thousandth of a foot (0.0003048 m): a metric sum
    // 0.0002 m off (0.00066 ft) agrees, 0.0005 m off (0.00164 ft) does not, as in feet.
    const double metres[3][2] = {{12.192, 0.6096}, {11.5824, 0}, {0, 0}};  // 24.384 m, 80 ft
    EXPECT_FALSE(SegmentSumFault(2, metres, 24.3842, "m"));
    EXPECT_TRUE(SegmentSumFault(2, metres, 24.3845, "m"));
    EXPECT_FALSE(SegmentSumFault(2, rows, 80.0 + 0.0002 / 0.3048, "ft"));
    EXPECT_TRUE(SegmentSumFault(2, rows, 80.0 + 0.0005 / 0.3048, "ft"));
    const double noClosure[2][2] = {{40, 0}, {38, 0}};
    EXPECT_EQ(SegmentSumFault(2, noClosure, 80.0, "ft")->field, -1);
    EXPECT_FALSE(SegmentSumFault(1, rows, 40.0, "ft")) << "one piece, the whole girder";
    EXPECT_TRUE(SegmentSumFault(1, rows, 80.0, "ft"));
    const double empty[2][2] = {{80, 0}, {0, 0}};
    const std::optional<RuleFault> fault = SegmentSumFault(2, empty, 80.0, "m");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, 1) << "segment 2 has no length";
    EXPECT_EQ(fault->reason,
              "Segment 2 has a length of 0 m; every segment of a spliced girder has a length.");
}

TEST(LengthRules, AGirderStandsOnBearingsWithinItsSpan) {
    struct Case {
        const char* what;
        double span, girder, offset, padLeft, padRight;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"example 1: 0.5 ft beyond each support line, bearing on them", 105, 106, -0.5, 0.5, 0.5,
         -1},
        {"example 3's middle span", 120, 119, 0.5, 0.5, 0.5, -1},
        {"600 ft in a 106 ft span", 106, 600, -0.5, 0.5, 0.5, kSpanRuleGirderLength},
        {"bearing past the right support line", 106, 107.5, -0.5, 0.5, 0.5, kSpanRuleGirderLength},
        {"bearing before the left support line", 106, 100, -2, 0.5, 0.5, kSpanRuleGirderOffset},
        {"no length between the bearings", 106, 1, 0, 0.5, 0.5, kSpanRuleGirderLength},
        {"the empty span of a design not built yet", 0, 0, 0, 0, 0, -1},
        // Each bearing at its support: within the span's end twentieth (5.3 ft of 106 ft) of its
        // support line, where the continuous beam carries the span.
        {"a bearing 5.3 ft short of the pier", 106, 101.7, -0.5, 0.5, 0.5, -1},
        {"a bearing 5.4 ft short of the pier", 106, 101.6, -0.5, 0.5, 0.5, kSpanRuleGirderLength},
        {"a bearing 21 ft short of the pier of a 126 ft span", 126, 106, -0.5, 0.5, 0.5,
         kSpanRuleGirderLength},
        {"a girder set 8 ft into its span", 106, 97, 8, 0.5, 0.5, kSpanRuleGirderOffset},
        // A pad offset that takes its bearing beyond the twentieth alone is the field to mend.
        {"a left pad offset of 50 ft", 106, 106, -0.5, 50, 0.5, kSpanRulePadLeft},
        {"a right pad offset of 50 ft", 106, 106, -0.5, 0.5, 50, kSpanRulePadRight},
    };
    for (const Case& c : cases) {
        const std::optional<RuleFault> fault =
            GirderInSpanFault(1, c.span, c.girder, c.offset, c.padLeft, c.padRight, "ft");
        ExpectFault(fault, c.field, c.what);
    }
    EXPECT_EQ(GirderInSpanFault(1, 126, 106, -0.5, 0.5, 0.5, "ft")->reason,
              "Span 1: the girder of 106 ft bears 21 ft short of the span's right support line, "
              "more than 6.3 ft (the span's end twentieth): it bears at its support.");
    // Example 3's first span with a left pad offset of 50 ft: the left bearing lies 49.5 ft past
    // the left support line, inside the span (it was said to lie short of it); in metres too.
    EXPECT_EQ(GirderInSpanFault(1, 106, 106, -0.5, 50, 0.5, "ft")->reason,
              "Span 1: the girder of 106 ft bears 49.5 ft inside the span from its left support "
              "line, more than 5.3 ft (the span's end twentieth): it bears at its support.");
    EXPECT_EQ(GirderInSpanFault(1, 106 * 0.3048, 106 * 0.3048, -0.5 * 0.3048, 50 * 0.3048,
                                0.5 * 0.3048, "m")
                  ->reason,
              "Span 1: the girder of 32.309 m bears 15.088 m inside the span from its left support "
              "line, more than 1.615 m (the span's end twentieth): it bears at its support.");
}

TEST_F(DesignRulesTest, TheGirderDesignedIsTheGirderOfItsSpanRow) {
    auto doc = BuiltExample(SeedContinuous);  // span 1: a 106 ft girder on bearings 0.5 ft in
    EXPECT_FALSE(CurrentSpanRowFault(*doc, false));
    struct Case {
        const char* what;
        void (*change)(ProjectModel&);
        bool refused;
    };
    const Case cases[] = {
        {"the girder 136 ft long on its 106 ft row",
         [](ProjectModel& p) { p.m_dGirderLength = 136, p.m_dDesignSpan = 135; }, true},
        {"a design span the row's bearings do not give",
         [](ProjectModel& p) { p.m_dDesignSpan = 104; }, true},
        {"within a thousandth of a foot",
         [](ProjectModel& p) { p.m_adSpanGirderLength[1] = 106.0009; }, false},
        {"the girder of span 2 designed on span 1's row",
         [](ProjectModel& p) { p.m_nCurrentSpan = 2; }, true},
        {"a simple span: its row is the analysis's own",
         [](ProjectModel& p) { p.m_bContinuous = 0, p.m_dGirderLength = 136; }, false},
    };
    for (const Case& c : cases) {
        ProjectModel p = *doc;
        c.change(p);
        EXPECT_EQ(CurrentSpanRowFault(p, false).has_value(), c.refused) << c.what;
    }
    ProjectModel p = *doc;
    p.m_dGirderLength = 136;
    p.m_dDesignSpan = 135;
    EXPECT_EQ(CurrentSpanRowFault(p, true)->reason,
              "Girder length 41.453 m and design span 41.148 m are not those of span 1's girder "
              "in the span layout: 32.309 m, on bearings 0.152 m and 0.152 m from its ends.");
}

TEST(LengthRules, BarsTemplateRowsDebondingAndTheDesignSpanKeepTheirOrder) {
    EXPECT_FALSE(BarLengthFault("Bar 1", 0.5, 105.5, "ft"));
    EXPECT_TRUE(BarLengthFault("Bar 1", 600, 109, "ft"));
    EXPECT_TRUE(BarLengthFault("Bar 1", 12, 12, "ft")) << "a bar has a length";

    EXPECT_FALSE(TemplateRowFault(1, 0, 72, "in"));
    EXPECT_FALSE(TemplateRowFault(1, 72, 72, "in"));
    EXPECT_TRUE(TemplateRowFault(1, 200, 72, "in"));
    EXPECT_TRUE(TemplateRowFault(1, -2, 72, "in"));

    // Debonded from each end and either side of mid-length, a bonded length stays between.
    EXPECT_FALSE(DebondedLengthFault("Group 1", 10, 20, 106, "ft"));
    EXPECT_EQ(DebondedLengthFault("Group 1", 53, 0, 106, "ft")->field, 0);
    EXPECT_EQ(DebondedLengthFault("Group 1", 10, 43, 106, "ft")->field, 1);
    EXPECT_FALSE(DebondedLengthFault("Group 1", 0, 0, 0, "ft")) << "nothing debonded";
    // A metric design's lengths, converted from the feet it holds, at 0.001 m as the strand list
    // shows them: 53 ft of the 106 ft girder is 16.154 m, not 16.1544 m.
    EXPECT_EQ(DebondedLengthFault("Strand group 2", 53 * 0.3048, 0, 106 * 0.3048, "m")->reason,
              "Strand group 2: debonded 16.154 m from each end and 0 m either side of mid-length "
              "leaves no bonded length of the 32.309 m girder; End + Mid is less than 16.154 m.");

    EXPECT_FALSE(DesignSpanFault(106, 105, 106, "ft"));
    EXPECT_TRUE(DesignSpanFault(106, 106, 106, "ft"));
    EXPECT_TRUE(DesignSpanFault(106, 0, 106, "ft"));
    EXPECT_FALSE(DesignSpanFault(0, 0, 0, "ft")) << "a design not built yet";
    // The lengths named, and the release span where the girder is shorter than it too (a
    // girder typed 90 ft long under spans of 105 and 106 ft).
    EXPECT_EQ(DesignSpanFault(90, 105, 90, "ft")->reason,
              "The design span of 105 ft does not lie within the girder length of 90 ft: design "
              "span must be less than overall length.");
    EXPECT_EQ(DesignSpanFault(90, 105, 106, "ft")->reason,
              "The design span of 105 ft does not lie within the girder length of 90 ft, and the "
              "release span of 106 ft is longer than the girder: design span must be less than "
              "overall length, and the release span at most the girder length.");
}

TEST(LanesFromCurbToCurb, TwelveFootLanesAboveTwentyFourFeetTwoFromTwentyOneBelow) {
    struct Case {
        double w;
        bool metric;
        int lanes;
    };
    const Case cases[] = {
        {40.0, false, 3},  {36.0, false, 3},   {35.9, false, 2},  {24.01, false, 2},
        {24.0, false, 2},  {20.0, false, 2},   {19.99, false, 1}, {0.0, false, 1},
        {12.192, true, 3}, {7.3152, true, 2},  {7.32, true, 2},   {6.096, true, 2},
        {6.09, true, 1},   {10.9728, true, 3},  // 36 ft
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanesFromCurbToCurb(c.w, c.metric), c.lanes) << c.w << (c.metric ? " m" : " ft");
}

TEST(LanesFromCurbToCurb, EachLaneTwelveFeetOrHalfARoadwayOfTwoLanes) {
    const struct {
        double w, laneWidth;
        const char* why;
    } cases[] = {
        {27.0, 12.0, "two 12-ft lanes, 3 ft to spare"},
        {24.0, 12.0, "two lanes, half of 24 ft"},
        {22.0, 11.0, "two lanes, half of 22 ft"},
        {20.0, 10.0, "two lanes, half of 20 ft"},
        {19.99, 12.0, "one lane of 12 ft"},
        {10.0, 10.0, "one lane, the roadway's width"},
        {ConvertFeetMeters(0, 10.9728), 12.0, "36 ft typed in metres holds three 12-ft lanes"},
    };
    for (const auto& c : cases) EXPECT_NEAR(DesignLaneWidthFt(c.w), c.laneWidth, 1e-12) << c.why;
}

TEST(LengthRules, StirrupZonesLieOnTheGirderInOrderASymmetricPatternByItsLeftHalf) {
    // Ends of example 1's six zones on its 106 ft girder, ft.
    const double ends[] = {1.15, 21.65, 52.65, 83.35, 104.35, 105.85};
    double zones[kMaxStirrupZones][kStirrupZoneValueCount] = {};
    const auto reset = [&] {
        for (int z = 0; z < 6; ++z) zones[z][kZoneEnd] = ends[z];
    };
    struct Case {
        const char* what;
        int count;
        bool symmetric;
        double length;  // ft
        int zone;       // -1 none changed
        double end;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"example 1", 6, true, 106, -1, 0, -1},
        {"the whole pattern on the girder, not symmetric", 6, false, 106, -1, 0, -1},
        {"a left half ending at mid-length exactly", 6, true, 106, 2, 53, -1},
        {"past mid-length", 6, true, 106, 2, 53.01, kStirrupRuleBeyond},
        // An odd count is judged by the zones of its halves: zone 3 of 5 is past the half.
        {"an odd count: its left half of two zones", 5, true, 106, 2, 60, -1},
        {"the last zone at the right end exactly", 6, false, 106, 5, 106, -1},
        {"past the right end", 6, false, 106, 5, 106.01, kStirrupRuleBeyond},
        {"an end before the one ahead of it", 6, true, 106, 1, 1.0, kStirrupRuleBackwards},
        {"the first end before the girder's left end", 6, false, 106, 0, -0.5,
         kStirrupRuleBackwards},
        {"two zones ending together: a zone of no length", 6, false, 106, 1, 1.15, -1},
        // Half of 32.309 m, the 106 ft girder shown in metres, with the round-off of the
        // conversion of 53 ft.
        {"a metric half length reached exactly", 6, true, 32.3088, 2, 53 * 0.3048, -1},
    };
    for (const Case& c : cases) {
        reset();
        if (c.zone >= 0) zones[c.zone][kZoneEnd] = c.end;
        if (c.length < 100) {
            for (int z = 0; z < 6; ++z)
                if (z != c.zone) zones[z][kZoneEnd] *= 0.3048;
        }
        const std::optional<RuleFault> fault =
            StirrupZonesFault(zones, c.count, c.symmetric, c.length, c.length < 100 ? "m" : "ft");
        ExpectFault(fault, c.field, c.what);
    }
}

TEST(LengthRules, TheReleaseSpanAndTheHandlingSupportsLieOnTheGirder) {
    EXPECT_FALSE(ReleaseSpanFault(106, 106, "ft"));
    EXPECT_FALSE(ReleaseSpanFault(106, 106.001, "ft")) << "within the thousandth of a length";
    EXPECT_TRUE(ReleaseSpanFault(106, 106.01, "ft"));
    EXPECT_FALSE(ReleaseSpanFault(0, 0, "ft")) << "a design not built yet";
    // A girder rests on two supports apart at release.
    EXPECT_EQ(ReleaseSpanFault(106, 0, "ft")->reason,
              "Release span of 0 ft is outside 53 ft to 106 ft: at release the girder rests on "
              "supports near its ends, at least half its length apart.");
    EXPECT_TRUE(ReleaseSpanFault(106, -1, "ft"));

    // Left + Right below the girder length; a girder of no length yet has nothing to hold.
    EXPECT_FALSE(HandlingSupportsFault("Shipping supports", 53, 52.99, 106, "ft"));
    EXPECT_TRUE(HandlingSupportsFault("Shipping supports", 53, 53, 106, "ft"));
    EXPECT_FALSE(HandlingSupportsFault("Shipping supports", 53, 53, 0, "ft"));
}

TEST(LengthRules, HandlingSupportsAnywhereTheGirderHangsBetweenThem) {
    // The hanging girder's checks take any devices on the girder, each from its own end, that
    // neither meet nor cross: on example 1's 106 ft girder, points a quarter in (26.5 ft), past
    // it (27.5, 31.8, 35, 40 ft: the lifting points then carry the larger moment) and near
    // mid-length are all taken, alike or not.
    struct Case {
        const char* what;
        double left, right;  // ft from each end of the 106 ft girder
        int field;           // -1: taken
    };
    const Case cases[] = {
        {"9 ft from each end", 9, 9, -1},
        {"a quarter of the girder from each end", 26.5, 26.5, -1},
        {"27.5 ft from each end", 27.5, 27.5, -1},
        {"31.8 ft from each end", 31.8, 31.8, -1},
        {"35 ft from each end", 35, 35, -1},
        {"40 ft from each end", 40, 40, -1},
        {"one at the left end, the other 50 ft in", 0, 50, -1},
        {"35.3334 ft and 0 ft, once past the old limit", 35.3334, 0, -1},
        {"meeting at mid-length", 53, 53, kSupportRuleBetween},
        {"crossing", 52, 54, kSupportRuleBetween},
        {"the left one past mid-length", 60, 9, kSupportRuleLeft},
    };
    // The truck's supports (bunks) alike: the girder on the truck is checked at mid-length and at
    // the bunks wherever they stand.
    for (const char* pair : {"Lifting/Handling supports", "Shipping supports"}) {
        for (const Case& c : cases) {
            ExpectFault(HandlingSupportsFault(pair, c.left, c.right, 106, "ft"), c.field,
                        std::string(pair) + ", " + c.what);
        }
    }
}

TEST(LengthRules, ASupportRefusalIsOneLineAtTheFieldsPrecision) {
    // The refusal names the field, its range and the reason on one line, each length as the
    // other rules print one and as its field shows it: a length in feet of six significant
    // digits or fewer whole, as typed, so that a near miss never reads as the bound it misses,
    // one of more digits to 0.01 ft; a metric length, converted from the feet the design holds,
    // to 0.001 m (9 ft is "2.743 m", as Stripping and Handling shows it, not "2.7432 m").
    struct Case {
        const char* what;
        double left, right, length;
        const char* unit;
        const char* reason;
    };
    const Case cases[] = {
        {"crossing, US", 53.3333, 53.3333, 106, "ft",
         "Lifting/Handling supports: Left 53.3333 ft + Right 53.3333 ft must be less than the "
         "girder length of 106 ft: the girder hangs between its supports, each measured from its "
         "own end, and they do not meet or cross."},
        {"past mid-length, US", 60.12345, 9, 106.6667, "ft",
         "Lifting/Handling supports: Left 60.12 ft is outside 0 to 53.33 ft: each support lies on "
         "its own end's half of the 106.67 ft girder."},
        {"crossing, metric", 16.2561, 16.2561, 32.3088, "m",
         "Lifting/Handling supports: Left 16.256 m + Right 16.256 m must be less than the girder "
         "length of 32.309 m: the girder hangs between its supports, each measured from its own "
         "end, and they do not meet or cross."},
        {"crossing, metric, 9 ft on the right", 30, 9 * 0.3048, 106 * 0.3048, "m",
         "Lifting/Handling supports: Left 30 m + Right 2.743 m must be less than the girder "
         "length of 32.309 m: the girder hangs between its supports, each measured from its own "
         "end, and they do not meet or cross."},
        {"past mid-length, metric", 2.7432, 18.2, 32.3088, "m",
         "Lifting/Handling supports: Right 18.2 m is outside 0 to 16.154 m: each support lies "
         "on its own end's half of the 32.309 m girder."},
        {"past mid-length, a length worked out", 60, 9, 320.0 / 3, "ft",
         "Lifting/Handling supports: Left 60 ft is outside 0 to 53.33 ft: each support lies on "
         "its own end's half of the 106.67 ft girder."},
    };
    for (const Case& c : cases) {
        const auto fault =
            HandlingSupportsFault("Lifting/Handling supports", c.left, c.right, c.length, c.unit);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_EQ(fault->reason, c.reason) << c.what;
        EXPECT_EQ(fault->reason.find('\n'), std::string::npos) << c.what;
    }
}

TEST(LengthRules, TheDrapeDistanceReachesMidSpan) {
    // Above 0 and at most half the design span, ft: 52.5 ft of 105 ft (of 32.004 m shown in
    // metres too, the distance being ft in both); the declared range without a span.
    for (const double span : {105.0, 32.004 / 0.3048}) {
        const platform::NumberRange r = DrapeDistanceRange(span);
        EXPECT_TRUE(r.minOpen && !r.maxOpen) << span;
        EXPECT_EQ(r.min, 0.0) << span;
        EXPECT_NEAR(r.max, 52.5, 1e-12) << span;
    }
    for (const double span : {0.0, 5000.0}) {
        const platform::NumberRange r = DrapeDistanceRange(span);
        EXPECT_EQ(r.max, decl::kDrapeDistance.range.max) << span;
        EXPECT_EQ(r.min, decl::kDrapeDistance.range.min) << span;
    }
}

TEST(DesignRules, StrandsDebondedModifiersStrengthsDeckAndGirder) {
    // A strand of the groups stays bonded at the ends; a design with no strands has none to.
    EXPECT_FALSE(EveryStrandDebondedFault(0, 0));
    EXPECT_FALSE(EveryStrandDebondedFault(36, 34));
    EXPECT_TRUE(EveryStrandDebondedFault(36, 36));

    // 0.95 x 1.0 x 1.0 = 0.95 is enough; 0.95 x 0.95 x 1.05 = 0.947625 is not.
    EXPECT_FALSE(LoadModifierFault(0.95, 1.0, 1.0));
    EXPECT_TRUE(LoadModifierFault(0.95, 0.95, 1.05));

    EXPECT_FALSE(ReleaseStrengthFault(6, 6, "ksi")) << "f'ci may reach f'c";
    EXPECT_TRUE(ReleaseStrengthFault(6, 6.001, "ksi"));
    // Strengths at the places their fields show: 6.5 ksi and 6 ksi shown in MPa (6.8948 MPa a
    // ksi) to 0.01 MPa; a near miss with the digits that tell the two apart.
    EXPECT_EQ(ReleaseStrengthFault(6 * 6.8948, 6.5 * 6.8948, "MPa")->reason,
              "The girder's f'ci of 44.82 MPa is above its f'c of 41.37 MPa: release strength "
              "(f'ci) cannot exceed 28-day strength (f'c).");
    EXPECT_EQ(ReleaseStrengthFault(41.3688, 41.3695, "MPa")->reason,
              "The girder's f'ci of 41.3695 MPa is above its f'c of 41.3688 MPa: release strength "
              "(f'ci) cannot exceed 28-day strength (f'c).");
    EXPECT_EQ(ReleaseStrengthFault(6, 6.001, "ksi")->reason,
              "The girder's f'ci of 6.001 ksi is above its f'c of 6 ksi: release strength (f'ci) "
              "cannot exceed 28-day strength (f'c).");
    // The moduli as entered: Eci may reach Ec, not pass it.
    EXPECT_FALSE(ReleaseModulusFault(4700, 4000, "ksi"));
    EXPECT_FALSE(ReleaseModulusFault(4700, 4700, "ksi"));
    EXPECT_TRUE(ReleaseModulusFault(4700, 4700.001, "ksi"));
    EXPECT_TRUE(ReleaseModulusFault(3000, 6000, "ksi"));

    EXPECT_FALSE(CompositeDeckFault(false, 0, "in"));
    EXPECT_FALSE(CompositeDeckFault(true, 0.5, "in"));
    EXPECT_TRUE(CompositeDeckFault(true, 0, "in"));

    // Geometry's girder arrows take 1 to the number of beams.
    EXPECT_FALSE(CurrentGirderFault(0, 0)) << "a design not built yet";
    EXPECT_FALSE(CurrentGirderFault(5, 5));
    EXPECT_FALSE(CurrentGirderFault(5, 1));
    EXPECT_TRUE(CurrentGirderFault(1, 2));
    EXPECT_TRUE(CurrentGirderFault(5, 0));
    EXPECT_TRUE(CurrentGirderFault(5, -1));
}

TEST(DesignRules, TheLanesOfTheCurbToCurbWidthWhateverItsUnits) {
    struct Case {
        int lanes;
        double width;
        bool metric;
        bool refused;
    };
    const Case cases[] = {
        {3, 39, false, false},        {4, 39, false, true},          {2, 24, false, false},
        {3, 24, false, true},         {1, 19.9, false, false},       {2, 19.9, false, true},
        {3, 36, false, false},        {3, 36 * 0.3048, true, false},  // 10.9728 m, as shown
        {4, 36 * 0.3048, true, true}, {2, 20 * 0.3048, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaneCountFault(c.lanes, c.width, c.metric).has_value(), c.refused)
            << c.lanes << " lanes on " << c.width << (c.metric ? " m" : " ft");
    }
}

TEST(DesignRules, TheCrossSectionMakesTheBridgeWidthWithinOneLengthInEitherUnits) {
    // Example 1's cross-section: 5 beams, overhangs of 3 ft, spacings of 9 ft, 42 ft wide. The
    // spacings made 0.001 ft or 0.002 ft short, in feet and the same lengths in metres: the
    // tolerance is 0.001 ft (0.0003048 m) whichever the units, so a design refused in one is
    // refused in the other.
    constexpr double m = 0.3048;  // per ft
    struct Case {
        double shortBy;  // ft, of the four spacings together
        bool refused;
    };
    const Case cases[] = {{0.0, false}, {0.0009, false}, {0.001, false}, {0.002, true}};
    for (const Case& c : cases) {
        const double spacing = 9.0 - c.shortBy / 4.0;
        EXPECT_EQ(CrossSectionFault(5, 42.0, 3.0, spacing, false).has_value(), c.refused)
            << c.shortBy << " ft short, in ft";
        EXPECT_EQ(CrossSectionFault(5, 42.0 * m, 3.0 * m, spacing * m, true).has_value(), c.refused)
            << c.shortBy << " ft short, in m";
    }
    EXPECT_EQ(CrossSectionFault(5, 42.0 * m, 3.0 * m, (9.0 - 0.0005) * m, true)->reason,
              "The cross-section does not make the bridge width of 12.802 m: two overhangs of "
              "0.914 m and 4 beam spacings of 2.743 m make 12.801 m.");
}

TEST(DesignRules, TheEditionDecidesTheSpecificationAndItsCodeText) {
    struct Case {
        int specification;
        const char* code;
        int edition;
        bool refused;
    };
    const Case cases[] = {
        {0, "", 2, false},  // the constructor's design, no code chosen yet
        {kSpecLrfd, "LRFD", 1, false},
        {kSpecLrfd, "LRFD", 4, false},
        {kSpecStandard, "STND", 0, false},
        // Codes the engine reads as the Standard Specifications, with their edition.
        {0, "STND", 0, false},
        {3, "STND", 0, false},
        {kSpecLrfd, "LRFD", 0, true},
        {kSpecStandard, "STND", 2, true},
        {3, "STND", 2, true},
        {kSpecLrfd, "STND", 2, true},
        {kSpecStandard, "LRFD", 0, true},
        {kSpecLrfd, "LRFD", 5, true},
        {kSpecLrfd, "LRFD", -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesignCodeFault(c.specification, c.code, c.edition).has_value(), c.refused)
            << c.specification << " \"" << c.code << "\" " << c.edition;
    }
}

TEST(PretensionRules, EachStrandIsPulledToAtMostItsOwnLimitBeforeTransfer) {
    // AASHTO LRFD Table 5.9.3-1: 0.75 fpu for low-relaxation strand, 0.70 fpu for stress-relieved
    // strand; a design with no strand chosen yet (kind 0) takes the larger.
    struct Case {
        const char* what;
        int kind;
        double top, balance, group2;
        int field;  // -3: accepted
        const char* reason = "";
    };
    const Case cases[] = {
        {"low-relaxation at 0.75", kStrandLowRelaxation, 0.75, 0.75, 0.75, -3},
        {"no strand chosen yet at 0.75", 0, 0.75, 0.75, 0.75, -3},
        {"stress-relieved at 0.70", kStrandStressRelieved, 0.70, 0.70, 0.70, -3},
        {"stress-relieved top strands left unstressed", kStrandStressRelieved, 0, 0.7, 0.7, -3},
        {"low-relaxation beyond 0.75", kStrandLowRelaxation, 0.75, 0.76, 0.75, kPullRuleBalance,
         "The balance pull fraction is 0.76: low-relaxation strand is pulled to at most 0.75 fpu "
         "before transfer."},
        {"stress-relieved top at 0.75", kStrandStressRelieved, 0.75, 0.7, 0.7, kPullRuleTop,
         "The top pull fraction is 0.75: stress-relieved strand is pulled to at most 0.70 fpu "
         "before transfer."},
        {"stress-relieved balance at 0.72", kStrandStressRelieved, 0.7, 0.72, 0.7,
         kPullRuleBalance},
        {"a group of stress-relieved strand at 0.71", kStrandStressRelieved, 0.7, 0.7, 0.71, 1,
         "The pull fraction of strand group 2 is 0.71: stress-relieved strand is pulled to at "
         "most 0.70 fpu before transfer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = std::make_unique<PrestressModel>();
        p->m_dTopPullFraction = c.top;
        p->m_dPullFraction = c.balance;
        p->m_nStrandGroupCount = 3;
        for (StrandGroup& g : p->m_aStrandGroup) g[kGroupPullFraction] = c.balance;
        p->m_aStrandGroup[1][kGroupPullFraction] = c.group2;
        p->m_aStrandGroup[3][kGroupPullFraction] = 0.9;  // not in use
        const std::optional<RuleFault> fault = StrandPullFault(*p, c.kind);
        if (c.field == -3) {
            EXPECT_FALSE(fault) << fault->reason;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, c.field);
        if (*c.reason) {
            EXPECT_EQ(fault->reason, c.reason);
        }
    }
}

// A force entry carries at most the force of the strands its template holds: example 1's 98
// places of 0.153 in2 strand at 0.75 x 270 ksi carry 98 x 0.153 x 202.5 = 3036.285 kip. Its range
// is Pjack's one range; Materials words a strand that leaves the force beyond it as the strands
// the force stands for.
TEST(PretensionRules, AForceEntryCarriesTheForceOfTheStrandsItsTemplateHolds) {
    double strandTemplate[kMaxPatternRows][kMaxPatternColumns] = {};
    strandTemplate[0][kTemplatePositions] = 60;
    strandTemplate[1][kTemplatePositions] = 38;
    strandTemplate[2][kTemplatePositions] = 11;  // a row not in use
    EXPECT_EQ(TemplatePlaces(strandTemplate, 2), 98);
    EXPECT_EQ(TemplatePlaces(strandTemplate, 0), 0);

    const TemplateStrands example1{72, 98, 0.75, 270, 0.153};  // a 72 in girder
    struct Case {
        const char* what;
        double Pj;      // kip
        double places;  // of the template
        bool ranged;    // the range takes it
        bool fault;     // Materials' words refuse it
        bool metric = false;
    };
    constexpr double kKipOfKn = 1 / 4.4482216152605;
    const Case cases[] = {
        {"800 kip, 25.8 strands", 800, 98, true, false},
        {"the force of every place", 3036.285, 98, true, false},
        {"the force of every place read back from kN", 3036.285 * (1 + 1e-12), 98, true, false},
        // The report prints the force to a tenth: a force typed so is taken to half a tenth past
        // the bound, in the units shown. 98 places carry 3036.285 kip, printed 3036.3 kip, and
        // 3036.285 x 4.4482216 = 13506.08 kN, printed 13506.1 kN; 36 places 36 x 30.9825 =
        // 1115.37 kip, printed 1115.4 kip.
        {"as the report prints it, 3036.3 kip", 3036.3, 98, true, false},
        {"36 places as the report prints them, 1115.4 kip", 1115.4, 36, true, false},
        {"36 places, past the print's rounding: 1115.43 kip", 1115.43, 36, false, true},
        {"past the print's rounding: 3036.34 kip", 3036.34, 98, false, true},
        {"as the report prints it in kN, 13506.1 kN", 13506.1 * kKipOfKn, 98, true, false, true},
        {"past the print's rounding in kN: 13506.14 kN", 13506.14 * kKipOfKn, 98, false, true,
         true},
        {"8,000 kip, 258 strands", 8000, 98, false, true},
        // No force, one pulling the wrong way, or any force on a template of no places: no
        // strand mends it, its range refuses it.
        {"any force on a template of no places", 1, 0, false, false},
        {"no force", 0, 98, false, false},
        {"a negative force", -5, 98, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateStrands strands = example1;
        strands.places = c.places;
        EXPECT_EQ(JackingForceRange(strands, c.metric).Holds(c.Pj), c.ranged);
        EXPECT_EQ(JackingForceFault(c.Pj, strands, c.metric).has_value(), c.fault);
    }
    // The refusal says what sets the bound, which it prints as the strands carry it.
    EXPECT_EQ(platform::FieldRefusal(decl::kJackingForce, JackingForceRange(example1, false),
                                     "Pjack", false),
              "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the "
              "template's 98 places carry.");
    EXPECT_EQ(platform::HeldValueRefusal(decl::kJackingForce, JackingForceRange(example1, true),
                                         "Pjack", 8000, true),
              "Pjack is 35585.6 kN: enter a number greater than 0 and at most 13506 kN, the force "
              "the template's 98 places carry.");
    EXPECT_EQ(JackingForceFault(8000, example1, false)->reason,
              "The force entry's Pjack of 8000 kip is the force of 258.21 strands of 0.153 in2 "
              "pulled to 0.75 fpu (202.5 ksi), more than the 98 places of the strand template: the "
              "girder carries at most the force of the strands it holds, 3036.28 kip.");
    // In kN, mm2 and MPa: 8000 x 4.4482, 0.153 x 645.16, 202.5 x 6.8948.
    EXPECT_EQ(JackingForceFault(8000, example1, true)->reason,
              "The force entry's Pjack of 35585.6 kN is the force of 258.21 strands of 98.71 mm2 "
              "pulled to 0.75 fpu (1396.2 MPa), more than the 98 places of the strand template: "
              "the girder carries at most the force of the strands it holds, 13506 kN.");
    const platform::NumberRange range = JackingForceRange(example1, false);
    EXPECT_TRUE(range.minOpen);
    EXPECT_EQ(range.min, 0);
    EXPECT_NEAR(range.max, 3036.285, 1e-5) << "the bound, and no more than its round-off";
    // A template of no places: the range holds no force and says why, and what mends it, in
    // place of "greater than 0 and at most 0 kip", in the dialog's words and a file's.
    TemplateStrands noPlaces = example1;
    noPlaces.places = 0;
    const platform::NumberRange none = JackingForceRange(noPlaces, false);
    const std::string why =
        "the strand template has no places for the strands the force stands for: add them in "
        "Strand Template (Prestressing (Pretensioning)... > Layout and Pull... > Edit "
        "Template..., with Strand Pattern chosen).";
    EXPECT_EQ(platform::FieldRefusal(decl::kJackingForce, none, "Pjack", false), "Pjack: " + why);
    EXPECT_EQ(platform::HeldValueRefusal(decl::kJackingForce, none, "Pjack", 800, true),
              "Pjack is 3558.56 kN: " + why);
    // A strand of no force, or a section of no height, yet is refused by its own fields: the
    // declared range stands, and no strand is said to be too few.
    for (const TemplateStrands& unbuilt :
         {TemplateStrands{72, 98, 0.75, 270, 0}, TemplateStrands{0, 98, 0.75, 270, 0.153}}) {
        EXPECT_EQ(JackingForceRange(unbuilt, false).max, decl::kJackingForce.range.max);
        EXPECT_FALSE(JackingForceFault(8000, unbuilt, false));
    }
}

// A duct runs inside its web: narrower than it, whatever the webs together are.
TEST(PostTensioningRules, ADuctIsNarrowerThanTheWebItRunsIn) {
    struct Case {
        const char* what;
        double duct, web;  // in
        int field;         // -1: accepted
    };
    const Case cases[] = {
        {"example 4's 3.15 in duct in its 8 in web", 3.15, 8, -1},
        {"a duct a hair narrower than the web", 7.999, 8, -1},
        {"no duct", 0, 8, -1},
        {"a duct as wide as the web", 8, 8, 0},
        {"a 32 in duct, which left bv 0", 32, 8, 0},
        {"a 40 in duct, which left bv -2 in", 40, 8, 0},
    };
    for (const Case& c : cases) ExpectFault(DuctWidthFault(1, c.duct, c.web), c.field, c.what);
    EXPECT_EQ(DuctWidthFault(3, 40, 8)->reason,
              "Tendon 3's duct diameter of 40 in is not narrower than the 8 in web it runs in: a "
              "duct lies inside the web, with concrete either side of it.");
    EXPECT_TRUE(DuctDiameterRange(8).maxOpen);
    EXPECT_EQ(DuctDiameterRange(0).max, decl::kDuctDiameter.range.max) << "no section yet";
}

TEST_F(DesignRulesTest, ADesignOfStressRelievedStrandPulledAsLowRelaxationDisagrees) {
    frame.m_nSeedChoice = SeedSimpleSpan;
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(doc->m_dPullFraction, 0.75);
    doc->m_nStrandKind = kStrandStressRelieved;
    const std::optional<std::string> fault =
        DesignAgreementFault(*doc, *doc, *doc, *doc, *doc, *doc);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("stress-relieved strand is pulled to at most 0.70 fpu"),
              std::string::npos)
        << *fault;
}

/// Example 1's composite deck on its PCI_BT_72, an interior girder at a 9 ft spacing, in.
DeckValues Example1Deck() {
    return {.deckThickness = 8,
            .wearingSurface = 0,
            .haunchThickness = 0,
            .deckWidth = 108,
            .haunchWidth = 42,
            .topFlangeThickness = 2.5,
            .topFlangeWidth = 42,
            .webWidth = 6,
            .widthHeld = 108};
}

TEST(DeckRules, ACompositeDeckBearsOnItsGirderWithinItsSpacing) {
    struct Case {
        const char* what;
        void (*change)(DeckValues&);
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"example 1", [](DeckValues&) {}, -1},
        {"a wearing surface of half an inch", [](DeckValues& d) { d.wearingSurface = 0.5; }, -1},
        {"a wearing surface as thick as the deck", [](DeckValues& d) { d.wearingSurface = 8; },
         kDeckRuleWearingSurface},
        {"a wearing surface thicker than the deck", [](DeckValues& d) { d.wearingSurface = 9; },
         kDeckRuleWearingSurface},
        // The girder's top set into the deck as deep as its flange, and no deeper.
        {"a haunch of -2.5 in, the flange's depth", [](DeckValues& d) { d.haunchThickness = -2.5; },
         -1},
        {"a haunch of -2.6 in", [](DeckValues& d) { d.haunchThickness = -2.6; }, kDeckRuleHaunch},
        {"a haunch of -9 in below an 8 in deck", [](DeckValues& d) { d.haunchThickness = -9; },
         kDeckRuleHaunch},
        {"a haunch of -80 in", [](DeckValues& d) { d.haunchThickness = -80; }, kDeckRuleHaunch},
        // A box's 5.5 in top flange in a deck of 8 in with 1 in of wearing surface: 7 in to set
        // it into, the flange the deeper.
        {"a box's 5.5 in flange set into the 7 in structural deck",
         [](DeckValues& d) {
             d.topFlangeThickness = 5.5;
             d.wearingSurface = 1;
             d.haunchThickness = -5.5;
         },
         -1},
        {"a section with no flange given, 7 in into the 8 in deck",
         [](DeckValues& d) {
             d.topFlangeThickness = 0;
             d.haunchThickness = -7;
         },
         -1},
        {"a haunch of 2 in", [](DeckValues& d) { d.haunchThickness = 2; }, -1},
        {"a deck of no width", [](DeckValues& d) { d.deckWidth = 0; }, kDeckRuleDeckWidth},
        {"a deck 1 in wide", [](DeckValues& d) { d.deckWidth = 1; }, kDeckRuleDeckWidth},
        // The deck covers the 42 in top flange; a width rounded to the inch is taken.
        {"a deck 6 in wide, as the web", [](DeckValues& d) { d.deckWidth = 6; },
         kDeckRuleDeckWidth},
        {"a deck of 41 in", [](DeckValues& d) { d.deckWidth = 41; }, kDeckRuleDeckWidth},
        {"a deck as wide as the top flange", [](DeckValues& d) { d.deckWidth = 42; }, -1},
        {"a flange of 42.4 in under a deck typed 42 in",
         [](DeckValues& d) {
             d.topFlangeWidth = 42.4;
             d.deckWidth = 42;
         },
         -1},
        {"a U-beam's flanges narrower than its webs: the webs",
         [](DeckValues& d) {
             d.topFlangeWidth = 4;
             d.deckWidth = 6;
         },
         -1},
        {"a deck 1000 in wide on a 9 ft spacing", [](DeckValues& d) { d.deckWidth = 1000; },
         kDeckRuleDeckWidth},
        {"a deck a thousandth of a foot over the spacing",
         [](DeckValues& d) { d.deckWidth = 108.012; }, -1},
        // 8 ft 4 in typed as 8.33 ft holds 99.96 in; the deck is typed 100 in.
        {"a deck of 100 in at a spacing typed 8.33 ft",
         [](DeckValues& d) {
             d.widthHeld = DeckWidthHeld(5, false, 8.33, 3, 42);
             d.deckWidth = 100;
         },
         -1},
        {"a deck an inch over the spacing", [](DeckValues& d) { d.deckWidth = 109; },
         kDeckRuleDeckWidth},
        // The haunch under the deck it carries.
        {"a haunch 108 in wide under a 42 in deck",
         [](DeckValues& d) {
             d.haunchThickness = 2;
             d.deckWidth = 42;
             d.haunchWidth = 108;
         },
         kDeckRuleHaunchWidth},
        {"a haunch as wide as its deck",
         [](DeckValues& d) {
             d.haunchThickness = 2;
             d.haunchWidth = 108;
         },
         -1},
        {"a haunch 1000 in wide, 2 in thick",
         [](DeckValues& d) {
             d.haunchThickness = 2;
             d.haunchWidth = 1000;
         },
         kDeckRuleHaunchWidth},
        {"a haunch of no width, 2 in thick",
         [](DeckValues& d) {
             d.haunchThickness = 2;
             d.haunchWidth = 0;
         },
         kDeckRuleHaunchWidth},
        {"a haunch of no thickness: its width is read by nothing",
         [](DeckValues& d) { d.haunchWidth = 1000; }, -1},
    };
    for (const Case& c : cases) {
        DeckValues d = Example1Deck();
        c.change(d);
        ExpectFault(DeckFault(d, false), c.field, c.what);
    }
    // The values in the units a metric design shows the deck in.
    DeckValues deep = Example1Deck();
    deep.haunchThickness = -9;
    EXPECT_EQ(DeckFault(deep, true)->reason,
              "Haunch thickness of -228.6 mm is below -63.5 mm: a negative haunch sets the girder "
              "into the deck no deeper than its top flange.");

    DeckValues narrow = Example1Deck();
    narrow.deckWidth = 6;
    EXPECT_EQ(
        DeckFault(narrow, true)->reason,
        "Deck width of 152.4 mm is outside 1066.8 mm to 2743.2 mm: a composite deck covers the "
        "girder's top flange and reaches no further than the beam spacing gives the girder.");

    // The deck a girder's spacing holds: an interior girder's spacing, an exterior girder's
    // spacing or half of it with the overhang, a girder alone the bridge.
    EXPECT_EQ(DeckWidthHeld(5, false, 9, 3, 42), 108);
    EXPECT_EQ(DeckWidthHeld(5, true, 9, 6, 42), 126);
    EXPECT_EQ(DeckWidthHeld(5, true, 9, 3, 42), 108);
    EXPECT_EQ(DeckWidthHeld(1, false, 0, 21, 42), 504);
    EXPECT_FALSE(UserEffectiveWidthFault(108, 108, false));
    EXPECT_TRUE(UserEffectiveWidthFault(1000, 108, false));
    // Both widths in the effective width's unit: in, or m in a metric design (the deck width is
    // entered in mm there).
    EXPECT_EQ(UserEffectiveWidthFault(98, 93.5, false)->reason,
              "The user-specified effective width of 98 in is wider than the deck width of "
              "93.5 in that belongs to the girder: the effective width is a part of that deck.");
    EXPECT_EQ(UserEffectiveWidthFault(98, 93.5, true)->reason,
              "The user-specified effective width of 2.4892 m is wider than the deck width of "
              "2.3749 m that belongs to the girder: the effective width is a part of that deck.");
}

// The composite section keeps its centroid within the girder. Example 1's PCI_BT_72 (767 in2,
// cg 36.6 in, 72 in high) under its 8 in deck 108 in wide, deck and girder of one modulus, a
// haunch 42 in wide th thick: the centroid reaches the girder's top where
// 767 (72 - 36.6) = 42 th th / 2 + 864 (4 + th), 21 th^2 + 864 th - 23695.8 = 0, th = 18.82 in.
TEST_F(DesignRulesTest, ACompositeDeckLeavesTheCentroidWithinItsGirder) {
    auto doc = BuiltExample(SeedSimpleSpan);
    doc->m_nEcMethod = kEcSpecified;
    doc->m_dBeamEci = 4000;
    doc->m_dBeamEc = doc->m_dDeckEc = 4500;
    doc->m_nEffWidthMethod = kEffWidthUser;
    doc->m_dUserEffWidth = 108;
    doc->m_dHaunchWidth = 42;
    const auto fault = [&doc](double haunch, double overlay) {
        doc->m_dHaunchThickness = haunch;
        doc->m_dOverlayThickness = overlay;
        return CompositeSectionFault(*doc, *doc, *doc, *doc, false);
    };
    EXPECT_FALSE(fault(0, 0)) << "example 1's deck";
    EXPECT_FALSE(fault(18.7, 0));
    ASSERT_TRUE(fault(18.9, 0));
    EXPECT_EQ(fault(18.9, 0)->field, kCompositeRuleHaunch);
    // The overlay, taken with the deck as one layer: 8 in of deck and 20 in of overlay 108 in
    // wide, 767 (72 - 36.6) = 27150 < 3024 x 14 = 42336.
    EXPECT_EQ(fault(0, 20)->field, kCompositeRuleOverlay);
    EXPECT_FALSE(fault(0, 2)) << "a 2 in overlay";
    // A deck of half the girder's modulus lifts the centroid half as much: 18.9 in stays within.
    doc->m_dDeckEc = 2250;
    EXPECT_FALSE(fault(18.9, 0));
    doc->m_bCompositeDeck = 0;
    EXPECT_FALSE(fault(1000, 1000)) << "no composite deck";
    EXPECT_EQ(CompositeSectionFault(*BuiltExample(SeedSpliced), *BuiltExample(SeedSpliced),
                                    *BuiltExample(SeedSpliced), *BuiltExample(SeedSpliced), false),
              std::nullopt);
}

TEST(DeckRules, GirdersStandSideBySideUnderARoadwayWithinTheBridge) {
    struct Case {
        int beams;
        double spacing;  // ft
        double width;    // in
        bool refused;
    };
    const Case cases[] = {
        {5, 9, 42, false},    {5, 0, 42, true},  {5, 3, 42, true},
        {1, 0, 42, false},    {7, 4, 48, false},  // example 2's boxes, side by side
        {7, 3.99, 48, false},                     // within the rounding of a library width
        {7, 3.9, 48, true},   {7, 4, 0, false},   // a section of no width yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GirderSpacingFault(c.beams, c.spacing, c.width, false).has_value(), c.refused)
            << c.beams << " beams " << c.spacing << " ft apart, " << c.width << " in wide";
    }
    EXPECT_EQ(GirderSpacingFault(5, 0, 42, true)->reason,
              "The beam spacing of 0 m sets the 5 girders, each 1.0668 m wide, into one another: "
              "girders stand side by side, a spacing at least their width apart.");

    // de as the widths give it with the curbs equally far in (the dialog's starting de):
    // overhang - (bridge width - curb to curb) / 2 - web location. Example 1: 3 - (42 - 39) / 2 -
    // 0 = 1.5 ft; example 2's boxes: 2 - (28 - 25) / 2 - 21.5 / 12 = -1.2917 ft, typed -1.29 ft.
    EXPECT_DOUBLE_EQ(CurbDistanceOf(3, 42, 39, 0), 1.5);
    EXPECT_NEAR(CurbDistanceOf(2, 28, 25, 21.5), -1.291667, 1e-6);
    // The curb on the girder's side stands anywhere from the deck's edge to the room the two
    // curbs share (bridge width less curb to curb) in from it: de from overhang - web - room to
    // overhang - web, each end met within half a hundredth of a foot. Example 1: 0 to 3 ft; a
    // 1.5 ft barrier and a 4 ft sidewalk on a 42 ft bridge (36.5 ft curb to curb): -2.5 to 3 ft;
    // example 2: 2 - 1.7917 - 3 = -2.7917 to 0.2083 ft.
    EXPECT_DOUBLE_EQ(CurbDistanceRange(3, 42, 36.5, 0).min, -2.5);
    EXPECT_DOUBLE_EQ(CurbDistanceRange(3, 42, 36.5, 0).max, 3);
    struct DeCase {
        double de, overhang, bridge, curbToCurb, web;  // ft, web in
        bool refused;
    };
    const DeCase deCases[] = {
        {1.5, 3, 42, 39, 0, false},      {1.49, 3, 42, 39, 0, false},
        {0, 3, 42, 39, 0, false},        {3, 3, 42, 39, 0, false},     // the curb at the edge
        {3.004, 3, 42, 39, 0, false},    {3.01, 3, 42, 39, 0, true},   // off the deck
        {-0.004, 3, 42, 39, 0, false},   {-0.01, 3, 42, 39, 0, true},  // past the room
        {-10, 3, 42, 39, 0, true},       {3, 3, 42, 42, 0, false},
        {1.5, 3, 42, 36.5, 0, false},    {0.25, 3, 42, 36.5, 0, false},
        {-2.5, 3, 42, 36.5, 0, false},   {-2.51, 3, 42, 36.5, 0, true},
        {-1.29, 2, 28, 25, 21.5, false}, {-1.2917, 2, 28, 25, 21.5, false},
        {-2.79, 2, 28, 25, 21.5, false}, {-2.8, 2, 28, 25, 21.5, true},
        {0.5, 2, 28, 25, 21.5, true},  // the curb over the girder's centre line: off the deck
    };
    for (const DeCase& c : deCases) {
        EXPECT_EQ(
            CurbDistanceFault(c.de, c.overhang, c.bridge, c.curbToCurb, c.web, false).has_value(),
            c.refused)
            << "de " << c.de << " ft, overhang " << c.overhang << " ft, " << c.bridge << " ft / "
            << c.curbToCurb << " ft wide, web " << c.web << " in";
    }
    // One line: the field, its range and the reason, in the design's units at their decimals.
    // One plain line: the field, its range and why, in the design's units at their decimals:
    // a de past the curbs' room and one off the deck alike.
    EXPECT_EQ(CurbDistanceFault(-10, 3, 42, 39, 0, false)->reason,
              "de is -10 ft: enter a number between 0 and 3 ft, which puts the curb on the "
              "girder's side between the deck's edge and 3 ft (bridge width less curb to curb) in "
              "from it.");
    EXPECT_EQ(CurbDistanceFault(4, 3, 42, 36.5, 0, false)->reason,
              "de is 4 ft: enter a number between -2.5 and 3 ft, which puts the curb on the "
              "girder's side between the deck's edge and 5.5 ft (bridge width less curb to curb) "
              "in from it.");
    EXPECT_EQ(CurbDistanceFault(-10, 3, 42, 39, 0, true)->reason,
              "de is -3.048 m: enter a number between 0 and 0.914 m, which puts the curb on the "
              "girder's side between the deck's edge and 0.914 m (bridge width less curb to curb) "
              "in from it.");
    // The curb at the edge, 2 ft less the 21.5 in web, 0.208333 ft, and 3 ft in from it,
    // -2.791667 ft: the ends at 0.01 ft, within the 0.005 ft either end is met within.
    EXPECT_EQ(CurbDistanceFault(0.5, 2, 28, 25, 21.5, false)->reason,
              "de is 0.5 ft: enter a number between -2.79 and 0.21 ft, which puts the curb on the "
              "girder's side between the deck's edge and 3 ft (bridge width less curb to curb) in "
              "from it.");

    // A V/S at most the section's area over its width, the least surface a girder dries over:
    // example 1's 3.01 in in its 767 in2, 42 in wide section, at most 18.26 in.
    EXPECT_FALSE(VolumeToSurfaceFault(3.01, 767, 42, false));
    EXPECT_FALSE(VolumeToSurfaceFault(18.26, 767, 42, false));
    EXPECT_TRUE(VolumeToSurfaceFault(18.27, 767, 42, false));
    // A 12 x 48 in slab beam under a deck, its sides grouted to its neighbours': it dries through
    // its soffit alone, 576 / 48 = 12 in, more than half its least dimension (6 in).
    EXPECT_FALSE(VolumeToSurfaceFault(12, 576, 48, false));
    EXPECT_TRUE(VolumeToSurfaceFault(12.1, 576, 48, false));
    EXPECT_FALSE(VolumeToSurfaceFault(500, 767, 0, false)) << "no width to hold it to";
    EXPECT_FALSE(VolumeToSurfaceFault(500, 0, 0, false)) << "no section yet";
    EXPECT_EQ(VolumeToSurfaceFault(500, 767, 42, false)->reason,
              "The girder's V/S of 500 in is more than its section's area over its width, 18.262 "
              "in (767 in2 over 42 in): V/S is the area over the surface exposed to drying, and a "
              "girder dries at least over its width, seen from below the bridge.");

    EXPECT_FALSE(CurbToCurbFault(39, 42, false));
    EXPECT_FALSE(CurbToCurbFault(42, 42, false));
    EXPECT_FALSE(CurbToCurbFault(0, 0, false)) << "a design not built yet";
    EXPECT_TRUE(CurbToCurbFault(132, 42, false));
    EXPECT_TRUE(CurbToCurbFault(42.01, 42, false));
}

TEST(GirderEndRules, EndBlocksPadsTransferAndSupportsLeaveTheEndsApart) {
    struct Case {
        const char* what;
        std::optional<RuleFault> fault;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        // PCI_BT_72: a 6 in web in a 42 in section, 106 ft long.
        {"an end block of 26 in, 3 ft and 2 ft",
         EndBlockFault(kSectionIGirder, true, 26, 3, 2, 6, 42, 106, false), -1},
        {"an end block of no width",
         EndBlockFault(kSectionIGirder, true, 0, 3, 2, 6, 42, 106, false), kEndBlockRuleWidth},
        {"an end block narrower than the web",
         EndBlockFault(kSectionIGirder, true, 5, 3, 2, 6, 42, 106, false), kEndBlockRuleWidth},
        {"an end block wider than the section",
         EndBlockFault(kSectionIGirder, true, 50, 3, 2, 6, 42, 106, false), kEndBlockRuleWidth},
        {"end zones meeting at mid-length",
         EndBlockFault(kSectionIGirder, true, 26, 50, 3, 6, 42, 106, false), -1},
        {"end zones past mid-length",
         EndBlockFault(kSectionIGirder, true, 26, 50, 4, 6, 42, 106, false), kEndBlockRuleLength},
        // A box's solid end takes its length alone.
        {"a box's solid ends meeting",
         EndBlockFault(kSectionBoxBeam, true, 0, 48, 9, 10, 48, 96, false), -1},
        {"a box's solid ends past mid-length",
         EndBlockFault(kSectionBoxBeam, true, 0, 48.5, 0, 10, 48, 96, false), kEndBlockRuleLength},
        {"a channel takes no end blocks",
         EndBlockFault(kSectionChannel, true, 0, 99, 0, 10, 48, 96, false), -1},
        // A section given by its properties alone has no outline to build an end from; the
        // shapes whose ends are no different take end blocks with no outline as before.
        {"an I given by its properties alone",
         EndBlockFault(kSectionIGirder, false, 26, 3, 2, 6, 42, 106, false), kEndBlockRuleOutline},
        {"a U-beam given by its properties alone",
         EndBlockFault(kSectionUBeam, false, 0, 3, 0, 10, 96, 106, false), kEndBlockRuleOutline},
        {"a box given by its properties alone",
         EndBlockFault(kSectionBoxBeam, false, 0, 1.5, 0, 10, 48, 96, false), kEndBlockRuleOutline},
        {"a slab given by its properties alone",
         EndBlockFault(kSectionSlab, false, 0, 1.5, 0, 10, 48, 96, false), kEndBlockRuleOutline},
        {"a channel given by its properties alone",
         EndBlockFault(kSectionChannel, false, 0, 3, 0, 10, 48, 96, false), -1},
        {"a decked bulb-tee given by its properties alone",
         EndBlockFault(kSectionDeckedBulbTee, false, 0, 3, 0, 6, 48, 96, false), -1},
        // A pad a tenth of the span long at most: its face within the twentieth at its end.
        {"example 1's 12 in pad", BearingPadFault(12, 105, false), -1},
        {"a pad of a tenth of the span", BearingPadFault(126, 105, false), -1},
        {"a pad of 763 in", BearingPadFault(763, 105, false), 0},
        // Centred on its bearing, the pad lies under the girder: example 1's ends reach 6 in past
        // its bearings.
        {"a 12 in pad, 6 in from each end", BearingPadEndFault(12, {0.5, 0.5}, false), -1},
        {"a 42 in pad, 6 in from each end", BearingPadEndFault(42, {0.5, 0.5}, false), 0},
        {"a 24 in pad, 6 in from the left end and 2 ft from the right",
         BearingPadEndFault(24, {0.5, 2}, false), 0},
        // The strands take their stress from each end before mid-length.
        {"60 diameters of 0.6 in strand", TransferLengthFault(60, 0.6, 106, false), -1},
        {"999 diameters on a 106 ft girder", TransferLengthFault(999, 0.6, 106, false), -1},
        {"999 diameters on a 96 ft girder", TransferLengthFault(999, 0.6, 96, false), 0},
        // Each handling support on its own half of the girder.
        {"supports 9 ft from the ends", HandlingSupportsFault("Supports", 9, 9, 106, "ft"), -1},
        {"supports 0.2 ft apart near the left end",
         HandlingSupportsFault("Supports", 0.1, 105.7, 106, "ft"), kSupportRuleRight},
        {"supports 0.2 ft apart at mid-length",
         HandlingSupportsFault("Supports", 52.9, 52.9, 106, "ft"), -1},
        {"a left support past mid-length", HandlingSupportsFault("Supports", 60, 9, 106, "ft"),
         kSupportRuleLeft},
        {"supports that leave no girder between them",
         HandlingSupportsFault("Supports", 53, 53, 106, "ft"), kSupportRuleBetween},
    };
    for (const Case& c : cases) ExpectFault(c.fault, c.field, c.what);
}

TEST_F(DesignRulesTest, TheGirderReachesPastItsBearingsAsTheAnalysisPlacesThem) {
    // A simple span: half the difference of girder and span at each end.
    auto simple = BuiltExample(SeedSimpleSpan);
    EXPECT_EQ(GirderEndDistances(*simple).left, 0.5);
    EXPECT_EQ(GirderEndDistances(*simple).right, 0.5);
    // A chain: the pad offsets of the girder's row, where they give its design span.
    auto chain = BuiltExample(SeedContinuous);
    chain->m_adPadOffsetLeft[1] = 0.25;
    chain->m_adPadOffsetRight[1] = 0.75;
    EXPECT_EQ(GirderEndDistances(*chain).left, 0.25);
    EXPECT_EQ(GirderEndDistances(*chain).right, 0.75);
    chain->m_adPadOffsetRight[1] = 2;  // another girder's bearings: half the difference
    EXPECT_EQ(GirderEndDistances(*chain).left, 0.5);
    EXPECT_EQ(BearingPadEndFault(42, GirderEndDistances(*simple), false)->reason,
              "Bearing pad length of 42 in is more than 12 in: a pad centred on its bearing lies "
              "under the girder, which reaches 6 in past its right bearing.");
    EXPECT_EQ(BearingPadEndFault(24, {0.5, 2}, true)->reason,
              "Bearing pad length of 609.6 mm is more than 304.8 mm: a pad centred on its bearing "
              "lies under the girder, which reaches 152.4 mm past its left bearing.");
}

TEST(SectionPlaceRules, TendonsAndBarRowsLieWithinTheirPartOfTheGirder) {
    // BT_95 of example 4, 193 ft long; the tendons' centroids in inches in either units.
    // With no duct, 0 to 95 in.
    EXPECT_FALSE(TendonCentroidFault(1, 12, 6, 0, 0, 95));
    EXPECT_FALSE(TendonCentroidFault(1, 95, 0, 0, 0, 95));
    EXPECT_EQ(TendonCentroidFault(1, 195, 6, 0, 0, 95)->field, 0);
    EXPECT_EQ(TendonCentroidFault(2, 12, -1, 0, 0, 95)->field, 1);
    EXPECT_EQ(
        TendonCentroidFault(1, 195, 6, 0, 0, 95)->reason,
        "Tendon 1, CG at the girder end is 195 in: enter a number between 0 and 95 in: a tendon "
        "runs within the 95 in section.");
    EXPECT_EQ(TendonCentroidRange(95).max, 95);
    EXPECT_EQ(TendonCentroidRange(0).max, decl::kTendonCgEnd.range.max) << "no section yet";

    struct Case {
        const char* what;
        bool deck;
        double height, top, start;
        int field;  // -1: accepted
    };
    const Case cases[] = {
        {"a girder row 3 in up", false, 3, 72, 0, -1},
        {"a girder row at the girder's top", false, 72, 72, 0, -1},
        {"a girder row 272 in up", false, 272, 72, 0, kBarRowRuleHeight},
        {"a girder row from 206 ft", false, 3, 72, 206, kBarRowRuleStart},
        {"a row starting at the girder's end", false, 3, 72, 106, kBarRowRuleStart},
        {"a deck row at mid-depth", true, 4, 8, 0, -1},
        {"a deck row above the deck", true, 9, 8, 0, kBarRowRuleHeight},
        {"a deck row of a deck that does not act", true, 40, -1, 0, -1},
    };
    for (const Case& c : cases) {
        ExpectFault(BarRowPlaceFault("Row 1", c.deck, c.height, c.top, c.start, 106, false),
                    c.field, c.what);
    }
}

TEST(VehicleRules, AxleSpacingsInOrderAndATandemsAxlesApart) {
    LiveLoadVehicle v;
    v.m_nAxleCount = 3;
    v.m_aAxles[0] = {8, 14, 14};
    v.m_aAxles[1] = {32, 14, 30};
    v.m_aAxles[2] = {32, 0, 0};
    v.m_bIncludeTandem = 1;
    v.m_dTandemSpacing = 4;
    EXPECT_FALSE(VehicleFault("HL-93", v));

    LiveLoadVehicle crossed = v;
    crossed.m_aAxles[1] = {32, 30, 28};
    const std::optional<RuleFault> fault = VehicleFault("HL-93", crossed);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, 1);
    EXPECT_EQ(fault->reason,
              "HL-93: the minimum spacing of axles 2-3, 30 ft, is above its "
              "maximum, 28 ft.");

    LiveLoadVehicle last = v;
    last.m_aAxles[2] = {32, 9, 1};  // the last axle has no next one: its spacings are not read
    EXPECT_FALSE(VehicleFault("HL-93", last));

    LiveLoadVehicle tandem = v;
    tandem.m_dTandemSpacing = 0;
    EXPECT_EQ(VehicleFault("HL-93", tandem)->field, kVehicleRuleTandemSpacing);
    tandem.m_bIncludeTandem = 0;
    EXPECT_FALSE(VehicleFault("HL-93", tandem)) << "no tandem, no spacing to have";
}

}  // namespace
}  // namespace kordel::test
