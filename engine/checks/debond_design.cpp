// The preliminary end-debonding design. It starts from the pattern with no end debonding and
// judges it by the full analysis: every release stress the report prints (the release table, its
// supports' columns among them, and the stripping cases), marked as the report marks them. While a
// stress there is marked, the nearest station from a girder end that debonding can still relieve
// gets the least more debonding that relieves it: the next group of the debonding order (lowest
// strands first, within the rules of debonding the strand summary judges: the limits on debonded
// strands in all and per row, the exterior strands of each row bonded, the debonded strands
// symmetric) that is still bonded there and can be debonded up to it within the reach is, in
// whole steps, and the design is analysed again. A pattern whose release stresses pass but that
// fails a check the design passed before the tool ran is no solution: the walk is run again with
// no strand debonded longer than a step short of the longest debonding of the last, so that more
// strands are debonded shorter, until a pattern breaks none. The message tells the outcome of
// the analysis of the pattern left (a pattern found, no strand debonded, or none that passes,
// with what the search debonded and what fails), names what stopped the design, and lists every
// check the report of the design left still marks, those the design broke first. The strand
// design runs the same design, showing nothing, before its head line names debonding.
#include "engine/checks/debond_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/design_inputs.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/screen_ways.h"
#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/strand_design.h"
#include "engine/core/aashto_losses.h"
#include "engine/core/aashto_strand_bond.h"
#include "engine/core/message_units.h"
#include "engine/core/strand_force.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Steps of debonding over half the girder at most; a step so small that the design would need
/// more is refused.
constexpr double kMaxDebondSections = 100000;

/// A release stress the report marks, and how far its station lies from the nearer girder end.
struct MarkedStress {
    PrintedReleaseStress cell;
    double fromEnd = 0;  ///< ft
};

/// Why the design could not relieve a marked stress.
enum class Stop {
    None,
    Limits,       ///< every group the limits of debonded strands allow is debonded there
    Reach,        ///< the debonding would run past the longest a debonded strand may have
    NotRelieved,  ///< a stress that debonding the lowest strands does not relieve
};

/// The release stresses the report of the design as analysed marks, wherever it prints them,
/// nearest a girder end first.
std::vector<MarkedStress> MarkedReleaseStresses(const CKordelDoc& d) {
    std::vector<MarkedStress> marked;
    for (const PrintedReleaseStress& c : PrintedReleaseStresses(d)) {
        if (c.mark == ReleaseMark::None) continue;
        const double x = d.m_adStationX[c.station] + d.m_dEndDistance;  // ft from the left end
        marked.push_back({c, std::min(x, d.m_dGirderLength - x)});
    }
    std::stable_sort(
        marked.begin(), marked.end(),
        [](const MarkedStress& a, const MarkedStress& b) { return a.fromEnd < b.fromEnd; });
    return marked;
}

/// True for the stresses that less bonded force relieves: tension at the top beyond its limit
/// and compression at the bottom beyond its limit.
bool Relievable(const PrintedReleaseStress& c) {
    if (!std::isfinite(c.stress)) return false;
    return c.top ? !(c.tension < c.stress) : !(c.stress < c.compression);
}

/// The end debonding the design changes, in whole steps of the debonding length.
class DebondSteps {
  public:
    /// Debonding reaches `maxLength` ft from a girder end at most, and `capSteps` steps.
    DebondSteps(CKordelDoc& d, const DebondOrder& order, double step, double maxLength,
                long capSteps)
        : m_d(d), m_order(order), m_step(step) {
        m_maxSteps =
            maxLength >= step
                ? static_cast<long>(std::min(std::floor(maxLength / step), kMaxDebondSections))
                : 0;
        while (m_maxSteps > 0 && static_cast<double>(m_maxSteps) * step > maxLength) --m_maxSteps;
        m_maxSteps = std::min(m_maxSteps, std::max(capSteps, 0L));
    }

