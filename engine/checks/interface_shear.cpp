// Interface shear of a composite girder: the shear stress on the girder top, the nominal
// resistance it requires and the reinforcement crossing the interface, at every station.
#include <algorithm>
#include <string>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/aashto_interface_shear.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

/// Collects the reasons a demand could not be turned into steel, shown once per run.
struct InterfaceProblems {
    bool fy = false;     // yield strength not positive
    bool phi = false;    // resistance factor not positive
    bool width = false;  // interface width not positive
    bool depth = false;  // shear depth not positive where there is shear

    void Report() const {
        std::string why;
        const auto add = [&](bool on, const char* text) {
            if (on) AppendFormat(why, why.empty() ? "%s" : ", %s", text);
        };
        add(fy, "the reinforcement yield strength");
        add(phi, "the resistance factor for shear");
        add(width, "the top flange width");
        add(depth, "the shear depth");
        if (why.empty()) return;
        platform::ShowMessage("The interface shear reinforcement cannot be computed where " + why +
                              " is not positive. It is shown as 0 there.");
    }
};

}  // namespace

void CKordelDoc::ClearInterfaceShear() {
    static_cast<InterfaceShearResults&>(*this) = InterfaceShearResults{};
    m_strInterfaceSurface.clear();
}

void CKordelDoc::ComputeInterfaceShear() {
    // The members of the other design code (LRFD or Standard), which this run does not compute,
    // are cleared with the rest: a design switched from one code to the other shows none of the
    // last run's values.
    ClearInterfaceShear();
    InterfaceProblems problems;
    const double phi = InterfaceShearResistanceFactor(*this);
    const double bf = m_dTopFlangeWidth;  // interface width, in
    if (phi <= 0.0) problems.phi = true;
    if (bf <= 0.0) problems.width = true;

    if (DesignCode().IsLrfd()) {
        const double fy = std::min(m_dStirrupFy, kInterfaceFyLimit);  // ksi
        if (fy <= 0.0) problems.fy = true;
        const DeckInUse deck = DeckOf(*this);
        const InterfaceFactors f =
            LrfdInterfaceFactors(m_nInterfaceSurface, m_nBeamConcreteType, deck.concreteType);
        const double Acv = 12.0 * bf;  // in2/ft
        const double avfMin = LrfdMinimumInterfaceSteel(Acv, fy);
        // AASHTO LRFD 6th ed. Art. 5.8.4.1: f'c of the weaker concrete on either side, ksi
        const double fc = std::min(deck.fc, m_dBeamFc);

        m_strInterfaceSurface = f.rough ? "Rough " : "Smooth";
        double* P = m_adInterfaceParams;
        P[kInterfaceAcv] = Acv;
        P[kInterfaceMu] = f.mu;
        P[kInterfaceCohesion] = f.c;
        P[kInterfaceK1FcAcv] = f.K1 * fc * Acv;
        P[kInterfaceK2Acv] = f.K2 * Acv;
        P[kInterfaceLimit] = LrfdInterfaceResistanceLimit(f.K1, f.K2, fc, Acv);
        P[kInterfaceAvfMin] = avfMin;
        P[kInterfaceK1] = f.K1;
        P[kInterfaceK2] = f.K2;

        for (int i = 0; i < kStationCount; ++i) {
            const double Vu = m_adVu[i];       // kip
            const double dv = m_adShearDv[i];  // in
            if (Vu != 0.0 && dv <= 0.0) problems.depth = true;
            const double vuh = LrfdInterfaceShearStress(Vu, bf, dv);            // ksi
            const double Vnh = LrfdRequiredInterfaceResistance(vuh, phi, Acv);  // kip/ft
            m_adInterfaceVuh[i] = vuh;
            m_adInterfaceVnh[i] = Vnh;
            m_adInterfaceAvfc[i] = LrfdShearFrictionSteel(Vnh, Acv, f.c, f.mu, fy);
            m_adInterfaceAvf[i] = std::max(m_adInterfaceAvfc[i], avfMin);
            m_abInterfaceBeyondLimit[i] =
                LrfdInterfaceResistanceExceeded(Vnh, P[kInterfaceLimit]) ? 1 : 0;
        }
    } else {
        const double fy = m_dStirrupFy;          // ties, ksi
        const double fyMin = m_dLongitudinalFy;  // minimum ties, ksi
        if (fy <= 0.0 || fyMin <= 0.0) problems.fy = true;
        const double bv = bf;  // in
        const double avhMin = StandardMinimumTies(bv, fyMin);
        double* P = m_adInterfaceParams;
        P[kInterfaceBv] = bv;
        P[kInterfaceContactArea] = 12.0 * bv;
        P[kInterfaceAvhMin] = avhMin;
        P[kInterfaceMaxTieSpacing] = StandardMaximumTieSpacing(m_adShearBv[kStationMidspan]);

        for (int i = 0; i < kStationCount; ++i) {
            const double d = m_adShearD[i];                        // in
            const double Vnh = phi > 0.0 ? m_adVu[i] / phi : 0.0;  // kip
            const double Vnh1 = StandardTiePercentResistance(fy, bv, d);
            StandardInterfaceTies ties;
            if (!StandardInterfaceSteel(Vnh, bv, d, Vnh1, avhMin, ties) && d <= 0.0 && bv > 0.0) {
                problems.depth = true;
            }
            m_adInterfaceVnh[i] = Vnh;
            m_adInterfaceVnh1[i] = Vnh1;
            m_adInterfaceVnhNotRough[i] = ties.VnhNotRough;
            m_adInterfaceAvhNotRough[i] = ties.AvhNotRough;
            m_adInterfaceVnhRough[i] = ties.VnhRough;
            m_adInterfaceAvhRough[i] = ties.AvhRough;
            // The ties are sized to the demand; the resistance has no limit to pass.
            // AASHTO Standard Specifications 17th ed. Art. 9.20.4.3
            m_abInterfaceBeyondLimit[i] = 0;
        }
    }
    problems.Report();
}

}  // namespace kordel
