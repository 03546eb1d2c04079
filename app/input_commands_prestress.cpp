// The pretensioning commands of the main frame: Input/Prestressing (Pretensioning), and the two
// commands of the level-by-level strand pattern editor that no menu carries: the preliminary
// strand design followed by the editor, and the editor alone.
#include <algorithm>

#include "app/input_commands.h"
#include "app/kordel_app.h"
#include "app/main_frame.h"
#include "dialogs/prestress/design_tools_at_work.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_pattern_edit.h"
#include "document/design_inputs.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "document/strand_pattern_reset.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"
#include "engine/checks/strand_design.h"
#include "platform/host.h"
#include "platform/ui/toolkit.h"
#include "resources/resource_ids.h"

namespace kordel {

using namespace platform::ui;

void CMainFrame::RegisterPretensioningCommands() {
    m_commands.On(ID_INPUT_PRETENSIONING, [this] { OnInputPretensioning(); });
    m_commands.On(ID_INPUT_PRELIM_STRAND_DESIGN, [this] { OnInputPrelimStrandDesign(); });
    m_commands.On(ID_INPUT_STRAND_PATTERN, [this] { OnInputStrandPattern(); });
}

void CMainFrame::OnInputPretensioning() {
    CStrandPatDlgV3 dlg;
    CKordelDoc* design = ActiveDesign();
    if (!design) return;
    // "Design..." writes its proposal (and the template it was made on) into the design while
    // the dialog is open: Cancel puts the design back as it was.
    const auto before = std::make_unique<DesignInputs>(*design);
    const UnitExchange units(design->m_nUnits);
    dlg.m_onDesigned = [this] { RepaintDesign(); };
    const bool ok = RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            dlg.m_pDoc = &doc;
            dlg.m_nEntryMode = doc.m_nPretensionEntryMode;
            dlg.m_dPjack = units.In(doc.m_dPForceJacking, ConvertKipsKilonewtons);
            dlg.m_dPForceCgEnd = units.In(doc.m_dPForceCgEnd, ConvertInchesMeters);
            dlg.m_dPForceCgMid = units.In(doc.m_dPForceCgMid, ConvertInchesMeters);
            dlg.m_dBalancePull = doc.m_dPullFraction;
            dlg.m_dTopPull = doc.m_dTopPullFraction;
            dlg.m_nStrandKind = doc.m_nStrandKind;
            dlg.m_nPatternType = doc.m_nPatternType;
            dlg.m_dDrapeFraction = doc.m_dDrapeFraction;
            dlg.m_nDrapePointMode = doc.m_nDrapePointMode;
            dlg.m_dDrapeDistance = doc.m_dDrapePointDistance;
            for (int r = 0; r < kMaxPatternRows; ++r) {
                dlg.m_aEndRows[r] = PatternRowIn(units, doc.m_aEndRows[r]);
                dlg.m_aDrapeRows[r] = PatternRowIn(units, doc.m_aDrapeRows[r]);
                TemplateRowIn(units, doc.m_adStrandTemplate[r], dlg.m_adTemplate[r]);
            }
            dlg.m_bHasDraped = doc.m_nDrapedStrandRows;
            dlg.m_nRowCount = doc.m_nTemplateRowCount;
            dlg.m_nTemplateLayout = doc.m_nTemplateLayout;
            dlg.m_nColumnCount = doc.m_nTemplateColumnCount;
            dlg.m_nStrandCount = doc.m_nStrandCount;
            dlg.m_dCgEnd = units.In(doc.m_dStrandCgEnd, ConvertInchesMeters);
            dlg.m_dCgDrape = units.In(doc.m_dStrandCgMid, ConvertInchesMeters);
            dlg.m_dTotalLength =
                units.In(doc.m_adGirderTotals[kTotalStrandLength], ConvertFeetMeters);
            dlg.m_nGroupCount = doc.m_nStrandGroupCount;
            std::copy(std::begin(doc.m_aStrandGroup), std::end(doc.m_aStrandGroup), dlg.m_aGroups);
            dlg.m_nTopPullStrandCount = doc.m_nTopPullStrandCount;
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_nPrestressType = doc.m_nPrestressType;
            dlg.m_dGirderLength = units.In(doc.m_dGirderLength, ConvertFeetMeters);
            dlg.m_dDesignSpan = units.In(doc.m_dDesignSpan, ConvertFeetMeters);
            dlg.m_dWebLocation = units.In(doc.m_dWebLocation, ConvertInchesMeters);
            dlg.m_dSectionHeight = units.In(doc.m_dSectionHeight, ConvertInchesMeters);
            dlg.m_bIncludeEndBlocks = doc.m_bIncludeEndBlocks;
            bool widened = false;
            if (doc.m_bIncludeEndBlocks)
                widened =
                    doc.GetSectionOutlineAt(0.0, dlg.m_adEndOutline, dlg.m_nEndOutlineCount) != 0;
            if (!widened) {
                dlg.m_nEndOutlineCount = std::clamp(doc.m_nOutlinePointCount, 0, kMaxOutlinePoints);
                for (int i = 0; i < kMaxOutlinePoints; ++i) {
                    dlg.m_adEndOutline[i][0] = doc.m_adOutline[i][0];
                    dlg.m_adEndOutline[i][1] = doc.m_adOutline[i][1];
                }
            }
        },
        [&](CKordelDoc& doc) {
            doc.m_nPretensionEntryMode = dlg.m_nEntryMode;
            units.Back(doc.m_dPForceJacking, dlg.m_dPjack, ConvertKipsKilonewtons);
            units.Back(doc.m_dPForceCgEnd, dlg.m_dPForceCgEnd, ConvertInchesMeters);
            units.Back(doc.m_dPForceCgMid, dlg.m_dPForceCgMid, ConvertInchesMeters);
            doc.m_dPullFraction = dlg.m_dBalancePull;
            doc.m_dTopPullFraction = dlg.m_dTopPull;
            doc.m_nPatternType = dlg.m_nPatternType;
            doc.m_dDrapeFraction = dlg.m_dDrapeFraction;
            doc.m_nDrapePointMode = dlg.m_nDrapePointMode;
            doc.m_dDrapePointDistance = dlg.m_dDrapeDistance;
            const int rows = std::clamp(dlg.m_nRowCount, 0, kMaxPatternRows);
            doc.m_nTemplateRowCount = rows;
            doc.m_nTemplateLayout = dlg.m_nTemplateLayout;
            doc.m_nTemplateColumnCount = dlg.m_nColumnCount;
            for (int r = 0; r < rows; ++r) {
                PatternRowBack(units, doc.m_aEndRows[r], dlg.m_aEndRows[r]);
                PatternRowBack(units, doc.m_aDrapeRows[r], dlg.m_aDrapeRows[r]);
                TemplateRowBack(units, doc.m_adStrandTemplate[r], dlg.m_adTemplate[r]);
            }
            doc.m_nDrapedStrandRows = dlg.m_bHasDraped;
            doc.m_nTopPullStrandCount = dlg.m_nTopPullStrandCount;
            doc.m_nStrandGroupCount = dlg.m_nGroupCount;
            std::copy(std::begin(dlg.m_aGroups), std::end(dlg.m_aGroups), doc.m_aStrandGroup);
            doc.m_nStrandCount = dlg.m_nStrandCount;
            // A pattern taken as a force gives way to the force's one strand; a force entry's
            // own one strand follows its centroids, and any other pattern it keeps stays as the
            // design holds it.
            if (doc.m_nPretensionEntryMode == kEntryPrestressForce &&
                (dlg.m_bDropsPattern || HoldsForceStrandOnly(doc)))
                PlaceForceStrand(doc, dlg.m_bDropsPattern != 0);
            // A force entry entered as a pattern again: its strand at its level, as the dialog
            // laid it, in inches to the last digit.
            if (dlg.m_nOpenedEntryMode == kEntryPrestressForce &&
                doc.m_nPretensionEntryMode == kEntryStrandPattern)
                LayForceStrandAtItsLevel(doc, doc);
            // The centroids worked out on the pattern in inches, as the design does.
            doc.m_dStrandCgEnd = PatternCountAndCentroid(doc.m_aEndRows, rows).centroid;
            doc.m_dStrandCgMid = PatternCountAndCentroid(doc.m_aDrapeRows, rows).centroid;
            units.Back(doc.m_adGirderTotals[kTotalStrandLength], dlg.m_dTotalLength,
                       ConvertFeetMeters);
        });
    if (!ok && dlg.m_bDesignRan) {
        before->PutBack(*design);
        design->AnalyseOrHold();
        RepaintDesign();
    }
}