    /// Debonds the next group of the order that is still bonded at the station of `cell` and can
    /// be debonded within the reach, by the fewest more steps that lessen its force there: up to
    /// the end of its transfer zone when it is wholly bonded there, else past the station. A
    /// group partly bonded there needs more than one wholly bonded: where it cannot be debonded
    /// within the reach, the next group of the order is tried. None when a group was lengthened;
    /// Reach when a group bonded there could not be lengthened within the reach and no later one
    /// was; Limits when every group the limits allow is debonded there.
    Stop Relieve(const MarkedStress& cell) {
        // Where not one step fits, no group could be debonded whatever the limits allow.
        if (m_maxSteps == 0) return Stop::Reach;
        const double x = m_d.m_adStationX[cell.cell.station] + m_d.m_dEndDistance;
        bool beyondReach = false;
        for (int k = 0; k < m_order.count; ++k) {
            const int g = m_order.groups[k];
            const double f0 = BondedAt(g, x, m_steps[g]);
            if (!(f0 > 0.0)) continue;  // debonded there already
            // The first whole step that lessens the force (of a wholly bonded group) or removes
            // it (of one partly bonded there): from a guess from the distance, checked upward.
            const bool whole = f0 >= 1.0;
            const double reach =
                whole ? cell.fromEnd - std::max(m_d.m_dTransferLength, 0.0) : cell.fromEnd;  // ft
            double guess = std::floor(reach / m_step);
            if (!(guess >= 0.0)) guess = 0.0;
            long m = guess > static_cast<double>(m_maxSteps)
                         ? m_maxSteps + 1
                         : std::max(m_steps[g] + 1, static_cast<long>(guess));
            while (m <= m_maxSteps &&
                   !(whole ? BondedAt(g, x, m) < f0 : !(BondedAt(g, x, m) > 0.0)))
                ++m;
            if (m > m_maxSteps) {
                beyondReach = true;
                continue;
            }
            m_steps[g] = m;
            m_d.m_aStrandGroup[g][kGroupDebondEnd] = static_cast<double>(m) * m_step;
            return Stop::None;
        }
        return beyondReach ? Stop::Reach : Stop::Limits;
    }

  private:
    /// Bonded fraction of group `g` at `x` ft from the left end when debonded `m` steps.
    double BondedAt(int g, double x, long m) const {
        const double dE = static_cast<double>(m) * m_step;
        return BondedStrandFraction(x, m_d.m_dGirderLength, m_d.m_dTransferLength, dE,
                                    m_d.m_aStrandGroup[g][kGroupDebondMid])
            .value_or(0.0);
    }

    CKordelDoc& m_d;
    const DebondOrder& m_order;
    double m_step;
    long m_maxSteps = 0;
    long m_steps[kMaxStrandGroups] = {};
};

/// A stress in the design's units with `decimals`, "%.3f ksi" or "%.3f MPa".
std::string StressText(const CKordelDoc& d, double ksi, int decimals = 3) {
    return MessageUnits{d.m_nUnits == kUnitsMetric}.Stress(ksi, decimals);
}

/// A length in the design's units, "%.2f ft" or "%.3f m".
std::string LengthText(const CKordelDoc& d, double ft) {
    return MessageUnits{d.m_nUnits == kUnitsMetric}.Length(ft);
}

}  // namespace

/// "The release stress PS+Bm t at Lt (2.00 ft), -0.254 ksi, is beyond its limit of -0.200 ksi":
/// the stress as its table prints it (the release table, "at post-tensioning" where tendons
/// stress the girder with its strands, or a stripping case, "PS+Bm b of stripping case B at Lift
/// (9.00 ft)", whose stations are measured from the girder's end), and the limit it is beyond.
std::string CellText(const CKordelDoc& d, const PrintedReleaseStress& c) {
    static const char* const kCases[kStripCaseCount] = {"A", "B", "C", "D", "E"};
    const char* const stress = c.table == kReleaseTable && FirstStressedAtPostTensioning(d)
                                   ? "The stress at post-tensioning"
                                   : "The release stress";
    const std::string cell = Format(
        "%s PS+Bm %s%s at %s (%s)", stress, c.top ? "t" : "b",
        c.table == kReleaseTable ? ""
                                 : (std::string(" of stripping case ") + kCases[c.table]).c_str(),
        c.column, LengthText(d, c.at).c_str());
    if (!std::isfinite(c.stress)) return cell + " could not be worked out";
    double limit = c.compression;  // ksi
    std::string which = "its limit";
    if (c.stress < c.compression) {
        limit = c.tension;
        if (c.stress < c.withSteel) {
            limit = c.withSteel;
            which = "even its limit with bonded reinforcement";
        } else if (c.mark == ReleaseMark::BondedSteel) {
            // A tension that the bonded reinforcement the report sizes there carries.
            which = "its limit without bonded reinforcement";
        }
    }
    return Format("%s, %s, is beyond %s of %s", cell.c_str(),
                  StressText(d, c.stress, c.decimals).c_str(), which.c_str(),
                  StressText(d, limit).c_str());
}

