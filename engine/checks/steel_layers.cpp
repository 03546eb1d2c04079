// The longitudinal steel of the girder as layers for the strain-compatibility solution: every
// strand group and tendon with its developed area and effective prestress at each station, and
// every girder and deck bar row with its area reduced near the bar ends by its development length
// (not at a deck row's end over a continuous pier, where the deck runs on).
#include <algorithm>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/bar_development.h"

namespace kordel {
namespace {

/// Nominal area of one bar of size `size`, in2; 0 for a size the bar table does not hold.
double BarArea(const double (&table)[kBarTableSlots][kBarTableValueCount], int size) {
    if (size < 0 || size >= kBarTableSlots) return 0.0;
    return table[size][kBarArea];
}

}  // namespace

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
    // full area at the tension (compression) development length.
    // AASHTO LRFD 6th ed. Art. 5.11.2.1 and 5.11.2.2; AASHTO Standard Specifications 17th ed.
    // Art. 8.25 and 8.26
    auto addBarRows = [&](int rowCount, const double(*rows)[kRebarRowValueCount], bool deck) {
        if (deck && !HasCompositeDeck(*this)) return;  // a deck's bars: none without a deck
        const int n = std::clamp(rowCount, 0, kMaxLongitRebarRows);
        // Deck rows are given above the bottom of the deck.
        const double base = deck ? m_dSectionHeight + DeckOf(*this).haunch : 0.0;  // in
        const double fc = deck ? DeckOf(*this).fc : m_dBeamFc;                     // ksi
        const int densityClass = deck ? m_nDeckConcreteType : m_nBeamConcreteType;
        const double lambda = deck ? m_dLambdaDeck : m_dLambdaGirder;
        for (int r = 0; r < n; ++r) {
            const double* row = rows[r];
            const double y = row[kRebarRowElevation] + base;  // in
            const int size = static_cast<int>(row[kRebarRowBarSize]);
            const BarDevelopmentLengths lengths = BarDevelopmentLength(DesignBar(
                *this, y, size, kBarStraight, m_dLongitudinalFy, fc, densityClass, lambda));
            const double ldt = lengths.tension;                                    // ft
            const double ldc = lengths.compression;                                // ft
            const double area = row[kRebarRowBars] * BarArea(m_adBarTable, size);  // in2
            // A deck row that reaches a girder end over a pier is developed in the next span's
            // deck; a row stopping short is developed from its own end.
            const DeckBarRowReach reach =
                deck ? DeckBarReach(*this, rows[r])
                     : DeckBarRowReach{row[kRebarRowStart], row[kRebarRowEnd]};
            const double start = reach.start;  // ft
            const double end = reach.end;      // ft

            SteelLayer& layer = addLayer();
            layer.m_dCount = row[kRebarRowBars];
            layer.m_nKind = kLayerBar;
            for (int i = 0; i < kStationCount; ++i) {
                const double p = m_adStationX[i] + m_dEndDistance;  // ft from the girder end
                // A deck row counts at its own ends (with no area there), a girder row only
                // strictly between them.
                const bool crosses = deck ? (start <= p && p <= end) : (start < p && p < end);
                if (!crosses) continue;
                layer.m_adElevation[i] = y;
                layer.m_adTensionArea[i] = area * DevelopedFractionBetween(start, end, p, ldt);
                layer.m_adCompressionArea[i] = area * DevelopedFractionBetween(start, end, p, ldc);
            }
        }
    };
    addBarRows(m_nGirderRebarRowCount, m_adGirderRebarRows, false);
    addBarRows(DeckBarRowsInUse(*this), m_adDeckRebarRows, true);
}

}  // namespace kordel
