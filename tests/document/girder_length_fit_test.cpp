// What follows a new girder length: stirrup zones (symmetric, unsymmetric, steel areas, a
// girder too short for its end zones), bars from each end and the full length, debonding, the
// drape point, tendons, handling supports, segments, diaphragms and the span of a continuous
// chain, with the notes of what could not follow; the refusal a dialog shows; the mirrored half
// of a symmetric pattern laid out again for the girder's length.
#include "document/girder_length_fit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/rebar_layout.h"
#include "platform/text_format.h"
#include "test_support.h"

namespace kordel::test {
namespace {

/// One stirrup zone as the transverse-reinforcement dialog stores it (US units).
struct Zone {
    double gap = 0, size = 4, spaces = 0, spacing = 0, end = 0, length = 0;
};

/// The stirrup zones of a 106-ft PCI BT-72 girder, symmetric about mid-length: #5 at 4 in, #4 at
/// 12 in, #4 at 18 in from each end; ends 1.15, 21.65, 52.65, 83.35, 104.35 and 105.85 ft.
const std::vector<Zone> kSymmetric106 = {
    {0.15, 5, 3, 4, 1.15},   {0.5, 4, 20, 12, 21.65}, {1, 4, 20, 18, 52.65},
    {0.7, 4, 20, 18, 83.35}, {1, 4, 20, 12, 104.35},  {0.5, 5, 3, 4, 105.85},
};

std::unique_ptr<PrestressModel> WithZones(const std::vector<Zone>& zones, bool symmetric,
                                          bool stirrups = true) {
    auto m = std::make_unique<PrestressModel>();
    m->m_bStirrupLayout = stirrups;
    m->m_bStirrupsSymmetric = symmetric;
    m->m_nStirrupLegs = 2;
    m->m_nStirrupZoneCount = static_cast<int>(zones.size());
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Zone& z = zones[i];
        double* to = m->m_adStirrupZones[i];
        to[kZoneGap] = z.gap;
        to[kZoneBarSize] = z.size;
        to[kZoneSpaces] = z.spaces;
        to[kZoneSpacing] = z.spacing;
        to[kZoneEnd] = z.end;
        to[kZoneLength] = z.length;
    }
    return m;
}

std::string Texts(const std::vector<LayoutFitNote>& notes) {
    std::string all;
    for (const LayoutFitNote& n : notes) all += n.text + "\n";
    return all;
}

GirderLengthChange Change(double from, double to) {
    return {from, to, from - 1.0, to - 1.0};
}

TEST(GirderLengthFit, StirrupZonesFromEachEndKeepTheirLengthsAndTheMiddleTakesTheDifference) {
    struct Case {
        const char* name;
        std::vector<Zone> zones;
        bool symmetric, stirrups;
        double from, to;             // girder length, ft
        std::vector<Zone> expected;  // gap, spaces and end (steel areas: length and end)
    };
    const Case cases[] = {
        // Each half 2.5 ft longer: the 18-in zone's gap and run, 1 + 30 = 31 ft, become 33.5 ft,
        // 22 spaces (33 ft) after a 0.5-ft gap; the mid-length gap stays 0.7 ft and the last
        // stirrup stays 0.15 ft from the right end.
        {"symmetric, 106 to 111 ft",
         kSymmetric106,
         true,
         true,
         106,
         111,
         {{0.15, 5, 3, 4, 1.15},
          {0.5, 4, 20, 12, 21.65},
          {0.5, 4, 22, 18, 55.15},
          {0.7, 4, 22, 18, 88.85},
          {0.5, 4, 20, 12, 109.35},
          {0.5, 5, 3, 4, 110.85}}},
        // Each half 12.5 ft shorter: 31 - 12.5 = 18.5 ft, 12 spaces after a 0.5-ft gap.
        {"symmetric, 106 to 81 ft",
         kSymmetric106,
         true,
         true,
         106,
         81,
         {{0.15, 5, 3, 4, 1.15},
          {0.5, 4, 20, 12, 21.65},
          {0.5, 4, 12, 18, 40.15},
          {0.7, 4, 12, 18, 58.85},
          {0.5, 4, 20, 12, 79.35},
          {0.5, 5, 3, 4, 80.85}}},
        // Mid-length (50 ft) among the stirrups of zone 2, which takes all 10 ft: 0.5 + 60 + 10
        // = 70.5 ft, 70 spaces at 12 in after a 0.5-ft gap; zone 3 stays 3.5 ft from the end.
        {"unsymmetric, 100 to 110 ft",
         {{0.25, 5, 10, 6, 5.25}, {0.5, 4, 60, 12, 65.75}, {0.75, 4, 30, 12, 96.5}},
         false,
         true,
         100,
         110,
         {{0.25, 5, 10, 6, 5.25}, {0.5, 4, 70, 12, 75.75}, {0.75, 4, 30, 12, 106.5}}},
        // Two zones, one from each end with the gap between them at mid-length: that gap takes
        // the difference, 89.5 + 10 ft, as the dialog's mirrored half does.
        {"symmetric end zones only, 100 to 110 ft",
         {{0.25, 4, 10, 6, 5.25}, {89.5, 4, 10, 6, 99.75}},
         true,
         true,
         100,
         110,
         {{0.25, 4, 10, 6, 5.25}, {99.5, 4, 10, 6, 109.75}}},
        // Steel areas of 10 and 5 ft from each end of a 100-ft girder: the 5-ft zones take 10 ft
        // each, the 70 ft between them stays.
        {"steel areas, symmetric, 100 to 120 ft",
         {{0, 4, 0, 0, 10, 10}, {0, 4, 0, 0, 15, 5}, {0, 4, 0, 0, 90, 5}, {0, 4, 0, 0, 100, 10}},
         true,
         false,
         100,
         120,
         {{0, 4, 0, 0, 10, 10},
          {0, 4, 0, 0, 25, 15},
          {0, 4, 0, 0, 110, 15},
          {0, 4, 0, 0, 120, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = WithZones(c.zones, c.symmetric, c.stirrups);
        EXPECT_EQ(Texts(FitLayoutToGirderLength(*m, Change(c.from, c.to))), "");
        ASSERT_EQ(m->m_nStirrupZoneCount, static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const Zone& e = c.expected[i];
            const double* z = m->m_adStirrupZones[i];
            SCOPED_TRACE("zone " + std::to_string(i + 1));
            EXPECT_NEAR(z[kZoneEnd], e.end, 1e-9);
            if (c.stirrups) {
                EXPECT_NEAR(z[kZoneGap], e.gap, 1e-9);
                EXPECT_EQ(z[kZoneSpaces], e.spaces);
                EXPECT_EQ(z[kZoneSpacing], e.spacing) << "stirrups keep their spacing";
            } else {
                EXPECT_NEAR(z[kZoneLength], e.length, 1e-9);
            }
        }
    }
}

TEST(GirderLengthFit, StirrupsFittedTwiceAreThoseFittedOnce) {
    // Making a row after another the design gives the stirrups of that row alone.
    auto once = WithZones(kSymmetric106, true);
    FitLayoutToGirderLength(*once, Change(106, 125));
    auto chained = WithZones(kSymmetric106, true);
    double from = 106;
    for (double to : {81.0, 97.0, 125.0}) {
        FitLayoutToGirderLength(*chained, Change(from, to));
        from = to;
    }
    for (int i = 0; i < 6; ++i) {
        for (int v : {kZoneGap, kZoneSpaces, kZoneSpacing, kZoneEnd})
            EXPECT_NEAR(chained->m_adStirrupZones[i][v], once->m_adStirrupZones[i][v], 1e-9)
                << "zone " << i + 1 << " value " << v;
    }
}

TEST(GirderLengthFit, AGirderShorterThanItsEndZonesLeavesThemAndSaysSo) {
    // The zones kept from the ends take 106 - 31 - 31 = 44 ft.
    auto m = WithZones(kSymmetric106, true);
    const auto before = std::make_unique<PrestressModel>(*m);
    const std::vector<LayoutFitNote> notes = FitLayoutToGirderLength(*m, Change(106, 40));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].input, LayoutInput::StirrupZones);
    EXPECT_EQ(notes[0].text,
              "The stirrup zones could not follow the new length: the 40.00-ft girder is too "
              "short for the zones kept from its ends (44.00 ft). They are left as they were.");
    EXPECT_TRUE(*m == *before);
}

TEST(GirderLengthFit, BarEndsKeepTheirDistanceFromTheNearerGirderEnd) {
    struct Case {
        const char* name;
        double start, end;        // ft on the 106-ft girder
        double to;                // new girder length, ft
        double newStart, newEnd;  // ft; the old ones when it cannot follow
        bool follows;
    };
    const Case cases[] = {
        {"full length, longer", 0, 106, 111, 0, 111, true},
        {"full length, shorter", 0, 106, 81, 0, 81, true},
        {"from the left end", 0, 10, 81, 0, 10, true},
        {"from the right end", 96, 106, 111, 101, 111, true},
        {"about mid-length, longer", 50, 56, 111, 50, 61, true},
        {"about mid-length, shorter: it would turn round", 50, 56, 81, 50, 56, false},
        {"from the left end, longer than the new girder", 0, 50, 40, 0, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<PrestressModel>();
        m->m_nGirderRebarRowCount = 1;
        m->m_adGirderRebarRows[0][kRebarRowBars] = 2;
        m->m_adGirderRebarRows[0][kRebarRowStart] = c.start;
        m->m_adGirderRebarRows[0][kRebarRowEnd] = c.end;
        m->m_nDeckBarCount = 2;  // a deck bar list laid the same way
        for (RebarBar& bar : m->m_aDeckBars) {
            bar.m_adStart[kBarX] = c.start;
            bar.m_adEnd[kBarX] = c.end;
        }
        const std::vector<LayoutFitNote> notes = FitLayoutToGirderLength(*m, Change(106, c.to));
        EXPECT_EQ(m->m_adGirderRebarRows[0][kRebarRowStart], c.newStart);
        EXPECT_EQ(m->m_adGirderRebarRows[0][kRebarRowEnd], c.newEnd);
        for (int i = 0; i < kMaxRebarBars; ++i) {
            const bool listed = i < 2;  // bars past the count are not touched
            EXPECT_EQ(m->m_aDeckBars[i].m_adStart[kBarX], listed ? c.newStart : c.start);
            EXPECT_EQ(m->m_aDeckBars[i].m_adEnd[kBarX], listed ? c.newEnd : c.end);
        }
        if (c.follows) {
            EXPECT_TRUE(notes.empty()) << Texts(notes);
            continue;
        }
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0].input, LayoutInput::GirderBars);
        EXPECT_EQ(notes[0].text.find("Rebar row 1 of the girder ("), 0u) << notes[0].text;
        EXPECT_NE(notes[0].text.find("could not follow the new length"), std::string::npos);
        EXPECT_EQ(notes[1].input, LayoutInput::DeckBars);
        EXPECT_EQ(notes[1].text,
                  Format("Bars 1 and 2 of the deck's bar list could not follow the new length: "
                         "their ends, each kept from the nearer girder end, would cross or leave "
                         "the %.2f-ft girder. They are left where they were.",
                         c.to));
    }
}

TEST(GirderLengthFit, DebondingAndTheDrapePointByTheirOwnRules) {
    auto m = std::make_unique<PrestressModel>();
    m->m_nPatternType = kPatternDraped;
    m->m_nStrandGroupCount = 3;
    m->m_aStrandGroup[0][kGroupDebondEnd] = 10;  // from each end: follows
    m->m_aStrandGroup[1][kGroupDebondEnd] = 20;  // 20 + 12 reaches mid-length of a 60-ft girder
    m->m_aStrandGroup[1][kGroupDebondMid] = 12;
    m->m_aStrandGroup[2][kGroupDebondMid] = 4;
    m->m_nDrapePointMode = kDrapeByDistance;
    m->m_dDrapePointDistance = 40;  // ft from the bearing of the 105-ft span
    m->m_dDrapeFraction = 40.0 / 105.0;

    // Longer: nothing to say; the drape point stays 40 ft from the bearing.
    std::vector<LayoutFitNote> notes = FitLayoutToGirderLength(*m, Change(106, 121));
    EXPECT_TRUE(notes.empty()) << Texts(notes);
    EXPECT_EQ(m->m_dDrapePointDistance, 40);
    EXPECT_EQ(m->m_aStrandGroup[1][kGroupDebondEnd], 20);

    // Shorter than twice the distance and than the debonding of group 2.
    notes = FitLayoutToGirderLength(*m, Change(121, 60));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].input, LayoutInput::Debonding);
    EXPECT_EQ(notes[0].text,
              "The debonding of strand group 2 could not follow the new length: it would cover "
              "the whole 60.00-ft girder. It is left as it was.");
    EXPECT_EQ(m->m_aStrandGroup[1][kGroupDebondEnd], 20);
    EXPECT_EQ(m->m_aStrandGroup[1][kGroupDebondMid], 12);
    EXPECT_EQ(notes[1].input, LayoutInput::DrapePoint);
    EXPECT_EQ(notes[1].text,
              "The drape point at 40.00 ft from the bearing could not follow the new length: it "
              "lies beyond mid-span of the 59.00-ft span. It is put at mid-span.");
    EXPECT_EQ(m->m_dDrapePointDistance, 29.5);
    EXPECT_EQ(m->m_dDrapeFraction, 0.5);

    // By fraction the drape point is a fraction of any span: nothing changes.
    m->m_nDrapePointMode = kDrapeByFraction;
    m->m_dDrapeFraction = 0.4;
    m->m_dDrapePointDistance = 42;
    notes = FitLayoutToGirderLength(*m, Change(106, 40));
    EXPECT_EQ(m->m_dDrapeFraction, 0.4);
    EXPECT_EQ(m->m_dDrapePointDistance, 42);
    for (const LayoutFitNote& n : notes) EXPECT_NE(n.input, LayoutInput::DrapePoint);
}

