// Load-case stresses: the moment of every load case at every station turned into concrete fibre
// stresses on the section that carries that load: the girder at release less its open ducts for
// its own weight then, the girder alone for the loads placed before the deck hardens, a composite
// section for the loads placed after it, with or without the strands transformed into the section
// as the user chose.
#include <algorithm>
#include <optional>

#include "document/kordel_doc.h"
#include "engine/core/fibre_stress.h"
#include "engine/core/prestress_messages.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// The sections that carry the load cases.
enum class SectionGroup {
    ReleaseGirder,  ///< the girder at release less its open ducts: self-weight on the release span
    Girder,         ///< the girder: its self-weight and the non-composite loads
    Deck,           ///< girder with deck: loads on the fresh composite section
    DeadLoad,       ///< girder with deck and overlay: the composite dead loads
    LiveLoad,       ///< girder with deck and overlay: the live loads
};

/// Section case of `group` for each m_nTransformStrandsMode, 0 to 3 (0 "Don't transform
/// strands", 1 "Live load stresses only", 2 "All stresses", 3 "All stresses except live load");
/// for ReleaseGirder the case whose net section carries it.
int SectionCaseOf(SectionGroup group, int mode) {
    static const int kCase[5][4] = {
        // mode 0               1                               2                               3
        {kSectionCaseGirder, kSectionCaseGirder, kSectionCaseRelease, kSectionCaseRelease},
        {kSectionCaseGirder, kSectionCaseGirder, kSectionCaseFinal, kSectionCaseFinal},
        {kSectionCaseDeck, kSectionCaseDeck, kSectionCaseTransformedDeck,
         kSectionCaseTransformedDeck},
        {kSectionCaseOverlay, kSectionCaseOverlay, kSectionCaseTransformedOverlay,
         kSectionCaseOverlay},
        {kSectionCaseOverlay, kSectionCaseTransformedOverlay, kSectionCaseTransformedOverlay,
         kSectionCaseOverlay},
    };
    return kCase[static_cast<int>(group)][mode];
}

/// Fibres that the section of `group` has: the girder bottom and top; the deck top with the deck;
/// the overlay top with the overlay.
int FibreCountOf(SectionGroup group) {
    switch (group) {
        case SectionGroup::ReleaseGirder:
        case SectionGroup::Girder:
            return 2;
        case SectionGroup::Deck:
            return 3;
        case SectionGroup::DeadLoad:
        case SectionGroup::LiveLoad:
            return 4;
    }
    return 2;
}

/// The load case of m_aMoment behind each stress case and the section that carries it. Stress
/// case 15 (the deck shrinkage force) belongs to the prestress stage.
struct StressCaseLoad {
    int stressCase;
    int loadCase;
    SectionGroup group;
};
const StressCaseLoad kStressCaseLoads[] = {
    {kStressGirderRelease, kCaseGirderRelease, SectionGroup::ReleaseGirder},
    {kStressGirder, kCaseGirder, SectionGroup::Girder},  // ReleaseGirder with detailed losses
    {kStressDeck, kCaseDeck, SectionGroup::Girder},
    {kStressOverlay, kCaseOverlay, SectionGroup::Deck},
    {kStressDiaphragms, kCaseDiaphragms, SectionGroup::Girder},
    {kStressOtherNonComposite, kCaseOtherNonComposite, SectionGroup::Girder},
    {kStressBarriers, kCaseBarriers, SectionGroup::Deck},
    {kStressWearingSurface, kCaseWearingSurface, SectionGroup::DeadLoad},
    {kStressOtherComposite, kCaseOtherComposite, SectionGroup::DeadLoad},
    {kStressLiveLoad, kCaseLiveLoad, SectionGroup::LiveLoad},
    {kStressFatigue, kCaseFatigue, SectionGroup::LiveLoad},
    {kStressPedestrian, kCasePedestrian, SectionGroup::LiveLoad},
    {kStressLiveLoadNegative, kCaseLiveLoadNegative, SectionGroup::LiveLoad},
    {kStressRestraintPositive, kCaseRestraintPositive, SectionGroup::DeadLoad},
    {kStressRestraintNegative, kCaseRestraintNegative, SectionGroup::DeadLoad},
    {kStressFatigueNegative, kCaseFatigueNegative, SectionGroup::LiveLoad},
};

}  // namespace

void CKordelDoc::ComputeLoadCaseStresses() {
    PrestressMessages messages;
    int mode = m_nTransformStrandsMode;
    if (mode < kTransformNone || mode > kTransformAllButLiveLoad) {
        messages.Show(
            Format("Load-case stresses: the strand transformation option %d is not "
                   "known; the stresses are computed without transformed strands.",
                   mode));
        mode = kTransformNone;
    }
    // With the detailed losses computed the girder's own weight acts on the section at release.
    const bool detailed = UsesDetailedLosses(m_nLossMethod, m_nLossMode);
    bool missingModulusShown = false;

    for (const StressCaseLoad& load : kStressCaseLoads) {
        const SectionGroup group =
            load.stressCase == kStressGirder && detailed ? SectionGroup::ReleaseGirder : load.group;
        const int sectionCase = SectionCaseOf(group, mode);
        const int fibres = FibreCountOf(group);
        // The ducts stay open until the tendons are grouted, after the release: the girder's
        // weight then stands on the girder less its ducts (a girder with none: the case itself).
        // AASHTO LRFD 6th ed. Art. 5.9.1.4 (net section before the ducts are grouted)
        const bool release = group == SectionGroup::ReleaseGirder;
        const bool net = release && m_bOpenDucts != 0;
        const int netCase = NetSectionCaseOf(sectionCase == kSectionCaseRelease);
        for (int i = 0; i < kStationCount; ++i) {
            double* f = m_aLoadCaseStress[i][load.stressCase];
            // The fibres the section does not have take 0, as every fibre does where there is no
            // moment (whatever its modulus).
            for (int fibre = 0; fibre < kSectionFibreCount; ++fibre) f[fibre] = 0.0;
            const double M = m_aMoment[i][load.loadCase];  // kip-ft
            if (M == 0.0) continue;
            // The moduli of the section's fibres at the station, from the bottom one up.
            const double* moduli =
                net ? m_adNetModulusAtStation[i] + NetModulusSlot(netCase, kFibreGirderBottom)
                    : m_adSectionModulusAtStation[i] +
                          SectionModulusSlot(sectionCase, kFibreGirderBottom);
            for (int fibre = 0; fibre < fibres; ++fibre) {
                const std::optional<double> stress =
                    MomentFibreStress(M, moduli[fibre], fibre == kFibreGirderBottom);
                if (!stress && !missingModulusShown) {
                    // One message for the run, naming the first place where it happens.
                    messages.Show(Format(
                        "Load-case stresses: section case %d%s has no section modulus at fibre %d "
                        "at station %d; the stresses of a moment where a modulus is 0 are taken "
                        "as 0.",
                        sectionCase, release ? " less its open ducts" : "", fibre, i));
                    missingModulusShown = true;
                }
                if (stress) f[fibre] = *stress;
            }
        }
    }
}

}  // namespace kordel
