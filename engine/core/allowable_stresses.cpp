// Allowable concrete stresses for the current concrete strengths, and the bonded steel that must
// carry the tension zone at the girder top wherever the release stresses pass the fixed limit.
#include <cmath>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/stress_limit_rules.h"
#include "engine/core/aashto_stress_limits.h"
#include "platform/host.h"

namespace kordel {

void CKordelDoc::ComputeAllowableStresses() {
    const double lambda = m_dLambdaGirder;
    const CodeEdition designCode = DesignCode();
    // The release table holds the girder's first stresses: a post-tensioned member's at
    // post-tensioning.
    const Stressing stressing = FirstStressingOf(*this);
    // The coefficient and the bound of each limit: the code's for a rule of the code, else the
    // coefficient entered.
    const auto coef = [&](int limit) {
        return StressLimitCoefficient(*this, limit, designCode, stressing);
    };
    const auto bound = [&](int limit) { return StressLimitTensionBound(*this, limit, designCode); };
    m_dAllowReleaseTension = ReleaseTensionLimit(coef(kLimitReleaseTension), lambda, m_dBeamFci,
                                                 bound(kLimitReleaseTension));
    m_dAllowReleaseCompression = coef(kLimitReleaseCompression) * m_dBeamFci;
    m_adAllowableStress[kAllowReleaseTensionWithSteel] =
        ReleaseTensionLimitWithSteel(designCode, m_nBeamConcreteType, lambda, m_dBeamFci);
    const auto finalTension = [&](int limit) {
        return FinalTensionLimit(coef(limit), lambda, m_dBeamFc, designCode, bound(limit));
    };
    m_dAllowFinalTensionAllLoads = finalTension(kLimitFinalTensionAllLoads);
    m_dAllowFinalTensionPermanent = finalTension(kLimitFinalTensionPermanent);
    m_dAllowFinalCompressionPermanent = coef(kLimitFinalCompressionPermanent) * m_dBeamFc;
    m_dAllowFinalCompressionAllLoads = coef(kLimitFinalCompressionAllLoads) * m_dBeamFc;
    const double halfPermanentLL = coef(kLimitFinalCompressionHalfPermanentLL);
    m_dAllowFinalCompressionHalfPermanentLL = halfPermanentLL * m_dBeamFc;
    m_dAllowDeckCompression = halfPermanentLL * DeckOf(*this).fc;  // none without a deck
}

void CKordelDoc::ComputeReleaseTensionSteel() {
    m_bReleaseTensionSteelRequired = 0;
    const double flim = FixedReleaseTensionLimit(m_dBeamFci);  // ksi
    const double fs = m_dTensionTieSteelStress;                // ksi
    bool warned = false;
    for (int i = 0; i < kStationCount; ++i) {
        const double ft = m_aServiceStress[i][kServiceRelease][kServiceTop];
        const double fb = m_aServiceStress[i][kServiceRelease][kServiceBottom];
        m_adReleaseTensionSteel[i] = 0.0;
        if (!(ft < flim && fb > 0.0)) continue;
        m_bReleaseTensionSteelRequired = 1;
        const double T = TensionZoneForce(ft, fb, m_dSectionHeight, m_dTopFlangeThickness,
                                          m_dTopFlangeWidth, m_dWebWidth);  // kip
        if (fs > 0.0) {
            m_adReleaseTensionSteel[i] = T / fs;
        } else if (!warned) {
            warned = true;
            platform::ShowMessage(
                "The stress of the tension-zone steel at release must be greater than 0.\n"
                "The steel for the tension zone at release is not computed.");
        }
    }
}

}  // namespace kordel
