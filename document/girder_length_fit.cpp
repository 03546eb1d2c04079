#include "document/girder_length_fit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/agreement_rules.h"
#include "document/design_inputs.h"
#include "document/unit_conversions.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Lengths closer than this are the same, ft.
constexpr double kLengthTol = 1e-9;

/// A length as a note words it: "40.00 ft", or "12.192 m" for a metric design.
std::string Len(double ft, const GirderLengthChange& c) {
    return c.metric ? Format("%.3f m", ft * kFtToM) : Format("%.2f ft", ft);
}
/// The same length before a noun: "40.00-ft", "12.192-m".
std::string LenOf(double ft, const GirderLengthChange& c) {
    return c.metric ? Format("%.3f-m", ft * kFtToM) : Format("%.2f-ft", ft);
}

/// A note whose reason is followed, in its text, by what became of the input.
LayoutFitNote Note(LayoutInput input, std::string reason, const char* outcome) {
    std::string text = reason + " " + outcome;
    return {input, std::move(text), std::move(reason)};
}

/// Stirrup-mode zone: the length its stirrups cover, from the first to the last, ft.
double StirrupRun(const double* zone) {
    return zone[kZoneSpaces] * zone[kZoneSpacing] / 12.0;
}

/// Where a zone's own steel starts from the girder's left end: its first stirrup, or the start
/// of its length of steel area, ft.
double SteelStart(const double (*zones)[kStirrupZoneValueCount], int k, bool stirrups) {
    if (!stirrups) return zones[k][kZoneEnd] - zones[k][kZoneLength];
    return (k > 0 ? zones[k - 1][kZoneEnd] : 0.0) + zones[k][kZoneGap];
}

/// Where a middle zone's leftover goes. Its stirrups stay at their spacing, so only whole
/// spaces come and go, and what is left over (more than nothing, at most a spacing) goes into a
/// gap next to them: its own gap, or with zone 0 (whose gap is kept from the left end) the gap
/// after it, or with no zone after it the distance from its last stirrup to the right end. A
/// middle zone whose only other gap is the one at mid-length keeps its stirrups and that gap
/// takes its part of the difference, as the transverse-reinforcement dialog's symmetric layout
/// lets it.
enum class Slack { Gap, EndDistance, MidGap };

struct MiddleZone {
    int zone = -1;
    Slack slack = Slack::Gap;
    int gap = -1;        ///< zone whose gap takes the leftover (Gap, MidGap)
    double delta = 0.0;  ///< length the zone takes up, ft
};

/// The stirrups' run plus the gap or end distance that takes the leftover, ft.
double Stretchable(const double (*zones)[kStirrupZoneValueCount], const MiddleZone& z,
                   double length) {
    switch (z.slack) {
        case Slack::Gap:
            return StirrupRun(zones[z.zone]) + zones[z.gap][kZoneGap];
        case Slack::EndDistance:
            return StirrupRun(zones[z.zone]) + length - zones[z.zone][kZoneEnd];
        case Slack::MidGap:
            break;
    }
    return 0.0;
}

