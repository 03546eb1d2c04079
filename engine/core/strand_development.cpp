// Strand development at the stations: per strand group (or, in a spliced girder, per segment) the
// developed fraction of the strand area, summed with the group elevations into the developed area
// and its centroid; the post-tensioning tendons are added in full. Also the pattern totals (strand
// count and centroid of a row pattern) and the test for debonded groups.
#include "engine/core/strand_development.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/core/message_units.h"
#include "engine/core/strand_force.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

void ShowDevelopmentMessage(const std::string& text) {
    platform::ShowMessage(text, platform::MsgButtons::Ok);
}

/// The strands of `group` as the messages name them, in `units`: "the 2 strands at 2.00 in"
/// ("the 1 strand at ..."), with their debonding ("..., debonded 10.00 ft at each end and
/// 5.00 ft either side of mid-length").
std::string StrandsText(const StrandGroup& group, const MessageUnits& units) {
    const double dE = group[kGroupDebondEnd];  // ft
    const double dM = group[kGroupDebondMid];  // ft
    std::string text = Format("the %.0f %s at ", group[kGroupStrands],
                              group[kGroupStrands] == 1.0 ? "strand" : "strands") +
                       units.Height(group[kGroupElevationEnd]);
    switch (DebondCaseOf(dE, dM)) {
        case DebondCase::None:
            break;
        case DebondCase::End:
            text += ", debonded " + units.Length(dE) + " at each end";
            break;
        case DebondCase::Mid:
            text += ", debonded " + units.Length(dM) + " either side of mid-length";
            break;
        case DebondCase::Both:
            text += ", debonded " + units.Length(dE) + " at each end and " + units.Length(dM) +
                    " either side of mid-length";
            break;
    }
    return text;
}

}  // namespace

DebondClasses DebondClassesOf(const StrandGroup* groups, int n) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    DebondClasses classes;
    for (int g = 0; g < n; ++g) {
        const std::uint64_t dE = bits(groups[g][kGroupDebondEnd]);
        const std::uint64_t dM = bits(groups[g][kGroupDebondMid]);
        int c = 0;
        while (c < classes.count) {
            const StrandGroup& first = groups[classes.firstGroup[c]];
            if (bits(first[kGroupDebondEnd]) == dE && bits(first[kGroupDebondMid]) == dM) break;
            ++c;
        }
        if (c == classes.count) classes.firstGroup[classes.count++] = g;
        classes.classOf[g] = c;
    }
    return classes;
}

void CKordelDoc::DevelopStrandsAt(double fps, double h, double (&area)[kStationCount],
                                  double (&centroid)[kStationCount]) {
    const double fpe = m_adStrandStressFinal[kFinalStrandStress];  // ksi
    const double db = m_dStrandDiameter;                           // in
    ComputeStrandDevelopment(
        h, m_aStrandGroup, area, centroid, m_dTransferLength, fpe,
        StrandDevelopmentLength(m_dDevLengthFactor, fps, fpe, db),
        StrandDevelopmentLength(kDebondedStrandDevelopmentFactor, fps, fpe, db), fps);
}

