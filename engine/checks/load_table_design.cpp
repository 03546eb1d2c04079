// The strand design of one load-table case: the preliminary strand design without messages, on
// the checks the load tables ask for, with the kern stop for straight patterns, the status codes
// of the load-table row and a pass/fail result on those checks.
#include "document/kordel_doc.h"
#include "engine/checks/strand_design.h"

namespace kordel {

bool LoadTableChecksPass(const CKordelDoc& doc, LoadTableChecks checks) {
    const bool stressOk = !checks.stress || (FinalTensionOk(doc) && FinalCompressionOk(doc));
    const bool strengthOk = !checks.strength || StrengthOk(doc);
    return stressOk && strengthOk;
}

int CKordelDoc::DesignLoadTableStrands(LoadTableChecks checks, DrapeSearch search,
                                       GrowthStop* stop) {
    // Nothing asked for passes nothing; the design is left as it is.
    if (!checks.Any()) return 0;
    m_anLoadTableStatus[kLoadTableGoverningCheck] =
        checks.stress ? kLoadTableStressGoverned : kLoadTableStrengthGoverned;
    // The pattern grows until every check asked for passes: every final tension and compression
    // limit at mid-span (the top fibre's compression the prestress of strands low in the section
    // relieves), and the strength as the smallest Mr / Mu of the girder and the marks of the
    // flexure table, as the row is judged on them. A check not asked for counts as passed: it
    // neither adds strands nor names the mode.
    const auto enough = [&] {
        const bool stress = !checks.stress || (FinalTensionOk(*this) && FinalCompressionOk(*this));
        const bool strength = !checks.strength || StrengthOk(*this);
        if (stress && strength) return true;
        m_anLoadTableStatus[kLoadTableGoverningCheck] =
            stress ? kLoadTableStrengthGoverned : kLoadTableStressGoverned;
        return false;
    };
    // c / de where the growth ends, before the draped strands are raised.
    const auto grown = [&] {
        const double c = m_aFlexureC[kStationMidspan][kFlexurePositive];    // in
        const double de = m_aFlexureDe[kStationMidspan][kFlexurePositive];  // in
        const double ratio = de == 0.0 ? 0.0 : c / de;
        m_anLoadTableStatus[kLoadTableDepthRatio] =
            m_nPatternType == kPatternDraped && ratio > kLoadTableMaxDepthRatio
                ? kLoadTableDepthRatioHigh
                : 0;
    };
    StrandPatternGrowth growth(*this);
    // The release is the f'ci's to pass, which the load tables settle after the pattern: a
    // pattern that passes the checks asked for is accepted.
    growth.Design(DesignAnalysis::LoadTableGrowth, true, search, enough, grown,
                  [] { return true; });
    if (stop) *stop = {growth.PastTemplate(), growth.UnsetDrapeLevels()};

    return LoadTableChecksPass(*this, checks) ? 1 : 0;
}

}  // namespace kordel