namespace {

/// The limits of debonded strands that left groups out of the debonding order: "the limit of
/// 25% of all strands", "the limits of 25% of all strands and 40% of the strands of a row";
/// empty where neither did.
std::string LimitsText(const DebondOrder& order, double totalLimit, double rowLimit) {
    if (order.totalLimited && order.rowLimited)
        return Format("the limits of %.0f%% of all strands and %.0f%% of the strands of a row",
                      totalLimit, rowLimit);
    if (order.totalLimited) return Format("the limit of %.0f%% of all strands", totalLimit);
    if (order.rowLimited) return Format("the limit of %.0f%% of the strands of a row", rowLimit);
    return {};
}

/// The rules of where debonded strands stand that left groups out of the debonding order, each
/// after a comma: ", the exterior strands of each row bonded", ", the debonded strands symmetric
/// about the centreline", both joined by "and"; empty where neither did.
std::string PlacementText(const DebondOrder& order) {
    const char* const exterior = ", the exterior strands of each row bonded";
    const char* const symmetric = ", the debonded strands symmetric about the centreline";
    if (order.exteriorKept && order.symmetryKept)
        return std::string(exterior) + " and " + (symmetric + 2);
    if (order.exteriorKept) return exterior;
    if (order.symmetryKept) return symmetric;
    return {};
}

}  // namespace

/// How far from a girder end debonding may reach, and why: "half the girder length, 20.50 ft,
/// less the development length of debonded strands (the report's Ld-debond), 14.22 ft".
std::string ReachText(const CKordelDoc& d, double ldDebonded) {
    return "half the girder length, " + LengthText(d, d.m_dGirderLength / 2.0) +
           ", less the development length of debonded strands (the report's Ld-debond), " +
           LengthText(d, ldDebonded);
}

