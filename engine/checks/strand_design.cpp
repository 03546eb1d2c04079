// The preliminary strand-pattern design, the shortened analyses of the design loops, and the
// pattern growth and drape raising that the load-table design shares.
#include "engine/checks/strand_design.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/design_inputs.h"
#include "document/kordel_doc.h"
#include "document/results_stations.h"
#include "document/screen_ways.h"
#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/debond_design.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/girder_invariants.h"
#include "engine/checks/release_stresses.h"
#include "engine/core/aashto_stress_limits.h"
#include "engine/core/message_units.h"
#include "engine/core/strand_force.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Strands added to a row at one growth step, fewer at the limit of the row.
constexpr int kStrandsPerStep = 2;

/// Strands in the starting pattern's bottom row.
constexpr int kStartingStrands = 2;

const double* StressAt(const CKordelDoc& doc, int station, int combination) {
    return doc.m_aServiceStress[station][combination];
}

int Count(double v) {
    return std::max(WholeCount(v), 0);
}

/// Moves the draped strands of end row `from` to end row `to`. The counts are whole numbers
/// (Start clears them, AddStrands adds whole strands) and the rows between the two hold no draped
/// strands, so the rows end as the one-row moves of the walk leave them.
void MoveDrapedStrands(CKordelDoc& d, int from, int to) {
    if (from == to) return;
    d.m_aEndRows[to][kRowDrapedCount] = Count(d.m_aEndRows[from][kRowDrapedCount]);
    d.m_aEndRows[from][kRowDrapedCount] = 0;
}

/// A pattern kept to be put back: its prestress inputs, and its strand groups as built for it
/// (rebuilding them would tell again of the strands they leave out).
class KeptPattern {
  public:
    explicit KeptPattern(const CKordelDoc& d)
        : m_inputs(std::make_unique<PrestressModel>(d)),
          m_truncated(d.m_bStrandGroupsTruncated),
          m_leftOut(d.m_nStrandsLeftOut) {}
    /// Puts the pattern back on `d`, not analysed.
    void Restore(CKordelDoc& d) const {
        static_cast<PrestressModel&>(d) = *m_inputs;
        d.m_bStrandGroupsTruncated = m_truncated;
        d.m_nStrandsLeftOut = m_leftOut;
    }

  private:
    std::unique_ptr<PrestressModel> m_inputs;
    int m_truncated;
    int m_leftOut;
};

// ---- Monotonic release check --------------------------------------------------------------------
//
// The bisection finds the row the walk finds when the release check at the transfer point, once
// passed at a row, passes at every row above it. That holds, in floating point too, when:
//
// 1. The release stress is P (1/A + e/Sb) at the bottom and P (1/A - e/St) at the top, plus
//    stresses of the girder weight and the tendons that the drape-raising analysis does not
//    recompute. With the gross girder (strands not transformed), A, Sb, St and yb at the transfer
//    point do not depend on the strands.
// 2. P is the anchored force, the sum over the groups of bonded fraction x strand force x
//    strands, which does not depend on where the strands lie, times the share the release loss
//    leaves. The losses are computed from mid-span values alone: they stay the same for every row
//    when the moved strands lie at mid-span where they lay (their drape-point elevation), and,
//    for the detailed method, when mid-span lies between the drape points.
// 3. e = yb - cg, cg = sum(c_g y_g) / sum(c_g) with c_g >= 0 the force of group g and y_g its
//    elevation at the transfer point. Rounding is monotonic, so with y_g not falling from row to
//    row (checked by computing it as the analysis does), cg does not fall and e does not rise;
//    with P >= 0 and Sb, St > 0 the bottom stress does not rise and the top stress does not fall,
//    and each check, once passed, stays passed.
// 4. The fibre stress is taken as 0 where it is not finite; magnitudes below kModerate (forces,
//    elevations, 1/A, 1/S) keep it finite.
//
// A design that is not shown to meet these is raised by the walk.
//
// The bisection analyses the rows in another order than the walk, and may analyse the row it ends
// on twice. It leaves what the walk leaves because the drape-raising analysis depends on the
// pattern alone: it reads the inputs, the results of the stages it does not rerun, and of its own
// results only some that do not depend on the end rows (the anchored forces, which the pattern
// summary reads before they are recomputed, and the weak-axis values the section stage keeps).

/// Bound on the magnitudes of the argument: P (1/A + e/S) stays finite when P, |y|, |yb|, 1/A
/// and 1/S are all below it.
constexpr double kModerate = 1e100;

/// |v| below kModerate (false for NaN and infinities).
bool Moderate(double v) {
    return std::abs(v) < kModerate;
}

/// Conditions 1 to 3 that need no analysis, for the draped strands of end row `k` moved to any
/// row from k + 1 to `top`: a pretensioned one-piece girder with its strands entered as a
/// pattern, the gross girder at release, the losses the same for every row, and the moved
/// strands at the transfer point not lower at a higher row.
bool RaisingIsMonotonic(const CKordelDoc& d, int k, int top) {
    if (d.m_nPrestressType != kPretensionOnly || d.m_nPretensionEntryMode != kEntryStrandPattern ||
        d.m_nSegments > 1)
        return false;
    if (TransformsStrandsForDeadLoads(d.m_nTransformStrandsMode)) return false;

    // Positions from the left girder end, ft, as the strand-force stage takes them.
    const double Lg = d.m_dGirderLength;
    const DrapeRuns runs = DrapeRunsOf(d);
    const double x50 = d.m_adStationX[kStationMidspan] + d.m_dEndDistance;
    const double x102 = d.m_adStationX[kStationLeftTransfer] + d.m_dEndDistance;
    // The detailed losses read the transformed mid-span section, whose strands the development
    // stage places: strictly between the drape points (or with the drape point at the end) every
    // group lies at its drape-point elevation there.
    const bool level = !(runs.left > 0.0) || (!(x50 < runs.left) && x50 < Lg - runs.right);
    if (UsesDetailedLosses(d.m_nLossMethod, d.m_nLossMode) && !level) return false;

    // A draped group takes the drape-point elevation of one of the drape-point rows that hold
    // draped strands; the moved strands keep theirs.
    const int rows = std::clamp(d.m_nTemplateRowCount, 0, kMaxPatternRows);
    for (int r = 0; r < rows; ++r) {
        if (Count(d.m_aDrapeRows[r][kRowDrapedCount]) == 0) continue;
        const double yD = d.m_aDrapeRows[r][kRowDrapedElevation];  // in
        if (!Moderate(yD)) return false;
        const double y50 =
            DrapedStrandElevation(x50, Lg, runs, d.m_aEndRows[top][kRowDrapedElevation], yD);
        double y102 = -std::numeric_limits<double>::infinity();
        for (int j = k + 1; j <= top; ++j) {
            const double yE = d.m_aEndRows[j][kRowDrapedElevation];  // in
            if (!Moderate(yE)) return false;
            if (std::bit_cast<std::uint64_t>(DrapedStrandElevation(x50, Lg, runs, yE, yD)) !=
                std::bit_cast<std::uint64_t>(y50))
                return false;
            const double y = DrapedStrandElevation(x102, Lg, runs, yE, yD);
            if (!(y >= y102)) return false;
            y102 = y;
        }
    }
    return true;
}

