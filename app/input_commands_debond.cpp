// The input commands of debonding and post-tensioning: "Debonding Pattern and Detensioning", the
// preliminary end-debonding design that opens the same dialog on its proposal, and "Prestressing
// (Post-Tensioning)".
#include <algorithm>

#include "app/kordel_app.h"
#include "app/main_frame.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/design_tools_at_work.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "document/design_inputs.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "document/strand_units.h"
#include "document/unit_conversions.h"
#include "engine/checks/debond_design.h"
#include "engine/core/detensioning.h"
#include "resources/resource_ids.h"

namespace kordel {

using namespace platform::ui;

void CMainFrame::RegisterDebondCommands() {
    m_commands.On(ID_INPUT_DEBONDING, [this] { OnInputDebonding(); });
    m_commands.On(ID_INPUT_PRELIM_DEBOND_DESIGN, [this] { OnInputPrelimDebondDesign(); });
    m_commands.On(ID_INPUT_POST_TENSIONING, [this] { OnInputPostTensioning(); });
}

bool CMainFrame::OnInputDebonding() {
    CKordelDoc* design = ActiveDesign();
    if (!design) return false;
    // The Design button writes its proposal into the design while the dialog is open, so that
    // the views show it: Cancel puts the design back as it was.
    const DesignSnapshot before(*design);
    CDebondingDlg dlg;
    const UnitExchange units(design->m_nUnits);
    const bool ok = RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            dlg.m_pDoc = &doc;
            dlg.m_updateViews = [this] { RepaintDesign(); };
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_dGirderLength = units.In(doc.m_dGirderLength, ConvertFeetMeters);
            dlg.m_nGroupCount = std::clamp(doc.m_nStrandGroupCount, 0, kMaxStrandGroups);
            for (int g = 0; g < kMaxStrandGroups; ++g)
                dlg.m_aGroups[g] = GroupIn(units, doc.m_aStrandGroup[g]);
            dlg.m_nRowCount = std::clamp(doc.m_nTemplateRowCount, 0, kMaxPatternRows);
            std::copy(std::begin(doc.m_aEndRows), std::end(doc.m_aEndRows), dlg.m_aEndRows);
            dlg.m_dDebondedLength = units.In(doc.m_dDebondedStrandLength, ConvertFeetMeters);
            dlg.m_dDebondedCount = doc.m_adDebondSummary[kDebondedStrands];
            dlg.m_dDebondedPercent = doc.m_adDebondSummary[kDebondedPercent];
            dlg.m_dTotalLimit = doc.m_adDebondSummary[kDebondLimitPattern];
            dlg.m_dRowLimit = doc.m_adDebondSummary[kDebondLimitRow];
            dlg.m_dDebondLengthStep = units.In(doc.m_dDebondLengthStep, ConvertFeetMeters);
            dlg.m_bCheckDetensioning = doc.m_bDetensioningAnalysis;
            // The order the check cuts by: the entered one, or the groups' own where it is not
            // valid for the groups of the design.
            std::copy(std::begin(doc.m_anDetensionOrder), std::end(doc.m_anDetensionOrder),
                      dlg.m_anDetensionOrder);
            CuttingOrderOf(doc.m_anDetensionOrder, dlg.m_nGroupCount, dlg.m_anDetensionOrder);
        },
        [&](CKordelDoc& doc) {
            const int groups = std::min(dlg.m_nGroupCount, doc.m_nStrandGroupCount);
            for (int g = 0; g < groups; ++g) {
                for (int v : {kGroupDebondEnd, kGroupDebondMid})
                    GroupValueBack(units, doc.m_aStrandGroup[g], dlg.m_aGroups[g], v);
            }
            units.Back(doc.m_dDebondedStrandLength, dlg.m_dDebondedLength, ConvertFeetMeters);
            doc.m_adDebondSummary[kDebondedStrands] = dlg.m_dDebondedCount;
            doc.m_adDebondSummary[kDebondedPercent] = dlg.m_dDebondedPercent;
            doc.m_afDebondSummary[kRowDebondedStrands] = dlg.m_fRowDebondedCount;
            doc.m_afDebondSummary[kRowDebondedPercent] = dlg.m_fRowDebondedPercent;
            doc.m_bDetensioningAnalysis = dlg.m_bCheckDetensioning;
            std::copy(std::begin(dlg.m_anDetensionOrder), std::end(dlg.m_anDetensionOrder),
                      doc.m_anDetensionOrder);
        });
    if (!ok && dlg.m_bDesigned) {
        before.Restore(*design);
        design->AnalyseOrHold();
        RepaintDesign();
    }
    return ok;
}

void CMainFrame::OnInputPrelimDebondDesign() {
    CKordelDoc* doc = ActiveDesign();
    if (!doc || doc->RefusedWhileHeld(held::kDebondingDesigned)) return;
    // A design whose debonding the design cannot lay out (a force entry, a spliced girder) is
    // told why, and no pattern is shown to edit.
    if (const auto why = DebondDesignRefusal(*doc)) {
        platform::ShowMessage(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    const DesignSnapshot before(*doc);
    DebondingDesignAtWork(*doc);
    RepaintDesign();
    if (!OnInputDebonding()) {
        // The proposal turned down: the design as it was, analysed again.
        before.Restore(*doc);
        doc->AnalyseOrHold();
        RepaintDesign();
    }
}

void CMainFrame::OnInputPostTensioning() {
    CPostTensioningDlg dlg;
    RunInputDialog(
        dlg,
        [&dlg](CKordelDoc& doc) {
            dlg.m_pDoc = &doc;
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_dGirderLength = doc.m_dGirderLength;
            dlg.m_dPTStrandUnitArea = doc.m_dPTStrandUnitArea;
            dlg.m_dPTStrandFpy = doc.m_dPTStrandFpy;
            dlg.m_dPTStrandFpu = doc.m_dPTStrandFpu;
            dlg.m_nPTJackingBasis = doc.m_nPTJackingBasis;
            std::copy(std::begin(doc.m_aTendons), std::end(doc.m_aTendons), dlg.m_aTendons);
            dlg.m_nTendonCount = std::clamp(doc.m_nTendonCount, 0, kMaxTendons);
            dlg.m_dPtJackingFraction = doc.m_dPtJackingFraction;
            dlg.m_bIncludeEndBlocks = doc.m_bIncludeEndBlocks;
            // The end section: the end block's outline when the girder has end blocks.
            if (doc.m_bIncludeEndBlocks) {
                doc.GetSectionOutlineAt(0.0, dlg.m_adEndOutline, dlg.m_nEndOutlinePointCount);
            } else {
                std::copy(&doc.m_adOutline[0][0],
                          &doc.m_adOutline[0][0] + kMaxOutlinePoints * kPointValueCount,
                          &dlg.m_adEndOutline[0][0]);
                dlg.m_nEndOutlinePointCount = doc.m_nOutlinePointCount;
            }
        },
        [&dlg](CKordelDoc& doc) {
            doc.m_dPtJackingFraction = dlg.m_dPtJackingFraction;
            doc.m_nPTJackingBasis = dlg.m_nPTJackingBasis;
            doc.m_nTendonCount = dlg.m_nTendonCount;
            std::copy(dlg.m_aTendons, dlg.m_aTendons + dlg.m_nTendonCount, doc.m_aTendons);
        });
}

}  // namespace kordel
