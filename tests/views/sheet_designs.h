// Designs whose input summary sheets fill every table to the limit the design model sets
// (document/model_limits.h): the tests of the sheet hold each drawing within its box and every row
// of every table within its frame, apart from the next, for them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/model_limits.h"
#include "document/rebar_layout.h"

namespace kordel::test {

/// Lays `d`'s strand template out as `rows` rows from 2 in up, `pitch` in apart, each of
/// `pairs` pairs of positions 1, 3, 5 ... in from the centre line, the innermost pair of them
/// for draped strands when `draped`; every row of the end and drape-point patterns at its
/// row's elevation with `straight` straight strands and, when `draped`, a pair of draped ones;
/// then the strand groups built from them.
inline void LayStrandRows(CKordelDoc& d, int rows, double pitch, int pairs, int straight,
                          bool draped) {
    for (auto& row : d.m_adStrandTemplate) std::fill(std::begin(row), std::end(row), 0.0);
    for (auto& row : d.m_aEndRows) row = {};
    for (auto& row : d.m_aDrapeRows) row = {};
    d.m_nTemplateRowCount = rows;
    d.m_nTemplateColumnCount = pairs;
    d.m_nPatternType = draped ? kPatternDraped : kPatternStraight;
    for (int r = 0; r < rows; ++r) {
        double* t = d.m_adStrandTemplate[r];
        const double y = 2.0 + pitch * r;  // in
        t[kTemplateElevation] = y;
        t[kTemplatePositions] = 2.0 * pairs;
        t[kTemplateDrapedPositions] = draped ? 2.0 : 0.0;
        for (int p = 0; p < pairs; ++p) t[kTemplateFirstLocation + p] = 1.0 + 2.0 * p;
        const double drapedCount = draped ? 2.0 : 0.0;
        d.m_aEndRows[r] = {{y, static_cast<double>(straight), y, drapedCount}};
        d.m_aDrapeRows[r] = {{y, static_cast<double>(straight), y, drapedCount}};
    }
    d.RebuildStrandGroups();
}

/// Lays one group's rows of longitudinal bars: `rows` rows of 3 #5 bars over the girder's
/// length, `first` in up and 1 in apart, `raise` in above the heights (the deck's rows: the girder
/// and its haunch); returns the bars.
inline int LayBarRows(double (*layout)[kRebarRowValueCount], int rows, double first, double length,
                      double spacing, double raise, RebarBar* bars) {
    for (int r = 0; r < rows; ++r) {
        double* row = layout[r];
        row[kRebarRowBars] = 3;
        row[kRebarRowBarSize] = 5;
        row[kRebarRowElevation] = first + r;
        row[kRebarRowStart] = 0.0;
        row[kRebarRowEnd] = length;
        row[kRebarRowArea] = 0.0;
    }
    return ExpandRebarRows(layout, rows, 1.0, spacing, raise, bars);
}

/// Example 1 (not analysed) with each table of its sheet as full as the design may have it: a
/// strand template of its most rows, each with straight and draped strands at the end and at
/// the drape point; the most layout rows of girder bars and of deck bars; the most stirrup zones,
/// given by their areas.
inline void FillEveryTable(CKordelDoc& d) {
    LayStrandRows(d, kMaxTemplateRows, 1.4, 2, 2, true);
    d.m_nGirderRebarRowCount = kMaxLongitRebarRows;
    d.m_nGirderBarCount = LayBarRows(d.m_adGirderRebarRows, kMaxLongitRebarRows, 3.0,
                                     d.m_dGirderLength, d.m_dBarSpacing, 0.0, d.m_aGirderBars);
    d.m_nDeckRebarRowCount = kMaxLongitRebarRows;
    d.m_nDeckBarCount =
        LayBarRows(d.m_adDeckRebarRows, kMaxLongitRebarRows, 0.5, d.m_dGirderLength,
                   d.m_dBarSpacing, d.m_dSectionHeight + d.m_dHaunchThickness, d.m_aDeckBars);
    d.m_bStirrupLayout = 0;
    d.m_bStirrupsSymmetric = 0;
    d.m_nStirrupZoneCount = kMaxStirrupZones;
    for (int i = 0; i < kMaxStirrupZones; ++i) {
        d.m_adStirrupZones[i][kZoneLength] = d.m_dGirderLength / kMaxStirrupZones;
        d.m_adStirrupZones[i][kZoneArea] = 0.2 + 0.01 * i;
    }
}

/// Example 1 (not analysed) with the most strand groups, 40 rows of 5 pairs, each group but the
/// first (left bonded) debonded at the ends and about mid-length a length other than the
/// group's before it: the most lengths either debonding table may list, one a group but one.
inline void DebondEveryGroupItsOwnLength(CKordelDoc& d) {
    LayStrandRows(d, 40, 1.75, 5, 10, false);
    for (int g = 1; g < d.m_nStrandGroupCount; ++g) {
        d.m_aStrandGroup[g][kGroupDebondEnd] = 1.0 + g % 2;
        d.m_aStrandGroup[g][kGroupDebondMid] = 2.0 - g % 2;
    }
}

/// Example 4 (not analysed) with the most tendons, one above another, and the most segments,
/// with 2 ft closure pours between them.
inline void EveryTendonAndSegment(CKordelDoc& d) {
    d.m_nSegments = kMaxSegments;
    for (int i = 0; i < kMaxSegments; ++i) {
        d.m_adSegments[i][kSegmentLength] =
            (d.m_dGirderLength - 2.0 * (kMaxSegments - 1)) / kMaxSegments;
        d.m_adSegments[i][kSegmentClosure] = i + 1 < kMaxSegments ? 2.0 : 0.0;
    }
    d.m_nTendonCount = kMaxTendons;
    for (int i = 1; i < kMaxTendons; ++i) {
        d.m_aTendons[i] = d.m_aTendons[0];
        d.m_aTendons[i].m_adProfile[kProfileStart][kProfileCg] = 8.0 + 4.0 * i;
        d.m_aTendons[i].m_adProfile[kProfileEnd][kProfileCg] = 8.0 + 4.0 * i;
        d.m_aTendons[i].m_adProfile[kProfileVertex][kProfileCg] = 3.5 + 3.0 * i;
    }
}

/// Example 4 (not analysed) with every tendon and segment and the most strand groups, each
/// debonded a length of its own: a post-tensioned girder whose debonding tables go on.
inline void EveryTendonAndGroupDebonded(CKordelDoc& d) {
    EveryTendonAndSegment(d);
    d.m_nPretensionEntryMode = kEntryStrandPattern;
    DebondEveryGroupItsOwnLength(d);
}

}  // namespace kordel::test
