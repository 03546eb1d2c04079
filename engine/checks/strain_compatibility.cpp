#include "engine/checks/strain_compatibility.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/plane_geometry.h"
#include "engine/checks/aashto_flexure.h"
#include "engine/checks/flexural_strength.h"
#include "engine/core/aashto_creep_shrinkage.h"

namespace kordel {
namespace {

/// Most trials of the neutral-axis search at one station and sign.
constexpr int kMaxTrials = 60;
/// The search stops when the interval holding the neutral axis is narrower than this, in.
constexpr double kSmallestInterval = 1e-6;
/// Shallowest neutral axis tried, in.
constexpr double kShallowestC = 0.01;
/// Forces balance when |Cc - Fs| is at most this part of Cc: 0.1 %, which puts Mn within a
/// small fraction of a percent.
constexpr double kBalanceTolerance = 1e-3;
/// Thickness of the concrete slices, in.
constexpr double kSliceThickness = 0.1;
/// Most slices of one concrete region: bounds the work on a section of absurd size.
constexpr int kMaxSlices = 20000;

/// Concrete curve entries: the girder's and the deck's.
constexpr int kGirderCurve = 0;
constexpr int kDeckCurve = 1;

/// The compression zone of a station: which face, where the neutral axis lies and the section's
/// heights. Heights in inches above the girder bottom.
struct CompressionZone {
    bool top = true;   ///< compression at the top face, else at the girder bottom
    double y0 = 0;     ///< neutral axis
    double c = 0;      ///< depth of the neutral axis below the compression face
    double yFace = 0;  ///< compression face (the top of the section, or 0)
};

/// Height of the section's top compression face: the deck less its integral wearing surface on a
/// composite girder, else the girder top, in.
double SectionTop(const CKordelDoc& d) {
    const DeckInUse deck = DeckOf(d);
    return d.m_dSectionHeight + deck.haunch + deck.Structural();
}

/// True where the girder's voids are open: outside the solid end zones when end blocks are
/// included (an I-girder's zone ends after its transition), everywhere otherwise.
bool VoidsOpen(const CKordelDoc& d, double x) {
    if (d.m_bIncludeEndBlocks == 0) return true;
    const double G = d.m_dGirderLength;
    double zone = d.m_dEndBlockLength;  // ft
    if (d.m_nSectionType == kSectionIGirder) zone += d.m_dEndBlockTransition;
    return zone < x && x < G - zone;
}

/// Strain at height `y` of the zone (compression positive).
double StrainAt(const CompressionZone& z, double ecu, double y) {
    const double fromAxis = z.top ? y - z.y0 : z.y0 - y;  // in
    return ecu * fromAxis / z.c;
}

/// Number of slices about `slice` in thick of a region `range` in high: at least two, at most
/// kMaxSlices.
int SliceCount(double range, double slice) {
    return static_cast<int>(std::clamp(range / slice, 2.0, double(kMaxSlices)));
}

/// Adds the force and moment about the girder bottom of the region from `lo` to `hi` (in) of
/// width `width(y)`, in SliceCount slices, slice j (from `lo`) at height y under the stress
/// `stress(j, n, y)` (ksi) of n slices.
template <typename Width, typename Stress>
void IntegrateSlices(double lo, double hi, double slice, Width width, Stress stress, double& force,
                     double& moment) {
    if (!(hi > lo)) return;
    const double range = hi - lo;
    const int n = SliceCount(range, slice);
    const double dy = range / n;
    // The sums run in registers: through the references they would wait on memory each slice.
    double F = force, M = moment;  // kip, kip-in
    for (int j = 0; j < n; ++j) {
        const double y = lo + dy * (j + 0.5);
        const double w = width(y);
        if (!(w > 0.0)) continue;
        const double f = stress(j, n, y) * w * dy;  // kip
        F += f;
        M += f * y;
    }
    force = F;
    moment = M;
}

/// IntegrateRegion's slices under curve `curve` at the strains of zone `z`.
template <typename Width>
void IntegrateRegion(double lo, double hi, double slice, const CompressionZone& z, double ecu,
                     const ConcreteCurve& curve, Width width, double& force, double& moment) {
    IntegrateSlices(
        lo, hi, slice, width, [&](int, int, double y) { return curve.Stress(StrainAt(z, ecu, y)); },
        force, moment);
}

}  // namespace

ConcreteCurve ConcreteCurve::Of(double fc, double Ec) {
    ConcreteCurve k;
    k.fc = fc;
    k.Ec = Ec;
    k.n = 0.4 * fc + 0.8;
    k.e0 = (k.n > 1.0 && Ec > 0.0) ? k.n / (k.n - 1.0) * fc / Ec : 0.0;
    k.k = std::max(1.0, fc * 1000.0 / 9000.0 + 0.67);
    return k;
}

double ConcreteCurve::Stress(double e) const {
    if (!(e > 0.0) || !(e0 > 0.0) || !(fc > 0.0)) return 0.0;
    const double r = e / e0;
    const double kk = r > 1.0 ? k : 1.0;
    return fc * n * r / (n - 1.0 + std::pow(r, n * kk));
}

std::span<const double> ConcreteSliceStresses::Of(int n) {
    n = std::clamp(n, 1, kMaxSlices);
    const auto count = static_cast<std::size_t>(n);
    if (m_aByCount.size() <= count) m_aByCount.resize(count + 1);
    std::vector<double>& stresses = m_aByCount[count];
    if (stresses.empty()) {
        if (m_nKept + count > kMaxKept) {
            for (std::vector<double>& list : m_aByCount) std::vector<double>().swap(list);
            m_nKept = 0;
        }
        m_nKept += count;
        stresses.resize(count);
        for (int j = 0; j < n; ++j) {
            stresses[static_cast<std::size_t>(j)] =
                m_curve.Stress(kConcreteUsableStrain * ((j + 0.5) / n));
        }
    }
    return stresses;
}

namespace {

// The power formula in its three steps, that the steps of many strands can be taken side by
// side: the power (112.4 |e|)^7.36, its root (1 + power)^(1/7.36), and the stress.
double PowerFormulaPower(double e) {
    return std::pow(std::abs(112.4 * e), 7.36);
}
double PowerFormulaRoot(double power) {
    return std::pow(1.0 + power, 1.0 / 7.36);
}
double PowerFormulaStress(double e, double root, double fpu) {
    return std::clamp(e * (887.0 + 27613.0 / root), -std::abs(fpu), std::abs(fpu));
}

}  // namespace

double StrandPowerStress(double e, double fpu) {
    return PowerFormulaStress(e, PowerFormulaRoot(PowerFormulaPower(e)), fpu);
}

double PolygonWidthAt(int count, const double (*points)[2], double y) {
    return PolygonEdges(count, points).WidthAt(y);
}

int SectionConcreteForce(const StrainSection& s, double y0, double slice, double& force,
                         double& yc) {
    force = 0.0;
    yc = 0.0;
    if (s.doc == nullptr || s.station < 0 || s.station >= kStationCount) return 0;
    const CKordelDoc& d = *s.doc;
    if (!(slice > 0.0)) slice = kSliceThickness;
    const double x = d.m_adStationX[s.station] + d.m_dEndDistance;  // ft from the girder end
    double outline[kMaxOutlinePoints][kPointValueCount];
    int n = 0;
    if (d.GetSectionOutlineAt(x, outline, n) == 0 || n < 3) return 0;

    const bool top = s.top;
    CompressionZone z;
    z.top = top;
    z.y0 = y0;
    z.yFace = top ? s.D : 0.0;
    z.c = top ? z.yFace - y0 : y0;
    if (!(z.c > 0.0)) return 1;
    const double lo = top ? y0 : 0.0;      // in
    const double hi = top ? z.yFace : y0;  // in
    const double ecu = kConcreteUsableStrain;

    // Girder: the outline less its voids where they are open.
    double yMin = outline[0][kPointY];
    double yMax = outline[0][kPointY];
    for (int k = 1; k < n; ++k) {
        yMin = std::min(yMin, outline[k][kPointY]);
        yMax = std::max(yMax, outline[k][kPointY]);
    }
    yMax = std::min(yMax, d.m_dSectionHeight);
    const bool voids = VoidsOpen(d, x);
    const int nv = voids ? std::clamp(d.m_nVoidPointCount, 0, kMaxOutlinePoints) : 0;
    const int nCircles = voids ? std::clamp(d.m_nCircularVoidCount, 0, kMaxCircularVoids) : 0;
    const PolygonEdges girderEdges(n, outline);
    const PolygonEdges voidEdges(nv, d.m_adVoidOutline);
    PolygonEdges::Sweep girderSweep(girderEdges);
    PolygonEdges::Sweep voidSweep(voidEdges);
    double moment = 0.0;  // kip-in about the girder bottom
    const double girderLo = std::max(lo, yMin);
    const double girderHi = std::min(hi, yMax);
    const auto integrateGirder = [&](auto girderWidth) {
        if (s.girderSlices != nullptr && girderLo == lo && girderHi == hi) {
            // The girder holds the whole zone: its slices' strains are those of the zone's n
            // slices, counted from the neutral axis.
            const std::span<const double> stresses = s.girderSlices->Of(SliceCount(hi - lo, slice));
            IntegrateSlices(
                lo, hi, slice, girderWidth,
                [&](int j, int count, double) {
                    return stresses[static_cast<std::size_t>(top ? j : count - 1 - j)];
                },
                force, moment);
        } else {
            IntegrateRegion(girderLo, girderHi, slice, z, ecu, s.girder, girderWidth, force,
                            moment);
        }
    };
    if (voidEdges.Empty() && nCircles == 0) {
        // No void open here: the outline's width is the net width (NetWidthAt takes nothing
        // from it), read in the slices' own loop.
        integrateGirder([&](double y) { return girderSweep.WidthAt(y); });
    } else {
        integrateGirder([&](double y) {
            return NetWidthAt(girderSweep, voidSweep, d.m_adCircularVoid, nCircles, y);
        });
    }

    // Haunch and deck of a composite girder, with the deck concrete.
    if (s.deck) {
        const DeckInUse deck = DeckOf(d);
        const double G = d.m_dSectionHeight;
        const double H = std::max(0.0, deck.haunch);
        const double t = std::max(0.0, deck.deck);
        const double bh = deck.haunchWidth;
        const double bd = deck.deckWidth;
        IntegrateRegion(
            std::max(lo, G), std::min(hi, G + H), slice, z, ecu, s.slab,
            [bh](double) { return bh; }, force, moment);
        IntegrateRegion(
            std::max(lo, G + H), std::min(hi, G + H + t), slice, z, ecu, s.slab,
            [bd](double) { return bd; }, force, moment);
    }
    if (force > 0.0) yc = moment / force;
    return 1;
}

StrainForceBalance SectionForces(const StrainSection& s, double c, StrainCompatResult& rec,
                                 int sign) {
    StrainForceBalance b;
    const CKordelDoc& d = *s.doc;
    const double ecu = kConcreteUsableStrain;
    const double G = d.m_dSectionHeight;
    const bool top = s.top;
    const double D = s.D;

    const double y0 = top ? D - c : c;  // neutral axis above the girder bottom, in
    double yc = 0.0;
    b.concreteDone = s.concreteForces != nullptr
                         ? s.concreteForces->ForceAt(s, y0, b.Cc, yc)
                         : SectionConcreteForce(s, y0, kSliceThickness, b.Cc, yc);
    b.dc = top ? D - yc : yc;
    if (b.Cc == 0.0) b.dc = 0.0;

    double At = 0.0, Ac = 0.0;     // in2
    double FAt = 0.0, FAtd = 0.0;  // kip, kip-in: tension steel
    double FAc = 0.0, FAcd = 0.0;  // kip, kip-in: compression steel
    double psA = 0.0, psF = 0.0;   // prestressing steel in tension: in2, kip
    // Steel above the section's compression face (bars of a deck that does not act with the
    // girder) takes no part.
    const auto takesPart = [D](const StrainLayer& layer) {
        return !(layer.At == 0.0 && layer.Ac == 0.0) && !(layer.y > D);
    };
    const auto isTendon = [](const StrainLayer& layer) {
        return layer.kind == kLayerTendon || layer.kind == kLayerTendon250;
    };
    // The layers go in groups: the strands' and tendons' strains and the two powers of their
    // stresses are worked out for the whole group first, one step at a time (a layer's second
    // power waits on its first, another layer's need not), then every layer is summed in order.
    constexpr std::size_t kGroup = 32;
    double strain[kGroup];  // total strain of each prestressing layer of the group
    double root[kGroup];    // its power formula's root
    for (std::size_t first = 0; first < s.layers.size(); first += kGroup) {
        const std::span<const StrainLayer> group =
            s.layers.subspan(first, std::min(kGroup, s.layers.size() - first));
        const auto powered = [&](std::size_t k) {
            return takesPart(group[k]) && IsPrestressingLayer(group[k].kind);
        };
        for (std::size_t k = 0; k < group.size(); ++k) {
            if (!powered(k)) continue;
            const StrainLayer& layer = group[k];
            const double dd = top ? D - layer.y : layer.y;  // depth below the compression face, in
            const double ef = (dd - c) * ecu / c;           // flexural strain, tension positive
            const double Ep = isTendon(layer) ? d.m_dPTStrandEp : d.m_dStrandEp;
            const double prestrain = Ep > 0.0 ? layer.fpe / Ep : 0.0;
            strain[k] = prestrain + ef;
            root[k] = PowerFormulaPower(strain[k]);
        }
        for (std::size_t k = 0; k < group.size(); ++k) {
            if (powered(k)) root[k] = PowerFormulaRoot(root[k]);
        }
        for (std::size_t k = 0; k < group.size(); ++k) {
            const StrainLayer& layer = group[k];
            if (!takesPart(layer)) continue;
            const double at = layer.At;
            const double ac = layer.Ac;
            const double y = layer.y;
            const double dd = top ? D - y : y;     // depth below the compression face, in
            const double ef = (dd - c) * ecu / c;  // flexural strain, tension positive
            double f = 0.0;                        // ksi, tension positive
            const bool prestressing = IsPrestressingLayer(layer.kind);
            if (prestressing) {
                const double fpu = isTendon(layer) ? d.m_dPTStrandFpu : d.m_dStrandFpu;
                f = PowerFormulaStress(strain[k], root[k], fpu);  // StrandPowerStress
            } else {
                const double fy = std::abs(d.m_dLongitudinalFy);
                f = std::clamp(ef * d.m_dRebarEs, -fy, fy);
            }
            double area = at;
            if (c > dd) {
                // In the compression zone the steel takes the place of concrete that the
                // concrete force counts: its force is relieved by the concrete stress at its
                // level.
                const ConcreteCurve& curve = y > G ? s.slab : s.girder;
                const double e = ecu * (c - dd) / c;
                f += curve.Stress(e);
                area = ac;
            }
            const double force = f * area;  // kip
            if (f <= 0.0) {
                Ac += ac;
                FAc += force;
                FAcd += force * dd;
            } else {
                At += at;
                FAt += force;
                FAtd += force * dd;
            }
            b.Fs += force;
            if (prestressing) {
                psA += at;
                psF += std::abs(f * at);
            }
        }
    }

    b.dt = FAt != 0.0 ? FAtd / FAt : 0.0;
    const double dsc = FAc != 0.0 ? FAcd / FAc : 0.0;
    const double denominator = std::abs(FAc) + b.Cc;
    b.dcomp = denominator != 0.0 ? (std::abs(dsc * FAc) + b.dc * b.Cc) / denominator : 0.0;
    b.M = -b.Cc * b.dc + FAtd + FAcd;

    rec.m_adTensionArea[sign] = At;
    rec.m_adCompressionArea[sign] = Ac;
    rec.m_adTensionDepth[sign] = b.dt;
    rec.m_adCompressionSteelDepth[sign] = dsc;
    rec.m_adTotalArea[sign] = At + Ac;
    rec.m_adSteelDepth[sign] = FAt + FAc > 0.0 ? (FAtd + FAcd) / (FAt + FAc) : 0.0;
    rec.m_adPrestressStress[sign] = psA > 0.0 ? psF / psA : 0.0;
    rec.m_anConcreteDone[sign] = b.concreteDone;
    return b;
}

bool BalanceSection(const StrainSection& s, StrainCompatResult& rec, int sign, double& c,
                    StrainForceBalance& b, double start) {
    const double D = s.D;
    // The forces' imbalance Cc - Fs grows with c: bracket the neutral axis between the
    // shallowest depth and the full depth, start at D / 10 (or at `start`) and narrow the
    // bracket by regula falsi (Illinois), halving it whenever a step would not fall well
    // inside. Bounded by kMaxTrials evaluations.
    double lo = kShallowestC, hi = D;
    double rLo = 0.0, rHi = 0.0;
    bool haveLo = false, haveHi = false;
    int lastSide = 0;  // -1 the last trial moved lo, +1 hi
    const bool started = start > 0.0;
    double grow = started ? 1.02 : 2.0;  // ratio of the next probe to the depth found short or long
    c = started ? start : D / 10.0;
    bool converged = false;
    b = StrainForceBalance{};
    for (int trial = 0; trial < kMaxTrials && hi - lo > kSmallestInterval; ++trial) {
        c = std::clamp(c, lo, hi);
        b = SectionForces(s, c, rec, sign);
        if (b.concreteDone == 0) break;
        const double r = b.Cc - b.Fs;
        if (b.Cc > 0.0 && std::abs(r) <= kBalanceTolerance * b.Cc) {
            converged = true;
            break;
        }
        if (r < 0.0) {  // the steel pulls harder: deepen the neutral axis
            lo = c;
            rLo = r;
            haveLo = true;
            if (lastSide == -1 && haveHi) rHi /= 2.0;
            lastSide = -1;
        } else {
            hi = c;
            rHi = r;
            haveHi = true;
            if (lastSide == 1 && haveLo) rLo /= 2.0;
            lastSide = 1;
        }
        // Until the far side is found, double the depth rather than leap to mid-depth: a deep
        // trial slices the whole section. From a given start, probe close to it on the side the
        // balance lies, twice as far each time.
        const double mid = 0.5 * (lo + hi);
        if (!haveHi) {
            c = std::min(grow * lo, mid);
        } else {
            c = started && !haveLo ? std::max(hi / grow, mid) : mid;
        }
        if (started) grow = 1.0 + 2.0 * (grow - 1.0);
        if (haveLo && haveHi && rHi != rLo) {
            const double next = lo - rLo * (hi - lo) / (rHi - rLo);
            const double margin = 0.01 * (hi - lo);
            if (next > lo + margin && next < hi - margin) c = next;
        }
    }

    rec.m_anConverged[sign] = converged ? 1 : 0;
    rec.m_adConcreteForce[sign] = std::abs(b.Cc);
    rec.m_adConcreteDepth[sign] = b.dc;
    rec.m_adCompressionDepth[sign] = b.dcomp;
    rec.m_adSteelForce[sign] = std::abs(b.Fs);
    rec.m_adLastTrialDt[sign] = b.dt;
    rec.m_adLeverArm[sign] = std::abs(b.dt - b.dcomp);
    if (!converged) {
        // A trial on inputs that are not numbers leaves none in the record.
        for (double* v :
             {&rec.m_adTensionArea[sign], &rec.m_adCompressionArea[sign],
              &rec.m_adTensionDepth[sign], &rec.m_adCompressionSteelDepth[sign],
              &rec.m_adTotalArea[sign], &rec.m_adSteelDepth[sign], &rec.m_adLeverArm[sign],
              &rec.m_adConcreteForce[sign], &rec.m_adConcreteDepth[sign],
              &rec.m_adCompressionDepth[sign], &rec.m_adSteelForce[sign],
              &rec.m_adLastTrialDt[sign], &rec.m_adPrestressStress[sign]}) {
            if (!std::isfinite(*v)) *v = 0.0;
        }
    }
    return converged;
}

namespace {

/// Appends to `out` everything the concrete force of `s` reads (SectionConcreteForce: keep it in
/// step with it), that two sections with the same inputs to the bit have the same concrete force
/// at every neutral axis. False, appending nothing, for a section with no document or station,
/// which has no concrete force anywhere.
bool AppendConcreteInputs(const StrainSection& s, std::vector<double>& out) {
    if (s.doc == nullptr || s.station < 0 || s.station >= kStationCount) return false;
    const CKordelDoc& d = *s.doc;
    const auto add = [&out](std::initializer_list<double> values) {
        out.insert(out.end(), values);
    };
    const auto addCurve = [&add](const ConcreteCurve& k) { add({k.fc, k.Ec, k.n, k.e0, k.k}); };
    add({s.top ? 1.0 : 0.0, s.D, s.deck ? 1.0 : 0.0, d.m_dSectionHeight});
    addCurve(s.girder);
    addCurve(s.slab);
    add({s.girderSlices != nullptr ? 1.0 : 0.0});
    if (s.girderSlices != nullptr) addCurve(s.girderSlices->Curve());
    // The outline at the station, the voids where they are open, the deck.
    const double x = d.m_adStationX[s.station] + d.m_dEndDistance;  // ft from the girder end
    double outline[kMaxOutlinePoints][kPointValueCount];
    int n = 0;
    const int found = d.GetSectionOutlineAt(x, outline, n);
    n = std::clamp(n, 0, kMaxOutlinePoints);
    add({static_cast<double>(found), static_cast<double>(n)});
    for (int k = 0; k < n; ++k) add({outline[k][kPointX], outline[k][kPointY]});
    const bool voids = VoidsOpen(d, x);
    const int nv = voids ? std::clamp(d.m_nVoidPointCount, 0, kMaxOutlinePoints) : 0;
    const int nCircles = voids ? std::clamp(d.m_nCircularVoidCount, 0, kMaxCircularVoids) : 0;
    add({static_cast<double>(nv), static_cast<double>(nCircles)});
    for (int k = 0; k < nv; ++k)
        add({d.m_adVoidOutline[k][kPointX], d.m_adVoidOutline[k][kPointY]});
    for (int k = 0; k < nCircles; ++k)
        out.insert(out.end(), d.m_adCircularVoid[k],
                   d.m_adCircularVoid[k] + kCircularVoidValueCount);
    if (s.deck) {
        const DeckInUse deck = DeckOf(d);
        add({deck.haunch, deck.deck, deck.haunchWidth, deck.deckWidth});
    }
    return true;
}

/// Appends to `out` what the force balance of `s` reads beyond its concrete (SectionForces: keep
/// it in step with it): the steel's laws and layers.
void AppendSteelInputs(const StrainSection& s, std::vector<double>& out) {
    const CKordelDoc& d = *s.doc;
    out.insert(out.end(),
               {d.m_dStrandEp, d.m_dStrandFpu, d.m_dPTStrandEp, d.m_dPTStrandFpu,
                d.m_dLongitudinalFy, d.m_dRebarEs, static_cast<double>(s.layers.size())});
    for (const StrainLayer& l : s.layers)
        out.insert(out.end(), {static_cast<double>(l.kind), l.y, l.At, l.Ac, l.fpe});
}

/// The bits of `v`, that a NaN equals itself and -0 is not 0.
std::uint64_t BitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

}  // namespace

namespace {

/// The bits of `inputs` mixed: four independent sums of products, that the hash of some
/// hundreds of inputs does not wait on one multiply after another.
std::uint64_t HashOf(std::span<const double> inputs) {
    constexpr std::uint64_t kPrime = 0x100000001B3u;
    std::uint64_t h0 = 1, h1 = 2, h2 = 3, h3 = 4;
    const std::size_t count = inputs.size();
    std::size_t v = 0;
    for (; v + 4 <= count; v += 4) {
        h0 = (h0 ^ BitsOf(inputs[v])) * kPrime;
        h1 = (h1 ^ BitsOf(inputs[v + 1])) * kPrime;
        h2 = (h2 ^ BitsOf(inputs[v + 2])) * kPrime;
        h3 = (h3 ^ BitsOf(inputs[v + 3])) * kPrime;
    }
    for (; v < count; ++v) h0 = (h0 ^ BitsOf(inputs[v])) * kPrime;
    return h0 ^ (h1 << 1) ^ (h2 << 2) ^ (h3 << 3);
}

}  // namespace

int KeptConcreteForces::ForceAt(const StrainSection& s, double y0, double& force, double& yc) {
    const auto [it, added] = m_byAxis.try_emplace(BitsOf(y0));
    Force& kept = it->second;
    if (added) kept.done = SectionConcreteForce(s, y0, kSliceThickness, kept.force, kept.yc);
    force = kept.force;
    yc = kept.yc;
    return kept.done;
}

SectionBalance KeptBalances::Balance(const StrainSection& s, int sign, double start) {
    SectionBalance solved;
    m_adAsked.clear();
    if (!AppendConcreteInputs(s, m_adAsked)) {
        solved.converged = BalanceSection(s, solved.rec, sign, solved.c, solved.b, start);
        return solved;
    }
    const std::size_t concreteCount = m_adAsked.size();
    AppendSteelInputs(s, m_adAsked);
    const std::size_t count = m_adAsked.size();
    const std::span<const double> asked(m_adAsked);
    const std::uint64_t concreteHash = HashOf(asked.first(concreteCount));
    const std::uint64_t hash =
        concreteHash ^ (HashOf(asked.subspan(concreteCount)) * 0x9E3779B97F4A7C15u);
    const auto same = [this](const std::vector<double>& kept, std::size_t at, std::size_t n) {
        return std::memcmp(kept.data() + at, m_adAsked.data(), n * sizeof(double)) == 0;
    };
    for (const Kept& k : m_aKept) {
        if (k.hash != hash || k.sign != sign || k.count != count) continue;
        // Started where that search started, or where it balanced.
        const bool startsAlike = BitsOf(k.start) == BitsOf(start) ||
                                 (k.solution.converged && BitsOf(k.solution.c) == BitsOf(start));
        if (startsAlike && same(m_adInputs, k.at, count)) return k.solution;
    }

    // Solved with the concrete forces kept for its concrete, which the sections of other steel
    // in it share.
    auto concrete = std::find_if(m_aConcretes.begin(), m_aConcretes.end(), [&](const Concrete& k) {
        return k.hash == concreteHash && k.count == concreteCount &&
               same(m_adConcreteInputs, k.at, concreteCount);
    });
    if (concrete == m_aConcretes.end()) {
        m_aConcretes.push_back({m_adConcreteInputs.size(), concreteCount, concreteHash, {}});
        m_adConcreteInputs.insert(m_adConcreteInputs.end(), m_adAsked.begin(),
                                  m_adAsked.begin() + static_cast<std::ptrdiff_t>(concreteCount));
        concrete = m_aConcretes.end() - 1;
    }
    StrainSection withForces = s;
    withForces.concreteForces = &concrete->forces;
    solved.converged = BalanceSection(withForces, solved.rec, sign, solved.c, solved.b, start);
    m_aKept.push_back({m_adInputs.size(), count, hash, sign, start, solved});
    m_adInputs.insert(m_adInputs.end(), m_adAsked.begin(), m_adAsked.end());
    return solved;
}

void KeptBalances::Clear() {
    m_aKept.clear();
    m_adInputs.clear();
    m_aConcretes.clear();
    m_adConcreteInputs.clear();
}

StrainSection StrainCompatibility::SectionOf(CKordelDoc& d, int station, bool top, double D,
                                             std::span<StrainLayer> layers) const {
    const int nLayers =
        std::min(std::clamp(d.m_nSteelLayers, 0, kMaxSteelLayers), static_cast<int>(layers.size()));
    for (int k = 0; k < nLayers; ++k) {
        const SteelLayer& l = d.m_aSteelLayer[k];
        layers[k] = {l.m_nKind, l.m_adElevation[station], l.m_adTensionArea[station],
                     l.m_adCompressionArea[station], l.m_adPrestress[station]};
    }
    StrainSection s;
    s.doc = &d;
    s.station = station;
    s.top = top;
    s.D = D;
    s.deck = HasCompositeDeck(d);
    s.girder = m_aConcrete[kGirderCurve];
    s.slab = m_aConcrete[kDeckCurve];
    s.layers = layers.first(static_cast<std::size_t>(nLayers));
    return s;
}

int StrainCompatibility::SumConcreteForce(const CKordelDoc& d, double y0, bool top, int station,
                                          double slice, double& force, double& yc) {
    StrainSection s;
    s.doc = &d;
    s.station = station;
    s.top = top;
    s.D = SectionTop(d);
    s.deck = HasCompositeDeck(d);
    s.girder = m_aConcrete[kGirderCurve];
    s.slab = m_aConcrete[kDeckCurve];
    return SectionConcreteForce(s, y0, slice, force, yc);
}

void StrainCompatibility::SetLayerDepths(CKordelDoc& d, int station, bool top, double D) {
    m_dTopDepth = top ? D : 0.0;
    const int nLayers = std::clamp(d.m_nSteelLayers, 0, kMaxSteelLayers);
    for (int k = 0; k < nLayers; ++k) {
        SteelLayer& layer = d.m_aSteelLayer[k];
        const double y = layer.m_adElevation[station];
        layer.m_dDepth = top ? D - y : y;
    }
}

StrainForceBalance StrainCompatibility::SumSteelForces(CKordelDoc& d, int sign, double c,
                                                       int station, bool top, double D) {
    std::vector<StrainLayer> layers(kMaxSteelLayers);
    const StrainSection s = SectionOf(d, station, top, D, layers);
    return SectionForces(s, c, d.m_aStrainCompat[station], sign);
}

FlexureSection SteelDeeperThan(const StrainSection& s, double c) {
    double area[2] = {}, moment[2] = {};  // [0] strands and tendons, [1] bars: in2, in3
    for (const StrainLayer& l : s.layers) {
        const double depth = s.top ? s.D - l.y : l.y;  // in
        if (!(depth > c)) continue;
        const int k = IsPrestressingLayer(l.kind) ? 0 : 1;
        area[k] += l.At;
        moment[k] += l.At * depth;
    }
    FlexureSection t;
    t.Aps = area[0];
    t.dp = area[0] > 0 ? moment[0] / area[0] : 0.0;
    t.As = area[1];
    t.ds = area[1] > 0 ? moment[1] / area[1] : 0.0;
    return t;
}

bool StrainCompatibility::SolveStation(CKordelDoc& d, int station, int sign, bool top, double D,
                                       std::span<StrainLayer> layers) {
    SetLayerDepths(d, station, top, D);
    StrainCompatResult& rec = d.m_aStrainCompat[station];
    const StrainSection s = SectionOf(d, station, top, D, layers);
    double c = 0.0;
    StrainForceBalance b;
    if (!BalanceSection(s, rec, sign, c, b)) return false;

    // Resistance. phi by the steel in tension at either sign, as the code formulas take it: the
    // steel beyond the neutral axis, bars alone reinforced concrete, dt the depth of the extreme
    // tension steel (a strand in the compression zone that its prestress keeps in tension pulls
    // on the balance, but is no tension steel of the section's ductility).
    const double phi =
        TensionSteelResistanceFactor(FlexurePhiRuleOf(d, sign), SteelDeeperThan(s, c), c);
    const double phiMn = phi * b.M / 12.0;  // k-ft
    d.m_aFlexureDepthRatio[station][sign] = b.dt != 0.0 ? c / b.dt : 0.0;
    // A prestressed section beyond its reinforcement index has no more strength than the
    // maximum-reinforcement moment of its code formulas, whatever its strains give.
    // AASHTO Standard Specifications 17th ed. Art. 9.18.1, Eqs. 9-21 and 9-22
    const double Mr = sign == kFlexurePositive && FlexureSteelBeyondLimit(d, station, sign)
                          ? std::min(std::abs(phiMn), d.m_aFlexureMrCmp[station][sign])
                          : std::abs(phiMn);  // k-ft
    const double Mu = sign == kFlexurePositive
                          ? d.m_aMuFlexure[station][kStrengthIPositive]
                          : d.m_aFactoredMomentEnvelope[station][kStrengthINegative];  // k-ft
    const double Mcr = d.m_aFlexureMcr[station][sign];                                 // k-ft
    auto capped = [](double ratio) { return ratio >= kFlexureRatioCap ? kFlexureRatioCap : ratio; };

    d.m_aFlexureC[station][sign] = c;
    d.m_aFlexurePhi[station][sign] = phi;
    d.m_aFlexureMn[station][sign] = phiMn;
    d.m_aFlexureMr[station][sign] = Mr;
    // Mr/Mu against a demand of the resistance's own sign, whichever face the solution took.
    d.m_aFlexureMrMuRatio[station][sign] = FlexureMrMuRatio(Mr, Mu, sign);
    double mrMcr = kFlexureRatioCap;
    if (Mcr != 0.0) mrMcr = capped(sign == kFlexurePositive ? Mr / Mcr : std::abs(Mr / Mcr));
    d.m_aFlexureMrMcrRatio[station][sign] = mrMcr;
    // The prestressing steel's stress at nominal strength, where there is any in tension.
    if (rec.m_adPrestressStress[sign] > 0.0)
        d.m_aFlexureFps[station][sign] = rec.m_adPrestressStress[sign];
    return true;
}

void StrainCompatibility::ComputeFlexuralStrength(CKordelDoc* doc) {
    if (doc == nullptr) return;
    CKordelDoc& d = *doc;
    for (auto& rec : d.m_aStrainCompat) rec = StrainCompatResult{};
    d.m_nStrainCompatFailures = 0;

    m_dPhiFlexure = FactorsInUse(d).phiFlexure;
    m_aConcrete[kGirderCurve] = ConcreteCurve::Of(d.m_dBeamFc, d.m_dBeamEc);
    m_aConcrete[kDeckCurve] = ConcreteCurve::Of(DeckOf(d).fc, d.m_dDeckEc);
    m_nConcreteCount = kCurveCount;

    const int nLayers = std::clamp(d.m_nSteelLayers, 0, kMaxSteelLayers);
    d.m_nSteelLayers = nLayers;
    const double D = SectionTop(d);  // depth of the section below its top face, in
    std::vector<StrainLayer> layers(static_cast<std::size_t>(nLayers));  // of the station solved

    // A station with no steel to pull, or a simple span's negative moment but where the
    // negative-moment check takes its hogging (ChecksNegativeMoment), has no strength here.
    auto clear = [this, &d](int i, int sign) {
        d.m_aFlexureC[i][sign] = 0.0;
        d.m_aFlexurePhi[i][sign] = m_dPhiFlexure;
        d.m_aFlexureMn[i][sign] = 0.0;
        d.m_aFlexureMr[i][sign] = 0.0;
        d.m_aFlexureMrMuRatio[i][sign] = 0.0;
        d.m_aFlexureDepthRatio[i][sign] = 0.0;
        d.m_aFlexureMrMcrRatio[i][sign] = 0.0;
    };
    const bool negativeChecked = ChecksNegativeMoment(d);
    auto pass = [&](int sign) {
        for (int i = 0; i < kStationCount; ++i) {
            double tension = 0.0;  // in2
            for (int k = 0; k < nLayers; ++k) tension += d.m_aSteelLayer[k].m_adTensionArea[i];
            const bool checked = sign == kFlexurePositive ||
                                 (negativeChecked &&
                                  (d.m_bContinuous != 0 ||
                                   IsHogging(d.m_aFactoredMomentEnvelope[i][kStrengthINegative])));
            if (!checked || tension == 0.0 || !(D > kShallowestC)) {
                clear(i, sign);
                continue;
            }
            // Positive moment takes the top face unless the factored moment is hogging there
            // (but over a simple support, PositiveSectionSide); negative moment the bottom face
            // unless its moment is sagging there. A round-off moment is none and leaves each its
            // own face, so that the shear reads the arm of the side it takes at the station.
            const bool top = sign == kFlexurePositive
                                 ? PositiveSectionSide(d, i) == kFlexurePositive
                                 : IsSagging(d.m_aFactoredMomentEnvelope[i][kStrengthINegative]);
            // A station that does not balance keeps the code-formula strength.
            if (!SolveStation(d, i, sign, top, D, layers)) ++d.m_nStrainCompatFailures;
        }
    };

    pass(kFlexurePositive);
    pass(kFlexureNegative);

    // Smallest positive-moment Mr / Mu over the span's stations with a positive Mu.
    double smallest = kMinFlexureRatioNone;
    int at = -1;
    for (int i = 0; i <= kStationRightBearing; ++i) {
        if (!IsFlexureDemand(d.m_aMuFlexure[i][kStrengthIPositive], kFlexurePositive)) continue;
        if (d.m_aFlexureMrMuRatio[i][kFlexurePositive] < smallest) {
            smallest = d.m_aFlexureMrMuRatio[i][kFlexurePositive];
            at = i;
        }
    }
    d.m_adMinFlexureRatio[kMinRatioValue] = smallest;
    SetMinFlexureRatioStation(d.m_adMinFlexureRatio, at);
}

ConcreteSliceStresses& StrainCompatibility::SliceStressesOf(double fc, double Ec) {
    const ConcreteCurve curve = ConcreteCurve::Of(fc, Ec);
    const auto same = [&](const ConcreteSliceStresses& kept) {
        return kept.Curve().fc == curve.fc && kept.Curve().Ec == curve.Ec;
    };
    auto it = std::find_if(m_aSliceStresses.begin(), m_aSliceStresses.end(), same);
    if (it == m_aSliceStresses.end()) {
        if (m_aSliceStresses.size() >= kKeptConcretes)
            m_aSliceStresses.erase(m_aSliceStresses.begin());
        m_aSliceStresses.emplace_back(curve);
        return m_aSliceStresses.back();
    }
    // The last asked stands last.
    std::rotate(it, it + 1, m_aSliceStresses.end());
    return m_aSliceStresses.back();
}

StrainCompatibility& TheStrainCompatibility() {
    static StrainCompatibility solver;
    return solver;
}

void CKordelDoc::ComputeStrainCompatibility() {
    TheStrainCompatibility().ComputeFlexuralStrength(this);
}

}  // namespace kordel
