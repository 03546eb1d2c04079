// The longitudinal steel of the girder as layers for the strain-compatibility solution: every
// strand group and tendon with its developed area and effective prestress at each station, and
// every girder and deck bar row with its area reduced near the bar ends by its development length
// (GirderBarRow; DeckBarRow, not at a deck row's end over a continuous pier, where the deck runs
// on).
#include <algorithm>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/bar_development.h"

namespace kordel {
void CKordelDoc::BuildSteelLayers() {
    // Strand development with the full strand stress fpu standing for fps, which the layers
    // refine through the strain of each strand.
    double scratchArea[kStationCount] = {};      // in2, not kept
    double scratchCentroid[kStationCount] = {};  // in, not kept
    DevelopStrandsAt(m_dStrandFpu, m_dSectionHeight, scratchArea, scratchCentroid);

    m_nSteelLayers = 0;
    auto addLayer = [&]() -> SteelLayer& {
        SteelLayer& layer = m_aSteelLayer[m_nSteelLayers++];
        layer = SteelLayer{};
        return layer;
    };

    // Strand groups, then tendons: developed area acting both ways, developed prestress.
    auto addDeveloped = [&](const StrandDevelopment& rec, int kind) {
        SteelLayer& layer = addLayer();
        layer.m_dCount = rec[kDevStrandCount];
        layer.m_nKind = kind;
        for (int i = 0; i < kStationCount; ++i) {
            layer.m_adElevation[i] = rec[kDevElevation + i];
            layer.m_adTensionArea[i] = rec[kDevArea + i];
            layer.m_adCompressionArea[i] = rec[kDevArea + i];
            layer.m_adPrestress[i] = rec[kDevStress + i];
        }
    };
    const int nGroups = StrandGroupsDeveloped(*this);
    const int strandKind = PrestressingLayerKind(false, m_dStrandFpu);
    for (int g = 0; g < nGroups; ++g) addDeveloped(m_aStrandRowDevelopment[g], strandKind);
    // The development routine fills the tendon records of a post-tensioned design only.
    const int nTendons = TendonsInUse(*this);
    const int tendonKind = PrestressingLayerKind(true, m_dPTStrandFpu);
    for (int t = 0; t < nTendons; ++t) addDeveloped(m_aTendonDevelopment[t], tendonKind);

    // The prestressing steel's stress shown with the layers: the area-weighted mean of the
    // developed effective prestress, where any prestressing steel is developed. The solution
    // replaces it by the stress at nominal strength where it balances.
    for (int i = 0; i < kStationCount; ++i) {
        double A = 0.0;   // in2
        double fA = 0.0;  // kip
        for (int k = 0; k < m_nSteelLayers; ++k) {
            A += m_aSteelLayer[k].m_adTensionArea[i];
            fA += m_aSteelLayer[k].m_adTensionArea[i] * m_aSteelLayer[k].m_adPrestress[i];
        }
        if (A != 0.0) {
            m_aFlexureFps[i][kFlexurePositive] = fA / A;
            m_aFlexureFps[i][kFlexureNegative] = fA / A;
        }
    }

    // Bar rows: the area acting in tension (compression) rises from nothing at a bar end to the
    // full area at the tension (compression) development length. A girder row as GirderBarRow
    // has it, a deck row as DeckBarRow: the one count of the bars that the code-formula strength
    // and the shear take too.
    // AASHTO LRFD 6th ed. Art. 5.11.2.1 and 5.11.2.2; AASHTO Standard Specifications 17th ed.
    // Art. 8.25 and 8.26
    const auto addBars = [&](const auto& row, double count) {
        SteelLayer& layer = addLayer();
        layer.m_dCount = count;
        layer.m_nKind = kLayerBar;
        for (int i = 0; i < kStationCount; ++i) {
            const double p = m_adStationX[i] + m_dEndDistance;  // ft from the girder end
            if (!row.Reaches(p)) continue;
            layer.m_adElevation[i] = row.height;
            layer.m_adTensionArea[i] = row.Developed(p, true);
            layer.m_adCompressionArea[i] = row.Developed(p, false);
        }
    };
    const int nGirderRows = std::clamp(m_nGirderRebarRowCount, 0, kMaxLongitRebarRows);
    for (int r = 0; r < nGirderRows; ++r) {
        addBars(GirderBarRowOf(*this, m_adGirderRebarRows[r], m_dBeamFc),
                m_adGirderRebarRows[r][kRebarRowBars]);
    }
    // A deck's bars: none without a composite deck (DeckBarRowsInUse).
    const int nDeckRows = DeckBarRowsInUse(*this);
    for (int r = 0; r < nDeckRows; ++r) {
        addBars(DeckBarRowOf(*this, m_adDeckRebarRows[r]), m_adDeckRebarRows[r][kRebarRowBars]);
    }
}

}  // namespace kordel
