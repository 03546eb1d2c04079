// Load-table generation over the spacings and spans of a request, with the design's inputs
// saved before and put back after.
#include "engine/checks/load_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "document/agreement_rules.h"
#include "document/design_inputs.h"
#include "document/field_declarations.h"
#include "document/fields_in_use.h"
#include "document/girder_length_fit.h"
#include "document/kordel_doc.h"
#include "document/pattern_totals.h"
#include "document/results_stations.h"
#include "document/screen_ways.h"
#include "document/stress_limit_rules.h"
#include "engine/checks/aashto_handling.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/girder_invariants.h"
#include "engine/checks/release_stresses.h"
#include "engine/checks/strand_design.h"
#include "engine/core/aashto_stress_limits.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Every input of the design model, as it stood before a generation.
struct SavedInputs {
    DesignInputs inputs;
    int loadTableStatus[kLoadTableStatusCount] = {};

    explicit SavedInputs(const CKordelDoc& d) : inputs(d) {
        for (int i = 0; i < kLoadTableStatusCount; ++i)
            loadTableStatus[i] = d.m_anLoadTableStatus[i];
    }
    void PutBack(CKordelDoc& d) const {
        inputs.PutBack(d);
        for (int i = 0; i < kLoadTableStatusCount; ++i)
            d.m_anLoadTableStatus[i] = loadTableStatus[i];
    }
    /// The prestressing and reinforcement at the span and girder length they were laid out on,
    /// so that every case fits them from there, as Set as Current Design does, and no case
    /// inherits what an earlier one fitted.
    void PutBackLayout(CKordelDoc& d) const {
        static_cast<PrestressModel&>(d) = inputs;
        d.m_dDesignSpan = inputs.m_dDesignSpan;
        d.m_adSpanLength[1] = inputs.m_adSpanLength[1];
        d.m_dGirderLength = inputs.m_dGirderLength;
        d.m_dReleaseSpan = inputs.m_dReleaseSpan;
        d.m_adSpanGirderLength[1] = inputs.m_adSpanGirderLength[1];
    }
};

// ---- The marks of a row ------------------------------------------------------------------------
//
// A row stands for a design an engineer can take: the full analysis of its design at its f'ci
// marks none of the release stresses, and none of the final stresses and flexural strengths when
// the tables were generated on those checks, at any station the report prints. A release tension
// that the bonded reinforcement the report sizes (Astt) carries is no failure: the row says it
// needs that steel. The stirrups for vertical shear, the interface shear (whose limit the top
// flange and the concretes set), the longitudinal reinforcement for shear and the live-load
// deflection are designed apart from the strands: their marks do not take a row out, and the
// tables name them.

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

/// The mark's name as the report gives it, without the marked value, the distance after a named
/// station and the block heading in front of a table's title: "STRESS COMBOS @ FINAL: P+Pm b at
/// Lt", the same check at the same station on every span.
std::string CheckWithoutValue(const MarkedCheck& m) {
    const std::string scope = m.key.substr(0, m.key.find('\x1f'));
    std::string check = m.check;  // "<scope>: <row>"
    if (StartsWith(check, scope.c_str())) check.erase(0, scope.size());
    if (StartsWith(check, ": ")) check.erase(0, 2);
    // Where the mark stands, after its value ("2.263* at Lt (2.00 ft)"), or the word "NG".
    std::string at;
    if (const auto p = m.where.find(" at "); p != std::string::npos) {
        at = m.where.substr(p + 4);
        // A station named by its place in the span ("0.4L", "DepPt", "Lt") is the same on every
        // span; the distance after it is not.
        const auto open = at.find(" (");
        if (open != std::string::npos && at.back() == ')') at.erase(open);
    }
    std::string label = check;
    if (!at.empty()) label += (label.empty() ? "at " : " at ") + at;
    if (m.where == "NG") label += label.empty() ? "NG" : " NG";
    // The table, or its sub-heading (else the block), and the case of the table the row is of
    // ("STRIPPING ANALYSIS, Case B").
    std::string table = !m.subheading.empty() ? m.subheading : !m.table.empty() ? m.table : m.block;
    if (!m.caseName.empty()) table += (table.empty() ? "" : ", ") + m.caseName;
    if (table.empty()) return label;
    return label.empty() ? table : table + ": " + label;
}

/// The check the strands were grown on that the last pattern of a span without a pattern still
/// fails, and whether it fails every longer span of the table too.
struct GrowthFailure {
    std::string check;
    /// The growth filled what the template lets it fill (its rows, the kern, the strand groups)
    /// and a check at mid-span still fails: a longer span, with the same template, carries more
    /// moment there on no more strands. A strength that fails only near an end, where a longer
    /// span develops more of its strands, may pass on a longer span.
    bool failsLongerSpans = false;
};