// ---- Whatever follows the girder length ---------------------------------------------------------

/// The parts of a design that follow the girder length: a 106-ft girder on a 105-ft simple span,
/// released on its ends.
struct Parts : ProjectModel, LoadsModel, PrestressModel, OptionsModel {
    Parts() {
        m_nUnits = kUnitsUS;
        m_nSpans = m_nCurrentSpan = 1;
        m_dGirderLength = m_dReleaseSpan = 106;
        m_dDesignSpan = 105;
    }
};

/// `p` given the girder length `to` on a span 1 ft shorter, as a command does; the notes.
std::vector<LayoutFitNote> MakeLength(Parts& p, double to) {
    const ProjectModel before = p;
    p.m_dGirderLength = p.m_dReleaseSpan = to;
    p.m_dDesignSpan = to - 1.0;
    return FollowGirderLength(before, LengthDependents(p));
}

TEST(FollowGirderLength, WhatCannotStandOnTheNewGirderIsNamedAndLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Parts&)> set;
        double to;  // ft
        LayoutInput input;
        const char* reason;
        const char* outcome;
    };
    const Case cases[] = {
        {"lifting supports 9 ft from each end of a 17-ft girder",
         [](Parts& p) { p.m_dLiftSupportLeft = p.m_dLiftSupportRight = 9; }, 17,
         LayoutInput::HandlingSupports,
         "The lifting/handling supports, 9.00 ft from the left end and 9.00 ft from the right "
         "end, could not follow the new length: they leave no length of the 17.00-ft girder "
         "between them.",
         "They are left as they were."},
        {"truck supports 10 ft from each end of a 20-ft girder",
         [](Parts& p) { p.m_dShipSupportLeft = p.m_dShipSupportRight = 10; }, 20,
         LayoutInput::HandlingSupports,
         "The shipping supports, 10.00 ft from the left end and 10.00 ft from the right end, "
         "could not follow the new length: they leave no length of the 20.00-ft girder between "
         "them.",
         "They are left as they were."},
        {"three segments of 35 ft with 0.5-ft closures",
         [](Parts& p) {
             p.m_nSegments = 3;
             for (int i = 0; i < 3; ++i) {
                 p.m_adSegments[i][kSegmentLength] = 35;
                 p.m_adSegments[i][kSegmentClosure] = i < 2 ? 0.5 : 0.0;
             }
         },
         121, LayoutInput::Segments,
         "Sum of segment lengths and closure pours must equal overall girder length: they sum "
         "to 106 ft and the girder is 121 ft long.",
         "They are left as they were."},
        {"diaphragms 60 ft from either support of a 50-ft span",
         [](Parts& p) {
             p.m_bDiaphragmAtUserLocation = 1;
             p.m_dDiaphragmUserLocation = 60;
         },
         51, LayoutInput::Diaphragms,
         "The diaphragms at 60.00 ft from either support could not follow the new length: they "
         "lie beyond the 50.00-ft span.",
         "They are left where they were."},
        // Tendon 2 runs from 30 to 80 ft: its right end, 26 ft from the right end, would lie
        // before its left one on a 40-ft girder.
        {"a tendon about mid-length",
         [](Parts& p) {
             p.m_nTendonCount = 2;
             p.m_aTendons[0].m_adProfile[kProfileEnd][kProfileX] = 106;
             p.m_aTendons[1].m_adProfile[kProfileStart][kProfileX] = 30;
             p.m_aTendons[1].m_adProfile[kProfileEnd][kProfileX] = 80;
         },
         40, LayoutInput::Tendons,
         "Tendon 2 could not follow the new length: its ends, each kept from the nearer girder "
         "end, would cross or leave the 40.00-ft girder.",
         "It is left as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<Parts>();
        c.set(*p);
        auto kept = std::make_unique<Parts>(*p);
        const std::vector<LayoutFitNote> notes = MakeLength(*p, c.to);
        ASSERT_EQ(notes.size(), 1u) << Texts(notes);
        EXPECT_EQ(notes[0].input, c.input);
        EXPECT_EQ(notes[0].reason, c.reason);
        EXPECT_EQ(notes[0].text, std::string(c.reason) + " " + c.outcome);
        EXPECT_TRUE(static_cast<OptionsModel&>(*p) == static_cast<OptionsModel&>(*kept));
        EXPECT_EQ(p->m_dDiaphragmUserLocation, kept->m_dDiaphragmUserLocation);
        EXPECT_TRUE(std::equal(&p->m_adSegments[0][0], &p->m_adSegments[0][0] + 6,
                               &kept->m_adSegments[0][0]));
        EXPECT_TRUE(p->m_aTendons[1] == kept->m_aTendons[1]) << "the tendon that cannot follow";
    }
}