/// Conditions 1, 3 and 4 read from the drape-raising analysis of one of the rows (the values
/// are the same for every row): every group's force and elevations, the release force and the
/// gross section at the transfer point.
bool ReleaseRisesWithTheStrands(const CKordelDoc& d) {
    if (!(d.m_dStrandUnitArea >= 0.0) || !(d.m_dStrandFpu >= 0.0)) return false;
    const int groups = std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);
    for (int g = 0; g < groups; ++g) {
        const StrandGroup& G = d.m_aStrandGroup[g];
        if (!(G[kGroupStrands] >= 0.0) || !(G[kGroupPullFraction] >= 0.0) ||
            !Moderate(G[kGroupElevationEnd]) || !Moderate(G[kGroupElevationDrape]))
            return false;
    }
    const int i = kStationLeftTransfer;
    const double P = d.m_adPrestressForceJacking[i];                   // kip
    const double A = d.m_adAreaAtStation[i][kSectionCaseGirder];       // in2
    const double yb = d.m_adCentroidAtStation[i][kSectionCaseGirder];  // in
    const double* S = d.m_adSectionModulusAtStation[i];                // in3
    const double Sb = S[SectionModulusSlot(kSectionCaseGirder, kFibreGirderBottom)];
    const double St = S[SectionModulusSlot(kSectionCaseGirder, kFibreGirderTop)];
    const double least = 1.0 / kModerate;
    return P >= 0.0 && Moderate(P) && Moderate(yb) && A > least && Sb > least && St > least;
}

}  // namespace

MidspanFinalStresses JudgeMidspanFinalStresses(const CKordelDoc& doc) {
    MidspanFinalStresses j;
    const double tPerm = doc.m_dAllowFinalTensionPermanent;            // ksi
    const double tAll = doc.m_dAllowFinalTensionAllLoads;              // ksi
    const double cPerm = doc.m_dAllowFinalCompressionPermanent;        // ksi
    const double cHalf = doc.m_dAllowFinalCompressionHalfPermanentLL;  // ksi
    const double cAll = doc.m_dAllowFinalCompressionAllLoads;          // ksi
    // Each row of the report's final combinations at its fibre, with the limits it is marked by.
    const auto row = [&](int combination, int fibre, double tension, double compression) {
        const double f = StressAt(doc, kStationMidspan, combination)[fibre];  // ksi
        const bool top = fibre == kServiceTop;
        if (!(f <= compression)) (top ? j.topCompression : j.bottomCompression) = false;
        if (FinalTensionLimitApplies(fibre) && !(tension <= f)) j.tension = false;
    };
    row(kServicePermanent, kServiceTop, tPerm, cPerm);
    row(kServicePermanent, kServiceBottom, tPerm, cPerm);
    if (doc.m_bContinuous != 0) {
        row(kServiceFatigueNegative, kServiceBottom, tAll, cHalf);
        row(kServiceAllLoadsNegative, kServiceTop, tAll, cAll);
        row(kServiceAllLoadsNegative, kServiceBottom, tAll, cAll);
    }
    row(kServiceFatiguePositive, kServiceTop, tAll, cHalf);
    row(kServiceAllLoadsPositive, kServiceTop, tAll, cAll);
    row(kServiceAllLoadsPositive, kServiceBottom, tAll, cAll);
    return j;
}

bool FinalTensionOk(const CKordelDoc& doc) {
    return JudgeMidspanFinalStresses(doc).tension;
}

bool FinalCompressionOk(const CKordelDoc& doc) {
    const MidspanFinalStresses j = JudgeMidspanFinalStresses(doc);
    return j.topCompression && j.bottomCompression;
}

bool MidspanStrengthOk(const CKordelDoc& doc) {
    return doc.m_aMuFlexure[kStationMidspan][kStrengthIPositive] <=
           doc.m_aFlexureMr[kStationMidspan][kFlexurePositive];
}

bool StrengthOk(const CKordelDoc& doc) {
    if (!(doc.m_adMinFlexureRatio[kMinRatioValue] >= 1.0)) return false;
    return std::none_of(std::begin(kFlexureTableStations), std::end(kFlexureTableStations),
                        [&doc](int s) { return FlexureRowMarked(doc, s, kFlexurePositive); });
}

bool ReleaseOkAtTransfer(const CKordelDoc& doc) {
    const double* s = StressAt(doc, kStationLeftTransfer, kServiceRelease);
    return s[kServiceBottom] <= doc.m_dAllowReleaseCompression &&
           s[kServiceTop] >= doc.m_dAllowReleaseTension;
}

// ---- The places of a pattern's strands -------------------------------------------------------

std::optional<std::string> PatternPlacesFault(const CKordelDoc& doc,
                                              const StrandPatternRow* endRows,
                                              const StrandPatternRow* drapeRows) {
    const std::unique_ptr<StrandGroups> built =
        BuildStrandGroups(GroupLayoutOf(doc, doc), endRows, drapeRows, doc.m_adStrandTemplate);
    if (built->m_bGroupLimitReached != 0)
        return Format("The strand pattern would need more than %d strand groups.",
                      kMaxStrandGroups);
    if (std::string text = UnplacedStrandsText(*built); !text.empty()) return text;
    const std::optional<RuleFault> f = StrandPlacesFault(
        {doc.m_dSectionHeight, doc.m_nTemplateRowCount, doc.m_nPatternType, endRows, drapeRows,
         built->m_aGroups, built->m_nGroupCount, doc.m_dStrandDiameter},
        doc.m_nUnits == kUnitsMetric);
    if (f) return f->reason;
    return std::nullopt;
}

std::optional<std::string> StrandDesignRefusal(const CKordelDoc& doc, const char* tool) {
    if (doc.m_nPretensionEntryMode != kEntryStrandPattern)
        return std::string(tool) +
               " lays out a strand pattern, and the analysis takes no strand pattern for a "
               "prestress entered as a jacking force (P-Force). Choose \"Strand Pattern\" as the "
               "Entry Method in Prestressing (Pretensioning) to design the strands.";
    StrandPatternRow end[kMaxPatternRows], drape[kMaxPatternRows];
    StrandPatternGrowth::StartingPattern(doc, end, drape);
    if (const std::optional<std::string> why = PatternPlacesFault(doc, end, drape))
        return std::string(tool) +
               " starts from two strands in the lowest level of the strand template" +
               (doc.m_bDesignIncludeTopStrands != 0 ? " and the top strands asked for" : "") +
               ", and they have no place of their own within the girder: " + *why;
    return std::nullopt;
}

// ---- Pattern growth -----------------------------------------------------------------------------

StrandPatternGrowth::StrandPatternGrowth(CKordelDoc& doc) : m_doc(doc) {}

int StrandPatternGrowth::RowCount() const {
    return std::clamp(m_doc.m_nTemplateRowCount, 0, kMaxPatternRows);
}

