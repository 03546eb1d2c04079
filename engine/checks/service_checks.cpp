// The service checks as the reports mark them: each stress of the marked rows of the tables at
// release and final judged once against the limits of its row, and each tendon stress against
// its limit.
#include "engine/checks/service_checks.h"

#include <cmath>
#include <limits>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/release_stresses.h"
#include "engine/core/aashto_post_tensioning.h"
#include "engine/core/aashto_stress_limits.h"
#include "platform/round_off.h"

namespace kordel {
namespace {

constexpr double kNoTensionLimit = -std::numeric_limits<double>::infinity();

/// Judges every stress of row `r` over `columns`: a release row by the release check
/// (ReleaseStressMark: the bonded reinforcement sized for the top fibre at a station carries a
/// tension within its limit there), a final row against its range, or its compression limit
/// alone where it checks no tension.
void JudgeRow(const CKordelDoc& d, const StressColumns& columns, bool release,
              StressRowJudgement& r) {
    r.judged = true;
    double worst = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < columns.count; ++c) {
        const int s = columns.column[c].station;
        JudgedStress& j = r.cell[c];
        j.stress = d.m_aServiceStress[s][r.combination][r.fibre];
        if (release) {
            const double steel = r.fibre == kServiceTop ? d.m_adReleaseTensionSteel[s] : 0.0;
            j.mark = RuptureMark(j.stress, r.tension, r.compression, r.withSteel);
            j.bondedSteel = ReleaseStressMark(j.stress, r.tension, r.compression, r.withSteel,
                                              steel) == ReleaseMark::BondedSteel;
        } else {
            j.mark = r.tension == kNoTensionLimit ? CompressionMark(j.stress, r.compression)
                                                  : RangeMark(j.stress, r.tension, r.compression);
        }
        if (j.bondedSteel) ++r.bondedSteel;
        if (!j.Failing()) continue;
        ++r.failing;
        const double excess = StressExcess(j.stress, r.tension, r.compression);
        if (r.worst < 0 || excess > worst) {
            worst = excess;
            r.worst = c;
        }
    }
}

}  // namespace

const JudgedStress* ServiceStressJudgement::At(int r, int station) const {
    if (r < 0 || r >= kStressCheckRowCount || !row[r].judged) return nullptr;
    const StressColumns& columns = ColumnsOf(r);
    for (int c = 0; c < columns.count; ++c) {
        if (columns.column[c].station == station) return &row[r].cell[c];
    }
    return nullptr;
}

int ServiceStressJudgement::Failing() const {
    int n = 0;
    for (const StressRowJudgement& r : row) n += r.inLongForm ? r.failing : 0;
    return n;
}

int ServiceStressJudgement::BondedSteel() const {
    int n = 0;
    for (const StressRowJudgement& r : row) n += r.inLongForm ? r.bondedSteel : 0;
    return n;
}

ServiceStressJudgement JudgeServiceStresses(const CKordelDoc& d) {
    ServiceStressJudgement j;
    j.releaseColumns = ReleaseTableColumns(d);
    j.finalColumns = StressColumnsAt(d.m_adStationX);
    // Where the stripping tables hold the stresses at release, the long form prints no release
    // table (the short form always does).
    const bool releaseInLongForm = !StrippingTableHoldsRelease(d);
    for (const int fibre : {kServiceTop, kServiceBottom}) {
        StressRowJudgement& r = j.row[fibre == kServiceTop ? kRowReleaseTop : kRowReleaseBottom];
        r.inLongForm = releaseInLongForm;
        r.combination = kServiceRelease;
        r.fibre = fibre;
        r.tension = d.m_dAllowReleaseTension;
        r.compression = d.m_dAllowReleaseCompression;
        r.withSteel = d.m_adAllowableStress[kAllowReleaseTensionWithSteel];
        JudgeRow(d, j.releaseColumns, true, r);
    }
    // The final rows: the tension limit holds at the girder bottom only, so a top row checks
    // compression alone.
    const bool continuous = d.m_bContinuous != 0;
    const double tPerm = d.m_dAllowFinalTensionPermanent;
    const double tAll = d.m_dAllowFinalTensionAllLoads;
    const struct {
        int row;
        int combination;
        int fibre;
        double tension;
        double compression;
        bool judged;
    } finals[] = {
        {kRowPermanentTop, kServicePermanent, kServiceTop, tPerm,
         d.m_dAllowFinalCompressionPermanent, true},
        {kRowPermanentBottom, kServicePermanent, kServiceBottom, tPerm,
         d.m_dAllowFinalCompressionPermanent, true},
        {kRowHalfNegativeBottom, kServiceFatigueNegative, kServiceBottom, tAll,
         d.m_dAllowFinalCompressionHalfPermanentLL, continuous},
        {kRowAllNegativeTop, kServiceAllLoadsNegative, kServiceTop, tAll,
         d.m_dAllowFinalCompressionAllLoads, continuous},
        {kRowAllNegativeBottom, kServiceAllLoadsNegative, kServiceBottom, tAll,
         d.m_dAllowFinalCompressionAllLoads, continuous},
        {kRowHalfPositiveTop, kServiceFatiguePositive, kServiceTop, tAll,
         d.m_dAllowFinalCompressionHalfPermanentLL, true},
        {kRowAllPositiveTop, kServiceAllLoadsPositive, kServiceTop, tAll,
         d.m_dAllowFinalCompressionAllLoads, true},
        {kRowAllPositiveBottom, kServiceAllLoadsPositive, kServiceBottom, tAll,
         d.m_dAllowFinalCompressionAllLoads, true},
    };
    for (const auto& f : finals) {
        if (!f.judged) continue;
        StressRowJudgement& r = j.row[f.row];
        r.inLongForm = true;
        r.combination = f.combination;
        r.fibre = f.fibre;
        r.tension = FinalTensionLimitApplies(f.fibre) ? f.tension : kNoTensionLimit;
        r.compression = f.compression;
        JudgeRow(d, j.finalColumns, false, r);
    }
    return j;
}

