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

}  // namespace kordel