void FitStirrupZones(PrestressModel& m, const GirderLengthChange& c,
                     std::vector<LayoutFitNote>& notes) {
    const int count = std::clamp(m.m_nStirrupZoneCount, 0, kMaxStirrupZones);
    const double dL = c.toLength - c.fromLength;  // ft
    if (count == 0 || dL == 0.0) return;
    const bool stirrups = m.m_bStirrupLayout != 0;
    double(*zones)[kStirrupZoneValueCount] = m.m_adStirrupZones;

    // The middle: zones a and b (the same zone, or the two either side of mid-length).
    int a = 0, b = 0;
    if (m.m_bStirrupsSymmetric != 0 && count % 2 == 0) {
        a = count / 2 - 1;
        b = count / 2;
    } else {
        const double mid = c.fromLength / 2.0;  // ft
        int k = 0;
        while (k < count && zones[k][kZoneEnd] < mid) ++k;
        if (k == count) return;  // every zone lies in the left half: all measured from the left end
        a = b = k;
        if (k > 0 && mid < SteelStart(zones, k, stirrups)) a = k - 1;
    }
    MiddleZone middle[2];
    int n = 1;
    if (a == b) {
        middle[0] = a > 0           ? MiddleZone{a, Slack::Gap, a, dL}
                    : a + 1 < count ? MiddleZone{a, Slack::Gap, a + 1, dL}
                                    : MiddleZone{a, Slack::EndDistance, -1, dL};
    } else {
        middle[0] = a > 0 ? MiddleZone{a, Slack::Gap, a, dL / 2.0}
                          : MiddleZone{a, Slack::MidGap, b, dL / 2.0};
        middle[1] = b + 1 < count ? MiddleZone{b, Slack::Gap, b + 1, dL / 2.0}
                                  : MiddleZone{b, Slack::MidGap, b, dL / 2.0};
        n = 2;
    }

    double work[kMaxStirrupZones][kStirrupZoneValueCount];
    std::copy(&zones[0][0], &zones[0][0] + count * kStirrupZoneValueCount, &work[0][0]);
    bool fits = true;
    double kept = c.fromLength;  // ft, what the zones kept from the ends take
    for (int i = 0; i < n; ++i) {
        const MiddleZone& z = middle[i];
        double* w = work[z.zone];
        if (!stirrups) {
            kept -= zones[z.zone][kZoneLength];
            const double length = w[kZoneLength] + z.delta;  // ft
            fits = fits && length >= -kLengthTol;
            w[kZoneLength] = std::max(length, 0.0);
            continue;
        }
        if (z.slack == Slack::MidGap) {
            if (i == 0 || middle[0].slack != Slack::MidGap) kept -= zones[z.gap][kZoneGap];
            work[z.gap][kZoneGap] += z.delta;
            fits = fits && work[z.gap][kZoneGap] >= -kLengthTol;
            continue;
        }
        const double before = Stretchable(zones, z, c.fromLength);  // ft
        kept -= before;
        const double u = before + z.delta;        // ft
        const double s = w[kZoneSpacing] / 12.0;  // ft
        if (u < -kLengthTol || !(s > 0.0)) {
            fits = false;
            continue;
        }
        const double spaces = std::max(std::ceil(u / s - 1e-9) - 1.0, 0.0);
        w[kZoneSpaces] = spaces;
        if (z.slack == Slack::Gap) work[z.gap][kZoneGap] = std::max(u - spaces * s, 0.0);
    }
    if (!fits) {
        notes.push_back(Note(
            LayoutInput::StirrupZones,
            "The stirrup zones could not follow the new length: the " + LenOf(c.toLength, c) +
                " girder is too short for the zones kept from its ends (" + Len(kept, c) + ").",
            "They are left as they were."));
        return;
    }
    // The zones up to the last one changed end where their gaps and stirrups now take them; the
    // zones beyond keep their distance from the right end.
    int last = 0;
    for (int i = 0; i < n; ++i) last = std::max({last, middle[i].zone, middle[i].gap});
    for (int i = a; i < count; ++i) {
        if (i > last) {
            work[i][kZoneEnd] = zones[i][kZoneEnd] + dL;
        } else if (stirrups) {
            const double start = i > 0 ? work[i - 1][kZoneEnd] : 0.0;  // ft
            work[i][kZoneEnd] = start + work[i][kZoneGap] + StirrupRun(work[i]);
        } else {
            work[i][kZoneEnd] = zones[i][kZoneEnd] + (i >= b ? dL : dL / 2.0);
        }
    }
    std::copy(&work[0][0], &work[0][0] + count * kStirrupZoneValueCount, &zones[0][0]);
}

/// A point of a bar, kept at its distance from the nearer girder end.
double FitBarPoint(double x, const GirderLengthChange& c) {
    return x <= c.fromLength / 2.0 ? x : x + (c.toLength - c.fromLength);
}

/// Whether a bar from `start` to `end` can keep both ends: it neither turns round nor leaves the
/// new girder (a bar that lay beyond the old girder's ends may stay beyond the new one's).
bool BarFollows(double start, double end, const GirderLengthChange& c) {
    const double s = FitBarPoint(start, c), e = FitBarPoint(end, c);
    if (start <= end && s > e + kLengthTol) return false;
    if (start >= -kLengthTol && std::min(s, e) < -kLengthTol) return false;
    if (end <= c.fromLength + kLengthTol && std::max(s, e) > c.toLength + kLengthTol) return false;
    return true;
}

/// "1", "1, 3 and 4": numbers from 1 of the entries `which` holds.
std::string NumberList(const std::vector<int>& which) {
    std::string list;
    for (std::size_t i = 0; i < which.size(); ++i) {
        const char* joint = i == 0 ? "" : i + 1 == which.size() ? " and " : ", ";
        AppendFormat(list, "%s%d", joint, which[i] + 1);
    }
    return list;
}

