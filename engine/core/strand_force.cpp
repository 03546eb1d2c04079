// Strand force reduction at the girder ends: the pretensioning force anchored in the concrete at
// every station before any loss (each strand group builds up its force over the transfer length
// from where its bond begins, carries nothing where it is debonded, and follows its drape), the
// elevation of that force and the strand eccentricities of the release and service sections. A
// girder of several segments is taken segment by segment: each segment end is a transfer zone and
// the closure pours carry practically nothing.
#include "engine/core/strand_force.h"

#include <algorithm>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/core/message_units.h"
#include "engine/core/prestress_messages.h"
#include "engine/core/strand_development.h"

namespace kordel {

const char* OffGirderMessage(DebondCase c) {
    switch (c) {
        case DebondCase::Both:
            return "Error in debonding strand force reduction routine.";
        case DebondCase::Mid:
            return "Error in strand force reduction routine. Code:mid.";
        case DebondCase::End:
        case DebondCase::None:
            break;
    }
    return "Error in strand force reduction routine. Code:none.";
}

void SetSteelEccentricities(const double (&yb)[kSectionCaseCount], double cg, bool transformed,
                            bool detailed, double (&e)[kEccentricityStateCount]) {
    if (transformed) {
        e[kEccentricityRelease] = yb[kSectionCaseRelease] - cg;
        e[kEccentricityService] = (detailed ? yb[kSectionCaseRelease] : yb[kSectionCaseFinal]) - cg;
    } else {
        e[kEccentricityRelease] = yb[kSectionCaseGirder] - cg;
        e[kEccentricityService] = yb[kSectionCaseGirder] - cg;
    }
}

DrapeRuns DrapeRunsOf(const CKordelDoc& d) {
    const double x104 = d.m_adStationX[kStationLeftDrape];  // ft from the left bearing
    return {x104 + d.m_dEndDistance, x104 + d.m_dEndDistanceRight};
}

double JackingForceActing(const CKordelDoc& d, int station) {
    if (d.m_nPretensionEntryMode != kEntryStrandPattern) return d.m_dPForceJacking;
    return d.m_adJackingForceAtStation[station];
}

void CKordelDoc::ComputeStrandForceReduction() {
    PrestressMessages messages;
    const MessageUnits units{m_nUnits == kUnitsMetric};
    bool offGirderShown = false;  // the section off the girder is named once a run
    // A girder of one piece (m_nSegments 1, or a count that names no segments) takes the drape and
    // the debonding; only a girder of several segments is taken segment by segment.
    const bool segmented = m_nSegments > 1;
    const std::span<const double[2]> segments(m_adSegments,
                                              std::clamp(m_nSegments, 0, kMaxSegmentSlots));
    const double Lg = m_dGirderLength;    // ft
    const double Lt = m_dTransferLength;  // ft
    const DrapeRuns runs = DrapeRunsOf(*this);
    // A prestress given as one jacking force is one resultant at the entered centroids (at the
    // girder end and at midspan, draped between them like a strand), bonded from the girder ends
    // and never debonded. Whatever the strand pattern still holds takes no part: summing the force
    // once per pattern strand would multiply it by the strand count and put it at the pattern's
    // centroid. The losses and the stresses read Pj as the whole force, so must this stage.
    const bool forceEntry = m_nPretensionEntryMode != kEntryStrandPattern;
    StrandGroup forceResultant;
    forceResultant[kGroupStrands] = 1.0;
    forceResultant[kGroupElevationEnd] = m_dPForceCgEnd;    // in
    forceResultant[kGroupElevationDrape] = m_dPForceCgMid;  // in
    const StrandGroup* groups = forceEntry ? &forceResultant : m_aStrandGroup;
    const int nGroups = StrandGroupsDeveloped(*this);
    // The reports and the drape-dependent checks (the drape angle, the hold-down force, Vp of the
    // shear check, the splitting zone) print and use these centroids, so they are those of the
    // prestress analysed: the entered ones of a jacking force, else those of the strand pattern,
    // whoever changed the pattern last (a dialog, a design tool, a file).
    // The losses and the effective prestress that follow take Aps from the strands analysed,
    // those of the groups, as the strand summary counts them: not a count a dialog or a file
    // left from the rows, which holds strands the template had no place for too.
    m_nStrandCount = StrandsInGroups(m_aStrandGroup, m_nStrandGroupCount);
    if (forceEntry) {
        m_dStrandCgEnd = m_dPForceCgEnd;
        m_dStrandCgMid = m_dPForceCgMid;
    } else {
        int count = 0;
        GetStrandCountAndCentroid(m_aEndRows, count, m_dStrandCgEnd);
        GetStrandCountAndCentroid(m_aDrapeRows, count, m_dStrandCgMid);
    }

    m_anDebondFlags[kDebondFlagEnd] = segmented || forceEntry ? 0 : HasDebonding(m_aStrandGroup, 1);
    m_anDebondFlags[kDebondFlagMid] = segmented || forceEntry ? 0 : HasDebonding(m_aStrandGroup, 2);

    const bool transformed = TransformsStrandsForDeadLoads(m_nTransformStrandsMode);
    const bool detailed = UsesDetailedLosses(m_nLossMethod, m_nLossMode);

    // Groups that debond alike are bonded alike: each class's fraction is computed once a station.
    const DebondClasses classes = DebondClassesOf(groups, nGroups);
    std::optional<double> classBonded[kMaxStrandGroups];

    for (int i = 0; i < kStationCount; ++i) {
        const double x = m_adStationX[i] + m_dEndDistance;  // ft from the left girder end
        double F = 0.0;                                     // kip
        double M = 0.0;                                     // kip-in about the girder bottom

        double segmentFraction = 0.0;
        if (segmented) {
            // The segments run from one girder end to the other: only a station off the girder
            // has no fraction.
            const std::optional<double> f = SegmentedStrandFraction(x, segments, Lg, Lt);
            if (!f && !offGirderShown) {
                messages.Show("The section " + units.Length(x) +
                              " from the left girder end lies off the girder, which is " +
                              units.Length(Lg) +
                              " long: the strands carry no force there. Check the girder length "
                              "against the design span.");
                offGirderShown = true;
            }
            segmentFraction = f.value_or(0.0);
        } else {
            for (int c = 0; c < classes.count; ++c) {
                const StrandGroup& first = groups[classes.firstGroup[c]];
                classBonded[c] =
                    BondedStrandFraction(x, Lg, Lt, first[kGroupDebondEnd], first[kGroupDebondMid]);
            }
        }

        for (int g = 0; g < nGroups; ++g) {
            const StrandGroup& group = groups[g];
            const double n = group[kGroupStrands];
            // Force of one strand at jacking stress, kip.
            const double P1 = forceEntry
                                  ? m_dPForceJacking
                                  : group[kGroupPullFraction] * m_dStrandUnitArea * m_dStrandFpu;
            double f = segmentFraction;
            double y = group[kGroupElevationEnd];  // in
            if (!segmented) {
                const std::optional<double>& bonded = classBonded[classes.classOf[g]];
                if (!bonded)
                    messages.Show(OffGirderMessage(
                        DebondCaseOf(group[kGroupDebondEnd], group[kGroupDebondMid])));
                f = bonded.value_or(0.0);
                if (f == 0.0) continue;
                y = DrapedStrandElevation(x, Lg, runs, group[kGroupElevationEnd],
                                          group[kGroupElevationDrape]);
            }
            F += f * P1 * n;
            M += f * P1 * n * y;
        }

        m_adJackingForceAtStation[i] = F;
        const double cg = F != 0.0 ? M / F : 0.0;  // in
        m_adStrandCgAtStation[i] = cg;

        SetSteelEccentricities(m_adCentroidAtStation[i], cg, transformed, detailed,
                               m_adStrandEccentricity[i]);
    }
}

}  // namespace kordel