bool StrandPatternGrowth::Draped() const {
    return m_doc.m_nPatternType == kPatternDraped;
}

void StrandPatternGrowth::StartingPattern(const CKordelDoc& d, StrandPatternRow* endRows,
                                          StrandPatternRow* drapeRows) {
    std::copy(std::begin(d.m_aEndRows), std::end(d.m_aEndRows), endRows);
    std::copy(std::begin(d.m_aDrapeRows), std::end(d.m_aDrapeRows), drapeRows);
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (StrandPatternRow* row : {&endRows[r], &drapeRows[r]}) {
            (*row)[kRowStraightCount] = 0;
            (*row)[kRowDrapedCount] = 0;
        }
    }
    const int rows = std::clamp(d.m_nTemplateRowCount, 0, kMaxPatternRows);
    if (rows == 0) return;

    const double* T0 = d.m_adStrandTemplate[0];
    const int P0 = Count(T0[kTemplatePositions]);
    const int D0 = Count(T0[kTemplateDrapedPositions]);
    const bool draped = d.m_nPatternType == kPatternDraped;
    const int value = draped && D0 == P0 ? kRowDrapedCount : kRowStraightCount;
    const int n = std::min(value == kRowDrapedCount ? D0 : P0, kStartingStrands);
    endRows[0][value] = n;
    drapeRows[0][value] = n;

    if (d.m_bDesignIncludeTopStrands != 0) {
        const int last = rows - 1;
        const int top = std::min(Count(d.m_dDesignTopStrandCount),
                                 Count(d.m_adStrandTemplate[last][kTemplatePositions]));
        endRows[last][kRowStraightCount] = top;
        drapeRows[last][kRowStraightCount] = top;
    }
}

void StrandPatternGrowth::Start() {
    StartingPattern(m_doc, m_doc.m_aEndRows, m_doc.m_aDrapeRows);
    m_nRow = 0;
    m_pastTemplate.reset();
    m_unsetDrapeLevels.clear();
}

GrowthStep StrandPatternGrowth::AddStrands(bool stopAboveKern) {
    CKordelDoc& d = m_doc;
    if (d.m_bStrandGroupsTruncated != 0) return GrowthStep::GroupsFull;
    const int rows = RowCount();
    for (; m_nRow < rows; ++m_nRow) {
        const int r = m_nRow;
        const double* T = d.m_adStrandTemplate[r];
        const int P = Count(T[kTemplatePositions]);
        const int S = Count(d.m_aEndRows[r][kRowStraightCount]);
        const int D = Count(d.m_aEndRows[r][kRowDrapedCount]);
        const int room = P - S - D;  // positions of the row still free
        if (room <= 0) continue;

        int value = kRowStraightCount;
        int add = 0;
        if (!Draped()) {
            if (stopAboveKern && !FinalTensionOk(d) &&
                d.m_aEndRows[r][kRowStraightElevation] > d.m_dKernUpper)
                return GrowthStep::KernStop;
            add = std::min(kStrandsPerStep, room);
        } else {
            // Draped positions first, then the straight ones; never past the row's positions,
            // also where top strands already hold part of the row.
            const int Dp = Count(T[kTemplateDrapedPositions]);
            if (D < Dp) {
                value = kRowDrapedCount;
                add = std::min({kStrandsPerStep, Dp - D, room});
            } else {
                add = std::min({kStrandsPerStep, P - Dp - S, room});
            }
        }
        if (add <= 0) continue;
        const double end = d.m_aEndRows[r][value], drape = d.m_aDrapeRows[r][value];
        d.m_aEndRows[r][value] = Count(end) + add;
        d.m_aDrapeRows[r][value] = Count(drape) + add;
        // Strands are added only where each has a place of its own within the girder: a level
        // whose drape-point elevation was never set, or that stacks its strands on another's,
        // ends the growth with the pattern before it.
        if (std::optional<std::string> why = PatternPlacesFault(d, d.m_aEndRows, d.m_aDrapeRows)) {
            d.m_aEndRows[r][value] = end;
            d.m_aDrapeRows[r][value] = drape;
            m_pastTemplate = std::move(why);
            if (value == kRowDrapedCount && d.m_aDrapeRows[r][kRowDrapedElevation] == 0.0) {
                std::vector<int> levels;
                for (int k = r; k < rows; ++k)
                    if (Count(d.m_adStrandTemplate[k][kTemplateDrapedPositions]) > 0 &&
                        d.m_aDrapeRows[k][kRowDrapedElevation] == 0.0)
                        levels.push_back(k + 1);
                m_unsetDrapeLevels = LevelsText(levels);
            }
            return GrowthStep::PastTemplate;
        }
        return GrowthStep::Added;
    }
    return GrowthStep::RowsExhausted;
}

StrandPatternGrowth::Pattern StrandPatternGrowth::Current() const {
    Pattern p;
    std::copy(std::begin(m_doc.m_aEndRows), std::end(m_doc.m_aEndRows), p.end);
    std::copy(std::begin(m_doc.m_aDrapeRows), std::end(m_doc.m_aDrapeRows), p.drape);
    return p;
}

void StrandPatternGrowth::Restore(const Pattern& p) {
    std::copy(std::begin(p.end), std::end(p.end), m_doc.m_aEndRows);
    std::copy(std::begin(p.drape), std::end(p.drape), m_doc.m_aDrapeRows);
}

bool StrandPatternGrowth::Judge(DrapeSearch search, const std::function<void()>& grown,
                                const std::function<bool()>& judged) {
    grown();
    RaiseDrapedStrands(search);
    m_doc.RunAnalysis();
    return judged();
}

bool StrandPatternGrowth::RaisingBearsOnTheGrowth() const {
    return Draped() && m_doc.m_bContinuous != 0 && m_doc.m_bComputeRestraintMoments != 0;
}

bool StrandPatternGrowth::EnoughAsRaised(DesignAnalysis kind, DrapeSearch search,
                                         const std::function<bool()>& enough) {
    if (!RaisingBearsOnTheGrowth()) return enough();
    StrandPatternRow grown[kMaxPatternRows];
    std::copy(std::begin(m_doc.m_aEndRows), std::end(m_doc.m_aEndRows), grown);
    RaiseDrapedStrands(search);
    m_doc.RunDesignAnalysis(kind);
    const bool passes = enough();
    // Back to the pattern as grown, analysed as such: the growth and the raising of the proposal
    // go on from it.
    std::copy(std::begin(grown), std::end(grown), m_doc.m_aEndRows);
    m_doc.RunDesignAnalysis(kind);
    return passes;
}