void FitBars(double (*rows)[kRebarRowValueCount], int rowCount, RebarBar* bars, int barCount,
             LayoutInput input, const char* name, const GirderLengthChange& c,
             std::vector<LayoutFitNote>& notes) {
    for (int r = 0; r < std::clamp(rowCount, 0, kMaxLongitRebarRows); ++r) {
        double* row = rows[r];
        if (!BarFollows(row[kRebarRowStart], row[kRebarRowEnd], c)) {
            notes.push_back(Note(input,
                                 Format("Rebar row %d of the %s (", r + 1, name) +
                                     Len(row[kRebarRowStart], c) + " to " +
                                     Len(row[kRebarRowEnd], c) +
                                     ") could not follow the new length: its ends, each kept from "
                                     "the nearer girder end, would cross or leave the " +
                                     LenOf(c.toLength, c) + " girder.",
                                 "It is left where it was."));
            continue;
        }
        row[kRebarRowStart] = FitBarPoint(row[kRebarRowStart], c);
        row[kRebarRowEnd] = FitBarPoint(row[kRebarRowEnd], c);
    }
    std::vector<int> left;  // bars left where they were
    for (int i = 0; i < std::clamp(barCount, 0, kMaxRebarBars); ++i) {
        RebarBar& bar = bars[i];
        if (!BarFollows(bar.m_adStart[kBarX], bar.m_adEnd[kBarX], c)) {
            left.push_back(i);
            continue;
        }
        bar.m_adStart[kBarX] = FitBarPoint(bar.m_adStart[kBarX], c);
        bar.m_adEnd[kBarX] = FitBarPoint(bar.m_adEnd[kBarX], c);
    }
    if (!left.empty()) {
        const bool one = left.size() == 1;
        notes.push_back(
            Note(input,
                 Format("Bar%s %s of the %s's bar list could not follow the new "
                        "length: %s ends, each kept from the nearer girder end, "
                        "would cross or leave the ",
                        one ? "" : "s", NumberList(left).c_str(), name, one ? "its" : "their") +
                     LenOf(c.toLength, c) + " girder.",
                 one ? "It is left where it was." : "They are left where they were."));
    }
}

/// The points of each tendon's profile, kept from the nearer girder end; a vertex at mid-length
/// stays at mid-length.
void FitTendons(PrestressModel& m, const GirderLengthChange& c, std::vector<LayoutFitNote>& notes) {
    std::vector<int> left;
    for (int t = 0; t < std::clamp(m.m_nTendonCount, 0, kMaxTendons); ++t) {
        auto& p = m.m_aTendons[t].m_adProfile;
        double& start = p[kProfileStart][kProfileX];
        double& vertex = p[kProfileVertex][kProfileX];
        double& end = p[kProfileEnd][kProfileX];
        if (!BarFollows(start, end, c)) {
            left.push_back(t);
            continue;
        }
        const bool midVertex = std::fabs(vertex - c.fromLength / 2.0) <= kLengthTol;
        start = FitBarPoint(start, c);
        end = FitBarPoint(end, c);
        vertex = midVertex ? c.toLength / 2.0 : FitBarPoint(vertex, c);
    }
    if (!left.empty()) {
        const bool one = left.size() == 1;
        notes.push_back(
            Note(LayoutInput::Tendons,
                 Format("Tendon%s %s could not follow the new length: %s ends, each "
                        "kept from the nearer girder end, would cross or leave the ",
                        one ? "" : "s", NumberList(left).c_str(), one ? "its" : "their") +
                     LenOf(c.toLength, c) + " girder.",
                 one ? "It is left as it was." : "They are left as they were."));
    }
}

void CheckDebonding(const PrestressModel& m, const GirderLengthChange& c,
                    std::vector<LayoutFitNote>& notes) {
    // End and mid debonding are measured from the ends and from mid-length, so they follow; a
    // strand still bonded somewhere on the old girder may be debonded all along the new one.
    std::vector<int> groups;
    for (int g = 0; g < std::clamp(m.m_nStrandGroupCount, 0, kMaxStrandGroups); ++g) {
        const double reach =
            m.m_aStrandGroup[g][kGroupDebondEnd] + m.m_aStrandGroup[g][kGroupDebondMid];  // ft
        if (reach > 0.0 && reach < c.fromLength / 2.0 && reach >= c.toLength / 2.0)
            groups.push_back(g);
    }
    if (!groups.empty())
        notes.push_back(Note(LayoutInput::Debonding,
                             Format("The debonding of strand group%s %s could not follow the new "
                                    "length: it would cover the whole ",
                                    groups.size() == 1 ? "" : "s", NumberList(groups).c_str()) +
                                 LenOf(c.toLength, c) + " girder.",
                             "It is left as it was."));
}

