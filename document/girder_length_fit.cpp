#include "document/girder_length_fit.h"

#include <algorithm>
#include <cmath>

#include "document/rebar_layout.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Lengths closer than this are the same, ft.
constexpr double kLengthTol = 1e-9;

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
        notes.push_back(
            {LayoutInput::StirrupZones,
             Format("The stirrup zones could not follow the new length: the %.2f-ft girder is "
                    "too short for the zones kept from its ends (%.2f ft). They are left as they "
                    "were.",
                    c.toLength, kept)});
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

void FitBars(double (*rows)[kRebarRowValueCount], int rowCount, RebarBar* bars, int barCount,
             LayoutInput input, const char* name, const GirderLengthChange& c,
             std::vector<LayoutFitNote>& notes) {
    for (int r = 0; r < std::clamp(rowCount, 0, kMaxLongitRebarRows); ++r) {
        double* row = rows[r];
        if (!BarFollows(row[kRebarRowStart], row[kRebarRowEnd], c)) {
            notes.push_back(
                {input, Format("Rebar row %d of the %s (%.2f to %.2f ft) could not follow the new "
                               "length: its ends, each kept from the nearer girder end, would "
                               "cross or leave the %.2f-ft girder. It is left where it was.",
                               r + 1, name, row[kRebarRowStart], row[kRebarRowEnd], c.toLength)});
            continue;
        }
        row[kRebarRowStart] = FitBarPoint(row[kRebarRowStart], c);
        row[kRebarRowEnd] = FitBarPoint(row[kRebarRowEnd], c);
    }
    int left = 0;  // bars left where they were
    for (int i = 0; i < std::clamp(barCount, 0, kMaxRebarBars); ++i) {
        RebarBar& bar = bars[i];
        if (!BarFollows(bar.m_adStart[kBarX], bar.m_adEnd[kBarX], c)) {
            ++left;
            continue;
        }
        bar.m_adStart[kBarX] = FitBarPoint(bar.m_adStart[kBarX], c);
        bar.m_adEnd[kBarX] = FitBarPoint(bar.m_adEnd[kBarX], c);
    }
    if (left > 0)
        notes.push_back({input, Format("%d bar%s of the %s's bar list could not follow the new "
                                       "length and %s left where %s.",
                                       left, left == 1 ? "" : "s", name, left == 1 ? "is" : "are",
                                       left == 1 ? "it was" : "they were")});
}

void CheckDebonding(const PrestressModel& m, const GirderLengthChange& c,
                    std::vector<LayoutFitNote>& notes) {
    // End and mid debonding are measured from the ends and from mid-length, so they follow; a
    // strand still bonded somewhere on the old girder may be debonded all along the new one.
    std::string groups;
    int count = 0;
    for (int g = 0; g < std::clamp(m.m_nStrandGroupCount, 0, kMaxStrandGroups); ++g) {
        const double reach =
            m.m_aStrandGroup[g][kGroupDebondEnd] + m.m_aStrandGroup[g][kGroupDebondMid];  // ft
        if (reach > 0.0 && reach < c.fromLength / 2.0 && reach >= c.toLength / 2.0)
            AppendFormat(groups, "%s%d", count++ == 0 ? "" : ", ", g + 1);
    }
    if (!groups.empty())
        notes.push_back(
            {LayoutInput::Debonding,
             Format("The debonding of strand group%s %s could not follow the new length: it "
                    "would cover the whole %.2f-ft girder. It is left as it was.",
                    count == 1 ? "" : "s", groups.c_str(), c.toLength)});
}

void FitDrapePoint(PrestressModel& m, const GirderLengthChange& c,
                   std::vector<LayoutFitNote>& notes) {
    if (m.m_nDrapePointMode != kDrapeByDistance) return;
    const double half = c.toSpan / 2.0;  // ft
    if (!(m.m_dDrapePointDistance > half + kLengthTol)) return;
    if (m.m_nPatternType == kPatternDraped)
        notes.push_back(
            {LayoutInput::DrapePoint,
             Format("The drape point at %.2f ft from the bearing could not follow the new length: "
                    "it lies beyond mid-span of the %.2f-ft span. It is put at mid-span.",
                    m.m_dDrapePointDistance, c.toSpan)});
    m.m_dDrapePointDistance = half;
    m.m_dDrapeFraction = 0.5;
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
        CheckDebonding(m, change, notes);
    }
    FitDrapePoint(m, change, notes);
    return notes;
}

}  // namespace kordel
