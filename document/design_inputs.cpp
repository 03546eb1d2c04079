/*
 * Copies back into `after` the members the analysis may rewrite, one member at a time. Each mode
 * test reads `before`, so a step that changed a mode is still judged by the setting the design had
 * before that step.
 */
#include "document/design_inputs.h"

#include "document/fields_in_use.h"

namespace kordel {

void KeepDerivedInputs(DesignInputs& after, const DesignInputs& before) {
    // Plain assignment for any member type: numbers, texts and array elements alike.
    auto keep = [](auto& member, const auto& was) { member = was; };
    // The span counters and the slot 1 entries are kept only for a simple span; a continuous
    // design's span values pass through as the step left them.
    if (before.m_bContinuous == 0) {
        keep(after.m_nSpans, before.m_nSpans);
        keep(after.m_nCurrentSpan, before.m_nCurrentSpan);
        keep(after.m_adSpanLength[1], before.m_adSpanLength[1]);
        keep(after.m_adSpanGirderLength[1], before.m_adSpanGirderLength[1]);
        keep(after.m_adGirderOffsetLeft[1], before.m_adGirderOffsetLeft[1]);
        keep(after.m_adPadOffsetLeft[1], before.m_adPadOffsetLeft[1]);
        keep(after.m_adPadOffsetRight[1], before.m_adPadOffsetRight[1]);
    }
    keep(after.m_dDrapePointDistance, before.m_dDrapePointDistance);
    keep(after.m_dDrapeFraction, before.m_dDrapeFraction);
    keep(after.m_strSuperstructureType, before.m_strSuperstructureType);
    for (double SectionModel::*weakAxis :
         {&SectionModel::m_dOutlineWidth, &SectionModel::m_dSectionXbar}) {
        // Kept while the old value is 1 or less, and also when it is NaN, since the negated
        // comparison is then true; 0.5 is kept, 42 is not.
        if (!(before.*weakAxis > 1.0)) keep(after.*weakAxis, before.*weakAxis);
    }
    keep(after.m_dSectionIyy, before.m_dSectionIyy);
    if (before.m_nEcMethod != kEcSpecified) {
        keep(after.m_dBeamEc, before.m_dBeamEc);
        keep(after.m_dBeamEci, before.m_dBeamEci);
        keep(after.m_dDeckEc, before.m_dDeckEc);
    }
    if (before.m_nDeckVolumeToSurfaceMode != kDeckVolumeToSurfaceEntered)
        keep(after.m_dDeckVolumeToSurface, before.m_dDeckVolumeToSurface);
    if (before.m_nBarrierLoadMode == kLoadVariable)
        keep(after.m_dBarrierLoad, before.m_dBarrierLoad);
    if (before.m_nFwsLoadMode == kLoadVariable)
        keep(after.m_dWearingSurfaceLoad, before.m_dWearingSurfaceLoad);
    if (before.m_nPretensionEntryMode != kEntryStrandPattern) {
        keep(after.m_dStrandCgEnd, before.m_dStrandCgEnd);
        keep(after.m_dStrandCgMid, before.m_dStrandCgMid);
    }
    for (int k : {kDebondedStrands, kDebondedPercent})
        keep(after.m_adDebondSummary[k], before.m_adDebondSummary[k]);
    // The values the design derives from its inputs (DeriveStoredValues): the stirrup zones'
    // ends and a symmetric pattern's right half, the bar rows' areas, the labels.
    keep(after.m_strGirderLocation, before.m_strGirderLocation);
    keep(after.m_strDiaphragmAtQuarter, before.m_strDiaphragmAtQuarter);
    keep(after.m_strDiaphragmAtThird, before.m_strDiaphragmAtThird);
    keep(after.m_strDiaphragmAtHalf, before.m_strDiaphragmAtHalf);
    for (int z = 0; z < kMaxStirrupZones; ++z) {
        // With 6 mirrored zones, 6 / 2 = 3 puts zones 3 and up wholly back; with 7 zones it is
        // again 3 and up, so the middle zone is among them. Every other zone gets back only its
        // end.
        const bool mirrored = MirroredStirrupZones(before) && z >= before.m_nStirrupZoneCount / 2;
        for (int v = 0; v < kStirrupZoneValueCount; ++v) {
            if (v == kZoneEnd || mirrored)
                keep(after.m_adStirrupZones[z][v], before.m_adStirrupZones[z][v]);
        }
    }
    // Only the area of each bar row is kept, over every row slot and not just the rows in use.
    for (int r = 0; r < kMaxLongitRebarRows; ++r) {
        keep(after.m_adGirderRebarRows[r][kRebarRowArea],
             before.m_adGirderRebarRows[r][kRebarRowArea]);
        keep(after.m_adDeckRebarRows[r][kRebarRowArea], before.m_adDeckRebarRows[r][kRebarRowArea]);
    }
}

}  // namespace kordel