void FitDrapePoint(PrestressModel& m, const GirderLengthChange& c,
                   std::vector<LayoutFitNote>& notes) {
    if (m.m_nDrapePointMode != kDrapeByDistance) return;
    const double half = c.toSpan / 2.0;  // ft
    if (!(m.m_dDrapePointDistance > half + kLengthTol)) return;
    if (m.m_nPatternType == kPatternDraped)
        notes.push_back(Note(LayoutInput::DrapePoint,
                             "The drape point at " + Len(m.m_dDrapePointDistance, c) +
                                 " from the bearing could not follow the new length: it lies "
                                 "beyond mid-span of the " +
                                 LenOf(c.toSpan, c) + " span.",
                             "It is put at mid-span."));
    m.m_dDrapePointDistance = half;
    m.m_dDrapeFraction = 0.5;
}

/// Handling supports are measured from the girder ends and follow by themselves, as long as
/// they leave the girder hanging between them.
void CheckHandlingSupports(const OptionsModel& o, const GirderLengthChange& c,
                           std::vector<LayoutFitNote>& notes) {
    const struct {
        const char* name;
        double left, right;  // ft from each end
    } pairs[] = {
        {"lifting/handling supports", o.m_dLiftSupportLeft, o.m_dLiftSupportRight},
        {"shipping supports", o.m_dShipSupportLeft, o.m_dShipSupportRight},
    };
    for (const auto& s : pairs) {
        // Supports that stood on the girder before and do not on the new one: no length of it
        // left between them, or one past its middle.
        if (HandlingSupportsFault(s.name, s.left, s.right, c.fromLength, "ft")) continue;
        const std::optional<RuleFault> after =
            HandlingSupportsFault(s.name, s.left, s.right, c.toLength, "ft");
        if (!after) continue;
        const std::string why =
            after->field == kSupportRuleBetween
                ? "they leave no length of the " + LenOf(c.toLength, c) + " girder between them."
                : std::string("the ") + (after->field == kSupportRuleLeft ? "left" : "right") +
                      " support lies past mid-length of the " + LenOf(c.toLength, c) + " girder.";
        notes.push_back(Note(LayoutInput::HandlingSupports,
                             std::string("The ") + s.name + ", " + Len(s.left, c) +
                                 " from the left end and " + Len(s.right, c) +
                                 " from the right end, could not follow the new length: " + why,
                             "They are left as they were."));
    }
}

/// The segments of a spliced girder make the girder: a new length is theirs to share out.
void CheckSegments(const ProjectModel& p, const GirderLengthChange& c,
                   std::vector<LayoutFitNote>& notes) {
    if (p.m_nSegments <= 1) return;
    const int n = std::clamp(p.m_nSegments, 0, kMaxSegmentSlots);
    const double unit = c.metric ? kFtToM : 1.0;  // shown per ft
    double rows[kMaxSegmentSlots][2] = {};
    for (int i = 0; i < n; ++i) {
        for (int v : {kSegmentLength, kSegmentClosure}) rows[i][v] = p.m_adSegments[i][v] * unit;
    }
    if (const auto fault =
            SegmentSumFault(p.m_nSegments, rows, c.toLength * unit, c.metric ? "m" : "ft"))
        notes.push_back(Note(LayoutInput::Segments, fault->reason, "They are left as they were."));
}

/// Diaphragms at the user's distance from either support that lay on the old span and lie
/// beyond the new one.
void CheckDiaphragms(const LoadsModel& l, const GirderLengthChange& c,
                     std::vector<LayoutFitNote>& notes) {
    const double at = l.m_dDiaphragmUserLocation;  // ft
    if (l.m_bDiaphragmAtUserLocation == 0 || !(at >= 0.0 && at <= c.fromSpan) || at <= c.toSpan)
        return;
    notes.push_back(Note(LayoutInput::Diaphragms,
                         "The diaphragms at " + Len(at, c) +
                             " from either support could not follow the new length: they lie "
                             "beyond the " +
                             LenOf(c.toSpan, c) + " span.",
                         "They are left where they were."));
}

