// Input/Materials and Input/Loads: the dialogs filled from the design (converted for a metric
// design) and, on OK, their values stored with what follows from them: the strands of the
// chosen types, the bar yield strengths the Standard Specifications allow, the shear resistance
// factor of the girder concrete, and the diaphragm labels.
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "app/input_commands.h"
#include "app/main_frame.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "document/default_factors.h"
#include "document/field_ranges.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "resources/resource_ids.h"

namespace kordel {

namespace {

/// Highest bar yield strength the Standard Specifications let a design use, ksi.
// AASHTO Standard Specifications 17th ed. Art. 8.3.2 (fy not to exceed 60,000 psi)
constexpr double kStandardSpecsMaxFy = 60.0;

void ApplyStrand(CKordelDoc& doc, bool postTensioning) {
    const StrandTableRow s =
        StrandOfType(postTensioning ? doc.m_nPTStrandType : doc.m_nStrandType, postTensioning);
    if (postTensioning) {
        doc.m_strPTStrandName = s.name;
        doc.m_strPTStrandKind = s.kindText;
        doc.m_dPTStrandUnitArea = s.area;
        doc.m_dPTStrandDiameter = s.diameter;
        doc.m_dPTStrandFpu = s.fpu;
        doc.m_nPTStrandKind = s.kind;
        doc.m_dPTStrandFpy = StrandFpy(s.kind, s.fpu);
    } else {
        doc.m_strStrandName = s.name;
        doc.m_strStrandKind = s.kindText;
        doc.m_dStrandUnitArea = s.area;
        doc.m_dStrandDiameter = s.diameter;
        doc.m_dStrandFpu = s.fpu;
        doc.m_nStrandKind = s.kind;
        doc.m_dStrandFpy = StrandFpy(s.kind, s.fpu);
    }
}

/// The pretensioning strand as the design holds it (a file of an older version, an agency's
/// preset, may name it otherwise than the table does).
StrandTableRow DesignStrand(const CKordelDoc& doc) {
    StrandTableRow s = StrandOfType(doc.m_nStrandType, false);
    s.area = doc.m_dStrandUnitArea;
    s.diameter = doc.m_dStrandDiameter;
    s.fpu = doc.m_dStrandFpu;
    s.kind = doc.m_nStrandKind;
    return s;
}

/// The pretensioning strand Materials' OK leaves the design with, list row `type` chosen: the
/// design's own where the row is kept (OK writes nothing of it then), else the row's. Materials
/// weighs it against what other dialogs hold (the pulls, the strand template) only where it
/// brings a break the design's own strand does not stand in (FaultBrought): a design held to be
/// mended there takes an OK that keeps its strand, and is told by its line.
StrandTableRow StrandLeft(const CKordelDoc& doc, int type) {
    return type == doc.m_nStrandType ? DesignStrand(doc) : StrandOfType(type, false);
}

}  // namespace

void CMainFrame::RegisterMaterialsCommands() {
    m_commands.On(ID_INPUT_MATERIALS, [this] { OnInputMaterials(); });
    m_commands.On(ID_INPUT_LOADS, [this] { OnInputLoads(); });
}

void CMainFrame::OnInputMaterials() {
    CKordelDoc* design = ActiveDesign();
    if (!design) return;
    const UnitExchange units(design->m_nUnits);
    CMaterialsDlg dlg;
    // The number fields go through the dialog's table; what the loss parameters show passes
    // through the dialog, in the design's units, with the conversion of each.
    const auto converted = [](auto& d, auto& doc) {
        return std::array{
            std::tuple{&d.m_dVolumeToSurface, &doc.m_dVolumeToSurface, &ConvertInchesMillimeters},
            std::tuple{&d.m_dDeckVolumeToSurface, &doc.m_dDeckVolumeToSurface,
                       &ConvertInchesMillimeters},
            std::tuple{&d.m_dPtAnchorSet, &doc.m_dPtAnchorSet, &ConvertInchesMillimeters},
            std::tuple{&d.m_dPtWobbleK, &doc.m_dPtWobbleK, &ConvertPerFootPerMetre},
        };
    };
    // The values shown as the design keeps them.
    const auto plain = [](auto& d, auto& doc) {
        return std::array{
            std::pair{&d.m_dRelativeHumidity, &doc.m_dRelativeHumidity},
            std::pair{&d.m_dTransferAge, &doc.m_dTransferAge},
            std::pair{&d.m_dFinalAge, &doc.m_dFinalAge},
            std::pair{&d.m_dPtFrictionMu, &doc.m_dPtFrictionMu},
        };
    };
    const auto codes = [](auto& d, auto& doc) {
        return std::array{
            std::pair{&d.m_nBeamConcreteType, &doc.m_nBeamConcreteType},
            std::pair{&d.m_nDeckConcreteType, &doc.m_nDeckConcreteType},
            std::pair{&d.m_nEcMethod, &doc.m_nEcMethod},
            std::pair{&d.m_nStirrupGrade, &doc.m_nStirrupGrade},
            std::pair{&d.m_nLongitudinalGrade, &doc.m_nLongitudinalGrade},
            std::pair{&d.m_nStrandType, &doc.m_nStrandType},
            std::pair{&d.m_nPTStrandType, &doc.m_nPTStrandType},
            std::pair{&d.m_nLossMode, &doc.m_nLossMode},
            std::pair{&d.m_nPostTensionLossMode, &doc.m_nTendonLossMode},
            std::pair{&d.m_nLossMethod, &doc.m_nLossMethod},
            std::pair{&d.m_bComputeDeckVolumeToSurface, &doc.m_nDeckVolumeToSurfaceMode},
            std::pair{&d.m_nDetailedLossBasis, &doc.m_nDetailedLossBasis},
        };
    };
    const auto factors = [](auto& d, auto& doc) {
        return std::array{
            std::pair{&d.m_fDeckForcePercent, &doc.m_fDeckForcePercent},
            std::pair{&d.m_fMcrGamma1, &doc.m_fMcrGamma1},
            std::pair{&d.m_fMcrGamma2, &doc.m_fMcrGamma2},
            std::pair{&d.m_fMcrGamma3, &doc.m_fMcrGamma3},
            std::pair{&d.m_fFrGeneric, &doc.m_fFrGeneric},
            std::pair{&d.m_fFrMinReinf, &doc.m_fFrMinReinf},
            std::pair{&d.m_fFrShear, &doc.m_fFrShear},
            std::pair{&d.m_fFrSandLightweight, &doc.m_fFrSandLightweight},
            std::pair{&d.m_fFrAllLightweight, &doc.m_fFrAllLightweight},
        };
    };
    RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_nSpecEdition = doc.m_nSpecEdition;
            // OK refuses a strand that the pattern's pulls exceed (the pulls are set in
            // Prestressing (Pretensioning)): of another kind than the design's.
            dlg.m_checkPulls = [&doc](int strandType) {
                return FaultBrought(StrandPullFault(doc, StrandLeft(doc, strandType).kind),
                                    StrandPullFault(doc, doc.m_nStrandKind));
            };
            // And a transfer length longer than half the girder.
            dlg.m_checkTransfer = [&doc](double factor, int strandType) {
                return TransferLengthFault(factor, StrandLeft(doc, strandType).diameter,
                                           doc.m_dGirderLength, doc.m_nUnits == kUnitsMetric);
            };
            dlg.m_checkVolumeToSurface = [&doc](double ratio) {
                return VolumeToSurfaceFault(ratio, doc.m_dSectionArea,
                                            SectionWidth(PropertiesOf(doc)),
                                            doc.m_nUnits == kUnitsMetric);
            };
            // And a strand too thick for the template's places, where a pattern takes them, or
            // of which the places hold too little force for a force entry's.
            dlg.m_checkStrand = [&doc](int strandType) {
                const bool metric = doc.m_nUnits == kUnitsMetric;
                const auto fault = [&doc, metric](const StrandTableRow& s) {
                    if (doc.m_nPretensionEntryMode != kEntryStrandPattern) {
                        TemplateStrands strands = TemplateStrandsOf(doc, doc, doc);
                        strands.fpuKsi = s.fpu;
                        strands.areaIn2 = s.area;
                        return JackingForceFault(doc.m_dPForceJacking, strands, metric);
                    }
                    return StrandPitchFault(doc.m_adStrandTemplate, doc.m_nTemplateRowCount,
                                            doc.m_nTemplateColumnCount, s.diameter, metric);
                };
                return FaultBrought(fault(StrandLeft(doc, strandType)), fault(DesignStrand(doc)));
            };
            dlg.m_nPrestressType = doc.m_nPrestressType;
            dlg.m_bTendons = doc.m_nTendonCount > 0 ? 1 : 0;
            dlg.m_bCompositeDeck = doc.m_bCompositeDeck;
            dlg.m_nSectionType = doc.m_nSectionType;
            dlg.m_bContinuous = doc.m_bContinuous;
            platform::ui::CopyFieldsIn(dlg, doc, CMaterialsDlg::Fields(), units.Metric());
            for (auto [shown, stored, convert] : converted(dlg, doc))
                *shown = units.In(*stored, convert);
            for (auto [shown, stored] : plain(dlg, doc)) *shown = *stored;
            for (auto [shown, stored] : codes(dlg, doc)) *shown = *stored;
            for (auto [shown, stored] : factors(dlg, doc)) *shown = *stored;
        },
        [&](CKordelDoc& doc) {
            const double oldFy = doc.m_dLongitudinalFy;
            const int oldGrade = doc.m_nLongitudinalGrade;
            platform::ui::CopyFieldsBack(dlg, doc, CMaterialsDlg::Fields(), units.Metric());
            // What follows from a strand or concrete type is written only for a type chosen
            // anew: a design whose strand was named otherwise than the table names it (a file
            // of an older version, an agency's preset) or whose shear factor was entered keeps
            // them when the dialog is confirmed as it was shown.
            const bool strandChosen = dlg.m_nStrandType != doc.m_nStrandType;
            const bool ptStrandChosen = dlg.m_nPTStrandType != doc.m_nPTStrandType;
            const bool concreteChosen = dlg.m_nBeamConcreteType != doc.m_nBeamConcreteType;
            for (auto [shown, stored, convert] : converted(dlg, doc))
                units.Back(*stored, *shown, convert);
            for (auto [shown, stored] : plain(dlg, doc)) *stored = *shown;
            for (auto [shown, stored] : codes(dlg, doc)) *stored = *shown;
            for (auto [shown, stored] : factors(dlg, doc)) *stored = *shown;

            if (doc.DesignCode().IsStandard()) {
                doc.m_dStirrupFy = std::min(doc.m_dStirrupFy, kStandardSpecsMaxFy);
                doc.m_dLongitudinalFy = std::min(doc.m_dLongitudinalFy, kStandardSpecsMaxFy);
            }
            // The bars that take the tension at release work at a stress that follows their
            // fy and grade under the design code, as a design opened from its file takes it.
            const bool barsChanged =
                doc.m_dLongitudinalFy != oldFy || doc.m_nLongitudinalGrade != oldGrade;
            if (barsChanged && (doc.DesignCode().IsLrfd() || doc.DesignCode().IsStandard())) {
                doc.m_dTensionTieSteelStress = TensionTieSteelStress(
                    doc.DesignCode(), doc.m_dLongitudinalFy, doc.m_nLongitudinalGrade);
            }
            if (strandChosen) ApplyStrand(doc, false);
            if (ptStrandChosen) ApplyStrand(doc, true);
            // The shear factor shown follows the concrete, as the code's factors take it.
            if (concreteChosen && doc.DesignCode().IsLrfd()) {
                doc.m_dPhiShear =
                    AutomaticFactors(doc.DesignCode(), doc.m_nBeamConcreteType, doc.m_nLossMethod)
                        .phiShear;
            }
        });
}

