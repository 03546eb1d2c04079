// Camber and deflection of the girder: the release camber of the prestress, the deflections of
// the girder's weight and of every dead load, and their erection and final values with the
// camber multipliers (PCI Bridge Design Manual, Art. 8.7.2, multipliers of Martin (1977), or
// as entered).
#include "engine/checks/camber.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/kordel_doc.h"
#include "platform/host.h"

namespace kordel {

bool IntegrateMomentArea(double E, const double* I, const double* M, double L,
                         double deflection[kHundredthStations], double rotation[2]) {
    constexpr int n = kHundredthStations - 1;
    for (int j = 0; j < kHundredthStations; ++j) deflection[j] = 0.0;
    rotation[0] = rotation[1] = 0.0;
    bool usable = L > 0.0 && E > 0.0;
    for (int k = 1; k <= n && usable; ++k) usable = I[k] > 0.0;
    if (!usable) return false;

    constexpr double kIn2PerFt2 = 144.0;   // ft2/in2 of kip-ft2 / (ksi in4) to radian
    constexpr double kIn3PerFt3 = 1728.0;  // ft3/in2 of kip-ft3 / (ksi in4) to in
    const double dx = L / n;               // ft
    double phi[kHundredthStations] = {};   // curvature area of segment k, ft2/in2
    double A = 0.0;
    double B = 0.0;
    for (int k = 1; k <= n; ++k) {
        phi[k] = (M[k - 1] + M[k]) / 2.0 * dx / (E * I[k]);
        A += phi[k];
        B += phi[k] * (L - (k - 0.5) * dx);
    }
    const double thetaLeft = B / L;
    rotation[0] = thetaLeft * kIn2PerFt2;
    rotation[1] = A * kIn2PerFt2 - rotation[0];

    // Deflection at station j: the moment about j of the curvature areas of segments 1 to j,
    // each summed from segment 1 up. The sums of kLanes neighbouring stations are built side by
    // side, every one in its own order, so that they do not wait on each other.
    constexpr int kLanes = 8;
    for (int j0 = 1; j0 <= n; j0 += kLanes) {
        const int lanes = std::min(kLanes, n - j0 + 1);
        double S[kLanes] = {};
        for (int k = 1; k < j0 + lanes; ++k) {
            // A segment with an end moment of exactly 0 is left out of the deflection sums, as
            // the program always has; its share is small for a diagram that is 0 at a bearing.
            if (M[k - 1] == 0.0 || M[k] == 0.0) continue;
            for (int l = std::max(k - j0, 0); l < lanes; ++l) {
                S[l] += phi[k] * ((j0 + l) - (k - 0.5)) * dx;
            }
        }
        for (int l = 0; l < lanes; ++l) {
            const int j = j0 + l;
            deflection[j] = -(thetaLeft * j * dx - S[l]) * kIn3PerFt3;
        }
    }
    return true;
}

namespace {

/// The integrals of the curvature k and of k t over the first `s` ft of a segment that starts at
/// `t1` with the curvature `k1` and runs on at the slope `m` (per ft).
struct CurvatureIntegrals {
    double A = 0;  ///< integral of k dt
    double B = 0;  ///< integral of k t dt
};
CurvatureIntegrals SegmentIntegrals(double t1, double k1, double m, double s) {
    return {s * (k1 + m * s / 2.0), s * (k1 * t1 + s * ((k1 + m * t1) / 2.0 + m * s / 3.0))};
}

/// The integrals from the first sample to `u`, with the sums `prefix` at the samples.
CurvatureIntegrals IntegralsTo(std::span<const CurvatureSample> p, const CurvatureIntegrals* prefix,
                               double u) {
    const std::size_t n = p.size();
    if (u <= p[0].u) {
        const double s = u - p[0].u;  // ft, not above 0
        return {p[0].k * s, p[0].k * s * (u + p[0].u) / 2.0};
    }
    std::size_t j = 0;
    while (j + 1 < n && p[j + 1].u < u) ++j;
    const CurvatureIntegrals& at = prefix[j];
    const double s = u - p[j].u;  // ft
    double m = 0.0;               // slope of k, per ft; 0 beyond the last sample
    if (j + 1 < n) m = (p[j + 1].k - p[j].k) / (p[j + 1].u - p[j].u);
    const CurvatureIntegrals part = SegmentIntegrals(p[j].u, p[j].k, m, s);
    return {at.A + part.A, at.B + part.B};
}

}  // namespace

bool IntegrateOnSupports(std::span<const CurvatureSample> samples, double uA, double uB,
                         std::span<const int> query, double* deflection, double rotation[2]) {
    for (std::size_t q = 0; q < query.size(); ++q) deflection[q] = 0.0;
    rotation[0] = rotation[1] = 0.0;
    const std::size_t n = samples.size();
    bool usable =
        n > 0 && n <= kMaxCurvatureSamples && uB > uA && std::isfinite(uA) && std::isfinite(uB);
    for (std::size_t j = 0; j < n && usable; ++j)
        usable = std::isfinite(samples[j].u) && std::isfinite(samples[j].k);
    if (!usable) return false;

    constexpr double kIn2PerFt2 = 144.0;   // ft2/in2 of kip-ft2 / (ksi in4) to radian
    constexpr double kIn3PerFt3 = 1728.0;  // ft3/in2 of kip-ft3 / (ksi in4) to in
    CurvatureIntegrals prefix[kMaxCurvatureSamples];
    for (std::size_t j = 1; j < n; ++j) {
        const double h = samples[j].u - samples[j - 1].u;  // ft
        const double dk = samples[j].k - samples[j - 1].k;
        const CurvatureIntegrals part =
            h > 0.0 ? SegmentIntegrals(samples[j - 1].u, samples[j - 1].k, dk / h, h)
                    : CurvatureIntegrals{};
        prefix[j] = {prefix[j - 1].A + part.A, prefix[j - 1].B + part.B};
    }
    const CurvatureIntegrals atA = IntegralsTo(samples, prefix, uA);
    const CurvatureIntegrals atB = IntegralsTo(samples, prefix, uB);
    // F(u): the integral of k (u - t) from uA to u.
    const auto F = [&](double u, const CurvatureIntegrals& at) {
        return u * (at.A - atA.A) - (at.B - atA.B);
    };
    const double span = uB - uA;              // ft
    const double thetaA = F(uB, atB) / span;  // ft/in2
    rotation[0] = thetaA * kIn2PerFt2;
    rotation[1] = (atB.A - atA.A - thetaA) * kIn2PerFt2;
    for (std::size_t q = 0; q < query.size(); ++q) {
        const int j = query[q];
        if (j < 0 || static_cast<std::size_t>(j) >= n) continue;
        const double u = samples[j].u;
        deflection[q] = (F(u, prefix[j]) - thetaA * (u - uA)) * kIn3PerFt3;
    }
    return true;
}

namespace {

constexpr int kStationQuarter = 25;  ///< quarter point of the design span

/// Integrates one load's diagram into its deflection table; an unusable span or section shows
/// a message once per load and leaves the table 0.
bool StoreDeflection(CKordelDoc& d, int table, const char* load, double E, int sectionCase,
                     const double* M, double L, double rotation[2]) {
    double I[kHundredthStations];
    for (int i = 0; i < kHundredthStations; ++i) I[i] = d.m_adInertiaAtStation[i][sectionCase];
    double deflection[kHundredthStations];
    const bool ok = IntegrateMomentArea(E, I, M, L, deflection, rotation);
    double* out = d.m_adDeflectionResults[table];
    for (int i = 0; i < kStationCount; ++i) out[i] = i < kHundredthStations ? deflection[i] : 0.0;
    if (!ok) {
        bool loaded = false;
        for (int i = 0; i < kHundredthStations; ++i) loaded = loaded || M[i] != 0.0;
        if (loaded) {
            platform::ShowMessage(std::string("The deflection under the ") + load +
                                  " cannot be computed: the span, the modulus of elasticity or "
                                  "the moment of inertia is not positive. It is taken as 0.");
        }
    }
    return ok;
}

/// The girder as it rests on its release supports: its stations along it, sorted from its left
/// end, and the supports, (G - Lr) / 2 from each end. The loads at release bend the whole girder,
/// its ends past the supports included, and the deflections are measured from the supports.
struct ReleaseGirder {
    int station[kStationCount] = {};  ///< stations on the girder, by their place along it
    double u[kStationCount] = {};     ///< their distance from the girder's left end, ft
    int count = 0;
    int query[kHundredthStations] = {};  ///< sample of stations 0 to 100 (after the left end's)
    double G = 0;                        ///< girder length, ft
    double uA = 0, uB = 0;               ///< the release supports, ft from the left end
};

ReleaseGirder ReleaseGirderOf(const CKordelDoc& d) {
    ReleaseGirder g;
    g.G = d.m_dGirderLength;
    g.uA = d.m_adReleaseSpanShift[kReleaseSupportFromEnd];
    g.uB = g.uA + d.m_dReleaseSpan;
    // The fixed stations (0.1 ft from the left bearing) mark no point of the girder: taken in,
    // they would sample one end finer than the other. The release supports' stations, which
    // stand with them on a girder released on its ends, are left out with them.
    for (int i = 0; i < kStationFixed1; ++i) {
        const double u = d.m_adStationX[i] + d.m_dEndDistance;  // ft from the left end
        if (!PositionOnGirder(u, g.G)) continue;
        // Insertion by place along the girder; a station at the place of another follows it.
        int at = g.count++;
        for (; at > 0 && g.u[at - 1] > u; --at) {
            g.u[at] = g.u[at - 1];
            g.station[at] = g.station[at - 1];
        }
        g.u[at] = u;
        g.station[at] = i;
    }
    for (int p = 0; p < g.count; ++p) {
        if (g.station[p] < kHundredthStations) g.query[g.station[p]] = p + 1;
    }
    return g;
}

/// Integrates the moment `M` (kip-ft, at every station) of a load at release on the girder on
/// its release supports into its deflection table, as StoreDeflection does. The girder's ends are
/// free of moment (`freeEnds`: its weight, and the strands, which carry no force at the end face)
/// or hold the moment of the station nearest to them (the tendons anchored there).
bool StoreReleaseDeflection(CKordelDoc& d, const ReleaseGirder& g, int table, const char* load,
                            double E, int sectionCase, const double* M, bool freeEnds,
                            double rotation[2]) {
    CurvatureSample samples[kStationCount + 2];
    bool usable = E > 0.0 && g.count > 0;
    bool loaded = false;
    for (int p = 0; p < g.count; ++p) {
        const int i = g.station[p];
        const double I = d.m_adInertiaAtStation[i][sectionCase];  // in4
        usable = usable && I > 0.0;
        loaded = loaded || M[i] != 0.0;
        samples[p + 1] = {g.u[p], usable ? M[i] / (E * I) : 0.0};
    }
    const int n = g.count + 2;
    samples[0] = {0.0, freeEnds || g.count == 0 ? 0.0 : samples[1].k};
    samples[n - 1] = {g.G, freeEnds || g.count == 0 ? 0.0 : samples[n - 2].k};
    double deflection[kHundredthStations];
    const bool ok = usable && IntegrateOnSupports(std::span(samples, n), g.uA, g.uB, g.query,
                                                  deflection, rotation);
    double* out = d.m_adDeflectionResults[table];
    for (int i = 0; i < kStationCount; ++i)
        out[i] = ok && i < kHundredthStations ? deflection[i] : 0.0;
    if (!ok) {
        rotation[0] = rotation[1] = 0.0;
        if (loaded) {
            platform::ShowMessage(std::string("The deflection under the ") + load +
                                  " cannot be computed: the release span, the modulus of "
                                  "elasticity or the moment of inertia is not positive. It is "
                                  "taken as 0.");
        }
    }
    return ok;
}

/// Fills `s` (23 entries, layout of m_adCamberSummary) with the deflections at station `i`.
void SummarizeAt(const CKordelDoc& d, int i, double* s) {
    const double* W = d.m_adCamberMultiplier;
    const auto at = [&](int table) { return d.m_adDeflectionResults[table][i]; };
    s[kCamberPretension] = at(kDeflPretension);
    s[kCamberPretensionErection] = W[kWPrestressErection] * s[kCamberPretension];
    s[kCamberPretensionFinal] = W[kWPrestressFinal] * s[kCamberPretension];
    s[kCamberPostTension] = at(kDeflPostTension);
    s[kCamberPostTensionErection] = W[kWPrestressErection] * s[kCamberPostTension];
    s[kCamberPostTensionFinal] = W[kWPrestressFinal] * s[kCamberPostTension];
    s[kCamberGirder] = at(kDeflGirder);
    s[kCamberGirderErection] = W[kWGirderErection] * s[kCamberGirder];
    s[kCamberGirderFinal] = W[kWGirderFinal] * s[kCamberGirder];
    const struct {
        int entry, table, w;
    } pairs[] = {
        {kCamberDeck, kDeflDeck, kWDeckFinal},
        {kCamberOverlay, kDeflOverlay, kWOverlayFinal},
        {kCamberDiaphragms, kDeflDiaphragms, kWDiaphragmsFinal},
        {kCamberOtherNonComposite, kDeflOtherNonComposite, kWOtherNonCompositeFinal},
        {kCamberBarriers, kDeflBarriers, kWBarriersFinal},
        {kCamberWearingSurface, kDeflWearingSurface, kWWearingSurfaceFinal},
        {kCamberOtherComposite, kDeflOtherComposite, kWOtherCompositeFinal},
    };
    for (const auto& p : pairs) {
        s[p.entry] = at(p.table);
        s[p.entry + 1] = W[p.w] * s[p.entry];
    }
}

}  // namespace

void CKordelDoc::ComputeCamber() {
    // 1. Working multipliers, chosen by the composite flag (CamberMultiplierEntry); a load the
    //    girder cannot have takes 0.
    const bool composite = m_bCompositeDeck != 0;
    for (int w = 0; w < kCamberMultiplierCount; ++w) {
        const int entry = CamberMultiplierEntry(w, composite);
        m_adCamberMultiplier[w] = entry == kCamberNoEntry ? 0.0 : m_adCamberMultiplierInput[entry];
    }

    const double Eci = m_dBeamEci;  // ksi
    const double Ec = m_dBeamEc;    // ksi
    double M[kHundredthStations];   // kip-ft
    double rotation[2];             // radian

    // 2. Pretensioning at release: the developed force less the release loss, on the
    //    eccentricity of the strands in the girder section at release.
    //    The prestress and the girder's weight bend the girder on its release supports, along
    //    its whole length; their deflections and rotations are measured from those supports.
    const ReleaseGirder girder = ReleaseGirderOf(*this);
    double Mr[kStationCount];                   // kip-ft, at every station
    const double fpj = m_dStrandStressJacking;  // ksi
    const double share = fpj > 0.0 ? 1.0 - m_adTotalLoss[kTotalLossRelease] / fpj : 0.0;
    for (int i = 0; i < kStationCount; ++i) {
        Mr[i] = -share * m_adJackingForceAtStation[i] *
                m_adStrandEccentricity[i][kEccentricityRelease] / 12.0;
    }
    StoreReleaseDeflection(*this, girder, kDeflPretension, "pretensioning", Eci, kSectionCaseGirder,
                           Mr, true, rotation);
    m_adSupportPrestress[kSupportPretensionLeft] = -rotation[0];
    m_adSupportPrestress[kSupportPretensionRight] = rotation[1];

    // 3. Post-tensioning, when there is any.
    for (double& v : m_adDeflectionResults[kDeflPostTension]) v = 0.0;
    if (HasPostTensioning(m_nPrestressType, m_nTendonCount)) {
        for (int i = 0; i < kStationCount; ++i) {
            Mr[i] = -m_adPtEffForce1[i] * m_adPtEccentricity[i][kEccentricityRelease] / 12.0;
        }
        StoreReleaseDeflection(*this, girder, kDeflPostTension, "post-tensioning", Eci,
                               kSectionCaseGirder, Mr, false, rotation);
        m_adSupportPrestress[kSupportPostTensionLeft] = -rotation[0];
        m_adSupportPrestress[kSupportPostTensionRight] = rotation[1];
    }

    // 4. Dead loads. The composite loads of a continuous girder come from the continuous-beam
    //    model of the load-effect stage.
    const struct {
        int table, loadCase, sectionCase;
        const char* name;
    } loads[] = {
        {kDeflDeck, kCaseDeck, kSectionCaseGirder, "deck"},
        {kDeflOverlay, kCaseOverlay, kSectionCaseDeck, "overlay"},
        {kDeflDiaphragms, kCaseDiaphragms, kSectionCaseGirder, "diaphragms"},
        {kDeflOtherNonComposite, kCaseOtherNonComposite, kSectionCaseGirder,
         "other non-composite load"},
        {kDeflBarriers, kCaseBarriers, kSectionCaseDeck, "barriers"},
        {kDeflWearingSurface, kCaseWearingSurface, kSectionCaseOverlay, "future wearing surface"},
        {kDeflOtherComposite, kCaseOtherComposite, kSectionCaseOverlay, "other composite load"},
    };
    for (int i = 0; i < kStationCount; ++i) Mr[i] = m_aMoment[i][kCaseGirderRelease];
    StoreReleaseDeflection(*this, girder, kDeflGirder, "girder's weight", Eci, kSectionCaseGirder,
                           Mr, true, rotation);
    for (const auto& load : loads) {
        const bool fromBeamModel = m_bContinuous != 0 && load.table >= kDeflBarriers;
        if (fromBeamModel) continue;
        for (int i = 0; i < kHundredthStations; ++i) M[i] = m_aMoment[i][load.loadCase];
        StoreDeflection(*this, load.table, load.name, Ec, load.sectionCase, M, m_dDesignSpan,
                        rotation);
    }
    if (m_bContinuous != 0) {
        const struct {
            int table;
            const double (*source)[kCompositeDeflectionColumns];
        } beamModel[] = {
            {kDeflBarriers, m_adBarrierDeflection},
            {kDeflWearingSurface, m_adFwsDeflection},
            {kDeflOtherComposite, m_adOtherCompositeDeflection},
        };
        for (const auto& b : beamModel) {
            for (int i = 0; i < kStationCount; ++i) {
                m_adDeflectionResults[b.table][i] =
                    i < kHundredthStations ? b.source[i][kDeflectionContinuousBeam] : 0.0;
            }
        }
    }

    // 5. Summaries at mid-span and the quarter point, and the final mid-span total: every final
    //    value, the post-tensioning camber included.
    SummarizeAt(*this, kStationMidspan, m_adCamberSummary);
    SummarizeAt(*this, kStationQuarter, m_adDeflectionSummary + kDeflSummaryQuarterFirst);
    const auto& V = m_adVehicleDeflection;
    double* D = m_adDeflectionSummary;
    D[kDeflSummaryTruck1Mid] = V[0][kVehicleDeflTruck][kStationMidspan];
    D[kDeflSummaryTruck2Mid] = V[1][kVehicleDeflTruck][kStationMidspan];
    D[kDeflSummaryLane1Mid] = V[0][kVehicleDeflLane][kStationMidspan];
    D[kDeflSummaryLane2Mid] = V[1][kVehicleDeflLane][kStationMidspan];
    D[kDeflSummaryTruck1Quarter] = V[0][kVehicleDeflTruck][kStationQuarter];
    D[kDeflSummaryLane1Quarter] = V[0][kVehicleDeflLane][kStationQuarter];
    const double* C = m_adCamberSummary;
    D[kDeflSummaryFinalTotal] = C[kCamberPretensionFinal] + C[kCamberPostTensionFinal] +
                                C[kCamberGirderFinal] + C[kCamberDeck + 1] + C[kCamberOverlay + 1] +
                                C[kCamberDiaphragms + 1] + C[kCamberOtherNonComposite + 1] +
                                C[kCamberBarriers + 1] + C[kCamberWearingSurface + 1] +
                                C[kCamberOtherComposite + 1];
}

}  // namespace kordel