/// On a continuous chain, the designed girder (m_dGirderLength, m_dDesignSpan) and the row of
/// its span in the span layout describe the same girder: the one a command changed gives the
/// other its values.
void MatchGirderAndSpan(const ProjectModel& before, ProjectModel& p) {
    const int s = p.m_nCurrentSpan;
    if (s < 1 || s > p.m_nSpans || s >= kMaxSpanSlots) return;
    double& girder = p.m_adSpanGirderLength[s];
    double& padLeft = p.m_adPadOffsetLeft[s];
    double& padRight = p.m_adPadOffsetRight[s];
    if (p.m_dGirderLength != before.m_dGirderLength || p.m_dDesignSpan != before.m_dDesignSpan) {
        // Lengths typed for the girder: its row takes them.
        girder = p.m_dGirderLength;
        const double pads = p.m_dGirderLength - p.m_dDesignSpan;  // ft
        if (std::fabs(padLeft + padRight - pads) > kLengthTol) padLeft = padRight = pads / 2.0;
        return;
    }
    const bool rowChanged =
        s != before.m_nCurrentSpan || girder != before.m_adSpanGirderLength[s] ||
        padLeft != before.m_adPadOffsetLeft[s] || padRight != before.m_adPadOffsetRight[s];
    if (!rowChanged) return;
    // The span layout changed the girder: it takes the row's lengths, and the supports at
    // release keep their distance from its ends.
    const double from = before.m_dGirderLength;  // ft
    p.m_dReleaseSpan =
        before.m_dReleaseSpan == from ? girder : before.m_dReleaseSpan + (girder - from);
    p.m_dGirderLength = girder;
    p.m_dDesignSpan = girder - padLeft - padRight;
}

}  // namespace

std::vector<LayoutFitNote> FitLayoutToGirderLength(PrestressModel& m,
                                                   const GirderLengthChange& change) {
    std::vector<LayoutFitNote> notes;
    if (change.toLength != change.fromLength) {
        FitStirrupZones(m, change, notes);
        FitBars(m.m_adGirderRebarRows, m.m_nGirderRebarRowCount, m.m_aGirderBars,
                m.m_nGirderBarCount, LayoutInput::GirderBars, "girder", change, notes);
        FitBars(m.m_adDeckRebarRows, m.m_nDeckRebarRowCount, m.m_aDeckBars, m.m_nDeckBarCount,
                LayoutInput::DeckBars, "deck", change, notes);
        FitTendons(m, change, notes);
        CheckDebonding(m, change, notes);
    }
    FitDrapePoint(m, change, notes);
    return notes;
}

std::vector<LayoutFitNote> FollowGirderLength(const ProjectModel& before, LengthDependents design) {
    ProjectModel& p = design.project;
    if (p.m_bContinuous != 0) MatchGirderAndSpan(before, p);
    if (p.m_dGirderLength == before.m_dGirderLength && p.m_dDesignSpan == before.m_dDesignSpan)
        return {};
    const GirderLengthChange change{before.m_dGirderLength, p.m_dGirderLength, before.m_dDesignSpan,
                                    p.m_dDesignSpan, p.m_nUnits == kUnitsMetric};
    std::vector<LayoutFitNote> notes = FitLayoutToGirderLength(design.prestress, change);
    CheckHandlingSupports(design.options, change, notes);
    CheckSegments(p, change, notes);
    CheckDiaphragms(design.loads, change, notes);
    return notes;
}

std::string GirderLengthRefusal(const ProjectModel& after,
                                const std::vector<LayoutFitNote>& notes) {
    const GirderLengthChange words{0, 0, 0, 0, after.m_nUnits == kUnitsMetric};
    std::string why = "The girder cannot be made " + Len(after.m_dGirderLength, words) +
                      " long on a design span of " + Len(after.m_dDesignSpan, words) + ":";
    for (const LayoutFitNote& note : notes) why += "\n\n" + note.reason;
    return why;
}

std::optional<std::string> GirderLengthChangeFault(const CKordelDoc& design,
                                                   const ProjectModel& proposed) {
    const ProjectModel& before = design;
    auto after = std::make_unique<DesignInputs>(design);
    static_cast<ProjectModel&>(*after) = proposed;
    const std::vector<LayoutFitNote> notes = FollowGirderLength(before, LengthDependents(*after));
    if (after->m_dGirderLength == before.m_dGirderLength &&
        after->m_dDesignSpan == before.m_dDesignSpan)
        return std::nullopt;
    if (!notes.empty()) return GirderLengthRefusal(*after, notes);
    return DesignAgreementFault(*after, *after, *after, *after, *after, *after);
}

}  // namespace kordel
