/*
 * Rewrites a design's strand pattern in three ways: back to its one-strand pattern, with the
 * groups, strand count and centroids worked out again; down to, or onto, the one draped strand a
 * force entry keeps, placed at the force's centroids; and that strand laid back from the centroids
 * at its level's straight elevation. The last runs the group builder on the pattern as it stood
 * and on a laid copy, and writes nothing unless the design's groups match the first build.
 */
#include "document/strand_pattern_reset.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/kordel_doc.h"
#include "document/strand_groups.h"

namespace kordel {

void ResetStrandPatternToOneStrand(CKordelDoc& doc) {
    PatternOfOneStrand(doc.m_adStrandTemplate, doc.m_nTemplateRowCount, doc.m_aEndRows,
                       doc.m_aDrapeRows);
    // The groups are rebuilt before the counts and centroids; both calls write m_nStrandCount, so
    // the drape rows' count is the one kept.
    doc.RebuildStrandGroups();
    doc.GetStrandCountAndCentroid(doc.m_aEndRows, doc.m_nStrandCount, doc.m_dStrandCgEnd);
    doc.GetStrandCountAndCentroid(doc.m_aDrapeRows, doc.m_nStrandCount, doc.m_dStrandCgMid);
}

bool HoldsForceStrandOnly(const PrestressModel& p) {
    if (p.m_nStrandGroupCount != 1) return false;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        // Row 0 must hold exactly one draped strand and every other row none, with no straight
        // strands anywhere, at the end and at the drape point alike; e.g. 2 draped in row 0 fails.
        const double draped = r == 0 ? 1 : 0;
        for (const StrandPatternRow* rows : {p.m_aEndRows, p.m_aDrapeRows}) {
            if (rows[r][kRowStraightCount] != 0 || rows[r][kRowDrapedCount] != draped) return false;
        }
    }
    return true;
}

void PlaceForceStrand(PrestressModel& p, bool alone) {
    if (alone) {
        for (StrandPatternRow* rows : {p.m_aEndRows, p.m_aDrapeRows}) {
            for (int r = 0; r < kMaxPatternRows; ++r)
                rows[r][kRowStraightCount] = rows[r][kRowDrapedCount] = 0;
            // Clearing every row first and then setting row 0 leaves a pattern that
            // HoldsForceStrandOnly accepts, once the group count is 1.
            rows[0][kRowDrapedCount] = 1;
        }
        p.m_nStrandGroupCount = 1;
        p.m_aStrandGroup[0] = StrandGroup{{1, 0, 0, 0, 0, 0.75, 0}};
        p.m_nStrandCount = 1;
    }
    // Without alone, only these four elevations change; counts, other rows and other groups stay
    // as they were.
    p.m_aEndRows[0][kRowDrapedElevation] = p.m_dPForceCgEnd;
    p.m_aDrapeRows[0][kRowDrapedElevation] = p.m_dPForceCgMid;
    p.m_aStrandGroup[0][kGroupElevationEnd] = p.m_dPForceCgEnd;
    p.m_aStrandGroup[0][kGroupElevationDrape] = p.m_dPForceCgMid;
}

bool LayForceStrandAtItsLevel(const GroupLayout& layout, StrandPatternRow* endRows,
                              const StrandPatternRow* drapeRows,
                              const StrandTemplate& strandTemplate, StrandGroup* groups,
                              int groupCount) {
    // Nothing moves with no rows, or when the draped strands already sit exactly at the straight
    // elevation.
    if (layout.rowCount < 1 || endRows[0][kRowDrapedElevation] == endRows[0][kRowStraightElevation])
        return false;
    // A copy is laid, so that both patterns can be built and checked before endRows changes; on
    // any failed check the caller's rows and groups stay untouched.
    StrandPatternRow laid[kMaxPatternRows];
    std::copy(endRows, endRows + kMaxPatternRows, laid);
    laid[0][kRowDrapedElevation] = laid[0][kRowStraightElevation];
    // The builder lays its groups in an order its elevations take no part in: group g of the
    // pattern as it stood is group g of the pattern laid.
    const std::unique_ptr<StrandGroups> stood =
        BuildStrandGroups(layout, endRows, drapeRows, strandTemplate);
    const std::unique_ptr<StrandGroups> now =
        BuildStrandGroups(layout, laid, drapeRows, strandTemplate);
    // A negative groupCount becomes 0, and both builds must then make no groups.
    const int count = std::clamp(groupCount, 0, kMaxStrandGroups);
    if (stood->m_nGroupCount != count || now->m_nGroupCount != count) return false;
    // Strand counts compare exactly and elevations within kRowElevationTolerance: each stored
    // group must match the build as it stood, and the laid build must keep its strands.
    const auto same = [](double a, double b) { return std::fabs(a - b) <= kRowElevationTolerance; };
    for (int g = 0; g < count; ++g) {
        const StrandGroup& was = stood->m_aGroups[g];
        if (groups[g][kGroupStrands] != was[kGroupStrands] ||
            now->m_aGroups[g][kGroupStrands] != was[kGroupStrands] ||
            !same(groups[g][kGroupElevationEnd], was[kGroupElevationEnd]) ||
            !same(groups[g][kGroupElevationDrape], was[kGroupElevationDrape]))
            return false;
    }
    // Only row 0's draped elevation and each group's two elevations are written; the groups' other
    // values stay.
    endRows[0][kRowDrapedElevation] = laid[0][kRowDrapedElevation];
    for (int g = 0; g < count; ++g) {
        groups[g][kGroupElevationEnd] = now->m_aGroups[g][kGroupElevationEnd];
        groups[g][kGroupElevationDrape] = now->m_aGroups[g][kGroupElevationDrape];
    }
    return true;
}

bool LayForceStrandAtItsLevel(const SectionModel& section, PrestressModel& p) {
    // Any other entry mode returns false and leaves the pattern as it is.
    if (p.m_nPretensionEntryMode != kEntryStrandPattern) return false;
    return LayForceStrandAtItsLevel(GroupLayoutOf(section, p), p.m_aEndRows, p.m_aDrapeRows,
                                    section.m_adStrandTemplate, p.m_aStrandGroup,
                                    p.m_nStrandGroupCount);
}

}  // namespace kordel