GrowthFailure GrowthCheckFailing(const CKordelDoc& d, LoadTableChecks checks) {
    const MidspanFinalStresses final = JudgeMidspanFinalStresses(d);
    if (checks.stress && !final.tension) return {"final tension at mid-span", true};
    // More strands relieve the top fibre's compression and add to the bottom's, which a longer
    // span's moment relieves.
    if (checks.stress && !final.topCompression) return {"final compression at mid-span", true};
    if (checks.stress && !final.bottomCompression)
        return {"final compression at mid-span (bottom)", false};
    if (checks.strength && !StrengthOk(d)) {
        const int station = MinFlexureRatioStation(d.m_adMinFlexureRatio);
        const bool midspan = !MidspanStrengthOk(d);
        if (d.m_adMinFlexureRatio[kMinRatioValue] >= 1.0) {
            // Mr/Mu passes: a row of the flexure table is marked (its Mr below the minimum
            // reinforcement), which a longer span's moment may not mark.
            for (const int s : kFlexureTableStations) {
                if (FlexureRowMarked(d, s, kFlexurePositive))
                    return {Format("flexure (+M) marked at %.2f ft", d.m_adStationX[s]), false};
            }
        }
        if (station < 0 || station >= kStationCount) return {"Mr/Mu below 1", midspan};
        return {Format("Mr/Mu below 1 at %.2f ft", d.m_adStationX[station]), midspan};
    }
    return {};
}

/// The check a span whose growth stopped before strands with no place of their own within the
/// girder (`stop`) fails, `check`, with the strands it holds, and why no more were added: "final
/// tension at mid-span with 58 strands; more need drape-point elevations at levels 16 to 35", or,
/// for another rule, "...; more would have no place of their own within the girder". Short enough
/// for a note's line.
std::string NoPlaceCheck(const CKordelDoc& d, const std::string& check, const GrowthStop& stop) {
    const std::string& levels = stop.unsetDrapeLevels;
    const bool one = levels.rfind("level ", 0) == 0;
    return check + " with " + Counted(d.m_nStrandCount, "strand") + "; " +
           (levels.empty() ? std::string("more would have no place of their own within the girder")
                           : std::string(one ? "more need a drape-point elevation at "
                                             : "more need drape-point elevations at ") +
                                 levels);
}

// ---- Release strength of a row ------------------------------------------------------------------
//
// A row's f'ci is the least release strength at which the full analysis of its design marks none
// of the checks of the row. The search runs on the release stresses the analysis computes, judged
// as the report judges them, and on the checks the pattern was grown on; the marks of the full
// report then decide, once a row, and where they still fail the search goes on with them.

/// Release strengths are found in steps of 0.001 ksi, the precision the tables show f'ci in
/// ("%5.3f"): the value a row shows is the one its design was analysed with, never one rounded
/// down from it.
constexpr double kFciStepsPerKsi = 1000.0;
/// A bound on the steps, far above any concrete (10^6 ksi): the steps stay ints.
constexpr double kMostFciSteps = 1e9;
/// Trials of the fixed-point search before a row is given up; it settles in a handful.
constexpr int kMaxFciTrials = 40;

double FciOfSteps(int steps) {
    return steps / kFciStepsPerKsi;  // ksi
}

/// Steps of `fci` (ksi) rounded up, within 0 to kMostFciSteps (the bound also for NaN).
int StepsAtLeast(double fci) {
    const double steps = std::ceil(fci * kFciStepsPerKsi);
    if (!(steps < kMostFciSteps)) return static_cast<int>(kMostFciSteps);
    return static_cast<int>(std::max(steps, 0.0));
}

/// Steps of `fci` (ksi) rounded down, within 0 to kMostFciSteps.
int StepsAtMost(double fci) {
    const double steps = std::floor(fci * kFciStepsPerKsi);
    if (!(steps < kMostFciSteps)) return static_cast<int>(kMostFciSteps);
    return static_cast<int>(std::max(steps, 0.0));
}

/// An estimate of the least f'ci (ksi) at which the release stresses the design has now would
/// pass (ReleasePassesEverywhere), every one the report prints, both fibres: a top tension that
/// bonded reinforcement can carry (compression below it and a steel stress to size the steel
/// with) within the limit with that steel; +infinity where no strength admits them. It only
/// steers the search below; ReleasePassesEverywhere, which the strand design's release
/// search (JudgePatternRelease) bisects on too, decides every step.
double ReleaseStrengthNeeded(const CKordelDoc& d) {
    // The limits with bonded reinforcement at f'ci = 1 ksi, their factors on sqrt(f'ci),
    // negative: the release table's, and the stripping cases' rupture stress.
    const double tableSteel =
        ReleaseTensionLimitWithSteel(d.DesignCode(), d.m_nBeamConcreteType, d.m_dLambdaGirder, 1.0);
    const double strippingSteel = HandlingRuptureStress(d.DesignCode(), d.m_nBeamConcreteType, 1.0);
    // The stripping cases are of a pretensioned member; the release table of a girder whose
    // tendons are stressed, of a post-tensioned one.
    const auto coef = [&d](int limit, int table) {
        return StressLimitCoefficient(
            d, limit, d.DesignCode(),
            table == kReleaseTable ? FirstStressingOf(d) : Stressing::Pretensioned);
    };
    const std::optional<double> tensionBound =
        StressLimitTensionBound(d, kLimitReleaseTension, d.DesignCode());
    double fci = 0.0;  // ksi
    for (const PrintedReleaseStress& c : PrintedReleaseStresses(d)) {
        const double f = c.stress;  // ksi
        double tension = ReleaseStrengthForTension(f, coef(kLimitReleaseTension, c.table),
                                                   d.m_dLambdaGirder, tensionBound);
        // As ReleasePassesEverywhere: only a top tension over a compressed bottom, where the
        // analysis sizes the bonded reinforcement, is carried by it.
        const double withSteel = c.table == kReleaseTable ? tableSteel : strippingSteel;
        const bool steel = c.top && f < 0.0 && withSteel < 0.0 &&
                           d.m_dTensionTieSteelStress > 0.0 && c.opposite > 0.0;
        if (steel) tension = std::min(tension, (f / withSteel) * (f / withSteel));
        fci = std::max({fci,
                        ReleaseStrengthForCompression(f, coef(kLimitReleaseCompression, c.table)),
                        tension});
    }
    return fci;
}

