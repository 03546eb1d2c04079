// What is laid out along the girder fitted to a new girder length: stirrup zones (symmetric,
// unsymmetric, steel areas, a girder too short for its end zones), bars from each end and the
// full length, debonding and the drape point, with the notes of what could not follow.
#include "document/girder_length_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
                  "2 bars of the deck's bar list could not follow the new length "
                  "and are left where they were.");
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

}  // namespace
}  // namespace kordel::test