void CKordelDoc::ComputeStrandDevelopment(double h, const StrandGroup* groups,
                                          double (&area)[kStationCount],
                                          double (&centroid)[kStationCount], double lt, double fe,
                                          double ld, double ldDebonded, double fps) {
    // A prestress given as one jacking force is developed as one strand at the entered centroids,
    // never debonded, whose area is scaled below to Pj / fpj; the pattern's strands take no part
    // (each of them scaled to the whole force would count it once per strand).
    const bool forceEntry = m_nPretensionEntryMode != kEntryStrandPattern;
    StrandGroup forceResultant;
    forceResultant[kGroupStrands] = 1.0;
    forceResultant[kGroupElevationEnd] = m_dPForceCgEnd;    // in
    forceResultant[kGroupElevationDrape] = m_dPForceCgMid;  // in
    if (forceEntry) groups = &forceResultant;
    const int nGroups = StrandGroupsDeveloped(*this);
    const int nTendons = TendonsInUse(*this);
    const std::span<const double[2]> segments(m_adSegments,
                                              std::clamp(m_nSegments, 0, kMaxSegmentSlots));
    // A one-piece girder is one segment of length G: the drape and the debonding apply. Only a
    // girder of several segments is developed segment by segment.
    const bool segmented = m_nSegments > 1;
    const double As = m_dStrandUnitArea;  // in2
    const double G = m_dGirderLength;     // ft
    const StrandBond bond{lt, ld, ldDebonded, fe, fps};
    const MessageUnits units{m_nUnits == kUnitsMetric};
    const DrapeRuns runs = DrapeRunsOf(*this);

    // A pattern given as a jacking force: every strand stands for that force at the pull stress.
    double scale = 1.0;
    if (forceEntry) {
        const double perStrand = m_dPullFraction * m_dStrandFpu * As;  // kip
        if (perStrand != 0.0) {
            scale = m_dPForceJacking / perStrand;
        } else {
            ShowDevelopmentMessage(
                "The jacking force of " + units.Force(m_dPForceJacking) +
                " cannot be turned into a strand area: the strand pull fraction (" +
                Format("%.3f", m_dPullFraction) + "), fpu (" + units.Stress(m_dStrandFpu) +
                ") or the strand area (" + units.StrandArea(As) +
                ") is 0. One strand at the entered centroids is taken in its place.");
        }
    }

    // Profile length of each tendon; a profile of zero length has no parabola and is taken at
    // its end elevation.
    double tendonLength[kMaxTendons] = {};  // ft
    for (int t = 0; t < nTendons; ++t) {
        const auto& p = m_aTendons[t].m_adProfile;
        tendonLength[t] = p[kProfileEnd][kProfileX] - p[kProfileStart][kProfileX];
        if (tendonLength[t] == 0.0) {
            ShowDevelopmentMessage(
                Format("Post-tensioning tendon %d has a profile of zero length (it starts and "
                       "ends at ",
                       t + 1) +
                units.Length(p[kProfileStart][kProfileX]) +
                "): it is taken at its end elevation, " +
                units.Height(p[kProfileStart][kProfileCg] +
                             static_cast<double>(m_aTendons[t].m_fZ)) +
                ", along the whole girder.");
        }
    }

    // Every tendon record starts cleared; only those that a call has written can hold values.
    m_nTendonRecordsUsed =
        std::clamp(std::max(m_nTendonRecordsUsed, nTendons), 0, kTendonDevelopmentRecords);
    for (int t = 0; t < m_nTendonRecordsUsed; ++t) {
        StrandDevelopment& rec = m_aTendonDevelopment[t];
        rec[kDevStrandCount] = 0.0;
        for (int i = 0; i < kStationCount; ++i) {
            rec[kDevElevation + i] = 0.0;
            rec[kDevArea + i] = 0.0;
            rec[kDevStress + i] = 0.0;
        }
    }

    // Groups that debond alike develop alike: each class's stress is computed once a station.
    const DebondClasses classes = DebondClassesOf(groups, nGroups);
    double classStress[kMaxStrandGroups];    // ksi
    bool classOnGirder[kMaxStrandGroups];    // the station lies on the girder
    double classFraction[kMaxStrandGroups];  // developed fraction, when fps is not 0

    // The strands of each group, written once: every station of the group's record is written
    // below.
    for (int g = 0; g < nGroups; ++g)
        m_aStrandRowDevelopment[g][kDevStrandCount] = groups[g][kGroupStrands];

    double F = 0.0;  // developed fraction; carried over where a position has none
    bool fpsZeroShown = false;
    bool offGirderShown = false;
    for (int i = 0; i < kStationCount; ++i) {
        const double x = m_adStationX[i] + m_dEndDistance;  // ft from the left girder end
        double Aps = 0.0;                                   // in2
        double moment = 0.0;                                // in3

        // Every group of a girder of one piece developed by its class's fraction, as at every
        // station on the girder where a fully developed strand's stress is not 0.
        bool plain = fps != 0.0;
        if (segmented) {
            // Each segment end is a bond start or end over the development length; a closure
            // pour carries practically nothing. The segments run from one girder end to the
            // other: only a section off the girder has no fraction.
            const std::optional<double> f = SegmentedStrandFraction(x, segments, G, ld);
            if (f) {
                F = *f;
            } else if (!offGirderShown) {
                ShowDevelopmentMessage(
                    "The section " + units.Length(x) +
                    " from the left girder end lies off the girder, which is " + units.Length(G) +
                    " long: the strands there are taken as developed as at the section before.");
                offGirderShown = true;
            }
        } else {
            for (int c = 0; c < classes.count; ++c) {
                const StrandGroup& first = groups[classes.firstGroup[c]];
                classStress[c] = 0.0;
                classOnGirder[c] = DevelopedStrandStress(
                    x, G, first[kGroupDebondEnd], first[kGroupDebondMid], bond, classStress[c]);
                if (fps != 0.0) classFraction[c] = classStress[c] / fps;
                plain = plain && classOnGirder[c];
            }
        }

        // Group g at fraction Fg at elevation y, where `developed` (else nothing of it at the
        // station): its area Fg n As, with its stress and elevation, where it lies within h.
        const auto place = [&](int g, double Fg, bool developed, double y) {
            double* rec = m_aStrandRowDevelopment[g].m_adValue;
            if (developed && y <= h) {
                const double a = Fg * groups[g][kGroupStrands] * As;  // in2
                Aps += a;
                moment += a * y;
                rec[kDevArea + i] = a;
                rec[kDevStress + i] = Fg * fe;
                rec[kDevElevation + i] = y;
            } else {
                rec[kDevArea + i] = rec[kDevStress + i] = rec[kDevElevation + i] = 0.0;
            }
        };
        // The elevation of a group at the station, draped along a girder of one piece.
        const auto draped = [&](const StrandGroup& grp) {
            return DrapedStrandElevation(x, G, runs, grp[kGroupElevationEnd],
                                         grp[kGroupElevationDrape]);
        };

        if (segmented) {
            // The segments' fraction, also where it is 0, at the groups' end elevations.
            for (int g = 0; g < nGroups; ++g) place(g, F, true, groups[g][kGroupElevationEnd]);
        } else if (plain) {
            // A girder of one piece places no group of fraction 0.
            for (int g = 0; g < nGroups; ++g) {
                const double Fg = classFraction[classes.classOf[g]];
                const bool developed = Fg != 0.0;
                place(g, Fg, developed, developed ? draped(groups[g]) : 0.0);
            }
            if (nGroups > 0) F = classFraction[classes.classOf[nGroups - 1]];
        } else {
            for (int g = 0; g < nGroups; ++g) {
                const StrandGroup& grp = groups[g];
                const int c = classes.classOf[g];
                if (!classOnGirder[c]) {
                    ShowDevelopmentMessage(
                        "The section " + units.Length(x) +
                        " from the left girder end lies off the girder, which is " +
                        units.Length(G) + " long: " + StrandsText(grp, units) +
                        (grp[kGroupStrands] == 1.0 ? " is" : " are") +
                        " taken there as developed as the strands before them.");
                } else if (fps != 0.0) {
                    F = classFraction[c];
                } else {
                    if (!fpsZeroShown) {
                        // 0 (fps == 0 here) in the unit the design shows.
                        ShowDevelopmentMessage(
                            Format("The stress of a fully developed strand (fpu, or fps where "
                                   "the strength is computed) is 0 %s: the strands are taken as "
                                   "undeveloped, with no area at any section.",
                                   units.StressUnit()));
                        fpsZeroShown = true;
                    }
                    F = 0.0;
                }
                place(g, F, F != 0.0, F != 0.0 ? draped(grp) : 0.0);
            }
        }

        // A station with no developed strand below h has no centroid: 0, whatever a call before
        // left in the array.
        area[i] = Aps;
        centroid[i] = Aps != 0.0 ? moment / Aps : 0.0;
        if (scale != 1.0) {
            area[i] *= scale;
            if (nGroups > 0) m_aStrandRowDevelopment[0][kDevArea + i] *= scale;
        }

        if (nTendons == 0) continue;
        double At = 0.0;  // in2
        double Mt = 0.0;  // in3
        for (int t = 0; t < nTendons; ++t) {
            const PostTensioningTendon& tendon = m_aTendons[t];
            const auto& p = tendon.m_adProfile;
            const double cgEnd = p[kProfileStart][kProfileCg];
            const double cgMid = p[kProfileVertex][kProfileCg];
            const double Z = static_cast<double>(tendon.m_fZ);
            const double Lt = tendonLength[t];
            const double yt =
                Lt != 0.0
                    ? cgMid + 4.0 * (cgEnd - cgMid) * (x - Lt / 2.0) * (x - Lt / 2.0) / (Lt * Lt) +
                          Z
                    : cgEnd + Z;  // in
            StrandDevelopment& rec = m_aTendonDevelopment[t];
            rec[kDevStrandCount] = tendon.m_nStrands;
            if (yt <= h) {
                const double a = static_cast<double>(m_afTendonArea[t]);
                At += a;
                Mt += a * yt;
                rec[kDevArea + i] = a;
                rec[kDevStress + i] = fe;
                rec[kDevElevation + i] = yt;
            }
        }
        const double yT = At > 0.0 ? Mt / At : 0.0;
        const double total = area[i] + At;
        centroid[i] = total != 0.0 ? (At * yT + area[i] * centroid[i]) / total : 0.0;
        area[i] = total;
    }
}

int CKordelDoc::HasDebonding(const StrandGroup* groups, int k) const {
    const int value = k + 2;
    if (value < 0 || value >= kStrandGroupValueCount) return 0;
    const int n = std::clamp(m_nStrandGroupCount, 0, kMaxStrandGroups);
    for (int g = 0; g < n; ++g) {
        if (groups[g][value] > 0.0) return 1;
    }
    return 0;
}

void CKordelDoc::GetStrandCountAndCentroid(const StrandPatternRow* rows, int& count,
                                           double& centroid) const {
    CountPatternStrands(rows, m_nTemplateRowCount, count, centroid);
}

}  // namespace kordel