/// How the f'ci of a case settled.
struct Settled {
    int why = 0;        ///< 0: a row at the design's f'ci now; else kLoadTableLeft...
    std::string check;  ///< the check that stopped it, when one did
    LoadTableRowMarks marks;

    /// No release strength up to the strongest a row may have releases the pattern.
    bool Release() const {
        return why == kLoadTableLeftFciAboveMax || why == kLoadTableLeftFciAboveFc;
    }
};

/// The release strengths a row of `request` may have on `d`, in steps: from the table's least up
/// to its most, and not above f'c.
struct FciSteps {
    int lowest;
    int top;
    /// Why a case is left out that no strength up to `top` releases.
    int aboveTop;
};

FciSteps FciStepsOf(const CKordelDoc& d, const LoadTableRequest& request) {
    const int mostOfTable = StepsAtMost(request.fciMax);
    const int mostOfGirder = StepsAtMost(d.m_dBeamFc);
    return {std::max(StepsAtLeast(request.fciMin), 1), std::min(mostOfTable, mostOfGirder),
            mostOfGirder < mostOfTable ? kLoadTableLeftFciAboveFc : kLoadTableLeftFciAboveMax};
}

/// Sets the f'ci of the design, whose strand pattern the load-table design has just made and
/// analysed at the f'ci it was grown at, to the least release strength within the f'ci limits of
/// `request` (and not above f'c), in whole steps, at which the full analysis marks none of the
/// checks of the row, and leaves the design fully analysed at it. Otherwise says why the case
/// has no row: kLoadTableLeftFciBelowMin when that strength lies below the table's least,
/// kLoadTableLeftFciAboveMax (or ...AboveFc) when no strength up to the highest passes the release
/// stresses, kLoadTableLeftMarked when they pass but another check of the row stays marked.
Settled SettleReleaseStrength(CKordelDoc& d, const LoadTableRequest& request) {
    const FciSteps range = FciStepsOf(d, request);
    const int lowest = range.lowest;
    const int top = range.top;  // the strongest step that may pass
    const int aboveTop = range.aboveTop;
    if (lowest > top) return {aboveTop, {}, {}};
    const int own = StepsAtLeast(d.m_dBeamFci);
    int analysed = 0;  // steps of the f'ci the design was last analysed at; 0: its own f'ci
    const auto analyseAt = [&](int steps) {
        d.m_dBeamFci = FciOfSteps(steps);
        d.RunAnalysis();
        analysed = steps;
    };
    const auto passes = [&] {
        return ReleasePassesEverywhere(d) && LoadTableChecksPass(d, request.checks);
    };
    const auto marksNow = [&] {
        return SortLoadTableMarks(MarkedChecks(d.MarkedReportLines()), request.checks);
    };

    // A stronger girder loses less prestress at transfer, so its release stresses, and the
    // strength they need, grow with f'ci, smoothly and far more slowly than f'ci itself: a step
    // that admits the stresses it has is followed by stronger steps that do too, and the least
    // such step is where the need, as a function of the strength analysed, crosses f'ci. Each
    // trial analyses at the crossing of the line through the last two trials (the first through
    // the design's own f'ci), rounded up to a step and kept strictly between the steps known to
    // fail and to pass; the search ends when a step passes and the line puts the step below it
    // short. A tension past the bound of the tension limit admits no strength, and stronger
    // girders have more of it: the search goes on below that step.
    int searchTop = top;
    int fail = 0;              // the strongest step known not to admit its release stresses
    int pass = top + 1;        // the weakest step known to admit them; top + 1: none yet
    double f0 = d.m_dBeamFci;  // ksi, the previous trial
    double need0 = ReleaseStrengthNeeded(d);  // ksi, the strength its stresses need
    double crossing = need0;                  // ksi
    for (int trial = 0; pass - fail > 1 && trial < kMaxFciTrials; ++trial) {
        // Past a few trials, or with no estimate, halve the steps left.
        const int middle = fail + (pass - fail) / 2;
        const int next = trial < 4 && std::isfinite(crossing)
                             ? std::clamp(StepsAtLeast(crossing), fail + 1, pass - 1)
                             : std::clamp(middle, fail + 1, pass - 1);
        analyseAt(next);
        const double f1 = FciOfSteps(next);             // ksi
        const double need1 = ReleaseStrengthNeeded(d);  // ksi
        if (!std::isfinite(need1)) {
            searchTop = next - 1;
            pass = std::min(pass, searchTop + 1);
            crossing = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        crossing = need1;
        if (std::isfinite(need0) && f1 != f0) {
            const double slope = (need1 - need0) / (f1 - f0);
            if (slope > -1.0 && slope < 0.9) crossing = (need1 - slope * f1) / (1.0 - slope);
        }
        f0 = f1;
        need0 = need1;
        if (ReleasePassesEverywhere(d)) {
            pass = next;
            if (StepsAtLeast(crossing) >= next) fail = next - 1;  // the line puts next - 1 short
        } else {
            fail = next;
        }
    }

    // The least step that passes the release stresses and the checks the pattern was grown on:
    // at a lower f'ci than its own the design loses more prestress, which can cost a final check
    // it passed there (and a release limit can be a hair short), so the least that passes
    // everything may lie above, found by bisection up to the design's own f'ci, which passed the
    // growth's checks, or else the highest.
    int candidate = top;  // where the marks are read first
    if (pass <= searchTop) {
        if (analysed != pass) analyseAt(pass);
        candidate = pass;
        if (!passes()) {
            int lo = pass;
            int hi = lo;
            for (const int step : {own, top}) {
                if (step <= lo || step > top) continue;
                analyseAt(step);
                if (passes()) {
                    hi = step;
                    break;
                }
            }
            if (hi != lo) {
                while (hi - lo > 1) {
                    const int mid = lo + (hi - lo) / 2;
                    analyseAt(mid);
                    if (passes())
                        hi = mid;
                    else
                        lo = mid;
                }
            }
            candidate = hi == lo ? top : hi;
        }
    }

    // The marks of the full report decide. Where they still fail, the strongest step is tried;
    // where that passes, the least step between that passes them too.
    if (analysed != candidate) analyseAt(candidate);
    LoadTableRowMarks marks = marksNow();
    if (!marks.Passes() && candidate < top) {
        int lo = candidate;
        analyseAt(top);
        marks = marksNow();
        if (marks.Passes()) {
            int hi = top;
            LoadTableRowMarks atHi = marks;
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                analyseAt(mid);
                LoadTableRowMarks atMid;
                const bool ok = passes() && (atMid = marksNow()).Passes();
                if (ok) {
                    hi = mid;
                    atHi = atMid;
                } else {
                    lo = mid;
                }
            }
            if (analysed != hi) analyseAt(hi);
            candidate = hi;
            marks = atHi;
        }
    }
    if (!marks.Passes())
        return {marks.release ? aboveTop : kLoadTableLeftMarked, marks.failing, marks};
    return {candidate >= lowest ? 0 : kLoadTableLeftFciBelowMin, {}, marks};
}

