// The dynamic-load-allowance stage: the allowance of one vehicle for positive and negative
// moment in the current span and for shear at every station.
#include <algorithm>

#include "document/kordel_doc.h"
#include "engine/liveload/aashto_live_load.h"
#include "platform/host.h"

namespace kordel {

// Sets the dynamic load allowance for vehicle 1, or for vehicle 2 when `vehicle` is any other
// value. It fills the positive-moment value, the negative-moment values left and right, and the
// per-station table from either a computed value or the vehicle's specified value. Only the
// Standard Specifications path goes on to write the vehicle's report entries.
void CKordelDoc::ComputeImpactFactors(int vehicle) {
    const bool first = vehicle == 1;
    const bool computed = (first ? m_nVehicle1ImpactMode : m_nVehicle2ImpactMode) == kValueComputed;
    const double specified = first ? m_dVehicle1ImpactSpecified : m_dVehicle2ImpactSpecified;

    if (DesignCode().IsLrfd()) {
        // AASHTO LRFD 6th ed. Art. 3.6.2.1, Table 3.6.2.1-1
        m_dFatigueImpact = kLrfdFatigueDynamicLoadAllowance;
        // Both vehicles' LRFD values are refreshed on every call, not only the requested
        // vehicle's.
        m_dVehicle1Impact = m_nVehicle1ImpactMode == kValueComputed ? kLrfdDynamicLoadAllowance
                                                                    : m_dVehicle1ImpactSpecified;
        m_dVehicle2Impact = m_nVehicle2ImpactMode == kValueComputed ? kLrfdDynamicLoadAllowance
                                                                    : m_dVehicle2ImpactSpecified;
        // The requested vehicle's value is used unchanged for every moment case and every station,
        // because the LRFD value does not depend on the span length.
        const double IM = first ? m_dVehicle1Impact : m_dVehicle2Impact;
        m_dImpactPositiveMoment = m_dImpactNegativeMomentLeft = m_dImpactNegativeMomentRight = IM;
        std::fill(std::begin(m_adImpactAtPoint), std::end(m_adImpactAtPoint), IM);
        return;
    }

    // AASHTO Standard Specifications 17th ed. Art. 3.8.2.1 and 3.8.2.2
    if (computed) {
        const bool continuous = m_bContinuous != 0;
        const int c = m_nCurrentSpan;
        // A simple span is always accepted. A continuous girder needs its span count within the
        // table and the current span within 1..m_nSpans, which keeps L[c - 1] and L[c + 1] inside
        // the span table.
        const bool spanKnown =
            !continuous || (m_nSpans >= 1 && m_nSpans <= kMaxSpans && c >= 1 && c <= m_nSpans);
        if (!spanKnown) {
            platform::ShowMessage(
                "The current span is not one of the spans of the girder. The impact fraction is "
                "taken as 0.30.");
            m_dPointImpact = m_dImpactPositiveMoment = kStandardMaxImpact;
            m_dImpactNegativeMomentLeft = m_dImpactNegativeMomentRight = kStandardMaxImpact;
            std::fill(std::begin(m_adImpactAtPoint), std::end(m_adImpactAtPoint),
                      kStandardMaxImpact);
        } else {
            // Span lengths are stored 1-based by span number.
            const double Lc = continuous ? m_adSpanLength[c] : m_dDesignSpan;  // ft
            m_dImpactPositiveMoment = StandardImpactFraction(Lc);
            if (continuous) {
                // Negative moment: the two spans beside the support.
                const double* L = m_adSpanLength;
                m_dImpactNegativeMomentLeft = StandardImpactFraction(
                    c > 1 ? StandardNegativeMomentLoadedLength(L[c - 1], Lc) : Lc);
                m_dImpactNegativeMomentRight = StandardImpactFraction(
                    c < m_nSpans ? StandardNegativeMomentLoadedLength(Lc, L[c + 1]) : Lc);
            } else {
                m_dImpactNegativeMomentLeft = m_dImpactNegativeMomentRight =
                    m_dImpactPositiveMoment;
            }
            // Each station gets the fraction for the shear loaded length found from its x within
            // Lc.
            for (int i = 0; i < kStationCount; ++i) {
                m_adImpactAtPoint[i] =
                    StandardImpactFraction(StandardShearLoadedLength(m_adStationX[i], Lc));
                // After the loop, m_dPointImpact holds the last station's value.
                m_dPointImpact = m_adImpactAtPoint[i];
            }
        }
    } else {
        m_dPointImpact = m_dImpactPositiveMoment = specified;
        m_dImpactNegativeMomentLeft = m_dImpactNegativeMomentRight = specified;
        std::fill(std::begin(m_adImpactAtPoint), std::end(m_adImpactAtPoint), specified);
    }

    double* report = first ? m_adVehicle1ImpactFactors : m_adVehicle2ImpactFactors;
    report[kImpactPositive] = m_dImpactPositiveMoment;
    report[kImpactNegativeLeft] = m_dImpactNegativeMomentLeft;
    report[kImpactNegativeRight] = m_dImpactNegativeMomentRight;
}

}  // namespace kordel