void StrandPatternGrowth::Design(DesignAnalysis kind, bool stopAboveKern, DrapeSearch search,
                                 const std::function<bool()>& enough,
                                 const std::function<void()>& grown,
                                 const std::function<bool()>& accepted) {
    CKordelDoc& d = m_doc;
    const auto judged = [&] { return enough() && accepted(); };
    Start();
    d.RebuildStrandGroups();
    d.RunAnalysis();

    // The shortened analyses steer the growth to the first pattern they find enough; the
    // patterns they pass over are kept, to be judged in full should no later one pass.
    std::vector<Pattern> passedOver;
    while (!EnoughAsRaised(kind, search, enough)) {
        passedOver.push_back(Current());
        if (AddStrands(stopAboveKern) != GrowthStep::Added) {
            passedOver.pop_back();  // the growth ended on that pattern: it is judged below
            break;
        }
        d.RunDesignAnalysis(kind);
    }
    if (Judge(search, grown, judged)) return;

    // From here every pattern of the growth is judged as the proposal is: a shortened analysis
    // of the pattern as grown, its draped strands raised, a full analysis, the checks. The
    // shortened analyses keep what the last full analysis computed of the continuity, the
    // time-dependent effects and the post-tensioning, all of which follow the pattern, so once a
    // full analysis has disagreed with them they cannot stand in for it.
    StrandPatternRow raised[kMaxPatternRows];
    for (;;) {
        std::copy(std::begin(d.m_aEndRows), std::end(d.m_aEndRows), raised);
        LowerDrapedStrands();
        if (AddStrands(stopAboveKern) != GrowthStep::Added) break;
        d.RunDesignAnalysis(kind);
        if (Judge(search, grown, judged)) return;
    }

    // The growth has ended. Its last pattern stays as raised, with the full analysis just run
    // (its strand groups were built for it), unless one of the patterns the shortened analyses
    // found short of enough passes: where those analyses differ from the full one they may have
    // passed over it. They are judged in full from the smallest.
    std::copy(std::begin(raised), std::end(raised), d.m_aEndRows);
    if (passedOver.empty()) return;
    const KeptPattern last(d);
    for (const Pattern& p : passedOver) {
        Restore(p);
        d.RunDesignAnalysis(kind);
        if (Judge(search, grown, judged)) return;
    }
    // None passes: the last pattern, its strand groups as built for it, analysed afresh.
    last.Restore(d);
    d.RunAnalysis();
}

void StrandPatternGrowth::LowerDrapedStrands() {
    if (!Draped()) return;
    for (int r = 0; r < kMaxPatternRows; ++r)
        m_doc.m_aEndRows[r][kRowDrapedCount] = m_doc.m_aDrapeRows[r][kRowDrapedCount];
}

void StrandPatternGrowth::RaiseDrapedStrands(DrapeSearch search) {
    if (!Draped()) return;
    CKordelDoc& d = m_doc;
    int k = RowCount() - 1;
    while (k >= 0 && Count(d.m_aEndRows[k][kRowDrapedCount]) == 0) --k;
    if (k < 0) return;

    // Each pass lifts the strands of row k until they pass the release check or meet a row that
    // holds draped strands or has no room for them; k then walks down. A pass whose strands
    // pass the release check ends the raising.
    for (; k >= 0; --k) {
        if (ReleaseOkAtTransfer(d)) return;
        const int top = HighestReachableRow(k);
        if (top == k) continue;
        if (search == DrapeSearch::RowWalk) {
            WalkUp(k, top);
        } else if (Count(d.m_aEndRows[k][kRowDrapedCount]) == 0) {
            // Nothing to lift: every move of the walk would analyse the same pattern, and the
            // drape-raising analysis gives the same results whatever it analysed before.
            d.RunDesignAnalysis(DesignAnalysis::DrapeRaising);
        } else if (!BisectUp(k, top)) {
            WalkUp(k, top);
        }
    }
}

int StrandPatternGrowth::HighestReachableRow(int k) const {
    const CKordelDoc& d = m_doc;
    const int moved = Count(d.m_aEndRows[k][kRowDrapedCount]);
    int top = k;
    for (int j = k + 1; j < RowCount(); ++j) {
        const StrandPatternRow& row = d.m_aEndRows[j];
        if (Count(row[kRowDrapedCount]) > 0) break;
        const int room =
            Count(d.m_adStrandTemplate[j][kTemplatePositions]) - Count(row[kRowStraightCount]);
        if (moved > room) break;
        top = j;
    }
    return top;
}

bool StrandPatternGrowth::MoveAndAnalyse(int from, int to) {
    MoveDrapedStrands(m_doc, from, to);
    m_doc.RunDesignAnalysis(DesignAnalysis::DrapeRaising);
    return ReleaseOkAtTransfer(m_doc);
}

void StrandPatternGrowth::WalkUp(int k, int top) {
    for (int j = k + 1; j <= top; ++j) {
        if (MoveAndAnalyse(j - 1, j)) break;
    }
}

bool StrandPatternGrowth::BisectUp(int k, int top) {
    if (!RaisingIsMonotonic(m_doc, k, top)) return false;

    // The highest row first: where the release fails there it fails at every row below, and the
    // walk ends there too.
    const bool passesAtTop = MoveAndAnalyse(k, top);
    if (!ReleaseRisesWithTheStrands(m_doc)) {
        MoveDrapedStrands(m_doc, top, k);
        return false;
    }
    if (!passesAtTop) return true;

    // The first row that passes lies in [lo, hi]; the release passes at hi.
    int lo = k + 1;
    int hi = top;
    int at = top;  // row that holds the strands, analysed
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (MoveAndAnalyse(at, mid))
            hi = mid;
        else
            lo = mid + 1;
        at = mid;
    }
    if (at != hi) MoveAndAnalyse(at, hi);
    return true;
}

// ---- Outcome ------------------------------------------------------------------------------------

namespace {

/// The status lines of the strand design, each naming what it judges, in the order the message
/// gives them (the transfer lines of a draped pattern only). The widest, release compression at
/// the transfer points, sets the column of the verdicts.
struct StatusLine {
    const char* judged;
    bool StrandDesignChecks::*ok;
    bool drapedOnly;
};
constexpr StatusLine kStatusLines[] = {
    {"Release Tension (Lt, DepPt)", &StrandDesignChecks::transferTension, true},
    {"Release Compression (Lt, DepPt)", &StrandDesignChecks::transferCompression, true},
    {"Release Tension (any f'ci)", &StrandDesignChecks::releaseTension, false},
    {"Release Compression (any f'ci)", &StrandDesignChecks::releaseCompression, false},
    {"Final Tension (mid-span)", &StrandDesignChecks::finalTension, false},
    {"Final Compression (mid-span)", &StrandDesignChecks::finalCompression, false},
    {"Flexural Strength (+M)", &StrandDesignChecks::strength, false},
};

/// The lines that `before` passes and `after` fails, named as the status lines name them and
/// joined by "and"; empty where none.
std::string LinesBroken(const StrandDesignChecks& before, const StrandDesignChecks& after) {
    std::vector<std::string> names;
    for (const StatusLine& l : kStatusLines)
        if (before.*l.ok && !(after.*l.ok)) names.emplace_back(l.judged);
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    return text;
}

/// Whether `lines`, named as LinesBroken names them, are more than one.
bool SeveralLines(const std::string& lines) {
    return lines.find(" and ") != std::string::npos;
}

/// The lines beside the release (StrandDesignChecks::PassBesideRelease) that `own` fails and `at`
/// passes, named as LinesBroken names them; empty where none.
std::string LinesMended(StrandDesignChecks own, const StrandDesignChecks& at) {
    own.transferTension = own.transferCompression = true;
    own.releaseTension = own.releaseCompression = true;
    return LinesBroken(at, own);
}

/// The checks `c` of the design at its own f'ci, with no release judged (JudgeStrandDesign(doc,
/// {})), with the means of `release` applied.
StrandDesignChecks WithRelease(StrandDesignChecks c, const PatternRelease& release) {
    // Both transfer points are columns of the release table, judged there by the same limits (a
    // stress at its limit marked): one failing at the design's own f'ci fails among the release
    // stresses, and the means that release them (a stronger f'ci, debonding near the ends)
    // release it too.
    if (c.draped && release.failsAtOwn) {
        c.transferTension = c.transferTension || release.tension;
        c.transferCompression = c.transferCompression || release.compression;
    }
    c.releaseTension = release.tension;
    c.releaseCompression = release.compression;
    // Lines failing at the design's own f'ci that the release's means mend: every one of them
    // passes with those means.
    if (!release.linesMended.empty()) c.finalTension = c.finalCompression = c.strength = true;
    return c;
}

}  // namespace