/// The row that the strand pattern the load-table design has just made on `d`, analysed at the
/// f'ci it was grown at, gives: its strands within the limits of `request`, its f'ci settled
/// (SettleReleaseStrength), its design one the rules take and a girder's. Otherwise why not.
Settled SettleRow(CKordelDoc& d, const LoadTableRequest& request) {
    if (d.m_nStrandCount < request.strandsMin) return {kLoadTableLeftStrandsBelowMin, {}, {}};
    if (d.m_nStrandCount > request.strandsMax) return {kLoadTableLeftStrandsAboveMax, {}, {}};
    Settled settled = SettleReleaseStrength(d, request);
    if (settled.why != 0) return settled;
    // The row is the analysis at that f'ci, of a design the rules take and a girder's.
    if (std::optional<std::string> why = DesignToolProposalFault(d))
        return {kLoadTableLeftBreaksRule, std::move(*why), {}};
    return settled;
}

}  // namespace

LoadTableRowMarks SortLoadTableMarks(const std::vector<MarkedCheck>& marks,
                                     LoadTableChecks checks) {
    LoadTableRowMarks sorted;
    for (const MarkedCheck& m : marks) {
        if (m.answeredByBondedSteel) {
            sorted.bondedSteel = true;
            continue;
        }
        const std::string scope = m.key.substr(0, m.key.find('\x1f'));
        int other = 0;
        bool counts = true;
        bool release = false;
        if (StartsWith(scope, "Strength Limit State: Vertical Shear")) {
            other = scope.find("Longit Reinf") != std::string::npos ? kLoadTableOtherLongitudinal
                                                                    : kLoadTableOtherStirrups;
        } else if (StartsWith(scope, "Strength Limit State: Interface Shear")) {
            other = kLoadTableOtherInterface;
        } else if (m.name.find("Live Load Deflection") != std::string::npos) {
            other = kLoadTableOtherDeflection;
        } else if (StartsWith(scope, "Service Limit State: Stresses")) {
            release = scope.find("CONCRETE STRESSES AT RELEASE") != std::string::npos ||
                      scope.find("CONCRETE STRESSES AT POST-TENSIONING") != std::string::npos;
            counts = release || checks.stress;
        } else if (StartsWith(scope, "Strength Limit State: Flexure")) {
            counts = checks.strength;
        } else if (m.table == "STRIPPING ANALYSIS") {
            // With the stripping check the stripping cases print the stresses at release: their
            // totals are release stresses, as the release table's are.
            release = m.check.find(": PS+Bm ") != std::string::npos;
        }
        // Any other mark fails the row: a check the tables know nothing of is no pass.
        sorted.other |= other;
        if (other == 0 && counts && !sorted.fails) {
            sorted.fails = true;
            sorted.failing = CheckWithoutValue(m);
            sorted.release = release;
        }
    }
    return sorted;
}