int TendonStressJudgement::Judged() const {
    int n = 0;
    for (const JudgedTendonStress& p : place) n += p.judged ? 1 : 0;
    return n;
}

int TendonStressJudgement::Marked() const {
    int n = 0;
    for (const JudgedTendonStress& p : place) n += p.judged && p.past ? 1 : 0;
    return n;
}

TendonStressJudgement JudgeTendonStresses(const CKordelDoc& d) {
    TendonStressJudgement j;
    // The check stands with the tendon losses computed: their stresses along the girder.
    if (TendonsInUse(d) <= 0 || d.m_nTendonLossMode != kLossesComputed) return j;
    j.checked = true;
    const double* P = d.m_adPtTotalLoss;
    const double* S = d.m_adLossSecondStage;
    const auto judge = [&j](int place, bool judged, double stress, double limit) {
        j.place[place] = {judged, stress, limit, TendonStressPastLimit(stress, limit)};
    };
    // Before seating where the pull is given as a share of fpy or fpu.
    judge(kTendonBeforeSeating,
          d.m_nPTJackingBasis == kJackingOfFpy || d.m_nPTJackingBasis == kJackingOfFpu,
          P[kPtJackingStress], S[kSecondStageAllowJacking]);
    judge(kTendonLeftAnchorage, true, P[kPtLeftAnchorage], S[kSecondStageAllowAnchorage]);
    judge(kTendonLeftAnchorZoneEnd, true, P[kPtLeftAnchorZoneEnd], S[kSecondStageAllowAnchorZone]);
    judge(kTendonRightAnchorage, true, P[kPtRightAnchorage], S[kSecondStageAllowAnchorage]);
    judge(kTendonRightAnchorZoneEnd, true, P[kPtRightAnchorZoneEnd],
          S[kSecondStageAllowAnchorZone]);
    judge(kTendonAtFinal, true, P[kPtJackingStress] - P[kPtLossFinal], S[kSecondStageAllowService]);
    return j;
}

LiveLoadDeflectionJudgement JudgeLiveLoadDeflection(const CKordelDoc& d) {
    LiveLoadDeflectionJudgement j;
    if (d.DesignCode().IsStandard()) return j;
    const auto judge = [&d](JudgedDeflection& v, const char* label, const std::string& name,
                            double truck, double lane) {
        v.judged = true;
        v.label = label;
        v.name = name;
        v.truck = std::fabs(truck);
        v.lane25 = std::fabs(lane) + 0.25 * v.truck;
        v.controlling = v.truck > v.lane25 ? v.truck : v.lane25;
        // A deflection that is round-off of the span (a denormal, say) is no deflection.
        const double span = d.m_dDesignSpan * 12.0;  // in
        v.ratio = IsRoundOffZero(v.controlling, span) ? 9999.0 : span / v.controlling;
        v.limit = d.m_dDeflLimitRatio;
        v.fails = !(v.limit <= v.ratio);
    };
    if (d.m_recVehicle1.m_bIncluded) {
        judge(j.vehicle[0], "Vehicle1", d.m_recVehicle1.m_strName,
              d.m_adDeflectionSummary[kDeflSummaryTruck1Mid],
              d.m_adDeflectionSummary[kDeflSummaryLane1Mid]);
    }
    if (d.m_recVehicle2.m_bIncluded && d.m_bCheckLowboy == 0) {
        judge(j.vehicle[1], "Vehicle2", d.m_recVehicle2.m_strName,
              d.m_adDeflectionSummary[kDeflSummaryTruck2Mid],
              d.m_adDeflectionSummary[kDeflSummaryLane2Mid]);
    }
    return j;
}

}  // namespace kordel
