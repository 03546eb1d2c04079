// Detensioning of a pretensioned girder: the strands are cut one strand group at a time in the
// user's cutting order, and after each cut the concrete stresses at the bottom and top of the
// girder are computed at the critical sections near its ends. Each group already cut acts with
// its jacking stress less the relaxation before transfer and less its share of the elastic
// shortening (growing with the strands cut so far); the girder carries its own weight on its two
// ends from the first cut on.
#include "engine/core/detensioning.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "document/kordel_doc.h"
#include "engine/core/aashto_losses.h"
#include "engine/core/aashto_section.h"
#include "engine/core/fibre_stress.h"
#include "engine/core/handling_statics.h"
#include "engine/core/prestress_messages.h"
#include "engine/core/strand_development.h"
#include "engine/core/strand_force.h"

namespace kordel {
namespace {

/// Section values at one critical section.
struct DetensionSection {
    double A = 0;   ///< area, in2
    double yb = 0;  ///< centroid above the girder bottom, in
    double Sb = 0;  ///< bottom section modulus, in3; 0 when yb is 0
    double St = 0;  ///< top section modulus, in3; 0 when h - yb is 0
    double M = 0;   ///< self-weight moment, kip-ft, sagging positive
};

}  // namespace

bool IsValidCuttingOrder(const int* order, int count) {
    std::vector<bool> seen(static_cast<std::size_t>(std::max(count, 0)) + 1, false);
    for (int p = 0; p < count; ++p) {
        const int g = order[p];
        if (g < 1 || g > count || seen[g]) return false;
        seen[g] = true;
    }
    return true;
}

void CuttingOrderOf(const int* order, int count, int* used) {
    const bool valid = IsValidCuttingOrder(order, count);
    for (int p = 0; p < count; ++p) used[p] = valid ? order[p] : p + 1;
}

std::vector<double> DetensionSections(const StrandGroup* groups, int count, double Lg, double Lt,
                                      int maxSections) {
    std::vector<double> x = {Lt};
    const auto add = [&](double position) {
        if (static_cast<int>(x.size()) >= maxSections) return;
        if (std::find(x.begin(), x.end(), position) == x.end()) x.push_back(position);
    };
    for (int g = 0; g < count && static_cast<int>(x.size()) < maxSections; ++g) {
        const double dE = groups[g][kGroupDebondEnd];
        const double dM = groups[g][kGroupDebondMid];
        // The group's bond on the left half runs from dE to Lg/2 - dM (to Lg - dE where it is
        // bonded across mid-length). A bond shorter than two transfer lengths never reaches full
        // force: its force is greatest at the bond's middle, which is then the section, and
        // never a point off the bond (or off the girder) that the ramps would give.
        const double start = dE;
        const double end = dM > 0.0 ? Lg / 2.0 - dM : Lg - dE;
        const double middle = (start + end) / 2.0;
        if (dE > 0.0) add(std::min(start + Lt, middle));
        if (dM > 0.0) add(std::max(end - Lt, middle));
    }
    std::stable_sort(x.begin(), x.end());
    return x;
}

namespace {

/// The relaxation before transfer and the elastic shortening of the whole pattern, ksi, as the
/// loss method gives them; with specified losses the release loss stands for the shortening.
struct ReleaseLosses {
    double RE = 0;
    double ES = 0;
};

ReleaseLosses ReleaseLossesOf(const CKordelDoc& d) {
    ReleaseLosses r;
    if (d.m_nLossMode != kLossesComputed) {
        r.ES = d.m_adTotalLoss[kTotalLossRelease];
        return r;
    }
    switch (d.m_nLossMethod) {
        case kLossStandardSpecs:
        case kLossLrfd3rd:
            r.RE = d.m_adLossRelaxation[kRelaxationBeforeTransfer];
            r.ES = d.m_adLossElasticShortening[kElasticLoss];
            break;
        case kLossLrfd6thDetailed:
            r.ES = d.m_adLossApprox[kApproxDetailedEs];
            break;
        case kLossLrfd6thApproximate:
            r.ES = d.m_adLossElasticShortening[kElasticLoss];
            break;
        default:
            break;
    }
    return r;
}

/// The girder's own weight on supports at its two ends (handling load group 0), with the extra
/// weight of its end blocks.
void PutGirderWeightOnEnds(CKordelDoc& d) {
    const double Lg = d.m_dGirderLength;  // ft
    std::fill(std::begin(d.m_aHandlingDistLoad), std::end(d.m_aHandlingDistLoad),
              HandlingDistLoad{});
    std::fill(std::begin(d.m_aHandlingPointLoad), std::end(d.m_aHandlingPointLoad),
              HandlingPointLoad{});
    d.m_nHandlingPointLoads = 0;
    d.m_nHandlingDistLoads = 0;
    d.m_aHandlingDistLoad[d.m_nHandlingDistLoads++] = {0, d.m_dBeamWeight, d.m_dBeamWeight, 0.0,
                                                       Lg};
    if (d.m_bIncludeEndBlocks == 1) {
        double A0 = 0, yb0 = 0, I0 = 0, bw0 = 0;
        d.GetStationSectionProps(0, 0, A0, yb0, I0, bw0);
        const double w =
            d.m_dSelfWeightMultiplier * d.m_dBeamDensity * (A0 - d.m_dSectionArea) / 144.0;  // klf
        d.m_aHandlingDistLoad[d.m_nHandlingDistLoads++] = {0, w, w, 0.0, d.m_dEndBlockLength};
        d.m_aHandlingDistLoad[d.m_nHandlingDistLoads++] = {0, w, w, Lg - d.m_dEndBlockLength, Lg};
    }
}

/// The section values and self-weight moment at the critical section `x` ft from the left end.
DetensionSection DetensionSectionAt(CKordelDoc& d, double x) {
    DetensionSection sec;
    double I = 0, bw = 0;
    d.GetEndZoneSectionProps(x, sec.A, sec.yb, I, bw);
    sec.Sb = SectionModulus(I, sec.yb).value_or(0.0);
    sec.St = SectionModulus(I, d.m_dSectionHeight - sec.yb).value_or(0.0);
    double V = 0, V2 = 0, R4 = 0, R5 = 0;
    d.ComputeHandlingEffects(x, 0, 0, 0.0, d.m_dGirderLength, sec.M, V, V2, R4, R5);
    return sec;
}

/// The elevation and bonded fraction of the group cut `p`-th at every critical section.
void StoreCutGroup(CKordelDoc& d, int p, const StrandGroup& g, const std::vector<double>& x,
                   PrestressMessages& messages) {
    const double Lg = d.m_dGirderLength;    // ft
    const double Lt = d.m_dTransferLength;  // ft
    const DrapeRuns runs = DrapeRunsOf(d);
    const double dE = g[kGroupDebondEnd], dM = g[kGroupDebondMid];
    for (int i = 0; i < d.m_nDetensionSections; ++i) {
        const std::optional<double> bonded = BondedStrandFraction(x[i], Lg, Lt, dE, dM);
        if (!bonded) messages.Show(OffGirderMessage(DebondCaseOf(dE, dM)));
        const double f = bonded.value_or(0.0);
        const double y = f == 0.0 ? 0.0
                                  : DrapedStrandElevation(x[i], Lg, runs, g[kGroupElevationEnd],
                                                          g[kGroupElevationDrape]);
        d.m_aDetensionStress[kDetensionElevation][p][i] = y;
        d.m_aDetensionStress[kDetensionBondedFraction][p][i] = f;
    }
    d.m_adDetensionStrandCount[p] = g[kGroupStrands];
    d.m_adDetensionPullFraction[p] = g[kGroupPullFraction];
}

/// The fibre stresses at every critical section after the `p`-th cut: every group cut so far at
/// its stress after the relaxation and the elastic shortening of the strands cut so far (`es`,
/// ksi), with the self-weight moment. A section of no area or no section modulus has no stress:
/// not a number, which the girder's invariants refuse (girder_invariants.h), never a 0 printed as
/// a result.
void StoreStressesAfterCut(CKordelDoc& d, int p, const DetensionSection* sections, double RE,
                           double es) {
    const double Ap = d.m_dStrandUnitArea;  // in2
    const auto fibre = [](std::optional<double> f) {
        return f.value_or(std::numeric_limits<double>::quiet_NaN());
    };
    for (int i = 0; i < d.m_nDetensionSections; ++i) {
        const DetensionSection& sec = sections[i];
        double sb = 0.0, st = 0.0;
        for (int q = 0; q <= p; ++q) {
            const double F = StrandGroupForceAtRelease(
                d.m_aDetensionStress[kDetensionBondedFraction][q][i], d.m_adDetensionStrandCount[q],
                d.m_adDetensionPullFraction[q] * d.m_dStrandFpu, RE, es, Ap);
            const double e = sec.yb - d.m_aDetensionStress[kDetensionElevation][q][i];
            sb += fibre(PrestressFibreStress(F, sec.A, e, sec.Sb, true));
            st += fibre(PrestressFibreStress(F, sec.A, e, sec.St, false));
        }
        d.m_aDetensionStress[kDetensionBottom][p][i] =
            sb + fibre(MomentFibreStress(sec.M, sec.Sb, true));
        d.m_aDetensionStress[kDetensionTop][p][i] =
            st + fibre(MomentFibreStress(sec.M, sec.St, false));
    }
}

}  // namespace

void CKordelDoc::CheckDetensioning() {
    if (m_nPrestressType == kPostTensioned || m_nPretensionEntryMode == kEntryPrestressForce)
        return;

    PrestressMessages messages;
    const int nGroups = std::clamp(m_nStrandGroupCount, 0, kMaxStrandGroups);
    CuttingOrderOf(m_anDetensionOrder, nGroups, m_anDetensionCutOrder);

    // Critical sections.
    const std::vector<double> x = DetensionSections(m_aStrandGroup, nGroups, m_dGirderLength,
                                                    m_dTransferLength, kMaxDetensionSections);
    m_nDetensionSections = static_cast<int>(x.size());
    std::copy(x.begin(), x.end(), m_adDetensionSection);

    PutGirderWeightOnEnds(*this);
    DetensionSection sections[kMaxDetensionSections];
    for (int i = 0; i < m_nDetensionSections; ++i) sections[i] = DetensionSectionAt(*this, x[i]);

    const ReleaseLosses losses = ReleaseLossesOf(*this);
    const double N = m_nStrandCount;  // strands of the whole pattern
    if (N <= 0 && nGroups > 0) {
        messages.Show(
            "Detensioning: the pattern's strand count is 0 while strand groups exist; the elastic "
            "shortening of the strands cut is taken as 0.");
    }
    double Ncut = 0.0;
    for (int p = 0; p < nGroups; ++p) {
        const StrandGroup& g = m_aStrandGroup[m_anDetensionCutOrder[p] - 1];
        Ncut += g[kGroupStrands];
        StoreCutGroup(*this, p, g, x, messages);
        const double es = ElasticShorteningOfStrandsCut(losses.ES, Ncut, N);  // ksi
        StoreStressesAfterCut(*this, p, sections, losses.RE, es);
    }
}

}  // namespace kordel