StrandDesignChecks JudgeStrandDesign(const CKordelDoc& doc, const PatternRelease& release) {
    StrandDesignChecks c;
    c.draped = doc.m_nPatternType == kPatternDraped;
    if (c.draped) {
        const double tension = doc.m_dAllowReleaseTension;                                // ksi
        const double compression = doc.m_dAllowReleaseCompression;                        // ksi
        const double withSteel = doc.m_adAllowableStress[kAllowReleaseTensionWithSteel];  // ksi
        for (const int s : {kStationLeftTransfer, kStationLeftDrape}) {
            const double* f = StressAt(doc, s, kServiceRelease);
            // A top tension that the bonded reinforcement the report sizes there carries is a
            // reminder to provide that steel, in the report as here, not a failure.
            const bool carried =
                ReleaseStressMark(f[kServiceTop], tension, compression, withSteel,
                                  doc.m_adReleaseTensionSteel[s]) == ReleaseMark::BondedSteel;
            if (!(f[kServiceTop] >= tension) && !carried) c.transferTension = false;
            if (!(f[kServiceBottom] <= compression)) c.transferCompression = false;
        }
    }
    const MidspanFinalStresses final = JudgeMidspanFinalStresses(doc);
    c.finalTension = final.tension;
    c.finalCompression = final.topCompression && final.bottomCompression;
    c.strength = StrengthOk(doc);
    return WithRelease(c, release);
}

std::string StrandDesignOutcome(const CKordelDoc& doc, const PatternRelease& release, bool& found) {
    const StrandDesignChecks c = JudgeStrandDesign(doc, release);
    found = c.Pass();
    if (found) return "Preliminary solution found.\nPlease review it.";
    // Each line names what it judges, its verdict in one column: the release stresses of a
    // draped pattern at the transfer point and the drape point (the report's "Lt" and "DepPt"),
    // at the design's f'ci or by the release's means, the release of every pattern at any f'ci
    // up to f'c (near its ends, as far as debonding reaches, what the debonding design relieves
    // is left to it), the final stresses at mid-span by every limit, and the strength of the
    // positive moment (Mr / Mu at every station, and every mark of the +M flexure table), which
    // the strands govern. What the full report marks elsewhere (a pier's negative moment, which
    // the deck's bars carry) the message lists below the lines.
    std::string lines;
    for (const StatusLine& l : kStatusLines) {
        if (l.drapedOnly && !c.draped) continue;
        if (!lines.empty()) lines += "\n";
        lines += Format("  %-31s: %s", l.judged, c.*l.ok ? "OK" : "NG");
    }
    return "No solution found. Status: \n" + lines;
}

// ---- The release and what it needs -------------------------------------------------------------

bool ReleasePassesEverywhere(const CKordelDoc& doc) {
    const std::vector<PrintedReleaseStress> cells = PrintedReleaseStresses(doc);
    return std::none_of(cells.begin(), cells.end(), [](const PrintedReleaseStress& c) {
        return c.mark == ReleaseMark::Failing;
    });
}

namespace {

/// The release strengths of f'ci's steps as the design's units show them, so that the strength
/// named is one the engineer can type: 0.01 ksi, or 0.1 MPa.
struct ReleaseSteps {
    bool us = true;