// Lifting points 20 ft from each end of a 70-ft girder (past a quarter of it, 17.5 ft) with the
// handling check on: the girder still hangs between them, and they follow the new length.
TEST(FollowGirderLength, LiftingPointsPastAQuarterFollowTheLength) {
    auto p = std::make_unique<Parts>();
    p->m_bCheckHandling = 1;
    p->m_dLiftSupportLeft = p->m_dLiftSupportRight = 20;
    EXPECT_TRUE(MakeLength(*p, 70).empty());
    EXPECT_EQ(p->m_dLiftSupportLeft, 20.0);
    EXPECT_EQ(p->m_dLiftSupportRight, 20.0);
}

TEST(FollowGirderLength, TendonsRunFromEndToEndAndNotesWordTheDesignsUnits) {
    auto p = std::make_unique<Parts>();
    p->m_nTendonCount = 1;
    auto& profile = p->m_aTendons[0].m_adProfile;
    profile[kProfileVertex][kProfileX] = 53;
    profile[kProfileEnd][kProfileX] = 106;
    p->m_nGirderRebarRowCount = 1;
    p->m_adGirderRebarRows[0][kRebarRowBars] = 2;
    p->m_adGirderRebarRows[0][kRebarRowStart] = 50;
    p->m_adGirderRebarRows[0][kRebarRowEnd] = 56;
    p->m_nUnits = kUnitsMetric;
    const std::vector<LayoutFitNote> notes = MakeLength(*p, 81);
    // 0, 40.5 and 81 ft: the vertex stays at mid-length.
    EXPECT_EQ(profile[kProfileStart][kProfileX], 0.0);
    EXPECT_EQ(profile[kProfileVertex][kProfileX], 40.5);
    EXPECT_EQ(profile[kProfileEnd][kProfileX], 81.0);
    // 50 and 56 ft are 15.240 and 17.069 m; 81 ft is 24.689 m.
    ASSERT_EQ(notes.size(), 1u) << Texts(notes);
    EXPECT_EQ(notes[0].reason,
              "Rebar row 1 of the girder (15.240 m to 17.069 m) could not follow the new length: "
              "its ends, each kept from the nearer girder end, would cross or leave the "
              "24.689-m girder.");
}