LoadTableChecks LoadTableChecksOf(const OptionsModel& doc) {
    return {doc.m_anLoadTableModes[kLoadTableModeStress] == 1,
            doc.m_anLoadTableModes[kLoadTableModeStrength] == 1};
}

LoadTableRequest LoadTableRequestOf(const OptionsModel& doc) {
    LoadTableRequest r;
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        r.spacing[p] = doc.m_adLoadTableSpacing[p];
        r.slab[p] = doc.m_adLoadTableSlab[p];
    }
    r.spanMin = doc.m_dLoadTableSpanMin;
    r.spanMax = doc.m_dLoadTableSpanMax;
    r.spanInc = doc.m_dLoadTableSpanInc;
    r.fciMin = doc.m_dLoadTableFciMin;
    r.fciMax = doc.m_dLoadTableFciMax;
    r.strandsMin = static_cast<int>(doc.m_dLoadTableStrandsMin);
    r.strandsMax = static_cast<int>(doc.m_dLoadTableStrandsMax);
    r.checks = LoadTableChecksOf(doc);
    return r;
}

int LoadTableSpanCount(const LoadTableRequest& request) {
    if (!(request.spanInc > 0.0)) return 0;
    int count = 0;
    for (double L = request.spanMin; L <= request.spanMax && count <= kMaxLoadTableRows;
         L += request.spanInc)
        ++count;
    return count;
}

std::optional<LoadTableSettingsFault> LoadTableSettingsError(const LoadTableRequest& request) {
    using S = LoadTableSetting;
    const auto fault = [](const char* why, S setting) {
        return std::optional<LoadTableSettingsFault>{LoadTableSettingsFault{why, setting}};
    };
    for (double v :
         {request.spanMin, request.spanMax, request.spanInc, request.fciMin, request.fciMax}) {
        if (!std::isfinite(v)) return fault("Enter a number in every field.", S::Numbers);
    }
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        if (!std::isfinite(request.spacing[p]) || !std::isfinite(request.slab[p]))
            return fault("Enter a number in every field.", S::Numbers);
    }
    if (!request.checks.Any())
        return fault("Tick Stress, Strength or both under Modes to Chk before generating.",
                     S::Checks);
    if (!(request.spanInc > 0.0))
        return fault("The span increment must be greater than zero.", S::SpanInc);
    if (!(request.spanMin > 0.0))
        return fault("The shortest span must be greater than zero.", S::SpanMin);
    if (LoadTableSpanCount(request) > kMaxLoadTableRows)
        return fault(
            "The span range gives more than 100 spans; a load table holds at most 100 rows. "
            "Enter a larger increment or a shorter range.",
            S::SpanInc);
    return std::nullopt;
}

int LoadTableGirderCount(double width, double s) {
    const double girders = std::floor((width - s) / s + 0.5) + 1.0;
    // A count far beyond any cross-section (a spacing next to 0) stops at one past the most a
    // cross-section holds, rather than being cast beyond an int.
    if (!(girders <= kMaxBeams)) return kMaxBeams + 1;
    return static_cast<int>(girders);
}

double LoadTableOverhang(double width, double s) {
    return (width - (LoadTableGirderCount(width, s) - 1) * s) / 2.0;
}

namespace {

/// The cross-section of a load-table spacing `s` (ft) with slab `slab` (in), into `p` of a girder
/// of `section`.
void PutLoadTableSpacing(ProjectModel& p, const SectionModel& section, double s, double slab) {
    p.m_dBeamSpacing = s;
    if (p.m_bCompositeDeck != 0) p.m_dDeckWidth = 12.0 * s;  // in
    p.m_nBeams = LoadTableGirderCount(p.m_dBridgeWidth, s);
    // The girder designed stays one of the bridge's, as Geometry keeps it.
    p.m_nCurrentGirder = std::min(p.m_nCurrentGirder, p.m_nBeams);
    // A slab only where the design has a deck it takes (a decked bulb-tee's is its flange).
    if (HasCompositeDeck(p) && section.m_nSectionType != kSectionDeckedBulbTee)
        p.m_dDeckThickness = slab;
    // An exterior girder's de follows its overhang: its curb stays where it stands from the
    // deck's edge (where the widths put it with the curbs equally far in, to de's rounding).
    const double web = section.m_dWebLocation / 12.0;  // ft
    const bool curbsAlike =
        std::fabs(p.m_dDe - CurbDistanceOf(p.m_dOverhang, p.m_dBridgeWidth, p.m_dCurbToCurb,
                                           section.m_dWebLocation)) <= kCurbDistanceRoundingFt;
    const double curbFromEdge = p.m_dOverhang - web - p.m_dDe;  // ft
    p.m_dOverhang = LoadTableOverhang(p.m_dBridgeWidth, s);
    if (IsExteriorGirder(p))
        p.m_dDe = curbsAlike ? CurbDistanceOf(p.m_dOverhang, p.m_dBridgeWidth, p.m_dCurbToCurb,
                                              section.m_dWebLocation)
                             : p.m_dOverhang - web - curbFromEdge;
}

}  // namespace