namespace {

/// Why the design stopped at `c`: the cell, then what kept it from relieving it. `step` is the
/// debonding length step and `ldDebonded` the development length of debonded strands of the
/// analysis, ft, which leaves debonding `maxLength` ft from the girder end at most.
std::string StopReason(const CKordelDoc& d, const PrintedReleaseStress& c, Stop why,
                       const DebondOrder& order, double totalLimit, double rowLimit, double step,
                       double ldDebonded, double maxLength) {
    std::string text = CellText(d, c);
    const std::string limits = LimitsText(order, totalLimit, rowLimit);
    const std::string kept = PlacementText(order);
    // Every group left out of the order by the limits and rules: not one may be debonded.
    std::string noGroup;
    if (order.count == 0 && !(limits.empty() && kept.empty()))
        noGroup = limits.empty() ? "not one strand group may be debonded with " + kept.substr(2)
                                 : "not one strand group may be debonded within " + limits + kept;
    switch (why) {
        case Stop::Limits:
            if (!noGroup.empty()) return text + "; " + noGroup + ".";
            if (!limits.empty())
                return text + " with as many strands debonded there as " + limits +
                       (order.totalLimited && order.rowLimited ? " allow" : " allows") + kept + ".";
            return text + " with every strand debonded there that may be" + kept + ".";
        case Stop::Reach:
            // Not one step fits where the debonded strands develop their stress over half the
            // girder or more, or where the step is longer than the debonding allowed.
            if (!std::isfinite(ldDebonded))
                return text +
                       "; the development length of debonded strands, which bounds their "
                       "debonding, could not be worked out.";
            if (!(maxLength > 0.0))
                return text +
                       "; no strand may be debonded on this girder: the development length of "
                       "debonded strands (the report's Ld-debond), " +
                       LengthText(d, ldDebonded) + ", is at least half the girder length, " +
                       LengthText(d, d.m_dGirderLength / 2.0) +
                       (noGroup.empty() ? "" : ", and " + noGroup) + ".";
            if (maxLength < step)
                return text + "; the debonding length step of " + LengthText(d, step) +
                       " is longer than the " + LengthText(d, maxLength) +
                       " from the girder end that debonding may reach: " +
                       ReachText(d, ldDebonded) + ".";
            return text + "; relieving it would debond strands past " + LengthText(d, maxLength) +
                   " from the girder end: " + ReachText(d, ldDebonded) + ".";
        case Stop::NotRelieved:
        case Stop::None:
            break;
    }
    if (!std::isfinite(c.stress)) return text + ".";
    return text + "; debonding the lowest strands does not relieve it.";
}

/// The end debonding of the first `count` groups of `d`, by length: "7 strands, 5.00 ft",
/// "7 strands: 1 for 5.00 ft, 4 for 20.00 ft and 2 for 30.00 ft".
std::string DebondedText(const CKordelDoc& d, int count) {
    std::vector<std::pair<double, int>> byLength;  // ft, strands
    int strands = 0;
    for (int g = 0; g < count; ++g) {
        const double length = d.m_aStrandGroup[g][kGroupDebondEnd];  // ft
        if (!(length > 0.0)) continue;
        const int n = WholeCount(d.m_aStrandGroup[g][kGroupStrands]);
        strands += n;
        const auto at = std::find_if(byLength.begin(), byLength.end(),
                                     [length](const auto& l) { return l.first == length; });
        if (at == byLength.end())
            byLength.emplace_back(length, n);
        else
            at->second += n;
    }
    std::sort(byLength.begin(), byLength.end());
    std::string text = Counted(strands, "strand");
    if (byLength.size() == 1) return text + ", " + LengthText(d, byLength[0].first);
    text += ":";
    for (std::size_t k = 0; k < byLength.size(); ++k)
        text += (k == 0                     ? " "
                 : k + 1 == byLength.size() ? " and "
                                            : ", ") +
                std::to_string(byLength[k].second) + " for " + LengthText(d, byLength[k].first);
    return text;
}

/// Why a pattern whose release stresses pass is no solution, for another tool's message: the
/// checks `broken` that passed before the debonding design and fail with the pattern it left
/// (the first `count` groups of `d`, `debonded` or not), each named once as the report names it.
std::string BrokenText(const CKordelDoc& d, int count, bool debonded,
                       const std::vector<MarkedCheck>& broken) {
    std::vector<std::string> checks;
    for (const MarkedCheck& m : broken)
        if (std::find(checks.begin(), checks.end(), m.check) == checks.end())
            checks.push_back(m.check);
    std::string names;
    for (std::size_t k = 0; k < checks.size(); ++k) names += (k == 0 ? "" : "; ") + checks[k];
    if (!debonded)
        return "With no strand debonded, checks that passed with the debonding entered fail: " +
               names + ".";
    return "Debonding " + DebondedText(d, count) +
           " at each end relieves the release stresses, but checks that pass without it fail "
           "with it: " +
           names + ".";
}

/// True when a release stress of `marked` fails (more than a reminder of bonded reinforcement).
bool AnyFailingStress(const std::vector<MarkedStress>& marked) {
    return std::any_of(marked.begin(), marked.end(),
                       [](const MarkedStress& c) { return c.cell.mark == ReleaseMark::Failing; });
}

/// The end debonding lengths of the first `count` groups of `d`, ft.
std::vector<double> EndDebondingOf(const CKordelDoc& d, int count) {
    std::vector<double> lengths(static_cast<std::size_t>(count));
    for (int g = 0; g < count; ++g) lengths[g] = d.m_aStrandGroup[g][kGroupDebondEnd];
    return lengths;
}

/// Gives the first `count` groups of `d` the end debonding `lengths` (ft), none where empty.
void SetEndDebonding(CKordelDoc& d, int count, const std::vector<double>& lengths) {
    for (int g = 0; g < count; ++g)
        d.m_aStrandGroup[g][kGroupDebondEnd] =
            lengths.empty() ? 0.0 : lengths[static_cast<std::size_t>(g)];
}

/// The longest end debonding of the first `count` groups of `d`, in whole steps of `step` ft.
long LongestDebonding(const CKordelDoc& d, int count, double step) {
    long longest = 0;
    for (int g = 0; g < count; ++g)
        longest = std::max(longest, std::lround(d.m_aStrandGroup[g][kGroupDebondEnd] / step));
    return longest;
}

/// How a walk of the debonding order ended, and the release stresses the full analysis of the
/// pattern it left marks.
struct WalkEnd {
    Stop stop = Stop::None;       ///< why the failure that ended the last pass was not relieved
    Stop firstStop = Stop::None;  ///< why the first stress of the last pass was not relieved
    std::vector<MarkedStress> marked;
};

/// Walks the debonding order on `d`, whose pattern has no end debonding and whose release stresses
/// marked are `marked` (of the full analysis where `full`): nearest a girder end first, each
/// marked stress that debonding can still relieve, within `maxLength` ft from the girder end and
/// `capSteps` steps of `step` ft, is given the least more debonding that does, and the design is
/// analysed again. A reminder of bonded reinforcement that no debonding within the limits removes
/// is passed by; a failure that none relieves ends the walk, as nothing could then make the
/// pattern pass. Ends with the full analysis of the pattern left.
WalkEnd WalkDebonding(CKordelDoc& d, const DebondOrder& order, double step, double maxLength,
                      long capSteps, std::vector<MarkedStress> marked, bool full) {
    DebondSteps steps(d, order, step, maxLength, capSteps);
    WalkEnd end;
    for (;;) {
        bool lengthened = false;
        end.stop = end.firstStop = Stop::None;
        for (const MarkedStress& cell : marked) {
            const Stop s = Relievable(cell.cell) ? steps.Relieve(cell) : Stop::NotRelieved;
            lengthened = s == Stop::None;
            if (lengthened) break;
            if (end.firstStop == Stop::None) end.firstStop = s;
            if (cell.cell.mark == ReleaseMark::Failing) {
                end.stop = s;
                break;
            }
        }
        if (!lengthened) {
            if (full) break;
            // The release stresses alone told where to debond; the design is judged by the full
            // analysis, which may still mark one.
            d.RunAnalysis();
            full = true;
        } else {
            d.AnalyseReleaseStresses();
            full = false;
        }
        marked = MarkedReleaseStresses(d);
    }
    end.marked = std::move(marked);
    return end;
}

/// What the search for shorter debonding found after a pattern that breaks a check that passed
/// before: the caps of its walks, in steps of `step` ft, whose patterns broke one too
/// (`brokenCaps`), the one whose pattern left a release stress failing (`failedCap`, 0 for
/// none), and, where `noneTried`, that the pattern with no debonding breaks one as well.
std::string ShorterText(const CKordelDoc& d, double step, const std::vector<long>& brokenCaps,
                        long failedCap, bool noneTried) {
    std::string text;
    if (!brokenCaps.empty()) {
        text += " Debonded no longer than ";
        for (std::size_t k = 0; k < brokenCaps.size(); ++k)
            text += (k == 0                       ? ""
                     : k + 1 == brokenCaps.size() ? " or "
                                                  : ", ") +
                    LengthText(d, static_cast<double>(brokenCaps[k]) * step);
        text +=
            " from the girder ends, more strands relieve the release stresses but still break a "
            "check that passed before.";
    }
    if (failedCap > 0)
        text += " Debonded no longer than " + LengthText(d, static_cast<double>(failedCap) * step) +
                ", the strands the limits of debonded strands allow leave a release stress "
                "failing.";
    if (brokenCaps.empty() && failedCap == 0)
        text += " No strand of it is debonded longer than one step, " + LengthText(d, step) +
                ": none may be debonded shorter.";
    if (noneTried) text += " With no strand debonded, a check that passed before fails too.";
    return text;
}

}  // namespace