    explicit ReleaseSteps(const CKordelDoc& doc) : us(doc.m_nUnits == kUnitsUS) {}
    /// Steps per ksi.
    double PerKsi() const { return us ? 100.0 : 10.0 * kKsiToMpa; }
    /// The strength of step `k`, ksi.
    double Strength(long k) const { return us ? k / 100.0 : k / 10.0 / kKsiToMpa; }
    /// The step of the strongest strength not above `fc` (ksi).
    long Strongest(double fc) const { return static_cast<long>(std::floor(fc * PerKsi() + 1e-9)); }
    /// The step of the strongest release strength of `doc` not above its f'c; 0 where its f'c is
    /// not above its f'ci.
    long StrongestOf(const CKordelDoc& doc) const {
        const double fc = doc.m_dBeamFc;  // ksi
        return std::isfinite(fc) && fc > doc.m_dBeamFci ? Strongest(fc) : 0;
    }
};

/// Whether the debonding design, run on the analysed design `doc` at its f'ci, delivers what a
/// head line naming it promises: it finds its pattern, and that pattern breaks none of the lines
/// `kept` passes (those of the design with no debonding: at its own f'ci, or, where they fail
/// there, at the f'ci that mends them). The design is put back as it was, not analysed again. Why
/// not, where it does not.
std::optional<std::string> DebondingShortfall(CKordelDoc& doc, const StrandDesignChecks& kept) {
    const DesignSnapshot before(doc);
    const DebondDesignOutcome outcome = RunDebondingDesign(doc);
    std::optional<std::string> why;
    if (!outcome.found) {
        why = outcome.shortfall;
    } else if (const std::string broken = LinesBroken(kept, JudgeStrandDesign(doc, {}));
               !broken.empty()) {
        why = "Its pattern leaves " + broken + " failing.";
    }
    before.Restore(doc);
    return why;
}

/// JudgePatternRelease of the design whose lines at its own f'ci are `lines`
/// (JudgeStrandDesign(doc, {})).
PatternRelease JudgeRelease(CKordelDoc& doc, const StrandDesignChecks& lines) {
    PatternRelease r;
    const double own = doc.m_dBeamFci;  // ksi
    r.strongest = own;
    const std::vector<PrintedReleaseStress> atOwn = PrintedReleaseStresses(doc);
    const auto fails = [](const PrintedReleaseStress& c) { return c.mark == ReleaseMark::Failing; };
    r.failsAtOwn = std::any_of(atOwn.begin(), atOwn.end(), fails);
    // `lines` are the lines the means must leave passing; below, the fibres that fail at the
    // design's f'ci. The final stresses and the strength follow the prestress the girder keeps,
    // which depends on its stiffness at release too: where they fail at the design's f'ci, a
    // stronger one may mend them.
    const bool linesFail = !lines.PassBesideRelease();
    if (!r.failsAtOwn && !linesFail) return r;
    bool tensionFails = false, compressionFails = false;
    for (const PrintedReleaseStress& c : atOwn)
        if (fails(c)) (c.stress < c.compression ? tensionFails : compressionFails) = true;

    // How far from each end debonding reaches on this pattern, as the debonding design takes it
    // from the pattern with no end debonding: half the girder length less the development
    // length of debonded strands. A girder the debonding design does not take has no reach.
    const double Lg = doc.m_dGirderLength;                            // ft
    r.ldDebonded = doc.m_adDevelopmentLengths[kDevelopmentDebonded];  // ft
    if (!DebondDesignRefusal(doc) && std::isfinite(r.ldDebonded))
        r.reach = std::max(Lg / 2.0 - r.ldDebonded, 0.0);

    double analysedAt = own;  // ksi, the f'ci of the analysis the design holds
    const auto analyseAt = [&](double fci) {
        if (fci == analysedAt) return;
        doc.m_dBeamFci = fci;
        doc.RunAnalysis();
        analysedAt = fci;
    };
    // The strongest release strength of the steps not above f'c.
    const ReleaseSteps steps(doc);
    const long strongestStep = steps.StrongestOf(doc);
    if (steps.Strength(strongestStep) > own) r.strongest = steps.Strength(strongestStep);
    if (!r.failsAtOwn && !(r.strongest > own)) return r;
    analyseAt(r.strongest);
    // The lines as the strongest strength leaves them: where they pass there, the strength named
    // keeps them passing, and mends those failing at the design's f'ci.
    const StrandDesignChecks atStrongest = JudgeStrandDesign(doc, {});
    const bool linesAtFci = atStrongest.PassBesideRelease();
    const bool mendsLines = linesFail && linesAtFci;
    // A pattern released at its own f'ci whose lines no stronger one mends with its release
    // stresses within their limits needs nothing of its release.
    if (!r.failsAtOwn && !(mendsLines && ReleasePassesEverywhere(doc))) {
        analyseAt(own);
        return r;
    }

    // The strongest release strength: the stresses failing there that debonding relieves (a top
    // tension and a bottom compression within its reach: debonding the lowest strands near the
    // ends lessens the force there), and the first that nothing mends.
    std::vector<PrintedReleaseStress> relieved;
    for (const PrintedReleaseStress& c : PrintedReleaseStresses(doc)) {
        if (!fails(c)) continue;
        const bool tension = c.stress < c.compression;
        const double x = doc.m_adStationX[c.station] + doc.m_dEndDistance;  // ft from the left
        if (c.top == tension && std::min(x, Lg - x) <= r.reach) {
            relieved.push_back(c);
            continue;
        }
        (tension ? r.tension : r.compression) = false;
        if (!r.beyond) r.beyond = c;
    }

    if (relieved.empty() && r.Pass()) {
        // Every release stress passes at the strongest strength: the least that passes them (and
        // the lines, where they pass there), by bisection over the steps, the lines judged at
        // each strength that passes.
        StrandDesignChecks atFci = atStrongest;
        long lo = static_cast<long>(std::floor(own * steps.PerKsi()));  // at or below own: fails
        long hi = strongestStep;
        while (hi - lo > 1) {
            const long mid = lo + (hi - lo) / 2;
            analyseAt(steps.Strength(mid));
            const StrandDesignChecks at = JudgeStrandDesign(doc, {});
            if (ReleasePassesEverywhere(doc) && (!linesAtFci || at.PassBesideRelease())) {
                hi = mid;
                atFci = at;
            } else {
                lo = mid;
            }
        }
        r.fciFound = true;
        r.fci = steps.Strength(hi);
        r.failingAtFci = LinesBroken(lines, atFci);
        if (mendsLines) r.linesMended = LinesMended(lines, atFci);
        // A strength that releases the pattern but breaks a line releases nothing the design
        // can take: the release stresses that need it fail.
        if (!r.failingAtFci.empty()) {
            r.tension = !tensionFails;
            r.compression = !compressionFails;
        }
    } else if (r.Pass()) {
        // Every stress failing at the strongest strength lies within the reach of debonding: the
        // debonding design there, where the release limits are the widest, and, where it finds
        // its pattern, at the design's own f'ci too, so that the least need is named (not where
        // the lines fail at the design's own f'ci: the strongest strength mends them).
        r.debondingTried = true;
        const StrandDesignChecks& kept = mendsLines ? atStrongest : lines;
        // Each run puts the design back as it was, with the debonding design's analysis.
        const auto shortfall = [&] {
            std::optional<std::string> why = DebondingShortfall(doc, kept);
            analysedAt = std::numeric_limits<double>::quiet_NaN();
            return why;
        };
        if (const std::optional<std::string> why = shortfall()) {
            r.debondingShortfall = *why;
            for (const PrintedReleaseStress& c : relieved)
                (c.stress < c.compression ? r.tension : r.compression) = false;
        } else {
            r.debondingDelivers = true;
            r.debondingFci = r.strongest;
            if (mendsLines) {
                r.linesMended = LinesMended(lines, atStrongest);
            } else if (r.strongest != own) {
                analyseAt(own);
                if (!shortfall()) r.debondingFci = own;
            }
        }
    }
    analyseAt(own);
    return r;
}

}  // namespace

PatternRelease JudgePatternRelease(CKordelDoc& doc) {
    return JudgeRelease(doc, JudgeStrandDesign(doc, {}));
}

PatternJudgement JudgePattern(CKordelDoc& doc) {
    PatternJudgement j;
    j.checks = JudgeStrandDesign(doc, {});
    if (!j.checks.PassBesideRelease()) return j;
    // The release analyses the design again where it fails, and leaves it analysed as it was.
    j.release = JudgeRelease(doc, j.checks);
    j.checks = WithRelease(j.checks, *j.release);
    return j;
}

bool StrandDesignPasses(CKordelDoc& doc) {
    return JudgePattern(doc).Pass();
}