double LoadTableSlab(const ProjectModel& project, const SectionModel& section, double slab) {
    if (section.m_nSectionType == kSectionDeckedBulbTee) {
        // The flange the analysis takes as the deck (AnalysedWithCompositeDeck).
        const double t = static_cast<double>(section.m_fDbtTopFlangeThickness);  // in
        return t > 0.0 && t < section.m_dSectionHeight ? t : 0.0;
    }
    return HasCompositeDeck(project) ? slab : 0.0;
}

void SetLoadTableSpacing(CKordelDoc& d, double s, double slab) {
    PutLoadTableSpacing(d, d, s, slab);
    d.m_bLoadEffectsDirty = 1;
}

namespace {

/// The lengths of a load-table span `L` (ft): a simple span on a girder kLoadTableGirderPastSpanFt
/// longer, released on its ends.
void PutLoadTableSpan(ProjectModel& p, double L) {
    p.m_dDesignSpan = p.m_adSpanLength[1] = L;
    p.m_dGirderLength = p.m_dReleaseSpan = p.m_adSpanGirderLength[1] =
        L + kLoadTableGirderPastSpanFt;
}

}  // namespace

std::vector<LayoutFitNote> SetLoadTableSpan(CKordelDoc& d, double L) {
    const ProjectModel before = d;
    PutLoadTableSpan(d, L);
    d.m_bLoadEffectsDirty = 1;
    return FollowGirderLength(before, LengthDependents(d));
}

std::optional<std::string> LoadTableCaseFault(const DesignInputs& design, double L, double s,
                                              double slab) {
    auto after = std::make_unique<DesignInputs>(design);
    const ProjectModel before = *after;
    PutLoadTableSpan(*after, L);
    // What lies along the girder and cannot follow its span (the stirrup zones kept from its
    // ends, a bar, a handling support, a diaphragm): not the debonding, which the new pattern
    // replaces, nor a drape point, which goes to mid-span.
    std::vector<LayoutFitNote> misfits;
    for (LayoutFitNote& note : FollowGirderLength(before, LengthDependents(*after))) {
        if (note.input != LayoutInput::Debonding && note.input != LayoutInput::DrapePoint)
            misfits.push_back(std::move(note));
    }
    if (!misfits.empty()) return GirderLengthRefusal(*after, misfits);
    PutLoadTableSpacing(*after, *after, s, slab);
    // The strand design lays a new pattern, its strands all bonded.
    for (StrandGroup& group : after->m_aStrandGroup)
        group[kGroupDebondEnd] = group[kGroupDebondMid] = 0;
    return DesignAgreementFault(*after, *after, *after, *after, *after, *after);
}

std::string LoadTableRequestError(const CKordelDoc& doc, const LoadTableRequest& request) {
    if (const auto fault = LoadTableSettingsError(request)) return fault->why;
    // Every row's strands are grown as the strand design grows them.
    if (const auto why = StrandDesignRefusal(doc, "The load tables' strand design")) return *why;
    if (!(StressLimitCoefficient(doc, kLimitReleaseCompression, doc.DesignCode(),
                                 FirstStressingOf(doc)) > 0.0))
        return "The release compression coefficient of the stress limits must be greater than "
               "zero to find the required f'ci.";
    if (!(doc.m_dBridgeWidth > 0.0))
        return "The bridge width must be greater than zero to find the number of girders.";
    // Every table's girder reaches half of kLoadTableGirderPastSpanFt past each bearing, whatever
    // its spacing, slab or span: a pad longer than it holds under its ends is the pad's to mend.
    const double end = kLoadTableGirderPastSpanFt / 2.0;  // ft
    if (const auto fault = BearingPadEndFault(doc.m_dBearingPadLength, {end, end}, false))
        return fault->reason + " Enter a shorter bearing pad length in " +
               FieldWayText(nullptr, std::array{&decl::kBearingPadLength}, false) + ".";
    // A row made the design takes the girders its spacing gives: no more than a cross-section
    // holds.
    const auto design = std::make_unique<DesignInputs>(doc);
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        const double s = request.spacing[p];  // ft
        if (!(s > 0.0)) continue;
        const int girders = LoadTableGirderCount(doc.m_dBridgeWidth, s);
        if (girders > kMaxBeams)
            return Format(
                "A spacing of %.3f ft gives more girders across the bridge width of "
                "%.2f ft than the %d a cross-section holds. Enter a wider spacing.",
                s, doc.m_dBridgeWidth, kMaxBeams);
        // Nor girders set into one another, nor a shortest span too short for the girder with
        // that slab, or for its bearing pad.
        if (const auto fault =
                GirderSpacingFault(girders, s, SectionWidth(PropertiesOf(doc)), false))
            return fault->reason + " Enter a wider spacing.";
        ProjectModel deck = doc;
        deck.m_dDeckThickness = request.slab[p];
        if (const auto fault = BearingPadFault(doc.m_dBearingPadLength, request.spanMin, false))
            return fault->reason + " Enter a longer shortest span.";
        if (const auto fault = GirderDepthFault(CompositeHeight(deck, doc), doc.m_dBearingPadLength,
                                                request.spanMin, false))
            return fault->reason + " Enter a longer shortest span.";
        // Nor a spacing or slab the design cannot take whatever the span: the design at its own
        // span with them.
        if (const auto why = LoadTableCaseFault(*design, design->m_dDesignSpan, s, request.slab[p]))
            return *why + " Enter another spacing or slab.";
    }
    return {};
}