void CMainFrame::OnInputPrelimStrandDesign() {
    CKordelDoc* design = ActiveDesign();
    if (!design || design->RefusedWhileHeld(held::kStrandsDesigned)) return;
    // A design the strand design cannot grow a pattern for (a force entry) is told why, and no
    // pattern is shown to edit.
    if (const auto why = StrandDesignRefusal(*design, "The strand design")) {
        platform::ShowMessage(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    const DesignSnapshot before(*design);
    StrandDesignAtWork(*design);
    RepaintDesign();
    CStrandPatDlg dlg;
    const bool ok = RunInputDialog(
        dlg, [&dlg](CKordelDoc& doc) { dlg.CopyIn(doc); },
        [&dlg](CKordelDoc& doc) {
            dlg.CopyBack(doc, false);
            doc.RebuildStrandGroups();
        });
    if (!ok) {
        // The proposal turned down: the design as it was, analysed again.
        before.Restore(*design);
        design->AnalyseOrHold();
        RepaintDesign();
    }
}

void CMainFrame::OnInputStrandPattern() {
    CKordelDoc* design = ActiveDesign();
    if (!design) return;
    // "Design Pattern" writes its proposal into the design while the dialog is open.
    const DesignSnapshot before(*design);
    CStrandPatDlg dlg;
    const bool ok = RunInputDialog(
        dlg, [&dlg](CKordelDoc& doc) { dlg.CopyIn(doc); },
        [&dlg](CKordelDoc& doc) {
            dlg.CopyBack(doc, true);
            doc.RebuildStrandGroups();
        });
    if (!ok && dlg.m_bDesignRan) {
        before.Restore(*design);
        design->AnalyseOrHold();
        RepaintDesign();
    }
}

}  // namespace kordel