namespace {

/// A concrete strength `ksi` as the strand design's messages name it, in the design's units and
/// f'ci's steps: "5.80 ksi", "40.0 MPa".
std::string StrengthText(const CKordelDoc& doc, double ksi) {
    return doc.m_nUnits == kUnitsUS ? Format("%.2f ksi", ksi) : Format("%.1f MPa", ksi * kKsiToMpa);
}

/// "Final Tension (mid-span) fails at f'ci = 3.72 ksi and passes at f'ci = 5.56 ksi.": `lines`
/// (LinesMended), which fail at the design's own f'ci and pass at `fci` (ksi).
std::string MendedText(const CKordelDoc& doc, const std::string& lines, double fci) {
    const bool plural = SeveralLines(lines);
    return lines + (plural ? " fail at f'ci = " : " fails at f'ci = ") +
           StrengthText(doc, doc.m_dBeamFci) +
           (plural ? " and pass at f'ci = " : " and passes at f'ci = ") + StrengthText(doc, fci) +
           ".";
}

/// What the message says of a release that no f'ci up to f'c brings within its limits: what the
/// debonding design finds where every stress failing at the strongest strength lies within its
/// reach, else the stress that stays beyond its limit where debonding does not reach it; empty
/// where it says nothing.
std::string DebondingText(const CKordelDoc& doc, const PatternRelease& r) {
    const MessageUnits units{doc.m_nUnits != kUnitsUS};
    if (r.debondingTried) {
        const std::string within =
            "\n\nAt f'ci = " +
            StrengthText(doc, r.debondingDelivers ? r.debondingFci : r.strongest) +
            ", the release stresses beyond their limits lie within " + units.Length(r.reach) +
            " of the girder ends, which debonding reaches (" + ReachText(doc, r.ldDebonded);
        if (r.debondingDelivers)
            return within + "): debonding strands there (Design... of " +
                   WayText(ways::kDebonding) + ") brings them within their limits.";
        return within + "), but the debonding design (Design... of " + WayText(ways::kDebonding) +
               ") finds no pattern there that passes: " + r.debondingShortfall;
    }
    if (!r.beyond) return {};
    std::string text =
        "\n\nAt f'ci = " + StrengthText(doc, r.strongest) +
        ", a release stress fails that debonding cannot mend: " + CellText(doc, *r.beyond) + ".";
    if (const std::optional<std::string> why = DebondDesignRefusal(doc)) return text + " " + *why;
    return text + " Debonding reaches " + units.Length(r.reach) +
           " from each girder end: " + ReachText(doc, r.ldDebonded) + ".";
}

}  // namespace

std::string StrandDesignMessage(CKordelDoc& doc, bool& found, bool& failing,
                                const std::optional<std::string>& pastTemplate,
                                const PatternRelease* judged) {
    const PatternRelease release = judged ? *judged : JudgePatternRelease(doc);
    std::string text = StrandDesignOutcome(doc, release, found);
    // Where no pattern passes and the growth stopped short of the template's rows, the pattern
    // left is the last that stands on the template: say so, and what the next would break.
    if (!found && pastTemplate)
        text += "\n\nThe pattern left, " + Counted(doc.m_nStrandCount, "strand") +
                ", is the last of the growth whose strands each have a place of their own "
                "within the girder. The next strands would break a rule: " +
                *pastTemplate;
    const bool mended = !release.linesMended.empty();
    if (release.failsAtOwn || mended) {
        // A solution whose release fails at the design's own f'ci, or whose lines pass only at a
        // stronger one, says at once what it needs, each need checked to deliver; the paragraphs
        // below say why. A solution is found only where its release can be had.
        if (found) {
            std::string needs;
            if (mended) {
                // The lines the f'ci mends, and the release where it fails at the design's own.
                const bool plural = SeveralLines(release.linesMended);
                const double fci = release.fciFound ? release.fci : release.debondingFci;
                needs = release.linesMended;
                if (release.fciFound && release.failsAtOwn)
                    needs += " and its release stresses need f'ci = " + StrengthText(doc, fci);
                else
                    needs += (plural ? " need f'ci = " : " needs f'ci = ") + StrengthText(doc, fci);
                if (!release.fciFound)
                    needs += ", and its release stresses need debonding near the girder ends";
            } else if (release.fciFound) {
                needs = "its release stresses need f'ci = " + StrengthText(doc, release.fci);
            } else if (release.debondingFci != doc.m_dBeamFci) {
                needs =
                    "its release stresses need f'ci = " + StrengthText(doc, release.debondingFci) +
                    " and debonding near the girder ends";
            } else {
                needs = "its release stresses need debonding near the girder ends";
            }
            text = "Preliminary solution found: " + needs + ".\nPlease review it.";
        }
        if (release.fciFound) {
            text += "\n\nWith f'ci raised to " + StrengthText(doc, release.fci) +
                    " (f'c = " + StrengthText(doc, doc.m_dBeamFc) +
                    "), the release stresses of this pattern are within their limits at every "
                    "station";
            text += release.failingAtFci.empty()
                        ? "."
                        : ", but " + release.failingAtFci + " then fail" +
                              (SeveralLines(release.failingAtFci) ? "." : "s.");
            if (mended) text += " " + MendedText(doc, release.linesMended, release.fci);
        } else {
            if (mended) text += "\n\n" + MendedText(doc, release.linesMended, release.debondingFci);
            if (!found)
                text += "\n\nNo f'ci up to f'c = " + StrengthText(doc, doc.m_dBeamFc) +
                        " brings the release stresses of this pattern within their limits at "
                        "every station.";
            text += DebondingText(doc, release);
        }
    }
    const std::vector<MarkedCheck> marks = MarkedChecks(doc.MarkedReportLines());
    failing = AnyFailing(marks);
    return text + MarkedChecksText(marks);
}

// ---- The document's design routines -------------------------------------------------------------