std::optional<std::string> DebondDesignRefusal(const CKordelDoc& doc) {
    // As the strand design refuses it (StrandDesignRefusal), in the debonding design's words.
    if (doc.m_nPretensionEntryMode != kEntryStrandPattern)
        return "The debonding design debonds strands of the strand pattern, and the analysis "
               "takes no strand pattern for a prestress entered as a jacking force (P-Force). "
               "Choose \"Strand Pattern\" as the Entry Method in Prestressing (Pretensioning) to "
               "design the debonding.";
    // The strand-force stage develops every strand of a girder of several segments from each
    // segment's ends: no debonding changes a stress its report prints.
    if (doc.m_nSegments > 1)
        return "The debonding design debonds strands at the ends of a girder of one piece, and "
               "the analysis takes no debonding for a girder of several segments (" +
               WayText(ways::kSegments) +
               "): it develops every strand from each segment's ends.";
    return std::nullopt;
}

DebondOrder DebondingOrder(const StrandGroup* groups, int count, const StrandPatternRow* endRows,
                           int rowCount, double totalLimit, double rowLimit) {
    count = std::clamp(count, 0, kMaxStrandGroups);
    rowCount = std::clamp(rowCount, 0, kMaxPatternRows);
    DebondOrder order;
    int byElevation[kMaxStrandGroups];
    for (int g = 0; g < count; ++g) byElevation[g] = count - 1 - g;
    std::stable_sort(byElevation, byElevation + count, [groups](int a, int b) {
        const double ya = groups[a][kGroupElevationEnd], yb = groups[b][kGroupElevationEnd];
        if (ya != yb) return ya < yb;
        return groups[a][kGroupStrands] > groups[b][kGroupStrands];
    });
    const int strands = StrandsInGroups(groups, count);

    // The pattern of the groups taken so far, each debonded, judged as the strand summary judges
    // the debonding analysed: a group is taken where the pattern with it breaks no rule.
    StrandGroup trial[kMaxStrandGroups] = {};
    std::copy(groups, groups + count, trial);
    for (int g = 0; g < count; ++g) trial[g][kGroupDebondEnd] = 0.0;
    double debonded = 0.0;  // strands taken
    for (int i = 0; i < count; ++i) {
        const int g = byElevation[i];
        const double n = groups[g][kGroupStrands];
        if (!(n > 0.0)) continue;
        // A group in no row of the pattern: its row's share could not be checked.
        const bool inRow = std::any_of(endRows, endRows + rowCount, [&](const auto& row) {
            return std::fabs(groups[g][kGroupElevationEnd] - row[kRowStraightElevation]) <=
                   kRowElevationTolerance;
        });
        if (!inRow) continue;
        // At least one strand stays bonded.
        if (!(debonded + n < strands)) {
            order.totalLimited = true;
            continue;
        }
        trial[g][kGroupDebondEnd] = 1.0;
        const EndDebonding judged =
            JudgeEndDebonding(trial, count, endRows, rowCount, totalLimit, rowLimit);
        if (judged.broken != 0) {
            trial[g][kGroupDebondEnd] = 0.0;
            // The first rule it breaks, in the order the message names them, left it out.
            const int first = judged.broken & -judged.broken;
            order.totalLimited = order.totalLimited || first == kDebondRuleTotal;
            order.rowLimited = order.rowLimited || first == kDebondRuleRow;
            order.exteriorKept = order.exteriorKept || first == kDebondRuleExterior;
            order.symmetryKept = order.symmetryKept || first == kDebondRuleSymmetric;
            continue;
        }
        debonded += n;
        order.groups[order.count++] = g;
    }
    return order;
}