LoadTableSet GenerateLoadTables(CKordelDoc& doc, const LoadTableRequest& request,
                                const LoadTableProgress& progress) {
    // The many analyses of the tables tell what they meet once.
    const platform::MessagesOnce once;
    LoadTableSet set;
    if (!LoadTableRequestError(doc, request).empty()) return set;
    set.m_checks = request.checks;
    set.m_limits = {request.fciMin, request.fciMax, request.strandsMin, request.strandsMax,
                    doc.m_dBeamFc};
    const auto saved = std::make_unique<SavedInputs>(doc);
    const double ownFci = doc.m_dBeamFci;  // ksi
    // The spans of the range at each spacing, as the progress counts them.
    int spans = 0;
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        if (request.spacing[p] > 0.0) spans += LoadTableSpanCount(request);
    }
    int span = 0;

    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        const double s = request.spacing[p];  // ft
        if (!(s > 0.0)) continue;
        LoadTable& table = set.m_aTables[++set.m_nTables];
        table.m_dSpacing = s;
        SetLoadTableSpacing(doc, s, request.slab[p]);
        table.m_nGirders = doc.m_nBeams;
        table.m_dSlab = LoadTableSlab(doc, doc, request.slab[p]);

        int r = 1;
        // False once a span had no strand pattern for a reason that holds for every longer one.
        bool designing = true;
        // A span of the range that gets no row, why, and the check that stopped it.
        const auto leaveOut = [&table](double L, int why, const std::string& check = {}) {
            if (table.m_nLeftOut >= kMaxLoadTableRows) return;
            ++table.m_nLeftOut;
            table.m_adLeftOutSpan[table.m_nLeftOut] = L;
            table.m_anLeftOutWhy[table.m_nLeftOut] = why;
            table.m_asLeftOutCheck[table.m_nLeftOut] = check;
        };
        for (double L = request.spanMin; L <= request.spanMax && r <= kMaxLoadTableRows;
             L += request.spanInc) {
            platform::ReportProgress(
                {Format("span %d of %d", span + 1, spans), static_cast<double>(span) / spans});
            ++span;
            if (!designing) {
                leaveOut(L, kLoadTableLeftNotDesigned);
                continue;
            }
            // The design the case makes is held to the rules before it is analysed.
            if (const auto why = LoadTableCaseFault(saved->inputs, L, s, request.slab[p])) {
                // One line of the tables: the refusal's paragraphs run on.
                std::string line;
                for (const char c : *why) {
                    if (c != '\n')
                        line += c;
                    else if (!line.empty() && line.back() != ' ')
                        line += ' ';
                }
                leaveOut(L, kLoadTableLeftBreaksRule, line);
                continue;
            }
            if (progress) progress(s, L);
            saved->PutBackLayout(doc);
            SetLoadTableSpan(doc, L);
            // Every pattern is designed at the design's own f'ci, as "Set as Current Design"
            // designs it; the row's f'ci is then found for that pattern.
            doc.m_dBeamFci = ownFci;
            GrowthStop stop;
            if (doc.DesignLoadTableStrands(request.checks, DrapeSearch::Bisection, &stop) != 1) {
                const GrowthFailure failure = GrowthCheckFailing(doc, request.checks);
                if (stop.rule)
                    leaveOut(L, kLoadTableLeftNoPlaces, NoPlaceCheck(doc, failure.check, stop));
                else
                    leaveOut(L, kLoadTableLeftNoPattern, failure.check);
                designing = !failure.failsLongerSpans;
                continue;
            }
            Settled settled = SettleRow(doc, request);
            double grownAt = ownFci;  // ksi
            // A pattern that no f'ci up to the table's highest releases is not the span's only
            // one: grown at that f'ci, the girder keeps another part of its prestress (more where
            // it is stronger, so fewer strands may pass the checks), and its draped strands are
            // raised for the release there. The span's pattern is grown again at the highest, its
            // f'ci settled as the tables settle it; where no f'ci releases that one either, the
            // span keeps the first one's reason.
            const FciSteps range = FciStepsOf(doc, request);
            const double highest = FciOfSteps(range.top);  // ksi
            if (settled.Release() && range.lowest <= range.top && highest != ownFci) {
                Settled atHighest;
                const bool grown = GrowAgainAt(doc, highest, [&] {
                    if (doc.DesignLoadTableStrands(request.checks, DrapeSearch::Bisection) != 1)
                        return false;
                    atHighest = SettleRow(doc, request);
                    return !atHighest.Release();
                });
                if (grown) {
                    settled = std::move(atHighest);
                    grownAt = highest;
                }
            }
            if (settled.why != 0) {
                leaveOut(L, settled.why, settled.check);
                continue;
            }
            const double* final = doc.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
            table.m_adSpan[r] = L;
            table.m_anStrands[r] = doc.m_nStrandCount;
            table.m_adGrowthFci[r] = grownAt;
            table.m_adCamber[r] = doc.m_adDeflectionSummary[kDeflSummaryFinalTotal];
            table.m_adFci[r] = doc.m_dBeamFci;
            table.m_adFbMid[r] = final[kServiceBottom];
            table.m_adFtMid[r] = final[kServiceTop];
            table.m_adMuMid[r] = doc.m_aMuFlexure[kStationMidspan][kStrengthIPositive];
            table.m_adMrMid[r] = doc.m_aFlexureMr[kStationMidspan][kFlexurePositive];
            table.m_anMode[r] = doc.m_anLoadTableStatus[kLoadTableGoverningCheck];
            table.m_anOverReinforced[r] = doc.m_anLoadTableStatus[kLoadTableDepthRatio];
            table.m_anBondedSteel[r] = settled.marks.bondedSteel ? 1 : 0;
            table.m_anOtherMarks[r] = settled.marks.other;
            ++r;
        }
        table.m_dSlabLoad = doc.m_dDeckWeight;
        table.m_dWearingLoad = doc.m_dWearingSurfaceLoad;
        table.m_dBarrierLoad = doc.m_dBarrierLoad;
        table.m_nRows = r - 1;
    }

    saved->PutBack(doc);
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();
    return set;
}

