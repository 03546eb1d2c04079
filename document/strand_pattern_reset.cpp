#include "document/strand_pattern_reset.h"

#include "document/kordel_doc.h"
#include "document/strand_groups.h"

namespace kordel {

void ResetStrandPatternToOneStrand(CKordelDoc& doc) {
    PatternOfOneStrand(doc.m_adStrandTemplate, doc.m_nTemplateRowCount, doc.m_aEndRows,
                       doc.m_aDrapeRows);
    doc.RebuildStrandGroups();
    doc.GetStrandCountAndCentroid(doc.m_aEndRows, doc.m_nStrandCount, doc.m_dStrandCgEnd);
    doc.GetStrandCountAndCentroid(doc.m_aDrapeRows, doc.m_nStrandCount, doc.m_dStrandCgMid);
}

bool HoldsForceStrandOnly(const PrestressModel& p) {
    if (p.m_nStrandGroupCount != 1) return false;
    for (int r = 0; r < kMaxPatternRows; ++r) {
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
            rows[0][kRowDrapedCount] = 1;
        }
        p.m_nStrandGroupCount = 1;
        p.m_aStrandGroup[0] = StrandGroup{{1, 0, 0, 0, 0, 0.75, 0}};
        p.m_nStrandCount = 1;
    }
    p.m_aEndRows[0][kRowDrapedElevation] = p.m_dPForceCgEnd;
    p.m_aDrapeRows[0][kRowDrapedElevation] = p.m_dPForceCgMid;
    p.m_aStrandGroup[0][kGroupElevationEnd] = p.m_dPForceCgEnd;
    p.m_aStrandGroup[0][kGroupElevationDrape] = p.m_dPForceCgMid;
}

}  // namespace kordel