void CMainFrame::OnInputLoads() {
    CKordelDoc* design = ActiveDesign();
    if (!design) return;
    const UnitExchange units(design->m_nUnits);
    CLoadsDlg dlg;
    const auto codes = [](auto& d, auto& doc) {
        return std::array{
            std::pair{&d.m_bDiaphragmAtQuarter, &doc.m_bDiaphragmAtQuarter},
            std::pair{&d.m_bDiaphragmAtThird, &doc.m_bDiaphragmAtThird},
            std::pair{&d.m_bDiaphragmAtHalf, &doc.m_bDiaphragmAtHalf},
            std::pair{&d.m_bDiaphragmAtUserLocation, &doc.m_bDiaphragmAtUserLocation},
            std::pair{&d.m_bComputeRestraintMoments, &doc.m_bComputeRestraintMoments},
            std::pair{&d.m_nBarrierLoadMode, &doc.m_nBarrierLoadMode},
            std::pair{&d.m_nBarrierDistribution, &doc.m_nBarrierDistribution},
            std::pair{&d.m_nBarrierCount, &doc.m_nBarrierCount},
            std::pair{&d.m_nFwsLoadMode, &doc.m_nFwsLoadMode},
            std::pair{&d.m_nFwsWidthBasis, &doc.m_nFwsWidthBasis},
            std::pair{&d.m_nVehicle1ImpactMode, &doc.m_nVehicle1ImpactMode},
            std::pair{&d.m_nVehicle2ImpactMode, &doc.m_nVehicle2ImpactMode},
            std::pair{&d.m_nVehicleCombineMode, &doc.m_nVehicleCombineMode},
            std::pair{&d.m_nDistFactorMode, &doc.m_nDistFactorMode},
            std::pair{&d.m_bLoadEffectsDirty, &doc.m_bLoadEffectsDirty},
        };
    };
    RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_nAgency = doc.m_nAgency;
            dlg.m_bCompositeDeck = doc.m_bCompositeDeck;
            dlg.m_bContinuous = doc.m_bContinuous;
            dlg.m_nBeams = doc.m_nBeams;
            dlg.m_dDesignSpan = doc.m_dDesignSpan;
            dlg.m_dGirderWeightKlf = GirderWeightKlf(doc.m_dSectionArea, doc.m_dBeamDensity);
            dlg.m_pDoc = &doc;
            dlg.m_strProgramFolder = doc.m_strProgramFolder;
            dlg.m_strVehicleLibraryFile = doc.m_strVehicleLibraryFile;
            platform::ui::CopyFieldsIn(dlg, doc, CLoadsDlg::Fields(), units.Metric());
            for (auto [shown, stored] : codes(dlg, doc)) *shown = *stored;
            dlg.m_recVehicle1 = doc.m_recVehicle1;
            dlg.m_recVehicle2 = doc.m_recVehicle2;
        },
        [&](CKordelDoc& doc) {
            platform::ui::CopyFieldsBack(dlg, doc, CLoadsDlg::Fields(), units.Metric());
            for (auto [shown, stored] : codes(dlg, doc)) *stored = *shown;
            doc.m_recVehicle1 = dlg.m_recVehicle1;
            doc.m_recVehicle2 = dlg.m_recVehicle2;
        });
}

}  // namespace kordel