void CKordelDoc::RunDesignAnalysis(DesignAnalysis kind) {
    const platform::MessagesOnce once;
    // The stages below see the same section as the full analysis: a decked bulb-tee is adjusted
    // for them and restored after, as RunAnalysis does.
    const bool deckedBulbTee = m_nSectionType == kSectionDeckedBulbTee;
    if (deckedBulbTee) {
        Notify(AnalysisStage::AdjustDeckedBulbTee);
        AdjustDeckedBulbTee(1);
    }
    // The growth judges the final stresses at mid-span and the strength of the girder as the full
    // analysis gives them: every stage of it that follows the pattern and bears on them runs, in
    // the full analysis's order. The restraint moments of a continuous chain and the tendons'
    // losses and stresses follow the strands' force, the factored moments take the restraint
    // moments, and strain compatibility replaces the code formulas' strength where the design
    // asks for it. The stages that do not follow the pattern (the stations, the loads, the
    // distribution factors, the stress limits) keep what the last full analysis gave them.
    // Raising the draped strands judges the release stresses at the transfer point alone.
    const bool loads = kind != DesignAnalysis::DrapeRaising;
    const bool loadTable = kind == DesignAnalysis::LoadTableGrowth;
    const bool restraint = loads && m_bContinuous != 0 && m_bComputeRestraintMoments != 0;
    const bool tendons = HasPostTensioning(m_nPrestressType, m_nTendonCount);

    RebuildStrandGroups();
    RunStage(AnalysisStage::SummarizeStrandPattern, &CKordelDoc::SummarizeStrandPattern);
    if (loadTable)
        RunStage(AnalysisStage::ComputeCreepShrinkage, &CKordelDoc::ComputeCreepShrinkage);
    RunStage(AnalysisStage::ComputeSectionProperties, &CKordelDoc::ComputeSectionProperties);
    if (restraint)
        RunStage(AnalysisStage::ComputeContinuityRestraint,
                 &CKordelDoc::ComputeContinuityRestraint);
    if (loads)
        RunStage(AnalysisStage::ComputeLoadCaseStresses, &CKordelDoc::ComputeLoadCaseStresses);
    RunStage(AnalysisStage::ComputeStrandForceReduction, &CKordelDoc::ComputeStrandForceReduction);
    if (tendons)
        RunStage(AnalysisStage::ComputeTendonEccentricity, &CKordelDoc::ComputeTendonEccentricity);
    RunStage(AnalysisStage::ComputeLosses, &CKordelDoc::ComputeLosses);
    RunStage(AnalysisStage::ComputeEffectivePrestress, &CKordelDoc::ComputeEffectivePrestress);
    if (tendons) RunStage(AnalysisStage::ComputeTendonForces, &CKordelDoc::ComputeTendonForces);
    RunStage(AnalysisStage::ComputePrestressStresses, &CKordelDoc::ComputePrestressStresses);
    if (tendons) RunStage(AnalysisStage::ComputeTendonStresses, &CKordelDoc::ComputeTendonStresses);
    RunStage(AnalysisStage::CombineServiceStresses, &CKordelDoc::CombineServiceStresses);
    if (loads) {
        if (restraint)
            RunStage(AnalysisStage::ComputeFactoredEffects, &CKordelDoc::ComputeFactoredEffects);
        RunStage(AnalysisStage::ComputeFlexuralStrength, &CKordelDoc::ComputeFlexuralStrength);
        if (m_bStrainCompatibility == 1) {
            RunStage(AnalysisStage::BuildSteelLayers, &CKordelDoc::BuildSteelLayers);
            RunStage(AnalysisStage::StrainCompatibility, &CKordelDoc::ComputeStrainCompatibility);
        }
    }
    if (loadTable) RunStage(AnalysisStage::ComputeCamber, &CKordelDoc::ComputeCamber);
    RunStage(AnalysisStage::ShowDesignStatus, &CKordelDoc::ShowDesignStatus);

    if (deckedBulbTee) {
        Notify(AnalysisStage::RestoreDeckedBulbTee);
        AdjustDeckedBulbTee(0);
    }
}

std::optional<std::string> DesignToolProposalFault(const CKordelDoc& doc) {
    std::optional<std::string> why = DesignAgreementFault(doc, doc, doc, doc, doc, doc);
    if (!why) why = GirderRefusal(doc);
    return why;
}

std::optional<std::string> DesignToolProposalRefusal(CKordelDoc& doc, const DesignSnapshot& before,
                                                     const char* tool) {
    const std::optional<std::string> why = DesignToolProposalFault(doc);
    if (!why) return std::nullopt;
    before.Restore(doc);
    doc.RunAnalysis();
    return std::string("The ") + tool + " proposes a design that cannot be kept: " + *why +
           "\nThe design is left as it was.";
}

bool DesignToolProposalAgrees(CKordelDoc& doc, const DesignSnapshot& before, const char* tool) {
    const std::optional<std::string> why = DesignToolProposalRefusal(doc, before, tool);
    if (!why) return true;
    platform::ShowMessage(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
    return false;
}

bool GrowAgainAt(CKordelDoc& d, double fci, const std::function<bool()>& grow) {
    const KeptPattern before(d);
    const double own = d.m_dBeamFci;  // ksi
    d.m_dBeamFci = fci;
    if (grow()) return true;
    before.Restore(d);
    d.m_dBeamFci = own;
    return false;
}

bool CKordelDoc::DesignStrandPattern(DrapeSearch search) {
    // A design the strand design cannot grow a pattern for is left as it is, and told why.
    if (const std::optional<std::string> why = StrandDesignRefusal(*this, "The strand design")) {
        platform::ShowMessage(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return false;
    }
    // The many analyses of the growth tell what they meet once.
    const platform::MessagesOnce once;
    const DesignSnapshot before(*this);
    StrandPatternGrowth growth(*this);
    // The growth stops on the strength check the outcome judges: the smallest Mr / Mu of the
    // girder, not the one at mid-span only.
    // It ends at the first pattern that passes every check of its outcome, so that it finds no
    // pattern only where none of its growth passes.
    // The release of the last pattern judged, kept with its pattern: the message of the pattern
    // accepted names what that release needs without judging it again.
    struct Judged {
        PatternRelease release;
        StrandPatternRow end[kMaxPatternRows];
        StrandPatternRow drape[kMaxPatternRows];
    };
    const auto judged = std::make_unique<Judged>();
    bool anyJudged = false;
    bool accepted = false;
    const auto samePattern = [this, &judged] {
        return std::memcmp(judged->end, m_aEndRows, sizeof judged->end) == 0 &&
               std::memcmp(judged->drape, m_aDrapeRows, sizeof judged->drape) == 0;
    };
    const auto design = [&](StrandPatternGrowth& g) {
        g.Design(
            DesignAnalysis::PatternGrowth, false, search,
            [this] { return FinalTensionOk(*this) && StrengthOk(*this); }, [] {},
            [&] {
                // A draped pattern whose transfer lines fail at the design's own f'ci is judged
                // by its release all the same: a stronger f'ci or debonding may release it.
                PatternJudgement j = JudgePattern(*this);
                if (!j.release) return false;
                accepted = j.Pass();
                judged->release = std::move(*j.release);
                std::memcpy(judged->end, m_aEndRows, sizeof judged->end);
                std::memcpy(judged->drape, m_aDrapeRows, sizeof judged->drape);
                anyJudged = true;
                return accepted;
            });
    };
    design(growth);
    std::optional<std::string> pastTemplate = growth.PastTemplate();

    // The growth judges the final stresses and the strength at the design's own f'ci. Where no
    // pattern of it passes, a stronger f'ci may still carry one: a girder stiffer at release keeps
    // more of its prestress, and its draped strands need raising less far. The growth runs again
    // at the strongest f'ci up to f'c, where the release limits are the widest; a pattern that
    // passes there is proposed, its message naming the f'ci it needs. Where none does, the
    // pattern the first growth left stays.
    const double own = m_dBeamFci;  // ksi
    const ReleaseSteps steps(*this);
    const double strongest = steps.Strength(steps.StrongestOf(*this));  // ksi
    if (!accepted && strongest > own) {
        if (GrowAgainAt(*this, strongest, [&] {
                StrandPatternGrowth stronger(*this);
                design(stronger);
                return accepted;
            }))
            pastTemplate.reset();
        m_dBeamFci = own;
        RunAnalysis();
        // The releases judged there were judged at the strongest f'ci.
        anyJudged = false;
    }
    if (!DesignToolProposalAgrees(*this, before, "strand design")) return false;

    bool found = false;
    bool failing = false;
    const std::string text =
        StrandDesignMessage(*this, found, failing, pastTemplate,
                            anyJudged && samePattern() ? &judged->release : nullptr);
    platform::ShowMessage(
        text, platform::MsgButtons::Ok,
        found && !failing ? platform::MsgIcon::Information : platform::MsgIcon::Warning);
    return found;
}

}  // namespace kordel
