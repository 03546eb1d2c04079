// The analysis stations along the girder and the values placed with them (end distance, transfer
// length, composite height, drape point), the single span of a simple-span design, and the end
// values of the current span's support records.
#include <algorithm>
#include <cmath>

#include "document/agreement_rules.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/core/aashto_section.h"
#include "engine/core/aashto_strand_bond.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Load cases whose end values the span-end step fills, in the order it fills them.
constexpr int kSpanEndCases[] = {kCaseBarriers, kCaseWearingSurface, kCaseOtherComposite,
                                 kCasePedestrian, kCaseLiveLoad};

/// Keeps the drape point's fraction of the span `L` (ft) and its distance from the bearing
/// consistent with each other, the one the design places it by taken as given. A distance beyond
/// mid-span, which no door of the design takes (DrapeDistanceRange), is said and drapes the
/// strands to mid-span, the distance left as entered.
void KeepDrapePointConsistent(CKordelDoc& d, double L) {
    if (d.m_nDrapePointMode == kDrapeByFraction) {
        d.m_dDrapePointDistance = d.m_dDrapeFraction > 0.0 ? d.m_dDrapeFraction * L : 0.0;
    } else if (d.m_nDrapePointMode == kDrapeByDistance) {
        if (0.5 * L < d.m_dDrapePointDistance) {
            platform::ShowMessage(
                Format("The drape point at %.2f ft from the bearing lies beyond mid-span, "
                       "%.2f ft from it: the strands are analysed draped to mid-span.",
                       d.m_dDrapePointDistance, 0.5 * L),
                platform::MsgButtons::Ok);
            d.m_dDrapeFraction = 0.5;
        } else if (L != 0.0) {
            d.m_dDrapeFraction = d.m_dDrapePointDistance / L;
        } else {
            platform::ShowMessage(
                Format("The design span is 0 ft: the drape point at %.2f ft cannot be turned "
                       "into a fraction of the span. The drape fraction is left at %.3f.",
                       d.m_dDrapePointDistance, d.m_dDrapeFraction),
                platform::MsgButtons::Ok);
        }
    }
}

}  // namespace

void CKordelDoc::ComputeStations() {
    const double L = m_dDesignSpan;    // ft
    const double G = m_dGirderLength;  // ft
    double* x = m_adStationX;

    for (int i = 0; i < kHundredthStations; ++i) x[i] = (i / 100.0) * L;

    x[kStationLeftBearingFace] = m_dBearingPadLength / 2.0 / 12.0;
    x[kStationRightBearingFace] = L - x[kStationLeftBearingFace];

    m_dEndDistance = GirderEndDistances(*this).left;
    m_dEndDistanceRight = G - L - m_dEndDistance;
    m_dTransferLength = StrandTransferLength(m_dTransferLengthFactor, m_dStrandDiameter);
    // Not clamped: a transfer length shorter than the end distance ends between the girder end
    // and the bearing, left of station 0. The right one lies as far from the girder's right end.
    x[kStationLeftTransfer] = m_dTransferLength - m_dEndDistance;
    x[kStationRightTransfer] = L - (m_dTransferLength - m_dEndDistanceRight);

    const DeckInUse deck = DeckOf(*this);
    m_dCompositeHeight =
        m_dSectionHeight + deck.haunch + deck.deck + deck.overlay - deck.wearingSurface;
    x[kStationLeftCritical] = (CriticalSectionDepthFactor(DesignCode()) * m_dCompositeHeight +
                               m_dBearingPadLength / 2.0) /
                              12.0;
    x[kStationRightCritical] = L - x[kStationLeftCritical];

    // The drape point of draped strands: fraction and distance are kept consistent with each
    // other. Straight strands have none; their drape-point stations stand at mid-span.
    const bool draped = IsDraped(*this);
    if (draped) KeepDrapePointConsistent(*this, L);
    if (draped && m_dDrapeFraction > 0.0) {
        // Each hold-down point lies at the drape fraction of the span from its own bearing, as the
        // report's depressed point states it; a girder with unequal ends has the longer run to
        // its hold-down point at its longer end (DrapeRuns).
        x[kStationLeftDrape] = m_dDrapeFraction * L;
        x[kStationRightDrape] = L - x[kStationLeftDrape];
    } else {
        x[kStationLeftDrape] = x[kStationMidspan];
        x[kStationRightDrape] = x[kStationMidspan];
    }

    // Handling supports are entered from the girder ends; here they are taken to the bearing
    // coordinate. A support nearer the end than the bearing is a station of its own on the
    // overhang, where the girder hangs from it.
    x[kStationLeftLift] = m_dLiftSupportLeft - m_dEndDistance;
    x[kStationRightLift] = G - m_dLiftSupportRight - m_dEndDistance;
    x[kStationLeftShip] = m_dShipSupportLeft - m_dEndDistance;
    x[kStationRightShip] = G - m_dShipSupportRight - m_dEndDistance;
    x[kStationFixed1] = 0.1;
    x[kStationFixed2] = 0.1;
    // The supports at release, where the girder overhangs them; otherwise they stand with the
    // fixed stations, a place every stage already takes, and change nothing.
    if (OverhangsReleaseSupports(*this)) {
        const double a = ReleaseSupportFromEnd(*this);  // ft from each girder end
        x[kStationLeftRelease] = a - m_dEndDistance;
        x[kStationRightRelease] = G - a - m_dEndDistance;
    } else {
        x[kStationLeftRelease] = x[kStationRightRelease] = x[kStationFixed1];
    }

    if (m_bContinuous == 0) {
        m_nSpans = 1;
        m_adSpanLength[1] = L;
        m_adSpanGirderLength[1] = G;
        m_adGirderOffsetLeft[1] = (L - G) / 2.0;
        m_adPadOffsetLeft[1] = (G - L) / 2.0;
        m_adPadOffsetRight[1] = (G - L) / 2.0;
    }
}