void CKordelDoc::AnalyseReleaseStresses() {
    // The stages are those of the full analysis that the bonded force along the girder reaches;
    // a decked bulb-tee is adjusted for them as the full analysis adjusts it.
    const bool deckedBulbTee = m_nSectionType == kSectionDeckedBulbTee;
    if (deckedBulbTee) {
        Notify(AnalysisStage::AdjustDeckedBulbTee);
        AdjustDeckedBulbTee(1);
    }
    RunPrestressStages();
    // Where the report prints the stresses at release in the stripping cases, they are judged
    // there too; the prestress is all they take that debonding changes.
    if (StrippingTableHoldsRelease(*this))
        RunStage(AnalysisStage::CheckStripping, &CKordelDoc::CheckStripping);
    if (deckedBulbTee) {
        Notify(AnalysisStage::RestoreDeckedBulbTee);
        AdjustDeckedBulbTee(0);
    }
}

DebondDesignOutcome RunDebondingDesign(CKordelDoc& d) {
    DebondDesignOutcome result;
    // A design whose debonding the design cannot lay out is left as it is, and told why.
    const auto refused = [&result](std::string why, platform::MsgIcon icon) {
        result.shortfall = why.substr(0, why.find('\n'));
        result.message = std::move(why);
        result.icon = icon;
        return result;
    };
    if (const std::optional<std::string> why = DebondDesignRefusal(d))
        return refused(*why, platform::MsgIcon::Error);
    // The many analyses of the design tell what they meet once.
    const platform::MessagesOnce once;
    const double step = d.m_dDebondLengthStep;  // ft
    if (!(step > 0.0) || !std::isfinite(step))
        return refused(
            "The debonding length step must be greater than 0.\nThe debonding design is not run.",
            platform::MsgIcon::Warning);
    const double totalLimit = d.m_adDebondSummary[kDebondLimitPattern];  // percent
    const double rowLimit = d.m_adDebondSummary[kDebondLimitRow];        // percent
    if (!(totalLimit >= 0.0 && totalLimit <= 100.0) || !(rowLimit >= 0.0 && rowLimit <= 100.0))
        return refused(
            "The limits of debonded strands, in all strands and in a row, must be percentages "
            "from 0 to 100.\nThe debonding design is not run.",
            platform::MsgIcon::Warning);
    // Debonded strands develop their stress over their own development length (the report's
    // Ld-debond, of the analysis); their debonding ends that length before mid-length at the
    // latest. The design analysed as it stands bounds the steps the design may take.
    const double ldNow = d.m_adDevelopmentLengths[kDevelopmentDebonded];  // ft
    const double reachNow =
        d.m_dGirderLength / 2.0 - (std::isfinite(ldNow) && ldNow > 0.0 ? ldNow : 0.0);  // ft
    if (reachNow > 0.0 && !(reachNow / step <= kMaxDebondSections))
        return refused(
            "The debonding length step is too small for the length of the girder.\n"
            "The debonding design is not run.",
            platform::MsgIcon::Warning);

    const DesignSnapshot snapshot(d);

    // The checks the design fails as it stands: a proposal that fails a check that passed then is
    // no solution. Debonding changes more than the release stresses (the final stresses and the
    // strength where debonded strands are not yet developed, shear and the longitudinal
    // reinforcement near the ends).
    const std::vector<MarkedCheck> before = MarkedChecks(d.MarkedReportLines());

    const int count = std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);
    SetEndDebonding(d, count, {});
    d.RunAnalysis();
    // The development length of the pattern with no end debonding, which the debonding this
    // design gives leaves as it is: it ends that length before mid-length, where the strength
    // of the girder and its losses are worked out.
    const double ldDebonded = d.m_adDevelopmentLengths[kDevelopmentDebonded];  // ft
    const double maxLength = d.m_dGirderLength / 2.0 - ldDebonded;             // ft

    const DebondOrder order = DebondingOrder(d.m_aStrandGroup, count, d.m_aEndRows,
                                             d.m_nTemplateRowCount, totalLimit, rowLimit);
    const std::vector<MarkedStress> undebonded = MarkedReleaseStresses(d);
    const bool needed = !undebonded.empty();
    const bool undebondedFails = AnyFailingStress(undebonded);

    // The first walk, as far as the debonding may reach, then, while its pattern breaks a check
    // that passed before, walks that debond no strand longer than a step short of the longest
    // debonding of the last: more strands debonded shorter. The search ends at the first pattern
    // that breaks none, or at one that leaves a release stress failing.
    constexpr long kAnySteps = std::numeric_limits<long>::max();
    WalkEnd walk = WalkDebonding(d, order, step, maxLength, kAnySteps, undebonded, true);
    std::vector<MarkedCheck> after = MarkedChecks(d.MarkedReportLines());
    std::vector<MarkedCheck> broken = NewlyFailing(before, after);
    const std::vector<double> firstLengths = EndDebondingOf(d, count);
    const WalkEnd firstWalk = walk;
    std::vector<long> brokenCaps;  // steps: the shorter walks whose patterns broke a check
    long failedCap = 0;            // steps: the shorter walk that left a release stress failing
    bool noneAfterSearch = false;  // the pattern with no debonding, taken after the search
    if (!AnyFailingStress(walk.marked) && !broken.empty() && LongestDebonding(d, count, step) > 0) {
        bool searching = true;
        for (long cap = LongestDebonding(d, count, step) - 1; searching && cap >= 1;) {
            SetEndDebonding(d, count, {});
            d.AnalyseReleaseStresses();
            walk = WalkDebonding(d, order, step, maxLength, cap, MarkedReleaseStresses(d), false);
            if (AnyFailingStress(walk.marked)) {
                failedCap = cap;
                break;
            }
            after = MarkedChecks(d.MarkedReportLines());
            broken = NewlyFailing(before, after);
            if (broken.empty()) {
                searching = false;
            } else {
                brokenCaps.push_back(cap);
                cap = LongestDebonding(d, count, step) - 1;
            }
        }
        // Where every debonding the search found broke a check, the pattern with no debonding,
        // whose release stresses pass where only the bonded reinforcement's tension is marked.
        if (searching && !undebondedFails) {
            SetEndDebonding(d, count, {});
            d.RunAnalysis();
            walk = WalkEnd{Stop::None, Stop::None, MarkedReleaseStresses(d)};
            after = MarkedChecks(d.MarkedReportLines());
            broken = NewlyFailing(before, after);
            if (broken.empty()) {
                noneAfterSearch = true;
                searching = false;
            }
        }
        // None found: the first walk's pattern is the one the message tells of.
        if (searching) {
            noneAfterSearch = false;
            SetEndDebonding(d, count, firstLengths);
            d.RunAnalysis();
            walk = firstWalk;
            after = MarkedChecks(d.MarkedReportLines());
            broken = NewlyFailing(before, after);
        }
    }

    if (std::optional<std::string> why = DesignToolProposalRefusal(d, snapshot, "debonding design"))
        return refused(*why, platform::MsgIcon::Error);

    // The outcome is that of the analysis of the design left: the pattern found where strands
    // were debonded, no release stress fails and no check that passed before fails; none where
    // one does; and, where none was debonded, why (none needed, or what kept the nearest marked
    // stress from being relieved).
    const bool debonded =
        std::any_of(d.m_aStrandGroup, d.m_aStrandGroup + count,
                    [](const StrandGroup& g) { return g[kGroupDebondEnd] > 0.0; });
    const std::vector<MarkedStress>& marked = walk.marked;
    const auto failing = std::find_if(marked.begin(), marked.end(), [](const MarkedStress& c) {
        return c.cell.mark == ReleaseMark::Failing;
    });
    const bool releasePasses = failing == marked.end();
    result.found = releasePasses && broken.empty();
    const char* const noneDebonded = "No strand was debonded.\n";
    const char* const notFound = "The debonding design's search found no pattern that passes.\n";
    // What the search tried from the start: where it debonded strands, how many and how far.
    const std::string tried =
        "It debonded " + DebondedText(d, count) +
        " at each end, taking the strand groups in its order (the lowest strands first, within "
        "the limits of debonded strands, the exterior strands of each row bonded) and "
        "lengthening each by the fewest steps of " +
        LengthText(d, step) + " that relieve the marked release stress nearest a girder end.\n";
    const char* const mayPass =
        "\nOther strand groups or lengths, entered in Debonding Pattern and Detensioning, may "
        "still pass.";
    std::string outcome;
    if (!releasePasses) {
        // What the search tried, and where it stopped: a pattern it does not try may pass.
        result.shortfall = StopReason(d, failing->cell, walk.stop, order, totalLimit, rowLimit,
                                      step, ldDebonded, maxLength);
        outcome = notFound + (debonded ? tried : std::string(noneDebonded)) + result.shortfall +
                  (debonded ? mayPass : "");
    } else if (!broken.empty()) {
        result.shortfall = BrokenText(d, count, debonded, broken);
        if (debonded) {
            outcome = notFound + tried +
                      "Its release stresses pass, but checks that passed before the debonding "
                      "design fail with it (listed below)." +
                      ShorterText(d, step, brokenCaps, failedCap, !undebondedFails) + mayPass;
        } else {
            outcome = std::string(notFound) + noneDebonded +
                      "Checks that passed before the debonding design fail with no strand "
                      "debonded (listed below), and the design debonds strands only to relieve "
                      "release stresses.";
            if (needed)
                outcome += "\n" + StopReason(d, marked.front().cell, walk.firstStop, order,
                                             totalLimit, rowLimit, step, ldDebonded, maxLength);
        }
    } else if (!needed) {
        outcome = "Debonding not necessary.";
    } else if (debonded) {
        outcome = "Preliminary debonding pattern found.\nPlease review it.";
    } else if (noneAfterSearch) {
        // The release tension the bonded reinforcement carries, left as it is: every debonding
        // that relieves it breaks a check that passed before.
        outcome = noneDebonded + CellText(d, marked.front().cell) +
                  "; every debonding the design found that relieves it breaks a check that "
                  "passed before the debonding design.";
    } else {
        // The pattern with no debonding, whose release tension the bonded reinforcement carries
        // and the design could not relieve: the nearest such stress tells why.
        outcome = noneDebonded + StopReason(d, marked.front().cell, walk.firstStop, order,
                                            totalLimit, rowLimit, step, ldDebonded, maxLength);
    }

    // The lists of checks: those the design broke, those that still fail, and the release
    // tension the bonded reinforcement carries.
    result.message =
        outcome + MarkedChecksText(before, after,
                                   "Checks that passed before the debonding design and fail now:");
    result.icon = result.found && !AnyFailing(after) ? platform::MsgIcon::Information
                                                     : platform::MsgIcon::Warning;
    return result;
}

bool CKordelDoc::DesignDebonding() {
    // The many analyses of the design tell what they meet once, and its message after them.
    const platform::MessagesOnce once;
    const DebondDesignOutcome outcome = RunDebondingDesign(*this);
    platform::ShowMessage(outcome.message, platform::MsgButtons::Ok, outcome.icon);
    return outcome.found;
}

}  // namespace kordel