/// Example 3's chain, span 1 designed: spans of 106, 120 and 106 ft holding girders of 106, 119
/// and 106 ft, each on bearings 0.5 ft from its ends; the stirrups of kSymmetric106.
std::unique_ptr<Parts> Chain() {
    auto p = std::make_unique<Parts>();
    static_cast<PrestressModel&>(*p) = *WithZones(kSymmetric106, true);
    p->m_bContinuous = 1;
    p->m_nSpans = 3;
    const double spans[] = {106, 120, 106}, girders[] = {106, 119, 106},
                 offsets[] = {-0.5, 0.5, 0.5};
    for (int s = 1; s <= 3; ++s) {
        p->m_adSpanLength[s] = spans[s - 1];
        p->m_adSpanGirderLength[s] = girders[s - 1];
        p->m_adGirderOffsetLeft[s] = offsets[s - 1];
        p->m_adPadOffsetLeft[s] = p->m_adPadOffsetRight[s] = 0.5;
    }
    return p;
}

TEST(FollowGirderLength, TheDesignedGirderAndTheRowOfItsSpanFollowEachOther) {
    struct Lengths {
        double girder, span, release;   // the designed girder, ft
        double row, padLeft, padRight;  // its span's girder, ft
    };
    struct Case {
        const char* name;
        std::function<void(Parts&)> change;
        Lengths expected;
        std::function<void(Parts&)> design = [](Parts&) {};  // the design before the change
    };
    const Case cases[] = {
        {"Geometry: a 100-ft girder on a 99-ft span keeps the bearings",
         [](Parts& p) {
             p.m_dGirderLength = p.m_dReleaseSpan = 100;
             p.m_dDesignSpan = 99;
         },
         {100, 99, 100, 100, 0.5, 0.5}},
        {"Geometry: a 100-ft girder on a 98-ft span bears 1 ft from each end",
         [](Parts& p) {
             p.m_dGirderLength = p.m_dReleaseSpan = 100;
             p.m_dDesignSpan = 98;
         },
         {100, 98, 100, 100, 1, 1}},
        {"Span Layout: a 100-ft girder bearing 0.5 and 0.75 ft from its ends",
         [](Parts& p) {
             p.m_adSpanGirderLength[1] = 100;
             p.m_adPadOffsetRight[1] = 0.75;
         },
         {100, 98.75, 100, 100, 0.5, 0.75}},
        {"Span Layout: released 0.5 ft from each end, 4 ft longer",
         [](Parts& p) { p.m_adSpanGirderLength[1] = 110; },
         {110, 109, 109, 110, 0.5, 0.5},
         [](Parts& p) { p.m_dReleaseSpan = 105; }},
        {"Span Layout: the girder of span 2 designed",
         [](Parts& p) { p.m_nCurrentSpan = 2; },
         {119, 118, 119, 119, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Chain();
        c.design(*p);
        const ProjectModel before = *p;
        c.change(*p);
        EXPECT_TRUE(FollowGirderLength(before, LengthDependents(*p)).empty());
        const int s = p->m_nCurrentSpan;
        const Lengths& e = c.expected;
        EXPECT_EQ(p->m_dGirderLength, e.girder);
        EXPECT_EQ(p->m_dDesignSpan, e.span);
        EXPECT_EQ(p->m_dReleaseSpan, e.release);
        EXPECT_EQ(p->m_adSpanGirderLength[s], e.row);
        EXPECT_EQ(p->m_adPadOffsetLeft[s], e.padLeft);
        EXPECT_EQ(p->m_adPadOffsetRight[s], e.padRight);
        EXPECT_EQ(p->m_adSpanLength[s], s == 1 ? 106.0 : 120.0) << "the spans stay";
        // The stirrups follow the girder: the last one 0.15 ft from its right end.
        EXPECT_NEAR(p->m_adStirrupZones[5][kZoneEnd], e.girder - 0.15, 1e-9);
    }

    // Nothing changed: nothing follows, even where the girder and its row disagree.
    auto p = Chain();
    p->m_dGirderLength = 107;
    auto kept = std::make_unique<Parts>(*p);
    EXPECT_TRUE(FollowGirderLength(*p, LengthDependents(*p)).empty());
    EXPECT_TRUE(static_cast<ProjectModel&>(*p) == static_cast<ProjectModel&>(*kept));
    EXPECT_TRUE(static_cast<PrestressModel&>(*p) == static_cast<PrestressModel&>(*kept));
}

class GirderLengthChangeFaultTest : public EngineTest {};

TEST_F(GirderLengthChangeFaultTest, NamesWhatCannotFollowOrTheRuleTheDesignWouldBreak) {
    struct Case {
        const char* name;
        int example;
        double girder, span;  // ft
        std::optional<std::string> fault;
    };
    const Case cases[] = {
        {"example 1 as it is", 1, 106, 105, std::nullopt},
        {"example 1, 121 ft", 1, 121, 120, std::nullopt},
        // The stirrups kept from the ends take 106 - 31 - 31 = 44 ft; the lifting devices and
        // the truck supports, 9 ft from each end, 18 ft.
        {"example 1, 17 ft", 1, 17, 16,
         "The girder cannot be made 17.00 ft long on a design span of 16.00 ft:\n\n"
         "The stirrup zones could not follow the new length: the 17.00-ft girder is too short "
         "for the zones kept from its ends (44.00 ft).\n\n"
         "The lifting/handling supports, 9.00 ft from the left end and 9.00 ft from the right "
         "end, could not follow the new length: they leave no length of the 17.00-ft girder "
         "between them.\n\n"
         "The shipping supports, 9.00 ft from the left end and 9.00 ft from the right end, could "
         "not follow the new length: they leave no length of the 17.00-ft girder between them."},
        // Span 1 of 106 ft holds the girder from 0.5 ft before its left support line: a 121-ft
        // girder on bearings 0.5 ft from its ends reaches 120 - 106 = 14 ft past the right one.
        {"example 3, 121 ft", 3, 121, 120,
         "Span 1: the girder of 121 ft bears 14 ft beyond the span's right support line: with "
         "its offset and bearings it is at most 107 ft long in a span of 106 ft."},
        // A girder 3 ft short of its pier bears on it; one 7 ft short, beyond the span's end
        // twentieth, does not.
        {"example 3, 104 ft", 3, 104, 103, std::nullopt},
        {"example 3, 100 ft", 3, 100, 99,
         "Span 1: the girder of 100 ft bears 7 ft short of the span's right support line, more "
         "than 5.3 ft (the span's end twentieth): it bears at its support."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->BuildExampleDesign(c.example);
        ProjectModel proposed = *doc;
        proposed.m_dGirderLength = proposed.m_dReleaseSpan = c.girder;
        proposed.m_dDesignSpan = c.span;
        EXPECT_EQ(GirderLengthChangeFault(*doc, proposed), c.fault);
    }
}

// ---- The mirrored half of a symmetric pattern
// ----------------------------------------------------

// The zones' ends, and a symmetric pattern's right half, are worked out for the girder's length
// whatever the design holds there (a file saved after the girder length changed by a program that
// did not lay the stirrups out again, an end typed into a file).
TEST(DeriveStirrupZoneEnds, TheEndsAndAStaleRightHalfAreWorkedOutForTheGirdersLength) {
    const double areas[] = {1.86, 0.4, 0.27, 0.27, 0.4, 1.86};  // in2/ft as entered
    const auto pattern = [&](const std::vector<Zone>& zones, bool symmetric, bool stirrups) {
        auto m = WithZones(zones, symmetric, stirrups);
        for (std::size_t k = 0; k < zones.size(); ++k) m->m_adStirrupZones[k][kZoneArea] = areas[k];
        return m;
    };
    // The 106-ft girder's zones on a 121-ft girder: the gap between the halves takes the
    // 15 ft, 0.7 + 15 = 15.7 ft, and the last stirrup lies 0.15 ft from the new right end.
    auto stale = pattern(kSymmetric106, true, true);
    const auto left = std::make_unique<PrestressModel>(*stale);
    DeriveStirrupZoneEnds(*stale, 121);
    const double(*z)[kStirrupZoneValueCount] = stale->m_adStirrupZones;
    EXPECT_NEAR(z[3][kZoneGap], 15.7, 1e-9);
    const double ends[] = {98.35, 119.35, 120.85};
    for (int k = 3; k < 6; ++k) {
        SCOPED_TRACE("zone " + std::to_string(k + 1));
        EXPECT_NEAR(z[k][kZoneEnd], ends[k - 3], 1e-9);
        EXPECT_EQ(z[k][kZoneArea], areas[k]) << "the left half's area, as entered";
        EXPECT_EQ(z[k][kZoneSpaces], z[5 - k][kZoneSpaces]);
        EXPECT_EQ(z[k][kZoneSpacing], z[5 - k][kZoneSpacing]);
    }
    for (int k = 0; k < 3; ++k) {
        for (int v : {kZoneGap, kZoneBarSize, kZoneSpaces, kZoneSpacing, kZoneArea})
            EXPECT_EQ(z[k][v], left->m_adStirrupZones[k][v]) << "the left half as entered";
    }

    // The ends alone worked out again: a pattern that is the mirror already, one entered zone by
    // zone, an odd count; an end typed apart from its zone (zone 2 ending at 30 ft where its
    // gap, spaces and spacing end it at 21.65 ft).
    struct Case {
        const char* name;
        std::unique_ptr<PrestressModel> m;
        double length;  // ft
    };
    Case cases[] = {
        {"the mirror already", pattern(kSymmetric106, true, true), 106},
        {"an unsymmetric pattern", pattern(kSymmetric106, false, true), 121},
        {"an odd count", pattern({kSymmetric106.begin(), kSymmetric106.end() - 1}, true, true),
         121},
        {"an end apart from its zone", pattern(kSymmetric106, true, true), 106},
    };
    cases[3].m->m_adStirrupZones[1][kZoneEnd] = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeriveStirrupZoneEnds(*c.m, c.length);
        for (int k = 0; k < c.m->m_nStirrupZoneCount; ++k) {
            const double* zone = c.m->m_adStirrupZones[k];
            EXPECT_NEAR(zone[kZoneEnd], kSymmetric106[static_cast<std::size_t>(k)].end, 1e-9)
                << "zone " << k + 1;
            // (The gap between the halves of a symmetric pattern is worked out too.)
            EXPECT_NEAR(zone[kZoneGap], kSymmetric106[static_cast<std::size_t>(k)].gap, 1e-9)
                << "zone " << k + 1;
        }
    }

    // Steel areas of 10 and 5 ft from each end of a 100-ft girder, on a 120-ft one.
    auto steel = WithZones(
        {{0, 4, 0, 0, 10, 10}, {0, 4, 0, 0, 15, 5}, {0, 4, 0, 0, 90, 5}, {0, 4, 0, 0, 100, 10}},
        true, false);
    DeriveStirrupZoneEnds(*steel, 120);
    const double steelEnds[] = {10, 15, 110, 120};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(steel->m_adStirrupZones[k][kZoneEnd], steelEnds[k], 1e-9);
}

}  // namespace
}  // namespace kordel::test