void CKordelDoc::ComputeSpanEndValues() {
    const int s = m_nCurrentSpan;
    // The extrapolation reads the per-span slots of the current span; a span number outside the
    // slots cannot be read, and the girder's own end values stand in for the span's.
    const bool spanReadable = s >= 0 && s < kMaxSpanSlots;
    if (!spanReadable) {
        platform::ShowMessage(
            Format("The current span %d is not in the span layout: the span end values are "
                   "taken from the girder ends.",
                   s),
            platform::MsgButtons::Ok);
    }
    LoadEffectRecord& left = m_aSupportEffect[kSupportSpanLeftEnd];
    LoadEffectRecord& right = m_aSupportEffect[kSupportSpanRightEnd];
    for (int k : kSpanEndCases) {
        left[k] = s == 1 || !spanReadable ? m_aSupportEffect[kSupportLeftReaction][k]
                                          : ExtrapolateSpanEndValue(k, 0);
    }
    for (int k : kSpanEndCases) {
        right[k] = s == m_nSpans || !spanReadable ? m_aSupportEffect[kSupportRightReaction][k]
                                                  : ExtrapolateSpanEndValue(k, 1);
    }
}

double CKordelDoc::ExtrapolateSpanEndValue(int k, int side) const {
    const int s = m_nCurrentSpan;
    if (k < 0 || k >= kLoadEffectFields || s < 0 || s >= kMaxSpanSlots) return 0.0;
    const double* x = m_adStationX;
    if (side == 0) {
        const double d = x[kStationTenth] - x[kStationLeftBearing];  // ft
        const double V0 = m_aShear[kStationLeftBearing][k];
        const double V10 = m_aShear[kStationTenth][k];
        const double slope = d != 0.0 ? std::abs(V10 - V0) / d : 1.0;  // kip/ft
        return (m_adGirderOffsetLeft[s] + m_adPadOffsetLeft[s] + d) * slope + std::abs(V10);
    }
    const double d = x[kStationRightBearing] - x[kStationNinetieth];
    const double V90 = m_aShear[kStationNinetieth][k];
    const double V100 = m_aShear[kStationRightBearing][k];
    const double slope = d != 0.0 ? std::abs(V100 - V90) / d : 1.0;
    const double toSupport =
        (m_adSpanLength[s] - m_adSpanGirderLength[s] - m_adGirderOffsetLeft[s]) +
        m_adPadOffsetRight[s] + d;  // station 90 to the right support line, ft
    return toSupport * slope + std::abs(V90);
}

}  // namespace kordel