namespace {

/// The head of the refusal of row `r` of `table` as the design.
std::string RowRefusal(const LoadTable& table, int r) {
    return Format("The row of a %.2f ft span at a %.2f ft spacing cannot be made the design: ",
                  table.m_adSpan[r], table.m_dSpacing);
}

}  // namespace

bool ApplyLoadTableCase(CKordelDoc& doc, const LoadTableSet& set, int t, int r) {
    if (t < 1 || t > std::min(set.m_nTables, kMaxLoadTables)) return false;
    const LoadTable& table = set.m_aTables[t];
    if (r < 1 || r > std::min(table.m_nRows, kMaxLoadTableRows)) return false;
    // A row whose design breaks a rule (what lies along the girder cannot follow its span,
    // girders closer than their width, a span too short for the girder's depth) is refused with
    // the rule's words, as the tables leave such a case out and a dialog's OK and a save refuse
    // it.
    if (const auto why = LoadTableCaseFault(*std::make_unique<DesignInputs>(doc), table.m_adSpan[r],
                                            table.m_dSpacing, table.m_dSlab)) {
        platform::ShowMessage(RowRefusal(table, r) + *why, platform::MsgButtons::Ok,
                              platform::MsgIcon::Error);
        return false;
    }
    const LoadTableChecks checks = set.m_checks;
    const DesignSnapshot before(doc);
    const std::vector<LayoutFitNote> notes = SetLoadTableSpan(doc, table.m_adSpan[r]);
    // The spacing as the table set it: a deck that is not composite keeps its width (a deck the
    // design does not have stays without weight), or the design would not be the row's.
    SetLoadTableSpacing(doc, table.m_dSpacing, table.m_dSlab);
    // The same strand design, on the same checks, at the f'ci the table's row was grown at, so the
    // design gets the strands it shows; then the row's release strength.
    if (table.m_adGrowthFci[r] > 0.0) doc.m_dBeamFci = table.m_adGrowthFci[r];
    GrowthStop stop;
    doc.DesignLoadTableStrands(checks, DrapeSearch::Bisection, &stop);
    if (table.m_adFci[r] != doc.m_dBeamFci) {
        doc.m_dBeamFci = table.m_adFci[r];
        doc.RunAnalysis();
    }
    // A row whose design breaks a rule, or whose analysis is no girder, is refused, the design
    // put back as it was.
    if (const std::optional<std::string> why = DesignToolProposalFault(doc)) {
        before.Restore(doc);
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        platform::ShowMessage(RowRefusal(table, r) + *why, platform::MsgButtons::Ok,
                              platform::MsgIcon::Error);
        return false;
    }
    // The strand design's own message on the design left: its status lines and every check the
    // full analysis still marks.
    bool found = false;
    bool failing = false;
    std::string outcome = StrandDesignMessage(doc, found, failing, stop.rule);
    // The outcome checks everything; say which check alone set the strands.
    if (!checks.Both() && checks.Any())
        outcome += checks.stress
                       ? "\n\nThe strands were designed on the stress checks only, as the load "
                         "tables were."
                       : "\n\nThe strands were designed on the strength check only, as the load "
                         "tables were.";
    // The strand design lays a new pattern whose strands are all bonded, so what became of the
    // old debonding no longer matters.
    for (const LayoutFitNote& note : notes) {
        if (note.input != LayoutInput::Debonding) outcome += "\n\n" + note.text;
    }
    const bool clean = found && !failing;
    platform::ShowMessage(outcome, platform::MsgButtons::Ok,
                          clean ? platform::MsgIcon::Information : platform::MsgIcon::Warning);
    // The totals of the pattern laid, as the analysis and an opened design file derive them: the
    // strand count of the groups, not of the rows, which may hold strands no group took.
    design_file::DerivePatternTotals(doc, doc);
    return true;
}

}  // namespace kordel
